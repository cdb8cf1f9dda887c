// A standard service description taken into a project: ONLB carriers
// written by the file library from phases built here, imported into an
// empty project; the records and chains as stored, the header, a refused
// carrier, a run that stops part-way, and the carrier information read
// without an import.
#include <memory>

#include <QDir>
#include <QFile>
#include <QtEndian>

#include <gtest/gtest.h>

#include "a2063/core/ABFComCls.h"
#include "a2063/core/LVHilfsroutinen.h"
#include "a2063/core/ProjektLV.h"
#include "a2063/core/tests/KaputteTraeger.h"
#include "a2063/library/MemoryExchangeLibrary.h"
#include "a2063/library/XmlExchangeLibrary.h"
#include "base/core/CurrentProject.h"
#include "base/core/QuickPak.h"
#include "base/core/TextCatalogue.h"
#include "base/core/TextUtil.h"
#include "base/storage/ChainTexts.h"
#include "base/storage/Chains.h"
#include "base/storage/ChannelIo.h"
#include "base/storage/FieldAccess.h"
#include "base/storage/RecordFileStore.h"
#include "testsupport/Fixture.h"
#include "testsupport/FolderListing.h"

namespace LBImportTest {

using namespace zk::a2063;

// The kinds 2, 3 and 5 used here come back from the import as records marked "LG", "UG" and two
// blanks. Only kind 5, the position, gets a unit.
std::shared_ptr<AbfComPosition> Eintrag(const QString& nr, qint32 art, const QString& kurz,
                                        const QString& lang = {}, const QString& kommentar = {},
                                        const QString& aenderung = {}) {
    auto p = std::make_shared<AbfComPosition>();
    p->PosNr = nr;
    p->Art = art;
    if (art == 5) p->Einheit = QStringLiteral("m2");
    p->TextDaten = std::make_shared<AbfComTextDaten>();
    p->TextDaten->Kurztext = kurz;
    p->TextDaten->Langtext = lang;
    p->TextDaten->Kommentar = kommentar;
    p->TextDaten->Aenderungstext = aenderung;
    return p;
}

// A service description: key data, title and three entries of which the
// position has every text.
AbfComPhase Leistungsbeschreibung() {
    // The values are chosen so that the import has to convert them: the date "01.07.2021" is
    // stored as "202107" in the records, and the position's short text has typographic marks and
    // is longer than the record's field for it.
    AbfComPhase ph;
    ph.A2063Version = 3;
    ph.Header = std::make_shared<AbfComHeader>();
    ph.Header->Bezeichnung = QStringLiteral("Hochbau");
    ph.Header->LBKenndaten = std::make_shared<AbfComLBKenndaten>();
    ph.Header->LBKenndaten->Bezeichnung = QStringLiteral("LB Hochbau");
    ph.Header->LBKenndaten->LBKennung = QStringLiteral("HB");
    ph.Header->LBKenndaten->LBVersion = QStringLiteral("22");
    ph.Header->LBKenndaten->VersionsDatum = QStringLiteral("01.07.2021");
    ph.PositionsListe.Add(Eintrag(QStringLiteral("01"), 2, QStringLiteral("Baustelle")));
    ph.PositionsListe.Add(Eintrag(QStringLiteral("0101"), 3, QStringLiteral("Einrichtung")));
    ph.PositionsListe.Add(Eintrag(QStringLiteral("010101A"), 5,
                                  QStringLiteral("„Gerüst“ – aufstellen und vorhalten für die ganze Bauzeit, "
                                                 "samt Abbau"),
                                  QStringLiteral("<p>Gerüst nach Norm.</p>"),
                                  QStringLiteral("<p>Hinweis</p>"), QStringLiteral("<p>Neu 2021</p>")));
    return ph;
}

class LBImport : public zk::test::Fixture {
protected:
    void SetUp() override {
        zk::test::Fixture::SetUp();
        // The project is named by its path without an ending; the ".PLV", ".PLT" and ".XPLV" the
        // tests look at stand beside it under the same name.
        zk::currentProject().gProjekt = path(QStringLiteral("Bau"));
        QString plv = path(QStringLiteral("Bau.PLV"));
        qint16 k = 0;
        qint32 l = 0;
        bool o = false;
        // After this the bill holds its header records only. Its last record is
        // kLVErsterPositionsSatz - 1, that is 40, so the first imported entry becomes record 41.
        ASSERT_TRUE(BIBModul01::DB_Open(plv, 999, k, l, o));
        onlb = path(QStringLiteral("Hochbau.onlb"));
        XmlExchangeLibrary bib;
        AbfComValidationResults befund;
        // Tests that need other content save another phase to the same path before they import.
        // The status and the findings are checked separately, since a save reports through both.
        ASSERT_TRUE(bib.OnlbSave(Leistungsbeschreibung(), befund, onlb).ok());
        ASSERT_FALSE(befund.hatFehler());
    }
    // Record `nr` of the bill of quantities.
    GLTyp::LVPosSatz Satz(qint32 nr) {
        QString plv = path(QStringLiteral("Bau.PLV"));
        qint16 k = 0;
        qint32 l = 0;
        bool o = false;
        // The helpers that return a value use EXPECT and not ASSERT, because a failing ASSERT
        // leaves the function with a plain return, which does not compile here.
        EXPECT_TRUE(BIBModul01::DB_Open(plv, 102, k, l, o));
        QByteArray roh(GLTyp::LVPosSatz::kSize, '\0');
        EXPECT_TRUE(zk::storage::GetRecord(k, nr, roh).ok());
        BIBModul01::DB_Close(k, o);
        return GLTyp::LVPosSatz::fromBytes(roh);
    }
    qint32 Letzter() {
        qint32 l = 0;
        // No path is passed, only the ending, so the result depends on the current project set in
        // SetUp.
        EXPECT_TRUE(BIBModul01::DB_GetIndex(l, 0, true, QStringLiteral("PLV")));
        return l;
    }
    QVariant Kopf(qint32 satz, qint16 pos, qint16 laenge) {
        QString plv = path(QStringLiteral("Bau.PLV"));
        qint16 k = 0;
        qint32 l = 0;
        bool o = false;
        EXPECT_TRUE(BIBModul01::DB_Open(plv, 102, k, l, o));
        // For header fields held as text; numbers stored in binary form are read by KopfInt.
        const QVariant v = BIBModul01::DB_ReadField(k, satz, kLVSatzLaenge, pos, laenge);
        BIBModul01::DB_Close(k, o);
        return v;
    }
    // The Integer at position `pos` (from 1) of header record `satz`.
    qint16 KopfInt(qint32 satz, qint16 pos) {
        QString plv = path(QStringLiteral("Bau.PLV"));
        qint16 k = 0;
        qint32 l = 0;
        bool o = false;
        EXPECT_TRUE(BIBModul01::DB_Open(plv, 102, k, l, o));
        QByteArray roh(kLVSatzLaenge, '\0');
        EXPECT_TRUE(zk::storage::GetRecord(k, satz, roh).ok());
        BIBModul01::DB_Close(k, o);
        // Positions count from 1 and the buffer from 0: position 324 is read from the bytes at 323
        // and 324, low byte first. The position must leave room for two bytes within the record.
        return qFromLittleEndian<qint16>(roh.constData() + pos - 1);
    }
    // Reads a text chain of the ".PLT" from its first block `kopf`, as a record stores it. `art`
    // is the mark of the chain's kind and `posNr` the number of the entry that owns it, padded to
    // 14 characters.
    QString Kette(qint32 kopf, const QString& art, const QString& posNr) {
        QString plt = path(QStringLiteral("Bau.PLT"));
        qint16 k = 0;
        qint32 h = 0;
        QStringList z;
        QList<qint32> b;
        qint16 n = 0;
        bool o = false;
        // This call is made for the channel k and the value h, which the read of the text lines
        // below needs.
        EXPECT_TRUE(BIBModul01::DB_Folgedaten(0, plt, 103, {}, {}, k, h, z, b, n, &o));
        QList<qint32> bloecke(10002, 0);
        // The block list is used from index 1, which is also the first argument of DB_TextLines;
        // index 0 stays unused.
        bloecke[1] = kopf;
        QString text;
        EXPECT_TRUE(
            BIBModul01::DB_TextLines(1, 103, art, BIBModul01::PadRight(posNr, 14), k, h, bloecke, text, 32));
        BIBModul01::DB_Close(k, o);
        return text;
    }
    QString onlb;
};

TEST_F(LBImport, EntriesBecomeRecordsWithTheirChainsAndTheHeaderTakesTheKeyData) {
    ABFComCls engine;
    ASSERT_TRUE(engine.LBImport(onlb));
    // 40 header records and three entries make 43.
    EXPECT_EQ(Letzter(), 43);
    const QStringList kenn{QStringLiteral("LG"), QStringLiteral("UG"), QStringLiteral("  ")};
    for (qint32 i = 0; i < 3; ++i) {
        const GLTyp::LVPosSatz s = Satz(41 + i);
        SCOPED_TRACE(s.PosNr.toStdString());
        EXPECT_EQ(s.Kenn, kenn[i]);
        // Each record carries its own number, so a record must not be moved without changing this
        // field.
        EXPECT_EQ(s.SatzNr, 41 + i);
        EXPECT_EQ(s.Feld73, u"HB");
        EXPECT_EQ(s.Feld75, u"22");
        // Year and month of the version date "01.07.2021"; the day is dropped.
        EXPECT_EQ(s.Feld77, u"202107");
        EXPECT_EQ(s.Feld83, s.PosNr.left(7));
        EXPECT_EQ(s.Feld96, u"A");
        EXPECT_TRUE(zk::GetBit(s.Feld100, 11));
    }
    const GLTyp::LVPosSatz lg = Satz(41);
    EXPECT_EQ(lg.PosNr.trimmed(), u"01");
    EXPECT_EQ(lg.Einheit, u"    ");
    // An entry without texts keeps 0 as the start of its chains, so 0 has to be read as "no chain"
    // and not as a block number.
    EXPECT_EQ(lg.Feld225, 0);
    EXPECT_EQ(lg.Feld233, 0);
    EXPECT_EQ(lg.Feld257, 0);
    const GLTyp::LVPosSatz pos = Satz(43);
    EXPECT_EQ(pos.PosNr.trimmed(), u"010101A");
    EXPECT_EQ(pos.Einheit, u"m2  ");
    // The marks are replaced by plain ones before the text is cut, and the cut falls at the end of
    // a word: 43 characters are kept here, as "ganze" would no longer fit.
    EXPECT_EQ(pos.Kurztext, QStringLiteral("\"Gerüst\" - aufstellen und vorhalten für die"));
    ASSERT_GT(pos.Feld225, 1);
    ASSERT_GT(pos.Feld233, 1);
    ASSERT_GT(pos.Feld257, 1);
    ASSERT_GT(pos.Feld360, 1);
    // Each text has its own start field and its own mark: the long text Feld225 with "L", the
    // comment Feld257 with "N", the change text Feld233 with a blank. The paragraph tags of the
    // carrier are not part of the stored text.
    EXPECT_EQ(Kette(pos.Feld225, QStringLiteral("L"), pos.PosNr).trimmed(), u"Gerüst nach Norm.");
    EXPECT_EQ(Kette(pos.Feld257, QStringLiteral("N"), pos.PosNr).trimmed(), u"Hinweis");
    EXPECT_EQ(Kette(pos.Feld233, QStringLiteral(" "), pos.PosNr).trimmed(), u"Neu 2021");
    EXPECT_EQ(Kopf(2, 13, 43).toString().trimmed(), u"LB Hochbau");
    EXPECT_EQ(Kopf(2, 170, 1).toString(), u"0");
    EXPECT_EQ(KopfInt(2, 324), -1);
    EXPECT_EQ(KopfInt(4, 355), 2);
    // The year of the version date, held in the header as a binary number.
    EXPECT_EQ(KopfInt(17, 217), 2021);
    // The import itself switches the project to mode 2. LBExport asks for this mode, which is why
    // the round trips below set only gLVKennzeichen.
    EXPECT_EQ(zk::currentProject().gLVModus, 2);
    EXPECT_TRUE(QFile::exists(path(QStringLiteral("Bau.XPLV"))));
    EXPECT_EQ(engine.AbfComObj_->Fortschritt().Max(), 23);
}

// The carrier's pictures land in the picture folder only; a name that is no
// plain name is refused as an internal warning.
TEST_F(LBImport, PicturesGoIntoThePictureFolderAndNoWhereElse) {
    AbfComPhase ph = Leistungsbeschreibung();
    // Seen from "Bau.tqdocs/_LVImages", "../../boese" would lead to the project folder itself,
    // which is the folder searched below. The folder ".." given by the carrier must have no effect
    // either.
    for (const QString& id : {QStringLiteral("plan.png"), QStringLiteral("../../boese")}) {
        auto g = ph.Header->Grafiken.Add();
        g->Id = id;
        g->Ordner = QStringLiteral("..");
        g->Daten = "PNG";
    }
    XmlExchangeLibrary bib;
    AbfComValidationResults befund;
    ASSERT_TRUE(bib.OnlbSave(ph, befund, onlb).ok());
    ABFComCls engine;
    // A refused picture does not fail the import; it shows only in the findings, which are
    // searched below for the name.
    ASSERT_TRUE(engine.LBImport(onlb));
    EXPECT_EQ(zk::test::ReadFile(path(QStringLiteral("Bau.tqdocs/_LVImages/plan.png"))), "PNG");
    EXPECT_EQ(QDir(folder()).entryList(QDir::Files | QDir::NoDotAndDotDot).filter(QStringLiteral("boese")),
              QStringList{});
    ASSERT_TRUE(engine.AbfComValidationResults_);
    bool gewarnt = false;
    for (int i = 0; i < engine.AbfComValidationResults_->Meldungen.Count(); ++i)
        gewarnt |= engine.AbfComValidationResults_->Meldungen.GetItem(i)->Text.contains(u"../../boese");
    EXPECT_TRUE(gewarnt);
    // The phase held by the engine names the folder in which the picture was really put, no longer
    // the one from the carrier.
    EXPECT_EQ(engine.AbfComPhase_->Header->Grafiken.GetItem(0)->Ordner, u"_LVImages");
}

TEST_F(LBImport, TheSameCarrierTwiceGivesEveryEntryTwice) {
    ABFComCls engine;
    ASSERT_TRUE(engine.LBImport(onlb));
    ASSERT_TRUE(engine.LBImport(onlb));
    // Nothing is matched against entries already there: the second run appends its three records
    // behind record 43, which gives 46.
    ASSERT_EQ(Letzter(), 46);
    for (qint32 i = 0; i < 3; ++i) EXPECT_EQ(Satz(41 + i).PosNr, Satz(44 + i).PosNr);
    // The appended records are numbered on from the end of the bill and do not repeat the numbers
    // of the first run.
    EXPECT_EQ(Satz(46).SatzNr, 46);
}

TEST_F(LBImport, AMissingFileOrExchangeObjectIsReportedAndChangesNothing) {
    ABFComCls engine;
    const QString fehlt = path(QStringLiteral("Fehlt.onlb"));
    ui().expectMessage(fehlt);
    EXPECT_FALSE(engine.LBImport(fehlt));
    // Without an exchange object the import has to stop with its own message, although the carrier
    // exists and is sound.
    engine.AbfComObj_.reset();
    ui().expectMessage(zk::Txt(46590));
    EXPECT_FALSE(engine.LBImport(onlb));
    // Still the last header record: neither of the two refused calls has added an entry.
    EXPECT_EQ(Letzter(), kLVErsterPositionsSatz - 1);
}

// A damaged service description is refused with the carrier's message
// before the project is touched: the project folder byte for byte as it
// was, no text file made.
TEST_F(LBImport, ADamagedCarrierLeavesTheProjectFolderAsItWas) {
    ABFComCls engine;
    const auto projekt = [&] {
        // The two carriers are left out of the listing, since "Kaputt.onlb" is written anew for
        // each damage and would count as a change of the project.
        return zk::test::FolderListing(folder(),
                                       {QStringLiteral("Hochbau.onlb"), QStringLiteral("Kaputt.onlb")});
    };
    const QStringList vorher = projekt();
    // The same engine takes every damaged form in turn, so a refusal must also leave the engine
    // able to refuse the next one.
    for (const auto& f : A2063Test::KaputteTraeger(zk::test::ReadFile(onlb), "ONLB")) {
        SCOPED_TRACE(f.name);
        const QString datei = path(QStringLiteral("Kaputt.onlb"));
        zk::test::WriteFile(datei, f.datei);
        ui().expectMessage(zk::Txt(46860));
        EXPECT_FALSE(engine.LBImport(datei));
        // Checked within the loop, so that a message that did not come is reported under the
        // damage it belongs to.
        ui().verifyAllUsed();
        EXPECT_EQ(projekt().join(u'\n').toStdString(), vorher.join(u'\n').toStdString());
    }
}

// A run that stops at its third entry: both project files as they were
// before, no exchange file, the header untouched, and the entry named.
TEST_F(LBImport, ARunStoppedPartWayLeavesTheProjectAsItWas) {
    EngineSteps schritte = EngineSteps::standard();
    int aufrufe = 0;
    // The step counts its calls through a reference, so aufrufe has to outlive the engine that
    // gets the steps. The first two entries are written by the real routine; the third, "010101A",
    // fails.
    schritte.kurztextSchreiben = [&aufrufe](GLTyp::LVPosSatz& satz, const QString& kurz, qint16 k,
                                            qint32& h) {
        if (++aufrufe == 3) return false;
        return LVKurztextSchreiben(satz, kurz, k, h);
    };
    {
        // Twice, so that the header reader's repair of a blank numbering
        // mask is made before the files are taken as they were.
        ABFComCls vorher;
        ASSERT_TRUE(vorher.LBImport(onlb));
        ASSERT_TRUE(vorher.LBImport(onlb));
    }
    // The bill already holds six entries here. The stopped run therefore has to take back only its
    // own additions, and emptying the files would not pass.
    const QByteArray plv = zk::test::ReadFile(path(QStringLiteral("Bau.PLV")));
    const QByteArray plt = zk::test::ReadFile(path(QStringLiteral("Bau.PLT")));
    // The earlier runs have left a ".XPLV". It is removed so that a file found at the end could
    // only come from the stopped run.
    ASSERT_TRUE(QFile::remove(path(QStringLiteral("Bau.XPLV"))));
    ABFComCls engine(StandardFabrik(), schritte);
    ui().expectMessage(QStringLiteral("010101A"));
    EXPECT_FALSE(engine.LBImport(onlb));
    EXPECT_EQ(zk::test::ReadFile(path(QStringLiteral("Bau.PLV"))), plv);
    EXPECT_EQ(zk::test::ReadFile(path(QStringLiteral("Bau.PLT"))), plt);
    EXPECT_FALSE(QFile::exists(path(QStringLiteral("Bau.XPLV"))));
    // The progress display has to be closed on the way out of a failed run too.
    EXPECT_FALSE(engine.AbfComObj_->Fortschritt().sichtbar());
}

// The header of an ONLV without an import, by the ending in either case;
// another ending loads nothing and keeps the findings held.
TEST_F(LBImport, CarrierInformationByTheFileEnding) {
    AbfComPhase lv = Leistungsbeschreibung();
    lv.PhasenArt = 2;
    XmlExchangeLibrary bib;
    AbfComValidationResults befund;
    for (const QString& name : {QStringLiteral("Bau.onlv"), QStringLiteral("BAU2.ONLV")}) {
        ASSERT_TRUE(bib.OnlvSave(lv, befund, path(name), {}).ok());
        // A new engine for each name, so that the phase and the findings checked below can only
        // come from this carrier.
        ABFComCls engine;
        const auto kopf = engine.GetA2063Infos(path(name));
        ASSERT_TRUE(kopf) << name.toStdString();
        EXPECT_EQ(kopf->LBKenndaten ? kopf->LBKenndaten->LBKennung : QString(), u"HB");
        EXPECT_TRUE(engine.AbfComPhase_);
        EXPECT_TRUE(engine.AbfComValidationResults_);
    }
    ABFComCls engine;
    // The findings are compared as pointers: the same object has to be held afterwards, not merely
    // one with equal content.
    auto alt = std::make_shared<AbfComValidationResults>();
    engine.AbfComValidationResults_ = alt;
    EXPECT_FALSE(engine.GetA2063Infos(onlb));
    // A carrier with another ending gives no header, yet the engine holds a phase after the call.
    EXPECT_TRUE(engine.AbfComPhase_);
    EXPECT_EQ(engine.AbfComValidationResults_, alt);
    // Here the ending is accepted but the file is missing. This is reported before anything is
    // read, so the findings held stay, unlike after a failed read, which clears them.
    ui().expectMessage(QStringLiteral("Fehlt.onpr"));
    EXPECT_FALSE(engine.GetA2063Infos(path(QStringLiteral("Fehlt.onpr"))));
    EXPECT_EQ(engine.AbfComValidationResults_, alt);
    engine.AbfComObj_.reset();
    ui().expectMessage(zk::Txt(46590));
    // "Bau.onlv" exists from the loop above, so the missing exchange object is the only reason for
    // this refusal.
    EXPECT_FALSE(engine.GetA2063Infos(path(QStringLiteral("Bau.onlv"))));
}

// The entries of a phase as the two runs carry them, numbers trimmed; with
// `ersetzt` the short texts as the import stores them, typographic marks
// replaced.
std::vector<std::string> Eintraege(const AbfComPhase& ph, bool ersetzt = false) {
    std::vector<std::string> z;
    for (int i = 0; i < ph.PositionsListe.Count(); ++i) {
        const auto p = ph.PositionsListe.GetItem(i);
        // Works on a copy, so that replacing the marks leaves the phase of the caller as it is. An
        // entry without text data counts as one with empty texts.
        AbfComTextDaten t = p->TextDaten ? *p->TextDaten : AbfComTextDaten{};
        if (ersetzt) BIBModul01::SonderzeichenErsetzen(t.Kurztext);
        // Number and unit are trimmed because the records hold them padded, "m2" as "m2  ".
        const QStringList felder{
            p->PosNr.trimmed(), QString::number(p->Art), p->Einheit.trimmed(), t.Kurztext, t.Langtext,
            t.Kommentar,        t.Aenderungstext};
        z.push_back(felder.join(u'|').toStdString());
    }
    return z;
}

// ONLB A into an empty project and out again as B: B's phase equals A's in
// what the import and the export carry; a second export with the same
// engine holds its own entries only.
TEST_F(LBImport, AServiceDescriptionComesBackAsItWasTakenIn) {
    ABFComCls engine;
    ASSERT_TRUE(engine.LBImport(onlb));
    // The export takes only kind "0" in mode 2. The import has set the mode; the kind has to be
    // set here.
    zk::currentProject().gLVKennzeichen = QStringLiteral("0");
    const QString b = path(QStringLiteral("B.onlb"));
    // If the engine kept the entries of the first export, the second would write six instead of
    // three. B is read only after the second run.
    for (int lauf = 0; lauf < 2; ++lauf) {
        ui().expectMessage(b);
        ASSERT_TRUE(engine.LBExport(b));
    }
    XmlExchangeLibrary bib;
    AbfComPhase zurueck;
    std::shared_ptr<AbfComValidationResults> befund;
    ASSERT_TRUE(bib.OnlbLoad(zurueck, b, befund).ok());
    const AbfComPhase a = Leistungsbeschreibung();
    // The long texts have to come back with their tags, although the chains in the project hold
    // them without.
    EXPECT_EQ(Eintraege(zurueck), Eintraege(a, true));
    ASSERT_TRUE(zurueck.Header && zurueck.Header->LBKenndaten);
    EXPECT_EQ(zurueck.Header->LBKenndaten->LBKennung, u"HB");
    // The records keep only year and month, but the date comes back with its day.
    EXPECT_EQ(zurueck.Header->LBKenndaten->VersionsDatum, a.Header->LBKenndaten->VersionsDatum);
    EXPECT_EQ(zurueck.A2063Version, 3);
    EXPECT_EQ(zurueck.PhasenArt, 0);
    // The phase built here has no carrier data; the export adds them and enters the name of the
    // file it writes, without its path.
    ASSERT_TRUE(zurueck.Datentraeger);
    EXPECT_EQ(zurueck.Datentraeger->Dateiname, u"B.onlb");
}

// Only a bill of quantities of kind 0 in mode 2 is written; a record the
// ".XPLV" does not hold and a "--" record give no entry.
TEST_F(LBImport, TheExportTakesOnlyWhatTheServiceDescriptionHolds) {
    ABFComCls engine;
    const QString b = path(QStringLiteral("B.onlb"));
    // Each pair breaks one of the two conditions and keeps the other, so both are shown to be
    // needed.
    for (const auto& [art, modus] :
         {std::pair{QStringLiteral("1"), qint16(2)}, std::pair{QStringLiteral("0"), qint16(0)}}) {
        zk::currentProject().gLVKennzeichen = art;
        zk::currentProject().gLVModus = modus;
        ui().expectMessage(zk::Txt(46600));
        EXPECT_FALSE(engine.LBExport(b));
    }
    EXPECT_FALSE(QFile::exists(b));
    AbfComPhase ph = Leistungsbeschreibung();
    ph.PositionsListe.Add(Eintrag(QStringLiteral("--"), 6, QStringLiteral("Trenner")));
    // This entry has to stay the last one in the list: the block below removes the last entry of
    // the ".XPLV" and relies on its being "010102A".
    ph.PositionsListe.Add(Eintrag(QStringLiteral("010102A"), 5, QStringLiteral("Zweite")));
    XmlExchangeLibrary bib;
    AbfComValidationResults befund;
    ASSERT_TRUE(bib.OnlbSave(ph, befund, onlb).ok());
    ASSERT_TRUE(engine.LBImport(onlb));
    // The ".XPLV" loses the last entry: its record stays in the bill.
    {
        auto xplv = std::make_shared<AbfComPhase>();
        XmlExchangeLibrary x;
        ASSERT_TRUE(x.XPlvOpen(path(QStringLiteral("Bau.XPLV")), kXPlvLesenSchreiben, kXPlvExklusiv).ok());
        ASSERT_TRUE(x.XPlvLoad(xplv).ok());
        // Only the ".XPLV" is changed, so the bill and the exchange file now differ by one
        // position.
        ASSERT_TRUE(xplv->PositionsListe.RemoveAt(xplv->PositionsListe.Count() - 1));
        ASSERT_TRUE(x.XPlvSave(*xplv).ok());
        // The file is held exclusively and has to be closed before the export below needs it.
        ASSERT_TRUE(x.XPlvClose().ok());
    }
    zk::currentProject().gLVKennzeichen = QStringLiteral("0");
    ui().expectMessage(b);
    ASSERT_TRUE(engine.LBExport(b));
    AbfComPhase zurueck;
    std::shared_ptr<AbfComValidationResults> gelesen;
    ASSERT_TRUE(bib.OnlbLoad(zurueck, b, gelesen).ok());
    // Of five imported entries three come out: "--" is left out for its kind, and "010102A"
    // because the ".XPLV" no longer knows it.
    EXPECT_EQ(Eintraege(zurueck), Eintraege(Leistungsbeschreibung(), true));
}

// A position's graphic goes in with its picture and comes out again in
// the carrier's header and the position's list.
TEST_F(LBImport, APositionsGraphicMakesTheRoundTrip) {
    AbfComPhase ph = Leistungsbeschreibung();
    auto g = ph.Header->Grafiken.Add();
    g->Id = QStringLiteral("detail.png");
    g->Bezeichnung = QStringLiteral("Detail");
    g->Daten = "PNGDATA";
    // The position holds only a link with the Id; the picture's data stand once in the header.
    // Index 2 is the position "010101A", behind the two headings.
    auto link = ph.PositionsListe.GetItem(2)->Grafiken.Add();
    link->Id = QStringLiteral("detail.png");
    XmlExchangeLibrary bib;
    AbfComValidationResults befund;
    ASSERT_TRUE(bib.OnlbSave(ph, befund, onlb).ok());
    ABFComCls engine;
    ASSERT_TRUE(engine.LBImport(onlb));
    zk::currentProject().gLVKennzeichen = QStringLiteral("0");
    const QString b = path(QStringLiteral("B.onlb"));
    ui().expectMessage(b);
    ASSERT_TRUE(engine.LBExport(b));
    AbfComPhase zurueck;
    std::shared_ptr<AbfComValidationResults> gelesen;
    ASSERT_TRUE(bib.OnlbLoad(zurueck, b, gelesen).ok());
    ASSERT_TRUE(zurueck.Header);
    ASSERT_EQ(zurueck.Header->Grafiken.Count(), 1);
    EXPECT_EQ(zurueck.Header->Grafiken.GetItem(0)->Id, u"detail.png");
    EXPECT_EQ(zurueck.Header->Grafiken.GetItem(0)->Daten, "PNGDATA");
    ASSERT_EQ(zurueck.PositionsListe.Count(), 3);
    // The link has to come back at the same entry and under the same Id, or the position could no
    // longer be matched with its picture in the header.
    const auto& links = zurueck.PositionsListe.GetItem(2)->Grafiken;
    ASSERT_EQ(links.Count(), 1);
    EXPECT_EQ(links.GetItem(0)->Id, u"detail.png");
}

// ONPR carriers by their ending in either case, and a failed read: the
// message with the library's error, phase and findings cleared.
TEST_F(LBImport, CarrierInformationOfPriceCarriersAndAFailedRead) {
    auto store = std::make_shared<MemoryExchangeStore>();
    auto bibliothek = std::make_unique<MemoryExchangeLibrary>(store);
    // The plain pointer has to be taken before the library is moved into the engine. It is used
    // below to set the fault and is valid only while the engine keeps the library.
    MemoryExchangeLibrary* bib = bibliothek.get();
    ABFComCls engine(
        [&bibliothek](AbfComStatus&) -> std::unique_ptr<AbfComObj> { return std::move(bibliothek); });
    auto pr = std::make_shared<AbfComPhase>(Leistungsbeschreibung());
    for (const QString& name : {QStringLiteral("Preis.onpr"), QStringLiteral("PREIS2.ONPR")}) {
        // The content comes from the store in memory, but the file has to exist on disk as well,
        // since a missing one is refused before the library is asked. What stands in it does not
        // matter.
        zk::test::WriteFile(path(name), "x");
        store->ablegen(path(name), {TraegerArt::ONPR, pr});
        const auto kopf = engine.GetA2063Infos(path(name));
        ASSERT_TRUE(kopf) << name.toStdString();
        EXPECT_EQ(kopf->LBKenndaten->LBKennung, u"HB");
    }
    // From here on loading fails although file and stored phase are still there, so the refusal
    // comes from the read itself.
    bib->fehlerBei(MemoryExchangeLibrary::Fehlerstelle::Laden);
    ui().expectMessage(QStringLiteral("Testfehler"));
    EXPECT_FALSE(engine.GetA2063Infos(path(QStringLiteral("Preis.onpr"))));
    // After a failed read the engine must not go on holding the phase of the carrier loaded
    // before, or a caller could take it for the new one.
    EXPECT_FALSE(engine.AbfComPhase_);
    EXPECT_FALSE(engine.AbfComValidationResults_);
}

}  // namespace LBImportTest
