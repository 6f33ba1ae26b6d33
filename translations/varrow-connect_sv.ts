<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="sv">
<context>
    <name>DiagnosticsWindow</name>
    <message>
        <source>Varrow Diagnostics</source>
        <extracomment>The diagnostics window&apos;s title; Varrow is the program&apos;s name</extracomment>
        <translation>Varrow-diagnostik</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <extracomment>Room: about 77 px at 100 % (an 85 px button)</extracomment>
        <translation>A&amp;vsluta</translation>
    </message>
</context>
<context>
    <name>Dialogs</name>
    <message>
        <source>Error</source>
        <translation>Fel</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Varning</translation>
    </message>
</context>
<context>
    <name>FileWorkWindow</name>
    <message>
        <source>Race files to work over</source>
        <translation>Loppfiler att bearbeta</translation>
    </message>
    <message>
        <source>Ca&amp;ncel</source>
        <translation>&amp;Avbryt</translation>
    </message>
    <message>
        <source>&amp;Export</source>
        <translation>&amp;Exportera</translation>
    </message>
    <message>
        <source>Cl&amp;ose</source>
        <translation>&amp;Stäng</translation>
    </message>
    <message>
        <source>Skipped files</source>
        <translation>Överhoppade filer</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>Förlopp</translation>
    </message>
    <message>
        <source>Save the Table as a CSV File</source>
        <translation>Spara tabellen som CSV-fil</translation>
    </message>
    <message>
        <source>Cancelling...</source>
        <translation>Avbryter...</translation>
    </message>
    <message>
        <source>Skipped: %1 (%2)</source>
        <extracomment>%1 is a race file&apos;s name, %2 why it was left out</extracomment>
        <translation>Hoppade över: %1 (%2)</translation>
    </message>
    <message numerus="yes">
        <source>%n runs</source>
        <extracomment>A count of runs, put into a status line&apos;s sentence</extracomment>
        <translation>
            <numerusform>%n åk</numerusform>
            <numerusform>%n åk</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n files</source>
        <extracomment>A count of race files, put into a status line&apos;s sentence</extracomment>
        <translation>
            <numerusform>%n loppfil</numerusform>
            <numerusform>%n loppfiler</numerusform>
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
        <translation>Pre-stage</translation>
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
        <translation>Guard</translation>
    </message>
    <message>
        <source>60ft</source>
        <extracomment>The sixty-foot beam. Room: about 44 px at 100 % in the small layout (13 px Arial)</extracomment>
        <translation>60 fot</translation>
    </message>
    <message>
        <source>Mid ET</source>
        <extracomment>The beam at half track that times the mid ET. Room: about 44 px at 100 % in the small layout (13 px Arial)</extracomment>
        <translation>Mid ET</translation>
    </message>
    <message>
        <source>Trap:</source>
        <extracomment>The speed trap&apos;s caption before a layout gives its length. Room: about 60 px at 100 % (13 px Arial, with the length after it)</extracomment>
        <translation>Fälla:</translation>
    </message>
    <message>
        <source>Left Lane</source>
        <extracomment>The lane a single-lane layout times, before a layout names it. Room: about 65 px at 100 % (13 px Arial) in the main window</extracomment>
        <translation>Vänster fil</translation>
    </message>
    <message>
        <source>Left</source>
        <extracomment>The left lane. Room: about 45 px at 100 % (bold 15 px Arial)
----------
The left lane. Room: about 110 px at 100 % (bold 24 px Arial)</extracomment>
        <translation>Vänster</translation>
    </message>
    <message>
        <source>Right</source>
        <extracomment>The right lane. Room: about 55 px at 100 % (bold 15 px Arial)
----------
The right lane. Room: about 110 px at 100 % (bold 24 px Arial)</extracomment>
        <translation>Höger</translation>
    </message>
    <message>
        <source>Start</source>
        <extracomment>The start switch of the timing system. Room: about 62 px at 100 % (19 px Arial)</extracomment>
        <translation>Start</translation>
    </message>
    <message>
        <source>Reset</source>
        <extracomment>The reset switch of the timing system. Room: about 62 px at 100 % (19 px Arial)</extracomment>
        <translation>Reset</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Connected</source>
        <extracomment>Room: about 125 px at 100 % (the link state panel, 16 px Arial)</extracomment>
        <translation>Ansluten</translation>
    </message>
    <message>
        <source>Not Connected</source>
        <extracomment>Room: about 125 px at 100 % (the link state panel, 16 px Arial)</extracomment>
        <translation>Ej ansluten</translation>
    </message>
    <message>
        <source>Delete Selected Race File from Computer</source>
        <translation>Ta bort vald loppfil från datorn</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>Anslutning</translation>
    </message>
    <message>
        <source>Link to the timing system</source>
        <translation>Anslutning till tidtagningssystemet</translation>
    </message>
    <message>
        <source>Version:</source>
        <extracomment>Room: about 112 px at 100 % (bold 16 px Arial, the value follows)</extracomment>
        <translation>Version:</translation>
    </message>
    <message>
        <source>Serial Number:</source>
        <extracomment>Room: about 112 px at 100 % (bold 16 px Arial, the value follows)</extracomment>
        <translation>Serienummer:</translation>
    </message>
    <message>
        <source>Connect Date:</source>
        <extracomment>Room: about 112 px at 100 % (bold 16 px Arial, the value follows)</extracomment>
        <translation>Ansl. datum:</translation>
    </message>
    <message>
        <source>Connect Time:</source>
        <extracomment>Room: about 112 px at 100 % (bold 16 px Arial, the value follows)</extracomment>
        <translation>Ansl. tid:</translation>
    </message>
    <message>
        <source>&amp;Connect</source>
        <extracomment>Room: about 77 px at 100 % (an 85 px button)</extracomment>
        <translation>&amp;Anslut</translation>
    </message>
    <message>
        <source>Connect to Halvex</source>
        <translation>Anslut till Halvex</translation>
    </message>
    <message>
        <source>Set&amp;up</source>
        <extracomment>Room: about 77 px at 100 % (an 85 px button)</extracomment>
        <translation>Kon&amp;figurera</translation>
    </message>
    <message>
        <source>Change Communication Port</source>
        <translation>Byt kommunikationsport</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <extracomment>Room: about 77 px at 100 % (an 85 px button)</extracomment>
        <translation>A&amp;vsluta</translation>
    </message>
    <message>
        <source>Race Data</source>
        <translation>Loppdata</translation>
    </message>
    <message>
        <source>&amp;Download</source>
        <extracomment>Room: about 70 px at 100 % (a 78 px button)</extracomment>
        <translation>&amp;Hämta</translation>
    </message>
    <message>
        <source>Download Race Files from Halvex</source>
        <translation>Hämta loppfiler från Halvex</translation>
    </message>
    <message>
        <source>De&amp;lete</source>
        <extracomment>Room: about 70 px at 100 % (a 78 px button)</extracomment>
        <translation>&amp;Ta bort</translation>
    </message>
    <message>
        <source>&amp;Merge</source>
        <extracomment>Room: about 70 px at 100 % (a 78 px button)</extracomment>
        <translation>S&amp;lå ihop</translation>
    </message>
    <message>
        <source>Merge Race Files to a Single File</source>
        <translation>Slå ihop loppfiler till en enda fil</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <extracomment>Room: about 70 px at 100 % (a 78 px button)</extracomment>
        <translation>&amp;Öppna</translation>
    </message>
    <message>
        <source>View Race Statistic File</source>
        <translation>Visa loppfil</translation>
    </message>
    <message>
        <source>&amp;Export</source>
        <extracomment>Room: about 70 px at 100 % (a 78 px button)</extracomment>
        <translation>&amp;Exportera</translation>
    </message>
    <message>
        <source>Convert Race Statistic File to Excel Format</source>
        <translation>Konvertera loppfil till Excel-format</translation>
    </message>
    <message>
        <source>&amp;Statistics</source>
        <extracomment>Room: about 70 px at 100 % (a 78 px button)</extracomment>
        <translation>&amp;Statistik</translation>
    </message>
    <message>
        <source>Statistics of the Race Files</source>
        <translation>Loppfilernas statistik</translation>
    </message>
    <message>
        <source>C&amp;heck</source>
        <extracomment>Room: about 70 px at 100 % (a 78 px button)</extracomment>
        <translation>Ko&amp;ntroll</translation>
    </message>
    <message>
        <source>Check the Runs of the Race Files</source>
        <translation>Kontrollera loppfilernas åk</translation>
    </message>
    <message>
        <source>Race files</source>
        <translation>Loppfiler</translation>
    </message>
    <message>
        <source>Ctrl + Select Files to Merge</source>
        <extracomment>Room: about 205 px at 100 % (bold 16 px Arial under the list)</extracomment>
        <translation>Ctrl + välj filer att slå ihop</translation>
    </message>
    <message>
        <source>Download progress</source>
        <translation>Hämtningsförlopp</translation>
    </message>
    <message>
        <source>Setup</source>
        <translation>Konfiguration</translation>
    </message>
    <message>
        <source>Dia&amp;gnostics</source>
        <extracomment>Room: about 86 px at 100 % (a 94 px button)</extracomment>
        <translation>&amp;Diagnostik</translation>
    </message>
    <message>
        <source>Perform Varrow Diagnostics</source>
        <translation>Kör Varrow-diagnostik</translation>
    </message>
    <message>
        <source>Se&amp;ttings</source>
        <extracomment>Room: about 86 px at 100 % (a 94 px button)</extracomment>
        <translation>&amp;Inställningar</translation>
    </message>
    <message>
        <source>Get Varrow Settings from Halvex</source>
        <translation>Hämta Varrow-inställningar från Halvex</translation>
    </message>
    <message>
        <source>Dis&amp;connect</source>
        <extracomment>Room: about 77 px at 100 % (an 85 px button)</extracomment>
        <translation>&amp;Koppla från</translation>
    </message>
    <message>
        <source>Delete ALL Race Files from Halvex</source>
        <translation>Ta bort ALLA loppfiler från Halvex</translation>
    </message>
    <message>
        <source>File %1 of %2</source>
        <extracomment>Room: about 88 px at 100 % (13 px Arial under the buttons)</extracomment>
        <translation>Fil %1 av %2</translation>
    </message>
    <message>
        <source>Do You Want to Delete ALL Race Statistics File from the Halvex?</source>
        <translation>Vill du ta bort ALLA loppfiler från Halvex?</translation>
    </message>
    <message>
        <source>Do You Want to Delete Statistics File: %1?</source>
        <translation>Vill du ta bort loppfilen: %1?</translation>
    </message>
    <message>
        <source>Results page (*.html)</source>
        <translation>Resultatsida (*.html)</translation>
    </message>
    <message>
        <source>JSON (*.json)</source>
        <translation>JSON (*.json)</translation>
    </message>
    <message>
        <source>Sh&amp;are</source>
        <extracomment>Room: about 70 px at 100 % (a 78 px button)</extracomment>
        <translation>&amp;Publicera</translation>
    </message>
    <message>
        <source>Share the Results with Phones on the Track&apos;s Network</source>
        <translation>Publicera resultaten för telefoner i banans nätverk</translation>
    </message>
    <message>
        <source>Li&amp;ve</source>
        <extracomment>Room: about 70 px at 100 % (a check box under the buttons, 15 px Arial)</extracomment>
        <translation>A&amp;uto</translation>
    </message>
    <message>
        <source>Download New Race Files by Themselves</source>
        <translation>Hämta nya loppfiler automatiskt</translation>
    </message>
    <message>
        <source>Live download</source>
        <translation>Autohämtning</translation>
    </message>
    <message numerus="yes">
        <source>%n new runs at %1; next at %2</source>
        <extracomment>Live download&apos;s status line: what the last fetch brought (%n runs new to the store, at the time %1) and when the next one is due (%2)</extracomment>
        <translation>
            <numerusform>%n nytt åk kl. %1; nästa kl. %2</numerusform>
            <numerusform>%n nya åk kl. %1; nästa kl. %2</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n new runs at %1</source>
        <extracomment>Live download&apos;s status line once it is off: what the last fetch brought</extracomment>
        <translation>
            <numerusform>%n nytt åk kl. %1</numerusform>
            <numerusform>%n nya åk kl. %1</numerusform>
        </translation>
    </message>
    <message>
        <source>Stopped at %1</source>
        <extracomment>Live download&apos;s status line after a fetch failed (%1: when); Live is off</extracomment>
        <translation>Stoppad kl. %1</translation>
    </message>
