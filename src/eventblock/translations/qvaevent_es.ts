<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>qva::BlockText</name>
    <message>
        <location filename="../BlockText.cpp" line="+31"/>
        <source>%1:%2 AM</source>
        <translation>%1:%2 a.m.</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>%1:%2 PM</source>
        <translation>%1:%2 p.m.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Start ?</source>
        <translation>Inicio ?</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>End ?</source>
        <translation>Fin ?</translation>
    </message>
    <message>
        <location line="+8"/>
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
