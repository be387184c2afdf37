# Tests of the reports: the time sheet's computation, listing, export and pages.
target_sources(qvl_core_tests PRIVATE
  reports/card_export_test.cpp
  reports/card_print_test.cpp
  reports/card_transport_test.cpp
  reports/timesheet_test.cpp
  reports/weekly_basis_test.cpp
  reports/timesheet_listing_test.cpp
  reports/timesheet_export_test.cpp
  reports/timesheet_output_test.cpp
  reports/timeclock_export_test.cpp
)
if(QVL_BUILD_UI)
  qvl_add_window_test(qvl_timesheet_window_tests reports/timesheet_window_test.cpp support/temp_folder.cpp)
  qvl_add_window_test(qvl_print_cards_window_tests reports/print_cards_window_test.cpp support/temp_folder.cpp)
endif()
