// Field tables, captions and the loaded state of an exchange.
#include <QSet>
#include <QStringList>

#include <gtest/gtest.h>

#include "base/core/CurrentProject.h"
#include "base/core/ModalParameters.h"
#include "base/core/NumberFormats.h"
#include "base/core/TextCatalogue.h"
#include "office/core/ExImContrLogik.h"
#include "office/core/ExImFeldTabelle.h"
#include "testsupport/Fixture.h"

namespace ExImFeldTabelleTestDetail {

using zk::Txt;
using zk::office::ExImContrLogik;
using zk::office::FeldTabelleBauen;

// Checks the field tables that FeldTabelleBauen returns for a kind, the state Laden builds from
// them, and the rule that decides per field whether a value is taken over. Names and types are
// parallel lists, so a position means the same field in both, and the tests pin positions as well
// as counts. The number formats come from global project settings and must be initialised before a
// table is built.
class ExImFeldTabelleTest : public zk::test::Fixture {};

TEST_F(ExImFeldTabelleTest, AddressTableHasItsFieldsInOrder) {
    const auto t = FeldTabelleBauen(51);
    ASSERT_EQ(t.size(), 31);
    ASSERT_EQ(t.FeldTypen.size(), 31);
    EXPECT_EQ(t.FeldNamen[0], Txt(5115));
    EXPECT_EQ(t.FeldTypen[0], QStringLiteral("M10"));
    // Numbered captions run in groups: this one starts with 1 at position 4, and the ten branch
    // members fill positions 20 to 29, so number 10 stands at 29.
    EXPECT_EQ(t.FeldNamen[4], Txt(1005) + QStringLiteral(" 1"));
    EXPECT_EQ(t.FeldNamen[12], Txt(15165));
    EXPECT_EQ(t.FeldNamen[16], Txt(5210) + QStringLiteral(" ") + Txt(1015));
    EXPECT_EQ(t.FeldNamen[19], Txt(3795) + QStringLiteral(" 3"));
    EXPECT_EQ(t.FeldNamen[29], Txt(5885) + QStringLiteral(" 10"));
    EXPECT_EQ(t.FeldTypen[20], QStringLiteral("M6"));
    EXPECT_EQ(t.FeldTypen[29], QStringLiteral("M6"));
    EXPECT_EQ(t.FeldNamen[30], Txt(5120));
    EXPECT_EQ(t.FeldTypen[30], QStringLiteral("T"));
    for (int i = 1; i <= 19; ++i) EXPECT_EQ(t.FeldTypen[i], QStringLiteral("a")) << i;
    // A set drops duplicates, so a size of 31 means that no two captions are equal. typVon finds a
    // type by its caption, which would be ambiguous otherwise.
    EXPECT_EQ(QSet<QString>(t.FeldNamen.begin(), t.FeldNamen.end()).size(), 31) << "captions differ";
}

TEST_F(ExImFeldTabelleTest, ArticlePriceFieldsFollowThePriceListDecimals) {
    const QString ganz = QStringLiteral("#,0;;\\ \\");
    for (const int nk : {2, 3}) {
        // The order counts: set the decimals, rebuild the formats, then build the table. A table
        // built earlier would carry the formats of the previous round.
        zk::currentProject().gPrLiNk = static_cast<qint16>(nk);
        BIBModul01::G_InitZahlenFormate();
        const QString preis = nk == 2 ? QStringLiteral("#,0.00;;\\ \\") : QStringLiteral("#,0.000;;\\ \\");
        const auto t = FeldTabelleBauen(500);
        ASSERT_EQ(t.size(), 16);
        // Positions 3, 4, 5, 11 and 12 follow the price list's decimals, while position 6 keeps
        // two. With 2 decimals all six look the same; only the round with 3 tells them apart.
        const QStringList erwartet{QStringLiteral("M10"),
                                   QStringLiteral("a"),
                                   QStringLiteral("a"),
                                   preis,
                                   preis,
                                   preis,
                                   QStringLiteral("#,0.00;;\\ \\"),
                                   ganz,
                                   ganz,
                                   ganz,
                                   ganz,
                                   preis,
                                   preis,
                                   QStringLiteral("a"),
                                   QStringLiteral("T"),
                                   QStringLiteral("T")};
        EXPECT_EQ(t.FeldTypen, erwartet) << nk;
        EXPECT_EQ(t.FeldNamen[0], Txt(39960));
        EXPECT_EQ(t.FeldNamen[13], Txt(1245));
        EXPECT_EQ(t.FeldNamen[15], Txt(3805));
        EXPECT_EQ(QSet<QString>(t.FeldNamen.begin(), t.FeldNamen.end()).size(), 16);
        EXPECT_EQ(t.typVon(Txt(39970)), preis);
        // An unknown caption gives an empty type, not an error.
        EXPECT_EQ(t.typVon(QStringLiteral("unbekannt")), QString());
    }
}

TEST_F(ExImFeldTabelleTest, LoadingTakesTheCallParametersAndEmptiesThem) {
    // The project is set for all cases, so an empty ProjektPfad below shows that the kind decides
    // whether it is taken.
    zk::currentProject().gProjekt = QStringLiteral("/p/BAU1");
    struct Fall {
        int art, richtung;
        QString titel;
        int felder;
        bool projekt;
    };
    // Direction -1 gets the same caption start as 1. A kind without a table, here 8, still loads,
    // with no fields and a caption that ends in the blank.
    const Fall faelle[] = {
        {51, 1, Txt(6045) + QStringLiteral(" ") + Txt(3915), 31, false},
        {51, 0, Txt(6040) + QStringLiteral(" ") + Txt(3915), 31, false},
        {500, -1, Txt(6045) + QStringLiteral(" ") + Txt(39955), 16, false},
        {200, 1, Txt(6045) + QStringLiteral("  ") + Txt(1930), 5, true},  // flags 6: unit price and total
        {8, 1, Txt(6045) + QStringLiteral(" "), 0, false},
    };
    for (const Fall& f : faelle) {
        auto& p = zk::modalParameters().gParameter;
        p[1] = f.art;
        p[2] = f.richtung;
        // The flags are 6 in each case but shape only the table of kind 200, which gets five
        // fields; kinds 51 and 500 keep their 31 and 16.
        p[3] = 6;
        p[4] = 9;
        p[5] = 123456;
        ExImContrLogik s;
        s.Laden();
        EXPECT_EQ(s.ExImArt, f.art);
        EXPECT_EQ(s.Richtung, f.richtung);
        EXPECT_EQ(s.AufrufFlags, 6);
        EXPECT_EQ(s.AufrufWert, 9);
        EXPECT_EQ(s.AufrufZahl, 123456);
        EXPECT_EQ(s.Titel, f.titel) << f.art;
        EXPECT_EQ(s.FeldNamen.size(), f.felder) << f.art;
        // The mapping starts as a copy of the field names, with no partner assigned yet.
        EXPECT_EQ(s.FeldZuordnung, s.FeldNamen);
        EXPECT_EQ(s.ProjektPfad, f.projekt ? QStringLiteral("/p/BAU1") : QString());
        for (const QVariant& v : p) EXPECT_TRUE(v.isNull());
    }
}

TEST_F(ExImFeldTabelleTest, TakeOverRule) {
    using U = zk::office::UebernahmeOptionen;
    struct Fall {
        bool neue, unveraendert, vorhanden, feld9;
        bool nimmt9, nimmt10;
    };
    // For a new record kNeueImportieren alone decides and field choices don't matter. For an
    // existing one the field must be chosen, and kVorhandeneUnveraendert overrides even that: in
    // the fourth case field 9 is chosen and still refused.
    const Fall faelle[] = {
        {true, false, false, false, true, true},     // new record while new ones are imported
        {false, false, false, false, false, false},  // new records not imported
        {true, false, true, true, true, false},      // existing: only the chosen field
        {true, true, true, true, false, false},      // existing records stay unchanged
        {false, false, true, false, false, false},
    };
    for (const Fall& f : faelle) {
        U o;
        o.set(U::kNeueImportieren, f.neue);
        o.set(U::kVorhandeneUnveraendert, f.unveraendert);
        o.set(U::kVorhanden, f.vorhanden);
        // Field 10 is never chosen, so it shows what happens to an unchosen field beside field 9.
        o.setFeld(9, f.feld9);
        EXPECT_EQ(zk::office::FeldUebernehmen(o, 9), f.nimmt9);
        EXPECT_EQ(zk::office::FeldUebernehmen(o, 10), f.nimmt10);
    }
    U o;
    // Field 0 is the key and can't be chosen. Writes to 0 and 101 are ignored, and reading those
    // two places gives false.
    o.setFeld(0, true);
    o.set(101, true);
    o.set(0, true);
    for (int i = 0; i <= 101; ++i) EXPECT_FALSE(o[i]) << i;
    // A field's place is its position plus 10, so 90 is the last field that fits: 90 + 10 = 100.
    o.setFeld(90, true);
    EXPECT_TRUE(o[100]);
}

}  // namespace ExImFeldTabelleTestDetail
