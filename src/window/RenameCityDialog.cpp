/*
 * Asks for a clock's new name and only collects the answer: neither the city nor a store is
 * changed here, so the caller has to read text() after the dialog is accepted and treat an empty
 * text as a return to the original name.
 */
#include "RenameCityDialog.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace horlune {

RenameCityDialog::RenameCityDialog(const City& city, QWidget* parent)
    : QDialog(parent), city_(city), field_(new QLineEdit(city.displayName(), this)) {
    setWindowTitle(tr("Rename City"));
    // Blocks the parent's window only, and has to be set before the dialog is shown.
    setWindowModality(Qt::WindowModal);
    auto* title = new QLabel(tr("Rename City"), this);
    QFont bold = title->font();
    bold.setWeight(QFont::DemiBold);
    title->setFont(bold);
    auto* message =
        new QLabel(tr("Choose the name shown on this clock. Leave it empty to use \u201c%1\u201d.")
                       .arg(city.localizedName()),
                   this);
    message->setWordWrap(true);
    field_->setPlaceholderText(city.localizedName());
    // Typing replaces the current name at once, and a single Delete empties the field.
    field_->selectAll();

    auto* buttons = new QDialogButtonBox(this);
    QPushButton* rename = buttons->addButton(tr("&Rename"), QDialogButtonBox::AcceptRole);
    buttons->addButton(QDialogButtonBox::Cancel);
    rename->setDefault(true);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(title);
    layout->addWidget(message);
    layout->addWidget(field_);
    layout->addWidget(buttons);
    setMinimumWidth(320);
}

}  // namespace horlune
