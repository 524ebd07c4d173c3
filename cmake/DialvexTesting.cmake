# dialvex_add_test(NAME SOURCES ... LIBS ... [GUI [PRINT_SERVICE]])
#   One GoogleTest executable; ctest runs each of its test cases.
#   Every executable gets its own empty configuration directory, so no test
#   reads or writes a real user's settings; tests that write files make their
#   own temporary directories. GUI tests link the window layer's test main
#   (which starts the toolkit) instead of gtest_main, and each of their runs
#   gets an X server of its own (cmake/own-display.sh). PRINT_SERVICE
#   tests get a CUPS daemon of their own as well, with two PDF printers
#   (cmake/own-print-service.sh); those printers write into one folder of
#   the user's, so these tests take turns.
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
  cmake_parse_arguments(T "GUI;PRINT_SERVICE" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${T_SOURCES})
  target_link_libraries(${name} PRIVATE ${T_LIBS} GTest::gtest GTest::gmock)
  if(T_GUI)
    target_link_libraries(${name} PRIVATE platform_gui_test_main)
    # gtest_discover_tests runs the executable (listing and each test)
    # through this launcher.
    set(launcher own-display.sh)
    if(T_PRINT_SERVICE)
      set(launcher own-print-service.sh)
    endif()
    set_target_properties(${name} PROPERTIES
      CROSSCOMPILING_EMULATOR ${PROJECT_SOURCE_DIR}/cmake/${launcher})
  else()
    target_link_libraries(${name} PRIVATE GTest::gtest_main)
  endif()
  target_compile_definitions(${name} PRIVATE
    DIALVEX_TEST_DATA="${CMAKE_CURRENT_SOURCE_DIR}/tests/data")
  if(DIALVEX_SANITIZE)
    target_sources(${name} PRIVATE ${PROJECT_SOURCE_DIR}/cmake/SanitizerOptions.cpp)
    set_source_files_properties(${PROJECT_SOURCE_DIR}/cmake/SanitizerOptions.cpp PROPERTIES
      COMPILE_DEFINITIONS DIALVEX_LEAK_SUPPRESSIONS="${PROJECT_SOURCE_DIR}/cmake/sanitizer-leaks.supp")
  endif()
  set(scratch ${CMAKE_BINARY_DIR}/test-home/${name})
  file(MAKE_DIRECTORY ${scratch})
  set(labels unit)
  if(T_GUI)
    set(labels gui)
  endif()
  set(extra)
  if(T_PRINT_SERVICE)
    set(extra RESOURCE_LOCK dialvex_print_pdf_folder)
  endif()
  # Discovery runs when the tests run, not after each build.
  gtest_discover_tests(${name}
    DISCOVERY_MODE PRE_TEST
    WORKING_DIRECTORY ${scratch}
    PROPERTIES ENVIRONMENT "DIALVEX_CONFIG_DIR=${scratch}" LABELS ${labels} TIMEOUT 120 ${extra})
endfunction()

# dialvex_subsystem(NAME [SHARED] [DEPS target ...] [TEST_LIBS target ...])
#   The subsystem's library from every *.cpp of its folder, with its public
#   headers under include/. Its tests: tests/*Test.cpp make NAME_tests and
#   tests/*GuiTest.cpp make NAME_gui_tests (run under X). A folder adds its
#   own extra targets (tools, fuzzers, benchmarks) after this call.
#   tests/*PrintServiceGuiTest.cpp make NAME_print_service_tests, run under
#   X with a print service of their own.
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
  file(GLOB print_service_tests CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/tests/*PrintServiceGuiTest.cpp)
  if(gui_tests)
    list(REMOVE_ITEM unit_tests ${gui_tests})
  endif()
  if(print_service_tests)
    list(REMOVE_ITEM gui_tests ${print_service_tests})
  endif()
  file(GLOB test_support CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/tests/support/*.cpp)
  # Support that drives windows through the GUI harness is for the GUI
  # tests alone.
  set(unit_support ${test_support})
  foreach(support ${test_support})
    file(STRINGS ${support} uses_harness REGEX "#include \"platform/GuiHarness.h\"")
    if(uses_harness)
      list(REMOVE_ITEM unit_support ${support})
    endif()
  endforeach()
  if(unit_tests)
    dialvex_add_test(${name}_tests SOURCES ${unit_tests} ${unit_support}
      LIBS ${name} ${S_TEST_LIBS})
  endif()
  if(gui_tests)
    dialvex_add_test(${name}_gui_tests GUI SOURCES ${gui_tests} ${test_support}
      LIBS ${name} ${S_TEST_LIBS})
  endif()
  if(print_service_tests)
    dialvex_add_test(${name}_print_service_tests GUI PRINT_SERVICE
      SOURCES ${print_service_tests} ${test_support} LIBS ${name} ${S_TEST_LIBS})
  endif()
endfunction()
