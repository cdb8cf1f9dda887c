// The maintenance quote dialog as a user works it: the proposed project,
// a file chosen (with and without extension) or the choice cancelled,
// "&Ok" making the project and printing the error log after the dialog
// has gone, "&Abbrechen" making nothing.
#include <vector>

#include <QFileInfo>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>

#include <gtest/gtest.h>

#include "base/core/CurrentProject.h"
#include "base/core/FolderSettings.h"
#include "internal/core/tests/LizenzTestSupport.h"
#include "maintenance/ui/LizWartungsAnbote.h"
#include "printengine/core/PrintDocument.h"
#include "printengine/core/PrintOutput.h"
#include "testsupport/Fixture.h"
#include "testsupport/SourceTree.h"

namespace LizWartungsAnboteTestDetail {

// Stands in for the print viewer: it collects the text lines of all pages and notes whether the
// dialog was still visible when the viewer was called. It only borrows the dialog pointer.
class Vorschau : public zk::print::PrintOutput {
public:
    explicit Vorschau(const LizWartungsAnbote* frm = nullptr) : frm_(frm) {}
    bool ShowViewer(const zk::print::PrintDocument& doc, const zk::print::ViewerRequest&, bool*) override {
        for (const auto& p : doc.pages) zeilen << p.textLines();
        dialogSichtbar = frm_ && frm_->isVisible();
        return true;
    }
    const LizWartungsAnbote* frm_;
    QStringList zeilen;
    // Starts as true, so a test expecting false also fails if the viewer is never called.
    bool dialogSichtbar = true;
};

// Sets up two customers with the same module who differ only in its version. "NG" has an entry in
// the discount section of the ini file, "3.1" has none, and this difference is what puts BERG into
// the error log.
class AnboteDialog : public zk::test::Fixture {
protected:
    void SetUp() override {
        // Only the folder part matters for the proposal: "/Bau1" is replaced by "/Wartungsanbote".
        zk::currentProject().gProjekt = folder() + QStringLiteral("/Bau1");
        zk::folderSettings().glExePf = zk::test::SourcePath("src/maintenance/programmordner/");
        zk::test::WriteFile(folder() + QStringLiteral("/Wartungsdaten.ini"),
                            "[Versionsrabatt]\r\nNG=80;80\r\n");
        auto zeile = [](const char* ver) {
            return LizenzTest::Mit(LizenzTest::Modul("WS-BASIS", 1, 0), [&](auto& z) {
                z.LizTyp = QStringLiteral(" ");
                z.VerNr = QString::fromLatin1(ver);
            });
        };
        LizenzTest::Anlegen(
            folder() + QStringLiteral("/"), path(QStringLiteral("PL")),
            {{QStringLiteral("AUER"), {zeile("NG")}}, {QStringLiteral("BERG"), {zeile("3.1")}}},
            {PlTest::Artikel(QStringLiteral("WS-BASIS"), QStringLiteral("Basis"), 100)});
        LizenzTest::Adressen({{QStringLiteral("AUER"), QStringLiteral("Auer"), {}, {}},
                              {QStringLiteral("BERG"), QStringLiteral("Berg"), {}, {}}});
    }
};

TEST_F(AnboteDialog, TheProjectIsProposedAndTakenFromTheFileChosen) {
    LizWartungsAnbote frm;
    frm.Form_Load();
    EXPECT_EQ(frm.LblProj->text(), folder() + QStringLiteral("/Wartungsanbote"));
    EXPECT_EQ(frm.LblPrLi->text(), path(QStringLiteral("PL")));
    // No value stands for a cancelled file choice, after which the proposal must still be there.
    ui().expectFile(std::nullopt);
    frm.cmdPrjAuswahl->click();
    EXPECT_EQ(frm.LblProj->text(), folder() + QStringLiteral("/Wartungsanbote"));
    // The extension is cut off, so "/X/Neu.Z5A" becomes "/X/Neu"; the next choice, which has none,
    // is taken over unchanged.
    ui().expectFile(QStringLiteral("/X/Neu.Z5A"));
    frm.cmdPrjAuswahl->click();
    EXPECT_EQ(frm.LblProj->text(), QStringLiteral("/X/Neu"));
    ui().expectFile(QStringLiteral("/X/Ohne"));
    frm.cmdPrjAuswahl->click();
    EXPECT_EQ(frm.LblProj->text(), QStringLiteral("/X/Ohne"));
}

TEST_F(AnboteDialog, OkMakesTheProjectAndPrintsTheLogAfterTheDialogHasGone) {
    LizWartungsAnbote frm;
    // Declared after the dialog and therefore destroyed before it, so the borrowed pointer stays
    // valid as long as the output is installed.
    zk::print::PrintOutputSlot::Scope<Vorschau> vorschau(&frm);
    frm.show();
    ui().expectFile(path(QStringLiteral("Neu")));
    frm.cmdPrjAuswahl->click();
    // The answer has to be queued before the click, because the whole run, message included,
    // happens inside it.
    ui().expectMessage(QStringLiteral("Die Wartungsanbote wurden erstellt."));
    frm.Cmd[0]->click();
    EXPECT_EQ(frm.result(), QDialog::Accepted);
    EXPECT_FALSE(frm.isVisible());
    EXPECT_TRUE(QFileInfo::exists(path(QStringLiteral("Neu.Z5A"))));
    EXPECT_TRUE(QFileInfo::exists(path(QStringLiteral("Neu.Z5F"))));
    const QString log = vorschau->zeilen.join(u'\n');
    // Only the customer without a discount entry may appear; AUER in the log would mean that its
    // "NG" entry was not found.
    EXPECT_TRUE(log.contains(QStringLiteral("BERG"))) << qPrintable(log);
    EXPECT_FALSE(log.contains(QStringLiteral("AUER"))) << qPrintable(log);
    EXPECT_FALSE(vorschau->dialogSichtbar);
    EXPECT_TRUE(frm.ProgBar->isHidden());
}

TEST_F(AnboteDialog, CancelMakesNothing) {
    LizWartungsAnbote frm;
    frm.show();
    frm.Cmd[1]->click();
    EXPECT_EQ(frm.result(), QDialog::Rejected);
    // The project was not changed in this test, so the proposed name is the one a run would have
    // created.
    EXPECT_FALSE(QFileInfo::exists(folder() + QStringLiteral("/Wartungsanbote.Z5A")));
}

}  // namespace LizWartungsAnboteTestDetail
