# The data store: program folder, record files, time card and employee
# files, settings.
target_sources(qvl_core PRIVATE
  store/alarms.cpp
  store/auto_clock_table.cpp
  store/card.cpp
  store/card_batch.cpp
  store/clock.cpp
  store/crash_point.cpp
  store/datetime.cpp
  store/drives.cpp
  store/employee.cpp
  store/employee_rules.cpp
  store/exclusive_file.cpp
  store/file_lock.cpp
  store/file_stamp.cpp
  store/files.cpp
  store/folder_entries.cpp
  store/format.cpp
  store/neighbour_cards.cpp
  store/print_document.cpp
  store/projects.cpp
  store/record_fields.cpp
  store/program_folder.cpp
  store/role.cpp
  store/saved_file.cpp
  store/settings.cpp
  store/stale_temp.cpp
  store/text.cpp
  store/turn_lock.cpp
  store/user_config.cpp
)
