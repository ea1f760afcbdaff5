#include "WallClockAlarm.h"

#include <QSocketNotifier>
#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdint>
#include <ctime>

#include <sys/timerfd.h>
#include <unistd.h>

#include "SystemContext.h"

namespace horlune {
namespace {

// Longer waits are armed for this long; nobody asks for more than a minute.
constexpr double kLongestWait = 86400.0;

// How long to wait for `at`, by the context's clock.
double waitFor(Instant at) {
    return std::clamp(at - SystemContext::current().now(), 0.0, kLongestWait);
}

}  // namespace

WallClockAlarm::WallClockAlarm(QObject* parent) : QObject(parent) {
    fallback_.setSingleShot(true);
    fallback_.setTimerType(Qt::PreciseTimer);
    connect(&fallback_, &QTimer::timeout, this, [this] {
        armedAt_.reset();
        Q_EMIT rang();
    });
    fd_ = ::timerfd_create(CLOCK_REALTIME, TFD_NONBLOCK | TFD_CLOEXEC);
    if (fd_ >= 0) {
        notifier_ = new QSocketNotifier(fd_, QSocketNotifier::Read, this);
        connect(notifier_, &QSocketNotifier::activated, this, &WallClockAlarm::readTimer);
    }
}

WallClockAlarm::~WallClockAlarm() {
    delete notifier_;
    if (fd_ >= 0) ::close(fd_);
}

void WallClockAlarm::arm(Instant at) {
    armedAt_ = at;
    fallback_.stop();
    const double wait = waitFor(at);
    if (fd_ < 0) {
        fallback_.start(std::chrono::milliseconds(std::int64_t(std::ceil(wait * 1000.0))));
        return;
    }
    // The same wait on the real-time clock, as an absolute time: that is what keeps counting
    // through a suspend and what the kernel can cancel when the clock is set.
    timespec now{};
    ::clock_gettime(CLOCK_REALTIME, &now);
    const std::int64_t waitNs = std::int64_t(std::ceil(wait * 1e9));
    itimerspec ringAt{};
    ringAt.it_value.tv_sec = now.tv_sec + time_t(waitNs / 1000000000);
    ringAt.it_value.tv_nsec = now.tv_nsec + long(waitNs % 1000000000);
    if (ringAt.it_value.tv_nsec >= 1000000000) {
        ringAt.it_value.tv_sec += 1;
        ringAt.it_value.tv_nsec -= 1000000000;
    }
    if (::timerfd_settime(fd_, TFD_TIMER_ABSTIME | TFD_TIMER_CANCEL_ON_SET, &ringAt, nullptr) != 0) {
        fallback_.start(std::chrono::milliseconds(std::int64_t(std::ceil(wait * 1000.0))));
    }
}

void WallClockAlarm::cancel() {
    armedAt_.reset();
    fallback_.stop();
    if (fd_ >= 0) {
        const itimerspec off{};
        ::timerfd_settime(fd_, 0, &off, nullptr);
    }
}

void WallClockAlarm::readTimer() {
    std::uint64_t expirations = 0;
    const ssize_t n = ::read(fd_, &expirations, sizeof expirations);
    if (n < 0 && errno == ECANCELED) {
        cancel();
        Q_EMIT clockChanged();
        return;
    }
    if (n != ssize_t(sizeof expirations)) return;  // woken without an expiry (EAGAIN)
    armedAt_.reset();
    Q_EMIT rang();
}

}  // namespace horlune
