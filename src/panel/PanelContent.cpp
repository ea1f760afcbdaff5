#include "PanelContent.h"

#include "platform/ListFormatter.h"
#include "time/ClockBoardBuilder.h"

namespace horlune {

QString PanelContent::summary() const {
    QStringList lines;
    for (const Clock& c : clocks) lines << c.line;
    return lines.join(u'\n');
}

PanelContent PanelContent::make(const QList<City>& cities, const QStringList& labelCityIDs, Instant now,
                                const TimeZone& localZone, const QString& locale) {
    PanelContent out;
    QStringList chosen;
    for (const City& city : cities) {
        // Read as the window's clocks are.
        const ClockReading reading = ClockBoardBuilder::readingOf(CityClock{city, now, localZone}, locale);
        Clock c{city.id(), city.displayName(), reading.timeWithDayPeriod(), reading.relation, {}};
        c.line = ListFormatter::items(locale, {c.text(), reading.relation});
        if (labelCityIDs.contains(c.cityID)) chosen << c.text();
        out.clocks.append(std::move(c));
    }
    // Cities chosen once and removed since leave the first clock to stand in.
    if (chosen.isEmpty() && !out.clocks.isEmpty()) chosen << out.clocks.first().text();
    out.label = chosen.join(QStringLiteral(" \u00b7 "));
    out.labelGuide = out.label;
    // An 8 of the digit's own script: Arabic clocks have Arabic-Indic digits.
    for (QChar& c : out.labelGuide)
        if (c.isDigit()) c = QChar(c.unicode() - c.digitValue() + 8);
    return out;
}

}  // namespace horlune
