<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="en">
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
        <translation>Kodiert jede Videodatei in INPUT_FOLDER (mit -r auch die der Unterordner) in
eine MP4-Datei in OUTPUT_FOLDER, die auf Fernsehern und Computern läuft, wie
im Kestrova-Fenster.</translation>
    </message>
    <message>
        <source>The most lines the shorter side keeps: 1080 (the default) or 720.</source>
        <translation>Höchstzahl der Zeilen der kürzeren Bildseite: 1080 (Standard) oder 720.</translation>
    </message>
    <message>
        <source>Leave out a source whose output is already complete and made from it as it is now, for the same maximum (its time, stamp and length).</source>
        <translation>Eine Quelle auslassen, deren Ausgabe bereits vollständig ist und aus der Quelle in ihrem jetzigen Zustand für dasselbe Maximum erstellt wurde (geprüft an Zeit, Herkunftsvermerk und Dauer der Ausgabe).</translation>
    </message>
    <message>
        <source>Take only the sources whose names fall to shard K of N, so that N machines or processes share one folder.</source>
        <translation>Nur die Quellen verarbeiten, deren Namen auf Teil K von N entfallen, damit sich N Rechner oder Prozesse einen Ordner teilen.</translation>
    </message>
    <message>
        <source>Take the subfolders too (not hidden ones, nor links to folders), each output in the same subfolder of OUTPUT_FOLDER.</source>
        <translation>Auch Unterordner einbeziehen (keine versteckten und keine Verknüpfungen auf Ordner), jede Ausgabe im entsprechenden Unterordner von OUTPUT_FOLDER.</translation>
    </message>
    <message>
        <source>Keep going once the folder is done: encode each new or changed video file once it has stopped changing, until stopped (Ctrl+C, SIGTERM). Files already converted are left out, as with --skip-done.</source>
        <translation>Weiterlaufen, wenn der Ordner fertig ist: jede neue oder geänderte Videodatei kodieren, sobald sie sich nicht mehr ändert, bis zum Stoppen (Strg+C, SIGTERM). Bereits kodierte Dateien werden ausgelassen, wie mit --skip-done.</translation>
    </message>
    <message>
        <source>With --watch: how long a file must stay unchanged before it is taken (default 60), so that a copy under way is never taken half-written.</source>
        <translation>Mit --watch: wie lange eine Datei unverändert bleiben muss, bevor sie verarbeitet wird (Standard 60), damit eine laufende Kopie nie halb geschrieben verarbeitet wird.</translation>
    </message>
    <message>
        <source>With --watch: how often the folder is looked at (default 30); network drives send no word of changes.</source>
        <translation>Mit --watch: wie oft der Ordner geprüft wird (Standard 30); Netzlaufwerke melden keine Änderungen.</translation>
    </message>
    <message>
        <source>Once the batch has ended by itself (not stopped), put the machine to sleep or shut it down, after a countdown on standard error that Ctrl+C cancels.</source>
        <translation>Wenn der Stapel von selbst geendet hat (nicht gestoppt), den Rechner in den Energiesparmodus versetzen oder herunterfahren, nach einem Countdown auf der Standardfehlerausgabe, den Strg+C abbricht.</translation>
    </message>
    <message>
        <source>With --when-done: the countdown (default 60).</source>
        <translation>Mit --when-done: der Countdown (Standard 60).</translation>
    </message>
    <message>
        <source>Write one JSON object a line, for schedulers and dashboards.</source>
        <translation>Ein JSON-Objekt pro Zeile schreiben, für Planer und Dashboards.</translation>
    </message>
    <message>
        <source>Say nothing while the batch runs: only its summary.</source>
        <translation>Während der Stapel läuft, nichts ausgeben: nur die Zusammenfassung.</translation>
    </message>
    <message>
        <source>Show this help.</source>
        <translation>Diese Hilfe anzeigen.</translation>
    </message>
    <message>
        <source>Show the version.</source>
        <translation>Die Version anzeigen.</translation>
    </message>
    <message>
        <source>The folder of videos to encode.</source>
        <translation>Der Ordner mit den zu kodierenden Videos.</translation>
    </message>
    <message>
        <source>Where the MP4 files go (made if missing).</source>
        <translation>Wohin die MP4-Dateien kommen (wird bei Bedarf angelegt).</translation>
    </message>
    <message>
        <source>kestrova-cli: %1
Try &apos;kestrova-cli --help&apos; for more information.</source>
        <extracomment>%1 is one of the usage errors below; --help and kestrova-cli stay as they are</extracomment>
        <translation>kestrova-cli: %1
