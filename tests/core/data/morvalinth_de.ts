<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<!-- A few German texts for the translation tests: texts of the network page, one composed with a
     placeholder, a keyboard layout of a table, a text of the quit, the program's answer to an
     unknown option and the language word. -->
<TS version="2.1" language="de" sourcelanguage="en">
<context>
    <name>KbdModul</name>
    <message>
        <source>Belgium</source>
        <comment>KeybBeName</comment>
        <translation>Belgien</translation>
    </message>
</context>
<context>
    <name>Modemtexts</name>
    <message>
        <source>Run Serial#EditSerial as Dummy.</source>
        <comment>ModemDummyTitleText</comment>
        <translation>Serial#EditSerial als Dummy betreiben.</translation>
    </message>
</context>
<context>
    <name>MorvalinthTexts</name>
    <message>
        <source>english</source>
        <comment>mvlanguage</comment>
        <translation>deutsch</translation>
    </message>
</context>
<context>
    <name>Networktexts</name>
    <message>
        <source>To enable IPX network, tick the box below.</source>
        <comment>EnableipxTitleText</comment>
        <translation>Um das IPX-Netzwerk einzuschalten, kreuzen Sie das Feld unten an.</translation>
    </message>
    <message>
        <source>Enable IPX</source>
        <comment>EnableipxText</comment>
        <translation>IPX einschalten</translation>
    </message>
</context>
<context>
    <name>ProgramArguments</name>
    <message>
        <source>See &quot;morvalinth --help&quot;.</source>
        <translation>Siehe &quot;morvalinth --help&quot;.</translation>
    </message>
</context>
<context>
    <name>Quit</name>
    <message>
        <source>Quit anyway</source>
        <translation>Trotzdem beenden</translation>
    </message>
</context>
</TS>
