// Printed invoices on the display list: the VAT-group numbers beside the
// amounts and the groups' bases from the price list's table, the
// recapitulation with the VAT block, two grand totals each of its own
// stretch, the amount and the overdue day written back (not for an invoice
// without a date, "storno" for a cancelled one) and the head texts.
#include <gtest/gtest.h>

#include <QDir>

#include "base/core/CurrentProject.h"
#include "base/core/FolderSettings.h"
#include "base/core/TextUtil.h"
#include "docprint/core/tests/DruckLaufTestSupport.h"
#include "documents/core/DokumentArten.h"
#include "documents/core/DruckAuswahlListe.h"
#include "pricelist/core/tests/PreislisteTestSupport.h"
#include "printengine/core/PrintEngine.h"

namespace RechnungsKoerperTestDetail {

namespace A = modZk4_01::DokumentArt;
using zk::test::Pos;
using zk::test::TestBeleg;

class RechnungsKoerper : public zk::test::Fixture {
protected:
    RechnungsKoerper() {
        zk::currentProject().gProjekt = projekt;
        zk::folderSettings().glTmpPf = folder();
        // A price list with VAT groups 1 and 3.
        const QString liste = path(QStringLiteral("Liste"));
        zk::test::WriteFile(liste + QStringLiteral(".ZMP"), PlTest::ZmpBytes(PlTest::StandardArtikel()));
        qint32 kopf = 0;
        {
            PlTest::Zmf zmf(liste);
            kopf = zmf.Kette(QStringLiteral("u"), QString(), PlTest::P::kGruppenZeile,
                             {PlTest::GruppenZeile(1, QStringLiteral("Ermäßigt"), 10),
                              PlTest::GruppenZeile(3, QStringLiteral("Sonder"), 13)});
        }
        PlTest::KopfZeiger(liste, 1, PlTest::P::Stelle(GLTyp::PLKopf::kFields, "PtrUstGr"), kopf);
        zk::currentProject().gPreisliste = liste;
    }
    QStringList drucken(std::vector<TestBeleg> belege) {
        return zk::test::BelegeDrucken(projekt, A::Rechnung, std::move(belege), liste, druck);
    }
    modZk4_01::DokumentKopf kopf(const QString& nr) {
        return {*modZk4_01::DokumentArtVon(A::Rechnung), zk::test::KopfLesen(projekt, A::Rechnung, nr)};
    }
    static QStringList Ab(const QStringList& z, const QString& anfang, int n) {
        for (int i = 0; i < z.size(); ++i)
            if (z.at(i).startsWith(anfang)) return z.mid(i, n);
        return {};
    }

