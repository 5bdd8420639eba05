# The game looks for its resources in ../share/pimlo, so these folders are fixed below the prefix.
install(TARGETS pimlo DESTINATION bin)
if(PIMLO_WEBVIEW)
    install(TARGETS pimlo-webview DESTINATION bin)
endif()
install(DIRECTORY ${PIMLO_RESOURCE_DIR} DESTINATION share)
install(FILES ${PIMLO_RESOURCE_DIR}/Textures/icon.png DESTINATION share/icons/hicolor/128x128/apps RENAME pimlo.png)

# The menu starts the game by its full path, which is known only once the prefix is, so that it needs no PATH.
install(CODE "set(desktop_entry \"${CMAKE_CURRENT_SOURCE_DIR}/src/app/pimlo.desktop\")
              set(installed_entry \"${PROJECT_BINARY_DIR}/installed/pimlo.desktop\")")
install(CODE [[
    # Quoted as desktop entries want it, and escaped once more as their strings are.
    set(program "${CMAKE_INSTALL_PREFIX}/bin/pimlo")
    string(REPLACE "\\" "\\\\\\\\" program "${program}")
    foreach(special "\"" "$" "`")
        string(REPLACE "${special}" "\\\\${special}" program "${program}")
    endforeach()
    string(REPLACE "%" "%%" program "${program}")
    file(READ "${desktop_entry}" entry)
    string(REPLACE "\nExec=pimlo\n" "\nExec=\"${program}\"\n" entry "${entry}")
    file(WRITE "${installed_entry}" "${entry}")
    file(INSTALL DESTINATION "${CMAKE_INSTALL_PREFIX}/share/applications" TYPE FILE FILES "${installed_entry}")
]])
