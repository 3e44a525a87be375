<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR" sourcelanguage="en">
<context>
    <name>QGuiApplication</name>
    <message>
        <source>QT_LAYOUT_DIRECTION</source>
        <comment>Translate this string to the string &apos;LTR&apos; in left-to-right languages or to &apos;RTL&apos; in right-to-left languages (such as Hebrew and Arabic) to get proper widget layout.</comment>
        <extracomment>Only &quot;LTR&quot; (left to right) or &quot;RTL&quot; (right to left, as in Arabic), never a translation: Qt lays out the window by it, and Kestrova isolates file names in right-to-left sentences by it.</extracomment>
        <translation>LTR</translation>
    </message>
</context>
<context>
    <name>kestrova-cli</name>
    <message>
        <source>Re-encodes every video file of INPUT_FOLDER (with -r, of its subfolders too) into an MP4
file in OUTPUT_FOLDER that plays on televisions and computers, as the Kestrova window does.</source>
        <translation>Recodifica cada arquivo de vídeo de INPUT_FOLDER (com -r, também das subpastas)
em um arquivo MP4 em OUTPUT_FOLDER, reproduzível em TVs e computadores, como
faz a janela do Kestrova.</translation>
    </message>
    <message>
        <source>The most lines the shorter side keeps: 1080 (the default) or 720.</source>
        <translation>Máximo de linhas do lado menor: 1080 (o padrão) ou 720.</translation>
    </message>
    <message>
        <source>Leave out a source whose output is already complete and made from it as it is now, for the same maximum (its time, stamp and length).</source>
        <translation>Pula um arquivo de origem cujo arquivo de saída já está completo e foi feito a partir dele como ele está agora, com o mesmo máximo (data de modificação, marca de origem e duração).</translation>
    </message>
    <message>
        <source>Take only the sources whose names fall to shard K of N, so that N machines or processes share one folder.</source>
        <translation>Processa só os arquivos de origem cujos nomes caem na parte K de N, para que N máquinas ou processos dividam uma mesma pasta.</translation>
    </message>
    <message>
        <source>Take the subfolders too (not hidden ones, nor links to folders), each output in the same subfolder of OUTPUT_FOLDER.</source>
        <translation>Inclui também as subpastas (não as ocultas, nem links para pastas), cada arquivo de saída na mesma subpasta de OUTPUT_FOLDER.</translation>
    </message>
    <message>
        <source>Keep going once the folder is done: encode each new or changed video file once it has stopped changing, until stopped (Ctrl+C, SIGTERM). Files already converted are left out, as with --skip-done.</source>
        <translation>Continua depois de terminar a pasta: codifica cada arquivo de vídeo novo ou alterado assim que ele para de mudar, até ser interrompido (Ctrl+C, SIGTERM). Os arquivos já codificados são pulados, como com --skip-done.</translation>
    </message>
    <message>
        <source>With --watch: how long a file must stay unchanged before it is taken (default 60), so that a copy under way is never taken half-written.</source>
        <translation>Com --watch: quanto tempo um arquivo deve ficar sem mudanças antes de ser processado (padrão 60), para que uma cópia em andamento nunca seja lida pela metade.</translation>
    </message>
    <message>
        <source>With --watch: how often the folder is looked at (default 30); network drives send no word of changes.</source>
        <translation>Com --watch: de quanto em quanto tempo a pasta é verificada (padrão 30); unidades de rede não avisam sobre mudanças.</translation>
    </message>
    <message>
        <source>Once the batch has ended by itself (not stopped), put the machine to sleep or shut it down, after a countdown on standard error that Ctrl+C cancels.</source>
        <translation>Quando o lote terminar sozinho (sem ser interrompido), suspende ou desliga a máquina, após uma contagem regressiva na saída de erro padrão que Ctrl+C cancela.</translation>
    </message>
    <message>
        <source>With --when-done: the countdown (default 60).</source>
        <translation>Com --when-done: a contagem regressiva (padrão 60).</translation>
    </message>
    <message>
        <source>Write one JSON object a line, for schedulers and dashboards.</source>
        <translation>Escreve um objeto JSON por linha, para agendadores e painéis.</translation>
    </message>
    <message>
        <source>Say nothing while the batch runs: only its summary.</source>
        <translation>Não mostra nada durante o lote: só o resumo final.</translation>
    </message>
    <message>
        <source>Show this help.</source>
        <translation>Mostra esta ajuda.</translation>
    </message>
    <message>
        <source>Show the version.</source>
        <translation>Mostra a versão.</translation>
    </message>
    <message>
        <source>The folder of videos to encode.</source>
        <translation>A pasta de vídeos a codificar.</translation>
    </message>
    <message>
        <source>Where the MP4 files go (made if missing).</source>
        <translation>Onde ficam os arquivos MP4 (a pasta é criada se não existir).</translation>
    </message>
    <message>
        <source>kestrova-cli: %1
Try &apos;kestrova-cli --help&apos; for more information.</source>
        <extracomment>%1 is one of the usage errors below; --help and kestrova-cli stay as they are</extracomment>
        <translation>kestrova-cli: %1
Use &quot;kestrova-cli --help&quot; para mais informações.</translation>
    </message>
    <message>
        <source>
Exit status: 0 every file encoded, 1 some failed or the report could not be
written, 2 bad usage or a folder that cannot be read, 3 ffmpeg or ffprobe not
found, 130 interrupted (Ctrl+C; SIGTERM and SIGHUP stop it too, and it ends by
the signal, as a shell expects; so does --watch, which runs until stopped).
</source>
        <extracomment>The end of kestrova-cli --help: lines of at most 80 characters</extracomment>
        <translation>
