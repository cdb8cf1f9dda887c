// The document print dialogs as a user reaches them from the main menu:
// Bearbeiten -> "&Anbote", F8 on the marked quote opens the print options
// (no prices, 3 mm spacing, a 5 % surcharge, to the screen); Bearbeiten ->
// "&Rechnungen", "&Mahnungen" over three marked invoices to the screen
// (closed unprinted: nothing written) and to the printer (the overdue
// one's level and date written); "R&echnungslisten", the one-line list to
// the viewer, read back from its PDF; Extras -> Datenaustausch ->
// "&Druckdateibetrachter", a saved print file asked for and shown again.
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <QTimer>

#include <functional>

#include "base/core/Clock.h"
#include "base/core/CurrentProject.h"
#include "base/core/DateUtil.h"
#include "base/core/FolderSettings.h"
#include "base/platform/Registry.h"
#include "base/workbook/Workbook.h"
#include "docprint/core/tests/DruckLaufTestSupport.cpp"
#include "docprint/ui/Zk4AnListDrFrm.h"
#include "docprint/ui/Zk4AnReDruckenFrm.h"
#include "docprint/ui/Zk4MahnDruckFrm.h"
#include "docprint/ui/Zk4ReListDrFrm.h"
#include "documents/core/DokumentArten.h"
#include "documents/core/DruckOptionen.h"
#include "grid/ui/GridWidget.h"
#include "invoices/ui/Zk4RechListeFrm.h"
#include "printengine/core/PrintEngine.h"
#include "quotes/ui/Zk4AnbotsListeFrm.h"
#include "richtext/ui/RichTextControl.h"
#include "shell/ui/MDIMain.h"
#include "shell/ui/tests/DokumentListenFixture.h"
#include "statistics/ui/RechnungslisteExport.h"
#include "textserver/ui/TextServerFrm.h"
#include "ui/dialogs/PPAuswahlFrm.h"
#include "ui/widgets/MaskedLineEdit.h"
#include "ui/widgets/QtInteraction.h"

namespace DokumentDruckMenueTestDetail {

namespace A = modZk4_01::DokumentArt;

qint32 Heute() { return zk::Date2Num(zk::Clock::current().now().date()); }

class DokumentDruckMenue : public zk::test::DokumentListenFixture {
protected:
    void SetUp() override {
        MainWindowFixture::SetUp();
        prefix = path(QStringLiteral("P1"));
        zk::currentProject().gDokuSysAktiv = false;
    }
    // The list window the main menu's Bearbeiten entry `text` opens.
    template <class Fenster>
    Fenster* oeffnen(MDIMain& w, const QString& text) {
        QAction* eintrag = nullptr;
        for (int i = 0; i < 12 && !eintrag; ++i)
            if (QAction* a = w.entry(QStringLiteral("menBA"), i); a && a->text() == text) eintrag = a;
        if (!eintrag || !eintrag->isEnabled()) return nullptr;
        eintrag->trigger();
        const QList<QMdiSubWindow*> fenster = w.mdiArea()->subWindowList();
        return fenster.isEmpty() ? nullptr : qobject_cast<Fenster*>(fenster.last()->widget());
    }
    // The first enabled entry of `fenster`'s menus with the caption `text`.
    static QAction* eintrag(QWidget& fenster, const QString& text) {
        for (QAction* a : fenster.findChildren<QAction*>())
            if (a->text() == text && a->isEnabled()) return a;
        return nullptr;
    }
    QByteArray datei(const char* endung) const { return zk::test::ReadFile(prefix + QLatin1String(endung)); }

