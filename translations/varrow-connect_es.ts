<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>DiagnosticsWindow</name>
    <message>
        <source>Varrow Diagnostics</source>
        <extracomment>The diagnostics window&apos;s title; Varrow is the program&apos;s name</extracomment>
        <translation>Diagnóstico de Varrow</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <extracomment>Room: about 77 px at 100 % (an 85 px button)</extracomment>
        <translation>&amp;Salir</translation>
    </message>
</context>
<context>
    <name>Dialogs</name>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Advertencia</translation>
    </message>
</context>
<context>
    <name>FileWorkWindow</name>
    <message>
        <source>Race files to work over</source>
        <translation>Archivos de carrera que procesar</translation>
    </message>
    <message>
        <source>Ca&amp;ncel</source>
        <translation>&amp;Cancelar</translation>
    </message>
    <message>
        <source>&amp;Export</source>
        <translation>&amp;Exportar</translation>
    </message>
    <message>
        <source>Cl&amp;ose</source>
        <translation>Ce&amp;rrar</translation>
    </message>
    <message>
        <source>Skipped files</source>
        <translation>Archivos omitidos</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>Progreso</translation>
    </message>
    <message>
        <source>Save the Table as a CSV File</source>
        <translation>Guardar la tabla como archivo CSV</translation>
    </message>
    <message>
        <source>Cancelling...</source>
        <translation>Cancelando...</translation>
    </message>
    <message>
        <source>Skipped: %1 (%2)</source>
        <extracomment>%1 is a race file&apos;s name, %2 why it was left out</extracomment>
        <translation>Omitido: %1 (%2)</translation>
    </message>
    <message numerus="yes">
        <source>%n runs</source>
        <extracomment>A count of runs, put into a status line&apos;s sentence</extracomment>
        <translation>
            <numerusform>%n pasada</numerusform>
            <numerusform>%n pasadas</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n files</source>
        <extracomment>A count of race files, put into a status line&apos;s sentence</extracomment>
        <translation>
            <numerusform>%n archivo</numerusform>
            <numerusform>%n archivos</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>LayoutPanel</name>
    <message>
        <source>PStg</source>
        <extracomment>The pre-stage beam of a drag race lane, abbreviated. Room: about 44 px at 100 % (13 px Arial, the main window&apos;s small layout)</extracomment>
        <translation>PStg</translation>
    </message>
    <message>
        <source>Pre-Stage</source>
        <extracomment>The pre-stage beam of a drag race lane. Room: about 105 px at 100 % (19 px Arial, the diagnostics window)</extracomment>
        <translation>Pre-Stage</translation>
    </message>
    <message>
        <source>Stg</source>
        <extracomment>&quot;Stage&quot; is the staging beam of a drag race lane, abbreviated. Room: about 44 px at 100 % (13 px Arial)</extracomment>
        <translation>Stg</translation>
    </message>
    <message>
        <source>Stage</source>
        <extracomment>&quot;Stage&quot; is the staging beam of a drag race lane. Room: about 105 px at 100 % (19 px Arial)</extracomment>
        <translation>Stage</translation>
    </message>
    <message>
        <source>Guard</source>
        <extracomment>The guard beam of a drag race lane (it catches a deep stage). Room: about 44 px at 100 % in the small layout (13 px Arial)</extracomment>
        <translation>Guard.</translation>
    </message>
    <message>
        <source>60ft</source>
        <extracomment>The sixty-foot beam. Room: about 44 px at 100 % in the small layout (13 px Arial)</extracomment>
        <translation>60ft</translation>
    </message>
    <message>
        <source>Mid ET</source>
        <extracomment>The beam at half track that times the mid ET. Room: about 44 px at 100 % in the small layout (13 px Arial)</extracomment>
        <translation>ET medio</translation>
    </message>
    <message>
        <source>Trap:</source>
        <extracomment>The speed trap&apos;s caption before a layout gives its length. Room: about 60 px at 100 % (13 px Arial, with the length after it)</extracomment>
        <translation>Vel.:</translation>
    </message>
    <message>
        <source>Left Lane</source>
        <extracomment>The lane a single-lane layout times, before a layout names it. Room: about 65 px at 100 % (13 px Arial) in the main window</extracomment>
        <translation>Carril izq.</translation>
    </message>
    <message>
        <source>Left</source>
        <extracomment>The left lane. Room: about 45 px at 100 % (bold 15 px Arial)
----------
The left lane. Room: about 110 px at 100 % (bold 24 px Arial)</extracomment>
        <translation>Izq.</translation>
    </message>
    <message>
        <source>Right</source>
        <extracomment>The right lane. Room: about 55 px at 100 % (bold 15 px Arial)
----------
The right lane. Room: about 110 px at 100 % (bold 24 px Arial)</extracomment>
        <translation>Der.</translation>
    </message>
    <message>
        <source>Start</source>
        <extracomment>The start switch of the timing system. Room: about 62 px at 100 % (19 px Arial)</extracomment>
        <translation>Salida</translation>
    </message>
    <message>
        <source>Reset</source>
        <extracomment>The reset switch of the timing system. Room: about 62 px at 100 % (19 px Arial)</extracomment>
        <translation>Reinicio</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Connected</source>
        <extracomment>Room: about 125 px at 100 % (the link state panel, 16 px Arial)</extracomment>
        <translation>Conectado</translation>
    </message>
    <message>
        <source>Not Connected</source>
        <extracomment>Room: about 125 px at 100 % (the link state panel, 16 px Arial)</extracomment>
        <translation>No conectado</translation>
    </message>
    <message>
        <source>Delete Selected Race File from Computer</source>
        <translation>Eliminar del equipo el archivo de carrera seleccionado</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>Conexión</translation>
    </message>
    <message>
        <source>Link to the timing system</source>
        <translation>Enlace con el sistema de cronometraje</translation>
    </message>
    <message>
        <source>Version:</source>
        <extracomment>Room: about 112 px at 100 % (bold 16 px Arial, the value follows)</extracomment>
        <translation>Versión:</translation>
    </message>
    <message>
        <source>Serial Number:</source>
        <extracomment>Room: about 112 px at 100 % (bold 16 px Arial, the value follows)</extracomment>
        <translation>N.º de serie:</translation>
    </message>
    <message>
        <source>Connect Date:</source>
        <extracomment>Room: about 112 px at 100 % (bold 16 px Arial, the value follows)</extracomment>
        <translation>Fecha conex.:</translation>
    </message>
    <message>
        <source>Connect Time:</source>
        <extracomment>Room: about 112 px at 100 % (bold 16 px Arial, the value follows)</extracomment>
        <translation>Hora conex.:</translation>
    </message>
    <message>
        <source>&amp;Connect</source>
        <extracomment>Room: about 77 px at 100 % (an 85 px button)</extracomment>
        <translation>&amp;Conectar</translation>
    </message>
    <message>
        <source>Connect to Halvex</source>
        <translation>Conectar con Halvex</translation>
    </message>
    <message>
        <source>Set&amp;up</source>
        <extracomment>Room: about 77 px at 100 % (an 85 px button)</extracomment>
        <translation>Con&amp;figurar</translation>
    </message>
    <message>
        <source>Change Communication Port</source>
        <translation>Cambiar el puerto de comunicación</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <extracomment>Room: about 77 px at 100 % (an 85 px button)</extracomment>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <source>Race Data</source>
        <translation>Datos de carrera</translation>
    </message>
    <message>
        <source>&amp;Download</source>
        <extracomment>Room: about 70 px at 100 % (a 78 px button)</extracomment>
        <translation>&amp;Descargar</translation>
    </message>
    <message>
        <source>Download Race Files from Halvex</source>
        <translation>Descargar los archivos de carrera de Halvex</translation>
    </message>
    <message>
        <source>De&amp;lete</source>
        <extracomment>Room: about 70 px at 100 % (a 78 px button)</extracomment>
        <translation>E&amp;liminar</translation>
    </message>
    <message>
        <source>&amp;Merge</source>
        <extracomment>Room: about 70 px at 100 % (a 78 px button)</extracomment>
        <translation>Co&amp;mbinar</translation>
    </message>
    <message>
        <source>Merge Race Files to a Single File</source>
        <translation>Combinar archivos de carrera en un solo archivo</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <extracomment>Room: about 70 px at 100 % (a 78 px button)</extracomment>
        <translation>&amp;Abrir</translation>
    </message>
    <message>
        <source>View Race Statistic File</source>
        <translation>Ver archivo de estadísticas de carrera</translation>
    </message>
    <message>
        <source>&amp;Export</source>
        <extracomment>Room: about 70 px at 100 % (a 78 px button)</extracomment>
        <translation>E&amp;xportar</translation>
    </message>
    <message>
        <source>Convert Race Statistic File to Excel Format</source>
        <translation>Convertir archivo de estadísticas de carrera a formato Excel</translation>
    </message>
    <message>
        <source>&amp;Statistics</source>
        <extracomment>Room: about 70 px at 100 % (a 78 px button)</extracomment>
        <translation>&amp;Estadíst.</translation>
    </message>
    <message>
        <source>Statistics of the Race Files</source>
        <translation>Estadísticas de los archivos de carrera</translation>
    </message>
    <message>
        <source>C&amp;heck</source>
        <extracomment>Room: about 70 px at 100 % (a 78 px button)</extracomment>
        <translation>&amp;Verificar</translation>
    </message>
    <message>
        <source>Check the Runs of the Race Files</source>
        <translation>Verificar las pasadas de los archivos de carrera</translation>
    </message>
    <message>
        <source>Race files</source>
        <translation>Archivos de carrera</translation>
    </message>
    <message>
        <source>Ctrl + Select Files to Merge</source>
        <extracomment>Room: about 205 px at 100 % (bold 16 px Arial under the list)</extracomment>
        <translation>Ctrl + clic para combinar</translation>
    </message>
    <message>
        <source>Download progress</source>
        <translation>Progreso de la descarga</translation>
    </message>
    <message>
        <source>Setup</source>
        <translation>Configuración</translation>
    </message>
    <message>
        <source>Dia&amp;gnostics</source>
        <extracomment>Room: about 86 px at 100 % (a 94 px button)</extracomment>
        <translation>Dia&amp;gnóstico</translation>
    </message>
    <message>
        <source>Perform Varrow Diagnostics</source>
        <translation>Realizar el diagnóstico de Varrow</translation>
    </message>
    <message>
        <source>Se&amp;ttings</source>
        <extracomment>Room: about 86 px at 100 % (a 94 px button)</extracomment>
        <translation>A&amp;justes</translation>
    </message>
    <message>
        <source>Get Varrow Settings from Halvex</source>
        <translation>Obtener los ajustes de Varrow desde Halvex</translation>
    </message>
    <message>
        <source>Dis&amp;connect</source>
        <extracomment>Room: about 77 px at 100 % (an 85 px button)</extracomment>
        <translation>Desco&amp;nec.</translation>
    </message>
    <message>
        <source>Delete ALL Race Files from Halvex</source>
        <translation>Eliminar TODOS los archivos de carrera de Halvex</translation>
    </message>
    <message>
        <source>File %1 of %2</source>
        <extracomment>Room: about 88 px at 100 % (13 px Arial under the buttons)</extracomment>
        <translation>Archivo %1 de %2</translation>
    </message>
    <message>
        <source>Do You Want to Delete ALL Race Statistics File from the Halvex?</source>
        <translation>¿Desea eliminar TODOS los archivos de estadísticas de carrera de Halvex?</translation>
    </message>
    <message>
        <source>Do You Want to Delete Statistics File: %1?</source>
        <translation>¿Desea eliminar el archivo de estadísticas %1?</translation>
    </message>
    <message>
        <source>Results page (*.html)</source>
        <translation>Página de resultados (*.html)</translation>
    </message>
    <message>
        <source>JSON (*.json)</source>
        <translation>JSON (*.json)</translation>
    </message>
    <message>
        <source>Sh&amp;are</source>
        <extracomment>Room: about 70 px at 100 % (a 78 px button)</extracomment>
        <translation>Com&amp;partir</translation>
    </message>
    <message>
        <source>Share the Results with Phones on the Track&apos;s Network</source>
        <translation>Compartir los resultados con los teléfonos de la red de la pista</translation>
    </message>
    <message>
        <source>Li&amp;ve</source>
        <extracomment>Room: about 70 px at 100 % (a check box under the buttons, 15 px Arial)</extracomment>
        <translation>En v&amp;ivo</translation>
    </message>
    <message>
        <source>Download New Race Files by Themselves</source>
        <translation>Descargar automáticamente los archivos de carrera nuevos</translation>
    </message>
    <message>
        <source>Live download</source>
        <translation>Descarga en vivo</translation>
    </message>
    <message numerus="yes">
        <source>%n new runs at %1; next at %2</source>
        <extracomment>Live download&apos;s status line: what the last fetch brought (%n runs new to the store, at the time %1) and when the next one is due (%2)</extracomment>
        <translation>
            <numerusform>%n pasada nueva a las %1; siguiente a las %2</numerusform>
            <numerusform>%n pasadas nuevas a las %1; siguiente a las %2</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n new runs at %1</source>
        <extracomment>Live download&apos;s status line once it is off: what the last fetch brought</extracomment>
        <translation>
            <numerusform>%n pasada nueva a las %1</numerusform>
            <numerusform>%n pasadas nuevas a las %1</numerusform>
        </translation>
    </message>
    <message>
        <source>Stopped at %1</source>
        <extracomment>Live download&apos;s status line after a fetch failed (%1: when); Live is off</extracomment>
        <translation>Detenida a las %1</translation>
    </message>
