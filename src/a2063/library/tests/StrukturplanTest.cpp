// The structure-plan side of the library: its lists are reached by their
// trimmed keys, its values copy and compare deeply, and every operation of
// the store and the performance report, not offered yet, fails on both
// implementations with Nothing, "" or 0 and no file written.
#include <functional>
#include <memory>

#include <QDir>

#include <gtest/gtest.h>

#include "a2063/library/AbfComFieldOps.h"
#include "a2063/library/MemoryExchangeLibrary.h"
#include "a2063/library/XmlExchangeLibrary.h"
#include "testsupport/Fixture.h"

namespace StrukturplanTest {

using namespace zk::a2063;

class Strukturplan : public zk::test::Fixture {};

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
    EXPECT_EQ(r.Positionen.Item(QStringLiteral("01.0010  ")), pos);
    EXPECT_TRUE(r.Positionen.Remove(QStringLiteral("01.0010")));
    EXPECT_EQ(r.Positionen.Count(), 0);
}

TEST_F(Strukturplan, ACopySharesNothingAndComparesEqualUntilChanged) {
    const AbfComProjektStrukturPlanCollection s = Sammlung();
    AbfComProjektStrukturPlanCollection kopie = TiefeKopie(s);
    EXPECT_TRUE(GleicheWerte(kopie, s));
    kopie.Item(QStringLiteral("01"))->Item(QStringLiteral("1.1.1"))->Betrag3 += 1;
    EXPECT_FALSE(GleicheWerte(kopie, s));
    EXPECT_EQ(s.Item(QStringLiteral("01"))->Item(QStringLiteral("1.1.1"))->Betrag3, 7);
    kopie = TiefeKopie(s);
    kopie.Kostenarten.Item(QStringLiteral("12"))->Status->Code = QStringLiteral("B");
    EXPECT_FALSE(GleicheWerte(kopie, s));
}

TEST_F(Strukturplan, EveryStoreOperationFailsOnBothWithoutWriting) {
    const QString wbs = path("Bau.WBS");
    const QString xplv = path("Bau.XPLV");
    const AbfComPhase phase;
    const AbfComProjektStrukturPlanCollection sammlung = Sammlung();
    const AbfComKostenartenliste liste;
    std::vector<std::unique_ptr<AbfComObj>> beide;
    beide.push_back(std::make_unique<XmlExchangeLibrary>());
    beide.push_back(std::make_unique<MemoryExchangeLibrary>());
    for (auto& lib : beide) {
        // Each call with outputs set beforehand, so a call that leaves them shows.
        auto struktur = std::make_shared<AbfComProjektStrukturPlan>();
        auto risks = std::make_shared<AbfComPSPRisks>();
        auto stati = std::make_shared<AbfComPSPStati>();
        auto typen = std::make_shared<AbfComTFTypes>();
        auto koaListe = std::make_shared<AbfComAbgrenzungsKOAListe>();
        auto aufwand = std::make_shared<AbfComAufwandAbgrenzungCollection>();
        auto material = std::make_shared<AbfComMaterialbestandCollection>();
        auto vergabe = std::make_shared<AbfComVergabeliste>();
        auto kostenarten = std::make_shared<AbfComKostenartenliste>();
        auto hoechste = std::make_shared<AbfComProjektStrukturPlanCollection>();
        auto meldung = std::make_shared<AbfComLeistungsmeldungResults>();
        QString code = QStringLiteral("x");
        QString koaCode = QStringLiteral("x");
        qint32 option = 5;
        qint32 nummer = 5;
        const std::function<AbfComStatus()> aufrufe[] = {
            [&] { return lib->WbsGetPSPStruktur(wbs, struktur); },
            [&] { return lib->WbsGetPSPRisks(wbs, risks); },
            [&] { return lib->WbsGetPSPStati(wbs, stati); },
            [&] { return lib->WbsGetTFTypes(wbs, typen); },
            [&] { return lib->WbsGetDefaultPSPCode(QStringLiteral("Hauptauftrag"), wbs, code); },
            [&] { return lib->WbsGetPSPNummerFromKOA(wbs, 12, koaCode); },
            [&] { return lib->WbsLoadAbgrenzungsKOAListe(wbs, koaListe); },
            [&] { return lib->WbsSaveAbgrenzungsKOAListe(wbs, {}); },
            [&] { return lib->WbsGetAufwandAbgrenzung(wbs, aufwand); },
            [&] { return lib->WbsSetAufwandAbgrenzung(wbs, {}); },
            [&] { return lib->WbsGetMaterialbestand(wbs, material); },
            [&] { return lib->WbsSetMaterialbestand(wbs, {}); },
            [&] { return lib->WbsGetVergabeliste(wbs, vergabe); },
            [&] { return lib->WbsSetVergabeliste(wbs, {}); },
            [&] { return lib->WbsGetGarantierteMengen(wbs, option); },
            [&] { return lib->WbsSetGarantierteMengen(wbs, 1); },
            [&] { return lib->WbsGetKostenartenliste(wbs, kostenarten); },
            [&] { return lib->WbsSetKostenartenliste(wbs, liste); },
            [&] { return lib->WbsCopy(wbs, path("Kopie.WBS")); },
            [&] { return lib->WbsUpdatePSPStruktur(sammlung, wbs, struktur); },
            [&] { return lib->CalcPSPHighestNodeLevel(sammlung, phase, hoechste); },
            [&] {
                return lib->CalcLeistungsmeldung(phase, AbfComAZ{}, sammlung, wbs, 1, 2, 3, 4, 2, meldung);
            },
            [&] {
                return lib->WriteLeistungsmeldungXml(path("Bau.WBS2SAP"), 7, QStringLiteral("EUR"), sammlung,
                                                     phase);
            },
            [&] { return lib->XPlvGetFortlaufendeRechnungsnummer(xplv, nummer); },
            [&] { return lib->XPlvSetFortlaufendeRechnungsnummer(xplv, 8); },
        };
        int n = 0;
        for (const auto& aufruf : aufrufe) {
            const AbfComStatus s = aufruf();
            EXPECT_EQ(s.nummer, kFehlerNichtVerfuegbar) << "call " << n;
            EXPECT_FALSE(s.beschreibung.isEmpty()) << "call " << n;
            ++n;
        }
        EXPECT_FALSE(struktur);
        EXPECT_FALSE(risks);
        EXPECT_FALSE(stati);
        EXPECT_FALSE(typen);
        EXPECT_FALSE(koaListe);
        EXPECT_FALSE(aufwand);
        EXPECT_FALSE(material);
        EXPECT_FALSE(vergabe);
        EXPECT_FALSE(kostenarten);
        EXPECT_FALSE(hoechste);
        EXPECT_FALSE(meldung);
        EXPECT_EQ(code, QString());
        EXPECT_EQ(koaCode, QString());
        EXPECT_EQ(option, 0);
        EXPECT_EQ(nummer, 0) << "the caller's fallback decides the running number";
        EXPECT_EQ(QDir(folder()).entryList(QDir::Files), QStringList()) << "no store written";
    }
}

}  // namespace StrukturplanTest
