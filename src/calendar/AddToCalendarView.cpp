/*
 * Shows a sheet in which the user edits an event and puts it into a calendar, with a second page
 * that confirms the result. The edit handlers write into one draft, and refresh() brings the
 * widgets in line with that draft, the service's state and the last error. While widgets are being
 * filled, updating_ keeps the date fields' signals from being taken for edits. The service is
 * asked for access only once the sheet is shown, and the default calendar is proposed from its
 * replies. If the store cannot be reached, the same draft can leave as a calendar file.
 */
#include "AddToCalendarView.h"

#include <QAbstractTextDocumentLayout>
#include <QCheckBox>
#include <QComboBox>
#include <QDesktopServices>
#include <QDir>
#include <QFileDialog>
#include <QFormLayout>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QRegularExpression>
#include <QScreen>
#include <QScrollArea>
#include <QStackedWidget>
#include <QStandardItemModel>
#include <QStandardPaths>
#include <QTimer>
#include <QUrl>
#include <QUuid>
#include <QVBoxLayout>
#include <algorithm>
#include <utility>

#include "CalendarService.h"
#include "CalendarSymbols.h"
#include "platform/CalendarAppLauncher.h"
#include "platform/SystemContext.h"
#include "time/CalendarFile.h"
#include "time/ClockTexts.h"
#include "time/WallClockResolution.h"
#include "ui/LocaleDateTimeEdit.h"
#include "ui/PlainTextField.h"
#include "ui/Symbols.h"
#include "ui/TextStyles.h"

namespace horlune {

namespace {

const QColor kRed(255, 59, 48);
const QColor kGreen(52, 199, 89);

// Holds a calendar's identifier on its row in the picker. Group headers carry no value in this
// role, which is how the selection handler tells them from calendars.
constexpr int kCalendarIDRole = Qt::UserRole + 1;

// A wall-clock value is an Instant that shows the local reading when taken at offset 0. 09:30 in
// Tokyo travels as the instant of 09:30 UTC, so the date fields show 09:30 whatever zone the
// computer is in. Fractions of a second are dropped.
QDateTime dateTimeOf(Instant wallClock) {
    return QDateTime::fromSecsSinceEpoch(static_cast<qint64>(toUnixSeconds(wallClock)), Qt::UTC);
}

// The way back from dateTimeOf(). It holds only for date-times in UTC: with any other time spec
// the offset would slip into the result.
Instant wallClockOf(const QDateTime& dateTime) {
    return fromUnixSeconds(static_cast<double>(dateTime.toSecsSinceEpoch()));
}

// Makes a rounded box and hands its form layout out through `rows`, so that the caller can add
// rows and later hide them. The vertical size policy keeps a box from growing past its contents;
// the stretch below the last box takes up the spare height.
QFrame* section(QFormLayout*& rows, QWidget* parent) {
    auto* frame = new QFrame(parent);
    frame->setObjectName(QStringLiteral("section"));
    frame->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Maximum);
    // The selector names this one object: labels are QFrames too and would otherwise get the
    // background and the round corners as well.
    frame->setStyleSheet(QStringLiteral("QFrame#section { background: palette(base); border-radius: 8px; }"));
    rows = new QFormLayout(frame);
    rows->setContentsMargins(12, 10, 12, 10);
    rows->setHorizontalSpacing(12);
    rows->setVerticalSpacing(8);
    rows->setFieldGrowthPolicy(QFormLayout::AllNonFixedFieldsGrow);
    rows->setLabelAlignment(Qt::AlignLeading | Qt::AlignVCenter);
    return frame;
}

QLabel* symbolLabel(const QIcon& icon, int size, QWidget* parent) {
    auto* label = new QLabel(parent);
    label->setPixmap(icon.pixmap(QSize(size, size)));
    label->setFixedSize(size, size);
    return label;
}

// A title of blanks counts as none: "  " gives "New Event", while " Lunch " gives "Lunch". The
// draft itself keeps what was typed.
QString trimmedTitleOrDefault(const QString& title) {
    const QString trimmed = title.trimmed();
    return trimmed.isEmpty() ? AddToCalendarView::tr("New Event") : trimmed;
}

}  // namespace

// The service is used by reference for as long as the sheet lives, so it must outlive it. Both
// pages are built before any signal is connected or refresh() runs, because refresh() touches
// widgets from every section of the form.
AddToCalendarView::AddToCalendarView(EventDraft draft, QList<City> cities, CalendarService& service,
                                     QWidget* parent)
    : QDialog(parent),
      draft_(std::move(draft)),
      cities_(std::move(cities)),
      service_(service),
      launcher_(&CalendarAppLauncher::launch) {
    setWindowTitle(tr("Add to Calendar"));
    setWindowModality(Qt::WindowModal);
    setFixedWidth(kWidth);

    pages_ = new QStackedWidget(this);
    formPage_ = buildForm();
    confirmationPage_ = buildConfirmation();
    pages_->addWidget(formPage_);
    pages_->addWidget(confirmationPage_);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(pages_);

    // Access may change before the sheet was ever shown. No default is picked then, since the
    // opening task does that itself; only the rows are brought up to date.
    connect(&service_, &CalendarService::accessChanged, this, [this] {
        if (opened_) chooseDefaultCalendar();
        refresh();
    });
    // The store lists its calendars a moment after access is granted: propose the default
    // as soon as there is one.
    connect(&service_, &CalendarService::calendarsChanged, this, [this] {
        // The picker is refilled before refresh(), which looks up the chosen identifier among the
        // picker's rows and would otherwise search the old list.
        rebuildCalendarPicker();
        if (opened_) chooseDefaultCalendar();
        refresh();
    });
    connect(&service_, &CalendarService::storeStatusChanged, this, &AddToCalendarView::refresh);

    rebuildCalendarPicker();
    refreshTimeZonePicker();
    refresh();
}

