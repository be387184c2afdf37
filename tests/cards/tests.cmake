# Tests of card management: the card creation settings and holidays, the
# cutting of pay periods, the creation with its date conflicts (on real
# files, with a second station holding a card), and the calendar; the
# windows of card creation driven on the offscreen platform.
target_sources(qvl_core_tests PRIVATE
  cards/calendar_test.cpp
  cards/card_conflicts_test.cpp
  cards/card_creation_test.cpp
  cards/card_periods_test.cpp
  cards/card_settings_test.cpp
  cards/creation_form_test.cpp
  cards/holidays_test.cpp
)
