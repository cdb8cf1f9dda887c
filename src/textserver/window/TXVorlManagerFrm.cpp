/*
 * Lists the template files of the chosen kinds and runs the commands on them, leaving rows,
 * sorting, name checks and paths to logik_ and the editing to text servers. Menus, toolbar, popup
 * and list lead to the same few methods, which take the selected row's key as the file name in the
 * template folder. A command that changes files re-reads the folder and refills the list instead
 * of patching single rows. Handlers of opened templates are kept in handlers_, so that their
 * editors can stay open and report a save back to this window. The window's layout is loaded at
 * the first showing and stored on closing.
 */
#include "textserver/window/TXVorlManagerFrm.h"

#include <QHeaderView>

#include <QKeyEvent>
#include <QMenuBar>
#include <QVBoxLayout>
#include <algorithm>

#include "base/core/TextCatalogue.h"
#include "base/files/ShellFileOperation.h"
#include "base/platform/Interaction.h"
#include "ui/core/DialogFrameMetrics.h"
#include "ui/dialogs/FreieFormelDialogs.h"
#include "ui/widgets/FormAdaptation.h"
#include "ui/widgets/FormLayout.h"

namespace TXVorlManagerFrmDetail {

// Cancelling and confirming an empty name both give an empty string; the callers take that as the
// wish to stop.
QString AskName(const QString& caption, const QString& prompt, const QString& preset) {
    qint16 ok = 0;
    const QString name = FreieFormel::InputBoxZeigen(caption, prompt, preset, 255, QStringLiteral("F"), ok);
    return ok ? name : QString();
}

}  // namespace TXVorlManagerFrmDetail

// build has to come first, since setting the kinds fills the "new" submenu and the list that it
// makes.
TXVorlManagerFrm::TXVorlManagerFrm(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("TXVorlManagerFrm"));
    setWindowFlag(Qt::WindowMaximizeButtonHint, false);
    setWindowTitle(zk::Txt(26295));
    build();
    setVisibleDocTypes(128);
}

TXVorlManagerFrm::~TXVorlManagerFrm() = default;