</context>
<context>
    <name>PortSetupDialog</name>
    <message>
        <source>Setup</source>
        <extracomment>The title of the dialog that sets the communication port</extracomment>
        <translation>Konfiguration</translation>
    </message>
    <message>
        <source>Connection Port:</source>
        <extracomment>Room: about 130 px at 100 % (bold 15 px Arial, the port number&apos;s field follows)</extracomment>
        <translation>Anslutningsport:</translation>
    </message>
    <message>
        <source>Halvex COM Port</source>
        <extracomment>Halvex is the timing system; COM is the name of a serial port on Windows</extracomment>
        <translation>Halvex COM-port</translation>
    </message>
    <message>
        <source>Connection port number</source>
        <translation>Anslutningsportens nummer</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <extracomment>Room: about 67 px at 100 % (a 75 px button)</extracomment>
        <translation>&amp;Spara</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <extracomment>Room: about 67 px at 100 % (a 75 px button)</extracomment>
        <translation>&amp;Avbryt</translation>
    </message>
    <message>
        <source>Share Port:</source>
        <extracomment>Room: about 130 px at 100 % (bold 15 px Arial, the port number&apos;s field follows)</extracomment>
        <translation>Publiceringsport:</translation>
    </message>
    <message>
        <source>The port phones reach the shared results on (%1 to %2)</source>
        <translation>Porten där telefonerna når de publicerade resultaten (%1 till %2)</translation>
    </message>
    <message>
        <source>Share port number</source>
        <translation>Publiceringsportens nummer</translation>
    </message>
    <message>
        <source>Li&amp;ve interval (s):</source>
        <extracomment>Room: about 130 px at 100 % (bold 15 px Arial, the interval&apos;s field follows)</extracomment>
        <translation>&amp;Hämtintervall (s):</translation>
    </message>
    <message>
        <source>Seconds between two fetches of Live download</source>
        <translation>Sekunder mellan två hämtningar i autohämtningen</translation>
    </message>
    <message>
        <source>Live interval in seconds</source>
        <translation>Autohämtningens intervall i sekunder</translation>
    </message>
    <message>
        <source>The share port must be a number from %1 to %2.</source>
        <translation>Publiceringsporten måste vara ett tal från %1 till %2.</translation>
    </message>
</context>
<context>
    <name>QCommandLineParser</name>
    <message>
        <source>Usage: %1</source>
        <translation>Användning: %1</translation>
    </message>
    <message>
        <source>[options]</source>
        <translation>[flaggor]</translation>
    </message>
    <message>
        <source>Options:</source>
        <translation>Flaggor:</translation>
    </message>
    <message>
        <source>Arguments:</source>
        <translation>Argument:</translation>
    </message>
    <message>
        <source>Displays help on commandline options.</source>
        <translation>Visar hjälp om kommandoradens flaggor.</translation>
    </message>
    <message>
        <source>Displays help including Qt specific options.</source>
        <translation>Visar hjälp, även om Qt:s egna flaggor.</translation>
    </message>
    <message>
        <source>Displays version information.</source>
        <translation>Visar versionsinformation.</translation>
    </message>
    <message>
        <source>Unknown option &apos;%1&apos;.</source>
        <translation>Okänd flagga &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>Unknown options: %1.</source>
        <translation>Okända flaggor: %1.</translation>
    </message>
    <message>
        <source>Missing value after &apos;%1&apos;.</source>
        <translation>Värde saknas efter &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>Unexpected value after &apos;%1&apos;.</source>
        <translation>Oväntat värde efter &apos;%1&apos;.</translation>
    </message>
</context>
<context>
    <name>QFileDialog</name>
    <message>
        <source>Look in:</source>
        <translation>Leta i:</translation>
    </message>
</context>
<context>
    <name>QFileSystemModel</name>
    <message>
        <source>Date Modified</source>
        <translation>Ändrad</translation>
    </message>
</context>
<context>
    <name>QPlatformTheme</name>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Ja</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;Nej</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Avbryt</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Spara</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Stäng</translation>
    </message>
</context>
<context>
    <name>QPrintPreviewDialog</name>
    <message>
        <source>Fit width</source>
        <translation>Anpassa bredd</translation>
    </message>
    <message>
        <source>Fit page</source>
        <translation>Anpassa sida</translation>
    </message>
    <message>
        <source>Zoom in</source>
        <translation>Zooma in</translation>
    </message>
    <message>
        <source>Zoom out</source>
        <translation>Zooma ut</translation>
    </message>
    <message>
        <source>First page</source>
        <translation>Första sidan</translation>
    </message>
    <message>
        <source>Previous page</source>
        <translation>Föregående sida</translation>
    </message>
    <message>
        <source>Next page</source>
        <translation>Nästa sida</translation>
    </message>
    <message>
        <source>Last page</source>
        <translation>Sista sidan</translation>
    </message>
</context>
<context>
    <name>RaceFileViewer</name>
    <message>
        <source>View Race File</source>
        <translation>Visa loppfil</translation>
    </message>
    <message>
        <source>Viewing:</source>
        <extracomment>Before the name of the race file shown. Room: about 114 px at 100 % (bold 27 px Arial)</extracomment>
        <translation>Visar:</translation>
    </message>
    <message>
        <source>Runs of the race file</source>
        <translation>Loppfilens åk</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <extracomment>Room: about 73 px at 100 % (an 81 px button)</extracomment>
        <translation>S&amp;täng</translation>
    </message>
    <message>
        <source>&amp;Print Slip…</source>
        <extracomment>&quot;Slip&quot; is a run&apos;s time slip. Room: about 97 px at 100 % (a 105 px button)</extracomment>
        <translation>&amp;Skriv ut…</translation>
    </message>
    <message>
        <source>Print &amp;All…</source>
        <extracomment>Prints the time slips of every run. Room: about 97 px at 100 % (a 105 px button)</extracomment>
        <translation>Skriv ut &amp;alla…</translation>
    </message>
    <message>
        <source>&amp;Save PDF…</source>
        <extracomment>Room: about 97 px at 100 % (a 105 px button)</extracomment>
        <translation>Spara &amp;PDF…</translation>
    </message>
    <message>
        <source>No File Selected</source>
        <translation>Ingen fil vald</translation>
    </message>
