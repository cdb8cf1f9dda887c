// The structure-plan side of the library: its lists are reached by their
// trimmed keys, its values copy and compare deeply; the store keeps what
// its setters gave (a missing store reads empty, a damaged one fails and
// stays), and the running invoice number lives in the exchange file.
#include <functional>
#include <memory>

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

#include "a2063/library/AbfComFieldOps.h"
#include "a2063/library/MemoryExchangeLibrary.h"
#include "a2063/library/XmlExchangeLibrary.h"
#include "testsupport/Fixture.h"

namespace StrukturplanTest {

using namespace zk::a2063;

// The tests go from lookups by key in memory, through deep copies and comparisons, to the Wbs
// calls on a store file and the running invoice number in an exchange file. Sammlung() supplies
// the sample plan for the first three. The store test drives both implementations through their
// common base with the same calls; the invoice test uses XmlExchangeLibrary alone. Getters fill
// reference arguments and report success by ok(), and later checks read what earlier calls stored,
// so the order of the calls matters.
class Strukturplan : public zk::test::Fixture {};

// One plan 01 with one element 1.1.1, and one cost type 12 with a status object of its own. The
// nesting gives the copy test something to change behind two pointers on either side.
AbfComProjektStrukturPlanCollection Sammlung() {
    AbfComProjektStrukturPlanCollection s;
    auto plan = s.Plaene.Add();
    plan->Code = QStringLiteral("01");
    auto element = plan->Add();
    element->Code = QStringLiteral("1.1.1");
    element->Bezeichnung = QStringLiteral("Rohbau");
    element->BetragLV = 1250.5;
    element->Betrag3 = 7;
    auto koa = s.Kostenarten.Add();
    koa->Nr = QStringLiteral("12");
    koa->Bezeichnung = QStringLiteral("Löhne");
    koa->Status = std::make_shared<AbfComPSPStatus>();
    koa->Status->Code = QStringLiteral("A");
    return s;
}

TEST_F(Strukturplan, PlansElementsCostTypesAndResultsAreFoundByTheirTrimmedKeys) {
    const AbfComProjektStrukturPlanCollection s = Sammlung();
    ASSERT_TRUE(s.Item(QStringLiteral(" 01 ")));
    EXPECT_FALSE(s.Item(QStringLiteral("02")));
    const auto plan = s.Item(QStringLiteral("01"));
    EXPECT_EQ(plan->Count(), 1);
    ASSERT_TRUE(plan->Item(QStringLiteral("1.1.1 ")));
    EXPECT_EQ(plan->Item(QStringLiteral("1.1.1"))->Bezeichnung, QStringLiteral("Rohbau"));
    // "1.1" begins an existing code but is not one itself, so the lookup has to match whole keys.
    EXPECT_FALSE(plan->Item(QStringLiteral("1.1")));
    ASSERT_TRUE(s.Kostenarten.Item(QStringLiteral("12")));
    EXPECT_EQ(s.Kostenarten.Item(QStringLiteral("12"))->Status->Code, QStringLiteral("A"));

    AbfComPSPStati stati;
    stati.Add()->Code = QStringLiteral("F");
    EXPECT_TRUE(stati.Item(QStringLiteral(" F")));
    EXPECT_FALSE(stati.Item(QStringLiteral("f"))) << "codes compare case-sensitively";

    AbfComLeistungsmeldungResults r;
    auto pos = r.Positionen.Add();
    pos->PosNr = QStringLiteral("01.0010");
    pos->Menge4 = 3;
    // Compares pointers: the lookup hands out the stored object itself, not a copy of it.
    EXPECT_EQ(r.Positionen.Item(QStringLiteral("01.0010  ")), pos);
    EXPECT_TRUE(r.Positionen.Remove(QStringLiteral("01.0010")));
    EXPECT_EQ(r.Positionen.Count(), 0);
}

TEST_F(Strukturplan, ACopySharesNothingAndComparesEqualUntilChanged) {
    const AbfComProjektStrukturPlanCollection s = Sammlung();
    AbfComProjektStrukturPlanCollection kopie = TiefeKopie(s);
    EXPECT_TRUE(GleicheWerte(kopie, s));
    // If the copy shared the element, s would change along with it: the two would still compare
    // equal, and Betrag3 in s would read 8 instead of 7.
    kopie.Item(QStringLiteral("01"))->Item(QStringLiteral("1.1.1"))->Betrag3 += 1;
    EXPECT_FALSE(GleicheWerte(kopie, s));
    EXPECT_EQ(s.Item(QStringLiteral("01"))->Item(QStringLiteral("1.1.1"))->Betrag3, 7);
    // Copied afresh, because the changed Betrag3 would already make the next comparison fail and
    // leave the status untested.
    kopie = TiefeKopie(s);
    kopie.Kostenarten.Item(QStringLiteral("12"))->Status->Code = QStringLiteral("B");
    EXPECT_FALSE(GleicheWerte(kopie, s));
}

TEST_F(Strukturplan, TheStoreKeepsWhatTheSettersGaveOnBothImplementations) {
    const QString wbs = path("Bau.WBS");
    std::vector<std::unique_ptr<AbfComObj>> beide;
    beide.push_back(std::make_unique<XmlExchangeLibrary>());
    beide.push_back(std::make_unique<MemoryExchangeLibrary>());
    for (auto& lib : beide) {
        // Both passes use the same path, and the first one ends with a damaged store there. Left
        // in place, it would make the first read of the second pass fail.
        QFile::remove(wbs);
        // A missing store reads as empty lists.
        std::shared_ptr<AbfComProjektStrukturPlan> struktur;
        ASSERT_TRUE(lib->WbsGetPSPStruktur(wbs, struktur).ok());
        ASSERT_TRUE(struktur);
        EXPECT_EQ(struktur->Count(), 0);
        std::shared_ptr<AbfComPSPRisks> risks;
        ASSERT_TRUE(lib->WbsGetPSPRisks(wbs, risks).ok());
        EXPECT_EQ(risks->Count(), 0);
        std::shared_ptr<AbfComMaterialbestandCollection> bestand;
        ASSERT_TRUE(lib->WbsGetMaterialbestand(wbs, bestand).ok());
        EXPECT_TRUE(bestand) << "a part the store lacks reads as an empty one";
        // Starts as "x", so the empty result shows that the call itself cleared it.
        QString code = QStringLiteral("x");
        ASSERT_TRUE(lib->WbsGetDefaultPSPCode(QStringLiteral("Hauptauftrag"), wbs, code).ok());
        EXPECT_EQ(code, QString());
        EXPECT_FALSE(QFile::exists(wbs)) << "reading writes nothing";

        // Takes the whole collection but fills struktur with a single plan; its Count of 1 is the
        // one element, 1.1.1. This call also creates the missing store.
        ASSERT_TRUE(lib->WbsUpdatePSPStruktur(Sammlung(), wbs, struktur).ok());
        EXPECT_EQ(struktur->Count(), 1);
        AbfComVergabeliste vergabe;
        auto e = vergabe.Eintraege.Add();
        e->Code = QStringLiteral("V1");
        e->Wert = 2.5;
        ASSERT_TRUE(lib->WbsSetVergabeliste(wbs, vergabe).ok());
        ASSERT_TRUE(lib->WbsSetGarantierteMengen(wbs, 3).ok());
        AbfComKostenartenliste liste;
        liste.Eintraege.Add()->Code = QStringLiteral("K7");
        ASSERT_TRUE(lib->WbsSetKostenartenliste(wbs, liste).ok());

        // Read again after three setters for other parts. A setter that wrote the store without
        // the parts it does not own would have lost the structure by now.
        ASSERT_TRUE(lib->WbsGetPSPStruktur(wbs, struktur).ok());
        ASSERT_EQ(struktur->Count(), 1);
        EXPECT_EQ(struktur->Item(QStringLiteral("1.1.1"))->Bezeichnung, QStringLiteral("Rohbau"));
        EXPECT_DOUBLE_EQ(struktur->Item(QStringLiteral("1.1.1"))->BetragLV, 1250.5);
        std::shared_ptr<AbfComVergabeliste> v;
        ASSERT_TRUE(lib->WbsGetVergabeliste(wbs, v).ok());
        EXPECT_TRUE(GleicheWerte(*v, vergabe));
        qint32 option = 0;
        ASSERT_TRUE(lib->WbsGetGarantierteMengen(wbs, option).ok());
        EXPECT_EQ(option, 3);

        // The copy replaces an existing target; another project's list is read from its path.
        const QString kopie = path("Kopie.WBS");
        // QFile::copy on its own refuses an existing target, so the copy has to deal with this
        // file first.
        zk::test::WriteFile(kopie, "alt");
        ASSERT_TRUE(lib->WbsCopy(wbs, kopie).ok());
        std::shared_ptr<AbfComKostenartenliste> k;
        ASSERT_TRUE(lib->WbsGetKostenartenliste(kopie, k).ok());
        EXPECT_EQ(k->Eintraege.GetItem(0)->Code, QStringLiteral("K7"));
        // A missing source is a failure here, while the getters read a missing store as empty.
        EXPECT_FALSE(lib->WbsCopy(path("Fehlt.WBS"), kopie).ok());

        // A store that is not the form's fails every call and is not overwritten.
        zk::test::WriteFile(wbs, "<kaputt");
        EXPECT_FALSE(lib->WbsGetPSPStruktur(wbs, struktur).ok());
        // struktur still held the plan from the earlier read. The failed call has to reset it, so
        // that a caller cannot take old data for the content of the store.
        EXPECT_FALSE(struktur);
        EXPECT_FALSE(lib->WbsSetGarantierteMengen(wbs, 4).ok());
        EXPECT_EQ(zk::test::ReadFile(wbs), QByteArray("<kaputt"));
    }
}

TEST_F(Strukturplan, TheRunningInvoiceNumberLivesInTheExchangeFile) {
    const QString xplv = path("Bau.XPLV");
    XmlExchangeLibrary lib;
    // Starts at 5, so the 0 below shows that the getter wrote it.
    qint32 nummer = 5;
    ASSERT_TRUE(lib.XPlvGetFortlaufendeRechnungsnummer(xplv, nummer).ok());
    EXPECT_EQ(nummer, 0) << "no exchange file: no number yet";
    // The setter does not create the file, unlike WbsUpdatePSPStruktur, which starts a missing
    // store.
    EXPECT_FALSE(lib.XPlvSetFortlaufendeRechnungsnummer(xplv, 8).ok()) << "nowhere to keep it";

    AbfComPhase phase;
    phase.Header = std::make_shared<AbfComHeader>();
    phase.Header->LVNummer = QStringLiteral("LV-1");
    // Open, save and close create the exchange file. The close comes before the number calls,
    // which take the path themselves and are refused while another library object holds the file
    // exclusively.
    ASSERT_TRUE(lib.XPlvOpen(xplv, kXPlvSchreiben, kXPlvExklusiv).ok());
    ASSERT_TRUE(lib.XPlvSave(phase).ok());
    ASSERT_TRUE(lib.XPlvClose().ok());
    ASSERT_TRUE(lib.XPlvSetFortlaufendeRechnungsnummer(xplv, 8).ok());
    ASSERT_TRUE(lib.XPlvGetFortlaufendeRechnungsnummer(xplv, nummer).ok());
    EXPECT_EQ(nummer, 8);

    // Another save of a phase without it keeps the number.
    ASSERT_TRUE(lib.XPlvOpen(xplv, kXPlvSchreiben, kXPlvExklusiv).ok());
    // The phase knows nothing of the number, so the save cannot build the file from the phase
    // alone: the 8 has to be carried over from the file it replaces.
    ASSERT_TRUE(lib.XPlvSave(phase).ok());
    ASSERT_TRUE(lib.XPlvClose().ok());
    ASSERT_TRUE(lib.XPlvGetFortlaufendeRechnungsnummer(xplv, nummer).ok());
    EXPECT_EQ(nummer, 8);

    // Held by another copy: refused, the number stays.
    XmlExchangeLibrary andere;
    ASSERT_TRUE(andere.XPlvOpen(xplv, kXPlvLesenSchreiben, kXPlvExklusiv).ok());
    // Checks the error number and not just ok(), since the refusal has to say that the file is in
    // use. An exclusive hold keeps out the reading call as well as the writing one.
    EXPECT_EQ(lib.XPlvSetFortlaufendeRechnungsnummer(xplv, 9).nummer, kFehlerInBenutzung);
    EXPECT_EQ(lib.XPlvGetFortlaufendeRechnungsnummer(xplv, nummer).nummer, kFehlerInBenutzung);
    ASSERT_TRUE(andere.XPlvClose().ok());
    ASSERT_TRUE(lib.XPlvGetFortlaufendeRechnungsnummer(xplv, nummer).ok());
    // After the release the old value reads back, so the refused 9 left no trace.
    EXPECT_EQ(nummer, 8);
}

}  // namespace StrukturplanTest
