<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>ActivityCatalogue</name>
    <message>
        <location filename="../src/entry/ActivityCatalogue.cpp" line="+75"/>
        <source>Error 937:  Users table doesn&apos;t contain user number.</source>
        <translation>Error 937:  la tabla de usuarios no contiene el número de usuario.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Please report this error.</source>
        <translation>Por favor, informe de este error.</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>The new activity could not be saved:</source>
        <translation>No se pudo guardar la nueva actividad:</translation>
    </message>
</context>
<context>
    <name>ActivityTree</name>
    <message>
        <location filename="../src/schedule/ActivityTree.cpp" line="+83"/>
        <source>Activity Table is Empty.  Please report the probelm.</source>
        <translation>La tabla de actividades está vacía.  Por favor, informe del problema.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Error</source>
        <translation>Error</translation>
    </message>
</context>
<context>
    <name>CalendarPicture</name>
    <message>
        <location filename="../src/weekly/CalendarPicture.cpp" line="+26"/>
        <location line="+4"/>
        <location line="+4"/>
        <location line="+4"/>
        <location line="+2"/>
        <source>Working</source>
        <translation>Trabajar</translation>
    </message>
    <message>
        <location line="-13"/>
        <location line="+4"/>
        <location line="+4"/>
        <location line="+4"/>
        <location line="+2"/>
        <source>Usual workplace</source>
        <translation>Lugar de trabajo habitual</translation>
    </message>
    <message>
        <location line="-13"/>
        <source>Exercise</source>
        <translation>Hacer ejercicio</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Fitness club</source>
        <translation>Gimnasio</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Grocery shopping</source>
        <translation>Compras del supermercado</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+10"/>
        <location line="+6"/>
        <source>I don&apos;t know</source>
        <translation>No lo sé</translation>
    </message>
    <message>
        <location line="-13"/>
        <source>Dentist</source>
        <translation>Dentista</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Dr. Ames</source>
        <translation>Dr. Ames</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Dinner with friends</source>
        <translation>Cena con amigos</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Visiting family</source>
        <translation>Visita a la familia</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Parents&apos; home</source>
        <translation>Casa de los padres</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Church</source>
        <translation>Iglesia</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>St. Mark&apos;s</source>
        <translation>San Marcos</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Haircut</source>
        <translation>Corte de pelo</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Weekly Activities</source>
        <translation>Actividades semanales</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <location filename="../src/setup/CommandLine.cpp" line="+13"/>
        <source>The diary of a household taking part in an activity and travel survey.</source>
        <translation>El diario de un hogar que participa en una encuesta de actividades y viajes.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Use the survey file FILE instead of vanto.mdb in the working folder or in the data folder.</source>
        <translation>Usar el archivo de encuesta ARCHIVO en lugar de vanto.mdb de la carpeta de trabajo o de la carpeta de datos.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>FILE</source>
        <translation>ARCHIVO</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Show a desktop notification when a day of the survey week is waiting to be finalized, then end (run by the evening reminder&apos;s timer).</source>
        <translation>Muestra un aviso en el escritorio cuando un día de la semana de la encuesta está pendiente de finalizar y termina (lo ejecuta el temporizador del recordatorio de la tarde).</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Unexpected argument: %1</source>
        <translation>Argumento inesperado: %1</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>Vanto cannot find the survey file %1 named after --database.<byte value="xd"/>
<byte value="xd"/>
Please check the file&apos;s name and folder.</source>
        <translation>Vanto no encuentra el archivo de la encuesta %1 indicado después de --database.<byte value="xd"/>
<byte value="xd"/>
Por favor, compruebe el nombre y la carpeta del archivo.</translation>
    </message>
    <message>
        <location line="+36"/>
        <source>Try --help for the options.</source>
        <translation>Consulte --help para ver las opciones.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Vanto needs a screen: it was started without a display.</source>
        <translation>Vanto necesita una pantalla: se inició sin ninguna.</translation>
    </message>
</context>
<context>
    <name>DEVanto</name>
    <message>
        <location filename="../src/database/DEVanto.cpp" line="+41"/>
        <source>The survey file %1 in the folder %2 is damaged: part of it can no longer be read, so Vanto cannot use it.</source>
        <translation>El archivo de la encuesta %1 en la carpeta %2 está dañado: una parte ya no se puede leer, así que Vanto no puede usarlo.</translation>
    </message>
    <message>
        <location line="+161"/>
        <source>Vanto cannot find its survey database.<byte value="xd"/>
<byte value="xd"/>
The file %1 is not in the folder %2.<byte value="xd"/>
<byte value="xd"/>
Please start Vanto from the folder that holds %1, or ask the survey staff for help.</source>
        <translation>Vanto no encuentra su base de datos de la encuesta.<byte value="xd"/>
<byte value="xd"/>
El archivo %1 no está en la carpeta %2.<byte value="xd"/>
<byte value="xd"/>
Por favor, inicie Vanto desde la carpeta que contiene %1, o pida ayuda al personal de la encuesta.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>The file %1 in the folder %2 is not a Vanto survey database</source>
        <translation>El archivo %1 de la carpeta %2 no es una base de datos de encuesta de Vanto</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>The survey database %1 in the folder %2 is in use by another copy of Vanto.<byte value="xd"/>
<byte value="xd"/>
Please close the other copy and start Vanto again.</source>
        <translation>Otra copia de Vanto está usando la base de datos de la encuesta %1 de la carpeta %2.<byte value="xd"/>
<byte value="xd"/>
Por favor, cierre la otra copia e inicie Vanto de nuevo.</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>The survey database %1 in the folder %2 could not be opened: %3</source>
        <translation>No se pudo abrir la base de datos de la encuesta %1 de la carpeta %2: %3</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>The file %1 in the folder %2 is not a Vanto survey database: it has no table %3.</source>
        <translation>El archivo %1 de la carpeta %2 no es una base de datos de encuesta de Vanto: no tiene la tabla %3.</translation>
    </message>
</context>
<context>
    <name>Gps</name>
    <message>
        <location filename="../src/gps/GpsImport.cpp" line="+60"/>
        <source>The %1 &quot;%2&quot; is too large.</source>
        <translation>El %1 &quot;%2&quot; es demasiado grande.</translation>
    </message>
    <message>
        <location line="+17"/>
        <location filename="../src/gps/GpsPointsReader.cpp" line="+370"/>
        <source>The time &quot;%1&quot; of trace %2 cannot be read.</source>
        <translation>No se puede leer la hora &quot;%1&quot; del trazado %2.</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Please contact us about this error. Thanks.</source>
        <translation>Por favor, comuníquese con nosotros acerca de este error. Gracias.</translation>
    </message>
    <message>
        <location line="+44"/>
        <source>Load XML Failed</source>
        <translation>No se pudo cargar el XML</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>No such EDCU_ID!</source>
        <translation>¡No existe ese EDCU_ID!</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Get Error to Parse Travel XML!</source>
        <translation>¡Error al analizar el XML de los viajes!</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>No start point or end point!</source>
        <translation>¡No hay punto de inicio o punto final!</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>The GPS data could not be imported completely: %1</source>
        <translation>No se pudieron importar completos los datos GPS: %1</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The GPS trips could not be stored: %1</source>
        <translation>No se pudieron guardar los viajes GPS: %1</translation>
    </message>
    <message>
        <location line="+80"/>
        <source>Load Failed</source>
        <translation>Error al cargar</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>The GPS tracking data could not be imported: %1</source>
        <translation>No se pudieron importar los datos de seguimiento GPS: %1</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>The GPS tracking data could not be stored: %1</source>
        <translation>No se pudieron guardar los datos de seguimiento GPS: %1</translation>
    </message>
    <message>
        <location line="+66"/>
        <source>GPS Tracking data were not found or can not connect to the Server now.</source>
        <translation>No se encontraron datos de seguimiento GPS o no es posible conectarse al servidor en este momento.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Please report this error.</source>
        <translation>Por favor, informe de este error.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Can only show the Origin and Destination.</source>
        <translation>Solo se pueden mostrar el origen y el destino.</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>The unit logged no movement.</source>
        <translation>El aparato no registró ningún movimiento.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>it might be that your cigarette lighter is always powered up</source>
        <translation>es posible que el encendedor de su auto tenga corriente siempre</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>even when the car is turned off, so you might want to manually</source>
        <translation>incluso con el auto apagado, así que quizás le convenga</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>unplug your unit when you arrive at a destination.</source>
        <translation>desconectar el aparato al llegar a cada destino.</translation>
    </message>
    <message>
        <location filename="../src/gps/frmEDCU.cpp" line="+178"/>
        <source>Are you sure you want to view or change EDCU information?</source>
        <translation>¿Está seguro de que desea ver o cambiar la información del EDCU (la unidad GPS del vehículo)?</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>VANTO! Prompt</source>
        <translation>Aviso de VANTO!</translation>
    </message>
    <message>
        <location filename="../src/gps/GpsClient.cpp" line="+58"/>
        <location line="+139"/>
        <location line="+149"/>
        <source>Ready</source>
        <translation>Listo</translation>
    </message>
    <message>
        <location line="-165"/>
        <source>Another request to the GPS data server is still running.</source>
        <translation>Todavía hay otra solicitud en curso al servidor de datos GPS.</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>InternetOpen failed.</source>
        <translation>Falló InternetOpen.</translation>
    </message>
    <message numerus="yes">
        <location line="+98"/>
        <source>The GPS data server did not answer within %n seconds; the request was given up.</source>
        <translation>
            <numerusform>El servidor de datos GPS no respondió en %n segundo; se abandonó la solicitud.</numerusform>
            <numerusform>El servidor de datos GPS no respondió en %n segundos; se abandonó la solicitud.</numerusform>
        </translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The answer of the GPS data server is larger than %1 MB; it was not read.</source>
        <translation>La respuesta del servidor de datos GPS ocupa más de %1 MB; no se leyó.</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>InternetConnect call failed; Error code: %1.</source>
        <translation>Falló la llamada a InternetConnect; código de error: %1.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>HttpSendRequest call failed; Error code: %1.</source>
        <translation>Falló la llamada a HttpSendRequest; código de error: %1.</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>The GPS data server refused the web account (HTTP 401).</source>
        <translation>El servidor de datos GPS rechazó la cuenta web (HTTP 401).</translation>
    </message>
    <message>
        <location line="+42"/>
        <source>No EDCU User ID or Password found!</source>
        <translation>¡No se encontró el ID de usuario ni la contraseña del EDCU!</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Please use the menu &apos;Change EDCU Info&apos; to input the required information if you want to see GPS data.</source>
        <translation>Si desea ver los datos GPS, use el menú &apos;Cambiar información del EDCU&apos; para anotar los datos necesarios.</translation>
    </message>
    <message>
        <location line="+16"/>
        <location line="+9"/>
        <source>Login to server unsuccessful.</source>
        <translation>No se pudo iniciar sesión en el servidor.</translation>
    </message>
    <message>
        <location line="-8"/>
        <source>You may not have an active Internet connection.</source>
        <translation>Es posible que no tenga una conexión a Internet activa.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Or the server may have a problem.</source>
        <translation>O puede que el servidor tenga un problema.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>The EDCU ID or Password may be not correct.</source>
        <translation>Puede que el ID o la contraseña del EDCU no sean correctos.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Please go to the menu &apos;Change EDCU Info to input the correct information.&apos;</source>
        <translation>Por favor, vaya al menú &apos;Cambiar información del EDCU&apos; para anotar los datos correctos.</translation>
    </message>
    <message>
        <location filename="../src/gps/GpsSeams.cpp" line="+63"/>
        <source>The map is not available in this version of Vanto.</source>
        <translation>El mapa no está disponible en esta versión de Vanto.</translation>
    </message>
    <message>
        <location filename="../src/gps/GpsPointsReader.cpp" line="-179"/>
        <location filename="../src/gps/GpsXml.cpp" line="+249"/>
        <source>Line %1</source>
        <translation>Línea %1</translation>
    </message>
    <message>
        <location line="+66"/>
        <source>The answer declares entities.</source>
        <translation>La respuesta declara entidades.</translation>
    </message>
    <message>
        <location line="+12"/>
        <location filename="../src/gps/GpsXml.cpp" line="+39"/>
        <source>Elements are nested more than %1 deep.</source>
        <translation>Los elementos están anidados a más de %1 niveles de profundidad.</translation>
    </message>
    <message>
        <location filename="../src/gps/ShowGpsData.cpp" line="+54"/>
        <source>No records were found.</source>
        <translation>No se encontró ningún viaje.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>No records</source>
        <translation>Sin viajes</translation>
    </message>
</context>
<context>
    <name>InstructionPages</name>
    <message>
        <location filename="../src/shell/InstructionPages.cpp" line="+34"/>
        <source>On the beginning Sunday....</source>
        <translation>El primer domingo....</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>On the first Sunday, please enter activities you know you will be doing on each day of the coming week (from Monday to next Sunday). These activities may include your regular activities (for example, work, school classes, regular exercise, pickup and drop off children, ...), appointments you had made, and other activities you had thought about doing before you run this program. Whatever you enter should be something that you already knew or thought about. Please do not intentionally plan and add more activities at this moment.</source>
        <translation>El primer domingo, por favor, anote las actividades que ya sabe que hará cada día de la próxima semana (de lunes al domingo siguiente). Estas actividades pueden incluir sus actividades habituales (por ejemplo, el trabajo, las clases, el ejercicio regular, llevar y recoger a los niños, ...), las citas que ya tenga y otras actividades que haya pensado hacer antes de usar este programa. Todo lo que anote debe ser algo que ya sabía o en lo que ya había pensado. Por favor, no planifique ni añada más actividades a propósito en este momento.</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>You do NOT need to enter activities such as when you are going to eat, sleep, or shower/dress. But, if you know you will have a lunch meeting or if you are going out to dinner with friends or family, you should enter those activities.  </source>
        <translation>NO necesita anotar actividades como cuándo va a comer, dormir o ducharse/vestirse. Pero si sabe que tendrá un almuerzo de trabajo o que saldrá a cenar con amigos o familiares, sí debe anotar esas actividades.  </translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Next --&gt;</source>
        <translation>Siguiente --&gt;</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>1 of 6</source>
        <translation>1 de 6</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>For each activity, you only need to enter known details.  For example, I know I will go grocery shopping on Friday, but I have not thought about exactly when or where I will go.  In that case I would enter grocery shopping on Friday but leave location and time as [I don&apos;t know]. Moreover, if I thought about getting a haircut sometime this week, but right now I have not determined on which day it will be, I should enter this activity under the [Any Day] column.  At this moment, do NOT force yourself to come up with all the details. </source>
        <translation>Para cada actividad, solo necesita anotar los detalles que conoce.  Por ejemplo, sé que iré a hacer las compras del supermercado el viernes, pero no he pensado exactamente cuándo ni dónde iré.  En ese caso, anotaría las compras del supermercado el viernes, pero dejaría el lugar y la hora como [No lo sé]. Además, si pensé en cortarme el pelo en algún momento de esta semana, pero todavía no he decidido qué día, debería anotar esta actividad en la columna [Cualquier día].  En este momento, NO se obligue a decidir todos los detalles. </translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Please note, if you are going to enter an activity that will last through the next day, for example, night shift work from 9PM to 5AM of the next day, you should enter two separate work activities. One begins at 9PM and ends at 12AM (midnight), one begins at 12AM to 5AM of the next day.</source>
        <translation>Tenga en cuenta que, si va a anotar una actividad que continúa hasta el día siguiente, por ejemplo, un turno de noche de 9 p.&#xa0;m. a 5 a.&#xa0;m. del día siguiente, debe anotar dos actividades de trabajo separadas: una empieza a las 9 p.&#xa0;m. y termina a medianoche; la otra va de medianoche a las 5 a.&#xa0;m. del día siguiente.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>The next page shows your Weekly Calendar, where you are going to enter known activities.</source>
        <translation>La página siguiente muestra su calendario semanal, donde va a anotar las actividades que ya conoce.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Next   --&gt;</source>
        <translation>Siguiente   --&gt;</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>2 of 6</source>
        <translation>2 de 6</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>3 of 6</source>
        <translation>3 de 6</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Repeat Activity</source>
        <translation>Repetir una actividad</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>If an activity repeats on certain days of the week (e.g., work repeats from Monday to Friday), you don&apos;t need to enter it over and over again. You can enter this activity on the day it first appears in the week (e.g., Monday). Then, when the activity shows up in a box, click on it to highlight it, then go to Edit / Repeat Event to copy it to multiple days. </source>
        <translation>Si una actividad se repite ciertos días de la semana (por ejemplo, el trabajo se repite de lunes a viernes), no necesita anotarla una y otra vez. Puede anotar esta actividad el primer día en que aparece en la semana (por ejemplo, el lunes). Luego, cuando la actividad aparezca en un recuadro, haga clic en ella para resaltarla y vaya a Editar / Repetir actividad para copiarla en varios días. </translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Send data</source>
        <translation>Enviar datos</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>To send data, you need to connect to the Internet.  If you use a modem, you have to dial up and establish a connection first. When the connection is ready (or you have a constant connection), go to File / Send data.</source>
        <translation>Para enviar los datos, necesita conectarse a Internet.  Si usa un módem, primero debe marcar y establecer la conexión. Cuando la conexión esté lista (o si tiene una conexión permanente), vaya a Archivo / Enviar datos.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>4 of 6</source>
        <translation>4 de 6</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Exit</source>
        <translation>Salir</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>After you send data to us, you are finished with data entry for the first Sunday. You can exit the program by clicking File / Exit. </source>
        <translation>Después de enviarnos los datos, habrá terminado de anotar los datos del primer domingo. Puede salir del programa haciendo clic en Archivo / Salir. </translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Now please think about what activities you will do next week.  Please remember,</source>
        <translation>Ahora, por favor, piense en las actividades que hará la próxima semana.  Recuerde:</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>1. You should enter those activities that you know about now.  Do not intentionally plan and enter more activities than those you had thought about before you ran the program. </source>
        <translation>1. Debe anotar las actividades que ya conoce ahora.  No planifique ni anote a propósito más actividades de las que había pensado antes de usar el programa. </translation>
    </message>
    <message>
        <location line="+6"/>
        <source>2. If there is some detail (e.g., location, start, or end time) of an activity that you do not know yet, leave it as [I don&apos;t know]. </source>
        <translation>2. Si todavía no conoce algún detalle de una actividad (por ejemplo, el lugar, la hora de inicio o la de fin), déjelo como [No lo sé]. </translation>
    </message>
    <message>
        <location line="+4"/>
        <source>3. If there is an activity you know you will do sometime this week but right now you are not sure on which day it will be, please do not force yourself to make a decision to do it on a certain day now. Just enter this activity under the [Any Day] Column.  </source>
        <translation>3. Si sabe que hará una actividad en algún momento de esta semana pero ahora no está seguro de qué día será, por favor, no se obligue a decidir ahora un día concreto. Simplemente anote esta actividad en la columna [Cualquier día].  </translation>
    </message>
    <message>
        <location line="+6"/>
        <source>5 of 6</source>
        <translation>5 de 6</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>4. You do NOT need to enter breakfast, lunch, dinner at home, shower, and night sleep in your Weekly Calendar.</source>
        <translation>4. NO necesita anotar en su calendario semanal el desayuno, el almuerzo, la cena en casa, la ducha ni el sueño nocturno.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>5. If you are going to enter an activity that repeats several times in a week, go to Edit / Repeat Event. This will save you some data entry time.</source>
        <translation>5. Si va a anotar una actividad que se repite varias veces en la semana, vaya a Editar / Repetir actividad. Así ahorrará tiempo al anotar los datos.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>If you have any questions, you can access online help by clicking on Help on top of the window. If you think you might forget the messages you just read, the content of the above slide show is also included in the User Manual. You can also call or email our survey assistant. The phone number is listed on the box that comes with the CD.</source>
        <translation>Si tiene alguna pregunta, puede consultar la ayuda en línea haciendo clic en Ayuda, en la parte superior de la ventana. Si cree que podría olvidar los mensajes que acaba de leer, el contenido de esta presentación también está incluido en el Manual del usuario. También puede llamar o escribir un correo electrónico a nuestro asistente de la encuesta. El número de teléfono figura en la caja que acompaña al CD.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source> Please click Finish and begin entering activities on your weekly calendar.</source>
        <translation> Por favor, haga clic en Terminar y empiece a anotar actividades en su calendario semanal.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>6 of 6</source>
        <translation>6 de 6</translation>
    </message>
    <message>
        <location line="+42"/>
        <source>Picture of the weekly calendar</source>
        <translation>Imagen del calendario semanal</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>One column for each day from Monday to Sunday and one for activities of no fixed day, each event a block in its day.</source>
        <translation>Una columna para cada día de lunes a domingo y otra para las actividades sin día fijo; cada actividad es un bloque en su día.</translation>
    </message>
