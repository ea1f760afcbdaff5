#!/usr/bin/env bash
# What the app costs while it just shows the time, beside GNOME Clocks showing the same eight
# cities: CPU and context switches per second over a minute of idling with 8 analog clocks
# (second hands), with 8 digital clocks and with the planner's 8 rows, frames drawn per minute, the time from exec to
# the first mapped window and to the first drawing into it, resident memory and the shared
# objects mapped. The start of a bare Qt 6 Widgets window with 8 analog faces is timed in the
# same run, for scale: on a shared machine start times move by tens of milliseconds from one
# minute to the next.
#
# Horlune runs with two profiles: a first start's (the eight cities, nothing else) and a
# returning user's (the eight cities, a full Recent list and calendar access allowed, which
# must not bring the calendar store's libraries in at start). A third idles in the panel: the
# eight digital clocks with the panel item on (the session gets a bare watcher, watcher.py),
# measured after its window was closed as a window manager closes it.
#
#   bench/idle-bench.sh            Release build in build-bench/, then every run (about 8 min)
#
# Each idle run gets its own Xvfb, D-Bus session and throw-away HOME and XDG folders; the app's
# profile is seeded through its own stores (horlune_seed_profile) and the app run once before
# the measured start, as the start timings discard a warm-up launch. Environment:
#   IDLE_BUILD=DIR   build directory (default build-bench, shared with scripts/bench)
#   IDLE_SECONDS     measured window (default 60), IDLE_SETTLE (default 10) before it
#   START_RUNS       launches timed per app and round (default 5, after a discarded warm-up)
#   START_ROUNDS     rounds of launches (default 3)
#   IDLE_DISPLAY     X display number to use (default 93)
#   IDLE_OUT         where run folders go (default a temporary folder, kept for reading)
#   NO_PEER=1        skip GNOME Clocks
#   IDLE_COLD=1      no earlier run before each Horlune profile's measured one: a first start
#                    ever, with nothing in the cache folder (the icons are drawn from SVG)
#   IDLE_PARTS       which measurements: "idle starts" (default), or one of them
#   IDLE_APPS        which idle profiles (default "horlune-analog horlune-digital horlune-planner
#                    horlune-returning horlune-panel", and GNOME Clocks unless NO_PEER=1)
# Runs by hand, as root or through sudo for the packages; CI does not run it.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/../scripts/lib.sh"

BUILD=${IDLE_BUILD:-build-bench}
DUR=${IDLE_SECONDS:-60}
SETTLE=${IDLE_SETTLE:-10}
START_RUNS=${START_RUNS:-5}
START_ROUNDS=${START_ROUNDS:-3}
DN=${IDLE_DISPLAY:-93}
OUT=${IDLE_OUT:-$(mktemp -d /tmp/horlune-idle.XXXXXX)}
HERE=$ROOT/bench/idle
# GNOME Clocks' own world clocks: these eight cities, in this order.
CITIES=("London" "New York" "Tokyo" "Sydney" "Los Angeles" "Berlin" "Mumbai" "São Paulo")

section "dependencies"
"$ROOT/scripts/setup-deps" --idle-bench

section "build ($BUILD/, Release)"
configure "$BUILD" -DCMAKE_BUILD_TYPE=Release -DHORLUNE_BUILD_APP=ON -DHORLUNE_BUILD_TESTS=OFF \
    -DHORLUNE_BUILD_BENCH=ON >/dev/null
build "$BUILD" --target horlune horlune_seed_profile horlune_reference_clock
APP=$ROOT/$BUILD/src/horlune
REFERENCE=$ROOT/$BUILD/bench/horlune_reference_clock
SEED=$ROOT/$BUILD/bench/horlune_seed_profile
TOOLS=$ROOT/$BUILD/idle-tools
mkdir -p "$TOOLS"
for tool in startwatch damagecount closewindow; do
    if [[ ! -x $TOOLS/$tool || $HERE/$tool.c -nt $TOOLS/$tool ]]; then
        # shellcheck disable=SC2046
        gcc -O2 -Wall -o "$TOOLS/$tool" "$HERE/$tool.c" $(pkg-config --cflags --libs x11 xdamage)
    fi
