/*
 * Lets the user pick a document in a grid, enter a number for the copy and set the take-over
 * options. The constructor builds and wires the widgets once; Form_Load then fills them for each
 * showing from logik_, called by the caller beforehand or else by showEvent. done() clears
 * geladen_ at closing, so that the next showing loads again. Keys for the grid pass through
 * eventFilter, which feeds typed characters to the search in logik_. The results stay readable
 * after closing, since they are held in the widgets, in logik_ and in ok_.
 */
#include "quotes/ui/Zk4ReAnbotCopyFrm.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <QVBoxLayout>

#include "base/core/InputSettings.h"
#include "grid/core/GridTypes.h"
#include "grid/ui/ResizeReportingGrid.h"
#include "ui/core/DialogFrameMetrics.h"
#include "ui/widgets/CommandConnect.h"
#include "ui/widgets/FormAdaptation.h"
#include "ui/widgets/FormLayout.h"
#include "ui/widgets/MaskedLineEdit.h"
#include "ui/widgets/WindowHelp.h"

Zk4ReAnbotCopyFrm::Zk4ReAnbotCopyFrm(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                          Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint) {
    setObjectName(QStringLiteral("Zk4ReAnbotCopyFrm"));
    setModal(true);
    setWindowTitle(QStringLiteral("Anbot kopieren"));
    // Form_Load replaces the first two titles with those from logik_.texte(); the third is set
    // just here.
    const char* const rahmen[] = {"Anbot auswählen", "Neue Rechnungsnummer eingeben", "Übernahmeoptionen"};
    for (int i = 0; i < 3; ++i) {
        frm[size_t(i)] = new QGroupBox(QString::fromUtf8(rahmen[i]), this);
        frm[size_t(i)]->setObjectName(QStringLiteral("frm_%1").arg(i));
    }

    // The grid is given the model inside logik_, the same one whose column width spaltenFuellen
    // sets.
    auto* liste = new zk::grid::ResizeReportingGrid(frm[0], &logik_.grid());
    SS = liste;
    SS->setObjectName(QStringLiteral("SS"));
    SS->installEventFilter(this);
    liste->afterResize = [this] { spaltenFuellen(); };
    (new QVBoxLayout(frm[0]))->addWidget(SS);

    Im = new zk::MaskedLineEdit(frm[1]);
    Im->setObjectName(QStringLiteral("Im"));
    Im->setTag(QStringLiteral("M"));
    Im->setModus(QStringLiteral("M"));
    Im->setMaxLength(10);
    auto* nummer = new QHBoxLayout(frm[1]);
    nummer->addWidget(Im);
    nummer->addStretch(1);

    const char* const haken[] = {"Anbotsmengen", "Anbotsmengenberechnung"};
    auto* optionen = new QGridLayout(frm[2]);
    for (int i = 0; i < 2; ++i) {
        chk[size_t(i)] = new QCheckBox(QString::fromUtf8(haken[i]), frm[2]);
        chk[size_t(i)]->setObjectName(QStringLiteral("chk_%1").arg(i));
        // Checked once, at construction. Form_Load does not set the boxes or option buttons again,
        // so a dialog object shown twice keeps the user's last choice.
        chk[size_t(i)]->setChecked(true);
        optionen->addWidget(chk[size_t(i)], i, 0, 1, 2);
    }
    const char* const texte[] = {"Text ´Anbot [Nummer]´ in Rechnungsfeld", "erstellt"};
    for (int i = 0; i < 2; ++i) {
        lbl[size_t(i)] = new QLabel(QString::fromUtf8(texte[i]), frm[2]);
        lbl[size_t(i)]->setObjectName(QStringLiteral("lbl_%1").arg(i));
    }
    optionen->addWidget(lbl[0], 2, 0, 1, 2);
    const char* const felder[] = {"Für", "Leistungszeitraum", "Vertragsgrundlagen", "Rechnungsunterlagen"};
    // The four options take grid rows 3 to 6, between lbl[0] in row 2 and lbl[1] in row 7.
    for (int i = 0; i < 4; ++i) {
        optBtn[size_t(i)] = new QRadioButton(QString::fromUtf8(felder[i]), frm[2]);
        optBtn[size_t(i)]->setObjectName(QStringLiteral("optBtn"));
        // The four buttons share one object name; the Index property tells them apart.
        optBtn[size_t(i)]->setProperty("Index", i);
        optionen->addWidget(optBtn[size_t(i)], 3 + i, 1);
    }
    optBtn[3]->setChecked(true);
    optionen->addWidget(lbl[1], 7, 0, 1, 2);
    // The option buttons stand indented under their heading.
    optionen->setColumnMinimumWidth(0, zk::DialogTwips::Zoomed(240));
    optionen->setColumnStretch(1, 1);
    // Hidden until Form_Load knows from t.rechnungsText whether the invoice text applies to this
    // copy.
    for (QWidget* w : {static_cast<QWidget*>(lbl[0]), static_cast<QWidget*>(lbl[1])}) w->setVisible(false);
    for (QRadioButton* b : optBtn) b->setVisible(false);

    const char* const knoepfe[] = {"&Ok", "&Abbrechen"};
    auto* unten = new QHBoxLayout;
    unten->addStretch(1);
    for (int i = 0; i < 2; ++i) {
        Cmd[size_t(i)] = new QPushButton(QString::fromUtf8(knoepfe[i]), this);
        Cmd[size_t(i)]->setObjectName(QStringLiteral("Cmd_%1").arg(i));
        // A push button in a dialog is auto-default unless told otherwise, and would take Enter
        // away from "&Ok" once it has the focus.
        Cmd[size_t(i)]->setAutoDefault(false);
        Cmd[size_t(i)]->setMinimumWidth(zk::DialogTwips::Zoomed(1155));
        unten->addWidget(Cmd[size_t(i)]);
        zk::ConnectCommand(Cmd[size_t(i)], &QPushButton::clicked, this, [this, i] { Cmd_Click(i); });
    }

    Cmd[0]->setDefault(true);  // Enter confirms
    auto* haupt = new QVBoxLayout(this);
    // Holds the window at the layout's size hint: it shrinks when the invoice text rows are
    // hidden, and the minimum sizes set below decide how large it gets.
    haupt->setSizeConstraint(QLayout::SetFixedSize);
    haupt->addWidget(frm[0], 1);
    haupt->addWidget(frm[1]);
    haupt->addWidget(frm[2]);
    haupt->addLayout(unten);

    connect(SS, &zk::grid::GridWidget::cellDoubleClicked, this, [this](int, int row) { SS_DblClick(row); });

    SS->setMinimumSize(zk::DialogTwips::Zoomed(5700), zk::DialogTwips::Zoomed(2895));
    Im->setMinimumWidth(zk::DialogTwips::Zoomed(1455));
}