    zk::print::PrintOutputSlot::Scope<zk::test::SeitenTexte> ausgabe;
};

// F8 on the marked quote: the print options as the user sets them are saved
// into the quote's options chain, the spacing becomes the default, the
// quote goes to the viewer without prices and with its surcharge line, and
// its header changes in its chain starts and its total alone.
TEST_F(DokumentDruckMenue, QuotePrintOptionsFromTheQuoteList) {
    zk::test::TestBeleg q;
    q.nr = QStringLiteral("0001");
    q.positionen = {zk::test::Pos("N", "1", "Wandfliesen", 10, 20), zk::test::Pos("SG", "", "")};
    zk::test::BelegeAnlegen(prefix, A::Anbot, {q});
    ProjektAnmelden();
    MDIMain w;
    ASSERT_TRUE(w.Form_Load());
    w.show();
    preisliste();
    auto* liste = oeffnen<Zk4AnbotsListeFrm>(w, QStringLiteral("&Anbote"));
    ASSERT_NE(liste, nullptr);
    const QByteArray vorher = datei(".Z5A");
    liste->ZeileAktivieren(1);
    liste->SS().setMarked(1, true);
    ui().expectWindow(QStringLiteral("Zk4AnReDruckenFrm"), [](QObject& o) {
        auto& d = dynamic_cast<Zk4AnReDruckenFrm&>(o);
        d.show();
        EXPECT_EQ(d.windowTitle(), QStringLiteral("Anbot drucken"));
        d.Chk[2]->setChecked(false);  // "&Preise drucken"
        d.Cmb->setCurrentIndex(d.Cmb->findText(QStringLiteral("3 mm")));
        d.TabStrip1->setCurrentIndex(1);
        d.Im[0]->setFocus();
        d.Im[0]->selectAll();
        QTest::keyClicks(d.Im[0], QStringLiteral("5"));  // surcharge "in Prozent"
        QTest::mouseClick(d.Cmd[0], Qt::LeftButton);     // "&Bildschirm"
        return 1;
    });
    liste->SSFeld->setFocus();
    QTest::keyClick(liste->SSFeld, Qt::Key_F8);
    ui().verifyAllUsed();

    ASSERT_EQ(ausgabe->gezeigt, 1);
    const QString t = ausgabe->alles();
    EXPECT_TRUE(t.contains(QStringLiteral("Wandfliesen"))) << t.toStdString();
    // No prices: the price and amount columns dotted, the recapitulation without figures.
    EXPECT_TRUE(t.contains(QStringLiteral("Wandfliesen|10,00|Stk|....."))) << t.toStdString();
    EXPECT_FALSE(t.contains(QStringLiteral("200,00"))) << t.toStdString();
    EXPECT_TRUE(t.contains(QStringLiteral("Zuschlag 5,00 %"))) << t.toStdString();
    EXPECT_EQ(BIBModul01::Reg_GetInt(BIBModul01::HKEY_CURRENT_USER, zk::programIdentity().gProgramKey,
                                     QStringLiteral("ZkDrZeiAbst"), -1),
              3);
    const QByteArray nachher = datei(".Z5A");
    ASSERT_EQ(nachher.size(), vorher.size());
    const GLTyp::AnbotKopf k = GLTyp::AnbotKopf::fromBytes(nachher.mid(5 * GLTyp::AnbotKopf::kSize, 512));
    for (qsizetype i = 0; i < vorher.size(); ++i) {
        const qsizetype imSatz = i % GLTyp::AnbotKopf::kSize;
        const bool kette = (imSatz >= 384 && imSatz < 388) || (imSatz >= 464 && imSatz < 468);
        const bool summe = imSatz >= 368 && imSatz < 376;
        if (i >= 5 * GLTyp::AnbotKopf::kSize && (kette || summe)) continue;
        ASSERT_EQ(nachher.at(i), vorher.at(i)) << "byte " << i;
    }
    // The options chain holds what the user set.
    QString folge = prefix + QStringLiteral(".Z5F");
    qint16 kanal = 0;
    qint32 hoechster = 0;
    bool war = false;
    ASSERT_TRUE(BIBModul01::DB_Open(folge, 100, kanal, hoechster, war));
    QList<QVariant> o(modZk4_01::kDruckOptAnzahl + 1);
    qint32 start = k.PtrDrOpt;
    EXPECT_TRUE(modZk4_01::DruckOptionenLesenSchreiben(1, start, kanal, hoechster, o));
    BIBModul01::DB_Close(kanal, war);
    EXPECT_EQ(o[3].toInt(), 0);
    EXPECT_EQ(o[6].toInt(), 3);
    EXPECT_DOUBLE_EQ(o[7].toDouble(), 5.0);
}

// F8 and "&Bildschirm" over a list with no row marked (the mark taken away
// with Ctrl and a click): the quote of the active row, whose options the
// dialog showed, goes to the viewer, and it alone.
TEST_F(DokumentDruckMenue, APrintWithNoRowMarkedShowsTheActiveRowsQuote) {
    std::vector<zk::test::TestBeleg> belege;
    for (const char* text : {"Wandfliesen", "Bodenfliesen"}) {
        zk::test::TestBeleg q;
        q.nr = QStringLiteral("000%1").arg(belege.size() + 1);
        q.positionen = {zk::test::Pos("N", "1", text, 10, 20), zk::test::Pos("SG", "", "")};
        belege.push_back(q);
    }
    zk::test::BelegeAnlegen(prefix, A::Anbot, belege);
    ProjektAnmelden();
    MDIMain w;
    ASSERT_TRUE(w.Form_Load());
    w.show();
    preisliste();
    auto* liste = oeffnen<Zk4AnbotsListeFrm>(w, QStringLiteral("&Anbote"));
    ASSERT_NE(liste, nullptr);
    liste->ZeileAktivieren(2);
    liste->SS().setMarked(2, false);
    ASSERT_EQ(liste->SS().markedCount(), 0);
    ui().expectWindow(QStringLiteral("Zk4AnReDruckenFrm"), [](QObject& o) {
        auto& d = dynamic_cast<Zk4AnReDruckenFrm&>(o);
        d.show();
        EXPECT_TRUE(d.Cmd[0]->isEnabled());
        QTest::mouseClick(d.Cmd[0], Qt::LeftButton);  // "&Bildschirm"
        return 1;
    });
    liste->SSFeld->setFocus();
    QTest::keyClick(liste->SSFeld, Qt::Key_F8);
    ui().verifyAllUsed();
    ASSERT_EQ(ausgabe->gezeigt, 1);
    const QString t = ausgabe->alles();
    EXPECT_TRUE(t.contains(QStringLiteral("Bodenfliesen"))) << t.toStdString();
    EXPECT_FALSE(t.contains(QStringLiteral("Wandfliesen"))) << t.toStdString();
}

// F8 after a modal window run from the list's window ended (the program's
// options from Extras, the print options from F8 itself, each closed as a
// user closes it): the key reaches the list again and opens the print
// options of its active quote.
TEST_F(DokumentDruckMenue, F8AfterAModalWindowClosedReachesTheListAgain) {
    zk::test::TestBeleg q;
    q.nr = QStringLiteral("0001");
    q.positionen = {zk::test::Pos("N", "1", "Wandfliesen", 10, 20), zk::test::Pos("SG", "", "")};
    zk::test::BelegeAnlegen(prefix, A::Anbot, {q});
    ProjektAnmelden();
    MDIMain w;
    ASSERT_TRUE(w.Form_Load());
    w.show();
    QApplication::setActiveWindow(&w);
    preisliste();
    auto* liste = oeffnen<Zk4AnbotsListeFrm>(w, QStringLiteral("&Anbote"));
    ASSERT_NE(liste, nullptr);
    liste->SSFeld->setFocus();
    ASSERT_EQ(QApplication::focusWidget(), liste->SSFeld);

    // The window runner of the running program; the window that comes up
    // is closed as Escape closes it.
    const auto echtGeschlossen = [](const std::function<void()>& oeffnen) {
        const zk::InteractionSlot::Scope<zk::QtInteraction> echt;
        QString geoeffnet;
        QTimer::singleShot(0, [&geoeffnet] {
            if (auto* d = qobject_cast<QDialog*>(QApplication::activeModalWidget())) {
                geoeffnet = d->objectName();
                QApplication::setActiveWindow(d);
                d->reject();
            }
        });
        oeffnen();
        QCoreApplication::processEvents();
        return geoeffnet;
    };
    const struct {
        const char* fenster;
        std::function<void()> oeffnen;
    } faelle[] = {
        {"Optionen5Frm", [&w] { w.entry(QStringLiteral("menEX"), 6)->trigger(); }},
        {"Zk4AnReDruckenFrm", [liste] { QTest::keyClick(liste->SSFeld, Qt::Key_F8); }},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.fenster);
        EXPECT_EQ(echtGeschlossen(f.oeffnen), QString::fromLatin1(f.fenster));
        QWidget* fokus = QApplication::focusWidget();
        ASSERT_NE(fokus, nullptr);
        EXPECT_EQ(fokus->window(), &w);
        bool gedrueckt = false;
        ui().expectWindow(QStringLiteral("Zk4AnReDruckenFrm"), [&gedrueckt](QObject&) {
            gedrueckt = true;
            return 0;
        });
        QTest::keyClick(fokus, Qt::Key_F8);
        ui().verifyAllUsed();
        EXPECT_TRUE(gedrueckt);
    }
}

