<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko" sourcelanguage="en">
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
        <translation>INPUT_FOLDER의 모든 동영상 파일(-r을 지정하면 하위 폴더의 파일도)을
TV와 컴퓨터에서 재생되는 MP4 파일로 OUTPUT_FOLDER에 다시 인코딩합니다.
Kestrova 창과 같은 방식입니다.</translation>
    </message>
    <message>
        <source>The most lines the shorter side keeps: 1080 (the default) or 720.</source>
        <translation>짧은 변의 최대 라인 수: 1080(기본값) 또는 720.</translation>
    </message>
    <message>
        <source>Leave out a source whose output is already complete and made from it as it is now, for the same maximum (its time, stamp and length).</source>
        <translation>출력 파일이 이미 완전하고, 같은 최대 해상도로
현재 상태의 원본 파일에서 만들어진 경우 그 원본
파일을 건너뜁니다(출력 파일의 시각, 원본 기록,
길이로 판단).</translation>
    </message>
    <message>
        <source>Take only the sources whose names fall to shard K of N, so that N machines or processes share one folder.</source>
        <translation>이름이 N개 중 K번째 샤드에 해당하는 원본 파일만
처리하여, N대의 컴퓨터나 N개의 프로세스가 폴더
하나를 나누어 처리하게 합니다.</translation>
    </message>
    <message>
        <source>Take the subfolders too (not hidden ones, nor links to folders), each output in the same subfolder of OUTPUT_FOLDER.</source>
        <translation>하위 폴더도 처리합니다(숨겨진 폴더와 폴더로
연결된 링크는 제외). 각 출력 파일은
OUTPUT_FOLDER의 같은 하위 폴더에 저장됩니다.</translation>
    </message>
    <message>
        <source>Keep going once the folder is done: encode each new or changed video file once it has stopped changing, until stopped (Ctrl+C, SIGTERM). Files already converted are left out, as with --skip-done.</source>
        <translation>폴더 처리가 끝난 뒤에도 계속 실행하며, 새로
생기거나 바뀐 동영상 파일을 변경이 멈춘 뒤
인코딩합니다. 중지할 때까지(Ctrl+C, SIGTERM)
계속됩니다. 이미 변환된 파일은 --skip-done처럼
건너뜁니다.</translation>
    </message>
    <message>
        <source>With --watch: how long a file must stay unchanged before it is taken (default 60), so that a copy under way is never taken half-written.</source>
        <translation>--watch와 함께 사용: 파일을 처리하기 전에 변경
없이 기다리는 시간(기본값 60). 복사 중인 파일을
다 쓰이기 전에 처리하지 않도록 합니다.</translation>
    </message>
    <message>
        <source>With --watch: how often the folder is looked at (default 30); network drives send no word of changes.</source>
        <translation>--watch와 함께 사용: 폴더를 확인하는
간격(기본값 30). 네트워크 드라이브는 변경
사항을 알려 주지 않습니다.</translation>
    </message>
    <message>
        <source>Once the batch has ended by itself (not stopped), put the machine to sleep or shut it down, after a countdown on standard error that Ctrl+C cancels.</source>
        <translation>일괄 작업이 중지되지 않고 스스로 끝나면
컴퓨터를 절전 모드로 전환하거나 종료합니다. 그
전에 표준 오류에 카운트다운을 표시하며,
Ctrl+C로 취소할 수 있습니다.</translation>
    </message>
    <message>
        <source>With --when-done: the countdown (default 60).</source>
        <translation>--when-done과 함께 사용: 카운트다운(기본값 60).</translation>
    </message>
    <message>
        <source>Write one JSON object a line, for schedulers and dashboards.</source>
        <translation>스케줄러와 대시보드용으로 한 줄에 JSON 개체
하나씩 출력합니다.</translation>
    </message>
    <message>
        <source>Say nothing while the batch runs: only its summary.</source>
        <translation>일괄 작업 중에는 아무것도 출력하지 않고
마지막에 요약만 출력합니다.</translation>
    </message>
    <message>
        <source>Show this help.</source>
        <translation>이 도움말을 표시합니다.</translation>
    </message>
    <message>
        <source>Show the version.</source>
        <translation>버전을 표시합니다.</translation>
    </message>
    <message>
        <source>The folder of videos to encode.</source>
        <translation>인코딩할 동영상이 있는 폴더.</translation>
    </message>
    <message>
        <source>Where the MP4 files go (made if missing).</source>
        <translation>MP4 파일을 저장할 위치(없으면 만듭니다).</translation>
    </message>
    <message>
        <source>kestrova-cli: %1
Try &apos;kestrova-cli --help&apos; for more information.</source>
        <extracomment>%1 is one of the usage errors below; --help and kestrova-cli stay as they are</extracomment>
        <translation>kestrova-cli: %1
자세한 내용은 &quot;kestrova-cli --help&quot;를 실행하십시오.</translation>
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
종료 상태: 0 모든 파일 인코딩 완료, 1 일부 파일 실패 또는 보고서를 쓸 수 없음,
2 잘못된 사용법 또는 읽을 수 없는 폴더, 3 ffmpeg 또는 ffprobe를 찾을 수 없음,
130 중단됨(Ctrl+C. SIGTERM과 SIGHUP으로도 중지되며, 셸이 예상하는 대로 해당
시그널로 끝납니다. 중지할 때까지 실행되는 --watch도 마찬가지입니다).
</translation>
    </message>
    <message>
        <source>an input folder and an output folder are needed</source>
        <translation>입력 폴더와 출력 폴더가 필요합니다</translation>
    </message>
    <message>
        <source>only an input folder and an output folder are taken</source>
        <translation>입력 폴더와 출력 폴더만 지정할 수 있습니다</translation>
    </message>
    <message>
        <source>--max is 1080 or 720, not &apos;%1&apos;</source>
        <translation>--max는 1080 또는 720이어야 합니다(&quot;%1&quot;은(는) 사용할 수 없음)</translation>
    </message>
    <message>
        <source>--shard is K/N with 1 &lt;= K &lt;= N, not &apos;%1&apos;</source>
        <translation>--shard는 1 &lt;= K &lt;= N인 K/N이어야 합니다(&quot;%1&quot;은(는) 사용할 수 없음)</translation>
    </message>
    <message>
        <source>--settle and --poll go with --watch</source>
        <translation>--settle과 --poll은 --watch와 함께 사용합니다</translation>
    </message>
    <message>
        <source>--settle is a number of seconds, not &apos;%1&apos;</source>
        <translation>--settle은 초 단위 숫자여야 합니다(&quot;%1&quot;은(는) 사용할 수 없음)</translation>
    </message>
    <message>
        <source>--poll is a number of seconds above 0, not &apos;%1&apos;</source>
        <translation>--poll은 0보다 큰 초 단위 숫자여야 합니다(&quot;%1&quot;은(는) 사용할 수 없음)</translation>
    </message>
    <message>
        <source>--when-done is sleep or shutdown, not &apos;%1&apos;</source>
        <translation>--when-done은 sleep 또는 shutdown이어야 합니다(&quot;%1&quot;은(는) 사용할 수 없음)</translation>
    </message>
    <message>
        <source>--when-done does not go with --watch, which runs until stopped</source>
        <translation>--when-done은 중지할 때까지 실행되는 --watch와 함께 사용할 수 없습니다</translation>
    </message>
    <message>
        <source>--when-done-after goes with --when-done</source>
        <translation>--when-done-after는 --when-done과 함께 사용합니다</translation>
    </message>
    <message>
        <source>--when-done-after is a number of seconds, not &apos;%1&apos;</source>
        <translation>--when-done-after는 초 단위 숫자여야 합니다(&quot;%1&quot;은(는) 사용할 수 없음)</translation>
    </message>
    <message>
        <source> %1 %2%  %3% done</source>
        <extracomment>The live line on a terminal, after &quot;[3/10] name&quot;: %1 is the bar, %2 the file&apos;s percentage, %3 the batch&apos;s</extracomment>
        <translation> %1 %2%  전체 %3% 완료</translation>
    </message>
    <message>
        <source>Encoding %1/%2: %3</source>
        <extracomment>The report: file %1 of %2 begins; %3 is its name</extracomment>
        <translation>인코딩 중 %1/%2: %3</translation>
    </message>
    <message>
        <source>Encoded %1/%2: %3</source>
        <extracomment>The report: file %1 of %2, named %3, is encoded</extracomment>
        <translation>인코딩 완료 %1/%2: %3</translation>
    </message>
    <message>
        <source> (%1)</source>
        <extracomment>After &quot;Encoded 1/2: name&quot;: %1 is a warning about the output</extracomment>
        <translation> (%1)</translation>
    </message>
    <message>
        <source>Failed %1/%2: %3: %4</source>
        <extracomment>The report: file %1 of %2, named %3, failed; %4 is why</extracomment>
        <translation>실패 %1/%2: %3: %4</translation>
    </message>
    <message>
        <source>Already done %1/%2: %3</source>
        <extracomment>The report: file %1 of %2, named %3, has an output an earlier run finished, kept as it is</extracomment>
        <translation>이미 완료 %1/%2: %3</translation>
    </message>
    <message>
        <source>Stopped %1/%2: %3</source>
        <extracomment>The report: file %1 of %2, named %3, was cut short by a stop</extracomment>
        <translation>중지됨 %1/%2: %3</translation>
    </message>
    <message>
        <source>Failures and warnings:</source>
        <extracomment>The heading of the report&apos;s list of files that failed or came out with a warning</extracomment>
        <translation>실패 및 경고:</translation>
    </message>
    <message>
        <source>Interrupted: %1 was stopped and left no output.</source>
        <extracomment>The report&apos;s end after Ctrl+C: %1 is the name of the file that was being encoded</extracomment>
        <translation>중단됨: %1 파일이 중지되어 출력 파일이 남지 않았습니다.</translation>
    </message>
    <message>
        <source>Interrupted: no file was cut short; every file finished is kept.</source>
        <translation>중단됨: 도중에 끊긴 파일은 없으며, 완료된 파일은 모두 유지됩니다.</translation>
    </message>
    <message>
        <source>kestrova-cli: the output folder %1 cannot be made</source>
        <extracomment>On standard error: %1 is the output folder given</extracomment>
        <translation>kestrova-cli: 출력 폴더 %1을(를) 만들 수 없습니다</translation>
    </message>
    <message>
        <source> (Ctrl+C cancels)</source>
        <extracomment>After the countdown (&quot;Going to sleep in 42 seconds&quot;) on standard error</extracomment>
        <translation> (Ctrl+C를 누르면 취소)</translation>
    </message>
    <message>
        <source>shutting down</source>
        <extracomment>The countdown&apos;s end on standard error, after &quot;kestrova-cli: &quot;</extracomment>
        <translation>시스템을 종료합니다</translation>
    </message>
    <message>
        <source>going to sleep</source>
        <translation>절전 모드로 전환합니다</translation>
    </message>
    <message>
        <source>cancelled; the machine stays on</source>
        <extracomment>Ctrl+C during the countdown, on standard error after &quot;kestrova-cli: &quot;</extracomment>
        <translation>취소했습니다. 컴퓨터가 켜진 상태로 유지됩니다</translation>
    </message>
    <message>
        <source>kestrova-cli: cannot write the report: %1</source>
        <extracomment>On standard error: %1 is the system&apos;s reason (&quot;No space left on device&quot;)</extracomment>
        <translation>kestrova-cli: 보고서를 쓸 수 없습니다: %1</translation>
    </message>
    <message>
        <source>kestrova-cli: ffmpeg or ffprobe is not installed or not on PATH (each must start and answer &quot;-version&quot; as itself, with status 0, within 5 seconds): %1</source>
        <extracomment>On standard error: %1 is what went wrong with each tool; PATH and &quot;-version&quot; stay as they are</extracomment>
        <translation>kestrova-cli: ffmpeg 또는 ffprobe가 설치되어 있지 않거나 PATH에 없습니다(둘 다 실행되어 5초 안에 &quot;-version&quot;에 자기 자신으로 응답하고 상태 0으로 끝나야 합니다): %1</translation>
    </message>
    <message>
        <source>How many files are encoded at once: auto (the default) starts another while the processors have time to spare and memory for it; 1 is one after another.</source>
        <translation>동시에 인코딩할 파일 수: auto(기본값)는
