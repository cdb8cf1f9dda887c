// The amounts a printed quote and invoice show are the document's own: under
// every print option that changes how prices and discounts are shown
// (discounts shown or folded into the price, price split into wage and other
// or not), in both amount modes and with two and three decimals, each printed
// position amount is the position's amount as the position editor computes
// it, and the printed sums add those up.
#include <gtest/gtest.h>

#include <QRegularExpression>

#include <algorithm>
#include <cmath>

#include "base/core/CurrentProject.h"
#include "base/core/FolderSettings.h"
#include "base/core/NumberFormats.h"
#include "base/core/Rounding.h"
#include "base/core/TextCatalogue.h"
#include "docprint/core/DokumentBetrag.h"
#include "docprint/core/tests/DruckLaufTestSupport.h"
#include "documents/core/DokumentArten.h"
#include "documents/core/PositionBetrag.h"
#include "printengine/core/PrintEngine.h"
#include "ui/core/InputMaskRules.h"

namespace DruckBetraegeTestDetail {

namespace A = modZk4_01::DokumentArt;
using zk::test::Pos;
using zk::test::TestBeleg;

// A position with its wage and other shares, sold by the square metre.
GLTyp::PosSatz Geteilt(const char* artNr, const char* text, double mg, double lo, double so, double ep,
                       double rab) {
    GLTyp::PosSatz p = zk::test::GeteiltePos(artNr, text, mg, lo, so, ep, rab);
    p.EH = QStringLiteral("m²  ");
    return p;
}

// The tiles' price of 58.33 holds the article's group discount of 5 % that
// the wage and other shares (61.40) do not; the row gives 10 % more.
std::vector<GLTyp::PosSatz> Positionen() {
    return {Geteilt("F001", "Fliesen", 3, 32.50, 28.90, 58.33, 10),
            Geteilt("M002", "Mörtel", 7, 2.00, 2.34, 4.34, 3.5), Geteilt("Z003", "Ziegel", 12, 10, 5, 15, 0),
            Pos("SG", "", "")};
}

// An amount as printed: with the project's decimals.
QString Text(double betrag) {
    const int nk = zk::currentProject().gProjNk;
    return InputMaskRules::FormatZahl(betrag, QStringLiteral("#,0.") + QString(std::max(nk, 2), u'0'));
}

// A printed number ("1.234,567") as a value.
double Zahl(QString text) { return text.remove(u'.').replace(u',', u'.').toDouble(); }

struct Fall {
    qint16 art;
    bool rabatteZeigen;  // print option 16
    qint16 pa;           // the price split into wage and other
    qint16 modus;        // the project's amount mode
    qint16 nk;           // the project's decimals
};

std::string Name(const Fall& f) {
    return std::string(f.art == A::Anbot ? "Anbot" : "Rechnung") + (f.rabatteZeigen ? " Rabatte" : " ohne") +
           " pa" + std::to_string(f.pa) + " Modus" + std::to_string(f.modus) + " nk" + std::to_string(f.nk);
}

class DruckBetraege : public zk::test::Fixture, public ::testing::WithParamInterface<Fall> {
protected:
    DruckBetraege() {
        zk::currentProject().gProjekt = projekt;
        zk::folderSettings().glTmpPf = folder();
    }
    // The amounts right-aligned at the amount column, page by page, in order.
    QStringList betragsSpalte() const {
        static const QRegularExpression betrag(QStringLiteral("^-?[0-9.]+,[0-9]+$"));
        QStringList texte;
        const double rechts = druck.PP()->OriginX() + druck.Spalten[4];
        for (const zk::print::PrintPage& seite : druck.PP()->Document().pages)
            for (const auto& item : seite.items)
                if (betrag.match(item.text.trimmed()).hasMatch() &&
                    std::fabs(item.box.right() - rechts) < 1.0)
                    texte << item.text.trimmed();
        return texte;
    }
    static QString Zeile(const QStringList& zeilen, const char* anfang) {
        return Zeile(zeilen, QString::fromUtf8(anfang));
    }
    static QString Zeile(const QStringList& zeilen, const QString& anfang) {
        for (const QString& z : zeilen)
            if (z.startsWith(anfang)) return z;
        return {};
    }
    static std::string LetzteZahl(const QString& zeile) {
        return zeile.section(QLatin1Char(' '), -1).toStdString();
    }

