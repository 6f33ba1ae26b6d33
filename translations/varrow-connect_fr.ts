<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>DiagnosticsWindow</name>
    <message>
        <source>Varrow Diagnostics</source>
        <extracomment>The diagnostics window&apos;s title; Varrow is the program&apos;s name</extracomment>
        <translation>Diagnostics Varrow</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <extracomment>Room: about 77 px at 100 % (an 85 px button)</extracomment>
        <translation>&amp;Quitter</translation>
    </message>
</context>
<context>
    <name>Dialogs</name>
    <message>
        <source>Error</source>
        <translation>Erreur</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Avertissement</translation>
    </message>
</context>
<context>
    <name>FileWorkWindow</name>
    <message>
        <source>Race files to work over</source>
        <translation>Fichiers de course à traiter</translation>
    </message>
    <message>
        <source>Ca&amp;ncel</source>
        <translation>&amp;Annuler</translation>
    </message>
    <message>
        <source>&amp;Export</source>
        <translation>&amp;Exporter</translation>
    </message>
    <message>
        <source>Cl&amp;ose</source>
        <translation>&amp;Fermer</translation>
    </message>
    <message>
        <source>Skipped files</source>
        <translation>Fichiers ignorés</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>Progression</translation>
    </message>
    <message>
        <source>Save the Table as a CSV File</source>
        <translation>Enregistrer le tableau en fichier CSV</translation>
    </message>
    <message>
        <source>Cancelling...</source>
        <translation>Annulation...</translation>
    </message>
    <message>
        <source>Skipped: %1 (%2)</source>
        <extracomment>%1 is a race file&apos;s name, %2 why it was left out</extracomment>
        <translation>Ignoré : %1 (%2)</translation>
    </message>
    <message numerus="yes">
        <source>%n runs</source>
        <extracomment>A count of runs, put into a status line&apos;s sentence</extracomment>
        <translation>
            <numerusform>%n passage</numerusform>
            <numerusform>%n passages</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n files</source>
        <extracomment>A count of race files, put into a status line&apos;s sentence</extracomment>
        <translation>
            <numerusform>%n fichier</numerusform>
            <numerusform>%n fichiers</numerusform>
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
        <translation>Pré-stage</translation>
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
        <translation>Garde</translation>
    </message>
    <message>
        <source>60ft</source>
        <extracomment>The sixty-foot beam. Room: about 44 px at 100 % in the small layout (13 px Arial)</extracomment>
        <translation>60ft</translation>
    </message>
    <message>
        <source>Mid ET</source>
        <extracomment>The beam at half track that times the mid ET. Room: about 44 px at 100 % in the small layout (13 px Arial)</extracomment>
        <translation>ET 1/2</translation>
    </message>
    <message>
        <source>Trap:</source>
        <extracomment>The speed trap&apos;s caption before a layout gives its length. Room: about 60 px at 100 % (13 px Arial, with the length after it)</extracomment>
        <translation>Zone</translation>
    </message>
    <message>
        <source>Left Lane</source>
        <extracomment>The lane a single-lane layout times, before a layout names it. Room: about 65 px at 100 % (13 px Arial) in the main window</extracomment>
        <translation>Couloir G</translation>
    </message>
    <message>
        <source>Left</source>
        <extracomment>The left lane. Room: about 45 px at 100 % (bold 15 px Arial)
----------
The left lane. Room: about 110 px at 100 % (bold 24 px Arial)</extracomment>
        <translation>Gauche</translation>
    </message>
    <message>
        <source>Right</source>
        <extracomment>The right lane. Room: about 55 px at 100 % (bold 15 px Arial)
----------
The right lane. Room: about 110 px at 100 % (bold 24 px Arial)</extracomment>
        <translation>Droite</translation>
    </message>
    <message>
        <source>Start</source>
        <extracomment>The start switch of the timing system. Room: about 62 px at 100 % (19 px Arial)</extracomment>
        <translation>Départ</translation>
    </message>
    <message>
        <source>Reset</source>
        <extracomment>The reset switch of the timing system. Room: about 62 px at 100 % (19 px Arial)</extracomment>
        <translation>RAZ</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Connected</source>
        <extracomment>Room: about 125 px at 100 % (the link state panel, 16 px Arial)</extracomment>
        <translation>Connecté</translation>
    </message>
    <message>
        <source>Not Connected</source>
        <extracomment>Room: about 125 px at 100 % (the link state panel, 16 px Arial)</extracomment>
        <translation>Non connecté</translation>
    </message>
    <message>
        <source>Delete Selected Race File from Computer</source>
        <translation>Supprimer de l&apos;ordinateur le fichier de course sélectionné</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>Connexion</translation>
    </message>
    <message>
        <source>Link to the timing system</source>
        <translation>Liaison avec le système de chronométrage</translation>
    </message>
    <message>
        <source>Version:</source>
        <extracomment>Room: about 112 px at 100 % (bold 16 px Arial, the value follows)</extracomment>
        <translation>Version :</translation>
    </message>
    <message>
        <source>Serial Number:</source>
        <extracomment>Room: about 112 px at 100 % (bold 16 px Arial, the value follows)</extracomment>
        <translation>N° de série :</translation>
    </message>
    <message>
        <source>Connect Date:</source>
        <extracomment>Room: about 112 px at 100 % (bold 16 px Arial, the value follows)</extracomment>
        <translation>Date conn. :</translation>
    </message>
    <message>
        <source>Connect Time:</source>
        <extracomment>Room: about 112 px at 100 % (bold 16 px Arial, the value follows)</extracomment>
        <translation>Heure conn. :</translation>
    </message>
    <message>
        <source>&amp;Connect</source>
        <extracomment>Room: about 77 px at 100 % (an 85 px button)</extracomment>
        <translation>&amp;Connexion</translation>
    </message>
    <message>
        <source>Connect to Halvex</source>
        <translation>Se connecter au Halvex</translation>
    </message>
    <message>
        <source>Set&amp;up</source>
        <extracomment>Room: about 77 px at 100 % (an 85 px button)</extracomment>
        <translation>Config&amp;urer</translation>
    </message>
    <message>
        <source>Change Communication Port</source>
        <translation>Changer de port de communication</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <extracomment>Room: about 77 px at 100 % (an 85 px button)</extracomment>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <source>Race Data</source>
        <translation>Données de course</translation>
    </message>
    <message>
        <source>&amp;Download</source>
        <extracomment>Room: about 70 px at 100 % (a 78 px button)</extracomment>
        <translation>&amp;Récupérer</translation>
    </message>
    <message>
        <source>Download Race Files from Halvex</source>
        <translation>Télécharger les fichiers de course depuis le Halvex</translation>
    </message>
    <message>
        <source>De&amp;lete</source>
        <extracomment>Room: about 70 px at 100 % (a 78 px button)</extracomment>
        <translation>&amp;Supprimer</translation>
    </message>
    <message>
        <source>&amp;Merge</source>
        <extracomment>Room: about 70 px at 100 % (a 78 px button)</extracomment>
        <translation>&amp;Fusionner</translation>
    </message>
    <message>
        <source>Merge Race Files to a Single File</source>
        <translation>Fusionner des fichiers de course en un seul fichier</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <extracomment>Room: about 70 px at 100 % (a 78 px button)</extracomment>
        <translation>&amp;Ouvrir</translation>
    </message>
    <message>
        <source>View Race Statistic File</source>
        <translation>Afficher un fichier de statistiques de course</translation>
    </message>
    <message>
        <source>&amp;Export</source>
        <extracomment>Room: about 70 px at 100 % (a 78 px button)</extracomment>
        <translation>&amp;Exporter</translation>
    </message>
    <message>
        <source>Convert Race Statistic File to Excel Format</source>
        <translation>Convertir un fichier de statistiques de course au format Excel</translation>
    </message>
    <message>
        <source>&amp;Statistics</source>
        <extracomment>Room: about 70 px at 100 % (a 78 px button)</extracomment>
        <translation>St&amp;ats</translation>
    </message>
    <message>
        <source>Statistics of the Race Files</source>
        <translation>Statistiques des fichiers de course</translation>
    </message>
    <message>
        <source>C&amp;heck</source>
        <extracomment>Room: about 70 px at 100 % (a 78 px button)</extracomment>
        <translation>&amp;Vérifier</translation>
    </message>
    <message>
        <source>Check the Runs of the Race Files</source>
        <translation>Vérifier les passages des fichiers de course</translation>
    </message>
    <message>
        <source>Race files</source>
        <translation>Fichiers de course</translation>
    </message>
    <message>
        <source>Ctrl + Select Files to Merge</source>
        <extracomment>Room: about 205 px at 100 % (bold 16 px Arial under the list)</extracomment>
        <translation>Ctrl + clic pour fusionner</translation>
    </message>
    <message>
        <source>Download progress</source>
        <translation>Progression du téléchargement</translation>
    </message>
    <message>
        <source>Setup</source>
        <translation>Configuration</translation>
    </message>
    <message>
        <source>Dia&amp;gnostics</source>
        <extracomment>Room: about 86 px at 100 % (a 94 px button)</extracomment>
        <translation>Dia&amp;gnostics</translation>
    </message>
    <message>
        <source>Perform Varrow Diagnostics</source>
        <translation>Lancer les diagnostics Varrow</translation>
    </message>
    <message>
        <source>Se&amp;ttings</source>
        <extracomment>Room: about 86 px at 100 % (a 94 px button)</extracomment>
        <translation>&amp;Paramètres</translation>
    </message>
    <message>
        <source>Get Varrow Settings from Halvex</source>
        <translation>Lire les paramètres Varrow depuis le Halvex</translation>
    </message>
    <message>
        <source>Dis&amp;connect</source>
        <extracomment>Room: about 77 px at 100 % (an 85 px button)</extracomment>
        <translation>&amp;Couper</translation>
    </message>
    <message>
        <source>Delete ALL Race Files from Halvex</source>
        <translation>Supprimer TOUS les fichiers de course du Halvex</translation>
    </message>
    <message>
        <source>File %1 of %2</source>
        <extracomment>Room: about 88 px at 100 % (13 px Arial under the buttons)</extracomment>
        <translation>Fichier %1 sur %2</translation>
    </message>
    <message>
        <source>Do You Want to Delete ALL Race Statistics File from the Halvex?</source>
        <translation>Voulez-vous supprimer TOUS les fichiers de statistiques de course du Halvex ?</translation>
    </message>
    <message>
        <source>Do You Want to Delete Statistics File: %1?</source>
        <translation>Voulez-vous supprimer le fichier de statistiques : %1 ?</translation>
    </message>
    <message>
        <source>Results page (*.html)</source>
        <translation>Page de résultats (*.html)</translation>
    </message>
    <message>
        <source>JSON (*.json)</source>
        <translation>JSON (*.json)</translation>
    </message>
    <message>
        <source>Sh&amp;are</source>
        <extracomment>Room: about 70 px at 100 % (a 78 px button)</extracomment>
        <translation>Par&amp;tager</translation>
    </message>
    <message>
        <source>Share the Results with Phones on the Track&apos;s Network</source>
        <translation>Partager les résultats avec les téléphones du réseau de la piste</translation>
    </message>
    <message>
        <source>Li&amp;ve</source>
        <extracomment>Room: about 70 px at 100 % (a check box under the buttons, 15 px Arial)</extracomment>
        <translation>&amp;Direct</translation>
    </message>
    <message>
        <source>Download New Race Files by Themselves</source>
        <translation>Télécharger automatiquement les nouveaux fichiers de course</translation>
    </message>
    <message>
        <source>Live download</source>
        <translation>Téléchargement en direct</translation>
    </message>
    <message numerus="yes">
        <source>%n new runs at %1; next at %2</source>
        <extracomment>Live download&apos;s status line: what the last fetch brought (%n runs new to the store, at the time %1) and when the next one is due (%2)</extracomment>
        <translation>
            <numerusform>%n nouveau passage à %1 ; prochaine récupération à %2</numerusform>
            <numerusform>%n nouveaux passages à %1 ; prochaine récupération à %2</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n new runs at %1</source>
        <extracomment>Live download&apos;s status line once it is off: what the last fetch brought</extracomment>
        <translation>
            <numerusform>%n nouveau passage à %1</numerusform>
            <numerusform>%n nouveaux passages à %1</numerusform>
        </translation>
    </message>
    <message>
        <source>Stopped at %1</source>
        <extracomment>Live download&apos;s status line after a fetch failed (%1: when); Live is off</extracomment>
        <translation>Arrêté à %1</translation>
    </message>