</context>
<context>
    <name>PortSetupDialog</name>
    <message>
        <source>Setup</source>
        <extracomment>The title of the dialog that sets the communication port</extracomment>
        <translation>Configuración</translation>
    </message>
    <message>
        <source>Connection Port:</source>
        <extracomment>Room: about 130 px at 100 % (bold 15 px Arial, the port number&apos;s field follows)</extracomment>
        <translation>Puerto de conexión:</translation>
    </message>
    <message>
        <source>Halvex COM Port</source>
        <extracomment>Halvex is the timing system; COM is the name of a serial port on Windows</extracomment>
        <translation>Puerto COM de Halvex</translation>
    </message>
    <message>
        <source>Connection port number</source>
        <translation>Número del puerto de conexión</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <extracomment>Room: about 67 px at 100 % (a 75 px button)</extracomment>
        <translation>&amp;Guardar</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <extracomment>Room: about 67 px at 100 % (a 75 px button)</extracomment>
        <translation>&amp;Cancelar</translation>
    </message>
    <message>
        <source>Share Port:</source>
        <extracomment>Room: about 130 px at 100 % (bold 15 px Arial, the port number&apos;s field follows)</extracomment>
        <translation>Puerto compart.:</translation>
    </message>
    <message>
        <source>The port phones reach the shared results on (%1 to %2)</source>
        <translation>El puerto por el que los teléfonos acceden a los resultados compartidos (de %1 a %2)</translation>
    </message>
    <message>
        <source>Share port number</source>
        <translation>Número del puerto para compartir</translation>
    </message>
    <message>
        <source>Li&amp;ve interval (s):</source>
        <extracomment>Room: about 130 px at 100 % (bold 15 px Arial, the interval&apos;s field follows)</extracomment>
        <translation>Interv. en &amp;vivo (s):</translation>
    </message>
    <message>
        <source>Seconds between two fetches of Live download</source>
        <translation>Segundos entre dos consultas de la descarga en vivo</translation>
    </message>
    <message>
        <source>Live interval in seconds</source>
        <translation>Intervalo de la descarga en vivo, en segundos</translation>
    </message>
    <message>
        <source>The share port must be a number from %1 to %2.</source>
        <translation>El puerto para compartir debe ser un número de %1 a %2.</translation>
    </message>
</context>
<context>
    <name>QCommandLineParser</name>
    <message>
        <source>Usage: %1</source>
        <translation>Uso: %1</translation>
    </message>
    <message>
        <source>[options]</source>
        <translation>[opciones]</translation>
    </message>
    <message>
        <source>Options:</source>
        <translation>Opciones:</translation>
    </message>
    <message>
        <source>Arguments:</source>
        <translation>Argumentos:</translation>
    </message>
    <message>
        <source>Displays help on commandline options.</source>
        <translation>Muestra la ayuda sobre las opciones de la línea de órdenes.</translation>
    </message>
    <message>
        <source>Displays help including Qt specific options.</source>
        <translation>Muestra la ayuda, incluidas las opciones específicas de Qt.</translation>
    </message>
    <message>
        <source>Displays version information.</source>
        <translation>Muestra la información de versión.</translation>
    </message>
    <message>
        <source>Unknown option &apos;%1&apos;.</source>
        <translation>Opción desconocida «%1».</translation>
    </message>
    <message>
        <source>Unknown options: %1.</source>
        <translation>Opciones desconocidas: %1.</translation>
    </message>
    <message>
        <source>Missing value after &apos;%1&apos;.</source>
        <translation>Falta valor tras «%1».</translation>
    </message>
    <message>
        <source>Unexpected value after &apos;%1&apos;.</source>
        <translation>Valor inesperado tras «%1».</translation>
    </message>
</context>
<context>
    <name>QFileDialog</name>
    <message>
        <source>Look in:</source>
        <translation>Ver en:</translation>
    </message>
</context>
<context>
    <name>QFileSystemModel</name>
    <message>
        <source>Date Modified</source>
        <translation>Modificado</translation>
    </message>
</context>
<context>
    <name>QPlatformTheme</name>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Sí</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;No</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
</context>
<context>
    <name>QPrintPreviewDialog</name>
    <message>
        <source>Fit width</source>
        <translation>Ajustar ancho</translation>
    </message>
    <message>
        <source>Fit page</source>
        <translation>Ajustar página</translation>
    </message>
    <message>
        <source>Zoom in</source>
        <translation>Acercar</translation>
    </message>
    <message>
        <source>Zoom out</source>
        <translation>Alejar</translation>
    </message>
    <message>
        <source>First page</source>
        <translation>Primera página</translation>
    </message>
    <message>
        <source>Previous page</source>
        <translation>Página anterior</translation>
    </message>
    <message>
        <source>Next page</source>
        <translation>Página siguiente</translation>
    </message>
    <message>
        <source>Last page</source>
        <translation>Última página</translation>
    </message>
</context>
<context>
    <name>RaceFileViewer</name>
    <message>
        <source>View Race File</source>
        <translation>Ver archivo de carrera</translation>
    </message>
    <message>
        <source>Viewing:</source>
        <extracomment>Before the name of the race file shown. Room: about 114 px at 100 % (bold 27 px Arial)</extracomment>
        <translation>Archivo:</translation>
    </message>
    <message>
        <source>Runs of the race file</source>
        <translation>Pasadas del archivo de carrera</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <extracomment>Room: about 73 px at 100 % (an 81 px button)</extracomment>
        <translation>&amp;Cerrar</translation>
    </message>
    <message>
        <source>&amp;Print Slip…</source>
        <extracomment>&quot;Slip&quot; is a run&apos;s time slip. Room: about 97 px at 100 % (a 105 px button)</extracomment>
        <translation>&amp;Imprimir…</translation>
    </message>
    <message>
        <source>Print &amp;All…</source>
        <extracomment>Prints the time slips of every run. Room: about 97 px at 100 % (a 105 px button)</extracomment>
        <translation>Impr. &amp;todas…</translation>
    </message>
    <message>
        <source>&amp;Save PDF…</source>
        <extracomment>Room: about 97 px at 100 % (a 105 px button)</extracomment>
        <translation>Crear &amp;PDF…</translation>
    </message>
    <message>
        <source>No File Selected</source>
        <translation>Ningún archivo seleccionado</translation>
    </message>
