# Data maintenance: backups of the data files on a storage device, their
# list, check, restore and removal. Core files go into qvl_core; the
# windows into qvl_ui, only when it is built.
target_sources(qvl_core PRIVATE
  maintenance/backup.cpp
  maintenance/backup_session.cpp
  maintenance/restore.cpp
)
if(QVL_BUILD_UI)
  target_sources(qvl_ui PRIVATE
    maintenance/backup_widgets.cpp
    maintenance/backup_window.cpp
    maintenance/restore_window.cpp
  )
endif()