„kestrova-cli --help“ liefert weitere Informationen.</translation>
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
Exit-Status: 0 alle Dateien kodiert, 1 einige fehlgeschlagen oder der Bericht
nicht schreibbar, 2 falscher Aufruf oder ein Ordner, der nicht lesbar ist,
3 ffmpeg oder ffprobe nicht gefunden, 130 unterbrochen (Strg+C; auch SIGTERM
und SIGHUP stoppen es, und es endet durch das Signal, wie es eine Shell
erwartet; ebenso --watch, das bis zum Stoppen läuft).
</translation>
    </message>
    <message>
        <source>an input folder and an output folder are needed</source>
        <translation>ein Eingabeordner und ein Ausgabeordner werden benötigt</translation>
    </message>
    <message>
        <source>only an input folder and an output folder are taken</source>
        <translation>nur ein Eingabeordner und ein Ausgabeordner sind möglich</translation>
    </message>
    <message>
        <source>--max is 1080 or 720, not &apos;%1&apos;</source>
        <translation>--max ist 1080 oder 720, nicht „%1“</translation>
    </message>
    <message>
        <source>--shard is K/N with 1 &lt;= K &lt;= N, not &apos;%1&apos;</source>
        <translation>--shard ist K/N mit 1 &lt;= K &lt;= N, nicht „%1“</translation>
    </message>
    <message>
        <source>--settle and --poll go with --watch</source>
        <translation>--settle und --poll gehören zu --watch</translation>
    </message>
    <message>
        <source>--settle is a number of seconds, not &apos;%1&apos;</source>
        <translation>--settle ist eine Anzahl Sekunden, nicht „%1“</translation>
    </message>
    <message>
        <source>--poll is a number of seconds above 0, not &apos;%1&apos;</source>
        <translation>--poll ist eine Anzahl Sekunden über 0, nicht „%1“</translation>
    </message>
    <message>
        <source>--when-done is sleep or shutdown, not &apos;%1&apos;</source>
        <translation>--when-done ist sleep oder shutdown, nicht „%1“</translation>
    </message>
    <message>
        <source>--when-done does not go with --watch, which runs until stopped</source>
        <translation>--when-done passt nicht zu --watch, das bis zum Stoppen läuft</translation>
    </message>
    <message>
        <source>--when-done-after goes with --when-done</source>
        <translation>--when-done-after gehört zu --when-done</translation>
    </message>
    <message>
        <source>--when-done-after is a number of seconds, not &apos;%1&apos;</source>
        <translation>--when-done-after ist eine Anzahl Sekunden, nicht „%1“</translation>
    </message>
    <message>
        <source> %1 %2%  %3% done</source>
        <extracomment>The live line on a terminal, after &quot;[3/10] name&quot;: %1 is the bar, %2 the file&apos;s percentage, %3 the batch&apos;s</extracomment>
        <translation> %1 %2 %  %3 % gesamt</translation>
    </message>
    <message>
        <source>Encoding %1/%2: %3</source>
        <extracomment>The report: file %1 of %2 begins; %3 is its name</extracomment>
        <translation>Kodierung %1/%2: %3</translation>
    </message>
    <message>
        <source>Encoded %1/%2: %3</source>
        <extracomment>The report: file %1 of %2, named %3, is encoded</extracomment>
        <translation>Kodiert %1/%2: %3</translation>
    </message>
    <message>
        <source> (%1)</source>
        <extracomment>After &quot;Encoded 1/2: name&quot;: %1 is a warning about the output</extracomment>
        <translation> (%1)</translation>
    </message>
    <message>
        <source>Failed %1/%2: %3: %4</source>
        <extracomment>The report: file %1 of %2, named %3, failed; %4 is why</extracomment>
        <translation>Fehlgeschlagen %1/%2: %3: %4</translation>
    </message>
    <message>
        <source>Already done %1/%2: %3</source>
        <extracomment>The report: file %1 of %2, named %3, has an output an earlier run finished, kept as it is</extracomment>
        <translation>Bereits erledigt %1/%2: %3</translation>
    </message>
    <message>
        <source>Stopped %1/%2: %3</source>
        <extracomment>The report: file %1 of %2, named %3, was cut short by a stop</extracomment>
        <translation>Gestoppt %1/%2: %3</translation>
    </message>
    <message>
        <source>Failures and warnings:</source>
        <extracomment>The heading of the report&apos;s list of files that failed or came out with a warning</extracomment>
        <translation>Fehler und Warnungen:</translation>
    </message>
    <message>
        <source>Interrupted: %1 was stopped and left no output.</source>
        <extracomment>The report&apos;s end after Ctrl+C: %1 is the name of the file that was being encoded</extracomment>
        <translation>Unterbrochen: %1 wurde gestoppt und hat keine Ausgabe hinterlassen.</translation>
    </message>
    <message>
        <source>Interrupted: no file was cut short; every file finished is kept.</source>
        <translation>Unterbrochen: keine Datei wurde abgebrochen; jede fertige Datei bleibt erhalten.</translation>
    </message>
    <message>
        <source>kestrova-cli: the output folder %1 cannot be made</source>
        <extracomment>On standard error: %1 is the output folder given</extracomment>
        <translation>kestrova-cli: der Ausgabeordner %1 kann nicht angelegt werden</translation>
    </message>
    <message>
        <source> (Ctrl+C cancels)</source>
        <extracomment>After the countdown (&quot;Going to sleep in 42 seconds&quot;) on standard error</extracomment>
        <translation> (Strg+C bricht ab)</translation>
    </message>
    <message>
        <source>shutting down</source>
        <extracomment>The countdown&apos;s end on standard error, after &quot;kestrova-cli: &quot;</extracomment>
        <translation>wird heruntergefahren</translation>
    </message>
    <message>
        <source>going to sleep</source>
        <translation>Energiesparmodus wird aktiviert</translation>
    </message>
    <message>
        <source>cancelled; the machine stays on</source>
        <extracomment>Ctrl+C during the countdown, on standard error after &quot;kestrova-cli: &quot;</extracomment>
        <translation>abgebrochen; der Rechner bleibt an</translation>
    </message>
    <message>
        <source>kestrova-cli: cannot write the report: %1</source>
        <extracomment>On standard error: %1 is the system&apos;s reason (&quot;No space left on device&quot;)</extracomment>
        <translation>kestrova-cli: der Bericht kann nicht geschrieben werden: %1</translation>
    </message>
    <message>
        <source>kestrova-cli: ffmpeg or ffprobe is not installed or not on PATH (each must start and answer &quot;-version&quot; as itself, with status 0, within 5 seconds): %1</source>
        <extracomment>On standard error: %1 is what went wrong with each tool; PATH and &quot;-version&quot; stay as they are</extracomment>
        <translation>kestrova-cli: ffmpeg oder ffprobe ist nicht installiert oder nicht im PATH (jedes muss starten und auf „-version“ als es selbst antworten, mit Status 0, innerhalb von 5 Sekunden): %1</translation>
    </message>
    <message>
        <source>How many files are encoded at once: auto (the default) starts another while the processors have time to spare and memory for it; 1 is one after another.</source>
        <translation>Wie viele Dateien gleichzeitig kodiert werden: auto (Standard) startet eine weitere, solange die Prozessoren Zeit übrig haben und der Speicher dafür reicht; 1 heißt eine nach der anderen.</translation>
    </message>
    <message>
        <source>--jobs is auto or a number from 1 to 1024, not &apos;%1&apos;</source>
        <translation>--jobs ist auto oder eine Zahl von 1 bis 1024, nicht „%1“</translation>
    </message>
    <message>
        <source>Copy video that already plays on a TV (H.264 at a level TVs decode, 8-bit 4:2:0, SDR, within the maximum) as it is, rather than encode it again; AAC sound too.</source>
        <translation>Video, das schon auf einem Fernseher läuft (H.264 in einem Level, das Fernseher decodieren, 8 Bit 4:2:0, SDR, innerhalb des Maximums), unverändert kopieren statt es neu zu kodieren; AAC-Ton ebenso.</translation>
    </message>
    <message>
        <source>Copying %1</source>
        <extracomment>The live line&apos;s name of a file whose picture is copied as it is, not encoded: %1 is its name</extracomment>
        <translation>Kopiere %1</translation>
    </message>
    <message>
        <source>Copying %1/%2: %3</source>
        <extracomment>The report: file %1 of %2, named %3, already plays on a TV: its picture is copied, not encoded</extracomment>
        <translation>Kopieren %1/%2: %3</translation>
    </message>
    <message>
        <source>Copied %1/%2: %3</source>
        <extracomment>The report: file %1 of %2, named %3, is done, its picture copied as it was</extracomment>
        <translation>Kopiert %1/%2: %3</translation>
    </message>
</context>
<context>
    <name>kestrova::BatchRun</name>
    <message>
        <source>Encoding %1/%2: %3</source>
        <extracomment>The status line: file %1 of %2 is being encoded; %3 is its name</extracomment>
        <translation>Kodierung %1/%2: %3</translation>
    </message>
    <message>
        <source>Output folder: %1</source>
        <extracomment>The closing box&apos;s last line: %1 is the output folder</extracomment>
        <translation>Ausgabeordner: %1</translation>
    </message>
    <message numerus="yes">
        <source>(%n earlier lines are in the log only)</source>
        <extracomment>The first line of the closing box&apos;s details when they were cut short: %n lines more are in the log</extracomment>
        <translation>
            <numerusform>(%n frühere Zeile steht nur im Protokoll)</numerusform>
            <numerusform>(%n frühere Zeilen stehen nur im Protokoll)</numerusform>
        </translation>
    </message>
    <message>
        <source>
Already done: %1</source>
        <extracomment>A line of the closing box, under &quot;Failed: %2&quot;: how many sources an earlier run had finished</extracomment>
        <translation>
Bereits erledigt: %1</translation>
    </message>
    <message>
        <source>Stopped by user.</source>
        <extracomment>The status line once the user pressed STOP</extracomment>
        <translation>Vom Benutzer gestoppt.</translation>
    </message>
    <message>
        <source>Stopped</source>
        <extracomment>The title of the box after STOP</extracomment>
        <translation>Gestoppt</translation>
    </message>
    <message>
        <source>Encoding stopped.

Completed: %1
Failed: %2</source>
        <extracomment>The box after STOP: %1 files were encoded, %2 failed</extracomment>
        <translation>Kodierung gestoppt.

Abgeschlossen: %1
Fehlgeschlagen: %2</translation>
    </message>
    <message numerus="yes">
        <source>Complete! %n videos encoded.</source>
        <extracomment>The status line at the end: %n videos were encoded</extracomment>
        <translation>
            <numerusform>Fertig! %n Video kodiert.</numerusform>
            <numerusform>Fertig! %n Videos kodiert.</numerusform>
        </translation>
    </message>
    <message>
        <source>Complete!</source>
        <extracomment>The title of the closing box</extracomment>
        <translation>Fertig!</translation>
    </message>
    <message>
        <source>All videos processed!

Successfully encoded: %1
Failed: %2%3</source>
        <extracomment>The closing box: %1 files were encoded, %2 failed; %3 is an &quot;Already done&quot; line or nothing</extracomment>
        <translation>Alle Videos verarbeitet!

Erfolgreich kodiert: %1
Fehlgeschlagen: %2%3</translation>
    </message>
    <message>
        <source>No video files found in input folder!</source>
        <extracomment>The status line when the input folder holds no video</extracomment>
        <translation>Keine Videodateien im Eingabeordner gefunden.</translation>
    </message>
    <message>
        <source>No Videos Found</source>
        <extracomment>The title of the box when the input folder holds no video</extracomment>
        <translation>Keine Videos gefunden</translation>
    </message>
    <message>
        <source>No supported video files found.

Supported formats: %1</source>
        <extracomment>The box when the input folder holds no video: %1 is the list of file name endings (&quot;.mp4, .mov, ...&quot;)</extracomment>
        <translation>Keine unterstützten Videodateien gefunden.

Unterstützte Formate: %1</translation>
    </message>
    <message numerus="yes">
        <source>Left out %n Mac companion files (._ names)</source>
        <extracomment>A line of the closing box&apos;s details: %n files whose names begin with &quot;._&quot; (made by a Mac beside each file) were not taken as videos</extracomment>
        <translation>
            <numerusform>%n Mac-Begleitdatei ausgelassen (Name beginnt mit ._)</numerusform>
            <numerusform>%n Mac-Begleitdateien ausgelassen (Namen beginnen mit ._)</numerusform>
        </translation>
    </message>
    <message>
        <source>Not started: the input folder cannot be read.</source>
        <extracomment>The status line when the input folder cannot be listed</extracomment>
        <translation>Nicht gestartet: der Eingabeordner kann nicht gelesen werden.</translation>
    </message>
    <message>
        <source>Cannot Read Input Folder</source>
        <extracomment>The title of the box when the input folder cannot be listed</extracomment>
        <translation>Eingabeordner nicht lesbar</translation>
    </message>
    <message>
        <source>The input folder cannot be read:

%1

%2</source>
        <extracomment>The box when the input folder cannot be listed: %1 is the folder, %2 the system&apos;s reason</extracomment>
        <translation>Der Eingabeordner kann nicht gelesen werden:

