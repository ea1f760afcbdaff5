#pragma once

#include <QStyledItemDelegate>

namespace horlune {

// One city of the settings list: its name over a caption, and its time of day on the
// trailing side. Clicking the name opens a plain field on it, whose placeholder is the city's
// own name; the field commits on Return or when it loses focus, and the row then shows what
// the store kept.
class CitySettingsRow : public QStyledItemDelegate {
    Q_OBJECT

public:
    static constexpr int kVerticalPadding = 2;
    static constexpr int kHorizontalPadding = 6;
    static constexpr int kLineSpacing = 1;

    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                          const QModelIndex& index) const override;
    void setEditorData(QWidget* editor, const QModelIndex& index) const override;
    void setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const override;
    void updateEditorGeometry(QWidget* editor, const QStyleOptionViewItem& option,
                              const QModelIndex& index) const override;

    // Where the name (and its field) sits in a row.
    static QRect nameRect(const QStyleOptionViewItem& option, const QModelIndex& index);

Q_SIGNALS:
    // A click landed on a row's name: time to rename it.
    void nameClicked(const QModelIndex& index);

protected:
    bool editorEvent(QEvent* event, QAbstractItemModel* model, const QStyleOptionViewItem& option,
                     const QModelIndex& index) override;
    bool eventFilter(QObject* object, QEvent* event) override;
};

}  // namespace horlune
