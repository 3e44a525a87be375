<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja" sourcelanguage="en">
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
        <translation>INPUT_FOLDER（-r の場合はサブフォルダーも）のすべての動画ファイルを、テレビや
パソコンで再生できる MP4 ファイルとして OUTPUT_FOLDER に再エンコードします。
Kestrova のウィンドウと同じ処理です。</translation>
    </message>
    <message>
        <source>The most lines the shorter side keeps: 1080 (the default) or 720.</source>
        <translation>短辺に残す最大ライン数：1080（既定）または
720。</translation>
    </message>
    <message>
        <source>Leave out a source whose output is already complete and made from it as it is now, for the same maximum (its time, stamp and length).</source>
        <translation>出力ファイルがすでに完全で、現在のソースから同
じ最大解像度で作られているソースを除外します
（出力の日時、元ファイルの記録、長さで判定）。</translation>
    </message>
    <message>
        <source>Take only the sources whose names fall to shard K of N, so that N machines or processes share one folder.</source>
        <translation>名前がシャード K/N に該当するソースだけを処理
し、N 台のマシンまたは N 個のプロセスで 1 つの
フォルダーを分担します。</translation>
    </message>
    <message>
        <source>Take the subfolders too (not hidden ones, nor links to folders), each output in the same subfolder of OUTPUT_FOLDER.</source>
        <translation>サブフォルダーも処理します（隠しフォルダーと
フォルダーへのリンクは除く）。出力先は
OUTPUT_FOLDER 内の同じサブフォルダーです。</translation>
    </message>
    <message>
        <source>Keep going once the folder is done: encode each new or changed video file once it has stopped changing, until stopped (Ctrl+C, SIGTERM). Files already converted are left out, as with --skip-done.</source>
        <translation>フォルダーの処理後も続行し、新しいまたは変更さ
れた動画ファイルを、変更が止まった時点で
エンコードします。停止（Ctrl+C、SIGTERM）まで続
きます。変換済みのファイルは --skip-done と同様
に除外します。</translation>
    </message>
    <message>
        <source>With --watch: how long a file must stay unchanged before it is taken (default 60), so that a copy under way is never taken half-written.</source>
        <translation>--watch と併用：ファイルを処理するまでに変更が
ない状態が続くべき時間（既定 60）。コピー中の書
きかけのファイルを処理しないためです。</translation>
    </message>
    <message>
        <source>With --watch: how often the folder is looked at (default 30); network drives send no word of changes.</source>
        <translation>--watch と併用：フォルダーを確認する間隔（既定
30）。ネットワークドライブからは変更の通知があ
りません。</translation>
    </message>
    <message>
        <source>Once the batch has ended by itself (not stopped), put the machine to sleep or shut it down, after a countdown on standard error that Ctrl+C cancels.</source>
        <translation>バッチが（停止されずに）最後まで終わったら、
マシンをスリープまたはシャットダウンします。そ
の前に標準エラー出力でカウントダウンし、Ctrl+C
で取り消せます。</translation>
    </message>
    <message>
        <source>With --when-done: the countdown (default 60).</source>
        <translation>--when-done と併用：カウントダウン（既定 60）。</translation>
    </message>
    <message>
        <source>Write one JSON object a line, for schedulers and dashboards.</source>
        <translation>1 行に 1 つの JSON オブジェクトを出力します
（スケジューラーやダッシュボード向け）。</translation>
    </message>
    <message>
        <source>Say nothing while the batch runs: only its summary.</source>
        <translation>バッチの実行中は何も出力しません。最後に概要だ
けを出力します。</translation>
    </message>
    <message>
        <source>Show this help.</source>
        <translation>このヘルプを表示します。</translation>
    </message>
    <message>
        <source>Show the version.</source>
        <translation>バージョンを表示します。</translation>
    </message>
    <message>
        <source>The folder of videos to encode.</source>
        <translation>エンコードする動画のフォルダー。</translation>
    </message>
    <message>
        <source>Where the MP4 files go (made if missing).</source>
        <translation>MP4 ファイルの保存先（なければ作成します）。</translation>
    </message>
    <message>
        <source>kestrova-cli: %1
Try &apos;kestrova-cli --help&apos; for more information.</source>
        <extracomment>%1 is one of the usage errors below; --help and kestrova-cli stay as they are</extracomment>
        <translation>kestrova-cli: %1
詳しくは「kestrova-cli --help」を実行してください。</translation>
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
終了ステータス：0 すべてのファイルをエンコード、1 一部のファイルが失敗したか
レポートを書き込めなかった、2 使い方の誤りまたはフォルダーを読み取れない、
3 ffmpeg または ffprobe が見つからない、130 中断（Ctrl+C。SIGTERM と SIGHUP
でも停止し、シェルが想定するとおりそのシグナルで終了します。停止するまで
動き続ける --watch も同様です）。
</translation>
    </message>
    <message>
        <source>an input folder and an output folder are needed</source>
        <translation>入力フォルダーと出力フォルダーを指定する必要があります</translation>
    </message>
    <message>
        <source>only an input folder and an output folder are taken</source>
        <translation>指定できるのは入力フォルダーと出力フォルダーの 2 つだけです</translation>
    </message>
    <message>
        <source>--max is 1080 or 720, not &apos;%1&apos;</source>
        <translation>--max には 1080 か 720 を指定してください（「%1」は無効です）</translation>
    </message>
    <message>
        <source>--shard is K/N with 1 &lt;= K &lt;= N, not &apos;%1&apos;</source>
        <translation>--shard には 1 &lt;= K &lt;= N の K/N を指定してください（「%1」は無効です）</translation>
    </message>
    <message>
        <source>--settle and --poll go with --watch</source>
        <translation>--settle と --poll は --watch と併用します</translation>
    </message>
    <message>
        <source>--settle is a number of seconds, not &apos;%1&apos;</source>
        <translation>--settle には秒数を指定してください（「%1」は無効です）</translation>
    </message>
    <message>
        <source>--poll is a number of seconds above 0, not &apos;%1&apos;</source>
        <translation>--poll には 0 より大きい秒数を指定してください（「%1」は無効です）</translation>
    </message>
    <message>
        <source>--when-done is sleep or shutdown, not &apos;%1&apos;</source>
        <translation>--when-done には sleep か shutdown を指定してください（「%1」は無効です）</translation>
    </message>
    <message>
        <source>--when-done does not go with --watch, which runs until stopped</source>
        <translation>--when-done は、停止するまで動き続ける --watch とは併用できません</translation>
    </message>
    <message>
        <source>--when-done-after goes with --when-done</source>
        <translation>--when-done-after は --when-done と併用します</translation>
    </message>
    <message>
        <source>--when-done-after is a number of seconds, not &apos;%1&apos;</source>
        <translation>--when-done-after には秒数を指定してください（「%1」は無効です）</translation>
    </message>
    <message>
        <source> %1 %2%  %3% done</source>
        <extracomment>The live line on a terminal, after &quot;[3/10] name&quot;: %1 is the bar, %2 the file&apos;s percentage, %3 the batch&apos;s</extracomment>
        <translation> %1 %2%  全体 %3% 完了</translation>
    </message>
    <message>
        <source>Encoding %1/%2: %3</source>
        <extracomment>The report: file %1 of %2 begins; %3 is its name</extracomment>
        <translation>エンコード中 %1/%2：%3</translation>
    </message>
    <message>
        <source>Encoded %1/%2: %3</source>
        <extracomment>The report: file %1 of %2, named %3, is encoded</extracomment>
        <translation>エンコード完了 %1/%2：%3</translation>
    </message>
    <message>
        <source> (%1)</source>
        <extracomment>After &quot;Encoded 1/2: name&quot;: %1 is a warning about the output</extracomment>
        <translation>（%1）</translation>
    </message>
    <message>
        <source>Failed %1/%2: %3: %4</source>
        <extracomment>The report: file %1 of %2, named %3, failed; %4 is why</extracomment>
        <translation>失敗 %1/%2：%3：%4</translation>
    </message>
    <message>
        <source>Already done %1/%2: %3</source>
        <extracomment>The report: file %1 of %2, named %3, has an output an earlier run finished, kept as it is</extracomment>
        <translation>完了済み %1/%2：%3</translation>
    </message>
    <message>
        <source>Stopped %1/%2: %3</source>
        <extracomment>The report: file %1 of %2, named %3, was cut short by a stop</extracomment>
        <translation>停止 %1/%2：%3</translation>
    </message>
    <message>
        <source>Failures and warnings:</source>
        <extracomment>The heading of the report&apos;s list of files that failed or came out with a warning</extracomment>
        <translation>失敗と警告：</translation>
    </message>
    <message>
        <source>Interrupted: %1 was stopped and left no output.</source>
        <extracomment>The report&apos;s end after Ctrl+C: %1 is the name of the file that was being encoded</extracomment>
        <translation>中断しました：%1 は停止され、出力は残っていません。</translation>
    </message>
    <message>
        <source>Interrupted: no file was cut short; every file finished is kept.</source>
        <translation>中断しました：途中で打ち切られたファイルはありません。完了したファイルはすべて残っています。</translation>
    </message>
    <message>
        <source>kestrova-cli: the output folder %1 cannot be made</source>
        <extracomment>On standard error: %1 is the output folder given</extracomment>
        <translation>kestrova-cli: 出力フォルダー %1 を作成できません</translation>
    </message>
    <message>
        <source> (Ctrl+C cancels)</source>
        <extracomment>After the countdown (&quot;Going to sleep in 42 seconds&quot;) on standard error</extracomment>
        <translation>（Ctrl+C で取り消し）</translation>
    </message>
    <message>
        <source>shutting down</source>
        <extracomment>The countdown&apos;s end on standard error, after &quot;kestrova-cli: &quot;</extracomment>
        <translation>シャットダウンします</translation>
    </message>
    <message>
        <source>going to sleep</source>
        <translation>スリープします</translation>
    </message>
    <message>
        <source>cancelled; the machine stays on</source>
        <extracomment>Ctrl+C during the countdown, on standard error after &quot;kestrova-cli: &quot;</extracomment>
        <translation>取り消しました。マシンはそのまま動作します</translation>
    </message>
    <message>
        <source>kestrova-cli: cannot write the report: %1</source>
        <extracomment>On standard error: %1 is the system&apos;s reason (&quot;No space left on device&quot;)</extracomment>
        <translation>kestrova-cli: レポートを書き込めません：%1</translation>
    </message>
    <message>
        <source>kestrova-cli: ffmpeg or ffprobe is not installed or not on PATH (each must start and answer &quot;-version&quot; as itself, with status 0, within 5 seconds): %1</source>
        <extracomment>On standard error: %1 is what went wrong with each tool; PATH and &quot;-version&quot; stay as they are</extracomment>
        <translation>kestrova-cli: ffmpeg または ffprobe がインストールされていないか、PATH にありません（どちらも起動でき、5 秒以内に「-version」に自分自身として応答し、ステータス 0 で終了する必要があります）：%1</translation>
    </message>
    <message>
        <source>How many files are encoded at once: auto (the default) starts another while the processors have time to spare and memory for it; 1 is one after another.</source>
        <translation>同時にエンコードするファイル数：auto（既定）は
