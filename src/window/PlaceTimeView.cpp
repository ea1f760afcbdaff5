/*
 * Shows one place's time in a dialog and offers to add the place to the clocks. The constructor
 * builds fixed labels for name and region, and refresh() fills the rest: once at the start, at
 * each new minute of the clock and whenever the store's cities change. A converted time, when
 * given, takes the place of the clock's minute for as long as the dialog lives.
 */
#include "PlaceTimeView.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "model/ClockStore.h"
#include "platform/SystemContext.h"
#include "platform/TimeZoneDatabase.h"
#include "time/ClockTexts.h"
#include "ui/MinuteClock.h"
#include "ui/TextStyles.h"

namespace horlune {

PlaceTimeView::PlaceTimeView(const City& place, std::optional<Instant> shown, ClockStore& store,
                             TickSource& ticks, QWidget* parent)
    : QDialog(parent),
      place_(place),
      shown_(shown),
      store_(store),
      clock_(new MinuteClock(ticks, this)),
      time_(new QLabel(this)),
      date_(new QLabel(this)),
      relation_(new QLabel(this)),
      here_(new QLabel(this)),
      add_(new QPushButton(tr("&Add City"), this)) {
    setWindowTitle(place.localizedName());
    // Wide enough for the title bar to show the place's name.
    setMinimumWidth(280);
    auto* name = new QLabel(place.localizedName(), this);
    name->setFont(TextStyles::headline());
    auto* region = new QLabel(place.localizedRegion(), this);
    // A place without a region would otherwise leave an empty line in the layout.
    region->setVisible(!region->text().isEmpty());
    here_->setVisible(shown_.has_value());
    QFont timeFont = TextStyles::withMonospacedDigits(TextStyles::system(34, QFont::Light));
    // Digits of equal width keep the large time from shifting as the minutes change.
    time_->setFont(timeFont);
    for (QLabel* l : {region, date_, relation_, here_})
        l->setStyleSheet(
            QStringLiteral("color: %1").arg(TextStyles::secondary(palette()).name(QColor::HexArgb)));

    auto* buttons = new QDialogButtonBox(this);
    buttons->addButton(add_, QDialogButtonBox::AcceptRole);
    QPushButton* done = buttons->addButton(QDialogButtonBox::Close);
    // Return closes the dialog without adding the place.
    done->setDefault(true);
    connect(done, &QPushButton::clicked, this, &QDialog::reject);
    connect(add_, &QPushButton::clicked, this, [this] {
        // If the store reports the new city at once, refresh() runs here while the dialog is still
        // open.
        store_.add(place_);
        accept();
    });
    // Added elsewhere (the settings window) or the list filled up meanwhile.
    connect(&store_, &ClockStore::citiesChanged, this, [this] { refresh(clock_->minute()); });
    connect(clock_, &MinuteClock::minuteChanged, this, &PlaceTimeView::refresh);

    auto* layout = new QVBoxLayout(this);
    for (QWidget* w : std::initializer_list<QWidget*>{name, region, time_, date_, relation_, here_})
        layout->addWidget(w);
    layout->addSpacing(12);
    layout->addWidget(buttons);
    refresh(clock_->minute());
}

// Three texts, or four with a converted time, in the order they stand in the view; name and region
// are not among them.
QStringList PlaceTimeView::texts() const {
    QStringList out{time_->text(), date_->text(), relation_->text()};
    if (shown_) out << here_->text();
    return out;
}

// With a converted time `minute` is ignored, yet the call still matters: the user's zone, the
// locale and the room in the store may have changed.
void PlaceTimeView::refresh(Instant minute) {
    const Instant t = shown_.value_or(minute);
    const TimeZone zone = place_.timeZone();
    const TimeZone userZone = TimeZoneDatabase::shared().currentZone();
    const QString locale = SystemContext::current().localeName();
    // Joins time and day period with a space, "2:11" and "PM" to "2:11 PM"; without a day period
    // the time stands alone, as in "14:11".
    auto timeText = [&](const TimeZone& z) {
        const ClockTime time = ClockTexts::clockTimeText(t, z, locale);
        return time.dayPeriod ? time.time + u' ' + *time.dayPeriod : time.time;
    };
    time_->setText(timeText(zone));
    date_->setText(ClockTexts::clockDateText(t, zone, locale));
    relation_->setText(ClockTexts::dayOffsetText(t, zone, userZone, false));
    if (shown_)
        //: the converted time where the user is: "8:30 PM, Wed, Dec 17 here"
        here_->setText(
            tr("%1, %2 here").arg(timeText(userZone), ClockTexts::clockDateText(t, userZone, locale)));
    // Checked at every refresh, so the button goes when the place is added elsewhere or the list
    // fills up, and returns when there is room again.
    add_->setVisible(!store_.contains(place_) && store_.cities().size() < ClockStore::kMaxCities);
}

}  // namespace horlune
