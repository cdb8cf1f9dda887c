// What the tests of the document lists set up alike around the main
// window: the project "P1" as the user's project with sign "HB", the dialog
// registry, shell commands and programs of the test, stand-ins of the
// windows a list opens, the price list the positions command checks, the
// program's number input box answered, the headers of a document file and
// a list's row of a number.
#pragma once

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QMdiSubWindow>
#include <QPointer>
#include <QPushButton>
#include <QString>
#include <QStringList>
#include <QTest>
#include <QVariant>

#include <functional>
#include <initializer_list>
#include <memory>
#include <utility>
#include <vector>

#include "base/core/CurrentProject.h"
#include "base/core/ProgramIdentity.h"
#include "base/core/TextUtil.h"
#include "base/storage/ChainTexts.h"
#include "base/storage/RecordFileStore.h"
#include "documents/core/tests/UebernahmeTestSupport.h"
#include "documents/ui/DokumentListeRahmen.h"
#include "documents/ui/tests/FensterPlatzhalter.h"
#include "grid/core/GridModel.h"
#include "pricelist/core/PreislisteDatei.h"
#include "shell/core/tests/RecordingPrograms.h"
#include "shell/hooks/ShellCommands.h"
#include "shell/ui/MDIMain.h"
#include "shell/ui/tests/MainWindowFixture.h"
#include "shell/ui/tests/PositionenPlatzhalter.h"
#include "ui/core/DialogRegistry.h"
#include "ui/dialogs/Tq4InputBoxFrm.h"
#include "ui/widgets/MaskedLineEdit.h"

