# Renders SVG to PNG with CONVERT, at the root's data-scale. CACHE_FOLDER, if given, keeps the results by the
# digest of their source, so a picture must not refer to other files.
cmake_minimum_required(VERSION 3.25)

set(scale 1.5) # as in engine/render/picture.cpp
file(READ ${SVG} head LIMIT 4096)
if(head MATCHES "<svg[^>]*[ \t\r\n]data-scale=[\"']([0-9.]+)")
    set(scale ${CMAKE_MATCH_1})
endif()

file(SHA256 ${SVG} digest)
set(cached ${CACHE_FOLDER}/${digest}-${scale}.png)
if(CACHE_FOLDER)
    file(COPY_FILE ${cached} ${PNG} RESULT failure)
    if(NOT failure)
        return()
    endif()
endif()

execute_process(COMMAND ${CONVERT} --zoom ${scale} --output ${PNG} ${SVG} COMMAND_ERROR_IS_FATAL ANY)

if(CACHE_FOLDER)
    # Renamed into place, because another build may be reading the cache. Failing to keep it is harmless.
    string(SHA1 writer "${CMAKE_CURRENT_BINARY_DIR}/${PNG}")
    if(NOT EXISTS ${CACHE_FOLDER})
        execute_process(COMMAND ${CMAKE_COMMAND} -E make_directory ${CACHE_FOLDER} ERROR_QUIET)
    endif()
    file(COPY_FILE ${PNG} ${cached}.${writer} RESULT failure)
    if(NOT failure)
        file(RENAME ${cached}.${writer} ${cached} RESULT failure)
    endif()
endif()
