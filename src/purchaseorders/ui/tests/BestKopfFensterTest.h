// What the purchase-order header window's tests share: the project of the
// header logic's tests with an address register, the purchase-order windows
// registered with a test shell, a stand-in for the windows of other
// subsystems the header window opens, and the window opened as the list
// opens it (through the dialog registry, inside a window area) and loaded.
#pragma once

#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

#include <memory>

#include "purchaseorders/core/tests/BestKopfTestSupport.h"
#include "purchaseorders/ui/BestellungenAnmelden.h"
#include "purchaseorders/ui/Zk4BestKopfFenster.h"
#include "purchaseorders/ui/Zk4BestKopfFrm.h"
#include "shell/core/tests/RecordingPrograms.h"
#include "shell/core/tests/TestShell.h"
#include "shell/hooks/MainWindowService.h"
#include "shell/hooks/ShellCommands.h"
#include "ui/core/DialogRegistry.h"
#include "ui/core/WindowGallery.h"
#include "ui/widgets/MainWindowAccess.h"

namespace BestKopfFensterTest {

// Stands in for an opener of the dialog registry: keeps what it was handed.
class Oeffner : public QObject {
    Q_OBJECT
    Q_PROPERTY(int pAktion MEMBER pAktion)
    Q_PROPERTY(int pCurrSaNr MEMBER pCurrSaNr)
    Q_PROPERTY(QWidget* pBackForm MEMBER pBackForm)
    Q_PROPERTY(QString StartMatch MEMBER StartMatch)
public:
    struct Protokoll {
        int geoeffnet = 0;
        int pAktion = 0;
        int pCurrSaNr = 0;
        QString StartMatch;
        QPointer<QWidget> pBackForm;
    };
    explicit Oeffner(Protokoll& p) : p_(p) {}
    Q_INVOKABLE void Form_Open() {
        ++p_.geoeffnet;
        p_.pAktion = pAktion;
        p_.pCurrSaNr = pCurrSaNr;
        p_.StartMatch = StartMatch;
        p_.pBackForm = pBackForm;
    }

    int pAktion = 0;
    int pCurrSaNr = 0;
    QWidget* pBackForm = nullptr;
    QString StartMatch;

private:
    Protokoll& p_;
};

class Fenster : public BestKopfTest::Projekt {
protected:
    void SetUp() override {
        BestKopfTest::Projekt::SetUp();
        BestellungenAnmelden(shell_);
    }
    void TearDown() override {
        if (frm_) {
            frm_->close();
            aufraeumen();
        }
        BestKopfTest::Projekt::TearDown();
    }
    void standIn(const QString& klasse, Oeffner::Protokoll& p) {
        zk::DialogRegistry::current().add(klasse, [&p] { return std::make_unique<Oeffner>(p); });
    }
    // Opens the window on record `satz` as the list does, inside the window
    // area `flaeche_`, and waits for the load its frame's activation runs.
    Zk4BestKopfFrm* oeffnen(qint32 satz) {
        if (!flaeche_.isVisible()) {
            flaeche_.resize(1000, 750);
            flaeche_.show();
            flaeche_.activateWindow();
            EXPECT_TRUE(QTest::qWaitForWindowActive(&flaeche_));
        }
        dienst_->flaeche = &flaeche_;
        std::unique_ptr<QObject> aufruf =
            zk::DialogRegistry::current().create(QStringLiteral("Zk4BestKopfFrm"));
        EXPECT_TRUE(aufruf);
        if (!aufruf) return nullptr;
        aufruf->setProperty("pCurrSaNr", int(satz));
        aufruf->setProperty("pBackForm", QVariant::fromValue<QWidget*>(&liste_));
        liste_.show();
        EXPECT_TRUE(QMetaObject::invokeMethod(aufruf.get(), "Form_Open"));
        frm_ = Zk4BestKopfFenster::Offenes();
        if (!frm_) return nullptr;
        if (!QTest::qWaitFor([this] { return frm_->geladen(); })) return nullptr;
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
    static void aufraeumen() {
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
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
    QPointer<Zk4BestKopfFrm> frm_;
};

}  // namespace BestKopfFensterTest
