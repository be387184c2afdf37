# Tests of the security functions.
target_sources(qvl_core_tests PRIVATE
  admin/password_check_test.cpp
  admin/security_level_test.cpp
)