AddToCalendarView::~AddToCalendarView() = default;

// Built from the draft as it stands at the moment of the call, so a file saved twice can differ if
// the form was edited in between. It passes pickerCities() rather than cities_, so the event's own
// city is included even when it is not one of the listed ones.
QByteArray AddToCalendarView::calendarFile() const {
    return CalendarService::calendarFile(draft_, pickerCities(), locale(), SystemContext::current().now());
}

// Reports success and failure alike in the label under the file buttons. That label belongs to the
// "unreachable" row and is seen only while that row is.
bool AddToCalendarView::saveCalendarFile(const QString& path) {
    const bool saved = CalendarFile::save(path, calendarFile());
    showFileResult(saved ? tr("Saved as \u201c%1\u201d.").arg(QDir::toNativeSeparators(path))
                         : tr("The file could not be saved. Check that the folder can be written to."));
    return saved;
}

void AddToCalendarView::askWhereToSave() {
    // The title names the file: only what a file name can hold, never a folder of its own.
    QString name = trimmedTitleOrDefault(draft_.title);
    // Forbidden characters become blanks and simplified() then closes the gaps: "Q3: plan/review"
    // turns into "Q3  plan review" and then "Q3 plan review". Leading dots go as well, so that the
    // file is not a hidden one.
    name.replace(QRegularExpression(QStringLiteral("[/\\\\:*?\"<>|\\x00-\\x1f]")), QStringLiteral(" "));
    name = name.simplified();
    while (name.startsWith(u'.')) name.remove(0, 1);
    if (name.isEmpty()) name = tr("New Event");
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    const QString path = QFileDialog::getSaveFileName(this, tr("Save as Calendar File"),
                                                      QDir(folder).filePath(name + QStringLiteral(".ics")),
                                                      tr("Calendar files (*.ics)"));
    // An empty path means that the user cancelled the dialog. Nothing is written then, and an
    // earlier message stays as it was.
    if (!path.isEmpty()) saveCalendarFile(path);
}

// Returns whether the desktop accepted the request to open the file. That does not tell whether
// the event was imported, which is up to the other program.
bool AddToCalendarView::openInCalendarApp() {
    // A file of our own naming in the app's cache, for the handler to read at its pace.
    const QString folder =
        QStandardPaths::writableLocation(QStandardPaths::CacheLocation) + QStringLiteral("/events");
    QDir().mkpath(folder);
    // A fresh name each time, so that a second attempt does not overwrite a file some program is
    // still reading.
    const QString path =
        QDir(folder).filePath(QUuid::createUuid().toString(QUuid::WithoutBraces) + QStringLiteral(".ics"));
    // The file is opened only if it was written; either failure leads to the same message, which
    // offers saving by hand.
    const bool opened =
        CalendarFile::save(path, calendarFile()) && QDesktopServices::openUrl(QUrl::fromLocalFile(path));
    if (opened)
        fileResult_->hide();
    else
        showFileResult(tr("No app could open the event. Save it as a calendar file instead."));
    return opened;
}

void AddToCalendarView::showFileResult(const QString& text) {
    fileResult_->setText(text);
    fileResult_->show();
}

// Hides QWidget::locale(), which returns a QLocale: inside this class locale() is the name of the
// locale as a string. It is asked for anew on each call, so the next refresh() follows a change.
QString AddToCalendarView::locale() const {
    return SystemContext::current().localeName();
}

