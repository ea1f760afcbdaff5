#!/usr/bin/env bash
# Does the app's heap grow as it runs? Runs the soak test (tests/app/tst_Soak.cpp: the whole
# app ticking through simulated time, converting and writing Recent) under heaptrack twice,
# over the first simulated hours and then over many more: memory that grows with time shows as
# a higher peak in the long run. A third, plain long run reports the heap in use after 48
# simulated hours (by then it has done everything once, daylight-saving changes included) and
# at its end; under heaptrack that figure would count heaptrack's own bookkeeping. Fails when
# either grows by more than the allowance.
#
#   bench/soak-memory.sh [short-hours] [long-hours]      default 48 and 168 (a week)
#
# SOAK_BUILD=DIR uses the tst_Soak already built in DIR instead of building build-soak/.
# SOAK_ALLOWANCE_KB is the growth tolerated for allocator and timing noise (default 256).
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/../scripts/lib.sh"

SHORT=${1:-48}
LONG=${2:-168}
ALLOWANCE_KB=${SOAK_ALLOWANCE_KB:-256}

section "dependencies"
"$ROOT/scripts/setup-deps"

if [[ -n ${SOAK_BUILD:-} ]]; then
    SOAK=$SOAK_BUILD/tests/tst_Soak
else
    section "build (build-soak/, RelWithDebInfo)"
    configure build-soak -DCMAKE_BUILD_TYPE=RelWithDebInfo -DHORLUNE_BUILD_BENCH=OFF >/dev/null
    build build-soak --target tst_Soak
    SOAK=$ROOT/build-soak/tests/tst_Soak
fi

OUT=$(mktemp -d)
trap 'rm -rf "$OUT"' EXIT

# soak NAME HOURS [wrapper...]: runs the soak over HOURS simulated hours into $OUT/NAME.log.
soak() {
    local name=$1 hours=$2
    shift 2
    # QtTest gives up on a test function after 5 minutes unless told otherwise.
    if ! QT_QPA_PLATFORM=offscreen LC_ALL=C.UTF-8 HORLUNE_SOAK_HOURS=$hours QTEST_FUNCTION_TIMEOUT=86400000 \
        "$@" "$SOAK" >"$OUT/$name.log" 2>&1; then
        cat "$OUT/$name.log" >&2
        echo "FAIL: the soak over $hours hours did not pass" >&2
        exit 1
    fi
    grep -hE 'ticks over|heap in use' "$OUT/$name.log" | sed 's/^QINFO *: *[^ ]* */    /' >&2
}

# peak HOURS: the soak over HOURS simulated hours under heaptrack; prints its peak heap in bytes.
peak() {
    local hours=$1
    soak "heaptrack-$hours" "$hours" heaptrack -o "$OUT/soak-$hours"
    heaptrack_print --print-leaks 0 --print-allocators 0 --print-peaks 0 --print-temporary 0 \
        "$OUT"/soak-"$hours".*[zg][sz]* 2>/dev/null >"$OUT/summary-$hours.txt"
    grep -E '^(peak heap|total memory leaked)' "$OUT/summary-$hours.txt" | sed 's/^/    /' >&2
    # heaptrack prints sizes with a unit (1000-based): 12.34M.
    sed -n 's/^peak heap memory consumption: *//p' "$OUT/summary-$hours.txt" | awk '{
        n = $1 + 0; u = substr($1, length($1))
        if (u == "K") n *= 1e3; else if (u == "M") n *= 1e6; else if (u == "G") n *= 1e9
        printf "%.0f\n", n }'
}

section "soak over the first $SHORT simulated hours"
short_peak=$(peak "$SHORT")
section "soak over $LONG simulated hours"
long_peak=$(peak "$LONG")

section "soak over $LONG simulated hours without heaptrack"
soak plain "$LONG"

section "result"
read -r warm_hours warm_heap end_heap < <(sed -n \
    's/.*heap in use after \([0-9]*\) simulated hours: \([0-9]*\) bytes, at the end: \([0-9]*\) bytes.*/\1 \2 \3/p' \
    "$OUT/plain.log") || true
awk -v s="$short_peak" -v l="$long_peak" -v sh="$SHORT" -v lh="$LONG" -v wh="${warm_hours:-0}" \
    -v w="${warm_heap:-0}" -v e="${end_heap:-0}" -v a="$ALLOWANCE_KB" 'BEGIN {
    printf "peak heap over the first %s h: %.2f MB; over %s h: %.2f MB (%+.1f KB)\n",
        sh, s / 1e6, lh, l / 1e6, (l - s) / 1e3
    if (w > 0)
        printf "heap in use after %s h: %.2f MB; at the end of %s h: %.2f MB (%+.1f KB)\n",
            wh, w / 1e6, lh, e / 1e6, (e - w) / 1e3
    printf "allowance %d KB\n", a
    exit (l - s > a * 1e3 || e - w > a * 1e3) ? 1 : 0
}' || { echo "FAIL: the heap grows with simulated time" >&2; exit 1; }