</context>
<context>
    <name>PortSetupDialog</name>
    <message>
        <source>Setup</source>
        <extracomment>The title of the dialog that sets the communication port</extracomment>
        <translation>Configuration</translation>
    </message>
    <message>
        <source>Connection Port:</source>
        <extracomment>Room: about 130 px at 100 % (bold 15 px Arial, the port number&apos;s field follows)</extracomment>
        <translation>Port de connexion :</translation>
    </message>
    <message>
        <source>Halvex COM Port</source>
        <extracomment>Halvex is the timing system; COM is the name of a serial port on Windows</extracomment>
        <translation>Port COM du Halvex</translation>
    </message>
    <message>
        <source>Connection port number</source>
        <translation>Numéro du port de connexion</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <extracomment>Room: about 67 px at 100 % (a 75 px button)</extracomment>
        <translation>&amp;Enregistrer</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <extracomment>Room: about 67 px at 100 % (a 75 px button)</extracomment>
        <translation>&amp;Annuler</translation>
    </message>
    <message>
        <source>Share Port:</source>
        <extracomment>Room: about 130 px at 100 % (bold 15 px Arial, the port number&apos;s field follows)</extracomment>
        <translation>Port de partage :</translation>
    </message>
    <message>
        <source>The port phones reach the shared results on (%1 to %2)</source>
        <translation>Le port par lequel les téléphones accèdent aux résultats partagés (%1 à %2)</translation>
    </message>
    <message>
        <source>Share port number</source>
        <translation>Numéro du port de partage</translation>
    </message>
    <message>
        <source>Li&amp;ve interval (s):</source>
        <extracomment>Room: about 130 px at 100 % (bold 15 px Arial, the interval&apos;s field follows)</extracomment>
        <translation>&amp;Interv. direct (s) :</translation>
    </message>
    <message>
        <source>Seconds between two fetches of Live download</source>
        <translation>Secondes entre deux récupérations du téléchargement en direct</translation>
    </message>
    <message>
        <source>Live interval in seconds</source>
        <translation>Intervalle du téléchargement en direct, en secondes</translation>
    </message>
    <message>
        <source>The share port must be a number from %1 to %2.</source>
        <translation>Le port de partage doit être un nombre de %1 à %2.</translation>
    </message>
</context>
<context>
    <name>QCommandLineParser</name>
    <message>
        <source>Usage: %1</source>
        <translation>Usage : %1</translation>
    </message>
    <message>
        <source>[options]</source>
        <translation>[options]</translation>
    </message>
    <message>
        <source>Options:</source>
        <translation>Options :</translation>
    </message>
    <message>
        <source>Arguments:</source>
        <translation>Arguments :</translation>
    </message>
    <message>
        <source>Displays help on commandline options.</source>
        <translation>Affiche l&apos;aide sur les options de la ligne de commande.</translation>
    </message>
    <message>
        <source>Displays help including Qt specific options.</source>
        <translation>Affiche l&apos;aide, y compris les options spécifiques à Qt.</translation>
    </message>
    <message>
        <source>Displays version information.</source>
        <translation>Affiche les informations de version.</translation>
    </message>
    <message>
        <source>Unknown option &apos;%1&apos;.</source>
        <translation>Option inconnue « %1 ».</translation>
    </message>
    <message>
        <source>Unknown options: %1.</source>
        <translation>Options inconnues : %1.</translation>
    </message>
    <message>
        <source>Missing value after &apos;%1&apos;.</source>
        <translation>Valeur manquante après « %1 ».</translation>
    </message>
    <message>
        <source>Unexpected value after &apos;%1&apos;.</source>
        <translation>Valeur inattendue après « %1 ».</translation>
    </message>
</context>
<context>
    <name>QFileDialog</name>
    <message>
        <source>Look in:</source>
        <translation>Voir dans :</translation>
    </message>
</context>
<context>
    <name>QFileSystemModel</name>
    <message>
        <source>Date Modified</source>
        <translation>Modifié le</translation>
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
        <translation>&amp;Oui</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;Non</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
</context>
<context>
    <name>QPrintPreviewDialog</name>
    <message>
        <source>Fit width</source>
        <translation>Ajuster la largeur</translation>
    </message>
    <message>
        <source>Fit page</source>
        <translation>Ajuster la page</translation>
    </message>
    <message>
        <source>Zoom in</source>
        <translation>Zoom avant</translation>
    </message>
    <message>
        <source>Zoom out</source>
        <translation>Zoom arrière</translation>
    </message>
    <message>
        <source>First page</source>
        <translation>Première page</translation>
    </message>
    <message>
        <source>Previous page</source>
        <translation>Page précédente</translation>
    </message>
    <message>
        <source>Next page</source>
        <translation>Page suivante</translation>
    </message>
    <message>
        <source>Last page</source>
        <translation>Dernière page</translation>
    </message>
</context>
<context>
    <name>RaceFileViewer</name>
    <message>
        <source>View Race File</source>
        <translation>Afficher un fichier de course</translation>
    </message>
    <message>
        <source>Viewing:</source>
        <extracomment>Before the name of the race file shown. Room: about 114 px at 100 % (bold 27 px Arial)</extracomment>
        <translation>Fichier :</translation>
    </message>
    <message>
        <source>Runs of the race file</source>
        <translation>Passages du fichier de course</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <extracomment>Room: about 73 px at 100 % (an 81 px button)</extracomment>
        <translation>&amp;Fermer</translation>
    </message>
    <message>
        <source>&amp;Print Slip…</source>
        <extracomment>&quot;Slip&quot; is a run&apos;s time slip. Room: about 97 px at 100 % (a 105 px button)</extracomment>
        <translation>&amp;Imprimer…</translation>
    </message>
    <message>
        <source>Print &amp;All…</source>
        <extracomment>Prints the time slips of every run. Room: about 97 px at 100 % (a 105 px button)</extracomment>
        <translation>Impr. &amp;tout…</translation>
    </message>
    <message>
        <source>&amp;Save PDF…</source>
        <extracomment>Room: about 97 px at 100 % (a 105 px button)</extracomment>
        <translation>Enreg. &amp;PDF…</translation>
    </message>
    <message>
        <source>No File Selected</source>
        <translation>Aucun fichier sélectionné</translation>
    </message>