</context>
<context>
    <name>RunChart</name>
    <message>
        <source>Chart of the entry&apos;s runs</source>
        <translation>Diagram över startnumrets åk</translation>
    </message>
    <message>
        <source>Run</source>
        <extracomment>The chart&apos;s bottom axis: the runs of an entry, numbered in file order</extracomment>
        <translation>Åk</translation>
    </message>
    <message>
        <source>ET and dial (s)</source>
        <extracomment>The chart&apos;s left axis: elapsed time and dial-in, in seconds</extracomment>
        <translation>ET och dial (s)</translation>
    </message>
    <message>
        <source>Dial</source>
        <extracomment>The legend&apos;s entry for the dial-in of each run</extracomment>
        <translation>Dial</translation>
    </message>
    <message>
        <source>Foul</source>
        <extracomment>The legend&apos;s entry for the runs that fouled (red light)</extracomment>
        <translation>Rödljus</translation>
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
        <translation>Åkkontroll</translation>
    </message>
    <message>
        <source>Track findings</source>
        <translation>Fynd om banan</translation>
    </message>
    <message>
        <source>Double-click a Run to See It in the Race File</source>
        <translation>Dubbelklicka på ett åk för att se det i loppfilen</translation>
    </message>
    <message>
        <source>Flagged runs</source>
        <translation>Flaggade åk</translation>
    </message>
    <message>
        <source>Track</source>
        <extracomment>A heading: what the race files tell about the track (a slower lane, a silent beam)</extracomment>
        <translation>Banan</translation>
    </message>
    <message>
        <source>Flagged Runs</source>
        <translation>Flaggade åk</translation>
    </message>
    <message>
        <source>Checking the runs...</source>
        <translation>Kontrollerar åken...</translation>
    </message>
    <message>
        <source>Cancelled: no findings shown. Check or uncheck a file to check again.</source>
        <translation>Avbrutet: inga fynd visas. Markera eller avmarkera en fil för att kontrollera igen.</translation>
    </message>
    <message>
        <source>%1 checked in %2: %3 flagged</source>
        <extracomment>The run check&apos;s outcome. %1 is &quot;%n runs&quot;, %2 is &quot;%n files&quot;, %3 the number of flagged runs.</extracomment>
        <translation>Kontrollerade %1 i %2; flaggade: %3</translation>
    </message>
</context>
<context>
    <name>SettingsReadout</name>
    <message>
        <source>Printer:</source>
        <extracomment>A setting of the timing system. Room: about 115 px at 100 %</extracomment>
        <translation>Skrivare:</translation>
    </message>
    <message>
        <source>Sign Setup:</source>
        <extracomment>A setting of the timing system. Room: about 115 px at 100 %</extracomment>
        <translation>Skyltvisning:</translation>
    </message>
    <message>
        <source>Tree Type:</source>
        <extracomment>A setting of the timing system. Room: about 115 px at 100 %</extracomment>
        <translation>Trädtyp:</translation>
    </message>
    <message>
        <source>Tree Speed:</source>
        <extracomment>A setting of the timing system. Room: about 115 px at 100 %</extracomment>
        <translation>Trädhastighet:</translation>
    </message>
    <message>
        <source>Top Bulb Lock:</source>
        <extracomment>A setting of the timing system. Room: about 115 px at 100 %</extracomment>
        <translation>Toppljuslås:</translation>
    </message>
    <message>
        <source>Dual Red:</source>
        <extracomment>A setting of the timing system. Room: about 115 px at 100 %</extracomment>
        <translation>Dubbelt rött:</translation>
    </message>
    <message>
        <source>Perfect Tree:</source>
        <extracomment>A setting of the timing system. Room: about 115 px at 100 %</extracomment>
        <translation>Perfekt träd:</translation>
    </message>
    <message>
        <source>Auto Reset:</source>
        <extracomment>A setting of the timing system. Room: about 115 px at 100 %</extracomment>
        <translation>Auto-reset:</translation>
    </message>
    <message>
        <source>Real Red:</source>
        <extracomment>A setting of the timing system. Room: about 115 px at 100 %</extracomment>
        <translation>Äkta rött:</translation>
    </message>
    <message>
        <source>Autostart:</source>
        <extracomment>A setting of the timing system. Room: about 125 px at 100 %</extracomment>
        <translation>Autostart:</translation>
    </message>
    <message>
        <source>Autostart Time:</source>
        <extracomment>A setting of the timing system. Room: about 125 px at 100 %</extracomment>
        <translation>Autostarttid:</translation>
    </message>
    <message>
        <source>Stage On Time:</source>
        <extracomment>A setting of the timing system. Room: about 125 px at 100 %</extracomment>
        <translation>Tid i stage:</translation>
    </message>
    <message>
        <source>Stage to Start:</source>
        <extracomment>A setting of the timing system. Room: about 125 px at 100 %</extracomment>
        <translation>Stage till start:</translation>
    </message>
    <message>
        <source>Start Delay:</source>
        <extracomment>A setting of the timing system. Room: about 125 px at 100 %</extracomment>
        <translation>Startfördröjning:</translation>
    </message>
    <message>
        <source>Auto Number:</source>
        <extracomment>A setting of the timing system. Room: about 125 px at 100 %</extracomment>
        <translation>Autonumrering:</translation>
    </message>
    <message>
        <source>Win Lights:</source>
        <extracomment>A setting of the timing system. Room: about 125 px at 100 %</extracomment>
        <translation>Vinstljus:</translation>
    </message>
</context>
<context>
    <name>ShareWindow</name>
    <message>
        <source>Share results</source>
        <extracomment>The title of the window that serves the results to phones on the track&apos;s network</extracomment>
        <translation>Publicera resultat</translation>
    </message>
    <message>
        <source>&amp;Address:</source>
        <translation>&amp;Adress:</translation>
    </message>
    <message>
        <source>The address of this computer on the network the phones are on</source>
        <translation>Den här datorns adress i det nätverk som telefonerna är anslutna till</translation>
    </message>
    <message>
        <source>Address to share on</source>
        <translation>Adress att publicera på</translation>
    </message>
    <message>
        <source>Addresses of this computer</source>
        <translation>Den här datorns adresser</translation>
    </message>
    <message>
        <source>Shared race files</source>
        <translation>Publicerade loppfiler</translation>
    </message>
    <message>
        <source>&amp;Today&apos;s downloads</source>
        <translation>&amp;Dagens hämtningar</translation>
    </message>
    <message>
        <source>Share the race files downloaded or changed today, new ones as they arrive</source>
        <translation>Publicera loppfilerna som hämtats eller ändrats i dag, och nya allteftersom de kommer</translation>
    </message>
    <message>
        <source>&amp;Files ticked below</source>
        <translation>&amp;Markerade filer nedan</translation>
    </message>
    <message>
        <source>Share only the race files ticked in the list</source>
        <translation>Publicera bara de loppfiler som är markerade i listan</translation>
    </message>
    <message>
        <source>Race files to share</source>
        <translation>Loppfiler att publicera</translation>
    </message>
    <message>
        <source>Sharing</source>
        <translation>Publicering</translation>
    </message>
    <message>
        <source>&amp;Start</source>
        <extracomment>Room: a button that grows with its caption</extracomment>
        <translation>&amp;Starta</translation>
    </message>
    <message>
        <source>Start sharing the results on the address shown</source>
        <translation>Börja publicera resultaten på den visade adressen</translation>
    </message>
    <message>
        <source>St&amp;op</source>
        <extracomment>Room: a button that grows with its caption</extracomment>
        <translation>St&amp;oppa</translation>
    </message>
    <message>
        <source>Stop sharing: phones can no longer reach the results</source>
        <translation>Sluta publicera: telefonerna når inte längre resultaten</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <extracomment>Room: a button that grows with its caption</extracomment>
        <translation>S&amp;täng</translation>
    </message>
    <message>
        <source>Close this window; the results stay shared until Stop</source>
        <translation>Stäng fönstret; resultaten förblir publicerade tills du väljer Stoppa</translation>
    </message>
    <message numerus="yes">
        <source>%n phone(s) asked in the last minute.</source>
        <translation>
            <numerusform>%n telefon frågade efter resultaten under den senaste minuten.</numerusform>
            <numerusform>%n telefoner frågade efter resultaten under den senaste minuten.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n race file(s) shared.</source>
        <translation>
            <numerusform>%n loppfil publicerad.</numerusform>
            <numerusform>%n loppfiler publicerade.</numerusform>
        </translation>
    </message>
    <message>
        <source>Phones on this network open the address above or scan the code.</source>
        <translation>Telefoner i det här nätverket öppnar adressen ovan eller skannar koden.</translation>
    </message>
    <message>
        <source>Not shared</source>
        <extracomment>In place of the address while nothing is shared</extracomment>
        <translation>Ingen publicering</translation>
    </message>
    <message>
        <source>Phones cannot reach the results.</source>
        <translation>Telefonerna kan inte nå resultaten.</translation>
    </message>
</context>
<context>
    <name>SlipSheet</name>
    <message>
        <source>Time slip</source>
        <extracomment>The name of the slip printer&apos;s paper size, shown by the print dialog</extracomment>
        <translation>Tidslapp</translation>
    </message>
