#include "SearchProvider.h"

#include <QCoreApplication>
#include <QTimer>

#include "GnomeSearchAdaptor.h"
#include "KRunnerAdaptor.h"
#include "SearchService.h"
#include "platform/DesktopSettings.h"
#include "platform/SystemContext.h"

namespace horlune {
namespace {

SystemContext::HourCycle hourCycle(DesktopSettings::ClockFormat format) {
    using Format = DesktopSettings::ClockFormat;
    return format == Format::twentyFourHour ? SystemContext::HourCycle::h23
           : format == Format::twelveHour   ? SystemContext::HourCycle::h12
                                            : SystemContext::HourCycle::locale;
}

}  // namespace

SearchProvider::SearchProvider(QDBusConnection bus, QObject* parent)
    : QObject(parent), bus_(std::move(bus)), service_(std::make_unique<SearchService>()) {
    GnomeSearchAdaptor::registerTypes();
    KRunnerAdaptor::registerTypes();
    // Adaptors belong to the object they export, which deletes them.
    new GnomeSearchAdaptor(this, *service_);
    new KRunnerAdaptor(this, *service_);
}

SearchProvider::~SearchProvider() {
    if (!bus_.isConnected()) return;
    bus_.unregisterService(SearchService::kServiceName);
    bus_.unregisterObject(SearchService::kObjectPath);
}

bool SearchProvider::start() {
    if (!bus_.isConnected()) return false;
    service_->prepare();
    desktop_ = std::make_unique<DesktopSettings>(bus_);
    connect(desktop_.get(), &DesktopSettings::clockFormatChanged, this,
            [](DesktopSettings::ClockFormat format) { SystemContext::setHourCycle(hourCycle(format)); });
    // Started by the bus, it has no reason to outlive it. Qt tells no one when the bus goes;
    // the connection only reads as closed.
    auto* watch = new QTimer(this);
    connect(watch, &QTimer::timeout, this, [this] {
        if (!bus_.isConnected()) QCoreApplication::quit();
    });
    watch->start(kBusCheckMs);
    if (!bus_.registerObject(SearchService::kObjectPath, this, QDBusConnection::ExportAdaptors)) return false;
    return bus_.registerService(SearchService::kServiceName);
}

}  // namespace horlune