Status de saída: 0 todos os arquivos codificados, 1 algum falhou ou o relatório
não pôde ser gravado, 2 uso incorreto ou uma pasta que não pode ser lida,
3 ffmpeg ou ffprobe não encontrado, 130 interrompido (Ctrl+C; SIGTERM e SIGHUP
também o param, e ele termina pelo sinal, como um shell espera; o mesmo vale
para --watch, que roda até ser interrompido).
</translation>
    </message>
    <message>
        <source>an input folder and an output folder are needed</source>
        <translation>são necessárias uma pasta de entrada e uma pasta de saída</translation>
    </message>
    <message>
        <source>only an input folder and an output folder are taken</source>
        <translation>só são aceitas uma pasta de entrada e uma pasta de saída</translation>
    </message>
    <message>
        <source>--max is 1080 or 720, not &apos;%1&apos;</source>
        <translation>--max é 1080 ou 720, não &quot;%1&quot;</translation>
    </message>
    <message>
        <source>--shard is K/N with 1 &lt;= K &lt;= N, not &apos;%1&apos;</source>
        <translation>--shard é K/N com 1 &lt;= K &lt;= N, não &quot;%1&quot;</translation>
    </message>
    <message>
        <source>--settle and --poll go with --watch</source>
        <translation>--settle e --poll são usados com --watch</translation>
    </message>
    <message>
        <source>--settle is a number of seconds, not &apos;%1&apos;</source>
        <translation>--settle é um número de segundos, não &quot;%1&quot;</translation>
    </message>
    <message>
        <source>--poll is a number of seconds above 0, not &apos;%1&apos;</source>
        <translation>--poll é um número de segundos maior que 0, não &quot;%1&quot;</translation>
    </message>
    <message>
        <source>--when-done is sleep or shutdown, not &apos;%1&apos;</source>
        <translation>--when-done é sleep ou shutdown, não &quot;%1&quot;</translation>
    </message>
    <message>
        <source>--when-done does not go with --watch, which runs until stopped</source>
        <translation>--when-done não pode ser usado com --watch, que roda até ser interrompido</translation>
    </message>
    <message>
        <source>--when-done-after goes with --when-done</source>
        <translation>--when-done-after é usado com --when-done</translation>
    </message>
    <message>
        <source>--when-done-after is a number of seconds, not &apos;%1&apos;</source>
        <translation>--when-done-after é um número de segundos, não &quot;%1&quot;</translation>
    </message>
    <message>
        <source> %1 %2%  %3% done</source>
        <extracomment>The live line on a terminal, after &quot;[3/10] name&quot;: %1 is the bar, %2 the file&apos;s percentage, %3 the batch&apos;s</extracomment>
        <translation> %1 %2%  %3% do total</translation>
    </message>
    <message>
        <source>Encoding %1/%2: %3</source>
        <extracomment>The report: file %1 of %2 begins; %3 is its name</extracomment>
        <translation>Codificando %1/%2: %3</translation>
    </message>
    <message>
        <source>Encoded %1/%2: %3</source>
        <extracomment>The report: file %1 of %2, named %3, is encoded</extracomment>
        <translation>Codificado %1/%2: %3</translation>
    </message>
    <message>
        <source> (%1)</source>
        <extracomment>After &quot;Encoded 1/2: name&quot;: %1 is a warning about the output</extracomment>
        <translation> (%1)</translation>
    </message>
    <message>
        <source>Failed %1/%2: %3: %4</source>
        <extracomment>The report: file %1 of %2, named %3, failed; %4 is why</extracomment>
        <translation>Falhou %1/%2: %3: %4</translation>
    </message>
    <message>
        <source>Already done %1/%2: %3</source>
        <extracomment>The report: file %1 of %2, named %3, has an output an earlier run finished, kept as it is</extracomment>
        <translation>Já concluído %1/%2: %3</translation>
    </message>
    <message>
        <source>Stopped %1/%2: %3</source>
        <extracomment>The report: file %1 of %2, named %3, was cut short by a stop</extracomment>
        <translation>Interrompido %1/%2: %3</translation>
    </message>
    <message>
        <source>Failures and warnings:</source>
        <extracomment>The heading of the report&apos;s list of files that failed or came out with a warning</extracomment>
        <translation>Falhas e avisos:</translation>
    </message>
    <message>
        <source>Interrupted: %1 was stopped and left no output.</source>
        <extracomment>The report&apos;s end after Ctrl+C: %1 is the name of the file that was being encoded</extracomment>
        <translation>Interrompido: %1 foi interrompido e não deixou arquivo de saída.</translation>
    </message>
    <message>
        <source>Interrupted: no file was cut short; every file finished is kept.</source>
        <translation>Interrompido: nenhum arquivo ficou pela metade; todos os arquivos concluídos foram mantidos.</translation>
    </message>
    <message>
        <source>kestrova-cli: the output folder %1 cannot be made</source>
        <extracomment>On standard error: %1 is the output folder given</extracomment>
        <translation>kestrova-cli: não é possível criar a pasta de saída %1</translation>
    </message>
    <message>
        <source> (Ctrl+C cancels)</source>
        <extracomment>After the countdown (&quot;Going to sleep in 42 seconds&quot;) on standard error</extracomment>
        <translation> (Ctrl+C cancela)</translation>
    </message>
    <message>
        <source>shutting down</source>
        <extracomment>The countdown&apos;s end on standard error, after &quot;kestrova-cli: &quot;</extracomment>
        <translation>desligando</translation>
    </message>
    <message>
        <source>going to sleep</source>
        <translation>suspendendo</translation>
    </message>
    <message>
        <source>cancelled; the machine stays on</source>
        <extracomment>Ctrl+C during the countdown, on standard error after &quot;kestrova-cli: &quot;</extracomment>
        <translation>cancelado; a máquina continua ligada</translation>
    </message>
    <message>
        <source>kestrova-cli: cannot write the report: %1</source>
        <extracomment>On standard error: %1 is the system&apos;s reason (&quot;No space left on device&quot;)</extracomment>
        <translation>kestrova-cli: não é possível gravar o relatório: %1</translation>
    </message>
    <message>
        <source>kestrova-cli: ffmpeg or ffprobe is not installed or not on PATH (each must start and answer &quot;-version&quot; as itself, with status 0, within 5 seconds): %1</source>
        <extracomment>On standard error: %1 is what went wrong with each tool; PATH and &quot;-version&quot; stay as they are</extracomment>
        <translation>kestrova-cli: ffmpeg ou ffprobe não está instalado ou não está no PATH (cada um precisa iniciar e responder a &quot;-version&quot; como ele mesmo, com status 0, em até 5 segundos): %1</translation>
    </message>
    <message>
        <source>How many files are encoded at once: auto (the default) starts another while the processors have time to spare and memory for it; 1 is one after another.</source>
        <translation>Quantos arquivos são codificados ao mesmo tempo: auto (o padrão) inicia outro enquanto os processadores têm tempo livre e memória para isso; 1 é um depois do outro.</translation>
    </message>
    <message>
        <source>--jobs is auto or a number from 1 to 1024, not &apos;%1&apos;</source>
        <translation>--jobs é auto ou um número de 1 a 1024, não &quot;%1&quot;</translation>
    </message>
    <message>
        <source>Copy video that already plays on a TV (H.264 at a level TVs decode, 8-bit 4:2:0, SDR, within the maximum) as it is, rather than encode it again; AAC sound too.</source>
        <translation>Copiar como está o vídeo que já toca em uma TV (H.264 em um nível que as TVs decodificam, 8 bits 4:2:0, SDR, dentro do máximo) em vez de codificá-lo de novo; o som AAC também.</translation>
    </message>
    <message>
        <source>Copying %1</source>
        <extracomment>The live line&apos;s name of a file whose picture is copied as it is, not encoded: %1 is its name</extracomment>
        <translation>Copiando %1</translation>
    </message>
    <message>
        <source>Copying %1/%2: %3</source>
        <extracomment>The report: file %1 of %2, named %3, already plays on a TV: its picture is copied, not encoded</extracomment>
        <translation>Copiando %1/%2: %3</translation>
    </message>
    <message>
        <source>Copied %1/%2: %3</source>
        <extracomment>The report: file %1 of %2, named %3, is done, its picture copied as it was</extracomment>
        <translation>Copiado %1/%2: %3</translation>
    </message>
</context>
<context>
    <name>kestrova::BatchRun</name>
    <message>
        <source>Encoding %1/%2: %3</source>
        <extracomment>The status line: file %1 of %2 is being encoded; %3 is its name</extracomment>
        <translation>Codificando %1/%2: %3</translation>
    </message>
    <message>
        <source>Output folder: %1</source>
        <extracomment>The closing box&apos;s last line: %1 is the output folder</extracomment>
        <translation>Pasta de saída: %1</translation>
    </message>
    <message numerus="yes">
        <source>(%n earlier lines are in the log only)</source>
        <extracomment>The first line of the closing box&apos;s details when they were cut short: %n lines more are in the log</extracomment>
        <translation>
            <numerusform>(%n linha anterior está apenas no log)</numerusform>
            <numerusform>(%n linhas anteriores estão apenas no log)</numerusform>
        </translation>
    </message>
    <message>
        <source>
Already done: %1</source>
        <extracomment>A line of the closing box, under &quot;Failed: %2&quot;: how many sources an earlier run had finished</extracomment>
        <translation>
Já concluídos: %1</translation>
    </message>
    <message>
        <source>Stopped by user.</source>
        <extracomment>The status line once the user pressed STOP</extracomment>
        <translation>Interrompido pelo usuário.</translation>
    </message>
    <message>
        <source>Stopped</source>
        <extracomment>The title of the box after STOP</extracomment>
        <translation>Interrompido</translation>
    </message>
    <message>
        <source>Encoding stopped.

Completed: %1
Failed: %2</source>
        <extracomment>The box after STOP: %1 files were encoded, %2 failed</extracomment>
        <translation>Codificação interrompida.

Concluídos: %1
Falhas: %2</translation>
    </message>
    <message numerus="yes">
        <source>Complete! %n videos encoded.</source>
        <extracomment>The status line at the end: %n videos were encoded</extracomment>
        <translation>
            <numerusform>Concluído! %n vídeo codificado.</numerusform>
            <numerusform>Concluído! %n vídeos codificados.</numerusform>
        </translation>
    </message>
    <message>
        <source>Complete!</source>
        <extracomment>The title of the closing box</extracomment>
        <translation>Concluído!</translation>
    </message>
    <message>
        <source>All videos processed!

Successfully encoded: %1
Failed: %2%3</source>
        <extracomment>The closing box: %1 files were encoded, %2 failed; %3 is an &quot;Already done&quot; line or nothing</extracomment>
        <translation>Todos os vídeos foram processados!

Codificados com sucesso: %1
Falhas: %2%3</translation>
    </message>
    <message>
        <source>No video files found in input folder!</source>
        <extracomment>The status line when the input folder holds no video</extracomment>
        <translation>Nenhum arquivo de vídeo encontrado na pasta de entrada.</translation>
    </message>
    <message>
        <source>No Videos Found</source>
        <extracomment>The title of the box when the input folder holds no video</extracomment>
        <translation>Nenhum vídeo encontrado</translation>
    </message>
    <message>
        <source>No supported video files found.

Supported formats: %1</source>
        <extracomment>The box when the input folder holds no video: %1 is the list of file name endings (&quot;.mp4, .mov, ...&quot;)</extracomment>
        <translation>Nenhum arquivo de vídeo compatível encontrado.