done
echo "runs in $OUT"

# A fresh HOME and XDG tree under $1 for one session.
fresh_profile() {
    local base=$1
    rm -rf "$base"
    mkdir -p "$base"/{home,config,data,cache,state,runtime}
    chmod 700 "$base/runtime"
    export HOME="$base/home" XDG_CONFIG_HOME="$base/config" XDG_DATA_HOME="$base/data" \
        XDG_CACHE_HOME="$base/cache" XDG_STATE_HOME="$base/state" XDG_RUNTIME_DIR="$base/runtime"
    unset GSETTINGS_BACKEND SESSION_MANAGER DBUS_SESSION_BUS_ADDRESS
    # No accessibility bus runs in these sessions; GTK would otherwise look for one.
    export NO_AT_BRIDGE=1
}

XVFB_PID=
start_xvfb() {
    if [[ -e /tmp/.X11-unix/X$DN || -e /tmp/.X$DN-lock ]]; then
        echo "display :$DN is in use; set IDLE_DISPLAY" >&2
        return 1
    fi
    Xvfb ":$DN" -screen 0 1920x1080x24 -nolisten tcp >"$1" 2>&1 &
    XVFB_PID=$!
    for _ in $(seq 100); do
        [[ -S /tmp/.X11-unix/X$DN ]] && return 0
        sleep 0.05
    done
    echo "Xvfb :$DN did not start" >&2
    return 1
}

stop_pid() {
    local p=$1
    kill "$p" 2>/dev/null || return 0
    for _ in $(seq 50); do
        kill -0 "$p" 2>/dev/null || return 0
        sleep 0.1
    done
    kill -9 "$p" 2>/dev/null || true
}

# Session services (portal, dconf ...) left behind by a session, found by its HOME.
reap_leftovers() {
    local home=$1 p
    sleep 2
    for p in $(ls /proc | grep -E '^[0-9]+$'); do
        [[ $p == "$$" ]] && continue
        if tr '\0' '\n' 2>/dev/null </proc/"$p"/environ | grep -qx "HOME=$home"; then
            stop_pid "$p"
        fi
    done
}

# The command line of an app: horlune-analog, horlune-digital, horlune-planner (a first start's
# profile in each style), horlune-returning (a returning user's, analog clocks), clocks,
# reference (a bare Qt 6 Widgets window with 8 analog faces, its unchanging parts cached) or
# empty (a blank Qt window of the app's default size).
app_cmd() {
    case $1 in
        horlune-*) echo "$APP" ;;
        clocks) echo "gnome-clocks" ;;
        reference) echo "$REFERENCE --cache-static" ;;
        empty) echo "$REFERENCE --empty" ;;
    esac
}

# seed NAME CONFIG_HOME: the app's preferences under CONFIG_HOME.
seed() {
    local conf=$2/Horlune/Horlune.conf
    case $1 in
        horlune-analog) "$SEED" "$conf" analog "${CITIES[@]}" ;;
        horlune-digital) "$SEED" "$conf" digital "${CITIES[@]}" ;;
        horlune-planner) "$SEED" "$conf" planner "${CITIES[@]}" ;;
        horlune-returning) "$SEED" --returning "$conf" analog "${CITIES[@]}" ;;
        horlune-panel) "$SEED" --panel "$conf" digital "${CITIES[@]}" ;;
        clocks | reference | empty) ;;
    esac
}

