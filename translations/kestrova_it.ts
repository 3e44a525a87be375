<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it" sourcelanguage="en">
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
        <translation>Ricodifica ogni file video di INPUT_FOLDER (con -r, anche delle sottocartelle)
in un file MP4 in OUTPUT_FOLDER riproducibile su televisori e computer, come fa
la finestra di Kestrova.</translation>
    </message>
    <message>
        <source>The most lines the shorter side keeps: 1080 (the default) or 720.</source>
        <translation>Numero massimo di righe del lato più corto: 1080 (predefinito) o 720.</translation>
    </message>
    <message>
        <source>Leave out a source whose output is already complete and made from it as it is now, for the same maximum (its time, stamp and length).</source>
        <translation>Salta un file di origine il cui file di destinazione è già completo e ricavato dall&apos;origine così com&apos;è ora, con lo stesso massimo (data di modifica, contrassegno di origine e durata).</translation>
    </message>
    <message>
        <source>Take only the sources whose names fall to shard K of N, so that N machines or processes share one folder.</source>
        <translation>Prende solo i file di origine il cui nome ricade nella porzione K di N, così che N computer o processi si dividano una cartella.</translation>
    </message>
    <message>
        <source>Take the subfolders too (not hidden ones, nor links to folders), each output in the same subfolder of OUTPUT_FOLDER.</source>
        <translation>Include anche le sottocartelle (non quelle nascoste né i collegamenti a cartelle), ogni file di destinazione nella stessa sottocartella di OUTPUT_FOLDER.</translation>
    </message>
    <message>
        <source>Keep going once the folder is done: encode each new or changed video file once it has stopped changing, until stopped (Ctrl+C, SIGTERM). Files already converted are left out, as with --skip-done.</source>
        <translation>Prosegue dopo aver finito la cartella: codifica ogni file video nuovo o modificato appena smette di cambiare, finché non viene interrotto (Ctrl+C, SIGTERM). I file già codificati vengono saltati, come con --skip-done.</translation>
    </message>
    <message>
        <source>With --watch: how long a file must stay unchanged before it is taken (default 60), so that a copy under way is never taken half-written.</source>
        <translation>Con --watch: per quanto tempo un file deve restare invariato prima di essere preso (predefinito 60), così che una copia in corso non venga mai presa a metà.</translation>
    </message>
    <message>
        <source>With --watch: how often the folder is looked at (default 30); network drives send no word of changes.</source>
        <translation>Con --watch: ogni quanto viene controllata la cartella (predefinito 30); le unità di rete non segnalano le modifiche.</translation>
    </message>
    <message>
        <source>Once the batch has ended by itself (not stopped), put the machine to sleep or shut it down, after a countdown on standard error that Ctrl+C cancels.</source>
        <translation>Quando l&apos;elaborazione è terminata da sola (non interrotta), sospende o spegne il computer, dopo un conto alla rovescia sullo standard error che Ctrl+C annulla.</translation>
    </message>
    <message>
        <source>With --when-done: the countdown (default 60).</source>
        <translation>Con --when-done: il conto alla rovescia (predefinito 60).</translation>
    </message>
    <message>
        <source>Write one JSON object a line, for schedulers and dashboards.</source>
        <translation>Scrive un oggetto JSON per riga, per pianificatori e dashboard.</translation>
    </message>
    <message>
        <source>Say nothing while the batch runs: only its summary.</source>
        <translation>Non scrive nulla durante l&apos;elaborazione: solo il riepilogo.</translation>
    </message>
    <message>
        <source>Show this help.</source>
        <translation>Mostra questo aiuto.</translation>
    </message>
    <message>
        <source>Show the version.</source>
        <translation>Mostra la versione.</translation>
    </message>
    <message>
        <source>The folder of videos to encode.</source>
        <translation>La cartella dei video da codificare.</translation>
    </message>
    <message>
        <source>Where the MP4 files go (made if missing).</source>
        <translation>Dove vanno i file MP4 (la cartella viene creata se manca).</translation>
    </message>
    <message>
        <source>kestrova-cli: %1
Try &apos;kestrova-cli --help&apos; for more information.</source>
        <extracomment>%1 is one of the usage errors below; --help and kestrova-cli stay as they are</extracomment>
        <translation>kestrova-cli: %1
Prova «kestrova-cli --help» per maggiori informazioni.</translation>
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
Stato di uscita: 0 tutti i file codificati, 1 qualche file non riuscito o il
rapporto non scrivibile, 2 uso errato o una cartella illeggibile, 3 ffmpeg o
ffprobe non trovato, 130 interrotto (Ctrl+C; anche SIGTERM e SIGHUP lo fermano,
e termina per il segnale, come si aspetta una shell; così anche --watch, che
prosegue finché non viene interrotto).
</translation>
    </message>
    <message>
        <source>an input folder and an output folder are needed</source>
        <translation>servono una cartella di origine e una cartella di destinazione</translation>
    </message>
    <message>
        <source>only an input folder and an output folder are taken</source>
        <translation>si accettano solo una cartella di origine e una cartella di destinazione</translation>
    </message>
    <message>
        <source>--max is 1080 or 720, not &apos;%1&apos;</source>
        <translation>--max vale 1080 o 720, non «%1»</translation>
    </message>
    <message>
        <source>--shard is K/N with 1 &lt;= K &lt;= N, not &apos;%1&apos;</source>
        <translation>--shard è K/N con 1 &lt;= K &lt;= N, non «%1»</translation>
    </message>
    <message>
        <source>--settle and --poll go with --watch</source>
        <translation>--settle e --poll si usano con --watch</translation>
    </message>
    <message>
        <source>--settle is a number of seconds, not &apos;%1&apos;</source>
        <translation>--settle è un numero di secondi, non «%1»</translation>
    </message>
    <message>
        <source>--poll is a number of seconds above 0, not &apos;%1&apos;</source>
        <translation>--poll è un numero di secondi maggiore di 0, non «%1»</translation>
    </message>
    <message>
        <source>--when-done is sleep or shutdown, not &apos;%1&apos;</source>
        <translation>--when-done vale sleep o shutdown, non «%1»</translation>
    </message>
    <message>
        <source>--when-done does not go with --watch, which runs until stopped</source>
        <translation>--when-done non si usa con --watch, che prosegue finché non viene interrotto</translation>
    </message>
    <message>
        <source>--when-done-after goes with --when-done</source>
        <translation>--when-done-after si usa con --when-done</translation>
    </message>
    <message>
        <source>--when-done-after is a number of seconds, not &apos;%1&apos;</source>
        <translation>--when-done-after è un numero di secondi, non «%1»</translation>
    </message>
    <message>
        <source> %1 %2%  %3% done</source>
        <extracomment>The live line on a terminal, after &quot;[3/10] name&quot;: %1 is the bar, %2 the file&apos;s percentage, %3 the batch&apos;s</extracomment>
        <translation> %1 %2%  %3% del totale</translation>
    </message>
    <message>
        <source>Encoding %1/%2: %3</source>
        <extracomment>The report: file %1 of %2 begins; %3 is its name</extracomment>
        <translation>Codifica %1/%2: %3</translation>
    </message>
    <message>
        <source>Encoded %1/%2: %3</source>
        <extracomment>The report: file %1 of %2, named %3, is encoded</extracomment>
        <translation>Codificato %1/%2: %3</translation>
    </message>
    <message>
        <source> (%1)</source>
        <extracomment>After &quot;Encoded 1/2: name&quot;: %1 is a warning about the output</extracomment>
        <translation> (%1)</translation>
    </message>
    <message>
        <source>Failed %1/%2: %3: %4</source>
        <extracomment>The report: file %1 of %2, named %3, failed; %4 is why</extracomment>
        <translation>Non riuscito %1/%2: %3: %4</translation>
    </message>
    <message>
        <source>Already done %1/%2: %3</source>
        <extracomment>The report: file %1 of %2, named %3, has an output an earlier run finished, kept as it is</extracomment>
        <translation>Già completato %1/%2: %3</translation>
    </message>
    <message>
        <source>Stopped %1/%2: %3</source>
        <extracomment>The report: file %1 of %2, named %3, was cut short by a stop</extracomment>
        <translation>Interrotto %1/%2: %3</translation>
    </message>
    <message>
        <source>Failures and warnings:</source>
        <extracomment>The heading of the report&apos;s list of files that failed or came out with a warning</extracomment>
        <translation>Errori e avvisi:</translation>
    </message>
    <message>
        <source>Interrupted: %1 was stopped and left no output.</source>
        <extracomment>The report&apos;s end after Ctrl+C: %1 is the name of the file that was being encoded</extracomment>
        <translation>Interrotto: %1 è stato fermato e non ha lasciato alcun file di destinazione.</translation>
    </message>
    <message>
        <source>Interrupted: no file was cut short; every file finished is kept.</source>
        <translation>Interrotto: nessun file è rimasto a metà; tutti i file completati sono stati conservati.</translation>
    </message>
    <message>
        <source>kestrova-cli: the output folder %1 cannot be made</source>
        <extracomment>On standard error: %1 is the output folder given</extracomment>
        <translation>kestrova-cli: impossibile creare la cartella di destinazione %1</translation>
    </message>
    <message>
        <source> (Ctrl+C cancels)</source>
        <extracomment>After the countdown (&quot;Going to sleep in 42 seconds&quot;) on standard error</extracomment>
        <translation> (Ctrl+C per annullare)</translation>
    </message>
    <message>
        <source>shutting down</source>
        <extracomment>The countdown&apos;s end on standard error, after &quot;kestrova-cli: &quot;</extracomment>
        <translation>spegnimento in corso</translation>
    </message>
    <message>
        <source>going to sleep</source>
        <translation>sospensione in corso</translation>
    </message>
    <message>
        <source>cancelled; the machine stays on</source>
        <extracomment>Ctrl+C during the countdown, on standard error after &quot;kestrova-cli: &quot;</extracomment>
        <translation>annullato; il computer resta acceso</translation>
    </message>
    <message>
        <source>kestrova-cli: cannot write the report: %1</source>
        <extracomment>On standard error: %1 is the system&apos;s reason (&quot;No space left on device&quot;)</extracomment>
        <translation>kestrova-cli: impossibile scrivere il rapporto: %1</translation>
    </message>
    <message>
        <source>kestrova-cli: ffmpeg or ffprobe is not installed or not on PATH (each must start and answer &quot;-version&quot; as itself, with status 0, within 5 seconds): %1</source>
        <extracomment>On standard error: %1 is what went wrong with each tool; PATH and &quot;-version&quot; stay as they are</extracomment>
        <translation>kestrova-cli: ffmpeg o ffprobe non è installato o non è nel PATH (ciascuno deve avviarsi e rispondere a «-version» come sé stesso, con stato 0, entro 5 secondi): %1</translation>
    </message>
    <message>
        <source>How many files are encoded at once: auto (the default) starts another while the processors have time to spare and memory for it; 1 is one after another.</source>
        <translation>Quanti file vengono codificati contemporaneamente: auto (predefinito) ne avvia un altro finché i processori hanno tempo libero e memoria sufficiente; 1 significa uno dopo l&apos;altro.</translation>
    </message>
    <message>
        <source>--jobs is auto or a number from 1 to 1024, not &apos;%1&apos;</source>
        <translation>--jobs è auto o un numero da 1 a 1024, non «%1»</translation>
    </message>
    <message>
        <source>Copy video that already plays on a TV (H.264 at a level TVs decode, 8-bit 4:2:0, SDR, within the maximum) as it is, rather than encode it again; AAC sound too.</source>
        <translation>Copia così com&apos;è il video che si riproduce già su un televisore (H.264 a un livello che i televisori decodificano, 8 bit 4:2:0, SDR, entro il massimo) invece di codificarlo di nuovo; anche l&apos;audio AAC.</translation>
    </message>
    <message>
        <source>Copying %1</source>
        <extracomment>The live line&apos;s name of a file whose picture is copied as it is, not encoded: %1 is its name</extracomment>
        <translation>Copia di %1</translation>
    </message>
    <message>
        <source>Copying %1/%2: %3</source>
        <extracomment>The report: file %1 of %2, named %3, already plays on a TV: its picture is copied, not encoded</extracomment>
        <translation>Copia %1/%2: %3</translation>
    </message>
    <message>
        <source>Copied %1/%2: %3</source>
        <extracomment>The report: file %1 of %2, named %3, is done, its picture copied as it was</extracomment>
        <translation>Copiato %1/%2: %3</translation>
    </message>
