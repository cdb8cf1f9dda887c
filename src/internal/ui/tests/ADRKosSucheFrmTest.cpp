// The cost-centre lookup as a user works it: Enter on the fifth row takes
// its code, "&Abbrechen" takes nothing, "&Ok" on an empty list does nothing.
// (Reading the workbook is tested with the list in internal/core.)
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include "base/core/FolderSettings.h"
#include "grid/ui/GridWidget.h"
#include "internal/ui/ADRKosSucheFrm.h"
#include "testsupport/Fixture.h"

namespace ADRKosSucheFrmTestDetail {

class KosSuche : public zk::test::Fixture {
protected:
    void SetUp() override { zk::folderSettings().glAdrPf = folder() + QStringLiteral("/"); }
    static void fuellen(ADRKosSucheFrm& frm) {
        frm.SSModell.setMaxRows(8);
        for (int r = 1; r <= 8; ++r) frm.SSModell.setText(1, r, QStringLiteral("K%1").arg(r));
    }
};

TEST_F(KosSuche, EnterOnTheFifthRowAndCancel) {
    ADRKosSucheFrm frm;
    frm.KosV = QStringLiteral("V1");
    frm.Form_Load();
    EXPECT_EQ(frm.L2[1]->text(), QStringLiteral("V1"));
    fuellen(frm);
    frm.SS->setCurrentIndex(frm.SSModell.index(4, 0));
    QTest::keyClick(&frm, Qt::Key_Return);
    EXPECT_TRUE(frm.Ok);
    EXPECT_EQ(frm.Kos, QStringLiteral("K5"));

    ADRKosSucheFrm abbruch;
    abbruch.Form_Load();
    fuellen(abbruch);
    abbruch.CmdCancel->click();
    EXPECT_FALSE(abbruch.Ok);
    EXPECT_TRUE(abbruch.Kos.isEmpty());
}

TEST_F(KosSuche, OkOnAnEmptyListDoesNothing) {
    ADRKosSucheFrm frm;
    frm.Form_Load();
    frm.CmdOk->click();
    EXPECT_FALSE(frm.Ok);
}

}  // namespace ADRKosSucheFrmTestDetail