</context>
<context>
    <name>StatisticsWindow</name>
    <message>
        <source>Race Statistics</source>
        <translation>Loppstatistik</translation>
    </message>
    <message>
        <source>&amp;Leave out flagged runs</source>
        <translation>&amp;Utelämna flaggade åk</translation>
    </message>
    <message>
        <source>Count Only the Runs the Run Check Does Not Flag</source>
        <translation>Räkna bara de åk som åkkontrollen inte flaggar</translation>
    </message>
    <message>
        <source>&amp;MPH files</source>
        <extracomment>The tab of the race files that hold speeds in miles per hour (MPH stays as it is)</extracomment>
        <translation>&amp;MPH-filer</translation>
    </message>
    <message>
        <source>&amp;KPH files</source>
        <extracomment>The tab of the race files that hold speeds in kilometres per hour (KPH stays as it is)</extracomment>
        <translation>&amp;KPH-filer</translation>
    </message>
    <message>
        <source>Speed unit</source>
        <translation>Hastighetsenhet</translation>
    </message>
    <message>
        <source>Figures of each entry</source>
        <translation>Siffror per startnummer</translation>
    </message>
    <message>
        <source>Save &amp;Chart</source>
        <translation>Spara &amp;diagram</translation>
    </message>
    <message>
        <source>Save the Chart as a PNG Picture</source>
        <translation>Spara diagrammet som PNG-bild</translation>
    </message>
    <message>
        <source>Counting the runs...</source>
        <translation>Räknar åken...</translation>
    </message>
    <message>
        <source>Cancelled: no figures shown. Check or uncheck a file to count again.</source>
        <translation>Avbrutet: inga siffror visas. Markera eller avmarkera en fil för att räkna igen.</translation>
    </message>
    <message>
        <source>%1 of %2 in %3, flagged runs left out</source>
        <extracomment>What the statistics counted. %1 is &quot;%n runs&quot;, %2 is &quot;%n entries&quot;, %3 is &quot;%n files&quot;; the runs the run check flags were not counted.</extracomment>
        <translation>%1 av %2 i %3, flaggade åk utelämnade</translation>
    </message>
    <message>
        <source>%1 of %2 in %3</source>
        <extracomment>What the statistics counted. %1 is &quot;%n runs&quot;, %2 is &quot;%n entries&quot;, %3 is &quot;%n files&quot;.</extracomment>
        <translation>%1 av %2 i %3</translation>
    </message>
    <message>
        <source>Times in seconds. The files hold speeds in miles per hour and in kilometres per hour: each unit&apos;s files are counted apart, shown on their own tab.</source>
        <translation>Tider i sekunder. Filerna har hastigheter både i miles per timme och i kilometer per timme: varje enhets filer räknas för sig och visas på en egen flik.</translation>
    </message>
    <message>
        <source>Times in seconds, speeds in kilometres per hour.</source>
        <translation>Tider i sekunder, hastigheter i kilometer per timme.</translation>
    </message>
    <message>
        <source>Times in seconds, speeds in miles per hour.</source>
        <translation>Tider i sekunder, hastigheter i miles per timme.</translation>
    </message>
    <message>
        <source>Entry %1: ET, dial and RT of each run in file order</source>
        <extracomment>The chart&apos;s title; %1 is the entry, a car&apos;s number</extracomment>
        <translation>Startnummer %1: ET, dial och RT för varje åk i filordning</translation>
    </message>
    <message>
        <source>Unable to write %1: %2</source>
        <extracomment>%1 is the picture&apos;s path, %2 the system&apos;s reason</extracomment>
        <translation>Kan inte skriva %1: %2</translation>
    </message>
    <message numerus="yes">
        <source>%n entries</source>
        <extracomment>An entry is a car&apos;s number in the race files</extracomment>
        <translation>
            <numerusform>%n startnummer</numerusform>
            <numerusform>%n startnummer</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>UserGuide</name>
    <message>
        <source>Unable to find the user guide. It belongs in one of these places:
%1</source>
        <translation>Hittar inte användarhandboken. Den ska ligga på en av de här platserna:
%1</translation>
    </message>
    <message>
        <source>Unable to open the user guide %1 in a web browser.</source>
        <translation>Kan inte öppna användarhandboken %1 i en webbläsare.</translation>
    </message>
</context>
<context>
    <name>Widgets</name>
    <message>
        <source>Race Files</source>
        <extracomment>A heading over a list of race files. Room: about 160 px at 100 % (bold 24 px Arial in the main window)</extracomment>
        <translation>Loppfiler</translation>
    </message>
</context>
<context>
    <name>varrow::TimingSystemSession</name>
    <message>
        <source>Halvex Port Not Found</source>
        <translation>Halvex-porten hittades inte</translation>
    </message>
</context>
<context>
    <name>varrow::analysis::RunCheck</name>
    <message>
        <source>File</source>
        <extracomment>Run check table heading: the race file; the window&apos;s columns are narrow</extracomment>
        <translation>Loppfil</translation>
    </message>
    <message>
        <source>Run</source>
        <extracomment>Run check table heading: the run (or pair) number the viewer shows</extracomment>
        <translation>Åk</translation>
    </message>
    <message>
        <source>Lane</source>
        <extracomment>Run check table heading: the lane&apos;s letter</extracomment>
        <translation>Fil</translation>
    </message>
    <message>
        <source>Entry</source>
        <extracomment>Run check table heading: the car&apos;s entry</extracomment>
        <translation>Startnr</translation>
    </message>
    <message>
        <source>Check</source>
        <extracomment>Run check table heading: the name of the check that flagged the run</extracomment>
        <translation>Kontroll</translation>
    </message>
    <message>
        <source>Detail</source>
        <extracomment>Run check table heading: what the check found</extracomment>
        <translation>Detalj</translation>
    </message>
    <message>
        <source>missing</source>
        <extracomment>The check&apos;s name in the Check column: a timing point read nothing. One short word: the CSV keeps the English name</extracomment>
        <translation>saknas</translation>
    </message>
    <message>
        <source>order</source>
        <extracomment>The check&apos;s name: a single-lane run&apos;s times out of order. One short word</extracomment>
        <translation>ordning</translation>
    </message>
    <message>
        <source>speed</source>
        <extracomment>The check&apos;s name: ET times speed far from the file&apos;s median. One short word
