// What the quote header window's tests share: the project of the header
// logic's tests (three quotes, an address register with a country table),
// the quote windows registered with a test shell, stand-ins for the windows
// of other subsystems the header window opens, and the window opened as the
// quote list opens it (through the dialog registry, a widget to come back
// to) and activated.
#pragma once

#include <QApplication>
#include <QPointer>
#include <QStringList>
#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

#include <array>
#include <cstddef>
#include <memory>

#include "documents/ui/DokumentFenster.h"
#include "documents/ui/tests/support/KopfOeffnerAttrappe.h"
#include "quotes/core/tests/AnbotsKopfTestSupport.h"
#include "quotes/ui/AnboteAnmelden.h"
#include "quotes/ui/Zk4AnbotsKopfFenster.h"
#include "quotes/ui/Zk4AnbotsKopfFrm.h"
#include "shell/core/tests/TestShell.h"
#include "shell/hooks/ShellCommands.h"
#include "testsupport/widgets/Tippen.h"
#include "ui/core/DialogRegistry.h"
#include "ui/core/WindowGallery.h"
#include "ui/widgets/FeldBindung.h"
#include "ui/widgets/MaskedLineEdit.h"

namespace AnbotsKopfFensterTest {

// The input boxes as the window built them, by index, each "field limit
// code" (the record field it is bound to without its record's name, none
// for a formatted value; the most characters it takes; its input code),
// joined by "|".
template <std::size_t N>
QString Boxen(const std::array<zk::MaskedLineEdit*, N>& im) {
    QStringList boxen;
    for (const zk::MaskedLineEdit* box : im)
        boxen << QStringLiteral("%1 %2 %3")
                     .arg(box->property(zk::kFeldBindung).toString().section(QLatin1Char('.'), 1))
                     .arg(box->maxLength())
                     .arg(box->tag());
    return boxen.join(QLatin1Char('|'));
}

// Stands in for an opener of the dialog registry: keeps what it was handed
// and counts its calls.
using Oeffner = KopfOeffnerAttrappe::Oeffner;

class Fenster : public AnbotsKopfTest::Projekt {
protected:
    void SetUp() override {
        AnbotsKopfTest::Projekt::SetUp();
        AnboteAnmelden(shell_);
    }
    void TearDown() override {
        if (frm_) {
            frm_->close();
            aufraeumen();
        }
        AnbotsKopfTest::Projekt::TearDown();
    }

    // Registers a stand-in under `klasse` that writes into `p`.
    void standIn(const QString& klasse, Oeffner::Protokoll& p) {
        zk::DialogRegistry::current().add(klasse, [&p] { return std::make_unique<Oeffner>(p); });
    }

    // Opens the header window of record `satz` as the quote list does and
    // activates it (the header is read then). The window, or null.
    Zk4AnbotsKopfFrm* oeffnen(qint32 satz) {
        zk::DokumentFenster& kopf = zk::DokumentFensterVon<zk::fenster::AnbotsKopf>::current();
        EXPECT_TRUE(kopf.da());
        liste_.show();
        (void)kopf.oeffnen({satz, {}, &liste_});
        frm_ = Zk4AnbotsKopfFenster::Offenes();
        if (!frm_) return nullptr;
        aktivieren();
        return frm_;
    }
    // Makes the window the active one (its activation runs).
    void aktivieren() {
        frm_->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(frm_));
    }
    // Another window becomes the active one, then this one again.
    void umschalten() {
        QWidget anderes;
        anderes.show();
        anderes.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&anderes));
        aktivieren();
    }
    // Runs the deferred deletes a closed window left.
    static void aufraeumen() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }
    void ok() {
        frm_->Cmd[0]->click();
        aufraeumen();
    }
    void abbrechen() {
        frm_->Cmd[1]->click();
        aufraeumen();
    }
    // Gives box `i` the focus and types `text` in place of what it holds.
    void tippen(int i, const QString& text) {
        zk::MaskedLineEdit* box = frm_->Im[size_t(i)];
        box->setFocus();
        QTest::keyClick(box, Qt::Key_Y, Qt::ControlModifier);  // empties the box
        zk::test::Tippen(box, text);
    }
    // Leaves the focused box with Tab.
    void verlassen(int i) { QTest::keyClick(frm_->Im[size_t(i)], Qt::Key_Tab); }
    // The record's text field as stored, without its padding.
    static QString t(const QString& feld) { return zk::QPRTrim(feld); }

    zk::ShellCommandsScope befehle_;
    zk::DialogRegistryScope registry_;
    zk::WindowGalleryScope galerie_;
    zk::test::TestShell shell_;
    QWidget liste_;
    QPointer<Zk4AnbotsKopfFrm> frm_;
};

}  // namespace AnbotsKopfFensterTest