// Puts the sections into a scroll area with the button bar fixed below it. The bar is built before
// the scroll area gets its height, because its size hint is part of that sum.
QWidget* AddToCalendarView::buildForm() {
    auto* page = new QWidget(this);

    auto* content = new QWidget;
    auto* sections = new QVBoxLayout(content);
    sections->setContentsMargins(16, 16, 16, 16);
    sections->setSpacing(14);
    sections->addWidget(buildTitleSection(content));
    sections->addWidget(buildTimesSection(content));
    sections->addWidget(buildCalendarSection(content));
    sections->addWidget(buildDetailsSection(content));
    sections->addStretch(1);

    auto* scroll = new QScrollArea(page);
    scroll->setWidget(content);
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The form's own background stays hidden: the sections sit on the sheet's.
    scroll->viewport()->setAutoFillBackground(false);
    content->setAutoFillBackground(false);

    auto* divider = new QFrame(page);
    divider->setFrameShape(QFrame::HLine);
    divider->setFrameShadow(QFrame::Sunken);

    QWidget* bar = buildButtonBar(page);

    // Tall enough for the whole form at first; longer notes scroll. A short screen (or a larger
    // font) makes the form scroll too, rather than push the buttons below the screen's edge.
    const int screenRoom = screen()->availableGeometry().height() - kWindowFrameAllowance -
                           bar->sizeHint().height() - divider->sizeHint().height();
    // The content's height is first held between the minimum and twice the minimum, then cut to
    // the room on the screen, but not below kFormShortestHeight. Taking 300 as the minimum for an
    // example, a content height of 700 counts as 600, and with 450 free on the screen the result
    // is 450.
    scroll->setMinimumHeight(
        std::min(std::clamp(content->sizeHint().height(), kFormMinimumHeight, 2 * kFormMinimumHeight),
                 std::max(kFormShortestHeight, screenRoom)));

    auto* column = new QVBoxLayout(page);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->addWidget(scroll, 1);
    column->addWidget(divider);
    column->addWidget(bar);

    // Needs notes_, which exists only after buildDetailsSection() has run.
    fitNotesHeight();
    return page;
}

// Title and location.
QWidget* AddToCalendarView::buildTitleSection(QWidget* content) {
    QFormLayout* rows = nullptr;
    QFrame* box = section(rows, content);
    title_ = new QLineEdit(draft_.title);
    title_->setPlaceholderText(tr("New Event"));
    rows->addRow(tr("Title"), title_);
    location_ = new QLineEdit(draft_.location);
    location_->setPlaceholderText(tr("Optional"));
    rows->addRow(tr("Location"), location_);

    // textEdited fires for the user's typing only, not for setText(). The draft follows each
    // keystroke, so saving reads the draft and never the fields.
    connect(title_, &QLineEdit::textEdited, this, [this](const QString& text) { draft_.title = text; });
    connect(location_, &QLineEdit::textEdited, this, [this](const QString& text) { draft_.location = text; });
    return box;
}

// The times, the city they are read in, and the event's times in every city.
QWidget* AddToCalendarView::buildTimesSection(QWidget* content) {
    // The form layout is kept in a member because refresh() shows and hides whole rows, label
    // included, through it.
    QFrame* box = section(timesSection_, content);
    allDay_ = new QCheckBox;
    allDay_->setChecked(draft_.isAllDay);
    timesSection_->addRow(tr("All-day"), allDay_);
    timeZone_ = new QComboBox;
    timeZone_->setToolTip(tr("The city whose local time the start and end are shown in"));
    timesSection_->addRow(tr("Time zone"), timeZone_);
    // Loops over the addresses of the two members, so that both fields are created and set up
    // alike. They get no value here: refreshDates() fills them in the constructor's first
    // refresh().
    for (LocaleDateTimeEdit** picker : {&starts_, &ends_}) {
        *picker = new LocaleDateTimeEdit;
        (*picker)->setTimeSpec(Qt::UTC);  // wall-clock values: the reading at offset 0
        (*picker)->setCalendarPopup(true);
    }
    timesSection_->addRow(tr("Starts"), starts_);
    timesSection_->addRow(tr("Ends"), ends_);

    invalid_ = new QWidget;
    auto* invalidRow = new QHBoxLayout(invalid_);
    invalidRow->setContentsMargins(0, 0, 0, 0);
    invalidRow->addWidget(
        symbolLabel(Symbols::icon(QStringLiteral("exclamationmark.triangle.fill"), kRed), 16, invalid_));
    auto* invalidText = new QLabel(tr("The event must end after it starts."), invalid_);
    TextStyles::setTextColor(invalidText, kRed);
    invalidRow->addWidget(invalidText, 1);
    timesSection_->addRow(invalid_);

    preview_ = new QWidget;
    previewGrid_ = new QGridLayout(preview_);
    previewGrid_->setContentsMargins(0, 0, 0, 0);
    previewGrid_->setHorizontalSpacing(12);
    previewGrid_->setVerticalSpacing(3);
    previewGrid_->setAlignment(Qt::AlignLeading | Qt::AlignTop);
    timesSection_->addRow(preview_);

    // Connected after the box got its initial state, so building the form does not write to the
    // draft.
    connect(allDay_, &QCheckBox::toggled, this, [this](bool on) {
        draft_.isAllDay = on;
        refresh();
    });
    // activated fires only when the user picks an entry, so the refilling in
    // refreshTimeZonePicker() does not come back here.
    connect(timeZone_, &QComboBox::activated, this, [this](int index) {
        // The index counts in the list the picker was filled from, which may start with the
        // draft's own city. With Lima as that city and Paris and Tokyo listed, index 2 is Tokyo;
        // once Tokyo is chosen, Lima drops out and the picker is refilled.
        const QList<City> offered = pickerCities();
        if (index < 0 || index >= offered.size()) return;
        // Only the city changes: the instants stay and read anew in its zone.
        draft_.city = offered[index];
        refresh();
    });
    // Without the check, a value written by refreshDates() would come back as an edit. In an hour
    // that occurs twice, the later instant would then be resolved again with the choice `first`
    // and the event would move by itself.
    connect(starts_, &QDateTimeEdit::dateTimeChanged, this, [this](const QDateTime& value) {
        if (!updating_) setStart(wallClockOf(value));
    });
    connect(ends_, &QDateTimeEdit::dateTimeChanged, this, [this](const QDateTime& value) {
        if (!updating_) setEnd(wallClockOf(value));
    });
    return box;
}

