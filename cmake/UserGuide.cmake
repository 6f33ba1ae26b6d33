# Makes the user guide the program opens on F1: the "# User guide" part of README.md, up to
# its developers' part, as one HTML page, with the pictures it shows copied beside it under
# the same relative paths, so that the folder works wherever it is installed.
#
#   cmake -DCMARK_GFM=<cmark-gfm> -DREADME=<README.md> -DOUT=<folder> -DPAGE=<index.html>
#         -P UserGuide.cmake
#
# The converter is Debian's cmark-gfm: the README's tables (the messages, the checks, the
# port numbers) are GitHub's tables, which plain CommonMark would print as lines of bars.
# Headings get the anchors the README's links use; a link to a part that is not in the guide
# (or to a file of the source tree) becomes its plain text, so nothing in the page dangles.
# The folder is made afresh: when anything fails the build stops and no page is left.
cmake_minimum_required(VERSION 3.25)

foreach(var CMARK_GFM README OUT PAGE)
  if(NOT ${var})
    message(FATAL_ERROR "UserGuide.cmake: ${var} is not set")
  endif()
endforeach()

set(guide_heading "# User guide\n")
set(developers_heading "# For developers\n")

file(REMOVE_RECURSE "${OUT}")
file(READ "${README}" readme)
get_filename_component(source_dir "${README}" DIRECTORY)

# ---- The guide's Markdown --------------------------------------------------------------
string(FIND "${readme}" "\n${guide_heading}" begin)
string(FIND "${readme}" "\n${developers_heading}" end)
if(begin EQUAL -1 OR end EQUAL -1 OR end LESS begin)
  message(FATAL_ERROR "${README} has no '${guide_heading}' part before '${developers_heading}'")
endif()
math(EXPR begin "${begin} + 1")
math(EXPR length "${end} + 1 - ${begin}")
string(SUBSTRING "${readme}" ${begin} ${length} markdown)

set(work "${OUT}.work")
file(REMOVE_RECURSE "${work}")
file(MAKE_DIRECTORY "${work}")
file(WRITE "${work}/guide.md" "${markdown}")
execute_process(
  COMMAND "${CMARK_GFM}" --to html --extension table "${work}/guide.md"
  OUTPUT_VARIABLE body
  ERROR_VARIABLE cmark_error
  RESULT_VARIABLE cmark_status)
if(NOT cmark_status EQUAL 0)
  message(FATAL_ERROR "cmark-gfm failed (${cmark_status}): ${cmark_error}")
endif()

# ---- Anchors on the headings, as the README's links name them ---------------------------
# The anchor of a heading: its text in lower case, without punctuation, spaces as hyphens;
# a second heading of the same text gets "-1", and so on.
set(anchors "")
set(rest "${body}")
set(body "")
while(TRUE)
  string(REGEX MATCH "<h([1-6])>([^<]*)</h[1-6]>" heading "${rest}")
  if(heading STREQUAL "")
    break()
  endif()
  set(level "${CMAKE_MATCH_1}")
  set(text "${CMAKE_MATCH_2}")
  string(TOLOWER "${text}" anchor)
  string(REGEX REPLACE "&[a-z]+;|&#[0-9]+;" "" anchor "${anchor}")
  string(REGEX REPLACE "[^a-z0-9 _-]" "" anchor "${anchor}")
  string(REPLACE " " "-" anchor "${anchor}")
  set(unique "${anchor}")
  set(n 0)
  while("${unique}" IN_LIST anchors)
    math(EXPR n "${n} + 1")
    set(unique "${anchor}-${n}")
  endwhile()
  list(APPEND anchors "${unique}")
  string(FIND "${rest}" "${heading}" at)
  string(SUBSTRING "${rest}" 0 ${at} before)
  string(LENGTH "${heading}" heading_length)
  math(EXPR after "${at} + ${heading_length}")
  string(SUBSTRING "${rest}" ${after} -1 rest)
  string(APPEND body "${before}<h${level} id=\"${unique}\">${text}</h${level}>")
endwhile()
string(APPEND body "${rest}")

