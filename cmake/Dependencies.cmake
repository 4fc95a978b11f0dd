# Finds everything the build and the tests read from the system — libraries, headers, the label
# typeface, the programs the tests run — each with the Debian package that installs it. Whatever
# is missing stops the configure step at once, with one line naming the packages to install,
# instead of half-way through the build. Every file found is listed, with its package, in
# system-files.tsv in the build folder, so a test can check that setup.sh installs that package
# and that it really is the one that holds the file.

set(NODEWEAVE_SYSTEM_FILES_LIST ${CMAKE_BINARY_DIR}/system-files.tsv)
set(nodeweave_missing_lines "")
set(nodeweave_missing_packages "")
set(nodeweave_found_lines "")

# nodeweave_require(<what> <path> <package>): <path> must exist; <what> says what it is for.
macro(nodeweave_require what path package)
  if(NOT "${path}" STREQUAL "" AND NOT "${path}" MATCHES "NOTFOUND" AND EXISTS "${path}")
    string(APPEND nodeweave_found_lines "${what}\t${path}\t${package}\n")
  else()
    string(APPEND nodeweave_missing_lines "\n  ${what}: install Debian's ${package}")
    list(APPEND nodeweave_missing_packages ${package})
  endif()
endmacro()

# --- Libraries the program links ---------------------------------------------------------------
find_package(wxWidgets 3.2 QUIET COMPONENTS html xml core base)
if(wxWidgets_FOUND)
  # wx-config is an alternative; the file it stands for belongs to the development package.
  get_filename_component(nodeweave_wx_config "${wxWidgets_CONFIG_EXECUTABLE}" REALPATH)
  nodeweave_require("wxWidgets 3.2 (GTK 3)" "${nodeweave_wx_config}" libwxgtk3.2-dev)
else()
  nodeweave_require("wxWidgets 3.2 (GTK 3)" "" libwxgtk3.2-dev)
endif()

find_path(IRRLICHT_INCLUDE_DIR irrlicht.h PATH_SUFFIXES irrlicht)
find_library(IRRLICHT_LIBRARY NAMES Irrlicht)
nodeweave_require("Irrlicht headers" "${IRRLICHT_INCLUDE_DIR}/irrlicht.h" libirrlicht-dev)
nodeweave_require("Irrlicht library" "${IRRLICHT_LIBRARY}" libirrlicht-dev)

find_package(PkgConfig QUIET)
if(PKG_CONFIG_FOUND)
  pkg_check_modules(GTK3 QUIET IMPORTED_TARGET gtk+-3.0)
  nodeweave_require("pkg-config" "${PKG_CONFIG_EXECUTABLE}" pkg-config)
else()
  nodeweave_require("pkg-config" "" pkg-config)
endif()
find_file(NODEWEAVE_GTK_HEADER gtk/gtk.h PATHS ${GTK3_INCLUDE_DIRS} NO_DEFAULT_PATH)
nodeweave_require("GTK 3 headers" "${NODEWEAVE_GTK_HEADER}" libgtk-3-dev)

find_package(X11 QUIET)
nodeweave_require("Xlib headers" "${X11_Xlib_INCLUDE_PATH}/X11/Xlib.h" libx11-dev)

# A plug-in built outside the tree (NodeweaveConfig.cmake) needs only the libraries above.
if(NOT NODEWEAVE_OUT_OF_TREE)

# Animated GIFs with a rectangle and a delay per frame.
find_path(GIF_INCLUDE_DIR gif_lib.h)
find_library(GIF_LIBRARY NAMES gif)
nodeweave_require("giflib headers" "${GIF_INCLUDE_DIR}/gif_lib.h" libgif-dev)
nodeweave_require("giflib library" "${GIF_LIBRARY}" libgif-dev)

# Topologies from files: DOT through Boost.Graph's reader, and its force-directed layout.
find_path(NODEWEAVE_BOOST_GRAPH_INCLUDE boost/graph/graphviz.hpp)
find_library(NODEWEAVE_BOOST_GRAPH_LIBRARY NAMES boost_graph)
nodeweave_require("Boost.Graph headers" "${NODEWEAVE_BOOST_GRAPH_INCLUDE}/boost/graph/graphviz.hpp" libboost-graph-dev)
if(NODEWEAVE_BOOST_GRAPH_LIBRARY)
  get_filename_component(nodeweave_boost_graph "${NODEWEAVE_BOOST_GRAPH_LIBRARY}" REALPATH)
else()
  set(nodeweave_boost_graph "")
endif()
nodeweave_require("Boost.Graph library" "${nodeweave_boost_graph}" libboost-graph-dev)

# --- What the asset generator reads --------------------------------------------------------------
find_package(Freetype QUIET)
nodeweave_require("FreeType headers" "${FREETYPE_INCLUDE_DIR_ft2build}/ft2build.h" libfreetype-dev)

