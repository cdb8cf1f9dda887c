// The directory window worked as a user works it, from an empty library:
// Extras -> "Textbausteine" asks for the first module; a name typed, a
// second module created, a text written with a bold word, a module found by
// its number, the printout shown; then the files checked byte for byte.
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include "base/core/Clock.h"
#include "base/core/DateUtil.h"
#include "base/core/FieldPacking.h"
#include "base/core/FolderSettings.h"
#include "base/core/InputSettings.h"
#include "base/core/ModalParameters.h"
#include "base/core/TextCatalogue.h"
#include "grid/core/GridTypes.h"
#include "grid/ui/GridCellEditor.h"
#include "grid/ui/GridEditController.h"
#include "grid/ui/GridWidget.h"
#include "grid/ui/ToolbarBuilder.h"
#include "printengine/core/PrintOutput.h"
#include "richtext/ui/RichTextButtonBar.h"
#include "richtext/ui/RichTextControl.h"
#include "shell/core/tests/TestShell.h"
#include "shell/hooks/ShellCommandNames.h"
#include "shell/hooks/ShellCommands.h"
#include "testsupport/Fixture.h"
#include "texts/core/tests/TextbausteinTestSupport.h"
#include "texts/ui/TBDruckFrm.h"
#include "texts/ui/TBListeFrm.h"
#include "texts/ui/TextModulesOpen.h"
#include "texts/ui/TexteFenster.h"
#include "texts/ui/Tq4RTFTextFrm.h"
#include "texts/ui/frmTBSuche.h"
#include "ui/core/DialogRegistry.h"
#include "ui/dialogs/Tq4InputBoxFrm.h"
#include "ui/widgets/MaskedLineEdit.h"

