// An additional offer merged into a project's bill of quantities: the
// register (placeholder rows, the offer's row, an offer imported before, a
// number outside the register), the quantity-version tables of its
// positions, a new position inserted in number order, and the groups
// updated.
#include <QtEndian>

#include <gtest/gtest.h>

#include "a2063/core/MengenVersionen.h"
#include "a2063/core/ProjektLV.h"
#include "a2063/core/Zusatzangebote.h"
#include "a2063/core/tests/LVImportFixture.h"
#include "base/core/AppHelper.h"
#include "base/core/CurrentProject.h"
#include "base/core/DateUtil.h"
#include "base/core/TextCatalogue.h"
#include "base/platform/Progress.h"
#include "base/storage/Chains.h"
#include "base/storage/FieldAccess.h"
#include "base/storage/RecordFileStore.h"
#include "printengine/core/PrintEngine.h"
#include "printengine/core/PrintOutput.h"

namespace LVImportZusatzTest {

using namespace zk::a2063;

// Runs complete imports through LVImport and judges them by what can be read back afterwards.
// SetUp lays down the same small bill for each test, Angebot builds the offer as a phase in
// memory, and Traeger hands it to the engine as a carrier. Register, Tabelle and Saetze then read
// the results separately: the offer register, one position's quantity table and the position
// records. All of them work on the project set in currentProject(), so a second import within a
// test builds on what the first one left, and the order of the imports is part of what is tested.
QString Q(const char* t) { return QString::fromUtf8(t); }

class Zusatz : public LVImportFixture {
protected:
    void SetUp() override {
        LVImportFixture::SetUp();
        LVAnlegen(standardLV());
        zk::currentProject().gLVArt() = 3;
        // One price-component entry per position so far (record 17).
        QString plv = path(Q("Bau.PLV"));
        qint16 kanal = 0;
        qint32 letzter = 0;
        bool offen = false;
        ASSERT_TRUE(BIBModul01::DB_Open(plv, 100, kanal, letzter, offen));
        // Field offsets count from 1 here: the two bytes at 215 are the ones a test later reads at
        // constData() + 214. Starting from 0 makes the later value 1 attributable to the import.
        ASSERT_TRUE(BIBModul01::DB_WriteByte(kanal, kLVAustauschSatz, kLVSatzLaenge, 215, 2,
                                             QVariant::fromValue(qint16(0))));
        BIBModul01::DB_Close(kanal, offen);
    }
    // The carrier of offer `nr`: a changed group, a changed position and a new one.
    static AbfComPhase Angebot(qint32 nr) {
        // Each call builds a new header and new entries, so a test may alter the phase it gets,
        // such as clearing the title, without touching another carrier.
        AbfComPhase p;
        p.PhasenArt = 10;
        p.Header = std::make_shared<AbfComHeader>();
        auto z = p.Header->Zusatzangebote.Add();
        z->Nummer = nr;
        z->Titel = Q("Mehrkosten Keller");
        auto eintrag = [&](const char* posNr, qint32 art, const char* kurz, double menge, double a1,
                           double a2) {
            auto e = p.PositionsListe.Add();
            e->PosNr = Q(posNr);
            e->Art = art;
            // Only positions (kind 5) carry the offer's number. The group stays at 0 and is still
            // expected to have its short text updated.
            e->Zusatzangebot = art == 5 ? nr : 0;
            e->TextDaten = std::make_shared<AbfComTextDaten>();
            e->TextDaten->Kurztext = Q(kurz);
            // A group ends here and so has no PositionsPreis object at all, not one filled with
            // zeros. The numbers passed for it are placeholders.
            if (art != 5) return;
            e->Einheit = Q("m3");
            e->Menge = menge;
            e->PositionsPreis = std::make_shared<AbfComPositionPreis>();
            e->PositionsPreis->Anteil1 = a1;
            e->PositionsPreis->Anteil2 = a2;
        };
        eintrag("010101", 2, "Aushub geändert", 0, 0, 0);
        eintrag("010101010101", 5, "Aushub Klasse 3", 20, 11, 3);
        eintrag("010101010106", 5, "Zusätzlicher Aushub", 4, 6, 1);
        return p;
    }
    std::vector<Zusatzangebot> Register() {
        std::vector<Zusatzangebot> zeilen;
        const qint32 kopf = ZusatzangeboteKopf(zk::currentProject().gProjekt);
        // Without a register the result is an empty list, so callers check the size with ASSERT_GE
        // before they index a row.
        if (kopf > 0) {
            EXPECT_TRUE(ZusatzangeboteLesen(zk::currentProject().gProjekt, kopf, zeilen));
        }
        return zeilen;
    }
    // Opens and closes its own channel, so it has to run after the import and sees only what is in
    // the file by then. The position record `s` must be freshly read too, since it is what leads
    // to the table.
    std::vector<GLTyp::ZahlenSatz> Tabelle(const GLTyp::LVPosSatz& s) {
        qint16 kanal = 0;
        qint32 hoechster = 0;
        bool offen = false;
        EXPECT_TRUE(KetteOeffnen(path(Q("Bau.PLT")), 103, kanal, hoechster, offen));
        std::vector<GLTyp::ZahlenSatz> t;
        EXPECT_TRUE(MengenVersionenLesen(s, kanal, hoechster, t));
        BIBModul01::DB_Close(kanal, offen);
        return t;
    }
    // Goes through the same date-to-number conversion as the register's dates, so the two compare
    // as plain numbers.
    qint32 heute() const {
        return BIBModul01::DateToNum(zk::Clock::current().now().date().toString(Q("dd.MM.yyyy")));
    }
};

TEST_F(Zusatz, OfferThreeIsRegisteredMergedAndItsNewPositionInsertedInOrder) {
    ASSERT_TRUE(engine->LVImport(Traeger(Angebot(3)), true, &wandler));
    const auto r = Register();
    ASSERT_GE(r.size(), 3u);
    // Offer 3 meets an empty register, so rows 1 and 2 are filled in as placeholders with mark "0"
    // and row 3 takes the offer itself with mark "1". A row's index is its offer number less one.
    EXPECT_EQ(r[0].nummer, 1);
    EXPECT_EQ(r[0].titel.trimmed(), Q("*** Noch nicht importiert ***"));
    EXPECT_EQ(r[0].kennung, Q("0"));
    EXPECT_EQ(r[1].nummer, 2);
    EXPECT_EQ(r[2].nummer, 3);
    EXPECT_EQ(r[2].titel.trimmed(), Q("Mehrkosten Keller"));
    EXPECT_EQ(r[2].kennung, Q("1"));
    EXPECT_EQ(r[2].datum, heute());
    // Positions with several price components now: record 17 says so.
    EXPECT_EQ(qFromLittleEndian<qint16>(Kopfsatz(17).constData() + 214), 1);

    const auto s = Saetze();
    // Ten records before the import and one inserted. The changed group and the changed position
    // are found by their numbers and add no records.
    ASSERT_EQ(s.size(), 11u);
    EXPECT_EQ(s[2].Kurztext.trimmed(), Q("Aushub geändert"));
    const GLTyp::LVPosSatz& p = s[5];
    EXPECT_EQ(p.PosNr.trimmed(), Q("010101010101"));
    EXPECT_DOUBLE_EQ(p.Menge, 12.5);  // the main order's values stay
    EXPECT_DOUBLE_EQ(p.Anteil1, 10);
    EXPECT_EQ(p.Feld354, 3);
    const auto t = Tabelle(p);
    // Entry 0 is the main order with Angebot 1, and offer n lies in entry n with Angebot n + 1.
    // Offer 3 therefore gives 3 + 1 = 4 entries, its values 20, 11 and 3 standing in t[3] under
    // Angebot 4, while the record itself keeps 12.5 and 10.
    ASSERT_EQ(t.size(), 4u);  // the register's highest row + 1
    EXPECT_EQ(t[0].Angebot, 1);
    EXPECT_DOUBLE_EQ(t[0].Menge, 12.5);
    EXPECT_DOUBLE_EQ(t[0].Anteil1, 10);
    EXPECT_DOUBLE_EQ(t[0].Anteil2, 2.5);
    EXPECT_EQ(t[3].Angebot, 4);
    EXPECT_DOUBLE_EQ(t[3].Menge, 20);
    EXPECT_DOUBLE_EQ(t[3].Anteil1, 11);
    EXPECT_DOUBLE_EQ(t[3].Anteil2, 3);
    // The new position stands behind the last smaller number, with its values.
    const GLTyp::LVPosSatz& n = s[10];
    EXPECT_EQ(n.PosNr.trimmed(), Q("010101010106"));
    EXPECT_EQ(n.Kurztext.trimmed(), Q("Zusätzlicher Aushub"));
    EXPECT_DOUBLE_EQ(n.Menge, 4);
    EXPECT_DOUBLE_EQ(n.Anteil1, 6);
    EXPECT_DOUBLE_EQ(n.Anteil2, 1);
    EXPECT_EQ(n.Feld354, 3);
    // The project's phase keeps all its entries with the offer's taken in.
    const auto x = GespeichertePhase();
    ASSERT_TRUE(x);
    EXPECT_EQ(x->PositionsListe.Count(), 11);
    EXPECT_EQ(x->PositionsListe.Item(Q("010101010106"))->Zusatzangebot, 3);
}

TEST_F(Zusatz, AnOfferImportedBeforeOrOutsideTheRegisterIsRefused) {
    ASSERT_TRUE(engine->LVImport(Traeger(Angebot(1)), true, &wandler));
    ASSERT_GE(Register().size(), 1u);
    EXPECT_EQ(Register()[0].nummer, 1);
    const auto vorher = Saetze();
    // The refusal tells the user when the offer was taken in. Both imports run on the same day
    // here, so that is today's date.
    ui().expectMessage(zk::AppHelper::FillPlaceholders(zk::Txt(49035), {BIBModul01::NumToDate(heute())}));
    EXPECT_FALSE(engine->LVImport(Traeger(Angebot(1), Q("B.onlv")), true, &wandler));
    EXPECT_EQ(Saetze().size(), vorher.size());
    // One number above the register's range and one below it. The register is compared as a whole,
    // so a refused 1000 must not leave placeholder rows behind.
    for (qint32 nr : {1000, 0}) {
        const auto reg = Register();
        ui().expectMessage(zk::AppHelper::FillPlaceholders(zk::Txt(86600), {QString::number(nr)}));
        EXPECT_FALSE(engine->LVImport(Traeger(Angebot(nr), Q("C.onlv")), true, &wandler));
        EXPECT_EQ(Register(), reg);
    }
}

TEST_F(Zusatz, APlaceholderRowIsTakenAndKeepsItsMark) {
    // Offer 3 has to come first: it creates the placeholder row 2 that the next import fills.
    ASSERT_TRUE(engine->LVImport(Traeger(Angebot(3)), true, &wandler));
    ASSERT_TRUE(engine->LVImport(Traeger(Angebot(2), Q("B.onlv")), true, &wandler));
    const auto r = Register();
    EXPECT_EQ(r[1].nummer, 2);
    // Date and title are replaced but the mark stays "0", whereas a row made by its own import
    // gets "1". The mark therefore does not tell whether the offer has been imported.
    EXPECT_EQ(r[1].kennung, Q("0"));
    EXPECT_EQ(r[1].datum, heute());
    EXPECT_EQ(r[1].titel.trimmed(), Q("Mehrkosten Keller"));
    const auto t = Tabelle(Saetze()[5]);
    // The size follows the register's highest row, not the offer being imported: row 3 is still
    // the highest, so offer 2 fills entry 2 of an unchanged four-entry table and entry 3 stays.
    ASSERT_EQ(t.size(), 4u);
    EXPECT_EQ(t[2].Angebot, 3);
    EXPECT_DOUBLE_EQ(t[2].Menge, 20);
    EXPECT_EQ(t[3].Angebot, 4);
}

TEST_F(Zusatz, TheImportListShowsTheOffersPositionsOnTheDisplayList) {
    // Must be in place before the import, because the list is put out while LVImport runs.
    zk::print::PrintOutputSlot::Scope<GezeigteDrucke> ausgabe;
    engine->importListeDruck = nullptr;  // a print engine of its own
    ASSERT_TRUE(engine->LVImport(Traeger(Angebot(3)), true, &wandler));
    ASSERT_EQ(ausgabe->gezeigt.size(), 1u);
    QStringList zeilen;
    for (const auto& seite : ausgabe->gezeigt[0].pages) zeilen << seite.textLines();
    QStringList positionen;
    // The changed group 010101 begins with the same four digits, so it would pass this filter if
    // it were printed. Its absence from the result is what shows that groups are left out.
    for (const QString& z : zeilen)
        if (z.startsWith(Q("0101"))) positionen << z.section(u' ', 0, 0);
    EXPECT_EQ(positionen, QStringList({Q("010101010101"), Q("010101010106")}));  // no group
    EXPECT_TRUE(zeilen.contains(zk::Txt(10225) + Q(" / EUR")));
}

// Cancels the import list at the first step of the position loop.
class Abbrechen : public zk::Progress {
public:
    // Cancels only at step value 0 and only once the factory has set `pp`; progress calls made
    // before that are ignored.
    void StatusBar_Handler(int aktion, int wert, int, const QString&) override {
        if (aktion == zk::StatusAction::Step && wert == 0 && pp) pp->Cancel();
    }
    // Borrowed, not owned: the unique_ptr returned by the factory owns the engine, so this is
    // valid only while that owner lives.
    zk::print::PrintEngine* pp = nullptr;
};

TEST_F(Zusatz, ACancelledImportListEndsThePositionLoopAndTheRunGoesToItsEnd) {
    zk::print::PrintOutputSlot::Scope<GezeigteDrucke> ausgabe;
    zk::ProcessWide<zk::Progress>::Scope<Abbrechen> status;
    // Called from within LVImport. The pointer is stored before the engine is handed over, so the
    // first step of the loop already finds something to cancel.
    engine->importListeDruck = [&status] {
        auto pp = std::make_unique<zk::print::PrintEngine>();
        status->pp = pp.get();
        return pp;
    };
    const auto vorher = Saetze();
    // Cancelling the list is not a failure of the import: the result is true although no entry was
    // merged.
    EXPECT_TRUE(engine->LVImport(Traeger(Angebot(3)), true, &wandler));
    const auto s = Saetze();
    ASSERT_EQ(s.size(), vorher.size());  // the new position not inserted
    EXPECT_EQ(s[2].Kurztext, vorher[2].Kurztext);
    EXPECT_EQ(s[5].Feld354, vorher[5].Feld354);
    EXPECT_DOUBLE_EQ(s[5].Menge, vorher[5].Menge);
}

TEST_F(Zusatz, OfferOneIntoAnEmptyRegisterTakesTheFirstRowAndTheSecondTableEntry) {
    ASSERT_TRUE(engine->LVImport(Traeger(Angebot(1)), true, &wandler));
    const auto r = Register();
    ASSERT_GE(r.size(), 2u);
    // A row with number 0 is free. Offer 1 has no smaller numbers before it, so nothing needs
    // filling up.
    EXPECT_EQ(r[1].nummer, 0);  // no placeholder row
    EXPECT_EQ(r[0].nummer, 1);
    EXPECT_EQ(r[0].kennung, Q("1"));
    EXPECT_EQ(r[0].titel.trimmed(), Q("Mehrkosten Keller"));
    const auto t = Tabelle(Saetze()[5]);
    // Highest row 1 plus 1 gives two entries, the offer standing in t[1] under Angebot 2.
    ASSERT_EQ(t.size(), 2u);
    EXPECT_EQ(t[0].Angebot, 1);  // the main order
    EXPECT_EQ(t[1].Angebot, 2);
    EXPECT_DOUBLE_EQ(t[1].Menge, 20);
}

TEST_F(Zusatz, AnOfferWithoutTitleKeepsTheRowsTitle) {
    AbfComPhase p = Angebot(3);
    p.Header->Zusatzangebote.GetItem(0)->Titel.clear();
    ASSERT_TRUE(engine->LVImport(Traeger(p), true, &wandler));
    const auto r = Register();
    ASSERT_GE(r.size(), 3u);
    EXPECT_EQ(r[2].nummer, 3);
    // With no title in the carrier the row ends up with the catalogue's text 49040 instead of a
    // blank one.
    EXPECT_EQ(r[2].titel.trimmed(), zk::Txt(49040).trimmed());
}

}  // namespace LVImportZusatzTest