// Reads the field, not vorschlag_: a number given to setPZFRNr comes back from here only after
// Form_Load has put it into the field.
QString Zk4ReAnbotCopyFrm::pZFRNr() const { return Im->boxText(); }

bool Zk4ReAnbotCopyFrm::CopyAnbotsMengen() const { return chk[0]->isChecked(); }

bool Zk4ReAnbotCopyFrm::CopyAnbotsMengenBer() const { return chk[1]->isChecked(); }

// Goes by the check mark, not by visibility. With the options hidden the result is still 3 from
// the constructor's preselection, so the value alone does not tell whether the text was offered.
qint32 Zk4ReAnbotCopyFrm::TextInReFeld() const {
    for (int i = 0; i < 4; ++i)
        if (optBtn[size_t(i)]->isChecked()) return i;
    return -1;
}

// A caller may call Form_Load itself and then change the selection or the number; geladen_ keeps
// this from loading a second time and losing those changes.
void Zk4ReAnbotCopyFrm::showEvent(QShowEvent* event) {
    // Loaded at every showing, unless the caller loaded it just before.
    if (!geladen_) Form_Load();
    QDialog::showEvent(event);
    // Once the layout has given the grid its size.
    QTimer::singleShot(0, this, [this] { spaltenFuellen(); });
}

void Zk4ReAnbotCopyFrm::changeEvent(QEvent* event) {
    QDialog::changeEvent(event);
    // The title column fills the grid's visible width whenever the window becomes active.
    if (event->type() == QEvent::ActivationChange && isActiveWindow()) spaltenFuellen();
}

