/*
 * Shows the address list in a table and edits it there. Form_Load fills the list and zellenZeigen
 * copies it into the grid; zellenUebernehmen copies the grid back and has to run before the list
 * sends, stores or moves rows, because typed text is only in the grid until then. Closing and
 * destruction both end in entladen, which stores the list unless the cancel button was used.
 */
#include "quickmenu/ui/INetAdrFrm.h"

#include <QCloseEvent>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include "base/core/TextCatalogue.h"
#include "shell/core/DialogRoutines.h"
#include "shell/hooks/MainWindowHooks.h"
#include "ui/widgets/CommandConnect.h"
#include "ui/widgets/FormAdaptation.h"
#include "ui/widgets/MainWindowAccess.h"

INetAdrFrm::INetAdrFrm(int aktion, zk::MainWindowHooks* host, QWidget* parent)
    : QWidget(parent), liste_(aktion), host_(host) {
    setObjectName(QStringLiteral("INetAdrFrm"));
    setAttribute(Qt::WA_DeleteOnClose);
    // The list's rows run from 1 to kZeilen - 1 and its columns from 1, the grid's from 0, so each
    // access to a cell shifts both by one.
    SS = new QTableWidget(zk::INetAdrListe::kZeilen - 1, 5, this);
    SS->setObjectName(QStringLiteral("SS"));
    SS->installEventFilter(this);
    for (int i = 0; i < 3; ++i) {
        Cmd[i] = new QPushButton(this);
        Cmd[i]->setObjectName(QStringLiteral("Cmd_%1").arg(i));
    }
    auto* knoepfe = new QHBoxLayout;
    knoepfe->addStretch(1);
    knoepfe->addWidget(Cmd[2]);
    knoepfe->addSpacing(8);
    knoepfe->addWidget(Cmd[1]);
    knoepfe->addWidget(Cmd[0]);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(SS, 1);
    layout->addLayout(knoepfe);
    resize(627, 360);  // 9400 x 5400 twips
    zk::ConnectCommand(Cmd[0], &QPushButton::clicked, this, [this] {
        // Set before close(), because close() leads to entladen, which reads it to decide about
        // storing.
        cancel_ = true;
        close();
    });
    zk::ConnectCommand(Cmd[1], &QPushButton::clicked, this, &QWidget::close);
    zk::ConnectCommand(Cmd[2], &QPushButton::clicked, this, &INetAdrFrm::senden);
    Form_Load();
}

// Covers a window deleted without being closed. The grid is still there for entladen, as child
// widgets are deleted only later, by the base class destructor.
INetAdrFrm::~INetAdrFrm() { entladen(); }

void INetAdrFrm::Form_Load() {
    geladen_ = false;
    cancel_ = false;
    if (host_) host_->QMggfWeg();
    BIBModul01::L_FormAnpassen(*this);
    setWindowTitle(liste_.fensterTitel());
    Cmd[2]->setText(liste_.sendenText());
    Cmd[1]->setText(zk::Txt(820));
    Cmd[0]->setText(zk::Txt(815));
    SS->setHorizontalHeaderLabels(
        {zk::Txt(1005), zk::Txt(23015), zk::Txt(14270), QStringLiteral("S"), QStringLiteral("D")});
    SS->setColumnHidden(4, true);
    SS->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    // Must follow the line above, which sets the mode of all columns at once.
    SS->horizontalHeader()->setSectionResizeMode(3, QHeaderView::ResizeToContents);
    liste_.festeZeilenFuellen();
    liste_.lesen();
    zellenZeigen();
    SS->setCurrentCell(0, 0);
    geladen_ = true;
}

