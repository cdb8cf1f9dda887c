/*
 * Lets the user pick a source project file, tick groups and kinds, and start the import into the
 * current project's search tables. The ticks live in the logic, not in the tree: a click is handed
 * to the logic and the whole tree is then redrawn from it. Ok is disabled until a source has been
 * accepted. The import runs with a print engine that collects the log, then the totals are
 * reported, the log is shown and the window closes.
 */
#include "searchtables/ui/SuchTabImportFrm.h"

#include <QCheckBox>
#include <QFileInfo>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "base/core/FolderSettings.h"
#include "base/core/ImportBilanz.h"
#include "base/core/PathSplit.h"
#include "base/core/TextCatalogue.h"
#include "base/platform/ImportBilanzMeldung.h"
#include "base/platform/Interaction.h"
#include "printengine/core/PrintEngine.h"
#include "shell/hooks/MainWindowService.h"
#include "ui/core/DialogFrameMetrics.h"
#include "ui/widgets/CommandConnect.h"
#include "ui/widgets/FormAdaptation.h"

namespace SuchTabImportFrmDetail {

constexpr int kIndexRolle = Qt::UserRole + 1;  // the node's index in the logic's tree

}  // namespace SuchTabImportFrmDetail

SuchTabImportFrm::SuchTabImportFrm(QWidget* parent) : QDialog(parent) {
    namespace D = SuchTabImportFrmDetail;
    setObjectName(QStringLiteral("SuchTabImportFrm"));
    // The title bar gets no close button, because CustomizeWindowHint drops the default hints and
    // only the title is asked for again. Together with the swallowed Escape in keyPressEvent this
    // leaves the two buttons as the way out.
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                   Qt::CustomizeWindowHint);
    setWindowTitle(zk::Txt(41200));

    TqFrame1 = new QGroupBox(zk::Txt(7800), this);
    TqFrame1->setObjectName(QStringLiteral("TqFrame1"));
    TqLabel1 = new QLabel(TqFrame1);
    TqLabel1->setObjectName(QStringLiteral("TqLabel1"));
    TqLabel1->setFrameShape(QFrame::StyledPanel);
    Command2 = new QPushButton(QStringLiteral("..."), TqFrame1);
    Command2->setObjectName(QStringLiteral("Command2"));
    // Without this the button would become the dialog's default while it has the focus, and Enter
    // would open the chooser instead of pressing Ok.
    Command2->setAutoDefault(false);
    auto* quelle = new QHBoxLayout(TqFrame1);
    quelle->addWidget(TqLabel1, 1);
    quelle->addWidget(Command2);
    zk::ConnectCommand(Command2, &QPushButton::clicked, this, [this] { QuelleWaehlen(); });

    TqLabel2 = new QLabel(zk::Txt(3250), this);
    TqLabel2->setObjectName(QStringLiteral("TqLabel2"));
    TreeView = new QTreeWidget(this);
    TreeView->setObjectName(QStringLiteral("TreeView"));
    TreeView->setHeaderHidden(true);
    TreeView->setRootIsDecorated(true);
    // Relies on the logic listing a group before its kinds: a node with gruppe below 0 becomes a
    // top-level item, and the nodes after it hang under it until the next such node. A kind listed
    // first would get a null parent and appear nowhere in the tree.
    QTreeWidgetItem* gruppe = nullptr;
    const QList<SuchTabImportLogik::Knoten>& baum = logik_.Baum();
    for (int i = 0; i < baum.size(); ++i) {
        const SuchTabImportLogik::Knoten& k = baum.at(i);
        auto* item = k.gruppe < 0 ? new QTreeWidgetItem(TreeView) : new QTreeWidgetItem(gruppe);
        if (k.gruppe < 0) gruppe = item;
        item->setText(0, k.text);
        item->setData(0, Qt::UserRole, k.schluessel);
        // The position in Baum() is what Angehakt and HakenZeigen use to get from an item back to
        // its node, so the list must keep its order while the window lives.
        item->setData(0, D::kIndexRolle, i);
        item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsUserCheckable);
        item->setCheckState(0, Qt::Unchecked);
    }
    // Connected only after the tree is filled, since setting texts and check states above would
    // otherwise already call Angehakt for each item.
    connect(TreeView, &QTreeWidget::itemChanged, this,
            [this](QTreeWidgetItem* item, int) { Angehakt(item); });

    Check1[0] = new QCheckBox(zk::Txt(41205), this);
    Check1[1] = new QCheckBox(zk::Txt(41210), this);
    for (int i = 0; i < 2; ++i) Check1[i]->setObjectName(QStringLiteral("Check1(%1)").arg(i));
    Check1[1]->setChecked(true);
    Command1[1] = new QPushButton(zk::Txt(820), this);
    Command1[0] = new QPushButton(zk::Txt(815), this);
    for (int i = 0; i < 2; ++i) Command1[i]->setObjectName(QStringLiteral("Command1(%1)").arg(i));
    Command1[1]->setEnabled(false);
    Command1[1]->setDefault(true);
    zk::ConnectCommand(Command1[1], &QPushButton::clicked, this, [this] { Importieren(); });
    zk::ConnectCommand(Command1[0], &QPushButton::clicked, this, &QDialog::reject);

    auto* knoepfe = new QHBoxLayout;
    knoepfe->addStretch(1);
    knoepfe->addWidget(Command1[1]);
    knoepfe->addWidget(Command1[0]);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(TqFrame1);
    layout->addWidget(TqLabel2);
    layout->addWidget(TreeView, 1);
    layout->addWidget(Check1[0]);
    layout->addWidget(Check1[1]);
    layout->addLayout(knoepfe);
    BIBModul01::L_FormAnpassen(*this);
    // The window is held at the layout's size hint, so the minimum sizes below decide how large it
    // becomes.
    layout->setSizeConstraint(QLayout::SetFixedSize);
    TreeView->setMinimumSize(zk::DialogTwips::Zoomed(5235), zk::DialogTwips::Zoomed(3195));
    TqLabel1->setMinimumWidth(zk::DialogTwips::Zoomed(4455));
    for (QPushButton* b : Command1) b->setMinimumWidth(zk::DialogTwips::Zoomed(1275));
}

