/*
 * Declares the D-Bus face that GNOME Shell calls; the public slots are the exported methods, so
 * their names and parameter types are part of the wire interface and cannot be changed freely.
 */
#pragma once

#include <QDBusAbstractAdaptor>
#include <QList>
#include <QStringList>
#include <QVariantMap>

namespace horlune {

class SearchService;

// GNOME Shell's search provider interface (org.gnome.Shell.SearchProvider2). The shell sends
// the query split into terms.
class GnomeSearchAdaptor : public QDBusAbstractAdaptor {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.gnome.Shell.SearchProvider2")

public:
    GnomeSearchAdaptor(QObject* object, SearchService& service);

    // To be called before the object is exported, so that replies can be marshalled.
    static void registerTypes();

public Q_SLOTS:
    QStringList GetInitialResultSet(const QStringList& terms);
    QStringList GetSubsearchResultSet(const QStringList& previousResults, const QStringList& terms);
    QList<QVariantMap> GetResultMetas(const QStringList& identifiers);
    void ActivateResult(const QString& identifier, const QStringList& terms, uint timestamp);
    void LaunchSearch(const QStringList& terms, uint timestamp);

private:
    // Not owned; the slots forward to it, so it has to be alive whenever a call arrives.
    SearchService& service_;
};

}  // namespace horlune
