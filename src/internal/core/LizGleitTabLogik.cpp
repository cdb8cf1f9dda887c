// The escalation table editor's rules.
#include "internal/core/LizGleitTabLogik.h"

#include "base/core/FolderSettings.h"
#include "base/core/TextCatalogue.h"
#include "base/platform/Interaction.h"
#include "internal/core/GleitungstabelleDatei.h"
#include "internal/core/GleitungstabelleFormat.h"
#include "internal/core/LizVerwLogik.h"

namespace LizGleitTabLogikDetail {

// Moves an escalation table between its file and a five-column grid, and checks each filled row
// for a type before anything is written. A load remembers the table's code, and a save builds its
// target path from that code, so a table has to be loaded before it can be saved. Confirming the
// editor saves first and loads the chosen table only if that succeeded, which keeps the edits in
// the grid after a failed write. A zero number is shown as an empty cell.
QString Zahl(double v) { return v == 0 ? QString() : LizVerwLogik::ZahlText(v); }

}  // namespace LizGleitTabLogikDetail

LizGleitTabLogik::LizGleitTabLogik() {
    SS.setBorder(false);
    SS.setMaxCols(5);
    SS.setMaxRows(1);
    SS.setLocked({}, false);
    const char* const titel[] = {"Typ", "Monat", "o.Index", "vk. Faktor", "Index"};
    const int breite[] = {4, 7, 7, 9, 7};
    // Grid columns count from 1 while the arrays count from 0, and row 0 holds the captions:
    // column 3 gets titel[2], "o.Index".
    for (int c = 1; c <= 5; ++c) {
        SS.setText(c, 0, QString::fromLatin1(titel[c - 1]));
        SS.setColWidth(c, breite[c - 1]);
        zk::grid::ColumnFormat f;
        if (c <= 2) {
            f.cellType = zk::grid::CellType::Edit;
            f.maxLength = c == 1 ? Gleitungstabelle::kTypBreite : Gleitungstabelle::kMonatBreite;
        } else {
            f.cellType = zk::grid::CellType::Float;
            f.decimals = c == 3 ? 1 : c == 4 ? 3 : 2;  // as shown; the cell keeps every digit
            f.thousands = true;
            f.maxValue = 999999999999.0;
        }
        SS.setColFormat(c, f);
    }
}

QString LizGleitTabLogik::Bezeichnung(int index) {
    // Any index other than 1, -1 included, gives the first entry; Code() falls back the same way,
    // so name and code stay paired.
    return index == 1 ? QStringLiteral("Gesamtbau") : QStringLiteral("Wohnhausbau Baumeister");
}

QString LizGleitTabLogik::Code(int index) {
    return QString::fromLatin1(index == 1 ? Gleitungstabelle::kGesamtbau : Gleitungstabelle::kWohnbau);
}

bool LizGleitTabLogik::LoadEscalationTable(const QString& code) {
    namespace D = LizGleitTabLogikDetail;
    const QString pfad = Gleitungstabelle::Pfad(zk::folderSettings().glAdrPf, code);
    const Gleitungstabelle::Gelesen g = Gleitungstabelle::Lesen(pfad);
    // Only this state returns before the grid, path and code are touched. An empty result goes on,
    // so the user gets a blank table that can be filled and saved under the new code.
    if (g.stand == Gleitungstabelle::Gelesen::Fehler) {
        zk::MsgBox(zk::Txt(88504)
                       .replace(QStringLiteral("{1}"), code)
                       .replace(QStringLiteral("{2}"), QString::number(g.fehlerZeile)),
                   zk::MsgStyle::vbOKOnly | zk::MsgStyle::vbExclamation);
        return false;
    }
    if (g.stand == Gleitungstabelle::Gelesen::Leer)
        zk::MsgBox(QStringLiteral("Konnte die Gleitungstabelle ") + code + QStringLiteral(" nicht Laden"));
    pfad_ = pfad;
    SS.clearBlock({});
    // One row more than was read: 12 rows give 13, and an empty table gives the single entry row.
    SS.setMaxRows(static_cast<int>(g.zeilen.size()) + 1);
    int r = 0;
    for (const Gleitungstabelle::Zeile& z : g.zeilen) {
        ++r;
        SS.setText(1, r, z.typ);
        SS.setText(2, r, z.monat);
        SS.setText(3, r, D::Zahl(z.index));
        SS.setText(4, r, D::Zahl(z.faktor));
        SS.setText(5, r, D::Zahl(z.indexNeu));
    }
    // From here on SaveEscalationTable writes to this table, so the code changes only once the
    // grid holds its rows.
    code_ = code;
    return true;
}

bool LizGleitTabLogik::SaveEscalationTable() {
    QList<Gleitungstabelle::Zeile> zeilen;
    for (int r = 1; r <= SS.maxRows(); ++r) {
        bool leer = true;
        // A row is empty only when all five cells are blank after trimming; one that holds just an
        // index still needs a type.
        for (int c = 1; c <= 5; ++c) leer = leer && SS.text(c, r).trimmed().isEmpty();
        if (leer) continue;  // the empty row under the table, and any other
        if (SS.text(1, r).trimmed().isEmpty()) {
            zk::MsgBox(zk::Txt(88506).replace(QStringLiteral("{1}"), QString::number(r)),
                       zk::MsgStyle::vbOKOnly | zk::MsgStyle::vbExclamation);
            // Returns before the file is opened for writing, so one row without a type holds back
            // the whole table.
            return false;
        }
        zeilen << Gleitungstabelle::Zeile{SS.text(1, r), SS.text(2, r), SS.value(3, r), SS.value(4, r),
                                          SS.value(5, r)};
    }
    // Built from the current folder setting, not taken from pfad_, which keeps the path of the
    // last load.
    const QString pfad = Gleitungstabelle::Pfad(zk::folderSettings().glAdrPf, code_);
    const QString fehler = Gleitungstabelle::Schreiben(pfad, zeilen);
    if (!fehler.isEmpty()) {
        zk::MsgBox(zk::Txt(88505).replace(QStringLiteral("{1}"), pfad).replace(QStringLiteral("{2}"), fehler),
                   zk::MsgStyle::vbOKOnly | zk::MsgStyle::vbCritical);
        return false;
    }
    return true;
}

bool LizGleitTabLogik::Ok(int listenIndex) {
    if (!SaveEscalationTable()) return false;
    // Choosing the table already shown reads back the file just written.
    return LoadEscalationTable(Code(listenIndex));
}

void LizGleitTabLogik::ZelleGeaendert(int col, int row) {
    (void)col;
    // With 13 rows a change in row 13 adds row 14, and one in row 5 adds nothing. Surplus blank
    // rows do no harm, as saving skips them.
    if (row == SS.maxRows()) SS.setMaxRows(row + 1);
}
