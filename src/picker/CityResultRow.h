#pragma once

#include <QStyledItemDelegate>

namespace horlune {

// Draws the picker's rows: a city's name over its region with its time of day on the right,
// a section title, or the searching row with its turning indicator.
class CityResultRow : public QStyledItemDelegate {
    Q_OBJECT

public:
    static constexpr int kHorizontalPadding = 16;
    static constexpr int kVerticalPadding = 2;

    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;

    // Turns of the searching indicator, in twelfths.
    void setSpinnerStep(int step) { spinnerStep_ = step; }

private:
    void paintCity(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const;
    void paintSection(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const;
    void paintSearching(QPainter* painter, const QStyleOptionViewItem& option,
                        const QModelIndex& index) const;

    int spinnerStep_ = 0;
};

}  // namespace horlune
