/*
 * Sorts invoice headers in place and fills tables for other windows to show or work on. One table
 * comes from a record file that is opened and closed within the call, the other from a grid whose
 * active cell is moved row by row and put back at the end. Nothing is kept between calls.
 */
#include "documents/core/ListenHelfer.h"

#include "base/core/AnsiCodec.h"
#include "base/core/CurrentProject.h"
#include "base/storage/ChannelIo.h"
#include "base/storage/RecordFileStore.h"
#include "documents/core/DokumentArten.h"

namespace modZk4_01 {

namespace ListenHelferDetail {

QByteArray Schluessel(const GLTyp::RechnungKopf& k) { return zk::ToAnsi(k.KdNr + k.Nr); }

}  // namespace ListenHelferDetail

void RechnungenSortieren(QList<GLTyp::RechnungKopf>& kopfe) {
    const int n = int(kopfe.size()) - 1;
    // The keys are built once and swapped in step with the headers, so both lists must keep the
    // same order. Slot 0 stays unused; an empty list gives n = -1, the max still provides one
    // slot, and no loop runs.
    std::vector<QByteArray> schluessel(size_t(std::max(n + 1, 1)));
    for (int i = 1; i <= n; ++i) schluessel[size_t(i)] = ListenHelferDetail::Schluessel(kopfe.at(i));
    for (int abstand = n / 2; abstand > 0; abstand /= 2) {
        int grenze = n - abstand;
        int getauscht = 0;
        do {
            getauscht = 0;
            for (int i = 1; i <= grenze; ++i) {
                if (schluessel[size_t(i)] > schluessel[size_t(i + abstand)]) {
                    std::swap(schluessel[size_t(i)], schluessel[size_t(i + abstand)]);
                    kopfe.swapItemsAt(i, i + abstand);
                    getauscht = i;
                }
            }
            // Pairs above the last swap are already in order, so the next pass can end one gap
            // below it: with gap 2 and the last swap at 7, it ends at 5.
            grenze = getauscht - abstand;
        } while (getauscht > 0);
    }
}

void RechnungSuchen(QString& nummer, const RechnungsAuswahl& auswahl) {
    QString datei = zk::currentProject().gProjekt + QStringLiteral(".Z5R");
    qint16 kanal = 0;
    qint32 letzter = 0;
    bool offen = false;
    zk::grid::WerteFeld tabelle;
    tabelle.untergrenze = 0;
    qint32 vorwahl = 0;
    if (BIBModul01::DB_Open(datei, 102, kanal, letzter, offen) && kanal > 0) {
        // Invoices begin at record 6, so a last record of 8 gives three rows, read from records 6
        // to 8. A file without invoices gives row 0 alone.
        const int n = std::max<int>(letzter - (kErsterDokumentSatz - 1), 0);
        tabelle.zeilen.assign(size_t(n) + 1, std::vector<QVariant>(4, QString()));
        const QString gesucht = nummer.trimmed();
        for (int r = 1; r <= n; ++r) {
            QByteArray satz;
            // A failed read ends the filling; the remaining rows keep their empty texts and are
            // still offered.
            if (!zk::storage::GetRecord(kanal, r + kErsterDokumentSatz - 1, satz).ok()) break;
            const GLTyp::RechnungKopf k = GLTyp::RechnungKopf::fromBytes(satz);
            tabelle.zeilen[size_t(r)] = {QString(), k.Nr, k.KdNr, k.Tit};
            if (k.Nr.trimmed() == gesucht) vorwahl = r;
        }
    }
    BIBModul01::DB_Close(kanal, offen);
    // When the file did not open, the chooser still runs, on a table holding nothing but an empty
    // row 0.
    if (tabelle.zeilen.empty()) tabelle.zeilen.assign(1, std::vector<QVariant>(4, QString()));
    qint32 zeile = vorwahl;
    const bool ok = auswahl && auswahl(tabelle, zeile);
    nummer = ok && zeile >= 1 && zeile <= tabelle.obergrenze1() ? tabelle.text(zeile, 1) : QString();
}

void MarkierteZeilenKopieren(zk::grid::GridModel& grid, zk::grid::WerteFeld& tabelle) {
    const int anzahl = grid.markedCount();
    if (anzahl <= 0) return;
    const int spalten = grid.maxCols();
    // With lower bound 1, zeilen[0] is row 1. If grid rows 2 and 5 are marked, the first two
    // entries carry 2 and 5 in column 0.
    tabelle.untergrenze = 1;
    tabelle.zeilen.assign(size_t(anzahl), std::vector<QVariant>(size_t(spalten) + 1));
    const int aktiv = grid.activeRow();
    const int aktivSpalte = grid.activeCol();
    size_t ziel = 0;
    for (int zeile = 1; zeile <= grid.maxRows() && ziel < tabelle.zeilen.size(); ++zeile) {
        grid.setActiveCell(aktivSpalte, zeile);
        if (!grid.marked(zeile)) continue;
        std::vector<QVariant>& t = tabelle.zeilen[ziel++];
        t[0] = QVariant::fromValue<qint32>(zeile);
        for (int c = 1; c <= spalten; ++c) t[size_t(c)] = grid.text(c, zeile);
    }
    grid.setActiveCell(aktivSpalte, aktiv);
}

}  // namespace modZk4_01