// "&Deckungsbeitragsliste" of the quote list's print menu: the output asked
// in the print choice, the marked quote's block with its contribution.
TEST_F(DokumentDruckMenue, ContributionMarginListFromTheQuoteList) {
    zk::test::TestBeleg q;
    q.nr = QStringLiteral("0001");
    GLTyp::PosSatz p = zk::test::Pos("N", "1", "Wandfliesen", 10, 20);
    p.EKPreis = 15;
    q.positionen = {p};
    zk::test::BelegeAnlegen(prefix, A::Anbot, {q});
    ProjektAnmelden();
    MDIMain w;
    ASSERT_TRUE(w.Form_Load());
    w.show();
    auto* liste = oeffnen<Zk4AnbotsListeFrm>(w, QStringLiteral("&Anbote"));
    ASSERT_NE(liste, nullptr);
    liste->SS().setMarked(1, true);
    ui().expectWindow(QStringLiteral("Zk4DruckenCls.DBListeDrucken"),
                      [](QObject& o) { return dynamic_cast<QDialog&>(o).exec(); });
    ui().expectWindow(QStringLiteral("PPAuswahlFrm"), [](QObject& o) {
        auto& d = dynamic_cast<PPAuswahlFrm&>(o);
        d.show();
        d.Bildschirm->click();
        return 1;
    });
    QAction* a = eintrag(*liste, QStringLiteral("&Deckungsbeitragsliste"));
    ASSERT_NE(a, nullptr);
    a->trigger();
    ui().verifyAllUsed();
    ASSERT_EQ(ausgabe->gezeigt, 1);
    const QString t = ausgabe->alles();
    for (const char* s : {"DB-Aufstellung", "Anbot Nr.|0001", "Wandfliesen", "200,00", "150,00", "50,00",
                          "33,33 %", "GESAMT"})
        EXPECT_TRUE(t.contains(QString::fromUtf8(s))) << s << "\n" << t.toStdString();
}