</context>
<context>
    <name>RunChart</name>
    <message>
        <source>Chart of the entry&apos;s runs</source>
        <translation>Graphique des passages de l&apos;engagé</translation>
    </message>
    <message>
        <source>Run</source>
        <extracomment>The chart&apos;s bottom axis: the runs of an entry, numbered in file order</extracomment>
        <translation>Passage</translation>
    </message>
    <message>
        <source>ET and dial (s)</source>
        <extracomment>The chart&apos;s left axis: elapsed time and dial-in, in seconds</extracomment>
        <translation>ET et dial (s)</translation>
    </message>
    <message>
        <source>Dial</source>
        <extracomment>The legend&apos;s entry for the dial-in of each run</extracomment>
        <translation>Dial</translation>
    </message>
    <message>
        <source>Foul</source>
        <extracomment>The legend&apos;s entry for the runs that fouled (red light)</extracomment>
        <translation>Feu rouge</translation>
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
        <translation>Vérification des passages</translation>
    </message>
    <message>
        <source>Track findings</source>
        <translation>Constats sur la piste</translation>
    </message>
    <message>
        <source>Double-click a Run to See It in the Race File</source>
        <translation>Double-cliquez sur un passage pour le voir dans le fichier de course</translation>
    </message>
    <message>
        <source>Flagged runs</source>
        <translation>Passages signalés</translation>
    </message>
    <message>
        <source>Track</source>
        <extracomment>A heading: what the race files tell about the track (a slower lane, a silent beam)</extracomment>
        <translation>Piste</translation>
    </message>
    <message>
        <source>Flagged Runs</source>
        <translation>Passages signalés</translation>
    </message>
    <message>
        <source>Checking the runs...</source>
        <translation>Vérification des passages...</translation>
    </message>
    <message>
        <source>Cancelled: no findings shown. Check or uncheck a file to check again.</source>
        <translation>Annulé : aucun constat affiché. Cochez ou décochez un fichier pour vérifier à nouveau.</translation>
    </message>
    <message>
        <source>%1 checked in %2: %3 flagged</source>
        <extracomment>The run check&apos;s outcome. %1 is &quot;%n runs&quot;, %2 is &quot;%n files&quot;, %3 the number of flagged runs.</extracomment>
        <translation>Vérification de %1 dans %2 ; passages signalés : %3</translation>
    </message>
</context>
<context>
    <name>SettingsReadout</name>
    <message>
        <source>Printer:</source>
        <extracomment>A setting of the timing system. Room: about 115 px at 100 %</extracomment>
        <translation>Imprimante :</translation>
    </message>
    <message>
        <source>Sign Setup:</source>
        <extracomment>A setting of the timing system. Room: about 115 px at 100 %</extracomment>
        <translation>Affichage :</translation>
    </message>
    <message>
        <source>Tree Type:</source>
        <extracomment>A setting of the timing system. Room: about 115 px at 100 %</extracomment>
        <translation>Type d&apos;arbre :</translation>
    </message>
    <message>
        <source>Tree Speed:</source>
        <extracomment>A setting of the timing system. Room: about 115 px at 100 %</extracomment>
        <translation>Vitesse arbre :</translation>
    </message>
    <message>
        <source>Top Bulb Lock:</source>
        <extracomment>A setting of the timing system. Room: about 115 px at 100 %</extracomment>
        <translation>Verrou haut :</translation>
    </message>
    <message>
        <source>Dual Red:</source>
        <extracomment>A setting of the timing system. Room: about 115 px at 100 %</extracomment>
        <translation>Double rouge :</translation>
    </message>
    <message>
        <source>Perfect Tree:</source>
        <extracomment>A setting of the timing system. Room: about 115 px at 100 %</extracomment>
        <translation>Arbre parfait :</translation>
    </message>
    <message>
        <source>Auto Reset:</source>
        <extracomment>A setting of the timing system. Room: about 115 px at 100 %</extracomment>
        <translation>RAZ auto :</translation>
    </message>
    <message>
        <source>Real Red:</source>
        <extracomment>A setting of the timing system. Room: about 115 px at 100 %</extracomment>
        <translation>Rouge réel :</translation>
    </message>
    <message>
        <source>Autostart:</source>
        <extracomment>A setting of the timing system. Room: about 125 px at 100 %</extracomment>
        <translation>Départ auto :</translation>
    </message>
    <message>
        <source>Autostart Time:</source>
        <extracomment>A setting of the timing system. Room: about 125 px at 100 %</extracomment>
        <translation>Délai dép. auto :</translation>
    </message>
    <message>
        <source>Stage On Time:</source>
        <extracomment>A setting of the timing system. Room: about 125 px at 100 %</extracomment>
        <translation>Durée stage :</translation>
    </message>
    <message>
        <source>Stage to Start:</source>
        <extracomment>A setting of the timing system. Room: about 125 px at 100 %</extracomment>
        <translation>Stage-départ :</translation>
    </message>
    <message>
        <source>Start Delay:</source>
        <extracomment>A setting of the timing system. Room: about 125 px at 100 %</extracomment>
        <translation>Délai départ :</translation>
    </message>
    <message>
        <source>Auto Number:</source>
        <extracomment>A setting of the timing system. Room: about 125 px at 100 %</extracomment>
        <translation>Numéro auto :</translation>
    </message>
    <message>
        <source>Win Lights:</source>
        <extracomment>A setting of the timing system. Room: about 125 px at 100 %</extracomment>
        <translation>Feux victoire :</translation>
    </message>
</context>
<context>
    <name>ShareWindow</name>
    <message>
        <source>Share results</source>
        <extracomment>The title of the window that serves the results to phones on the track&apos;s network</extracomment>
        <translation>Partager les résultats</translation>
    </message>
    <message>
        <source>&amp;Address:</source>
        <translation>&amp;Adresse :</translation>
    </message>
    <message>
        <source>The address of this computer on the network the phones are on</source>
        <translation>L&apos;adresse de cet ordinateur sur le réseau des téléphones</translation>
    </message>
    <message>
        <source>Address to share on</source>
        <translation>Adresse de partage</translation>
    </message>
    <message>
        <source>Addresses of this computer</source>
        <translation>Adresses de cet ordinateur</translation>
    </message>
    <message>
        <source>Shared race files</source>
        <translation>Fichiers de course partagés</translation>
    </message>
    <message>
        <source>&amp;Today&apos;s downloads</source>
        <translation>&amp;Téléchargements du jour</translation>
    </message>
    <message>
        <source>Share the race files downloaded or changed today, new ones as they arrive</source>
        <translation>Partager les fichiers de course téléchargés ou modifiés aujourd&apos;hui, et les nouveaux dès leur arrivée</translation>
    </message>
    <message>
        <source>&amp;Files ticked below</source>
        <translation>Fichiers &amp;cochés ci-dessous</translation>
    </message>
    <message>
        <source>Share only the race files ticked in the list</source>
        <translation>Ne partager que les fichiers de course cochés dans la liste</translation>
    </message>
    <message>
        <source>Race files to share</source>
        <translation>Fichiers de course à partager</translation>
    </message>
    <message>
        <source>Sharing</source>
        <translation>Partage</translation>
    </message>
    <message>
        <source>&amp;Start</source>
        <extracomment>Room: a button that grows with its caption</extracomment>
        <translation>&amp;Démarrer</translation>
    </message>
    <message>
        <source>Start sharing the results on the address shown</source>
        <translation>Commencer à partager les résultats à l&apos;adresse affichée</translation>
    </message>
    <message>
        <source>St&amp;op</source>
        <extracomment>Room: a button that grows with its caption</extracomment>
        <translation>A&amp;rrêter</translation>
    </message>
    <message>
        <source>Stop sharing: phones can no longer reach the results</source>
        <translation>Arrêter le partage : les téléphones n&apos;accèdent plus aux résultats</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <extracomment>Room: a button that grows with its caption</extracomment>
        <translation>&amp;Fermer</translation>
    </message>
    <message>
        <source>Close this window; the results stay shared until Stop</source>
        <translation>Fermer cette fenêtre ; les résultats restent partagés jusqu&apos;à « Arrêter »</translation>
    </message>
    <message numerus="yes">
        <source>%n phone(s) asked in the last minute.</source>
        <translation>
            <numerusform>%n téléphone a fait une demande au cours de la dernière minute.</numerusform>
            <numerusform>%n téléphones ont fait une demande au cours de la dernière minute.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n race file(s) shared.</source>
        <translation>
            <numerusform>%n fichier de course partagé.</numerusform>
            <numerusform>%n fichiers de course partagés.</numerusform>
        </translation>
    </message>
    <message>
        <source>Phones on this network open the address above or scan the code.</source>
        <translation>Les téléphones de ce réseau ouvrent l&apos;adresse ci-dessus ou scannent le code.</translation>
    </message>
    <message>
        <source>Not shared</source>
        <extracomment>In place of the address while nothing is shared</extracomment>
        <translation>Non partagé</translation>
    </message>
    <message>
        <source>Phones cannot reach the results.</source>
        <translation>Les téléphones ne peuvent pas accéder aux résultats.</translation>
    </message>
</context>
<context>
    <name>SlipSheet</name>
    <message>
        <source>Time slip</source>
        <extracomment>The name of the slip printer&apos;s paper size, shown by the print dialog</extracomment>
        <translation>Ticket de temps</translation>
    </message>
