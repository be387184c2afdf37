# Tests of the time computation.
target_sources(qvl_core_tests PRIVATE
)
