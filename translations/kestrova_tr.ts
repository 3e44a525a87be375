<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="tr" sourcelanguage="en">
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
        <translation>INPUT_FOLDER içindeki (-r ile alt klasörlerdekiler de) her video dosyasını,
Kestrova penceresinin yaptığı gibi, OUTPUT_FOLDER içinde televizyonlarda ve
bilgisayarlarda oynatılabilen bir MP4 dosyasına yeniden kodlar.</translation>
    </message>
    <message>
        <source>The most lines the shorter side keeps: 1080 (the default) or 720.</source>
        <translation>Kısa kenarın en fazla kaç satır tutacağı: 1080 (varsayılan) veya 720.</translation>
    </message>
    <message>
        <source>Leave out a source whose output is already complete and made from it as it is now, for the same maximum (its time, stamp and length).</source>
        <translation>Çıktısı zaten tamamlanmış ve kaynağın şimdiki hâlinden aynı en yüksek değerle yapılmış olan kaynağı atla (değişiklik zamanına, kaynak imine ve süresine bakılır).</translation>
    </message>
    <message>
        <source>Take only the sources whose names fall to shard K of N, so that N machines or processes share one folder.</source>
        <translation>Yalnızca adları N paydan K. paya düşen kaynakları al; böylece N makine ya da süreç tek bir klasörü paylaşır.</translation>
    </message>
    <message>
        <source>Take the subfolders too (not hidden ones, nor links to folders), each output in the same subfolder of OUTPUT_FOLDER.</source>
        <translation>Alt klasörleri de al (gizli olanlar ve klasör bağlantıları hariç); her çıktı OUTPUT_FOLDER içindeki aynı alt klasöre gider.</translation>
    </message>
    <message>
        <source>Keep going once the folder is done: encode each new or changed video file once it has stopped changing, until stopped (Ctrl+C, SIGTERM). Files already converted are left out, as with --skip-done.</source>
        <translation>Klasör bittikten sonra da devam et: her yeni ya da değişmiş video dosyasını, değişmesi durur durmaz, durdurulana kadar (Ctrl+C, SIGTERM) kodla. Zaten dönüştürülmüş dosyalar, --skip-done ile olduğu gibi atlanır.</translation>
    </message>
    <message>
        <source>With --watch: how long a file must stay unchanged before it is taken (default 60), so that a copy under way is never taken half-written.</source>
        <translation>--watch ile: bir dosyanın alınmadan önce kaç saniye değişmeden kalması gerektiği (varsayılan 60); böylece kopyalanmakta olan bir dosya asla yarım yazılmış hâlde alınmaz.</translation>
    </message>
    <message>
        <source>With --watch: how often the folder is looked at (default 30); network drives send no word of changes.</source>
        <translation>--watch ile: klasöre kaç saniyede bir bakılacağı (varsayılan 30); ağ sürücüleri değişiklikleri bildirmez.</translation>
    </message>
    <message>
        <source>Once the batch has ended by itself (not stopped), put the machine to sleep or shut it down, after a countdown on standard error that Ctrl+C cancels.</source>
        <translation>Toplu iş kendiliğinden bittiğinde (durdurulmadan), standart hata çıkışında Ctrl+C ile iptal edilebilen bir geri sayımın ardından bilgisayarı uyku moduna al ya da kapat.</translation>
    </message>
    <message>
        <source>With --when-done: the countdown (default 60).</source>
        <translation>--when-done ile: saniye cinsinden geri sayım (varsayılan 60).</translation>
    </message>
    <message>
        <source>Write one JSON object a line, for schedulers and dashboards.</source>
        <translation>Zamanlayıcılar ve panolar için satır başına bir JSON nesnesi yaz.</translation>
    </message>
    <message>
        <source>Say nothing while the batch runs: only its summary.</source>
        <translation>Toplu iş çalışırken hiçbir şey yazma: yalnızca özeti yaz.</translation>
    </message>
    <message>
        <source>Show this help.</source>
        <translation>Bu yardımı göster.</translation>
    </message>
    <message>
        <source>Show the version.</source>
        <translation>Sürümü göster.</translation>
    </message>
    <message>
        <source>The folder of videos to encode.</source>
        <translation>Kodlanacak videoların klasörü.</translation>
    </message>
    <message>
        <source>Where the MP4 files go (made if missing).</source>
        <translation>MP4 dosyalarının gideceği yer (yoksa oluşturulur).</translation>
    </message>
    <message>
        <source>kestrova-cli: %1
Try &apos;kestrova-cli --help&apos; for more information.</source>
        <extracomment>%1 is one of the usage errors below; --help and kestrova-cli stay as they are</extracomment>
        <translation>kestrova-cli: %1