</context>
<context>
    <name>LocationRecords</name>
    <message>
        <location filename="../src/entry/LocationRecords.cpp" line="+46"/>
        <source>Is this location visited at least once per month?</source>
        <translation>¿Visita este lugar al menos una vez al mes?</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Is Frequent Location</source>
        <translation>Es un lugar frecuente</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>The new location could not be saved:</source>
        <translation>No se pudo guardar el nuevo lugar:</translation>
    </message>
    <message>
        <location line="+75"/>
        <source>Please at least enter the street and city names.</source>
        <translation>Por favor, anote al menos el nombre de la calle y de la ciudad.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Please at least enter the city name.</source>
        <translation>Por favor, anote al menos el nombre de la ciudad.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Please select the &apos;know approximate&apos; option to enter information about this location.</source>
        <translation>Por favor, seleccione la opción &apos;sé dónde está aproximadamente&apos; para anotar información sobre este lugar.</translation>
    </message>
</context>
<context>
    <name>LocationTree</name>
    <message>
        <location filename="../src/entry/LocationTree.cpp" line="+74"/>
        <source>Home</source>
        <translation>Casa</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Non-specific location</source>
        <translation>Lugar no específico</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>I don&apos;t know</source>
        <translation>No lo sé</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Activity Specific Locations</source>
        <translation>Lugares propios de la actividad</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Locations for </source>
        <translation>Lugares para </translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Frequently Visited Locations</source>
        <translation>Lugares que visita con frecuencia</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Other Locations</source>
        <translation>Otros lugares</translation>
    </message>
</context>
<context>
    <name>MapPlugin</name>
    <message>
        <location filename="../src/maps/MapPlugin.cpp" line="+62"/>
        <source>the map reader %1 cannot be loaded</source>
        <translation>no se puede cargar el lector de mapas %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>the map reader %1 is not installed</source>
        <translation>el lector de mapas %1 no está instalado</translation>
    </message>
</context>
<context>
    <name>OpenSurveyFile</name>
    <message>
        <location filename="../src/backup/OpenSurveyFile.cpp" line="+39"/>
        <source>There is no good copy of it on this computer. Please leave the file as it is and call the survey staff: they can often still recover the entries.</source>
        <translation>No hay ninguna copia en buen estado en esta computadora. Por favor, deje el archivo tal como está y llame al personal de la encuesta: a menudo todavía pueden recuperar lo anotado.</translation>
    </message>
    <message>
        <location line="+4"/>
        <location line="+17"/>
        <location line="+12"/>
        <source>Damaged Survey File</source>
        <translation>Archivo de la encuesta dañado</translation>
    </message>
    <message>
        <location line="-25"/>
        <source>%1 at %2</source>
        <translation>%1 a las %2</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Vanto keeps copies of the file. It can go back to the latest good copy, made on %1. Whatever was entered after that is not in the copy and must be entered again.</source>
        <translation>Vanto guarda copias del archivo. Puede volver a la última copia en buen estado, hecha el %1. Lo que se anotó después no está en la copia y deberá anotarse de nuevo.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The damaged file is kept beside it for the survey staff.</source>
        <translation>El archivo dañado se guarda a su lado para el personal de la encuesta.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Go back to that copy now?</source>
        <translation>¿Desea volver ahora a esa copia?</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Vanto could not put the copy in place, and has changed nothing. Please call the survey staff.</source>
        <translation>Vanto no pudo poner la copia en su lugar y no ha cambiado nada. Por favor, llame al personal de la encuesta.</translation>
    </message>
</context>
<context>
    <name>PromptNewLocation</name>
    <message>
        <location filename="../src/entry/PromptNewLocation.cpp" line="+37"/>
        <source>Please enter a name for the new location:</source>
        <translation>Por favor, escriba un nombre para el nuevo lugar:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>(for example: Grandma&apos;s house, or the bakery near Dad&apos;s work)</source>
        <translation>(por ejemplo: la casa de la abuela, o la panadería cerca del trabajo de papá)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Be sure to be specific enough so you will recognize the location later.</source>
        <translation>Procure que sea lo bastante preciso para reconocer el lugar más adelante.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Add a location not in the list</source>
        <translation>Añadir un lugar que no está en la lista</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>You did not specify a title for this location. If you do wish to add a location</source>
        <translation>No indicó un nombre para este lugar. Si desea añadir un lugar</translation>
    </message>
    <message>
        <location line="+3"/>
        <source> , please try [Add a Location...] again.</source>
        <translation> , por favor, intente de nuevo [Añadir un lugar...].</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Operation Canceled</source>
        <translation>Operación cancelada</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <location filename="../src/entry/event/ShowEventDialog.cpp" line="+38"/>
        <source>Error: Record not found.  Please Report Error Code 036</source>
        <translation>Error: no se encontró la actividad.  Por favor, informe del código de error 036</translation>
    </message>
</context>
<context>
    <name>Reminder</name>
    <message>
        <location filename="../src/remind/Reminder.cpp" line="+47"/>
        <source>Vanto: %1 is waiting to be finalized</source>
        <extracomment>%1 is the name of the day, as &quot;Tuesday&quot;.</extracomment>
        <translation>Vanto: el %1 está pendiente de finalizar</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Open Vanto to record what really happened that day.</source>
        <translation>Abra Vanto para anotar lo que realmente ocurrió ese día.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Open Vanto</source>
        <translation>Abrir Vanto</translation>
    </message>
</context>
<context>
    <name>RepeatSplit</name>
    <message>
        <location filename="../src/entry/repeat/RepeatSplit.cpp" line="+15"/>
        <source>The change could not be saved; nothing was changed.</source>
        <translation>No se pudo guardar el cambio; no se modificó nada.</translation>
    </message>
</context>
<context>
    <name>ShellArt</name>
    <message>
        <location filename="../src/windowkit/ShellArt.cpp" line="+35"/>
        <source>Haircut</source>
        <translation>Corte de pelo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Buy a gift</source>
        <translation>Comprar un regalo</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+1"/>
        <location line="+1"/>
        <location line="+1"/>
        <location line="+1"/>
        <source>Work</source>
        <translation>Trabajo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Grocery shopping</source>
        <translation>Compras del supermercado</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+1"/>
        <source>Gym</source>
        <translation>Gimnasio</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Soccer practice</source>
        <translation>Entrenamiento de fútbol</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Church</source>
        <translation>Iglesia</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Dinner with friends</source>
        <translation>Cena con amigos</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Add</source>
        <translation>Añadir</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Repeat</source>
        <translation>Repetir</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Split</source>
        <translation>Dividir</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Finalize</source>
        <translation>Finalizar</translation>
    </message>
    <message>
        <location line="+62"/>
        <source>(Any Day)</source>
        <translation>(Cualquier día)</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Mon</source>
        <translation>Lun</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Tue</source>
        <translation>Mar</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Wed</source>
        <translation>Mié</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Thu</source>
        <translation>Jue</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Fri</source>
        <translation>Vie</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Sat</source>
        <translation>Sáb</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Sun</source>
        <translation>Dom</translation>
    </message>
</context>
<context>
    <name>Startup</name>
    <message>
        <location filename="../src/shell/Startup.cpp" line="+106"/>
        <source>You or one of your family members have not completed the initial interview.  Please press [Ok] to continue the interview.</source>
        <translation>Usted o algún miembro de su hogar no ha completado la entrevista inicial.  Por favor, haga clic en [Aceptar] para continuar la entrevista.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Incomplete Interview</source>
        <translation>Entrevista incompleta</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Interview completed.  Please press [Ok] to exit now and remember to run the program on Sunday evening again.</source>
        <translation>Entrevista completada.  Por favor, haga clic en [Aceptar] para salir ahora y recuerde volver a usar el programa el domingo por la tarde.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Interview Completed</source>
        <translation>Entrevista completada</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>No household members are stored for this household, so there is no calendar to show.  Please report the problem.</source>
        <translation>No hay miembros del hogar guardados para este hogar, así que no hay calendario que mostrar.  Por favor, informe del problema.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>No Members</source>
        <translation>Sin miembros</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>Weekly Activities for %1</source>
        <translation>Actividades semanales de %1</translation>
    </message>
</context>
<context>
    <name>SurveyFileImport</name>
    <message>
        <location filename="../src/setup/SurveyFileImport.cpp" line="+48"/>
        <source>Vanto cannot make its data folder %1.<byte value="xd"/>
<byte value="xd"/>
Please ask the survey staff for help.</source>
        <translation>Vanto no puede crear su carpeta de datos %1.<byte value="xd"/>
<byte value="xd"/>
Por favor, pida ayuda al personal de la encuesta.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>There is already a survey file in the folder %1.</source>
        <translation>Ya hay un archivo de encuesta en la carpeta %1.</translation>
    </message>
    <message>
        <location line="+12"/>
        <location line="+20"/>
        <location line="+7"/>
        <source>Vanto could not copy %1 into its data folder %2.</source>
        <translation>Vanto no pudo copiar %1 en su carpeta de datos %2.</translation>
    </message>
</context>
<context>
    <name>TripColumns</name>
    <message>
        <location filename="../src/gps/TripColumns.cpp" line="+16"/>
        <source>Household</source>
        <translation>Hogar</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Vehicle</source>
        <translation>Vehículo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Trip</source>
        <translation>Viaje</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Start time</source>
        <translation>Hora de inicio</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>End time</source>
        <translation>Hora de fin</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Trace</source>
        <translation>Recorrido</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Start longitude</source>
        <translation>Longitud inicial</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>End longitude</source>
        <translation>Longitud final</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Start latitude</source>
        <translation>Latitud inicial</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>End latitude</source>
        <translation>Latitud final</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Start speed</source>
        <translation>Velocidad inicial</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>End speed</source>
        <translation>Velocidad final</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Make</source>
        <translation>Marca</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Model</source>
        <translation>Modelo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Year</source>
        <translation>Año</translation>
    </message>
</context>
<context>
    <name>UsualWeekOffer</name>
    <message>
        <location filename="../src/usualweek/UsualWeekOffer.cpp" line="+64"/>
        <source>others</source>
        <translation>otras personas</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>with %1</source>
        <translation>con %1</translation>
    </message>
    <message>
        <location line="+56"/>
        <source>Trip by %1, about %2 min</source>
        <translation>Viaje en %1, unos %2 min</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>from %1 to %2</source>
        <translation>de %1 a %2</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>to %1</source>
        <translation>a %1</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>at an unknown place</source>
        <translation>en un lugar desconocido</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>at %1</source>
        <translation>en %1</translation>
    </message>
    <message>
        <location line="+35"/>
        <source>%1 (planned already)</source>
        <translation>%1 (ya planificada)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 (overlaps %2)</source>
        <translation>%1 (se solapa con %2)</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Your usual week could not be saved; nothing was changed.</source>
        <translation>No se pudo guardar su semana habitual; no se cambió nada.</translation>
    </message>
    <message>
        <location line="+48"/>
        <source>There is nothing to suggest for this week: the interview gave no activities with fixed days and times that fit the days still open.</source>
        <translation>No hay nada que sugerir para esta semana: la entrevista no dio actividades con días y horas fijos que quepan en los días aún abiertos.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Your Usual Week</source>
        <translation>Su semana habitual</translation>
    </message>
</context>
<context>
    <name>UsualWeekStore</name>
    <message>
        <location filename="../src/usualweek/UsualWeekStore.cpp" line="+224"/>
        <source>to %1</source>
        <translation>a %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 to %2</source>
        <translation>%1 a %2</translation>
    </message>
</context>
<context>
    <name>Weekdays</name>
    <message>
        <location filename="../src/schedule/DayNames.cpp" line="+10"/>
        <source>Monday</source>
        <translation>Lunes</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Tuesday</source>
        <translation>Martes</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Wednesday</source>
        <translation>Miércoles</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Thursday</source>
        <translation>Jueves</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Friday</source>
        <translation>Viernes</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Saturday</source>
        <translation>Sábado</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Sunday</source>
        <translation>Domingo</translation>
    </message>
</context>
<context>
    <name>WritableCheck</name>
    <message>
        <location filename="../src/backup/WritableCheck.cpp" line="+30"/>
        <source>Vanto has not changed anything. The folder and the files in it must belong to your account on this computer. Please ask the survey staff for help.</source>
        <translation>Vanto no ha cambiado nada. La carpeta y los archivos que contiene deben pertenecer a su cuenta en esta computadora. Por favor, pida ayuda al personal de la encuesta.</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Vanto cannot save your entries: it may not write in the folder %1, which holds the survey file.</source>
        <translation>Vanto no puede guardar lo que usted anote: no tiene permiso para escribir en la carpeta %1, que contiene el archivo de la encuesta.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Vanto cannot save your entries: the survey file %1 may be read but not changed.</source>
        <translation>Vanto no puede guardar lo que usted anote: el archivo de la encuesta %1 se puede leer, pero no modificar.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Vanto cannot keep copies of your entries: it may not write in the folder %1.</source>
        <translation>Vanto no puede guardar copias de lo que usted anote: no tiene permiso para escribir en la carpeta %1.</translation>
    </message>
</context>
<context>
    <name>WriteFailure</name>
    <message>
        <location filename="../src/database/WriteFailure.cpp" line="+41"/>
        <source>Everything stored before is kept. Please close Vanto and call the survey staff.</source>
        <translation>Todo lo guardado antes se conserva. Por favor, cierre Vanto y llame al personal de la encuesta.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The computer&apos;s disk is full.</source>
        <translation>El disco de la computadora está lleno.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Vanto may no longer write the survey file or the folder that holds it.</source>
        <translation>Vanto ya no puede escribir en el archivo de la encuesta ni en la carpeta que lo contiene.</translation>
    </message>
