/*
 * Keeps folded names as runs of words and finds them by the start of each typed word. Adding a
 * name cuts it into parts; each distinct text is stored once in a shared pool, and each part
 * becomes an occurrence that points to its text and its name. finish() then sorts the distinct
 * texts and lists the occurrences of each, so a look-up is a binary search for the first query
 * word and a walk over its occurrences. The calls must come in that order: names first, then
 * finish(), and find() only afterwards.
 */
#include "PlaceIndex.h"

#include <algorithm>

#include "platform/TextFolding.h"

namespace horlune {
namespace {

// Dropped before splitting, so that a word stays whole: "o'hare" becomes "ohare", not "o" and
// "hare". U+02BC and U+02BB count as letters in Unicode, so left in they would make a different
// word of the same name.
bool isApostrophe(QChar c) {
    return c == u'\'' || c == QChar(0x2019) || c == QChar(0x02BC) || c == QChar(0x02BB) || c == u'`';
}

// Written out in names and in finished words of queries: "St. Petersburg" is "Saint
// Petersburg" however it is written.
QString writtenOut(const QString& word) {
    static const QHash<QString, QString> table = {
        {QStringLiteral("st"), QStringLiteral("saint")},  {QStringLiteral("ste"), QStringLiteral("sainte")},
        {QStringLiteral("ft"), QStringLiteral("fort")},   {QStringLiteral("mt"), QStringLiteral("mount")},
        {QStringLiteral("sta"), QStringLiteral("santa")}, {QStringLiteral("sto"), QStringLiteral("santo")},
    };
    return table.value(word, word);
}

std::u16string_view view(const QString& s) {
    return {reinterpret_cast<const char16_t*>(s.utf16()), size_t(s.size())};
}

// Words of a folded text, as they were written.
QStringList foldedWords(QString folded) {
    folded.removeIf(isApostrophe);
    QStringList out;
    qsizetype start = -1;
    // Runs one step past the end, so that a word reaching the last character is closed by the same
    // branch: in "new york" the step at 8 appends the four letters from 4.
    for (qsizetype i = 0; i <= folded.size(); ++i) {
        const QChar c = i < folded.size() ? folded[i] : QChar();
        // Marks that stay (in Indic scripts) belong to their word.
        const bool inWord = i < folded.size() && (c.isLetterOrNumber() || c.isMark());
        if (inWord && start < 0) start = i;
        if (!inWord && start >= 0) {
            out.append(folded.mid(start, i - start));
            start = -1;
        }
    }
    return out;
}

QStringList rawWords(const QString& text) {
    return foldedWords(TextFolding::fold(text));
}

QString foldedToken(QString s) {
    s.replace(QChar(0x2212), u'-');
    s.replace(QChar(0x2013), u'-');
    s.removeIf([](QChar c) { return c.isSpace(); });
    return s;
}

}  // namespace

QStringList PlaceIndex::words(const QString& text) {
    QStringList out = rawWords(text);
    for (QString& w : out) w = writtenOut(w);
    return out;
}

QString PlaceIndex::token(const QString& text) {
    return foldedToken(TextFolding::fold(text));
}

PlaceIndex::Query PlaceIndex::Query::from(const QString& text) {
    Query q;
    q.words = rawWords(text);
    // The last word may be unfinished: "st" starts Stockholm as much as it stands for Saint.
    const bool finished = text.endsWith(u' ') || text.endsWith(u'.');
    // The raw text has to be asked, since splitting drops the trailing blank or dot: "st" stays
    // {"st"}, "st " and "st." give {"saint"}, and "st pe" gives {"saint", "pe"}.
    for (qsizetype i = 0; i < q.words.size(); ++i)
        if (finished || i + 1 < q.words.size()) q.words[i] = writtenOut(q.words[i]);
    q.token = PlaceIndex::token(text);
    return q;
}

std::u16string_view PlaceIndex::text(quint32 word) const {
    const Word& w = unique_[word];
    return {pool_.data() + w.offset, w.length};
}

// Returns the id of a text, storing it on first sight. Word::length has 16 bits, so at most 65535
// code units go into the pool, while the hash is keyed by the full word.
quint32 PlaceIndex::intern(const QString& word) {
    if (auto it = interned_.constFind(word); it != interned_.cend()) return *it;
    const quint32 id = quint32(unique_.size());
    const qsizetype length = std::min<qsizetype>(word.size(), 0xffff);
    unique_.push_back({quint32(pool_.size()), quint16(length)});
    pool_.insert(pool_.end(), reinterpret_cast<const char16_t*>(word.utf16()),
                 reinterpret_cast<const char16_t*>(word.utf16()) + length);
    interned_.insert(word, id);
    return id;
}

void PlaceIndex::add(quint32 item, const QString& name, NameKind kind, bool weak) {
    addFolded(item, TextFolding::fold(name), kind, weak);
}

void PlaceIndex::addFolded(quint32 item, const QString& folded, NameKind kind, bool weak) {
    Q_ASSERT(!finished_);
    QStringList parts;
    if (kind == NameKind::words) {
        parts = foldedWords(folded);
        for (QString& w : parts) w = writtenOut(w);
    } else {
        const QString t = foldedToken(folded);
        if (!t.isEmpty()) parts = {t};
    }
    if (parts.isEmpty()) return;
    if (parts.size() > 0xffff) parts = parts.mid(0, 0xffff);
    // The parts of a name lie side by side from firstWord on; findWords() relies on this to get a
    // word's position and to read the words after it.
    names_.push_back({item, quint32(occurrences_.size()), quint16(parts.size()), kind, weak});
    for (const QString& p : parts) {
        occurrences_.push_back(intern(p));
        nameOf_.push_back(quint32(names_.size() - 1));
    }
}

void PlaceIndex::finish() {
    if (finished_) return;
    finished_ = true;
    interned_ = {};
    // Postings: for each distinct text, the occurrences that have it.
    std::vector<quint32> counts(unique_.size() + 1, 0);
    std::vector<bool> asWord(unique_.size(), false), asToken(unique_.size(), false);
    for (size_t i = 0; i < occurrences_.size(); ++i) {
        // Counted one slot ahead, so that the running sum gives the start of each text's postings.
        // Occurrences {0, 1, 0} give counts {0, 2, 1}, starts {0, 2, 3} and postings {0, 2, 1}.
        ++counts[occurrences_[i] + 1];
        (names_[nameOf_[i]].kind == NameKind::token ? asToken : asWord)[occurrences_[i]] = true;
    }
    postingStart_.assign(unique_.size() + 1, 0);
    for (size_t i = 0; i < unique_.size(); ++i) postingStart_[i + 1] = postingStart_[i] + counts[i + 1];
    postings_.assign(occurrences_.size(), 0);
    std::vector<quint32> fill(postingStart_.begin(), postingStart_.end() - 1);
    for (size_t i = 0; i < occurrences_.size(); ++i) postings_[fill[occurrences_[i]]++] = quint32(i);

    // Sorted by the first four code units packed into one number, then by the whole text: most
    // comparisons end at the number.
    auto sortByText = [this](std::vector<quint32>& ids) {
        struct Key {
            quint64 prefix;
            quint32 id;
        };
        std::vector<Key> keys;
        keys.reserve(ids.size());
        for (quint32 id : ids) {
            const std::u16string_view t = text(id);
            quint64 prefix = 0;
            // The first code unit goes to the highest bits and missing ones count as 0, so number
            // order agrees with text order: "ab" becomes 0x0061006200000000. range() searches by
            // that same text order.
            for (size_t i = 0; i < 4; ++i) prefix = prefix << 16 | (i < t.size() ? t[i] : 0);
            keys.push_back({prefix, id});
        }
        std::sort(keys.begin(), keys.end(), [this](const Key& a, const Key& b) {
            return a.prefix != b.prefix ? a.prefix < b.prefix : text(a.id) < text(b.id);
        });
        for (size_t i = 0; i < keys.size(); ++i) ids[i] = keys[i].id;
    };
    for (quint32 i = 0; i < unique_.size(); ++i) {
        if (asWord[i]) sortedWords_.push_back(i);
        if (asToken[i]) sortedTokens_.push_back(i);
    }
    sortByText(sortedWords_);
    sortByText(sortedTokens_);
    pool_.shrink_to_fit();
    unique_.shrink_to_fit();
    names_.shrink_to_fit();
    occurrences_.shrink_to_fit();
    nameOf_.shrink_to_fit();
}

qsizetype PlaceIndex::bytes() const {
    return qsizetype(pool_.capacity() * sizeof(char16_t) + unique_.capacity() * sizeof(Word) +
                     (occurrences_.capacity() + nameOf_.capacity() + sortedWords_.capacity() +
                      sortedTokens_.capacity() + postingStart_.capacity() + postings_.capacity()) *
                         sizeof(quint32) +
                     names_.capacity() * sizeof(Name));
}

// Texts that share a prefix lie together in sorted order, beginning at the first one not less than
// it, so the scan can stop at the first mismatch. The result is half-open, and empty when nothing
// matches.
std::pair<size_t, size_t> PlaceIndex::range(const std::vector<quint32>& sorted,
                                            std::u16string_view prefix) const {
    const auto first = std::lower_bound(sorted.begin(), sorted.end(), prefix,
                                        [this](quint32 w, std::u16string_view p) { return text(w) < p; });
    auto last = first;
    while (last != sorted.end() && text(*last).substr(0, prefix.size()) == prefix) ++last;
    return {size_t(first - sorted.begin()), size_t(last - sorted.begin())};
}

// Needs at least one query word. Each occurrence that matches gives its own hit: "walla" reports
// Walla Walla twice, as start and as later.
void PlaceIndex::findWords(const QStringList& query, const Hit& hit) const {
    const qsizetype k = query.size();
    const std::u16string_view first = view(query.first());
    const auto [from, to] = range(sortedWords_, first);
    for (size_t s = from; s < to; ++s) {
        const quint32 word = sortedWords_[s];
        const bool whole = text(word).size() == first.size();
        for (quint32 p = postingStart_[word]; p < postingStart_[word + 1]; ++p) {
            const quint32 occurrence = postings_[p];
            const Name& name = names_[nameOf_[occurrence]];
            // Postings are shared by all kinds, so a word's list can lead to a token's name.
            if (name.kind == NameKind::token) continue;
            const quint32 position = occurrence - name.firstWord;
            if (name.kind == NameKind::abbreviation) {
                if (whole && k == 1) hit(name.item, exact, name.weak);
                continue;
            }
            // Without this the comparison would run into the words of the next name.
            if (position + k > name.wordCount) continue;
            bool all = true, allWhole = whole;
            for (qsizetype i = 1; i < k && all; ++i) {
                const std::u16string_view w = text(occurrences_[occurrence + i]);
                const std::u16string_view q = view(query[i]);
                all = w.substr(0, q.size()) == q;
                allWhole = allWhole && w.size() == q.size();
            }
            if (!all) continue;
            // Query words need only start the name's words. For New York, "new york" is exact, "n
            // y" and "new" are start, and "york" is later even though it is a whole word.
            if (position > 0)
                hit(name.item, later, name.weak);
            else
                hit(name.item, allWhole && k == name.wordCount ? exact : start, name.weak);
        }
    }
}

void PlaceIndex::findToken(const QString& token, const Hit& hit) const {
    const std::u16string_view t = view(token);
    const auto [from, to] = range(sortedTokens_, t);
    for (size_t s = from; s < to; ++s) {
        const quint32 word = sortedTokens_[s];
        // Length alone decides the tier: range() has already matched the prefix, so equal length
        // means equal text.
        const Tier tier = text(word).size() == t.size() ? exact : start;
        for (quint32 p = postingStart_[word]; p < postingStart_[word + 1]; ++p) {
            const Name& name = names_[nameOf_[postings_[p]]];
            if (name.kind == NameKind::token) hit(name.item, tier, name.weak);
        }
    }
}

void PlaceIndex::find(const Query& query, const Hit& hit) const {
    Q_ASSERT(finished_);
    if (!query.words.isEmpty()) {
        findWords(query.words, hit);
        // An unfinished last word that may be an abbreviation written out ("st").
        if (const QString out = writtenOut(query.words.last()); out != query.words.last()) {
            // Names matched word by word hold "saint" and not "st", so the first pass finds
            // Stockholm and this one Saint Petersburg. A finished last word is already written out
            // and gets no second pass.
            QStringList other = query.words;
            other.last() = out;
            findWords(other, hit);
        }
    }
    if (!query.token.isEmpty()) findToken(query.token, hit);
}

}  // namespace horlune
