<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru" sourcelanguage="en">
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
        <translation>Перекодирует каждый видеофайл из INPUT_FOLDER (с -r — и из его подпапок)
в файл MP4 в OUTPUT_FOLDER, который воспроизводится на телевизорах
и компьютерах, — так же, как окно Kestrova.</translation>
    </message>
    <message>
        <source>The most lines the shorter side keeps: 1080 (the default) or 720.</source>
        <translation>Наибольшее число строк по короткой стороне: 1080 (по умолчанию) или 720.</translation>
    </message>
    <message>
        <source>Leave out a source whose output is already complete and made from it as it is now, for the same maximum (its time, stamp and length).</source>
        <translation>Пропускать исходный файл, если его выходной файл уже готов и сделан из него в нынешнем виде с тем же максимумом (по времени изменения, отметке об источнике и длительности).</translation>
    </message>
    <message>
        <source>Take only the sources whose names fall to shard K of N, so that N machines or processes share one folder.</source>
        <translation>Брать только исходные файлы, имена которых попадают в часть K из N, чтобы N компьютеров или процессов делили одну папку.</translation>
    </message>
    <message>
        <source>Take the subfolders too (not hidden ones, nor links to folders), each output in the same subfolder of OUTPUT_FOLDER.</source>
        <translation>Брать и подпапки (кроме скрытых и ссылок на папки), помещая каждый выходной файл в такую же подпапку OUTPUT_FOLDER.</translation>
    </message>
    <message>
        <source>Keep going once the folder is done: encode each new or changed video file once it has stopped changing, until stopped (Ctrl+C, SIGTERM). Files already converted are left out, as with --skip-done.</source>
        <translation>Не останавливаться, когда папка обработана: кодировать каждый новый или изменённый видеофайл, как только он перестанет меняться, до остановки (Ctrl+C, SIGTERM). Уже преобразованные файлы пропускаются, как с --skip-done.</translation>
    </message>
    <message>
        <source>With --watch: how long a file must stay unchanged before it is taken (default 60), so that a copy under way is never taken half-written.</source>
        <translation>С --watch: сколько секунд файл должен оставаться неизменным, прежде чем его взять (по умолчанию 60), чтобы копирующийся файл никогда не был взят недописанным.</translation>
    </message>
    <message>
        <source>With --watch: how often the folder is looked at (default 30); network drives send no word of changes.</source>
        <translation>С --watch: как часто (в секундах) просматривать папку (по умолчанию 30); сетевые диски не сообщают об изменениях.</translation>
    </message>
    <message>
        <source>Once the batch has ended by itself (not stopped), put the machine to sleep or shut it down, after a countdown on standard error that Ctrl+C cancels.</source>
        <translation>Когда пакет завершится сам (а не будет остановлен), перевести компьютер в спящий режим или выключить его после обратного отсчёта в стандартном потоке ошибок; Ctrl+C отменяет отсчёт.</translation>
    </message>
    <message>
        <source>With --when-done: the countdown (default 60).</source>
        <translation>С --when-done: длительность обратного отсчёта в секундах (по умолчанию 60).</translation>
    </message>
    <message>
        <source>Write one JSON object a line, for schedulers and dashboards.</source>
        <translation>Выводить по одному объекту JSON на строку — для планировщиков и панелей мониторинга.</translation>
    </message>
    <message>
        <source>Say nothing while the batch runs: only its summary.</source>
        <translation>Ничего не выводить во время работы пакета, только итог.</translation>
    </message>
    <message>
        <source>Show this help.</source>
        <translation>Показать эту справку.</translation>
    </message>
    <message>
        <source>Show the version.</source>
        <translation>Показать версию.</translation>
    </message>
    <message>
        <source>The folder of videos to encode.</source>
        <translation>Папка с видео для кодирования.</translation>
    </message>
    <message>
        <source>Where the MP4 files go (made if missing).</source>
        <translation>Куда сохранять файлы MP4 (папка создаётся, если её нет).</translation>
    </message>
    <message>
        <source>kestrova-cli: %1
Try &apos;kestrova-cli --help&apos; for more information.</source>
        <extracomment>%1 is one of the usage errors below; --help and kestrova-cli stay as they are</extracomment>
        <translation>kestrova-cli: %1
Подробнее — по команде «kestrova-cli --help».</translation>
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
Код завершения: 0 — все файлы закодированы, 1 — часть файлов не закодирована
или не удалось записать отчёт, 2 — неверный вызов или папка, которую нельзя
прочитать, 3 — не найден ffmpeg или ffprobe, 130 — прервано (Ctrl+C; SIGTERM
и SIGHUP тоже останавливают программу, и она завершается по сигналу, как
ожидает оболочка; так же ведёт себя и --watch, работающий до остановки).
</translation>
    </message>
    <message>
        <source>an input folder and an output folder are needed</source>
        <translation>нужны входная и выходная папки</translation>
    </message>
    <message>
        <source>only an input folder and an output folder are taken</source>
        <translation>принимаются только входная и выходная папки</translation>
    </message>
    <message>
        <source>--max is 1080 or 720, not &apos;%1&apos;</source>
        <translation>--max — это 1080 или 720, а не «%1»</translation>
    </message>
    <message>
        <source>--shard is K/N with 1 &lt;= K &lt;= N, not &apos;%1&apos;</source>
        <translation>--shard — это K/N, где 1 &lt;= K &lt;= N, а не «%1»</translation>
    </message>
    <message>
        <source>--settle and --poll go with --watch</source>
        <translation>--settle и --poll используются только с --watch</translation>
    </message>
    <message>
        <source>--settle is a number of seconds, not &apos;%1&apos;</source>
        <translation>--settle — это число секунд, а не «%1»</translation>
    </message>
    <message>
        <source>--poll is a number of seconds above 0, not &apos;%1&apos;</source>
        <translation>--poll — это число секунд больше 0, а не «%1»</translation>
    </message>
    <message>
        <source>--when-done is sleep or shutdown, not &apos;%1&apos;</source>
        <translation>--when-done — это sleep или shutdown, а не «%1»</translation>
    </message>
    <message>
        <source>--when-done does not go with --watch, which runs until stopped</source>
        <translation>--when-done несовместим с --watch, который работает до остановки</translation>
    </message>
    <message>
        <source>--when-done-after goes with --when-done</source>
        <translation>--when-done-after используется только с --when-done</translation>
    </message>
    <message>
        <source>--when-done-after is a number of seconds, not &apos;%1&apos;</source>
        <translation>--when-done-after — это число секунд, а не «%1»</translation>
    </message>
    <message>
        <source> %1 %2%  %3% done</source>
        <extracomment>The live line on a terminal, after &quot;[3/10] name&quot;: %1 is the bar, %2 the file&apos;s percentage, %3 the batch&apos;s</extracomment>
        <translation> %1 %2 %  всего готово %3 %</translation>
    </message>
    <message>
        <source>Encoding %1/%2: %3</source>
        <extracomment>The report: file %1 of %2 begins; %3 is its name</extracomment>
        <translation>Кодирование %1/%2: %3</translation>
    </message>
    <message>
        <source>Encoded %1/%2: %3</source>
        <extracomment>The report: file %1 of %2, named %3, is encoded</extracomment>
        <translation>Закодировано %1/%2: %3</translation>
    </message>
    <message>
        <source> (%1)</source>
        <extracomment>After &quot;Encoded 1/2: name&quot;: %1 is a warning about the output</extracomment>
        <translation> (%1)</translation>
    </message>
    <message>
        <source>Failed %1/%2: %3: %4</source>
        <extracomment>The report: file %1 of %2, named %3, failed; %4 is why</extracomment>
        <translation>Ошибка %1/%2: %3: %4</translation>
    </message>
    <message>
        <source>Already done %1/%2: %3</source>
        <extracomment>The report: file %1 of %2, named %3, has an output an earlier run finished, kept as it is</extracomment>
        <translation>Уже готово %1/%2: %3</translation>
    </message>
    <message>
        <source>Stopped %1/%2: %3</source>
        <extracomment>The report: file %1 of %2, named %3, was cut short by a stop</extracomment>
        <translation>Остановлено %1/%2: %3</translation>
    </message>
    <message>
        <source>Failures and warnings:</source>
        <extracomment>The heading of the report&apos;s list of files that failed or came out with a warning</extracomment>
        <translation>Ошибки и предупреждения:</translation>
    </message>
    <message>
        <source>Interrupted: %1 was stopped and left no output.</source>
        <extracomment>The report&apos;s end after Ctrl+C: %1 is the name of the file that was being encoded</extracomment>
        <translation>Прервано: кодирование %1 остановлено, выходной файл не создан.</translation>
    </message>
    <message>
        <source>Interrupted: no file was cut short; every file finished is kept.</source>
        <translation>Прервано: ни один файл не был прерван на середине; все готовые файлы сохранены.</translation>
    </message>
    <message>
        <source>kestrova-cli: the output folder %1 cannot be made</source>
        <extracomment>On standard error: %1 is the output folder given</extracomment>
        <translation>kestrova-cli: не удаётся создать выходную папку %1</translation>
    </message>
    <message>
        <source> (Ctrl+C cancels)</source>
        <extracomment>After the countdown (&quot;Going to sleep in 42 seconds&quot;) on standard error</extracomment>
        <translation> (Ctrl+C — отмена)</translation>
    </message>
    <message>
        <source>shutting down</source>
        <extracomment>The countdown&apos;s end on standard error, after &quot;kestrova-cli: &quot;</extracomment>
        <translation>выключение компьютера</translation>
    </message>
    <message>
        <source>going to sleep</source>
        <translation>переход в спящий режим</translation>
    </message>
    <message>
        <source>cancelled; the machine stays on</source>
        <extracomment>Ctrl+C during the countdown, on standard error after &quot;kestrova-cli: &quot;</extracomment>
        <translation>отменено; компьютер остаётся включённым</translation>
    </message>
    <message>
        <source>kestrova-cli: cannot write the report: %1</source>
        <extracomment>On standard error: %1 is the system&apos;s reason (&quot;No space left on device&quot;)</extracomment>
        <translation>kestrova-cli: не удаётся записать отчёт: %1</translation>
    </message>
    <message>
        <source>kestrova-cli: ffmpeg or ffprobe is not installed or not on PATH (each must start and answer &quot;-version&quot; as itself, with status 0, within 5 seconds): %1</source>
        <extracomment>On standard error: %1 is what went wrong with each tool; PATH and &quot;-version&quot; stay as they are</extracomment>
        <translation>kestrova-cli: ffmpeg или ffprobe не установлен или не найден в PATH (каждый должен запуститься и ответить на «-version» как он сам, с кодом 0, не позже чем через 5 секунд): %1</translation>
    </message>
    <message>
        <source>How many files are encoded at once: auto (the default) starts another while the processors have time to spare and memory for it; 1 is one after another.</source>
        <translation>Сколько файлов кодировать одновременно: auto (по умолчанию) запускает ещё один, пока у процессоров есть свободное время и хватает памяти; 1 — по одному.</translation>
    </message>
    <message>
        <source>--jobs is auto or a number from 1 to 1024, not &apos;%1&apos;</source>
        <translation>--jobs — это auto или число от 1 до 1024, а не «%1»</translation>
    </message>
    <message>
        <source>Copy video that already plays on a TV (H.264 at a level TVs decode, 8-bit 4:2:0, SDR, within the maximum) as it is, rather than encode it again; AAC sound too.</source>
        <translation>Копировать как есть видео, которое уже воспроизводится на телевизоре (H.264 с уровнем, который декодируют телевизоры, 8 бит 4:2:0, SDR, в пределах максимума), вместо повторного кодирования; звук AAC тоже.</translation>
    </message>
    <message>
        <source>Copying %1</source>
        <extracomment>The live line&apos;s name of a file whose picture is copied as it is, not encoded: %1 is its name</extracomment>
        <translation>Копирование %1</translation>
    </message>
    <message>
        <source>Copying %1/%2: %3</source>
        <extracomment>The report: file %1 of %2, named %3, already plays on a TV: its picture is copied, not encoded</extracomment>
        <translation>Копирование %1/%2: %3</translation>
    </message>
    <message>
        <source>Copied %1/%2: %3</source>
        <extracomment>The report: file %1 of %2, named %3, is done, its picture copied as it was</extracomment>
        <translation>Скопировано %1/%2: %3</translation>
    </message>
