# CPack: a .deb of the install tree (scripts/package.sh). Its dependencies
# come from what the programs use, so there is no list to keep in step:
# dpkg-shlibdeps reads the linked libraries off the binaries, and the
# libraries the game opens at run time (CONTRAIL_OPENED_SONAMES, and OpenGL,
# which libepoxy opens) are looked up in dpkg's database by their file name.
# The description is the README's first paragraph.

find_program(DPKG_QUERY dpkg-query)
if(NOT DPKG_QUERY)
  message(STATUS "No dpkg-query: no Debian package")
  return()
endif()

# The packages holding a library `soname`, as "a | b", or "" with a warning
# when dpkg knows none (a library built by hand): the package would then
# lack that dependency.
function(contrail_package_of soname out)
  execute_process(COMMAND ${DPKG_QUERY} --search "*/${soname}" OUTPUT_VARIABLE found
    RESULT_VARIABLE failed ERROR_QUIET)
  string(REGEX MATCHALL "(^|\n)[^:,\n]+" names "${found}")
  list(TRANSFORM names STRIP)
  list(REMOVE_DUPLICATES names)
  if(failed OR NOT names)
    message(WARNING "No installed package holds ${soname}: the .deb will not depend on it")
    set(names "")
  endif()
  list(JOIN names " | " alternatives)
  set(${out} "${alternatives}" PARENT_SCOPE)
endfunction()

get_property(opened_sonames GLOBAL PROPERTY CONTRAIL_OPENED_SONAMES)
# The font file the text is drawn with (frontend/text_cache.cpp).
set(run_time_depends fonts-dejavu-core)
foreach(soname IN LISTS opened_sonames ITEMS libGL.so.1)
  contrail_package_of(${soname} package)
  if(package)
    list(APPEND run_time_depends "${package}")
  endif()
endforeach()
list(JOIN run_time_depends ", " CPACK_DEBIAN_PACKAGE_DEPENDS)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)

# The README's first paragraph: its first sentence, without the article and
# the full stop, is the one-line summary.
file(READ ${CMAKE_SOURCE_DIR}/README.md readme)
string(REGEX MATCH "\n\n([^\n]+(\n[^\n]+)*)\n\n" paragraph "${readme}")
set(description "${CMAKE_MATCH_1}")
string(REGEX MATCH "^[^.]+" summary "${description}")
string(REGEX REPLACE "^(A|An) " "" summary "${summary}")

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME contrail)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "${summary}")
set(CPACK_PACKAGE_DESCRIPTION "${description}")
set(CPACK_PACKAGE_CONTACT "Contrail developers <developers@contrailgame.net>")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE
  GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
include(CPack)