namespace TBListeFrmTestDetail {

class Schirm : public zk::print::PrintOutput {
public:
    bool ShowViewer(const zk::print::PrintDocument& doc, const zk::print::ViewerRequest&, bool*) override {
        dokumente.push_back(doc);
        return true;
    }
    std::vector<zk::print::PrintDocument> dokumente;
};

class Verzeichnis : public zk::test::Fixture {
protected:
    void SetUp() override {
        zk::folderSettings().gTextbausteinPf = path(QStringLiteral("Textbausteine"));
        registry_->add(QStringLiteral("frmTBSuche"), [] { return std::make_unique<frmTBSuche>(); });
        registry_->add(QStringLiteral("Tq4RTFTextFrm"), [] { return std::make_unique<Tq4RTFTextFrm>(); });
        commands_->add(zk::kTextModulesCommand, [](int) { TexteFenster::VerzeichnisZeigen(); });
    }
    QByteArray tbv() const { return zk::test::ReadFile(path(QStringLiteral("Textbausteine.TBV"))); }
    QByteArray tbf() const { return zk::test::ReadFile(path(QStringLiteral("Textbausteine.TBF"))); }
    // Answers an input box with its default.
    void eingabeBestaetigen() {
        ui().expectWindow(QStringLiteral("Tq4InputBoxFrm"), [](QObject& w) {
            auto& box = static_cast<Tq4InputBoxFrm&>(w);
            box.show();
            QTest::keyClick(box.Im, Qt::Key_Return);
            return 1;
        });
    }
    zk::DialogRegistryScope registry_;
    zk::ShellCommandsScope commands_;
    zk::print::PrintOutputSlot::Scope<Schirm> schirm_;
};

TEST_F(Verzeichnis, AnEmptyLibraryAsksForAFirstModuleOnce) {
    const auto offen = [](QObject&) { return 0; };
    ui().expectInput(QStringLiteral("ersten Textbausteins"), QString());
    Call02Bas::TextbausteineOeffnen();  // no number: no window
    EXPECT_LT(tbv().size(), 256);

    ui().expectInput(QStringLiteral("ersten Textbausteins"), QStringLiteral("0001"));
    ui().expectWindow(QStringLiteral("TBListeFrm"), offen);
    Call02Bas::TextbausteineOeffnen();
    EXPECT_EQ(tbv().size(), 2 * 128);
    EXPECT_EQ(tbv().mid(128, 10), QByteArray("0001      "));

    ui().expectWindow(QStringLiteral("TBListeFrm"), offen);
    Call02Bas::TextbausteineOeffnen();  // a module exists: no question
    EXPECT_EQ(tbv().size(), 2 * 128);
}

TEST_F(Verzeichnis, AUsersFirstModules) {
    ui().expectInput(QStringLiteral("ersten Textbausteins"), QStringLiteral("0001"));
    ui().expectWindow(QStringLiteral("TBListeFrm"), [this](QObject& w) {
        auto& frm = static_cast<TBListeFrm&>(w);
        frm.show();
        QApplication::setActiveWindow(&frm);
        zk::grid::GridCellEditor& it = frm.It->editor();
        EXPECT_EQ(frm.SS->grid().maxRows(), 1);
        EXPECT_EQ(frm.SS->grid().activeCol(), 2);
        QTest::keyClicks(&it, QStringLiteral("Erster Baustein"));
        QTest::keyClick(&it, Qt::Key_Down);

        // A second module: the row typed in is saved first.
        eingabeBestaetigen();
        frm.menBearbeitenPunkte[0]->trigger();
        EXPECT_EQ(frm.SS->grid().maxRows(), 2);
        EXPECT_EQ(frm.SS->grid().activeRow(), 2);
        EXPECT_EQ(frm.SS->grid().text(2, 1).trimmed(), QStringLiteral("Erster Baustein"));

        // F9 on 0001: a text with a bold word.
        QTest::keyClick(&frm.It->editor(), Qt::Key_Up);
        EXPECT_EQ(frm.SS->grid().activeRow(), 1);
        ui().expectWindow(QStringLiteral("Tq4RTFTextFrm"), [](QObject& w) {
            auto& lt = static_cast<Tq4RTFTextFrm&>(w);
            lt.show();
            EXPECT_EQ(lt.windowTitle(), zk::Txt(16625));
            // A text module starts at the left edge: it goes into texts with indents of their own.
            EXPECT_EQ(lt.Txt1->indentLeft(), 0);
            QTest::keyClicks(lt.Txt1, QStringLiteral("Lieferung frei Baustelle"));
            lt.Txt1->setSelStart(10);
            lt.Txt1->setSelLength(4);
            lt.TxtBut1->Fett->trigger();
            lt.Cmd[0]->click();
            return lt.result();
        });
        frm.menBearbeitenPunkte[5]->trigger();
        EXPECT_TRUE(frm.Txt->text().contains(QStringLiteral("Lieferung frei Baustelle")));

        // F2: 0002 by its typed number.
        ui().expectWindow(QStringLiteral("frmTBSuche"), [](QObject& w) {
            auto& such = static_cast<frmTBSuche&>(w);
            such.show();
            QTest::keyClicks(such.SS, QStringLiteral("0002"));
            QTest::keyClick(such.SS, Qt::Key_Return);
            return such.result();
        });
        frm.menSuchen->trigger();
        EXPECT_EQ(frm.SS->grid().activeRow(), 2);

        // F8: everything, with the texts, on the screen.
        ui().expectWindow(QStringLiteral("TBDruckFrm"), [](QObject& w) {
            auto& druck = static_cast<TBDruckFrm&>(w);
            druck.show();
            druck.Chk->setChecked(true);
            druck.Cmd[1]->click();
            return druck.result();
        });
        frm.menDrucken->trigger();
        frm.close();
        return 0;
    });
    Call02Bas::TextbausteineOeffnen();

    // The directory, byte for byte.
    const QByteArray datei = tbv();
    ASSERT_EQ(datei.size(), 3 * 128);
    const qint32 heute = BIBModul01::DateToNum(BIBModul01::HeuteText());
    QByteArray eins = QByteArray("0001      ") + QByteArray("Erster Baustein").leftJustified(30, ' ') +
                      zk::MKL(heute) + QByteArray(14, '\xFF') + QByteArray(6, '\0') + zk::MKL(2) +
                      QByteArray(60, '\0');
    QByteArray zwei = QByteArray("0002      ") + QByteArray(30, ' ') + zk::MKL(heute) +
                      QByteArray(14, '\xFF') + QByteArray(6, '\0') + zk::MKL(0) + QByteArray(60, '\0');
    EXPECT_EQ(TextbausteinTest::Satz(datei, 2).toHex(), eins.toHex());
    EXPECT_EQ(TextbausteinTest::Satz(datei, 3).toHex(), zwei.toHex());

    // The text's chain "T" of 0001 from block 2.
    const QByteArray text = tbf();
    const qint32 bloecke = zk::CVL(text.mid(128, 4));
    ASSERT_GE(bloecke, 1);
    EXPECT_EQ(zk::CVL(text.left(4)), 1 + bloecke);
    QByteArray rtf;
    for (int b = 0; b < bloecke; ++b) {
        const QByteArray block = text.mid((1 + b) * 128, 128);
        EXPECT_EQ(zk::CVI(block.mid(8, 2)), b + 1);
        EXPECT_EQ(block.mid(10, 11), QByteArray("T0001      "));
        rtf += block.mid(21);
    }
    EXPECT_TRUE(rtf.startsWith("{\\rtf"));
    EXPECT_TRUE(rtf.contains("\\b"));
    EXPECT_TRUE(rtf.contains("Lieferung"));

    // The printout: both modules, the text below the first.
    ASSERT_EQ(schirm_->dokumente.size(), 1u);
    const zk::print::PrintDocument& doc = schirm_->dokumente.front();
    ASSERT_EQ(doc.pages.size(), 1u);
    const QString zeilen = doc.pages[0].textLines().join(u'|');
    EXPECT_TRUE(zeilen.contains(QStringLiteral("0001")));
    EXPECT_TRUE(zeilen.contains(QStringLiteral("Erster Baustein")));
    EXPECT_TRUE(zeilen.contains(QStringLiteral("0002")));
    int bloeckeImDruck = 0;
    for (const zk::print::PrintItem& i : doc.pages[0].items)
        if (i.kind == zk::print::ItemKind::RichText) {
            ++bloeckeImDruck;
            EXPECT_TRUE(i.text.contains(QStringLiteral("Lieferung frei Baustelle")));
        }
    EXPECT_EQ(bloeckeImDruck, 1);
}

}  // namespace TBListeFrmTestDetail