namespace zk::test {

class DokumentListenFixture : public MainWindowFixture {
protected:
    // The name the position editor's stand-in is recorded under.
    static inline const QString kPositionen = QStringLiteral("Zk4AnReErfFrm");
    // Lets the events (and the deletes they leave) run until `bedingung`
    // holds, at most a few seconds; whether it holds.
    static bool warten(const std::function<bool()>& bedingung) {
        QElapsedTimer t;
        t.start();
        while (!bedingung() && t.elapsed() < 5000) {
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        }
        return bedingung();
    }
    // The main window's set-up with the project "P1" of the test's folder,
    // the quotes of `anbote` in it (number and count of positions, no lock).
    void ProjektMitAnboten(std::initializer_list<std::pair<const char*, int>> anbote) {
        MainWindowFixture::SetUp();
        prefix = path(QStringLiteral("P1"));
        DokumenteAnlegen(UebernahmeTest::Arten().at(0), anbote);
    }
    // The documents `dokumente` of kind `art` added to the project (number
    // and count of positions, no lock).
    void DokumenteAnlegen(const UebernahmeTest::Art& art,
                          std::initializer_list<std::pair<const char*, int>> dokumente) {
        UebernahmeTest::Projekt p(prefix, art);
        for (const auto& [nr, positionen] : dokumente) p.dokument(QString::fromLatin1(nr), positionen, "");
    }
    // The project `prefix` the user's project, the user's sign "HB".
    void ProjektAnmelden() {
        User(zk::programIdentity().gProgramKey, QStringLiteral("ZkProj"), prefix);
        User(zk::programIdentity().gProgramKey, QStringLiteral("ZkZei"), QStringLiteral("HB"));
    }
    // The headers of the project's file `endung`, in its order.
    template <class Kopf>
    std::vector<Kopf> koepfe(const char* endung) {
        std::vector<Kopf> out;
        const QByteArray datei = zk::test::ReadFile(prefix + QString::fromLatin1(endung));
        for (qsizetype pos = 5 * Kopf::kSize; pos + Kopf::kSize <= datei.size(); pos += Kopf::kSize)
            out.push_back(Kopf::fromBytes(datei.mid(pos, Kopf::kSize)));
        return out;
    }
    // The numbers of the headers of the project's file `endung`, in its order.
    template <class Kopf>
    QStringList nummern(const char* endung) {
        QStringList out;
        for (const Kopf& k : koepfe<Kopf>(endung)) out << k.Nr.trimmed();
        return out;
    }
    // The header numbered `nr` of the project's file `endung`; blank when none.
    template <class Kopf>
    Kopf kopfVon(const char* endung, const QString& nr) {
        for (const Kopf& k : koepfe<Kopf>(endung))
            if (k.Nr.trimmed() == nr) return k;
        return {};
    }
    // The bytes of the header numbered `nr` in the project's file `endung`; empty when none.
    template <class Kopf>
    QByteArray satzBytes(const char* endung, const QString& nr) {
        const QByteArray datei = zk::test::ReadFile(prefix + QString::fromLatin1(endung));
        for (qsizetype pos = 5 * Kopf::kSize; pos + Kopf::kSize <= datei.size(); pos += Kopf::kSize)
            if (datei.mid(pos, 10).trimmed() == nr.toLatin1()) return datei.mid(pos, Kopf::kSize);
        return {};
    }
    // The text of chain `art` (lines of `breite`, at most 1000) of document
    // `nr` whose head is `kopf`, read from the project's `.Z5F`; empty when
    // the file cannot be opened.
    QString kettenText(const QString& art, qint16 breite, const QString& nr, qint32 kopf) {
        QString f = prefix + QStringLiteral(".Z5F");
        qint16 kanal = 0;
        qint32 hoechster = 0;
        bool offen = false;
        QString text;
        if (!BIBModul01::DB_Open(f, 200, kanal, hoechster, offen)) return {};
        QList<qint32> bloecke(1002, 0);
        bloecke[1] = kopf;
        (void)BIBModul01::DB_TextLines(1, breite, art, BIBModul01::PadRight(nr, 10), kanal, hoechster,
                                       bloecke, text, 32);
        BIBModul01::DB_Close(kanal, offen);
        return text;
    }
    // Types `nummer` into the program's input box and confirms it; the box
    // proposes `vorschlag` and, when given, has the title `titel`.
    void nummerEingeben(const QString& nummer, const QString& vorschlag, const QString& titel = {}) {
        ui().expectWindow(QStringLiteral("Tq4InputBoxFrm"), [nummer, vorschlag, titel](QObject& o) {
            auto& frm = static_cast<Tq4InputBoxFrm&>(o);
            frm.show();
            EXPECT_EQ(frm.Im->text().trimmed(), vorschlag);
            if (!titel.isEmpty()) {
                EXPECT_EQ(frm.windowTitle(), titel);
            }
            frm.Im->setText(nummer);
            QTest::mouseClick(frm.Cmd[0], Qt::LeftButton);
            return 1;
        });
    }
    // A price list in the project's currency, which the positions command checks.
    void preisliste() {
        QString liste = path(QStringLiteral("PL.ZMP"));
        qint16 kanal = 0;
        qint32 letzter = 0;
        bool offen = false;
        ASSERT_TRUE(BIBModul01::DB_Open(liste, 100, kanal, letzter, offen));
        zk::currentProject().gProjWaehrung = modZk4_01::PreislistenWaehrung(kanal);
        BIBModul01::DB_Close(kanal, offen);
        zk::currentProject().gPreisliste = path(QStringLiteral("PL"));
    }
    // A stand-in of the window of kind `Art` in place of what the main
    // window installed, while the answer lives (hold it after the main
    // window): an empty widget named `klasse` (PlatzhalterZeigen), `klasse`
    // recorded in `geoeffnet`, the last one made held in `fenster`.
    template <class Art>
    [[nodiscard]] std::unique_ptr<FensterPlatzhalter<Art>> platzhalter(const QString& klasse,
                                                                       QPointer<QWidget>& fenster) {
        return std::make_unique<FensterPlatzhalter<Art>>(
            [this, klasse, &fenster](const zk::DokumentAufruf& a) {
                geoeffnet << klasse;
                fenster = PlatzhalterZeigen(klasse, a);
                return fenster.data();
            });
    }
    // A stand-in of the position editor in place of what the main window
    // installed, while the answer lives (hold it after the main window, so
    // that it goes first): an empty widget of the editor's name in the main
    // window's area, with the properties pAktion (the kind), pCurrSaNr,
    // pNummer and pBackForm as the opening gave them; kPositionen recorded in
    // `geoeffnet`, the last one made held in `fenster`.
    [[nodiscard]] std::unique_ptr<PositionenPlatzhalter> positionenPlatzhalter(QPointer<QWidget>& fenster) {
        return std::make_unique<PositionenPlatzhalter>(
            [this, &fenster](qint16 art, const zk::DokumentAufruf& a) {
                QWidget* w = PlatzhalterWidget(kPositionen, a);
                w->setProperty("pAktion", int(art));
                geoeffnet << kPositionen;
                fenster = w;
                return PlatzhalterInFlaeche(w);
            });
    }
    // The stand-in of a header window unloads: it shows the list again and
    // goes (the list hears of it as of the real window's unload).
    static void platzhalterEntladen(QPointer<QWidget>& fenster) {
        ASSERT_TRUE(fenster);
        if (auto* liste = fenster->property("pBackForm").value<QWidget*>()) liste->show();
        if (auto* rahmen = qobject_cast<QMdiSubWindow*>(fenster->parentWidget()))
            delete rahmen;
        else
            delete fenster.data();
    }
    // Closing the main window's child windows closes the files of `liste`.
    void SchliessenSchliesstDateien(MDIMain& w, DokumentListeRahmen& liste) {
        const qint16 kanal = liste.KopfKanal();
        w.mdiArea()->closeAllSubWindows();
        QCoreApplication::processEvents();
        EXPECT_FALSE(channels().isOpen(kanal));
    }
    // The row of `liste` showing number `nr`; 0 for none.
    static int zeileVon(DokumentListeRahmen& liste, const QString& nr) {
        for (int r = 1; r <= liste.SS().maxRows(); ++r)
            if (liste.SS().text(1, r) == nr) return r;
        return 0;
    }

    QString prefix;
    QPointer<QWidget> kopf;  // the stand-in header window last opened
    QStringList geoeffnet;   // the classes of the stand-in windows opened
    zk::ShellCommandsScope commands_;
    zk::test::RecordingProgramsScope programs_;
    zk::DialogRegistryScope dialogs_;
};

}  // namespace zk::test
