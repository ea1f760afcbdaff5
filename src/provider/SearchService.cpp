#include "SearchService.h"

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingCall>
#include <QThread>

#include "model/ClockStore.h"
#include "model/PlaceDirectory.h"
#include "platform/PreferencesStore.h"
#include "platform/SingleInstance.h"
#include "platform/SystemContext.h"
#include "platform/TimeZoneDatabase.h"

namespace horlune {
namespace {

// A timestamp of 0 means none is known and gives an empty map; 1234 gives "_TIME1234".
QVariantMap platformData(quint32 timestamp) {
    QVariantMap data;
    // X11's startup notification id carries the time of the user's action.
    if (timestamp != 0)
        data.insert(QStringLiteral("desktop-startup-id"), QStringLiteral("_TIME%1").arg(timestamp));
    return data;
}

void callApp(const QString& method, const QVariantList& arguments) {
    QDBusMessage call = QDBusMessage::createMethodCall(SearchService::kAppID,
                                                       SingleInstance::objectPath(SearchService::kAppID),
                                                       QStringLiteral("org.freedesktop.Application"), method);
    call.setArguments(arguments);
    // The bus starts the app when it is not running; nothing waits for its answer.
    call.setAutoStartService(true);
    QDBusConnection::sessionBus().asyncCall(call, 25000);
}

}  // namespace

// The catalog budget counts from here, not from prepare(). The idle timer also starts here, so a
// process that is never called still ends after two minutes.
SearchService::SearchService(QObject* parent) : QObject(parent) {
    started_.start();
    idle_.setSingleShot(true);
    idle_.setInterval(kIdleExitMs);
    connect(&idle_, &QTimer::timeout, qApp, &QCoreApplication::quit);
    connect(this, &SearchService::used, &idle_, qOverload<>(&QTimer::start));
    idle_.start();
}

// The thread writes to this object's members, and destroying a joinable std::thread would
// terminate the process.
SearchService::~SearchService() {
    if (loading_.joinable()) loading_.join();
}

void SearchService::prepare() {
    if (loading_.joinable()) return;
    loading_ = std::thread([this] {
        // The catalog first, to answer while the rest is made.
        PlaceDirectory::catalog();
        hasCatalog_.store(true);
        directory_.store(&PlaceDirectory::full());
    });
}

SearchInterpreter::Context SearchService::context() const {
    const SystemContext& system = SystemContext::current();
    // The app may have changed the clocks since the last query.
    PreferencesStore& preferences = PreferencesStore::standard();
    preferences.sync();
    const ClockStore store(preferences);
    return {system.now(), TimeZoneDatabase::shared().currentZone(), store.cities(), system.localeName(),
            directory_.load()};
}

QList<SearchResultID> SearchService::find(const QString& query) {
    Q_EMIT used();
    // The catalog is made in tens of milliseconds and answers until the whole directory is,
    // most of a second later: waiting for that would only make the desktop give up on us.
    while (!hasCatalog_.load() && !directory_.load() && started_.elapsed() < kCatalogBudgetMs)
        QThread::msleep(2);
    return SearchInterpreter::interpret(query, context());
}

QList<SearchInterpreter::Result> SearchService::describe(const QStringList& ids) {
    QList<SearchResultID> parsed;
    for (const QString& text : ids) {
        if (const auto id = SearchResultID::parse(text)) parsed.append(*id);
    }
    return describe(parsed);
}

QList<SearchInterpreter::Result> SearchService::describe(const QList<SearchResultID>& ids) {
    Q_EMIT used();
    if (ids.isEmpty()) return {};
    return SearchInterpreter::describe(ids, context());
}

bool SearchService::activate(const QString& id, const QString& action, quint32 timestamp) {
    Q_EMIT used();
    if (!SearchResultID::parse(id)) return false;
    if (action != kShowAction && action != kAddCityAction) return false;
    callApp(QStringLiteral("ActivateAction"), {action, QVariantList{id}, platformData(timestamp)});
    return true;
}

void SearchService::launch(quint32 timestamp) {
    Q_EMIT used();
    callApp(QStringLiteral("Activate"), {platformData(timestamp)});
}

}  // namespace horlune
