# Tests of the clock subsystem's rack, PIN window and card display.
# Core tests join qvl_core_tests; window tests are their own programs,
# built only with the windows.
# The PIN window: its decisions in core, and the window driven on the
# offscreen platform.
target_sources(qvl_core_tests PRIVATE clock/pin_check_test.cpp)
if(QVL_BUILD_UI)
  add_executable(qvl_pin_window_tests ui/pin_window_test.cpp)
  target_include_directories(qvl_pin_window_tests PRIVATE ${CMAKE_CURRENT_SOURCE_DIR})
  target_link_libraries(qvl_pin_window_tests PRIVATE qvl_ui Qt6::Test)
  add_test(NAME qvl_pin_window_tests COMMAND qvl_pin_window_tests)
  set_tests_properties(qvl_pin_window_tests PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen")
endif()
# The card display: the card view in core, and the window driven on the
# offscreen platform.
target_sources(qvl_core_tests PRIVATE clock/card_view_test.cpp)
if(QVL_BUILD_UI)
  add_executable(qvl_card_display_tests ui/card_display_test.cpp)
  target_include_directories(qvl_card_display_tests PRIVATE ${CMAKE_CURRENT_SOURCE_DIR})
  target_link_libraries(qvl_card_display_tests PRIVATE qvl_ui Qt6::Test)
  add_test(NAME qvl_card_display_tests COMMAND qvl_card_display_tests)
  set_tests_properties(qvl_card_display_tests PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen")
endif()