</context>
<context>
    <name>kestrova::BatchRun</name>
    <message>
        <source>Encoding %1/%2: %3</source>
        <extracomment>The status line: file %1 of %2 is being encoded; %3 is its name</extracomment>
        <translation>Codifica %1/%2: %3</translation>
    </message>
    <message>
        <source>Output folder: %1</source>
        <extracomment>The closing box&apos;s last line: %1 is the output folder</extracomment>
        <translation>Cartella di destinazione: %1</translation>
    </message>
    <message numerus="yes">
        <source>(%n earlier lines are in the log only)</source>
        <extracomment>The first line of the closing box&apos;s details when they were cut short: %n lines more are in the log</extracomment>
        <translation>
            <numerusform>(%n riga precedente è solo nel registro)</numerusform>
            <numerusform>(%n righe precedenti sono solo nel registro)</numerusform>
        </translation>
    </message>
    <message>
        <source>
Already done: %1</source>
        <extracomment>A line of the closing box, under &quot;Failed: %2&quot;: how many sources an earlier run had finished</extracomment>
        <translation>
Già completati: %1</translation>
    </message>
    <message>
        <source>Stopped by user.</source>
        <extracomment>The status line once the user pressed STOP</extracomment>
        <translation>Interrotto dall&apos;utente.</translation>
    </message>
    <message>
        <source>Stopped</source>
        <extracomment>The title of the box after STOP</extracomment>
        <translation>Interrotto</translation>
    </message>
    <message>
        <source>Encoding stopped.

Completed: %1
Failed: %2</source>
        <extracomment>The box after STOP: %1 files were encoded, %2 failed</extracomment>
        <translation>Codifica interrotta.

Completati: %1
Non riusciti: %2</translation>
    </message>
    <message numerus="yes">
        <source>Complete! %n videos encoded.</source>
        <extracomment>The status line at the end: %n videos were encoded</extracomment>
        <translation>
            <numerusform>Completato! %n video codificato.</numerusform>
            <numerusform>Completato! %n video codificati.</numerusform>
        </translation>
    </message>
    <message>
        <source>Complete!</source>
        <extracomment>The title of the closing box</extracomment>
        <translation>Completato!</translation>
    </message>
    <message>
        <source>All videos processed!

Successfully encoded: %1
Failed: %2%3</source>
        <extracomment>The closing box: %1 files were encoded, %2 failed; %3 is an &quot;Already done&quot; line or nothing</extracomment>
        <translation>Tutti i video sono stati elaborati!

Codificati correttamente: %1
Non riusciti: %2%3</translation>
    </message>
    <message>
        <source>No video files found in input folder!</source>
        <extracomment>The status line when the input folder holds no video</extracomment>
        <translation>Nessun file video trovato nella cartella di origine.</translation>
    </message>
    <message>
        <source>No Videos Found</source>
        <extracomment>The title of the box when the input folder holds no video</extracomment>
        <translation>Nessun video trovato</translation>
    </message>
    <message>
        <source>No supported video files found.

Supported formats: %1</source>
        <extracomment>The box when the input folder holds no video: %1 is the list of file name endings (&quot;.mp4, .mov, ...&quot;)</extracomment>
        <translation>Nessun file video supportato trovato.

Formati supportati: %1</translation>
    </message>
    <message numerus="yes">
        <source>Left out %n Mac companion files (._ names)</source>
        <extracomment>A line of the closing box&apos;s details: %n files whose names begin with &quot;._&quot; (made by a Mac beside each file) were not taken as videos</extracomment>
        <translation>
            <numerusform>Saltato %n file accessorio del Mac (nome che inizia con ._)</numerusform>
            <numerusform>Saltati %n file accessori del Mac (nomi che iniziano con ._)</numerusform>
        </translation>
    </message>
    <message>
        <source>Not started: the input folder cannot be read.</source>
        <extracomment>The status line when the input folder cannot be listed</extracomment>
        <translation>Non avviato: la cartella di origine non è leggibile.</translation>
    </message>
    <message>
        <source>Cannot Read Input Folder</source>
        <extracomment>The title of the box when the input folder cannot be listed</extracomment>
        <translation>Cartella di origine illeggibile</translation>
    </message>
    <message>
        <source>The input folder cannot be read:

%1

%2</source>
        <extracomment>The box when the input folder cannot be listed: %1 is the folder, %2 the system&apos;s reason</extracomment>
        <translation>La cartella di origine non è leggibile:

%1

