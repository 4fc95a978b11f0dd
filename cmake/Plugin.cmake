# nodeweave_add_network(<name> SOURCES ...): a network's building, routing and nesting as a static
# library without controls, for its plug-in, the tests and the benchmark.
function(nodeweave_add_network name)
  cmake_parse_arguments(ARG "" "" "SOURCES" ${ARGN})
  add_library(${name} STATIC ${ARG_SOURCES})
  target_include_directories(${name} PUBLIC ${CMAKE_CURRENT_SOURCE_DIR})
  target_link_libraries(${name} PUBLIC weave_common weavekit nodeweave_wx)
endfunction()

# nodeweave_add_plugin(<name> SOURCES ...): a plug-in module staged into the run folder's plugins/.
function(nodeweave_add_plugin name)
  cmake_parse_arguments(ARG "" "" "SOURCES;LIBS" ${ARGN})
  add_library(${name} MODULE ${ARG_SOURCES})
  set_target_properties(${name} PROPERTIES
    PREFIX ""
    LIBRARY_OUTPUT_DIRECTORY ${NODEWEAVE_RUN_DIR}/plugins
    BUILD_RPATH "\$ORIGIN/.."
    INSTALL_RPATH "\$ORIGIN/..")
  target_link_libraries(${name} PRIVATE weave_common weavekit nodeweave_wx ${ARG_LIBS})
  # Tests, the benchmark and the package take every plug-in from this list.
  set_property(GLOBAL APPEND PROPERTY NODEWEAVE_PLUGIN_TARGETS ${name})
endfunction()
