# The qvl command's work, as a library the tests can call.
add_library(qvl_cli STATIC
  cli/version_command.cpp
)
target_link_libraries(qvl_cli PUBLIC qvl_core)