// "Anbots&listen": the quote tracking to the viewer, in a project whose
// address register has no file yet (the contact lines simply stay out).
TEST_F(DokumentDruckMenue, QuoteTrackingFromTheQuoteList) {
    zk::test::TestBeleg q;
    q.nr = QStringLiteral("0001");
    q.kopf = [](modZk4_01::DokumentKopf& k) { k.setText(k.feld("Adr1"), QStringLiteral("Huber Bau GmbH")); };
    zk::test::BelegeAnlegen(prefix, A::Anbot, {q});
    ProjektAnmelden();
    MDIMain w;
    ASSERT_TRUE(w.Form_Load());
    w.show();
    auto* liste = oeffnen<Zk4AnbotsListeFrm>(w, QStringLiteral("&Anbote"));
    ASSERT_NE(liste, nullptr);
    ui().expectWindow(QStringLiteral("Zk4AnListDrFrm"), [](QObject& o) {
        auto& d = dynamic_cast<Zk4AnListDrFrm&>(o);
        d.show();
        d.Combo1->setCurrentIndex(1);  // "Anbotsverfolgung"
        QTest::mouseClick(d.Cmd[0], Qt::LeftButton);
        return 1;
    });
    QAction* a = eintrag(*liste, QStringLiteral("Anbots&listen"));
    ASSERT_NE(a, nullptr);
    a->trigger();
    ui().verifyAllUsed();
    ASSERT_EQ(ausgabe->gezeigt, 1);
    const QString t = ausgabe->alles();
    for (const char* s : {"Angebotsverfolgung", "Anbotnummer", "0001", "Huber Bau GmbH", "Summen"})
        EXPECT_TRUE(t.contains(QString::fromUtf8(s))) << s << "\n" << t.toStdString();
}

