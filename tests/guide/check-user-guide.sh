#!/usr/bin/env bash
# The user guide as the build makes it, or as it is installed: a page with a title that holds
# every heading of README.md's "User guide" part and none of the parts after it, shows every
# picture that part shows from a file beside it, and links only to its own headings or the web.
#
#   check-user-guide.sh README.md PAGE
set -euo pipefail

readme=${1:?usage: check-user-guide.sh README.md PAGE}
page=${2:?usage: check-user-guide.sh README.md PAGE}
status=0
# Loops read here-strings, not process substitutions: the Windows smoke test runs this check
# where /dev has no fd folder.
fail() { echo "FAIL: $*" >&2; status=1; }

[ -s "$page" ] || { echo "FAIL: no user guide at $page" >&2; exit 1; }
folder=$(dirname "$page")
grep -q '<title>[^<]' "$page" || fail "$page has no title"

# The README's parts: the guide up to the developers' part, and everything after it.
guide=$(awk '/^# User guide$/ { on = 1 } /^# For developers$/ { on = 0 } on' "$readme")
rest=$(awk '/^# For developers$/ { on = 1 } on' "$readme")
[ -n "$guide" ] && [ -n "$rest" ] || { echo "FAIL: $readme has no user guide part" >&2; exit 1; }

headings=0
while IFS= read -r line; do
  [ -n "$line" ] || continue
  level=${line%%[^#]*}
  text=${line#"$level "}
  grep -qF "\">$text</h${#level}>" "$page" ||
    fail "the heading '$text' (level ${#level}) is not in the guide"
  headings=$((headings + 1))
done <<<"$(grep -E '^#{1,6} ' <<<"$guide")"
while IFS= read -r line; do
  [ -n "$line" ] || continue
  text=${line#"${line%%[^#]*} "}
  ! grep -qF ">$text</h" "$page" || fail "the guide holds '$text', which is not of the guide"
done <<<"$(grep -E '^#{1,6} ' <<<"$rest")"

# Every picture the guide shows is in the page and beside it.
pictures=0
while IFS= read -r picture; do
  [ -n "$picture" ] || continue
  grep -qF "<img src=\"$picture\"" "$page" || fail "the guide does not show $picture"
  pictures=$((pictures + 1))
done <<<"$(grep -oE '!\[[^]]*\]\([^)]+\)' <<<"$guide" | sed -E 's/.*\(([^)]+)\)$/\1/')"
while IFS= read -r picture; do
  [ -n "$picture" ] || continue
  [ -s "$folder/$picture" ] || fail "the guide shows $picture, which is not beside it"
done <<<"$(grep -oE '<img src="[^"]*"' "$page" | sed -E 's/<img src="([^"]*)"/\1/')"

# Links lead to a heading of the page or to the web; none to a part it does not have.
while IFS= read -r target; do
  [ -n "$target" ] || continue
  case $target in
  \#*) grep -qF "id=\"${target#\#}\"" "$page" || fail "the link to $target leads nowhere" ;;
  http://* | https://* | mailto:*) ;;
  *) fail "the link to $target leads out of the guide" ;;
  esac
done <<<"$(grep -oE '<a href="[^"]*"' "$page" | sed -E 's/<a href="([^"]*)"/\1/')"

[ "$status" -eq 0 ] && echo "ok   $page: $headings headings, $pictures pictures, every link inside"
exit "$status"
