#pragma once

#include <QObject>
#include <QString>
#include <QStringList>

namespace horlune {

// The interface's translations, chosen from the user's interface languages in their order
// (QLocale::uiLanguages: LANGUAGE, then LC_ALL, LC_MESSAGES or LANG). English is the source
// language: it wins wherever it comes first, and it is what shows when no language fits.
class Translations {
public:
    Translations() = delete;

    // The folder of the .qm files, at a fixed place relative to the executable.
    static QString directory();
    // The languages with a catalog in `folder` ("de", "pt_BR" ...).
    static QStringList available(const QString& folder);
    // The first of `uiLanguages` (BCP 47 or POSIX names) that `available` has, as named there;
    // empty when English comes first or none fits.
    static QString choose(const QStringList& uiLanguages, const QStringList& available);
    // Installs Qt's own and our translations for the first fitting language into the running
    // application, which also sets its layout direction; returns that language, or empty. They
    // stay installed while `owner` lives.
    static QString install(const QStringList& uiLanguages, QObject* owner);
};

}  // namespace horlune
