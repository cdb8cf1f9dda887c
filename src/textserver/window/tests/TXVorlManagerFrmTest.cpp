// The template manager as the address editor opens it: through the window
// registry with the kind 128 and the window runner. A new template edited in
// the editor window and saved; the same name again (the question, No);
// copy, rename, delete, sort, preview and print.
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QHeaderView>
#include <QScreen>
#include <QTest>

#include <gtest/gtest.h>

#include "base/core/FolderSettings.h"
#include "base/core/TextCatalogue.h"
#include "printengine/core/PrintOutput.h"
#include "richtext/ui/RichTextControl.h"
#include "shell/core/tests/TestShell.h"
#include "testsupport/Fixture.h"
#include "textserver/core/TXAllgCls.h"
#include "textserver/ui/TextServerEditor.h"
#include "textserver/ui/TextServerFrm.h"
#include "textserver/window/TXVorlManagerFrm.h"
#include "textserver/window/TextserverAnmelden.h"
#include "ui/core/DialogRegistry.h"
#include "ui/dialogs/Tq4InputBoxFrm.h"
#include "ui/widgets/MaskedLineEdit.h"

namespace TXVorlManagerFrmTestDetail {

// The plain text of every rich-text block of the document's pages.
QStringList Bloecke(const zk::print::PrintDocument& doc) {
    QStringList out;
    for (const auto& p : doc.pages)
        for (const auto& item : p.items)
            if (item.kind == zk::print::ItemKind::RichText) out << item.text;
    return out;
}

// Stands in for the viewer and the printer: both calls only record the rich-text blocks of the
// document and return true, so the manager sees a successful preview or print. The lists are flat,
// one entry per block, which is why the tests join them before searching for a phrase.
class Ausgabe : public zk::print::PrintOutput {
public:
    bool ShowViewer(const zk::print::PrintDocument& doc, const zk::print::ViewerRequest&, bool*) override {
        angezeigt << Bloecke(doc);
        return true;
    }
    bool Print(const zk::print::PrintDocument& doc, const zk::print::PrintJob&) override {
        gedruckt << Bloecke(doc);
        return true;
    }
    QStringList angezeigt, gedruckt;
};

// Gives each test its own template folder below the fixture's path, and through ausgabe_ a
// recording print output that stays in place as long as the test object lives.
class TXVorlManagerFrmTest : public zk::test::Fixture {
protected:
    TXVorlManagerFrmTest() {
        // The trailing slash is needed because datei() appends the file name directly. The folder
        // is created here since QFile, which some tests write templates with, does not create
        // missing directories.
        zk::folderSettings().glDocVorlPf = path(QStringLiteral("Vorlagen")) + QLatin1Char('/');
        QDir().mkpath(zk::folderSettings().glDocVorlPf);
    }
    // Scripts the answer to the next name question, so it has to be called before the action that
    // asks. The text is typed key by key and not set, so that the field's input mask applies to
    // it; clearing first keeps a preset name from mixing with it. The handler holds a copy of the
    // text because it runs after this method has returned.
    void name(const QString& typed) {
        ui().expectWindow(QStringLiteral("Tq4InputBoxFrm"), [typed](QObject& w) {
            auto& frm = static_cast<Tq4InputBoxFrm&>(w);
            frm.show();
            frm.Im->clear();
            QTest::keyClicks(frm.Im, typed);
            QTest::mouseClick(frm.Cmd[0], Qt::LeftButton);
            return 1;
        });
    }
    // Returns the first column from top to bottom, so a comparison with it checks the order of the
    // list as well as its content.
    static QStringList namen(const TXVorlManagerFrm& frm) {
        QStringList out;
        for (int i = 0; i < frm.ListView->topLevelItemCount(); ++i)
            out << frm.ListView->topLevelItem(i)->text(0);
        return out;
    }
    // Makes the row with this name both current and selected. A name that is not in the list
    // leaves the selection as it was.
    static void waehlen(TXVorlManagerFrm& frm, const QString& text) {
        for (int i = 0; i < frm.ListView->topLevelItemCount(); ++i)
            if (frm.ListView->topLevelItem(i)->text(0) == text) {
                frm.ListView->setCurrentItem(frm.ListView->topLevelItem(i));
                frm.ListView->topLevelItem(i)->setSelected(true);
            }
    }
    QString datei(const QString& n) const { return zk::folderSettings().glDocVorlPf + n; }

