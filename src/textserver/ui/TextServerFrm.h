// The editor window of a text server: the document on the rich-text
// control with ruler, button bar and status bar, and the menus File, Edit,
// Insert (a merge field of the committed table, a text module) and Address.
//
// The hidden-menu mask of the server hides the entries of these bits:
// 1 Save, 2 Save as, 4 Print, 8 Preview, 16 Close, 32 Insert merge field,
// 128 Insert text module, 256 the Address menu; other bits hide nothing.
#pragma once

#include <QAction>
#include <QMenu>
#include <QWidget>

#include "textserver/core/TextServer.h"

namespace zk::richtext {
class RichTextControl;
class RichTextRuler;
class RichTextButtonBar;
class RichTextStatusBar;
}  // namespace zk::richtext

class TextServerFrm : public QWidget {
    Q_OBJECT
public:
    static constexpr qint32 kMenuSave = 1;
    static constexpr qint32 kMenuSaveAs = 2;
    static constexpr qint32 kMenuPrint = 4;
    static constexpr qint32 kMenuPreview = 8;
    static constexpr qint32 kMenuClose = 16;
    static constexpr qint32 kMenuField = 32;
    static constexpr qint32 kMenuTextModule = 128;
    static constexpr qint32 kMenuAddress = 256;

    explicit TextServerFrm(zk::textserver::TextServer& server, QWidget* parent = nullptr);
    ~TextServerFrm() override;

    // Takes over the server's current document, fields and hidden menus.
    void refresh();

    zk::richtext::RichTextControl* Txt = nullptr;
    zk::richtext::RichTextRuler* Ruler = nullptr;
    zk::richtext::RichTextButtonBar* Buttons = nullptr;
    zk::richtext::RichTextStatusBar* Status = nullptr;
    QMenu* MenuFile = nullptr;
    QMenu* MenuEdit = nullptr;
    QMenu* MenuInsert = nullptr;
    QMenu* MenuFields = nullptr;
    QMenu* MenuAddress = nullptr;
    QAction* ActSave = nullptr;
    QAction* ActSaveAs = nullptr;
    QAction* ActPrint = nullptr;
    QAction* ActPreview = nullptr;
    QAction* ActClose = nullptr;
    QAction* ActTextModule = nullptr;
    QAction* ActAddress = nullptr;

    // The actions of the field menu, one per committed field, by Name.
    QAction* fieldAction(const QString& name) const;
    // What the editor's File entries do (the tests call them too). A
    // document without a file asks for one; a failed save is told.
    bool save();
    bool saveAs(const QString& path);
    bool askAndSaveAs();
    void insertField(int id);
    void insertTextModule();
    void changeAddress();

protected:
    // Closing the window closes the server's document, after asking
    // whether to save a changed one.
    void closeEvent(QCloseEvent* event) override;

private:
    bool mayClose();
    void buildMenus();
    void syncCursorToServer();
    void syncCursorFromServer();
    // Tells the user when `saved` is false; gives it back.
    static bool reported(bool saved);

    zk::textserver::TextServer& server_;
};