%1

%2</translation>
    </message>
    <message>
        <source>
Can resume: %1</source>
        <extracomment>A line of the box after STOP, one per long file whose finished pieces are kept: the next START goes on from where it stopped; %1 is the file&apos;s name</extracomment>
        <translation>
Fortsetzbar: %1</translation>
    </message>
    <message numerus="yes">
        <source>Encoding %1/%2: %3 and %n more</source>
        <extracomment>The status line with several files encoded at once: the first of them (file %1 of %2, named %3) and how many more</extracomment>
        <translation>
            <numerusform>Kodierung %1/%2: %3 und %n weitere</numerusform>
            <numerusform>Kodierung %1/%2: %3 und %n weitere</numerusform>
        </translation>
    </message>
    <message>
        <source>Error encoding %1: %2</source>
        <translation>Fehler beim Kodieren von %1: %2</translation>
    </message>
    <message>
        <source>Not encoding %1: %2</source>
        <translation>%1 wird nicht kodiert: %2</translation>
    </message>
    <message>
        <source>Not encoding %1: already done (%2 is complete and made from it)</source>
        <translation>%1 wird nicht kodiert: bereits erledigt (%2 ist vollständig und daraus erstellt)</translation>
    </message>
    <message>
        <source>Copying %1/%2: %3</source>
        <extracomment>The status line: file %1 of %2, named %3, already plays on a TV and is copied, not encoded</extracomment>
        <translation>Kopieren %1/%2: %3</translation>
    </message>
    <message numerus="yes">
        <source>Copying %1/%2: %3 and %n more</source>
        <extracomment>The status line with several files at once: the first of them (file %1 of %2, named %3) is copied</extracomment>
        <translation>
            <numerusform>Kopieren %1/%2: %3 und %n weitere</numerusform>
            <numerusform>Kopieren %1/%2: %3 und %n weitere</numerusform>
        </translation>
    </message>
    <message>
        <source>
Copied as it was: %1</source>
        <extracomment>A line of the closing box, under &quot;Failed: %2&quot;: how many of the files encoded had their picture copied as it was, since it already played on a TV</extracomment>
        <translation>
Unverändert kopiert: %1</translation>
    </message>
</context>
<context>
    <name>kestrova::BatchSession</name>
    <message>
        <source>Checking ffmpeg and ffprobe...</source>
        <extracomment>The status line while START makes sure the two tools run, before a batch begins</extracomment>
        <translation>ffmpeg und ffprobe werden geprüft …</translation>
    </message>
    <message>
        <source>Stopped: the batch did not start</source>
        <extracomment>The status line after STOP pressed while START was still checking the tools</extracomment>
        <translation>Gestoppt: Der Stapel wurde nicht begonnen</translation>
    </message>
</context>
<context>
    <name>kestrova::ChildProcess</name>
    <message>
        <source>timed out after %1 seconds</source>
        <extracomment>Why a tool gave no answer: %1 is a number of seconds, possibly with decimals</extracomment>
        <translation>Zeitüberschreitung nach %1 Sekunden</translation>
    </message>
    <message>
        <source>ended by a signal</source>
        <translation>durch ein Signal beendet</translation>
    </message>
    <message>
        <source>Could not make the job that ends ffmpeg with Kestrova (%1); an encoder may outlive a Kestrova that is killed</source>
        <translation>Die Prozessgruppe, die ffmpeg mit Kestrova beendet, konnte nicht erstellt werden (%1); ein Encoder kann ein gewaltsam beendetes Kestrova überdauern</translation>
    </message>
    <message>
        <source>Could not set the job that ends ffmpeg with Kestrova (%1); an encoder may outlive a Kestrova that is killed</source>
        <translation>Die Prozessgruppe, die ffmpeg mit Kestrova beendet, konnte nicht eingerichtet werden (%1); ein Encoder kann ein gewaltsam beendetes Kestrova überdauern</translation>
    </message>
    <message>
        <source>Could not tie %1 (process %2) to Kestrova&apos;s job (%3); it may outlive a Kestrova that is killed</source>
        <translation>%1 (Prozess %2) konnte nicht an die Prozessgruppe von Kestrova gebunden werden (%3); er kann ein gewaltsam beendetes Kestrova überdauern</translation>
    </message>
</context>
<context>
    <name>kestrova::EncoderApp</name>
    <message>
        <source>Encoding videos</source>
        <extracomment>Why the machine is kept awake, as the desktop lists it (power settings)</extracomment>
        <translation>Videos werden kodiert</translation>
    </message>
    <message>
        <source>Simple video re-encoder for TV/Computer playback</source>
        <translation>Einfacher Video-Umwandler für die Wiedergabe auf Fernseher und Computer</translation>
    </message>
    <message>
        <source>Select folders to begin</source>
        <translation>Ordner wählen, um zu beginnen</translation>
    </message>
    <message>
        <source>Select Input Folder (Videos to Encode)</source>
        <extracomment>A button of two lines at most, about 35 characters wide</extracomment>
        <translation>Eingabeordner wählen (Quellvideos)</translation>
    </message>
    <message>
        <source>Include subfolders</source>
        <translation>Unterordner einbeziehen</translation>
    </message>
    <message>
        <source>Select Output Folder (Where to Save)</source>
        <extracomment>A button of two lines at most, about 35 characters wide</extracomment>
        <translation>Ausgabeordner wählen (Speicherort)</translation>
    </message>
    <message>
        <source>Maximum Resolution:</source>
        <translation>Maximale Auflösung:</translation>
    </message>
    <message>
        <source>Current File Progress</source>
        <translation>Fortschritt der aktuellen Datei</translation>
    </message>
    <message>
        <source>Overall Progress</source>
        <translation>Gesamtfortschritt</translation>
    </message>
    <message>
        <source>When done:</source>
        <extracomment>What the machine does once the batch is done: a label before the list &quot;Do nothing&quot;, &quot;Sleep&quot;, &quot;Shut down&quot;</extracomment>
        <translation>Nach Abschluss:</translation>
    </message>
    <message>
        <source>START ENCODING</source>
        <extracomment>The main button; capitals where the language has them. Two lines at most, about 20 characters wide</extracomment>
        <translation>KODIERUNG STARTEN</translation>
    </message>
    <message>
        <source>PAUSE</source>
        <extracomment>Holds the batch where it is; capitals where the language has them. One line, about 15 characters</extracomment>
        <translation>PAUSE</translation>
    </message>
    <message>
        <source>RESUME</source>
        <extracomment>PAUSE once pressed: goes on with the batch. One line, about 15 characters</extracomment>
        <translation>FORTSETZEN</translation>
    </message>
    <message>
        <source>STOP</source>
        <extracomment>Ends the batch early; capitals where the language has them. One line, about 15 characters</extracomment>
        <translation>STOPP</translation>
    </message>
    <message>
        <source>Maximum Resolution</source>
        <extracomment>What a screen reader calls the list of resolutions (the label &quot;Maximum Resolution:&quot; without its colon)</extracomment>
        <translation>Maximale Auflösung</translation>
    </message>
    <message>
        <source>When done</source>
        <extracomment>What a screen reader calls the &quot;When done:&quot; list (the label without its colon)</extracomment>
        <translation>Nach Abschluss</translation>
    </message>
    <message>
        <source>Select Input Folder with Videos</source>
        <extracomment>The title of the folder chooser</extracomment>
        <translation>Eingabeordner mit Videos wählen</translation>
    </message>
    <message>
        <source>Select Output Folder</source>
        <extracomment>The title of the folder chooser</extracomment>
        <translation>Ausgabeordner wählen</translation>
    </message>
    <message>
        <source>Input: %1</source>
        <extracomment>The status line once the input folder is chosen; %1 is the folder&apos;s name</extracomment>
        <translation>Eingabe: %1</translation>
    </message>
    <message>
        <source>Output: %1</source>
        <extracomment>The status line once the output folder is chosen; %1 is the folder&apos;s name</extracomment>
        <translation>Ausgabe: %1</translation>
    </message>
    <message>
        <source>Batch Running</source>
        <extracomment>The title of the box START shows while a batch runs</extracomment>
        <translation>Stapel läuft</translation>
    </message>
    <message>
        <source>A batch is already running.

Wait for it to finish, or press STOP to end it.</source>
        <extracomment>STOP is the button&apos;s text</extracomment>
        <translation>Es wird bereits ein Stapel verarbeitet.

Warten Sie, bis er fertig ist, oder beenden Sie ihn mit „STOPP“.</translation>
    </message>
    <message>
        <source>Missing Folders</source>
        <translation>Ordner fehlen</translation>
    </message>
    <message>
        <source>Please select both input and output folders!</source>
        <translation>Bitte wählen Sie einen Eingabe- und einen Ausgabeordner.</translation>
    </message>
    <message>
        <source>FFmpeg Not Found</source>
        <translation>FFmpeg nicht gefunden</translation>
    </message>
    <message>
        <source>FFmpeg is not installed or not in system PATH.

