<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ar" sourcelanguage="en">
<context>
    <name>QGuiApplication</name>
    <message>
        <source>QT_LAYOUT_DIRECTION</source>
        <comment>Translate this string to the string &apos;LTR&apos; in left-to-right languages or to &apos;RTL&apos; in right-to-left languages (such as Hebrew and Arabic) to get proper widget layout.</comment>
        <extracomment>Only &quot;LTR&quot; (left to right) or &quot;RTL&quot; (right to left, as in Arabic), never a translation: Qt lays out the window by it, and Kestrova isolates file names in right-to-left sentences by it.</extracomment>
        <translation>RTL</translation>
    </message>
</context>
<context>
    <name>kestrova-cli</name>
    <message>
        <source>Re-encodes every video file of INPUT_FOLDER (with -r, of its subfolders too) into an MP4
file in OUTPUT_FOLDER that plays on televisions and computers, as the Kestrova window does.</source>
        <translation>يعيد ترميز كل ملف فيديو في INPUT_FOLDER (ومع -r، في مجلداته الفرعية أيضًا)
إلى ملف MP4 في OUTPUT_FOLDER يُشغَّل على أجهزة التلفاز والحواسيب، كما تفعل
نافذة Kestrova.</translation>
    </message>
    <message>
        <source>The most lines the shorter side keeps: 1080 (the default) or 720.</source>
        <translation>أقصى عدد من الأسطر يحتفظ به الجانب الأقصر: 1080 (الافتراضي) أو 720.</translation>
    </message>
    <message>
        <source>Leave out a source whose output is already complete and made from it as it is now, for the same maximum (its time, stamp and length).</source>
        <translation>تخطّي المصدر الذي اكتمل ناتجه من قبل وصُنع منه على حاله الآن، بالحد الأقصى نفسه (وفق وقت التعديل وعلامة المصدر والمدة).</translation>
    </message>
    <message>
        <source>Take only the sources whose names fall to shard K of N, so that N machines or processes share one folder.</source>
        <translation>أخذ المصادر التي تقع أسماؤها في الجزء K من N فقط، لكي تتقاسم N من الأجهزة أو العمليات مجلدًا واحدًا.</translation>
    </message>
    <message>
        <source>Take the subfolders too (not hidden ones, nor links to folders), each output in the same subfolder of OUTPUT_FOLDER.</source>
        <translation>أخذ المجلدات الفرعية أيضًا (لا المخفية منها ولا الروابط إلى مجلدات)، ويوضع كل ناتج في المجلد الفرعي نفسه داخل OUTPUT_FOLDER.</translation>
    </message>
    <message>
        <source>Keep going once the folder is done: encode each new or changed video file once it has stopped changing, until stopped (Ctrl+C, SIGTERM). Files already converted are left out, as with --skip-done.</source>
        <translation>المتابعة بعد الانتهاء من المجلد: ترميز كل ملف فيديو جديد أو متغيّر بعد أن يتوقف عن التغيّر، إلى أن يُوقَف البرنامج (Ctrl+C، SIGTERM). تُتخطّى الملفات المحوَّلة من قبل، كما مع --skip-done.</translation>
    </message>
    <message>
        <source>With --watch: how long a file must stay unchanged before it is taken (default 60), so that a copy under way is never taken half-written.</source>
        <translation>مع --watch: المدة التي يجب أن يبقى فيها الملف دون تغيير قبل أخذه (الافتراضي 60)، حتى لا يُؤخذ أبدًا ملف لم يكتمل نسخه.</translation>
    </message>
    <message>
        <source>With --watch: how often the folder is looked at (default 30); network drives send no word of changes.</source>
        <translation>مع --watch: الفاصل بين فحص المجلد والفحص التالي (الافتراضي 30)؛ فمحركات الأقراص الشبكية لا تُبلغ بالتغييرات.</translation>
    </message>
    <message>
        <source>Once the batch has ended by itself (not stopped), put the machine to sleep or shut it down, after a countdown on standard error that Ctrl+C cancels.</source>
        <translation>بعد أن تنتهي الدفعة من تلقاء نفسها (لا بالإيقاف)، وضع الجهاز في وضع السكون أو إيقاف تشغيله، بعد عدّ تنازلي على الخرج القياسي للأخطاء يلغيه Ctrl+C.</translation>
    </message>
    <message>
        <source>With --when-done: the countdown (default 60).</source>
        <translation>مع --when-done: مدة العدّ التنازلي (الافتراضي 60).</translation>
    </message>
    <message>
        <source>Write one JSON object a line, for schedulers and dashboards.</source>
        <translation>كتابة كائن JSON واحد في كل سطر، لبرامج الجدولة ولوحات المتابعة.</translation>
    </message>
    <message>
        <source>Say nothing while the batch runs: only its summary.</source>
        <translation>عدم عرض أي شيء أثناء تشغيل الدفعة: الملخص فقط.</translation>
    </message>
    <message>
        <source>Show this help.</source>
        <translation>عرض هذه المساعدة.</translation>
    </message>
    <message>
        <source>Show the version.</source>
        <translation>عرض الإصدار.</translation>
    </message>
    <message>
        <source>The folder of videos to encode.</source>
        <translation>مجلد مقاطع الفيديو المراد ترميزها.</translation>
    </message>
    <message>
        <source>Where the MP4 files go (made if missing).</source>
        <translation>مكان حفظ ملفات MP4 (يُنشأ إن لم يكن موجودًا).</translation>
    </message>
    <message>
        <source>kestrova-cli: %1
Try &apos;kestrova-cli --help&apos; for more information.</source>
        <extracomment>%1 is one of the usage errors below; --help and kestrova-cli stay as they are</extracomment>
        <translation>kestrova-cli: %1
