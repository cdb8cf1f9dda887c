// The formula helpers (brackets, standard formulas beyond row 201) and the
// BTC entries of row codes: the lookup of a short code by key and of a long
// one by the entries' A 2063 numbers, and the codes of a phase's sheet rows
// and positions' calculation lines replaced by those numbers.
#include <gtest/gtest.h>

#include "a2063/core/ABFComCls.h"
#include "a2063/core/BTCCodes.h"
#include "a2063/core/FormelHilfen.h"
#include "a2063/library/MemoryExchangeLibrary.h"
#include "base/storage/KeyedFile.h"
#include "base/storage/RecordFileStore.h"
#include "searchtables/core/BTCZusFelderCls.h"
#include "searchtables/core/SuchTabDatei.h"
#include "testsupport/Fixture.h"

namespace FormelHilfenTestDetail {

using namespace zk::a2063;

// A kind of bracket turns round only if both its opening and its closing form occur: "[a+b" and
// "{a" stay as they are. Order does not matter, so "]a[" still becomes ")a(".
TEST(FormelHilfenTest, Brackets) {
    const std::pair<const char*, const char*> faelle[] = {
        {"[a+b]*{c}", "(a+b)*(c)"}, {"[a+b", "[a+b"}, {"]a[", ")a("}, {"{a", "{a"}, {"(a)", "(a)"}};
    for (const auto& [rein, raus] : faelle)
        EXPECT_EQ(NormalizeKlammern(QString::fromLatin1(rein)), QString::fromLatin1(raus)) << rein;
}

TEST(FormelHilfenTest, StandardFormulasBeyondRow201) {
    AbfComFormel inhalt;
    AbfComValidationResults ergebnis;
    CheckONormFormelFolgezeilen(inhalt, ergebnis, QStringLiteral("3"), QStringLiteral("01.02"),
                                QStringLiteral("12"));
    EXPECT_EQ(ergebnis.Meldungen.Count(), 0) << "no standard formula";
    inhalt.ONFormel = std::make_shared<AbfComONFormel>();
    // Row 201 is the last one that may hold a value without a message; the loop fills the range up
    // to that limit.
    for (int z = 1; z <= 201; ++z) inhalt.ONFormel->SetWert(z, 1, z);
    CheckONormFormelFolgezeilen(inhalt, ergebnis, QStringLiteral("3"), QStringLiteral("01.02"),
                                QStringLiteral("12"));
    EXPECT_EQ(ergebnis.Meldungen.Count(), 0);
    // Two rows beyond the limit, in different columns, still give a single message: the check
    // reports once for the formula and not once for each row.
    inhalt.ONFormel->SetWert(202, 1, 1.0);
    inhalt.ONFormel->SetWert(250, 2, 1.0);
    CheckONormFormelFolgezeilen(inhalt, ergebnis, QStringLiteral("3"), QStringLiteral("01.02"),
                                QStringLiteral("12"));
    ASSERT_EQ(ergebnis.Meldungen.Count(), 1);
    const auto m = ergebnis.Meldungen.GetItem(0);
    EXPECT_EQ(
        m->Text,
        QStringLiteral("Zu viele Folgezeilen in Ö-Norm Formel! AMBL:3, Positions Nr: 01.02, Formel Nr: 12"));
    EXPECT_EQ(m->Schwere, 0);
    EXPECT_EQ(m->Stelle, QStringLiteral("Ö-Norm Formel"));
    EXPECT_TRUE(m->Bezug.isEmpty());
    EXPECT_TRUE(m->Zusatz.isEmpty());
}

class BTCTest : public zk::test::Fixture {
protected:
    QString basis() const { return path(QStringLiteral("BAU")); }