</context>
<context>
    <name>RunChart</name>
    <message>
        <source>Chart of the entry&apos;s runs</source>
        <translation>Gráfico de las pasadas del participante</translation>
    </message>
    <message>
        <source>Run</source>
        <extracomment>The chart&apos;s bottom axis: the runs of an entry, numbered in file order</extracomment>
        <translation>Pasada</translation>
    </message>
    <message>
        <source>ET and dial (s)</source>
        <extracomment>The chart&apos;s left axis: elapsed time and dial-in, in seconds</extracomment>
        <translation>ET y dial (s)</translation>
    </message>
    <message>
        <source>Dial</source>
        <extracomment>The legend&apos;s entry for the dial-in of each run</extracomment>
        <translation>Dial</translation>
    </message>
    <message>
        <source>Foul</source>
        <extracomment>The legend&apos;s entry for the runs that fouled (red light)</extracomment>
        <translation>Luz roja</translation>
    </message>
    <message>
        <source>RT (s)</source>
        <extracomment>The chart&apos;s right axis: reaction time, in seconds</extracomment>
        <translation>RT (s)</translation>
    </message>
</context>
<context>
    <name>RunCheckWindow</name>
    <message>
        <source>Run Check</source>
        <translation>Verificación de pasadas</translation>
    </message>
    <message>
        <source>Track findings</source>
        <translation>Observaciones de la pista</translation>
    </message>
    <message>
        <source>Double-click a Run to See It in the Race File</source>
        <translation>Haga doble clic en una pasada para verla en el archivo de carrera</translation>
    </message>
    <message>
        <source>Flagged runs</source>
        <translation>Pasadas marcadas</translation>
    </message>
    <message>
        <source>Track</source>
        <extracomment>A heading: what the race files tell about the track (a slower lane, a silent beam)</extracomment>
        <translation>Pista</translation>
    </message>
    <message>
        <source>Flagged Runs</source>
        <translation>Pasadas marcadas</translation>
    </message>
    <message>
        <source>Checking the runs...</source>
        <translation>Verificando las pasadas...</translation>
    </message>
    <message>
        <source>Cancelled: no findings shown. Check or uncheck a file to check again.</source>
        <translation>Cancelado: no se muestran observaciones. Marque o desmarque un archivo para verificar de nuevo.</translation>
    </message>
    <message>
        <source>%1 checked in %2: %3 flagged</source>
        <extracomment>The run check&apos;s outcome. %1 is &quot;%n runs&quot;, %2 is &quot;%n files&quot;, %3 the number of flagged runs.</extracomment>
        <translation>Se verificaron %1 en %2; marcadas: %3</translation>
    </message>
</context>
<context>
    <name>SettingsReadout</name>
    <message>
        <source>Printer:</source>
        <extracomment>A setting of the timing system. Room: about 115 px at 100 %</extracomment>
        <translation>Impresora:</translation>
    </message>
    <message>
        <source>Sign Setup:</source>
        <extracomment>A setting of the timing system. Room: about 115 px at 100 %</extracomment>
        <translation>Marcadores:</translation>
    </message>
    <message>
        <source>Tree Type:</source>
        <extracomment>A setting of the timing system. Room: about 115 px at 100 %</extracomment>
        <translation>Tipo de árbol:</translation>
    </message>
    <message>
        <source>Tree Speed:</source>
        <extracomment>A setting of the timing system. Room: about 115 px at 100 %</extracomment>
        <translation>Velocidad árbol:</translation>
    </message>
    <message>
        <source>Top Bulb Lock:</source>
        <extracomment>A setting of the timing system. Room: about 115 px at 100 %</extracomment>
        <translation>Bloq. luz sup.:</translation>
    </message>
    <message>
        <source>Dual Red:</source>
        <extracomment>A setting of the timing system. Room: about 115 px at 100 %</extracomment>
        <translation>Doble roja:</translation>
    </message>
    <message>
        <source>Perfect Tree:</source>
        <extracomment>A setting of the timing system. Room: about 115 px at 100 %</extracomment>
        <translation>Árbol perfecto:</translation>
    </message>
    <message>
        <source>Auto Reset:</source>
        <extracomment>A setting of the timing system. Room: about 115 px at 100 %</extracomment>
        <translation>Reinicio auto.:</translation>
    </message>
    <message>
        <source>Real Red:</source>
        <extracomment>A setting of the timing system. Room: about 115 px at 100 %</extracomment>
        <translation>Roja real:</translation>
    </message>
    <message>
        <source>Autostart:</source>
        <extracomment>A setting of the timing system. Room: about 125 px at 100 %</extracomment>
        <translation>Salida auto.:</translation>
    </message>
    <message>
        <source>Autostart Time:</source>
        <extracomment>A setting of the timing system. Room: about 125 px at 100 %</extracomment>
        <translation>T. salida auto.:</translation>
    </message>
    <message>
        <source>Stage On Time:</source>
        <extracomment>A setting of the timing system. Room: about 125 px at 100 %</extracomment>
        <translation>Tiempo en stage:</translation>
    </message>
    <message>
        <source>Stage to Start:</source>
        <extracomment>A setting of the timing system. Room: about 125 px at 100 %</extracomment>
        <translation>Stage a salida:</translation>
    </message>
    <message>
        <source>Start Delay:</source>
        <extracomment>A setting of the timing system. Room: about 125 px at 100 %</extracomment>
        <translation>Retardo salida:</translation>
    </message>
    <message>
        <source>Auto Number:</source>
        <extracomment>A setting of the timing system. Room: about 125 px at 100 %</extracomment>
        <translation>Numeración auto.:</translation>
    </message>
    <message>
        <source>Win Lights:</source>
        <extracomment>A setting of the timing system. Room: about 125 px at 100 %</extracomment>
        <translation>Luces ganador:</translation>
    </message>
</context>
<context>
    <name>ShareWindow</name>
    <message>
        <source>Share results</source>
        <extracomment>The title of the window that serves the results to phones on the track&apos;s network</extracomment>
        <translation>Compartir resultados</translation>
    </message>
    <message>
        <source>&amp;Address:</source>
        <translation>&amp;Dirección:</translation>
    </message>
    <message>
        <source>The address of this computer on the network the phones are on</source>
        <translation>La dirección de este equipo en la red de los teléfonos</translation>
    </message>
    <message>
        <source>Address to share on</source>
        <translation>Dirección en la que compartir</translation>
    </message>
    <message>
        <source>Addresses of this computer</source>
        <translation>Direcciones de este equipo</translation>
    </message>
    <message>
        <source>Shared race files</source>
        <translation>Archivos de carrera compartidos</translation>
    </message>
    <message>
        <source>&amp;Today&apos;s downloads</source>
        <translation>Descargas de &amp;hoy</translation>
    </message>
    <message>
        <source>Share the race files downloaded or changed today, new ones as they arrive</source>
        <translation>Compartir los archivos de carrera descargados o modificados hoy, y los nuevos a medida que lleguen</translation>
    </message>
    <message>
        <source>&amp;Files ticked below</source>
        <translation>&amp;Archivos marcados abajo</translation>
    </message>
    <message>
        <source>Share only the race files ticked in the list</source>
        <translation>Compartir solo los archivos de carrera marcados en la lista</translation>
    </message>
    <message>
        <source>Race files to share</source>
        <translation>Archivos de carrera que compartir</translation>
    </message>
    <message>
        <source>Sharing</source>
        <translation>Uso compartido</translation>
    </message>
    <message>
        <source>&amp;Start</source>
        <extracomment>Room: a button that grows with its caption</extracomment>
        <translation>&amp;Iniciar</translation>
    </message>
    <message>
        <source>Start sharing the results on the address shown</source>
        <translation>Empezar a compartir los resultados en la dirección indicada</translation>
    </message>
    <message>
        <source>St&amp;op</source>
        <extracomment>Room: a button that grows with its caption</extracomment>
        <translation>De&amp;tener</translation>
    </message>
    <message>
        <source>Stop sharing: phones can no longer reach the results</source>
        <translation>Dejar de compartir: los teléfonos ya no podrán acceder a los resultados</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <extracomment>Room: a button that grows with its caption</extracomment>
        <translation>&amp;Cerrar</translation>
    </message>
    <message>
        <source>Close this window; the results stay shared until Stop</source>
        <translation>Cerrar esta ventana; los resultados siguen compartidos hasta pulsar Detener</translation>
    </message>
    <message numerus="yes">
        <source>%n phone(s) asked in the last minute.</source>
        <translation>
            <numerusform>%n teléfono consultó en el último minuto.</numerusform>
            <numerusform>%n teléfonos consultaron en el último minuto.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n race file(s) shared.</source>
        <translation>
            <numerusform>%n archivo de carrera compartido.</numerusform>
            <numerusform>%n archivos de carrera compartidos.</numerusform>
        </translation>
    </message>
    <message>
        <source>Phones on this network open the address above or scan the code.</source>
        <translation>Los teléfonos de esta red pueden abrir la dirección de arriba o escanear el código.</translation>
    </message>
    <message>
        <source>Not shared</source>
        <extracomment>In place of the address while nothing is shared</extracomment>
        <translation>No compartido</translation>
    </message>
    <message>
        <source>Phones cannot reach the results.</source>
        <translation>Los teléfonos no pueden acceder a los resultados.</translation>
    </message>
</context>
<context>
    <name>SlipSheet</name>
    <message>
        <source>Time slip</source>
        <extracomment>The name of the slip printer&apos;s paper size, shown by the print dialog</extracomment>
        <translation>Boleta de tiempos</translation>
    </message>
