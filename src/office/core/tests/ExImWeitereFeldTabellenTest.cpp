// The field tables of the further exchange kinds: sizes, captions, type
// codes from the process-wide formats, and kind 200's optional fields.
#include <QSet>
#include <QStringList>

#include <gtest/gtest.h>

#include "base/core/CurrentProject.h"
#include "base/core/NumberSettings.h"
#include "base/core/TextCatalogue.h"
#include "office/core/ExImContrLogik.h"
#include "office/core/ExImFeldTabelle.h"
#include "testsupport/Fixture.h"

namespace ExImWeitereFeldTabellenTestDetail {

using zk::Txt;
using zk::office::FeldTabelleBauen;

class ExImWeitereFeldTabellenTest : public zk::test::Fixture {};

TEST_F(ExImWeitereFeldTabellenTest, SizesKeysAndCaptions) {
    zk::currentProject().gFmtPreisLeer = QStringLiteral("#,0.000;;\\ \\");
    struct Fall {
        int art, felder;
        QString key, keyTyp;
        int pos;  // one field further in
        QString caption, typ;
    };
    const QString preis = QStringLiteral("#,0.000;;\\ \\");
    const Fall faelle[] = {
        {1, 23, Txt(3360), QStringLiteral("M14"), 7, Txt(6055) + QStringLiteral(" 4"), preis},
        {2, 33, Txt(3360), QStringLiteral("M14"), 25, Txt(9525) + QStringLiteral(" 3"), QStringLiteral("00")},
        {3, 39, Txt(3360), QStringLiteral("M14"), 36, Txt(51035) + QStringLiteral(" [%]"),
         QStringLiteral("#,0.00;;\\ \\")},
        {4, 7, Txt(39170), QStringLiteral("0000"), 6, Txt(3805), QStringLiteral("T")},
        {5, 4, Txt(3360), QStringLiteral("0"), 3, Txt(39885), QStringLiteral("#,0.00;;\\ \\")},
        {6, 5, Txt(3360), QStringLiteral("0"), 2, Txt(6425), QStringLiteral("0")},
        {7, 6, Txt(3360), QStringLiteral("0"), 2, Txt(23241), QStringLiteral("M11")},
        {41, 9, Txt(3360), QStringLiteral("M14"), 5, Txt(9675), QStringLiteral("M14")},
        {100, 39, Txt(5370), QStringLiteral("M14"), 29, QStringLiteral("LB-Nr"), QStringLiteral("M14")},
        {300, 8, Txt(30705), QStringLiteral("M8"), 7, Txt(5115), QStringLiteral("a")},
        {400, 2, Txt(5370), QStringLiteral("M14"), 1, Txt(6265), QStringLiteral("a")},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.art);
        const auto t = FeldTabelleBauen(f.art);
        ASSERT_EQ(t.size(), f.felder);
        ASSERT_EQ(t.FeldTypen.size(), f.felder);
        EXPECT_EQ(t.FeldNamen.at(0), f.key);
        EXPECT_EQ(t.FeldTypen.at(0), f.keyTyp);
        EXPECT_EQ(t.FeldNamen.at(f.pos), f.caption);
        EXPECT_EQ(t.FeldTypen.at(f.pos), f.typ);
        for (const QString& c : t.FeldNamen) EXPECT_FALSE(c.trimmed().isEmpty());
        EXPECT_FALSE(zk::office::ArtTitel(f.art).isEmpty());
    }
}

TEST_F(ExImWeitereFeldTabellenTest, FormatsOfTheBillOfQuantitiesAreReadWhenBuilt) {
    // Before a bill of quantities was read its formats are empty: no type code.
    zk::numberSettings().gFmtLVPreisLeer.clear();
    zk::numberSettings().gFmtK7Leer.clear();
    auto t = FeldTabelleBauen(100);
    EXPECT_TRUE(t.FeldTypen.at(16).isEmpty());
    EXPECT_TRUE(t.FeldTypen.at(23).isEmpty());
    zk::numberSettings().gFmtLVPreisLeer = QStringLiteral("#,0.00;;\\ \\");
    zk::numberSettings().gFmtLVZusatzLeer = QStringLiteral("#,0.000;;\\ \\");
    t = FeldTabelleBauen(100);
    EXPECT_EQ(t.FeldNamen.at(16), Txt(3205));
    EXPECT_EQ(t.FeldTypen.at(16), QStringLiteral("#,0.00;;\\ \\"));
    EXPECT_EQ(t.FeldNamen.at(19), Txt(6275) + QStringLiteral(" 1"));
    EXPECT_EQ(t.FeldTypen.at(19), QStringLiteral("#,0.000;;\\ \\"));
}

TEST_F(ExImWeitereFeldTabellenTest, PositionAmountsByTheCallFlags) {
    struct Fall {
        qint16 flags;
        qint16 namen;  // named price columns of the header read last
        QStringList zusatz;
    };
    const QString spalte = Txt(6285);
    const Fall faelle[] = {
        {0, 4, {}},
        {1, 0, {}},
        {2, 4, {Txt(3205)}},
        {4, 4, {Txt(39940)}},
        {6, 4, {Txt(3205), Txt(39940)}},
        {7, 2, {spalte + QStringLiteral(" 1"), spalte + QStringLiteral(" 2"), Txt(3205), Txt(39940)}},
        {1,
         6,
         {spalte + QStringLiteral(" 1"), spalte + QStringLiteral(" 2"), spalte + QStringLiteral(" 3"),
          spalte + QStringLiteral(" 4")}},
    };
    zk::numberSettings().gFmtLVPreisLeer = QStringLiteral("#,0.00;;\\ \\");
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.flags);
        zk::currentProject().gLVPreisAnteile = f.namen;
        zk::office::ExImContrLogik s;
        s.Aufsetzen(200, 0, f.flags);
        ASSERT_EQ(s.FeldNamen.size(), 3 + f.zusatz.size());
        EXPECT_EQ(s.FeldNamen.mid(0, 3), (QStringList{Txt(5370), Txt(3805), Txt(13435)}));
        EXPECT_EQ(s.FeldNamen.mid(3), f.zusatz);
        for (qsizetype i = 3; i < s.FeldTypen.size(); ++i)
            EXPECT_EQ(s.FeldTypen.at(i), QStringLiteral("#,0.00;;\\ \\"));
        EXPECT_EQ(s.FeldZuordnung, s.FeldNamen);
    }
}

}  // namespace ExImWeitereFeldTabellenTestDetail