</context>
<context>
    <name>kestrova::BatchRun</name>
    <message>
        <source>Encoding %1/%2: %3</source>
        <extracomment>The status line: file %1 of %2 is being encoded; %3 is its name</extracomment>
        <translation>Кодирование %1/%2: %3</translation>
    </message>
    <message>
        <source>Output folder: %1</source>
        <extracomment>The closing box&apos;s last line: %1 is the output folder</extracomment>
        <translation>Выходная папка: %1</translation>
    </message>
    <message numerus="yes">
        <source>(%n earlier lines are in the log only)</source>
        <extracomment>The first line of the closing box&apos;s details when they were cut short: %n lines more are in the log</extracomment>
        <translation>
            <numerusform>(%n более ранняя строка — только в журнале)</numerusform>
            <numerusform>(%n более ранние строки — только в журнале)</numerusform>
            <numerusform>(%n более ранних строк — только в журнале)</numerusform>
        </translation>
    </message>
    <message>
        <source>
Already done: %1</source>
        <extracomment>A line of the closing box, under &quot;Failed: %2&quot;: how many sources an earlier run had finished</extracomment>
        <translation>
Уже готово: %1</translation>
    </message>
    <message>
        <source>Stopped by user.</source>
        <extracomment>The status line once the user pressed STOP</extracomment>
        <translation>Остановлено пользователем.</translation>
    </message>
    <message>
        <source>Stopped</source>
        <extracomment>The title of the box after STOP</extracomment>
        <translation>Остановлено</translation>
    </message>
    <message>
        <source>Encoding stopped.

Completed: %1
Failed: %2</source>
        <extracomment>The box after STOP: %1 files were encoded, %2 failed</extracomment>
        <translation>Кодирование остановлено.

Закодировано: %1
С ошибкой: %2</translation>
    </message>
    <message numerus="yes">
        <source>Complete! %n videos encoded.</source>
        <extracomment>The status line at the end: %n videos were encoded</extracomment>
        <translation>
            <numerusform>Завершено! Закодировано %n видео.</numerusform>
            <numerusform>Завершено! Закодировано %n видео.</numerusform>
            <numerusform>Завершено! Закодировано %n видео.</numerusform>
        </translation>
    </message>
    <message>
        <source>Complete!</source>
        <extracomment>The title of the closing box</extracomment>
        <translation>Завершено!</translation>
    </message>
    <message>
        <source>All videos processed!

Successfully encoded: %1
Failed: %2%3</source>
        <extracomment>The closing box: %1 files were encoded, %2 failed; %3 is an &quot;Already done&quot; line or nothing</extracomment>
        <translation>Все видео обработаны!

Успешно закодировано: %1
С ошибкой: %2%3</translation>
    </message>
    <message>
        <source>No video files found in input folder!</source>
        <extracomment>The status line when the input folder holds no video</extracomment>
        <translation>Во входной папке не найдено видеофайлов!</translation>
    </message>
    <message>
        <source>No Videos Found</source>
        <extracomment>The title of the box when the input folder holds no video</extracomment>
        <translation>Видео не найдены</translation>
    </message>
    <message>
        <source>No supported video files found.

Supported formats: %1</source>
        <extracomment>The box when the input folder holds no video: %1 is the list of file name endings (&quot;.mp4, .mov, ...&quot;)</extracomment>
        <translation>Поддерживаемые видеофайлы не найдены.

Поддерживаемые форматы: %1</translation>
    </message>
    <message numerus="yes">
        <source>Left out %n Mac companion files (._ names)</source>
        <extracomment>A line of the closing box&apos;s details: %n files whose names begin with &quot;._&quot; (made by a Mac beside each file) were not taken as videos</extracomment>
        <translation>
            <numerusform>Пропущен %n служебный файл Mac (имена начинаются с ._)</numerusform>
            <numerusform>Пропущено %n служебных файла Mac (имена начинаются с ._)</numerusform>
            <numerusform>Пропущено %n служебных файлов Mac (имена начинаются с ._)</numerusform>
        </translation>
    </message>
    <message>
        <source>Not started: the input folder cannot be read.</source>
        <extracomment>The status line when the input folder cannot be listed</extracomment>
        <translation>Не запущено: не удаётся прочитать входную папку.</translation>
    </message>
    <message>
        <source>Cannot Read Input Folder</source>
        <extracomment>The title of the box when the input folder cannot be listed</extracomment>
        <translation>Не удаётся прочитать входную папку</translation>
    </message>
    <message>
        <source>The input folder cannot be read:

%1

%2</source>
        <extracomment>The box when the input folder cannot be listed: %1 is the folder, %2 the system&apos;s reason</extracomment>
        <translation>Не удаётся прочитать входную папку:

%1

%2</translation>
    </message>
    <message>
        <source>
