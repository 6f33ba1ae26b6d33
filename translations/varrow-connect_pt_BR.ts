<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR">
<context>
    <name>DiagnosticsWindow</name>
    <message>
        <source>Varrow Diagnostics</source>
        <extracomment>The diagnostics window&apos;s title; Varrow is the program&apos;s name</extracomment>
        <translation>Diagnóstico do Varrow</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <extracomment>Room: about 77 px at 100 % (an 85 px button)</extracomment>
        <translation>&amp;Sair</translation>
    </message>
</context>
<context>
    <name>Dialogs</name>
    <message>
        <source>Error</source>
        <translation>Erro</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Aviso</translation>
    </message>
</context>
<context>
    <name>FileWorkWindow</name>
    <message>
        <source>Race files to work over</source>
        <translation>Arquivos de corrida a processar</translation>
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
        <translation>&amp;Fechar</translation>
    </message>
    <message>
        <source>Skipped files</source>
        <translation>Arquivos ignorados</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>Progresso</translation>
    </message>
    <message>
        <source>Save the Table as a CSV File</source>
        <translation>Salvar a tabela como arquivo CSV</translation>
    </message>
    <message>
        <source>Cancelling...</source>
        <translation>Cancelando...</translation>
    </message>
    <message>
        <source>Skipped: %1 (%2)</source>
        <extracomment>%1 is a race file&apos;s name, %2 why it was left out</extracomment>
        <translation>Ignorado: %1 (%2)</translation>
    </message>
    <message numerus="yes">
        <source>%n runs</source>
        <extracomment>A count of runs, put into a status line&apos;s sentence</extracomment>
        <translation>
            <numerusform>%n passada</numerusform>
            <numerusform>%n passadas</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n files</source>
        <extracomment>A count of race files, put into a status line&apos;s sentence</extracomment>
        <translation>
            <numerusform>%n arquivo</numerusform>
            <numerusform>%n arquivos</numerusform>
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
        <translation>Guarda</translation>
    </message>
    <message>
        <source>60ft</source>
        <extracomment>The sixty-foot beam. Room: about 44 px at 100 % in the small layout (13 px Arial)</extracomment>
        <translation>60 pés</translation>
    </message>
    <message>
        <source>Mid ET</source>
        <extracomment>The beam at half track that times the mid ET. Room: about 44 px at 100 % in the small layout (13 px Arial)</extracomment>
        <translation>ET parc.</translation>
    </message>
    <message>
        <source>Trap:</source>
        <extracomment>The speed trap&apos;s caption before a layout gives its length. Room: about 60 px at 100 % (13 px Arial, with the length after it)</extracomment>
        <translation>Trap:</translation>
    </message>
    <message>
        <source>Left Lane</source>
        <extracomment>The lane a single-lane layout times, before a layout names it. Room: about 65 px at 100 % (13 px Arial) in the main window</extracomment>
        <translation>Raia Esq.</translation>
    </message>
    <message>
        <source>Left</source>
        <extracomment>The left lane. Room: about 45 px at 100 % (bold 15 px Arial)
----------
The left lane. Room: about 110 px at 100 % (bold 24 px Arial)</extracomment>
        <translation>Esq.</translation>
    </message>
    <message>
        <source>Right</source>
        <extracomment>The right lane. Room: about 55 px at 100 % (bold 15 px Arial)
----------
The right lane. Room: about 110 px at 100 % (bold 24 px Arial)</extracomment>
        <translation>Dir.</translation>
    </message>
    <message>
        <source>Start</source>
        <extracomment>The start switch of the timing system. Room: about 62 px at 100 % (19 px Arial)</extracomment>
        <translation>Largada</translation>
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
        <translation>Conectado</translation>
    </message>
    <message>
        <source>Not Connected</source>
        <extracomment>Room: about 125 px at 100 % (the link state panel, 16 px Arial)</extracomment>
        <translation>Desconectado</translation>
    </message>
    <message>
        <source>Delete Selected Race File from Computer</source>
        <translation>Excluir do computador o arquivo de corrida selecionado</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>Conexão</translation>
    </message>
    <message>
        <source>Link to the timing system</source>
        <translation>Conexão com o sistema de cronometragem</translation>
    </message>
    <message>
        <source>Version:</source>
        <extracomment>Room: about 112 px at 100 % (bold 16 px Arial, the value follows)</extracomment>
        <translation>Versão:</translation>
    </message>
    <message>
        <source>Serial Number:</source>
        <extracomment>Room: about 112 px at 100 % (bold 16 px Arial, the value follows)</extracomment>
        <translation>Nº de série:</translation>
    </message>
    <message>
        <source>Connect Date:</source>
        <extracomment>Room: about 112 px at 100 % (bold 16 px Arial, the value follows)</extracomment>
        <translation>Data conexão:</translation>
    </message>
    <message>
        <source>Connect Time:</source>
        <extracomment>Room: about 112 px at 100 % (bold 16 px Arial, the value follows)</extracomment>
        <translation>Hora conexão:</translation>
    </message>
    <message>
        <source>&amp;Connect</source>
        <extracomment>Room: about 77 px at 100 % (an 85 px button)</extracomment>
        <translation>&amp;Conectar</translation>
    </message>
    <message>
        <source>Connect to Halvex</source>
        <translation>Conectar ao Halvex</translation>
    </message>
    <message>
        <source>Set&amp;up</source>
        <extracomment>Room: about 77 px at 100 % (an 85 px button)</extracomment>
        <translation>Confi&amp;gurar</translation>
    </message>
    <message>
        <source>Change Communication Port</source>
        <translation>Alterar a porta de comunicação</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <extracomment>Room: about 77 px at 100 % (an 85 px button)</extracomment>
        <translation>&amp;Sair</translation>
    </message>
    <message>
        <source>Race Data</source>
        <translation>Dados de corrida</translation>
    </message>
    <message>
        <source>&amp;Download</source>
        <extracomment>Room: about 70 px at 100 % (a 78 px button)</extracomment>
        <translation>&amp;Baixar</translation>
    </message>
    <message>
        <source>Download Race Files from Halvex</source>
        <translation>Baixar arquivos de corrida do Halvex</translation>
    </message>
    <message>
        <source>De&amp;lete</source>
        <extracomment>Room: about 70 px at 100 % (a 78 px button)</extracomment>
        <translation>&amp;Excluir</translation>
    </message>
    <message>
        <source>&amp;Merge</source>
        <extracomment>Room: about 70 px at 100 % (a 78 px button)</extracomment>
        <translation>&amp;Mesclar</translation>
    </message>
    <message>
        <source>Merge Race Files to a Single File</source>
        <translation>Mesclar arquivos de corrida em um único arquivo</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <extracomment>Room: about 70 px at 100 % (a 78 px button)</extracomment>
        <translation>&amp;Abrir</translation>
    </message>
    <message>
        <source>View Race Statistic File</source>
        <translation>Ver arquivo de estatísticas de corrida</translation>
    </message>
    <message>
        <source>&amp;Export</source>
        <extracomment>Room: about 70 px at 100 % (a 78 px button)</extracomment>
        <translation>Ex&amp;portar</translation>
    </message>
    <message>
        <source>Convert Race Statistic File to Excel Format</source>
        <translation>Converter arquivo de estatísticas de corrida para o formato do Excel</translation>
    </message>
    <message>
        <source>&amp;Statistics</source>
        <extracomment>Room: about 70 px at 100 % (a 78 px button)</extracomment>
        <translation>Es&amp;tatística</translation>
    </message>
    <message>
        <source>Statistics of the Race Files</source>
        <translation>Estatísticas dos arquivos de corrida</translation>
    </message>
    <message>
        <source>C&amp;heck</source>
        <extracomment>Room: about 70 px at 100 % (a 78 px button)</extracomment>
        <translation>&amp;Verificar</translation>
    </message>
    <message>
        <source>Check the Runs of the Race Files</source>
        <translation>Verificar as passadas dos arquivos de corrida</translation>
    </message>
    <message>
        <source>Race files</source>
        <translation>Arquivos de corrida</translation>
    </message>
    <message>
        <source>Ctrl + Select Files to Merge</source>
        <extracomment>Room: about 205 px at 100 % (bold 16 px Arial under the list)</extracomment>
        <translation>Ctrl+clique p/ mesclar</translation>
    </message>
    <message>
        <source>Download progress</source>
        <translation>Progresso do download</translation>
    </message>
    <message>
        <source>Setup</source>
        <translation>Configuração</translation>
    </message>
    <message>
        <source>Dia&amp;gnostics</source>
        <extracomment>Room: about 86 px at 100 % (a 94 px button)</extracomment>
        <translation>&amp;Diagnóstico</translation>
    </message>
    <message>
        <source>Perform Varrow Diagnostics</source>
        <translation>Executar o diagnóstico do Varrow</translation>
    </message>
    <message>
        <source>Se&amp;ttings</source>
        <extracomment>Room: about 86 px at 100 % (a 94 px button)</extracomment>
        <translation>A&amp;justes</translation>
    </message>
    <message>
        <source>Get Varrow Settings from Halvex</source>
        <translation>Obter do Halvex os ajustes do Varrow</translation>
    </message>
    <message>
        <source>Dis&amp;connect</source>
        <extracomment>Room: about 77 px at 100 % (an 85 px button)</extracomment>
        <translation>Desc&amp;onect.</translation>
    </message>
    <message>
        <source>Delete ALL Race Files from Halvex</source>
        <translation>Excluir TODOS os arquivos de corrida do Halvex</translation>
    </message>
    <message>
        <source>File %1 of %2</source>
        <extracomment>Room: about 88 px at 100 % (13 px Arial under the buttons)</extracomment>
        <translation>Arq. %1 de %2</translation>
    </message>
    <message>
        <source>Do You Want to Delete ALL Race Statistics File from the Halvex?</source>
        <translation>Deseja excluir TODOS os arquivos de estatísticas de corrida do Halvex?</translation>
    </message>
    <message>
        <source>Do You Want to Delete Statistics File: %1?</source>
        <translation>Deseja excluir o arquivo de estatísticas: %1?</translation>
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
        <translation>Compa&amp;rt.</translation>
    </message>
    <message>
        <source>Share the Results with Phones on the Track&apos;s Network</source>
        <translation>Compartilhar os resultados com os celulares na rede da pista</translation>
    </message>
    <message>
        <source>Li&amp;ve</source>
        <extracomment>Room: about 70 px at 100 % (a check box under the buttons, 15 px Arial)</extracomment>
        <translation>Ao v&amp;ivo</translation>
    </message>
    <message>
        <source>Download New Race Files by Themselves</source>
        <translation>Baixar automaticamente os novos arquivos de corrida</translation>
    </message>
    <message>
        <source>Live download</source>
        <translation>Download ao vivo</translation>
    </message>
    <message numerus="yes">
        <source>%n new runs at %1; next at %2</source>
        <extracomment>Live download&apos;s status line: what the last fetch brought (%n runs new to the store, at the time %1) and when the next one is due (%2)</extracomment>
        <translation>
            <numerusform>%n passada nova às %1; próxima busca às %2</numerusform>
            <numerusform>%n passadas novas às %1; próxima busca às %2</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n new runs at %1</source>
        <extracomment>Live download&apos;s status line once it is off: what the last fetch brought</extracomment>
        <translation>
            <numerusform>%n passada nova às %1</numerusform>
            <numerusform>%n passadas novas às %1</numerusform>
        </translation>
    </message>
    <message>
        <source>Stopped at %1</source>
        <extracomment>Live download&apos;s status line after a fetch failed (%1: when); Live is off</extracomment>
        <translation>Parado às %1</translation>
    </message>