Daha fazla bilgi için “kestrova-cli --help” komutunu deneyin.</translation>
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
Çıkış durumu: 0 her dosya kodlandı, 1 bazı dosyalar başarısız oldu ya da rapor
yazılamadı, 2 hatalı kullanım ya da okunamayan bir klasör, 3 ffmpeg veya
ffprobe bulunamadı, 130 kesildi (Ctrl+C; SIGTERM ve SIGHUP de durdurur ve
program, kabuğun beklediği gibi, sinyalle sonlanır; durdurulana kadar çalışan
--watch da öyle).
</translation>
    </message>
    <message>
        <source>an input folder and an output folder are needed</source>
        <translation>bir giriş klasörü ve bir çıkış klasörü gerekli</translation>
    </message>
    <message>
        <source>only an input folder and an output folder are taken</source>
        <translation>yalnızca bir giriş klasörü ve bir çıkış klasörü alınır</translation>
    </message>
    <message>
        <source>--max is 1080 or 720, not &apos;%1&apos;</source>
        <translation>--max değeri 1080 veya 720 olmalı, “%1” değil</translation>
    </message>
    <message>
        <source>--shard is K/N with 1 &lt;= K &lt;= N, not &apos;%1&apos;</source>
        <translation>--shard değeri 1 &lt;= K &lt;= N olmak üzere K/N olmalı, “%1” değil</translation>
    </message>
    <message>
        <source>--settle and --poll go with --watch</source>
        <translation>--settle ve --poll yalnızca --watch ile kullanılır</translation>
    </message>
    <message>
        <source>--settle is a number of seconds, not &apos;%1&apos;</source>
        <translation>--settle değeri bir saniye sayısı olmalı, “%1” değil</translation>
    </message>
    <message>
        <source>--poll is a number of seconds above 0, not &apos;%1&apos;</source>
        <translation>--poll değeri 0&apos;dan büyük bir saniye sayısı olmalı, “%1” değil</translation>
    </message>
    <message>
        <source>--when-done is sleep or shutdown, not &apos;%1&apos;</source>
        <translation>--when-done değeri sleep veya shutdown olmalı, “%1” değil</translation>
    </message>
    <message>
        <source>--when-done does not go with --watch, which runs until stopped</source>
        <translation>--when-done, durdurulana kadar çalışan --watch ile birlikte kullanılamaz</translation>
    </message>
    <message>
        <source>--when-done-after goes with --when-done</source>
        <translation>--when-done-after yalnızca --when-done ile kullanılır</translation>
    </message>
    <message>
        <source>--when-done-after is a number of seconds, not &apos;%1&apos;</source>
        <translation>--when-done-after değeri bir saniye sayısı olmalı, “%1” değil</translation>
    </message>
    <message>
        <source> %1 %2%  %3% done</source>
        <extracomment>The live line on a terminal, after &quot;[3/10] name&quot;: %1 is the bar, %2 the file&apos;s percentage, %3 the batch&apos;s</extracomment>
        <translation> %1 %%2  toplam %%3 tamamlandı</translation>
    </message>
    <message>
        <source>Encoding %1/%2: %3</source>
        <extracomment>The report: file %1 of %2 begins; %3 is its name</extracomment>
        <translation>Kodlanıyor %1/%2: %3</translation>
    </message>
    <message>
        <source>Encoded %1/%2: %3</source>
        <extracomment>The report: file %1 of %2, named %3, is encoded</extracomment>
        <translation>Kodlandı %1/%2: %3</translation>
    </message>
    <message>
        <source> (%1)</source>
        <extracomment>After &quot;Encoded 1/2: name&quot;: %1 is a warning about the output</extracomment>
        <translation> (%1)</translation>
    </message>
    <message>
        <source>Failed %1/%2: %3: %4</source>
        <extracomment>The report: file %1 of %2, named %3, failed; %4 is why</extracomment>
        <translation>Başarısız %1/%2: %3: %4</translation>
    </message>
    <message>
        <source>Already done %1/%2: %3</source>
        <extracomment>The report: file %1 of %2, named %3, has an output an earlier run finished, kept as it is</extracomment>
        <translation>Zaten tamamlandı %1/%2: %3</translation>
    </message>
    <message>
        <source>Stopped %1/%2: %3</source>
        <extracomment>The report: file %1 of %2, named %3, was cut short by a stop</extracomment>
        <translation>Durduruldu %1/%2: %3</translation>
    </message>
    <message>
        <source>Failures and warnings:</source>
        <extracomment>The heading of the report&apos;s list of files that failed or came out with a warning</extracomment>
        <translation>Hatalar ve uyarılar:</translation>
    </message>
    <message>
        <source>Interrupted: %1 was stopped and left no output.</source>
        <extracomment>The report&apos;s end after Ctrl+C: %1 is the name of the file that was being encoded</extracomment>
        <translation>Kesildi: %1 durduruldu ve çıktı bırakmadı.</translation>
    </message>
    <message>
        <source>Interrupted: no file was cut short; every file finished is kept.</source>
        <translation>Kesildi: yarıda kalan dosya yok; tamamlanan her dosya korundu.</translation>
    </message>
    <message>
        <source>kestrova-cli: the output folder %1 cannot be made</source>
        <extracomment>On standard error: %1 is the output folder given</extracomment>
        <translation>kestrova-cli: çıkış klasörü %1 oluşturulamıyor</translation>
    </message>
    <message>
        <source> (Ctrl+C cancels)</source>
        <extracomment>After the countdown (&quot;Going to sleep in 42 seconds&quot;) on standard error</extracomment>
        <translation> (Ctrl+C iptal eder)</translation>
    </message>
    <message>
        <source>shutting down</source>
        <extracomment>The countdown&apos;s end on standard error, after &quot;kestrova-cli: &quot;</extracomment>
        <translation>bilgisayar kapatılıyor</translation>
    </message>
    <message>
        <source>going to sleep</source>
        <translation>uyku moduna geçiliyor</translation>
    </message>
    <message>
        <source>cancelled; the machine stays on</source>
        <extracomment>Ctrl+C during the countdown, on standard error after &quot;kestrova-cli: &quot;</extracomment>
        <translation>iptal edildi; bilgisayar açık kalıyor</translation>
    </message>
    <message>
        <source>kestrova-cli: cannot write the report: %1</source>
        <extracomment>On standard error: %1 is the system&apos;s reason (&quot;No space left on device&quot;)</extracomment>
        <translation>kestrova-cli: rapor yazılamıyor: %1</translation>
    </message>
    <message>
        <source>kestrova-cli: ffmpeg or ffprobe is not installed or not on PATH (each must start and answer &quot;-version&quot; as itself, with status 0, within 5 seconds): %1</source>
        <extracomment>On standard error: %1 is what went wrong with each tool; PATH and &quot;-version&quot; stay as they are</extracomment>
        <translation>kestrova-cli: ffmpeg veya ffprobe kurulu değil ya da PATH üzerinde değil (her biri başlamalı ve 5 saniye içinde, 0 durumuyla, kendisi olarak “-version” sorusunu yanıtlamalı): %1</translation>
    </message>
    <message>
        <source>How many files are encoded at once: auto (the default) starts another while the processors have time to spare and memory for it; 1 is one after another.</source>
        <translation>Aynı anda kaç dosya kodlanacağı: auto (varsayılan), işlemcilerin boş zamanı ve yeterli bellek oldukça bir dosya daha başlatır; 1, dosyaları birbiri ardına kodlar.</translation>
    </message>
    <message>
        <source>--jobs is auto or a number from 1 to 1024, not &apos;%1&apos;</source>
        <translation>--jobs auto ya da 1 ile 1024 arasında bir sayı olmalıdır, “%1” değil</translation>
    </message>
    <message>
        <source>Copy video that already plays on a TV (H.264 at a level TVs decode, 8-bit 4:2:0, SDR, within the maximum) as it is, rather than encode it again; AAC sound too.</source>
        <translation>Bir televizyonda zaten oynatılan videoyu (televizyonların çözdüğü bir düzeyde H.264, 8 bit 4:2:0, SDR, en yüksek değerin içinde) yeniden kodlamak yerine olduğu gibi kopyala; AAC sesi de.</translation>
    </message>
    <message>
        <source>Copying %1</source>
        <extracomment>The live line&apos;s name of a file whose picture is copied as it is, not encoded: %1 is its name</extracomment>
        <translation>Kopyalanıyor %1</translation>
    </message>
    <message>
        <source>Copying %1/%2: %3</source>
        <extracomment>The report: file %1 of %2, named %3, already plays on a TV: its picture is copied, not encoded</extracomment>
        <translation>Kopyalanıyor %1/%2: %3</translation>
    </message>
    <message>
        <source>Copied %1/%2: %3</source>
        <extracomment>The report: file %1 of %2, named %3, is done, its picture copied as it was</extracomment>
        <translation>Kopyalandı %1/%2: %3</translation>
    </message>
</context>
<context>
    <name>kestrova::BatchRun</name>
    <message>
        <source>Encoding %1/%2: %3</source>
        <extracomment>The status line: file %1 of %2 is being encoded; %3 is its name</extracomment>
        <translation>Kodlanıyor %1/%2: %3</translation>
    </message>
    <message>
        <source>Output folder: %1</source>
        <extracomment>The closing box&apos;s last line: %1 is the output folder</extracomment>
        <translation>Çıkış klasörü: %1</translation>
    </message>
    <message numerus="yes">
        <source>(%n earlier lines are in the log only)</source>
        <extracomment>The first line of the closing box&apos;s details when they were cut short: %n lines more are in the log</extracomment>
        <translation>
            <numerusform>(önceki %n satır yalnızca günlükte)</numerusform>
        </translation>
    </message>
    <message>
        <source>
Already done: %1</source>
        <extracomment>A line of the closing box, under &quot;Failed: %2&quot;: how many sources an earlier run had finished</extracomment>
        <translation>
Zaten tamamlandı: %1</translation>
    </message>
    <message>
        <source>Stopped by user.</source>
        <extracomment>The status line once the user pressed STOP</extracomment>
        <translation>Kullanıcı tarafından durduruldu.</translation>
    </message>
    <message>
        <source>Stopped</source>
        <extracomment>The title of the box after STOP</extracomment>
        <translation>Durduruldu</translation>
    </message>
    <message>
        <source>Encoding stopped.

Completed: %1
Failed: %2</source>
        <extracomment>The box after STOP: %1 files were encoded, %2 failed</extracomment>
        <translation>Kodlama durduruldu.

Kodlanan: %1
Başarısız: %2</translation>
    </message>
    <message numerus="yes">
        <source>Complete! %n videos encoded.</source>
        <extracomment>The status line at the end: %n videos were encoded</extracomment>
        <translation>
            <numerusform>Tamamlandı! %n video kodlandı.</numerusform>
        </translation>
    </message>
    <message>
        <source>Complete!</source>
        <extracomment>The title of the closing box</extracomment>
        <translation>Tamamlandı!</translation>
    </message>
    <message>
        <source>All videos processed!

Successfully encoded: %1
Failed: %2%3</source>
        <extracomment>The closing box: %1 files were encoded, %2 failed; %3 is an &quot;Already done&quot; line or nothing</extracomment>
        <translation>Tüm videolar işlendi!

Başarıyla kodlanan: %1
Başarısız: %2%3</translation>
    </message>
    <message>
        <source>No video files found in input folder!</source>
        <extracomment>The status line when the input folder holds no video</extracomment>
        <translation>Giriş klasöründe video dosyası bulunamadı!</translation>
    </message>
    <message>
        <source>No Videos Found</source>
        <extracomment>The title of the box when the input folder holds no video</extracomment>
        <translation>Video bulunamadı</translation>
    </message>
    <message>
        <source>No supported video files found.

Supported formats: %1</source>
        <extracomment>The box when the input folder holds no video: %1 is the list of file name endings (&quot;.mp4, .mov, ...&quot;)</extracomment>
        <translation>Desteklenen video dosyası bulunamadı.

Desteklenen biçimler: %1</translation>
    </message>
    <message numerus="yes">
        <source>Left out %n Mac companion files (._ names)</source>
        <extracomment>A line of the closing box&apos;s details: %n files whose names begin with &quot;._&quot; (made by a Mac beside each file) were not taken as videos</extracomment>
        <translation>
            <numerusform>%n Mac yardımcı dosyası atlandı (._ ile başlayan adlar)</numerusform>
        </translation>
    </message>
    <message>
        <source>Not started: the input folder cannot be read.</source>
        <extracomment>The status line when the input folder cannot be listed</extracomment>
        <translation>Başlatılmadı: giriş klasörü okunamıyor.</translation>
    </message>
    <message>
        <source>Cannot Read Input Folder</source>
        <extracomment>The title of the box when the input folder cannot be listed</extracomment>
        <translation>Giriş klasörü okunamıyor</translation>
    </message>
    <message>
        <source>The input folder cannot be read:

