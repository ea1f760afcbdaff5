/*
 * Shows a dialog that filters cities and time zones as the user types and adds the chosen one to
 * the clock store. An edit goes through queryEdited(), which restarts the delayed place lookup if
 * the trimmed text changed, then has refresh() recompute the three lists and hand them to the
 * model. The lookup answers later through a future watcher, and run_ numbers the restarts so that
 * an answer to an outdated query is ignored. A click and the Return key both end in choose(),
 * which closes the dialog.
 */
#include "CityPickerView.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QVBoxLayout>

#include "CityResultRow.h"
#include "CityResultsModel.h"
#include "model/ClockStore.h"
#include "model/PlaceLookup.h"
#include "model/PlaceSearch.h"
#include "model/TimeZoneCatalog.h"
#include "time/TimerPendingCall.h"
#include "ui/MinuteClock.h"
#include "ui/Symbols.h"
#include "ui/TextStyles.h"

namespace horlune {

// A null lookup turns the place search off, and a null wait gets a timer of its own. The
// initialiser of model_ reads minutes_, so minutes_ must be declared before it in the class.
CityPickerView::CityPickerView(ClockStore& store, TickSource& ticks, PlaceLookup* lookup, QWidget* parent,
                               std::unique_ptr<PendingCall> wait)
    : QDialog(parent),
      store_(store),
      lookup_(lookup),
      wait_(wait ? std::move(wait) : std::make_unique<TimerPendingCall>()),
      minutes_(new MinuteClock(ticks, this)),
      search_(new QLineEdit(this)),
      cancel_(new QPushButton(tr("Cancel"), this)),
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
    // Split after the minus sign: lupdate would read the 7 into its escape.
    search_->setPlaceholderText(
        tr("City, country, or time zone (e.g. Mountain Time, MST, UTC\u2212"
           "7)"));
    search_->setClearButtonEnabled(true);
    connect(search_, &QLineEdit::textChanged, this, &CityPickerView::queryEdited);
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
    // Rows are clicked rather than selected, and the list takes no focus, so typing stays in the
    // search field.
    list_->setSelectionMode(QAbstractItemView::NoSelection);
    list_->setFocusPolicy(Qt::NoFocus);
    list_->setMouseTracking(true);
    list_->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    list_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    list_->setUniformItemSizes(false);
    connect(list_, &QListView::clicked, this, [this](const QModelIndex& index) {
        // A row that stands for no city does nothing when clicked.
        if (auto city = model_->cityAt(index.row())) choose(*city);
    });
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

    spinner_.setInterval(80);
    // The step runs through 0 to 11, so at 80 ms each a full turn takes 960 ms. Only the searching
    // row is repainted, and nothing when there is none.
    connect(&spinner_, &QTimer::timeout, this, [this] {
        rows_->setSpinnerStep(++spinnerStep_ % 12);
        if (const int row = model_->searchingRow(); row >= 0) list_->update(model_->index(row));
    });
    connect(minutes_, &MinuteClock::minuteChanged, model_, &CityResultsModel::setMinute);
    // Cities already in the store are left out of the results, so a change there means filtering
    // again.
    connect(&store_, &ClockStore::citiesChanged, this, &CityPickerView::refresh);

    search_->setFocus();
    // With the field still empty, this lists the cities not yet in the store before anything is
    // typed.
    queryEdited();
    // The place search's data loads while the user types.
    if (lookup_) lookup_->prepare();
}

// The waiting call and the watcher both call back into this object, so they are stopped before its
// members go.
CityPickerView::~CityPickerView() {
    wait_->cancel();
    dropLookup();
}

QWidget* CityPickerView::buildEmptyView() {
    auto* view = new QWidget(this);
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
    // The title quotes what the user typed, and a label left to detect the format could take tags
    // in it for markup.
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

void CityPickerView::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    search_->setFocus(Qt::OtherFocusReason);
}

QList<City> CityPickerView::cityResults() const {
    QList<City> found = PlaceSearch::searchCities(search_->text(), City::allPlaces());
    found.removeIf([&](const City& c) {
        // Taken once per candidate, not once for each comparison with the store's cities.
        const QString id = c.id();
        return std::any_of(store_.cities().begin(), store_.cities().end(),
                           [&](const City& shown) { return shown.id() == id; });
    });
    return found;
}