</context>
<context>
    <name>PortSetupDialog</name>
    <message>
        <source>Setup</source>
        <extracomment>The title of the dialog that sets the communication port</extracomment>
        <translation>Configuração</translation>
    </message>
    <message>
        <source>Connection Port:</source>
        <extracomment>Room: about 130 px at 100 % (bold 15 px Arial, the port number&apos;s field follows)</extracomment>
        <translation>Porta de conexão:</translation>
    </message>
    <message>
        <source>Halvex COM Port</source>
        <extracomment>Halvex is the timing system; COM is the name of a serial port on Windows</extracomment>
        <translation>Porta COM do Halvex</translation>
    </message>
    <message>
        <source>Connection port number</source>
        <translation>Número da porta de conexão</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <extracomment>Room: about 67 px at 100 % (a 75 px button)</extracomment>
        <translation>&amp;Salvar</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <extracomment>Room: about 67 px at 100 % (a 75 px button)</extracomment>
        <translation>&amp;Cancelar</translation>
    </message>
    <message>
        <source>Share Port:</source>
        <extracomment>Room: about 130 px at 100 % (bold 15 px Arial, the port number&apos;s field follows)</extracomment>
        <translation>Porta compart.:</translation>
    </message>
    <message>
        <source>The port phones reach the shared results on (%1 to %2)</source>
        <translation>A porta pela qual os celulares acessam os resultados compartilhados (%1 a %2)</translation>
    </message>
    <message>
        <source>Share port number</source>
        <translation>Número da porta de compartilhamento</translation>
    </message>
    <message>
        <source>Li&amp;ve interval (s):</source>
        <extracomment>Room: about 130 px at 100 % (bold 15 px Arial, the interval&apos;s field follows)</extracomment>
        <translation>Interv. ao &amp;vivo (s):</translation>
    </message>
    <message>
        <source>Seconds between two fetches of Live download</source>
        <translation>Segundos entre duas buscas do download ao vivo</translation>
    </message>
    <message>
        <source>Live interval in seconds</source>
        <translation>Intervalo ao vivo em segundos</translation>
    </message>
    <message>
        <source>The share port must be a number from %1 to %2.</source>
        <translation>A porta de compartilhamento deve ser um número de %1 a %2.</translation>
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
        <translation>[opções]</translation>
    </message>
    <message>
        <source>Options:</source>
        <translation>Opções:</translation>
    </message>
    <message>
        <source>Arguments:</source>
        <translation>Argumentos:</translation>
    </message>
    <message>
        <source>Displays help on commandline options.</source>
        <translation>Mostra a ajuda nas opções da linha de comando.</translation>
    </message>
    <message>
        <source>Displays help including Qt specific options.</source>
        <translation>Mostra a ajuda com inclusão das opções específicas do Qt.</translation>
    </message>
    <message>
        <source>Displays version information.</source>
        <translation>Mostra informações sobre a versão.</translation>
    </message>
    <message>
        <source>Unknown option &apos;%1&apos;.</source>
        <translation>Opção desconhecida &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>Unknown options: %1.</source>
        <translation>Opções desconhecidas: %1.</translation>
    </message>
    <message>
        <source>Missing value after &apos;%1&apos;.</source>
        <translation>Faltando valor após &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>Unexpected value after &apos;%1&apos;.</source>
        <translation>Valor inesperado após &apos;%1&apos;.</translation>
    </message>
</context>
<context>
    <name>QFileDialog</name>
    <message>
        <source>Look in:</source>
        <translation>Procurar em:</translation>
    </message>
</context>
<context>
    <name>QFileSystemModel</name>
    <message>
        <source>Date Modified</source>
        <translation>Modificado em</translation>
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
        <translation>&amp;Sim</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;Não</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Salvar</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
</context>
<context>
    <name>QPrintPreviewDialog</name>
    <message>
        <source>Fit width</source>
        <translation>Ajustar à largura</translation>
    </message>
    <message>
        <source>Fit page</source>
        <translation>Ajustar à página</translation>
    </message>
    <message>
        <source>Zoom in</source>
        <translation>Ampliar</translation>
    </message>
    <message>
        <source>Zoom out</source>
        <translation>Reduzir</translation>
    </message>
    <message>
        <source>First page</source>
        <translation>Primeira página</translation>
    </message>
    <message>
        <source>Previous page</source>
        <translation>Página anterior</translation>
    </message>
    <message>
        <source>Next page</source>
        <translation>Próxima página</translation>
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
        <translation>Ver arquivo de corrida</translation>
    </message>
    <message>
        <source>Viewing:</source>
        <extracomment>Before the name of the race file shown. Room: about 114 px at 100 % (bold 27 px Arial)</extracomment>
        <translation>Arquivo:</translation>
    </message>
    <message>
        <source>Runs of the race file</source>
        <translation>Passadas do arquivo de corrida</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <extracomment>Room: about 73 px at 100 % (an 81 px button)</extracomment>
        <translation>&amp;Fechar</translation>
    </message>
    <message>
        <source>&amp;Print Slip…</source>
        <extracomment>&quot;Slip&quot; is a run&apos;s time slip. Room: about 97 px at 100 % (a 105 px button)</extracomment>
        <translation>&amp;Imprimir slip…</translation>
    </message>
    <message>
        <source>Print &amp;All…</source>
        <extracomment>Prints the time slips of every run. Room: about 97 px at 100 % (a 105 px button)</extracomment>
        <translation>Impr. &amp;todos…</translation>
    </message>
    <message>
        <source>&amp;Save PDF…</source>
        <extracomment>Room: about 97 px at 100 % (a 105 px button)</extracomment>
        <translation>Salvar &amp;PDF…</translation>
    </message>
    <message>
        <source>No File Selected</source>
        <translation>Nenhum arquivo selecionado</translation>
    </message>
</context>
<context>
    <name>RunChart</name>
    <message>
        <source>Chart of the entry&apos;s runs</source>
        <translation>Gráfico das passadas do carro</translation>
    </message>
    <message>
        <source>Run</source>
        <extracomment>The chart&apos;s bottom axis: the runs of an entry, numbered in file order</extracomment>
        <translation>Passada</translation>
    </message>
    <message>
        <source>ET and dial (s)</source>
        <extracomment>The chart&apos;s left axis: elapsed time and dial-in, in seconds</extracomment>
        <translation>ET e dial (s)</translation>
    </message>
    <message>
        <source>Dial</source>
        <extracomment>The legend&apos;s entry for the dial-in of each run</extracomment>
        <translation>Dial</translation>
    </message>
    <message>
        <source>Foul</source>
        <extracomment>The legend&apos;s entry for the runs that fouled (red light)</extracomment>
        <translation>Queimada</translation>
    </message>
    <message>
        <source>RT (s)</source>
        <extracomment>The chart&apos;s right axis: reaction time, in seconds</extracomment>
        <translation>TR (s)</translation>
    </message>
