// The order list's "Anbot kopieren" through the window runner: the quote
// typed in the copy-source dialog becomes an order under the proposed
// number and is marked; the list gate's still empty first order is proposed
// and filled; cancelling writes nothing.
#include <QGroupBox>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include "documents/core/tests/DialogeTestSupport.h"
#include "grid/ui/GridWidget.h"
#include "quotes/core/tests/AuftragsListeTestSupport.h"
#include "quotes/ui/AuftragAusAnbotBefehl.h"
#include "quotes/ui/Zk4ReAnbotCopyFrm.h"
#include "ui/widgets/MaskedLineEdit.h"

namespace AuftragAusAnbotBefehlTestDetail {

using DialogeTest::Pos;
using zk::quotes::AuftragAusAnbotStand;

// Two quotes and one filled order form the starting point: 0010 as a bystander, 0020 with a single
// position, and order 2026-004. That order has a customer, so it does not count as an empty first
// order and the next number is proposed. The tests script the dialog first and then run the
// command through `ausfuehren`, because the dialog opens inside that call.
class AnbotKopieren : public DialogeTest::Projekt {
protected:
    void SetUp() override {
        Projekt::SetUp();
        anbot(QStringLiteral("0010"));
        anbot(QStringLiteral("0020"), {Pos{{}, QStringLiteral("ROHR"), 3}});
        DialogeTest::AuftragsListe liste(projekt);
        // an order of a customer: the next one follows it
        zk::quotes::AuftragEinfuegen(liste.d, QStringLiteral("2026-004"), &ui(), [](QByteArray& kopf) {
            // The header arrives as raw bytes. It is decoded, changed and encoded back into
            // `kopf`; without the last step the customer would be lost and the order would stay
            // empty.
            GLTyp::AuftragKopf k = GLTyp::AuftragKopf::fromBytes(kopf);
            k.KdNr = QStringLiteral("MAYER");
            kopf = k.toBytes();
            return true;
        });
    }
    // Runs the command on a freshly opened order list. The command decides on the number and on
    // how the header is filled, and the callback does the inserting. It refers to the local
    // `liste`, so it must not be kept beyond this call.
    zk::quotes::AuftragAusAnbotErgebnis ausfuehren() {
        DialogeTest::AuftragsListe liste(projekt);
        return AuftragAusAnbotBefehl::Ausfuehren(
            liste.d, [&liste, this](const QString& n, const zk::quotes::KopfFuellen& f) {
                return zk::quotes::AuftragEinfuegen(liste.d, n, &ui(), f);
            });
    }
};

TEST_F(AnbotKopieren, TheTypedQuoteBecomesAnOrderUnderTheProposedNumber) {
    QString vorschlag, titel;
    // The handler runs later, during `ausfuehren`, and stores what it saw in locals so that they
    // can be compared after the dialog is gone.
    ui().expectWindow(QStringLiteral("Zk4ReAnbotCopyFrm"), [&](QObject& w) {
        auto& f = static_cast<Zk4ReAnbotCopyFrm&>(w);
        f.show();
        vorschlag = f.Im->boxText();
        titel = f.frm[1]->title();
        f.SS->setFocus();
        // Typing searches the list: "00" fits both quotes and only the third character decides,
        // since 0010 begins with "001" and 0020 with "002".
        QTest::keyClicks(f.SS, QStringLiteral("002"));
        QTest::mouseClick(f.Cmd[0], Qt::LeftButton);
        return 1;
    });
    const auto e = ausfuehren();
    // The proposal follows the highest order in the fixture: 2026-004 gives 2026-005.
    EXPECT_EQ(vorschlag, QStringLiteral("2026-005"));
    EXPECT_EQ(titel, QStringLiteral("Neue Auftragsnummer eingeben"));
    EXPECT_EQ(e.stand, AuftragAusAnbotStand::Angelegt);
    EXPECT_EQ(e.neu.nummer, QStringLiteral("2026-005"));
    // Taking a quote over marks it with status 1. The other quote is checked as well, so that a
    // mark on the wrong record would show.
    EXPECT_EQ(anbotKopf(QStringLiteral("0020")).Stat, 1);
    EXPECT_EQ(anbotKopf(QStringLiteral("0010")).Stat, 0);
    const GLTyp::AuftragKopf g = auftragKopf(QStringLiteral("2026-005"));
    // An ASSERT, because the text check below is of little use if the positions did not arrive.
    ASSERT_EQ(positionen("G", QStringLiteral("2026-005"), g.PtrPos).size(), 1);
    // The expected sentence is exactly 30 characters long with its number, so whatever follows in
    // the text is not compared.
    EXPECT_EQ(lesen(g.PtrTxD, "d", 139, g.Nr).value(0).left(30),
              QStringLiteral("Auf der Basis des Anbotes 0020"));
}

// Compares whole files byte by byte, so that even a number reserved or a record touched before the
// cancel would be noticed.
TEST_F(AnbotKopieren, CancellingWritesNothing) {
    // The locals have the names of the path methods and hide them, hence the `this->`.
    const QByteArray z5a = datei(this->z5a()), z5g = datei(this->z5g()), z5f = datei(this->z5f());
    ui().expectWindow(QStringLiteral("Zk4ReAnbotCopyFrm"), [](QObject& w) {
        auto& f = static_cast<Zk4ReAnbotCopyFrm&>(w);
        f.show();
        QTest::keyClick(&f, Qt::Key_Escape);
        return 0;
    });
    EXPECT_EQ(ausfuehren().stand, AuftragAusAnbotStand::Nichts);
    EXPECT_EQ(datei(this->z5a()), z5a);
    EXPECT_EQ(datei(this->z5g()), z5g);
    EXPECT_EQ(datei(this->z5f()), z5f);
}

// The list's gate made the first order and nobody filled it: the quote's
// order is proposed under its number and takes its place.
class AnbotInsErsteLeere : public DialogeTest::Projekt {
protected:
    void SetUp() override {
        Projekt::SetUp();
        anbot(QStringLiteral("0020"), {Pos{{}, QStringLiteral("ROHR"), 3}});
        DialogeTest::AuftragsListe liste(projekt);
        // No fill function is passed, unlike in the other fixture: the order exists with its
        // number but has no customer.
        zk::quotes::AuftragEinfuegen(liste.d, QStringLiteral("0001"), &ui());
    }
};

// Opens the list itself instead of using a helper, because it needs the header channel afterwards
// to read the last index.
TEST_F(AnbotInsErsteLeere, TheQuoteFillsTheGatesEmptyFirstOrder) {
    QString vorschlag;
    ui().expectWindow(QStringLiteral("Zk4ReAnbotCopyFrm"), [&](QObject& w) {
        auto& f = static_cast<Zk4ReAnbotCopyFrm&>(w);
        f.show();
        vorschlag = f.Im->boxText();
        f.SS->setFocus();
        QTest::keyClicks(f.SS, QStringLiteral("002"));
        QTest::mouseClick(f.Cmd[0], Qt::LeftButton);
        return 1;
    });
    DialogeTest::AuftragsListe liste(projekt);
    const auto e = AuftragAusAnbotBefehl::Ausfuehren(
        liste.d, [&liste, this](const QString& n, const zk::quotes::KopfFuellen& f) {
            return zk::quotes::AuftragEinfuegen(liste.d, n, &ui(), f);
        });
    // The number of the empty order is offered again, not the one after it.
    EXPECT_EQ(vorschlag, QStringLiteral("0001"));
    EXPECT_EQ(e.stand, AuftragAusAnbotStand::Angelegt);
    EXPECT_EQ(e.neu.nummer, QStringLiteral("0001"));
    // Order 0001 is found at record 6, and the last index read below is 6 as well: the record was
    // filled in place and none was appended.
    EXPECT_EQ(suchen(z5g(), 106, QStringLiteral("0001")), 6);
    qint32 letzter = 0;
    ASSERT_TRUE(BIBModul01::DB_GetIndex(letzter, liste.d.kopfKanal));
    EXPECT_EQ(letzter, 6) << "one order, no empty one before it";
    const GLTyp::AuftragKopf g = auftragKopf(QStringLiteral("0001"));
    EXPECT_EQ(positionen("G", QStringLiteral("0001"), g.PtrPos).size(), 1);
    // The quote is marked here just as when a new order is made.
    EXPECT_EQ(anbotKopf(QStringLiteral("0020")).Stat, 1);
}

}  // namespace AuftragAusAnbotBefehlTestDetail