namespace TBListeFrmTestDetail {

TEST_F(Verzeichnis, RowsPassedThroughAreNotWrittenAndF4CopiesTheFieldAbove) {
    using Modul = TextbausteinTest::Modul;
    std::vector<Modul> module;
    for (int i = 1; i <= 25; ++i)
        module.emplace_back(QStringLiteral("%1").arg(i, 4, 10, QLatin1Char('0')),
                            QStringLiteral("Baustein %1").arg(i),
                            i == 4 ? QStringLiteral("XXXXXXX") : QStringLiteral("X      "));
    TextbausteinTest::Anlegen(module);
    const QByteArray vorher = tbv();
    TBListeFrm frm;
    frm.show();
    zk::grid::GridCellEditor& it = frm.It->editor();
    EXPECT_EQ(frm.ToBa1->itemByKey(QStringLiteral("ID_POS"))->caption, QStringLiteral("1 / 25"));
    frm.menBearbeitenPunkte[3]->trigger();  // F4 in row 1: nothing
    EXPECT_EQ(it.text().trimmed(), QStringLiteral("Baustein 1"));
    for (int i = 0; i < 5; ++i) QTest::keyClick(&it, Qt::Key_Down);
    QTest::keyClick(&it, Qt::Key_Up);
    EXPECT_EQ(frm.SS->grid().activeRow(), 5);
    frm.ZeileSpeichern();
    EXPECT_EQ(tbv(), vorher) << "rows passed through without a change are never written";

    // Tab from column 2 to the flag "R" (column 5), then F4 copies row 4's mark.
    for (int i = 0; i < 3; ++i) QTest::keyClick(&it, Qt::Key_Tab);
    EXPECT_EQ(frm.SS->grid().activeCol(), 5);
    frm.menBearbeitenPunkte[3]->trigger();
    EXPECT_EQ(it.text(), QStringLiteral("X"));
    QTest::keyClick(&it, Qt::Key_Down);
    const GLTyp::TBVSatz fuenf = GLTyp::TBVSatz::fromBytes(TextbausteinTest::Satz(tbv(), 6));
    EXPECT_EQ(fuenf.Verwendung[1], -1) << "row 5 took the R mark of row 4";
    EXPECT_EQ(fuenf.Verwendung[0], -1);
    EXPECT_EQ(fuenf.Verwendung[2], 0);

    // Tab after column 10 goes on in column 2 of the next row.
    for (int i = 0; i < 6; ++i) QTest::keyClick(&it, Qt::Key_Tab);
    EXPECT_EQ(frm.SS->grid().activeCol(), 2);
    EXPECT_EQ(frm.SS->grid().activeRow(), 7);
    frm.close();
}

TEST_F(Verzeichnis, DeletingTheOnlyModuleLeavesOneEmptyRow) {
    TextbausteinTest::Anlegen({TextbausteinTest::Modul(QStringLiteral("0001"), QStringLiteral("Einziger"))});
    TBListeFrm frm;
    frm.show();
    ui().expectMessage(QStringLiteral("„0001“ gelöscht"), zk::MsgAnswer::vbNo);
    frm.menBearbeitenPunkte[1]->trigger();
    EXPECT_EQ(tbv().size(), 256) << "declined: nothing changes";
    ui().expectMessage(QStringLiteral("„0001“ gelöscht"), zk::MsgAnswer::vbYes);
    frm.menBearbeitenPunkte[1]->trigger();
    EXPECT_EQ(tbv().size(), 128);
    EXPECT_EQ(frm.SS->grid().maxRows(), 1);
    EXPECT_EQ(frm.SS->grid().text(1, 1), QString());
    frm.close();
}

}  // namespace TBListeFrmTestDetail