----------
A timing point in the run check&apos;s findings: the speed trap</extracomment>
        <translation>hastighet</translation>
    </message>
    <message>
        <source>margin</source>
        <extracomment>The check&apos;s name: the recorded margin of victory does not match the times</extracomment>
        <translation>marginal</translation>
    </message>
    <message>
        <source>winner</source>
        <extracomment>The check&apos;s name: the recorded winner is not the one the times give</extracomment>
        <translation>vinnare</translation>
    </message>
    <message>
        <source>outlier</source>
        <extracomment>The check&apos;s name: an ET far from the entry&apos;s other runs</extracomment>
        <translation>avvikare</translation>
    </message>
    <message>
        <source>lane</source>
        <extracomment>The check&apos;s name of a track finding: one lane times slower</extracomment>
        <translation>fil</translation>
    </message>
    <message>
        <source>beam</source>
        <extracomment>The check&apos;s name of a track finding: a beam often reads nothing</extracomment>
        <translation>fotocell</translation>
    </message>
    <message>
        <source>L</source>
        <extracomment>The left lane in the run check&apos;s Lane column: one letter (the CSV keeps &quot;L&quot;)</extracomment>
        <translation>V</translation>
    </message>
    <message>
        <source>R</source>
        <extracomment>The right lane in the run check&apos;s Lane column: one letter (the CSV keeps &quot;R&quot;)</extracomment>
        <translation>H</translation>
    </message>
    <message>
        <source>No lane or beam finding</source>
        <translation>Inget fynd om fil eller fotocell</translation>
    </message>
    <message>
        <source>No reading from the %1</source>
        <extracomment>%1 names the timing points read nothing from: &quot;ET beam&quot;, &quot;60 ft and ET beams&quot;</extracomment>
        <translation>Ingen avläsning från %1</translation>
    </message>
    <message>
        <source>%1 %2 is not after %3 %4</source>
        <extracomment>A single-lane run&apos;s times out of order: %1 and %3 are timing points (60 ft, mid ET, ET), %2 and %4 their times</extracomment>
        <translation>%1 %2 kommer inte efter %3 %4</translation>
    </message>
    <message>
        <source>ET × speed %1 is %2 % above this file&apos;s %3</source>
        <extracomment>%1 is the run&apos;s ET times its speed, %2 how far off in per cent, %3 the file&apos;s median of the same product</extracomment>
        <translation>ET × hastighet %1 ligger %2 % över loppfilens %3</translation>
    </message>
    <message>
        <source>ET × speed %1 is %2 % below this file&apos;s %3</source>
        <extracomment>As above, the run&apos;s product below the file&apos;s median</extracomment>
        <translation>ET × hastighet %1 ligger %2 % under loppfilens %3</translation>
    </message>
    <message>
        <source>Margin %1 recorded; the times give %2</source>
        <extracomment>%1 is the margin of victory the timing system recorded, %2 the one the times give</extracomment>
        <translation>Marginal %1 registrerad; tiderna ger %2</translation>
    </message>
    <message>
        <source>Margins of %1 not judged: they follow another rule</source>
        <extracomment>A track finding: %1 is a race file whose margins are recorded another way</extracomment>
        <translation>Marginalerna i %1 bedöms inte: de följer en annan regel</translation>
    </message>
    <message>
        <source>%1 recorded as winner; the times give %2: %3</source>
        <extracomment>%1 and %2 are lanes (Left, Right), %3 why the times give %2: &quot;Left fouled&quot;, &quot;Right broke out: ET ... under its ... dial&quot;</extracomment>
        <translation>%1 registrerad som vinnare; tiderna ger %2: %3</translation>
    </message>
    <message>
        <source>ET %1 is %2 s slower than the median %3 of this entry&apos;s %4 other runs</source>
        <extracomment>%1 is the run&apos;s ET, %2 seconds off, %3 the median ET of the entry&apos;s other runs, %4 how many they are (at least 4)</extracomment>
        <translation>ET %1 är %2 s långsammare än medianen %3 av startnumrets %4 andra åk</translation>
    </message>
    <message>
        <source>ET %1 is %2 s faster than the median %3 of this entry&apos;s %4 other runs</source>
        <extracomment>As above, the run faster than the median</extracomment>
        <translation>ET %1 är %2 s snabbare än medianen %3 av startnumrets %4 andra åk</translation>
    </message>
    <message>
        <source>Right lane times %1 s slower than left (%2 entries)</source>
        <extracomment>A track finding: %1 is the seconds between the lanes&apos; mean ETs, %2 the entries that ran in both lanes (at least 8)</extracomment>
        <translation>Höger fil ger %1 s långsammare tider än vänster (%2 startnummer)</translation>
    </message>
    <message>
        <source>Right lane times %1 s faster than left (%2 entries)</source>
        <extracomment>As above, the right lane faster</extracomment>
        <translation>Höger fil ger %1 s snabbare tider än vänster (%2 startnummer)</translation>
    </message>
    <message>
        <source>Left</source>
        <extracomment>A lane in the run check&apos;s findings: &quot;Left recorded as winner&quot;, &quot;Left fouled&quot;</extracomment>
        <translation>Vänster</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Höger</translation>
    </message>
    <message>
        <source>60 ft</source>
        <extracomment>A timing point in the run check&apos;s findings: the sixty-foot beam</extracomment>
        <translation>60 fot</translation>
    </message>
    <message>
        <source>mid ET</source>
        <extracomment>A timing point in the run check&apos;s findings: the ET at half track</extracomment>
        <translation>mid ET</translation>
    </message>
    <message>
        <source>ET</source>
        <extracomment>A timing point in the run check&apos;s findings: the finish line&apos;s elapsed time</extracomment>
        <translation>ET</translation>
    </message>
    <message>
        <source>%1 beam</source>
        <extracomment>One timing point&apos;s beam (%1: 60 ft, mid ET, speed, ET), after &quot;No reading from the&quot;</extracomment>
        <translation>fotocellen för %1</translation>
    </message>
    <message>
        <source>%1 and %2 beams</source>
        <translation>fotocellerna för %1 och %2</translation>
    </message>
    <message>
        <source>%1, %2 and %3 beams</source>
        <translation>fotocellerna för %1, %2 och %3</translation>
    </message>
    <message>
        <source>%1, %2, %3 and %4 beams</source>
        <translation>fotocellerna för %1, %2, %3 och %4</translation>
    </message>
    <message>
        <source>%1 fouled</source>
        <extracomment>Why the times give the other lane the win: %1 (Left, Right) left early</extracomment>
        <translation>%1 fick rödljus</translation>
    </message>
    <message>
        <source>%1 broke out: ET %2 under its %3 dial</source>
        <extracomment>Why the times give the other lane the win: %1 (Left, Right) ran its ET %2 quicker than its dial-in %3</extracomment>
        <translation>%1 gjorde breakout: ET %2 under sin dial %3</translation>
    </message>
    <message>
        <source>both broke out; %1 by less (%2 against %3)</source>
        <extracomment>Why the times give %1 (Left, Right) the win: both ran under their dial-ins, %1 by %2 seconds, the other by %3</extracomment>
        <translation>båda gjorde breakout; %1 med minst (%2 mot %3)</translation>
    </message>
    <message>
        <source>RT + ET - dial %1 %2 against %3 %4</source>
        <extracomment>Why the times give %1 the win: its reaction time plus elapsed time less its dial-in (%2) against the other lane&apos;s (%3 %4)</extracomment>
        <translation>RT + ET - dial %1 %2 mot %3 %4</translation>
    </message>
    <message>
        <source>1 record after its run count not checked</source>
        <translation>1 post efter filens antal åk kontrollerades inte</translation>
    </message>
    <message>
        <source>cannot be read: %1</source>
        <extracomment>Why a file was not checked: %1 is the system&apos;s reason</extracomment>
        <translation>kan inte läsas: %1</translation>
    </message>
    <message numerus="yes">
        <source>%1 lane %2 beam: %3 of %n runs without a time</source>
        <extracomment>A track finding: %1 is the lane (Left, Right), %2 the timing point (60 ft, mid ET, speed, ET), %3 the runs that lane&apos;s beam read nothing in, of %n that ran</extracomment>
        <translation>
            <numerusform>%1 fil, fotocellen för %2: %3 av %n åk utan tid</numerusform>
            <numerusform>%1 fil, fotocellen för %2: %3 av %n åk utan tid</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n records after its run count not checked</source>
        <extracomment>Why records of a two-lane file were not checked: they come after the file&apos;s run count</extracomment>
        <translation>
            <numerusform>%n post efter filens antal åk kontrollerades inte</numerusform>
            <numerusform>%n poster efter filens antal åk kontrollerades inte</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>short last record of %n bytes not checked</source>
        <extracomment>Why the end of a file was not checked: its last record is short, only %n bytes</extracomment>
        <translation>
            <numerusform>kort sista post på %n byte kontrollerades inte</numerusform>
            <numerusform>kort sista post på %n byte kontrollerades inte</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>varrow::analysis::Statistics</name>
    <message>
        <source>1 record after its run count not counted</source>
        <translation>1 post efter filens antal åk räknades inte</translation>
    </message>
    <message>
        <source>cannot be read: %1</source>
        <extracomment>Why a file was not counted: %1 is the system&apos;s reason</extracomment>
        <translation>kan inte läsas: %1</translation>
    </message>
    <message>
        <source>Entry</source>
        <extracomment>Statistics table heading: the car&apos;s entry. The table&apos;s columns are narrow: keep each heading about as short as the English</extracomment>
        <translation>Startnr</translation>
    </message>
    <message>
        <source>Runs</source>
        <extracomment>Statistics table heading: how many runs</extracomment>
        <translation>Åk</translation>
    </message>
    <message>
        <source>Wins</source>
        <extracomment>Statistics table heading: how many won</extracomment>
        <translation>Vinst</translation>
    </message>
    <message>
        <source>Losses</source>
        <extracomment>Statistics table heading: how many lost</extracomment>
        <translation>Förlust</translation>
    </message>
    <message>
        <source>Fouls</source>
        <extracomment>Statistics table heading: how many red lights (left early)</extracomment>
        <translation>Rödljus</translation>
    </message>
    <message>
        <source>Best RT</source>
        <extracomment>Statistics table heading: the best reaction time</extracomment>
        <translation>Bästa RT</translation>
    </message>
    <message>
        <source>Avg RT</source>
        <extracomment>Statistics table heading: the average reaction time</extracomment>
        <translation>Snitt RT</translation>
    </message>
    <message>
        <source>Best ET</source>
        <extracomment>Statistics table heading: the best elapsed time</extracomment>
        <translation>Bästa ET</translation>
    </message>
    <message>
        <source>Avg ET</source>
        <extracomment>Statistics table heading: the average elapsed time</extracomment>
        <translation>Snitt ET</translation>
    </message>
    <message>
        <source>ET SD</source>
        <extracomment>Statistics table heading: the standard deviation of the elapsed times</extracomment>
        <translation>ET-std</translation>
    </message>
    <message>
        <source>Best MPH</source>
        <extracomment>Statistics table heading: the best speed in miles per hour</extracomment>
        <translation>Bästa MPH</translation>
    </message>
    <message>
        <source>Breakouts</source>
        <extracomment>Statistics table heading: runs quicker than the dial-in</extracomment>
        <translation>Breakouts</translation>
    </message>
    <message>
        <source>Best KPH</source>
        <extracomment>Statistics table heading: the best speed in kilometres per hour</extracomment>
        <translation>Bästa KPH</translation>
    </message>
    <message numerus="yes">
        <source>%n records after its run count not counted</source>
        <extracomment>Why records of a two-lane file were not counted: they come after the file&apos;s run count</extracomment>
        <translation>
            <numerusform>%n post efter filens antal åk räknades inte</numerusform>
            <numerusform>%n poster efter filens antal åk räknades inte</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>short last record of %n bytes not counted</source>
        <extracomment>Why the end of a file was not counted: its last record is short, only %n bytes</extracomment>
        <translation>
            <numerusform>kort sista post på %n byte räknades inte</numerusform>
            <numerusform>kort sista post på %n byte räknades inte</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>varrow::app::CommandLine</name>
    <message>
        <source>Writes the CSV export of &lt;file&gt;, the same bytes as the window&apos;s Export button, to OUT.csv or, without it, to standard output. With --stats or --check: writes their table as CSV to &lt;file&gt;.</source>
        <extracomment>Help of --csv; &lt;file&gt; is the value&apos;s name as translated below</extracomment>
        <translation>Skriver CSV-exporten av &lt;fil&gt;, byte för byte som fönstrets knapp Exportera, till UT.csv eller, utan den, till standard ut. Med --stats eller --check: skriver deras tabell som CSV till &lt;fil&gt;.</translation>
    </message>
    <message>
        <source>file</source>
        <extracomment>The value of --csv in the help: --csv &lt;file&gt;</extracomment>
        <translation>fil</translation>
    </message>
    <message>
        <source>Writes the time slip of every run of race file &lt;file&gt; to OUT.pdf.</source>
        <extracomment>Help of --slips</extracomment>
        <translation>Skriver tidslappen för varje åk i loppfilen &lt;fil&gt; till UT.pdf.</translation>
    </message>
    <message>
        <source>Paper of the slips: a4, letter (several slips a page) or roll (a 3-inch slip printer, one slip a page). Default: the regional settings&apos; paper.</source>
        <extracomment>Help of --paper: a4, letter and roll are typed as they stand</extracomment>
        <translation>Papper för tidslapparna: a4, letter (flera lappar per sida) eller roll (en tidslappsskrivare med 3-tumsrulle, en lapp per sida). Standard: papperet i de regionala inställningarna.</translation>
    </message>
    <message>
        <source>paper</source>
        <extracomment>The value of --paper in the help: --paper &lt;paper&gt;</extracomment>
        <translation>papper</translation>
    </message>
    <message>
        <source>Prints the statistics of the race files, one row per entry, as aligned text (or as CSV with --csv).</source>
        <extracomment>Help of --stats</extracomment>
        <translation>Skriver ut statistiken för loppfilerna, en rad per startnummer, som justerad text (eller som CSV med --csv).</translation>
    </message>
    <message>
        <source>Checks the runs of the race files: prints what they say about the track (a lane or a beam), then one line per flagged run with the reason (or writes them as CSV with --csv). A flag is a question, not a verdict.</source>
        <extracomment>Help of --check</extracomment>
        <translation>Kontrollerar åken i loppfilerna: skriver ut vad de säger om banan (en fil eller en fotocell), sedan en rad per flaggat åk med orsaken (eller skriver dem som CSV med --csv). En flagga är en fråga, inte en dom.</translation>
    </message>
    <message>
        <source>Speaks the language &lt;code&gt; for this session: %1, or en for English. Without it, %2 chooses, else the desktop&apos;s language.</source>
        <extracomment>Help of --language: %1 lists the language codes, %2 the environment variable</extracomment>
        <translation>Talar språket &lt;kod&gt; under den här sessionen: %1, eller en för engelska. Utan den väljer %2, annars skrivbordets språk.</translation>
    </message>
    <message>
        <source>code</source>
        <extracomment>The value of --language in the help: --language &lt;code&gt;</extracomment>
        <translation>kod</translation>
    </message>
    <message>
        <source>--paper goes with --slips only.</source>
        <translation>--paper går bara tillsammans med --slips.</translation>
    </message>
    <message>
        <source>--slips takes one race file and one PDF file: --slips RACEFILE OUT.pdf</source>
        <translation>--slips tar en loppfil och en PDF-fil: --slips LOPPFIL UT.pdf</translation>
    </message>
    <message>
        <source>--stats takes one race file or more.</source>
        <translation>--stats tar en eller flera loppfiler.</translation>
    </message>
    <message>
        <source>--check takes one race file or more.</source>
        <translation>--check tar en eller flera loppfiler.</translation>
    </message>
    <message>
        <source>--csv takes one race file and at most one CSV file: --csv RACEFILE [OUT.csv]</source>
        <translation>--csv tar en loppfil och högst en CSV-fil: --csv LOPPFIL [UT.csv]</translation>
    </message>
    <message>
        <source>Unable to write to standard output: %1</source>
        <extracomment>%1 is the system&apos;s reason</extracomment>
        <translation>Kan inte skriva till standard ut: %1</translation>
    </message>
    <message>
        <source>Skipped: %1 (%2)</source>
        <extracomment>A file (%1) the statistics or the run check passed over, and why (%2)</extracomment>
        <translation>Hoppade över: %1 (%2)</translation>
    </message>
    <message>
        <source>No run flagged</source>
        <translation>Inget åk flaggat</translation>
    </message>
    <message>
        <source>Licence: GNU General Public License, version 3 or later (GPL-3.0-or-later)</source>
        <extracomment>The licence&apos;s name and its short identifier stand as they are where the licence has no official translation</extracomment>
        <translation>Licens: GNU General Public License, version 3 eller senare (GPL-3.0-or-later)</translation>
    </message>
    <message>
        <source>Try &apos;varrow-connect --help&apos; for more information.</source>
        <extracomment>After a usage error; the command in quotes stands as it is</extracomment>
        <translation>Försök med &apos;varrow-connect --help&apos; för mer information.</translation>
    </message>
    <message>
        <source>Unknown paper &apos;%1&apos;: give a4, letter or roll.</source>
        <extracomment>A usage error of --paper: a4, letter and roll are typed as they stand</extracomment>
        <translation>Okänt papper &apos;%1&apos;: ange a4, letter eller roll.</translation>
    </message>
    <message>
        <source>files</source>
        <extracomment>The name of the arguments after the options, in the help&apos;s list of them</extracomment>
        <translation>filer</translation>
    </message>
    <message>
        <source>[files...]</source>
        <extracomment>The arguments after the options in the help&apos;s first line: keep the brackets and the dots</extracomment>
        <translation>[filer...]</translation>
    </message>
    <message>
        <source>Writes the results page of the race files to &lt;page&gt;: one HTML file that needs nothing beside it, with every run, the best of each entry and the run check&apos;s flags, which a racer searches by entry number.</source>
        <translation>Skriver loppfilernas resultatsida till &lt;page&gt;: en enda HTML-fil som inte behöver något bredvid sig, med varje åk, varje startnummers bästa åk och åkkontrollens flaggor, där en förare kan söka på sitt startnummer.</translation>
    </message>
    <message>
        <source>Writes the race data of the race files to &lt;data&gt; as JSON: every field of every run as recorded and as a number, with the winner, the margin, the fouls, the breakouts and the run check&apos;s flags.</source>
        <translation>Skriver loppfilernas loppdata till &lt;data&gt; som JSON: varje fält i varje åk som det registrerades och som tal, med vinnaren, marginalen, rödljusen, breakouts och åkkontrollens flaggor.</translation>
    </message>
    <message>
        <source>%1 takes the output file and one race file or more: %1 %2 RACEFILE...</source>
        <translation>%1 tar utfilen och en eller flera loppfiler: %1 %2 LOPPFIL...</translation>
    </message>
    <message>
        <source>Shares the results page and the race data of the race files (or of the race files in a folder, new ones included) with phones on this network, read-only, until Ctrl+C.</source>
        <extracomment>Help of --serve</extracomment>
        <translation>Gör resultatsidan och loppdata för loppfilerna (eller för loppfilerna i en mapp, även nya som tillkommer) tillgängliga för telefoner i det här nätverket, skrivskyddat, tills Ctrl+C trycks.</translation>
    </message>
    <message>
        <source>The port --serve listens on (default: %1).</source>
        <extracomment>Help of --port</extracomment>
        <translation>Porten som --serve lyssnar på (standard: %1).</translation>
    </message>
    <message>
        <source>port</source>
        <extracomment>The value of --port in the help: --port &lt;port&gt;</extracomment>
        <translation>port</translation>
    </message>
    <message>
        <source>The address of this computer --serve listens on (default: the one on the default route).</source>
        <extracomment>Help of --address</extracomment>
        <translation>Den här datorns adress som --serve lyssnar på (standard: adressen på standardrutten).</translation>
    </message>
    <message>
        <source>address</source>
        <extracomment>The value of --address in the help: --address &lt;address&gt;</extracomment>
        <translation>adress</translation>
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
        <translation>Varrow Connect: operatörens verktyg för tidtagningssystemet Halvex.
