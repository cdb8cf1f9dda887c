// The export of a bill of quantities as a data carrier: the carrier read
// back equals the expected phase, a second export gives the same file apart
// from its date, an empty gap makes the carrier an error and deletes it,
// only warnings keep it, the position checks as a table, the service
// description's numbers and a path outside the master-data folder.
#include <QDir>
#include <QFile>
#include <QRegularExpression>

#include <gtest/gtest.h>

#include "a2063/core/ExchangeHost.h"
#include "a2063/core/LVExportPruefung.h"
#include "a2063/core/ProjektLV.h"
#include "a2063/core/Zusatzangebote.h"
#include "a2063/core/tests/LVExportFixture.h"
#include "a2063/library/A2063XmlForm.h"
#include "a2063/library/AbfComFieldOps.h"
#include "a2063/library/XmlExchangeLibrary.h"
#include "base/core/AppHelper.h"
#include "base/core/CurrentProject.h"
#include "base/core/FolderSettings.h"
#include "base/core/ProgramIdentity.h"
#include "base/core/Rounding.h"
#include "base/core/TextCatalogue.h"
#include "base/storage/ChannelIo.h"
#include "base/storage/HeaderIo.h"
#include "base/storage/RecordFileStore.h"
#include "printengine/core/PrintEngine.h"

