<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl" sourcelanguage="en">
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
        <translation>Przekodowuje każdy plik wideo z INPUT_FOLDER (z -r także z jego podfolderów)
na plik MP4 w OUTPUT_FOLDER, odtwarzany na telewizorach i komputerach, tak jak
robi to okno Kestrova.</translation>
    </message>
    <message>
        <source>The most lines the shorter side keeps: 1080 (the default) or 720.</source>
        <translation>Największa liczba linii krótszego boku: 1080 (domyślnie) lub 720.</translation>
    </message>
    <message>
        <source>Leave out a source whose output is already complete and made from it as it is now, for the same maximum (its time, stamp and length).</source>
        <translation>Pomija plik źródłowy, którego plik wynikowy jest już kompletny i powstał z niego w obecnej postaci, przy tym samym maksimum (czas modyfikacji, znacznik źródła i długość).</translation>
    </message>
    <message>
        <source>Take only the sources whose names fall to shard K of N, so that N machines or processes share one folder.</source>
        <translation>Bierze tylko pliki źródłowe, których nazwy przypadają na część K z N, tak aby N komputerów lub procesów dzieliło jeden folder.</translation>
    </message>
    <message>
        <source>Take the subfolders too (not hidden ones, nor links to folders), each output in the same subfolder of OUTPUT_FOLDER.</source>
        <translation>Uwzględnia też podfoldery (bez ukrytych i bez dowiązań do folderów), a każdy plik wynikowy trafia do tego samego podfolderu OUTPUT_FOLDER.</translation>
    </message>
    <message>
        <source>Keep going once the folder is done: encode each new or changed video file once it has stopped changing, until stopped (Ctrl+C, SIGTERM). Files already converted are left out, as with --skip-done.</source>
        <translation>Działa dalej po przetworzeniu folderu: koduje każdy nowy lub zmieniony plik wideo, gdy tylko przestanie się zmieniać, aż do zatrzymania (Ctrl+C, SIGTERM). Pliki już zakodowane są pomijane, jak przy --skip-done.</translation>
    </message>
    <message>
        <source>With --watch: how long a file must stay unchanged before it is taken (default 60), so that a copy under way is never taken half-written.</source>
        <translation>Z --watch: jak długo plik musi pozostać niezmieniony, zanim zostanie wzięty (domyślnie 60), aby trwająca kopia nigdy nie została wzięta w połowie zapisu.</translation>
    </message>
    <message>
        <source>With --watch: how often the folder is looked at (default 30); network drives send no word of changes.</source>
        <translation>Z --watch: jak często folder jest sprawdzany (domyślnie 30); dyski sieciowe nie zgłaszają zmian.</translation>
    </message>
    <message>
        <source>Once the batch has ended by itself (not stopped), put the machine to sleep or shut it down, after a countdown on standard error that Ctrl+C cancels.</source>
        <translation>Gdy zadanie zakończy się samo (nie zostanie zatrzymane), usypia lub wyłącza komputer po odliczaniu na standardowym wyjściu błędów, które można anulować przez Ctrl+C.</translation>
    </message>
    <message>
        <source>With --when-done: the countdown (default 60).</source>
        <translation>Z --when-done: czas odliczania (domyślnie 60).</translation>
    </message>
    <message>
        <source>Write one JSON object a line, for schedulers and dashboards.</source>
        <translation>Wypisuje jeden obiekt JSON na wiersz, dla harmonogramów i paneli.</translation>
    </message>
    <message>
        <source>Say nothing while the batch runs: only its summary.</source>
        <translation>Nie wypisuje nic w trakcie zadania: tylko podsumowanie.</translation>
    </message>
    <message>
        <source>Show this help.</source>
        <translation>Wyświetla tę pomoc.</translation>
    </message>
    <message>
        <source>Show the version.</source>
        <translation>Wyświetla wersję.</translation>
    </message>
    <message>
        <source>The folder of videos to encode.</source>
        <translation>Folder z filmami do zakodowania.</translation>
    </message>
    <message>
        <source>Where the MP4 files go (made if missing).</source>
        <translation>Dokąd trafiają pliki MP4 (folder zostanie utworzony, jeśli nie istnieje).</translation>
    </message>
    <message>
        <source>kestrova-cli: %1
Try &apos;kestrova-cli --help&apos; for more information.</source>
        <extracomment>%1 is one of the usage errors below; --help and kestrova-cli stay as they are</extracomment>
        <translation>kestrova-cli: %1
Więcej informacji: „kestrova-cli --help”.</translation>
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
Kod wyjścia: 0 wszystkie pliki zakodowane, 1 niektóre się nie udały lub nie
udało się zapisać raportu, 2 błędne użycie lub folder, którego nie da się
odczytać, 3 nie znaleziono ffmpeg lub ffprobe, 130 przerwano (Ctrl+C; SIGTERM
i SIGHUP także zatrzymują program, a ten kończy się tym sygnałem, jak oczekuje
powłoka; tak samo --watch, który działa aż do zatrzymania).
</translation>
    </message>
    <message>
        <source>an input folder and an output folder are needed</source>
        <translation>potrzebny jest folder źródłowy i folder docelowy</translation>
    </message>
    <message>
        <source>only an input folder and an output folder are taken</source>
        <translation>przyjmowany jest tylko folder źródłowy i folder docelowy</translation>
    </message>
    <message>
        <source>--max is 1080 or 720, not &apos;%1&apos;</source>
        <translation>--max to 1080 lub 720, a nie „%1”</translation>
    </message>
    <message>
        <source>--shard is K/N with 1 &lt;= K &lt;= N, not &apos;%1&apos;</source>
        <translation>--shard to K/N, gdzie 1 &lt;= K &lt;= N, a nie „%1”</translation>
    </message>
    <message>
        <source>--settle and --poll go with --watch</source>
        <translation>--settle i --poll działają tylko z --watch</translation>
    </message>
    <message>
        <source>--settle is a number of seconds, not &apos;%1&apos;</source>
        <translation>--settle to liczba sekund, a nie „%1”</translation>
    </message>
    <message>
        <source>--poll is a number of seconds above 0, not &apos;%1&apos;</source>
        <translation>--poll to liczba sekund większa od 0, a nie „%1”</translation>
    </message>
    <message>
        <source>--when-done is sleep or shutdown, not &apos;%1&apos;</source>
        <translation>--when-done to sleep lub shutdown, a nie „%1”</translation>
    </message>
    <message>
        <source>--when-done does not go with --watch, which runs until stopped</source>
        <translation>--when-done nie działa z --watch, który pracuje aż do zatrzymania</translation>
    </message>
    <message>
        <source>--when-done-after goes with --when-done</source>
        <translation>--when-done-after działa tylko z --when-done</translation>
    </message>
    <message>
        <source>--when-done-after is a number of seconds, not &apos;%1&apos;</source>
        <translation>--when-done-after to liczba sekund, a nie „%1”</translation>
    </message>
    <message>
        <source> %1 %2%  %3% done</source>
        <extracomment>The live line on a terminal, after &quot;[3/10] name&quot;: %1 is the bar, %2 the file&apos;s percentage, %3 the batch&apos;s</extracomment>
        <translation> %1 %2%  łącznie %3%</translation>
    </message>
    <message>
        <source>Encoding %1/%2: %3</source>
        <extracomment>The report: file %1 of %2 begins; %3 is its name</extracomment>
        <translation>Kodowanie %1/%2: %3</translation>
    </message>
    <message>
        <source>Encoded %1/%2: %3</source>
        <extracomment>The report: file %1 of %2, named %3, is encoded</extracomment>
        <translation>Zakodowano %1/%2: %3</translation>
    </message>
    <message>
        <source> (%1)</source>
        <extracomment>After &quot;Encoded 1/2: name&quot;: %1 is a warning about the output</extracomment>
        <translation> (%1)</translation>
    </message>
    <message>
        <source>Failed %1/%2: %3: %4</source>
        <extracomment>The report: file %1 of %2, named %3, failed; %4 is why</extracomment>
        <translation>Niepowodzenie %1/%2: %3: %4</translation>
    </message>
    <message>
        <source>Already done %1/%2: %3</source>
        <extracomment>The report: file %1 of %2, named %3, has an output an earlier run finished, kept as it is</extracomment>
        <translation>Już gotowe %1/%2: %3</translation>
    </message>
    <message>
        <source>Stopped %1/%2: %3</source>
        <extracomment>The report: file %1 of %2, named %3, was cut short by a stop</extracomment>
        <translation>Zatrzymano %1/%2: %3</translation>
    </message>
    <message>
        <source>Failures and warnings:</source>
        <extracomment>The heading of the report&apos;s list of files that failed or came out with a warning</extracomment>
        <translation>Błędy i ostrzeżenia:</translation>
    </message>
    <message>
        <source>Interrupted: %1 was stopped and left no output.</source>
        <extracomment>The report&apos;s end after Ctrl+C: %1 is the name of the file that was being encoded</extracomment>
        <translation>Przerwano: kodowanie %1 zostało zatrzymane i nie powstał plik wynikowy.</translation>
    </message>
    <message>
        <source>Interrupted: no file was cut short; every file finished is kept.</source>
        <translation>Przerwano: żaden plik nie został przerwany w połowie; wszystkie ukończone pliki zachowano.</translation>
    </message>
    <message>
        <source>kestrova-cli: the output folder %1 cannot be made</source>
        <extracomment>On standard error: %1 is the output folder given</extracomment>
        <translation>kestrova-cli: nie można utworzyć folderu docelowego %1</translation>
    </message>
    <message>
        <source> (Ctrl+C cancels)</source>
        <extracomment>After the countdown (&quot;Going to sleep in 42 seconds&quot;) on standard error</extracomment>
        <translation> (Ctrl+C anuluje)</translation>
    </message>
    <message>
        <source>shutting down</source>
        <extracomment>The countdown&apos;s end on standard error, after &quot;kestrova-cli: &quot;</extracomment>
        <translation>wyłączanie komputera</translation>
    </message>
    <message>
        <source>going to sleep</source>
        <translation>usypianie komputera</translation>
    </message>
    <message>
        <source>cancelled; the machine stays on</source>
        <extracomment>Ctrl+C during the countdown, on standard error after &quot;kestrova-cli: &quot;</extracomment>
        <translation>anulowano; komputer pozostaje włączony</translation>
    </message>
    <message>
        <source>kestrova-cli: cannot write the report: %1</source>
        <extracomment>On standard error: %1 is the system&apos;s reason (&quot;No space left on device&quot;)</extracomment>
        <translation>kestrova-cli: nie można zapisać raportu: %1</translation>
    </message>
    <message>
        <source>kestrova-cli: ffmpeg or ffprobe is not installed or not on PATH (each must start and answer &quot;-version&quot; as itself, with status 0, within 5 seconds): %1</source>
        <extracomment>On standard error: %1 is what went wrong with each tool; PATH and &quot;-version&quot; stay as they are</extracomment>
        <translation>kestrova-cli: ffmpeg lub ffprobe nie jest zainstalowany albo nie ma go w PATH (każdy musi się uruchomić i odpowiedzieć na „-version” jako on sam, z kodem 0, w ciągu 5 sekund): %1</translation>
    </message>
    <message>
        <source>How many files are encoded at once: auto (the default) starts another while the processors have time to spare and memory for it; 1 is one after another.</source>
        <translation>Ile plików jest kodowanych naraz: auto (domyślnie) uruchamia kolejny, gdy procesory mają wolny czas i jest na niego pamięć; 1 oznacza jeden po drugim.</translation>
    </message>
    <message>
        <source>--jobs is auto or a number from 1 to 1024, not &apos;%1&apos;</source>
        <translation>--jobs to auto lub liczba od 1 do 1024, a nie „%1”</translation>
    </message>
    <message>
        <source>Copy video that already plays on a TV (H.264 at a level TVs decode, 8-bit 4:2:0, SDR, within the maximum) as it is, rather than encode it again; AAC sound too.</source>
        <translation>Kopiuj bez zmian wideo, które już odtwarza się na telewizorze (H.264 na poziomie dekodowanym przez telewizory, 8 bitów 4:2:0, SDR, w granicach maksimum), zamiast kodować je ponownie; dźwięk AAC również.</translation>
    </message>
    <message>
        <source>Copying %1</source>
        <extracomment>The live line&apos;s name of a file whose picture is copied as it is, not encoded: %1 is its name</extracomment>
        <translation>Kopiowanie %1</translation>
    </message>
    <message>
        <source>Copying %1/%2: %3</source>
        <extracomment>The report: file %1 of %2, named %3, already plays on a TV: its picture is copied, not encoded</extracomment>
        <translation>Kopiowanie %1/%2: %3</translation>
    </message>
    <message>
        <source>Copied %1/%2: %3</source>
        <extracomment>The report: file %1 of %2, named %3, is done, its picture copied as it was</extracomment>
        <translation>Skopiowano %1/%2: %3</translation>
    </message>
