# The Windows program and its installer.

# A windowed program (no console window beside it), with its icon in the file.
set_target_properties(varrow-connect PROPERTIES WIN32_EXECUTABLE ON)
file(WRITE ${CMAKE_BINARY_DIR}/varrow-connect.rc
     "IDI_ICON1 ICON \"${CMAKE_CURRENT_LIST_DIR}/varrow-connect.ico\"\n")
target_sources(varrow-connect PRIVATE ${CMAKE_BINARY_DIR}/varrow-connect.rc)

# The Windows installer: `cpack` (the `package` target) wraps the program in a 64-bit
# NSIS installer, varrow-connect-<version>-win64.exe, that installs under Program Files,
# adds a Start menu entry and an uninstaller, and works silently with /S.
set(CPACK_GENERATOR NSIS)
set(CPACK_PACKAGE_NAME varrow-connect)
set(CPACK_PACKAGE_VENDOR "Varrow Connect developers")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY
    "Operator's utility for the Halvex drag-racing timing system")
set(CPACK_PACKAGE_FILE_NAME varrow-connect-${PROJECT_VERSION}-win64)
set(CPACK_PACKAGE_INSTALL_DIRECTORY "Varrow Connect")
set(CPACK_PACKAGE_INSTALL_REGISTRY_KEY "Varrow Connect")
set(CPACK_PACKAGE_EXECUTABLES varrow-connect "Varrow Connect")
set(CPACK_NSIS_PACKAGE_NAME "Varrow Connect")
set(CPACK_NSIS_DISPLAY_NAME "Varrow Connect")
set(CPACK_NSIS_INSTALLED_ICON_NAME bin\\\\varrow-connect.exe)
set(CPACK_NSIS_MUI_ICON ${PROJECT_SOURCE_DIR}/packaging/windows/varrow-connect.ico)
set(CPACK_NSIS_MUI_UNIICON ${PROJECT_SOURCE_DIR}/packaging/windows/varrow-connect.ico)
# A 64-bit program: a 64-bit Unicode installer that installs into the 64-bit Program
# Files and writes its uninstall entry where 64-bit Windows looks for it.
#
# The licence page shows the GNU GPL, which asks for no agreement to install or use the
# program: the page says so and its button is Next, not I Agree.
#
# The installer speaks the program's languages: see installer-languages.nsh, which names
# them and holds the installer's own texts in each (the licence page's among them).
set(CPACK_NSIS_DEFINES "Target amd64-unicode
!define MUI_LICENSEPAGE_TEXT_TOP '$(VarrowLicenceTop)'
!define MUI_LICENSEPAGE_TEXT_BOTTOM '$(VarrowLicenceBottom)'
!define MUI_LICENSEPAGE_BUTTON '$(^NextBtn)'")
set(CPACK_NSIS_INSTALL_ROOT "$PROGRAMFILES64")
set(CPACK_NSIS_ENABLE_UNINSTALL_BEFORE_INSTALL ON)
set(CPACK_RESOURCE_FILE_LICENSE ${PROJECT_SOURCE_DIR}/LICENSE)
# The licence and the notices of the third-party code linked into the program, beside it.
install(FILES ${PROJECT_SOURCE_DIR}/LICENSE DESTINATION bin RENAME LICENSE.txt)
install(FILES ${CMAKE_CURRENT_LIST_DIR}/THIRD-PARTY-NOTICES.txt DESTINATION bin)
set(CPACK_STRIP_FILES ON)

# CPack's installer script lists every language NSIS has, and its own few texts in English
# only. The script the installer is made from here is CPack's, with that list replaced by the
# program's languages and its texts by theirs (installer-languages.nsh); CPack takes it from
# the module path. Each replacement must find its text, so a CPack whose script changed stops
# the configuration here rather than make an installer half in English.
file(READ ${CMAKE_ROOT}/Modules/Internal/CPack/NSIS.template.in nsis_script)
string(REGEX MATCH "[ ]*!insertmacro MUI_LANGUAGE \"English\"[^\n]*\n([ ]*!insertmacro MUI_LANGUAGE[^\n]*\n)+"
       nsis_languages "${nsis_script}")
if(NOT nsis_languages)
  message(FATAL_ERROR "CPack's NSIS script has no list of languages to replace")
endif()
string(REPLACE "${nsis_languages}"
       "  !include \"${CMAKE_CURRENT_LIST_DIR}/installer-languages.nsh\"\n"
       nsis_script "${nsis_script}")
foreach(text
    [=["@CPACK_NSIS_PACKAGE_NAME@ is already installed. $\n$\nDo you want to uninstall the old version before installing the new one?"]=]
    [=["$(VarrowAlreadyInstalled)"]=]
    [=["Uninstall failed."]=] [=["$(VarrowUninstallFailed)"]=]
    [=["Install Options" "Choose options for installing @CPACK_NSIS_PACKAGE_NAME@"]=]
    [=["$(VarrowOptionsTitle)" "$(VarrowOptionsText)"]=])
  if(NOT english)
    set(english "${text}")
    continue()
  endif()
  string(FIND "${nsis_script}" "${english}" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "CPack's NSIS script does not say ${english}")
  endif()
  string(REPLACE "${english}" "${text}" nsis_script "${nsis_script}")
  unset(english)
endforeach()
file(WRITE ${CMAKE_BINARY_DIR}/nsis/NSIS.template.in "${nsis_script}")
list(PREPEND CMAKE_MODULE_PATH ${CMAKE_BINARY_DIR}/nsis)
include(CPack)