%1

%2</source>
        <extracomment>The box when the input folder cannot be listed: %1 is the folder, %2 the system&apos;s reason</extracomment>
        <translation>Giriş klasörü okunamıyor:

%1

%2</translation>
    </message>
    <message>
        <source>
Can resume: %1</source>
        <extracomment>A line of the box after STOP, one per long file whose finished pieces are kept: the next START goes on from where it stopped; %1 is the file&apos;s name</extracomment>
        <translation>
Kaldığı yerden sürdürülebilir: %1</translation>
    </message>
    <message numerus="yes">
        <source>Encoding %1/%2: %3 and %n more</source>
        <extracomment>The status line with several files encoded at once: the first of them (file %1 of %2, named %3) and how many more</extracomment>
        <translation>
            <numerusform>Kodlanıyor %1/%2: %3 ve %n dosya daha</numerusform>
        </translation>
    </message>
    <message>
        <source>Error encoding %1: %2</source>
        <translation>%1 kodlanırken hata: %2</translation>
    </message>
    <message>
        <source>Not encoding %1: %2</source>
        <translation>%1 kodlanmıyor: %2</translation>
    </message>
    <message>
        <source>Not encoding %1: already done (%2 is complete and made from it)</source>
        <translation>%1 kodlanmıyor: zaten tamamlandı (%2 eksiksiz ve bu dosyadan yapılmış)</translation>
    </message>
    <message>
        <source>Copying %1/%2: %3</source>
        <extracomment>The status line: file %1 of %2, named %3, already plays on a TV and is copied, not encoded</extracomment>
        <translation>Kopyalanıyor %1/%2: %3</translation>
    </message>
    <message numerus="yes">
        <source>Copying %1/%2: %3 and %n more</source>
        <extracomment>The status line with several files at once: the first of them (file %1 of %2, named %3) is copied</extracomment>
        <translation>
            <numerusform>Kopyalanıyor %1/%2: %3 ve %n dosya daha</numerusform>
        </translation>
    </message>
    <message>
        <source>
Copied as it was: %1</source>
        <extracomment>A line of the closing box, under &quot;Failed: %2&quot;: how many of the files encoded had their picture copied as it was, since it already played on a TV</extracomment>
        <translation>
Olduğu gibi kopyalandı: %1</translation>
    </message>
</context>
<context>
    <name>kestrova::BatchSession</name>
    <message>
        <source>Checking ffmpeg and ffprobe...</source>
        <extracomment>The status line while START makes sure the two tools run, before a batch begins</extracomment>
        <translation>ffmpeg ve ffprobe denetleniyor…</translation>
    </message>
    <message>
        <source>Stopped: the batch did not start</source>
        <extracomment>The status line after STOP pressed while START was still checking the tools</extracomment>
        <translation>Durduruldu: toplu iş başlamadı</translation>
    </message>
</context>
<context>
    <name>kestrova::ChildProcess</name>
    <message>
        <source>timed out after %1 seconds</source>
        <extracomment>Why a tool gave no answer: %1 is a number of seconds, possibly with decimals</extracomment>
        <translation>%1 saniye sonra zaman aşımına uğradı</translation>
    </message>
    <message>
        <source>ended by a signal</source>
        <translation>bir sinyalle sonlandırıldı</translation>
    </message>
    <message>
        <source>Could not make the job that ends ffmpeg with Kestrova (%1); an encoder may outlive a Kestrova that is killed</source>
        <translation>ffmpeg’i Kestrova ile birlikte sonlandıran süreç grubu oluşturulamadı (%1); Kestrova zorla kapatılırsa bir kodlayıcı çalışmaya devam edebilir</translation>
    </message>
    <message>
        <source>Could not set the job that ends ffmpeg with Kestrova (%1); an encoder may outlive a Kestrova that is killed</source>
        <translation>ffmpeg’i Kestrova ile birlikte sonlandıran süreç grubu ayarlanamadı (%1); Kestrova zorla kapatılırsa bir kodlayıcı çalışmaya devam edebilir</translation>
    </message>
    <message>
        <source>Could not tie %1 (process %2) to Kestrova&apos;s job (%3); it may outlive a Kestrova that is killed</source>
        <translation>%1 (işlem %2) Kestrova’nın süreç grubuna bağlanamadı (%3); Kestrova zorla kapatılırsa çalışmaya devam edebilir</translation>
    </message>
</context>
<context>
    <name>kestrova::EncoderApp</name>
    <message>
        <source>Encoding videos</source>
        <extracomment>Why the machine is kept awake, as the desktop lists it (power settings)</extracomment>
        <translation>Videolar kodlanıyor</translation>
    </message>
    <message>
        <source>Simple video re-encoder for TV/Computer playback</source>
        <translation>TV ve bilgisayarda oynatmak için basit video yeniden kodlayıcı</translation>
    </message>
    <message>
        <source>Select folders to begin</source>
        <translation>Başlamak için klasörleri seçin</translation>
    </message>
    <message>
        <source>Select Input Folder (Videos to Encode)</source>
        <extracomment>A button of two lines at most, about 35 characters wide</extracomment>
        <translation>Giriş klasörünü seç (kodlanacak videolar)</translation>
    </message>
    <message>
        <source>Include subfolders</source>
        <translation>Alt klasörleri dahil et</translation>
    </message>
    <message>
        <source>Select Output Folder (Where to Save)</source>
        <extracomment>A button of two lines at most, about 35 characters wide</extracomment>
        <translation>Çıkış klasörünü seç (kaydedilecek yer)</translation>
    </message>
    <message>
        <source>Maximum Resolution:</source>
        <translation>En yüksek çözünürlük:</translation>
    </message>
    <message>
        <source>Current File Progress</source>
        <translation>Geçerli dosyanın ilerlemesi</translation>
    </message>
    <message>
        <source>Overall Progress</source>
        <translation>Genel ilerleme</translation>
    </message>
    <message>
        <source>When done:</source>
        <extracomment>What the machine does once the batch is done: a label before the list &quot;Do nothing&quot;, &quot;Sleep&quot;, &quot;Shut down&quot;</extracomment>
        <translation>Bittiğinde:</translation>
    </message>
    <message>
        <source>START ENCODING</source>
        <extracomment>The main button; capitals where the language has them. Two lines at most, about 20 characters wide</extracomment>
        <translation>KODLAMAYI BAŞLAT</translation>
    </message>
    <message>
        <source>PAUSE</source>
        <extracomment>Holds the batch where it is; capitals where the language has them. One line, about 15 characters</extracomment>
        <translation>DURAKLAT</translation>
    </message>
    <message>
        <source>RESUME</source>
        <extracomment>PAUSE once pressed: goes on with the batch. One line, about 15 characters</extracomment>
        <translation>SÜRDÜR</translation>
    </message>
    <message>
        <source>STOP</source>
        <extracomment>Ends the batch early; capitals where the language has them. One line, about 15 characters</extracomment>
        <translation>DURDUR</translation>
    </message>
    <message>
        <source>Maximum Resolution</source>
        <extracomment>What a screen reader calls the list of resolutions (the label &quot;Maximum Resolution:&quot; without its colon)</extracomment>
        <translation>En yüksek çözünürlük</translation>
    </message>
    <message>
        <source>When done</source>
        <extracomment>What a screen reader calls the &quot;When done:&quot; list (the label without its colon)</extracomment>
        <translation>Bittiğinde</translation>
    </message>
    <message>
        <source>Select Input Folder with Videos</source>
        <extracomment>The title of the folder chooser</extracomment>
        <translation>Videoların bulunduğu giriş klasörünü seçin</translation>
    </message>
    <message>
        <source>Select Output Folder</source>
        <extracomment>The title of the folder chooser</extracomment>
        <translation>Çıkış klasörünü seçin</translation>
    </message>
    <message>
        <source>Input: %1</source>
        <extracomment>The status line once the input folder is chosen; %1 is the folder&apos;s name</extracomment>
        <translation>Giriş: %1</translation>
    </message>
    <message>
        <source>Output: %1</source>
        <extracomment>The status line once the output folder is chosen; %1 is the folder&apos;s name</extracomment>
        <translation>Çıkış: %1</translation>
    </message>
    <message>
        <source>Batch Running</source>
        <extracomment>The title of the box START shows while a batch runs</extracomment>
        <translation>Toplu iş çalışıyor</translation>
    </message>
    <message>
        <source>A batch is already running.