%2</translation>
    </message>
    <message>
        <source>
Can resume: %1</source>
        <extracomment>A line of the box after STOP, one per long file whose finished pieces are kept: the next START goes on from where it stopped; %1 is the file&apos;s name</extracomment>
        <translation>
Si può riprendere: %1</translation>
    </message>
    <message numerus="yes">
        <source>Encoding %1/%2: %3 and %n more</source>
        <extracomment>The status line with several files encoded at once: the first of them (file %1 of %2, named %3) and how many more</extracomment>
        <translation>
            <numerusform>Codifica %1/%2: %3 e %n altro</numerusform>
            <numerusform>Codifica %1/%2: %3 e altri %n</numerusform>
        </translation>
    </message>
    <message>
        <source>Error encoding %1: %2</source>
        <translation>Errore nella codifica di %1: %2</translation>
    </message>
    <message>
        <source>Not encoding %1: %2</source>
        <translation>%1 non codificato: %2</translation>
    </message>
    <message>
        <source>Not encoding %1: already done (%2 is complete and made from it)</source>
        <translation>%1 non codificato: già completato (%2 è completo e ottenuto da esso)</translation>
    </message>
    <message>
        <source>Copying %1/%2: %3</source>
        <extracomment>The status line: file %1 of %2, named %3, already plays on a TV and is copied, not encoded</extracomment>
        <translation>Copia %1/%2: %3</translation>
    </message>
    <message numerus="yes">
        <source>Copying %1/%2: %3 and %n more</source>
        <extracomment>The status line with several files at once: the first of them (file %1 of %2, named %3) is copied</extracomment>
        <translation>
            <numerusform>Copia %1/%2: %3 e %n altro</numerusform>
            <numerusform>Copia %1/%2: %3 e altri %n</numerusform>
        </translation>
    </message>
    <message>
        <source>
Copied as it was: %1</source>
        <extracomment>A line of the closing box, under &quot;Failed: %2&quot;: how many of the files encoded had their picture copied as it was, since it already played on a TV</extracomment>
        <translation>
Copiati così com&apos;erano: %1</translation>
    </message>
</context>
<context>
    <name>kestrova::BatchSession</name>
    <message>
        <source>Checking ffmpeg and ffprobe...</source>
        <extracomment>The status line while START makes sure the two tools run, before a batch begins</extracomment>
        <translation>Verifica di ffmpeg e ffprobe in corso…</translation>
    </message>
    <message>
        <source>Stopped: the batch did not start</source>
        <extracomment>The status line after STOP pressed while START was still checking the tools</extracomment>
        <translation>Interrotto: l&apos;elaborazione non è iniziata</translation>
    </message>
</context>
<context>
    <name>kestrova::ChildProcess</name>
    <message>
        <source>timed out after %1 seconds</source>
        <extracomment>Why a tool gave no answer: %1 is a number of seconds, possibly with decimals</extracomment>
        <translation>nessuna risposta dopo %1 secondi</translation>
    </message>
    <message>
        <source>ended by a signal</source>
        <translation>terminato da un segnale</translation>
    </message>
    <message>
        <source>Could not make the job that ends ffmpeg with Kestrova (%1); an encoder may outlive a Kestrova that is killed</source>
        <translation>Impossibile creare il gruppo di processi che termina ffmpeg insieme a Kestrova (%1); un encoder potrebbe sopravvivere a un Kestrova terminato forzatamente</translation>
    </message>
    <message>
        <source>Could not set the job that ends ffmpeg with Kestrova (%1); an encoder may outlive a Kestrova that is killed</source>
        <translation>Impossibile impostare il gruppo di processi che termina ffmpeg insieme a Kestrova (%1); un encoder potrebbe sopravvivere a un Kestrova terminato forzatamente</translation>
    </message>
    <message>
        <source>Could not tie %1 (process %2) to Kestrova&apos;s job (%3); it may outlive a Kestrova that is killed</source>
        <translation>Impossibile associare %1 (processo %2) al gruppo di processi di Kestrova (%3); potrebbe sopravvivere a un Kestrova terminato forzatamente</translation>
    </message>
</context>
<context>
    <name>kestrova::EncoderApp</name>
    <message>
        <source>Encoding videos</source>
        <extracomment>Why the machine is kept awake, as the desktop lists it (power settings)</extracomment>
        <translation>Codifica dei video</translation>
    </message>
    <message>
        <source>Simple video re-encoder for TV/Computer playback</source>
        <translation>Semplice ricodificatore video per TV e computer</translation>
    </message>
    <message>
        <source>Select folders to begin</source>
        <translation>Scegli le cartelle per iniziare</translation>
    </message>
    <message>
        <source>Select Input Folder (Videos to Encode)</source>
        <extracomment>A button of two lines at most, about 35 characters wide</extracomment>
        <translation>Scegli la cartella di origine (video)</translation>
    </message>
    <message>
        <source>Include subfolders</source>
        <translation>Includi sottocartelle</translation>
    </message>
    <message>
        <source>Select Output Folder (Where to Save)</source>
        <extracomment>A button of two lines at most, about 35 characters wide</extracomment>
        <translation>Scegli la cartella di destinazione</translation>
    </message>
    <message>
        <source>Maximum Resolution:</source>
        <translation>Risoluzione massima:</translation>
    </message>
    <message>
        <source>Current File Progress</source>
        <translation>Avanzamento file corrente</translation>
    </message>
    <message>
        <source>Overall Progress</source>
        <translation>Avanzamento complessivo</translation>
    </message>
    <message>
        <source>When done:</source>
        <extracomment>What the machine does once the batch is done: a label before the list &quot;Do nothing&quot;, &quot;Sleep&quot;, &quot;Shut down&quot;</extracomment>
        <translation>Al termine:</translation>
    </message>
    <message>
        <source>START ENCODING</source>
        <extracomment>The main button; capitals where the language has them. Two lines at most, about 20 characters wide</extracomment>
        <translation>AVVIA CODIFICA</translation>
    </message>
    <message>
        <source>PAUSE</source>
        <extracomment>Holds the batch where it is; capitals where the language has them. One line, about 15 characters</extracomment>
        <translation>PAUSA</translation>
    </message>
    <message>
        <source>RESUME</source>
        <extracomment>PAUSE once pressed: goes on with the batch. One line, about 15 characters</extracomment>
        <translation>RIPRENDI</translation>
    </message>
    <message>
        <source>STOP</source>
        <extracomment>Ends the batch early; capitals where the language has them. One line, about 15 characters</extracomment>
        <translation>INTERROMPI</translation>
    </message>
    <message>
        <source>Maximum Resolution</source>
        <extracomment>What a screen reader calls the list of resolutions (the label &quot;Maximum Resolution:&quot; without its colon)</extracomment>
        <translation>Risoluzione massima</translation>
    </message>
    <message>
        <source>When done</source>
        <extracomment>What a screen reader calls the &quot;When done:&quot; list (the label without its colon)</extracomment>
        <translation>Al termine</translation>
    </message>
    <message>
        <source>Select Input Folder with Videos</source>
        <extracomment>The title of the folder chooser</extracomment>
        <translation>Scegli la cartella di origine con i video</translation>
    </message>
    <message>
        <source>Select Output Folder</source>
        <extracomment>The title of the folder chooser</extracomment>
        <translation>Scegli la cartella di destinazione</translation>
    </message>
    <message>
        <source>Input: %1</source>
        <extracomment>The status line once the input folder is chosen; %1 is the folder&apos;s name</extracomment>
        <translation>Origine: %1</translation>
    </message>
    <message>
        <source>Output: %1</source>
        <extracomment>The status line once the output folder is chosen; %1 is the folder&apos;s name</extracomment>
        <translation>Destinazione: %1</translation>
    </message>
    <message>
        <source>Batch Running</source>
        <extracomment>The title of the box START shows while a batch runs</extracomment>
        <translation>Elaborazione in corso</translation>
    </message>
    <message>
        <source>A batch is already running.

Wait for it to finish, or press STOP to end it.</source>
        <extracomment>STOP is the button&apos;s text</extracomment>
        <translation>Un&apos;elaborazione è già in corso.

Attendi che finisca o premi INTERROMPI per terminarla.</translation>
    </message>
    <message>
        <source>Missing Folders</source>
        <translation>Cartelle mancanti</translation>
    </message>
    <message>
        <source>Please select both input and output folders!</source>
        <translation>Scegli sia la cartella di origine sia quella di destinazione.</translation>
    </message>
    <message>
        <source>FFmpeg Not Found</source>
        <translation>FFmpeg non trovato</translation>
    </message>
    <message>
        <source>FFmpeg is not installed or not in system PATH.

