// The conversion progress window: the bar refuses ranges that would not
// leave the minimum below the maximum, and the text box keeps the last line
// in view.
#include <QLabel>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QScrollBar>

#include <gtest/gtest.h>

#include "projects/ui/ProjekteFenster.h"
#include "projects/ui/Zk4V2toV3Frm.h"
#include "testsupport/Fixture.h"

namespace Zk4V2toV3FrmTest {

class Konvertierung : public zk::test::Fixture {};

TEST_F(Konvertierung, BarSkipsRefusedRangesWithoutAnError) {
    Zk4V2toV3Frm frm;
    frm.InitProgBar(6, 40);
    EXPECT_EQ(frm.ProgBar->minimum(), 6);
    EXPECT_EQ(frm.ProgBar->maximum(), 40);
    frm.SetProgBarValue(17);
    EXPECT_EQ(frm.ProgBar->value(), 17);

    frm.InitProgBar(6, 5);  // a file without records: the maximum stays
    EXPECT_EQ(frm.ProgBar->minimum(), 6);
    EXPECT_EQ(frm.ProgBar->maximum(), 40);
    frm.InitProgBar(50, 60);  // the minimum above the old maximum is refused, the maximum is taken
    EXPECT_EQ(frm.ProgBar->minimum(), 6);
    EXPECT_EQ(frm.ProgBar->maximum(), 60);
}

TEST_F(Konvertierung, LinesAreAppendedAndTheLastStaysInView) {
    std::unique_ptr<Zk4V2toV3Anzeige> anzeige = ProjekteFenster::KonvertierungsAnzeige();
    auto& frm = static_cast<Zk4V2toV3Frm&>(*anzeige);
    EXPECT_TRUE(frm.isVisible());
    EXPECT_FALSE(frm.isModal());
    EXPECT_EQ(frm.windowTitle(), "Konvertiere V2 nach V3");
    EXPECT_EQ(frm.L[0]->text(), "Projekt");
    anzeige->ShowProj("/daten/Bau");
    EXPECT_EQ(frm.L[1]->text(), "/daten/Bau");
    for (int i = 0; i < 30; ++i) anzeige->AddText(QString("Konvertiere ANBOTE %1").arg(i));
    anzeige->AddText("Konvertiere RECHNUNGEN...");
    anzeige->AddText("Kopiere Folgedaten...");
    const QStringList zeilen = frm.Txt->toPlainText().split('\n');
    ASSERT_EQ(zeilen.size(), 33);
    EXPECT_EQ(zeilen[31], "Kopiere Folgedaten...");
    EXPECT_EQ(zeilen[32], "");
    const QScrollBar* bar = frm.Txt->verticalScrollBar();
    EXPECT_GT(bar->maximum(), 0);
    EXPECT_EQ(bar->value(), bar->maximum());
    frm.close();  // only the conversion ends it
    EXPECT_TRUE(frm.isVisible());
}

}  // namespace Zk4V2toV3FrmTest