</context>
<context>
    <name>frmDialogEvent</name>
    <message>
        <location filename="../src/entry/event/EventSaveRules.cpp" line="+41"/>
        <source>Please describe this activity in Box #2</source>
        <translation>Por favor, describa esta actividad en el recuadro n.º 2</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>You selected [Other.....] as name of the activity. Please enter a few words about this activity in box #2.</source>
        <translation>Seleccionó [Otra.....] como nombre de la actividad. Por favor, escriba unas palabras sobre esta actividad en el recuadro n.º 2.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Please fix time of activity</source>
        <translation>Por favor, corrija la hora de la actividad</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Start time is after end time.  Please fix the time of activity</source>
        <translation>La hora de inicio es posterior a la hora de fin.  Por favor, corrija la hora de la actividad</translation>
    </message>
    <message>
        <location line="+6"/>
        <location line="+76"/>
        <location line="+33"/>
        <source>Are you sure...</source>
        <translation>¿Está seguro...</translation>
    </message>
    <message>
        <location line="-108"/>
        <source>You selected &apos;Other&apos; as the vehicle for this travel. Are you sure you used a vehicle other than those in your household? Click Yes to confirm, No to enter the Information in Box #1 again</source>
        <translation>Seleccionó &apos;Otro&apos; como vehículo para este viaje. ¿Está seguro de que usó un vehículo distinto de los de su hogar? Haga clic en Sí para confirmar, o en No para volver a anotar la información en el recuadro n.º 1</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>You selected &apos;Other&apos; as the vehicle for this travel. Are you sure you will use a vehicle other than those in your household? Click Yes to confirm, No to enter the Information in Box #1 again</source>
        <translation>Seleccionó &apos;Otro&apos; como vehículo para este viaje. ¿Está seguro de que usará un vehículo distinto de los de su hogar? Haga clic en Sí para confirmar, o en No para volver a anotar la información en el recuadro n.º 1</translation>
    </message>
    <message>
        <location line="+37"/>
        <location line="+59"/>
        <source>No Activity Name</source>
        <translation>Sin nombre de actividad</translation>
    </message>
    <message>
        <location line="-58"/>
        <source>You did not enter the name of this activity. If you don&apos;t know, please click [Cancel].</source>
        <translation>No anotó el nombre de esta actividad. Si no lo sabe, por favor, haga clic en [Cancelar].</translation>
    </message>
    <message>
        <location line="+7"/>
        <location line="+17"/>
        <source>No origin</source>
        <translation>Sin origen</translation>
    </message>
    <message>
        <location line="-16"/>
        <source>Please enter the origin of this travel. If you don&apos;t know, please click [Cancel].</source>
        <translation>Por favor, anote el origen de este viaje. Si no lo sabe, por favor, haga clic en [Cancelar].</translation>
    </message>
    <message>
        <location line="+3"/>
        <location line="+17"/>
        <source>No destination</source>
        <translation>Sin destino</translation>
    </message>
    <message>
        <location line="-16"/>
        <source>Please enter the destination of this travel. If you don&apos;t know, please click [Cancel].</source>
        <translation>Por favor, anote el destino de este viaje. Si no lo sabe, por favor, haga clic en [Cancelar].</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Please enter the origin of this travel. If you don&apos;t know, please type &apos;NA&apos; in the box.</source>
        <translation>Por favor, anote el origen de este viaje. Si no lo sabe, por favor, escriba &apos;NA&apos; en el recuadro.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Please enter the destination of this travel. If you don&apos;t know, please type &apos;NA&apos; in the box.</source>
        <translation>Por favor, anote el destino de este viaje. Si no lo sabe, por favor, escriba &apos;NA&apos; en el recuadro.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>You selected &apos;Unknow/NA&apos; as the transportation for this travel. Are you sure you can not enter this information? Click Yes to confirm, No to enter the Information in Box #1 again</source>
        <translation>Seleccionó &apos;Desconocido/NA&apos; como medio de transporte para este viaje. ¿Está seguro de que no puede anotar esta información? Haga clic en Sí para confirmar, o en No para volver a anotar la información en el recuadro n.º 1</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Please enter travel duration</source>
        <translation>Por favor, anote la duración del viaje</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Duration of travel is not specified.</source>
        <translation>No se indicó la duración del viaje.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Please enter the start time of travel</source>
        <translation>Por favor, anote la hora de inicio del viaje</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Start time is not specified</source>
        <translation>No se indicó la hora de inicio</translation>
    </message>
    <message>
        <location line="+5"/>
        <location line="+3"/>
        <source>Please set time</source>
        <translation>Por favor, indique la hora</translation>
    </message>
    <message>
        <location line="-2"/>
        <source>Please set the start time of this activity</source>
        <translation>Por favor, indique la hora de inicio de esta actividad</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Please set the end time of this activity</source>
        <translation>Por favor, indique la hora de fin de esta actividad</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>You did not enter the name of this activity. Are you sure you </source>
        <translation>No anotó el nombre de esta actividad. ¿Está seguro de que </translation>
    </message>
    <message>
        <location line="+2"/>
        <source>cannot enter this activity or you don&apos;t remeber what happened?</source>
        <translation>no puede anotar esta actividad o no recuerda lo que pasó?</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>You selected &apos;I don&apos;t know&apos; for this location. Are you sure you cannot enter this information? Click Yes to confirm; click No to enter the information again</source>
        <translation>Seleccionó &apos;No lo sé&apos; para este lugar. ¿Está seguro de que no puede anotar esta información? Haga clic en Sí para confirmar, o en No para volver a anotar la información</translation>
    </message>
    <message>
        <location line="+116"/>
        <source>Unacceptable Day</source>
        <translation>Día no aceptable</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The day you selected for this activity has been finalized alread.</source>
        <translation>El día que seleccionó para esta actividad ya se ha finalizado.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Please fix the value in [Day] field!</source>
        <translation>¡Por favor, corrija el valor del campo [Día]!</translation>
    </message>
</context>
<context>
    <name>frmDialogFinalize</name>
    <message>
        <location filename="../src/finalize/FinalMoves.cpp" line="+39"/>
        <source>Please Select an Activity First...</source>
        <translation>Por favor, seleccione primero una actividad...</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Internal Error 098:  Please Report the Error Immediately - Event ID </source>
        <translation>Error interno 098:  por favor, informe del error inmediatamente - ID de la actividad </translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Internal Error 096:  Please Report the Error Immediately - Event ID </source>
        <translation>Error interno 096:  por favor, informe del error inmediatamente - ID de la actividad </translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Please complete information on this event</source>
        <translation>Por favor, complete la información de esta actividad</translation>
    </message>
    <message>
        <location line="+51"/>
        <source>The activity could not be moved into the Final Schedule.</source>
        <translation>No se pudo pasar la actividad a la agenda final.</translation>
    </message>
    <message>
        <location filename="../src/finalize/FinalizeChecks.cpp" line="+23"/>
        <source>Please finalize schedule...</source>
        <translation>Por favor, finalice la agenda...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>You did not enter anything...</source>
        <translation>No anotó nada...</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Activities left in Tentative Schedule...</source>
        <translation>Quedan actividades en la agenda tentativa...</translation>
    </message>
    <message>
        <location line="+4"/>
        <location line="+10"/>
        <source>Please enter what happened to them using Edit Event or Cancel Event.</source>
        <translation>Por favor, indique qué pasó con ellas usando Editar actividad o Cancelar actividad.</translation>
    </message>
    <message>
        <location line="-4"/>
        <source>Activities left in Any Day Schedule...</source>
        <translation>Quedan actividades en la agenda de cualquier día...</translation>
    </message>
    <message numerus="yes">
        <location line="-9"/>
        <location line="+42"/>
        <source>%n activities(s) are still in the Tentative Schedule.</source>
        <translation>
            <numerusform>Todavía queda %n actividad en la agenda tentativa.</numerusform>
            <numerusform>Todavía quedan %n actividades en la agenda tentativa.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="-32"/>
        <source>%n activities(s) are still in the Any Day Schedule.</source>
        <translation>
            <numerusform>Todavía queda %n actividad en la agenda de cualquier día.</numerusform>
            <numerusform>Todavía quedan %n actividades en la agenda de cualquier día.</numerusform>
        </translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Time conflicts</source>
        <translation>Conflictos de horario</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>There are time conflicts in your Final Schedule.</source>
        <translation>Hay conflictos de horario en su agenda final.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>If you had done two things at a same time, please resolve the conflict by entering the one you think is more important.</source>
        <translation>Si hizo dos cosas al mismo tiempo, por favor, resuelva el conflicto anotando la que le parezca más importante.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Schedule Gap Error</source>
        <translation>Error de hueco en la agenda</translation>
    </message>
    <message numerus="yes">
        <location line="+1"/>
        <source>You have left in the Final Schedule a time period longer than %n minutes. Please fill up the gaps according to what actually happened.</source>
        <translation>
            <numerusform>Ha dejado en la agenda final un período de más de %n minuto. Por favor, llene los huecos según lo que realmente pasó.</numerusform>
            <numerusform>Ha dejado en la agenda final un período de más de %n minutos. Por favor, llene los huecos según lo que realmente pasó.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+29"/>
        <source>%n activities(s) are still in the Any Day list.</source>
        <translation>
            <numerusform>Todavía queda %n actividad en la lista de cualquier día.</numerusform>
            <numerusform>Todavía quedan %n actividades en la lista de cualquier día.</numerusform>
        </translation>
    </message>
    <message>
        <location line="-15"/>
        <source>Activities left in Tentative Schedule... </source>
        <translation>Quedan actividades en la agenda tentativa... </translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Are you sure you will do these activities in the remainder of the day?</source>
        <translation>¿Está seguro de que hará estas actividades en lo que queda del día?</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Click Yes to exit, No to edit or delete them</source>
        <translation>Haga clic en Sí para salir, o en No para modificarlas o eliminarlas</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Activities left in Any Day... </source>
        <translation>Quedan actividades en Cualquier día... </translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Please cancel them using Cancel Event and indicate reasons on the ensuring dialog box.</source>
        <translation>Por favor, cancélelas con Cancelar actividad e indique los motivos en el cuadro de diálogo que aparece a continuación.</translation>
    </message>
    <message>
        <location filename="../src/finalize/FinalizeSeams.cpp" line="+17"/>
        <source>GPS data is not available yet.</source>
        <translation>Los datos GPS todavía no están disponibles.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>GPS Data</source>
        <translation>Datos GPS</translation>
    </message>
</context>
<context>
    <name>frmDialogInterview</name>
    <message>
        <location filename="../src/interview/PageParts.cpp" line="+63"/>
        <source>If you do not want to answer some questions (or they do not apply to you), please select &apos;Undisclosed/NA&apos;. Otherwise, please fill out the boxes properly.</source>
        <translation>Si no desea contestar algunas preguntas (o no se aplican a usted), por favor, seleccione &apos;(Prefiere no decir/No aplica)&apos;. De lo contrario, por favor, llene los recuadros correctamente.</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>What you entered on this page could not be saved.</source>
        <translation>No se pudo guardar lo que anotó en esta página.</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Help</source>
        <translation>Ayuda</translation>
    </message>
</context>
<context>
    <name>frmDialogTimmingQ</name>
    <message>
        <location filename="../src/questions/QuestionRules.cpp" line="+111"/>
        <source>canceling this activity?</source>
        <translation>cancelar esta actividad?</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>changing the time of this activity?</source>
        <translation>cambiar la hora de esta actividad?</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>changing the day of this activity?</source>
        <translation>cambiar el día de esta actividad?</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>changing the location of this activity?</source>
        <translation>cambiar el lugar de esta actividad?</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>doing this activity at this time?</source>
        <translation>hacer esta actividad a esta hora?</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>doing this activity at this location?</source>
        <translation>hacer esta actividad en este lugar?</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>doing this activity on this day?</source>
        <translation>hacer esta actividad este día?</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>changing this activity to a different one?</source>
        <translation>cambiar esta actividad por otra distinta?</translation>
    </message>
    <message>
        <location line="+30"/>
        <source>During the activity</source>
        <translation>Durante la actividad</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Right before the activity</source>
        <translation>Justo antes de la actividad</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>During the previous activity</source>
        <translation>Durante la actividad anterior</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Earlier in the day</source>
        <translation>Más temprano ese mismo día</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Before the day</source>
        <translation>Antes de ese día</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Earlier in the week</source>
        <translation>Antes en la semana</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>More than a week ago</source>
        <translation>Hace más de una semana</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Now (while I am entering data to the program)</source>
        <translation>Ahora (mientras anoto los datos en el programa)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>I don&apos;t remember</source>
        <translation>No lo recuerdo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Other (please describe briefly)</source>
        <translation>Otro (por favor, descríbalo brevemente)</translation>
    </message>
</context>
<context>
    <name>vanto::ActivitiesPage</name>
    <message>
        <location filename="../src/interview/ActivitiesPage.cpp" line="+73"/>
        <source>Select Activities</source>
        <translation>Seleccionar actividades</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Frequency</source>
        <translation>Frecuencia</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Duration</source>
        <translation>Duración</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Time &amp;&amp; Days</source>
        <translation>Hora &amp;&amp; días</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Location of Activities</source>
        <translation>Lugar de las actividades</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Involved Persons</source>
        <translation>Personas que participan</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Transportation</source>
        <translation>Transporte</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>This question should be answered by:</source>
        <translation>Esta pregunta debe contestarla:</translation>
    </message>
    <message>
        <location line="+28"/>
        <location line="+262"/>
        <source>You did not select activities that require you to answer this question.</source>
        <translation>No seleccionó actividades que requieran contestar esta pregunta.</translation>
    </message>
    <message>
        <location line="-250"/>
        <source>Activity Title:</source>
        <translation>Nombre de la actividad:</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>(*If the above person is under 18 years old, parents please answer these questions for him/her.)</source>
        <translation>(*Si la persona indicada arriba es menor de 18 años, los padres deben contestar estas preguntas por ella.)</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>Enter your answer here:</source>
        <translation>Escriba aquí su respuesta:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>time(s) every</source>
        <translation>vez/veces cada</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Example:  5 time(s) every Month</source>
        <translation>Ejemplo:  5 vez/veces cada Mes</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>How often do you do the following activity?</source>
        <translation>¿Con qué frecuencia hace la siguiente actividad?</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Typical duration of this activity is:</source>
        <translation>La duración habitual de esta actividad es:</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Example:</source>
        <translation>Ejemplo:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Hours</source>
        <translation>Horas</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Typically, how long does it take every time you do the following activity?</source>
        <translation>Normalmente, ¿cuánto tiempo le lleva cada vez que hace la siguiente actividad?</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Days</source>
        <translation>Días</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+29"/>
        <source>Yes</source>
        <translation>Sí</translation>
    </message>
    <message>
        <location line="-28"/>
        <location line="+29"/>
        <source>No</source>
        <translation>No</translation>
    </message>
    <message>
        <location line="-24"/>
        <location line="+109"/>
        <source>Which Days?</source>
        <translation>¿Qué días?</translation>
    </message>
    <message>
        <location line="-104"/>
        <source>Does this activity occur on fixed day(s) of the week?</source>
        <translation>¿Esta actividad tiene lugar en uno o varios días fijos de la semana?</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Times</source>
        <translation>Horas</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+231"/>
        <source>Does this activity have a fixed start/end time?</source>
        <translation>¿Esta actividad tiene una hora fija de inicio o de fin?</translation>
    </message>
    <message>
        <location line="-222"/>
        <location line="+88"/>
        <source>Enter typical start and end times:</source>
        <translation>Anote las horas habituales de inicio y de fin:</translation>
    </message>
    <message>
        <location line="-86"/>
        <location line="+84"/>
        <source>Start time:</source>
        <translation>Hora de inicio:</translation>
    </message>
    <message>
        <location line="-83"/>
        <location line="+84"/>
        <source>End time:</source>
        <translation>Hora de fin:</translation>
    </message>
    <message>
        <location line="-67"/>
        <location line="+2"/>
        <source>AM</source>
        <translation>a.&#xa0;m.</translation>
    </message>
    <message>
        <location line="-1"/>
        <location line="+2"/>
        <source>PM</source>
        <translation>p.&#xa0;m.</translation>
    </message>
    <message>
        <location line="+50"/>
        <source>Typically, when would you do the following activity?</source>
        <translation>Normalmente, ¿cuándo haría la siguiente actividad?</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>What days could it occur on?</source>
        <translation>¿Qué días podría tener lugar?</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Earliest Start:</source>
        <translation>Inicio más temprano:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Latest End:</source>
        <translation>Fin más tarde:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Enter earliest start and latest end times:</source>
        <translation>Anote la hora de inicio más temprana y la hora de fin más tardía:</translation>
    </message>
    <message>
        <location line="+43"/>
        <source>There are no activities in the list that require you to select a location.</source>
        <translation>No hay actividades en la lista que requieran seleccionar un lugar.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>  Please go to the [Select Activities] tab to verify your activity selections.</source>
        <translation>  Por favor, vaya a la pestaña [Seleccionar actividades] para revisar las actividades que seleccionó.</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+13"/>
        <source>No Activities</source>
        <translation>Sin actividades</translation>
    </message>
    <message>
        <location line="-3"/>
        <source> If you are sure that you did select all activities you typically do in Activity Selection Form, please go forward.</source>
        <translation> Si está seguro de que seleccionó todas las actividades que hace normalmente en el formulario de selección de actividades, por favor, continúe.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source> Otherwise, please go back to Activity Selection to select some.</source>
        <translation> De lo contrario, por favor, vuelva a la selección de actividades y seleccione algunas.</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>Activity %1 of %2</source>
        <translation>Actividad %1 de %2</translation>
    </message>
    <message>
        <location line="+52"/>
        <source>Do you usually do this activity at about the same time everyday?</source>
        <translation>¿Suele hacer esta actividad más o menos a la misma hora todos los días?</translation>
    </message>
    <message>
        <location line="+79"/>
        <source>The number you entered is not valid.</source>
        <translation>El número que anotó no es válido.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Depart</source>
        <translation>Salida</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>GotoPrevActivity</source>
        <translation>Ir a la actividad anterior</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>If you don&apos;t want to answer this question, please select &apos;Undisclosed/NA&apos;. Otherwise, please fill out the boxes properly.</source>
        <translation>Si no desea contestar esta pregunta, por favor, seleccione &apos;(Prefiere no decir/No aplica)&apos;. De lo contrario, por favor, llene los recuadros correctamente.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>If you do not want to answer this question, please select &apos;Undisclosed/NA&apos;. Otherwise, please fill out the boxes properly.</source>
        <translation>Si no desea contestar esta pregunta, por favor, seleccione &apos;(Prefiere no decir/No aplica)&apos;. De lo contrario, por favor, llene los recuadros correctamente.</translation>
    </message>
    <message>
        <location filename="../src/interview/ActivityPlaces.cpp" line="+57"/>
        <source>Frequently Visited Location</source>
        <translation>Lugar que visita con frecuencia</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>More Locations</source>
        <translation>Más lugares</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Frequently Visited Locations</source>
        <translation>Lugares que visita con frecuencia</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Typical Locations for this activity:</source>
        <translation>Lugares habituales de esta actividad:</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>If you cannot find the location in this list, click [More Locations] - -&gt;</source>
        <translation>Si no encuentra el lugar en esta lista, haga clic en [Más lugares] - -&gt;</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Typically, where would you do the following activity?</source>
        <translation>Normalmente, ¿dónde haría la siguiente actividad?</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>Selected location has already been added to this activity.</source>
        <translation>El lugar seleccionado ya se añadió a esta actividad.</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>You did not select activities that require you to answer this question</source>
        <translation>No seleccionó actividades que requieran contestar esta pregunta</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>You did not specify any Frequently Visited Location. You can click</source>
        <translation>No indicó ningún lugar que visite con frecuencia. Puede hacer clic en</translation>
    </message>
    <message>
        <location line="+1"/>
        <source> [More Location] to select typical locations for this activity.</source>
        <translation> [Más lugares] para seleccionar los lugares habituales de esta actividad.</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Please first select a location.</source>
        <translation>Por favor, seleccione primero un lugar.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Unknown Location</source>
        <translation>Lugar desconocido</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Error: Wasn&apos;t able to remove this location.</source>
        <translation>Error: no fue posible quitar este lugar.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Error Removing Location</source>
        <translation>Error al quitar el lugar</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>If you usually do this activity with other persons, check them in the following list:</source>
        <translation>Si normalmente hace esta actividad con otras personas, márquelas en la siguiente lista:</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>If other persons occasionally do this activity for you (so you can do something else), please check them in the following list:</source>
        <translation>Si otras personas hacen a veces esta actividad por usted (para que usted pueda hacer otra cosa), por favor, márquelas en la siguiente lista:</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>(*If the above person is under 18 years old, this question does not need to be answered. Just press the [Next&gt;] button.)</source>
        <translation>(*Si la persona indicada arriba es menor de 18 años, no es necesario contestar esta pregunta. Simplemente haga clic en el botón [Siguiente&gt;].)</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Who are the other persons involved in the following activity?</source>
        <translation>¿Quiénes son las otras personas que participan en la siguiente actividad?</translation>
    </message>
    <message>
        <location line="+70"/>
        <source>(*If this person is under 18 years old, parents please answer this question for him/her.)</source>
        <translation>(*Si esta persona es menor de 18 años, los padres deben contestar esta pregunta por ella.)</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Please check the types of transportation this person uses (you can check more than one)</source>
        <translation>Por favor, marque los medios de transporte que usa esta persona (puede marcar más de uno)</translation>
    </message>
    <message>
        <location filename="../src/interview/ActivitySelect.cpp" line="+34"/>
        <source>Add a New Activity</source>
        <translation>Añadir una actividad nueva</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Click to add a new activity</source>
        <translation>Haga clic para añadir una actividad nueva</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Delete Added Activity</source>
        <translation>Eliminar la actividad añadida</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>If you added an activity by mistake, click on the activity then click this button.</source>
        <translation>Si añadió una actividad por error, haga clic en la actividad y luego en este botón.</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>1. Please check all the activities this person typically does (at least once per month):</source>
        <translation>1. Por favor, marque todas las actividades que esta persona hace normalmente (al menos una vez al mes):</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>2. The activites currently checked are defaults. Please do not uncheck them.</source>
        <translation>2. Las actividades marcadas ahora vienen marcadas de forma predeterminada. Por favor, no las desmarque.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>3. Be sure to review the list all the way to the end and select Work if you are employed !!!</source>
        <translation>3. ¡¡¡Asegúrese de revisar la lista hasta el final y de seleccionar Trabajo si tiene empleo!!!</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>4. [Only for Children] is for parents to select activities for their children. Adults should never select anything from this category as his/her own typical activities.</source>
        <translation>4. [Solo para niños] es para que los padres seleccionen las actividades de sus hijos. Los adultos nunca deben seleccionar nada de esta categoría como actividades habituales propias.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>5. If an activity you typically do is not in the list, click this button to add this activity.</source>
        <translation>5. Si una actividad que hace normalmente no está en la lista, haga clic en este botón para añadirla.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>&lt;-- (If this person is under 18 years old, parents please select activities exclusively from [Only for Children])</source>
        <translation>&lt;-- (Si esta persona es menor de 18 años, los padres deben seleccionar actividades solo de [Solo para niños])</translation>
    </message>
    <message>
        <location line="+38"/>
        <source>Error: This activity has been removed from the table</source>
        <translation>Error: esta actividad se ha quitado de la tabla</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Fatal Error</source>
        <translation>Error grave</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>You can not unselect this particular activity. Please just Leave it there.</source>
        <translation>No puede desmarcar esta actividad en particular. Por favor, simplemente déjela como está.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Not Allowed</source>
        <translation>No permitido</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Cannot Uncheck this activity.</source>
        <translation>No se puede desmarcar esta actividad.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cannot Uncheck</source>
        <translation>No se puede desmarcar</translation>
    </message>
    <message>
        <location line="+38"/>
        <source>You can only delete activities that were created by your household.</source>
        <translation>Solo puede eliminar las actividades creadas por su hogar.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>  You may, however, uncheck this activity.</source>
        <translation>  Sin embargo, puede desmarcar esta actividad.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Unable to Delete Activity</source>
        <translation>No se puede eliminar la actividad</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>This activity has been used and cannot be deleted.</source>
        <translation>Esta actividad ya se ha usado y no se puede eliminar.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Error Deleting Activity</source>
        <translation>Error al eliminar la actividad</translation>
    </message>
