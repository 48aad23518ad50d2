# SPDX-License-Identifier: GPL-3.0-or-later
# Shared build helpers: each folder's CMakeLists.txt is a few calls to these.

# trovalo_sources(TARGET <lib> SOURCES <files...>)
# Adds a folder's sources to one of the program's libraries (trovalo_models, trovalo_ui,
# trovalo_app, trovalo_games), so a folder only lists its own files.
function(trovalo_sources)
  cmake_parse_arguments(ARG "" "TARGET" "SOURCES" ${ARGN})
  list(TRANSFORM ARG_SOURCES PREPEND "${CMAKE_CURRENT_SOURCE_DIR}/")
  target_sources(${ARG_TARGET} PRIVATE ${ARG_SOURCES})
endfunction()

# trovalo_test(NAME <exe> LABEL <model|window|tool> SOURCES <files...> LIBS <libs...>)
# One GoogleTest executable; every case becomes a CTest test carrying the label.
function(trovalo_test)
  cmake_parse_arguments(ARG "" "NAME;LABEL" "SOURCES;LIBS" ${ARGN})
  add_executable(${ARG_NAME} ${ARG_SOURCES})
  target_link_libraries(${ARG_NAME} PRIVATE ${ARG_LIBS})
  target_include_directories(${ARG_NAME} PRIVATE ${PROJECT_SOURCE_DIR}/src ${PROJECT_SOURCE_DIR}/tests)
  add_dependencies(unit_tests ${ARG_NAME})
  gtest_discover_tests(${ARG_NAME}
    DISCOVERY_MODE PRE_TEST
    PROPERTIES LABELS ${ARG_LABEL}
    TEST_PREFIX "${ARG_LABEL}.")
endfunction()

# The sound libraries are opened at run time by their names in TROVALO_DLOPEN_LIBRARIES; a
# target that opens them needs only their headers and those names.
function(trovalo_sound_libraries target)
  find_package(SDL2 REQUIRED)
  find_package(PkgConfig REQUIRED)
  pkg_check_modules(PULSE REQUIRED libpulse)
  target_include_directories(${target} SYSTEM PRIVATE
    $<TARGET_PROPERTY:SDL2::SDL2,INTERFACE_INCLUDE_DIRECTORIES> ${PULSE_INCLUDE_DIRS})
  list(GET TROVALO_DLOPEN_LIBRARIES 0 pulse_library)
  list(GET TROVALO_DLOPEN_LIBRARIES 1 sdl_library)
  target_compile_definitions(${target} PRIVATE TROVALO_PULSE_LIBRARY="${pulse_library}"
    TROVALO_SDL_LIBRARY="${sdl_library}")
endfunction()