프로세서에 여유가 있고 메모리가 충분한 동안
파일을 하나 더 시작하며, 1은 하나씩 차례로
인코딩합니다.</translation>
    </message>
    <message>
        <source>--jobs is auto or a number from 1 to 1024, not &apos;%1&apos;</source>
        <translation>--jobs는 auto 또는 1에서 1024 사이의 숫자여야 합니다(&apos;%1&apos;은(는) 사용할 수 없음)</translation>
    </message>
    <message>
        <source>Copy video that already plays on a TV (H.264 at a level TVs decode, 8-bit 4:2:0, SDR, within the maximum) as it is, rather than encode it again; AAC sound too.</source>
        <translation>TV에서 이미 재생되는 동영상(TV가 디코딩하는 레벨의 H.264, 8비트 4:2:0, SDR, 최대값 이내)은 다시 인코딩하지 않고 그대로 복사합니다. AAC 소리도 마찬가지입니다.</translation>
    </message>
    <message>
        <source>Copying %1</source>
        <extracomment>The live line&apos;s name of a file whose picture is copied as it is, not encoded: %1 is its name</extracomment>
        <translation>복사 중 %1</translation>
    </message>
    <message>
        <source>Copying %1/%2: %3</source>
        <extracomment>The report: file %1 of %2, named %3, already plays on a TV: its picture is copied, not encoded</extracomment>
        <translation>복사 중 %1/%2: %3</translation>
    </message>
    <message>
        <source>Copied %1/%2: %3</source>
        <extracomment>The report: file %1 of %2, named %3, is done, its picture copied as it was</extracomment>
        <translation>복사 완료 %1/%2: %3</translation>
    </message>
</context>
<context>
    <name>kestrova::BatchRun</name>
    <message>
        <source>Encoding %1/%2: %3</source>
        <extracomment>The status line: file %1 of %2 is being encoded; %3 is its name</extracomment>
        <translation>인코딩 중 %1/%2: %3</translation>
    </message>
    <message>
        <source>Output folder: %1</source>
        <extracomment>The closing box&apos;s last line: %1 is the output folder</extracomment>
        <translation>출력 폴더: %1</translation>
    </message>
    <message numerus="yes">
        <source>(%n earlier lines are in the log only)</source>
        <extracomment>The first line of the closing box&apos;s details when they were cut short: %n lines more are in the log</extracomment>
        <translation>
            <numerusform>(이전 %n줄은 로그에만 있습니다)</numerusform>
        </translation>
    </message>
    <message>
        <source>
Already done: %1</source>
        <extracomment>A line of the closing box, under &quot;Failed: %2&quot;: how many sources an earlier run had finished</extracomment>
        <translation>
이미 완료: %1</translation>
    </message>
    <message>
        <source>Stopped by user.</source>
        <extracomment>The status line once the user pressed STOP</extracomment>
        <translation>사용자가 중지했습니다.</translation>
    </message>
    <message>
        <source>Stopped</source>
        <extracomment>The title of the box after STOP</extracomment>
        <translation>중지됨</translation>
    </message>
    <message>
        <source>Encoding stopped.

Completed: %1
Failed: %2</source>
        <extracomment>The box after STOP: %1 files were encoded, %2 failed</extracomment>
        <translation>인코딩이 중지되었습니다.

인코딩 완료: %1
실패: %2</translation>
    </message>
    <message numerus="yes">
        <source>Complete! %n videos encoded.</source>
        <extracomment>The status line at the end: %n videos were encoded</extracomment>
        <translation>
            <numerusform>완료! 동영상 %n개를 인코딩했습니다.</numerusform>
        </translation>
    </message>
    <message>
        <source>Complete!</source>
        <extracomment>The title of the closing box</extracomment>
        <translation>완료!</translation>
    </message>
    <message>
        <source>All videos processed!

Successfully encoded: %1
Failed: %2%3</source>
        <extracomment>The closing box: %1 files were encoded, %2 failed; %3 is an &quot;Already done&quot; line or nothing</extracomment>
        <translation>모든 동영상을 처리했습니다!

인코딩 성공: %1
실패: %2%3</translation>
    </message>
    <message>
        <source>No video files found in input folder!</source>
        <extracomment>The status line when the input folder holds no video</extracomment>
        <translation>입력 폴더에서 동영상 파일을 찾을 수 없습니다!</translation>
    </message>
    <message>
        <source>No Videos Found</source>
        <extracomment>The title of the box when the input folder holds no video</extracomment>
        <translation>동영상을 찾을 수 없음</translation>
    </message>
    <message>
        <source>No supported video files found.

Supported formats: %1</source>
        <extracomment>The box when the input folder holds no video: %1 is the list of file name endings (&quot;.mp4, .mov, ...&quot;)</extracomment>
        <translation>지원되는 동영상 파일을 찾을 수 없습니다.

지원 형식: %1</translation>
    </message>
    <message numerus="yes">
        <source>Left out %n Mac companion files (._ names)</source>
        <extracomment>A line of the closing box&apos;s details: %n files whose names begin with &quot;._&quot; (made by a Mac beside each file) were not taken as videos</extracomment>
        <translation>
            <numerusform>Mac 부속 파일 %n개를 제외했습니다(._로 시작하는 이름)</numerusform>
        </translation>
    </message>
    <message>
        <source>Not started: the input folder cannot be read.</source>
        <extracomment>The status line when the input folder cannot be listed</extracomment>
        <translation>시작하지 않음: 입력 폴더를 읽을 수 없습니다.</translation>
    </message>
    <message>
        <source>Cannot Read Input Folder</source>
        <extracomment>The title of the box when the input folder cannot be listed</extracomment>
        <translation>입력 폴더를 읽을 수 없음</translation>
    </message>
    <message>
        <source>The input folder cannot be read:

