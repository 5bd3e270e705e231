# Installation and the Debian package.
#
#   bin/                          rostrix, rostrix-cli
#   share/rostrix/                read-me, manual, tips file, workbook template, artwork
#   share/applications/           desktop entry (opens .rx2 files)
#   share/icons/hicolor/          the application icon, SVG and PNG sizes
#   share/mime/packages/          the MIME type of .rx2 roster files
#
# The programs find share/rostrix from their own folder (../share/rostrix),
# so the installation can be moved to any prefix.
include(GNUInstallDirs)

set(ROSTRIX_DATA_DESTINATION ${CMAKE_INSTALL_DATADIR}/rostrix)

install(TARGETS rostrix-cli RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
if(TARGET rostrix)
  install(TARGETS rostrix RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
endif()

install(FILES
    ${PROJECT_SOURCE_DIR}/resources/readmeV2.txt
    ${PROJECT_SOURCE_DIR}/resources/rx2td.tod
    ${PROJECT_SOURCE_DIR}/resources/rx2-template.txt
  DESTINATION ${ROSTRIX_DATA_DESTINATION})
install(FILES ${PROJECT_SOURCE_DIR}/README.md DESTINATION ${ROSTRIX_DATA_DESTINATION}
  RENAME manual.md)
file(GLOB ROSTRIX_ARTWORK CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/resources/icons/*.svg)
install(FILES ${ROSTRIX_ARTWORK} DESTINATION ${ROSTRIX_DATA_DESTINATION}/artwork)

install(FILES ${PROJECT_SOURCE_DIR}/resources/desktop/rostrix.desktop
  DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${PROJECT_SOURCE_DIR}/resources/desktop/rostrix-mime.xml
  DESTINATION ${CMAKE_INSTALL_DATADIR}/mime/packages RENAME rostrix.xml)
install(FILES ${PROJECT_SOURCE_DIR}/resources/icons/rostrix.svg
  DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
install(DIRECTORY ${PROJECT_SOURCE_DIR}/resources/icons/hicolor/
  DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor
  FILES_MATCHING PATTERN "*.png")

# cpack -G DEB (in the build folder) makes rostrix_VERSION_ARCH.deb.
set(CPACK_PACKAGE_NAME rostrix)
set(CPACK_PACKAGE_VENDOR "Rostrix")
set(CPACK_PACKAGE_CONTACT "Rostrix developers <rostrix@localhost>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY
  "Contest matrix for radio-controlled model contests: roster, heats and paperwork")
set(CPACK_PACKAGE_DESCRIPTION
  "Keeps the pilot roster of a radio-controlled model contest, draws which pilots fly together in each heat of each round (never two on one frequency) and makes the paperwork: round and heat cards, matrix text files and workbooks.")
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION misc)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The SVG icon engine is a plug-in, which no library link names.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "libqt6svg6, qt6-qpa-plugins")
set(CPACK_STRIP_FILES ON)
include(CPack)
