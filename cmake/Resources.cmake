# Everything the app loads at run time lands in one folder, which the programs find relative to themselves.
set(COLORING_RESOURCE_DIR ${PROJECT_BINARY_DIR}/share/coloring-book)

# Whatever needs the resources depends on this target; each producer adds itself to it.
add_custom_target(resources ALL)

if(COLORING_ART_FROM)
  file(MAKE_DIRECTORY ${PROJECT_BINARY_DIR}/share ${COLORING_ART_FROM}/share/coloring-book)
  file(CREATE_LINK ${COLORING_ART_FROM}/share/coloring-book ${COLORING_RESOURCE_DIR} SYMBOLIC)
endif()

install(DIRECTORY ${COLORING_RESOURCE_DIR}/ DESTINATION share/coloring-book)
