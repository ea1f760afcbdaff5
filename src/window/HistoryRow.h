#pragma once

#include <QAbstractButton>
#include <QHash>
#include <QList>
#include <optional>

#include "model/CheckedTime.h"
#include "model/City.h"

namespace horlune {

// One checked time of the Recent pane: the moment in large type in its own city, its date,
// the same moment in every other clock's city and how long ago it was checked. The whole row
// is one button; it is orange while its minute is on the clocks.
class HistoryRow : public QAbstractButton {
    Q_OBJECT

public:
    explicit HistoryRow(QWidget* parent = nullptr);

    // Called at every redraw of the pane: every text is made afresh, and the row repaints
    // only when one of them changed.
    // `cityName`: the entry's city as the list names it, told apart from the others'.
    void setContent(const CheckedTime& entry, const QString& cityName, const QList<City>& otherCities,
                    bool isDisplayed, Instant now);

    const CheckedTime& entry() const { return entry_; }
    bool isDisplayed() const { return isDisplayed_; }
    // Marks the row as the time the clocks show, or not; repaints only on a change.
    void setDisplayed(bool displayed);
    const QString& timeText() const { return time_; }
    const std::optional<QString>& dayPeriodText() const { return dayPeriod_; }
    const QString& cityText() const { return city_; }
    const QString& dateText() const { return date_; }
    // Empty when no other city is on the clocks.
    const QString& otherCitiesText() const { return otherCities_; }
    const QString& checkedAtText() const { return checkedAt_; }
    // The other-city line as drawn at a width: at most four lines, the last one elided.
    QStringList otherCitiesLines(int width) const;
    // Of the large time, the day period and the city name.
    QColor emphasisColor() const;

    // "London 2:05 PM · Tokyo 6:05 AM (+1)": each city's reading of the entry's moment,
    // with the day it falls on relative to the entry city's day when that differs.
    static QString otherCitiesText(const CheckedTime& entry, const QList<City>& otherCities,
                                   const QString& locale);

    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    struct FirstLine {
        int ascent;
        int height;
    };
    // Of the large time, the day period and the city, which share a baseline; measured once.
    const FirstLine& firstLine() const;
    int firstLineAscent() const;
    int firstLineHeight() const;
    int heightWithOtherLines(qsizetype otherLines) const;
    void updateAccessibleName();

    CheckedTime entry_;
    bool isDisplayed_ = false;
    QString time_;
    std::optional<QString> dayPeriod_;
    QString city_;
    QString date_;
    QString otherCities_;
    QString checkedAt_;
    // The other-city lines by width: layouts ask a row's height many times over as they settle.
    mutable QHash<int, QStringList> linesAtWidth_;
    mutable std::optional<FirstLine> firstLine_;
};

}  // namespace horlune
