#!/bin/sh
# Stands for vi: an argument "+!cmd" or "-c!cmd" runs cmd through a shell.
for a in "$@"; do
  case "$a" in
    +!*) sh -c "${a#+!}" ;;
    -c!*) sh -c "${a#-c!}" ;;
  esac
  echo "fake editor got [$a]"
done
