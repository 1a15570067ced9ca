# `cpack` in a build folder makes a Debian package of everything
# `cmake --install` installs: the programs with their manual pages, the
# application's launcher, icon and the type of its case files, and the
# package's copyright file and changelog. Run-time dependencies are read from
# the programs by dpkg-shlibdeps. The package is made from the release preset
# (scripts/package.sh).
if(TARGET tavra-cli)
  install(TARGETS tavra-cli RUNTIME DESTINATION bin)
endif()

set(tavra_doc_dir share/doc/tavra)
install(FILES ${PROJECT_SOURCE_DIR}/packaging/copyright DESTINATION ${tavra_doc_dir})
install(FILES ${PROJECT_SOURCE_DIR}/packaging/tavra.xml DESTINATION share/mime/packages)

# The changelog's latest entry is this version: a release bumps both.
file(STRINGS ${PROJECT_SOURCE_DIR}/packaging/changelog tavra_changelog_top LIMIT_COUNT 1)
if(NOT tavra_changelog_top MATCHES "^tavra \\(${PROJECT_VERSION}\\) ")
  message(FATAL_ERROR "packaging/changelog: its first entry (${tavra_changelog_top}) is not "
                      "version ${PROJECT_VERSION} of the project")
endif()

find_program(TAVRA_GZIP gzip REQUIRED)
set(tavra_package_dir ${PROJECT_BINARY_DIR}/package)
file(MAKE_DIRECTORY ${tavra_package_dir})  # Ninja makes an output's folder, Make does not

# Compresses SOURCE into OUTPUT as Debian wants it: the best compression and
# no name or time stamp in the header, so that the same input gives the same
# bytes.
function(tavra_gzip source output)
  add_custom_command(OUTPUT ${output}
    COMMAND ${TAVRA_GZIP} -9n -c ${source} > ${output}
    DEPENDS ${source} VERBATIM)
endfunction()

tavra_gzip(${PROJECT_SOURCE_DIR}/packaging/changelog ${tavra_package_dir}/changelog.gz)
add_custom_target(tavra_changelog ALL DEPENDS ${tavra_package_dir}/changelog.gz)
install(FILES ${tavra_package_dir}/changelog.gz DESTINATION ${tavra_doc_dir})

# Manual pages made from each program's --help and --version by help2man.
find_program(TAVRA_HELP2MAN help2man)
if(NOT TAVRA_HELP2MAN)
  message(WARNING "help2man was not found: the programs are built and installed without "
                  "manual pages (Debian's package help2man makes them)")
endif()
function(tavra_manual_page program name)
  if(NOT TAVRA_HELP2MAN OR NOT TARGET ${program})
    return()
  endif()
  set(page ${tavra_package_dir}/${program}.1)
  add_custom_command(OUTPUT ${page}
    COMMAND ${TAVRA_HELP2MAN} --no-info --section=1 --name=${name} --output=${page}
            $<TARGET_FILE:${program}>
    DEPENDS ${program} VERBATIM)
  tavra_gzip(${page} ${page}.gz)
  add_custom_target(${program}_manual_page ALL DEPENDS ${page}.gz)
  install(FILES ${page}.gz DESTINATION share/man/man1)
endfunction()
tavra_manual_page(tavra "design small propellers and print their reports")
tavra_manual_page(tavra-cli "reports, exports, sweeps and analyses of propeller cases")

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME tavra)
set(CPACK_PACKAGE_VENDOR "Tavra")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "design tool for small propellers")
set(CPACK_PACKAGE_DESCRIPTION
    "Sizes a small propeller so that its thrust equals the aircraft's drag, and
reports the atmosphere, the flight and propeller characteristics and the
blade stations. A desktop application with the report, the blade and its
full-size template, and the off-design performance, and a command-line tool
for reports, JSON, CSV, templates, sweeps and the off-design analysis.")
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "Tavra developers <developers@tavra.org>")
set(CPACK_DEBIAN_PACKAGE_SECTION science)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-liberation")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
    OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
include(CPack)
