#pragma once

#include <QColor>
#include <QFont>
#include <QList>
#include <QPainterPath>
#include <QPixmap>
#include <QRegion>
#include <QStaticText>
#include <QWidget>
#include <memory>
#include <optional>
#include <utility>

#include "time/CityClock.h"
#include "time/PlannerDay.h"

class QPainter;

namespace horlune {

// One city of the planner: its name and its time at the selected instant, then the strip of
// its readings of the reference day's hours, shaded by its working and waking hours. The
// strip is laid out once per day, size and look; live, a repaint draws only the pieces it
// touches, and while a time is converted the strip is kept drawn. The selection and the
// current time go over it.
// The planner takes the pointer input; a row is one element for screen readers.
class PlannerRow : public QWidget {
    Q_OBJECT

public:
    static constexpr int kNameWidth = 150;
    // Below this width the name column narrows, to leave the hours room for their numbers.
    static constexpr int kNarrowWidth = 640;
    static constexpr int kNarrowNameWidth = 112;
    static int nameWidth(int rowWidth) { return rowWidth < kNarrowWidth ? kNarrowNameWidth : kNameWidth; }
    static constexpr int kCellInset = 3;

    explicit PlannerRow(const CityClock& clock, QWidget* parent = nullptr);

    void setDay(std::shared_ptr<const PlannerDay> day, int index);
    // Returns the part of the row whose drawing changed, for the planner to repaint with the
    // other rows' parts: one rectangle down the name column rather than one per row.
    [[nodiscard]] QRect setClock(const CityClock& clock);
    // The selected span and the current time, where they fall on the day. The row repaints the
    // span's change; the planner repaints the current time's line across all its rows.
    void setMarks(std::optional<PlannerDay::Cell> selection, std::optional<Instant> now);

    const CityClock& clock() const { return clock_; }
    QString cityID() const { return clock_.id(); }
    // The strip's extent in the row; the same in every row of a planner.
    static QRectF stripRect(const QRect& row);
    // Whether the day runs right to left, as the application's language reads.
    static bool mirrored();
    // The rectangle from one x to the other, whichever is the smaller.
    static QRectF between(qreal x0, qreal x1, qreal top, qreal height);
    static qreal xOf(const QRectF& strip, const PlannerDay& day, Instant t);
    // The current time's line sits on a device pixel, so it moves when a pixel's worth of the
    // day has passed rather than on every tick.
    static qreal nowLineX(const QRectF& strip, const PlannerDay& day, Instant t, qreal dpr);
    // The columns, from top to bottom, where a span drawn over the strip changes from before
    // to after: between the starts and between the ends, margin wider for the edges drawn
    // there. A drag step gives one cell's width, not the whole selection; a jump, the two spans.
    static QRegion spanChange(const QRectF& strip, const PlannerDay& day,
                              const std::optional<PlannerDay::Cell>& before,
                              const std::optional<PlannerDay::Cell>& after, int top, int bottom, int margin);
    // The shade the city is in at the instant, from the day's cells.
    std::optional<WorkingTime::Shade> shadeAt(Instant t) const;
    static QColor shadeColor(WorkingTime::Shade shade, bool dark);
    // What fits a narrow cell: "5:00" -> "5", "10:30" -> "10½", "10:45" -> "10¾", so that two
    // different times never read alike; other minutes keep the whole time.
    static QString compactTime(const QString& time);

    // From top to bottom, where the cells' times are: the current time's line leaves it out.
    std::pair<qreal, qreal> timesBand() const { return textBand_; }

    // How many times the strip was laid out afresh, and how many of its cells the last paint
    // drew (tests watch both).
    int stripLayoutCount() const { return stripLayouts_; }
    int cellsLastPainted() const { return cellsPainted_; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    // The strip's pieces, where they lie and what they show.
    struct Text {
        QString text;
        QRectF box;  // what drawing is given, aligned in it
        QRectF ink;  // all it can cover
        QColor color;
        bool small = false;
        Qt::Alignment alignment = Qt::AlignCenter;
    };
    struct Fill {
        QPainterPath path;
        QColor color;
    };
    struct Cell {
        QRectF box;
        QColor base;
        QList<Fill> shades;  // the parts awake and at work that do not fill the hour
        QList<Text> texts;
    };
    struct DateTurn {
        qreal x = 0;
        std::optional<QRectF> label;
        QColor under;
        std::optional<Text> date;
    };
    void layOutStrip();
    QRect imageArea() const;
    void drawImage();
    // What of the strip lies in the rectangle, drawn in the order a whole paint draws it.
    void paintStrip(QPainter& p, const QRectF& area);
    void paintName(QPainter& p);
    // The local time and date's line beside the name.
    QRect whenRect() const;
    // Where the name and its time stand: the leading side.
    QRect nameColumn() const;
    // The local time and date shown beside the name, and the row's spoken name: formatted
    // once per clock or day, not on every paint.
    void updateTexts();

    std::shared_ptr<const PlannerDay> day_;
    int index_ = -1;
    CityClock clock_;
    QString when_;
    // The name and when_ laid out for the column's width: a tick shapes one short text.
    QStaticText nameLine_, whenLine_;
    int linesWidth_ = -1;
    bool nameLineValid_ = false, whenLineValid_ = false;
    std::optional<PlannerDay::Cell> selection_;
    std::optional<Instant> now_;
    QList<Cell> cells_;
    QPixmap image_;    // the strip drawn, while a time is converted
    QRect imageArea_;  // where it lies in the row
    QList<DateTurn> turns_;
    QFont timeFont_, smallFont_;
    QSize stripRowSize_;  // the row's size and scale it was laid out for
    qreal stripScale_ = 0;
    std::pair<qreal, qreal> textBand_{0, 0};
    bool stripValid_ = false;
    int stripLayouts_ = 0;
    int cellsPainted_ = 0;
};

}  // namespace horlune
