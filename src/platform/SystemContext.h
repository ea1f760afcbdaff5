#pragma once

#include <QString>

#include "Instant.h"

namespace horlune {

// What the application reads from the host at the moment of each call: the time, the
// system zone and the user's locale. Tests install a pinned context.
class SystemContext {
public:
    // The desktop's 12- or 24-hour choice, over the locale's own.
    enum class HourCycle { locale, h12, h23 };

    virtual ~SystemContext() = default;

    virtual Instant now() const;
    // The system zone's tz identifier: $TZ (a zone, a zone file or a link to one), else the
    // /etc/localtime link, else /etc/timezone; empty when none can be named.
    virtual QString zoneIdentifier() const;
    // ICU locale name ("en_US") from LC_ALL, LC_TIME or LANG, as the user set them, with the
    // desktop's hour cycle as ICU's "hours" keyword ("en_US@hours=h23") when it sets one.
    virtual QString localeName() const;

    static const SystemContext& current();
    // Replaces the context for the whole process; pass nullptr to return to the host's.
    // The caller keeps ownership.
    static void install(const SystemContext* context);

    // Carried in the locale name so every formatter and cache keyed by locale follows a change.
    static void setHourCycle(HourCycle cycle);
    static HourCycle hourCycle();
    // ("en_US", h23) -> "en_US@hours=h23"; a POSIX modifier ("@euro") is not a keyword ICU can
    // add to, so such a name stays as it is.
    static QString withHourCycle(const QString& locale, HourCycle cycle);

    // "de_DE.UTF-8@euro" -> "de_DE@euro"; "C" and "POSIX" -> "en_US_POSIX".
    static QString localeFromPosix(const QString& posix);
    // "/usr/share/zoneinfo/Europe/Berlin" -> "Europe/Berlin"; empty when not under a zoneinfo tree.
    static QString zoneIdentifierFromPath(const QString& path);
};

}  // namespace horlune