// The calendar, or why there is none to choose, and the alert.
QWidget* AddToCalendarView::buildCalendarSection(QWidget* content) {
    QFrame* box = section(calendarSection_, content);
    // Holds four widgets side by side, of which refreshCalendarRow() shows at most one: the button
    // that asks for access, the picker, or one of the two texts.
    calendarRow_ = new QWidget;
    auto* calendarRowLayout = new QHBoxLayout(calendarRow_);
    calendarRowLayout->setContentsMargins(0, 0, 0, 0);
    allowAccess_ = new QPushButton(tr("A&llow Calendar Access\u2026"));
    // Push buttons in a dialog are auto-default, so this one would take over the Enter key while
    // it has the focus. Switching that off leaves Enter to the Add button.
    allowAccess_->setAutoDefault(false);
    calendarPicker_ = new QComboBox;
    // Set explicitly because rebuildCalendarPicker() casts the model to QStandardItemModel without
    // a check. The picker owns it.
    calendarPicker_->setModel(new QStandardItemModel(calendarPicker_));
    noCalendars_ = new QLabel(tr("No editable calendars"));
    TextStyles::setTextColor(noCalendars_, TextStyles::secondary(palette()));
    loading_ = new QLabel(tr("Loading Calendars\u2026"));
    TextStyles::setTextColor(loading_, TextStyles::secondary(palette()));
    calendarRowLayout->addWidget(allowAccess_);
    calendarRowLayout->addWidget(calendarPicker_, 1);
    calendarRowLayout->addWidget(noCalendars_);
    calendarRowLayout->addWidget(loading_);
    calendarRowLayout->addStretch(0);
    calendarSection_->addRow(tr("Calendar"), calendarRow_);

    // These two calls create the buttons for privacy settings, retry and the calendar file, so
    // they have to come before the connections below.
    calendarSection_->addRow(buildDeniedRow());
    calendarSection_->addRow(buildUnreachableRow());
    alert_ = new QComboBox;
    // The raw value is stored with each entry, so the alert is found by value and not by its place
    // in the list.
    for (EventDraft::Alert a : EventDraft::Alert::allCases()) alert_->addItem(a.title(), a.rawValue());
    alert_->setCurrentIndex(alert_->findData(draft_.alert.rawValue()));
    calendarSection_->addRow(tr("Alert"), alert_);

    // No callback is passed: the constructor's accessChanged handler takes up the change.
    connect(allowAccess_, &QPushButton::clicked, this, [this] { service_.requestAccess(); });
    connect(privacy_, &QPushButton::clicked, this, [this] { service_.openPrivacySettings(); });
    connect(tryAgain_, &QPushButton::clicked, this, &AddToCalendarView::runOpeningTask);
    connect(saveFile_, &QPushButton::clicked, this, &AddToCalendarView::askWhereToSave);
    connect(openInApp_, &QPushButton::clicked, this, &AddToCalendarView::openInCalendarApp);
    // An entry without an identifier leaves the choice alone, and refresh() then puts the picker
    // back on the calendar that was chosen before.
    connect(calendarPicker_, &QComboBox::activated, this, [this](int index) {
        const QVariant id = calendarPicker_->itemData(index, kCalendarIDRole);
        if (id.isValid()) calendarID_ = id.toString();
        refresh();
    });
    connect(alert_, &QComboBox::activated, this, [this](int index) {
        if (auto a = EventDraft::Alert::fromRawValue(alert_->itemData(index).toInt())) draft_.alert = *a;
    });
    return box;
}

// Creates privacy_ along with the row; buildCalendarSection() connects it afterwards.
QWidget* AddToCalendarView::buildDeniedRow() {
    denied_ = new QWidget;
    auto* deniedStack = new QVBoxLayout(denied_);
    deniedStack->setContentsMargins(0, 0, 0, 0);
    deniedStack->setSpacing(6);
    deniedStack->setAlignment(Qt::AlignLeading);
    auto* deniedLine = new QHBoxLayout;
    deniedLine->addWidget(symbolLabel(CalendarSymbols::calendar(CalendarSymbols::Badge::exclamationmark,
                                                                palette().color(QPalette::WindowText)),
                                      18, denied_));
    deniedLine->addWidget(new QLabel(tr("Horlune doesn't have full access to your calendars.")), 1);
    deniedStack->addLayout(deniedLine);
    privacy_ = new QPushButton(tr("Open &Privacy Settings\u2026"));
    privacy_->setAutoDefault(false);
    deniedStack->addWidget(privacy_, 0, Qt::AlignLeading);

    return denied_;
}

