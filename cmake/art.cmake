# The target `art` bakes content/art/NAME.svg to art/NAME.picture beside the programs.
find_program(RSVG_CONVERT rsvg-convert REQUIRED)

if(NOT "$ENV{XDG_CACHE_HOME}" STREQUAL "")
    set(default_art_cache $ENV{XDG_CACHE_HOME}/marlowind/art)
elseif(NOT "$ENV{HOME}" STREQUAL "")
    set(default_art_cache $ENV{HOME}/.cache/marlowind/art)
endif()
set(MARLOWIND_ART_CACHE "${default_art_cache}" CACHE PATH "Where build folders share baked pictures; empty for nowhere")

block()
    set(folder ${PROJECT_SOURCE_DIR}/content/art)
    set(script ${CMAKE_CURRENT_LIST_DIR}/bake_picture.cmake)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS RELATIVE ${folder} ${folder}/*.svg)
    foreach(source IN LISTS sources)
        string(REGEX REPLACE "svg$" "picture" picture art/${source})
        add_custom_command(OUTPUT ${picture} DEPENDS ${folder}/${source} ${script} pack_picture
            COMMENT "Baking ${source}" VERBATIM
            COMMAND ${CMAKE_COMMAND} -DSVG=${folder}/${source} -DPNG=${picture}.png -DCONVERT=${RSVG_CONVERT}
                    -DCACHE_FOLDER=${MARLOWIND_ART_CACHE} -P ${script}
            COMMAND pack_picture ${picture}.png ${picture}
            COMMAND ${CMAKE_COMMAND} -E rm ${picture}.png)
        list(APPEND pictures ${picture})
    endforeach()
    add_custom_target(art DEPENDS ${pictures})
endblock()