جرّب «kestrova-cli --help» لمزيد من المعلومات.</translation>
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
حالة الخروج: 0 رُمِّز كل ملف، 1 فشل بعض الملفات أو تعذّرت كتابة التقرير،
2 استخدام خاطئ أو مجلد تتعذّر قراءته، 3 لم يُعثر على ffmpeg أو ffprobe،
130 مقاطعة (Ctrl+C؛ ويوقفه أيضًا SIGTERM أو SIGHUP، وينتهي بالإشارة نفسها
كما تتوقع الصدفة؛ وكذلك --watch، الذي يعمل حتى يُوقَف).
</translation>
    </message>
    <message>
        <source>an input folder and an output folder are needed</source>
        <translation>يلزم مجلد إدخال ومجلد إخراج</translation>
    </message>
    <message>
        <source>only an input folder and an output folder are taken</source>
        <translation>لا يُقبل إلا مجلد إدخال ومجلد إخراج</translation>
    </message>
    <message>
        <source>--max is 1080 or 720, not &apos;%1&apos;</source>
        <translation>قيمة --max هي 1080 أو 720، لا «%1»</translation>
    </message>
    <message>
        <source>--shard is K/N with 1 &lt;= K &lt;= N, not &apos;%1&apos;</source>
        <translation>قيمة --shard هي K/N حيث 1 &lt;= K &lt;= N، لا «%1»</translation>
    </message>
    <message>
        <source>--settle and --poll go with --watch</source>
        <translation>لا يُستخدم --settle و--poll إلا مع --watch</translation>
    </message>
    <message>
        <source>--settle is a number of seconds, not &apos;%1&apos;</source>
        <translation>قيمة --settle عدد من الثواني، لا «%1»</translation>
    </message>
    <message>
        <source>--poll is a number of seconds above 0, not &apos;%1&apos;</source>
        <translation>قيمة --poll عدد من الثواني أكبر من 0، لا «%1»</translation>
    </message>
    <message>
        <source>--when-done is sleep or shutdown, not &apos;%1&apos;</source>
        <translation>قيمة --when-done هي sleep أو shutdown، لا «%1»</translation>
    </message>
    <message>
        <source>--when-done does not go with --watch, which runs until stopped</source>
        <translation>لا يُستخدم --when-done مع --watch، الذي يعمل حتى يُوقَف</translation>
    </message>
    <message>
        <source>--when-done-after goes with --when-done</source>
        <translation>لا يُستخدم --when-done-after إلا مع --when-done</translation>
    </message>
    <message>
        <source>--when-done-after is a number of seconds, not &apos;%1&apos;</source>
        <translation>قيمة --when-done-after عدد من الثواني، لا «%1»</translation>
    </message>
    <message>
        <source> %1 %2%  %3% done</source>
        <extracomment>The live line on a terminal, after &quot;[3/10] name&quot;: %1 is the bar, %2 the file&apos;s percentage, %3 the batch&apos;s</extracomment>
        <translation> %1 %2%  المنجز من الكل %3%</translation>
    </message>
    <message>
        <source>Encoding %1/%2: %3</source>
        <extracomment>The report: file %1 of %2 begins; %3 is its name</extracomment>
        <translation>جارٍ ترميز %1/%2: %3</translation>
    </message>
    <message>
        <source>Encoded %1/%2: %3</source>
        <extracomment>The report: file %1 of %2, named %3, is encoded</extracomment>
        <translation>تم ترميز %1/%2: %3</translation>
    </message>
    <message>
        <source> (%1)</source>
        <extracomment>After &quot;Encoded 1/2: name&quot;: %1 is a warning about the output</extracomment>
        <translation> (%1)</translation>
    </message>
    <message>
        <source>Failed %1/%2: %3: %4</source>
        <extracomment>The report: file %1 of %2, named %3, failed; %4 is why</extracomment>
        <translation>فشل %1/%2: %3: %4</translation>
    </message>
    <message>
        <source>Already done %1/%2: %3</source>
        <extracomment>The report: file %1 of %2, named %3, has an output an earlier run finished, kept as it is</extracomment>
        <translation>منجز مسبقًا %1/%2: %3</translation>
    </message>
    <message>
        <source>Stopped %1/%2: %3</source>
        <extracomment>The report: file %1 of %2, named %3, was cut short by a stop</extracomment>
        <translation>تم إيقاف %1/%2: %3</translation>
    </message>
    <message>
        <source>Failures and warnings:</source>
        <extracomment>The heading of the report&apos;s list of files that failed or came out with a warning</extracomment>
        <translation>الإخفاقات والتحذيرات:</translation>
    </message>
    <message>
        <source>Interrupted: %1 was stopped and left no output.</source>
        <extracomment>The report&apos;s end after Ctrl+C: %1 is the name of the file that was being encoded</extracomment>
        <translation>تمت المقاطعة: أُوقف %1 ولم يترك أي ناتج.</translation>
    </message>
    <message>
        <source>Interrupted: no file was cut short; every file finished is kept.</source>
        <translation>تمت المقاطعة: لم يُقطع أي ملف في منتصفه؛ وكل ملف اكتمل محفوظ.</translation>
    </message>
    <message>
        <source>kestrova-cli: the output folder %1 cannot be made</source>
        <extracomment>On standard error: %1 is the output folder given</extracomment>
        <translation>kestrova-cli: تعذّر إنشاء مجلد الإخراج %1</translation>
    </message>
    <message>
        <source> (Ctrl+C cancels)</source>
        <extracomment>After the countdown (&quot;Going to sleep in 42 seconds&quot;) on standard error</extracomment>
        <translation> (Ctrl+C للإلغاء)</translation>
    </message>
    <message>
        <source>shutting down</source>
        <extracomment>The countdown&apos;s end on standard error, after &quot;kestrova-cli: &quot;</extracomment>
        <translation>جارٍ إيقاف التشغيل</translation>
    </message>
    <message>
        <source>going to sleep</source>
        <translation>جارٍ الدخول في وضع السكون</translation>
    </message>
    <message>
        <source>cancelled; the machine stays on</source>
        <extracomment>Ctrl+C during the countdown, on standard error after &quot;kestrova-cli: &quot;</extracomment>
        <translation>أُلغي؛ يبقى الجهاز قيد التشغيل</translation>
    </message>
    <message>
        <source>kestrova-cli: cannot write the report: %1</source>
        <extracomment>On standard error: %1 is the system&apos;s reason (&quot;No space left on device&quot;)</extracomment>
        <translation>kestrova-cli: تعذّرت كتابة التقرير: %1</translation>
    </message>
    <message>
        <source>kestrova-cli: ffmpeg or ffprobe is not installed or not on PATH (each must start and answer &quot;-version&quot; as itself, with status 0, within 5 seconds): %1</source>
        <extracomment>On standard error: %1 is what went wrong with each tool; PATH and &quot;-version&quot; stay as they are</extracomment>
        <translation>kestrova-cli: ffmpeg أو ffprobe غير مثبّت أو غير موجود في PATH (يجب أن يبدأ كل منهما ويجيب عن «-version» بوصفه هو نفسه، بالحالة 0، في غضون 5 ثوانٍ): %1</translation>
    </message>
    <message>
        <source>How many files are encoded at once: auto (the default) starts another while the processors have time to spare and memory for it; 1 is one after another.</source>
        <translation>عدد الملفات التي تُرمَّز في وقت واحد: auto (الافتراضي) يبدأ ملفًا آخر ما دام لدى المعالجات وقت فائض وذاكرة تكفيه؛ و1 يعني ملفًا تلو الآخر.</translation>
    </message>
    <message>
        <source>--jobs is auto or a number from 1 to 1024, not &apos;%1&apos;</source>
        <translation>يجب أن تكون قيمة --jobs auto أو عددًا من 1 إلى 1024، لا «%1»</translation>
    </message>
    <message>
        <source>Copy video that already plays on a TV (H.264 at a level TVs decode, 8-bit 4:2:0, SDR, within the maximum) as it is, rather than encode it again; AAC sound too.</source>
        <translation>انسخ كما هو الفيديو الذي يُشغَّل أصلًا على التلفاز (H.264 بمستوى تفك ترميزه أجهزة التلفاز، 8 بت 4:2:0، SDR، ضمن الحد الأقصى) بدلًا من ترميزه من جديد؛ والصوت AAC كذلك.</translation>
    </message>
    <message>
        <source>Copying %1</source>
        <extracomment>The live line&apos;s name of a file whose picture is copied as it is, not encoded: %1 is its name</extracomment>
        <translation>جارٍ نسخ %1</translation>
    </message>
    <message>
        <source>Copying %1/%2: %3</source>
        <extracomment>The report: file %1 of %2, named %3, already plays on a TV: its picture is copied, not encoded</extracomment>
        <translation>جارٍ نسخ %1/%2: %3</translation>
    </message>
    <message>
        <source>Copied %1/%2: %3</source>
        <extracomment>The report: file %1 of %2, named %3, is done, its picture copied as it was</extracomment>
        <translation>تم نسخ %1/%2: %3</translation>
    </message>
</context>
<context>
    <name>kestrova::BatchRun</name>
    <message>
        <source>Encoding %1/%2: %3</source>
        <extracomment>The status line: file %1 of %2 is being encoded; %3 is its name</extracomment>
        <translation>جارٍ ترميز %1/%2: %3</translation>
    </message>
    <message>
        <source>Output folder: %1</source>
        <extracomment>The closing box&apos;s last line: %1 is the output folder</extracomment>
        <translation>مجلد الإخراج: %1</translation>
    </message>
    <message numerus="yes">
        <source>(%n earlier lines are in the log only)</source>
        <extracomment>The first line of the closing box&apos;s details when they were cut short: %n lines more are in the log</extracomment>
        <translation>
            <numerusform>(%n سطر سابق في السجل فقط)</numerusform>
            <numerusform>(%n سطر سابق في السجل فقط)</numerusform>
            <numerusform>(سطران سابقان في السجل فقط)</numerusform>
            <numerusform>(%n أسطر سابقة في السجل فقط)</numerusform>
            <numerusform>(%n سطرًا سابقًا في السجل فقط)</numerusform>
            <numerusform>(%n سطر سابق في السجل فقط)</numerusform>
        </translation>
    </message>
    <message>
        <source>
Already done: %1</source>
        <extracomment>A line of the closing box, under &quot;Failed: %2&quot;: how many sources an earlier run had finished</extracomment>
        <translation>
منجز مسبقًا: %1</translation>
    </message>
    <message>
        <source>Stopped by user.</source>
        <extracomment>The status line once the user pressed STOP</extracomment>
        <translation>تم الإيقاف من قِبل المستخدم.</translation>
    </message>
    <message>
        <source>Stopped</source>
        <extracomment>The title of the box after STOP</extracomment>
        <translation>تم الإيقاف</translation>
    </message>
    <message>
        <source>Encoding stopped.

Completed: %1
Failed: %2</source>
        <extracomment>The box after STOP: %1 files were encoded, %2 failed</extracomment>
        <translation>تم إيقاف الترميز.

اكتمل: %1
فشل: %2</translation>
    </message>
    <message numerus="yes">
        <source>Complete! %n videos encoded.</source>
        <extracomment>The status line at the end: %n videos were encoded</extracomment>
        <translation>
            <numerusform>اكتمل! تم ترميز %n ملف فيديو.</numerusform>
            <numerusform>اكتمل! تم ترميز %n ملف فيديو.</numerusform>
            <numerusform>اكتمل! تم ترميز ملفَي فيديو.</numerusform>
            <numerusform>اكتمل! تم ترميز %n ملفات فيديو.</numerusform>
            <numerusform>اكتمل! تم ترميز %n ملفًا.</numerusform>
            <numerusform>اكتمل! تم ترميز %n ملف فيديو.</numerusform>
        </translation>
    </message>
    <message>
        <source>Complete!</source>
        <extracomment>The title of the closing box</extracomment>
        <translation>اكتمل!</translation>
    </message>
    <message>
        <source>All videos processed!

Successfully encoded: %1
Failed: %2%3</source>
        <extracomment>The closing box: %1 files were encoded, %2 failed; %3 is an &quot;Already done&quot; line or nothing</extracomment>
        <translation>تمت معالجة جميع مقاطع الفيديو!

تم ترميزها بنجاح: %1
فشل: %2%3</translation>
    </message>
    <message>
        <source>No video files found in input folder!</source>
        <extracomment>The status line when the input folder holds no video</extracomment>
        <translation>لم يُعثر على ملفات فيديو في مجلد الإدخال!</translation>
    </message>
    <message>
        <source>No Videos Found</source>
        <extracomment>The title of the box when the input folder holds no video</extracomment>
        <translation>لم يُعثر على مقاطع فيديو</translation>
    </message>
    <message>
        <source>No supported video files found.

Supported formats: %1</source>
        <extracomment>The box when the input folder holds no video: %1 is the list of file name endings (&quot;.mp4, .mov, ...&quot;)</extracomment>
        <translation>لم يُعثر على ملفات فيديو مدعومة.

الصيغ المدعومة: %1</translation>
    </message>
    <message numerus="yes">
        <source>Left out %n Mac companion files (._ names)</source>
        <extracomment>A line of the closing box&apos;s details: %n files whose names begin with &quot;._&quot; (made by a Mac beside each file) were not taken as videos</extracomment>
        <translation>
            <numerusform>استُبعد %n ملف مرافق من Mac (أسماء تبدأ بـ ._)</numerusform>
            <numerusform>استُبعد %n ملف مرافق من Mac (أسماء تبدأ بـ ._)</numerusform>
            <numerusform>استُبعد ملفان مرافقان من Mac (أسماء تبدأ بـ ._)</numerusform>
            <numerusform>استُبعدت %n ملفات مرافقة من Mac (أسماء تبدأ بـ ._)</numerusform>
            <numerusform>استُبعد %n ملفًا مرافقًا من Mac (أسماء تبدأ بـ ._)</numerusform>
            <numerusform>استُبعد %n ملف مرافق من Mac (أسماء تبدأ بـ ._)</numerusform>
        </translation>
    </message>
    <message>
        <source>Not started: the input folder cannot be read.</source>
        <extracomment>The status line when the input folder cannot be listed</extracomment>
        <translation>لم يبدأ: تتعذّر قراءة مجلد الإدخال.</translation>
    </message>
    <message>
        <source>Cannot Read Input Folder</source>
        <extracomment>The title of the box when the input folder cannot be listed</extracomment>
        <translation>تتعذّر قراءة مجلد الإدخال</translation>
    </message>
    <message>
        <source>The input folder cannot be read:

