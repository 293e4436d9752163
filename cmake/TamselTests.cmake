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
