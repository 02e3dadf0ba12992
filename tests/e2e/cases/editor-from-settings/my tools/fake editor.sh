#!/bin/sh
echo "fake editor got [$1]"
