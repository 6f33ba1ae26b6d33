<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>DiagnosticsWindow</name>
    <message>
        <source>Varrow Diagnostics</source>
        <extracomment>The diagnostics window&apos;s title; Varrow is the program&apos;s name</extracomment>
        <translation>Varrow-Diagnose</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <extracomment>Room: about 77 px at 100 % (an 85 px button)</extracomment>
        <translation>&amp;Beenden</translation>
    </message>
</context>
<context>
    <name>Dialogs</name>
    <message>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Warnung</translation>
    </message>
</context>
<context>
    <name>FileWorkWindow</name>
    <message>
        <source>Race files to work over</source>
        <translation>Zu bearbeitende Renndateien</translation>
    </message>
    <message>
        <source>Ca&amp;ncel</source>
        <translation>Abbre&amp;chen</translation>
    </message>
    <message>
        <source>&amp;Export</source>
        <translation>&amp;Exportieren</translation>
    </message>
    <message>
        <source>Cl&amp;ose</source>
        <translation>&amp;Schließen</translation>
    </message>
    <message>
        <source>Skipped files</source>
        <translation>Übersprungene Dateien</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>Fortschritt</translation>
    </message>
    <message>
        <source>Save the Table as a CSV File</source>
        <translation>Tabelle als CSV-Datei speichern</translation>
    </message>
    <message>
        <source>Cancelling...</source>
        <translation>Wird abgebrochen...</translation>
    </message>
    <message>
        <source>Skipped: %1 (%2)</source>
        <extracomment>%1 is a race file&apos;s name, %2 why it was left out</extracomment>
        <translation>Übersprungen: %1 (%2)</translation>
    </message>
    <message numerus="yes">
        <source>%n runs</source>
        <extracomment>A count of runs, put into a status line&apos;s sentence</extracomment>
        <translation>
            <numerusform>%n Lauf</numerusform>
            <numerusform>%n Läufe</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n files</source>
        <extracomment>A count of race files, put into a status line&apos;s sentence</extracomment>
        <translation>
            <numerusform>%n Datei</numerusform>
            <numerusform>%n Dateien</numerusform>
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
        <translation>Guard</translation>
    </message>
    <message>
        <source>60ft</source>
        <extracomment>The sixty-foot beam. Room: about 44 px at 100 % in the small layout (13 px Arial)</extracomment>
        <translation>60ft</translation>
    </message>
    <message>
        <source>Mid ET</source>
        <extracomment>The beam at half track that times the mid ET. Room: about 44 px at 100 % in the small layout (13 px Arial)</extracomment>
        <translation>Mid ET</translation>
    </message>
    <message>
        <source>Trap:</source>
        <extracomment>The speed trap&apos;s caption before a layout gives its length. Room: about 60 px at 100 % (13 px Arial, with the length after it)</extracomment>
        <translation>Trap:</translation>
    </message>
    <message>
        <source>Left Lane</source>
        <extracomment>The lane a single-lane layout times, before a layout names it. Room: about 65 px at 100 % (13 px Arial) in the main window</extracomment>
        <translation>Linke Bahn</translation>
    </message>
    <message>
        <source>Left</source>
        <extracomment>The left lane. Room: about 45 px at 100 % (bold 15 px Arial)
----------
The left lane. Room: about 110 px at 100 % (bold 24 px Arial)</extracomment>
        <translation>Links</translation>
    </message>
    <message>
        <source>Right</source>
        <extracomment>The right lane. Room: about 55 px at 100 % (bold 15 px Arial)
----------
The right lane. Room: about 110 px at 100 % (bold 24 px Arial)</extracomment>
        <translation>Rechts</translation>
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
        <translation>Verbunden</translation>
    </message>
    <message>
        <source>Not Connected</source>
        <extracomment>Room: about 125 px at 100 % (the link state panel, 16 px Arial)</extracomment>
        <translation>Nicht verbunden</translation>
    </message>
    <message>
        <source>Delete Selected Race File from Computer</source>
        <translation>Ausgewählte Renndatei vom Computer löschen</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>Verbindung</translation>
    </message>
    <message>
        <source>Link to the timing system</source>
        <translation>Verbindung zur Zeitmessanlage</translation>
    </message>
    <message>
        <source>Version:</source>
        <extracomment>Room: about 112 px at 100 % (bold 16 px Arial, the value follows)</extracomment>
        <translation>Version:</translation>
    </message>
    <message>
        <source>Serial Number:</source>
        <extracomment>Room: about 112 px at 100 % (bold 16 px Arial, the value follows)</extracomment>
        <translation>Serien-Nr.:</translation>
    </message>
    <message>
        <source>Connect Date:</source>
        <extracomment>Room: about 112 px at 100 % (bold 16 px Arial, the value follows)</extracomment>
        <translation>Datum:</translation>
    </message>
    <message>
        <source>Connect Time:</source>
        <extracomment>Room: about 112 px at 100 % (bold 16 px Arial, the value follows)</extracomment>
        <translation>Uhrzeit:</translation>
    </message>
    <message>
        <source>&amp;Connect</source>
        <extracomment>Room: about 77 px at 100 % (an 85 px button)</extracomment>
        <translation>&amp;Verbinden</translation>
    </message>
    <message>
        <source>Connect to Halvex</source>
        <translation>Mit Halvex verbinden</translation>
    </message>
    <message>
        <source>Set&amp;up</source>
        <extracomment>Room: about 77 px at 100 % (an 85 px button)</extracomment>
        <translation>Ein&amp;richten</translation>
    </message>
    <message>
        <source>Change Communication Port</source>
        <translation>Kommunikationsport ändern</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <extracomment>Room: about 77 px at 100 % (an 85 px button)</extracomment>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>Race Data</source>
        <translation>Renndaten</translation>
    </message>
    <message>
        <source>&amp;Download</source>
        <extracomment>Room: about 70 px at 100 % (a 78 px button)</extracomment>
        <translation>&amp;Abrufen</translation>
    </message>
    <message>
        <source>Download Race Files from Halvex</source>
        <translation>Renndateien von Halvex abrufen</translation>
    </message>
    <message>
        <source>De&amp;lete</source>
        <extracomment>Room: about 70 px at 100 % (a 78 px button)</extracomment>
        <translation>&amp;Löschen</translation>
    </message>
    <message>
        <source>&amp;Merge</source>
        <extracomment>Room: about 70 px at 100 % (a 78 px button)</extracomment>
        <translation>Vere&amp;inen</translation>
    </message>
    <message>
        <source>Merge Race Files to a Single File</source>
        <translation>Renndateien zu einer einzigen Datei vereinen</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <extracomment>Room: about 70 px at 100 % (a 78 px button)</extracomment>
        <translation>Ö&amp;ffnen</translation>
    </message>
    <message>
        <source>View Race Statistic File</source>
        <translation>Renndatei anzeigen</translation>
    </message>
    <message>
        <source>&amp;Export</source>
        <extracomment>Room: about 70 px at 100 % (a 78 px button)</extracomment>
        <translation>&amp;Export</translation>
    </message>
    <message>
        <source>Convert Race Statistic File to Excel Format</source>
        <translation>Renndatei ins Excel-Format umwandeln</translation>
    </message>
    <message>
        <source>&amp;Statistics</source>
        <extracomment>Room: about 70 px at 100 % (a 78 px button)</extracomment>
        <translation>&amp;Statistik</translation>
    </message>
    <message>
        <source>Statistics of the Race Files</source>
        <translation>Statistik der Renndateien</translation>
    </message>
    <message>
        <source>C&amp;heck</source>
        <extracomment>Room: about 70 px at 100 % (a 78 px button)</extracomment>
        <translation>&amp;Prüfen</translation>
    </message>
    <message>
        <source>Check the Runs of the Race Files</source>
        <translation>Läufe der Renndateien prüfen</translation>
    </message>
    <message>
        <source>Race files</source>
        <translation>Renndateien</translation>
    </message>
    <message>
        <source>Ctrl + Select Files to Merge</source>
        <extracomment>Room: about 205 px at 100 % (bold 16 px Arial under the list)</extracomment>
        <translation>Strg + Klick zum Vereinen</translation>
    </message>
    <message>
        <source>Download progress</source>
        <translation>Fortschritt des Abrufs</translation>
    </message>
    <message>
        <source>Setup</source>
        <translation>Einrichtung</translation>
    </message>
    <message>
        <source>Dia&amp;gnostics</source>
        <extracomment>Room: about 86 px at 100 % (a 94 px button)</extracomment>
        <translation>Dia&amp;gnose</translation>
    </message>
    <message>
        <source>Perform Varrow Diagnostics</source>
        <translation>Varrow-Diagnose durchführen</translation>
    </message>
    <message>
        <source>Se&amp;ttings</source>
        <extracomment>Room: about 86 px at 100 % (a 94 px button)</extracomment>
        <translation>Einstellu&amp;ngen</translation>
    </message>
    <message>
        <source>Get Varrow Settings from Halvex</source>
        <translation>Varrow-Einstellungen von Halvex abrufen</translation>
    </message>
    <message>
        <source>Dis&amp;connect</source>
        <extracomment>Room: about 77 px at 100 % (an 85 px button)</extracomment>
        <translation>&amp;Trennen</translation>
    </message>
    <message>
        <source>Delete ALL Race Files from Halvex</source>
        <translation>ALLE Renndateien auf Halvex löschen</translation>
    </message>
    <message>
        <source>File %1 of %2</source>
        <extracomment>Room: about 88 px at 100 % (13 px Arial under the buttons)</extracomment>
        <translation>Datei %1 von %2</translation>
    </message>
    <message>
        <source>Do You Want to Delete ALL Race Statistics File from the Halvex?</source>
        <translation>Möchten Sie ALLE Renndateien auf dem Halvex löschen?</translation>
    </message>
    <message>
        <source>Do You Want to Delete Statistics File: %1?</source>
        <translation>Möchten Sie die Renndatei %1 löschen?</translation>
    </message>
    <message>
        <source>Results page (*.html)</source>
        <translation>Ergebnisseite (*.html)</translation>
    </message>
    <message>
        <source>JSON (*.json)</source>
        <translation>JSON (*.json)</translation>
    </message>
    <message>
        <source>Sh&amp;are</source>
        <extracomment>Room: about 70 px at 100 % (a 78 px button)</extracomment>
        <translation>&amp;Handys</translation>
    </message>
    <message>
        <source>Share the Results with Phones on the Track&apos;s Network</source>
        <translation>Ergebnisse mit Handys im Netzwerk der Strecke teilen</translation>
    </message>
    <message>
        <source>Li&amp;ve</source>
        <extracomment>Room: about 70 px at 100 % (a check box under the buttons, 15 px Arial)</extracomment>
        <translation>A&amp;uto</translation>
    </message>
    <message>
        <source>Download New Race Files by Themselves</source>
        <translation>Neue Renndateien selbsttätig abrufen</translation>
    </message>
    <message>
        <source>Live download</source>
        <translation>Auto-Abruf</translation>
    </message>
    <message numerus="yes">
        <source>%n new runs at %1; next at %2</source>
        <extracomment>Live download&apos;s status line: what the last fetch brought (%n runs new to the store, at the time %1) and when the next one is due (%2)</extracomment>
        <translation>
            <numerusform>%n neuer Lauf um %1; nächster Abruf um %2</numerusform>
            <numerusform>%n neue Läufe um %1; nächster Abruf um %2</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n new runs at %1</source>
        <extracomment>Live download&apos;s status line once it is off: what the last fetch brought</extracomment>
        <translation>
            <numerusform>%n neuer Lauf um %1</numerusform>
            <numerusform>%n neue Läufe um %1</numerusform>
        </translation>
    </message>
    <message>
        <source>Stopped at %1</source>
        <extracomment>Live download&apos;s status line after a fetch failed (%1: when); Live is off</extracomment>
        <translation>Angehalten um %1</translation>
    </message>
