<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<!-- A translation with the faults the check must name: a text translated
     without its placeholder, one whose source text is gone, and one that
     says "folder" otherwise than the German glossary. -->
<TS version="2.1" language="de" sourcelanguage="en">
<context>
    <name>kestrova::EncoderApp</name>
    <message>
        <source>Input: %1</source>
        <translation>Eingabe:</translation>
    </message>
    <message>
        <source>Select Output Folder</source>
        <translation>Ausgabeverzeichnis wählen</translation>
    </message>
    <message>
        <source>A text the program no longer has</source>
        <translation>Ein Text, den das Programm nicht mehr hat</translation>
    </message>
</context>
</TS>
