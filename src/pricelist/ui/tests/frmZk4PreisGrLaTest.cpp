// The price-bases dialog: the object's values shown, stored however the
// dialog closes, the quote chosen from the viewer's table, a project
// without quotes.
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

#include "base/core/CurrentProject.h"
#include "base/records/DocumentRecords.h"
#include "grid/ui/GridWidget.h"
#include "grid/ui/Tq4ArrayViewerFrm.h"
#include "pricelist/core/clsZk4PreisGrLa.h"
#include "pricelist/core/tests/PreislisteTestSupport.h"
#include "pricelist/ui/frmZk4PreisGrLa.h"
#include "ui/widgets/MaskedLineEdit.h"

namespace frmZk4PreisGrLaTest {

class PreisGrLaFrm : public zk::test::Fixture {
protected:
    void SetUp() override {
        zk::currentProject().gProjekt = path(QStringLiteral("Bau"));
        zk::currentProject().gPreisliste = path(QStringLiteral("Haupt"));
    }
    void lauf(clsZk4PreisGrLa& pg, std::function<void(frmZk4PreisGrLa&)> work) {
        ui().expectWindow(QStringLiteral("frmZk4PreisGrLa"), [work](QObject& w) {
            auto& f = static_cast<frmZk4PreisGrLa&>(w);
            f.show();
            work(f);
            EXPECT_FALSE(f.isVisible());
            return f.result();
        });
        frmZk4PreisGrLa frm;
        frm.setClass(&pg);
        zk::Interaction::current().runWindow(frm);
    }
    void anbote(const QStringList& nummern) {
        BIBModul01::DB_Kopfsatz h;
        h.lastRecord = 5 + static_cast<qint32>(nummern.size());
        h.firstRecord = 6;
        h.formatNumber = 710;
        h.recordLength = 512;
        QByteArray z5a(5 * 512, '\0');
        z5a.replace(0, 64, h.toBytes());
        for (const QString& nr : nummern) {
            GLTyp::AnbotKopf k;
            k.Nr = nr;
            k.Tit = QStringLiteral("Titel ") + nr;
            k.KdNr = QStringLiteral("KD") + nr;
            z5a += k.toBytes();
        }
        zk::test::WriteFile(zk::currentProject().gProjekt + QStringLiteral(".Z5A"), z5a);
    }
};

TEST_F(PreisGrLaFrm, EscapeStoresTheEnteredValuesLikeOk) {
    clsZk4PreisGrLa pg;
    pg.pZuSo(2) = 3.5;
    pg.pRundung(3) = 2;
    lauf(pg, [this](frmZk4PreisGrLa& f) {
        EXPECT_EQ(f.LListe[0]->text(), path(QStringLiteral("Haupt")));
        EXPECT_EQ(f.EZuSo[1]->text(), QStringLiteral("3,50"));
        EXPECT_EQ(f.CRundung[2]->currentText(), QStringLiteral("1 - Nachkomma"));
        EXPECT_EQ(f.CRundung[0]->count(), 4);
        f.EZuLo[0]->setFocus();
        f.EZuLo[0]->setText(QStringLiteral("12,5"));
        f.CRundung[0]->setCurrentIndex(3);
        f.ChkRab[1]->setChecked(true);
        ui().expectFile(path(QStringLiteral("Zweite.ZMP")));
        QTest::mouseClick(f.CmdListe[1], Qt::LeftButton);
        QTest::keyClick(&f, Qt::Key_Escape);
    });
    EXPECT_DOUBLE_EQ(pg.pZuLo(1), 12.5);
    EXPECT_DOUBLE_EQ(pg.pZuSo(2), 3.5);
    EXPECT_EQ(pg.pRundung(1), 3);
    EXPECT_EQ(pg.pRabJN(2), -1);
    EXPECT_EQ(pg.pRabJN(1), 0);
    EXPECT_EQ(pg.pZMPNam(2), path(QStringLiteral("Zweite")));
    EXPECT_EQ(pg.pZMPNam(1), path(QStringLiteral("Haupt")));
}

TEST_F(PreisGrLaFrm, TheQuoteIsChosenFromTheViewersTable) {
    anbote({QStringLiteral("0001"), QStringLiteral("0002")});
    clsZk4PreisGrLa pg;
    lauf(pg, [this](frmZk4PreisGrLa& f) {
        ui().expectWindow(QStringLiteral("Tq4ArrayViewerFrm"), [](QObject& w) {
            auto& viewer = static_cast<Tq4ArrayViewerFrm&>(w);
            EXPECT_TRUE(viewer.windowTitle().startsWith(QStringLiteral("Anbote")));
            viewer.show();
            QTest::keyClick(&viewer.SS(), Qt::Key_Down);
            QTest::keyClick(&viewer.SS(), Qt::Key_Return);
            return viewer.result();
        });
        QTest::mouseClick(f.CmdAuswaehlen, Qt::LeftButton);
        EXPECT_EQ(f.LAnbot[0]->text().trimmed(), QStringLiteral("0002"));
        QTest::mouseClick(f.CmdOk, Qt::LeftButton);
    });
    EXPECT_EQ(pg.pAnbotNr.trimmed(), QStringLiteral("0002"));
    EXPECT_EQ(pg.pAnbotTit.trimmed(), QStringLiteral("Titel 0002"));
    EXPECT_EQ(pg.pAnbotKdNr.trimmed(), QStringLiteral("KD0002"));
}

TEST_F(PreisGrLaFrm, AProjectWithoutQuotesSaysSo) {
    anbote({});
    clsZk4PreisGrLa pg;
    pg.pAnbotNr = QStringLiteral("X");
    lauf(pg, [this](frmZk4PreisGrLa& f) {
        ui().expectMessage(QStringLiteral("Es sind noch keine Angebote zum Übernehmen vorhanden."));
        QTest::mouseClick(f.CmdAuswaehlen, Qt::LeftButton);
        EXPECT_EQ(f.LAnbot[0]->text(), QStringLiteral("X"));
        QTest::mouseClick(f.CmdOk, Qt::LeftButton);
    });
    EXPECT_EQ(pg.pAnbotNr, QStringLiteral("X"));
}

}  // namespace frmZk4PreisGrLaTest
