// The registration installs the record routines of the further kinds, the
// making of the personnel file and the array viewer as the chooser of the
// selection windows, for as long as the shell lasts; the selection windows
// then show the viewer and give the row chosen in it.
#include <QPushButton>

#include <gtest/gtest.h>

#include "base/core/CurrentProject.h"
#include "base/core/FolderSettings.h"
#include "base/core/TextCatalogue.h"
#include "grid/ui/Tq4ArrayViewerFrm.h"
#include "hours/core/ExImSatzRoutinen.h"
#include "hours/core/SECls.h"
#include "hours/ui/ArrayViewerAuswahl.h"
#include "hours/ui/StundenAnmelden.h"
#include "office/core/WeitereArtenDienste.h"
#include "shell/core/tests/TestShell.h"
#include "testsupport/Fixture.h"

namespace StundenAnmeldenTestDetail {

class StundenAnmeldenTest : public zk::test::Fixture {};

TEST_F(StundenAnmeldenTest, RoutinesPersonnelFileAndChooserLastAsLongAsTheShell) {
    using zk::office::WeitereArtenDienste;
    EXPECT_FALSE(WeitereArtenDienste::current().SatzRoutinen);
    {
        zk::test::TestShell shell;
        StundenAnmelden(shell);
        const WeitereArtenDienste& d = WeitereArtenDienste::current();
        auto* routinen = dynamic_cast<zk::hours::ExImSatzRoutinen*>(d.SatzRoutinen.get());
        ASSERT_NE(routinen, nullptr);
        for (int art : {1, 2, 3, 4, 5, 6, 7, 41, 100, 200, 300, 400})
            EXPECT_TRUE(routinen->HatArt(art)) << art;
        ASSERT_TRUE(d.NeuePersonalDatei);
        EXPECT_NE(dynamic_cast<zk::hours::SECls*>(d.NeuePersonalDatei().get()), nullptr);
        EXPECT_NE(dynamic_cast<zk::hours::ArrayViewerAuswahl*>(&zk::hours::AuswahlfensterSlot::get()),
                  nullptr);
    }
    EXPECT_FALSE(WeitereArtenDienste::current().SatzRoutinen);
    EXPECT_EQ(dynamic_cast<zk::hours::ArrayViewerAuswahl*>(&zk::hours::AuswahlfensterSlot::get()), nullptr);
}

TEST_F(StundenAnmeldenTest, TheViewerGivesTheChosenRowOrNothing) {
    zk::hours::ArrayViewerAuswahl auswahl;
    zk::grid::WerteFeld werte;
    werte.untergrenze = 0;
    werte.zeilen = {{QVariant(), QStringLiteral("Nummer "), QStringLiteral("Bezeichnung")},
                    {QVariant(), QStringLiteral("0012"), QStringLiteral("Aushub")},
                    {QVariant(), QStringLiteral("0003"), QStringLiteral("Schalung")}};
    const struct {
        bool bestaetigen;
        bool ok;
        qint32 zeile;
    } faelle[] = {{true, true, 2}, {false, false, -7}};
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.bestaetigen);
        ui().expectWindow(QStringLiteral("Tq4ArrayViewerFrm"), [&](QObject& o) {
            auto& v = static_cast<Tq4ArrayViewerFrm&>(o);
            EXPECT_TRUE(v.logik().caption().startsWith(zk::Txt(20290)));
            v.logik().grid().setActiveCell(1, 2);
            v.Cmd(f.bestaetigen ? 0 : 1).click();
            return 1;
        });
        qint32 zeile = -7;
        EXPECT_EQ(auswahl.Zeigen(2, zk::Txt(20290), werte, zeile), f.ok);
        EXPECT_EQ(zeile, f.zeile);
        ui().verifyAllUsed();
    }
}

}  // namespace StundenAnmeldenTestDetail