void INetAdrFrm::zellenZeigen() {
    QFont link = SS->font();
    link.setUnderline(true);
    for (int row = 1; row < zk::INetAdrListe::kZeilen; ++row) {
        for (int col = 1; col <= 5; ++col) {
            auto* item = new QTableWidgetItem(col <= 4 ? liste_.zelle(row, col) : QString());
            Qt::ItemFlags flags = Qt::ItemIsSelectable | Qt::ItemIsEnabled;
            // Fixed cells stay selectable and enabled and lose only the editable flag, which the
            // F4 key also checks.
            const bool fest = col == 5 || liste_.gesperrt(row, col) || liste_.nurLesen(row, col);
            if (!fest) flags |= Qt::ItemIsEditable;
            item->setFlags(flags);
            if (col == 2) {
                item->setFont(link);
                item->setForeground(Qt::blue);
            }
            SS->setItem(row - 1, col - 1, item);
        }
    }
}

// Cuts each text to its column's length: 1000 characters in column 2, one in column 4 and 60 in
// the others, so 80 characters typed in column 1 are kept as the first 60. A cell without an item
// leaves the list's value as it is.
void INetAdrFrm::zellenUebernehmen() {
    for (int row = 1; row < zk::INetAdrListe::kZeilen; ++row)
        for (int col = 1; col <= 4; ++col)
            if (const QTableWidgetItem* item = SS->item(row - 1, col - 1)) {
                const QString text = item->text();
                liste_.setZelle(row, col, col == 2 ? text.left(1000) : text.left(col == 4 ? 1 : 60));
            }
}

void INetAdrFrm::senden() {
    zellenUebernehmen();
    liste_.senden(SS->currentRow() + 1);
}

bool INetAdrFrm::eventFilter(QObject* watched, QEvent* event) {
    if (watched == SS && event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        const int row = SS->currentRow() + 1;
        if (key->modifiers() == Qt::AltModifier &&
            (key->key() == Qt::Key_Insert || key->key() == Qt::Key_Delete)) {
            // Typed text goes into the list first, because zellenZeigen rebuilds the grid from the
            // list and would lose it.
            zellenUebernehmen();
            const bool geaendert =
                key->key() == Qt::Key_Insert ? liste_.zeileEinfuegen(row) : liste_.zeileLoeschen(row);
            if (geaendert) zellenZeigen();
            return true;
        }
        // Copies the text of the cell above. The first row has none, hence row > 1: in grid row 4,
        // row is 5 and the text comes from grid row 3. Cells that are not editable keep their
        // text.
        if (key->key() == Qt::Key_F4 && key->modifiers() == Qt::NoModifier && row > 1) {
            QTableWidgetItem* item = SS->currentItem();
            const QTableWidgetItem* oben = SS->item(SS->currentRow() - 1, SS->currentColumn());
            if (item && oben && (item->flags() & Qt::ItemIsEditable)) item->setText(oben->text());
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void INetAdrFrm::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape) {
        BIBModul01::EscEntladen(*this);
        return;
    }
    QWidget::keyPressEvent(event);
}

void INetAdrFrm::entladen() {
    // closeEvent comes first and the destructor calls again later; the guard keeps the second call
    // from storing twice and from calling the host again.
    if (entladen_) return;
    entladen_ = true;
    if (!cancel_) {
        zellenUebernehmen();
        liste_.speichern();
    }
    if (host_) host_->QMggfHer(false);
    geladen_ = false;
}

void INetAdrFrm::closeEvent(QCloseEvent* event) {
    entladen();
    QWidget::closeEvent(event);
}

// The window's one instance: an open window is brought to the front and keeps
// its own list kind.
INetAdrFrm* zk::INetAdrZeigen(int aktion, MainWindowHooks* host) {
    // The form deletes itself on closing, and QPointer then turns null, so the next call builds a
    // new window and does not touch the deleted one.
    static QPointer<INetAdrFrm> instanz;
    if (instanz) {
        if (QMdiSubWindow* sub = KindFensterRahmen(*instanz)) sub->setFocus();
        instanz->activateWindow();
        return instanz;
    }
    auto* frm = new INetAdrFrm(aktion, host);
    instanz = frm;
    if (QMdiArea* area = KindFensterFlaeche()) {
        QMdiSubWindow* sub = area->addSubWindow(frm);
        sub->setAttribute(Qt::WA_DeleteOnClose);
        sub->showMaximized();
    } else {
        frm->show();
    }
    return frm;
}