</context>
<context>
    <name>RunCheckWindow</name>
    <message>
        <source>Run Check</source>
        <translation>Verificação de passadas</translation>
    </message>
    <message>
        <source>Track findings</source>
        <translation>Achados sobre a pista</translation>
    </message>
    <message>
        <source>Double-click a Run to See It in the Race File</source>
        <translation>Clique duas vezes em uma passada para vê-la no arquivo de corrida</translation>
    </message>
    <message>
        <source>Flagged runs</source>
        <translation>Passadas sinalizadas</translation>
    </message>
    <message>
        <source>Track</source>
        <extracomment>A heading: what the race files tell about the track (a slower lane, a silent beam)</extracomment>
        <translation>Pista</translation>
    </message>
    <message>
        <source>Flagged Runs</source>
        <translation>Passadas sinalizadas</translation>
    </message>
    <message>
        <source>Checking the runs...</source>
        <translation>Verificando as passadas...</translation>
    </message>
    <message>
        <source>Cancelled: no findings shown. Check or uncheck a file to check again.</source>
        <translation>Cancelado: nenhum achado mostrado. Marque ou desmarque um arquivo para verificar de novo.</translation>
    </message>
    <message>
        <source>%1 checked in %2: %3 flagged</source>
        <extracomment>The run check&apos;s outcome. %1 is &quot;%n runs&quot;, %2 is &quot;%n files&quot;, %3 the number of flagged runs.</extracomment>
        <translation>Verificação de %1 em %2; sinalizadas: %3</translation>
    </message>
</context>
<context>
    <name>SettingsReadout</name>
    <message>
        <source>Printer:</source>
        <extracomment>A setting of the timing system. Room: about 115 px at 100 %</extracomment>
        <translation>Impressora:</translation>
    </message>
    <message>
        <source>Sign Setup:</source>
        <extracomment>A setting of the timing system. Room: about 115 px at 100 %</extracomment>
        <translation>Placares:</translation>
    </message>
    <message>
        <source>Tree Type:</source>
        <extracomment>A setting of the timing system. Room: about 115 px at 100 %</extracomment>
        <translation>Tipo de árvore:</translation>
    </message>
    <message>
        <source>Tree Speed:</source>
        <extracomment>A setting of the timing system. Room: about 115 px at 100 %</extracomment>
        <translation>Veloc. árvore:</translation>
    </message>
    <message>
        <source>Top Bulb Lock:</source>
        <extracomment>A setting of the timing system. Room: about 115 px at 100 %</extracomment>
        <translation>Trava lâmp. sup.:</translation>
    </message>
    <message>
        <source>Dual Red:</source>
        <extracomment>A setting of the timing system. Room: about 115 px at 100 %</extracomment>
        <translation>Vermelho duplo:</translation>
    </message>
    <message>
        <source>Perfect Tree:</source>
        <extracomment>A setting of the timing system. Room: about 115 px at 100 %</extracomment>
        <translation>Árvore perfeita:</translation>
    </message>
    <message>
        <source>Auto Reset:</source>
        <extracomment>A setting of the timing system. Room: about 115 px at 100 %</extracomment>
        <translation>Reset autom.:</translation>
    </message>
    <message>
        <source>Real Red:</source>
        <extracomment>A setting of the timing system. Room: about 115 px at 100 %</extracomment>
        <translation>Vermelho real:</translation>
    </message>
    <message>
        <source>Autostart:</source>
        <extracomment>A setting of the timing system. Room: about 125 px at 100 %</extracomment>
        <translation>Autostart:</translation>
    </message>
    <message>
        <source>Autostart Time:</source>
        <extracomment>A setting of the timing system. Room: about 125 px at 100 %</extracomment>
        <translation>Tempo autostart:</translation>
    </message>
    <message>
        <source>Stage On Time:</source>
        <extracomment>A setting of the timing system. Room: about 125 px at 100 %</extracomment>
        <translation>Tempo em stage:</translation>
    </message>
    <message>
        <source>Stage to Start:</source>
        <extracomment>A setting of the timing system. Room: about 125 px at 100 %</extracomment>
        <translation>Stage à largada:</translation>
    </message>
    <message>
        <source>Start Delay:</source>
        <extracomment>A setting of the timing system. Room: about 125 px at 100 %</extracomment>
        <translation>Atraso largada:</translation>
    </message>
    <message>
        <source>Auto Number:</source>
        <extracomment>A setting of the timing system. Room: about 125 px at 100 %</extracomment>
        <translation>Numeração auto.:</translation>
    </message>
    <message>
        <source>Win Lights:</source>
        <extracomment>A setting of the timing system. Room: about 125 px at 100 %</extracomment>
        <translation>Luzes vitória:</translation>
    </message>
</context>
<context>
    <name>ShareWindow</name>
    <message>
        <source>Share results</source>
        <extracomment>The title of the window that serves the results to phones on the track&apos;s network</extracomment>
        <translation>Compartilhar resultados</translation>
    </message>
    <message>
        <source>&amp;Address:</source>
        <translation>&amp;Endereço:</translation>
    </message>
    <message>
        <source>The address of this computer on the network the phones are on</source>
        <translation>O endereço deste computador na rede em que estão os celulares</translation>
    </message>
    <message>
        <source>Address to share on</source>
        <translation>Endereço de compartilhamento</translation>
    </message>
    <message>
        <source>Addresses of this computer</source>
        <translation>Endereços deste computador</translation>
    </message>
    <message>
        <source>Shared race files</source>
        <translation>Arquivos de corrida compartilhados</translation>
    </message>
    <message>
        <source>&amp;Today&apos;s downloads</source>
        <translation>Downloads de &amp;hoje</translation>
    </message>
    <message>
        <source>Share the race files downloaded or changed today, new ones as they arrive</source>
        <translation>Compartilhar os arquivos de corrida baixados ou alterados hoje, e os novos à medida que chegarem</translation>
    </message>
    <message>
        <source>&amp;Files ticked below</source>
        <translation>&amp;Arquivos marcados abaixo</translation>
    </message>
    <message>
        <source>Share only the race files ticked in the list</source>
        <translation>Compartilhar só os arquivos de corrida marcados na lista</translation>
    </message>
    <message>
        <source>Race files to share</source>
        <translation>Arquivos de corrida a compartilhar</translation>
    </message>
    <message>
        <source>Sharing</source>
        <translation>Compartilhamento</translation>
    </message>
    <message>
        <source>&amp;Start</source>
        <extracomment>Room: a button that grows with its caption</extracomment>
        <translation>&amp;Iniciar</translation>
    </message>
    <message>
        <source>Start sharing the results on the address shown</source>
        <translation>Começar a compartilhar os resultados no endereço mostrado</translation>
    </message>
    <message>
        <source>St&amp;op</source>
        <extracomment>Room: a button that grows with its caption</extracomment>
        <translation>&amp;Parar</translation>
    </message>
    <message>
        <source>Stop sharing: phones can no longer reach the results</source>
        <translation>Parar o compartilhamento: os celulares deixam de acessar os resultados</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <extracomment>Room: a button that grows with its caption</extracomment>
        <translation>&amp;Fechar</translation>
    </message>
    <message>
        <source>Close this window; the results stay shared until Stop</source>
        <translation>Fechar esta janela; os resultados continuam compartilhados até Parar</translation>
    </message>
    <message numerus="yes">
        <source>%n phone(s) asked in the last minute.</source>
        <translation>
            <numerusform>%n celular acessou os resultados no último minuto.</numerusform>
            <numerusform>%n celulares acessaram os resultados no último minuto.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n race file(s) shared.</source>
        <translation>
            <numerusform>%n arquivo de corrida compartilhado.</numerusform>
            <numerusform>%n arquivos de corrida compartilhados.</numerusform>
        </translation>
    </message>
    <message>
        <source>Phones on this network open the address above or scan the code.</source>
        <translation>Os celulares desta rede abrem o endereço acima ou leem o código.</translation>
    </message>
    <message>
        <source>Not shared</source>
        <extracomment>In place of the address while nothing is shared</extracomment>
        <translation>Não compartilhado</translation>
    </message>
    <message>
        <source>Phones cannot reach the results.</source>
        <translation>Os celulares não conseguem acessar os resultados.</translation>
    </message>
</context>
<context>
    <name>SlipSheet</name>
    <message>
        <source>Time slip</source>
        <extracomment>The name of the slip printer&apos;s paper size, shown by the print dialog</extracomment>
        <translation>Time slip</translation>
    </message>