Please install FFmpeg to use this program.
Download from: https://ffmpeg.org/download.html</source>
        <extracomment>PATH is the name of the system&apos;s setting, not a word to translate</extracomment>
        <translation>FFmpeg ist nicht installiert oder nicht im System-PATH.

Bitte installieren Sie FFmpeg, um dieses Programm zu verwenden.
Download: https://ffmpeg.org/download.html</translation>
    </message>
    <message>
        <source>Stopping...</source>
        <extracomment>The status line after STOP, until the batch has ended</extracomment>
        <translation>Wird gestoppt …</translation>
    </message>
    <message>
        <source>Paused %1/%2: %3</source>
        <extracomment>The status line while paused: file %1 of %2, %3 is its name (as in &quot;Encoding %1/%2: %3&quot;)</extracomment>
        <translation>Pausiert %1/%2: %3</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>Pausiert</translation>
    </message>
    <message>
        <source>Finishing %1…</source>
        <extracomment>Closing the window waits for file %1 to be written to the drive</extracomment>
        <translation>%1 wird fertiggestellt …</translation>
    </message>
    <message>
        <source>%1 — Kestrova</source>
        <extracomment>The window&apos;s title during a batch: %1 is how far it is (&quot;45%&quot;)</extracomment>
        <translation>%1 — Kestrova</translation>
    </message>
    <message>
        <source>No supported video files found.</source>
        <extracomment>The desktop notice at the end of a batch that found nothing to encode</extracomment>
        <translation>Keine unterstützten Videodateien gefunden.</translation>
    </message>
    <message numerus="yes">
        <source>%n videos encoded, %1 failed</source>
        <extracomment>The desktop notice at a batch&apos;s end: %n videos were encoded, %1 failed</extracomment>
        <translation>
            <numerusform>%n Video kodiert, %1 fehlgeschlagen</numerusform>
            <numerusform>%n Videos kodiert, %1 fehlgeschlagen</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Paused %1/%2: %3 and %n more</source>
        <extracomment>The status line while paused with several files at once (as in &quot;Encoding %1/%2: %3 and %n more&quot;)</extracomment>
        <translation>
            <numerusform>Pausiert %1/%2: %3 und %n weitere</numerusform>
            <numerusform>Pausiert %1/%2: %3 und %n weitere</numerusform>
        </translation>
    </message>
    <message>
        <source>Copy video that already plays on a TV</source>
        <translation>Video, das schon auf dem Fernseher läuft, kopieren</translation>
    </message>
</context>
<context>
    <name>kestrova::EncoderCheck</name>
    <message>
        <source>%1 could not be started: %2</source>
        <extracomment>Why FFmpeg was not found: %1 is the program&apos;s name (ffmpeg), %2 the system&apos;s reason</extracomment>
        <translation>%1 konnte nicht gestartet werden: %2</translation>
    </message>
    <message>
        <source>%1 was ended by a signal</source>
        <extracomment>Why FFmpeg was not found: %1 is the command asked (&quot;ffmpeg -version&quot;, in quotation marks)</extracomment>
        <translation>%1 wurde durch ein Signal beendet</translation>
    </message>
    <message>
        <source>%1 exited with status %2</source>
        <extracomment>Why FFmpeg was not found: %1 is the command asked (&quot;ffmpeg -version&quot;, in quotation marks), %2 its exit status</extracomment>
        <translation>%1 endete mit Status %2</translation>
    </message>
    <message>
        <source>the program named %1 did not answer as %2 (&quot;%3&quot;)</source>
        <extracomment>Why FFmpeg was not found: %1 is the program&apos;s name (ffmpeg), %2 &quot;FFmpeg&quot; or &quot;FFmpeg&apos;s ffprobe&quot;, %3 the start of what it answered</extracomment>
        <translation>das Programm namens %1 antwortete nicht als %2 („%3“)</translation>
    </message>
    <message>
        <source>FFmpeg&apos;s ffprobe</source>
        <translation>ffprobe von FFmpeg</translation>
    </message>
    <message>
        <source>&quot;%1 -version&quot; did not answer in time</source>
        <extracomment>Why FFmpeg was not found: %1 is the program&apos;s name (ffmpeg); &quot;-version&quot; stays as it is</extracomment>
        <translation>„%1 -version“ antwortete nicht rechtzeitig</translation>
    </message>
    <message>
        <source>FFmpeg not found: %1</source>
        <extracomment>A line on standard output (a log line) before the &quot;FFmpeg Not Found&quot; box; %1 says which tool failed and how</extracomment>
        <translation>FFmpeg nicht gefunden: %1</translation>
    </message>
</context>
<context>
    <name>kestrova::FfmpegTools</name>
    <message>
        <source>an audio track&apos;s channels cannot be encoded as AAC (%1)</source>
        <translation>die Kanäle einer Tonspur lassen sich nicht als AAC kodieren (%1)</translation>
    </message>
    <message>
        <source>a track is in a format this ffmpeg cannot decode (%1)</source>
        <translation>eine Spur hat ein Format, das dieses ffmpeg nicht dekodieren kann (%1)</translation>
    </message>
    <message>
        <source>no space left on the output drive</source>
        <translation>kein Platz mehr auf dem Ausgabelaufwerk</translation>
    </message>
    <message>
        <source>the output folder is missing or not writable</source>
        <translation>der Ausgabeordner fehlt oder ist nicht beschreibbar</translation>
    </message>
    <message>
        <source>not a video ffmpeg can read</source>
        <translation>kein Video, das ffmpeg lesen kann</translation>
    </message>
    <message>
        <source>the source cannot be read</source>
        <translation>die Quelle kann nicht gelesen werden</translation>
    </message>
    <message>
        <source>ffmpeg exited with status %1</source>
        <extracomment>Why a file failed: %1 is ffmpeg&apos;s exit status, a number</extracomment>
        <translation>ffmpeg endete mit Status %1</translation>
    </message>
    <message>
        <source>it could not be read (%1)</source>
        <translation>sie konnte nicht gelesen werden (%1)</translation>
    </message>
    <message>
        <source>its boxes do not read</source>
        <translation>ihre MP4-Boxen sind nicht lesbar</translation>
    </message>
    <message>
        <source>its index is too large</source>
        <translation>ihr Index ist zu groß</translation>
    </message>
    <message>
        <source>its index could not be read (%1)</source>
        <translation>ihr Index konnte nicht gelesen werden (%1)</translation>
    </message>
    <message>
        <source>it has no index</source>
        <translation>sie hat keinen Index</translation>
    </message>
    <message>
        <source>its index does not read</source>
        <translation>ihr Index ist nicht lesbar</translation>
    </message>
    <message>
        <source>it has %1 text tracks, not %2</source>
        <extracomment>Why subtitle flags could not be set: the output has %1 text tracks where %2 were written</extracomment>
        <translation>sie hat %1 Textspuren, nicht %2</translation>
    </message>
    <message>
        <source>it could not be written (%1)</source>
        <translation>sie konnte nicht geschrieben werden (%1)</translation>
    </message>
