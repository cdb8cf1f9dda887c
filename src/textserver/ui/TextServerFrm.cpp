/*
 * Shows one text server's document in a window and turns the menu commands into calls on that
 * server, which supplies the document, its cursor, the page setup and the merge fields. refresh
 * pulls that state into the controls and has to run again when the server gets another document,
 * other fields or another menu mask. Commands that insert at the cursor hand the cursor to the
 * server first and fetch it back afterwards. Saving, from the menu or from the question on
 * closing, ends in one place that tells a failure. The server is held by reference, so it has to
 * outlive the window's use.
 */
#include "textserver/ui/TextServerFrm.h"

#include <QCloseEvent>
#include <QFileInfo>
#include <QMenuBar>
#include <QVBoxLayout>

#include <optional>

#include "base/core/FolderSettings.h"
#include "base/core/TextCatalogue.h"
#include "base/platform/Interaction.h"
#include "base/platform/SaveTarget.h"
#include "richtext/ui/RichTextButtonBar.h"
#include "richtext/ui/RichTextControl.h"
#include "richtext/ui/RichTextRuler.h"
#include "richtext/ui/RichTextStatusBar.h"
#include "shell/core/DialogRoutines.h"
#include "ui/widgets/FormAdaptation.h"

// The order matters: the controls and the four menus have to exist before buildMenus, which adds
// to the menus and takes Txt as the context of the edit entries. refresh comes last because it
// uses the controls, the field menu and the actions.
TextServerFrm::TextServerFrm(zk::textserver::TextServer& server, QWidget* parent)
    : QWidget(parent, Qt::Window), server_(server) {
    setObjectName(QStringLiteral("TextServerFrm"));
    Txt = new zk::richtext::RichTextControl(this);
    Txt->setObjectName(QStringLiteral("Txt"));
    Ruler = new zk::richtext::RichTextRuler(this);
    Buttons = new zk::richtext::RichTextButtonBar(this);
    Status = new zk::richtext::RichTextStatusBar(this);
    auto* menus = new QMenuBar(this);
    MenuFile = menus->addMenu(zk::Txt(61000));
    MenuEdit = menus->addMenu(zk::Txt(61001));
    MenuInsert = menus->addMenu(zk::Txt(61002));
    MenuAddress = menus->addMenu(zk::Txt(61003));
    buildMenus();
    connect(Status, &zk::richtext::RichTextStatusBar::zoomStep, this, [this](int schritt) {
        // The status bar reports only a step; the new zoom is worked out from the control's
        // present one. Status bar and ruler are brought up to date afterwards, when the control
        // already has the new value.
        Txt->setZoom(BIBModul01::ZoomSchrittWert(schritt, Txt->zoom()));
        Status->refresh();
        Ruler->update();
    });

    auto* layout = new QVBoxLayout(this);
    layout->setMenuBar(menus);
    layout->addWidget(Buttons);
    layout->addWidget(Ruler);
    layout->addWidget(Txt, 1);
    layout->addWidget(Status);
    BIBModul01::L_FormAnpassen(*this);
    refresh();
}

TextServerFrm::~TextServerFrm() = default;

void TextServerFrm::buildMenus() {
    ActSave = MenuFile->addAction(zk::Txt(61010), this, [this] { save(); });
    ActSaveAs = MenuFile->addAction(zk::Txt(61011), this, [this] { askAndSaveAs(); });
    ActPrint = MenuFile->addAction(zk::Txt(61012), this, [this] { server_.Print(false); });
    ActPreview = MenuFile->addAction(zk::Txt(61013), this, [this] { server_.Print(true); });
    MenuFile->addSeparator();
    ActClose = MenuFile->addAction(zk::Txt(61014), this, [this] { close(); });

    // With Txt as context object, these connections end together with the control they act on.
    MenuEdit->addAction(zk::Txt(61020), Txt, [this] { Txt->undo(); });
    MenuEdit->addAction(zk::Txt(61021), Txt, [this] { Txt->redo(); });
    MenuEdit->addSeparator();
    MenuEdit->addAction(zk::Txt(61022), Txt, [this] { Txt->cut(); });
    MenuEdit->addAction(zk::Txt(61023), Txt, [this] { Txt->copy(); });
    MenuEdit->addAction(zk::Txt(61024), Txt, [this] { Txt->paste(); });
    MenuEdit->addAction(zk::Txt(61025), Txt, [this] { Txt->selectAll(); });

    MenuFields = MenuInsert->addMenu(zk::Txt(61030));
    ActTextModule = MenuInsert->addAction(zk::Txt(61031), this, [this] { insertTextModule(); });
    ActAddress = MenuAddress->addAction(zk::Txt(61032), this, [this] { changeAddress(); });
}

