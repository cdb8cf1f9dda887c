/*
 * Builds the takeover window and leads the user through stages that unlock one another: choosing a
 * source project fills the list, and picking a row proposes a number and unlocks the target frame
 * and Cmd[0]. Clicks and keys end in calls to logik_, which also owns the grid model shown in SS.
 * The window itself only handles enabled states, focus, the number in Im and the red mark L[5].
 * pAktion has to be set before the first show, because Form_Load passes it on once.
 */
#include "documents/ui/Zk4DatUebernFrm.h"
#include "documents/core/RechnungsVerrechnung.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "base/core/QuickPak.h"
#include "grid/core/GridCells.h"
#include "grid/ui/GridWidget.h"
#include "ui/core/DialogFrameMetrics.h"
#include "ui/widgets/CommandConnect.h"
#include "ui/widgets/ElidingLabel.h"
#include "ui/widgets/FormAdaptation.h"
#include "ui/widgets/FormLayout.h"
#include "ui/widgets/MaskedLineEdit.h"
#include "ui/widgets/ScreenRoom.h"
#include "ui/widgets/WindowHelp.h"

namespace Zk4DatUebernFrmDetail {

// Both are texts of the mark L[5]. They contain UTF-8 umlauts, so they go through
// QString::fromUtf8.
const char* const kUebernommen = "<-- wurde übernommen";
const char* const kBeginnend = "<-- beginnend bei";

}  // namespace Zk4DatUebernFrmDetail

Zk4DatUebernFrm::Zk4DatUebernFrm(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                          Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint) {
    setObjectName(QStringLiteral("Zk4DatUebernFrm"));
    setModal(true);
    // Indices 0 and 1 end up in the source frame, 2 to 5 in the target frame. The two empty texts
    // are filled later with the source project and the target file.
    const char* const texte[] = {"Projekt", "", "Projekt", "", "Nummer", Zk4DatUebernFrmDetail::kUebernommen};
    for (int i = 0; i < 6; ++i) {
        // The target file's path is shortened in the middle where it is too long.
        L[size_t(i)] = i == 3 ? new zk::ElidingLabel(this) : new QLabel(QString::fromUtf8(texte[i]), this);
        L[size_t(i)]->setObjectName(QStringLiteral("L_%1").arg(i));
    }
    L[1]->setWordWrap(true);
    L[5]->setStyleSheet(QStringLiteral("color: red"));

    Frm[0] = new QGroupBox(QStringLiteral("Quelle"), this);
    Frm[0]->setObjectName(QStringLiteral("Frm_0"));
    CmdAuswahl = new QPushButton(QStringLiteral("Auswählen ..."), Frm[0]);
    CmdAuswahl->setObjectName(QStringLiteral("CmdAuswahl"));
    // Buttons in a QDialog are auto-default, so Enter could press one of them. Switching this off
    // here and for Cmd leaves Enter in the list and the number box to eventFilter.
    CmdAuswahl->setAutoDefault(false);
    SS = new zk::grid::GridWidget(Frm[0], &logik_.grid());
    SS->setObjectName(QStringLiteral("SS"));
    SS->installEventFilter(this);
    auto* quelle = new QGridLayout(Frm[0]);
    L[0]->setParent(Frm[0]);
    L[1]->setParent(Frm[0]);
    quelle->addWidget(L[0], 0, 0);
    quelle->addWidget(L[1], 0, 1);
    quelle->addWidget(CmdAuswahl, 0, 2);
    quelle->addWidget(SS, 1, 0, 1, 3);
    quelle->setColumnStretch(1, 1);

    Frm[1] = new QGroupBox(QStringLiteral("Ziel (aktuelles Projekt)"), this);
    Frm[1]->setObjectName(QStringLiteral("Frm_1"));
    Im = new zk::MaskedLineEdit(Frm[1]);
    Im->setObjectName(QStringLiteral("Im"));
    Im->setTag(QStringLiteral("M"));
    Im->setModus(QStringLiteral("M"));
    Im->setMaxLength(10);
    Im->installEventFilter(this);
    auto* ziel = new QGridLayout(Frm[1]);
    for (int i = 2; i <= 5; ++i) L[size_t(i)]->setParent(Frm[1]);
    ziel->addWidget(L[2], 0, 0);
    ziel->addWidget(L[3], 0, 1, 1, 2);
    ziel->addWidget(L[4], 1, 0);
    ziel->addWidget(Im, 1, 1);
    ziel->addWidget(L[5], 1, 2);
    ziel->setColumnStretch(2, 1);

    ChkAlleUebern = new QCheckBox(QStringLiteral("Alle übernehmen"), this);
    ChkAlleUebern->setObjectName(QStringLiteral("ChkAlleUebern"));
    const char* const knoepfe[] = {"&Übernehmen", "&Schließen"};
    auto* unten = new QHBoxLayout;
    unten->addWidget(ChkAlleUebern);
    unten->addStretch(1);
    for (int i = 0; i < 2; ++i) {
        Cmd[size_t(i)] = new QPushButton(QString::fromUtf8(knoepfe[i]), this);
        Cmd[size_t(i)]->setObjectName(QStringLiteral("Cmd_%1").arg(i));
        Cmd[size_t(i)]->setAutoDefault(false);
        unten->addWidget(Cmd[size_t(i)]);
        // `i` is captured by value, so each button reports its own index: 0 takes over, 1 closes.
        zk::ConnectCommand(Cmd[size_t(i)], &QPushButton::clicked, this, [this, i] { Cmd_Click(i); });
    }

    auto* haupt = new QVBoxLayout(this);
    haupt->addWidget(Frm[0], 1);
    haupt->addWidget(Frm[1]);
    haupt->addLayout(unten);

    zk::ConnectCommand(CmdAuswahl, &QPushButton::clicked, this, [this] {
        ProjektAuswaehlen();
        if (!logik_.quellBasis().isEmpty()) ListeFuellen();
    });
    connect(SS, &zk::grid::GridWidget::cellDoubleClicked, this, [this](int, int) { NummerVorschlagen(); });
    zk::ConnectCommand(ChkAlleUebern, &QCheckBox::clicked, this, [this] { ChkAlleUebern_Click(); });

    // Room for every column at its designed width.
    SS->setMinimumSize(zk::DialogTwips::Zoomed(12900), zk::DialogTwips::Zoomed(3000));
    Im->setMinimumWidth(zk::DialogTwips::Zoomed(1500));
}

