#pragma once

#include <QString>

#include "Instant.h"

namespace horlune {

// What the application reads from the host at the moment of each call: the time, the
// system zone and the user's locale. Tests install a pinned context.
class SystemContext {
public:
    virtual ~SystemContext() = default;

    virtual Instant now() const;
    // The system zone's tz identifier: $TZ, else the /etc/localtime link, else /etc/timezone;
    // empty when none can be named.
    virtual QString zoneIdentifier() const;
    // ICU locale name ("en_US") from LC_ALL, LC_TIME or LANG, as the user set them.
    virtual QString localeName() const;

    static const SystemContext& current();
    // Replaces the context for the whole process; pass nullptr to return to the host's.
    // The caller keeps ownership.
    static void install(const SystemContext* context);

    // "de_DE.UTF-8@euro" -> "de_DE@euro"; "C" and "POSIX" -> "en_US_POSIX".
    static QString localeFromPosix(const QString& posix);
    // "/usr/share/zoneinfo/Europe/Berlin" -> "Europe/Berlin"; empty when not under a zoneinfo tree.
    static QString zoneIdentifierFromPath(const QString& path);
};

}  // namespace horlune
