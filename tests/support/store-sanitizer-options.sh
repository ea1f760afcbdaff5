# Sourced by the scripts that run the calendar store's clients on a private bus
# (with-private-bus.sh, e2e/run.sh), with T set to their scratch folder and SUPPORT to this
# folder. In the sanitized build it adds the store libraries' leak suppressions to the
# build's own, and turns on the slow unwinder: GLib has no frame pointers, and only the slow
# unwinder sees the frames the entries name.
if [ -n "${LSAN_OPTIONS:-}" ]; then
    given=$(printf '%s\n' "$LSAN_OPTIONS" | tr ':' '\n' | sed -n 's/^suppressions=//p')
    { [ -n "$given" ] && cat "$given"; cat "$SUPPORT/eds-lsan.supp"; } >"$T/lsan.supp"
    [ -n "${ASAN_OPTIONS:-}" ] && ASAN_OPTIONS="$ASAN_OPTIONS:fast_unwind_on_malloc=0"
    LSAN_OPTIONS="$(printf '%s' "$LSAN_OPTIONS" | tr ':' '\n' | grep -v '^suppressions=' | tr '\n' ':')suppressions=$T/lsan.supp"
fi
