# The Debian package, built with `cpack -G DEB` in the build folder (scripts/package).
# Its library dependencies are read from the installed program by dpkg-shlibdeps; the
# fonts are added by hand, since the program only finds them at run time through
# fontconfig, and so are the packages of the files Qt loads at start (see below).
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME machcalc)
set(CPACK_PACKAGE_VENDOR ${MACHCALC_VENDOR})
set(CPACK_PACKAGE_CONTACT "machcalc developers <machcalc@users.noreply.invalid>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "calculator for machinists")
string(CONCAT CPACK_PACKAGE_DESCRIPTION
  "A desktop calculator for machining and workshop work, with a Simplified Chinese\n"
  "interface: the weight of a bar of stock (cylinder, block or hexagonal prism in\n"
  "common workshop materials), the helical ramp angle of a plunge into a hole, and a\n"
  "right-triangle solver.")
set(CPACK_RESOURCE_FILE_LICENSE ${PROJECT_SOURCE_DIR}/LICENSE)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION math)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-arphic-uming, fonts-arphic-ukai")

# Qt loads its X11 display plugin and its Chinese texts at start, by file name: no
# library dependency names their packages. They are the packages that hold these files
# on the building system, whichever those are in its release.
find_package(Qt6 REQUIRED COMPONENTS Core)
find_program(DPKG_QUERY dpkg-query)
if(DPKG_QUERY)
  foreach(file IN ITEMS ${QT6_INSTALL_PREFIX}/${QT6_INSTALL_PLUGINS}/platforms/libqxcb.so
                        ${QT6_INSTALL_PREFIX}/${QT6_INSTALL_TRANSLATIONS}/qtbase_zh_CN.qm)
    execute_process(COMMAND ${DPKG_QUERY} -S ${file} OUTPUT_VARIABLE owner RESULT_VARIABLE status ERROR_QUIET)
    if(status EQUAL 0)
      string(REGEX REPLACE "[:,].*" "" owner "${owner}")  # "libqt6gui6:amd64: /usr/lib/…" names libqt6gui6
      string(APPEND CPACK_DEBIAN_PACKAGE_DEPENDS ", ${owner}")
    else()
      message(WARNING "No installed package holds ${file}: the Debian package will not depend on it")
    endif()
  endforeach()
endif()

# Debian keeps every package's licence at this place.
install(FILES ${PROJECT_SOURCE_DIR}/LICENSE DESTINATION ${CMAKE_INSTALL_DOCDIR} RENAME copyright)

include(CPack)
