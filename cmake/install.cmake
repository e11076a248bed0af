# `cmake --install`: the layout of a Debian game under the prefix (/usr for
# the package, /usr/local by default).
#   games/contrail                     the command
#   lib/games/contrail/contrail-window the window, which contrail starts
#   share/games/contrail/              the game data (found as ../share/games/contrail
#                                      from the command: content/game_data.h)
# with the desktop entry, icons, metainfo, manual page and the doc folder.
# scripts/package.sh builds the two programs itself: packing needs no tests.
set(CMAKE_SKIP_INSTALL_ALL_DEPENDENCY ON)
set(packaging ${CMAKE_SOURCE_DIR}/packaging)
set(app_id net.contrailgame.contrail)

install(TARGETS contrail DESTINATION games)
install(TARGETS contrail-window DESTINATION lib/games/contrail)
install(DIRECTORY ${CMAKE_SOURCE_DIR}/assets/ DESTINATION share/games/contrail)
install(FILES ${CMAKE_SOURCE_DIR}/scenarios/demo.scenario DESTINATION share/games/contrail)

install(FILES ${packaging}/contrail.desktop DESTINATION share/applications)
install(FILES ${packaging}/${app_id}.metainfo.xml DESTINATION share/metainfo)
foreach(size 48 128 256)
  install(FILES ${packaging}/icons/${size}/contrail.png
    DESTINATION share/icons/hicolor/${size}x${size}/apps)
endforeach()
install(FILES ${packaging}/icons/contrail.svg DESTINATION share/icons/hicolor/scalable/apps)

# The manual page and the changelog go compressed, as Debian wants them;
# gzip -n keeps the time out so the bytes depend only on the text.
set(compressed "")
foreach(file contrail.6 changelog)
  add_custom_command(OUTPUT ${CMAKE_BINARY_DIR}/packaging/${file}.gz
    COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/packaging
    COMMAND gzip -9 -n -c ${packaging}/${file} > ${CMAKE_BINARY_DIR}/packaging/${file}.gz
    DEPENDS ${packaging}/${file})
  list(APPEND compressed ${CMAKE_BINARY_DIR}/packaging/${file}.gz)
endforeach()
add_custom_target(contrail_compressed_docs ALL DEPENDS ${compressed})
install(FILES ${CMAKE_BINARY_DIR}/packaging/contrail.6.gz DESTINATION share/man/man6)
install(FILES ${CMAKE_BINARY_DIR}/packaging/changelog.gz ${packaging}/copyright
  DESTINATION share/doc/contrail)