Wait for it to finish, or press STOP to end it.</source>
        <extracomment>STOP is the button&apos;s text</extracomment>
        <translation>Bir toplu iş zaten çalışıyor.

Bitmesini bekleyin ya da durdurmak için DURDUR düğmesine basın.</translation>
    </message>
    <message>
        <source>Missing Folders</source>
        <translation>Eksik klasörler</translation>
    </message>
    <message>
        <source>Please select both input and output folders!</source>
        <translation>Lütfen hem giriş hem de çıkış klasörünü seçin!</translation>
    </message>
    <message>
        <source>FFmpeg Not Found</source>
        <translation>FFmpeg bulunamadı</translation>
    </message>
    <message>
        <source>FFmpeg is not installed or not in system PATH.

Please install FFmpeg to use this program.
Download from: https://ffmpeg.org/download.html</source>
        <extracomment>PATH is the name of the system&apos;s setting, not a word to translate</extracomment>
        <translation>FFmpeg kurulu değil ya da sistemin PATH ayarında yok.

Bu programı kullanmak için lütfen FFmpeg&apos;i kurun.
İndirme adresi: https://ffmpeg.org/download.html</translation>
    </message>
    <message>
        <source>Stopping...</source>
        <extracomment>The status line after STOP, until the batch has ended</extracomment>
        <translation>Durduruluyor…</translation>
    </message>
    <message>
        <source>Paused %1/%2: %3</source>
        <extracomment>The status line while paused: file %1 of %2, %3 is its name (as in &quot;Encoding %1/%2: %3&quot;)</extracomment>
        <translation>Duraklatıldı %1/%2: %3</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>Duraklatıldı</translation>
    </message>
    <message>
        <source>Finishing %1…</source>
        <extracomment>Closing the window waits for file %1 to be written to the drive</extracomment>
        <translation>%1 tamamlanıyor…</translation>
    </message>
    <message>
        <source>%1 — Kestrova</source>
        <extracomment>The window&apos;s title during a batch: %1 is how far it is (&quot;45%&quot;)</extracomment>
        <translation>%1 — Kestrova</translation>
    </message>
    <message>
        <source>No supported video files found.</source>
        <extracomment>The desktop notice at the end of a batch that found nothing to encode</extracomment>
        <translation>Desteklenen video dosyası bulunamadı.</translation>
    </message>
    <message numerus="yes">
        <source>%n videos encoded, %1 failed</source>
        <extracomment>The desktop notice at a batch&apos;s end: %n videos were encoded, %1 failed</extracomment>
        <translation>
            <numerusform>%n video kodlandı, %1 başarısız</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Paused %1/%2: %3 and %n more</source>
        <extracomment>The status line while paused with several files at once (as in &quot;Encoding %1/%2: %3 and %n more&quot;)</extracomment>
        <translation>
            <numerusform>Duraklatıldı %1/%2: %3 ve %n dosya daha</numerusform>
        </translation>
    </message>
    <message>
        <source>Copy video that already plays on a TV</source>
        <translation>Televizyonda zaten oynatılan videoyu kopyala</translation>
    </message>
</context>
<context>
    <name>kestrova::EncoderCheck</name>
    <message>
        <source>%1 could not be started: %2</source>
        <extracomment>Why FFmpeg was not found: %1 is the program&apos;s name (ffmpeg), %2 the system&apos;s reason</extracomment>
        <translation>%1 başlatılamadı: %2</translation>
    </message>
    <message>
        <source>%1 was ended by a signal</source>
        <extracomment>Why FFmpeg was not found: %1 is the command asked (&quot;ffmpeg -version&quot;, in quotation marks)</extracomment>
        <translation>%1 bir sinyalle sonlandırıldı</translation>
    </message>
    <message>
        <source>%1 exited with status %2</source>
        <extracomment>Why FFmpeg was not found: %1 is the command asked (&quot;ffmpeg -version&quot;, in quotation marks), %2 its exit status</extracomment>
        <translation>%1, %2 çıkış durumuyla sonlandı</translation>
    </message>
    <message>
        <source>the program named %1 did not answer as %2 (&quot;%3&quot;)</source>
        <extracomment>Why FFmpeg was not found: %1 is the program&apos;s name (ffmpeg), %2 &quot;FFmpeg&quot; or &quot;FFmpeg&apos;s ffprobe&quot;, %3 the start of what it answered</extracomment>
        <translation>%1 adlı program %2 olarak yanıt vermedi (“%3”)</translation>
    </message>
    <message>
        <source>FFmpeg&apos;s ffprobe</source>
        <translation>FFmpeg&apos;in ffprobe aracı</translation>
    </message>
    <message>
        <source>&quot;%1 -version&quot; did not answer in time</source>
        <extracomment>Why FFmpeg was not found: %1 is the program&apos;s name (ffmpeg); &quot;-version&quot; stays as it is</extracomment>
        <translation>“%1 -version” zamanında yanıt vermedi</translation>
    </message>
    <message>
        <source>FFmpeg not found: %1</source>
        <extracomment>A line on standard output (a log line) before the &quot;FFmpeg Not Found&quot; box; %1 says which tool failed and how</extracomment>
        <translation>FFmpeg bulunamadı: %1</translation>
    </message>
</context>
<context>
    <name>kestrova::FfmpegTools</name>
    <message>
        <source>an audio track&apos;s channels cannot be encoded as AAC (%1)</source>
        <translation>bir ses parçasının kanalları AAC olarak kodlanamıyor (%1)</translation>
    </message>
    <message>
        <source>a track is in a format this ffmpeg cannot decode (%1)</source>
        <translation>bir parça, bu ffmpeg&apos;in çözemediği bir biçimde (%1)</translation>
    </message>
    <message>
        <source>no space left on the output drive</source>
        <translation>çıkış sürücüsünde yer kalmadı</translation>
    </message>
    <message>
        <source>the output folder is missing or not writable</source>
        <translation>çıkış klasörü yok ya da yazılabilir değil</translation>
    </message>
    <message>
        <source>not a video ffmpeg can read</source>
        <translation>ffmpeg&apos;in okuyabileceği bir video değil</translation>
    </message>
    <message>
        <source>the source cannot be read</source>
        <translation>kaynak okunamıyor</translation>
    </message>
    <message>
        <source>ffmpeg exited with status %1</source>
        <extracomment>Why a file failed: %1 is ffmpeg&apos;s exit status, a number</extracomment>
        <translation>ffmpeg %1 çıkış durumuyla sonlandı</translation>
    </message>
    <message>
        <source>it could not be read (%1)</source>
        <translation>okunamadı (%1)</translation>
    </message>
    <message>
        <source>its boxes do not read</source>
        <translation>kutuları okunamıyor</translation>
    </message>
    <message>
        <source>its index is too large</source>
        <translation>dizini çok büyük</translation>
    </message>
    <message>
        <source>its index could not be read (%1)</source>
        <translation>dizini okunamadı (%1)</translation>
    </message>
    <message>
        <source>it has no index</source>
        <translation>dizini yok</translation>
    </message>
    <message>
        <source>its index does not read</source>
        <translation>dizini okunamıyor</translation>
    </message>
    <message>
        <source>it has %1 text tracks, not %2</source>
        <extracomment>Why subtitle flags could not be set: the output has %1 text tracks where %2 were written</extracomment>
        <translation>%2 değil, %1 metin parçası var</translation>
    </message>
    <message>
        <source>it could not be written (%1)</source>
        <translation>yazılamadı (%1)</translation>
    </message>
