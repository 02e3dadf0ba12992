#!/usr/bin/env bash
# The start check over a fixture of three files: one includes <iostream>, one builds a
# table of strings at start, one holds only constants. Exactly the first two must be
# found (a compiler may also see the first file run code at start: the streams).
#   selftest.sh NM FIXTURE_SRC FIXTURE_LIBRARY
set -u
here=$(cd "$(dirname "$0")" && pwd)
out=$(bash "$here/check.sh" "$1" "$2" "fixture=$3")
status=$?
lib=$(basename "$3")
ok=1
[ "$status" -eq 1 ] || ok=0
for want in "Streams.cpp includes <iostream>" "$lib[Streams.cpp.o] builds the standard streams at start" \
            "$lib[Table.cpp.o] runs code at start"; do
  grep -qxF "$want" <<< "$out" || { echo "not found: $want"; ok=0; }
done
if grep -q "Clean" <<< "$out"; then
  echo "a file of constants was found at fault"
  ok=0
fi
if [ $ok = 0 ]; then
  echo "status $status, output:"
  echo "$out"
  exit 1
fi
echo "The check finds what it must."