</context>
<context>
    <name>StatisticsWindow</name>
    <message>
        <source>Race Statistics</source>
        <translation>Estadísticas de carrera</translation>
    </message>
    <message>
        <source>&amp;Leave out flagged runs</source>
        <translation>&amp;Omitir pasadas marcadas</translation>
    </message>
    <message>
        <source>Count Only the Runs the Run Check Does Not Flag</source>
        <translation>Contar solo las pasadas que la verificación no marca</translation>
    </message>
    <message>
        <source>&amp;MPH files</source>
        <extracomment>The tab of the race files that hold speeds in miles per hour (MPH stays as it is)</extracomment>
        <translation>Archivos &amp;MPH</translation>
    </message>
    <message>
        <source>&amp;KPH files</source>
        <extracomment>The tab of the race files that hold speeds in kilometres per hour (KPH stays as it is)</extracomment>
        <translation>Archivos &amp;KPH</translation>
    </message>
    <message>
        <source>Speed unit</source>
        <translation>Unidad de velocidad</translation>
    </message>
    <message>
        <source>Figures of each entry</source>
        <translation>Cifras de cada participante</translation>
    </message>
    <message>
        <source>Save &amp;Chart</source>
        <translation>Guardar &amp;gráfico</translation>
    </message>
    <message>
        <source>Save the Chart as a PNG Picture</source>
        <translation>Guardar el gráfico como imagen PNG</translation>
    </message>
    <message>
        <source>Counting the runs...</source>
        <translation>Contando las pasadas...</translation>
    </message>
    <message>
        <source>Cancelled: no figures shown. Check or uncheck a file to count again.</source>
        <translation>Cancelado: no se muestran cifras. Marque o desmarque un archivo para contar de nuevo.</translation>
    </message>
    <message numerus="yes">
        <source>%n entries</source>
        <extracomment>An entry is a car&apos;s number in the race files</extracomment>
        <translation>
            <numerusform>%n participante</numerusform>
            <numerusform>%n participantes</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 of %2 in %3, flagged runs left out</source>
        <extracomment>What the statistics counted. %1 is &quot;%n runs&quot;, %2 is &quot;%n entries&quot;, %3 is &quot;%n files&quot;; the runs the run check flags were not counted.</extracomment>
        <translation>%1 de %2 en %3, sin las pasadas marcadas</translation>
    </message>
    <message>
        <source>%1 of %2 in %3</source>
        <extracomment>What the statistics counted. %1 is &quot;%n runs&quot;, %2 is &quot;%n entries&quot;, %3 is &quot;%n files&quot;.</extracomment>
        <translation>%1 de %2 en %3</translation>
    </message>
    <message>
        <source>Times in seconds. The files hold speeds in miles per hour and in kilometres per hour: each unit&apos;s files are counted apart, shown on their own tab.</source>
        <translation>Tiempos en segundos. Los archivos tienen velocidades en millas por hora y en kilómetros por hora: los archivos de cada unidad se cuentan por separado, cada uno en su pestaña.</translation>
    </message>
    <message>
        <source>Times in seconds, speeds in kilometres per hour.</source>
        <translation>Tiempos en segundos, velocidades en kilómetros por hora.</translation>
    </message>
    <message>
        <source>Times in seconds, speeds in miles per hour.</source>
        <translation>Tiempos en segundos, velocidades en millas por hora.</translation>
    </message>
    <message>
        <source>Entry %1: ET, dial and RT of each run in file order</source>
        <extracomment>The chart&apos;s title; %1 is the entry, a car&apos;s number</extracomment>
        <translation>Participante %1: ET, dial y RT de cada pasada en el orden del archivo</translation>
    </message>
    <message>
        <source>Unable to write %1: %2</source>
        <extracomment>%1 is the picture&apos;s path, %2 the system&apos;s reason</extracomment>
        <translation>No se puede escribir %1: %2</translation>
    </message>
</context>
<context>
    <name>UserGuide</name>
    <message>
        <source>Unable to find the user guide. It belongs in one of these places:
%1</source>
        <translation>No se encuentra la guía del usuario. Debe estar en uno de estos lugares:
%1</translation>
    </message>
    <message>
        <source>Unable to open the user guide %1 in a web browser.</source>
        <translation>No se puede abrir la guía del usuario %1 en un navegador web.</translation>
    </message>
</context>
<context>
    <name>Widgets</name>
    <message>
        <source>Race Files</source>
        <extracomment>A heading over a list of race files. Room: about 160 px at 100 % (bold 24 px Arial in the main window)</extracomment>
        <translation>Archivos</translation>
    </message>
</context>
<context>
    <name>varrow::TimingSystemSession</name>
    <message>
        <source>Halvex Port Not Found</source>
        <translation>No se encuentra el puerto de Halvex</translation>
    </message>
</context>
<context>
    <name>varrow::analysis::RunCheck</name>
    <message>
        <source>File</source>
        <extracomment>Run check table heading: the race file; the window&apos;s columns are narrow</extracomment>
        <translation>Archivo</translation>
    </message>
    <message>
        <source>Run</source>
        <extracomment>Run check table heading: the run (or pair) number the viewer shows</extracomment>
        <translation>Pasada</translation>
    </message>
    <message>
        <source>Lane</source>
        <extracomment>Run check table heading: the lane&apos;s letter</extracomment>
        <translation>Carril</translation>
    </message>
    <message>
        <source>Entry</source>
        <extracomment>Run check table heading: the car&apos;s entry</extracomment>
        <translation>Participante</translation>
    </message>
    <message>
        <source>Check</source>
        <extracomment>Run check table heading: the name of the check that flagged the run</extracomment>
        <translation>Verificación</translation>
    </message>
    <message>
        <source>Detail</source>
        <extracomment>Run check table heading: what the check found</extracomment>
        <translation>Detalle</translation>
    </message>
    <message>
        <source>missing</source>
        <extracomment>The check&apos;s name in the Check column: a timing point read nothing. One short word: the CSV keeps the English name</extracomment>
        <translation>faltante</translation>
    </message>
    <message>
        <source>order</source>
        <extracomment>The check&apos;s name: a single-lane run&apos;s times out of order. One short word</extracomment>
        <translation>orden</translation>
    </message>
    <message>
        <source>speed</source>
        <extracomment>The check&apos;s name: ET times speed far from the file&apos;s median. One short word
----------
A timing point in the run check&apos;s findings: the speed trap</extracomment>
        <translation>velocidad</translation>
    </message>
    <message>
        <source>margin</source>
        <extracomment>The check&apos;s name: the recorded margin of victory does not match the times</extracomment>
        <translation>margen</translation>
    </message>
    <message>
        <source>winner</source>
        <extracomment>The check&apos;s name: the recorded winner is not the one the times give</extracomment>
        <translation>ganador</translation>
    </message>
    <message>
        <source>outlier</source>
        <extracomment>The check&apos;s name: an ET far from the entry&apos;s other runs</extracomment>
        <translation>atípica</translation>
    </message>
    <message>
        <source>lane</source>
        <extracomment>The check&apos;s name of a track finding: one lane times slower</extracomment>
        <translation>carril</translation>
    </message>
    <message>
        <source>beam</source>
        <extracomment>The check&apos;s name of a track finding: a beam often reads nothing</extracomment>
        <translation>haz</translation>
    </message>
    <message>
        <source>L</source>
        <extracomment>The left lane in the run check&apos;s Lane column: one letter (the CSV keeps &quot;L&quot;)</extracomment>
        <translation>I</translation>
    </message>
    <message>
        <source>R</source>
        <extracomment>The right lane in the run check&apos;s Lane column: one letter (the CSV keeps &quot;R&quot;)</extracomment>
        <translation>D</translation>
    </message>
    <message>
        <source>No lane or beam finding</source>
        <translation>Ninguna observación de carril ni de haz</translation>
    </message>
    <message>
        <source>No reading from the %1</source>
        <extracomment>%1 names the timing points read nothing from: &quot;ET beam&quot;, &quot;60 ft and ET beams&quot;</extracomment>
        <translation>Sin lectura: %1</translation>
    </message>
    <message>
        <source>%1 %2 is not after %3 %4</source>
        <extracomment>A single-lane run&apos;s times out of order: %1 and %3 are timing points (60 ft, mid ET, ET), %2 and %4 their times</extracomment>
        <translation>%1 %2 no es posterior a %3 %4</translation>
    </message>
    <message>
        <source>ET × speed %1 is %2 % above this file&apos;s %3</source>
        <extracomment>%1 is the run&apos;s ET times its speed, %2 how far off in per cent, %3 the file&apos;s median of the same product</extracomment>
        <translation>ET × velocidad %1 está un %2 % por encima de la mediana %3 de este archivo</translation>
    </message>
    <message>
        <source>ET × speed %1 is %2 % below this file&apos;s %3</source>
        <extracomment>As above, the run&apos;s product below the file&apos;s median</extracomment>
        <translation>ET × velocidad %1 está un %2 % por debajo de la mediana %3 de este archivo</translation>
    </message>
    <message>
        <source>Margin %1 recorded; the times give %2</source>
        <extracomment>%1 is the margin of victory the timing system recorded, %2 the one the times give</extracomment>
        <translation>Margen registrado %1; los tiempos dan %2</translation>
    </message>
    <message>
        <source>Margins of %1 not judged: they follow another rule</source>
        <extracomment>A track finding: %1 is a race file whose margins are recorded another way</extracomment>
        <translation>Márgenes de %1 no evaluados: siguen otra regla</translation>
    </message>
    <message>
        <source>%1 recorded as winner; the times give %2: %3</source>
        <extracomment>%1 and %2 are lanes (Left, Right), %3 why the times give %2: &quot;Left fouled&quot;, &quot;Right broke out: ET ... under its ... dial&quot;</extracomment>
        <translation>Registrado: gana %1; por tiempos, %2: %3</translation>
    </message>
    <message>
        <source>ET %1 is %2 s slower than the median %3 of this entry&apos;s %4 other runs</source>
        <extracomment>%1 is the run&apos;s ET, %2 seconds off, %3 the median ET of the entry&apos;s other runs, %4 how many they are (at least 4)</extracomment>
        <translation>ET %1 es %2 s más lento que la mediana %3 de las otras %4 pasadas de este participante</translation>
    </message>
    <message>
        <source>ET %1 is %2 s faster than the median %3 of this entry&apos;s %4 other runs</source>
        <extracomment>As above, the run faster than the median</extracomment>
        <translation>ET %1 es %2 s más rápido que la mediana %3 de las otras %4 pasadas de este participante</translation>
    </message>
    <message>
        <source>Right lane times %1 s slower than left (%2 entries)</source>
        <extracomment>A track finding: %1 is the seconds between the lanes&apos; mean ETs, %2 the entries that ran in both lanes (at least 8)</extracomment>
        <translation>El carril derecho marca %1 s más lento que el izquierdo (%2 participantes)</translation>
    </message>
    <message>
        <source>Right lane times %1 s faster than left (%2 entries)</source>
        <extracomment>As above, the right lane faster</extracomment>
        <translation>El carril derecho marca %1 s más rápido que el izquierdo (%2 participantes)</translation>
    </message>
    <message numerus="yes">
        <source>%1 lane %2 beam: %3 of %n runs without a time</source>
        <extracomment>A track finding: %1 is the lane (Left, Right), %2 the timing point (60 ft, mid ET, speed, ET), %3 the runs that lane&apos;s beam read nothing in, of %n that ran</extracomment>
        <translation>
            <numerusform>Carril %1, haz de %2: %3 de %n pasada sin tiempo</numerusform>
            <numerusform>Carril %1, haz de %2: %3 de %n pasadas sin tiempo</numerusform>
        </translation>
    </message>
    <message>
        <source>Left</source>
        <extracomment>A lane in the run check&apos;s findings: &quot;Left recorded as winner&quot;, &quot;Left fouled&quot;</extracomment>
        <translation>Izq.</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Der.</translation>
    </message>
    <message>
        <source>60 ft</source>
        <extracomment>A timing point in the run check&apos;s findings: the sixty-foot beam</extracomment>
        <translation>60 ft</translation>
    </message>
    <message>
        <source>mid ET</source>
        <extracomment>A timing point in the run check&apos;s findings: the ET at half track</extracomment>
        <translation>ET medio</translation>
    </message>
    <message>
        <source>ET</source>
        <extracomment>A timing point in the run check&apos;s findings: the finish line&apos;s elapsed time</extracomment>
        <translation>ET</translation>
    </message>
    <message>
        <source>%1 beam</source>
        <extracomment>One timing point&apos;s beam (%1: 60 ft, mid ET, speed, ET), after &quot;No reading from the&quot;</extracomment>
        <translation>haz de %1</translation>
    </message>
    <message>
        <source>%1 and %2 beams</source>
        <translation>haces de %1 y %2</translation>
    </message>
    <message>
        <source>%1, %2 and %3 beams</source>
        <translation>haces de %1, %2 y %3</translation>
    </message>
    <message>
        <source>%1, %2, %3 and %4 beams</source>
        <translation>haces de %1, %2, %3 y %4</translation>
    </message>
    <message>
        <source>%1 fouled</source>
        <extracomment>Why the times give the other lane the win: %1 (Left, Right) left early</extracomment>
        <translation>%1 hizo luz roja</translation>
    </message>
    <message>
        <source>%1 broke out: ET %2 under its %3 dial</source>
        <extracomment>Why the times give the other lane the win: %1 (Left, Right) ran its ET %2 quicker than its dial-in %3</extracomment>
        <translation>%1 hizo breakout: ET %2 por debajo de su dial %3</translation>
    </message>
    <message>
        <source>both broke out; %1 by less (%2 against %3)</source>
        <extracomment>Why the times give %1 (Left, Right) the win: both ran under their dial-ins, %1 by %2 seconds, the other by %3</extracomment>
        <translation>ambos hicieron breakout; %1 por menos (%2 contra %3)</translation>
    </message>
    <message>
        <source>RT + ET - dial %1 %2 against %3 %4</source>
        <extracomment>Why the times give %1 the win: its reaction time plus elapsed time less its dial-in (%2) against the other lane&apos;s (%3 %4)</extracomment>
        <translation>RT + ET - dial %1 %2 vs. %3 %4</translation>
    </message>
    <message>
        <source>1 record after its run count not checked</source>
        <translation>1 registro posterior al número de pasadas no verificado</translation>
    </message>
    <message numerus="yes">
        <source>%n records after its run count not checked</source>
        <extracomment>Why records of a two-lane file were not checked: they come after the file&apos;s run count</extracomment>
        <translation>
            <numerusform>%n registro posterior al número de pasadas no verificado</numerusform>
            <numerusform>%n registros posteriores al número de pasadas no verificados</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>short last record of %n bytes not checked</source>
        <extracomment>Why the end of a file was not checked: its last record is short, only %n bytes</extracomment>
        <translation>
            <numerusform>último registro incompleto de %n byte no verificado</numerusform>
            <numerusform>último registro incompleto de %n bytes no verificado</numerusform>
        </translation>
    </message>
    <message>
        <source>cannot be read: %1</source>
        <extracomment>Why a file was not checked: %1 is the system&apos;s reason</extracomment>
        <translation>no se puede leer: %1</translation>
    </message>
