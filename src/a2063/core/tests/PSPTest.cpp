// The structure-plan members of the engine: the getters' fallbacks and
// filters, the setters' answers, the copy's messages, the running invoice
// number that a failure never restarts, the performance report's file, and
// the distribution of the cost types over the plans of the LV groups with
// the bill of quantities only read.
#include <QFile>
#include <QtEndian>

#include <gtest/gtest.h>

#include "a2063/core/ABFComCls.h"
#include "a2063/core/tests/LVExportFixture.h"
#include "a2063/library/A2063XmlForm.h"
#include "a2063/library/XmlExchangeLibrary.h"
#include "base/core/AnsiCodec.h"
#include "base/core/AppHelper.h"
#include "base/core/CurrentProject.h"
#include "base/core/TextCatalogue.h"
#include "base/storage/Chains.h"
#include "base/storage/ChannelIo.h"
#include "base/storage/HeaderIo.h"
#include "base/storage/RecordFileStore.h"

namespace PSPTest {

using namespace zk::a2063;
using zk::Txt;

QString Q(const char* t) { return QString::fromUtf8(t); }

// Fills the entry after Add() because the list keeps the same object that Add() hands out. In the
// default codes and the cost-type assignment the pair is key and value: Code names the order or
// the cost type, Bezeichnung carries the PSP code belonging to it.
std::shared_ptr<AbfComWbsEintrag> Eintrag(AbfComList<AbfComWbsEintrag>& l, const char* code,
                                          const char* bez) {
    auto e = l.Add();
    e->Code = Q(code);
    e->Bezeichnung = Q(bez);
    return e;
}

class PSP : public LVExportFixture {
protected:
    // The base SetUp runs before the engine is made. The factory gives the library that works on
    // real files, so what a setter writes can be read back from disk, and a file damaged by a test
    // reaches the engine as it is.
    void SetUp() override {
        LVExportFixture::SetUp();
        engine = std::make_unique<ABFComCls>([](AbfComStatus&) -> std::unique_ptr<AbfComObj> {
            return std::make_unique<XmlExchangeLibrary>();
        });
    }
    // The engine is never told this path in the getters and setters below; it finds the store by
    // itself. A test that writes here therefore changes what the engine reads next.
    QString wbs() const { return path(Q("Bau.WBS")); }
    // A store with two plans, risks, states, TF types, the main order's
    // default code (the one of additional offer 05 blank) and the PSP codes
    // of cost types 12 and 15.
    void Speicher() {
        // An ASSERT in this helper leaves the helper alone, not its caller. Called from a SetUp, a
        // failure still keeps the test body from running.
        AbfComWbs w;
        auto plan = w.Plaene.Add();
        plan->Code = Q("010101");
        auto e = plan->Add();
        e->Code = Q("1.1.1");
        e->Bezeichnung = Q("Rohbau");
        auto plan2 = w.Plaene.Add();
        plan2->Code = Q("010102");
        e = plan2->Add();
        e->Code = Q("2.1");
        e->Bezeichnung = Q("Ausbau");
        auto r = w.Risks.Add();
        r->Code = Q("R1");
        r->Bezeichnung = Q("Wetter");
        auto st = w.Stati.Add();
        st->Code = Q("F");
        st->Bezeichnung = Q("Fertig");
        auto t = w.TFTypes.Add();
        t->Code = Q("3");
        t->Bezeichnung = Q("Typ drei");
        Eintrag(w.DefaultCodes, "Hauptauftrag", "4.4");
        // Two blanks, not a missing entry: the getter must treat a blank code like none. Nachtrag
        // 00 to 04 has no entry at all and covers the other way to a fallback.
        Eintrag(w.DefaultCodes, "Nachtrag05", "  ");
        // Both cost types point to the same PSP code, so that their amounts must meet in one plan
        // entry. 13 and 14 stay unassigned for the lookups that find nothing.
        Eintrag(w.KOAZuordnung, "12", "1.1.1");
        Eintrag(w.KOAZuordnung, "15", "1.1.1");
        ASSERT_TRUE(WbsInDatei(wbs(), w).ok());
    }
};

TEST_F(PSP, WithoutAStoreTheGettersGiveTheirFixedFallbacks) {
    EXPECT_EQ(engine->GetDefaultPSPCodeHA(), Q("1.1.1"));
    EXPECT_EQ(engine->GetDefaultPSPCodeZA00bis04(), Q("1.2.1"));
    EXPECT_EQ(engine->GetDefaultPSPCodeZA05(), Q("1.1.2"));
    // Filled beforehand, so that the empty array afterwards shows that the getter clears what the
    // caller passed in.
    PSPSuchArray a{{Q("alt"), Q("alt")}};
    ASSERT_TRUE(engine->GetPSP_Struktur(a, QString()));
    EXPECT_TRUE(a.empty());
    engine->GetPSP_Risks(a);
    EXPECT_TRUE(a.empty());
    EXPECT_EQ(engine->GetPspNummerFromKOA(12), QString());
    // 70000 does not fit into 16 bits; such a number must end as "no code" just like an unassigned
    // one.
    EXPECT_EQ(engine->GetPspNummerFromKOA(70000), QString());
    EXPECT_EQ(engine->GetPspBezeichnungFromPSPId(Q("1.1.1")), QString());
    EXPECT_EQ(engine->GetGarantierteMengen(), 0);
    std::shared_ptr<AbfComPSPStatus> status;
    // A failed search answers with a status that is not ok and leaves the pointer empty.
    EXPECT_FALSE(engine->GetPSP_Status(Q("F"), status).ok());
    EXPECT_FALSE(status);
    EXPECT_FALSE(QFile::exists(wbs())) << "reading writes nothing";

    // A damaged store: Nothing and the fallbacks, no message.
    zk::test::WriteFile(wbs(), "<kaputt");
    // A missing store counts as an empty one and gives a result, while an unreadable store gives
    // none. Callers can tell the two apart by the return value, since the default codes fall back
    // in both cases.
    EXPECT_FALSE(engine->GetPSP_Struktur(a, QString()));
    EXPECT_FALSE(engine->GetVergabeListe());
    EXPECT_EQ(engine->GetDefaultPSPCodeHA(), Q("1.1.1"));
    // Getters stay silent on a damaged store; the setters report the same condition with a
    // message.
    EXPECT_TRUE(ui().shownMessages().empty());
}

TEST_F(PSP, TheStoreGivesItsEntriesAndTheFilterTakesTheFirstCharacter) {
    Speicher();
    PSPSuchArray a;
    ASSERT_TRUE(engine->GetPSP_Struktur(a, QString()));
    // The entries of both plans come in one list, in the order of the plans, whatever plan they
    // belong to.
    EXPECT_EQ(a, (PSPSuchArray{{Q("1.1.1"), Q("Rohbau")}, {Q("2.1"), Q("Ausbau")}}));
    // Compares the first character of the code: "2" keeps 2.1 and drops 1.1.1. The empty filter
    // used before lets both through.
    engine->GetPSP_Struktur(a, Q("2"));
    EXPECT_EQ(a, (PSPSuchArray{{Q("2.1"), Q("Ausbau")}}));
    engine->GetPSP_Struktur(a, Q("9"));
    EXPECT_TRUE(a.empty());
    engine->GetPSP_Risks(a);
    EXPECT_EQ(a, (PSPSuchArray{{Q("R1"), Q("Wetter")}}));
    engine->GetPSP_Stati(a);
    EXPECT_EQ(a, (PSPSuchArray{{Q("F"), Q("Fertig")}}));
    engine->GetTF_Types(a);
    EXPECT_EQ(a, (PSPSuchArray{{Q("3"), Q("Typ drei")}}));
    std::shared_ptr<AbfComPSPStatus> status;
    // The code is looked up without its surrounding blanks, so " F " finds "F".
    ASSERT_TRUE(engine->GetPSP_Status(Q(" F "), status).ok());
    EXPECT_EQ(status->Bezeichnung, Q("Fertig"));
    EXPECT_FALSE(engine->GetPSP_Status(Q("X"), status).ok());
    std::shared_ptr<AbfComTFType> typ;
    // Here the key is a number; 3 finds the type stored with the text code "3".
    ASSERT_TRUE(engine->GetPSP_TfType(3, typ).ok());
    EXPECT_EQ(typ->Bezeichnung, Q("Typ drei"));
    EXPECT_EQ(engine->GetDefaultPSPCodeHA(), Q("4.4"));
    EXPECT_EQ(engine->GetDefaultPSPCodeZA05(), Q("1.1.2")) << "a blank code gives the fallback";
    EXPECT_EQ(engine->GetDefaultPSPCodeZA00bis04(), Q("1.2.1"));
    EXPECT_EQ(engine->GetPspNummerFromKOA(15), Q("1.1.1"));
    EXPECT_EQ(engine->GetPspNummerFromKOA(13), QString());
    EXPECT_EQ(engine->GetPspBezeichnungFromPSPId(Q("2.1")), Q("Ausbau"));
}

TEST_F(PSP, TheSettersSayWhetherTheStoreWasWrittenAndShowAFailure) {
    AbfComVergabeliste v;
    v.Eintraege.Add()->Code = Q("V1");
    // No store exists yet at this point, so the first setter has to create it.
    EXPECT_TRUE(engine->SetVergabeListe(v));
    EXPECT_TRUE(engine->SetGarantierteMengen(2));
    AbfComKostenartenliste k;
    k.Eintraege.Add()->Code = Q("K7");
    EXPECT_TRUE(engine->SetKostenartenListe(k));
    // Read after all three setters have run: each setter changes its own part and must keep what
    // the earlier ones wrote. A setter that wrote a fresh store would lose V1 or the 2.
    ASSERT_TRUE(engine->GetVergabeListe());
    EXPECT_EQ(engine->GetVergabeListe()->Eintraege.GetItem(0)->Code, Q("V1"));
    EXPECT_EQ(engine->GetGarantierteMengen(), 2);
    EXPECT_EQ(engine->GetKostenartenListe()->Eintraege.GetItem(0)->Code, Q("K7"));
    EXPECT_EQ(engine->GetKostenartenListe(wbs())->Eintraege.Count(), 1);
    EXPECT_TRUE(ui().shownMessages().empty());

    zk::test::WriteFile(wbs(), "<kaputt");
    // Messages are expected before the calls that cause them, here one for each of the three
    // failing setters.
    ui().expectMessage(Txt(49470)).expectMessage(Txt(49470)).expectMessage(Txt(49470));
    EXPECT_FALSE(engine->SetVergabeListe(v));
    EXPECT_FALSE(engine->SetGarantierteMengen(3));
    EXPECT_FALSE(engine->SaveAbgrenzungsKOAListe(AbfComAbgrenzungsKOAListe{}));
    // A store that cannot be read is left byte for byte as it was. Writing a new one over it would
    // throw away the data that might still be rescued from it.
    EXPECT_EQ(zk::test::ReadFile(wbs()), QByteArray("<kaputt"));
    ASSERT_EQ(ui().shownMessages().size(), 3u);
    EXPECT_EQ(ui().shownMessages()[1].title, Txt(1110));
}

TEST_F(PSP, CopyWBSReplacesTheTargetAndSaysWhenItCannot) {
    Speicher();
    const QString ziel = path(Q("Ziel.WBS"));
    // Old content in the target makes sure that the copy replaces an existing file instead of
    // stopping at it.
    zk::test::WriteFile(ziel, "alt");
    engine->CopyWBS(wbs(), ziel);
    EXPECT_EQ(zk::test::ReadFile(ziel), zk::test::ReadFile(wbs()));
    EXPECT_TRUE(ui().shownMessages().empty());

    // Two failures with two messages: a missing source is named with its path, while a target that
    // cannot be written gives the general copy message. The copy does not create the missing
    // folder.
    ui().expectMessage(Q("Datei '") + path(Q("Fehlt.WBS")) + Q("' nicht gefunden!"));
    engine->CopyWBS(path(Q("Fehlt.WBS")), ziel);
    ui().expectMessage(Q("Fehler beim Kopieren der WBS Datei."));
    engine->CopyWBS(wbs(), path(Q("kein/Ordner/Ziel.WBS")));
    ASSERT_EQ(ui().shownMessages().size(), 2u);
    EXPECT_EQ(ui().shownMessages()[1].title, Q("Fehler"));
}

TEST_F(PSP, AFailureNeverRestartsTheRunningInvoiceNumber) {
    const QString xplv = path(Q("Bau.XPLV"));
    ui().expectMessage(Txt(49470));
    EXPECT_FALSE(engine->SetFortlaufendeRechnungsnummer(4)) << "no exchange file to keep it in";

    // A phase with an empty header is enough for an exchange file that can hold the number.
    AbfComPhase phase;
    phase.Header = std::make_shared<AbfComHeader>();
    XmlExchangeLibrary lib;
    ASSERT_TRUE(lib.XPlvOpen(xplv, kXPlvSchreiben, kXPlvExklusiv).ok());
    ASSERT_TRUE(lib.XPlvSave(phase).ok());
    ASSERT_TRUE(lib.XPlvClose().ok());
    // A file without a number also gives 0, but without a message. 0 alone does not tell a failure
    // from a fresh file; the message does.
    EXPECT_EQ(engine->GetFortlaufendeRechnungsnummer(), 0);
    EXPECT_TRUE(engine->SetFortlaufendeRechnungsnummer(41));
    EXPECT_EQ(engine->GetFortlaufendeRechnungsnummer(), 41);
    // Still the one message of the first, failed call; reading the fresh file and setting 41 added
    // none.
    EXPECT_EQ(ui().shownMessages().size(), 1u);

    // Held by another copy: 0 and a message, never 1; the number stays.
    ASSERT_TRUE(lib.XPlvOpen(xplv, kXPlvLesenSchreiben, kXPlvExklusiv).ok());
    ui().expectMessage(Txt(49470)).expectMessage(Txt(49470));
    EXPECT_EQ(engine->GetFortlaufendeRechnungsnummer(), 0);
    EXPECT_FALSE(engine->SetFortlaufendeRechnungsnummer(42));
    ASSERT_TRUE(lib.XPlvClose().ok());
    // Once the other holder has closed the file, 41 is back: the refused 42 left no trace.
    EXPECT_EQ(engine->GetFortlaufendeRechnungsnummer(), 41);
    EXPECT_EQ(ui().shownMessages().size(), 3u);

    zk::test::WriteFile(xplv, "<kaputt");
    ui().expectMessage(Txt(49470));
    EXPECT_EQ(engine->GetFortlaufendeRechnungsnummer(), 0);
}

TEST_F(PSP, ThePerformanceReportFileIsWrittenAndAnnounced) {
    AbfComProjektStrukturPlanCollection s;
    s.Plaene.Add()->Code = Q("010101");
    AbfComPhase phase;
    phase.Header = std::make_shared<AbfComHeader>();
    ui().expectMessage(Txt(49470));
    // Without the structure-plan object the call reports a failure and writes no file, although
    // plans and phase are given.
    engine->CreateLeistungsmeldungXmlFile(7, s, phase);
    EXPECT_EQ(ui().shownMessages().back().title, Txt(1110));
    EXPECT_FALSE(QFile::exists(path(Q("Bau.WBS2SAP")))) << "no structure-plan object yet";

    // Creates the structure-plan object that the report needs; after that the same call with the
    // same arguments succeeds.
    ASSERT_TRUE(engine->PSPObjekt());
    ui().expectMessage(Txt(47755));
    engine->CreateLeistungsmeldungXmlFile(7, s, phase);
    EXPECT_EQ(ui().shownMessages().back().title, Txt(14270));
    EXPECT_TRUE(zk::test::ReadFile(path(Q("Bau.WBS2SAP"))).contains("Leistungsmeldung"));
}

// ---- cost types per LV group ----

class KostenartenJeLG : public PSP {
protected:
    // The order matters: the store supplies the PSP codes, and Kostenarten() changes record 4 of
    // the ".PLV", which must therefore exist first. The object from PSPObjekt() has to be there
    // before the calculation is run.
    void SetUp() override {
        PSP::SetUp();
        Speicher();
        auto lv = standardLV();
        lv.push_back({"LG", "010102", "Zweite Gruppe"});
        lv.push_back({" ", "010102010101", "Ohne Ergebnis", "", 4, 1, 0, "St"});
        LVAnlegen(lv);
        // By code: 12 gives 100 + 1 and 15 gives 2.5, together 103.5 for 1.1.1. The 5 of cost type
        // 14 has no code to go to and must not show up in the sum.
        Kostenarten({{12, 100}, {13, 0}, {14, 5}, {15, 2.5}, {12, 1}});
        // A plan for the first group and none for 010102, so the second group is calculated
        // without a place for its amounts.
        plan = sammlung.Plaene.Add();
        plan->Code = Q("010101");
        auto p = ergebnis.Positionen.Add();
        p->PosNr = Q("010101010101");
        p->Menge1 = 1;
        p->Menge2 = 2;
        p->Menge3 = 3;
        p->Menge4 = 4;
        ASSERT_TRUE(engine->PSPObjekt());
        // Called once for each pass. The ranges are collected, but the quantities are overwritten,
        // so that the tests see the map of the last pass.
        engine->pspDurchgang = [this](int d, const QString& von, const QString& bis, const PSPMengen& m) {
            EXPECT_TRUE(engine->PSPBerechnungAktiv());
            durchgaenge.push_back(QString::number(d) + Q(":") + von + Q("-") + bis);
            mengen = m;
        };
    }
    // The cost-type lines (number, amount) as chain "k" of the ".PK7",
    // its head in record 4 of the ".PLV".
    void Kostenarten(const std::vector<std::pair<qint16, double>>& zeilen) {
        qint16 kanal = 0;
        qint32 hoechster = 0;
        bool offen = false;
        ASSERT_TRUE(KetteOeffnen(path(Q("Bau.PK7")), 117, kanal, hoechster, offen));
        // Lines and blocks are counted from 1; element 0 stays unused, hence the extra places.
        QStringList linien(int(zeilen.size()) + 1);
        QList<qint32> bloecke(int(zeilen.size()) + 2, 0);
        for (size_t i = 0; i < zeilen.size(); ++i) {
            // A line is 117 bytes: the number in the first two, the amount as a double from offset
            // 68, both little-endian, blanks elsewhere. The chain takes text, so the binary bytes
            // must survive the way through the ANSI conversion unchanged.
            QByteArray b(117, ' ');
            qToLittleEndian<qint16>(zeilen[i].first, b.data());
            qToLittleEndian<double>(zeilen[i].second, b.data() + 68);
            linien[int(i) + 1] = zk::FromAnsi(b);
        }
        qint16 n = qint16(zeilen.size());
        ASSERT_TRUE(BIBModul01::DB_Folgedaten(BIBModul01::FolgedatenModus::Schreiben, QString(), 117, Q("k"),
                                              QString(), kanal, hoechster, linien, bloecke, n));
        BIBModul01::DB_Close(kanal, offen);
        qint16 plv = 0;
        qint32 letzter = 0;
        QString plvPfad = path(Q("Bau.PLV"));
        ASSERT_TRUE(BIBModul01::DB_Open(plvPfad, 100, plv, letzter, offen));
        QByteArray r(384, '\0');
        ASSERT_TRUE(zk::storage::GetRecord(plv, 4, r).ok());
        // bloecke[1] is the block of the first line and thus the head of the chain. Four bytes at
        // offset 144 are replaced; the rest of the record goes back as it was read.
        qToLittleEndian<qint32>(bloecke[1], r.data() + 144);
        ASSERT_TRUE(zk::storage::PutRecord(plv, 4, r).ok());
        BIBModul01::DB_Close(plv, offen);
    }
    AbfComProjektStrukturPlanCollection sammlung;
    // Points into the collection, so the amounts the calculation adds there can be read through
    // it.
    std::shared_ptr<AbfComProjektStrukturPlan> plan;
    AbfComLeistungsmeldungResults ergebnis;
    std::vector<QString> durchgaenge;
    PSPMengen mengen;
};

TEST_F(KostenartenJeLG, FivePassesPerGroupIntoItsPlanAndTheBillOfQuantitiesOnlyRead) {
    // Taken after SetUp has put the chain head into the file; from here on no byte may change.
    const QByteArray vorher = zk::test::ReadFile(path(Q("Bau.PLV")));
    const auto struktur = engine->RechneKOAproLG(ergebnis, sammlung);
    ASSERT_TRUE(struktur);
    EXPECT_EQ(zk::test::ReadFile(path(Q("Bau.PLV"))), vorher) << "the bill of quantities is only read";
    EXPECT_TRUE(NichtMehrOffen("Bau.PLV"));
    EXPECT_TRUE(NichtMehrOffen("Bau.PK7"));
    EXPECT_FALSE(engine->PSPBerechnungAktiv());

    // Both groups run their five passes over the range of their numbers.
    ASSERT_EQ(durchgaenge.size(), 10u);
    // The lower end is filled with blanks and the upper one with Z. Blanks sort before digits and
    // Z after them, so the range takes in the numbers beginning with the group's.
    EXPECT_EQ(durchgaenge[0], Q("100:010101        -010101ZZZZZZZZZZZZ"));
    EXPECT_EQ(durchgaenge[4], Q("104:010101        -010101ZZZZZZZZZZZZ"));
    EXPECT_EQ(durchgaenge[9], Q("104:010102        -010102ZZZZZZZZZZZZ"));
    // Positions carry their result quantities or 0; other records none.
    EXPECT_EQ(mengen.value(46), (std::array<double, 4>{1, 2, 3, 4}));
    EXPECT_EQ(mengen.value(47), (std::array<double, 4>{0, 0, 0, 0}));
    // Asked with contains(), since value() would give zeros for a missing key as well.
    EXPECT_FALSE(mengen.contains(43)) << "the group record";
    EXPECT_EQ(mengen.value(52), (std::array<double, 4>{0, 0, 0, 0}));

    // Cost types 12 (twice) and 15 share a PSP code; 13 is 0, 14 has no code.
    ASSERT_EQ(plan->Count(), 1);
    const auto e = plan->Item(Q("1.1.1"));
    ASSERT_TRUE(e);
    // All five amounts are equal because each takes the same sum of cost types: 100 + 1 + 2.5.
    for (const double b : {e->BetragLV, e->Betrag1, e->Betrag2, e->Betrag3, e->Betrag4})
        EXPECT_DOUBLE_EQ(b, 103.5);
    EXPECT_EQ(sammlung.Plaene.Count(), 1) << "a group without plan adds nothing";
    ASSERT_TRUE(struktur->Item(Q("1.1.1")));
    EXPECT_DOUBLE_EQ(struktur->Item(Q("1.1.1"))->Betrag4, 103.5);
    std::shared_ptr<AbfComProjektStrukturPlan> gespeichert;
    XmlExchangeLibrary lib;
    // The amounts must also have reached the store. Speicher() wrote 1.1.1 without amounts, so a
    // 103.5 read from the file comes from the calculation.
    ASSERT_TRUE(lib.WbsGetPSPStruktur(wbs(), gespeichert).ok());
    EXPECT_DOUBLE_EQ(gespeichert->Item(Q("1.1.1"))->Betrag2, 103.5);
}

TEST_F(KostenartenJeLG, RecordsBeyond32767AreCountedAndReached) {
    qint16 kanal = 0;
    qint32 letzter = 0;
    bool offen = false;
    QString plvPfad = path(Q("Bau.PLV"));
    ASSERT_TRUE(BIBModul01::DB_Open(plvPfad, 100, kanal, letzter, offen));
    qint32 nr = letzter + 1;
    // Writes one record at the end and moves nr on, so the stored record number and its place in
    // the file agree. Position numbers are padded to 14 characters.
    auto satz = [&](const char* kenn, const QString& posNr) {
        GLTyp::LVPosSatz s;
        s.Kenn = Q(kenn);
        s.SatzNr = nr;
        s.PosNr = posNr.leftJustified(14, u' ');
        ASSERT_TRUE(zk::storage::PutRecord(kanal, nr++, s.toBytes()).ok());
    };
    while (nr < 32768) satz(" ", Q("010102019999"));
    // 32,768 is one more than a signed 16-bit number can hold; a counter of that size would never
    // reach this group or the position after it.
    satz("LG", Q("010101"));  // record 32,768: a second visit of the group with a plan
    satz(" ", Q("010101010101"));
    // nr already stands one past the last record written, so 32,769 is noted as the last.
    ASSERT_TRUE(zk::storage::WriteLastRecord(kanal, nr - 1).ok());
    BIBModul01::DB_Close(kanal, offen);

    ASSERT_TRUE(engine->RechneKOAproLG(ergebnis, sammlung));
    // Three group records with five passes each: the repeated group is run again rather than
    // joined to its first visit.
    EXPECT_EQ(durchgaenge.size(), 15u);
    // The position number occurs a second time here and gets the same result quantities, since
    // they belong to the number and not to the record.
    EXPECT_EQ(mengen.value(32769), (std::array<double, 4>{1, 2, 3, 4}));
    // Of the 32,729 records after the first 40, seven are not positions, among them the group
    // added at 32,768; that leaves 32,722.
    EXPECT_EQ(mengen.size(), 32769 - 40 - 7) << "every position record, no group record";
    // The second visit adds its 103.5 to the amount already in the plan, giving 207.
    EXPECT_DOUBLE_EQ(plan->Item(Q("1.1.1"))->BetragLV, 2 * 103.5);
}

}  // namespace PSPTest
