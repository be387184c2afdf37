# Tests of the reports: the time sheet's computation, listing, export and pages.
target_sources(qvl_core_tests PRIVATE
  reports/timesheet_test.cpp
  reports/weekly_basis_test.cpp
  reports/timesheet_listing_test.cpp
  reports/timesheet_export_test.cpp
)