void TXVorlManagerFrm::build() {
    auto* menus = new QMenuBar(this);
    menuDatei = menus->addMenu(zk::Txt(2295));
    menDateiNeu = menuDatei->addMenu(zk::Txt(2355));
    // The entries that act on the selected template: enabled only with one.
    const auto mitAuswahl = [this](QAction* a) {
        // Collects the action for updateActions and hands it back, so that a call can be wrapped
        // around addAction.
        mitAuswahl_.push_back(a);
        return a;
    };
    mitAuswahl(menuDatei->addAction(zk::Txt(7150) + QStringLiteral(" ..."), this, [this] { OpenVorlage(); }));
    menuDatei->addSeparator();
    QMenu* drucken = menuDatei->addMenu(zk::Txt(1085));
    mitAuswahl(drucken->addAction(zk::Txt(4845), this, [this] { PrintVorlage(true); }));
    mitAuswahl(drucken->addAction(zk::Txt(4840), this, [this] { PrintVorlage(false); }));
    menuDatei->addSeparator();
    menuDatei->addAction(zk::Txt(35), this, [this] { close(); });
    menuBearbeiten = menus->addMenu(zk::Txt(50));
    // The shortcuts are given only here; the popup repeats the entries without them, so that each
    // key stays bound to one action.
    mitAuswahl(menuBearbeiten->addAction(zk::Txt(1420), QKeySequence(Qt::CTRL | Qt::Key_C), this,
                                         [this] { CopyVorlage(); }));
    mitAuswahl(menuBearbeiten->addAction(zk::Txt(1430), QKeySequence(Qt::Key_F2), this,
                                         [this] { RenameVorlage(); }));
    mitAuswahl(menuBearbeiten->addAction(zk::Txt(1425), QKeySequence(Qt::Key_Delete), this,
                                         [this] { DeleteVorlage(); }));
    menuPopup = new QMenu(this);
    mitAuswahl(menuPopup->addAction(zk::Txt(7150) + QStringLiteral(" ..."), this, [this] { OpenVorlage(); }));
    menuPopup->addSeparator();
    mitAuswahl(menuPopup->addAction(zk::Txt(1420), this, [this] { CopyVorlage(); }));
    mitAuswahl(menuPopup->addAction(zk::Txt(1430), this, [this] { RenameVorlage(); }));
    mitAuswahl(menuPopup->addAction(zk::Txt(1425), this, [this] { DeleteVorlage(); }));

    Toolbar = new QToolBar(this);
    // The key becomes the object name, by which a button can be found; one catalogue text serves
    // as caption and tooltip.
    const auto button = [this](const char* key, int tip, auto run) {
        QAction* a = Toolbar->addAction(zk::Txt(tip), this, run);
        a->setObjectName(QString::fromLatin1(key));
        a->setToolTip(zk::Txt(tip));
        return a;
    };
    // Creates the first visible kind and needs no selection, so it stays enabled. With no visible
    // kind, index 0 is out of range and NewVorlage returns at once.
    button("ID_NEW", 25485, [this] { NewVorlage(0); });
    mitAuswahl(button("ID_OPEN", 2860, [this] { OpenVorlage(); }));
    Toolbar->addSeparator();
    mitAuswahl(button("ID_DELETE", 26300, [this] { DeleteVorlage(); }));
    mitAuswahl(button("ID_COPY", 26305, [this] { CopyVorlage(); }));
    Toolbar->addSeparator();
    mitAuswahl(button("ID_PRINT", 26310, [this] { PrintVorlage(false); }));
    mitAuswahl(button("ID_PREVIEW", 24955, [this] { PrintVorlage(true); }));

    ListView = new QTreeWidget(this);
    ListView->setObjectName(QStringLiteral("ListView"));
    ListView->setColumnCount(3);
    ListView->setHeaderLabels({zk::Txt(24930), zk::Txt(18445), zk::Txt(1600)});
    ListView->setRootIsDecorated(false);
    ListView->setSelectionMode(QAbstractItemView::SingleSelection);
    // Rows are not edited in place: a new name has to go through RenameVorlage, which also moves
    // the file.
    ListView->setEditTriggers(QAbstractItemView::NoEditTriggers);
    ListView->setContextMenuPolicy(Qt::CustomContextMenu);
    ListView->header()->setSectionsClickable(true);
    connect(ListView->header(), &QHeaderView::sectionClicked, this, [this](int c) { SortByColumn(c); });
    connect(ListView, &QTreeWidget::itemDoubleClicked, this, [this] { OpenVorlage(); });
    // Both signals are needed, because selectedKey depends on the current row and on whether it is
    // selected, and either can change without the other.
    connect(ListView, &QTreeWidget::itemSelectionChanged, this, [this] { updateActions(); });
    connect(ListView, &QTreeWidget::currentItemChanged, this, [this] { updateActions(); });
    connect(ListView, &QWidget::customContextMenuRequested, this, [this](const QPoint& at) {
        // The position is in viewport coordinates, so the viewport maps it to the screen. Empty
        // space below the rows opens no popup.
        if (ListView->itemAt(at)) menuPopup->popup(ListView->viewport()->mapToGlobal(at));
    });

    auto* layout = new QVBoxLayout(this);
    layout->setMenuBar(menus);
    layout->addWidget(Toolbar);
    layout->addWidget(ListView, 1);
    BIBModul01::L_FormAnpassen(*this);
    // Stretching the last section is switched off so that the name column alone takes the spare
    // width.
    ListView->header()->setStretchLastSection(false);
    ListView->header()->setSectionResizeMode(0, QHeaderView::Stretch);
    // Kind and date as wide as the user leaves them (kept with the window's
    // layout); the name takes the rest.
    ListView->header()->setSectionResizeMode(1, QHeaderView::Interactive);
    ListView->header()->setSectionResizeMode(2, QHeaderView::Interactive);
    ListView->setMinimumWidth(zk::DialogTwips::Zoomed(6000));
    // the designed size, at least as wide as the toolbar's buttons
    layout->activate();
    // A toolbar hint of 700 pixels with a left margin of 9 asks for 700 + 2 * 9 = 718; the larger
    // of that and the designed width is used.
    resize(std::max(zk::DialogTwips::Px(9000),
                    Toolbar->sizeHint().width() + 2 * layout->contentsMargins().left()),
           zk::DialogTwips::Px(5500));
}

// Replaces the logic object as a whole. The submenu's entries hold positions in its list of
// visible kinds, so they are rebuilt with it; old entries would point at other kinds.
void TXVorlManagerFrm::setVisibleDocTypes(int mask) {
    visible_ = mask;
    logik_ = TXVorlManagerLogik(mask);
    menDateiNeu->clear();
    const auto& kinds = logik_.VisDocTypes();
    for (int i = 0; i < int(kinds.size()); ++i)
        menDateiNeu->addAction(kinds[size_t(i)].Description, this, [this, i] { NewVorlage(i); });
    ReadDeckblaetter();
}

