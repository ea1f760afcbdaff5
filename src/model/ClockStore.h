#pragma once

#include <QList>
#include <QObject>
#include <QSet>

#include "CheckedTime.h"
#include "City.h"
#include "WorkingHours.h"

namespace horlune {

class PreferencesStore;

// The clocks and the Recent list, persisted as JSON under "cities" and "history". Every
// operation that changes a list saves that list before it returns; an operation that cannot
// apply does nothing.
class ClockStore : public QObject {
    Q_OBJECT

public:
    static constexpr int kMaxCities = 8;
    static constexpr int kMaxHistory = 20;
    static inline const QString kCitiesKey = QStringLiteral("cities");
    static inline const QString kHistoryKey = QStringLiteral("history");
    // Only cities whose hours differ from the defaults have an entry.
    static inline const QString kWorkingHoursKey = QStringLiteral("workingHours");

    // Loads both lists, or seeds the default cities; writes nothing.
    explicit ClockStore(PreferencesStore& defaults, QObject* parent = nullptr);

    const QList<City>& cities() const { return cities_; }
    const QList<CheckedTime>& history() const { return history_; }
    PreferencesStore& defaults() const { return defaults_; }
    // The city's hours, the defaults when none were set.
    WorkingHours workingHours(const City& city) const;

    bool contains(const City& city) const;
    void add(const City& city);
    void remove(const City& city);
    void rename(const City& city, const QString& text);
    void move(const City& dragged, const City& target);
    void moveCities(const QSet<int>& positions, int destination);
    void shift(const City& city, int offset);
    void record(Instant instant, const City& city, Instant checkedAt,
                double length = CheckedTime::kDefaultLength);
    void removeHistoryEntry(const QUuid& id);
    void clearHistory();
    // Invalid hours (start equal to end) are ignored.
    void setWorkingHours(const City& city, const WorkingHours& hours);
    void resetToDefaults(PreferencesStore& preferences);

    // Up to four cities for the system's current zone: its own city, then Cupertino, New York,
    // London, Tokyo and Sydney, skipping any whose offset now is already on the list.
    static QList<City> defaultCities();

Q_SIGNALS:
    void citiesChanged();
    void historyChanged();
    void workingHoursChanged();

private:
    void setCities(QList<City> cities);
    void setHistory(QList<CheckedTime> history);
    void setWorkingHoursMap(QHash<QString, WorkingHours> hours);
    qsizetype indexOf(const City& city) const;

    PreferencesStore& defaults_;
    QList<City> cities_;
    QList<CheckedTime> history_;
    QHash<QString, WorkingHours> workingHours_;
};

}  // namespace horlune
