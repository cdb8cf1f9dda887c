// The round trip of a bill of quantities: a phase built here, written as
// carrier A by the file library, imported into an empty project, exported
// as carrier B and read back. B's phase equals A's in every member but
// those the import and the export change on the way (each listed below
// with the reason); B imported into a second empty project gives the
// first project's files byte for byte.
#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

#include "a2063/core/LVHilfsroutinen.h"
#include "a2063/core/tests/KaputteTraeger.h"
#include "a2063/core/tests/LVImportFixture.h"
#include "a2063/library/A2063XmlForm.h"
#include "a2063/library/AbfComFieldOps.h"
#include "a2063/library/XmlExchangeLibrary.h"
#include "base/core/CurrentProject.h"
#include "testsupport/DamagedFiles.h"
#include "testsupport/FolderListing.h"

namespace LVRundreiseTest {

using namespace zk::a2063;

QString Q(const char* t) { return QString::fromUtf8(t); }

// The lines of `b`'s file form that differ from `a`'s, "-" for `a`'s and
// "+" for `b`'s, walked in step (both forms list the members in one order).
std::string Unterschiede(const AbfComPhase& a, const AbfComPhase& b) {
    const QStringList la = QString::fromUtf8(PhaseAlsXml(a, TraegerArt::ONLV)).split(u'\n');
    const QStringList lb = QString::fromUtf8(PhaseAlsXml(b, TraegerArt::ONLV)).split(u'\n');
    QStringList aus;
    qsizetype i = 0, j = 0;
    while (i < la.size() || j < lb.size()) {
        if (i < la.size() && j < lb.size() && la[i] == lb[j]) {
            ++i;
            ++j;
            continue;
        }
        // The next line of either side that the other holds soon after.
        qsizetype ni = la.indexOf(j < lb.size() ? lb[j] : QString(), i);
        qsizetype nj = lb.indexOf(i < la.size() ? la[i] : QString(), j);
        if (ni >= 0 && (nj < 0 || ni - i <= nj - j)) {
            while (i < ni) aus << Q("- ") + la[i++].trimmed();
        } else if (nj >= 0) {
            while (j < nj) aus << Q("+ ") + lb[j++].trimmed();
        } else {
            if (i < la.size()) aus << Q("- ") + la[i++].trimmed();
            if (j < lb.size()) aus << Q("+ ") + lb[j++].trimmed();
        }
    }
    return aus.join(u'\n').toStdString();
}

class Rundreise : public LVImportFixture {
protected:
    // The carrier `name` written from `phase` by the file library.
    QString Schreiben(const AbfComPhase& phase, const char* name) {
        XmlExchangeLibrary lib;
        AbfComValidationResults ergebnis;
        const QString datei = path(Q(name));
        EXPECT_TRUE(lib.OnlvSave(phase, ergebnis, datei, {}).ok());
        return datei;
    }
    AbfComPhase Lesen(const QString& datei) {
        XmlExchangeLibrary lib;
        AbfComPhase ph;
        std::shared_ptr<AbfComValidationResults> ergebnis;
        EXPECT_TRUE(lib.OnlvLoad(ph, datei, ergebnis).ok());
        return ph;
    }
    // Imports `datei` into the project `projekt` with the file library.
    bool Importieren(const QString& projekt, const QString& datei) {
        zk::currentProject().gProjekt = path(projekt);
        auto e = std::make_unique<ABFComCls>(StandardFabrik());
        OhneDruck(*e);
        return e->LVImport(datei, false, &wandler);
    }
    QString Exportieren(const char* name) {
        auto e = std::make_unique<ABFComCls>(StandardFabrik());
        OhneDruck(*e);
        LVExportArgs a;
        a.strONLVFile = path(Q(name));
        a.LvArt = zk::currentProject().gLVArt();
        a.bExportPA = true;
        a.ctlOnXHTMLEdit = &wandler;
        ui().expectMessage(Q(name));
        const bool ok = e->LVExport(a);
        QStringList m;
        if (e->AbfComValidationResults_)
            for (const auto& x : e->AbfComValidationResults_->Meldungen) m << x->Stelle + Q(": ") + x->Text;
        for (const auto& x : ui().shownMessages()) m << x.text;
        EXPECT_TRUE(ok) << m.join(u'\n').toStdString();
        return a.strONLVFile;
    }
};

// What the import and the export change on the way, applied to the phase
// of carrier A so that it reads as carrier B should.
void Erwarten(AbfComPhase& a, const AbfComPhase& b) {
    // The export: the current bill's commercial rounding, the totals it
    // computes and the carrier's particulars (name, date, program).
    a.KaufmRunden = b.KaufmRunden;
    a.Header->PriceInfo = b.Header->PriceInfo;
    a.Datentraeger = b.Datentraeger;
    // The export always writes the header's service-part table, empty when
    // the project has none.
    if (!a.Header->Leistungsteiltabelle)
        a.Header->Leistungsteiltabelle = std::make_shared<AbfComLeistungsteiltabelle>();
    for (const auto& p : a.PositionsListe) {
        // Exported with price components, every price is marked as split.
        if (p->PositionsPreis) p->PositionsPreis->Aufgegliedert = true;
        // The record's unit field holds 4 characters, padded with blanks.
        if (p->Art == 5) p->Einheit = p->Einheit.leftJustified(4, u' ');
        // The short text of the record: typographic quotes and dashes plain.
        BIBModul01::SonderzeichenErsetzen(p->TextDaten->Kurztext);
        // Flag 33 is cleared for a phase of kind 2, 3 or 4.
        if (a.PhasenArt >= 2 && a.PhasenArt <= 4) p->Merkmal33 = false;
    }
}

TEST_F(Rundreise, ExportAfterImportGivesTheCarrierBackAndASecondImportTheSameFiles) {
    AbfComPhase a = VollePhase();
    a.PositionsListe.GetItem(5)->TextDaten->Langtext =
        Q("<p>Langtext mit Lücke <al>0,5 m</al> und Umlauten äöü</p>");
    a.Header->ZuNaLV->Eintrag->AufAnteile = true;
    a.PositionsListe.GetItem(2)->ZuNaWerte->Eintrag->AufAnteile = true;
    auto p1 = a.PositionsListe.GetItem(5);
    auto zeile = [&](const char* blatt) {
        auto z = p1->Berechnungszeilen.Add();
        z->AKZ = Q(blatt);
        z->Inhalt = std::make_shared<AbfComFormel>();
        return z->Inhalt;
    };
    auto v = zeile("A2");
    v->Variable = Q("X");
    v->Ergebnis = 2.5;
    zeile("A2")->FreieFormel = Q("X*(1+2+3+4+5+6+7+8+9+10+11+12+13+14+15+16+17+18+19+20)");
    auto sf = zeile("A2");
    sf->ONFormel = std::make_shared<AbfComONFormel>();
    sf->ONFormel->Nummer = 120;
    sf->ONFormel->SetWert(1, 2, 3);
    sf->ONFormel->SetWert(2, 1, 1.5);
    sf->Ergebnis = 4.5;
    const QString traegerA = Schreiben(a, "A.onlv");
    const AbfComPhase gelesenA = Lesen(traegerA);
    const QStringList endungen = {Q(".PLV"), Q(".PLT"), Q(".PAV"), Q(".PAF"), Q(".PST")};
    for (const QString& e : {Q(".PLV"), Q(".PLT")})
        ASSERT_TRUE(QFile::copy(path(Q("Bau") + e), path(Q("Zwei") + e)));

    ASSERT_TRUE(Importieren(Q("Bau"), traegerA));
    const QString traegerB = Exportieren("B.onlv");
    const AbfComPhase b = Lesen(traegerB);
    AbfComPhase erwartet = TiefeKopie(gelesenA);
    Erwarten(erwartet, b);
    EXPECT_EQ(Unterschiede(erwartet, b), "");

    // B into a second empty project: the same files.
    ASSERT_TRUE(Importieren(Q("Zwei"), traegerB));
    for (const QString& e : endungen) {
        QByteArray eins = zk::test::ReadFile(path(Q("Bau") + e));
        QByteArray zwei = zk::test::ReadFile(path(Q("Zwei") + e));
        // Dates apart: the sheets' day numbers (carrier A has no date, so its
        // sheets take today's; B carries the day of its export).
        if (e == Q(".PAV"))
            for (qsizetype r = 10 * 128; r + 128 <= eins.size(); r += 128)
                for (QByteArray* f : {&eins, &zwei}) (*f)[r + 67] = (*f)[r + 68] = 0;
        ASSERT_EQ(eins.size(), zwei.size()) << e.toStdString();
        for (qsizetype i = 0; i < eins.size(); ++i)
            if (eins[i] != zwei[i]) {
                ADD_FAILURE() << e.toStdString() << " differs at byte " << i;
                break;
            }
    }
}

// A damaged carrier from outside, imported through the file library: the
// import is refused with one message naming the file, the project folder
// byte for byte as it was (no sheet, formula or search-table file made).
TEST_F(Rundreise, DamagedCarriersAreRefusedWithOneMessageNamingTheFile) {
    const QByteArray heil = zk::test::ReadFile(Schreiben(VollePhase(), "Heil.onlv"));
    QByteArray latin1 = heil;
    latin1.replace("</Bezeichnung>", "M\xf6rtel</Bezeichnung>");
    QByteArray riesig = heil;
    riesig.replace("</Bezeichnung>", QByteArray(1000001, 'x') + "</Bezeichnung>");
    QList<A2063Test::KaputterTraeger> faelle = A2063Test::KaputteTraeger(heil, "ONLV");
    faelle += QList<A2063Test::KaputterTraeger>{{"wrong encoding", latin1}, {"huge field", riesig}};
    const auto projekt = [&] { return zk::test::FolderListing(folder(), {Q("Kaputt.onlv")}); };
    const QStringList vorher = projekt();
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.name);
        const QString datei = path(Q("Kaputt.onlv"));
        zk::test::WriteFile(datei, f.datei);
        ui().expectMessage(Q("Kaputt.onlv"));
        EXPECT_FALSE(Importieren(Q("Bau"), datei));
        ui().verifyAllUsed();
        EXPECT_EQ(projekt().join(u'\n').toStdString(), vorher.join(u'\n').toStdString());
    }
}

}  // namespace LVRundreiseTest
