# The game looks for its resources in ../share/pimlo, so these folders are fixed below the prefix.
install(TARGETS pimlo DESTINATION bin)
if(PIMLO_WEBVIEW)
    install(TARGETS pimlo-webview DESTINATION bin)
endif()
install(DIRECTORY ${PIMLO_RESOURCE_DIR} DESTINATION share)
install(FILES ${PIMLO_RESOURCE_DIR}/Textures/icon.png DESTINATION share/icons/hicolor/128x128/apps RENAME pimlo.png)
install(FILES src/app/pimlo.desktop DESTINATION share/applications)
