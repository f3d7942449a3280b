# make-eng-dat refuses source text that would break the report HTML or the file's
# character set, and names the file, line and column.
set(rules_dir ${CMAKE_CURRENT_SOURCE_DIR}/data/rules)
set(rules_out ${CMAKE_CURRENT_BINARY_DIR}/rules.dat)
foreach(case
    "non-ascii.txt|non-ascii.txt:3: column 4: character outside printable ASCII"
    "raw-lt.txt|raw-lt.txt:2: column 15: raw '<'"
    "raw-amp.txt|raw-amp.txt:2: column 6: raw '&'")
  string(REPLACE "|" ";" parts "${case}")
  list(GET parts 0 file)
  list(GET parts 1 message)
  add_test(NAME make_eng_dat_rejects_${file} COMMAND make-eng-dat --out ${rules_out} ${rules_dir}/${file})
  # Only the failure path prints this message; the exit status is checked by the next test.
  set_tests_properties(make_eng_dat_rejects_${file} PROPERTIES PASS_REGULAR_EXPRESSION "${message}")
  add_test(NAME make_eng_dat_fails_on_${file} COMMAND make-eng-dat --out ${rules_out} ${rules_dir}/${file})
  set_tests_properties(make_eng_dat_fails_on_${file} PROPERTIES WILL_FAIL TRUE)
endforeach()
add_test(NAME make_eng_dat_rejects_celebrity_field
  COMMAND make-eng-dat --out ${rules_out} --celebrities ${rules_dir}/celebrity.txt ${rules_dir}/entities.txt)
set_tests_properties(make_eng_dat_rejects_celebrity_field PROPERTIES
  PASS_REGULAR_EXPRESSION "celebrity 0 \\(Ada Example\\), about: column 15: raw '&'")
add_test(NAME make_eng_dat_accepts_entities COMMAND make-eng-dat --out ${rules_out} ${rules_dir}/entities.txt)