Please install FFmpeg to use this program.
Download from: https://ffmpeg.org/download.html</source>
        <extracomment>PATH is the name of the system&apos;s setting, not a word to translate</extracomment>
        <translation>FFmpeg non è installato o non è nel PATH di sistema.

Installa FFmpeg per usare questo programma.
Scaricalo da: https://ffmpeg.org/download.html</translation>
    </message>
    <message>
        <source>Stopping...</source>
        <extracomment>The status line after STOP, until the batch has ended</extracomment>
        <translation>Interruzione in corso…</translation>
    </message>
    <message>
        <source>Paused %1/%2: %3</source>
        <extracomment>The status line while paused: file %1 of %2, %3 is its name (as in &quot;Encoding %1/%2: %3&quot;)</extracomment>
        <translation>In pausa %1/%2: %3</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>In pausa</translation>
    </message>
    <message>
        <source>Finishing %1…</source>
        <extracomment>Closing the window waits for file %1 to be written to the drive</extracomment>
        <translation>Completamento di %1…</translation>
    </message>
    <message>
        <source>%1 — Kestrova</source>
        <extracomment>The window&apos;s title during a batch: %1 is how far it is (&quot;45%&quot;)</extracomment>
        <translation>%1 — Kestrova</translation>
    </message>
    <message>
        <source>No supported video files found.</source>
        <extracomment>The desktop notice at the end of a batch that found nothing to encode</extracomment>
        <translation>Nessun file video supportato trovato.</translation>
    </message>
    <message numerus="yes">
        <source>%n videos encoded, %1 failed</source>
        <extracomment>The desktop notice at a batch&apos;s end: %n videos were encoded, %1 failed</extracomment>
        <translation>
            <numerusform>%n video codificato, non riusciti: %1</numerusform>
            <numerusform>%n video codificati, non riusciti: %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Paused %1/%2: %3 and %n more</source>
        <extracomment>The status line while paused with several files at once (as in &quot;Encoding %1/%2: %3 and %n more&quot;)</extracomment>
        <translation>
            <numerusform>In pausa %1/%2: %3 e %n altro</numerusform>
            <numerusform>In pausa %1/%2: %3 e altri %n</numerusform>
        </translation>
    </message>
    <message>
        <source>Copy video that already plays on a TV</source>
        <translation>Copia il video che si riproduce già su un televisore</translation>
    </message>
</context>
<context>
    <name>kestrova::EncoderCheck</name>
    <message>
        <source>%1 could not be started: %2</source>
        <extracomment>Why FFmpeg was not found: %1 is the program&apos;s name (ffmpeg), %2 the system&apos;s reason</extracomment>
        <translation>impossibile avviare %1: %2</translation>
    </message>
    <message>
        <source>%1 was ended by a signal</source>
        <extracomment>Why FFmpeg was not found: %1 is the command asked (&quot;ffmpeg -version&quot;, in quotation marks)</extracomment>
        <translation>%1 è stato terminato da un segnale</translation>
    </message>
    <message>
        <source>%1 exited with status %2</source>
        <extracomment>Why FFmpeg was not found: %1 is the command asked (&quot;ffmpeg -version&quot;, in quotation marks), %2 its exit status</extracomment>
        <translation>%1 è terminato con stato %2</translation>
    </message>
    <message>
        <source>the program named %1 did not answer as %2 (&quot;%3&quot;)</source>
        <extracomment>Why FFmpeg was not found: %1 is the program&apos;s name (ffmpeg), %2 &quot;FFmpeg&quot; or &quot;FFmpeg&apos;s ffprobe&quot;, %3 the start of what it answered</extracomment>
        <translation>il programma di nome %1 non ha risposto come %2 («%3»)</translation>
    </message>
    <message>
        <source>FFmpeg&apos;s ffprobe</source>
        <translation>ffprobe di FFmpeg</translation>
    </message>
    <message>
        <source>&quot;%1 -version&quot; did not answer in time</source>
        <extracomment>Why FFmpeg was not found: %1 is the program&apos;s name (ffmpeg); &quot;-version&quot; stays as it is</extracomment>
        <translation>«%1 -version» non ha risposto in tempo</translation>
    </message>
    <message>
        <source>FFmpeg not found: %1</source>
        <extracomment>A line on standard output (a log line) before the &quot;FFmpeg Not Found&quot; box; %1 says which tool failed and how</extracomment>
        <translation>FFmpeg non trovato: %1</translation>
    </message>
</context>
<context>
    <name>kestrova::FfmpegTools</name>
    <message>
        <source>an audio track&apos;s channels cannot be encoded as AAC (%1)</source>
        <translation>i canali di una traccia audio non possono essere codificati in AAC (%1)</translation>
    </message>
    <message>
        <source>a track is in a format this ffmpeg cannot decode (%1)</source>
        <translation>una traccia è in un formato che questo ffmpeg non sa decodificare (%1)</translation>
    </message>
    <message>
        <source>no space left on the output drive</source>
        <translation>spazio esaurito sul disco di destinazione</translation>
    </message>
    <message>
        <source>the output folder is missing or not writable</source>
        <translation>la cartella di destinazione manca o non è scrivibile</translation>
    </message>
    <message>
        <source>not a video ffmpeg can read</source>
        <translation>non è un video che ffmpeg sa leggere</translation>
    </message>
    <message>
        <source>the source cannot be read</source>
        <translation>il file di origine non è leggibile</translation>
    </message>
    <message>
        <source>ffmpeg exited with status %1</source>
        <extracomment>Why a file failed: %1 is ffmpeg&apos;s exit status, a number</extracomment>
        <translation>ffmpeg è terminato con stato %1</translation>
    </message>
    <message>
        <source>it could not be read (%1)</source>
        <translation>non è stato possibile leggerlo (%1)</translation>
    </message>
    <message>
        <source>its boxes do not read</source>
        <translation>i suoi box MP4 non sono leggibili</translation>
    </message>
    <message>
        <source>its index is too large</source>
        <translation>il suo indice è troppo grande</translation>
    </message>
    <message>
        <source>its index could not be read (%1)</source>
        <translation>non è stato possibile leggerne l&apos;indice (%1)</translation>
    </message>
    <message>
        <source>it has no index</source>
        <translation>non ha un indice</translation>
    </message>
    <message>
        <source>its index does not read</source>
        <translation>il suo indice non è leggibile</translation>
    </message>
    <message>
        <source>it has %1 text tracks, not %2</source>
        <extracomment>Why subtitle flags could not be set: the output has %1 text tracks where %2 were written</extracomment>
        <translation>ha %1 tracce di testo, non %2</translation>
    </message>
    <message>
        <source>it could not be written (%1)</source>
        <translation>non è stato possibile scriverlo (%1)</translation>
    </message>