</context>
<context>
    <name>vanto::AutoSend</name>
    <message>
        <location filename="../src/upload/AutoSendPlan.cpp" line="+52"/>
        <source>Sending to the survey office ...</source>
        <translation>Enviando a la oficina de la encuesta ...</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Sent to the survey office at %1</source>
        <translation>Enviado a la oficina de la encuesta a las %1</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Not sent: the server&apos;s certificate could not be checked; Vanto will try again</source>
        <translation>No enviado: no se pudo comprobar el certificado del servidor; Vanto lo intentará de nuevo</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Not sent: the server refused the account; Vanto will try again</source>
        <translation>No enviado: el servidor rechazó la cuenta; Vanto lo intentará de nuevo</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Not sent: the server could not be reached; Vanto will try again</source>
        <translation>No enviado: no se pudo llegar al servidor; Vanto lo intentará de nuevo</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Not sent: the transfer was cut off; Vanto will try again</source>
        <translation>No enviado: la transferencia se interrumpió; Vanto lo intentará de nuevo</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Not sent: the server kept a different size; Vanto will try again</source>
        <translation>No enviado: el servidor guardó un tamaño distinto; Vanto lo intentará de nuevo</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Not sent: the data could not be packed; Vanto will try again</source>
        <translation>No enviado: no se pudieron empaquetar los datos; Vanto lo intentará de nuevo</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Not sent: the setting %1 in vanto.ini is missing or not valid; Vanto will try again</source>
        <translation>No enviado: falta el ajuste %1 en vanto.ini o no es válido; Vanto lo intentará de nuevo</translation>
    </message>
</context>
<context>
    <name>vanto::CommonLocationsPage</name>
    <message>
        <location filename="../src/interview/HouseholdPages.cpp" line="+146"/>
        <source>Location Description</source>
        <translation>Descripción del lugar</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>City</source>
        <translation>Ciudad</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Frequently Visited Location</source>
        <translation>Lugar que visita con frecuencia</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Add selected item to my frequent locations</source>
        <translation>Añadir el elemento seleccionado a mis lugares frecuentes</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Remove selected item from Frequently Visited Location List</source>
        <translation>Quitar el elemento seleccionado de la lista de lugares que visita con frecuencia</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Add a location not in the list</source>
        <translation>Añadir un lugar que no está en la lista</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Frequently Visited Locations:</source>
        <translation>Lugares que visita con frecuencia:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>1. Please review the list of locations on the left. If there is one that you and your family visit at least once per month, click on this location then click on the right-arrow button to move it to the list on the right.</source>
        <translation>1. Por favor, revise la lista de lugares de la izquierda. Si hay alguno que usted y su familia visitan al menos una vez al mes, haga clic en ese lugar y luego en el botón de la flecha hacia la derecha para pasarlo a la lista de la derecha.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>2. Be sure to move  (Home)  to your Frequent Locations !!!</source>
        <translation>2. ¡¡¡Asegúrese de pasar  (Casa)  a sus lugares frecuentes!!!</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Locations in the area</source>
        <translation>Lugares de la zona</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Frequent Locations</source>
        <translation>Lugares frecuentes</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>3. If you don&apos;t see a location here, click this button --&gt;</source>
        <translation>3. Si no ve aquí un lugar, haga clic en este botón --&gt;</translation>
    </message>
    <message>
        <location line="+51"/>
        <source>Master location list is empty.  Please add locations to this list first.</source>
        <translation>La lista general de lugares está vacía.  Por favor, añada primero lugares a esta lista.</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+10"/>
        <source>Copy Location Message</source>
        <translation>Mensaje al copiar el lugar</translation>
    </message>
    <message>
        <location line="-1"/>
        <source>This location has already been added to your list.</source>
        <translation>Este lugar ya se añadió a su lista.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Location cannot be copied.  Please try again.</source>
        <translation>No se puede copiar el lugar.  Por favor, inténtelo de nuevo.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Error Copying Location</source>
        <translation>Error al copiar el lugar</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>There&apos;s nothing to delete...</source>
        <translation>No hay nada que eliminar...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Nothing to Delete</source>
        <translation>Nada que eliminar</translation>
    </message>
</context>
<context>
    <name>vanto::DayViewLoading</name>
    <message>
        <location filename="../src/schedule/views/DayViewLoading.cpp" line="+104"/>
        <source>Are you trying to enter an activity (or travel)?</source>
        <translation>¿Quiere anotar una actividad (o un viaje)?</translation>
    </message>
    <message>
        <location line="+1"/>
        <source> Press &apos;Yes&apos; to enter an activity event; &apos;No&apos; to enter a travel Event. Press cancel if you are not sure what to do.</source>
        <translation> Haga clic en &apos;Sí&apos; para anotar una actividad; &apos;No&apos; para anotar un viaje. Haga clic en Cancelar si no está seguro de qué hacer.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Event Type</source>
        <translation>Tipo de actividad</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Please go to Help to search for instructions.</source>
        <translation>Por favor, vaya a Ayuda para buscar las instrucciones.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Error: Record not found.  Please Report Error Code 026</source>
        <translation>Error: no se encontró la actividad.  Por favor, informe del código de error 026</translation>
    </message>
</context>
<context>
    <name>vanto::EventDescription</name>
    <message>
        <location filename="../src/schedule/EventDescription.cpp" line="+51"/>
        <source>Travel by %1</source>
        <translation>Viaje en %1</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>,  %1, From %2 To %3</source>
        <translation>,  %1, de %2 a %3</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Start from ?</source>
        <translation>Salida: ?</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Start: %1</source>
        <translation>Salida: %1</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Duration: ?</source>
        <translation>Duración: ?</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Duration: %1 Min</source>
        <translation>Duración: %1 min</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>from ?</source>
        <translation>desde ?</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>from %1</source>
        <translation>desde %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 to %2</source>
        <translation>%1 hasta %2</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>(Any Day)</source>
        <translation>(Cualquier día)</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>No Location</source>
        <translation>Sin lugar</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>at %1</source>
        <translation>en %1</translation>
    </message>
</context>
<context>
    <name>vanto::EventTimes</name>
    <message>
        <location filename="../src/schedule/EventTimes.cpp" line="+87"/>
        <source>%1:%2 am</source>
        <translation>%1:%2 a.&#xa0;m.</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>%1:%2 pm</source>
        <translation>%1:%2 p.&#xa0;m.</translation>
    </message>
</context>
<context>
    <name>vanto::EventValidation</name>
    <message>
        <location filename="../src/schedule/EventValidation.cpp" line="+24"/>
        <source> Are you sure you can not enter this Information? Click Yes to confirm; click No to enter this Information again.</source>
        <translation> ¿Está seguro de que no puede anotar esta información? Haga clic en Sí para confirmar, o en No para volver a anotar la información.</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>Starting time of the activity is not specified.</source>
        <translation>No se indicó la hora de inicio de la actividad.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Ending time of the activity is not specified.</source>
        <translation>No se indicó la hora de fin de la actividad.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Starting time must be before ending time</source>
        <translation>La hora de inicio debe ser anterior a la hora de fin</translation>
    </message>
    <message>
        <location line="+4"/>
        <location line="+34"/>
        <source>No Activity Name</source>
        <translation>Sin nombre de actividad</translation>
    </message>
    <message>
        <location line="-33"/>
        <source>You selected &apos;I don&apos;t know&apos; as the activity.</source>
        <translation>Seleccionó &apos;No lo sé&apos; como actividad.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>No Location Name</source>
        <translation>Sin nombre de lugar</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>You selected &apos;I don&apos;t know&apos; as the location.</source>
        <translation>Seleccionó &apos;No lo sé&apos; como lugar.</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>No description of origin and destination is entered. If you can not enter this information, please type &apos;NA&apos;.</source>
        <translation>No se anotó la descripción del origen y del destino. Si no puede anotar esta información, por favor, escriba &apos;NA&apos;.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Duration of travel is not specified.</source>
        <translation>No se indicó la duración del viaje.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Start time of travel is not specified.</source>
        <translation>No se indicó la hora de inicio del viaje.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>You selected &apos;UNdisclosed/NA&apos; as the transportation.</source>
        <translation>Seleccionó &apos;Desconocido/No aplica&apos; como medio de transporte.</translation>
    </message>
</context>
<context>
    <name>vanto::HelpWindow</name>
    <message>
        <location filename="../src/windowkit/HelpWindow.cpp" line="+39"/>
        <location line="+24"/>
        <source>VANTO! Help</source>
        <translation>Ayuda de VANTO!</translation>
    </message>
    <message>
        <location line="-16"/>
        <source>&amp;Contents</source>
        <translation>&amp;Contenido</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&lt; &amp;Back</source>
        <translation>&lt; &amp;Atrás</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Forward &gt;</source>
        <translation>A&amp;delante &gt;</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>C&amp;lose</source>
        <translation>&amp;Cerrar</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>VANTO! Help - %1</source>
        <translation>Ayuda de VANTO! - %1</translation>
    </message>
</context>
<context>
    <name>vanto::HouseholdContext</name>
    <message>
        <location filename="../src/schedule/HouseholdContext.cpp" line="+85"/>
        <source>Others</source>
        <translation>Otras personas</translation>
    </message>
</context>
<context>
    <name>vanto::HouseholdInfoPage</name>
    <message>
        <location filename="../src/interview/HouseholdPages.cpp" line="-228"/>
        <source>Click the triangle and selet one from the list</source>
        <translation>Haga clic en el triángulo y seleccione una opción de la lista</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+1"/>
        <source>Click on the triangle and select one from the list</source>
        <translation>Haga clic en el triángulo y seleccione una opción de la lista</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Click on the triangle and select on from the list</source>
        <translation>Haga clic en el triángulo y seleccione una opción de la lista</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Please enter your home address</source>
        <translation>Por favor, anote la dirección de su casa</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Street Address</source>
        <translation>Dirección</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>City</source>
        <translation>Ciudad</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>State</source>
        <translation>Estado</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Zip</source>
        <translation>Código postal</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Click within each box and type in your address.</source>
        <translation>Haga clic dentro de cada recuadro y escriba su dirección.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Do you own or rent the house?</source>
        <translation>¿Su vivienda es propia o alquilada?</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>What&apos;s the type of your house?</source>
        <translation>¿Qué tipo de vivienda es la suya?</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>How long have you stayed at the current residence?</source>
        <translation>¿Cuánto tiempo lleva viviendo en su domicilio actual?</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>What&apos;s your annual household income?</source>
        <translation>¿Cuál es el ingreso anual de su hogar?</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Don&apos;t type in the following boxes, click on the triangle to select your answers</source>
        <translation>No escriba en los siguientes recuadros; haga clic en el triángulo para seleccionar sus respuestas</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>You have the option of not answering these questions. If you don&apos;t feel comfortable answering any of them or they do not apply to you, please select Undisclosed/NA.</source>
        <translation>Puede optar por no contestar estas preguntas. Si no se siente cómodo contestando alguna de ellas o no se aplican a usted, por favor, seleccione (Prefiere no decir/No aplica).</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Household Information:</source>
        <translation>Información del hogar:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Please enter following information about your household:</source>
        <translation>Por favor, anote la siguiente información sobre su hogar:</translation>
    </message>
    <message>
        <location line="+55"/>
        <source>Depart</source>
        <translation>Salida</translation>
    </message>
</context>
<context>
    <name>vanto::MapWindow</name>
    <message>
        <location filename="../src/maps/MapWindow.cpp" line="+47"/>
        <source>Full View</source>
        <translation>Vista completa</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Zoom Out</source>
        <translation>Alejar</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Zoom In</source>
        <translation>Acercar</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Indicate</source>
        <translation>Indicar</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Help</source>
        <translation>Ayuda</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Move Up</source>
        <translation>Subir</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Move Down</source>
        <translation>Bajar</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Move
Left</source>
        <translation>Mover
al oeste</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Move
Right</source>
        <translation>Mover
al este</translation>
    </message>
    <message>
        <location line="+33"/>
        <source>Navigation Map</source>
        <translation>Mapa de navegación</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>The map cannot be shown: %1.</source>
        <translation>No se puede mostrar el mapa: %1.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>The map cannot be shown: %1.<byte value="xd"/>
The map files belong in the folder %2.</source>
        <translation>No se puede mostrar el mapa: %1.<byte value="xd"/>
Los archivos del mapa deben estar en la carpeta %2.</translation>
    </message>
    <message>
        <location line="+38"/>
        <source>Cannot zoom out any further</source>
        <translation>No se puede alejar más</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+39"/>
        <source>Maximum Zoom</source>
        <translation>Zoom máximo</translation>
    </message>
    <message>
        <location line="-26"/>
        <source>The top boundry of map is reached.</source>
        <translation>Se llegó al borde superior del mapa.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cannot Move Up</source>
        <translation>No se puede subir</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The bottom boundry of map is reached</source>
        <translation>Se llegó al borde inferior del mapa</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cannot Move Down</source>
        <translation>No se puede bajar</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The left boundry of map is reached</source>
        <translation>Se llegó al borde izquierdo del mapa</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cannot Move Left</source>
        <translation>No se puede mover a la izquierda</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The right boundry of map is reached</source>
        <translation>Se llegó al borde derecho del mapa</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cannot Move Right</source>
        <translation>No se puede mover a la derecha</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Cannot zoom in any further</source>
        <translation>No se puede acercar más</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Please click the INDICATE button first.</source>
        <translation>Por favor, haga clic primero en el botón INDICAR.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Please zoom in closer until you can see the name of the streets then try INDICATE again</source>
        <translation>Por favor, amplíe el mapa hasta que pueda ver los nombres de las calles y vuelva a hacer clic en INDICAR</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Please find the right location then click the INDICATE button again.</source>
        <translation>Por favor, busque el lugar correcto y haga clic de nuevo en el botón INDICAR.</translation>
    </message>
