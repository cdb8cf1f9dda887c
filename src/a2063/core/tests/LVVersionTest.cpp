// A new version of an additional offer taken into the project: the records
// and quantity-version tables of the offer's positions, the stand in the
// ".XPLV" phase, the report on the display list (red negative differences
// and stand 3), the positions skipped, a carrier without phase, and a
// failure part-way.
#include <gtest/gtest.h>

#include "a2063/core/MengenVersionen.h"
#include "a2063/core/ProjektLV.h"
#include "a2063/core/tests/LVImportFixture.h"
#include "base/core/AppHelper.h"
#include "base/core/CurrentProject.h"
#include "base/core/NumberSettings.h"
#include "base/core/TextCatalogue.h"
#include "base/storage/Chains.h"
#include "base/storage/FieldAccess.h"
#include "base/storage/RecordFileStore.h"
#include "printengine/core/PrintOutput.h"
#include "ui/core/InputMaskRules.h"

namespace LVVersionTest {

using namespace zk::a2063;

QString Q(const char* t) { return QString::fromUtf8(t); }

class Version : public LVImportFixture {
protected:
    // Records 46 to 50 are the positions "...0101" to "...0105".
    void SetUp() override {
        LVImportFixture::SetUp();
        LVAnlegen(standardLV());
        zk::currentProject().gLVArt() = 3;
        zk::currentProject().gLVModus = 2;
        zk::numberSettings().gFmtLVZusatzLeer = Q("#,##0.000");
        zk::numberSettings().gFmtLVPreisLeer = Q("#,##0.00");
        Flagge(1);
        for (qint32 nr : {46, 48, 49}) SatzAendern(nr, [](GLTyp::LVPosSatz& s) { s.Feld354 = 3; });
        // Position 1 keeps the main order and offer 3 in its table.
        SatzAendern(46, [this](GLTyp::LVPosSatz& s) {
            std::vector<GLTyp::ZahlenSatz> t(4);
            for (auto& e : t) GLTyp::ZahlenSatzLeeren(e);
            t[0].Angebot = 1;
            t[0].Menge = s.Menge;
            t[3].Angebot = 4;
            t[3].Stand = 1;
            t[3].Menge = s.Menge;
            TabelleSchreiben(s, t);
        });
        AbfComPhase x;
        x.Header = std::make_shared<AbfComHeader>();
        for (const char* nr : {"010101010101", "010101010102", "010101010103"}) {
            auto e = x.PositionsListe.Add();
            e->PosNr = Q(nr);
            e->Art = 5;
            e->ZusatzangebotsStand = 1;
        }
        XPlvAblegen(x);
    }
    void Flagge(qint16 wert) {
        QString plv = path(Q("Bau.PLV"));
        qint16 kanal = 0;
        qint32 letzter = 0;
        bool offen = false;
        ASSERT_TRUE(BIBModul01::DB_Open(plv, 100, kanal, letzter, offen));
        ASSERT_TRUE(BIBModul01::DB_WriteByte(kanal, kLVAustauschSatz, kLVSatzLaenge, 215, 2,
                                             QVariant::fromValue(wert)));
        BIBModul01::DB_Close(kanal, offen);
    }
    template <typename F>
    void MitPlt(F f) const {
        qint16 kanal = 0;
        qint32 hoechster = 0;
        bool offen = false;
        ASSERT_TRUE(KetteOeffnen(path(Q("Bau.PLT")), 103, kanal, hoechster, offen));
        f(kanal, hoechster);
        BIBModul01::DB_Close(kanal, offen);
    }
    void TabelleSchreiben(GLTyp::LVPosSatz& s, const std::vector<GLTyp::ZahlenSatz>& t) const {
        MitPlt([&](qint16 kanal, qint32& hoechster) {
            ASSERT_TRUE(MengenVersionenSchreiben(s, t, kanal, hoechster));
        });
    }
    std::vector<GLTyp::ZahlenSatz> Tabelle(const GLTyp::LVPosSatz& s) const {
        std::vector<GLTyp::ZahlenSatz> t;
        MitPlt([&](qint16 kanal, qint32& hoechster) {
            EXPECT_TRUE(MengenVersionenLesen(s, kanal, hoechster, t));
        });
        return t;
    }
    // The version carrier of offer `angebot`: the entries (number, offer,
    // quantity, components, stand).
    struct Eintrag {
        const char* nr;
        qint32 angebot;
        double menge, a1, a2;
        qint32 stand;
        qint32 art = 5;
    };
    QString Traeger(const std::vector<Eintrag>& eintraege) {
        AbfComPhase p;
        p.PhasenArt = 10;
        p.Header = std::make_shared<AbfComHeader>();
        for (const Eintrag& e : eintraege) {
            auto pos = p.PositionsListe.Add();
            pos->PosNr = Q(e.nr);
            pos->Art = e.art;
            pos->Zusatzangebot = e.angebot;
            pos->Menge = e.menge;
            pos->ZusatzangebotsStand = e.stand;
            pos->PositionsPreis = std::make_shared<AbfComPositionPreis>();
            pos->PositionsPreis->Anteil1 = e.a1;
            pos->PositionsPreis->Anteil2 = e.a2;
        }
        return LVImportFixture::Traeger(p, Q("V.onlv"));
    }
    // The texts of the shown report, line by line.
    QStringList Zeilen() {
        QStringList l;
        for (const auto& d : ausgabe->gezeigt)
            for (const auto& s : d.pages) l << s.textLines();
        return l;
    }
    // The colour of the report's text `text` (black when it is not there).
    QColor Farbe(const QString& text) {
        for (const auto& d : ausgabe->gezeigt)
            for (const auto& s : d.pages)
                for (const auto& i : s.items)
                    if (i.kind == zk::print::ItemKind::Text && i.text == text) return i.colour;
        return Qt::black;
    }
    static QString Menge(double w) {
        return InputMaskRules::FormatZahl(w, zk::numberSettings().gFmtLVZusatzLeer);
    }
    static QString Preis(double w) {
        return InputMaskRules::FormatZahl(w, zk::numberSettings().gFmtLVPreisLeer);
    }
    zk::print::PrintOutputSlot::Scope<GezeigteDrucke> ausgabe;
};

TEST_F(Version, TheOffersPositionsTakeTheNewValuesAndTheChangedOnesAreReported) {
    // 1 changes (stand 3), 2 belongs to the main order, 3 is unchanged,
    // 4 is missing from the phase, 9 is not in the bill of quantities.
    ASSERT_TRUE(engine->LVVerImport(Traeger({{"010101", 0, 0, 0, 0, 0, 2},
                                             {"010101010101", 3, 10, 12, 2, 3},
                                             {"010101010102", 3, 99, 99, 99, 2},
                                             {"010101010103", 3, 1, 5, 0, 1},
                                             {"010101010104", 3, 4, 8, 1, 2},
                                             {"010101010109", 3, 5, 5, 5, 2}})));
    const auto s = Saetze();
    ASSERT_EQ(s.size(), 10u);
    EXPECT_DOUBLE_EQ(s[5].Menge, 10);
    EXPECT_DOUBLE_EQ(s[5].Anteil1, 12);
    EXPECT_DOUBLE_EQ(s[5].Anteil2, 2);
    EXPECT_DOUBLE_EQ(s[6].Menge, 3);  // another offer: untouched
    EXPECT_DOUBLE_EQ(s[6].Anteil1, 0.012);
    EXPECT_DOUBLE_EQ(s[8].Menge, 4);  // missing from the phase: taken over
    EXPECT_DOUBLE_EQ(s[8].Anteil1, 8);
    EXPECT_DOUBLE_EQ(s[8].Anteil2, 1);
    const auto t = Tabelle(s[5]);
    ASSERT_EQ(t.size(), 4u);
    EXPECT_DOUBLE_EQ(t[0].Menge, 12.5);  // the main order's entry stays
    EXPECT_EQ(t[3].Stand, 3);
    EXPECT_DOUBLE_EQ(t[3].Menge, 10);
    EXPECT_DOUBLE_EQ(t[3].Anteil1, 12);
    EXPECT_DOUBLE_EQ(t[3].Anteil2, 2);
    const auto x = GespeichertePhase();
    ASSERT_TRUE(x);
    EXPECT_EQ(x->PositionsListe.Item(Q("010101010101"))->ZusatzangebotsStand, 3);
    EXPECT_EQ(x->PositionsListe.Item(Q("010101010102"))->ZusatzangebotsStand, 1);
    EXPECT_FALSE(x->PositionsListe.Item(Q("010101010104")));

    // Blocks for 1 and 4 only, each of five lines.
    const QStringList z = Zeilen();
    QStringList koepfe;
    for (const QString& l : z)
        if (l.startsWith(Q("0101010101"))) koepfe << l;
    ASSERT_EQ(koepfe.size(), 2) << z.join(Q("\n")).toStdString();
    EXPECT_TRUE(koepfe[0].startsWith(Q("010101010101 Aushub Klasse 3")));
    EXPECT_TRUE(koepfe[0].endsWith(zk::Txt(10715) + Q(": 3")));
    EXPECT_TRUE(koepfe[1].startsWith(Q("010101010104 Eventualposition")));
    const qsizetype k = z.indexOf(koepfe[0]);
    ASSERT_GE(k, 0);
    ASSERT_GT(z.size(), k + 3);
    EXPECT_TRUE(z[k + 1].startsWith(zk::Txt(1635) + Q(" ") + Menge(12.5) + Q(" m3")));
    EXPECT_TRUE(z[k + 1].endsWith(ABFComCls::GetLVArtText(1)));
    EXPECT_TRUE(
        z[k + 2].startsWith(zk::Txt(1640) + Q(" ") + Menge(10) + Q(" ") + Preis(12) + Q(" ") + Preis(2)));
    EXPECT_TRUE(z[k + 2].endsWith(ABFComCls::GetLVArtText(3)));
    EXPECT_EQ(z[k + 3], zk::Txt(7395) + Q(" ") + Menge(-2.5) + Q(" ") + Preis(2) + Q(" ") + Preis(-0.5));
    // Negative differences and stand 3 in red, the rest in black.
    EXPECT_EQ(Farbe(Menge(-2.5)), QColor(Qt::red));
    EXPECT_EQ(Farbe(Preis(-0.5)), QColor(Qt::red));
    EXPECT_EQ(Farbe(Preis(2)), QColor(Qt::black));
    EXPECT_EQ(Farbe(ABFComCls::GetLVArtText(3)), QColor(Qt::red));
}

TEST_F(Version, WithoutTheTableFlagOrATableTheTableStaysAndARecordFortyOneIsSkipped) {
    Flagge(0);
    ASSERT_TRUE(engine->LVVerImport(Traeger({{"010101010101", 3, 10, 12, 2, 3}})));
    const auto s = Saetze();
    EXPECT_DOUBLE_EQ(s[5].Menge, 10);
    EXPECT_DOUBLE_EQ(Tabelle(s[5])[3].Menge, 12.5);

    // A position standing at record 41 is not taken over.
    LVAnlegen({{" ", "0001", "Erste", "", 1, 1, 0, "St"}, {" ", "0002", "Zweite", "", 1, 1, 0, "St"}});
    for (qint32 nr : {41, 42}) SatzAendern(nr, [](GLTyp::LVPosSatz& r) { r.Feld354 = 3; });
    ASSERT_TRUE(engine->LVVerImport(Traeger({{"0001", 3, 7, 7, 7, 2}, {"0002", 3, 8, 8, 8, 2}})));
    const auto n = Saetze();
    EXPECT_DOUBLE_EQ(n[0].Menge, 1);
    EXPECT_DOUBLE_EQ(n[1].Menge, 8);
}

TEST_F(Version, ACarrierWithoutPhaseOrThatCannotBeReadTakesNothingOver) {
    const auto vorher = Saetze();
    // An entry without number is an error of the findings: no phase.
    ui().expectMessage(zk::Txt(46860));
    EXPECT_FALSE(engine->LVVerImport(Traeger({{"", 3, 7, 7, 7, 2}, {"010101010101", 3, 10, 12, 2, 3}})));
    ASSERT_TRUE(engine->AbfComValidationResults_);
    EXPECT_GT(engine->AbfComValidationResults_->Meldungen.Count(), 0);
    EXPECT_DOUBLE_EQ(Saetze()[5].Menge, vorher[5].Menge);
    EXPECT_TRUE(ausgabe->gezeigt.empty());  // no report

    const QString datei = Traeger({{"010101010101", 3, 10, 12, 2, 3}});
    bibliotheken[0]->fehlerBei(MemoryExchangeLibrary::Fehlerstelle::Laden);
    ui().expectMessage(zk::AppHelper::FillPlaceholders(zk::Txt(46450), {datei}));
    EXPECT_FALSE(engine->LVVerImport(datei));
    EXPECT_DOUBLE_EQ(Saetze()[5].Menge, vorher[5].Menge);
}

TEST_F(Version, AFailurePartWayIsReportedTheRecordsBeforeStayAndTheXplvIsNotSaved) {
    // Position 1's table start points behind the end of the ".PLT".
    SatzAendern(46, [](GLTyp::LVPosSatz& s) { s.Feld349 = 999999; });
    const QString datei = Traeger({{"010101010103", 3, 6, 5, 0, 2}, {"010101010101", 3, 10, 12, 2, 3}});
    ui().expectMessage(Q("F004"));  // the chain layer's own message
    ui().expectMessage(zk::AppHelper::FillPlaceholders(zk::Txt(86610), {Q("010101010101"), zk::Txt(86615)}));
    EXPECT_FALSE(engine->LVVerImport(datei));
    const auto s = Saetze();
    EXPECT_DOUBLE_EQ(s[7].Menge, 6);     // written before the failure
    EXPECT_DOUBLE_EQ(s[5].Menge, 12.5);  // not written
    EXPECT_EQ(GespeichertePhase()->PositionsListe.Item(Q("010101010103"))->ZusatzangebotsStand, 1);
    // The report lists the record written before.
    bool gelistet = false;
    for (const QString& l : Zeilen()) gelistet = gelistet || l.startsWith(Q("010101010103 Wahlposition"));
    EXPECT_TRUE(gelistet);

    // A failed save of the ".XPLV" gives False as well.
    SatzAendern(46, [](GLTyp::LVPosSatz& s) { s.Feld349 = 0; });
    naechsterFehler = MemoryExchangeLibrary::Fehlerstelle::Schreiben;
    ui().expectMessage(Q("SaveAbf"));
    EXPECT_FALSE(engine->LVVerImport(Traeger({{"010101010103", 3, 7, 5, 0, 2}})));
    EXPECT_EQ(GespeichertePhase()->PositionsListe.Item(Q("010101010103"))->ZusatzangebotsStand, 1);
}

TEST_F(Version, AnExchangeFileAnotherProgramHoldsStopsTheRunBeforeAnythingIsWritten) {
    MemoryExchangeLibrary anderer(store);
    ASSERT_TRUE(anderer.XPlvOpen(xplv(), kXPlvLesenSchreiben, kXPlvExklusiv).ok());
    const QString datei = Traeger({{"010101010101", 3, 10, 12, 2, 3}});
    ui().expectMessage(Q("anderen Programm"));
    EXPECT_FALSE(engine->LVVerImport(datei));
    EXPECT_DOUBLE_EQ(Saetze()[5].Menge, 12.5);
    EXPECT_TRUE(ausgabe->gezeigt.empty());
    (void)anderer.XPlvClose();
}

}  // namespace LVVersionTest