</context>
<context>
    <name>kestrova::FileEncode</name>
    <message>
        <source>stopped by the user</source>
        <extracomment>Why a file did not finish: STOP was pressed (or the window closed) while it was encoded</extracomment>
        <translation>interrotto dall&apos;utente</translation>
    </message>
    <message>
        <source>the tone-mapping table could not be written (%1)</source>
        <translation>non è stato possibile scrivere la tabella di tone mapping (%1)</translation>
    </message>
    <message>
        <source>the check of ffmpeg&apos;s filters was cut short</source>
        <translation>il controllo dei filtri di ffmpeg è stato interrotto</translation>
    </message>
    <message>
        <source>ffmpeg could not be started to list its filters (%1)</source>
        <translation>impossibile avviare ffmpeg per elencarne i filtri (%1)</translation>
    </message>
    <message>
        <source>ffmpeg did not list its filters in time</source>
        <translation>ffmpeg non ha elencato i suoi filtri in tempo</translation>
    </message>
    <message>
        <source>this ffmpeg cannot tone-map</source>
        <translation>questo ffmpeg non sa fare il tone mapping</translation>
    </message>
    <message>
        <source>the source cannot be opened (%1)</source>
        <translation>impossibile aprire il file di origine (%1)</translation>
    </message>
    <message>
        <source>not a regular file (a folder)</source>
        <translation>non è un file normale (una cartella)</translation>
    </message>
    <message>
        <source>not a regular file (a named pipe)</source>
        <translation>non è un file normale (una pipe con nome)</translation>
    </message>
    <message>
        <source>not a regular file (a socket)</source>
        <translation>non è un file normale (un socket)</translation>
    </message>
    <message>
        <source>not a regular file (a device)</source>
        <translation>non è un file normale (un dispositivo)</translation>
    </message>
    <message>
        <source>not a regular file</source>
        <translation>non è un file normale</translation>
    </message>
    <message>
        <source>ffmpeg could not be started (%1)</source>
        <translation>impossibile avviare ffmpeg (%1)</translation>
    </message>
    <message>
        <source>ffmpeg was ended by a signal</source>
        <translation>ffmpeg è stato terminato da un segnale</translation>
    </message>
    <message>
        <source>ffmpeg left no output file</source>
        <translation>ffmpeg non ha lasciato alcun file di destinazione</translation>
    </message>
    <message>
        <source>its subtitles may show unasked: their flags could not be set (%1)</source>
        <translation>i suoi sottotitoli potrebbero comparire senza essere richiesti: non è stato possibile impostarne i flag (%1)</translation>
    </message>
    <message>
        <source>the source went away while it was encoded; its output was not kept</source>
        <translation>il file di origine è sparito durante la codifica; il file di destinazione non è stato conservato</translation>
    </message>
    <message>
        <source>the pieces could not be kept (%1)</source>
        <translation>non è stato possibile conservare i segmenti (%1)</translation>
    </message>
    <message>
        <source>the pieces could not be joined (%1)</source>
        <translation>non è stato possibile unire i segmenti (%1)</translation>
    </message>
    <message>
        <source>its name cannot be handed to ffmpeg</source>
        <translation>il suo nome non può essere passato a ffmpeg</translation>
    </message>
    <message>
        <source>encoded without scaling, because it could not be measured</source>
        <translation>codificato senza ridimensionamento, perché non è stato possibile misurarlo</translation>
    </message>
    <message>
        <source>a piece %1</source>
        <translation>un segmento %1</translation>
    </message>
    <message>
        <source>ffmpeg did not list its codecs (%1); tracks are taken as ffprobe names them</source>
        <translation>ffmpeg non ha elencato i suoi codec (%1); le tracce vengono prese come le chiama ffprobe</translation>
    </message>
    <message>
        <source>status %1</source>
        <translation>stato %1</translation>
    </message>
    <message>
        <source>its answer is not a list</source>
        <translation>la sua risposta non è un elenco</translation>
    </message>
    <message>
        <source>Error getting video info: %1</source>
        <translation>Errore nel recupero delle informazioni video: %1</translation>
    </message>
    <message>
        <source>ffprobe could not be started (%1)</source>
        <translation>impossibile avviare ffprobe (%1)</translation>
    </message>
    <message>
        <source>Encoding %1: going on from %2, where an earlier run stopped</source>
        <translation>Codifica %1: si riprende da %2, dove un&apos;esecuzione precedente si era fermata</translation>
    </message>
    <message>
        <source>Error encoding %1: %2</source>
        <translation>Errore nella codifica di %1: %2</translation>
    </message>
    <message>
        <source>Could not get video info for %1, encoding without scaling</source>
        <translation>Impossibile ottenere le informazioni video di %1, codifica senza ridimensionamento</translation>
    </message>
    <message>
        <source>Encoding %1: %2</source>
        <translation>Codifica %1: %2</translation>
    </message>
    <message>
        <source>This ffmpeg cannot write a long file in pieces (it has no segment muxer): each is encoded in one pass, and one stopped begins again</source>
        <translation>Questo ffmpeg non può scrivere un file lungo in segmenti (non ha il muxer segment): ognuno viene codificato in un solo passaggio, e uno interrotto ricomincia da capo</translation>
    </message>
    <message>
        <source>ffmpeg&apos;s output could not be read (%1)</source>
        <translation>non è stato possibile leggere il file di destinazione scritto da ffmpeg (%1)</translation>
    </message>
    <message>
        <source>ffmpeg&apos;s output is not a whole MP4 file</source>
        <translation>il file di destinazione scritto da ffmpeg non è un file MP4 completo</translation>
    </message>
    <message>
        <source>its output is not whole (%1); it was not kept</source>
        <extracomment>Why a finished file was not kept: %1 says what it lacks (&quot;its picture ends at 1:00 of the source&apos;s 2:50&quot;)</extracomment>
        <translation>il file di destinazione non è completo (%1); non è stato conservato</translation>
    </message>
    <message>
        <source>their manifest does not read</source>
        <translation>il loro manifesto non è leggibile</translation>
    </message>
    <message>
        <source>Encoding %1: the pieces an earlier run kept were thrown away (%2); it begins again from 0</source>
        <translation>Codifica %1: i segmenti conservati da un&apos;esecuzione precedente sono stati scartati (%2); si ricomincia da 0</translation>
    </message>
    <message>
        <source>Encoding %1: going on from its pieces, the source seemed to end at %2; it is encoded again from 0</source>
        <translation>Codifica %1: riprendendo dai suoi segmenti, il file di origine sembrava finire a %2; viene codificato di nuovo da 0</translation>
    </message>
    <message>
        <source>Encoding %1: its times jump (a recording that restarts its clock), so it is encoded in one pass, and if stopped begins again</source>
        <translation>Codifica %1: i suoi timestamp fanno dei salti (una registrazione che fa ripartire il proprio orologio), quindi viene codificato in un solo passaggio e, se interrotto, ricomincia da capo</translation>
    </message>
    <message>
        <source>not a whole MP4 file</source>
        <translation>non è un file MP4 completo</translation>
    </message>
    <message>
        <source>not one picture track</source>
        <translation>non contiene esattamente una traccia d&apos;immagine</translation>
    </message>
    <message>
        <source>unreadable</source>
        <translation>non è leggibile</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>Why the pieces of a long file kept by an earlier run were thrown away: %1 names one, %2 says what is wrong with it</extracomment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>missing</source>
        <translation>manca</translation>
    </message>
    <message>
        <source>%1 bytes, not the %2 recorded</source>
        <translation>%1 byte, non i %2 registrati</translation>
    </message>
    <message>
        <source>other frames than recorded</source>
        <translation>fotogrammi diversi da quelli registrati</translation>
    </message>
    <message>
        <source>other bytes than recorded</source>
        <translation>byte diversi da quelli registrati</translation>
    </message>
    <message>
        <source>its end is not where its frames end</source>
        <translation>la sua fine non è dove finiscono i suoi fotogrammi</translation>
    </message>
    <message>
        <source>Encoding %1: the copy failed (%2)</source>
        <translation>Codifica %1: la copia non è riuscita (%2)</translation>
    </message>
    <message>
        <source>encoded: the copy failed</source>
        <extracomment>In the closing box&apos;s details: ffmpeg could not copy a picture that plays on a TV, so it was encoded</extracomment>
        <translation>codificato: la copia non è riuscita</translation>
    </message>
    <message>
        <source>an earlier version kept them without what proves them</source>
        <translation>una versione precedente li ha conservati senza ciò che permette di verificarli</translation>
    </message>
    <message>
        <source>Encoding %1: its times could not be read to know whether they jump, so it is encoded in one pass, and if stopped begins again</source>
        <translation>Codifica %1: non è stato possibile leggere i suoi timestamp per sapere se fanno dei salti, quindi viene codificato in un solo passaggio e, se interrotto, ricomincia da capo</translation>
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
        <translation>, a %1 di %2</translation>
    </message>
    <message>
        <source>, at %1</source>
        <extracomment>In &quot;the source ends early, at 1:02 (...)&quot;: where the picture stops</extracomment>
        <translation>, a %1</translation>
    </message>
    <message>
        <source>the source ends early%1 (an incomplete download or a damaged file?)</source>
        <extracomment>A warning about a source; %1 is empty or &quot;, at 1:02 of 5:00&quot;</extracomment>
        <translation>il file di origine finisce prima del previsto%1 (download incompleto o file danneggiato?)</translation>
    </message>
    <message numerus="yes">
        <source>the source has %n decoding errors; parts of the picture or sound may be damaged</source>
        <extracomment>A warning about a source; %n is at least 10</extracomment>
        <translation>
            <numerusform>il file di origine ha %n errore di decodifica; parti dell&apos;immagine o dell&apos;audio potrebbero essere danneggiate</numerusform>
            <numerusform>il file di origine ha %n errori di decodifica; parti dell&apos;immagine o dell&apos;audio potrebbero essere danneggiate</numerusform>
        </translation>
    </message>
    <message>
        <source>the output has no picture</source>
        <translation>il file di destinazione non ha immagine</translation>
    </message>
    <message>
        <source>its picture ends at %1 of the source&apos;s %2</source>
        <extracomment>Why a finished output was not kept: its picture is shorter than the source&apos;s (%1 and %2 as 1:05)</extracomment>
        <translation>la sua immagine finisce a %1 dei %2 del file di origine</translation>
    </message>
    <message>
        <source>its sound track %1 ends at %2 of the source&apos;s %3</source>
        <extracomment>Why a finished output was not kept: sound track %1 is shorter than the source&apos;s (%2 and %3 as 1:05)</extracomment>
        <translation>la sua traccia audio %1 finisce a %2 dei %3 del file di origine</translation>
    </message>
