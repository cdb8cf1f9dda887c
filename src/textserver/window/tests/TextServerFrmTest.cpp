// The text server's editor window as a user works it: saving a document that
// has no file yet asks for one, a save that fails says so, closing a changed
// document asks whether to save it, and the status bar's zoom steps change
// the view's zoom.
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

#include <memory>

#include "base/core/FolderSettings.h"
#include "base/core/TextCatalogue.h"
#include "richtext/ui/RichTextControl.h"
#include "richtext/ui/RichTextStatusBar.h"
#include "testsupport/Fixture.h"
#include "textserver/core/TXAllgCls.h"
#include "textserver/core/TextServer.h"
#include "textserver/ui/TextServerFrm.h"

namespace TextServerFrmTestDetail {

class TextServerFrmTest : public zk::test::Fixture {
protected:
    TextServerFrmTest() {
        // a new address print template, not saved yet
        tx_.EditTxFile(2, {}, 128, false, {}, {}, server_, 2, true, {}, 0, true, 3, {}, {}, true, false);
        server_->InsertText(QStringLiteral("Sehr geehrte Damen und Herren,"));
        frm_ = std::make_unique<TextServerFrm>(*server_);
        frm_->show();
    }
    TXAllgCls tx_;
    std::shared_ptr<zk::textserver::TextServer> server_;
    std::unique_ptr<TextServerFrm> frm_;
};

TEST_F(TextServerFrmTest, SavingANewDocumentAsksForItsFile) {
    ASSERT_TRUE(server_->FileName().isEmpty());
    // cancelled: nothing written, the document stays without a file; the
    // chooser started in the server's default folder, without one in the
    // templates' folder, not in the working folder
    zk::folderSettings().glDocVorlPf = path(QStringLiteral("vorlagen/"));
    for (const QString& standard : {path(QStringLiteral("eigen/")), QString()}) {
        server_->Setup().defaultFolder = standard;
        ui().expectFile(std::nullopt);
        frm_->ActSave->trigger();
        ui().verifyAllUsed();
        EXPECT_EQ(ui().askedFiles().back().folder,
                  standard.isEmpty() ? path(QStringLiteral("vorlagen/")) : standard);
    }
    EXPECT_TRUE(server_->FileName().isEmpty());

    const QString datei = path(QStringLiteral("Brief.AdDrVo"));
    ui().expectFile(datei);
    frm_->ActSave->trigger();
    ui().verifyAllUsed();
    EXPECT_EQ(server_->FileName(), datei);
    QFile f(datei);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_TRUE(f.readAll().contains("Sehr geehrte"));
    f.close();

    // with its file now, the next save writes there without asking
    QFile::remove(datei);
    EXPECT_TRUE(frm_->save());
    EXPECT_TRUE(QFile::exists(datei));
}

// A template saved under a name without an ending gets its kind's ending,
// the chooser offering the kind's files first, so that the choosers of the
// kind list it; a name with an ending stays as typed.
TEST_F(TextServerFrmTest, ATemplateSavedWithoutAnEndingGetsItsKinds) {
    const QString endung = server_->Setup().extension[0];
    ASSERT_FALSE(endung.isEmpty());
    zk::folderSettings().glDocVorlPf = folder() + QStringLiteral("/");
    ui().expectFile(path(QStringLiteral("Rundschreiben")));
    frm_->ActSaveAs->trigger();
    ui().verifyAllUsed();
    EXPECT_TRUE(ui().askedFiles().back().filter.startsWith(server_->Setup().docTypeDescription +
                                                           QStringLiteral(" (*") + endung + QLatin1Char(')')))
        << ui().askedFiles().back().filter.toStdString();
    EXPECT_EQ(server_->FileName(), path(QStringLiteral("Rundschreiben")) + endung);
    EXPECT_TRUE(QFile::exists(path(QStringLiteral("Rundschreiben")) + endung));
    EXPECT_FALSE(QFile::exists(path(QStringLiteral("Rundschreiben"))));
    const QStringList gelistet = QDir(folder()).entryList({QLatin1Char('*') + endung}, QDir::Files);
    EXPECT_EQ(gelistet, QStringList{QStringLiteral("Rundschreiben") + endung});

    ui().expectFile(path(QStringLiteral("Kopie.txt")));
    frm_->ActSaveAs->trigger();
    ui().verifyAllUsed();
    EXPECT_EQ(server_->FileName(), path(QStringLiteral("Kopie.txt")));
}

TEST_F(TextServerFrmTest, AFailedSaveIsTold) {
    const QString ordnerFehlt = path(QStringLiteral("fehlt/weiter/Brief.AdDrVo"));
    ui().expectMessage(zk::Txt(24225));
    EXPECT_FALSE(frm_->saveAs(ordnerFehlt));
    ui().verifyAllUsed();
    EXPECT_TRUE(server_->FileName().isEmpty());
}

// A letter typed into the editor and the window closed with its title bar's
// close button: "Abbrechen" keeps it open, "Ja" asks for the file and saves
// it, a document unchanged since closes without a word; "Nein" discards.
TEST_F(TextServerFrmTest, ClosingAChangedDocumentAsksToSaveIt) {
    server_->Document().setModified(false);  // as shown
    frm_->Txt->setFocus();
    QTest::keyClicks(frm_->Txt, QStringLiteral("Termin am Montag"));
    ASSERT_TRUE(server_->Document().isModified());

    ui().expectMessage(zk::Txt(61052), zk::MsgAnswer::vbCancel);
    EXPECT_FALSE(frm_->close());
    ui().verifyAllUsed();
    EXPECT_TRUE(frm_->isVisible());
    EXPECT_NE(server_->State(), 0);

    // "Ja", but no file chosen: still open, nothing lost
    ui().expectMessage(zk::Txt(61052), zk::MsgAnswer::vbYes).expectFile(std::nullopt);
    EXPECT_FALSE(frm_->close());
    ui().verifyAllUsed();
    EXPECT_TRUE(frm_->isVisible());

    const QString datei = path(QStringLiteral("Serienbrief.SbDrVo"));
    ui().expectMessage(zk::Txt(61052), zk::MsgAnswer::vbYes).expectFile(datei);
    EXPECT_TRUE(frm_->close());
    ui().verifyAllUsed();
    EXPECT_EQ(server_->State(), 0);
    QFile f(datei);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_TRUE(f.readAll().contains("Termin am Montag"));
}

TEST_F(TextServerFrmTest, ClosingWithNoDiscardsAndUnchangedClosesSilently) {
    server_->Document().setModified(false);
    frm_->Txt->setFocus();
    QTest::keyClicks(frm_->Txt, QStringLiteral("x"));
    ui().expectMessage(zk::Txt(61052), zk::MsgAnswer::vbNo);
    EXPECT_TRUE(frm_->close());
    ui().verifyAllUsed();
    EXPECT_EQ(server_->State(), 0);

    // a document saved and not changed since: no question
    TXAllgCls tx;
    std::shared_ptr<zk::textserver::TextServer> server;
    tx.EditTxFile(2, {}, 128, false, {}, {}, server, 2, true, {}, 0, true, 3, {}, {}, true, false);
    server->InsertText(QStringLiteral("Brief"));
    ASSERT_TRUE(server->SaveAs(path(QStringLiteral("B.AdDrVo")), zk::textserver::kFormatRtf));
    TextServerFrm frm(*server);
    frm.show();
    EXPECT_TRUE(frm.close());
}

TEST_F(TextServerFrmTest, ZoomStepsChangeTheView) {
    ASSERT_EQ(frm_->Txt->zoom(), 100);
    QTest::mouseClick(frm_->Status->Groesser, Qt::LeftButton);
    EXPECT_EQ(frm_->Txt->zoom(), 105);
    EXPECT_EQ(frm_->Status->Zoom->text(), QStringLiteral("105 %"));
    QTest::mouseClick(frm_->Status->Kleiner, Qt::LeftButton);
    QTest::mouseClick(frm_->Status->Kleiner, Qt::LeftButton);
    EXPECT_EQ(frm_->Txt->zoom(), 95);
    EXPECT_EQ(frm_->Status->Zoom->text(), QStringLiteral("95 %"));
}

}  // namespace TextServerFrmTestDetail