Utan argument startar fönstret; med argument bearbetar programmet loppfiler och avslutas.

  varrow-connect --csv LOPPFIL [UT.csv]
  varrow-connect --slips LOPPFIL UT.pdf [--paper PAPPER]
  varrow-connect --stats LOPPFIL... [--csv UT.csv]
  varrow-connect --check LOPPFIL... [--csv UT.csv]
  varrow-connect --html UT.html LOPPFIL...
  varrow-connect --json UT.json LOPPFIL...
  varrow-connect --serve [--port N] [--address A] MAPP|LOPPFIL...

Slutstatus: 0 klart (--serve: stoppad med Ctrl+C), 1 en fil kunde inte läsas eller skrivas, 2 felaktiga argument, 3 --serve kunde inte starta (porten används, adressen tillhör inte den här datorn).</translation>
    </message>
    <message>
        <source>OUT.csv, OUT.pdf, the race files of --stats, --check, --html and --json, or the folder or race files of --serve.</source>
        <extracomment>Help of the arguments after the options</extracomment>
        <translation>UT.csv, UT.pdf, loppfilerna för --stats, --check, --html och --json, eller mappen eller loppfilerna för --serve.</translation>
    </message>
    <message>
        <source>Give one of --csv, --slips, --stats, --check, --html, --json and --serve.</source>
        <translation>Ange en av --csv, --slips, --stats, --check, --html, --json eller --serve.</translation>
    </message>
    <message>
        <source>--port and --address go with --serve only.</source>
        <translation>--port och --address går bara tillsammans med --serve.</translation>
    </message>
    <message>
        <source>--serve takes a folder or one race file or more.</source>
        <translation>--serve tar en mapp eller en eller flera loppfiler.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a port: give a number from 0 to 65535.</source>
        <translation>&apos;%1&apos; är inte en port: ange ett tal från 0 till 65535.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not an IP address (such as 192.168.1.20).</source>
        <translation>&apos;%1&apos; är inte en IP-adress (till exempel 192.168.1.20).</translation>
    </message>
    <message numerus="yes">
        <source>Sharing %n race file(s).</source>
        <translation>
            <numerusform>Publicerar %n loppfil.</numerusform>
            <numerusform>Publicerar %n loppfiler.</numerusform>
        </translation>
    </message>
    <message>
        <source>The results are at %1 for phones on this network. Press Ctrl+C to stop.</source>
        <translation>Resultaten finns på %1 för telefoner i det här nätverket. Tryck Ctrl+C för att stoppa.</translation>
    </message>
    <message>
        <source>Stopped sharing.</source>
        <translation>Publiceringen stoppad.</translation>
    </message>
