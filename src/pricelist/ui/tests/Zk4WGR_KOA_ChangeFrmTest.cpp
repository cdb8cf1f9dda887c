// The replacement window's lookups: F2 in the article number chooses an
// article through the article search, F2 in a group number offers the
// list's table, and an empty table leaves the box as it is.
#include <QLabel>
#include <QTest>

#include <gtest/gtest.h>

#include "base/core/CurrentProject.h"
#include "grid/core/GridModel.h"
#include "grid/ui/GridWidget.h"
#include "grid/ui/Tq4ArrayViewerFrm.h"
#include "pricelist/core/tests/PreislisteTestSupport.h"
#include "pricelist/ui/Zk4PrLiSucheFrm.h"
#include "pricelist/ui/Zk4WGR_KOA_ChangeFrm.h"
#include "ui/widgets/MaskedLineEdit.h"

namespace Zk4WGR_KOA_ChangeFrmTestDetail {

class Nachschlagen : public PlTest::ListeTest {};

TEST_F(Nachschlagen, F2FillsTheArticleAndTheCostTypeAndAnEmptyTableLeavesTheBox) {
    PlTest::StandardListe(prefix());
    qint32 kopf = 0;
    {
        PlTest::Zmf zmf(prefix());
        kopf = zmf.Kette(QStringLiteral("k"), QString(), PlTest::P::kGruppenZeile,
                         {PlTest::GruppenZeile(3, QStringLiteral("Material"), 0),
                          PlTest::GruppenZeile(120, QStringLiteral("Montage"), 0)});
    }
    PlTest::KopfZeiger(prefix(), 1, PlTest::P::Stelle(GLTyp::PLKopf::kFields, "PtrKoA"), kopf);
    zk::currentProject().gPreisliste = prefix();
    Zk4WGR_KOA_ChangeFrm frm;
    frm.Form_Load();
    frm.show();

    ui().expectWindow(QStringLiteral("Zk4PrLiSucheFrm"), [](QObject& w) {
        auto& f = static_cast<Zk4PrLiSucheFrm&>(w);
        f.show();
        f.SS[0]->setFocus();
        QTest::keyClicks(f.SS[0], QStringLiteral("1020"));
        QTest::keyClick(f.SS[0], Qt::Key_Return);
        return f.result();
    });
    QTest::keyClick(frm.Im[0], Qt::Key_F2);
    ui().verifyAllUsed();
    EXPECT_EQ(frm.Im[0]->text().trimmed(), QStringLiteral("1020"));
    EXPECT_EQ(frm.lblArtBez->text().trimmed(), QStringLiteral("STAHLROHR"));

    frm.Im[1]->setText(QStringLiteral("7"));
    QTest::keyClick(frm.Im[1], Qt::Key_F2);  // no goods groups: no list, the box as it was
    EXPECT_EQ(frm.Im[1]->text(), QStringLiteral("7"));

    ui().expectWindow(QStringLiteral("Tq4ArrayViewerFrm"), [](QObject& o) {
        auto& v = static_cast<Tq4ArrayViewerFrm&>(o);
        EXPECT_TRUE(v.logik().caption().startsWith(QLatin1String("Kostenarten")));
        v.logik().grid().setActiveCell(1, 2);
        v.Cmd(0).click();
        return 1;
    });
    QTest::keyClick(frm.Im[2], Qt::Key_F2);
    ui().verifyAllUsed();
    EXPECT_EQ(frm.Im[2]->text(), QStringLiteral("120"));
    frm.close();
}

}  // namespace Zk4WGR_KOA_ChangeFrmTestDetail
