/*
 * Turns appointment records into the texts of the list and supplies the list's column and toolbar
 * tables. TerminLesen fills a record by its number, and ZeileVon then builds the row from it with
 * the help of the two status functions, PlzText and DatumText. The record is only read while a row
 * is built, and nothing is kept between calls except the constant column table.
 */
#include "appointments/core/Zk4TerminListeLogik.h"

#include "base/core/QuickPak.h"
#include "base/storage/ChannelIo.h"
#include "documents/core/KopfDateiSchritte.h"

const std::array<Zk4TerminListeLogik::Spalte, Zk4TerminListeLogik::kSpalten>& Zk4TerminListeLogik::Spalten() {
    // The two dates and the postcode take a little more than designed, so
    // "yyyy.mm.dd" and a postcode behind its country code show whole.
    static const std::array<Spalte, kSpalten> spalten{{
        {"Terminsnr.", 10, false, false, true},
        {"Bearb.Stat.", 12, false, false, false},
        {"Verr.Stat.", 11, false, false, false},
        {"Datum", 11, false, false, true, true},
        {"Kdn.Nr.", 10, false, false, false},
        {"Name", 20, false, false, false},
        {"PLZ", 10, false, false, false},
        {"Ort", 20, false, false, true},
        {"Termin", 11, false, false, false, true},
        {"Erlediger", 20, false, false, false},
        {" SaNr", 5, false, true, false},
    }};
    return spalten;
}

QString Zk4TerminListeLogik::PlzText(const QString& landId, const QString& plz) {
    // Only the country code is trimmed. A code of blanks counts as none, so "  " with "1010   "
    // gives "1010   " without a dash.
    const QString code = zk::QPTrim(landId);
    if (code.isEmpty()) return plz;
    return code + QLatin1Char('-') + plz;
}

QString Zk4TerminListeLogik::BearbStatusText(int status) {
    switch (status) {
        case 0: return QStringLiteral("Offen");
        case 1: return QStringLiteral("in Bearbeitung");
        case 2: return QStringLiteral("Fertig");
        // An unknown number gives an empty cell, so a record with state 77 still gets its row.
        default: return {};
    }
}

QString Zk4TerminListeLogik::VerrStatusText(int status) {
    switch (status) {
        case 0: return QStringLiteral("Offen");
        case 1: return QStringLiteral("Verrechnet");
        case 2: return QStringLiteral("Haftung");
        case 3: return QStringLiteral("Kulanz");
        default: return {};
    }
}

Zk4TerminListeLogik::Zeile Zk4TerminListeLogik::ZeileVon(const GLTyp::TerminKopf& t) {
    // Index n fills column n + 1, so this order must follow Spalten(). z[10] is left unset for the
    // hidden last column.
    Zeile z;
    z[0] = t.Nr;
    z[1] = BearbStatusText(t.BStatus);
    z[2] = VerrStatusText(t.VStatus);
    z[3] = DatumText(t.ADat);
    z[4] = t.KdNr;
    z[5] = t.Name1;
    z[6] = PlzText(t.LandID, t.Plz);
    z[7] = t.Ort1;
    z[8] = DatumText(t.TDat);
    z[9] = t.TErl;
    return z;
}

bool Zk4TerminListeLogik::TerminLesen(qint16 kanal, qint32 satzNr, GLTyp::TerminKopf& termin) {
    return zk::SatzLesen(kanal, satzNr, termin);
}

std::vector<Zk4TerminListeLogik::Symbol> Zk4TerminListeLogik::Symbole() {
    SymbolFolge t("Termin anlegen", "Termin kopieren", "Termin löschen");
    t.knopf("ID_BK", 18, "Terminkopfdaten bearbeiten").trenner().knopf("ID_PRN", 17, "Termin drucken");
    t.trenner().adressen().trenner().hilfe();
    return t.tabelle();
}
