# Tests of leave accrual, the employee database editor and its window, the
# security functions (folder sharing, workstation copies), the program defaults, the setup menu's rules and the
# desktop shortcut with the start at log-in.
target_sources(qvl_core_tests PRIVATE
  admin/autostart_test.cpp
  admin/desktop_shortcut_test.cpp
  admin/employee_access_test.cpp
  admin/employee_editor_test.cpp
  admin/employee_keys_test.cpp
  admin/employee_print_layout_test.cpp
  admin/employee_print_test.cpp
  admin/employee_rename_test.cpp
  admin/folder_share_test.cpp
  admin/leave_accrual_test.cpp
  admin/password_check_test.cpp
  admin/pay_rate_adjust_test.cpp
  admin/program_defaults_form_test.cpp
  admin/project_list_rules_test.cpp
  admin/security_level_test.cpp
  admin/setup_options_test.cpp
  admin/workstation_access_test.cpp
)
if(QVL_BUILD_UI)
  qvl_add_window_test(qvl_accrual_section_tests admin/accrual_section_test.cpp support/temp_folder.cpp)
  qvl_add_window_test(qvl_employee_window_tests admin/employee_window_test.cpp)
  qvl_add_window_test(qvl_program_defaults_window_tests admin/program_defaults_window_test.cpp)
  qvl_add_window_test(qvl_project_list_window_tests admin/project_list_window_test.cpp)
  qvl_add_window_test(qvl_security_window_tests admin/security_window_test.cpp support/temp_folder.cpp)
endif()
