/*
 * Paints analog clock faces into transparent images and checks single pixels, whole images and the
 * spoken time. Pixel tests go through face() and the static AnalogClockView::paint(), then read
 * colours with sample(), which addresses a point by its distance from the centre and its angle.
 * Widget tests set up a real view and capture it with renderWidget(); paintAfresh() supplies the
 * reference image for the same contents area. Locale and system zone are pinned for the whole
 * class, because the spoken time depends on the locale.
 */
#include <QAccessible>
#include <QDir>
#include <QPainter>
#include <QtMath>
#include <QtTest>
#include <cmath>

#include "clocks/AnalogClockView.h"
#include "platform/TimeZoneDatabase.h"
#include "support/PinnedSystemContext.h"
#include "ui/TextStyles.h"

using namespace horlune;

namespace {

// The lookup result is dereferenced unchecked, so `id` must be a zone the database knows.
TimeZone zone(const char* id) {
    return *TimeZoneDatabase::shared().zone(QString::fromLatin1(id));
}

// Face of `side` pixels at the image's origin, painted afresh over transparency.
QImage face(int side, Instant t, const TimeZone& z, bool seconds) {
    QImage image(side, side, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    AnalogClockView::paint(p, QRectF(0, 0, side, side), t, z, seconds);
    return image;
}

// The pixel under a point ρ·r from the centre at θ degrees clockwise from 12.
QColor sample(const QImage& image, double rhoInRadii, double degrees) {
    // The y axis of an image points down, hence the minus before the cosine. In a 200 pixel image,
    // 0.3 radii at 45° is 21.2 pixels right of and above the centre at 100, which gives pixel
    // (121, 78).
    const double r = image.width() / 2.0;
    const double t = qDegreesToRadians(degrees);
    const int x = int(std::floor(r + rhoInRadii * r * std::sin(t)));
    const int y = int(std::floor(r - rhoInRadii * r * std::cos(t)));
    return image.pixelColor(x, y);
}

// Alpha is compared as well, so a see-through pixel does not pass for an opaque one of the same
// colour.
bool close(const QColor& a, const QColor& b, int tolerance = 3) {
    return std::abs(a.red() - b.red()) <= tolerance && std::abs(a.green() - b.green()) <= tolerance &&
           std::abs(a.blue() - b.blue()) <= tolerance && std::abs(a.alpha() - b.alpha()) <= tolerance;
}

QByteArray describe(const QColor& c) {
    return QStringLiteral("rgba(%1, %2, %3, %4)")
        .arg(c.red())
        .arg(c.green())
        .arg(c.blue())
        .arg(c.alpha())
        .toUtf8();
}

// QVERIFY2 returns from the enclosing function when it fails, so this belongs directly in a test
// slot and not in a helper that returns a value. `actual` is expanded twice and should have no
// side effects.
#define EXPECT_COLOR(actual, expected) \
    QVERIFY2(close((actual), (expected)), describe(actual) + " instead of " + describe(expected))

const QColor kWhite(255, 255, 255), kBlack(0, 0, 0);
const QColor kNightFace = QColor::fromRgbF(0.1f, 0.1f, 0.1f);

QImage renderWidget(QWidget& widget, qreal dpr = 1) {
    QImage image(widget.size() * dpr, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(dpr);
    image.fill(Qt::transparent);
    // Empty flags leave out the window background that render() draws by default. With it, the
    // corners around the disc would no longer be transparent and could not match paintAfresh().
    widget.render(&image, QPoint(), QRegion(), QWidget::RenderFlags());
    return image;
}

QImage paintAfresh(const QWidget& widget, Instant t, const TimeZone& z, bool seconds, qreal dpr = 1) {
    QImage image(widget.size() * dpr, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(dpr);
    image.fill(Qt::transparent);
    QPainter p(&image);
    AnalogClockView::paint(p, widget.contentsRect(), t, z, seconds);
    return image;
}

// Bounds of the pixels the opaque disc covers (the shadow and the antialiased edge excluded).
QRect opaqueBounds(const QImage& image) {
    // Starts as a null rectangle, which a union ignores, so the first opaque pixel sets the bounds
    // by itself. An image without opaque pixels yields the null rectangle.
    QRect bounds;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixelColor(x, y).alpha() == 255) bounds |= QRect(x, y, 1, 1);
    return bounds;
}

}  // namespace

class TestAnalogClockView : public QObject {
    Q_OBJECT

    test::PinnedSystemContext context_{0, u"UTC"_qs, u"en_US"_qs};

private Q_SLOTS:
    // Qt Test pairs each slot with the one of the same name ending in _data and runs it once per
    // row, so the two names must change together.
    void dayAndNightLooks_data();
    void dayAndNightLooks();
    void hourHandAtThree();
    void secondHandPresentOrAbsent_data();
    void secondHandPresentOrAbsent();
    void capDotInTheFaceColor();
    void cachedLayerEqualsAFullRedraw_data();
    void cachedLayerEqualsAFullRedraw();
    void accessibleNameIsTheTime();
    void circleOfTheSmallerSideCentred_data();
    void circleOfTheSmallerSideCentred();
    void screenshots();
};

void TestAnalogClockView::dayAndNightLooks_data() {
    QTest::addColumn<QString>("zoneID");
    QTest::addColumn<int>("hour");
    QTest::addColumn<int>("minute");
    QTest::addColumn<bool>("day");
    // Tokyo is UTC+9 and New York UTC-5 in January: local readings on other UTC dates.
    QTest::newRow("06:00 Tokyo") << u"Asia/Tokyo"_qs << 6 << 0 << true;
    // The rows sit on both sides of each switch: 06:00 is already day and 05:59 still night, 17:59
    // is still day and 18:00 already night.
    QTest::newRow("05:59 Tokyo") << u"Asia/Tokyo"_qs << 5 << 59 << false;
    QTest::newRow("17:59 New York") << u"America/New_York"_qs << 17 << 59 << true;
    QTest::newRow("18:00 New York") << u"America/New_York"_qs << 18 << 0 << false;
    QTest::newRow("00:00 New York") << u"America/New_York"_qs << 0 << 0 << false;
}

void TestAnalogClockView::dayAndNightLooks() {
    QFETCH(QString, zoneID);
    QFETCH(int, hour);
    QFETCH(int, minute);
    QFETCH(bool, day);
    const TimeZone z = *TimeZoneDatabase::shared().zone(zoneID);
    // Reads the local time as if it were UTC, then takes off the zone's offset. 06:00 in Tokyo
    // becomes 21:00 UTC on 14 January, and 17:59 in New York becomes 22:59 UTC, so a look chosen
    // by the UTC hour would fail both rows. The offset is taken at noon, which is good enough
    // because neither zone changes its clocks in mid-January.
    const Instant t = test::utc(2025, 1, 15, hour, minute) - z.secondsFromUTC(test::utc(2025, 1, 15, 12));
    const QImage image = face(200, t, z, true);
    // Between the hands and the numerals, then on the major tick at 3 (85 % ink over the face).
    const QColor faceColor = day ? kWhite : kNightFace;
    const QColor ink = day ? kBlack : kWhite;
    EXPECT_COLOR(sample(image, 0.3, 45), faceColor);
    // Blends the ink over the face by hand: each channel is 0.15 by day, about 38 of 255, and
    // 0.865 by night, about 221.
    const QColor tick = QColor::fromRgbF(0.85f * ink.redF() + 0.15f * faceColor.redF(),
                                         0.85f * ink.greenF() + 0.15f * faceColor.greenF(),
                                         0.85f * ink.blueF() + 0.15f * faceColor.blueF());
    EXPECT_COLOR(sample(image, 0.9, 90), tick);
}

void TestAnalogClockView::hourHandAtThree() {
    // At 15:00 exactly the hour hand points at 3 × 30 = 90° and the look is the day one, black on
    // white.
    const QImage image = face(200, test::utc(2025, 1, 15, 15), zone("UTC"), false);
    EXPECT_COLOR(sample(image, 0.4, 90), kBlack);
    // The minute hand is at 12; nothing points at 6 or 9.
    EXPECT_COLOR(sample(image, 0.4, 0), kBlack);
    EXPECT_COLOR(sample(image, 0.4, 180), kWhite);
    EXPECT_COLOR(sample(image, 0.4, 270), kWhite);
    // The hour hand stops well short of where the minute hand reaches.
    EXPECT_COLOR(sample(image, 0.75, 0), kBlack);
    EXPECT_COLOR(sample(image, 0.58, 90), kWhite);
}

void TestAnalogClockView::secondHandPresentOrAbsent_data() {
    QTest::addColumn<bool>("seconds");
    QTest::newRow("shown") << true;
    QTest::newRow("hidden") << false;
}

void TestAnalogClockView::secondHandPresentOrAbsent() {
    QFETCH(bool, seconds);
    // 15:00:40: the second hand at 240°, away from the others; its tail reaches past the centre.
    const QImage image = face(400, test::utc(2025, 1, 15, 15, 0, 40), zone("UTC"), seconds);
    // 40 seconds × 6° gives 240°. With the hand hidden, the same points must show the bare face,
    // which proves that no other ink lies there.
    const QColor expected = seconds ? TextStyles::orange() : kWhite;
    EXPECT_COLOR(sample(image, 0.5, 240), expected);
    EXPECT_COLOR(sample(image, 0.8, 240), expected);
    // 60° is directly opposite 240°, so this point is on the tail.
    EXPECT_COLOR(sample(image, 0.12, 60), expected);
    // White in both rows: the hand ends somewhere between 0.8 and 0.95 radii.
    EXPECT_COLOR(sample(image, 0.95, 240), kWhite);
}

void TestAnalogClockView::capDotInTheFaceColor() {
    struct Case {
        Instant t;
        bool seconds;
        QColor face, ink;
    };
    // Covers both looks with and without the second hand, as the hub is drawn only along with that
    // hand while the cap keeps the face colour either way.
    const Case cases[] = {
        {test::utc(2025, 1, 15, 15, 0, 40), true, kWhite, kBlack},
        {test::utc(2025, 1, 15, 15, 0, 40), false, kWhite, kBlack},
        {test::utc(2025, 1, 15, 23, 0, 40), true, kNightFace, kWhite},
        {test::utc(2025, 1, 15, 23, 0, 40), false, kNightFace, kWhite},
    };
    for (const Case& c : cases) {
        const QImage image = face(400, c.t, zone("UTC"), c.seconds);
        // At r = 200: cap 2.8 px, second hub 7 px and centre disc 10 px in radius.
        EXPECT_COLOR(image.pixelColor(199, 199), c.face);
        // The centre of a 400 pixel image is the corner shared by pixels 199 and 200, so both are
        // tested; each lies about 0.7 pixels away, well inside the cap.
        EXPECT_COLOR(image.pixelColor(200, 200), c.face);
        // 0.025 × 200 is 5 pixels, between the cap and the edge of the hub. Without the hub, the
        // centre disc shows through.
        EXPECT_COLOR(sample(image, 0.025, 135), c.seconds ? TextStyles::orange() : c.ink);
        // 0.045 × 200 is 9 pixels, outside the hub but still on the centre disc, so the ink shows
        // in every case.
        EXPECT_COLOR(sample(image, 0.045, 135), c.ink);
    }
}

void TestAnalogClockView::cachedLayerEqualsAFullRedraw_data() {
    QTest::addColumn<QSize>("size");
    QTest::addColumn<int>("margin");
    QTest::addColumn<qreal>("dpr");
    QTest::newRow("square") << QSize(208, 208) << 4 << qreal(1);
    // Without margins the centre falls at (125.5, 75).
    QTest::newRow("half-pixel centre") << QSize(251, 150) << 0 << qreal(1);
    QTest::newRow("double density") << QSize(120, 120) << 4 << qreal(2);
    // 101 × 1.25 is 126.25, so the image gets 126 pixels a side, and the margin of 3 becomes 3.75
    // device pixels: the face does not start on a pixel boundary.
    QTest::newRow("fractional density") << QSize(101, 101) << 3 << qreal(1.25);
}

void TestAnalogClockView::cachedLayerEqualsAFullRedraw() {
    QFETCH(QSize, size);
    QFETCH(int, margin);
    QFETCH(qreal, dpr);
    const TimeZone z = zone("Europe/Berlin");
    // One view serves all the times below. A new view for each would have nothing left over from
    // the previous second, and a stale layer would go unnoticed.
    AnalogClockView view;
    view.resize(size);
    view.setContentsMargins(margin, margin, margin, margin);
    // A second before and after Berlin's evening (17:00 UTC): the look changes too.
    const Instant times[] = {test::utc(2025, 1, 15, 16, 59, 58), test::utc(2025, 1, 15, 16, 59, 59),
                             test::utc(2025, 1, 15, 17), test::utc(2025, 1, 15, 17, 0, 1)};
    for (Instant t : times) {
        view.setClock(t, z, true);
        const QImage cached = renderWidget(view, dpr);
        // Compares exactly, without the tolerance of close(): a cached layer may not differ from
        // direct painting by even one colour step.
        QCOMPARE(cached, paintAfresh(view, t, z, true, dpr));
    }
    // Hides the hand without setting the clock again; the view must keep the last time and zone
    // and still drop the hand.
    view.setShowsSecondHand(false);
    QCOMPARE(renderWidget(view, dpr), paintAfresh(view, times[3], z, false, dpr));
}

void TestAnalogClockView::accessibleNameIsTheTime() {
    AnalogClockView view;
    // What an assistive technology reads.
    const auto spoken = [&view] {
        return QAccessible::queryAccessibleInterface(&view)->text(QAccessible::Name);
    };
    view.setClock(test::utc(2025, 1, 15, 15, 7, 30), zone("UTC"), true);
    QCOMPARE(spoken(), u"3:07"_qs);
    view.setTimeZone(zone("Asia/Tokyo"));
    // 15:07 UTC is 00:07 in Tokyo, which the American 12-hour clock reads as 12:07.
    QCOMPARE(spoken(), u"12:07"_qs);

    // Pins a 24-hour locale over the class-wide one for the rest of this test. The view keeps the
    // Tokyo zone, so 15:08 UTC is read as 00:08.
    test::PinnedSystemContext british(0, u"UTC"_qs, u"en_GB"_qs);
    view.setDate(test::utc(2025, 1, 15, 15, 8));
    QCOMPARE(spoken(), u"00:08"_qs);

    // A name set on purpose still wins.
    view.setAccessibleName(u"Tokyo"_qs);
    QCOMPARE(spoken(), u"Tokyo"_qs);
}

void TestAnalogClockView::circleOfTheSmallerSideCentred_data() {
    QTest::addColumn<QSize>("size");
    QTest::addColumn<int>("margin");
    QTest::addColumn<QRect>("disc");
    // The disc is the face square inset by 1; only whole opaque pixels count.
    QTest::newRow("wide") << QSize(300, 200) << 0 << QRect(QPoint(51, 1), QPoint(248, 198));
    QTest::newRow("tall") << QSize(200, 300) << 0 << QRect(QPoint(1, 51), QPoint(198, 248));
    QTest::newRow("margins") << QSize(200, 200) << 10 << QRect(QPoint(11, 11), QPoint(188, 188));
}

void TestAnalogClockView::circleOfTheSmallerSideCentred() {
    QFETCH(QSize, size);
    QFETCH(int, margin);
    QFETCH(QRect, disc);
    AnalogClockView view;
    view.resize(size);
    view.setContentsMargins(margin, margin, margin, margin);
    view.setClock(test::utc(2025, 1, 15, 12), zone("UTC"), true);
    const QRect got = opaqueBounds(renderWidget(view));
    // Each edge may be off by one pixel, since antialiasing can leave the outermost pixel not
    // quite opaque.
    QVERIFY2(std::abs(got.left() - disc.left()) <= 1 && std::abs(got.right() - disc.right()) <= 1 &&
                 std::abs(got.top() - disc.top()) <= 1 && std::abs(got.bottom() - disc.bottom()) <= 1,
             qPrintable(QStringLiteral("disc at %1,%2 to %3,%4")
                            .arg(got.left())
                            .arg(got.top())
                            .arg(got.right())
                            .arg(got.bottom())));
}

// Writes a day face and a night face for people to look at. No pixels are checked; the test fails
// only when the directory or the image cannot be written.
void TestAnalogClockView::screenshots() {
    const QString dir = QStringLiteral(HORLUNE_SCREENSHOT_DIR);
    QVERIFY(QDir().mkpath(dir));
    QImage image(460, 240, QImage::Format_ARGB32_Premultiplied);
    image.fill(QColor(236, 236, 236));
    QPainter p(&image);
    AnalogClockView::paint(p, QRectF(10, 10, 200, 200), test::utc(2025, 1, 15, 10, 9, 36), zone("UTC"), true);
    AnalogClockView::paint(p, QRectF(240, 10, 200, 200), test::utc(2025, 1, 15, 22, 41, 12), zone("UTC"),
                           false);
    // The painter has to finish with the image before it is saved.
    p.end();
    QVERIFY(image.save(dir + u"/analog-clock-faces.png"_qs));
}

// Supplies a main() with the application object that widgets need. The moc output is included
// below because the Q_OBJECT class is defined in a source file.
QTEST_MAIN(TestAnalogClockView)
#include "tst_AnalogClockView.moc"
