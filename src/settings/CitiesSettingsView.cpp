/*
 * Shows the clock cities as an editable list, with buttons to add or remove one and to set its
 * working hours, and a count against the limit. Removal goes to the store, and the store's and the
 * model's signals bring changes back to the view. The actions find their city by the id from
 * selection(), not by row, because rows move. refresh() brings the buttons and the count up to
 * date after a change of selection or cities; a model reset takes extra steps to keep the
 * selection.
 */
#include "CitiesSettingsView.h"

#include <QAction>
#include <QFrame>
#include <QHBoxLayout>
#include <QLocale>
#include <QTimer>
#include <QVBoxLayout>

#include "CityListModel.h"
#include "CitySettingsRow.h"
#include "clocks/WorkingHoursDialog.h"
#include "model/ClockStore.h"
#include "picker/CityPickerView.h"
#include "platform/NumberFormatter.h"
#include "platform/SystemContext.h"
#include "ui/MinuteClock.h"
#include "ui/Symbols.h"
#include "ui/TextStyles.h"

namespace horlune {
namespace {

QToolButton* symbolButton(const QString& accessibleName, QWidget* parent) {
    auto* b = new QToolButton(parent);
    b->setAutoRaise(true);
    b->setFixedSize(22, 18);
    b->setIconSize(QSize(14, 14));
    b->setAccessibleName(accessibleName);
    // The text is not drawn in the icon-only style set below; the button shows just its icon.
    b->setText(accessibleName);
    b->setToolButtonStyle(Qt::ToolButtonIconOnly);
    return b;
}

QLabel* secondaryCallout(QWidget* parent) {
    auto* label = new QLabel(parent);
    label->setFont(TextStyles::callout());
    QPalette p = label->palette();
    p.setColor(QPalette::WindowText, TextStyles::secondary(p));
    label->setPalette(p);
    return label;
}

}  // namespace

// The model takes its first minute from minutes_, so minutes_ must be declared before model_ in
// the class: members are initialized in declaration order, not in the order written here. The
// store and the tick source are used by reference and must outlive the view.
CitiesSettingsView::CitiesSettingsView(ClockStore& store, TickSource& ticks, PlaceLookup* lookup,
                                       QWidget* parent)
    : QWidget(parent),
      store_(store),
      ticks_(ticks),
      lookup_(lookup),
      minutes_(new MinuteClock(ticks, this)),
      model_(new CityListModel(store, minutes_->minute(), this)),
      rows_(new CitySettingsRow(this)),
      list_(new QListView(this)),
      add_(symbolButton(tr("Add City"), this)),
      remove_(symbolButton(tr("Remove City"), this)),
      hours_(new QPushButton(tr("&Working Hours\u2026"), this)),
      count_(secondaryCallout(this)),
      hint_(secondaryCallout(this)) {
    list_->setModel(model_);
    list_->setItemDelegate(rows_);
    list_->setFrameShape(QFrame::StyledPanel);
    list_->setAlternatingRowColors(true);
    list_->setSelectionMode(QAbstractItemView::SingleSelection);
    // Only the edit key starts an edit by itself. Clicks on a name come through nameClicked below,
    // so a click elsewhere in the row just selects it.
    list_->setEditTriggers(QAbstractItemView::EditKeyPressed);
    list_->setFixedHeight(kListHeight);
    list_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    list_->setDragEnabled(true);
    list_->setAcceptDrops(true);
    list_->setDropIndicatorShown(true);
    // Drops land between rows and do not replace one, and the default move action makes a drag
    // within the list a reorder, not a copy.
    list_->setDragDropOverwriteMode(false);
    list_->setDragDropMode(QAbstractItemView::DragDrop);
    list_->setDefaultDropAction(Qt::MoveAction);

    // The desktop's Delete command, while the list (not a name field) has focus.
    auto* deleteAction = new QAction(tr("&Remove City"), list_);
    deleteAction->setShortcut(QKeySequence::Delete);
    deleteAction->setShortcutContext(Qt::WidgetShortcut);
    connect(deleteAction, &QAction::triggered, this, &CitiesSettingsView::removeSelectedCity);
    list_->addAction(deleteAction);

    connect(rows_, &CitySettingsRow::nameClicked, this, [this](const QModelIndex& index) {
        // Once the view has finished with the click (selection, the end of a drag).
        QTimer::singleShot(0, list_, [this, row = QPersistentModelIndex(index)] {
            // The persistent index turns invalid if the row disappears before the timer fires, so
            // no edit starts on a missing row. With list_ as the timer's context, the call is
            // dropped if the list is destroyed first.
            if (row.isValid()) list_->edit(row);
        });
    });
    connect(list_->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            &CitiesSettingsView::refresh);
    // A change made elsewhere (a city added from the picker, a reorder in the main window)
    // rebuilds the list: the selected city stays selected wherever it now is.
    connect(model_, &QAbstractItemModel::modelAboutToBeReset, this, [this] { keptSelection_ = selection(); });
    // setModel() above must come before this connection. Slots run in the order they were
    // connected, so the view and its selection model handle the reset first; the other way round
    // they would clear the selection restored here.
    connect(model_, &QAbstractItemModel::modelReset, this, [this] {
        if (const std::optional<QString> id = std::exchange(keptSelection_, std::nullopt)) {
            // The search is by id, since the row may have changed. A city that is gone matches
            // nothing, and the selection stays empty.
            const QModelIndexList rows =
                model_->match(model_->index(0), CityListModel::idRole, *id, 1, Qt::MatchExactly);
            if (!rows.isEmpty())
                list_->selectionModel()->select(rows.first(), QItemSelectionModel::ClearAndSelect);
        }
        // Called directly because a selection model that is reset with its model does not emit
        // selectionChanged; the buttons would otherwise keep their old state.
        refresh();
    });
    connect(minutes_, &MinuteClock::minuteChanged, model_, &CityListModel::setMinute);
    connect(&store_, &ClockStore::citiesChanged, this, &CitiesSettingsView::refresh);

    add_->setIcon(Symbols::icon(QStringLiteral("plus"), palette().color(QPalette::ButtonText)));
    remove_->setIcon(Symbols::icon(QStringLiteral("minus"), palette().color(QPalette::ButtonText)));
    remove_->setToolTip(tr("Remove the selected city"));
    connect(add_, &QToolButton::clicked, this, &CitiesSettingsView::openCityPicker);
    connect(remove_, &QToolButton::clicked, this, &CitiesSettingsView::removeSelectedCity);
    hours_->setToolTip(tr("Set the selected city's working hours"));
    // Inside a dialog, an auto-default button can be pressed by the Enter key; this one should act
    // only when chosen.
    hours_->setAutoDefault(false);
    connect(hours_, &QPushButton::clicked, this, &CitiesSettingsView::editSelectedWorkingHours);

    auto* divider = new QFrame(this);
    divider->setFrameShape(QFrame::VLine);
    divider->setFrameShadow(QFrame::Sunken);
    divider->setFixedHeight(16);
    auto* buttons = new QHBoxLayout;
    buttons->setContentsMargins(0, 6, 0, 6);
    buttons->setSpacing(0);
    buttons->addWidget(add_);
    buttons->addWidget(divider);
    buttons->addWidget(remove_);
    buttons->addSpacing(12);
    buttons->addWidget(hours_);
    // The stretch pushes the count to the far end of the row.
    buttons->addStretch(1);
    buttons->addWidget(count_);

    hint_->setText(tr("Drag to reorder. Click a name to rename it; clear it to use the original name."));
    hint_->setWordWrap(true);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(20, 20, 20, 20);
    layout->setSpacing(0);
    layout->addWidget(list_);
    layout->addLayout(buttons);
    layout->addWidget(hint_);
    layout->addStretch(1);

    // No signal has fired yet, so the buttons and the count get their first state here.
    refresh();
}

// Gives the city's id, not its index, so the value can be kept across a model reset; absent when
// no row is selected.
std::optional<QString> CitiesSettingsView::selection() const {
    const QModelIndexList rows = list_->selectionModel()->selectedRows();
    if (rows.isEmpty()) return std::nullopt;
    return rows.first().data(CityListModel::idRole).toString();
}

// Add is disabled once the number of cities reaches kMaxCities, and its tooltip then tells the
// reason. Remove and Working Hours need a selected row. It only reads the store and the selection,
// so calling it more than once for a change does no harm.
void CitiesSettingsView::refresh() {
    const qsizetype n = store_.cities().size();
    const bool full = n >= ClockStore::kMaxCities;
    add_->setEnabled(!full);
    add_->setToolTip(full ? tr("You can show up to %Ln cities", nullptr, ClockStore::kMaxCities)
                          : tr("Add a city"));
    remove_->setEnabled(selection().has_value());
    hours_->setEnabled(selection().has_value());
    //: %1 the cities shown, %Ln the most there can be
    count_->setText(tr("%1 of %Ln cities", nullptr, ClockStore::kMaxCities)
                        .arg(NumberFormatter::integer(SystemContext::current().localeName(), n)));
}

CityPickerView* CitiesSettingsView::cityPicker() const {
    return picker_;
}

void CitiesSettingsView::openCityPicker() {
    // One picker at a time. This relies on picker_ reading as null once WA_DeleteOnClose has
    // deleted the closed picker; a plain pointer would dangle and block the next opening.
    if (picker_) return;
    // A sheet of the settings window, fresh each time.
    picker_ = new CityPickerView(store_, ticks_, lookup_, window());
    picker_->setAttribute(Qt::WA_DeleteOnClose);
    picker_->open();
}

// The city is looked up in the store by id, so the dialog gets its present data; nothing opens if
// the id is no longer there.
void CitiesSettingsView::editSelectedWorkingHours() {
    const std::optional<QString> id = selection();
    if (!id) return;
    for (const City& c : store_.cities())
        if (c.id() == *id) WorkingHoursDialog::open(store_, c, window());
}

void CitiesSettingsView::removeSelectedCity() {
    const std::optional<QString> id = selection();
    if (!id) return;
    const auto& cities = store_.cities();
    const auto it = std::find_if(cities.begin(), cities.end(), [&](const City& c) { return c.id() == *id; });
    if (it == cities.end()) return;
    // Copied because the iterator points into the store's own list, which remove() changes.
    const City city = *it;
    // Cleared before the removal, so that if the model resets, keptSelection_ does not hold the id
    // of the city being removed.
    list_->selectionModel()->clearSelection();
    store_.remove(city);
    refresh();
}

}  // namespace horlune
