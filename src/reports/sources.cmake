# Reports: the time sheet's computation, its listing, export and pages.
target_sources(qvl_core PRIVATE
  reports/timesheet.cpp
  reports/timesheet_cards.cpp
  reports/timesheet_export.cpp
  reports/timesheet_figures.cpp
  reports/timesheet_listing.cpp
  reports/timesheet_options.cpp
  reports/timesheet_pages.cpp
  reports/week_card.cpp
)
