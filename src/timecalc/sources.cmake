# Core sources of the time computation (entries, rounding, card totals).
target_sources(qvl_core PRIVATE
)
