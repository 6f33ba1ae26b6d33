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
set(CPACK_NSIS_DEFINES "Target amd64-unicode
!define MUI_LICENSEPAGE_TEXT_TOP 'Varrow Connect is free software under the GNU General Public License.'
!define MUI_LICENSEPAGE_TEXT_BOTTOM 'Installing and using the program need no agreement: the licence sets the terms for passing it on or changing it. Click Next to continue.'
!define MUI_LICENSEPAGE_BUTTON '$(^NextBtn)'")
set(CPACK_NSIS_INSTALL_ROOT "$PROGRAMFILES64")
set(CPACK_NSIS_ENABLE_UNINSTALL_BEFORE_INSTALL ON)
set(CPACK_RESOURCE_FILE_LICENSE ${PROJECT_SOURCE_DIR}/LICENSE)
# The licence and the notices of the third-party code linked into the program, beside it.
install(FILES ${PROJECT_SOURCE_DIR}/LICENSE DESTINATION bin RENAME LICENSE.txt)
install(FILES ${CMAKE_CURRENT_LIST_DIR}/THIRD-PARTY-NOTICES.txt DESTINATION bin)
set(CPACK_STRIP_FILES ON)
include(CPack)
