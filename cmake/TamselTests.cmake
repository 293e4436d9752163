# One GoogleTest executable per directory, every test case registered with CTest.
# Window tests run on Qt's offscreen platform; each test case chdirs into a fresh
# temporary folder itself (see platform/testing/temp_dir.h).
function(tamsel_add_tests name)
  cmake_parse_arguments(T "GUI" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${T_SOURCES})
  if(T_GUI)
    target_link_libraries(${name} PRIVATE ${T_LIBS} tamsel_ui_testmain GTest::gtest)
  else()
    target_link_libraries(${name} PRIVATE ${T_LIBS} GTest::gtest_main GTest::gtest)
  endif()
  target_link_libraries(${name} PRIVATE tamsel_testing)
  gtest_discover_tests(${name}
    DISCOVERY_MODE PRE_TEST
    DISCOVERY_TIMEOUT 120
    PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen;ASAN_OPTIONS=detect_leaks=0;LC_ALL=C.UTF-8;TZ=UTC")
endfunction()

# A unit's one test executable: its core tests, joined by its window tests
# (GUI_SOURCES, GUI_LIBS) on the offscreen test main when the GUI is built.
function(tamsel_add_unit_tests name)
  cmake_parse_arguments(T "" "" "SOURCES;LIBS;GUI_SOURCES;GUI_LIBS" ${ARGN})
  if(BUILD_GUI)
    tamsel_add_tests(${name} GUI
      SOURCES ${T_SOURCES} ${T_GUI_SOURCES}
      LIBS ${T_LIBS} ${T_GUI_LIBS} tamsel_ui_testing)
  else()
    tamsel_add_tests(${name} SOURCES ${T_SOURCES} LIBS ${T_LIBS})
  endif()
endfunction()