</context>
<context>
    <name>PortSetupDialog</name>
    <message>
        <source>Setup</source>
        <extracomment>The title of the dialog that sets the communication port</extracomment>
        <translation>Einrichtung</translation>
    </message>
    <message>
        <source>Connection Port:</source>
        <extracomment>Room: about 130 px at 100 % (bold 15 px Arial, the port number&apos;s field follows)</extracomment>
        <translation>Verbindungsport:</translation>
    </message>
    <message>
        <source>Halvex COM Port</source>
        <extracomment>Halvex is the timing system; COM is the name of a serial port on Windows</extracomment>
        <translation>Halvex-COM-Port</translation>
    </message>
    <message>
        <source>Connection port number</source>
        <translation>Nummer des Verbindungsports</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <extracomment>Room: about 67 px at 100 % (a 75 px button)</extracomment>
        <translation>&amp;Speichern</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <extracomment>Room: about 67 px at 100 % (a 75 px button)</extracomment>
        <translation>&amp;Abbrechen</translation>
    </message>
    <message>
        <source>Share Port:</source>
        <extracomment>Room: about 130 px at 100 % (bold 15 px Arial, the port number&apos;s field follows)</extracomment>
        <translation>Web-Port:</translation>
    </message>
    <message>
        <source>The port phones reach the shared results on (%1 to %2)</source>
        <translation>Der Port, über den Handys die geteilten Ergebnisse erreichen (%1 bis %2)</translation>
    </message>
    <message>
        <source>Share port number</source>
        <translation>Nummer des Web-Ports</translation>
    </message>
    <message>
        <source>Li&amp;ve interval (s):</source>
        <extracomment>Room: about 130 px at 100 % (bold 15 px Arial, the interval&apos;s field follows)</extracomment>
        <translation>Auto-&amp;Intervall (s):</translation>
    </message>
    <message>
        <source>Seconds between two fetches of Live download</source>
        <translation>Sekunden zwischen zwei Abrufen des Auto-Abrufs</translation>
    </message>
    <message>
        <source>Live interval in seconds</source>
        <translation>Auto-Intervall in Sekunden</translation>
    </message>
    <message>
        <source>The share port must be a number from %1 to %2.</source>
        <translation>Der Web-Port muss eine Zahl von %1 bis %2 sein.</translation>
    </message>
</context>
<context>
    <name>QCommandLineParser</name>
    <message>
        <source>Usage: %1</source>
        <translation>Aufruf: %1</translation>
    </message>
    <message>
        <source>[options]</source>
        <translation>[Optionen]</translation>
    </message>
    <message>
        <source>Options:</source>
        <translation>Optionen:</translation>
    </message>
    <message>
        <source>Arguments:</source>
        <translation>Argumente:</translation>
    </message>
    <message>
        <source>Displays help on commandline options.</source>
        <translation>Zeigt Hilfe zu den Kommandozeilenoptionen an.</translation>
    </message>
    <message>
        <source>Displays help including Qt specific options.</source>
        <translation>Zeigt Hilfe einschließlich Qt-spezifischer Optionen an.</translation>
    </message>
    <message>
        <source>Displays version information.</source>
        <translation>Zeigt Versionsinformation an.</translation>
    </message>
    <message>
        <source>Unknown option &apos;%1&apos;.</source>
        <translation>Unbekannte Option &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>Unknown options: %1.</source>
        <translation>Unbekannte Optionen: %1.</translation>
    </message>
    <message>
        <source>Missing value after &apos;%1&apos;.</source>
        <translation>Nach &apos;%1&apos; fehlt der Wert.</translation>
    </message>
    <message>
        <source>Unexpected value after &apos;%1&apos;.</source>
        <translation>Unerwarteter Wert nach &apos;%1&apos;.</translation>
    </message>
</context>
<context>
    <name>QFileDialog</name>
    <message>
        <source>Look in:</source>
        <translation>Suchen in:</translation>
    </message>
</context>
<context>
    <name>QFileSystemModel</name>
    <message>
        <source>Date Modified</source>
        <translation>Änderungsdatum</translation>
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
        <translation>&amp;Nein</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
</context>
<context>
    <name>QPrintPreviewDialog</name>
    <message>
        <source>Fit width</source>
        <translation>Breite anpassen</translation>
    </message>
    <message>
        <source>Fit page</source>
        <translation>Seite anpassen</translation>
    </message>
    <message>
        <source>Zoom in</source>
        <translation>Vergrößern</translation>
    </message>
    <message>
        <source>Zoom out</source>
        <translation>Verkleinern</translation>
    </message>
    <message>
        <source>First page</source>
        <translation>Erste Seite</translation>
    </message>
    <message>
        <source>Previous page</source>
        <translation>Vorige Seite</translation>
    </message>
    <message>
        <source>Next page</source>
        <translation>Nächste Seite</translation>
    </message>
    <message>
        <source>Last page</source>
        <translation>Letzte Seite</translation>
    </message>
</context>
<context>
    <name>RaceFileViewer</name>
    <message>
        <source>View Race File</source>
        <translation>Renndatei anzeigen</translation>
    </message>
    <message>
        <source>Viewing:</source>
        <extracomment>Before the name of the race file shown. Room: about 114 px at 100 % (bold 27 px Arial)</extracomment>
        <translation>Datei:</translation>
    </message>
    <message>
        <source>Runs of the race file</source>
        <translation>Läufe der Renndatei</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <extracomment>Room: about 73 px at 100 % (an 81 px button)</extracomment>
        <translation>&amp;Schließen</translation>
    </message>
    <message>
        <source>&amp;Print Slip…</source>
        <extracomment>&quot;Slip&quot; is a run&apos;s time slip. Room: about 97 px at 100 % (a 105 px button)</extracomment>
        <translation>&amp;Drucken…</translation>
    </message>
    <message>
        <source>Print &amp;All…</source>
        <extracomment>Prints the time slips of every run. Room: about 97 px at 100 % (a 105 px button)</extracomment>
        <translation>&amp;Alle Zettel…</translation>
    </message>
    <message>
        <source>&amp;Save PDF…</source>
        <extracomment>Room: about 97 px at 100 % (a 105 px button)</extracomment>
        <translation>Als &amp;PDF…</translation>
    </message>
    <message>
        <source>No File Selected</source>
        <translation>Keine Datei ausgewählt</translation>
    </message>
