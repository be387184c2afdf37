# Tests of the security functions.
target_sources(qvl_core_tests PRIVATE
  admin/desktop_shortcut_test.cpp
  admin/password_check_test.cpp
  admin/program_defaults_form_test.cpp
  admin/security_level_test.cpp
  admin/setup_options_test.cpp
)