QWidget* AddToCalendarView::buildUnreachableRow() {
    // An allowed store that does not answer is no matter of access: its own words, and a retry.
    unreachable_ = new QWidget;
    auto* unreachableStack = new QVBoxLayout(unreachable_);
    unreachableStack->setContentsMargins(0, 0, 0, 0);
    unreachableStack->setSpacing(6);
    auto* unreachableLine = new QHBoxLayout;
    unreachableLine->addWidget(symbolLabel(CalendarSymbols::calendar(CalendarSymbols::Badge::exclamationmark,
                                                                     palette().color(QPalette::WindowText)),
                                           18, unreachable_),
                               0, Qt::AlignTop);
    unreachableText_ = new QLabel;
    unreachableText_->setWordWrap(true);
    unreachableText_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    unreachableLine->addWidget(unreachableText_, 1);
    unreachableStack->addLayout(unreachableLine);
    tryAgain_ = new QPushButton(tr("&Try Again"));
    // Without the store the event still reaches a calendar: as a file any calendar program
    // imports, kept by the user or handed to the desktop's calendar app.
    saveFile_ = new QPushButton(tr("&Save as Calendar File\u2026"));
    saveFile_->setToolTip(tr("Save the event as a file for any calendar program"));
    openInApp_ = new QPushButton(tr("Open &in Calendar App"));
    openInApp_->setToolTip(tr("Open the event in the app that opens calendar files"));
    // The ways on first, the retry below them: three buttons in a row outgrow the sheet in
    // longer languages.
    auto* fileButtons = new QHBoxLayout;
    fileButtons->setSpacing(6);
    for (QPushButton* b : {saveFile_, openInApp_, tryAgain_}) b->setAutoDefault(false);
    fileButtons->addWidget(saveFile_);
    fileButtons->addWidget(openInApp_);
    fileButtons->addStretch(1);
    unreachableStack->addLayout(fileButtons);
    unreachableStack->addWidget(tryAgain_, 0, Qt::AlignLeading);
    fileResult_ = new QLabel;
    fileResult_->setWordWrap(true);
    // The text contains a path, and a folder name may hold characters such as < or &. As plain
    // text they are shown as they are and not read as markup.
    fileResult_->setTextFormat(Qt::PlainText);
    fileResult_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    // Stays hidden until a first attempt with a file has something to report.
    fileResult_->hide();
    unreachableStack->addWidget(fileResult_);

    return unreachable_;
}

// The link, the notes and the world times in them.
QWidget* AddToCalendarView::buildDetailsSection(QWidget* content) {
    QFrame* box = section(detailsSection_, content);
    url_ = new QLineEdit(draft_.url);
    url_->setPlaceholderText(tr("Optional"));
    detailsSection_->addRow(tr("URL"), url_);
    notes_ = new PlainTextField(draft_.notes);
    notes_->setPlaceholderText(tr("Optional"));
    // Tab moves on to the next field, as in the rest of the form, instead of putting a tab into
    // the notes.
    notes_->setTabChangesFocus(true);
    notes_->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    detailsSection_->addRow(tr("Notes"), notes_);
    includeWorldTimes_ = new QCheckBox(tr("Add the time in each city to the &notes"));
    includeWorldTimes_->setChecked(draft_.includeWorldTimes);
    detailsSection_->addRow(includeWorldTimes_);
    connect(url_, &QLineEdit::textEdited, this, [this](const QString& text) { draft_.url = text; });
    // The notes field was created with the draft's text before this connection, so only later
    // changes are written back.
    connect(notes_, &QPlainTextEdit::textChanged, this, [this] { draft_.notes = notes_->toPlainText(); });
    // Fires when lines are added, removed or wrapped differently, which lets the field grow and
    // shrink with its text.
    connect(notes_->document()->documentLayout(), &QAbstractTextDocumentLayout::documentSizeChanged, this,
            &AddToCalendarView::fitNotesHeight);
    connect(includeWorldTimes_, &QCheckBox::toggled, this,
            [this](bool on) { draft_.includeWorldTimes = on; });
    return box;
}

// The error text and the two buttons share one row. Only add_ is the default button here;
// showConfirmation() hands that role on to done_.
QWidget* AddToCalendarView::buildButtonBar(QWidget* page) {
    auto* bar = new QWidget(page);
    auto* barRow = new QHBoxLayout(bar);
    barRow->setContentsMargins(16, 16, 16, 16);
    errorBar_ = new QWidget(bar);
    auto* errorRow = new QHBoxLayout(errorBar_);
    errorRow->setContentsMargins(0, 0, 0, 0);
    errorRow->addWidget(
        symbolLabel(Symbols::icon(QStringLiteral("exclamationmark.triangle.fill"), kRed), 16, errorBar_), 0,
        Qt::AlignTop);
    errorText_ = new QLabel(errorBar_);
    errorText_->setFont(TextStyles::callout());
    errorText_->setWordWrap(true);
    errorText_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    // Room for two lines, so a long error does not push the form up. The tooltip set in refresh()
    // holds the full text.
    errorText_->setMaximumHeight(2 * QFontMetrics(TextStyles::callout()).lineSpacing());
    TextStyles::setTextColor(errorText_, kRed);
    errorRow->addWidget(errorText_, 1);
    barRow->addWidget(errorBar_, 1);
    barRow->addStretch(0);
    cancel_ = new QPushButton(tr("&Cancel"), bar);
    cancel_->setAutoDefault(false);
    add_ = new QPushButton(tr("&Add to Calendar"), bar);
    add_->setDefault(true);
    barRow->addWidget(cancel_);
    barRow->addWidget(add_);

    connect(cancel_, &QPushButton::clicked, this, &QDialog::reject);
    connect(add_, &QPushButton::clicked, this, &AddToCalendarView::save);
    return bar;
}

