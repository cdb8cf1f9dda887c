#include "shell/ui/ToolbarPictures.h"

#include <QApplication>
#include <QFileInfo>
#include <QStyle>

#include "base/core/FolderSettings.h"
#include "base/core/Paths.h"
#include "shell/ui/DrawnToolbarPictures.h"

namespace zk {

namespace ToolbarPicturesDetail {

struct Bild {
    int nummer;
    const char* thema;              // name in the freedesktop icon theme
    QStyle::StandardPixmap ersatz;  // the style's picture where the theme has none
};

// Numbers as the windows' toolbar tables use them.
constexpr Bild kBilder[] = {
    {2, "document-edit", QStyle::SP_FileDialogDetailedView},               // edit, open the positions
    {3, "edit-find", QStyle::SP_FileDialogContentsView},                   // search by number (F2)
    {4, "edit-find-replace", QStyle::SP_FileDialogListView},               // search by text (F3)
    {5, "edit-copy", QStyle::SP_FileLinkIcon},                             // copy
    {9, "go-first", QStyle::SP_MediaSkipBackward},                         // first record
    {10, "go-previous", QStyle::SP_ArrowUp},                               // page up
    {11, "go-next", QStyle::SP_ArrowDown},                                 // page down
    {12, "go-last", QStyle::SP_MediaSkipForward},                          // last record
    {13, "edit-delete", QStyle::SP_DialogDiscardButton},                   // delete a line
    {17, "document-print", QStyle::SP_ComputerIcon},                       // print
    {18, "document-properties", QStyle::SP_FileDialogInfoView},            // header data
    {19, "edit-undo", QStyle::SP_ArrowBack},                               // undo
    {20, "edit-redo", QStyle::SP_ArrowForward},                            // redo
    {21, "document-open", QStyle::SP_DialogOpenButton},                    // read in (packed project)
    {22, "document-save", QStyle::SP_DialogSaveButton},                    // save to (packed project)
    {25, "edit-delete", QStyle::SP_TrashIcon},                             // delete the record
    {30, "document-new", QStyle::SP_FileIcon},                             // create
    {31, "folder-open", QStyle::SP_DirOpenIcon},                           // change project
    {32, "document-save", QStyle::SP_DialogSaveButton},                    // save in between
    {34, "help-contents", QStyle::SP_DialogHelpButton},                    // help
    {36, "format-text-direction-ltr", QStyle::SP_FileDialogDetailedView},  // control characters
    {43, "x-office-address-book", QStyle::SP_DirHomeIcon},                 // address management
    {44, "edit-rename", QStyle::SP_FileDialogNewFolder},                   // rename
    {47, "go-jump", QStyle::SP_DirOpenIcon},                               // change to (the project)
    {57, "tools-check-spelling", QStyle::SP_DialogApplyButton},            // spell check
    {63, "document-print-preview", QStyle::SP_FileDialogInfoView},         // single label
    {76, "text-x-generic", QStyle::SP_FileDialogContentsView},             // the record has a long text
    {78, "document-send", QStyle::SP_DialogOkButton},                      // link to a CRM account
    {83, "go-up", QStyle::SP_ArrowUp},                                     // move up
    {84, "go-down", QStyle::SP_ArrowDown},                                 // move down
    {93, "x-office-document", QStyle::SP_FileIcon},                        // master sheet
    {104, "applications-internet", QStyle::SP_DriveNetIcon},               // web page
    {110, "dialog-information", QStyle::SP_MessageBoxInformation},         // information
};

}  // namespace ToolbarPicturesDetail

QIcon ToolbarPicture(int nummer) {
    if (QIcon eigenes = DrawnToolbarPicture(nummer); !eigenes.isNull()) return eigenes;
    for (const auto& b : ToolbarPicturesDetail::kBilder) {
        if (b.nummer != nummer) continue;
        const QIcon thema = QIcon::fromTheme(QString::fromLatin1(b.thema));
        if (!thema.isNull()) return thema;
        return QApplication::style()->standardIcon(b.ersatz);
    }
    return {};
}

QIcon WindowSymbol(const QString& name) {
    const QString datei = BIBModul01::MitSlash(folderSettings().glExePf) +
                          QStringLiteral("quickmenu/icons/") + name + QStringLiteral(".svg");
    return QFileInfo::exists(datei) ? QIcon(datei) : QIcon();
}

}  // namespace zk
