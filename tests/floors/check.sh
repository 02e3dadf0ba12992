#!/usr/bin/env bash
# Holds the floors of src/: a folder's code uses only the folders on floors below it.
#   check.sh NM SRC DIR=LIBRARY ...
# NM is the nm of the toolchain, SRC the src/ folder, and each DIR=LIBRARY pair names a
# folder under SRC ("." for the files of SRC itself) with the static library it is built
# into, lowest floor first; folders of one library share a floor.
# Two rules, each fault one line, the exit status 1 when there is any:
#  - no file includes a header of a folder on a higher floor (and every file that
#    includes one of SRC's headers lies in a floor's folder);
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
        if (floor_of(file) + 0 < 0) {
          if (!(file in lost)) print file " is in no floor"
          lost[file] = 1
        } else if (floor_of(header) + 0 > floor_of(file) + 0) {
          print file " includes " header ", a header of a higher floor"
        }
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
  # One line per symbol: "LIBRARY[OBJECT]: NAME TYPE ...".
  "$nm" -A -P "$lib" 2>"$work/nm.err" | awk -v def="$work/def.$f" -v undef="$work/undef.$f" -v shared="$work/shared" '
    NF >= 3 && $3 ~ /^[A-Za-z]$/ {
      if ($3 == "U" || $3 == "w" || $3 == "v") { print $2 > undef; next }
      print $2 > def
      if ($1 ~ /\[Globals\.cpp\.o\]:$/) print $2 >> shared
    }'
  touch "$work/def.$f" "$work/undef.$f"
  sort -u -o "$work/def.$f" "$work/def.$f"
  sort -u -o "$work/undef.$f" "$work/undef.$f"
done
touch "$work/shared"
sort -u -o "$work/shared" "$work/shared"

# A symbol a floor needs is its own or a lower floor's when the lowest floor that
# defines it is not above it.
defs=() undefs=()
for ((f = 0; f <= floor; ++f)); do
  [ -f "$work/undef.$f" ] || continue
  defs+=("$work/def.$f") undefs+=("$work/undef.$f")
done
while IFS=$'\t' read -r f sym; do
  fault "${names[$f]} needs $(echo "$sym" | c++filt), defined only above it"
done < <(
  awk '
    FNR == 1 { kind = FILENAME; sub(/^.*\//, "", kind); n = split(kind, part, "."); f = part[n] + 0; kind = part[1] }
    kind == "shared" { shared[$0] = 1; next }
    kind == "def" { if (!($0 in lowest) || f < lowest[$0]) lowest[$0] = f; next }
    kind == "undef" && ($0 in lowest) && lowest[$0] > f && !($0 in shared) { print f "\t" $0 }
  ' "$work/shared" "${defs[@]}" "${undefs[@]}"
)

if [ "$faults" -gt 0 ]; then
  echo "$faults fault(s) against the floors"
  exit 1
fi
echo "The floors hold."
