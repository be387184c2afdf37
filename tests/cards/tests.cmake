# Tests of card management: the card creation settings and holidays, the
# cutting of pay periods, the creation with its date conflicts (on real
# files, with a second station holding a card), and the calendar; the
# windows of card creation driven on the offscreen platform.
target_sources(qvl_core_tests PRIVATE
  cards/calendar_test.cpp
  cards/card_archive_test.cpp
  cards/card_list_test.cpp
  cards/card_status_test.cpp
  cards/card_view_test.cpp
  cards/card_conflicts_test.cpp
  cards/card_creation_test.cpp
  cards/card_edit_session_test.cpp
  cards/card_editor_test.cpp
  cards/card_periods_test.cpp
  cards/card_projects_test.cpp
  cards/card_settings_test.cpp
  cards/creation_form_test.cpp
  cards/holidays_test.cpp
  cards/manager_session_test.cpp
)
if(QVL_BUILD_UI)
  qvl_add_window_test(qvl_archive_window_tests cards/archive_window_test.cpp support/temp_folder.cpp)
  qvl_add_window_test(qvl_card_creation_windows_tests cards/card_creation_windows_test.cpp support/temp_folder.cpp)
endif()