</context>
<context>
    <name>RunChart</name>
    <message>
        <source>Chart of the entry&apos;s runs</source>
        <translation>Diagramm der Läufe der Startnummer</translation>
    </message>
    <message>
        <source>Run</source>
        <extracomment>The chart&apos;s bottom axis: the runs of an entry, numbered in file order</extracomment>
        <translation>Lauf</translation>
    </message>
    <message>
        <source>ET and dial (s)</source>
        <extracomment>The chart&apos;s left axis: elapsed time and dial-in, in seconds</extracomment>
        <translation>ET und Dial-in (s)</translation>
    </message>
    <message>
        <source>Dial</source>
        <extracomment>The legend&apos;s entry for the dial-in of each run</extracomment>
        <translation>Dial-in</translation>
    </message>
    <message>
        <source>Foul</source>
        <extracomment>The legend&apos;s entry for the runs that fouled (red light)</extracomment>
        <translation>Rotlicht</translation>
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
        <translation>Laufprüfung</translation>
    </message>
    <message>
        <source>Track findings</source>
        <translation>Befunde zur Strecke</translation>
    </message>
    <message>
        <source>Double-click a Run to See It in the Race File</source>
        <translation>Doppelklick auf einen Lauf zeigt ihn in der Renndatei</translation>
    </message>
    <message>
        <source>Flagged runs</source>
        <translation>Markierte Läufe</translation>
    </message>
    <message>
        <source>Track</source>
        <extracomment>A heading: what the race files tell about the track (a slower lane, a silent beam)</extracomment>
        <translation>Strecke</translation>
    </message>
    <message>
        <source>Flagged Runs</source>
        <translation>Markierte Läufe</translation>
    </message>
    <message>
        <source>Checking the runs...</source>
        <translation>Läufe werden geprüft...</translation>
    </message>
    <message>
        <source>Cancelled: no findings shown. Check or uncheck a file to check again.</source>
        <translation>Abgebrochen: keine Befunde angezeigt. Haken Sie eine Datei an oder ab, um erneut zu prüfen.</translation>
    </message>
    <message>
        <source>%1 checked in %2: %3 flagged</source>
        <extracomment>The run check&apos;s outcome. %1 is &quot;%n runs&quot;, %2 is &quot;%n files&quot;, %3 the number of flagged runs.</extracomment>
        <translation>%1 in %2 geprüft: %3 markiert</translation>
    </message>
</context>
<context>
    <name>SettingsReadout</name>
    <message>
        <source>Printer:</source>
        <extracomment>A setting of the timing system. Room: about 115 px at 100 %</extracomment>
        <translation>Drucker:</translation>
    </message>
    <message>
        <source>Sign Setup:</source>
        <extracomment>A setting of the timing system. Room: about 115 px at 100 %</extracomment>
        <translation>Anzeigetafeln:</translation>
    </message>
    <message>
        <source>Tree Type:</source>
        <extracomment>A setting of the timing system. Room: about 115 px at 100 %</extracomment>
        <translation>Tree-Typ:</translation>
    </message>
    <message>
        <source>Tree Speed:</source>
        <extracomment>A setting of the timing system. Room: about 115 px at 100 %</extracomment>
        <translation>Tree-Tempo:</translation>
    </message>
    <message>
        <source>Top Bulb Lock:</source>
        <extracomment>A setting of the timing system. Room: about 115 px at 100 %</extracomment>
        <translation>Top-Bulb-Sperre:</translation>
    </message>
    <message>
        <source>Dual Red:</source>
        <extracomment>A setting of the timing system. Room: about 115 px at 100 %</extracomment>
        <translation>Dual Red:</translation>
    </message>
    <message>
        <source>Perfect Tree:</source>
        <extracomment>A setting of the timing system. Room: about 115 px at 100 %</extracomment>
        <translation>Perfect Tree:</translation>
    </message>
    <message>
        <source>Auto Reset:</source>
        <extracomment>A setting of the timing system. Room: about 115 px at 100 %</extracomment>
        <translation>Auto-Reset:</translation>
    </message>
    <message>
        <source>Real Red:</source>
        <extracomment>A setting of the timing system. Room: about 115 px at 100 %</extracomment>
        <translation>Real Red:</translation>
    </message>
    <message>
        <source>Autostart:</source>
        <extracomment>A setting of the timing system. Room: about 125 px at 100 %</extracomment>
        <translation>Autostart:</translation>
    </message>
    <message>
        <source>Autostart Time:</source>
        <extracomment>A setting of the timing system. Room: about 125 px at 100 %</extracomment>
        <translation>Autostart-Zeit:</translation>
    </message>
    <message>
        <source>Stage On Time:</source>
        <extracomment>A setting of the timing system. Room: about 125 px at 100 %</extracomment>
        <translation>Stage-Dauer:</translation>
    </message>
    <message>
        <source>Stage to Start:</source>
        <extracomment>A setting of the timing system. Room: about 125 px at 100 %</extracomment>
        <translation>Stage bis Start:</translation>
    </message>
    <message>
        <source>Start Delay:</source>
        <extracomment>A setting of the timing system. Room: about 125 px at 100 %</extracomment>
        <translation>Startverzögerung:</translation>
    </message>
    <message>
        <source>Auto Number:</source>
        <extracomment>A setting of the timing system. Room: about 125 px at 100 %</extracomment>
        <translation>Auto-Nummer:</translation>
    </message>
    <message>
        <source>Win Lights:</source>
        <extracomment>A setting of the timing system. Room: about 125 px at 100 %</extracomment>
        <translation>Siegerlicht:</translation>
    </message>
</context>
<context>
    <name>ShareWindow</name>
    <message>
        <source>Share results</source>
        <extracomment>The title of the window that serves the results to phones on the track&apos;s network</extracomment>
        <translation>Ergebnisse teilen</translation>
    </message>
    <message>
        <source>&amp;Address:</source>
        <translation>&amp;Adresse:</translation>
    </message>
    <message>
        <source>The address of this computer on the network the phones are on</source>
        <translation>Die Adresse dieses Computers im Netzwerk der Handys</translation>
    </message>
    <message>
        <source>Address to share on</source>
        <translation>Adresse zum Teilen</translation>
    </message>
    <message>
        <source>Addresses of this computer</source>
        <translation>Adressen dieses Computers</translation>
    </message>
    <message>
        <source>Shared race files</source>
        <translation>Geteilte Renndateien</translation>
    </message>
    <message>
        <source>&amp;Today&apos;s downloads</source>
        <translation>&amp;Heute abgerufene Dateien</translation>
    </message>
    <message>
        <source>Share the race files downloaded or changed today, new ones as they arrive</source>
        <translation>Die heute abgerufenen oder geänderten Renndateien teilen, neue, sobald sie eintreffen</translation>
    </message>
    <message>
        <source>&amp;Files ticked below</source>
        <translation>Unten angehakte &amp;Dateien</translation>
    </message>
    <message>
        <source>Share only the race files ticked in the list</source>
        <translation>Nur die in der Liste angehakten Renndateien teilen</translation>
    </message>
    <message>
        <source>Race files to share</source>
        <translation>Zu teilende Renndateien</translation>
    </message>
    <message>
        <source>Sharing</source>
        <translation>Teilen</translation>
    </message>
    <message>
        <source>&amp;Start</source>
        <extracomment>Room: a button that grows with its caption</extracomment>
        <translation>&amp;Starten</translation>
    </message>
    <message>
        <source>Start sharing the results on the address shown</source>
        <translation>Teilen der Ergebnisse unter der angezeigten Adresse starten</translation>
    </message>
    <message>
        <source>St&amp;op</source>
        <extracomment>Room: a button that grows with its caption</extracomment>
        <translation>St&amp;oppen</translation>
    </message>
    <message>
        <source>Stop sharing: phones can no longer reach the results</source>
        <translation>Teilen beenden: Handys erreichen die Ergebnisse nicht mehr</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <extracomment>Room: a button that grows with its caption</extracomment>
        <translation>S&amp;chließen</translation>
    </message>
    <message>
        <source>Close this window; the results stay shared until Stop</source>
        <translation>Dieses Fenster schließen; die Ergebnisse bleiben bis zum Stoppen geteilt</translation>
    </message>
    <message numerus="yes">
        <source>%n phone(s) asked in the last minute.</source>
        <translation>
            <numerusform>%n Handy hat in der letzten Minute angefragt.</numerusform>
            <numerusform>%n Handys haben in der letzten Minute angefragt.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n race file(s) shared.</source>
        <translation>
            <numerusform>%n Renndatei geteilt.</numerusform>
            <numerusform>%n Renndateien geteilt.</numerusform>
        </translation>
    </message>
    <message>
        <source>Phones on this network open the address above or scan the code.</source>
        <translation>Handys in diesem Netzwerk öffnen die Adresse oben oder scannen den Code.</translation>
    </message>
    <message>
        <source>Not shared</source>
        <extracomment>In place of the address while nothing is shared</extracomment>
        <translation>Nicht geteilt</translation>
    </message>
    <message>
        <source>Phones cannot reach the results.</source>
        <translation>Handys erreichen die Ergebnisse nicht.</translation>
    </message>
</context>
<context>
    <name>SlipSheet</name>
    <message>
        <source>Time slip</source>
        <extracomment>The name of the slip printer&apos;s paper size, shown by the print dialog</extracomment>
        <translation>Zeitzettel</translation>
    </message>
