/*
 * Declares the D-Bus face that KRunner calls: the public slots are the exported methods, and two
 * plain structures are their wire types. The structures need the stream operators and metatype
 * declarations below as well as a call of registerTypes() before they can be sent.
 */
#pragma once

#include <QDBusAbstractAdaptor>
#include <QDBusArgument>
#include <QList>
#include <QString>
#include <QVariantMap>

namespace horlune {

class SearchService;

// KRunner's D-Bus runner interface (org.kde.krunner1).
class KRunnerAdaptor : public QDBusAbstractAdaptor {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.kde.krunner1")

public:
    // (sssida{sv}): id, text, icon name, match type, relevance, properties.
    struct RemoteMatch {
        // Comes back unchanged as the matchID of Run().
        QString id;
        QString text;
        QString iconName;
        int type = 0;
        double relevance = 0;
        QVariantMap properties;
    };
    // (sss): id, text, icon name.
    struct RemoteAction {
        QString id;
        QString text;
        QString iconName;
    };

    // KRunner's match types.
    static constexpr int kPossibleMatch = 30;
    static constexpr int kExactMatch = 100;

    KRunnerAdaptor(QObject* object, SearchService& service);

    static void registerTypes();

public Q_SLOTS:
    // The types are spelled in full because moc records them as text, and Qt looks them up by that
    // name.
    QList<horlune::KRunnerAdaptor::RemoteAction> Actions();
    QList<horlune::KRunnerAdaptor::RemoteMatch> Match(const QString& query);
    void Run(const QString& matchID, const QString& actionID);
    // Nothing is kept between queries, so there is nothing to release when a session ends.
    void Teardown() {}

private:
    // Not owned; the service must outlive this adaptor.
    SearchService& service_;
};

// Declared in the namespace of the structures, so that argument-dependent lookup finds them from
// Qt's templates.
QDBusArgument& operator<<(QDBusArgument& out, const KRunnerAdaptor::RemoteMatch& match);
const QDBusArgument& operator>>(const QDBusArgument& in, KRunnerAdaptor::RemoteMatch& match);
QDBusArgument& operator<<(QDBusArgument& out, const KRunnerAdaptor::RemoteAction& action);
const QDBusArgument& operator>>(const QDBusArgument& in, KRunnerAdaptor::RemoteAction& action);

}  // namespace horlune

// Has to stand at global scope, since it specializes a Qt template.
Q_DECLARE_METATYPE(horlune::KRunnerAdaptor::RemoteMatch)
Q_DECLARE_METATYPE(horlune::KRunnerAdaptor::RemoteAction)
