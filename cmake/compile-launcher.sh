#!/usr/bin/env bash
# The launcher of every compilation: ccache <compiler> <arguments...>, run from the build folder.
# GCC's precompiled header is not byte for byte the same from one making to the next, and ccache
# keys every compilation that uses one on the header's bytes, so a cache that holds the users of
# an earlier making of the same header misses them all. With CCACHE_PCH_EXTSUM ccache hashes
# <header>.gch.sum instead when it exists: that file is written here, after the header is made,
# from what decides the header's contents, its preprocessed text with every macro and its
# command line, both without the folders of this clone.
set -euo pipefail
ccache=$1
shift
output=""
previous=""
for argument in "$@"; do
  [ "$previous" = "-o" ] && output=$argument
  previous=$argument
done
if [[ "$output" != *.gch ]]; then
  exec "$ccache" "$@"
fi

sum=$output.sum
# A checksum left from an earlier header must never stand for a new one.
rm -f "$sum"
"$ccache" "$@"

# The same compilation, preprocessing only: without its output and dependency files.
preprocess=()
skip=0
for argument in "$@"; do
  if [ $skip = 1 ]; then
    skip=0
  elif [[ "$argument" =~ ^-(o|MF|MT|MQ)$ ]]; then
    skip=1
  elif [[ ! "$argument" =~ ^-(c|MD|MMD)$ ]]; then
    preprocess+=("$argument")
  fi
done
without_folders() { sed -e "s#$PWD#<build>#g" -e "s#${CCACHE_BASEDIR:-$PWD}#<source>#g"; }
{
  printf '%s\n' "${preprocess[@]}" | without_folders
  "${preprocess[@]}" -E -dD -P -o - | without_folders
} | sha256sum > "$sum.new"
mv "$sum.new" "$sum"
