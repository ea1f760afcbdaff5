#include <QBuffer>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QPainter>
#include <QTemporaryDir>
#include <QTest>

#include "support/LogCapture.h"
#include "ui/CachedIconEngine.h"
#include "ui/IconCache.h"

using namespace horlune;

namespace {

// A drawing that counts how often it was asked to draw.
struct CountedDrawing {
    int drawn = 0;
    std::function<QIcon()> source() {
        return [this] {
            ++drawn;
            QPixmap pm(64, 64);
            pm.fill(Qt::transparent);
            QPainter p(&pm);
            p.setBrush(Qt::black);
            p.drawEllipse(8, 8, 48, 48);
            p.end();
            return QIcon(pm);
        };
    }
};

constexpr char kStamp[] = "0123456789abcdef";

}  // namespace

// A drawing is made once and read back in later runs; anything but a kept drawing of the size
// asked for is drawn again, and a change of what the drawings came from draws afresh.
class IconCacheTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void keptBetweenRuns() {
        QTemporaryDir dir;
        CountedDrawing plus;
        const QImage first =
            IconCache(dir.path(), kStamp).pixmap(u"plus"_qs, {24, 24}, plus.source()).toImage();
        QCOMPARE(plus.drawn, 1);
        QVERIFY(QFile::exists(dir.filePath(u"0123456789abcdef/plus-24x24.png"_qs)));