</context>
<context>
    <name>varrow::link::Connect</name>
    <message>
        <source>Error Disconnecting from Halvex</source>
        <translation>Fel vid frånkoppling från Halvex</translation>
    </message>
</context>
<context>
    <name>varrow::link::Layout</name>
    <message>
        <source>Trap: %1m</source>
        <extracomment>The speed trap&apos;s length (%1, one or two digits) in metres, beside the speed squares of the track&apos;s layout drawing: keep it as short as the English</extracomment>
        <translation>Fälla %1m</translation>
    </message>
    <message>
        <source>Trap: %1ft</source>
        <extracomment>The speed trap&apos;s length (%1, one or two digits) in feet, as short as the English</extracomment>
        <translation>Fälla %1ft</translation>
    </message>
    <message>
        <source>Left Lane</source>
        <extracomment>The lane a single-lane track runs on, at the top of its layout drawing: keep it as short as the English</extracomment>
        <translation>Vänster fil</translation>
    </message>
    <message>
        <source>Right Lane</source>
        <translation>Höger fil</translation>
    </message>
</context>
<context>
    <name>varrow::link::Link</name>
    <message>
        <source>No port number is known.</source>
        <translation>Inget portnummer är känt.</translation>
    </message>
</context>
<context>
    <name>varrow::link::Messages</name>
    <message>
        <source>No Response from Halvex</source>
        <translation>Inget svar från Halvex</translation>
    </message>
    <message>
        <source>Invalid Response from Halvex</source>
        <translation>Ogiltigt svar från Halvex</translation>
    </message>
    <message>
        <source>Error Connecting to Halvex</source>
        <translation>Fel vid anslutning till Halvex</translation>
    </message>
</context>
<context>
    <name>varrow::link::Settings</name>
    <message>
        <source>On</source>
        <extracomment>A setting of the timing system that is switched on; the settings column is narrow</extracomment>
        <translation>På</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Av</translation>
    </message>
    <message>
        <source>RT Only</source>
        <extracomment>What the scoreboard signs show: the reaction time only; a narrow column</extracomment>
        <translation>Bara RT</translation>
    </message>
    <message>
        <source>RT &amp; ET</source>
        <extracomment>What the signs show: the reaction time and the elapsed time</extracomment>
        <translation>RT &amp; ET</translation>
    </message>
    <message>
        <source>ET Only</source>
        <extracomment>What the signs show: the elapsed time only</extracomment>
        <translation>Bara ET</translation>
    </message>
    <message>
        <source>KPH &amp; ET</source>
        <extracomment>What the signs show: the speed in km/h and the elapsed time</extracomment>
        <translation>KPH &amp; ET</translation>
    </message>
    <message>
        <source>MPH &amp; ET</source>
        <translation>MPH &amp; ET</translation>
    </message>
    <message>
        <source>All</source>
        <extracomment>What the signs show: every time and the speed</extracomment>
        <translation>Alla</translation>
    </message>
    <message>
        <source>Full</source>
        <extracomment>The tree type: a full (sportsman) tree, the ambers one after another</extracomment>
        <translation>Full</translation>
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
        <translation>Saknas</translation>
    </message>
</context>
<context>
    <name>varrow::output::Csv</name>
    <message>
        <source>Unable to read the race file: %1</source>
        <translation>Kan inte läsa loppfilen: %1</translation>
    </message>
    <message>
        <source>Unable to write the CSV file: %1</source>
        <translation>Kan inte skriva CSV-filen: %1</translation>
    </message>
</context>
<context>
    <name>varrow::output::ResultsPage</name>
    <message>
        <source>Best of each entry</source>
        <translation>Bästa åk per startnummer</translation>
    </message>
    <message>
        <source>Every run (%1)</source>
        <translation>Alla åk (%1)</translation>
    </message>
    <message>
        <source>⚑ marks a run the run check flagged: a question for the operator, not a verdict.</source>
        <translation>⚑ markerar ett åk som åkkontrollen flaggade: en fråga till operatören, inte en dom.</translation>
    </message>
    <message>
        <source>en</source>
        <comment>The language of the results page as a BCP 47 tag (en, de, fr-CA): the language of this translation.</comment>
        <translation>sv</translation>
    </message>
    <message>
        <source>Race results</source>
        <translation>Tävlingsresultat</translation>
    </message>
    <message>
        <source>The runs of entry %1.</source>
        <translation>Åken för startnummer %1.</translation>
    </message>
    <message>
        <source>No run of entry %1 in these race files.</source>
        <translation>Inget åk för startnummer %1 i de här loppfilerna.</translation>
    </message>
    <message>
        <source>No run of entry %1 in this race file.</source>
        <translation>Inget åk för startnummer %1 i den här loppfilen.</translation>
    </message>
    <message>
        <source>Entry number</source>
        <translation>Startnummer</translation>
    </message>
    <message>
        <source>Not included: %1 (%2)</source>
        <translation>Inte med: %1 (%2)</translation>
    </message>
    <message>
        <source>What the run check says about the track</source>
        <translation>Vad åkkontrollen säger om banan</translation>
    </message>
    <message>
        <source>Made with %1.</source>
        <translation>Gjord med %1.</translation>
    </message>
    <message numerus="yes">
        <source>%n of these runs appear in an earlier file and are counted there.</source>
        <extracomment>A race file&apos;s runs that an earlier file on the results page holds</extracomment>
        <translation>
            <numerusform>%n av de här åken finns i en tidigare fil och räknas där.</numerusform>
            <numerusform>%n av de här åken finns i en tidigare fil och räknas där.</numerusform>
        </translation>
    </message>
    <message>
        <source>Updated %1</source>
        <comment>The served results page&apos;s line of when it last changed; %1 is the time, 14:02.</comment>
        <translation>Uppdaterad kl. %1</translation>
    </message>
</context>
<context>
    <name>varrow::output::Slip</name>
    <message>
        <source>WIN</source>
        <extracomment>The time slip&apos;s mark of the lane that won; little room beside the times</extracomment>
        <translation>VINST</translation>
    </message>
    <message>
        <source>FOUL</source>
        <extracomment>The time slip&apos;s mark of a lane that left early (red light); little room</extracomment>
        <translation>RÖDLJUS</translation>
    </message>
</context>
<context>
    <name>varrow::platform::Language</name>
    <message>
        <source>There is no translation into &apos;%1&apos;: the program speaks English. Translations: %2.</source>
        <extracomment>%1 is the code asked for, %2 the codes of the translations there are</extracomment>
        <translation>Det finns ingen översättning till &apos;%1&apos;: programmet talar engelska. Översättningar: %2.</translation>
    </message>
    <message>
        <source>The translation into &apos;%1&apos; could not be loaded: the program speaks English.</source>
        <translation>Översättningen till &apos;%1&apos; kunde inte läsas in: programmet talar engelska.</translation>
    </message>
    <message>
        <source>There is no translation into &apos;%1&apos;: the program speaks English.</source>
        <translation>Det finns ingen översättning till &apos;%1&apos;: programmet talar engelska.</translation>
    </message>
</context>
<context>
    <name>varrow::platform::Numbers</name>
    <message>
        <source>&apos;%1&apos; is not a valid integer value</source>
        <translation>&apos;%1&apos; är inte ett giltigt heltal</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid floating point value</source>
        <translation>&apos;%1&apos; är inte ett giltigt flyttal</translation>
    </message>
</context>
<context>
    <name>varrow::platform::Result</name>
    <message>
        <source>I/O error</source>
        <translation>I/O-fel</translation>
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
        <translation>%1: porten används av ett annat program</translation>
    </message>
    <message>
        <source>no device for this port number</source>
        <translation>ingen enhet för det här portnumret</translation>
    </message>
    <message>
        <source>system error %1</source>
        <translation>systemfel %1</translation>
    </message>
</context>
<context>
    <name>varrow::racefiles::Download</name>
    <message>
        <source>Error deleting files</source>
        <translation>Fel vid borttagning av filer</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid number of files</source>
        <translation>&apos;%1&apos; är inte ett giltigt antal filer</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid file size</source>
        <translation>&apos;%1&apos; är inte en giltig filstorlek</translation>
    </message>
