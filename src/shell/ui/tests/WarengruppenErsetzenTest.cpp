// The goods-group and cost-type replacement as a user reaches it: its
// registered command opens the window in the main window's area; an article
// number and a new goods group typed, "&Ok", the question answered with Yes:
// the line of the quote carries the new number in its block, the
// write-protected invoice keeps its line and is named in the report.
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QTest>

#include "base/core/CurrentProject.h"
#include "base/core/FieldPacking.h"
#include "pricelist/core/Zk4WGR_KOA_ChangeLogik.h"
#include "pricelist/core/tests/PreislisteTestSupport.h"
#include "pricelist/core/tests/ProjektPositionen.h"
#include "pricelist/ui/Zk4WGR_KOA_ChangeFrm.h"
#include "shell/hooks/ShellCommands.h"
#include "shell/ui/MDIMain.h"
#include "shell/ui/tests/MainWindowFixture.h"
#include "ui/widgets/MaskedLineEdit.h"

namespace WarengruppenErsetzenTestDetail {

using L = Zk4WGR_KOA_ChangeLogik;

class WarengruppenErsetzen : public zk::test::MainWindowFixture {
protected:
    static Zk4WGR_KOA_ChangeFrm* Offenes(MDIMain& w) {
        const QList<QMdiSubWindow*> fenster = w.mdiArea()->subWindowList();
        return fenster.size() == 1 ? qobject_cast<Zk4WGR_KOA_ChangeFrm*>(fenster.first()->widget()) : nullptr;
    }
    zk::ShellCommandsScope commands_;
};

TEST_F(WarengruppenErsetzen, TheRegisteredCommandPutsTheNewGoodsGroupIntoTheQuoteLine) {
    const QString projekt = path(QStringLiteral("P1"));
    PlTest::StandardListe(path(QStringLiteral("Liste")));
    const QList<qint32> anbot = ErsetzenTest::Dokument(projekt, modZk4_01::DokumentArt::Anbot,
                                                       QStringLiteral("0001"), {QStringLiteral("1010")});
    const QList<qint32> rechnung =
        ErsetzenTest::Dokument(projekt, modZk4_01::DokumentArt::Rechnung, QStringLiteral("0002"),
                               {QStringLiteral("1010")}, QStringLiteral("******"));
    auto w = std::make_unique<MDIMain>();
    ASSERT_TRUE(w->Form_Load());
    zk::currentProject().gProjekt = projekt;
    zk::currentProject().gPreisliste = path(QStringLiteral("Liste"));
    w->show();
    QApplication::setActiveWindow(w.get());

    ASSERT_TRUE(zk::ShellCommands::current().run(QStringLiteral("Zk4WGR_KOA_ChangeFrm"), 0));
    Zk4WGR_KOA_ChangeFrm* frm = Offenes(*w);
    ASSERT_NE(frm, nullptr);
    EXPECT_EQ(frm->windowTitle(), QStringLiteral("Zuordnungen Warengruppe / Kostenart ändern"));
    // "&Ok" with no article number is refused and changes nothing.
    const QByteArray vorher = zk::test::ReadFile(projekt + QStringLiteral(".Z5F"));
    ui().expectMessage(QStringLiteral("Artikelnummer"));
    QTest::mouseClick(frm->Cmd[0], Qt::LeftButton);
    EXPECT_EQ(zk::test::ReadFile(projekt + QStringLiteral(".Z5F")), vorher);

    QTest::keyClicks(frm->Im[0], QStringLiteral("1010"));
    QTest::keyClicks(frm->Im[1], QStringLiteral("7"));
    ui().expectMessage(QStringLiteral("´1010´"), zk::MsgAnswer::vbYes);
    ui().expectMessage(QStringLiteral("Rechnung 0002"));
    QTest::mouseClick(frm->Cmd[0], Qt::LeftButton);
    ui().verifyAllUsed();
    EXPECT_TRUE(frm->Cmd[0]->isEnabled());

    const QByteArray z5f = zk::test::ReadFile(projekt + QStringLiteral(".Z5F"));
    const auto feld = [&](qint32 block, int offset) {
        return z5f.mid(qint64(block - 1) * L::kBlockLaenge + offset, 2);
    };
    EXPECT_EQ(feld(anbot.at(1), L::kWGrOffset), zk::MKI(7));
    EXPECT_EQ(feld(anbot.at(1), L::kKoAOffset), zk::MKI(2));     // a cost type left empty stays
    EXPECT_EQ(feld(rechnung.at(1), L::kWGrOffset), zk::MKI(1));  // write-protected
    QTest::mouseClick(frm->Cmd[1], Qt::LeftButton);
    QApplication::processEvents();
    EXPECT_TRUE(w->mdiArea()->subWindowList().isEmpty());
}

}  // namespace WarengruppenErsetzenTestDetail
