# dialvex_add_test(NAME SOURCES ... LIBS ... [GUI])
#   One GoogleTest executable; ctest runs each of its test cases.
#   Every executable gets its own empty configuration directory, so no test
#   reads or writes a real user's settings; tests that write files make their
#   own temporary directories. GUI tests link the window layer's test main
#   (which starts the toolkit) instead of gtest_main and run under the X
#   server that scripts/test.sh starts.
#   DIALVEX_TEST_DATA is the tests/data folder beside the test's sources.
if(DIALVEX_BUILD_TESTS)
  enable_testing()
  find_package(GTest REQUIRED)
  include(GoogleTest)
endif()

function(dialvex_add_test name)
  if(NOT DIALVEX_BUILD_TESTS)
    return()
  endif()
  cmake_parse_arguments(T "GUI" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${T_SOURCES})
  target_link_libraries(${name} PRIVATE ${T_LIBS} GTest::gtest GTest::gmock)
  if(T_GUI)
    target_link_libraries(${name} PRIVATE platform_gui_test_main)
  else()
    target_link_libraries(${name} PRIVATE GTest::gtest_main)
  endif()
  target_compile_definitions(${name} PRIVATE
    DIALVEX_TEST_DATA="${CMAKE_CURRENT_SOURCE_DIR}/tests/data")
  set(scratch ${CMAKE_BINARY_DIR}/test-home/${name})
  file(MAKE_DIRECTORY ${scratch})
  set(labels unit)
  set(lock)
  if(T_GUI)
    set(labels gui)
    # GUI tests share one X server; run in parallel, one would take another's
    # keyboard focus in the middle of a test.
    set(lock RESOURCE_LOCK dialvex_display)
  endif()
  # Discovery runs when the tests run, so GUI executables list their cases
  # with the X server already up.
  gtest_discover_tests(${name}
    DISCOVERY_MODE PRE_TEST
    WORKING_DIRECTORY ${scratch}
    PROPERTIES ENVIRONMENT "DIALVEX_CONFIG_DIR=${scratch}" LABELS ${labels} TIMEOUT 120 ${lock})
endfunction()

# dialvex_subsystem(NAME [SHARED] [DEPS target ...] [TEST_LIBS target ...])
#   The subsystem's library from every *.cpp of its folder, with its public
#   headers under include/. Its tests: tests/*Test.cpp make NAME_tests and
#   tests/*GuiTest.cpp make NAME_gui_tests (run under X). A folder adds its
#   own extra targets (tools, fuzzers, benchmarks) after this call.
function(dialvex_subsystem name)
  cmake_parse_arguments(S "SHARED" "" "DEPS;TEST_LIBS" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  if(NOT sources)
    return()
  endif()
  if(S_SHARED)
    add_library(${name} SHARED ${sources})
  else()
    add_library(${name} STATIC ${sources})
  endif()
  target_include_directories(${name} PUBLIC ${CMAKE_CURRENT_SOURCE_DIR}/include)
  target_link_libraries(${name} PUBLIC ${S_DEPS})

  file(GLOB gui_tests CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/tests/*GuiTest.cpp)
  file(GLOB unit_tests CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/tests/*Test.cpp)
  if(gui_tests)
    list(REMOVE_ITEM unit_tests ${gui_tests})
  endif()
  file(GLOB test_support CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/tests/support/*.cpp)
  if(unit_tests)
    dialvex_add_test(${name}_tests SOURCES ${unit_tests} ${test_support}
      LIBS ${name} ${S_TEST_LIBS})
  endif()
  if(gui_tests)
    dialvex_add_test(${name}_gui_tests GUI SOURCES ${gui_tests} ${test_support}
      LIBS ${name} ${S_TEST_LIBS})
  endif()
endfunction()