</context>
<context>
    <name>varrow::analysis::Statistics</name>
    <message>
        <source>1 record after its run count not counted</source>
        <translation>1 registro posterior al número de pasadas no contado</translation>
    </message>
    <message numerus="yes">
        <source>%n records after its run count not counted</source>
        <extracomment>Why records of a two-lane file were not counted: they come after the file&apos;s run count</extracomment>
        <translation>
            <numerusform>%n registro posterior al número de pasadas no contado</numerusform>
            <numerusform>%n registros posteriores al número de pasadas no contados</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>short last record of %n bytes not counted</source>
        <extracomment>Why the end of a file was not counted: its last record is short, only %n bytes</extracomment>
        <translation>
            <numerusform>último registro incompleto de %n byte no contado</numerusform>
            <numerusform>último registro incompleto de %n bytes no contado</numerusform>
        </translation>
    </message>
    <message>
        <source>cannot be read: %1</source>
        <extracomment>Why a file was not counted: %1 is the system&apos;s reason</extracomment>
        <translation>no se puede leer: %1</translation>
    </message>
    <message>
        <source>Entry</source>
        <extracomment>Statistics table heading: the car&apos;s entry. The table&apos;s columns are narrow: keep each heading about as short as the English</extracomment>
        <translation>Participante</translation>
    </message>
    <message>
        <source>Runs</source>
        <extracomment>Statistics table heading: how many runs</extracomment>
        <translation>Pasadas</translation>
    </message>
    <message>
        <source>Wins</source>
        <extracomment>Statistics table heading: how many won</extracomment>
        <translation>Victorias</translation>
    </message>
    <message>
        <source>Losses</source>
        <extracomment>Statistics table heading: how many lost</extracomment>
        <translation>Derrotas</translation>
    </message>
    <message>
        <source>Fouls</source>
        <extracomment>Statistics table heading: how many red lights (left early)</extracomment>
        <translation>Rojas</translation>
    </message>
    <message>
        <source>Best RT</source>
        <extracomment>Statistics table heading: the best reaction time</extracomment>
        <translation>Mejor RT</translation>
    </message>
    <message>
        <source>Avg RT</source>
        <extracomment>Statistics table heading: the average reaction time</extracomment>
        <translation>RT prom.</translation>
    </message>
    <message>
        <source>Best ET</source>
        <extracomment>Statistics table heading: the best elapsed time</extracomment>
        <translation>Mejor ET</translation>
    </message>
    <message>
        <source>Avg ET</source>
        <extracomment>Statistics table heading: the average elapsed time</extracomment>
        <translation>ET prom.</translation>
    </message>
    <message>
        <source>ET SD</source>
        <extracomment>Statistics table heading: the standard deviation of the elapsed times</extracomment>
        <translation>DE ET</translation>
    </message>
    <message>
        <source>Best MPH</source>
        <extracomment>Statistics table heading: the best speed in miles per hour</extracomment>
        <translation>Mejor MPH</translation>
    </message>
    <message>
        <source>Breakouts</source>
        <extracomment>Statistics table heading: runs quicker than the dial-in</extracomment>
        <translation>Breakouts</translation>
    </message>
    <message>
        <source>Best KPH</source>
        <extracomment>Statistics table heading: the best speed in kilometres per hour</extracomment>
        <translation>Mejor KPH</translation>
    </message>