void TXVorlManagerFrm::ReadDeckblaetter() {
    logik_.ReadDeckblaetter();
    fillList();
}

// The selected key is read before clear, which deletes the items, and its row is selected again if
// the key is still listed. After a rename the old key is gone, so nothing is selected.
void TXVorlManagerFrm::fillList() {
    const QString selected = selectedKey();
    ListView->clear();
    for (const TXVorlManagerLogik::Zeile& z : logik_.Zeilen()) {
        auto* item = new QTreeWidgetItem(ListView, {z.text, z.typ, z.datum});
        item->setData(0, Qt::UserRole, z.key);
        if (z.key == selected) ListView->setCurrentItem(item);
    }
    // Called explicitly, so that the entries are right also when no row was selected again.
    updateActions();
}

void TXVorlManagerFrm::updateActions() {
    const bool ausgewaehlt = !selectedKey().isEmpty();
    for (QAction* a : mitAuswahl_) a->setEnabled(ausgewaehlt);
}

void TXVorlManagerFrm::SortByColumn(int column) {
    logik_.Sortieren(column);
    fillList();
}

// A row can be current without being selected, for instance after it was deselected; that gives an
// empty key, which the commands take as nothing to do.
QString TXVorlManagerFrm::selectedKey() const {
    const QTreeWidgetItem* item = ListView->currentItem();
    return item && item->isSelected() ? item->data(0, Qt::UserRole).toString() : QString();
}

// Does not check the selection; transfer calls it only after selectedKey gave a key.
QString TXVorlManagerFrm::selectedText() const {
    const QTreeWidgetItem* item = ListView->currentItem();
    return item ? item->text(0) : QString();
}

// Takes ownership and links the handler to this window. The index is set after the push, so it
// counts from 1: the first handler gets 1, the second 2. No handler is removed while the window
// lives, so an index keeps its meaning.
void TXVorlManagerFrm::keep(std::unique_ptr<TXAllgCls> handler) {
    handler->SetTxDokuVWObjRef(this);
    handlers_.push_back(std::move(handler));
    handlers_.back()->Index(qint32(handlers_.size()));
}

// Index and path are not needed, since the whole folder is read again.
void TXVorlManagerFrm::OnTXSDocumentSaved(qint32& index, QString& filePath) {
    Q_UNUSED(index)
    Q_UNUSED(filePath)
    ReadDeckblaetter();
}

// A template of that name is not replaced without asking.
void TXVorlManagerFrm::NewVorlage(int visibleKind) {
    const auto& kinds = logik_.VisDocTypes();
    // The index counts the visible kinds, as the submenu does, not the bits of the mask.
    if (visibleKind < 0 || visibleKind >= int(kinds.size())) return;
    const TXVorlManagerLogik::DocTypeInfo& kind = kinds[size_t(visibleKind)];
    const QString name = TXVorlManagerFrmDetail::AskName(kind.Description, zk::Txt(26285), QString());
    if (name.isEmpty()) return;
    QString path;
    const auto ask = [](const QString& file) {
        return zk::MsgBox(zk::Txt(61050).replace(QStringLiteral("{1}"), file), zk::MsgStyle::vbYesNo) ==
               zk::MsgAnswer::vbYes;
    };
    // Checks the name, puts the full path into path and calls ask where a question is due. An
    // invalid name is told to the user; "Behalten" ends quietly, because the user has just
    // answered.
    const TXVorlManagerLogik::Neu neu = TXVorlManagerLogik::NeuPruefen(name, kind, ask, path);
    if (neu == TXVorlManagerLogik::Neu::Ungueltig) {
        zk::MsgBox(zk::Txt(61051), zk::MsgStyle::vbExclamation);
        return;
    }
    if (neu == TXVorlManagerLogik::Neu::Behalten) return;
    auto handler = std::make_unique<TXAllgCls>();
    std::shared_ptr<zk::textserver::TextServer> server = zk::textserver::CreateTextServer();
    handler->EditTxFile(2, path, kind.DocType, true, QString(), TXVorlManagerLogik::Ordner(), server, 2, true,
                        QString(), 22, false, 3, QString(), QString(), true, false);
    // The file has to be written before the folder is read, or the new template would not be
    // listed. The handler is linked to this window only in keep, so the list is re-read here
    // explicitly.
    server->SaveAs(path, 3);
    ReadDeckblaetter();
    keep(std::move(handler));
}