</context>
<context>
    <name>StatisticsWindow</name>
    <message>
        <source>Race Statistics</source>
        <translation>Rennstatistik</translation>
    </message>
    <message>
        <source>&amp;Leave out flagged runs</source>
        <translation>Markierte Läufe &amp;weglassen</translation>
    </message>
    <message>
        <source>Count Only the Runs the Run Check Does Not Flag</source>
        <translation>Nur die Läufe zählen, die die Laufprüfung nicht markiert</translation>
    </message>
    <message>
        <source>&amp;MPH files</source>
        <extracomment>The tab of the race files that hold speeds in miles per hour (MPH stays as it is)</extracomment>
        <translation>&amp;MPH-Dateien</translation>
    </message>
    <message>
        <source>&amp;KPH files</source>
        <extracomment>The tab of the race files that hold speeds in kilometres per hour (KPH stays as it is)</extracomment>
        <translation>&amp;KPH-Dateien</translation>
    </message>
    <message>
        <source>Speed unit</source>
        <translation>Geschwindigkeitseinheit</translation>
    </message>
    <message>
        <source>Figures of each entry</source>
        <translation>Werte jeder Startnummer</translation>
    </message>
    <message>
        <source>Save &amp;Chart</source>
        <translation>&amp;Diagramm speichern</translation>
    </message>
    <message>
        <source>Save the Chart as a PNG Picture</source>
        <translation>Diagramm als PNG-Bild speichern</translation>
    </message>
    <message>
        <source>Counting the runs...</source>
        <translation>Läufe werden gezählt...</translation>
    </message>
    <message>
        <source>Cancelled: no figures shown. Check or uncheck a file to count again.</source>
        <translation>Abgebrochen: keine Werte angezeigt. Haken Sie eine Datei an oder ab, um erneut zu zählen.</translation>
    </message>
    <message numerus="yes">
        <source>%n entries</source>
        <extracomment>An entry is a car&apos;s number in the race files</extracomment>
        <translation>
            <numerusform>%n Startnummer</numerusform>
            <numerusform>%n Startnummern</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 of %2 in %3, flagged runs left out</source>
        <extracomment>What the statistics counted. %1 is &quot;%n runs&quot;, %2 is &quot;%n entries&quot;, %3 is &quot;%n files&quot;; the runs the run check flags were not counted.</extracomment>
        <translation>%1 von %2 in %3, markierte Läufe weggelassen</translation>
    </message>
    <message>
        <source>%1 of %2 in %3</source>
        <extracomment>What the statistics counted. %1 is &quot;%n runs&quot;, %2 is &quot;%n entries&quot;, %3 is &quot;%n files&quot;.</extracomment>
        <translation>%1 von %2 in %3</translation>
    </message>
    <message>
        <source>Times in seconds. The files hold speeds in miles per hour and in kilometres per hour: each unit&apos;s files are counted apart, shown on their own tab.</source>
        <translation>Zeiten in Sekunden. Die Dateien enthalten Geschwindigkeiten in Meilen pro Stunde und in Kilometern pro Stunde: die Dateien jeder Einheit werden getrennt gezählt und auf einem eigenen Tab gezeigt.</translation>
    </message>
    <message>
        <source>Times in seconds, speeds in kilometres per hour.</source>
        <translation>Zeiten in Sekunden, Geschwindigkeiten in Kilometern pro Stunde.</translation>
    </message>
    <message>
        <source>Times in seconds, speeds in miles per hour.</source>
        <translation>Zeiten in Sekunden, Geschwindigkeiten in Meilen pro Stunde.</translation>
    </message>
    <message>
        <source>Entry %1: ET, dial and RT of each run in file order</source>
        <extracomment>The chart&apos;s title; %1 is the entry, a car&apos;s number</extracomment>
        <translation>Startnummer %1: ET, Dial-in und RT jedes Laufs in Dateireihenfolge</translation>
    </message>
    <message>
        <source>Unable to write %1: %2</source>
        <extracomment>%1 is the picture&apos;s path, %2 the system&apos;s reason</extracomment>
        <translation>%1 kann nicht geschrieben werden: %2</translation>
    </message>
</context>
<context>
    <name>UserGuide</name>
    <message>
        <source>Unable to find the user guide. It belongs in one of these places:
%1</source>
        <translation>Das Benutzerhandbuch wurde nicht gefunden. Es gehört an einen dieser Orte:
%1</translation>
    </message>
    <message>
        <source>Unable to open the user guide %1 in a web browser.</source>
        <translation>Das Benutzerhandbuch %1 kann nicht in einem Webbrowser geöffnet werden.</translation>
    </message>
</context>
<context>
    <name>Widgets</name>
    <message>
        <source>Race Files</source>
        <extracomment>A heading over a list of race files. Room: about 160 px at 100 % (bold 24 px Arial in the main window)</extracomment>
        <translation>Renndateien</translation>
    </message>
</context>
<context>
    <name>varrow::TimingSystemSession</name>
    <message>
        <source>Halvex Port Not Found</source>
        <translation>Halvex-Port nicht gefunden</translation>
    </message>
</context>
<context>
    <name>varrow::analysis::RunCheck</name>
    <message>
        <source>File</source>
        <extracomment>Run check table heading: the race file; the window&apos;s columns are narrow</extracomment>
        <translation>Datei</translation>
    </message>
    <message>
        <source>Run</source>
        <extracomment>Run check table heading: the run (or pair) number the viewer shows</extracomment>
        <translation>Lauf</translation>
    </message>
    <message>
        <source>Lane</source>
        <extracomment>Run check table heading: the lane&apos;s letter</extracomment>
        <translation>Bahn</translation>
    </message>
    <message>
        <source>Entry</source>
        <extracomment>Run check table heading: the car&apos;s entry</extracomment>
        <translation>Startnr.</translation>
    </message>
    <message>
        <source>Check</source>
        <extracomment>Run check table heading: the name of the check that flagged the run</extracomment>
        <translation>Prüfung</translation>
    </message>
    <message>
        <source>Detail</source>
        <extracomment>Run check table heading: what the check found</extracomment>
        <translation>Befund</translation>
    </message>
    <message>
        <source>missing</source>
        <extracomment>The check&apos;s name in the Check column: a timing point read nothing. One short word: the CSV keeps the English name</extracomment>
        <translation>fehlt</translation>
    </message>
    <message>
        <source>order</source>
        <extracomment>The check&apos;s name: a single-lane run&apos;s times out of order. One short word</extracomment>
        <translation>Folge</translation>
    </message>
    <message>
        <source>speed</source>
        <extracomment>The check&apos;s name: ET times speed far from the file&apos;s median. One short word
