#pragma once

#include <QElapsedTimer>
#include <QObject>
#include <QStringList>
#include <QTimer>
#include <atomic>
#include <thread>

#include "search/SearchInterpreter.h"

namespace horlune {

class PlaceDirectory;

// The search provider's process: answers queries from the whole directory of places, made in
// the background from the start (the catalog answers while it is made, for the first second
// at most); hands chosen results to the app over the bus; ends after a while without calls, as
// bus-started services do.
class SearchService : public QObject {
    Q_OBJECT

public:
    static inline const QString kAppID = QStringLiteral("io.github.horlune.Horlune");
    static inline const QString kServiceName = QStringLiteral("io.github.horlune.Horlune.SearchProvider");
    static inline const QString kObjectPath = QStringLiteral("/io/github/horlune/Horlune/SearchProvider");
    // The app's actions (org.freedesktop.Application.ActivateAction), each with a result id.
    static inline const QString kShowAction = QStringLiteral("show-search-result");
    static inline const QString kAddCityAction = QStringLiteral("add-city");
    static constexpr int kIdleExitMs = 120000;
    // The first queries wait for the catalog until this long after the start (past it, making
    // the catalog on the query's own thread): the desktop shows nothing from a provider slower
    // than that.
    static constexpr int kCatalogBudgetMs = 180;

    explicit SearchService(QObject* parent = nullptr);
    ~SearchService() override;

    // Starts making the catalog and then the whole directory in the background.
    void prepare();

    QList<SearchResultID> find(const QString& query);
    // Results for ids the shell hands back; ids that do not parse are left out.
    QList<SearchInterpreter::Result> describe(const QStringList& ids);
    QList<SearchInterpreter::Result> describe(const QList<SearchResultID>& ids);
    // Asks the app (started by the bus if need be) to show a result; false for a bad id.
    bool activate(const QString& id, const QString& action, quint32 timestamp);
    // Brings the app forward.
    void launch(quint32 timestamp);

    SearchInterpreter::Context context() const;

Q_SIGNALS:
    // A call arrived: restarts the idle wait.
    void used();

private:
    QElapsedTimer started_;
    std::atomic<bool> hasCatalog_{false};
    std::atomic<const PlaceDirectory*> directory_{nullptr};
    std::thread loading_;
    QTimer idle_;
};

}  // namespace horlune
