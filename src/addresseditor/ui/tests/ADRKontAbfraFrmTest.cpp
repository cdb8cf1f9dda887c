// The contact query window on its own: loading (the lists, the disabled
// menu), the row event after a run, a move and a sort, Esc on both tabs,
// the landscape preview, the columns hidden staying hidden the next time,
// and the unload event.
#include <QComboBox>
#include <QMenu>
#include <QTabWidget>
#include <QTest>

#include <gtest/gtest.h>

#include "addresseditor/core/tests/AdrEditorFixture.h"
#include "addresseditor/ui/ADRKontAbfraFrm.h"
#include "base/core/InputSettings.h"
#include "base/core/TextCatalogue.h"
#include "grid/ui/GridWidget.h"
#include "grid/ui/SSQuickPrintFrm.h"

namespace ADRKontAbfraFrmTest {

class Abfrage : public AdrEditorTest::Fixture {
protected:
    void SetUp() override {
        AdrEditorTest::Fixture::SetUp();
        AdrEditorTest::Adressordner();
        ADRV3Cls s;
        ASSERT_TRUE(s.OpenADR(100));
        ASSERT_TRUE(AdrEditorTest::Laden(s, QStringLiteral("ERSTE")));
        qint16 n = 0;
        s.GetKont(n);
        s.koDat(1, QStringLiteral("10.10.2022"));
        ASSERT_TRUE(s.PutKont());
        ASSERT_TRUE(s.PutADR());
        s.CloseADR();
    }
};

TEST_F(Abfrage, RowEventsEscPreviewAndTheColumnsKept) {
    auto frm = std::make_unique<ADRKontAbfraFrm>();
    ASSERT_TRUE(frm->Form_Load());
    QStringList zeilen;
    int entladen = 0;
    QObject::connect(frm.get(), &ADRKontAbfraFrm::OnNewSSRow, [&](QString& m) { zeilen << m; });
    QObject::connect(frm.get(), &ADRKontAbfraFrm::OnFormUnload, [&] { ++entladen; });
    EXPECT_FALSE(frm->menMenue->isEnabled());
    EXPECT_EQ(frm->Cmb1[0]->itemText(0), QString());
    EXPECT_EQ(frm->Cmb1[0]->itemText(1), zk::Txt(40485));
    EXPECT_EQ(frm->Cmb1[1]->count(), 10);  // the empty entry and the nine kinds
    frm->show();

    // Entering tab 2 runs the query and names row 1.
    frm->SSTab->setCurrentIndex(1);
    EXPECT_TRUE(frm->menMenue->isEnabled());
    ASSERT_EQ(frm->logik().SS.maxRows(), 2);
    EXPECT_EQ(zeilen, (QStringList{"ERSTE"}));
    // A move within the row names it again; another row names its address.
    frm->logik().SS.setActiveCell(3, 1);
    frm->logik().SS.setActiveCell(3, 2);
    EXPECT_EQ(zeilen, (QStringList{"ERSTE", "ERSTE", "ZWEITE"}));
    // A sort by a caption click names the address of the active row.
    zeilen.clear();
    emit frm->SS->headerClicked(7);
    ASSERT_EQ(zeilen.size(), 1);
    EXPECT_EQ(zeilen[0], frm->logik().SS.text(1, frm->logik().SS.activeRow()));
    EXPECT_EQ(frm->logik().SS.text(7, 1), QStringLiteral("10.10.2022"));  // descending by day

    // The preview prints landscape.
    ui().expectWindow(QStringLiteral("SSQuickPrintFrm"), [&](QObject&) {
        EXPECT_EQ(frm->logik().SS.printOrientation(), 2);
        return 0;
    });
    frm->menMen[4]->trigger();

    // Esc on tab 2 shows tab 1; on tab 1 it closes only with MdiChildEscUnload.
    zk::inputSettings().MdiChildEscUnload = false;
    QTest::keyClick(frm.get(), Qt::Key_Escape);
    EXPECT_EQ(frm->SSTab->currentIndex(), 0);
    EXPECT_FALSE(frm->menMenue->isEnabled());
    QTest::keyClick(frm.get(), Qt::Key_Escape);
    EXPECT_TRUE(frm->isVisible());
    EXPECT_EQ(entladen, 0);

    // A column hidden stays hidden the next time the window opens.
    frm->logik().SS.setColHidden(5, true);
    frm->close();
    EXPECT_EQ(entladen, 1);
    frm.reset();
    ADRKontAbfraFrm wieder;
    ASSERT_TRUE(wieder.Form_Load());
    EXPECT_TRUE(wieder.logik().SS.colHidden(5));
    EXPECT_FALSE(wieder.logik().SS.colHidden(4));
}

}  // namespace ADRKontAbfraFrmTest
