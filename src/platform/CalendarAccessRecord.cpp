/*
 * Keeps one answer as a word under a single key in an INI file. Reading and writing each open the
 * settings anew, so no answer is held in memory between calls.
 */
#include "CalendarAccessRecord.h"

#include <QDir>
#include <QFileInfo>
#include <QSettings>

#include "PreferencesStore.h"

namespace horlune {

namespace {

const QString kKey = QStringLiteral("calendar/events");

}  // namespace

CalendarAccessRecord::CalendarAccessRecord(QString filePath) : filePath_(std::move(filePath)) {}

CalendarAccessRecord CalendarAccessRecord::besidePreferences(const PreferencesStore& preferences) {
    // Preferences at /a/b/x.conf give /a/b/CalendarAccess.conf.
    return CalendarAccessRecord(
        QFileInfo(preferences.filePath()).dir().filePath(QStringLiteral("CalendarAccess.conf")));
}

CalendarAccessRecord::Answer CalendarAccessRecord::answer() const {
    const QString value = QSettings(filePath_, QSettings::IniFormat).value(kKey).toString();
    if (value == QLatin1String("allowed")) return Answer::allowed;
    if (value == QLatin1String("refused")) return Answer::refused;
    // Anything else, a damaged file included, means the person is asked again.
    return Answer::notAsked;
}

void CalendarAccessRecord::setAnswer(Answer answer) {
    QSettings settings(filePath_, QSettings::IniFormat);
    switch (answer) {
        case Answer::notAsked:
            // Not having been asked has no word of its own: without the key, answer() falls
            // through to notAsked.
            settings.remove(kKey);
            break;
        case Answer::allowed:
            settings.setValue(kKey, QStringLiteral("allowed"));
            break;
        case Answer::refused:
            settings.setValue(kKey, QStringLiteral("refused"));
            break;
    }
    // Writes the answer out now, so that other readers of the file can see it.
    settings.sync();
}

}  // namespace horlune