    zk::print::PrintOutputSlot::Scope<Ausgabe> ausgabe_;
};

// One continuous session in which the steps build on each other: the Brief1 saved first is the
// file the repeated name meets, the source of the copy, and what is previewed and printed at the
// end.
TEST_F(TXVorlManagerFrmTest, AsTheAddressEditorOpensIt) {
    zk::test::TestShell shell;
    // Has to come before the window is created below, since the registry finds it by the name
    // added here.
    TextserverAnmelden(shell);
    // the text-module search answers as scripted
    zk::ProcessWide<zk::textserver::TXDialoge>::Scope<> dialoge(zk::textserver::InstalledTXDialoge());
    dialoge->textbausteinSuchen = [](const QString& filter, QString& rtf) {
        EXPECT_EQ(filter, QStringLiteral("   X   "));
        // In RTF, \'fc and \'df are the hexadecimal codes of ü and ß, so this fragment arrives in
        // the document as "Mit freundlichen Grüßen".
        rtf = QStringLiteral("{\\rtf1 Mit freundlichen Gr\\'fc\\'dfen}");
        return true;
    };

    std::unique_ptr<QObject> w = zk::DialogRegistry::current().create(QStringLiteral("TXVorlManagerFrm"));
    ASSERT_TRUE(w);
    w->setProperty("VisibleDocTypes", 128);
    // The lambda holds the session and is queued before runWindow opens the window. It captures by
    // reference, which works because runWindow is called in this same scope. Inside it the checks
    // are EXPECT with an early return 0: a gtest ASSERT returns without a value and does not
    // compile in a lambda that returns int.
    ui().expectWindow(QStringLiteral("TXVorlManagerFrm"), [&](QObject& o) {
        auto& frm = static_cast<TXVorlManagerFrm&>(o);
        frm.show();
        EXPECT_EQ(frm.menDateiNeu->actions().size(), 1);
        QAction* neu = frm.findChild<QAction*>(QStringLiteral("ID_NEW"));
        EXPECT_TRUE(neu);
        if (!neu) return 0;

        name(QStringLiteral("Brief1"));
        neu->trigger();
        EXPECT_EQ(frm.DocHandlers().size(), 1u);
        if (frm.DocHandlers().empty()) return 0;
        zk::textserver::TextServer* server = frm.DocHandlers().back()->Server();
        TextServerFrm* editor = server ? zk::textserver::EditorOf(*server) : nullptr;
        EXPECT_TRUE(editor && editor->isVisible());
        if (!editor) return 0;
        // The editor opens centred (here without a main window: over the screen), not at its corner.
        const QRect schirm = QGuiApplication::primaryScreen()->availableGeometry();
        EXPECT_TRUE(editor->testAttribute(Qt::WA_Moved));
        // Centring can only be expected of an editor smaller than the screen. The distance is the
        // sum of both offsets, so 2 pixels off in each direction still passes and 3 and 2 does
        // not.
        if (editor->width() < schirm.width() && editor->height() < schirm.height()) {
            EXPECT_LE((editor->geometry().center() - schirm.center()).manhattanLength(), 4)
                << editor->x() << "," << editor->y();
        }
        EXPECT_EQ(server->Setup().fileType, 544);
        EXPECT_EQ(editor->MenuFields->actions().size(), 19);
        editor->Txt->setFocus();
        QTest::keyClicks(editor->Txt, QStringLiteral("An "));
        // A merge field shows as its name in braces in the document's text, while the saved file
        // holds it as a MERGEFIELD with a field number; both forms are checked below.
        editor->fieldAction(QStringLiteral("Name 1"))->trigger();
        QTest::keyClicks(editor->Txt, QStringLiteral(" in "));
        editor->fieldAction(QStringLiteral("Ort"))->trigger();
        QTest::keyClick(editor->Txt, Qt::Key_Return);
        // Runs the search scripted above and inserts its text at the cursor, which the Return
        // before has put into a second paragraph.
        editor->ActTextModule->trigger();
        EXPECT_EQ(editor->Txt->document()->toPlainText(),
                  QString::fromUtf8("An {Name 1} in {Ort}\nMit freundlichen Grüßen"));
        EXPECT_TRUE(editor->save());
        // the save reached the manager: the list shows the template with its kind and date
        EXPECT_EQ(namen(frm), QStringList{QStringLiteral("Brief1")});
        const QTreeWidgetItem* item = frm.ListView->topLevelItem(0);
        EXPECT_EQ(item->text(1), zk::Txt(26345));
        EXPECT_FALSE(item->text(2).isEmpty());
        // Only "Brief1" was typed; the ending is that of the template kind 128.
        QFile f(datei(QStringLiteral("Brief1.AdDrVo")));
        EXPECT_TRUE(f.open(QIODevice::ReadOnly));
        // Kept for the second attempt with the same name, where the file must still hold exactly
        // these bytes.
        const QByteArray rtf = f.readAll();
        f.close();
        EXPECT_TRUE(rtf.contains("MERGEFIELD F2004") && rtf.contains("MERGEFIELD F2010")) << rtf.data();
        EXPECT_TRUE(rtf.contains("{\\staticval 544}") && rtf.contains("\\revtim")) << rtf.data();

        // the same name again: asked, No keeps the template as it is
        name(QStringLiteral("Brief1"));
        ui().expectMessage(QStringLiteral("Brief1.AdDrVo"), zk::MsgAnswer::vbNo);
        neu->trigger();
        // Still the one document from before: answering No opens no second editor.
        EXPECT_EQ(frm.DocHandlers().size(), 1u);
        EXPECT_TRUE(f.open(QIODevice::ReadOnly));
        EXPECT_EQ(f.readAll(), rtf);
        f.close();

        // the input mask keeps points and slashes out as they are typed
        name(QStringLiteral("../x"));
        // Of "../x" only "x" reaches the field, so the template lands in the template folder as
        // x.AdDrVo. The second check looks one folder higher, where the path as typed would have
        // led.
        neu->trigger();
        EXPECT_TRUE(QFile::exists(datei(QStringLiteral("x.AdDrVo"))));
        EXPECT_FALSE(QFile::exists(path(QStringLiteral("x.AdDrVo"))));
        // The file is removed behind the manager's back, so the list has to be read again before
        // the exact comparisons that follow.
        QFile::remove(datei(QStringLiteral("x.AdDrVo")));
        frm.ReadDeckblaetter();

        waehlen(frm, QStringLiteral("Brief1"));
        name(QStringLiteral("Brief2"));
        frm.findChild<QAction*>(QStringLiteral("ID_COPY"))->trigger();
        EXPECT_EQ(namen(frm), (QStringList{QStringLiteral("Brief1"), QStringLiteral("Brief2")}));
        waehlen(frm, QStringLiteral("Brief2"));
        name(QStringLiteral("Brief3"));
        frm.RenameVorlage();
        EXPECT_EQ(namen(frm), (QStringList{QStringLiteral("Brief1"), QStringLiteral("Brief3")}));
        waehlen(frm, QStringLiteral("Brief3"));
        ui().expectMessage(QStringLiteral("Brief3.AdDrVo"), zk::MsgAnswer::vbYes);
        frm.findChild<QAction*>(QStringLiteral("ID_DELETE"))->trigger();
        EXPECT_EQ(namen(frm), QStringList{QStringLiteral("Brief1")});

        waehlen(frm, QStringLiteral("Brief1"));
        frm.findChild<QAction*>(QStringLiteral("ID_PREVIEW"))->trigger();
        EXPECT_TRUE(ausgabe_->angezeigt.join(u' ').contains(QStringLiteral("Mit freundlichen")))
            << ausgabe_->angezeigt.join(u'|').toStdString();
        frm.findChild<QAction*>(QStringLiteral("ID_PRINT"))->trigger();
        // A template is printed without an address, so the field appears under its name and not
        // with a value.
        EXPECT_TRUE(ausgabe_->gedruckt.join(u' ').contains(QStringLiteral("{Name 1}")))
            << ausgabe_->gedruckt.join(u'|').toStdString();
        frm.close();
        return 0;
    });
    zk::Interaction::current().runWindow(*w);
    // Fails the test if a scripted name, question or window was never asked for, which would mean
    // that a step above did not get that far.
    ui().verifyAllUsed();
}

// Every entry that acts on the selected template is enabled only while one
// is selected; creating and closing stay enabled.
// Closed and opened again, the manager comes back as large and with the
// column widths it had.
TEST_F(TXVorlManagerFrmTest, TheWindowKeepsItsSizeAndColumnWidths) {
    // Declared outside the block because the first window is destroyed at its end, and the second
    // one must find the values again without it.
    QSize groesse;
    int breite = 0;
    {
        TXVorlManagerFrm frm;
        frm.setVisibleDocTypes(128);
        frm.show();
        // The added 80 by 60 pixels, and the 37 for the column below, make the values differ from
        // those the window opened with, so that an equal result cannot come from the defaults.
        groesse = frm.size() + QSize(80, 60);
        frm.resize(groesse);
        breite = frm.ListView->header()->sectionSize(1) + 37;
        frm.ListView->header()->resizeSection(1, breite);
        frm.close();
    }
    TXVorlManagerFrm frm;
    frm.setVisibleDocTypes(128);
    frm.show();
    EXPECT_EQ(frm.size(), groesse);
    EXPECT_EQ(frm.ListView->header()->sectionSize(1), breite);
    frm.close();
}

TEST_F(TXVorlManagerFrmTest, TemplateEntriesNeedASelection) {
    for (const char* n : {"a.AdDrVo", "b.AdDrVo"}) {
        QFile f(datei(QString::fromLatin1(n)));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("{\\rtf1 x}");
    }
    TXVorlManagerFrm frm;
    frm.show();
    ASSERT_EQ(namen(frm), (QStringList{QStringLiteral("a"), QStringLiteral("b")}));
    // The entries without an object name are taken by their position in the menu, so inserting or
    // moving a menu entry means adapting these indexes.
    const QList<QAction*> auswahl = {frm.findChild<QAction*>(QStringLiteral("ID_OPEN")),
                                     frm.findChild<QAction*>(QStringLiteral("ID_DELETE")),
                                     frm.findChild<QAction*>(QStringLiteral("ID_COPY")),
                                     frm.findChild<QAction*>(QStringLiteral("ID_PRINT")),
                                     frm.findChild<QAction*>(QStringLiteral("ID_PREVIEW")),
                                     frm.menuDatei->actions().at(1),
                                     frm.menuBearbeiten->actions().at(0),
                                     frm.menuBearbeiten->actions().at(1),
                                     frm.menuBearbeiten->actions().at(2)};
    QList<QAction*> alle = auswahl;
    alle << frm.menuPopup->actions();
    const QMenu* drucken = frm.menuDatei->actions().at(3)->menu();
    ASSERT_TRUE(drucken);
    alle << drucken->actions();
    // the texts of the entries enabled (or disabled) now
    const auto mitZustand = [&alle](bool an) {
        QStringList out;
        for (const QAction* a : alle)
            if (a && !a->isSeparator() && a->isEnabled() == an) out << a->text();
        return out;
    };
    const auto aktiv = [&] { return mitZustand(true); };
    const auto gesperrt = [&] { return mitZustand(false); };
    EXPECT_EQ(aktiv(), QStringList{});
    EXPECT_TRUE(frm.findChild<QAction*>(QStringLiteral("ID_NEW"))->isEnabled());
    EXPECT_TRUE(frm.menuDatei->actions().last()->isEnabled());  // close

    waehlen(frm, QStringLiteral("b"));
    EXPECT_EQ(gesperrt(), QStringList{});
    // sorting keeps the selection and so the entries
    frm.SortByColumn(0);
    EXPECT_EQ(gesperrt(), QStringList{});
    frm.ListView->clearSelection();
    EXPECT_EQ(aktiv(), QStringList{});
    // the shortcut of a disabled entry does nothing
    frm.ListView->setFocus();
    // No message is scripted here, unlike for the deletion in the session test: the key must not
    // even lead to the question.
    QTest::keyClick(frm.ListView, Qt::Key_Delete);
    EXPECT_EQ(namen(frm).size(), 2);
}

// Works on the logic class alone, without a window. By name the order is a, b, c; by date a (2025)
// is newer than b (2024), and c has no date.
TEST_F(TXVorlManagerFrmTest, ListSortsByNameThenDateWithoutDateFirst) {
    const auto schreiben = [this](const char* n, const QByteArray& info) {
        QFile f(datei(QString::fromLatin1(n)));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("{\\rtf1" + info + " x}");
    };
    schreiben("b.AdDrVo", "{\\info{\\revtim\\yr2024\\mo5\\dy1\\hr8\\min0}}");
    schreiben("a.AdDrVo", "{\\info{\\revtim\\yr2025\\mo1\\dy2\\hr9\\min30}}");
    schreiben("c.AdDrVo", "");
    schreiben("d.SbDrVo", "");  // another kind: not listed
    TXVorlManagerLogik l(128);
    l.ReadDeckblaetter();
    const auto order = [&l] {
        QStringList out;
        for (const auto& z : l.Zeilen()) out << z.text;
        return out;
    };
    EXPECT_EQ(order(), (QStringList{QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")}));
    EXPECT_EQ(l.Zeilen()[0].datum, QStringLiteral("02.01.2025 09:30"));
    // The key is year, month, day, hour, minute and second at fixed width, so comparing the
    // strings compares the dates: b's 1 May 2024, 08:00, sorts before it. The file gives no
    // seconds, hence the final 00.
    EXPECT_EQ(l.Zeilen()[0].sortKey, QStringLiteral("20250102093000"));
    l.Sortieren(TXVorlManagerLogik::kName);  // ascending by name
    EXPECT_EQ(order(), (QStringList{QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")}));
    // Changing to the date column starts with the newest, which here gives a, b, c again. Sorting
    // by the same column once more turns the direction round.
    l.Sortieren(TXVorlManagerLogik::kDatum);  // then descending by date
    EXPECT_EQ(order(), (QStringList{QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")}));
    l.Sortieren(TXVorlManagerLogik::kDatum);  // ascending: no date first
    EXPECT_EQ(order(), (QStringList{QStringLiteral("c"), QStringLiteral("b"), QStringLiteral("a")}));

    // The ending is compared without regard to case. A known ending outside the kinds the object
    // was created for yields 0, just as a missing one does.
    EXPECT_EQ(l.GetDocTypeOfFile(QStringLiteral("/x/y.ADDRVO")).DocType, 128);
    EXPECT_EQ(l.GetDocTypeOfFile(QStringLiteral("/x/y.SbDrVo")).DocType, 0);  // not visible
    EXPECT_EQ(l.GetDocTypeOfFile(QStringLiteral("/x/ohne")).DocType, 0);
}

TEST_F(TXVorlManagerFrmTest, CheckedNames) {
    struct Case {
        QString name;
        bool ok;
    };
    // Spaces, umlauts and brackets are allowed within a name, but not a name of spaces alone.
    // Points, slashes and control characters are refused, and the length limit is 255 characters
    // inclusive, counted without the ending.
    const Case cases[] = {
        {QStringLiteral("Brief 1"), true},
        {QString::fromUtf8("Größe (neu)"), true},
        {QString(), false},
        {QStringLiteral("   "), false},
        {QStringLiteral("a.b"), false},
        {QStringLiteral("../a"), false},
        {QStringLiteral("a/b"), false},
        {QStringLiteral("a\\b"), false},
        {QStringLiteral("a*b"), false},
        {QStringLiteral("a\nb"), false},
        {QString(255, u'x'), true},
        {QString(256, u'x'), false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(TXVorlManagerLogik::NameGueltig(c.name), c.ok) << c.name.toStdString();
        // Pfad returns an empty path exactly for the names NameGueltig refuses, so a caller can
        // recognise a bad name by the path alone.
        EXPECT_EQ(TXVorlManagerLogik::Pfad(c.name, QStringLiteral(".AdDrVo")).isEmpty(), !c.ok);
    }
}

}  // namespace TXVorlManagerFrmTestDetail
