// The spell-check service over a small dictionary of the test's own: words,
// suggestions, the country's dictionary name, the words of a text, and a run
// over a document whose replacements keep the replaced word's format.
#include <QTemporaryDir>
#include <QTextCursor>
#include <QTextDocument>

#include <gtest/gtest.h>

#include "richtext/core/SpellCheckRun.h"
#include "richtext/core/SpellChecker.h"
#include "richtext/core/tests/SpellTestSupport.h"

namespace SpellCheckTestDetail {

using zk::richtext::SpellCheckRun;

TEST(SpellCheck, TheDictionaryKnowsItsWordsAndSuggests) {
    QTemporaryDir dir;
    // The folder is declared before the checker and therefore outlives it.
    auto checker = SpellTest::SmallDictionary(dir.path());
    ASSERT_NE(checker, nullptr);
    EXPECT_TRUE(checker->correct(QStringLiteral("Tür")));
    EXPECT_TRUE(checker->correct(QStringLiteral("Straße")));
    EXPECT_FALSE(checker->correct(QStringLiteral("Tuer")));
    // "Huas" is "Haus" with two neighbouring letters swapped; the replacement rule ie/ei plays no
    // part here.
    EXPECT_TRUE(checker->suggestions(QStringLiteral("Huas")).contains(QStringLiteral("Haus")));
    // Asked before and after accept(), so that the change can only come from accepting the word.
    EXPECT_FALSE(checker->correct(QStringLiteral("Zk4")));
    checker->accept(QStringLiteral("Zk4"));
    EXPECT_TRUE(checker->correct(QStringLiteral("Zk4")));
    // The word list named here does exist, written by SmallDictionary, so the null result is due
    // to the missing affix file alone.
    EXPECT_EQ(zk::richtext::OpenHunspell(dir.filePath(QStringLiteral("fehlt.aff")),
                                         dir.filePath(QStringLiteral("klein.dic"))),
              nullptr);
}

TEST(SpellCheck, TheCountryChoosesTheDictionary) {
    EXPECT_EQ(zk::richtext::DictionaryFor(QStringLiteral("AT")), QStringLiteral("de_AT"));
    // Lower case and a trailing blank make no difference; any country tested other than Austria,
    // and an empty one, gets the German dictionary.
    EXPECT_EQ(zk::richtext::DictionaryFor(QStringLiteral("at ")), QStringLiteral("de_AT"));
    EXPECT_EQ(zk::richtext::DictionaryFor(QStringLiteral("DE")), QStringLiteral("de_DE"));
    EXPECT_EQ(zk::richtext::DictionaryFor(QStringLiteral("CH")), QStringLiteral("de_DE"));
    EXPECT_EQ(zk::richtext::DictionaryFor(QString()), QStringLiteral("de_DE"));
}

TEST(SpellCheck, WordsOfAText) {
    // Hyphens and apostrophes belong to a word only between letters: "Haus-Tür" stays whole,
    // "-Dach-" loses both its hyphens and starts at 20 with length 4. A plain number is no word,
    // but "Zk4" is.
    const QString text = QStringLiteral("Haus-Tür, 2024 Zk4 -Dach- l'eau");
    QStringList words;
    for (const zk::richtext::TextWord& w : zk::richtext::WordsOf(text)) words << text.mid(w.start, w.length);
    EXPECT_EQ(words, (QStringList{"Haus-Tür", "Zk4", "Dach", "l'eau"}));
}

TEST(SpellCheck, ARunStopsAtUnknownWordsAndReplacesInTheirFormat) {
    QTemporaryDir dir;
    auto checker = SpellTest::SmallDictionary(dir.path());
    ASSERT_NE(checker, nullptr);
    QTextDocument doc;
    QTextCursor c(&doc);
    c.insertText(QStringLiteral("Lieferung frie "));
    QTextCharFormat fett;
    fett.setFontWeight(QFont::Bold);
    c.insertText(QStringLiteral("Baustele"), fett);
    // The explicit empty format ends the bold; otherwise the text would continue in the format at
    // the cursor. The line break starts a second paragraph, which the run has to cross.
    c.insertText(QStringLiteral(" mit Tuer\nTuer und Huas"), QTextCharFormat());

    SpellCheckRun run(doc, *checker);
    ASSERT_TRUE(run.next());
    EXPECT_EQ(run.wordText(), QStringLiteral("frie"));
    EXPECT_TRUE(run.suggestions().contains(QStringLiteral("frei")));
    run.replace(QStringLiteral("frei"));
    ASSERT_TRUE(run.next());
    EXPECT_EQ(run.wordText(), QStringLiteral("Baustele"));
    // The replacement is one letter longer than the word, so the rest of the paragraph moves by
    // one and next() must go on from the shifted position.
    run.replace(QStringLiteral("Baustelle"));
    ASSERT_TRUE(run.next());
    EXPECT_EQ(run.wordText(), QStringLiteral("Tuer"));
    run.ignoreAll();
    ASSERT_TRUE(run.next());
    // "und" is not in the small dictionary, so it is reported although it is correct German.
    EXPECT_EQ(run.wordText(), QStringLiteral("und")) << "the second Tuer is ignored";
    ASSERT_TRUE(run.next());
    EXPECT_EQ(run.wordText(), QStringLiteral("Huas"));
    // Calling next() without replacing leaves a word as it is, which is why "Huas" still stands in
    // the text below.
    EXPECT_FALSE(run.next());

    EXPECT_EQ(doc.toPlainText(), QStringLiteral("Lieferung frei Baustelle mit Tuer\nTuer und Huas"));
    const int b = int(doc.toPlainText().indexOf(QStringLiteral("Baustelle")));
    for (int i = b; i < b + 9; ++i) {
        QTextCursor at(&doc);
        // A cursor reports the format of the character before it, hence i + 1 for character i.
        at.setPosition(i + 1);
        EXPECT_EQ(at.charFormat().fontWeight(), QFont::Bold) << i;
    }
    QTextCursor after(&doc);
    // Position b + 11 looks at character b + 10, the "m" of "mit": nine letters and a blank lie
    // before it.
    after.setPosition(b + 11);
    EXPECT_NE(after.charFormat().fontWeight(), QFont::Bold);
}

}  // namespace SpellCheckTestDetail
