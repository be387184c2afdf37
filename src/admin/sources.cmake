# Security settings and the password prompt.
target_sources(qvl_core PRIVATE
  admin/password_check.cpp
  admin/security_file.cpp
  admin/security_level.cpp
  admin/security_settings.cpp
)
if(QVL_BUILD_UI)
  target_sources(qvl_ui PRIVATE
    admin/password_prompt.cpp
    admin/security_window.cpp
  )
endif()
