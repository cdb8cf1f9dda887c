// Bearbeiten -> "&Termine" on a project without appointments, as a user works
// it: the first appointment after the question, a new one whose appointment
// window opens while the list hides; dates and times typed, the orderer
// taken over by its typed match code, the contact person from the list, a
// note with a text module, the appointment copied into the orderer's
// contacts (and refused for an address whose contact list is full), the main
// window's closing refused while the window is open, "&Ok" writing the
// record and its note. Then both appointments printed through a form with
// all placeholders on screen, and handed over to the customer documents.
#include <QDir>
#include <QGroupBox>
#include <QListWidget>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QProcess>
#include <QPushButton>
#include <QStandardPaths>
#include <QTest>

#include "addresseditor/core/tests/AdrEditorFixture.h"
#include "addresses/core/ADRV3Cls.h"
#include "addresses/core/tests/AdrTestSupport.h"
#include "appointments/core/TerminBefehle.h"
#include "appointments/core/TerminFormular.h"
#include "appointments/core/tests/TerminKontaktTestSupport.h"
#include "appointments/ui/Zk4TerminKopfFrm.h"
#include "appointments/ui/Zk4TerminListeFrm.h"
#include "base/core/AnsiCodec.h"
#include "base/core/DateUtil.h"
#include "base/core/FolderSettings.h"
#include "base/records/DocumentRecords.h"
#include "base/storage/ChainTexts.h"
#include "documents/core/tests/UebernahmeTestSupport.h"
#include "grid/core/GridModel.h"
#include "grid/ui/GridWidget.h"
#include "grid/ui/ToolbarBuilder.h"
#include "printengine/core/PrintOutput.h"
#include "printengine/core/PrintReplay.h"
#include "richtext/ui/RichTextControl.h"
#include "shell/ui/MDIMain.h"
#include "shell/ui/tests/DokumentListenFixture.h"
#include "texts/core/tests/TextbausteinTestSupport.h"
#include "texts/ui/frmTBSuche.h"
#include "ui/widgets/MainWindowAccess.h"
#include "ui/widgets/MaskedLineEdit.h"

