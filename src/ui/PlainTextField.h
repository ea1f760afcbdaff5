#pragma once

#include <QPlainTextEdit>

namespace horlune {

// A multi-line plain text field that survives a paste of nothing. Qt 6.4's text control reads
// the first of the pasted data's formats without asking whether there is one, and the X
// clipboard or primary selection with no owner (nothing copied yet, or the copying program
// gone) hands over data with none: Ctrl+V, Shift+Insert or a middle click crashed the app.
class PlainTextField : public QPlainTextEdit {
    Q_OBJECT

public:
    explicit PlainTextField(const QString& text = {}, QWidget* parent = nullptr);

protected:
    bool canInsertFromMimeData(const QMimeData* source) const override;
    void insertFromMimeData(const QMimeData* source) override;
};

}  // namespace horlune
