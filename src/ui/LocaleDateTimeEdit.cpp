#include "LocaleDateTimeEdit.h"

#include <QEvent>
#include <QLineEdit>
#include <QLocale>
#include <QStyle>
#include <QStyleOptionSpinBox>

#include "time/ClockTexts.h"

namespace horlune {

LocaleDateTimeEdit::LocaleDateTimeEdit(QWidget* parent) : QDateTimeEdit(parent) {}

QString LocaleDateTimeEdit::formatFor(const QString& localeName, bool withTime) {
    QString date = QLocale(localeName).dateFormat(QLocale::ShortFormat);
    // A two-digit year cannot be typed into unambiguously.
    if (!date.contains(QStringLiteral("yyyy"))) date.replace(QStringLiteral("yy"), QStringLiteral("yyyy"));
    return withTime ? date + QLatin1Char(' ') + ClockTexts::timeEditFormat(localeName) : date;
}

void LocaleDateTimeEdit::setLocaleFormat(const QString& localeName, bool withTime) {
    const QString format = formatFor(localeName, withTime);
    if (locale().name() == QLocale(localeName).name() && format == format_) return;
    setLocale(QLocale(localeName));
    format_ = format;
    applyFormat();
}

void LocaleDateTimeEdit::applyFormat() {
    if (format_.isEmpty()) return;
    // Right to left, the field would reverse the format's sections to lay them out by hand:
    // the bidi algorithm then reverses them again ("ص ٣٠:٢" for ٢:٣٠ ص). Kept in the
    // locale's logical order, the text is laid out as any label of that locale is.
    const bool rightToLeft = testAttribute(Qt::WA_RightToLeft);
    setAttribute(Qt::WA_RightToLeft, false);
    setDisplayFormat(format_);
    setAttribute(Qt::WA_RightToLeft, rightToLeft);
    updateGeometry();
}

bool LocaleDateTimeEdit::event(QEvent* event) {
    const bool handled = QDateTimeEdit::event(event);
    if (event->type() == QEvent::LayoutDirectionChange) applyFormat();
    return handled;
}

QSize LocaleDateTimeEdit::sizeHint() const {
    ensurePolished();
    // The widest texts of the format: two-digit fields, both day periods, and the value shown.
    const QLocale l = locale();
    const QDate date(2028, 12, 28);
    const QString format = format_.isEmpty() ? displayFormat() : format_;
    const QFontMetrics fm(font());
    int width = fm.horizontalAdvance(lineEdit()->text());
    for (const QTime& t : {QTime(10, 58), QTime(22, 58)})
        width = std::max(width, fm.horizontalAdvance(l.toString(QDateTime(date, t), format)));
    QStyleOptionSpinBox option;
    initStyleOption(&option);
    const QSize base = QDateTimeEdit::sizeHint();
    const QSize content(width + 2 * fm.horizontalAdvance(QLatin1Char(' ')) + 2, fm.height());
    QSize hint = style()->sizeFromContents(QStyle::CT_SpinBox, &option, content, this);
    if (calendarPopup()) hint.rwidth() = std::max(hint.width(), base.width());
    return hint.expandedTo(QSize(0, base.height()));
}

QSize LocaleDateTimeEdit::minimumSizeHint() const {
    return sizeHint();
}

}  // namespace horlune
