#pragma once

#include <QAction>
#include <QMenu>
#include <QStringList>

namespace horlune::test {

// A label as the user reads it: without the "&" that marks its access key, "&&" as "&".
inline QString shownText(const QString& label) {
    QString out;
    for (qsizetype i = 0; i < label.size(); ++i) {
        if (label[i] == u'&' && i + 1 < label.size()) ++i;
        out += label[i];
    }
    return out;
}

// The items as shown, "-" for a separator and " (off)" after a disabled one when asked.
inline QStringList actionTexts(QMenu* menu, bool markDisabled = false) {
    QStringList out;
    for (QAction* a : menu->actions())
        out << (a->isSeparator()
                    ? QStringLiteral("-")
                    : shownText(a->text()) +
                          (markDisabled && !a->isEnabled() ? QStringLiteral(" (off)") : QString()));
    return out;
}

inline QAction* findAction(QMenu* menu, const QString& shown) {
    for (QAction* a : menu->actions())
        if (shownText(a->text()) == shown) return a;
    return nullptr;
}

}  // namespace horlune::test
