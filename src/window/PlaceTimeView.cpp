/*
 * Shows one place's current time in a dialog and offers to add the place to the clocks. The
 * constructor builds the labels and buttons and then calls refresh, which rewrites every changing
 * text from the minute it is given. After that, refresh runs again on each minuteChanged of the
 * clock and each citiesChanged of the store. The place is kept as a copy but the store only as a
 * reference, so the store has to outlive the dialog.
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

PlaceTimeView::PlaceTimeView(const City& place, ClockStore& store, TickSource& ticks, QWidget* parent)
    : QDialog(parent),
      place_(place),
      store_(store),
      clock_(new MinuteClock(ticks, this)),
      time_(new QLabel(this)),
      date_(new QLabel(this)),
      relation_(new QLabel(this)),
      add_(new QPushButton(tr("Add City"), this)) {
    setWindowTitle(place.name);
    // Wide enough for the title bar to show the place's name.
    setMinimumWidth(280);
    auto* name = new QLabel(place.name, this);
    name->setFont(TextStyles::headline());
    auto* region = new QLabel(place.region, this);
    region->setVisible(!place.region.isEmpty());
    QFont timeFont = TextStyles::withMonospacedDigits(TextStyles::system(34, QFont::Light));
    time_->setFont(timeFont);
    // HexArgb keeps the colour's alpha, which the default form of name() would drop.
    for (QLabel* l : {region, date_, relation_})
        l->setStyleSheet(
            QStringLiteral("color: %1").arg(TextStyles::secondary(palette()).name(QColor::HexArgb)));

    auto* buttons = new QDialogButtonBox(this);
    buttons->addButton(add_, QDialogButtonBox::AcceptRole);
    QPushButton* done = buttons->addButton(QDialogButtonBox::Close);
    done->setDefault(true);
    // The box's accepted and rejected signals stay unconnected, so each button's own click is what
    // closes the dialog.
    connect(done, &QPushButton::clicked, this, &QDialog::reject);
    connect(add_, &QPushButton::clicked, this, [this] {
        store_.add(place_);
        accept();
    });
    // Added elsewhere (the settings window) or the list filled up meanwhile.
    connect(&store_, &ClockStore::citiesChanged, this, [this] { refresh(clock_->minute()); });
    connect(clock_, &MinuteClock::minuteChanged, this, &PlaceTimeView::refresh);

    auto* layout = new QVBoxLayout(this);
    for (QWidget* w : std::initializer_list<QWidget*>{name, region, time_, date_, relation_})
        layout->addWidget(w);
    layout->addSpacing(12);
    layout->addWidget(buttons);
    // Fills the labels now; otherwise they would stay blank until the first signal.
    refresh(clock_->minute());
}

QStringList PlaceTimeView::texts() const {
    return {time_->text(), date_->text(), relation_->text()};
}

void PlaceTimeView::refresh(Instant minute) {
    const TimeZone zone = place_.timeZone();
    const QString locale = SystemContext::current().localeName();
    const ClockTime time = ClockTexts::clockTimeText(minute, zone, locale);
    // With a day period the text is "2:11 PM"; without one it is the time alone.
    time_->setText(time.dayPeriod ? time.time + u' ' + *time.dayPeriod : time.time);
    date_->setText(ClockTexts::clockDateText(minute, zone, locale));
    relation_->setText(
        ClockTexts::dayOffsetText(minute, zone, TimeZoneDatabase::shared().currentZone(), false));
    add_->setVisible(!store_.contains(place_) && store_.cities().size() < ClockStore::kMaxCities);
}

}  // namespace horlune