class RechnungenMenue : public DokumentDruckMenue {
protected:
    void SetUp() override {
        DokumentDruckMenue::SetUp();
        // R1 overdue and marked for dunning, R2 paid, R3 cancelled.
        const qint32 heute = Heute();
        struct R {
            const char* nr;
            double rbet, zbet;
            qint16 manMa, manStuf;
            bool storno;
        };
        std::vector<zk::test::TestBeleg> belege;
        for (const R& r :
             {R{"R1", 120, 0, -1, 1, false}, R{"R2", 50, 50, 0, 0, false}, R{"R3", 300, 0, 0, 0, true}}) {
            zk::test::TestBeleg b;
            b.nr = QString::fromLatin1(r.nr);
            b.kopf = [r, heute](modZk4_01::DokumentKopf& k) {
                k.setText(modZk4_01::KopfRolle::KdNr, QStringLiteral("HUBER"));
                k.setText(k.feld("RAdr1"), QStringLiteral("Huber Bau GmbH"));
                k.setI32(k.feld("Dat"), heute - 60);
                k.setI32(k.feld("PDat"), heute - 30);
                k.setF64(k.feld("RBet"), r.rbet);
                k.setF64(k.feld("ZBet"), r.zbet);
                k.setI16(k.feld("ManMa"), r.manMa);
                k.setI16(k.feld("ManStuf"), r.manStuf);
                if (r.storno) k.setRoh(k.feld("Bit"), QByteArray("\x40\x00", 2));
            };
            belege.push_back(std::move(b));
        }
        zk::test::BelegeAnlegen(prefix, A::Rechnung, belege);
        zk::test::DokumenteAnlegen(prefix, A::Anbot, {zk::test::TestDokument("A1")});
        ProjektAnmelden();
    }
    void TearDown() override {
        haupt.reset();
        DokumentDruckMenue::TearDown();
    }
    // The main window shown, Bearbeiten -> "&Rechnungen" opened.
    Zk4RechListeFrm* rechnungsliste() {
        haupt = std::make_unique<MDIMain>();
        if (!haupt->Form_Load()) return nullptr;
        haupt->show();
        return oeffnen<Zk4RechListeFrm>(*haupt, QStringLiteral("&Rechnungen"));
    }
    GLTyp::RechnungKopf rechnung(const char* nr) const {
        return GLTyp::RechnungKopf::fromBytes(
            zk::test::KopfLesen(prefix, A::Rechnung, QString::fromLatin1(nr)));
    }
    // "&Mahnungen": the run through the window runner, its dialog answered
    // with automatic increase and the button `knopf`.
    void mahnen(Zk4RechListeFrm& liste, int knopf, std::optional<int> versandt = std::nullopt) {
        ui().expectWindow(QStringLiteral("Zk4DruckenCls.PrintOPListe_Mahnung"),
                          [](QObject& o) { return dynamic_cast<QDialog&>(o).exec(); });
        ui().expectWindow(QStringLiteral("Zk4MahnDruckFrm"), [knopf](QObject& o) {
            auto& d = dynamic_cast<Zk4MahnDruckFrm&>(o);
            d.show();
            d.Chk->setChecked(true);
            QTest::mouseClick(d.Cmd[knopf], Qt::LeftButton);
            return 1;
        });
        if (versandt) ui().expectMessage(QStringLiteral("Textdokument"), *versandt);
        QAction* a = eintrag(liste, QStringLiteral("&Mahnungen"));
        ASSERT_NE(a, nullptr);
        a->trigger();
        ui().verifyAllUsed();
    }
    std::unique_ptr<MDIMain> haupt;
};

