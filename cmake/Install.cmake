# What `cmake --install` puts under the prefix, and the Debian package CPack makes of it:
#   bin/wendrix                                   the executable (finds its assets at ../share/wendrix/assets)
#   share/wendrix/assets/                         the baked pictures, sounds, film and documents
#   share/applications/bramlet-wendrix.desktop    the desktop entry
#   share/icons/hicolor/<n>x<n>/apps/bramlet-wendrix.png
#   share/metainfo/com.quorveldigital.bramletwendrix.metainfo.xml
include(GNUInstallDirs)
install(DIRECTORY ${WENDRIX_ASSET_DIR}/ DESTINATION ${CMAKE_INSTALL_DATADIR}/wendrix/assets)
install(FILES ${CMAKE_SOURCE_DIR}/packaging/bramlet-wendrix.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${CMAKE_SOURCE_DIR}/packaging/com.quorveldigital.bramletwendrix.metainfo.xml
        DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
foreach(size 48 64 128 256 512)
  install(FILES ${WENDRIX_ASSET_DIR}/Textures/AppIcon_${size}.png
          DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps RENAME bramlet-wendrix.png)
endforeach()

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME bramlet-wendrix)
set(CPACK_PACKAGE_VENDOR "Quorvel Digital")
set(CPACK_PACKAGE_CONTACT "Quorvel Digital <support@quorveldigital.example>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "A glowing toy phone full of little games for toddlers")
set(CPACK_PACKAGE_INSTALL_DIRECTORY /usr)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
# The libraries it links, as dpkg-shlibdeps finds them; and what it opens at run time
# (libcurl and the film's libav among them).
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS
  "fonts-dejavu-core, fonts-noto-color-emoji, libgl1-mesa-dri, xdg-utils, ${WENDRIX_RUNTIME_PACKAGES}")
include(CPack)