# The node labels are drawn from this typeface at build time. The condensed DejaVu faces are in
# the "extra" package; the "core" one has only the regular widths.
set(NODEWEAVE_LABEL_TYPEFACE_PACKAGE fonts-dejavu-extra)
find_file(NODEWEAVE_LABEL_TYPEFACE DejaVuSansCondensed-Bold.ttf
  PATHS /usr/share/fonts/truetype/dejavu NO_DEFAULT_PATH)
nodeweave_require("label typeface DejaVu Sans Condensed Bold" "${NODEWEAVE_LABEL_TYPEFACE}"
  ${NODEWEAVE_LABEL_TYPEFACE_PACKAGE})

# --- Tests and benchmark -----------------------------------------------------------------------
if(NODEWEAVE_TESTS)
  find_package(GTest QUIET)
  find_path(NODEWEAVE_GTEST_INCLUDE gtest/gtest.h)
  find_path(NODEWEAVE_GMOCK_INCLUDE gmock/gmock.h)
  nodeweave_require("GoogleTest headers" "${NODEWEAVE_GTEST_INCLUDE}/gtest/gtest.h" libgtest-dev)
  nodeweave_require("GoogleMock headers" "${NODEWEAVE_GMOCK_INCLUDE}/gmock/gmock.h" libgmock-dev)
  if(NOT GTest_FOUND)
    nodeweave_require("GoogleTest CMake package" "" libgtest-dev)
  endif()

  # The programs the tests run, as Debian installs them (looked for there only, so that a
  # stand-in elsewhere on the PATH cannot hide a missing package).
  foreach(tool_package
      Xvfb:xvfb xvfb-run:xvfb xauth:xauth xdotool:xdotool import:imagemagick
      compare:imagemagick identify:imagemagick weston:weston Xwayland:xwayland
      setxkbmap:x11-xkb-utils python3:python3 dpkg-shlibdeps:dpkg-dev fakeroot:fakeroot
      lintian:lintian)
    string(REPLACE ":" ";" pair ${tool_package})
    list(GET pair 0 tool)
    list(GET pair 1 package)
    find_program(NODEWEAVE_TOOL_${tool} ${tool} PATHS /usr/bin /usr/sbin /bin NO_DEFAULT_PATH)
    if(NODEWEAVE_TOOL_${tool})
      get_filename_component(tool_file "${NODEWEAVE_TOOL_${tool}}" REALPATH)
    else()
      set(tool_file "")
    endif()
    nodeweave_require("program ${tool} for the tests" "${tool_file}" ${package})
  endforeach()
endif()
if(NODEWEAVE_BENCH)
  find_package(benchmark QUIET)
  find_path(NODEWEAVE_BENCHMARK_INCLUDE benchmark/benchmark.h)
  nodeweave_require("Google Benchmark headers" "${NODEWEAVE_BENCHMARK_INCLUDE}/benchmark/benchmark.h" libbenchmark-dev)
  if(NOT benchmark_FOUND)
    nodeweave_require("Google Benchmark CMake package" "" libbenchmark-dev)
  endif()
endif()

endif() # NOT NODEWEAVE_OUT_OF_TREE

if(nodeweave_missing_lines)
  list(REMOVE_DUPLICATES nodeweave_missing_packages)
  string(REPLACE ";" " " nodeweave_missing_packages "${nodeweave_missing_packages}")
  message(FATAL_ERROR "Nodeweave cannot be built here; missing:${nodeweave_missing_lines}\n"
    "Install them with: sudo apt-get install ${nodeweave_missing_packages}\n"
    "(./setup.sh installs every package the build and the tests need.)")
endif()
if(NOT NODEWEAVE_OUT_OF_TREE)
  file(WRITE ${NODEWEAVE_SYSTEM_FILES_LIST} "${nodeweave_found_lines}")
endif()

# --- Targets -------------------------------------------------------------------------------------
add_library(nodeweave_wx INTERFACE)
target_compile_definitions(nodeweave_wx INTERFACE ${wxWidgets_DEFINITIONS} $<$<CONFIG:Debug>:${wxWidgets_DEFINITIONS_DEBUG}>)
target_include_directories(nodeweave_wx SYSTEM INTERFACE ${wxWidgets_INCLUDE_DIRS})
target_compile_options(nodeweave_wx INTERFACE ${wxWidgets_CXX_FLAGS})
target_link_libraries(nodeweave_wx INTERFACE ${wxWidgets_LIBRARIES})

add_library(nodeweave_irrlicht INTERFACE)
target_include_directories(nodeweave_irrlicht SYSTEM INTERFACE ${IRRLICHT_INCLUDE_DIR})
target_link_libraries(nodeweave_irrlicht INTERFACE ${IRRLICHT_LIBRARY})

if(NOT NODEWEAVE_OUT_OF_TREE)
  add_library(nodeweave_gif INTERFACE)
  target_include_directories(nodeweave_gif SYSTEM INTERFACE ${GIF_INCLUDE_DIR})
  target_link_libraries(nodeweave_gif INTERFACE ${GIF_LIBRARY})
endif()
