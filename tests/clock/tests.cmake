# Tests of the clock station. Core tests join qvl_core_tests; the windows
# are driven on the offscreen platform, each in a program of its own.
target_sources(qvl_core_tests PRIVATE
  clock/auto_out_test.cpp
  clock/idle_wait_test.cpp
  clock/launch_options_test.cpp
  clock/leave_balances_test.cpp
  clock/clock_session_test.cpp
  clock/main_tick_test.cpp
  clock/miles_entry_test.cpp
  clock/notify_schedule_test.cpp
  clock/pin_check_test.cpp
  clock/program_folder_choice_test.cpp
  clock/program_guide_test.cpp
  clock/punch_test.cpp
  clock/quick_view_test.cpp
  clock/rack_organizer_test.cpp
  clock/rack_test.cpp
  clock/rack_watch_test.cpp
  clock/startup_test.cpp
  clock/station_version_test.cpp
  clock/status_board_test.cpp
  clock/time_sync_test.cpp
)
if(QVL_BUILD_UI)
  qvl_add_window_test(qvl_clock_window_tests clock/clock_window_test.cpp support/temp_folder.cpp)
  qvl_add_window_test(qvl_manager_panel_tests clock/manager_panel_test.cpp)
  qvl_add_window_test(qvl_card_printing_tests clock/card_printing_test.cpp support/temp_folder.cpp)
  qvl_add_window_test(qvl_card_display_tests clock/card_display_test.cpp)
  qvl_add_window_test(qvl_card_editor_panel_tests clock/card_editor_panel_test.cpp support/temp_folder.cpp)
  qvl_add_window_test(qvl_miles_window_tests clock/miles_window_test.cpp)
  qvl_add_window_test(qvl_note_window_tests clock/note_window_test.cpp)
  qvl_add_window_test(qvl_pin_window_tests clock/pin_window_test.cpp)
  qvl_add_window_test(qvl_rack_view_tests clock/rack_view_test.cpp)
  qvl_add_window_test(qvl_rounding_prompt_tests clock/rounding_prompt_test.cpp)
  qvl_add_window_test(qvl_setup_menu_tests clock/setup_menu_test.cpp)
  qvl_add_window_test(qvl_folder_chooser_window_tests clock/folder_chooser_window_test.cpp)
  qvl_add_window_test(qvl_clock_messages_tests clock/clock_messages_test.cpp support/temp_folder.cpp)
  qvl_add_window_test(qvl_board_windows_tests clock/board_windows_test.cpp support/temp_folder.cpp)
endif()
