# Tests of the time computation.
target_sources(qvl_core_tests PRIVATE
  timecalc/entry_test.cpp
  timecalc/overtime_test.cpp
  timecalc/rounding_test.cpp
  timecalc/totals_test.cpp
)
