# Shared by the scripts in this folder; source it, don't run it.

ROOT=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
JOBS=$(nproc 2>/dev/null || echo 2)

section() {
    printf '\n==== %s ==== (%ds)\n' "$*" "$SECONDS"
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

# run_ctest DIR: runs the tests built in DIR, keeping ctest's output in DIR/ctest.log.
run_ctest() {
    (cd "$ROOT/$1" && ctest --output-on-failure -j"$JOBS" 2>&1 | tee ctest.log)
}

# passed_tests DIR...: how many tests passed in the last run_ctest of each DIR, summed.
passed_tests() {
    local total=0 dir n
    for dir in "$@"; do
        n=$(sed -n 's/^.*tests passed, 0 tests failed out of \([0-9]*\)$/\1/p' "$ROOT/$dir/ctest.log" | tail -n 1)
        total=$((total + ${n:-0}))
    done
    echo "$total"
}

# Sanitizer settings for anything built with -fsanitize=address,undefined: every finding fails.
export_sanitizer_options() {
    export ASAN_OPTIONS="halt_on_error=1:abort_on_error=1:detect_leaks=1:detect_stack_use_after_return=1:check_initialization_order=1:strict_init_order=1"
    export UBSAN_OPTIONS="halt_on_error=1:abort_on_error=1:print_stacktrace=1"
    export LSAN_OPTIONS="suppressions=$ROOT/scripts/lsan.supp:print_suppressions=0"
}