namespace TermineTestDetail {

using K = Zk4TerminKopfLogik;

// The screen output: the documents shown.
class Bildschirm : public zk::print::PrintOutput {
public:
    bool ShowViewer(const zk::print::PrintDocument& doc, const zk::print::ViewerRequest&, bool*) override {
        gezeigt.push_back(doc);
        return true;
    }
    std::vector<zk::print::PrintDocument> gezeigt;
};

class TermineTest : public zk::test::DokumentListenFixture {
protected:
    void SetUp() override {
        MainWindowFixture::SetUp();
        prefix = path(QStringLiteral("P1"));
        { UebernahmeTest::Projekt angebote(prefix, UebernahmeTest::Arten().at(0)); }
        ProjektAnmelden();
        const QString kopf = path(QStringLiteral("Kopf"));
        QDir().mkpath(kopf);
        User(zk::programIdentity().gProgramKey, QStringLiteral("glZk4DrckKopfPfad"), kopf + QLatin1Char('/'));
        formular = kopf + QStringLiteral("/Termin.AFT");
        QByteArray text = "{\\rtf1\\ansi{\\fonttbl{\\f0\\fswiss Liberation Sans;}}\\f0\\fs20 Formular\\par ";
        for (const char* p : TerminFormular::Platzhalter())
            text += QByteArray(p).mid(1, qsizetype(std::strlen(p)) - 2) + "=" + p + "\\par ";
        zk::test::WriteFile(formular, text + "}");
    }
    // The address register after the main window's loading: HUBER with a
    // contact person and one contact, VOLL with a full contact list, and
    // the country table.
    void adressen() {
        ASSERT_TRUE(QDir().mkpath(path(QStringLiteral("adr"))));
        zk::folderSettings().glAdrPf = path(QStringLiteral("adr/"));
        ASSERT_TRUE(QDir().mkpath(zk::folderSettings().glExePf));
        AdrEditorTest::Laendertabelle(zk::folderSettings().glExePf);
        ADRV3Cls a;
        ASSERT_TRUE(a.OpenADR(100));
        const auto neu = [&a](const char* match, const char* name, int kontakte) {
            qint32 n =
                AdrTest::Add(a, QString::fromLatin1(match), QString::fromUtf8(name), QStringLiteral("Wien"));
            a.GetADR(n);
            a.LndKen(QStringLiteral("DE"));
            EXPECT_TRUE(a.PutADR());
            TerminKontaktTest::Anlegen(a, n, kontakte);
            return n;
        };
        huber = neu("HUBER", "Huber Bau GmbH", 1);
        voll = neu("VOLL", "Voll & Co", int(ADRV3Cls::pAnzKont()));
        AdrTest::AddContactPerson(a, huber, QStringLiteral("Frau"), QStringLiteral("Eva"),
                                  QStringLiteral("Huber"));
        a.CloseADR();
    }
    QByteArray satz(const QString& nr) { return satzBytes<GLTyp::TerminKopf>(".Z5T", nr); }
    QString notiz(const QString& nr, qint32 kopf) {
        return kettenText(QString::fromLatin1(zk::appointments::kNotizArt), zk::appointments::kNotizBreite,
                          nr, kopf);
    }
    // The appointment window open in the main window's area, loaded and active.
    static Zk4TerminKopfFrm* kopfFenster(MDIMain& w) {
        Zk4TerminKopfFrm* frm = nullptr;
        for (QMdiSubWindow* s : w.mdiArea()->subWindowList())
            if (auto* f = qobject_cast<Zk4TerminKopfFrm*>(s->widget()); f && f->offen()) frm = f;
        if (!frm) return nullptr;
        w.activateWindow();
        if (!QTest::qWaitForWindowActive(&w)) return nullptr;
        w.mdiArea()->setActiveSubWindow(zk::KindFensterRahmen(*frm));
        return frm;
    }
    static void tippen(zk::MaskedLineEdit* box, const QString& text) {
        box->setFocus();
        box->selectAll();
        QTest::keyClicks(box, text);
    }
    // "&Ok": the window goes, the list is shown again.
    static void ok(Zk4TerminKopfFrm* frm, Zk4TerminListeFrm* liste) {
        frm->Cmd[0]->click();
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        ASSERT_TRUE(QTest::qWaitFor([liste] { return liste->isVisible(); }));
    }
    // The row of `liste` showing appointment `nr`; 0 for none.
    static int zeile(Zk4TerminListeFrm& liste, const QString& nr) {
        for (int r = 1; r <= liste.SS().maxRows(); ++r)
            if (liste.SS().text(1, r).trimmed() == nr) return r;
        return 0;
    }
    // The text of page `seite` (0: all) of the PDF `datei` as pdftotext reads it.
    static QString PdfText(const QString& datei, int seite = 0) {
        QStringList args;
        if (seite > 0)
            args << QStringLiteral("-f") << QString::number(seite) << QStringLiteral("-l")
                 << QString::number(seite);
        QProcess p;
        p.start(QStringLiteral("pdftotext"), args << datei << QStringLiteral("-"));
        p.waitForFinished(30000);
        return QString::fromUtf8(p.readAllStandardOutput());
    }
    // The template chosen, then the output "Bildschirm" (`schirm`) or the printer.
    void formularWaehlen(bool schirm) {
        ui().expectFile(formular);
        ui().expectWindow(QStringLiteral("PPAuswahlFrm"), [schirm](QObject& o) {
            o.setProperty("Weiter", 1);
            o.setProperty("Vorschau", schirm ? -1 : 0);
            return 1;
        });
    }