void Zk4DatUebernFrm::showEvent(QShowEvent* event) {
    // Loading waits for the show because pAktion is set after construction; until then logik_
    // works with the 0 from its initializer.
    Form_Load();
    QDialog::showEvent(event);
}

void Zk4DatUebernFrm::Form_Load() {
    // A show event comes again after each hide, and a second load would lock the frames and reset
    // the user's progress.
    if (geladen_) return;
    geladen_ = true;
    logik_.setPAktion(pAktion);
    BIBModul01::L_FormAnpassen(*this);
    // While the box is hidden the user cannot tick it, so Cmd_Click stays on its single-document
    // branch.
    ChkAlleUebern->setVisible(Zk4DatUebernLogik::intern());
    setWindowTitle(logik_.caption());
    L[5]->setVisible(false);
    logik_.grid().setOperationMode(zk::grid::OperationMode::Single);
    SS->setEnabled(false);
    Frm[1]->setEnabled(false);
    L[3]->setText(logik_.zielDatei());
    Cmd[0]->setEnabled(false);
    // The list scrolls sideways rather than push the window past a small screen.
    layout()->activate();
    // Width the layout needs beyond the screen. With a minimum of 1100 on a 1024 wide screen it is
    // 76, and a list minimum of 900 drops to 824; at 0 or below nothing changes.
    const int zuBreit = layout()->totalMinimumSize().width() - zk::ScreenRoom().width();
    if (zuBreit > 0) {
        SS->setMinimumWidth(std::max(1, SS->minimumWidth() - zuBreit));
        // Layouts cache their minimum sizes. Without invalidating the frame's and the window's,
        // the second activate would keep the old minimum and the resize could not go below it.
        Frm[0]->layout()->invalidate();
        Frm[0]->updateGeometry();
        layout()->invalidate();
        layout()->activate();
        resize(size().boundedTo(zk::ScreenRoom()));
    }
    BIBModul01::L_FormZentrieren(*this);
}

// Locks the target side and clears the number before asking, so a number proposed for the former
// source is not carried over to a new one. L[1] stays empty when the logic reports no choice.
void Zk4DatUebernFrm::ProjektAuswaehlen() {
    L[1]->clear();
    Im->setBoxText(QString());
    Frm[1]->setEnabled(false);
    L[5]->setVisible(false);
    Cmd[0]->setEnabled(false);
    SS->setEnabled(true);
    if (logik_.ProjektAuswaehlen()) L[1]->setText(logik_.quellBasis());
}

