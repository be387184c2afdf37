# Tests of data maintenance: backup, check, restore and delete.
target_sources(qvl_core_tests PRIVATE
  maintenance/backup_test.cpp
  maintenance/restore_test.cpp
)