</context>
<context>
    <name>StatisticsWindow</name>
    <message>
        <source>Race Statistics</source>
        <translation>Statistiques de course</translation>
    </message>
    <message>
        <source>&amp;Leave out flagged runs</source>
        <translation>E&amp;xclure les passages signalés</translation>
    </message>
    <message>
        <source>Count Only the Runs the Run Check Does Not Flag</source>
        <translation>Ne compter que les passages que la vérification ne signale pas</translation>
    </message>
    <message>
        <source>&amp;MPH files</source>
        <extracomment>The tab of the race files that hold speeds in miles per hour (MPH stays as it is)</extracomment>
        <translation>Fichiers &amp;MPH</translation>
    </message>
    <message>
        <source>&amp;KPH files</source>
        <extracomment>The tab of the race files that hold speeds in kilometres per hour (KPH stays as it is)</extracomment>
        <translation>Fichiers &amp;KPH</translation>
    </message>
    <message>
        <source>Speed unit</source>
        <translation>Unité de vitesse</translation>
    </message>
    <message>
        <source>Figures of each entry</source>
        <translation>Chiffres de chaque engagé</translation>
    </message>
    <message>
        <source>Save &amp;Chart</source>
        <translation>Enregistrer le &amp;graphique</translation>
    </message>
    <message>
        <source>Save the Chart as a PNG Picture</source>
        <translation>Enregistrer le graphique en image PNG</translation>
    </message>
    <message>
        <source>Counting the runs...</source>
        <translation>Comptage des passages...</translation>
    </message>
    <message>
        <source>Cancelled: no figures shown. Check or uncheck a file to count again.</source>
        <translation>Annulé : aucun chiffre affiché. Cochez ou décochez un fichier pour compter à nouveau.</translation>
    </message>
    <message numerus="yes">
        <source>%n entries</source>
        <extracomment>An entry is a car&apos;s number in the race files</extracomment>
        <translation>
            <numerusform>%n engagé</numerusform>
            <numerusform>%n engagés</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 of %2 in %3, flagged runs left out</source>
        <extracomment>What the statistics counted. %1 is &quot;%n runs&quot;, %2 is &quot;%n entries&quot;, %3 is &quot;%n files&quot;; the runs the run check flags were not counted.</extracomment>
        <translation>%1 de %2 dans %3, passages signalés exclus</translation>
    </message>
    <message>
        <source>%1 of %2 in %3</source>
        <extracomment>What the statistics counted. %1 is &quot;%n runs&quot;, %2 is &quot;%n entries&quot;, %3 is &quot;%n files&quot;.</extracomment>
        <translation>%1 de %2 dans %3</translation>
    </message>
    <message>
        <source>Times in seconds. The files hold speeds in miles per hour and in kilometres per hour: each unit&apos;s files are counted apart, shown on their own tab.</source>
        <translation>Temps en secondes. Les fichiers contiennent des vitesses en miles par heure et en kilomètres par heure : les fichiers de chaque unité sont comptés à part et affichés dans leur propre onglet.</translation>
    </message>
    <message>
        <source>Times in seconds, speeds in kilometres per hour.</source>
        <translation>Temps en secondes, vitesses en kilomètres par heure.</translation>
    </message>
    <message>
        <source>Times in seconds, speeds in miles per hour.</source>
        <translation>Temps en secondes, vitesses en miles par heure.</translation>
    </message>
    <message>
        <source>Entry %1: ET, dial and RT of each run in file order</source>
        <extracomment>The chart&apos;s title; %1 is the entry, a car&apos;s number</extracomment>
        <translation>Engagé %1 : ET, dial et RT de chaque passage dans l&apos;ordre du fichier</translation>
    </message>
    <message>
        <source>Unable to write %1: %2</source>
        <extracomment>%1 is the picture&apos;s path, %2 the system&apos;s reason</extracomment>
        <translation>Impossible d&apos;écrire %1 : %2</translation>
    </message>
</context>
<context>
    <name>UserGuide</name>
    <message>
        <source>Unable to find the user guide. It belongs in one of these places:
%1</source>
        <translation>Impossible de trouver le guide de l&apos;utilisateur. Il doit se trouver à l&apos;un de ces emplacements :
%1</translation>
    </message>
    <message>
        <source>Unable to open the user guide %1 in a web browser.</source>
        <translation>Impossible d&apos;ouvrir le guide de l&apos;utilisateur %1 dans un navigateur web.</translation>
    </message>
</context>
<context>
    <name>Widgets</name>
    <message>
        <source>Race Files</source>
        <extracomment>A heading over a list of race files. Room: about 160 px at 100 % (bold 24 px Arial in the main window)</extracomment>
        <translation>Fichiers</translation>
    </message>
</context>
<context>
    <name>varrow::TimingSystemSession</name>
    <message>
        <source>Halvex Port Not Found</source>
        <translation>Port du Halvex introuvable</translation>
    </message>
</context>
<context>
    <name>varrow::analysis::RunCheck</name>
    <message>
        <source>File</source>
        <extracomment>Run check table heading: the race file; the window&apos;s columns are narrow</extracomment>
        <translation>Fichier</translation>
    </message>
    <message>
        <source>Run</source>
        <extracomment>Run check table heading: the run (or pair) number the viewer shows</extracomment>
        <translation>Passage</translation>
    </message>
    <message>
        <source>Lane</source>
        <extracomment>Run check table heading: the lane&apos;s letter</extracomment>
        <translation>Couloir</translation>
    </message>
    <message>
        <source>Entry</source>
        <extracomment>Run check table heading: the car&apos;s entry</extracomment>
        <translation>Engagé</translation>
    </message>
    <message>
        <source>Check</source>
        <extracomment>Run check table heading: the name of the check that flagged the run</extracomment>
        <translation>Contrôle</translation>
    </message>
    <message>
        <source>Detail</source>
        <extracomment>Run check table heading: what the check found</extracomment>
        <translation>Détail</translation>
    </message>
    <message>
        <source>missing</source>
        <extracomment>The check&apos;s name in the Check column: a timing point read nothing. One short word: the CSV keeps the English name</extracomment>
        <translation>manquant</translation>
    </message>
    <message>
        <source>order</source>
        <extracomment>The check&apos;s name: a single-lane run&apos;s times out of order. One short word</extracomment>
        <translation>ordre</translation>
    </message>
    <message>
        <source>speed</source>
        <extracomment>The check&apos;s name: ET times speed far from the file&apos;s median. One short word