</context>
<context>
    <name>StatisticsWindow</name>
    <message>
        <source>Race Statistics</source>
        <translation>Estatísticas de corrida</translation>
    </message>
    <message>
        <source>&amp;Leave out flagged runs</source>
        <translation>&amp;Ignorar passadas sinalizadas</translation>
    </message>
    <message>
        <source>Count Only the Runs the Run Check Does Not Flag</source>
        <translation>Contar só as passadas que a verificação não sinaliza</translation>
    </message>
    <message>
        <source>&amp;MPH files</source>
        <extracomment>The tab of the race files that hold speeds in miles per hour (MPH stays as it is)</extracomment>
        <translation>Arquivos &amp;MPH</translation>
    </message>
    <message>
        <source>&amp;KPH files</source>
        <extracomment>The tab of the race files that hold speeds in kilometres per hour (KPH stays as it is)</extracomment>
        <translation>Arquivos &amp;KPH</translation>
    </message>
    <message>
        <source>Speed unit</source>
        <translation>Unidade de velocidade</translation>
    </message>
    <message>
        <source>Figures of each entry</source>
        <translation>Números de cada carro</translation>
    </message>
    <message>
        <source>Save &amp;Chart</source>
        <translation>Salvar &amp;gráfico</translation>
    </message>
    <message>
        <source>Save the Chart as a PNG Picture</source>
        <translation>Salvar o gráfico como imagem PNG</translation>
    </message>
    <message>
        <source>Counting the runs...</source>
        <translation>Contando as passadas...</translation>
    </message>
    <message>
        <source>Cancelled: no figures shown. Check or uncheck a file to count again.</source>
        <translation>Cancelado: nenhum número mostrado. Marque ou desmarque um arquivo para contar de novo.</translation>
    </message>
    <message>
        <source>%1 of %2 in %3, flagged runs left out</source>
        <extracomment>What the statistics counted. %1 is &quot;%n runs&quot;, %2 is &quot;%n entries&quot;, %3 is &quot;%n files&quot;; the runs the run check flags were not counted.</extracomment>
        <translation>%1 de %2 em %3, sem as passadas sinalizadas</translation>
    </message>
    <message>
        <source>%1 of %2 in %3</source>
        <extracomment>What the statistics counted. %1 is &quot;%n runs&quot;, %2 is &quot;%n entries&quot;, %3 is &quot;%n files&quot;.</extracomment>
        <translation>%1 de %2 em %3</translation>
    </message>
    <message>
        <source>Times in seconds. The files hold speeds in miles per hour and in kilometres per hour: each unit&apos;s files are counted apart, shown on their own tab.</source>
        <translation>Tempos em segundos. Os arquivos trazem velocidades em milhas por hora e em quilômetros por hora: os arquivos de cada unidade são contados à parte e mostrados em sua própria aba.</translation>
    </message>
    <message>
        <source>Times in seconds, speeds in kilometres per hour.</source>
        <translation>Tempos em segundos, velocidades em quilômetros por hora.</translation>
    </message>
    <message>
        <source>Times in seconds, speeds in miles per hour.</source>
        <translation>Tempos em segundos, velocidades em milhas por hora.</translation>
    </message>
    <message>
        <source>Entry %1: ET, dial and RT of each run in file order</source>
        <extracomment>The chart&apos;s title; %1 is the entry, a car&apos;s number</extracomment>
        <translation>Carro %1: ET, dial e TR de cada passada na ordem do arquivo</translation>
    </message>
    <message>
        <source>Unable to write %1: %2</source>
        <extracomment>%1 is the picture&apos;s path, %2 the system&apos;s reason</extracomment>
        <translation>Não foi possível gravar %1: %2</translation>
    </message>
    <message numerus="yes">
        <source>%n entries</source>
        <extracomment>An entry is a car&apos;s number in the race files</extracomment>
        <translation>
            <numerusform>%n carro</numerusform>
            <numerusform>%n carros</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>UserGuide</name>
    <message>
        <source>Unable to find the user guide. It belongs in one of these places:
%1</source>
        <translation>Não foi possível encontrar o guia do usuário. Ele deve estar em um destes locais:
%1</translation>
    </message>
    <message>
        <source>Unable to open the user guide %1 in a web browser.</source>
        <translation>Não foi possível abrir o guia do usuário %1 em um navegador.</translation>
    </message>
</context>
<context>
    <name>Widgets</name>
    <message>
        <source>Race Files</source>
        <extracomment>A heading over a list of race files. Room: about 160 px at 100 % (bold 24 px Arial in the main window)</extracomment>
        <translation>Arquivos</translation>
    </message>
</context>
<context>
    <name>varrow::TimingSystemSession</name>
    <message>
        <source>Halvex Port Not Found</source>
        <translation>Porta do Halvex não encontrada</translation>
    </message>
</context>
<context>
    <name>varrow::analysis::RunCheck</name>
    <message>
        <source>File</source>
        <extracomment>Run check table heading: the race file; the window&apos;s columns are narrow</extracomment>
        <translation>Arquivo</translation>
    </message>
    <message>
        <source>Run</source>
        <extracomment>Run check table heading: the run (or pair) number the viewer shows</extracomment>
        <translation>Passada</translation>
    </message>
    <message>
        <source>Lane</source>
        <extracomment>Run check table heading: the lane&apos;s letter</extracomment>
        <translation>Raia</translation>
    </message>
    <message>
        <source>Entry</source>
        <extracomment>Run check table heading: the car&apos;s entry</extracomment>
        <translation>Carro</translation>
    </message>
    <message>
        <source>Check</source>
        <extracomment>Run check table heading: the name of the check that flagged the run</extracomment>
        <translation>Teste</translation>
    </message>
    <message>
        <source>Detail</source>
        <extracomment>Run check table heading: what the check found</extracomment>
        <translation>Detalhe</translation>
    </message>
    <message>
        <source>missing</source>
        <extracomment>The check&apos;s name in the Check column: a timing point read nothing. One short word: the CSV keeps the English name</extracomment>
        <translation>ausente</translation>
    </message>
    <message>
        <source>order</source>
        <extracomment>The check&apos;s name: a single-lane run&apos;s times out of order. One short word</extracomment>
        <translation>ordem</translation>
    </message>
    <message>
        <source>speed</source>
        <extracomment>The check&apos;s name: ET times speed far from the file&apos;s median. One short word
