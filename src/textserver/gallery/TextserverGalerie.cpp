/*
 * Registers two windows in the shell's gallery, each with sample data built when its entry is
 * opened. The template manager gets a temporary folder with two saved templates, which the shared
 * folder setting is pointed to before the window is created. The editor window gets a server with
 * a short letter, some fields and a billing table. In both cases the sample data is made a child
 * of the window, so it lasts as long as the window and goes with it.
 */
#include "textserver/gallery/TextserverGalerie.h"

#include <QTemporaryDir>

#include "base/core/FolderSettings.h"
#include "shell/hooks/ShellHooks.h"
#include "textserver/core/TXAllgCls.h"
#include "textserver/ui/TextServerFrm.h"
#include "textserver/window/TXVorlManagerFrm.h"
#include "ui/core/WindowGallery.h"

namespace TextserverGalerieDetail {

// A template folder with two address print templates, lasting as long as `owner`.
QString Beispielordner(QObject& owner) {
    // QTemporaryDir removes its folder when it is deleted, so it lives on the heap and is deleted
    // when the owner is destroyed.
    auto* dir = new QTemporaryDir;
    QObject::connect(&owner, &QObject::destroyed, [dir] { delete dir; });
    // File names are appended directly to this string, so it needs the slash at its end.
    const QString folder = dir->path() + QLatin1Char('/');
    zk::folderSettings().glDocVorlPf = folder;
    for (const char* name : {"Anschreiben", "Mahnung Baustelle"}) {
        TXAllgCls tx;
        std::shared_ptr<zk::textserver::TextServer> server;
        const QString path = folder + QString::fromLatin1(name) + QStringLiteral(".AdDrVo");
        // The server pointer is empty before this call and is filled by it, so the call has to
        // come before any text is inserted.
        tx.EditTxFile(2, path, 128, false, {}, folder, server, 2, true, {}, 0, true, 3, {}, {}, true, false);
        server->InsertText(QStringLiteral("Sehr geehrte Damen und Herren,\n"));
        server->InsertField(2004);
        server->SaveAs(path, 3);
    }
    return folder;
}

// The sample server of the editor window, kept by the window.
class Beispielserver : public QObject {
public:
    explicit Beispielserver(QObject* parent) : QObject(parent) {
        tx.EditTxFile(2, {}, 128, false, {}, {}, server, 2, true, {}, 0, true, 3, {}, {}, true, false);
        server->InsertText(QStringLiteral("An "));
        server->InsertField(2004);
        server->InsertText(QStringLiteral("\n"));
        server->InsertField(2007);
        server->InsertText(QStringLiteral("\n"));
        server->InsertField(2009);
        server->InsertText(QStringLiteral(" "));
        server->InsertField(2010);
        server->InsertText(QStringLiteral("\n\nSehr geehrte Damen und Herren,\n"));
        // A table as the billing fields insert it: four columns, a rule below the first row.
        server->TableInsert(1, 2, 4, -1);
        const char* const zellen[2][4] = {{"Summe netto", "", "", "10.000,00"},
                                          {"MwSt. 20 %", "", "", "2.000,00"}};
        for (int r = 1; r <= 2; ++r) {
            for (int c = 1; c <= 4; ++c) {
                server->TableCellText(1, r, c, QString::fromUtf8(zellen[r - 1][c - 1]));
                // The first column is twice as wide as the others, which gives 3629 + 3 × 1814 =
                // 9071 for the whole table.
                server->TableCellAttribute(1, r, c, 1, c == 1 ? 3629 : 1814);
            }
        }
        for (int c = 1; c <= 4; ++c) server->TableCellAttribute(1, 1, c, 8, 30);
        // TableCellStart counts from 1 and SelStart from 0, hence the minus one here and for the
        // second row.
        server->SelStart(server->TableCellStart(1, 1, 4) - 1);
        server->SelLength(server->TableCellLength(1, 1, 4));
        server->Alignment(1);
        server->SelStart(server->TableCellStart(1, 2, 4) - 1);
        server->Alignment(1);
        // Takes the caret out of the table, so the window does not open with it in an amount cell.
        server->SelStart(server->Text().size());
    }
    // Declared before the server, so it is destroyed after it.
    TXAllgCls tx;
    std::shared_ptr<zk::textserver::TextServer> server;
};

}  // namespace TextserverGalerieDetail

void TextserverGalerie(zk::ShellHooks& shell) {
    zk::WindowGallery& galerie = shell.gallery();
    galerie.add(QStringLiteral("TXVorlManagerFrm"), []() -> std::unique_ptr<QObject> {
        auto owner = std::make_unique<QObject>();
        TextserverGalerieDetail::Beispielordner(*owner);
        auto frm = std::make_unique<TXVorlManagerFrm>();
        frm->setVisibleDocTypes(128);
        // release() hands the owner to the window. It is then deleted as the window's child, and
        // its destroyed signal removes the template folder.
        owner.release()->setParent(frm.get());
        return frm;
    });
    galerie.add(QStringLiteral("TextServerFrm"), []() -> std::unique_ptr<QObject> {
        // The window works on a reference to this server. Children are deleted in the QObject
        // destructor, after the members of the derived window, so the server is still there while
        // those are destroyed.
        auto* beispiel = new TextserverGalerieDetail::Beispielserver(nullptr);
        auto frm = std::make_unique<TextServerFrm>(*beispiel->server);
        beispiel->setParent(frm.get());  // goes after the window's own members
        frm->setWindowTitle(QStringLiteral("Anschreiben.AdDrVo"));
        return frm;
    });
}