</context>
<context>
    <name>kestrova::FileEncode</name>
    <message>
        <source>stopped by the user</source>
        <extracomment>Why a file did not finish: STOP was pressed (or the window closed) while it was encoded</extracomment>
        <translation>kullanıcı tarafından durduruldu</translation>
    </message>
    <message>
        <source>the tone-mapping table could not be written (%1)</source>
        <translation>ton eşleme tablosu yazılamadı (%1)</translation>
    </message>
    <message>
        <source>the check of ffmpeg&apos;s filters was cut short</source>
        <translation>ffmpeg&apos;in filtrelerinin denetimi yarıda kesildi</translation>
    </message>
    <message>
        <source>ffmpeg could not be started to list its filters (%1)</source>
        <translation>ffmpeg, filtrelerini listelemek için başlatılamadı (%1)</translation>
    </message>
    <message>
        <source>ffmpeg did not list its filters in time</source>
        <translation>ffmpeg filtrelerini zamanında listelemedi</translation>
    </message>
    <message>
        <source>this ffmpeg cannot tone-map</source>
        <translation>bu ffmpeg ton eşleme yapamıyor</translation>
    </message>
    <message>
        <source>the source cannot be opened (%1)</source>
        <translation>kaynak açılamıyor (%1)</translation>
    </message>
    <message>
        <source>not a regular file (a folder)</source>
        <translation>normal bir dosya değil (bir klasör)</translation>
    </message>
    <message>
        <source>not a regular file (a named pipe)</source>
        <translation>normal bir dosya değil (adlandırılmış bir kanal)</translation>
    </message>
    <message>
        <source>not a regular file (a socket)</source>
        <translation>normal bir dosya değil (bir soket)</translation>
    </message>
    <message>
        <source>not a regular file (a device)</source>
        <translation>normal bir dosya değil (bir aygıt)</translation>
    </message>
    <message>
        <source>not a regular file</source>
        <translation>normal bir dosya değil</translation>
    </message>
    <message>
        <source>ffmpeg could not be started (%1)</source>
        <translation>ffmpeg başlatılamadı (%1)</translation>
    </message>
    <message>
        <source>ffmpeg was ended by a signal</source>
        <translation>ffmpeg bir sinyalle sonlandırıldı</translation>
    </message>
    <message>
        <source>ffmpeg left no output file</source>
        <translation>ffmpeg bir çıktı dosyası bırakmadı</translation>
    </message>
    <message>
        <source>its subtitles may show unasked: their flags could not be set (%1)</source>
        <translation>altyazıları istenmeden görünebilir: bayrakları ayarlanamadı (%1)</translation>
    </message>
    <message>
        <source>the source went away while it was encoded; its output was not kept</source>
        <translation>kaynak kodlanırken ortadan kalktı; çıktısı saklanmadı</translation>
    </message>
    <message>
        <source>the pieces could not be kept (%1)</source>
        <translation>bölümler saklanamadı (%1)</translation>
    </message>
    <message>
        <source>the pieces could not be joined (%1)</source>
        <translation>bölümler birleştirilemedi (%1)</translation>
    </message>
    <message>
        <source>its name cannot be handed to ffmpeg</source>
        <translation>adı ffmpeg&apos;e aktarılamıyor</translation>
    </message>
    <message>
        <source>encoded without scaling, because it could not be measured</source>
        <translation>ölçülemediği için ölçeklenmeden kodlandı</translation>
    </message>
    <message>
        <source>a piece %1</source>
        <translation>bir bölüm %1</translation>
    </message>
    <message>
        <source>ffmpeg did not list its codecs (%1); tracks are taken as ffprobe names them</source>
        <translation>ffmpeg kodeklerini listelemedi (%1); parçalar ffprobe’un verdiği adlarla alınıyor</translation>
    </message>
    <message>
        <source>status %1</source>
        <translation>çıkış durumu %1</translation>
    </message>
    <message>
        <source>its answer is not a list</source>
        <translation>yanıtı bir liste değil</translation>
    </message>
    <message>
        <source>Error getting video info: %1</source>
        <translation>Video bilgisi alınırken hata: %1</translation>
    </message>
    <message>
        <source>ffprobe could not be started (%1)</source>
        <translation>ffprobe başlatılamadı (%1)</translation>
    </message>
    <message>
        <source>Encoding %1: going on from %2, where an earlier run stopped</source>
        <translation>Kodlanıyor %1: önceki çalıştırmanın durduğu %2 noktasından devam ediliyor</translation>
    </message>
    <message>
        <source>Error encoding %1: %2</source>
        <translation>%1 kodlanırken hata: %2</translation>
    </message>
    <message>
        <source>Could not get video info for %1, encoding without scaling</source>
        <translation>%1 için video bilgisi alınamadı, ölçeklendirme olmadan kodlanıyor</translation>
    </message>
    <message>
        <source>Encoding %1: %2</source>
        <translation>Kodlanıyor %1: %2</translation>
    </message>
    <message>
        <source>This ffmpeg cannot write a long file in pieces (it has no segment muxer): each is encoded in one pass, and one stopped begins again</source>
        <translation>Bu ffmpeg uzun bir dosyayı parçalar halinde yazamıyor (segment muxer&apos;ı yok): her biri tek geçişte kodlanır ve durdurulan baştan başlar</translation>
    </message>
    <message>
        <source>ffmpeg&apos;s output could not be read (%1)</source>
        <translation>ffmpeg&apos;in çıktısı okunamadı (%1)</translation>
    </message>
    <message>
        <source>ffmpeg&apos;s output is not a whole MP4 file</source>
        <translation>ffmpeg&apos;in çıktısı tam bir MP4 dosyası değil</translation>
    </message>
    <message>
        <source>its output is not whole (%1); it was not kept</source>
        <extracomment>Why a finished file was not kept: %1 says what it lacks (&quot;its picture ends at 1:00 of the source&apos;s 2:50&quot;)</extracomment>
        <translation>çıktısı tam değil (%1); saklanmadı</translation>
    </message>
    <message>
        <source>their manifest does not read</source>
        <translation>manifest dosyası okunamıyor</translation>
    </message>
    <message>
        <source>Encoding %1: the pieces an earlier run kept were thrown away (%2); it begins again from 0</source>
        <translation>Kodlanıyor %1: önceki bir çalıştırmanın sakladığı parçalar atıldı (%2); 0&apos;dan yeniden başlanıyor</translation>
    </message>
    <message>
        <source>Encoding %1: going on from its pieces, the source seemed to end at %2; it is encoded again from 0</source>
        <translation>Kodlanıyor %1: parçalarından devam edilirken kaynak %2 konumunda bitmiş gibi göründü; 0&apos;dan yeniden kodlanıyor</translation>
    </message>
    <message>
        <source>Encoding %1: its times jump (a recording that restarts its clock), so it is encoded in one pass, and if stopped begins again</source>
        <translation>Kodlanıyor %1: zaman damgaları sıçrıyor (saatini yeniden başlatan bir kayıt), bu yüzden tek geçişte kodlanıyor ve durdurulursa baştan başlıyor</translation>
    </message>
    <message>
        <source>not a whole MP4 file</source>
        <translation>tam bir MP4 dosyası değil</translation>
    </message>
    <message>
        <source>not one picture track</source>
        <translation>tek bir görüntü parçasından oluşmuyor</translation>
    </message>
    <message>
        <source>unreadable</source>
        <translation>okunamıyor</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>Why the pieces of a long file kept by an earlier run were thrown away: %1 names one, %2 says what is wrong with it</extracomment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>missing</source>
        <translation>yok</translation>
    </message>
    <message>
        <source>%1 bytes, not the %2 recorded</source>
        <translation>kayıtlı %2 bayt değil, %1 bayt</translation>
    </message>
    <message>
        <source>other frames than recorded</source>
        <translation>kareler kayıtlı olanlardan farklı</translation>
    </message>
    <message>
        <source>other bytes than recorded</source>
        <translation>baytlar kayıtlı olanlardan farklı</translation>
    </message>
    <message>
        <source>its end is not where its frames end</source>
        <translation>sonu, karelerinin bittiği yerde değil</translation>
    </message>
    <message>
        <source>Encoding %1: the copy failed (%2)</source>
        <translation>Kodlanıyor %1: kopyalama başarısız oldu (%2)</translation>
    </message>
    <message>
        <source>encoded: the copy failed</source>
        <extracomment>In the closing box&apos;s details: ffmpeg could not copy a picture that plays on a TV, so it was encoded</extracomment>
        <translation>kodlandı: kopyalama başarısız oldu</translation>
    </message>
    <message>
        <source>an earlier version kept them without what proves them</source>
        <translation>daha eski bir sürüm bunları doğrulanmalarını sağlayan bilgi olmadan sakladı</translation>
    </message>
    <message>
        <source>Encoding %1: its times could not be read to know whether they jump, so it is encoded in one pass, and if stopped begins again</source>
        <translation>Kodlanıyor %1: sıçrayıp sıçramadıklarını anlamak için zaman damgaları okunamadı, bu yüzden tek geçişte kodlanıyor ve durdurulursa baştan başlıyor</translation>
    </message>