</context>
<context>
    <name>varrow::app::CommandLine</name>
    <message>
        <source>Writes the CSV export of &lt;file&gt;, the same bytes as the window&apos;s Export button, to OUT.csv or, without it, to standard output. With --stats or --check: writes their table as CSV to &lt;file&gt;.</source>
        <extracomment>Help of --csv; &lt;file&gt; is the value&apos;s name as translated below</extracomment>
        <translation>Escribe la exportación CSV de &lt;archivo&gt;, los mismos bytes que el botón Exportar de la ventana, en OUT.csv o, sin él, en la salida estándar. Con --stats o --check: escribe su tabla como CSV en &lt;archivo&gt;.</translation>
    </message>
    <message>
        <source>file</source>
        <extracomment>The value of --csv in the help: --csv &lt;file&gt;</extracomment>
        <translation>archivo</translation>
    </message>
    <message>
        <source>Writes the time slip of every run of race file &lt;file&gt; to OUT.pdf.</source>
        <extracomment>Help of --slips</extracomment>
        <translation>Escribe la boleta de tiempos de cada pasada del archivo de carrera &lt;archivo&gt; en OUT.pdf.</translation>
    </message>
    <message>
        <source>Paper of the slips: a4, letter (several slips a page) or roll (a 3-inch slip printer, one slip a page). Default: the regional settings&apos; paper.</source>
        <extracomment>Help of --paper: a4, letter and roll are typed as they stand</extracomment>
        <translation>Papel de las boletas: a4, letter (varias boletas por página) o roll (impresora de boletas de 3 pulgadas, una boleta por página). Predeterminado: el papel de la configuración regional.</translation>
    </message>
    <message>
        <source>paper</source>
        <extracomment>The value of --paper in the help: --paper &lt;paper&gt;</extracomment>
        <translation>papel</translation>
    </message>
    <message>
        <source>Prints the statistics of the race files, one row per entry, as aligned text (or as CSV with --csv).</source>
        <extracomment>Help of --stats</extracomment>
        <translation>Muestra las estadísticas de los archivos de carrera, una fila por participante, como texto alineado (o como CSV con --csv).</translation>
    </message>
    <message>
        <source>Checks the runs of the race files: prints what they say about the track (a lane or a beam), then one line per flagged run with the reason (or writes them as CSV with --csv). A flag is a question, not a verdict.</source>
        <extracomment>Help of --check</extracomment>
        <translation>Verifica las pasadas de los archivos de carrera: muestra lo que indican sobre la pista (un carril o un haz) y luego una línea por cada pasada marcada con el motivo (o las escribe como CSV con --csv). Una marca es una pregunta, no un veredicto.</translation>
    </message>
    <message>
        <source>Speaks the language &lt;code&gt; for this session: %1, or en for English. Without it, %2 chooses, else the desktop&apos;s language.</source>
        <extracomment>Help of --language: %1 lists the language codes, %2 the environment variable</extracomment>
        <translation>Usa el idioma &lt;código&gt; en esta sesión: %1, o en para inglés. Sin esta opción, decide %2 y, si no, el idioma del escritorio.</translation>
    </message>
    <message>
        <source>code</source>
        <extracomment>The value of --language in the help: --language &lt;code&gt;</extracomment>
        <translation>código</translation>
    </message>
    <message>
        <source>--paper goes with --slips only.</source>
        <translation>--paper solo se usa con --slips.</translation>
    </message>
    <message>
        <source>--slips takes one race file and one PDF file: --slips RACEFILE OUT.pdf</source>
        <translation>--slips requiere un archivo de carrera y un archivo PDF: --slips RACEFILE OUT.pdf</translation>
    </message>
    <message>
        <source>--stats takes one race file or more.</source>
        <translation>--stats requiere uno o más archivos de carrera.</translation>
    </message>
    <message>
        <source>--check takes one race file or more.</source>
        <translation>--check requiere uno o más archivos de carrera.</translation>
    </message>
    <message>
        <source>--csv takes one race file and at most one CSV file: --csv RACEFILE [OUT.csv]</source>
        <translation>--csv requiere un archivo de carrera y como máximo un archivo CSV: --csv RACEFILE [OUT.csv]</translation>
    </message>
    <message>
        <source>Unable to write to standard output: %1</source>
        <extracomment>%1 is the system&apos;s reason</extracomment>
        <translation>No se puede escribir en la salida estándar: %1</translation>
    </message>
    <message>
        <source>Skipped: %1 (%2)</source>
        <extracomment>A file (%1) the statistics or the run check passed over, and why (%2)</extracomment>
        <translation>Omitido: %1 (%2)</translation>
    </message>
    <message>
        <source>No run flagged</source>
        <translation>Ninguna pasada marcada</translation>
    </message>
    <message>
        <source>Licence: GNU General Public License, version 3 or later (GPL-3.0-or-later)</source>
        <extracomment>The licence&apos;s name and its short identifier stand as they are where the licence has no official translation</extracomment>
        <translation>Licencia: GNU General Public License, versión 3 o posterior (GPL-3.0-or-later)</translation>
    </message>
    <message>
        <source>Try &apos;varrow-connect --help&apos; for more information.</source>
        <extracomment>After a usage error; the command in quotes stands as it is</extracomment>
        <translation>Pruebe &apos;varrow-connect --help&apos; para obtener más información.</translation>
    </message>
    <message>
        <source>Unknown paper &apos;%1&apos;: give a4, letter or roll.</source>
        <extracomment>A usage error of --paper: a4, letter and roll are typed as they stand</extracomment>
        <translation>Papel desconocido &apos;%1&apos;: indique a4, letter o roll.</translation>
    </message>
    <message>
        <source>files</source>
        <extracomment>The name of the arguments after the options, in the help&apos;s list of them</extracomment>
        <translation>archivos</translation>
    </message>
    <message>
        <source>[files...]</source>
        <extracomment>The arguments after the options in the help&apos;s first line: keep the brackets and the dots</extracomment>
        <translation>[archivos...]</translation>
    </message>
    <message>
        <source>Writes the results page of the race files to &lt;page&gt;: one HTML file that needs nothing beside it, with every run, the best of each entry and the run check&apos;s flags, which a racer searches by entry number.</source>
        <translation>Escribe la página de resultados de los archivos de carrera en &lt;page&gt;: un único archivo HTML que no necesita nada más, con cada pasada, lo mejor de cada participante y las marcas de la verificación de pasadas, en el que un piloto busca por número de participante.</translation>
    </message>
    <message>
        <source>Writes the race data of the race files to &lt;data&gt; as JSON: every field of every run as recorded and as a number, with the winner, the margin, the fouls, the breakouts and the run check&apos;s flags.</source>
        <translation>Escribe los datos de carrera de los archivos de carrera en &lt;data&gt; como JSON: cada campo de cada pasada tal como se registró y como número, con el ganador, el margen, las luces rojas, los breakouts y las marcas de la verificación de pasadas.</translation>
    </message>
    <message>
        <source>%1 takes the output file and one race file or more: %1 %2 RACEFILE...</source>
        <translation>%1 requiere el archivo de salida y uno o más archivos de carrera: %1 %2 RACEFILE...</translation>
    </message>
    <message>
        <source>Shares the results page and the race data of the race files (or of the race files in a folder, new ones included) with phones on this network, read-only, until Ctrl+C.</source>
        <extracomment>Help of --serve</extracomment>
        <translation>Comparte la página de resultados y los datos de carrera de los archivos de carrera (o de los archivos de carrera de una carpeta, incluidos los nuevos) con los teléfonos de esta red, en solo lectura, hasta Ctrl+C.</translation>
    </message>
    <message>
        <source>The port --serve listens on (default: %1).</source>
        <extracomment>Help of --port</extracomment>
        <translation>El puerto en el que escucha --serve (predeterminado: %1).</translation>
    </message>
    <message>
        <source>port</source>
        <extracomment>The value of --port in the help: --port &lt;port&gt;</extracomment>
        <translation>puerto</translation>
    </message>
    <message>
        <source>The address of this computer --serve listens on (default: the one on the default route).</source>
        <extracomment>Help of --address</extracomment>
        <translation>La dirección de este equipo en la que escucha --serve (predeterminada: la de la ruta predeterminada).</translation>
    </message>
    <message>
        <source>address</source>
        <extracomment>The value of --address in the help: --address &lt;address&gt;</extracomment>
        <translation>dirección</translation>
    </message>
    <message>
        <source>Varrow Connect: the operator&apos;s utility for the Halvex timing system.
Without arguments the window starts; with them, the program works on race files and exits.

  varrow-connect --csv RACEFILE [OUT.csv]
  varrow-connect --slips RACEFILE OUT.pdf [--paper PAPER]
  varrow-connect --stats RACEFILE... [--csv OUT.csv]
  varrow-connect --check RACEFILE... [--csv OUT.csv]
  varrow-connect --html OUT.html RACEFILE...
  varrow-connect --json OUT.json RACEFILE...
  varrow-connect --serve [--port N] [--address A] FOLDER|RACEFILE...

Exit status: 0 done (--serve: stopped with Ctrl+C), 1 a file could not be read or written, 2 wrong arguments, 3 --serve could not start (the port is in use, the address is not this computer&apos;s).</source>
        <extracomment>The start of --help. The examples keep their options (--csv) as they are; the words in capitals (RACEFILE, OUT.csv) may be translated, the same in every text</extracomment>
        <translation>Varrow Connect: la utilidad del operador para el sistema de cronometraje Halvex.
Sin argumentos se abre la ventana; con ellos, el programa procesa archivos de carrera y termina.

  varrow-connect --csv RACEFILE [OUT.csv]
  varrow-connect --slips RACEFILE OUT.pdf [--paper PAPER]
  varrow-connect --stats RACEFILE... [--csv OUT.csv]
  varrow-connect --check RACEFILE... [--csv OUT.csv]
  varrow-connect --html OUT.html RACEFILE...
  varrow-connect --json OUT.json RACEFILE...
  varrow-connect --serve [--port N] [--address A] FOLDER|RACEFILE...

Estado de salida: 0 hecho (--serve: detenido con Ctrl+C), 1 no se pudo leer o escribir un archivo, 2 argumentos incorrectos, 3 --serve no pudo iniciarse (el puerto está en uso o la dirección no es de este equipo).</translation>
    </message>
    <message>
        <source>OUT.csv, OUT.pdf, the race files of --stats, --check, --html and --json, or the folder or race files of --serve.</source>
        <extracomment>Help of the arguments after the options</extracomment>
        <translation>OUT.csv, OUT.pdf, los archivos de carrera de --stats, --check, --html y --json, o la carpeta o los archivos de carrera de --serve.</translation>
    </message>
    <message>
        <source>Give one of --csv, --slips, --stats, --check, --html, --json and --serve.</source>
        <translation>Indique una de estas opciones: --csv, --slips, --stats, --check, --html, --json o --serve.</translation>
    </message>
    <message>
        <source>--port and --address go with --serve only.</source>
        <translation>--port y --address solo se usan con --serve.</translation>
    </message>
    <message>
        <source>--serve takes a folder or one race file or more.</source>
        <translation>--serve requiere una carpeta o uno o más archivos de carrera.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a port: give a number from 0 to 65535.</source>
        <translation>&apos;%1&apos; no es un puerto: indique un número de 0 a 65535.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not an IP address (such as 192.168.1.20).</source>
        <translation>&apos;%1&apos; no es una dirección IP (como 192.168.1.20).</translation>
    </message>
    <message numerus="yes">
        <source>Sharing %n race file(s).</source>
        <translation>
            <numerusform>Compartiendo %n archivo de carrera.</numerusform>
            <numerusform>Compartiendo %n archivos de carrera.</numerusform>
        </translation>
    </message>
    <message>
        <source>The results are at %1 for phones on this network. Press Ctrl+C to stop.</source>
        <translation>Los resultados están en %1 para los teléfonos de esta red. Pulse Ctrl+C para detener.</translation>
    </message>
    <message>
        <source>Stopped sharing.</source>
        <translation>Se dejó de compartir.</translation>
    </message>
</context>
<context>
    <name>varrow::link::Connect</name>
    <message>
        <source>Error Disconnecting from Halvex</source>
        <translation>Error al desconectar de Halvex</translation>
    </message>