----------
A timing point in the run check&apos;s findings: the speed trap</extracomment>
        <translation>Speed</translation>
    </message>
    <message>
        <source>margin</source>
        <extracomment>The check&apos;s name: the recorded margin of victory does not match the times</extracomment>
        <translation>Vorsprung</translation>
    </message>
    <message>
        <source>winner</source>
        <extracomment>The check&apos;s name: the recorded winner is not the one the times give</extracomment>
        <translation>Sieger</translation>
    </message>
    <message>
        <source>outlier</source>
        <extracomment>The check&apos;s name: an ET far from the entry&apos;s other runs</extracomment>
        <translation>Ausreißer</translation>
    </message>
    <message>
        <source>lane</source>
        <extracomment>The check&apos;s name of a track finding: one lane times slower</extracomment>
        <translation>Bahn</translation>
    </message>
    <message>
        <source>beam</source>
        <extracomment>The check&apos;s name of a track finding: a beam often reads nothing</extracomment>
        <translation>Schranke</translation>
    </message>
    <message>
        <source>L</source>
        <extracomment>The left lane in the run check&apos;s Lane column: one letter (the CSV keeps &quot;L&quot;)</extracomment>
        <translation>L</translation>
    </message>
    <message>
        <source>R</source>
        <extracomment>The right lane in the run check&apos;s Lane column: one letter (the CSV keeps &quot;R&quot;)</extracomment>
        <translation>R</translation>
    </message>
    <message>
        <source>No lane or beam finding</source>
        <translation>Kein Befund zu Bahn oder Lichtschranke</translation>
    </message>
    <message>
        <source>No reading from the %1</source>
        <extracomment>%1 names the timing points read nothing from: &quot;ET beam&quot;, &quot;60 ft and ET beams&quot;</extracomment>
        <translation>Kein Messwert der %1</translation>
    </message>
    <message>
        <source>%1 %2 is not after %3 %4</source>
        <extracomment>A single-lane run&apos;s times out of order: %1 and %3 are timing points (60 ft, mid ET, ET), %2 and %4 their times</extracomment>
        <translation>%1 %2 ist nicht später als %3 %4</translation>
    </message>
    <message>
        <source>ET × speed %1 is %2 % above this file&apos;s %3</source>
        <extracomment>%1 is the run&apos;s ET times its speed, %2 how far off in per cent, %3 the file&apos;s median of the same product</extracomment>
        <translation>ET × Speed %1 liegt %2 % über dem Median %3 dieser Datei</translation>
    </message>
    <message>
        <source>ET × speed %1 is %2 % below this file&apos;s %3</source>
        <extracomment>As above, the run&apos;s product below the file&apos;s median</extracomment>
        <translation>ET × Speed %1 liegt %2 % unter dem Median %3 dieser Datei</translation>
    </message>
    <message>
        <source>Margin %1 recorded; the times give %2</source>
        <extracomment>%1 is the margin of victory the timing system recorded, %2 the one the times give</extracomment>
        <translation>Vorsprung %1 erfasst; laut Zeiten %2</translation>
    </message>
    <message>
        <source>Margins of %1 not judged: they follow another rule</source>
        <extracomment>A track finding: %1 is a race file whose margins are recorded another way</extracomment>
        <translation>Vorsprünge in %1 nicht bewertet: sie folgen einer anderen Regel</translation>
    </message>
    <message>
        <source>%1 recorded as winner; the times give %2: %3</source>
        <extracomment>%1 and %2 are lanes (Left, Right), %3 why the times give %2: &quot;Left fouled&quot;, &quot;Right broke out: ET ... under its ... dial&quot;</extracomment>
        <translation>%1 als Sieger erfasst; laut Zeiten %2: %3</translation>
    </message>
    <message>
        <source>ET %1 is %2 s slower than the median %3 of this entry&apos;s %4 other runs</source>
        <extracomment>%1 is the run&apos;s ET, %2 seconds off, %3 the median ET of the entry&apos;s other runs, %4 how many they are (at least 4)</extracomment>
        <translation>ET %1 ist %2 s langsamer als der Median %3 der %4 anderen Läufe dieser Startnummer</translation>
    </message>
    <message>
        <source>ET %1 is %2 s faster than the median %3 of this entry&apos;s %4 other runs</source>
        <extracomment>As above, the run faster than the median</extracomment>
        <translation>ET %1 ist %2 s schneller als der Median %3 der %4 anderen Läufe dieser Startnummer</translation>
    </message>
    <message>
        <source>Right lane times %1 s slower than left (%2 entries)</source>
        <extracomment>A track finding: %1 is the seconds between the lanes&apos; mean ETs, %2 the entries that ran in both lanes (at least 8)</extracomment>
        <translation>Die rechte Bahn ist %1 s langsamer als die linke (%2 Startnummern)</translation>
    </message>
    <message>
        <source>Right lane times %1 s faster than left (%2 entries)</source>
        <extracomment>As above, the right lane faster</extracomment>
        <translation>Die rechte Bahn ist %1 s schneller als die linke (%2 Startnummern)</translation>
    </message>
    <message numerus="yes">
        <source>%1 lane %2 beam: %3 of %n runs without a time</source>
        <extracomment>A track finding: %1 is the lane (Left, Right), %2 the timing point (60 ft, mid ET, speed, ET), %3 the runs that lane&apos;s beam read nothing in, of %n that ran</extracomment>
        <translation>
            <numerusform>Bahn %1, Lichtschranke %2: %3 von %n Lauf ohne Zeit</numerusform>
            <numerusform>Bahn %1, Lichtschranke %2: %3 von %n Läufen ohne Zeit</numerusform>
        </translation>
    </message>
    <message>
        <source>Left</source>
        <extracomment>A lane in the run check&apos;s findings: &quot;Left recorded as winner&quot;, &quot;Left fouled&quot;</extracomment>
        <translation>Links</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Rechts</translation>
    </message>
    <message>
        <source>60 ft</source>
        <extracomment>A timing point in the run check&apos;s findings: the sixty-foot beam</extracomment>
        <translation>60 ft</translation>
    </message>
    <message>
        <source>mid ET</source>
        <extracomment>A timing point in the run check&apos;s findings: the ET at half track</extracomment>
        <translation>Mid ET</translation>
    </message>
    <message>
        <source>ET</source>
        <extracomment>A timing point in the run check&apos;s findings: the finish line&apos;s elapsed time</extracomment>
        <translation>ET</translation>
    </message>
    <message>
        <source>%1 beam</source>
        <extracomment>One timing point&apos;s beam (%1: 60 ft, mid ET, speed, ET), after &quot;No reading from the&quot;</extracomment>
        <translation>Lichtschranke %1</translation>
    </message>
    <message>
        <source>%1 and %2 beams</source>
        <translation>Lichtschranken %1 und %2</translation>
    </message>
    <message>
        <source>%1, %2 and %3 beams</source>
        <translation>Lichtschranken %1, %2 und %3</translation>
    </message>
    <message>
        <source>%1, %2, %3 and %4 beams</source>
        <translation>Lichtschranken %1, %2, %3 und %4</translation>
    </message>
    <message>
        <source>%1 fouled</source>
        <extracomment>Why the times give the other lane the win: %1 (Left, Right) left early</extracomment>
        <translation>%1 hatte Rotlicht</translation>
    </message>
    <message>
        <source>%1 broke out: ET %2 under its %3 dial</source>
        <extracomment>Why the times give the other lane the win: %1 (Left, Right) ran its ET %2 quicker than its dial-in %3</extracomment>
        <translation>%1 mit Breakout: ET %2 unter dem Dial-in %3</translation>
    </message>
    <message>
        <source>both broke out; %1 by less (%2 against %3)</source>
        <extracomment>Why the times give %1 (Left, Right) the win: both ran under their dial-ins, %1 by %2 seconds, the other by %3</extracomment>
        <translation>beide mit Breakout; %1 knapper (%2 gegen %3)</translation>
    </message>
    <message>
        <source>RT + ET - dial %1 %2 against %3 %4</source>
        <extracomment>Why the times give %1 the win: its reaction time plus elapsed time less its dial-in (%2) against the other lane&apos;s (%3 %4)</extracomment>
        <translation>RT + ET - Dial %1 %2 gegen %3 %4</translation>
    </message>
    <message>
        <source>1 record after its run count not checked</source>
        <translation>1 Datensatz nach der Laufanzahl nicht geprüft</translation>
    </message>
    <message numerus="yes">
        <source>%n records after its run count not checked</source>
        <extracomment>Why records of a two-lane file were not checked: they come after the file&apos;s run count</extracomment>
        <translation>
            <numerusform>%n Datensatz nach der Laufanzahl nicht geprüft</numerusform>
            <numerusform>%n Datensätze nach der Laufanzahl nicht geprüft</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>short last record of %n bytes not checked</source>
        <extracomment>Why the end of a file was not checked: its last record is short, only %n bytes</extracomment>
        <translation>
            <numerusform>kurzer letzter Datensatz mit %n Byte nicht geprüft</numerusform>
            <numerusform>kurzer letzter Datensatz mit %n Bytes nicht geprüft</numerusform>
        </translation>
    </message>
    <message>
        <source>cannot be read: %1</source>
        <extracomment>Why a file was not checked: %1 is the system&apos;s reason</extracomment>
        <translation>nicht lesbar: %1</translation>
    </message>
</context>
<context>
    <name>varrow::analysis::Statistics</name>
    <message>
        <source>1 record after its run count not counted</source>
        <translation>1 Datensatz nach der Laufanzahl nicht gezählt</translation>
    </message>
    <message numerus="yes">
        <source>%n records after its run count not counted</source>
        <extracomment>Why records of a two-lane file were not counted: they come after the file&apos;s run count</extracomment>
        <translation>
            <numerusform>%n Datensatz nach der Laufanzahl nicht gezählt</numerusform>
            <numerusform>%n Datensätze nach der Laufanzahl nicht gezählt</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>short last record of %n bytes not counted</source>
        <extracomment>Why the end of a file was not counted: its last record is short, only %n bytes</extracomment>
        <translation>
            <numerusform>kurzer letzter Datensatz mit %n Byte nicht gezählt</numerusform>
            <numerusform>kurzer letzter Datensatz mit %n Bytes nicht gezählt</numerusform>
        </translation>
    </message>
    <message>
        <source>cannot be read: %1</source>
        <extracomment>Why a file was not counted: %1 is the system&apos;s reason</extracomment>
        <translation>nicht lesbar: %1</translation>
    </message>
    <message>
        <source>Entry</source>
        <extracomment>Statistics table heading: the car&apos;s entry. The table&apos;s columns are narrow: keep each heading about as short as the English</extracomment>
        <translation>Startnr.</translation>
    </message>
    <message>
        <source>Runs</source>
        <extracomment>Statistics table heading: how many runs</extracomment>
        <translation>Läufe</translation>
    </message>
    <message>
        <source>Wins</source>
        <extracomment>Statistics table heading: how many won</extracomment>
        <translation>Siege</translation>
    </message>
    <message>
        <source>Losses</source>
        <extracomment>Statistics table heading: how many lost</extracomment>
        <translation>Niederl.</translation>
    </message>
    <message>
        <source>Fouls</source>
        <extracomment>Statistics table heading: how many red lights (left early)</extracomment>
        <translation>Rotlicht</translation>
    </message>
    <message>
        <source>Best RT</source>
        <extracomment>Statistics table heading: the best reaction time</extracomment>
        <translation>Beste RT</translation>
    </message>
    <message>
        <source>Avg RT</source>
        <extracomment>Statistics table heading: the average reaction time</extracomment>
        <translation>Ø RT</translation>
    </message>
    <message>
        <source>Best ET</source>
        <extracomment>Statistics table heading: the best elapsed time</extracomment>
        <translation>Beste ET</translation>
    </message>
    <message>
        <source>Avg ET</source>
        <extracomment>Statistics table heading: the average elapsed time</extracomment>
        <translation>Ø ET</translation>
    </message>
    <message>
        <source>ET SD</source>
        <extracomment>Statistics table heading: the standard deviation of the elapsed times</extracomment>
        <translation>ET σ</translation>
    </message>
    <message>
        <source>Best MPH</source>
        <extracomment>Statistics table heading: the best speed in miles per hour</extracomment>
        <translation>Max. MPH</translation>
    </message>
    <message>
        <source>Breakouts</source>
        <extracomment>Statistics table heading: runs quicker than the dial-in</extracomment>
        <translation>Breakouts</translation>
    </message>
    <message>
        <source>Best KPH</source>
        <extracomment>Statistics table heading: the best speed in kilometres per hour</extracomment>
        <translation>Max. KPH</translation>
    </message>
