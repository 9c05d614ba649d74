# SPDX-License-Identifier: MIT
# Run by CTest: the installed metainfo, alone and as part of the installed tree, validates
# with appstreamcli --pedantic with no remark but one. That one is the capital in the
# application id, which Debian 12's validator hints at while Flathub asks for names so spelled;
# the id is org.mealwise.Mealwise on purpose.
set(allowed "cid-contains-uppercase-letter")
foreach(check "validate;${PREFIX}/share/metainfo/org.mealwise.Mealwise.metainfo.xml"
    "validate-tree;${PREFIX}")
  list(GET check 0 verb)
  list(GET check 1 target)
  execute_process(COMMAND "${APPSTREAMCLI}" ${verb} --pedantic --no-net "${target}"
    RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)
  string(REGEX MATCHALL "[EWIP]: [^\n]*" remarks "${output}")
  list(FILTER remarks EXCLUDE REGEX " ${allowed} ")
  if(result OR remarks)
    message(FATAL_ERROR "appstreamcli ${verb} --pedantic:\n${output}")
  endif()
endforeach()
