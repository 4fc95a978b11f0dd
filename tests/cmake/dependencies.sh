#!/usr/bin/env bash
# What the build reads from the system, checked against what setup.sh installs: every file the
# configure step found belongs to a package setup.sh names (directly or through that package's
# dependencies), and a file missing from the machine stops the configure step with the name of
# the package to install.
#
# Usage: dependencies.sh <source folder> <build folder>
set -u
src=$(cd "$1" && pwd)
build=$(cd "$2" && pwd)
passed=0
failed=0
check() {
  local what=$1
  shift
  if "$@"; then passed=$((passed + 1)); echo "ok   - $what"; else failed=$((failed + 1)); echo "FAIL - $what"; fi
}

# setup.sh's own list, read from the script rather than copied here.
eval "$(sed -n '/^packages=(/,/)/p' "$src/setup.sh")"
in_setup() { local p; for p in "${packages[@]}"; do [ "$p" = "$1" ] && return 0; done; return 1; }

# The package and what it depends on, three levels down (pkg-config -> pkgconf -> pkgconf-bin).
closure() {
  local level=0 frontier=("$1") next seen=" $1 " p d
  while [ $level -lt 3 ] && [ ${#frontier[@]} -gt 0 ]; do
    next=()
    for p in "${frontier[@]}"; do
      for d in $(dpkg-query -W -f='${Depends},${Pre-Depends}' "$p" 2>/dev/null |
                 tr ',|' '\n\n' | sed -E 's/\(.*\)//; s/:any//; s/^ +//; s/ +$//' | grep .); do
        case $seen in *" $d "*) ;; *) seen="$seen$d "; next+=("$d") ;; esac
      done
    done
    frontier=("${next[@]}")
    level=$((level + 1))
  done
  echo "$seen"
}
# owned_by FILE PACKAGE: dpkg says the file (links followed) belongs to PACKAGE or one it pulls in.
owned_by() {
  local owner
  owner=$(dpkg -S "$(readlink -f "$1")" 2>/dev/null | head -n 1 | cut -d: -f1)
  [ -n "$owner" ] || { echo "    $1 belongs to no Debian package"; return 1; }
  case $(closure "$2") in *" $owner "*) return 0 ;; esac
  echo "    $1 belongs to $owner, which installing $2 does not bring"
  return 1
}

list=$build/system-files.tsv
check "the configure step listed what it found ($list)" test -s "$list"
while IFS=$'\t' read -r what file package; do
  [ -n "$what" ] || continue
  check "$what: setup.sh installs $package" in_setup "$package"
  check "$what: $file comes with $package" owned_by "$file" "$package"
done <"$list"

# A file missing from the machine, as the configure step sees it: its cache entry points nowhere.
refused_naming() { # refused_naming VARIABLE PACKAGE [more cmake arguments]
  local var=$1 package=$2 out
  shift 2
  rm -rf "$scratch"
  if out=$(cmake -S "$src" -B "$scratch" "-D$var=/nonexistent/$var" "$@" 2>&1); then
    echo "    the configure step went on without $var"
    return 1
  fi
  if ! grep -q "install Debian's $package" <<<"$out" || ! grep -q "sudo apt-get install .*$package" <<<"$out"; then
    echo "$out" | tail -n 8 | sed 's/^/    /'
    return 1
  fi
}
scratch=$(mktemp -d "${TMPDIR:-/tmp}/nodeweave-configure.XXXXXX")
trap 'rm -rf "$scratch"' EXIT
while read -r var package extra; do
  check "without $var the configure step stops and names $package" refused_naming "$var" "$package" $extra
done <<'CASES'
NODEWEAVE_LABEL_TYPEFACE fonts-dejavu-extra
IRRLICHT_INCLUDE_DIR libirrlicht-dev
GIF_LIBRARY libgif-dev
NODEWEAVE_TOOL_xdotool xdotool -DNODEWEAVE_TESTS=ON
NODEWEAVE_TOOL_python3 python3 -DNODEWEAVE_TESTS=ON
CASES

echo "dependencies: $passed passed, $failed failed"
[ "$failed" -eq 0 ]
