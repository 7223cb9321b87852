# Lays the assets out beside the programs as they are when installed: share/tintlings.
set(ASSET_FOLDER ${CMAKE_BINARY_DIR}/share/tintlings)
file(MAKE_DIRECTORY ${ASSET_FOLDER}/fonts)
add_custom_target(assets ALL)

# Folders that are used as they stand are linked, so an edit needs no build.
file(GLOB PLAIN_ASSET_FOLDERS CONFIGURE_DEPENDS LIST_DIRECTORIES true RELATIVE ${CMAKE_SOURCE_DIR}/assets assets/*)
list(FILTER PLAIN_ASSET_FOLDERS EXCLUDE REGEX "^art$|-sources$")
foreach(folder IN LISTS PLAIN_ASSET_FOLDERS)
    file(CREATE_LINK ${CMAKE_SOURCE_DIR}/assets/${folder} ${ASSET_FOLDER}/${folder} SYMBOLIC)
endforeach()

foreach(weight Regular Bold)
    file(COPY_FILE ${ANDIKA_FOLDER}/Andika-${weight}.ttf ${ASSET_FOLDER}/fonts/${weight}.ttf ONLY_IF_DIFFERENT)
endforeach()

file(GLOB LOCAL_SETTINGS CONFIGURE_DEPENDS settings.local.json)
if(LOCAL_SETTINGS)
    configure_file(${LOCAL_SETTINGS} ${ASSET_FOLDER}/settings.json COPYONLY)
else()
    file(REMOVE ${ASSET_FOLDER}/settings.json)
endif()
