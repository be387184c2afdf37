# Tests of data maintenance: backup, check, restore and delete; the backup
# and restore windows driven on the offscreen platform.
target_sources(qvl_core_tests PRIVATE
  maintenance/backup_test.cpp
  maintenance/restore_test.cpp
)
if(QVL_BUILD_UI)
  qvl_add_window_test(qvl_backup_windows_tests maintenance/backup_windows_test.cpp)
endif()
