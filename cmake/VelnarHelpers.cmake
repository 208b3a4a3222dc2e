# Shared build rules: build settings, tests, fuzzers, benchmarks.

# One set of build settings for every library, program, test, benchmark and
# fuzz target of the project: warnings and Qt's strictness switches. A target
# takes them with velnar_build_settings(target). Qt's headers come in as
# system headers, so only our code is held to them. VELNAR_WERROR turns the
# warnings into errors (the developers' scripts and CI), so a newer compiler
# on a user's machine still builds.
add_library(velnar_build_settings INTERFACE)
if(MSVC)
  target_compile_options(velnar_build_settings INTERFACE /W4 $<$<BOOL:${VELNAR_WERROR}>:/WX>)
else()
  target_compile_options(velnar_build_settings INTERFACE
    -Wall -Wextra -Wpedantic
    -Wshadow                # a local hiding a member or an outer name
    -Wnon-virtual-dtor -Woverloaded-virtual
    -Wold-style-cast -Wcast-qual
    -Wformat=2 -Wimplicit-fallthrough -Wundef
    $<$<CXX_COMPILER_ID:GNU>:-Wsuggest-override -Wduplicated-cond -Wlogical-op>
    $<$<BOOL:${VELNAR_WERROR}>:-Werror -Wno-error=deprecated-declarations>)
endif()
# Qt's own strictness: no signal/slot keywords that clash with other
# libraries, no narrowing in connect(), no silent conversions between
# QString, QByteArray, char * and QUrl. String literals still make a QString
# (QT_RESTRICTED_CAST_FROM_ASCII): the Russian texts are UTF-8 literals.
target_compile_definitions(velnar_build_settings INTERFACE
  QT_NO_KEYWORDS
  QT_NO_NARROWING_CONVERSIONS_IN_CONNECT
  QT_RESTRICTED_CAST_FROM_ASCII
  QT_NO_CAST_TO_ASCII
  QT_NO_CAST_FROM_BYTEARRAY
  QT_NO_URL_CAST_FROM_STRING
  QT_NO_FOREACH
  QT_NO_JAVA_STYLE_ITERATORS)

function(velnar_build_settings target)
  target_link_libraries(${target} PRIVATE velnar_build_settings)
endfunction()

