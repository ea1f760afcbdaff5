/*
 * Builds the city sheet and keeps its results in step with what is typed, the clocks already kept
 * and the directory of places at hand. A change in any of the three leads to refresh(), which
 * searches, drops places already added, groups the rest and hands them to the model. The same
 * grouped list stays in found_, so Return and the list agree on what comes first. A click or
 * Return ends in choose(), which adds the city and closes the sheet.
 */
#include "CityPickerView.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QVBoxLayout>

#include "CityResultRow.h"
#include "CityResultsModel.h"
#include "model/ClockStore.h"
#include "model/PlaceDirectory.h"
#include "model/PlaceLookup.h"
#include "platform/LocalizedOrder.h"
#include "platform/SystemContext.h"
#include "platform/TimeZoneDatabase.h"
#include "ui/MinuteClock.h"
#include "ui/Symbols.h"
#include "ui/TextStyles.h"

namespace horlune {

// The minute clock is made before the model, which takes its first minute from it; the members'
// order in the class decides this.
CityPickerView::CityPickerView(ClockStore& store, TickSource& ticks, PlaceLookup* lookup, QWidget* parent)
    : QDialog(parent),
      store_(store),
      lookup_(lookup),
      minutes_(new MinuteClock(ticks, this)),
      search_(new QLineEdit(this)),
      cancel_(new QPushButton(tr("&Cancel"), this)),
      stack_(new QStackedWidget(this)),
      list_(new QListView(this)),
      model_(new CityResultsModel(minutes_->minute(), this)),
      rows_(new CityResultRow(this)) {
    setWindowTitle(tr("Choose a City"));
    setWindowModality(Qt::WindowModal);
    setFixedSize(kSize);

    auto* title = new QLabel(tr("Choose a City"), this);
    title->setFont(TextStyles::headline());
    // Return belongs to the search field; Escape closes through the dialog itself.
    cancel_->setAutoDefault(false);
    cancel_->setDefault(false);
    connect(cancel_, &QPushButton::clicked, this, &QDialog::reject);
    auto* header = new QHBoxLayout;
    header->setContentsMargins(16, 16, 16, 10);
    header->addWidget(title);
    header->addStretch(1);
    header->addWidget(cancel_);

    search_->setAccessibleName(tr("Search"));
    search_->setPlaceholderText(placeholder());
    search_->setClearButtonEnabled(true);
    // Each change of the text searches anew, the clear button's included.
    connect(search_, &QLineEdit::textChanged, this, &CityPickerView::refresh);
    connect(search_, &QLineEdit::returnPressed, this, &CityPickerView::submit);
    auto* field = new QHBoxLayout;
    field->setContentsMargins(16, 0, 16, 10);
    field->addWidget(search_);

    auto* divider = new QFrame(this);
    divider->setFrameShape(QFrame::HLine);
    divider->setFrameShadow(QFrame::Sunken);

    list_->setModel(model_);
    list_->setItemDelegate(rows_);
    list_->setFrameShape(QFrame::NoFrame);
    // The list takes neither selection nor focus, so the keyboard stays with the search field and
    // places are picked by a click.
    list_->setSelectionMode(QAbstractItemView::NoSelection);
    list_->setFocusPolicy(Qt::NoFocus);
    list_->setMouseTracking(true);
    list_->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    list_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    list_->setUniformItemSizes(false);
    // Section titles and the searching row give no city, so a click on them does nothing.
    connect(list_, &QListView::clicked, this, [this](const QModelIndex& index) {
        if (auto city = model_->cityAt(index.row())) choose(*city);
    });
    // Also makes emptyTitle_, which refresh() writes to, so it has to come before the first
    // refresh.
    empty_ = buildEmptyView();
    stack_->addWidget(list_);
    stack_->addWidget(empty_);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addLayout(header);
    layout->addLayout(field);
    layout->addWidget(divider);
    layout->addWidget(stack_, 1);

    // Twelve steps of 80 ms make a turn in 960 ms.
    spinner_.setInterval(80);
    connect(&spinner_, &QTimer::timeout, this, [this] {
        // The counter runs on and only its remainder is drawn: 11 gives step 11, 12 gives 0. Just
        // the searching row is repainted, if there is one.
        rows_->setSpinnerStep(++spinnerStep_ % 12);
        if (const int row = model_->searchingRow(); row >= 0) list_->update(model_->index(row));
    });
    // The times move on without a new search.
    connect(minutes_, &MinuteClock::minuteChanged, model_, &CityResultsModel::setMinute);
    // Places already kept as clocks are left out, so a change of the clocks changes the results.
    connect(&store_, &ClockStore::citiesChanged, this, &CityPickerView::refresh);

    search_->setFocus();
    // The whole directory is made while the user types.
    if (lookup_) {
        // Connected before prepare(), so that a directory ready at once is not missed.
        connect(lookup_, &PlaceLookup::ready, this, &CityPickerView::refresh);
        lookup_->prepare();
    }
    // Fills the list with the catalog's cities before anything is typed.
    refresh();
}

// Gives one, two or three examples, as far as the language has names for the zone.
QString CityPickerView::placeholder() const {
    // The examples are the zone's names in the user's language, which the search finds.
    const QString locale = SystemContext::current().localeName();
    const auto denver = TimeZoneDatabase::shared().zone(QStringLiteral("America/Denver"));
    const QString name = denver ? denver->genericName(locale).value_or(QString()) : QString();
    const QString offset = QStringLiteral("UTC\u22127");
    // Also covers a zone that was not found, so denver can be dereferenced below.
    if (name.isEmpty()) return tr("City, country, or time zone (e.g. %1)").arg(offset);
    // A short name only where the language has one of its own ("GMT-7", "غرينتش-٦" are none).
    const QString abbreviation =
        denver->abbreviation(SystemContext::current().now(), locale).value_or(QString());
    // "GMT-7" fails this for its sign and digit; a bare "GMT" passes and is caught by the prefix
    // test that follows.
    const bool letters = !abbreviation.isEmpty() && std::all_of(abbreviation.begin(), abbreviation.end(),
                                                                [](QChar c) { return c.isLetter(); });
    if (!letters || abbreviation.startsWith(QLatin1String("GMT")) ||
        abbreviation.startsWith(QLatin1String("UTC")))
        return tr("City, country, or time zone (e.g. %1, %2)").arg(name, offset);
    return tr("City, country, or time zone (e.g. %1, %2, %3)").arg(name, abbreviation, offset);
}

QWidget* CityPickerView::buildEmptyView() {
    auto* view = new QWidget(this);
    // Painted in the list's base colour, so changing pages does not change the background.
    view->setAutoFillBackground(true);
    view->setBackgroundRole(QPalette::Base);
    auto* symbol = new QLabel(view);
    symbol->setPixmap(Symbols::icon(QStringLiteral("magnifyingglass"), TextStyles::secondary(palette()))
                          .pixmap(QSize(40, 40)));
    symbol->setAlignment(Qt::AlignCenter);
    emptyTitle_ = new QLabel(view);
    QFont big = TextStyles::headline();
    big.setPointSizeF(big.pointSizeF() + 3);
    emptyTitle_->setFont(big);
    emptyTitle_->setAlignment(Qt::AlignCenter);
    emptyTitle_->setWordWrap(true);
    // The title quotes what the user typed; as plain text, a typed "<b>" shows as it is instead of
    // being read as markup.
    emptyTitle_->setTextFormat(Qt::PlainText);
    auto* hint = new QLabel(tr("Check the spelling or try a new search."), view);
    hint->setAlignment(Qt::AlignCenter);
    hint->setWordWrap(true);
    QPalette p = hint->palette();
    p.setColor(QPalette::WindowText, TextStyles::secondary(palette()));
    hint->setPalette(p);
    auto* layout = new QVBoxLayout(view);
    layout->setContentsMargins(24, 0, 24, 0);
    layout->setSpacing(8);
    layout->addStretch(1);
    layout->addWidget(symbol);
    layout->addWidget(emptyTitle_);
    layout->addWidget(hint);
    layout->addStretch(1);
    return view;
}

// Asks for the focus again at each showing, as the sheet may have lost it since it was built.
void CityPickerView::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    search_->setFocus(Qt::OtherFocusReason);
}