# Runs inside the session: GNOME Clocks' world clocks, and the services a logged-in desktop
# already has running (settings portal, accessibility bus), so they are not part of a start.
SESSION_SETUP='
    gsettings set org.gnome.clocks world-clocks "$(cat "$HERE/gnome-clocks-world.gvariant")"
    gsettings set org.gnome.clocks geolocation false
    gdbus call --session --timeout 20 --dest org.freedesktop.portal.Desktop \
        --object-path /org/freedesktop/portal/desktop --method org.freedesktop.portal.Settings.Read \
        org.gnome.desktop.interface clock-format >/dev/null 2>&1 || true
    gdbus call --session --timeout 20 --dest org.a11y.Bus --object-path /org/a11y/bus \
        --method org.a11y.Bus.GetAddress >/dev/null 2>&1 || true
    sleep 2
'

# idle NAME: one idle measurement into $OUT/idle-NAME/.
idle() {
    local name=$1 dir=$OUT/idle-$1
    mkdir -p "$dir"
    (
        rc=0
        fresh_profile "$dir/s"
        seed "$name" "$XDG_CONFIG_HOME"
        # errexit does not reach into a subshell on the left of ||: a display in use must end it here.
        start_xvfb "$dir/xvfb.log" || exit 1
        export DISPLAY=:$DN XVFB_PID HERE TOOLS dir DUR SETTLE PANEL= WARMUP=
        [[ $name != horlune-panel ]] || PANEL=1
        [[ $name != horlune-* || -n ${IDLE_COLD:-} ]] || WARMUP=1
        export CMD=$(app_cmd "$name")
        dbus-run-session -- bash -c "$SESSION_SETUP"'
            if [[ -n $PANEL ]]; then
                /usr/bin/python3 "$HERE/watcher.py" --registered "$dir/items.txt" >"$dir/watcher.log" 2>&1 &
                for _ in $(seq 100); do
                    gdbus call --session --dest org.freedesktop.DBus --object-path /org/freedesktop/DBus \
                        --method org.freedesktop.DBus.NameHasOwner org.kde.StatusNotifierWatcher 2>/dev/null |
                        grep -q true && break
                    sleep 0.1
                done
            fi
            if [[ -n $WARMUP ]]; then
                # An earlier run, as any user of eight cities has had: what it keeps (the icon
                # cache) is there for the measured one. Gone before it, or that one would hand
                # over to it.
                $CMD >"$dir/warmup.log" 2>&1 &
                w=$!
                sleep 6
                kill "$w"
                wait "$w" || true
                # Its panel item is not the one measured.
                [[ -z $PANEL ]] || : >"$dir/items.txt"
            fi
            "$TOOLS/startwatch" -t 60 -o "$dir/start.txt" -- $CMD >"$dir/app.log" 2>&1 &
            sw=$!
            for _ in $(seq 600); do [[ -s $dir/start.txt ]] && break; sleep 0.1; done
            [[ -s $dir/start.txt ]] || { echo "no window" >&2; kill $sw; exit 1; }
            pid=$(sed -n "s/.*pid=\([0-9]*\).*/\1/p" "$dir/start.txt")
            win=$(sed -n "s/.*win=\(0x[0-9a-f]*\).*/\1/p" "$dir/start.txt")
            sleep "$SETTLE"
            if [[ -n $PANEL ]]; then
                # Into the panel: the window closed, the process still there, no window left to draw.
                [[ -s $dir/items.txt ]] || { echo "no panel item" >&2; kill "$pid"; exit 1; }
                "$TOOLS/closewindow" "$win"
                for _ in $(seq 100); do xwininfo -id "$win" >/dev/null 2>&1 || break; sleep 0.1; done
                xwininfo -id "$win" >/dev/null 2>&1 && { echo "the window stayed" >&2; kill "$pid"; exit 1; }
                sleep "$SETTLE"
                kill -0 "$pid" || { echo "the app ended with its window" >&2; exit 1; }
                echo "frames=0 (no window)" >"$dir/damage.txt"
                dc=
            else
                "$TOOLS/damagecount" -w "$win" -t "$DUR" >"$dir/damage.txt" 2>&1 &
                dc=$!
            fi
            python3 "$HERE/measure.py" --pid "$pid" --also xvfb="$XVFB_PID" --duration "$DUR" --out "$dir/idle.json"
            [[ -z $dc ]] || wait $dc
            if command -v xwd >/dev/null && command -v convert >/dev/null; then
                xwd -root | convert xwd:- -crop 1300x800+0+0 "$dir/shot.png" || true
            fi
            kill "$pid"
            wait $sw || true
        ' >"$dir/session.log" 2>&1 || rc=$?
        stop_pid "$XVFB_PID"
        reap_leftovers "$dir/s/home"
        exit $rc
    ) || {
        echo "idle run $name failed; see $dir/session.log" >&2
        return 1
    }
}

