/*
 * Builds a two-level menu from a list of clocks and a fixed set of commands, and reports what was
 * chosen. setClocks stores the clocks and signals a new layout or changed labels; children,
 * properties and handleEvent answer from that list, so a city's id is its position plus kFirstCity
 * and not a lasting name for the city.
 */
#include "PanelMenu.h"

#include <QTimer>

namespace horlune {

PanelMenu::PanelMenu(QObject* parent) : QObject(parent) {}

QStringList PanelMenu::commandLabels() {
    return {tr("&Convert a Time\u2026"), tr("&Show Horlune"), tr("S&ettings\u2026"), tr("&Quit")};
}

QString PanelMenu::dbusMenuLabel(const QString& qtLabel) {
    QString out;
    for (qsizetype i = 0; i < qtLabel.size(); ++i) {
        const QChar c = qtLabel[i];
        if (c == u'_') {
            out += QStringLiteral("__");
        } else if (c == u'&' && i + 1 < qtLabel.size()) {
            // The character after the ampersand is consumed here, so "&&" yields one "&", and an
            // underscore in that place is still doubled: "&_" becomes "___". A lone ampersand at
            // the very end is kept as it is.
            const QChar next = qtLabel[++i];
            if (next != u'&') out += u'_';
            out += next == u'_' ? QStringLiteral("__") : QString(next);
        } else {
            out += c;
        }
    }
    return out;
}

void PanelMenu::setClocks(const QList<PanelContent::Clock>& clocks) {
    if (clocks == clocks_) return;
    const bool sameItems = clocks.size() == clocks_.size();
    QList<int> changed;
    // With the same number of clocks the ids stay put, so a reorder counts as changed labels: if
    // just the second of three differs, changed is [101]. Clocks that differ in relation alone are
    // stored without a signal.
    for (qsizetype i = 0; sameItems && i < clocks.size(); ++i)
        if (clocks[i].text() != clocks_[i].text()) changed << kFirstCity + int(i);
    // Stored before the signals, since a listener reads the new properties back from clocks_.
    clocks_ = clocks;
    if (!sameItems) {
        ++revision_;
        Q_EMIT layoutUpdated(revision_, kRoot);
    } else if (!changed.isEmpty()) {
        Q_EMIT itemsChanged(changed);
    }
}

QList<int> PanelMenu::children(int id) const {
    if (id != kRoot) return {};
    QList<int> out;
    for (int i = 0; i < int(clocks_.size()); ++i) out << kFirstCity + i;
    if (!clocks_.isEmpty()) out << kCitiesEnd;
    out << kConvert << kShow << kSettings << kQuitSeparator << kQuit;
    return out;
}

bool PanelMenu::contains(int id) const {
    return id == kRoot || children(kRoot).contains(id);
}

std::optional<QVariantMap> PanelMenu::properties(int id) const {
    const auto label = [](const QString& text) { return QVariantMap{{QStringLiteral("label"), text}}; };
    switch (id) {
        case kRoot:
            return QVariantMap{{QStringLiteral("children-display"), QStringLiteral("submenu")}};
        case kConvert:
        case kShow:
        case kSettings:
        case kQuit:
            // The index works because the four command ids are consecutive and in the order of
            // commandLabels: kQuit, 4, takes entry 3.
            return label(dbusMenuLabel(commandLabels().at(id - kConvert)));
        case kQuitSeparator:
            return QVariantMap{{QStringLiteral("type"), QStringLiteral("separator")}};
        case kCitiesEnd:
            if (clocks_.isEmpty()) return std::nullopt;
            return QVariantMap{{QStringLiteral("type"), QStringLiteral("separator")}};
        default:
            break;
    }
    const qsizetype city = qsizetype(id) - kFirstCity;
    if (city < 0 || city >= clocks_.size()) return std::nullopt;
    // A name is shown as it is: no underscore in it marks an access key.
    return label(QString(clocks_[city].text()).replace(u'_', QStringLiteral("__")));
}

bool PanelMenu::handleEvent(int id, const QString& eventId) {
    if (!contains(id)) return false;
    if (eventId != QLatin1String("clicked")) return true;
    // After the caller has its answer: showing the window takes a while, and Quit ends the bus.
    const qsizetype city = qsizetype(id) - kFirstCity;
    if (city >= 0 && city < clocks_.size()) {
        // The city id is copied now, so a setClocks before the timer fires cannot turn the click
        // to another city.
        QTimer::singleShot(0, this, [this, cityID = clocks_[city].cityID] { Q_EMIT cityChosen(cityID); });
        return true;
    }
    static const QList<std::pair<int, Command>> commands{{kConvert, Command::convert},
                                                         {kShow, Command::show},
                                                         {kSettings, Command::settings},
                                                         {kQuit, Command::quit}};
    // The root and the separators match no command, so a click on them is accepted and does
    // nothing.
    for (const auto& [item, command] : commands)
        if (item == id)
            QTimer::singleShot(0, this, [this, command = command] { Q_EMIT commandChosen(command); });
    return true;
}

}  // namespace horlune
