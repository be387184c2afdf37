# Tests of the clock subsystem's rack, PIN window and card display.
# Core tests join qvl_core_tests; window tests are their own programs,
# built only with the windows.
