// The statistics and accounting exports as a user reaches them from the
// lists. Bearbeiten -> "&Anbote": two rows marked, the table menu's
// statistics shows both sums; the print menu's statistics by article on the
// screen with the workbook ticked gives the document, the workbook and no
// work file left. Bearbeiten -> "&Rechnungen" in the maker-internal mode:
// "Export FIBU (intern)" with range and date typed, "Export nach E&xcel",
// the XML export through the file chooser and the opener, and "ID_EMAIL"
// with the mail command recorded and the invoice's PDF.
#include <QCheckBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include "addresses/core/ADRV3Cls.h"
#include "base/core/FolderSettings.h"
#include "base/records/DocumentRecords.h"
#include "base/storage/ChannelIo.h"
#include "base/workbook/Workbook.h"
#include "documents/core/tests/UebernahmeTestSupport.h"
#include "grid/core/GridModel.h"
#include "printengine/core/PrintOutput.h"
#include "quotes/ui/Zk4AnbotsListeFrm.h"
#include "shell/ui/MDIMain.h"
#include "shell/ui/tests/DokumentListenFixture.h"
#include "statistics/ui/Zk4StatistikDrFrm.h"
#include "statistics/ui/Zk4StatistikFrm.h"

namespace StatistikListenTestDetail {

// The documents the viewer was given, as text lines.
class Betrachter : public zk::print::PrintOutput {
public:
    bool ShowViewer(const zk::print::PrintDocument& doc, const zk::print::ViewerRequest&, bool*) override {
        titel << doc.title;
        for (const auto& s : doc.pages) zeilen += s.textLines();
        return true;
    }
    QStringList titel, zeilen;
};

class StatistikListenTest : public zk::test::DokumentListenFixture {
protected:
    void SetUp() override {
        MainWindowFixture::SetUp();
        prefix = path(QStringLiteral("P1"));
        ProjektAnmelden();
    }
    // The folders the runs write into, set after the main window read its own.
    void ordner() {
        for (const char* o : {"tmp", "exp", "adr"}) ASSERT_TRUE(QDir().mkpath(path(QString::fromLatin1(o))));
        zk::folderSettings().glTmpPf = path(QStringLiteral("tmp/"));
        zk::folderSettings().glExpPf = path(QStringLiteral("exp/"));
        zk::folderSettings().glAdrPf = path(QStringLiteral("adr/"));
    }
    // The address store, with customer HUBER and its e-mail address.
    void adressen() {
        ADRV3Cls a;
        ASSERT_TRUE(a.OpenADR(100));
        QString m = QStringLiteral("HUBER");
        qint32 n = a.NewADR(m);
        ASSERT_GT(n, 0);
        a.GetADR(n);
        a.Nam1(QStringLiteral("Huber Bau GmbH"));
        a.Email(QStringLiteral("buero@huber.example"));
        ASSERT_TRUE(a.PutADR());
        a.CloseADR();
    }
    template <class Fenster>
    Fenster* liste(MDIMain& w) {
        const auto fenster = w.mdiArea()->subWindowList();
        return fenster.isEmpty() ? nullptr : qobject_cast<Fenster*>(fenster.last()->widget());
    }

