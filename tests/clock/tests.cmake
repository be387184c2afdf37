# Tests of the clock subsystem's rack, PIN window and card display.
# Core tests join qvl_core_tests; window tests are their own programs,
# built only with the windows.
# The PIN window: its decisions in core, and the window driven on the
# offscreen platform.
target_sources(qvl_core_tests PRIVATE clock/pin_check_test.cpp)
if(QVL_BUILD_UI)
  qvl_add_window_test(qvl_pin_window_tests ui/pin_window_test.cpp)
endif()
# The card display: the card view in core, and the window driven on the
# offscreen platform.
target_sources(qvl_core_tests PRIVATE clock/card_view_test.cpp)
if(QVL_BUILD_UI)
  qvl_add_window_test(qvl_card_display_tests ui/card_display_test.cpp)
endif()
# The note window's typed text, driven on the offscreen platform.
if(QVL_BUILD_UI)
  qvl_add_window_test(qvl_note_window_tests ui/note_window_test.cpp)
endif()
# The rack's card places, driven on the offscreen platform.
if(QVL_BUILD_UI)
  qvl_add_window_test(qvl_rack_view_tests ui/rack_view_test.cpp)
endif()
# The miles window: its entry rules in core, and the window driven on the
# offscreen platform.
target_sources(qvl_core_tests PRIVATE clock/miles_entry_test.cpp)
if(QVL_BUILD_UI)
  qvl_add_window_test(qvl_miles_window_tests ui/miles_window_test.cpp)
endif()
