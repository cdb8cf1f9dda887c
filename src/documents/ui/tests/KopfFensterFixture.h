// What the header windows' tests share: a kind's project (`Projekt`, the
// fixture of its header logic's tests), the scopes of a test shell, and the
// header window `Frm` opened as its list opens it (through the opener its
// subsystem installed, zk::DokumentFensterVon<Art>, inside the main window's area) and loaded on its frame's
// activation; another child window's turn, Ok and Cancel, the spell check
// of a header text, and stand-ins for the windows of other subsystems the
// header window opens.
#pragma once

#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QPushButton>
#include <QSize>
#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

#include <memory>

#include "documents/ui/DokumentFenster.h"
#include "documents/ui/KopfFensterOeffnen.h"
#include "richtext/ui/SpellCheckFrm.h"
#include "shell/core/tests/RecordingPrograms.h"
#include "shell/core/tests/TestShell.h"
#include "shell/hooks/MainWindowService.h"
#include "shell/hooks/ShellCommands.h"
#include "testsupport/ScriptedInteraction.h"
#include "ui/core/DialogRegistry.h"
#include "ui/core/WindowGallery.h"
#include "ui/widgets/MainWindowAccess.h"

namespace KopfFensterTest {

// The spell check the next Ctrl+R starts: its window stops at `wort`,
// offers `ersatz` and replaces it; then the check says it is done.
inline void RechtschreibungErwarten(zk::test::ScriptedInteraction& ui, const char* wort, const char* ersatz) {
    ui.expectWindow(QStringLiteral("SpellCheckFrm"), [wort, ersatz](QObject& w) {
        auto& check = static_cast<zk::richtext::SpellCheckFrm&>(w);
        check.show();
        EXPECT_EQ(check.Wort->text(), QString::fromLatin1(wort));
        EXPECT_EQ(check.Ersatz->text(), QString::fromLatin1(ersatz));
        check.Ersetzen->click();
        return check.result();
    });
    ui.expectMessage(QStringLiteral("abgeschlossen"));
}

template <class Projekt, class Frm, class Art>
class Fenster : public Projekt {
protected:
    void TearDown() override {
        if (frm_) {
            frm_->close();
            aufraeumen();
        }
        Projekt::TearDown();
    }
    // Registers stand-in `Stellvertreter` under `klasse`; it writes into `p`.
    template <class Stellvertreter>
    static void standInFuer(const QString& klasse, typename Stellvertreter::Protokoll& p) {
        zk::DialogRegistry::current().add(klasse, [&p] { return std::make_unique<Stellvertreter>(p); });
    }
    // Opens the window on record `satz` as its list does, inside the main
    // window's area `flaeche_` (of size `groesse`), and waits for the load its
    // frame's activation runs. The window, or null.
    Frm* oeffnen(qint32 satz, QSize groesse = {1000, 750}) {
        if (!flaeche_.isVisible()) {
            flaeche_.resize(groesse);
            flaeche_.show();
            flaeche_.activateWindow();
            EXPECT_TRUE(QTest::qWaitForWindowActive(&flaeche_));
        }
        dienst_->flaeche = &flaeche_;
        zk::DokumentFenster& kopf = zk::DokumentFensterVon<Art>::current();
        EXPECT_TRUE(kopf.da());
        if (!kopf.da()) return nullptr;
        liste_.show();
        (void)kopf.oeffnen({satz, {}, &liste_});
        frm_ = KopfFensterOeffnen::Offenes<Frm>();
        if (!frm_) return nullptr;
        if (!QTest::qWaitFor([this] { return frm_->geladen(); })) return nullptr;
        // The main window is the active one again (the list shown last may have taken it).
        flaeche_.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&flaeche_));
        return frm_;
    }
    // Another child window takes its turn, then this one again.
    void umschalten() {
        auto* anderes = flaeche_.addSubWindow(new QWidget);
        anderes->show();
        flaeche_.setActiveSubWindow(anderes);
        flaeche_.setActiveSubWindow(zk::KindFensterRahmen(*frm_));
        anderes->close();
        QCoreApplication::processEvents();
    }
    // Runs what a closed window left: its posted events and deferred deletes.
    static void aufraeumen() {
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    void rechtschreibungErwarten(const char* wort, const char* ersatz) {
        RechtschreibungErwarten(this->ui(), wort, ersatz);
    }
    void ok() {
        frm_->Cmd[0]->click();
        aufraeumen();
    }
    void abbrechen() {
        frm_->Cmd[1]->click();
        aufraeumen();
    }

    zk::ShellCommandsScope befehle_;
    zk::DialogRegistryScope registry_;
    zk::WindowGalleryScope galerie_;
    zk::test::TestShell shell_;
    zk::MainWindowServiceSlot::Scope<zk::test::RecordingWindowService> dienst_;
    QMdiArea flaeche_;
    QWidget liste_;
    QPointer<Frm> frm_;
};

}  // namespace KopfFensterTest