    QString formular;
    qint32 huber = 0, voll = 0;
    zk::print::PrintOutputSlot::Scope<Bildschirm> bildschirm_;
};

TEST_F(TermineTest, AnAppointmentThroughTheMainMenuIntoTheContactsPrintedAndFiled) {
    const bool mitPdfText = !QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty();
    MDIMain w;
    ASSERT_TRUE(w.Form_Load());
    w.show();
    QApplication::setActiveWindow(&w);
    adressen();
    zk::folderSettings().gTextbausteinPf = path(QStringLiteral("Texte"));
    TextbausteinTest::Anlegen({TextbausteinTest::Modul(
        QStringLiteral("1"), QStringLiteral("Schlüssel"), QStringLiteral("  X    "),
        QStringLiteral("{\\rtf1\\ansi{\\fonttbl{\\f0 Arial;}}\\f0 Schl\\'fcssel beim Nachbarn}"))});
    const QString ziel = path(QStringLiteral("Kundendokumente"));
    QDir().mkpath(ziel);
    zk::currentProject().gDokuSysAktiv = true;
    zk::currentProject().gDokuSysZielordner = ziel;
    zk::currentProject().gDokuSysStrukturDatei = path(QStringLiteral("struktur.xml"));

    // An empty project: the question for the first appointment.
    ui().expectMessage(QStringLiteral("Zu diesem Projekt gibt es noch keinen Termin,"), zk::MsgAnswer::vbOK);
    nummerEingeben(QStringLiteral("T0001"), QStringLiteral("0001"));
    QAction* eintrag = w.entry(QStringLiteral("menBA"), 5);
    ASSERT_EQ(eintrag->text(), QStringLiteral("&Termine"));
    ASSERT_TRUE(eintrag->isEnabled());
    eintrag->trigger();
    ui().verifyAllUsed();
    ASSERT_EQ(w.mdiArea()->subWindowList().size(), 1);
    auto* liste = qobject_cast<Zk4TerminListeFrm*>(w.mdiArea()->subWindowList().first()->widget());
    ASSERT_NE(liste, nullptr);
    EXPECT_EQ(liste->windowTitle(), QStringLiteral("Termine"));
    ASSERT_EQ(liste->SS().maxRows(), 1);
    EXPECT_EQ(liste->SS().text(1, 1).trimmed(), QStringLiteral("T0001"));

    // Alt+Insert: the still empty first appointment proposed, "T0002" typed:
    // the appointment window on it, the list hidden.
    zk::grid::GridWidget* ss = liste->SSFeld;
    ss->setFocus();
    nummerEingeben(QStringLiteral("T0002"), QStringLiteral("T0001"), QStringLiteral("Auftrag anlegen"));
    QTest::keyClick(ss, Qt::Key_Insert, Qt::AltModifier);
    ui().verifyAllUsed();
    Zk4TerminKopfFrm* frm = kopfFenster(w);
    ASSERT_NE(frm, nullptr);
    EXPECT_FALSE(liste->isVisible());
    ASSERT_TRUE(QTest::qWaitFor([frm] { return frm->frm[0]->title() == QStringLiteral("Termin  T0002"); }));

    // The order's and the appointment's dates and times.
    tippen(frm->Im[K::ImADat], QStringLiteral("02.03.2026"));
    tippen(frm->Im[K::ImAZeit], QStringLiteral("0815"));
    tippen(frm->Im[K::ImTDat], QStringLiteral("12.03.2026"));
    tippen(frm->Im[K::ImTZeit], QStringLiteral("1430"));
    tippen(frm->Im[K::ImTErl], QStringLiteral("Maier"));
    // A contact person typed before the orderer: the take-over keeps it.
    tippen(frm->Im[K::ImZHd], QStringLiteral("Herr Bauleiter"));
    // The orderer by its typed match code, taken over on leaving the box.
    tippen(frm->Im[K::ImKdNr], QStringLiteral("HUBER"));
    QTest::keyClick(frm->Im[K::ImKdNr], Qt::Key_Tab);
    EXPECT_EQ(frm->Im[K::ImAdr1]->boxText().trimmed(), QStringLiteral("Huber Bau GmbH"));
    EXPECT_EQ(frm->Im[K::ImOrt]->boxText().trimmed(), QStringLiteral("Wien"));
    EXPECT_EQ(frm->Im[K::ImLand]->boxText().trimmed(), QStringLiteral("DE"));
    EXPECT_EQ(frm->L18->text(), QStringLiteral("Deutschland"));
    EXPECT_EQ(frm->Im[K::ImZHd]->boxText().trimmed(), QStringLiteral("Herr Bauleiter")) << "kept";
    // F2 in the contact box: the orderer's contact persons, the first one
    // chosen and the list focused; Enter takes it.
    frm->Im[K::ImZHd]->setFocus();
    QTest::keyClick(frm->Im[K::ImZHd], Qt::Key_F2);
    ASSERT_TRUE(frm->List->isVisible());
    ASSERT_GT(frm->List->count(), 0);
    EXPECT_TRUE(frm->List->hasFocus());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    EXPECT_EQ(frm->Im[K::ImZHd]->boxText().trimmed(), QStringLiteral("Frau Eva Huber"));
    EXPECT_TRUE(frm->Im[K::ImZHd]->hasFocus());

    // The note: typed text and a text module at the caret (F2 there).
    frm->Txt->setFocus();
    QTest::keyClicks(frm->Txt, QStringLiteral("Besichtigung. "));
    ui().expectWindow(QStringLiteral("frmTBSuche"), [](QObject& o) {
        auto& such = static_cast<frmTBSuche&>(o);
        such.show();
        QTest::keyClicks(such.SS, QStringLiteral("1"));
        QTest::keyClick(such.SS, Qt::Key_Return);
        return such.result();
    });
    QTest::keyClick(frm->Txt, Qt::Key_F2);
    ui().verifyAllUsed();
    EXPECT_EQ(frm->Txt->toPlainText().trimmed(), QStringLiteral("Besichtigung. Schlüssel beim Nachbarn"));

    EXPECT_EQ(frm->Im[K::ImTDat]->boxText(), QStringLiteral("12.03.2026"));
    EXPECT_EQ(frm->Im[K::ImTZeit]->boxText(), QStringLiteral("14:30"));
    // Into the orderer's contacts: a new contact with its note.
    emit frm->ToBa1->itemClicked(QStringLiteral("ID_COPY2ADR"));
    const std::vector<TerminKontaktTest::Kontakt> k = TerminKontaktTest::Lesen(huber);
    ASSERT_EQ(k.size(), 2u);
    EXPECT_EQ(k[1].dat, QStringLiteral("12.03.2026"));
    EXPECT_EQ(k[1].zeit, QStringLiteral("14:30"));
    EXPECT_EQ(k[1].ansp, QStringLiteral("Frau Eva Huber"));
    EXPECT_EQ(k[1].wer, QStringLiteral("Maier"));
    EXPECT_EQ(k[1].notiz.trimmed(), QStringLiteral("Besichtigung. Schlüssel beim Nachbarn"));

    // The main window's close box while the appointment is open: refused, nothing closes.
    ui().expectMessage(QStringLiteral("Velmar Ferrox beenden?"), zk::MsgAnswer::vbYes);
    ui().expectMessage(QStringLiteral("Fenster ´Terminkopfdaten´ ist noch offen"));
    EXPECT_FALSE(w.schliessenDurchBenutzer());
    ui().verifyAllUsed();
    EXPECT_TRUE(w.isVisible());
    EXPECT_TRUE(frm->offen());
    EXPECT_EQ(frm->Txt->toPlainText().trimmed(), QStringLiteral("Besichtigung. Schlüssel beim Nachbarn"));
    EXPECT_EQ(satz(QStringLiteral("T0002")).mid(10, 10).trimmed(), QByteArray()) << "nothing saved yet";

    // "&Ok": the record with its fields and note, the row refreshed.
    ok(frm, liste);
    const QByteArray b = satz(QStringLiteral("T0002"));
    ASSERT_EQ(b.size(), GLTyp::TerminKopf::kSize);
    const GLTyp::TerminKopf t = GLTyp::TerminKopf::fromBytes(b);
    EXPECT_EQ(t.KdNr.trimmed(), QStringLiteral("HUBER"));
    EXPECT_EQ(t.Name1.trimmed(), QStringLiteral("Huber Bau GmbH"));
    EXPECT_EQ(t.ZHd.trimmed(), QStringLiteral("Frau Eva Huber"));
    EXPECT_EQ(t.TErl.trimmed(), QStringLiteral("Maier"));
    EXPECT_EQ(t.LandID.trimmed(), QStringLiteral("DE"));
    EXPECT_EQ(BIBModul01::NumToDate(t.ADat), QStringLiteral("02.03.2026"));
    EXPECT_EQ(BIBModul01::NumToDate(t.TDat), QStringLiteral("12.03.2026"));
    EXPECT_EQ(TerminFormular::ZeitText(t.AZeit), QStringLiteral("08:15"));
    EXPECT_EQ(TerminFormular::ZeitText(t.TZeit), QStringLiteral("14:30"));
    EXPECT_EQ(b.mid(10, 10), QByteArray("HUBER     "));
    EXPECT_EQ(b.mid(140, 15), QByteArray("Frau Eva Huber "));
    EXPECT_EQ(b.mid(541, 2), QByteArray("DE"));
    ASSERT_GT(t.PtrTxU, 0);
    EXPECT_EQ(notiz(QStringLiteral("T0002"), t.PtrTxU).trimmed(),
              QStringLiteral("Besichtigung. Schlüssel beim Nachbarn"));
    const int z = zeile(*liste, QStringLiteral("T0002"));
    ASSERT_GT(z, 0);
    EXPECT_EQ(liste->SS().text(5, z).trimmed(), QStringLiteral("HUBER")) << "the row refreshed";
    EXPECT_EQ(liste->SS().text(6, z).trimmed(), QStringLiteral("Huber Bau GmbH"));

    // Enter on T0001: its orderer VOLL, whose contact list is full: nothing
    // is added there.
    liste->ZeileAktivieren(zeile(*liste, QStringLiteral("T0001")));
    ss->setFocus();
    QTest::keyClick(ss, Qt::Key_Return);
    frm = kopfFenster(w);
    ASSERT_NE(frm, nullptr);
    ASSERT_TRUE(QTest::qWaitFor([frm] { return frm->frm[0]->title() == QStringLiteral("Termin  T0001"); }));
    tippen(frm->Im[K::ImTDat], QStringLiteral("13.03.2026"));
    tippen(frm->Im[K::ImTZeit], QStringLiteral("1000"));
    tippen(frm->Im[K::ImKdNr], QStringLiteral("VOLL"));
    QTest::keyClick(frm->Im[K::ImKdNr], Qt::Key_Tab);
    EXPECT_EQ(frm->Im[K::ImAdr1]->boxText().trimmed(), QStringLiteral("Voll & Co"));
    ui().expectMessage(QStringLiteral("ist voll"));
    emit frm->ToBa1->itemClicked(QStringLiteral("ID_COPY2ADR"));
    ui().verifyAllUsed();
    EXPECT_EQ(TerminKontaktTest::Lesen(voll).size(), size_t(ADRV3Cls::pAnzKont()));
    ok(frm, liste);
    EXPECT_EQ(GLTyp::TerminKopf::fromBytes(satz(QStringLiteral("T0001"))).KdNr.trimmed(),
              QStringLiteral("VOLL"));

    // Both rows marked, "&Drucken" on screen: one document, each form from a
    // page of its own, every placeholder filled. Two documents are not filed.
    for (int r = 1; r <= liste->SS().maxRows(); ++r) liste->SS().setMarked(r, true);
    formularWaehlen(true);
    ui().expectMessage(QStringLiteral("Bei einem Mehrfachausdruck"));
    ASSERT_EQ(liste->menDr->text(), QStringLiteral("&Drucken"));
    liste->menDr->trigger();
    ui().verifyAllUsed();
    ASSERT_EQ(bildschirm_->gezeigt.size(), 1u);
    ASSERT_EQ(bildschirm_->gezeigt[0].pages.size(), 2u);
    if (mitPdfText) {
        const QString pdf = path(QStringLiteral("schirm.pdf"));
        ASSERT_TRUE(zk::print::PrintReplay::WritePdf(bildschirm_->gezeigt[0], pdf));
        const QString erste = PdfText(pdf, 1), zweite = PdfText(pdf, 2);
        EXPECT_TRUE(erste.contains(QStringLiteral("NR=T0001"))) << erste.toStdString();
        EXPECT_TRUE(erste.contains(QStringLiteral("BNUMMER=VOLL"))) << erste.toStdString();
        EXPECT_TRUE(zweite.contains(QStringLiteral("NR=T0002"))) << zweite.toStdString();
        for (const QString& z : {QStringLiteral("BNAME1=Huber Bau GmbH"), QStringLiteral("BLAND=DEUTSCHLAND"),
                                 QStringLiteral("TDAT=12.03.2026"), QStringLiteral("TZEIT=14:30"),
                                 QStringLiteral("AZEIT=08:15"), QStringLiteral("BZHD=Frau Eva Huber"),
                                 QStringLiteral("ANMERKUNG=Besichtigung. Schlüssel beim Nachbarn")})
            EXPECT_TRUE(zweite.contains(z)) << z.toStdString() << "\n" << zweite.toStdString();
        EXPECT_FALSE(zweite.contains(u'<')) << "no placeholder left";
    }
    EXPECT_TRUE(QDir(ziel).entryList(QDir::Dirs | QDir::NoDotAndDotDot).isEmpty()) << "nothing filed";

    // "Übergabe an Kundendokumente": one PDF a appointment, under its orderer.
    formularWaehlen(false);
    liste->menDatAust[0]->trigger();
    ui().verifyAllUsed();
    for (const auto& [match, nr] : {std::pair{"HUBER", "T0002"}, std::pair{"VOLL", "T0001"}}) {
        SCOPED_TRACE(match);
        const QString ordner = ziel + QLatin1Char('/') + QLatin1String(match);
        const QStringList pdfs = QDir(ordner).entryList({QStringLiteral("*.pdf")}, QDir::Files);
        ASSERT_EQ(pdfs.size(), 1);
        if (!mitPdfText) continue;
        const QString text = PdfText(ordner + QLatin1Char('/') + pdfs[0]);
        EXPECT_TRUE(text.contains(QStringLiteral("NR=") + QLatin1String(nr))) << text.toStdString();
    }
}

}  // namespace TermineTestDetail