</context>
<context>
    <name>kestrova::BatchRun</name>
    <message>
        <source>Encoding %1/%2: %3</source>
        <extracomment>The status line: file %1 of %2 is being encoded; %3 is its name</extracomment>
        <translation>Kodowanie %1/%2: %3</translation>
    </message>
    <message>
        <source>Output folder: %1</source>
        <extracomment>The closing box&apos;s last line: %1 is the output folder</extracomment>
        <translation>Folder docelowy: %1</translation>
    </message>
    <message numerus="yes">
        <source>(%n earlier lines are in the log only)</source>
        <extracomment>The first line of the closing box&apos;s details when they were cut short: %n lines more are in the log</extracomment>
        <translation>
            <numerusform>(%n wcześniejszy wiersz jest tylko w dzienniku)</numerusform>
            <numerusform>(%n wcześniejsze wiersze są tylko w dzienniku)</numerusform>
            <numerusform>(%n wcześniejszych wierszy jest tylko w dzienniku)</numerusform>
        </translation>
    </message>
    <message>
        <source>
Already done: %1</source>
        <extracomment>A line of the closing box, under &quot;Failed: %2&quot;: how many sources an earlier run had finished</extracomment>
        <translation>
Już gotowe: %1</translation>
    </message>
    <message>
        <source>Stopped by user.</source>
        <extracomment>The status line once the user pressed STOP</extracomment>
        <translation>Zatrzymano na żądanie użytkownika.</translation>
    </message>
    <message>
        <source>Stopped</source>
        <extracomment>The title of the box after STOP</extracomment>
        <translation>Zatrzymano</translation>
    </message>
    <message>
        <source>Encoding stopped.

Completed: %1
Failed: %2</source>
        <extracomment>The box after STOP: %1 files were encoded, %2 failed</extracomment>
        <translation>Kodowanie zostało zatrzymane.

Ukończone: %1
Nieudane: %2</translation>
    </message>
    <message numerus="yes">
        <source>Complete! %n videos encoded.</source>
        <extracomment>The status line at the end: %n videos were encoded</extracomment>
        <translation>
            <numerusform>Zakończono! Zakodowano %n plik wideo.</numerusform>
            <numerusform>Zakończono! Zakodowano %n pliki wideo.</numerusform>
            <numerusform>Zakończono! Zakodowano %n plików wideo.</numerusform>
        </translation>
    </message>
    <message>
        <source>Complete!</source>
        <extracomment>The title of the closing box</extracomment>
        <translation>Zakończono!</translation>
    </message>
    <message>
        <source>All videos processed!

Successfully encoded: %1
Failed: %2%3</source>
        <extracomment>The closing box: %1 files were encoded, %2 failed; %3 is an &quot;Already done&quot; line or nothing</extracomment>
        <translation>Przetworzono wszystkie filmy!

Zakodowane pomyślnie: %1
Nieudane: %2%3</translation>
    </message>
    <message>
        <source>No video files found in input folder!</source>
        <extracomment>The status line when the input folder holds no video</extracomment>
        <translation>Nie znaleziono plików wideo w folderze źródłowym.</translation>
    </message>
    <message>
        <source>No Videos Found</source>
        <extracomment>The title of the box when the input folder holds no video</extracomment>
        <translation>Nie znaleziono filmów</translation>
    </message>
    <message>
        <source>No supported video files found.

Supported formats: %1</source>
        <extracomment>The box when the input folder holds no video: %1 is the list of file name endings (&quot;.mp4, .mov, ...&quot;)</extracomment>
        <translation>Nie znaleziono obsługiwanych plików wideo.

Obsługiwane formaty: %1</translation>
    </message>
    <message numerus="yes">
        <source>Left out %n Mac companion files (._ names)</source>
        <extracomment>A line of the closing box&apos;s details: %n files whose names begin with &quot;._&quot; (made by a Mac beside each file) were not taken as videos</extracomment>
        <translation>
            <numerusform>Pominięto %n plik pomocniczy z Maca (nazwa zaczyna się od ._)</numerusform>
            <numerusform>Pominięto %n pliki pomocnicze z Maca (nazwy zaczynają się od ._)</numerusform>
            <numerusform>Pominięto %n plików pomocniczych z Maca (nazwy zaczynają się od ._)</numerusform>
        </translation>
    </message>
    <message>
        <source>Not started: the input folder cannot be read.</source>
        <extracomment>The status line when the input folder cannot be listed</extracomment>
        <translation>Nie rozpoczęto: nie można odczytać folderu źródłowego.</translation>
    </message>
    <message>
        <source>Cannot Read Input Folder</source>
        <extracomment>The title of the box when the input folder cannot be listed</extracomment>
        <translation>Nie można odczytać folderu źródłowego</translation>
    </message>
    <message>
        <source>The input folder cannot be read:

