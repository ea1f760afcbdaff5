#pragma once

#include <QTemporaryDir>
#include <memory>

#include "QtPrinting.h"

#include "platform/PreferencesStore.h"

namespace horlune::test {

// A preferences store in a throw-away folder; never the user's.
class TempPreferences {
public:
    TempPreferences() : store(std::make_unique<PreferencesStore>(path())) {}

    QString path() const { return dir_.filePath(QStringLiteral("prefs.conf")); }
    // A second store over the same file, as the next start of the app would see it.
    std::unique_ptr<PreferencesStore> reopen() {
        store->sync();
        return std::make_unique<PreferencesStore>(path());
    }

private:
    QTemporaryDir dir_;

public:
    std::unique_ptr<PreferencesStore> store;
};

}  // namespace horlune::test
