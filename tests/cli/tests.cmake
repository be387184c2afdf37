# Tests of the qvl command.
target_sources(qvl_core_tests PRIVATE
  cli/cli_fixture.cpp
  cli/archive_command_test.cpp
  cli/backup_command_test.cpp
  cli/card_command_test.cpp
  cli/card_create_command_test.cpp
  cli/card_print_command_test.cpp
  cli/card_settings_command_test.cpp
  cli/card_status_command_test.cpp
  cli/check_command_test.cpp
  cli/demo_totals_test.cpp
  cli/interruption_test.cpp
  cli/employee_accrue_command_test.cpp
  cli/employee_command_test.cpp
  cli/message_command_test.cpp
  cli/notify_command_test.cpp
  cli/output_digest_test.cpp
  cli/timesheet_command_test.cpp
  cli/timeclock_command_test.cpp
  cli/transport_command_test.cpp
  cli/program_test.cpp
  cli/projects_command_test.cpp
  cli/refused_files_test.cpp
  cli/shared_folder_test.cpp
)
target_link_libraries(qvl_core_tests PRIVATE qvl_cli)
target_compile_definitions(qvl_core_tests PRIVATE QVL_PROGRAM="$<TARGET_FILE:qvl>")
add_dependencies(qvl_core_tests qvl)