%1

%2</source>
        <extracomment>The box when the input folder cannot be listed: %1 is the folder, %2 the system&apos;s reason</extracomment>
        <translation>입력 폴더를 읽을 수 없습니다:

%1

%2</translation>
    </message>
    <message>
        <source>
Can resume: %1</source>
        <extracomment>A line of the box after STOP, one per long file whose finished pieces are kept: the next START goes on from where it stopped; %1 is the file&apos;s name</extracomment>
        <translation>
계속할 수 있음: %1</translation>
    </message>
    <message numerus="yes">
        <source>Encoding %1/%2: %3 and %n more</source>
        <extracomment>The status line with several files encoded at once: the first of them (file %1 of %2, named %3) and how many more</extracomment>
        <translation>
            <numerusform>인코딩 중 %1/%2: %3 외 %n개</numerusform>
        </translation>
    </message>
    <message>
        <source>Error encoding %1: %2</source>
        <translation>%1 인코딩 오류: %2</translation>
    </message>
    <message>
        <source>Not encoding %1: %2</source>
        <translation>%1 인코딩 안 함: %2</translation>
    </message>
    <message>
        <source>Not encoding %1: already done (%2 is complete and made from it)</source>
        <translation>%1 인코딩 안 함: 이미 완료(%2이(가) 완전하며 이 파일로 만들어짐)</translation>
    </message>
    <message>
        <source>Copying %1/%2: %3</source>
        <extracomment>The status line: file %1 of %2, named %3, already plays on a TV and is copied, not encoded</extracomment>
        <translation>복사 중 %1/%2: %3</translation>
    </message>
    <message numerus="yes">
        <source>Copying %1/%2: %3 and %n more</source>
        <extracomment>The status line with several files at once: the first of them (file %1 of %2, named %3) is copied</extracomment>
        <translation>
            <numerusform>복사 중 %1/%2: %3 외 %n개</numerusform>
        </translation>
    </message>
    <message>
        <source>
Copied as it was: %1</source>
        <extracomment>A line of the closing box, under &quot;Failed: %2&quot;: how many of the files encoded had their picture copied as it was, since it already played on a TV</extracomment>
        <translation>
그대로 복사: %1</translation>
    </message>
</context>
<context>
    <name>kestrova::BatchSession</name>
    <message>
        <source>Checking ffmpeg and ffprobe...</source>
        <extracomment>The status line while START makes sure the two tools run, before a batch begins</extracomment>
        <translation>ffmpeg과 ffprobe를 확인하는 중…</translation>
    </message>
    <message>
        <source>Stopped: the batch did not start</source>
        <extracomment>The status line after STOP pressed while START was still checking the tools</extracomment>
        <translation>중지됨: 일괄 작업이 시작되지 않았습니다</translation>
    </message>
</context>
<context>
    <name>kestrova::ChildProcess</name>
    <message>
        <source>timed out after %1 seconds</source>
        <extracomment>Why a tool gave no answer: %1 is a number of seconds, possibly with decimals</extracomment>
        <translation>%1초 후 시간이 초과되었습니다</translation>
    </message>
    <message>
        <source>ended by a signal</source>
        <translation>시그널로 종료되었습니다</translation>
    </message>
    <message>
        <source>Could not make the job that ends ffmpeg with Kestrova (%1); an encoder may outlive a Kestrova that is killed</source>
        <translation>Kestrova와 함께 ffmpeg을 끝내는 프로세스 그룹을 만들 수 없습니다(%1). Kestrova가 강제 종료되면 인코더가 계속 실행될 수 있습니다</translation>
    </message>
    <message>
        <source>Could not set the job that ends ffmpeg with Kestrova (%1); an encoder may outlive a Kestrova that is killed</source>
        <translation>Kestrova와 함께 ffmpeg을 끝내는 프로세스 그룹을 설정할 수 없습니다(%1). Kestrova가 강제 종료되면 인코더가 계속 실행될 수 있습니다</translation>
    </message>
    <message>
        <source>Could not tie %1 (process %2) to Kestrova&apos;s job (%3); it may outlive a Kestrova that is killed</source>
        <translation>%1(프로세스 %2)을(를) Kestrova의 프로세스 그룹에 연결할 수 없습니다(%3). Kestrova가 강제 종료되면 계속 실행될 수 있습니다</translation>
    </message>
</context>
<context>
    <name>kestrova::EncoderApp</name>
    <message>
        <source>Encoding videos</source>
        <extracomment>Why the machine is kept awake, as the desktop lists it (power settings)</extracomment>
        <translation>동영상 인코딩 중</translation>
    </message>
    <message>
        <source>Simple video re-encoder for TV/Computer playback</source>
        <translation>TV/컴퓨터 재생용 간편 동영상 재인코더</translation>
    </message>
    <message>
        <source>Select folders to begin</source>
        <translation>시작하려면 폴더를 선택하십시오</translation>
    </message>
    <message>
        <source>Select Input Folder (Videos to Encode)</source>
        <extracomment>A button of two lines at most, about 35 characters wide</extracomment>
        <translation>입력 폴더 선택(인코딩할 동영상)</translation>
    </message>
    <message>
        <source>Include subfolders</source>
        <translation>하위 폴더 포함</translation>
    </message>
    <message>
        <source>Select Output Folder (Where to Save)</source>
        <extracomment>A button of two lines at most, about 35 characters wide</extracomment>
        <translation>출력 폴더 선택(저장 위치)</translation>
    </message>
    <message>
        <source>Maximum Resolution:</source>
        <translation>최대 해상도:</translation>
    </message>
    <message>
        <source>Current File Progress</source>
        <translation>현재 파일 진행률</translation>
    </message>
    <message>
        <source>Overall Progress</source>
        <translation>전체 진행률</translation>
    </message>
    <message>
        <source>When done:</source>
        <extracomment>What the machine does once the batch is done: a label before the list &quot;Do nothing&quot;, &quot;Sleep&quot;, &quot;Shut down&quot;</extracomment>
        <translation>완료 후:</translation>
    </message>
    <message>
        <source>START ENCODING</source>
        <extracomment>The main button; capitals where the language has them. Two lines at most, about 20 characters wide</extracomment>
        <translation>인코딩 시작</translation>
    </message>
    <message>
        <source>PAUSE</source>
        <extracomment>Holds the batch where it is; capitals where the language has them. One line, about 15 characters</extracomment>
        <translation>일시 정지</translation>
    </message>
    <message>
        <source>RESUME</source>
        <extracomment>PAUSE once pressed: goes on with the batch. One line, about 15 characters</extracomment>
        <translation>계속</translation>
    </message>
    <message>
        <source>STOP</source>
        <extracomment>Ends the batch early; capitals where the language has them. One line, about 15 characters</extracomment>
        <translation>중지</translation>
    </message>
    <message>
        <source>Maximum Resolution</source>
        <extracomment>What a screen reader calls the list of resolutions (the label &quot;Maximum Resolution:&quot; without its colon)</extracomment>
        <translation>최대 해상도</translation>
    </message>
    <message>
        <source>When done</source>
        <extracomment>What a screen reader calls the &quot;When done:&quot; list (the label without its colon)</extracomment>
        <translation>완료 후</translation>
    </message>
    <message>
        <source>Select Input Folder with Videos</source>
        <extracomment>The title of the folder chooser</extracomment>
        <translation>동영상이 있는 입력 폴더 선택</translation>
    </message>
    <message>
        <source>Select Output Folder</source>
        <extracomment>The title of the folder chooser</extracomment>
        <translation>출력 폴더 선택</translation>
    </message>
    <message>
        <source>Input: %1</source>
        <extracomment>The status line once the input folder is chosen; %1 is the folder&apos;s name</extracomment>
        <translation>입력: %1</translation>
    </message>
    <message>
        <source>Output: %1</source>
        <extracomment>The status line once the output folder is chosen; %1 is the folder&apos;s name</extracomment>
        <translation>출력: %1</translation>
    </message>
    <message>
        <source>Batch Running</source>
        <extracomment>The title of the box START shows while a batch runs</extracomment>
        <translation>일괄 작업 실행 중</translation>
    </message>
    <message>
        <source>A batch is already running.

Wait for it to finish, or press STOP to end it.</source>
        <extracomment>STOP is the button&apos;s text</extracomment>
        <translation>일괄 작업이 이미 실행 중입니다.

