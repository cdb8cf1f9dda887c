/*
 * Edits the project list in a grid of one column. The constructor fills the rows from the list
 * file, the event filter turns F2 and Delete into changes of the active row, and done() writes all
 * rows back before the dialog closes. Changes live in the grid alone until then.
 */
#include "crm/ui/Zk4CRMProjListeFrm.h"

#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "base/core/AppHelper.h"
#include "base/core/CurrentProject.h"
#include "base/core/PathSplit.h"
#include "base/core/TextCatalogue.h"
#include "base/platform/Interaction.h"
#include "crm/core/KundenbeziehungsProjekte.h"
#include "grid/core/GridCells.h"
#include "grid/ui/GridWidget.h"
#include "ui/widgets/CommandConnect.h"
#include "ui/widgets/FormAdaptation.h"

Zk4CRMProjListeFrm::Zk4CRMProjListeFrm(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("Zk4CRMProjListeFrm"));
    setWindowTitle(QStringLiteral("Kundenbeziehungsprojekte"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint);
    lbl0 = new QLabel(
        QStringLiteral(
            "Projekte welche für die Kundenbeziehungsübersicht verwendet werden sollten mit [F2] auswählen."),
        this);
    lbl0->setObjectName(QStringLiteral("lbl0"));
    lbl0->setWordWrap(true);
    SS = new zk::grid::GridWidget(this);
    SS->setObjectName(QStringLiteral("SS"));
    // The keys go to the grid while it has the focus, so the dialog has to filter them there.
    SS->installEventFilter(this);
    cmdEnd = new QPushButton(QStringLiteral("&Beenden"), this);
    cmdEnd->setObjectName(QStringLiteral("cmdEnd"));
    // Goes through the overridden done(), so the button saves like the other ways of closing.
    zk::ConnectCommand(cmdEnd, &QPushButton::clicked, this, [this] { done(0); });
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(lbl0);
    layout->addWidget(SS, 1);
    auto* knopf = new QHBoxLayout;
    knopf->addStretch(1);
    knopf->addWidget(cmdEnd);
    layout->addLayout(knopf);
    resize(6840 / 15, 4080 / 15);

    const QStringList zeilen = zk::crm::ProjListeLesen(modZk4_01::CRMProjListePfad());
    zk::grid::GridModel& g = SS->grid();
    g.setRedraw(false);
    g.setMaxCols(1);
    // A short list is filled up with blank rows to the minimum, which gives room for new projects;
    // a longer one gets exactly as many rows as it has lines.
    g.setMaxRows(std::max<int>(zk::crm::kProjListeMindestZeilen, int(zeilen.size())));
    g.setOperationMode(2);  // row mode
    g.setText(1, 0, QStringLiteral("Projekt"));
    for (int r = 0; r < zeilen.size(); ++r) g.setText(1, r + 1, zeilen[r]);
    g.setActiveCell(1, 1);
    g.setRedraw(true);
    BIBModul01::L_FormAnpassen(*this);
}

void Zk4CRMProjListeFrm::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    // Done at showing, after the base class, because the column is fitted to the grid's width and
    // the constructor runs before the layout has set it.
    BIBModul01::SetSSFillColumn(SS->grid(), 1);
}

// Blank rows are included, so the position of a project in the list is kept.
QStringList Zk4CRMProjListeFrm::Zeilen() const {
    QStringList z;
    const zk::grid::GridModel& g = SS->grid();
    for (int r = 1; r <= g.maxRows(); ++r) z << g.text(1, r);
    return z;
}

void Zk4CRMProjListeFrm::ProjektWaehlen() {
    zk::grid::GridModel& g = SS->grid();
    const int zeile = g.activeRow();
    if (zeile < 1 || zeile > g.maxRows()) return;
    zk::FileRequest anfrage;
    anfrage.kind = zk::FileRequest::Open;
    anfrage.title = windowTitle();
    QString ordner, name, ext, laufwerk;
    // The file dialog starts in the folder of the current project.
    BIBModul01::PfadZerlegen(zk::currentProject().gProjekt, ordner, name, ext, laufwerk);
    anfrage.folder = ordner;
    anfrage.filter = QStringLiteral("Ferroxprojekt (*.Z5F *.z5f)");
    const std::optional<QString> datei = zk::Interaction::current().chooseFile(anfrage);
    // A cancelled dialog or a blank name leaves the row as it was.
    if (!datei || datei->trimmed().isEmpty()) return;
    g.setText(1, zeile, zk::crm::ProjektAusDatei(*datei));
}

// Returning true keeps the key from the grid. Only the bare keys count: Shift+F2, for one, is
// passed on.
bool Zk4CRMProjListeFrm::eventFilter(QObject* watched, QEvent* e) {
    if (watched == SS && e->type() == QEvent::KeyPress) {
        const auto* k = static_cast<QKeyEvent*>(e);
        if (k->key() == Qt::Key_F2 && k->modifiers() == Qt::NoModifier) {
            ProjektWaehlen();
            return true;
        }
        if (k->key() == Qt::Key_Delete && k->modifiers() == Qt::NoModifier) {
            zk::grid::GridModel& g = SS->grid();
            if (g.activeRow() >= 1 && g.activeRow() <= g.maxRows()) g.setText(1, g.activeRow(), QString());
            return true;
        }
    }
    return QDialog::eventFilter(watched, e);
}

// The result says whether the dialog may close, not whether the list was written. After a failed
// write, Retry gives false and keeps the dialog open with its rows, so the next closing tries
// again; Cancel gives true and closes without saving.
bool Zk4CRMProjListeFrm::Speichern() {
    const QString pfad = modZk4_01::CRMProjListePfad();
    if (zk::crm::ProjListeSchreiben(pfad, Zeilen())) return true;
    const int antwort =
        zk::MsgBox(zk::AppHelper::FillPlaceholders(zk::Txt(99505), {pfad}).replace(u'¶', u'\n'),
                   zk::MsgStyle::vbRetryCancel | zk::MsgStyle::vbExclamation, windowTitle());
    return antwort != zk::MsgAnswer::vbRetry;
}

void Zk4CRMProjListeFrm::done(int r) {
    // Saving comes first, because the base call hides the dialog and ends it with the result.
    if (!Speichern()) return;
    QDialog::done(r);
}
