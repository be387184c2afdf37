# Card management: card creation with its settings, holidays and date
# conflicts, the card list with close, re-open and delete, the card
# editor with its keypad and leave balances, and the month calendar. Core files go into qvl_core; windows
# into qvl_ui, only when it is built.
target_sources(qvl_core PRIVATE
  cards/archive_session.cpp
  cards/calendar.cpp
  cards/card_archive.cpp
  cards/card_check.cpp
  cards/card_folder_check.cpp
  cards/card_creation.cpp
  cards/card_edit_session.cpp
  cards/card_editor.cpp
  cards/card_creation_run.cpp
  cards/card_folder_dates.cpp
  cards/card_list.cpp
  cards/card_transfer.cpp
  cards/card_view.cpp
  cards/card_periods.cpp
  cards/card_projects.cpp
  cards/card_settings.cpp
  cards/card_status.cpp
  cards/card_swap.cpp
  cards/creation_form.cpp
  cards/holidays.cpp
  cards/leave_balance.cpp
  cards/punch_doubts.cpp
  cards/manager_session.cpp
  cards/time_keypad.cpp
)
if(QVL_BUILD_UI)
  target_sources(qvl_ui PRIVATE
    cards/archive_window.cpp
    cards/calendar_window.cpp
    cards/card_creation_window.cpp
    cards/conflict_window.cpp
    cards/card_scan_panel.cpp
    cards/holiday_editor.cpp
  )
endif()
