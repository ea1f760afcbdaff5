# Shared by the scripts in this folder; source it, don't run it.

ROOT=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
JOBS=$(nproc 2>/dev/null || echo 2)

section() {
    printf '\n==== %s ====\n' "$*"
}

# configure DIR [cmake args...]: configure the tree into DIR (relative to the root).
configure() {
    local dir=$1
    shift
    cmake -S "$ROOT" -B "$ROOT/$dir" "$@"
}

build() {
    local dir=$1
    shift
    cmake --build "$ROOT/$dir" -j"$JOBS" "$@"
}

# Sanitizer settings for anything built with -fsanitize=address,undefined: every finding fails.
export_sanitizer_options() {
    export ASAN_OPTIONS="halt_on_error=1:abort_on_error=1:detect_leaks=1:detect_stack_use_after_return=1:check_initialization_order=1:strict_init_order=1"
    export UBSAN_OPTIONS="halt_on_error=1:abort_on_error=1:print_stacktrace=1"
    export LSAN_OPTIONS="suppressions=$ROOT/scripts/lsan.supp:print_suppressions=0"
}
