#pragma once
// Pure time arithmetic for the benchmark clock; no Qt GUI dependencies.
#include <cstdint>

struct HandAngles {
    double hour;  // degrees clockwise from 12 o'clock
    double minute;
    double second;
};

// Angles for a wall time h:m:s (h in 0..23). Hour and minute hands move
// continuously with the smaller units; the second hand jumps per second.
inline HandAngles handAngles(int h, int m, int s) {
    return {(h % 12) * 30.0 + m * 0.5 + s / 120.0, m * 6.0 + s * 0.1, s * 6.0};
}

// Milliseconds from nowMs (ms since the Unix epoch, UTC) to the next multiple
// of intervalMs. Never 0: exactly on a boundary waits a full interval.
inline int msToNextBoundary(std::int64_t nowMs, int intervalMs) {
    std::int64_t r = nowMs % intervalMs;
    if (r < 0) r += intervalMs;
    return static_cast<int>(intervalMs - r);
}
