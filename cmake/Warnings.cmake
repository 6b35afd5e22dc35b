# Every target of ours compiles with the same strict warnings, and a warning fails the build.
function(zed_warnings target)
  target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic -Wshadow -Wconversion
                                           -Wsign-conversion -Wnon-virtual-dtor -Werror)
endfunction()
