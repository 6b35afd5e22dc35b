# Builds the Debian package of the tree in BINARY_DIR with CPACK, checks it with Debian's LINTIAN
# (no error and no warning), unpacks it with DPKG_DEB into a fresh folder, and runs the zedcfg
# found there: it must say it is VERSION.
set(work ${BINARY_DIR}/package-test)
file(REMOVE_RECURSE ${work})
file(MAKE_DIRECTORY ${work})

function(run)
  execute_process(COMMAND ${ARGN} RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE out)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "${ARGN} failed (${status}):\n${out}")
  endif()
  set(out "${out}" PARENT_SCOPE)
endfunction()

run(${CPACK} -G DEB -B ${work}/out --config ${BINARY_DIR}/CPackConfig.cmake)
file(GLOB packages ${work}/out/*.deb)
list(LENGTH packages count)
if(NOT count EQUAL 1)
  message(FATAL_ERROR "expected one package in ${work}/out, found: ${packages}")
endif()

run(${DPKG_DEB} --field ${packages} Package Version)
if(NOT out MATCHES "Package: zedcfg\nVersion: ${VERSION}\n")
  message(FATAL_ERROR "the package's control fields:\n${out}")
endif()

# CI runs as root, which lintian would otherwise warn of on every run.
run(${LINTIAN} --allow-root --fail-on error,warning ${packages})
message(STATUS "lintian: ${out}")

run(${DPKG_DEB} -x ${packages} ${work}/root)
foreach(file usr/bin/zedcfg usr/share/man/man1/zedcfg.1.gz usr/share/doc/zedcfg/copyright
             usr/share/doc/zedcfg/changelog.gz usr/share/lintian/overrides/zedcfg)
  if(NOT EXISTS ${work}/root/${file})
    message(FATAL_ERROR "the package holds no ${file}")
  endif()
endforeach()
run(${work}/root/usr/bin/zedcfg --version)
if(NOT out STREQUAL "zedcfg ${VERSION}\n")
  message(FATAL_ERROR "zedcfg --version from the package said: ${out}")
endif()
message(STATUS "${packages}: zedcfg ${VERSION}")
file(REMOVE_RECURSE ${work})
