# Windows: what goes beside the two programs so they start on a machine
# without Qt or MinGW, and the installer (NSIS) and portable zip that carry
# them. There is no windeployqt for a cross build, so the list is here:
# Qt's libraries, the windows platform and the style plugin, Qt's Russian
# messages and the MinGW runtime. Included by VelnarInstall.cmake.

set(bin ${CMAKE_INSTALL_BINDIR})

# Qt's libraries the programs link (the link uses the Windows API for COM
# ports, so no serial-port library).
set(qt_libraries Qt6::Core Qt6::Gui Qt6::Network)
if(TARGET velnar-configurator)
  list(APPEND qt_libraries Qt6::Widgets Qt6::PrintSupport)
endif()
foreach(library IN LISTS qt_libraries)
  install(FILES $<TARGET_FILE:${library}> DESTINATION ${bin})
endforeach()
install(FILES $<TARGET_FILE:Qt6::QWindowsIntegrationPlugin> DESTINATION ${bin}/platforms)
if(TARGET velnar-configurator AND TARGET Qt6::QWindowsVistaStylePlugin)
  install(FILES $<TARGET_FILE:Qt6::QWindowsVistaStylePlugin> DESTINATION ${bin}/styles)
endif()

# Qt's own Russian texts (standard buttons, file dialogs), which the window
# loads from translations/ beside itself. Debian's qt6-translations-l10n.
find_file(VELNAR_QTBASE_RU qtbase_ru.qm
          HINTS "${QT6_INSTALL_PREFIX}/${QT6_INSTALL_TRANSLATIONS}" /usr/share/qt6/translations
          NO_CMAKE_FIND_ROOT_PATH)
if(VELNAR_QTBASE_RU)
  install(FILES ${VELNAR_QTBASE_RU} DESTINATION ${bin}/translations)
else()
  message(WARNING "qtbase_ru.qm not found (package qt6-translations-l10n): "
                  "the Windows programs will show Qt's own texts in English")
endif()

# The compiler's runtime (MinGW's found by VelnarWindows.cmake).
if(MINGW)
  install(FILES ${VELNAR_MINGW_RUNTIME_DLLS} DESTINATION ${bin})
else()
  set(CMAKE_INSTALL_SYSTEM_RUNTIME_DESTINATION ${bin})
  include(InstallRequiredSystemLibraries)
endif()

# The installer: Start menu entry, uninstaller, .cnf and .mag opened by a
# double click, and a portable zip of the same files.
set(CPACK_GENERATOR NSIS ZIP)
set(CPACK_NSIS_INSTALL_ROOT "$PROGRAMFILES64") # 64-bit programs
set(CPACK_PACKAGE_INSTALL_DIRECTORY "Velnar-A Configurator")
set(CPACK_PACKAGE_EXECUTABLES velnar-configurator "Конфигуратор Велнар-А")
set(CPACK_NSIS_PACKAGE_NAME "Конфигуратор Велнар-А ${PROJECT_VERSION}")
set(CPACK_NSIS_DISPLAY_NAME "Конфигуратор Велнар-А")
set(CPACK_NSIS_INSTALLED_ICON_NAME "bin\\velnar-configurator.exe")
set(icon ${PROJECT_SOURCE_DIR}/packaging/icons/velnar-configurator.ico)
set(CPACK_NSIS_MUI_ICON ${icon})
set(CPACK_NSIS_MUI_UNIICON ${icon})
set(CPACK_NSIS_ENABLE_UNINSTALL_BEFORE_INSTALL ON)
# The script is UTF-8 and names things in Russian: a Unicode installer
# (makensis then reads the script as UTF-8). A 64-bit one, like the program:
# it installs into the 64-bit "Program Files" and writes the 64-bit registry
# without a redirection, and runs where the program does (a 32-bit stub
# would not run under a 64-bit-only Wine).
set(CPACK_NSIS_DEFINES "Target amd64-unicode")
# Machine-wide file kinds (the installer runs as administrator). The
# uninstaller removes an extension's key only while it still names ours, so
# another program that took .cnf or .mag since keeps it.
set(CPACK_NSIS_EXTRA_INSTALL_COMMANDS [=[
  WriteRegStr HKLM "Software\Classes\.cnf" "" "VelnarA.Configuration"
  WriteRegStr HKLM "Software\Classes\VelnarA.Configuration" "" "Конфигурация Велнар-А"
  WriteRegStr HKLM "Software\Classes\VelnarA.Configuration\DefaultIcon" "" "$INSTDIR\bin\velnar-configurator.exe,0"
  WriteRegStr HKLM "Software\Classes\VelnarA.Configuration\shell\open\command" "" '"$INSTDIR\bin\velnar-configurator.exe" "%1"'
  WriteRegStr HKLM "Software\Classes\.mag" "" "VelnarA.EventLog"
  WriteRegStr HKLM "Software\Classes\VelnarA.EventLog" "" "Журнал событий Велнар-А"
  WriteRegStr HKLM "Software\Classes\VelnarA.EventLog\DefaultIcon" "" "$INSTDIR\bin\velnar-configurator.exe,0"
  WriteRegStr HKLM "Software\Classes\VelnarA.EventLog\shell\open\command" "" '"$INSTDIR\bin\velnar-configurator.exe" "%1"'
  System::Call 'shell32::SHChangeNotify(i 0x08000000, i 0, p 0, p 0)'
]=])
set(CPACK_NSIS_EXTRA_UNINSTALL_COMMANDS [=[
  ReadRegStr $0 HKLM "Software\Classes\.cnf" ""
  StrCmp $0 "VelnarA.Configuration" 0 +2
    DeleteRegKey HKLM "Software\Classes\.cnf"
  ReadRegStr $0 HKLM "Software\Classes\.mag" ""
  StrCmp $0 "VelnarA.EventLog" 0 +2
    DeleteRegKey HKLM "Software\Classes\.mag"
  DeleteRegKey HKLM "Software\Classes\VelnarA.Configuration"
  DeleteRegKey HKLM "Software\Classes\VelnarA.EventLog"
  System::Call 'shell32::SHChangeNotify(i 0x08000000, i 0, p 0, p 0)'
]=])
