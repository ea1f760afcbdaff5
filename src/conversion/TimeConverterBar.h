#pragma once

#include <QIcon>
#include <QWidget>

#include "time/RepeatedTimeChoice.h"

class QComboBox;
class QDateTime;
class QHBoxLayout;
class QLabel;
class QPushButton;
class QSpacerItem;
class QToolButton;

namespace horlune {

class ClockStore;
class ConversionState;
class LocaleDateTimeEdit;

// The strip under the clocks. Live, it says the clocks show the current time; converting,
// it edits the entered time, the city it is read in and hour steps, and explains a time
// that the city skips or repeats. Everything shown comes from the conversion state.
class TimeConverterBar : public QWidget {
    Q_OBJECT

public:
    TimeConverterBar(ConversionState& state, ClockStore& store, QWidget* parent = nullptr);

    // Brings the bar in line with the state, and with the way times are written.
    void refresh();

protected:
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void refreshEditor();
    void refreshCities();
    void refreshNotice();
    void refreshColors();
    // The editing line and the symbols shown only while converting, made when first needed.
    void makeConverter();
    void makeConvertingSymbols();
    QSize symbolSize() const;

    void dateTimeEdited(const QDateTime& value);
    void cityChosen(int index);
    void occurrenceChosen(RepeatedTimeChoice choice);

    ConversionState& state_;
    ClockStore& store_;
    // Set while the editors are brought in line with the state, so their change signals
    // are not taken for the user's edits.
    bool refreshing_ = false;
    QString localeName_;
    bool convertingSymbolsMade_ = false;

    QLabel* liveSymbol_;
    QLabel* liveText_;
    QLabel* convertingSymbol_;
    QHBoxLayout* mainLine_ = nullptr;
    QWidget* converter_ = nullptr;
    LocaleDateTimeEdit* dateTime_ = nullptr;
    QLabel* in_ = nullptr;
    QComboBox* city_ = nullptr;
    QToolButton* earlier_ = nullptr;
    QToolButton* later_ = nullptr;

    QWidget* notice_;
    // Room for the warning symbol, which is painted rather than a widget so that screen
    // readers skip it.
    QSpacerItem* warningSlot_;
    QIcon warning_;
    QLabel* noticeText_;
    QWidget* occurrence_;
    QPushButton* first_;
    QPushButton* second_;
};

}  // namespace horlune