// May be called as often as needed: setDocument runs only when the server has another document
// than the one shown, while page size, margins, field menu and visibility are set anew on each
// call.
void TextServerFrm::refresh() {
    if (Txt->document() != &server_.Document()) Txt->setDocument(&server_.Document());
    const zk::rtf::PageSetup page = server_.Page();
    Txt->setPageWidth(page.paperWidth);
    Txt->setPageHeight(page.paperHeight);
    zk::richtext::RichTextControl::Margins margins;
    margins.left = page.marginLeft;
    margins.right = page.marginRight;
    margins.top = page.marginTop;
    margins.bottom = page.marginBottom;
    Txt->setPageMargins(margins);
    Ruler->setControl(Txt);
    Buttons->setControl(Txt);
    Status->setControl(Txt);

    // Clearing the menu deletes its old actions, so a pointer got from fieldAction is not to be
    // kept across a refresh.
    MenuFields->clear();
    for (const zk::textserver::FeldV3& f : server_.Fields()) {
        // The id is captured by value, because the action outlives the loop and its reference to
        // the field.
        const int id = f.Id;
        QAction* a = MenuFields->addAction(f.Name, this, [this, id] { insertField(id); });
        a->setData(id);
    }
    // Each bit hides one entry: a mask of 5 (1 + 4) hides Save and Print and leaves the rest
    // visible. The Save bit also matters in mayClose.
    const qint32 hidden = server_.Setup().hiddenMenus;
    ActSave->setVisible(!(hidden & kMenuSave));
    ActSaveAs->setVisible(!(hidden & kMenuSaveAs));
    ActPrint->setVisible(!(hidden & kMenuPrint));
    ActPreview->setVisible(!(hidden & kMenuPreview));
    ActClose->setVisible(!(hidden & kMenuClose));
    // The submenu goes as a whole, either by its bit or because there is no field to offer.
    MenuFields->menuAction()->setVisible(!(hidden & kMenuField) && !server_.Fields().isEmpty());
    ActTextModule->setVisible(!(hidden & kMenuTextModule));
    MenuAddress->menuAction()->setVisible(!(hidden & kMenuAddress));
}

// Compares the whole text, case included, and gives the first match when two fields share a name;
// null when none has it.
QAction* TextServerFrm::fieldAction(const QString& name) const {
    for (QAction* a : MenuFields->actions())
        if (a->text() == name) return a;
    return nullptr;
}

// Together with syncCursorFromServer this brackets a server call that inserts: without the first
// the server would work at an old position, without the second the control would keep its own
// cursor.
void TextServerFrm::syncCursorToServer() { server_.Cursor() = Txt->textCursor(); }

void TextServerFrm::syncCursorFromServer() { Txt->setTextCursor(server_.Cursor()); }

// A document without a file yet asks for its name, as "Save as" does.
bool TextServerFrm::save() {
    if (server_.FileName().isEmpty()) return askAndSaveAs();
    return reported(server_.Save());
}

// The format is RTF whatever ending the path has.
bool TextServerFrm::saveAs(const QString& path) {
    return reported(server_.SaveAs(path, zk::textserver::kFormatRtf));
}

// False means that nothing was saved, be it a cancelled chooser, a refused target or a failed
// save; mayClose then keeps the window open.
bool TextServerFrm::askAndSaveAs() {
    zk::FileRequest frage;
    frage.kind = zk::FileRequest::Save;
    // The menu text serves as the title without its accelerator mark and dots: "Save &as ..."
    // becomes "Save as".
    frage.title = zk::Txt(61011).remove(QLatin1Char('&')).remove(QStringLiteral(" ...")).trimmed();
    frage.fileName = server_.FileName();
    // A document without a file starts in the server's default folder, else in the templates' folder.
    frage.folder = server_.Setup().defaultFolder.isEmpty() ? zk::folderSettings().glDocVorlPf
                                                           : server_.Setup().defaultFolder;
    // The kind's own files first, so that the template is saved with its
    // ending and the choosers of its kind list it; a name typed without an
    // ending gets the kind's.
    const QString endung = server_.Setup().extension[0];
    // The pattern is a star followed directly by the ending, so the ending has to bring its own
    // dot: ".abc" gives "(*.abc)". A kind without an ending leaves the filter unset.
    if (!endung.isEmpty())
        frage.filter = server_.Setup().docTypeDescription + QStringLiteral(" (*") + endung +
                       QStringLiteral(");;") + zk::Txt(98505);
    const std::optional<QString> path = zk::Interaction::current().chooseFile(frage);
    if (!path || path->isEmpty()) return false;
    // Whatever follows the last dot counts as an ending: "letter.v2" is saved under that very
    // name, while "letter" goes on to get the kind's ending.
    if (endung.isEmpty() || !QFileInfo(*path).suffix().isEmpty()) return saveAs(*path);
    // The completed name differs from the one chosen, so SaveTarget gets both and may give no
    // target, which counts as not saved.
    const std::optional<QString> ziel = zk::SaveTarget(*path, zk::WithEnding(*path, endung));
    return ziel && saveAs(*ziel);
}

bool TextServerFrm::reported(bool saved) {
    if (!saved) zk::MsgBox(zk::Txt(24225), zk::MsgStyle::vbExclamation);
    return saved;
}

void TextServerFrm::insertField(int id) {
    syncCursorToServer();
    server_.InsertField(id);
    syncCursorFromServer();
}

void TextServerFrm::insertTextModule() {
    syncCursorToServer();
    server_.InsertTextModule();
    syncCursorFromServer();
}

void TextServerFrm::changeAddress() {
    server_.ChangeAdrMatch();
    Txt->viewport()->update();
}

// A document changed since it was shown or saved is not closed without
// asking: "Ja" saves it (a save cancelled or failed keeps the window open),
// "Nein" discards it, "Abbrechen" keeps editing.
bool TextServerFrm::mayClose() {
    // Nothing to ask when the window is hidden, the server's state is 0 or the document is
    // unmodified.
    if (!isVisible() || server_.State() == 0 || !server_.Document().isModified()) return true;
    if (server_.Setup().hiddenMenus & kMenuSave) return true;  // the caller keeps the document
    switch (zk::MsgBox(zk::Txt(61052), zk::MsgStyle::vbYesNoCancel | zk::MsgStyle::vbQuestion)) {
        case zk::MsgAnswer::vbYes: return save();
        case zk::MsgAnswer::vbNo: return true;
        default: return false;
    }
}

// An ignored event leaves window and document as they are. Once closing is allowed, the document
// is closed too, unless the state is already 0.
void TextServerFrm::closeEvent(QCloseEvent* event) {
    if (!mayClose()) {
        event->ignore();
        return;
    }
    QWidget::closeEvent(event);
    if (server_.State() != 0) server_.CloseDocument();  // hides this window
}