----------
A timing point in the run check&apos;s findings: the speed trap</extracomment>
        <translation>vitesse</translation>
    </message>
    <message>
        <source>margin</source>
        <extracomment>The check&apos;s name: the recorded margin of victory does not match the times</extracomment>
        <translation>écart</translation>
    </message>
    <message>
        <source>winner</source>
        <extracomment>The check&apos;s name: the recorded winner is not the one the times give</extracomment>
        <translation>gagnant</translation>
    </message>
    <message>
        <source>outlier</source>
        <extracomment>The check&apos;s name: an ET far from the entry&apos;s other runs</extracomment>
        <translation>atypique</translation>
    </message>
    <message>
        <source>lane</source>
        <extracomment>The check&apos;s name of a track finding: one lane times slower</extracomment>
        <translation>couloir</translation>
    </message>
    <message>
        <source>beam</source>
        <extracomment>The check&apos;s name of a track finding: a beam often reads nothing</extracomment>
        <translation>cellule</translation>
    </message>
    <message>
        <source>L</source>
        <extracomment>The left lane in the run check&apos;s Lane column: one letter (the CSV keeps &quot;L&quot;)</extracomment>
        <translation>G</translation>
    </message>
    <message>
        <source>R</source>
        <extracomment>The right lane in the run check&apos;s Lane column: one letter (the CSV keeps &quot;R&quot;)</extracomment>
        <translation>D</translation>
    </message>
    <message>
        <source>No lane or beam finding</source>
        <translation>Aucun constat sur les couloirs ou les cellules</translation>
    </message>
    <message>
        <source>No reading from the %1</source>
        <extracomment>%1 names the timing points read nothing from: &quot;ET beam&quot;, &quot;60 ft and ET beams&quot;</extracomment>
        <translation>Aucune lecture par %1</translation>
    </message>
    <message>
        <source>%1 %2 is not after %3 %4</source>
        <extracomment>A single-lane run&apos;s times out of order: %1 and %3 are timing points (60 ft, mid ET, ET), %2 and %4 their times</extracomment>
        <translation>%1 %2 n&apos;est pas après %3 %4</translation>
    </message>
    <message>
        <source>ET × speed %1 is %2 % above this file&apos;s %3</source>
        <extracomment>%1 is the run&apos;s ET times its speed, %2 how far off in per cent, %3 the file&apos;s median of the same product</extracomment>
        <translation>ET × vitesse %1 : %2 % au-dessus de la médiane %3 de ce fichier</translation>
    </message>
    <message>
        <source>ET × speed %1 is %2 % below this file&apos;s %3</source>
        <extracomment>As above, the run&apos;s product below the file&apos;s median</extracomment>
        <translation>ET × vitesse %1 : %2 % en dessous de la médiane %3 de ce fichier</translation>
    </message>
    <message>
        <source>Margin %1 recorded; the times give %2</source>
        <extracomment>%1 is the margin of victory the timing system recorded, %2 the one the times give</extracomment>
        <translation>Écart enregistré %1 ; les temps donnent %2</translation>
    </message>
    <message>
        <source>Margins of %1 not judged: they follow another rule</source>
        <extracomment>A track finding: %1 is a race file whose margins are recorded another way</extracomment>
        <translation>Écarts de %1 non jugés : ils suivent une autre règle</translation>
    </message>
    <message>
        <source>%1 recorded as winner; the times give %2: %3</source>
        <extracomment>%1 and %2 are lanes (Left, Right), %3 why the times give %2: &quot;Left fouled&quot;, &quot;Right broke out: ET ... under its ... dial&quot;</extracomment>
        <translation>Gagnant noté %1, calculé %2 : %3</translation>
    </message>
    <message>
        <source>ET %1 is %2 s slower than the median %3 of this entry&apos;s %4 other runs</source>
        <extracomment>%1 is the run&apos;s ET, %2 seconds off, %3 the median ET of the entry&apos;s other runs, %4 how many they are (at least 4)</extracomment>
        <translation>ET %1 plus lent de %2 s que la médiane %3 des %4 autres passages de cet engagé</translation>
    </message>
    <message>
        <source>ET %1 is %2 s faster than the median %3 of this entry&apos;s %4 other runs</source>
        <extracomment>As above, the run faster than the median</extracomment>
        <translation>ET %1 plus rapide de %2 s que la médiane %3 des %4 autres passages de cet engagé</translation>
    </message>
    <message>
        <source>Right lane times %1 s slower than left (%2 entries)</source>
        <extracomment>A track finding: %1 is the seconds between the lanes&apos; mean ETs, %2 the entries that ran in both lanes (at least 8)</extracomment>
        <translation>Le couloir droit est plus lent de %1 s que le gauche (%2 engagés)</translation>
    </message>
    <message>
        <source>Right lane times %1 s faster than left (%2 entries)</source>
        <extracomment>As above, the right lane faster</extracomment>
        <translation>Le couloir droit est plus rapide de %1 s que le gauche (%2 engagés)</translation>
    </message>
    <message numerus="yes">
        <source>%1 lane %2 beam: %3 of %n runs without a time</source>
        <extracomment>A track finding: %1 is the lane (Left, Right), %2 the timing point (60 ft, mid ET, speed, ET), %3 the runs that lane&apos;s beam read nothing in, of %n that ran</extracomment>
        <translation>
            <numerusform>Couloir %1, cellule %2 : %3 sur %n passage sans temps</numerusform>
            <numerusform>Couloir %1, cellule %2 : %3 sur %n passages sans temps</numerusform>
        </translation>
    </message>
    <message>
        <source>Left</source>
        <extracomment>A lane in the run check&apos;s findings: &quot;Left recorded as winner&quot;, &quot;Left fouled&quot;</extracomment>
        <translation>gauche</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>droite</translation>
    </message>
    <message>
        <source>60 ft</source>
        <extracomment>A timing point in the run check&apos;s findings: the sixty-foot beam</extracomment>
        <translation>60 ft</translation>
    </message>
    <message>
        <source>mid ET</source>
        <extracomment>A timing point in the run check&apos;s findings: the ET at half track</extracomment>
        <translation>ET 1/2</translation>
    </message>
    <message>
        <source>ET</source>
        <extracomment>A timing point in the run check&apos;s findings: the finish line&apos;s elapsed time</extracomment>
        <translation>ET</translation>
    </message>
    <message>
        <source>%1 beam</source>
        <extracomment>One timing point&apos;s beam (%1: 60 ft, mid ET, speed, ET), after &quot;No reading from the&quot;</extracomment>
        <translation>la cellule %1</translation>
    </message>
    <message>
        <source>%1 and %2 beams</source>
        <translation>les cellules %1 et %2</translation>
    </message>
    <message>
        <source>%1, %2 and %3 beams</source>
        <translation>les cellules %1, %2 et %3</translation>
    </message>
    <message>
        <source>%1, %2, %3 and %4 beams</source>
        <translation>les cellules %1, %2, %3 et %4</translation>
    </message>
    <message>
        <source>%1 fouled</source>
        <extracomment>Why the times give the other lane the win: %1 (Left, Right) left early</extracomment>
        <translation>feu rouge à %1</translation>
    </message>
    <message>
        <source>%1 broke out: ET %2 under its %3 dial</source>
        <extracomment>Why the times give the other lane the win: %1 (Left, Right) ran its ET %2 quicker than its dial-in %3</extracomment>
        <translation>breakout à %1 : ET %2 sous son dial de %3</translation>
    </message>
    <message>
        <source>both broke out; %1 by less (%2 against %3)</source>
        <extracomment>Why the times give %1 (Left, Right) the win: both ran under their dial-ins, %1 by %2 seconds, the other by %3</extracomment>
        <translation>breakout des deux côtés ; le plus faible à %1 (%2 vs %3)</translation>
    </message>
    <message>
        <source>RT + ET - dial %1 %2 against %3 %4</source>
        <extracomment>Why the times give %1 the win: its reaction time plus elapsed time less its dial-in (%2) against the other lane&apos;s (%3 %4)</extracomment>
        <translation>RT + ET - dial %1 %2 vs %3 %4</translation>
    </message>
    <message>
        <source>1 record after its run count not checked</source>
        <translation>1 enregistrement après le nombre de passages non vérifié</translation>
    </message>
    <message numerus="yes">
        <source>%n records after its run count not checked</source>
        <extracomment>Why records of a two-lane file were not checked: they come after the file&apos;s run count</extracomment>
        <translation>
            <numerusform>%n enregistrement après le nombre de passages non vérifié</numerusform>
            <numerusform>%n enregistrements après le nombre de passages non vérifiés</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>short last record of %n bytes not checked</source>
        <extracomment>Why the end of a file was not checked: its last record is short, only %n bytes</extracomment>
        <translation>
            <numerusform>dernier enregistrement incomplet de %n octet non vérifié</numerusform>
            <numerusform>dernier enregistrement incomplet de %n octets non vérifié</numerusform>
        </translation>
    </message>
    <message>
        <source>cannot be read: %1</source>
        <extracomment>Why a file was not checked: %1 is the system&apos;s reason</extracomment>
        <translation>illisible : %1</translation>
    </message>
</context>
<context>
    <name>varrow::analysis::Statistics</name>
    <message>
        <source>1 record after its run count not counted</source>
        <translation>1 enregistrement après le nombre de passages non compté</translation>
    </message>
    <message numerus="yes">
        <source>%n records after its run count not counted</source>
        <extracomment>Why records of a two-lane file were not counted: they come after the file&apos;s run count</extracomment>
        <translation>
            <numerusform>%n enregistrement après le nombre de passages non compté</numerusform>
            <numerusform>%n enregistrements après le nombre de passages non comptés</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>short last record of %n bytes not counted</source>
        <extracomment>Why the end of a file was not counted: its last record is short, only %n bytes</extracomment>
        <translation>
            <numerusform>dernier enregistrement incomplet de %n octet non compté</numerusform>
            <numerusform>dernier enregistrement incomplet de %n octets non compté</numerusform>
        </translation>
    </message>
    <message>
        <source>cannot be read: %1</source>
        <extracomment>Why a file was not counted: %1 is the system&apos;s reason</extracomment>
        <translation>illisible : %1</translation>
    </message>
    <message>
        <source>Entry</source>
        <extracomment>Statistics table heading: the car&apos;s entry. The table&apos;s columns are narrow: keep each heading about as short as the English</extracomment>
        <translation>Engagé</translation>
    </message>
    <message>
        <source>Runs</source>
        <extracomment>Statistics table heading: how many runs</extracomment>
        <translation>Passages</translation>
    </message>
    <message>
        <source>Wins</source>
        <extracomment>Statistics table heading: how many won</extracomment>
        <translation>Victoires</translation>
    </message>
    <message>
        <source>Losses</source>
        <extracomment>Statistics table heading: how many lost</extracomment>
        <translation>Défaites</translation>
    </message>
    <message>
        <source>Fouls</source>
        <extracomment>Statistics table heading: how many red lights (left early)</extracomment>
        <translation>Rouges</translation>
    </message>
    <message>
        <source>Best RT</source>
        <extracomment>Statistics table heading: the best reaction time</extracomment>
        <translation>Meill. RT</translation>
    </message>
    <message>
        <source>Avg RT</source>
        <extracomment>Statistics table heading: the average reaction time</extracomment>
        <translation>Moy. RT</translation>
    </message>
    <message>
        <source>Best ET</source>
        <extracomment>Statistics table heading: the best elapsed time</extracomment>
        <translation>Meill. ET</translation>
    </message>
    <message>
        <source>Avg ET</source>
        <extracomment>Statistics table heading: the average elapsed time</extracomment>
        <translation>Moy. ET</translation>
    </message>
    <message>
        <source>ET SD</source>
        <extracomment>Statistics table heading: the standard deviation of the elapsed times</extracomment>
        <translation>σ ET</translation>
    </message>
    <message>
        <source>Best MPH</source>
        <extracomment>Statistics table heading: the best speed in miles per hour</extracomment>
        <translation>Meill. MPH</translation>
    </message>
    <message>
        <source>Breakouts</source>
        <extracomment>Statistics table heading: runs quicker than the dial-in</extracomment>
        <translation>Breakouts</translation>
    </message>
    <message>
        <source>Best KPH</source>
        <extracomment>Statistics table heading: the best speed in kilometres per hour</extracomment>
        <translation>Meill. KPH</translation>
    </message>