%1

%2</source>
        <extracomment>The box when the input folder cannot be listed: %1 is the folder, %2 the system&apos;s reason</extracomment>
        <translation>تتعذّر قراءة مجلد الإدخال:

%1

%2</translation>
    </message>
    <message>
        <source>
Can resume: %1</source>
        <extracomment>A line of the box after STOP, one per long file whose finished pieces are kept: the next START goes on from where it stopped; %1 is the file&apos;s name</extracomment>
        <translation>
قابل للاستئناف: %1</translation>
    </message>
    <message numerus="yes">
        <source>Encoding %1/%2: %3 and %n more</source>
        <extracomment>The status line with several files encoded at once: the first of them (file %1 of %2, named %3) and how many more</extracomment>
        <translation>
            <numerusform>جارٍ ترميز %1/%2: %3 و%n ملف آخر</numerusform>
            <numerusform>جارٍ ترميز %1/%2: %3 و%n ملف آخر</numerusform>
            <numerusform>جارٍ ترميز %1/%2: %3 وملفان آخران</numerusform>
            <numerusform>جارٍ ترميز %1/%2: %3 و%n ملفات أخرى</numerusform>
            <numerusform>جارٍ ترميز %1/%2: %3 و%n ملفًا آخر</numerusform>
            <numerusform>جارٍ ترميز %1/%2: %3 و%n ملف آخر</numerusform>
        </translation>
    </message>
    <message>
        <source>Error encoding %1: %2</source>
        <translation>خطأ في ترميز %1: %2</translation>
    </message>
    <message>
        <source>Not encoding %1: %2</source>
        <translation>لن يُرمَّز %1: %2</translation>
    </message>
    <message>
        <source>Not encoding %1: already done (%2 is complete and made from it)</source>
        <translation>لن يُرمَّز %1: منجز مسبقًا (%2 مكتمل ومصنوع منه)</translation>
    </message>
    <message>
        <source>Copying %1/%2: %3</source>
        <extracomment>The status line: file %1 of %2, named %3, already plays on a TV and is copied, not encoded</extracomment>
        <translation>جارٍ نسخ %1/%2: %3</translation>
    </message>
    <message numerus="yes">
        <source>Copying %1/%2: %3 and %n more</source>
        <extracomment>The status line with several files at once: the first of them (file %1 of %2, named %3) is copied</extracomment>
        <translation>
            <numerusform>جارٍ نسخ %1/%2: %3 و%n ملف آخر</numerusform>
            <numerusform>جارٍ نسخ %1/%2: %3 و%n ملف آخر</numerusform>
            <numerusform>جارٍ نسخ %1/%2: %3 و%n ملفان آخران</numerusform>
            <numerusform>جارٍ نسخ %1/%2: %3 و%n ملفات أخرى</numerusform>
            <numerusform>جارٍ نسخ %1/%2: %3 و%n ملفًا آخر</numerusform>
            <numerusform>جارٍ نسخ %1/%2: %3 و%n ملف آخر</numerusform>
        </translation>
    </message>
    <message>
        <source>
Copied as it was: %1</source>
        <extracomment>A line of the closing box, under &quot;Failed: %2&quot;: how many of the files encoded had their picture copied as it was, since it already played on a TV</extracomment>
        <translation>
نُسخ كما هو: %1</translation>
    </message>
</context>
<context>
    <name>kestrova::BatchSession</name>
    <message>
        <source>Checking ffmpeg and ffprobe...</source>
        <extracomment>The status line while START makes sure the two tools run, before a batch begins</extracomment>
        <translation>جارٍ التحقق من ffmpeg وffprobe…</translation>
    </message>
    <message>
        <source>Stopped: the batch did not start</source>
        <extracomment>The status line after STOP pressed while START was still checking the tools</extracomment>
        <translation>تم الإيقاف: لم تبدأ الدفعة</translation>
    </message>
</context>
<context>
    <name>kestrova::ChildProcess</name>
    <message>
        <source>timed out after %1 seconds</source>
        <extracomment>Why a tool gave no answer: %1 is a number of seconds, possibly with decimals</extracomment>
        <translation>انتهت المهلة بعد %1 ثانية</translation>
    </message>
    <message>
        <source>ended by a signal</source>
        <translation>أُنهي بإشارة</translation>
    </message>
    <message>
        <source>Could not make the job that ends ffmpeg with Kestrova (%1); an encoder may outlive a Kestrova that is killed</source>
        <translation>تعذّر إنشاء مجموعة العمليات التي تُنهي ffmpeg مع Kestrova (%1)؛ قد يبقى مُرمِّز يعمل بعد إنهاء Kestrova قسرًا</translation>
    </message>
    <message>
        <source>Could not set the job that ends ffmpeg with Kestrova (%1); an encoder may outlive a Kestrova that is killed</source>
        <translation>تعذّر ضبط مجموعة العمليات التي تُنهي ffmpeg مع Kestrova (%1)؛ قد يبقى مُرمِّز يعمل بعد إنهاء Kestrova قسرًا</translation>
    </message>
    <message>
        <source>Could not tie %1 (process %2) to Kestrova&apos;s job (%3); it may outlive a Kestrova that is killed</source>
        <translation>تعذّر ربط %1 (العملية %2) بمجموعة عمليات Kestrova (%3)؛ قد يبقى يعمل بعد إنهاء Kestrova قسرًا</translation>
    </message>
</context>
<context>
    <name>kestrova::EncoderApp</name>
    <message>
        <source>Encoding videos</source>
        <extracomment>Why the machine is kept awake, as the desktop lists it (power settings)</extracomment>
        <translation>ترميز مقاطع الفيديو</translation>
    </message>
    <message>
        <source>Simple video re-encoder for TV/Computer playback</source>
        <translation>أداة بسيطة لإعادة ترميز الفيديو للتشغيل على التلفاز والحاسوب</translation>
    </message>
    <message>
        <source>Select folders to begin</source>
        <translation>اختر المجلدات للبدء</translation>
    </message>
    <message>
        <source>Select Input Folder (Videos to Encode)</source>
        <extracomment>A button of two lines at most, about 35 characters wide</extracomment>
        <translation>اختر مجلد الإدخال (فيديو للترميز)</translation>
    </message>
    <message>
        <source>Include subfolders</source>
        <translation>تضمين المجلدات الفرعية</translation>
    </message>
    <message>
        <source>Select Output Folder (Where to Save)</source>
        <extracomment>A button of two lines at most, about 35 characters wide</extracomment>
        <translation>اختر مجلد الإخراج (مكان الحفظ)</translation>
    </message>
    <message>
        <source>Maximum Resolution:</source>
        <translation>أقصى دقة:</translation>
    </message>
    <message>
        <source>Current File Progress</source>
        <translation>تقدّم الملف الحالي</translation>
    </message>
    <message>
        <source>Overall Progress</source>
        <translation>التقدّم الإجمالي</translation>
    </message>
    <message>
        <source>When done:</source>
        <extracomment>What the machine does once the batch is done: a label before the list &quot;Do nothing&quot;, &quot;Sleep&quot;, &quot;Shut down&quot;</extracomment>
        <translation>عند الانتهاء:</translation>
    </message>
    <message>
        <source>START ENCODING</source>
        <extracomment>The main button; capitals where the language has them. Two lines at most, about 20 characters wide</extracomment>
        <translation>بدء الترميز</translation>
    </message>
    <message>
        <source>PAUSE</source>
        <extracomment>Holds the batch where it is; capitals where the language has them. One line, about 15 characters</extracomment>
        <translation>إيقاف مؤقت</translation>
    </message>
    <message>
        <source>RESUME</source>
        <extracomment>PAUSE once pressed: goes on with the batch. One line, about 15 characters</extracomment>
        <translation>استئناف</translation>
    </message>
    <message>
        <source>STOP</source>
        <extracomment>Ends the batch early; capitals where the language has them. One line, about 15 characters</extracomment>
        <translation>إيقاف</translation>
    </message>
    <message>
        <source>Maximum Resolution</source>
        <extracomment>What a screen reader calls the list of resolutions (the label &quot;Maximum Resolution:&quot; without its colon)</extracomment>
        <translation>أقصى دقة</translation>
    </message>
    <message>
        <source>When done</source>
        <extracomment>What a screen reader calls the &quot;When done:&quot; list (the label without its colon)</extracomment>
        <translation>عند الانتهاء</translation>
    </message>
    <message>
        <source>Select Input Folder with Videos</source>
        <extracomment>The title of the folder chooser</extracomment>
        <translation>اختر مجلد الإدخال الذي يحوي مقاطع الفيديو</translation>
    </message>
    <message>
        <source>Select Output Folder</source>
        <extracomment>The title of the folder chooser</extracomment>
        <translation>اختر مجلد الإخراج</translation>
    </message>
    <message>
        <source>Input: %1</source>
        <extracomment>The status line once the input folder is chosen; %1 is the folder&apos;s name</extracomment>
        <translation>الإدخال: %1</translation>
    </message>
    <message>
        <source>Output: %1</source>
        <extracomment>The status line once the output folder is chosen; %1 is the folder&apos;s name</extracomment>
        <translation>الإخراج: %1</translation>
    </message>
    <message>
        <source>Batch Running</source>
        <extracomment>The title of the box START shows while a batch runs</extracomment>
        <translation>دفعة قيد التشغيل</translation>
    </message>
    <message>
        <source>A batch is already running.

