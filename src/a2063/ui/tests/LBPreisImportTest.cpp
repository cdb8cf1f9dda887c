// Prices of a service description taken into a bill of quantities: the
// identities before and after an "OG" row, twins, the checks and their
// protocol codes in the printed protocol, the share mapping, a share that
// does not exist refused before anything is written, and a run that stops
// in the price pass leaving the currency and the exchange file alone.
// (Here for the application object the protocol printout's fonts need.)
#include <QtEndian>

#include <gtest/gtest.h>

#include "a2063/core/ABFComCls.h"
#include "a2063/core/ProjektLV.h"
#include "a2063/library/XmlExchangeLibrary.h"
#include "base/core/CurrentProject.h"
#include "base/core/QuickPak.h"
#include "base/core/TextCatalogue.h"
#include "base/platform/StorageErrorHandler.h"
#include "base/storage/ChannelIo.h"
#include "base/storage/RecordFileStore.h"
#include "printengine/core/PrintEngine.h"
#include "printengine/core/PrintOutput.h"
#include "printengine/core/ProtokollDruck.h"
#include "testsupport/Fixture.h"

namespace LBPreisImportTest {

using namespace zk::a2063;

// Imports prices from a hand-built phase into a small bill of quantities on disk, and exports
// prices back into a service description. SetUp writes the bill and its exchange file,
// Preisspiegel builds the price list, and the tests then read the raw files to see what the engine
// really stored. This output collects the text lines of the printed protocol. A price import uses
// up the phase set in AbfComPhase_, so it has to be set again before another run.
class Ausgabe : public zk::print::PrintOutput {
public:
    bool ShowViewer(const zk::print::PrintDocument& d, const zk::print::ViewerRequest&, bool*) override {
        for (const auto& s : d.pages) zeilen += s.textLines();
        return true;
    }
    QStringList zeilen;
};

// One row of the bill as SetUp writes it; the three switches become bits 22, 23 and 6 of Feld100.
// The place in kLV fixes the record number, the first row being 41, so a row inserted in the
// middle shifts the numbers the tests use.
struct Zeile {
    const char* kenn;
    const char* nr;
    const char* einheit;
    const char* kurz;
    bool bit22, bit23, sperre;
};

// Before the "OG" row the project's own description (EG 5) is in force,
// after it the imported one (HB 22).
const Zeile kLV[] = {
    {"  ", "010101A", "m2", "Gerüst", true, false, false},   // 41 other description
    {"OG", "01", "", "Obergruppe", false, false, false},     // 42
    {"  ", "010101A", "m2", "Gerüst", true, false, false},   // 43 updated
    {"  ", "010101A", "m2", "Gerüst", false, false, false},  // 44 twin, mark "Z"
    {"  ", "010102B", "St", "Anker", true, false, false},    // 45 unit differs
    {"  ", "010103C", "m3", "Plane", true, false, true},     // 46 price lock, unit differs
    {"--", "--", "", "", false, false, false},               // 47
    {"  ", "HB010104", "m", "Leiste", true, true, false},    // 48 number 8 long, mark "+"
};

// The unit price is the sum of the two shares, so split and unsplit runs can be checked against
// the same total, for example 10 + 5 = 15.
std::shared_ptr<AbfComPosition> Position(const QString& nr, const QString& einheit, const QString& kurz,
                                         double a1, double a2) {
    auto p = std::make_shared<AbfComPosition>();
    p->PosNr = nr;
    p->Art = 5;
    p->Einheit = einheit;
    p->TextDaten = std::make_shared<AbfComTextDaten>();
    p->TextDaten->Kurztext = kurz;
    p->PositionsPreis = std::make_shared<AbfComPositionPreis>();
    p->PositionsPreis->Anteil1 = a1;
    p->PositionsPreis->Anteil2 = a2;
    p->PositionsPreis->Einheitspreis = a1 + a2;
    return p;
}

// The list has one position for each number in the bill, with totals 15, 3, 7 and 15. Its shares
// stay filled when `aufgegliedert` is false; only the header then says that the prices are not
// split.
std::shared_ptr<AbfComPhase> Preisspiegel(bool aufgegliedert = true) {
    auto ph = std::make_shared<AbfComPhase>();
    ph->Header = std::make_shared<AbfComHeader>();
    ph->Header->LBKenndaten = std::make_shared<AbfComLBKenndaten>();
    ph->Header->LBKenndaten->LBKennung = QStringLiteral("HB");
    ph->Header->LBKenndaten->LBVersion = QStringLiteral("22");
    ph->Header->Preisangaben = std::make_shared<AbfComPreisangaben>();
    ph->Header->Preisangaben->Waehrung = QStringLiteral("EUR");
    ph->Header->Preisangaben->OhneAufgliederung = !aufgegliedert;
    // Written with a small g on purpose: the run with checks still updates row 43, whose text is
    // "Gerüst", so a difference in case does not count.
    ph->PositionsListe.Add(
        Position(QStringLiteral("010101A"), QStringLiteral("m2"), QStringLiteral("gerüst"), 10, 5));
    ph->PositionsListe.Add(
        Position(QStringLiteral("010102B"), QStringLiteral("m2"), QStringLiteral("Anker"), 1, 2));
    ph->PositionsListe.Add(
        Position(QStringLiteral("010103C"), QStringLiteral("m2"), QStringLiteral("Plane"), 3, 4));
    // The bill has this position as HB010104, with the header's LBKennung in front, and the run
    // without checks still finds it.
    ph->PositionsListe.Add(
        Position(QStringLiteral("010104"), QStringLiteral("m"), QStringLiteral("Leiste"), 7, 8));
    return ph;
}

class LBPreisImport : public zk::test::Fixture {
protected:
    void SetUp() override {
        zk::test::Fixture::SetUp();
        zk::currentProject().gProjekt = path(QStringLiteral("Bau"));
        QString plv = path(QStringLiteral("Bau.PLV"));
        qint16 k = 0;
        qint32 l = 0;
        bool o = false;
        ASSERT_TRUE(BIBModul01::DB_Open(plv, 999, k, l, o));
        ASSERT_TRUE(BIBModul01::DB_Open(plv, 101, k, l, o));
        GLTyp::LVKopfSatz kopf;
        // Two named shares make the bill one with split prices; the test for a single share blanks
        // these names again.
        kopf.Anteil1Titel = QStringLiteral("Lohn");
        kopf.Anteil2Titel = QStringLiteral("Sonstiges");
        kopf.Waehrung = QStringLiteral("ATS");
        ASSERT_TRUE(zk::storage::PutRecord(k, kLVKopfSatz, kopf.toBytes()).ok());
        qint32 nr = kLVErsterPositionsSatz;
        for (const Zeile& z : kLV) {
            GLTyp::LVPosSatz s;
            GLTyp::LVPositionLeeren(s);
            s.Kenn = QString::fromUtf8(z.kenn);
            s.SatzNr = nr;
            s.PosNr = QString::fromUtf8(z.nr);
            s.Einheit = QString::fromUtf8(z.einheit);
            s.Kurztext = QString::fromUtf8(z.kurz);
            // 99 marks an untouched row, as no price in the list gives this value.
            s.Anteil1 = 99;
            QByteArray bits = s.Feld100;
            zk::SetBit(bits, 22, z.bit22);
            zk::SetBit(bits, 23, z.bit23);
            zk::SetBit(bits, 6, z.sperre);
            s.Feld100 = bits;
            ASSERT_TRUE(zk::storage::PutRecord(k, nr++, s.toBytes()).ok());
        }
        // After the loop `nr` is one past the last row, so nr - 1 is the last used record, 48 for
        // the eight rows from 41.
        ASSERT_TRUE(BIBModul01::DB_PutIndex(nr - 1, k));
        BIBModul01::DB_Close(k, o);
        XmlExchangeLibrary x;
        AbfComPhase eigen;
        eigen.Header = std::make_shared<AbfComHeader>();
        eigen.Header->LBKenndaten = std::make_shared<AbfComLBKenndaten>();
        // The project's own description goes into the exchange file as EG 5, different from the
        // imported HB 22, so that rows before and after the "OG" row belong to different
        // descriptions. It has no Preisangaben, which a later test relies on.
        eigen.Header->LBKenndaten->LBKennung = QStringLiteral("EG");
        eigen.Header->LBKenndaten->LBVersion = QStringLiteral("5");
        ASSERT_TRUE(x.XPlvOpen(path(QStringLiteral("Bau.XPLV")), kXPlvLesenSchreiben, kXPlvExklusiv).ok());
        ASSERT_TRUE(x.XPlvSave(eigen).ok());
        ASSERT_TRUE(x.XPlvClose().ok());
        // The protocol goes through a real PrintEngine, whose pages end up in `ausgabe`.
        engine.protokollDruck = [] { return std::make_unique<zk::print::PrintEngine>(); };
    }
    // Reads the record from the file on disk, not through the engine, with record numbers starting
    // at 1: record 43 begins after 42 record lengths.
    GLTyp::LVPosSatz Satz(qint32 nr) {
        const QByteArray roh = zk::test::ReadFile(path(QStringLiteral("Bau.PLV")));
        return GLTyp::LVPosSatz::fromBytes(roh.mid((nr - 1) * kLVSatzLaenge, kLVSatzLaenge));
    }
    // The header is the second record, so its currency lies one record length plus 153 bytes into
    // the file. The field is six bytes wide and padded with blanks, which is why the tests expect
    // "EUR" with three blanks after it.
    QString Waehrung() {
        return QString::fromLatin1(
            zk::test::ReadFile(path(QStringLiteral("Bau.PLV"))).mid(kLVSatzLaenge + 153, 6));
    }
    // Failed steps are only noted by EXPECT, and the phase stays null if nothing is loaded, so
    // callers check the pointer before they use it.
    std::shared_ptr<AbfComPhase> XplvPhase() {
        XmlExchangeLibrary x;
        std::shared_ptr<AbfComPhase> ph;
        EXPECT_TRUE(x.XPlvOpen(path(QStringLiteral("Bau.XPLV")), kXPlvLesen, kXPlvGeteilt).ok());
        EXPECT_TRUE(x.XPlvLoad(ph).ok());
        EXPECT_TRUE(x.XPlvClose().ok());
        return ph;
    }
    zk::print::PrintOutputSlot::Scope<Ausgabe> ausgabe;
    ABFComCls engine;
};

TEST_F(LBPreisImport, MatchingPositionsTakeTheSharesAndTheProtocolListsEveryOne) {
    engine.AbfComPhase_ = Preisspiegel();
    // Yes has the protocol printed; the test below that answers No finds no printed lines.
    ui().expectMessage(zk::Txt(46800), zk::MsgAnswer::vbYes);
    // The last two arguments name the bill's shares for the first and the second price share. With
    // 2 and 1, the prices 10 and 5 of 010101A land crosswise: 5 in Anteil1 and 10 in Anteil2.
    ASSERT_TRUE(engine.LBPreisImport(path(QStringLiteral("LB.onlb")), true, true, 2, 1));
    EXPECT_FALSE(engine.AbfComPhase_);
    // 43: share 2 the first, share 1 the second price share.
    EXPECT_EQ(Satz(43).Anteil1, 5);
    EXPECT_EQ(Satz(43).Anteil2, 10);
    EXPECT_EQ(Satz(43).Anteil3, 0);
    // The rows left alone are the one under the other description, the twin, the two with a
    // differing unit and the one marked "+".
    for (const qint32 nr : {41, 44, 45, 46, 48}) EXPECT_EQ(Satz(nr).Anteil1, 99) << nr;
    EXPECT_EQ(Waehrung(), u"EUR   ");
    const auto xplv = XplvPhase();
    ASSERT_TRUE(xplv && xplv->Header && xplv->Header->Preisangaben);
    EXPECT_EQ(xplv->Header->Preisangaben->Waehrung, u"EUR");
    // Headings before their groups, the lines of each group by code.
    QStringList codes;
    for (const QString& z : ausgabe->zeilen) {
        if (z.contains(zk::Txt(9785))) codes << QStringLiteral("1");
        if (z.contains(zk::Txt(9790))) codes << QStringLiteral("2");
        if (z.contains(zk::Txt(9795))) codes << QStringLiteral("3");
        if (z.contains(zk::Txt(10215))) codes << QStringLiteral("4");
        // An entry line starts with a digit and has a blank at index 5, with the position number
        // from index 6 on. Seven characters are taken, so HB010104 appears as HB01010 in the
        // expected list. The length test comes first because at(5) needs a line that long.
        if (z.size() > 6 && z.at(0).isDigit() && z.at(5) == u' ') codes << z.mid(6, 7);
    }
    // 010103C stands in two groups because row 46 has both a differing unit and a price lock, so
    // one row can give more than one entry.
    EXPECT_EQ(codes, (QStringList{QStringLiteral("1"), QStringLiteral("010101A"), QStringLiteral("2"),
                                  QStringLiteral("010101A"), QStringLiteral("HB01010"), QStringLiteral("3"),
                                  QStringLiteral("010102B"), QStringLiteral("010103C"), QStringLiteral("4"),
                                  QStringLiteral("010103C")}))
        << ausgabe->zeilen.join(u'\n').toStdString();
}

TEST_F(LBPreisImport, WithoutChecksEveryMatchIsUpdatedAndOneShareTakesTheSum) {
    // One share: the names go, and split prices add up in share 1 whatever
    // shares were named.
    QByteArray roh = zk::test::ReadFile(path(QStringLiteral("Bau.PLV")));
    // 384 has to equal kLVSatzLaenge, as this reaches into the header record. The 40 bytes of
    // share names from offset 113 end at 153, just where the currency begins, so that stays as it
    // was.
    roh.replace(384 + 113, 40, QByteArray(40, ' '));
    zk::test::WriteFile(path(QStringLiteral("Bau.PLV")), roh);
    engine.AbfComPhase_ = Preisspiegel();
    ui().expectMessage(zk::Txt(46800), zk::MsgAnswer::vbNo);
    // Share 9 does not exist, but with a single share the two numbers are not used and the run is
    // not refused.
    ASSERT_TRUE(engine.LBPreisImport(path(QStringLiteral("LB.onlb")), false, false, 9, 9));
    // Both rows get 10 + 5 = 15; without the checks the twin no longer holds back row 44.
    for (const qint32 nr : {43, 44}) EXPECT_EQ(Satz(nr).Anteil1, 15) << nr;
    EXPECT_EQ(Satz(45).Anteil1, 3);
    // The price lock holds even with the checks switched off.
    EXPECT_EQ(Satz(46).Anteil1, 99);
    EXPECT_EQ(Satz(48).Anteil1, 15);
    EXPECT_EQ(Satz(48).Anteil2, 0);
    // Turning off the checks does not widen the search to rows before "OG", which belong to the
    // other description.
    EXPECT_EQ(Satz(41).Anteil1, 99);
    EXPECT_TRUE(ausgabe->zeilen.isEmpty());
    // The collected protocol lines must be gone too, or they could turn up in a later protocol.
    EXPECT_TRUE(zk::print::ProtokollZeilen::current().zeilen.isEmpty());
}

TEST_F(LBPreisImport, AShareThatDoesNotExistRefusesTheRunBeforeAnythingIsWritten) {
    const QByteArray vorher = zk::test::ReadFile(path(QStringLiteral("Bau.PLV")));
    engine.AbfComPhase_ = Preisspiegel();
    ui().expectMessage(QStringLiteral("Preisanteil 5 gibt es nicht"));
    EXPECT_FALSE(engine.LBPreisImport(path(QStringLiteral("LB.onlb")), false, false, 1, 5));
    EXPECT_EQ(zk::test::ReadFile(path(QStringLiteral("Bau.PLV"))), vorher);
    // The refused run also lets go of the phase, so the next run needs a new one.
    EXPECT_FALSE(engine.AbfComPhase_);
    // Unsplit prices need no share: the price goes to share 1.
    engine.AbfComPhase_ = Preisspiegel(false);
    ui().expectMessage(zk::Txt(46800), zk::MsgAnswer::vbNo);
    EXPECT_TRUE(engine.LBPreisImport(path(QStringLiteral("LB.onlb")), false, false, 0, 7));
    // 15 is the undivided unit price; the numbers 0 and 7 in the call name no existing share and
    // do no harm here.
    EXPECT_EQ(Satz(43).Anteil1, 15);
    // The run before has used up the phase and none is set again, so even valid share numbers give
    // False.
    EXPECT_FALSE(engine.LBPreisImport(path(QStringLiteral("LB.onlb")), false, false, 1, 2));
}

// A record that cannot be written stops the price pass: False, and neither
// the currency nor the exchange file's LV data are written.
TEST_F(LBPreisImport, ARunStoppedInThePricePassLeavesCurrencyAndExchangeFile) {
    EngineSteps schritte = EngineSteps::standard();
    // Replaces the opening step and ignores the mode asked for: the bill is opened with 102, under
    // which the price pass cannot write its records.
    schritte.lvOeffnen = [](qint16) { return LVOeffnen(102); };
    ABFComCls nurLesen(StandardFabrik(), schritte);
    // This engine is built in the test, so it lacks the printout step SetUp gave to the fixture's
    // engine.
    nurLesen.protokollDruck = [] { return std::make_unique<zk::print::PrintEngine>(); };
    nurLesen.AbfComPhase_ = Preisspiegel();
    ui().expectMessage(QStringLiteral("LB.onlb"));
    // The question about the protocol still comes although the price pass has stopped.
    ui().expectMessage(zk::Txt(46800), zk::MsgAnswer::vbNo);
    EXPECT_FALSE(nurLesen.LBPreisImport(path(QStringLiteral("LB.onlb")), false, false, 1, 2));
    EXPECT_EQ(Waehrung(), u"ATS   ");
    const auto xplv = XplvPhase();
    ASSERT_TRUE(xplv && xplv->Header);
    // The header is still the one from SetUp, which had no Preisangaben; a run that got to the end
    // would have added them.
    EXPECT_FALSE(xplv->Header->Preisangaben);
}

// The price export: a group row's entry takes the short text only, a
// position's entry its unit, shares and their sum; the currency, the share
// names and the switch of split prices from the caller.
TEST_F(LBPreisImport, ThePriceExportFillsTheServiceDescriptionMemberByMember) {
    QByteArray roh = zk::test::ReadFile(path(QStringLiteral("Bau.PLV")));
    GLTyp::LVPosSatz anker = Satz(45);
    anker.Anteil2 = 2;
    anker.Anteil3 = 3;
    anker.Anteil4 = 4;
    // The record is replaced by one of the same length, so the rows behind it keep their places.
    roh.replace((45 - 1) * kLVSatzLaenge, kLVSatzLaenge, anker.toBytes());
    zk::test::WriteFile(path(QStringLiteral("Bau.PLV")), roh);
    AbfComPhase lb;
    lb.Header = std::make_shared<AbfComHeader>();
    // One entry for each case: a group row, a position whose kind 0 has to become 5, and a number
    // the bill does not contain.
    for (const auto& [nr, art] : {std::pair{"01", 2}, std::pair{"010102B", 0}, std::pair{"999999", 5}}) {
        auto p = lb.PositionsListe.Add();
        p->PosNr = QString::fromLatin1(nr);
        p->Art = art;
    }
    {
        XmlExchangeLibrary x;
        ASSERT_TRUE(x.XPlvOpen(path(QStringLiteral("Bau.XPLV")), kXPlvLesenSchreiben, kXPlvExklusiv).ok());
        ASSERT_TRUE(x.XPlvSave(lb).ok());
        ASSERT_TRUE(x.XPlvClose().ok());
    }
    // With "1" the export is refused with a message; the same call passes once the mark is "0".
    zk::currentProject().gLVKennzeichen = QStringLiteral("1");
    zk::currentProject().gLVModus = 2;
    ui().expectMessage(zk::Txt(46600));
    EXPECT_FALSE(engine.LBPreisExport(path(QStringLiteral("P.onlb")), true));
    zk::currentProject().gLVKennzeichen = QStringLiteral("0");
    ui().expectMessage(QStringLiteral("P.onlb"));
    ASSERT_TRUE(engine.LBPreisExport(path(QStringLiteral("P.onlb")), true));
    XmlExchangeLibrary x;
    AbfComPhase aus;
    std::shared_ptr<AbfComValidationResults> befund;
    // The written file is read back with a library of its own, so the checks see what is in the
    // file and not the engine's memory.
    ASSERT_TRUE(x.OnlbLoad(aus, path(QStringLiteral("P.onlb")), befund).ok());
    ASSERT_EQ(aus.PositionsListe.Count(), 3);
    const auto og = aus.PositionsListe.GetItem(0);
    EXPECT_EQ(og->TextDaten->Kurztext, u"Obergruppe");
    EXPECT_EQ(og->Art, 2);
    EXPECT_FALSE(og->PositionsPreis);
    const auto p = aus.PositionsListe.GetItem(1);
    EXPECT_EQ(p->TextDaten->Kurztext, u"Anker");
    EXPECT_EQ(p->Art, 5);
    // The unit comes over as the bill stores it, padded with blanks to four characters.
    EXPECT_EQ(p->Einheit, u"St  ");
    ASSERT_TRUE(p->PositionsPreis);
    EXPECT_EQ(p->PositionsPreis->Anteil1, 99);
    EXPECT_EQ(p->PositionsPreis->Anteil2, 2);
    // The sum takes in the four shares of row 45: 99 + 2 + 3 + 4 = 108.
    EXPECT_EQ(p->PositionsPreis->Einheitspreis, 108);
    // The entry without a counterpart in the bill stays in the list, but gets no text.
    EXPECT_FALSE(aus.PositionsListe.GetItem(2)->TextDaten);
    ASSERT_TRUE(aus.Header && aus.Header->Preisangaben);
    EXPECT_EQ(aus.Header->Preisangaben->Waehrung.trimmed(), u"ATS");
    EXPECT_EQ(aus.Header->Preisangaben->Anteilname1.trimmed(), u"Lohn");
    EXPECT_EQ(aus.Header->Preisangaben->Anteilname2.trimmed(), u"Sonstiges");
    EXPECT_TRUE(aus.Header->Preisangaben->Aufgliederung());
    EXPECT_EQ(aus.PhasenArt, 1);
    ASSERT_TRUE(aus.Datentraeger);
    // Only the file name is stored, without the folder it was written to.
    EXPECT_EQ(aus.Datentraeger->Dateiname, u"P.onlb");
    EXPECT_EQ(aus.Datentraeger->Programmversion, u"7.02.648");
}

}  // namespace LBPreisImportTest
