# Tests of data maintenance: the backup and restore windows driven on the
# offscreen platform.
if(QVL_BUILD_UI)
  qvl_add_window_test(qvl_backup_windows_tests maintenance/backup_windows_test.cpp)
endif()
