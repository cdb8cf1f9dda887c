/*
 * Splits text into words and judges them with either a Hunspell dictionary or a plain word list,
 * both behind the same interface. Callers cut a text with WordsOf and hand each word to a checker,
 * which they get from the service's open function or from a factory. Words accepted later live in
 * the checker object, so they end with it.
 */
#include "richtext/core/SpellChecker.h"

#include <QFileInfo>
#include <QSet>
#include <QStringDecoder>
#include <QStringEncoder>

#include <hunspell.hxx>

#include "base/core/LanguageSettings.h"

namespace SpellCheckerDetail {

const QString kSystemFolder = QStringLiteral("/usr/share/hunspell/");

class HunspellChecker : public zk::richtext::SpellChecker {
public:
    HunspellChecker(const QByteArray& aff, const QByteArray& dic)
        : speller_(aff.constData(), dic.constData()) {
        // Hunspell compares bytes in its dictionary's own encoding, so words are encoded on the
        // way in and suggestions decoded on the way out. Latin-1 stands in when the dictionary
        // names no encoding or one Qt does not know.
        const QByteArray encoding = QByteArray::fromStdString(speller_.get_dict_encoding());
        encoder_ = QStringEncoder(encoding.isEmpty() ? "ISO-8859-1" : encoding.constData());
        decoder_ = QStringDecoder(encoding.isEmpty() ? "ISO-8859-1" : encoding.constData());
        if (!encoder_.isValid()) encoder_ = QStringEncoder(QStringEncoder::Latin1);
        if (!decoder_.isValid()) decoder_ = QStringDecoder(QStringDecoder::Latin1);
    }
    bool correct(const QString& word) const override {
        if (word.isEmpty()) return true;
        return speller_.spell(bytes(word));
    }
    QStringList suggestions(const QString& word) const override {
        QStringList list;
        for (const std::string& s : speller_.suggest(bytes(word)))
            list << decoder_.decode(QByteArray::fromStdString(s));
        return list;
    }
    void accept(const QString& word) override { speller_.add(bytes(word)); }

private:
    std::string bytes(const QString& word) const { return QByteArray(encoder_.encode(word)).toStdString(); }
    // Hunspell's look-ups and the codecs keep state of their own.
    mutable Hunspell speller_;
    mutable QStringEncoder encoder_;
    mutable QStringDecoder decoder_;
};

class ListChecker : public zk::richtext::SpellChecker {
public:
    explicit ListChecker(const QStringList& words) : words_(words.begin(), words.end()) {}
    bool correct(const QString& word) const override { return word.isEmpty() || words_.contains(word); }
    // Offers words of the same length or with the same first two characters: for "Hsus", "Haus"
    // fits by length. The sort is needed because a QSet has no fixed order.
    QStringList suggestions(const QString& word) const override {
        QStringList list;
        for (const QString& w : words_)
            if (w.size() == word.size() || w.startsWith(word.left(2))) list << w;
        list.sort();
        return list;
    }
    void accept(const QString& word) override { words_.insert(word); }

private:
    QSet<QString> words_;
};

bool InWord(QChar c) { return c.isLetterOrNumber() || c == QLatin1Char('-') || c == QLatin1Char('\''); }

}  // namespace SpellCheckerDetail

namespace zk::richtext {

std::unique_ptr<SpellChecker> OpenHunspell(const QString& aff, const QString& dic) {
    // Checked beforehand because the Hunspell constructor reports no failure to its caller.
    if (!QFileInfo(aff).isReadable() || !QFileInfo(dic).isReadable()) return nullptr;
    return std::make_unique<SpellCheckerDetail::HunspellChecker>(QFile::encodeName(aff),
                                                                 QFile::encodeName(dic));
}

std::unique_ptr<SpellChecker> WordListChecker(const QStringList& words) {
    return std::make_unique<SpellCheckerDetail::ListChecker>(words);
}

QString DictionaryFor(const QString& laenderkennung) {
    return laenderkennung.trimmed().compare(QLatin1String("AT"), Qt::CaseInsensitive) == 0
               ? QStringLiteral("de_AT")
               : QStringLiteral("de_DE");
}

SpellCheckService::SpellCheckService() {
    // The country setting is read at each call of open, so a changed setting counts from the next
    // checker on.
    open = [] {
        const QString name = DictionaryFor(languageSettings().Länderkennung);
        return OpenHunspell(SpellCheckerDetail::kSystemFolder + name + QStringLiteral(".aff"),
                            SpellCheckerDetail::kSystemFolder + name + QStringLiteral(".dic"));
    };
}

// In "-Haus- 12 x1" the leading hyphen is skipped, the run "Haus-" loses its last hyphen and gives
// {1, 4}, "12" has no letter and is dropped, and "x1" gives {10, 2}. Hyphens and apostrophes
// between letters stay in the word.
std::vector<TextWord> WordsOf(const QString& text) {
    std::vector<TextWord> words;
    int i = 0;
    const int n = int(text.size());
    while (i < n) {
        while (i < n && !text.at(i).isLetterOrNumber()) ++i;
        // A run starts with a letter or digit, which InWord also takes, so i moves on in each
        // round; at the end of the text the run is empty and not stored.
        const int start = i;
        while (i < n && SpellCheckerDetail::InWord(text.at(i))) ++i;
        int end = i;
        while (end > start && !text.at(end - 1).isLetterOrNumber()) --end;  // a hyphen at the end
        bool letters = false;
        for (int k = start; k < end; ++k) letters = letters || text.at(k).isLetter();
        if (end > start && letters) words.push_back({start, end - start});
    }
    return words;
}

}  // namespace zk::richtext