namespace LVExportTest {

using namespace zk::a2063;

QString Q(const char* t) { return QString::fromUtf8(t); }

class LVExport : public LVExportFixture {
protected:
    // Gives the arguments shared by the tests; a test that needs another kind or a subcontractor
    // quote changes its own copy before exporting.
    LVExportArgs exportArgs() const {
        LVExportArgs a;
        a.strONLVFile = path(Q("Bau.onlv"));
        a.LvArt = 3;
        a.bExportPA = true;
        // The method is const, which makes the member `wandler` const here, while the argument
        // takes a pointer to a changeable converter.
        a.ctlOnXHTMLEdit = const_cast<XhtmlConverter*>(&wandler);
        return a;
    }
    // Messages of the last export with `schwere`, as "number: text".
    QStringList meldungen(qint32 schwere) const {
        // Severity 0 is an error, which costs the carrier, and 1 is a warning, which doesn't. The
        // position number is trimmed so that tests can name it without its padding.
        QStringList l;
        for (const auto& m : engine->AbfComValidationResults_->Meldungen)
            if (m->Schwere == schwere) l << m->Stelle.trimmed() + Q(": ") + m->Text;
        return l;
    }
};

// The phase the fixture's bill of quantities gives, built by hand: every
// member the fill and the export set.
AbfComPhase ErwartetePhase(const QString& datei) {
    // Nothing here is taken from the export's result, so a member the export forgets or fills
    // differently shows up as a difference. A change to the fixture's standard entries has to be
    // repeated here.
    AbfComPhase p;
    p.A2063Version = 3;
    // The phase kind is not the LvArt of the arguments: LvArt 3 becomes 4 here, and LvArt 9
    // becomes 10 in the additional-offer test.
    p.PhasenArt = 4;
    p.Header = std::make_shared<AbfComHeader>();
    auto& preise = *(p.Header->Preisangaben = std::make_shared<AbfComPreisangaben>());
    preise.Waehrung = Q("EUR");
    preise.Anteilname1 = Q("Lohn");
    preise.Anteilname2 = Q("Sonstiges");
    // This rate of 20 percent is the factor 1.2 in the offer price further down.
    p.Header->UStListe.Add()->Satz = 20;
    // The project supplies no service parts: an empty table.
    p.Header->Leistungsteiltabelle = std::make_shared<AbfComLeistungsteiltabelle>();
    p.Datentraeger = std::make_shared<AbfComDatentraeger>();
    p.Datentraeger->Dateiname = datei;
    // The carrier is stamped with the day of the export, so the expectation can't use a fixed
    // date.
    p.Datentraeger->Datum = QDate::currentDate();
    const auto& prog = zk::programIdentity();
    p.Datentraeger->Programm =
        Q("%1 %2.%3").arg(prog.gProgName).arg(prog.gVersionMajor).arg(prog.gVersionMinor);
    p.Datentraeger->Programmversion = Q("7.02.648");
    // The defaults serve the five level rows, which give only number, kind and short text.
    struct E {
        const char* nr;
        qint32 art;
        const char* kurz;
        const char* einheit = "";
        double menge = 0, a1 = 0, a2 = 0, frei = 0;
        qint32 variante = 0, gruppe = 0;
        const char* kennung = "";
    };
    // The rows stand in the order of the records, parents before children, and the index matters
    // because item 5 is addressed directly below. The kind follows from the length of the number:
    // two digits are kind 0, and each further pair adds one, up to twelve digits for kind 5. The
    // free quantity is twice the quantity in every position.
    const E eintraege[] = {{"01", 0, "Baumeister"},
                           {"0101", 1, "Erdarbeiten"},
                           {"010101", 2, "Aushub"},
                           {"01010101", 3, "Handaushub"},
                           {"0101010101", 4, "Grundtext"},
                           {"010101010101", 5, "Aushub Klasse 3", "m3  ", 12.5, 10, 2.5, 25},
                           {"010101010102", 5, "Aushub Klasse 4", "m3  ", 3, 0.01, 0, 6},
                           {"010101010103", 5, "Wahlposition", "St  ", 1, 5, 0, 2, 2, 1, "V1"},
                           {"010101010104", 5, "Eventualposition", "St  ", 2, 7, 1, 4, 3},
                           {"010101010105", 5, "Ohne Menge", "PA  ", 0, 1, 0, 0}};
    // The sum runs over 12.5 * 12.5 = 156.25 and 3 * 0.01 = 0.03, and the position without
    // quantity adds 0. The total price is therefore 156.28.
    double gesamt = 0;
    for (const E& e : eintraege) {
        auto pos = p.PositionsListe.Add();
        // Numbers are held padded with blanks to 14 characters, so "01" is followed by twelve
        // blanks.
        pos->PosNr = Q(e.nr).leftJustified(14);
        pos->Art = e.art;
        pos->TextDaten = std::make_shared<AbfComTextDaten>();
        pos->TextDaten->Kurztext = Q(e.kurz);
        pos->TextDaten->TextArt = e.art <= 1 ? 0 : 2;  // not for "HG" and "OG"
        pos->Kennzahl = 1;
        pos->Kennbuchstabe = Q(" ");
        // Levels end here and keep no price object at all, which differs from a price object full
        // of zeros.
        if (e.art != 5) continue;
        pos->Einheit = Q(e.einheit);
        pos->Menge = e.menge;
        pos->FreieMenge = e.frei;
        pos->Variantenart = e.variante;
        pos->Variantengruppe = e.gruppe;
        pos->Variantenkennung = Q(e.kennung);
        pos->PositionsPreis = std::make_shared<AbfComPositionPreis>();
        pos->PositionsPreis->Anteil1 = e.a1;
        pos->PositionsPreis->Anteil2 = e.a2;
        pos->PositionsPreis->Einheitspreis = e.a1 + e.a2;
        pos->PositionsPreis->Aufgegliedert = true;  // the export splits the prices
        // Kinds 2 and 3, the optional and the contingent position, keep their prices but stay out
        // of the total. Counting them would add 5 and 16.
        if (e.variante != 2 && e.variante != 3) gesamt += e.menge * (e.a1 + e.a2);
    }
    // The index counts from 0, so this is the first priced position, the only one in the standard
    // entries with a long text, a note and a list text.
    auto p1 = p.PositionsListe.GetItem(5);
    p1->TextDaten->Langtext = Q("<h2>Langtext der Position</h2><h2>zweite Zeile</h2>");
    p1->TextDaten->Kommentar = Q("<h2>Notiz</h2>");
    p1->TextDaten->Zusatztext = Q("Liste der Position");
    p.Header->PriceInfo = std::make_shared<AbfComPriceInfo>();
    p.Header->PriceInfo->Gesamtpreis = gesamt;
    // The tax is added to the finished sum and only then rounded: 156.28 * 1.2 = 187.536 becomes
    // 187.54.
    p.Header->PriceInfo->Angebotspreis = BIBModul01::RundenKaufm(gesamt * 1.2, 2);
    p.KaufmRunden = true;  // the current bill of quantities rounds commercially
    return p;
}

TEST_F(LVExport, TheCarrierReadBackEqualsTheExpectedPhase) {
    LVAnlegen(standardLV());
    // With this factory the carrier is a real file that OnlvLoad can read back. Tests that keep
    // the fixture's engine find their carrier in `store` instead, not on disk.
    engine = std::make_unique<ABFComCls>(StandardFabrik());
    // The closing message has to be announced before the export, because it is shown while
    // LVExport runs.
    ui().expectMessage(Q("Bau.onlv"));
    const LVExportArgs a = exportArgs();
    ASSERT_TRUE(engine->LVExport(a));
    XmlExchangeLibrary lib;
    AbfComPhase gelesen;
    std::shared_ptr<AbfComValidationResults> ergebnis;
    ASSERT_TRUE(lib.OnlvLoad(gelesen, a.strONLVFile, ergebnis).ok());
    const AbfComPhase erwartet = ErwartetePhase(Q("Bau.onlv"));
    // Compared as the file form shows them, so that a difference reads plainly.
    EXPECT_EQ(PhaseAlsXml(gelesen, TraegerArt::ONLV).toStdString(),
              PhaseAlsXml(erwartet, TraegerArt::ONLV).toStdString());
}

TEST_F(LVExport, TheCarrierReadBackHoldsTheFilledPhaseAndASecondExportTheSameFile) {
    LVAnlegen(standardLV());
    engine = std::make_unique<ABFComCls>(StandardFabrik());
    ui().expectMessage(Q("Bau.onlv"));  // the closing message
    const LVExportArgs a = exportArgs();
    const bool ok = engine->LVExport(a);
    ASSERT_TRUE(QFile::exists(a.strONLVFile));
    EXPECT_TRUE(meldungen(0).isEmpty()) << meldungen(0).join(u'\n').toStdString();
    // The return value says the same as the message list: true exactly when no message of severity
    // 0 was recorded.
    EXPECT_EQ(ok, meldungen(0).isEmpty());
    XmlExchangeLibrary lib;
    AbfComPhase gelesen;
    std::shared_ptr<AbfComValidationResults> ergebnis;
    ASSERT_TRUE(lib.OnlvLoad(gelesen, a.strONLVFile, ergebnis).ok());
    // Five levels and five positions. The check is fatal because the items 5 and 7 are read
    // without further tests.
    ASSERT_EQ(gelesen.PositionsListe.Count(), 10);
    EXPECT_EQ(gelesen.A2063Version, 3);
    EXPECT_EQ(gelesen.PhasenArt, 4);
    ASSERT_TRUE(gelesen.Header && gelesen.Header->Preisangaben);
    EXPECT_EQ(gelesen.Header->Preisangaben->Waehrung, Q("EUR"));
    EXPECT_EQ(gelesen.Header->Preisangaben->Anteilname1, Q("Lohn"));
    ASSERT_TRUE(gelesen.Datentraeger);
    EXPECT_EQ(gelesen.Datentraeger->Dateiname, Q("Bau.onlv"));
    const auto p = gelesen.PositionsListe.GetItem(5);
    EXPECT_EQ(p->PosNr.trimmed(), Q("010101010101"));
    EXPECT_EQ(p->Art, 5);
    EXPECT_EQ(p->Einheit.trimmed(), Q("m3"));
    EXPECT_DOUBLE_EQ(p->Menge, 12.5);
    EXPECT_EQ(p->TextDaten->Kurztext, Q("Aushub Klasse 3"));
    EXPECT_EQ(p->TextDaten->Langtext, Q("<h2>Langtext der Position</h2><h2>zweite Zeile</h2>"));
    EXPECT_DOUBLE_EQ(p->PositionsPreis->Anteil1, 10);
    EXPECT_DOUBLE_EQ(p->PositionsPreis->Anteil2, 2.5);
    EXPECT_DOUBLE_EQ(p->PositionsPreis->Einheitspreis, 12.5);
    // Item 7 is the optional position, which alone has a variant group and a variant mark.
    EXPECT_EQ(gelesen.PositionsListe.GetItem(7)->Variantenart, 2);
    EXPECT_EQ(gelesen.PositionsListe.GetItem(7)->Variantengruppe, 1);
    EXPECT_EQ(gelesen.PositionsListe.GetItem(7)->Variantenkennung, Q("V1"));

    // The same project again: the same file, its date aside.
    QFile f1(a.strONLVFile);
    ASSERT_TRUE(f1.open(QIODevice::ReadOnly));
    // The first file has to be read into memory now, since the second export writes to the same
    // path.
    QByteArray erste = f1.readAll();
    f1.close();
    ui().expectMessage(Q("Bau.onlv"));
    (void)engine->LVExport(a);
    QFile f2(a.strONLVFile);
    ASSERT_TRUE(f2.open(QIODevice::ReadOnly));
    const QByteArray zweite = f2.readAll();
    // The bytes are compared whole, without masking any field, so anything that depends on the run
    // itself, such as a counter or an unordered list, would fail here.
    EXPECT_EQ(erste, zweite);
}

TEST_F(LVExport, AnEmptyGapIsAnErrorAndTheCarrierIsDeleted) {
    auto lv = standardLV();
    // The pair of tags with nothing between them is the empty gap. It sits in the long text of the
    // first position and replaces the standard text, so this one entry causes the error.
    lv[5].lang = "Aushub <al></al> Tiefe";
    LVAnlegen(lv);
    engine = std::make_unique<ABFComCls>(StandardFabrik());
    const LVExportArgs a = exportArgs();
    // The export returns false and leaves no file, so a caller never finds a carrier whose content
    // failed the checks.
    EXPECT_FALSE(engine->LVExport(a));
    EXPECT_FALSE(QFile::exists(a.strONLVFile));
    const auto& m = engine->AbfComValidationResults_->Meldungen;
    // Without this flag the test would also pass if no message about the long text had been
    // recorded, since the loop would then check nothing.
    bool gefunden = false;
    for (const auto& x : m)
        if (x->Bezug == Q("Langtext")) {
            gefunden = true;
            EXPECT_EQ(x->Schwere, 0);
            EXPECT_TRUE(x->Zusatz.isEmpty());
        }
    EXPECT_TRUE(gefunden);
}

TEST_F(LVExport, OnlyWarningsKeepTheCarrier) {
    LVAnlegen(standardLV());
    ui().expectMessage(Q("Bau.onlv"));
    LVExportArgs a = exportArgs();
    EXPECT_TRUE(engine->LVExport(a));
    // The carrier is still in the store although the run recorded warnings: only severity 0
    // removes it.
    EXPECT_TRUE(store->datei(a.strONLVFile));
    // Kind 3: the position without quantity; no LB behind the groups.
    EXPECT_TRUE(meldungen(1).contains(Q("010101010105: Menge fehlt")));
    // The standard groups name no service description, so the number of an additional position
    // can't be compared with one. That is reported as a warning and doesn't stop the export.
    EXPECT_TRUE(meldungen(1).contains(
        Q("010101010101: Die Nummer der Zusatzposition 010101010101 kann nicht überprüft werden, da keine LB "
          "hinterlegt ist!")));
    // A project without an exchange file: every entry from the LV, no warning of a missing one.
    for (const QString& m : meldungen(1)) EXPECT_FALSE(m.contains(Q("Projektdatei XPLV"))) << m.toStdString();
    // Without the closing message for a subcontractor quote.
    a.IsNUAngebot = -1;
    // The count is taken after the first export, whose closing message is already in it. The
    // second run differs only in the subcontractor flag and must add none.
    const auto vorher = ui().shownMessages().size();
    EXPECT_TRUE(engine->LVExport(a));
    EXPECT_EQ(ui().shownMessages().size(), vorher);
}

TEST_F(LVExport, ARecordTheExchangeFileLackedIsTakenAndWarned) {
    LVAnlegen(standardLV());
    // An exchange file that exists but holds no entries is a different case from having none: now
    // each position is missing from it, is taken from the bill of quantities, and gets a warning.
    // One position is checked as a sample.
    XPlvAblegen(AbfComPhase{});
    ui().expectMessage(Q("Bau.onlv"));
    EXPECT_TRUE(engine->LVExport(exportArgs()));
    EXPECT_TRUE(meldungen(1).contains(Q("010101010102: ") +
                                      zk::AppHelper::FillPlaceholders(zk::Txt(95500), {Q("010101010102")})));
}

TEST_F(LVExport, AnAdditionalOfferIsConfirmedOrNotWrittenAndTakesItsTitle) {
    LVAnlegen(standardLV());
    // The factory hands back an empty pointer, so the run gets no print engine for its report.
    engine->berichtDruck = [] { return std::unique_ptr<zk::print::PrintEngine>(); };
    LVExportArgs a = exportArgs();
    a.LvArt = 9;
    // This is the number looked up in the register, not an index: it has to find the row with
    // number 2 among the rows written below.
    a.ZAuftNr = 2;
    // Answering no ends the export before anything is written, so the result is false and the
    // store has no carrier.
    ui().expectMessage(zk::Txt(48995), zk::MsgAnswer::vbNo);
    EXPECT_FALSE(engine->LVExport(a));
    EXPECT_FALSE(store->datei(a.strONLVFile));

    // The register's row 2 gives the title.
    std::vector<Zusatzangebot> zeilen = {{1, Q("Erstes"), Q("1"), 0}, {2, Q("Zweites   "), Q("1"), 0}};
    qint32 kopf = 0;
    // Writing the register gives back in `kopf` where it begins. The header record must point
    // there, or the export could not find the title.
    ASSERT_TRUE(ZusatzangeboteSchreiben(zk::currentProject().gProjekt, zeilen, kopf));
    // The callback is typed for position records, but the header record lays out the same bytes
    // differently. They are therefore read as a header, given the new pointer and turned back,
    // which leaves the other header fields as they were.
    SatzAendern(kLVKopfSatz, [kopf](GLTyp::LVPosSatz& s) {
        GLTyp::LVKopfSatz k = GLTyp::LVKopfSatz::fromBytes(s.toBytes());
        k.PtrZusatzangebote = kopf;
        s = GLTyp::LVPosSatz::fromBytes(k.toBytes());
    });
    // Two messages are due in this run, first the question and then the closing message with the
    // file name.
    ui().expectMessage(zk::Txt(48995), zk::MsgAnswer::vbYes);
    ui().expectMessage(Q("Bau.onlv"));
    EXPECT_TRUE(engine->LVExport(a));
    const auto* datei = store->datei(a.strONLVFile);
    ASSERT_TRUE(datei && datei->phase);
    EXPECT_EQ(datei->phase->PhasenArt, 10);
    ASSERT_EQ(datei->phase->Header->Zusatzangebote.Count(), 1);
    EXPECT_EQ(datei->phase->Header->Zusatzangebote.GetItem(0)->Nummer, 2);
    // The register holds "Zweites" with three trailing blanks, and the carrier gets it without
    // them.
    EXPECT_EQ(datei->phase->Header->Zusatzangebote.GetItem(0)->Titel, Q("Zweites"));
}

// Records which host windows a run disables and enables.
class FensterHost : public ExchangeHost {
public:
    void setEnabled(HostFenster fenster, bool an) override {
        // An entry reads "window:state", so "1:0" means that window 1 was disabled and "1:1" that
        // it was enabled again.
        log << QStringLiteral("%1:%2").arg(static_cast<int>(fenster)).arg(an ? 1 : 0);
    }
    QStringList log;
};

TEST_F(LVExport, TheWindowsAreEnabledAgainOnEveryWayOut) {
    // The lists are compared in order: both windows are disabled first, then both enabled. A way
    // out that skips the enabling would leave a list of two entries and a host that can't be used.
    const QStringList erwartet = {Q("0:0"), Q("1:0"), Q("0:1"), Q("1:1")};
    {  // no phase
        // Each block has a host of its own, so its log starts empty and the entries of the first
        // way out can't hide a gap in the second.
        const ExchangeHostSlot::Scope<FensterHost> host;
        // A bill of quantities without entries gives no phase, which ends the run early, after the
        // windows have been disabled.
        LVAnlegen({});
        EXPECT_FALSE(engine->LVExport(exportArgs()));
        EXPECT_EQ(dynamic_cast<FensterHost&>(ExchangeHost::current()).log, erwartet);
    }
    {  // a failed write in the save block
        const ExchangeHostSlot::Scope<FensterHost> host;
        LVAnlegen(standardLV());
        // The failure is set up for the writing itself, so the run gets past the fill and the
        // checks before it breaks off.
        naechsterFehler = MemoryExchangeLibrary::Fehlerstelle::Schreiben;  // the fill's object writes
        ui().expectMessage(zk::AppHelper::FillPlaceholders(zk::Txt(46670), {exportArgs().strONLVFile}));
        EXPECT_FALSE(engine->LVExport(exportArgs()));
        EXPECT_FALSE(store->datei(exportArgs().strONLVFile));
        EXPECT_EQ(dynamic_cast<FensterHost&>(ExchangeHost::current()).log, erwartet);
        // The progress display has to be closed on the failing path as well, just like the
        // windows.
        EXPECT_FALSE(engine->AbfComObj_->Progress().sichtbar());
    }
}

TEST_F(LVExport, NoPhaseWritesNoFile) {
    LVAnlegen({});
    EXPECT_FALSE(engine->LVExport(exportArgs()));
    EXPECT_FALSE(store->datei(exportArgs().strONLVFile));
    // Leaving early must not leave the progress display open either.
    EXPECT_FALSE(engine->AbfComObj_->Progress().sichtbar());
}

// The checks over records and entries, without files.
class Pruefung : public zk::test::Fixture {
protected:
    AbfComPhase phase;
    AbfComValidationResults ergebnis;
    LVPruefEingabe e;
    std::shared_ptr<AbfComLBKenndaten> lb = std::make_shared<AbfComLBKenndaten>();

