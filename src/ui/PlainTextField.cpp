/*
 * Guards both paste hooks of the text field: null data or data without formats is refused by the
 * query and ignored by the insertion, whether or not the query came first.
 */
#include "PlainTextField.h"

#include <QMimeData>

namespace horlune {

PlainTextField::PlainTextField(const QString& text, QWidget* parent) : QPlainTextEdit(text, parent) {}

bool PlainTextField::canInsertFromMimeData(const QMimeData* source) const {
    return source && !source->formats().isEmpty() && QPlainTextEdit::canInsertFromMimeData(source);
}

void PlainTextField::insertFromMimeData(const QMimeData* source) {
    if (source && !source->formats().isEmpty()) QPlainTextEdit::insertFromMimeData(source);
}

}  // namespace horlune