// The second page, built up front but without text. showConfirmation() fills in the title and the
// calendar and switches to it.
QWidget* AddToCalendarView::buildConfirmation() {
    auto* page = new QWidget(this);
    auto* stack = new QVBoxLayout(page);
    stack->setContentsMargins(32, 32, 32, 32);
    stack->setSpacing(14);
    stack->addStretch(1);
    stack->addWidget(
        symbolLabel(CalendarSymbols::calendar(CalendarSymbols::Badge::checkmark, kGreen), 44, page), 0,
        Qt::AlignHCenter);
    confirmationText_ = new QLabel(page);
    confirmationText_->setFont(TextStyles::headline());
    confirmationText_->setAlignment(Qt::AlignCenter);
    confirmationText_->setWordWrap(true);
    stack->addWidget(confirmationText_);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    openCalendar_ = new QPushButton(tr("&Open Calendar"), page);
    openCalendar_->setAutoDefault(false);
    done_ = new QPushButton(tr("&Done"), page);
    done_->setAutoDefault(false);
    buttons->addWidget(openCalendar_);
    buttons->addWidget(done_);
    buttons->addStretch(1);
    stack->addLayout(buttons);
    stack->addStretch(1);

    connect(openCalendar_, &QPushButton::clicked, this, [this] {
        // Started without waiting for it; the sheet closes either way.
        if (launcher_) launcher_();
        accept();
    });
    connect(done_, &QPushButton::clicked, this, &QDialog::accept);
    return page;
}

// A sheet can be hidden and shown again, and opened_ makes sure that the opening task starts by
// itself only once. The zero timer lets the show event finish before access is requested, and does
// not fire if the sheet is gone by then.
void AddToCalendarView::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    if (opened_) return;
    opened_ = true;
    QTimer::singleShot(0, this, &AddToCalendarView::runOpeningTask);
}

// Also run by the Try Again button. The reply may arrive after the sheet was closed and deleted,
// hence the guarded pointer instead of a plain `this`.
void AddToCalendarView::runOpeningTask() {
    // Asks when never asked; connects to the store, which the app leaves alone until now.
    QPointer<AddToCalendarView> self(this);
    service_.requestAccess([self] {
        if (self) self->chooseDefaultCalendar();
    });
}

// A calendar chosen earlier is kept, so this can be called after each change of the service. As
// long as the service has no default to offer, calendarID_ stays empty and the next call tries
// again.
void AddToCalendarView::chooseDefaultCalendar() {
    if (!calendarID_) calendarID_ = service_.defaultCalendarID();
    refresh();
}

// Makes sure that the draft's city can be selected: if it is not listed, it is put in front.
// Whoever turns a picker index into a city must use this list and not cities_.
QList<City> AddToCalendarView::pickerCities() const {
    for (const City& c : cities_)
        if (c.id() == draft_.city.id()) return cities_;
    return QList<City>{draft_.city} + cities_;
}

// Decides whether the Add button is enabled and is asked again at the start of save(), since the
// state may have changed in between.
bool AddToCalendarView::canSave() const {
    // A chosen calendar can vanish while the sheet is open; with none left, nothing can be saved.
    return draft_.isValid() && service_.access() == CalendarService::Access::granted &&
           calendarID_.has_value() && !service_.calendars().isEmpty();
}

// Picks the one state the calendar section shows. Access comes first, because the questions about
// the store matter only once access is granted.
AddToCalendarView::CalendarRow AddToCalendarView::calendarRow() const {
    switch (service_.access()) {
        case CalendarService::Access::notDetermined:
            return CalendarRow::askAccess;
        case CalendarService::Access::granted:
            // "No editable calendars" only once the store has said so.
            if (service_.isLoading()) return CalendarRow::loading;
            // Asked before the list is checked for being empty: a store that cannot be reached may
            // have no calendars to show either, and the user would see "No editable calendars"
            // instead of the retry button.
            if (!service_.storeProblem().isEmpty()) return CalendarRow::unreachable;
            return service_.calendars().isEmpty() ? CalendarRow::noCalendars : CalendarRow::picker;
        case CalendarService::Access::denied:
            break;
    }
    return CalendarRow::denied;
}

// Turns the reading into an instant in the city's zone; the fixed choice `first` settles a reading
// that occurs twice when clocks go back. An event from 10:00 to 11:30 whose start is set to 14:00
// then ends at 15:30. If the end was 09:00, before the start, the duration counts as 0 and both
// become 14:00.
void AddToCalendarView::setStart(Instant wallClock) {
    const TimeZone zone = draft_.city.timeZone();
    const Instant start = WallClockResolution::resolve(wallClock, zone).instant(RepeatedTimeChoice::first);
    // The whole event moves; an end before the start counts as no duration.
    const Instant duration = std::max<Instant>(0, draft_.end - draft_.start);
    draft_.start = start;
    draft_.end = start + duration;
    refresh();
}

