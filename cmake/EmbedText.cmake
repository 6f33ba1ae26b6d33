# Run as a script (cmake -DOUT=... -DNAMES="a|b" -DFILES="x|y" -P EmbedText.cmake): writes
# a header OUT holding each file of FILES, byte for byte, as a std::string_view constant of
# the matching name in NAMES, so that a text kept in a file of its own (the results page's
# style and script) is built into the program and its one executable.
string(REPLACE "|" ";" NAMES "${NAMES}")
string(REPLACE "|" ";" FILES "${FILES}")
list(LENGTH NAMES count)
math(EXPR last "${count} - 1")
set(text "// Made by cmake/EmbedText.cmake from the files named below: change those, not this.\n")
string(APPEND text "#pragma once\n\n#include <string_view>\n\nnamespace varrow::embedded {\n")
foreach(i RANGE ${last})
  list(GET NAMES ${i} name)
  list(GET FILES ${i} file)
  file(READ "${file}" hex HEX)
  string(LENGTH "${hex}" digits)
  math(EXPR size "${digits} / 2")
  string(REGEX REPLACE "([0-9a-f][0-9a-f])" "'\\\\x\\1'," bytes "${hex}")
  get_filename_component(base "${file}" NAME)
  string(APPEND text "\n// ${base}\ninline constexpr char ${name}Bytes[] = {\n    ${bytes}'\\0'};\n")
  string(APPEND text "inline constexpr std::string_view ${name}{${name}Bytes, ${size}};\n")
endforeach()
string(APPEND text "\n} // namespace varrow::embedded\n")
# Written only when it changes, so that a build after an unrelated change compiles nothing.
if(EXISTS "${OUT}")
  file(READ "${OUT}" before)
endif()
if(NOT "${before}" STREQUAL "${text}")
  file(WRITE "${OUT}" "${text}")
endif()
