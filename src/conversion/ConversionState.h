#pragma once

#include <QList>
#include <QObject>
#include <memory>
#include <optional>

#include "RecordKey.h"
#include "model/CheckedTime.h"
#include "time/CityClock.h"
#include "time/EventDraft.h"
#include "time/PendingCall.h"
#include "time/RepeatedTimeChoice.h"
#include "time/WallClockResolution.h"

namespace horlune {

class ClockStore;

// The conversion kept by one main window: live mode, or every clock showing the instant at
// which the reference city reads the entered time. Owns the typed-digit grammar and the rule
// that writes a conversion left alone for 1.5 s into Recent.
class ConversionState : public QObject {
    Q_OBJECT

public:
    static constexpr std::chrono::milliseconds kTypedDigitsExpiry{2000};
    static constexpr std::chrono::milliseconds kRecordingDelay{1500};
    static constexpr double kDefaultSelectionLength = 3600;

    // The waits default to timers; tests pass calls they fire themselves.
    explicit ConversionState(ClockStore& store, std::unique_ptr<PendingCall> digitsExpiry = nullptr,
                             std::unique_ptr<PendingCall> recording = nullptr, QObject* parent = nullptr);
    ~ConversionState() override;

    bool isConverting() const { return isConverting_; }
    const std::optional<QString>& referenceCityID() const { return referenceCityID_; }
    Instant enteredWallClock() const { return enteredWallClock_; }
    RepeatedTimeChoice repeatedChoice() const { return repeatedChoice_; }
    const QString& typedDigits() const { return typedDigits_; }
    const std::optional<Instant>& lastRecordedDate() const { return lastRecordedDate_; }
    // How long the converted time lasts, in seconds: the planner's selection and the length
    // of an event added while converting.
    double selectionLength() const { return selectionLength_; }

    // The store city with the reference id, else the first city; absent without cities.
    std::optional<City> referenceCity() const;
    TimeZone referenceZone() const;
    // Resolved once per change: every view of one change reads the same value.
    const WallClockResolution& resolution() const { return resolution_; }
    Instant displayedInstant() const { return displayed_; }
    // One clock per store city, for the given current time in live mode.
    QList<CityClock> clocks(Instant now) const;
    // The minute the Recent pane marks; absent in live mode.
    std::optional<Instant> displayedDate() const;
    RecordKey recordKey() const;

    // Written directly by the converter's date and occurrence fields.
    void setEnteredWallClock(Instant wallClock);
    void setRepeatedChoice(RepeatedTimeChoice choice);

    void startConverting(std::optional<City> city = std::nullopt);
    void stopConverting();
    // Makes the city the reference and keeps every clock's time.
    void selectReference(const City& city);
    // Keeps the entered time and reads it in the chosen city instead (the converter's menu).
    void chooseReferenceKeepingTime(const City& city);
    void shiftHours(int hours);
    // Converts at the instant in the reference city, lasting `length` seconds; a start from
    // live mode is a time the user chose, so it reaches Recent like any other.
    void selectSpan(Instant start, double length);
    void applyTypedTime(int hour, int minute);
    void recordCheckedTime();
    void addToCalendar();
    void selectHistoryEntry(const CheckedTime& entry);
    void addHistoryEntryToCalendar(const CheckedTime& entry);

    // Key presses of the window: true when handled.
    bool handleDigitKey(const QString& text);
    bool handleDeleteKey();

    // "9" 09:00, "930" 09:30, "2359" 23:59; nothing for "24", "960", "2400" or non-digits.
    static std::optional<std::pair<int, int>> parseTypedTime(const QString& text);

Q_SIGNALS:
    // Any change of what the window shows.
    void changed();
    // The add-to-calendar sheet should open for this draft.
    void draftRequested(const horlune::EventDraft& draft);

private:
    void setWallClock(Instant t, const TimeZone& zone);
    void setTypedDigits(const QString& digits);
    void applyTypedDigits();
    void endTypedEntry();
    void beginConverting(std::optional<City> city);
    void resolve();
    // Called after every change: notifies and restarts the recording wait when the key moved.
    void update();

    ClockStore& store_;
    std::unique_ptr<PendingCall> digitsExpiry_;
    std::unique_ptr<PendingCall> recording_;

    bool isConverting_ = false;
    std::optional<QString> referenceCityID_;
    Instant enteredWallClock_;
    RepeatedTimeChoice repeatedChoice_ = RepeatedTimeChoice::first;
    QString typedDigits_;
    std::optional<Instant> lastRecordedDate_;
    double selectionLength_ = kDefaultSelectionLength;
    double lastRecordedLength_ = kDefaultSelectionLength;
    RecordKey lastKey_;
    WallClockResolution resolution_;
    Instant displayed_ = 0;
};

}  // namespace horlune
