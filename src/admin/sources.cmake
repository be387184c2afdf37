# The employee database editor and its window, leave accrual with the
# window's accrual section, security settings, the password prompt, the
# program defaults, the setup menu's rules, the desktop shortcut, the start
# at log-in and the project list with its picker.
target_sources(qvl_core PRIVATE
  admin/accrual_update.cpp
  admin/accrual_view.cpp
  admin/autostart.cpp
  admin/command_runner.cpp
  admin/desktop_shortcut.cpp
  admin/employee_access.cpp
  admin/employee_editor.cpp
  admin/employee_editor_text.cpp
  admin/employee_fields.cpp
  admin/employee_keys.cpp
  admin/employee_print.cpp
  admin/employee_print_layout.cpp
  admin/employee_rename.cpp
  admin/employee_save.cpp
  admin/folder_share.cpp
  admin/leave_accrual.cpp
  admin/password_check.cpp
  admin/pay_rate_adjust.cpp
  admin/pra_holidays.cpp
  admin/program_defaults_form.cpp
  admin/project_list_rules.cpp
  admin/security_file.cpp
  admin/security_level.cpp
  admin/security_settings.cpp
  admin/setup_options.cpp
  admin/time_verify.cpp
  admin/workstation_access.cpp
)
if(QVL_BUILD_UI)
  target_sources(qvl_ui PRIVATE
    admin/accrual_period_panel.cpp
    admin/accrual_questions_window.cpp
    admin/accrual_section.cpp
    admin/employee_lists_view.cpp
    admin/employee_options.cpp
    admin/employee_panel.cpp
    admin/employee_window.cpp
    admin/name_box.cpp
    admin/password_prompt.cpp
    admin/pay_rate_window.cpp
    admin/program_defaults_window.cpp
    admin/project_list_window.cpp
    admin/project_picker.cpp
    admin/security_window.cpp
    admin/share_window.cpp
    admin/workstation_panel.cpp
  )
endif()
