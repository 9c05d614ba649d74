# SPDX-License-Identifier: MIT
# Run by CTest: every installed manual page must format without a single warning.
foreach(page mealwise mealwise-cli)
  set(file "${PREFIX}/share/man/man1/${page}.1")
  execute_process(COMMAND "${CMAKE_COMMAND}" -E env LC_ALL=C.UTF-8 MANWIDTH=80
      "${MAN}" --warnings -E UTF-8 -l -Tutf8 "${file}"
    RESULT_VARIABLE result OUTPUT_VARIABLE text ERROR_VARIABLE warnings)
  if(result OR NOT warnings STREQUAL "" OR text STREQUAL "")
    message(FATAL_ERROR "man --warnings ${file}:\n${warnings}")
  endif()
endforeach()