Can resume: %1</source>
        <extracomment>A line of the box after STOP, one per long file whose finished pieces are kept: the next START goes on from where it stopped; %1 is the file&apos;s name</extracomment>
        <translation>
Можно продолжить: %1</translation>
    </message>
    <message numerus="yes">
        <source>Encoding %1/%2: %3 and %n more</source>
        <extracomment>The status line with several files encoded at once: the first of them (file %1 of %2, named %3) and how many more</extracomment>
        <translation>
            <numerusform>Кодирование %1/%2: %3 и ещё %n</numerusform>
            <numerusform>Кодирование %1/%2: %3 и ещё %n</numerusform>
            <numerusform>Кодирование %1/%2: %3 и ещё %n</numerusform>
        </translation>
    </message>
    <message>
        <source>Error encoding %1: %2</source>
        <translation>Ошибка кодирования %1: %2</translation>
    </message>
    <message>
        <source>Not encoding %1: %2</source>
        <translation>%1 не кодируется: %2</translation>
    </message>
    <message>
        <source>Not encoding %1: already done (%2 is complete and made from it)</source>
        <translation>%1 не кодируется: уже готово (%2 полностью готов и сделан из него)</translation>
    </message>
    <message>
        <source>Copying %1/%2: %3</source>
        <extracomment>The status line: file %1 of %2, named %3, already plays on a TV and is copied, not encoded</extracomment>
        <translation>Копирование %1/%2: %3</translation>
    </message>
    <message numerus="yes">
        <source>Copying %1/%2: %3 and %n more</source>
        <extracomment>The status line with several files at once: the first of them (file %1 of %2, named %3) is copied</extracomment>
        <translation>
            <numerusform>Копирование %1/%2: %3 и ещё %n</numerusform>
            <numerusform>Копирование %1/%2: %3 и ещё %n</numerusform>
            <numerusform>Копирование %1/%2: %3 и ещё %n</numerusform>
        </translation>
    </message>
    <message>
        <source>
Copied as it was: %1</source>
        <extracomment>A line of the closing box, under &quot;Failed: %2&quot;: how many of the files encoded had their picture copied as it was, since it already played on a TV</extracomment>
        <translation>
Скопировано как есть: %1</translation>
    </message>
</context>
<context>
    <name>kestrova::BatchSession</name>
    <message>
        <source>Checking ffmpeg and ffprobe...</source>
        <extracomment>The status line while START makes sure the two tools run, before a batch begins</extracomment>
        <translation>Проверка ffmpeg и ffprobe…</translation>
    </message>
    <message>
        <source>Stopped: the batch did not start</source>
        <extracomment>The status line after STOP pressed while START was still checking the tools</extracomment>
        <translation>Остановлено: пакет не был начат</translation>
    </message>
</context>
<context>
    <name>kestrova::ChildProcess</name>
    <message>
        <source>timed out after %1 seconds</source>
        <extracomment>Why a tool gave no answer: %1 is a number of seconds, possibly with decimals</extracomment>
        <translation>нет ответа в течение %1 с</translation>
    </message>
    <message>
        <source>ended by a signal</source>
        <translation>завершён по сигналу</translation>
    </message>
    <message>
        <source>Could not make the job that ends ffmpeg with Kestrova (%1); an encoder may outlive a Kestrova that is killed</source>
        <translation>Не удалось создать группу процессов, завершающую ffmpeg вместе с Kestrova (%1); кодировщик может пережить принудительно завершённую Kestrova</translation>
    </message>
    <message>
        <source>Could not set the job that ends ffmpeg with Kestrova (%1); an encoder may outlive a Kestrova that is killed</source>
        <translation>Не удалось настроить группу процессов, завершающую ffmpeg вместе с Kestrova (%1); кодировщик может пережить принудительно завершённую Kestrova</translation>
    </message>
    <message>
        <source>Could not tie %1 (process %2) to Kestrova&apos;s job (%3); it may outlive a Kestrova that is killed</source>
        <translation>Не удалось привязать %1 (процесс %2) к группе процессов Kestrova (%3); он может пережить принудительно завершённую Kestrova</translation>
    </message>
</context>
<context>
    <name>kestrova::EncoderApp</name>
    <message>
        <source>Encoding videos</source>
        <extracomment>Why the machine is kept awake, as the desktop lists it (power settings)</extracomment>
        <translation>Кодирование видео</translation>
    </message>
    <message>
        <source>Simple video re-encoder for TV/Computer playback</source>
        <translation>Простой перекодировщик видео для просмотра на телевизоре и компьютере</translation>
    </message>
    <message>
        <source>Select folders to begin</source>
        <translation>Выберите папки, чтобы начать</translation>
    </message>
    <message>
        <source>Select Input Folder (Videos to Encode)</source>
        <extracomment>A button of two lines at most, about 35 characters wide</extracomment>
        <translation>Выбрать входную папку (видео для кодирования)</translation>
    </message>
    <message>
        <source>Include subfolders</source>
        <translation>Включая подпапки</translation>
    </message>
    <message>
        <source>Select Output Folder (Where to Save)</source>
        <extracomment>A button of two lines at most, about 35 characters wide</extracomment>
        <translation>Выбрать выходную папку (куда сохранять)</translation>
    </message>
    <message>
        <source>Maximum Resolution:</source>
        <translation>Максимальное разрешение:</translation>
    </message>
    <message>
        <source>Current File Progress</source>
        <translation>Прогресс текущего файла</translation>
    </message>
    <message>
        <source>Overall Progress</source>
        <translation>Общий прогресс</translation>
    </message>
    <message>
        <source>When done:</source>
        <extracomment>What the machine does once the batch is done: a label before the list &quot;Do nothing&quot;, &quot;Sleep&quot;, &quot;Shut down&quot;</extracomment>
        <translation>По завершении:</translation>
    </message>
    <message>
        <source>START ENCODING</source>
        <extracomment>The main button; capitals where the language has them. Two lines at most, about 20 characters wide</extracomment>
        <translation>НАЧАТЬ КОДИРОВАНИЕ</translation>
    </message>
    <message>
        <source>PAUSE</source>
        <extracomment>Holds the batch where it is; capitals where the language has them. One line, about 15 characters</extracomment>
        <translation>ПАУЗА</translation>
    </message>
    <message>
        <source>RESUME</source>
        <extracomment>PAUSE once pressed: goes on with the batch. One line, about 15 characters</extracomment>
        <translation>ПРОДОЛЖИТЬ</translation>
    </message>
    <message>
        <source>STOP</source>
        <extracomment>Ends the batch early; capitals where the language has them. One line, about 15 characters</extracomment>
        <translation>ОСТАНОВИТЬ</translation>
    </message>
    <message>
        <source>Maximum Resolution</source>
        <extracomment>What a screen reader calls the list of resolutions (the label &quot;Maximum Resolution:&quot; without its colon)</extracomment>
        <translation>Максимальное разрешение</translation>
    </message>
    <message>
        <source>When done</source>
        <extracomment>What a screen reader calls the &quot;When done:&quot; list (the label without its colon)</extracomment>
        <translation>По завершении</translation>
    </message>
    <message>
        <source>Select Input Folder with Videos</source>
        <extracomment>The title of the folder chooser</extracomment>
        <translation>Выберите входную папку с видео</translation>
    </message>
    <message>
        <source>Select Output Folder</source>
        <extracomment>The title of the folder chooser</extracomment>
        <translation>Выберите выходную папку</translation>
    </message>
    <message>
        <source>Input: %1</source>
        <extracomment>The status line once the input folder is chosen; %1 is the folder&apos;s name</extracomment>
        <translation>Входная папка: %1</translation>
    </message>
    <message>
        <source>Output: %1</source>
        <extracomment>The status line once the output folder is chosen; %1 is the folder&apos;s name</extracomment>
        <translation>Выходная папка: %1</translation>
    </message>
    <message>
        <source>Batch Running</source>
        <extracomment>The title of the box START shows while a batch runs</extracomment>
        <translation>Пакет выполняется</translation>
    </message>
    <message>
        <source>A batch is already running.

Wait for it to finish, or press STOP to end it.</source>
        <extracomment>STOP is the button&apos;s text</extracomment>
        <translation>Пакет уже выполняется.

Дождитесь его завершения или нажмите ОСТАНОВИТЬ, чтобы прервать его.</translation>
    </message>
    <message>
        <source>Missing Folders</source>
        <translation>Не выбраны папки</translation>
    </message>
    <message>
        <source>Please select both input and output folders!</source>
        <translation>Выберите и входную, и выходную папку.</translation>
    </message>
    <message>
        <source>FFmpeg Not Found</source>
        <translation>FFmpeg не найден</translation>
    </message>
    <message>
        <source>FFmpeg is not installed or not in system PATH.

