#pragma once

#include <QString>

namespace horlune::test {

// Changes the calendar store's registry the way another application would: each call runs
// `gdbus` as a process of its own against the registry's D-Bus interface.
class SourceRegistryClient {
public:
    // A local calendar "On This Computer"; with a file, one kept in that file, read-only
    // unless writable.
    static bool createCalendar(const QString& uid, const QString& title, const QString& color);
    static bool createFileCalendar(const QString& uid, const QString& title, const QString& filePath,
                                   bool writable);
    // Replaces the calendar's settings with those of createFileCalendar.
    static bool rewriteFileCalendar(const QString& uid, const QString& title, const QString& filePath,
                                    bool writable);
    static bool setEnabled(const QString& uid, const QString& title, bool enabled);
    static bool remove(const QString& uid);

private:
    static QString objectPath(const QString& uid);
    static bool call(const QString& path, const QString& method, const QString& argument);
};

}  // namespace horlune::test