</context>
<context>
    <name>vanto::MemberInfoPage</name>
    <message>
        <location filename="../src/interview/MemberPages.cpp" line="+226"/>
        <source>(Undisclosed)</source>
        <translation>(Prefiere no decir)</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Male</source>
        <translation>Masculino</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Female</source>
        <translation>Femenino</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Place cursor here and enter your age</source>
        <translation>Coloque el cursor aquí y escriba su edad</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Check this box if this person is licensed to drive</source>
        <translation>Marque esta casilla si esta persona tiene licencia de manejar</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Click the box to check</source>
        <translation>Haga clic en la casilla para marcarla</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Place cursor here and enter the number of hours</source>
        <translation>Coloque el cursor aquí y escriba el número de horas</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Please type in your occupation.</source>
        <translation>Por favor, escriba su ocupación.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>VANTO! Initial Interview</source>
        <translation>VANTO! Entrevista inicial</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Student Level</source>
        <translation>Nivel de estudios</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>School Name</source>
        <translation>Nombre de la escuela</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>School City</source>
        <translation>Ciudad de la escuela</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Member Information:</source>
        <translation>Información del miembro:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Please enter information about</source>
        <translation>Por favor, anote la información sobre</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&lt;-- If this person is under 18 years old, parents please answer these questions for him/her.</source>
        <translation>&lt;-- Si esta persona es menor de 18 años, los padres deben contestar estas preguntas por ella.</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Gender</source>
        <translation>Sexo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Age</source>
        <translation>Edad</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>(yrs)</source>
        <translation>(años)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Relation to Heads of Household</source>
        <translation>Parentesco con los jefes del hogar</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Highest Education Completed</source>
        <translation>Máximo nivel de estudios terminado</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Employment Status</source>
        <translation>Situación laboral</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Hours worked in a typical week</source>
        <translation>Horas trabajadas en una semana normal</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Example:  40</source>
        <translation>Ejemplo:  40</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Occupation</source>
        <translation>Ocupación</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Is this person a student?</source>
        <translation>¿Esta persona es estudiante?</translation>
    </message>
    <message>
        <location line="+73"/>
        <location line="+30"/>
        <source>Validate</source>
        <translation>Validar</translation>
    </message>
    <message>
        <location line="-29"/>
        <source>&quot;%1&quot; is not a number.</source>
        <translation>&quot;%1&quot; no es un número.</translation>
    </message>
    <message>
        <location line="+41"/>
        <source>Please enter this person&apos;s name.</source>
        <translation>Por favor, escriba el nombre de esta persona.</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Name Missing</source>
        <translation>Falta el nombre</translation>
    </message>
</context>
<context>
    <name>vanto::MembersPage</name>
    <message>
        <location line="-379"/>
        <source>Name</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <location line="+5"/>
        <location line="+140"/>
        <source>Add Person</source>
        <translation>Añadir persona</translation>
    </message>
    <message>
        <location line="-139"/>
        <source>Delete Person</source>
        <translation>Eliminar persona</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Household Members:</source>
        <translation>Miembros del hogar:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Please enter the names of your household members (beginning with yourself) to the following list: </source>
        <translation>Por favor, escriba en la siguiente lista los nombres de los miembros de su hogar (empezando por usted): </translation>
    </message>
    <message>
        <location line="+2"/>
        <source>(Note: The first person to run this program should enter the names of all household members. )</source>
        <translation>(Nota: la primera persona que use este programa debe anotar los nombres de todos los miembros del hogar. )</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>1.  Click on the [Add Person] button</source>
        <translation>1.  Haga clic en el botón [Añadir persona]</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>2.  Type in your first name in the small box called &quot;Enter Name&quot;</source>
        <translation>2.  Escriba su nombre de pila en el recuadro pequeño llamado &quot;Escriba el nombre&quot;</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>3.  Repeat steps 1 and 2 for each remaining household member (if you have           children, please enter their names as well)</source>
        <translation>3.  Repita los pasos 1 y 2 para cada uno de los demás miembros del hogar (si tiene           hijos, anote también sus nombres)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>** If you added a person by mistake, click on the name of the person and click the [Delete Person] button.</source>
        <translation>** Si añadió una persona por error, haga clic en su nombre y luego en el botón [Eliminar persona].</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Household Members</source>
        <translation>Miembros del hogar</translation>
    </message>
    <message>
        <location line="+67"/>
        <source>Please press the [Add Person] button and add the household members</source>
        <translation>Por favor, haga clic en el botón [Añadir persona] y añada a los miembros del hogar</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Empty Persons List</source>
        <translation>Lista de personas vacía</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Depart</source>
        <translation>Salida</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Please enter the first name of the household member:</source>
        <translation>Por favor, escriba el nombre de pila del miembro del hogar:</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Enter Name</source>
        <translation>Escriba el nombre</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>If you want to add another person, please click [Add Person] again</source>
        <translation>Si desea añadir otra persona, por favor, haga clic de nuevo en [Añadir persona]</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>There is nothing to delete...</source>
        <translation>No hay nada que eliminar...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Nothing to delete</source>
        <translation>Nada que eliminar</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>This user has dependent records. Cannot delete this user.</source>
        <translation>Esta persona ya tiene datos anotados. No se puede eliminar a esta persona.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cannot Delete</source>
        <translation>No se puede eliminar</translation>
    </message>
</context>
<context>
    <name>vanto::ScheduleEvents</name>
    <message>
        <location filename="../src/schedule/ScheduleEvents.cpp" line="+127"/>
        <source>at %1</source>
        <translation>en %1</translation>
    </message>
    <message>
        <location line="+41"/>
        <source>The event could not be cancelled: %1<byte value="xd"/>
<byte value="xd"/>
Nothing was changed.</source>
        <translation>No se pudo cancelar la actividad: %1<byte value="xd"/>
<byte value="xd"/>
No se modificó nada.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Cancel Event</source>
        <translation>Cancelar actividad</translation>
    </message>
</context>
<context>
    <name>vanto::ShownTimes</name>
    <message>
        <location filename="../src/util/ShownTimes.cpp" line="+29"/>
        <source>M/d/yyyy h:mm:ss AP</source>
        <extracomment>A date and time pattern of QLocale; &quot;AP&quot; is AM or PM, &quot;ap&quot; am or pm.</extracomment>
        <translation>d/M/yyyy h:mm:ss ap</translation>
    </message>
</context>
<context>
    <name>vanto::SurveyCopies</name>
    <message>
        <location filename="../src/backup/SurveyCopies.cpp" line="+132"/>
        <source>Vanto could not keep a copy of your entries in the folder %1. Your entries themselves are saved as always, and you can go on.<byte value="xd"/>
<byte value="xd"/>
The computer&apos;s disk may be full. Please tell the survey staff when you next speak to them.</source>
        <translation>Vanto no pudo guardar una copia de lo que anotó en la carpeta %1. Lo que anotó sí está guardado como siempre, y puede continuar.<byte value="xd"/>
<byte value="xd"/>
Puede que el disco de la computadora esté lleno. Por favor, avíselo al personal de la encuesta la próxima vez que hable con ellos.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Copy Not Written</source>
        <translation>No se guardó la copia</translation>
    </message>
</context>
<context>
    <name>vanto::VehiclesPage</name>
    <message>
        <location filename="../src/interview/VehiclesPage.cpp" line="+41"/>
        <source>Vehicle Id</source>
        <translation>ID del vehículo</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Make</source>
        <translation>Marca</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Model</source>
        <translation>Modelo</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Year</source>
        <translation>Año</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Seats</source>
        <translation>Asientos</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Vehicle Type</source>
        <translation>Tipo de vehículo</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>EDCU Id</source>
        <translation>ID del EDCU</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>&amp;Add Vehicle</source>
        <translation>&amp;Añadir vehículo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Delete Vehicle</source>
        <translation>&amp;Eliminar vehículo</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Household Vehicles:</source>
        <translation>Vehículos del hogar:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Please add the vehicles in your household to the following list: </source>
        <translation>Por favor, añada a la siguiente lista los vehículos de su hogar: </translation>
    </message>
    <message>
        <location line="+1"/>
        <source>1.  Click on the [Add Vehicle] button</source>
        <translation>1.  Haga clic en el botón [Añadir vehículo]</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>2.  Click on each box to enter the required information (see example below)</source>
        <translation>2.  Haga clic en cada recuadro para anotar la información necesaria (vea el ejemplo de abajo)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>3.  Repeat steps 1 and 2 for each additional vehicle</source>
        <translation>3.  Repita los pasos 1 y 2 para cada vehículo adicional</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>4.  If you entered a vehicle by mistake, click on the vehicle and click [Delete Vehicle]</source>
        <translation>4.  Si anotó un vehículo por error, haga clic en el vehículo y luego en [Eliminar vehículo]</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>5.  Please input the correct EDCU ID linked with each vehicle if EDCUs were installed in your vehicles. </source>
        <translation>5.  Si se instalaron unidades GPS (EDCU) en sus vehículos, por favor, anote el ID de EDCU correcto de cada vehículo. </translation>
    </message>
    <message>
        <location line="+2"/>
        <source>6.  Please input the EDCU User ID and EDCU Password if EDCUs were installed.</source>
        <translation>6.  Si se instalaron unidades GPS (EDCU), por favor, anote el ID de usuario y la contraseña del EDCU.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Example: Toyota                   Camry                    1988               5             2</source>
        <translation>Ejemplo: Toyota                   Camry                    1988               5             2</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>* Make, Model, and Year of a vehicle are required.</source>
        <translation>* La marca, el modelo y el año del vehículo son obligatorios.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>EDCU User ID</source>
        <translation>ID de usuario del EDCU</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>EDCU Password</source>
        <translation>Contraseña del EDCU</translation>
    </message>
    <message>
        <location line="+65"/>
        <source>You did not enter any information about your vehicles. Are you sure that</source>
        <translation>No anotó ninguna información sobre sus vehículos. ¿Está seguro de que</translation>
    </message>
    <message>
        <location line="+1"/>
        <source> you do not have any vehicle or you can not enter this information? Click Yes to confirm, No to enter this </source>
        <translation> no tiene ningún vehículo o de que no puede anotar esta información? Haga clic en Sí para confirmar, o en No para volver a anotar </translation>
    </message>
    <message>
        <location line="+2"/>
        <source>information again (follow step 1 and 2).</source>
        <translation>esta información (siga los pasos 1 y 2).</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Are you sure you have no vehicle?</source>
        <translation>¿Está seguro de que no tiene ningún vehículo?</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>You did not enter Make, Model or Manufacture_Year of the vehicle. </source>
        <translation>No anotó la marca, el modelo o el año de fabricación del vehículo. </translation>
    </message>
    <message>
        <location line="+1"/>
        <source>If you want to enter a vehicle, please repeat steps 1 and 2</source>
        <translation>Si desea anotar un vehículo, por favor, repita los pasos 1 y 2</translation>
    </message>
    <message>
        <location line="+1"/>
        <source> again and make sure you enter all of them.</source>
        <translation> y asegúrese de anotar todos esos datos.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>No Make, Model or Manufacture_Year</source>
        <translation>Falta la marca, el modelo o el año de fabricación</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Validate</source>
        <translation>Validar</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&quot;%1&quot; is not a number.</source>
        <translation>&quot;%1&quot; no es un número.</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Depart</source>
        <translation>Salida</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>There is nothing to delete...</source>
        <translation>No hay nada que eliminar...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Nothing to delete</source>
        <translation>Nada que eliminar</translation>
    </message>
</context>
<context>
    <name>vanto::entry::frmDialogCopy</name>
    <message>
        <location filename="../src/entry/repeat/frmDialogCopy.cpp" line="+25"/>
        <source>Repeat Activity</source>
        <translation>Repetir una actividad</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Any Day</source>
        <translation>Cualquier día</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Check the days on which </source>
        <translation>Marque los días en los que se repetirá </translation>
    </message>
    <message>
        <location line="+0"/>
        <source> will be repeated.</source>
        <translation>.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source> Don&apos;t check </source>
        <translation> No marque </translation>
    </message>
    <message>
        <location line="+0"/>
        <source>, because it is already on.</source>
        <translation>, porque ya está en ese día.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>(Any Day)</source>
        <translation>(Cualquier día)</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Repeat:</source>
        <translation>Repetir:</translation>
    </message>
</context>
<context>
    <name>vanto::entry::frmDialogEvent</name>
    <message>
        <location filename="../src/entry/event/ShowEventDialog.cpp" line="+33"/>
        <location filename="../src/entry/event/frmDialogEvent.cpp" line="+108"/>
        <source>Activity Information</source>
        <translation>Información de la actividad</translation>
    </message>
    <message>
        <location filename="../src/entry/event/frmDialogEvent.cpp" line="+8"/>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Help</source>
        <translation>Ayuda</translation>
    </message>
    <message>
        <location line="+32"/>
        <source>Enter Activity</source>
        <translation>Anotar actividad</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Enter Location</source>
        <translation>Anotar lugar</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>1. Click here to enter the name of the activity --&gt;</source>
        <translation>1. Haga clic aquí para anotar el nombre de la actividad --&gt;</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>2. If you did other activities during the above activity that you feel are important, please describe them in the box --&gt;</source>
        <translation>2. Si durante esta actividad hizo otras cosas que le parecen importantes, descríbalas en el recuadro --&gt;</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>3. Click here to enter the location for the activity --&gt;</source>
        <translation>3. Haga clic aquí para anotar el lugar de la actividad --&gt;</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>4. Select the day of the week for this activity --&gt;</source>
        <translation>4. Seleccione el día de la semana de esta actividad --&gt;</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>5. Do you know the  approximate time of this activity?</source>
        <translation>5. ¿Conoce la hora  aproximada de esta actividad?</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Yes</source>
        <translation>Sí</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>No</source>
        <translation>No</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Enter the time of this activity</source>
        <translation>Anote la hora de esta actividad</translation>
    </message>
    <message>
        <location line="+5"/>
        <location line="+2"/>
        <location line="+85"/>
        <source>AM</source>
        <translation>a.&#xa0;m.</translation>
    </message>
    <message>
        <location line="-86"/>
        <location line="+2"/>
        <location line="+85"/>
        <source>PM</source>
        <translation>p.&#xa0;m.</translation>
    </message>
    <message>
        <location line="-83"/>
        <location line="+85"/>
        <source>Hour</source>
        <translation>Hora</translation>
    </message>
    <message>
        <location line="-84"/>
        <location line="+85"/>
        <source>Min</source>
        <translation>Min</translation>
    </message>
    <message>
        <location line="-84"/>
        <source>Start</source>
        <translation>Inicio</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>End</source>
        <translation>Fin</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Enter the duration of this activity</source>
        <translation>Anote la duración de esta actividad</translation>
    </message>
    <message>
        <location line="+5"/>
        <location line="+79"/>
        <source>Hours, and</source>
        <translation>horas y</translation>
    </message>
    <message>
        <location line="-77"/>
        <location line="+79"/>
        <source>Mins</source>
        <translation>min</translation>
    </message>
    <message>
        <location line="-78"/>
        <source>If you don&apos;t know how long this activity will take, you can leave the question marks in the boxes.</source>
        <translation>Si no sabe cuánto durará, puede dejar los signos de interrogación.</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Which vehicle?</source>
        <translation>¿Qué vehículo?</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>1. Select transportation</source>
        <translation>1. Seleccione el medio de transporte</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>2. Type in here the origin and destination of this travel (For example, Origin=home, Destination=Office) --&gt;</source>
        <translation>2. Escriba aquí el origen y el destino de este viaje (por ejemplo, Origen=casa, Destino=oficina) --&gt;</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Origin</source>
        <translation>Origen</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Destination</source>
        <translation>Destino</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>3. If you did other activities while you were traveling that you feel are important, describe them in the box.--&gt;</source>
        <translation>3. Si durante el viaje hizo otras actividades que le parecen importantes, descríbalas en el recuadro.--&gt;</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>(Optional)</source>
        <translation>(Opcional)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>4. Select the day of the week for this travel</source>
        <translation>4. Seleccione el día de la semana de este viaje</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>5. Enter the departure time of travel</source>
        <translation>5. Anote la hora de salida del viaje</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>6. Enter duration of travel</source>
        <translation>6. Anote la duración del viaje</translation>
    </message>
    <message>
        <location line="+30"/>
        <source>(Leave it blank if you don&apos;t know yet or you are the only person involved)</source>
        <translation>(Déjelo en blanco si todavía no lo sabe o si es la única persona que participa)</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Travel Information</source>
        <translation>Información del viaje</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>7. Check the persons who will be/were with you in the travel</source>
        <translation>7. Marque las personas que estarán o estuvieron con usted en el viaje</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>6. Check the persons who will be/were with you at the activity</source>
        <translation>6. Marque las personas que estarán/estuvieron con usted en la actividad</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Start hour</source>
        <translation>Hora de inicio</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Start minute</source>
        <translation>Minuto de inicio</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Start AM</source>
        <translation>Inicio a.&#xa0;m.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Start PM</source>
        <translation>Inicio p.&#xa0;m.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>End hour</source>
        <translation>Hora de fin</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>End minute</source>
        <translation>Minuto de fin</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>End AM</source>
        <translation>Fin a.&#xa0;m.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>End PM</source>
        <translation>Fin p.&#xa0;m.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Duration hours</source>
        <translation>Duración, horas</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Duration minutes</source>
        <translation>Duración, minutos</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Departure hour</source>
        <translation>Hora de salida</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Departure minute</source>
        <translation>Minuto de salida</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Departure AM</source>
        <translation>Salida a.&#xa0;m.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Departure PM</source>
        <translation>Salida p.&#xa0;m.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Travel duration hours</source>
        <translation>Duración del viaje, horas</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Travel duration minutes</source>
        <translation>Duración del viaje, minutos</translation>
    </message>
    <message>
        <location line="+45"/>
        <source>(Any Day)</source>
        <translation>(Cualquier día)</translation>
    </message>
    <message>
        <location filename="../src/entry/event/frmDialogEventRow.cpp" line="+118"/>
        <source>Error: Record not found.  Please Report Error Code 036</source>
        <translation>Error: no se encontró la actividad.  Por favor, informe del código de error 036</translation>
    </message>
    <message>
        <location line="+79"/>
        <source>(Other)</source>
        <translation>(Otro)</translation>
    </message>
    <message>
        <location filename="../src/entry/event/ShowEventDialog.cpp" line="-2"/>
        <source>The event could not be saved; nothing was changed.</source>
        <translation>No se pudo guardar la actividad; no se modificó nada.</translation>
    </message>
