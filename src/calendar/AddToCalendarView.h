/*
 * Lets a person finish an event draft and add it to a calendar, or pass it on as a calendar file.
 * The dialog edits its own copies of the draft and city list but only refers to the
 * CalendarService, which does the asking for access, the listing of calendars and the writing.
 * Answers from that service can arrive after the call that asked for them, so the dialog keeps
 * state across calls: a save under way, the last error and the title of the calendar saved into.
 * The form and the confirmation are separate pages of one stack.
 */
#pragma once

#include <QDialog>
#include <QList>
#include <functional>
#include <optional>
#include <utility>

#include "time/EventDraft.h"

// Used only through pointers here, so a declaration is enough. Code that calls into a widget
// returned by a getter has to include that widget's Qt header itself.
class QCheckBox;
class QComboBox;
class QFormLayout;
class QGridLayout;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QStackedWidget;
class QWidget;

namespace horlune {

class CalendarService;
class LocaleDateTimeEdit;

// The sheet in which a draft is completed and added to a calendar: the event's times in a
// chosen city's local time, a preview of them in every city, calendar access, and after
// saving a confirmation.
class AddToCalendarView : public QDialog {
    Q_OBJECT

public:
    static constexpr int kWidth = 500;
    static constexpr int kFormMinimumHeight = 520;
    static constexpr int kFormShortestHeight = 200;
    // What a window manager's title bar takes from the screen's height.
    static constexpr int kWindowFrameAllowance = 48;

    // One value for the calendar row as a whole, so its states exclude one another. calendarRow()
    // works it out on request and no member stores it; a new state needs a case wherever the value
    // is switched on.
    enum class CalendarRow { askAccess, loading, picker, noCalendars, unreachable, denied };

    // The draft and cities are taken by value, so edits made in the sheet never reach the caller's
    // objects; read them back through draft(). The service is kept by reference and must outlive
    // the dialog.
    AddToCalendarView(EventDraft draft, QList<City> cities, CalendarService& service,
                      QWidget* parent = nullptr);
    ~AddToCalendarView() override;

    // This and the getters below that return references expose the members themselves: the value
    // changes as the sheet is edited, and the reference ends with the dialog. Copy what has to
    // last longer.
    const EventDraft& draft() const { return draft_; }
    const std::optional<QString>& calendarID() const { return calendarID_; }
    const std::optional<QString>& errorMessage() const { return errorMessage_; }
    const QString& errorDetail() const { return errorDetail_; }
    const std::optional<QString>& savedCalendarTitle() const { return savedCalendarTitle_; }
    const QList<City>& cities() const { return cities_; }

    // The draft's city first when the window's list lacks it.
    QList<City> pickerCities() const;
    bool canSave() const;
    bool isSaving() const { return saving_; }
    CalendarRow calendarRow() const;

    // "Add to Calendar".
    void save();
    // What "Open Calendar" runs; tests replace it.
    void setCalendarLauncher(std::function<bool()> launcher) { launcher_ = std::move(launcher); }

    // The widget getters give out the live widgets without passing on ownership. Setting a value
    // through them emits the same Qt change signals as the form's own code would cause.
    QLineEdit* titleField() const { return title_; }
    QLineEdit* locationField() const { return location_; }
    QCheckBox* allDaySwitch() const { return allDay_; }
    QComboBox* timeZonePicker() const { return timeZone_; }
    LocaleDateTimeEdit* startsPicker() const { return starts_; }
    LocaleDateTimeEdit* endsPicker() const { return ends_; }
    QWidget* invalidMessage() const { return invalid_; }
    QWidget* worldTimesPreview() const { return preview_; }
    QGridLayout* worldTimesGrid() const { return previewGrid_; }
    QPushButton* allowAccessButton() const { return allowAccess_; }
    QComboBox* calendarPicker() const { return calendarPicker_; }
    QLabel* noCalendarsLabel() const { return noCalendars_; }
    QLabel* loadingLabel() const { return loading_; }
    QWidget* unreachableMessage() const { return unreachable_; }
    QLabel* unreachableLabel() const { return unreachableText_; }
    QPushButton* tryAgainButton() const { return tryAgain_; }
    QPushButton* saveFileButton() const { return saveFile_; }
    QPushButton* openInAppButton() const { return openInApp_; }
    QLabel* fileResultLabel() const { return fileResult_; }
    // The event as a calendar file: written where asked (false when it cannot be), or handed
    // to the desktop's handler of calendar files.
    bool saveCalendarFile(const QString& path);
    bool openInCalendarApp();
    QWidget* deniedMessage() const { return denied_; }
    QPushButton* privacySettingsButton() const { return privacy_; }
    QComboBox* alertPicker() const { return alert_; }
    QLineEdit* urlField() const { return url_; }
    QPlainTextEdit* notesField() const { return notes_; }
    QCheckBox* worldTimesSwitch() const { return includeWorldTimes_; }
    QWidget* errorBar() const { return errorBar_; }
    QLabel* errorLabel() const { return errorText_; }
    QPushButton* cancelButton() const { return cancel_; }
    QPushButton* addButton() const { return add_; }
    QWidget* form() const { return formPage_; }
    QWidget* confirmation() const { return confirmationPage_; }
    QLabel* confirmationText() const { return confirmationText_; }
    QPushButton* openCalendarButton() const { return openCalendar_; }
    QPushButton* doneButton() const { return done_; }