TEST_F(RechnungenMenue, DunningLettersFromTheInvoiceList) {
    Zk4RechListeFrm* liste = rechnungsliste();
    ASSERT_NE(liste, nullptr);
    for (int z = 1; z <= liste->SS().maxRows(); ++z) liste->SS().setMarked(z, true);
    const QByteArray vorher = datei(".Z5R");

    // To the screen, the viewer closed without printing: no header changed.
    mahnen(*liste, 1);
    ASSERT_EQ(ausgabe->gezeigt, 1);
    EXPECT_TRUE(ausgabe->alles().contains(QStringLiteral("NR. R1"))) << ausgabe->alles().toStdString();
    EXPECT_EQ(datei(".Z5R"), vorher);

    // To the printer: one letter, the overdue invoice at level 2, dunned today.
    mahnen(*liste, 0);
    ASSERT_EQ(ausgabe->gedruckt, 1);
    EXPECT_EQ(ausgabe->seiten.size(), 1);
    const QString brief = ausgabe->alles();
    EXPECT_TRUE(brief.contains(QStringLiteral("NR. R1")));
    EXPECT_FALSE(brief.contains(QStringLiteral("NR. R2")) || brief.contains(QStringLiteral("NR. R3")));
    EXPECT_EQ(rechnung("R1").ManStuf, 2);
    EXPECT_EQ(rechnung("R1").ManDat, qint16(Heute()));
    for (const char* nr : {"R2", "R3"}) {
        EXPECT_EQ(rechnung(nr).ManStuf, 0) << nr;
        EXPECT_EQ(rechnung(nr).ManDat, 0) << nr;
    }
}

// "&Textverarbeitung": the letters open in the text server's window; the
// level and date are written once the user says they will be sent; the
// window closed, the document goes.
TEST_F(RechnungenMenue, DunningLettersIntoTheTextServerWindow) {
    Zk4RechListeFrm* liste = rechnungsliste();
    ASSERT_NE(liste, nullptr);
    for (int z = 1; z <= liste->SS().maxRows(); ++z) liste->SS().setMarked(z, true);
    mahnen(*liste, 3, zk::MsgAnswer::vbYes);
    EXPECT_EQ(ausgabe->gezeigt + ausgabe->gedruckt, 0);
    TextServerFrm* fenster = nullptr;
    for (QWidget* t : QApplication::topLevelWidgets())
        if (auto* f = qobject_cast<TextServerFrm*>(t); f && f->isVisible()) fenster = f;
    ASSERT_NE(fenster, nullptr);
    EXPECT_EQ(fenster->windowTitle(), QStringLiteral("Mahnung"));
    EXPECT_TRUE(fenster->Txt->toPlainText().contains(QStringLiteral("NR. R1")));
    EXPECT_EQ(rechnung("R1").ManStuf, 2);
    EXPECT_EQ(rechnung("R1").ManDat, qint16(Heute()));
    const QPointer<TextServerFrm> weg(fenster);
    fenster->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(weg.isNull());
}

