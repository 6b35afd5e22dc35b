# zed_cli11: CLI11, the header-only argument parser. Natively it is the installed package. The
# cross compiler must not see the build machine's /usr/include, where Debian puts CLI11, so the
# Windows tree gets a folder of its own that holds nothing but a link to CLI11's headers.
if(TARGET zed_cli11)
  return()
endif()
add_library(zed_cli11 INTERFACE)
if(CMAKE_CROSSCOMPILING)
  set(ZED_CLI11_HEADERS /usr/include/CLI CACHE PATH "The folder of CLI11's headers (CLI.hpp)")
  if(NOT EXISTS ${ZED_CLI11_HEADERS}/CLI.hpp)
    message(FATAL_ERROR "No CLI.hpp in ${ZED_CLI11_HEADERS}: install CLI11 (Debian: libcli11-dev) "
                        "or point ZED_CLI11_HEADERS at its headers")
  endif()
  set(dir ${CMAKE_BINARY_DIR}/cli11-include)
  file(MAKE_DIRECTORY ${dir})
  file(CREATE_LINK ${ZED_CLI11_HEADERS} ${dir}/CLI SYMBOLIC)
  target_include_directories(zed_cli11 SYSTEM INTERFACE ${dir})
else()
  find_package(CLI11 2.1 CONFIG REQUIRED)
  target_link_libraries(zed_cli11 INTERFACE CLI11::CLI11)
endif()