</context>
<context>
    <name>kestrova::FileSystem</name>
    <message>
        <source>could not be written to the drive (%1)</source>
        <translation>non si è potuto scrivere sul disco (%1)</translation>
    </message>
    <message>
        <source>could not be opened to write it to the drive (%1)</source>
        <translation>non si è potuto aprire per scriverlo sul disco (%1)</translation>
    </message>
    <message>
        <source>the older %1 is open in another program (a player?) and cannot be replaced; close it and run the batch again</source>
        <translation>il vecchio %1 è aperto in un altro programma (un lettore?) e non può essere sostituito; chiudilo e ripeti l&apos;elaborazione</translation>
    </message>
    <message>
        <source>a folder named %1 is in the output folder, where the output goes</source>
        <translation>nella cartella di destinazione c&apos;è una cartella di nome %1, dove andrebbe il file di destinazione</translation>
    </message>
    <message>
        <source>the older %1 is read-only and cannot be replaced</source>
        <translation>il vecchio %1 è di sola lettura e non può essere sostituito</translation>
    </message>
    <message>
        <source>the finished file could not be moved into place (%1)</source>
        <translation>non è stato possibile spostare al suo posto il file completato (%1)</translation>
    </message>
    <message>
        <source>Windows error %1</source>
        <extracomment>Windows gave no words for its error number %1</extracomment>
        <translation>errore di Windows %1</translation>
    </message>
    <message>
        <source>%1 Windows error %2</source>
        <extracomment>%1 is Windows&apos; own words for the error, %2 its number</extracomment>
        <translation>%1 errore di Windows %2</translation>
    </message>
</context>
<context>
    <name>kestrova::FolderWatch</name>
    <message>
        <source>Watching %1: a file is taken once unchanged for %2 s; the folder is looked at every %3 s</source>
        <translation>Sorveglianza di %1: un file viene preso dopo %2 s senza modifiche; la cartella viene controllata ogni %3 s</translation>
    </message>
    <message>
        <source>Not encoding %1: it is an output of Kestrova</source>
        <translation>%1 non codificato: è un file prodotto da Kestrova</translation>
    </message>
    <message>
        <source>Cannot list the input folder %1: %2; looking again in %3 s</source>
        <translation>Impossibile elencare la cartella di origine %1: %2; nuovo tentativo tra %3 s</translation>
    </message>
    <message>
        <source>Not listed: %1</source>
        <translation>Non elencato: %1</translation>
    </message>
</context>
<context>
    <name>kestrova::KeepAwake</name>
    <message>
        <source>Could not keep the machine awake during the batch: %1</source>
        <translation>Impossibile mantenere attivo il computer durante l&apos;elaborazione: %1</translation>
    </message>
    <message>
        <source>Could not keep the machine awake during the batch</source>
        <translation>Impossibile mantenere attivo il computer durante l&apos;elaborazione</translation>
    </message>
    <message>
        <source>no session bus</source>
        <extracomment>Why the machine could not be kept awake: the desktop&apos;s message bus is not there</extracomment>
        <translation>nessun bus di sessione</translation>
    </message>
</context>
<context>
    <name>kestrova::OutputFolder</name>
    <message>
        <source>the output folder is missing or not writable (%1)</source>
        <translation>la cartella di destinazione manca o non è scrivibile (%1)</translation>
    </message>
    <message>
        <source>the output folder is missing or not writable (not a folder)</source>
        <translation>la cartella di destinazione manca o non è scrivibile (non è una cartella)</translation>
    </message>
    <message>
        <source>its output folder %1 cannot be made (it leaves the output folder)</source>
        <translation>impossibile creare la sua cartella di destinazione %1 (uscirebbe dalla cartella di destinazione)</translation>
    </message>
    <message>
        <source>its output folder %1 cannot be made (%2)</source>
        <extracomment>Why a file failed: %1 is the subfolder of the output folder it goes in, %2 the system&apos;s words</extracomment>
        <translation>impossibile creare la sua cartella di destinazione %1 (%2)</translation>
    </message>
    <message>
        <source>the output&apos;s subfolder %1 is a link; nothing is written through links</source>
        <translation>la sottocartella di destinazione %1 è un collegamento; non si scrive nulla attraverso i collegamenti</translation>
    </message>
    <message>
        <source>its output folder %1 cannot be made (not a folder)</source>
        <translation>impossibile creare la sua cartella di destinazione %1 (non è una cartella)</translation>
    </message>
    <message>
        <source>no space left on the output drive (%1)</source>
        <translation>spazio esaurito sul disco di destinazione (%1)</translation>
    </message>
    <message>
        <source>the output folder could not be written to</source>
        <translation>impossibile scrivere nella cartella di destinazione</translation>
    </message>
    <message>
        <source>the finished file %1</source>
        <extracomment>Why a file failed: %1 says what went wrong (&quot;could not be written to the drive (...)&quot;)</extracomment>
        <translation>il file completato %1</translation>
    </message>
    <message>
        <source>the finished file could not be opened to write it to the drive (%1)</source>
        <translation>il file completato non si è potuto aprire per scriverlo sul disco (%1)</translation>
    </message>
    <message>
        <source>the finished file could not be moved into place (%1)</source>
        <translation>non è stato possibile spostare al suo posto il file completato (%1)</translation>
    </message>
    <message>
        <source>%1 in the output folder is not a folder of this program&apos;s</source>
        <translation>%1 nella cartella di destinazione non è una cartella di questo programma</translation>
    </message>
    <message>
        <source>%1 in the output folder belongs to another user</source>
        <translation>%1 nella cartella di destinazione appartiene a un altro utente</translation>
    </message>
    <message>
        <source>%1 could not be written (%2)</source>
        <translation>non è stato possibile scrivere %1 (%2)</translation>
    </message>
    <message>
        <source>could not be opened to write it to the drive (%1)</source>
        <translation>non si è potuto aprire per scriverlo sul disco (%1)</translation>
    </message>
    <message>
        <source>%1 in the output folder is a link; it was not followed or replaced</source>
        <translation>%1 nella cartella di destinazione è un collegamento; non è stato seguito né sostituito</translation>
    </message>
</context>
<context>
    <name>kestrova::OutputNames</name>
    <message>
        <source>would overwrite %1, which this batch also encodes</source>
        <extracomment>Why a file is not encoded: its output&apos;s name %1 is the name of another source of the batch</extracomment>
        <translation>sovrascriverebbe %1, che questa elaborazione codifica a sua volta</translation>
    </message>
    <message>
        <source>would overwrite %1, which an earlier file of this batch wrote</source>
        <extracomment>Why a file is not encoded: two sources would both make the output named %1</extracomment>
        <translation>sovrascriverebbe %1, già scritto da un file precedente di questa elaborazione</translation>
    </message>
