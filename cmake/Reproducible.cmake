# A release tree gives the same bytes whatever folder it is built in and whenever: no path of the
# source or build tree reaches an object (debug info, __FILE__), and the PE header carries no link
# time. The build tree is mapped last so that it wins where it lies inside the source tree.
add_compile_options("$<$<COMPILE_LANGUAGE:C,CXX>:-ffile-prefix-map=${CMAKE_SOURCE_DIR}=.>"
                    "$<$<COMPILE_LANGUAGE:C,CXX>:-ffile-prefix-map=${CMAKE_BINARY_DIR}=build>")
if(WIN32)
  add_link_options(LINKER:--no-insert-timestamp)
endif()