プロセッサーに余裕があり、メモリーが足りる間は
次のファイルを開始します。1 なら 1 つずつです。</translation>
    </message>
    <message>
        <source>--jobs is auto or a number from 1 to 1024, not &apos;%1&apos;</source>
        <translation>--jobs には auto または 1 から 1024 までの数を指定してください（「%1」は無効です）</translation>
    </message>
    <message>
        <source>Copy video that already plays on a TV (H.264 at a level TVs decode, 8-bit 4:2:0, SDR, within the maximum) as it is, rather than encode it again; AAC sound too.</source>
        <translation>テレビでそのまま再生できる動画（テレビが復号できるレベルの H.264、8 ビット 4:2:0、SDR、最大値以内）は再エンコードせずそのままコピーします。AAC の音声も同様です。</translation>
    </message>
    <message>
        <source>Copying %1</source>
        <extracomment>The live line&apos;s name of a file whose picture is copied as it is, not encoded: %1 is its name</extracomment>
        <translation>コピー中 %1</translation>
    </message>
    <message>
        <source>Copying %1/%2: %3</source>
        <extracomment>The report: file %1 of %2, named %3, already plays on a TV: its picture is copied, not encoded</extracomment>
        <translation>コピー中 %1/%2：%3</translation>
    </message>
    <message>
        <source>Copied %1/%2: %3</source>
        <extracomment>The report: file %1 of %2, named %3, is done, its picture copied as it was</extracomment>
        <translation>コピー完了 %1/%2：%3</translation>
    </message>
</context>
<context>
    <name>kestrova::BatchRun</name>
    <message>
        <source>Encoding %1/%2: %3</source>
        <extracomment>The status line: file %1 of %2 is being encoded; %3 is its name</extracomment>
        <translation>エンコード中 %1/%2：%3</translation>
    </message>
    <message>
        <source>Output folder: %1</source>
        <extracomment>The closing box&apos;s last line: %1 is the output folder</extracomment>
        <translation>出力フォルダー：%1</translation>
    </message>
    <message numerus="yes">
        <source>(%n earlier lines are in the log only)</source>
        <extracomment>The first line of the closing box&apos;s details when they were cut short: %n lines more are in the log</extracomment>
        <translation>
            <numerusform>（それ以前の %n 行はログにのみ記録されています）</numerusform>
        </translation>
    </message>
    <message>
        <source>
Already done: %1</source>
        <extracomment>A line of the closing box, under &quot;Failed: %2&quot;: how many sources an earlier run had finished</extracomment>
        <translation>
完了済み：%1</translation>
    </message>
    <message>
        <source>Stopped by user.</source>
        <extracomment>The status line once the user pressed STOP</extracomment>
        <translation>ユーザーが停止しました。</translation>
    </message>
    <message>
        <source>Stopped</source>
        <extracomment>The title of the box after STOP</extracomment>
        <translation>停止しました</translation>
    </message>
    <message>
        <source>Encoding stopped.

Completed: %1
Failed: %2</source>
        <extracomment>The box after STOP: %1 files were encoded, %2 failed</extracomment>
        <translation>エンコードを停止しました。

エンコード完了：%1
失敗：%2</translation>
    </message>
    <message numerus="yes">
        <source>Complete! %n videos encoded.</source>
        <extracomment>The status line at the end: %n videos were encoded</extracomment>
        <translation>
            <numerusform>完了：%n 本の動画をエンコードしました。</numerusform>
        </translation>
    </message>
    <message>
        <source>Complete!</source>
        <extracomment>The title of the closing box</extracomment>
        <translation>完了</translation>
    </message>
    <message>
        <source>All videos processed!

Successfully encoded: %1
Failed: %2%3</source>
        <extracomment>The closing box: %1 files were encoded, %2 failed; %3 is an &quot;Already done&quot; line or nothing</extracomment>
        <translation>すべての動画を処理しました。

エンコード成功：%1
失敗：%2%3</translation>
    </message>
    <message>
        <source>No video files found in input folder!</source>
        <extracomment>The status line when the input folder holds no video</extracomment>
        <translation>入力フォルダーに動画ファイルが見つかりませんでした。</translation>
    </message>
    <message>
        <source>No Videos Found</source>
        <extracomment>The title of the box when the input folder holds no video</extracomment>
        <translation>動画が見つかりません</translation>
    </message>
    <message>
        <source>No supported video files found.

Supported formats: %1</source>
        <extracomment>The box when the input folder holds no video: %1 is the list of file name endings (&quot;.mp4, .mov, ...&quot;)</extracomment>
        <translation>対応する動画ファイルが見つかりませんでした。

対応形式：%1</translation>
    </message>
    <message numerus="yes">
        <source>Left out %n Mac companion files (._ names)</source>
        <extracomment>A line of the closing box&apos;s details: %n files whose names begin with &quot;._&quot; (made by a Mac beside each file) were not taken as videos</extracomment>
        <translation>
            <numerusform>Mac の付随ファイル %n 個を除外しました（._ で始まる名前）</numerusform>
        </translation>
    </message>
    <message>
        <source>Not started: the input folder cannot be read.</source>
        <extracomment>The status line when the input folder cannot be listed</extracomment>
        <translation>開始していません：入力フォルダーを読み取れません。</translation>
    </message>
    <message>
        <source>Cannot Read Input Folder</source>
        <extracomment>The title of the box when the input folder cannot be listed</extracomment>
        <translation>入力フォルダーを読み取れません</translation>
    </message>
    <message>
        <source>The input folder cannot be read:

