/*
 * Checks the splitting of a search text into at most ten words and the search for texts that hold
 * all of them. WortSuche works in steps chosen by its first argument: 1 stores the words of the
 * search text, 2 tests a text against them and 3 clears them. The words live in a shared list
 * between the calls, so the tests that search open a WortSucheListeScope to start with an empty
 * one.
 */
#include <gtest/gtest.h>

#include "base/core/WordSearch.h"

namespace WordSearchTest {

QString U(const char* utf8) { return QString::fromUtf8(utf8); }

// A separator at the start or end leaves an empty word there, but a run of separators between two
// words counts as one. An empty text gives one empty word, not an empty list.
TEST(WordSearch, WorteZerlegenSplitsAtBlanksAndPoints) {
    struct Case {
        const char* text;
        QStringList words;
    } const cases[] = {
        {"Haus Garten", {U("Haus"), U("Garten")}},
        {" Haus", {U(""), U("Haus")}},
        {"Haus.", {U("Haus"), U("")}},
        {"", {U("")}},
        {"Haus..Garten", {U("Haus"), U("Garten")}},
        {"Haus . Garten", {U("Haus"), U("Garten")}},
        {"a b c d e f g h i j", {"a", "b", "c", "d", "e", "f", "g", "h", "i", "j"}},
        // words after the tenth are left out, also a trailing empty one
        {"a b c d e f g h i j k l", {"a", "b", "c", "d", "e", "f", "g", "h", "i", "j"}},
        {"a b c d e f g h i j ", {"a", "b", "c", "d", "e", "f", "g", "h", "i", "j"}},
    };
    for (const Case& c : cases) {
        // Old contents show that the call replaces the list instead of adding to it.
        QStringList words{U("alt")};
        int count = -1;
        BIBModul01::WorteZerlegen(U(c.text), words, count);
        EXPECT_EQ(words, c.words) << c.text;
        EXPECT_EQ(count, c.words.size()) << c.text;
    }
}

TEST(WordSearch, AnsiSuchWorteAreTheSplitWordsInCapitals) {
    struct Case {
        const char* text;
        // The words are Windows-1252 bytes, in which "ß" has no capital and stays 0xDF. The
        // literals are split before "E" because it would otherwise be read as part of the hex
        // code.
        QList<QByteArray> words;
    } const cases[] = {
        {"kupferrohr zoll", {"KUPFERROHR", "ZOLL"}},
        {"Straße.größe",
         {"STRA\xDF"
          "E",
          "GR\xD6\xDF"
          "E"}},
        {" m?ffe", {"", "M?FFE"}},
        {"", {""}},
        {"a b c d e f g h i j k", {"A", "B", "C", "D", "E", "F", "G", "H", "I", "J"}},
    };
    for (const Case& c : cases) EXPECT_EQ(zk::AnsiSuchWorte(U(c.text)), c.words) << c.text;
}

TEST(WordSearch, FindsTextsHoldingEveryWordInAnyOrder) {
    BIBModul01::WortSucheListeScope fresh;
    QString first;
    bool found = false;
    BIBModul01::WortSuche(1, U("haus garten"), first, found);
    // Step 1 also hands back the first word, in the case it was typed.
    EXPECT_EQ(first, U("haus"));

    // Words match inside longer ones and regardless of case, so "GARTENHAUS" holds both; "Haus am
    // See" lacks the second.
    const std::pair<const char*, bool> texts[] = {
        {"GARTENHAUS", true},
        {"Garten am Haus", true},
        {"Haus am See", false},
        {"", false},
    };
    for (const auto& [text, expected] : texts) {
        QString t = U(text);
        // Preset to the wrong answer, so the call must set it.
        found = !expected;
        BIBModul01::WortSuche(2, QString(), t, found);
        EXPECT_EQ(found, expected) << text;
    }

    BIBModul01::WortSuche(1, U(" m?ller"), first, found);  // a leading blank: empty first word
    EXPECT_EQ(first, QString());
    QString mueller = U("Herr Müller");
    BIBModul01::WortSuche(2, QString(), mueller, found);
    // The empty first word fits everything, and "?" stands for the "ü", so the text is found.
    EXPECT_TRUE(found);

    BIBModul01::WortSuche(3, QString(), first, found);
    EXPECT_TRUE(BIBModul01::WortSucheListe::current().worte.isEmpty());
    QString any = U("xyz");
    found = false;
    BIBModul01::WortSuche(2, QString(), any, found);
    // With no words stored there is no condition to fail, and any text counts as found.
    EXPECT_TRUE(found);
}

TEST(WordSearch, TheWordListIsProcessWide) {
    BIBModul01::WortSucheListeScope outer;
    QString first;
    bool found = false;
    BIBModul01::WortSuche(1, U("dach"), first, found);
    {
        BIBModul01::WortSucheListeScope inner;
        EXPECT_TRUE(BIBModul01::WortSucheListe::current().worte.isEmpty());
    }
    // Leaving the inner scope brings back the list of the outer one, with "dach" still in it.
    EXPECT_EQ(BIBModul01::WortSucheListe::current().worte, QStringList{U("dach")});
}

}  // namespace WordSearchTest