Formatos compatíveis: %1</translation>
    </message>
    <message numerus="yes">
        <source>Left out %n Mac companion files (._ names)</source>
        <extracomment>A line of the closing box&apos;s details: %n files whose names begin with &quot;._&quot; (made by a Mac beside each file) were not taken as videos</extracomment>
        <translation>
            <numerusform>%n arquivo auxiliar do Mac foi pulado (nome começando com ._)</numerusform>
            <numerusform>%n arquivos auxiliares do Mac foram pulados (nomes começando com ._)</numerusform>
        </translation>
    </message>
    <message>
        <source>Not started: the input folder cannot be read.</source>
        <extracomment>The status line when the input folder cannot be listed</extracomment>
        <translation>Não iniciado: a pasta de entrada não pode ser lida.</translation>
    </message>
    <message>
        <source>Cannot Read Input Folder</source>
        <extracomment>The title of the box when the input folder cannot be listed</extracomment>
        <translation>Não é possível ler a pasta de entrada</translation>
    </message>
    <message>
        <source>The input folder cannot be read:

%1

%2</source>
        <extracomment>The box when the input folder cannot be listed: %1 is the folder, %2 the system&apos;s reason</extracomment>
        <translation>A pasta de entrada não pode ser lida:

%1

%2</translation>
    </message>
    <message>
        <source>
Can resume: %1</source>
        <extracomment>A line of the box after STOP, one per long file whose finished pieces are kept: the next START goes on from where it stopped; %1 is the file&apos;s name</extracomment>
        <translation>
Pode ser retomado: %1</translation>
    </message>
    <message numerus="yes">
        <source>Encoding %1/%2: %3 and %n more</source>
        <extracomment>The status line with several files encoded at once: the first of them (file %1 of %2, named %3) and how many more</extracomment>
        <translation>
            <numerusform>Codificando %1/%2: %3 e mais %n</numerusform>
            <numerusform>Codificando %1/%2: %3 e mais %n</numerusform>
        </translation>
    </message>
    <message>
        <source>Error encoding %1: %2</source>
        <translation>Erro ao codificar %1: %2</translation>
    </message>
    <message>
        <source>Not encoding %1: %2</source>
        <translation>%1 não será codificado: %2</translation>
    </message>
    <message>
        <source>Not encoding %1: already done (%2 is complete and made from it)</source>
        <translation>%1 não será codificado: já concluído (%2 está completo e foi gerado a partir dele)</translation>
    </message>
    <message>
        <source>Copying %1/%2: %3</source>
        <extracomment>The status line: file %1 of %2, named %3, already plays on a TV and is copied, not encoded</extracomment>
        <translation>Copiando %1/%2: %3</translation>
    </message>
    <message numerus="yes">
        <source>Copying %1/%2: %3 and %n more</source>
        <extracomment>The status line with several files at once: the first of them (file %1 of %2, named %3) is copied</extracomment>
        <translation>
            <numerusform>Copiando %1/%2: %3 e mais %n</numerusform>
            <numerusform>Copiando %1/%2: %3 e mais %n</numerusform>
        </translation>
    </message>
    <message>
        <source>
Copied as it was: %1</source>
        <extracomment>A line of the closing box, under &quot;Failed: %2&quot;: how many of the files encoded had their picture copied as it was, since it already played on a TV</extracomment>
        <translation>
Copiados como estavam: %1</translation>
    </message>
</context>
<context>
    <name>kestrova::BatchSession</name>
    <message>
        <source>Checking ffmpeg and ffprobe...</source>
        <extracomment>The status line while START makes sure the two tools run, before a batch begins</extracomment>
        <translation>Verificando o ffmpeg e o ffprobe…</translation>
    </message>
    <message>
        <source>Stopped: the batch did not start</source>
        <extracomment>The status line after STOP pressed while START was still checking the tools</extracomment>
        <translation>Interrompido: o lote não começou</translation>
    </message>
</context>
<context>
    <name>kestrova::ChildProcess</name>
    <message>
        <source>timed out after %1 seconds</source>
        <extracomment>Why a tool gave no answer: %1 is a number of seconds, possibly with decimals</extracomment>
        <translation>sem resposta após %1 segundos</translation>
    </message>
    <message>
        <source>ended by a signal</source>
        <translation>encerrado por um sinal</translation>
    </message>
    <message>
        <source>Could not make the job that ends ffmpeg with Kestrova (%1); an encoder may outlive a Kestrova that is killed</source>
        <translation>Não foi possível criar o grupo de processos que encerra o ffmpeg junto com o Kestrova (%1); um codificador pode sobreviver a um Kestrova encerrado à força</translation>
    </message>
    <message>
        <source>Could not set the job that ends ffmpeg with Kestrova (%1); an encoder may outlive a Kestrova that is killed</source>
        <translation>Não foi possível configurar o grupo de processos que encerra o ffmpeg junto com o Kestrova (%1); um codificador pode sobreviver a um Kestrova encerrado à força</translation>
    </message>
    <message>
        <source>Could not tie %1 (process %2) to Kestrova&apos;s job (%3); it may outlive a Kestrova that is killed</source>
        <translation>Não foi possível vincular %1 (processo %2) ao grupo de processos do Kestrova (%3); ele pode sobreviver a um Kestrova encerrado à força</translation>
    </message>
</context>
<context>
    <name>kestrova::EncoderApp</name>
    <message>
        <source>Encoding videos</source>
        <extracomment>Why the machine is kept awake, as the desktop lists it (power settings)</extracomment>
        <translation>Codificando vídeos</translation>
    </message>
    <message>
        <source>Simple video re-encoder for TV/Computer playback</source>
        <translation>Recodificador de vídeo simples para TV e computador</translation>
    </message>
    <message>
        <source>Select folders to begin</source>
        <translation>Escolha as pastas para começar</translation>
    </message>
    <message>
        <source>Select Input Folder (Videos to Encode)</source>
        <extracomment>A button of two lines at most, about 35 characters wide</extracomment>
        <translation>Escolher pasta de entrada (vídeos)</translation>
    </message>
    <message>
        <source>Include subfolders</source>
        <translation>Incluir subpastas</translation>
    </message>
    <message>
        <source>Select Output Folder (Where to Save)</source>
        <extracomment>A button of two lines at most, about 35 characters wide</extracomment>
        <translation>Escolher pasta de saída (onde salvar)</translation>
    </message>
    <message>
        <source>Maximum Resolution:</source>
        <translation>Resolução máxima:</translation>
    </message>
    <message>
        <source>Current File Progress</source>
        <translation>Progresso do arquivo atual</translation>
    </message>
    <message>
        <source>Overall Progress</source>
        <translation>Progresso geral</translation>
    </message>
    <message>
        <source>When done:</source>
        <extracomment>What the machine does once the batch is done: a label before the list &quot;Do nothing&quot;, &quot;Sleep&quot;, &quot;Shut down&quot;</extracomment>
        <translation>Ao terminar:</translation>
    </message>
    <message>
        <source>START ENCODING</source>
        <extracomment>The main button; capitals where the language has them. Two lines at most, about 20 characters wide</extracomment>
        <translation>INICIAR CODIFICAÇÃO</translation>
    </message>
    <message>
        <source>PAUSE</source>
        <extracomment>Holds the batch where it is; capitals where the language has them. One line, about 15 characters</extracomment>
        <translation>PAUSAR</translation>
    </message>
    <message>
        <source>RESUME</source>
        <extracomment>PAUSE once pressed: goes on with the batch. One line, about 15 characters</extracomment>
        <translation>RETOMAR</translation>
    </message>
    <message>
        <source>STOP</source>
        <extracomment>Ends the batch early; capitals where the language has them. One line, about 15 characters</extracomment>
        <translation>INTERROMPER</translation>
    </message>
    <message>
        <source>Maximum Resolution</source>
        <extracomment>What a screen reader calls the list of resolutions (the label &quot;Maximum Resolution:&quot; without its colon)</extracomment>
        <translation>Resolução máxima</translation>
    </message>
    <message>
        <source>When done</source>
        <extracomment>What a screen reader calls the &quot;When done:&quot; list (the label without its colon)</extracomment>
        <translation>Ao terminar</translation>
    </message>
    <message>
        <source>Select Input Folder with Videos</source>
        <extracomment>The title of the folder chooser</extracomment>
        <translation>Escolher a pasta de entrada com os vídeos</translation>
    </message>
    <message>
        <source>Select Output Folder</source>
        <extracomment>The title of the folder chooser</extracomment>
        <translation>Escolher a pasta de saída</translation>
    </message>
    <message>
        <source>Input: %1</source>
        <extracomment>The status line once the input folder is chosen; %1 is the folder&apos;s name</extracomment>
        <translation>Entrada: %1</translation>
    </message>
    <message>
        <source>Output: %1</source>
        <extracomment>The status line once the output folder is chosen; %1 is the folder&apos;s name</extracomment>
        <translation>Saída: %1</translation>
    </message>
    <message>
        <source>Batch Running</source>
        <extracomment>The title of the box START shows while a batch runs</extracomment>
        <translation>Lote em andamento</translation>
    </message>
    <message>
        <source>A batch is already running.