TEST_F(RechnungenMenue, OneLineInvoiceListReadFromItsPdf) {
    Zk4RechListeFrm* liste = rechnungsliste();
    ASSERT_NE(liste, nullptr);
    ausgabe->pdf = path(QStringLiteral("liste.pdf"));
    ui().expectWindow(QStringLiteral("Zk4ReListDrFrm"), [](QObject& o) {
        auto& d = dynamic_cast<Zk4ReListDrFrm&>(o);
        d.show();
        d.Combo1->setCurrentIndex(0);                 // one line with net amounts
        QTest::mouseClick(d.Cmd[0], Qt::LeftButton);  // "&Bildschirm"
        return 1;
    });
    QAction* a = eintrag(*liste, QStringLiteral("R&echnungslisten"));
    ASSERT_NE(a, nullptr);
    a->trigger();
    ui().verifyAllUsed();
    ASSERT_EQ(ausgabe->gezeigt, 1);
    const QString pdf = zk::test::PdfText(ausgabe->pdf);
    if (pdf.isEmpty()) GTEST_SKIP() << "no pdftotext";
    for (const char* s : {"Rechnungsliste", "R1", "R2", "R3", "(300,00)", "Summen", "170,00"})
        EXPECT_TRUE(pdf.contains(QString::fromUtf8(s))) << s << "\n" << pdf.toStdString();
    EXPECT_FALSE(pdf.contains(QStringLiteral("470,00"))) << pdf.toStdString();
}

// Two invoices whose headers hold no amount yet (1000,00 of positions and 20 % VAT), one
// unpaid and one with 300,00 paid: the list shows each open amount as its
// amount less its payments, before the print and after F8 "&Bildschirm"
// wrote the amount back, and the workbook of the list holds the same.
TEST_F(DokumentDruckMenue, TheOpenAmountIsTheAmountLessThePaymentsBeforeAndAfterAPrint) {
    std::vector<zk::test::TestBeleg> belege;
    for (const double bezahlt : {0.0, 300.0}) {
        zk::test::TestBeleg r;
        r.nr = QStringLiteral("R%1").arg(belege.size() + 1);
        r.positionen = {zk::test::Pos("N", "1", "Wandfliesen", 10, 100), zk::test::Pos("SG", "", "")};
        r.kopf = [bezahlt](modZk4_01::DokumentKopf& k) {
            k.setText(modZk4_01::KopfRolle::KdNr, QStringLiteral("HUBER"));
            k.setF64(k.feld("RBet"), 0);
            k.setF64(k.feld("ZBet"), bezahlt);
        };
        belege.push_back(std::move(r));
    }
    zk::test::BelegeAnlegen(prefix, A::Rechnung, belege);
    zk::test::DokumenteAnlegen(prefix, A::Anbot, {zk::test::TestDokument("A1")});
    ProjektAnmelden();
    for (const char* o : {"tmp", "exp"}) ASSERT_TRUE(QDir().mkpath(path(QString::fromLatin1(o))));
    MDIMain w;
    ASSERT_TRUE(w.Form_Load());
    w.show();
    preisliste();
    zk::folderSettings().glTmpPf = path(QStringLiteral("tmp/"));
    zk::folderSettings().glExpPf = path(QStringLiteral("exp/"));
    auto* liste = oeffnen<Zk4RechListeFrm>(w, QStringLiteral("&Rechnungen"));
    ASSERT_NE(liste, nullptr);
    using L = Zk4RechListeLogik;
    const auto zeile = [&](int r) {
        return QStringList{liste->SS().text(L::kSpalteBetrag, r), liste->SS().text(L::kSpalteBezahlt, r),
                           liste->SS().text(L::kSpalteOffen, r)};
    };
    const QStringList unbezahlt{QStringLiteral("1200,00"), QString(), QStringLiteral("1200,00")};
    const QStringList teilbezahlt{QStringLiteral("1200,00"), QStringLiteral("300,00"),
                                  QStringLiteral("900,00")};
    EXPECT_EQ(zeile(1), unbezahlt);
    EXPECT_EQ(zeile(2), teilbezahlt);

    for (int r = 1; r <= 2; ++r) {
        liste->ZeileAktivieren(r);
        liste->SS().setMarked(r, true);
        ui().expectWindow(QStringLiteral("Zk4AnReDruckenFrm"), [](QObject& o) {
            auto& d = dynamic_cast<Zk4AnReDruckenFrm&>(o);
            d.show();
            QTest::mouseClick(d.Cmd[0], Qt::LeftButton);  // "&Bildschirm"
            return 1;
        });
        liste->SSFeld->setFocus();
        QTest::keyClick(liste->SSFeld, Qt::Key_F8);
        ui().verifyAllUsed();
        liste->SS().setMarked(r, false);
    }
    ASSERT_EQ(ausgabe->gezeigt, 2);
    EXPECT_DOUBLE_EQ(
        GLTyp::RechnungKopf::fromBytes(zk::test::KopfLesen(prefix, A::Rechnung, QStringLiteral("R1"))).RBet,
        1200.0);
    EXPECT_EQ(zeile(1), unbezahlt) << "after the print";
    EXPECT_EQ(zeile(2), teilbezahlt) << "after the print";

    // The workbook of the list, read back.
    QAction* excel = eintrag(*liste, QStringLiteral("Export nach E&xcel"));
    ASSERT_NE(excel, nullptr);
    ui().expectWindow(QStringLiteral("Zk4RechListeFrm.ExportExcel"), [](QObject& o) {
        return static_cast<RechnungslisteExport&>(o).ausfuehren().isEmpty() ? 0 : 1;
    });
    ui().expectFile(path(QStringLiteral("exp/Zk4Rechnungsliste.xlsx")));
    ui().expectMessage(QStringLiteral("Zk4Rechnungsliste.xlsx"));
    excel->trigger();
    ui().verifyAllUsed();
    zk::workbook::Workbook b;
    ASSERT_TRUE(zk::workbook::ReadWorkbook(path(QStringLiteral("exp/Zk4Rechnungsliste.xlsx")), b).ok());
    const zk::workbook::Sheet& s = b.sheets.at(0);
    ASSERT_EQ(s.rows.size(), 3u);
    EXPECT_DOUBLE_EQ(s.cell(1, 7).toDouble(), 1200.0);
    EXPECT_DOUBLE_EQ(s.cell(1, 9).toDouble(), 1200.0);
    EXPECT_DOUBLE_EQ(s.cell(2, 8).toDouble(), 300.0);
    EXPECT_DOUBLE_EQ(s.cell(2, 9).toDouble(), 900.0);
}

