# Core sources of the security functions (the password prompt's decisions).
target_sources(qvl_core PRIVATE
  admin/password_check.cpp
)
