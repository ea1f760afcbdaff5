#!/bin/sh
# Usage: with-private-bus.sh COMMAND [ARGS...]
# Runs a test on a private D-Bus session bus with a throw-away HOME and XDG folders, so the
# calendar store it starts (Evolution Data Server, started by the bus on demand) is its own
# and holds only the built-in calendars. Fails when a process of that session outlives it.
set -eu
T=$(mktemp -d)
trap 'rm -rf "$T"' EXIT
mkdir -p "$T/home" "$T/config" "$T/data" "$T/cache" "$T/runtime"
chmod 700 "$T/runtime"

SUPPORT=$(cd "$(dirname "$0")" && pwd)
. "$SUPPORT/store-sanitizer-options.sh"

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

# The store's services leave once the bus is gone: give them up to 5 s.
i=0
left=""
while [ $i -lt 50 ]; do
    left=$(grep -lsa "HORLUNE_PRIVATE_BUS=$T" /proc/[0-9]*/environ 2>/dev/null | cut -d/ -f3 || true)
    [ -z "$left" ] && break
    sleep 0.1
    i=$((i + 1))
done
if [ -n "$left" ]; then
    echo "with-private-bus: processes outlived the session:" >&2
    for p in $left; do ps -o pid=,cmd= -p "$p" >&2 || true; done
    kill $left 2>/dev/null || true
    exit 99
fi
exit $rc
