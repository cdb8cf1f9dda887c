// The billing phase fill: service periods as a table (order, years,
// months, the billed range and its defaults), AZ entries and invoice key
// data, the sheets with every line kind (variables, positioned rows,
// notes borrowing a position, "K" and "O" pairs, unknown positions and
// periods), the sheet selection, the 128/129 note rows, the position
// check's messages, and a sheet of more than 600 lines as a failure.
#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

#include "a2063/core/ABFComCls.h"
#include "a2063/core/LVFillLauf.h"
#include "a2063/core/tests/AbrechnungFixture.h"
#include "base/core/AppHelper.h"
#include "base/core/CurrentProject.h"
#include "base/core/TextCatalogue.h"

namespace AbrechnungFillTest {

using namespace zk::a2063;
using zk::AppHelper;
using zk::Txt;

QString Q(const char* t) { return QString::fromUtf8(t); }

// Keeps the outcome of the latest fill, so that a test calls fuellen and then looks at phase,
// results and failure side by side.
class AbrechnungFill : public AbrechnungFixture {
protected:
    // The fill of a fresh phase; its messages as "Stelle|Text".
    bool fuellen(FillPhaseFromARArgs& a) {
        // The phase starts afresh, but the result set does not: the engine goes on adding to its
        // own, so messages of an earlier fill remain unless a test resets it.
        phase = Phase();
        // A local failure record, copied afterwards, so a successful fill also wipes what an
        // earlier failure left in the member.
        FillFehler f;
        const bool ok = engine->FillPhaseFromAR(a, phase, ergebnis, &f);
        fehler = f;
        return ok;
    }
    // Needs a fill beforehand, because the result set is null until then.
    QStringList meldungen() const {
        QStringList l;
        for (const auto& m : ergebnis->Meldungen) l << m->Stelle + u'|' + m->Text;
        return l;
    }
    static QStringList nummern(const AbfComList<AbfComLZ>& liste) {
        QStringList l;
        for (const auto& lz : liste) l << lz->Nummer.trimmed();
        return l;
    }
    AbfComPhase phase;
    std::shared_ptr<AbfComValidationResults> ergebnis;
    FillFehler fehler;
};

TEST_F(AbrechnungFill, ServicePeriods) {
    // One case of the table: von and bis go into the selection, vonDanach and bisDanach are what
    // the fill leaves there. liste holds the accepted periods, abrechnung those of them inside the
    // range, fehler the number of messages.
    struct Fall {
        const char* name;
        std::vector<std::pair<const char*, const char*>> perioden;
        qint16 von, bis;
        const char* liste;
        const char* abrechnung;
        int fehler;
        qint16 vonDanach, bisDanach;
    };
    // An upper bound of 0 becomes 9999. In "one month back" 002 (February) follows 001 (March) and
    // is dropped; 003 (April) is still accepted. Years 1999 and 2051 are refused and 2050 is
    // taken, as are months 00 and 13 refused. In "swapped" the range 8 to 3 is turned into 3 to 8,
    // which leaves only 005 to bill.
    const Fall faelle[] = {
        {"none", {}, 0, 0, "", "", 0, 0, 9999},
        {"in order", {{"001", "202301"}, {"002", "202302"}}, 0, 0, "001,002", "001,002", 0, 0, 9999},
        {"one month back",
         {{"001", "202303"}, {"002", "202302"}, {"003", "202304"}},
         0,
         0,
         "001,003",
         "001,003",
         1,
         0,
         9999},
        {"years",
         {{"001", "199912"}, {"002", "205001"}, {"003", "205012"}, {"004", "205101"}},
         0,
         0,
         "002,003",
         "002,003",
         2,
         0,
         9999},
        {"months", {{"001", "202100"}, {"002", "202113"}}, 0, 0, "", "", 2, 0, 9999},
        {"outside the range", {{"005", "202101"}, {"007", "202102"}}, 1, 5, "005,007", "005", 0, 1, 5},
        {"swapped",
         {{"002", "202101"}, {"005", "202102"}, {"009", "202103"}},
         8,
         3,
         "002,005,009",
         "005",
         0,
         3,
         8},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        // Periods are added to the search table, so those of the previous case must go first.
        QFile::remove(path(Q("Bau.PST")));
        for (const auto& [nr, jm] : f.perioden) Periode(nr, jm);
        // A sheet with just a note needs neither position nor period; its presence in the phase
        // tells whether the fill got past the periods.
        Blaetter({{"1", "Blatt", {{"", "'x'"}}}});
        // The engine collects messages across fills; without the reset the counts of the cases
        // would add up.
        engine->AbfComValidationResults_.reset();
        auto a = fillArgs();
        a.auswahl.VonLZ = f.von;
        a.auswahl.BisLZ = f.bis;
        // A faulty period does not make the fill return false. It shows only in the messages and
        // in the parts left unfilled.
        ASSERT_TRUE(fuellen(a));
        EXPECT_EQ(nummern(phase.Header->LZListe).join(u','), Q(f.liste));
        EXPECT_EQ(nummern(phase.Header->LZListeAbrechnung).join(u','), Q(f.abrechnung));
        EXPECT_EQ(ergebnis->Meldungen.Count(), f.fehler) << meldungen().join(u'\n').toStdString();
        for (const auto& m : ergebnis->Meldungen) {
            // Period faults carry severity 0, whereas the variable without a name in the line kind
            // test carries 1.
            EXPECT_EQ(m->Schwere, 0);
            EXPECT_EQ(m->Bezug, Q("leistungszeitraum"));
        }
        EXPECT_EQ(a.auswahl.VonLZ, f.vonDanach);
        EXPECT_EQ(a.auswahl.BisLZ, f.bisDanach);
        // A faulty period stops the fill before the sheets and the key data.
        EXPECT_EQ(phase.Aufmassblaetter.Count(), f.fehler ? 0 : 1);
        EXPECT_EQ(phase.Header->ReKennzahl, f.fehler ? 0 : 1);
        QFile::remove(path(Q("Bau.PAV")));
        QFile::remove(path(Q("Bau.PAF")));
    }
}

TEST_F(AbrechnungFill, AZEntriesAndInvoiceKeyData) {
    // The blanks around the name are there to be trimmed; the entry below goes without the flag as
    // the counterpart.
    AZEintrag("3", "  Nordseite  ", true);
    AZEintrag("4", "Südseite");
    ReKennung("RE-2024/17");
    auto a = fillArgs();
    ASSERT_TRUE(fuellen(a));
    ASSERT_EQ(phase.Header->AZListe.Count(), 2);
    const auto az = phase.Header->AZListe.GetItem(0);
    EXPECT_EQ(az->Nummer(), Q("3"));
    EXPECT_EQ(az->Bezeichnung, Q("Nordseite"));
    EXPECT_TRUE(az->Kennzeichen);
    EXPECT_FALSE(phase.Header->AZListe.GetItem(1)->Kennzeichen);
    EXPECT_EQ(phase.Header->ReKennung, Q("RE-2024/17"));
    EXPECT_EQ(phase.Header->ReKennzahl, 1);
    EXPECT_EQ(phase.A2063Version, 3);
    // The missing list is false here, yet the fill above succeeded: a project without sheets is no
    // failure for it.
    EXPECT_FALSE(engine->GetAmbls(a.ProjektPfad, a.auswahl, false, *ergebnis, phase.Aufmassblaetter))
        << "a project without sheets has no list";

    // Kind 2 is kept and kind 0 becomes 1. The impossible 31 February is emptied, while the valid
    // date passes unchanged.
    for (const auto& [kennzahl, datum, erwartet] :
         {std::tuple{2, "31.02.2020", ""}, std::tuple{0, "15.03.2021", "15.03.2021"}}) {
        // These values must be in the header before the fill, so the engine is called directly:
        // fuellen would begin with a fresh phase and lose them.
        AbfComPhase p = Phase();
        p.Header->ReKennzahl = kennzahl;
        p.Header->ReDatum = Q(datum);
        ASSERT_TRUE(engine->FillPhaseFromAR(a, p, ergebnis));
        EXPECT_EQ(p.Header->ReKennzahl, kennzahl ? kennzahl : 1);
        EXPECT_EQ(p.Header->ReDatum, Q(erwartet));
    }
}

TEST_F(AbrechnungFill, SheetRowsOfEveryLineKind) {
    Periode("001", "202301");
    Periode("002", "202302");
    const char* p1 = "010101010101";
    const char* p2 = "010101010102";
    Blaetter({{"12",
               "Erdgeschoß",
               {
                   {"#", "a = 2", 2},           // 1 variable (a row of its own)
                   {"#", "3+4", 7},             // 2 no name: warning
                   {"", "'vorab'", 0},          // 3 note before any position: no borrowing
                   {p1, "2*A", 4, "C1", 1},     // 4 positioned
                   {"", "'Notiz'", 0},          // 5 note: borrows line 6
                   {p2, "3", 3, "C2", 2},       // 6 positioned
                   {p1, "5", 5, "C1", 1, 'K'},  // 7 K ...
                   {p1, "6", 6, "C1", 2, 'O'},  // 8 ... completed by O
                   {p1, "1", 1, "C1", 1, 'K'},  // 9 K dropped by ...
                   {p2, "7", 7, "C2", 1},       // 10 ... a blank-kind line
                   {"999", "1", 1, "C1", 1},    // 11 unknown position: skipped
                   {p1, "8", 8, "C1", 9},       // 12 unknown period
                   {"", "'Schluss'", 0},        // 13 note after the last: borrows line 12
               },
               4,
               1,
               true}});
    auto a = fillArgs();
    ASSERT_TRUE(fuellen(a));
    ASSERT_EQ(phase.Aufmassblaetter.Count(), 1);
    const auto blatt = phase.Aufmassblaetter.GetItem(0);
    EXPECT_EQ(blatt->Nummer, Q("12"));
    EXPECT_EQ(blatt->Bezeichnung, Q("Erdgeschoß"));
    EXPECT_TRUE(blatt->Kennzeichen);
    // An expected row; a null pos2 means that the row must have no second entry.
    struct Zeile {
        int nr;
        const char* pos;
        const char* lz;
        const char* code;
        const char* az;
        const char* formel;
        const char* kommentar;
        const char* pos2 = nullptr;
    };
    // Rows are numbered without gaps, whatever was left out. A note borrows position, period and
    // code but no AZ. In row 6 the "O" line supplies the main entry with period 002, and the "K"
    // line goes to the second entry. The unknown period 9 empties the period of rows 8 and 9 but
    // does not remove them.
    const Zeile erwartet[] = {
        {1, "#", "", "", "", "a = 2", ""},      {2, "", "", "", "", "", "'vorab'"},
        {3, p1, "001", "C1", "4", "2*A", ""},   {4, p2, "002", "C2", "", "", "'Notiz'"},
        {5, p2, "002", "C2", "4", "3", ""},     {6, p1, "002", "C1", "4", "6", "", p1},
        {7, p2, "001", "C2", "4", "7", ""},     {8, p1, "", "C1", "4", "8", ""},
        {9, p1, "", "C1", "", "", "'Schluss'"},
    };
    // Has to stop the test on a mismatch, since the loop uses the same index for both tables.
    ASSERT_EQ(blatt->Zeilen.Count(), int(std::size(erwartet)));
    for (int i = 0; i < blatt->Zeilen.Count(); ++i) {
        SCOPED_TRACE(i);
        const auto z = blatt->Zeilen.GetItem(i);
        const Zeile& e = erwartet[i];
        EXPECT_EQ(z->Zeilennummer, e.nr);
        EXPECT_EQ(z->PosNr, Q(e.pos));
        EXPECT_EQ(z->LZ, Q(e.lz));
        EXPECT_EQ(z->Kennzeichen().trimmed(), Q(e.code));
        EXPECT_EQ(z->AZ, Q(e.az));
        ASSERT_TRUE(z->Inhalt);
        EXPECT_EQ(z->Inhalt->FreieFormel, Q(e.formel));
        EXPECT_EQ(z->Inhalt->Kommentar, Q(e.kommentar));
        EXPECT_EQ(bool(z->Eintrag2), e.pos2 != nullptr);
        if (e.pos2) {
            EXPECT_EQ(z->Eintrag2->PosNr, Q(e.pos2));
        }
    }
    // Index 5 is row 6, the merged pair: formula "6" stands in the row itself and "5" of the "K"
    // line in the second entry.
    EXPECT_EQ(blatt->Zeilen.GetItem(5)->Eintrag2->Inhalt->FreieFormel, Q("5"));
    const QStringList m = meldungen();
    ASSERT_EQ(m.size(), 2) << m.join(u'\n').toStdString();
    // The place is given as the line number within the sheet, while the message on the period
    // names the position instead.
    EXPECT_EQ(m[0], Txt(2285) + Q(": 2|") + AppHelper::FillPlaceholders(Txt(50455), {Q("3+4")}));
    EXPECT_TRUE(m[1].startsWith(Q(p1) + Q("|Unbekannter LZ '9' in AMBL '12' gefunden.")));
    EXPECT_EQ(ergebnis->Meldungen.GetItem(0)->Schwere, 1);
}

TEST_F(AbrechnungFill, SheetSelectionAndPositionScope) {
    Periode("001", "202301");
    // Sheet, AZ number and code run in parallel from 1 to 3, so a limit on one of them can be read
    // off directly. Sheets 1 and 3 share the first position.
    Blaetter({{"1", "A", {{"010101010101", "1", 1, "C1", 1}}, 1},
              {"2", "B", {{"010101010102", "2", 2, "C2", 1}}, 2},
              {"3", "C", {{"010101010101", "3", 3, "C3", 1}}, 3}});
    // The first position belongs to additional offer 3, the second to offer 2.
    SatzAendern(kLVErsterPositionsSatz + 5, [](GLTyp::LVPosSatz& s) { s.Feld354 = 3; });
    SatzAendern(kLVErsterPositionsSatz + 6, [](GLTyp::LVPosSatz& s) { s.Feld354 = 2; });
    // blaetter lists the sheets left in the phase, positioniert counts the rows with a position
    // number across them. The two differ because limits on codes or positions leave the sheets in
    // place.
    struct Fall {
        const char* name;
        std::function<void(AbrechnungsAuswahl&)> auswahl;
        const char* blaetter;
        int positioniert;
    };
    // The sheet number is padded with blanks, so sheet 2 sorts after the bare bound "2" and only
    // sheet 1 stays. Codes C2 to C3 leave two of three rows. The position bound keeps the rows of
    // sheets 1 and 3. Scope 3 with offer 2 matches only the second position, giving 1; scope 2
    // restricts nothing.
    const Fall faelle[] = {
        {"everything", [](AbrechnungsAuswahl&) {}, "1,2,3", 3},
        {"AZ 2 to 3", [](AbrechnungsAuswahl& w) { w.vonAZ = 2, w.bisAZ = 3; }, "2,3", 2},
        {"a padded sheet number above a short upper bound",
         [](AbrechnungsAuswahl& w) { w.BisAMBlatt = Q("2"); }, "1", 1},
        {"codes C2 to C3", [](AbrechnungsAuswahl& w) { w.VonBTCode = Q("C2  "), w.BisBTCode = Q("C3  "); },
         "1,2,3", 2},
        {"positions by number", [](AbrechnungsAuswahl& w) { w.BisPos = Q("010101010101  "); }, "1,2,3", 2},
        {"positions by code letter", [](AbrechnungsAuswahl& w) { w.PosUmfang = 1, w.Mark = Q("X"); }, "1,2,3",
         0},
        {"positions of additional offer 2", [](AbrechnungsAuswahl& w) { w.PosUmfang = 3, w.ZANr = 2; },
         "1,2,3", 1},
        {"any other scope", [](AbrechnungsAuswahl& w) { w.PosUmfang = 2; }, "1,2,3", 3},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        auto a = fillArgs();
        // The case changes a selection that starts out as everything, so no limit carries over
        // from the case before.
        f.auswahl(a.auswahl);
        ASSERT_TRUE(fuellen(a));
        QStringList nr;
        int positioniert = 0;
        for (const auto& b : phase.Aufmassblaetter) {
            nr << b->Nummer;
            for (const auto& z : b->Zeilen) positioniert += !z->PosNr.isEmpty();
        }
        EXPECT_EQ(nr.join(u','), Q(f.blaetter));
        EXPECT_EQ(positioniert, f.positioniert);
    }
}

TEST_F(AbrechnungFill, FormulaRunsOf128And129) {
    struct Fall {
        const char* arten;
        std::vector<qint16> nummern;
        std::vector<bool> erwartet;
    };
    // Lines of a "K" and "O" pair both count when either carries 128 or 129; a blank-kind line
    // goes by its own number. An "X" line is not counted even with 128, yet the "O" after it is.
    // The single "K" has no following line to look at and gives false.
    const Fall faelle[] = {
        {"KO", {128, 0}, {true, true}},
        {"KO", {0, 129}, {true, true}},
        {"  ", {128, 5}, {true, false}},
        {"XO", {128, 0}, {false, true}},
        {"K", {5}, {false}},
    };
    for (const Fall& f : faelle) {
        // Line tables count from 1; element 0 stays unused, hence the extra element and the
        // shifted index.
        QList<GLTyp::FolgeZeile> zeilen(int(f.nummern.size()) + 1);
        for (size_t i = 0; i < f.nummern.size(); ++i) {
            zeilen[int(i) + 1].Marke = QString(QLatin1Char(f.arten[i]));
            zeilen[int(i) + 1].Ganzzahl = f.nummern[i];
        }
        for (size_t i = 0; i < f.erwartet.size(); ++i)
            EXPECT_EQ(ABFComCls::IsFormel128Or129(qint32(i) + 1, zeilen, qint32(f.nummern.size())),
                      f.erwartet[i])
                << f.arten << " line " << i + 1;
    }

    Periode("001", "202301");
    Blaetter({{"1",
               "",
               {{"010101010101", "1", 1, "C1", 1, ' ', 128},
                {"010101010101", "2", 2, "C1", 1, ' ', 128},
                {"010101010101", "3", 3, "C1", 1},
                {"010101010101", "4", 4, "C1", 1, ' ', 129}}}});
    for (const qint16 jahr : {2015, 2021}) {
        // The version is taken from the current project during the fill, so it has to be set
        // beforehand.
        zk::currentProject().gLVA2063Version() = jahr;
        auto a = fillArgs();
        ASSERT_TRUE(fuellen(a));
        int notizen = 0;
        for (const auto& z : phase.Aufmassblaetter.GetItem(0)->Zeilen)
            notizen += z->Inhalt && z->Inhalt->FreieFormel == u'\'' + Txt(49150) + u'\'';
        EXPECT_EQ(notizen, jahr == 2015 ? 2 : 0) << jahr;
    }
}

TEST_F(AbrechnungFill, ThePositionCheckAddsToTheEnginesResults) {
    int geprueft = 0;
    // The check returns a message for one position and null for the others, null meaning nothing
    // to report. It refers to the local counter, so it may only be called while this test runs.
    engine->zusatzPositionsPruefung = [&](const AbfComPhase*, const GLTyp::LVPosSatz& s) {
        ++geprueft;
        if (s.PosNr.trimmed() != u"010101010102") return std::shared_ptr<AbfComMeldung>();
        auto m = std::make_shared<AbfComMeldung>();
        m->Text = Q("Zusatzposition fehlt im LB");
        return m;
    };
    auto a = fillArgs();
    ASSERT_TRUE(fuellen(a));
    const auto erste = ergebnis;
    // The second fill adds its one message to the first fill's, which makes 2 in the same set.
    ASSERT_TRUE(fuellen(a));
    EXPECT_EQ(ergebnis, erste) << "the same result set both times";
    EXPECT_EQ(ergebnis->Meldungen.Count(), 2);
    // The check runs once per position of the bill in either fill, although the project has no
    // sheets at all.
    EXPECT_EQ(geprueft, 2 * int(standardLV().size()));
}

TEST_F(AbrechnungFill, ASheetOfMoreThan600LinesFailsTheFill) {
    // The limit is inclusive: 600 lines pass and 601 fail.
    for (const int n : {600, 601}) {
        SCOPED_TRACE(n);
        // Both files go together, since a sheet's record points into the line chains of the other
        // file.
        QFile::remove(path(Q("Bau.PAV")));
        QFile::remove(path(Q("Bau.PAF")));
        std::vector<Linie> linien(size_t(n), Linie{"", "'x'"});
        Blaetter({{"1", "", linien}});
        auto a = fillArgs();
        const bool ok = fuellen(a);
        EXPECT_EQ(ok, n == 600);
        if (n == 600) {
            EXPECT_EQ(phase.Aufmassblaetter.GetItem(0)->Zeilen.Count(), 600);
        } else {
            // The failure names the sheet and the limit, not the actual number of lines.
            EXPECT_EQ(fehler.beschreibung, AppHelper::FillPlaceholders(Txt(86700), {Q("1"), 600}));
        }
    }
}

// A bill of quantities that cannot be opened fails the fill, whether a row
// needs a position or not, after one report of the failure: no row is left
// out of a phase reported as filled.
TEST_F(AbrechnungFill, ABillOfQuantitiesThatDoesNotOpenFailsTheFill) {
    Periode("001", "202301");
    for (const bool positioniert : {false, true}) {
        SCOPED_TRACE(positioniert);
        QFile::remove(path(Q("Bau.PAV")));
        QFile::remove(path(Q("Bau.PAF")));
        // With positions the rows need the bill for their lookup; the other branch has only notes
        // and would be filled without it if the failure were not checked by itself.
        if (positioniert)
            Blaetter(
                {{"1", "A", {{"", "'x'"}, {"010101010101", "1", 1, "C1", 1}, {"010101010102", "2", 2}}, 1}});
        else
            Blaetter({{"1", "A", {{"", "'x'"}, {"", "'y'"}}, 1}});
        const QString plv = path(Q("Bau.PLV"));
        // The bytes are kept because setup runs once per test, and the second pass needs the bill
        // again.
        const QByteArray alt = zk::test::ReadFile(plv);
        ASSERT_TRUE(QFile::remove(plv));
        // A directory under the same name cannot be opened as a file. Merely removing the bill
        // might not be enough, because opening can create a missing file, as it does for the
        // sheets in Blaetter.
        ASSERT_TRUE(QDir().mkdir(plv));
        // Cancel ends the error dialogue instead of trying again; verifyAllUsed below confirms
        // that the question was really asked.
        errors().expect(zk::ErrAnswer::Cancel);
        auto a = fillArgs();
        EXPECT_FALSE(fuellen(a));
        EXPECT_EQ(fehler.beschreibung, plv);
        errors().verifyAllUsed();
        // The directory has to go before the file can be written back under its name.
        ASSERT_TRUE(QDir().rmdir(plv));
        zk::test::WriteFile(plv, alt);
    }
}

TEST_F(AbrechnungFill, ThePerformanceReportBillsEverySheetOfTheProject) {
    Periode("001", "202301");
    Periode("002", "202302");
    // The sheets differ in AZ number and the lines in period, so a report limited to one of either
    // would miss some of the quantities.
    Blaetter({{"1", "", {{"010101010101", "2*3", 6, "C1", 1}, {"010101010102", "4", 4, "C1", 2}}, 1},
              {"2", "", {{"010101010101", "1.5", 1.5, "C1", 2}}, 3, 7}});
    AbfComProjektStrukturPlanCollection sammlung;
    std::shared_ptr<AbfComPhase> p;
    std::shared_ptr<AbfComLeistungsmeldungResults> r;
    // Without the structure-plan object there are no results.
    engine->LeistungsmeldungMengenberechnungBerechnung(1, p, r, 0, sammlung, path(Q("Bau.WBS")), 0, 0, 0, 0);
    ASSERT_TRUE(p);
    EXPECT_EQ(p->Aufmassblaetter.Count(), 2) << "the whole range of everything";
    EXPECT_FALSE(r);

    // Asking for the object is what makes it available: the run before had none and gave no
    // results, the same call after this line does.
    ASSERT_TRUE(engine->PSPObjekt());
    engine->LeistungsmeldungMengenberechnungBerechnung(1, p, r, 0, sammlung, path(Q("Bau.WBS")), 0, 0, 0, 0);
    ASSERT_TRUE(p && p->LVGliederung);
    ASSERT_TRUE(r);
    ASSERT_TRUE(r->Positionen.Item(Q("010101010101")));
    // The position stands on both sheets: 6 from the first and 1.5 from the second make 7.5.
    EXPECT_DOUBLE_EQ(r->Positionen.Item(Q("010101010101"))->Menge1, 7.5);
    EXPECT_DOUBLE_EQ(r->Positionen.Item(Q("010101010102"))->Menge1, 4);
    EXPECT_DOUBLE_EQ(r->Positionen.Item(Q("010101010101"))->Menge2, 0);
}

}  // namespace AbrechnungFillTest