void Zk4ReAnbotCopyFrm::Form_Load() {
    geladen_ = true;
    // Every showing starts unconfirmed.
    ok_ = false;
    BIBModul01::L_FormAnpassen(*this);
    const Zk4ReAnbotCopyTexte t = logik_.texte();
    setWindowTitle(t.caption);
    frm[0]->setTitle(t.auswahl);
    frm[1]->setTitle(t.nummer);
    chk[0]->setText(t.mengen);
    chk[1]->setText(t.berechnung);
    lbl[0]->setText(t.textFeld);
    lbl[0]->setVisible(t.rechnungsText);
    lbl[1]->setVisible(t.rechnungsText);
    for (QRadioButton* b : optBtn) b->setVisible(t.rechnungsText);
    // Characters typed in an earlier showing must not run on into the search in the new list.
    logik_.TippenLeeren();
    logik_.ListeFuellen();
    Im->setBoxText(vorschlag_);
    // Applies the pending layout now, because the next call reads the grid's width and the
    // centring needs the final window size.
    layout()->activate();
    spaltenFuellen();
    BIBModul01::L_FormZentrieren(*this);
    SS->setFocus();
}

void Zk4ReAnbotCopyFrm::spaltenFuellen() {
    // The title column takes what the view has left beside the first two.
    zk::grid::GridModel& g = logik_.grid();
    const int frei = SS->viewport()->width() - zk::grid::GridWidget::columnPixels(g.colWidth(1)) -
                     zk::grid::GridWidget::columnPixels(g.colWidth(2));
    // For example, a view 400 pixels wide with first columns of 90 and 70 pixels leaves 240; these
    // become character units, less 0.1 so that the column ends just short of the edge. A very
    // small or negative rest gives 3 units.
    g.setColWidth(3, std::max(3.0, zk::grid::GridWidget::charUnits(frei) - 0.1));
}

// Only copies the row's number into the number field, where it can be edited; the dialog stays
// open. A row without a number leaves the field as it is.
void Zk4ReAnbotCopyFrm::SS_DblClick(int row) {
    const QString nummer = logik_.ZeilenNummer(row);
    if (!nummer.isEmpty()) Im->setBoxText(nummer);
}

// accept() and reject() both end here, so the flag is cleared whichever way the dialog closes.
void Zk4ReAnbotCopyFrm::done(int result) {
    geladen_ = false;
    QDialog::done(result);
}

void Zk4ReAnbotCopyFrm::Cmd_Click(int index) {
    if (index == 0) {
        // Set before accept(), so that it already holds when the closing is reported. Cancelling
        // needs no counterpart, as Form_Load has set it to false.
        ok_ = true;
        accept();
        return;
    }
    reject();
}

void Zk4ReAnbotCopyFrm::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_F1 && event->modifiers() == Qt::NoModifier) {
        // The object name given in the constructor is also the help key, so renaming the dialog
        // changes which help is looked up.
        zk::WindowHelp::current().show(objectName(), 0);
        event->accept();
        return;
    }
    if (event->key() == Qt::Key_Escape) {
        reject();
        return;
    }
    QDialog::keyPressEvent(event);
}

bool Zk4ReAnbotCopyFrm::eventFilter(QObject* watched, QEvent* event) {
    if (watched == SS && event->type() == QEvent::KeyPress) {
        auto* k = static_cast<QKeyEvent*>(event);
        switch (k->key()) {
            case Qt::Key_Up:
            case Qt::Key_Down:
            case Qt::Key_PageUp:
            // Moving by key ends the typed search; the key still goes on to the grid, which does
            // the moving.
            case Qt::Key_PageDown: logik_.TippenLeeren(); break;
            default:
                // Characters from the space (32) upwards go to the search and are used up here.
                // Enter, whose text is code 13, passes on, as do Ctrl and Alt combinations.
                if (!k->text().isEmpty() && k->text().at(0).unicode() >= 32 &&
                    !(k->modifiers() & (Qt::ControlModifier | Qt::AltModifier))) {
                    // The grid follows the active row the search sets.
                    for (const QChar c : k->text()) logik_.Tippen(c);
                    return true;
                }
                break;
        }
    }
    return QDialog::eventFilter(watched, event);
}
