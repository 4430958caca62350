#!/usr/bin/env bash
# Runs the real program and checks its bytes, its writes, its status and its standard error.
#
#   program_test.sh Linux|Windows [EMULATOR] PROGRAM
set -euo pipefail
export LC_ALL=C # The system's reasons, in English.

system=$1
program=("${@:2}")
expected=$(dirname "$0")/expected_output.txt
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT

fail() {
  echo "FAILED: $*" >&2
  exit 1
}

# check CASE STATUS ERROR COMMAND...: the command ends with STATUS, and its standard error is
# exactly the line ERROR, or empty.
check() {
  local status=0
  echo "case: $1" >&2
  # A signal that our own caller ignores would stay ignored, and hide a fault.
  env --default-signal "${@:4}" 2>"$tmp/err" || status=$?
  printf %s "${3:+$3$'\n'}" | diff - "$tmp/err" >&2 || fail "standard error"
  [ "$status" -eq "$2" ] || fail "status $status, not $2"
}

# check_writes CASE STATUS ERROR [STRACE_OPTION]: as check, and all ten writes are tried once each.
check_writes() {
  local sizes
  # LeakSanitizer cannot work in a traced process.
  # shellcheck disable=SC2094 # strace only watches the file.
  ASAN_OPTIONS=detect_leaks=0 check "${@:1:3}" strace -f -qq -o "$tmp/trace" -P "$tmp/out" \
    --trace=write --signal=none "${@:4}" "${program[@]}" >"$tmp/out"
  sizes=$(sed -E 's/.*", ([0-9]+)\).*/\1/' "$tmp/trace" | xargs)
  [ "$sizes" = "23 8 23 8 23 23 23 23 23 21" ] || fail "writes of $sizes bytes"
}

lost="float: cannot write to standard output"
case $system in
  Windows) full="Disk full" broken="Not ready" ;;
  *) full="No space left on device" broken="Input/output error" ;;
esac

# Written in full.
check "to a file" 0 "" "${program[@]}" >"$tmp/out"
cmp "$expected" "$tmp/out"
check "to a pipe, with arguments" 0 "" "${program[@]}" --help 3 | cmp "$expected" -
check_writes "in ten writes" 0 ""

# Nobody is there to receive it.
check "closed" 0 "" "${program[@]}" >&-
check "read-only" 0 "" "${program[@]}" 1</dev/null
exec 3> >(:)
wait $!
check "the reader has gone" 0 "" "${program[@]}" >&3
check_writes "no reader, yet every write is tried" 0 "" --inject=write:error=EPIPE

# Any other failure.
check "device full" 1 "$lost: $full" "${program[@]}" >/dev/full
check_writes "one write fails" 1 "$lost: $broken" --inject=write:error=EIO:when=3
# Wine retries a short write itself, so output_windows_test.cpp makes its own.
if [ "$system" != Windows ]; then
  check_writes "one write is short" 1 "$lost" --inject=write:retval=5:when=3
  check "a short write, then the file size limit" 1 "$lost: File too large" \
    prlimit --fsize=100 "${program[@]}" >"$tmp/out"
  head -c 100 "$expected" | cmp - "$tmp/out"
fi
