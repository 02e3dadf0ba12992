#!/usr/bin/env bash
# Holds the floors of src/: a folder's code uses only the folders on floors below it.
#   check.sh NM SRC DIR=LIBRARY ...
# NM is the nm of the toolchain, SRC the src/ folder, and each DIR=LIBRARY pair names a
# folder under SRC ("." for the files of SRC itself) with the static library it is built
# into, lowest floor first; folders of one library share a floor.
# Two rules, each fault one line, the exit status 1 when there is any:
#  - no file includes a header of a folder on a higher floor;
#  - no library needs a symbol that only a library of a higher floor defines. Static
#    libraries let such a symbol through whenever the linker happens to have pulled in
#    its object already, so the linker alone cannot refuse it.
# The shared objects are the one exception: they are built once at the top
# (shell/Globals.cpp) and reached from every floor through the pointers their own
# floor declares.
set -u
nm=$1
src=$2
shift 2

dirs=() libs=() floors=()
floor=-1 last=""
for pair in "$@"; do
  dir=${pair%%=*} lib=${pair#*=}
  [ "$lib" != "$last" ] && floor=$((floor + 1)) && last=$lib
  dirs+=("$dir") libs+=("$lib") floors+=("$floor")
done

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
faults=0
fault() {
  echo "$1"
  faults=$((faults + 1))
}

# Includes: the floor of a path under SRC is the floor of the longest folder that
# holds it.
folders=""
for i in "${!dirs[@]}"; do folders+="${dirs[$i]}=${floors[$i]} "; done
while IFS= read -r line; do fault "$line"; done < <(
  cd "$src" && find . -type f \( -name '*.cpp' -o -name '*.h' \) | sed 's|^\./||' | sort > "$work/files"
  xargs grep -H '^[[:space:]]*#[[:space:]]*include[[:space:]]*"' < "$work/files" |
    awk -v folders="$folders" -v files="$work/files" '
      BEGIN {
        n = split(folders, pairs, " ")
        for (i = 1; i <= n; ++i) { split(pairs[i], kv, "="); dir[i] = kv[1]; fl[i] = kv[2] }
        while ((getline f < files) > 0) have[f] = 1
      }
      function floor_of(path,   i, best, len) {
        best = -1; len = -1
        for (i = 1; i <= n; ++i) {
          if (dir[i] == ".") {
            if (path !~ /\// && len < 0) { best = fl[i]; len = 0 }
          } else if (index(path, dir[i] "/") == 1 && length(dir[i]) > len) {
            best = fl[i]; len = length(dir[i])
          }
        }
        return best
      }
      {
        file = substr($0, 1, index($0, ":") - 1)
        header = $0; sub(/^[^"]*"/, "", header); sub(/".*$/, "", header)
        if (!(header in have)) next
        if (floor_of(header) + 0 > floor_of(file) + 0) print file " includes " header ", a header of a higher floor"
      }'
)

# Symbols. Each library once, in floor order.
seen=() names=()
for i in "${!libs[@]}"; do
  lib=${libs[$i]}
  [[ " ${seen[*]-} " == *" $lib "* ]] && continue
  seen+=("$lib")
  f=${floors[$i]}
  names[$f]=$(basename "$lib")
  if [ ! -f "$lib" ]; then
    fault "$lib is not built"
    continue
  fi
  "$nm" -P --defined-only "$lib" 2>/dev/null | awk 'NF >= 2 && $2 ~ /^[A-Za-z]$/ {print $1}' | sort -u > "$work/def.$f"
  "$nm" -P --undefined-only "$lib" 2>/dev/null | awk 'NF >= 2 {print $1}' | sort -u > "$work/undef.$f"
  "$nm" -A -P --defined-only "$lib" 2>/dev/null | awk '$1 ~ /\[Globals\.cpp\.o\]:$/ {print $2}' >> "$work/shared"
done
touch "$work/shared"
sort -u -o "$work/shared" "$work/shared"

top=$floor
for ((f = 0; f <= top; ++f)); do
  [ -f "$work/undef.$f" ] || continue
  # What this floor and those below it define, and what only the floors above define.
  : > "$work/below"
  for ((g = 0; g <= f; ++g)); do
    [ -f "$work/def.$g" ] && cat "$work/def.$g" >> "$work/below"
  done
  sort -u -o "$work/below" "$work/below"
  : > "$work/above"
  for ((g = f + 1; g <= top; ++g)); do
    [ -f "$work/def.$g" ] && cat "$work/def.$g" >> "$work/above"
  done
  sort -u -o "$work/above" "$work/above"
  comm -23 "$work/undef.$f" "$work/below" | comm -12 - "$work/above" | comm -23 - "$work/shared" > "$work/up"
  while IFS= read -r sym; do
    fault "${names[$f]} needs $(echo "$sym" | c++filt), defined only above it"
  done < "$work/up"
done

if [ "$faults" -gt 0 ]; then
  echo "$faults fault(s) against the floors"
  exit 1
fi
echo "The floors hold."