----------
A timing point in the run check&apos;s findings: the speed trap</extracomment>
        <translation>velocidade</translation>
    </message>
    <message>
        <source>margin</source>
        <extracomment>The check&apos;s name: the recorded margin of victory does not match the times</extracomment>
        <translation>margem</translation>
    </message>
    <message>
        <source>winner</source>
        <extracomment>The check&apos;s name: the recorded winner is not the one the times give</extracomment>
        <translation>vencedor</translation>
    </message>
    <message>
        <source>outlier</source>
        <extracomment>The check&apos;s name: an ET far from the entry&apos;s other runs</extracomment>
        <translation>atípico</translation>
    </message>
    <message>
        <source>lane</source>
        <extracomment>The check&apos;s name of a track finding: one lane times slower</extracomment>
        <translation>raia</translation>
    </message>
    <message>
        <source>beam</source>
        <extracomment>The check&apos;s name of a track finding: a beam often reads nothing</extracomment>
        <translation>feixe</translation>
    </message>
    <message>
        <source>L</source>
        <extracomment>The left lane in the run check&apos;s Lane column: one letter (the CSV keeps &quot;L&quot;)</extracomment>
        <translation>E</translation>
    </message>
    <message>
        <source>R</source>
        <extracomment>The right lane in the run check&apos;s Lane column: one letter (the CSV keeps &quot;R&quot;)</extracomment>
        <translation>D</translation>
    </message>
    <message>
        <source>No lane or beam finding</source>
        <translation>Nenhum achado sobre raia ou feixe</translation>
    </message>
    <message>
        <source>No reading from the %1</source>
        <extracomment>%1 names the timing points read nothing from: &quot;ET beam&quot;, &quot;60 ft and ET beams&quot;</extracomment>
        <translation>Sem leitura: %1</translation>
    </message>
    <message>
        <source>%1 %2 is not after %3 %4</source>
        <extracomment>A single-lane run&apos;s times out of order: %1 and %3 are timing points (60 ft, mid ET, ET), %2 and %4 their times</extracomment>
        <translation>%1 %2 não vem depois de %3 %4</translation>
    </message>
    <message>
        <source>ET × speed %1 is %2 % above this file&apos;s %3</source>
        <extracomment>%1 is the run&apos;s ET times its speed, %2 how far off in per cent, %3 the file&apos;s median of the same product</extracomment>
        <translation>ET × velocidade %1 está %2 % acima da mediana do arquivo (%3)</translation>
    </message>
    <message>
        <source>ET × speed %1 is %2 % below this file&apos;s %3</source>
        <extracomment>As above, the run&apos;s product below the file&apos;s median</extracomment>
        <translation>ET × velocidade %1 está %2 % abaixo da mediana do arquivo (%3)</translation>
    </message>
    <message>
        <source>Margin %1 recorded; the times give %2</source>
        <extracomment>%1 is the margin of victory the timing system recorded, %2 the one the times give</extracomment>
        <translation>Margem registrada %1; pelos tempos, %2</translation>
    </message>
    <message>
        <source>Margins of %1 not judged: they follow another rule</source>
        <extracomment>A track finding: %1 is a race file whose margins are recorded another way</extracomment>
        <translation>Margens de %1 não avaliadas: seguem outra regra</translation>
    </message>
    <message>
        <source>%1 recorded as winner; the times give %2: %3</source>
        <extracomment>%1 and %2 are lanes (Left, Right), %3 why the times give %2: &quot;Left fouled&quot;, &quot;Right broke out: ET ... under its ... dial&quot;</extracomment>
        <translation>%1 vence no registro, %2 nos tempos: %3</translation>
    </message>
    <message>
        <source>ET %1 is %2 s slower than the median %3 of this entry&apos;s %4 other runs</source>
        <extracomment>%1 is the run&apos;s ET, %2 seconds off, %3 the median ET of the entry&apos;s other runs, %4 how many they are (at least 4)</extracomment>
        <translation>ET %1 está %2 s mais lento que a mediana %3 das outras %4 passadas deste carro</translation>
    </message>
    <message>
        <source>ET %1 is %2 s faster than the median %3 of this entry&apos;s %4 other runs</source>
        <extracomment>As above, the run faster than the median</extracomment>
        <translation>ET %1 está %2 s mais rápido que a mediana %3 das outras %4 passadas deste carro</translation>
    </message>
    <message>
        <source>Right lane times %1 s slower than left (%2 entries)</source>
        <extracomment>A track finding: %1 is the seconds between the lanes&apos; mean ETs, %2 the entries that ran in both lanes (at least 8)</extracomment>
        <translation>A raia direita está %1 s mais lenta que a esquerda (%2 carros)</translation>
    </message>
    <message>
        <source>Right lane times %1 s faster than left (%2 entries)</source>
        <extracomment>As above, the right lane faster</extracomment>
        <translation>A raia direita está %1 s mais rápida que a esquerda (%2 carros)</translation>
    </message>
    <message>
        <source>Left</source>
        <extracomment>A lane in the run check&apos;s findings: &quot;Left recorded as winner&quot;, &quot;Left fouled&quot;</extracomment>
        <translation>Esquerda</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Direita</translation>
    </message>
    <message>
        <source>60 ft</source>
        <extracomment>A timing point in the run check&apos;s findings: the sixty-foot beam</extracomment>
        <translation>60 pés</translation>
    </message>
    <message>
        <source>mid ET</source>
        <extracomment>A timing point in the run check&apos;s findings: the ET at half track</extracomment>
        <translation>ET parcial</translation>
    </message>
    <message>
        <source>ET</source>
        <extracomment>A timing point in the run check&apos;s findings: the finish line&apos;s elapsed time</extracomment>
        <translation>ET</translation>
    </message>
    <message>
        <source>%1 beam</source>
        <extracomment>One timing point&apos;s beam (%1: 60 ft, mid ET, speed, ET), after &quot;No reading from the&quot;</extracomment>
        <translation>feixe de %1</translation>
    </message>
    <message>
        <source>%1 and %2 beams</source>
        <translation>feixes de %1 e %2</translation>
    </message>
    <message>
        <source>%1, %2 and %3 beams</source>
        <translation>feixes de %1, %2 e %3</translation>
    </message>
    <message>
        <source>%1, %2, %3 and %4 beams</source>
        <translation>feixes de %1, %2, %3 e %4</translation>
    </message>
    <message>
        <source>%1 fouled</source>
        <extracomment>Why the times give the other lane the win: %1 (Left, Right) left early</extracomment>
        <translation>%1 queimou</translation>
    </message>
    <message>
        <source>%1 broke out: ET %2 under its %3 dial</source>
        <extracomment>Why the times give the other lane the win: %1 (Left, Right) ran its ET %2 quicker than its dial-in %3</extracomment>
        <translation>%1 fez breakout: ET %2 abaixo do dial de %3</translation>
    </message>
    <message>
        <source>both broke out; %1 by less (%2 against %3)</source>
        <extracomment>Why the times give %1 (Left, Right) the win: both ran under their dial-ins, %1 by %2 seconds, the other by %3</extracomment>
        <translation>ambas fizeram breakout; %1 por menos (%2 contra %3)</translation>
    </message>
    <message>
        <source>RT + ET - dial %1 %2 against %3 %4</source>
        <extracomment>Why the times give %1 the win: its reaction time plus elapsed time less its dial-in (%2) against the other lane&apos;s (%3 %4)</extracomment>
        <translation>TR+ET-dial %1 %2 x %3 %4</translation>
    </message>
    <message>
        <source>1 record after its run count not checked</source>
        <translation>1 registro após a contagem de passadas não verificado</translation>
    </message>
    <message>
        <source>cannot be read: %1</source>
        <extracomment>Why a file was not checked: %1 is the system&apos;s reason</extracomment>
        <translation>não pode ser lido: %1</translation>
    </message>
    <message numerus="yes">
        <source>%1 lane %2 beam: %3 of %n runs without a time</source>
        <extracomment>A track finding: %1 is the lane (Left, Right), %2 the timing point (60 ft, mid ET, speed, ET), %3 the runs that lane&apos;s beam read nothing in, of %n that ran</extracomment>
        <translation>
            <numerusform>Raia %1, feixe de %2: %3 de %n passada sem tempo</numerusform>
            <numerusform>Raia %1, feixe de %2: %3 de %n passadas sem tempo</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n records after its run count not checked</source>
        <extracomment>Why records of a two-lane file were not checked: they come after the file&apos;s run count</extracomment>
        <translation>
            <numerusform>%n registro após a contagem de passadas não verificado</numerusform>
            <numerusform>%n registros após a contagem de passadas não verificados</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>short last record of %n bytes not checked</source>
        <extracomment>Why the end of a file was not checked: its last record is short, only %n bytes</extracomment>
        <translation>
            <numerusform>último registro curto, de %n byte, não verificado</numerusform>
            <numerusform>último registro curto, de %n bytes, não verificado</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>varrow::analysis::Statistics</name>
    <message>
        <source>1 record after its run count not counted</source>
        <translation>1 registro após a contagem de passadas não contado</translation>
    </message>
    <message>
        <source>cannot be read: %1</source>
        <extracomment>Why a file was not counted: %1 is the system&apos;s reason</extracomment>
        <translation>não pode ser lido: %1</translation>
    </message>
    <message>
        <source>Entry</source>
        <extracomment>Statistics table heading: the car&apos;s entry. The table&apos;s columns are narrow: keep each heading about as short as the English</extracomment>
        <translation>Carro</translation>
    </message>
    <message>
        <source>Runs</source>
        <extracomment>Statistics table heading: how many runs</extracomment>
        <translation>Passadas</translation>
    </message>
    <message>
        <source>Wins</source>
        <extracomment>Statistics table heading: how many won</extracomment>
        <translation>Vitórias</translation>
    </message>
    <message>
        <source>Losses</source>
        <extracomment>Statistics table heading: how many lost</extracomment>
        <translation>Derrotas</translation>
    </message>
    <message>
        <source>Fouls</source>
        <extracomment>Statistics table heading: how many red lights (left early)</extracomment>
        <translation>Queimadas</translation>
    </message>
    <message>
        <source>Best RT</source>
        <extracomment>Statistics table heading: the best reaction time</extracomment>
        <translation>Melhor TR</translation>
    </message>
    <message>
        <source>Avg RT</source>
        <extracomment>Statistics table heading: the average reaction time</extracomment>
        <translation>Média TR</translation>
    </message>
    <message>
        <source>Best ET</source>
        <extracomment>Statistics table heading: the best elapsed time</extracomment>
        <translation>Melhor ET</translation>
    </message>
    <message>
        <source>Avg ET</source>
        <extracomment>Statistics table heading: the average elapsed time</extracomment>
        <translation>Média ET</translation>
    </message>
    <message>
        <source>ET SD</source>
        <extracomment>Statistics table heading: the standard deviation of the elapsed times</extracomment>
        <translation>DP ET</translation>
    </message>
    <message>
        <source>Best MPH</source>
        <extracomment>Statistics table heading: the best speed in miles per hour</extracomment>
        <translation>Melhor MPH</translation>
    </message>
    <message>
        <source>Breakouts</source>
        <extracomment>Statistics table heading: runs quicker than the dial-in</extracomment>
        <translation>Breakouts</translation>
    </message>
    <message>
        <source>Best KPH</source>
        <extracomment>Statistics table heading: the best speed in kilometres per hour</extracomment>
        <translation>Melhor KPH</translation>
    </message>
    <message numerus="yes">
        <source>%n records after its run count not counted</source>
        <extracomment>Why records of a two-lane file were not counted: they come after the file&apos;s run count</extracomment>
        <translation>
            <numerusform>%n registro após a contagem de passadas não contado</numerusform>
            <numerusform>%n registros após a contagem de passadas não contados</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>short last record of %n bytes not counted</source>
        <extracomment>Why the end of a file was not counted: its last record is short, only %n bytes</extracomment>
        <translation>
            <numerusform>último registro curto, de %n byte, não contado</numerusform>
            <numerusform>último registro curto, de %n bytes, não contado</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>varrow::app::CommandLine</name>
    <message>
        <source>Writes the CSV export of &lt;file&gt;, the same bytes as the window&apos;s Export button, to OUT.csv or, without it, to standard output. With --stats or --check: writes their table as CSV to &lt;file&gt;.</source>
        <extracomment>Help of --csv; &lt;file&gt; is the value&apos;s name as translated below</extracomment>
        <translation>Grava a exportação CSV de &lt;arquivo&gt;, os mesmos bytes do botão Exportar da janela, em OUT.csv ou, sem ele, na saída padrão. Com --stats ou --check: grava a tabela deles como CSV em &lt;arquivo&gt;.</translation>
    </message>
    <message>
        <source>file</source>
        <extracomment>The value of --csv in the help: --csv &lt;file&gt;</extracomment>
        <translation>arquivo</translation>
    </message>
    <message>
        <source>Writes the time slip of every run of race file &lt;file&gt; to OUT.pdf.</source>
        <extracomment>Help of --slips</extracomment>
        <translation>Grava o time slip de cada passada do arquivo de corrida &lt;arquivo&gt; em OUT.pdf.</translation>
    </message>
    <message>
        <source>Paper of the slips: a4, letter (several slips a page) or roll (a 3-inch slip printer, one slip a page). Default: the regional settings&apos; paper.</source>
        <extracomment>Help of --paper: a4, letter and roll are typed as they stand</extracomment>
        <translation>Papel dos slips: a4, letter (vários slips por página) ou roll (impressora de slips de 3 polegadas, um slip por página). Padrão: o papel das configurações regionais.</translation>
    </message>
    <message>
        <source>paper</source>
        <extracomment>The value of --paper in the help: --paper &lt;paper&gt;</extracomment>
        <translation>papel</translation>
    </message>
    <message>
        <source>Prints the statistics of the race files, one row per entry, as aligned text (or as CSV with --csv).</source>
        <extracomment>Help of --stats</extracomment>
        <translation>Mostra as estatísticas dos arquivos de corrida, uma linha por carro, como texto alinhado (ou como CSV com --csv).</translation>
    </message>
    <message>
        <source>Checks the runs of the race files: prints what they say about the track (a lane or a beam), then one line per flagged run with the reason (or writes them as CSV with --csv). A flag is a question, not a verdict.</source>
        <extracomment>Help of --check</extracomment>
        <translation>Verifica as passadas dos arquivos de corrida: mostra o que eles dizem sobre a pista (uma raia ou um feixe) e depois uma linha por passada sinalizada, com o motivo (ou grava tudo como CSV com --csv). Uma sinalização é uma pergunta, não um veredito.</translation>
    </message>
    <message>
        <source>Speaks the language &lt;code&gt; for this session: %1, or en for English. Without it, %2 chooses, else the desktop&apos;s language.</source>
        <extracomment>Help of --language: %1 lists the language codes, %2 the environment variable</extracomment>
        <translation>Usa o idioma &lt;código&gt; nesta sessão: %1, ou en para inglês. Sem esta opção, quem escolhe é %2; senão, vale o idioma da área de trabalho.</translation>
    </message>
    <message>
        <source>code</source>
        <extracomment>The value of --language in the help: --language &lt;code&gt;</extracomment>
        <translation>código</translation>
    </message>
    <message>
        <source>--paper goes with --slips only.</source>
        <translation>--paper só vale com --slips.</translation>
    </message>
    <message>
        <source>--slips takes one race file and one PDF file: --slips RACEFILE OUT.pdf</source>
        <translation>--slips recebe um arquivo de corrida e um arquivo PDF: --slips RACEFILE OUT.pdf</translation>
    </message>
    <message>
        <source>--stats takes one race file or more.</source>
        <translation>--stats recebe um ou mais arquivos de corrida.</translation>
    </message>
    <message>
        <source>--check takes one race file or more.</source>
        <translation>--check recebe um ou mais arquivos de corrida.</translation>
    </message>
    <message>
        <source>--csv takes one race file and at most one CSV file: --csv RACEFILE [OUT.csv]</source>
        <translation>--csv recebe um arquivo de corrida e no máximo um arquivo CSV: --csv RACEFILE [OUT.csv]</translation>
    </message>
    <message>
        <source>Unable to write to standard output: %1</source>
        <extracomment>%1 is the system&apos;s reason</extracomment>
        <translation>Não foi possível gravar na saída padrão: %1</translation>
    </message>
    <message>
        <source>Skipped: %1 (%2)</source>
        <extracomment>A file (%1) the statistics or the run check passed over, and why (%2)</extracomment>
        <translation>Ignorado: %1 (%2)</translation>
    </message>
    <message>
        <source>No run flagged</source>
        <translation>Nenhuma passada sinalizada</translation>
    </message>
    <message>
        <source>Licence: GNU General Public License, version 3 or later (GPL-3.0-or-later)</source>
        <extracomment>The licence&apos;s name and its short identifier stand as they are where the licence has no official translation</extracomment>
        <translation>Licença: GNU General Public License, versão 3 ou posterior (GPL-3.0-or-later)</translation>
    </message>
    <message>
        <source>Try &apos;varrow-connect --help&apos; for more information.</source>
        <extracomment>After a usage error; the command in quotes stands as it is</extracomment>
        <translation>Tente &apos;varrow-connect --help&apos; para mais informações.</translation>
    </message>
    <message>
        <source>Unknown paper &apos;%1&apos;: give a4, letter or roll.</source>
        <extracomment>A usage error of --paper: a4, letter and roll are typed as they stand</extracomment>
        <translation>Papel desconhecido &apos;%1&apos;: use a4, letter ou roll.</translation>
    </message>
    <message>
        <source>files</source>
        <extracomment>The name of the arguments after the options, in the help&apos;s list of them</extracomment>
        <translation>arquivos</translation>
    </message>
    <message>
        <source>[files...]</source>
        <extracomment>The arguments after the options in the help&apos;s first line: keep the brackets and the dots</extracomment>
        <translation>[arquivos...]</translation>
    </message>
    <message>
        <source>Writes the results page of the race files to &lt;page&gt;: one HTML file that needs nothing beside it, with every run, the best of each entry and the run check&apos;s flags, which a racer searches by entry number.</source>
        <translation>Grava a página de resultados dos arquivos de corrida em &lt;page&gt;: um único arquivo HTML, que não precisa de nada ao lado, com todas as passadas, a melhor de cada carro e as sinalizações da verificação de passadas, onde o piloto busca pelo número do carro.</translation>
    </message>
    <message>
        <source>Writes the race data of the race files to &lt;data&gt; as JSON: every field of every run as recorded and as a number, with the winner, the margin, the fouls, the breakouts and the run check&apos;s flags.</source>
        <translation>Grava os dados de corrida dos arquivos de corrida em &lt;data&gt; como JSON: todos os campos de todas as passadas, como registrados e como número, com o vencedor, a margem, as queimadas, os breakouts e as sinalizações da verificação de passadas.</translation>
    </message>
    <message>
        <source>%1 takes the output file and one race file or more: %1 %2 RACEFILE...</source>
        <translation>%1 recebe o arquivo de saída e um ou mais arquivos de corrida: %1 %2 RACEFILE...</translation>
    </message>
    <message>
        <source>Shares the results page and the race data of the race files (or of the race files in a folder, new ones included) with phones on this network, read-only, until Ctrl+C.</source>
        <extracomment>Help of --serve</extracomment>
        <translation>Compartilha a página de resultados e os dados de corrida dos arquivos de corrida (ou dos arquivos de corrida de uma pasta, incluindo os novos) com os celulares desta rede, somente para leitura, até Ctrl+C.</translation>
    </message>
    <message>
        <source>The port --serve listens on (default: %1).</source>
        <extracomment>Help of --port</extracomment>
        <translation>A porta em que --serve escuta (padrão: %1).</translation>
    </message>
    <message>
        <source>port</source>
        <extracomment>The value of --port in the help: --port &lt;port&gt;</extracomment>
        <translation>porta</translation>
    </message>
    <message>
        <source>The address of this computer --serve listens on (default: the one on the default route).</source>
        <extracomment>Help of --address</extracomment>
        <translation>O endereço deste computador em que --serve escuta (padrão: o da rota padrão).</translation>
    </message>
    <message>
        <source>address</source>
        <extracomment>The value of --address in the help: --address &lt;address&gt;</extracomment>
        <translation>endereço</translation>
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
        <translation>Varrow Connect: o utilitário do operador para o sistema de cronometragem Halvex.