</context>
<context>
    <name>varrow::app::CommandLine</name>
    <message>
        <source>Writes the CSV export of &lt;file&gt;, the same bytes as the window&apos;s Export button, to OUT.csv or, without it, to standard output. With --stats or --check: writes their table as CSV to &lt;file&gt;.</source>
        <extracomment>Help of --csv; &lt;file&gt; is the value&apos;s name as translated below</extracomment>
        <translation>Écrit l&apos;export CSV de &lt;fichier&gt;, les mêmes octets que le bouton Exporter de la fenêtre, dans OUT.csv ou, à défaut, sur la sortie standard. Avec --stats ou --check : écrit leur tableau en CSV dans &lt;fichier&gt;.</translation>
    </message>
    <message>
        <source>file</source>
        <extracomment>The value of --csv in the help: --csv &lt;file&gt;</extracomment>
        <translation>fichier</translation>
    </message>
    <message>
        <source>Writes the time slip of every run of race file &lt;file&gt; to OUT.pdf.</source>
        <extracomment>Help of --slips</extracomment>
        <translation>Écrit le ticket de temps de chaque passage du fichier de course &lt;fichier&gt; dans OUT.pdf.</translation>
    </message>
    <message>
        <source>Paper of the slips: a4, letter (several slips a page) or roll (a 3-inch slip printer, one slip a page). Default: the regional settings&apos; paper.</source>
        <extracomment>Help of --paper: a4, letter and roll are typed as they stand</extracomment>
        <translation>Papier des tickets : a4, letter (plusieurs tickets par page) ou roll (imprimante de tickets de 3 pouces, un ticket par page). Par défaut : le papier des paramètres régionaux.</translation>
    </message>
    <message>
        <source>paper</source>
        <extracomment>The value of --paper in the help: --paper &lt;paper&gt;</extracomment>
        <translation>papier</translation>
    </message>
    <message>
        <source>Prints the statistics of the race files, one row per entry, as aligned text (or as CSV with --csv).</source>
        <extracomment>Help of --stats</extracomment>
        <translation>Affiche les statistiques des fichiers de course, une ligne par engagé, en texte aligné (ou en CSV avec --csv).</translation>
    </message>
    <message>
        <source>Checks the runs of the race files: prints what they say about the track (a lane or a beam), then one line per flagged run with the reason (or writes them as CSV with --csv). A flag is a question, not a verdict.</source>
        <extracomment>Help of --check</extracomment>
        <translation>Vérifie les passages des fichiers de course : affiche ce qu&apos;ils disent de la piste (un couloir ou une cellule), puis une ligne par passage signalé avec la raison (ou les écrit en CSV avec --csv). Un signalement est une question, pas un verdict.</translation>
    </message>
    <message>
        <source>Speaks the language &lt;code&gt; for this session: %1, or en for English. Without it, %2 chooses, else the desktop&apos;s language.</source>
        <extracomment>Help of --language: %1 lists the language codes, %2 the environment variable</extracomment>
        <translation>Utilise la langue &lt;code&gt; pour cette session : %1, ou en pour l&apos;anglais. Sans cette option, %2 décide, sinon la langue du bureau.</translation>
    </message>
    <message>
        <source>code</source>
        <extracomment>The value of --language in the help: --language &lt;code&gt;</extracomment>
        <translation>code</translation>
    </message>
    <message>
        <source>--paper goes with --slips only.</source>
        <translation>--paper ne s&apos;utilise qu&apos;avec --slips.</translation>
    </message>
    <message>
        <source>--slips takes one race file and one PDF file: --slips RACEFILE OUT.pdf</source>
        <translation>--slips prend un fichier de course et un fichier PDF : --slips RACEFILE OUT.pdf</translation>
    </message>
    <message>
        <source>--stats takes one race file or more.</source>
        <translation>--stats prend un fichier de course ou plus.</translation>
    </message>
    <message>
        <source>--check takes one race file or more.</source>
        <translation>--check prend un fichier de course ou plus.</translation>
    </message>
    <message>
        <source>--csv takes one race file and at most one CSV file: --csv RACEFILE [OUT.csv]</source>
        <translation>--csv prend un fichier de course et au plus un fichier CSV : --csv RACEFILE [OUT.csv]</translation>
    </message>
    <message>
        <source>Unable to write to standard output: %1</source>
        <extracomment>%1 is the system&apos;s reason</extracomment>
        <translation>Impossible d&apos;écrire sur la sortie standard : %1</translation>
    </message>
    <message>
        <source>Skipped: %1 (%2)</source>
        <extracomment>A file (%1) the statistics or the run check passed over, and why (%2)</extracomment>
        <translation>Ignoré : %1 (%2)</translation>
    </message>
    <message>
        <source>No run flagged</source>
        <translation>Aucun passage signalé</translation>
    </message>
    <message>
        <source>Licence: GNU General Public License, version 3 or later (GPL-3.0-or-later)</source>
        <extracomment>The licence&apos;s name and its short identifier stand as they are where the licence has no official translation</extracomment>
        <translation>Licence : GNU General Public License, version 3 ou ultérieure (GPL-3.0-or-later)</translation>
    </message>
    <message>
        <source>Try &apos;varrow-connect --help&apos; for more information.</source>
        <extracomment>After a usage error; the command in quotes stands as it is</extracomment>
        <translation>Essayez « varrow-connect --help » pour plus d&apos;informations.</translation>
    </message>
    <message>
        <source>Unknown paper &apos;%1&apos;: give a4, letter or roll.</source>
        <extracomment>A usage error of --paper: a4, letter and roll are typed as they stand</extracomment>
        <translation>Papier inconnu « %1 » : indiquez a4, letter ou roll.</translation>
    </message>
    <message>
        <source>files</source>
        <extracomment>The name of the arguments after the options, in the help&apos;s list of them</extracomment>
        <translation>fichiers</translation>
    </message>
    <message>
        <source>[files...]</source>
        <extracomment>The arguments after the options in the help&apos;s first line: keep the brackets and the dots</extracomment>
        <translation>[fichiers...]</translation>
    </message>
    <message>
        <source>Writes the results page of the race files to &lt;page&gt;: one HTML file that needs nothing beside it, with every run, the best of each entry and the run check&apos;s flags, which a racer searches by entry number.</source>
        <translation>Écrit la page de résultats des fichiers de course dans &lt;page&gt; : un seul fichier HTML autonome, avec chaque passage, le meilleur de chaque engagé et les signalements de la vérification, où un pilote cherche par numéro d&apos;engagé.</translation>
    </message>
    <message>
        <source>Writes the race data of the race files to &lt;data&gt; as JSON: every field of every run as recorded and as a number, with the winner, the margin, the fouls, the breakouts and the run check&apos;s flags.</source>
        <translation>Écrit les données de course des fichiers de course dans &lt;data&gt; en JSON : chaque champ de chaque passage tel qu&apos;enregistré et en nombre, avec le gagnant, l&apos;écart, les feux rouges, les breakouts et les signalements de la vérification.</translation>
    </message>
    <message>
        <source>%1 takes the output file and one race file or more: %1 %2 RACEFILE...</source>
        <translation>%1 prend le fichier de sortie et un fichier de course ou plus : %1 %2 RACEFILE...</translation>
    </message>
    <message>
        <source>Shares the results page and the race data of the race files (or of the race files in a folder, new ones included) with phones on this network, read-only, until Ctrl+C.</source>
        <extracomment>Help of --serve</extracomment>
        <translation>Partage la page de résultats et les données de course des fichiers de course (ou des fichiers de course d&apos;un dossier, nouveaux compris) avec les téléphones de ce réseau, en lecture seule, jusqu&apos;à Ctrl+C.</translation>
    </message>
    <message>
        <source>The port --serve listens on (default: %1).</source>
        <extracomment>Help of --port</extracomment>
        <translation>Le port sur lequel --serve écoute (par défaut : %1).</translation>
    </message>
    <message>
        <source>port</source>
        <extracomment>The value of --port in the help: --port &lt;port&gt;</extracomment>
        <translation>port</translation>
    </message>
    <message>
        <source>The address of this computer --serve listens on (default: the one on the default route).</source>
        <extracomment>Help of --address</extracomment>
        <translation>L&apos;adresse de cet ordinateur sur laquelle --serve écoute (par défaut : celle de la route par défaut).</translation>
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
        <translation>Varrow Connect : l&apos;utilitaire de l&apos;opérateur pour le système de chronométrage Halvex.
Sans arguments, la fenêtre s&apos;ouvre ; avec, le programme traite des fichiers de course et se termine.

  varrow-connect --csv RACEFILE [OUT.csv]
  varrow-connect --slips RACEFILE OUT.pdf [--paper PAPER]
  varrow-connect --stats RACEFILE... [--csv OUT.csv]
  varrow-connect --check RACEFILE... [--csv OUT.csv]
  varrow-connect --html OUT.html RACEFILE...
  varrow-connect --json OUT.json RACEFILE...
  varrow-connect --serve [--port N] [--address A] FOLDER|RACEFILE...

Code de sortie : 0 terminé (--serve : arrêté par Ctrl+C), 1 un fichier n&apos;a pas pu être lu ou écrit, 2 arguments incorrects, 3 --serve n&apos;a pas pu démarrer (le port est utilisé, l&apos;adresse n&apos;est pas celle de cet ordinateur).</translation>
    </message>
    <message>
        <source>OUT.csv, OUT.pdf, the race files of --stats, --check, --html and --json, or the folder or race files of --serve.</source>
        <extracomment>Help of the arguments after the options</extracomment>
        <translation>OUT.csv, OUT.pdf, les fichiers de course de --stats, --check, --html et --json, ou le dossier ou les fichiers de course de --serve.</translation>
    </message>
    <message>
        <source>Give one of --csv, --slips, --stats, --check, --html, --json and --serve.</source>
        <translation>Indiquez l&apos;une des options --csv, --slips, --stats, --check, --html, --json et --serve.</translation>
    </message>
    <message>
        <source>--port and --address go with --serve only.</source>
        <translation>--port et --address ne s&apos;utilisent qu&apos;avec --serve.</translation>
    </message>
    <message>
        <source>--serve takes a folder or one race file or more.</source>
        <translation>--serve prend un dossier ou un fichier de course ou plus.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a port: give a number from 0 to 65535.</source>
        <translation>« %1 » n&apos;est pas un port : indiquez un nombre de 0 à 65535.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not an IP address (such as 192.168.1.20).</source>
        <translation>« %1 » n&apos;est pas une adresse IP (comme 192.168.1.20).</translation>
    </message>
    <message numerus="yes">
        <source>Sharing %n race file(s).</source>
        <translation>
            <numerusform>Partage de %n fichier de course.</numerusform>
            <numerusform>Partage de %n fichiers de course.</numerusform>
        </translation>
    </message>
    <message>
        <source>The results are at %1 for phones on this network. Press Ctrl+C to stop.</source>
        <translation>Les résultats sont à l&apos;adresse %1 pour les téléphones de ce réseau. Appuyez sur Ctrl+C pour arrêter.</translation>
    </message>
    <message>
        <source>Stopped sharing.</source>
        <translation>Partage arrêté.</translation>
    </message>