Please install FFmpeg to use this program.
Download from: https://ffmpeg.org/download.html</source>
        <extracomment>PATH is the name of the system&apos;s setting, not a word to translate</extracomment>
        <translation>FFmpeg не установлен или не найден в системной переменной PATH.

Установите FFmpeg, чтобы пользоваться программой.
Скачать: https://ffmpeg.org/download.html</translation>
    </message>
    <message>
        <source>Stopping...</source>
        <extracomment>The status line after STOP, until the batch has ended</extracomment>
        <translation>Остановка…</translation>
    </message>
    <message>
        <source>Paused %1/%2: %3</source>
        <extracomment>The status line while paused: file %1 of %2, %3 is its name (as in &quot;Encoding %1/%2: %3&quot;)</extracomment>
        <translation>Пауза %1/%2: %3</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>Пауза</translation>
    </message>
    <message>
        <source>Finishing %1…</source>
        <extracomment>Closing the window waits for file %1 to be written to the drive</extracomment>
        <translation>Завершается запись %1…</translation>
    </message>
    <message>
        <source>%1 — Kestrova</source>
        <extracomment>The window&apos;s title during a batch: %1 is how far it is (&quot;45%&quot;)</extracomment>
        <translation>%1 — Kestrova</translation>
    </message>
    <message>
        <source>No supported video files found.</source>
        <extracomment>The desktop notice at the end of a batch that found nothing to encode</extracomment>
        <translation>Поддерживаемые видеофайлы не найдены.</translation>
    </message>
    <message numerus="yes">
        <source>%n videos encoded, %1 failed</source>
        <extracomment>The desktop notice at a batch&apos;s end: %n videos were encoded, %1 failed</extracomment>
        <translation>
            <numerusform>Закодировано видео: %n, с ошибкой: %1</numerusform>
            <numerusform>Закодировано видео: %n, с ошибкой: %1</numerusform>
            <numerusform>Закодировано видео: %n, с ошибкой: %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Paused %1/%2: %3 and %n more</source>
        <extracomment>The status line while paused with several files at once (as in &quot;Encoding %1/%2: %3 and %n more&quot;)</extracomment>
        <translation>
            <numerusform>Пауза %1/%2: %3 и ещё %n</numerusform>
            <numerusform>Пауза %1/%2: %3 и ещё %n</numerusform>
            <numerusform>Пауза %1/%2: %3 и ещё %n</numerusform>
        </translation>
    </message>
    <message>
        <source>Copy video that already plays on a TV</source>
        <translation>Копировать видео, которое уже идёт на телевизоре</translation>
    </message>
</context>
<context>
    <name>kestrova::EncoderCheck</name>
    <message>
        <source>%1 could not be started: %2</source>
        <extracomment>Why FFmpeg was not found: %1 is the program&apos;s name (ffmpeg), %2 the system&apos;s reason</extracomment>
        <translation>не удаётся запустить %1: %2</translation>
    </message>
    <message>
        <source>%1 was ended by a signal</source>
        <extracomment>Why FFmpeg was not found: %1 is the command asked (&quot;ffmpeg -version&quot;, in quotation marks)</extracomment>
        <translation>%1: завершено по сигналу</translation>
    </message>
    <message>
        <source>%1 exited with status %2</source>
        <extracomment>Why FFmpeg was not found: %1 is the command asked (&quot;ffmpeg -version&quot;, in quotation marks), %2 its exit status</extracomment>
        <translation>%1: завершено с кодом %2</translation>
    </message>
    <message>
        <source>the program named %1 did not answer as %2 (&quot;%3&quot;)</source>
        <extracomment>Why FFmpeg was not found: %1 is the program&apos;s name (ffmpeg), %2 &quot;FFmpeg&quot; or &quot;FFmpeg&apos;s ffprobe&quot;, %3 the start of what it answered</extracomment>
        <translation>программа с именем %1 ответила не как %2 («%3»)</translation>
    </message>
    <message>
        <source>FFmpeg&apos;s ffprobe</source>
        <translation>ffprobe из FFmpeg</translation>
    </message>
    <message>
        <source>&quot;%1 -version&quot; did not answer in time</source>
        <extracomment>Why FFmpeg was not found: %1 is the program&apos;s name (ffmpeg); &quot;-version&quot; stays as it is</extracomment>
        <translation>нет ответа на «%1 -version» в отведённое время</translation>
    </message>
    <message>
        <source>FFmpeg not found: %1</source>
        <extracomment>A line on standard output (a log line) before the &quot;FFmpeg Not Found&quot; box; %1 says which tool failed and how</extracomment>
        <translation>FFmpeg не найден: %1</translation>
    </message>
</context>
<context>
    <name>kestrova::FfmpegTools</name>
    <message>
        <source>an audio track&apos;s channels cannot be encoded as AAC (%1)</source>
        <translation>каналы звуковой дорожки нельзя закодировать в AAC (%1)</translation>
    </message>
    <message>
        <source>a track is in a format this ffmpeg cannot decode (%1)</source>
        <translation>дорожка в формате, который этот ffmpeg не умеет декодировать (%1)</translation>
    </message>
    <message>
        <source>no space left on the output drive</source>
        <translation>на выходном диске нет места</translation>
    </message>
    <message>
        <source>the output folder is missing or not writable</source>
        <translation>выходная папка отсутствует или недоступна для записи</translation>
    </message>
    <message>
        <source>not a video ffmpeg can read</source>
        <translation>это не видео, которое может прочитать ffmpeg</translation>
    </message>
    <message>
        <source>the source cannot be read</source>
        <translation>исходный файл не читается</translation>
    </message>
    <message>
        <source>ffmpeg exited with status %1</source>
        <extracomment>Why a file failed: %1 is ffmpeg&apos;s exit status, a number</extracomment>
        <translation>ffmpeg завершился с кодом %1</translation>
    </message>
    <message>
        <source>it could not be read (%1)</source>
        <translation>его не удалось прочитать (%1)</translation>
    </message>
    <message>
        <source>its boxes do not read</source>
        <translation>не удаётся разобрать его блоки</translation>
    </message>
    <message>
        <source>its index is too large</source>
        <translation>его индекс слишком велик</translation>
    </message>
    <message>
        <source>its index could not be read (%1)</source>
        <translation>не удалось прочитать его индекс (%1)</translation>
    </message>
    <message>
        <source>it has no index</source>
        <translation>у него нет индекса</translation>
    </message>
    <message>
        <source>its index does not read</source>
        <translation>не удаётся разобрать его индекс</translation>
    </message>
    <message>
        <source>it has %1 text tracks, not %2</source>
        <extracomment>Why subtitle flags could not be set: the output has %1 text tracks where %2 were written</extracomment>
        <translation>текстовых дорожек в нём %1, а не %2</translation>
    </message>
    <message>
        <source>it could not be written (%1)</source>
        <translation>в него не удалось записать (%1)</translation>
    </message>
