// The search dialog's logic: which modules are listed under a filter, the
// preselected row, the typed-number and word searches, the preview and what
// OK returns when another program moved the module meanwhile.
#include <gtest/gtest.h>

#include "base/core/FolderSettings.h"
#include "base/storage/KeyedFile.h"
#include "base/storage/tests/StoreTestSupport.h"
#include "testsupport/Fixture.h"
#include "texts/core/TBSucheLogik.h"
#include "texts/core/TextbausteinDateien.h"
#include "texts/core/tests/TextbausteinTestSupport.h"

namespace TBSucheLogikTestDetail {

using zk::texts::TextbausteinDateien;
using Zugriff = zk::texts::TextbausteinDateien::Zugriff;

// Each test fills a TBSucheLogik from a library and looks at its rows, its active row and its
// typed number. Rows are only hidden by a word search, not removed, so row indexes stay valid
// until the next fuellen.
class TBSuche : public zk::test::Fixture {
protected:
    void SetUp() override { zk::folderSettings().gTextbausteinPf = path(QStringLiteral("Textbausteine")); }

    // Lists the library under `filter`, preselecting `tbNr`.
    TBSucheLogik liste(const QString& filter = QStringLiteral("XXXXXXX"), const QString& tbNr = QString()) {
        // The library object ends with this function while the returned list lives on, so the
        // searches work on row data alone. vorschau and auswahl need the files and take the
        // library as an argument again.
        TextbausteinDateien d(Zugriff::Teilen);
        TBSucheLogik l;
        l.fuellen(d, filter, tbNr);
        return l;
    }
    static QStringList nummern(const TBSucheLogik& l, bool nurSichtbare = false) {
        QStringList n;
        for (const TBSucheLogik::Zeile& z : l.zeilen())
            if (z.sichtbar || !nurSichtbare) n << z.nr.trimmed();
        return n;
    }
    static QString aktiv(const TBSucheLogik& l) {
        // -1 means that no row is active; the test has to come before at(), which needs a valid
        // index.
        return l.aktiveZeile() < 0 ? QString() : l.zeilen().at(l.aktiveZeile()).nr.trimmed();
    }
    void zahlen() {
        TextbausteinTest::Anlegen({{QStringLiteral("1"), QStringLiteral("a")},
                                   {QStringLiteral("10"), QStringLiteral("b")},
                                   {QStringLiteral("15"), QStringLiteral("c")},
                                   {QStringLiteral("2"), QStringLiteral("d")}});
    }
};

// A module is listed if at least one flag set in the filter is set in the module too: " X     "
// finds A and R. The full filter is an exception and lists K as well, which has no flag at all. A
// short filter counts as unset in the rest, so "X" acts like "X      " and an empty one lists
// nothing.
TEST_F(TBSuche, FiltersListTheModulesOfTheirFlags) {
    TextbausteinTest::Anlegen({{QStringLiteral("A"), QStringLiteral("alle"), QStringLiteral("XXXXXXX")},
                               {QStringLiteral("K"), QStringLiteral("keine"), QStringLiteral("       ")},
                               {QStringLiteral("R"), QStringLiteral("Rechnung"), QStringLiteral(" X     ")},
                               {QStringLiteral("T"), QStringLiteral("Server"), QStringLiteral("   X  X")}});
    struct Fall {
        const char* filter;
        QStringList nummern;
    } const faelle[] = {
        {"XXXXXXX", {"A", "K", "R", "T"}},
        {"X      ", {"A"}},
        {" X     ", {"A", "R"}},
        {"   X   ", {"A", "T"}},
        {"      X", {"A", "T"}},
        {"", {}},
        {"X", {"A"}},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.filter);
        EXPECT_EQ(nummern(liste(QString::fromLatin1(f.filter))), f.nummern);
    }
}

// Numbers compare by character, giving 1, 10, 15, 2. "12" is above "10", so "15" is the first one
// not below it; spaces at the end make no difference. "9" is above every number, and then the
// first row is taken, as with an empty number.
TEST_F(TBSuche, PreselectionTakesTheFirstNumberNotBelow) {
    zahlen();
    EXPECT_EQ(nummern(liste()), (QStringList{"1", "10", "15", "2"})) << "byte order";
    struct Fall {
        const char* tbNr;
        const char* aktiv;
    } const faelle[] = {{"12", "15"}, {"12   ", "15"}, {"9", "1"}, {"", "1"}, {"10", "10"}};
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.tbNr);
        EXPECT_EQ(aktiv(liste(QStringLiteral("XXXXXXX"), QString::fromLatin1(f.tbNr))),
                  QString::fromLatin1(f.aktiv));
    }
}

