#!/bin/sh
# Usage: with-private-bus.sh COMMAND [ARGS...]
# Runs a test on a private D-Bus session bus with a throw-away HOME and XDG folders, so the
# calendar store it starts (Evolution Data Server, started by the bus on demand) is its own
# and holds only the built-in calendars. Fails when a process of that session outlives it.
set -eu
T=$(mktemp -d)
trap 'rm -rf "$T"' EXIT

SUPPORT=$(cd "$(dirname "$0")" && pwd)
. "$SUPPORT/private-session.sh"
. "$SUPPORT/store-sanitizer-options.sh"
make_session_folders

set +e
# env -i: nothing of the caller's session leaks in (its bus address above all). The
# sanitizer settings of the sanitized build are passed on. timeout signals the whole
# process group, the bus and the store's services included.
timeout 300 env -i \
    PATH=/usr/local/bin:/usr/bin:/bin \
    HOME="$T/home" \
    XDG_CONFIG_HOME="$T/config" \
    XDG_DATA_HOME="$T/data" \
    XDG_CACHE_HOME="$T/cache" \
    XDG_RUNTIME_DIR="$T/runtime" \
    LANG=C.UTF-8 \
    LC_ALL=C.UTF-8 \
    QT_QPA_PLATFORM=offscreen \
    ${ASAN_OPTIONS:+ASAN_OPTIONS="$ASAN_OPTIONS"} \
    ${UBSAN_OPTIONS:+UBSAN_OPTIONS="$UBSAN_OPTIONS"} \
    ${LSAN_OPTIONS:+LSAN_OPTIONS="$LSAN_OPTIONS"} \
    HORLUNE_PRIVATE_BUS="$T" \
    dbus-run-session -- "$@"
rc=$?
set -e

reap_session with-private-bus || exit 99
exit $rc
