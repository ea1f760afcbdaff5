/*
 * Hands out icon pixmaps from PNG files on disk, and draws and stores a size when no matching file
 * is there. setRoot() has to name a folder first: shared() returns null while the root is empty
 * and otherwise builds one cache on demand. That cache works under root/stamp, the stamp being a
 * hash of what the drawings depend on, taken once when the cache is built.
 */
#include "IconCache.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QImageReader>
#include <QSaveFile>
#include <algorithm>
#include <memory>

#include "platform/Log.h"

namespace horlune {
namespace {

std::unique_ptr<IconCache>& sharedCache() {
    static std::unique_ptr<IconCache> cache;
    return cache;
}

QString& sharedRoot() {
    static QString root;
    return root;
}

// Without a regular expression: the first one compiled maps its library, a third of a megabyte.
bool isStampFolder(const QString& name) {
    // Has to match the length and alphabet of what currentStamp() returns: keep() deletes whole
    // folders on the strength of this test.
    return name.size() == 16 && std::all_of(name.begin(), name.end(),
                                            [](QChar c) { return c.isDigit() || (c >= u'a' && c <= u'f'); });
}

// The name becomes part of a file name, so a slash could lead out of the stamp folder. Icons with
// other names are still drawn, but not kept.
bool isPlainName(const QString& name) {
    return !name.isEmpty() && std::all_of(name.begin(), name.end(), [](QChar c) {
        return (c.unicode() < 128 && c.isLetterOrNumber()) || c == u'.' || c == u'-' || c == u'_';
    });
}

}  // namespace

IconCache::IconCache(QString root, QByteArray stamp)
    : root_(std::move(root)), folder_(root_ + QLatin1Char('/') + QString::fromLatin1(stamp)) {}

void IconCache::setRoot(const QString& root) {
    sharedRoot() = root;
    // The next shared() takes a fresh stamp; pointers it returned earlier dangle from here on.
    sharedCache().reset();
}

IconCache* IconCache::shared() {
    if (sharedRoot().isEmpty()) return nullptr;
    if (!sharedCache()) sharedCache() = std::make_unique<IconCache>(sharedRoot(), currentStamp());
    return sharedCache().get();
}

QByteArray IconCache::currentStamp() {
    const auto fileStamp = [](const QFileInfo& f) {
        return f.filePath().toUtf8() + ' ' + QByteArray::number(f.lastModified().toMSecsSinceEpoch()) + ' ' +
               QByteArray::number(f.size()) + '\n';
    };
    QByteArray made = QByteArrayLiteral(QT_VERSION_STR "\n");
    made += fileStamp(QFileInfo(QCoreApplication::applicationFilePath()));
    const QStringList themes{QIcon::themeName(), QIcon::fallbackThemeName(), QStringLiteral("hicolor")};
    // The names count by themselves, so switching to a theme without an index file still changes
    // the stamp.
    made += themes.join(QLatin1Char(' ')).toUtf8() + '\n';
    // A theme's package updates its index when it changes an icon.
    for (const QString& path : QIcon::themeSearchPaths()) {
        for (const QString& theme : themes) {
            if (theme.isEmpty()) continue;
            for (const char* file : {"index.theme", "icon-theme.cache"}) {
                const QFileInfo f(path + QLatin1Char('/') + theme + QLatin1Char('/') + QLatin1String(file));
                if (f.exists()) made += fileStamp(f);
            }
        }
    }
    return QCryptographicHash::hash(made, QCryptographicHash::Sha1).toHex().left(16);
}

QPixmap IconCache::pixmap(const QString& name, const QSize& size, const std::function<QIcon()>& source) {
    const bool keepable = isPlainName(name) && !size.isEmpty();
    const QString file =
        QStringLiteral("%1/%2-%3x%4.png").arg(folder_, name).arg(size.width()).arg(size.height());
    if (keepable) {
        // Read as PNG alone: guessing the format would load every image plugin (the SVG one,
        // and the SVG library with it) to ask each.
        QImageReader reader(file, "png");
        reader.setAutoDetectImageFormat(false);
        const QImage kept = reader.read();
        // A missing or unreadable file gives a null image of size 0x0, which cannot equal the
        // non-empty size asked for, so control falls through to drawing.
        if (kept.size() == size) return QPixmap::fromImage(kept);
    }
    const QPixmap drawn = source().pixmap(size, 1.0);
    if (keepable && !drawn.isNull()) keep(file, drawn);
    return drawn;
}

void IconCache::keep(const QString& file, const QPixmap& drawn) {
    if (!pruned_) {
        pruned_ = true;
        // The drawings of an earlier theme or build are not asked for again.
        const QDir root(root_);
        for (const QString& other : root.entryList(QDir::Dirs | QDir::NoDotAndDotDot))
            if (isStampFolder(other) && root.filePath(other) != folder_)
                QDir(root.filePath(other)).removeRecursively();
    }
    // The file appears under its name only at commit(), so a failed write leaves no partial PNG to
    // be read later. The folder must exist before open(). A failure is only logged: pixmap() still
    // returns the drawing.
    QSaveFile out(file);
    if (!QDir().mkpath(folder_) || !out.open(QIODevice::WriteOnly) || !drawn.save(&out, "PNG") ||
        !out.commit())
        qCWarning(lcHorlune) << "Could not keep an icon drawn:" << file << out.errorString();
}

}  // namespace horlune