</context>
<context>
    <name>varrow::app::CommandLine</name>
    <message>
        <source>Writes the CSV export of &lt;file&gt;, the same bytes as the window&apos;s Export button, to OUT.csv or, without it, to standard output. With --stats or --check: writes their table as CSV to &lt;file&gt;.</source>
        <extracomment>Help of --csv; &lt;file&gt; is the value&apos;s name as translated below</extracomment>
        <translation>Schreibt den CSV-Export von &lt;datei&gt;, Byte für Byte wie die Schaltfläche Exportieren im Fenster, nach AUSGABE.csv oder, ohne diese, auf die Standardausgabe. Mit --stats oder --check: schreibt deren Tabelle als CSV nach &lt;datei&gt;.</translation>
    </message>
    <message>
        <source>file</source>
        <extracomment>The value of --csv in the help: --csv &lt;file&gt;</extracomment>
        <translation>datei</translation>
    </message>
    <message>
        <source>Writes the time slip of every run of race file &lt;file&gt; to OUT.pdf.</source>
        <extracomment>Help of --slips</extracomment>
        <translation>Schreibt den Zeitzettel jedes Laufs der Renndatei &lt;datei&gt; nach AUSGABE.pdf.</translation>
    </message>
    <message>
        <source>Paper of the slips: a4, letter (several slips a page) or roll (a 3-inch slip printer, one slip a page). Default: the regional settings&apos; paper.</source>
        <extracomment>Help of --paper: a4, letter and roll are typed as they stand</extracomment>
        <translation>Papier der Zeitzettel: a4, letter (mehrere Zettel pro Seite) oder roll (ein Zeitzetteldrucker mit 3-Zoll-Rolle, ein Zettel pro Seite). Vorgabe: das Papier der Regionaleinstellungen.</translation>
    </message>
    <message>
        <source>paper</source>
        <extracomment>The value of --paper in the help: --paper &lt;paper&gt;</extracomment>
        <translation>papier</translation>
    </message>
    <message>
        <source>Prints the statistics of the race files, one row per entry, as aligned text (or as CSV with --csv).</source>
        <extracomment>Help of --stats</extracomment>
        <translation>Gibt die Statistik der Renndateien aus, eine Zeile pro Startnummer, als ausgerichteten Text (oder mit --csv als CSV).</translation>
    </message>
    <message>
        <source>Checks the runs of the race files: prints what they say about the track (a lane or a beam), then one line per flagged run with the reason (or writes them as CSV with --csv). A flag is a question, not a verdict.</source>
        <extracomment>Help of --check</extracomment>
        <translation>Prüft die Läufe der Renndateien: gibt aus, was sie über die Strecke sagen (eine Bahn oder eine Lichtschranke), dann eine Zeile pro markiertem Lauf mit dem Grund (oder schreibt sie mit --csv als CSV). Eine Markierung ist eine Frage, kein Urteil.</translation>
    </message>
    <message>
        <source>Speaks the language &lt;code&gt; for this session: %1, or en for English. Without it, %2 chooses, else the desktop&apos;s language.</source>
        <extracomment>Help of --language: %1 lists the language codes, %2 the environment variable</extracomment>
        <translation>Spricht in dieser Sitzung die Sprache &lt;kürzel&gt;: %1, oder en für Englisch. Ohne diese Option wählt %2, sonst die Sprache des Desktops.</translation>
    </message>
    <message>
        <source>code</source>
        <extracomment>The value of --language in the help: --language &lt;code&gt;</extracomment>
        <translation>kürzel</translation>
    </message>
    <message>
        <source>--paper goes with --slips only.</source>
        <translation>--paper gibt es nur zusammen mit --slips.</translation>
    </message>
    <message>
        <source>--slips takes one race file and one PDF file: --slips RACEFILE OUT.pdf</source>
        <translation>--slips braucht eine Renndatei und eine PDF-Datei: --slips RENNDATEI AUSGABE.pdf</translation>
    </message>
    <message>
        <source>--stats takes one race file or more.</source>
        <translation>--stats braucht eine oder mehrere Renndateien.</translation>
    </message>
    <message>
        <source>--check takes one race file or more.</source>
        <translation>--check braucht eine oder mehrere Renndateien.</translation>
    </message>
    <message>
        <source>--csv takes one race file and at most one CSV file: --csv RACEFILE [OUT.csv]</source>
        <translation>--csv braucht eine Renndatei und höchstens eine CSV-Datei: --csv RENNDATEI [AUSGABE.csv]</translation>
    </message>
    <message>
        <source>Unable to write to standard output: %1</source>
        <extracomment>%1 is the system&apos;s reason</extracomment>
        <translation>Schreiben auf die Standardausgabe nicht möglich: %1</translation>
    </message>
    <message>
        <source>Skipped: %1 (%2)</source>
        <extracomment>A file (%1) the statistics or the run check passed over, and why (%2)</extracomment>
        <translation>Übersprungen: %1 (%2)</translation>
    </message>
    <message>
        <source>No run flagged</source>
        <translation>Kein Lauf markiert</translation>
    </message>
    <message>
        <source>Licence: GNU General Public License, version 3 or later (GPL-3.0-or-later)</source>
        <extracomment>The licence&apos;s name and its short identifier stand as they are where the licence has no official translation</extracomment>
        <translation>Lizenz: GNU General Public License, Version 3 oder später (GPL-3.0-or-later)</translation>
    </message>
    <message>
        <source>Try &apos;varrow-connect --help&apos; for more information.</source>
        <extracomment>After a usage error; the command in quotes stands as it is</extracomment>
        <translation>Weitere Informationen mit &apos;varrow-connect --help&apos;.</translation>
    </message>
    <message>
        <source>Unknown paper &apos;%1&apos;: give a4, letter or roll.</source>
        <extracomment>A usage error of --paper: a4, letter and roll are typed as they stand</extracomment>
        <translation>Unbekanntes Papier &apos;%1&apos;: geben Sie a4, letter oder roll an.</translation>
    </message>
    <message>
        <source>files</source>
        <extracomment>The name of the arguments after the options, in the help&apos;s list of them</extracomment>
        <translation>dateien</translation>
    </message>
    <message>
        <source>[files...]</source>
        <extracomment>The arguments after the options in the help&apos;s first line: keep the brackets and the dots</extracomment>
        <translation>[dateien...]</translation>
    </message>
    <message>
        <source>Writes the results page of the race files to &lt;page&gt;: one HTML file that needs nothing beside it, with every run, the best of each entry and the run check&apos;s flags, which a racer searches by entry number.</source>
        <translation>Schreibt die Ergebnisseite der Renndateien nach &lt;page&gt;: eine einzige HTML-Datei, die nichts weiter braucht, mit jedem Lauf, den Bestwerten jeder Startnummer und den Markierungen der Laufprüfung; ein Fahrer sucht darin nach seiner Startnummer.</translation>
    </message>
    <message>
        <source>Writes the race data of the race files to &lt;data&gt; as JSON: every field of every run as recorded and as a number, with the winner, the margin, the fouls, the breakouts and the run check&apos;s flags.</source>
        <translation>Schreibt die Renndaten der Renndateien als JSON nach &lt;data&gt;: jedes Feld jedes Laufs wie aufgezeichnet und als Zahl, mit dem Sieger, dem Vorsprung, den Rotlichtern, den Breakouts und den Markierungen der Laufprüfung.</translation>
    </message>
    <message>
        <source>%1 takes the output file and one race file or more: %1 %2 RACEFILE...</source>
        <translation>%1 braucht die Ausgabedatei und eine oder mehrere Renndateien: %1 %2 RENNDATEI...</translation>
    </message>
    <message>
        <source>Shares the results page and the race data of the race files (or of the race files in a folder, new ones included) with phones on this network, read-only, until Ctrl+C.</source>
        <extracomment>Help of --serve</extracomment>
        <translation>Teilt die Ergebnisseite und die Renndaten der Renndateien (oder der Renndateien eines Ordners, neue eingeschlossen) schreibgeschützt mit Handys in diesem Netzwerk, bis Strg+C.</translation>
    </message>
    <message>
        <source>The port --serve listens on (default: %1).</source>
        <extracomment>Help of --port</extracomment>
        <translation>Der Port, auf dem --serve lauscht (Vorgabe: %1).</translation>
    </message>
    <message>
        <source>port</source>
        <extracomment>The value of --port in the help: --port &lt;port&gt;</extracomment>
        <translation>port</translation>
    </message>
    <message>
        <source>The address of this computer --serve listens on (default: the one on the default route).</source>
        <extracomment>Help of --address</extracomment>
        <translation>Die Adresse dieses Computers, auf der --serve lauscht (Vorgabe: die der Standardroute).</translation>
    </message>
    <message>
        <source>address</source>
        <extracomment>The value of --address in the help: --address &lt;address&gt;</extracomment>
        <translation>adresse</translation>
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
        <translation>Varrow Connect: das Dienstprogramm des Bedieners für die Zeitmessanlage Halvex.
Ohne Argumente startet das Fenster; mit Argumenten bearbeitet das Programm Renndateien und beendet sich.

  varrow-connect --csv RENNDATEI [AUSGABE.csv]
  varrow-connect --slips RENNDATEI AUSGABE.pdf [--paper PAPIER]
  varrow-connect --stats RENNDATEI... [--csv AUSGABE.csv]
  varrow-connect --check RENNDATEI... [--csv AUSGABE.csv]
  varrow-connect --html AUSGABE.html RENNDATEI...
  varrow-connect --json AUSGABE.json RENNDATEI...
  varrow-connect --serve [--port N] [--address A] ORDNER|RENNDATEI...

