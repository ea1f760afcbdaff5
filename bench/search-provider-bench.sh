#!/usr/bin/env bash
# The search provider's latency and memory over a private session bus that starts it as the
# desktop's would: bench/search-provider-bench.sh [BUILD_DIR] (default build-bench, Release;
# scripts/bench builds it). See search-provider-bench.py for what it measures.
set -euo pipefail
ROOT=$(cd "$(dirname "$0")/.." && pwd)
BUILD=$(cd "${1:-$ROOT/build-bench}" && pwd)
PROVIDER=$BUILD/src/horlune-search-provider
[[ -x $PROVIDER ]] || { echo "no $PROVIDER: build the target horlune-search-provider" >&2; exit 1; }
T=$(mktemp -d)
trap 'rm -rf "$T"' EXIT
mkdir -p "$T/home" "$T/config/Horlune" "$T/data/dbus-1/services" "$T/cache" "$T/runtime"
chmod 700 "$T/runtime"
printf '[D-BUS Service]\nName=io.github.horlune.Horlune.SearchProvider\nExec=%s\n' "$PROVIDER" \
    >"$T/data/dbus-1/services/io.github.horlune.Horlune.SearchProvider.service"
env -i PATH=/usr/local/bin:/usr/bin:/bin HOME="$T/home" XDG_CONFIG_HOME="$T/config" XDG_DATA_HOME="$T/data" \
    XDG_CACHE_HOME="$T/cache" XDG_RUNTIME_DIR="$T/runtime" LANG=C.UTF-8 LC_ALL=en_US.UTF-8 TZ=America/New_York \
    COLD_RUNS="${COLD_RUNS:-5}" WARM_ROUNDS="${WARM_ROUNDS:-30}" dbus-run-session -- python3 "$ROOT/bench/search-provider-bench.py"
