#include "Translations.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace horlune {
namespace {

const QString kPrefix = QStringLiteral("horlune_");

// Qt flips the layout from this text of the catalog (RTL in Arabic); kept here so that lupdate
// carries it into every .ts.
[[maybe_unused]] const struct {
    const char* source;
    const char* comment;
} kLayoutDirection = QT_TRANSLATE_NOOP3("QGuiApplication", "QT_LAYOUT_DIRECTION",
                                        "Translate this string to the string 'LTR' in left-to-right "
                                        "languages or to 'RTL' in right-to-left languages "
                                        "(such as Hebrew and Arabic) to get proper widget layout.");

// The names a catalog may carry for one interface language, most specific first.
QStringList candidates(const QString& uiLanguage) {
    QString posix = uiLanguage;
    posix.replace(u'-', u'_');
    if (int cut = posix.indexOf(u'.'); cut >= 0) posix.truncate(cut);
    if (int cut = posix.indexOf(u'@'); cut >= 0) posix.truncate(cut);
    QStringList out;
    // QLocale fills in the script and region a bare or scripted name implies (zh-Hans: zh_CN).
    const QLocale locale(posix);
    if (locale.language() != QLocale::C) out << locale.name();
    for (QString name = posix; !name.isEmpty(); name.truncate(qMax(0, int(name.lastIndexOf(u'_')))))
        if (!out.contains(name)) out << name;
    return out;
}

bool isEnglish(const QString& uiLanguage) {
    const QString language = uiLanguage.section(u'-', 0, 0).section(u'_', 0, 0);
    return language == QLatin1String("en") || language == QLatin1String("C") ||
           language == QLatin1String("POSIX");
}

}  // namespace

QString Translations::directory() {
    static const QString dir = QDir::cleanPath(QFileInfo(QStringLiteral("/proc/self/exe")).canonicalPath() +
                                               u'/' + QStringLiteral(HORLUNE_TRANSLATIONS_DIR_FROM_BIN));
    return dir;
}

QStringList Translations::available(const QString& folder) {
    QStringList out;
    // Matched by hand: a name filter is a wildcard, which brings in Qt's regular expressions
    // (half a megabyte resident) for this one look at start.
    const QStringList files = QDir(folder).entryList(QDir::Files, QDir::Name);
    for (const QString& file : files)
        if (file.size() > kPrefix.size() + 3 && file.startsWith(kPrefix) &&
            file.endsWith(QLatin1String(".qm")))
            out << file.mid(kPrefix.size()).chopped(3);
    return out;
}

QString Translations::choose(const QStringList& uiLanguages, const QStringList& available) {
    for (const QString& ui : uiLanguages) {
        if (isEnglish(ui)) return {};
        for (const QString& name : candidates(ui))
            if (available.contains(name)) return name;
    }
    return {};
}

QString Translations::install(const QStringList& uiLanguages, QObject* owner) {
    const QString language = choose(uiLanguages, available(directory()));
    if (language.isEmpty()) return {};
    // Qt's own first: a translator installed later is asked first, so ours take precedence.
    auto* qt = new QTranslator(owner);
    const QString qtFolder = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
    if (qt->load(QStringLiteral("qtbase_") + language, qtFolder)) QCoreApplication::installTranslator(qt);
    auto* ours = new QTranslator(owner);
    if (!ours->load(kPrefix + language, directory())) return {};
    QCoreApplication::installTranslator(ours);
    return language;
}

}  // namespace horlune
