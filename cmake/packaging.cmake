# What a desktop needs besides the program and its data: the menu entry, the software-centre
# description, the icons, the manual page; and the Debian package that carries it all.
set(BRINDAVO_APP_ID app.brindavo.Brindavo)
set(BRINDAVO_ICON_SVG ${CMAKE_SOURCE_DIR}/packaging/${BRINDAVO_APP_ID}.svg)
set(BRINDAVO_PACKAGING_OUT ${CMAKE_BINARY_DIR}/packaging)
file(MAKE_DIRECTORY ${BRINDAVO_PACKAGING_OUT})

configure_file(packaging/${BRINDAVO_APP_ID}.metainfo.xml.in
  ${BRINDAVO_PACKAGING_OUT}/${BRINDAVO_APP_ID}.metainfo.xml @ONLY)
configure_file(packaging/${BRINDAVO_APP_ID}.desktop ${BRINDAVO_PACKAGING_OUT}/${BRINDAVO_APP_ID}.desktop COPYONLY)
configure_file(packaging/brindavo.6 ${BRINDAVO_PACKAGING_OUT}/brindavo.6 @ONLY)

# The icon is drawn once, as vector art; the sizes a desktop asks for are rasterised from it.
find_program(BRINDAVO_RSVG_CONVERT rsvg-convert REQUIRED)
find_program(BRINDAVO_GZIP gzip REQUIRED)
set(BRINDAVO_ICON_SIZES 16 24 32 48 64 128 256 512)
set(icon_pngs "")
foreach(size IN LISTS BRINDAVO_ICON_SIZES)
  set(png ${BRINDAVO_PACKAGING_OUT}/icons/${size}x${size}/${BRINDAVO_APP_ID}.png)
  add_custom_command(OUTPUT ${png}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${BRINDAVO_PACKAGING_OUT}/icons/${size}x${size}
    COMMAND ${BRINDAVO_RSVG_CONVERT} -w ${size} -h ${size} -o ${png} ${BRINDAVO_ICON_SVG}
    DEPENDS ${BRINDAVO_ICON_SVG} VERBATIM)
  list(APPEND icon_pngs ${png})
  install(FILES ${png} DESTINATION share/icons/hicolor/${size}x${size}/apps)
endforeach()
# Debian keeps manual pages compressed; -n leaves the time out, so the package is reproducible.
set(man_gz ${BRINDAVO_PACKAGING_OUT}/brindavo.6.gz)
add_custom_command(OUTPUT ${man_gz}
  COMMAND ${BRINDAVO_GZIP} -9nc ${BRINDAVO_PACKAGING_OUT}/brindavo.6 > ${man_gz}
  DEPENDS ${BRINDAVO_PACKAGING_OUT}/brindavo.6 VERBATIM)
add_custom_target(desktop_files ALL DEPENDS ${icon_pngs} ${man_gz})

install(FILES ${BRINDAVO_ICON_SVG} DESTINATION share/icons/hicolor/scalable/apps)
install(FILES ${BRINDAVO_PACKAGING_OUT}/${BRINDAVO_APP_ID}.desktop DESTINATION share/applications)
install(FILES ${BRINDAVO_PACKAGING_OUT}/${BRINDAVO_APP_ID}.metainfo.xml DESTINATION share/metainfo)
install(FILES ${man_gz} DESTINATION share/man/man6)

# The Debian package: `cpack -G DEB` in the build folder gives brindavo_<version>_<arch>.deb.
set(CPACK_PACKAGE_NAME brindavo)
set(CPACK_PACKAGE_VENDOR "Brindavo Studio")
set(CPACK_PACKAGE_CONTACT "Brindavo Studio <hola@brindavo.app>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "eighty short physics missions picked from a stack of falling blocks")
set(CPACK_PACKAGE_HOMEPAGE_URL "https://brindavo.app/")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_GENERATOR DEB)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
# CPack keeps the description's line breaks (Debian's control file wants lines under 80 columns).
set(CPACK_PACKAGE_DESCRIPTION "An arcade game of eighty short missions, each a mini-game of a few seconds
to a minute with a rule of its own, picked from a stack of physics blocks
that keeps the player's progress. Played with the mouse or a touch screen,
in Spanish and English.")
# The libraries the program links, as dpkg-shlibdeps finds them (SDL2 and its mixer, text and
# image libraries, Box2D); the fonts travel inside the package as copies.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
include(CPack)
