# Security settings, the password prompt, the program defaults, the setup
# menu's rules, the desktop shortcut, the project list with its picker and
# the employee database editor.
target_sources(qvl_core PRIVATE
  admin/desktop_shortcut.cpp
  admin/employee_access.cpp
  admin/employee_editor.cpp
  admin/employee_editor_text.cpp
  admin/employee_fields.cpp
  admin/employee_keys.cpp
  admin/employee_print.cpp
  admin/employee_rename.cpp
  admin/employee_save.cpp
  admin/password_check.cpp
  admin/pay_rate_adjust.cpp
  admin/program_defaults_form.cpp
  admin/project_list_rules.cpp
  admin/security_file.cpp
  admin/security_level.cpp
  admin/security_settings.cpp
  admin/setup_options.cpp
)
if(QVL_BUILD_UI)
  target_sources(qvl_ui PRIVATE
    admin/password_prompt.cpp
    admin/program_defaults_window.cpp
    admin/project_list_window.cpp
    admin/project_picker.cpp
    admin/security_window.cpp
  )
endif()