    // A search-table entry of `schluessel` whose additional fields hold the
    // A 2063 number `a2063` (none for an empty one).
    void eintrag(const QString& schluessel, const QString& a2063) {
        QString pst = basis() + QStringLiteral(".PST");
        qint16 kanal = 0;
        qint32 letzter = 0;
        bool offen = false;
        ASSERT_TRUE(BIBModul01::DB_Open(pst, 100, kanal, letzter, offen));
        QString key = schluessel;
        // DB_InsertKey returns the number of the new record in nr; that record is read back,
        // completed and stored again, so what the insert wrote into it is kept.
        qint32 nr = 0;
        bool neu = false;
        ASSERT_TRUE(BIBModul01::DB_InsertKey(pst, key, 90, kanal, letzter, nr, neu));
        GLTyp::PSTSatz e;
        ASSERT_TRUE(SuchTabDatei::Lesen(kanal, nr, e));
        if (!a2063.isEmpty()) {
            SuchTabDatei::Zusatzdatei plt;
            ASSERT_TRUE(plt.Oeffnen(basis() + QStringLiteral(".PLT")));
            BTCZusFelderCls f;
            f.A2063_Nummer(a2063);
            // The additional fields go into the ".PLT" first, because only this write yields the
            // block number the entry has to carry. The entry itself must be stored afterwards, or
            // it would have no link to its fields.
            qint32 ptr = 0;
            ASSERT_TRUE(f.WriteBTCZuatzFelder(e.Nr.leftJustified(14), ptr, plt.kanal, plt.letzter));
            e.ZusFelderBlock = ptr;
        }
        ASSERT_TRUE(SuchTabDatei::Schreiben(kanal, nr, e));
        BIBModul01::DB_Close(kanal, offen);
    }
    // A row code is an entry's key without the leading "C": "A12" stands for "CA12". The stock
    // covers a number with blanks around it, a number held twice, an entry without a number, a key
    // of full length and one key that begins with another letter.
    void eintraege() {
        eintrag(QStringLiteral("CA12"), QStringLiteral("  B-0815 "));
        eintrag(QStringLiteral("CA13"), QStringLiteral("B-0815"));  // a second entry of the same number
        eintrag(QStringLiteral("CA14"), QString());
        eintrag(QStringLiteral("CABCDEFGHIJ"), QStringLiteral("LANG"));
        eintrag(QStringLiteral("AA12"), QStringLiteral("AZ-1"));
    }
};

TEST_F(BTCTest, EntryNumbersOfCodes) {
    eintraege();
    QString pst = basis() + QStringLiteral(".PST");
    qint16 kanal = 0;
    qint32 letzter = 0;
    bool offen = false;
    ASSERT_TRUE(BIBModul01::DB_Open(pst, 102, kanal, letzter, offen));
    SuchTabDatei::Zusatzdatei plt;
    ASSERT_TRUE(plt.Oeffnen(basis() + QStringLiteral(".PLT")));
    struct Fall {
        const char* code;
        const char* getrimmt;
        const char* nummer;
    };
    // "B-0815" is held by CA12 and CA13 and gives the first, "A12". The number is compared with
    // its case, so "b-0815" finds nothing, and in whole, so "AZ-1X" does not match the "AZ-1" of
    // AA12.
    const Fall faelle[] = {
        {"   A12", "A12", "A12       "}, {"A99", "A99", ""},     {"B-0815", "B-0815", "A12       "},
        {"b-0815", "b-0815", ""},        {"AZ-1X", "AZ-1X", ""}, {"", "", ""},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.code);
        QString code = QString::fromLatin1(f.code);
        // The code is passed by reference and comes back trimmed, even when nothing is found. A
        // hit is padded to ten characters, a miss is an empty text.
        EXPECT_EQ(BTCSuchTabNummer(code, kanal, letzter, plt.kanal, plt.letzter),
                  QString::fromLatin1(f.nummer));
        EXPECT_EQ(code, QString::fromLatin1(f.getrimmt));
    }
    BIBModul01::DB_Close(kanal, offen);
}

std::shared_ptr<AbfComBerechnungszeile> Zeile(const char* code) {
    auto z = std::make_shared<AbfComBerechnungszeile>();
    z->Kennzeichen() = QString::fromLatin1(code);
    return z;
}

TEST_F(BTCTest, CodesOfAPhaseReplaced) {
    eintraege();
    AbfComPhase phase;
    phase.Header = std::make_shared<AbfComHeader>();
    auto blatt = phase.Aufmassblaetter.Add();
    // The codes in turn: an entry with a number, an entry without one, no entry, an empty code, a
    // code of twelve characters whose first ten are the key "ABCDEFGHIJ" after the "C", and the
    // second entry of the same number.
    for (const char* c : {"A12", "A14", "A99", "", "ABCDEFGHIJKL", "A13"}) blatt->Zeilen.Add(Zeile(c));
    auto pos = phase.PositionsListe.Add();
    pos->Berechnungszeilen.Add(Zeile("A12"));
    phase.PositionsListe.Add();  // no calculation

    ABFComCls engine([](AbfComStatus&) -> std::unique_ptr<AbfComObj> {
        return std::make_unique<MemoryExchangeLibrary>();
    });
    // Without a BTC list nothing is opened or changed.
    ASSERT_TRUE(engine.FillAKZfromBTC(path(QStringLiteral("FEHLT")), phase));
    EXPECT_EQ(blatt->Zeilen.GetItem(0)->Kennzeichen(), QStringLiteral("A12"));

    // One entry in the list is enough to start the replacement, and it does not limit it:
    // "ABCDEFGHIJKL" becomes "LANG" although the list names only "B-0815".
    phase.Header->BTCListe.Add()->Code = QStringLiteral("B-0815");
    ASSERT_TRUE(engine.FillAKZfromBTC(basis(), phase));
    QStringList codes;
    for (const auto& z : blatt->Zeilen) codes << z->Kennzeichen();
    EXPECT_EQ(codes, QStringList({"B-0815", "A14", "A99", "", "LANG", "B-0815"}));
    EXPECT_EQ(pos->Berechnungszeilen.GetItem(0)->Kennzeichen(), QStringLiteral("A12")) << "the sheets only";

    // The positions' calculation lines have a call of their own. The second position, which has no
    // lines, must pass through it without an error.
    ASSERT_TRUE(engine.FillMengenberechnungAKZfromBTC(basis(), phase));
    EXPECT_EQ(pos->Berechnungszeilen.GetItem(0)->Kennzeichen(), QStringLiteral("B-0815"));
}

}  // namespace FormelHilfenTestDetail