Sem argumentos, a janela é aberta; com eles, o programa processa arquivos de corrida e sai.

  varrow-connect --csv RACEFILE [OUT.csv]
  varrow-connect --slips RACEFILE OUT.pdf [--paper PAPER]
  varrow-connect --stats RACEFILE... [--csv OUT.csv]
  varrow-connect --check RACEFILE... [--csv OUT.csv]
  varrow-connect --html OUT.html RACEFILE...
  varrow-connect --json OUT.json RACEFILE...
  varrow-connect --serve [--port N] [--address A] FOLDER|RACEFILE...

Código de saída: 0 concluído (--serve: parado com Ctrl+C), 1 um arquivo não pôde ser lido ou gravado, 2 argumentos errados, 3 --serve não pôde iniciar (a porta está em uso, o endereço não é deste computador).</translation>
    </message>
    <message>
        <source>OUT.csv, OUT.pdf, the race files of --stats, --check, --html and --json, or the folder or race files of --serve.</source>
        <extracomment>Help of the arguments after the options</extracomment>
        <translation>OUT.csv, OUT.pdf, os arquivos de corrida de --stats, --check, --html e --json, ou a pasta ou os arquivos de corrida de --serve.</translation>
    </message>
    <message>
        <source>Give one of --csv, --slips, --stats, --check, --html, --json and --serve.</source>
        <translation>Use uma destas opções: --csv, --slips, --stats, --check, --html, --json ou --serve.</translation>
    </message>
    <message>
        <source>--port and --address go with --serve only.</source>
        <translation>--port e --address só valem com --serve.</translation>
    </message>
    <message>
        <source>--serve takes a folder or one race file or more.</source>
        <translation>--serve recebe uma pasta ou um ou mais arquivos de corrida.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a port: give a number from 0 to 65535.</source>
        <translation>&apos;%1&apos; não é uma porta: use um número de 0 a 65535.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not an IP address (such as 192.168.1.20).</source>
        <translation>&apos;%1&apos; não é um endereço IP (como 192.168.1.20).</translation>
    </message>
    <message numerus="yes">
        <source>Sharing %n race file(s).</source>
        <translation>
            <numerusform>Compartilhando %n arquivo de corrida.</numerusform>
            <numerusform>Compartilhando %n arquivos de corrida.</numerusform>
        </translation>
    </message>
    <message>
        <source>The results are at %1 for phones on this network. Press Ctrl+C to stop.</source>
        <translation>Os resultados estão em %1 para os celulares desta rede. Pressione Ctrl+C para parar.</translation>
    </message>
    <message>
        <source>Stopped sharing.</source>
        <translation>Compartilhamento encerrado.</translation>
    </message>