    QString projekt = path(QStringLiteral("BAU"));
    zk::grid::GridModel liste;
    zk::print::PrintOutputSlot::Scope<zk::test::AusgabeAufzeichnung> ausgabe;
    zk::docprint::Zk4DruckenCls druck;
};

TEST_P(DruckBetraege, EveryPrintedAmountIsThePositionsOwn) {
    const Fall f = GetParam();
    zk::currentProject().gRabBerArt = f.modus;
    zk::currentProject().gProjNk = f.nk;
    BIBModul01::G_InitZahlenFormate();  // the project's price format, as opening it sets
    TestBeleg b{QStringLiteral("D1"), Positionen(), {{16, f.rabatteZeigen ? -1 : 0}}};
    b.pa = f.pa;
    const QStringList zeilen = zk::test::BelegeDrucken(projekt, f.art, {b}, liste, druck);

    QStringList erwartet;
    double netto = 0;
    for (const GLTyp::PosSatz& p : Positionen()) {
        if (p.ZTyp.trimmed() == QLatin1String("SG")) continue;
        double betrag = 0, kosten = 0;
        QVariant rabatt;
        modZk4_01::RechneZkBetrag(p.Wp, p.Mg, p.EP, p.Rab, 0, betrag, kosten, rabatt);
        erwartet << Text(betrag);
        netto += betrag;
    }
    const QStringList spalte = betragsSpalte();
    ASSERT_GE(spalte.size(), erwartet.size()) << zeilen.join(QStringLiteral(" | ")).toStdString();
    EXPECT_EQ(spalte.mid(0, int(erwartet.size())), erwartet);
    if (f.pa > 0) {
        // Every printed wage and other part add up to the printed price beside them.
        int geteilt = 0;
        for (int i = 0; i + 2 < zeilen.size(); ++i) {
            if (!zeilen.at(i).startsWith(QStringLiteral("Lohn "))) continue;
            ++geteilt;
            const QString preis = zeilen.at(i + 2).section(QStringLiteral("Preis "), 1).section(u' ', 0, 0);
            EXPECT_NEAR(Zahl(zeilen.at(i).section(u' ', 1, 1)) + Zahl(zeilen.at(i + 1).section(u' ', 1, 1)),
                        Zahl(preis), 1e-9)
                << zeilen.mid(i, 3).join(QStringLiteral(" | ")).toStdString();
        }
        EXPECT_EQ(geteilt, 3) << zeilen.join(QStringLiteral(" | ")).toStdString();
    }
    if (f.pa > 0 && !f.rabatteZeigen) {
        // The tiles: the price after the row's discount, shared out over the
        // parts as the price before it (32,50 + 28,90) shares it.
        const bool drei = f.nk == 3;
        EXPECT_TRUE(zeilen.contains(drei ? QStringLiteral("Lohn 27,787") : QStringLiteral("Lohn 27,79")))
            << zeilen.join(QStringLiteral(" | ")).toStdString();
        EXPECT_TRUE(
            zeilen.contains(drei ? QStringLiteral("Sonstiges 24,710") : QStringLiteral("Sonstiges 24,71")));
    }

    netto = BIBModul01::RundenKaufm(netto, f.nk);
    // The VAT in the project's decimals; an invoice's amount to pay is money, in cents.
    const double ust = BIBModul01::RundenKaufm(netto * 0.2, f.nk);
    EXPECT_EQ(LetzteZahl(Zeile(zeilen, QStringLiteral("LEISTUNGSSUMME"))), Text(netto).toStdString());
    const QString brutto =
        f.art == A::Anbot ? QStringLiteral("ANGEBOTSPREIS") : QStringLiteral("Forderungsbetrag");
    EXPECT_EQ(LetzteZahl(Zeile(zeilen, brutto)),
              Text(f.art == A::Anbot ? netto + ust : BIBModul01::RundenKaufm(netto + ust, 2)).toStdString());
    const modZk4_01::DokumentArtInfo& info = *modZk4_01::DokumentArtVon(f.art);
    EXPECT_NEAR(modZk4_01::DokumentKopf(info, zk::test::KopfLesen(projekt, f.art, QStringLiteral("D1")))
                    .f64(modZk4_01::KopfRolle::Betrag),
                netto + ust, 0.005);
    // The list shows the total in the currency's cents.
    EXPECT_EQ(liste.text(8, 1), InputMaskRules::FormatZahl(netto + ust, QStringLiteral("#,0.00")));
    // The document lists' total of a document not printed yet is this one.
    const auto betrag = zk::docprint::DokumentBetrag(
        projekt, f.art, zk::test::KopfLesen(projekt, f.art, QStringLiteral("D1")));
    ASSERT_TRUE(betrag);
    EXPECT_NEAR(*betrag, netto + ust, 0.005);
}

// The total computed without printing is the one the printout writes back,
// for documents with alternatives, groups, several grand totals, surcharges
// and lines after the VAT, in the second currency too.
TEST_F(DruckBetraege, TheTotalWithoutPrintingIsThePrintedOne) {
    GLTyp::PosSatz alternativ = Pos("", "A9", "Alternative", 2, 40, "W");
    const struct {
        const char* name;
        qint16 art;
        std::vector<GLTyp::PosSatz> positionen;
        std::map<int, QVariant> optionen;
    } faelle[] = {
        {"a quote with an alternative group and position",
         A::Anbot,
         {Pos("*", "1", "Erdarbeiten"), Pos("", "A1", "Aushub", 10, 20.5, "", 3), alternativ,
          Pos("*", "2", "Variante", 0, 0, "W"), Pos("", "B1", "Ziegel", 100, 3), Pos("SZ", "", ""),
          Pos("*", "3", "Mauerwerk"), Pos("", "C1", "Mörtel", 7, 4.82, "", 10), Pos("SG", "", "")},
         {{7, 5.0}, {8, -20.0}, {9, QStringLiteral("Regie")}, {10, 2.5}, {15, 12.5}}},
        {"an order with two grand totals",
         A::Auftrag,
         {Pos("", "A", "Eins", 1, 100), Pos("SG", "", ""), Pos("", "B", "Zwei", 3, 33.333, "", 1.5),
          Pos("SG", "", "")},
         {}},
        {"an invoice with surcharges, a deduction and a retention",
         A::Rechnung,
         {Pos("", "A", "Arbeit", 12.5, 48.6, "", 2), Pos("T", "", "Text"),
          Pos("", "B", "Material", 3, 58.33, "", 10), Pos("SG", "", "")},
         {{7, -3.0},
          {12, 40.0},
          {11, QStringLiteral("Fracht")},
          {26, 100.0},
          {29, QStringLiteral("Haftrücklass")},
          {30, -5.0}}},
        {"a purchase order with an alternative position",
         A::Bestellung,
         {Pos("", "A", "Ziegel", 300, 0.85, "", 2), alternativ, Pos("SG", "", "")},
         {{7, 3.0}}},
        {"an invoice printed in the second currency",
         A::Rechnung,
         {Pos("", "A", "Arbeit", 2, 99.99), Pos("SG", "", "")},
         {{5, 1}}},
    };
    int nr = 0;
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.name);
        const QString beleg = QStringLiteral("T%1").arg(++nr);
        TestBeleg b{beleg, f.positionen, f.optionen};
        b.kopf = [](modZk4_01::DokumentKopf& k) {
            k.setText(modZk4_01::KopfRolle::FremdWaehrung, QStringLiteral("CHF"));
            if (const GLTyp::FieldInfo* kurs = k.feld(std::string_view("FWaehF"))) k.setF64(kurs, 0.95);
        };
        zk::grid::GridModel eigeneListe;
        zk::docprint::Zk4DruckenCls eigenerDruck;
        (void)zk::test::BelegeDrucken(projekt, f.art, {b}, eigeneListe, eigenerDruck);
        const QByteArray kopf = zk::test::KopfLesen(projekt, f.art, beleg);
        const modZk4_01::DokumentKopf gedruckt(*modZk4_01::DokumentArtVon(f.art), kopf);
        const auto betrag = zk::docprint::DokumentBetrag(projekt, f.art, kopf);
        ASSERT_TRUE(betrag);
        EXPECT_GT(std::fabs(gedruckt.f64(modZk4_01::KopfRolle::Betrag)), 1);
        EXPECT_DOUBLE_EQ(*betrag, gedruckt.f64(modZk4_01::KopfRolle::Betrag));
    }
}

