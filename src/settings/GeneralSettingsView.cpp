#include "GeneralSettingsView.h"

#include <QFormLayout>
#include <QFrame>
#include <QLabel>
#include <QVBoxLayout>

#include "model/ClockStore.h"
#include "model/InterfacePreferences.h"
#include "ui/SegmentedControl.h"
#include "ui/TextStyles.h"

namespace horlune {
namespace {

// A section of the grouped form: a rounded, bordered box without a header.
QFrame* section(QWidget* parent) {
    auto* box = new QFrame(parent);
    box->setFrameShape(QFrame::StyledPanel);
    box->setFrameShadow(QFrame::Plain);
    box->setAutoFillBackground(true);
    box->setBackgroundRole(QPalette::Base);
    return box;
}

}  // namespace

GeneralSettingsView::GeneralSettingsView(ClockStore& store, InterfacePreferences& preferences,
                                         QWidget* parent)
    : QWidget(parent), store_(store), preferences_(preferences) {
    QStringList appearanceLabels, styleLabels;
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
    form->setFieldGrowthPolicy(QFormLayout::AllNonFixedFieldsGrow);
    form->addRow(tr("Appearance"), appearance_);
    form->addRow(tr("Clock style"), style_);

    QFrame* resetBox = section(this);
    auto* title = new QLabel(tr("Reset Horlune"), resetBox);
    auto* description = new QLabel(
        tr("Restores the default cities and settings and clears working hours and Recent times."), resetBox);
    description->setWordWrap(true);
    description->setFont(TextStyles::caption());
    QPalette secondary = description->palette();
    secondary.setColor(QPalette::WindowText, TextStyles::secondary(palette()));
    description->setPalette(secondary);
    reset_ = new QPushButton(tr("&Reset to Defaults\u2026"), resetBox);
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
    layout->addWidget(resetBox);
    layout->addStretch(1);
    setFixedHeight(kFormHeight);
}

void GeneralSettingsView::showPreferences() {
    appearance_->setCurrentIndex(int(AppAppearance::allCases().indexOf(preferences_.appearance())));
    style_->setCurrentIndex(int(ClockStyle::allCases().indexOf(preferences_.clockStyle())));
}

void GeneralSettingsView::confirmReset() {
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
    box->setDefaultButton(cancel);
    box->setEscapeButton(cancel);
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->setWindowModality(Qt::WindowModal);
    connect(box, &QMessageBox::buttonClicked, this, [this, reset](QAbstractButton* clicked) {
        if (clicked == reset) store_.resetToDefaults(store_.defaults());
    });
    confirmation_ = box;
    box->open();
}

}  // namespace horlune
