// Catalogue texts as the legends' captions print them: the menus'
// accelerator marks dropped ("&" left out, "&&" one "&"), wherever they
// stand, and a text without one as it is.
#include <QString>

#include <gtest/gtest.h>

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

}  // namespace LegendContextTest