    QString projekt = path(QStringLiteral("BAU"));
    zk::grid::GridModel liste;
    zk::print::PrintOutputSlot::Scope<zk::test::AusgabeAufzeichnung> ausgabe;
    zk::docprint::Zk4DruckenCls druck;
};

// Group 1 positions of 100 and 50, a group-0 position of 30: the numbers
// stand beside the amounts, the VAT block shows both groups.
TEST_F(RechnungsKoerper, VatGroupsPrintBesideTheAmountsAndInTheVatBlock) {
    TestBeleg b{QStringLiteral("R1"),
                {Pos("", "A", "Eins", 1, 100, "", 0, 1), Pos("", "B", "Zwei", 1, 50, "", 0, 1),
                 Pos("", "C", "Drei", 1, 30), Pos("SG", "", "")},
                {{18, 14}, {19, 2.0}}};
    b.kopf = [](modZk4_01::DokumentKopf& k) {
        k.setText(modZk4_01::KopfRolle::Titel, QStringLiteral("Rechnung"));
    };
    const QStringList z = drucken({b});
    EXPECT_EQ(z.first(), QStringLiteral("Bezeichnung Menge EH Preis in EUR Betrag in EUR UGr"));
    EXPECT_EQ(z.mid(1, 3), (QStringList{"Eins 1,00 Stk 100,00 100,00 1", "Zwei 1,00 Stk 50,00 50,00 1",
                                        "Drei 1,00 Stk 30,00 30,00"}));
    EXPECT_EQ(Ab(z, QStringLiteral("LEISTUNGSSUMME"), 7),
              (QStringList{"LEISTUNGSSUMME 180,00", "RECHNUNGSSUMME 180,00",
                           "0 Standard 20,00 % 30,00 6,00 36,00", "1 Ermäßigt 10,00 % 150,00 15,00 165,00",
                           "zzgl. USt 21,00", "BRUTTOSUMME 201,00", "Forderungsbetrag 201,00"}));
    EXPECT_EQ(Ab(z, QStringLiteral("Zahlungsvereinbarungen"), 2),
              (QStringList{"Zahlungsvereinbarungen", "14 Tage bis 13.01.2026 2,00 % Skonto 196,98"}));
    const modZk4_01::DokumentKopf k = kopf(QStringLiteral("R1"));
    EXPECT_DOUBLE_EQ(k.f64(modZk4_01::KopfRolle::Betrag), 201);
    EXPECT_EQ(k.i32(k.feld(std::string_view("PDat"))), 16800 + 14 + 3);
    EXPECT_EQ(liste.text(8, 1), QStringLiteral("201,00"));
    EXPECT_EQ(liste.text(12, 1), QStringLiteral("16.01.2026"));
}

// Two grand totals: each recaps and taxes its own stretch; the header and
// the payment terms take the second.
TEST_F(RechnungsKoerper, EachGrandTotalTaxesOnlyItsOwnStretch) {
    const QStringList z = drucken({{QStringLiteral("R1"),
                                    {Pos("", "A", "Eins", 1, 100, "", 0, 1), Pos("SG", "", ""),
                                     Pos("", "B", "Zwei", 1, 10), Pos("SG", "", "")}}});
    EXPECT_EQ(z.filter(QStringLiteral("Forderungsbetrag")),
              (QStringList{"Forderungsbetrag 110,00", "Forderungsbetrag 12,00"}));
    EXPECT_EQ(z.filter(QStringLiteral("Ermäßigt")).size(), 1);  // not again in the second block
    EXPECT_DOUBLE_EQ(kopf(QStringLiteral("R1")).f64(modZk4_01::KopfRolle::Betrag), 12);
}

// The overdue day: set while none is, kept when set, none for an invoice
// without a date; a cancelled invoice shows "storno" in the list.
TEST_F(RechnungsKoerper, TheOverdueDayIsWrittenOnlyWhenNoneIsSetAndTheInvoiceHasADate) {
    struct Fall {
        const char* nr;
        qint32 dat, pdat;
        bool storno;
        qint32 pdatNachher;
        const char* spalte12;
    };
    const Fall faelle[] = {
        {"R1", 16800, 0, false, 16817, "16.01.2026"},
        {"R2", 16800, 16900, false, 16900, "alt"},
        {"R3", 0, 0, false, 0, "alt"},
        {"R4", -5, 0, false, 0, "alt"},
        {"R5", 16800, 0, true, 16817, "storno"},
    };
    std::vector<TestBeleg> belege;
    for (const Fall& f : faelle) {
        TestBeleg b{QString::fromLatin1(f.nr), {Pos("", "A", "Eins", 1, 10), Pos("SG", "", "")}};
        b.kopf = [f](modZk4_01::DokumentKopf& k) {
            k.setI32(modZk4_01::KopfRolle::Datum, f.dat);
            k.setI32(k.feld(std::string_view("PDat")), f.pdat);
            if (f.storno) k.setRoh(modZk4_01::KopfRolle::Bits, QByteArray("\x40\x00", 2));
        };
        belege.push_back(b);
    }
    zk::test::BelegeAnlegen(projekt, A::Rechnung, belege);
    QStringList nummern;
    for (const Fall& f : faelle) nummern << QString::fromLatin1(f.nr);
    zk::test::ListeFuellen(liste, nummern);
    for (int z = 1; z <= liste.maxRows(); ++z) {
        liste.setMarked(z, true);
        liste.setText(12, z, QStringLiteral("alt"));
    }
    druck.Zk4DruckStart(modZk4_01::MarkierteDokumente(liste), A::Rechnung, true, false, false);
    int zeile = 0;
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.nr);
        ++zeile;
        const modZk4_01::DokumentKopf k = kopf(QString::fromLatin1(f.nr));
        EXPECT_EQ(k.i32(k.feld(std::string_view("PDat"))), f.pdatNachher);
        EXPECT_EQ(liste.text(12, zeile), QString::fromLatin1(f.spalte12));
    }
}