</context>
<context>
    <name>vanto::entry::frmDialogSplit</name>
    <message>
        <location filename="../src/entry/repeat/frmDialogSplit.cpp" line="+39"/>
        <source>Split Activity</source>
        <translation>Dividir la actividad</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>This activity is scheduled from </source>
        <translation>Esta actividad está programada desde las </translation>
    </message>
    <message>
        <location line="+1"/>
        <source> to </source>
        <translation> hasta las </translation>
    </message>
    <message>
        <location line="+14"/>
        <source>AM</source>
        <translation>a.&#xa0;m.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>PM</source>
        <translation>p.&#xa0;m.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Hour</source>
        <translation>Hora</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Min</source>
        <translation>Min</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Split this activity at:</source>
        <translation>Dividir esta actividad a las:</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Please select a time between start and end times of the event.</source>
        <translation>Por favor, seleccione una hora entre la hora de inicio y la de fin de la actividad.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Split Time Error</source>
        <translation>Error en la hora de división</translation>
    </message>
</context>
<context>
    <name>vanto::frmDialogAddActivity</name>
    <message>
        <location filename="../src/entry/frmDialogAddActivity.cpp" line="+29"/>
        <source>Add an activity not in the list</source>
        <translation>Añadir una actividad que no está en la lista</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>1.</source>
        <translation>1.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Select a category for this new activity:</source>
        <translation>Seleccione una categoría para esta actividad nueva:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>2.</source>
        <translation>2.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Title of New activity:</source>
        <translation>Nombre de la actividad nueva:</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Help</source>
        <translation>Ayuda</translation>
    </message>
    <message>
        <location line="+49"/>
        <source>Error 928:  Activity table doesn&apos;t contain any groups.</source>
        <translation>Error 928:  la tabla de actividades no contiene ningún grupo.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Please report this error.</source>
        <translation>Por favor, informe de este error.</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Please enter a title for this activity.</source>
        <translation>Por favor, escriba un nombre para esta actividad.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Missing Activity Title</source>
        <translation>Falta el nombre de la actividad</translation>
    </message>
</context>
<context>
    <name>vanto::frmDialogBlockLogin</name>
    <message>
        <location filename="../src/shell/frmDialogBlockLogin.cpp" line="+17"/>
        <source>Please enter what happened...</source>
        <translation>Por favor, indique qué pasó...</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
</context>
<context>
    <name>vanto::frmDialogFinalize</name>
    <message>
        <location filename="../src/finalize/frmDialogFinalize.cpp" line="+50"/>
        <source>Scroll down if you need instructions.</source>
        <translation>Desplácese hacia abajo si necesita instrucciones.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Or, see the user manual for Monday&apos;s instructions.</source>
        <translation>O consulte en el manual del usuario las instrucciones del lunes.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>1. Click on each activity in your Tentative Schedule.</source>
        <translation>1. Haga clic en cada actividad de su agenda tentativa.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>2. If this activity is canceled or postponed to next week, use Cancel Event.</source>
        <translation>2. Si esta actividad se canceló o se aplazó a la próxima semana, use Cancelar actividad.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>If it is postponed to another day in this week, use Edit Event and change the day.</source>
        <translation>Si se aplazó a otro día de esta semana, use Editar actividad y cambie el día.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>If it did occur during the day, use Edit Event and fill in all details according what actually happened.</source>
        <translation>Si sí tuvo lugar durante el día, use Editar actividad y complete todos los detalles según lo que realmente pasó.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>3. After you fill in the details, click on it again then press the left-arrow button to move it into the Final Schedule.</source>
        <translation>3. Después de completar los detalles, haga clic de nuevo en ella y haga clic en el botón de la flecha hacia la izquierda para pasarla a la agenda final.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>4. If an activity in this column actually occurred during the day, click on it. Use Edit Event and fill in all details (Leave the day as [Any Day] !!!).</source>
        <translation>4. Si una actividad de esta columna tuvo lugar realmente durante el día, haga clic en ella. Use Editar actividad y complete todos los detalles (¡¡¡deje el día como [Cualquier día]!!!).</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>After editing, click on the activity again and press the right-arrow button to move the activity into the Final Schedule.</source>
        <translation>Después de modificarla, haga clic de nuevo en la actividad y haga clic en el botón de la flecha hacia la derecha para pasarla a la agenda final.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>5. Click anywhere within a gray area in the Final Schedule and use Add Activity and Add Travel to fill in all the gaps.</source>
        <translation>5. Haga clic en cualquier parte de una zona gris de la agenda final y use Añadir actividad y Añadir viaje para llenar todos los huecos.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>You should enter everything (including eat, sleep, wash, and traveling) that actually occurred in the day.</source>
        <translation>Debe anotar todo lo que realmente pasó en el día (incluidos comer, dormir, asearse y los viajes).</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>There should not be any conflict in the schedule. If you did two activities at a time, enter the one you think is more important.</source>
        <translation>No debe haber ningún conflicto en la agenda. Si hizo dos actividades al mismo tiempo, anote la que le parezca más importante.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>6. After you finish your Final Schedule, exit the Daily Calendar with either one of the two buttons below.</source>
        <translation>6. Cuando termine su agenda final, salga del calendario diario con cualquiera de los dos botones de abajo.</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>Daily Calendar</source>
        <translation>Calendario diario</translation>
    </message>
    <message>
        <location line="+46"/>
        <source>Add New Activity</source>
        <translation>Añadir actividad nueva</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Delete Selected Activity</source>
        <translation>Cancelar la actividad seleccionada</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Final Schedule</source>
        <translation>Agenda final</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Any Day Activities</source>
        <translation>De cualquier día</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Tentative Schedule</source>
        <translation>Agenda tentativa</translation>
    </message>
    <message>
        <location line="+35"/>
        <source>Click this button to move the activity from Any Day Activities to Final Schedule</source>
        <translation>Haga clic en este botón para pasar la actividad de Actividades de cualquier día a la agenda final</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Click this button to move the activity from Tentative Schedule to Final Schedule</source>
        <translation>Haga clic en este botón para pasar la actividad de la agenda tentativa a la agenda final</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>  I&apos;ve completed the entire Final Schedule (all the way till 12:00AM)</source>
        <translation>  Completé toda la agenda final (hasta la medianoche)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>  I&apos;ve entered what happened so far           (but it is not 12:00AM yet)</source>
        <translation>  Anoté lo que pasó hasta ahora           (pero todavía no es medianoche)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Show GPS Data</source>
        <translation>Mostrar datos GPS</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Ready</source>
        <translation>Listo</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Connection Status</source>
        <translation>Estado de la conexión</translation>
    </message>
    <message>
        <location line="+36"/>
        <source>&amp;Edit</source>
        <translation>&amp;Editar</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Edit Event</source>
        <translation>&amp;Editar actividad</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Add Activity</source>
        <translation>&amp;Añadir actividad</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Add &amp;Travel</source>
        <translation>Añadir &amp;viaje</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Cancel Event</source>
        <translation>&amp;Cancelar actividad</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Repeat Event</source>
        <translation>&amp;Repetir actividad</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Split Event</source>
        <translation>&amp;Dividir actividad</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>&amp;GPS</source>
        <translation>&amp;GPS</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Show GPS Data</source>
        <translation>&amp;Mostrar datos GPS</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Change EDCU Info</source>
        <translation>&amp;Cambiar información del EDCU</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Help</source>
        <translation>A&amp;yuda</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Help Topics</source>
        <translation>Temas de ayuda</translation>
    </message>
    <message>
        <location line="+66"/>
        <source>Daily Calendar for </source>
        <translation>Calendario diario de </translation>
    </message>
    <message>
        <location line="+167"/>
        <source>Please select an activity first.</source>
        <translation>Por favor, seleccione primero una actividad.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cannot Edit Event</source>
        <translation>No se puede editar la actividad</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>You are not supposed to add travel here. Please use Add Travel in the Final Schedule.</source>
        <translation>Aquí no debe añadir viajes. Por favor, use Añadir viaje en la agenda final.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>You are not supposed to add activity here. Please use Add Activity in the Final Schedule.</source>
        <translation>Aquí no debe añadir actividades. Por favor, use Añadir actividad en la agenda final.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Any Day event should be added in Weekly Calendar (you will see it after you finish updating your Daily Calendar).</source>
        <translation>Las actividades de cualquier día deben añadirse en el calendario semanal (lo verá cuando termine de actualizar su calendario diario).</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Any Day activities should be added in Weekly Calendar (you will see it after you finish updating your Daily Calendar).</source>
        <translation>Las actividades de cualquier día deben añadirse en el calendario semanal (lo verá cuando termine de actualizar su calendario diario).</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Was this activity plan actually cancelled? </source>
        <translation>¿De verdad se canceló esta actividad planificada? </translation>
    </message>
    <message>
        <location line="+1"/>
        <source>If the activity did occur, please do not cancel it. Instead, please edit it and move it to your Final Schedule.</source>
        <translation>Si la actividad sí tuvo lugar, por favor, no la cancele. En su lugar, modifíquela y pásela a su agenda final.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Click Yes to confirm cancellation, No to edit the event.</source>
        <translation>Haga clic en Sí para confirmar la cancelación, o en No para modificar la actividad.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Really cancelled?</source>
        <translation>¿De verdad se canceló?</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Please select an activity...</source>
        <translation>Por favor, seleccione una actividad...</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Are you sure you want to view or change EDCU information?</source>
        <translation>¿Está seguro de que desea ver o cambiar la información del EDCU (la unidad GPS del vehículo)?</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>VANTO! Prompt</source>
        <translation>Aviso de VANTO!</translation>
    </message>
</context>
<context>
    <name>vanto::frmDialogInterview</name>
    <message>
        <location filename="../src/interview/frmDialogInterview.cpp" line="+39"/>
        <location line="+139"/>
        <source>Initial Interview </source>
        <translation>Entrevista inicial </translation>
    </message>
    <message>
        <location line="-129"/>
        <source>Household Info</source>
        <translation>Datos del hogar</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Common Locations</source>
        <translation>Lugares comunes</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Vehicles</source>
        <translation>Vehículos</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Members</source>
        <translation>Miembros</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Member Info</source>
        <translation>Datos del miembro</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Activities</source>
        <translation>Actividades</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+4"/>
        <source>Finish</source>
        <translation>Terminar</translation>
    </message>
    <message>
        <location line="-2"/>
        <source>&lt;  Back</source>
        <translation>&lt;  Atrás</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Next   &gt;</source>
        <translation>Siguiente   &gt;</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Exit for now and continue later</source>
        <translation>Salir por ahora y continuar más tarde</translation>
    </message>
    <message>
        <location line="+40"/>
        <source>Congratulations!</source>
        <translation>¡Felicidades!</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>You and your family have finished the initial interview.  Please run the program again this Sunday evening to enter your activities for next week.</source>
        <translation>Usted y su familia han terminado la entrevista inicial.  Por favor, vuelva a usar el programa este domingo por la tarde para anotar sus actividades de la próxima semana.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>You can press [Finish] now.  Thanks for completing the initial interview.</source>
        <translation>Ya puede pulsar [Terminar].  Gracias por completar la entrevista inicial.</translation>
    </message>
    <message>
        <location filename="../src/interview/MemberTurns.cpp" line="+34"/>
        <source>The interview process was not completed last time.  Please enter rest of the household members.</source>
        <translation>La entrevista no se completó la última vez.  Por favor, anote el resto de los miembros del hogar.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>The interview process was stopped while </source>
        <translation>La entrevista se interrumpió mientras </translation>
    </message>
    <message>
        <location line="+1"/>
        <source> was doing the interview</source>
        <translation> hacía la entrevista</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+62"/>
        <source>.  Please continue with this person&apos;s interview.</source>
        <translation>.  Por favor, continúe con la entrevista de esta persona.</translation>
    </message>
    <message>
        <location line="-55"/>
        <source>Congratulations, </source>
        <translation>Felicidades, </translation>
    </message>
    <message>
        <location line="+1"/>
        <source>, you have finished the initial interview. </source>
        <translation>, ha terminado la entrevista inicial. </translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Is </source>
        <translation>¿Es </translation>
    </message>
    <message>
        <location line="+1"/>
        <source> an adult over 18 years old ?</source>
        <translation> una persona adulta mayor de 18 años?</translation>
    </message>
    <message>
        <location line="-2"/>
        <source>Interview the next member</source>
        <translation>Entrevistar al siguiente miembro</translation>
    </message>
    <message>
        <location line="+9"/>
        <source> has to enter data by himself/herself.</source>
        <translation> debe anotar los datos por sí mismo/a.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Would %1 like to do the interview now ?</source>
        <translation>¿Desea %1 hacer la entrevista ahora?</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Would %1&apos;s parents like to do the interview for him/her now?</source>
        <translation>¿Desea uno de los padres de %1 hacer la entrevista por él/ella ahora?</translation>
    </message>
    <message>
        <location line="-3"/>
        <source>Please have one of </source>
        <translation>Por favor, pida a uno de los padres de </translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&apos;s parents enter information about him/her</source>
        <translation> que anote la información sobre él/ella</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Press [Yes] to continue, or [No] to exit interview for now.</source>
        <translation>Haga clic en [Sí] para continuar, o [No] para salir de la entrevista por ahora.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>If you say [No], your data will be saved and </source>
        <translation>Si responde [No], sus datos se guardarán y se le pedirá a </translation>
    </message>
    <message>
        <location line="+1"/>
        <source> will be asked to continue the interview next time you run the program.</source>
        <translation> que continúe la entrevista la próxima vez que use el programa.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>More Interviews to Go</source>
        <translation>Quedan más entrevistas</translation>
    </message>
    <message>
        <location filename="../src/interview/frmDialogInterview.cpp" line="+222"/>
        <source>We suggest that you finish the interview for </source>
        <translation>Le sugerimos que termine la entrevista de </translation>
    </message>
    <message>
        <location line="+1"/>
        <source> and then exit.</source>
        <translation> y luego salga.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>If you choose to exit now, the data will be saved, </source>
        <translation>Si decide salir ahora, los datos se guardarán; </translation>
    </message>
    <message>
        <location line="+1"/>
        <source>however, you&apos;ll be asked to restart the interview for </source>
        <translation>sin embargo, se le pedirá que vuelva a empezar la entrevista de </translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Are you sure you want to exit now?</source>
        <translation>¿Está seguro de que desea salir ahora?</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Exiting Interview?</source>
        <translation>¿Salir de la entrevista?</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>If you don&apos;t want to answer this question, please select &apos;Undisclosed/NA&apos;. Otherwise, please fill out the boxes properly.</source>
        <translation>Si no desea contestar esta pregunta, por favor, seleccione &apos;(Prefiere no decir/No aplica)&apos;. De lo contrario, por favor, llene los recuadros correctamente.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>The data you have entered is saved.  You will be asked to continue this interview next time you log in.</source>
        <translation>Los datos que anotó están guardados.  Se le pedirá que continúe esta entrevista la próxima vez que inicie sesión.</translation>
    </message>
    <message>
        <location filename="../src/interview/MemberTurns.cpp" line="+14"/>
        <source>The interview process was not completed for </source>
        <translation>La entrevista no se completó para </translation>
    </message>
</context>
<context>
    <name>vanto::frmDialogLocation</name>
    <message>
        <location filename="../src/entry/frmDialogLocation.cpp" line="+50"/>
        <source>Locations</source>
        <translation>Lugares</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>How much do you know about the location of </source>
        <translation>Indique cuánto sabe sobre la ubicación de </translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Please select one of the following first.</source>
        <translation>Por favor, seleccione primero una de las siguientes opciones.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>I know the complete address</source>
        <translation>Sé la dirección completa</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>I only know the location approximately</source>
        <translation>Solo sé dónde está aproximadamente</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>I can point it out on a map</source>
        <translation>Puedo señalarlo en un mapa</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>If the location is in a city other than the above, select this option and enter just the city name</source>
        <translation>Si el lugar está en una ciudad distinta de las anteriores, seleccione esta opción y escriba solo el nombre de la ciudad</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>For cities of Halden, Elmridge, and Marisport only</source>
        <translation>Solo para las ciudades de Halden, Elmridge y Marisport</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Address</source>
        <translation>Dirección</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Approximate Location </source>
        <translation>Ubicación aproximada </translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Map</source>
        <translation>Mapa</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>Click within each text box and type in the address.</source>
        <translation>Haga clic dentro de cada recuadro de texto y escriba la dirección.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Street Address</source>
        <translation>Dirección</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>City</source>
        <translation>Ciudad</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>State</source>
        <translation>Estado</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Zip</source>
        <translation>Código postal</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Please answer the following (as many as possible):</source>
        <translation>Por favor, responda lo siguiente (todo lo que pueda):</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>1.  In city of</source>
        <translation>1.  En la ciudad de</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>2.  Near the corner of the following streets</source>
        <translation>2.  Cerca de la esquina de las siguientes calles</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>and</source>
        <translation>y</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>3.  The closest landmark location is:</source>
        <translation>3.  El punto de referencia más cercano es:</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Go To Map</source>
        <translation>Ir al mapa</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Click on the [Go To Map] to point out locations on the map.</source>
        <translation>Haga clic en [Ir al mapa] para señalar lugares en el mapa.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Help</source>
        <translation>Ayuda</translation>
    </message>
    <message>
        <location line="+100"/>
        <source>Indicate the location of </source>
        <translation>Indique la ubicación de </translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Map is aborted !  We don&apos;t know where </source>
        <translation>¡Se canceló el mapa!  Todavía no sabemos dónde está </translation>
    </message>
    <message>
        <location line="+0"/>
        <source> is yet.</source>
        <translation>.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Please select &apos;I only know the location approximately&apos; to enter where </source>
        <translation>Por favor, seleccione &apos;Solo sé dónde está aproximadamente&apos; para indicar dónde está </translation>
    </message>
    <message>
        <location line="+2"/>
        <source> is.</source>
        <translation>.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The Location of </source>
        <translation>La ubicación de </translation>
    </message>
    <message>
        <location line="+1"/>
        <source> is recorded. Please click OK.</source>
        <translation> quedó registrada. Por favor, haga clic en Aceptar.</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>If you cancel now, </source>
        <translation>Si cancela ahora, </translation>
    </message>
    <message>
        <location line="+1"/>
        <source> will not be recorded. Are you sure you want to cancel? </source>
        <translation> no quedará registrado. ¿Está seguro de que desea cancelar? </translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cancel?</source>
        <translation>¿Cancelar?</translation>
    </message>