%1

%2</source>
        <extracomment>The box when the input folder cannot be listed: %1 is the folder, %2 the system&apos;s reason</extracomment>
        <translation>入力フォルダーを読み取れません：

%1

%2</translation>
    </message>
    <message>
        <source>
Can resume: %1</source>
        <extracomment>A line of the box after STOP, one per long file whose finished pieces are kept: the next START goes on from where it stopped; %1 is the file&apos;s name</extracomment>
        <translation>
再開可能：%1</translation>
    </message>
    <message numerus="yes">
        <source>Encoding %1/%2: %3 and %n more</source>
        <extracomment>The status line with several files encoded at once: the first of them (file %1 of %2, named %3) and how many more</extracomment>
        <translation>
            <numerusform>エンコード中 %1/%2：%3 ほか %n 件</numerusform>
        </translation>
    </message>
    <message>
        <source>Error encoding %1: %2</source>
        <translation>%1 のエンコード中にエラーが発生しました：%2</translation>
    </message>
    <message>
        <source>Not encoding %1: %2</source>
        <translation>%1 はエンコードしません：%2</translation>
    </message>
    <message>
        <source>Not encoding %1: already done (%2 is complete and made from it)</source>
        <translation>%1 はエンコードしません：完了済み（%2 は完全で、このファイルから作成されています）</translation>
    </message>
    <message>
        <source>Copying %1/%2: %3</source>
        <extracomment>The status line: file %1 of %2, named %3, already plays on a TV and is copied, not encoded</extracomment>
        <translation>コピー中 %1/%2：%3</translation>
    </message>
    <message numerus="yes">
        <source>Copying %1/%2: %3 and %n more</source>
        <extracomment>The status line with several files at once: the first of them (file %1 of %2, named %3) is copied</extracomment>
        <translation>
            <numerusform>コピー中 %1/%2：%3 ほか %n 件</numerusform>
        </translation>
    </message>
    <message>
        <source>
Copied as it was: %1</source>
        <extracomment>A line of the closing box, under &quot;Failed: %2&quot;: how many of the files encoded had their picture copied as it was, since it already played on a TV</extracomment>
        <translation>
そのままコピー：%1</translation>
    </message>
</context>
<context>
    <name>kestrova::BatchSession</name>
    <message>
        <source>Checking ffmpeg and ffprobe...</source>
        <extracomment>The status line while START makes sure the two tools run, before a batch begins</extracomment>
        <translation>ffmpeg と ffprobe を確認しています…</translation>
    </message>
    <message>
        <source>Stopped: the batch did not start</source>
        <extracomment>The status line after STOP pressed while START was still checking the tools</extracomment>
        <translation>停止しました：バッチは開始されませんでした</translation>
    </message>
</context>
<context>
    <name>kestrova::ChildProcess</name>
    <message>
        <source>timed out after %1 seconds</source>
        <extracomment>Why a tool gave no answer: %1 is a number of seconds, possibly with decimals</extracomment>
        <translation>%1 秒でタイムアウトしました</translation>
    </message>
    <message>
        <source>ended by a signal</source>
        <translation>シグナルで終了しました</translation>
    </message>
    <message>
        <source>Could not make the job that ends ffmpeg with Kestrova (%1); an encoder may outlive a Kestrova that is killed</source>
        <translation>Kestrova の終了時に ffmpeg も終了させるプロセスグループを作成できませんでした（%1）。Kestrova が強制終了されるとエンコーダーが残る場合があります</translation>
    </message>
    <message>
        <source>Could not set the job that ends ffmpeg with Kestrova (%1); an encoder may outlive a Kestrova that is killed</source>
        <translation>Kestrova の終了時に ffmpeg も終了させるプロセスグループを設定できませんでした（%1）。Kestrova が強制終了されるとエンコーダーが残る場合があります</translation>
    </message>
    <message>
        <source>Could not tie %1 (process %2) to Kestrova&apos;s job (%3); it may outlive a Kestrova that is killed</source>
        <translation>%1（プロセス %2）を Kestrova のプロセスグループに関連付けられませんでした（%3）。Kestrova が強制終了されると残る場合があります</translation>
    </message>
</context>
<context>
    <name>kestrova::EncoderApp</name>
    <message>
        <source>Encoding videos</source>
        <extracomment>Why the machine is kept awake, as the desktop lists it (power settings)</extracomment>
        <translation>動画をエンコード中</translation>
    </message>
    <message>
        <source>Simple video re-encoder for TV/Computer playback</source>
        <translation>テレビ・パソコン再生用のシンプルな動画再エンコーダー</translation>
    </message>
    <message>
        <source>Select folders to begin</source>
        <translation>フォルダーを選択して開始してください</translation>
    </message>
    <message>
        <source>Select Input Folder (Videos to Encode)</source>
        <extracomment>A button of two lines at most, about 35 characters wide</extracomment>
        <translation>入力フォルダーを選択（エンコードする動画）</translation>
    </message>
    <message>
        <source>Include subfolders</source>
        <translation>サブフォルダーを含める</translation>
    </message>
    <message>
        <source>Select Output Folder (Where to Save)</source>
        <extracomment>A button of two lines at most, about 35 characters wide</extracomment>
        <translation>出力フォルダーを選択（保存先）</translation>
    </message>
    <message>
        <source>Maximum Resolution:</source>
        <translation>最大解像度：</translation>
    </message>
    <message>
        <source>Current File Progress</source>
        <translation>現在のファイルの進行状況</translation>
    </message>
    <message>
        <source>Overall Progress</source>
        <translation>全体の進行状況</translation>
    </message>
    <message>
        <source>When done:</source>
        <extracomment>What the machine does once the batch is done: a label before the list &quot;Do nothing&quot;, &quot;Sleep&quot;, &quot;Shut down&quot;</extracomment>
        <translation>完了後：</translation>
    </message>
    <message>
        <source>START ENCODING</source>
        <extracomment>The main button; capitals where the language has them. Two lines at most, about 20 characters wide</extracomment>
        <translation>エンコード開始</translation>
    </message>
    <message>
        <source>PAUSE</source>
        <extracomment>Holds the batch where it is; capitals where the language has them. One line, about 15 characters</extracomment>
        <translation>一時停止</translation>
    </message>
    <message>
        <source>RESUME</source>
        <extracomment>PAUSE once pressed: goes on with the batch. One line, about 15 characters</extracomment>
        <translation>再開</translation>
    </message>
    <message>
        <source>STOP</source>
        <extracomment>Ends the batch early; capitals where the language has them. One line, about 15 characters</extracomment>
        <translation>停止</translation>
    </message>
    <message>
        <source>Maximum Resolution</source>
        <extracomment>What a screen reader calls the list of resolutions (the label &quot;Maximum Resolution:&quot; without its colon)</extracomment>
        <translation>最大解像度</translation>
    </message>
    <message>
        <source>When done</source>
        <extracomment>What a screen reader calls the &quot;When done:&quot; list (the label without its colon)</extracomment>
        <translation>完了後</translation>
    </message>
    <message>
        <source>Select Input Folder with Videos</source>
        <extracomment>The title of the folder chooser</extracomment>
        <translation>動画のある入力フォルダーを選択</translation>
    </message>
    <message>
        <source>Select Output Folder</source>
        <extracomment>The title of the folder chooser</extracomment>
        <translation>出力フォルダーを選択</translation>
    </message>
    <message>
        <source>Input: %1</source>
        <extracomment>The status line once the input folder is chosen; %1 is the folder&apos;s name</extracomment>
        <translation>入力：%1</translation>
    </message>
    <message>
        <source>Output: %1</source>
        <extracomment>The status line once the output folder is chosen; %1 is the folder&apos;s name</extracomment>
        <translation>出力：%1</translation>
    </message>
    <message>
        <source>Batch Running</source>
        <extracomment>The title of the box START shows while a batch runs</extracomment>
        <translation>バッチ実行中</translation>
    </message>
    <message>
        <source>A batch is already running.

Wait for it to finish, or press STOP to end it.</source>
        <extracomment>STOP is the button&apos;s text</extracomment>
        <translation>バッチはすでに実行中です。

