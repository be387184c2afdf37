# The time clock station. Core files go into qvl_core; windows into qvl_ui,
# only when it is built.
target_sources(qvl_core PRIVATE
  clock/auto_out.cpp
  clock/punch_reconcile.cpp
  clock/clock_session.cpp
  clock/idle_wait.cpp
  clock/instance_lock.cpp
  clock/launch_options.cpp
  clock/leave_balances.cpp
  clock/main_tick.cpp
  clock/miles_entry.cpp
  clock/notify_schedule.cpp
  clock/pin_check.cpp
  clock/program_folder_choice.cpp
  clock/program_guide.cpp
  clock/punch.cpp
  clock/quick_view.cpp
  clock/rack.cpp
  clock/rack_organizer.cpp
  clock/rack_watch.cpp
  clock/security_choice.cpp
  clock/self_edit.cpp
  clock/startup.cpp
  clock/station_version.cpp
  clock/status_board.cpp
  clock/time_sync.cpp
)
if(QVL_BUILD_UI)
  target_sources(qvl_ui PRIVATE
    clock/notify_sender.cpp
    clock/notify_status_line.cpp
    clock/card_display.cpp
    clock/card_editor_panel.cpp
    clock/card_panel.cpp
    clock/manager_panel.cpp
    clock/clock_face.cpp
    clock/clock_messages.cpp
    clock/clock_questions_window.cpp
    clock/clock_ribbon.cpp
    clock/clock_sync_window.cpp
    clock/employee_column.cpp
    clock/folder_chooser_window.cpp
    clock/clock_window.cpp
    clock/clock_window_board.cpp
    clock/management_bar.cpp
    clock/miles_window.cpp
    clock/note_window.cpp
    clock/pin_window.cpp
    clock/quick_view_menu.cpp
    clock/rack_organizer_window.cpp
    clock/rack_view.cpp
    clock/rounding_prompt.cpp
    clock/setup_menu.cpp
    clock/station_buttons.cpp
    clock/status_board_window.cpp
    clock/title_bar.cpp
    clock/window_minimizer.cpp
  )
endif()
# Where the program guide is looked for besides the program folder: the
# installed data directory and this build tree.
set_source_files_properties(clock/program_guide.cpp PROPERTIES COMPILE_DEFINITIONS
  "QVL_DATA_DIR=\"${CMAKE_INSTALL_PREFIX}/share/quorvel-basic\";QVL_GUIDE_BUILD_DIR=\"${PROJECT_BINARY_DIR}\"")