끝날 때까지 기다리거나 &quot;중지&quot;를 눌러 끝내십시오.</translation>
    </message>
    <message>
        <source>Missing Folders</source>
        <translation>폴더 없음</translation>
    </message>
    <message>
        <source>Please select both input and output folders!</source>
        <translation>입력 폴더와 출력 폴더를 모두 선택하십시오!</translation>
    </message>
    <message>
        <source>FFmpeg Not Found</source>
        <translation>FFmpeg을 찾을 수 없음</translation>
    </message>
    <message>
        <source>FFmpeg is not installed or not in system PATH.

Please install FFmpeg to use this program.
Download from: https://ffmpeg.org/download.html</source>
        <extracomment>PATH is the name of the system&apos;s setting, not a word to translate</extracomment>
        <translation>FFmpeg이 설치되어 있지 않거나 시스템 PATH에 없습니다.

이 프로그램을 사용하려면 FFmpeg을 설치하십시오.
다운로드: https://ffmpeg.org/download.html</translation>
    </message>
    <message>
        <source>Stopping...</source>
        <extracomment>The status line after STOP, until the batch has ended</extracomment>
        <translation>중지하는 중…</translation>
    </message>
    <message>
        <source>Paused %1/%2: %3</source>
        <extracomment>The status line while paused: file %1 of %2, %3 is its name (as in &quot;Encoding %1/%2: %3&quot;)</extracomment>
        <translation>일시 정지됨 %1/%2: %3</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>일시 정지됨</translation>
    </message>
    <message>
        <source>Finishing %1…</source>
        <extracomment>Closing the window waits for file %1 to be written to the drive</extracomment>
        <translation>%1 파일을 마무리하는 중…</translation>
    </message>
    <message>
        <source>%1 — Kestrova</source>
        <extracomment>The window&apos;s title during a batch: %1 is how far it is (&quot;45%&quot;)</extracomment>
        <translation>%1 — Kestrova</translation>
    </message>
    <message>
        <source>No supported video files found.</source>
        <extracomment>The desktop notice at the end of a batch that found nothing to encode</extracomment>
        <translation>지원되는 동영상 파일을 찾을 수 없습니다.</translation>
    </message>
    <message numerus="yes">
        <source>%n videos encoded, %1 failed</source>
        <extracomment>The desktop notice at a batch&apos;s end: %n videos were encoded, %1 failed</extracomment>
        <translation>
            <numerusform>동영상 %n개 인코딩 완료, %1개 실패</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Paused %1/%2: %3 and %n more</source>
        <extracomment>The status line while paused with several files at once (as in &quot;Encoding %1/%2: %3 and %n more&quot;)</extracomment>
        <translation>
            <numerusform>일시 정지됨 %1/%2: %3 외 %n개</numerusform>
        </translation>
    </message>
    <message>
        <source>Copy video that already plays on a TV</source>
        <translation>TV에서 이미 재생되는 동영상은 복사</translation>
    </message>
</context>
<context>
    <name>kestrova::EncoderCheck</name>
    <message>
        <source>%1 could not be started: %2</source>
        <extracomment>Why FFmpeg was not found: %1 is the program&apos;s name (ffmpeg), %2 the system&apos;s reason</extracomment>
        <translation>%1을(를) 시작할 수 없습니다: %2</translation>
    </message>
    <message>
        <source>%1 was ended by a signal</source>
        <extracomment>Why FFmpeg was not found: %1 is the command asked (&quot;ffmpeg -version&quot;, in quotation marks)</extracomment>
        <translation>%1이(가) 시그널로 종료되었습니다</translation>
    </message>
    <message>
        <source>%1 exited with status %2</source>
        <extracomment>Why FFmpeg was not found: %1 is the command asked (&quot;ffmpeg -version&quot;, in quotation marks), %2 its exit status</extracomment>
        <translation>%1이(가) 상태 %2(으)로 종료되었습니다</translation>
    </message>
    <message>
        <source>the program named %1 did not answer as %2 (&quot;%3&quot;)</source>
        <extracomment>Why FFmpeg was not found: %1 is the program&apos;s name (ffmpeg), %2 &quot;FFmpeg&quot; or &quot;FFmpeg&apos;s ffprobe&quot;, %3 the start of what it answered</extracomment>
        <translation>이름이 %1인 프로그램이 %2(으)로 응답하지 않았습니다(&quot;%3&quot;)</translation>
    </message>
    <message>
        <source>FFmpeg&apos;s ffprobe</source>
        <translation>FFmpeg의 ffprobe</translation>
    </message>
    <message>
        <source>&quot;%1 -version&quot; did not answer in time</source>
        <extracomment>Why FFmpeg was not found: %1 is the program&apos;s name (ffmpeg); &quot;-version&quot; stays as it is</extracomment>
        <translation>&quot;%1 -version&quot;이 제시간에 응답하지 않았습니다</translation>
    </message>
    <message>
        <source>FFmpeg not found: %1</source>
        <extracomment>A line on standard output (a log line) before the &quot;FFmpeg Not Found&quot; box; %1 says which tool failed and how</extracomment>
        <translation>FFmpeg을 찾을 수 없음: %1</translation>
    </message>
</context>
<context>
    <name>kestrova::FfmpegTools</name>
    <message>
        <source>an audio track&apos;s channels cannot be encoded as AAC (%1)</source>
        <translation>오디오 트랙의 채널을 AAC로 인코딩할 수 없습니다 (%1)</translation>
    </message>
    <message>
        <source>a track is in a format this ffmpeg cannot decode (%1)</source>
        <translation>이 ffmpeg이 디코딩할 수 없는 형식의 트랙이 있습니다 (%1)</translation>
    </message>
    <message>
        <source>no space left on the output drive</source>
        <translation>출력 드라이브에 남은 공간이 없습니다</translation>
    </message>
    <message>
        <source>the output folder is missing or not writable</source>
        <translation>출력 폴더가 없거나 쓸 수 없습니다</translation>
    </message>
    <message>
        <source>not a video ffmpeg can read</source>
        <translation>ffmpeg이 읽을 수 있는 동영상이 아닙니다</translation>
    </message>
    <message>
        <source>the source cannot be read</source>
        <translation>원본 파일을 읽을 수 없습니다</translation>
    </message>
    <message>
        <source>ffmpeg exited with status %1</source>
        <extracomment>Why a file failed: %1 is ffmpeg&apos;s exit status, a number</extracomment>
        <translation>ffmpeg이 상태 %1(으)로 종료되었습니다</translation>
    </message>
    <message>
        <source>it could not be read (%1)</source>
        <translation>읽을 수 없습니다 (%1)</translation>
    </message>
    <message>
        <source>its boxes do not read</source>
        <translation>박스 구조를 읽을 수 없습니다</translation>
    </message>
    <message>
        <source>its index is too large</source>
        <translation>인덱스가 너무 큽니다</translation>
    </message>
    <message>
        <source>its index could not be read (%1)</source>
        <translation>인덱스를 읽을 수 없습니다 (%1)</translation>
    </message>
    <message>
        <source>it has no index</source>
        <translation>인덱스가 없습니다</translation>
    </message>
    <message>
        <source>its index does not read</source>
        <translation>인덱스를 해석할 수 없습니다</translation>
    </message>
    <message>
        <source>it has %1 text tracks, not %2</source>
        <extracomment>Why subtitle flags could not be set: the output has %1 text tracks where %2 were written</extracomment>
        <translation>텍스트 트랙이 %2개가 아니라 %1개입니다</translation>
    </message>
    <message>
        <source>it could not be written (%1)</source>
        <translation>쓸 수 없습니다 (%1)</translation>
    </message>
