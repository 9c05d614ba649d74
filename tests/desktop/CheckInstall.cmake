# SPDX-License-Identifier: MIT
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
  share/applications/org.mealwise.Mealwise.desktop share/mime/packages/mealwise.xml
  share/metainfo/org.mealwise.Mealwise.metainfo.xml share/doc/mealwise/copyright
  share/doc/mealwise/NEWS share/doc/mealwise/screenshots/day.png
  share/man/man1/mealwise.1 share/man/man1/mealwise-cli.1
  share/bash-completion/completions/mealwise share/bash-completion/completions/mealwise-cli
  share/zsh/site-functions/_mealwise
  share/icons/hicolor/scalable/apps/org.mealwise.Mealwise.svg
  share/icons/hicolor/scalable/mimetypes/application-x-mwcc.svg)
foreach(file ${expected})
  if(NOT EXISTS "${PREFIX}/${file}")
    fail("not installed: " "${file}")
  endif()
endforeach()

# Each PNG icon is a PNG of the size its folder names: the width and height of its IHDR chunk.
foreach(size 16 24 32 48 64 128 256)
  math(EXPR hex_size "${size}" OUTPUT_FORMAT HEXADECIMAL)
  string(REPLACE "0x" "" digits "${hex_size}")
  string(LENGTH "${digits}" length)
  math(EXPR pad "8 - ${length}")
  string(REPEAT "0" ${pad} zeros)
  set(dimension "${zeros}${digits}")
  foreach(icon apps/org.mealwise.Mealwise mimetypes/application-x-mwcc)
    set(png "${PREFIX}/share/icons/hicolor/${size}x${size}/${icon}.png")
    if(NOT EXISTS "${png}")
      fail("not installed: " "${png}")
    endif()
    file(READ "${png}" header LIMIT 24 HEX)
    if(NOT header STREQUAL "89504e470d0a1a0a0000000d49484452${dimension}${dimension}")
      fail("not a ${size} pixel PNG: " "${png}")
    endif()
  endforeach()
endforeach()

set(entry "${PREFIX}/share/applications/org.mealwise.Mealwise.desktop")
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
foreach(line "Name=Mealwise Calorie Counter" "Exec=mealwise %F" "Icon=org.mealwise.Mealwise"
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

# The shared MIME database compiles the package as a desktop would and must map the extension;
# the magic is checked against it by InstalledMimeMagic.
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