// Passes a user's tick to the logic and shows what the logic makes of it, because one tick can
// concern other nodes too. A group, for example, stays unticked when only one of its two kinds is
// ticked.
void SuchTabImportFrm::Angehakt(QTreeWidgetItem* item) {
    namespace D = SuchTabImportFrmDetail;
    if (zeigt_ || !item) return;
    logik_.Anhaken(item->data(0, D::kIndexRolle).toInt(), item->checkState(0) == Qt::Checked);
    HakenZeigen();
}

void SuchTabImportFrm::HakenZeigen() {
    namespace D = SuchTabImportFrmDetail;
    // setCheckState emits itemChanged at once, which leads back into Angehakt; the flag makes it
    // return there, so a redraw is not taken for clicks.
    zeigt_ = true;
    for (QTreeWidgetItemIterator it(TreeView); *it; ++it) {
        const int i = (*it)->data(0, D::kIndexRolle).toInt();
        (*it)->setCheckState(0, logik_.Baum().at(i).angehakt ? Qt::Checked : Qt::Unchecked);
    }
    zeigt_ = false;
}

void SuchTabImportFrm::QuelleWaehlen() {
    zk::FileRequest frage;
    frage.kind = zk::FileRequest::Open;
    frage.title = zk::Txt(1710);
    frage.folder = zk::folderSettings().glPrjPf;
    frage.filter = zk::Txt(97509);
    if (const std::optional<QString> datei = zk::Interaction::current().chooseFile(frage))
        QuelleUebernehmen(*datei);
}

// The logic decides whether the file is accepted. On a refusal nothing in the window changes, so
// an Ok button enabled by an earlier choice stays enabled.
bool SuchTabImportFrm::QuelleUebernehmen(const QString& pfad) {
    if (logik_.QuelleWaehlen(pfad) != SuchTabImportLogik::Wahl::Uebernommen) return false;
    TqLabel1->setText(BIBModul01::PfadKuerzen(logik_.Quelle()));
    TqLabel1->setToolTip(logik_.Quelle());
    Command1[1]->setEnabled(true);
    TreeView->setEnabled(true);
    return true;
}

void SuchTabImportFrm::Importieren() {
    logik_.Aktualisieren = Check1[0]->isChecked();
    logik_.Einfuegen = Check1[1]->isChecked();
    // Passed to the import and needed again for the viewer, so it has to live until the end of
    // this method.
    zk::print::PrintEngine pp;
    const SuchTabImportLogik::Lauf lauf = logik_.Importieren(pp, 3);
    // In both cases there are no totals and no log to show, and the window stays open for another
    // try.
    if (lauf == SuchTabImportLogik::Lauf::KeineOption || lauf == SuchTabImportLogik::Lauf::Beschaedigt)
        return;
    // What the run took, changed and skipped, also after a stop.
    const zk::ImportBilanz& bilanz = logik_.Bilanz();
    // The information style needs a run that finished and totals without findings, such as 1 new,
    // 0 changed and 0 skipped. A stopped run, or one with findings, gets the exclamation style.
    zk::ImportBilanzZeigen(bilanz.Text(), bilanz,
                           lauf == SuchTabImportLogik::Lauf::Fertig && !bilanz.mitBefunden()
                               ? zk::MsgStyle::vbInformation
                               : zk::MsgStyle::vbExclamation,
                           windowTitle(), QFileInfo(logik_.Quelle()).path());
    // Also reached after a stopped run, so the log is shown and the window closes as accepted then
    // too.
    pp.ShowViewer(true);
    accept();
}

// F1 asks for help under the object name, so the name set in the constructor is also the help key.
void SuchTabImportFrm::keyPressEvent(QKeyEvent* e) {
    if (e->key() == Qt::Key_F1) {
        zk::MainWindowService::current().hilfe(objectName());
        return;
    }
    if (e->key() == Qt::Key_Escape) return;  // left by Ok or cancel only
    QDialog::keyPressEvent(e);
}