// A document not printed yet shows its total in the list; one with priced
// positions and no grand-total row, which the printout refuses, says that
// the row is missing instead of an empty amount.
TEST_F(DruckBetraege, TheListSaysWhenTheGrandTotalRowIsMissing) {
    zk::test::BelegeAnlegen(
        projekt, A::Anbot,
        {{QStringLiteral("0001"), {Pos("", "F1", "Fugenmasse", 3, 5)}, {}},
         {QStringLiteral("0002"), {Pos("", "F1", "Fugenmasse", 3, 5), Pos("SG", "", "")}, {}}});
    for (const auto& [nr, erwartet] :
         {std::pair{"0001", zk::Txt(90512)}, std::pair{"0002", QStringLiteral("18,00")}}) {
        SCOPED_TRACE(nr);
        const QByteArray kopf = zk::test::KopfLesen(projekt, A::Anbot, QString::fromLatin1(nr));
        const modZk4_01::DokumentKopf k(*modZk4_01::DokumentArtVon(A::Anbot), kopf);
        EXPECT_EQ(zk::docprint::DokumentBetragText(
                      A::Anbot, [&] { return kopf; }, 0, k.i32(modZk4_01::KopfRolle::Positionen)),
                  erwartet);
    }
}

// A project of three decimals: every printed position line is its printed
// quantity times its printed price, the printed lines add up to the printed
// net sum, and net and VAT to the printed gross, as printed.
TEST_F(DruckBetraege, AThreeDecimalProjectsPrintoutAddsUpAsPrinted) {
    zk::currentProject().gProjNk = 3;
    BIBModul01::G_InitZahlenFormate();
    for (const qint16 art : {qint16(A::Anbot), qint16(A::Rechnung)})
        for (const qint16 modus : {1, 2}) {
            SCOPED_TRACE(testing::Message() << art << " mode " << modus);
            zk::currentProject().gRabBerArt = modus;
            TestBeleg b{QStringLiteral("N%1%2").arg(art).arg(modus),
                        {Pos("", "F1", "Fliesen", 12.375, 14.125), Pos("", "F2", "Sockel", 10.005, 3.333),
                         Pos("", "F3", "Kleber", 7.5, 20.119), Pos("SG", "", "")},
                        {}};
            zk::grid::GridModel l;
            zk::docprint::Zk4DruckenCls d;
            const QStringList zeilen = zk::test::BelegeDrucken(projekt, art, {b}, l, d);
            static const QRegularExpression position(
                QStringLiteral(" ([0-9.]+,[0-9]+) Stk ([0-9.]+,[0-9]+) ([0-9.]+,[0-9]+)$"));
            double summe = 0;
            int positionen = 0;
            for (const QString& z : zeilen) {
                const QRegularExpressionMatch m = position.match(z);
                if (!m.hasMatch()) continue;
                ++positionen;
                const double betrag = Zahl(m.captured(3));
                EXPECT_NEAR(BIBModul01::RundenKaufm(Zahl(m.captured(1)) * Zahl(m.captured(2)), 3), betrag,
                            1e-9)
                    << z.toStdString();
                summe += betrag;
            }
            EXPECT_EQ(positionen, 3) << zeilen.join(QStringLiteral(" | ")).toStdString();
            EXPECT_TRUE(zeilen.contains(QStringLiteral("Fliesen 12,375 Stk 14,125 174,797")))
                << zeilen.join(QStringLiteral(" | ")).toStdString();
            const double netto = Zahl(QString::fromStdString(LetzteZahl(Zeile(zeilen, "LEISTUNGSSUMME"))));
            EXPECT_NEAR(netto, summe, 1e-9);
            const double ust = Zahl(QString::fromStdString(LetzteZahl(Zeile(zeilen, "zzgl. USt"))));
            const QString brutto =
                art == A::Anbot ? QStringLiteral("ANGEBOTSPREIS") : QStringLiteral("BRUTTOSUMME");
            EXPECT_NEAR(Zahl(QString::fromStdString(LetzteZahl(Zeile(zeilen, brutto)))), netto + ust, 1e-9)
                << zeilen.join(QStringLiteral(" | ")).toStdString();
        }
}

std::vector<Fall> Faelle() {
    std::vector<Fall> faelle;
    for (qint16 art : {qint16(A::Anbot), qint16(A::Rechnung)})
        for (bool rabatte : {true, false})
            for (qint16 pa : {0, 1})
                for (qint16 modus : {1, 2})
                    for (qint16 nk : {2, 3}) faelle.push_back({art, rabatte, pa, modus, nk});
    return faelle;
}

INSTANTIATE_TEST_SUITE_P(Optionen, DruckBetraege, ::testing::ValuesIn(Faelle()),
                         [](const ::testing::TestParamInfo<Fall>& i) {
                             std::string n = Name(i.param);
                             for (char& c : n)
                                 if (c == ' ') c = '_';
                             return n;
                         });

}  // namespace DruckBetraegeTestDetail
