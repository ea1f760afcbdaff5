#pragma once

#include <QList>
#include <QWidget>

#include "clocks/CityClock.h"
#include "clocks/DigitalListLayout.h"

class QScrollArea;
class QVBoxLayout;

namespace horlune {

class DigitalClockRow;

// The digital clocks one below the other, their text scaled so that all rows fit the area;
// it scrolls only when even the smallest scale does not fit.
class DigitalClockList : public QWidget {
    Q_OBJECT

public:
    explicit DigitalClockList(QWidget* parent = nullptr);

    // Called on every tick: rows are kept per city and only updated, created or dropped
    // when the list of cities changes.
    void setClocks(const QList<CityClock>& clocks);

    // In display order.
    const QList<DigitalClockRow*>& rows() const { return rows_; }
    // The lines between rows, one fewer than the rows.
    const QList<QWidget*>& dividers() const { return dividers_; }
    const DigitalListLayout& listLayout() const { return decision_; }
    QScrollArea* scrollArea() const { return scroll_; }

Q_SIGNALS:
    void clockClicked(const QString& cityId);
    void clockContextMenuRequested(const QString& cityId, const QPoint& globalPos);

protected:
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    DigitalClockRow* makeRow(const CityClock& clock);
    void arrange(bool orderChanged);
    void colorDividers();

    QScrollArea* scroll_;
    QWidget* content_;
    QVBoxLayout* column_ = nullptr;
    QList<CityClock> clocks_;
    QList<DigitalClockRow*> rows_;
    QList<QWidget*> dividers_;
    DigitalListLayout decision_;
};

}  // namespace horlune