    // Not while an event is being written: closing then would hide whether it was added.
    void reject() override;

protected:
    // Qt sends this at every showing, also when a minimized window comes back, so work meant for
    // the first opening alone needs a guard.
    void showEvent(QShowEvent* event) override;

private:
    QWidget* buildForm();
    QWidget* buildTitleSection(QWidget* content);
    QWidget* buildTimesSection(QWidget* content);
    QWidget* buildCalendarSection(QWidget* content);
    QWidget* buildDeniedRow();
    QWidget* buildUnreachableRow();
    QWidget* buildDetailsSection(QWidget* content);
    QWidget* buildButtonBar(QWidget* page);
    QWidget* buildConfirmation();
    void runOpeningTask();
    QByteArray calendarFile() const;
    void askWhereToSave();
    void showFileResult(const QString& text);
    void chooseDefaultCalendar();
    // Line edits and combo boxes emit change signals when code gives them a new value, so handlers
    // connected to those signals also run during a refresh.
    void refresh();
    void refreshDates();
    void refreshTimeZonePicker();
    void refreshPreview();
    void refreshCalendarRow();
    void rebuildCalendarPicker();
    void fitNotesHeight();
    void setStart(Instant wallClock);
    void setEnd(Instant wallClock);
    void showConfirmation(const QString& calendarTitle);
    QString locale() const;

    // Texts can stay as typed: CalendarService::newEvent trims title and location and turns a
    // title of spaces into "New Event".
    EventDraft draft_;
    // Can be empty even after a default was looked for: CalendarService::defaultCalendarID() gives
    // nothing without access or without a writable calendar.
    std::optional<QString> calendarID_;
    std::optional<QString> errorMessage_;
    QString errorDetail_;
    std::optional<QString> savedCalendarTitle_;
    const QList<City> cities_;
    // The service guards only its own lifetime around a save, so a callback handed to it must not
    // assume that this dialog still exists.
    CalendarService& service_;
    // Empty until set, and calling an empty std::function throws.
    std::function<bool()> launcher_;
    bool opened_ = false;
    bool saving_ = false;
    bool updating_ = false;

    // These widget pointers have no initial value. Each must be assigned during construction
    // before a getter or refresh reads it.
    QStackedWidget* pages_;
    QWidget* formPage_;
    QWidget* confirmationPage_;
    QFormLayout* timesSection_;
    QLineEdit* title_;
    QLineEdit* location_;
    QCheckBox* allDay_;
    QComboBox* timeZone_;
    LocaleDateTimeEdit* starts_;
    LocaleDateTimeEdit* ends_;
    QWidget* invalid_;
    QWidget* preview_;
    QGridLayout* previewGrid_;
    // Plain pointers that do not notice a label's deletion: whoever deletes the labels has to drop
    // their pairs here too.
    QList<std::pair<QLabel*, QLabel*>> previewLabels_;  // name and time, one pair per city
    QFormLayout* calendarSection_;
    // The widget in the form; calendarRow() without the underscore returns the state.
    QWidget* calendarRow_;
    QPushButton* allowAccess_;
    QComboBox* calendarPicker_;
    QLabel* noCalendars_;
    QLabel* loading_;
    QWidget* unreachable_;
    QLabel* unreachableText_;
    QPushButton* tryAgain_;
    QPushButton* saveFile_;
    QPushButton* openInApp_;
    QLabel* fileResult_;
    QWidget* denied_;
    QPushButton* privacy_;
    QComboBox* alert_;
    QFormLayout* detailsSection_;
    QLineEdit* url_;
    QPlainTextEdit* notes_;
    QCheckBox* includeWorldTimes_;
    QWidget* errorBar_;
    QLabel* errorText_;
    QPushButton* cancel_;
    QPushButton* add_;
    QLabel* confirmationText_;
    QPushButton* openCalendar_;
    QPushButton* done_;
};

}  // namespace horlune
