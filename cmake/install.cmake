# Installation into the standard places, and the Debian package built from
# it with CPack (scripts/package builds and checks it).
include(GNUInstallDirs)

install(TARGETS kestrova kestrova-cli RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(FILES data/kestrova.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
# What software centres list: the AppStream description of the program.
install(FILES data/org.kestrova.Kestrova.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(FILES data/icons/kestrova.svg DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
foreach(size 16 22 24 32 48 64 128 256)
  install(FILES data/icons/kestrova-${size}.png
    DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps RENAME kestrova.png)
endforeach()

# Debian wants manual pages and changelogs compressed, reproducibly (-n).
find_program(GZIP_PROGRAM gzip REQUIRED)
foreach(doc kestrova.1 kestrova-cli.1 changelog)
  add_custom_command(OUTPUT ${CMAKE_CURRENT_BINARY_DIR}/${doc}.gz
    COMMAND ${GZIP_PROGRAM} -9nc ${CMAKE_CURRENT_SOURCE_DIR}/data/${doc} > ${CMAKE_CURRENT_BINARY_DIR}/${doc}.gz
    DEPENDS data/${doc} VERBATIM)
endforeach()
add_custom_target(kestrova_docs ALL DEPENDS ${CMAKE_CURRENT_BINARY_DIR}/kestrova.1.gz
  ${CMAKE_CURRENT_BINARY_DIR}/kestrova-cli.1.gz ${CMAKE_CURRENT_BINARY_DIR}/changelog.gz)
install(FILES ${CMAKE_CURRENT_BINARY_DIR}/kestrova.1.gz ${CMAKE_CURRENT_BINARY_DIR}/kestrova-cli.1.gz
  DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
install(FILES ${CMAKE_CURRENT_BINARY_DIR}/changelog.gz data/copyright
  DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/kestrova)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME kestrova)
set(CPACK_PACKAGE_VENDOR "The Kestrova developers")
set(CPACK_PACKAGE_CONTACT "Kestrova developers <developers@kestrova.org>")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION video)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
# Qt's runtime libraries come from the binary's own links; the encoder and
# the fonts it is drawn with are named here.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "ffmpeg, fonts-liberation2")
# Kestrova's own translations are inside the programs; Qt's, for its
# standard buttons and dialogs, come from Debian's package of them. Chinese,
# Japanese and Korean need a font of their scripts, which a Debian desktop
# without one would draw as boxes (Korean is the first to go missing).
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-translations-l10n, fonts-noto-cjk")
# CPack puts the summary as the synopsis line before the description.
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "re-encode a folder of videos for TV and computer playback")
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION "Kestrova is a desktop tool with one window that re-encodes, in one batch,
 every video file of a folder into MP4 files (H.264 High profile and AAC
 audio) that play on televisions and computers, scaling pictures down to a
 chosen maximum of 1080 or 720 lines. It runs FFmpeg's tools to do the work.
 kestrova-cli runs the same batch without a display, for scripts, home
 servers and several machines sharing one folder.")
include(CPack)
