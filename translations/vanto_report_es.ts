<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>HtmlReport</name>
    <message>
        <location filename="../tools/admin/report/HtmlReport.cpp" line="+94"/>
        <source>Interview not finished</source>
        <translation>Entrevista sin terminar</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Planning</source>
        <translation>Planificando</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Finalizing</source>
        <translation>Finalizando</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Complete</source>
        <translation>Completo</translation>
    </message>
    <message>
        <location line="+23"/>
        <location line="+81"/>
        <location line="+160"/>
        <source>Survey progress</source>
        <translation>Avance de la encuesta</translation>
    </message>
    <message>
        <location line="-239"/>
        <location line="+55"/>
        <location line="+189"/>
        <source>Stage</source>
        <translation>Etapa</translation>
    </message>
    <message>
        <location line="-244"/>
        <location line="+77"/>
        <source>Households</source>
        <translation>Hogares</translation>
    </message>
    <message>
        <location line="-70"/>
        <location line="+48"/>
        <source>Members</source>
        <translation>Miembros</translation>
    </message>
    <message>
        <location line="-45"/>
        <location line="+46"/>
        <location line="+190"/>
        <source>Last arrival</source>
        <translation>Última llegada</translation>
    </message>
    <message>
        <location line="-235"/>
        <location line="+57"/>
        <location line="+179"/>
        <source>none yet</source>
        <translation>ninguna todavía</translation>
    </message>
    <message>
        <location line="-233"/>
        <location line="+7"/>
        <source>Days finalized per survey day</source>
        <translation>Días finalizados por día de la encuesta</translation>
    </message>
    <message>
        <location line="+21"/>
        <location line="+92"/>
        <source>Day %1</source>
        <translation>Día %1</translation>
    </message>
    <message>
        <location line="-87"/>
        <source>Households falling behind</source>
        <translation>Hogares que se retrasan</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>No household is behind.</source>
        <translation>Ningún hogar va retrasado.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Household</source>
        <translation>Hogar</translation>
    </message>
    <message>
        <location line="+0"/>
        <location line="+189"/>
        <source>Week</source>
        <translation>Semana</translation>
    </message>
    <message>
        <location line="-188"/>
        <location line="+192"/>
        <source>Days past, not finalized</source>
        <translation>Días pasados sin finalizar</translation>
    </message>
    <message>
        <location line="-191"/>
        <source>Days since</source>
        <translation>Días desde entonces</translation>
    </message>
    <message>
        <location line="+40"/>
        <location line="+30"/>
        <source>Trip</source>
        <translation>Viaje</translation>
    </message>
    <message>
        <location line="-28"/>
        <source>Gap of more than 10 minutes</source>
        <translation>Hueco de más de 10 minutos</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Overlap</source>
        <translation>Solapamiento</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Each day shows the plan (upper row) against the final diary (lower row).</source>
        <translation>Cada día muestra el plan (fila superior) frente al diario final (fila inferior).</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>planned</source>
        <translation>planificado</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>final</source>
        <translation>final</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>finalized</source>
        <translation>finalizado</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>begun</source>
        <translation>empezado</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>not finalized</source>
        <translation>sin finalizar</translation>
    </message>
    <message>
        <location line="+62"/>
        <source>Gap %1–%2</source>
        <translation>Hueco %1–%2</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Overlap %1–%2</source>
        <translation>Solapamiento %1–%2</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Member %1: %2</source>
        <translation>Miembro %1: %2</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Days finalized</source>
        <translation>Días finalizados</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Days begun</source>
        <translation>Días empezados</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Gaps</source>
        <translation>Huecos</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Overlaps</source>
        <translation>Solapamientos</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Decisions asked</source>
        <translation>Decisiones preguntadas</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Decisions answered</source>
        <translation>Decisiones respondidas</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Usual-week plans kept</source>
        <translation>Planes de la semana habitual mantenidos</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Usual-week plans changed</source>
        <translation>Planes de la semana habitual cambiados</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Usual-week plans cancelled</source>
        <translation>Planes de la semana habitual cancelados</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Household %1</source>
        <translation>Hogar %1</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Falling behind</source>
        <translation>Se está retrasando</translation>
    </message>
</context>
</TS>
