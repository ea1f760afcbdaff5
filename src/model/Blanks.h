#pragma once

#include <QString>

namespace horlune {

// Horizontal white space, which typed text is trimmed of: the tab and Unicode's space
// separators (the no-break space, the ideographic space that Japanese input inserts ...),
// never a line break.
class Blanks {
public:
    Blanks() = delete;

    static bool isBlank(QChar c) { return c == u'\t' || c.category() == QChar::Separator_Space; }

    static QString trimmed(const QString& text) {
        qsizetype from = 0, to = text.size();
        while (from < to && isBlank(text[from])) ++from;
        while (to > from && isBlank(text[to - 1])) --to;
        return text.mid(from, to - from);
    }
};

}  // namespace horlune
