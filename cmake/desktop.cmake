# What a desktop needs to list the game: an entry for its menus, an icon in the shared theme, and a description for
# its software centre. All three are named for the game in the reverse-domain form that desktops ask for.
set(DESKTOP_ID games.snackcast.Snackcast)
set(ICON_SIZES 16 24 32 48 64 128 256 512)
set(icon_drawing ui/burger)

set(icons ${PROJECT_BINARY_DIR}/icons)
set(icon_files ${icons}/scalable/apps/${DESKTOP_ID}.svg)
foreach(size ${ICON_SIZES})
    list(APPEND icon_files ${icons}/${size}x${size}/apps/${DESKTOP_ID}.png)
endforeach()
add_custom_command(OUTPUT ${icon_files}
    COMMAND bake --icon ${PROJECT_SOURCE_DIR}/assets/art ${icon_drawing} ${DESKTOP_ID} ${icons} ${ICON_SIZES}
    DEPENDS bake ${PROJECT_SOURCE_DIR}/assets/art/${icon_drawing}.svg ${PROJECT_SOURCE_DIR}/assets/art/style.css
    COMMENT "Drawing the icon")
add_custom_target(icons DEPENDS ${icon_files})
# Whatever builds the game can install it.
add_dependencies(snackcast icons)
install(DIRECTORY ${icons}/ DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor)

configure_file(assets/desktop/${DESKTOP_ID}.metainfo.xml ${PROJECT_BINARY_DIR}/desktop/${DESKTOP_ID}.metainfo.xml @ONLY)
install(FILES ${PROJECT_BINARY_DIR}/desktop/${DESKTOP_ID}.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)

# The entry starts the game by its full path, which is known only once `cmake --install` is given its prefix.
install(CODE "
    set(program \"\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_BINDIR}/snackcast\")
    configure_file(\"${PROJECT_SOURCE_DIR}/assets/desktop/${DESKTOP_ID}.desktop\"
                   \"${PROJECT_BINARY_DIR}/desktop/${DESKTOP_ID}.desktop\" @ONLY)
    file(INSTALL DESTINATION \"\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_DATADIR}/applications\" TYPE FILE
         FILES \"${PROJECT_BINARY_DIR}/desktop/${DESKTOP_ID}.desktop\")")
