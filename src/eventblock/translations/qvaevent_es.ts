<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>qva::BlockText</name>
    <message>
        <location filename="../BlockText.cpp" line="+28"/>
        <source>hh:mm AP</source>
        <extracomment>A QLocale time pattern: hh two-digit hour, h without a leading zero, AP AM or PM, ap am or pm.</extracomment>
        <translation>h:mm ap</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Start ?</source>
        <translation>Inicio ?</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>End ?</source>
        <translation>Fin ?</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>%1 Dur: ?</source>
        <translation>%1 Dur.: ?</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1-%2</source>
        <translation>%1-%2</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 Dur: %2</source>
        <translation>%1 Dur.: %2</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1-%2 Dur: %3</source>
        <translation>%1-%2 Dur.: %3</translation>
    </message>
</context>
</TS>
