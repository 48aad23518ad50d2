# SPDX-License-Identifier: GPL-3.0-or-later
# The Debian package, made by CPack from the install rules (scripts/package).
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME trovalo)
set(CPACK_PACKAGE_VENDOR "The Trovalo developers")
set(CPACK_PACKAGE_CONTACT "The Trovalo developers <trovalo@trovalo.invalid>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "fifteen strategy, memory and puzzle games for children")
# Debian shows the description as written: lines of at most 79 characters.
set(CPACK_PACKAGE_DESCRIPTION
  "A menu opens each game in a window of its own: Drop Four, Row of Five,\n"
  "Reverse, Checkers, Jelly Beans, Build a Wall, Awari, Simon Says,\n"
  "Concentration, Codebreaker, Acey Deucey and the Slider, Twister, Star and Peg\n"
  "puzzles, played against the computer, by two people at one screen, or alone.\n"
  "No network, no advertising, no purchases.")
string(JOIN "" CPACK_PACKAGE_DESCRIPTION ${CPACK_PACKAGE_DESCRIPTION})
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_RELEASE 1)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
# The libraries the program links are found by dpkg-shlibdeps.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)

# The sound libraries it opens at run time are invisible to dpkg-shlibdeps: each is looked up
# by the name the program opens, and the package holding it on this machine states, in its
# shlibs file, the dependency that the library's users are to declare.
set(runtime_depends)
find_program(DPKG_QUERY dpkg-query)
foreach(soname IN LISTS TROVALO_DLOPEN_LIBRARIES)
  string(MAKE_C_IDENTIFIER "TROVALO_PATH_${soname}" path_var)
  find_library(${path_var} NAMES ${soname})
  if(NOT DPKG_QUERY OR NOT ${path_var})
    message(WARNING "No package found for ${soname}: the Debian package will not declare it")
    continue()
  endif()
  file(REAL_PATH ${${path_var}} real)
  execute_process(COMMAND ${DPKG_QUERY} -S ${${path_var}} ${real}
    OUTPUT_VARIABLE owners ERROR_QUIET)
  string(REGEX MATCH "^([^:,]+)(:[^:,]+)?: " owner "${owners}")
  if(NOT owner)
    message(WARNING "No package holds ${${path_var}}: the Debian package will not declare it")
    continue()
  endif()
  set(package ${CMAKE_MATCH_1})
  set(depend ${package})
  execute_process(COMMAND ${DPKG_QUERY} --control-show ${package}${CMAKE_MATCH_2} shlibs
    OUTPUT_VARIABLE shlibs ERROR_QUIET)
  # libSDL2-2.0.so.0 is listed as "libSDL2-2.0 0 <dependency>".
  string(REGEX REPLACE "^(.*)\\.so\\.(.*)$" "\\1 \\2 " key ${soname})
  string(REPLACE "\n" ";" shlibs "${shlibs}")
  foreach(line IN LISTS shlibs)
    string(FIND "${line}" "${key}" at)
    if(at EQUAL 0)
      string(LENGTH "${key}" skip)
      string(SUBSTRING "${line}" ${skip} -1 depend)
      break()
    endif()
  endforeach()
  list(APPEND runtime_depends "${depend}")
endforeach()
# The fonts every window is drawn in.
list(APPEND runtime_depends fonts-liberation2 fonts-comic-neue)
list(JOIN runtime_depends ", " CPACK_DEBIAN_PACKAGE_DEPENDS)
# The toolkit's own words in the program's languages (a message box's button, a text field's
# menu); without them those few words stay in English.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-translations-l10n")
message(STATUS "Package dependencies besides the linked libraries: ${CPACK_DEBIAN_PACKAGE_DEPENDS}")
include(CPack)