// The handler goes to keep because the editor stays open after this method returns.
void TXVorlManagerFrm::OpenVorlage() {
    const QString key = selectedKey();
    if (key.isEmpty()) return;
    auto handler = std::make_unique<TXAllgCls>();
    std::shared_ptr<zk::textserver::TextServer> server;
    handler->EditTxFile(1, TXVorlManagerLogik::Ordner() + key, 0, true, QString(),
                        TXVorlManagerLogik::Ordner(), server, 2, true, QString(), 0, false, 3, QString(),
                        QString(), true, false);
    keep(std::move(handler));
}

// Works with a handler of its own that ends with the call: it is not linked to this window and
// does not appear in DocHandlers.
void TXVorlManagerFrm::PrintVorlage(bool preview) {
    const QString key = selectedKey();
    if (key.isEmpty()) return;
    TXAllgCls handler;
    std::shared_ptr<zk::textserver::TextServer> server = zk::textserver::CreateTextServer();
    // Printing depends on the result 1; with another result nothing is sent to the printer or
    // preview.
    if (handler.EditTxFile(1, TXVorlManagerLogik::Ordner() + key, 0, false, QString(), QString(), server, 2,
                           true, QString(), 0, true, 3, QString(), QString(), true, false) == 1)
        server->Print(preview);
}

// Copy and rename in one: both ask for a name, build the target path and run a shell operation,
// differing in the texts, the preset and the operation.
void TXVorlManagerFrm::transfer(bool move) {
    const QString key = selectedKey();
    if (key.isEmpty()) return;
    // A rename starts from the present name, a copy from an empty field.
    const QString name = TXVorlManagerFrmDetail::AskName(
        zk::Txt(move ? 26315 : 26305), zk::Txt(move ? 24985 : 24975), move ? selectedText() : QString());
    if (name.isEmpty()) return;
    const QString source = TXVorlManagerLogik::Ordner() + key;
    // The ending comes from the source's kind, so the user types the bare name and the file stays
    // a template of that kind. An empty path means that the name cannot be used.
    const QString target = TXVorlManagerLogik::Pfad(name, logik_.GetDocTypeOfFile(source).Extension);
    if (target.isEmpty()) {
        zk::MsgBox(zk::Txt(61051), zk::MsgStyle::vbExclamation);
        return;
    }
    // The shell takes paths as a list closed by an extra null character, which QChar(0) appends.
    BIBModul01::ShellFileOperation(source + QChar(0), target + QChar(0),
                                   move ? BIBModul01::ShellOp::FO_MOVE : BIBModul01::ShellOp::FO_COPY, 0,
                                   BIBModul01::ShellFlag::FOF_ALLOWUNDO, true);
    ReadDeckblaetter();
}

void TXVorlManagerFrm::CopyVorlage() { transfer(false); }

void TXVorlManagerFrm::RenameVorlage() { transfer(true); }

// The undo flag asks the shell to keep the deletion reversible where it can. The list is read
// again whatever the outcome, so it shows what is really in the folder.
void TXVorlManagerFrm::DeleteVorlage() {
    const QString key = selectedKey();
    if (key.isEmpty()) return;
    BIBModul01::ShellFileOperation(TXVorlManagerLogik::Ordner() + key + QChar(0), QString(),
                                   BIBModul01::ShellOp::FO_DELETE, 0, BIBModul01::ShellFlag::FOF_ALLOWUNDO,
                                   false);
    ReadDeckblaetter();
}

void TXVorlManagerFrm::keyPressEvent(QKeyEvent* event) {
    // Enter opens the template only while the list has the focus, and returns early so that the
    // dialog does not also act on the key.
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) && ListView->hasFocus()) {
        OpenVorlage();
        return;
    }
    QDialog::keyPressEvent(event);  // Esc closes
}

// The first showing: kind and date as wide as their texts, then the place,
// size and column widths the window had when it was last closed.
void TXVorlManagerFrm::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // Later showings keep the place and widths the user has set since.
    if (layoutGeladen_) return;
    layoutGeladen_ = true;
    ListView->resizeColumnToContents(1);
    ListView->resizeColumnToContents(2);
    BIBModul01::L_FormLayoutLaden(*this);
}

// A window that was never shown has no layout of the user's, and storing it would overwrite the
// saved one. The layout is stored before the base class hides the window.
void TXVorlManagerFrm::done(int result) {
    if (layoutGeladen_) BIBModul01::L_FormLayoutSpeichern(*this);
    QDialog::done(result);
}