終わるまで待つか、「停止」を押して終了してください。</translation>
    </message>
    <message>
        <source>Missing Folders</source>
        <translation>フォルダーが未指定</translation>
    </message>
    <message>
        <source>Please select both input and output folders!</source>
        <translation>入力フォルダーと出力フォルダーの両方を選択してください。</translation>
    </message>
    <message>
        <source>FFmpeg Not Found</source>
        <translation>FFmpeg が見つかりません</translation>
    </message>
    <message>
        <source>FFmpeg is not installed or not in system PATH.

Please install FFmpeg to use this program.
Download from: https://ffmpeg.org/download.html</source>
        <extracomment>PATH is the name of the system&apos;s setting, not a word to translate</extracomment>
        <translation>FFmpeg がインストールされていないか、システムの PATH にありません。

このプログラムを使うには FFmpeg をインストールしてください。
ダウンロード：https://ffmpeg.org/download.html</translation>
    </message>
    <message>
        <source>Stopping...</source>
        <extracomment>The status line after STOP, until the batch has ended</extracomment>
        <translation>停止しています…</translation>
    </message>
    <message>
        <source>Paused %1/%2: %3</source>
        <extracomment>The status line while paused: file %1 of %2, %3 is its name (as in &quot;Encoding %1/%2: %3&quot;)</extracomment>
        <translation>一時停止中 %1/%2：%3</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>一時停止中</translation>
    </message>
    <message>
        <source>Finishing %1…</source>
        <extracomment>Closing the window waits for file %1 to be written to the drive</extracomment>
        <translation>%1 を仕上げています…</translation>
    </message>
    <message>
        <source>%1 — Kestrova</source>
        <extracomment>The window&apos;s title during a batch: %1 is how far it is (&quot;45%&quot;)</extracomment>
        <translation>%1 — Kestrova</translation>
    </message>
    <message>
        <source>No supported video files found.</source>
        <extracomment>The desktop notice at the end of a batch that found nothing to encode</extracomment>
        <translation>対応する動画ファイルが見つかりませんでした。</translation>
    </message>
    <message numerus="yes">
        <source>%n videos encoded, %1 failed</source>
        <extracomment>The desktop notice at a batch&apos;s end: %n videos were encoded, %1 failed</extracomment>
        <translation>
            <numerusform>%n 本の動画をエンコードしました（失敗 %1 本）</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Paused %1/%2: %3 and %n more</source>
        <extracomment>The status line while paused with several files at once (as in &quot;Encoding %1/%2: %3 and %n more&quot;)</extracomment>
        <translation>
            <numerusform>一時停止中 %1/%2：%3 ほか %n 件</numerusform>
        </translation>
    </message>
    <message>
        <source>Copy video that already plays on a TV</source>
        <translation>テレビで再生できる動画はコピーする</translation>
    </message>
</context>
<context>
    <name>kestrova::EncoderCheck</name>
    <message>
        <source>%1 could not be started: %2</source>
        <extracomment>Why FFmpeg was not found: %1 is the program&apos;s name (ffmpeg), %2 the system&apos;s reason</extracomment>
        <translation>%1 を起動できませんでした：%2</translation>
    </message>
    <message>
        <source>%1 was ended by a signal</source>
        <extracomment>Why FFmpeg was not found: %1 is the command asked (&quot;ffmpeg -version&quot;, in quotation marks)</extracomment>
        <translation>%1 はシグナルで終了しました</translation>
    </message>
    <message>
        <source>%1 exited with status %2</source>
        <extracomment>Why FFmpeg was not found: %1 is the command asked (&quot;ffmpeg -version&quot;, in quotation marks), %2 its exit status</extracomment>
        <translation>%1 はステータス %2 で終了しました</translation>
    </message>
    <message>
        <source>the program named %1 did not answer as %2 (&quot;%3&quot;)</source>
        <extracomment>Why FFmpeg was not found: %1 is the program&apos;s name (ffmpeg), %2 &quot;FFmpeg&quot; or &quot;FFmpeg&apos;s ffprobe&quot;, %3 the start of what it answered</extracomment>
        <translation>%1 という名前のプログラムが %2 として応答しませんでした（「%3」）</translation>
    </message>
    <message>
        <source>FFmpeg&apos;s ffprobe</source>
        <translation>FFmpeg の ffprobe</translation>
    </message>
    <message>
        <source>&quot;%1 -version&quot; did not answer in time</source>
        <extracomment>Why FFmpeg was not found: %1 is the program&apos;s name (ffmpeg); &quot;-version&quot; stays as it is</extracomment>
        <translation>「%1 -version」が時間内に応答しませんでした</translation>
    </message>
    <message>
        <source>FFmpeg not found: %1</source>
        <extracomment>A line on standard output (a log line) before the &quot;FFmpeg Not Found&quot; box; %1 says which tool failed and how</extracomment>
        <translation>FFmpeg が見つかりません：%1</translation>
    </message>
</context>
<context>
    <name>kestrova::FfmpegTools</name>
    <message>
        <source>an audio track&apos;s channels cannot be encoded as AAC (%1)</source>
        <translation>オーディオトラックのチャンネルを AAC でエンコードできません（%1）</translation>
    </message>
    <message>
        <source>a track is in a format this ffmpeg cannot decode (%1)</source>
        <translation>この ffmpeg ではデコードできない形式のトラックがあります（%1）</translation>
    </message>
    <message>
        <source>no space left on the output drive</source>
        <translation>出力先ドライブの空き容量がありません</translation>
    </message>
    <message>
        <source>the output folder is missing or not writable</source>
        <translation>出力フォルダーが存在しないか、書き込みできません</translation>
    </message>
    <message>
        <source>not a video ffmpeg can read</source>
        <translation>ffmpeg で読み取れる動画ではありません</translation>
    </message>
    <message>
        <source>the source cannot be read</source>
        <translation>ソースを読み取れません</translation>
    </message>
    <message>
        <source>ffmpeg exited with status %1</source>
        <extracomment>Why a file failed: %1 is ffmpeg&apos;s exit status, a number</extracomment>
        <translation>ffmpeg がステータス %1 で終了しました</translation>
    </message>
    <message>
        <source>it could not be read (%1)</source>
        <translation>読み取れませんでした（%1）</translation>
    </message>
    <message>
        <source>its boxes do not read</source>
        <translation>ボックス構造を読み取れません</translation>
    </message>
    <message>
        <source>its index is too large</source>
        <translation>インデックスが大きすぎます</translation>
    </message>
    <message>
        <source>its index could not be read (%1)</source>
        <translation>インデックスを読み取れませんでした（%1）</translation>
    </message>
    <message>
        <source>it has no index</source>
        <translation>インデックスがありません</translation>
    </message>
    <message>
        <source>its index does not read</source>
        <translation>インデックスを解析できません</translation>
    </message>
    <message>
        <source>it has %1 text tracks, not %2</source>
        <extracomment>Why subtitle flags could not be set: the output has %1 text tracks where %2 were written</extracomment>
        <translation>テキストトラックが %2 個ではなく %1 個あります</translation>
    </message>
    <message>
        <source>it could not be written (%1)</source>
        <translation>書き込めませんでした（%1）</translation>
    </message>
