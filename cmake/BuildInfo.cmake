# Writes the build's identity (the source's commit and the build type) into OUT as a header,
# replacing OUT only when its text changes so that an unchanged build recompiles nothing.
# Called with -DSOURCE_DIR=... -DOUT=... -DBUILD_TYPE=... -DVERSION=...
execute_process(
  COMMAND git -C "${SOURCE_DIR}" describe --always --dirty --abbrev=10
  OUTPUT_VARIABLE commit
  OUTPUT_STRIP_TRAILING_WHITESPACE
  ERROR_QUIET
  RESULT_VARIABLE status)
if(NOT status EQUAL 0 OR commit STREQUAL "")
  set(commit "unknown")
endif()
set(text "// Written by the build; do not edit.\n#pragma once\n")
string(APPEND text "#define KALVERO_VERSION \"${VERSION}\"\n")
string(APPEND text "#define KALVERO_COMMIT \"${commit}\"\n")
string(APPEND text "#define KALVERO_BUILD_TYPE \"${BUILD_TYPE}\"\n")
file(WRITE "${OUT}.new" "${text}")
file(COPY_FILE "${OUT}.new" "${OUT}" ONLY_IF_DIFFERENT)
file(REMOVE "${OUT}.new")
