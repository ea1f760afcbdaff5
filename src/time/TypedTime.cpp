#include "TypedTime.h"

#include <QRegularExpression>

namespace horlune {
namespace {

// "am", "a.m.", "a" and the like: 0 for morning, 12 for afternoon, absent for neither.
std::optional<int> dayPeriodOffset(QString text) {
    text.remove(u'.');
    if (text == u"am" || text == u"a") return 0;
    if (text == u"pm" || text == u"p") return 12;
    return std::nullopt;
}

}  // namespace

std::optional<std::pair<int, int>> TypedTime::parseDigits(const QString& text) {
    if (text.isEmpty() || text.size() > 4) return std::nullopt;
    int v = 0;
    for (QChar c : text) {
        const int d = c.digitValue();
        if (d < 0) return std::nullopt;
        v = v * 10 + d;
    }
    // One or two digits are an hour; three or four end in the minutes.
    const int hour = text.size() <= 2 ? v : v / 100;
    const int minute = text.size() <= 2 ? 0 : v % 100;
    if (hour > 23 || minute > 59) return std::nullopt;
    return std::pair(hour, minute);
}

std::optional<std::pair<int, int>> TypedTime::parse(const QString& input) {
    QString text = input.trimmed().toLower();
    if (text == u"noon") return std::pair(12, 0);
    if (text == u"midnight") return std::pair(0, 0);
    // French and others: "9h30", "21h".
    static const QRegularExpression hours(QStringLiteral("^([0-9]{1,2})h([0-9]{2})?$"));
    if (const auto m = hours.match(text); m.hasMatch()) {
        const int h = m.captured(1).toInt(), minute = m.captured(2).isEmpty() ? 0 : m.captured(2).toInt();
        if (h > 23 || minute > 59) return std::nullopt;
        return std::pair(h, minute);
    }

    qsizetype end = 0;
    while (end < text.size() && (text[end].isDigit() || text[end] == u':')) ++end;
    QString clock = text.left(end);
    const std::optional<int> period =
        end < text.size() ? dayPeriodOffset(text.mid(end).trimmed()) : std::optional<int>(-1);
    if (!period) return std::nullopt;

    if (const qsizetype colon = clock.indexOf(u':'); colon >= 0) {
        // "9:30", "09:30": one or two digits of hour, exactly two of minutes.
        if (colon == 0 || colon > 2 || clock.size() - colon - 1 != 2) return std::nullopt;
        clock.remove(colon, 1);
        if (colon == 1) clock.prepend(u'0');
    }
    auto time = parseDigits(clock);
    if (!time || *period < 0) return time;
    if (time->first < 1 || time->first > 12) return std::nullopt;
    time->first = time->first % 12 + *period;
    return time;
}

}  // namespace horlune
