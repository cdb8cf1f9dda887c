// The column tables' members reach the fields of the element lists' record
// classes by name: every member is a field of one of the classes, of the
// kind the tables take it for.
#include <gtest/gtest.h>

#include "hours/core/ElementZusatzfelder.h"

namespace ElementZusatzZugriffTestDetail {

using zk::hours::ElementZusatzZugriff;
using zk::hours::Zusatzfeld;

TEST(ElementZusatzZugriffTest, EveryMemberIsAFieldOfItsKind) {
    ElementZusatzZugriff<BMZusFelderCls> m(nullptr);
    ElementZusatzZugriff<BGZusFelderCls> g(nullptr);
    ElementZusatzZugriff<BLZusFelderCls> l(nullptr);
    EXPECT_FALSE(m.Wert(Zusatzfeld::Keins).isValid());
    EXPECT_FALSE(m.Setzen(Zusatzfeld::Keins, QStringLiteral("x"), 1.0));
    for (int i = 1; i <= static_cast<int>(Zusatzfeld::DatumDerLetztenSynch); ++i) {
        const auto feld = static_cast<Zusatzfeld>(i);
        SCOPED_TRACE(zk::hours::ZusatzfeldName(feld));
        const bool text = zk::hours::ZusatzfeldIstText(feld);
        const bool inM = m.Setzen(feld, QStringLiteral("abc"), 2.5);
        const bool inG = g.Setzen(feld, QStringLiteral("abc"), 2.5);
        ASSERT_TRUE(inM || inG);
        const QVariant w = inM ? m.Wert(feld) : g.Wert(feld);
        EXPECT_EQ(w, text ? QVariant(QStringLiteral("abc")) : QVariant(2.5));
    }
    EXPECT_TRUE(l.Setzen(Zusatzfeld::EinheitZweitSprache, QStringLiteral("h"), 0.0));
    EXPECT_EQ(l.EinheitZweitSprache(), QStringLiteral("h"));
    EXPECT_FALSE(l.Setzen(Zusatzfeld::NebMat, QString(), 1.0));
}

}  // namespace ElementZusatzZugriffTestDetail