    void SetUp() override {
        zk::test::Fixture::SetUp();
        // The checks open a service description only inside this folder, so it has to be set and
        // exist before a test creates one there.
        zk::folderSettings().glStmPf = path(Q("stamm"));
        QDir().mkdir(path(Q("stamm")));
        lb->LBKennung = Q("LB-HB");
        lb->LBVersion = Q("020");
        // Stands in for the lookup of a group's service description: any group with an entry gets
        // `lb`, and a group without one gets nothing. Because the pointer is shared, a test can
        // change `lb` later and the lookup follows.
        e.lbKenndaten = [this](const AbfComPhase&, const AbfComPosition* g) { return g ? lb : nullptr; };
    }
    // Adds the entry that the checks look up by number. For a group it decides whether there is a
    // service description, and for a position it supplies the long text searched for gaps.
    void eintrag(const char* nr, const char* lang = "") {
        auto p = phase.PositionsListe.Add();
        p->PosNr = Q(nr);
        p->TextDaten = std::make_shared<AbfComTextDaten>();
        p->TextDaten->Langtext = Q(lang);
    }
    // An LB project in the master-data folder with positions `nummern`.
    void lbAnlegen(const QString& datei, const std::vector<const char*>& nummern) {
        // The extension is added here, so the hooks and the expected messages name the file
        // without it.
        QString plv = datei + Q(".PLV");
        qint16 k = 0;
        qint32 l = 0;
        bool o = false;
        ASSERT_TRUE(BIBModul01::DB_Open(plv, 999, k, l, o));
        ASSERT_TRUE(BIBModul01::DB_Open(plv, 100, k, l, o));
        ASSERT_TRUE(zk::storage::PutRecord(k, 40, QByteArray(kLVSatzLaenge, ' ')).ok());
        qint32 r = kLVErsterPositionsSatz;
        for (const char* n : nummern) {
            GLTyp::LVPosSatz s;
            s.Kenn = Q(" ");
            s.PosNr = Q(n);
            ASSERT_TRUE(zk::storage::PutRecord(k, r++, s.toBytes()).ok());
        }
        // After the loop `r` stands one past the last record written, hence the minus one. With
        // two numbers the last record is the first position record plus one.
        ASSERT_TRUE(zk::storage::WriteLastRecord(k, r - 1).ok());
        BIBModul01::DB_Close(k, o);
    }
    // Feeds the records to the checks in the given order, which matters because a position belongs
    // to the group record before it. Messages are added to `ergebnis` and not cleared here, so a
    // test that calls this repeatedly must empty it in between. Each line reads "severity place
    // reference text".
    QStringList lauf(const std::vector<std::tuple<const char*, const char*, double>>& saetze) {
        LVExportPruefung p(phase, e, ergebnis);
        qint32 r = kLVErsterPositionsSatz;
        for (const auto& [kenn, nr, menge] : saetze) p.satz(r++, Q(kenn), Q(nr), menge);
        p.uebernommeneMelden();
        QStringList l;
        for (const auto& m : ergebnis.Meldungen)
            l << QString::number(m->Schwere) + u' ' + m->Stelle + u' ' + m->Bezug + u' ' + m->Text;
        return l;
    }
};

TEST_F(Pruefung, NumbersTakenInTheServiceDescriptionAreErrorsAndItIsReadOnce) {
    const QString datei = path(Q("stamm/LBHB"));
    // The description holds the numbers without their group: "05" clashes with position 0105 of
    // group 01, and "06" with 0206 of group 02.
    lbAnlegen(datei, {"05", "06"});
    e.lbDatei = [&](const AbfComLBKenndaten&) { return datei; };
    e.lvArt = 3;
    // Both groups need an entry, otherwise the lookup would find no service description for their
    // positions.
    eintrag("01");
    eintrag("02");
    // 0105 and 0206 are taken and give errors naming the file. 0107 is free but has quantity 0,
    // which gives only the warning. The messages come in the order of the records.
    const QStringList l = lauf({{"HG", "00", 0},
                                {"OG", "01", 0},
                                {" ", "0105", 1},
                                {" ", "0107", 0},
                                {"OG", "02", 0},
                                {" ", "0206", 1}});
    const QString belegt =
        Q("Die Nummer der Zusatzposition {1} wird in der referenzierten LB {2} bereits "
          "verwendet und ist somit nicht zulässig!");
    EXPECT_EQ(l,
              (QStringList{
                  Q("0 0105 ") + datei + u' ' + zk::AppHelper::FillPlaceholders(belegt, {Q("0105"), datei}),
                  Q("1 0107 Menge Menge fehlt"),
                  Q("0 0206 ") + datei + u' ' + zk::AppHelper::FillPlaceholders(belegt, {Q("0206"), datei}),
              }));
}

TEST_F(Pruefung, AServiceDescriptionThatCannotBeReachedOrIsNone) {
    eintrag("01");
    eintrag("02");
    // This gap stays unreported until a record with the number 0201 passes through the checks,
    // which happens only in the last run.
    eintrag("0201", "Text <al>frei</al>");
    eintrag("03GP", "Grund <bl>x</bl>");
    // Missing file in the master-data folder, and a path outside it (never opened).
    for (const QString& datei : {path(Q("stamm/FEHLT")), path(Q("anderswo/LBHB"))}) {
        ergebnis = {};
        if (datei.contains(Q("anderswo"))) {
            QDir().mkdir(path(Q("anderswo")));
            // The file outside the folder really exists and holds "05". Had it been read, 0105
            // would be an error of severity 0; the warning expected below shows that its place
            // alone keeps it closed.
            lbAnlegen(datei, {"05"});
        }
        e.lbDatei = [&](const AbfComLBKenndaten&) { return datei; };
        const QStringList l = lauf({{"OG", "01", 0}, {" ", "0105", 1}});
        ASSERT_EQ(l.size(), 1);
        EXPECT_TRUE(l[0].startsWith(Q("1 0105 ") + datei +
                                    Q(" Die Nummer der Zusatzposition 0105 kann nicht "
                                      "überprüft werden, da auf die refernzierte LB")));
    }
    // A group without an entry has no LB: "no LB"; a free-form group: nothing.
    ergebnis = {};
    e.lvVersion = 2009;
    // Group 09 was never entered, so 0901 is reported with an empty reference, which leaves two
    // blanks in the line. 03GP has a filled gap, yet a base text may hold none at all, so it is an
    // error.
    const QStringList l = lauf({{"OG", "09", 0}, {" ", "0901", 1}, {"GP", "03GP", 0}});
    ASSERT_EQ(l.size(), 2);
    EXPECT_EQ(l[0], Q("1 0901  Die Nummer der Zusatzposition 0901 kann nicht überprüft werden, da keine LB "
                      "hinterlegt ist!"));
    EXPECT_EQ(l[1], Q("0 03GP  Lücken sind in Grundtexten ('03GP') nicht erlaubt!"));
    ergebnis = {};
    // Identifier, version and status together turn the shared description into the free form. The
    // gap in 0201 is then an error even though it is filled, and no warning about an unchecked
    // number appears.
    lb->LBKennung = Q("FF");
    lb->LBVersion = Q("999");
    lb->Status = AbfComLBStatus::Freigabe;
    const QStringList frei = lauf({{"OG", "02", 0}, {" ", "0201", 1}});
    ASSERT_EQ(frei.size(), 1);
    EXPECT_EQ(frei[0], Q("0 0201  Ausschreiberlücken sind in der freien Form nicht erlaubt: '0201'"));
}

}  // namespace LVExportTest
