/*
 * Lets the user pick a source and a target price list and starts the copy. Both choices go to
 * logik_, which alone decides through okAktiv whether OK may be pressed; the labels only show
 * them. kopieren locks both buttons while logik_ works, then closes the dialog on success or
 * explains the failure and keeps it open with the choices intact.
 */
#include "pricelist/ui/frmZk4PrLiCopy.h"

#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QToolButton>

#include "base/core/AppHelper.h"
#include "base/core/TextCatalogue.h"
#include "base/platform/Interaction.h"
#include "grid/ui/ToolbarBuilder.h"
#include "pricelist/core/PreislisteDatei.h"
#include "pricelist/ui/ListDialogParts.h"
#include "ui/core/DialogFrameMetrics.h"
#include "ui/widgets/CommandConnect.h"

namespace frmZk4PrLiCopyDetail {

// A sunken label that looks like an input field but cannot be typed into; long paths wrap instead
// of widening the dialog.
QLabel* Rahmen(QWidget* parent, const QString& name) {
    auto* l = new QLabel(parent);
    l->setObjectName(name);
    l->setFrameShape(QFrame::Panel);
    l->setFrameShadow(QFrame::Sunken);
    l->setWordWrap(true);
    l->setMinimumWidth(zk::DialogTwips::Zoomed(4500));
    return l;
}

QToolButton* Bildknopf(QWidget* parent, const QString& name, int bild) {
    auto* b = new QToolButton(parent);
    b->setObjectName(name);
    // The picture source may be unset, or may return an empty icon. In both cases the button falls
    // back to three dots, so it is never blank.
    if (const auto& f = zk::grid::ToolbarPictureSourceSlot::get().picture) b->setIcon(f(bild));
    if (b->icon().isNull()) b->setText(QStringLiteral("..."));
    return b;
}

}  // namespace frmZk4PrLiCopyDetail

frmZk4PrLiCopy::frmZk4PrLiCopy(QWidget* parent) : QDialog(parent) {
    namespace D = zk::pricelist::ListDialogParts;
    setObjectName(QStringLiteral("frmZk4PrLiCopy"));
    setWindowTitle(QStringLiteral("Preisliste kopieren"));
    LQuelle = frmZk4PrLiCopyDetail::Rahmen(this, QStringLiteral("LQuelle"));
    LZiel = frmZk4PrLiCopyDetail::Rahmen(this, QStringLiteral("LZiel"));
    CmdQuelle = frmZk4PrLiCopyDetail::Bildknopf(this, QStringLiteral("CmdQuelle"), 2);
    CmdZiel = frmZk4PrLiCopyDetail::Bildknopf(this, QStringLiteral("CmdZiel"), 2);
    CmdOk = D::Knopf(this, 820, QStringLiteral("CmdOk"));
    CmdAbbrechen = D::Knopf(this, 815, QStringLiteral("CmdAbbrechen"));
    // Nothing has been chosen yet; waehlen enables the button once logik_ has what it needs.
    CmdOk->setEnabled(false);
    CmdOk->setDefault(true);
    auto* g = new QGridLayout(this);
    g->addWidget(new QLabel(QStringLiteral("Quelle auswählen"), this), 0, 0);
    g->addWidget(LQuelle, 0, 1);
    g->addWidget(CmdQuelle, 0, 2);
    g->addWidget(new QLabel(QStringLiteral("Ziel eingeben"), this), 1, 0);
    g->addWidget(LZiel, 1, 1);
    g->addWidget(CmdZiel, 1, 2);
    g->addLayout(D::Knopfzeile({CmdOk, CmdAbbrechen}), 2, 0, 1, 3);
    zk::ConnectCommand(CmdQuelle, &QToolButton::clicked, this, [this] { waehlen(true); });
    zk::ConnectCommand(CmdZiel, &QToolButton::clicked, this, [this] { waehlen(false); });
    zk::ConnectCommand(CmdOk, &QPushButton::clicked, this, [this] { kopieren(); });
    zk::ConnectCommand(CmdAbbrechen, &QPushButton::clicked, this, &QDialog::reject);
    D::Fertig(*this);
}

void frmZk4PrLiCopy::waehlen(bool quelle) {
    CmdOk->setEnabled(false);
    zk::FileRequest frage;
    // The source is asked for as a file to open, the target as a file to save, so that a name not
    // yet in use can be entered.
    frage.kind = quelle ? zk::FileRequest::Open : zk::FileRequest::Save;
    frage.title =
        quelle ? QStringLiteral("Preisliste auswählen") : QStringLiteral("Preislistenname eingeben");
    frage.folder = zk::pricelist::ListenOrdner();
    frage.filter = zk::Txt(93020) + QStringLiteral(" (*.ZMP *.zmp)");
    const std::optional<QString> datei = zk::Interaction::current().chooseFile(frage);
    // A cancelled chooser gives no value or an empty one; the earlier choice and its label then
    // stay as they were.
    if (datei && !datei->isEmpty()) {
        if (quelle) {
            logik_.quelleGewaehlt(*datei);
            LQuelle->setText(*datei);
        } else {
            logik_.zielGewaehlt(*datei);
            LZiel->setText(*datei);
        }
    }
    // Reached after a cancel too, which restores OK if the earlier choices still allow it.
    CmdOk->setEnabled(logik_.okAktiv());
}

void frmZk4PrLiCopy::kopieren() {
    // Neither button can be pressed during the copy, so it is not started twice or abandoned
    // through Cancel halfway.
    CmdOk->setEnabled(false);
    CmdAbbrechen->setEnabled(false);
    const Zk4PrLiCopyLogik::Ergebnis e = logik_.kopieren();
    if (e == Zk4PrLiCopyLogik::Ergebnis::Kopiert) {
        // Done: the user hears so and the dialog has done its work.
        zk::MsgBox(zk::AppHelper::FillPlaceholders(zk::Txt(93485), {LQuelle->text(), LZiel->text()}),
                   zk::MsgStyle::vbInformation, windowTitle());
        CmdAbbrechen->setEnabled(true);
        accept();
        return;
    }
    // Results other than Kopiert end here, with the text logik_ has for them. The dialog stays
    // open so that another source or target can be chosen.
    zk::MsgBox(logik_.meldung(e), zk::MsgStyle::vbExclamation, QStringLiteral("Achtung"));
    CmdOk->setEnabled(logik_.okAktiv());  // the user may try again
    CmdAbbrechen->setEnabled(true);
}

void frmZk4PrLiCopy::keyPressEvent(QKeyEvent* e) {
    // The shared dialog keys come first; only what they leave over reaches QDialog, which handles
    // Enter and Escape.
    if (zk::pricelist::ListDialogParts::Taste(*this, e)) return;
    QDialog::keyPressEvent(e);
}
