# Run by CTest: cmake --install into PREFIX, then the files a desktop looks for must be there,
# the desktop entry must validate without a single remark, and its Exec, Icon and MimeType must
# name what was installed.
function(fail)
  string(JOIN "" text ${ARGN})
  message(FATAL_ERROR "${text}")
endfunction()

file(REMOVE_RECURSE "${PREFIX}")
execute_process(COMMAND "${CMAKE_COMMAND}" --install "${BUILD_DIR}" --prefix "${PREFIX}"
  RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)
if(result)
  fail("cmake --install failed:\n" "${output}")
endif()

set(expected bin/mealwise bin/mealwise-cli
  share/applications/mealwise.desktop share/mime/packages/mealwise.xml)
foreach(size 16 32 48)
  list(APPEND expected share/icons/hicolor/${size}x${size}/apps/mealwise.xpm
    share/icons/hicolor/${size}x${size}/mimetypes/application-x-mwcc.xpm)
endforeach()
foreach(file ${expected})
  if(NOT EXISTS "${PREFIX}/${file}")
    fail("not installed: " "${file}")
  endif()
endforeach()

set(entry "${PREFIX}/share/applications/mealwise.desktop")
if(NOT DESKTOP_FILE_VALIDATE)
  fail("desktop-file-validate not found (package desktop-file-utils)")
endif()
execute_process(COMMAND "${DESKTOP_FILE_VALIDATE}" "${entry}"
  RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)
if(result OR NOT output STREQUAL "")
  fail("desktop-file-validate:\n" "${output}")
endif()

file(READ "${entry}" text)
file(READ "${PREFIX}/share/mime/packages/mealwise.xml" mime)
foreach(line "Name=Mealwise Calorie Counter" "Exec=mealwise %F" "Icon=mealwise"
    "MimeType=application/x-mwcc;")
  string(FIND "${text}" "\n${line}\n" at)
  if(at EQUAL -1)
    fail("desktop entry lacks the line " "${line}")
  endif()
endforeach()
foreach(part [[<mime-type type="application/x-mwcc">]] [[<glob pattern="*.mw4"/>]]
    [[<comment>Mealwise Calorie Counter</comment>]])
  string(FIND "${mime}" "${part}" at)
  if(at EQUAL -1)
    fail("MIME type lacks " "${part}")
  endif()
endforeach()

# The shared MIME database compiles the package as a desktop would and must map the extension.
if(UPDATE_MIME_DATABASE)
  execute_process(COMMAND "${CMAKE_COMMAND}" -E env "XDG_DATA_HOME=${PREFIX}/share"
      "XDG_DATA_DIRS=${PREFIX}/share" "${UPDATE_MIME_DATABASE}" "${PREFIX}/share/mime"
    RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)
  if(result OR NOT output STREQUAL "")
    fail("update-mime-database:\n" "${output}")
  endif()
  file(STRINGS "${PREFIX}/share/mime/globs2" globs REGEX "application/x-mwcc")
  if(NOT globs MATCHES "application/x-mwcc:\\*\\.mw4")
    fail("the MIME database does not map *.mw4: " "${globs}")
  endif()
endif()