Wait for it to finish, or press STOP to end it.</source>
        <extracomment>STOP is the button&apos;s text</extracomment>
        <translation>Já há um lote em andamento.

Espere ele terminar ou clique em INTERROMPER para encerrá-lo.</translation>
    </message>
    <message>
        <source>Missing Folders</source>
        <translation>Pastas não escolhidas</translation>
    </message>
    <message>
        <source>Please select both input and output folders!</source>
        <translation>Escolha a pasta de entrada e a pasta de saída.</translation>
    </message>
    <message>
        <source>FFmpeg Not Found</source>
        <translation>FFmpeg não encontrado</translation>
    </message>
    <message>
        <source>FFmpeg is not installed or not in system PATH.

Please install FFmpeg to use this program.
Download from: https://ffmpeg.org/download.html</source>
        <extracomment>PATH is the name of the system&apos;s setting, not a word to translate</extracomment>
        <translation>O FFmpeg não está instalado ou não está no PATH do sistema.

Instale o FFmpeg para usar este programa.
Baixe em: https://ffmpeg.org/download.html</translation>
    </message>
    <message>
        <source>Stopping...</source>
        <extracomment>The status line after STOP, until the batch has ended</extracomment>
        <translation>Interrompendo…</translation>
    </message>
    <message>
        <source>Paused %1/%2: %3</source>
        <extracomment>The status line while paused: file %1 of %2, %3 is its name (as in &quot;Encoding %1/%2: %3&quot;)</extracomment>
        <translation>Pausado %1/%2: %3</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>Pausado</translation>
    </message>
    <message>
        <source>Finishing %1…</source>
        <extracomment>Closing the window waits for file %1 to be written to the drive</extracomment>
        <translation>Finalizando %1…</translation>
    </message>
    <message>
        <source>%1 — Kestrova</source>
        <extracomment>The window&apos;s title during a batch: %1 is how far it is (&quot;45%&quot;)</extracomment>
        <translation>%1 — Kestrova</translation>
    </message>
    <message>
        <source>No supported video files found.</source>
        <extracomment>The desktop notice at the end of a batch that found nothing to encode</extracomment>
        <translation>Nenhum arquivo de vídeo compatível encontrado.</translation>
    </message>
    <message numerus="yes">
        <source>%n videos encoded, %1 failed</source>
        <extracomment>The desktop notice at a batch&apos;s end: %n videos were encoded, %1 failed</extracomment>
        <translation>
            <numerusform>%n vídeo codificado, falhas: %1</numerusform>
            <numerusform>%n vídeos codificados, falhas: %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Paused %1/%2: %3 and %n more</source>
        <extracomment>The status line while paused with several files at once (as in &quot;Encoding %1/%2: %3 and %n more&quot;)</extracomment>
        <translation>
            <numerusform>Pausado %1/%2: %3 e mais %n</numerusform>
            <numerusform>Pausado %1/%2: %3 e mais %n</numerusform>
        </translation>
    </message>
    <message>
        <source>Copy video that already plays on a TV</source>
        <translation>Copiar o vídeo que já toca em uma TV</translation>
    </message>
</context>
<context>
    <name>kestrova::EncoderCheck</name>
    <message>
        <source>%1 could not be started: %2</source>
        <extracomment>Why FFmpeg was not found: %1 is the program&apos;s name (ffmpeg), %2 the system&apos;s reason</extracomment>
        <translation>não foi possível iniciar %1: %2</translation>
    </message>
    <message>
        <source>%1 was ended by a signal</source>
        <extracomment>Why FFmpeg was not found: %1 is the command asked (&quot;ffmpeg -version&quot;, in quotation marks)</extracomment>
        <translation>%1 foi encerrado por um sinal</translation>
    </message>
    <message>
        <source>%1 exited with status %2</source>
        <extracomment>Why FFmpeg was not found: %1 is the command asked (&quot;ffmpeg -version&quot;, in quotation marks), %2 its exit status</extracomment>
        <translation>%1 terminou com status %2</translation>
    </message>
    <message>
        <source>the program named %1 did not answer as %2 (&quot;%3&quot;)</source>
        <extracomment>Why FFmpeg was not found: %1 is the program&apos;s name (ffmpeg), %2 &quot;FFmpeg&quot; or &quot;FFmpeg&apos;s ffprobe&quot;, %3 the start of what it answered</extracomment>
        <translation>o programa chamado %1 não respondeu como %2 (&quot;%3&quot;)</translation>
    </message>
    <message>
        <source>FFmpeg&apos;s ffprobe</source>
        <translation>o ffprobe do FFmpeg</translation>
    </message>
    <message>
        <source>&quot;%1 -version&quot; did not answer in time</source>
        <extracomment>Why FFmpeg was not found: %1 is the program&apos;s name (ffmpeg); &quot;-version&quot; stays as it is</extracomment>
        <translation>&quot;%1 -version&quot; não respondeu a tempo</translation>
    </message>
    <message>
        <source>FFmpeg not found: %1</source>
        <extracomment>A line on standard output (a log line) before the &quot;FFmpeg Not Found&quot; box; %1 says which tool failed and how</extracomment>
        <translation>FFmpeg não encontrado: %1</translation>
    </message>
</context>
<context>
    <name>kestrova::FfmpegTools</name>
    <message>
        <source>an audio track&apos;s channels cannot be encoded as AAC (%1)</source>
        <translation>os canais de uma faixa de áudio não podem ser codificados em AAC (%1)</translation>
    </message>
    <message>
        <source>a track is in a format this ffmpeg cannot decode (%1)</source>
        <translation>uma faixa está em um formato que este ffmpeg não consegue decodificar (%1)</translation>
    </message>
    <message>
        <source>no space left on the output drive</source>
        <translation>sem espaço no disco de saída</translation>
    </message>
    <message>
        <source>the output folder is missing or not writable</source>
        <translation>a pasta de saída não existe ou não permite gravação</translation>
    </message>
    <message>
        <source>not a video ffmpeg can read</source>
        <translation>não é um vídeo que o ffmpeg consiga ler</translation>
    </message>
    <message>
        <source>the source cannot be read</source>
        <translation>o arquivo de origem não pode ser lido</translation>
    </message>
    <message>
        <source>ffmpeg exited with status %1</source>
        <extracomment>Why a file failed: %1 is ffmpeg&apos;s exit status, a number</extracomment>
        <translation>o ffmpeg terminou com status %1</translation>
    </message>
    <message>
        <source>it could not be read (%1)</source>
        <translation>não foi possível lê-lo (%1)</translation>
    </message>
    <message>
        <source>its boxes do not read</source>
        <translation>seus boxes MP4 não podem ser lidos</translation>
    </message>
    <message>
        <source>its index is too large</source>
        <translation>seu índice é grande demais</translation>
    </message>
    <message>
        <source>its index could not be read (%1)</source>
        <translation>não foi possível ler seu índice (%1)</translation>
    </message>
    <message>
        <source>it has no index</source>
        <translation>ele não tem índice</translation>
    </message>
    <message>
        <source>its index does not read</source>
        <translation>seu índice não pode ser lido</translation>
    </message>
    <message>
        <source>it has %1 text tracks, not %2</source>
        <extracomment>Why subtitle flags could not be set: the output has %1 text tracks where %2 were written</extracomment>
        <translation>ele tem %1 faixas de texto, não %2</translation>
    </message>
    <message>
        <source>it could not be written (%1)</source>
        <translation>não foi possível gravá-lo (%1)</translation>
    </message>
