/*
 * Builds the modal dialog that takes a base path and a price list and then generates the
 * maintenance quotes. The base path is kept in its label: Form_Load proposes it, the selection
 * button replaces it and the run reads it from there. The price list is kept in the current
 * project as well, which this dialog shares with other code. Ok runs the generation to its end
 * before the dialog closes, with the member table SS handed to it by pointer.
 */
#include "maintenance/ui/LizWartungsAnbote.h"

#include <QDir>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

#include "base/core/CurrentProject.h"
#include "base/core/PathSplit.h"
#include "base/platform/Interaction.h"
#include "maintenance/core/WartungsAnbote.h"
#include "maintenance/core/WartungsDaten.h"
#include "maintenance/core/WartungsDrucke.h"
#include "pricelist/ui/PreislisteBefehle.h"
#include "ui/widgets/CommandConnect.h"
#include "ui/widgets/FormAdaptation.h"
#include "ui/widgets/FormLayout.h"

namespace LizWartungsAnboteDetail {

// The value is a label and not an input field, so a path can change only through the selection
// buttons. The minimum width of 48 average characters follows the font, and the parent owns the
// label.
QLabel* Wert(QWidget* parent, const char* name) {
    auto* l = new QLabel(parent);
    l->setObjectName(QLatin1String(name));
    l->setFrameShape(QFrame::Panel);
    l->setFrameShadow(QFrame::Sunken);
    l->setMinimumWidth(l->fontMetrics().averageCharWidth() * 48);
    return l;
}

QPushButton* Auswahl(QWidget* parent, const char* name) {
    auto* b = new QPushButton(QStringLiteral("..."), parent);
    b->setObjectName(QLatin1String(name));
    return b;
}

}  // namespace LizWartungsAnboteDetail

// CustomizeWindowHint drops the default title bar hints, so just the ones listed apply and there
// is no minimize or maximize button. On Windows the last flag also gives the thin frame of a
// dialog with a fixed size.
LizWartungsAnbote::LizWartungsAnbote(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                          Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint) {
    namespace D = LizWartungsAnboteDetail;
    setObjectName(QStringLiteral("LizWartungsAnbote"));
    setWindowTitle(QStringLiteral("Wartungsanbote generieren"));
    setModal(true);
    auto* raster = new QGridLayout;
    const char* const titel[] = {"Projekt", "Preisliste"};
    for (int i = 0; i < 2; ++i) {
        L1[size_t(i)] = new QLabel(QString::fromLatin1(titel[i]), this);
        L1[size_t(i)]->setObjectName(QStringLiteral("L1_%1").arg(i));
        raster->addWidget(L1[size_t(i)], i, 0);
    }
    LblProj = D::Wert(this, "LblProj");
    LblPrLi = D::Wert(this, "LblPrLi");
    cmdPrjAuswahl = D::Auswahl(this, "cmdPrjAuswahl");
    CmdPrLiAuswahl = D::Auswahl(this, "CmdPrLiAuswahl");
    raster->addWidget(LblProj, 0, 1);
    raster->addWidget(cmdPrjAuswahl, 0, 2);
    raster->addWidget(LblPrLi, 1, 1);
    raster->addWidget(CmdPrLiAuswahl, 1, 2);
    raster->setColumnStretch(1, 1);
    zk::ConnectCommand(cmdPrjAuswahl, &QPushButton::clicked, this, [this] { cmdPrjAuswahl_Click(); });
    zk::ConnectCommand(CmdPrLiAuswahl, &QPushButton::clicked, this, [this] { CmdPrLiAuswahl_Click(); });
    auto* knoepfe = new QHBoxLayout;
    knoepfe->addStretch(1);
    const char* const knopf[] = {"&Ok", "&Abbrechen"};
    for (int i = 0; i < 2; ++i) {
        Cmd[size_t(i)] = new QPushButton(QString::fromLatin1(knopf[i]), this);
        Cmd[size_t(i)]->setObjectName(QStringLiteral("Cmd_%1").arg(i));
        // The index is captured by value because the loop variable is gone when the click arrives;
        // 0 is Ok and 1 is Abbrechen.
        zk::ConnectCommand(Cmd[size_t(i)], &QPushButton::clicked, this, [this, i] { Cmd_Click(i); });
        knoepfe->addWidget(Cmd[size_t(i)]);
    }
    Cmd[0]->setDefault(true);
    ProgBar = new QProgressBar(this);
    ProgBar->setObjectName(QStringLiteral("ProgBar"));
    ProgBar->setTextVisible(false);
    ProgBar->setMaximumHeight(ProgBar->fontMetrics().height());
    // Hidden is more than a starting look: the progress callback takes it as the sign that no
    // report has come in yet.
    ProgBar->hide();
    auto* haupt = new QVBoxLayout(this);
    haupt->addLayout(raster);
    haupt->addLayout(knoepfe);
    haupt->addWidget(ProgBar);
    // The table is set up once here, before any run can receive it.
    Wartung::AnbotTabelleEinrichten(SS);
}

