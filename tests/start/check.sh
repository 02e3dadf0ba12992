#!/usr/bin/env bash
# Holds what a start of Plenkor runs before its first screen: the building of the shared
# objects, and nothing a start does not need.
#   check.sh NM SRC DIR=LIBRARY ...
# NM is the nm of the toolchain, SRC the src/ folder, and the DIR=LIBRARY pairs are the
# floors' folders and libraries, as the floor check takes them (only the libraries are
# read here). Each fault one line, the exit status 1 when there is any:
#  - no file under SRC includes <iostream>, and no object builds the standard streams (a
#    header may include it for a file): its eight streams would be built at every start,
#    and the console has streams of its own;
#  - no object runs code at start (a dynamic initializer: a table of strings or vectors,
#    any object not made of constants), but the objects that must, named below.
set -u
nm=$1
src=$2
shift 2

# The objects that may run code at start, each for its reason:
#   Globals.cpp   the shared objects, built there in their order;
#   Files.cpp     the hooks the tests set on the file calls (their destructors are noted);
#   Settings.cpp  the property tree's headers, which mark their "none" built.
allowed=" Globals.cpp.o Files.cpp.o Settings.cpp.o "

faults=0
fault() {
  echo "$1"
  faults=$((faults + 1))
}

while IFS= read -r file; do
  fault "$file includes <iostream>"
done < <(cd "$src" && grep -rlE --include='*.cpp' --include='*.h' '^[[:space:]]*#[[:space:]]*include[[:space:]]*<iostream>' . |
  sed 's|^\./||' | sort)

seen=" "
for pair in "$@"; do
  lib=${pair#*=}
  [[ "$seen" == *" $lib "* ]] && continue
  seen+="$lib "
  if [ ! -f "$lib" ]; then
    fault "$lib is not built"
    continue
  fi
  # One line per symbol: "LIBRARY[OBJECT]: NAME TYPE ...". The streams are built by
  # std::ios_base::Init (GCC 12) or ios_base_library_init (GCC 13 on), which the header
  # makes every file that includes it need.
  while IFS= read -r line; do fault "$line"; done < <(
    "$nm" -A -P "$lib" 2>/dev/null | awk -v lib="$(basename "$lib")" -v allowed="$allowed" '
      NF >= 3 {
        object = $1; sub(/^.*\[/, "", object); sub(/\]:$/, "", object)
        where = lib "[" object "]"
        if ($2 == "_ZNSt8ios_base4InitC1Ev" || $2 == "_ZSt21ios_base_library_initv") {
          if (!(where in streams)) print where " builds the standard streams at start"
          streams[where] = 1
        } else if ($2 ~ /^_GLOBAL__sub_I_/ && $3 ~ /^[Tt]$/ && index(allowed, " " object " ") == 0) {
          if (!(where in code)) print where " runs code at start"
          code[where] = 1
        }
      }'
  )
done

if [ "$faults" -gt 0 ]; then
  echo "$faults fault(s) against a lean start"
  exit 1
fi
echo "The start builds only the shared objects."
