// The position editor of a quote with wage and other shares, opened with F9
// from the quote list of a main window 1024 x 768 with its quick menu beside
// it: price, discount and amount are in view at every opening, whatever the
// window memory kept of the last one.
#include <QElapsedTimer>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTest>

#include "base/records/DocumentRecords.h"
#include "base/storage/RecordFileStore.h"
#include "documents/ui/DokumentListeRahmen.h"
#include "grid/core/GridModel.h"
#include "grid/ui/GridWidget.h"
#include "positions/core/PositionenSpalten.h"
#include "positions/ui/ZeilenEditorRahmen.h"
#include "shell/ui/MDIMain.h"
#include "shell/ui/tests/DokumentListenFixture.h"

namespace PositionenSpaltenImBlickTestDetail {

namespace S = PositionenSpalten;

class PositionenSpaltenImBlickTest : public zk::test::DokumentListenFixture {
protected:
    void SetUp() override {
        ProjektMitAnboten({{"0010", 2}});
        UebernahmeTest::Projekt p(prefix, UebernahmeTest::Arten().at(0));
        const qint32 satz = p.suchen(QStringLiteral("0010"));
        ASSERT_GT(satz, 5);
        GLTyp::AnbotKopf k = GLTyp::AnbotKopf::fromBytes(p.satz(satz));
        k.pa = 1;  // wage and other shares on every row
        ASSERT_TRUE(zk::storage::PutRecord(p.kopf, satz, k.toBytes()).ok());
        ProjektAnmelden();
    }
};

TEST_F(PositionenSpaltenImBlickTest, PriceDiscountAndAmountAreInViewAtEveryOpening) {
    MDIMain w;
    ASSERT_TRUE(w.Form_Load());
    w.resize(1024, 768);
    w.show();
    w.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
    preisliste();
    w.entry(QStringLiteral("menBA"), 0)->trigger();
    auto* liste = qobject_cast<DokumentListeRahmen*>(w.mdiArea()->subWindowList().first()->widget());
    ASSERT_NE(liste, nullptr);
    for (int oeffnung = 1; oeffnung <= 3; ++oeffnung) {
        SCOPED_TRACE(oeffnung);
        liste->SSFeld->setFocus();
        QTest::keyClick(liste->SSFeld, Qt::Key_F9);
        ZeilenEditorRahmen* editor = nullptr;
        ASSERT_TRUE(warten([&] {
            QMdiSubWindow* s = w.mdiArea()->activeSubWindow();
            editor = s ? qobject_cast<ZeilenEditorRahmen*>(s->widget()) : nullptr;
            return editor && editor->isVisible();
        }));
        for (int i = 0; i < 3; ++i) QCoreApplication::processEvents();
        zk::grid::GridWidget& ss = *editor->SS;
        const int rechts = ss.viewport()->width();
        for (int c : {S::Lohn, S::Sonstiges, S::Preis, S::Rabatt, S::Betrag}) {
            ASSERT_FALSE(ss.isColumnHidden(c - 1)) << c;
            EXPECT_LE(ss.columnViewportPosition(c - 1) + ss.columnWidth(c - 1), rechts)
                << "column " << c << " out of view: " << editor->model().columnLayoutText().toStdString()
                << " in " << rechts << " pixels";
        }
        w.mdiArea()->activeSubWindow()->close();
        ASSERT_TRUE(warten([&] { return liste->isVisible(); }));
    }
    w.mdiArea()->closeAllSubWindows();
    warten([&] { return w.mdiArea()->subWindowList().isEmpty(); });
}

}  // namespace PositionenSpaltenImBlickTestDetail
