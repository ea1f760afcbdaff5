/*
 * Holds the clocks, the Recent list and the working hours, and keeps the preferences in step with
 * them. Edits such as add, rename and record change a copy and pass it to setCities, setHistory or
 * setWorkingHoursMap, which encode it, store it and signal a change. The constructor fills the
 * fields directly, without writing or signalling. Clocks are matched by City::id, so two that
 * differ only in region or custom name count as the same. Size limits are applied on loading and
 * in add and record, not in the setters.
 */
#include "ClockStore.h"

#include <algorithm>
#include <cmath>

#include "InterfacePreferences.h"
#include "platform/PreferencesStore.h"
#include "platform/SystemContext.h"
#include "platform/TimeZoneDatabase.h"

namespace horlune {

ClockStore::ClockStore(PreferencesStore& defaults, QObject* parent) : QObject(parent), defaults_(defaults) {
    std::optional<QList<City>> cities;
    if (auto data = defaults_.data(kCitiesKey)) cities = City::decodeList(*data);
    // Missing or unreadable data brings the defaults, but a stored empty list is a valid one and
    // stays empty.
    cities_ = cities ? cities->mid(0, kMaxCities) : defaultCities();

    if (auto data = defaults_.data(kHistoryKey)) {
        if (auto history = CheckedTime::decodeList(*data)) history_ = history->mid(0, kMaxHistory);
    }
    // A separate key: files written before it existed, and builds that do not know it, keep
    // their cities as they are.
    if (auto data = defaults_.data(kWorkingHoursKey)) workingHours_ = WorkingHours::decodeMap(*data);
}

QList<City> ClockStore::defaultCities() {
    const Instant now = SystemContext::current().now();
    QList<City> list{City::localCity(TimeZoneDatabase::shared().currentZone())};
    for (const char16_t* name : {u"Cupertino", u"New York", u"London", u"Tokyo", u"Sydney"}) {
        // The local city already counts, so at most three of the five names are added.
        if (list.size() >= 4) break;
        const auto& builtIn = City::builtInCities();
        const auto it = std::find_if(builtIn.begin(), builtIn.end(),
                                     [&](const City& c) { return c.name == QStringView(name); });
        if (it == builtIn.end()) continue;
        const int offset = it->timeZone().secondsFromUTC(now);
        // Compares the offsets of this moment, not the zones, so that no two default clocks show
        // the same time. A local city on London's offset makes London drop out and leaves room for
        // Tokyo.
        if (std::none_of(list.begin(), list.end(),
                         [&](const City& c) { return c.timeZone().secondsFromUTC(now) == offset; }))
            list.append(*it);
    }
    return list;
}

void ClockStore::setCities(QList<City> cities) {
    // Encoded before anything changes, so a failure leaves both the list and the stored data as
    // they were.
    const auto data = City::encodeList(cities);
    if (!data) return;
    // Must come before the move empties the new list. All fields are compared, so a rename counts
    // as a change although the id stays the same.
    const bool changed = cities != cities_;
    cities_ = std::move(cities);
    defaults_.setData(kCitiesKey, *data);
    if (changed) Q_EMIT citiesChanged();
}

void ClockStore::setHistory(QList<CheckedTime> history) {
    const auto data = CheckedTime::encodeList(history);
    // Fails when an entry holds a number that is not finite; the old history then stays.
    if (!data) return;
    const bool changed = history != history_;
    history_ = std::move(history);
    defaults_.setData(kHistoryKey, *data);
    if (changed) Q_EMIT historyChanged();
}

void ClockStore::setWorkingHoursMap(QHash<QString, WorkingHours> hours) {
    if (hours == workingHours_) return;
    if (hours.isEmpty()) {
        defaults_.remove(kWorkingHoursKey);
    } else {
        const auto data = WorkingHours::encodeMap(hours);
        if (!data) return;
        defaults_.setData(kWorkingHoursKey, *data);
    }
    workingHours_ = std::move(hours);
    Q_EMIT workingHoursChanged();
}

WorkingHours ClockStore::workingHours(const City& city) const {
    return workingHours_.value(city.id(), WorkingHours{});
}

void ClockStore::setWorkingHours(const City& city, const WorkingHours& hours) {
    if (!hours.isValid() || !contains(city)) return;
    QHash<QString, WorkingHours> map = workingHours_;
    // Default hours are kept as no entry at all, since workingHours answers with the default for a
    // city it does not find.
    if (hours == WorkingHours{})
        map.remove(city.id());
    else
        map.insert(city.id(), hours);
    setWorkingHoursMap(std::move(map));
}

qsizetype ClockStore::indexOf(const City& city) const {
    const QString id = city.id();
    for (qsizetype i = 0; i < cities_.size(); ++i) {
        if (cities_[i].id() == id) return i;
    }
    return -1;
}

bool ClockStore::contains(const City& city) const {
    return indexOf(city) >= 0;
}

void ClockStore::add(const City& city) {
    if (cities_.size() >= kMaxCities || contains(city)) return;
    QList<City> list = cities_;
    list.append(city);
    setCities(std::move(list));
}

void ClockStore::remove(const City& city) {
    if (!contains(city)) return;
    QList<City> list = cities_;
    // A copy, because the argument may be an element of the list that setCities replaces, and the
    // id is needed again for the hours.
    const QString id = city.id();
    list.removeIf([&](const City& c) { return c.id() == id; });
    setCities(std::move(list));
    QHash<QString, WorkingHours> hours = workingHours_;
    // Without this, the same city added again later would come back with its old hours.
    hours.remove(id);
    setWorkingHoursMap(std::move(hours));
}

void ClockStore::rename(const City& city, const QString& text) {
    const qsizetype i = indexOf(city);
    if (i < 0) return;
    // Taken now: `city` may be an element of the list that setCities replaces.
    const QString id = city.id();
    const QString trimmed = text.trimmed();
    // Stays absent for blank text, which gives the clock back its place's own name.
    std::optional<QString> customName;
    // The place's own name, as stored or as the user's language says it, is no name of the user's.
    if (!trimmed.isEmpty() && trimmed != cities_[i].name && trimmed != cities_[i].localizedName())
        customName = trimmed;

    QList<City> list = cities_;
    list[i].customName = customName;
    setCities(std::move(list));

    // Recent entries hold their own copies of the city, so the new name has to be carried over to
    // them. With no such entry the history is not written again.
    if (std::none_of(history_.begin(), history_.end(),
                     [&](const CheckedTime& e) { return e.city.id() == id; }))
        return;
    QList<CheckedTime> history = history_;
    for (CheckedTime& e : history) {
        if (e.city.id() == id) e.city.customName = customName;
    }
    setHistory(std::move(history));
}

void ClockStore::move(const City& dragged, const City& target) {
    const qsizetype i = indexOf(dragged), j = indexOf(target);
    if (i < 0 || j < 0 || i == j) return;
    QList<City> list = cities_;
    // Both indexes are from before the removal, so the city ends up at the target's old index: in
    // A B C D, moving A onto C gives B C A D, and D onto B gives A D B C.
    City c = list.takeAt(i);
    list.insert(j, std::move(c));
    setCities(std::move(list));
}

void ClockStore::moveCities(const QSet<int>& positions, int destination) {
    QList<int> sorted(positions.begin(), positions.end());
    std::sort(sorted.begin(), sorted.end());
    // Positions outside the list must go before the count below, or they would shift the insertion
    // point.
    sorted.removeIf([&](int p) { return p < 0 || p >= cities_.size(); });
    QList<City> taken, rest;
    for (qsizetype i = 0; i < cities_.size(); ++i)
        (sorted.contains(int(i)) ? taken : rest).append(cities_[i]);
    // The destination counts places in the list before the move, so chosen cities ahead of it are
    // subtracted. Moving 0 and 2 of A B C D E to 4 inserts at 4 - 2 = 2 in B D E, giving B D A C
    // E.
    const auto below = std::count_if(sorted.begin(), sorted.end(), [&](int p) { return p < destination; });
    const qsizetype at = std::clamp<qsizetype>(destination - below, 0, rest.size());
    for (qsizetype k = 0; k < taken.size(); ++k) rest.insert(at + k, taken[k]);
    setCities(std::move(rest));
}

void ClockStore::shift(const City& city, int offset) {
    const qsizetype i = indexOf(city);
    if (i < 0) return;
    const qsizetype c = i + offset;
    // An offset past either end does nothing rather than stopping at the end. Otherwise the two
    // cities swap, and those between them stay put.
    if (c < 0 || c >= cities_.size()) return;
    QList<City> list = cities_;
    list.swapItemsAt(i, c);
    setCities(std::move(list));
}

void ClockStore::record(Instant instant, const City& city, Instant checkedAt, double length) {
    // Rounds down to the whole minute: 125 becomes 120, and floor keeps that direction below zero,
    // where -30 becomes -60.
    const Instant minute = std::floor(instant / 60.0) * 60.0;
    const auto it = std::find_if(history_.begin(), history_.end(),
                                 [&](const CheckedTime& e) { return e.date == minute; });
    // A minute already in the list keeps its entry's id; its city, check time and length are
    // overwritten.
    CheckedTime entry = it != history_.end() ? *it : CheckedTime(minute, city, checkedAt);
    entry.city = city;
    entry.checkedAt = checkedAt;
    entry.length = length;

    QList<CheckedTime> history = history_;
    history.removeIf([&](const CheckedTime& e) { return e.date == minute; });
    history.prepend(std::move(entry));
    // The newest entry is in front, so the cut falls on those recorded longest ago.
    if (history.size() > kMaxHistory) history.resize(kMaxHistory);
    setHistory(std::move(history));
}

void ClockStore::removeHistoryEntry(const QUuid& id) {
    // An unknown id ends here, before setHistory would write the unchanged list again.
    if (std::none_of(history_.begin(), history_.end(), [&](const CheckedTime& e) { return e.id == id; }))
        return;
    QList<CheckedTime> history = history_;
    history.removeIf([&](const CheckedTime& e) { return e.id == id; });
    setHistory(std::move(history));
}

void ClockStore::clearHistory() {
    setHistory({});
}

void ClockStore::resetToDefaults(PreferencesStore& preferences) {
    setCities(defaultCities());
    setHistory({});
    setWorkingHoursMap({});
    // setWorkingHoursMap returns early when the map is already empty, without touching the key, so
    // it is removed here in either case.
    defaults_.remove(kWorkingHoursKey);
    for (const QString& key : InterfacePreferences::keys()) preferences.remove(key);
}

}  // namespace horlune