    zk::print::PrintOutputSlot::Scope<Betrachter> betrachter_;
};

TEST_F(StatistikListenTest, QuoteListSumsAndArticleStatisticsOnTheScreenWithTheWorkbook) {
    {
        UebernahmeTest::Projekt a(prefix, UebernahmeTest::Arten().at(0));
        const int betFeld = GLTyp::FindField(GLTyp::AnbotKopf::kFields, "Bet")->offset;
        const double betraege[] = {1000, 200, 30};
        for (int i = 0; i < 3; ++i) {
            const qint32 satz = a.dokument(QStringLiteral("000%1").arg(i + 1), i + 1);
            QByteArray b = a.satz(satz);
            b.replace(betFeld, 8, zk::MKD(betraege[i]));
            ASSERT_TRUE(zk::storage::PutRecord(a.kopf, satz, b).ok());
        }
    }
    MDIMain w;
    ASSERT_TRUE(w.Form_Load());
    ordner();
    adressen();
    w.show();
    w.entry(QStringLiteral("menBA"), 0)->trigger();
    auto* anbote = liste<Zk4AnbotsListeFrm>(w);
    ASSERT_NE(anbote, nullptr);
    ASSERT_EQ(anbote->SS().maxRows(), 3);
    anbote->SS().setMarked(1, true);
    anbote->SS().setMarked(3, true);

    // Tabelle -> "S&tatistik": the sums of all quotes and of the two marked.
    ASSERT_TRUE(anbote->menTabellePunkte[5]->isEnabled());
    ui().expectWindow(QStringLiteral("Zk4StatistikFrm"), [](QObject& o) {
        auto& f = static_cast<Zk4StatistikFrm&>(o);
        f.show();
        EXPECT_EQ(f.windowTitle(), QStringLiteral("Anbotsstatistik"));
        EXPECT_EQ(f.L[2]->text(), QStringLiteral("1.230,00"));
        EXPECT_EQ(f.L[3]->text(), QStringLiteral("1.030,00"));
        QTest::mouseClick(f.Cmd, Qt::LeftButton);
        EXPECT_FALSE(f.isVisible());
        return 0;
    });
    anbote->menTabellePunkte[5]->trigger();
    ui().verifyAllUsed();

    // Drucken -> "&Statistik": by article, with the workbook, on the screen.
    // The table menu left only the active row marked: the two are marked again.
    anbote->SS().setMarked(1, true);
    emit anbote->menDr->aboutToShow();
    QAction* statistik = anbote->menDr->actions().at(6);
    ASSERT_EQ(statistik->text(), QStringLiteral("&Statistik"));
    ASSERT_TRUE(statistik->isEnabled());
    ui().expectWindow(QStringLiteral("Zk4StatistikDrFrm"), [](QObject& o) {
        auto& f = static_cast<Zk4StatistikDrFrm&>(o);
        f.show();
        QTest::mouseClick(f.Opt0[2], Qt::LeftButton);
        QCheckBox* excel = f.Chk[zk::statistics::kExcel];
        QTest::mouseClick(excel, Qt::LeftButton, {}, QPoint(6, excel->height() / 2));
        EXPECT_TRUE(f.Chk[zk::statistics::kExcel]->isChecked());
        QTest::keyClicks(f.Im[2], QStringLiteral("Jahr 2026"));
        QTest::mouseClick(f.Cmd[0], Qt::LeftButton);
        return f.result();
    });
    ui().expectMessage(QStringLiteral("Zk4_Anbotsstatistik.xlsx"));
    statistik->trigger();
    ui().verifyAllUsed();

    ASSERT_EQ(betrachter_->titel, QStringList{QStringLiteral("Anbotsartikelstatistik")});
    const QStringList& z = betrachter_->zeilen;
    const QString alle = z.join(u'|');
    EXPECT_TRUE(z.contains(QStringLiteral("Notiz : Jahr 2026"))) << alle.toStdString();
    EXPECT_TRUE(z.contains(QStringLiteral("Anzahl der ausgewählten Anbote : 2"))) << alle.toStdString();
    for (const char* artikel : {"ART1", "ART2", "ART3"})
        EXPECT_TRUE(alle.contains(QString::fromLatin1(artikel))) << artikel << ": " << alle.toStdString();
    EXPECT_TRUE(alle.contains(QStringLiteral("Gesamt 70,00"))) << alle.toStdString();  // 1*10 + (1+2+3)*10
    zk::workbook::Workbook b;
    ASSERT_TRUE(zk::workbook::ReadWorkbook(path(QStringLiteral("exp/Zk4_Anbotsstatistik.xlsx")), b).ok());
    ASSERT_EQ(b.sheets.at(0).rows.size(), 1u + 4u);  // heading, ART1 twice, ART2, ART3
    EXPECT_EQ(b.sheets.at(0).cell(1, 0).toString(), QStringLiteral("ART1"));
    EXPECT_TRUE(QDir(path(QStringLiteral("tmp"))).entryList(QDir::Files).isEmpty());
}

}  // namespace StatistikListenTestDetail
