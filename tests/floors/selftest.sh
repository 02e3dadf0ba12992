#!/usr/bin/env bash
# The floor check over a fixture of two floors: the lower one includes a header of the
# higher one and calls a function only the higher one defines; it also reaches a shared
# object defined above, which is allowed. Exactly the two faults must be found.
#   selftest.sh NM FIXTURE_SRC LOW_LIBRARY HIGH_LIBRARY
set -u
here=$(cd "$(dirname "$0")" && pwd)
out=$(bash "$here/check.sh" "$1" "$2" "low=$3" "high=$4")
status=$?
expected="low/Low.cpp includes high/High.h, a header of a higher floor
$(basename "$3") needs High(), defined only above it
2 fault(s) against the floors"
if [ "$status" -ne 1 ] || [ "$out" != "$expected" ]; then
  echo "status $status, output:"
  echo "$out"
  echo "expected status 1 and:"
  echo "$expected"
  exit 1
fi
echo "The check finds what it must."
