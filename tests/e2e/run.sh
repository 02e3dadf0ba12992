#!/usr/bin/env bash
# End-to-end sessions: each folder under cases/ is one learner session.
#   plenkor.ini, source files ...   copied into a fresh working folder
#   setup                           shell commands run in that folder first (optional):
#                                   for what git cannot hold (FIFOs, links to devices,
#                                   files of many megabytes)
#   input                           what the learner types (none: end of input at once)
#   expect                          the console transcript, UTF-8
#   expect-files/NAME               files the session must leave behind (optional)
#   expect-absent                   names of files the session must not leave (optional)
#   exit                            the expected exit code (optional, default 0;
#                                   124 for a session the time limit stops)
#   limit                           the session's own time limit in seconds (optional)
#   pty                             run under a pseudo-terminal (optional, empty): stdin is
#                                   a terminal, where byte 0x04 at the start of a line is
#                                   Ctrl+D; the terminal echoes nothing and keeps line ends
# Every session runs under a time limit (E2E_LIMIT seconds, 60 unless set): a session
# that waits for ever fails.
# Only what varies is masked: times, dates and the banner's build line. The banner's
# platform word follows the deliverable under test.
# Usage: run.sh EXECUTABLE [EMULATOR] [CASE ...]
set -u
exe=$(readlink -f "$1"); shift
emu=${1:-}; [ $# -gt 0 ] && shift
here=$(cd "$(dirname "$0")" && pwd)
cases=("$@")
[ ${#cases[@]} -gt 0 ] || cases=($(ls "$here/cases"))

platform="x64"
case "$(basename "$exe")" in *Win32*) platform="Win32" ;; esac

mask() {
  sed -E \
    -e 's/\([0-9.]+, [0-9.]+\) msec =\(ReadFile/(T, T) msec =(ReadFile/g' \
    -e 's/\([0-9.]+, [0-9.]+, [0-9.]+\) msec =\(ReadFile/(T, T, T) msec =(ReadFile/g' \
    -e 's/-?[0-9]+(\.[0-9]+)? (msec|sec)|1 micro second or less/<time>/g' \
    -e 's/^Built with .*/Built with <compiler>/' \
    -e 's/[A-Z][a-z]{2} [A-Z][a-z]{2} [ 0-9][0-9] [0-9]{2}:[0-9]{2}:[0-9]{2} [0-9]{4}/<date>/g' \
    -e 's/作成日時：[0-9]+年[0-9]+月[0-9]+日 [0-9]+時[0-9]+分[0-9]+秒/作成日時：<date>/g'
}

expected() {
  mask < "$1" | sed -e "s/  x64  R_/  ${platform}  R_/"
}

limit=${E2E_LIMIT:-60}
passed=0; failed=0
for name in "${cases[@]}"; do
  src="$here/cases/$name"
  work=$(mktemp -d)
  cp -r "$src/." "$work/"
  rm -rf "$work/expect" "$work/expect-files" "$work/expect-absent" "$work/input" "$work/exit" "$work/setup" \
    "$work/limit" "$work/pty"
  if [ -f "$src/setup" ] && ! (cd "$work" && bash "$src/setup"); then
    echo "[$name] setup failed"; failed=$((failed + 1)); rm -rf "$work"; continue
  fi
  input=/dev/null; [ -f "$src/input" ] && input="$src/input"
  want_exit=0; [ -f "$src/exit" ] && want_exit=$(cat "$src/exit")
  case_limit=$limit; [ -f "$src/limit" ] && case_limit=$(cat "$src/limit")
  run=($emu "$exe")
  if [ -f "$src/pty" ]; then
    run=(env SHELL=/bin/sh script -q -E never -e -c "stty -onlcr; exec $(printf '%q ' "${run[@]}")" /dev/null)
  fi
  (cd "$work" && VISUAL=true EDITOR=true timeout $case_limit "${run[@]}" < "$input" > "$work/.transcript" 2>&1)
  got_exit=$?
  ok=1
  [ "$got_exit" = 124 ] && [ "$want_exit" != 124 ] && echo "[$name] still running after $case_limit seconds"
  if [ "$got_exit" != "$want_exit" ]; then
    echo "[$name] exit code $got_exit, expected $want_exit"; ok=0
  fi
  if ! diff <(expected "$src/expect") <(mask < "$work/.transcript") > "$work/.diff"; then
    echo "[$name] transcript differs (< expected, > got):"; cat "$work/.diff"; ok=0
  fi
  if [ -d "$src/expect-files" ]; then
    for f in "$src/expect-files"/*; do
      b=$(basename "$f")
      if [ ! -f "$work/$b" ]; then
        echo "[$name] missing file $b"; ok=0
      elif ! diff <(expected "$f") <(mask < "$work/$b") > "$work/.diff"; then
        echo "[$name] file $b differs (< expected, > got):"; cat "$work/.diff"; ok=0
      fi
    done
  fi
  if [ -f "$src/expect-absent" ]; then
    while read -r b; do
      [ -n "$b" ] && [ -e "$work/$b" ] && { echo "[$name] file $b should not exist"; ok=0; }
    done < "$src/expect-absent"
  fi
  if [ $ok = 1 ]; then passed=$((passed + 1)); else failed=$((failed + 1)); fi
  rm -rf "$work"
done
echo "$passed passed, $failed failed"
[ $failed = 0 ]