%1

%2</source>
        <extracomment>The box when the input folder cannot be listed: %1 is the folder, %2 the system&apos;s reason</extracomment>
        <translation>Nie można odczytać folderu źródłowego:

%1

%2</translation>
    </message>
    <message>
        <source>
Can resume: %1</source>
        <extracomment>A line of the box after STOP, one per long file whose finished pieces are kept: the next START goes on from where it stopped; %1 is the file&apos;s name</extracomment>
        <translation>
Można wznowić: %1</translation>
    </message>
    <message numerus="yes">
        <source>Encoding %1/%2: %3 and %n more</source>
        <extracomment>The status line with several files encoded at once: the first of them (file %1 of %2, named %3) and how many more</extracomment>
        <translation>
            <numerusform>Kodowanie %1/%2: %3 i %n inny</numerusform>
            <numerusform>Kodowanie %1/%2: %3 i %n inne</numerusform>
            <numerusform>Kodowanie %1/%2: %3 i %n innych</numerusform>
        </translation>
    </message>
    <message>
        <source>Error encoding %1: %2</source>
        <translation>Błąd kodowania %1: %2</translation>
    </message>
    <message>
        <source>Not encoding %1: %2</source>
        <translation>Pominięto %1: %2</translation>
    </message>
    <message>
        <source>Not encoding %1: already done (%2 is complete and made from it)</source>
        <translation>Pominięto %1: już gotowe (%2 jest kompletny i powstał z tego pliku)</translation>
    </message>
    <message>
        <source>Copying %1/%2: %3</source>
        <extracomment>The status line: file %1 of %2, named %3, already plays on a TV and is copied, not encoded</extracomment>
        <translation>Kopiowanie %1/%2: %3</translation>
    </message>
    <message numerus="yes">
        <source>Copying %1/%2: %3 and %n more</source>
        <extracomment>The status line with several files at once: the first of them (file %1 of %2, named %3) is copied</extracomment>
        <translation>
            <numerusform>Kopiowanie %1/%2: %3 i %n inny</numerusform>
            <numerusform>Kopiowanie %1/%2: %3 i %n inne</numerusform>
            <numerusform>Kopiowanie %1/%2: %3 i %n innych</numerusform>
        </translation>
    </message>
    <message>
        <source>
Copied as it was: %1</source>
        <extracomment>A line of the closing box, under &quot;Failed: %2&quot;: how many of the files encoded had their picture copied as it was, since it already played on a TV</extracomment>
        <translation>
Skopiowano bez zmian: %1</translation>
    </message>
</context>
<context>
    <name>kestrova::BatchSession</name>
    <message>
        <source>Checking ffmpeg and ffprobe...</source>
        <extracomment>The status line while START makes sure the two tools run, before a batch begins</extracomment>
        <translation>Sprawdzanie ffmpeg i ffprobe…</translation>
    </message>
    <message>
        <source>Stopped: the batch did not start</source>
        <extracomment>The status line after STOP pressed while START was still checking the tools</extracomment>
        <translation>Zatrzymano: zadanie nie zostało rozpoczęte</translation>
    </message>
</context>
<context>
    <name>kestrova::ChildProcess</name>
    <message>
        <source>timed out after %1 seconds</source>
        <extracomment>Why a tool gave no answer: %1 is a number of seconds, possibly with decimals</extracomment>
        <translation>brak odpowiedzi po %1 s</translation>
    </message>
    <message>
        <source>ended by a signal</source>
        <translation>zakończono sygnałem</translation>
    </message>
    <message>
        <source>Could not make the job that ends ffmpeg with Kestrova (%1); an encoder may outlive a Kestrova that is killed</source>
        <translation>Nie udało się utworzyć grupy procesów, która kończy ffmpeg razem z Kestrova (%1); koder może przetrwać wymuszone zamknięcie Kestrova</translation>
    </message>
    <message>
        <source>Could not set the job that ends ffmpeg with Kestrova (%1); an encoder may outlive a Kestrova that is killed</source>
        <translation>Nie udało się skonfigurować grupy procesów, która kończy ffmpeg razem z Kestrova (%1); koder może przetrwać wymuszone zamknięcie Kestrova</translation>
    </message>
    <message>
        <source>Could not tie %1 (process %2) to Kestrova&apos;s job (%3); it may outlive a Kestrova that is killed</source>
        <translation>Nie udało się przypisać %1 (proces %2) do grupy procesów Kestrova (%3); może przetrwać wymuszone zamknięcie Kestrova</translation>
    </message>
</context>
<context>
    <name>kestrova::EncoderApp</name>
    <message>
        <source>Encoding videos</source>
        <extracomment>Why the machine is kept awake, as the desktop lists it (power settings)</extracomment>
        <translation>Kodowanie filmów</translation>
    </message>
    <message>
        <source>Simple video re-encoder for TV/Computer playback</source>
        <translation>Prosty program do przekodowywania wideo na telewizor i komputer</translation>
    </message>
    <message>
        <source>Select folders to begin</source>
        <translation>Wybierz foldery, aby rozpocząć</translation>
    </message>
    <message>
        <source>Select Input Folder (Videos to Encode)</source>
        <extracomment>A button of two lines at most, about 35 characters wide</extracomment>
        <translation>Wybierz folder źródłowy (z filmami)</translation>
    </message>
    <message>
        <source>Include subfolders</source>
        <translation>Uwzględnij podfoldery</translation>
    </message>
    <message>
        <source>Select Output Folder (Where to Save)</source>
        <extracomment>A button of two lines at most, about 35 characters wide</extracomment>
        <translation>Wybierz folder docelowy (do zapisu)</translation>
    </message>
    <message>
        <source>Maximum Resolution:</source>
        <translation>Maksymalna rozdzielczość:</translation>
    </message>
    <message>
        <source>Current File Progress</source>
        <translation>Postęp bieżącego pliku</translation>
    </message>
    <message>
        <source>Overall Progress</source>
        <translation>Postęp całkowity</translation>
    </message>
    <message>
        <source>When done:</source>
        <extracomment>What the machine does once the batch is done: a label before the list &quot;Do nothing&quot;, &quot;Sleep&quot;, &quot;Shut down&quot;</extracomment>
        <translation>Po zakończeniu:</translation>
    </message>
    <message>
        <source>START ENCODING</source>
        <extracomment>The main button; capitals where the language has them. Two lines at most, about 20 characters wide</extracomment>
        <translation>ZACZNIJ KODOWANIE</translation>
    </message>
    <message>
        <source>PAUSE</source>
        <extracomment>Holds the batch where it is; capitals where the language has them. One line, about 15 characters</extracomment>
        <translation>PAUZA</translation>
    </message>
    <message>
        <source>RESUME</source>
        <extracomment>PAUSE once pressed: goes on with the batch. One line, about 15 characters</extracomment>
        <translation>WZNÓW</translation>
    </message>
    <message>
        <source>STOP</source>
        <extracomment>Ends the batch early; capitals where the language has them. One line, about 15 characters</extracomment>
        <translation>ZATRZYMAJ</translation>
    </message>
    <message>
        <source>Maximum Resolution</source>
        <extracomment>What a screen reader calls the list of resolutions (the label &quot;Maximum Resolution:&quot; without its colon)</extracomment>
        <translation>Maksymalna rozdzielczość</translation>
    </message>
    <message>
        <source>When done</source>
        <extracomment>What a screen reader calls the &quot;When done:&quot; list (the label without its colon)</extracomment>
        <translation>Po zakończeniu</translation>
    </message>
    <message>
        <source>Select Input Folder with Videos</source>
        <extracomment>The title of the folder chooser</extracomment>
        <translation>Wybierz folder źródłowy z filmami</translation>
    </message>
    <message>
        <source>Select Output Folder</source>
        <extracomment>The title of the folder chooser</extracomment>
        <translation>Wybierz folder docelowy</translation>
    </message>
    <message>
        <source>Input: %1</source>
        <extracomment>The status line once the input folder is chosen; %1 is the folder&apos;s name</extracomment>
        <translation>Źródło: %1</translation>
    </message>
    <message>
        <source>Output: %1</source>
        <extracomment>The status line once the output folder is chosen; %1 is the folder&apos;s name</extracomment>
        <translation>Cel: %1</translation>
    </message>
    <message>
        <source>Batch Running</source>
        <extracomment>The title of the box START shows while a batch runs</extracomment>
        <translation>Zadanie w toku</translation>
    </message>
    <message>
        <source>A batch is already running.

Wait for it to finish, or press STOP to end it.</source>
        <extracomment>STOP is the button&apos;s text</extracomment>
        <translation>Zadanie już trwa.