</context>
<context>
    <name>varrow::link::Connect</name>
    <message>
        <source>Error Disconnecting from Halvex</source>
        <translation>Erreur de déconnexion du Halvex</translation>
    </message>
</context>
<context>
    <name>varrow::link::Layout</name>
    <message>
        <source>Trap: %1m</source>
        <extracomment>The speed trap&apos;s length (%1, one or two digits) in metres, beside the speed squares of the track&apos;s layout drawing: keep it as short as the English</extracomment>
        <translation>Zone %1m</translation>
    </message>
    <message>
        <source>Trap: %1ft</source>
        <extracomment>The speed trap&apos;s length (%1, one or two digits) in feet, as short as the English</extracomment>
        <translation>Zone %1ft</translation>
    </message>
    <message>
        <source>Left Lane</source>
        <extracomment>The lane a single-lane track runs on, at the top of its layout drawing: keep it as short as the English</extracomment>
        <translation>Couloir G</translation>
    </message>
    <message>
        <source>Right Lane</source>
        <translation>Couloir D</translation>
    </message>
</context>
<context>
    <name>varrow::link::Link</name>
    <message>
        <source>No port number is known.</source>
        <translation>Aucun numéro de port n&apos;est connu.</translation>
    </message>
</context>
<context>
    <name>varrow::link::Messages</name>
    <message>
        <source>No Response from Halvex</source>
        <translation>Aucune réponse du Halvex</translation>
    </message>
    <message>
        <source>Invalid Response from Halvex</source>
        <translation>Réponse invalide du Halvex</translation>
    </message>
    <message>
        <source>Error Connecting to Halvex</source>
        <translation>Erreur de connexion au Halvex</translation>
    </message>
</context>
<context>
    <name>varrow::link::Settings</name>
    <message>
        <source>On</source>
        <extracomment>A setting of the timing system that is switched on; the settings column is narrow</extracomment>
        <translation>Oui</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Non</translation>
    </message>
    <message>
        <source>RT Only</source>
        <extracomment>What the scoreboard signs show: the reaction time only; a narrow column</extracomment>
        <translation>RT seul</translation>
    </message>
    <message>
        <source>RT &amp; ET</source>
        <extracomment>What the signs show: the reaction time and the elapsed time</extracomment>
        <translation>RT &amp; ET</translation>
    </message>
    <message>
        <source>ET Only</source>
        <extracomment>What the signs show: the elapsed time only</extracomment>
        <translation>ET seul</translation>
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
        <translation>Tout</translation>
    </message>
    <message>
        <source>Full</source>
        <extracomment>The tree type: a full (sportsman) tree, the ambers one after another</extracomment>
        <translation>Complet</translation>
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
        <translation>N/A</translation>
    </message>
</context>
<context>
    <name>varrow::output::Csv</name>
    <message>
        <source>Unable to read the race file: %1</source>
        <translation>Impossible de lire le fichier de course : %1</translation>
    </message>
    <message>
        <source>Unable to write the CSV file: %1</source>
        <translation>Impossible d&apos;écrire le fichier CSV : %1</translation>
    </message>
</context>
<context>
    <name>varrow::output::ResultsPage</name>
    <message>
        <source>Best of each entry</source>
        <translation>Meilleur de chaque engagé</translation>
    </message>
    <message>
        <source>Every run (%1)</source>
        <translation>Tous les passages (%1)</translation>
    </message>
    <message>
        <source>⚑ marks a run the run check flagged: a question for the operator, not a verdict.</source>
        <translation>⚑ marque un passage signalé par la vérification : une question pour l&apos;opérateur, pas un verdict.</translation>
    </message>
    <message>
        <source>en</source>
        <comment>The language of the results page as a BCP 47 tag (en, de, fr-CA): the language of this translation.</comment>
        <translation>fr</translation>
    </message>
    <message>
        <source>Race results</source>
        <translation>Résultats de course</translation>
    </message>
    <message>
        <source>The runs of entry %1.</source>
        <translation>Les passages de l&apos;engagé %1.</translation>
    </message>
    <message>
        <source>No run of entry %1 in these race files.</source>
        <translation>Aucun passage de l&apos;engagé %1 dans ces fichiers de course.</translation>
    </message>
    <message>
        <source>No run of entry %1 in this race file.</source>
        <translation>Aucun passage de l&apos;engagé %1 dans ce fichier de course.</translation>
    </message>
    <message>
        <source>Entry number</source>
        <translation>Numéro d&apos;engagé</translation>
    </message>
    <message>
        <source>Not included: %1 (%2)</source>
        <translation>Non inclus : %1 (%2)</translation>
    </message>
    <message>
        <source>What the run check says about the track</source>
        <translation>Ce que la vérification dit de la piste</translation>
    </message>
    <message>
        <source>Made with %1.</source>
        <translation>Réalisé avec %1.</translation>
    </message>
    <message numerus="yes">
        <source>%n of these runs appear in an earlier file and are counted there.</source>
        <extracomment>A race file&apos;s runs that an earlier file on the results page holds</extracomment>
        <translation>
            <numerusform>%n de ces passages figure dans un fichier précédent et y est compté.</numerusform>
            <numerusform>%n de ces passages figurent dans un fichier précédent et y sont comptés.</numerusform>
        </translation>
    </message>
    <message>
        <source>Updated %1</source>
        <comment>The served results page&apos;s line of when it last changed; %1 is the time, 14:02.</comment>
        <translation>Mis à jour à %1</translation>
    </message>
</context>
<context>
    <name>varrow::output::Slip</name>
    <message>
        <source>WIN</source>
        <extracomment>The time slip&apos;s mark of the lane that won; little room beside the times</extracomment>
        <translation>GAGNÉ</translation>
    </message>
    <message>
        <source>FOUL</source>
        <extracomment>The time slip&apos;s mark of a lane that left early (red light); little room</extracomment>
        <translation>ROUGE</translation>
    </message>
</context>
<context>
    <name>varrow::platform::Language</name>
    <message>
        <source>There is no translation into &apos;%1&apos;: the program speaks English. Translations: %2.</source>
        <extracomment>%1 is the code asked for, %2 the codes of the translations there are</extracomment>
        <translation>Il n&apos;y a pas de traduction en « %1 » : le programme parle anglais. Traductions : %2.</translation>
    </message>
    <message>
        <source>The translation into &apos;%1&apos; could not be loaded: the program speaks English.</source>
        <translation>La traduction en « %1 » n&apos;a pas pu être chargée : le programme parle anglais.</translation>
    </message>
    <message>
        <source>There is no translation into &apos;%1&apos;: the program speaks English.</source>
        <translation>Il n&apos;y a pas de traduction en « %1 » : le programme parle anglais.</translation>
    </message>
</context>
<context>
    <name>varrow::platform::Numbers</name>
    <message>
        <source>&apos;%1&apos; is not a valid integer value</source>
        <translation>« %1 » n&apos;est pas un nombre entier valide</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid floating point value</source>
        <translation>« %1 » n&apos;est pas un nombre décimal valide</translation>
    </message>
</context>
<context>
    <name>varrow::platform::Result</name>
    <message>
        <source>I/O error</source>
        <translation>Erreur d&apos;E/S</translation>
    </message>
</context>
<context>
    <name>varrow::platform::SerialPort</name>
    <message>
        <source>%1: %2</source>
        <extracomment>A serial device that cannot be opened (%1, e.g. /dev/ttyUSB0) and the system&apos;s reason
----------
A serial device that cannot be opened (%1, e.g. COM5) and the system&apos;s reason</extracomment>
        <translation>%1 : %2</translation>
    </message>
    <message>
        <source>%1: the port is in use by another program</source>
        <translation>%1 : le port est utilisé par un autre programme</translation>
    </message>
    <message>
        <source>no device for this port number</source>
        <translation>aucun périphérique pour ce numéro de port</translation>
    </message>
    <message>
        <source>system error %1</source>
        <translation>erreur système %1</translation>
    </message>
</context>
<context>
    <name>varrow::racefiles::Download</name>
    <message>
        <source>Error deleting files</source>
        <translation>Erreur lors de la suppression des fichiers</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid number of files</source>
        <translation>« %1 » n&apos;est pas un nombre de fichiers valide</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid file size</source>
        <translation>« %1 » n&apos;est pas une taille de fichier valide</translation>
    </message>
</context>
<context>
    <name>varrow::racefiles::FilePaths</name>
    <message>
        <source>Unable to open %1: %2</source>
        <extracomment>%1 is the file or folder, %2 the system&apos;s reason</extracomment>
        <translation>Impossible d&apos;ouvrir %1 : %2</translation>
    </message>
    <message>
        <source>Unable to read %1: %2</source>
        <extracomment>%1 is the file or folder, %2 the system&apos;s reason</extracomment>
        <translation>Impossible de lire %1 : %2</translation>
    </message>
    <message>
        <source>Unable to write %1: %2</source>
        <extracomment>%1 is the file or folder, %2 the system&apos;s reason</extracomment>
        <translation>Impossible d&apos;écrire %1 : %2</translation>
    </message>
    <message>
        <source>Unable to create %1: %2</source>
        <extracomment>%1 is the file or folder, %2 the system&apos;s reason</extracomment>
        <translation>Impossible de créer %1 : %2</translation>
    </message>
    <message>
        <source>Unable to delete %1: %2</source>
        <extracomment>%1 is the file or folder, %2 the system&apos;s reason</extracomment>
        <translation>Impossible de supprimer %1 : %2</translation>
    </message>
    <message>
        <source>Unable to list %1: %2</source>
        <extracomment>%1 is the file or folder, %2 the system&apos;s reason</extracomment>
        <translation>Impossible de lister %1 : %2</translation>
    </message>
