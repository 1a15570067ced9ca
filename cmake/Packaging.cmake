# `cpack` in a build folder makes a Debian package of everything
# `cmake --install` installs: the programs, the application's launcher and
# its icon. Run-time dependencies are read from the programs by dpkg-shlibdeps.
if(TARGET tavra-cli)
  install(TARGETS tavra-cli RUNTIME DESTINATION bin)
endif()

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME tavra)
set(CPACK_PACKAGE_VENDOR "Tavra")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Design tool for small propellers")
set(CPACK_PACKAGE_DESCRIPTION
    "Sizes a small propeller so that its thrust equals the aircraft's drag and reports the atmosphere, the flight and propeller characteristics and the blade stations; a desktop application and a command-line tool.")
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "Tavra developers <tavra@localhost>")
set(CPACK_DEBIAN_PACKAGE_SECTION science)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-liberation")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
include(CPack)