</context>
<context>
    <name>kestrova::FileEncode</name>
    <message>
        <source>stopped by the user</source>
        <extracomment>Why a file did not finish: STOP was pressed (or the window closed) while it was encoded</extracomment>
        <translation>ユーザーが停止しました</translation>
    </message>
    <message>
        <source>the tone-mapping table could not be written (%1)</source>
        <translation>トーンマッピング用のテーブルを書き込めませんでした（%1）</translation>
    </message>
    <message>
        <source>the check of ffmpeg&apos;s filters was cut short</source>
        <translation>ffmpeg のフィルターの確認が中断されました</translation>
    </message>
    <message>
        <source>ffmpeg could not be started to list its filters (%1)</source>
        <translation>フィルター一覧を取得するための ffmpeg を起動できませんでした（%1）</translation>
    </message>
    <message>
        <source>ffmpeg did not list its filters in time</source>
        <translation>ffmpeg が時間内にフィルター一覧を返しませんでした</translation>
    </message>
    <message>
        <source>this ffmpeg cannot tone-map</source>
        <translation>この ffmpeg はトーンマッピングできません</translation>
    </message>
    <message>
        <source>the source cannot be opened (%1)</source>
        <translation>ソースを開けません（%1）</translation>
    </message>
    <message>
        <source>not a regular file (a folder)</source>
        <translation>通常のファイルではありません（フォルダー）</translation>
    </message>
    <message>
        <source>not a regular file (a named pipe)</source>
        <translation>通常のファイルではありません（名前付きパイプ）</translation>
    </message>
    <message>
        <source>not a regular file (a socket)</source>
        <translation>通常のファイルではありません（ソケット）</translation>
    </message>
    <message>
        <source>not a regular file (a device)</source>
        <translation>通常のファイルではありません（デバイス）</translation>
    </message>
    <message>
        <source>not a regular file</source>
        <translation>通常のファイルではありません</translation>
    </message>
    <message>
        <source>ffmpeg could not be started (%1)</source>
        <translation>ffmpeg を起動できませんでした（%1）</translation>
    </message>
    <message>
        <source>ffmpeg was ended by a signal</source>
        <translation>ffmpeg はシグナルで終了しました</translation>
    </message>
    <message>
        <source>ffmpeg left no output file</source>
        <translation>ffmpeg が出力ファイルを残しませんでした</translation>
    </message>
    <message>
        <source>its subtitles may show unasked: their flags could not be set (%1)</source>
        <translation>求めなくても字幕が表示される可能性があります。字幕のフラグを設定できませんでした（%1）</translation>
    </message>
    <message>
        <source>the source went away while it was encoded; its output was not kept</source>
        <translation>エンコード中にソースがなくなりました。出力は残していません</translation>
    </message>
    <message>
        <source>the pieces could not be kept (%1)</source>
        <translation>分割ファイルを保持できませんでした（%1）</translation>
    </message>
    <message>
        <source>the pieces could not be joined (%1)</source>
        <translation>分割ファイルを結合できませんでした（%1）</translation>
    </message>
    <message>
        <source>its name cannot be handed to ffmpeg</source>
        <translation>名前を ffmpeg に渡せません</translation>
    </message>
    <message>
        <source>encoded without scaling, because it could not be measured</source>
        <translation>サイズを測定できなかったため、スケーリングせずにエンコードしました</translation>
    </message>
    <message>
        <source>a piece %1</source>
        <translation>分割ファイルの 1 つを%1</translation>
    </message>
    <message>
        <source>ffmpeg did not list its codecs (%1); tracks are taken as ffprobe names them</source>
        <translation>ffmpeg がコーデックを一覧表示しませんでした（%1）。トラックは ffprobe の名前のまま扱います</translation>
    </message>
    <message>
        <source>status %1</source>
        <translation>終了ステータス %1</translation>
    </message>
    <message>
        <source>its answer is not a list</source>
        <translation>応答が一覧ではありません</translation>
    </message>
    <message>
        <source>Error getting video info: %1</source>
        <translation>動画情報の取得中にエラーが発生しました：%1</translation>
    </message>
    <message>
        <source>ffprobe could not be started (%1)</source>
        <translation>ffprobe を起動できませんでした（%1）</translation>
    </message>
    <message>
        <source>Encoding %1: going on from %2, where an earlier run stopped</source>
        <translation>エンコード中 %1：前回の実行が停止した %2 から続行します</translation>
    </message>
    <message>
        <source>Error encoding %1: %2</source>
        <translation>%1 のエンコード中にエラーが発生しました：%2</translation>
    </message>
    <message>
        <source>Could not get video info for %1, encoding without scaling</source>
        <translation>%1 の動画情報を取得できませんでした。スケーリングせずにエンコードします</translation>
    </message>
    <message>
        <source>Encoding %1: %2</source>
        <translation>エンコード中 %1：%2</translation>
    </message>
    <message>
        <source>This ffmpeg cannot write a long file in pieces (it has no segment muxer): each is encoded in one pass, and one stopped begins again</source>
        <translation>この ffmpeg は長いファイルを分割して書き出せません（segment マルチプレクサーがありません）：各ファイルは一度にエンコードされ、停止したファイルは最初からやり直しになります</translation>
    </message>
    <message>
        <source>ffmpeg&apos;s output could not be read (%1)</source>
        <translation>ffmpeg の出力を読み取れませんでした（%1）</translation>
    </message>
    <message>
        <source>ffmpeg&apos;s output is not a whole MP4 file</source>
        <translation>ffmpeg の出力が完全な MP4 ファイルではありません</translation>
    </message>
    <message>
        <source>its output is not whole (%1); it was not kept</source>
        <extracomment>Why a finished file was not kept: %1 says what it lacks (&quot;its picture ends at 1:00 of the source&apos;s 2:50&quot;)</extracomment>
        <translation>出力が完全ではありません（%1）。出力は残していません</translation>
    </message>
    <message>
        <source>their manifest does not read</source>
        <translation>マニフェストを解析できません</translation>
    </message>
    <message>
        <source>Encoding %1: the pieces an earlier run kept were thrown away (%2); it begins again from 0</source>
        <translation>エンコード中 %1：前回の実行で残した分割ファイルを破棄しました（%2）。0 からやり直します</translation>
    </message>
    <message>
        <source>Encoding %1: going on from its pieces, the source seemed to end at %2; it is encoded again from 0</source>
        <translation>エンコード中 %1：分割ファイルから続行したところ、ソースが %2 で終わっているようでした。0 からエンコードし直します</translation>
    </message>
    <message>
        <source>Encoding %1: its times jump (a recording that restarts its clock), so it is encoded in one pass, and if stopped begins again</source>
        <translation>エンコード中 %1：時刻が飛んでいます（時計がリセットされる録画です）。このため一度にエンコードし、停止した場合は最初からやり直しになります</translation>
    </message>
    <message>
        <source>not a whole MP4 file</source>
        <translation>完全な MP4 ファイルではありません</translation>
    </message>
    <message>
        <source>not one picture track</source>
        <translation>映像トラックがちょうど 1 つではありません</translation>
    </message>
    <message>
        <source>unreadable</source>
        <translation>読み取れません</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>Why the pieces of a long file kept by an earlier run were thrown away: %1 names one, %2 says what is wrong with it</extracomment>
        <translation>%1：%2</translation>
    </message>
    <message>
        <source>missing</source>
        <translation>存在しません</translation>
    </message>
    <message>
        <source>%1 bytes, not the %2 recorded</source>
        <translation>記録された %2 バイトではなく %1 バイトです</translation>
    </message>
    <message>
        <source>other frames than recorded</source>
        <translation>フレームが記録と異なります</translation>
    </message>
    <message>
        <source>other bytes than recorded</source>
        <translation>バイトが記録と異なります</translation>
    </message>
    <message>
        <source>its end is not where its frames end</source>
        <translation>終わりがフレームの終わりと一致しません</translation>
    </message>
    <message>
        <source>Encoding %1: the copy failed (%2)</source>
        <translation>エンコード中 %1：コピーに失敗しました（%2）</translation>
    </message>
    <message>
        <source>encoded: the copy failed</source>
        <extracomment>In the closing box&apos;s details: ffmpeg could not copy a picture that plays on a TV, so it was encoded</extracomment>
        <translation>エンコードしました：コピーに失敗しました</translation>
    </message>
    <message>
        <source>an earlier version kept them without what proves them</source>
        <translation>以前のバージョンが検証用の情報なしで保存したものです</translation>
    </message>
    <message>
        <source>Encoding %1: its times could not be read to know whether they jump, so it is encoded in one pass, and if stopped begins again</source>
        <translation>エンコード中 %1：時刻が飛んでいるかどうかを読み取れませんでした。このため一度にエンコードし、停止した場合は最初からやり直しになります</translation>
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
        <translation>（全長 %2 のうち %1 まで）</translation>
    </message>
    <message>
        <source>, at %1</source>
        <extracomment>In &quot;the source ends early, at 1:02 (...)&quot;: where the picture stops</extracomment>
        <translation>（%1 まで）</translation>
    </message>
    <message>
        <source>the source ends early%1 (an incomplete download or a damaged file?)</source>
        <extracomment>A warning about a source; %1 is empty or &quot;, at 1:02 of 5:00&quot;</extracomment>
        <translation>ソースが途中で終わっています%1。ダウンロードが不完全か、ファイルが破損している可能性があります</translation>
    </message>
    <message numerus="yes">
        <source>the source has %n decoding errors; parts of the picture or sound may be damaged</source>
        <extracomment>A warning about a source; %n is at least 10</extracomment>
        <translation>
            <numerusform>ソースに %n 件のデコードエラーがあります。映像や音声の一部が破損している可能性があります</numerusform>
        </translation>
    </message>
    <message>
        <source>the output has no picture</source>
        <translation>出力に映像がありません</translation>
    </message>
    <message>
        <source>its picture ends at %1 of the source&apos;s %2</source>
        <extracomment>Why a finished output was not kept: its picture is shorter than the source&apos;s (%1 and %2 as 1:05)</extracomment>
        <translation>映像がソースの %2 のうち %1 で終わっています</translation>
    </message>
    <message>
        <source>its sound track %1 ends at %2 of the source&apos;s %3</source>
        <extracomment>Why a finished output was not kept: sound track %1 is shorter than the source&apos;s (%2 and %3 as 1:05)</extracomment>
        <translation>オーディオトラック %1 がソースの %3 のうち %2 で終わっています</translation>
    </message>
