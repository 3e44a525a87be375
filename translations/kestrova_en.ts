<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="en">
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
</context>
</TS>