</context>
<context>
    <name>kestrova::FileEncode</name>
    <message>
        <source>stopped by the user</source>
        <extracomment>Why a file did not finish: STOP was pressed (or the window closed) while it was encoded</extracomment>
        <translation>사용자가 중지했습니다</translation>
    </message>
    <message>
        <source>the tone-mapping table could not be written (%1)</source>
        <translation>톤 매핑 테이블을 쓸 수 없습니다 (%1)</translation>
    </message>
    <message>
        <source>the check of ffmpeg&apos;s filters was cut short</source>
        <translation>ffmpeg 필터 확인이 중단되었습니다</translation>
    </message>
    <message>
        <source>ffmpeg could not be started to list its filters (%1)</source>
        <translation>필터 목록을 얻기 위해 ffmpeg을 시작할 수 없습니다 (%1)</translation>
    </message>
    <message>
        <source>ffmpeg did not list its filters in time</source>
        <translation>ffmpeg이 제시간에 필터 목록을 알려 주지 않았습니다</translation>
    </message>
    <message>
        <source>this ffmpeg cannot tone-map</source>
        <translation>이 ffmpeg은 톤 매핑을 할 수 없습니다</translation>
    </message>
    <message>
        <source>the source cannot be opened (%1)</source>
        <translation>원본 파일을 열 수 없습니다 (%1)</translation>
    </message>
    <message>
        <source>not a regular file (a folder)</source>
        <translation>일반 파일이 아닙니다 (폴더)</translation>
    </message>
    <message>
        <source>not a regular file (a named pipe)</source>
        <translation>일반 파일이 아닙니다 (명명된 파이프)</translation>
    </message>
    <message>
        <source>not a regular file (a socket)</source>
        <translation>일반 파일이 아닙니다 (소켓)</translation>
    </message>
    <message>
        <source>not a regular file (a device)</source>
        <translation>일반 파일이 아닙니다 (장치)</translation>
    </message>
    <message>
        <source>not a regular file</source>
        <translation>일반 파일이 아닙니다</translation>
    </message>
    <message>
        <source>ffmpeg could not be started (%1)</source>
        <translation>ffmpeg을 시작할 수 없습니다 (%1)</translation>
    </message>
    <message>
        <source>ffmpeg was ended by a signal</source>
        <translation>ffmpeg이 시그널로 종료되었습니다</translation>
    </message>
    <message>
        <source>ffmpeg left no output file</source>
        <translation>ffmpeg이 출력 파일을 남기지 않았습니다</translation>
    </message>
    <message>
        <source>its subtitles may show unasked: their flags could not be set (%1)</source>
        <translation>요청하지 않아도 자막이 표시될 수 있습니다. 자막 플래그를 설정할 수 없습니다 (%1)</translation>
    </message>
    <message>
        <source>the source went away while it was encoded; its output was not kept</source>
        <translation>인코딩하는 동안 원본 파일이 사라졌습니다. 출력 파일은 보관하지 않았습니다</translation>
    </message>
    <message>
        <source>the pieces could not be kept (%1)</source>
        <translation>조각을 보관할 수 없습니다 (%1)</translation>
    </message>
    <message>
        <source>the pieces could not be joined (%1)</source>
        <translation>조각을 합칠 수 없습니다 (%1)</translation>
    </message>
    <message>
        <source>its name cannot be handed to ffmpeg</source>
        <translation>파일 이름을 ffmpeg에 전달할 수 없습니다</translation>
    </message>
    <message>
        <source>encoded without scaling, because it could not be measured</source>
        <translation>크기를 측정할 수 없어 크기 조정 없이 인코딩했습니다</translation>
    </message>
    <message>
        <source>a piece %1</source>
        <translation>조각 하나를 %1</translation>
    </message>
    <message>
        <source>ffmpeg did not list its codecs (%1); tracks are taken as ffprobe names them</source>
        <translation>ffmpeg이 코덱 목록을 출력하지 않았습니다(%1). 트랙은 ffprobe가 붙인 이름대로 처리됩니다</translation>
    </message>
    <message>
        <source>status %1</source>
        <translation>종료 상태 %1</translation>
    </message>
    <message>
        <source>its answer is not a list</source>
        <translation>응답이 목록이 아님</translation>
    </message>
    <message>
        <source>Error getting video info: %1</source>
        <translation>동영상 정보를 가져오는 중 오류: %1</translation>
    </message>
    <message>
        <source>ffprobe could not be started (%1)</source>
        <translation>ffprobe를 시작할 수 없음(%1)</translation>
    </message>
    <message>
        <source>Encoding %1: going on from %2, where an earlier run stopped</source>
        <translation>인코딩 중 %1: 이전 실행이 멈춘 %2부터 이어서 진행</translation>
    </message>
    <message>
        <source>Error encoding %1: %2</source>
        <translation>%1 인코딩 오류: %2</translation>
    </message>
    <message>
        <source>Could not get video info for %1, encoding without scaling</source>
        <translation>%1의 동영상 정보를 가져올 수 없어 크기 조정 없이 인코딩합니다</translation>
    </message>
    <message>
        <source>Encoding %1: %2</source>
        <translation>인코딩 중 %1: %2</translation>
    </message>
    <message>
        <source>This ffmpeg cannot write a long file in pieces (it has no segment muxer): each is encoded in one pass, and one stopped begins again</source>
        <translation>이 ffmpeg은 긴 파일을 조각으로 나눠 쓸 수 없습니다(segment 먹서가 없음): 각 파일을 한 번에 인코딩하며, 중지된 파일은 처음부터 다시 시작합니다</translation>
    </message>
    <message>
        <source>ffmpeg&apos;s output could not be read (%1)</source>
        <translation>ffmpeg의 출력 파일을 읽을 수 없습니다 (%1)</translation>
    </message>
    <message>
        <source>ffmpeg&apos;s output is not a whole MP4 file</source>
        <translation>ffmpeg의 출력 파일이 완전한 MP4 파일이 아닙니다</translation>
    </message>
    <message>
        <source>its output is not whole (%1); it was not kept</source>
        <extracomment>Why a finished file was not kept: %1 says what it lacks (&quot;its picture ends at 1:00 of the source&apos;s 2:50&quot;)</extracomment>
        <translation>출력 파일이 완전하지 않습니다 (%1). 출력 파일은 보관하지 않았습니다</translation>
    </message>
    <message>
        <source>their manifest does not read</source>
        <translation>매니페스트를 해석할 수 없습니다</translation>
    </message>
    <message>
        <source>Encoding %1: the pieces an earlier run kept were thrown away (%2); it begins again from 0</source>
        <translation>인코딩 중 %1: 이전 실행이 보관한 조각을 버렸습니다 (%2). 0부터 다시 시작합니다</translation>
    </message>
    <message>
        <source>Encoding %1: going on from its pieces, the source seemed to end at %2; it is encoded again from 0</source>
        <translation>인코딩 중 %1: 조각에서 이어서 진행하던 중 원본 파일이 %2에서 끝나는 것으로 보였습니다. 0부터 다시 인코딩합니다</translation>
    </message>
    <message>
        <source>Encoding %1: its times jump (a recording that restarts its clock), so it is encoded in one pass, and if stopped begins again</source>
        <translation>인코딩 중 %1: 시간 값이 건너뜁니다(시계가 다시 시작되는 녹화). 따라서 한 번에 인코딩하며, 중지하면 처음부터 다시 시작합니다</translation>
    </message>
    <message>
        <source>not a whole MP4 file</source>
        <translation>완전한 MP4 파일이 아닙니다</translation>
    </message>
    <message>
        <source>not one picture track</source>
        <translation>영상 트랙이 정확히 하나가 아닙니다</translation>
    </message>
    <message>
        <source>unreadable</source>
        <translation>읽을 수 없습니다</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>Why the pieces of a long file kept by an earlier run were thrown away: %1 names one, %2 says what is wrong with it</extracomment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>missing</source>
        <translation>파일이 없습니다</translation>
    </message>
    <message>
        <source>%1 bytes, not the %2 recorded</source>
        <translation>기록된 %2바이트가 아니라 %1바이트입니다</translation>
    </message>
    <message>
        <source>other frames than recorded</source>
        <translation>프레임이 기록과 다릅니다</translation>
    </message>
    <message>
        <source>other bytes than recorded</source>
        <translation>바이트가 기록과 다릅니다</translation>
    </message>
    <message>
        <source>its end is not where its frames end</source>
        <translation>끝이 프레임이 끝나는 지점과 다릅니다</translation>
    </message>
    <message>
        <source>Encoding %1: the copy failed (%2)</source>
        <translation>인코딩 중 %1: 복사하지 못했습니다(%2)</translation>
    </message>
    <message>
        <source>encoded: the copy failed</source>
        <extracomment>In the closing box&apos;s details: ffmpeg could not copy a picture that plays on a TV, so it was encoded</extracomment>
        <translation>인코딩함: 복사하지 못했습니다</translation>
    </message>
    <message>
        <source>an earlier version kept them without what proves them</source>
        <translation>이전 버전이 검증 정보 없이 보관했습니다</translation>
    </message>
    <message>
        <source>Encoding %1: its times could not be read to know whether they jump, so it is encoded in one pass, and if stopped begins again</source>
        <translation>인코딩 중 %1: 시간 값이 건너뛰는지 알기 위해 읽을 수 없었습니다. 따라서 한 번에 인코딩하며, 중지하면 처음부터 다시 시작합니다</translation>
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
        <translation>(전체 %2 중 %1 지점)</translation>
    </message>
    <message>
        <source>, at %1</source>
        <extracomment>In &quot;the source ends early, at 1:02 (...)&quot;: where the picture stops</extracomment>
        <translation>(%1 지점)</translation>
    </message>
    <message>
        <source>the source ends early%1 (an incomplete download or a damaged file?)</source>
        <extracomment>A warning about a source; %1 is empty or &quot;, at 1:02 of 5:00&quot;</extracomment>
        <translation>원본 파일이 일찍 끝납니다%1. 다운로드가 완료되지 않았거나 파일이 손상되었을 수 있습니다</translation>
    </message>
    <message numerus="yes">
        <source>the source has %n decoding errors; parts of the picture or sound may be damaged</source>
        <extracomment>A warning about a source; %n is at least 10</extracomment>
        <translation>
            <numerusform>원본 파일에 디코딩 오류가 %n개 있습니다. 영상이나 소리의 일부가 손상되었을 수 있습니다</numerusform>
        </translation>
    </message>
    <message>
        <source>the output has no picture</source>
        <translation>출력 파일에 영상이 없습니다</translation>
    </message>
    <message>
        <source>its picture ends at %1 of the source&apos;s %2</source>
        <extracomment>Why a finished output was not kept: its picture is shorter than the source&apos;s (%1 and %2 as 1:05)</extracomment>
        <translation>영상이 원본 파일의 %2 중 %1에서 끝납니다</translation>
    </message>
    <message>
        <source>its sound track %1 ends at %2 of the source&apos;s %3</source>
        <extracomment>Why a finished output was not kept: sound track %1 is shorter than the source&apos;s (%2 and %3 as 1:05)</extracomment>
        <translation>오디오 트랙 %1은(는) 원본 파일의 %3 중 %2에서 끝납니다</translation>
    </message>