</context>
<context>
    <name>kestrova::FileSystem</name>
    <message>
        <source>could not be written to the drive (%1)</source>
        <translation>ドライブに書き込めませんでした（%1）</translation>
    </message>
    <message>
        <source>could not be opened to write it to the drive (%1)</source>
        <translation>ドライブに書き込むために開けませんでした（%1）</translation>
    </message>
    <message>
        <source>the older %1 is open in another program (a player?) and cannot be replaced; close it and run the batch again</source>
        <translation>既存の %1 がほかのプログラム（プレーヤーなど）で開かれているため置き換えられません。閉じてからバッチをもう一度実行してください</translation>
    </message>
    <message>
        <source>a folder named %1 is in the output folder, where the output goes</source>
        <translation>出力フォルダー内の出力先に %1 という名前のフォルダーがあります</translation>
    </message>
    <message>
        <source>the older %1 is read-only and cannot be replaced</source>
        <translation>既存の %1 は読み取り専用のため置き換えられません</translation>
    </message>
    <message>
        <source>the finished file could not be moved into place (%1)</source>
        <translation>完成したファイルを所定の場所に移動できませんでした（%1）</translation>
    </message>
    <message>
        <source>Windows error %1</source>
        <extracomment>Windows gave no words for its error number %1</extracomment>
        <translation>Windows エラー %1</translation>
    </message>
    <message>
        <source>%1 Windows error %2</source>
        <extracomment>%1 is Windows&apos; own words for the error, %2 its number</extracomment>
        <translation>%1 Windows エラー %2</translation>
    </message>
</context>
<context>
    <name>kestrova::FolderWatch</name>
    <message>
        <source>Watching %1: a file is taken once unchanged for %2 s; the folder is looked at every %3 s</source>
        <translation>%1 を監視中：ファイルは %2 秒間変化がなければ処理し、フォルダーは %3 秒ごとに確認します</translation>
    </message>
    <message>
        <source>Not encoding %1: it is an output of Kestrova</source>
        <translation>%1 はエンコードしません：Kestrova の出力ファイルです</translation>
    </message>
    <message>
        <source>Cannot list the input folder %1: %2; looking again in %3 s</source>
        <translation>入力フォルダー %1 の一覧を取得できません：%2。%3 秒後に再試行します</translation>
    </message>
    <message>
        <source>Not listed: %1</source>
        <translation>一覧を取得できません：%1</translation>
    </message>
</context>
<context>
    <name>kestrova::KeepAwake</name>
    <message>
        <source>Could not keep the machine awake during the batch: %1</source>
        <translation>バッチ中にコンピューターのスリープを防止できませんでした：%1</translation>
    </message>
    <message>
        <source>Could not keep the machine awake during the batch</source>
        <translation>バッチ中にコンピューターのスリープを防止できませんでした</translation>
    </message>
    <message>
        <source>no session bus</source>
        <extracomment>Why the machine could not be kept awake: the desktop&apos;s message bus is not there</extracomment>
        <translation>セッションバスがありません</translation>
    </message>
</context>
<context>
    <name>kestrova::OutputFolder</name>
    <message>
        <source>the output folder is missing or not writable (%1)</source>
        <translation>出力フォルダーが存在しないか、書き込みできません（%1）</translation>
    </message>
    <message>
        <source>the output folder is missing or not writable (not a folder)</source>
        <translation>出力フォルダーが存在しないか、書き込みできません（フォルダーではありません）</translation>
    </message>
    <message>
        <source>its output folder %1 cannot be made (it leaves the output folder)</source>
        <translation>出力先のフォルダー %1 を作成できません（出力フォルダーの外になります）</translation>
    </message>
    <message>
        <source>its output folder %1 cannot be made (%2)</source>
        <extracomment>Why a file failed: %1 is the subfolder of the output folder it goes in, %2 the system&apos;s words</extracomment>
        <translation>出力先のフォルダー %1 を作成できません（%2）</translation>
    </message>
    <message>
        <source>the output&apos;s subfolder %1 is a link; nothing is written through links</source>
        <translation>出力のサブフォルダー %1 はリンクです。リンクを通しては何も書き込みません</translation>
    </message>
    <message>
        <source>its output folder %1 cannot be made (not a folder)</source>
        <translation>出力先のフォルダー %1 を作成できません（フォルダーではありません）</translation>
    </message>
    <message>
        <source>no space left on the output drive (%1)</source>
        <translation>出力先ドライブの空き容量がありません（%1）</translation>
    </message>
    <message>
        <source>the output folder could not be written to</source>
        <translation>出力フォルダーに書き込めませんでした</translation>
    </message>
    <message>
        <source>the finished file %1</source>
        <extracomment>Why a file failed: %1 says what went wrong (&quot;could not be written to the drive (...)&quot;)</extracomment>
        <translation>完成したファイルを%1</translation>
    </message>
    <message>
        <source>the finished file could not be opened to write it to the drive (%1)</source>
        <translation>完成したファイルをドライブに書き込むために開けませんでした（%1）</translation>
    </message>
    <message>
        <source>the finished file could not be moved into place (%1)</source>
        <translation>完成したファイルを所定の場所に移動できませんでした（%1）</translation>
    </message>
    <message>
        <source>%1 in the output folder is not a folder of this program&apos;s</source>
        <translation>出力フォルダー内の %1 はこのプログラムのフォルダーではありません</translation>
    </message>
    <message>
        <source>%1 in the output folder belongs to another user</source>
        <translation>出力フォルダー内の %1 は別のユーザーのものです</translation>
    </message>
    <message>
        <source>%1 could not be written (%2)</source>
        <translation>%1 を書き込めませんでした（%2）</translation>
    </message>
    <message>
        <source>could not be opened to write it to the drive (%1)</source>
        <translation>ドライブに書き込むために開けませんでした（%1）</translation>
    </message>
    <message>
        <source>%1 in the output folder is a link; it was not followed or replaced</source>
        <translation>出力フォルダー内の %1 はリンクです。リンク先をたどらず、置き換えもしませんでした</translation>
    </message>
</context>
<context>
    <name>kestrova::OutputNames</name>
    <message>
        <source>would overwrite %1, which this batch also encodes</source>
        <extracomment>Why a file is not encoded: its output&apos;s name %1 is the name of another source of the batch</extracomment>
        <translation>このバッチでエンコードする %1 を上書きしてしまいます</translation>
    </message>
    <message>
        <source>would overwrite %1, which an earlier file of this batch wrote</source>
        <extracomment>Why a file is not encoded: two sources would both make the output named %1</extracomment>
        <translation>このバッチで先に別のファイルから書き込んだ %1 を上書きしてしまいます</translation>
    </message>