QList<City> CityPickerView::cityResults() const {
    QList<City> out;
    for (const PlaceFinder::Found& f : found_)
        if (f.kind == Place::Kind::city) out.append(f.city);
    return out;
}

// Whatever is not a city counts as a zone, the same split refresh() makes.
QList<City> CityPickerView::zoneResults() const {
    QList<City> out;
    for (const PlaceFinder::Found& f : found_)
        if (f.kind != Place::Kind::city) out.append(f.city);
    return out;
}

// The answer can change between calls, from the catalog to the whole directory once the lookup has
// it; callers take it once and work with that.
const PlaceDirectory& CityPickerView::directory() const {
    const PlaceDirectory* full = lookup_ ? lookup_->directory() : nullptr;
    return full ? *full : PlaceDirectory::catalog();
}

// Keeps the list it made and the address of the directory it came from. When the whole directory
// takes the catalog's place the address differs and the list is made anew, since the place indexes
// belong to one directory.
QList<PlaceFinder::Found> CityPickerView::catalogCities() const {
    const PlaceDirectory& d = directory();
    if (catalogCitiesOf_ == &d) return catalogCities_;
    const QString locale = SystemContext::current().localeName();
    QList<qsizetype> places;
    // Only built-in and zone cities, so the whole directory does not pour every place into the
    // untyped list.
    for (qsizetype i = 0; i < d.size(); ++i)
        if (d.place(i).kind == Place::Kind::city && (d.place(i).isBuiltIn || d.place(i).isZoneCity))
            places.append(i);
    // Labels are made for all the places together, and labels[i] belongs to places[i]; sorting has
    // to wait until the two are joined.
    const QList<PlaceNames::Label> labels = PlaceNames::labels(d, places, locale);
    QList<PlaceFinder::Found> out;
    for (qsizetype i = 0; i < places.size(); ++i)
        out.append({places[i], Place::Kind::city, d.place(places[i]).city, labels[i]});
    const LocalizedOrder order(locale);
    // Stable, so cities with equal names keep the directory's order.
    std::stable_sort(out.begin(), out.end(), [&](const PlaceFinder::Found& a, const PlaceFinder::Found& b) {
        return order(a.label.name, b.label.name);
    });
    catalogCities_ = out;
    catalogCitiesOf_ = &d;
    return out;
}

