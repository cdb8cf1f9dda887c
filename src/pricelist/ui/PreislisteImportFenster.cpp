/*
 * Builds the frame the import windows share and runs an import from it. A derived constructor
 * passes its texts and file requests, adds its options and labels, and then calls fertig() to lay
 * everything out. The choosers write the names into the labels L[1] and L[3], which are their sole
 * store: Ok, the next chooser and the derived einlesen() read them from there. Ok first checks the
 * target against an open editor, then calls einlesen() and closes the window if the import
 * succeeded.
 */
#include "pricelist/ui/PreislisteImportFenster.h"

#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>

#include "base/core/CurrentProject.h"
#include "base/core/TextCatalogue.h"
#include "base/platform/ImportBilanzMeldung.h"
#include "pricelist/core/PreislistenEditor.h"
#include "pricelist/ui/ListDialogParts.h"
#include "pricelist/ui/PreislisteFenster.h"
#include "ui/core/DialogFrameMetrics.h"
#include "ui/widgets/CommandConnect.h"
#include "ui/widgets/OffeneFenster.h"

namespace PreislisteImportFensterDetail {

// Whether the price-list editor ("Preisliste bearbeiten") of this program is
// open on the price list `ziel` (a chosen name, with or without its ending).
bool ZielImEditor(const QString& ziel) {
    // With no target or no current list there is nothing to compare, and the answer is false.
    const QString liste = zk::currentProject().gPreisliste;
    if (ziel.isEmpty() || liste.isEmpty()) return false;
    // Compares absolute paths without regard to case, so /listen/a and /Listen/A count as the same
    // list.
    const auto gleich = [](const QString& a, const QString& b) {
        return QFileInfo(a).absoluteFilePath().compare(QFileInfo(b).absoluteFilePath(),
                                                       Qt::CaseInsensitive) == 0;
    };
    // BasisPfad is applied to both sides, as the target may carry its ending while the current
    // list is kept without one. A matching name is not enough: an editor that reports bearbeitet()
    // must be open too.
    if (!gleich(zk::pricelist::BasisPfad(ziel), zk::pricelist::BasisPfad(liste))) return false;
    return zk::OffeneFenster::current().finden<zk::pricelist::PreislistenEditor>(
               [](const zk::pricelist::PreislistenEditor& e) { return e.bearbeitet(); }) != nullptr;
}

}  // namespace PreislisteImportFensterDetail

// The file requests are copied because the choosers need them at later clicks, when the Art object
// the derived constructor built for this call is gone.
PreislisteImportFenster::PreislisteImportFenster(const Art& art, QWidget* parent)
    : QDialog(parent), quellDialog_(art.quellDialog), zielDialog_(art.zielDialog) {
    namespace P = zk::pricelist::ListDialogParts;
    setObjectName(QString::fromLatin1(art.name));
    setWindowTitle(QString::fromUtf8(art.titel));
    // All seven labels exist from here on, so a derived constructor may fill L[4] to L[6] before
    // fertig() decides which are shown.
    for (int i = 0; i < int(L.size()); ++i) {
        L[i] = new QLabel(this);
        L[i]->setObjectName(QStringLiteral("L_%1").arg(i));
    }
    L[0]->setText(QString::fromUtf8(art.quelle));
    L[2]->setText(QStringLiteral("Name der Zk4 Preisliste"));
    for (int i : {1, 3}) {
        L[i]->setFrameShape(QFrame::StyledPanel);
        L[i]->setWordWrap(true);
        L[i]->setMinimumWidth(zk::DialogTwips::Zoomed(4500));
    }
    const QStyle::StandardPixmap bilder[] = {QStyle::SP_DialogOpenButton, QStyle::SP_DialogSaveButton};
    for (int i = 0; i < 2; ++i) {
        CSCmd[i] = new QToolButton(this);
        CSCmd[i]->setObjectName(QStringLiteral("CSCmd_%1").arg(i));
        CSCmd[i]->setIcon(style()->standardIcon(bilder[i]));
        zk::ConnectCommand(CSCmd[i], &QToolButton::clicked, this, [this, i] { CSCmd_Click(i); });
    }
    frm = new QGroupBox(QString::fromUtf8(art.rahmen), this);
    frm->setObjectName(QStringLiteral("frm"));
    optionen_ = new QVBoxLayout(frm);
    Cmd[0] = P::Knopf(this, 820, QStringLiteral("Cmd_0"));
    Cmd[1] = P::Knopf(this, 815, QStringLiteral("Cmd_1"));
    // Stays off until CSCmd_Click finds both names filled in.
    Cmd[0]->setEnabled(false);
    Cmd[0]->setDefault(true);
    for (int i = 0; i < 2; ++i)
        zk::ConnectCommand(Cmd[i], &QPushButton::clicked, this, [this, i] { Cmd_Click(i); });
}