TEST_F(TBSuche, ATypedNumberMovesToTheFirstRowNotBelow) {
    zahlen();
    TBSucheLogik l = liste(QStringLiteral("XXXXXXX"), QStringLiteral("2"));
    EXPECT_EQ(aktiv(l), QStringLiteral("2"));
    // The search starts at the top, not at the active row: "1" stands above the active "2" and is
    // still found. The second character extends the number to "15" and does not start a new one.
    EXPECT_TRUE(l.zeichen(QLatin1Char('1')));
    EXPECT_EQ(aktiv(l), QStringLiteral("1"));
    EXPECT_TRUE(l.zeichen(QLatin1Char('5')));
    EXPECT_EQ(aktiv(l), QStringLiteral("15"));
    EXPECT_EQ(l.getippt(), QStringLiteral("15"));
    // Characters that are refused return false and leave both the typed number and the active row
    // as they were.
    EXPECT_FALSE(l.zeichen(QLatin1Char(' ')));
    EXPECT_FALSE(l.zeichen(QLatin1Char('{')));
    EXPECT_EQ(l.getippt(), QStringLiteral("15"));
    EXPECT_EQ(aktiv(l), QStringLiteral("15"));

    // Down empties the number: the next character starts from the top.
    l.zeilenTaste();
    EXPECT_TRUE(l.zeichen(QLatin1Char('1')));
    EXPECT_EQ(aktiv(l), QStringLiteral("1"));

    // Ten characters at most; a small letter is taken as a capital.
    for (const QChar c : QStringLiteral("zzzzzzzzz")) EXPECT_TRUE(l.zeichen(c));
    EXPECT_EQ(l.getippt(), QStringLiteral("1ZZZZZZZZZ"));
    EXPECT_FALSE(l.zeichen(QLatin1Char('A')));
    EXPECT_EQ(l.getippt().size(), 10);
    EXPECT_EQ(aktiv(l), QStringLiteral("2")) << "no number reaches 1ZZZ..., the last move stays";
}

TEST_F(TBSuche, WordSearchNarrowsAndMakesOnlyAVisibleRowActive) {
    TextbausteinTest::Anlegen({{QStringLiteral("1"), QStringLiteral("Tür innen")},
                               {QStringLiteral("2"), QStringLiteral("Haus Tür aussen")},
                               {QStringLiteral("3"), QStringLiteral("Hausdach")},
                               {QStringLiteral("4"), QStringLiteral("Neubau statt Altbau")},
                               {QStringLiteral("5"), QStringLiteral("Haustür, kleines ü")}});
    TBSucheLogik l = liste();
    // The search word is trimmed and case is ignored. It may stand anywhere in the name, so
    // "Hausdach" and "Haustür" are found as well as the separate word.
    EXPECT_TRUE(l.wortSuche(QStringLiteral(" HAUS ")));
    EXPECT_EQ(l.suchtext(), QStringLiteral("HAUS"));
    EXPECT_TRUE(l.gesucht());
    EXPECT_EQ(nummern(l, true), (QStringList{"2", "3", "5"}));
    EXPECT_EQ(aktiv(l), QStringLiteral("2"));

    // Row 1 has TÜR too but is hidden: the first visible row with it is taken.
    l.setAktiveZeile(2);
    EXPECT_TRUE(l.wortSuche(QStringLiteral("TÜR")));
    EXPECT_EQ(nummern(l, true), (QStringList{"2", "5"})) << "a small ü matches TÜR";
    EXPECT_EQ(aktiv(l), QStringLiteral("2"));

    // No visible row matches: everything hidden, the active row stays.
    EXPECT_TRUE(l.wortSuche(QStringLiteral("KELLER")));
    EXPECT_EQ(nummern(l, true), QStringList());
    EXPECT_EQ(aktiv(l), QStringLiteral("2"));

    // Cancelling empties the search text and changes nothing else.
    EXPECT_FALSE(l.wortSuche(std::nullopt));
    EXPECT_EQ(l.suchtext(), QString());
    EXPECT_TRUE(l.gesucht());

    l.zeichen(QLatin1Char('4'));
    // Shows all five rows again, which the next search needs: it looks only among visible rows,
    // and the one for KELLER had hidden them all.
    l.allesAnzeigen();
    EXPECT_EQ(nummern(l, true).size(), 5);
    EXPECT_FALSE(l.gesucht());
    EXPECT_EQ(l.getippt(), QStringLiteral("4")) << "the typed number is kept";

    // The point separates parts that must all occur, in any order: "Neubau statt Altbau" has NEU
    // before ALT and still matches.
    EXPECT_TRUE(l.wortSuche(QStringLiteral("ALT.NEU")));
    EXPECT_EQ(nummern(l, true), QStringList{"4"});
    EXPECT_EQ(aktiv(l), QStringLiteral("4"));
}