</context>
<context>
    <name>kestrova::OutputPlan</name>
    <message>
        <source>no language</source>
        <extracomment>In a list of a film&apos;s tracks&apos; languages (&quot;eng, no language&quot;), a track with no language tag</extracomment>
        <translation>言語なし</translation>
    </message>
    <message numerus="yes">
        <source>%n picture subtitle tracks</source>
        <extracomment>The start of &quot;2 picture subtitle tracks (eng, fra) cannot be kept in MP4&quot;: subtitles stored as pictures</extracomment>
        <translation>
            <numerusform>画像字幕トラック %n 個</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n subtitle tracks</source>
        <extracomment>The start of &quot;2 subtitle tracks (eng, fra) ...&quot;: text subtitles</extracomment>
        <translation>
            <numerusform>字幕トラック %n 個</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n audio tracks</source>
        <extracomment>The start of &quot;2 audio tracks (eng, fra) ...&quot;</extracomment>
        <translation>
            <numerusform>オーディオトラック %n 個</numerusform>
        </translation>
    </message>
    <message>
        <source>stereo</source>
        <extracomment>Sound of two channels, in &quot;2 audio tracks (eng) down-mixed to stereo: ...&quot;</extracomment>
        <translation>ステレオ</translation>
    </message>
    <message>
        <source>mono</source>
        <translation>モノラル</translation>
    </message>
    <message>
        <source>%1 (%2) cannot be kept in MP4</source>
        <extracomment>In the closing box&apos;s details: %1 is &quot;2 picture subtitle tracks&quot;, %2 their languages (&quot;eng, fra&quot;)</extracomment>
        <translation>%1（%2）は MP4 に保持できません</translation>
    </message>
    <message>
        <source>unknown</source>
        <extracomment>A subtitle format ffmpeg gave no name for, in a list of format names (&quot;ass, unknown&quot;)</extracomment>
        <translation>不明</translation>
    </message>
    <message>
        <source>%1 (%2) in a format MP4 cannot hold (%3)</source>
        <extracomment>%1 is &quot;2 subtitle tracks&quot;, %2 their languages (&quot;eng, fra&quot;), %3 their formats&apos; names (&quot;dvb_teletext&quot;)</extracomment>
        <translation>%1（%2）は MP4 に格納できない形式です（%3）</translation>
    </message>
    <message>
        <source>%1 (%2) that ffmpeg cannot read left out</source>
        <extracomment>%1 is &quot;2 subtitle tracks&quot; or &quot;2 audio tracks&quot;, %2 their languages (&quot;eng, fra&quot;)</extracomment>
        <translation>ffmpeg で読み取れない%1（%2）を除外しました</translation>
    </message>
    <message>
        <source>%1 (%2) left out: this ffmpeg cannot write MP4 text</source>
        <extracomment>%1 is &quot;2 subtitle tracks&quot;, %2 their languages (&quot;eng, fra&quot;); MP4 text is MP4&apos;s subtitle format</extracomment>
        <translation>%1（%2）を除外しました：この ffmpeg は MP4 のテキスト字幕を書き込めません</translation>
    </message>
    <message>
        <source>%1 (%2) left out: AAC cannot carry its %3 channels as they are, and ffmpeg cannot tell which is which to down-mix them</source>
        <extracomment>%1 is &quot;1 audio track&quot;, %2 its language (&quot;eng&quot;), %3 its number of channels (10)</extracomment>
        <translation>%1（%2）を除外しました：AAC は %3 チャンネルをそのまま格納できず、ffmpeg はダウンミックスのためにチャンネルを識別できません</translation>
    </message>
    <message>
        <source>%1 (%2) left out: AAC cannot carry their channels as they are, and ffmpeg cannot tell which is which to down-mix them</source>
        <extracomment>%1 is &quot;2 audio tracks&quot;, %2 their languages (&quot;eng, fra&quot;)</extracomment>
        <translation>%1（%2）を除外しました：AAC はそのチャンネルをそのまま格納できず、ffmpeg はダウンミックスのためにチャンネルを識別できません</translation>
    </message>
    <message>
        <source>%1 (%2) down-mixed to %3: AAC cannot carry its %4 channels as they are</source>
        <extracomment>%1 is &quot;1 audio track&quot;, %2 its language (&quot;eng&quot;), %3 &quot;5.1&quot;, &quot;stereo&quot; or &quot;mono&quot;, %4 its channels (10)</extracomment>
        <translation>%1（%2）を %3 にダウンミックスしました：AAC は %4 チャンネルをそのまま格納できません</translation>
    </message>
    <message>
        <source>%1 (%2) down-mixed to %3: AAC cannot carry their channels as they are</source>
        <extracomment>%1 is &quot;2 audio tracks&quot;, %2 their languages (&quot;eng, fra&quot;), %3 &quot;5.1&quot;, &quot;stereo&quot; or &quot;mono&quot;</extracomment>
        <translation>%1（%2）を %3 にダウンミックスしました：AAC はそのチャンネルをそのまま格納できません</translation>
    </message>
    <message numerus="yes">
        <source>%n more video streams left out: the output keeps one picture</source>
        <extracomment>A film with more than one picture: the output keeps the first, %n more are left out</extracomment>
        <translation>
            <numerusform>ほかの映像ストリーム %n 個を除外しました：出力に残す映像は 1 つです</numerusform>
        </translation>
    </message>
    <message>
        <source>the attached picture %1 is in a format ffmpeg cannot take as a cover</source>
        <extracomment>%1 is the attached picture&apos;s name (or several, &quot;a.png, b.bmp&quot;); a cover is the picture a player shows</extracomment>
        <translation>添付画像 %1 は、ffmpeg がカバー画像として使えない形式です</translation>
    </message>
    <message>
        <source>HDR picture kept as it is: %1</source>
        <extracomment>%1 is why the picture could not be tone-mapped to SDR</extracomment>
        <translation>HDR の映像をそのまま残しました：%1</translation>
    </message>
    <message>
        <source>the picture is %1, not H.264</source>
        <extracomment>Why a picture was encoded, not copied: %1 is its codec (&quot;HEVC&quot;)</extracomment>
        <translation>映像は H.264 ではなく %1 です</translation>
    </message>
    <message>
        <source>profile %1 is not Constrained Baseline, Main or High</source>
        <extracomment>Why a picture was encoded, not copied: %1 is its H.264 profile as ffprobe names it (&quot;High 10&quot;)</extracomment>
        <translation>プロファイル %1 は Constrained Baseline、Main、High のいずれでもありません</translation>
    </message>
    <message>
        <source>its pixels (%1) are not 8-bit 4:2:0</source>
        <extracomment>Why a picture was encoded, not copied: %1 is its pixel format as ffmpeg names it (&quot;yuv420p10le&quot;)</extracomment>
        <translation>画素（%1）が 8 ビット 4:2:0 ではありません</translation>
    </message>
    <message>
        <source>its level is not marked</source>
        <translation>レベルが記されていません</translation>
    </message>
    <message>
        <source>its size and frame rate need level %1, above 4.2</source>
        <extracomment>Why a picture was encoded, not copied: %1 is an H.264 level (&quot;5.1&quot;)</extracomment>
        <translation>サイズとフレームレートにはレベル %1 が必要で、4.2 を超えます</translation>
    </message>
    <message>
        <source>level %1 is above %2</source>
        <extracomment>Why a picture was encoded, not copied: %1 is its H.264 level, %2 the highest copied (&quot;4.1&quot;)</extracomment>
        <translation>レベル %1 は %2 を超えています</translation>
    </message>
    <message>
        <source>its bit rate is not known</source>
        <translation>ビットレートが不明です</translation>
    </message>
    <message>
        <source>bit rate %1 Mbit/s is above level %2&apos;s %3 Mbit/s</source>
        <extracomment>Why a picture was encoded, not copied: %1 its bit rate and %3 the limit of level %2, both in Mbit/s</extracomment>
        <translation>ビットレート %1 Mbit/s がレベル %2 の %3 Mbit/s を超えています</translation>
    </message>
    <message>
        <source>it is interlaced</source>
        <translation>インターレースです</translation>
    </message>
    <message>
        <source>it is HDR (%1)</source>
        <extracomment>Why a picture was encoded, not copied: %1 is &quot;PQ&quot; or &quot;HLG&quot;</extracomment>
        <translation>HDR（%1）です</translation>
    </message>
    <message>
        <source>its colours are BT.2020</source>
        <translation>色域が BT.2020 です</translation>
    </message>
    <message>
        <source>it is stored turned by %1 degrees</source>
        <extracomment>Why a picture was encoded, not copied: %1 is the degrees it is turned by (90)</extracomment>
        <translation>%1 度回転した状態で保存されています</translation>
    </message>
    <message>
        <source>its pixels are not square (%1)</source>
        <extracomment>Why a picture was encoded, not copied: %1 is its pixels&apos; shape (&quot;4:3&quot;)</extracomment>
        <translation>画素が正方形ではありません（%1）</translation>
    </message>
    <message>
        <source>its shorter side (%1) is above %2</source>
        <extracomment>Why a picture was encoded, not copied: %1 is its shorter side, %2 the chosen maximum (720)</extracomment>
        <translation>短い辺（%1）が %2 を超えています</translation>
    </message>
    <message>
        <source>picture copied as it was (H.264 %1, level %2)</source>
        <extracomment>In the closing box&apos;s details: the picture went into the output as it was; %1 is its H.264 profile (&quot;High&quot;), %2 its level (&quot;4.0&quot;)</extracomment>
        <translation>映像をそのままコピーしました（H.264 %1、レベル %2）</translation>
    </message>
    <message>
        <source>; sound encoded to AAC</source>
        <extracomment>Follows &quot;picture copied as it was (H.264 High, level 4.0)&quot; when a sound track was not AAC-LC</extracomment>
        <translation>。音声は AAC にエンコードしました</translation>
    </message>
    <message>
        <source>encoded: %1</source>
        <extracomment>In the closing box&apos;s details: the picture missed being copied by one condition, %1 (&quot;level 5.1 is above 4.1&quot;)</extracomment>
        <translation>エンコードしました：%1</translation>
    </message>