Wait for it to finish, or press STOP to end it.</source>
        <extracomment>STOP is the button&apos;s text</extracomment>
        <translation>هناك دفعة قيد التشغيل بالفعل.

انتظر حتى تنتهي، أو اضغط «إيقاف» لإنهائها.</translation>
    </message>
    <message>
        <source>Missing Folders</source>
        <translation>لم تُحدَّد المجلدات</translation>
    </message>
    <message>
        <source>Please select both input and output folders!</source>
        <translation>يُرجى اختيار مجلدَي الإدخال والإخراج كليهما!</translation>
    </message>
    <message>
        <source>FFmpeg Not Found</source>
        <translation>لم يُعثر على FFmpeg</translation>
    </message>
    <message>
        <source>FFmpeg is not installed or not in system PATH.

Please install FFmpeg to use this program.
Download from: https://ffmpeg.org/download.html</source>
        <extracomment>PATH is the name of the system&apos;s setting, not a word to translate</extracomment>
        <translation>FFmpeg غير مثبّت أو غير موجود في PATH للنظام.

يُرجى تثبيت FFmpeg لاستخدام هذا البرنامج.
التنزيل من: https://ffmpeg.org/download.html</translation>
    </message>
    <message>
        <source>Stopping...</source>
        <extracomment>The status line after STOP, until the batch has ended</extracomment>
        <translation>جارٍ الإيقاف…</translation>
    </message>
    <message>
        <source>Paused %1/%2: %3</source>
        <extracomment>The status line while paused: file %1 of %2, %3 is its name (as in &quot;Encoding %1/%2: %3&quot;)</extracomment>
        <translation>متوقف مؤقتًا %1/%2: %3</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>متوقف مؤقتًا</translation>
    </message>
    <message>
        <source>Finishing %1…</source>
        <extracomment>Closing the window waits for file %1 to be written to the drive</extracomment>
        <translation>جارٍ إنهاء %1…</translation>
    </message>
    <message>
        <source>%1 — Kestrova</source>
        <extracomment>The window&apos;s title during a batch: %1 is how far it is (&quot;45%&quot;)</extracomment>
        <translation>%1 — Kestrova</translation>
    </message>
    <message>
        <source>No supported video files found.</source>
        <extracomment>The desktop notice at the end of a batch that found nothing to encode</extracomment>
        <translation>لم يُعثر على ملفات فيديو مدعومة.</translation>
    </message>
    <message numerus="yes">
        <source>%n videos encoded, %1 failed</source>
        <extracomment>The desktop notice at a batch&apos;s end: %n videos were encoded, %1 failed</extracomment>
        <translation>
            <numerusform>تم ترميز %n ملف فيديو، وفشل %1</numerusform>
            <numerusform>تم ترميز %n ملف فيديو، وفشل %1</numerusform>
            <numerusform>تم ترميز ملفَي فيديو، وفشل %1</numerusform>
            <numerusform>تم ترميز %n ملفات فيديو، وفشل %1</numerusform>
            <numerusform>تم ترميز %n ملفًا، وفشل %1</numerusform>
            <numerusform>تم ترميز %n ملف فيديو، وفشل %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Paused %1/%2: %3 and %n more</source>
        <extracomment>The status line while paused with several files at once (as in &quot;Encoding %1/%2: %3 and %n more&quot;)</extracomment>
        <translation>
            <numerusform>متوقف مؤقتًا %1/%2: %3 و%n ملف آخر</numerusform>
            <numerusform>متوقف مؤقتًا %1/%2: %3 و%n ملف آخر</numerusform>
            <numerusform>متوقف مؤقتًا %1/%2: %3 وملفان آخران</numerusform>
            <numerusform>متوقف مؤقتًا %1/%2: %3 و%n ملفات أخرى</numerusform>
            <numerusform>متوقف مؤقتًا %1/%2: %3 و%n ملفًا آخر</numerusform>
            <numerusform>متوقف مؤقتًا %1/%2: %3 و%n ملف آخر</numerusform>
        </translation>
    </message>
    <message>
        <source>Copy video that already plays on a TV</source>
        <translation>انسخ الفيديو الذي يُشغَّل أصلًا على التلفاز</translation>
    </message>
</context>
<context>
    <name>kestrova::EncoderCheck</name>
    <message>
        <source>%1 could not be started: %2</source>
        <extracomment>Why FFmpeg was not found: %1 is the program&apos;s name (ffmpeg), %2 the system&apos;s reason</extracomment>
        <translation>تعذّر بدء %1: %2</translation>
    </message>
    <message>
        <source>%1 was ended by a signal</source>
        <extracomment>Why FFmpeg was not found: %1 is the command asked (&quot;ffmpeg -version&quot;, in quotation marks)</extracomment>
        <translation>أُنهي %1 بإشارة</translation>
    </message>
    <message>
        <source>%1 exited with status %2</source>
        <extracomment>Why FFmpeg was not found: %1 is the command asked (&quot;ffmpeg -version&quot;, in quotation marks), %2 its exit status</extracomment>
        <translation>خرج %1 بالحالة %2</translation>
    </message>
    <message>
        <source>the program named %1 did not answer as %2 (&quot;%3&quot;)</source>
        <extracomment>Why FFmpeg was not found: %1 is the program&apos;s name (ffmpeg), %2 &quot;FFmpeg&quot; or &quot;FFmpeg&apos;s ffprobe&quot;, %3 the start of what it answered</extracomment>
        <translation>البرنامج المسمى %1 لم يُجب بوصفه %2 («%3»)</translation>
    </message>
    <message>
        <source>FFmpeg&apos;s ffprobe</source>
        <translation>أداة ffprobe من FFmpeg</translation>
    </message>
    <message>
        <source>&quot;%1 -version&quot; did not answer in time</source>
        <extracomment>Why FFmpeg was not found: %1 is the program&apos;s name (ffmpeg); &quot;-version&quot; stays as it is</extracomment>
        <translation>لم يُجب «%1 -version» في الوقت المحدد</translation>
    </message>
    <message>
        <source>FFmpeg not found: %1</source>
        <extracomment>A line on standard output (a log line) before the &quot;FFmpeg Not Found&quot; box; %1 says which tool failed and how</extracomment>
        <translation>لم يُعثر على FFmpeg: %1</translation>
    </message>
</context>
<context>
    <name>kestrova::FfmpegTools</name>
    <message>
        <source>an audio track&apos;s channels cannot be encoded as AAC (%1)</source>
        <translation>تعذّر ترميز قنوات مسار صوتي بصيغة AAC (%1)</translation>
    </message>
    <message>
        <source>a track is in a format this ffmpeg cannot decode (%1)</source>
        <translation>أحد المسارات بصيغة لا يستطيع ffmpeg هذا فك ترميزها (%1)</translation>
    </message>
    <message>
        <source>no space left on the output drive</source>
        <translation>لا توجد مساحة متبقية على قرص الإخراج</translation>
    </message>
    <message>
        <source>the output folder is missing or not writable</source>
        <translation>مجلد الإخراج غير موجود أو غير قابل للكتابة</translation>
    </message>
    <message>
        <source>not a video ffmpeg can read</source>
        <translation>ليس فيديو يستطيع ffmpeg قراءته</translation>
    </message>
    <message>
        <source>the source cannot be read</source>
        <translation>تتعذّر قراءة المصدر</translation>
    </message>
    <message>
        <source>ffmpeg exited with status %1</source>
        <extracomment>Why a file failed: %1 is ffmpeg&apos;s exit status, a number</extracomment>
        <translation>خرج ffmpeg بالحالة %1</translation>
    </message>
    <message>
        <source>it could not be read (%1)</source>
        <translation>تعذّرت قراءته (%1)</translation>
    </message>
    <message>
        <source>its boxes do not read</source>
        <translation>تتعذّر قراءة صناديقه</translation>
    </message>
    <message>
        <source>its index is too large</source>
        <translation>فهرسه كبير جدًا</translation>
    </message>
    <message>
        <source>its index could not be read (%1)</source>
        <translation>تعذّرت قراءة فهرسه (%1)</translation>
    </message>
    <message>
        <source>it has no index</source>
        <translation>ليس له فهرس</translation>
    </message>
    <message>
        <source>its index does not read</source>
        <translation>تتعذّر قراءة فهرسه</translation>
    </message>
    <message>
        <source>it has %1 text tracks, not %2</source>
        <extracomment>Why subtitle flags could not be set: the output has %1 text tracks where %2 were written</extracomment>
        <translation>عدد مساراته النصية %1، لا %2</translation>
    </message>
    <message>
        <source>it could not be written (%1)</source>
        <translation>تعذّرت الكتابة فيه (%1)</translation>
    </message>