</context>
<context>
    <name>kestrova::FileEncode</name>
    <message>
        <source>stopped by the user</source>
        <extracomment>Why a file did not finish: STOP was pressed (or the window closed) while it was encoded</extracomment>
        <translation>остановлено пользователем</translation>
    </message>
    <message>
        <source>the tone-mapping table could not be written (%1)</source>
        <translation>не удалось записать таблицу тонального отображения (%1)</translation>
    </message>
    <message>
        <source>the check of ffmpeg&apos;s filters was cut short</source>
        <translation>проверка фильтров ffmpeg была прервана</translation>
    </message>
    <message>
        <source>ffmpeg could not be started to list its filters (%1)</source>
        <translation>не удалось запустить ffmpeg, чтобы получить список его фильтров (%1)</translation>
    </message>
    <message>
        <source>ffmpeg did not list its filters in time</source>
        <translation>ffmpeg не выдал список своих фильтров в отведённое время</translation>
    </message>
    <message>
        <source>this ffmpeg cannot tone-map</source>
        <translation>этот ffmpeg не умеет выполнять тональное отображение</translation>
    </message>
    <message>
        <source>the source cannot be opened (%1)</source>
        <translation>не удаётся открыть исходный файл (%1)</translation>
    </message>
    <message>
        <source>not a regular file (a folder)</source>
        <translation>не обычный файл (а папка)</translation>
    </message>
    <message>
        <source>not a regular file (a named pipe)</source>
        <translation>не обычный файл (а именованный канал)</translation>
    </message>
    <message>
        <source>not a regular file (a socket)</source>
        <translation>не обычный файл (а сокет)</translation>
    </message>
    <message>
        <source>not a regular file (a device)</source>
        <translation>не обычный файл (а устройство)</translation>
    </message>
    <message>
        <source>not a regular file</source>
        <translation>не обычный файл</translation>
    </message>
    <message>
        <source>ffmpeg could not be started (%1)</source>
        <translation>не удалось запустить ffmpeg (%1)</translation>
    </message>
    <message>
        <source>ffmpeg was ended by a signal</source>
        <translation>ffmpeg завершён по сигналу</translation>
    </message>
    <message>
        <source>ffmpeg left no output file</source>
        <translation>ffmpeg не оставил выходного файла</translation>
    </message>
    <message>
        <source>its subtitles may show unasked: their flags could not be set (%1)</source>
        <translation>его субтитры могут показываться без запроса: не удалось установить их флаги (%1)</translation>
    </message>
    <message>
        <source>the source went away while it was encoded; its output was not kept</source>
        <translation>исходный файл исчез во время кодирования; выходной файл не сохранён</translation>
    </message>
    <message>
        <source>the pieces could not be kept (%1)</source>
        <translation>не удалось сохранить фрагменты (%1)</translation>
    </message>
    <message>
        <source>the pieces could not be joined (%1)</source>
        <translation>не удалось соединить фрагменты (%1)</translation>
    </message>
    <message>
        <source>its name cannot be handed to ffmpeg</source>
        <translation>его имя нельзя передать ffmpeg</translation>
    </message>
    <message>
        <source>encoded without scaling, because it could not be measured</source>
        <translation>закодирован без масштабирования, так как его размеры не удалось определить</translation>
    </message>
    <message>
        <source>a piece %1</source>
        <translation>фрагмент %1</translation>
    </message>
    <message>
        <source>ffmpeg did not list its codecs (%1); tracks are taken as ffprobe names them</source>
        <translation>ffmpeg не вывел список своих кодеков (%1); дорожки определяются по названиям ffprobe</translation>
    </message>
    <message>
        <source>status %1</source>
        <translation>код завершения %1</translation>
    </message>
    <message>
        <source>its answer is not a list</source>
        <translation>его ответ — не список</translation>
    </message>
    <message>
        <source>Error getting video info: %1</source>
        <translation>Ошибка получения сведений о видео: %1</translation>
    </message>
    <message>
        <source>ffprobe could not be started (%1)</source>
        <translation>не удалось запустить ffprobe (%1)</translation>
    </message>
    <message>
        <source>Encoding %1: going on from %2, where an earlier run stopped</source>
        <translation>Кодирование %1: продолжение с %2, где остановился предыдущий запуск</translation>
    </message>
    <message>
        <source>Error encoding %1: %2</source>
        <translation>Ошибка кодирования %1: %2</translation>
    </message>
    <message>
        <source>Could not get video info for %1, encoding without scaling</source>
        <translation>Не удалось получить сведения о видео для %1, кодирование без масштабирования</translation>
    </message>
    <message>
        <source>Encoding %1: %2</source>
        <translation>Кодирование %1: %2</translation>
    </message>
    <message>
        <source>This ffmpeg cannot write a long file in pieces (it has no segment muxer): each is encoded in one pass, and one stopped begins again</source>
        <translation>Этот ffmpeg не умеет записывать длинный файл частями (в нём нет мультиплексора segment): каждый кодируется за один проход, а остановленный начинается заново</translation>
    </message>
    <message>
        <source>ffmpeg&apos;s output could not be read (%1)</source>
        <translation>не удалось прочитать выходной файл ffmpeg (%1)</translation>
    </message>
    <message>
        <source>ffmpeg&apos;s output is not a whole MP4 file</source>
        <translation>выходной файл ffmpeg не является полным файлом MP4</translation>
    </message>
    <message>
        <source>its output is not whole (%1); it was not kept</source>
        <extracomment>Why a finished file was not kept: %1 says what it lacks (&quot;its picture ends at 1:00 of the source&apos;s 2:50&quot;)</extracomment>
        <translation>выходной файл неполный (%1); он не сохранён</translation>
    </message>
    <message>
        <source>their manifest does not read</source>
        <translation>не удаётся разобрать их манифест</translation>
    </message>
    <message>
        <source>Encoding %1: the pieces an earlier run kept were thrown away (%2); it begins again from 0</source>
        <translation>Кодирование %1: части, сохранённые предыдущим запуском, отброшены (%2); кодирование начинается заново с 0</translation>
    </message>
    <message>
        <source>Encoding %1: going on from its pieces, the source seemed to end at %2; it is encoded again from 0</source>
        <translation>Кодирование %1: при продолжении с его частей исходный файл, похоже, закончился на %2; он кодируется заново с 0</translation>
    </message>
    <message>
        <source>Encoding %1: its times jump (a recording that restarts its clock), so it is encoded in one pass, and if stopped begins again</source>
        <translation>Кодирование %1: в его метках времени есть скачки (запись, в которой часы начинают отсчёт заново), поэтому он кодируется за один проход, а если его остановить, начинается заново</translation>
    </message>
    <message>
        <source>not a whole MP4 file</source>
        <translation>не полный файл MP4</translation>
    </message>
    <message>
        <source>not one picture track</source>
        <translation>не ровно одна дорожка изображения</translation>
    </message>
    <message>
        <source>unreadable</source>
        <translation>не читается</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>Why the pieces of a long file kept by an earlier run were thrown away: %1 names one, %2 says what is wrong with it</extracomment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>missing</source>
        <translation>отсутствует</translation>
    </message>
    <message>
        <source>%1 bytes, not the %2 recorded</source>
        <translation>размер в байтах — %1, а не указанные %2</translation>
    </message>
    <message>
        <source>other frames than recorded</source>
        <translation>кадры не совпадают с указанными</translation>
    </message>
    <message>
        <source>other bytes than recorded</source>
        <translation>байты не совпадают с указанными</translation>
    </message>
    <message>
        <source>its end is not where its frames end</source>
        <translation>её конец не там, где заканчиваются её кадры</translation>
    </message>
    <message>
        <source>Encoding %1: the copy failed (%2)</source>
        <translation>Кодирование %1: копирование не удалось (%2)</translation>
    </message>
    <message>
        <source>encoded: the copy failed</source>
        <extracomment>In the closing box&apos;s details: ffmpeg could not copy a picture that plays on a TV, so it was encoded</extracomment>
        <translation>закодировано: копирование не удалось</translation>
    </message>
    <message>
        <source>an earlier version kept them without what proves them</source>
        <translation>их сохранила более ранняя версия, без данных для проверки</translation>
    </message>
    <message>
        <source>Encoding %1: its times could not be read to know whether they jump, so it is encoded in one pass, and if stopped begins again</source>
        <translation>Кодирование %1: не удалось прочитать его метки времени, чтобы узнать, есть ли в них скачки, поэтому он кодируется за один проход, а если его остановить, начинается заново</translation>
    </message>
</context>
<context>
    <name>kestrova::FileProgress</name>
    <message>
        <source>%1%</source>
        <extracomment>A percentage (&quot;45%&quot;): write it as the language does (&quot;%1 %&quot; in French, &quot;%%1&quot; in Turkish)</extracomment>
        <translation>%1 %</translation>
    </message>
    <message>
        <source>, at %1 of %2</source>
        <extracomment>In &quot;the source ends early, at 1:02 of 5:00 (...)&quot;: where the picture stops (%1) and the length (%2)</extracomment>
        <translation>, на %1 из %2</translation>
    </message>
    <message>
        <source>, at %1</source>
        <extracomment>In &quot;the source ends early, at 1:02 (...)&quot;: where the picture stops</extracomment>
        <translation>, на %1</translation>
    </message>
    <message>
        <source>the source ends early%1 (an incomplete download or a damaged file?)</source>
        <extracomment>A warning about a source; %1 is empty or &quot;, at 1:02 of 5:00&quot;</extracomment>
        <translation>исходный файл обрывается раньше времени%1 (неполная загрузка или повреждённый файл?)</translation>
    </message>
    <message numerus="yes">
        <source>the source has %n decoding errors; parts of the picture or sound may be damaged</source>
        <extracomment>A warning about a source; %n is at least 10</extracomment>
        <translation>
            <numerusform>в исходном файле %n ошибка декодирования; части изображения или звука могут быть повреждены</numerusform>
            <numerusform>в исходном файле %n ошибки декодирования; части изображения или звука могут быть повреждены</numerusform>
            <numerusform>в исходном файле %n ошибок декодирования; части изображения или звука могут быть повреждены</numerusform>
        </translation>
    </message>
    <message>
        <source>the output has no picture</source>
        <translation>в выходном файле нет изображения</translation>
    </message>
    <message>
        <source>its picture ends at %1 of the source&apos;s %2</source>
        <extracomment>Why a finished output was not kept: its picture is shorter than the source&apos;s (%1 and %2 as 1:05)</extracomment>
        <translation>его изображение заканчивается на %1 из %2 исходного файла</translation>
    </message>
    <message>
        <source>its sound track %1 ends at %2 of the source&apos;s %3</source>
        <extracomment>Why a finished output was not kept: sound track %1 is shorter than the source&apos;s (%2 and %3 as 1:05)</extracomment>
        <translation>его звуковая дорожка %1 заканчивается на %2 из %3 исходного файла</translation>
    </message>
