# The Debian package: `cpack -G DEB` in the build folder. It holds what
# `cmake --install` installs (the programs with the sample problem in
# lib/tabulon, their links in bin, the desktop entry and the icon) and the
# documents.
include(GNUInstallDirs)

install(FILES ${CMAKE_SOURCE_DIR}/README.md DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/tabulon)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME tabulon)
set(CPACK_PACKAGE_VENDOR Tabulon)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Rozvrhy hodin celé školy genetickým algoritmem")
# One quoted argument: two would make a CMake list, whose ";" lands in the text.
set(CPACK_PACKAGE_DESCRIPTION "Tabulon builds the weekly timetables of a whole school at once with a genetic algorithm.
Czech user interface. A desktop program and the command-line tool tabulon-cli.")
set(CPACK_PACKAGE_CONTACT "Tabulon <tabulon@tabulon.example.org>")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_PACKAGE_SECTION education)
# The libraries the programs link (Qt among them when the desktop program is
# built) come from dpkg-shlibdeps; the Qt platform plugins and the Czech
# translations of Qt's own dialogs are loaded at run time, so they are named.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
if(TARGET tabulon)
  set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-qpa-plugins, qt6-translations-l10n")
else()
  set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-translations-l10n")
endif()
include(CPack)