</context>
<context>
    <name>vanto::frmDialogQuestion</name>
    <message>
        <location filename="../src/questions/frmDialogQuestion.cpp" line="+67"/>
        <source>Question</source>
        <translation>Pregunta</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>You can check more than one from the following. But, PLEASE DO NOT FORCE YOURSELF TO COME UP WITH A REASON NOW !!!  If you don&apos;t think that you ever thought about anything at the time, feel free to choose &quot;No specific reasons&quot;. </source>
        <translation>Puede marcar más de una de las siguientes opciones. ¡¡¡Pero, POR FAVOR, NO SE OBLIGUE A BUSCAR UN MOTIVO AHORA!!!  Si cree que en aquel momento no pensó en nada en particular, no dude en elegir &quot;Sin razones específicas&quot;. </translation>
    </message>
    <message>
        <location line="+22"/>
        <source>* If you select an answer that is followed by an option box, please select one from the box to complete this answer.</source>
        <translation>* Si selecciona una respuesta seguida de un cuadro de opciones, por favor, elija una opción del cuadro para completar la respuesta.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>** If you select [Other reasons], please describe briefly the reason in the following text box.</source>
        <translation>** Si selecciona [Otras razones], por favor, describa brevemente el motivo en el siguiente recuadro de texto.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>If this is the first time you see this question, please click Help to get instruction.</source>
        <translation>Si es la primera vez que ve esta pregunta, por favor, haga clic en Ayuda para ver las instrucciones.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Help</source>
        <translation>Ayuda</translation>
    </message>
    <message>
        <location line="+108"/>
        <source>%1, in your words</source>
        <translation>%1, con sus propias palabras</translation>
    </message>
    <message>
        <location line="+104"/>
        <source>You selected answers that require you to fill in the boxes after them.</source>
        <translation>Seleccionó respuestas que requieren llenar los recuadros que las siguen.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>No description</source>
        <translation>Sin descripción</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Please enter a value on the box after the selected option.</source>
        <translation>Por favor, anote un valor en el recuadro que sigue a la opción seleccionada.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Incomplete Response</source>
        <translation>Respuesta incompleta</translation>
    </message>
    <message>
        <location line="+35"/>
        <source>The answer could not be stored.</source>
        <translation>No se pudo guardar la respuesta.</translation>
    </message>
</context>
<context>
    <name>vanto::frmDialogScheInst</name>
    <message>
        <location filename="../src/shell/frmDialogScheInst.cpp" line="+23"/>
        <source>Please read me...</source>
        <translation>Por favor, lea esto...</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Please read the following messages carefully</source>
        <translation>Por favor, lea con atención los siguientes mensajes</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>&lt; Back</source>
        <translation>&lt; Atrás</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Next &gt;</source>
        <translation>Siguiente &gt;</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Finish</source>
        <translation>Terminar</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Please click on the &apos;Finish&apos; button to exit this form.</source>
        <translation>Por favor, haga clic en el botón &apos;Terminar&apos; para salir de este formulario.</translation>
    </message>
</context>
<context>
    <name>vanto::frmDialogSelectActivity</name>
    <message>
        <location filename="../src/entry/frmDialogSelectActivity.cpp" line="+32"/>
        <source>Select Activity</source>
        <translation>Seleccionar actividad</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Activity List</source>
        <translation>Lista de actividades</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>For Children, select exclusively from [Only for children]</source>
        <translation>Para los niños, seleccione solo de [Solo para niños]</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>1. The Activity List contains the activities you selected in the Initial Interview. You should see a list of categories when the form first shows up.</source>
        <translation>1. La lista de actividades contiene las actividades que seleccionó en la entrevista inicial. Al abrirse el formulario, debería ver una lista de categorías.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>2. Click on the category (the one with a &quot;+&quot; sign in front of it) that describes the activity you are trying to enter.</source>
        <translation>2. Haga clic en la flecha que está delante de la categoría que describe la actividad que quiere anotar.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>3. You should now see a list of activities pulled down under the category. If you find the name of the activity you want, click on it to highlight it. Otherwise, click on  [Other....] under this category. </source>
        <translation>3. Ahora debería ver una lista de actividades desplegada bajo la categoría. Si encuentra el nombre de la actividad que busca, haga clic en él para resaltarlo. Si no, haga clic en  [Otra.....] dentro de esa categoría. </translation>
    </message>
    <message>
        <location line="+3"/>
        <source>4. Click on the [Select] button to select the highlighted activity and exit this form.</source>
        <translation>4. Haga clic en el botón [Seleccionar] para seleccionar la actividad resaltada y salir de este formulario.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>5. Click on the [Add a New Activity] button to add an activity not existing in the list.</source>
        <translation>5. Haga clic en el botón [Añadir una actividad nueva] para añadir una actividad que no está en la lista.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>6. Enter a keyword of an activity in the following textbox, then click &apos;Search Activity&apos; button to search for the activity.</source>
        <translation>6. Escriba una palabra clave de la actividad en el siguiente recuadro de texto y luego haga clic en el botón &apos;Buscar actividad&apos; para buscarla.</translation>
    </message>
    <message>
        <location line="+13"/>
        <location line="+145"/>
        <source>Search Activity</source>
        <translation>Buscar actividad</translation>
    </message>
    <message>
        <location line="-137"/>
        <source>Select</source>
        <translation>Seleccionar</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Add a New Activity</source>
        <translation>Añadir una actividad nueva</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Click to add a new activity</source>
        <translation>Haga clic para añadir una actividad nueva</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Help</source>
        <translation>Ayuda</translation>
    </message>
    <message>
        <location line="+101"/>
        <source>You&apos;ve selected an &apos;activity group&apos;.  Please select a specific &apos;activity&apos;.</source>
        <translation>Seleccionó un &apos;grupo de actividades&apos;.  Por favor, seleccione una &apos;actividad&apos; concreta.</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>No record found. Please try again.</source>
        <translation>No se encontró ninguna actividad. Por favor, inténtelo de nuevo.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Search the next record?</source>
        <translation>¿Buscar la siguiente actividad?</translation>
    </message>
</context>
<context>
    <name>vanto::frmDialogSelectLocation</name>
    <message>
        <location filename="../src/entry/frmDialogSelectLocation.cpp" line="+51"/>
        <source>Select Location</source>
        <translation>Seleccionar lugar</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Location List</source>
        <translation>Lista de lugares</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>2. If the location is home, select &quot;Home&quot;.  For activities that do not have a specific location, such as jogging or pleasure driving, select &quot;Non-specific location&quot;.</source>
        <translation>2. Si el lugar es su casa, seleccione &quot;Casa&quot;.  Para las actividades que no tienen un lugar concreto, como correr o pasear en auto, seleccione &quot;Lugar no específico&quot;.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>3. If you cannot find the desired location anywhere in this list, click on the [Add a location] button. You will be asked if this location is frequently visited.  If Yes, after you come back to this form, the new location will be placed under &quot;Frequently visited locations&quot;. If No, it will be under &quot;Other locations&quot;. </source>
        <translation>3. Si no encuentra el lugar deseado en ninguna parte de esta lista, haga clic en el botón [Añadir un lugar]. Se le preguntará si visita este lugar con frecuencia.  Si responde Sí, al volver a este formulario el nuevo lugar aparecerá en &quot;Lugares que visita con frecuencia&quot;. Si responde No, aparecerá en &quot;Otros lugares&quot;. </translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Select</source>
        <translation>Seleccionar</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Add a location </source>
        <translation>Añadir un lugar </translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Help </source>
        <translation>Ayuda </translation>
    </message>
    <message>
        <location line="+57"/>
        <source>1. Double click on &apos;Other Locations&apos; to pull</source>
        <translation>1. Haga doble clic en &apos;Otros lugares&apos; para desplegar</translation>
    </message>
    <message>
        <location line="+1"/>
        <source> down more locations in the Halden area. If the location is in the list,</source>
        <translation> más lugares de la zona de Halden. Si el lugar está en la lista,</translation>
    </message>
    <message>
        <location line="+2"/>
        <source> click on it to highlight then click the [Select] button.</source>
        <translation> haga clic en él para resaltarlo y luego en el botón [Seleccionar].</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>1. If you selected typical locations in the Initial Interview, these locations are listed under &quot;Locations for xxx&quot; (where xxx is the name of the activity). If you find the location you want, click at it to highlight then click the [Select] button. Otherwise, click on &quot;Frequently Visited Locations&quot; or &quot;Other Locations&quot; to look for it. </source>
        <translation>1. Si seleccionó lugares habituales en la entrevista inicial, esos lugares aparecen en &quot;Lugares para xxx&quot; (donde xxx es el nombre de la actividad). Si encuentra el lugar que busca, haga clic en él para resaltarlo y luego en el botón [Seleccionar]. Si no, haga clic en &quot;Lugares que visita con frecuencia&quot; u &quot;Otros lugares&quot; para buscarlo. </translation>
    </message>
    <message>
        <location line="+5"/>
        <source>4. If you cannot remember where it is or do not wish to reveal this location, select &apos;I don&apos;t know&quot;.</source>
        <translation>4. Si no recuerda dónde está o no desea revelar este lugar, seleccione &apos;No lo sé&apos;.</translation>
    </message>
    <message>
        <location line="+47"/>
        <source>Please highlight a location</source>
        <translation>Por favor, resalte un lugar</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>You&apos;ve selected a category.  Please select a specific location.</source>
        <translation>Seleccionó una categoría.  Por favor, seleccione un lugar concreto.</translation>
    </message>
</context>
<context>
    <name>vanto::frmDialogSelectPerson</name>
    <message>
        <location filename="../src/shell/frmDialogSelectPerson.cpp" line="+24"/>
        <source>Select Household Member</source>
        <translation>Seleccionar miembro del hogar</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Click on the name of the person who is about to enter data and press OK</source>
        <translation>Haga clic en el nombre de la persona que va a anotar los datos y luego en Aceptar</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Household members</source>
        <translation>Miembros del hogar</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Help</source>
        <translation>Ayuda</translation>
    </message>
</context>
<context>
    <name>vanto::frmDialogShowTrips</name>
    <message>
        <location filename="../src/gps/frmDialogShowTrips.cpp" line="+28"/>
        <source>GPS Recorded Trips</source>
        <translation>Viajes registrados por el GPS</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Recorded Trips</source>
        <translation>Viajes registrados</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>&amp;Add This Trip</source>
        <translation>&amp;Añadir viaje</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Show This Trip</source>
        <translation>&amp;Mostrar viaje</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Quit</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Ready</source>
        <translation>Listo</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Connection Status</source>
        <translation>Estado de la conexión</translation>
    </message>
    <message>
        <location line="+47"/>
        <source>The data in the following table are the known trips associated with your </source>
        <translation>Los datos de la siguiente tabla son los viajes conocidos de los vehículos de su </translation>
    </message>
    <message>
        <location line="+1"/>
        <source>household vehicles.</source>
        <translation>hogar.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>1. Click &apos;Add This Trip&apos; to add the selected trip to the Final Schedule.</source>
        <translation>1. Haga clic en &apos;Añadir viaje&apos; para añadir el viaje seleccionado a la agenda final.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>2. Click &apos;Show This Trip&apos; to show the GPS tracking path on the map for the selected trip.</source>
        <translation>2. Haga clic en &apos;Mostrar viaje&apos; para ver en el mapa el recorrido GPS del viaje seleccionado.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>3. The GPS recorded time may not be correct. The start time and end time can be wrong or have errors. </source>
        <translation>3. Puede que la hora registrada por el GPS no sea correcta: la hora de inicio y la hora de fin pueden estar equivocadas. </translation>
    </message>
    <message>
        <location line="+2"/>
        <source>   You can change the time in the Travel Information form.</source>
        <translation>   Puede cambiar la hora en el formulario Información del viaje.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>4. While we believe that the GPS tracking data may help you to remember what you have done today,</source>
        <translation>4. Aunque creemos que los datos de seguimiento GPS pueden ayudarle a recordar lo que hizo hoy,</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>   you are not obligated to use this feature.</source>
        <translation>   no está obligado a usar esta función.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>5. Click &apos;Quit&apos; to close this form.</source>
        <translation>5. Haga clic en &apos;Salir&apos; para cerrar este formulario.</translation>
    </message>
</context>
<context>
    <name>vanto::frmDialogTimmingQ</name>
    <message>
        <location filename="../src/questions/frmDialogTimmingQ.cpp" line="+25"/>
        <source>Timing Question</source>
        <translation>Pregunta sobre el momento</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>When did you know (or make the decision) that you would be </source>
        <translation>¿Cuándo supo (o decidió) que iba a </translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Select one from the followings</source>
        <translation>Seleccione una de las siguientes opciones</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <location line="+41"/>
        <source>Please enter something in the description box</source>
        <translation>Por favor, escriba algo en el recuadro de descripción</translation>
    </message>
</context>
<context>
    <name>vanto::frmDialogUpload</name>
    <message>
        <location filename="../src/upload/SendSteps.cpp" line="+24"/>
        <source>VANTO! Send Data</source>
        <translation>VANTO! Enviar datos</translation>
    </message>
    <message>
        <location line="+57"/>
        <source>Reason: the server&apos;s certificate could not be checked.</source>
        <translation>Motivo: no se pudo comprobar el certificado del servidor.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Reason: the server refused the account.</source>
        <translation>Motivo: el servidor rechazó la cuenta.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Reason: the server could not be reached.</source>
        <translation>Motivo: no se pudo llegar al servidor.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Reason: the transfer was cut off.</source>
        <translation>Motivo: la transferencia se interrumpió.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Reason: the server kept a different size.</source>
        <translation>Motivo: el servidor guardó un tamaño distinto.</translation>
    </message>
    <message>
        <location filename="../src/upload/frmDialogUpload.cpp" line="+23"/>
        <location line="+16"/>
        <source>Send Data</source>
        <translation>Enviar datos</translation>
    </message>
    <message>
        <location line="-13"/>
        <source>Please connect to the internet.   When the connection is ready, click on [Send Data].</source>
        <translation>Por favor, conéctese a Internet.   Cuando la conexión esté lista, haga clic en [Enviar datos].</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Skip</source>
        <translation>Omitir</translation>
    </message>
    <message>
        <location filename="../src/upload/SendSteps.cpp" line="-56"/>
        <source>Prepare to send data. Please wait ...</source>
        <translation>Preparando el envío de los datos. Por favor, espere ...</translation>
    </message>
    <message>
        <location line="+64"/>
        <source>The setting %1 in %2 is missing or not valid.</source>
        <translation>Falta el ajuste %1 en %2 o no es válido.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Please ask the survey staff for it.</source>
        <translation>Por favor, pídaselo al personal de la encuesta.</translation>
    </message>
    <message>
        <location line="-62"/>
        <source>Connected to survey administrative server.</source>
        <translation>Conectado al servidor de administración de la encuesta.</translation>
    </message>
    <message>
        <location line="+70"/>
        <source>The data could not be packed for sending.</source>
        <translation>No se pudieron empaquetar los datos para enviarlos.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Please make sure the disk has free space, then click on [Send Data] again.</source>
        <translation>Por favor, asegúrese de que el disco tenga espacio libre y luego haga clic de nuevo en [Enviar datos].</translation>
    </message>
    <message>
        <location line="-66"/>
        <source>File transfered successfully!</source>
        <translation>¡El archivo se transfirió correctamente!</translation>
    </message>
    <message>
        <location line="+84"/>
        <source>Data were sent successfully. You can exit the program now.</source>
        <translation>Los datos se enviaron correctamente. Ya puede salir del programa.</translation>
    </message>
    <message>
        <location line="-10"/>
        <source>The connection to VANTO! server can not be established.</source>
        <translation>No se puede establecer la conexión con el servidor de VANTO!.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>You can Skip sending data now and exit the program.</source>
        <translation>Puede omitir ahora el envío de datos y salir del programa.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>We will contact you soon and let you know what to do next.</source>
        <translation>Nos comunicaremos con usted pronto para indicarle qué hacer a continuación.</translation>
    </message>
