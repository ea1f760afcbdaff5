/*
 * Puts the general and cities pages into one tabbed window and fixes its size to the page on show.
 * Both pages get the same store, and the window itself only handles size and tab icons, redrawing
 * the icons when the palette changes.
 */
#include "SettingsView.h"

#include <QEvent>
#include <QTabBar>
#include <QVBoxLayout>
#include <algorithm>

#include "CitiesSettingsView.h"
#include "GeneralSettingsView.h"
#include "ui/Symbols.h"

namespace horlune {

SettingsView::SettingsView(ClockStore& store, InterfacePreferences& preferences, TickSource& ticks,
                           PlaceLookup* lookup, PanelHost* panel, QWidget* parent)
    : QWidget(parent, Qt::Window),
      tabs_(new QTabWidget(this)),
      general_(new GeneralSettingsView(store, preferences, panel, tabs_)),
      cities_(new CitiesSettingsView(store, ticks, lookup, tabs_)) {
    setWindowTitle(tr("Settings"));
    setObjectName(QStringLiteral("settings"));
    tabs_->addTab(general_, tr("&General"));
    tabs_->addTab(cities_, tr("&Cities"));
    tabs_->setDocumentMode(true);
    // Needs both tabs in place, as it sets their icons by index: 0 is general and 1 is cities.
    refreshSymbols();
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(tabs_);
    // As tall as the tab shown, as a desktop settings window is.
    auto fit = [this] {
        QWidget* page = tabs_->currentWidget();
        // The general page fixes its height at 400, so with a tab bar of 30 the window is at least
        // 430 tall.
        const int height =
            tabs_->tabBar()->sizeHint().height() +
            std::max({page->sizeHint().height(), page->minimumSizeHint().height(), page->minimumHeight()});
        setFixedSize(kWidth, height);
    };
    connect(tabs_, &QTabWidget::currentChanged, this, fit);
    // The first addTab selected its page before the connection existed, so the initial size is set
    // by hand.
    fit();
}

void SettingsView::refreshSymbols() {
    const QColor ink = palette().color(QPalette::WindowText);
    tabs_->setTabIcon(0, Symbols::icon(QStringLiteral("gearshape"), ink));
    tabs_->setTabIcon(1, Symbols::icon(QStringLiteral("globe"), ink));
}

void SettingsView::changeEvent(QEvent* event) {
    // The icons are made with the text colour of the moment and would keep it after a switch
    // between light and dark.
    if (event->type() == QEvent::PaletteChange) refreshSymbols();
    QWidget::changeEvent(event);
}

}  // namespace horlune