</context>
<context>
    <name>kestrova::FileSystem</name>
    <message>
        <source>could not be written to the drive (%1)</source>
        <translation>не удалось записать на диск (%1)</translation>
    </message>
    <message>
        <source>could not be opened to write it to the drive (%1)</source>
        <translation>не удалось открыть для записи на диск (%1)</translation>
    </message>
    <message>
        <source>the older %1 is open in another program (a player?) and cannot be replaced; close it and run the batch again</source>
        <translation>прежний файл %1 открыт в другой программе (проигрывателе?) и не может быть заменён; закройте его и запустите пакет снова</translation>
    </message>
    <message>
        <source>a folder named %1 is in the output folder, where the output goes</source>
        <translation>в выходной папке на месте выходного файла находится папка %1</translation>
    </message>
    <message>
        <source>the older %1 is read-only and cannot be replaced</source>
        <translation>прежний файл %1 доступен только для чтения и не может быть заменён</translation>
    </message>
    <message>
        <source>the finished file could not be moved into place (%1)</source>
        <translation>готовый файл не удалось переместить на место (%1)</translation>
    </message>
    <message>
        <source>Windows error %1</source>
        <extracomment>Windows gave no words for its error number %1</extracomment>
        <translation>ошибка Windows %1</translation>
    </message>
    <message>
        <source>%1 Windows error %2</source>
        <extracomment>%1 is Windows&apos; own words for the error, %2 its number</extracomment>
        <translation>%1 ошибка Windows %2</translation>
    </message>
</context>
<context>
    <name>kestrova::FolderWatch</name>
    <message>
        <source>Watching %1: a file is taken once unchanged for %2 s; the folder is looked at every %3 s</source>
        <translation>Наблюдение за %1: файл берётся, если он не менялся %2 с; папка проверяется каждые %3 с</translation>
    </message>
    <message>
        <source>Not encoding %1: it is an output of Kestrova</source>
        <translation>%1 не кодируется: это выходной файл Kestrova</translation>
    </message>
    <message>
        <source>Cannot list the input folder %1: %2; looking again in %3 s</source>
        <translation>Не удаётся получить список файлов входной папки %1: %2; повторная попытка через %3 с</translation>
    </message>
    <message>
        <source>Not listed: %1</source>
        <translation>Не просмотрено: %1</translation>
    </message>
</context>
<context>
    <name>kestrova::KeepAwake</name>
    <message>
        <source>Could not keep the machine awake during the batch: %1</source>
        <translation>Не удалось предотвратить засыпание компьютера во время работы пакета: %1</translation>
    </message>
    <message>
        <source>Could not keep the machine awake during the batch</source>
        <translation>Не удалось предотвратить засыпание компьютера во время работы пакета</translation>
    </message>
    <message>
        <source>no session bus</source>
        <extracomment>Why the machine could not be kept awake: the desktop&apos;s message bus is not there</extracomment>
        <translation>нет сеансовой шины</translation>
    </message>
</context>
<context>
    <name>kestrova::OutputFolder</name>
    <message>
        <source>the output folder is missing or not writable (%1)</source>
        <translation>выходная папка отсутствует или недоступна для записи (%1)</translation>
    </message>
    <message>
        <source>the output folder is missing or not writable (not a folder)</source>
        <translation>выходная папка отсутствует или недоступна для записи (это не папка)</translation>
    </message>
    <message>
        <source>its output folder %1 cannot be made (it leaves the output folder)</source>
        <translation>не удаётся создать его выходную папку %1 (она вне выходной папки)</translation>
    </message>
    <message>
        <source>its output folder %1 cannot be made (%2)</source>
        <extracomment>Why a file failed: %1 is the subfolder of the output folder it goes in, %2 the system&apos;s words</extracomment>
        <translation>не удаётся создать его выходную папку %1 (%2)</translation>
    </message>
    <message>
        <source>the output&apos;s subfolder %1 is a link; nothing is written through links</source>
        <translation>подпапка выходной папки %1 — ссылка; через ссылки ничего не записывается</translation>
    </message>
    <message>
        <source>its output folder %1 cannot be made (not a folder)</source>
        <translation>не удаётся создать его выходную папку %1 (это не папка)</translation>
    </message>
    <message>
        <source>no space left on the output drive (%1)</source>
        <translation>на выходном диске нет места (%1)</translation>
    </message>
    <message>
        <source>the output folder could not be written to</source>
        <translation>в выходную папку не удалось записать</translation>
    </message>
    <message>
        <source>the finished file %1</source>
        <extracomment>Why a file failed: %1 says what went wrong (&quot;could not be written to the drive (...)&quot;)</extracomment>
        <translation>готовый файл %1</translation>
    </message>
    <message>
        <source>the finished file could not be opened to write it to the drive (%1)</source>
        <translation>готовый файл не удалось открыть для записи на диск (%1)</translation>
    </message>
    <message>
        <source>the finished file could not be moved into place (%1)</source>
        <translation>готовый файл не удалось переместить на место (%1)</translation>
    </message>
    <message>
        <source>%1 in the output folder is not a folder of this program&apos;s</source>
        <translation>%1 в выходной папке — не папка этой программы</translation>
    </message>
    <message>
        <source>%1 in the output folder belongs to another user</source>
        <translation>%1 в выходной папке принадлежит другому пользователю</translation>
    </message>
    <message>
        <source>%1 could not be written (%2)</source>
        <translation>не удалось записать %1 (%2)</translation>
    </message>
    <message>
        <source>could not be opened to write it to the drive (%1)</source>
        <translation>не удалось открыть для записи на диск (%1)</translation>
    </message>
    <message>
        <source>%1 in the output folder is a link; it was not followed or replaced</source>
        <translation>%1 в выходной папке — ссылка; программа не переходила по ней и не заменяла её</translation>
    </message>
</context>
<context>
    <name>kestrova::OutputNames</name>
    <message>
        <source>would overwrite %1, which this batch also encodes</source>
        <extracomment>Why a file is not encoded: its output&apos;s name %1 is the name of another source of the batch</extracomment>
        <translation>перезаписал бы %1 — исходный файл, который тоже кодируется в этом пакете</translation>
    </message>
    <message>
        <source>would overwrite %1, which an earlier file of this batch wrote</source>
        <extracomment>Why a file is not encoded: two sources would both make the output named %1</extracomment>
        <translation>перезаписал бы %1, уже записанный ранее другим файлом этого пакета</translation>
    </message>
