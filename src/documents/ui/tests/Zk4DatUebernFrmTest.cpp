// The take-over window as a list window opens it: by class name, modally.
#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include "base/core/CurrentProject.h"
#include "base/platform/Interaction.h"
#include "documents/core/tests/UebernahmeTestSupport.h"
#include "documents/ui/Zk4DatUebernFrm.h"
#include "grid/ui/GridWidget.h"
#include "testsupport/Fixture.h"
#include "ui/core/DialogRegistry.h"
#include "ui/widgets/MaskedLineEdit.h"

namespace Zk4DatUebernFrmTestDetail {

class Zk4DatUebernFrmTest : public zk::test::Fixture {
protected:
    zk::DialogRegistryScope registry_;
};

TEST_F(Zk4DatUebernFrmTest, APickedQuoteIsTakenOverIntoTheCurrentProject) {
    const UebernahmeTest::Art& art = UebernahmeTest::Arten()[0];
    const QString quelle = path(QStringLiteral("Alt"));
    zk::currentProject().gProjekt = path(QStringLiteral("Neu"));
    {
        UebernahmeTest::Projekt q(quelle, art);
        q.dokument(QStringLiteral("0001"), 2);
        q.dokument(QStringLiteral("0002"), 1);
        UebernahmeTest::Projekt z(zk::currentProject().gProjekt, art);
        z.dokument(QStringLiteral("0041"), 0);
    }
    registry_->add(QStringLiteral("Zk4DatUebernFrm"), [] { return std::make_unique<Zk4DatUebernFrm>(); });

    ui().expectWindow(QStringLiteral("Zk4DatUebernFrm"), [&](QObject& o) {
        auto& frm = static_cast<Zk4DatUebernFrm&>(o);
        frm.show();
        EXPECT_EQ(frm.windowTitle(), QStringLiteral("Anbote übernehmen"));
        EXPECT_FALSE(frm.Cmd[0]->isEnabled());
        EXPECT_FALSE(frm.ChkAlleUebern->isVisible()) << "only in the maker-internal mode";
        ui().expectFile(quelle + QStringLiteral(".Z5A"));
        QTest::mouseClick(frm.CmdAuswahl, Qt::LeftButton);
        EXPECT_EQ(frm.L[1]->text(), quelle);
        EXPECT_EQ(frm.logik().grid().maxRows(), 2);
        const QRect zeile2 = frm.SS->visualRect(frm.SS->model()->index(1, 1));
        QTest::mouseClick(frm.SS->viewport(), Qt::LeftButton, {}, zeile2.center());
        QTest::mouseDClick(frm.SS->viewport(), Qt::LeftButton, {}, zeile2.center());
        EXPECT_EQ(frm.Im->boxText(), QStringLiteral("0042"))
            << "after the highest number of the current project";
        EXPECT_TRUE(frm.Cmd[0]->isEnabled());
        QTest::mouseClick(frm.Cmd[0], Qt::LeftButton);
        EXPECT_TRUE(frm.L[5]->isVisible());
        EXPECT_EQ(frm.L[5]->text(), QStringLiteral("<-- wurde übernommen"));
        QTest::mouseClick(frm.Cmd[1], Qt::LeftButton);
        return 0;
    });
    std::unique_ptr<QObject> fenster =
        zk::DialogRegistry::current().create(QStringLiteral("Zk4DatUebernFrm"));
    ASSERT_TRUE(fenster);
    fenster->setProperty("pAktion", 1);
    zk::Interaction::current().runWindow(*fenster);

    UebernahmeTest::Projekt z(zk::currentProject().gProjekt, art);
    const qint32 s = z.suchen(QStringLiteral("0042"));
    ASSERT_GT(s, 5);
    UebernahmeTest::Projekt q(quelle, art);
    const QByteArray b = z.satz(s), a = q.satz(q.suchen(QStringLiteral("0002")));
    EXPECT_EQ(b.mid(10, 40), a.mid(10, 40)) << "the second row's quote";
    const int pos = UebernahmeTest::Offset(art, "PtrPos");
    QList<GLTyp::PosSatz> p(5);
    QList<qint32> bl{0, zk::CVL(b.mid(pos, 4))};
    qint16 n = 0;
    ASSERT_TRUE(modZk4_01::PositionenLesenSchreiben(1, QStringLiteral("A"), QStringLiteral("0042"), z.folge,
                                                    z.hoechster, p, bl, n)
                    .ok);
    EXPECT_EQ(n, 1);
}

}  // namespace Zk4DatUebernFrmTestDetail