</context>
<context>
    <name>kestrova::OutputPlan</name>
    <message>
        <source>no language</source>
        <extracomment>In a list of a film&apos;s tracks&apos; languages (&quot;eng, no language&quot;), a track with no language tag</extracomment>
        <translation>nessuna lingua</translation>
    </message>
    <message numerus="yes">
        <source>%n picture subtitle tracks</source>
        <extracomment>The start of &quot;2 picture subtitle tracks (eng, fra) cannot be kept in MP4&quot;: subtitles stored as pictures</extracomment>
        <translation>
            <numerusform>%n traccia di sottotitoli a immagini</numerusform>
            <numerusform>%n tracce di sottotitoli a immagini</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n subtitle tracks</source>
        <extracomment>The start of &quot;2 subtitle tracks (eng, fra) ...&quot;: text subtitles</extracomment>
        <translation>
            <numerusform>%n traccia di sottotitoli</numerusform>
            <numerusform>%n tracce di sottotitoli</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n audio tracks</source>
        <extracomment>The start of &quot;2 audio tracks (eng, fra) ...&quot;</extracomment>
        <translation>
            <numerusform>%n traccia audio</numerusform>
            <numerusform>%n tracce audio</numerusform>
        </translation>
    </message>
    <message>
        <source>stereo</source>
        <extracomment>Sound of two channels, in &quot;2 audio tracks (eng) down-mixed to stereo: ...&quot;</extracomment>
        <translation>stereo</translation>
    </message>
    <message>
        <source>mono</source>
        <translation>mono</translation>
    </message>
    <message>
        <source>%1 (%2) cannot be kept in MP4</source>
        <extracomment>In the closing box&apos;s details: %1 is &quot;2 picture subtitle tracks&quot;, %2 their languages (&quot;eng, fra&quot;)</extracomment>
        <translation>MP4 non può contenere %1 (%2)</translation>
    </message>
    <message>
        <source>unknown</source>
        <extracomment>A subtitle format ffmpeg gave no name for, in a list of format names (&quot;ass, unknown&quot;)</extracomment>
        <translation>sconosciuto</translation>
    </message>
    <message>
        <source>%1 (%2) in a format MP4 cannot hold (%3)</source>
        <extracomment>%1 is &quot;2 subtitle tracks&quot;, %2 their languages (&quot;eng, fra&quot;), %3 their formats&apos; names (&quot;dvb_teletext&quot;)</extracomment>
        <translation>%1 (%2) in un formato che MP4 non può contenere (%3)</translation>
    </message>
    <message>
        <source>%1 (%2) that ffmpeg cannot read left out</source>
        <extracomment>%1 is &quot;2 subtitle tracks&quot; or &quot;2 audio tracks&quot;, %2 their languages (&quot;eng, fra&quot;)</extracomment>
        <translation>il file di destinazione non contiene %1 (%2), che ffmpeg non sa leggere</translation>
    </message>
    <message>
        <source>%1 (%2) left out: this ffmpeg cannot write MP4 text</source>
        <extracomment>%1 is &quot;2 subtitle tracks&quot;, %2 their languages (&quot;eng, fra&quot;); MP4 text is MP4&apos;s subtitle format</extracomment>
        <translation>il file di destinazione non contiene %1 (%2): questo ffmpeg non sa scrivere testo MP4</translation>
    </message>
    <message>
        <source>%1 (%2) left out: AAC cannot carry its %3 channels as they are, and ffmpeg cannot tell which is which to down-mix them</source>
        <extracomment>%1 is &quot;1 audio track&quot;, %2 its language (&quot;eng&quot;), %3 its number of channels (10)</extracomment>
        <translation>%1 (%2) esclusa: AAC non può portarne i %3 canali così come sono e ffmpeg non sa distinguerli per il downmix</translation>
    </message>
    <message>
        <source>%1 (%2) left out: AAC cannot carry their channels as they are, and ffmpeg cannot tell which is which to down-mix them</source>
        <extracomment>%1 is &quot;2 audio tracks&quot;, %2 their languages (&quot;eng, fra&quot;)</extracomment>
        <translation>%1 (%2) escluse: AAC non può portarne i canali così come sono e ffmpeg non sa distinguerli per il downmix</translation>
    </message>
    <message>
        <source>%1 (%2) down-mixed to %3: AAC cannot carry its %4 channels as they are</source>
        <extracomment>%1 is &quot;1 audio track&quot;, %2 its language (&quot;eng&quot;), %3 &quot;5.1&quot;, &quot;stereo&quot; or &quot;mono&quot;, %4 its channels (10)</extracomment>
        <translation>%1 (%2) convertita in %3: AAC non può portarne i %4 canali così come sono</translation>
    </message>
    <message>
        <source>%1 (%2) down-mixed to %3: AAC cannot carry their channels as they are</source>
        <extracomment>%1 is &quot;2 audio tracks&quot;, %2 their languages (&quot;eng, fra&quot;), %3 &quot;5.1&quot;, &quot;stereo&quot; or &quot;mono&quot;</extracomment>
        <translation>%1 (%2) convertite in %3: AAC non può portarne i canali così come sono</translation>
    </message>
    <message numerus="yes">
        <source>%n more video streams left out: the output keeps one picture</source>
        <extracomment>A film with more than one picture: the output keeps the first, %n more are left out</extracomment>
        <translation>
            <numerusform>%n flusso video in più escluso: il file di destinazione mantiene una sola immagine</numerusform>
            <numerusform>%n flussi video in più esclusi: il file di destinazione mantiene una sola immagine</numerusform>
        </translation>
    </message>
    <message>
        <source>the attached picture %1 is in a format ffmpeg cannot take as a cover</source>
        <extracomment>%1 is the attached picture&apos;s name (or several, &quot;a.png, b.bmp&quot;); a cover is the picture a player shows</extracomment>
        <translation>l&apos;immagine allegata %1 è in un formato che ffmpeg non può usare come copertina</translation>
    </message>
    <message>
        <source>HDR picture kept as it is: %1</source>
        <extracomment>%1 is why the picture could not be tone-mapped to SDR</extracomment>
        <translation>immagine HDR mantenuta così com&apos;è: %1</translation>
    </message>
    <message>
        <source>the picture is %1, not H.264</source>
        <extracomment>Why a picture was encoded, not copied: %1 is its codec (&quot;HEVC&quot;)</extracomment>
        <translation>l&apos;immagine è %1, non H.264</translation>
    </message>
    <message>
        <source>profile %1 is not Constrained Baseline, Main or High</source>
        <extracomment>Why a picture was encoded, not copied: %1 is its H.264 profile as ffprobe names it (&quot;High 10&quot;)</extracomment>
        <translation>il profilo %1 non è Constrained Baseline, Main o High</translation>
    </message>
    <message>
        <source>its pixels (%1) are not 8-bit 4:2:0</source>
        <extracomment>Why a picture was encoded, not copied: %1 is its pixel format as ffmpeg names it (&quot;yuv420p10le&quot;)</extracomment>
        <translation>i suoi pixel (%1) non sono a 8 bit 4:2:0</translation>
    </message>
    <message>
        <source>its level is not marked</source>
        <translation>il suo livello non è indicato</translation>
    </message>
    <message>
        <source>its size and frame rate need level %1, above 4.2</source>
        <extracomment>Why a picture was encoded, not copied: %1 is an H.264 level (&quot;5.1&quot;)</extracomment>
        <translation>la sua dimensione e la frequenza dei fotogrammi richiedono il livello %1, oltre 4.2</translation>
    </message>
    <message>
        <source>level %1 is above %2</source>
        <extracomment>Why a picture was encoded, not copied: %1 is its H.264 level, %2 the highest copied (&quot;4.1&quot;)</extracomment>
        <translation>il livello %1 è oltre %2</translation>
    </message>
    <message>
        <source>its bit rate is not known</source>
        <translation>il suo bitrate è sconosciuto</translation>
    </message>
    <message>
        <source>bit rate %1 Mbit/s is above level %2&apos;s %3 Mbit/s</source>
        <extracomment>Why a picture was encoded, not copied: %1 its bit rate and %3 the limit of level %2, both in Mbit/s</extracomment>
        <translation>il bitrate di %1 Mbit/s supera i %3 Mbit/s del livello %2</translation>
    </message>
    <message>
        <source>it is interlaced</source>
        <translation>è interlacciato</translation>
    </message>
    <message>
        <source>it is HDR (%1)</source>
        <extracomment>Why a picture was encoded, not copied: %1 is &quot;PQ&quot; or &quot;HLG&quot;</extracomment>
        <translation>è HDR (%1)</translation>
    </message>
    <message>
        <source>its colours are BT.2020</source>
        <translation>i suoi colori sono BT.2020</translation>
    </message>
    <message>
        <source>it is stored turned by %1 degrees</source>
        <extracomment>Why a picture was encoded, not copied: %1 is the degrees it is turned by (90)</extracomment>
        <translation>è memorizzato ruotato di %1 gradi</translation>
    </message>
    <message>
        <source>its pixels are not square (%1)</source>
        <extracomment>Why a picture was encoded, not copied: %1 is its pixels&apos; shape (&quot;4:3&quot;)</extracomment>
        <translation>i suoi pixel non sono quadrati (%1)</translation>
    </message>
    <message>
        <source>its shorter side (%1) is above %2</source>
        <extracomment>Why a picture was encoded, not copied: %1 is its shorter side, %2 the chosen maximum (720)</extracomment>
        <translation>il suo lato corto (%1) supera %2</translation>
    </message>
    <message>
        <source>picture copied as it was (H.264 %1, level %2)</source>
        <extracomment>In the closing box&apos;s details: the picture went into the output as it was; %1 is its H.264 profile (&quot;High&quot;), %2 its level (&quot;4.0&quot;)</extracomment>
        <translation>immagine copiata così com&apos;era (H.264 %1, livello %2)</translation>
    </message>
    <message>
        <source>; sound encoded to AAC</source>
        <extracomment>Follows &quot;picture copied as it was (H.264 High, level 4.0)&quot; when a sound track was not AAC-LC</extracomment>
        <translation>; audio codificato in AAC</translation>
    </message>
    <message>
        <source>encoded: %1</source>
        <extracomment>In the closing box&apos;s details: the picture missed being copied by one condition, %1 (&quot;level 5.1 is above 4.1&quot;)</extracomment>
        <translation>codificato: %1</translation>
    </message>
