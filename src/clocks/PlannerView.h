#pragma once

#include <QList>
#include <memory>
#include <optional>

#include "clocks/ClockStyleView.h"
#include "time/CityClock.h"
#include "time/PlannerDay.h"

class QKeyEvent;
class QAction;
class QLabel;
class QPushButton;
class QScrollBar;
class QToolButton;

namespace horlune {

class ClockStore;
class PlannerRow;

// The planner style: one row per clock over one calendar day of the reference city, the
// hours when everyone works picked out, and a selection that converts. It asks for spans
// and the window's conversion state answers with what to show.
class PlannerView : public ClockStyleView {
    Q_OBJECT

public:
    static constexpr double kHour = 3600;
    static constexpr double kLongestSelection = 12 * kHour;

    explicit PlannerView(ClockStore& store, QWidget* parent = nullptr);
    ~PlannerView() override;

    void setBoard(const ClockBoard& board) override;
    TickSource::Resolution liveTicks() const override { return TickSource::Resolution::minute; }

    const PlannerDay* day() const { return day_.get(); }
    const QList<PlannerRow*>& rows() const { return rows_; }
    // Absent in live mode.
    std::optional<PlannerDay::Cell> selection() const;
    QLabel* overlapLabel() const { return overlap_; }
    QLabel* dayLabel() const { return dayLabel_; }
    QToolButton* previousDayButton() const { return previous_; }
    QToolButton* nextDayButton() const { return next_; }
    QPushButton* nextOverlapButton() const { return nextOverlap_; }
    QToolButton* copyButton() const { return copy_; }
    QAction* saveFileAction() const { return saveFile_; }
    // On a day without shared time, one per best time, best first.
    const QList<QPushButton*>& bestTimeButtons() const { return bestTimeButtons_; }
    // The rows' strip in this widget's coordinates (pointer tests aim at it).
    QRectF stripRect() const;
    QRect rowsArea() const;
    // A row's place in this widget, scrolled.
    QRect rowRect(int row) const;
    QScrollBar* scrollBar() const { return scrollBar_; }
    // Where the bands over the rows and their frames are drawn.
    QRect bandArea() const;
    // Whether the selection began before the day shown and goes on after it.
    std::pair<bool, bool> selectionBeyondTheDay() const;
    static QColor everyoneWorkingColor(const QPalette& palette);
    // The row Up and Down move between; the reference's at first.
    int focusedRow() const { return focusedRow_; }

    // Left and Right move the selection an hour, with Shift they make it an hour longer or
    // shorter, Page Up and Page Down go a day back or ahead, Up and Down move between the rows
    // (the Menu key opens the focused row's menu), Return books the selection. True when
    // handled.
    bool handleKey(const QKeyEvent* event) override;
    void stepDay(int days);
    void showNextOverlap();
    // The selection for the people it concerns: as text and as a calendar event.
    void copySelection();
    // The selection as an iCalendar file at path; false when it cannot be written.
    bool saveSelection(const QString& path);

Q_SIGNALS:
    // Convert at start for length seconds.
    void spanRequested(horlune::Instant start, double length);
    // "Add to Calendar…" for the selection.
    void calendarRequested();

protected:
    void paintEvent(QPaintEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void rebuildRows(const QList<CityClock>& clocks);
    void layoutRows();
    void refreshTexts();
    PlannerRow* rowAt(const QPoint& pos) const;
    int cellAtX(qreal x) const;
    // Where keys and buttons start from: the selection, or the hour holding now.
    Instant base() const;
    TimeZone referenceZone() const;
    void requestCells(int from, int to);
    // The day's best times put in words, then cut to the width.
    void refreshBestTimes();
    void fitBestTimes();
    void fitDayTitle();
    void placeRows();
    void setFocusedRow(int row);
    void scrollToRow(int row);
    QRect rowFocusRect(int row) const;
    void askWhereToSave();
    std::optional<class SharedSlot> selectedSlot() const;

    ClockStore& store_;
    ClockBoard state_;
    std::shared_ptr<const PlannerDay> day_;
    QList<PlannerDay::City> dayCities_;
    QString dayLocale_;
    std::optional<TimeZone> dayZone_;
    bool noOverlapAhead_ = false;

    QToolButton* previous_;
    QLabel* dayLabel_;
    // The day in every form, longest first; the label shows the first that fits.
    QStringList dayTitles_;
    QToolButton* next_;
    QPushButton* nextOverlap_;
    QToolButton* copy_;
    QAction* saveFile_;
    QLabel* overlap_;
    QWidget* bestTimes_;
    QList<QPushButton*> bestTimeButtons_;
    QWidget* header_;
    QWidget* legend_;
    QList<QLabel*> legendSwatches_;
    QWidget* rowsViewport_;
    QScrollBar* scrollBar_;
    QList<PlannerRow*> rows_;
    std::optional<int> dragAnchor_;
    int focusedRow_ = 0;
    std::optional<PlannerDay::Cell> drawnSelection_;
    // The current time the rows' line was last drawn for.
    std::optional<Instant> drawnNow_;
};

}  // namespace horlune