</context>
<context>
    <name>kestrova::Power</name>
    <message>
        <source>no system bus to ask the login manager on</source>
        <translation>ログインマネージャーに問い合わせるためのシステムバスがありません</translation>
    </message>
    <message>
        <source>the login manager did not answer (%1)</source>
        <translation>ログインマネージャーが応答しませんでした（%1）</translation>
    </message>
    <message>
        <source>the system does not allow it (%1: %2)</source>
        <extracomment>Why the machine did not sleep or shut down: %1 is the login manager&apos;s question (CanSuspend), %2 its answer (no, challenge)</extracomment>
        <translation>システムで許可されていません（%1：%2）</translation>
    </message>
    <message>
        <source>the login manager refused (%1)</source>
        <translation>ログインマネージャーに拒否されました（%1）</translation>
    </message>
    <message>
        <source>the shutdown privilege was refused (%1)</source>
        <translation>シャットダウンの権限が拒否されました（%1）</translation>
    </message>
    <message>
        <source>this system is not asked yet</source>
        <translation>このシステムではまだ対応していません</translation>
    </message>
</context>
<context>
    <name>kestrova::Probe</name>
    <message>
        <source>the answer is not JSON (%1)</source>
        <extracomment>Why ffprobe&apos;s answer about a file could not be read: %1 is the parser&apos;s own words</extracomment>
        <translation>応答が JSON ではありません（%1）</translation>
    </message>
    <message>
        <source>the size &quot;%1,%2&quot; is not two whole numbers</source>
        <extracomment>Why ffprobe&apos;s answer about a file could not be read: %1 and %2 are the width and height it gave</extracomment>
        <translation>サイズ「%1,%2」が 2 つの整数ではありません</translation>
    </message>
</context>
<context>
    <name>kestrova::SourceListing</name>
    <message>
        <source>Not encoding %1: it is the output of another file of this folder</source>
        <extracomment>A log line: %1 is a file of the input folder left out, since an earlier run made it from another file</extracomment>
        <translation>%1 はエンコードしません：このフォルダーの別のファイルの出力ファイルです</translation>
    </message>
    <message>
        <source>%1: the folder cannot be read (%2)</source>
        <translation>%1：フォルダーを読み取れません（%2）</translation>
    </message>
    <message>
        <source>Not listed: %1</source>
        <extracomment>A log line: %1 is a subfolder that could not be read, and why</extracomment>
        <translation>一覧を取得できません：%1</translation>
    </message>
    <message>
        <source>Cannot list the input folder %1: %2</source>
        <extracomment>A line on standard error: %1 is the input folder, %2 the system&apos;s own words</extracomment>
        <translation>入力フォルダー %1 の一覧を取得できません：%2</translation>
    </message>
</context>
<context>
    <name>kestrova::TimeLeft</name>
    <message numerus="yes">
        <source>About %n seconds left</source>
        <extracomment>The estimate under the overall bar; %n is a multiple of 5</extracomment>
        <translation>
            <numerusform>残り約 %n 秒</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>About %n minutes left</source>
        <extracomment>The estimate under the overall bar</extracomment>
        <translation>
            <numerusform>残り約 %n 分</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>About %n hours left</source>
        <extracomment>The estimate under the overall bar, whole hours</extracomment>
        <translation>
            <numerusform>残り約 %n 時間</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n hours</source>
        <extracomment>The hours of &quot;About %1 %2 left&quot;</extracomment>
        <translation>
            <numerusform>%n 時間</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n minutes</source>
        <extracomment>The minutes of &quot;About %1 %2 left&quot;</extracomment>
        <translation>
            <numerusform>%n 分</numerusform>
        </translation>
    </message>
    <message>
        <source>About %1 %2 left</source>
        <extracomment>The estimate under the overall bar: %1 is the hours (&quot;2 hours&quot;), %2 the minutes (&quot;5 minutes&quot;)</extracomment>
        <translation>残り約 %1 %2</translation>
    </message>
</context>
<context>
    <name>kestrova::WhenDone</name>
    <message>
        <source>Sleep</source>
        <extracomment>A choice of the &quot;When done:&quot; list: put the machine to sleep</extracomment>
        <translation>スリープ</translation>
    </message>
    <message>
        <source>Shut down</source>
        <extracomment>A choice of the &quot;When done:&quot; list: turn the machine off</extracomment>
        <translation>シャットダウン</translation>
    </message>
    <message>
        <source>Do nothing</source>
        <extracomment>A choice of the &quot;When done:&quot; list: the machine stays on (the default)</extracomment>
        <translation>何もしない</translation>
    </message>
    <message numerus="yes">
        <source>Shutting down in %n seconds</source>
        <extracomment>The countdown once a batch is done, counting down to 0 each second; Cancel stops it</extracomment>
        <translation>
            <numerusform>%n 秒後にシャットダウンします</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Going to sleep in %n seconds</source>
        <extracomment>The countdown once a batch is done, counting down to 0 each second; Cancel stops it</extracomment>
        <translation>
            <numerusform>%n 秒後にスリープします</numerusform>
        </translation>
    </message>
    <message>
        <source>Could not shut down: %1</source>
        <extracomment>In the status line: %1 is the system&apos;s reason, in its own words</extracomment>
        <translation>シャットダウンできませんでした：%1</translation>
    </message>
    <message>
        <source>Could not go to sleep: %1</source>
        <extracomment>In the status line: %1 is the system&apos;s reason, in its own words</extracomment>
        <translation>スリープできませんでした：%1</translation>
    </message>
</context>
<context>
    <name>kestrova::WorkFolders</name>
    <message>
        <source>the output folder could not be written to</source>
        <extracomment>Why a file failed</extracomment>
        <translation>出力フォルダーに書き込めませんでした</translation>
    </message>
    <message>
        <source>another Kestrova (on host %1) is writing %2</source>
        <extracomment>Why a file is left alone: another machine (%1 is its host name) writes its output, named %2</extracomment>
        <translation>別の Kestrova（ホスト %1）が %2 を書き込んでいます</translation>
    </message>
    <message>
        <source>another Kestrova is writing %1</source>
        <extracomment>Why a file is left alone: another Kestrova on this machine writes its output, named %1</extracomment>
        <translation>別の Kestrova が %1 を書き込んでいます</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>Re-encodes a folder of videos for TV and computer playback. Without a display, use kestrova-cli.</source>
        <extracomment>kestrova --help; kestrova-cli is the command&apos;s name</extracomment>
        <translation>動画のフォルダーをテレビやパソコンで再生できるように再エンコードします。
ディスプレイがない場合は kestrova-cli を使ってください。</translation>
    </message>
    <message>
        <source>The folder of videos to encode.</source>
        <extracomment>kestrova --help: what the argument INPUT_FOLDER is (the name itself stays as it is)</extracomment>
        <translation>エンコードする動画のフォルダー。</translation>
    </message>
    <message>
        <source>Where the MP4 files go.</source>
        <extracomment>kestrova --help: what the argument OUTPUT_FOLDER is (the name itself stays as it is)</extracomment>
        <translation>MP4 ファイルの保存先。</translation>
    </message>
    <message>
        <source>Kestrova: no folder %1</source>
        <extracomment>On standard error: %1 is what was given on the command line</extracomment>
        <translation>Kestrova: フォルダー %1 がありません</translation>
    </message>
</context>
</TS>