Exit-Status: 0 erledigt (--serve: mit Strg+C beendet), 1 eine Datei konnte nicht gelesen oder geschrieben werden, 2 falsche Argumente, 3 --serve konnte nicht starten (der Port ist belegt, die Adresse gehört nicht zu diesem Computer).</translation>
    </message>
    <message>
        <source>OUT.csv, OUT.pdf, the race files of --stats, --check, --html and --json, or the folder or race files of --serve.</source>
        <extracomment>Help of the arguments after the options</extracomment>
        <translation>AUSGABE.csv, AUSGABE.pdf, die Renndateien von --stats, --check, --html und --json oder der Ordner oder die Renndateien von --serve.</translation>
    </message>
    <message>
        <source>Give one of --csv, --slips, --stats, --check, --html, --json and --serve.</source>
        <translation>Geben Sie eine der Optionen --csv, --slips, --stats, --check, --html, --json oder --serve an.</translation>
    </message>
    <message>
        <source>--port and --address go with --serve only.</source>
        <translation>--port und --address gibt es nur zusammen mit --serve.</translation>
    </message>
    <message>
        <source>--serve takes a folder or one race file or more.</source>
        <translation>--serve braucht einen Ordner oder eine oder mehrere Renndateien.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a port: give a number from 0 to 65535.</source>
        <translation>&apos;%1&apos; ist kein Port: geben Sie eine Zahl von 0 bis 65535 an.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not an IP address (such as 192.168.1.20).</source>
        <translation>&apos;%1&apos; ist keine IP-Adresse (wie etwa 192.168.1.20).</translation>
    </message>
    <message numerus="yes">
        <source>Sharing %n race file(s).</source>
        <translation>
            <numerusform>%n Renndatei wird geteilt.</numerusform>
            <numerusform>%n Renndateien werden geteilt.</numerusform>
        </translation>
    </message>
    <message>
        <source>The results are at %1 for phones on this network. Press Ctrl+C to stop.</source>
        <translation>Die Ergebnisse stehen für Handys in diesem Netzwerk unter %1 bereit. Beenden mit Strg+C.</translation>
    </message>
    <message>
        <source>Stopped sharing.</source>
        <translation>Teilen beendet.</translation>
    </message>
</context>
<context>
    <name>varrow::link::Connect</name>
    <message>
        <source>Error Disconnecting from Halvex</source>
        <translation>Fehler beim Trennen von Halvex</translation>
    </message>
</context>
<context>
    <name>varrow::link::Layout</name>
    <message>
        <source>Trap: %1m</source>
        <extracomment>The speed trap&apos;s length (%1, one or two digits) in metres, beside the speed squares of the track&apos;s layout drawing: keep it as short as the English</extracomment>
        <translation>Trap: %1 m</translation>
    </message>
    <message>
        <source>Trap: %1ft</source>
        <extracomment>The speed trap&apos;s length (%1, one or two digits) in feet, as short as the English</extracomment>
        <translation>Trap: %1 ft</translation>
    </message>
    <message>
        <source>Left Lane</source>
        <extracomment>The lane a single-lane track runs on, at the top of its layout drawing: keep it as short as the English</extracomment>
        <translation>Linke Bahn</translation>
    </message>
    <message>
        <source>Right Lane</source>
        <translation>Rechte Bahn</translation>
    </message>
</context>
<context>
    <name>varrow::link::Link</name>
    <message>
        <source>No port number is known.</source>
        <translation>Es ist keine Portnummer bekannt.</translation>
    </message>
</context>
<context>
    <name>varrow::link::Messages</name>
    <message>
        <source>No Response from Halvex</source>
        <translation>Keine Antwort von Halvex</translation>
    </message>
    <message>
        <source>Invalid Response from Halvex</source>
        <translation>Ungültige Antwort von Halvex</translation>
    </message>
    <message>
        <source>Error Connecting to Halvex</source>
        <translation>Fehler beim Verbinden mit Halvex</translation>
    </message>
</context>
<context>
    <name>varrow::link::Settings</name>
    <message>
        <source>On</source>
        <extracomment>A setting of the timing system that is switched on; the settings column is narrow</extracomment>
        <translation>Ein</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Aus</translation>
    </message>
    <message>
        <source>RT Only</source>
        <extracomment>What the scoreboard signs show: the reaction time only; a narrow column</extracomment>
        <translation>Nur RT</translation>
    </message>
    <message>
        <source>RT &amp; ET</source>
        <extracomment>What the signs show: the reaction time and the elapsed time</extracomment>
        <translation>RT &amp; ET</translation>
    </message>
    <message>
        <source>ET Only</source>
        <extracomment>What the signs show: the elapsed time only</extracomment>
        <translation>Nur ET</translation>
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
        <translation>Alle</translation>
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
        <translation>k. A.</translation>
    </message>
</context>
<context>
    <name>varrow::output::Csv</name>
    <message>
        <source>Unable to read the race file: %1</source>
        <translation>Die Renndatei kann nicht gelesen werden: %1</translation>
    </message>
    <message>
        <source>Unable to write the CSV file: %1</source>
        <translation>Die CSV-Datei kann nicht geschrieben werden: %1</translation>
    </message>
</context>
<context>
    <name>varrow::output::ResultsPage</name>
    <message>
        <source>Best of each entry</source>
        <translation>Bestwerte jeder Startnummer</translation>
    </message>
    <message>
        <source>Every run (%1)</source>
        <translation>Alle Läufe (%1)</translation>
    </message>
    <message>
        <source>⚑ marks a run the run check flagged: a question for the operator, not a verdict.</source>
        <translation>⚑ kennzeichnet einen Lauf, den die Laufprüfung markiert hat: eine Frage an den Bediener, kein Urteil.</translation>
    </message>
    <message>
        <source>en</source>
        <comment>The language of the results page as a BCP 47 tag (en, de, fr-CA): the language of this translation.</comment>
        <translation>de</translation>
    </message>
    <message>
        <source>Race results</source>
        <translation>Rennergebnisse</translation>
    </message>
    <message>
        <source>The runs of entry %1.</source>
        <translation>Die Läufe der Startnummer %1.</translation>
    </message>
    <message>
        <source>No run of entry %1 in these race files.</source>
        <translation>Kein Lauf der Startnummer %1 in diesen Renndateien.</translation>
    </message>
    <message>
        <source>No run of entry %1 in this race file.</source>
        <translation>Kein Lauf der Startnummer %1 in dieser Renndatei.</translation>
    </message>
    <message>
        <source>Entry number</source>
        <translation>Startnummer</translation>
    </message>
    <message>
        <source>Not included: %1 (%2)</source>
        <translation>Nicht enthalten: %1 (%2)</translation>
    </message>
    <message>
        <source>What the run check says about the track</source>
        <translation>Was die Laufprüfung über die Strecke sagt</translation>
    </message>
    <message>
        <source>Made with %1.</source>
        <translation>Erstellt mit %1.</translation>
    </message>
    <message numerus="yes">
        <source>%n of these runs appear in an earlier file and are counted there.</source>
        <extracomment>A race file&apos;s runs that an earlier file on the results page holds</extracomment>
        <translation>
            <numerusform>%n dieser Läufe steht in einer früheren Datei und wird dort gezählt.</numerusform>
            <numerusform>%n dieser Läufe stehen in einer früheren Datei und werden dort gezählt.</numerusform>
        </translation>
    </message>
    <message>
        <source>Updated %1</source>
        <comment>The served results page&apos;s line of when it last changed; %1 is the time, 14:02.</comment>
        <translation>Stand: %1</translation>
    </message>
</context>
<context>
    <name>varrow::output::Slip</name>
    <message>
        <source>WIN</source>
        <extracomment>The time slip&apos;s mark of the lane that won; little room beside the times</extracomment>
        <translation>SIEG</translation>
    </message>
    <message>
        <source>FOUL</source>
        <extracomment>The time slip&apos;s mark of a lane that left early (red light); little room</extracomment>
        <translation>ROT</translation>
    </message>
</context>
<context>
    <name>varrow::platform::Language</name>
    <message>
        <source>There is no translation into &apos;%1&apos;: the program speaks English. Translations: %2.</source>
        <extracomment>%1 is the code asked for, %2 the codes of the translations there are</extracomment>
        <translation>Es gibt keine Übersetzung in &apos;%1&apos;: das Programm spricht Englisch. Übersetzungen: %2.</translation>
    </message>
    <message>
        <source>The translation into &apos;%1&apos; could not be loaded: the program speaks English.</source>
        <translation>Die Übersetzung in &apos;%1&apos; konnte nicht geladen werden: das Programm spricht Englisch.</translation>
    </message>
    <message>
        <source>There is no translation into &apos;%1&apos;: the program speaks English.</source>
        <translation>Es gibt keine Übersetzung in &apos;%1&apos;: das Programm spricht Englisch.</translation>
    </message>
</context>
<context>
    <name>varrow::platform::Numbers</name>
    <message>
        <source>&apos;%1&apos; is not a valid integer value</source>
        <translation>&apos;%1&apos; ist keine gültige Ganzzahl</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid floating point value</source>
        <translation>&apos;%1&apos; ist keine gültige Gleitkommazahl</translation>
    </message>
</context>
<context>
    <name>varrow::platform::Result</name>
    <message>
        <source>I/O error</source>
        <translation>Ein-/Ausgabefehler</translation>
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
        <translation>%1: der Port wird von einem anderen Programm benutzt</translation>
    </message>
    <message>
        <source>no device for this port number</source>
        <translation>kein Gerät für diese Portnummer</translation>
    </message>
    <message>
        <source>system error %1</source>
        <translation>Systemfehler %1</translation>
    </message>
</context>
<context>
    <name>varrow::racefiles::Download</name>
    <message>
        <source>Error deleting files</source>
        <translation>Fehler beim Löschen der Dateien</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid number of files</source>
        <translation>&apos;%1&apos; ist keine gültige Anzahl von Dateien</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid file size</source>
        <translation>&apos;%1&apos; ist keine gültige Dateigröße</translation>
    </message>