</context>
<context>
    <name>varrow::racefiles::Merge</name>
    <message>
        <source>Error Merging Files! File Mismatch.</source>
        <translation>Erreur de fusion des fichiers ! Fichiers incompatibles.</translation>
    </message>
    <message>
        <source>Error Merging Files! Incomplete File: %1.</source>
        <extracomment>%1 is the race file&apos;s name</extracomment>
        <translation>Erreur de fusion des fichiers ! Fichier incomplet : %1.</translation>
    </message>
    <message>
        <source>Error Merging Files! %1 Runs do not fit in one File (at most %2).</source>
        <extracomment>%1 is the runs of the files selected, always more than %2 (99999)</extracomment>
        <translation>Erreur de fusion des fichiers ! %1 passages ne tiennent pas dans un seul fichier (%2 au plus).</translation>
    </message>
    <message>
        <source>The merged file %1 is complete, but these files are still there:
%2</source>
        <extracomment>%1 is the merged file; %2 one line per file left, each with its reason</extracomment>
        <translation>Le fichier fusionné %1 est complet, mais ces fichiers sont toujours là :
%2</translation>
    </message>
</context>
<context>
    <name>varrow::racefiles::OutputFile</name>
    <message>
        <source>it is a folder</source>
        <extracomment>Why an output is not written: the name chosen is a folder</extracomment>
        <translation>c&apos;est un dossier</translation>
    </message>
    <message>
        <source>it is a file this output is made from, which is never written over</source>
        <extracomment>Why an output is not written over a file</extracomment>
        <translation>c&apos;est un fichier dont cette sortie est issue, et il n&apos;est jamais écrasé</translation>
    </message>
    <message>
        <source>it is a race file, which is never written over</source>
        <extracomment>Why an output is not written over a file</extracomment>
        <translation>c&apos;est un fichier de course, qui n&apos;est jamais écrasé</translation>
    </message>
    <message>
        <source>already closed</source>
        <translation>déjà fermé</translation>
    </message>
</context>
<context>
    <name>varrow::racefiles::RaceFileCheck</name>
    <message>
        <source>not a race file</source>
        <translation>pas un fichier de course</translation>
    </message>
</context>
<context>
    <name>varrow::racefiles::RaceFileList</name>
    <message>
        <source>Same bytes as %1</source>
        <extracomment>In the race file list: this file holds exactly the bytes of file %1 (a download saved again); its runs are counted once</extracomment>
        <translation>Mêmes octets que %1</translation>
    </message>
</context>
<context>
    <name>varrow::racefiles::RaceFileStore</name>
    <message>
        <source>File access denied</source>
        <translation>Accès au fichier refusé</translation>
    </message>
    <message>
        <source>Unable to create directory %1</source>
        <translation>Impossible de créer le dossier %1</translation>
    </message>
</context>
<context>
    <name>varrow::racefiles::RunCopies</name>
    <message>
        <source>1 run appears in more than one file and is counted once</source>
        <translation>1 passage figure dans plus d&apos;un fichier et n&apos;est compté qu&apos;une fois</translation>
    </message>
    <message numerus="yes">
        <source>%n runs appear in more than one file and are counted once</source>
        <extracomment>Under the statistics and the run check, and on the command line: runs that several race files hold (a download saved again, a merged file beside its sources)</extracomment>
        <translation>
            <numerusform>%n passage figure dans plus d’un fichier et n’est compté qu’une fois</numerusform>
            <numerusform>%n passages figurent dans plus d’un fichier et ne sont comptés qu’une fois</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>varrow::racefiles::ViewerModel</name>
    <message>
        <source>Left</source>
        <extracomment>The lane of a run in the viewer&apos;s Lane column and on a time slip</extracomment>
        <translation>Gauche</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Droite</translation>
    </message>
    <message>
        <source>Run Number</source>
        <extracomment>Viewer column heading and time slip label: the run&apos;s (or pair&apos;s) number. The viewer&apos;s columns are 91 px wide (single-lane files) or 101 px (two-lane), the heading in Arial 15 px from 2 px in: &quot;Run Number&quot; takes 85 px.</extracomment>
        <translation>N° passage</translation>
    </message>
    <message>
        <source>Lane</source>
        <extracomment>Viewer column heading and time slip label; 91 px</extracomment>
        <translation>Couloir</translation>
    </message>
    <message>
        <source>Entry</source>
        <extracomment>Viewer column heading and time slip label: the car&apos;s entry; 91 px</extracomment>
        <translation>Engagé</translation>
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
        <translation>ET 1/2</translation>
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
        <translation>Écart</translation>
    </message>
    <message>
        <source>FOUL</source>
        <extracomment>In the winner&apos;s MOV cell of a pair whose other lane left early</extracomment>
        <translation>ROUGE</translation>
    </message>
</context>
<context>
    <name>varrow::server</name>
    <message>
        <source>Unable to share the results on port %1: another program uses that port. Choose another port.</source>
        <translation>Impossible de partager les résultats sur le port %1 : un autre programme utilise ce port. Choisissez un autre port.</translation>
    </message>
    <message>
        <source>Unable to share the results on %1: that address is not one of this computer&apos;s.</source>
        <translation>Impossible de partager les résultats sur %1 : cette adresse n&apos;est pas l&apos;une de celles de cet ordinateur.</translation>
    </message>
    <message>
        <source>Unable to share the results on port %1: ports below 1024 need the administrator&apos;s rights. Choose a port from 1024 up.</source>
        <translation>Impossible de partager les résultats sur le port %1 : les ports inférieurs à 1024 nécessitent les droits d&apos;administrateur. Choisissez un port à partir de 1024.</translation>
    </message>
    <message>
        <source>Unable to share the results on %1 port %2: %3</source>
        <translation>Impossible de partager les résultats sur %1, port %2 : %3</translation>
    </message>
</context>
<context>
    <name>varrow::server::ShareServer</name>
    <message>
        <source>Unable to start the results server.</source>
        <translation>Impossible de démarrer le serveur de résultats.</translation>
    </message>
</context>
<context>
    <name>varrow::ui::BeamSquare</name>
    <message>
        <source>not installed</source>
        <translation>non installée</translation>
    </message>
    <message>
        <source>on</source>
        <translation>activée</translation>
    </message>
    <message>
        <source>blocked</source>
        <translation>coupée</translation>
    </message>
    <message>
        <source>installed</source>
        <translation>installée</translation>
    </message>
    <message>
        <source>off</source>
        <translation>désactivée</translation>
    </message>
    <message>
        <source>clear</source>
        <translation>libre</translation>
    </message>
    <message>
        <source>Left pre-stage</source>
        <translation>Cellule pré-stage gauche</translation>
    </message>
    <message>
        <source>Right pre-stage</source>
        <translation>Cellule pré-stage droite</translation>
    </message>
    <message>
        <source>Left stage</source>
        <translation>Cellule stage gauche</translation>
    </message>
    <message>
        <source>Right stage</source>
        <translation>Cellule stage droite</translation>
    </message>
    <message>
        <source>Left guard</source>
        <translation>Cellule de garde gauche</translation>
    </message>
    <message>
        <source>Right guard</source>
        <translation>Cellule de garde droite</translation>
    </message>
    <message>
        <source>Left VRT</source>
        <translation>Cellule VRT gauche</translation>
    </message>
    <message>
        <source>Right VRT</source>
        <translation>Cellule VRT droite</translation>
    </message>
    <message>
        <source>Left 60 ft</source>
        <translation>Cellule 60 pieds gauche</translation>
    </message>
    <message>
        <source>Right 60 ft</source>
        <translation>Cellule 60 pieds droite</translation>
    </message>
    <message>
        <source>Left mid ET</source>
        <translation>Cellule ET mi-piste gauche</translation>
    </message>
    <message>
        <source>Right mid ET</source>
        <translation>Cellule ET mi-piste droite</translation>
    </message>
    <message>
        <source>Left speed trap</source>
        <translation>Cellule de vitesse gauche</translation>
    </message>
    <message>
        <source>Right speed trap</source>
        <translation>Cellule de vitesse droite</translation>
    </message>
    <message>
        <source>Left ET</source>
        <translation>Cellule ET gauche</translation>
    </message>
    <message>
        <source>Right ET</source>
        <translation>Cellule ET droite</translation>
    </message>
    <message>
        <source>Start switch</source>
        <translation>Commande de départ</translation>
    </message>
    <message>
        <source>Reset switch</source>
        <translation>Commande de remise à zéro</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <comment>a square of the track layout: what it stands for, its state</comment>
        <translation>%1 : %2</translation>
    </message>
</context>
<context>
    <name>varrow::ui::QrCodeView</name>
    <message>
        <source>No QR code</source>
        <translation>Aucun code QR</translation>
    </message>
    <message>
        <source>QR code for %1</source>
        <translation>Code QR pour %1</translation>
    </message>
</context>
<context>
    <name>varrow::ui::StatusLine</name>
    <message>
        <source>%1: %2</source>
        <comment>a status line: what it tells about, what it shows now</comment>
        <translation>%1 : %2</translation>
    </message>
</context>
</TS>
