# What every build and package states about the release, each read from the one file
# that holds it: the version is the newest release in the AppStream metadata (the
# validator keeps releases newest first, so it is the first one listed), the copyright
# line and the licence's name are the LICENSE's. Included before project(), which takes the version.

# The name the desktop knows the program by: its launcher, metadata and icons.
set(MACHCALC_APP_ID io.github.machcalc.MachCalc)
set(MACHCALC_VENDOR "The machcalc developers")

set(machcalc_metainfo ${CMAKE_CURRENT_LIST_DIR}/../desktop/${MACHCALC_APP_ID}.metainfo.xml)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${machcalc_metainfo} ${CMAKE_CURRENT_LIST_DIR}/../LICENSE)
file(READ ${machcalc_metainfo} machcalc_metainfo_text)
if(NOT machcalc_metainfo_text MATCHES "<release version=\"([0-9]+\\.[0-9]+\\.[0-9]+)\"")
  message(FATAL_ERROR "${machcalc_metainfo} lists no release with a version of the form X.Y.Z")
endif()
set(MACHCALC_VERSION ${CMAKE_MATCH_1})
# Windows wants four numbers where the release has three.
set(MACHCALC_FILE_VERSION ${MACHCALC_VERSION}.0)

file(STRINGS ${CMAKE_CURRENT_LIST_DIR}/../LICENSE MACHCALC_COPYRIGHT REGEX "^Copyright " LIMIT_COUNT 1)
if(NOT MACHCALC_COPYRIGHT)
  message(FATAL_ERROR "LICENSE has no line starting with Copyright")
endif()
# The licence's name is the LICENSE's first line.
file(STRINGS ${CMAKE_CURRENT_LIST_DIR}/../LICENSE MACHCALC_LICENSE LIMIT_COUNT 1)
