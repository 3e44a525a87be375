<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="en">
<context>
    <name>kestrova::BatchRun</name>
    <message numerus="yes">
        <source>Complete! %n videos encoded.</source>
        <extracomment>The status line at the end: %n videos were encoded</extracomment>
        <translation>
            <numerusform>Complete! %n videos encoded.</numerusform>
            <numerusform>Complete! %n videos encoded.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>(%n earlier lines are in the log only)</source>
        <extracomment>The first line of the closing box&apos;s details when they were cut short: %n lines more are in the log</extracomment>
        <translation>
            <numerusform>(%n earlier line is in the log only)</numerusform>
            <numerusform>(%n earlier lines are in the log only)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Left out %n Mac companion files (._ names)</source>
        <extracomment>A line of the closing box&apos;s details: %n files whose names begin with &quot;._&quot; (made by a Mac beside each file) were not taken as videos</extracomment>
        <translation>
            <numerusform>Left out %n Mac companion file (._ name)</numerusform>
            <numerusform>Left out %n Mac companion files (._ names)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Encoding %1/%2: %3 and %n more</source>
        <extracomment>The status line with several files encoded at once: the first of them (file %1 of %2, named %3) and how many more</extracomment>
        <translation>
            <numerusform>Encoding %1/%2: %3 and %n more</numerusform>
            <numerusform>Encoding %1/%2: %3 and %n more</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Copying %1/%2: %3 and %n more</source>
        <extracomment>The status line with several files at once: the first of them (file %1 of %2, named %3) is copied</extracomment>
        <translation>
            <numerusform>Copying %1/%2: %3 and %n more</numerusform>
            <numerusform>Copying %1/%2: %3 and %n more</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>kestrova::EncoderApp</name>
    <message numerus="yes">
        <source>%n videos encoded, %1 failed</source>
        <extracomment>The desktop notice at a batch&apos;s end: %n videos were encoded, %1 failed</extracomment>
        <translation>
            <numerusform>%n video encoded, %1 failed</numerusform>
            <numerusform>%n videos encoded, %1 failed</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Paused %1/%2: %3 and %n more</source>
        <extracomment>The status line while paused with several files at once (as in &quot;Encoding %1/%2: %3 and %n more&quot;)</extracomment>
        <translation>
            <numerusform>Paused %1/%2: %3 and %n more</numerusform>
            <numerusform>Paused %1/%2: %3 and %n more</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>kestrova::FileProgress</name>
    <message numerus="yes">
        <source>the source has %n decoding errors; parts of the picture or sound may be damaged</source>
        <extracomment>A warning about a source; %n is at least 10</extracomment>
        <translation>
            <numerusform>the source has %n decoding error; parts of the picture or sound may be damaged</numerusform>
            <numerusform>the source has %n decoding errors; parts of the picture or sound may be damaged</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>kestrova::OutputPlan</name>
    <message numerus="yes">
        <source>%n picture subtitle tracks</source>
        <extracomment>The start of &quot;2 picture subtitle tracks (eng, fra) cannot be kept in MP4&quot;: subtitles stored as pictures</extracomment>
        <translation>
            <numerusform>%n picture subtitle track</numerusform>
            <numerusform>%n picture subtitle tracks</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n subtitle tracks</source>
        <extracomment>The start of &quot;2 subtitle tracks (eng, fra) ...&quot;: text subtitles</extracomment>
        <translation>
            <numerusform>%n subtitle track</numerusform>
            <numerusform>%n subtitle tracks</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n audio tracks</source>
        <extracomment>The start of &quot;2 audio tracks (eng, fra) ...&quot;</extracomment>
        <translation>
            <numerusform>%n audio track</numerusform>
            <numerusform>%n audio tracks</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n more video streams left out: the output keeps one picture</source>
        <extracomment>A film with more than one picture: the output keeps the first, %n more are left out</extracomment>
        <translation>
            <numerusform>%n more video stream left out: the output keeps one picture</numerusform>
            <numerusform>%n more video streams left out: the output keeps one picture</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>kestrova::TimeLeft</name>
    <message numerus="yes">
        <source>About %n seconds left</source>
        <extracomment>The estimate under the overall bar; %n is a multiple of 5</extracomment>
        <translation>
            <numerusform>About %n second left</numerusform>
            <numerusform>About %n seconds left</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>About %n minutes left</source>
        <extracomment>The estimate under the overall bar</extracomment>
        <translation>
            <numerusform>About %n minute left</numerusform>
            <numerusform>About %n minutes left</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>About %n hours left</source>
        <extracomment>The estimate under the overall bar, whole hours</extracomment>
        <translation>
            <numerusform>About %n hour left</numerusform>
            <numerusform>About %n hours left</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n hours</source>
        <extracomment>The hours of &quot;About %1 %2 left&quot;</extracomment>
        <translation>
            <numerusform>%n hour</numerusform>
            <numerusform>%n hours</numerusform>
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
</context>
<context>
    <name>kestrova::WhenDone</name>
    <message numerus="yes">
        <source>Shutting down in %n seconds</source>
        <extracomment>The countdown once a batch is done, counting down to 0 each second; Cancel stops it</extracomment>
        <translation>
            <numerusform>Shutting down in %n second</numerusform>
            <numerusform>Shutting down in %n seconds</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Going to sleep in %n seconds</source>
        <extracomment>The countdown once a batch is done, counting down to 0 each second; Cancel stops it</extracomment>
        <translation>
            <numerusform>Going to sleep in %n second</numerusform>
            <numerusform>Going to sleep in %n seconds</numerusform>
        </translation>
    </message>
</context>
</TS>
