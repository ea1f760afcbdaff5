#pragma once

#include <QPointer>
#include <QStackedWidget>
#include <QWidget>

#include "conversion/ConversionState.h"
#include "model/ClockStyle.h"
#include "time/CityClock.h"
#include "time/ClockBoard.h"
#include "time/ClockBoardBuilder.h"
#include "window/ClockActions.h"
#include "window/SlidingPane.h"

class QKeyEvent;
class QPropertyAnimation;

namespace horlune {

class AnalogClockGrid;
class ClockActionButtons;
class ClockStore;
class ClockStyleView;
class ConversionPaneDivider;
class DigitalClockList;
class EmptyStateView;
class HistoryView;
class InterfacePreferences;
class PlannerView;
class RenameCityDialog;
class TickSource;
class TickSubscription;
class TimeConverterBar;

// The main window's content: the clocks, the converter bar under them and the side pane.
// Owns the window's conversion state and binds everything to it; it computes no time itself.
class ContentView : public QWidget {
    Q_OBJECT

public:
    ContentView(ClockStore& store, InterfacePreferences& preferences, TickSource& ticks,
                QWidget* parent = nullptr);
    ~ContentView() override;

    ConversionState& conversion() { return *conversion_; }
    ClockActions clockActions();
    // The clocks as last drawn.
    const QList<CityClock>& clocks() const { return board_.clocks; }
    const ClockBoard& board() const { return board_; }
    // The style on screen; none while there are no cities.
    ClockStyleView* shownStyle() const { return shownStyle_; }

    void togglePane();
    void startConverting();
    void stopConverting();
    void addToCalendar();
    void showContextMenu(const QString& cityID, const QPoint& globalPos);
    // Builds the menu without running it (tests look at its items).
    QMenu* buildContextMenu(const QString& cityID);
    void beginRename(const City& city);
    void editWorkingHours(const City& city);
    RenameCityDialog* renameDialog() const;

    SlidingPane* conversionPane() const { return pane_; }
    TimeConverterBar* converterBar() const { return converterBar_; }
    // Null until the clocks area was first empty.
    EmptyStateView* emptyState() const { return emptyState_; }
    AnalogClockGrid* analogGrid() const { return grid_; }
    DigitalClockList* digitalList() const { return list_; }
    // Made on first use.
    PlannerView* planner();
    ClockActionButtons* actionButtons() const { return actionButtons_; }
    HistoryView* historyView() const { return history_; }
    ConversionPaneDivider* paneDivider() const { return paneDivider_; }
    // The city being dragged to reorder the clocks; absent between drags.
    const std::optional<City>& draggingCity() const { return draggingCity_; }

Q_SIGNALS:
    // Whatever the menus show may have changed.
    void actionsChanged();
    void addCityRequested();
    void draftRequested(const horlune::EventDraft& draft);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void redraw(Instant now);
    void refreshStructure();
    // Routes a style's clicks and menus to the window.
    void hostStyle(ClockStyleView* style);
    void refreshTickNeed();
    void setPaneShown(bool shown, bool animated);
    void setPaneWidth(int width);
    std::optional<City> cityWithID(const QString& id) const;
    void clockClicked(const QString& cityID);
    // Whether digits and Backspace sent to the widget are the converter's.
    bool routesKeysOf(const QWidget* receiver) const;
    bool handleKey(const QKeyEvent* event);

    ClockStore& store_;
    InterfacePreferences& preferences_;
    std::unique_ptr<ConversionState> conversion_;
    ClockBoard board_;
    ClockStyleView* shownStyle_ = nullptr;
    ClockBoardBuilder boards_;
    std::optional<City> draggingCity_;

    QStackedWidget* clocksArea_;
    EmptyStateView* emptyState_ = nullptr;
    AnalogClockGrid* grid_;
    DigitalClockList* list_;
    PlannerView* planner_ = nullptr;
    QWidget* barDivider_;
    TimeConverterBar* converterBar_;
    ConversionPaneDivider* paneDivider_;
    SlidingPane* pane_;
    HistoryView* history_;
    QWidget* buttonsDivider_;
    ClockActionButtons* actionButtons_;
    QPropertyAnimation* paneAnimation_ = nullptr;
    QPointer<RenameCityDialog> renameDialog_;
    TickSubscription* ticks_;
    bool focusedOnce_ = false;
};

}  // namespace horlune
