#pragma once

#include <QHash>
#include <QList>
#include <QString>
#include <optional>

#include "model/City.h"
#include "platform/Instant.h"
#include "time/ClockBoard.h"

namespace horlune {

// Makes the board of each change: finishes every clock's reading in the current locale. A
// reading's texts change with the minute at most, so within one only the hands are computed
// again; a new locale, hour cycle or system zone starts a new generation and forgets the rest.
class ClockBoardBuilder {
public:
    ClockBoard build(QList<CityClock> clocks, std::optional<City> reference, bool isConverting, Instant shown,
                     double selectionLength, Instant now);
    // The generation the current locale and system zone belong to, starting a new one when
    // they changed since the last call.
    quint64 currentGeneration();

    // Readings whose texts were formatted, not reused, since the builder was made.
    int readingsMade() const { return readingsMade_; }

    // A reading made afresh, without a cache.
    static ClockReading readingOf(const CityClock& clock, const QString& locale);
    // The clocks with their readings, for a view given clocks without a board.
    static QList<CityClock> finished(QList<CityClock> clocks);

private:
    struct Made {
        qint64 minute;
        CityClock clock;  // its date set to the minute, as the texts were made for
    };

    QString context_;
    quint64 generation_ = 0;
    QHash<QString, Made> made_;
    int readingsMade_ = 0;
};

}  // namespace horlune