Poczekaj, aż się zakończy, lub naciśnij ZATRZYMAJ, aby je przerwać.</translation>
    </message>
    <message>
        <source>Missing Folders</source>
        <translation>Brak folderów</translation>
    </message>
    <message>
        <source>Please select both input and output folders!</source>
        <translation>Wybierz folder źródłowy i folder docelowy.</translation>
    </message>
    <message>
        <source>FFmpeg Not Found</source>
        <translation>Nie znaleziono FFmpeg</translation>
    </message>
    <message>
        <source>FFmpeg is not installed or not in system PATH.

Please install FFmpeg to use this program.
Download from: https://ffmpeg.org/download.html</source>
        <extracomment>PATH is the name of the system&apos;s setting, not a word to translate</extracomment>
        <translation>FFmpeg nie jest zainstalowany lub nie ma go w systemowej zmiennej PATH.

Zainstaluj FFmpeg, aby korzystać z tego programu.
Pobierz z: https://ffmpeg.org/download.html</translation>
    </message>
    <message>
        <source>Stopping...</source>
        <extracomment>The status line after STOP, until the batch has ended</extracomment>
        <translation>Zatrzymywanie…</translation>
    </message>
    <message>
        <source>Paused %1/%2: %3</source>
        <extracomment>The status line while paused: file %1 of %2, %3 is its name (as in &quot;Encoding %1/%2: %3&quot;)</extracomment>
        <translation>Pauza %1/%2: %3</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>Pauza</translation>
    </message>
    <message>
        <source>Finishing %1…</source>
        <extracomment>Closing the window waits for file %1 to be written to the drive</extracomment>
        <translation>Kończenie zapisu %1…</translation>
    </message>
    <message>
        <source>%1 — Kestrova</source>
        <extracomment>The window&apos;s title during a batch: %1 is how far it is (&quot;45%&quot;)</extracomment>
        <translation>%1 — Kestrova</translation>
    </message>
    <message>
        <source>No supported video files found.</source>
        <extracomment>The desktop notice at the end of a batch that found nothing to encode</extracomment>
        <translation>Nie znaleziono obsługiwanych plików wideo.</translation>
    </message>
    <message numerus="yes">
        <source>%n videos encoded, %1 failed</source>
        <extracomment>The desktop notice at a batch&apos;s end: %n videos were encoded, %1 failed</extracomment>
        <translation>
            <numerusform>Zakodowano %n plik wideo, nieudane: %1</numerusform>
            <numerusform>Zakodowano %n pliki wideo, nieudane: %1</numerusform>
            <numerusform>Zakodowano %n plików wideo, nieudane: %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Paused %1/%2: %3 and %n more</source>
        <extracomment>The status line while paused with several files at once (as in &quot;Encoding %1/%2: %3 and %n more&quot;)</extracomment>
        <translation>
            <numerusform>Pauza %1/%2: %3 i %n inny</numerusform>
            <numerusform>Pauza %1/%2: %3 i %n inne</numerusform>
            <numerusform>Pauza %1/%2: %3 i %n innych</numerusform>
        </translation>
    </message>
    <message>
        <source>Copy video that already plays on a TV</source>
        <translation>Kopiuj wideo, które już działa na telewizorze</translation>
    </message>
</context>
<context>
    <name>kestrova::EncoderCheck</name>
    <message>
        <source>%1 could not be started: %2</source>
        <extracomment>Why FFmpeg was not found: %1 is the program&apos;s name (ffmpeg), %2 the system&apos;s reason</extracomment>
        <translation>nie można uruchomić %1: %2</translation>
    </message>
    <message>
        <source>%1 was ended by a signal</source>
        <extracomment>Why FFmpeg was not found: %1 is the command asked (&quot;ffmpeg -version&quot;, in quotation marks)</extracomment>
        <translation>polecenie %1 zostało zakończone sygnałem</translation>
    </message>
    <message>
        <source>%1 exited with status %2</source>
        <extracomment>Why FFmpeg was not found: %1 is the command asked (&quot;ffmpeg -version&quot;, in quotation marks), %2 its exit status</extracomment>
        <translation>polecenie %1 zakończyło się kodem %2</translation>
    </message>
    <message>
        <source>the program named %1 did not answer as %2 (&quot;%3&quot;)</source>
        <extracomment>Why FFmpeg was not found: %1 is the program&apos;s name (ffmpeg), %2 &quot;FFmpeg&quot; or &quot;FFmpeg&apos;s ffprobe&quot;, %3 the start of what it answered</extracomment>
        <translation>program o nazwie %1 nie odpowiedział jak %2 („%3”)</translation>
    </message>
    <message>
        <source>FFmpeg&apos;s ffprobe</source>
        <translation>ffprobe z pakietu FFmpeg</translation>
    </message>
    <message>
        <source>&quot;%1 -version&quot; did not answer in time</source>
        <extracomment>Why FFmpeg was not found: %1 is the program&apos;s name (ffmpeg); &quot;-version&quot; stays as it is</extracomment>
        <translation>polecenie „%1 -version” nie odpowiedziało na czas</translation>
    </message>
    <message>
        <source>FFmpeg not found: %1</source>
        <extracomment>A line on standard output (a log line) before the &quot;FFmpeg Not Found&quot; box; %1 says which tool failed and how</extracomment>
        <translation>Nie znaleziono FFmpeg: %1</translation>
    </message>
</context>
<context>
    <name>kestrova::FfmpegTools</name>
    <message>
        <source>an audio track&apos;s channels cannot be encoded as AAC (%1)</source>
        <translation>kanałów ścieżki dźwiękowej nie da się zakodować w AAC (%1)</translation>
    </message>
    <message>
        <source>a track is in a format this ffmpeg cannot decode (%1)</source>
        <translation>ścieżka jest w formacie, którego ten ffmpeg nie potrafi zdekodować (%1)</translation>
    </message>
    <message>
        <source>no space left on the output drive</source>
        <translation>brak miejsca na dysku docelowym</translation>
    </message>
    <message>
        <source>the output folder is missing or not writable</source>
        <translation>folder docelowy nie istnieje lub nie można w nim zapisywać</translation>
    </message>
    <message>
        <source>not a video ffmpeg can read</source>
        <translation>to nie jest wideo, które ffmpeg potrafi odczytać</translation>
    </message>
    <message>
        <source>the source cannot be read</source>
        <translation>nie można odczytać pliku źródłowego</translation>
    </message>
    <message>
        <source>ffmpeg exited with status %1</source>
        <extracomment>Why a file failed: %1 is ffmpeg&apos;s exit status, a number</extracomment>
        <translation>ffmpeg zakończył działanie z kodem %1</translation>
    </message>
    <message>
        <source>it could not be read (%1)</source>
        <translation>nie udało się go odczytać (%1)</translation>
    </message>
    <message>
        <source>its boxes do not read</source>
        <translation>nie da się odczytać jego boksów MP4</translation>
    </message>
    <message>
        <source>its index is too large</source>
        <translation>jego indeks jest za duży</translation>
    </message>
    <message>
        <source>its index could not be read (%1)</source>
        <translation>nie udało się odczytać jego indeksu (%1)</translation>
    </message>
    <message>
        <source>it has no index</source>
        <translation>nie ma indeksu</translation>
    </message>
    <message>
        <source>its index does not read</source>
        <translation>nie da się odczytać jego indeksu</translation>
    </message>
    <message>
        <source>it has %1 text tracks, not %2</source>
        <extracomment>Why subtitle flags could not be set: the output has %1 text tracks where %2 were written</extracomment>
        <translation>liczba jego ścieżek tekstowych to %1, a nie %2</translation>
    </message>
    <message>
        <source>it could not be written (%1)</source>
        <translation>nie udało się go zapisać (%1)</translation>
    </message>