void Zk4DatUebernFrm::ListeFuellen() {
    logik_.ListeFuellen();
    SS->setEnabled(true);
    SS->setFocus();
}

// Reached by a double click or Enter in the list and by ticking ChkAlleUebern. The proposal
// overwrites whatever Im held.
void Zk4DatUebernFrm::NummerVorschlagen() {
    Im->setBoxText(logik_.NummerVorschlagen());
    // Im lies inside this frame and a disabled widget accepts no focus, so enabling has to come
    // before setFocus.
    Frm[1]->setEnabled(true);
    Cmd[0]->setEnabled(true);
    Im->setFocus();
}

// Takes over the active row under the number in Im. An empty, existing or not due result puts the
// user back into Im to try again, success shows the mark, and other results change nothing in the
// window. Enter in Im gets here even with ChkAlleUebern ticked, Cmd_Click only with it clear,
// hence the box's state is passed along.
void Zk4DatUebernFrm::BelegUebernehmen(bool verrechnen) {
    const Zk4DatUebernLogik::Ergebnis e = logik_.BelegUebernehmen(logik_.grid().activeRow(), Im->boxText(),
                                                                  verrechnen, ChkAlleUebern->isChecked());
    if (e == Zk4DatUebernLogik::Ergebnis::LeereNummer || e == Zk4DatUebernLogik::Ergebnis::Vorhanden ||
        e == Zk4DatUebernLogik::Ergebnis::NichtFaellig)
        Im->setFocus();
    if (e == Zk4DatUebernLogik::Ergebnis::Uebernommen) L[5]->setVisible(true);
}

// The number in Im is the starting number of the run, and the string the logic returns replaces
// it.
void Zk4DatUebernFrm::AlleUebernehmen() {
    L[5]->setText(QString::fromUtf8(Zk4DatUebernFrmDetail::kUebernommen));
    Im->setBoxText(logik_.AlleUebernehmen(Im->boxText(), zk::RechnungsVerrechnung::current().verrechnen));
    ChkAlleUebern->setChecked(false);
    // setChecked does not emit clicked, so the handler has to be called by hand to reset the mark
    // and the button.
    ChkAlleUebern_Click();
    Cmd[0]->setEnabled(false);
}

void Zk4DatUebernFrm::Cmd_Click(int index) {
    if (index == 1) {
        reject();
        return;
    }
    if (ChkAlleUebern->isChecked())
        AlleUebernehmen();
    else
        BelegUebernehmen(false);
}

// Ticking needs no picked row: it proposes a number itself, and the mark then labels that number
// as the start of the run. Unticking disables Cmd[0], so a row must be picked again before the
// button takes over a single document.
void Zk4DatUebernFrm::ChkAlleUebern_Click() {
    if (ChkAlleUebern->isChecked()) {
        Cmd[0]->setEnabled(true);
        NummerVorschlagen();
        L[5]->setText(QString::fromUtf8(Zk4DatUebernFrmDetail::kBeginnend));
        L[5]->setVisible(true);
    } else {
        Cmd[0]->setEnabled(false);
        L[5]->setText(QString::fromUtf8(Zk4DatUebernFrmDetail::kUebernommen));
        L[5]->setVisible(false);
    }
}

void Zk4DatUebernFrm::keyPressEvent(QKeyEvent* event) {
    // Only a plain F1 opens the help; with a modifier it goes on to QDialog. Escape closes
    // whatever modifiers are held.
    if (event->key() == Qt::Key_F1 && event->modifiers() == Qt::NoModifier) {
        zk::WindowHelp::current().show(objectName(), pAktion);
        event->accept();
        return;
    }
    if (event->key() == Qt::Key_Escape) {
        reject();
        return;
    }
    QDialog::keyPressEvent(event);
}

bool Zk4DatUebernFrm::eventFilter(QObject* watched, QEvent* event) {
    // Back in the list the user is about to pick another row, for which the mark of the last
    // takeover would no longer hold.
    if (watched == SS && event->type() == QEvent::FocusIn) L[5]->setVisible(false);
    if (event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        // Key_Return is the main key, Key_Enter the one on the keypad. Returning true consumes the
        // key, so neither the widget nor the dialog handles it a second time.
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            if (watched == SS) {
                NummerVorschlagen();
                return true;
            }
            if (watched == Im) {
                BelegUebernehmen(false);
                return true;
            }
        }
    }
    return QDialog::eventFilter(watched, event);
}
