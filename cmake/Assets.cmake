# Everything the game reads is gathered under assets/ in the build directory.
set(QUORVANE_ASSETS "${PROJECT_BINARY_DIR}/assets")
set(QUORVANE_INSTALLED_ASSETS share/quorvane)
add_custom_target(assets ALL)

set(QUORVANE_ASSETS_FROM "" CACHE PATH "Another build directory, whose assets this one shares")
if(QUORVANE_ASSETS_FROM)
    if(NOT IS_SYMLINK "${QUORVANE_ASSETS}")
        file(REMOVE_RECURSE "${QUORVANE_ASSETS}")
    endif()
    file(CREATE_LINK "${QUORVANE_ASSETS_FROM}/assets" "${QUORVANE_ASSETS}" SYMBOLIC)
    add_custom_target(shared_assets COMMAND "${CMAKE_COMMAND}" --build "${QUORVANE_ASSETS_FROM}" --target assets)
    add_dependencies(assets shared_assets)
    return()
endif()

# Adds a step that runs again whenever a file matching SOURCES changes.
function(asset_step name)
    cmake_parse_arguments(PARSE_ARGV 1 step "" "COMMENT" "SOURCES;COMMAND")
    list(TRANSFORM step_SOURCES PREPEND "${PROJECT_SOURCE_DIR}/")
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${step_SOURCES})
    set(stamp "${PROJECT_BINARY_DIR}/${name}.stamp")
    add_custom_command(
        OUTPUT "${stamp}"
        COMMAND ${step_COMMAND}
        COMMAND "${CMAKE_COMMAND}" -E touch "${stamp}"
        DEPENDS ${sources}
        WORKING_DIRECTORY "${PROJECT_SOURCE_DIR}"
        COMMENT "${step_COMMENT}"
        VERBATIM)
    add_custom_target(${name} DEPENDS "${stamp}")
    add_dependencies(assets ${name})
endfunction()

asset_step(tables
    COMMENT "Copying the texts and configuration"
    SOURCES "assets/*"
    COMMAND "${CMAKE_COMMAND}" -E copy_directory assets "${QUORVANE_ASSETS}")

asset_step(pictures
    COMMENT "Drawing the pictures"
    SOURCES "art/draw.py" "art/pictures/*.py"
    COMMAND "${QUORVANE_PYTHON}" art/draw.py --out "${QUORVANE_ASSETS}/artworks")

asset_step(sounds
    COMMENT "Rendering the music and effects"
    SOURCES "art/compose.py" "art/sound/*.py" "assets/config/config_sound.json"
    COMMAND "${QUORVANE_PYTHON}" art/compose.py --out "${QUORVANE_ASSETS}/sounds")