void LizWartungsAnbote::Form_Load() {
    // showEvent calls this on every show. Without the flag, showing the dialog again would replace
    // a path the user has chosen with the proposal.
    if (geladen_) return;
    geladen_ = true;
    LblProj->setText(Wartung::AnbotBasisVorschlag(zk::currentProject().gProjekt));
    LblPrLi->setText(zk::currentProject().gPreisliste);
}

void LizWartungsAnbote::showEvent(QShowEvent* event) {
    // The labels get their texts before the form is fitted and centred, and all of it happens
    // before the base class handles the event. If the caller has already loaded the form, this
    // call does nothing.
    Form_Load();
    BIBModul01::L_FormAnpassen(*this);
    BIBModul01::L_FormZentrieren(*this);
    QDialog::showEvent(event);
}

void LizWartungsAnbote::cmdPrjAuswahl_Click() {
    QString ordner, name, ext, lw;
    // Only the folder is used afterwards; it makes the file dialog open where the current base
    // path lies.
    BIBModul01::PfadZerlegen(LblProj->text(), ordner, name, ext, lw);
    zk::FileRequest r;
    r.kind = zk::FileRequest::Save;  // a new name is typed: no check that it exists
    r.confirmOverwrite = false;
    r.title = QStringLiteral("Tessolanprojekt anlegen");
    r.folder = ordner;
    r.filter = QStringLiteral("Tessolandateien (*.Z5A)");
    const std::optional<QString> datei = zk::Interaction::current().chooseFile(r);
    // A cancelled dialog and a blank name both leave the old path in place.
    if (!datei || datei->trimmed().isEmpty()) return;
    LblProj->setText(Wartung::AnbotBasisAusDatei(*datei));
}

void LizWartungsAnbote::CmdPrLiAuswahl_Click() {
    const QString liste = modZk4_01::PreislisteAuswaehlen(QStringLiteral("Preisliste auswählen"));
    if (liste.isEmpty()) return;
    LblPrLi->setText(liste);
    // The choice is also stored in the project, because the order built for the run carries no
    // price list and the label alone would reach nobody. It stays in force even if the dialog is
    // then cancelled.
    zk::currentProject().gPreisliste = liste;
}

void LizWartungsAnbote::GenerateMaintenanceQuotes() {
    // With all four buttons off, no click can start a second run or change a path during the work.
    for (QPushButton* b : {cmdPrjAuswahl, CmdPrLiAuswahl, Cmd[0], Cmd[1]}) b->setEnabled(false);
    Wartung::AnboteAuftrag a;
    a.basis = LblProj->text();
    a.ss = &SS;
    a.fortschritt = [this](qint32 von, qint32 bis, qint32 n) {
        // The first report sets the range and shows the bar, later ones just move it. After (1,
        // 40, 1) a call with (1, 40, 2) changes the value to 2 and leaves the range alone.
        // isHidden asks about the bar itself, so the test does not depend on the dialog being
        // visible.
        if (ProgBar->isHidden()) {
            ProgBar->setRange(von, bis);
            ProgBar->show();
        }
        ProgBar->setValue(n);
    };
    const Wartung::AnboteErgebnis e = Wartung::GenerateMaintenanceQuotes(a, Wartung::WartungsDaten::Lesen());
    ProgBar->hide();
    // An empty log means there is nothing to print; otherwise the dialog disappears before the log
    // is output.
    if (e.protokoll.isEmpty()) return;
    hide();
    (void)Wartung::PrintMaintenanceQuoteErrorLog(e.protokoll);
}

void LizWartungsAnbote::Cmd_Click(int index) {
    if (index == 0) {
        GenerateMaintenanceQuotes();
        // Reached with or without log entries, so an accepted dialog says that the run has ended,
        // not that it had no errors.
        accept();
        return;
    }
    reject();
}