</context>
<context>
    <name>varrow::link::Layout</name>
    <message>
        <source>Trap: %1m</source>
        <extracomment>The speed trap&apos;s length (%1, one or two digits) in metres, beside the speed squares of the track&apos;s layout drawing: keep it as short as the English</extracomment>
        <translation>Vel.: %1m</translation>
    </message>
    <message>
        <source>Trap: %1ft</source>
        <extracomment>The speed trap&apos;s length (%1, one or two digits) in feet, as short as the English</extracomment>
        <translation>Vel.: %1ft</translation>
    </message>
    <message>
        <source>Left Lane</source>
        <extracomment>The lane a single-lane track runs on, at the top of its layout drawing: keep it as short as the English</extracomment>
        <translation>Carril izq.</translation>
    </message>
    <message>
        <source>Right Lane</source>
        <translation>Carril der.</translation>
    </message>
</context>
<context>
    <name>varrow::link::Link</name>
    <message>
        <source>No port number is known.</source>
        <translation>No se conoce ningún número de puerto.</translation>
    </message>
</context>
<context>
    <name>varrow::link::Messages</name>
    <message>
        <source>No Response from Halvex</source>
        <translation>Sin respuesta de Halvex</translation>
    </message>
    <message>
        <source>Invalid Response from Halvex</source>
        <translation>Respuesta no válida de Halvex</translation>
    </message>
    <message>
        <source>Error Connecting to Halvex</source>
        <translation>Error al conectar con Halvex</translation>
    </message>
</context>
<context>
    <name>varrow::link::Settings</name>
    <message>
        <source>On</source>
        <extracomment>A setting of the timing system that is switched on; the settings column is narrow</extracomment>
        <translation>Sí</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>No</translation>
    </message>
    <message>
        <source>RT Only</source>
        <extracomment>What the scoreboard signs show: the reaction time only; a narrow column</extracomment>
        <translation>Solo RT</translation>
    </message>
    <message>
        <source>RT &amp; ET</source>
        <extracomment>What the signs show: the reaction time and the elapsed time</extracomment>
        <translation>RT y ET</translation>
    </message>
    <message>
        <source>ET Only</source>
        <extracomment>What the signs show: the elapsed time only</extracomment>
        <translation>Solo ET</translation>
    </message>
    <message>
        <source>KPH &amp; ET</source>
        <extracomment>What the signs show: the speed in km/h and the elapsed time</extracomment>
        <translation>KPH y ET</translation>
    </message>
    <message>
        <source>MPH &amp; ET</source>
        <translation>MPH y ET</translation>
    </message>
    <message>
        <source>All</source>
        <extracomment>What the signs show: every time and the speed</extracomment>
        <translation>Todo</translation>
    </message>
    <message>
        <source>Full</source>
        <extracomment>The tree type: a full (sportsman) tree, the ambers one after another</extracomment>
        <translation>Completo</translation>
    </message>
    <message>
        <source>Pro</source>
        <extracomment>The tree type: a pro tree, all ambers at once</extracomment>
        <translation>Pro</translation>
    </message>
    <message>
        <source>Blocker</source>
        <extracomment>The tree type: the blocker tree</extracomment>
        <translation>Blocker</translation>
    </message>
    <message>
        <source>N/A</source>
        <extracomment>A setting a single-lane track does not have (top bulb lock, win lights)</extracomment>
        <translation>N/D</translation>
    </message>
</context>
<context>
    <name>varrow::output::Csv</name>
    <message>
        <source>Unable to read the race file: %1</source>
        <translation>No se puede leer el archivo de carrera: %1</translation>
    </message>
    <message>
        <source>Unable to write the CSV file: %1</source>
        <translation>No se puede escribir el archivo CSV: %1</translation>
    </message>
</context>
<context>
    <name>varrow::output::ResultsPage</name>
    <message>
        <source>Best of each entry</source>
        <translation>Lo mejor de cada participante</translation>
    </message>
    <message>
        <source>Every run (%1)</source>
        <translation>Todas las pasadas (%1)</translation>
    </message>
    <message>
        <source>⚑ marks a run the run check flagged: a question for the operator, not a verdict.</source>
        <translation>⚑ indica una pasada que la verificación de pasadas marcó: una pregunta para el operador, no un veredicto.</translation>
    </message>
    <message>
        <source>en</source>
        <comment>The language of the results page as a BCP 47 tag (en, de, fr-CA): the language of this translation.</comment>
        <translation>es</translation>
    </message>
    <message>
        <source>Race results</source>
        <translation>Resultados de la carrera</translation>
    </message>
    <message>
        <source>The runs of entry %1.</source>
        <translation>Las pasadas del participante %1.</translation>
    </message>
    <message>
        <source>No run of entry %1 in these race files.</source>
        <translation>Ninguna pasada del participante %1 en estos archivos de carrera.</translation>
    </message>
    <message>
        <source>No run of entry %1 in this race file.</source>
        <translation>Ninguna pasada del participante %1 en este archivo de carrera.</translation>
    </message>
    <message>
        <source>Entry number</source>
        <translation>Número de participante</translation>
    </message>
    <message>
        <source>Not included: %1 (%2)</source>
        <translation>No incluido: %1 (%2)</translation>
    </message>
    <message>
        <source>What the run check says about the track</source>
        <translation>Lo que la verificación de pasadas indica sobre la pista</translation>
    </message>
    <message>
        <source>Made with %1.</source>
        <translation>Hecho con %1.</translation>
    </message>
    <message numerus="yes">
        <source>%n of these runs appear in an earlier file and are counted there.</source>
        <extracomment>A race file&apos;s runs that an earlier file on the results page holds</extracomment>
        <translation>
            <numerusform>%n de estas pasadas aparece en un archivo anterior y se cuenta allí.</numerusform>
            <numerusform>%n de estas pasadas aparecen en un archivo anterior y se cuentan allí.</numerusform>
        </translation>
    </message>
    <message>
        <source>Updated %1</source>
        <comment>The served results page&apos;s line of when it last changed; %1 is the time, 14:02.</comment>
        <translation>Actualizado a las %1</translation>
    </message>
</context>
<context>
    <name>varrow::output::Slip</name>
    <message>
        <source>WIN</source>
        <extracomment>The time slip&apos;s mark of the lane that won; little room beside the times</extracomment>
        <translation>GANA</translation>
    </message>
    <message>
        <source>FOUL</source>
        <extracomment>The time slip&apos;s mark of a lane that left early (red light); little room</extracomment>
        <translation>ROJA</translation>
    </message>
</context>
<context>
    <name>varrow::platform::Language</name>
    <message>
        <source>There is no translation into &apos;%1&apos;: the program speaks English. Translations: %2.</source>
        <extracomment>%1 is the code asked for, %2 the codes of the translations there are</extracomment>
        <translation>No hay traducción a &apos;%1&apos;: el programa usa el inglés. Traducciones: %2.</translation>
    </message>
    <message>
        <source>The translation into &apos;%1&apos; could not be loaded: the program speaks English.</source>
        <translation>No se pudo cargar la traducción a &apos;%1&apos;: el programa usa el inglés.</translation>
    </message>
    <message>
        <source>There is no translation into &apos;%1&apos;: the program speaks English.</source>
        <translation>No hay traducción a &apos;%1&apos;: el programa usa el inglés.</translation>
    </message>
</context>
<context>
    <name>varrow::platform::Numbers</name>
    <message>
        <source>&apos;%1&apos; is not a valid integer value</source>
        <translation>&apos;%1&apos; no es un valor entero válido</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid floating point value</source>
        <translation>&apos;%1&apos; no es un valor de coma flotante válido</translation>
    </message>
</context>
<context>
    <name>varrow::platform::Result</name>
    <message>
        <source>I/O error</source>
        <translation>Error de E/S</translation>
    </message>
</context>
<context>
    <name>varrow::platform::SerialPort</name>
    <message>
        <source>%1: %2</source>
        <extracomment>A serial device that cannot be opened (%1, e.g. /dev/ttyUSB0) and the system&apos;s reason
----------
A serial device that cannot be opened (%1, e.g. COM5) and the system&apos;s reason</extracomment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>%1: the port is in use by another program</source>
        <translation>%1: otro programa está usando el puerto</translation>
    </message>
    <message>
        <source>no device for this port number</source>
        <translation>no hay ningún dispositivo para este número de puerto</translation>
    </message>
    <message>
        <source>system error %1</source>
        <translation>error del sistema %1</translation>
    </message>
</context>
<context>
    <name>varrow::racefiles::Download</name>
    <message>
        <source>Error deleting files</source>
        <translation>Error al eliminar archivos</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid number of files</source>
        <translation>&apos;%1&apos; no es un número de archivos válido</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid file size</source>
        <translation>&apos;%1&apos; no es un tamaño de archivo válido</translation>
    </message>
</context>
<context>
    <name>varrow::racefiles::FilePaths</name>
    <message>
        <source>Unable to open %1: %2</source>
        <extracomment>%1 is the file or folder, %2 the system&apos;s reason</extracomment>
        <translation>No se puede abrir %1: %2</translation>
    </message>
    <message>
        <source>Unable to read %1: %2</source>
        <extracomment>%1 is the file or folder, %2 the system&apos;s reason</extracomment>
        <translation>No se puede leer %1: %2</translation>
    </message>
    <message>
        <source>Unable to write %1: %2</source>
        <extracomment>%1 is the file or folder, %2 the system&apos;s reason</extracomment>
        <translation>No se puede escribir %1: %2</translation>
    </message>
    <message>
        <source>Unable to create %1: %2</source>
        <extracomment>%1 is the file or folder, %2 the system&apos;s reason</extracomment>
        <translation>No se puede crear %1: %2</translation>
    </message>
    <message>
        <source>Unable to delete %1: %2</source>
        <extracomment>%1 is the file or folder, %2 the system&apos;s reason</extracomment>
        <translation>No se puede eliminar %1: %2</translation>
    </message>
    <message>
        <source>Unable to list %1: %2</source>
        <extracomment>%1 is the file or folder, %2 the system&apos;s reason</extracomment>
        <translation>No se puede listar %1: %2</translation>
    </message>
