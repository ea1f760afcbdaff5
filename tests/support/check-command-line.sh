#!/bin/sh
# Usage: check-command-line.sh EXECUTABLE NAME VERSION
# --version and --help of an executable with no display, no session bus and no Qt platform
# set: the answer, its exit code, and a failed write reported as a failure.
set -u
exe=$1 name=$2 version=$3
T=$(mktemp -d)
trap 'rm -rf "$T"' EXIT

bare() {
    env -i PATH=/usr/bin:/bin HOME="$T" LANG=C.UTF-8 \
        ${ASAN_OPTIONS:+ASAN_OPTIONS="$ASAN_OPTIONS"} \
        ${UBSAN_OPTIONS:+UBSAN_OPTIONS="$UBSAN_OPTIONS"} \
        ${LSAN_OPTIONS:+LSAN_OPTIONS="$LSAN_OPTIONS"} \
        "$exe" "$@"
}
fail() {
    echo "FAIL: $*" >&2
    exit 1
}

out=$(bare --version) || fail "$name --version exited $?"
[ "$out" = "$name $version" ] || fail "$name --version printed '$out', want '$name $version'"

out=$(bare -platform offscreen --version) || fail "$name -platform offscreen --version exited $?"
[ "$out" = "$name $version" ] || fail "$name -platform offscreen --version printed '$out'"

out=$(bare --help) || fail "$name --help exited $?"
first=$(printf '%s\n' "$out" | head -n 1)
[ "$first" = "Usage: $name [OPTION]..." ] || fail "$name --help starts '$first'"
printf '%s\n' "$out" | grep -q -- '--version' || fail "$name --help names no --version"
[ "$(bare -h)" = "$out" ] || fail "$name -h differs from --help"

if bare --version >/dev/full; then fail "$name --version into a full device exited 0"; fi
echo "$name: --version and --help answer without a display"