</context>
<context>
    <name>kestrova::FileSystem</name>
    <message>
        <source>could not be written to the drive (%1)</source>
        <translation>드라이브에 쓸 수 없습니다 (%1)</translation>
    </message>
    <message>
        <source>could not be opened to write it to the drive (%1)</source>
        <translation>드라이브에 쓰기 위해 열 수 없습니다 (%1)</translation>
    </message>
    <message>
        <source>the older %1 is open in another program (a player?) and cannot be replaced; close it and run the batch again</source>
        <translation>기존 파일 %1이(가) 다른 프로그램(플레이어 등)에서 열려 있어 바꿀 수 없습니다. 파일을 닫고 일괄 작업을 다시 실행하십시오</translation>
    </message>
    <message>
        <source>a folder named %1 is in the output folder, where the output goes</source>
        <translation>출력 폴더의 출력 파일 위치에 %1(이)라는 폴더가 있습니다</translation>
    </message>
    <message>
        <source>the older %1 is read-only and cannot be replaced</source>
        <translation>기존 파일 %1이(가) 읽기 전용이라 바꿀 수 없습니다</translation>
    </message>
    <message>
        <source>the finished file could not be moved into place (%1)</source>
        <translation>완성된 파일을 제자리로 옮길 수 없습니다 (%1)</translation>
    </message>
    <message>
        <source>Windows error %1</source>
        <extracomment>Windows gave no words for its error number %1</extracomment>
        <translation>Windows 오류 %1</translation>
    </message>
    <message>
        <source>%1 Windows error %2</source>
        <extracomment>%1 is Windows&apos; own words for the error, %2 its number</extracomment>
        <translation>%1 Windows 오류 %2</translation>
    </message>
</context>
<context>
    <name>kestrova::FolderWatch</name>
    <message>
        <source>Watching %1: a file is taken once unchanged for %2 s; the folder is looked at every %3 s</source>
        <translation>%1 감시 중: 파일이 %2초 동안 바뀌지 않으면 처리하며, 폴더는 %3초마다 확인합니다</translation>
    </message>
    <message>
        <source>Not encoding %1: it is an output of Kestrova</source>
        <translation>%1 인코딩 안 함: Kestrova의 출력 파일입니다</translation>
    </message>
    <message>
        <source>Cannot list the input folder %1: %2; looking again in %3 s</source>
        <translation>입력 폴더 %1의 목록을 가져올 수 없음: %2. %3초 후에 다시 확인합니다</translation>
    </message>
    <message>
        <source>Not listed: %1</source>
        <translation>목록을 가져오지 못함: %1</translation>
    </message>
</context>
<context>
    <name>kestrova::KeepAwake</name>
    <message>
        <source>Could not keep the machine awake during the batch: %1</source>
        <translation>일괄 작업 중 컴퓨터를 켜진 상태로 유지할 수 없음: %1</translation>
    </message>
    <message>
        <source>Could not keep the machine awake during the batch</source>
        <translation>일괄 작업 중 컴퓨터를 켜진 상태로 유지할 수 없음</translation>
    </message>
    <message>
        <source>no session bus</source>
        <extracomment>Why the machine could not be kept awake: the desktop&apos;s message bus is not there</extracomment>
        <translation>세션 버스가 없음</translation>
    </message>
</context>
<context>
    <name>kestrova::OutputFolder</name>
    <message>
        <source>the output folder is missing or not writable (%1)</source>
        <translation>출력 폴더가 없거나 쓸 수 없습니다 (%1)</translation>
    </message>
    <message>
        <source>the output folder is missing or not writable (not a folder)</source>
        <translation>출력 폴더가 없거나 쓸 수 없습니다 (폴더가 아님)</translation>
    </message>
    <message>
        <source>its output folder %1 cannot be made (it leaves the output folder)</source>
        <translation>출력 폴더 %1을(를) 만들 수 없습니다 (출력 폴더 밖을 가리킴)</translation>
    </message>
    <message>
        <source>its output folder %1 cannot be made (%2)</source>
        <extracomment>Why a file failed: %1 is the subfolder of the output folder it goes in, %2 the system&apos;s words</extracomment>
        <translation>출력 폴더 %1을(를) 만들 수 없습니다 (%2)</translation>
    </message>
    <message>
        <source>the output&apos;s subfolder %1 is a link; nothing is written through links</source>
        <translation>출력 파일의 하위 폴더 %1은(는) 링크입니다. 링크를 통해서는 아무것도 쓰지 않습니다</translation>
    </message>
    <message>
        <source>its output folder %1 cannot be made (not a folder)</source>
        <translation>출력 폴더 %1을(를) 만들 수 없습니다 (폴더가 아님)</translation>
    </message>
    <message>
        <source>no space left on the output drive (%1)</source>
        <translation>출력 드라이브에 남은 공간이 없습니다 (%1)</translation>
    </message>
    <message>
        <source>the output folder could not be written to</source>
        <translation>출력 폴더에 쓸 수 없습니다</translation>
    </message>
    <message>
        <source>the finished file %1</source>
        <extracomment>Why a file failed: %1 says what went wrong (&quot;could not be written to the drive (...)&quot;)</extracomment>
        <translation>완성된 파일을 %1</translation>
    </message>
    <message>
        <source>the finished file could not be opened to write it to the drive (%1)</source>
        <translation>완성된 파일을 드라이브에 쓰기 위해 열 수 없습니다 (%1)</translation>
    </message>
    <message>
        <source>the finished file could not be moved into place (%1)</source>
        <translation>완성된 파일을 제자리로 옮길 수 없습니다 (%1)</translation>
    </message>
    <message>
        <source>%1 in the output folder is not a folder of this program&apos;s</source>
        <translation>출력 폴더의 %1은(는) 이 프로그램의 폴더가 아닙니다</translation>
    </message>
    <message>
        <source>%1 in the output folder belongs to another user</source>
        <translation>출력 폴더의 %1은(는) 다른 사용자의 것입니다</translation>
    </message>
    <message>
        <source>%1 could not be written (%2)</source>
        <translation>%1을(를) 쓸 수 없습니다 (%2)</translation>
    </message>
    <message>
        <source>could not be opened to write it to the drive (%1)</source>
        <translation>드라이브에 쓰기 위해 열 수 없습니다 (%1)</translation>
    </message>
    <message>
        <source>%1 in the output folder is a link; it was not followed or replaced</source>
        <translation>출력 폴더의 %1은(는) 링크입니다. 링크를 따라가지도, 바꾸지도 않았습니다</translation>
    </message>
</context>
<context>
    <name>kestrova::OutputNames</name>
    <message>
        <source>would overwrite %1, which this batch also encodes</source>
        <extracomment>Why a file is not encoded: its output&apos;s name %1 is the name of another source of the batch</extracomment>
        <translation>이 일괄 작업에서 인코딩할 %1 파일을 덮어쓰게 됩니다</translation>
    </message>
    <message>
        <source>would overwrite %1, which an earlier file of this batch wrote</source>
        <extracomment>Why a file is not encoded: two sources would both make the output named %1</extracomment>
        <translation>이 일괄 작업의 앞선 파일이 쓴 %1 파일을 덮어쓰게 됩니다</translation>
    </message>
