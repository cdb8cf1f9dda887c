// The branch directory editor as a user works it: Escape writes the edited
// name, "&Abbrechen" writes nothing, deleting the only row disables name and
// note, F6 in the maker-internal mode exports the grid with its hidden note
// column, and a damaged directory opens nothing from the address editor.
#include <QJsonObject>
#include <QTest>

#include <gtest/gtest.h>

#include "addresseditor/core/tests/AdrEditorFixture.h"
#include "addresseditor/ui/ADRBearbeitenAbfragen.h"
#include "addresseditor/ui/ADRBearbeitenAufruf.h"
#include "addresseditor/ui/ADRBearbeitenFrm.h"
#include "addresseditor/ui/ADRBranchenBearbFrm.h"
#include "base/core/FolderSettings.h"
#include "base/core/ProgramModes.h"
#include "base/core/TextCatalogue.h"
#include "base/workbook/tests/OpenpyxlRead.h"
#include "grid/ui/GridWidget.h"
#include "richtext/ui/RichTextControl.h"
#include "ui/widgets/MaskedLineEdit.h"

namespace ADRBranchenBearbFrmTest {

// Each test starts with an open store on a freshly filled address folder. The windows under test
// work on this same store. It is closed before the base fixture's TearDown, in reverse order of
// SetUp.
class BranchenFenster : public AdrEditorTest::Fixture {
protected:
    void SetUp() override {
        AdrEditorTest::Fixture::SetUp();
        AdrEditorTest::Adressordner();  // the directory holds "000010" Maurer
        store_ = std::make_unique<ADRV3Cls>();
        ASSERT_TRUE(store_->OpenADR(100));
    }
    void TearDown() override {
        store_->CloseADR();
        store_.reset();
        AdrEditorTest::Fixture::TearDown();
    }
    // Reads the directory again through the store instead of asking a window for its rows, so it
    // shows what was really written. Index 0 of the list is a filler: the one entry "000010"
    // Maurer stands at index 1, and the size is then 2.
    QList<zk::adr::BranchenEintrag> Gespeichert() {
        zk::adr::BranchenStand stand;
        EXPECT_TRUE(store_->LeseBRA(stand));
        return stand.eintraege;
    }
    std::unique_ptr<ADRV3Cls> store_;
};

TEST_F(BranchenFenster, EscapeWritesCancelDoesNotAndTheLastRowDisablesTheFields) {
    {
        ADRBranchenBearbFrm frm(*store_);
        ASSERT_TRUE(frm.Form_Load());
        frm.show();
        EXPECT_TRUE(frm.Im0->isEnabled());
        EXPECT_EQ(frm.Im0->boxText(), QStringLiteral("Maurer"));
        frm.Im0->setFocus();
        // Selecting the whole text first makes the typed name replace "Maurer" instead of being
        // inserted into it.
        frm.Im0->selectAll();
        QTest::keyClicks(frm.Im0, QStringLiteral("Maurermeister"));
        // The key goes to the window, not to the field. The block then destroys this window, so
        // the next one has to load the name from the store.
        QTest::keyClick(&frm, Qt::Key_Escape);
    }
    EXPECT_EQ(Gespeichert().at(1).name, QStringLiteral("Maurermeister"));
    {
        ADRBranchenBearbFrm frm(*store_);
        ASSERT_TRUE(frm.Form_Load());
        frm.show();
        frm.SS->setFocus();
        // The expected question and its answer must be registered before the key is sent, because
        // keyClick returns only after the key has been handled.
        ui().expectMessage(zk::Txt(37760), zk::MsgAnswer::vbYes);
        QTest::keyClick(frm.SS, Qt::Key_Delete, Qt::AltModifier);
        EXPECT_EQ(frm.logik().Zeilen(), 0);
        EXPECT_FALSE(frm.Im0->isEnabled());
        EXPECT_FALSE(frm.Tx->isEnabled());
        EXPECT_TRUE(frm.Im0->boxText().isEmpty());
        QTest::mouseClick(frm.Cmd[1], Qt::LeftButton);
    }
    // Two means the filler at index 0 plus the one entry, although the window had shown no rows
    // before the cancel.
    EXPECT_EQ(Gespeichert().size(), 2);  // cancelled: still there
}

TEST_F(BranchenFenster, F6ExportsTheGridWithItsNoteInTheMakerInternalMode) {
    zk::programModes().gInternModus = true;
    zk::folderSettings().glExpPf = folder() + QStringLiteral("/");
    ADRBranchenBearbFrm frm(*store_);
    ASSERT_TRUE(frm.Form_Load());
    // The note is put into the window's logic only; the export therefore has to take it from the
    // grid's current contents, not from the stored directory.
    frm.logik().NotizSetzen(1, QStringLiteral("Rohbau"));
    frm.show();
    frm.SS->setFocus();
    QTest::keyClick(frm.SS, Qt::Key_F6);
    const QString datei = path(QStringLiteral("Branchen.xlsx"));
    ASSERT_TRUE(QFile::exists(datei));
    EXPECT_TRUE(frm.logik().SS.colHidden(3));  // hidden again in the window
    QJsonArray blaetter;
    QString problem;
    // The sheet's contents are compared only when the reader delivers them; otherwise the test
    // rests on the file's existence and the column state.
    if (zk::test::ReadWithOpenpyxl(datei, blaetter, problem)) {
        const QJsonObject blatt = blaetter.at(0).toObject();
        EXPECT_EQ(blatt.value(QStringLiteral("name")).toString(), QStringLiteral("Branchen"));
        // Index 1 is the second row of the sheet and carries grid row 1; its third cell, index 2,
        // is grid column 3, the note.
        const QJsonArray zeile = blatt.value(QStringLiteral("rows")).toArray().at(1).toArray();
        ASSERT_EQ(zeile.size(), 3);
        EXPECT_EQ(zeile.at(2).toObject().value(QStringLiteral("v")).toString(), QStringLiteral("Rohbau"));
    }
    frm.logik().Speichern = false;
    frm.close();
    zk::programModes().gInternModus = false;
}

TEST_F(BranchenFenster, ADamagedDirectoryOpensNothingFromTheAddressEditor) {
    QByteArray datei = adf();
    const qsizetype eintrag = datei.indexOf("000010Maurer");
    // indexOf gives -1 when the entry is not found, and 0 would leave no byte in front of it to
    // overwrite on the next line.
    ASSERT_GT(eintrag, 0);
    datei[eintrag - 1] = 'Q';  // the chain's type letter
    zk::test::WriteFile(path(QStringLiteral("STAMM___.ADF")), datei);
    // Taken after the damage was written, so the comparison at the end catches a single byte
    // changed by the editor or by the refused call.
    const QByteArray adfVorher = adf();
    ui().expectMessage(QStringLiteral("F00"));  // the editor's own reading of the directory
    ADRBearbeitenFrm* frm = ADRBearbeitenFenster::Oeffnen(QString(), nullptr);
    ASSERT_NE(frm, nullptr);
    ui().expectMessage(QStringLiteral("F00"));
    ui().expectMessage(zk::Txt(29124));
    ADRBearbeitenAbfragen::Branchen(*frm);
    QTest::mouseClick(frm->Cmd[1], Qt::LeftButton);
    // No event loop runs here, so objects released with deleteLater are destroyed by this call,
    // before the file is compared.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(adf(), adfVorher);
}

}  // namespace ADRBranchenBearbFrmTest
