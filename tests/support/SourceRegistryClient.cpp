/*
 * Builds key-file texts for calendar sources and hands them to the registry by running gdbus,
 * blocking until each process ends. Creating goes through the manager object; rewriting, enabling
 * and removing first look up the source's own object path by its UID. That path is searched anew
 * on every call, and an unknown UID makes the call return false.
 */
#include "SourceRegistryClient.h"

#include <QProcess>
#include <QRegularExpression>
#include <QStringList>

namespace horlune::test {

namespace {

const QString kService = QStringLiteral("org.gnome.evolution.dataserver.Sources5");
const QString kManager = QStringLiteral("/org/gnome/evolution/dataserver/SourceManager");

// A GVariant text string literal.
QString quoted(QString text) {
    // Backslashes are doubled first; done later, this would also double the ones added for quotes
    // and newlines. The text it's becomes 'it\'s'.
    text.replace(u'\\', QStringLiteral("\\\\"))
        .replace(u'\'', QStringLiteral("\\'"))
        .replace(u'\n', QStringLiteral("\\n"));
    return u'\'' + text + u'\'';
}

// The three values go in through a single arg() call, so a title that itself contains "%2" is left
// as it is.
QString calendarKeys(const QString& title, const QString& color, bool enabled) {
    return QStringLiteral(
               "[Data Source]\nDisplayName=%1\nEnabled=%2\nParent=local-stub\n\n"
               "[Calendar]\nBackendName=local\nColor=%3\n")
        .arg(title, enabled ? QStringLiteral("true") : QStringLiteral("false"), color);
}

// The arg() applies only to the last literal, so percent signs in the title stay untouched.
QString fileCalendarKeys(const QString& title, const QString& filePath, bool writable) {
    return calendarKeys(title, QStringLiteral("#888888"), true) +
           QStringLiteral("\n[Local Backend]\nCustomFile=%1\nWritable=%2\n")
               .arg(filePath, writable ? QStringLiteral("true") : QStringLiteral("false"));
}

// Sets *ok only if the process ended by itself within 30 seconds with exit code 0; a gdbus that
// cannot be started counts as a failure too.
QString gdbus(const QStringList& arguments, bool* ok) {
    QProcess process;
    process.start(QStringLiteral("gdbus"), QStringList{QStringLiteral("call"), QStringLiteral("--session"),
                                                       QStringLiteral("--dest"), kService} +
                                               arguments);
    *ok = process.waitForFinished(30000) && process.exitStatus() == QProcess::NormalExit &&
          process.exitCode() == 0;
    return QString::fromUtf8(process.readAllStandardOutput());
}

}  // namespace

bool SourceRegistryClient::call(const QString& path, const QString& method, const QString& argument) {
    // An empty path is how objectPath() reports that it found no source.
    if (path.isEmpty()) return false;
    QStringList arguments{QStringLiteral("--object-path"), path, QStringLiteral("--method"), method};
    // An empty argument is left out altogether, as remove() needs for a method without parameters.
    if (!argument.isEmpty()) arguments << argument;
    bool ok = false;
    gdbus(arguments, &ok);
    return ok;
}

// Searches the printed reply of GetManagedObjects for the entry whose UID matches, and returns its
// path, or an empty string if the call failed or nothing matched.
QString SourceRegistryClient::objectPath(const QString& uid) {
    bool ok = false;
    const QString objects = gdbus({QStringLiteral("--object-path"), kManager, QStringLiteral("--method"),
                                   QStringLiteral("org.freedesktop.DBus.ObjectManager.GetManagedObjects")},
                                  &ok);
    // Relies on UID being the first property printed for a source. Both inserted texts are
    // escaped, so a dot in a UID matches only a dot.
    const QRegularExpression entry(
        QStringLiteral("'(%1/Source_[0-9]+)': \\{'org\\.gnome\\.evolution\\.dataserver\\."
                       "Source': \\{'UID': <'%2'>")
            .arg(QRegularExpression::escape(kManager), QRegularExpression::escape(uid)));
    const auto match = entry.match(objects);
    return ok && match.hasMatch() ? match.captured(1) : QString();
}

bool SourceRegistryClient::createCalendar(const QString& uid, const QString& title, const QString& color) {
    return call(kManager, QStringLiteral("org.gnome.evolution.dataserver.SourceManager.CreateSources"),
                u'{' + quoted(uid) + QStringLiteral(": ") + quoted(calendarKeys(title, color, true)) + u'}');
}

bool SourceRegistryClient::createFileCalendar(const QString& uid, const QString& title,
                                              const QString& filePath, bool writable) {
    return call(kManager, QStringLiteral("org.gnome.evolution.dataserver.SourceManager.CreateSources"),
                u'{' + quoted(uid) + QStringLiteral(": ") +
                    quoted(fileCalendarKeys(title, filePath, writable)) + u'}');
}

bool SourceRegistryClient::rewriteFileCalendar(const QString& uid, const QString& title,
                                               const QString& filePath, bool writable) {
    return call(objectPath(uid), QStringLiteral("org.gnome.evolution.dataserver.Source.Writable.Write"),
                quoted(fileCalendarKeys(title, filePath, writable)));
}

// Writes a whole set of keys, not just the Enabled one: the title has to be passed again, and the
// color becomes #888888 whatever createCalendar was given.
bool SourceRegistryClient::setEnabled(const QString& uid, const QString& title, bool enabled) {
    return call(objectPath(uid), QStringLiteral("org.gnome.evolution.dataserver.Source.Writable.Write"),
                quoted(calendarKeys(title, QStringLiteral("#888888"), enabled)));
}

bool SourceRegistryClient::remove(const QString& uid) {
    return call(objectPath(uid), QStringLiteral("org.gnome.evolution.dataserver.Source.Removable.Remove"),
                {});
}

}  // namespace horlune::test
