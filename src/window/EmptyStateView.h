/*
 * Offers an Add City button and passes its click on as addCityRequested, leaving the adding itself
 * to whoever is connected.
 */
#pragma once

#include <QLabel>
#include <QPushButton>
#include <QWidget>

namespace horlune {

// What the clocks area shows without cities.
class EmptyStateView : public QWidget {
    Q_OBJECT

public:
    explicit EmptyStateView(QWidget* parent = nullptr);
    QPushButton* addButton() const { return add_; }

Q_SIGNALS:
    void addCityRequested();

protected:
    void changeEvent(QEvent* event) override;

private:
    // Must run after the labels exist, since it writes to both.
    void refreshColors();

    QLabel* symbol_;
    QLabel* description_;
    QPushButton* add_;
};

}  // namespace horlune
