# Tests of the qvl command.
target_sources(qvl_core_tests PRIVATE
)