namespace TBListeFrmTestDetail {

TEST_F(Verzeichnis, ACancelledTextEditChangesNothing) {
    TextbausteinTest::Anlegen(
        {TextbausteinTest::Modul(QStringLiteral("0001"), QStringLiteral("Mit Text"),
                                 QStringLiteral("XXXXXXX"), QStringLiteral("Alter Text"))});
    const QByteArray vorherTbv = tbv(), vorherTbf = tbf();
    TBListeFrm frm;
    frm.show();
    ui().expectWindow(QStringLiteral("Tq4RTFTextFrm"), [](QObject& w) {
        auto& lt = static_cast<Tq4RTFTextFrm&>(w);
        lt.show();
        EXPECT_EQ(lt.Txt1->text(), QStringLiteral("Alter Text"));
        QTest::keyClicks(lt.Txt1, QStringLiteral("verworfen "));
        lt.Cmd[1]->click();
        return lt.result();
    });
    frm.menBearbeitenPunkte[5]->trigger();
    EXPECT_EQ(tbv(), vorherTbv) << "cancelled: the module and its text unchanged";
    EXPECT_EQ(tbf(), vorherTbf);

    frm.close();
}

}  // namespace TBListeFrmTestDetail

namespace TBListeFrmTestDetail {

// The window's symbol, the quick-menu panel while it is open, and the
// grid's locked colours and column borders.
TEST_F(Verzeichnis, SymbolQuickMenuAndTheGridsLook) {
    TextbausteinTest::Anlegen({TextbausteinTest::Modul(QStringLiteral("0001"), QStringLiteral("Eins")),
                               TextbausteinTest::Modul(QStringLiteral("0002"), QStringLiteral("Zwei"))});
    QPixmap gruen(16, 16);
    gruen.fill(Qt::green);
    const QIcon symbol(gruen);
    zk::grid::ToolbarPictureSource bilder;
    bilder.named = [symbol](const QString& name) { return name == u"QM_TXT_Bearb" ? symbol : QIcon(); };
    zk::grid::ToolbarPictureSourceSlot::Borrow bilderBorgen(bilder);
    zk::MainWindowServiceSlot::Scope<zk::test::RecordingWindowService> haupt;
    zk::inputSettings().glHfgE = 0x00FF0000u;  // blue
    zk::inputSettings().glVfgE = 0x000000FFu;  // red

    {
        TBListeFrm frm;
        frm.show();
        EXPECT_EQ(frm.windowIcon().cacheKey(), symbol.cacheKey());
        EXPECT_EQ(haupt->log, QStringList{"Weg"});

        const zk::grid::GridModel& g = frm.SS->grid();
        const auto rolle = [&g](int col, int row, int role) {
            return g.data(g.index(row - 1, col - 1), role);
        };
        for (int row : {1, 2}) {
            for (int col : {1, 11}) {
                EXPECT_EQ(rolle(col, row, Qt::BackgroundRole).value<QColor>(), QColor(Qt::blue)) << col;
                EXPECT_EQ(rolle(col, row, Qt::ForegroundRole).value<QColor>(), QColor(Qt::red)) << col;
            }
            for (int col = 2; col <= 10; ++col) {
                EXPECT_FALSE(rolle(col, row, Qt::BackgroundRole).isValid()) << col;
                EXPECT_FALSE(rolle(col, row, Qt::ForegroundRole).isValid()) << col;
            }
            for (int col = 1; col <= 11; ++col)
                EXPECT_EQ(g.effectiveStyle(col, row).borderRight.value_or(false), col == 3 || col == 6)
                    << col << "/" << row;
        }
        // The one-letter captions of the flag columns say what they stand for.
        for (int col = 4; col <= 10; ++col) {
            const QString tipp = g.headerData(col - 1, Qt::Horizontal, Qt::ToolTipRole).toString();
            EXPECT_EQ(tipp, zk::Txt(16630 + 5 * (col - 4))) << col;
            EXPECT_FALSE(tipp.isEmpty()) << col;
        }
        EXPECT_FALSE(g.headerData(1, Qt::Horizontal, Qt::ToolTipRole).isValid());
        // The grid opens at its number column, with the cell in the text column.
        QApplication::processEvents();
        EXPECT_EQ(frm.SS->columnAt(0), 0) << "the number column is scrolled out of view";
        EXPECT_EQ(g.activeCol(), 2);
        // Nor does a narrow window push it out when the cursor moves down the text column.
        frm.resize(360, frm.height());
        QApplication::processEvents();
        QTest::keyClick(&frm.It->editor(), Qt::Key_Down);
        EXPECT_EQ(g.activeCol(), 2);
        EXPECT_EQ(frm.SS->columnAt(0), 0) << "moving down scrolled the number column out of view";

        // A module created later has the same look.
        eingabeBestaetigen();
        frm.menBearbeitenPunkte[0]->trigger();
        ASSERT_EQ(g.maxRows(), 3);
        EXPECT_TRUE(g.effectiveStyle(6, 3).borderRight.value_or(false));
        EXPECT_EQ(rolle(1, 3, Qt::BackgroundRole).value<QColor>(), QColor(Qt::blue));

        frm.close();
        EXPECT_EQ(haupt->log, (QStringList{"Weg", "Her"})) << "the panel comes back when the window closes";
    }
    EXPECT_EQ(haupt->log, (QStringList{"Weg", "Her"})) << "and only once";
}

}  // namespace TBListeFrmTestDetail