</context>
<context>
    <name>kestrova::FileEncode</name>
    <message>
        <source>stopped by the user</source>
        <extracomment>Why a file did not finish: STOP was pressed (or the window closed) while it was encoded</extracomment>
        <translation>vom Benutzer gestoppt</translation>
    </message>
    <message>
        <source>the tone-mapping table could not be written (%1)</source>
        <translation>die Tone-Mapping-Tabelle konnte nicht geschrieben werden (%1)</translation>
    </message>
    <message>
        <source>the check of ffmpeg&apos;s filters was cut short</source>
        <translation>die Prüfung der Filter von ffmpeg wurde abgebrochen</translation>
    </message>
    <message>
        <source>ffmpeg could not be started to list its filters (%1)</source>
        <translation>ffmpeg konnte nicht gestartet werden, um seine Filter aufzulisten (%1)</translation>
    </message>
    <message>
        <source>ffmpeg did not list its filters in time</source>
        <translation>ffmpeg hat seine Filter nicht rechtzeitig aufgelistet</translation>
    </message>
    <message>
        <source>this ffmpeg cannot tone-map</source>
        <translation>dieses ffmpeg kann kein Tone-Mapping</translation>
    </message>
    <message>
        <source>the source cannot be opened (%1)</source>
        <translation>die Quelle kann nicht geöffnet werden (%1)</translation>
    </message>
    <message>
        <source>not a regular file (a folder)</source>
        <translation>keine reguläre Datei (ein Ordner)</translation>
    </message>
    <message>
        <source>not a regular file (a named pipe)</source>
        <translation>keine reguläre Datei (eine benannte Pipe)</translation>
    </message>
    <message>
        <source>not a regular file (a socket)</source>
        <translation>keine reguläre Datei (ein Socket)</translation>
    </message>
    <message>
        <source>not a regular file (a device)</source>
        <translation>keine reguläre Datei (ein Gerät)</translation>
    </message>
    <message>
        <source>not a regular file</source>
        <translation>keine reguläre Datei</translation>
    </message>
    <message>
        <source>ffmpeg could not be started (%1)</source>
        <translation>ffmpeg konnte nicht gestartet werden (%1)</translation>
    </message>
    <message>
        <source>ffmpeg was ended by a signal</source>
        <translation>ffmpeg wurde durch ein Signal beendet</translation>
    </message>
    <message>
        <source>ffmpeg left no output file</source>
        <translation>ffmpeg hat keine Ausgabedatei hinterlassen</translation>
    </message>
    <message>
        <source>its subtitles may show unasked: their flags could not be set (%1)</source>
        <translation>ihre Untertitel erscheinen womöglich ungefragt: ihre Flags konnten nicht gesetzt werden (%1)</translation>
    </message>
    <message>
        <source>the source went away while it was encoded; its output was not kept</source>
        <translation>die Quelle ist während der Kodierung verschwunden; ihre Ausgabe wurde nicht aufbewahrt</translation>
    </message>
    <message>
        <source>the pieces could not be kept (%1)</source>
        <translation>die Teildateien konnten nicht aufbewahrt werden (%1)</translation>
    </message>
    <message>
        <source>the pieces could not be joined (%1)</source>
        <translation>die Teildateien konnten nicht zusammengefügt werden (%1)</translation>
    </message>
    <message>
        <source>its name cannot be handed to ffmpeg</source>
        <translation>ihr Name kann nicht an ffmpeg übergeben werden</translation>
    </message>
    <message>
        <source>encoded without scaling, because it could not be measured</source>
        <translation>ohne Skalierung kodiert, da ihre Maße nicht ermittelt werden konnten</translation>
    </message>
    <message>
        <source>a piece %1</source>
        <translation>eine Teildatei %1</translation>
    </message>
    <message>
        <source>ffmpeg did not list its codecs (%1); tracks are taken as ffprobe names them</source>
        <translation>ffmpeg hat seine Codecs nicht aufgelistet (%1); Spuren werden so genommen, wie ffprobe sie benennt</translation>
    </message>
    <message>
        <source>status %1</source>
        <translation>Status %1</translation>
    </message>
    <message>
        <source>its answer is not a list</source>
        <translation>seine Antwort ist keine Liste</translation>
    </message>
    <message>
        <source>Error getting video info: %1</source>
        <translation>Fehler beim Abrufen der Videoinformationen: %1</translation>
    </message>
    <message>
        <source>ffprobe could not be started (%1)</source>
        <translation>ffprobe konnte nicht gestartet werden (%1)</translation>
    </message>
    <message>
        <source>Encoding %1: going on from %2, where an earlier run stopped</source>
        <translation>Kodierung %1: weiter ab %2, wo ein früherer Lauf aufgehört hat</translation>
    </message>
    <message>
        <source>Error encoding %1: %2</source>
        <translation>Fehler beim Kodieren von %1: %2</translation>
    </message>
    <message>
        <source>Could not get video info for %1, encoding without scaling</source>
        <translation>Keine Videoinformationen für %1, Kodierung ohne Skalierung</translation>
    </message>
    <message>
        <source>Encoding %1: %2</source>
        <translation>Kodierung %1: %2</translation>
    </message>
    <message>
        <source>This ffmpeg cannot write a long file in pieces (it has no segment muxer): each is encoded in one pass, and one stopped begins again</source>
        <translation>Dieses ffmpeg kann eine lange Datei nicht in Teildateien schreiben (ihm fehlt der Muxer „segment“): jede wird in einem Durchgang kodiert, und eine angehaltene beginnt von vorn</translation>
    </message>
    <message>
        <source>ffmpeg&apos;s output could not be read (%1)</source>
        <translation>die Ausgabe von ffmpeg konnte nicht gelesen werden (%1)</translation>
    </message>
    <message>
        <source>ffmpeg&apos;s output is not a whole MP4 file</source>
        <translation>die Ausgabe von ffmpeg ist keine vollständige MP4-Datei</translation>
    </message>
    <message>
        <source>its output is not whole (%1); it was not kept</source>
        <extracomment>Why a finished file was not kept: %1 says what it lacks (&quot;its picture ends at 1:00 of the source&apos;s 2:50&quot;)</extracomment>
        <translation>ihre Ausgabe ist nicht vollständig (%1); sie wurde nicht aufbewahrt</translation>
    </message>
    <message>
        <source>their manifest does not read</source>
        <translation>ihr Manifest ist nicht lesbar</translation>
    </message>
    <message>
        <source>Encoding %1: the pieces an earlier run kept were thrown away (%2); it begins again from 0</source>
        <translation>Kodierung %1: die Teildateien, die ein früherer Lauf aufbewahrt hat, wurden verworfen (%2); sie beginnt wieder bei 0</translation>
    </message>
    <message>
        <source>Encoding %1: going on from its pieces, the source seemed to end at %2; it is encoded again from 0</source>
        <translation>Kodierung %1: beim Weitermachen ab ihren Teildateien schien die Quelle bei %2 zu enden; sie wird ab 0 neu kodiert</translation>
    </message>
    <message>
        <source>Encoding %1: its times jump (a recording that restarts its clock), so it is encoded in one pass, and if stopped begins again</source>
        <translation>Kodierung %1: ihre Zeitstempel springen (eine Aufnahme, deren Uhr neu anläuft), daher wird sie in einem Durchgang kodiert und beginnt, wenn angehalten, von vorn</translation>
    </message>
    <message>
        <source>not a whole MP4 file</source>
        <translation>keine vollständige MP4-Datei</translation>
    </message>
    <message>
        <source>not one picture track</source>
        <translation>nicht genau eine Bildspur</translation>
    </message>
    <message>
        <source>unreadable</source>
        <translation>nicht lesbar</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>Why the pieces of a long file kept by an earlier run were thrown away: %1 names one, %2 says what is wrong with it</extracomment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>missing</source>
        <translation>fehlt</translation>
    </message>
    <message>
        <source>%1 bytes, not the %2 recorded</source>
        <translation>%1 Bytes, nicht die verzeichneten %2</translation>
    </message>
    <message>
        <source>other frames than recorded</source>
        <translation>andere Einzelbilder als verzeichnet</translation>
    </message>
    <message>
        <source>other bytes than recorded</source>
        <translation>andere Bytes als verzeichnet</translation>
    </message>
    <message>
        <source>its end is not where its frames end</source>
        <translation>sein Ende liegt nicht dort, wo seine Einzelbilder enden</translation>
    </message>
    <message>
        <source>Encoding %1: the copy failed (%2)</source>
        <translation>Kodierung %1: Das Kopieren ist fehlgeschlagen (%2)</translation>
    </message>
    <message>
        <source>encoded: the copy failed</source>
        <extracomment>In the closing box&apos;s details: ffmpeg could not copy a picture that plays on a TV, so it was encoded</extracomment>
        <translation>kodiert: Das Kopieren ist fehlgeschlagen</translation>
    </message>
    <message>
        <source>an earlier version kept them without what proves them</source>
        <translation>eine frühere Version hat sie ohne den Nachweis aufbewahrt, der sie prüfbar macht</translation>
    </message>
    <message>
        <source>Encoding %1: its times could not be read to know whether they jump, so it is encoded in one pass, and if stopped begins again</source>
        <translation>Kodierung %1: ihre Zeitstempel ließen sich nicht lesen, um zu wissen, ob sie springen, daher wird sie in einem Durchgang kodiert und beginnt, wenn angehalten, von vorn</translation>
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
        <translation>, bei %1 von %2</translation>
    </message>
    <message>
        <source>, at %1</source>
        <extracomment>In &quot;the source ends early, at 1:02 (...)&quot;: where the picture stops</extracomment>
        <translation>, bei %1</translation>
    </message>
    <message>
        <source>the source ends early%1 (an incomplete download or a damaged file?)</source>
        <extracomment>A warning about a source; %1 is empty or &quot;, at 1:02 of 5:00&quot;</extracomment>
        <translation>die Quelle endet vorzeitig%1 (ein unvollständiger Download oder eine beschädigte Datei?)</translation>
    </message>
    <message numerus="yes">
        <source>the source has %n decoding errors; parts of the picture or sound may be damaged</source>
        <extracomment>A warning about a source; %n is at least 10</extracomment>
        <translation>
            <numerusform>die Quelle hat %n Dekodierfehler; Teile von Bild oder Ton können beschädigt sein</numerusform>
            <numerusform>die Quelle hat %n Dekodierfehler; Teile von Bild oder Ton können beschädigt sein</numerusform>
        </translation>
    </message>
    <message>
        <source>the output has no picture</source>
        <translation>die Ausgabe hat kein Bild</translation>
    </message>
    <message>
        <source>its picture ends at %1 of the source&apos;s %2</source>
        <extracomment>Why a finished output was not kept: its picture is shorter than the source&apos;s (%1 and %2 as 1:05)</extracomment>
        <translation>ihr Bild endet bei %1 von %2 der Quelle</translation>
    </message>
    <message>
        <source>its sound track %1 ends at %2 of the source&apos;s %3</source>
        <extracomment>Why a finished output was not kept: sound track %1 is shorter than the source&apos;s (%2 and %3 as 1:05)</extracomment>
        <translation>ihre Tonspur %1 endet bei %2 von %3 der Quelle</translation>
    </message>
