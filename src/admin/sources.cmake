# Leave accrual and the employee window's accrual section, security
# settings, the password prompt, the program defaults, the setup menu's rules,
# the desktop shortcut and the project list with its picker.
target_sources(qvl_core PRIVATE
  admin/accrual_update.cpp
  admin/accrual_view.cpp
  admin/desktop_shortcut.cpp
  admin/leave_accrual.cpp
  admin/password_check.cpp
  admin/program_defaults_form.cpp
  admin/project_list_rules.cpp
  admin/security_file.cpp
  admin/security_level.cpp
  admin/security_settings.cpp
  admin/setup_options.cpp
)
if(QVL_BUILD_UI)
  target_sources(qvl_ui PRIVATE
    admin/accrual_period_panel.cpp
    admin/accrual_questions_window.cpp
    admin/accrual_section.cpp
    admin/password_prompt.cpp
    admin/program_defaults_window.cpp
    admin/project_list_window.cpp
    admin/project_picker.cpp
    admin/security_window.cpp
  )
endif()
