# Sourced by the scripts that run programs on a private session bus (with-private-bus.sh,
# e2e/run.sh), with T set to their scratch folder.

# The throw-away home and XDG folders the session's programs are given.
make_session_folders() {
    mkdir -p "$T/home" "$T/config" "$T/data" "$T/cache" "$T/runtime"
    chmod 700 "$T/runtime"
}

# reap_session NAME: the store's services leave once the bus is gone: give them up to 5 s.
# Those still there are named (after NAME, the calling script), killed, and fail the run.
reap_session() {
    i=0
    left=""
    while [ $i -lt 50 ]; do
        left=$(grep -lsa "HORLUNE_PRIVATE_BUS=$T" /proc/[0-9]*/environ 2>/dev/null | cut -d/ -f3 || true)
        [ -z "$left" ] && break
        sleep 0.1
        i=$((i + 1))
    done
    [ -z "$left" ] && return 0
    echo "$1: processes outlived the session:" >&2
    for p in $left; do ps -o pid=,cmd= -p "$p" >&2 || true; done
    kill $left 2>/dev/null || true
    return 1
}
