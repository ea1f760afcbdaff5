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

private:
    QButtonGroup* group_;
    QList<QToolButton*> segments_;
};

}  // namespace horlune