</context>
<context>
    <name>kestrova::FileEncode</name>
    <message>
        <source>stopped by the user</source>
        <extracomment>Why a file did not finish: STOP was pressed (or the window closed) while it was encoded</extracomment>
        <translation>zatrzymano na żądanie użytkownika</translation>
    </message>
    <message>
        <source>the tone-mapping table could not be written (%1)</source>
        <translation>nie udało się zapisać tabeli mapowania tonów (%1)</translation>
    </message>
    <message>
        <source>the check of ffmpeg&apos;s filters was cut short</source>
        <translation>sprawdzanie filtrów ffmpeg zostało przerwane</translation>
    </message>
    <message>
        <source>ffmpeg could not be started to list its filters (%1)</source>
        <translation>nie można uruchomić ffmpeg, aby pobrać listę jego filtrów (%1)</translation>
    </message>
    <message>
        <source>ffmpeg did not list its filters in time</source>
        <translation>ffmpeg nie podał na czas listy swoich filtrów</translation>
    </message>
    <message>
        <source>this ffmpeg cannot tone-map</source>
        <translation>ten ffmpeg nie potrafi wykonać mapowania tonów</translation>
    </message>
    <message>
        <source>the source cannot be opened (%1)</source>
        <translation>nie można otworzyć pliku źródłowego (%1)</translation>
    </message>
    <message>
        <source>not a regular file (a folder)</source>
        <translation>to nie jest zwykły plik (folder)</translation>
    </message>
    <message>
        <source>not a regular file (a named pipe)</source>
        <translation>to nie jest zwykły plik (potok nazwany)</translation>
    </message>
    <message>
        <source>not a regular file (a socket)</source>
        <translation>to nie jest zwykły plik (gniazdo)</translation>
    </message>
    <message>
        <source>not a regular file (a device)</source>
        <translation>to nie jest zwykły plik (urządzenie)</translation>
    </message>
    <message>
        <source>not a regular file</source>
        <translation>to nie jest zwykły plik</translation>
    </message>
    <message>
        <source>ffmpeg could not be started (%1)</source>
        <translation>nie można uruchomić ffmpeg (%1)</translation>
    </message>
    <message>
        <source>ffmpeg was ended by a signal</source>
        <translation>ffmpeg został zakończony sygnałem</translation>
    </message>
    <message>
        <source>ffmpeg left no output file</source>
        <translation>ffmpeg nie pozostawił pliku wynikowego</translation>
    </message>
    <message>
        <source>its subtitles may show unasked: their flags could not be set (%1)</source>
        <translation>jego napisy mogą się wyświetlać bez żądania: nie udało się ustawić ich flag (%1)</translation>
    </message>
    <message>
        <source>the source went away while it was encoded; its output was not kept</source>
        <translation>plik źródłowy zniknął w trakcie kodowania; pliku wynikowego nie zachowano</translation>
    </message>
    <message>
        <source>the pieces could not be kept (%1)</source>
        <translation>nie udało się zachować fragmentów (%1)</translation>
    </message>
    <message>
        <source>the pieces could not be joined (%1)</source>
        <translation>nie udało się połączyć fragmentów (%1)</translation>
    </message>
    <message>
        <source>its name cannot be handed to ffmpeg</source>
        <translation>jego nazwy nie można przekazać do ffmpeg</translation>
    </message>
    <message>
        <source>encoded without scaling, because it could not be measured</source>
        <translation>zakodowano bez skalowania, bo nie udało się ustalić jego wymiarów</translation>
    </message>
    <message>
        <source>a piece %1</source>
        <translation>fragment %1</translation>
    </message>
    <message>
        <source>ffmpeg did not list its codecs (%1); tracks are taken as ffprobe names them</source>
        <translation>ffmpeg nie wypisał swoich kodeków (%1); ścieżki są przyjmowane tak, jak nazywa je ffprobe</translation>
    </message>
    <message>
        <source>status %1</source>
        <translation>kod %1</translation>
    </message>
    <message>
        <source>its answer is not a list</source>
        <translation>jego odpowiedź nie jest listą</translation>
    </message>
    <message>
        <source>Error getting video info: %1</source>
        <translation>Błąd pobierania informacji o wideo: %1</translation>
    </message>
    <message>
        <source>ffprobe could not be started (%1)</source>
        <translation>nie udało się uruchomić ffprobe (%1)</translation>
    </message>
    <message>
        <source>Encoding %1: going on from %2, where an earlier run stopped</source>
        <translation>Kodowanie %1: kontynuacja od %2, gdzie zatrzymało się wcześniejsze uruchomienie</translation>
    </message>
    <message>
        <source>Error encoding %1: %2</source>
        <translation>Błąd kodowania %1: %2</translation>
    </message>
    <message>
        <source>Could not get video info for %1, encoding without scaling</source>
        <translation>Nie udało się pobrać informacji o wideo dla %1, kodowanie bez skalowania</translation>
    </message>
    <message>
        <source>Encoding %1: %2</source>
        <translation>Kodowanie %1: %2</translation>
    </message>
    <message>
        <source>This ffmpeg cannot write a long file in pieces (it has no segment muxer): each is encoded in one pass, and one stopped begins again</source>
        <translation>Ten ffmpeg nie potrafi zapisać długiego pliku w częściach (brak muxera segment): każdy jest kodowany w jednym przebiegu, a zatrzymany zaczyna się od nowa</translation>
    </message>
    <message>
        <source>ffmpeg&apos;s output could not be read (%1)</source>
        <translation>nie udało się odczytać pliku wynikowego ffmpeg (%1)</translation>
    </message>
    <message>
        <source>ffmpeg&apos;s output is not a whole MP4 file</source>
        <translation>plik wynikowy ffmpeg nie jest kompletnym plikiem MP4</translation>
    </message>
    <message>
        <source>its output is not whole (%1); it was not kept</source>
        <extracomment>Why a finished file was not kept: %1 says what it lacks (&quot;its picture ends at 1:00 of the source&apos;s 2:50&quot;)</extracomment>
        <translation>plik wynikowy nie jest kompletny (%1); nie zachowano go</translation>
    </message>
    <message>
        <source>their manifest does not read</source>
        <translation>nie da się odczytać ich manifestu</translation>
    </message>
    <message>
        <source>Encoding %1: the pieces an earlier run kept were thrown away (%2); it begins again from 0</source>
        <translation>Kodowanie %1: części zachowane przez wcześniejsze uruchomienie odrzucono (%2); kodowanie zaczyna się od 0</translation>
    </message>
    <message>
        <source>Encoding %1: going on from its pieces, the source seemed to end at %2; it is encoded again from 0</source>
        <translation>Kodowanie %1: przy kontynuacji od jego części plik źródłowy zdawał się kończyć w %2; jest kodowany ponownie od 0</translation>
    </message>
    <message>
        <source>Encoding %1: its times jump (a recording that restarts its clock), so it is encoded in one pass, and if stopped begins again</source>
        <translation>Kodowanie %1: jego znaczniki czasu przeskakują (nagranie, którego zegar startuje od nowa), więc jest kodowany w jednym przebiegu, a zatrzymany zaczyna się od nowa</translation>
    </message>
    <message>
        <source>not a whole MP4 file</source>
        <translation>to nie jest kompletny plik MP4</translation>
    </message>
    <message>
        <source>not one picture track</source>
        <translation>nie ma dokładnie jednej ścieżki obrazu</translation>
    </message>
    <message>
        <source>unreadable</source>
        <translation>nie da się odczytać</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>Why the pieces of a long file kept by an earlier run were thrown away: %1 names one, %2 says what is wrong with it</extracomment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>missing</source>
        <translation>nie istnieje</translation>
    </message>
    <message>
        <source>%1 bytes, not the %2 recorded</source>
        <translation>ma %1 B, a nie odnotowane %2 B</translation>
    </message>
    <message>
        <source>other frames than recorded</source>
        <translation>inne klatki niż odnotowane</translation>
    </message>
    <message>
        <source>other bytes than recorded</source>
        <translation>inne bajty niż odnotowane</translation>
    </message>
    <message>
        <source>its end is not where its frames end</source>
        <translation>jej koniec nie wypada tam, gdzie kończą się jej klatki</translation>
    </message>
    <message>
        <source>Encoding %1: the copy failed (%2)</source>
        <translation>Kodowanie %1: kopiowanie nie powiodło się (%2)</translation>
    </message>
    <message>
        <source>encoded: the copy failed</source>
        <extracomment>In the closing box&apos;s details: ffmpeg could not copy a picture that plays on a TV, so it was encoded</extracomment>
        <translation>zakodowano: kopiowanie nie powiodło się</translation>
    </message>
    <message>
        <source>an earlier version kept them without what proves them</source>
        <translation>zapisała je wcześniejsza wersja, bez danych do ich sprawdzenia</translation>
    </message>
    <message>
        <source>Encoding %1: its times could not be read to know whether they jump, so it is encoded in one pass, and if stopped begins again</source>
        <translation>Kodowanie %1: nie udało się odczytać jego znaczników czasu, by sprawdzić, czy przeskakują, więc jest kodowany w jednym przebiegu, a zatrzymany zaczyna się od nowa</translation>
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
        <translation>, w %1 z %2</translation>
    </message>
    <message>
        <source>, at %1</source>
        <extracomment>In &quot;the source ends early, at 1:02 (...)&quot;: where the picture stops</extracomment>
        <translation>, w %1</translation>
    </message>
    <message>
        <source>the source ends early%1 (an incomplete download or a damaged file?)</source>
        <extracomment>A warning about a source; %1 is empty or &quot;, at 1:02 of 5:00&quot;</extracomment>
        <translation>plik źródłowy kończy się przedwcześnie%1 (niepełne pobieranie lub uszkodzony plik?)</translation>
    </message>
    <message numerus="yes">
        <source>the source has %n decoding errors; parts of the picture or sound may be damaged</source>
        <extracomment>A warning about a source; %n is at least 10</extracomment>
        <translation>
            <numerusform>plik źródłowy ma %n błąd dekodowania; fragmenty obrazu lub dźwięku mogą być uszkodzone</numerusform>
            <numerusform>plik źródłowy ma %n błędy dekodowania; fragmenty obrazu lub dźwięku mogą być uszkodzone</numerusform>
            <numerusform>plik źródłowy ma %n błędów dekodowania; fragmenty obrazu lub dźwięku mogą być uszkodzone</numerusform>
        </translation>
    </message>
    <message>
        <source>the output has no picture</source>
        <translation>plik wynikowy nie ma obrazu</translation>
    </message>
    <message>
        <source>its picture ends at %1 of the source&apos;s %2</source>
        <extracomment>Why a finished output was not kept: its picture is shorter than the source&apos;s (%1 and %2 as 1:05)</extracomment>
        <translation>jego obraz kończy się w %1 z %2 pliku źródłowego</translation>
    </message>
    <message>
        <source>its sound track %1 ends at %2 of the source&apos;s %3</source>
        <extracomment>Why a finished output was not kept: sound track %1 is shorter than the source&apos;s (%2 and %3 as 1:05)</extracomment>
        <translation>jego ścieżka dźwiękowa %1 kończy się w %2 z %3 pliku źródłowego</translation>
    </message>
