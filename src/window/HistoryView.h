#pragma once

#include <QHash>
#include <QList>
#include <QUuid>
#include <QWidget>
#include <functional>
#include <optional>

#include "model/CheckedTime.h"

class QLabel;
class QMenu;
class QPushButton;
class QScrollArea;
class QVBoxLayout;

namespace horlune {

class ClockStore;
class HistoryRow;
class TickSource;
class TickSubscription;

// The Recent pane: the store's checked times, newest first, each shown in every clock's
// city; a click puts one back on the clocks. Without entries it shows a placeholder.
// It redraws when the store's history or cities or the displayed date change, and when the
// app's tick crosses a minute, so that "5 minutes ago" stays true.
class HistoryView : public QWidget {
    Q_OBJECT

public:
    using EntryAction = std::function<void(const CheckedTime&)>;

    HistoryView(ClockStore& store, TickSource& ticks, EntryAction select, EntryAction addToCalendar,
                QWidget* parent = nullptr);

    // The minute on the clocks while converting; absent in live mode.
    void setDisplayedDate(std::optional<Instant> date);
    const std::optional<Instant>& displayedDate() const { return displayedDate_; }

    // In the store's order.
    const QList<HistoryRow*>& rows() const { return rows_; }
    QWidget* placeholder() const { return placeholder_; }
    QScrollArea* list() const { return list_; }
    QWidget* divider() const { return divider_; }
    QWidget* footer() const { return footer_; }
    QLabel* countLabel() const { return count_; }
    QPushButton* clearButton() const { return clear_; }
    // The minute of the last redraw.
    double drawnMinute() const { return drawnMinute_; }

    // Builds the row menu without running it (tests look at its items).
    QMenu* buildContextMenu(const CheckedTime& entry);

protected:
    void changeEvent(QEvent* event) override;
    bool event(QEvent* event) override;

private:
    void redraw(Instant now);
    void refreshColors();

    ClockStore& store_;
    EntryAction select_;
    EntryAction addToCalendar_;
    std::optional<Instant> displayedDate_;
    double drawnMinute_ = 0;
    QString drawnZone_;
    QString drawnLocale_;

    QWidget* placeholder_;
    QLabel* placeholderSymbol_;
    QLabel* placeholderDescription_;
    QScrollArea* list_;
    QLabel* header_;
    QVBoxLayout* rowsLayout_;
    QWidget* divider_;
    QWidget* footer_;
    QLabel* count_;
    QPushButton* clear_;
    QList<HistoryRow*> rows_;
    // Until the list is first drawn only the rows that can show are made: a full Recent list
    // would otherwise hold back the window's first frame.
    bool allRows_ = false;
    TickSubscription* ticks_;
};

}  // namespace horlune