# ---- Links: those into the guide or to the web stay, the others become their text -------
set(rest "${body}")
set(body "")
while(TRUE)
  string(REGEX MATCH "<a href=\"([^\"]*)\"[^>]*>" opening "${rest}")
  if(opening STREQUAL "")
    break()
  endif()
  set(target "${CMAKE_MATCH_1}")
  string(FIND "${rest}" "${opening}" at)
  string(SUBSTRING "${rest}" 0 ${at} before)
  string(APPEND body "${before}")
  string(LENGTH "${opening}" opening_length)
  math(EXPR after "${at} + ${opening_length}")
  string(SUBSTRING "${rest}" ${after} -1 rest)
  set(keep FALSE)
  if(target MATCHES "^#(.*)$")
    if("${CMAKE_MATCH_1}" IN_LIST anchors)
      set(keep TRUE)
    endif()
  elseif(target MATCHES "^(https?|mailto):")
    set(keep TRUE)
  endif()
  if(keep)
    string(APPEND body "${opening}")
  else()
    # The text stays; its closing tag goes.
    string(FIND "${rest}" "</a>" close)
    if(close EQUAL -1)
      message(FATAL_ERROR "cmark-gfm wrote a link to ${target} that never closes")
    endif()
    string(SUBSTRING "${rest}" 0 ${close} text)
    math(EXPR after "${close} + 4")
    string(SUBSTRING "${rest}" ${after} -1 rest)
    string(APPEND body "${text}")
  endif()
endwhile()
string(APPEND body "${rest}")

# ---- Pictures: each copied beside the page under its relative path ----------------------
set(rest "${body}")
while(TRUE)
  string(REGEX MATCH "<img src=\"([^\"]*)\"" image "${rest}")
  if(image STREQUAL "")
    break()
  endif()
  set(picture "${CMAKE_MATCH_1}")
  string(FIND "${rest}" "${image}" at)
  string(LENGTH "${image}" image_length)
  math(EXPR after "${at} + ${image_length}")
  string(SUBSTRING "${rest}" ${after} -1 rest)
  if(picture MATCHES "^[a-z]+:|^/|(^|/)\\.\\.(/|$)")
    message(FATAL_ERROR "The user guide shows ${picture}: only pictures under "
                        "${source_dir} can go beside it")
  endif()
  if(NOT EXISTS "${source_dir}/${picture}")
    message(FATAL_ERROR "The user guide shows ${picture}, which is not in ${source_dir}")
  endif()
  get_filename_component(folder "${OUT}/${picture}" DIRECTORY)
  file(COPY "${source_dir}/${picture}" DESTINATION "${folder}")
endwhile()

# ---- The page --------------------------------------------------------------------------
set(page [=[<!DOCTYPE html>
<html lang="en">
<head>
<meta charset="utf-8">
<meta name="viewport" content="width=device-width, initial-scale=1">
<title>Varrow Connect user guide</title>
<style>
body { font-family: system-ui, "Segoe UI", "Liberation Sans", Arial, sans-serif; line-height: 1.5;
       max-width: 56em; margin: 0 auto; padding: 1em 1.5em 3em; color: #1a1a1a; background: #fff; }
h1, h2 { line-height: 1.2; }
h2 { margin-top: 2em; border-bottom: 1px solid #ccc; padding-bottom: 0.2em; }
img { max-width: 100%; height: auto; border: 1px solid #ddd; margin: 0.3em 0.3em 0.3em 0; }
code { font-family: "Liberation Mono", Consolas, monospace; font-size: 0.92em;
       background: #f3f3f3; padding: 0.05em 0.25em; border-radius: 3px; }
pre { background: #f3f3f3; padding: 0.7em 1em; overflow-x: auto; border-radius: 4px; }
pre code { padding: 0; background: none; }
table { border-collapse: collapse; margin: 1em 0; }
th, td { border: 1px solid #bbb; padding: 0.3em 0.6em; text-align: left; vertical-align: top; }
th { background: #eee; }
</style>
</head>
<body>
]=])
string(APPEND page "${body}</body>\n</html>\n")
file(MAKE_DIRECTORY "${OUT}")
file(WRITE "${work}/${PAGE}" "${page}")
file(RENAME "${work}/${PAGE}" "${OUT}/${PAGE}")
file(REMOVE_RECURSE "${work}")
