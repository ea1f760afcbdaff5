#pragma once

#include <QDBusConnection>
#include <QObject>
#include <memory>

namespace horlune {

class DesktopSettings;
class SearchService;

// The search provider on the session bus: one object answering both GNOME Shell's and
// KRunner's interfaces under the provider's own name, in the desktop's 12- or 24-hour clock.
class SearchProvider : public QObject {
    Q_OBJECT

public:
    static constexpr int kBusCheckMs = 2000;

    explicit SearchProvider(QDBusConnection bus = QDBusConnection::sessionBus(), QObject* parent = nullptr);
    ~SearchProvider() override;

    // Registers the object and the name and starts loading; false when the bus or the name
    // is taken.
    bool start();
    SearchService& service() { return *service_; }

private:
    QDBusConnection bus_;
    std::unique_ptr<SearchService> service_;
    std::unique_ptr<DesktopSettings> desktop_;
};

}  // namespace horlune
