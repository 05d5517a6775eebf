# The Debian package of the two programs and their desktop files: `cpack -G DEB` in a
# Release tree gives graphique3d_<version>_amd64.deb (scripts/package.sh makes and checks
# it). The run-time libraries are computed by dpkg-shlibdeps from the binaries.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME graphique3d)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "Graphique3D")
set(CPACK_PACKAGE_CONTACT "Graphique3D maintainers <maintainers@users.noreply.c-seed-c6e8a347.example>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Températures d'ébullition des éléments en barres 3D")
string(CONCAT CPACK_PACKAGE_DESCRIPTION
    "Graphique3D montre la température d'ébullition des 103 éléments, de\n"
    "l'hydrogène au lawrencium, en barres 3D disposées comme le tableau\n"
    "périodique. D'autres propriétés des éléments (température de fusion, masse\n"
    "atomique, énergie d'ionisation, électronégativité, affinité électronique,\n"
    "rayons, année de découverte) sont lues dans les données du Blue Obelisk.\n"
    "On tourne, déplace et agrandit le graphique à la souris et on enregistre\n"
    "l'image en BMP, PNG, SVG ou PDF. L'outil graphique3d-render dessine le\n"
    "graphique sans fenêtre dans les mêmes formats.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION science)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The element data set the properties other than boiling are read from; dpkg-shlibdeps
# adds the libraries to it.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "bodr")
# The windows ask for narrow sans faces (Nimbus Sans or Liberation Sans stand in for
# MS Sans Serif) and Qt's dialogs speak French with Qt's translations; without them the
# program still runs. On a Wayland session Qt needs its Wayland platform, without which
# it runs only through XWayland, and aborts where there is none.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "fonts-urw-base35 | fonts-liberation2, qt6-translations-l10n, qt6-wayland")

include(CPack)
