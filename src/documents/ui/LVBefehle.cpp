/*
 * Joins the list windows' bill-of-quantities commands to the routines in modZk4_01. The window
 * overloads turn the document kind into its letter, stop when there is none, and hand the window's
 * channels and grid to the overloads above them. The follow channel and highest index travel by
 * reference, so what the routines change reaches the window's own values.
 */
#include "documents/ui/LVBefehle.h"

#include <QWidget>

#include "documents/core/B2063Import.h"
#include "documents/core/DokumentArten.h"
#include "documents/core/DokumentListenFenster.h"
#include "documents/core/LVExport.h"
#include "documents/core/LVUebernahme.h"
#include "ui/widgets/MainWindowAccess.h"

namespace LVBefehleDetail {

// Enables or disables the main window, when there is one.
void Hauptfenster(bool an) {
    if (QWidget* w = zk::HauptfensterWidget()) w->setEnabled(an);
}

// The positions letter of the list's kind ("A", "R", "G", ...), empty for a
// kind without positions.
QString Buchstabe(const zk::DokumentListenFenster& liste) {
    // The lookup gives null for a kind it does not know; the window overloads test the resulting
    // empty letter before they start.
    const modZk4_01::DokumentArtInfo* info = modZk4_01::DokumentArtVon(liste.DokumentArt());
    return info ? QString::fromLatin1(info->kette) : QString();
}

}  // namespace LVBefehleDetail

namespace LVBefehle {

void LVInDokument(const QString& art, qint16& folgeKanal, qint32& hoechster,
                  const std::function<bool(const zk::KopfFuellen&)>& neuesDokument) {
    const modZk4_01::LVListe liste{neuesDokument, &LVBefehleDetail::Hauptfenster};
    // Every outcome but success has been told to the user where it arose.
    (void)modZk4_01::LVInDokument(art, folgeKanal, hoechster, liste);
}

bool B2063Einlesen(const QString& art, qint16 kopfKanal, qint16& folgeKanal, qint32& hoechster,
                   zk::grid::GridModel& SS) {
    return modZk4_01::B2063Einlesen(art, kopfKanal, folgeKanal, hoechster, SS) ==
           modZk4_01::B2063Ergebnis::Eingelesen;
}

void DokumentAlsLV(const QString& art, qint16 kopfKanal, qint16& folgeKanal, qint32& hoechster,
                   const zk::grid::GridModel& SS) {
    (void)modZk4_01::DokumentAlsLV(art, kopfKanal, folgeKanal, hoechster, SS);
}

bool LVInDokument(zk::DokumentListenFenster& liste) {
    const QString art = LVBefehleDetail::Buchstabe(liste);
    if (art.isEmpty()) return false;
    const auto neues = [&liste](const zk::KopfFuellen& fuellen) {
        // The earlier mark is kept and put back, not simply cleared, so a mark set before this
        // call is still set after it.
        const bool vorher = liste.UebernahmeMarke();
        liste.UebernahmeMarkeSetzen(true);
        const bool angelegt = liste.NeuesDokument(fuellen);
        liste.UebernahmeMarkeSetzen(vorher);
        return angelegt;
    };
    // The lambda borrows the list by reference. True below means only that the kind has positions,
    // not that the take-over succeeded.
    LVInDokument(art, liste.FolgeKanal(), liste.FolgeIndex(), neues);
    return true;
}

bool B2063Einlesen(zk::DokumentListenFenster& liste) {
    const QString art = LVBefehleDetail::Buchstabe(liste);
    // Unlike its two siblings, this also gives false when the import itself did not finish.
    return !art.isEmpty() &&
           B2063Einlesen(art, liste.KopfKanal(), liste.FolgeKanal(), liste.FolgeIndex(), liste.SS());
}

bool DokumentAlsLV(zk::DokumentListenFenster& liste) {
    const QString art = LVBefehleDetail::Buchstabe(liste);
    if (art.isEmpty()) return false;
    DokumentAlsLV(art, liste.KopfKanal(), liste.FolgeKanal(), liste.FolgeIndex(), liste.SS());
    return true;
}

}  // namespace LVBefehle