</context>
<context>
    <name>kestrova::FileSystem</name>
    <message>
        <source>could not be written to the drive (%1)</source>
        <translation>konnte nicht auf das Laufwerk geschrieben werden (%1)</translation>
    </message>
    <message>
        <source>could not be opened to write it to the drive (%1)</source>
        <translation>konnte nicht geöffnet werden, um sie auf das Laufwerk zu schreiben (%1)</translation>
    </message>
    <message>
        <source>the older %1 is open in another program (a player?) and cannot be replaced; close it and run the batch again</source>
        <translation>die vorhandene Datei %1 ist in einem anderen Programm geöffnet (einem Player?) und kann nicht ersetzt werden; schließen Sie sie und starten Sie den Stapel erneut</translation>
    </message>
    <message>
        <source>a folder named %1 is in the output folder, where the output goes</source>
        <translation>im Ausgabeordner liegt ein Ordner namens %1, wo die Ausgabe hingehört</translation>
    </message>
    <message>
        <source>the older %1 is read-only and cannot be replaced</source>
        <translation>die vorhandene Datei %1 ist schreibgeschützt und kann nicht ersetzt werden</translation>
    </message>
    <message>
        <source>the finished file could not be moved into place (%1)</source>
        <translation>die fertige Datei konnte nicht an ihren Platz verschoben werden (%1)</translation>
    </message>
    <message>
        <source>Windows error %1</source>
        <extracomment>Windows gave no words for its error number %1</extracomment>
        <translation>Windows-Fehler %1</translation>
    </message>
    <message>
        <source>%1 Windows error %2</source>
        <extracomment>%1 is Windows&apos; own words for the error, %2 its number</extracomment>
        <translation>%1 Windows-Fehler %2</translation>
    </message>
</context>
<context>
    <name>kestrova::FolderWatch</name>
    <message>
        <source>Watching %1: a file is taken once unchanged for %2 s; the folder is looked at every %3 s</source>
        <translation>Überwache %1: eine Datei wird genommen, sobald sie %2 s unverändert ist; der Ordner wird alle %3 s geprüft</translation>
    </message>
    <message>
        <source>Not encoding %1: it is an output of Kestrova</source>
        <translation>%1 wird nicht kodiert: es ist eine Ausgabedatei von Kestrova</translation>
    </message>
    <message>
        <source>Cannot list the input folder %1: %2; looking again in %3 s</source>
        <translation>Der Eingabeordner %1 kann nicht aufgelistet werden: %2; neuer Versuch in %3 s</translation>
    </message>
    <message>
        <source>Not listed: %1</source>
        <translation>Nicht aufgelistet: %1</translation>
    </message>
</context>
<context>
    <name>kestrova::KeepAwake</name>
    <message>
        <source>Could not keep the machine awake during the batch: %1</source>
        <translation>Der Rechner konnte während des Stapels nicht wach gehalten werden: %1</translation>
    </message>
    <message>
        <source>Could not keep the machine awake during the batch</source>
        <translation>Der Rechner konnte während des Stapels nicht wach gehalten werden</translation>
    </message>
    <message>
        <source>no session bus</source>
        <extracomment>Why the machine could not be kept awake: the desktop&apos;s message bus is not there</extracomment>
        <translation>kein Sitzungsbus</translation>
    </message>
</context>
<context>
    <name>kestrova::OutputFolder</name>
    <message>
        <source>the output folder is missing or not writable (%1)</source>
        <translation>der Ausgabeordner fehlt oder ist nicht beschreibbar (%1)</translation>
    </message>
    <message>
        <source>the output folder is missing or not writable (not a folder)</source>
        <translation>der Ausgabeordner fehlt oder ist nicht beschreibbar (kein Ordner)</translation>
    </message>
    <message>
        <source>its output folder %1 cannot be made (it leaves the output folder)</source>
        <translation>ihr Ausgabeordner %1 kann nicht angelegt werden (er liegt außerhalb des Ausgabeordners)</translation>
    </message>
    <message>
        <source>its output folder %1 cannot be made (%2)</source>
        <extracomment>Why a file failed: %1 is the subfolder of the output folder it goes in, %2 the system&apos;s words</extracomment>
        <translation>ihr Ausgabeordner %1 kann nicht angelegt werden (%2)</translation>
    </message>
    <message>
        <source>the output&apos;s subfolder %1 is a link; nothing is written through links</source>
        <translation>der Unterordner %1 der Ausgabe ist eine Verknüpfung; durch Verknüpfungen wird nichts geschrieben</translation>
    </message>
    <message>
        <source>its output folder %1 cannot be made (not a folder)</source>
        <translation>ihr Ausgabeordner %1 kann nicht angelegt werden (kein Ordner)</translation>
    </message>
    <message>
        <source>no space left on the output drive (%1)</source>
        <translation>kein Platz mehr auf dem Ausgabelaufwerk (%1)</translation>
    </message>
    <message>
        <source>the output folder could not be written to</source>
        <translation>in den Ausgabeordner konnte nicht geschrieben werden</translation>
    </message>
    <message>
        <source>the finished file %1</source>
        <extracomment>Why a file failed: %1 says what went wrong (&quot;could not be written to the drive (...)&quot;)</extracomment>
        <translation>die fertige Datei %1</translation>
    </message>
    <message>
        <source>the finished file could not be opened to write it to the drive (%1)</source>
        <translation>die fertige Datei konnte nicht geöffnet werden, um sie auf das Laufwerk zu schreiben (%1)</translation>
    </message>
    <message>
        <source>the finished file could not be moved into place (%1)</source>
        <translation>die fertige Datei konnte nicht an ihren Platz verschoben werden (%1)</translation>
    </message>
    <message>
        <source>%1 in the output folder is not a folder of this program&apos;s</source>
        <translation>%1 im Ausgabeordner ist kein Ordner dieses Programms</translation>
    </message>
    <message>
        <source>%1 in the output folder belongs to another user</source>
        <translation>%1 im Ausgabeordner gehört einem anderen Benutzer</translation>
    </message>
    <message>
        <source>%1 could not be written (%2)</source>
        <translation>%1 konnte nicht geschrieben werden (%2)</translation>
    </message>
    <message>
        <source>could not be opened to write it to the drive (%1)</source>
        <translation>konnte nicht geöffnet werden, um sie auf das Laufwerk zu schreiben (%1)</translation>
    </message>
    <message>
        <source>%1 in the output folder is a link; it was not followed or replaced</source>
        <translation>%1 im Ausgabeordner ist eine Verknüpfung; sie wurde weder verfolgt noch ersetzt</translation>
    </message>
</context>
<context>
    <name>kestrova::OutputNames</name>
    <message>
        <source>would overwrite %1, which this batch also encodes</source>
        <extracomment>Why a file is not encoded: its output&apos;s name %1 is the name of another source of the batch</extracomment>
        <translation>würde %1 überschreiben, das dieser Stapel ebenfalls kodiert</translation>
    </message>
    <message>
        <source>would overwrite %1, which an earlier file of this batch wrote</source>
        <extracomment>Why a file is not encoded: two sources would both make the output named %1</extracomment>
        <translation>würde %1 überschreiben, das eine frühere Datei dieses Stapels geschrieben hat</translation>
    </message>
