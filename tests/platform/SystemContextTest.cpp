#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <cstdlib>
#include <optional>
#include <utility>

#include "platform/DateFormatter.h"
#include "platform/SystemContext.h"
#include "platform/TimeZoneDatabase.h"
#include "support/PinnedSystemContext.h"
#include "time/ClockTexts.h"

namespace horlune {
namespace {

using Cycle = SystemContext::HourCycle;
using test::utc;

// TZ=:/etc/localtime is common advice: the zone is where the link leads, read at each call, so
// the clocks follow when the link is moved.
TEST(SystemContext, TzNamingALinkFollowsWhereItLeads) {
    QTemporaryDir dir;
    ASSERT_TRUE(QDir(dir.path()).mkpath(u"zoneinfo/Europe"_qs));
    ASSERT_TRUE(QDir(dir.path()).mkpath(u"zoneinfo/Asia"_qs));
    const QString link = dir.filePath(u"localtime"_qs);
    const std::optional<std::string> saved =
        std::getenv("TZ") ? std::optional<std::string>(std::getenv("TZ")) : std::nullopt;
    setenv("TZ", (u":"_qs + link).toLocal8Bit().constData(), 1);
    const SystemContext host;
    for (const QString& zone : {u"Europe/Berlin"_qs, u"Asia/Tokyo"_qs}) {
        QFile::remove(link);
        ASSERT_TRUE(QFile::link(dir.filePath(u"zoneinfo/"_qs + zone), link));
        EXPECT_EQ(host.zoneIdentifier(), zone);
    }
    setenv("TZ", "Asia/Kolkata", 1);
    EXPECT_EQ(host.zoneIdentifier(), u"Asia/Kolkata"_qs);
    if (saved)
        setenv("TZ", saved->c_str(), 1);
    else
        unsetenv("TZ");
}

TEST(SystemContext, HourCycleJoinsTheLocaleAsAKeyword) {
    struct Case {
        const char* locale;
        Cycle cycle;
        const char* expected;
    };
    const Case cases[] = {
        {"en_US", Cycle::locale, "en_US"},
        {"en_US", Cycle::h23, "en_US@hours=h23"},
        {"en_GB", Cycle::h12, "en_GB@hours=h12"},
        {"en_US_POSIX", Cycle::h23, "en_US_POSIX@hours=h23"},
        // Other keywords stay; a keyword already there is replaced.
        {"de_DE@currency=EUR", Cycle::h12, "de_DE@currency=EUR;hours=h12"},
        {"en_US@hours=h12", Cycle::h23, "en_US@hours=h23"},
        // A POSIX modifier is no keyword: the name stays as the user set it.
        {"de_DE@euro", Cycle::h23, "de_DE@euro"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(SystemContext::withHourCycle(QString::fromLatin1(c.locale), c.cycle),
                  QString::fromLatin1(c.expected))
            << c.locale;
}

// The desktop's choice reaches every clock text through the host's locale name, over what
// the locale prefers, in both directions; formatters cached for one name serve no other.
TEST(SystemContext, DesktopHourCycleReachesTheClockTexts) {
    struct Case {
        const char* lcAll;
        Cycle cycle;
        QString time;
        std::optional<QString> dayPeriod;
        QString skeletonText;  // "jmm"
    };
    const Case cases[] = {
        {"en_US.UTF-8", Cycle::locale, u"2:05"_qs, u"PM"_qs, u"2:05\u202fPM"_qs},
        {"en_US.UTF-8", Cycle::h23, u"14:05"_qs, std::nullopt, u"14:05"_qs},
        {"en_GB.UTF-8", Cycle::locale, u"14:05"_qs, std::nullopt, u"14:05"_qs},
        {"en_GB.UTF-8", Cycle::h12, u"2:05"_qs, u"pm"_qs, u"2:05\u202fpm"_qs},
        {"en_US.UTF-8", Cycle::locale, u"2:05"_qs, u"PM"_qs, u"2:05\u202fPM"_qs},
    };
    const std::optional<std::string> saved =
        std::getenv("LC_ALL") ? std::optional<std::string>(std::getenv("LC_ALL")) : std::nullopt;
    const TimeZone zone = *TimeZoneDatabase::shared().zone(u"UTC"_qs);
    const Instant t = utc(2025, 1, 7, 14, 5);
    const SystemContext host;
    for (const Case& c : cases) {
        setenv("LC_ALL", c.lcAll, 1);
        SystemContext::setHourCycle(c.cycle);
        const QString locale = host.localeName();
        const ClockTime got = ClockTexts::clockTimeText(t, zone, locale);
        EXPECT_EQ(got.time, c.time) << c.lcAll << ' ' << int(c.cycle);
        EXPECT_EQ(got.dayPeriod, c.dayPeriod) << c.lcAll << ' ' << int(c.cycle);
        EXPECT_EQ(DateFormatter::text(locale, zone, u"jmm"_qs, t), c.skeletonText)
            << c.lcAll << ' ' << int(c.cycle);
    }
    SystemContext::setHourCycle(Cycle::locale);
    if (saved)
        setenv("LC_ALL", saved->c_str(), 1);
    else
        unsetenv("LC_ALL");
}

// Qt's own locale data, which the time editors use, knows nothing of the keyword: their
// formats take the clocks' hour cycle.
TEST(SystemContext, TimeEditorsTakeTheHourCycle) {
    const std::pair<const char*, QString> cases[] = {
        {"en_US", u"h:mm AP"_qs},           {"en_US@hours=h23", u"h:mm"_qs}, {"en_GB", u"HH:mm"_qs},
        {"en_GB@hours=h12", u"h:mm AP"_qs}, {"ko_KR", u"AP h:mm"_qs},        {"ko_KR@hours=h23", u"h:mm"_qs},
        {"de_DE@hours=h12", u"h:mm AP"_qs},
    };
    for (const auto& [locale, format] : cases)
        EXPECT_EQ(ClockTexts::timeEditFormat(QString::fromLatin1(locale)), format) << locale;
}

}  // namespace
}  // namespace horlune
