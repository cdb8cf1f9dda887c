// What the position editor's window tests share: a project with the shell's
// commands, the dialog registry and the window gallery of its own, the editor
// registered with a test shell and opened as a list window opens it (through
// the registry's opener, a widget as the window to come back to), closed with
// its deferred deletes run, and the toolbar's buttons looked up by key.
#pragma once

#include <QAction>
#include <QApplication>
#include <QIcon>
#include <QLabel>
#include <QPixmap>
#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

#include <memory>
#include <utility>

#include "documents/ui/PositionenEditor.h"
#include "grid/ui/GridCellEditor.h"
#include "grid/ui/GridEditController.h"
#include "grid/ui/ToolbarBuilder.h"
#include "positions/core/PositionenEingabe.h"
#include "positions/core/PositionenSpalten.h"
#include "positions/core/tests/PositionenTestProjekt.h"
#include "positions/ui/PositionenAnmelden.h"
#include "positions/ui/Zk4AnReErfFenster.h"
#include "positions/ui/Zk4AnReErfFrm.h"
#include "pricelist/core/tests/PreislisteTestSupport.h"
#include "shell/core/tests/TestShell.h"
#include "shell/hooks/ShellCommands.h"
#include "ui/core/DialogRegistry.h"
#include "ui/core/WindowGallery.h"

namespace PositionenTest {

// The toolbar's pictures while a test runs: a green square for every button,
// so the marks on the toolbar have a picture to show or to clear.
struct GrueneKnopfbilder {
    GrueneKnopfbilder() {
        scope->picture = [](int) {
            QPixmap p(16, 16);
            p.fill(Qt::darkGreen);
            return QIcon(p);
        };
    }
    zk::grid::ToolbarPictureSourceSlot::Scope<> scope;
};

class EditorFensterTest : public Projekt {
protected:
    void SetUp() override {
        Projekt::SetUp();
        PositionenAnmelden(shell_);
    }

    // The price list "Liste" in the test's folder with `artikel` and the
    // discount groups `gruppen`, made the project's; its path without the extension.
    QString preislisteAnlegen(const QList<GLTyp::PLSatz>& artikel,
                              const QList<std::pair<qint16, double>>& gruppen) {
        const QString liste = path(QStringLiteral("Liste"));
        zk::test::WriteFile(liste + QStringLiteral(".ZMP"), PlTest::ZmpBytes(artikel));
        PlTest::RabattGruppen(liste, gruppen);
        zk::currentProject().gPreisliste = liste;
        return liste;
    }

    // Opens the editor as the list windows do: document kind `aktion`, header
    // record `satz`, `liste_` as the window to come back to. The open editor,
    // or nullptr.
    Zk4AnReErfFrm* oeffnen(qint16 aktion, qint32 satz) {
        zk::PositionenEditor& editor = zk::PositionenEditor::current();
        EXPECT_TRUE(editor.da()) << "the registration installs the editor";
        QWidget* offen = editor.oeffnen(aktion, {satz, QString(), &liste_});
        EXPECT_EQ(offen, Zk4AnReErfFenster::Offenes());
        return Zk4AnReErfFenster::Offenes();
    }
    // Runs the deferred deletes a closed window left.
    static void aufraeumen() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }
    static void schliessen(Zk4AnReErfFrm& frm) {
        frm.close();
        aufraeumen();
    }

    // The toolbar button with key `key` ("ID_UNDO", ...).
    static QAction* knopf(Zk4AnReErfFrm& f, const char* key) {
        return f.ToBa1->itemByKey(QString::fromLatin1(key))->action;
    }
    static bool an(Zk4AnReErfFrm& f, const char* key) { return knopf(f, key)->isEnabled(); }
    static void klick(Zk4AnReErfFrm& f, const char* key) { knopf(f, key)->trigger(); }
    // The label the toolbar shows as its item `item` (the long-text and calculation marks).
    static QLabel* marke(Zk4AnReErfFrm& f, int item) {
        return qobject_cast<QLabel*>(f.ToBa1->widgetForAction(f.ToBa1->item(item)->action));
    }

    // A cell's number as the editor reads what was typed.
    static double zahl(Zk4AnReErfFrm& f, int col, int row) {
        return zk::positions::EingabeZahl(f.model().text(col, row));
    }
    // Enter until the box stands in column `col` (at most one row's width).
    static void bisSpalte(Zk4AnReErfFrm& frm, int col) {
        for (int i = 0; i < PositionenSpalten::kSpalten && frm.model().col() != col; ++i)
            QTest::keyClick(&frm.editor().editor(), Qt::Key_Return);
        ASSERT_EQ(frm.model().col(), col);
    }

    zk::ShellCommandsScope befehle_;
    zk::DialogRegistryScope registry_;
    zk::WindowGalleryScope galerie_;
    zk::test::TestShell shell_;
    QWidget liste_;
};

}  // namespace PositionenTest
