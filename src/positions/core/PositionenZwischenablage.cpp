#include "positions/core/PositionenZwischenablage.h"

#include <QDir>
#include <QFileInfo>

#include <algorithm>
#include <utility>

#include "base/core/CurrentProject.h"
#include "base/core/PosZwischenablage.h"
#include "base/core/TextCatalogue.h"
#include "base/diag/Trace.h"
#include "base/platform/Interaction.h"
#include "base/storage/ChainTexts.h"
#include "base/storage/OffenerKanal.h"
#include "documents/core/ListenHelfer.h"
#include "grid/core/AllGemCls.h"
#include "grid/core/GridCells.h"
#include "grid/core/GridTypes.h"
#include "grid/core/Tq4ArrayViewerLogik.h"
#include "positions/core/PositionSpalten.h"
#include "positions/core/PositionSummen.h"
#include "positions/core/PositionenEingabe.h"
#include "positions/core/PositionenZeilen.h"
#include "positions/core/Preisfindung.h"
#include "positions/core/ZeilenTypen.h"
#include "positions/core/Zk4AnReErfLogik.h"

namespace zk::positions {

namespace PositionenZwischenablageDetail {

// The number a clipboard cell holds, 0 for one that holds none.
double Zahl(const QStringList& zeile, int col) { return EingabeZahl(zeile.value(col - 1)); }

// The chain start a clipboard cell holds.
qint32 Kopf(const QStringList& zeile, int col) {
    bool ok = false;
    const qint32 k = zeile.value(col - 1).trimmed().toInt(&ok);
    return ok ? k : 0;
}

bool GleicheDatei(const QString& a, const QString& b) {
    const QFileInfo fa(a), fb(b);
    if (fa.exists() && fb.exists()) return fa.canonicalFilePath() == fb.canonicalFilePath();
    return fa.absoluteFilePath().compare(fb.absoluteFilePath(), Qt::CaseInsensitive) == 0;
}

void Melden(const QString& text) {
    zk::Interaction::current().messageBox({text, QStringLiteral("Achtung"), zk::MsgStyle::vbExclamation});
}

}  // namespace PositionenZwischenablageDetail

PositionenZwischenablage::PositionenZwischenablage(grid::GridModel& grid, grid::CellEditorPort& box,
                                                   Zk4AnReErfLogik& logik, QString kettenDatei)
    : grid_(grid), box_(box), logik_(logik), kettenDatei_(std::move(kettenDatei)) {}

bool PositionenZwischenablage::gesperrt() const { return logik_.nurLesen(); }

void PositionenZwischenablage::zeilenModus() {
    logik_.zellEingabe().bearbeitenBeenden();
    box_.setVisible(false);
    box_.sendToBack();
    grid_.setOperationMode(grid::OperationMode::Normal);
    grid_.unmarkAll();
    grid_.setOperationMode(grid::OperationMode::Extended);
    grid_.scrollColIntoView(grid_.activeCol());
    grid_.setMarked(grid_.activeRow(), true);
    zeilenModus_ = true;
}

void PositionenZwischenablage::bearbeitenModus() {
    zeilenModus_ = false;
    box_.setVisible(true);
    box_.bringToFront();
    logik_.zellEingabe().bearbeitenBeginnen();
}

void PositionenZwischenablage::blockKopieren() {
    kopieren();
    bearbeitenModus();
}

void PositionenZwischenablage::blockAusschneiden() {
    if (!gesperrt() && grid_.operationMode() == grid::OperationMode::Extended) ausschneiden();
}

void PositionenZwischenablage::loeschen() {
    if (gesperrt()) return;
    if (grid_.operationMode() == grid::OperationMode::Extended)
        ausschneiden();
    else if (grid_.operationMode() == grid::OperationMode::Normal)
        zeileLoeschen();
}

std::vector<int> PositionenZwischenablage::markierteKopieren() {
    zk::grid::WerteFeld tabelle;
    modZk4_01::MarkierteZeilenKopieren(grid_, tabelle);
    std::vector<int> quellZeilen;
    if (tabelle.zeilen.empty()) return quellZeilen;
    PosZwischenablage ablage;
    ablage.quelle = kettenDatei_;
    ablage.spalten = PosZwischenablage::Spalten::Positionen;
    for (const std::vector<QVariant>& t : tabelle.zeilen) {
        quellZeilen.push_back(t.at(0).toInt());
        QStringList zellen;
        for (int c = 1; c <= kSpalten; ++c)
            zellen << (size_t(c) < t.size() ? t[size_t(c)].toString() : QString());
        ablage.zeilen << zellen;
    }
    zk::currentProject().gPosZwischenablage = std::move(ablage);
    return quellZeilen;
}

void PositionenZwischenablage::kopieren() { markierteKopieren(); }

bool PositionenZwischenablage::ausschneiden() {
    const std::vector<int> zeilen = markierteKopieren();
    if (zeilen.empty()) return false;
    const int col = grid_.activeCol(), row = grid_.activeRow();
    grid_.setRedraw(false);
    for (auto it = zeilen.rbegin(); it != zeilen.rend(); ++it) {
        grid_.deleteRows(*it);
        grid_.insertRows(grid_.maxRows() + 1);  // the grid keeps its rows
    }
    zelleHalten(col, row);
    logik_.summen().neuRechnen();
    grid_.setRedraw(true);
    bearbeitenModus();
    undoLeeren();
    return true;
}

void PositionenZwischenablage::zeileLoeschen() {
    PositionenEingabe& eingabe = logik_.zellEingabe();
    eingabe.bearbeitenBeenden();
    const int col = grid_.activeCol(), row = grid_.activeRow();
    grid_.deleteRows(row);
    grid_.insertRows(grid_.maxRows() + 1);
    zelleHalten(col, row);
    logik_.summen().neuRechnen();
    eingabe.setEingabeGeaendert(false);
    eingabe.bearbeitenBeginnen();
    klammerNeuMerken();
    if (const auto& undo = zk::grid::gAllGem()) undo->SSReUnDoInsDelRow(row, row, -1);
}

PositionenZwischenablage::Eingefuegt PositionenZwischenablage::einfuegen(const Frage& frage) {
    namespace D = PositionenZwischenablageDetail;
    // A copy: the rows stay as they are whatever the paste leads to.
    const PosZwischenablage ablage = zk::currentProject().gPosZwischenablage;
    if (ablage.isEmpty()) return Eingefuegt::Nichts;
    PositionenEingabe& eingabe = logik_.zellEingabe();
    eingabe.bearbeitenBeenden();
    grid_.setRedraw(false);
    const int col = grid_.activeCol(), r = grid_.activeRow();
    const int n = int(ablage.zeilen.size());
    const int letzte = PositionenZeilen::LetzteBenutzteZeile(grid_);
    Eingefuegt ergebnis = Eingefuegt::Ueberschrieben;
    if (r <= letzte) {
        const Antwort antwort = frage ? frage() : Antwort::Abbrechen;
        if (antwort == Antwort::Abbrechen) {
            ergebnis = Eingefuegt::Abgebrochen;
        } else if (antwort == Antwort::Einfuegen) {
            if (letzte + n > kZeilen) {
                // The positions from the active row on would be pushed off the grid.
                D::Melden(zk::Txt(28210)
                              .replace(QStringLiteral("{1}"), QString::number(n))
                              .replace(QStringLiteral("{2}"), QString::number(kZeilen - letzte)));
                ergebnis = Eingefuegt::Abgelehnt;
            } else {
                grid_.insertRows(r, n);
                grid_.deleteRows(kZeilen + 1, n);  // empty rows only: the positions fit
                ergebnis = Eingefuegt::Eingefuegt;
            }
        }
    }
    if (ergebnis == Eingefuegt::Eingefuegt || ergebnis == Eingefuegt::Ueberschrieben) {
        // Row 999 never receives pasted content.
        const int platz = std::clamp(kZeilen - r, 0, n);
        for (int k = 0; k < platz; ++k) zeileEinfuegen(ablage.zeilen.at(k), r + k);
        kettenKopieren(ablage.zeilen, r, platz, ablage.quelle);
        if (platz < n)
            D::Melden(zk::Txt(28211)
                          .replace(QStringLiteral("{1}"), QString::number(platz + 1))
                          .replace(QStringLiteral("{2}"), QString::number(n)));
    }
    zelleHalten(col, r);
    logik_.summen().neuRechnen();
    grid_.setRedraw(true);
    eingabe.bearbeitenBeginnen();
    klammerNeuMerken();
    undoLeeren();
    return ergebnis;
}

void PositionenZwischenablage::zeileEinfuegen(const QStringList& zeile, int ziel) {
    namespace D = PositionenZwischenablageDetail;
    for (int c = 1; c <= kSpalten; ++c) {
        const QString text = zeile.value(c - 1);
        switch (c) {
            case Spalte::Menge:
            case Spalte::Lohn:
            case Spalte::Sonstiges:
            case Spalte::Preis:
            case Spalte::Rabatt:
            case Spalte::Betrag:
                grid_.setText(c, ziel, BIBModul01::GetSSDisplayValue(QVariant(text)).toString());
                break;
            case Spalte::PtrTx:
            case Spalte::PtrMg:
            case Spalte::PtrEp:
                grid_.setText(c, ziel, QString());  // the chains' own copies follow
                break;
            default: grid_.setText(c, ziel, text);
        }
    }
    // Only quotes keep alternative positions.
    if (logik_.pAktion > Aktion::Anbot && zeile.value(Spalte::Wp - 1).trimmed() == kAlternativ) {
        grid_.setText(Spalte::Wp, ziel, QString());
        ZeilenBetrag(grid_, ziel, QString(), D::Zahl(zeile, Spalte::Menge), D::Zahl(zeile, Spalte::Preis),
                     D::Zahl(zeile, Spalte::Rabatt), D::Zahl(zeile, Spalte::EKPreis));
    }
    ZeilenTypSetzen(grid_, ziel, zeile.value(Spalte::Typ - 1).trimmed(), true);
}

void PositionenZwischenablage::kettenKopieren(const QList<QStringList>& zeilen, int erste, int anzahl,
                                              const QString& quelle) {
    namespace D = PositionenZwischenablageDetail;
    // The chain starts of the source's file, copied as new chains of the editor's file.
    std::vector<qint32> koepfe(size_t(anzahl) * 3, 0);
    bool welche = false;
    for (int k = 0; k < anzahl; ++k)
        for (int j = 0; j < 3; ++j) {
            koepfe[size_t(k * 3 + j)] = D::Kopf(zeilen.at(k), Spalte::PtrTx + j);
            welche = welche || koepfe[size_t(k * 3 + j)] > 0;
        }
    OffenerKanal& ziel = logik_.kettenKanal();
    if (welche && !quelle.isEmpty() && ziel.nr > 0) {
        const QString t14(14, QLatin1Char(' '));
        std::vector<BIBModul01::KettenKopie> ketten;
        ketten.reserve(koepfe.size());
        for (int k = 0; k < anzahl; ++k) {
            ketten.push_back({&koepfe[size_t(k * 3)], 135, QStringLiteral("t"), 10000, t14, t14});
            ketten.push_back({&koepfe[size_t(k * 3 + 1)], 149, QStringLiteral("m"), 50, {}, {}});
            ketten.push_back({&koepfe[size_t(k * 3 + 2)], 149, QStringLiteral("p"), 50, {}, {}});
        }
        OffenerKanal fremd;
        qint16 quellKanal = ziel.nr;
        qint32 quellHoechster = ziel.letzter;
        if (!D::GleicheDatei(quelle, kettenDatei_)) {
            // Another project's chain file, read only; a file that is gone is not created again.
            if (QFileInfo::exists(quelle) && fremd.oeffnen(quelle, 202)) {
                quellKanal = fremd.nr;
                quellHoechster = fremd.letzter;
            } else {
                quellKanal = 0;
                D::Melden(zk::Txt(28212).replace(QStringLiteral("{1}"), QDir::toNativeSeparators(quelle)));
            }
        }
        if (quellKanal <= 0)
            std::fill(koepfe.begin(), koepfe.end(), 0);
        else if (!zk::ShowMessages(BIBModul01::DB_FolgedatenKopierenAlle(ketten, quellKanal, quellHoechster,
                                                                         ziel.nr, ziel.letzter)))
            // The storage layer showed why; a chain it could not copy has the start 0.
            BIBModul01::Trace1(QStringLiteral("PositionenZwischenablage"),
                               QStringLiteral("Ketten aus {1} nicht vollständig kopiert"), quelle, 2);
    } else {
        // Without the source's file no chain can be told apart from another file's.
        std::fill(koepfe.begin(), koepfe.end(), 0);
    }
    for (int k = 0; k < anzahl; ++k)
        for (int j = 0; j < 3; ++j) {
            const qint32 kopf = koepfe[size_t(k * 3 + j)];
            grid_.setText(Spalte::PtrTx + j, erste + k, kopf > 0 ? QString::number(kopf) : QString());
        }
}

void PositionenZwischenablage::zelleHalten(int col, int row) {
    // A view over the grid moves its cursor with the rows it sees go or
    // come; editing goes on in the cell that was active, over the rows that
    // moved into it.
    if (grid_.activeCol() != col || grid_.activeRow() != row) grid_.setActiveCell(col, row);
    grid_.setCurrentCell(col, row);
}

void PositionenZwischenablage::klammerNeuMerken() {
    // The keys Alt+Delete and F7 leave the take-over bracket open. It
    // remembers the active cell as it was before the rows moved: the next
    // cell move would take the row's article over afresh from the price
    // list, over the prices the row was pasted or moved with. It remembers
    // the cell as it is now, so only a number typed after this is taken over.
    PositionenEingabe& eingabe = logik_.zellEingabe();
    if (eingabe.klammerOffen()) eingabe.klammerOeffnen();
}

void PositionenZwischenablage::undoLeeren() const {
    if (const auto& undo = zk::grid::gAllGem()) undo->SSReUnDoInitDelSteack(1);
}

}  // namespace zk::positions