</context>
<context>
    <name>varrow::link::Connect</name>
    <message>
        <source>Error Disconnecting from Halvex</source>
        <translation>Erro ao desconectar do Halvex</translation>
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
        <translation>Raia Esq.</translation>
    </message>
    <message>
        <source>Right Lane</source>
        <translation>Raia Dir.</translation>
    </message>
</context>
<context>
    <name>varrow::link::Link</name>
    <message>
        <source>No port number is known.</source>
        <translation>Nenhum número de porta conhecido.</translation>
    </message>
</context>
<context>
    <name>varrow::link::Messages</name>
    <message>
        <source>No Response from Halvex</source>
        <translation>Sem resposta do Halvex</translation>
    </message>
    <message>
        <source>Invalid Response from Halvex</source>
        <translation>Resposta inválida do Halvex</translation>
    </message>
    <message>
        <source>Error Connecting to Halvex</source>
        <translation>Erro ao conectar ao Halvex</translation>
    </message>
</context>
<context>
    <name>varrow::link::Settings</name>
    <message>
        <source>On</source>
        <extracomment>A setting of the timing system that is switched on; the settings column is narrow</extracomment>
        <translation>Lig.</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Desl.</translation>
    </message>
    <message>
        <source>RT Only</source>
        <extracomment>What the scoreboard signs show: the reaction time only; a narrow column</extracomment>
        <translation>Só TR</translation>
    </message>
    <message>
        <source>RT &amp; ET</source>
        <extracomment>What the signs show: the reaction time and the elapsed time</extracomment>
        <translation>TR e ET</translation>
    </message>
    <message>
        <source>ET Only</source>
        <extracomment>What the signs show: the elapsed time only</extracomment>
        <translation>Só ET</translation>
    </message>
    <message>
        <source>KPH &amp; ET</source>
        <extracomment>What the signs show: the speed in km/h and the elapsed time</extracomment>
        <translation>KPH e ET</translation>
    </message>
    <message>
        <source>MPH &amp; ET</source>
        <translation>MPH e ET</translation>
    </message>
    <message>
        <source>All</source>
        <extracomment>What the signs show: every time and the speed</extracomment>
        <translation>Tudo</translation>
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
        <translation>N/D</translation>
    </message>
</context>
<context>
    <name>varrow::output::Csv</name>
    <message>
        <source>Unable to read the race file: %1</source>
        <translation>Não foi possível ler o arquivo de corrida: %1</translation>
    </message>
    <message>
        <source>Unable to write the CSV file: %1</source>
        <translation>Não foi possível gravar o arquivo CSV: %1</translation>
    </message>
</context>
<context>
    <name>varrow::output::ResultsPage</name>
    <message>
        <source>Best of each entry</source>
        <translation>Melhor de cada carro</translation>
    </message>
    <message>
        <source>Every run (%1)</source>
        <translation>Todas as passadas (%1)</translation>
    </message>
    <message>
        <source>⚑ marks a run the run check flagged: a question for the operator, not a verdict.</source>
        <translation>⚑ marca uma passada que a verificação de passadas sinalizou: uma pergunta para o operador, não um veredito.</translation>
    </message>
    <message>
        <source>en</source>
        <comment>The language of the results page as a BCP 47 tag (en, de, fr-CA): the language of this translation.</comment>
        <translation>pt-BR</translation>
    </message>
    <message>
        <source>Race results</source>
        <translation>Resultados da corrida</translation>
    </message>
    <message>
        <source>The runs of entry %1.</source>
        <translation>As passadas do carro %1.</translation>
    </message>
    <message>
        <source>No run of entry %1 in these race files.</source>
        <translation>Nenhuma passada do carro %1 nestes arquivos de corrida.</translation>
    </message>
    <message>
        <source>No run of entry %1 in this race file.</source>
        <translation>Nenhuma passada do carro %1 neste arquivo de corrida.</translation>
    </message>
    <message>
        <source>Entry number</source>
        <translation>Número do carro</translation>
    </message>
    <message>
        <source>Not included: %1 (%2)</source>
        <translation>Não incluído: %1 (%2)</translation>
    </message>
    <message>
        <source>What the run check says about the track</source>
        <translation>O que a verificação de passadas diz sobre a pista</translation>
    </message>
    <message>
        <source>Made with %1.</source>
        <translation>Feito com %1.</translation>
    </message>
    <message numerus="yes">
        <source>%n of these runs appear in an earlier file and are counted there.</source>
        <extracomment>A race file&apos;s runs that an earlier file on the results page holds</extracomment>
        <translation>
            <numerusform>%n destas passadas aparece em um arquivo anterior e é contada lá.</numerusform>
            <numerusform>%n destas passadas aparecem em um arquivo anterior e são contadas lá.</numerusform>
        </translation>
    </message>
    <message>
        <source>Updated %1</source>
        <comment>The served results page&apos;s line of when it last changed; %1 is the time, 14:02.</comment>
        <translation>Atualizado às %1</translation>
    </message>
</context>
<context>
    <name>varrow::output::Slip</name>
    <message>
        <source>WIN</source>
        <extracomment>The time slip&apos;s mark of the lane that won; little room beside the times</extracomment>
        <translation>VENCEU</translation>
    </message>
    <message>
        <source>FOUL</source>
        <extracomment>The time slip&apos;s mark of a lane that left early (red light); little room</extracomment>
        <translation>QUEIMADA</translation>
    </message>
</context>
<context>
    <name>varrow::platform::Language</name>
    <message>
        <source>There is no translation into &apos;%1&apos;: the program speaks English. Translations: %2.</source>
        <extracomment>%1 is the code asked for, %2 the codes of the translations there are</extracomment>
        <translation>Não há tradução para &apos;%1&apos;: o programa fala inglês. Traduções: %2.</translation>
    </message>
    <message>
        <source>The translation into &apos;%1&apos; could not be loaded: the program speaks English.</source>
        <translation>Não foi possível carregar a tradução para &apos;%1&apos;: o programa fala inglês.</translation>
    </message>
    <message>
        <source>There is no translation into &apos;%1&apos;: the program speaks English.</source>
        <translation>Não há tradução para &apos;%1&apos;: o programa fala inglês.</translation>
    </message>
</context>
<context>
    <name>varrow::platform::Numbers</name>
    <message>
        <source>&apos;%1&apos; is not a valid integer value</source>
        <translation>&apos;%1&apos; não é um valor inteiro válido</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid floating point value</source>
        <translation>&apos;%1&apos; não é um valor de ponto flutuante válido</translation>
    </message>
</context>
<context>
    <name>varrow::platform::Result</name>
    <message>
        <source>I/O error</source>
        <translation>Erro de E/S</translation>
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
        <translation>%1: a porta está em uso por outro programa</translation>
    </message>
    <message>
        <source>no device for this port number</source>
        <translation>nenhum dispositivo para este número de porta</translation>
    </message>
    <message>
        <source>system error %1</source>
        <translation>erro do sistema %1</translation>
    </message>
</context>
<context>
    <name>varrow::racefiles::Download</name>
    <message>
        <source>Error deleting files</source>
        <translation>Erro ao excluir arquivos</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid number of files</source>
        <translation>&apos;%1&apos; não é um número de arquivos válido</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid file size</source>
        <translation>&apos;%1&apos; não é um tamanho de arquivo válido</translation>
    </message>
</context>
<context>
    <name>varrow::racefiles::FilePaths</name>
    <message>
        <source>Unable to open %1: %2</source>
        <extracomment>%1 is the file or folder, %2 the system&apos;s reason</extracomment>
        <translation>Não foi possível abrir %1: %2</translation>
    </message>
    <message>
        <source>Unable to read %1: %2</source>
        <extracomment>%1 is the file or folder, %2 the system&apos;s reason</extracomment>
        <translation>Não foi possível ler %1: %2</translation>
    </message>
    <message>
        <source>Unable to write %1: %2</source>
        <extracomment>%1 is the file or folder, %2 the system&apos;s reason</extracomment>
        <translation>Não foi possível gravar %1: %2</translation>
    </message>
    <message>
        <source>Unable to create %1: %2</source>
        <extracomment>%1 is the file or folder, %2 the system&apos;s reason</extracomment>
        <translation>Não foi possível criar %1: %2</translation>
    </message>
    <message>
        <source>Unable to delete %1: %2</source>
        <extracomment>%1 is the file or folder, %2 the system&apos;s reason</extracomment>
        <translation>Não foi possível excluir %1: %2</translation>
    </message>
    <message>
        <source>Unable to list %1: %2</source>
        <extracomment>%1 is the file or folder, %2 the system&apos;s reason</extracomment>
        <translation>Não foi possível listar %1: %2</translation>
    </message>
