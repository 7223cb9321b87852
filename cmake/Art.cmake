# Rasterises assets/art into share/tintlings/art, one command a drawing.
file(GLOB_RECURSE drawings CONFIGURE_DEPENDS RELATIVE ${CMAKE_SOURCE_DIR}/assets/art assets/art/*.svg)
list(TRANSFORM drawings REPLACE "\\.svg$" "")

# Cached sprites serve only the tool and the rasteriser that made them.
execute_process(COMMAND ${RSVG_CONVERT} --version OUTPUT_VARIABLE art_version)
file(GLOB art_tool_sources tools/art/*.cpp tools/art/*.h)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${art_tool_sources})
foreach(source IN LISTS art_tool_sources)
    file(MD5 ${source} hash)
    string(MD5 art_version "${art_version}${hash}")
endforeach()

# Which sprites a drawing gives is known only once it is read, so each command's output is a list of them.
set(ART_LISTS ${CMAKE_BINARY_DIR}/art-lists)
set(art_lists)

# The drawings directly in these folders share one texture, "FOLDER.png", and are made by one command.
set(art_sheets ui/particles tintling/tufts)
foreach(folder IN LISTS art_sheets)
    set(sources)
    foreach(address IN LISTS drawings)
        get_filename_component(parent ${address} DIRECTORY)
        if(parent STREQUAL folder)
            list(APPEND sources ${CMAKE_SOURCE_DIR}/assets/art/${address}.svg)
            list(REMOVE_ITEM drawings ${address})
        endif()
    endforeach()
    set(made ${ART_LISTS}/${folder}.sheet)
    add_custom_command(OUTPUT ${made}
        COMMAND tintlings-art --sheet ${ASSET_FOLDER}/art/${folder} ${made} ${RSVG_CONVERT} ${art_version} ${sources}
        DEPENDS ${sources} tintlings-art
        COMMENT "Drawing the sheet ${folder}"
        VERBATIM)
    list(APPEND art_lists ${made})
endforeach()

foreach(address IN LISTS drawings)
    set(svg ${CMAKE_SOURCE_DIR}/assets/art/${address}.svg)
    set(made ${ART_LISTS}/${address}.txt)
    add_custom_command(OUTPUT ${made}
        COMMAND tintlings-art ${svg} ${ASSET_FOLDER}/art/${address} ${made} ${RSVG_CONVERT} ${art_version}
        DEPENDS ${svg} tintlings-art
        COMMENT "Drawing ${address}"
        VERBATIM)
    list(APPEND art_lists ${made})
endforeach()
add_custom_target(sprites DEPENDS ${art_lists})
add_dependencies(assets sprites)

# A sheet that is no longer made takes its picture with it. Its drawings' own commands make their records again.
file(GLOB_RECURSE stale_sheets RELATIVE ${ART_LISTS} ${ART_LISTS}/*.sheet)
list(TRANSFORM stale_sheets REPLACE "\\.sheet$" "")
list(REMOVE_ITEM stale_sheets ${art_sheets})
foreach(folder IN LISTS stale_sheets)
    file(REMOVE ${ASSET_FOLDER}/art/${folder}.png ${ART_LISTS}/${folder}.sheet)
endforeach()

# A drawing that was removed takes its sprites with it.
file(GLOB_RECURSE stale_lists RELATIVE ${ART_LISTS} ${ART_LISTS}/*.txt)
list(TRANSFORM stale_lists REPLACE "\\.txt$" "")
list(REMOVE_ITEM stale_lists ${drawings})
foreach(address IN LISTS stale_lists)
    file(STRINGS ${ART_LISTS}/${address}.txt files)
    list(TRANSFORM files PREPEND ${ASSET_FOLDER}/art/${address})
    file(REMOVE ${files} ${ART_LISTS}/${address}.txt)
endforeach()