</context>
<context>
    <name>kestrova::OutputPlan</name>
    <message>
        <source>no language</source>
        <extracomment>In a list of a film&apos;s tracks&apos; languages (&quot;eng, no language&quot;), a track with no language tag</extracomment>
        <translation>без языка</translation>
    </message>
    <message numerus="yes">
        <source>%n picture subtitle tracks</source>
        <extracomment>The start of &quot;2 picture subtitle tracks (eng, fra) cannot be kept in MP4&quot;: subtitles stored as pictures</extracomment>
        <translation>
            <numerusform>%n дорожка графических субтитров</numerusform>
            <numerusform>%n дорожки графических субтитров</numerusform>
            <numerusform>%n дорожек графических субтитров</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n subtitle tracks</source>
        <extracomment>The start of &quot;2 subtitle tracks (eng, fra) ...&quot;: text subtitles</extracomment>
        <translation>
            <numerusform>%n дорожка субтитров</numerusform>
            <numerusform>%n дорожки субтитров</numerusform>
            <numerusform>%n дорожек субтитров</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n audio tracks</source>
        <extracomment>The start of &quot;2 audio tracks (eng, fra) ...&quot;</extracomment>
        <translation>
            <numerusform>%n звуковая дорожка</numerusform>
            <numerusform>%n звуковые дорожки</numerusform>
            <numerusform>%n звуковых дорожек</numerusform>
        </translation>
    </message>
    <message>
        <source>stereo</source>
        <extracomment>Sound of two channels, in &quot;2 audio tracks (eng) down-mixed to stereo: ...&quot;</extracomment>
        <translation>стерео</translation>
    </message>
    <message>
        <source>mono</source>
        <translation>моно</translation>
    </message>
    <message>
        <source>%1 (%2) cannot be kept in MP4</source>
        <extracomment>In the closing box&apos;s details: %1 is &quot;2 picture subtitle tracks&quot;, %2 their languages (&quot;eng, fra&quot;)</extracomment>
        <translation>%1 (%2) нельзя сохранить в MP4</translation>
    </message>
    <message>
        <source>unknown</source>
        <extracomment>A subtitle format ffmpeg gave no name for, in a list of format names (&quot;ass, unknown&quot;)</extracomment>
        <translation>неизвестный</translation>
    </message>
    <message>
        <source>%1 (%2) in a format MP4 cannot hold (%3)</source>
        <extracomment>%1 is &quot;2 subtitle tracks&quot;, %2 their languages (&quot;eng, fra&quot;), %3 their formats&apos; names (&quot;dvb_teletext&quot;)</extracomment>
        <translation>%1 (%2) в формате, который MP4 не поддерживает (%3)</translation>
    </message>
    <message>
        <source>%1 (%2) that ffmpeg cannot read left out</source>
        <extracomment>%1 is &quot;2 subtitle tracks&quot; or &quot;2 audio tracks&quot;, %2 their languages (&quot;eng, fra&quot;)</extracomment>
        <translation>пропущено (ffmpeg не может прочитать): %1 (%2)</translation>
    </message>
    <message>
        <source>%1 (%2) left out: this ffmpeg cannot write MP4 text</source>
        <extracomment>%1 is &quot;2 subtitle tracks&quot;, %2 their languages (&quot;eng, fra&quot;); MP4 text is MP4&apos;s subtitle format</extracomment>
        <translation>пропущено: %1 (%2) — этот ffmpeg не умеет записывать текстовые субтитры MP4</translation>
    </message>
    <message>
        <source>%1 (%2) left out: AAC cannot carry its %3 channels as they are, and ffmpeg cannot tell which is which to down-mix them</source>
        <extracomment>%1 is &quot;1 audio track&quot;, %2 its language (&quot;eng&quot;), %3 its number of channels (10)</extracomment>
        <translation>пропущено: %1 (%2) — AAC не может передать все её каналы (%3) как есть, а ffmpeg не может определить, какой канал какой, чтобы свести их</translation>
    </message>
    <message>
        <source>%1 (%2) left out: AAC cannot carry their channels as they are, and ffmpeg cannot tell which is which to down-mix them</source>
        <extracomment>%1 is &quot;2 audio tracks&quot;, %2 their languages (&quot;eng, fra&quot;)</extracomment>
        <translation>пропущено: %1 (%2) — AAC не может передать их каналы как есть, а ffmpeg не может определить, какой канал какой, чтобы свести их</translation>
    </message>
    <message>
        <source>%1 (%2) down-mixed to %3: AAC cannot carry its %4 channels as they are</source>
        <extracomment>%1 is &quot;1 audio track&quot;, %2 its language (&quot;eng&quot;), %3 &quot;5.1&quot;, &quot;stereo&quot; or &quot;mono&quot;, %4 its channels (10)</extracomment>
        <translation>%1 (%2): сведено в %3 — AAC не может передать все её каналы (%4) как есть</translation>
    </message>
    <message>
        <source>%1 (%2) down-mixed to %3: AAC cannot carry their channels as they are</source>
        <extracomment>%1 is &quot;2 audio tracks&quot;, %2 their languages (&quot;eng, fra&quot;), %3 &quot;5.1&quot;, &quot;stereo&quot; or &quot;mono&quot;</extracomment>
        <translation>%1 (%2): сведено в %3 — AAC не может передать их каналы как есть</translation>
    </message>
    <message numerus="yes">
        <source>%n more video streams left out: the output keeps one picture</source>
        <extracomment>A film with more than one picture: the output keeps the first, %n more are left out</extracomment>
        <translation>
            <numerusform>пропущен ещё %n видеопоток: в выходном файле остаётся только один</numerusform>
            <numerusform>пропущено ещё %n видеопотока: в выходном файле остаётся только один</numerusform>
            <numerusform>пропущено ещё %n видеопотоков: в выходном файле остаётся только один</numerusform>
        </translation>
    </message>
    <message>
        <source>the attached picture %1 is in a format ffmpeg cannot take as a cover</source>
        <extracomment>%1 is the attached picture&apos;s name (or several, &quot;a.png, b.bmp&quot;); a cover is the picture a player shows</extracomment>
        <translation>вложенное изображение %1 в формате, который ffmpeg не может использовать как обложку</translation>
    </message>
    <message>
        <source>HDR picture kept as it is: %1</source>
        <extracomment>%1 is why the picture could not be tone-mapped to SDR</extracomment>
        <translation>HDR-изображение оставлено как есть: %1</translation>
    </message>
    <message>
        <source>the picture is %1, not H.264</source>
        <extracomment>Why a picture was encoded, not copied: %1 is its codec (&quot;HEVC&quot;)</extracomment>
        <translation>изображение в %1, а не в H.264</translation>
    </message>
    <message>
        <source>profile %1 is not Constrained Baseline, Main or High</source>
        <extracomment>Why a picture was encoded, not copied: %1 is its H.264 profile as ffprobe names it (&quot;High 10&quot;)</extracomment>
        <translation>профиль %1 — не Constrained Baseline, Main или High</translation>
    </message>
    <message>
        <source>its pixels (%1) are not 8-bit 4:2:0</source>
        <extracomment>Why a picture was encoded, not copied: %1 is its pixel format as ffmpeg names it (&quot;yuv420p10le&quot;)</extracomment>
        <translation>его пиксели (%1) — не 8 бит 4:2:0</translation>
    </message>
    <message>
        <source>its level is not marked</source>
        <translation>его уровень не указан</translation>
    </message>
    <message>
        <source>its size and frame rate need level %1, above 4.2</source>
        <extracomment>Why a picture was encoded, not copied: %1 is an H.264 level (&quot;5.1&quot;)</extracomment>
        <translation>его размер и частота кадров требуют уровня %1, выше 4.2</translation>
    </message>
    <message>
        <source>level %1 is above %2</source>
        <extracomment>Why a picture was encoded, not copied: %1 is its H.264 level, %2 the highest copied (&quot;4.1&quot;)</extracomment>
        <translation>уровень %1 выше %2</translation>
    </message>
    <message>
        <source>its bit rate is not known</source>
        <translation>его битрейт неизвестен</translation>
    </message>
    <message>
        <source>bit rate %1 Mbit/s is above level %2&apos;s %3 Mbit/s</source>
        <extracomment>Why a picture was encoded, not copied: %1 its bit rate and %3 the limit of level %2, both in Mbit/s</extracomment>
        <translation>битрейт %1 Мбит/с выше %3 Мбит/с уровня %2</translation>
    </message>
    <message>
        <source>it is interlaced</source>
        <translation>оно чересстрочное</translation>
    </message>
    <message>
        <source>it is HDR (%1)</source>
        <extracomment>Why a picture was encoded, not copied: %1 is &quot;PQ&quot; or &quot;HLG&quot;</extracomment>
        <translation>оно в HDR (%1)</translation>
    </message>
    <message>
        <source>its colours are BT.2020</source>
        <translation>его цвета в BT.2020</translation>
    </message>
    <message>
        <source>it is stored turned by %1 degrees</source>
        <extracomment>Why a picture was encoded, not copied: %1 is the degrees it is turned by (90)</extracomment>
        <translation>оно сохранено повёрнутым на %1 градусов</translation>
    </message>
    <message>
        <source>its pixels are not square (%1)</source>
        <extracomment>Why a picture was encoded, not copied: %1 is its pixels&apos; shape (&quot;4:3&quot;)</extracomment>
        <translation>его пиксели не квадратные (%1)</translation>
    </message>
    <message>
        <source>its shorter side (%1) is above %2</source>
        <extracomment>Why a picture was encoded, not copied: %1 is its shorter side, %2 the chosen maximum (720)</extracomment>
        <translation>его меньшая сторона (%1) больше %2</translation>
    </message>
    <message>
        <source>picture copied as it was (H.264 %1, level %2)</source>
        <extracomment>In the closing box&apos;s details: the picture went into the output as it was; %1 is its H.264 profile (&quot;High&quot;), %2 its level (&quot;4.0&quot;)</extracomment>
        <translation>изображение скопировано как есть (H.264 %1, уровень %2)</translation>
    </message>
    <message>
        <source>; sound encoded to AAC</source>
        <extracomment>Follows &quot;picture copied as it was (H.264 High, level 4.0)&quot; when a sound track was not AAC-LC</extracomment>
        <translation>; звук закодирован в AAC</translation>
    </message>
    <message>
        <source>encoded: %1</source>
        <extracomment>In the closing box&apos;s details: the picture missed being copied by one condition, %1 (&quot;level 5.1 is above 4.1&quot;)</extracomment>
        <translation>закодировано: %1</translation>
    </message>
