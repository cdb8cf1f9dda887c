// The mail book as a user reaches and works it in the running program:
// Extras -> "&Postbuch" -> "Post&eingang" without a book (the new book named
// in the chooser), a new entry with its address from the register and a
// memo, all entries sorted and printed, the address editor, an entry marked
// deleted, the other half while the window is open, and a second book.
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QHeaderView>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTest>
#include <QTimer>

#include "addresseditor/core/tests/AdrEditorFixture.h"
#include "addresseditor/ui/ADRBearbeitenFrm.h"
#include "addresses/ui/ADRSuchen3Frm.h"
#include "base/core/AppHelper.h"
#include "base/core/Clock.h"
#include "base/core/FolderSettings.h"
#include "base/core/ProgramIdentity.h"
#include "base/core/TextCatalogue.h"
#include "base/storage/ChannelTable.h"
#include "grid/ui/GridWidget.h"
#include "mailbook/core/POBearbeitenLogik.h"
#include "mailbook/core/POCls.h"
#include "mailbook/ui/POBearbeitenFrm.h"
#include "printengine/core/PrintOutput.h"
#include "quickmenu/core/QuickMenueCls.h"
#include "richtext/ui/RichTextControl.h"
#include "shell/core/tests/RecordingPrograms.h"
#include "shell/core/tests/ShellFixture.h"
#include "shell/hooks/ShellCommands.h"
#include "shell/ui/MDIMain.h"
#include "shell/ui/StatusBarUI.h"
#include "shell/ui/tests/SpaetAktiviert.h"
#include "ui/core/DialogRegistry.h"
#include "ui/dialogs/Tq4InputBoxFrm.h"
#include "ui/widgets/MaskedLineEdit.h"
#include "ui/widgets/QtInteraction.h"

