#pragma once

#include <QString>
#include <QStringList>
#include <QtGlobal>
#include <mutex>

namespace horlune::test {

// While it lives, the warnings of the app's category ("horlune") are kept here instead of
// printed; the rest still goes to the previous handler.
class LogCapture {
public:
    LogCapture() {
        std::lock_guard lock(mutex());
        current() = this;
        previous_ = qInstallMessageHandler(&handle);
    }
    ~LogCapture() {
        std::lock_guard lock(mutex());
        qInstallMessageHandler(previous_);
        current() = nullptr;
    }
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    QStringList warnings() const {
        std::lock_guard lock(mutex());
        return warnings_;
    }

private:
    static void handle(QtMsgType type, const QMessageLogContext& context, const QString& text) {
        std::unique_lock lock(mutex());
        LogCapture* self = current();
        if (self && qstrcmp(context.category, "horlune") == 0) {
            // Anything but a warning is a wrong level, and shows as one.
            self->warnings_ << (type == QtWarningMsg ? text : QStringLiteral("[not a warning] ") + text);
            return;
        }
        const QtMessageHandler previous = self ? self->previous_ : nullptr;
        lock.unlock();
        if (previous) previous(type, context, text);
    }
    static std::mutex& mutex() {
        static std::mutex m;
        return m;
    }
    static LogCapture*& current() {
        static LogCapture* c = nullptr;
        return c;
    }

    QtMessageHandler previous_ = nullptr;
    QStringList warnings_;
};

}  // namespace horlune::test