</context>
<context>
    <name>kestrova::FileEncode</name>
    <message>
        <source>stopped by the user</source>
        <extracomment>Why a file did not finish: STOP was pressed (or the window closed) while it was encoded</extracomment>
        <translation>interrompido pelo usuário</translation>
    </message>
    <message>
        <source>the tone-mapping table could not be written (%1)</source>
        <translation>não foi possível gravar a tabela de mapeamento de tons (%1)</translation>
    </message>
    <message>
        <source>the check of ffmpeg&apos;s filters was cut short</source>
        <translation>a verificação dos filtros do ffmpeg foi interrompida</translation>
    </message>
    <message>
        <source>ffmpeg could not be started to list its filters (%1)</source>
        <translation>não foi possível iniciar o ffmpeg para listar seus filtros (%1)</translation>
    </message>
    <message>
        <source>ffmpeg did not list its filters in time</source>
        <translation>o ffmpeg não listou seus filtros a tempo</translation>
    </message>
    <message>
        <source>this ffmpeg cannot tone-map</source>
        <translation>este ffmpeg não consegue fazer mapeamento de tons</translation>
    </message>
    <message>
        <source>the source cannot be opened (%1)</source>
        <translation>o arquivo de origem não pode ser aberto (%1)</translation>
    </message>
    <message>
        <source>not a regular file (a folder)</source>
        <translation>não é um arquivo comum (uma pasta)</translation>
    </message>
    <message>
        <source>not a regular file (a named pipe)</source>
        <translation>não é um arquivo comum (um pipe nomeado)</translation>
    </message>
    <message>
        <source>not a regular file (a socket)</source>
        <translation>não é um arquivo comum (um socket)</translation>
    </message>
    <message>
        <source>not a regular file (a device)</source>
        <translation>não é um arquivo comum (um dispositivo)</translation>
    </message>
    <message>
        <source>not a regular file</source>
        <translation>não é um arquivo comum</translation>
    </message>
    <message>
        <source>ffmpeg could not be started (%1)</source>
        <translation>não foi possível iniciar o ffmpeg (%1)</translation>
    </message>
    <message>
        <source>ffmpeg was ended by a signal</source>
        <translation>o ffmpeg foi encerrado por um sinal</translation>
    </message>
    <message>
        <source>ffmpeg left no output file</source>
        <translation>o ffmpeg não deixou arquivo de saída</translation>
    </message>
    <message>
        <source>its subtitles may show unasked: their flags could not be set (%1)</source>
        <translation>suas legendas podem aparecer sem serem pedidas: não foi possível definir seus sinalizadores (%1)</translation>
    </message>
    <message>
        <source>the source went away while it was encoded; its output was not kept</source>
        <translation>o arquivo de origem sumiu durante a codificação; o arquivo de saída não foi mantido</translation>
    </message>
    <message>
        <source>the pieces could not be kept (%1)</source>
        <translation>não foi possível manter os segmentos (%1)</translation>
    </message>
    <message>
        <source>the pieces could not be joined (%1)</source>
        <translation>não foi possível juntar os segmentos (%1)</translation>
    </message>
    <message>
        <source>its name cannot be handed to ffmpeg</source>
        <translation>seu nome não pode ser passado ao ffmpeg</translation>
    </message>
    <message>
        <source>encoded without scaling, because it could not be measured</source>
        <translation>codificado sem redimensionamento, pois não foi possível medi-lo</translation>
    </message>
    <message>
        <source>a piece %1</source>
        <translation>um segmento %1</translation>
    </message>
    <message>
        <source>ffmpeg did not list its codecs (%1); tracks are taken as ffprobe names them</source>
        <translation>o ffmpeg não listou seus codecs (%1); as faixas são tomadas como o ffprobe as nomeia</translation>
    </message>
    <message>
        <source>status %1</source>
        <translation>status %1</translation>
    </message>
    <message>
        <source>its answer is not a list</source>
        <translation>a resposta não é uma lista</translation>
    </message>
    <message>
        <source>Error getting video info: %1</source>
        <translation>Erro ao obter as informações do vídeo: %1</translation>
    </message>
    <message>
        <source>ffprobe could not be started (%1)</source>
        <translation>não foi possível iniciar o ffprobe (%1)</translation>
    </message>
    <message>
        <source>Encoding %1: going on from %2, where an earlier run stopped</source>
        <translation>Codificando %1: continuando de %2, onde uma execução anterior foi interrompida</translation>
    </message>
    <message>
        <source>Error encoding %1: %2</source>
        <translation>Erro ao codificar %1: %2</translation>
    </message>
    <message>
        <source>Could not get video info for %1, encoding without scaling</source>
        <translation>Não foi possível obter as informações do vídeo de %1, codificando sem redimensionar</translation>
    </message>
    <message>
        <source>Encoding %1: %2</source>
        <translation>Codificando %1: %2</translation>
    </message>
    <message>
        <source>This ffmpeg cannot write a long file in pieces (it has no segment muxer): each is encoded in one pass, and one stopped begins again</source>
        <translation>Este ffmpeg não consegue gravar um arquivo longo em partes (não tem o muxer segment): cada um é codificado de uma vez, e um interrompido recomeça do início</translation>
    </message>
    <message>
        <source>ffmpeg&apos;s output could not be read (%1)</source>
        <translation>não foi possível ler o arquivo de saída do ffmpeg (%1)</translation>
    </message>
    <message>
        <source>ffmpeg&apos;s output is not a whole MP4 file</source>
        <translation>o arquivo de saída do ffmpeg não é um arquivo MP4 completo</translation>
    </message>
    <message>
        <source>its output is not whole (%1); it was not kept</source>
        <extracomment>Why a finished file was not kept: %1 says what it lacks (&quot;its picture ends at 1:00 of the source&apos;s 2:50&quot;)</extracomment>
        <translation>o arquivo de saída não está completo (%1); não foi mantido</translation>
    </message>
    <message>
        <source>their manifest does not read</source>
        <translation>seu manifesto não pode ser lido</translation>
    </message>
    <message>
        <source>Encoding %1: the pieces an earlier run kept were thrown away (%2); it begins again from 0</source>
        <translation>Codificando %1: as partes mantidas por uma execução anterior foram descartadas (%2); recomeça a partir de 0</translation>
    </message>
    <message>
        <source>Encoding %1: going on from its pieces, the source seemed to end at %2; it is encoded again from 0</source>
        <translation>Codificando %1: ao continuar a partir de suas partes, o arquivo de origem pareceu terminar em %2; é codificado de novo a partir de 0</translation>
    </message>
    <message>
        <source>Encoding %1: its times jump (a recording that restarts its clock), so it is encoded in one pass, and if stopped begins again</source>
        <translation>Codificando %1: suas marcas de tempo dão saltos (uma gravação que reinicia seu relógio), então é codificado de uma vez e, se interrompido, recomeça do início</translation>
    </message>
    <message>
        <source>not a whole MP4 file</source>
        <translation>não é um arquivo MP4 completo</translation>
    </message>
    <message>
        <source>not one picture track</source>
        <translation>não tem exatamente uma faixa de imagem</translation>
    </message>
    <message>
        <source>unreadable</source>
        <translation>não pode ser lido</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>Why the pieces of a long file kept by an earlier run were thrown away: %1 names one, %2 says what is wrong with it</extracomment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>missing</source>
        <translation>não existe</translation>
    </message>
    <message>
        <source>%1 bytes, not the %2 recorded</source>
        <translation>%1 bytes, não os %2 registrados</translation>
    </message>
    <message>
        <source>other frames than recorded</source>
        <translation>quadros diferentes dos registrados</translation>
    </message>
    <message>
        <source>other bytes than recorded</source>
        <translation>bytes diferentes dos registrados</translation>
    </message>
    <message>
        <source>its end is not where its frames end</source>
        <translation>seu fim não está onde seus quadros terminam</translation>
    </message>
    <message>
        <source>Encoding %1: the copy failed (%2)</source>
        <translation>Codificando %1: a cópia falhou (%2)</translation>
    </message>
    <message>
        <source>encoded: the copy failed</source>
        <extracomment>In the closing box&apos;s details: ffmpeg could not copy a picture that plays on a TV, so it was encoded</extracomment>
        <translation>codificado: a cópia falhou</translation>
    </message>
    <message>
        <source>an earlier version kept them without what proves them</source>
        <translation>uma versão anterior as guardou sem o que permite verificá-las</translation>
    </message>
    <message>
        <source>Encoding %1: its times could not be read to know whether they jump, so it is encoded in one pass, and if stopped begins again</source>
        <translation>Codificando %1: não foi possível ler suas marcas de tempo para saber se dão saltos, então é codificado de uma vez e, se interrompido, recomeça do início</translation>
    </message>
