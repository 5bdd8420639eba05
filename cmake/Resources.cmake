# Lays resources/ out beside the programs. The baked art joins it there (tools/bake).
file(GLOB_RECURSE packaged CONFIGURE_DEPENDS RELATIVE ${PROJECT_SOURCE_DIR}/resources ${PROJECT_SOURCE_DIR}/resources/*)
foreach(name IN LISTS packaged)
    add_custom_command(
        OUTPUT ${PIMLO_RESOURCE_DIR}/${name}
        COMMAND ${CMAKE_COMMAND} -E copy ${PROJECT_SOURCE_DIR}/resources/${name} ${PIMLO_RESOURCE_DIR}/${name}
        DEPENDS ${PROJECT_SOURCE_DIR}/resources/${name})
endforeach()
list(TRANSFORM packaged PREPEND ${PIMLO_RESOURCE_DIR}/)
add_custom_target(resources ALL DEPENDS ${packaged})

# What the pixel font lacks is drawn with this one.
find_file(PIMLO_SUBSTITUTE_FONT DejaVuSans-Bold.ttf PATHS /usr/share/fonts/truetype/dejavu NO_CMAKE_FIND_ROOT_PATH REQUIRED)
configure_file(${PIMLO_SUBSTITUTE_FONT} ${PIMLO_RESOURCE_DIR}/Fonts/Substitute.ttf COPYONLY)
