# The notification settings record and the shift notification schedule;
# the clock rounding prompt driven on the offscreen platform.
target_sources(qvl_core_tests PRIVATE messages/notify_settings_test.cpp clock/notify_schedule_test.cpp)
if(QVL_BUILD_UI)
  qvl_add_window_test(qvl_rounding_prompt_tests ui/rounding_prompt_test.cpp)
endif()