</context>
<context>
    <name>kestrova::Power</name>
    <message>
        <source>no system bus to ask the login manager on</source>
        <translation>нет системной шины, чтобы обратиться к менеджеру входа в систему</translation>
    </message>
    <message>
        <source>the login manager did not answer (%1)</source>
        <translation>менеджер входа в систему не ответил (%1)</translation>
    </message>
    <message>
        <source>the system does not allow it (%1: %2)</source>
        <extracomment>Why the machine did not sleep or shut down: %1 is the login manager&apos;s question (CanSuspend), %2 its answer (no, challenge)</extracomment>
        <translation>система этого не разрешает (%1: %2)</translation>
    </message>
    <message>
        <source>the login manager refused (%1)</source>
        <translation>менеджер входа в систему отказал (%1)</translation>
    </message>
    <message>
        <source>the shutdown privilege was refused (%1)</source>
        <translation>в праве на выключение отказано (%1)</translation>
    </message>
    <message>
        <source>this system is not asked yet</source>
        <translation>в этой системе такой запрос пока не поддерживается</translation>
    </message>
</context>
<context>
    <name>kestrova::Probe</name>
    <message>
        <source>the answer is not JSON (%1)</source>
        <extracomment>Why ffprobe&apos;s answer about a file could not be read: %1 is the parser&apos;s own words</extracomment>
        <translation>ответ не в формате JSON (%1)</translation>
    </message>
    <message>
        <source>the size &quot;%1,%2&quot; is not two whole numbers</source>
        <extracomment>Why ffprobe&apos;s answer about a file could not be read: %1 and %2 are the width and height it gave</extracomment>
        <translation>размер «%1,%2» — не два целых числа</translation>
    </message>
</context>
<context>
    <name>kestrova::SourceListing</name>
    <message>
        <source>Not encoding %1: it is the output of another file of this folder</source>
        <extracomment>A log line: %1 is a file of the input folder left out, since an earlier run made it from another file</extracomment>
        <translation>%1 не кодируется: это выходной файл другого файла этой папки</translation>
    </message>
    <message>
        <source>%1: the folder cannot be read (%2)</source>
        <translation>%1: не удаётся прочитать папку (%2)</translation>
    </message>
    <message>
        <source>Not listed: %1</source>
        <extracomment>A log line: %1 is a subfolder that could not be read, and why</extracomment>
        <translation>Не просмотрено: %1</translation>
    </message>
    <message>
        <source>Cannot list the input folder %1: %2</source>
        <extracomment>A line on standard error: %1 is the input folder, %2 the system&apos;s own words</extracomment>
        <translation>Не удаётся получить список файлов входной папки %1: %2</translation>
    </message>
</context>
<context>
    <name>kestrova::TimeLeft</name>
    <message numerus="yes">
        <source>About %n seconds left</source>
        <extracomment>The estimate under the overall bar; %n is a multiple of 5</extracomment>
        <translation>
            <numerusform>Осталось около %n секунды</numerusform>
            <numerusform>Осталось около %n секунд</numerusform>
            <numerusform>Осталось около %n секунд</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>About %n minutes left</source>
        <extracomment>The estimate under the overall bar</extracomment>
        <translation>
            <numerusform>Осталось около %n минуты</numerusform>
            <numerusform>Осталось около %n минут</numerusform>
            <numerusform>Осталось около %n минут</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>About %n hours left</source>
        <extracomment>The estimate under the overall bar, whole hours</extracomment>
        <translation>
            <numerusform>Осталось около %n часа</numerusform>
            <numerusform>Осталось около %n часов</numerusform>
            <numerusform>Осталось около %n часов</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n hours</source>
        <extracomment>The hours of &quot;About %1 %2 left&quot;</extracomment>
        <translation>
            <numerusform>%n часа</numerusform>
            <numerusform>%n часов</numerusform>
            <numerusform>%n часов</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n minutes</source>
        <extracomment>The minutes of &quot;About %1 %2 left&quot;</extracomment>
        <translation>
            <numerusform>%n минуты</numerusform>
            <numerusform>%n минут</numerusform>
            <numerusform>%n минут</numerusform>
        </translation>
    </message>
    <message>
        <source>About %1 %2 left</source>
        <extracomment>The estimate under the overall bar: %1 is the hours (&quot;2 hours&quot;), %2 the minutes (&quot;5 minutes&quot;)</extracomment>
        <translation>Осталось около %1 %2</translation>
    </message>
</context>
<context>
    <name>kestrova::WhenDone</name>
    <message>
        <source>Sleep</source>
        <extracomment>A choice of the &quot;When done:&quot; list: put the machine to sleep</extracomment>
        <translation>Спящий режим</translation>
    </message>
    <message>
        <source>Shut down</source>
        <extracomment>A choice of the &quot;When done:&quot; list: turn the machine off</extracomment>
        <translation>Выключить компьютер</translation>
    </message>
    <message>
        <source>Do nothing</source>
        <extracomment>A choice of the &quot;When done:&quot; list: the machine stays on (the default)</extracomment>
        <translation>Ничего не делать</translation>
    </message>
    <message numerus="yes">
        <source>Shutting down in %n seconds</source>
        <extracomment>The countdown once a batch is done, counting down to 0 each second; Cancel stops it</extracomment>
        <translation>
            <numerusform>Выключение через %n секунду</numerusform>
            <numerusform>Выключение через %n секунды</numerusform>
            <numerusform>Выключение через %n секунд</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Going to sleep in %n seconds</source>
        <extracomment>The countdown once a batch is done, counting down to 0 each second; Cancel stops it</extracomment>
        <translation>
            <numerusform>Переход в спящий режим через %n секунду</numerusform>
            <numerusform>Переход в спящий режим через %n секунды</numerusform>
            <numerusform>Переход в спящий режим через %n секунд</numerusform>
        </translation>
    </message>
    <message>
        <source>Could not shut down: %1</source>
        <extracomment>In the status line: %1 is the system&apos;s reason, in its own words</extracomment>
        <translation>Не удалось выключить компьютер: %1</translation>
    </message>
    <message>
        <source>Could not go to sleep: %1</source>
        <extracomment>In the status line: %1 is the system&apos;s reason, in its own words</extracomment>
        <translation>Не удалось перейти в спящий режим: %1</translation>
    </message>
</context>
<context>
    <name>kestrova::WorkFolders</name>
    <message>
        <source>the output folder could not be written to</source>
        <extracomment>Why a file failed</extracomment>
        <translation>в выходную папку не удалось записать</translation>
    </message>
    <message>
        <source>another Kestrova (on host %1) is writing %2</source>
        <extracomment>Why a file is left alone: another machine (%1 is its host name) writes its output, named %2</extracomment>
        <translation>другой экземпляр Kestrova (на компьютере %1) записывает %2</translation>
    </message>
    <message>
        <source>another Kestrova is writing %1</source>
        <extracomment>Why a file is left alone: another Kestrova on this machine writes its output, named %1</extracomment>
        <translation>другой экземпляр Kestrova записывает %1</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>Re-encodes a folder of videos for TV and computer playback. Without a display, use kestrova-cli.</source>
        <extracomment>kestrova --help; kestrova-cli is the command&apos;s name</extracomment>
        <translation>Перекодирует папку с видео для просмотра на телевизоре и компьютере. Без дисплея используйте kestrova-cli.</translation>
    </message>
    <message>
        <source>The folder of videos to encode.</source>
        <extracomment>kestrova --help: what the argument INPUT_FOLDER is (the name itself stays as it is)</extracomment>
        <translation>Папка с видео для кодирования.</translation>
    </message>
    <message>
        <source>Where the MP4 files go.</source>
        <extracomment>kestrova --help: what the argument OUTPUT_FOLDER is (the name itself stays as it is)</extracomment>
        <translation>Куда сохранять файлы MP4.</translation>
    </message>
    <message>
        <source>Kestrova: no folder %1</source>
        <extracomment>On standard error: %1 is what was given on the command line</extracomment>
        <translation>Kestrova: нет папки %1</translation>
    </message>
</context>
</TS>
