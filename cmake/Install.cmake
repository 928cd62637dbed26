# `cmake --install` and `cpack`. The installed game finds its library and assets from its own place, wherever that is.
set(library_directory lib/quorvane)
set_target_properties(quorvane PROPERTIES INSTALL_RPATH "$ORIGIN/../${library_directory}")

install(TARGETS quorvane RUNTIME DESTINATION bin)
install(TARGETS game LIBRARY DESTINATION ${library_directory})
install(DIRECTORY "${QUORVANE_ASSETS}/" DESTINATION ${QUORVANE_INSTALLED_ASSETS})
install(FILES packaging/quorvane.desktop DESTINATION share/applications)
install(FILES "${QUORVANE_ASSETS}/artworks/Icon@2x.png"
        DESTINATION share/icons/hicolor/256x256/apps RENAME quorvane.png)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME quorvane)
set(CPACK_PACKAGE_CONTACT "Larkmoor <games@example.com>")
set(CPACK_PACKAGE_DESCRIPTION "Hire heroes on the floors of a tower, shoot down fireballs\nand finish fifteen bosses with summons.")
set(CPACK_PACKAGE_DIRECTORY "${PROJECT_BINARY_DIR}")
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS fonts-noto-cjk)
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "ca-certificates, libgl1-mesa-dri, xdg-utils")
include(CPack)