</context>
<context>
    <name>varrow::racefiles::FilePaths</name>
    <message>
        <source>Unable to open %1: %2</source>
        <extracomment>%1 is the file or folder, %2 the system&apos;s reason</extracomment>
        <translation>%1 kann nicht geöffnet werden: %2</translation>
    </message>
    <message>
        <source>Unable to read %1: %2</source>
        <extracomment>%1 is the file or folder, %2 the system&apos;s reason</extracomment>
        <translation>%1 kann nicht gelesen werden: %2</translation>
    </message>
    <message>
        <source>Unable to write %1: %2</source>
        <extracomment>%1 is the file or folder, %2 the system&apos;s reason</extracomment>
        <translation>%1 kann nicht geschrieben werden: %2</translation>
    </message>
    <message>
        <source>Unable to create %1: %2</source>
        <extracomment>%1 is the file or folder, %2 the system&apos;s reason</extracomment>
        <translation>%1 kann nicht angelegt werden: %2</translation>
    </message>
    <message>
        <source>Unable to delete %1: %2</source>
        <extracomment>%1 is the file or folder, %2 the system&apos;s reason</extracomment>
        <translation>%1 kann nicht gelöscht werden: %2</translation>
    </message>
    <message>
        <source>Unable to list %1: %2</source>
        <extracomment>%1 is the file or folder, %2 the system&apos;s reason</extracomment>
        <translation>%1 kann nicht aufgelistet werden: %2</translation>
    </message>
</context>
<context>
    <name>varrow::racefiles::Merge</name>
    <message>
        <source>Error Merging Files! File Mismatch.</source>
        <translation>Fehler beim Vereinen der Dateien! Die Dateien passen nicht zusammen.</translation>
    </message>
    <message>
        <source>Error Merging Files! Incomplete File: %1.</source>
        <extracomment>%1 is the race file&apos;s name</extracomment>
        <translation>Fehler beim Vereinen der Dateien! Unvollständige Datei: %1.</translation>
    </message>
    <message>
        <source>Error Merging Files! %1 Runs do not fit in one File (at most %2).</source>
        <extracomment>%1 is the runs of the files selected, always more than %2 (99999)</extracomment>
        <translation>Fehler beim Vereinen der Dateien! %1 Läufe passen nicht in eine Datei (höchstens %2).</translation>
    </message>
    <message>
        <source>The merged file %1 is complete, but these files are still there:
%2</source>
        <extracomment>%1 is the merged file; %2 one line per file left, each with its reason</extracomment>
        <translation>Die vereinte Datei %1 ist vollständig, aber diese Dateien sind noch vorhanden:
%2</translation>
    </message>
</context>
<context>
    <name>varrow::racefiles::OutputFile</name>
    <message>
        <source>it is a folder</source>
        <extracomment>Why an output is not written: the name chosen is a folder</extracomment>
        <translation>es ist ein Ordner</translation>
    </message>
    <message>
        <source>it is a file this output is made from, which is never written over</source>
        <extracomment>Why an output is not written over a file</extracomment>
        <translation>es ist eine Datei, aus der diese Ausgabe entsteht, und die wird nie überschrieben</translation>
    </message>
    <message>
        <source>it is a race file, which is never written over</source>
        <extracomment>Why an output is not written over a file</extracomment>
        <translation>es ist eine Renndatei, und eine Renndatei wird nie überschrieben</translation>
    </message>
    <message>
        <source>already closed</source>
        <translation>bereits geschlossen</translation>
    </message>
</context>
<context>
    <name>varrow::racefiles::RaceFileCheck</name>
    <message>
        <source>not a race file</source>
        <translation>keine Renndatei</translation>
    </message>
</context>
<context>
    <name>varrow::racefiles::RaceFileList</name>
    <message>
        <source>Same bytes as %1</source>
        <extracomment>In the race file list: this file holds exactly the bytes of file %1 (a download saved again); its runs are counted once</extracomment>
        <translation>Identisch mit %1</translation>
    </message>
</context>
<context>
    <name>varrow::racefiles::RaceFileStore</name>
    <message>
        <source>File access denied</source>
        <translation>Dateizugriff verweigert</translation>
    </message>
    <message>
        <source>Unable to create directory %1</source>
        <translation>Ordner %1 kann nicht angelegt werden</translation>
    </message>
</context>
<context>
    <name>varrow::racefiles::RunCopies</name>
    <message>
        <source>1 run appears in more than one file and is counted once</source>
        <translation>1 Lauf steht in mehr als einer Datei und wird einmal gezählt</translation>
    </message>
    <message numerus="yes">
        <source>%n runs appear in more than one file and are counted once</source>
        <extracomment>Under the statistics and the run check, and on the command line: runs that several race files hold (a download saved again, a merged file beside its sources)</extracomment>
        <translation>
            <numerusform>%n Lauf steht in mehr als einer Datei und wird einmal gezählt</numerusform>
            <numerusform>%n Läufe stehen in mehr als einer Datei und werden einmal gezählt</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>varrow::racefiles::ViewerModel</name>
    <message>
        <source>Left</source>
        <extracomment>The lane of a run in the viewer&apos;s Lane column and on a time slip</extracomment>
        <translation>Links</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Rechts</translation>
    </message>
    <message>
        <source>Run Number</source>
        <extracomment>Viewer column heading and time slip label: the run&apos;s (or pair&apos;s) number. The viewer&apos;s columns are 91 px wide (single-lane files) or 101 px (two-lane), the heading in Arial 15 px from 2 px in: &quot;Run Number&quot; takes 85 px.</extracomment>
        <translation>Laufnummer</translation>
    </message>
    <message>
        <source>Lane</source>
        <extracomment>Viewer column heading and time slip label; 91 px</extracomment>
        <translation>Bahn</translation>
    </message>
    <message>
        <source>Entry</source>
        <extracomment>Viewer column heading and time slip label: the car&apos;s entry; 91 px</extracomment>
        <translation>Startnr.</translation>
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
        <translation>Dial-in</translation>
    </message>
    <message>
        <source>MOV</source>
        <extracomment>Viewer column heading and time slip label: the margin of victory; 101 px</extracomment>
        <translation>Vorsprung</translation>
    </message>
    <message>
        <source>FOUL</source>
        <extracomment>In the winner&apos;s MOV cell of a pair whose other lane left early</extracomment>
        <translation>ROTLICHT</translation>
    </message>
</context>
<context>
    <name>varrow::server</name>
    <message>
        <source>Unable to share the results on port %1: another program uses that port. Choose another port.</source>
        <translation>Die Ergebnisse können nicht über Port %1 geteilt werden: ein anderes Programm benutzt diesen Port. Wählen Sie einen anderen Port.</translation>
    </message>
    <message>
        <source>Unable to share the results on %1: that address is not one of this computer&apos;s.</source>
        <translation>Die Ergebnisse können nicht unter %1 geteilt werden: diese Adresse gehört nicht zu diesem Computer.</translation>
    </message>
    <message>
        <source>Unable to share the results on port %1: ports below 1024 need the administrator&apos;s rights. Choose a port from 1024 up.</source>
        <translation>Die Ergebnisse können nicht über Port %1 geteilt werden: Ports unter 1024 erfordern Administratorrechte. Wählen Sie einen Port ab 1024.</translation>
    </message>
    <message>
        <source>Unable to share the results on %1 port %2: %3</source>
        <translation>Die Ergebnisse können nicht unter %1, Port %2 geteilt werden: %3</translation>
    </message>
</context>
<context>
    <name>varrow::server::ShareServer</name>
    <message>
        <source>Unable to start the results server.</source>
        <translation>Der Ergebnisserver kann nicht gestartet werden.</translation>
    </message>
</context>
<context>
    <name>varrow::ui::BeamSquare</name>
    <message>
        <source>not installed</source>
        <translation>nicht installiert</translation>
    </message>
    <message>
        <source>on</source>
        <translation>ein</translation>
    </message>
    <message>
        <source>blocked</source>
        <translation>unterbrochen</translation>
    </message>
    <message>
        <source>installed</source>
        <translation>installiert</translation>
    </message>
    <message>
        <source>off</source>
        <translation>aus</translation>
    </message>
    <message>
        <source>clear</source>
        <translation>frei</translation>
    </message>
    <message>
        <source>Left pre-stage</source>
        <translation>Pre-Stage links</translation>
    </message>
    <message>
        <source>Right pre-stage</source>
        <translation>Pre-Stage rechts</translation>
    </message>
    <message>
        <source>Left stage</source>
        <translation>Stage links</translation>
    </message>
    <message>
        <source>Right stage</source>
        <translation>Stage rechts</translation>
    </message>
    <message>
        <source>Left guard</source>
        <translation>Guard links</translation>
    </message>
    <message>
        <source>Right guard</source>
        <translation>Guard rechts</translation>
    </message>
    <message>
        <source>Left VRT</source>
        <translation>VRT links</translation>
    </message>
    <message>
        <source>Right VRT</source>
        <translation>VRT rechts</translation>
    </message>
    <message>
        <source>Left 60 ft</source>
        <translation>60 Fuß links</translation>
    </message>
    <message>
        <source>Right 60 ft</source>
        <translation>60 Fuß rechts</translation>
    </message>
    <message>
        <source>Left mid ET</source>
        <translation>Mid ET links</translation>
    </message>
    <message>
        <source>Right mid ET</source>
        <translation>Mid ET rechts</translation>
    </message>
    <message>
        <source>Left speed trap</source>
        <translation>Speedtrap links</translation>
    </message>
    <message>
        <source>Right speed trap</source>
        <translation>Speedtrap rechts</translation>
    </message>
    <message>
        <source>Left ET</source>
        <translation>ET links</translation>
    </message>
    <message>
        <source>Right ET</source>
        <translation>ET rechts</translation>
    </message>
    <message>
        <source>Start switch</source>
        <translation>Startschalter</translation>
    </message>
    <message>
        <source>Reset switch</source>
        <translation>Resetschalter</translation>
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
        <translation>Kein QR-Code</translation>
    </message>
    <message>
        <source>QR code for %1</source>
        <translation>QR-Code für %1</translation>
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
