// The printout dialog as a user works it: a number picked with F2, the
// texts switched on, the screen chosen; and cancelled without a printout.
#include <QCheckBox>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include "base/core/FolderSettings.h"
#include "grid/ui/GridWidget.h"
#include "printengine/core/PrintOutput.h"
#include "testsupport/Fixture.h"
#include "texts/core/tests/TextbausteinTestSupport.h"
#include "texts/ui/TBDruckFrm.h"
#include "texts/ui/frmTBSuche.h"
#include "ui/core/DialogRegistry.h"
#include "ui/widgets/MaskedLineEdit.h"

namespace TBDruckFrmTestDetail {

using Modul = TextbausteinTest::Modul;

class Schirm : public zk::print::PrintOutput {
public:
    bool ShowViewer(const zk::print::PrintDocument& doc, const zk::print::ViewerRequest&, bool*) override {
        for (const auto& p : doc.pages) zeilen << p.textLines();
        ++gezeigt;
        return true;
    }
    QStringList zeilen;
    int gezeigt = 0;
};

class DruckFenster : public zk::test::Fixture {
protected:
    void SetUp() override {
        zk::folderSettings().gTextbausteinPf = path(QStringLiteral("Textbausteine"));
        registry_->add(QStringLiteral("frmTBSuche"), [] { return std::make_unique<frmTBSuche>(); });
        TextbausteinTest::Anlegen({Modul(QStringLiteral("0001"), QStringLiteral("Erster")),
                                   Modul(QStringLiteral("0002"), QStringLiteral("Zweiter")),
                                   Modul(QStringLiteral("0003"), QStringLiteral("Dritter"))});
    }
    zk::DialogRegistryScope registry_;
    zk::print::PrintOutputSlot::Scope<Schirm> schirm_;
};

TEST_F(DruckFenster, ANumberPickedWithF2AndTheScreen) {
    TBDruckFrm frm;
    frm.show();
    EXPECT_TRUE(frm.Im[0]->text().isEmpty());
    EXPECT_FALSE(frm.Chk->isChecked());
    ui().expectWindow(QStringLiteral("frmTBSuche"), [](QObject& w) {
        auto& such = static_cast<frmTBSuche&>(w);
        such.show();
        QTest::keyClicks(such.SS, QStringLiteral("0002"));
        QTest::keyClick(such.SS, Qt::Key_Return);
        return such.result();
    });
    QTest::keyClick(frm.Im[0], Qt::Key_F2);
    EXPECT_EQ(frm.Im[0]->text(), QStringLiteral("0002      "));
    QTest::keyClick(frm.Im[0], Qt::Key_Return);
    EXPECT_TRUE(frm.Im[1]->hasFocus() || !frm.isActiveWindow());
    frm.Chk->setChecked(true);
    QTest::mouseClick(frm.Cmd[1], Qt::LeftButton);
    EXPECT_FALSE(frm.isVisible());
    EXPECT_EQ(schirm_->gezeigt, 1);
    const QString zeilen = schirm_->zeilen.join(u'|');
    EXPECT_FALSE(zeilen.contains(QStringLiteral("Erster")));
    EXPECT_TRUE(zeilen.contains(QStringLiteral("Zweiter")));
    EXPECT_TRUE(zeilen.contains(QStringLiteral("Dritter")));
}

TEST_F(DruckFenster, CancelPrintsNothing) {
    TBDruckFrm frm;
    frm.show();
    QTest::mouseClick(frm.Cmd[2], Qt::LeftButton);
    EXPECT_FALSE(frm.isVisible());
    EXPECT_EQ(frm.result(), QDialog::Rejected);
    EXPECT_EQ(schirm_->gezeigt, 0);
}

}  // namespace TBDruckFrmTestDetail
