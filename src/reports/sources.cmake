# Reports: the time sheet's computation, its listing, export, pages and
# printed document, and the window's session. Core files go into qvl_core;
# the windows into qvl_ui, only when it is built.
target_sources(qvl_core PRIVATE
  reports/card_export.cpp
  reports/card_print.cpp
  reports/card_print_data.cpp
  reports/card_print_menu.cpp
  reports/card_results_print.cpp
  reports/card_transport.cpp
  reports/current_printer.cpp
  reports/email_cards.cpp
  reports/export_name.cpp
  reports/export_target.cpp
  reports/timesheet.cpp
  reports/timesheet_cards.cpp
  reports/timesheet_export.cpp
  reports/timesheet_figures.cpp
  reports/timesheet_listing.cpp
  reports/timesheet_options.cpp
  reports/timeclock_export.cpp
  reports/timesheet_pages.cpp
  reports/timesheet_print.cpp
  reports/print_cards_session.cpp
  reports/timesheet_session.cpp
  reports/week_card.cpp
)
if(QVL_BUILD_UI)
  target_sources(qvl_ui PRIVATE
    reports/export_dialog.cpp
    reports/name_box_filter.cpp
    reports/print_cards_window.cpp
    reports/timesheet_listing_view.cpp
    reports/timesheet_options_panel.cpp
    reports/timesheet_progress.cpp
    reports/timesheet_window.cpp
    reports/yes_no_cancel_window.cpp
  )
endif()
