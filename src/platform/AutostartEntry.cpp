/*
 * Writes, finds and deletes the one desktop entry that starts the app at login. write() has
 * execValue() turn the program and its arguments into an Exec value, contents() set it among fixed
 * keys, and a QSaveFile put the result in the folder. Only the folder's path is held as state, so
 * exists() and remove() ask the disk at each call.
 */
#include "AutostartEntry.h"

#include <QDir>
#include <QFile>
#include <QSaveFile>
#include <QStandardPaths>

#include "Log.h"

namespace horlune {
namespace {

// The characters that make an argument need quotes.
bool needsQuotes(const QString& argument) {
    static const QString reserved = QStringLiteral(" \t\n\"'\\><~|&;$*?#()`");
    // Without quotes an empty argument would vanish among the spaces that join the words.
    if (argument.isEmpty()) return true;
    return std::any_of(argument.begin(), argument.end(), [](QChar c) { return reserved.contains(c); });
}

QString quoted(const QString& argument) {
    if (!needsQuotes(argument)) return argument;
    QString out = QStringLiteral("\"");
    for (const QChar c : argument) {
        if (c == u'"' || c == u'`' || c == u'$' || c == u'\\') out += u'\\';
        out += c;
    }
    return out + u'"';
}

}  // namespace

AutostartEntry::AutostartEntry(QString folder) : folder_(std::move(folder)) {}

QString AutostartEntry::standardFolder() {
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
           QStringLiteral("/autostart");
}

QString AutostartEntry::filePath() const {
    return folder_ + u'/' + kFileName;
}

bool AutostartEntry::exists() const {
    return QFile::exists(filePath());
}

std::optional<QString> AutostartEntry::execValue(const QString& executable, const QStringList& arguments) {
    QStringList words;
    for (const QString& word : QStringList{executable} + arguments) {
        // Checked before quoting, since a newline would end the Exec line and turn the rest of the
        // argument into a line of its own.
        if (std::any_of(word.begin(), word.end(),
                        [](QChar c) { return c.category() == QChar::Other_Control; }))
            return std::nullopt;
        words << quoted(word);
    }
    QString value = words.join(u' ');
    // A literal percent would start a field code; the string rules then double every backslash.
    value.replace(u'%', QStringLiteral("%%"));
    // Must come after quoted(), so that the backslashes added there are doubled too: a$b is first
    // "a\$b" in quotes, then "a\\$b".
    value.replace(u'\\', QStringLiteral("\\\\"));
    return value;
}

// Expects a value from execValue(); it goes in as it stands, with no further escaping.
QByteArray AutostartEntry::contents(const QString& execValue) {
    return QByteArrayLiteral(
               "[Desktop Entry]\n"
               "Type=Application\n"
               "Name=Horlune\n"
               "Icon=io.github.horlune.Horlune\n"
               "Exec=") +
           execValue.toUtf8() +
           QByteArrayLiteral(
               "\n"
               "Terminal=false\n"
               "X-GNOME-Autostart-enabled=true\n");
}

bool AutostartEntry::write(const QString& executable, const QStringList& arguments) const {
    const auto exec = execValue(executable, arguments);
    if (!exec) {
        qCWarning(lcHorlune) << "cannot start at login: the path" << executable
                             << "holds a character a desktop entry cannot carry";
        return false;
    }
    if (!QDir().mkpath(folder_)) {
        qCWarning(lcHorlune) << "cannot start at login: cannot make" << folder_;
        return false;
    }
    QSaveFile file(filePath());
    // The bytes go to a temporary file that replaces the entry only at commit(), so a failure
    // before that leaves an earlier entry as it was.
    if (!file.open(QIODevice::WriteOnly) || file.write(contents(*exec)) < 0 || !file.commit()) {
        qCWarning(lcHorlune) << "cannot start at login: cannot write" << filePath() << file.errorString();
        return false;
    }
    return true;
}

bool AutostartEntry::remove() const {
    QFile file(filePath());
    // A missing file counts as success, so removing twice is harmless.
    if (!file.exists() || file.remove()) return true;
    qCWarning(lcHorlune) << "cannot stop starting at login: cannot remove" << filePath()
                         << file.errorString();
    return false;
}

}  // namespace horlune
