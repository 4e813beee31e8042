# coloring_layer(<name> [EXCEPT <regex>] [USES <target>...] [PRIVATE <target>...])
#
# Makes the library coloring_<name> of every source below the current folder.
function(coloring_layer name)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "EXCEPT" "USES;PRIVATE")
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS RELATIVE ${CMAKE_CURRENT_SOURCE_DIR} *.cpp *.h)
  if(arg_EXCEPT)
    list(FILTER sources EXCLUDE REGEX "${arg_EXCEPT}")
  endif()
  add_library(coloring_${name} STATIC ${sources} ${CMAKE_CURRENT_LIST_FILE})
  set_target_properties(coloring_${name} PROPERTIES LINKER_LANGUAGE CXX)
  target_include_directories(coloring_${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
  target_link_libraries(coloring_${name} PUBLIC ${arg_USES} PRIVATE ${arg_PRIVATE})
endfunction()