</context>
<context>
    <name>kestrova::OutputPlan</name>
    <message>
        <source>no language</source>
        <extracomment>In a list of a film&apos;s tracks&apos; languages (&quot;eng, no language&quot;), a track with no language tag</extracomment>
        <translation>언어 없음</translation>
    </message>
    <message numerus="yes">
        <source>%n picture subtitle tracks</source>
        <extracomment>The start of &quot;2 picture subtitle tracks (eng, fra) cannot be kept in MP4&quot;: subtitles stored as pictures</extracomment>
        <translation>
            <numerusform>이미지 자막 트랙 %n개</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n subtitle tracks</source>
        <extracomment>The start of &quot;2 subtitle tracks (eng, fra) ...&quot;: text subtitles</extracomment>
        <translation>
            <numerusform>자막 트랙 %n개</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n audio tracks</source>
        <extracomment>The start of &quot;2 audio tracks (eng, fra) ...&quot;</extracomment>
        <translation>
            <numerusform>오디오 트랙 %n개</numerusform>
        </translation>
    </message>
    <message>
        <source>stereo</source>
        <extracomment>Sound of two channels, in &quot;2 audio tracks (eng) down-mixed to stereo: ...&quot;</extracomment>
        <translation>스테레오</translation>
    </message>
    <message>
        <source>mono</source>
        <translation>모노</translation>
    </message>
    <message>
        <source>%1 (%2) cannot be kept in MP4</source>
        <extracomment>In the closing box&apos;s details: %1 is &quot;2 picture subtitle tracks&quot;, %2 their languages (&quot;eng, fra&quot;)</extracomment>
        <translation>%1(%2)는 MP4에 담을 수 없습니다</translation>
    </message>
    <message>
        <source>unknown</source>
        <extracomment>A subtitle format ffmpeg gave no name for, in a list of format names (&quot;ass, unknown&quot;)</extracomment>
        <translation>알 수 없음</translation>
    </message>
    <message>
        <source>%1 (%2) in a format MP4 cannot hold (%3)</source>
        <extracomment>%1 is &quot;2 subtitle tracks&quot;, %2 their languages (&quot;eng, fra&quot;), %3 their formats&apos; names (&quot;dvb_teletext&quot;)</extracomment>
        <translation>%1(%2)는 MP4에 담을 수 없는 형식입니다 (%3)</translation>
    </message>
    <message>
        <source>%1 (%2) that ffmpeg cannot read left out</source>
        <extracomment>%1 is &quot;2 subtitle tracks&quot; or &quot;2 audio tracks&quot;, %2 their languages (&quot;eng, fra&quot;)</extracomment>
        <translation>ffmpeg이 읽을 수 없는 %1(%2)를 제외했습니다</translation>
    </message>
    <message>
        <source>%1 (%2) left out: this ffmpeg cannot write MP4 text</source>
        <extracomment>%1 is &quot;2 subtitle tracks&quot;, %2 their languages (&quot;eng, fra&quot;); MP4 text is MP4&apos;s subtitle format</extracomment>
        <translation>%1(%2)를 제외했습니다: 이 ffmpeg은 MP4 텍스트 자막을 쓸 수 없습니다</translation>
    </message>
    <message>
        <source>%1 (%2) left out: AAC cannot carry its %3 channels as they are, and ffmpeg cannot tell which is which to down-mix them</source>
        <extracomment>%1 is &quot;1 audio track&quot;, %2 its language (&quot;eng&quot;), %3 its number of channels (10)</extracomment>
        <translation>%1(%2)를 제외했습니다: AAC는 %3개 채널을 그대로 담을 수 없고, ffmpeg은 다운믹스할 채널을 구별할 수 없습니다</translation>
    </message>
    <message>
        <source>%1 (%2) left out: AAC cannot carry their channels as they are, and ffmpeg cannot tell which is which to down-mix them</source>
        <extracomment>%1 is &quot;2 audio tracks&quot;, %2 their languages (&quot;eng, fra&quot;)</extracomment>
        <translation>%1(%2)를 제외했습니다: AAC는 이 채널들을 그대로 담을 수 없고, ffmpeg은 다운믹스할 채널을 구별할 수 없습니다</translation>
    </message>
    <message>
        <source>%1 (%2) down-mixed to %3: AAC cannot carry its %4 channels as they are</source>
        <extracomment>%1 is &quot;1 audio track&quot;, %2 its language (&quot;eng&quot;), %3 &quot;5.1&quot;, &quot;stereo&quot; or &quot;mono&quot;, %4 its channels (10)</extracomment>
        <translation>%1(%2)를 %3로 다운믹스했습니다: AAC는 %4개 채널을 그대로 담을 수 없습니다</translation>
    </message>
    <message>
        <source>%1 (%2) down-mixed to %3: AAC cannot carry their channels as they are</source>
        <extracomment>%1 is &quot;2 audio tracks&quot;, %2 their languages (&quot;eng, fra&quot;), %3 &quot;5.1&quot;, &quot;stereo&quot; or &quot;mono&quot;</extracomment>
        <translation>%1(%2)를 %3로 다운믹스했습니다: AAC는 이 채널들을 그대로 담을 수 없습니다</translation>
    </message>
    <message numerus="yes">
        <source>%n more video streams left out: the output keeps one picture</source>
        <extracomment>A film with more than one picture: the output keeps the first, %n more are left out</extracomment>
        <translation>
            <numerusform>동영상 스트림 %n개를 더 제외했습니다: 출력 파일에는 영상 하나만 남습니다</numerusform>
        </translation>
    </message>
    <message>
        <source>the attached picture %1 is in a format ffmpeg cannot take as a cover</source>
        <extracomment>%1 is the attached picture&apos;s name (or several, &quot;a.png, b.bmp&quot;); a cover is the picture a player shows</extracomment>
        <translation>첨부된 그림 %1은(는) ffmpeg이 표지로 사용할 수 없는 형식입니다</translation>
    </message>
    <message>
        <source>HDR picture kept as it is: %1</source>
        <extracomment>%1 is why the picture could not be tone-mapped to SDR</extracomment>
        <translation>HDR 영상을 그대로 유지했습니다: %1</translation>
    </message>
    <message>
        <source>the picture is %1, not H.264</source>
        <extracomment>Why a picture was encoded, not copied: %1 is its codec (&quot;HEVC&quot;)</extracomment>
        <translation>영상이 H.264가 아니라 %1입니다</translation>
    </message>
    <message>
        <source>profile %1 is not Constrained Baseline, Main or High</source>
        <extracomment>Why a picture was encoded, not copied: %1 is its H.264 profile as ffprobe names it (&quot;High 10&quot;)</extracomment>
        <translation>프로파일 %1은(는) Constrained Baseline, Main, High가 아닙니다</translation>
    </message>
    <message>
        <source>its pixels (%1) are not 8-bit 4:2:0</source>
        <extracomment>Why a picture was encoded, not copied: %1 is its pixel format as ffmpeg names it (&quot;yuv420p10le&quot;)</extracomment>
        <translation>픽셀(%1)이 8비트 4:2:0이 아닙니다</translation>
    </message>
    <message>
        <source>its level is not marked</source>
        <translation>레벨이 표시되어 있지 않습니다</translation>
    </message>
    <message>
        <source>its size and frame rate need level %1, above 4.2</source>
        <extracomment>Why a picture was encoded, not copied: %1 is an H.264 level (&quot;5.1&quot;)</extracomment>
        <translation>크기와 프레임 속도에 레벨 %1이(가) 필요하며 4.2보다 높습니다</translation>
    </message>
    <message>
        <source>level %1 is above %2</source>
        <extracomment>Why a picture was encoded, not copied: %1 is its H.264 level, %2 the highest copied (&quot;4.1&quot;)</extracomment>
        <translation>레벨 %1이(가) %2보다 높습니다</translation>
    </message>
    <message>
        <source>its bit rate is not known</source>
        <translation>비트레이트를 알 수 없습니다</translation>
    </message>
    <message>
        <source>bit rate %1 Mbit/s is above level %2&apos;s %3 Mbit/s</source>
        <extracomment>Why a picture was encoded, not copied: %1 its bit rate and %3 the limit of level %2, both in Mbit/s</extracomment>
        <translation>비트레이트 %1Mbit/s가 레벨 %2의 %3Mbit/s보다 높습니다</translation>
    </message>
    <message>
        <source>it is interlaced</source>
        <translation>인터레이스입니다</translation>
    </message>
    <message>
        <source>it is HDR (%1)</source>
        <extracomment>Why a picture was encoded, not copied: %1 is &quot;PQ&quot; or &quot;HLG&quot;</extracomment>
        <translation>HDR(%1)입니다</translation>
    </message>
    <message>
        <source>its colours are BT.2020</source>
        <translation>색 영역이 BT.2020입니다</translation>
    </message>
    <message>
        <source>it is stored turned by %1 degrees</source>
        <extracomment>Why a picture was encoded, not copied: %1 is the degrees it is turned by (90)</extracomment>
        <translation>%1도 돌아간 상태로 저장되어 있습니다</translation>
    </message>
    <message>
        <source>its pixels are not square (%1)</source>
        <extracomment>Why a picture was encoded, not copied: %1 is its pixels&apos; shape (&quot;4:3&quot;)</extracomment>
        <translation>픽셀이 정사각형이 아닙니다(%1)</translation>
    </message>
    <message>
        <source>its shorter side (%1) is above %2</source>
        <extracomment>Why a picture was encoded, not copied: %1 is its shorter side, %2 the chosen maximum (720)</extracomment>
        <translation>짧은 변(%1)이 %2보다 깁니다</translation>
    </message>
    <message>
        <source>picture copied as it was (H.264 %1, level %2)</source>
        <extracomment>In the closing box&apos;s details: the picture went into the output as it was; %1 is its H.264 profile (&quot;High&quot;), %2 its level (&quot;4.0&quot;)</extracomment>
        <translation>영상을 그대로 복사했습니다(H.264 %1, 레벨 %2)</translation>
    </message>
    <message>
        <source>; sound encoded to AAC</source>
        <extracomment>Follows &quot;picture copied as it was (H.264 High, level 4.0)&quot; when a sound track was not AAC-LC</extracomment>
        <translation>; 소리는 AAC로 인코딩했습니다</translation>
    </message>
    <message>
        <source>encoded: %1</source>
        <extracomment>In the closing box&apos;s details: the picture missed being copied by one condition, %1 (&quot;level 5.1 is above 4.1&quot;)</extracomment>
        <translation>인코딩함: %1</translation>
    </message>
