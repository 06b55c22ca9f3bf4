# The Debian package, built with `cpack -G DEB` in the build folder. Its library
# dependencies are read from the installed program by dpkg-shlibdeps; the fonts are
# added by hand, since the program only finds them at run time through fontconfig.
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

# Debian keeps every package's licence at this place.
install(FILES ${PROJECT_SOURCE_DIR}/LICENSE DESTINATION ${CMAKE_INSTALL_DOCDIR} RENAME copyright)

include(CPack)