        // The next run: read, not drawn.
        IconCache next(dir.path(), kStamp);
        const QImage again = next.pixmap(u"plus"_qs, {24, 24}, plus.source()).toImage();
        QCOMPARE(plus.drawn, 1);
        QCOMPARE(again.convertToFormat(first.format()), first);
        // Another size is another drawing.
        QCOMPARE(next.pixmap(u"plus"_qs, {48, 48}, plus.source()).size(), QSize(48, 48));
        QCOMPARE(plus.drawn, 2);
    }

    void onlyAKeptDrawingOfTheSizeIsTaken_data() {
        QTest::addColumn<QByteArray>("kept");
        QTest::newRow("cut short") << QByteArray("\x89PNG\r\n\x1a\n\0\0", 10);
        QTest::newRow("not an image") << QByteArray("hello");
        QPixmap small(10, 10);
        small.fill(Qt::red);
        QByteArray png;
        QBuffer buffer(&png);
        buffer.open(QIODevice::WriteOnly);
        small.save(&buffer, "PNG");
        QTest::newRow("another size") << png;
    }
    void onlyAKeptDrawingOfTheSizeIsTaken() {
        QFETCH(QByteArray, kept);
        QTemporaryDir dir;
        QDir().mkpath(dir.filePath(QString::fromLatin1(kStamp)));
        QFile file(dir.filePath(u"0123456789abcdef/plus-24x24.png"_qs));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(kept);
        file.close();

        CountedDrawing plus;
        QCOMPARE(IconCache(dir.path(), kStamp).pixmap(u"plus"_qs, {24, 24}, plus.source()).size(),
                 QSize(24, 24));
        QCOMPARE(plus.drawn, 1);
        // Drawn again and kept in its place.
        IconCache(dir.path(), kStamp).pixmap(u"plus"_qs, {24, 24}, plus.source());
        QCOMPARE(plus.drawn, 1);
    }

    void anotherStampDrawsAfreshAndClearsTheOld() {
        QTemporaryDir dir;
        CountedDrawing plus;
        IconCache(dir.path(), kStamp).pixmap(u"plus"_qs, {24, 24}, plus.source());
        QFile notes(dir.filePath(u"notes.txt"_qs));
        QVERIFY(notes.open(QIODevice::WriteOnly));
        notes.close();
        QDir().mkpath(dir.filePath(u"mine"_qs));

        IconCache(dir.path(), "fedcba9876543210").pixmap(u"plus"_qs, {24, 24}, plus.source());
        QCOMPARE(plus.drawn, 2);
        QVERIFY(QFile::exists(dir.filePath(u"fedcba9876543210/plus-24x24.png"_qs)));
        QVERIFY(!QFile::exists(dir.filePath(QString::fromLatin1(kStamp))));
        // What is not a stamp's folder is not the cache's to remove.
        QVERIFY(QFile::exists(dir.filePath(u"notes.txt"_qs)));
        QVERIFY(QFile::exists(dir.filePath(u"mine"_qs)));
    }

    void theStampFollowsTheIconTheme() {
        const QString theme = QIcon::themeName();
        QIcon::setThemeName(u"Adwaita"_qs);
        const QByteArray adwaita = IconCache::currentStamp();
        QCOMPARE(adwaita.size(), 16);
        QCOMPARE(IconCache::currentStamp(), adwaita);
        QIcon::setThemeName(u"breeze"_qs);
        QVERIFY(IconCache::currentStamp() != adwaita);
        QIcon::setThemeName(theme);
    }

    void namesOutsideTheFolderAreNotKept_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("kept");
        QTest::newRow("a symbol") << u"clock.arrow.2.circlepath"_qs << true;
        QTest::newRow("the application") << u"application"_qs << true;
        QTest::newRow("up a folder") << u"../plus"_qs << false;
        QTest::newRow("a folder") << u"a/plus"_qs << false;
        QTest::newRow("no name") << QString() << false;
    }
    void namesOutsideTheFolderAreNotKept() {
        QFETCH(QString, name);
        QFETCH(bool, kept);
        QTemporaryDir dir;
        CountedDrawing drawing;
        QVERIFY(
            !IconCache(dir.path() + u"/icons"_qs, kStamp).pixmap(name, {24, 24}, drawing.source()).isNull());
        QStringList files;
        QDirIterator it(dir.path(), QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext()) files << QDir(dir.path()).relativeFilePath(it.next());
        QCOMPARE(files,
                 kept ? QStringList{u"icons/0123456789abcdef/"_qs + name + u"-24x24.png"_qs} : QStringList());
    }

    // A cache that cannot be written to still gives the drawing, and says why it kept none.
    void anUnwritableCacheStillDraws() {
        QTemporaryDir dir;
        QFile blocker(dir.filePath(u"file"_qs));
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        blocker.close();
        test::LogCapture log;
        CountedDrawing plus;
        QCOMPARE(IconCache(dir.filePath(u"file/icons"_qs), kStamp)
                     .pixmap(u"plus"_qs, {24, 24}, plus.source())
                     .size(),
                 QSize(24, 24));
        QCOMPARE(log.warnings().size(), 1);
        QVERIFY(log.warnings().first().contains(u"plus-24x24.png"_qs));
    }

    // The application's engine asks its source only when the shared cache lacks the size, and
    // draws straight from it when the cache is off.
    void theEngineAsksItsSourceOnce() {
        QTemporaryDir dir;
        CountedDrawing drawing;
        IconCache::setRoot(dir.path());
        QIcon icon(new CachedIconEngine(u"plus"_qs, drawing.source()));
        QCOMPARE(icon.pixmap(QSize(24, 24), 1.0).size(), QSize(24, 24));
        IconCache::setRoot(dir.path());  // as the next run finds it
        QCOMPARE(QIcon(new CachedIconEngine(u"plus"_qs, drawing.source())).pixmap(QSize(24, 24), 1.0).size(),
                 QSize(24, 24));
        QCOMPARE(drawing.drawn, 1);

        // Right to left is another drawing: a theme may mirror a symbol.
        QGuiApplication::setLayoutDirection(Qt::RightToLeft);
        QIcon(new CachedIconEngine(u"plus"_qs, drawing.source())).pixmap(QSize(24, 24), 1.0);
        QGuiApplication::setLayoutDirection(Qt::LeftToRight);
        QCOMPARE(drawing.drawn, 2);
        QVERIFY(QFile::exists(
            dir.filePath(QString::fromLatin1(IconCache::currentStamp()) + u"/plus-rtl-24x24.png"_qs)));

        IconCache::setRoot(QString());
        QCOMPARE(QIcon(new CachedIconEngine(u"plus"_qs, drawing.source())).pixmap(QSize(24, 24), 1.0).size(),
                 QSize(24, 24));
        QCOMPARE(drawing.drawn, 3);
    }
};

QTEST_MAIN(IconCacheTest)
#include "tst_IconCache.moc"
