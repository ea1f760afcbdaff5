#pragma once

#include <QByteArrayView>
#include <QHash>
#include <QString>
#include <functional>
#include <optional>

namespace horlune {

// A compiled gettext catalog (a .mo file): its keys and texts. Contexts, plural forms and the
// header are left out; the gazetteer's name catalogs use none of them.
class GettextCatalog {
public:
    GettextCatalog() = default;

    // Absent unless the bytes are a .mo file of either byte order whose tables lie within
    // them; keys or texts that are not UTF-8 are skipped.
    static std::optional<GettextCatalog> parse(QByteArrayView bytes);
    // Absent when the file cannot be read or does not parse.
    static std::optional<GettextCatalog> read(const QString& path);
    // Each key and text of the bytes in turn, without keeping them; false (after whatever came
    // before the fault) unless they parse.
    using Visitor = std::function<void(const QString& key, const QString& text)>;
    static bool visit(QByteArrayView bytes, const Visitor& each);
    static bool visitFile(const QString& path, const Visitor& each);

    // The text of a key; empty when the catalog has none.
    QString text(const QString& key) const { return texts_.value(key); }
    const QHash<QString, QString>& texts() const { return texts_; }
    qsizetype size() const { return texts_.size(); }
    // The other's texts over these: a regional catalog (fr_FR) over its language's (fr).
    void overlay(const GettextCatalog& other);

private:
    QHash<QString, QString> texts_;
};

}  // namespace horlune