</context>
<context>
    <name>kestrova::FileEncode</name>
    <message>
        <source>stopped by the user</source>
        <extracomment>Why a file did not finish: STOP was pressed (or the window closed) while it was encoded</extracomment>
        <translation>أوقفه المستخدم</translation>
    </message>
    <message>
        <source>the tone-mapping table could not be written (%1)</source>
        <translation>تعذّرت كتابة جدول تعيين النغمات (%1)</translation>
    </message>
    <message>
        <source>the check of ffmpeg&apos;s filters was cut short</source>
        <translation>قُطع فحص مرشّحات ffmpeg قبل اكتماله</translation>
    </message>
    <message>
        <source>ffmpeg could not be started to list its filters (%1)</source>
        <translation>تعذّر بدء ffmpeg لسرد مرشّحاته (%1)</translation>
    </message>
    <message>
        <source>ffmpeg did not list its filters in time</source>
        <translation>لم يسرد ffmpeg مرشّحاته في الوقت المحدد</translation>
    </message>
    <message>
        <source>this ffmpeg cannot tone-map</source>
        <translation>لا يستطيع ffmpeg هذا تعيين النغمات</translation>
    </message>
    <message>
        <source>the source cannot be opened (%1)</source>
        <translation>يتعذّر فتح المصدر (%1)</translation>
    </message>
    <message>
        <source>not a regular file (a folder)</source>
        <translation>ليس ملفًا عاديًا (بل مجلد)</translation>
    </message>
    <message>
        <source>not a regular file (a named pipe)</source>
        <translation>ليس ملفًا عاديًا (بل أنبوب مسمّى)</translation>
    </message>
    <message>
        <source>not a regular file (a socket)</source>
        <translation>ليس ملفًا عاديًا (بل مقبس)</translation>
    </message>
    <message>
        <source>not a regular file (a device)</source>
        <translation>ليس ملفًا عاديًا (بل جهاز)</translation>
    </message>
    <message>
        <source>not a regular file</source>
        <translation>ليس ملفًا عاديًا</translation>
    </message>
    <message>
        <source>ffmpeg could not be started (%1)</source>
        <translation>تعذّر بدء ffmpeg (%1)</translation>
    </message>
    <message>
        <source>ffmpeg was ended by a signal</source>
        <translation>أُنهي ffmpeg بإشارة</translation>
    </message>
    <message>
        <source>ffmpeg left no output file</source>
        <translation>لم يترك ffmpeg أي ملف ناتج</translation>
    </message>
    <message>
        <source>its subtitles may show unasked: their flags could not be set (%1)</source>
        <translation>قد تظهر ترجماته دون أن تُطلب: تعذّر ضبط علاماتها (%1)</translation>
    </message>
    <message>
        <source>the source went away while it was encoded; its output was not kept</source>
        <translation>اختفى المصدر أثناء ترميزه؛ ولم يُحتفظ بناتجه</translation>
    </message>
    <message>
        <source>the pieces could not be kept (%1)</source>
        <translation>تعذّر الاحتفاظ بالقطع (%1)</translation>
    </message>
    <message>
        <source>the pieces could not be joined (%1)</source>
        <translation>تعذّر ضمّ القطع (%1)</translation>
    </message>
    <message>
        <source>its name cannot be handed to ffmpeg</source>
        <translation>يتعذّر تمرير اسمه إلى ffmpeg</translation>
    </message>
    <message>
        <source>encoded without scaling, because it could not be measured</source>
        <translation>رُمِّز دون تغيير أبعاده، لأنه تعذّر قياسه</translation>
    </message>
    <message>
        <source>a piece %1</source>
        <translation>ملف إحدى القطع %1</translation>
    </message>
    <message>
        <source>ffmpeg did not list its codecs (%1); tracks are taken as ffprobe names them</source>
        <translation>لم يعرض ffmpeg قائمة برامج الترميز لديه (%1)؛ تُؤخذ المسارات بالأسماء التي يعطيها ffprobe</translation>
    </message>
    <message>
        <source>status %1</source>
        <translation>الحالة %1</translation>
    </message>
    <message>
        <source>its answer is not a list</source>
        <translation>إجابته ليست قائمة</translation>
    </message>
    <message>
        <source>Error getting video info: %1</source>
        <translation>خطأ في الحصول على معلومات الفيديو: %1</translation>
    </message>
    <message>
        <source>ffprobe could not be started (%1)</source>
        <translation>تعذّر تشغيل ffprobe (%1)</translation>
    </message>
    <message>
        <source>Encoding %1: going on from %2, where an earlier run stopped</source>
        <translation>جارٍ ترميز %1: متابعة من %2، حيث توقف تشغيل سابق</translation>
    </message>
    <message>
        <source>Error encoding %1: %2</source>
        <translation>خطأ في ترميز %1: %2</translation>
    </message>
    <message>
        <source>Could not get video info for %1, encoding without scaling</source>
        <translation>تعذّر الحصول على معلومات الفيديو لـ %1، يجري الترميز دون تغيير الحجم</translation>
    </message>
    <message>
        <source>Encoding %1: %2</source>
        <translation>جارٍ ترميز %1: %2</translation>
    </message>
    <message>
        <source>This ffmpeg cannot write a long file in pieces (it has no segment muxer): each is encoded in one pass, and one stopped begins again</source>
        <translation>لا يستطيع ffmpeg هذا كتابة ملف طويل على أجزاء (ليس فيه مُجمِّع segment): يُرمَّز كل ملف في مرور واحد، ويبدأ الملف المتوقف من جديد</translation>
    </message>
    <message>
        <source>ffmpeg&apos;s output could not be read (%1)</source>
        <translation>تعذّرت قراءة ناتج ffmpeg (%1)</translation>
    </message>
    <message>
        <source>ffmpeg&apos;s output is not a whole MP4 file</source>
        <translation>ناتج ffmpeg ليس ملف MP4 كاملًا</translation>
    </message>
    <message>
        <source>its output is not whole (%1); it was not kept</source>
        <extracomment>Why a finished file was not kept: %1 says what it lacks (&quot;its picture ends at 1:00 of the source&apos;s 2:50&quot;)</extracomment>
        <translation>ناتجه غير مكتمل (%1)؛ ولم يُحتفظ به</translation>
    </message>
    <message>
        <source>their manifest does not read</source>
        <translation>تتعذّر قراءة ملف بيانها</translation>
    </message>
    <message>
        <source>Encoding %1: the pieces an earlier run kept were thrown away (%2); it begins again from 0</source>
        <translation>جارٍ ترميز %1: تم التخلّص من الأجزاء التي احتفظ بها تشغيل سابق (%2)؛ ويبدأ من جديد من 0</translation>
    </message>
    <message>
        <source>Encoding %1: going on from its pieces, the source seemed to end at %2; it is encoded again from 0</source>
        <translation>جارٍ ترميز %1: عند المتابعة من أجزائه، بدا أن المصدر ينتهي عند %2؛ فيُعاد ترميزه من 0</translation>
    </message>
    <message>
        <source>Encoding %1: its times jump (a recording that restarts its clock), so it is encoded in one pass, and if stopped begins again</source>
        <translation>جارٍ ترميز %1: طوابعه الزمنية تقفز (تسجيل تُعاد ساعته إلى البداية)، لذا يُرمَّز في مرور واحد، وإذا أُوقف يبدأ من جديد</translation>
    </message>
    <message>
        <source>not a whole MP4 file</source>
        <translation>ليس ملف MP4 كاملًا</translation>
    </message>
    <message>
        <source>not one picture track</source>
        <translation>ليس فيه مسار صورة واحد بالضبط</translation>
    </message>
    <message>
        <source>unreadable</source>
        <translation>تتعذّر قراءته</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>Why the pieces of a long file kept by an earlier run were thrown away: %1 names one, %2 says what is wrong with it</extracomment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>missing</source>
        <translation>غير موجود</translation>
    </message>
    <message>
        <source>%1 bytes, not the %2 recorded</source>
        <translation>حجمه %1 بايت، لا %2 كما سُجّل</translation>
    </message>
    <message>
        <source>other frames than recorded</source>
        <translation>إطاراته غير ما سُجّل</translation>
    </message>
    <message>
        <source>other bytes than recorded</source>
        <translation>بايتاته غير ما سُجّل</translation>
    </message>
    <message>
        <source>its end is not where its frames end</source>
        <translation>نهايته ليست حيث تنتهي إطاراته</translation>
    </message>
    <message>
        <source>Encoding %1: the copy failed (%2)</source>
        <translation>جارٍ ترميز %1: فشل النسخ (%2)</translation>
    </message>
    <message>
        <source>encoded: the copy failed</source>
        <extracomment>In the closing box&apos;s details: ffmpeg could not copy a picture that plays on a TV, so it was encoded</extracomment>
        <translation>رُمِّز: فشل النسخ</translation>
    </message>
    <message>
        <source>an earlier version kept them without what proves them</source>
        <translation>حفظها إصدار سابق دون ما يثبت سلامتها</translation>
    </message>
    <message>
        <source>Encoding %1: its times could not be read to know whether they jump, so it is encoded in one pass, and if stopped begins again</source>
        <translation>جارٍ ترميز %1: تعذّرت قراءة طوابعه الزمنية لمعرفة ما إذا كانت تقفز، لذا يُرمَّز في مرور واحد، وإذا أُوقف يبدأ من جديد</translation>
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
        <translation>، عند %1 من %2</translation>
    </message>
    <message>
        <source>, at %1</source>
        <extracomment>In &quot;the source ends early, at 1:02 (...)&quot;: where the picture stops</extracomment>
        <translation>، عند %1</translation>
    </message>
    <message>
        <source>the source ends early%1 (an incomplete download or a damaged file?)</source>
        <extracomment>A warning about a source; %1 is empty or &quot;, at 1:02 of 5:00&quot;</extracomment>
        <translation>ينتهي المصدر مبكرًا%1 (تنزيل غير مكتمل أو ملف تالف؟)</translation>
    </message>
    <message numerus="yes">
        <source>the source has %n decoding errors; parts of the picture or sound may be damaged</source>
        <extracomment>A warning about a source; %n is at least 10</extracomment>
        <translation>
            <numerusform>في المصدر %n خطأ في فك الترميز؛ قد تكون أجزاء من الصورة أو الصوت تالفة</numerusform>
            <numerusform>في المصدر %n خطأ في فك الترميز؛ قد تكون أجزاء من الصورة أو الصوت تالفة</numerusform>
            <numerusform>في المصدر خطآن في فك الترميز؛ قد تكون أجزاء من الصورة أو الصوت تالفة</numerusform>
            <numerusform>في المصدر %n أخطاء في فك الترميز؛ قد تكون أجزاء من الصورة أو الصوت تالفة</numerusform>
            <numerusform>في المصدر %n خطأً في فك الترميز؛ قد تكون أجزاء من الصورة أو الصوت تالفة</numerusform>
            <numerusform>في المصدر %n خطأ في فك الترميز؛ قد تكون أجزاء من الصورة أو الصوت تالفة</numerusform>
        </translation>
    </message>
    <message>
        <source>the output has no picture</source>
        <translation>ليس في الناتج صورة</translation>
    </message>
    <message>
        <source>its picture ends at %1 of the source&apos;s %2</source>
        <extracomment>Why a finished output was not kept: its picture is shorter than the source&apos;s (%1 and %2 as 1:05)</extracomment>
        <translation>تنتهي صورته عند %1 من أصل %2 في المصدر</translation>
    </message>
    <message>
        <source>its sound track %1 ends at %2 of the source&apos;s %3</source>
        <extracomment>Why a finished output was not kept: sound track %1 is shorter than the source&apos;s (%2 and %3 as 1:05)</extracomment>
        <translation>ينتهي مساره الصوتي %1 عند %2 من أصل %3 في المصدر</translation>
    </message>