</context>
<context>
    <name>varrow::racefiles::FilePaths</name>
    <message>
        <source>Unable to open %1: %2</source>
        <extracomment>%1 is the file or folder, %2 the system&apos;s reason</extracomment>
        <translation>Kan inte öppna %1: %2</translation>
    </message>
    <message>
        <source>Unable to read %1: %2</source>
        <extracomment>%1 is the file or folder, %2 the system&apos;s reason</extracomment>
        <translation>Kan inte läsa %1: %2</translation>
    </message>
    <message>
        <source>Unable to write %1: %2</source>
        <extracomment>%1 is the file or folder, %2 the system&apos;s reason</extracomment>
        <translation>Kan inte skriva %1: %2</translation>
    </message>
    <message>
        <source>Unable to create %1: %2</source>
        <extracomment>%1 is the file or folder, %2 the system&apos;s reason</extracomment>
        <translation>Kan inte skapa %1: %2</translation>
    </message>
    <message>
        <source>Unable to delete %1: %2</source>
        <extracomment>%1 is the file or folder, %2 the system&apos;s reason</extracomment>
        <translation>Kan inte ta bort %1: %2</translation>
    </message>
    <message>
        <source>Unable to list %1: %2</source>
        <extracomment>%1 is the file or folder, %2 the system&apos;s reason</extracomment>
        <translation>Kan inte lista %1: %2</translation>
    </message>
</context>
<context>
    <name>varrow::racefiles::Merge</name>
    <message>
        <source>Error Merging Files! File Mismatch.</source>
        <translation>Fel vid sammanslagning! Filerna passar inte ihop.</translation>
    </message>
    <message>
        <source>Error Merging Files! Incomplete File: %1.</source>
        <extracomment>%1 is the race file&apos;s name</extracomment>
        <translation>Fel vid sammanslagning! Ofullständig fil: %1.</translation>
    </message>
    <message>
        <source>Error Merging Files! %1 Runs do not fit in one File (at most %2).</source>
        <extracomment>%1 is the runs of the files selected, always more than %2 (99999)</extracomment>
        <translation>Fel vid sammanslagning! %1 åk får inte plats i en fil (högst %2).</translation>
    </message>
    <message>
        <source>The merged file %1 is complete, but these files are still there:
%2</source>
        <extracomment>%1 is the merged file; %2 one line per file left, each with its reason</extracomment>
        <translation>Den sammanslagna filen %1 är klar, men de här filerna finns kvar:
%2</translation>
    </message>
</context>
<context>
    <name>varrow::racefiles::OutputFile</name>
    <message>
        <source>it is a folder</source>
        <extracomment>Why an output is not written: the name chosen is a folder</extracomment>
        <translation>det är en mapp</translation>
    </message>
    <message>
        <source>it is a file this output is made from, which is never written over</source>
        <extracomment>Why an output is not written over a file</extracomment>
        <translation>det är en fil som det här resultatet görs av, och den skrivs aldrig över</translation>
    </message>
    <message>
        <source>it is a race file, which is never written over</source>
        <extracomment>Why an output is not written over a file</extracomment>
        <translation>det är en loppfil, och en loppfil skrivs aldrig över</translation>
    </message>
    <message>
        <source>already closed</source>
        <translation>redan stängd</translation>
    </message>
</context>
<context>
    <name>varrow::racefiles::RaceFileCheck</name>
    <message>
        <source>not a race file</source>
        <translation>inte en loppfil</translation>
    </message>
</context>
<context>
    <name>varrow::racefiles::RaceFileList</name>
    <message>
        <source>Same bytes as %1</source>
        <extracomment>In the race file list: this file holds exactly the bytes of file %1 (a download saved again); its runs are counted once</extracomment>
        <translation>Identisk med %1</translation>
    </message>
</context>
<context>
    <name>varrow::racefiles::RaceFileStore</name>
    <message>
        <source>File access denied</source>
        <translation>Åtkomst till filen nekades</translation>
    </message>
    <message>
        <source>Unable to create directory %1</source>
        <translation>Kan inte skapa mappen %1</translation>
    </message>
</context>
<context>
    <name>varrow::racefiles::RunCopies</name>
    <message>
        <source>1 run appears in more than one file and is counted once</source>
        <translation>1 åk finns i mer än en fil och räknas en gång</translation>
    </message>
    <message numerus="yes">
        <source>%n runs appear in more than one file and are counted once</source>
        <extracomment>Under the statistics and the run check, and on the command line: runs that several race files hold (a download saved again, a merged file beside its sources)</extracomment>
        <translation>
            <numerusform>%n åk finns i mer än en fil och räknas en gång</numerusform>
            <numerusform>%n åk finns i mer än en fil och räknas en gång</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>varrow::racefiles::ViewerModel</name>
    <message>
        <source>Left</source>
        <extracomment>The lane of a run in the viewer&apos;s Lane column and on a time slip</extracomment>
        <translation>Vänster</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Höger</translation>
    </message>
    <message>
        <source>Run Number</source>
        <extracomment>Viewer column heading and time slip label: the run&apos;s (or pair&apos;s) number. The viewer&apos;s columns are 91 px wide (single-lane files) or 101 px (two-lane), the heading in Arial 15 px from 2 px in: &quot;Run Number&quot; takes 85 px.</extracomment>
        <translation>Åknummer</translation>
    </message>
    <message>
        <source>Lane</source>
        <extracomment>Viewer column heading and time slip label; 91 px</extracomment>
        <translation>Fil</translation>
    </message>
    <message>
        <source>Entry</source>
        <extracomment>Viewer column heading and time slip label: the car&apos;s entry; 91 px</extracomment>
        <translation>Startnr</translation>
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
        <translation>60 fot</translation>
    </message>
    <message>
        <source>Mid ET</source>
        <extracomment>Viewer column heading and time slip label: the elapsed time at half track; 91 px</extracomment>
        <translation>Mid ET</translation>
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
        <translation>Marginal</translation>
    </message>
    <message>
        <source>FOUL</source>
        <extracomment>In the winner&apos;s MOV cell of a pair whose other lane left early</extracomment>
        <translation>RÖDLJUS</translation>
    </message>
</context>
<context>
    <name>varrow::server</name>
    <message>
        <source>Unable to share the results on port %1: another program uses that port. Choose another port.</source>
        <translation>Kan inte publicera resultaten på port %1: ett annat program använder porten. Välj en annan port.</translation>
    </message>
    <message>
        <source>Unable to share the results on %1: that address is not one of this computer&apos;s.</source>
        <translation>Kan inte publicera resultaten på %1: adressen tillhör inte den här datorn.</translation>
    </message>
    <message>
        <source>Unable to share the results on port %1: ports below 1024 need the administrator&apos;s rights. Choose a port from 1024 up.</source>
        <translation>Kan inte publicera resultaten på port %1: portar under 1024 kräver administratörsrättigheter. Välj en port från 1024 och uppåt.</translation>
    </message>
    <message>
        <source>Unable to share the results on %1 port %2: %3</source>
        <translation>Kan inte publicera resultaten på %1 port %2: %3</translation>
    </message>
</context>
<context>
    <name>varrow::server::ShareServer</name>
    <message>
        <source>Unable to start the results server.</source>
        <translation>Kan inte starta resultatservern.</translation>
    </message>
</context>
<context>
    <name>varrow::ui::BeamSquare</name>
    <message>
        <source>not installed</source>
        <translation>ej installerad</translation>
    </message>
    <message>
        <source>on</source>
        <translation>på</translation>
    </message>
    <message>
        <source>blocked</source>
        <translation>blockerad</translation>
    </message>
    <message>
        <source>installed</source>
        <translation>installerad</translation>
    </message>
    <message>
        <source>off</source>
        <translation>av</translation>
    </message>
    <message>
        <source>clear</source>
        <translation>fri</translation>
    </message>
    <message>
        <source>Left pre-stage</source>
        <translation>Vänster pre-stage</translation>
    </message>
    <message>
        <source>Right pre-stage</source>
        <translation>Höger pre-stage</translation>
    </message>
    <message>
        <source>Left stage</source>
        <translation>Vänster stage</translation>
    </message>
    <message>
        <source>Right stage</source>
        <translation>Höger stage</translation>
    </message>
    <message>
        <source>Left guard</source>
        <translation>Vänster guard</translation>
    </message>
    <message>
        <source>Right guard</source>
        <translation>Höger guard</translation>
    </message>
    <message>
        <source>Left VRT</source>
        <translation>Vänster VRT</translation>
    </message>
    <message>
        <source>Right VRT</source>
        <translation>Höger VRT</translation>
    </message>
    <message>
        <source>Left 60 ft</source>
        <translation>Vänster 60 fot</translation>
    </message>
    <message>
        <source>Right 60 ft</source>
        <translation>Höger 60 fot</translation>
    </message>
    <message>
        <source>Left mid ET</source>
        <translation>Vänster mid ET</translation>
    </message>
    <message>
        <source>Right mid ET</source>
        <translation>Höger mid ET</translation>
    </message>
    <message>
        <source>Left speed trap</source>
        <translation>Vänster hastighetsfälla</translation>
    </message>
    <message>
        <source>Right speed trap</source>
        <translation>Höger hastighetsfälla</translation>
    </message>
    <message>
        <source>Left ET</source>
        <translation>Vänster ET</translation>
    </message>
    <message>
        <source>Right ET</source>
        <translation>Höger ET</translation>
    </message>
    <message>
        <source>Start switch</source>
        <translation>Startknapp</translation>
    </message>
    <message>
        <source>Reset switch</source>
        <translation>Resetknapp</translation>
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
        <translation>Ingen QR-kod</translation>
    </message>
    <message>
        <source>QR code for %1</source>
        <translation>QR-kod för %1</translation>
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