// Works everything out from scratch, so it can be called at any time and in any order of events.
void CityPickerView::refresh() {
    const QString query = search_->text();
    // Spaces alone count as nothing typed and show the catalog's cities.
    const bool typed = !query.trimmed().isEmpty();
    const PlaceDirectory& d = directory();
    // Without a lookup there is nothing to wait for, and the untyped list does not wait either.
    searching_ = typed && lookup_ && !lookup_->directory();
    // Asks for as many extra results as there are clocks, since those may be dropped next. With 5
    // clocks it asks for 65: if all 5 are among them, 60 remain.
    QList<PlaceFinder::Found> found = typed
                                          ? PlaceFinder::find(d, query, SystemContext::current().localeName(),
                                                              kMaxResults + store_.cities().size())
                                          : catalogCities();
    found.removeIf([&](const PlaceFinder::Found& f) { return store_.contains(f.city); });
    // If only 2 of those 65 were dropped, the remaining 63 are cut to 60. The untyped list is
    // shown whole.
    if (found.size() > kMaxResults && typed) found.resize(kMaxResults);
    found_ = found;
    QList<PlaceFinder::Found> cities, zones;
    for (const PlaceFinder::Found& f : found_) (f.kind == Place::Kind::city ? cities : zones).append(f);
    // Read before the regrouping, while the best result still comes first. Zone A, city B, zone C
    // puts zones first and lists A, C, B.
    const bool zonesFirst = !found_.isEmpty() && found_.first().kind != Place::Kind::city;
    // Listed as the sections show them: Return takes the first row.
    found_ = zonesFirst ? zones + cities : cities + zones;
    model_->setResults(cities, zones, zonesFirst, searching_);
    // A running search counts as something to show, so "No Results" does not appear before the
    // whole directory has been searched.
    const bool any = !found_.isEmpty() || searching_;
    stack_->setCurrentWidget(any ? static_cast<QWidget*>(list_) : empty_);
    emptyTitle_->setText(tr("No Results for \u201c%1\u201d").arg(query));
    // Started only when idle: starting a running timer begins its interval again, and fast typing
    // would hold the indicator still.
    if (searching_ && !spinner_.isActive())
        spinner_.start();
    else if (!searching_)
        spinner_.stop();
}

// Accepting closes the sheet with a result that differs from that of Cancel and Escape.
void CityPickerView::choose(const City& city) {
    store_.add(city);
    accept();
}

// found_ is in the order shown, so its first entry is the top place; with nothing typed that is
// the first catalog city.
void CityPickerView::submit() {
    if (!found_.isEmpty()) choose(found_.first().city);
}

}  // namespace horlune
