# The Windows build (a MinGW cross build here, see scripts/build-windows.sh).
# Included before the folders: it names the suites that stay out of it and
# runs the test programs under Wine when cross-building. Its function
# velnar_windows_programs(), called once every target exists, gives the two
# programs their icon and version information (a resource script each) and
# starts the window without a console of its own.

enable_language(RC)

# Suites built on POSIX alone: the module simulator on a pseudo-terminal,
# and the refusal of special files (FIFOs, devices, symbolic links, /dev/full)
# by the file layer. The Windows link and the command line are checked under
# Wine end to end instead (scripts/windows/end-to-end.sh); single tests that
# need a FIFO or a file-size limit skip themselves there.
set(VELNAR_TESTS_NOT_ON_WINDOWS
    link_tst_pty_link
    link_tst_cli_module
    common_tst_atomic_file
    common_tst_input_file
    cli_tst_files
)

# The MinGW runtime DLLs the programs need beside them: C++ library,
# unwinder, threads. (An MSVC build installs its runtime through CMake's
# InstallRequiredSystemLibraries instead.)
set(VELNAR_MINGW_RUNTIME_DLLS)
set(mingw_dlls)
if(MINGW)
  set(mingw_dlls libstdc++-6.dll libgcc_s_seh-1.dll libwinpthread-1.dll)
endif()
foreach(dll IN LISTS mingw_dlls)
  execute_process(COMMAND ${CMAKE_CXX_COMPILER} -print-file-name=${dll}
                  OUTPUT_VARIABLE path OUTPUT_STRIP_TRAILING_WHITESPACE)
  if(NOT IS_ABSOLUTE "${path}" OR NOT EXISTS "${path}")
    message(FATAL_ERROR "${dll} not found beside ${CMAKE_CXX_COMPILER}")
  endif()
  get_filename_component(path "${path}" REALPATH)
  list(APPEND VELNAR_MINGW_RUNTIME_DLLS ${path})
endforeach()

# Cross-built test programs run under Wine: a wrapper with this build's
# Wine prefix and DLL folders becomes the emulator ctest puts before them.
if(CMAKE_CROSSCOMPILING AND NOT CMAKE_CROSSCOMPILING_EMULATOR)
  set(dll_dirs "${QT6_INSTALL_PREFIX}/${QT6_INSTALL_BINS}")
  foreach(dll IN LISTS VELNAR_MINGW_RUNTIME_DLLS)
    get_filename_component(dir ${dll} DIRECTORY)
    list(APPEND dll_dirs ${dir})
  endforeach()
  list(REMOVE_DUPLICATES dll_dirs)
  list(JOIN dll_dirs ":" VELNAR_WINE_DLL_DIRS)
  set(VELNAR_WINE_PREFIX ${PROJECT_BINARY_DIR}/wine-prefix)
  set(VELNAR_WINE_RUN ${PROJECT_SOURCE_DIR}/scripts/windows/wine-run.sh)
  configure_file(${PROJECT_SOURCE_DIR}/scripts/windows/wine-run-build.sh.in ${PROJECT_BINARY_DIR}/wine-run.sh
                 @ONLY FILE_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE
                 WORLD_READ WORLD_EXECUTE)
  set(CMAKE_CROSSCOMPILING_EMULATOR ${PROJECT_BINARY_DIR}/wine-run.sh)
endif()

function(velnar_windows_resource target description)
  if(NOT TARGET ${target})
    return()
  endif()
  set(VELNAR_RC_NAME ${target})
  set(VELNAR_RC_FILE ${target}.exe)
  set(VELNAR_RC_DESCRIPTION "${description}")
  set(VELNAR_RC_ICON ${PROJECT_SOURCE_DIR}/packaging/icons/velnar-configurator.ico)
  set(rc ${PROJECT_BINARY_DIR}/resources/${target}.rc)
  configure_file(${PROJECT_SOURCE_DIR}/packaging/windows/program.rc.in ${rc} @ONLY)
  target_sources(${target} PRIVATE ${rc})
  set_property(SOURCE ${rc} TARGET_DIRECTORY ${target} APPEND PROPERTY OBJECT_DEPENDS ${VELNAR_RC_ICON})
endfunction()

function(velnar_windows_programs)
  velnar_windows_resource(velnar-configurator "Конфигуратор ППКОП Велнар-А")
  velnar_windows_resource(velnar "Командная строка конфигуратора ППКОП Велнар-А")
  if(TARGET velnar-configurator)
    set_target_properties(velnar-configurator PROPERTIES WIN32_EXECUTABLE ON)
  endif()
endfunction()
