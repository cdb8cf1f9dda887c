#include "office/ui/ExImContrFrm.h"

#include <utility>

#include <QApplication>
#include <QCloseEvent>
#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

#include "base/core/CurrentProject.h"
#include "base/core/TextCatalogue.h"
#include "base/platform/Interaction.h"
#include "office/ui/ExImContr2Frm.h"
#include "office/ui/frmAdrCsv.h"
#include "shell/core/MailHandOver.h"
#include "shell/hooks/MainWindowService.h"
#include "ui/core/DialogFrameMetrics.h"
#include "ui/core/DialogRegistry.h"
#include "ui/widgets/CommandConnect.h"
#include "ui/widgets/FormAdaptation.h"
#include "ui/widgets/FormLayout.h"

ExImContrFrm::ExImContrFrm(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("ExImContrFrm"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    auto* layout = new QVBoxLayout(this);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    for (int i = 0; i < 2; ++i) {
        Label1[i] = new QLabel(this);
        Label1[i]->setObjectName(QStringLiteral("Label1_%1").arg(i));
        Label1[i]->setMinimumWidth(zk::DialogTwips::Zoomed(4000));
        layout->addWidget(Label1[i]);
    }
    Command1 = new QPushButton(zk::Txt(815), this);
    Command1->setObjectName(QStringLiteral("Command1"));
    zk::ConnectCommand(Command1, &QPushButton::clicked, this, [this] {
        logik_.AbbruchFrage = true;
        close();
    });
    layout->addWidget(Command1, 0, Qt::AlignHCenter);
    BIBModul01::L_FormAnpassen(*this);
}

ExImContrFrm::~ExImContrFrm() { entladen(); }

void ExImContrFrm::Form_Load() {
    if (geladen_) return;
    geladen_ = true;
    logik_.Aktiviert = false;
    logik_.Abbruch = false;
    zk::MainWindowService::current().QMggfWeg();
    logik_.Laden();
    setWindowTitle(logik_.Titel);
    // The address choice of an address export: the address print wizard in
    // its mode 5 writes the chosen match codes to Adressexport.tmp.
    logik_.AdressenWaehlen = [](ADRV3Cls& store, const QString&) {
        if (std::unique_ptr<QObject> w =
                zk::DialogRegistry::current().create(QStringLiteral("ADRDruckenFrm"))) {
            w->setProperty("pcADR", QVariant::fromValue(&store));
            w->setProperty("p_Aktion", 5);
            zk::Interaction::current().runWindow(*w);
        }
    };
    // The labels show the record the run moves, and the window's events run
    // (a click on "Abbrechen" among them), at most every kAnzeigeTakt ms: a
    // run of thousands of lines a second would spend more time drawing
    // labels nobody can read than saving its records.
    logik_.NachrichtenLaufen = [this] {
        constexpr qint64 kAnzeigeTakt = 40;
        if (anzeige_.isValid() && anzeige_.elapsed() < kAnzeigeTakt) return;
        anzeige_.start();
        labelsZeigen();
        QApplication::processEvents();
    };
    layout()->activate();
    BIBModul01::L_FormZentrieren(*this);
}

void ExImContrFrm::showEvent(QShowEvent* e) {
    Form_Load();
    QDialog::showEvent(e);
    // Only the modal window runs the exchange (a window shown on its own, in
    // the gallery, does not).
    if (!logik_.Aktiviert && isModal()) QTimer::singleShot(0, this, &ExImContrFrm::Form_Activate);
}

void ExImContrFrm::Form_Activate() {
    Form_Load();
    if (logik_.Aktiviert) return;
    logik_.Aktiviert = true;
    auto& interaktion = zk::Interaction::current();
    logik_.EinstellungenSchreiben();
    bool bestaetigt = false;
    {
        frmAdrCsv zuordnung(this);
        zuordnung.Form_Load();
        interaktion.runWindow(zuordnung);
        bestaetigt = logik_.EinstellungenLesen();
        // The workbook the mapping read for its captions goes to the run.
        if (bestaetigt) logik_.Vorgelesen = std::move(zuordnung.logik().Vorgelesen);
    }
    if (bestaetigt) {
        if (!logik_.MitUebernahmeOptionen()) {
            zk::office::UebernahmeOptionen keine;
            laufen(keine);
        } else {
            ExImContr2Frm optionen(this);
            optionen.setListArray(logik_.FeldZuordnung);
            optionen.Form_Load();
            interaktion.runWindow(optionen);
            if (!optionen.Cancel()) {
                zk::office::UebernahmeOptionen o = optionen.logik().Optionen(logik_.FeldNamen);
                laufen(o);
            }
        }
    }
    logik_.AbbruchFrage = false;
    schliessen_ = true;
    close();
    if (logik_.MitMail()) {
        QString text;
        BIBModul01::EMailVersand({QString(), logik_.DateiName}, QString(), QString(), text, true);
    }
}

void ExImContrFrm::labelsZeigen() {
    if (Label1[0]->text() != logik_.Label1[0]) Label1[0]->setText(logik_.Label1[0]);
    if (Label1[1]->text() != logik_.Label1[1]) Label1[1]->setText(logik_.Label1[1]);
}

void ExImContrFrm::laufen(zk::office::UebernahmeOptionen& optionen) {
    logik_.ProjektPfad = zk::currentProject().gProjekt;
    laeuft_ = true;
    anzeige_.invalidate();
    logik_.RunExchange(optionen);
    labelsZeigen();  // the last record's, whenever it came
    laeuft_ = false;
}

void ExImContrFrm::closeEvent(QCloseEvent* e) {
    using S = zk::office::ExImContrLogik::Schliessen;
    if (!schliessen_) {
        switch (logik_.SchliessenAnfrage(laeuft_)) {
            case S::Bleiben:
            case S::NachDemLauf:
                // The run sees Abbruch at its next line; the window closes when it returned.
                e->ignore();
                return;
            case S::Jetzt: break;
        }
    }
    e->accept();
    entladen();
    QDialog::done(QDialog::Accepted);
}

void ExImContrFrm::reject() { close(); }

void ExImContrFrm::entladen() {
    if (entladen_ || !geladen_) return;
    entladen_ = true;
    if (logik_.SchnellmenueZurueck()) zk::MainWindowService::current().QMggfHer();
    logik_.AdrStamm.reset();
}
