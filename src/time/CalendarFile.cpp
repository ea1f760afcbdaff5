/*
 * Turns one event into the bytes of an iCalendar file and saves such bytes to disk. write collects
 * the content lines without line ends, with free text passed through escaped, and folded then
 * wraps each and adds its CRLF. save is separate and takes any finished bytes.
 */
#include "CalendarFile.h"

#include <QDateTime>
#include <QList>
#include <QSaveFile>
#include <cmath>
#include <cstdlib>

#include "platform/Log.h"

namespace horlune {
namespace {

QByteArray utcText(Instant t) {
    // Floor rather than a cast, so that times before 1970 also round down: -0.5 becomes -1, not 0.
    return QDateTime::fromSecsSinceEpoch(qint64(std::floor(toUnixSeconds(t))), Qt::UTC)
        .toString(QStringLiteral("yyyyMMdd'T'HHmmss'Z'"))
        .toLatin1();
}

// TEXT values: backslash, semicolon and comma escaped, line breaks as \n.
QByteArray escaped(const QString& text) {
    // Working on bytes is sound because every byte of a multi-byte UTF-8 character is 0x80 or
    // above and matches no ASCII test. The unsigned cast below matters for the same reason: as
    // negative chars, those bytes would count as controls and be dropped.
    QByteArray out;
    const QByteArray utf8 = text.toUtf8();
    out.reserve(utf8.size());
    for (qsizetype i = 0; i < utf8.size(); ++i) {
        const char c = utf8[i];
        if (c == '\\' || c == ';' || c == ',') {
            out += '\\';
            out += c;
        } else if (c == '\r') {
            // A CRLF pair is one line break, so its second half is skipped.
            if (i + 1 < utf8.size() && utf8[i + 1] == '\n') ++i;
            out += "\\n";
        } else if (c == '\n') {
            out += "\\n";
        } else if ((unsigned char)c < 0x20 && c != '\t') {
            // Other controls are not allowed in a TEXT value.
        } else {
            out += c;
        }
    }
    return out;
}

// Lines longer than 75 octets go on in lines that start with a space, never inside a UTF-8
// sequence.
QByteArray folded(const QByteArray& line) {
    QByteArray out;
    qsizetype start = 0, limit = 75;
    while (line.size() - start > limit) {
        // If the cut falls on a continuation byte, it moves back to the start of that character: a
        // two-byte character at offsets 74 and 75 goes whole to the next line.
        qsizetype cut = start + limit;
        while (cut > start && (line[cut] & 0xC0) == 0x80) --cut;
        out += line.mid(start, cut - start);
        out += "\r\n ";
        start = cut;
        // The leading space counts towards the 75, so 160 ASCII bytes split into 75, 74 and 11.
        limit = 74;
    }
    out += line.mid(start);
    out += "\r\n";
    return out;
}

}  // namespace

bool CalendarFile::save(const QString& path, const QByteArray& file) {
    QSaveFile out(path);
    // QSaveFile writes to a temporary file and replaces the target on commit. A failed open or
    // short write skips the commit, leaving an existing file as it was.
    const bool saved = out.open(QIODevice::WriteOnly) && out.write(file) == file.size() && out.commit();
    if (!saved)
        qCWarning(lcHorlune).noquote() << "Calendar file: cannot write" << path + u':' << out.errorString();
    return saved;
}

QByteArray CalendarFile::write(const Event& event) {
    QList<QByteArray> lines{
        "BEGIN:VCALENDAR",
        "VERSION:2.0",
        "PRODID:-//Horlune//Horlune//EN",
        "CALSCALE:GREGORIAN",
        "METHOD:PUBLISH",
        "BEGIN:VEVENT",
        "UID:" + event.id.toString(QUuid::WithoutBraces).toLatin1(),
        "DTSTAMP:" + utcText(event.stamp),
    };
    // An all-day event has plain dates without a time zone, and its end is the day after the last:
    // one on the 3rd ends on the 4th.
    if (event.firstDay) {
        lines << "DTSTART;VALUE=DATE:" + event.firstDay->toString(QStringLiteral("yyyyMMdd")).toLatin1()
              << "DTEND;VALUE=DATE:" + event.endDayExclusive.toString(QStringLiteral("yyyyMMdd")).toLatin1();
    } else {
        lines << "DTSTART:" + utcText(event.start) << "DTEND:" + utcText(event.end);
    }
    if (!event.title.isEmpty()) lines.append("SUMMARY:" + escaped(event.title));
    if (!event.location.isEmpty()) lines.append("LOCATION:" + escaped(event.location));
    // A URI value: not escaped as text is.
    if (!event.url.isEmpty()) lines.append("URL:" + event.url.toUtf8());
    if (!event.description.isEmpty()) lines.append("DESCRIPTION:" + escaped(event.description));
    if (event.alarmOffset) {
        // The offset is in seconds from the start, negative for before it: -900 gives -PT900S and
        // 300 gives PT300S. The sign must precede the P, hence the absolute value.
        const int seconds = *event.alarmOffset;
        lines << "BEGIN:VALARM"
              << "ACTION:DISPLAY"
              << "DESCRIPTION:" + escaped(event.title)
              << "TRIGGER:" + QByteArray(seconds < 0 ? "-" : "") + "PT" +
                     QByteArray::number(std::abs(seconds)) + "S"
              << "END:VALARM";
    }
    lines << "END:VEVENT"
          << "END:VCALENDAR";
    QByteArray out;
    for (const QByteArray& line : lines) out += folded(line);
    return out;
}

}  // namespace horlune
