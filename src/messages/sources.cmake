# The e-mail notification settings and the shift notification schedule in
# core; the clock rounding prompt window.
target_sources(qvl_core PRIVATE messages/notify_settings.cpp clock/notify_schedule.cpp)
if(QVL_BUILD_UI)
  target_sources(qvl_ui PRIVATE clock/rounding_prompt.cpp)
endif()
