#pragma once

#include <QString>
#include <QStringList>
#include <optional>

namespace horlune {

// The XDG autostart entry that starts the app at login: a desktop entry of ours in
// $XDG_CONFIG_HOME/autostart, written whole or not at all, and removed again.
class AutostartEntry {
public:
    static inline const QString kFileName = QStringLiteral("io.github.horlune.Horlune.desktop");

    // The folder the entry goes in; tests give a throw-away one.
    explicit AutostartEntry(QString folder = standardFolder());

    // $XDG_CONFIG_HOME/autostart, ~/.config/autostart without it.
    static QString standardFolder();
    QString filePath() const;
    bool exists() const;

    // Starts `executable` with `arguments`; false, logged, when it cannot be written or the
    // command cannot be said in a desktop entry.
    bool write(const QString& executable, const QStringList& arguments = {}) const;
    // True when no entry is left.
    bool remove() const;

    // The Exec value that runs the program with the arguments: each quoted where the desktop
    // entry's rules ask, then escaped as a string value. Absent for a control character,
    // which no quoting carries.
    static std::optional<QString> execValue(const QString& executable, const QStringList& arguments);
    static QByteArray contents(const QString& execValue);

private:
    QString folder_;
};

}  // namespace horlune
