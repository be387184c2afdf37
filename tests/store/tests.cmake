# Tests of the data store.
target_sources(qvl_core_tests PRIVATE
  store/alarms_test.cpp
  store/auto_clock_table_test.cpp
  store/card_stations_test.cpp
  store/card_test.cpp
  store/crash_test.cpp
  store/datetime_format_test.cpp
  store/employee_stations_test.cpp
  store/employee_test.cpp
  store/file_lock_test.cpp
  store/files_test.cpp
  store/print_document_test.cpp
  store/projects_test.cpp
  store/role_test.cpp
  store/saved_file_test.cpp
  store/security_file_test.cpp
  store/settings_test.cpp
  store/stale_temp_test.cpp
  store/text_test.cpp
)
