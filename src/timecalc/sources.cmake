# The time computation: entries, rounding, card totals, overtime, money.
target_sources(qvl_core PRIVATE
  timecalc/entry.cpp
  timecalc/hours.cpp
  timecalc/money.cpp
  timecalc/overtime.cpp
  timecalc/rounding.cpp
  timecalc/totals.cpp
)
