// The billing import: the code checks, service periods and BTC codes into
// the search tables, sheets under free numbers with the protocol, the rows
// as lines (long formulas, comments, variables, ÖNORM rows, empty sheets),
// 600 and 601 rows, a failure after the check, and the billing round trip
// of the fixture's sheets through an ONRE into a second project.
#include <QDir>
#include <QFile>
#include <QRegularExpression>

#include <gtest/gtest.h>

#include "a2063/core/ABFComCls.h"
#include "a2063/core/tests/AbrechnungFixture.h"
#include "a2063/core/tests/KaputteTraeger.h"
#include "a2063/library/XmlExchangeLibrary.h"
#include "base/core/CurrentProject.h"
#include "base/core/TextCatalogue.h"
#include "base/storage/ChainTables.h"
#include "base/storage/Chains.h"
#include "base/storage/ChannelIo.h"
#include "base/storage/RecordFileStore.h"
#include "printengine/core/PrintEngine.h"
#include "printengine/core/PrintOutput.h"
#include "searchtables/core/BTCZusFelderCls.h"
#include "searchtables/core/SuchTabDatei.h"
#include "testsupport/FolderListing.h"

namespace AbrechnungImportTest {

using namespace zk::a2063;
using zk::Txt;

QString Q(const char* t) { return QString::fromUtf8(t); }

class Ausgabe : public zk::print::PrintOutput {
public:
    // Takes the text lines of the printed pages instead of opening a viewer. Returning true tells
    // the print engine that the document was shown.
    bool ShowViewer(const zk::print::PrintDocument& d, const zk::print::ViewerRequest&, bool*) override {
        for (const auto& s : d.pages) zeilen += s.textLines();
        return true;
    }
    // Grows with each printed document and is never emptied here, so a test that runs several
    // imports has to clear it itself before it reads the next protocol.
    QStringList zeilen;
};

// A stored sheet: its record and its lines.
struct Gespeichert {
    // The record is kept whole, so a test can look at fields such as Feld43, Feld59 or Feld121. In
    // `zeilen` the first line is at index 1, and the size is the line count plus one.
    GLTyp::PAVSatz satz;
    QList<GLTyp::FolgeZeile> zeilen;
};

// A test here builds a carrier in memory, writes it with `traeger`, hands the path to
// `engine->ARImport` and then reads the project's files back with `blaetter` and `gruppe`. Reading
// goes through the storage functions and not through the engine, so the expectations rest on what
// was really stored. The protocol that the import prints ends up in `ausgabe`.
class AbrechnungImport : public AbrechnungFixture {
protected:
    void SetUp() override {
        AbrechnungFixture::SetUp();
        // The engine must be replaced before `protokollDruck` is set, because the print factory
        // belongs to the engine object. The factory makes a real print engine, whose pages then
        // reach `ausgabe`.
        engine = std::make_unique<ABFComCls>(StandardFabrik());
        engine->protokollDruck = [] { return std::make_unique<zk::print::PrintEngine>(); };
    }
    // The carrier `phase` as an ONRE file; its path.
    QString traeger(const AbfComPhase& phase) {
        // The file name is the same for each call, so a test holds one carrier at a time. A status
        // other than 0 is reported as a test failure, but the path is still returned and the test
        // goes on.
        XmlExchangeLibrary lib;
        const QString datei = path(Q("Abr.onre"));
        EXPECT_EQ(lib.ARExport(phase, datei).Status, 0);
        return datei;
    }
    // The project's exchange file with its codes.
    void codes(const char* lv, const char* auftrag, const QString& basis = QString()) {
        // An ASSERT that fails in here leaves this helper only; the calling test carries on
        // without a complete exchange file. That is why the store is closed within the helper: the
        // import that follows opens the file afresh.
        AbfComPhase x = Phase();
        x.Header->LVNummer = Q(lv);
        x.Header->AuftragCode = Q(auftrag);
        XmlExchangeLibrary lib;
        // `basis` is a project path without extension. Left empty it means the current project;
        // the round trip passes the path of its second project before that becomes the current
        // one.
        const QString b = basis.isEmpty() ? zk::currentProject().gProjekt : basis;
        ASSERT_TRUE(lib.XPlvOpen(b + Q(".XPLV"), kXPlvSchreiben, kXPlvExklusiv).ok());
        ASSERT_TRUE(lib.XPlvSave(x).ok());
        ASSERT_TRUE(lib.XPlvClose().ok());
    }
    // The default codes are the ones most tests give the project through `codes("LV-1", "A-1")`,
    // so a carrier made without arguments passes the code check. Two empty strings suit a project
    // that has no exchange file.
    static AbfComPhase Traeger(const char* lv = "LV-1", const char* auftrag = "A-1") {
        AbfComPhase p = Phase();
        p.Header->LVNummer = Q(lv);
        p.Header->AuftragCode = Q(auftrag);
        return p;
    }
    // The sheet is entered in the phase at once, and the pointer returned refers to that same
    // entry. Callers therefore add rows to it after this call, often by dereferencing the result
    // directly.
    static std::shared_ptr<AbfComAufmassblatt> Blatt(AbfComPhase& p, const char* nr, const char* titel = "") {
        auto b = p.Aufmassblaetter.Add();
        b->Nummer = Q(nr);
        b->Bezeichnung = Q(titel);
        return b;
    }
    // `Inhalt` is created here for each row, so tests can set a variable or an ÖNORM formula on
    // the returned row without checking it. `ergebnis` is the result the carrier claims; it is not
    // computed from `formel`.
    static std::shared_ptr<AbfComBerechnungszeile> Reihe(AbfComAufmassblatt& b, const char* pos,
                                                         const char* formel, double ergebnis = 0,
                                                         const char* lz = "", const char* kommentar = "") {
        auto z = b.Zeilen.Add();
        z->PosNr = Q(pos);
        z->LZ = Q(lz);
        z->Inhalt = std::make_shared<AbfComFormel>();
        z->Inhalt->FreieFormel = Q(formel);
        z->Inhalt->Ergebnis = ergebnis;
        z->Inhalt->Kommentar = Q(kommentar);
        return z;
    }
    // The sheets of the project at `basis`, in record order.
    std::vector<Gespeichert> blaetter(const QString& basis = QString()) {
        std::vector<Gespeichert> ergebnis;
        QString pav = (basis.isEmpty() ? zk::currentProject().gProjekt : basis) + Q(".PAV");
        // Without a ".PAV" the project has no sheets and the list is empty. Tests of refused
        // carriers count on that when they compare the size with 0.
        if (!QFile::exists(pav)) return ergebnis;
        qint16 kanal = 0, paf = 0;
        qint32 letzter = 0, hoechster = 0;
        bool offen = false, pafOffen = false;
        EXPECT_TRUE(BIBModul01::DB_Open(pav, 102, kanal, letzter, offen));
        QStringList leer;
        QList<qint32> keine;
        qint16 n = 0;
        // The call with mode 0 supplies the channel `paf` and the value `hoechster`, which the
        // calls with mode 1 in the loop need to read the chains. It therefore has to come before
        // the loop.
        EXPECT_TRUE(BIBModul01::DB_Folgedaten(0, pav.chopped(4) + Q(".PAF"), 109, QString(), QString(), paf,
                                              hoechster, leer, keine, n, &pafOffen));
        // Sheets are read from record 11 on. If `letzter` is below 11, the file exists but holds
        // no sheet and the result is empty.
        for (qint32 r = 11; r <= letzter; ++r) {
            QByteArray b(128, '\0');
            EXPECT_TRUE(zk::storage::GetRecord(kanal, r, b).ok());
            // The list is made larger than the 600 lines a sheet may take, since the reading call
            // fills it by index. Index 0 stays unused.
            Gespeichert g{GLTyp::PAVSatz::fromBytes(b), QList<GLTyp::FolgeZeile>(602)};
            QList<qint32> bloecke(603, 0);
            // The chain of a sheet starts at the block named in its record, so the record has to
            // be read before its lines can be.
            bloecke[1] = g.satz.Feld59;
            qint16 anzahl = 0;
            QString flags;
            qint16 markiert = 0;
            // A sheet without lines has 0 here. Its chain is not read and `anzahl` stays 0.
            if (g.satz.Feld59 > 0) {
                EXPECT_TRUE(BIBModul01::DB_FolgedatenZeilenTabelle(1, Q("F"), g.satz.Nr.leftJustified(8), paf,
                                                                   hoechster, g.zeilen, bloecke, anzahl,
                                                                   flags, markiert));
            }
            // Cuts the list to the lines read plus the unused index 0: six lines give size 7, an
            // empty sheet gives size 1.
            g.zeilen.resize(anzahl + 1);
            ergebnis.push_back(g);
        }
        BIBModul01::DB_Close(paf, pafOffen);
        BIBModul01::DB_Close(kanal, offen);
        return ergebnis;
    }
    // The entries of group `art` as "number=name".
    QStringList gruppe(const char* art) {
        // The entries come in record order, not sorted by number, so a comparison with the joined
        // list also checks the order in which the import appended them. Numbers and names are
        // trimmed of their padding, as in "007=202307".
        QStringList l;
        QString pst = path(Q("Bau.PST"));
        qint16 kanal = 0;
        qint32 letzter = 0;
        bool offen = false;
        if (!BIBModul01::DB_Open(pst, 102, kanal, letzter, offen)) return l;
        for (qint32 r = 2; r <= letzter; ++r) {
            GLTyp::PSTSatz e;
            EXPECT_TRUE(SuchTabDatei::Lesen(kanal, r, e));
            if (e.Art == QLatin1String(art)) l << e.Nr.trimmed() + u'=' + e.Bez.trimmed();
        }
        BIBModul01::DB_Close(kanal, offen);
        return l;
    }
    // Keeps the recording output installed for the life of the fixture, that is for one test with
    // all its loops.
    zk::print::PrintOutputSlot::Scope<Ausgabe> ausgabe;
};

TEST_F(AbrechnungImport, TheCodesOfCarrierAndProjectMustAgree) {
    struct Fall {
        const char* name;
        bool xplv;
        const char* lv;
        const char* auftrag;
        const char* fehler;  // the Stelle of the errors, "" accepted
    };
    // In the last case the project has no exchange file, so the carrier's "LV-1" stands against
    // nothing and is refused. The order code is empty on both sides and counts as equal, which
    // leaves "LVCode" as the one expected place.
    const Fall faelle[] = {
        {"equal", true, "LV-1", "A-1", ""},
        {"another order", true, "LV-1", "A-2", "AuftragCode"},
        {"another LV", true, "LV-9", "A-1", "LVCode"},
        {"both", true, "LV-9", "A-9", "LVCode,AuftragCode"},
        {"no codes on either side", false, "", "", ""},
        {"codes only on the carrier", false, "LV-1", "", "LVCode"},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        // Both files may come from the case before. A leftover ".XPLV" would give the project
        // codes it should not have, and a leftover ".PAV" would falsify the count of sheets.
        QFile::remove(path(Q("Bau.XPLV")));
        QFile::remove(path(Q("Bau.PAV")));
        if (f.xplv) codes("LV-1", "A-1");
        AbfComPhase p = Traeger(f.lv, f.auftrag);
        Reihe(*Blatt(p, "1"), "010101010101", "2", 2);
        const bool angenommen = !*f.fehler;
        // The message is announced for refused carriers only; the accepted ones must run without
        // it.
        if (!angenommen) ui().expectMessage(Txt(46860));
        EXPECT_EQ(engine->ARImport(traeger(p)), angenommen);
        EXPECT_EQ(blaetter().size(), angenommen ? 1u : 0u) << "a refused carrier writes nothing";
        if (angenommen) continue;
        QStringList stellen;
        // The protocol names the place of an error in a line such as "Stelle: LVCode". The prefix
        // has 8 characters, so `mid(8)` leaves "LVCode". The places are collected in printed
        // order, which is why the case with both errors expects the LV code first.
        for (const auto& d : ausgabe->zeilen)
            if (d.startsWith(Q("Stelle: "))) stellen << d.mid(8).trimmed();
        EXPECT_EQ(stellen.join(u','), Q(f.fehler));
        // The output outlives the loop pass, so without this the next case would also find the
        // places of this one.
        ausgabe->zeilen.clear();
    }
}

// A carrier refused by its check, or not read at all, leaves the project's
// folder as it was: no file of the sheets, their lines or the search tables;
// so does a run that fails after the check.
TEST_F(AbrechnungImport, ARefusedCarrierLeavesNoFileBehind) {
    // Lists the files named "Bau." only. The carriers the test writes into the same folder have
    // other names and do not disturb the comparison.
    const auto dateien = [this] {
        return QDir(folder()).entryList(QDir::Files, QDir::Name).filter(QRegularExpression(Q("^Bau\\.")));
    };
    // The exchange file has to exist before the listing is taken, or it would itself count as a
    // new file.
    codes("LV-1", "A-1");
    const QStringList vorher = dateien();
    // Without this the comparison would prove nothing, since a ".PAV" already there could not show
    // up as newly made.
    ASSERT_FALSE(vorher.contains(Q("Bau.PAV")));
    AbfComPhase p = Traeger("LV-9", "A-1");
    Reihe(*Blatt(p, "1"), "010101010101", "2", 2);
    ui().expectMessage(Txt(46860));
    EXPECT_FALSE(engine->ARImport(traeger(p)));
    EXPECT_EQ(dateien(), vorher);
    const QString keinTraeger = path(Q("Kein.onre"));
    // Plain text instead of an exchange file: the import fails on reading, before there are any
    // codes to compare, yet answers with the same message as for wrong codes.
    zk::test::WriteFile(keinTraeger, "kein Datenträger");
    ui().expectMessage(Txt(46860));
    EXPECT_FALSE(engine->ARImport(keinTraeger));
    EXPECT_EQ(dateien(), vorher);
    // A failure after the check takes off what the run created.
    AbfComPhase kaputt = Traeger();
    // The codes agree here and the row count is small, so the check lets this carrier through. The
    // column that does not exist is noticed only when the row is turned into a line, and the
    // message then names the sheet.
    auto z = Reihe(*Blatt(kaputt, "2"), "010101010101", "", 1);
    z->Inhalt->ONFormel = std::make_shared<AbfComONFormel>();
    z->Inhalt->ONFormel->Nummer = 12;
    z->Inhalt->ONFormel->SetWert(1, 7, 1.0);  // no such column
    ui().expectMessage(Q("Aufmaßblatt 2"));
    EXPECT_FALSE(engine->ARImport(traeger(kaputt)));
    EXPECT_EQ(dateien(), vorher);
}

// A damaged billing carrier is refused with the carrier's message before
// the project is touched: the project folder byte for byte as it was, no
// sheet, formula or search-table file made, the bill's header not mended.
TEST_F(AbrechnungImport, ADamagedCarrierLeavesTheProjectFolderAsItWas) {
    // The project gets no codes in this test, and the carrier has none either. The undamaged
    // carrier would thus pass the code check, so each refusal below is due to the damage.
    AbfComPhase p = Traeger("", "");
    Reihe(*Blatt(p, "1"), "010101010101", "2", 2);
    const QByteArray heil = zk::test::ReadFile(traeger(p));
    // Leaves out the two carriers that the test writes into the folder itself; everything else in
    // there has to stay equal.
    const auto projekt = [&] { return zk::test::FolderListing(folder(), {Q("Abr.onre"), Q("Kaputt.onre")}); };
    const QStringList vorher = projekt();
    for (const auto& f : A2063Test::KaputteTraeger(heil, "ONRE")) {
        SCOPED_TRACE(f.name);
        const QString datei = path(Q("Kaputt.onre"));
        zk::test::WriteFile(datei, f.datei);
        ui().expectMessage(Txt(46860));
        EXPECT_FALSE(engine->ARImport(datei));
        // Checked in each pass, so that a damaged carrier accepted in silence fails under its own
        // name instead of leaving its expected message to the next one.
        ui().verifyAllUsed();
        EXPECT_EQ(projekt().join(u'\n').toStdString(), vorher.join(u'\n').toStdString());
    }
}

TEST_F(AbrechnungImport, PeriodsAndBTCCodesIntoTheSearchTables) {
    codes("LV-1", "A-1");
    Periode("001", "202301");
    Periode("007", "202307");
    // This code is already stored under another name. The carrier brings it as "7" with the name
    // "Aushub", and the import is expected to rename the entry rather than add a second one.
    SuchEintrag("C", "0007", "alt");
    AbfComPhase p = Traeger();
    // The first month is stored already as 001 and must not be entered again. The second is new
    // and takes the number after the highest one: 007 is followed by 008.
    for (const char* jm : {"202301", "202308"}) {
        auto lz = p.Header->LZListe.Add();
        lz->JahrMonat = Q(jm);
    }
    // Four cases in one list: "7" is padded to the stored "0007"; "123456" does not fit into 4
    // characters and gets the next free number, 0008; the empty code is passed over; the repeated
    // "123456" adds nothing.
    for (const auto& [code, bez] : {std::pair{"7", "Aushub"}, std::pair{"123456", "Beton"},
                                    std::pair{"", "leer"}, std::pair{"123456", "Beton"}}) {
        auto b = p.Header->BTCListe.Add();
        b->Code = Q(code);
        b->Bezeichnung = Q(bez);
    }
    auto blatt = Blatt(p, "1");
    // Each row's period (its month, or none) and BTC code, and the period
    // number and 4 characters its line takes.
    const struct {
        const char* lz;
        const char* akz;
        bool variable;
        // The sixth row has no month and expects 1, not 9: the variable row before it does carry
        // 202309, but is left out of the carrying on. The value comes from the fourth row, whose
        // month 202301 is period 001.
        qint16 periode;
        const char* text4;
    } reihen[] = {
        {"202309", "", false, 9, "    "},
        {"", "", false, 9, "    "},  // a row without period takes the one before
        {"202301", "0007", false, 1, "0007"},
        {"202301", "123456", false, 1, "0008"},
        {"202309", "", true, 0, "    "},  // a variable row has none
        {"", "0007", false, 1, "0007"},
        {"202309", "0007", false, 9, "0007"},
        {"202309", "7", false, 9, "0007"},  // the header's short number, stored as 0007
        {"202309", "07", false, 9, "0007"},
    };
    for (const auto& r : reihen) {
        auto z = Reihe(*blatt, "010101010101", "2", 2, r.lz);
        z->AKZ = Q(r.akz);
        if (r.variable) z->Inhalt->Variable = Q("X");
    }
    Blatt(p, "2");
    ASSERT_TRUE(engine->ARImport(traeger(p)));
    // 202309 appears in no header entry, only in rows, and still becomes an entry of its own. It
    // follows 202308, so the header's months are entered before those of the rows.
    EXPECT_EQ(gruppe("L").join(u','), Q("001=202301,007=202307,008=202308,009=202309"));
    EXPECT_EQ(gruppe("C").join(u','), Q("0007=Aushub,0008=Beton"));
    const auto g = blaetter();
    ASSERT_EQ(g.size(), 2u);
    // One more than the number of rows, because index 0 is unused. The loop below relies on it,
    // hence ASSERT.
    ASSERT_EQ(g[0].zeilen.size(), int(std::size(reihen)) + 1);
    for (int i = 0; i < int(std::size(reihen)); ++i) {
        SCOPED_TRACE(i + 1);
        EXPECT_EQ(g[0].zeilen[i + 1].Flagnummer2, reihen[i].periode);
        EXPECT_EQ(g[0].zeilen[i + 1].Text4, Q(reihen[i].text4));
    }
    // 9 is the highest period number of the sheet and also that of its first and last row.
    EXPECT_EQ(g[0].satz.Feld43, 9);
    EXPECT_EQ(g[1].satz.Feld43, 0) << "a sheet without rows keeps 0";
    EXPECT_EQ(g[1].satz.Feld59, 0);
    EXPECT_EQ(g[0].satz.Kenn, Q("V"));

    // The new code's A 2063 fields.
    QString pst = path(Q("Bau.PST"));
    qint16 kanal = 0;
    qint32 letzter = 0;
    bool offen = false;
    ASSERT_TRUE(BIBModul01::DB_Open(pst, 102, kanal, letzter, offen));
    GLTyp::PSTSatz e;
    // The loop stops at the entry 0008, so `e` still holds it after the channel is closed. Its
    // `ZusFelderBlock` then leads to the additional fields in the ".PLT".
    for (qint32 r = 2; r <= letzter; ++r)
        if (SuchTabDatei::Lesen(kanal, r, e) && e.Art == u"C" && e.Nr.trimmed() == u"0008") break;
    BIBModul01::DB_Close(kanal, offen);
    SuchTabDatei::Zusatzdatei plt;
    ASSERT_TRUE(plt.Oeffnen(path(Q("Bau.PLT"))));
    BTCZusFelderCls felder;
    qint32 ptr = e.ZusFelderBlock;
    ASSERT_TRUE(felder.ReadBTCZuatzFelder(ptr, e.Nr.leftJustified(14), plt.kanal, plt.letzter));
    // The entry itself carries only the short number 0008. The carrier's own code survives in
    // these fields, and it is through them that 0008 can be traced back to 123456.
    EXPECT_EQ(felder.A2063_Nummer(), Q("123456"));
    EXPECT_EQ(felder.A2063_Bezeichnung(), Q("Beton"));
}

TEST_F(AbrechnungImport, SheetsUnderFreeNumbersWithTheirLines) {
    codes("LV-1", "A-1");
    // Occupies the number 1, so that the carrier's first sheet cannot keep its own.
    Blaetter({{"1", "Vorhanden", {{"", "'x'"}}}});
    AbfComPhase p = Traeger();
    auto b1 = Blatt(p, "1", "Keller");
    // The parts are 3 + 13 + 10 + 5.875 + 17 + 45 = 93.875, the result the row claims. The text is
    // too long for the line itself, and the length is asserted below so that an edit to the
    // formula does not quietly turn this into the short case.
    const char* lang = "1,5*2+3,25*4+(7,5-2,5)*2+11,75*0,5+2,125*8+1+2+3+4+5+6+7+8+9";
    ASSERT_EQ(Q(lang).size(), 60);
    Reihe(*b1, "010101010101", lang, 93.875);
    Reihe(*b1, "010101010101", "2*3", 6, "", "Achse A");
    Reihe(*b1, "010101010101", "", 0, "", "nur Notiz");
    auto v = Reihe(*b1, "010101010101", "2*4", 8);
    v->Inhalt->Variable = Q("L");
    auto on = Reihe(*b1, "010101010101", "", 12.5);
    on->Inhalt->ONFormel = std::make_shared<AbfComONFormel>();
    on->Inhalt->ONFormel->Nummer = 12;
    // The ÖNORM row has no free formula, and its single value 2.5 does not equal the claimed 12.5.
    // This shows later that the result was taken over and not worked out.
    on->Inhalt->ONFormel->SetWert(1, 1, 2.5);
    // Placed right behind the row with 12.5 on purpose: a result kept from the previous row would
    // show up here.
    Reihe(*b1, "010101010101", "", 0, "", "danach");
    Blatt(p, "2", "Erdgeschoß");
    ASSERT_TRUE(engine->ARImport(traeger(p)));
    const auto g = blaetter();
    ASSERT_EQ(g.size(), 3u);
    // Number 1 is taken, so the carrier's 1 becomes 2. That in turn takes the number of the
    // carrier's second sheet, which moves on to 3.
    EXPECT_EQ(g[1].satz.Nr.trimmed(), Q("2")) << "the carrier's 1 moves on";
    EXPECT_EQ(g[2].satz.Nr.trimmed(), Q("3")) << "and its 2 after it";
    EXPECT_EQ(g[1].satz.Bez.trimmed(), Q("Keller"));
    EXPECT_GT(g[1].satz.Feld121, 0) << "the A 2063 number and title as additional fields";
    // The protocol must let a reader match new numbers with the carrier's, so old and new numbers
    // and the titles are looked for.
    for (const QString& s : {Q("2"), Q("1"), Q("Keller"), Q("3"), Q("Erdgeschoß")})
        EXPECT_TRUE(ausgabe->zeilen.join(u'|').contains(s)) << s.toStdString();

    const auto& z = g[1].zeilen;
    ASSERT_EQ(z.size(), 7);
    // The long formula is not in the line. The line shows a substitute text with the number 900,
    // and `Lang1` greater than 0 points to where the formula is kept.
    EXPECT_EQ(z[1].Text.trimmed(), Q("@900 ") + Txt(44780));
    EXPECT_EQ(z[1].Ganzzahl, 900);
    EXPECT_EQ(z[1].Kennbuchstabe, Q("1"));
    EXPECT_GT(z[1].Lang1, 0);
    EXPECT_NEAR(z[1].Zahl, 93.88, 1e-9) << "evaluated with the quantity decimals";
    // Formula and comment share one text, joined by " ;". With no formula, as in the next row, the
    // comment stands alone without the separator.
    EXPECT_EQ(z[2].Text.trimmed(), Q("2*3 ;Achse A"));
    EXPECT_DOUBLE_EQ(z[2].Zahl, 6);
    EXPECT_EQ(z[3].Text.trimmed(), Q("nur Notiz"));
    EXPECT_EQ(z[3].Nummer.trimmed(), Q("")) << "a comment alone is an unpositioned line";
    // A variable row is marked by "#" in place of its position number, but its formula is still
    // evaluated: 2*4 gives 8.
    EXPECT_EQ(z[4].Nummer.trimmed(), Q("#"));
    EXPECT_DOUBLE_EQ(z[4].Zahl, 8);
    EXPECT_EQ(z[5].Ganzzahl, 12);
    EXPECT_GT(z[5].Lang1, 0);
    EXPECT_DOUBLE_EQ(z[5].Zahl, 12.5) << "an ÖNORM row takes the carrier's result";
    EXPECT_DOUBLE_EQ(z[6].Zahl, 0) << "a row that evaluates nothing does not take the one before";
}

TEST_F(AbrechnungImport, SixHundredRowsAreWrittenAndMoreAreRefused) {
    codes("LV-1", "A-1");
    for (const int n : {600, 601}) {
        SCOPED_TRACE(n);
        // Removes the sheet of the pass with 600 rows. Otherwise the refused pass would find one
        // sheet instead of none.
        QFile::remove(path(Q("Bau.PAV")));
        AbfComPhase p = Traeger();
        auto b = Blatt(p, "1");
        for (int i = 0; i < n; ++i) Reihe(*b, "010101010101", "1", 1);
        XmlExchangeLibrary lib;
        // `traeger` is not used because it reports any status other than 0 as a failure. For 601
        // rows only the answer of the import matters, so the status of the export is dropped.
        const QString datei = path(Q("Abr.onre"));
        (void)lib.ARExport(p, datei);
        if (n > 600) ui().expectMessage(Txt(46860));
        EXPECT_EQ(engine->ARImport(datei), n == 600);
        const auto g = blaetter();
        ASSERT_EQ(g.size(), n == 600 ? 1u : 0u);
        if (n == 600) {
            // 600 lines and the unused index 0.
            EXPECT_EQ(g[0].zeilen.size(), 601);
        }
    }
}

TEST_F(AbrechnungImport, AFailureAfterTheCheckTakesTheRunsSheetsOff) {
    codes("LV-1", "A-1");
    // Here the ".PAV" exists before the run, so the cleanup may not simply delete the file: it has
    // to remove the new sheets and keep number 5.
    Blaetter({{"5", "Vorhanden", {{"", "'x'"}}}});
    AbfComPhase p = Traeger();
    // This sheet is intact and would be imported on its own. It has to disappear as well, since a
    // failed run must not leave half of the carrier in the project.
    Reihe(*Blatt(p, "1"), "010101010101", "1", 1);
    auto kaputt = Reihe(*Blatt(p, "2"), "010101010101", "", 1);
    kaputt->Inhalt->ONFormel = std::make_shared<AbfComONFormel>();
    kaputt->Inhalt->ONFormel->Nummer = 12;
    kaputt->Inhalt->ONFormel->SetWert(1, 7, 1.0);  // no such column
    ui().expectMessage(Q("Aufmaßblatt 2"));
    EXPECT_FALSE(engine->ARImport(traeger(p)));
    const auto g = blaetter();
    ASSERT_EQ(g.size(), 1u);
    EXPECT_EQ(g[0].satz.Nr.trimmed(), Q("5"));
}

TEST_F(AbrechnungImport, TheBillingRoundTrip) {
    SuchEintrag("C", "C1", "Aushub");
    SuchEintrag("C", "C2", "Beton");
    Periode("001", "202301");
    Periode("002", "202302");
    const char* p1 = "010101010101";
    const char* p2 = "010101010102";
    // The rows mix two positions, two periods and two codes, a pure note, a row without a code and
    // a decimal comma, so that each field compared at the end has differing values to carry.
    Blaetter({{"1",
               "Keller",
               {{p1, "2*3", 6, "C1", 1},
                {"", "'Notiz'", 0, "C2", 2},
                {p2, "4,5", 4.5, "C2", 2},
                {p1, "1+2+3", 6, "C1", 1}},
               1},
              {"2", "Erdgeschoß", {{p2, "10", 10, "C2", 2}, {p2, "3*3", 9, "", 1}}, 2}});
    // The export reports its file with a message even when it succeeds.
    ui().expectMessage(Q("Abr.onre"));
    ARExportArgs a;
    a.strONLVFile = path(Q("Abr.onre"));
    a.LvArt = 3;
    a.auswahl = alles();
    ASSERT_TRUE(engine->ARExport(a));

    // A second project with the same bill of quantities and codes.
    const QString neu = path(Q("Neu"));
    // The ".PST" is deliberately not copied: periods and codes have to come from the carrier.
    // There are no sheets either, so the numbers 1 and 2 are free and can be kept.
    for (const char* ext : {".PLV", ".PLT"}) ASSERT_TRUE(QFile::copy(path(Q("Bau") + Q(ext)), neu + Q(ext)));
    AbfComPhase gelesen;
    {
        // The codes the export wrote are read back from the carrier and given to the second
        // project. Without them the import would refuse the carrier in its code check.
        XmlExchangeLibrary lib;
        std::shared_ptr<AbfComValidationResults> r;
        ASSERT_TRUE(lib.OnreLoad(gelesen, a.strONLVFile, r).ok());
    }
    codes(gelesen.Header->LVNummer.toUtf8().constData(), gelesen.Header->AuftragCode.toUtf8().constData(),
          neu);
    const QString alt = zk::currentProject().gProjekt;
    // The engine works on the current project, so the switch must come before the import. It is
    // not undone, which is why both sets of sheets below are read by their explicit paths.
    zk::currentProject().gProjekt = neu;
    ASSERT_TRUE(engine->ARImport(a.strONLVFile));
    const auto vorher = blaetter(alt);
    const auto nachher = blaetter(neu);
    ASSERT_EQ(vorher.size(), nachher.size());
    for (size_t b = 0; b < vorher.size(); ++b) {
        SCOPED_TRACE(b);
        EXPECT_EQ(nachher[b].satz.Nr, vorher[b].satz.Nr);
        EXPECT_EQ(nachher[b].satz.Bez, vorher[b].satz.Bez);
        // ASSERT, because the loop indexes both lists with the length of the first.
        ASSERT_EQ(nachher[b].zeilen.size(), vorher[b].zeilen.size());
        for (int i = 1; i < vorher[b].zeilen.size(); ++i) {
            SCOPED_TRACE(i);
            const GLTyp::FolgeZeile& v = vorher[b].zeilen[i];
            const GLTyp::FolgeZeile& n = nachher[b].zeilen[i];
            EXPECT_EQ(n.Nummer.trimmed(), v.Nummer.trimmed());
            // Compares period numbers, not months. They agree because the months enter the second
            // project in the same order as in the first, giving 001 and 002 again.
            EXPECT_EQ(n.Flagnummer2, v.Flagnummer2);
            EXPECT_EQ(n.Text4.trimmed(), v.Text4.trimmed());
            EXPECT_EQ(n.Text.trimmed(), v.Text.trimmed());
            EXPECT_DOUBLE_EQ(n.Zahl, v.Zahl);
            EXPECT_EQ(n.Marke.trimmed(), v.Marke.trimmed());
        }
    }
    // The protocol maps each sheet to itself.
    EXPECT_TRUE(ausgabe->zeilen.join(u'|').contains(Q("Erdgeschoß")));
}

TEST_F(AbrechnungImport, TheWorkSectionsAndConversionPeriodsGoIntoTheStore) {
    codes("LV-1", "A-1");
    // A store that keeps what it is given.
    std::vector<LeistungsteilTabellen> geschrieben;
    // Mode 2 keeps a copy of each write; other modes give back the latest copy, so the second step
    // sees the result of the first. Before the first write a read leaves `t` as the caller made
    // it.
    engine->leistungsteilSpeicher = [&](qint16 modus, LeistungsteilTabellen& t) {
        if (modus == 2)
            geschrieben.push_back(t);
        else if (!geschrieben.empty())
            t = geschrieben.back();
    };
    AbfComPhase p = Traeger();
    p.Header->Leistungsteiltabelle = std::make_shared<AbfComLeistungsteiltabelle>();
    for (const qint32 n : {3, 7}) p.Header->Leistungsteiltabelle->Eintraege.Add()->Nummer = n;
    p.Header->Umrechnungstabelle = std::make_shared<AbfComUmrechnungstabelle>();
    auto g = p.Header->Umrechnungstabelle->Gruppen.Add();
    g->Nummer = 1;
    g->GueltigAb = Q("2023.05.01");
    // The rates have no section numbers of their own: they belong to the sections by order, the
    // first to 03 and the second to 07.
    g->Saetze.Add()->Prozent1 = 2;
    g->Saetze.Add()->Prozent1 = 3;
    Blatt(p, "1", "Keller");
    ASSERT_TRUE(engine->ARImport(traeger(p)));
    ASSERT_EQ(geschrieben.size(), 2u) << "the work-section table, then the conversion periods";
    ASSERT_EQ(geschrieben[0].leistungsteile.size(), 2u);
    EXPECT_EQ(geschrieben[0].leistungsteile[1].Nr, Q("07"));
    const auto& u = geschrieben[1].umrechnungen;
    ASSERT_EQ(u.size(), 4u) << "AMF, the period and its two work sections";
    EXPECT_EQ(u[1].Zeitraum, 1);
    // The end of a period comes from the start of the following one. This is the only period, so
    // its name ends open after the dash.
    EXPECT_EQ(u[1].Name.trimmed(), Q("01.05.2023 -"));
    EXPECT_EQ(u[3].Nr, Q("07"));
}

}  // namespace AbrechnungImportTest