</context>
<context>
    <name>kestrova::FileProgress</name>
    <message>
        <source>%1%</source>
        <extracomment>A percentage (&quot;45%&quot;): write it as the language does (&quot;%1 %&quot; in French, &quot;%%1&quot; in Turkish)</extracomment>
        <translation>%1%</translation>
    </message>
    <message>
        <source>, at %1 of %2</source>
        <extracomment>In &quot;the source ends early, at 1:02 of 5:00 (...)&quot;: where the picture stops (%1) and the length (%2)</extracomment>
        <translation>, em %1 de %2</translation>
    </message>
    <message>
        <source>, at %1</source>
        <extracomment>In &quot;the source ends early, at 1:02 (...)&quot;: where the picture stops</extracomment>
        <translation>, em %1</translation>
    </message>
    <message>
        <source>the source ends early%1 (an incomplete download or a damaged file?)</source>
        <extracomment>A warning about a source; %1 is empty or &quot;, at 1:02 of 5:00&quot;</extracomment>
        <translation>o arquivo de origem termina antes do esperado%1 (download incompleto ou arquivo danificado?)</translation>
    </message>
    <message numerus="yes">
        <source>the source has %n decoding errors; parts of the picture or sound may be damaged</source>
        <extracomment>A warning about a source; %n is at least 10</extracomment>
        <translation>
            <numerusform>o arquivo de origem tem %n erro de decodificação; partes da imagem ou do som podem estar danificadas</numerusform>
            <numerusform>o arquivo de origem tem %n erros de decodificação; partes da imagem ou do som podem estar danificadas</numerusform>
        </translation>
    </message>
    <message>
        <source>the output has no picture</source>
        <translation>o arquivo de saída não tem imagem</translation>
    </message>
    <message>
        <source>its picture ends at %1 of the source&apos;s %2</source>
        <extracomment>Why a finished output was not kept: its picture is shorter than the source&apos;s (%1 and %2 as 1:05)</extracomment>
        <translation>sua imagem termina em %1 dos %2 do arquivo de origem</translation>
    </message>
    <message>
        <source>its sound track %1 ends at %2 of the source&apos;s %3</source>
        <extracomment>Why a finished output was not kept: sound track %1 is shorter than the source&apos;s (%2 and %3 as 1:05)</extracomment>
        <translation>sua faixa de áudio %1 termina em %2 dos %3 do arquivo de origem</translation>
    </message>
</context>
<context>
    <name>kestrova::FileSystem</name>
    <message>
        <source>could not be written to the drive (%1)</source>
        <translation>não pôde ser gravado no disco (%1)</translation>
    </message>
    <message>
        <source>could not be opened to write it to the drive (%1)</source>
        <translation>não pôde ser aberto para ser gravado no disco (%1)</translation>
    </message>
    <message>
        <source>the older %1 is open in another program (a player?) and cannot be replaced; close it and run the batch again</source>
        <translation>o %1 anterior está aberto em outro programa (um player?) e não pode ser substituído; feche-o e execute o lote de novo</translation>
    </message>
    <message>
        <source>a folder named %1 is in the output folder, where the output goes</source>
        <translation>há uma pasta chamada %1 na pasta de saída, onde ficaria o arquivo de saída</translation>
    </message>
    <message>
        <source>the older %1 is read-only and cannot be replaced</source>
        <translation>o %1 anterior é somente leitura e não pode ser substituído</translation>
    </message>
    <message>
        <source>the finished file could not be moved into place (%1)</source>
        <translation>o arquivo concluído não pôde ser movido para o lugar (%1)</translation>
    </message>
    <message>
        <source>Windows error %1</source>
        <extracomment>Windows gave no words for its error number %1</extracomment>
        <translation>erro do Windows %1</translation>
    </message>
    <message>
        <source>%1 Windows error %2</source>
        <extracomment>%1 is Windows&apos; own words for the error, %2 its number</extracomment>
        <translation>%1 erro do Windows %2</translation>
    </message>
</context>
<context>
    <name>kestrova::FolderWatch</name>
    <message>
        <source>Watching %1: a file is taken once unchanged for %2 s; the folder is looked at every %3 s</source>
        <translation>Monitorando %1: um arquivo é processado depois de ficar %2 s sem mudanças; a pasta é verificada a cada %3 s</translation>
    </message>
    <message>
        <source>Not encoding %1: it is an output of Kestrova</source>
        <translation>%1 não será codificado: é um arquivo de saída do Kestrova</translation>
    </message>
    <message>
        <source>Cannot list the input folder %1: %2; looking again in %3 s</source>
        <translation>Não foi possível listar a pasta de entrada %1: %2; nova tentativa em %3 s</translation>
    </message>
    <message>
        <source>Not listed: %1</source>
        <translation>Não listado: %1</translation>
    </message>
</context>
<context>
    <name>kestrova::KeepAwake</name>
    <message>
        <source>Could not keep the machine awake during the batch: %1</source>
        <translation>Não foi possível manter a máquina acordada durante o lote: %1</translation>
    </message>
    <message>
        <source>Could not keep the machine awake during the batch</source>
        <translation>Não foi possível manter a máquina acordada durante o lote</translation>
    </message>
    <message>
        <source>no session bus</source>
        <extracomment>Why the machine could not be kept awake: the desktop&apos;s message bus is not there</extracomment>
        <translation>não há barramento de sessão</translation>
    </message>
</context>
<context>
    <name>kestrova::OutputFolder</name>
    <message>
        <source>the output folder is missing or not writable (%1)</source>
        <translation>a pasta de saída não existe ou não permite gravação (%1)</translation>
    </message>
    <message>
        <source>the output folder is missing or not writable (not a folder)</source>
        <translation>a pasta de saída não existe ou não permite gravação (não é uma pasta)</translation>
    </message>
    <message>
        <source>its output folder %1 cannot be made (it leaves the output folder)</source>
        <translation>não é possível criar sua pasta de saída %1 (ela sairia da pasta de saída)</translation>
    </message>
    <message>
        <source>its output folder %1 cannot be made (%2)</source>
        <extracomment>Why a file failed: %1 is the subfolder of the output folder it goes in, %2 the system&apos;s words</extracomment>
        <translation>não é possível criar sua pasta de saída %1 (%2)</translation>
    </message>
    <message>
        <source>the output&apos;s subfolder %1 is a link; nothing is written through links</source>
        <translation>a subpasta de saída %1 é um link; nada é gravado através de links</translation>
    </message>
    <message>
        <source>its output folder %1 cannot be made (not a folder)</source>
        <translation>não é possível criar sua pasta de saída %1 (não é uma pasta)</translation>
    </message>
    <message>
        <source>no space left on the output drive (%1)</source>
        <translation>sem espaço no disco de saída (%1)</translation>
    </message>
    <message>
        <source>the output folder could not be written to</source>
        <translation>não foi possível gravar na pasta de saída</translation>
    </message>
    <message>
        <source>the finished file %1</source>
        <extracomment>Why a file failed: %1 says what went wrong (&quot;could not be written to the drive (...)&quot;)</extracomment>
        <translation>o arquivo concluído %1</translation>
    </message>
    <message>
        <source>the finished file could not be opened to write it to the drive (%1)</source>
        <translation>o arquivo concluído não pôde ser aberto para ser gravado no disco (%1)</translation>
    </message>
    <message>
        <source>the finished file could not be moved into place (%1)</source>
        <translation>o arquivo concluído não pôde ser movido para o lugar (%1)</translation>
    </message>
    <message>
        <source>%1 in the output folder is not a folder of this program&apos;s</source>
        <translation>%1 na pasta de saída não é uma pasta deste programa</translation>
    </message>
    <message>
        <source>%1 in the output folder belongs to another user</source>
        <translation>%1 na pasta de saída pertence a outro usuário</translation>
    </message>
    <message>
        <source>%1 could not be written (%2)</source>
        <translation>não foi possível gravar %1 (%2)</translation>
    </message>
    <message>
        <source>could not be opened to write it to the drive (%1)</source>
        <translation>não pôde ser aberto para ser gravado no disco (%1)</translation>
    </message>
    <message>
        <source>%1 in the output folder is a link; it was not followed or replaced</source>
        <translation>%1 na pasta de saída é um link; ele não foi seguido nem substituído</translation>
    </message>
</context>
<context>
    <name>kestrova::OutputNames</name>
    <message>
        <source>would overwrite %1, which this batch also encodes</source>
        <extracomment>Why a file is not encoded: its output&apos;s name %1 is the name of another source of the batch</extracomment>
        <translation>sobrescreveria %1, que este lote também codifica</translation>
    </message>
    <message>
        <source>would overwrite %1, which an earlier file of this batch wrote</source>
        <extracomment>Why a file is not encoded: two sources would both make the output named %1</extracomment>
        <translation>sobrescreveria %1, gravado por um arquivo anterior deste lote</translation>
    </message>
