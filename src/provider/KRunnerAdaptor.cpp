/*
 * Serves KRunner's queries over D-Bus from SearchService. Match() finds ids, has them described
 * and joins both lists into the structures KRunner expects; Run() later receives one of those ids,
 * with an action id if one was picked. The stream operators at the end define how the structures
 * travel, and registerTypes() makes them known to Qt D-Bus, so it has to run before calls are
 * served.
 */
#include "KRunnerAdaptor.h"

#include <QDBusMetaType>

#include "SearchService.h"

namespace horlune {

KRunnerAdaptor::KRunnerAdaptor(QObject* object, SearchService& service)
    : QDBusAbstractAdaptor(object), service_(service) {}

void KRunnerAdaptor::registerTypes() {
    // A structure and the list of it are separate types to Qt D-Bus, so each needs its own
    // registration.
    qDBusRegisterMetaType<RemoteMatch>();
    qDBusRegisterMetaType<QList<RemoteMatch>>();
    qDBusRegisterMetaType<RemoteAction>();
    qDBusRegisterMetaType<QList<RemoteAction>>();
}

QList<KRunnerAdaptor::RemoteAction> KRunnerAdaptor::Actions() {
    // Match() names this same action id in a match's "actions" property, and Run() gets it back
    // when the user picks it.
    return {{SearchService::kAddCityAction, tr("Add City"), QStringLiteral("list-add")}};
}

QList<KRunnerAdaptor::RemoteMatch> KRunnerAdaptor::Match(const QString& query) {
    const QList<SearchResultID> found = service_.find(query);
    const QList<SearchInterpreter::Result> results = service_.describe(found);
    QList<RemoteMatch> matches;
    for (qsizetype i = 0; i < results.size(); ++i) {
        const SearchInterpreter::Result& r = results[i];
        // Pairs the two lists by index, which requires describe() to return its results in the
        // order of the ids, with no gaps.
        const bool isConversion = found[i].kind == SearchResultID::Kind::conversion;
        // Only a place that is not a clock yet can be added.
        const QStringList actions =
            !isConversion && r.canBeAdded ? QStringList{SearchService::kAddCityAction} : QStringList{};
        // Relevance falls by 0.05 per place: 1.0, 0.95, 0.9. A conversion is also marked as an
        // exact match, a place only as a possible one.
        matches.append({r.id,
                        r.name,
                        SearchService::kAppID,
                        isConversion ? kExactMatch : kPossibleMatch,
                        // The catalog's order, kept.
                        1.0 - 0.05 * double(i),
                        {{QStringLiteral("subtext"), r.description},
                         {QStringLiteral("category"), QStringLiteral("Horlune")},
                         {QStringLiteral("actions"), actions}}});
    }
    return matches;
}

void KRunnerAdaptor::Run(const QString& matchID, const QString& actionID) {
    // An empty action id means the match itself was chosen, which shows it. This call carries no
    // timestamp, so 0 is passed.
    service_.activate(matchID, actionID.isEmpty() ? SearchService::kShowAction : actionID, 0);
}

// The order of the fields is the wire format: it must agree with the reading operator and with the
// signature (sssida{sv}).
QDBusArgument& operator<<(QDBusArgument& out, const KRunnerAdaptor::RemoteMatch& match) {
    out.beginStructure();
    out << match.id << match.text << match.iconName << match.type << match.relevance << match.properties;
    out.endStructure();
    return out;
}

const QDBusArgument& operator>>(const QDBusArgument& in, KRunnerAdaptor::RemoteMatch& match) {
    in.beginStructure();
    in >> match.id >> match.text >> match.iconName >> match.type >> match.relevance >> match.properties;
    // Closing the structure moves the reader past it, so that the next element of a list can be
    // read.
    in.endStructure();
    return in;
}

// Written as (sss); a field added here must also be added to the reading operator.
QDBusArgument& operator<<(QDBusArgument& out, const KRunnerAdaptor::RemoteAction& action) {
    out.beginStructure();
    out << action.id << action.text << action.iconName;
    out.endStructure();
    return out;
}

const QDBusArgument& operator>>(const QDBusArgument& in, KRunnerAdaptor::RemoteAction& action) {
    in.beginStructure();
    in >> action.id >> action.text >> action.iconName;
    in.endStructure();
    return in;
}

}  // namespace horlune