// Must come last for the labels: it looks at their texts and "zeigen" properties once, and a label
// left out here is hidden.
void PreislisteImportFenster::fertig() {
    auto* raster = new QGridLayout(this);
    raster->addWidget(L[0], 0, 0, 1, 2);
    raster->addWidget(L[1], 1, 0);
    raster->addWidget(CSCmd[0], 1, 1);
    raster->addWidget(L[2], 2, 0, 1, 2);
    raster->addWidget(L[3], 3, 0);
    raster->addWidget(CSCmd[1], 3, 1);
    raster->addWidget(frm, 4, 0, 1, 2);
    int zeile = 5;
    // A label that is empty now but filled during the run needs the property "zeigen" to get its
    // row. In frmZk4BGImp L[4] has a text and takes row 5, L[5] has the property and takes row 6,
    // L[6] is hidden, and the buttons go to row 7.
    for (int i = 4; i < 7; ++i)
        if (!L[i]->text().isEmpty() || L[i]->property("zeigen").toBool()) {
            L[i]->setWordWrap(true);
            raster->addWidget(L[i], zeile++, 0, 1, 2);
        } else {
            L[i]->hide();
        }
    raster->addLayout(zk::pricelist::ListDialogParts::Knopfzeile({Cmd[0], Cmd[1]}), zeile, 0, 1, 2);
    zk::pricelist::ListDialogParts::Fertig(*this);
}

void PreislisteImportFenster::CSCmd_Click(int index) {
    // A copy, so the folder set below holds for this one call and the stored request keeps its
    // default.
    zk::FileRequest frage = index == 0 ? quellDialog_ : zielDialog_;
    if (index == 0 && !L[1]->text().isEmpty()) frage.folder = QFileInfo(L[1]->text()).path();
    if (index == 1) {
        // The target chooser starts beside the name already chosen, else beside the current price
        // list, else in the folder of the stored request.
        const QString liste = L[3]->text().isEmpty() ? zk::currentProject().gPreisliste : L[3]->text();
        if (!liste.isEmpty()) frage.folder = QFileInfo(liste).path();
    }
    const std::optional<QString> datei = zk::Interaction::current().chooseFile(frage);
    // A cancelled chooser leaves the earlier name standing.
    if (datei && !datei->isEmpty()) L[index == 0 ? 1 : 3]->setText(*datei);
    if (!L[1]->text().isEmpty() && !L[3]->text().isEmpty()) Cmd[0]->setEnabled(true);
}

void PreislisteImportFenster::Cmd_Click(int index) {
    if (index == 0) {
        // The editor holds its list open for writing: the import waits until
        // that window is closed, says so, and keeps the entries.
        if (PreislisteImportFensterDetail::ZielImEditor(L[3]->text())) {
            zk::MsgBox(
                zk::Txt(93714).replace(QStringLiteral("{1}"), QFileInfo(L[3]->text()).completeBaseName()),
                zk::MsgStyle::vbOKOnly | zk::MsgStyle::vbInformation, windowTitle());
            return;
        }
        const zk::pricelist::ImportErgebnis e = einlesen();
        // The message comes while the window is still open. An import that succeeded but has
        // findings gets the exclamation style and closes the window all the same; without a
        // message nothing is shown.
        if (!e.meldung.isEmpty())
            zk::ImportBilanzZeigen(
                e.meldung, e.bilanz,
                e.ok && !e.bilanz.mitBefunden() ? zk::MsgStyle::vbInformation : zk::MsgStyle::vbExclamation,
                windowTitle(), QFileInfo(L[1]->text()).path());
        if (e.ok) accept();  // refused: the window stays with both names, to change one
        return;
    }
    reject();
}

void PreislisteImportFenster::keyPressEvent(QKeyEvent* e) {
    if (e->key() == Qt::Key_Escape && e->modifiers() == Qt::NoModifier) {
        reject();
        return;
    }
    // Keys the shared dialog handling takes do not reach QDialog.
    if (zk::pricelist::ListDialogParts::Taste(*this, e)) return;
    QDialog::keyPressEvent(e);
}
