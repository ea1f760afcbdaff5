// ICU formatting and calendar arithmetic with zones built from the system's files. ICU 72 has
// its own 2022 rules and CLDR 42 names; the texts below are what that ICU prints once it
// computes with today's rules (Mexico, Egypt, Greenland, Kazakhstan and Paraguay changed since).
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "platform/DateFormatter.h"
#include "platform/GregorianCalendar.h"
#include "platform/TimeZoneDatabase.h"
#include "support/PinnedSystemContext.h"

namespace horlune {
namespace {

using test::utc;

const Instant kFallEdt = utc(2025, 11, 2, 5, 30);  // 01:30 EDT, first pass through the repeated hour
const Instant kFallEst = utc(2025, 11, 2, 6, 30);  // 01:30 EST, second pass
const Instant kJanuary = utc(2025, 1, 15, 12);
const Instant kJuly = utc(2025, 7, 1, 12);

class IcuBridge : public ::testing::Test {
protected:
    // Generic names and the check of CLDR's names against the rules both look at "now".
    test::PinnedSystemContext context_{kJuly, QStringLiteral("UTC"), QStringLiteral("en_US")};

    static TimeZone zone(const char* id) {
        auto z = TimeZoneDatabase::shared().zone(QString::fromLatin1(id));
        if (!z) ADD_FAILURE() << "no zone " << id;
        return z.value_or(TimeZoneDatabase::fixedOffsetZone(0));
    }
    static bool systemHas(const char* id) {
        return TimeZoneDatabase::shared().zone(QString::fromLatin1(id)).has_value();
    }
};

std::string show(const std::optional<QString>& s) {
    return s ? "\"" + s->toStdString() + "\"" : "(none)";
}

TEST_F(IcuBridge, NamesAndFormattedTexts) {
    enum Kind { Pattern, Skeleton, Abbreviation, Generic };
    struct Case {
        Kind kind;
        const char* zone;
        const char* locale;
        const char* format;  // pattern or skeleton
        Instant at;
        const char* want;  // nullptr: no name
    };
    const Case cases[] = {
        // Specific names on both sides of the repeated hour.
        {Pattern, "America/New_York", "en_US", "zzzz", kFallEdt, "Eastern Daylight Time"},
        {Pattern, "America/New_York", "en_US", "zzzz", kFallEst, "Eastern Standard Time"},
        {Abbreviation, "America/New_York", "en_US", "", kFallEdt, "EDT"},
        {Abbreviation, "America/New_York", "en_US", "", kFallEst, "EST"},
        {Skeleton, "America/New_York", "en_US", "jmm", kFallEdt, "1:30\u202fAM"},
        {Skeleton, "America/New_York", "en_US", "jmm", kFallEst, "1:30\u202fAM"},
        {Skeleton, "America/New_York", "en_US", "EEEMMMd", kFallEst, "Sun, Nov 2"},
        {Generic, "America/New_York", "en_US", "", 0, "Eastern Time"},
        {Generic, "America/Denver", "en_US", "", 0, "Mountain Time"},
        // Short names exist per locale: en_GB has CET, en_US falls back to a GMT form.
        {Abbreviation, "Europe/Berlin", "en_GB", "", kJanuary, "CET"},
        {Abbreviation, "Europe/Berlin", "en_GB", "", kJuly, "CEST"},
        {Abbreviation, "Europe/Berlin", "en_US", "", kJanuary, "GMT+1"},
        {Abbreviation, "Europe/Berlin", "en_US", "", kJuly, "GMT+2"},
        {Pattern, "Europe/Berlin", "de_DE", "zzzz", kJuly, "Mitteleuropäische Sommerzeit"},
        {Generic, "Europe/Berlin", "en_US", "", 0, "Central European Time"},
        // Negative DST in the data must not swap Dublin's names.
        {Abbreviation, "Europe/Dublin", "en_IE", "", kJuly, "IST"},
        {Abbreviation, "Europe/Dublin", "en_IE", "", kJanuary, "GMT"},
        {Pattern, "Europe/Dublin", "en_US", "zzzz", kJuly, "Irish Standard Time"},
        {Pattern, "Europe/Dublin", "en_US", "zzzz", kJanuary, "Greenwich Mean Time"},
        {Pattern, "Africa/Casablanca", "en_US", "HH:mm zzzz", kJuly, "13:00 GMT+01:00"},
        // Zones whose rules changed after ICU's copy.
        {Pattern, "America/Mexico_City", "en_US", "HH:mm ZZZZZ zzzz", kJuly,
         "06:00 -06:00 Central Standard Time"},
        {Pattern, "America/Mexico_City", "es_MX", "EEEE d 'de' MMMM, H:mm zzzz", kJuly,
         "martes 1 de julio, 6:00 hora estándar central"},
        {Pattern, "Africa/Cairo", "en_US", "HH:mm zzzz", kJuly, "15:00 Eastern European Summer Time"},
        {Pattern, "Africa/Cairo", "en_US", "HH:mm zzzz", kJanuary, "14:00 Eastern European Standard Time"},
        {Pattern, "America/Nuuk", "en_US", "HH:mm ZZZZ", kJuly, "11:00 GMT-01:00"},
        {Pattern, "America/Nuuk", "en_US", "HH:mm ZZZZ", kJanuary, "10:00 GMT-02:00"},
        {Pattern, "Asia/Almaty", "en_US", "HH:mm ZZZZZ", kJuly, "17:00 +05:00"},
        {Pattern, "America/Asuncion", "en_US", "HH:mm ZZZZZ", kJuly, "09:00 -03:00"},
        // CLDR 42 still calls these Mountain / Mexican Pacific time: GMT forms instead.
        {Pattern, "America/Ojinaga", "en_US", "HH:mm zzzz", kJuly, "07:00 GMT-05:00"},
        {Abbreviation, "America/Ojinaga", "en_US", "", kJuly, "GMT-5"},
        {Generic, "America/Ojinaga", "en_US", "", 0, nullptr},
        {Pattern, "America/Chihuahua", "en_US", "HH:mm zzzz", kJuly, "06:00 GMT-06:00"},
        {Generic, "America/Chihuahua", "en_US", "", 0, nullptr},
        // Old and new names of one zone.
        {Pattern, "Asia/Kolkata", "en_US", "zzzz", kJanuary, "India Standard Time"},
        {Pattern, "Asia/Calcutta", "en_US", "zzzz", kJanuary, "India Standard Time"},
        {Abbreviation, "Asia/Kolkata", "en_IN", "", kJanuary, "IST"},
        {Abbreviation, "Asia/Kolkata", "en_US", "", kJanuary, "GMT+5:30"},
        {Generic, "Asia/Kolkata", "en_US", "", 0, "India Standard Time"},
        {Pattern, "UTC", "en_US", "zzzz", kJanuary, "Coordinated Universal Time"},
        {Abbreviation, "UTC", "en_US", "", kJanuary, "UTC"},
        {Pattern, "Etc/GMT+7", "en_US", "HH:mm z", kJanuary, "05:00 GMT-7"},
    };
    for (const Case& c : cases) {
        const TimeZone z = zone(c.zone);
        const QString locale = QString::fromLatin1(c.locale);
        const QString format = QString::fromUtf8(c.format);
        std::optional<QString> got;
        switch (c.kind) {
            case Pattern:
                got = DateFormatter::textWithPattern(locale, z, format, c.at);
                break;
            case Skeleton:
                got = DateFormatter::text(locale, z, format, c.at);
                break;
            case Abbreviation:
                got = z.abbreviation(c.at, locale);
                break;
            case Generic:
                got = z.genericName(locale);
                break;
        }
        const std::optional<QString> want = c.want ? std::optional(QString::fromUtf8(c.want)) : std::nullopt;
        EXPECT_EQ(show(got), show(want))
            << c.zone << " " << c.locale << " '" << c.format << "' kind " << c.kind;
    }
}

TEST_F(IcuBridge, ZonesUnknownToIcuGetGmtForms) {
    if (!systemHas("America/Ciudad_Juarez")) GTEST_SKIP() << "tzdata without America/Ciudad_Juarez";
    const TimeZone z = zone("America/Ciudad_Juarez");
    EXPECT_EQ(DateFormatter::textWithPattern("en_US", z, "HH:mm zzzz", kJuly),
              QStringLiteral("06:00 GMT-06:00"));
    EXPECT_EQ(show(z.abbreviation(kJanuary, "en_US")), "\"GMT-7\"");
    EXPECT_EQ(show(z.genericName("en_US")), "(none)");
}

TEST_F(IcuBridge, WallTimesResolveToTheNextValidOrFirstInstant) {
    struct Case {
        const char* zone;
        DateComponents wall;
        Instant want;
    };
    const Case cases[] = {
        // Skipped: 02:30 does not exist, the calendar moves on to 03:00 EDT.
        {"America/New_York", {2025, 3, 9, 2, 30}, utc(2025, 3, 9, 7, 0)},
        // Repeated: 01:30 happens twice, the first (EDT) wins.
        {"America/New_York", {2025, 11, 2, 1, 30}, utc(2025, 11, 2, 5, 30)},
        // Mexico City no longer springs forward; ICU's own rules would.
        {"America/Mexico_City", {2025, 4, 6, 2, 30}, utc(2025, 4, 6, 8, 30)},
        // Nuuk's DST starts at 23:00 local the evening before.
        {"America/Nuuk", {2025, 3, 29, 22, 30}, utc(2025, 3, 30, 0, 30)},
        {"America/Nuuk", {2025, 3, 29, 23, 30}, utc(2025, 3, 30, 1, 0)},
        {"Europe/Dublin", {2025, 3, 30, 1, 30}, utc(2025, 3, 30, 1, 0)},
        {"Europe/Dublin", {2025, 10, 26, 1, 30}, utc(2025, 10, 26, 0, 30)},
        // Santiago skips midnight.
        {"America/Santiago", {2025, 9, 7, 0, 30}, utc(2025, 9, 7, 4, 0)},
    };
    for (const Case& c : cases) {
        const auto got = GregorianCalendar(zone(c.zone)).instant(c.wall);
        ASSERT_TRUE(got) << c.zone;
        EXPECT_EQ(*got, c.want) << c.zone << " " << c.wall.month << "-" << c.wall.day << " " << c.wall.hour
                                << ":" << c.wall.minute;
    }
    // Both passes through the repeated hour read as 01:30 on Sunday.
    const GregorianCalendar ny(zone("America/New_York"));
    const DateComponents wall{2025, 11, 2, 1, 30, 0, 1};
    EXPECT_EQ(ny.components(kFallEdt), wall);
    EXPECT_EQ(ny.components(kFallEst), wall);
}

TEST_F(IcuBridge, RangeAcrossTheRepeatedHourShowsBothTimes) {
    struct Case {
        const char* zone;
        const char* skeleton;
        Instant from, to;
        const char* want;
    };
    const Case cases[] = {
        // ICU's interval formatter alone prints a single "1:30 AM" here.
        {"America/New_York", "jmm", kFallEdt, kFallEst, "1:30\u202fAM\u2009–\u20091:30\u202fAM"},
        {"America/New_York", "jmmz", kFallEdt, kFallEst, "1:30\u202fAM EDT\u2009–\u20091:30\u202fAM EST"},
        {"America/New_York", "EEEMMMdhmma", kFallEdt, utc(2025, 11, 3, 15, 0),
         "Sun, Nov 2, 1:30\u202fAM\u2009–\u2009Mon, Nov 3, 10:00\u202fAM"},
        {"America/Mexico_City", "jmm", kJuly, kJuly + 3600, "6:00\u2009–\u20097:00\u202fAM"},
        // Same instant: one time.
        {"America/New_York", "jmm", kFallEdt, kFallEdt, "1:30\u202fAM"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(
            DateFormatter::rangeText("en_US", zone(c.zone), QString::fromLatin1(c.skeleton), c.from, c.to)
                .toStdString(),
            c.want)
            << c.zone << " " << c.skeleton;
    }
}

}  // namespace
}  // namespace horlune
