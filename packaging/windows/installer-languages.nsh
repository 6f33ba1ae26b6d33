; The installer's languages: English first, which it speaks where the system's display
; language is none of the others, then the languages the program speaks, each with NSIS's own
; translation of its pages (Contrib/Language files). NSIS starts in the system's display
; language when it is one of these ($LANGUAGE), so nothing asks.
; Included by the installer's script in place of CPack's list of every language NSIS has
; (packaging/windows/Windows.cmake). This file is UTF-8 with a byte order mark: NSIS reads it so.

  !insertmacro MUI_LANGUAGE "English"
  !insertmacro MUI_LANGUAGE "German"
  !insertmacro MUI_LANGUAGE "Spanish"
  !insertmacro MUI_LANGUAGE "French"
  !insertmacro MUI_LANGUAGE "PortugueseBR"
  !insertmacro MUI_LANGUAGE "Swedish"

; The installer's own texts, in each of its languages. The licence page's button is NSIS's
; Next in that language.

LangString VarrowLicenceTop ${LANG_ENGLISH} "Varrow Connect is free software under the GNU General Public License."
LangString VarrowLicenceTop ${LANG_GERMAN} "Varrow Connect ist freie Software unter der GNU General Public License."
LangString VarrowLicenceTop ${LANG_SPANISH} "Varrow Connect es software libre bajo la Licencia Pública General de GNU."
LangString VarrowLicenceTop ${LANG_FRENCH} "Varrow Connect est un logiciel libre sous la Licence publique générale GNU."
LangString VarrowLicenceTop ${LANG_PORTUGUESEBR} "O Varrow Connect é software livre sob a Licença Pública Geral GNU."
LangString VarrowLicenceTop ${LANG_SWEDISH} "Varrow Connect är fri programvara under GNU General Public License."

LangString VarrowLicenceBottom ${LANG_ENGLISH} "Installing and using the program need no agreement: the licence sets the terms for passing it on or changing it. Click Next to continue."
LangString VarrowLicenceBottom ${LANG_GERMAN} "Für Installation und Nutzung des Programms ist keine Zustimmung nötig: Die Lizenz regelt, wie es weitergegeben oder verändert werden darf. Klicken Sie auf Weiter, um fortzufahren."
LangString VarrowLicenceBottom ${LANG_SPANISH} "Instalar y usar el programa no requiere ninguna aceptación: la licencia fija las condiciones para redistribuirlo o modificarlo. Pulse Siguiente para continuar."
LangString VarrowLicenceBottom ${LANG_FRENCH} "L'installation et l'utilisation du programme ne demandent aucune acceptation : la licence fixe les conditions de sa redistribution et de sa modification. Cliquez sur Suivant pour continuer."
LangString VarrowLicenceBottom ${LANG_PORTUGUESEBR} "Instalar e usar o programa não exige nenhuma aceitação: a licença define as condições para redistribuí-lo ou modificá-lo. Clique em Próximo para continuar."
LangString VarrowLicenceBottom ${LANG_SWEDISH} "Att installera och använda programmet kräver inget godkännande: licensen anger villkoren för att sprida eller ändra det. Klicka på Nästa för att fortsätta."

LangString VarrowAlreadyInstalled ${LANG_ENGLISH} "Varrow Connect is already installed. $\n$\nDo you want to uninstall the old version before installing the new one?"
LangString VarrowAlreadyInstalled ${LANG_GERMAN} "Varrow Connect ist bereits installiert. $\n$\nMöchten Sie die alte Version deinstallieren, bevor die neue installiert wird?"
LangString VarrowAlreadyInstalled ${LANG_SPANISH} "Varrow Connect ya está instalado. $\n$\n¿Desea desinstalar la versión anterior antes de instalar la nueva?"
LangString VarrowAlreadyInstalled ${LANG_FRENCH} "Varrow Connect est déjà installé. $\n$\nVoulez-vous désinstaller l'ancienne version avant d'installer la nouvelle ?"
LangString VarrowAlreadyInstalled ${LANG_PORTUGUESEBR} "O Varrow Connect já está instalado. $\n$\nDeseja desinstalar a versão antiga antes de instalar a nova?"
LangString VarrowAlreadyInstalled ${LANG_SWEDISH} "Varrow Connect är redan installerat. $\n$\nVill du avinstallera den gamla versionen innan den nya installeras?"

LangString VarrowUninstallFailed ${LANG_ENGLISH} "Uninstall failed."
LangString VarrowUninstallFailed ${LANG_GERMAN} "Die Deinstallation ist fehlgeschlagen."
LangString VarrowUninstallFailed ${LANG_SPANISH} "La desinstalación ha fallado."
LangString VarrowUninstallFailed ${LANG_FRENCH} "La désinstallation a échoué."
LangString VarrowUninstallFailed ${LANG_PORTUGUESEBR} "A desinstalação falhou."
LangString VarrowUninstallFailed ${LANG_SWEDISH} "Avinstallationen misslyckades."

LangString VarrowOptionsTitle ${LANG_ENGLISH} "Install Options"
LangString VarrowOptionsTitle ${LANG_GERMAN} "Installationsoptionen"
LangString VarrowOptionsTitle ${LANG_SPANISH} "Opciones de instalación"
LangString VarrowOptionsTitle ${LANG_FRENCH} "Options d'installation"
LangString VarrowOptionsTitle ${LANG_PORTUGUESEBR} "Opções de instalação"
LangString VarrowOptionsTitle ${LANG_SWEDISH} "Installationsalternativ"

LangString VarrowOptionsText ${LANG_ENGLISH} "Choose options for installing Varrow Connect"
LangString VarrowOptionsText ${LANG_GERMAN} "Wählen Sie die Optionen für die Installation von Varrow Connect"
LangString VarrowOptionsText ${LANG_SPANISH} "Elija las opciones para instalar Varrow Connect"
LangString VarrowOptionsText ${LANG_FRENCH} "Choisissez les options d'installation de Varrow Connect"
LangString VarrowOptionsText ${LANG_PORTUGUESEBR} "Escolha as opções para instalar o Varrow Connect"
LangString VarrowOptionsText ${LANG_SWEDISH} "Välj alternativ för installationen av Varrow Connect"
