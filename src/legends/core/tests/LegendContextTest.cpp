// Catalogue texts as the legends' captions print them: the menus'
// accelerator marks dropped ("&" left out, "&&" one "&"), wherever they
// stand, and a text without one as it is.
#include <QString>

#include <gtest/gtest.h>

#include "base/core/CurrentProject.h"
#include "base/core/PrintSettings.h"
#include "base/core/ProgramIdentity.h"
#include "legends/core/LegendContext.h"

namespace LegendContextTest {

TEST(LegendContext, CaptionTextsLeaveOutTheAcceleratorMarks) {
    struct Fall {
        const char16_t* text;
        const char16_t* caption;
    };
    const Fall faelle[] = {
        {u"", u""},
        {u"Datum", u"Datum"},
        {u"&Bearbeiten", u"Bearbeiten"},
        {u"&Ok", u"Ok"},
        {u"A&&B", u"A&B"},
        {u"&&", u"&"},
        {u"&", u""},
        {u"Ab&", u"Ab"},
        {u"&&&x", u"&x"},
        {u"a&b&&c&", u"ab&c"},
        {u"Grö&ße", u"Größe"},
        {u"&Länge && Höhe", u"Länge & Höhe"},
    };
    for (const Fall& f : faelle) {
        const QString text = QString::fromUtf16(f.text);
        EXPECT_EQ(zk::legends::WithoutAccelerators(text), QString::fromUtf16(f.caption))
            << text.toStdString();
        EXPECT_EQ(text, QString::fromUtf16(f.text));  // the text itself stays
    }

    // Through the context, from its catalogue.
    zk::legends::LegendContext ctx;
    ctx.text = [](int n) { return n == 50 ? QStringLiteral("&Bearbeiten") : QStringLiteral("Datum"); };
    EXPECT_EQ(ctx.Tx(50), QStringLiteral("Bearbeiten"));
    EXPECT_EQ(ctx.Tx(1245), QStringLiteral("Datum"));
}

// A context kept across page ends and taken again from the process values
// holds what a fresh one would: the values changed since, a value a painter
// changed, and what a page set (legend text, print stamp, sheet settings,
// date) starting afresh.
TEST(LegendContext, AContextTakenAgainHoldsWhatAFreshOneWould) {
    struct Zurueck {
        QString legende = zk::printSettings().gLegende, firma = zk::programIdentity().gFirma,
                bez = zk::currentProject().gLVBez1;
        ~Zurueck() {
            zk::printSettings().gLegende = legende;
            zk::programIdentity().gFirma = firma;
            zk::currentProject().gLVBez1 = bez;
        }
    } zurueck;
    zk::printSettings().gLegende = QStringLiteral("BTB");
    zk::programIdentity().gFirma = QStringLiteral("Bau GmbH");
    zk::currentProject().gLVBez1 = QStringLiteral("Wohnanlage");
    zk::legends::LegendContext ctx = zk::legends::LegendContext::FromProcess();
    ctx.legendText = QStringLiteral("Datum");
    ctx.druckStempel = QStringLiteral("Kopie");
    ctx.amblStandFuss = true;
    ctx.amblNrSeite1 = 4;
    ctx.today = QDate(2026, 1, 2);
    ctx.printFont = QStringLiteral("Courier");
    zk::currentProject().gLVBez1 = QStringLiteral("Schule");
    zk::printSettings().gLegende = QStringLiteral("Leg_SuBl01");

    ctx.RefreshFromProcess();
    const zk::legends::LegendContext fresh = zk::legends::LegendContext::FromProcess();
    EXPECT_EQ(ctx.name, QStringLiteral("Leg_SuBl01"));
    EXPECT_EQ(ctx.lvBez1, QStringLiteral("Schule"));
    EXPECT_EQ(ctx.firma, QStringLiteral("Bau GmbH"));
    EXPECT_EQ(ctx.printFont, fresh.printFont);
    EXPECT_EQ(ctx.par, fresh.par);
    EXPECT_TRUE(ctx.legendText.isEmpty());
    EXPECT_FALSE(ctx.druckStempel.has_value());
    EXPECT_FALSE(ctx.amblStandFuss);
    EXPECT_EQ(ctx.amblNrSeite1, 0);
    EXPECT_FALSE(ctx.today.isValid());
    EXPECT_EQ(ctx.Tx(1245), fresh.Tx(1245));
}

}  // namespace LegendContextTest