</context>
<context>
    <name>kestrova::OutputPlan</name>
    <message>
        <source>no language</source>
        <extracomment>In a list of a film&apos;s tracks&apos; languages (&quot;eng, no language&quot;), a track with no language tag</extracomment>
        <translation>keine Sprache</translation>
    </message>
    <message numerus="yes">
        <source>%n picture subtitle tracks</source>
        <extracomment>The start of &quot;2 picture subtitle tracks (eng, fra) cannot be kept in MP4&quot;: subtitles stored as pictures</extracomment>
        <translation>
            <numerusform>%n Bilduntertitelspur</numerusform>
            <numerusform>%n Bilduntertitelspuren</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n subtitle tracks</source>
        <extracomment>The start of &quot;2 subtitle tracks (eng, fra) ...&quot;: text subtitles</extracomment>
        <translation>
            <numerusform>%n Untertitelspur</numerusform>
            <numerusform>%n Untertitelspuren</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n audio tracks</source>
        <extracomment>The start of &quot;2 audio tracks (eng, fra) ...&quot;</extracomment>
        <translation>
            <numerusform>%n Tonspur</numerusform>
            <numerusform>%n Tonspuren</numerusform>
        </translation>
    </message>
    <message>
        <source>stereo</source>
        <extracomment>Sound of two channels, in &quot;2 audio tracks (eng) down-mixed to stereo: ...&quot;</extracomment>
        <translation>Stereo</translation>
    </message>
    <message>
        <source>mono</source>
        <translation>Mono</translation>
    </message>
    <message>
        <source>%1 (%2) cannot be kept in MP4</source>
        <extracomment>In the closing box&apos;s details: %1 is &quot;2 picture subtitle tracks&quot;, %2 their languages (&quot;eng, fra&quot;)</extracomment>
        <translation>MP4 kann %1 (%2) nicht aufnehmen</translation>
    </message>
    <message>
        <source>unknown</source>
        <extracomment>A subtitle format ffmpeg gave no name for, in a list of format names (&quot;ass, unknown&quot;)</extracomment>
        <translation>unbekannt</translation>
    </message>
    <message>
        <source>%1 (%2) in a format MP4 cannot hold (%3)</source>
        <extracomment>%1 is &quot;2 subtitle tracks&quot;, %2 their languages (&quot;eng, fra&quot;), %3 their formats&apos; names (&quot;dvb_teletext&quot;)</extracomment>
        <translation>%1 (%2) in einem Format, das MP4 nicht aufnehmen kann (%3)</translation>
    </message>
    <message>
        <source>%1 (%2) that ffmpeg cannot read left out</source>
        <extracomment>%1 is &quot;2 subtitle tracks&quot; or &quot;2 audio tracks&quot;, %2 their languages (&quot;eng, fra&quot;)</extracomment>
        <translation>%1 (%2), die ffmpeg nicht lesen kann, ausgelassen</translation>
    </message>
    <message>
        <source>%1 (%2) left out: this ffmpeg cannot write MP4 text</source>
        <extracomment>%1 is &quot;2 subtitle tracks&quot;, %2 their languages (&quot;eng, fra&quot;); MP4 text is MP4&apos;s subtitle format</extracomment>
        <translation>%1 (%2) ausgelassen: dieses ffmpeg kann keinen MP4-Text schreiben</translation>
    </message>
    <message>
        <source>%1 (%2) left out: AAC cannot carry its %3 channels as they are, and ffmpeg cannot tell which is which to down-mix them</source>
        <extracomment>%1 is &quot;1 audio track&quot;, %2 its language (&quot;eng&quot;), %3 its number of channels (10)</extracomment>
        <translation>%1 (%2) ausgelassen: AAC kann ihre %3 Kanäle nicht unverändert aufnehmen, und ffmpeg kann sie nicht zuordnen, um sie herunterzumischen</translation>
    </message>
    <message>
        <source>%1 (%2) left out: AAC cannot carry their channels as they are, and ffmpeg cannot tell which is which to down-mix them</source>
        <extracomment>%1 is &quot;2 audio tracks&quot;, %2 their languages (&quot;eng, fra&quot;)</extracomment>
        <translation>%1 (%2) ausgelassen: AAC kann ihre Kanäle nicht unverändert aufnehmen, und ffmpeg kann sie nicht zuordnen, um sie herunterzumischen</translation>
    </message>
    <message>
        <source>%1 (%2) down-mixed to %3: AAC cannot carry its %4 channels as they are</source>
        <extracomment>%1 is &quot;1 audio track&quot;, %2 its language (&quot;eng&quot;), %3 &quot;5.1&quot;, &quot;stereo&quot; or &quot;mono&quot;, %4 its channels (10)</extracomment>
        <translation>%1 (%2) auf %3 heruntergemischt: AAC kann ihre %4 Kanäle nicht unverändert aufnehmen</translation>
    </message>
    <message>
        <source>%1 (%2) down-mixed to %3: AAC cannot carry their channels as they are</source>
        <extracomment>%1 is &quot;2 audio tracks&quot;, %2 their languages (&quot;eng, fra&quot;), %3 &quot;5.1&quot;, &quot;stereo&quot; or &quot;mono&quot;</extracomment>
        <translation>%1 (%2) auf %3 heruntergemischt: AAC kann ihre Kanäle nicht unverändert aufnehmen</translation>
    </message>
    <message numerus="yes">
        <source>%n more video streams left out: the output keeps one picture</source>
        <extracomment>A film with more than one picture: the output keeps the first, %n more are left out</extracomment>
        <translation>
            <numerusform>%n weiterer Videostream ausgelassen: die Ausgabe behält ein Bild</numerusform>
            <numerusform>%n weitere Videostreams ausgelassen: die Ausgabe behält ein Bild</numerusform>
        </translation>
    </message>
    <message>
        <source>the attached picture %1 is in a format ffmpeg cannot take as a cover</source>
        <extracomment>%1 is the attached picture&apos;s name (or several, &quot;a.png, b.bmp&quot;); a cover is the picture a player shows</extracomment>
        <translation>das angehängte Bild %1 hat ein Format, das ffmpeg nicht als Cover übernehmen kann</translation>
    </message>
    <message>
        <source>HDR picture kept as it is: %1</source>
        <extracomment>%1 is why the picture could not be tone-mapped to SDR</extracomment>
        <translation>HDR-Bild unverändert gelassen: %1</translation>
    </message>
    <message>
        <source>the picture is %1, not H.264</source>
        <extracomment>Why a picture was encoded, not copied: %1 is its codec (&quot;HEVC&quot;)</extracomment>
        <translation>das Bild ist %1, nicht H.264</translation>
    </message>
    <message>
        <source>profile %1 is not Constrained Baseline, Main or High</source>
        <extracomment>Why a picture was encoded, not copied: %1 is its H.264 profile as ffprobe names it (&quot;High 10&quot;)</extracomment>
        <translation>Profil %1 ist nicht Constrained Baseline, Main oder High</translation>
    </message>
    <message>
        <source>its pixels (%1) are not 8-bit 4:2:0</source>
        <extracomment>Why a picture was encoded, not copied: %1 is its pixel format as ffmpeg names it (&quot;yuv420p10le&quot;)</extracomment>
        <translation>seine Pixel (%1) sind nicht 8 Bit 4:2:0</translation>
    </message>
    <message>
        <source>its level is not marked</source>
        <translation>sein Level ist nicht angegeben</translation>
    </message>
    <message>
        <source>its size and frame rate need level %1, above 4.2</source>
        <extracomment>Why a picture was encoded, not copied: %1 is an H.264 level (&quot;5.1&quot;)</extracomment>
        <translation>seine Größe und Bildrate brauchen Level %1, mehr als 4.2</translation>
    </message>
    <message>
        <source>level %1 is above %2</source>
        <extracomment>Why a picture was encoded, not copied: %1 is its H.264 level, %2 the highest copied (&quot;4.1&quot;)</extracomment>
        <translation>Level %1 liegt über %2</translation>
    </message>
    <message>
        <source>its bit rate is not known</source>
        <translation>seine Bitrate ist unbekannt</translation>
    </message>
    <message>
        <source>bit rate %1 Mbit/s is above level %2&apos;s %3 Mbit/s</source>
        <extracomment>Why a picture was encoded, not copied: %1 its bit rate and %3 the limit of level %2, both in Mbit/s</extracomment>
        <translation>Bitrate %1 Mbit/s liegt über den %3 Mbit/s von Level %2</translation>
    </message>
    <message>
        <source>it is interlaced</source>
        <translation>es ist im Zeilensprungverfahren</translation>
    </message>
    <message>
        <source>it is HDR (%1)</source>
        <extracomment>Why a picture was encoded, not copied: %1 is &quot;PQ&quot; or &quot;HLG&quot;</extracomment>
        <translation>es ist HDR (%1)</translation>
    </message>
    <message>
        <source>its colours are BT.2020</source>
        <translation>seine Farben sind BT.2020</translation>
    </message>
    <message>
        <source>it is stored turned by %1 degrees</source>
        <extracomment>Why a picture was encoded, not copied: %1 is the degrees it is turned by (90)</extracomment>
        <translation>es ist um %1 Grad gedreht gespeichert</translation>
    </message>
    <message>
        <source>its pixels are not square (%1)</source>
        <extracomment>Why a picture was encoded, not copied: %1 is its pixels&apos; shape (&quot;4:3&quot;)</extracomment>
        <translation>seine Pixel sind nicht quadratisch (%1)</translation>
    </message>
    <message>
        <source>its shorter side (%1) is above %2</source>
        <extracomment>Why a picture was encoded, not copied: %1 is its shorter side, %2 the chosen maximum (720)</extracomment>
        <translation>seine kürzere Seite (%1) liegt über %2</translation>
    </message>
    <message>
        <source>picture copied as it was (H.264 %1, level %2)</source>
        <extracomment>In the closing box&apos;s details: the picture went into the output as it was; %1 is its H.264 profile (&quot;High&quot;), %2 its level (&quot;4.0&quot;)</extracomment>
        <translation>Bild unverändert kopiert (H.264 %1, Level %2)</translation>
    </message>
    <message>
        <source>; sound encoded to AAC</source>
        <extracomment>Follows &quot;picture copied as it was (H.264 High, level 4.0)&quot; when a sound track was not AAC-LC</extracomment>
        <translation>; Ton in AAC kodiert</translation>
    </message>
    <message>
        <source>encoded: %1</source>
        <extracomment>In the closing box&apos;s details: the picture missed being copied by one condition, %1 (&quot;level 5.1 is above 4.1&quot;)</extracomment>
        <translation>kodiert: %1</translation>
    </message>
