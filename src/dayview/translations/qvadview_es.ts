<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>DailyView</name>
    <message>
        <location filename="../DailyView.cpp" line="+35"/>
        <source>Toggle View</source>
        <translation>Cambiar vista</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Day of Week</source>
        <translation>Día de la semana</translation>
    </message>
    <message>
        <location line="+85"/>
        <source>View List</source>
        <translation>Ver lista</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>View Calendar</source>
        <translation>Ver calendario</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>View activities in list format</source>
        <translation>Ver las actividades en forma de lista</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>View activities in calendar format</source>
        <translation>Ver las actividades en forma de calendario</translation>
    </message>
    <message>
        <location filename="../DailyViewEvents.cpp" line="+108"/>
        <source>1 event</source>
        <translation>1 evento</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>%1 events</source>
        <translation>%1 eventos</translation>
    </message>
</context>
<context>
    <name>qva::DayCaption</name>
    <message>
        <location filename="../layout/DayCaption.cpp" line="+20"/>
        <location line="+14"/>
        <source>Any Day</source>
        <translation>Cualquier día</translation>
    </message>
    <message>
        <location line="-10"/>
        <source>Mon</source>
        <translation>Lun</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Tue</source>
        <translation>Mar</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Wed</source>
        <translation>Mié</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Thu</source>
        <translation>Jue</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Fri</source>
        <translation>Vie</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Sat</source>
        <translation>Sáb</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Sun</source>
        <translation>Dom</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>%1 %2</source>
        <extracomment>The day&apos;s short name, then the date.</extracomment>
        <translation>%1 %2</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>M/d/yy</source>
        <extracomment>Date pattern of Qt (M month, d day, yy year).</extracomment>
        <translation>d/M/yy</translation>
    </message>
</context>
<context>
    <name>qva::SpokenNames</name>
    <message>
        <location filename="../layout/SpokenNames.cpp" line="+27"/>
        <source>Monday</source>
        <translation>Lunes</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Tuesday</source>
        <translation>Martes</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Wednesday</source>
        <translation>Miércoles</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Thursday</source>
        <translation>Jueves</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Friday</source>
        <translation>Viernes</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Saturday</source>
        <translation>Sábado</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Sunday</source>
        <translation>Domingo</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 %2</source>
        <extracomment>The day&apos;s name, then the date.</extracomment>
        <translation>%1 %2</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>M/d/yy</source>
        <extracomment>Date pattern of Qt (M month, d day, yy year).</extracomment>
        <translation>d/M/yy</translation>
    </message>
    <message>
        <location line="+6"/>
        <location line="+29"/>
        <source>time not known</source>
        <translation>hora desconocida</translation>
    </message>
    <message>
        <location line="-27"/>
        <source>midnight</source>
        <translation>medianoche</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1:%2 AM</source>
        <translation>%1:%2 a.&#xa0;m.</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>%1:%2 PM</source>
        <translation>%1:%2 p.&#xa0;m.</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>1 minute</source>
        <translation>1 minuto</translation>
    </message>
    <message numerus="yes">
        <location line="+1"/>
        <source>%n minutes</source>
        <translation>
            <numerusform>%n minuto</numerusform>
            <numerusform>%n minutos</numerusform>
        </translation>
    </message>
    <message>
        <location line="+6"/>
        <source>from %1</source>
        <translation>desde %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>until %1</source>
        <translation>hasta %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 to %2</source>
        <translation>%1 hasta %2</translation>
    </message>
</context>
<context>
    <name>qva::TimeScale</name>
    <message>
        <location filename="../layout/TimeScale.cpp" line="+10"/>
        <source>%1:00 A.M.</source>
        <translation>%1:00 a.&#xa0;m.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1:00 P.M.</source>
        <translation>%1:00 p.&#xa0;m.</translation>
    </message>
</context>
</TS>
