/*
 * Computes the motion of a damped spring and wraps two parameter sets as Qt easing curves. Each
 * curve stretches Qt's progress from 0 to 1 over its own settling time, so an animation keeps the
 * spring's real speed only when run for the matching duration.
 */
#include "SpringEasing.h"

#include <cmath>
#include <numbers>

namespace horlune {
namespace {

constexpr double kPaneResponse = 0.25, kPaneDamping = 1.0;
constexpr double kReorderResponse = 0.5, kReorderDamping = 0.85;

// QEasingCurve's custom type takes a plain function, so each spring gets its own.
qreal paneProgress(qreal p) {
    static const double seconds = SpringEasing::paneDuration() / 1000.0;
    // The spring is still slightly off target when the time is up, so the end is set to exactly 1.
    return p >= 1 ? 1.0 : SpringEasing::position(p * seconds, kPaneResponse, kPaneDamping);
}

qreal reorderProgress(qreal p) {
    static const double seconds = SpringEasing::reorderDuration() / 1000.0;
    return p >= 1 ? 1.0 : SpringEasing::position(p * seconds, kReorderResponse, kReorderDamping);
}

}  // namespace

double SpringEasing::position(double t, double response, double zeta) {
    const double omega = 2 * std::numbers::pi / response;                    // undamped angular frequency
    // Handled apart because omegaD would be 0 at a damping of 1, and the formula below divides by
    // it.
    if (zeta >= 1.0) return 1.0 - (1.0 + omega * t) * std::exp(-omega * t);  // critically damped
    const double omegaD = omega * std::sqrt(1.0 - zeta * zeta);
    const double decay = std::exp(-zeta * omega * t);
    return 1.0 - decay * (std::cos(omegaD * t) + zeta * omega / omegaD * std::sin(omegaD * t));
}

int SpringEasing::settlingDuration(double response, double zeta) {
    const double step = 0.005;
    double lastOutside = 0;
    for (double t = 0; t < 10 * response; t += step) {
        // Keeps the last sample outside, not the first inside, since a bouncing spring passes the
        // target and leaves it again. The pane's last one is near 0.365 s, giving about 370 ms.
        if (std::abs(1.0 - position(t, response, zeta)) > 0.001) lastOutside = t;
    }
    return int(std::ceil((lastOutside + step) * 1000));
}

QEasingCurve SpringEasing::paneCurve() {
    QEasingCurve c;
    c.setCustomType(&paneProgress);
    return c;
}

int SpringEasing::paneDuration() {
    return settlingDuration(kPaneResponse, kPaneDamping);
}

QEasingCurve SpringEasing::reorderCurve() {
    QEasingCurve c;
    c.setCustomType(&reorderProgress);
    return c;
}

int SpringEasing::reorderDuration() {
    return settlingDuration(kReorderResponse, kReorderDamping);
}

}  // namespace horlune