// Moves the end alone. It may land before the start; the value is kept, and refresh() shows the
// warning and disables Add until the times fit again.
void AddToCalendarView::setEnd(Instant wallClock) {
    draft_.end =
        WallClockResolution::resolve(wallClock, draft_.city.timeZone()).instant(RepeatedTimeChoice::first);
    refresh();
}

// Brings the form in line with the state and can be called at any time. The old value of updating_
// is put back at the end rather than false, because the helpers called here do the same: with a
// plain false, the first of them would lift the protection for the rest of this method.
void AddToCalendarView::refresh() {
    const bool wasUpdating = std::exchange(updating_, true);
    const bool allDay = draft_.isAllDay;
    const bool valid = draft_.isValid();
    timesSection_->setRowVisible(timeZone_, !allDay);
    timesSection_->setRowVisible(invalid_, !valid);
    timesSection_->setRowVisible(preview_, valid && !allDay);
    detailsSection_->setRowVisible(includeWorldTimes_, !allDay);
    refreshTimeZonePicker();
    refreshDates();
    // A hidden preview is not computed. Its labels keep their old text until the times are valid
    // again, and are then refilled before they are seen.
    if (valid && !allDay) refreshPreview();
    refreshCalendarRow();

    errorBar_->setVisible(errorMessage_.has_value());
    const QString errorText =
        errorMessage_ ? (errorDetail_.isEmpty() ? *errorMessage_ : *errorMessage_ + u'\n' + errorDetail_)
                      : QString();
    errorText_->setText(errorText);
    errorText_->setToolTip(errorText);
    // While a save is running, both buttons are off, so that the event is neither added twice nor
    // the sheet left before the result is in.
    add_->setEnabled(canSave() && !saving_);
    cancel_->setEnabled(!saving_);
    updating_ = wasUpdating;
}

// Filled anew on each refresh() because the abbreviation depends on the date of the start: Paris
// reads CET in January and CEST in July. A zone without an abbreviation shows its identifier. The
// current entry is found again by the city's id, since its place in the list may have changed.
void AddToCalendarView::refreshTimeZonePicker() {
    const bool wasUpdating = std::exchange(updating_, true);
    const QList<City> offered = pickerCities();
    timeZone_->clear();
    for (const City& c : offered) {
        const TimeZone zone = c.timeZone();
        const QString abbreviation = zone.abbreviation(draft_.start, locale()).value_or(zone.identifier());
        timeZone_->addItem(c.displayName() + QStringLiteral(" (") + abbreviation + u')', c.id());
    }
    timeZone_->setCurrentIndex(timeZone_->findData(draft_.city.id()));
    updating_ = wasUpdating;
}

void AddToCalendarView::refreshDates() {
    const TimeZone zone = draft_.city.timeZone();
    const bool wasUpdating = std::exchange(updating_, true);
    for (auto [picker, instant] : {std::pair{starts_, draft_.start}, std::pair{ends_, draft_.end}}) {
        // An all-day event shows dates only; the time of day remains in the draft and returns when
        // the box is unticked.
        picker->setLocaleFormat(locale(), !draft_.isAllDay);
        const QDateTime shown = dateTimeOf(WallClockResolution::wallClock(instant, zone).first);
        // A value that is already shown is not written again, which leaves a field in use alone.
        // The value does differ after a reading that the zone skips when clocks go forward: no
        // instant reads so, and the field changes to the reading of the instant it was resolved
        // to.
        if (picker->dateTime() != shown) picker->setDateTime(shown);
    }
    updating_ = wasUpdating;
}

void AddToCalendarView::refreshPreview() {
    const QList<EventDraft::WorldTime> times = draft_.worldTimes(cities_, locale());
    // Labels are kept and refilled: the preview follows every change of the dates.
    while (previewLabels_.size() < times.size()) {
        // Rows are only added: with four cities the first call makes four pairs of labels, and
        // later calls with four times make none.
        const int row = int(previewLabels_.size());
        auto* name = new QLabel(preview_);
        auto* time = new QLabel(preview_);
        time->setFont(TextStyles::withMonospacedDigits(time->font()));
        TextStyles::setTextColor(time, TextStyles::secondary(palette()));
        previewGrid_->addWidget(name, row, 0, Qt::AlignLeading);
        previewGrid_->addWidget(time, row, 1, Qt::AlignLeading);
        // A child created while its parent is already on screen starts hidden.
        name->show();
        time->show();
        previewLabels_.append(std::pair{name, time});
    }
    previewGrid_->setColumnStretch(1, 1);
    const QColor secondary = TextStyles::secondary(palette());
    for (qsizetype i = 0; i < times.size(); ++i) {
        const auto& [name, time] = previewLabels_[i];
        name->setText(times[i].city.displayName());
        // The city the times are entered in stands out in the normal text colour. It is set on
        // every call because the user can choose another one.
        TextStyles::setTextColor(
            name, times[i].city.id() == draft_.city.id() ? palette().color(QPalette::WindowText) : secondary);
        time->setText(times[i].text);
    }
}