namespace TBListeFrmTestDetail {

TEST_F(Verzeichnis, TheTextFieldOfTheToolbarShowsThePictureOfALongText) {
    using Modul = TextbausteinTest::Modul;
    TextbausteinTest::Anlegen({Modul(QStringLiteral("0001"), QStringLiteral("Mit Text"),
                                     QStringLiteral("X      "), QStringLiteral("Lieferung frei Baustelle")),
                               Modul(QStringLiteral("0002"), QStringLiteral("Ohne Text"))});
    QPixmap rot(16, 16);
    rot.fill(Qt::red);
    zk::grid::ToolbarPictureSource bilder;
    bilder.picture = [rot](int nummer) { return nummer == 76 ? QIcon(rot) : QIcon(); };
    zk::grid::ToolbarPictureSourceSlot::Borrow borgen(bilder);
    TBListeFrm frm;
    frm.show();
    zk::grid::ToolbarUI::Item* item = frm.ToBa1->itemByKey(QStringLiteral("ID_TXT"));
    ASSERT_NE(item, nullptr);
    auto* feld = qobject_cast<QLabel*>(frm.ToBa1->widgetForAction(item->action));
    ASSERT_NE(feld, nullptr);
    EXPECT_FALSE(feld->pixmap().isNull()) << "row 1 has a long text";
    EXPECT_TRUE(feld->text().isEmpty());
    QTest::keyClick(&frm.It->editor(), Qt::Key_Down);
    EXPECT_EQ(frm.SS->grid().activeRow(), 2);
    EXPECT_TRUE(feld->pixmap().isNull()) << "row 2 has none";
}

}  // namespace TBListeFrmTestDetail
