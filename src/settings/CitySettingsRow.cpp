/*
 * Draws a row by hand and edits its name in a line edit laid over the same spot. One rectangle,
 * nameRect, serves painting, the click test and the field's geometry, so the three stay aligned. A
 * click on the name only emits a signal and leaves opening the editor to the owner of the view.
 * Committed text goes to the model, and the painted name comes from the model again.
 */
#include "CitySettingsRow.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>

#include "CityListModel.h"
#include "ui/TextStyles.h"

namespace horlune {
namespace {

// The 4 extra pixels give the text room inside the frameless field. The painted name uses the same
// height, so it doesn't jump when editing starts.
int nameHeight() {
    return QFontMetrics(TextStyles::body()).height() + 4;
}

// Insets 6 pixels at the sides and 4 above and below: a 300 by 45 row leaves 288 by 37.
QRect contentRect(const QStyleOptionViewItem& option) {
    return option.rect.adjusted(CitySettingsRow::kHorizontalPadding, CitySettingsRow::kVerticalPadding + 2,
                                -CitySettingsRow::kHorizontalPadding, -CitySettingsRow::kVerticalPadding - 2);
}

// Centres the name and caption as one block. With a name height of 22 and a caption of 14 the
// block is 37 high, so a content height of 47 puts it 5 pixels down.
int blockTop(const QRect& r) {
    const int block =
        nameHeight() + CitySettingsRow::kLineSpacing + QFontMetrics(TextStyles::caption()).height();
    return r.top() + (r.height() - block) / 2;
}

// Leaves the time its full width and a gap of 12: 288 wide with a time of 50 gives 226. The floor
// of 40 keeps the name from vanishing in a very narrow row. The font has to match the one paint
// uses for the time.
int textWidth(const QRect& r, const QModelIndex& index) {
    const int time = QFontMetrics(TextStyles::withMonospacedDigits(TextStyles::body()))
                         .horizontalAdvance(index.data(CityListModel::timeRole).toString());
    return std::max(40, r.width() - time - 12);
}

}  // namespace

QRect CitySettingsRow::nameRect(const QStyleOptionViewItem& option, const QModelIndex& index) {
    const QRect r = contentRect(option);
    return {r.left(), blockTop(r), textWidth(r, index), nameHeight()};
}

QSize CitySettingsRow::sizeHint(const QStyleOptionViewItem& option, const QModelIndex&) const {
    const int h = nameHeight() + kLineSpacing + QFontMetrics(TextStyles::caption()).height();
    // The padding and the extra 4 add up to the vertical insets of contentRect, so at this height
    // the block fits exactly.
    return {option.rect.width(), h + 2 * kVerticalPadding + 4};
}

void CitySettingsRow::paint(QPainter* painter, const QStyleOptionViewItem& option,
                            const QModelIndex& index) const {
    QStyleOptionViewItem opt = option;
    initStyleOption(&opt, index);
    // The panel is all the style should draw; the texts follow by hand.
    opt.text.clear();
    const QWidget* widget = option.widget;
    QStyle* style = widget ? widget->style() : QApplication::style();
    // Background, selection and focus as the desktop draws list rows.
    style->drawPrimitive(QStyle::PE_PanelItemViewItem, &opt, painter, widget);

    const bool selected = option.state & QStyle::State_Selected;
    const QColor primary = option.palette.color(selected ? QPalette::HighlightedText : QPalette::Text);
    QColor secondary = primary;
    // A fainter form of the row's own text colour, so it suits selected and plain rows alike.
    secondary.setAlphaF(0.6);
    const QRect r = contentRect(option);
    const QRect name = nameRect(option, index);
    const QFontMetrics nameMetrics(TextStyles::body());
    const QFontMetrics captionMetrics(TextStyles::caption());

    // The painter is shared with the other rows, so its pen and font have to be put back
    // afterwards.
    painter->save();
    painter->setPen(secondary);
    painter->setFont(TextStyles::withMonospacedDigits(TextStyles::body()));
    painter->drawText(r, Qt::AlignRight | Qt::AlignVCenter, index.data(CityListModel::timeRole).toString());

    // Set in from the field's edge by as much as the field's own text margin.
    const QRect text = name.adjusted(2, 0, -2, 0);
    painter->setPen(primary);
    painter->setFont(TextStyles::body());
    painter->drawText(
        text, Qt::AlignLeft | Qt::AlignVCenter,
        nameMetrics.elidedText(index.data(Qt::DisplayRole).toString(), Qt::ElideRight, text.width()));
    painter->setPen(secondary);
    painter->setFont(TextStyles::caption());
    // QRect's bottom is the last row inside it, hence the 1: a name at 10 with height 22 ends at
    // 31, and the caption starts at 33.
    painter->drawText(
        QRect(text.left(), name.bottom() + 1 + kLineSpacing, text.width(), captionMetrics.height()),
        Qt::AlignLeft | Qt::AlignVCenter,
        captionMetrics.elidedText(index.data(CityListModel::captionRole).toString(), Qt::ElideRight,
                                  text.width()));
    painter->restore();
}

bool CitySettingsRow::editorEvent(QEvent* event, QAbstractItemModel* model,
                                  const QStyleOptionViewItem& option, const QModelIndex& index) {
    // Acts on the release and still passes the event on, so the base class's handling goes on as
    // usual.
    if (event->type() == QEvent::MouseButtonRelease) {
        const auto* mouse = static_cast<QMouseEvent*>(event);
        if (mouse->button() == Qt::LeftButton &&
            nameRect(option, index).contains(mouse->position().toPoint()))
            Q_EMIT nameClicked(index);
    }
    return QStyledItemDelegate::editorEvent(event, model, option, index);
}

QWidget* CitySettingsRow::createEditor(QWidget* parent, const QStyleOptionViewItem&,
                                       const QModelIndex& index) const {
    auto* field = new QLineEdit(parent);
    field->setFrame(false);
    field->setAccessibleName(tr("Name"));
    field->setFont(TextStyles::body());
    field->setPlaceholderText(index.data(CityListModel::originalNameRole).toString());
    // Without a filled background the painted name would show through the field.
    field->setAutoFillBackground(true);
    return field;
}

void CitySettingsRow::setEditorData(QWidget* editor, const QModelIndex& index) const {
    auto* field = static_cast<QLineEdit*>(editor);
    const QString name = index.data(Qt::EditRole).toString();
    // Setting equal text again would still move the cursor and drop the undo history.
    if (field->text() != name) field->setText(name);
    field->setPlaceholderText(index.data(CityListModel::originalNameRole).toString());
}

void CitySettingsRow::setModelData(QWidget* editor, QAbstractItemModel* model,
                                   const QModelIndex& index) const {
    // The text is passed on as typed, even when empty; what becomes of it is left to the model and
    // the store.
    model->setData(index, static_cast<QLineEdit*>(editor)->text());
}

void CitySettingsRow::updateEditorGeometry(QWidget* editor, const QStyleOptionViewItem& option,
                                           const QModelIndex& index) const {
    editor->setGeometry(nameRect(option, index));
}

bool CitySettingsRow::eventFilter(QObject* object, QEvent* event) {
    auto* field = qobject_cast<QLineEdit*>(object);
    if (field && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        // Commit at once rather than on the next turn of the event loop.
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            // Commit comes before close, since closing gives up the field whose text is read.
            Q_EMIT commitData(field);
            Q_EMIT closeEditor(field, QAbstractItemDelegate::NoHint);
            // Stops here, so the base class doesn't handle the same key and commit a second time.
            return true;
        }
    }
    return QStyledItemDelegate::eventFilter(object, event);
}

}  // namespace horlune
