# Core sources of the time computation (entries, rounding, card totals).
target_sources(qvl_core PRIVATE
  timecalc/entry.cpp
  timecalc/hours.cpp
  timecalc/overtime.cpp
  timecalc/rounding.cpp
  timecalc/totals.cpp
)
