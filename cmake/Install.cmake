install(TARGETS tintlings DESTINATION bin)
install(DIRECTORY ${ASSET_FOLDER}/art ${ASSET_FOLDER}/fonts DESTINATION share/tintlings)
foreach(folder IN LISTS PLAIN_ASSET_FOLDERS)
    install(DIRECTORY assets/${folder} DESTINATION share/tintlings)
endforeach()
install(FILES ${ASSET_FOLDER}/settings.json DESTINATION share/tintlings OPTIONAL)

install(FILES packaging/tintlings.desktop DESTINATION share/applications)
install(FILES assets/art/icon.svg DESTINATION share/icons/hicolor/scalable/apps RENAME tintlings.svg)
