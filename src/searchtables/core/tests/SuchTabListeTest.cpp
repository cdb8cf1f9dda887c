// The search-table file: the blank record of a new entry, the range of one
// group, the pick list with and without the bill-of-quantities mode.
#include <QFileInfo>

#include "base/core/CurrentProject.h"
#include "base/core/TextCatalogue.h"
#include "searchtables/core/SuchTabListe.h"
#include "searchtables/core/tests/SuchTabFixture.h"

namespace SuchTabListeTest {

using SuchTabTest::OffeneDatei;

class Liste : public SuchTabTest::Fixture {};

// eintrag takes the key as kind letter plus number. The lower-case c is stored as C, and the
// number is padded with blanks to 10 characters.
TEST_F(Liste, ANewEntryIsTheBlankRecordOfItsKey) {
    eintrag(QStringLiteral("c12"), QString());
    // The 128 bytes of a record: kind letter and number (1 + 10), the text as 40 blanks, then 77
    // zero bytes. Record 1 is the header, so the first entry is record 2.
    const QByteArray erwartet = QByteArray("C12        ") + QByteArray(40, ' ') + QByteArray(77, '\0');
    EXPECT_EQ(satz(2), erwartet);
}

TEST_F(Liste, TheRangeOfAGroupIsItsRunOfRecords) {
    // Six entries behind the header fill positions 2 to 7. C0002 going in before C0001 does not
    // change the range, as both lie in the run of C.
    for (const char* k : {"B01", "C0002", "C0001", "D1", "X7", "X8"})
        eintrag(QString::fromLatin1(k), QStringLiteral("t"));
    OffeneDatei d(pst(), 102);
    struct Fall {
        const char* art;
        qint32 von, bis;
    };
    // B 2, C 3-4, D 5, X 6-7 (the last group ends at the last record).
    for (const Fall& f : {Fall{"B", 2, 2}, Fall{"C", 3, 4}, Fall{"D", 5, 5}, Fall{"X", 6, 7}, Fall{"A", 0, 0},
                          Fall{"E", 0, 0}, Fall{"Z", 0, 0}, Fall{"", 0, 0}}) {
        // Preset to -1, so that a 0 can only come from the call itself. A group without entries
        // gives 0 and 0, whether its letter sorts before the first group (A), into a gap (E),
        // behind the last one (Z) or is empty.
        qint32 von = -1, bis = -1;
        BIBModul01::SuchTabBereich(QString::fromLatin1(f.art), d.kanal, d.letzter, von, bis);
        EXPECT_EQ(von, f.von) << f.art;
        EXPECT_EQ(bis, f.bis) << f.art;
    }
}

TEST_F(Liste, AFileOfItsHeaderOnlyHasNoRanges) {
    OffeneDatei d(pst());
    // The header alone is one record of 128 bytes, so there is no entry to search.
    ASSERT_EQ(QFileInfo(pst()).size(), 128);
    qint32 von = -1, bis = -1;
    BIBModul01::SuchTabBereich(QStringLiteral("O"), d.kanal, d.letzter, von, bis);
    EXPECT_EQ(von, 0);
    EXPECT_EQ(bis, 0);
}

// Numbers are compared character by character over the padded field, not by value: a blank sorts
// before 0, so " 5" comes first, and 10 comes before 9 because 1 is less than 9.
TEST_F(Liste, NumbersSortAsText) {
    for (const char* k : {"O0010", "O0009", "O9", "O10", "O 5"})
        eintrag(QString::fromLatin1(k), QStringLiteral("t"));
    const SuchTabListe::Liste l = SuchTabListe::Lesen(basis(), u'O', 0);
    QStringList nummern;
    for (const auto& e : l.zeilen) nummern << e.nr;
    EXPECT_EQ(nummern, (QStringList{QStringLiteral(" 5        "), QStringLiteral("0009      "),
                                    QStringLiteral("0010      "), QStringLiteral("10        "),
                                    QStringLiteral("9         ")}));
}

// Rows, action, caption and the third column for the kinds and modes.
TEST_F(Liste, ThePickListByKindAndMode) {
    // One entry per kind, so each listing in the loop has exactly one row. Only L is given a
    // period.
    eintrag(QStringLiteral("C0001"), QStringLiteral("Wand"));
    eintrag(QStringLiteral("L001"), QStringLiteral("Jänner"), QStringLiteral("202401"));
    eintrag(QStringLiteral("O1"), QStringLiteral("Privat"));
    struct Fall {
        QChar art;
        int modus;
        qint16 aktion;
        QString dritte;
        int spalten;
    };
    // Mode 2 changes the action and adds a fourth column for C and L, while O looks the same in
    // both modes. The period of L is handed out in mode 2 but not in mode 0.
    for (const Fall& f : {Fall{u'O', 0, 2, {}, 3}, Fall{u'O', 2, 2, {}, 3}, Fall{u'C', 0, 2, {}, 3},
                          Fall{u'C', 2, 36, QString(), 4}, Fall{u'L', 0, 2, {}, 3},
                          Fall{u'L', 2, 35, QStringLiteral("202401"), 4}}) {
        const SuchTabListe::Liste l = SuchTabListe::Lesen(basis(), f.art, f.modus);
        ASSERT_EQ(l.zeilen.size(), 1) << f.art.toLatin1();
        EXPECT_EQ(l.aktion, f.aktion) << f.art.toLatin1() << f.modus;
        EXPECT_EQ(l.zeilen[0].dritte, f.dritte) << f.art.toLatin1() << f.modus;
        const zk::grid::WerteFeld w = SuchTabListe::Werte(l);
        // The upper bound counts from 0, so a bound of 2 means three columns. Column 0 stays empty
        // and column 1 holds the number at its full 10 characters.
        EXPECT_EQ(w.obergrenze2() + 1, f.spalten);
        EXPECT_EQ(w.text(1, 0), QString());
        EXPECT_EQ(w.text(1, 1).size(), 10);
    }
    // The caption depends on the kind, not on its entries: J and Y have none here and still get
    // one. For Y no name follows the blank.
    EXPECT_EQ(SuchTabListe::Lesen(basis(), u'O', 0).caption, zk::Txt(15285) + u' ' + zk::Txt(23250));
    EXPECT_EQ(SuchTabListe::Lesen(basis(), u'J', 0).caption,
              zk::Txt(15285) + QStringLiteral(" Mitarbeiternummer"));
    EXPECT_EQ(SuchTabListe::Lesen(basis(), u'Y', 0).caption, zk::Txt(15285) + u' ');
}

TEST_F(Liste, APickReturnsTheEntryAsStored) {
    eintrag(QStringLiteral("O0001"), QStringLiteral("Privat"));
    eintrag(QStringLiteral("O0002"), QStringLiteral("Gewerbe"));
    qint16 ok = 0;
    QString nr = QStringLiteral("alt"), bez = QStringLiteral("alt");
    QString gezeigt;
    // The callback plays the pick window: it gets the rows and answers with a row counted from 1
    // and a confirmation. Row 2 is O0002, whose number comes back without the kind letter and,
    // like the text, still padded.
    BIBModul01::SuchTabListeFuellen(QStringLiteral("O"), ok, nr, bez, basis(),
                                    [&](qint16 aktion, const QString& caption,
                                        const zk::grid::WerteFeld& werte, qint32& wahl, qint16& bestaetigt) {
                                        EXPECT_EQ(aktion, 2);
                                        EXPECT_EQ(werte.obergrenze1(), 2);
                                        EXPECT_EQ(wahl, 0);  // no row preset
                                        gezeigt = caption;
                                        wahl = 2;
                                        bestaetigt = -1;
                                    });
    EXPECT_FALSE(gezeigt.isEmpty());
    EXPECT_EQ(ok, -1);
    EXPECT_EQ(nr, QStringLiteral("0002      "));
    EXPECT_EQ(bez, QStringLiteral("Gewerbe").leftJustified(40, u' '));
    // Cancelled, or a group without entries: nothing is touched.
    ok = 0;
    nr = QStringLiteral("alt");
    BIBModul01::SuchTabListeFuellen(
        QStringLiteral("O"), ok, nr, bez, basis(),
        [](qint16, const QString&, const zk::grid::WerteFeld&, qint32& w, qint16& b) {
            // A row is chosen here, but the confirmation of 0 outweighs it.
            w = 1;
            b = 0;
        });
    // Kind N has no entries, so the callback must not run at all. The checks that follow cover the
    // cancelled call too, as ok and nr were reset before both.
    bool gefragt = false;
    BIBModul01::SuchTabListeFuellen(
        QStringLiteral("N"), ok, nr, bez, basis(),
        [&](qint16, const QString&, const zk::grid::WerteFeld&, qint32&, qint16&) { gefragt = true; });
    EXPECT_FALSE(gefragt);
    EXPECT_EQ(ok, 0);
    EXPECT_EQ(nr, QStringLiteral("alt"));
}

// Nothing is entered first, so there is no file yet. Reading must cope with that and must not
// leave an empty file behind.
TEST_F(Liste, ABaseWithoutSearchTablesShowsNothingAndCreatesNothing) {
    const SuchTabListe::Liste l = SuchTabListe::Lesen(basis(), u'O', 0);
    EXPECT_TRUE(l.zeilen.isEmpty());
    EXPECT_FALSE(QFileInfo::exists(pst()));
}

}  // namespace SuchTabListeTest