</context>
<context>
    <name>kestrova::FileSystem</name>
    <message>
        <source>could not be written to the drive (%1)</source>
        <translation>تعذّرت كتابته على القرص (%1)</translation>
    </message>
    <message>
        <source>could not be opened to write it to the drive (%1)</source>
        <translation>تعذّر فتحه لكتابته على القرص (%1)</translation>
    </message>
    <message>
        <source>the older %1 is open in another program (a player?) and cannot be replaced; close it and run the batch again</source>
        <translation>الملف الأقدم %1 مفتوح في برنامج آخر (مشغّل وسائط؟) ولا يمكن استبداله؛ أغلقه وشغّل الدفعة مرة أخرى</translation>
    </message>
    <message>
        <source>a folder named %1 is in the output folder, where the output goes</source>
        <translation>يوجد مجلد باسم %1 في مجلد الإخراج، في المكان المخصص للناتج</translation>
    </message>
    <message>
        <source>the older %1 is read-only and cannot be replaced</source>
        <translation>الملف الأقدم %1 للقراءة فقط ولا يمكن استبداله</translation>
    </message>
    <message>
        <source>the finished file could not be moved into place (%1)</source>
        <translation>تعذّر نقل الملف المكتمل إلى مكانه (%1)</translation>
    </message>
    <message>
        <source>Windows error %1</source>
        <extracomment>Windows gave no words for its error number %1</extracomment>
        <translation>خطأ Windows رقم %1</translation>
    </message>
    <message>
        <source>%1 Windows error %2</source>
        <extracomment>%1 is Windows&apos; own words for the error, %2 its number</extracomment>
        <translation>%1 خطأ Windows رقم %2</translation>
    </message>
</context>
<context>
    <name>kestrova::FolderWatch</name>
    <message>
        <source>Watching %1: a file is taken once unchanged for %2 s; the folder is looked at every %3 s</source>
        <translation>مراقبة %1: يُؤخذ الملف بعد بقائه دون تغيير لمدة %2 ث؛ ويُفحص المجلد كل %3 ث</translation>
    </message>
    <message>
        <source>Not encoding %1: it is an output of Kestrova</source>
        <translation>لن يُرمَّز %1: إنه ملف إخراج من Kestrova</translation>
    </message>
    <message>
        <source>Cannot list the input folder %1: %2; looking again in %3 s</source>
        <translation>تتعذّر قراءة قائمة مجلد الإدخال %1: %2؛ ستُعاد المحاولة بعد %3 ث</translation>
    </message>
    <message>
        <source>Not listed: %1</source>
        <translation>لم يُدرج: %1</translation>
    </message>
</context>
<context>
    <name>kestrova::KeepAwake</name>
    <message>
        <source>Could not keep the machine awake during the batch: %1</source>
        <translation>تعذّر إبقاء الجهاز مستيقظًا أثناء الدفعة: %1</translation>
    </message>
    <message>
        <source>Could not keep the machine awake during the batch</source>
        <translation>تعذّر إبقاء الجهاز مستيقظًا أثناء الدفعة</translation>
    </message>
    <message>
        <source>no session bus</source>
        <extracomment>Why the machine could not be kept awake: the desktop&apos;s message bus is not there</extracomment>
        <translation>لا يوجد ناقل جلسة</translation>
    </message>
</context>
<context>
    <name>kestrova::OutputFolder</name>
    <message>
        <source>the output folder is missing or not writable (%1)</source>
        <translation>مجلد الإخراج غير موجود أو غير قابل للكتابة (%1)</translation>
    </message>
    <message>
        <source>the output folder is missing or not writable (not a folder)</source>
        <translation>مجلد الإخراج غير موجود أو غير قابل للكتابة (ليس مجلدًا)</translation>
    </message>
    <message>
        <source>its output folder %1 cannot be made (it leaves the output folder)</source>
        <translation>تعذّر إنشاء مجلد إخراجه %1 (إنه يقع خارج مجلد الإخراج)</translation>
    </message>
    <message>
        <source>its output folder %1 cannot be made (%2)</source>
        <extracomment>Why a file failed: %1 is the subfolder of the output folder it goes in, %2 the system&apos;s words</extracomment>
        <translation>تعذّر إنشاء مجلد إخراجه %1 (%2)</translation>
    </message>
    <message>
        <source>the output&apos;s subfolder %1 is a link; nothing is written through links</source>
        <translation>المجلد الفرعي للناتج %1 رابط؛ لا يُكتب أي شيء عبر الروابط</translation>
    </message>
    <message>
        <source>its output folder %1 cannot be made (not a folder)</source>
        <translation>تعذّر إنشاء مجلد إخراجه %1 (ليس مجلدًا)</translation>
    </message>
    <message>
        <source>no space left on the output drive (%1)</source>
        <translation>لا توجد مساحة متبقية على قرص الإخراج (%1)</translation>
    </message>
    <message>
        <source>the output folder could not be written to</source>
        <translation>تعذّرت الكتابة في مجلد الإخراج</translation>
    </message>
    <message>
        <source>the finished file %1</source>
        <extracomment>Why a file failed: %1 says what went wrong (&quot;could not be written to the drive (...)&quot;)</extracomment>
        <translation>الملف المكتمل %1</translation>
    </message>
    <message>
        <source>the finished file could not be opened to write it to the drive (%1)</source>
        <translation>تعذّر فتح الملف المكتمل لكتابته على القرص (%1)</translation>
    </message>
    <message>
        <source>the finished file could not be moved into place (%1)</source>
        <translation>تعذّر نقل الملف المكتمل إلى مكانه (%1)</translation>
    </message>
    <message>
        <source>%1 in the output folder is not a folder of this program&apos;s</source>
        <translation>%1 في مجلد الإخراج ليس مجلدًا تابعًا لهذا البرنامج</translation>
    </message>
    <message>
        <source>%1 in the output folder belongs to another user</source>
        <translation>%1 في مجلد الإخراج مملوك لمستخدم آخر</translation>
    </message>
    <message>
        <source>%1 could not be written (%2)</source>
        <translation>تعذّرت كتابة %1 (%2)</translation>
    </message>
    <message>
        <source>could not be opened to write it to the drive (%1)</source>
        <translation>تعذّر فتحه لكتابته على القرص (%1)</translation>
    </message>
    <message>
        <source>%1 in the output folder is a link; it was not followed or replaced</source>
        <translation>%1 في مجلد الإخراج رابط؛ لم يُتبَع ولم يُستبدَل</translation>
    </message>
</context>
<context>
    <name>kestrova::OutputNames</name>
    <message>
        <source>would overwrite %1, which this batch also encodes</source>
        <extracomment>Why a file is not encoded: its output&apos;s name %1 is the name of another source of the batch</extracomment>
        <translation>كان سيكتب فوق %1، الذي ترمّزه هذه الدفعة أيضًا</translation>
    </message>
    <message>
        <source>would overwrite %1, which an earlier file of this batch wrote</source>
        <extracomment>Why a file is not encoded: two sources would both make the output named %1</extracomment>
        <translation>كان سيكتب فوق %1، الذي كتبه ملف سابق من هذه الدفعة</translation>
    </message>