</context>
<context>
    <name>kestrova::FileSystem</name>
    <message>
        <source>could not be written to the drive (%1)</source>
        <translation>nie mógł zostać zapisany na dysku (%1)</translation>
    </message>
    <message>
        <source>could not be opened to write it to the drive (%1)</source>
        <translation>nie mógł zostać otwarty do zapisu na dysku (%1)</translation>
    </message>
    <message>
        <source>the older %1 is open in another program (a player?) and cannot be replaced; close it and run the batch again</source>
        <translation>starszy plik %1 jest otwarty w innym programie (odtwarzaczu?) i nie można go zastąpić; zamknij go i uruchom zadanie ponownie</translation>
    </message>
    <message>
        <source>a folder named %1 is in the output folder, where the output goes</source>
        <translation>w folderze docelowym, w miejscu pliku wynikowego, jest folder o nazwie %1</translation>
    </message>
    <message>
        <source>the older %1 is read-only and cannot be replaced</source>
        <translation>starszy plik %1 jest tylko do odczytu i nie można go zastąpić</translation>
    </message>
    <message>
        <source>the finished file could not be moved into place (%1)</source>
        <translation>nie udało się przenieść gotowego pliku na miejsce (%1)</translation>
    </message>
    <message>
        <source>Windows error %1</source>
        <extracomment>Windows gave no words for its error number %1</extracomment>
        <translation>błąd systemu Windows %1</translation>
    </message>
    <message>
        <source>%1 Windows error %2</source>
        <extracomment>%1 is Windows&apos; own words for the error, %2 its number</extracomment>
        <translation>%1 błąd systemu Windows %2</translation>
    </message>
</context>
<context>
    <name>kestrova::FolderWatch</name>
    <message>
        <source>Watching %1: a file is taken once unchanged for %2 s; the folder is looked at every %3 s</source>
        <translation>Obserwowanie %1: plik jest brany, gdy przez %2 s się nie zmienia; folder jest sprawdzany co %3 s</translation>
    </message>
    <message>
        <source>Not encoding %1: it is an output of Kestrova</source>
        <translation>Pominięto %1: to plik wynikowy Kestrova</translation>
    </message>
    <message>
        <source>Cannot list the input folder %1: %2; looking again in %3 s</source>
        <translation>Nie można odczytać zawartości folderu źródłowego %1: %2; ponowna próba za %3 s</translation>
    </message>
    <message>
        <source>Not listed: %1</source>
        <translation>Nie odczytano: %1</translation>
    </message>
</context>
<context>
    <name>kestrova::KeepAwake</name>
    <message>
        <source>Could not keep the machine awake during the batch: %1</source>
        <translation>Nie udało się utrzymać komputera w stanie aktywnym podczas zadania: %1</translation>
    </message>
    <message>
        <source>Could not keep the machine awake during the batch</source>
        <translation>Nie udało się utrzymać komputera w stanie aktywnym podczas zadania</translation>
    </message>
    <message>
        <source>no session bus</source>
        <extracomment>Why the machine could not be kept awake: the desktop&apos;s message bus is not there</extracomment>
        <translation>brak magistrali sesji</translation>
    </message>
</context>
<context>
    <name>kestrova::OutputFolder</name>
    <message>
        <source>the output folder is missing or not writable (%1)</source>
        <translation>folder docelowy nie istnieje lub nie można w nim zapisywać (%1)</translation>
    </message>
    <message>
        <source>the output folder is missing or not writable (not a folder)</source>
        <translation>folder docelowy nie istnieje lub nie można w nim zapisywać (to nie jest folder)</translation>
    </message>
    <message>
        <source>its output folder %1 cannot be made (it leaves the output folder)</source>
        <translation>nie można utworzyć jego folderu docelowego %1 (wychodzi poza folder docelowy)</translation>
    </message>
    <message>
        <source>its output folder %1 cannot be made (%2)</source>
        <extracomment>Why a file failed: %1 is the subfolder of the output folder it goes in, %2 the system&apos;s words</extracomment>
        <translation>nie można utworzyć jego folderu docelowego %1 (%2)</translation>
    </message>
    <message>
        <source>the output&apos;s subfolder %1 is a link; nothing is written through links</source>
        <translation>podfolder docelowy %1 jest dowiązaniem; przez dowiązania nic nie jest zapisywane</translation>
    </message>
    <message>
        <source>its output folder %1 cannot be made (not a folder)</source>
        <translation>nie można utworzyć jego folderu docelowego %1 (to nie jest folder)</translation>
    </message>
    <message>
        <source>no space left on the output drive (%1)</source>
        <translation>brak miejsca na dysku docelowym (%1)</translation>
    </message>
    <message>
        <source>the output folder could not be written to</source>
        <translation>nie udało się zapisać w folderze docelowym</translation>
    </message>
    <message>
        <source>the finished file %1</source>
        <extracomment>Why a file failed: %1 says what went wrong (&quot;could not be written to the drive (...)&quot;)</extracomment>
        <translation>gotowy plik %1</translation>
    </message>
    <message>
        <source>the finished file could not be opened to write it to the drive (%1)</source>
        <translation>gotowy plik nie mógł zostać otwarty do zapisu na dysku (%1)</translation>
    </message>
    <message>
        <source>the finished file could not be moved into place (%1)</source>
        <translation>nie udało się przenieść gotowego pliku na miejsce (%1)</translation>
    </message>
    <message>
        <source>%1 in the output folder is not a folder of this program&apos;s</source>
        <translation>%1 w folderze docelowym nie jest folderem tego programu</translation>
    </message>
    <message>
        <source>%1 in the output folder belongs to another user</source>
        <translation>%1 w folderze docelowym należy do innego użytkownika</translation>
    </message>
    <message>
        <source>%1 could not be written (%2)</source>
        <translation>nie udało się zapisać %1 (%2)</translation>
    </message>
    <message>
        <source>could not be opened to write it to the drive (%1)</source>
        <translation>nie mógł zostać otwarty do zapisu na dysku (%1)</translation>
    </message>
    <message>
        <source>%1 in the output folder is a link; it was not followed or replaced</source>
        <translation>%1 w folderze docelowym jest dowiązaniem; nie podążono za nim ani go nie zastąpiono</translation>
    </message>
</context>
<context>
    <name>kestrova::OutputNames</name>
    <message>
        <source>would overwrite %1, which this batch also encodes</source>
        <extracomment>Why a file is not encoded: its output&apos;s name %1 is the name of another source of the batch</extracomment>
        <translation>nadpisałby plik %1, który również jest kodowany w tym zadaniu</translation>
    </message>
    <message>
        <source>would overwrite %1, which an earlier file of this batch wrote</source>
        <extracomment>Why a file is not encoded: two sources would both make the output named %1</extracomment>
        <translation>nadpisałby plik %1, zapisany już przez wcześniejszy plik tego zadania</translation>
    </message>