# Adds every immediate subfolder of DIR that has a CMakeLists.txt, so each
# subsystem owns its own folder under src/, tools/, tests/ and benchmarks/. A
# folder that gains its CMakeLists.txt later is picked up by the next build.
function(velnar_add_subdirs dir)
  file(GLOB lists CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/${dir}/*/CMakeLists.txt)
  list(SORT lists)
  foreach(list_file IN LISTS lists)
    get_filename_component(child ${list_file} DIRECTORY)
    add_subdirectory(${child})
  endforeach()
endfunction()

# velnar_sources(var): the .cpp and .h files of the current folder and its
# subfolders, except the fuzz targets' own folder. A new file or subfolder is
# picked up by the next build.
function(velnar_sources var)
  file(GLOB_RECURSE found CONFIGURE_DEPENDS
       ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp ${CMAKE_CURRENT_SOURCE_DIR}/*.h)
  list(FILTER found EXCLUDE REGEX "^${CMAKE_CURRENT_SOURCE_DIR}/fuzz/")
  list(SORT found)
  set(${var} ${found} PARENT_SCOPE)
endfunction()

# velnar_header_root(target PUBLIC|PRIVATE): gives target an include root that
# holds only the headers of its own folder under src/, so "<folder>/x.h"
# resolves for it and for whatever links it, and no other folder's header does.
# Which headers a library sees thus follows what it links. The root holds one
# forwarding header per real header (plain files: no links, so it works on
# every platform and never goes stale); the forwarders are relative, so
# build folders of different clones share the compiler cache.
function(velnar_header_root target scope)
  get_filename_component(folder ${CMAKE_CURRENT_SOURCE_DIR} NAME)
  set(root ${PROJECT_BINARY_DIR}/include/${folder})
  file(GLOB_RECURSE headers CONFIGURE_DEPENDS RELATIVE ${CMAKE_CURRENT_SOURCE_DIR}
       ${CMAKE_CURRENT_SOURCE_DIR}/*.h)
  # Forwarders of headers that were removed or renamed go too.
  file(GLOB_RECURSE old RELATIVE ${root}/${folder} ${root}/${folder}/*.h)
  foreach(h IN LISTS old)
    if(NOT h IN_LIST headers)
      file(REMOVE ${root}/${folder}/${h})
    endif()
  endforeach()
  foreach(h IN LISTS headers)
    set(forwarder ${root}/${folder}/${h})
    get_filename_component(forwarder_dir ${forwarder} DIRECTORY)
    file(RELATIVE_PATH target_path ${forwarder_dir} ${CMAKE_CURRENT_SOURCE_DIR}/${h})
    # Written only when it changes, so a reconfigure rebuilds nothing.
    file(CONFIGURE OUTPUT ${forwarder} CONTENT "#pragma once\n#include \"${target_path}\"\n")
  endforeach()
  target_include_directories(${target} ${scope} ${root})
endfunction()

# velnar_add_library(name SOURCES ... LIBS ...): one static library per logic folder.
function(velnar_add_library name)
  cmake_parse_arguments(ARG "" "" "SOURCES;LIBS" ${ARGN})
  add_library(${name} STATIC ${ARG_SOURCES})
  velnar_header_root(${name} PUBLIC)
  target_link_libraries(${name} PUBLIC ${ARG_LIBS})
  velnar_build_settings(${name})
endfunction()

# velnar_add_test(name SOURCES ... LIBS ... [TIMEOUT s]): a Qt Test executable run by ctest.
function(velnar_add_test name)
  cmake_parse_arguments(ARG "" "TIMEOUT" "SOURCES;LIBS" ${ARGN})
  if(WIN32 AND name IN_LIST VELNAR_TESTS_NOT_ON_WINDOWS)
    return()
  endif()
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE Qt6::Test ${ARG_LIBS})
  target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR}/tests)
  target_compile_definitions(${name} PRIVATE
    VELNAR_SOURCE_DIR="${PROJECT_SOURCE_DIR}" VELNAR_BINARY_DIR="${PROJECT_BINARY_DIR}")
  set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/tests)
  velnar_build_settings(${name})
  add_test(NAME ${name} COMMAND ${name})
  if(NOT ARG_TIMEOUT)
    set(ARG_TIMEOUT 120)
  endif()
  set_tests_properties(${name} PROPERTIES TIMEOUT ${ARG_TIMEOUT}
    ENVIRONMENT "QT_QPA_PLATFORM=offscreen;VELNAR_BIN_DIR=${PROJECT_BINARY_DIR}/bin")
endfunction()

# velnar_add_fuzzer(name SOURCES ... LIBS ...): a libFuzzer target, built only with VELNAR_FUZZ.
function(velnar_add_fuzzer name)
  if(NOT VELNAR_FUZZ)
    return()
  endif()
  cmake_parse_arguments(ARG "" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_compile_options(${name} PRIVATE -fsanitize=fuzzer)
  target_link_options(${name} PRIVATE -fsanitize=fuzzer)
  target_link_libraries(${name} PRIVATE ${ARG_LIBS})
  velnar_build_settings(${name})
  set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/fuzz)
  add_dependencies(fuzzers ${name})
endfunction()

# velnar_add_benchmark(name SOURCES ... LIBS ...): a Google Benchmark executable.
function(velnar_add_benchmark name)
  cmake_parse_arguments(ARG "" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE benchmark::benchmark ${ARG_LIBS})
  set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/benchmarks)
  velnar_build_settings(${name})
endfunction()

# velnar_add_test_folder(prefix LIBS ... [RUNS program...]): every tst_*.cpp of
# the current folder becomes a test named prefix_tst_..., linked with LIBS.
# The programs under RUNS are what the tests start (velnar, the simulators):
# building a test builds them too, so a test never starts a stale program.
function(velnar_add_test_folder prefix)
  cmake_parse_arguments(ARG "" "" "LIBS;RUNS" ${ARGN})
  file(GLOB tests CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/tst_*.cpp)
  foreach(t IN LISTS tests)
    get_filename_component(name ${t} NAME_WE)
    velnar_add_test(${prefix}_${name} SOURCES ${t} LIBS ${ARG_LIBS})
    if(ARG_RUNS AND TARGET ${prefix}_${name})
      add_dependencies(${prefix}_${name} ${ARG_RUNS})
    endif()
  endforeach()
endfunction()

# velnar_test_runs(program TESTS test...): tests of a folder that start a
# program of the build depend on it, as RUNS above does for a whole folder.
function(velnar_test_runs program)
  cmake_parse_arguments(ARG "" "" "TESTS" ${ARGN})
  foreach(t IN LISTS ARG_TESTS)
    if(TARGET ${t})
      add_dependencies(${t} ${program})
    endif()
  endforeach()
endfunction()