</context>
<context>
    <name>vanto::frmEDCU</name>
    <message>
        <location filename="../src/gps/frmEDCU.cpp" line="-156"/>
        <source>Vehicle</source>
        <translation>Vehículo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Household</source>
        <translation>Hogar</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Vehicle type</source>
        <translation>Tipo de vehículo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Make</source>
        <translation>Marca</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Model</source>
        <translation>Modelo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Year</source>
        <translation>Año</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Seats</source>
        <translation>Asientos</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>EDCU ID</source>
        <translation>ID del EDCU</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>EDCU Info</source>
        <translation>Información del EDCU (la unidad GPS del vehículo)</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>&amp;OK</source>
        <translation>&amp;Aceptar</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Cancel</source>
        <translation>&amp;Cancelar</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>EDCU User ID</source>
        <translation>ID de usuario del EDCU</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>EDCU Password</source>
        <translation>Contraseña del EDCU</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>1. If you are sure this information is correct, please do not change it.</source>
        <translation>1. Si está seguro de que esta información es correcta, por favor, no la cambie.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>2. You cannot change vehicle information here.</source>
        <translation>2. Aquí no puede cambiar la información del vehículo.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>3. Please change &apos;EDCU ID&apos; in the table if you are sure it is associated with a wrong car or it is a wrong number.</source>
        <translation>3. Por favor, cambie el &apos;ID del EDCU&apos; en la tabla si está seguro de que corresponde a otro auto o de que el número es incorrecto.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>4. Please change &apos;EDCU User ID&apos; or &apos;EDCU Password&apos; if you are sure they are not correct.</source>
        <translation>4. Por favor, cambie el &apos;ID de usuario del EDCU&apos; o la &apos;Contraseña del EDCU&apos; si está seguro de que no son correctos.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>5. Clike the &apos;Ok&apos; button to confirm your change.</source>
        <translation>5. Haga clic en el botón &apos;Aceptar&apos; para confirmar el cambio.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>6. Clike the &apos;Cancel&apos; button to cancel your change.</source>
        <translation>6. Haga clic en el botón &apos;Cancelar&apos; para cancelar el cambio.</translation>
    </message>
    <message>
        <location line="+49"/>
        <source>The EDCU ID of vehicle %1 must be a whole number.</source>
        <translation>El ID del EDCU del vehículo %1 debe ser un número entero.</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>The EDCU information could not be saved: %1</source>
        <translation>No se pudo guardar la información del EDCU: %1</translation>
    </message>
</context>
<context>
    <name>vanto::frmFirstStart</name>
    <message>
        <location filename="../src/setup/frmFirstStart.cpp" line="+21"/>
        <source>Welcome to Vanto</source>
        <translation>Le damos la bienvenida a Vanto</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Vanto needs your household&apos;s survey file</source>
        <translation>Vanto necesita el archivo de encuesta de su hogar</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Your survey file came with your survey box, on a USB stick or as a download from the survey&apos;s web page. It is called vanto.mdb.

Click &quot;Choose the Survey File...&quot; and pick vanto.mdb. Vanto checks it and keeps a copy of it (and of vanto.ini, when it lies beside it) in its own folder, so you need the stick only this once.

If you cannot find the file, please call the survey staff at the number printed on your survey box.</source>
        <translation>Su archivo de encuesta venía en la caja de la encuesta, en una memoria USB o para descargarlo de la página web de la encuesta. Se llama vanto.mdb.

Haga clic en &quot;Elegir el archivo de encuesta...&quot; y seleccione vanto.mdb. Vanto lo comprueba y guarda una copia (y de vanto.ini, si está junto a él) en su propia carpeta, así que solo necesitará la memoria USB esta vez.

Si no encuentra el archivo, llame al personal de la encuesta al número impreso en la caja de la encuesta.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>&amp;Choose the Survey File...</source>
        <translation>&amp;Elegir el archivo de encuesta...</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Help</source>
        <translation>A&amp;yuda</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>E&amp;xit</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Choose the Survey File</source>
        <translation>Elegir el archivo de encuesta</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Survey file (*.mdb);;All files (*)</source>
        <translation>Archivo de encuesta (*.mdb);;Todos los archivos (*)</translation>
    </message>
</context>
<context>
    <name>vanto::frmGPSTracking</name>
    <message>
        <location filename="../src/maps/frmGPSTracking.cpp" line="+35"/>
        <source>Map of Halden, Marisport, and Elmridge-GPS Tracking</source>
        <translation>Mapa de Halden, Marisport y Elmridge - Seguimiento GPS</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Quit</source>
        <translation>Salir</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Instructions:</source>
        <translation>Instrucciones:</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>1.  To zoom in:  With [Zoom In] button pushed in, click on approximate location on map.</source>
        <translation>1.  Acercar:  con [Acercar] presionado, haga clic en el mapa.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>2. To zoom out: Click the [Zoom Out] button.</source>
        <translation>2. Alejar: haga clic en [Alejar].</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>3. To pan the map: Right click and hold the button to move the mouse on the map.</source>
        <translation>3. Desplazar: mueva el mouse con el botón derecho presionado.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>4. Click the [Full View] to see the full view of the map.</source>
        <translation>4. [Vista completa] muestra todo el mapa.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>5. Click a point on the Navigation Map to move to the point on the larger map quickly.</source>
        <translation>5. Un clic en el mapa de navegación lleva a ese punto del mapa grande.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Start Time</source>
        <translation>Hora de inicio</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>End Time</source>
        <translation>Hora de fin</translation>
    </message>
    <message>
        <location line="+66"/>
        <source>Origin</source>
        <translation>Origen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Destination</source>
        <translation>Destino</translation>
    </message>
</context>
<context>
    <name>vanto::frmImage</name>
    <message>
        <location filename="../src/maps/frmImage.cpp" line="+11"/>
        <source>Map of Halden, Marisport, and Elmridge</source>
        <translation>Mapa de Halden, Marisport y Elmridge</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Instructions:</source>
        <translation>Instrucciones:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>1.  To find the location:  With the [Zoom In] button pushed in, click on the approximate location on the map</source>
        <translation>1.  Para encontrar el lugar:  con el botón [Acercar] presionado, haga clic en la ubicación aproximada del mapa</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>2. To pinpoint the location:  Click on [Indicate], then click on the exact point on the map</source>
        <translation>2. Para señalar el lugar con precisión:  haga clic en [Indicar] y luego en el punto exacto del mapa</translation>
    </message>
</context>
<context>
    <name>vanto::frmLocalTimeInfo</name>
    <message>
        <location filename="../src/util/frmLocalTimeInfo.cpp" line="+65"/>
        <source>Verify Computer System Time Information</source>
        <translation>Verificar la hora del sistema de la computadora</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Please verify if: 
1. the current time of your computer system is correct.
2. the current time zone setting of your computer system is correct.</source>
        <translation>Por favor, verifique que: 
1. la hora actual del sistema de su computadora es correcta.
2. la zona horaria configurada en el sistema de su computadora es correcta.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Current Computer System Time:</source>
        <translation>Hora actual del sistema de la computadora:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Time Zone Setting:</source>
        <translation>Zona horaria configurada:</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>If either of the two is not correct, please open the settings of your desktop (for example Settings -&gt; Date &amp; Time, or System Settings -&gt; Date &amp; Time), and change the Time or Time Zone information to the correct ones.
If they are correct, just click &apos;OK&apos; to exit this form.</source>
        <translation>Si alguna de las dos no es correcta, por favor, abra la configuración de su escritorio (por ejemplo, Configuración -&gt; Fecha y hora, o Configuración del sistema -&gt; Fecha y hora) y corrija la hora o la zona horaria.
Si son correctas, simplemente haga clic en &apos;Aceptar&apos; para salir de este formulario.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>&amp;OK</source>
        <translation>&amp;Aceptar</translation>
    </message>
</context>
<context>
    <name>vanto::frmLogin</name>
    <message>
        <location filename="../src/shell/frmLogin.cpp" line="+55"/>
        <source>Login-VANTO! Version %1</source>
        <translation>Inicio de sesión - VANTO! versión %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Group Id:</source>
        <translation>ID de &amp;grupo:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Place cursor here to enter your Group ID</source>
        <translation>Coloque el cursor aquí para escribir su ID de grupo</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;Password:</source>
        <translation>&amp;Contraseña:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Place cursor here to enter your password</source>
        <translation>Coloque el cursor aquí para escribir su contraseña</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Group Id and Password are written on the CD box that comes with the program.</source>
        <translation>El ID de grupo y la contraseña están escritos en la caja del CD que acompaña al programa.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Vanto calendar</source>
        <translation>Calendario de Vanto</translation>
    </message>
    <message>
        <location line="+42"/>
        <source>Error 119: Groups table is empty.  Please report the problem immediately.</source>
        <translation>Error 119: la tabla de grupos está vacía.  Por favor, informe del problema inmediatamente.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>No Groups</source>
        <translation>Sin grupos</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Invalid Password, please try again!</source>
        <translation>Contraseña no válida, ¡por favor, inténtelo de nuevo!</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+5"/>
        <source>Login</source>
        <translation>Iniciar sesión</translation>
    </message>
    <message>
        <location line="-1"/>
        <source>Unknown user id, please try again!</source>
        <translation>ID de grupo desconocido. Por favor, inténtelo de nuevo.</translation>
    </message>
</context>
<context>
    <name>vanto::frmMain</name>
    <message>
        <location filename="../src/weekly/frmMain.cpp" line="+58"/>
        <source>Please select an activity...</source>
        <translation>Por favor, seleccione una actividad...</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Weekly Calendar</source>
        <translation>Calendario semanal</translation>
    </message>
    <message>
        <location line="+130"/>
        <source>Click an activity to see it here.</source>
        <translation>Haga clic en una actividad para verla aquí.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Selected activity</source>
        <translation>Actividad seleccionada</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Add New
Activity</source>
        <translation>Añadir
actividad</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Delete Selected
Activity</source>
        <translation>Cancelar
actividad</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Repeat Selected
Activity</source>
        <translation>Repetir
actividad</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Split  Selected
Activity</source>
        <translation>Dividir
actividad</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Finalize
Schedule</source>
        <translation>Finalizar
agenda</translation>
    </message>
    <message>
        <location line="+3"/>
        <location line="+9"/>
        <source>Zoom</source>
        <translation>Zoom</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>&amp;File</source>
        <translation>&amp;Archivo</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Select Household &amp;Member</source>
        <translation>Seleccionar &amp;miembro del hogar</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Finalize</source>
        <translation>&amp;Finalizar</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>&amp;Send data</source>
        <translation>&amp;Enviar datos</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>E&amp;xit</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Ctrl+X</source>
        <translation>Ctrl+X</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Edit</source>
        <translation>&amp;Editar</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Edit Event</source>
        <translation>&amp;Editar actividad</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;Add Activity</source>
        <translation>&amp;Añadir actividad</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Add &amp;Travel</source>
        <translation>Añadir &amp;viaje</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Cancel Event</source>
        <translation>&amp;Cancelar actividad</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Repeat Event</source>
        <translation>&amp;Repetir actividad</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Your &amp;Usual Week...</source>
        <translation>Su semana &amp;habitual...</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>&amp;Help</source>
        <translation>A&amp;yuda</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Help Topics</source>
        <translation>Temas de ayuda</translation>
    </message>
    <message>
        <location line="+118"/>
        <source>to finalize</source>
        <extracomment>Beside the day in a column&apos;s heading; read after the day too.</extracomment>
        <translation>por finalizar</translation>
    </message>
    <message>
        <location filename="../src/weekly/WeeklyNotices.cpp" line="+20"/>
        <source>Please enter what activities have happened on %1<byte value="xd"/>
If the day has completely passed, please update the Final Schedule till midnight.<byte value="xd"/>
Otherwise, please update it to the current time.</source>
        <translation>Por favor, anote las actividades que tuvieron lugar el %1.<byte value="xd"/>
Si el día ya terminó, complete la agenda final hasta la medianoche.<byte value="xd"/>
Si no, complétela hasta la hora actual.</translation>
    </message>
    <message>
        <location line="-1"/>
        <source>Please update...</source>
        <translation>Por favor, actualice...</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Today has not yet passed. It is too early to enter what happened during the day. Please come back after 6:00pm. Thank you very much.</source>
        <translation>El día de hoy todavía no ha terminado. Es demasiado pronto para anotar lo que pasó durante el día. Por favor, vuelva después de las 6:00pm. Muchas gracias.</translation>
    </message>
    <message>
        <location line="-1"/>
        <source>Too early</source>
        <translation>Demasiado pronto</translation>
    </message>
    <message>
        <location filename="../src/weekly/frmMain.cpp" line="+120"/>
        <source>activity</source>
        <translation>esta actividad</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>travel event</source>
        <translation>este viaje</translation>
    </message>
    <message>
        <location filename="../src/weekly/WeeklyNotices.cpp" line="+23"/>
        <source>No day is selected. Please first click at the day you want to add this %1.</source>
        <translation>No hay ningún día seleccionado. Por favor, haga clic primero en el día en el que desea añadir %1.</translation>
    </message>
    <message>
        <location line="-1"/>
        <source>No day selected</source>
        <translation>Ningún día seleccionado</translation>
    </message>
    <message>
        <location filename="../src/weekly/frmMain.cpp" line="+19"/>
        <source>Please select an activity first.</source>
        <translation>Por favor, seleccione primero una actividad.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cannot Edit Event</source>
        <translation>No se puede editar la actividad</translation>
    </message>
    <message>
        <location line="+64"/>
        <source>Please enter what happened on %1.</source>
        <translation>Por favor, anote lo que pasó el %1.</translation>
    </message>
    <message>
        <location line="+39"/>
        <source>Please first select a day by clicking on it.</source>
        <translation>Por favor, seleccione primero un día haciendo clic en él.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>You may only finalize today and prior days.</source>
        <translation>Solo puede finalizar el día de hoy y los días anteriores.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cannot Finalize Yet</source>
        <translation>Todavía no se puede finalizar</translation>
    </message>
    <message>
        <location filename="../src/weekly/WeeklyNotices.cpp" line="-11"/>
        <source>Please verify if you have done these two things:<byte value="xd"/>
 1. If you have a spouse, has he/she finished entering activities?<byte value="xd"/>
 2. If you have an Internet Connection, have you sent data to us yet?<byte value="xd"/>
Click YES to Exit, NO to remain with the program to finish them.<byte value="xd"/>
If you don&apos;t know what this means, click NO and go to Help and search for the topic &apos;Exit Program&apos;.</source>
        <translation>Por favor, verifique que hizo estas dos cosas:<byte value="xd"/>
 1. Si tiene cónyuge, ¿terminó él o ella de anotar sus actividades?<byte value="xd"/>
 2. Si tiene conexión a Internet, ¿ya nos envió los datos?<byte value="xd"/>
Haga clic en SÍ para salir o en NO para seguir en el programa y terminarlas.<byte value="xd"/>
Si no sabe qué significa esto, haga clic en NO, vaya a la Ayuda y busque el tema &apos;Salir del programa&apos;.</translation>
    </message>
    <message>
        <location line="-1"/>
        <source>Have you used Select Household Member and Send data?</source>
        <translation>¿Usó Seleccionar miembro del hogar y Enviar datos?</translation>
    </message>
    <message>
        <location filename="../src/weekly/frmMain.cpp" line="+95"/>
        <source>Daily View</source>
        <translation>Vista diaria</translation>
    </message>
</context>
<context>
    <name>vanto::frmRightPlaceResponse</name>
    <message>
        <location filename="../src/questions/frmRightPlaceResponse.cpp" line="+21"/>
        <source>Right Location?</source>
        <translation>¿Lugar correcto?</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Does this triangle reflect the approximate location?</source>
        <translation>¿Este triángulo indica la ubicación aproximada?</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Yes</source>
        <translation>Sí</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>No</source>
        <translation>No</translation>
    </message>
</context>
<context>
    <name>vanto::frmWelcomeScreen</name>
    <message>
        <location filename="../src/shell/frmWelcomeScreen.cpp" line="+29"/>
        <source>VANTO!</source>
        <translation>VANTO!</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>  Welcome To The VANTO! Initial Interview</source>
        <translation>  Bienvenido a la entrevista inicial</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Please read the following messages. </source>
        <translation>Por favor, lea los siguientes mensajes. </translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The Initial Interview consists of a series of computer forms intended to collect basic household and personal information. It should be completely finished NO LATER than the first Sunday evening.</source>
        <translation>La entrevista inicial consiste en una serie de formularios en la computadora para recoger información básica del hogar y de cada persona. Debe estar totalmente terminada NO MÁS TARDE del primer domingo por la tarde.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>You have the option of not answering these questions. If you don&apos;t feel comfortable answering any of them, simply select (Undisclosed/NA) or leave it blank. But, we encourage you to answer as much as you can. It is beneficial to our research purposes. </source>
        <translation>Puede optar por no contestar estas preguntas. Si no se siente cómodo contestando alguna de ellas, simplemente seleccione (Prefiere no decir/No aplica) o déjela en blanco. Pero le animamos a contestar todo lo que pueda. Es muy útil para los fines de nuestra investigación. </translation>
    </message>
    <message>
        <location line="+5"/>
        <source>You don&apos;t need to worry about your confidentiality. We will never release your data without your consent !!!</source>
        <translation>No necesita preocuparse por su confidencialidad. ¡¡¡Nunca daremos a conocer sus datos sin su consentimiento!!!</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Please Press [Ok] to begin with the Interview.</source>
        <translation>Por favor, haga clic en [Aceptar] para empezar la entrevista.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
</context>
<context>
    <name>vanto::usualweek::frmDialogUsualWeek</name>
    <message>
        <location filename="../src/usualweek/frmDialogUsualWeek.cpp" line="+33"/>
        <source>Your Usual Week</source>
        <translation>Su semana habitual</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>From what you told us in the interview, this is how your week usually goes. Keep the ticked activities as your plans for this week, or untick those that will not happen. You can change any plan later in the weekly calendar.</source>
        <translation>Según lo que nos contó en la entrevista, así suele ser su semana. Guarde las actividades marcadas como sus planes para esta semana, o desmarque las que no vayan a ocurrir. Puede cambiar cualquier plan más tarde en el calendario semanal.</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Help</source>
        <translation>Ayuda</translation>
    </message>
    <message>
        <location line="+82"/>
        <source>Left out because they overlap or are planned already:</source>
        <translation>Omitidas porque se solapan o ya están planificadas:</translation>
    </message>
</context>
</TS>