</context>
<context>
    <name>kestrova::OutputPlan</name>
    <message>
        <source>no language</source>
        <extracomment>In a list of a film&apos;s tracks&apos; languages (&quot;eng, no language&quot;), a track with no language tag</extracomment>
        <translation>bez języka</translation>
    </message>
    <message numerus="yes">
        <source>%n picture subtitle tracks</source>
        <extracomment>The start of &quot;2 picture subtitle tracks (eng, fra) cannot be kept in MP4&quot;: subtitles stored as pictures</extracomment>
        <translation>
            <numerusform>%n ścieżka napisów obrazkowych</numerusform>
            <numerusform>%n ścieżki napisów obrazkowych</numerusform>
            <numerusform>%n ścieżek napisów obrazkowych</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n subtitle tracks</source>
        <extracomment>The start of &quot;2 subtitle tracks (eng, fra) ...&quot;: text subtitles</extracomment>
        <translation>
            <numerusform>%n ścieżka napisów</numerusform>
            <numerusform>%n ścieżki napisów</numerusform>
            <numerusform>%n ścieżek napisów</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n audio tracks</source>
        <extracomment>The start of &quot;2 audio tracks (eng, fra) ...&quot;</extracomment>
        <translation>
            <numerusform>%n ścieżka dźwiękowa</numerusform>
            <numerusform>%n ścieżki dźwiękowe</numerusform>
            <numerusform>%n ścieżek dźwiękowych</numerusform>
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
        <translation>%1 (%2): MP4 nie obsługuje napisów obrazkowych</translation>
    </message>
    <message>
        <source>unknown</source>
        <extracomment>A subtitle format ffmpeg gave no name for, in a list of format names (&quot;ass, unknown&quot;)</extracomment>
        <translation>nieznany</translation>
    </message>
    <message>
        <source>%1 (%2) in a format MP4 cannot hold (%3)</source>
        <extracomment>%1 is &quot;2 subtitle tracks&quot;, %2 their languages (&quot;eng, fra&quot;), %3 their formats&apos; names (&quot;dvb_teletext&quot;)</extracomment>
        <translation>%1 (%2) w formacie, którego MP4 nie obsługuje (%3)</translation>
    </message>
    <message>
        <source>%1 (%2) that ffmpeg cannot read left out</source>
        <extracomment>%1 is &quot;2 subtitle tracks&quot; or &quot;2 audio tracks&quot;, %2 their languages (&quot;eng, fra&quot;)</extracomment>
        <translation>%1 (%2): pominięto – ffmpeg nie potrafi odczytać tego formatu</translation>
    </message>
    <message>
        <source>%1 (%2) left out: this ffmpeg cannot write MP4 text</source>
        <extracomment>%1 is &quot;2 subtitle tracks&quot;, %2 their languages (&quot;eng, fra&quot;); MP4 text is MP4&apos;s subtitle format</extracomment>
        <translation>%1 (%2): pominięto – ten ffmpeg nie potrafi zapisywać napisów MP4 text</translation>
    </message>
    <message>
        <source>%1 (%2) left out: AAC cannot carry its %3 channels as they are, and ffmpeg cannot tell which is which to down-mix them</source>
        <extracomment>%1 is &quot;1 audio track&quot;, %2 its language (&quot;eng&quot;), %3 its number of channels (10)</extracomment>
        <translation>%1 (%2): pominięto – AAC nie przeniesie jej %3 kanałów w obecnej postaci, a ffmpeg nie potrafi ich rozróżnić, by je zmiksować</translation>
    </message>
    <message>
        <source>%1 (%2) left out: AAC cannot carry their channels as they are, and ffmpeg cannot tell which is which to down-mix them</source>
        <extracomment>%1 is &quot;2 audio tracks&quot;, %2 their languages (&quot;eng, fra&quot;)</extracomment>
        <translation>%1 (%2): pominięto – AAC nie przeniesie ich kanałów w obecnej postaci, a ffmpeg nie potrafi ich rozróżnić, by je zmiksować</translation>
    </message>
    <message>
        <source>%1 (%2) down-mixed to %3: AAC cannot carry its %4 channels as they are</source>
        <extracomment>%1 is &quot;1 audio track&quot;, %2 its language (&quot;eng&quot;), %3 &quot;5.1&quot;, &quot;stereo&quot; or &quot;mono&quot;, %4 its channels (10)</extracomment>
        <translation>%1 (%2): zmiksowano do %3 – AAC nie przeniesie jej %4 kanałów w obecnej postaci</translation>
    </message>
    <message>
        <source>%1 (%2) down-mixed to %3: AAC cannot carry their channels as they are</source>
        <extracomment>%1 is &quot;2 audio tracks&quot;, %2 their languages (&quot;eng, fra&quot;), %3 &quot;5.1&quot;, &quot;stereo&quot; or &quot;mono&quot;</extracomment>
        <translation>%1 (%2): zmiksowano do %3 – AAC nie przeniesie ich kanałów w obecnej postaci</translation>
    </message>
    <message numerus="yes">
        <source>%n more video streams left out: the output keeps one picture</source>
        <extracomment>A film with more than one picture: the output keeps the first, %n more are left out</extracomment>
        <translation>
            <numerusform>pominięto %n dodatkowy strumień wideo: plik wynikowy zachowuje jeden obraz</numerusform>
            <numerusform>pominięto %n dodatkowe strumienie wideo: plik wynikowy zachowuje jeden obraz</numerusform>
            <numerusform>pominięto %n dodatkowych strumieni wideo: plik wynikowy zachowuje jeden obraz</numerusform>
        </translation>
    </message>
    <message>
        <source>the attached picture %1 is in a format ffmpeg cannot take as a cover</source>
        <extracomment>%1 is the attached picture&apos;s name (or several, &quot;a.png, b.bmp&quot;); a cover is the picture a player shows</extracomment>
        <translation>załączony obraz %1 jest w formacie, którego ffmpeg nie może użyć jako okładki</translation>
    </message>
    <message>
        <source>HDR picture kept as it is: %1</source>
        <extracomment>%1 is why the picture could not be tone-mapped to SDR</extracomment>
        <translation>obraz HDR pozostawiono bez zmian: %1</translation>
    </message>
    <message>
        <source>the picture is %1, not H.264</source>
        <extracomment>Why a picture was encoded, not copied: %1 is its codec (&quot;HEVC&quot;)</extracomment>
        <translation>obraz jest w %1, nie w H.264</translation>
    </message>
    <message>
        <source>profile %1 is not Constrained Baseline, Main or High</source>
        <extracomment>Why a picture was encoded, not copied: %1 is its H.264 profile as ffprobe names it (&quot;High 10&quot;)</extracomment>
        <translation>profil %1 to nie Constrained Baseline, Main ani High</translation>
    </message>
    <message>
        <source>its pixels (%1) are not 8-bit 4:2:0</source>
        <extracomment>Why a picture was encoded, not copied: %1 is its pixel format as ffmpeg names it (&quot;yuv420p10le&quot;)</extracomment>
        <translation>jego piksele (%1) nie są 8-bitowe 4:2:0</translation>
    </message>
    <message>
        <source>its level is not marked</source>
        <translation>jego poziom nie jest oznaczony</translation>
    </message>
    <message>
        <source>its size and frame rate need level %1, above 4.2</source>
        <extracomment>Why a picture was encoded, not copied: %1 is an H.264 level (&quot;5.1&quot;)</extracomment>
        <translation>jego rozmiar i liczba klatek wymagają poziomu %1, powyżej 4.2</translation>
    </message>
    <message>
        <source>level %1 is above %2</source>
        <extracomment>Why a picture was encoded, not copied: %1 is its H.264 level, %2 the highest copied (&quot;4.1&quot;)</extracomment>
        <translation>poziom %1 jest powyżej %2</translation>
    </message>
    <message>
        <source>its bit rate is not known</source>
        <translation>jego przepływność jest nieznana</translation>
    </message>
    <message>
        <source>bit rate %1 Mbit/s is above level %2&apos;s %3 Mbit/s</source>
        <extracomment>Why a picture was encoded, not copied: %1 its bit rate and %3 the limit of level %2, both in Mbit/s</extracomment>
        <translation>przepływność %1 Mbit/s przekracza %3 Mbit/s poziomu %2</translation>
    </message>
    <message>
        <source>it is interlaced</source>
        <translation>jest z przeplotem</translation>
    </message>
    <message>
        <source>it is HDR (%1)</source>
        <extracomment>Why a picture was encoded, not copied: %1 is &quot;PQ&quot; or &quot;HLG&quot;</extracomment>
        <translation>jest w HDR (%1)</translation>
    </message>
    <message>
        <source>its colours are BT.2020</source>
        <translation>jego kolory są w BT.2020</translation>
    </message>
    <message>
        <source>it is stored turned by %1 degrees</source>
        <extracomment>Why a picture was encoded, not copied: %1 is the degrees it is turned by (90)</extracomment>
        <translation>jest zapisany obrócony o %1 stopni</translation>
    </message>
    <message>
        <source>its pixels are not square (%1)</source>
        <extracomment>Why a picture was encoded, not copied: %1 is its pixels&apos; shape (&quot;4:3&quot;)</extracomment>
        <translation>jego piksele nie są kwadratowe (%1)</translation>
    </message>
    <message>
        <source>its shorter side (%1) is above %2</source>
        <extracomment>Why a picture was encoded, not copied: %1 is its shorter side, %2 the chosen maximum (720)</extracomment>
        <translation>jego krótszy bok (%1) przekracza %2</translation>
    </message>
    <message>
        <source>picture copied as it was (H.264 %1, level %2)</source>
        <extracomment>In the closing box&apos;s details: the picture went into the output as it was; %1 is its H.264 profile (&quot;High&quot;), %2 its level (&quot;4.0&quot;)</extracomment>
        <translation>obraz skopiowano bez zmian (H.264 %1, poziom %2)</translation>
    </message>
    <message>
        <source>; sound encoded to AAC</source>
        <extracomment>Follows &quot;picture copied as it was (H.264 High, level 4.0)&quot; when a sound track was not AAC-LC</extracomment>
        <translation>; dźwięk zakodowano do AAC</translation>
    </message>
    <message>
        <source>encoded: %1</source>
        <extracomment>In the closing box&apos;s details: the picture missed being copied by one condition, %1 (&quot;level 5.1 is above 4.1&quot;)</extracomment>
        <translation>zakodowano: %1</translation>
    </message>