</context>
<context>
    <name>kestrova::FileProgress</name>
    <message>
        <source>%1%</source>
        <extracomment>A percentage (&quot;45%&quot;): write it as the language does (&quot;%1 %&quot; in French, &quot;%%1&quot; in Turkish)</extracomment>
        <translation>%%1</translation>
    </message>
    <message>
        <source>, at %1 of %2</source>
        <extracomment>In &quot;the source ends early, at 1:02 of 5:00 (...)&quot;: where the picture stops (%1) and the length (%2)</extracomment>
        <translation>, %1 / %2 konumunda</translation>
    </message>
    <message>
        <source>, at %1</source>
        <extracomment>In &quot;the source ends early, at 1:02 (...)&quot;: where the picture stops</extracomment>
        <translation>, %1 konumunda</translation>
    </message>
    <message>
        <source>the source ends early%1 (an incomplete download or a damaged file?)</source>
        <extracomment>A warning about a source; %1 is empty or &quot;, at 1:02 of 5:00&quot;</extracomment>
        <translation>kaynak erken bitiyor%1 (eksik bir indirme ya da hasarlı bir dosya mı?)</translation>
    </message>
    <message numerus="yes">
        <source>the source has %n decoding errors; parts of the picture or sound may be damaged</source>
        <extracomment>A warning about a source; %n is at least 10</extracomment>
        <translation>
            <numerusform>kaynakta %n kod çözme hatası var; görüntünün ya da sesin bazı kısımları hasarlı olabilir</numerusform>
        </translation>
    </message>
    <message>
        <source>the output has no picture</source>
        <translation>çıktıda görüntü yok</translation>
    </message>
    <message>
        <source>its picture ends at %1 of the source&apos;s %2</source>
        <extracomment>Why a finished output was not kept: its picture is shorter than the source&apos;s (%1 and %2 as 1:05)</extracomment>
        <translation>görüntüsü %1 konumunda bitiyor, kaynağınki ise %2</translation>
    </message>
    <message>
        <source>its sound track %1 ends at %2 of the source&apos;s %3</source>
        <extracomment>Why a finished output was not kept: sound track %1 is shorter than the source&apos;s (%2 and %3 as 1:05)</extracomment>
        <translation>%1 numaralı ses parçası %2 konumunda bitiyor, kaynaktaki ise %3</translation>
    </message>
</context>
<context>
    <name>kestrova::FileSystem</name>
    <message>
        <source>could not be written to the drive (%1)</source>
        <translation>sürücüye yazılamadı (%1)</translation>
    </message>
    <message>
        <source>could not be opened to write it to the drive (%1)</source>
        <translation>sürücüye yazmak için açılamadı (%1)</translation>
    </message>
    <message>
        <source>the older %1 is open in another program (a player?) and cannot be replaced; close it and run the batch again</source>
        <translation>eski %1 başka bir programda (bir oynatıcıda mı?) açık ve değiştirilemiyor; onu kapatıp toplu işi yeniden çalıştırın</translation>
    </message>
    <message>
        <source>a folder named %1 is in the output folder, where the output goes</source>
        <translation>çıkış klasöründe, çıktının gideceği yerde %1 adlı bir klasör var</translation>
    </message>
    <message>
        <source>the older %1 is read-only and cannot be replaced</source>
        <translation>eski %1 salt okunur ve değiştirilemiyor</translation>
    </message>
    <message>
        <source>the finished file could not be moved into place (%1)</source>
        <translation>tamamlanan dosya yerine taşınamadı (%1)</translation>
    </message>
    <message>
        <source>Windows error %1</source>
        <extracomment>Windows gave no words for its error number %1</extracomment>
        <translation>Windows hatası %1</translation>
    </message>
    <message>
        <source>%1 Windows error %2</source>
        <extracomment>%1 is Windows&apos; own words for the error, %2 its number</extracomment>
        <translation>%1 Windows hatası %2</translation>
    </message>
</context>
<context>
    <name>kestrova::FolderWatch</name>
    <message>
        <source>Watching %1: a file is taken once unchanged for %2 s; the folder is looked at every %3 s</source>
        <translation>%1 izleniyor: bir dosya %2 sn boyunca değişmeden kalınca alınır; klasöre her %3 sn’de bir bakılır</translation>
    </message>
    <message>
        <source>Not encoding %1: it is an output of Kestrova</source>
        <translation>%1 kodlanmıyor: bir Kestrova çıktısı</translation>
    </message>
    <message>
        <source>Cannot list the input folder %1: %2; looking again in %3 s</source>
        <translation>Giriş klasörü %1 listelenemiyor: %2; %3 sn sonra yeniden bakılacak</translation>
    </message>
    <message>
        <source>Not listed: %1</source>
        <translation>Listelenmedi: %1</translation>
    </message>
</context>
<context>
    <name>kestrova::KeepAwake</name>
    <message>
        <source>Could not keep the machine awake during the batch: %1</source>
        <translation>Toplu iş sırasında bilgisayar uyanık tutulamadı: %1</translation>
    </message>
    <message>
        <source>Could not keep the machine awake during the batch</source>
        <translation>Toplu iş sırasında bilgisayar uyanık tutulamadı</translation>
    </message>
    <message>
        <source>no session bus</source>
        <extracomment>Why the machine could not be kept awake: the desktop&apos;s message bus is not there</extracomment>
        <translation>oturum veri yolu yok</translation>
    </message>
</context>
<context>
    <name>kestrova::OutputFolder</name>
    <message>
        <source>the output folder is missing or not writable (%1)</source>
        <translation>çıkış klasörü yok ya da yazılabilir değil (%1)</translation>
    </message>
    <message>
        <source>the output folder is missing or not writable (not a folder)</source>
        <translation>çıkış klasörü yok ya da yazılabilir değil (bir klasör değil)</translation>
    </message>
    <message>
        <source>its output folder %1 cannot be made (it leaves the output folder)</source>
        <translation>çıktısının klasörü %1 oluşturulamıyor (çıkış klasörünün dışına çıkıyor)</translation>
    </message>
    <message>
        <source>its output folder %1 cannot be made (%2)</source>
        <extracomment>Why a file failed: %1 is the subfolder of the output folder it goes in, %2 the system&apos;s words</extracomment>
        <translation>çıktısının klasörü %1 oluşturulamıyor (%2)</translation>
    </message>
    <message>
        <source>the output&apos;s subfolder %1 is a link; nothing is written through links</source>
        <translation>çıktının alt klasörü %1 bir bağlantı; bağlantılar üzerinden hiçbir şey yazılmaz</translation>
    </message>
    <message>
        <source>its output folder %1 cannot be made (not a folder)</source>
        <translation>çıktısının klasörü %1 oluşturulamıyor (bir klasör değil)</translation>
    </message>
    <message>
        <source>no space left on the output drive (%1)</source>
        <translation>çıkış sürücüsünde yer kalmadı (%1)</translation>
    </message>
    <message>
        <source>the output folder could not be written to</source>
        <translation>çıkış klasörüne yazılamadı</translation>
    </message>
    <message>
        <source>the finished file %1</source>
        <extracomment>Why a file failed: %1 says what went wrong (&quot;could not be written to the drive (...)&quot;)</extracomment>
        <translation>tamamlanan dosya %1</translation>
    </message>
    <message>
        <source>the finished file could not be opened to write it to the drive (%1)</source>
        <translation>tamamlanan dosya sürücüye yazmak için açılamadı (%1)</translation>
    </message>
    <message>
        <source>the finished file could not be moved into place (%1)</source>
        <translation>tamamlanan dosya yerine taşınamadı (%1)</translation>
    </message>
    <message>
        <source>%1 in the output folder is not a folder of this program&apos;s</source>
        <translation>çıkış klasöründeki %1, bu programa ait bir klasör değil</translation>
    </message>
    <message>
        <source>%1 in the output folder belongs to another user</source>
        <translation>çıkış klasöründeki %1 başka bir kullanıcıya ait</translation>
    </message>
    <message>
        <source>%1 could not be written (%2)</source>
        <translation>%1 yazılamadı (%2)</translation>
    </message>
    <message>
        <source>could not be opened to write it to the drive (%1)</source>
        <translation>sürücüye yazmak için açılamadı (%1)</translation>
    </message>
    <message>
        <source>%1 in the output folder is a link; it was not followed or replaced</source>
        <translation>çıkış klasöründeki %1 bir bağlantı; ne izlendi ne de değiştirildi</translation>
    </message>
</context>
<context>
    <name>kestrova::OutputNames</name>
    <message>
        <source>would overwrite %1, which this batch also encodes</source>
        <extracomment>Why a file is not encoded: its output&apos;s name %1 is the name of another source of the batch</extracomment>
        <translation>bu toplu işin de kodladığı %1 dosyasının üzerine yazardı</translation>
    </message>
    <message>
        <source>would overwrite %1, which an earlier file of this batch wrote</source>
        <extracomment>Why a file is not encoded: two sources would both make the output named %1</extracomment>
        <translation>bu toplu işin daha önceki bir dosyasının yazdığı %1 dosyasının üzerine yazardı</translation>
    </message>
