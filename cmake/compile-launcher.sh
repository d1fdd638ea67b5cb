#!/usr/bin/env bash
# The launcher of every compilation: ccache <compiler> <arguments...>, run from the build folder.
# A precompiled header is not byte for byte the same from one making to the next (GCC's), nor
# from one clone's folder to another's (clang's names its paths), and ccache keys every
# compilation that uses one on the header's bytes, so a cache that holds the users of another
# making of the same header misses them all. With CCACHE_PCH_EXTSUM ccache hashes
# <header>.sum instead when it exists: that file is written here, after the header is made,
# from what decides the header's contents, its preprocessed text with every macro and its
# command line, both without the folders of this clone.
set -euo pipefail
ccache=$1
shift
# ccache hashes the paths of the options it knows relative to CCACHE_BASEDIR, but not those passed
# through to clang's front end (-Xclang -include-pch <path>): those are made relative here.
passed=()
after_xclang=0
for argument in "$@"; do
  if [ $after_xclang = 1 ] && [ -n "${CCACHE_BASEDIR:-}" ] && [[ "$argument" == "$CCACHE_BASEDIR"/* ]]; then
    argument=$(realpath -m --relative-to="$PWD" "$argument")
  fi
  [ "$argument" = -Xclang ] && after_xclang=1 || after_xclang=0
  passed+=("$argument")
done
set -- "${passed[@]}"
output=""
previous=""
for argument in "$@"; do
  [ "$previous" = "-o" ] && output=$argument
  previous=$argument
done
if [[ "$output" != *.gch && "$output" != *.pch ]]; then
  exec "$ccache" "$@"
fi

sum=$output.sum
# A checksum left from an earlier header must never stand for a new one.
rm -f "$sum"
"$ccache" "$@"

# The same compilation, preprocessing only: without its output and dependency files and without
# clang's order to write a header.
preprocess=()
skip=0
arguments=("$@")
for index in "${!arguments[@]}"; do
  argument=${arguments[$index]}
  if [ $skip = 1 ]; then
    skip=0
  elif [ "$argument" = -Xclang ] && [ "${arguments[$((index + 1))]:-}" = -emit-pch ]; then
    skip=1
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
