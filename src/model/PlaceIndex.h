#pragma once

#include <QHash>
#include <QString>
#include <QStringList>
#include <functional>
#include <string_view>
#include <vector>

namespace horlune {

// Names of many places in many languages, folded and split into words once, found by what a
// person types: the whole name, its start, or a run of words from a later word on ("york"
// finds New York). Items are the caller's numbers; one item may have any number of names.
// Built by add() and finish(), then read-only and safe to share between threads.
class PlaceIndex {
public:
    enum class NameKind : quint8 {
        words,         // matched word by word
        abbreviation,  // matched only whole ("EST", "MEZ")
        token,         // one token without spaces, matched from its start ("america/new_york", "utc-7")
    };
    enum Tier : quint8 { exact = 0, start = 1, later = 2 };

    // What was typed, folded once for every look-up.
    struct Query {
        QStringList words;
        // Folded, without spaces, minus signs and dashes as "-".
        QString token;
        bool isEmpty() const { return words.isEmpty() && token.isEmpty(); }
        static Query from(const QString& text);
    };

    // A weak name is one few know the place by (a name in one or two languages): it ranks
    // after the strong names that match as well.
    void add(quint32 item, const QString& name, NameKind kind, bool weak = false);
    // As add(), for a name already folded (TextFolding::fold): the same name folds once.
    void addFolded(quint32 item, const QString& folded, NameKind kind, bool weak = false);
    // Sorts what was added; add() after finish() is not allowed.
    void finish();

    qsizetype nameCount() const { return qsizetype(names_.size()); }
    // Bytes held, for benchmarks.
    qsizetype bytes() const;

    // Every name that matches, as (item, tier, weak); an item comes once per matching name.
    using Hit = std::function<void(quint32 item, Tier tier, bool weak)>;
    void find(const Query& query, const Hit& hit) const;

    // Folded words of a text: "St. John's" -> {"saint", "johns"}. Common abbreviations of a
    // name's words are written out (St, Ste, Ft, Mt).
    static QStringList words(const QString& text);
    // The folded text without spaces and with "−" and "–" as "-": "UTC −7" -> "utc-7".
    static QString token(const QString& text);

private:
    struct Word {
        quint32 offset;
        quint16 length;
    };
    struct Name {
        quint32 item;
        quint32 firstWord;
        quint16 wordCount;
        NameKind kind;
        bool weak;
    };

    std::u16string_view text(quint32 word) const;
    quint32 intern(const QString& word);
    // Unique words in order whose text starts with `prefix`, as a range of sortedWords_.
    std::pair<size_t, size_t> range(const std::vector<quint32>& sorted, std::u16string_view prefix) const;
    void findWords(const QStringList& words, const Hit& hit) const;
    void findToken(const QString& token, const Hit& hit) const;

    std::vector<char16_t> pool_;
    std::vector<Word> unique_;          // distinct word texts
    std::vector<quint32> occurrences_;  // per word of a name, its distinct text
    std::vector<quint32> nameOf_;       // per word of a name, its name
    std::vector<Name> names_;
    // Distinct texts sorted, and for each the words of names that have it (CSR offsets).
    std::vector<quint32> sortedWords_, sortedTokens_;
    std::vector<quint32> postingStart_, postings_;
    QHash<QString, quint32> interned_;  // while building
    bool finished_ = false;
};

}  // namespace horlune