namespace PostbuchTestDetail {

// Keeps the documents shown in the viewer.
class Betrachter : public zk::print::PrintOutput {
public:
    bool ShowViewer(const zk::print::PrintDocument& d, const zk::print::ViewerRequest&, bool*) override {
        gezeigt.push_back(d);
        return true;
    }
    std::vector<zk::print::PrintDocument> gezeigt;
};

class Postbuch : public zk::test::ShellFixture {
protected:
    void SetUp() override {
        ShellFixture::SetUp();
        User(zk::programIdentity().gCommonKey, QStringLiteral("glUsr"), QStringLiteral("TST"));
        zk::folderSettings().glExePf = path(QStringLiteral("share/"));
        User(QuickMenueCls::RegistryKey(), QStringLiteral("QMStyle"), zk::kQMStilKlassisch);
        ASSERT_TRUE(QDir().mkpath(path(QStringLiteral("share/quickmenu/icons"))));
    }
    std::unique_ptr<MDIMain> Hauptfenster() {
        auto w = std::make_unique<MDIMain>();
        EXPECT_TRUE(w->Form_Load());
        EXPECT_TRUE(QDir().mkpath(path(QStringLiteral("adr"))));
        zk::folderSettings().glAdrPf = path(QStringLiteral("adr/"));
        AdrEditorTest::Adressordner();
        w->show();
        QApplication::setActiveWindow(w.get());
        return w;
    }
    static POBearbeitenFrm* Offenes(MDIMain& w) {
        for (QMdiSubWindow* sub : w.mdiArea()->subWindowList())
            if (auto* frm = qobject_cast<POBearbeitenFrm*>(sub->widget())) return frm;
        return nullptr;
    }
    // Answers the date box of "Anlegen" with its proposal.
    void DatumBestaetigen() {
        ui().expectWindow(QStringLiteral("Tq4InputBoxFrm"), [](QObject& o) {
            auto& box = static_cast<Tq4InputBoxFrm&>(o);
            box.accept();
            return 1;
        });
    }
    int offeneKanaele() const { return int(zk::storage::ChannelTable::current().openChannels().size()); }
    zk::ShellCommandsScope commands_;
    zk::test::RecordingProgramsScope programs_;
    zk::DialogRegistryScope dialogs_;
    zk::print::PrintOutputSlot::Scope<Betrachter> betrachter_;
};

TEST_F(Postbuch, CreateAnEntryPrintMarkDeletedSwitchTheHalfAndChooseAnotherBook) {
    auto w = Hauptfenster();
    const int kanaeleVorher = offeneKanaele();

    // 1. No book yet: the chooser names a new one.
    ui().expectFile(path(QStringLiteral("Post1")));
    QAction* eingang = w->entry(QStringLiteral("menPostbuch"), 0);
    ASSERT_TRUE(eingang && eingang->isEnabled());
    eingang->trigger();
    POBearbeitenFrm* frm = Offenes(*w);
    ASSERT_NE(frm, nullptr);
    EXPECT_EQ(frm->windowTitle(), QStringLiteral("Postbuch / Posteingang"));
    EXPECT_EQ(frm->Ansicht, POBearbeitenLogik::Heute);
    EXPECT_TRUE(frm->menAnsicht[0]->isChecked());
    EXPECT_EQ(frm->SS->grid().maxRows(), 0);
    EXPECT_FALSE(frm->Frm->isEnabled());
    EXPECT_TRUE(QFile::exists(path(QStringLiteral("Post1.PBU"))));
    EXPECT_EQ(w->statusBarUI()->caption(QStringLiteral("PROJ")), path(QStringLiteral("Post1")));

    // 2. A new entry of today; the address from the register, a memo.
    DatumBestaetigen();
    frm->menBearbeiten[0]->trigger();
    ASSERT_EQ(frm->SS->grid().maxRows(), 1);
    EXPECT_EQ(frm->aktiveZeile(), 1);
    EXPECT_TRUE(frm->Frm->isEnabled());
    frm->Im[0]->setFocus();
    QTest::keyClicks(frm->Im[0], QStringLiteral("ERSTE"));
    EXPECT_EQ(frm->SS->grid().text(6, 1), QStringLiteral("ERSTE"));  // the row follows the typing
    frm->TXT->setFocus();
    EXPECT_EQ(frm->Im[1]->text(), QStringLiteral("Erste Bau"));
    EXPECT_EQ(frm->Im[2]->text(), QStringLiteral("Maier"));
    QTest::keyClicks(frm->TXT, QStringLiteral("Rueckruf bis Freitag"));
    frm->SS->setFocus();
    {
        POCls po;
        po.DateiNamen(path(QStringLiteral("Post1.PBU")));
        ASSERT_TRUE(po.OpenPO(102));
        qint32 n = 11;
        po.GetPO(n);
        EXPECT_EQ(po.AdrMatch(), QStringLiteral("ERSTE"));
        EXPECT_EQ(po.Adr(), QStringLiteral("Erste Bau"));
        EXPECT_EQ(po.typ(), QStringLiteral("E"));
        EXPECT_GT(po.zMemo(), 0);
        QString memo;
        qint32 kopf = po.zMemo();
        ASSERT_TRUE(po.GetPutMemo(1, po.Datum(), po.ID(), memo, kopf));
        EXPECT_EQ(memo, QStringLiteral("Rueckruf bis Freitag"));
        po.ClosePO();
    }

    // 3. All entries, a header click, the printout.
    DatumBestaetigen();
    frm->menBearbeiten[0]->trigger();
    frm->menAnsicht[1]->trigger();
    ASSERT_EQ(frm->SS->grid().maxRows(), 2);
    emit frm->SS->headerClicked(2);  // descending by number
    EXPECT_EQ(frm->SS->grid().text(2, 1), QStringLiteral("00000002"));
    frm->menDrucken->trigger();
    ASSERT_EQ(betrachter_->gezeigt.size(), 1u);
    const QStringList seite = betrachter_->gezeigt[0].pages.at(0).textLines();
    EXPECT_TRUE(seite.contains(QStringLiteral("Alle Datensätze  -   Sortierung nach Lfd.Nr. absteigend")))
        << seite.join('|').toStdString();
    EXPECT_TRUE(seite.contains(QStringLiteral("Anzahl der selektierten Poststücke: 2")));

    // 5. "Löschen": hidden at once, gone after the next fill, still in the file.
    frm->SS->setFocus();
    frm->SS->grid().setActiveCell(1, 1);
    frm->menBearbeiten[1]->trigger();
    EXPECT_TRUE(frm->SS->grid().rowHidden(1));
    frm->menDrucken->trigger();  // the hidden row is neither printed nor counted
    ASSERT_EQ(betrachter_->gezeigt.size(), 2u);
    EXPECT_TRUE(betrachter_->gezeigt[1].pages.back().textLines().contains(
        QStringLiteral("Anzahl der selektierten Poststücke: 1")));
    frm->menAnsicht[1]->trigger();
    EXPECT_EQ(frm->SS->grid().maxRows(), 1);
    {
        POCls po;
        po.DateiNamen(path(QStringLiteral("Post1.PBU")));
        ASSERT_TRUE(po.OpenPO(102));
        EXPECT_EQ(po.GetIndexPO(), 12);
        qint32 n = 12;
        po.GetPO(n);
        EXPECT_EQ(po.Del(), -1);
        po.ClosePO();
    }

    // 6. The other half while the window is open: caption and half change,
    // the old book is closed before it is opened again.
    const int kanaeleOffen = offeneKanaele();
    for (int i = 0; i < 3; ++i) w->entry(QStringLiteral("menPostbuch"), i % 2 ? 0 : 1)->trigger();
    EXPECT_EQ(Offenes(*w), frm);
    EXPECT_EQ(frm->windowTitle(), QStringLiteral("Postbuch / Postausgang"));
    EXPECT_EQ(offeneKanaele(), kanaeleOffen);
    DatumBestaetigen();
    frm->menBearbeiten[0]->trigger();
    {
        POCls po;
        po.DateiNamen(path(QStringLiteral("Post1.PBU")));
        ASSERT_TRUE(po.OpenPO(102));
        qint32 n = po.GetIndexPO();
        po.GetPO(n);
        EXPECT_EQ(po.typ(), QStringLiteral("A"));
        po.ClosePO();
    }

    // 7. Another book.
    ui().expectFile(path(QStringLiteral("Post2.PBU")));
    frm->menPostbuch[1]->trigger();
    EXPECT_EQ(frm->buch()->PfadPBU(), path(QStringLiteral("Post2.PBU")));
    EXPECT_EQ(frm->SS->grid().maxRows(), 0);
    EXPECT_EQ(offeneKanaele(), kanaeleOffen);

    frm->parentWidget()->close();
    QApplication::processEvents();
    EXPECT_EQ(Offenes(*w), nullptr);
    EXPECT_EQ(offeneKanaele(), kanaeleVorher);
}

// "Posteingangsdatum eingeben" takes the date as a user types it, with its
// dots and without them, into the field that has the focus.
// No book yet: "Postbuch anlegen" comes up as the window opens. A window
// manager that activates the window clicked late gives the main window the
// activation after the chooser came up; the name typed at once, without a
// click, still lands in the chooser's name.
TEST_F(Postbuch, TheFirstBooksNameTypedAtOnceLandsInTheChooser) {
    auto w = Hauptfenster();
    ASSERT_TRUE(QTest::qWaitForWindowActive(w.get()));
    zk::folderSettings().glAdrPf = path(QStringLiteral("adr/"));
    const zk::InteractionSlot::Scope<zk::QtInteraction> echt;
    QString getippt;
    SpaetAktiviert::Tippen(
        *w, QStringLiteral("Post1.PBU"), [](const QWidget& f) { return f.windowTitle(); }, getippt);
    w->entry(QStringLiteral("menPostbuch"), 0)->trigger();
    EXPECT_EQ(getippt, QStringLiteral("Postbuch anlegen"));
    EXPECT_TRUE(QFile::exists(path(QStringLiteral("adr/Post1.PBU"))));
    EXPECT_NE(Offenes(*w), nullptr);
}

TEST_F(Postbuch, TheDateOfANewEntryIsTakenWithAndWithoutDots) {
    auto w = Hauptfenster();
    ui().expectFile(path(QStringLiteral("Post1")));
    w->entry(QStringLiteral("menPostbuch"), 0)->trigger();
    POBearbeitenFrm* frm = Offenes(*w);
    ASSERT_NE(frm, nullptr);
    frm->menAnsicht[1]->trigger();
    int zeilen = 0;
    for (const char* getippt : {"15.12.2026", "15122026", "151226"}) {
        ui().expectWindow(QStringLiteral("Tq4InputBoxFrm"), [getippt](QObject& o) {
            auto& box = static_cast<Tq4InputBoxFrm&>(o);
            box.show();
            box.activateWindow();
            EXPECT_TRUE(QTest::qWaitForWindowActive(&box));
            QApplication::processEvents();  // the activation reaches the focus
            QWidget* fokus = QApplication::focusWidget();
            EXPECT_EQ(fokus, box.Im) << getippt;
            QTest::keyClicks(fokus, QString::fromLatin1(getippt));
            QTest::keyClick(fokus, Qt::Key_Return);
            EXPECT_FALSE(box.isVisible()) << getippt;
            return 1;
        });
        frm->menBearbeiten[0]->trigger();
        ASSERT_EQ(frm->SS->grid().maxRows(), ++zeilen) << getippt;
        EXPECT_EQ(frm->SS->grid().text(1, frm->aktiveZeile()), QStringLiteral("15.12.2026"))
            << getippt;  // as the list shows dates
    }
    frm->parentWidget()->close();
    QApplication::processEvents();
}

// An entry made with a past date under the view "Heute" is not made
// unseen: the list turns to "Alle", the entry is the active row and the
// status bar says why the view changed.
TEST_F(Postbuch, AnEntryWithAPastDateIsShownUnderAll) {
    auto w = Hauptfenster();
    ui().expectFile(path(QStringLiteral("Post1")));
    w->entry(QStringLiteral("menPostbuch"), 0)->trigger();
    POBearbeitenFrm* frm = Offenes(*w);
    ASSERT_NE(frm, nullptr);
    ASSERT_TRUE(frm->menAnsicht[0]->isChecked()) << "the list opens on today";
    ui().expectWindow(QStringLiteral("Tq4InputBoxFrm"), [](QObject& o) {
        auto& box = static_cast<Tq4InputBoxFrm&>(o);
        box.show();
        box.Im->selectAll();
        QTest::keyClicks(box.Im, QStringLiteral("03.11.2026"));
        QTest::keyClick(box.Im, Qt::Key_Return);
        return 1;
    });
    frm->menBearbeiten[0]->trigger();
    ui().verifyAllUsed();
    EXPECT_TRUE(frm->menAnsicht[1]->isChecked());
    ASSERT_EQ(frm->SS->grid().maxRows(), 1);
    EXPECT_EQ(frm->SS->grid().text(1, frm->aktiveZeile()), QStringLiteral("03.11.2026"));
    EXPECT_EQ(w->statusBarUI()->caption(QStringLiteral("KOMMENT")),
              zk::AppHelper::FillPlaceholders(zk::Txt(86135), {QStringLiteral("03.11.2026")}));
    frm->parentWidget()->close();
    QApplication::processEvents();
}

// The window comes back where, as large and with the column widths it had
// when it was closed; the columns the list keeps hidden stay hidden.
TEST_F(Postbuch, TheWindowKeepsItsPlaceSizeAndColumns) {
    auto w = Hauptfenster();
    ui().expectFile(path(QStringLiteral("Post1")));
    w->entry(QStringLiteral("menPostbuch"), 0)->trigger();
    POBearbeitenFrm* frm = Offenes(*w);
    ASSERT_NE(frm, nullptr);
    QMdiSubWindow* sub = qobject_cast<QMdiSubWindow*>(frm->parentWidget());
    ASSERT_NE(sub, nullptr);
    sub->showNormal();
    const QSize flaeche = w->mdiArea()->size();
    sub->setGeometry(QRect(20, 30, flaeche.width() - 60, flaeche.height() - 50));
    const QRect lage = sub->geometry();  // as far as the window's least size lets it
    frm->SS->grid().setColWidth(5, 31);
    frm->SS->grid().setColHidden(3, false);
    sub->close();
    QApplication::processEvents();
    ASSERT_EQ(Offenes(*w), nullptr);

    w->entry(QStringLiteral("menPostbuch"), 0)->trigger();
    frm = Offenes(*w);
    ASSERT_NE(frm, nullptr);
    sub = qobject_cast<QMdiSubWindow*>(frm->parentWidget());
    EXPECT_FALSE(sub->isMaximized());
    EXPECT_EQ(sub->geometry(), lage);
    EXPECT_NEAR(frm->SS->grid().colWidth(5), 31, 0.5);
    EXPECT_TRUE(frm->SS->grid().colHidden(3));
    sub->close();
    QApplication::processEvents();
}

// "Postbuchabfragen" and the match query run on Enter in the field the
// user typed into, as on Ok; the view follows.
TEST_F(Postbuch, EnterInAQueryFieldRunsTheQuery) {
    auto w = Hauptfenster();
    ui().expectFile(path(QStringLiteral("Post1")));
    w->entry(QStringLiteral("menPostbuch"), 0)->trigger();
    POBearbeitenFrm* frm = Offenes(*w);
    ASSERT_NE(frm, nullptr);
    for (int ansicht : {3, 4}) {
        ui().expectWindow(QStringLiteral("POSelektionenFrm"), [ansicht](QObject& o) -> int {
            auto& dlg = static_cast<QDialog&>(o);
            dlg.show();
            dlg.activateWindow();
            EXPECT_TRUE(QTest::qWaitForWindowActive(&dlg));
            QApplication::processEvents();  // the activation reaches the focus
            QWidget* fokus = QApplication::focusWidget();
            if (!fokus) fokus = &dlg;
            EXPECT_EQ(fokus->objectName(), ansicht == 3 ? QStringLiteral("Im4") : QStringLiteral("Im0"));
            QTest::keyClicks(fokus, ansicht == 3 ? QStringLiteral("ERSTE") : QStringLiteral("01012026"));
            QTest::keyClick(fokus, Qt::Key_Return);
            EXPECT_FALSE(dlg.isVisible()) << "Enter ran the query";
            if (dlg.isVisible()) dlg.reject();
            return 1;
        });
        frm->menAnsicht[size_t(ansicht)]->trigger();
        EXPECT_EQ(frm->Ansicht, ansicht);
    }
    frm->parentWidget()->close();
    QApplication::processEvents();
}

// A book that cannot be opened while the window shows another: the list is
// emptied, the writing commands are off and a message names the book.
TEST_F(Postbuch, AnotherBookThatCannotBeOpenedEmptiesTheList) {
    auto w = Hauptfenster();
    User(zk::programIdentity().gCommonKey, QStringLiteral("Postbuch"), path(QStringLiteral("Post1.PBU")));
    w->entry(QStringLiteral("menPostbuch"), 0)->trigger();
    POBearbeitenFrm* frm = Offenes(*w);
    ASSERT_NE(frm, nullptr);
    DatumBestaetigen();
    frm->menBearbeiten[0]->trigger();
    ASSERT_EQ(frm->SS->grid().maxRows(), 1);
    ASSERT_TRUE(QDir().mkpath(path(QStringLiteral("Ordner.PBU"))));
    ui().expectFile(path(QStringLiteral("Ordner.PBU")));
    ui().expectMessage(QStringLiteral("kein Postbuch"));
    ui().expectMessage(path(QStringLiteral("Ordner.PBU")));
    frm->menPostbuch[0]->trigger();
    EXPECT_EQ(frm->SS->grid().maxRows(), 0);
    EXPECT_FALSE(frm->Frm->isEnabled());
    EXPECT_FALSE(frm->menBearbeiten[0]->isEnabled());
    EXPECT_EQ(frm->buch(), nullptr);
    EXPECT_EQ(w->statusBarUI()->caption(QStringLiteral("PROJ")), path(QStringLiteral("Ordner.PBU")));
    frm->parentWidget()->close();
}

// "Postbuch&zeichen eingeben": a cancel keeps the mark, OK with an empty text
// clears it; the toolbar search puts the address into the active row.
TEST_F(Postbuch, TheMarkAndTheToolbarSearch) {
    auto w = Hauptfenster();
    User(zk::programIdentity().gCommonKey, QStringLiteral("Postbuch"), path(QStringLiteral("Post1.PBU")));
    User(zk::programIdentity().gCommonKey, QStringLiteral("Postbuchzeichen"), QStringLiteral("MK"));
    w->entry(QStringLiteral("menPostbuch"), 0)->trigger();
    POBearbeitenFrm* frm = Offenes(*w);
    ASSERT_NE(frm, nullptr);
    EXPECT_EQ(frm->Zeichen, QStringLiteral("MK"));
    ui().expectWindow(QStringLiteral("Tq4InputBoxFrm"), [](QObject& o) {
        static_cast<Tq4InputBoxFrm&>(o).reject();
        return 0;
    });
    frm->menBearbeiten[8]->trigger();
    EXPECT_EQ(frm->Zeichen, QStringLiteral("MK"));
    EXPECT_EQ(POBearbeitenLogik::Postbuchzeichen(), QStringLiteral("MK"));
    ui().expectWindow(QStringLiteral("Tq4InputBoxFrm"), [](QObject& o) {
        auto& box = static_cast<Tq4InputBoxFrm&>(o);
        box.Im->clear();
        box.accept();
        return 1;
    });
    frm->menBearbeiten[8]->trigger();
    EXPECT_EQ(frm->Zeichen, QString());
    EXPECT_EQ(POBearbeitenLogik::Postbuchzeichen(), QString());

    DatumBestaetigen();
    frm->menBearbeiten[0]->trigger();
    ASSERT_EQ(frm->SS->grid().maxRows(), 1);
    frm->SS->setFocus();
    ui().expectWindow(QStringLiteral("ADRSuchen3Frm"), [](QObject& o) {
        auto& suche = static_cast<ADRSuchen3Frm&>(o);
        suche.show();
        QTest::keyClick(suche.SS[0], Qt::Key_Return);  // the first address, "ERSTE"
        return suche.result();
    });
    frm->werkzeug(QStringLiteral("ID_F2"));
    EXPECT_EQ(frm->Im[0]->text(), QStringLiteral("ERSTE"));
    EXPECT_EQ(frm->SS->grid().text(6, 1), QStringLiteral("ERSTE"));
    EXPECT_EQ(frm->SS->grid().text(7, 1), QStringLiteral("Erste Bau"));
    EXPECT_TRUE(frm->ZeileGeaendert);

    // The address editor on the row's address: the mail book hides meanwhile.
    frm->SS->grid().setActiveCell(1, 1);
    frm->ZeileSpeichern(1);
    frm->werkzeug(QStringLiteral("ID_ADR"));
    EXPECT_FALSE(frm->parentWidget()->isVisible());
    ADRBearbeitenFrm* editor = nullptr;
    for (QMdiSubWindow* sub : w->mdiArea()->subWindowList())
        if (auto* e = qobject_cast<ADRBearbeitenFrm*>(sub->widget())) editor = e;
    ASSERT_NE(editor, nullptr);
    EXPECT_EQ(editor->LMatch->text(), QStringLiteral("ERSTE"));
    editor->parentWidget()->close();
    QApplication::processEvents();
    EXPECT_TRUE(frm->parentWidget()->isVisible());
    frm->parentWidget()->close();
    POCls po;
    po.DateiNamen(path(QStringLiteral("Post1.PBU")));
    ASSERT_TRUE(po.OpenPO(102));
    qint32 n = 11;
    po.GetPO(n);
    EXPECT_EQ(po.Adr(), QStringLiteral("Erste Bau"));  // saved with the found address
    EXPECT_EQ(po.Zei(), QString());                    // the mark was cleared before
    po.ClosePO();
}

}  // namespace PostbuchTestDetail