// No library is created before it is opened, so every call meets an empty list. zeichen and
// wortSuche still return true, since they accept the input without needing a row; auswahl gives 0
// and a row index beyond the list gives an empty preview.
TEST_F(TBSuche, AnEmptyLibraryListsNothingAndChoosesNothing) {
    TextbausteinDateien d(Zugriff::Teilen);
    TBSucheLogik l;
    l.fuellen(d, QStringLiteral("XXXXXXX"), QStringLiteral("1"));
    EXPECT_TRUE(l.zeilen().empty());
    EXPECT_EQ(l.aktiveZeile(), -1);
    EXPECT_FALSE(l.zeichen(QLatin1Char('{')));
    EXPECT_TRUE(l.zeichen(QLatin1Char('1')));
    EXPECT_TRUE(l.wortSuche(QStringLiteral("X")));
    EXPECT_EQ(l.auswahl(d), 0);
    EXPECT_EQ(l.vorschau(d, 0), QString());
}

TEST_F(TBSuche, ThePreviewReadsTheChainOfItsRow) {
    TextbausteinTest::Anlegen({{QStringLiteral("1"), QStringLiteral("mit"), QStringLiteral("XXXXXXX"),
                                QStringLiteral("{\\rtf1 Hallo\\par\n}")},
                               {QStringLiteral("2"), QStringLiteral("ohne")}});
    TextbausteinDateien d(Zugriff::Teilen);
    TBSucheLogik l;
    l.fuellen(d, QStringLiteral("XXXXXXX"), QString());
    EXPECT_EQ(l.vorschau(d, 0), QStringLiteral("{\\rtf1 Hallo\\par\n}"));
    // Module 2 was created without a text, so its row carries no chain start and the preview has
    // nothing to read.
    EXPECT_EQ(l.zeilen().at(1).txPtr, 0);
    EXPECT_EQ(l.vorschau(d, 1), QString()) << "TxPtr below 2";
}

TEST_F(TBSuche, OkReturnsWhereTheModuleStandsNow) {
    TextbausteinTest::Anlegen(
        {{QStringLiteral("B"), QStringLiteral("b")}, {QStringLiteral("D"), QStringLiteral("d")}});
    TextbausteinDateien d(Zugriff::Teilen);
    TBSucheLogik l;
    l.fuellen(d, QStringLiteral("XXXXXXX"), QStringLiteral("D"));
    ASSERT_EQ(aktiv(l), QStringLiteral("D"));
    // The return value is a record number, not a row: D is row 1 and stands in record 3, after the
    // header and B.
    EXPECT_EQ(l.auswahl(d), 3);
    // The path is taken out beforehand so that the lambda can change the file without using the
    // open library object d.
    const QString tbv = d.verzeichnisPfad();
    ASSERT_EQ(StoreTest::InChild([tbv] {
                  QString key = QStringLiteral("A");
                  qint32 last = 0, recNo = 0;
                  bool done = false;
                  return BIBModul01::DB_InsertKey(tbv, key, 111, 0, last, recNo, done) ? 0 : 1;
              }),
              0);
    // The list was not filled again, so its row still belongs to the old position. auswahl has to
    // look D up by its number at the moment of OK, or the caller would get record 3, which is B by
    // now.
    EXPECT_EQ(l.auswahl(d), 4) << "moved by another program";
    ASSERT_EQ(StoreTest::InChild([tbv] {
                  qint32 recNo = 4;
                  return BIBModul01::DB_Delete(tbv, recNo) ? 0 : 1;
              }),
              0);
    // 0 is no module's record, as they start at 2, so the caller can take it as "nothing chosen".
    EXPECT_EQ(l.auswahl(d), 0) << "gone: nothing is chosen";
}

}  // namespace TBSucheLogikTestDetail
