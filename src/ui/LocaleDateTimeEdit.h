#pragma once

#include <QDateTimeEdit>

namespace horlune {

// A date and time field in a locale's own form: its short date with a four-digit year, the
// time as the clocks write it, in the locale's digits and order in either direction, and wide
// enough for any value it can show.
class LocaleDateTimeEdit : public QDateTimeEdit {
    Q_OBJECT

public:
    explicit LocaleDateTimeEdit(QWidget* parent = nullptr);

    // The format for the locale of that name; without the time for all-day dates.
    void setLocaleFormat(const QString& localeName, bool withTime = true);
    QString localeFormat() const { return format_; }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

    static QString formatFor(const QString& localeName, bool withTime);

protected:
    bool event(QEvent* event) override;

private:
    void applyFormat();

    QString format_;
};

}  // namespace horlune