</context>
<context>
    <name>kestrova::OutputPlan</name>
    <message>
        <source>no language</source>
        <extracomment>In a list of a film&apos;s tracks&apos; languages (&quot;eng, no language&quot;), a track with no language tag</extracomment>
        <translation>sem idioma</translation>
    </message>
    <message numerus="yes">
        <source>%n picture subtitle tracks</source>
        <extracomment>The start of &quot;2 picture subtitle tracks (eng, fra) cannot be kept in MP4&quot;: subtitles stored as pictures</extracomment>
        <translation>
            <numerusform>%n faixa de legenda em imagem</numerusform>
            <numerusform>%n faixas de legenda em imagem</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n subtitle tracks</source>
        <extracomment>The start of &quot;2 subtitle tracks (eng, fra) ...&quot;: text subtitles</extracomment>
        <translation>
            <numerusform>%n faixa de legenda</numerusform>
            <numerusform>%n faixas de legenda</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n audio tracks</source>
        <extracomment>The start of &quot;2 audio tracks (eng, fra) ...&quot;</extracomment>
        <translation>
            <numerusform>%n faixa de áudio</numerusform>
            <numerusform>%n faixas de áudio</numerusform>
        </translation>
    </message>
    <message>
        <source>stereo</source>
        <extracomment>Sound of two channels, in &quot;2 audio tracks (eng) down-mixed to stereo: ...&quot;</extracomment>
        <translation>estéreo</translation>
    </message>
    <message>
        <source>mono</source>
        <translation>mono</translation>
    </message>
    <message>
        <source>%1 (%2) cannot be kept in MP4</source>
        <extracomment>In the closing box&apos;s details: %1 is &quot;2 picture subtitle tracks&quot;, %2 their languages (&quot;eng, fra&quot;)</extracomment>
        <translation>o MP4 não comporta %1 (%2)</translation>
    </message>
    <message>
        <source>unknown</source>
        <extracomment>A subtitle format ffmpeg gave no name for, in a list of format names (&quot;ass, unknown&quot;)</extracomment>
        <translation>desconhecido</translation>
    </message>
    <message>
        <source>%1 (%2) in a format MP4 cannot hold (%3)</source>
        <extracomment>%1 is &quot;2 subtitle tracks&quot;, %2 their languages (&quot;eng, fra&quot;), %3 their formats&apos; names (&quot;dvb_teletext&quot;)</extracomment>
        <translation>%1 (%2) em um formato que o MP4 não comporta (%3)</translation>
    </message>
    <message>
        <source>%1 (%2) that ffmpeg cannot read left out</source>
        <extracomment>%1 is &quot;2 subtitle tracks&quot; or &quot;2 audio tracks&quot;, %2 their languages (&quot;eng, fra&quot;)</extracomment>
        <translation>o arquivo de saída fica sem %1 (%2), que o ffmpeg não consegue ler</translation>
    </message>
    <message>
        <source>%1 (%2) left out: this ffmpeg cannot write MP4 text</source>
        <extracomment>%1 is &quot;2 subtitle tracks&quot;, %2 their languages (&quot;eng, fra&quot;); MP4 text is MP4&apos;s subtitle format</extracomment>
        <translation>o arquivo de saída fica sem %1 (%2): este ffmpeg não consegue gravar texto MP4</translation>
    </message>
    <message>
        <source>%1 (%2) left out: AAC cannot carry its %3 channels as they are, and ffmpeg cannot tell which is which to down-mix them</source>
        <extracomment>%1 is &quot;1 audio track&quot;, %2 its language (&quot;eng&quot;), %3 its number of channels (10)</extracomment>
        <translation>%1 (%2) deixada de fora: o AAC não comporta seus %3 canais como estão, e o ffmpeg não consegue identificar cada um para fazer o downmix</translation>
    </message>
    <message>
        <source>%1 (%2) left out: AAC cannot carry their channels as they are, and ffmpeg cannot tell which is which to down-mix them</source>
        <extracomment>%1 is &quot;2 audio tracks&quot;, %2 their languages (&quot;eng, fra&quot;)</extracomment>
        <translation>%1 (%2) deixadas de fora: o AAC não comporta seus canais como estão, e o ffmpeg não consegue identificar cada um para fazer o downmix</translation>
    </message>
    <message>
        <source>%1 (%2) down-mixed to %3: AAC cannot carry its %4 channels as they are</source>
        <extracomment>%1 is &quot;1 audio track&quot;, %2 its language (&quot;eng&quot;), %3 &quot;5.1&quot;, &quot;stereo&quot; or &quot;mono&quot;, %4 its channels (10)</extracomment>
        <translation>%1 (%2) convertida para %3: o AAC não comporta seus %4 canais como estão</translation>
    </message>
    <message>
        <source>%1 (%2) down-mixed to %3: AAC cannot carry their channels as they are</source>
        <extracomment>%1 is &quot;2 audio tracks&quot;, %2 their languages (&quot;eng, fra&quot;), %3 &quot;5.1&quot;, &quot;stereo&quot; or &quot;mono&quot;</extracomment>
        <translation>%1 (%2) convertidas para %3: o AAC não comporta seus canais como estão</translation>
    </message>
    <message numerus="yes">
        <source>%n more video streams left out: the output keeps one picture</source>
        <extracomment>A film with more than one picture: the output keeps the first, %n more are left out</extracomment>
        <translation>
            <numerusform>%n fluxo de vídeo a mais deixado de fora: o arquivo de saída mantém uma só imagem</numerusform>
            <numerusform>%n fluxos de vídeo a mais deixados de fora: o arquivo de saída mantém uma só imagem</numerusform>
        </translation>
    </message>
    <message>
        <source>the attached picture %1 is in a format ffmpeg cannot take as a cover</source>
        <extracomment>%1 is the attached picture&apos;s name (or several, &quot;a.png, b.bmp&quot;); a cover is the picture a player shows</extracomment>
        <translation>a imagem anexa %1 está em um formato que o ffmpeg não aceita como capa</translation>
    </message>
    <message>
        <source>HDR picture kept as it is: %1</source>
        <extracomment>%1 is why the picture could not be tone-mapped to SDR</extracomment>
        <translation>imagem HDR mantida como está: %1</translation>
    </message>
    <message>
        <source>the picture is %1, not H.264</source>
        <extracomment>Why a picture was encoded, not copied: %1 is its codec (&quot;HEVC&quot;)</extracomment>
        <translation>a imagem é %1, não H.264</translation>
    </message>
    <message>
        <source>profile %1 is not Constrained Baseline, Main or High</source>
        <extracomment>Why a picture was encoded, not copied: %1 is its H.264 profile as ffprobe names it (&quot;High 10&quot;)</extracomment>
        <translation>o perfil %1 não é Constrained Baseline, Main ou High</translation>
    </message>
    <message>
        <source>its pixels (%1) are not 8-bit 4:2:0</source>
        <extracomment>Why a picture was encoded, not copied: %1 is its pixel format as ffmpeg names it (&quot;yuv420p10le&quot;)</extracomment>
        <translation>seus pixels (%1) não são de 8 bits 4:2:0</translation>
    </message>
    <message>
        <source>its level is not marked</source>
        <translation>seu nível não está indicado</translation>
    </message>
    <message>
        <source>its size and frame rate need level %1, above 4.2</source>
        <extracomment>Why a picture was encoded, not copied: %1 is an H.264 level (&quot;5.1&quot;)</extracomment>
        <translation>seu tamanho e sua taxa de quadros exigem o nível %1, acima de 4.2</translation>
    </message>
    <message>
        <source>level %1 is above %2</source>
        <extracomment>Why a picture was encoded, not copied: %1 is its H.264 level, %2 the highest copied (&quot;4.1&quot;)</extracomment>
        <translation>o nível %1 está acima de %2</translation>
    </message>
    <message>
        <source>its bit rate is not known</source>
        <translation>sua taxa de bits é desconhecida</translation>
    </message>
    <message>
        <source>bit rate %1 Mbit/s is above level %2&apos;s %3 Mbit/s</source>
        <extracomment>Why a picture was encoded, not copied: %1 its bit rate and %3 the limit of level %2, both in Mbit/s</extracomment>
        <translation>a taxa de bits de %1 Mbit/s passa dos %3 Mbit/s do nível %2</translation>
    </message>
    <message>
        <source>it is interlaced</source>
        <translation>é entrelaçado</translation>
    </message>
    <message>
        <source>it is HDR (%1)</source>
        <extracomment>Why a picture was encoded, not copied: %1 is &quot;PQ&quot; or &quot;HLG&quot;</extracomment>
        <translation>é HDR (%1)</translation>
    </message>
    <message>
        <source>its colours are BT.2020</source>
        <translation>suas cores são BT.2020</translation>
    </message>
    <message>
        <source>it is stored turned by %1 degrees</source>
        <extracomment>Why a picture was encoded, not copied: %1 is the degrees it is turned by (90)</extracomment>
        <translation>está gravado girado em %1 graus</translation>
    </message>
    <message>
        <source>its pixels are not square (%1)</source>
        <extracomment>Why a picture was encoded, not copied: %1 is its pixels&apos; shape (&quot;4:3&quot;)</extracomment>
        <translation>seus pixels não são quadrados (%1)</translation>
    </message>
    <message>
        <source>its shorter side (%1) is above %2</source>
        <extracomment>Why a picture was encoded, not copied: %1 is its shorter side, %2 the chosen maximum (720)</extracomment>
        <translation>seu lado menor (%1) passa de %2</translation>
    </message>
    <message>
        <source>picture copied as it was (H.264 %1, level %2)</source>
        <extracomment>In the closing box&apos;s details: the picture went into the output as it was; %1 is its H.264 profile (&quot;High&quot;), %2 its level (&quot;4.0&quot;)</extracomment>
        <translation>imagem copiada como estava (H.264 %1, nível %2)</translation>
    </message>
    <message>
        <source>; sound encoded to AAC</source>
        <extracomment>Follows &quot;picture copied as it was (H.264 High, level 4.0)&quot; when a sound track was not AAC-LC</extracomment>
        <translation>; som codificado em AAC</translation>
    </message>
    <message>
        <source>encoded: %1</source>
        <extracomment>In the closing box&apos;s details: the picture missed being copied by one condition, %1 (&quot;level 5.1 is above 4.1&quot;)</extracomment>
        <translation>codificado: %1</translation>
    </message>
