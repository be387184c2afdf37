# The qvl command: its work as a library the tests can call, and the program.
add_library(qvl_cli STATIC
  cli/card_create.cpp
  cli/card_json.cpp
  cli/card_settings_json.cpp
  cli/card_status_cmd.cpp
  cli/check.cpp
  cli/cli.cpp
  cli/demo.cpp
  cli/employee_accrue.cpp
  cli/employee_json.cpp
  cli/ini_settings.cpp
  cli/json_fields.cpp
  cli/projects_cmd.cpp
  cli/timesheet_cmd.cpp
  cli/totals.cpp
)
find_package(Threads REQUIRED)
target_link_libraries(qvl_cli PUBLIC qvl_core Threads::Threads)

add_executable(qvl cli/main.cpp)
target_link_libraries(qvl PRIVATE qvl_core qvl_cli)
install(TARGETS qvl RUNTIME DESTINATION bin)
