# The qvl command: its work as a library the tests can call, and the program.
add_library(qvl_cli STATIC
  cli/archive_cmd.cpp
  cli/backup_cmd.cpp
  cli/card_create.cpp
  cli/card_json.cpp
  cli/card_print_cmd.cpp
  cli/card_settings_json.cpp
  cli/card_status_cmd.cpp
  cli/check.cpp
  cli/check_repair.cpp
  cli/cli.cpp
  cli/demo.cpp
  cli/employee_accrue.cpp
  cli/employee_import.cpp
  cli/employee_json.cpp
  cli/ini_settings.cpp
  cli/json_fields.cpp
  cli/message_cmd.cpp
  cli/notify_cmd.cpp
  cli/options.cpp
  cli/projects_cmd.cpp
  cli/status_cmd.cpp
  cli/timesheet_cmd.cpp
  cli/timeclock_cmd.cpp
  cli/totals.cpp
  cli/transport_cmd.cpp
)
find_package(Threads REQUIRED)
target_link_libraries(qvl_cli PUBLIC qvl_core Threads::Threads)

add_executable(qvl cli/main.cpp)
target_link_libraries(qvl PRIVATE qvl_core qvl_cli)
# With the windows built, qvl prints too (time sheets as PDF files) through
# the platform's printing; without them it refuses the pdf formats.
if(QVL_BUILD_UI)
  target_sources(qvl PRIVATE cli/gui_print.cpp)
  target_link_libraries(qvl PRIVATE qvl_platform)
  target_compile_definitions(qvl PRIVATE QVL_PRINTING)
endif()
install(TARGETS qvl RUNTIME DESTINATION bin)