</context>
<context>
    <name>kestrova::Power</name>
    <message>
        <source>no system bus to ask the login manager on</source>
        <translation>não há barramento do sistema para consultar o gerenciador de sessões</translation>
    </message>
    <message>
        <source>the login manager did not answer (%1)</source>
        <translation>o gerenciador de sessões não respondeu (%1)</translation>
    </message>
    <message>
        <source>the system does not allow it (%1: %2)</source>
        <extracomment>Why the machine did not sleep or shut down: %1 is the login manager&apos;s question (CanSuspend), %2 its answer (no, challenge)</extracomment>
        <translation>o sistema não permite (%1: %2)</translation>
    </message>
    <message>
        <source>the login manager refused (%1)</source>
        <translation>o gerenciador de sessões recusou (%1)</translation>
    </message>
    <message>
        <source>the shutdown privilege was refused (%1)</source>
        <translation>o privilégio de desligamento foi negado (%1)</translation>
    </message>
    <message>
        <source>this system is not asked yet</source>
        <translation>este sistema ainda não é suportado</translation>
    </message>
</context>
<context>
    <name>kestrova::Probe</name>
    <message>
        <source>the answer is not JSON (%1)</source>
        <extracomment>Why ffprobe&apos;s answer about a file could not be read: %1 is the parser&apos;s own words</extracomment>
        <translation>a resposta não é JSON (%1)</translation>
    </message>
    <message>
        <source>the size &quot;%1,%2&quot; is not two whole numbers</source>
        <extracomment>Why ffprobe&apos;s answer about a file could not be read: %1 and %2 are the width and height it gave</extracomment>
        <translation>o tamanho &quot;%1,%2&quot; não é formado por dois números inteiros</translation>
    </message>
</context>
<context>
    <name>kestrova::SourceListing</name>
    <message>
        <source>Not encoding %1: it is the output of another file of this folder</source>
        <extracomment>A log line: %1 is a file of the input folder left out, since an earlier run made it from another file</extracomment>
        <translation>%1 não será codificado: é a saída de outro arquivo desta pasta</translation>
    </message>
    <message>
        <source>%1: the folder cannot be read (%2)</source>
        <translation>%1: a pasta não pode ser lida (%2)</translation>
    </message>
    <message>
        <source>Not listed: %1</source>
        <extracomment>A log line: %1 is a subfolder that could not be read, and why</extracomment>
        <translation>Não listado: %1</translation>
    </message>
    <message>
        <source>Cannot list the input folder %1: %2</source>
        <extracomment>A line on standard error: %1 is the input folder, %2 the system&apos;s own words</extracomment>
        <translation>Não foi possível listar a pasta de entrada %1: %2</translation>
    </message>
</context>
<context>
    <name>kestrova::TimeLeft</name>
    <message numerus="yes">
        <source>About %n seconds left</source>
        <extracomment>The estimate under the overall bar; %n is a multiple of 5</extracomment>
        <translation>
            <numerusform>Cerca de %n segundo restante</numerusform>
            <numerusform>Cerca de %n segundos restantes</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>About %n minutes left</source>
        <extracomment>The estimate under the overall bar</extracomment>
        <translation>
            <numerusform>Cerca de %n minuto restante</numerusform>
            <numerusform>Cerca de %n minutos restantes</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>About %n hours left</source>
        <extracomment>The estimate under the overall bar, whole hours</extracomment>
        <translation>
            <numerusform>Cerca de %n hora restante</numerusform>
            <numerusform>Cerca de %n horas restantes</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n hours</source>
        <extracomment>The hours of &quot;About %1 %2 left&quot;</extracomment>
        <translation>
            <numerusform>%n hora</numerusform>
            <numerusform>%n horas</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n minutes</source>
        <extracomment>The minutes of &quot;About %1 %2 left&quot;</extracomment>
        <translation>
            <numerusform>%n minuto</numerusform>
            <numerusform>%n minutos</numerusform>
        </translation>
    </message>
    <message>
        <source>About %1 %2 left</source>
        <extracomment>The estimate under the overall bar: %1 is the hours (&quot;2 hours&quot;), %2 the minutes (&quot;5 minutes&quot;)</extracomment>
        <translation>Faltam cerca de %1 e %2</translation>
    </message>
</context>
<context>
    <name>kestrova::WhenDone</name>
    <message>
        <source>Sleep</source>
        <extracomment>A choice of the &quot;When done:&quot; list: put the machine to sleep</extracomment>
        <translation>Suspender</translation>
    </message>
    <message>
        <source>Shut down</source>
        <extracomment>A choice of the &quot;When done:&quot; list: turn the machine off</extracomment>
        <translation>Desligar</translation>
    </message>
    <message>
        <source>Do nothing</source>
        <extracomment>A choice of the &quot;When done:&quot; list: the machine stays on (the default)</extracomment>
        <translation>Não fazer nada</translation>
    </message>
    <message numerus="yes">
        <source>Shutting down in %n seconds</source>
        <extracomment>The countdown once a batch is done, counting down to 0 each second; Cancel stops it</extracomment>
        <translation>
            <numerusform>Desligando em %n segundo</numerusform>
            <numerusform>Desligando em %n segundos</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Going to sleep in %n seconds</source>
        <extracomment>The countdown once a batch is done, counting down to 0 each second; Cancel stops it</extracomment>
        <translation>
            <numerusform>Suspendendo em %n segundo</numerusform>
            <numerusform>Suspendendo em %n segundos</numerusform>
        </translation>
    </message>
    <message>
        <source>Could not shut down: %1</source>
        <extracomment>In the status line: %1 is the system&apos;s reason, in its own words</extracomment>
        <translation>Não foi possível desligar: %1</translation>
    </message>
    <message>
        <source>Could not go to sleep: %1</source>
        <extracomment>In the status line: %1 is the system&apos;s reason, in its own words</extracomment>
        <translation>Não foi possível suspender: %1</translation>
    </message>
</context>
<context>
    <name>kestrova::WorkFolders</name>
    <message>
        <source>the output folder could not be written to</source>
        <extracomment>Why a file failed</extracomment>
        <translation>não foi possível gravar na pasta de saída</translation>
    </message>
    <message>
        <source>another Kestrova (on host %1) is writing %2</source>
        <extracomment>Why a file is left alone: another machine (%1 is its host name) writes its output, named %2</extracomment>
        <translation>outro Kestrova (no host %1) está gravando %2</translation>
    </message>
    <message>
        <source>another Kestrova is writing %1</source>
        <extracomment>Why a file is left alone: another Kestrova on this machine writes its output, named %1</extracomment>
        <translation>outro Kestrova está gravando %1</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>Re-encodes a folder of videos for TV and computer playback. Without a display, use kestrova-cli.</source>
        <extracomment>kestrova --help; kestrova-cli is the command&apos;s name</extracomment>
        <translation>Recodifica uma pasta de vídeos para reprodução em TV e computador. Sem tela, use o kestrova-cli.</translation>
    </message>
    <message>
        <source>The folder of videos to encode.</source>
        <extracomment>kestrova --help: what the argument INPUT_FOLDER is (the name itself stays as it is)</extracomment>
        <translation>A pasta de vídeos a codificar.</translation>
    </message>
    <message>
        <source>Where the MP4 files go.</source>
        <extracomment>kestrova --help: what the argument OUTPUT_FOLDER is (the name itself stays as it is)</extracomment>
        <translation>Onde ficam os arquivos MP4.</translation>
    </message>
    <message>
        <source>Kestrova: no folder %1</source>
        <extracomment>On standard error: %1 is what was given on the command line</extracomment>
        <translation>Kestrova: a pasta %1 não existe</translation>
    </message>
</context>
</TS>
