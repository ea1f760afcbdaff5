#pragma once

#include <QMainWindow>
#include <QPointer>
#include <QToolButton>

#include "ui/SegmentedControl.h"

namespace horlune {

class CityPickerView;
class ClockCommands;
class ClockStore;
class ContentView;
class InterfacePreferences;
class PlaceLookup;
class TickSource;

// The main window: toolbar, menus and the clocks content.
class MainWindow : public QMainWindow {
    Q_OBJECT

public:
    static constexpr QSize kMinimumContentSize{760, 360};
    static constexpr QSize kDefaultSize{1200, 560};

    // Without a place lookup the city picker searches the catalog only.
    MainWindow(ClockStore& store, InterfacePreferences& preferences, TickSource& ticks,
               ClockCommands& commands, PlaceLookup* places = nullptr, QWidget* parent = nullptr);

    ContentView* content() const { return content_; }
    QToolButton* analogButton() const { return style_->segment(0); }
    QToolButton* digitalButton() const { return style_->segment(1); }
    QToolButton* plannerButton() const { return style_->segment(2); }
    // The View menu's style items, in the order of ClockStyle::allCases().
    const QList<QAction*>& styleActions() const { return styleActions_; }
    QToolButton* addCityButton() const { return addCity_; }
    QToolButton* paneButton() const { return pane_; }
    QAction* settingsAction() const { return settings_; }
    // The open city picker sheet, if any.
    CityPickerView* cityPicker() const;

    void openCityPicker();

Q_SIGNALS:
    void settingsRequested();
    // Once, just after the window's first frame was drawn: work that need not delay it
    // waits for this.
    void firstFrameDrawn();
    // The user closed the window (it is hidden, not yet gone).
    void closed();

protected:
    bool event(QEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void buildToolbar();
    void buildMenus();
    void refreshToolbar();
    void publishActions();

    ClockStore& store_;
    InterfacePreferences& preferences_;
    ClockCommands& commands_;
    TickSource& ticks_;
    PlaceLookup* places_;
    ContentView* content_;
    SegmentedControl* style_;
    QToolButton* addCity_;
    QToolButton* pane_;
    QAction* settings_ = nullptr;
    QList<QAction*> styleActions_;
    QPointer<CityPickerView> picker_;
    bool drawn_ = false;
};

}  // namespace horlune