</context>
<context>
    <name>kestrova::OutputPlan</name>
    <message>
        <source>no language</source>
        <extracomment>In a list of a film&apos;s tracks&apos; languages (&quot;eng, no language&quot;), a track with no language tag</extracomment>
        <translation>dil yok</translation>
    </message>
    <message numerus="yes">
        <source>%n picture subtitle tracks</source>
        <extracomment>The start of &quot;2 picture subtitle tracks (eng, fra) cannot be kept in MP4&quot;: subtitles stored as pictures</extracomment>
        <translation>
            <numerusform>%n resim tabanlı altyazı parçası</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n subtitle tracks</source>
        <extracomment>The start of &quot;2 subtitle tracks (eng, fra) ...&quot;: text subtitles</extracomment>
        <translation>
            <numerusform>%n altyazı parçası</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n audio tracks</source>
        <extracomment>The start of &quot;2 audio tracks (eng, fra) ...&quot;</extracomment>
        <translation>
            <numerusform>%n ses parçası</numerusform>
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
        <translation>%1 (%2) MP4 içinde tutulamıyor</translation>
    </message>
    <message>
        <source>unknown</source>
        <extracomment>A subtitle format ffmpeg gave no name for, in a list of format names (&quot;ass, unknown&quot;)</extracomment>
        <translation>bilinmiyor</translation>
    </message>
    <message>
        <source>%1 (%2) in a format MP4 cannot hold (%3)</source>
        <extracomment>%1 is &quot;2 subtitle tracks&quot;, %2 their languages (&quot;eng, fra&quot;), %3 their formats&apos; names (&quot;dvb_teletext&quot;)</extracomment>
        <translation>%1 (%2), MP4&apos;ün tutamadığı bir biçimde (%3)</translation>
    </message>
    <message>
        <source>%1 (%2) that ffmpeg cannot read left out</source>
        <extracomment>%1 is &quot;2 subtitle tracks&quot; or &quot;2 audio tracks&quot;, %2 their languages (&quot;eng, fra&quot;)</extracomment>
        <translation>ffmpeg&apos;in okuyamadığı %1 (%2) atlandı</translation>
    </message>
    <message>
        <source>%1 (%2) left out: this ffmpeg cannot write MP4 text</source>
        <extracomment>%1 is &quot;2 subtitle tracks&quot;, %2 their languages (&quot;eng, fra&quot;); MP4 text is MP4&apos;s subtitle format</extracomment>
        <translation>%1 (%2) atlandı: bu ffmpeg MP4 metin altyazısı yazamıyor</translation>
    </message>
    <message>
        <source>%1 (%2) left out: AAC cannot carry its %3 channels as they are, and ffmpeg cannot tell which is which to down-mix them</source>
        <extracomment>%1 is &quot;1 audio track&quot;, %2 its language (&quot;eng&quot;), %3 its number of channels (10)</extracomment>
        <translation>%1 (%2) atlandı: AAC, %3 kanalı olduğu gibi taşıyamıyor ve ffmpeg, kanalları indirgemek için hangisinin hangisi olduğunu anlayamıyor</translation>
    </message>
    <message>
        <source>%1 (%2) left out: AAC cannot carry their channels as they are, and ffmpeg cannot tell which is which to down-mix them</source>
        <extracomment>%1 is &quot;2 audio tracks&quot;, %2 their languages (&quot;eng, fra&quot;)</extracomment>
        <translation>%1 (%2) atlandı: AAC bu kanalları olduğu gibi taşıyamıyor ve ffmpeg, kanalları indirgemek için hangisinin hangisi olduğunu anlayamıyor</translation>
    </message>
    <message>
        <source>%1 (%2) down-mixed to %3: AAC cannot carry its %4 channels as they are</source>
        <extracomment>%1 is &quot;1 audio track&quot;, %2 its language (&quot;eng&quot;), %3 &quot;5.1&quot;, &quot;stereo&quot; or &quot;mono&quot;, %4 its channels (10)</extracomment>
        <translation>%1 (%2) %3 olarak indirgendi: AAC, %4 kanalı olduğu gibi taşıyamıyor</translation>
    </message>
    <message>
        <source>%1 (%2) down-mixed to %3: AAC cannot carry their channels as they are</source>
        <extracomment>%1 is &quot;2 audio tracks&quot;, %2 their languages (&quot;eng, fra&quot;), %3 &quot;5.1&quot;, &quot;stereo&quot; or &quot;mono&quot;</extracomment>
        <translation>%1 (%2) %3 olarak indirgendi: AAC bu kanalları olduğu gibi taşıyamıyor</translation>
    </message>
    <message numerus="yes">
        <source>%n more video streams left out: the output keeps one picture</source>
        <extracomment>A film with more than one picture: the output keeps the first, %n more are left out</extracomment>
        <translation>
            <numerusform>%n video akışı daha atlandı: çıktı yalnızca bir görüntü tutar</numerusform>
        </translation>
    </message>
    <message>
        <source>the attached picture %1 is in a format ffmpeg cannot take as a cover</source>
        <extracomment>%1 is the attached picture&apos;s name (or several, &quot;a.png, b.bmp&quot;); a cover is the picture a player shows</extracomment>
        <translation>ekli resim %1, ffmpeg&apos;in kapak olarak alamadığı bir biçimde</translation>
    </message>
    <message>
        <source>HDR picture kept as it is: %1</source>
        <extracomment>%1 is why the picture could not be tone-mapped to SDR</extracomment>
        <translation>HDR görüntü olduğu gibi bırakıldı: %1</translation>
    </message>
    <message>
        <source>the picture is %1, not H.264</source>
        <extracomment>Why a picture was encoded, not copied: %1 is its codec (&quot;HEVC&quot;)</extracomment>
        <translation>görüntü %1, H.264 değil</translation>
    </message>
    <message>
        <source>profile %1 is not Constrained Baseline, Main or High</source>
        <extracomment>Why a picture was encoded, not copied: %1 is its H.264 profile as ffprobe names it (&quot;High 10&quot;)</extracomment>
        <translation>%1 profili Constrained Baseline, Main ya da High değil</translation>
    </message>
    <message>
        <source>its pixels (%1) are not 8-bit 4:2:0</source>
        <extracomment>Why a picture was encoded, not copied: %1 is its pixel format as ffmpeg names it (&quot;yuv420p10le&quot;)</extracomment>
        <translation>pikselleri (%1) 8 bit 4:2:0 değil</translation>
    </message>
    <message>
        <source>its level is not marked</source>
        <translation>düzeyi belirtilmemiş</translation>
    </message>
    <message>
        <source>its size and frame rate need level %1, above 4.2</source>
        <extracomment>Why a picture was encoded, not copied: %1 is an H.264 level (&quot;5.1&quot;)</extracomment>
        <translation>boyutu ve kare hızı 4.2&apos;nin üstünde %1 düzeyini gerektiriyor</translation>
    </message>
    <message>
        <source>level %1 is above %2</source>
        <extracomment>Why a picture was encoded, not copied: %1 is its H.264 level, %2 the highest copied (&quot;4.1&quot;)</extracomment>
        <translation>%1 düzeyi %2 düzeyinin üstünde</translation>
    </message>
    <message>
        <source>its bit rate is not known</source>
        <translation>bit hızı bilinmiyor</translation>
    </message>
    <message>
        <source>bit rate %1 Mbit/s is above level %2&apos;s %3 Mbit/s</source>
        <extracomment>Why a picture was encoded, not copied: %1 its bit rate and %3 the limit of level %2, both in Mbit/s</extracomment>
        <translation>%1 Mbit/s bit hızı, %2 düzeyinin %3 Mbit/s sınırının üstünde</translation>
    </message>
    <message>
        <source>it is interlaced</source>
        <translation>geçmeli (interlaced)</translation>
    </message>
    <message>
        <source>it is HDR (%1)</source>
        <extracomment>Why a picture was encoded, not copied: %1 is &quot;PQ&quot; or &quot;HLG&quot;</extracomment>
        <translation>HDR (%1)</translation>
    </message>
    <message>
        <source>its colours are BT.2020</source>
        <translation>renkleri BT.2020</translation>
    </message>
    <message>
        <source>it is stored turned by %1 degrees</source>
        <extracomment>Why a picture was encoded, not copied: %1 is the degrees it is turned by (90)</extracomment>
        <translation>%1 derece döndürülmüş olarak kaydedilmiş</translation>
    </message>
    <message>
        <source>its pixels are not square (%1)</source>
        <extracomment>Why a picture was encoded, not copied: %1 is its pixels&apos; shape (&quot;4:3&quot;)</extracomment>
        <translation>pikselleri kare değil (%1)</translation>
    </message>
    <message>
        <source>its shorter side (%1) is above %2</source>
        <extracomment>Why a picture was encoded, not copied: %1 is its shorter side, %2 the chosen maximum (720)</extracomment>
        <translation>kısa kenarı (%1) %2 değerinin üstünde</translation>
    </message>
    <message>
        <source>picture copied as it was (H.264 %1, level %2)</source>
        <extracomment>In the closing box&apos;s details: the picture went into the output as it was; %1 is its H.264 profile (&quot;High&quot;), %2 its level (&quot;4.0&quot;)</extracomment>
        <translation>görüntü olduğu gibi kopyalandı (H.264 %1, düzey %2)</translation>
    </message>
    <message>
        <source>; sound encoded to AAC</source>
        <extracomment>Follows &quot;picture copied as it was (H.264 High, level 4.0)&quot; when a sound track was not AAC-LC</extracomment>
        <translation>; ses AAC olarak kodlandı</translation>
    </message>
    <message>
        <source>encoded: %1</source>
        <extracomment>In the closing box&apos;s details: the picture missed being copied by one condition, %1 (&quot;level 5.1 is above 4.1&quot;)</extracomment>
        <translation>kodlandı: %1</translation>
    </message>