</context>
<context>
    <name>kestrova::OutputPlan</name>
    <message>
        <source>no language</source>
        <extracomment>In a list of a film&apos;s tracks&apos; languages (&quot;eng, no language&quot;), a track with no language tag</extracomment>
        <translation>بلا لغة</translation>
    </message>
    <message numerus="yes">
        <source>%n picture subtitle tracks</source>
        <extracomment>The start of &quot;2 picture subtitle tracks (eng, fra) cannot be kept in MP4&quot;: subtitles stored as pictures</extracomment>
        <translation>
            <numerusform>%n مسار ترجمة مصوّرة</numerusform>
            <numerusform>%n مسار ترجمة مصوّرة</numerusform>
            <numerusform>مسارا ترجمة مصوّرة</numerusform>
            <numerusform>%n مسارات ترجمة مصوّرة</numerusform>
            <numerusform>%n مسارًا للترجمة المصوّرة</numerusform>
            <numerusform>%n مسار ترجمة مصوّرة</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n subtitle tracks</source>
        <extracomment>The start of &quot;2 subtitle tracks (eng, fra) ...&quot;: text subtitles</extracomment>
        <translation>
            <numerusform>%n مسار ترجمة</numerusform>
            <numerusform>%n مسار ترجمة</numerusform>
            <numerusform>مسارا ترجمة</numerusform>
            <numerusform>%n مسارات ترجمة</numerusform>
            <numerusform>%n مسارًا للترجمة</numerusform>
            <numerusform>%n مسار ترجمة</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n audio tracks</source>
        <extracomment>The start of &quot;2 audio tracks (eng, fra) ...&quot;</extracomment>
        <translation>
            <numerusform>%n مسار صوتي</numerusform>
            <numerusform>%n مسار صوتي</numerusform>
            <numerusform>مساران صوتيان</numerusform>
            <numerusform>%n مسارات صوتية</numerusform>
            <numerusform>%n مسارًا صوتيًا</numerusform>
            <numerusform>%n مسار صوتي</numerusform>
        </translation>
    </message>
    <message>
        <source>stereo</source>
        <extracomment>Sound of two channels, in &quot;2 audio tracks (eng) down-mixed to stereo: ...&quot;</extracomment>
        <translation>ستيريو</translation>
    </message>
    <message>
        <source>mono</source>
        <translation>أحادي</translation>
    </message>
    <message>
        <source>%1 (%2) cannot be kept in MP4</source>
        <extracomment>In the closing box&apos;s details: %1 is &quot;2 picture subtitle tracks&quot;, %2 their languages (&quot;eng, fra&quot;)</extracomment>
        <translation>لا يمكن الاحتفاظ بـ%1 (%2) في MP4</translation>
    </message>
    <message>
        <source>unknown</source>
        <extracomment>A subtitle format ffmpeg gave no name for, in a list of format names (&quot;ass, unknown&quot;)</extracomment>
        <translation>غير معروف</translation>
    </message>
    <message>
        <source>%1 (%2) in a format MP4 cannot hold (%3)</source>
        <extracomment>%1 is &quot;2 subtitle tracks&quot;, %2 their languages (&quot;eng, fra&quot;), %3 their formats&apos; names (&quot;dvb_teletext&quot;)</extracomment>
        <translation>%1 (%2) بصيغة لا يستوعبها MP4 (%3)</translation>
    </message>
    <message>
        <source>%1 (%2) that ffmpeg cannot read left out</source>
        <extracomment>%1 is &quot;2 subtitle tracks&quot; or &quot;2 audio tracks&quot;, %2 their languages (&quot;eng, fra&quot;)</extracomment>
        <translation>استُبعد ما لا يستطيع ffmpeg قراءته: %1 (%2)</translation>
    </message>
    <message>
        <source>%1 (%2) left out: this ffmpeg cannot write MP4 text</source>
        <extracomment>%1 is &quot;2 subtitle tracks&quot;, %2 their languages (&quot;eng, fra&quot;); MP4 text is MP4&apos;s subtitle format</extracomment>
        <translation>استُبعد %1 (%2): لا يستطيع ffmpeg هذا كتابة ترجمات MP4 النصية</translation>
    </message>
    <message>
        <source>%1 (%2) left out: AAC cannot carry its %3 channels as they are, and ffmpeg cannot tell which is which to down-mix them</source>
        <extracomment>%1 is &quot;1 audio track&quot;, %2 its language (&quot;eng&quot;), %3 its number of channels (10)</extracomment>
        <translation>استُبعد %1 (%2): لا يستطيع AAC حمل قنواته وعددها %3 كما هي، ولا يستطيع ffmpeg تمييز كل قناة ليمزجها إلى عدد أقل</translation>
    </message>
    <message>
        <source>%1 (%2) left out: AAC cannot carry their channels as they are, and ffmpeg cannot tell which is which to down-mix them</source>
        <extracomment>%1 is &quot;2 audio tracks&quot;, %2 their languages (&quot;eng, fra&quot;)</extracomment>
        <translation>استُبعد %1 (%2): لا يستطيع AAC حمل هذه القنوات كما هي، ولا يستطيع ffmpeg تمييز كل قناة ليمزجها إلى عدد أقل</translation>
    </message>
    <message>
        <source>%1 (%2) down-mixed to %3: AAC cannot carry its %4 channels as they are</source>
        <extracomment>%1 is &quot;1 audio track&quot;, %2 its language (&quot;eng&quot;), %3 &quot;5.1&quot;, &quot;stereo&quot; or &quot;mono&quot;, %4 its channels (10)</extracomment>
        <translation>مُزج %1 (%2) إلى %3: لا يستطيع AAC حمل قنواته وعددها %4 كما هي</translation>
    </message>
    <message>
        <source>%1 (%2) down-mixed to %3: AAC cannot carry their channels as they are</source>
        <extracomment>%1 is &quot;2 audio tracks&quot;, %2 their languages (&quot;eng, fra&quot;), %3 &quot;5.1&quot;, &quot;stereo&quot; or &quot;mono&quot;</extracomment>
        <translation>مُزج %1 (%2) إلى %3: لا يستطيع AAC حمل هذه القنوات كما هي</translation>
    </message>
    <message numerus="yes">
        <source>%n more video streams left out: the output keeps one picture</source>
        <extracomment>A film with more than one picture: the output keeps the first, %n more are left out</extracomment>
        <translation>
            <numerusform>استُبعد %n دفق فيديو إضافي: يحتفظ الناتج بصورة واحدة</numerusform>
            <numerusform>استُبعد %n دفق فيديو إضافي: يحتفظ الناتج بصورة واحدة</numerusform>
            <numerusform>استُبعد دفقا فيديو إضافيان: يحتفظ الناتج بصورة واحدة</numerusform>
            <numerusform>استُبعدت %n دفقات فيديو إضافية: يحتفظ الناتج بصورة واحدة</numerusform>
            <numerusform>استُبعد %n دفقًا إضافيًا للفيديو: يحتفظ الناتج بصورة واحدة</numerusform>
            <numerusform>استُبعد %n دفق فيديو إضافي: يحتفظ الناتج بصورة واحدة</numerusform>
        </translation>
    </message>
    <message>
        <source>the attached picture %1 is in a format ffmpeg cannot take as a cover</source>
        <extracomment>%1 is the attached picture&apos;s name (or several, &quot;a.png, b.bmp&quot;); a cover is the picture a player shows</extracomment>
        <translation>الصورة المرفقة %1 بصيغة لا يستطيع ffmpeg اعتمادها غلافًا</translation>
    </message>
    <message>
        <source>HDR picture kept as it is: %1</source>
        <extracomment>%1 is why the picture could not be tone-mapped to SDR</extracomment>
        <translation>أُبقيت صورة HDR كما هي: %1</translation>
    </message>
    <message>
        <source>the picture is %1, not H.264</source>
        <extracomment>Why a picture was encoded, not copied: %1 is its codec (&quot;HEVC&quot;)</extracomment>
        <translation>الصورة بترميز %1 وليست H.264</translation>
    </message>
    <message>
        <source>profile %1 is not Constrained Baseline, Main or High</source>
        <extracomment>Why a picture was encoded, not copied: %1 is its H.264 profile as ffprobe names it (&quot;High 10&quot;)</extracomment>
        <translation>الملف التعريفي %1 ليس Constrained Baseline أو Main أو High</translation>
    </message>
    <message>
        <source>its pixels (%1) are not 8-bit 4:2:0</source>
        <extracomment>Why a picture was encoded, not copied: %1 is its pixel format as ffmpeg names it (&quot;yuv420p10le&quot;)</extracomment>
        <translation>بكسلاته (%1) ليست 8 بت 4:2:0</translation>
    </message>
    <message>
        <source>its level is not marked</source>
        <translation>مستواه غير مُعلَن</translation>
    </message>
    <message>
        <source>its size and frame rate need level %1, above 4.2</source>
        <extracomment>Why a picture was encoded, not copied: %1 is an H.264 level (&quot;5.1&quot;)</extracomment>
        <translation>حجمه ومعدل إطاراته يتطلبان المستوى %1، وهو أعلى من 4.2</translation>
    </message>
    <message>
        <source>level %1 is above %2</source>
        <extracomment>Why a picture was encoded, not copied: %1 is its H.264 level, %2 the highest copied (&quot;4.1&quot;)</extracomment>
        <translation>المستوى %1 أعلى من %2</translation>
    </message>
    <message>
        <source>its bit rate is not known</source>
        <translation>معدل بتاته غير معروف</translation>
    </message>
    <message>
        <source>bit rate %1 Mbit/s is above level %2&apos;s %3 Mbit/s</source>
        <extracomment>Why a picture was encoded, not copied: %1 its bit rate and %3 the limit of level %2, both in Mbit/s</extracomment>
        <translation>معدل البتات %1 ميغابت/ث أعلى من %3 ميغابت/ث للمستوى %2</translation>
    </message>
    <message>
        <source>it is interlaced</source>
        <translation>إنه متشابك</translation>
    </message>
    <message>
        <source>it is HDR (%1)</source>
        <extracomment>Why a picture was encoded, not copied: %1 is &quot;PQ&quot; or &quot;HLG&quot;</extracomment>
        <translation>إنه HDR (%1)</translation>
    </message>
    <message>
        <source>its colours are BT.2020</source>
        <translation>ألوانه BT.2020</translation>
    </message>
    <message>
        <source>it is stored turned by %1 degrees</source>
        <extracomment>Why a picture was encoded, not copied: %1 is the degrees it is turned by (90)</extracomment>
        <translation>مُخزَّن مُدارًا بزاوية %1 درجة</translation>
    </message>
    <message>
        <source>its pixels are not square (%1)</source>
        <extracomment>Why a picture was encoded, not copied: %1 is its pixels&apos; shape (&quot;4:3&quot;)</extracomment>
        <translation>بكسلاته ليست مربعة (%1)</translation>
    </message>
    <message>
        <source>its shorter side (%1) is above %2</source>
        <extracomment>Why a picture was encoded, not copied: %1 is its shorter side, %2 the chosen maximum (720)</extracomment>
        <translation>ضلعه الأقصر (%1) أكبر من %2</translation>
    </message>
    <message>
        <source>picture copied as it was (H.264 %1, level %2)</source>
        <extracomment>In the closing box&apos;s details: the picture went into the output as it was; %1 is its H.264 profile (&quot;High&quot;), %2 its level (&quot;4.0&quot;)</extracomment>
        <translation>نُسخت الصورة كما هي (H.264 %1، المستوى %2)</translation>
    </message>
    <message>
        <source>; sound encoded to AAC</source>
        <extracomment>Follows &quot;picture copied as it was (H.264 High, level 4.0)&quot; when a sound track was not AAC-LC</extracomment>
        <translation>؛ ورُمِّز الصوت إلى AAC</translation>
    </message>
    <message>
        <source>encoded: %1</source>
        <extracomment>In the closing box&apos;s details: the picture missed being copied by one condition, %1 (&quot;level 5.1 is above 4.1&quot;)</extracomment>
        <translation>رُمِّز: %1</translation>
    </message>
