/*
 * Builds the general settings form and keeps its controls in step with the preferences, the
 * store's cities and the panel host. Control changes go straight to the preferences; their change
 * signals then run showPreferences or showPanelChoices, which read everything afresh, so a change
 * made elsewhere shows here too. The constructor creates the pickers, then has buildPanelSection
 * create the panel controls, which must exist before showPanelChoices first runs. Resetting goes
 * through a confirmation box that answers by signal.
 */
#include "GeneralSettingsView.h"

#include <QFormLayout>
#include <QFrame>
#include <QLabel>
#include <QMenu>
#include <QVBoxLayout>

#include "model/ClockStore.h"
#include "model/InterfacePreferences.h"
#include "platform/ListFormatter.h"
#include "platform/PanelHost.h"
#include "platform/SystemContext.h"
#include "ui/SegmentedControl.h"
#include "ui/TextStyles.h"

namespace horlune {
namespace {

// A section of the grouped form: a rounded, bordered box without a header.
QFrame* section(QWidget* parent) {
    auto* box = new QFrame(parent);
    box->setFrameShape(QFrame::StyledPanel);
    box->setFrameShadow(QFrame::Plain);
    // Without the fill, the background role set below would have no effect and the window colour
    // would show inside the border.
    box->setAutoFillBackground(true);
    box->setBackgroundRole(QPalette::Base);
    return box;
}

// A caption in the secondary text colour, under the control it explains.
QLabel* explanation(const QString& text, QWidget* parent) {
    auto* label = new QLabel(text, parent);
    label->setWordWrap(true);
    label->setFont(TextStyles::caption());
    // A changed copy of the label's palette; WindowText is the role in which a QLabel draws its
    // text.
    QPalette secondary = label->palette();
    secondary.setColor(QPalette::WindowText, TextStyles::secondary(parent->palette()));
    label->setPalette(secondary);
    return label;
}

}  // namespace

GeneralSettingsView::GeneralSettingsView(ClockStore& store, InterfacePreferences& preferences,
                                         PanelHost* panel, QWidget* parent)
    : QWidget(parent), store_(store), preferences_(preferences), host_(panel) {
    QStringList appearanceLabels, styleLabels;
    // Labels are added in the order of allCases, so a segment's index is also the index of its
    // value. The activated handlers and showPreferences both rely on this, and a label left out or
    // sorted differently would select the wrong value.
    for (AppAppearance::Value v : AppAppearance::allCases()) appearanceLabels << AppAppearance::label(v);
    for (ClockStyle::Value v : ClockStyle::allCases()) styleLabels << ClockStyle::label(v);
    appearance_ = new SegmentedControl(appearanceLabels, this);
    style_ = new SegmentedControl(styleLabels, this);
    appearance_->setAccessibleName(tr("Appearance"));
    style_->setAccessibleName(tr("Clock style"));
    connect(appearance_, &SegmentedControl::activated, this,
            [this](int i) { preferences_.setAppearance(AppAppearance::allCases().value(i)); });
    connect(style_, &SegmentedControl::activated, this,
            [this](int i) { preferences_.setClockStyle(ClockStyle::allCases().value(i)); });
    connect(&preferences_, &InterfacePreferences::appearanceChanged, this,
            &GeneralSettingsView::showPreferences);
    connect(&preferences_, &InterfacePreferences::clockStyleChanged, this,
            &GeneralSettingsView::showPreferences);
    showPreferences();

    QFrame* pickers = section(this);
    auto* form = new QFormLayout(pickers);
    form->setContentsMargins(12, 10, 12, 10);
    // Set explicitly because the default growth policy depends on the platform's style; this one
    // lets both pickers fill the row.
    form->setFieldGrowthPolicy(QFormLayout::AllNonFixedFieldsGrow);
    form->addRow(tr("Appearance"), appearance_);
    form->addRow(tr("Clock style"), style_);

    QFrame* resetBox = section(this);
    auto* title = new QLabel(tr("Reset Horlune"), resetBox);
    auto* description = explanation(
        tr("Restores the default cities and settings and clears working hours and Recent times."), resetBox);
    reset_ = new QPushButton(tr("&Reset to Defaults\u2026"), resetBox);
    // Keeps Return from pressing this button when the form sits in a dialog.
    reset_->setAutoDefault(false);
    // Destructive: drawn in the desktop's red.
    QPalette red = reset_->palette();
    red.setColor(QPalette::ButtonText, QColor(215, 0, 21));
    reset_->setPalette(red);
    connect(reset_, &QPushButton::clicked, this, &GeneralSettingsView::confirmReset);
    auto* label = new QVBoxLayout;
    label->setSpacing(2);
    label->addWidget(title);
    label->addWidget(description);
    auto* row = new QHBoxLayout(resetBox);
    row->setContentsMargins(12, 10, 12, 10);
    row->addLayout(label, 1);
    row->addWidget(reset_, 0, Qt::AlignVCenter);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(20, 20, 20, 20);
    layout->setSpacing(12);
    layout->addWidget(pickers);
    layout->addWidget(buildPanelSection());
    layout->addWidget(resetBox);
    layout->addStretch(1);
    // Sets the minimum height as well, which is how SettingsView, taking the largest of the page's
    // hints and minimum, comes to make room for the whole form.
    setFixedHeight(kFormHeight);
}

void GeneralSettingsView::showPreferences() {
    appearance_->setCurrentIndex(int(AppAppearance::allCases().indexOf(preferences_.appearance())));
    style_->setCurrentIndex(int(ClockStyle::allCases().indexOf(preferences_.clockStyle())));
}

QWidget* GeneralSettingsView::buildPanelSection() {
    QFrame* box = section(this);
    panel_ = new QCheckBox(tr("Show in the &panel"), box);
    panelExplanation_ = explanation(tr("This desktop's panel does not show items of apps. On GNOME, the "
                                       "AppIndicator extension adds them."),
                                    box);
    // A push button rather than a tool button: Qt 6.4 tells assistive technologies of no child
    // on an instant-popup tool button, then hands its menu out as the first.
    labelCities_ = new QPushButton(box);
    labelCities_->setAutoDefault(false);
    labelCities_->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    labelCities_->setAccessibleName(tr("Cities in the label"));
    labelCities_->setMenu(new QMenu(labelCities_));
    startAtLogin_ = new QCheckBox(tr("Start at &login"), box);

    connect(panel_, &QCheckBox::toggled, &preferences_, &InterfacePreferences::setShowInPanel);
    connect(startAtLogin_, &QCheckBox::toggled, &preferences_, &InterfacePreferences::setStartAtLogin);
    connect(labelCities_->menu(), &QMenu::triggered, this, [this](QAction* a) {
        QStringList ids = preferences_.panelLabelCities();
        const QString id = a->data().toString();
        // What the label shows now stands in for an empty choice: unticking it leaves the first clock.
        if (ids.isEmpty() && !store_.cities().isEmpty()) ids << store_.cities().first().id();
        if (a->isChecked())
            ids << id;
        else
            ids.removeAll(id);
        // Comes last, after the action has been read: the change signal leads to showPanelChoices,
        // which clears the menu and deletes its actions.
        preferences_.setPanelLabelCities(ids);
    });
    for (auto changed :
         {&InterfacePreferences::showInPanelChanged, &InterfacePreferences::startAtLoginChanged})
        connect(&preferences_, changed, this, &GeneralSettingsView::showPanelChoices);
    connect(&preferences_, &InterfacePreferences::panelLabelCitiesChanged, this,
            &GeneralSettingsView::showPanelChoices);
    // A rename, removal or reordering can alter the menu, the button's text and the first city
    // that stands in for an empty choice.
    connect(&store_, &ClockStore::citiesChanged, this, &GeneralSettingsView::showPanelChoices);
    if (host_) connect(host_, &PanelHost::availabilityChanged, this, &GeneralSettingsView::showPanelChoices);

    auto* cities = new QHBoxLayout;
    auto* citiesLabel = new QLabel(tr("Cities in the label"), box);
    cities->addWidget(citiesLabel);
    cities->addWidget(labelCities_, 1);
    auto* layout = new QVBoxLayout(box);
    layout->setContentsMargins(12, 10, 12, 10);
    layout->setSpacing(6);
    layout->addWidget(panel_);
    layout->addWidget(panelExplanation_);
    layout->addLayout(cities);
    layout->addWidget(startAtLogin_);
    showPanelChoices();
    return box;
}

// Shows the current state of the preferences, cities and host in the panel controls. It may run at
// any time once buildPanelSection has created them, and it writes nothing back to the preferences.
void GeneralSettingsView::showPanelChoices() {
    const bool available = host_ && host_->isAvailable();
    // Both check boxes are wired to the preference setters, so setChecked below would otherwise
    // write the value just read back into the preferences. The blockers last until the method
    // returns.
    const QSignalBlocker blockPanel(panel_), blockStart(startAtLogin_);
    panel_->setEnabled(available);
    // The stored choice stays visible even while the box is disabled for want of a panel.
    panel_->setChecked(preferences_.showInPanel());
    panelExplanation_->setVisible(!available);
    startAtLogin_->setChecked(preferences_.startAtLogin());

    const QList<City>& cities = store_.cities();
    QStringList chosen = preferences_.panelLabelCities();
    // Leaves out cities that the store no longer has, in this local copy only. If A and X are
    // stored and X has been removed, A alone counts as chosen; if only X was stored, the first
    // city takes its place below.
    chosen.removeIf([&](const QString& id) {
        return std::none_of(cities.begin(), cities.end(), [&](const City& c) { return c.id() == id; });
    });
    if (chosen.isEmpty() && !cities.isEmpty()) chosen << cities.first().id();
    QMenu* menu = labelCities_->menu();
    menu->clear();
    QStringList names;
    for (const City& city : cities) {
        // A single ampersand in a menu text marks a shortcut letter, so it is doubled to appear as
        // itself. The name is copied first because replace works in place.
        QAction* a = menu->addAction(QString(city.displayName()).replace(u'&', QStringLiteral("&&")));
        a->setData(city.id());
        a->setCheckable(true);
        a->setChecked(chosen.contains(city.id()));
        // Up to three, and never none.
        a->setEnabled(a->isChecked() ? chosen.size() > 1
                                     : chosen.size() < InterfacePreferences::kMaxPanelLabelCities);
        // Names are gathered in the order of the store's cities, not in the order they were
        // ticked.
        if (a->isChecked()) names << city.displayName();
    }
    labelCities_->setText(ListFormatter::items(SystemContext::current().localeName(), names));
    labelCities_->setEnabled(available && preferences_.showInPanel() && !cities.isEmpty());
}

void GeneralSettingsView::confirmReset() {
    // confirmation_ is a QPointer and the box deletes itself on closing, so it is null again by
    // the next request. Until then a second request opens no second box.
    if (confirmation_) return;
    auto* box = new QMessageBox(this);
    box->setIcon(QMessageBox::Warning);
    box->setWindowTitle(tr("Reset to Defaults"));
    box->setText(tr("Reset Horlune to its defaults?"));
    box->setInformativeText(tr(
        "Your cities will be replaced with the default four (including any names, working hours and working "
        "days you gave them), Recent "
        "times will be cleared, and appearance, clock style and the Recent pane will go back to their "
        "defaults. Events already added to Calendar are not affected."));
    QPushButton* reset = box->addButton(tr("&Reset"), QMessageBox::DestructiveRole);
    QPushButton* cancel = box->addButton(tr("&Cancel"), QMessageBox::RejectRole);
    // Return and Escape both cancel, so resetting takes a deliberate choice of the other button.
    box->setDefaultButton(cancel);
    box->setEscapeButton(cancel);
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->setWindowModality(Qt::WindowModal);
    // Runs after confirmReset has returned. The captured button belongs to the box and so lives as
    // long as the signal can come; with any other button the store is left alone.
    connect(box, &QMessageBox::buttonClicked, this, [this, reset](QAbstractButton* clicked) {
        if (clicked == reset) store_.resetToDefaults(store_.defaults());
    });
    confirmation_ = box;
    // Shows the box without waiting for an answer, unlike exec, so no nested event loop runs.
    box->open();
}

}  // namespace horlune