// The data-exchange menu's print-file viewer asks for the file and shows it
// as it was laid out; a cancelled choice shows nothing and says nothing.
TEST_F(DokumentDruckMenue, PrintFileViewerFromTheDataExchangeMenu) {
    const QString datei = path(QStringLiteral("Bericht.log"));
    {
        zk::print::PrintEngine pp;
        pp.StartDoc(3, 1, QStringLiteral("Bericht"), QStringLiteral("H"));
        pp.PrintText(0, QStringLiteral("Gesendet an Huber Bau"), 1, true);
        pp.EndDoc();
        ASSERT_TRUE(pp.SaveDocument(datei, 2));
        pp.Quit();
    }
    MDIMain w;
    ASSERT_TRUE(w.Form_Load());
    w.show();
    QAction* a = w.entry(QStringLiteral("menDA"), 12);
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->text(), QStringLiteral("&Druckdateibetrachter"));
    ASSERT_TRUE(a->isEnabled());
    ui().expectFile(datei);
    a->trigger();
    ui().verifyAllUsed();
    ASSERT_EQ(ausgabe->gezeigt, 1);
    EXPECT_TRUE(ausgabe->alles().contains(QStringLiteral("Gesendet an Huber Bau")))
        << ausgabe->alles().toStdString();
    ui().expectFile(std::nullopt);
    a->trigger();
    ui().verifyAllUsed();
    EXPECT_EQ(ausgabe->gezeigt, 1);
}

}  // namespace DokumentDruckMenueTestDetail
