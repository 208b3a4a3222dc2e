# What `cmake --install` puts where, and how CPack packs it: the one place
# that knows how each platform lays out an installed program. Only the two
# programs are installed; tests, benchmarks, simulators and fuzz targets stay
# in the build folder.

include(GNUInstallDirs)

set(velnar_programs velnar)
if(TARGET velnar-configurator)
  list(APPEND velnar_programs velnar-configurator)
endif()
install(TARGETS ${velnar_programs} RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})

set(VELNAR_PACKAGE_MAINTAINER "Velnar-A configurator team <configurator@velnar-a.example>"
    CACHE STRING "Who the package names as its maintainer")

set(CPACK_PACKAGE_NAME velnar-configurator)
set(CPACK_PACKAGE_VENDOR "Velnar-A")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY
    "Velnar-A alarm panel configurator / Конфигуратор ППКОП Велнар-А")
set(CPACK_PACKAGE_DESCRIPTION
"The window (velnar-configurator) and the command line (velnar) edit the
configuration of the Velnar-A security and fire alarm control panel: zones,
partitions, users, relays, dialler and radio detectors. They check it for
programming errors, write it to the panel's memory module over a serial
port, read the module's event log back and filter and export it, and load
and store the settings of the GN-12 network unit over TCP.

Окно (velnar-configurator) и командная строка (velnar) редактируют
конфигурацию ППКОП Велнар-А: зоны, разделы, пользователи, реле, дозвон и
радиоканальные извещатели; проверяют её на ошибки программирования,
записывают в МППЗУ через последовательный порт, считывают журнал событий,
фильтруют и экспортируют его, загружают и сохраняют настройки ГН-12 по TCP.")
# Values reach cpack exactly as written here (quotes, backslashes, Cyrillic).
set(CPACK_VERBATIM_VARIABLES ON)
set(CPACK_STRIP_FILES ON)

if(UNIX AND NOT APPLE)
  # The desktop: a menu entry, the icon in the hicolor theme, and the two
  # file kinds, so a double click on a .cnf or .mag opens the window.
  set(packaging ${PROJECT_SOURCE_DIR}/packaging)
  if(TARGET velnar-configurator)
    install(FILES ${packaging}/linux/velnar-configurator.desktop
            DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
    install(FILES ${packaging}/linux/velnar-configurator.xml
            DESTINATION ${CMAKE_INSTALL_DATADIR}/mime/packages)
    foreach(size IN ITEMS 16 22 24 32 48 64 128 256)
      install(FILES ${packaging}/icons/velnar-configurator-${size}.png
              DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps
              RENAME velnar-configurator.png)
    endforeach()
    install(FILES ${packaging}/icons/velnar-configurator.svg
            DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
  endif()

  # A .deb named velnar-configurator_<version>_<arch>.deb. Its Depends come
  # from the libraries the programs link (dpkg-shlibdeps, package dpkg-dev):
  # Qt 6 Core, Gui, Widgets, Network and SerialPort and what they need,
  # after Qt's translations.
  # Debian's desktop-file-utils and shared-mime-info triggers refresh the
  # menu and the file kinds by themselves, so no maintainer scripts.
  set(CPACK_GENERATOR DEB)
  set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
  set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
  set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${VELNAR_PACKAGE_MAINTAINER}")
  set(CPACK_DEBIAN_PACKAGE_SECTION electronics)
  set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
  set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
  # Qt's own dialogs and buttons (file dialogs, print preview, standard
  # buttons, text field menus) speak Russian from the distribution's Qt
  # translations; dpkg-shlibdeps adds the libraries to this.
  set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-translations-l10n")
elseif(WIN32)
  include(${CMAKE_CURRENT_LIST_DIR}/VelnarInstallWindows.cmake)
endif()

include(CPack)
