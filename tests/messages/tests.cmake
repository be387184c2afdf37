# The notification settings record and the shift notification schedule;
# the clock rounding prompt driven on the offscreen platform.
target_sources(qvl_core_tests PRIVATE messages/notify_settings_test.cpp clock/notify_schedule_test.cpp)
if(QVL_BUILD_UI)
  add_executable(qvl_rounding_prompt_tests ui/rounding_prompt_test.cpp)
  target_include_directories(qvl_rounding_prompt_tests PRIVATE ${CMAKE_CURRENT_SOURCE_DIR})
  target_link_libraries(qvl_rounding_prompt_tests PRIVATE qvl_ui Qt6::Test)
  add_test(NAME qvl_rounding_prompt_tests COMMAND qvl_rounding_prompt_tests)
  set_tests_properties(qvl_rounding_prompt_tests PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen")
endif()
