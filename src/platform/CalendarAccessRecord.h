#pragma once

#include <QString>

namespace horlune {

class PreferencesStore;

// The person's answer to "may Horlune add events to your calendars?", kept in a file of its
// own beside the preferences, as a desktop's privacy record would be: resetting Horlune's
// preferences leaves it alone.
class CalendarAccessRecord {
public:
    enum class Answer { notAsked, allowed, refused };

    explicit CalendarAccessRecord(QString filePath);
    // The record that goes with a preferences store: "CalendarAccess.conf" in its folder.
    static CalendarAccessRecord besidePreferences(const PreferencesStore& preferences);

    // Read from the file at each call, so another window or process sees the same answer.
    Answer answer() const;
    void setAnswer(Answer answer);
    const QString& filePath() const { return filePath_; }

private:
    QString filePath_;
};

}  // namespace horlune