</context>
<context>
    <name>kestrova::Power</name>
    <message>
        <source>no system bus to ask the login manager on</source>
        <translation>brak magistrali systemowej, przez którą można zapytać menedżera logowania</translation>
    </message>
    <message>
        <source>the login manager did not answer (%1)</source>
        <translation>menedżer logowania nie odpowiedział (%1)</translation>
    </message>
    <message>
        <source>the system does not allow it (%1: %2)</source>
        <extracomment>Why the machine did not sleep or shut down: %1 is the login manager&apos;s question (CanSuspend), %2 its answer (no, challenge)</extracomment>
        <translation>system na to nie pozwala (%1: %2)</translation>
    </message>
    <message>
        <source>the login manager refused (%1)</source>
        <translation>menedżer logowania odmówił (%1)</translation>
    </message>
    <message>
        <source>the shutdown privilege was refused (%1)</source>
        <translation>odmówiono uprawnienia do wyłączenia (%1)</translation>
    </message>
    <message>
        <source>this system is not asked yet</source>
        <translation>ten system nie jest jeszcze obsługiwany</translation>
    </message>
</context>
<context>
    <name>kestrova::Probe</name>
    <message>
        <source>the answer is not JSON (%1)</source>
        <extracomment>Why ffprobe&apos;s answer about a file could not be read: %1 is the parser&apos;s own words</extracomment>
        <translation>odpowiedź nie jest w formacie JSON (%1)</translation>
    </message>
    <message>
        <source>the size &quot;%1,%2&quot; is not two whole numbers</source>
        <extracomment>Why ffprobe&apos;s answer about a file could not be read: %1 and %2 are the width and height it gave</extracomment>
        <translation>rozmiar „%1,%2” to nie dwie liczby całkowite</translation>
    </message>
</context>
<context>
    <name>kestrova::SourceListing</name>
    <message>
        <source>Not encoding %1: it is the output of another file of this folder</source>
        <extracomment>A log line: %1 is a file of the input folder left out, since an earlier run made it from another file</extracomment>
        <translation>Pominięto %1: to plik wynikowy innego pliku z tego folderu</translation>
    </message>
    <message>
        <source>%1: the folder cannot be read (%2)</source>
        <translation>%1: nie można odczytać folderu (%2)</translation>
    </message>
    <message>
        <source>Not listed: %1</source>
        <extracomment>A log line: %1 is a subfolder that could not be read, and why</extracomment>
        <translation>Nie odczytano: %1</translation>
    </message>
    <message>
        <source>Cannot list the input folder %1: %2</source>
        <extracomment>A line on standard error: %1 is the input folder, %2 the system&apos;s own words</extracomment>
        <translation>Nie można odczytać zawartości folderu źródłowego %1: %2</translation>
    </message>
</context>
<context>
    <name>kestrova::TimeLeft</name>
    <message numerus="yes">
        <source>About %n seconds left</source>
        <extracomment>The estimate under the overall bar; %n is a multiple of 5</extracomment>
        <translation>
            <numerusform>Pozostało około %n sekundy</numerusform>
            <numerusform>Pozostało około %n sekund</numerusform>
            <numerusform>Pozostało około %n sekund</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>About %n minutes left</source>
        <extracomment>The estimate under the overall bar</extracomment>
        <translation>
            <numerusform>Pozostało około %n minuty</numerusform>
            <numerusform>Pozostało około %n minut</numerusform>
            <numerusform>Pozostało około %n minut</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>About %n hours left</source>
        <extracomment>The estimate under the overall bar, whole hours</extracomment>
        <translation>
            <numerusform>Pozostało około %n godziny</numerusform>
            <numerusform>Pozostało około %n godzin</numerusform>
            <numerusform>Pozostało około %n godzin</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n hours</source>
        <extracomment>The hours of &quot;About %1 %2 left&quot;</extracomment>
        <translation>
            <numerusform>%n godziny</numerusform>
            <numerusform>%n godzin</numerusform>
            <numerusform>%n godzin</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n minutes</source>
        <extracomment>The minutes of &quot;About %1 %2 left&quot;</extracomment>
        <translation>
            <numerusform>%n minuty</numerusform>
            <numerusform>%n minut</numerusform>
            <numerusform>%n minut</numerusform>
        </translation>
    </message>
    <message>
        <source>About %1 %2 left</source>
        <extracomment>The estimate under the overall bar: %1 is the hours (&quot;2 hours&quot;), %2 the minutes (&quot;5 minutes&quot;)</extracomment>
        <translation>Pozostało około %1 i %2</translation>
    </message>
</context>
<context>
    <name>kestrova::WhenDone</name>
    <message>
        <source>Sleep</source>
        <extracomment>A choice of the &quot;When done:&quot; list: put the machine to sleep</extracomment>
        <translation>Uśpij</translation>
    </message>
    <message>
        <source>Shut down</source>
        <extracomment>A choice of the &quot;When done:&quot; list: turn the machine off</extracomment>
        <translation>Wyłącz</translation>
    </message>
    <message>
        <source>Do nothing</source>
        <extracomment>A choice of the &quot;When done:&quot; list: the machine stays on (the default)</extracomment>
        <translation>Nic nie rób</translation>
    </message>
    <message numerus="yes">
        <source>Shutting down in %n seconds</source>
        <extracomment>The countdown once a batch is done, counting down to 0 each second; Cancel stops it</extracomment>
        <translation>
            <numerusform>Wyłączenie za %n sekundę</numerusform>
            <numerusform>Wyłączenie za %n sekundy</numerusform>
            <numerusform>Wyłączenie za %n sekund</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Going to sleep in %n seconds</source>
        <extracomment>The countdown once a batch is done, counting down to 0 each second; Cancel stops it</extracomment>
        <translation>
            <numerusform>Uśpienie za %n sekundę</numerusform>
            <numerusform>Uśpienie za %n sekundy</numerusform>
            <numerusform>Uśpienie za %n sekund</numerusform>
        </translation>
    </message>
    <message>
        <source>Could not shut down: %1</source>
        <extracomment>In the status line: %1 is the system&apos;s reason, in its own words</extracomment>
        <translation>Nie udało się wyłączyć komputera: %1</translation>
    </message>
    <message>
        <source>Could not go to sleep: %1</source>
        <extracomment>In the status line: %1 is the system&apos;s reason, in its own words</extracomment>
        <translation>Nie udało się uśpić komputera: %1</translation>
    </message>
</context>
<context>
    <name>kestrova::WorkFolders</name>
    <message>
        <source>the output folder could not be written to</source>
        <extracomment>Why a file failed</extracomment>
        <translation>nie udało się zapisać w folderze docelowym</translation>
    </message>
    <message>
        <source>another Kestrova (on host %1) is writing %2</source>
        <extracomment>Why a file is left alone: another machine (%1 is its host name) writes its output, named %2</extracomment>
        <translation>inna instancja Kestrova (na hoście %1) zapisuje %2</translation>
    </message>
    <message>
        <source>another Kestrova is writing %1</source>
        <extracomment>Why a file is left alone: another Kestrova on this machine writes its output, named %1</extracomment>
        <translation>inna instancja Kestrova zapisuje %1</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>Re-encodes a folder of videos for TV and computer playback. Without a display, use kestrova-cli.</source>
        <extracomment>kestrova --help; kestrova-cli is the command&apos;s name</extracomment>
        <translation>Przekodowuje folder filmów do odtwarzania na telewizorze i komputerze. Bez ekranu użyj kestrova-cli.</translation>
    </message>
    <message>
        <source>The folder of videos to encode.</source>
        <extracomment>kestrova --help: what the argument INPUT_FOLDER is (the name itself stays as it is)</extracomment>
        <translation>Folder z filmami do zakodowania.</translation>
    </message>
    <message>
        <source>Where the MP4 files go.</source>
        <extracomment>kestrova --help: what the argument OUTPUT_FOLDER is (the name itself stays as it is)</extracomment>
        <translation>Dokąd trafiają pliki MP4.</translation>
    </message>
    <message>
        <source>Kestrova: no folder %1</source>
        <extracomment>On standard error: %1 is what was given on the command line</extracomment>
        <translation>Kestrova: folder %1 nie istnieje</translation>
    </message>
</context>
</TS>
