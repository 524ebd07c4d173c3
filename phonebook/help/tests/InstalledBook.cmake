# cmake -DBUILD=<build tree> -DPROBE=<HelpBookProbe> -DPREFIX=<scratch> -P InstalledBook.cmake
#
# Installs the build into PREFIX and checks that a program in PREFIX/bin
# finds the installed help book for the help file name DIALVEX.HLP.
file(REMOVE_RECURSE ${PREFIX})
execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD} --prefix ${PREFIX}
  RESULT_VARIABLE result OUTPUT_QUIET)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "cmake --install failed")
endif()
set(book ${PREFIX}/share/dialvex/dialvex.htb)
if(NOT EXISTS ${book})
  message(FATAL_ERROR "${book} was not installed")
endif()
file(COPY ${PROBE} DESTINATION ${PREFIX}/bin)
get_filename_component(probe_name ${PROBE} NAME)
execute_process(
  COMMAND ${CMAKE_COMMAND} -E env --unset=DIALVEX_HELP_DIR ${PREFIX}/bin/${probe_name} DIALVEX.HLP
  OUTPUT_VARIABLE found OUTPUT_STRIP_TRAILING_WHITESPACE RESULT_VARIABLE result)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "the probe failed")
endif()
file(REAL_PATH ${book} expected)
if(found)
  file(REAL_PATH ${found} found)
endif()
if(NOT found STREQUAL expected)
  message(FATAL_ERROR "the installed program found \"${found}\", not ${expected}")
endif()
