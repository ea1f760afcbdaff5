#pragma once

#include <QEasingCurve>

namespace horlune {

// A damped spring as an easing curve, given as designers give springs: the response (the
// period of the undamped motion, in seconds) and the damping fraction (1 = critically
// damped, no overshoot; below 1 it overshoots and settles).
class SpringEasing {
public:
    SpringEasing() = delete;

    // The side pane slides in and out without overshoot.
    static QEasingCurve paneCurve();
    static int paneDuration();
    // Reordered clocks bounce a little into place.
    static QEasingCurve reorderCurve();
    static int reorderDuration();

    // The spring's progress (0 at rest, 1 at the target) after t seconds.
    static double position(double t, double response, double dampingFraction);
    // Milliseconds until the motion stays within 0.1 % of its distance.
    static int settlingDuration(double response, double dampingFraction);
};

}  // namespace horlune