</context>
<context>
    <name>kestrova::Power</name>
    <message>
        <source>no system bus to ask the login manager on</source>
        <translation>로그인 관리자에 요청할 시스템 버스가 없습니다</translation>
    </message>
    <message>
        <source>the login manager did not answer (%1)</source>
        <translation>로그인 관리자가 응답하지 않았습니다 (%1)</translation>
    </message>
    <message>
        <source>the system does not allow it (%1: %2)</source>
        <extracomment>Why the machine did not sleep or shut down: %1 is the login manager&apos;s question (CanSuspend), %2 its answer (no, challenge)</extracomment>
        <translation>시스템에서 허용하지 않습니다 (%1: %2)</translation>
    </message>
    <message>
        <source>the login manager refused (%1)</source>
        <translation>로그인 관리자가 거부했습니다 (%1)</translation>
    </message>
    <message>
        <source>the shutdown privilege was refused (%1)</source>
        <translation>시스템 종료 권한이 거부되었습니다 (%1)</translation>
    </message>
    <message>
        <source>this system is not asked yet</source>
        <translation>이 시스템에서는 아직 지원하지 않습니다</translation>
    </message>
</context>
<context>
    <name>kestrova::Probe</name>
    <message>
        <source>the answer is not JSON (%1)</source>
        <extracomment>Why ffprobe&apos;s answer about a file could not be read: %1 is the parser&apos;s own words</extracomment>
        <translation>응답이 JSON이 아님(%1)</translation>
    </message>
    <message>
        <source>the size &quot;%1,%2&quot; is not two whole numbers</source>
        <extracomment>Why ffprobe&apos;s answer about a file could not be read: %1 and %2 are the width and height it gave</extracomment>
        <translation>크기 &quot;%1,%2&quot;이(가) 두 정수가 아님</translation>
    </message>
</context>
<context>
    <name>kestrova::SourceListing</name>
    <message>
        <source>Not encoding %1: it is the output of another file of this folder</source>
        <extracomment>A log line: %1 is a file of the input folder left out, since an earlier run made it from another file</extracomment>
        <translation>%1 인코딩 안 함: 이 폴더의 다른 파일의 출력 파일입니다</translation>
    </message>
    <message>
        <source>%1: the folder cannot be read (%2)</source>
        <translation>%1: 폴더를 읽을 수 없음(%2)</translation>
    </message>
    <message>
        <source>Not listed: %1</source>
        <extracomment>A log line: %1 is a subfolder that could not be read, and why</extracomment>
        <translation>목록을 가져오지 못함: %1</translation>
    </message>
    <message>
        <source>Cannot list the input folder %1: %2</source>
        <extracomment>A line on standard error: %1 is the input folder, %2 the system&apos;s own words</extracomment>
        <translation>입력 폴더 %1의 목록을 가져올 수 없음: %2</translation>
    </message>
</context>
<context>
    <name>kestrova::TimeLeft</name>
    <message numerus="yes">
        <source>About %n seconds left</source>
        <extracomment>The estimate under the overall bar; %n is a multiple of 5</extracomment>
        <translation>
            <numerusform>약 %n초 남음</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>About %n minutes left</source>
        <extracomment>The estimate under the overall bar</extracomment>
        <translation>
            <numerusform>약 %n분 남음</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>About %n hours left</source>
        <extracomment>The estimate under the overall bar, whole hours</extracomment>
        <translation>
            <numerusform>약 %n시간 남음</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n hours</source>
        <extracomment>The hours of &quot;About %1 %2 left&quot;</extracomment>
        <translation>
            <numerusform>%n시간</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n minutes</source>
        <extracomment>The minutes of &quot;About %1 %2 left&quot;</extracomment>
        <translation>
            <numerusform>%n분</numerusform>
        </translation>
    </message>
    <message>
        <source>About %1 %2 left</source>
        <extracomment>The estimate under the overall bar: %1 is the hours (&quot;2 hours&quot;), %2 the minutes (&quot;5 minutes&quot;)</extracomment>
        <translation>약 %1 %2 남음</translation>
    </message>
</context>
<context>
    <name>kestrova::WhenDone</name>
    <message>
        <source>Sleep</source>
        <extracomment>A choice of the &quot;When done:&quot; list: put the machine to sleep</extracomment>
        <translation>절전</translation>
    </message>
    <message>
        <source>Shut down</source>
        <extracomment>A choice of the &quot;When done:&quot; list: turn the machine off</extracomment>
        <translation>시스템 종료</translation>
    </message>
    <message>
        <source>Do nothing</source>
        <extracomment>A choice of the &quot;When done:&quot; list: the machine stays on (the default)</extracomment>
        <translation>아무것도 안 함</translation>
    </message>
    <message numerus="yes">
        <source>Shutting down in %n seconds</source>
        <extracomment>The countdown once a batch is done, counting down to 0 each second; Cancel stops it</extracomment>
        <translation>
            <numerusform>%n초 후 시스템을 종료합니다</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Going to sleep in %n seconds</source>
        <extracomment>The countdown once a batch is done, counting down to 0 each second; Cancel stops it</extracomment>
        <translation>
            <numerusform>%n초 후 절전 모드로 전환합니다</numerusform>
        </translation>
    </message>
    <message>
        <source>Could not shut down: %1</source>
        <extracomment>In the status line: %1 is the system&apos;s reason, in its own words</extracomment>
        <translation>시스템을 종료할 수 없습니다: %1</translation>
    </message>
    <message>
        <source>Could not go to sleep: %1</source>
        <extracomment>In the status line: %1 is the system&apos;s reason, in its own words</extracomment>
        <translation>절전 모드로 전환할 수 없습니다: %1</translation>
    </message>
</context>
<context>
    <name>kestrova::WorkFolders</name>
    <message>
        <source>the output folder could not be written to</source>
        <extracomment>Why a file failed</extracomment>
        <translation>출력 폴더에 쓸 수 없습니다</translation>
    </message>
    <message>
        <source>another Kestrova (on host %1) is writing %2</source>
        <extracomment>Why a file is left alone: another machine (%1 is its host name) writes its output, named %2</extracomment>
        <translation>다른 Kestrova(호스트 %1)가 %2 파일을 쓰고 있습니다</translation>
    </message>
    <message>
        <source>another Kestrova is writing %1</source>
        <extracomment>Why a file is left alone: another Kestrova on this machine writes its output, named %1</extracomment>
        <translation>다른 Kestrova가 %1 파일을 쓰고 있습니다</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>Re-encodes a folder of videos for TV and computer playback. Without a display, use kestrova-cli.</source>
        <extracomment>kestrova --help; kestrova-cli is the command&apos;s name</extracomment>
        <translation>TV와 컴퓨터에서 재생할 수 있도록 폴더의 동영상을 다시 인코딩합니다.
디스플레이가 없으면 kestrova-cli를 사용하십시오.</translation>
    </message>
    <message>
        <source>The folder of videos to encode.</source>
        <extracomment>kestrova --help: what the argument INPUT_FOLDER is (the name itself stays as it is)</extracomment>
        <translation>인코딩할 동영상이 있는 폴더.</translation>
    </message>
    <message>
        <source>Where the MP4 files go.</source>
        <extracomment>kestrova --help: what the argument OUTPUT_FOLDER is (the name itself stays as it is)</extracomment>
        <translation>MP4 파일을 저장할 위치.</translation>
    </message>
    <message>
        <source>Kestrova: no folder %1</source>
        <extracomment>On standard error: %1 is what was given on the command line</extracomment>
        <translation>Kestrova: %1 폴더가 없습니다</translation>
    </message>
</context>
</TS>
