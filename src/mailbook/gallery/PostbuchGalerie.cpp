/*
 * Offers four windows of the mail book to the gallery, each built when its entry is called. For
 * the two list windows a small book is first written to a temporary folder and its path stored in
 * the user's settings, where the window looks for it on opening. The sample book then becomes a
 * child of its window, so folder and window end together. The two dialog entries need no book
 * file; they differ only in the action given to the selection dialog.
 */
#include "mailbook/gallery/PostbuchGalerie.h"

#include <memory>

#include <QTemporaryDir>

#include "base/core/Clock.h"
#include "base/core/ProgramIdentity.h"
#include "base/platform/Registry.h"
#include "mailbook/core/POCls.h"
#include "mailbook/ui/POBearbeitenFrm.h"
#include "mailbook/ui/POSelektionenFrm.h"
#include "shell/hooks/ShellHooks.h"
#include "ui/core/WindowGallery.h"

namespace PostbuchGalerieDetail {

// A sample book of both halves in a folder that lasts as long as the window.
class Beispielbuch : public QObject {
public:
    // Leaves early at the first step that fails. angelegt_ is set only after the last record is
    // written and the book closed, so a half-filled book is never offered to a window.
    Beispielbuch() {
        if (!dir_.isValid()) return;
        pfad_ = dir_.filePath(QStringLiteral("Beispiel.PBU"));
        POCls po;
        po.DateiNamen(pfad_);
        if (!po.OpenPO(100)) return;
        const QString heute = zk::Clock::current().now().date().toString(QStringLiteral("dd.MM.yyyy"));
        const char* adressaten[] = {"Meier Bau GmbH", "Schulz Haustechnik", "Stadtwerke", "Huber & Söhne"};
        for (int i = 0; i < 8; ++i) {
            QString d = heute, nr;
            // Odd i go to "A" and even ones to "E", which gives four entries in each half.
            if (po.NewPO(d, i % 2 ? QStringLiteral("A") : QStringLiteral("E"), nr, QStringLiteral("AB")) !=
                POCls::Neuanlage::Angelegt)
                return;
            po.Datum(d);
            po.ID(nr);
            po.Art(qint16(i % 11));
            po.AdrMatch(QStringLiteral("K%1").arg(1000 + i));
            po.Adr(QString::fromUtf8(adressaten[i % 4]));
            po.Pers(QStringLiteral("Frau Anna Beispiel"));
            po.PLZ(QStringLiteral("1010"));
            po.Inh(QStringLiteral("Angebot Nr. %1").arg(i + 1));
            po.Zei(QStringLiteral("AB"));
            if (!po.PutPO()) return;
        }
        po.ClosePO();
        angelegt_ = true;
    }
    bool angelegt() const { return angelegt_; }
    QString pfad() const { return pfad_; }

private:
    QTemporaryDir dir_;
    QString pfad_;
    bool angelegt_ = false;
};

// Returns null when the sample book or the window cannot be opened; the smart pointers then clean
// up what was built so far.
std::unique_ptr<QObject> Fenster(const QString& typ) {
    auto buch = std::make_unique<Beispielbuch>();
    if (!buch->angelegt()) return nullptr;
    BIBModul01::Reg_SetValue(BIBModul01::HKEY_CURRENT_USER, zk::programIdentity().gCommonKey,
                             QStringLiteral("Postbuch"), buch->pfad());
    auto frm = std::make_unique<POBearbeitenFrm>();
    frm->typ = typ;
    if (!frm->Form_Open()) return nullptr;
    // Index 1 is the view "Alle", so the entries show whatever the date is when the window is
    // looked at.
    frm->menAnsicht_Click(1);
    // The window's destructor closes its book before Qt deletes the children. The temporary folder
    // is therefore removed only when its files are no longer open.
    buch.release()->setParent(frm.get());
    return frm;
}

std::unique_ptr<QObject> Dialog(int aktion) {
    auto dlg = std::make_unique<POSelektionenFrm>();
    auto po = std::make_unique<POCls>();
    dlg->p_PO = po.get();
    dlg->Aktion = aktion;
    dlg->Laden();
    return dlg;
}

}  // namespace PostbuchGalerieDetail

void PostbuchGalerie(zk::ShellHooks& shell) {
    zk::WindowGallery& galerie = shell.gallery();
    galerie.add(QStringLiteral("POBearbeitenFrm"),
                [] { return PostbuchGalerieDetail::Fenster(QStringLiteral("E")); });
    galerie.add(QStringLiteral("POBearbeitenFrm: Postausgang"),
                [] { return PostbuchGalerieDetail::Fenster(QStringLiteral("A")); });
    galerie.add(QStringLiteral("POSelektionenFrm"), [] { return PostbuchGalerieDetail::Dialog(1); });
    galerie.add(QStringLiteral("POSelektionenFrm: Match"), [] { return PostbuchGalerieDetail::Dialog(2); });
}