</context>
<context>
    <name>kestrova::Power</name>
    <message>
        <source>no system bus to ask the login manager on</source>
        <translation>kein Systembus, über den der Anmeldemanager gefragt werden kann</translation>
    </message>
    <message>
        <source>the login manager did not answer (%1)</source>
        <translation>der Anmeldemanager hat nicht geantwortet (%1)</translation>
    </message>
    <message>
        <source>the system does not allow it (%1: %2)</source>
        <extracomment>Why the machine did not sleep or shut down: %1 is the login manager&apos;s question (CanSuspend), %2 its answer (no, challenge)</extracomment>
        <translation>das System erlaubt es nicht (%1: %2)</translation>
    </message>
    <message>
        <source>the login manager refused (%1)</source>
        <translation>der Anmeldemanager hat abgelehnt (%1)</translation>
    </message>
    <message>
        <source>the shutdown privilege was refused (%1)</source>
        <translation>das Recht zum Herunterfahren wurde verweigert (%1)</translation>
    </message>
    <message>
        <source>this system is not asked yet</source>
        <translation>auf diesem System noch nicht unterstützt</translation>
    </message>
</context>
<context>
    <name>kestrova::Probe</name>
    <message>
        <source>the answer is not JSON (%1)</source>
        <extracomment>Why ffprobe&apos;s answer about a file could not be read: %1 is the parser&apos;s own words</extracomment>
        <translation>die Antwort ist kein JSON (%1)</translation>
    </message>
    <message>
        <source>the size &quot;%1,%2&quot; is not two whole numbers</source>
        <extracomment>Why ffprobe&apos;s answer about a file could not be read: %1 and %2 are the width and height it gave</extracomment>
        <translation>die Größe „%1,%2“ besteht nicht aus zwei ganzen Zahlen</translation>
    </message>
</context>
<context>
    <name>kestrova::SourceListing</name>
    <message>
        <source>Not encoding %1: it is the output of another file of this folder</source>
        <extracomment>A log line: %1 is a file of the input folder left out, since an earlier run made it from another file</extracomment>
        <translation>%1 wird nicht kodiert: es ist die Ausgabedatei einer anderen Datei dieses Ordners</translation>
    </message>
    <message>
        <source>%1: the folder cannot be read (%2)</source>
        <translation>%1: der Ordner kann nicht gelesen werden (%2)</translation>
    </message>
    <message>
        <source>Not listed: %1</source>
        <extracomment>A log line: %1 is a subfolder that could not be read, and why</extracomment>
        <translation>Nicht aufgelistet: %1</translation>
    </message>
    <message>
        <source>Cannot list the input folder %1: %2</source>
        <extracomment>A line on standard error: %1 is the input folder, %2 the system&apos;s own words</extracomment>
        <translation>Der Eingabeordner %1 kann nicht aufgelistet werden: %2</translation>
    </message>
</context>
<context>
    <name>kestrova::TimeLeft</name>
    <message numerus="yes">
        <source>About %n seconds left</source>
        <extracomment>The estimate under the overall bar; %n is a multiple of 5</extracomment>
        <translation>
            <numerusform>Noch etwa %n Sekunde</numerusform>
            <numerusform>Noch etwa %n Sekunden</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>About %n minutes left</source>
        <extracomment>The estimate under the overall bar</extracomment>
        <translation>
            <numerusform>Noch etwa %n Minute</numerusform>
            <numerusform>Noch etwa %n Minuten</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>About %n hours left</source>
        <extracomment>The estimate under the overall bar, whole hours</extracomment>
        <translation>
            <numerusform>Noch etwa %n Stunde</numerusform>
            <numerusform>Noch etwa %n Stunden</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n hours</source>
        <extracomment>The hours of &quot;About %1 %2 left&quot;</extracomment>
        <translation>
            <numerusform>%n Stunde</numerusform>
            <numerusform>%n Stunden</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n minutes</source>
        <extracomment>The minutes of &quot;About %1 %2 left&quot;</extracomment>
        <translation>
            <numerusform>%n Minute</numerusform>
            <numerusform>%n Minuten</numerusform>
        </translation>
    </message>
    <message>
        <source>About %1 %2 left</source>
        <extracomment>The estimate under the overall bar: %1 is the hours (&quot;2 hours&quot;), %2 the minutes (&quot;5 minutes&quot;)</extracomment>
        <translation>Noch etwa %1 und %2</translation>
    </message>
</context>
<context>
    <name>kestrova::WhenDone</name>
    <message>
        <source>Sleep</source>
        <extracomment>A choice of the &quot;When done:&quot; list: put the machine to sleep</extracomment>
        <translation>Energiesparmodus</translation>
    </message>
    <message>
        <source>Shut down</source>
        <extracomment>A choice of the &quot;When done:&quot; list: turn the machine off</extracomment>
        <translation>Herunterfahren</translation>
    </message>
    <message>
        <source>Do nothing</source>
        <extracomment>A choice of the &quot;When done:&quot; list: the machine stays on (the default)</extracomment>
        <translation>Nichts tun</translation>
    </message>
    <message numerus="yes">
        <source>Shutting down in %n seconds</source>
        <extracomment>The countdown once a batch is done, counting down to 0 each second; Cancel stops it</extracomment>
        <translation>
            <numerusform>Herunterfahren in %n Sekunde</numerusform>
            <numerusform>Herunterfahren in %n Sekunden</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Going to sleep in %n seconds</source>
        <extracomment>The countdown once a batch is done, counting down to 0 each second; Cancel stops it</extracomment>
        <translation>
            <numerusform>Energiesparmodus in %n Sekunde</numerusform>
            <numerusform>Energiesparmodus in %n Sekunden</numerusform>
        </translation>
    </message>
    <message>
        <source>Could not shut down: %1</source>
        <extracomment>In the status line: %1 is the system&apos;s reason, in its own words</extracomment>
        <translation>Herunterfahren nicht möglich: %1</translation>
    </message>
    <message>
        <source>Could not go to sleep: %1</source>
        <extracomment>In the status line: %1 is the system&apos;s reason, in its own words</extracomment>
        <translation>Energiesparmodus nicht möglich: %1</translation>
    </message>
</context>
<context>
    <name>kestrova::WorkFolders</name>
    <message>
        <source>the output folder could not be written to</source>
        <extracomment>Why a file failed</extracomment>
        <translation>in den Ausgabeordner konnte nicht geschrieben werden</translation>
    </message>
    <message>
        <source>another Kestrova (on host %1) is writing %2</source>
        <extracomment>Why a file is left alone: another machine (%1 is its host name) writes its output, named %2</extracomment>
        <translation>ein anderes Kestrova (auf Host %1) schreibt %2</translation>
    </message>
    <message>
        <source>another Kestrova is writing %1</source>
        <extracomment>Why a file is left alone: another Kestrova on this machine writes its output, named %1</extracomment>
        <translation>ein anderes Kestrova schreibt %1</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>Re-encodes a folder of videos for TV and computer playback. Without a display, use kestrova-cli.</source>
        <extracomment>kestrova --help; kestrova-cli is the command&apos;s name</extracomment>
        <translation>Kodiert einen Ordner mit Videos für die Wiedergabe auf Fernseher und Computer. Ohne grafische Oberfläche kestrova-cli verwenden.</translation>
    </message>
    <message>
        <source>The folder of videos to encode.</source>
        <extracomment>kestrova --help: what the argument INPUT_FOLDER is (the name itself stays as it is)</extracomment>
        <translation>Der Ordner mit den zu kodierenden Videos.</translation>
    </message>
    <message>
        <source>Where the MP4 files go.</source>
        <extracomment>kestrova --help: what the argument OUTPUT_FOLDER is (the name itself stays as it is)</extracomment>
        <translation>Wohin die MP4-Dateien kommen.</translation>
    </message>
    <message>
        <source>Kestrova: no folder %1</source>
        <extracomment>On standard error: %1 is what was given on the command line</extracomment>
        <translation>Kestrova: Ordner %1 nicht gefunden</translation>
    </message>
</context>
</TS>
