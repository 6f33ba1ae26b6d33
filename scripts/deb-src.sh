# Sourced by the scripts that run `apt-get source`: it needs deb-src entries for the
# archive the machine installs from. add_deb_src_entries adds them when there are none
# (the caller runs `apt-get update` afterwards); fetch_debian_source does both when a first
# try finds no source. Needs $SUDO set ("" or "sudo").
add_deb_src_entries() {
  if grep -rqsE '^(deb-src|Types:.*deb-src)' /etc/apt/sources.list /etc/apt/sources.list.d/; then
    return 0
  fi
  echo "adding deb-src entries for the machine's archive" >&2
  if [ -f /etc/apt/sources.list.d/debian.sources ]; then
    sed -E 's/^Types:.*/Types: deb-src/' /etc/apt/sources.list.d/debian.sources |
      $SUDO tee /etc/apt/sources.list.d/varrow-connect-src.sources >/dev/null
  elif [ -f /etc/apt/sources.list ]; then
    grep -E '^deb ' /etc/apt/sources.list | sed 's/^deb /deb-src /' |
      $SUDO tee /etc/apt/sources.list.d/varrow-connect-src.list >/dev/null
  fi
}

# fetch_debian_source FOLDER PACKAGE=VERSION: unpacks Debian's source of that version into
# FOLDER. A machine whose Qt is cached may have no deb-src entries or no index of them yet:
# they are added and read, and the fetch tried again. Fails when that try fails too (what
# it fetched before failing stays in FOLDER).
fetch_debian_source() {
  local folder=$1 wanted=$2
  (cd "$folder" && apt-get source -qq "$wanted" >&2) && return 0
  add_deb_src_entries
  $SUDO apt-get update -qq
  (cd "$folder" && apt-get source -qq "$wanted" >&2)
}
