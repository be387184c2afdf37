# Tests of the programs: qvlstation run as it is built.
if(QVL_BUILD_UI)
  add_executable(qvl_station_tool_tests app/station_tool_test.cpp support/temp_folder.cpp)
  target_include_directories(qvl_station_tool_tests PRIVATE ${CMAKE_CURRENT_SOURCE_DIR})
  target_link_libraries(qvl_station_tool_tests PRIVATE qvl_core GTest::gtest GTest::gtest_main)
  target_compile_definitions(qvl_station_tool_tests PRIVATE QVL_STATION_TOOL="$<TARGET_FILE:qvlstation>"
    QVL_STATION="$<TARGET_FILE:qvl_station>")
  # The entry names the QVLBasic and QVLBWS built beside qvlstation.
  add_dependencies(qvl_station_tool_tests qvlstation QVLBasic qvl_station)
  gtest_discover_tests(qvl_station_tool_tests DISCOVERY_TIMEOUT 60)
endif()
