# libFuzzer targets (clang, -DQVL_FUZZ=ON). Each is also a test labelled
# "fuzz" that runs the target for QVL_FUZZ_SECONDS on its committed seed
# corpus (corpus/<target>/); new inputs it finds go to the build folder,
# never into the repository.
set(QVL_FUZZ_SECONDS 20 CACHE STRING "Seconds each fuzz target runs as a test")

function(qvl_add_fuzzer name)
  add_executable(${name} fuzz/${name}.cpp)
  target_include_directories(${name} PRIVATE ${CMAKE_CURRENT_SOURCE_DIR})
  target_link_libraries(${name} PRIVATE qvl_core qvl_cli)
  target_compile_options(${name} PRIVATE -fsanitize=fuzzer-no-link)
  target_link_options(${name} PRIVATE -fsanitize=fuzzer)
  set(work ${CMAKE_CURRENT_BINARY_DIR}/fuzz-work/${name})
  file(MAKE_DIRECTORY ${work})
  add_test(NAME ${name}
           COMMAND ${name} -max_total_time=${QVL_FUZZ_SECONDS} -timeout=10 -rss_limit_mb=2048
                   -print_final_stats=1 -artifact_prefix=${work}/ ${work}
                   ${CMAKE_CURRENT_SOURCE_DIR}/fuzz/corpus/${name})
  set_tests_properties(${name} PROPERTIES LABELS fuzz TIMEOUT 600)
endfunction()

foreach(target fuzz_card_bytes fuzz_employee_file fuzz_card_json fuzz_employee_json fuzz_entry_date fuzz_card_name
               fuzz_transport_in fuzz_backup_restore fuzz_message_files fuzz_settings_files fuzz_card_settings_json)
  qvl_add_fuzzer(${target})
endforeach()