</context>
<context>
    <name>kestrova::Power</name>
    <message>
        <source>no system bus to ask the login manager on</source>
        <translation>لا يوجد ناقل نظام لسؤال مدير تسجيل الدخول</translation>
    </message>
    <message>
        <source>the login manager did not answer (%1)</source>
        <translation>لم يُجب مدير تسجيل الدخول (%1)</translation>
    </message>
    <message>
        <source>the system does not allow it (%1: %2)</source>
        <extracomment>Why the machine did not sleep or shut down: %1 is the login manager&apos;s question (CanSuspend), %2 its answer (no, challenge)</extracomment>
        <translation>النظام لا يسمح بذلك (%1: %2)</translation>
    </message>
    <message>
        <source>the login manager refused (%1)</source>
        <translation>رفض مدير تسجيل الدخول (%1)</translation>
    </message>
    <message>
        <source>the shutdown privilege was refused (%1)</source>
        <translation>رُفض امتياز إيقاف التشغيل (%1)</translation>
    </message>
    <message>
        <source>this system is not asked yet</source>
        <translation>هذا النظام غير مدعوم بعد</translation>
    </message>
</context>
<context>
    <name>kestrova::Probe</name>
    <message>
        <source>the answer is not JSON (%1)</source>
        <extracomment>Why ffprobe&apos;s answer about a file could not be read: %1 is the parser&apos;s own words</extracomment>
        <translation>الإجابة ليست بصيغة JSON (%1)</translation>
    </message>
    <message>
        <source>the size &quot;%1,%2&quot; is not two whole numbers</source>
        <extracomment>Why ffprobe&apos;s answer about a file could not be read: %1 and %2 are the width and height it gave</extracomment>
        <translation>الحجم «%1,%2» ليس عددين صحيحين</translation>
    </message>
</context>
<context>
    <name>kestrova::SourceListing</name>
    <message>
        <source>Not encoding %1: it is the output of another file of this folder</source>
        <extracomment>A log line: %1 is a file of the input folder left out, since an earlier run made it from another file</extracomment>
        <translation>لن يُرمَّز %1: إنه ملف إخراج لملف آخر في هذا المجلد</translation>
    </message>
    <message>
        <source>%1: the folder cannot be read (%2)</source>
        <translation>%1: تتعذّر قراءة المجلد (%2)</translation>
    </message>
    <message>
        <source>Not listed: %1</source>
        <extracomment>A log line: %1 is a subfolder that could not be read, and why</extracomment>
        <translation>لم يُدرج: %1</translation>
    </message>
    <message>
        <source>Cannot list the input folder %1: %2</source>
        <extracomment>A line on standard error: %1 is the input folder, %2 the system&apos;s own words</extracomment>
        <translation>تتعذّر قراءة قائمة مجلد الإدخال %1: %2</translation>
    </message>
</context>
<context>
    <name>kestrova::TimeLeft</name>
    <message numerus="yes">
        <source>About %n seconds left</source>
        <extracomment>The estimate under the overall bar; %n is a multiple of 5</extracomment>
        <translation>
            <numerusform>يتبقى نحو %n ثانية</numerusform>
            <numerusform>يتبقى نحو %n ثانية</numerusform>
            <numerusform>يتبقى نحو ثانيتين</numerusform>
            <numerusform>يتبقى نحو %n ثوانٍ</numerusform>
            <numerusform>يتبقى نحو %n ثانية</numerusform>
            <numerusform>يتبقى نحو %n ثانية</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>About %n minutes left</source>
        <extracomment>The estimate under the overall bar</extracomment>
        <translation>
            <numerusform>يتبقى نحو %n دقيقة</numerusform>
            <numerusform>يتبقى نحو %n دقيقة</numerusform>
            <numerusform>يتبقى نحو دقيقتين</numerusform>
            <numerusform>يتبقى نحو %n دقائق</numerusform>
            <numerusform>يتبقى نحو %n دقيقة</numerusform>
            <numerusform>يتبقى نحو %n دقيقة</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>About %n hours left</source>
        <extracomment>The estimate under the overall bar, whole hours</extracomment>
        <translation>
            <numerusform>يتبقى نحو %n ساعة</numerusform>
            <numerusform>يتبقى نحو %n ساعة</numerusform>
            <numerusform>يتبقى نحو ساعتين</numerusform>
            <numerusform>يتبقى نحو %n ساعات</numerusform>
            <numerusform>يتبقى نحو %n ساعة</numerusform>
            <numerusform>يتبقى نحو %n ساعة</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n hours</source>
        <extracomment>The hours of &quot;About %1 %2 left&quot;</extracomment>
        <translation>
            <numerusform>%n ساعة</numerusform>
            <numerusform>%n ساعة</numerusform>
            <numerusform>ساعتين</numerusform>
            <numerusform>%n ساعات</numerusform>
            <numerusform>%n ساعة</numerusform>
            <numerusform>%n ساعة</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n minutes</source>
        <extracomment>The minutes of &quot;About %1 %2 left&quot;</extracomment>
        <translation>
            <numerusform>%n دقيقة</numerusform>
            <numerusform>%n دقيقة</numerusform>
            <numerusform>دقيقتين</numerusform>
            <numerusform>%n دقائق</numerusform>
            <numerusform>%n دقيقة</numerusform>
            <numerusform>%n دقيقة</numerusform>
        </translation>
    </message>
    <message>
        <source>About %1 %2 left</source>
        <extracomment>The estimate under the overall bar: %1 is the hours (&quot;2 hours&quot;), %2 the minutes (&quot;5 minutes&quot;)</extracomment>
        <translation>يتبقى نحو %1 و%2</translation>
    </message>
</context>
<context>
    <name>kestrova::WhenDone</name>
    <message>
        <source>Sleep</source>
        <extracomment>A choice of the &quot;When done:&quot; list: put the machine to sleep</extracomment>
        <translation>السكون</translation>
    </message>
    <message>
        <source>Shut down</source>
        <extracomment>A choice of the &quot;When done:&quot; list: turn the machine off</extracomment>
        <translation>إيقاف التشغيل</translation>
    </message>
    <message>
        <source>Do nothing</source>
        <extracomment>A choice of the &quot;When done:&quot; list: the machine stays on (the default)</extracomment>
        <translation>لا شيء</translation>
    </message>
    <message numerus="yes">
        <source>Shutting down in %n seconds</source>
        <extracomment>The countdown once a batch is done, counting down to 0 each second; Cancel stops it</extracomment>
        <translation>
            <numerusform>إيقاف التشغيل بعد %n ثانية</numerusform>
            <numerusform>إيقاف التشغيل بعد %n ثانية</numerusform>
            <numerusform>إيقاف التشغيل بعد ثانيتين</numerusform>
            <numerusform>إيقاف التشغيل بعد %n ثوانٍ</numerusform>
            <numerusform>إيقاف التشغيل بعد %n ثانية</numerusform>
            <numerusform>إيقاف التشغيل بعد %n ثانية</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Going to sleep in %n seconds</source>
        <extracomment>The countdown once a batch is done, counting down to 0 each second; Cancel stops it</extracomment>
        <translation>
            <numerusform>الدخول في وضع السكون بعد %n ثانية</numerusform>
            <numerusform>الدخول في وضع السكون بعد %n ثانية</numerusform>
            <numerusform>الدخول في وضع السكون بعد ثانيتين</numerusform>
            <numerusform>الدخول في وضع السكون بعد %n ثوانٍ</numerusform>
            <numerusform>الدخول في وضع السكون بعد %n ثانية</numerusform>
            <numerusform>الدخول في وضع السكون بعد %n ثانية</numerusform>
        </translation>
    </message>
    <message>
        <source>Could not shut down: %1</source>
        <extracomment>In the status line: %1 is the system&apos;s reason, in its own words</extracomment>
        <translation>تعذّر إيقاف التشغيل: %1</translation>
    </message>
    <message>
        <source>Could not go to sleep: %1</source>
        <extracomment>In the status line: %1 is the system&apos;s reason, in its own words</extracomment>
        <translation>تعذّر الدخول في وضع السكون: %1</translation>
    </message>
</context>
<context>
    <name>kestrova::WorkFolders</name>
    <message>
        <source>the output folder could not be written to</source>
        <extracomment>Why a file failed</extracomment>
        <translation>تعذّرت الكتابة في مجلد الإخراج</translation>
    </message>
    <message>
        <source>another Kestrova (on host %1) is writing %2</source>
        <extracomment>Why a file is left alone: another machine (%1 is its host name) writes its output, named %2</extracomment>
        <translation>نسخة أخرى من Kestrova (على المضيف %1) تكتب %2</translation>
    </message>
    <message>
        <source>another Kestrova is writing %1</source>
        <extracomment>Why a file is left alone: another Kestrova on this machine writes its output, named %1</extracomment>
        <translation>نسخة أخرى من Kestrova تكتب %1</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>Re-encodes a folder of videos for TV and computer playback. Without a display, use kestrova-cli.</source>
        <extracomment>kestrova --help; kestrova-cli is the command&apos;s name</extracomment>
        <translation>يعيد ترميز مجلد من مقاطع الفيديو للتشغيل على التلفاز والحاسوب. من دون شاشة، استخدم kestrova-cli.</translation>
    </message>
    <message>
        <source>The folder of videos to encode.</source>
        <extracomment>kestrova --help: what the argument INPUT_FOLDER is (the name itself stays as it is)</extracomment>
        <translation>مجلد مقاطع الفيديو المراد ترميزها.</translation>
    </message>
    <message>
        <source>Where the MP4 files go.</source>
        <extracomment>kestrova --help: what the argument OUTPUT_FOLDER is (the name itself stays as it is)</extracomment>
        <translation>مكان حفظ ملفات MP4.</translation>
    </message>
    <message>
        <source>Kestrova: no folder %1</source>
        <extracomment>On standard error: %1 is what was given on the command line</extracomment>
        <translation>Kestrova: لا يوجد مجلد %1</translation>
    </message>
</context>
</TS>
