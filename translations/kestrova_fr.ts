<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="en">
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
        <translation>Réencode chaque fichier vidéo d’INPUT_FOLDER (avec -r, aussi des sous-dossiers)
en un fichier MP4 dans OUTPUT_FOLDER, lisible sur téléviseurs et ordinateurs,
comme le fait la fenêtre de Kestrova.</translation>
    </message>
    <message>
        <source>The most lines the shorter side keeps: 1080 (the default) or 720.</source>
        <translation>Nombre maximal de lignes du petit côté de l’image&#xa0;: 1080 (par défaut) ou 720.</translation>
    </message>
    <message>
        <source>Leave out a source whose output is already complete and made from it as it is now, for the same maximum (its time, stamp and length).</source>
        <translation>Omettre une source dont la sortie est déjà complète et produite à partir de cette source dans son état actuel, pour le même maximum (d’après la date, la marque d’origine et la durée de la sortie).</translation>
    </message>
    <message>
        <source>Take only the sources whose names fall to shard K of N, so that N machines or processes share one folder.</source>
        <translation>Ne traiter que les sources dont le nom relève de la part K sur N, pour que N machines ou processus se partagent un même dossier.</translation>
    </message>
    <message>
        <source>Take the subfolders too (not hidden ones, nor links to folders), each output in the same subfolder of OUTPUT_FOLDER.</source>
        <translation>Inclure aussi les sous-dossiers (ni cachés, ni liens vers des dossiers), chaque sortie allant dans le même sous-dossier d’OUTPUT_FOLDER.</translation>
    </message>
    <message>
        <source>Keep going once the folder is done: encode each new or changed video file once it has stopped changing, until stopped (Ctrl+C, SIGTERM). Files already converted are left out, as with --skip-done.</source>
        <translation>Continuer une fois le dossier fini&#xa0;: encoder chaque fichier vidéo nouveau ou modifié dès qu’il ne change plus, jusqu’à l’arrêt (Ctrl+C, SIGTERM). Les fichiers déjà encodés sont omis, comme avec --skip-done.</translation>
    </message>
    <message>
        <source>With --watch: how long a file must stay unchanged before it is taken (default 60), so that a copy under way is never taken half-written.</source>
        <translation>Avec --watch&#xa0;: combien de temps un fichier doit rester inchangé avant d’être traité (60 par défaut), pour qu’une copie en cours ne soit jamais traitée à moitié écrite.</translation>
    </message>
    <message>
        <source>With --watch: how often the folder is looked at (default 30); network drives send no word of changes.</source>
        <translation>Avec --watch&#xa0;: à quelle fréquence le dossier est examiné (30 par défaut)&#xa0;; les lecteurs réseau ne signalent pas les changements.</translation>
    </message>
    <message>
        <source>Once the batch has ended by itself (not stopped), put the machine to sleep or shut it down, after a countdown on standard error that Ctrl+C cancels.</source>
        <translation>Une fois le lot terminé de lui-même (sans avoir été arrêté), mettre la machine en veille ou l’éteindre, après un compte à rebours sur la sortie d’erreur que Ctrl+C annule.</translation>
    </message>
    <message>
        <source>With --when-done: the countdown (default 60).</source>
        <translation>Avec --when-done&#xa0;: le compte à rebours (60 par défaut).</translation>
    </message>
    <message>
        <source>Write one JSON object a line, for schedulers and dashboards.</source>
        <translation>Écrire un objet JSON par ligne, pour les planificateurs et les tableaux de bord.</translation>
    </message>
    <message>
        <source>Say nothing while the batch runs: only its summary.</source>
        <translation>Ne rien afficher pendant le lot, hormis son résumé.</translation>
    </message>
    <message>
        <source>Show this help.</source>
        <translation>Afficher cette aide.</translation>
    </message>
    <message>
        <source>Show the version.</source>
        <translation>Afficher la version.</translation>
    </message>
    <message>
        <source>The folder of videos to encode.</source>
        <translation>Le dossier des vidéos à encoder.</translation>
    </message>
    <message>
        <source>Where the MP4 files go (made if missing).</source>
        <translation>Le dossier où vont les fichiers MP4 (créé s’il n’existe pas).</translation>
    </message>
    <message>
        <source>kestrova-cli: %1
Try &apos;kestrova-cli --help&apos; for more information.</source>
        <extracomment>%1 is one of the usage errors below; --help and kestrova-cli stay as they are</extracomment>
        <translation>kestrova-cli: %1
