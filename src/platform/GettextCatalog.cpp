#include "GettextCatalog.h"

#include <QFile>
#include <QtEndian>
#include <cstring>

namespace horlune {
namespace {

constexpr quint32 kMagic = 0x950412de;

class Reader {
public:
    Reader(QByteArrayView bytes, bool swapped) : bytes_(bytes), swapped_(swapped) {}

    std::optional<quint32> word(qsizetype at) const {
        if (at < 0 || at > bytes_.size() - 4) return std::nullopt;
        quint32 w;
        std::memcpy(&w, bytes_.data() + at, 4);
        return swapped_ ? qbswap(w) : w;
    }

    // The string of table entry i (length, then offset); absent when it runs outside the file.
    std::optional<QByteArrayView> string(quint32 table, quint32 i) const {
        const qsizetype at = qsizetype(table) + qsizetype(i) * 8;
        const auto length = word(at), offset = word(at + 4);
        if (!length || !offset || *offset > quint64(bytes_.size()) || *length > bytes_.size() - *offset)
            return std::nullopt;
        return bytes_.sliced(*offset, *length);
    }

private:
    QByteArrayView bytes_;
    bool swapped_;
};

std::optional<QString> utf8(QByteArrayView bytes) {
    if (!bytes.isValidUtf8()) return std::nullopt;
    return QString::fromUtf8(bytes);
}

}  // namespace

bool GettextCatalog::visit(QByteArrayView bytes, const Visitor& each) {
    if (bytes.size() < 20) return false;
    quint32 magic;
    std::memcpy(&magic, bytes.data(), 4);
    if (magic != kMagic && magic != qbswap(kMagic)) return false;
    const Reader r(bytes, magic != kMagic);
    const auto count = r.word(8), originals = r.word(12), translations = r.word(16);
    if (!count || !originals || !translations) return false;
    // Eight bytes an entry in each table: a count beyond the file is a lie.
    if (*count > quint64(bytes.size()) / 16) return false;
    for (quint32 i = 0; i < *count; ++i) {
        const auto key = r.string(*originals, i), text = r.string(*translations, i);
        if (!key || !text) return false;
        // The header (empty key), and keys with a context or a plural form (NUL inside).
        if (key->isEmpty() || key->contains('\0') || key->contains('\x04')) continue;
        const qsizetype nul = text->indexOf('\0');
        const auto k = utf8(*key), t = utf8(nul < 0 ? *text : text->first(nul));
        if (k && t && !t->isEmpty()) each(*k, *t);
    }
    return true;
}

std::optional<GettextCatalog> GettextCatalog::parse(QByteArrayView bytes) {
    GettextCatalog catalog;
    if (!visit(bytes, [&](const QString& k, const QString& t) { catalog.texts_.insert(k, t); }))
        return std::nullopt;
    return catalog;
}

bool GettextCatalog::visitFile(const QString& path, const Visitor& each) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return false;
    // Catalogs are a few hundred kilobytes; anything far larger is not one of them.
    if (file.size() > 64 * 1024 * 1024) return false;
    const uchar* mapped = file.size() > 0 ? file.map(0, file.size()) : nullptr;
    if (mapped) return visit(QByteArrayView(mapped, file.size()), each);
    return visit(file.readAll(), each);
}

void GettextCatalog::overlay(const GettextCatalog& other) {
    for (auto it = other.texts_.cbegin(); it != other.texts_.cend(); ++it)
        texts_.insert(it.key(), it.value());
}

std::optional<GettextCatalog> GettextCatalog::read(const QString& path) {
    GettextCatalog catalog;
    if (!visitFile(path, [&](const QString& k, const QString& t) { catalog.texts_.insert(k, t); }))
        return std::nullopt;
    return catalog;
}

}  // namespace horlune
