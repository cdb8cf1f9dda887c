// Bearbeiten -> "&Rechnungen" on a project with a quote and no invoice: the
// first-invoice question makes "0001", Alt+Insert "0002" and opens the
// header window (a stand-in), the invoicing law is switched on from the edit
// menu, a middle invoice cannot be deleted under it, "Anbot kopieren" makes
// an invoice with the quote's positions and its number as the base quote.
// The later units' windows wait in the list's menus until they are there.
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QTest>

#include "base/records/DocumentRecords.h"
#include "base/storage/ChannelIo.h"
#include "documents/core/Positionen.h"
#include "documents/core/tests/UebernahmeTestSupport.h"
#include "grid/core/GridModel.h"
#include "grid/ui/GridWidget.h"
#include "invoices/core/RechnungenMenues.h"
#include "invoices/ui/Zk4RechListeFrm.h"
#include "quotes/ui/Zk4ReAnbotCopyFrm.h"
#include "shell/ui/MDIMain.h"
#include "shell/ui/tests/DokumentListenFixture.h"
#include "ui/core/DialogRegistry.h"
#include "ui/widgets/MaskedLineEdit.h"

namespace RechnungsListeTestDetail {

const UebernahmeTest::Art& Rechnungen() { return UebernahmeTest::Arten().at(1); }

class RechnungsListeTest : public zk::test::DokumentListenFixture {
protected:
    void SetUp() override {
        ProjektMitAnboten({{"0010", 2}});
        ProjektAnmelden();
    }
    // A stand-in of the header window, in place of what the main window installed, while the answer lives.
    [[nodiscard]] auto platzhalter() {
        return DokumentListenFixture::platzhalter<zk::fenster::RechnungsKopf>(kKopfFenster, kopf);
    }
    static inline const QString kKopfFenster = QStringLiteral("Zk4RechKopfFrm");
    QStringList rechnungen() { return nummern<GLTyp::RechnungKopf>(".Z5R"); }
    GLTyp::RechnungKopf rechnung(const QString& nr) { return kopfVon<GLTyp::RechnungKopf>(".Z5R", nr); }
    QByteArray satz2() { return zk::test::ReadFile(prefix + QStringLiteral(".Z5R")).mid(896, 896); }
};

TEST_F(RechnungsListeTest, TheInvoiceListThroughTheMainMenu) {
    MDIMain w;
    ASSERT_TRUE(w.Form_Load());
    w.show();
    const auto kopfPlatz = platzhalter();
    QPointer<QWidget> editor;
    const auto positionen = positionenPlatzhalter(editor);
    QAction* eintrag = nullptr;
    for (int i = 0; i < 12 && !eintrag; ++i)
        if (QAction* a = w.entry(QStringLiteral("menBA"), i); a && a->text() == QStringLiteral("&Rechnungen"))
            eintrag = a;
    ASSERT_NE(eintrag, nullptr);
    ASSERT_TRUE(eintrag->isEnabled());

    // The first-invoice question: "0001".
    ui().expectMessage(QStringLiteral("noch keine Rechnung,"), zk::MsgAnswer::vbOK);
    ui().expectWindow(QStringLiteral("Tq4InputBoxFrm"), [](QObject& o) {
        auto& frm = static_cast<Tq4InputBoxFrm&>(o);
        frm.show();
        EXPECT_EQ(frm.Im->text().trimmed(), QStringLiteral("0001"));
        QTest::mouseClick(frm.Cmd[0], Qt::LeftButton);
        return 1;
    });
    eintrag->trigger();
    ui().verifyAllUsed();
    ASSERT_EQ(w.mdiArea()->subWindowList().size(), 1);
    auto* liste = qobject_cast<Zk4RechListeFrm*>(w.mdiArea()->subWindowList().first()->widget());
    ASSERT_NE(liste, nullptr);
    EXPECT_EQ(liste->windowTitle(), QStringLiteral("Rechnungsliste"));
    EXPECT_EQ(liste->SS().maxCols(), 23);
    EXPECT_TRUE(liste->SS().colHidden(23));
    ASSERT_EQ(rechnungen(), QStringList{QStringLiteral("0001")});
    EXPECT_EQ(liste->SS().text(1, 1), QStringLiteral("0001"));
    zk::grid::GridWidget* ss = liste->SSFeld;

    // Alt+Insert: the empty first invoice's "0001" is proposed again; "0002"
    // typed and taken, the header window opens on it.
    ss->setFocus();
    nummerEingeben(QStringLiteral("0002"), QStringLiteral("0001"), QStringLiteral("Rechnung anlegen"));
    QTest::keyClick(ss, Qt::Key_Insert, Qt::AltModifier);
    ui().verifyAllUsed();
    EXPECT_EQ(rechnungen(), (QStringList{"0001", "0002"}));
    ASSERT_EQ(geoeffnet, QStringList{kKopfFenster});
    ASSERT_TRUE(kopf);
    EXPECT_EQ(kopf->property("pCurrSaNr").toInt(), 7);
    EXPECT_EQ(kopf->property("pBackForm").value<QWidget*>(), liste);
    platzhalterEntladen(kopf);
    EXPECT_TRUE(liste->isVisible());
    ASSERT_EQ(liste->SS().maxRows(), 2);
    EXPECT_EQ(liste->SS().text(1, 2), QStringLiteral("0002"));

    // A third invoice, then the law on from the edit menu: FF FF in record 2.
    ss->setFocus();
    nummerEingeben(QStringLiteral("0003"), QStringLiteral("0003"));
    liste->menBA_Click(Zk4RechListeFrm::kAnlegen);
    platzhalterEntladen(kopf);
    EXPECT_EQ(rechnungen(), (QStringList{"0001", "0002", "0003"}));
    const QByteArray vorher = satz2();
    emit liste->menBAMenue->aboutToShow();
    QAction* gesetz = liste->menBA[Zk4RechListeFrm::kGesetz];
    ASSERT_EQ(gesetz->text(), QStringLiteral("Rechnungslegungsgesetz ein"));
    gesetz->trigger();
    EXPECT_EQ(satz2(), QByteArray("\xFF\xFF", 2) + vorher.mid(2));
    EXPECT_EQ(gesetz->text(), QStringLiteral("Rechnungslegungsgesetz aus"));

    // Alt+Delete on the middle invoice: refused by the law, nothing deleted.
    liste->ZeileAktivieren(2);
    ui().expectMessage(QStringLiteral("Rechnung ´0002´ wirklich löschen"), zk::MsgAnswer::vbYes);
    ui().expectMessage(QStringLiteral("nur die letzte Rechnung"));
    ss->setFocus();
    QTest::keyClick(ss, Qt::Key_Delete, Qt::AltModifier);
    ui().verifyAllUsed();
    EXPECT_EQ(rechnungen(), (QStringList{"0001", "0002", "0003"}));

    // "Anbot kopieren" (Shift+F4): the quote chosen, "0004" proposed; the
    // invoice has the quote's positions and the quote as its base.
    ui().expectWindow(QStringLiteral("Zk4ReAnbotCopyFrm"), [](QObject& o) {
        auto& f = static_cast<Zk4ReAnbotCopyFrm&>(o);
        f.show();
        EXPECT_EQ(f.Im->boxText().trimmed(), QStringLiteral("0004"));
        EXPECT_EQ(f.CopyTo(), QStringLiteral("R"));
        QTest::mouseClick(f.Cmd[0], Qt::LeftButton);
        return 1;
    });
    ss->setFocus();
    QTest::keyClick(ss, Qt::Key_F4, Qt::ShiftModifier);
    ui().verifyAllUsed();
    ASSERT_EQ(rechnungen(), (QStringList{"0001", "0002", "0003", "0004"}));
    const GLTyp::RechnungKopf neu = rechnung(QStringLiteral("0004"));
    EXPECT_EQ(neu.BasAnb.trimmed(), QStringLiteral("0010"));
    {
        UebernahmeTest::Projekt r(prefix, Rechnungen());
        QList<GLTyp::PosSatz> pos(10);
        QList<qint32> bloecke{0, neu.PtrPos};
        qint16 n = 0;
        ASSERT_TRUE(modZk4_01::PositionenLesenSchreiben(1, "R",
                                                        BIBModul01::PadRight(QStringLiteral("0004"), 10),
                                                        r.folge, r.hoechster, pos, bloecke, n)
                        .ok);
        EXPECT_EQ(n, 2);
    }
    EXPECT_EQ(liste->SS().text(1, liste->SS().activeRow()), QStringLiteral("0004"));
    EXPECT_EQ(liste->SS().text(1, liste->SS().activeRow()), QStringLiteral("0004"));

    // "Rechn&ung" (F9, with a price list): the position editor on that
    // invoice, as an invoice, the list hidden.
    preisliste();
    emit liste->menBAMenue->aboutToShow();
    ASSERT_TRUE(liste->menBA[5]->isEnabled());
    liste->menBA[5]->trigger();
    ASSERT_TRUE(editor);
    EXPECT_EQ(geoeffnet.last(), kPositionen);
    EXPECT_EQ(editor->property("pAktion").toInt(), 2);
    EXPECT_EQ(editor->property("pCurrSaNr").toInt(), 9);
    EXPECT_EQ(editor->property("pNummer").toString(), QStringLiteral("0004"));
    EXPECT_EQ(editor->property("pBackForm").value<QWidget*>(), liste);
    EXPECT_FALSE(liste->isVisible());
    editor->close();
    liste->show();

    SchliessenSchliesstDateien(w, *liste);
}

// The ordinary way of a first invoice: the list's gate makes "0001", the
// invoicing law is switched on, and the invoice made from the order takes
// the empty "0001" instead of becoming "0002" behind an empty invoice.
TEST_F(RechnungsListeTest, TheInvoiceMadeFromTheOrderIsTheFirstInvoice) {
    {
        UebernahmeTest::Projekt g(prefix, UebernahmeTest::Arten().at(2));
        g.dokument(QStringLiteral("0020"), 3, "");
    }
    MDIMain w;
    ASSERT_TRUE(w.Form_Load());
    w.show();
    const auto kopfPlatz = platzhalter();
    ui().expectMessage(QStringLiteral("noch keine Rechnung,"), zk::MsgAnswer::vbOK);
    nummerEingeben(QStringLiteral("0001"), QStringLiteral("0001"));
    QAction* eintrag = nullptr;
    for (int i = 0; i < 12 && !eintrag; ++i)
        if (QAction* a = w.entry(QStringLiteral("menBA"), i); a && a->text() == QStringLiteral("&Rechnungen"))
            eintrag = a;
    ASSERT_NE(eintrag, nullptr);
    eintrag->trigger();
    ui().verifyAllUsed();
    ASSERT_EQ(w.mdiArea()->subWindowList().size(), 1);
    auto* liste = qobject_cast<Zk4RechListeFrm*>(w.mdiArea()->subWindowList().first()->widget());
    ASSERT_NE(liste, nullptr);
    ASSERT_EQ(rechnungen(), QStringList{QStringLiteral("0001")});
    emit liste->menBAMenue->aboutToShow();
    liste->menBA[Zk4RechListeFrm::kGesetz]->trigger();

    ui().expectWindow(QStringLiteral("Zk4ReAnbotCopyFrm"), [](QObject& o) {
        auto& f = static_cast<Zk4ReAnbotCopyFrm&>(o);
        f.show();
        EXPECT_EQ(f.Im->boxText().trimmed(), QStringLiteral("0001"));
        QTest::mouseClick(f.Cmd[0], Qt::LeftButton);
        return 1;
    });
    liste->menBA_Click(Zk4RechListeFrm::kAuftragKopieren);
    ui().verifyAllUsed();
    EXPECT_EQ(rechnungen(), QStringList{QStringLiteral("0001")}) << "no empty invoice stands before it";
    EXPECT_GT(rechnung(QStringLiteral("0001")).PtrPos, 0) << "the order's positions are the first invoice's";
    EXPECT_EQ(liste->SS().maxRows(), 1);
    EXPECT_EQ(liste->SS().text(1, liste->SS().activeRow()), QStringLiteral("0001"));
    w.mdiArea()->closeAllSubWindows();
    QCoreApplication::processEvents();
}

// The windows and runs of later units: each entry that starts one is
// disabled until it is registered, then enabled.
TEST_F(RechnungsListeTest, LaterUnitsWindowsWaitUntilRegistered) {
    {
        UebernahmeTest::Projekt r(prefix, Rechnungen());
        r.dokument(QStringLiteral("0001"), 1, "");
    }
    MDIMain w;
    ASSERT_TRUE(w.Form_Load());
    // The windows document printing registers are taken away again first.
    for (const QString& n : RechnungenMenues::SpaetereFenster()) zk::DialogRegistry::current().remove(n);
    const auto alleAus = [](Zk4RechListeFrm& l, bool an) {
        for (const QList<QAction*>* punkte : {&l.menDatAustPunkte, &l.menDrPunkte, &l.menPopPunkte})
            for (QAction* a : *punkte) {
                if (a->isSeparator() || !a->isVisible() ||
                    a->text().contains(QStringLiteral("Seriendruck")) ||
                    a->text().contains(QStringLiteral("Velmar")) ||
                    a->text().contains(QStringLiteral("B2063")) ||
                    a->text().contains(QStringLiteral("Kundendokumente")) ||
                    a->text().contains(QStringLiteral("übernehmen")))
                    continue;
                EXPECT_EQ(a->isEnabled(), an) << a->text().toStdString();
            }
    };
    {
        Zk4RechListeFrm liste;
        alleAus(liste, false);
    }
    for (const QString& n : RechnungenMenues::SpaetereFenster())
        zk::DialogRegistry::current().add(n, [n] {
            auto o = std::make_unique<QObject>();
            o->setObjectName(n);
            return o;
        });
    Zk4RechListeFrm liste;
    alleAus(liste, true);
    // The print list runs after the whole list is filled, with the invoice file's channel.
    ui().expectWindow(RechnungenMenues::kRechnungslisten, [&liste](QObject& o) {
        EXPECT_EQ(o.property("ZFRKan").toInt(), liste.KopfKanal());
        return 1;
    });
    liste.menDr_Click(6);
    ui().verifyAllUsed();
    EXPECT_TRUE(liste.ListeKomplett());
}

}  // namespace RechnungsListeTestDetail