// Each group takes a header row followed by its calendars, so one group of two calendars fills
// rows 0 to 2. Rows therefore do not count calendars, and a calendar is found by its identifier.
// Refilling loses the selection; the caller must run refresh() afterwards to set it again.
void AddToCalendarView::rebuildCalendarPicker() {
    const bool wasUpdating = std::exchange(updating_, true);
    auto* model = static_cast<QStandardItemModel*>(calendarPicker_->model());
    model->clear();
    for (const CalendarService::CalendarGroup& group :
         CalendarService::groupedBySource(service_.calendars(), locale())) {
        auto* header = new QStandardItem(group.title);
        // Without flags the header is visible but cannot be selected.
        header->setFlags(Qt::NoItemFlags);
        QFont bold = header->font();
        bold.setWeight(QFont::DemiBold);
        header->setFont(bold);
        model->appendRow(header);
        for (const CalendarService::Calendar& c : group.calendars) {
            const QColor color = c.color.isEmpty() ? QColor(Qt::gray) : QColor(c.color);
            auto* item = new QStandardItem(CalendarSymbols::colorDot(color), c.title);
            item->setData(c.calendarIdentifier, kCalendarIDRole);
            model->appendRow(item);
        }
    }
    updating_ = wasUpdating;
}

// The denied and unreachable states replace the whole "Calendar" row with one of their own. The
// other four share that row and differ in which widget it shows.
void AddToCalendarView::refreshCalendarRow() {
    const CalendarRow row = calendarRow();
    calendarSection_->setRowVisible(calendarRow_,
                                    row != CalendarRow::denied && row != CalendarRow::unreachable);
    calendarSection_->setRowVisible(denied_, row == CalendarRow::denied);
    calendarSection_->setRowVisible(unreachable_, row == CalendarRow::unreachable);
    allowAccess_->setVisible(row == CalendarRow::askAccess);
    calendarPicker_->setVisible(row == CalendarRow::picker);
    noCalendars_->setVisible(row == CalendarRow::noCalendars);
    loading_->setVisible(row == CalendarRow::loading);
    if (row == CalendarRow::unreachable)
        unreachableText_->setText(
            tr("The calendar store cannot be reached: %1").arg(service_.storeProblem()));
    // Without a choice, or when the chosen calendar is no longer in the list, the index is -1 and
    // the picker shows no selection.
    const int index = calendarID_ ? calendarPicker_->findData(*calendarID_, kCalendarIDRole) : -1;
    if (calendarPicker_->currentIndex() != index) calendarPicker_->setCurrentIndex(index);
}

// The layout of a plain text edit gives its document's height in lines, not pixels. One line still
// gets the room of three, and twenty get eight and scroll. With a line spacing of 17, a frame of 1
// and a document margin of 4, five lines make 5 * 17 + 2 * (1 + 4) = 95 pixels.
void AddToCalendarView::fitNotesHeight() {
    const int lines =
        std::clamp(static_cast<int>(notes_->document()->documentLayout()->documentSize().height()), 3, 8);
    const int margins = 2 * (notes_->frameWidth() + static_cast<int>(notes_->document()->documentMargin()));
    notes_->setFixedHeight(lines * notes_->fontMetrics().lineSpacing() + margins);
}

// Hands the draft to the service and waits for the callback. saving_ is set before the call, so it
// does not matter whether the callback runs at once or later. An earlier error stays in view until
// the new result arrives.
void AddToCalendarView::save() {
    if (!canSave() || saving_) return;
    saving_ = true;
    refresh();
    QPointer<AddToCalendarView> self(this);
    service_.save(draft_, calendarID_, cities_, [self](CalendarService::SaveResult result) {
        // The sheet may have been deleted while the save was running; there is nothing left to
        // update then.
        if (!self) return;
        self->saving_ = false;
        if (const auto* calendar = std::get_if<CalendarService::Calendar>(&result)) {
            self->errorMessage_.reset();
            self->errorDetail_.clear();
            self->showConfirmation(calendar->title);
        } else {
            // Relies on the result having just these two alternatives: with a third one, std::get
            // would throw here.
            const auto& error = std::get<CalendarService::SaveError>(result);
            self->errorMessage_ = error.message;
            self->errorDetail_ = error.detail;
        }
        self->refresh();
    });
}

// Besides the Cancel button, Escape and closing the window end up here, so a disabled button alone
// would not keep the sheet open during a save.
void AddToCalendarView::reject() {
    if (!saving_) QDialog::reject();
}

void AddToCalendarView::showConfirmation(const QString& calendarTitle) {
    savedCalendarTitle_ = calendarTitle;
    // Both values go into a single arg() call. With two calls in a row, a title containing "%2"
    // would have the calendar's name put into it.
    confirmationText_->setText(
        tr("Added \u201c%1\u201d to %2").arg(trimmedTitleOrDefault(draft_.title), calendarTitle));
    pages_->setCurrentWidget(confirmationPage_);
    // Both pages belong to one dialog. Enter has to go to Done now and no longer to the Add button
    // on the hidden page.
    add_->setDefault(false);
    done_->setDefault(true);
    done_->setFocus();
}

}  // namespace horlune
