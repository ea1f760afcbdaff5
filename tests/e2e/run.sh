#!/bin/sh
# Usage: run.sh HORLUNE_BINARY ARTIFACTS_DIR [ROAD...]
# Runs roads (roads.py test names, all when none are given) against the real app on a virtual
# X screen of its own, on a private session bus, in a throw-away home: the calendar store that
# bus starts on demand keeps its files there too. Screenshots, accessibility trees and the
# app's output of failed roads land in ARTIFACTS_DIR.
set -eu
[ $# -ge 2 ] || { echo "usage: $0 HORLUNE_BINARY ARTIFACTS_DIR [ROAD...]" >&2; exit 2; }
APP=$(realpath "$1")
ARTIFACTS=$(realpath -m "$2")
shift 2
HERE=$(cd "$(dirname "$0")" && pwd)

T=$(mktemp -d)
XVFB=""
cleanup() {
    [ -n "$XVFB" ] && kill "$XVFB" 2>/dev/null && wait "$XVFB" 2>/dev/null
    rm -rf "$T"
}
trap cleanup EXIT
trap 'exit 143' TERM INT
SUPPORT="$HERE/../support"
. "$SUPPORT/private-session.sh"
make_session_folders
mkdir -p "$ARTIFACTS"
# What an earlier run left would pass for this one's: kept apart in previous/, not lost.
rm -rf "$ARTIFACTS/previous"
mkdir -p "$ARTIFACTS/previous"
find "$ARTIFACTS" -maxdepth 1 -type f \( -name '*.png' -o -name '*.log' -o -name '*.tree.txt' \) \
    -exec mv -t "$ARTIFACTS/previous" {} +

# The first free display: Xvfb writes its number once it takes connections. A start that
# fails on a loaded machine is tried once more, each attempt with its own log.
start_xvfb() {
    log="$ARTIFACTS/xvfb$1.log"
    : >"$T/display"
    Xvfb -displayfd 3 -screen 0 1280x800x24 -nolisten tcp 3>"$T/display" 2>"$log" &
    XVFB=$!
    i=0
    while [ ! -s "$T/display" ]; do
        i=$((i + 1))
        if [ $i -gt 300 ] || ! kill -0 "$XVFB" 2>/dev/null; then
            echo "run.sh: Xvfb did not start (attempt${1:- 1}):" >&2
            cat "$log" >&2
            kill "$XVFB" 2>/dev/null && wait "$XVFB" 2>/dev/null
            XVFB=""
            return 1
        fi
        sleep 0.1
    done
}
start_xvfb "" || start_xvfb "-2" || exit 1
DISPLAY=:$(cat "$T/display")

# A sanitized app uses the calendar store's libraries.
. "$SUPPORT/store-sanitizer-options.sh"

# Ten minutes, or the monkey's time and five minutes more.
LIMIT=$(awk -v m="${MONKEY_MINUTES:-0}" 'BEGIN { s = int(m * 60) + 300; print (s > 600 ? s : 600) }')

set +e
# env -i: nothing of the caller's desktop leaks in (its bus, its display, its settings). The
# memory settings backend keeps the accessibility bus launcher off the caller's dconf.
# timeout signals the whole process group: the bus, the store's services, the app.
timeout "$LIMIT" env -i \
    PATH=/usr/local/bin:/usr/bin:/bin \
    HOME="$T/home" \
    XDG_CONFIG_HOME="$T/config" \
    XDG_DATA_HOME="$T/data" \
    XDG_CACHE_HOME="$T/cache" \
    XDG_RUNTIME_DIR="$T/runtime" \
    DISPLAY="$DISPLAY" \
    LANG=C.UTF-8 \
    GSETTINGS_BACKEND=memory \
    HORLUNE_PRIVATE_BUS="$T" \
    MONKEY_SEED="${MONKEY_SEED-}" MONKEY_MINUTES="${MONKEY_MINUTES-}" MONKEY_REPLAY="${MONKEY_REPLAY-}" \
    MONKEY_QUITS="${MONKEY_QUITS-}" \
    ASAN_OPTIONS="${ASAN_OPTIONS-}" UBSAN_OPTIONS="${UBSAN_OPTIONS-}" LSAN_OPTIONS="${LSAN_OPTIONS-}" \
    dbus-run-session -- /usr/bin/python3 -B "$HERE/roads.py" --app "$APP" --artifacts "$ARTIFACTS" \
    --scratch "$T" "$@"
rc=$?
set -e

reap_session run.sh || exit 99
exit $rc
