/*
 * Answers GNOME Shell's search calls over D-Bus by handing them to SearchService, keeping no
 * results of its own between calls. A search returns only encoded ids; the shell sends ids back to
 * get their texts, and one id again to activate a result.
 */
#include "GnomeSearchAdaptor.h"

#include <QDBusMetaType>

#include "SearchService.h"

namespace horlune {

GnomeSearchAdaptor::GnomeSearchAdaptor(QObject* object, SearchService& service)
    : QDBusAbstractAdaptor(object), service_(service) {}

void GnomeSearchAdaptor::registerTypes() {
    // Qt D-Bus cannot marshal the reply of GetResultMetas() until this type is registered, so this
    // must run before calls are served.
    qDBusRegisterMetaType<QList<QVariantMap>>();
}

QStringList GnomeSearchAdaptor::GetInitialResultSet(const QStringList& terms) {
    QStringList ids;
    // The shell splits the query into words; {"5pm", "Tokyo"} is searched as "5pm Tokyo".
    for (const SearchResultID& id : service_.find(terms.join(u' '))) ids.append(id.encoded());
    return ids;
}

QStringList GnomeSearchAdaptor::GetSubsearchResultSet(const QStringList&, const QStringList& terms) {
    // A longer query can name another place or turn into a time: search again.
    return GetInitialResultSet(terms);
}

QList<QVariantMap> GnomeSearchAdaptor::GetResultMetas(const QStringList& identifiers) {
    QList<QVariantMap> metas;
    for (const SearchInterpreter::Result& r : service_.describe(identifiers)) {
        metas.append({{QStringLiteral("id"), r.id},
                      {QStringLiteral("name"), r.name},
                      {QStringLiteral("description"), r.description},
                      {QStringLiteral("gicon"), SearchService::kAppID},
                      {QStringLiteral("clipboardText"), r.clipboardText}});
    }
    return metas;
}

void GnomeSearchAdaptor::ActivateResult(const QString& identifier, const QStringList&, uint timestamp) {
    // The id alone tells the service what was chosen, so the search terms are ignored.
    service_.activate(identifier, SearchService::kShowAction, timestamp);
}

void GnomeSearchAdaptor::LaunchSearch(const QStringList&, uint timestamp) {
    service_.launch(timestamp);
}

}  // namespace horlune