</context>
<context>
    <name>varrow::racefiles::Merge</name>
    <message>
        <source>Error Merging Files! File Mismatch.</source>
        <translation>Erro ao mesclar arquivos! Arquivos incompatíveis.</translation>
    </message>
    <message>
        <source>Error Merging Files! Incomplete File: %1.</source>
        <extracomment>%1 is the race file&apos;s name</extracomment>
        <translation>Erro ao mesclar arquivos! Arquivo incompleto: %1.</translation>
    </message>
    <message>
        <source>Error Merging Files! %1 Runs do not fit in one File (at most %2).</source>
        <extracomment>%1 is the runs of the files selected, always more than %2 (99999)</extracomment>
        <translation>Erro ao mesclar arquivos! %1 passadas não cabem em um único arquivo (no máximo %2).</translation>
    </message>
    <message>
        <source>The merged file %1 is complete, but these files are still there:
%2</source>
        <extracomment>%1 is the merged file; %2 one line per file left, each with its reason</extracomment>
        <translation>O arquivo mesclado %1 está completo, mas estes arquivos continuam lá:
%2</translation>
    </message>
</context>
<context>
    <name>varrow::racefiles::OutputFile</name>
    <message>
        <source>it is a folder</source>
        <extracomment>Why an output is not written: the name chosen is a folder</extracomment>
        <translation>é uma pasta</translation>
    </message>
    <message>
        <source>it is a file this output is made from, which is never written over</source>
        <extracomment>Why an output is not written over a file</extracomment>
        <translation>é um arquivo do qual esta saída é feita, que nunca é sobrescrito</translation>
    </message>
    <message>
        <source>it is a race file, which is never written over</source>
        <extracomment>Why an output is not written over a file</extracomment>
        <translation>é um arquivo de corrida, que nunca é sobrescrito</translation>
    </message>
    <message>
        <source>already closed</source>
        <translation>já fechado</translation>
    </message>
</context>
<context>
    <name>varrow::racefiles::RaceFileCheck</name>
    <message>
        <source>not a race file</source>
        <translation>não é um arquivo de corrida</translation>
    </message>
</context>
<context>
    <name>varrow::racefiles::RaceFileList</name>
    <message>
        <source>Same bytes as %1</source>
        <extracomment>In the race file list: this file holds exactly the bytes of file %1 (a download saved again); its runs are counted once</extracomment>
        <translation>Mesmos bytes que %1</translation>
    </message>
</context>
<context>
    <name>varrow::racefiles::RaceFileStore</name>
    <message>
        <source>File access denied</source>
        <translation>Acesso ao arquivo negado</translation>
    </message>
    <message>
        <source>Unable to create directory %1</source>
        <translation>Não foi possível criar a pasta %1</translation>
    </message>
</context>
<context>
    <name>varrow::racefiles::RunCopies</name>
    <message>
        <source>1 run appears in more than one file and is counted once</source>
        <translation>1 passada aparece em mais de um arquivo e é contada uma vez só</translation>
    </message>
    <message numerus="yes">
        <source>%n runs appear in more than one file and are counted once</source>
        <extracomment>Under the statistics and the run check, and on the command line: runs that several race files hold (a download saved again, a merged file beside its sources)</extracomment>
        <translation>
            <numerusform>%n passada aparece em mais de um arquivo e é contada uma vez</numerusform>
            <numerusform>%n passadas aparecem em mais de um arquivo e são contadas uma vez</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>varrow::racefiles::ViewerModel</name>
    <message>
        <source>Left</source>
        <extracomment>The lane of a run in the viewer&apos;s Lane column and on a time slip</extracomment>
        <translation>Esquerda</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Direita</translation>
    </message>
    <message>
        <source>Run Number</source>
        <extracomment>Viewer column heading and time slip label: the run&apos;s (or pair&apos;s) number. The viewer&apos;s columns are 91 px wide (single-lane files) or 101 px (two-lane), the heading in Arial 15 px from 2 px in: &quot;Run Number&quot; takes 85 px.</extracomment>
        <translation>Passada</translation>
    </message>
    <message>
        <source>Lane</source>
        <extracomment>Viewer column heading and time slip label; 91 px</extracomment>
        <translation>Raia</translation>
    </message>
    <message>
        <source>Entry</source>
        <extracomment>Viewer column heading and time slip label: the car&apos;s entry; 91 px</extracomment>
        <translation>Carro</translation>
    </message>
    <message>
        <source>RT</source>
        <extracomment>Viewer column heading and time slip label: reaction time; 91 px</extracomment>
        <translation>TR</translation>
    </message>
    <message>
        <source>VRT</source>
        <extracomment>Viewer column heading and time slip label: the reaction time taken at the tree (single-lane); 91 px</extracomment>
        <translation>VRT</translation>
    </message>
    <message>
        <source>60ft</source>
        <extracomment>Viewer column heading and time slip label: the sixty-foot time; 91 px</extracomment>
        <translation>60 pés</translation>
    </message>
    <message>
        <source>Mid ET</source>
        <extracomment>Viewer column heading and time slip label: the elapsed time at half track; 91 px</extracomment>
        <translation>ET parcial</translation>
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
        <translation>Margem</translation>
    </message>
    <message>
        <source>FOUL</source>
        <extracomment>In the winner&apos;s MOV cell of a pair whose other lane left early</extracomment>
        <translation>QUEIMADA</translation>
    </message>
</context>
<context>
    <name>varrow::server</name>
    <message>
        <source>Unable to share the results on port %1: another program uses that port. Choose another port.</source>
        <translation>Não foi possível compartilhar os resultados na porta %1: outro programa usa essa porta. Escolha outra porta.</translation>
    </message>
    <message>
        <source>Unable to share the results on %1: that address is not one of this computer&apos;s.</source>
        <translation>Não foi possível compartilhar os resultados em %1: esse endereço não é deste computador.</translation>
    </message>
    <message>
        <source>Unable to share the results on port %1: ports below 1024 need the administrator&apos;s rights. Choose a port from 1024 up.</source>
        <translation>Não foi possível compartilhar os resultados na porta %1: portas abaixo de 1024 exigem direitos de administrador. Escolha uma porta a partir de 1024.</translation>
    </message>
    <message>
        <source>Unable to share the results on %1 port %2: %3</source>
        <translation>Não foi possível compartilhar os resultados em %1, porta %2: %3</translation>
    </message>
</context>
<context>
    <name>varrow::server::ShareServer</name>
    <message>
        <source>Unable to start the results server.</source>
        <translation>Não foi possível iniciar o servidor de resultados.</translation>
    </message>
</context>
<context>
    <name>varrow::ui::BeamSquare</name>
    <message>
        <source>not installed</source>
        <translation>não instalado</translation>
    </message>
    <message>
        <source>on</source>
        <translation>ligado</translation>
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
        <translation>desligado</translation>
    </message>
    <message>
        <source>clear</source>
        <translation>livre</translation>
    </message>
    <message>
        <source>Left pre-stage</source>
        <translation>Pré-stage da raia esquerda</translation>
    </message>
    <message>
        <source>Right pre-stage</source>
        <translation>Pré-stage da raia direita</translation>
    </message>
    <message>
        <source>Left stage</source>
        <translation>Stage da raia esquerda</translation>
    </message>
    <message>
        <source>Right stage</source>
        <translation>Stage da raia direita</translation>
    </message>
    <message>
        <source>Left guard</source>
        <translation>Feixe de guarda da raia esquerda</translation>
    </message>
    <message>
        <source>Right guard</source>
        <translation>Feixe de guarda da raia direita</translation>
    </message>
    <message>
        <source>Left VRT</source>
        <translation>VRT da raia esquerda</translation>
    </message>
    <message>
        <source>Right VRT</source>
        <translation>VRT da raia direita</translation>
    </message>
    <message>
        <source>Left 60 ft</source>
        <translation>60 pés da raia esquerda</translation>
    </message>
    <message>
        <source>Right 60 ft</source>
        <translation>60 pés da raia direita</translation>
    </message>
    <message>
        <source>Left mid ET</source>
        <translation>ET parcial da raia esquerda</translation>
    </message>
    <message>
        <source>Right mid ET</source>
        <translation>ET parcial da raia direita</translation>
    </message>
    <message>
        <source>Left speed trap</source>
        <translation>Trap de velocidade da raia esquerda</translation>
    </message>
    <message>
        <source>Right speed trap</source>
        <translation>Trap de velocidade da raia direita</translation>
    </message>
    <message>
        <source>Left ET</source>
        <translation>ET da raia esquerda</translation>
    </message>
    <message>
        <source>Right ET</source>
        <translation>ET da raia direita</translation>
    </message>
    <message>
        <source>Start switch</source>
        <translation>Interruptor de largada</translation>
    </message>
    <message>
        <source>Reset switch</source>
        <translation>Interruptor de reset</translation>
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
        <translation>Sem código QR</translation>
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