// Head texts each with its label, the gap only when there is one; an
// invoice without positions prints no heads, no terms and keeps its values.
TEST_F(RechnungsKoerper, HeadTextsAndAnInvoiceWithoutPositions) {
    TestBeleg b{QStringLiteral("R1")};
    b.kopftext = QStringLiteral("{\\rtf1 Belege\\par}");
    b.kopftextFeld = "PtrTxR";
    b.kopftextKette = "r";
    b.kopf = [](modZk4_01::DokumentKopf& k) { k.setF64(modZk4_01::KopfRolle::Betrag, 77); };
    const QStringList z = drucken({b});
    EXPECT_EQ(z, QStringList{QStringLiteral("Rech.-Unterlagen")});
    EXPECT_DOUBLE_EQ(kopf(QStringLiteral("R1")).f64(modZk4_01::KopfRolle::Betrag), 77);
    EXPECT_EQ(kopf(QStringLiteral("R1")).i32(kopf(QStringLiteral("R1")).feld(std::string_view("PDat"))), 0);
}

// The e-invoice after an invoice run: more than two groups in use are
// refused before anything is written; positions that cancel out make no
// group, so the invoice goes to the writer, whose failure (here: no own
// address) is said and leaves no file in the export folder.
TEST_F(RechnungsKoerper, TheEInvoiceCountsTheGroupsInUseAndLeavesNoFileOnFailure) {
    const QString export_ = path(QStringLiteral("Export"));
    QDir().mkpath(export_);
    zk::folderSettings().glExpPf = export_ + QLatin1Char('/');
    const auto lauf = [&](const QString& nr, std::vector<GLTyp::PosSatz> positionen) {
        positionen.push_back(Pos("SG", "", ""));
        zk::test::BelegeAnlegen(projekt, A::Rechnung, {{nr, positionen, {{3, -1}, {16, -1}}}});
        zk::test::ListeFuellen(liste, {nr});
        liste.setMarked(1, true);
        druck.Zk4DruckStart(modZk4_01::MarkierteDokumente(liste), A::Rechnung, true, false, true);
    };
    ui().expectMessage(QStringLiteral("mehr als 2 Umsatzsteuergruppen"));
    lauf(QStringLiteral("R1"), {Pos("", "A", "Null", 1, 10), Pos("", "B", "Eins", 1, 10, "", 0, 1),
                                Pos("", "C", "Drei", 1, 10, "", 0, 3)});
    ui().expectMessage(QStringLiteral("eigene Adresse"));
    lauf(QStringLiteral("R2"),
         {Pos("", "A", "Null", 1, 10), Pos("", "B", "Eins", 1, 10, "", 0, 1),
          Pos("", "C", "Plus", 1, 10, "", 0, 3), Pos("", "D", "Minus", -1, 10, "", 0, 3)});
    EXPECT_TRUE(QDir(export_).entryList(QDir::Files | QDir::Hidden | QDir::System).isEmpty());
    EXPECT_EQ(ui().shownMessages().size(), 2u);
}

}  // namespace RechnungsKoerperTestDetail