</context>
<context>
    <name>varrow::racefiles::Merge</name>
    <message>
        <source>Error Merging Files! File Mismatch.</source>
        <translation>¡Error al combinar archivos! Los archivos no coinciden.</translation>
    </message>
    <message>
        <source>Error Merging Files! Incomplete File: %1.</source>
        <extracomment>%1 is the race file&apos;s name</extracomment>
        <translation>¡Error al combinar archivos! Archivo incompleto: %1.</translation>
    </message>
    <message>
        <source>Error Merging Files! %1 Runs do not fit in one File (at most %2).</source>
        <extracomment>%1 is the runs of the files selected, always more than %2 (99999)</extracomment>
        <translation>¡Error al combinar archivos! %1 pasadas no caben en un solo archivo (como máximo %2).</translation>
    </message>
    <message>
        <source>The merged file %1 is complete, but these files are still there:
%2</source>
        <extracomment>%1 is the merged file; %2 one line per file left, each with its reason</extracomment>
        <translation>El archivo combinado %1 está completo, pero estos archivos siguen ahí:
%2</translation>
    </message>
</context>
<context>
    <name>varrow::racefiles::OutputFile</name>
    <message>
        <source>it is a folder</source>
        <extracomment>Why an output is not written: the name chosen is a folder</extracomment>
        <translation>es una carpeta</translation>
    </message>
    <message>
        <source>it is a file this output is made from, which is never written over</source>
        <extracomment>Why an output is not written over a file</extracomment>
        <translation>es un archivo a partir del cual se crea esta salida, y nunca se sobrescribe</translation>
    </message>
    <message>
        <source>it is a race file, which is never written over</source>
        <extracomment>Why an output is not written over a file</extracomment>
        <translation>es un archivo de carrera, y nunca se sobrescribe</translation>
    </message>
    <message>
        <source>already closed</source>
        <translation>ya está cerrado</translation>
    </message>
</context>
<context>
    <name>varrow::racefiles::RaceFileCheck</name>
    <message>
        <source>not a race file</source>
        <translation>no es un archivo de carrera</translation>
    </message>
</context>
<context>
    <name>varrow::racefiles::RaceFileList</name>
    <message>
        <source>Same bytes as %1</source>
        <extracomment>In the race file list: this file holds exactly the bytes of file %1 (a download saved again); its runs are counted once</extracomment>
        <translation>Mismos bytes que %1</translation>
    </message>
</context>
<context>
    <name>varrow::racefiles::RaceFileStore</name>
    <message>
        <source>File access denied</source>
        <translation>Acceso al archivo denegado</translation>
    </message>
    <message>
        <source>Unable to create directory %1</source>
        <translation>No se puede crear la carpeta %1</translation>
    </message>
</context>
<context>
    <name>varrow::racefiles::RunCopies</name>
    <message>
        <source>1 run appears in more than one file and is counted once</source>
        <translation>1 pasada aparece en más de un archivo y se cuenta una sola vez</translation>
    </message>
    <message numerus="yes">
        <source>%n runs appear in more than one file and are counted once</source>
        <extracomment>Under the statistics and the run check, and on the command line: runs that several race files hold (a download saved again, a merged file beside its sources)</extracomment>
        <translation>
            <numerusform>%n pasada aparece en más de un archivo y se cuenta una vez</numerusform>
            <numerusform>%n pasadas aparecen en más de un archivo y se cuentan una vez</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>varrow::racefiles::ViewerModel</name>
    <message>
        <source>Left</source>
        <extracomment>The lane of a run in the viewer&apos;s Lane column and on a time slip</extracomment>
        <translation>Izquierdo</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Derecho</translation>
    </message>
    <message>
        <source>Run Number</source>
        <extracomment>Viewer column heading and time slip label: the run&apos;s (or pair&apos;s) number. The viewer&apos;s columns are 91 px wide (single-lane files) or 101 px (two-lane), the heading in Arial 15 px from 2 px in: &quot;Run Number&quot; takes 85 px.</extracomment>
        <translation>N.º pasada</translation>
    </message>
    <message>
        <source>Lane</source>
        <extracomment>Viewer column heading and time slip label; 91 px</extracomment>
        <translation>Carril</translation>
    </message>
    <message>
        <source>Entry</source>
        <extracomment>Viewer column heading and time slip label: the car&apos;s entry; 91 px</extracomment>
        <translation>Participante</translation>
    </message>
    <message>
        <source>RT</source>
        <extracomment>Viewer column heading and time slip label: reaction time; 91 px</extracomment>
        <translation>RT</translation>
    </message>
    <message>
        <source>VRT</source>
        <extracomment>Viewer column heading and time slip label: the reaction time taken at the tree (single-lane); 91 px</extracomment>
        <translation>VRT</translation>
    </message>
    <message>
        <source>60ft</source>
        <extracomment>Viewer column heading and time slip label: the sixty-foot time; 91 px</extracomment>
        <translation>60ft</translation>
    </message>
    <message>
        <source>Mid ET</source>
        <extracomment>Viewer column heading and time slip label: the elapsed time at half track; 91 px</extracomment>
        <translation>ET medio</translation>
    </message>
    <message>
        <source>ET</source>
        <extracomment>Viewer column heading and time slip label: elapsed time; 91 px</extracomment>
        <translation>ET</translation>
    </message>
    <message>
        <source>Dial</source>
        <extracomment>Viewer column heading and time slip label: the dial-in; 91 px</extracomment>
        <translation>Dial</translation>
    </message>
    <message>
        <source>MOV</source>
        <extracomment>Viewer column heading and time slip label: the margin of victory; 101 px</extracomment>
        <translation>Margen</translation>
    </message>
    <message>
        <source>FOUL</source>
        <extracomment>In the winner&apos;s MOV cell of a pair whose other lane left early</extracomment>
        <translation>ROJA</translation>
    </message>
</context>
<context>
    <name>varrow::server</name>
    <message>
        <source>Unable to share the results on port %1: another program uses that port. Choose another port.</source>
        <translation>No se pueden compartir los resultados en el puerto %1: otro programa está usando ese puerto. Elija otro puerto.</translation>
    </message>
    <message>
        <source>Unable to share the results on %1: that address is not one of this computer&apos;s.</source>
        <translation>No se pueden compartir los resultados en %1: esa dirección no es de este equipo.</translation>
    </message>
    <message>
        <source>Unable to share the results on port %1: ports below 1024 need the administrator&apos;s rights. Choose a port from 1024 up.</source>
        <translation>No se pueden compartir los resultados en el puerto %1: los puertos inferiores a 1024 requieren derechos de administrador. Elija un puerto a partir de 1024.</translation>
    </message>
    <message>
        <source>Unable to share the results on %1 port %2: %3</source>
        <translation>No se pueden compartir los resultados en %1, puerto %2: %3</translation>
    </message>
</context>
<context>
    <name>varrow::server::ShareServer</name>
    <message>
        <source>Unable to start the results server.</source>
        <translation>No se puede iniciar el servidor de resultados.</translation>
    </message>
</context>
<context>
    <name>varrow::ui::BeamSquare</name>
    <message>
        <source>not installed</source>
        <translation>no instalado</translation>
    </message>
    <message>
        <source>on</source>
        <translation>activado</translation>
    </message>
    <message>
        <source>blocked</source>
        <translation>bloqueado</translation>
    </message>
    <message>
        <source>installed</source>
        <translation>instalado</translation>
    </message>
    <message>
        <source>off</source>
        <translation>desactivado</translation>
    </message>
    <message>
        <source>clear</source>
        <translation>libre</translation>
    </message>
    <message>
        <source>Left pre-stage</source>
        <translation>Pre-stage del carril izquierdo</translation>
    </message>
    <message>
        <source>Right pre-stage</source>
        <translation>Pre-stage del carril derecho</translation>
    </message>
    <message>
        <source>Left stage</source>
        <translation>Stage del carril izquierdo</translation>
    </message>
    <message>
        <source>Right stage</source>
        <translation>Stage del carril derecho</translation>
    </message>
    <message>
        <source>Left guard</source>
        <translation>Guardia del carril izquierdo</translation>
    </message>
    <message>
        <source>Right guard</source>
        <translation>Guardia del carril derecho</translation>
    </message>
    <message>
        <source>Left VRT</source>
        <translation>VRT del carril izquierdo</translation>
    </message>
    <message>
        <source>Right VRT</source>
        <translation>VRT del carril derecho</translation>
    </message>
    <message>
        <source>Left 60 ft</source>
        <translation>60 pies del carril izquierdo</translation>
    </message>
    <message>
        <source>Right 60 ft</source>
        <translation>60 pies del carril derecho</translation>
    </message>
    <message>
        <source>Left mid ET</source>
        <translation>ET medio del carril izquierdo</translation>
    </message>
    <message>
        <source>Right mid ET</source>
        <translation>ET medio del carril derecho</translation>
    </message>
    <message>
        <source>Left speed trap</source>
        <translation>Trampa de velocidad del carril izquierdo</translation>
    </message>
    <message>
        <source>Right speed trap</source>
        <translation>Trampa de velocidad del carril derecho</translation>
    </message>
    <message>
        <source>Left ET</source>
        <translation>ET del carril izquierdo</translation>
    </message>
    <message>
        <source>Right ET</source>
        <translation>ET del carril derecho</translation>
    </message>
    <message>
        <source>Start switch</source>
        <translation>Interruptor de salida</translation>
    </message>
    <message>
        <source>Reset switch</source>
        <translation>Interruptor de reinicio</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <comment>a square of the track layout: what it stands for, its state</comment>
        <translation>%1: %2</translation>
    </message>
</context>
<context>
    <name>varrow::ui::QrCodeView</name>
    <message>
        <source>No QR code</source>
        <translation>Sin código QR</translation>
    </message>
    <message>
        <source>QR code for %1</source>
        <translation>Código QR de %1</translation>
    </message>
</context>
<context>
    <name>varrow::ui::StatusLine</name>
    <message>
        <source>%1: %2</source>
        <comment>a status line: what it tells about, what it shows now</comment>
        <translation>%1: %2</translation>
    </message>
</context>
</TS>