QList<City> CityPickerView::zoneResults() const {
    // searchZones() returns every entry for an empty query, so without this a blank field would
    // list all the zones.
    if (search_->text().trimmed().isEmpty()) return {};
    QList<City> found = PlaceSearch::searchZones(search_->text(), TimeZoneCatalog::zoneEntries());
    found.removeIf([&](const City& c) { return store_.contains(c); });
    return found;
}

QList<City> CityPickerView::placeResults() const {
    return placeResultsBeside(cityResults());
}

// The caller passes the city results it already has, which saves filtering the city list again.
// Places with an id among them are dropped, or the same city would be listed twice.
QList<City> CityPickerView::placeResultsBeside(const QList<City>& cities) const {
    QSet<QString> listed;
    for (const City& c : cities) listed.insert(c.id());
    QList<City> found = places_;
    found.removeIf([&](const City& c) { return store_.contains(c) || listed.contains(c.id()); });
    return found;
}

void CityPickerView::queryEdited() {
    const QString key = search_->text().trimmed();
    // Only the trimmed text matters to the lookup: a space typed after "Paris" refreshes the lists
    // but lets the running search go on.
    if (key != taskKey_) restartPlaceSearch(key);
    refresh();
}

// Raising run_ makes whatever is still under way for an earlier key outdated. The old places go at
// once, so they never show beside a newer query, and searching_ is set before the delay begins, so
// the spinner covers the wait as well as the lookup.
void CityPickerView::restartPlaceSearch(const QString& key) {
    taskKey_ = key;
    const quint64 run = ++run_;
    wait_->cancel();
    dropLookup();
    places_.clear();
    searching_ = lookup_ && key.size() >= kMinimumPlaceQuery;
    if (!searching_) return;
    // A new key cancels the wait and starts it again, so fast typing leads to one lookup, for the
    // last text.
    wait_->start(kPlaceSearchDelay, [this, key, run] {
        if (run == run_) startLookup(key, run);
    });
}

void CityPickerView::startLookup(const QString& key, quint64 run) {
    auto* watcher = new QFutureWatcher<QList<City>>(this);
    connect(watcher, &QFutureWatcherBase::finished, this, [this, watcher, run] {
        watcher->deleteLater();
        if (run != run_) return;
        // A lookup that gave no answer found nothing.
        const QFuture<QList<City>> f = watcher->future();
        // The count comes first because result() may be called only on a future that holds one,
        // and a cancelled lookup may hold none.
        places_ = f.resultCount() > 0 ? f.result() : QList<City>();
        searching_ = false;
        refresh();
    });
    watcher_ = watcher;
    // Set after the connection above, so the finished signal is not missed even if the future is
    // already done.
    watcher->setFuture(lookup_->lookup(key));
}

void CityPickerView::dropLookup() {
    if (!watcher_) return;
    // Disconnected before the cancel, so the abandoned lookup cannot call back. Cancelling does
    // not interrupt a gazetteer search that has begun; it runs to its end unheard.
    watcher_->disconnect(this);
    QFuture<QList<City>> f = watcher_->future();
    f.cancel();
    watcher_->deleteLater();
    watcher_ = nullptr;
}

void CityPickerView::refresh() {
    const QList<City> cities = cityResults();
    const QList<City> zones = zoneResults();
    const QList<City> places = placeResultsBeside(cities);
    model_->setResults(cities, zones, places, searching_);
    // A search under way counts as content, so the "No Results" view does not flash up while an
    // answer may still come.
    const bool any = !cities.isEmpty() || !zones.isEmpty() || !places.isEmpty() || searching_;
    stack_->setCurrentWidget(any ? static_cast<QWidget*>(list_) : empty_);
    emptyTitle_->setText(tr("No Results for \u201c%1\u201d").arg(search_->text()));
    // Starting an active timer would reset its interval, and refreshes less than 80 ms apart would
    // then hold the spinner still.
    if (searching_ && !spinner_.isActive())
        spinner_.start();
    else if (!searching_)
        spinner_.stop();
}

void CityPickerView::choose(const City& city) {
    // Adding can signal citiesChanged, which runs refresh() before this call returns, so city must
    // not refer into the lists that refresh() replaces.
    store_.add(city);
    accept();
}

// Works from the current text and takes the first entry of the first list that has one: cities,
// then zones, then places. A text that fits no city but two zones adds the first zone. When all
// three are empty the dialog stays open.
void CityPickerView::submit() {
    const QList<City> cities = cityResults();
    for (const QList<City>& list : {cities, zoneResults(), placeResultsBeside(cities)}) {
        if (!list.isEmpty()) {
            choose(list.first());
            return;
        }
    }
}

}  // namespace horlune