</context>
<context>
    <name>kestrova::Power</name>
    <message>
        <source>no system bus to ask the login manager on</source>
        <translation>nessun bus di sistema per interrogare il gestore degli accessi</translation>
    </message>
    <message>
        <source>the login manager did not answer (%1)</source>
        <translation>il gestore degli accessi non ha risposto (%1)</translation>
    </message>
    <message>
        <source>the system does not allow it (%1: %2)</source>
        <extracomment>Why the machine did not sleep or shut down: %1 is the login manager&apos;s question (CanSuspend), %2 its answer (no, challenge)</extracomment>
        <translation>il sistema non lo consente (%1: %2)</translation>
    </message>
    <message>
        <source>the login manager refused (%1)</source>
        <translation>il gestore degli accessi ha rifiutato (%1)</translation>
    </message>
    <message>
        <source>the shutdown privilege was refused (%1)</source>
        <translation>il privilegio di spegnimento è stato negato (%1)</translation>
    </message>
    <message>
        <source>this system is not asked yet</source>
        <translation>questo sistema non è ancora supportato</translation>
    </message>
</context>
<context>
    <name>kestrova::Probe</name>
    <message>
        <source>the answer is not JSON (%1)</source>
        <extracomment>Why ffprobe&apos;s answer about a file could not be read: %1 is the parser&apos;s own words</extracomment>
        <translation>la risposta non è JSON (%1)</translation>
    </message>
    <message>
        <source>the size &quot;%1,%2&quot; is not two whole numbers</source>
        <extracomment>Why ffprobe&apos;s answer about a file could not be read: %1 and %2 are the width and height it gave</extracomment>
        <translation>la dimensione «%1,%2» non è formata da due numeri interi</translation>
    </message>
</context>
<context>
    <name>kestrova::SourceListing</name>
    <message>
        <source>Not encoding %1: it is the output of another file of this folder</source>
        <extracomment>A log line: %1 is a file of the input folder left out, since an earlier run made it from another file</extracomment>
        <translation>%1 non codificato: è il file prodotto da un altro file di questa cartella</translation>
    </message>
    <message>
        <source>%1: the folder cannot be read (%2)</source>
        <translation>%1: la cartella non è leggibile (%2)</translation>
    </message>
    <message>
        <source>Not listed: %1</source>
        <extracomment>A log line: %1 is a subfolder that could not be read, and why</extracomment>
        <translation>Non elencato: %1</translation>
    </message>
    <message>
        <source>Cannot list the input folder %1: %2</source>
        <extracomment>A line on standard error: %1 is the input folder, %2 the system&apos;s own words</extracomment>
        <translation>Impossibile elencare la cartella di origine %1: %2</translation>
    </message>
</context>
<context>
    <name>kestrova::TimeLeft</name>
    <message numerus="yes">
        <source>About %n seconds left</source>
        <extracomment>The estimate under the overall bar; %n is a multiple of 5</extracomment>
        <translation>
            <numerusform>Ancora circa %n secondo</numerusform>
            <numerusform>Ancora circa %n secondi</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>About %n minutes left</source>
        <extracomment>The estimate under the overall bar</extracomment>
        <translation>
            <numerusform>Ancora circa %n minuto</numerusform>
            <numerusform>Ancora circa %n minuti</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>About %n hours left</source>
        <extracomment>The estimate under the overall bar, whole hours</extracomment>
        <translation>
            <numerusform>Ancora circa %n ora</numerusform>
            <numerusform>Ancora circa %n ore</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n hours</source>
        <extracomment>The hours of &quot;About %1 %2 left&quot;</extracomment>
        <translation>
            <numerusform>%n ora</numerusform>
            <numerusform>%n ore</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n minutes</source>
        <extracomment>The minutes of &quot;About %1 %2 left&quot;</extracomment>
        <translation>
            <numerusform>%n minuto</numerusform>
            <numerusform>%n minuti</numerusform>
        </translation>
    </message>
    <message>
        <source>About %1 %2 left</source>
        <extracomment>The estimate under the overall bar: %1 is the hours (&quot;2 hours&quot;), %2 the minutes (&quot;5 minutes&quot;)</extracomment>
        <translation>Ancora circa %1 e %2</translation>
    </message>
</context>
<context>
    <name>kestrova::WhenDone</name>
    <message>
        <source>Sleep</source>
        <extracomment>A choice of the &quot;When done:&quot; list: put the machine to sleep</extracomment>
        <translation>Sospendi</translation>
    </message>
    <message>
        <source>Shut down</source>
        <extracomment>A choice of the &quot;When done:&quot; list: turn the machine off</extracomment>
        <translation>Spegni</translation>
    </message>
    <message>
        <source>Do nothing</source>
        <extracomment>A choice of the &quot;When done:&quot; list: the machine stays on (the default)</extracomment>
        <translation>Non fare nulla</translation>
    </message>
    <message numerus="yes">
        <source>Shutting down in %n seconds</source>
        <extracomment>The countdown once a batch is done, counting down to 0 each second; Cancel stops it</extracomment>
        <translation>
            <numerusform>Spegnimento tra %n secondo</numerusform>
            <numerusform>Spegnimento tra %n secondi</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Going to sleep in %n seconds</source>
        <extracomment>The countdown once a batch is done, counting down to 0 each second; Cancel stops it</extracomment>
        <translation>
            <numerusform>Sospensione tra %n secondo</numerusform>
            <numerusform>Sospensione tra %n secondi</numerusform>
        </translation>
    </message>
    <message>
        <source>Could not shut down: %1</source>
        <extracomment>In the status line: %1 is the system&apos;s reason, in its own words</extracomment>
        <translation>Impossibile spegnere: %1</translation>
    </message>
    <message>
        <source>Could not go to sleep: %1</source>
        <extracomment>In the status line: %1 is the system&apos;s reason, in its own words</extracomment>
        <translation>Impossibile sospendere: %1</translation>
    </message>
</context>
<context>
    <name>kestrova::WorkFolders</name>
    <message>
        <source>the output folder could not be written to</source>
        <extracomment>Why a file failed</extracomment>
        <translation>impossibile scrivere nella cartella di destinazione</translation>
    </message>
    <message>
        <source>another Kestrova (on host %1) is writing %2</source>
        <extracomment>Why a file is left alone: another machine (%1 is its host name) writes its output, named %2</extracomment>
        <translation>un altro Kestrova (sull&apos;host %1) sta scrivendo %2</translation>
    </message>
    <message>
        <source>another Kestrova is writing %1</source>
        <extracomment>Why a file is left alone: another Kestrova on this machine writes its output, named %1</extracomment>
        <translation>un altro Kestrova sta scrivendo %1</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>Re-encodes a folder of videos for TV and computer playback. Without a display, use kestrova-cli.</source>
        <extracomment>kestrova --help; kestrova-cli is the command&apos;s name</extracomment>
        <translation>Ricodifica una cartella di video per la riproduzione su TV e computer. Senza schermo, usa kestrova-cli.</translation>
    </message>
    <message>
        <source>The folder of videos to encode.</source>
        <extracomment>kestrova --help: what the argument INPUT_FOLDER is (the name itself stays as it is)</extracomment>
        <translation>La cartella dei video da codificare.</translation>
    </message>
    <message>
        <source>Where the MP4 files go.</source>
        <extracomment>kestrova --help: what the argument OUTPUT_FOLDER is (the name itself stays as it is)</extracomment>
        <translation>Dove vanno i file MP4.</translation>
    </message>
    <message>
        <source>Kestrova: no folder %1</source>
        <extracomment>On standard error: %1 is what was given on the command line</extracomment>
        <translation>Kestrova: la cartella %1 non esiste</translation>
    </message>
</context>
</TS>
