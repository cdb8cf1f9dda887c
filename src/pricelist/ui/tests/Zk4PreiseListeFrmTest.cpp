// The price-list editor window: the workbook export of the whole list, with
// the file it names, and a failed export that says why and leaves no file.
#include <QDir>
#include <QFileInfo>
#include <QTextDocument>

#include <gtest/gtest.h>

#include "base/core/CurrentProject.h"
#include "base/core/FolderSettings.h"
#include "base/core/PrintSettings.h"
#include "base/core/ProgramIdentity.h"
#include "base/platform/Registry.h"
#include "base/storage/RecordFileStore.h"
#include "base/workbook/Workbook.h"
#include "grid/core/GridModel.h"
#include "pricelist/core/PreislisteDatei.h"
#include "pricelist/core/tests/PreislisteTestSupport.h"
#include "pricelist/ui/Zk4PreiseListeFrm.h"
#include "richtext/ui/RichTextControl.h"

namespace Zk4PreiseListeFrmTest {

using L = Zk4PreiseListeLogik;

class Fenster : public PlTest::ListeTest {
protected:
    // A list of `n` articles, opened in the window as the opener does.
    std::unique_ptr<Zk4PreiseListeFrm> oeffnen(int n) {
        QList<GLTyp::PLSatz> artikel;
        for (int i = 1; i <= n; ++i)
            artikel << PlTest::Artikel(QStringLiteral("A%1").arg(i, 4, 10, QLatin1Char('0')),
                                       QStringLiteral("Artikel %1").arg(i), i, 0.5);
        zk::test::WriteFile(prefix() + QStringLiteral(".ZMP"), PlTest::ZmpBytes(artikel, 2));
        zk::currentProject().gPreisliste = prefix();
        auto frm = std::make_unique<Zk4PreiseListeFrm>();
        QString pfad = prefix() + QStringLiteral(".ZMP");
        bool warOffen = false;
        EXPECT_TRUE(modZk4_01::PreislisteOeffnen(pfad, 103, frm->pZMPKan, frm->pZMPInd, warOffen));
        frm->pZMPKanWasOpen = warOffen;
        EXPECT_TRUE(frm->Form_Load(prefix()));
        return frm;
    }
};

TEST_F(Fenster, TheExportHoldsTheWholeListAndNamesTheFileWritten) {
    auto frm = oeffnen(400);  // filled lazily: most rows are not read yet
    EXPECT_TRUE(frm->logik().grid().text(L::ArtNr, 400).isEmpty());
    ASSERT_TRUE(QDir().mkpath(path(QStringLiteral("export"))));
    zk::folderSettings().glExpPf = path(QStringLiteral("export/"));
    const QString datei = path(QStringLiteral("export/Liste.xlsx"));
    ui().expectMessage(QStringLiteral("Die Datei wurde nach ") + datei + QStringLiteral(" exportiert!"));
    frm->menBA_Click(14);
    zk::workbook::Workbook book;
    ASSERT_TRUE(zk::workbook::ReadWorkbook(datei, book).ok());
    ASSERT_EQ(book.sheets.size(), 1u);
    EXPECT_EQ(book.sheets[0].name, QStringLiteral("Ferroxpreisliste"));
    bool letzter = false;
    for (const zk::workbook::Row& r : book.sheets[0].rows)
        for (const QVariant& v : r) letzter = letzter || v.toString().trimmed() == u"A0400";
    EXPECT_TRUE(letzter);
    EXPECT_FALSE(QFileInfo::exists(path(QStringLiteral("export/Liste"))));  // no file without extension
    frm->close();
}

TEST_F(Fenster, AFailedExportSaysWhyAndLeavesNoFile) {
    auto frm = oeffnen(3);
    zk::folderSettings().glExpPf = path(QStringLiteral("fehlt/"));  // no such folder
    ui().expectMessage(QStringLiteral("konnte nicht geschrieben werden"));
    frm->menBA_Click(14);
    EXPECT_FALSE(QFileInfo::exists(path(QStringLiteral("fehlt/Liste.xlsx"))));
    frm->close();
}

TEST_F(Fenster, TheFontCommandAsksFirstAndOnYesFormatsTheLongTexts) {
    zk::printSettings().glPPLTxtFont = QStringLiteral("Times New Roman");
    auto frm = oeffnen(2);
    frm->close();
    qint32 start = 0;
    {
        PlTest::Zmf zmf(prefix());
        start = zmf.Text(QStringLiteral("T"), QStringLiteral("A0002"), QStringLiteral("Rohr"));
    }
    PlTest::KopfZeiger(prefix(), 3, zk::pricelist::Stelle(GLTyp::PLSatz::kFields, "PtrTx"), start);
    frm = std::make_unique<Zk4PreiseListeFrm>();
    QString pfad = prefix() + QStringLiteral(".ZMP");
    bool warOffen = false;
    ASSERT_TRUE(modZk4_01::PreislisteOeffnen(pfad, 103, frm->pZMPKan, frm->pZMPInd, warOffen));
    ASSERT_TRUE(frm->Form_Load(prefix()));
    EXPECT_TRUE(frm->menBA[13]->isVisible());
    EXPECT_EQ(frm->menBA[13]->text(),
              QStringLiteral("Schriftart der Langtexte auf ´Times New Roman´ &ändern"));
    const QByteArray zmf = zk::test::ReadFile(prefix() + QStringLiteral(".ZMF"));
    ui().expectMessage(QStringLiteral("´Times New Roman´ ändern"), zk::MsgAnswer::vbNo);
    frm->menBA_Click(13);
    EXPECT_EQ(zk::test::ReadFile(prefix() + QStringLiteral(".ZMF")), zmf);
    ui().expectMessage(QStringLiteral("Preisliste sichern"), zk::MsgAnswer::vbYes);
    frm->menBA_Click(13);
    frm->close();
    EXPECT_NE(zk::test::ReadFile(prefix() + QStringLiteral(".ZMF")), zmf);
    PlTest::Zmf kette(prefix());
    QList<qint32> bloecke(1001, 0);
    bloecke[1] = satz(3).PtrTx;
    QString text;
    ASSERT_TRUE(BIBModul01::DB_TextLines(1, zk::pricelist::kTextZeile, QStringLiteral("T"),
                                         zk::pricelist::KettenSchluessel(QStringLiteral("A0002")),
                                         kette.kanal, kette.hoechster, bloecke, text, 32));
    EXPECT_TRUE(text.startsWith(QLatin1String("{\\rtf")));
    EXPECT_TRUE(text.contains(QLatin1String("Times New Roman")));
    EXPECT_TRUE(text.contains(QLatin1String("Rohr")));
}

TEST_F(Fenster, TheSavedColumnLayoutComesBackWithTheDateColumnShownAgain) {
    auto frm = oeffnen(3);
    zk::grid::GridModel& g = frm->logik().grid();
    g.setColWidth(L::ArtBez, 41);
    g.setColWidth(L::Lo, 14.5);
    g.setColWidth(L::Datum, 0);
    g.setColHidden(L::Art, false);  // as a layout saved in the maker-internal mode has it
    frm->close();
    frm = oeffnen(3);
    const zk::grid::GridModel& h = frm->logik().grid();
    EXPECT_DOUBLE_EQ(h.colWidth(L::ArtBez), 41);
    EXPECT_DOUBLE_EQ(h.colWidth(L::Lo), 14.5);
    EXPECT_FALSE(h.colHidden(L::Datum));
    EXPECT_DOUBLE_EQ(h.colWidth(L::Datum), 8.5);
    EXPECT_TRUE(h.colHidden(L::Art));  // outside the maker-internal mode
    EXPECT_TRUE(h.colHidden(L::Kat));
    for (int c = L::PtrTx; c <= L::PtrHbSo; ++c) EXPECT_TRUE(h.colHidden(c)) << c;
    frm->close();
}

TEST_F(Fenster, TheMakerInternalModeShowsTheKindAndCategoryColumns) {
    BIBModul01::Reg_SetValue(BIBModul01::HKEY_LOCAL_MACHINE, zk::programIdentity().gProgramKey,
                             QStringLiteral("VelmarLVW"), QStringLiteral("VLW-INTERN"));
    auto frm = oeffnen(3);
    const zk::grid::GridModel& g = frm->logik().grid();
    EXPECT_FALSE(g.colHidden(L::Art));
    EXPECT_FALSE(g.colHidden(L::Kat));
    EXPECT_TRUE(g.colHidden(L::PtrTx));
    frm->close();
}

TEST_F(Fenster, TheTextViewsAreA4PagesInTheListPrintFont) {
    zk::printSettings().glPPFont = QStringLiteral("Times New Roman");
    auto frm = oeffnen(2);
    for (zk::richtext::RichTextControl* v : frm->TxtView) {
        EXPECT_EQ(v->pageWidth(), 11906);
        EXPECT_EQ(v->pageHeight(), 16837);
        EXPECT_DOUBLE_EQ(v->pageMargins().left, 1133.86);
        EXPECT_DOUBLE_EQ(v->pageMargins().right, 566.93);
        EXPECT_EQ(v->document()->defaultFont().family(), QStringLiteral("Times New Roman"));
        EXPECT_DOUBLE_EQ(v->document()->defaultFont().pointSizeF(), 10);
    }
    frm->close();
}

}  // namespace Zk4PreiseListeFrmTest