# starts NAME...: launches of each app in one session, as the user's second start of the day:
# caches warm, desktop services running. Each app gets a block of a discarded warm-up and then
# START_RUNS launches in a row, so every timed launch finds the caches as its own last launch
# left them (taking turns launch by launch measured every app slower here, as if each paid for
# the others' launches). START_ROUNDS rounds of blocks, in a rotating order, spread a slow
# minute on a shared machine over all apps. Each Horlune profile has a config folder of its
# own (the session's is GNOME Clocks'), set for its launches only.
starts() {
    local dir=$OUT/starts name
    mkdir -p "$dir"
    (
        rc=0
        fresh_profile "$dir/s"
        PROFILES=$dir/s/profiles
        for name in "$@"; do
            mkdir -p "$OUT/start-$name"
            [[ $name != horlune-* ]] || seed "$name" "$PROFILES/$name"
        done
        # errexit does not reach into a subshell on the left of ||: a display in use must end it here.
        start_xvfb "$dir/xvfb.log" || exit 1
        export DISPLAY=:$DN HERE TOOLS OUT START_RUNS START_ROUNDS PROFILES
        local cmds=()
        for name in "$@"; do cmds+=("$name=$(app_cmd "$name")"); done
        export CMDS=$(printf '%s\n' "${cmds[@]}")
        dbus-run-session -- bash -c "$SESSION_SETUP"'
            mapfile -t entries <<<"$CMDS"
            for round in $(seq 0 $((START_ROUNDS - 1))); do
                for k in "${!entries[@]}"; do
                    entry=${entries[$(((k + round) % ${#entries[@]}))]}
                    name=${entry%%=*}
                    config=$XDG_CONFIG_HOME
                    [[ ! -d $PROFILES/$name ]] || config=$PROFILES/$name
                    for i in $(seq 0 "$START_RUNS"); do
                        out=$OUT/start-$name/raw.txt
                        ((i > 0)) || out=$OUT/start-$name/warmup.txt
                        XDG_CONFIG_HOME=$config "$TOOLS/startwatch" -k -t 60 -- ${entry#*=} 2>>"$OUT/start-$name/app.log" >>"$out"
                        sleep 1.5
                    done
                done
            done
        ' >"$dir/session.log" 2>&1 || rc=$?
        stop_pid "$XVFB_PID"
        reap_leftovers "$dir/s/home"
        exit $rc
    ) || {
        echo "start runs failed; see $dir/session.log" >&2
        return 1
    }
}

PARTS=${IDLE_PARTS:-idle starts}
read -ra APPS <<<"${IDLE_APPS:-horlune-analog horlune-digital horlune-planner horlune-returning horlune-panel}"
[[ ${NO_PEER:-0} == 1 || -n ${IDLE_APPS:-} ]] || APPS+=(clocks)
[[ " $PARTS " == *" idle "* ]] || APPS=()
for name in "${APPS[@]}"; do
    section "idle: $name (${SETTLE} s settle, ${DUR} s measured)"
    idle "$name"
done
START_APPS=(horlune-analog horlune-returning reference empty)
[[ ${NO_PEER:-0} == 1 ]] || START_APPS+=(clocks)
if [[ " $PARTS " == *" starts "* ]]; then
    section "start: ${START_APPS[*]} ($START_ROUNDS rounds of a warm-up and $START_RUNS launches each)"
    starts "${START_APPS[@]}"
fi

section "figures"
python3 "$HERE/report.py" "$OUT"
