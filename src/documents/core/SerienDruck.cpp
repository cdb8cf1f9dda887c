#include "documents/core/SerienDruck.h"

#include <QList>

#include "base/core/TextCatalogue.h"
#include "base/core/ValueUtil.h"
#include "base/diag/ErrorReport.h"
#include "base/platform/Interaction.h"
#include "documents/core/DokumentDrucker.h"
#include "documents/core/DruckAuswahlListe.h"
#include "grid/core/GridModel.h"

namespace SerienDruckDetail {

// The marked rows that are not hidden, in row order; each row becomes the
// active row on the way, and the active cell ends on column 1, row 1.
QList<int> MarkierteZeilen(zk::grid::GridModel& grid) {
    QList<int> zeilen;
    for (int zeile = 1; zeile <= grid.maxRows(); ++zeile) {
        grid.setActiveCell(grid.activeCol(), zeile);
        if (grid.marked(zeile) && !grid.rowHidden(zeile)) zeilen << zeile;
    }
    grid.setActiveCell(1, 1);
    return zeilen;
}

// Makes `zeile` the active row with column 1 the active cell, and marks it.
void ZeileWaehlen(zk::grid::GridModel& grid, int zeile) {
    grid.setActiveCell(1, zeile);
    grid.setMarked(zeile, true);
}

std::unique_ptr<zk::DokumentDrucker> DruckerErzeugen() {
    std::unique_ptr<zk::DokumentDrucker> drucker = zk::DokumentDruckerQuelle::current().Erzeugen();
    if (!drucker) zk::MsgBox(zk::Txt(95100), zk::MsgStyle::vbInformation);
    return drucker;
}

void Melden(const std::optional<zk::DruckFehler>& fehler, const char* ort) {
    if (fehler)
        BIBModul01::GlobalErrorMessage(fehler->nummer, fehler->beschreibung, QString::fromLatin1(ort));
}

constexpr qint16 kMahnungen = 7;
constexpr qint16 kMahnbrief = 2;  // PrintOPListe_Mahnung: the dunning letter

}  // namespace SerienDruckDetail

namespace modZk4_01 {

bool SaveAlltoDokuSys(zk::grid::GridModel& liste, qint16 art) {
    namespace D = SerienDruckDetail;
    std::unique_ptr<zk::DokumentDrucker> drucker = D::DruckerErzeugen();
    if (!drucker) return false;
    for (const int zeile : D::MarkierteZeilen(liste)) {
        D::ZeileWaehlen(liste, zeile);
        D::Melden(drucker->Zk4DruckStart(DokumentDerZeile(liste, zeile), art, true, false, false),
                  "modZk4_01.SaveAlltoDokuSys");
    }
    return true;
}

bool MarkierteDruckenSchacht(qint16 art, zk::grid::GridModel& liste, const SchachtFrage& frage) {
    namespace D = SerienDruckDetail;
    std::unique_ptr<zk::DokumentDrucker> drucker = D::DruckerErzeugen();
    if (!drucker) return false;
    std::optional<QString> antwort = frage();
    if (!antwort || antwort->isEmpty()) return false;
    drucker->PaperBin(BIBModul01::FeldKompakt(u'I', *antwort).value<qint16>());
    const QList<int> zeilen = D::MarkierteZeilen(liste);
    drucker->WartungRechnungenDrucken(true);
    for (const int zeile : zeilen) {
        D::ZeileWaehlen(liste, zeile);
        if (art == D::kMahnungen)
            D::Melden(drucker->PrintOPListe_Mahnung(D::kMahnbrief, ListenZeileDerZeile(liste, zeile)),
                      "modZk4_01.MarkierteDruckenSchacht");
        else
            D::Melden(drucker->Zk4DruckStart(DokumentDerZeile(liste, zeile), art, true, true, false),
                      "modZk4_01.MarkierteDruckenSchacht");
    }
    drucker->WartungRechnungenDrucken(false);
    drucker->PPQuit();
    return true;
}

}  // namespace modZk4_01
