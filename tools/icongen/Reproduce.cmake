# Runs icongen into a fresh folder and fails unless every picture matches the committed file
# byte for byte. Called as: cmake -DICONGEN=... -DOUT=... -DCOMMITTED=... -P Reproduce.cmake
file(REMOVE_RECURSE ${OUT})
file(MAKE_DIRECTORY ${OUT})
execute_process(COMMAND ${ICONGEN} ${OUT} RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "icongen failed: ${status}")
endif()
foreach(name MainIcon.ico Cogwheels.ico)
  execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files ${OUT}/${name} ${COMMITTED}/${name}
                  RESULT_VARIABLE differs)
  if(NOT differs EQUAL 0)
    message(FATAL_ERROR "${name}: icongen draws other bytes than ${COMMITTED}/${name}; "
                        "run icongen ${COMMITTED} and commit the result")
  endif()
endforeach()
