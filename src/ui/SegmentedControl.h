#pragma once

#include <QButtonGroup>
#include <QStringList>
#include <QToolButton>
#include <QWidget>

namespace horlune {

// A segmented picker: one exclusive, checkable segment per option, side by side.
class SegmentedControl : public QWidget {
    Q_OBJECT

public:
    explicit SegmentedControl(const QStringList& options, QWidget* parent = nullptr);

    int currentIndex() const { return group_->checkedId(); }
    // Shows the value without signalling (the bound preference already holds it).
    void setCurrentIndex(int index);
    QToolButton* segment(int index) const { return segments_.value(index); }

Q_SIGNALS:
    // The user picked an option.
    void activated(int index);

protected:
    void changeEvent(QEvent* event) override;

private:
    // The checked segment in the accent color: the style's own sunken look is hard to tell
    // from the raised one in a dark palette.
    void paintChecked();

    QButtonGroup* group_;
    QList<QToolButton*> segments_;
};

}  // namespace horlune