</context>
<context>
    <name>kestrova::Power</name>
    <message>
        <source>no system bus to ask the login manager on</source>
        <translation>oturum yöneticisine sorulacak sistem veri yolu yok</translation>
    </message>
    <message>
        <source>the login manager did not answer (%1)</source>
        <translation>oturum yöneticisi yanıt vermedi (%1)</translation>
    </message>
    <message>
        <source>the system does not allow it (%1: %2)</source>
        <extracomment>Why the machine did not sleep or shut down: %1 is the login manager&apos;s question (CanSuspend), %2 its answer (no, challenge)</extracomment>
        <translation>sistem buna izin vermiyor (%1: %2)</translation>
    </message>
    <message>
        <source>the login manager refused (%1)</source>
        <translation>oturum yöneticisi reddetti (%1)</translation>
    </message>
    <message>
        <source>the shutdown privilege was refused (%1)</source>
        <translation>kapatma yetkisi reddedildi (%1)</translation>
    </message>
    <message>
        <source>this system is not asked yet</source>
        <translation>bu sistemde henüz desteklenmiyor</translation>
    </message>
</context>
<context>
    <name>kestrova::Probe</name>
    <message>
        <source>the answer is not JSON (%1)</source>
        <extracomment>Why ffprobe&apos;s answer about a file could not be read: %1 is the parser&apos;s own words</extracomment>
        <translation>yanıt JSON değil (%1)</translation>
    </message>
    <message>
        <source>the size &quot;%1,%2&quot; is not two whole numbers</source>
        <extracomment>Why ffprobe&apos;s answer about a file could not be read: %1 and %2 are the width and height it gave</extracomment>
        <translation>“%1,%2” boyutu iki tam sayı değil</translation>
    </message>
</context>
<context>
    <name>kestrova::SourceListing</name>
    <message>
        <source>Not encoding %1: it is the output of another file of this folder</source>
        <extracomment>A log line: %1 is a file of the input folder left out, since an earlier run made it from another file</extracomment>
        <translation>%1 kodlanmıyor: bu klasördeki başka bir dosyanın çıktısı</translation>
    </message>
    <message>
        <source>%1: the folder cannot be read (%2)</source>
        <translation>%1: klasör okunamıyor (%2)</translation>
    </message>
    <message>
        <source>Not listed: %1</source>
        <extracomment>A log line: %1 is a subfolder that could not be read, and why</extracomment>
        <translation>Listelenmedi: %1</translation>
    </message>
    <message>
        <source>Cannot list the input folder %1: %2</source>
        <extracomment>A line on standard error: %1 is the input folder, %2 the system&apos;s own words</extracomment>
        <translation>Giriş klasörü %1 listelenemiyor: %2</translation>
    </message>
</context>
<context>
    <name>kestrova::TimeLeft</name>
    <message numerus="yes">
        <source>About %n seconds left</source>
        <extracomment>The estimate under the overall bar; %n is a multiple of 5</extracomment>
        <translation>
            <numerusform>Yaklaşık %n saniye kaldı</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>About %n minutes left</source>
        <extracomment>The estimate under the overall bar</extracomment>
        <translation>
            <numerusform>Yaklaşık %n dakika kaldı</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>About %n hours left</source>
        <extracomment>The estimate under the overall bar, whole hours</extracomment>
        <translation>
            <numerusform>Yaklaşık %n saat kaldı</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n hours</source>
        <extracomment>The hours of &quot;About %1 %2 left&quot;</extracomment>
        <translation>
            <numerusform>%n saat</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n minutes</source>
        <extracomment>The minutes of &quot;About %1 %2 left&quot;</extracomment>
        <translation>
            <numerusform>%n dakika</numerusform>
        </translation>
    </message>
    <message>
        <source>About %1 %2 left</source>
        <extracomment>The estimate under the overall bar: %1 is the hours (&quot;2 hours&quot;), %2 the minutes (&quot;5 minutes&quot;)</extracomment>
        <translation>Yaklaşık %1 %2 kaldı</translation>
    </message>
</context>
<context>
    <name>kestrova::WhenDone</name>
    <message>
        <source>Sleep</source>
        <extracomment>A choice of the &quot;When done:&quot; list: put the machine to sleep</extracomment>
        <translation>Uyku moduna geç</translation>
    </message>
    <message>
        <source>Shut down</source>
        <extracomment>A choice of the &quot;When done:&quot; list: turn the machine off</extracomment>
        <translation>Bilgisayarı kapat</translation>
    </message>
    <message>
        <source>Do nothing</source>
        <extracomment>A choice of the &quot;When done:&quot; list: the machine stays on (the default)</extracomment>
        <translation>Hiçbir şey yapma</translation>
    </message>
    <message numerus="yes">
        <source>Shutting down in %n seconds</source>
        <extracomment>The countdown once a batch is done, counting down to 0 each second; Cancel stops it</extracomment>
        <translation>
            <numerusform>%n saniye içinde kapatılıyor</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Going to sleep in %n seconds</source>
        <extracomment>The countdown once a batch is done, counting down to 0 each second; Cancel stops it</extracomment>
        <translation>
            <numerusform>%n saniye içinde uyku moduna geçiliyor</numerusform>
        </translation>
    </message>
    <message>
        <source>Could not shut down: %1</source>
        <extracomment>In the status line: %1 is the system&apos;s reason, in its own words</extracomment>
        <translation>Kapatılamadı: %1</translation>
    </message>
    <message>
        <source>Could not go to sleep: %1</source>
        <extracomment>In the status line: %1 is the system&apos;s reason, in its own words</extracomment>
        <translation>Uyku moduna geçilemedi: %1</translation>
    </message>
</context>
<context>
    <name>kestrova::WorkFolders</name>
    <message>
        <source>the output folder could not be written to</source>
        <extracomment>Why a file failed</extracomment>
        <translation>çıkış klasörüne yazılamadı</translation>
    </message>
    <message>
        <source>another Kestrova (on host %1) is writing %2</source>
        <extracomment>Why a file is left alone: another machine (%1 is its host name) writes its output, named %2</extracomment>
        <translation>başka bir Kestrova (%1 ana makinesinde) %2 dosyasını yazıyor</translation>
    </message>
    <message>
        <source>another Kestrova is writing %1</source>
        <extracomment>Why a file is left alone: another Kestrova on this machine writes its output, named %1</extracomment>
        <translation>başka bir Kestrova %1 dosyasını yazıyor</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>Re-encodes a folder of videos for TV and computer playback. Without a display, use kestrova-cli.</source>
        <extracomment>kestrova --help; kestrova-cli is the command&apos;s name</extracomment>
        <translation>Bir video klasörünü TV ve bilgisayarda oynatılmak üzere yeniden kodlar. Ekran yoksa kestrova-cli kullanın.</translation>
    </message>
    <message>
        <source>The folder of videos to encode.</source>
        <extracomment>kestrova --help: what the argument INPUT_FOLDER is (the name itself stays as it is)</extracomment>
        <translation>Kodlanacak videoların klasörü.</translation>
    </message>
    <message>
        <source>Where the MP4 files go.</source>
        <extracomment>kestrova --help: what the argument OUTPUT_FOLDER is (the name itself stays as it is)</extracomment>
        <translation>MP4 dosyalarının gideceği yer.</translation>
    </message>
    <message>
        <source>Kestrova: no folder %1</source>
        <extracomment>On standard error: %1 is what was given on the command line</extracomment>
        <translation>Kestrova: %1 diye bir klasör yok</translation>
    </message>
</context>
</TS>