Essayez «&#xa0;kestrova-cli --help&#xa0;» pour plus d’informations.</translation>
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
Code de sortie&#xa0;: 0 tous les fichiers encodés, 1 des échecs ou le rapport n’a pas
pu être écrit, 2 mauvaise utilisation ou un dossier illisible, 3 ffmpeg ou
ffprobe introuvable, 130 interrompu (Ctrl+C&#xa0;; SIGTERM et SIGHUP l’arrêtent
aussi, et il se termine par le signal, comme l’attend un shell&#xa0;; de même pour
--watch, qui tourne jusqu’à son arrêt).
</translation>
    </message>
    <message>
        <source>an input folder and an output folder are needed</source>
        <translation>il faut un dossier d’entrée et un dossier de sortie</translation>
    </message>
    <message>
        <source>only an input folder and an output folder are taken</source>
        <translation>seuls un dossier d’entrée et un dossier de sortie sont acceptés</translation>
    </message>
    <message>
        <source>--max is 1080 or 720, not &apos;%1&apos;</source>
        <translation>--max vaut 1080 ou 720, pas «&#xa0;%1&#xa0;»</translation>
    </message>
    <message>
        <source>--shard is K/N with 1 &lt;= K &lt;= N, not &apos;%1&apos;</source>
        <translation>--shard vaut K/N avec 1 &lt;= K &lt;= N, pas «&#xa0;%1&#xa0;»</translation>
    </message>
    <message>
        <source>--settle and --poll go with --watch</source>
        <translation>--settle et --poll vont avec --watch</translation>
    </message>
    <message>
        <source>--settle is a number of seconds, not &apos;%1&apos;</source>
        <translation>--settle est un nombre de secondes, pas «&#xa0;%1&#xa0;»</translation>
    </message>
    <message>
        <source>--poll is a number of seconds above 0, not &apos;%1&apos;</source>
        <translation>--poll est un nombre de secondes supérieur à 0, pas «&#xa0;%1&#xa0;»</translation>
    </message>
    <message>
        <source>--when-done is sleep or shutdown, not &apos;%1&apos;</source>
        <translation>--when-done vaut sleep ou shutdown, pas «&#xa0;%1&#xa0;»</translation>
    </message>
    <message>
        <source>--when-done does not go with --watch, which runs until stopped</source>
        <translation>--when-done ne va pas avec --watch, qui tourne jusqu’à son arrêt</translation>
    </message>
    <message>
        <source>--when-done-after goes with --when-done</source>
        <translation>--when-done-after va avec --when-done</translation>
    </message>
    <message>
        <source>--when-done-after is a number of seconds, not &apos;%1&apos;</source>
        <translation>--when-done-after est un nombre de secondes, pas «&#xa0;%1&#xa0;»</translation>
    </message>
    <message>
        <source> %1 %2%  %3% done</source>
        <extracomment>The live line on a terminal, after &quot;[3/10] name&quot;: %1 is the bar, %2 the file&apos;s percentage, %3 the batch&apos;s</extracomment>
        <translation> %1 %2&#xa0;%  %3&#xa0;% au total</translation>
    </message>
    <message>
        <source>Encoding %1/%2: %3</source>
        <extracomment>The report: file %1 of %2 begins; %3 is its name</extracomment>
        <translation>Encodage %1/%2&#xa0;: %3</translation>
    </message>
    <message>
        <source>Encoded %1/%2: %3</source>
        <extracomment>The report: file %1 of %2, named %3, is encoded</extracomment>
        <translation>Encodé %1/%2&#xa0;: %3</translation>
    </message>
    <message>
        <source> (%1)</source>
        <extracomment>After &quot;Encoded 1/2: name&quot;: %1 is a warning about the output</extracomment>
        <translation> (%1)</translation>
    </message>
    <message>
        <source>Failed %1/%2: %3: %4</source>
        <extracomment>The report: file %1 of %2, named %3, failed; %4 is why</extracomment>
        <translation>Échec %1/%2&#xa0;: %3&#xa0;: %4</translation>
    </message>
    <message>
        <source>Already done %1/%2: %3</source>
        <extracomment>The report: file %1 of %2, named %3, has an output an earlier run finished, kept as it is</extracomment>
        <translation>Déjà terminé %1/%2&#xa0;: %3</translation>
    </message>
    <message>
        <source>Stopped %1/%2: %3</source>
        <extracomment>The report: file %1 of %2, named %3, was cut short by a stop</extracomment>
        <translation>Arrêté %1/%2&#xa0;: %3</translation>
    </message>
    <message>
        <source>Failures and warnings:</source>
        <extracomment>The heading of the report&apos;s list of files that failed or came out with a warning</extracomment>
        <translation>Échecs et avertissements&#xa0;:</translation>
    </message>
    <message>
        <source>Interrupted: %1 was stopped and left no output.</source>
        <extracomment>The report&apos;s end after Ctrl+C: %1 is the name of the file that was being encoded</extracomment>
        <translation>Interrompu&#xa0;: %1 a été arrêté et n’a laissé aucune sortie.</translation>
    </message>
    <message>
        <source>Interrupted: no file was cut short; every file finished is kept.</source>
        <translation>Interrompu&#xa0;: aucun fichier n’a été coupé&#xa0;; tous les fichiers terminés sont conservés.</translation>
    </message>
    <message>
        <source>kestrova-cli: the output folder %1 cannot be made</source>
        <extracomment>On standard error: %1 is the output folder given</extracomment>
        <translation>kestrova-cli: impossible de créer le dossier de sortie %1</translation>
    </message>
    <message>
        <source> (Ctrl+C cancels)</source>
        <extracomment>After the countdown (&quot;Going to sleep in 42 seconds&quot;) on standard error</extracomment>
        <translation> (Ctrl+C pour annuler)</translation>
    </message>
    <message>
        <source>shutting down</source>
        <extracomment>The countdown&apos;s end on standard error, after &quot;kestrova-cli: &quot;</extracomment>
        <translation>extinction</translation>
    </message>
    <message>
        <source>going to sleep</source>
        <translation>mise en veille</translation>
    </message>
    <message>
        <source>cancelled; the machine stays on</source>
        <extracomment>Ctrl+C during the countdown, on standard error after &quot;kestrova-cli: &quot;</extracomment>
        <translation>annulé&#xa0;; la machine reste allumée</translation>
    </message>
    <message>
        <source>kestrova-cli: cannot write the report: %1</source>
        <extracomment>On standard error: %1 is the system&apos;s reason (&quot;No space left on device&quot;)</extracomment>
        <translation>kestrova-cli: impossible d’écrire le rapport&#xa0;: %1</translation>
    </message>
    <message>
        <source>kestrova-cli: ffmpeg or ffprobe is not installed or not on PATH (each must start and answer &quot;-version&quot; as itself, with status 0, within 5 seconds): %1</source>
        <extracomment>On standard error: %1 is what went wrong with each tool; PATH and &quot;-version&quot; stay as they are</extracomment>
        <translation>kestrova-cli: ffmpeg ou ffprobe n’est pas installé ou n’est pas dans le PATH (chacun doit démarrer et répondre à «&#xa0;-version&#xa0;» en tant que lui-même, avec le code 0, en moins de 5 secondes)&#xa0;: %1</translation>
    </message>
    <message>
        <source>How many files are encoded at once: auto (the default) starts another while the processors have time to spare and memory for it; 1 is one after another.</source>
        <translation>Nombre de fichiers encodés à la fois&#xa0;: auto (par défaut) en lance un autre tant que les processeurs ont du temps libre et la mémoire nécessaire&#xa0;; 1 les encode l’un après l’autre.</translation>
    </message>
    <message>
        <source>--jobs is auto or a number from 1 to 1024, not &apos;%1&apos;</source>
        <translation>--jobs vaut auto ou un nombre de 1 à 1024, pas «&#xa0;%1&#xa0;»</translation>
    </message>
    <message>
        <source>Copy video that already plays on a TV (H.264 at a level TVs decode, 8-bit 4:2:0, SDR, within the maximum) as it is, rather than encode it again; AAC sound too.</source>
        <translation>Copier telle quelle la vidéo qui se lit déjà sur un téléviseur (H.264 à un niveau que les téléviseurs décodent, 8 bits 4:2:0, SDR, dans la limite du maximum) au lieu de l’encoder à nouveau&#xa0;; le son AAC aussi.</translation>
    </message>
    <message>
        <source>Copying %1</source>
        <extracomment>The live line&apos;s name of a file whose picture is copied as it is, not encoded: %1 is its name</extracomment>
        <translation>Copie de %1</translation>
    </message>
    <message>
        <source>Copying %1/%2: %3</source>
        <extracomment>The report: file %1 of %2, named %3, already plays on a TV: its picture is copied, not encoded</extracomment>
        <translation>Copie %1/%2&#xa0;: %3</translation>
    </message>
    <message>
        <source>Copied %1/%2: %3</source>
        <extracomment>The report: file %1 of %2, named %3, is done, its picture copied as it was</extracomment>
        <translation>Copié %1/%2&#xa0;: %3</translation>
    </message>
</context>
<context>
    <name>kestrova::BatchRun</name>
    <message>
        <source>Encoding %1/%2: %3</source>
        <extracomment>The status line: file %1 of %2 is being encoded; %3 is its name</extracomment>
        <translation>Encodage %1/%2&#xa0;: %3</translation>
    </message>
    <message>
        <source>Output folder: %1</source>
        <extracomment>The closing box&apos;s last line: %1 is the output folder</extracomment>
        <translation>Dossier de sortie&#xa0;: %1</translation>
    </message>
    <message numerus="yes">
        <source>(%n earlier lines are in the log only)</source>
        <extracomment>The first line of the closing box&apos;s details when they were cut short: %n lines more are in the log</extracomment>
        <translation>
            <numerusform>(%n ligne précédente figure uniquement dans le journal)</numerusform>
            <numerusform>(%n lignes précédentes figurent uniquement dans le journal)</numerusform>
        </translation>
    </message>
    <message>
        <source>
Already done: %1</source>
        <extracomment>A line of the closing box, under &quot;Failed: %2&quot;: how many sources an earlier run had finished</extracomment>
        <translation>
Déjà terminées&#xa0;: %1</translation>
    </message>
    <message>
        <source>Stopped by user.</source>
        <extracomment>The status line once the user pressed STOP</extracomment>
        <translation>Arrêté par l’utilisateur.</translation>
    </message>
    <message>
        <source>Stopped</source>
        <extracomment>The title of the box after STOP</extracomment>
        <translation>Arrêté</translation>
    </message>
    <message>
        <source>Encoding stopped.

Completed: %1
Failed: %2</source>
        <extracomment>The box after STOP: %1 files were encoded, %2 failed</extracomment>
        <translation>Encodage arrêté.

Terminées&#xa0;: %1
Échecs&#xa0;: %2</translation>
    </message>
    <message numerus="yes">
        <source>Complete! %n videos encoded.</source>
        <extracomment>The status line at the end: %n videos were encoded</extracomment>
        <translation>
            <numerusform>Terminé&#xa0;! %n vidéo encodée.</numerusform>
            <numerusform>Terminé&#xa0;! %n vidéos encodées.</numerusform>
        </translation>
    </message>
    <message>
        <source>Complete!</source>
        <extracomment>The title of the closing box</extracomment>
        <translation>Terminé&#xa0;!</translation>
    </message>
    <message>
        <source>All videos processed!

Successfully encoded: %1
Failed: %2%3</source>
        <extracomment>The closing box: %1 files were encoded, %2 failed; %3 is an &quot;Already done&quot; line or nothing</extracomment>
        <translation>Toutes les vidéos ont été traitées&#xa0;!

Encodées avec succès&#xa0;: %1
Échecs&#xa0;: %2%3</translation>
    </message>
    <message>
        <source>No video files found in input folder!</source>
        <extracomment>The status line when the input folder holds no video</extracomment>
        <translation>Aucun fichier vidéo trouvé dans le dossier d’entrée.</translation>
    </message>
    <message>
        <source>No Videos Found</source>
        <extracomment>The title of the box when the input folder holds no video</extracomment>
        <translation>Aucune vidéo trouvée</translation>
    </message>
    <message>
        <source>No supported video files found.

Supported formats: %1</source>
        <extracomment>The box when the input folder holds no video: %1 is the list of file name endings (&quot;.mp4, .mov, ...&quot;)</extracomment>
        <translation>Aucun fichier vidéo pris en charge n’a été trouvé.

Formats pris en charge&#xa0;: %1</translation>
    </message>
    <message numerus="yes">
        <source>Left out %n Mac companion files (._ names)</source>
        <extracomment>A line of the closing box&apos;s details: %n files whose names begin with &quot;._&quot; (made by a Mac beside each file) were not taken as videos</extracomment>
        <translation>
            <numerusform>%n fichier annexe Mac omis (nom commençant par ._)</numerusform>
            <numerusform>%n fichiers annexes Mac omis (noms commençant par ._)</numerusform>
        </translation>
    </message>
    <message>
        <source>Not started: the input folder cannot be read.</source>
        <extracomment>The status line when the input folder cannot be listed</extracomment>
        <translation>Non démarré&#xa0;: le dossier d’entrée est illisible.</translation>
    </message>
    <message>
        <source>Cannot Read Input Folder</source>
        <extracomment>The title of the box when the input folder cannot be listed</extracomment>
        <translation>Dossier d’entrée illisible</translation>
    </message>
    <message>
        <source>The input folder cannot be read:

%1

%2</source>
        <extracomment>The box when the input folder cannot be listed: %1 is the folder, %2 the system&apos;s reason</extracomment>
        <translation>Le dossier d’entrée est illisible&#xa0;:

%1

%2</translation>
    </message>
    <message>
        <source>
Can resume: %1</source>
        <extracomment>A line of the box after STOP, one per long file whose finished pieces are kept: the next START goes on from where it stopped; %1 is the file&apos;s name</extracomment>
        <translation>
Reprise possible&#xa0;: %1</translation>
    </message>
    <message numerus="yes">
        <source>Encoding %1/%2: %3 and %n more</source>
        <extracomment>The status line with several files encoded at once: the first of them (file %1 of %2, named %3) and how many more</extracomment>
        <translation>
            <numerusform>Encodage %1/%2&#xa0;: %3 et %n autre</numerusform>
            <numerusform>Encodage %1/%2&#xa0;: %3 et %n autres</numerusform>
        </translation>
    </message>
    <message>
        <source>Error encoding %1: %2</source>
        <translation>Erreur d’encodage de %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>Not encoding %1: %2</source>
        <translation>%1 non encodé&#xa0;: %2</translation>
    </message>
    <message>
        <source>Not encoding %1: already done (%2 is complete and made from it)</source>
        <translation>%1 non encodé&#xa0;: déjà terminé (%2 est complet et en est issu)</translation>
    </message>
    <message>
        <source>Copying %1/%2: %3</source>
        <extracomment>The status line: file %1 of %2, named %3, already plays on a TV and is copied, not encoded</extracomment>
        <translation>Copie %1/%2&#xa0;: %3</translation>
    </message>
    <message numerus="yes">
        <source>Copying %1/%2: %3 and %n more</source>
        <extracomment>The status line with several files at once: the first of them (file %1 of %2, named %3) is copied</extracomment>
        <translation>
            <numerusform>Copie %1/%2&#xa0;: %3 et %n autre</numerusform>
            <numerusform>Copie %1/%2&#xa0;: %3 et %n autres</numerusform>
        </translation>
    </message>
    <message>
        <source>
Copied as it was: %1</source>
        <extracomment>A line of the closing box, under &quot;Failed: %2&quot;: how many of the files encoded had their picture copied as it was, since it already played on a TV</extracomment>
        <translation>
Copiées telles quelles&#xa0;: %1</translation>
    </message>
</context>
<context>
    <name>kestrova::BatchSession</name>
    <message>
        <source>Checking ffmpeg and ffprobe...</source>
        <extracomment>The status line while START makes sure the two tools run, before a batch begins</extracomment>
        <translation>Vérification de ffmpeg et de ffprobe…</translation>
    </message>
    <message>
        <source>Stopped: the batch did not start</source>
        <extracomment>The status line after STOP pressed while START was still checking the tools</extracomment>
        <translation>Arrêté&#xa0;: le lot n’a pas commencé</translation>
    </message>
</context>
<context>
    <name>kestrova::ChildProcess</name>
    <message>
        <source>timed out after %1 seconds</source>
        <extracomment>Why a tool gave no answer: %1 is a number of seconds, possibly with decimals</extracomment>
        <translation>pas de réponse après %1 secondes</translation>
    </message>
    <message>
        <source>ended by a signal</source>
        <translation>arrêté par un signal</translation>
    </message>
    <message>
        <source>Could not make the job that ends ffmpeg with Kestrova (%1); an encoder may outlive a Kestrova that is killed</source>
        <translation>Impossible de créer le groupe de processus qui arrête ffmpeg avec Kestrova (%1)&#xa0;; un encodeur peut survivre à un Kestrova tué</translation>
    </message>
    <message>
        <source>Could not set the job that ends ffmpeg with Kestrova (%1); an encoder may outlive a Kestrova that is killed</source>
        <translation>Impossible de configurer le groupe de processus qui arrête ffmpeg avec Kestrova (%1)&#xa0;; un encodeur peut survivre à un Kestrova tué</translation>
    </message>
    <message>
        <source>Could not tie %1 (process %2) to Kestrova&apos;s job (%3); it may outlive a Kestrova that is killed</source>
        <translation>Impossible de rattacher %1 (processus %2) au groupe de processus de Kestrova (%3)&#xa0;; il peut survivre à un Kestrova tué</translation>
    </message>
</context>
<context>
    <name>kestrova::EncoderApp</name>
    <message>
        <source>Encoding videos</source>
        <extracomment>Why the machine is kept awake, as the desktop lists it (power settings)</extracomment>
        <translation>Encodage de vidéos</translation>
    </message>
    <message>
        <source>Simple video re-encoder for TV/Computer playback</source>
        <translation>Réencodeur vidéo simple pour la lecture sur téléviseur et ordinateur</translation>
    </message>
    <message>
        <source>Select folders to begin</source>
        <translation>Choisissez les dossiers pour commencer</translation>
    </message>
    <message>
        <source>Select Input Folder (Videos to Encode)</source>
        <extracomment>A button of two lines at most, about 35 characters wide</extracomment>
        <translation>Choisir le dossier d’entrée (vidéos)</translation>
    </message>
    <message>
        <source>Include subfolders</source>
        <translation>Inclure les sous-dossiers</translation>
    </message>
    <message>
        <source>Select Output Folder (Where to Save)</source>
        <extracomment>A button of two lines at most, about 35 characters wide</extracomment>
        <translation>Choisir le dossier de sortie (MP4)</translation>
    </message>
    <message>
        <source>Maximum Resolution:</source>
        <translation>Résolution maximale&#xa0;:</translation>
    </message>
    <message>
        <source>Current File Progress</source>
        <translation>Progression du fichier en cours</translation>
    </message>
    <message>
        <source>Overall Progress</source>
        <translation>Progression globale</translation>
    </message>
    <message>
        <source>When done:</source>
        <extracomment>What the machine does once the batch is done: a label before the list &quot;Do nothing&quot;, &quot;Sleep&quot;, &quot;Shut down&quot;</extracomment>
        <translation>Une fois terminé&#xa0;:</translation>
    </message>
    <message>
        <source>START ENCODING</source>
        <extracomment>The main button; capitals where the language has them. Two lines at most, about 20 characters wide</extracomment>
        <translation>LANCER L’ENCODAGE</translation>
    </message>
    <message>
        <source>PAUSE</source>
        <extracomment>Holds the batch where it is; capitals where the language has them. One line, about 15 characters</extracomment>
        <translation>PAUSE</translation>
    </message>
    <message>
        <source>RESUME</source>
        <extracomment>PAUSE once pressed: goes on with the batch. One line, about 15 characters</extracomment>
        <translation>REPRENDRE</translation>
    </message>
    <message>
        <source>STOP</source>
        <extracomment>Ends the batch early; capitals where the language has them. One line, about 15 characters</extracomment>
        <translation>ARRÊTER</translation>
    </message>
    <message>
        <source>Maximum Resolution</source>
        <extracomment>What a screen reader calls the list of resolutions (the label &quot;Maximum Resolution:&quot; without its colon)</extracomment>
        <translation>Résolution maximale</translation>
    </message>
    <message>
        <source>When done</source>
        <extracomment>What a screen reader calls the &quot;When done:&quot; list (the label without its colon)</extracomment>
        <translation>Une fois terminé</translation>
    </message>
    <message>
        <source>Select Input Folder with Videos</source>
        <extracomment>The title of the folder chooser</extracomment>
        <translation>Choisir le dossier d’entrée contenant les vidéos</translation>
    </message>
    <message>
        <source>Select Output Folder</source>
        <extracomment>The title of the folder chooser</extracomment>
        <translation>Choisir le dossier de sortie</translation>
    </message>
    <message>
        <source>Input: %1</source>
        <extracomment>The status line once the input folder is chosen; %1 is the folder&apos;s name</extracomment>
        <translation>Entrée&#xa0;: %1</translation>
    </message>
    <message>
        <source>Output: %1</source>
        <extracomment>The status line once the output folder is chosen; %1 is the folder&apos;s name</extracomment>
        <translation>Sortie&#xa0;: %1</translation>
    </message>
    <message>
        <source>Batch Running</source>
        <extracomment>The title of the box START shows while a batch runs</extracomment>
        <translation>Lot en cours</translation>
    </message>
    <message>
        <source>A batch is already running.

Wait for it to finish, or press STOP to end it.</source>
        <extracomment>STOP is the button&apos;s text</extracomment>
        <translation>Un lot est déjà en cours.

Attendez qu’il se termine ou appuyez sur ARRÊTER pour y mettre fin.</translation>
    </message>
    <message>
        <source>Missing Folders</source>
        <translation>Dossiers manquants</translation>
    </message>
    <message>
        <source>Please select both input and output folders!</source>
        <translation>Veuillez choisir un dossier d’entrée et un dossier de sortie.</translation>
    </message>
    <message>
        <source>FFmpeg Not Found</source>
        <translation>FFmpeg introuvable</translation>
    </message>
    <message>
        <source>FFmpeg is not installed or not in system PATH.

Please install FFmpeg to use this program.
Download from: https://ffmpeg.org/download.html</source>
        <extracomment>PATH is the name of the system&apos;s setting, not a word to translate</extracomment>
        <translation>FFmpeg n’est pas installé ou n’est pas dans le PATH du système.

Veuillez installer FFmpeg pour utiliser ce programme.
Téléchargement&#xa0;: https://ffmpeg.org/download.html</translation>
    </message>
    <message>
        <source>Stopping...</source>
        <extracomment>The status line after STOP, until the batch has ended</extracomment>
        <translation>Arrêt en cours…</translation>
    </message>
    <message>
        <source>Paused %1/%2: %3</source>
        <extracomment>The status line while paused: file %1 of %2, %3 is its name (as in &quot;Encoding %1/%2: %3&quot;)</extracomment>
        <translation>En pause %1/%2&#xa0;: %3</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>En pause</translation>
    </message>
    <message>
        <source>Finishing %1…</source>
        <extracomment>Closing the window waits for file %1 to be written to the drive</extracomment>
        <translation>Finalisation de %1…</translation>
    </message>
    <message>
        <source>%1 — Kestrova</source>
        <extracomment>The window&apos;s title during a batch: %1 is how far it is (&quot;45%&quot;)</extracomment>
        <translation>%1 — Kestrova</translation>
    </message>
    <message>
        <source>No supported video files found.</source>
        <extracomment>The desktop notice at the end of a batch that found nothing to encode</extracomment>
        <translation>Aucun fichier vidéo pris en charge n’a été trouvé.</translation>
    </message>
    <message numerus="yes">
        <source>%n videos encoded, %1 failed</source>
        <extracomment>The desktop notice at a batch&apos;s end: %n videos were encoded, %1 failed</extracomment>
        <translation>
            <numerusform>%n vidéo encodée, %1 en échec</numerusform>
            <numerusform>%n vidéos encodées, %1 en échec</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Paused %1/%2: %3 and %n more</source>
        <extracomment>The status line while paused with several files at once (as in &quot;Encoding %1/%2: %3 and %n more&quot;)</extracomment>
        <translation>
            <numerusform>En pause %1/%2&#xa0;: %3 et %n autre</numerusform>
            <numerusform>En pause %1/%2&#xa0;: %3 et %n autres</numerusform>
        </translation>
    </message>
    <message>
        <source>Copy video that already plays on a TV</source>
        <translation>Copier la vidéo qui se lit déjà sur un téléviseur</translation>
    </message>
</context>
<context>
    <name>kestrova::EncoderCheck</name>
    <message>
        <source>%1 could not be started: %2</source>
        <extracomment>Why FFmpeg was not found: %1 is the program&apos;s name (ffmpeg), %2 the system&apos;s reason</extracomment>
        <translation>impossible de démarrer %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>%1 was ended by a signal</source>
        <extracomment>Why FFmpeg was not found: %1 is the command asked (&quot;ffmpeg -version&quot;, in quotation marks)</extracomment>
        <translation>%1 a été arrêté par un signal</translation>
    </message>
    <message>
        <source>%1 exited with status %2</source>
        <extracomment>Why FFmpeg was not found: %1 is the command asked (&quot;ffmpeg -version&quot;, in quotation marks), %2 its exit status</extracomment>
        <translation>%1 s’est terminé avec le code %2</translation>
    </message>
    <message>
        <source>the program named %1 did not answer as %2 (&quot;%3&quot;)</source>
        <extracomment>Why FFmpeg was not found: %1 is the program&apos;s name (ffmpeg), %2 &quot;FFmpeg&quot; or &quot;FFmpeg&apos;s ffprobe&quot;, %3 the start of what it answered</extracomment>
        <translation>le programme nommé %1 n’a pas répondu en tant que %2 («&#xa0;%3&#xa0;»)</translation>
    </message>
    <message>
        <source>FFmpeg&apos;s ffprobe</source>
        <translation>ffprobe de FFmpeg</translation>
    </message>
    <message>
        <source>&quot;%1 -version&quot; did not answer in time</source>
        <extracomment>Why FFmpeg was not found: %1 is the program&apos;s name (ffmpeg); &quot;-version&quot; stays as it is</extracomment>
        <translation>«&#xa0;%1 -version&#xa0;» n’a pas répondu à temps</translation>
    </message>
    <message>
        <source>FFmpeg not found: %1</source>
        <extracomment>A line on standard output (a log line) before the &quot;FFmpeg Not Found&quot; box; %1 says which tool failed and how</extracomment>
        <translation>FFmpeg introuvable&#xa0;: %1</translation>
    </message>
</context>
<context>
    <name>kestrova::FfmpegTools</name>
    <message>
        <source>an audio track&apos;s channels cannot be encoded as AAC (%1)</source>
        <translation>les canaux d’une piste audio ne peuvent pas être encodés en AAC (%1)</translation>
    </message>
    <message>
        <source>a track is in a format this ffmpeg cannot decode (%1)</source>
        <translation>une piste est dans un format que ce ffmpeg ne sait pas décoder (%1)</translation>
    </message>
    <message>
        <source>no space left on the output drive</source>
        <translation>plus d’espace libre sur le disque de sortie</translation>
    </message>
    <message>
        <source>the output folder is missing or not writable</source>
        <translation>le dossier de sortie manque ou n’est pas accessible en écriture</translation>
    </message>
    <message>
        <source>not a video ffmpeg can read</source>
        <translation>ce n’est pas une vidéo lisible par ffmpeg</translation>
    </message>
    <message>
        <source>the source cannot be read</source>
        <translation>la source est illisible</translation>
    </message>
    <message>
        <source>ffmpeg exited with status %1</source>
        <extracomment>Why a file failed: %1 is ffmpeg&apos;s exit status, a number</extracomment>
        <translation>ffmpeg s’est terminé avec le code %1</translation>
    </message>
    <message>
        <source>it could not be read (%1)</source>
        <translation>il n’a pas pu être lu (%1)</translation>
    </message>
    <message>
        <source>its boxes do not read</source>
        <translation>ses boîtes MP4 sont illisibles</translation>
    </message>
    <message>
        <source>its index is too large</source>
        <translation>son index est trop grand</translation>
    </message>
    <message>
        <source>its index could not be read (%1)</source>
        <translation>son index n’a pas pu être lu (%1)</translation>
    </message>
    <message>
        <source>it has no index</source>
        <translation>il n’a pas d’index</translation>
    </message>
    <message>
        <source>its index does not read</source>
        <translation>son index est illisible</translation>
    </message>
    <message>
        <source>it has %1 text tracks, not %2</source>
        <extracomment>Why subtitle flags could not be set: the output has %1 text tracks where %2 were written</extracomment>
        <translation>il a %1 pistes de texte, et non %2</translation>
    </message>
    <message>
        <source>it could not be written (%1)</source>
        <translation>il n’a pas pu être écrit (%1)</translation>
    </message>
</context>
<context>
    <name>kestrova::FileEncode</name>
    <message>
        <source>stopped by the user</source>
        <extracomment>Why a file did not finish: STOP was pressed (or the window closed) while it was encoded</extracomment>
        <translation>arrêté par l’utilisateur</translation>
    </message>
    <message>
        <source>the tone-mapping table could not be written (%1)</source>
        <translation>la table de mappage tonal n’a pas pu être écrite (%1)</translation>
    </message>
    <message>
        <source>the check of ffmpeg&apos;s filters was cut short</source>
        <translation>la vérification des filtres de ffmpeg a été interrompue</translation>
    </message>
    <message>
        <source>ffmpeg could not be started to list its filters (%1)</source>
        <translation>impossible de démarrer ffmpeg pour lister ses filtres (%1)</translation>
    </message>
    <message>
        <source>ffmpeg did not list its filters in time</source>
        <translation>ffmpeg n’a pas listé ses filtres à temps</translation>
    </message>
    <message>
        <source>this ffmpeg cannot tone-map</source>
        <translation>ce ffmpeg ne sait pas faire de mappage tonal</translation>
    </message>
    <message>
        <source>the source cannot be opened (%1)</source>
        <translation>impossible d’ouvrir la source (%1)</translation>
    </message>
    <message>
        <source>not a regular file (a folder)</source>
        <translation>ce n’est pas un fichier ordinaire (un dossier)</translation>
    </message>
    <message>
        <source>not a regular file (a named pipe)</source>
        <translation>ce n’est pas un fichier ordinaire (un tube nommé)</translation>
    </message>
    <message>
        <source>not a regular file (a socket)</source>
        <translation>ce n’est pas un fichier ordinaire (un socket)</translation>
    </message>
    <message>
        <source>not a regular file (a device)</source>
        <translation>ce n’est pas un fichier ordinaire (un périphérique)</translation>
    </message>
    <message>
        <source>not a regular file</source>
        <translation>ce n’est pas un fichier ordinaire</translation>
    </message>
    <message>
        <source>ffmpeg could not be started (%1)</source>
        <translation>impossible de démarrer ffmpeg (%1)</translation>
    </message>
    <message>
        <source>ffmpeg was ended by a signal</source>
        <translation>ffmpeg a été arrêté par un signal</translation>
    </message>
    <message>
        <source>ffmpeg left no output file</source>
        <translation>ffmpeg n’a laissé aucun fichier de sortie</translation>
    </message>
    <message>
        <source>its subtitles may show unasked: their flags could not be set (%1)</source>
        <translation>ses sous-titres risquent de s’afficher sans avoir été demandés&#xa0;: leurs indicateurs n’ont pas pu être définis (%1)</translation>
    </message>
    <message>
        <source>the source went away while it was encoded; its output was not kept</source>
        <translation>la source a disparu pendant l’encodage&#xa0;; sa sortie n’a pas été conservée</translation>
    </message>
    <message>
        <source>the pieces could not be kept (%1)</source>
        <translation>les segments n’ont pas pu être conservés (%1)</translation>
    </message>
    <message>
        <source>the pieces could not be joined (%1)</source>
        <translation>les segments n’ont pas pu être assemblés (%1)</translation>
    </message>
    <message>
        <source>its name cannot be handed to ffmpeg</source>
        <translation>son nom ne peut pas être transmis à ffmpeg</translation>
    </message>
    <message>
        <source>encoded without scaling, because it could not be measured</source>
        <translation>encodé sans mise à l’échelle, car ses dimensions n’ont pas pu être mesurées</translation>
    </message>
    <message>
        <source>a piece %1</source>
        <translation>un segment %1</translation>
    </message>
    <message>
        <source>ffmpeg did not list its codecs (%1); tracks are taken as ffprobe names them</source>
        <translation>ffmpeg n’a pas listé ses codecs (%1)&#xa0;; les pistes sont prises telles que ffprobe les nomme</translation>
    </message>
    <message>
        <source>status %1</source>
        <translation>statut %1</translation>
    </message>
    <message>
        <source>its answer is not a list</source>
        <translation>sa réponse n’est pas une liste</translation>
    </message>
    <message>
        <source>Error getting video info: %1</source>
        <translation>Erreur lors de la lecture des informations vidéo&#xa0;: %1</translation>
    </message>
    <message>
        <source>ffprobe could not be started (%1)</source>
        <translation>ffprobe n’a pas pu être lancé (%1)</translation>
    </message>
    <message>
        <source>Encoding %1: going on from %2, where an earlier run stopped</source>
        <translation>Encodage %1&#xa0;: reprise à %2, là où une exécution précédente s’est arrêtée</translation>
    </message>
    <message>
        <source>Error encoding %1: %2</source>
        <translation>Erreur d’encodage de %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>Could not get video info for %1, encoding without scaling</source>
        <translation>Impossible d’obtenir les informations vidéo de %1, encodage sans mise à l’échelle</translation>
    </message>
    <message>
        <source>Encoding %1: %2</source>
        <translation>Encodage %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>This ffmpeg cannot write a long file in pieces (it has no segment muxer): each is encoded in one pass, and one stopped begins again</source>
        <translation>Ce ffmpeg ne peut pas écrire un long fichier par morceaux (il n’a pas le muxer segment)&#xa0;: chacun est encodé en une seule passe, et un fichier arrêté recommence au début</translation>
    </message>
    <message>
        <source>ffmpeg&apos;s output could not be read (%1)</source>
        <translation>la sortie de ffmpeg n’a pas pu être lue (%1)</translation>
    </message>
    <message>
        <source>ffmpeg&apos;s output is not a whole MP4 file</source>
        <translation>la sortie de ffmpeg n’est pas un fichier MP4 complet</translation>
    </message>
    <message>
        <source>its output is not whole (%1); it was not kept</source>
        <extracomment>Why a finished file was not kept: %1 says what it lacks (&quot;its picture ends at 1:00 of the source&apos;s 2:50&quot;)</extracomment>
        <translation>sa sortie n’est pas complète (%1)&#xa0;; elle n’a pas été conservée</translation>
    </message>
    <message>
        <source>their manifest does not read</source>
        <translation>leur manifeste est illisible</translation>
    </message>
    <message>
        <source>Encoding %1: the pieces an earlier run kept were thrown away (%2); it begins again from 0</source>
        <translation>Encodage %1&#xa0;: les morceaux conservés par une exécution précédente ont été écartés (%2)&#xa0;; l’encodage recommence à 0</translation>
    </message>
    <message>
        <source>Encoding %1: going on from its pieces, the source seemed to end at %2; it is encoded again from 0</source>
        <translation>Encodage %1&#xa0;: à la reprise depuis ses morceaux, la source a semblé se terminer à %2&#xa0;; le fichier est réencodé à partir de 0</translation>
    </message>
    <message>
        <source>Encoding %1: its times jump (a recording that restarts its clock), so it is encoded in one pass, and if stopped begins again</source>
        <translation>Encodage %1&#xa0;: ses horodatages font des sauts (un enregistrement dont l’horloge repart de zéro), le fichier est donc encodé en une seule passe et, s’il est arrêté, recommence au début</translation>
    </message>
    <message>
        <source>not a whole MP4 file</source>
        <translation>ce n’est pas un fichier MP4 complet</translation>
    </message>
    <message>
        <source>not one picture track</source>
        <translation>il ne contient pas exactement une piste d’image</translation>
    </message>
    <message>
        <source>unreadable</source>
        <translation>illisible</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>Why the pieces of a long file kept by an earlier run were thrown away: %1 names one, %2 says what is wrong with it</extracomment>
        <translation>%1&#xa0;: %2</translation>
    </message>
    <message>
        <source>missing</source>
        <translation>manquant</translation>
    </message>
    <message>
        <source>%1 bytes, not the %2 recorded</source>
        <translation>%1 octets, et non les %2 enregistrés</translation>
    </message>
    <message>
        <source>other frames than recorded</source>
        <translation>d’autres images que celles enregistrées</translation>
    </message>
    <message>
        <source>other bytes than recorded</source>
        <translation>d’autres octets que ceux enregistrés</translation>
    </message>
    <message>
        <source>its end is not where its frames end</source>
        <translation>sa fin n’est pas là où finissent ses images</translation>
    </message>
    <message>
        <source>Encoding %1: the copy failed (%2)</source>
        <translation>Encodage %1&#xa0;: la copie a échoué (%2)</translation>
    </message>
    <message>
        <source>encoded: the copy failed</source>
        <extracomment>In the closing box&apos;s details: ffmpeg could not copy a picture that plays on a TV, so it was encoded</extracomment>
        <translation>encodée&#xa0;: la copie a échoué</translation>
    </message>
    <message>
        <source>an earlier version kept them without what proves them</source>
        <translation>une version précédente les a conservés sans ce qui permet de les vérifier</translation>
    </message>
    <message>
        <source>Encoding %1: its times could not be read to know whether they jump, so it is encoded in one pass, and if stopped begins again</source>
        <translation>Encodage %1&#xa0;: ses horodatages n’ont pas pu être lus pour savoir s’ils font des sauts, le fichier est donc encodé en une seule passe et, s’il est arrêté, recommence au début</translation>
    </message>
</context>
<context>
    <name>kestrova::FileProgress</name>
    <message>
        <source>%1%</source>
        <extracomment>A percentage (&quot;45%&quot;): write it as the language does (&quot;%1 %&quot; in French, &quot;%%1&quot; in Turkish)</extracomment>
        <translation>%1&#xa0;%</translation>
    </message>
    <message>
        <source>, at %1 of %2</source>
        <extracomment>In &quot;the source ends early, at 1:02 of 5:00 (...)&quot;: where the picture stops (%1) and the length (%2)</extracomment>
        <translation>, à %1 sur %2</translation>
    </message>
    <message>
        <source>, at %1</source>
        <extracomment>In &quot;the source ends early, at 1:02 (...)&quot;: where the picture stops</extracomment>
        <translation>, à %1</translation>
    </message>
    <message>
        <source>the source ends early%1 (an incomplete download or a damaged file?)</source>
        <extracomment>A warning about a source; %1 is empty or &quot;, at 1:02 of 5:00&quot;</extracomment>
        <translation>la source se termine trop tôt%1 (téléchargement incomplet ou fichier endommagé&#xa0;?)</translation>
    </message>
    <message numerus="yes">
        <source>the source has %n decoding errors; parts of the picture or sound may be damaged</source>
        <extracomment>A warning about a source; %n is at least 10</extracomment>
        <translation>
            <numerusform>la source a %n erreur de décodage&#xa0;; des parties de l’image ou du son peuvent être endommagées</numerusform>
            <numerusform>la source a %n erreurs de décodage&#xa0;; des parties de l’image ou du son peuvent être endommagées</numerusform>
        </translation>
    </message>
    <message>
        <source>the output has no picture</source>
        <translation>la sortie n’a pas d’image</translation>
    </message>
    <message>
        <source>its picture ends at %1 of the source&apos;s %2</source>
        <extracomment>Why a finished output was not kept: its picture is shorter than the source&apos;s (%1 and %2 as 1:05)</extracomment>
        <translation>son image s’arrête à %1 sur les %2 de la source</translation>
    </message>
    <message>
        <source>its sound track %1 ends at %2 of the source&apos;s %3</source>
        <extracomment>Why a finished output was not kept: sound track %1 is shorter than the source&apos;s (%2 and %3 as 1:05)</extracomment>
        <translation>sa piste audio %1 s’arrête à %2 sur les %3 de la source</translation>
    </message>
</context>
<context>
    <name>kestrova::FileSystem</name>
    <message>
        <source>could not be written to the drive (%1)</source>
        <translation>n’a pas pu être écrit sur le disque (%1)</translation>
    </message>
    <message>
        <source>could not be opened to write it to the drive (%1)</source>
        <translation>n’a pas pu être ouvert pour l’écrire sur le disque (%1)</translation>
    </message>
    <message>
        <source>the older %1 is open in another program (a player?) and cannot be replaced; close it and run the batch again</source>
        <translation>l’ancien fichier %1 est ouvert dans un autre programme (un lecteur&#xa0;?) et ne peut pas être remplacé&#xa0;; fermez-le et relancez le lot</translation>
    </message>
    <message>
        <source>a folder named %1 is in the output folder, where the output goes</source>
        <translation>un dossier nommé %1 se trouve dans le dossier de sortie, à l’emplacement de la sortie</translation>
    </message>
    <message>
        <source>the older %1 is read-only and cannot be replaced</source>
        <translation>l’ancien fichier %1 est en lecture seule et ne peut pas être remplacé</translation>
    </message>
    <message>
        <source>the finished file could not be moved into place (%1)</source>
        <translation>le fichier terminé n’a pas pu être mis en place (%1)</translation>
    </message>
    <message>
        <source>Windows error %1</source>
        <extracomment>Windows gave no words for its error number %1</extracomment>
        <translation>erreur Windows %1</translation>
    </message>
    <message>
        <source>%1 Windows error %2</source>
        <extracomment>%1 is Windows&apos; own words for the error, %2 its number</extracomment>
        <translation>%1 erreur Windows %2</translation>
    </message>
</context>
<context>
    <name>kestrova::FolderWatch</name>
    <message>
        <source>Watching %1: a file is taken once unchanged for %2 s; the folder is looked at every %3 s</source>
        <translation>Surveillance de %1&#xa0;: un fichier est pris après %2&#xa0;s sans changement&#xa0;; le dossier est examiné toutes les %3&#xa0;s</translation>
    </message>
    <message>
        <source>Not encoding %1: it is an output of Kestrova</source>
        <translation>%1 non encodé&#xa0;: c’est un fichier de sortie de Kestrova</translation>
    </message>
    <message>
        <source>Cannot list the input folder %1: %2; looking again in %3 s</source>
        <translation>Impossible de lister le dossier d’entrée %1&#xa0;: %2&#xa0;; nouvel essai dans %3&#xa0;s</translation>
    </message>
    <message>
        <source>Not listed: %1</source>
        <translation>Non listé&#xa0;: %1</translation>
    </message>
</context>
<context>
    <name>kestrova::KeepAwake</name>
    <message>
        <source>Could not keep the machine awake during the batch: %1</source>
        <translation>Impossible de garder la machine éveillée pendant le lot&#xa0;: %1</translation>
    </message>
    <message>
        <source>Could not keep the machine awake during the batch</source>
        <translation>Impossible de garder la machine éveillée pendant le lot</translation>
    </message>
    <message>
        <source>no session bus</source>
        <extracomment>Why the machine could not be kept awake: the desktop&apos;s message bus is not there</extracomment>
        <translation>pas de bus de session</translation>
    </message>
</context>
<context>
    <name>kestrova::OutputFolder</name>
    <message>
        <source>the output folder is missing or not writable (%1)</source>
        <translation>le dossier de sortie manque ou n’est pas accessible en écriture (%1)</translation>
    </message>
    <message>
        <source>the output folder is missing or not writable (not a folder)</source>
        <translation>le dossier de sortie manque ou n’est pas accessible en écriture (ce n’est pas un dossier)</translation>
    </message>
    <message>
        <source>its output folder %1 cannot be made (it leaves the output folder)</source>
        <translation>son dossier de sortie %1 ne peut pas être créé (il sortirait du dossier de sortie)</translation>
    </message>
    <message>
        <source>its output folder %1 cannot be made (%2)</source>
        <extracomment>Why a file failed: %1 is the subfolder of the output folder it goes in, %2 the system&apos;s words</extracomment>
        <translation>son dossier de sortie %1 ne peut pas être créé (%2)</translation>
    </message>
    <message>
        <source>the output&apos;s subfolder %1 is a link; nothing is written through links</source>
        <translation>le sous-dossier %1 de la sortie est un lien&#xa0;; rien n’est écrit à travers des liens</translation>
    </message>
    <message>
        <source>its output folder %1 cannot be made (not a folder)</source>
        <translation>son dossier de sortie %1 ne peut pas être créé (ce n’est pas un dossier)</translation>
    </message>
    <message>
        <source>no space left on the output drive (%1)</source>
        <translation>plus d’espace libre sur le disque de sortie (%1)</translation>
    </message>
    <message>
        <source>the output folder could not be written to</source>
        <translation>impossible d’écrire dans le dossier de sortie</translation>
    </message>
    <message>
        <source>the finished file %1</source>
        <extracomment>Why a file failed: %1 says what went wrong (&quot;could not be written to the drive (...)&quot;)</extracomment>
        <translation>le fichier terminé %1</translation>
    </message>
    <message>
        <source>the finished file could not be opened to write it to the drive (%1)</source>
        <translation>le fichier terminé n’a pas pu être ouvert pour l’écrire sur le disque (%1)</translation>
    </message>
    <message>
        <source>the finished file could not be moved into place (%1)</source>
        <translation>le fichier terminé n’a pas pu être mis en place (%1)</translation>
    </message>
    <message>
        <source>%1 in the output folder is not a folder of this program&apos;s</source>
        <translation>%1 dans le dossier de sortie n’est pas un dossier de ce programme</translation>
    </message>
    <message>
        <source>%1 in the output folder belongs to another user</source>
        <translation>%1 dans le dossier de sortie appartient à un autre utilisateur</translation>
    </message>
    <message>
        <source>%1 could not be written (%2)</source>
        <translation>impossible d’écrire %1 (%2)</translation>
    </message>
    <message>
        <source>could not be opened to write it to the drive (%1)</source>
        <translation>n’a pas pu être ouvert pour l’écrire sur le disque (%1)</translation>
    </message>
    <message>
        <source>%1 in the output folder is a link; it was not followed or replaced</source>
        <translation>%1 dans le dossier de sortie est un lien&#xa0;; il n’a été ni suivi ni remplacé</translation>
    </message>
</context>
<context>
    <name>kestrova::OutputNames</name>
    <message>
        <source>would overwrite %1, which this batch also encodes</source>
        <extracomment>Why a file is not encoded: its output&apos;s name %1 is the name of another source of the batch</extracomment>
        <translation>écraserait %1, que ce lot encode aussi</translation>
    </message>
    <message>
        <source>would overwrite %1, which an earlier file of this batch wrote</source>
        <extracomment>Why a file is not encoded: two sources would both make the output named %1</extracomment>
        <translation>écraserait %1, qu’un fichier précédent de ce lot a écrit</translation>
    </message>
</context>
<context>
    <name>kestrova::OutputPlan</name>
    <message>
        <source>no language</source>
        <extracomment>In a list of a film&apos;s tracks&apos; languages (&quot;eng, no language&quot;), a track with no language tag</extracomment>
        <translation>sans langue</translation>
    </message>
    <message numerus="yes">
        <source>%n picture subtitle tracks</source>
        <extracomment>The start of &quot;2 picture subtitle tracks (eng, fra) cannot be kept in MP4&quot;: subtitles stored as pictures</extracomment>
        <translation>
            <numerusform>%n piste de sous-titres en image</numerusform>
            <numerusform>%n pistes de sous-titres en image</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n subtitle tracks</source>
        <extracomment>The start of &quot;2 subtitle tracks (eng, fra) ...&quot;: text subtitles</extracomment>
        <translation>
            <numerusform>%n piste de sous-titres</numerusform>
            <numerusform>%n pistes de sous-titres</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n audio tracks</source>
        <extracomment>The start of &quot;2 audio tracks (eng, fra) ...&quot;</extracomment>
        <translation>
            <numerusform>%n piste audio</numerusform>
            <numerusform>%n pistes audio</numerusform>
        </translation>
    </message>
    <message>
        <source>stereo</source>
        <extracomment>Sound of two channels, in &quot;2 audio tracks (eng) down-mixed to stereo: ...&quot;</extracomment>
        <translation>stéréo</translation>
    </message>
    <message>
        <source>mono</source>
        <translation>mono</translation>
    </message>
    <message>
        <source>%1 (%2) cannot be kept in MP4</source>
        <extracomment>In the closing box&apos;s details: %1 is &quot;2 picture subtitle tracks&quot;, %2 their languages (&quot;eng, fra&quot;)</extracomment>
        <translation>MP4 ne peut pas conserver %1 (%2)</translation>
    </message>
    <message>
        <source>unknown</source>
        <extracomment>A subtitle format ffmpeg gave no name for, in a list of format names (&quot;ass, unknown&quot;)</extracomment>
        <translation>inconnu</translation>
    </message>
    <message>
        <source>%1 (%2) in a format MP4 cannot hold (%3)</source>
        <extracomment>%1 is &quot;2 subtitle tracks&quot;, %2 their languages (&quot;eng, fra&quot;), %3 their formats&apos; names (&quot;dvb_teletext&quot;)</extracomment>
        <translation>%1 (%2) dans un format que MP4 ne peut pas contenir (%3)</translation>
    </message>
    <message>
        <source>%1 (%2) that ffmpeg cannot read left out</source>
        <extracomment>%1 is &quot;2 subtitle tracks&quot; or &quot;2 audio tracks&quot;, %2 their languages (&quot;eng, fra&quot;)</extracomment>
        <translation>omission de %1 (%2) que ffmpeg ne sait pas lire</translation>
    </message>
    <message>
        <source>%1 (%2) left out: this ffmpeg cannot write MP4 text</source>
        <extracomment>%1 is &quot;2 subtitle tracks&quot;, %2 their languages (&quot;eng, fra&quot;); MP4 text is MP4&apos;s subtitle format</extracomment>
        <translation>omission de %1 (%2)&#xa0;: ce ffmpeg ne sait pas écrire de texte MP4</translation>
    </message>
    <message>
        <source>%1 (%2) left out: AAC cannot carry its %3 channels as they are, and ffmpeg cannot tell which is which to down-mix them</source>
        <extracomment>%1 is &quot;1 audio track&quot;, %2 its language (&quot;eng&quot;), %3 its number of channels (10)</extracomment>
        <translation>omission de %1 (%2)&#xa0;: AAC ne peut pas porter ses %3 canaux tels quels, et ffmpeg ne sait pas les distinguer pour les réduire</translation>
    </message>
    <message>
        <source>%1 (%2) left out: AAC cannot carry their channels as they are, and ffmpeg cannot tell which is which to down-mix them</source>
        <extracomment>%1 is &quot;2 audio tracks&quot;, %2 their languages (&quot;eng, fra&quot;)</extracomment>
        <translation>omission de %1 (%2)&#xa0;: AAC ne peut pas porter leurs canaux tels quels, et ffmpeg ne sait pas les distinguer pour les réduire</translation>
    </message>
    <message>
        <source>%1 (%2) down-mixed to %3: AAC cannot carry its %4 channels as they are</source>
        <extracomment>%1 is &quot;1 audio track&quot;, %2 its language (&quot;eng&quot;), %3 &quot;5.1&quot;, &quot;stereo&quot; or &quot;mono&quot;, %4 its channels (10)</extracomment>
        <translation>réduction de %1 (%2) en %3&#xa0;: AAC ne peut pas porter ses %4 canaux tels quels</translation>
    </message>
    <message>
        <source>%1 (%2) down-mixed to %3: AAC cannot carry their channels as they are</source>
        <extracomment>%1 is &quot;2 audio tracks&quot;, %2 their languages (&quot;eng, fra&quot;), %3 &quot;5.1&quot;, &quot;stereo&quot; or &quot;mono&quot;</extracomment>
        <translation>réduction de %1 (%2) en %3&#xa0;: AAC ne peut pas porter leurs canaux tels quels</translation>
    </message>
    <message numerus="yes">
        <source>%n more video streams left out: the output keeps one picture</source>
        <extracomment>A film with more than one picture: the output keeps the first, %n more are left out</extracomment>
        <translation>
            <numerusform>%n autre flux vidéo omis&#xa0;: la sortie garde une seule image</numerusform>
            <numerusform>%n autres flux vidéo omis&#xa0;: la sortie garde une seule image</numerusform>
        </translation>
    </message>
    <message>
        <source>the attached picture %1 is in a format ffmpeg cannot take as a cover</source>
        <extracomment>%1 is the attached picture&apos;s name (or several, &quot;a.png, b.bmp&quot;); a cover is the picture a player shows</extracomment>
        <translation>l’image jointe %1 est dans un format que ffmpeg ne peut pas prendre comme image de couverture</translation>
    </message>
    <message>
        <source>HDR picture kept as it is: %1</source>
        <extracomment>%1 is why the picture could not be tone-mapped to SDR</extracomment>
        <translation>image HDR gardée telle quelle&#xa0;: %1</translation>
    </message>
    <message>
        <source>the picture is %1, not H.264</source>
        <extracomment>Why a picture was encoded, not copied: %1 is its codec (&quot;HEVC&quot;)</extracomment>
        <translation>l’image est en %1, pas en H.264</translation>
    </message>
    <message>
        <source>profile %1 is not Constrained Baseline, Main or High</source>
        <extracomment>Why a picture was encoded, not copied: %1 is its H.264 profile as ffprobe names it (&quot;High 10&quot;)</extracomment>
        <translation>le profil %1 n’est ni Constrained Baseline, ni Main, ni High</translation>
    </message>
    <message>
        <source>its pixels (%1) are not 8-bit 4:2:0</source>
        <extracomment>Why a picture was encoded, not copied: %1 is its pixel format as ffmpeg names it (&quot;yuv420p10le&quot;)</extracomment>
        <translation>ses pixels (%1) ne sont pas en 8 bits 4:2:0</translation>
    </message>
    <message>
        <source>its level is not marked</source>
        <translation>son niveau n’est pas indiqué</translation>
    </message>
    <message>
        <source>its size and frame rate need level %1, above 4.2</source>
        <extracomment>Why a picture was encoded, not copied: %1 is an H.264 level (&quot;5.1&quot;)</extracomment>
        <translation>sa taille et sa fréquence d’images demandent le niveau %1, au-delà de 4.2</translation>
    </message>
    <message>
        <source>level %1 is above %2</source>
        <extracomment>Why a picture was encoded, not copied: %1 is its H.264 level, %2 the highest copied (&quot;4.1&quot;)</extracomment>
        <translation>le niveau %1 dépasse %2</translation>
    </message>
    <message>
        <source>its bit rate is not known</source>
        <translation>son débit est inconnu</translation>
    </message>
    <message>
        <source>bit rate %1 Mbit/s is above level %2&apos;s %3 Mbit/s</source>
        <extracomment>Why a picture was encoded, not copied: %1 its bit rate and %3 the limit of level %2, both in Mbit/s</extracomment>
        <translation>le débit de %1 Mbit/s dépasse les %3 Mbit/s du niveau %2</translation>
    </message>
    <message>
        <source>it is interlaced</source>
        <translation>elle est entrelacée</translation>
    </message>
    <message>
        <source>it is HDR (%1)</source>
        <extracomment>Why a picture was encoded, not copied: %1 is &quot;PQ&quot; or &quot;HLG&quot;</extracomment>
        <translation>elle est en HDR (%1)</translation>
    </message>
    <message>
        <source>its colours are BT.2020</source>
        <translation>ses couleurs sont en BT.2020</translation>
    </message>
    <message>
        <source>it is stored turned by %1 degrees</source>
        <extracomment>Why a picture was encoded, not copied: %1 is the degrees it is turned by (90)</extracomment>
        <translation>elle est enregistrée tournée de %1 degrés</translation>
    </message>
    <message>
        <source>its pixels are not square (%1)</source>
        <extracomment>Why a picture was encoded, not copied: %1 is its pixels&apos; shape (&quot;4:3&quot;)</extracomment>
        <translation>ses pixels ne sont pas carrés (%1)</translation>
    </message>
    <message>
        <source>its shorter side (%1) is above %2</source>
        <extracomment>Why a picture was encoded, not copied: %1 is its shorter side, %2 the chosen maximum (720)</extracomment>
        <translation>son petit côté (%1) dépasse %2</translation>
    </message>
    <message>
        <source>picture copied as it was (H.264 %1, level %2)</source>
        <extracomment>In the closing box&apos;s details: the picture went into the output as it was; %1 is its H.264 profile (&quot;High&quot;), %2 its level (&quot;4.0&quot;)</extracomment>
        <translation>image copiée telle quelle (H.264 %1, niveau %2)</translation>
    </message>
    <message>
        <source>; sound encoded to AAC</source>
        <extracomment>Follows &quot;picture copied as it was (H.264 High, level 4.0)&quot; when a sound track was not AAC-LC</extracomment>
        <translation>&#xa0;; son encodé en AAC</translation>
    </message>
    <message>
        <source>encoded: %1</source>
        <extracomment>In the closing box&apos;s details: the picture missed being copied by one condition, %1 (&quot;level 5.1 is above 4.1&quot;)</extracomment>
        <translation>encodée&#xa0;: %1</translation>
    </message>
</context>
<context>
    <name>kestrova::Power</name>
    <message>
        <source>no system bus to ask the login manager on</source>
        <translation>pas de bus système pour interroger le gestionnaire de sessions</translation>
    </message>
    <message>
        <source>the login manager did not answer (%1)</source>
        <translation>le gestionnaire de sessions n’a pas répondu (%1)</translation>
    </message>
    <message>
        <source>the system does not allow it (%1: %2)</source>
        <extracomment>Why the machine did not sleep or shut down: %1 is the login manager&apos;s question (CanSuspend), %2 its answer (no, challenge)</extracomment>
        <translation>le système ne le permet pas (%1&#xa0;: %2)</translation>
    </message>
    <message>
        <source>the login manager refused (%1)</source>
        <translation>le gestionnaire de sessions a refusé (%1)</translation>
    </message>
    <message>
        <source>the shutdown privilege was refused (%1)</source>
        <translation>le droit d’éteindre la machine a été refusé (%1)</translation>
    </message>
    <message>
        <source>this system is not asked yet</source>
        <translation>pas encore pris en charge sur ce système</translation>
    </message>
</context>
<context>
    <name>kestrova::Probe</name>
    <message>
        <source>the answer is not JSON (%1)</source>
        <extracomment>Why ffprobe&apos;s answer about a file could not be read: %1 is the parser&apos;s own words</extracomment>
        <translation>la réponse n’est pas du JSON (%1)</translation>
    </message>
    <message>
        <source>the size &quot;%1,%2&quot; is not two whole numbers</source>
        <extracomment>Why ffprobe&apos;s answer about a file could not be read: %1 and %2 are the width and height it gave</extracomment>
        <translation>la taille « %1,%2 » n’est pas faite de deux nombres entiers</translation>
    </message>
</context>
<context>
    <name>kestrova::SourceListing</name>
    <message>
        <source>Not encoding %1: it is the output of another file of this folder</source>
        <extracomment>A log line: %1 is a file of the input folder left out, since an earlier run made it from another file</extracomment>
        <translation>%1 non encodé&#xa0;: c’est le fichier de sortie d’un autre fichier de ce dossier</translation>
    </message>
    <message>
        <source>%1: the folder cannot be read (%2)</source>
        <translation>%1&#xa0;: le dossier est illisible (%2)</translation>
    </message>
    <message>
        <source>Not listed: %1</source>
        <extracomment>A log line: %1 is a subfolder that could not be read, and why</extracomment>
        <translation>Non listé&#xa0;: %1</translation>
    </message>
    <message>
        <source>Cannot list the input folder %1: %2</source>
        <extracomment>A line on standard error: %1 is the input folder, %2 the system&apos;s own words</extracomment>
        <translation>Impossible de lister le dossier d’entrée %1&#xa0;: %2</translation>
    </message>
</context>
<context>
    <name>kestrova::TimeLeft</name>
    <message numerus="yes">
        <source>About %n seconds left</source>
        <extracomment>The estimate under the overall bar; %n is a multiple of 5</extracomment>
        <translation>
            <numerusform>Temps restant&#xa0;: environ %n seconde</numerusform>
            <numerusform>Temps restant&#xa0;: environ %n secondes</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>About %n minutes left</source>
        <extracomment>The estimate under the overall bar</extracomment>
        <translation>
            <numerusform>Temps restant&#xa0;: environ %n minute</numerusform>
            <numerusform>Temps restant&#xa0;: environ %n minutes</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>About %n hours left</source>
        <extracomment>The estimate under the overall bar, whole hours</extracomment>
        <translation>
            <numerusform>Temps restant&#xa0;: environ %n heure</numerusform>
            <numerusform>Temps restant&#xa0;: environ %n heures</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n hours</source>
        <extracomment>The hours of &quot;About %1 %2 left&quot;</extracomment>
        <translation>
            <numerusform>%n heure</numerusform>
            <numerusform>%n heures</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n minutes</source>
        <extracomment>The minutes of &quot;About %1 %2 left&quot;</extracomment>
        <translation>
            <numerusform>%n minute</numerusform>
            <numerusform>%n minutes</numerusform>
        </translation>
    </message>
    <message>
        <source>About %1 %2 left</source>
        <extracomment>The estimate under the overall bar: %1 is the hours (&quot;2 hours&quot;), %2 the minutes (&quot;5 minutes&quot;)</extracomment>
        <translation>Temps restant&#xa0;: environ %1 et %2</translation>
    </message>
</context>
<context>
    <name>kestrova::WhenDone</name>
    <message>
        <source>Sleep</source>
        <extracomment>A choice of the &quot;When done:&quot; list: put the machine to sleep</extracomment>
        <translation>Mettre en veille</translation>
    </message>
    <message>
        <source>Shut down</source>
        <extracomment>A choice of the &quot;When done:&quot; list: turn the machine off</extracomment>
        <translation>Éteindre</translation>
    </message>
    <message>
        <source>Do nothing</source>
        <extracomment>A choice of the &quot;When done:&quot; list: the machine stays on (the default)</extracomment>
        <translation>Ne rien faire</translation>
    </message>
    <message numerus="yes">
        <source>Shutting down in %n seconds</source>
        <extracomment>The countdown once a batch is done, counting down to 0 each second; Cancel stops it</extracomment>
        <translation>
            <numerusform>Extinction dans %n seconde</numerusform>
            <numerusform>Extinction dans %n secondes</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Going to sleep in %n seconds</source>
        <extracomment>The countdown once a batch is done, counting down to 0 each second; Cancel stops it</extracomment>
        <translation>
            <numerusform>Mise en veille dans %n seconde</numerusform>
            <numerusform>Mise en veille dans %n secondes</numerusform>
        </translation>
    </message>
    <message>
        <source>Could not shut down: %1</source>
        <extracomment>In the status line: %1 is the system&apos;s reason, in its own words</extracomment>
        <translation>Impossible d’éteindre&#xa0;: %1</translation>
    </message>
    <message>
        <source>Could not go to sleep: %1</source>
        <extracomment>In the status line: %1 is the system&apos;s reason, in its own words</extracomment>
        <translation>Impossible de mettre en veille&#xa0;: %1</translation>
    </message>
</context>
<context>
    <name>kestrova::WorkFolders</name>
    <message>
        <source>the output folder could not be written to</source>
        <extracomment>Why a file failed</extracomment>
        <translation>impossible d’écrire dans le dossier de sortie</translation>
    </message>
    <message>
        <source>another Kestrova (on host %1) is writing %2</source>
        <extracomment>Why a file is left alone: another machine (%1 is its host name) writes its output, named %2</extracomment>
        <translation>un autre Kestrova (sur l’hôte %1) écrit %2</translation>
    </message>
    <message>
        <source>another Kestrova is writing %1</source>
        <extracomment>Why a file is left alone: another Kestrova on this machine writes its output, named %1</extracomment>
        <translation>un autre Kestrova écrit %1</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>Re-encodes a folder of videos for TV and computer playback. Without a display, use kestrova-cli.</source>
        <extracomment>kestrova --help; kestrova-cli is the command&apos;s name</extracomment>
        <translation>Réencode un dossier de vidéos pour la lecture sur téléviseur et ordinateur. Sans affichage graphique, utilisez kestrova-cli.</translation>
    </message>
    <message>
        <source>The folder of videos to encode.</source>
        <extracomment>kestrova --help: what the argument INPUT_FOLDER is (the name itself stays as it is)</extracomment>
        <translation>Le dossier des vidéos à encoder.</translation>
    </message>
    <message>
        <source>Where the MP4 files go.</source>
        <extracomment>kestrova --help: what the argument OUTPUT_FOLDER is (the name itself stays as it is)</extracomment>
        <translation>Le dossier où vont les fichiers MP4.</translation>
    </message>
    <message>
        <source>Kestrova: no folder %1</source>
        <extracomment>On standard error: %1 is what was given on the command line</extracomment>
        <translation>Kestrova: dossier %1 introuvable</translation>
    </message>
</context>
</TS>
