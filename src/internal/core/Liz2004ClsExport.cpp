// The module table and the change list of the customer-module records,
// written into the caller's work grid and saved as a workbook or a text file.
#include <QHash>
#include <QLocale>

#include "addresses/core/ADRV3Cls.h"
#include "base/core/CurrentProject.h"
#include "base/core/DateUtil.h"
#include "base/core/NumberSettings.h"
#include "base/core/QuickPak.h"
#include "base/core/TextUtil.h"
#include "base/platform/Interaction.h"
#include "base/platform/Progress.h"
#include "base/records/DocumentRecords.h"
#include "base/storage/ChannelIo.h"
#include "base/storage/RecordFileStore.h"
#include "grid/core/GridModel.h"
#include "internal/core/Liz2004Cls.h"
#include "internal/core/LizExportDatei.h"

namespace Liz2004ClsExportDetail {

// A sheet in the old xls format ends at 256 columns; a module table wider than 255 goes to a text
// file instead. Beside the 20 fixed columns that leaves room for 235 module columns.
constexpr int kMaxExcelSpalten = 255;

// The open amount per customer number (10 characters as stored): the signed
// difference of amount and payment of every invoice marked for dunning and
// not cancelled.
QHash<QString, double> OffeneBetraege() {
    // An invoice file that cannot be opened gives an empty table, and the export then runs on with
    // a blank amount column.
    QHash<QString, double> offen;
    QString z5r = zk::currentProject().gProjekt + QStringLiteral(".Z5R");
    qint16 kanal = 0;
    qint32 letzter = 0;
    bool warOffen = false;
    if (!BIBModul01::DB_Open(z5r, 101, kanal, letzter, warOffen) || kanal < 1) return offen;
    for (qint32 satz = 6; satz <= letzter; ++satz) {
        QByteArray bytes;
        if (!zk::storage::GetRecord(kanal, satz, bytes).ok()) continue;
        const GLTyp::RechnungKopf r = GLTyp::RechnungKopf::fromBytes(bytes);
        // A number met for the first time starts at 0, and an overpayment lowers the sum: 500 with
        // 200 paid and 100 with 150 paid give 300 - 50 = 250. A fully paid customer keeps an entry
        // of 0, which differs from having no entry.
        if (r.ManMa != 0 && !BIBModul01::BitGesetzt(r.Bit, 1)) offen[r.KdNr] += r.RBet - r.ZBet;
    }
    BIBModul01::DB_Close(kanal, warOffen);
    return offen;
}

// What one unit of a line counts for: 1 outside "WS"; within it the ending decides, as a count or,
// with nachWert, as a weight.
double Faktor(const QString& modulNr, bool nachWert, double ffliz) {
    if (!modulNr.startsWith(QLatin1String("WS"))) return 1;
    // Stored numbers are blank-filled on the right; untrimmed, none of the endings would match.
    const QString nr = zk::QPRTrim(modulNr);
    static const struct {
        const char* ende;
        double anzahl, wert;
    } kStaffel[] = {{"F001", 1, 0.3},  {"F005", 5, 1},      {"F010", 10, 1.75}, {"F020", 20, 3},
                    {"F050", 50, 6.5}, {"F100", 100, 11.5}, {"F200", 200, 20}};
    for (const auto& s : kStaffel)
        if (nr.endsWith(QLatin1String(s.ende))) return nachWert ? s.wert : s.anzahl;
    // Here the weight comes from the line itself, so two lines with the same number can weigh
    // differently.
    if (nr.endsWith(QLatin1String("FI"))) return nachWert ? ffliz : 1;
    return 1;
}

// The key of a module number: trimmed, or its first five characters for "WS".
QString Schluessel(const QString& modulNr) {
    const QString t = zk::QPTrim(modulNr);
    return t.startsWith(QLatin1String("WS")) ? zk::QPTrim(t.left(5)) : t;
}

// Replaces the first word and keeps the rest: "herrn Dr. Muster" gives "Herr Dr. Muster" and
// "Herrn Dr. Muster". Any other salutation leaves both results as the caller passed them.
void Anrede(const QString& s, QString& form1, QString& form2) {
    const int blank = s.indexOf(u' ');
    const QString rest = blank >= 0 ? s.mid(blank) : QString();
    const QString gross = s.toUpper();
    if (gross.startsWith(QLatin1String("HERR"))) {
        form1 = (QStringLiteral("Herr") + rest).trimmed();
        form2 = (QStringLiteral("Herrn") + rest).trimmed();
    } else if (gross.startsWith(QLatin1String("FRAU"))) {
        form1 = form2 = (QStringLiteral("Frau") + rest).trimmed();
    }
}

// Grid columns count from 1 and the list from 0; row 1 carries the headings, so data starts in row
// 2.
void Vorbereiten(zk::grid::GridModel& ss, const QStringList& koepfe) {
    ss.setMaxRows(1);
    ss.setMaxCols(int(koepfe.size()));
    for (int c = 1; c <= koepfe.size(); ++c) ss.setText(c, 1, koepfe.at(c - 1));
}

QString Datum(qint32 tag) { return tag == 0 ? QString() : BIBModul01::NumToDate(tag); }

}  // namespace Liz2004ClsExportDetail

// wartungAuswahl takes all lines (0), only those with a maintenance type (1) or only those without
// (2); any other value lets no line through. modulAuswahl 1 keeps just the customers with an
// amount in every module column. xls can come back changed.
void Liz2004Cls::Export_LizenzModulFilter(const QString& modAusw, int /*drVor: not consulted*/,
                                          int wartungAuswahl, int modulAuswahl, zk::grid::GridModel& SS,
                                          QString& fileName, bool& xls, bool nachWert) {
    namespace D = Liz2004ClsExportDetail;
    // Gathered once before the walk, so that the invoice file is not read again for each customer.
    const QHash<QString, double> offen = D::OffeneBetraege();
    QStringList koepfe{QStringLiteral("MATCH"),
                       QStringLiteral("RE-MATCH"),
                       QStringLiteral("Vertriebspartner"),
                       QStringLiteral("Offener Betrag"),
                       QStringLiteral("Anrede"),
                       QStringLiteral("Name1"),
                       QStringLiteral("Name2"),
                       QStringLiteral("Straße"),
                       QStringLiteral("Land"),
                       QStringLiteral("PLZ"),
                       QStringLiteral("Ort"),
                       QStringLiteral("Postfach"),
                       QStringLiteral("AP Anrede"),
                       QStringLiteral("AP Anrede 1"),
                       QStringLiteral("AP Anrede 2"),
                       QStringLiteral("AP Name 1"),
                       QStringLiteral("AP Name 2"),
                       QStringLiteral("AP Geschlecht"),
                       QStringLiteral("AP Abteilung"),
                       QStringLiteral("AP E-Mail")};
    // The chosen modules: each piece followed by "|"; "WS" pieces by their first five characters.
    QHash<QString, int> spalten;
    // The full numbers decide which lines count, the shortened keys in spalten where they are
    // added. A "WS" line whose own number was not chosen stays out even if its column exists.
    QSet<QString> gewaehlt;
    const QStringList teile = modAusw.split(u'|');
    // The piece after the last "|" is not read: "A|B|" chooses A and B, but "A|B" only A.
    for (int i = 0; i + 1 < teile.size(); ++i) {
        const QString& teil = teile.at(i);
        gewaehlt.insert(zk::QPTrim(teil));
        const QString key = teil.left(2) == QLatin1String("WS") ? zk::QPTrim(teil.left(5)) : zk::QPTrim(teil);
        if (spalten.contains(key)) continue;
        // The column is taken before the heading is appended, hence the + 1: with 20 fixed
        // headings the first module gets column 21. Both steps must stay together, or amounts land
        // under the wrong heading.
        spalten.insert(key, int(koepfe.size()) + 1);
        koepfe << key;
    }
    D::Vorbereiten(SS, koepfe);
    const int maxCols = int(koepfe.size());
    zk::grid::ColumnFormat zahl;
    zahl.cellType = zk::grid::CellType::Number;
    for (int c = kErsteModulSpalte; c <= maxCols; ++c) SS.setColFormat(c, zahl);

    zk::Progress& fortschritt = zk::Progress::current();
    const QString text = QStringLiteral("Lizenztabelle Export");
    // Rows are set up from the record count, with at least the heading row, and cut to those
    // really filled after the walk.
    SS.setMaxRows(std::max(livInd_, 1));
    int zeile = 1;
    kundenDurchlaufen(text, true, [&] {
        ++zeile;
        ADRV3Cls& a = *adr_;
        QString anderer;
        // Looked up with the number as stored, blanks included, because the table is keyed that
        // way. No entry gives an empty cell, a settled balance a written zero.
        const QString betrag =
            offen.contains(kopf_.Match) ? zk::intern::ZahlText(offen.value(kopf_.Match)) : QString();
        const QString werte[] = {zk::QPTrim(kopf_.Match),
                                 zk::QPTrim(a.ReMatch()),
                                 zk::QPTrim(kopf_.VPartner),
                                 betrag,
                                 zk::QPTrim(a.Anr()),
                                 zk::QPTrim(a.Nam1()),
                                 zk::QPTrim(a.Nam2()),
                                 zk::QPTrim(a.Str()),
                                 zk::QPTrim(a.GetLänderCodeName(1, a.LndKen(), anderer)),
                                 zk::QPTrim(a.PLZ()),
                                 zk::QPTrim(a.Ort()),
                                 zk::QPTrim(a.pf())};
        for (int c = 1; c <= 12; ++c) SS.setText(c, zeile, werte[c - 1]);
        qint16 personen = 0;
        a.GetAnspPers(personen);
        // Only the first contact person with a salutation is exported; those before it without one
        // are passed over. If nobody has one, columns 14 to 20 stay unwritten.
        for (int i = 1; i <= personen; ++i) {
            const QString anrede = zk::QPTrim(a.apAnr(i));
            SS.setText(13, zeile, anrede);
            if (anrede.isEmpty()) continue;
            QString f1, f2;
            D::Anrede(a.apAnr(i), f1, f2);
            SS.setText(14, zeile, f1);
            SS.setText(15, zeile, f2);
            SS.setText(16, zeile, a.apNam1(i));
            SS.setText(17, zeile, a.apNam2(i));
            SS.setText(18, zeile, a.apSex(i));
            SS.setText(19, zeile, a.apAbt(i));
            const QString mail = zk::QPTrim(a.ApEmail(i));
            // A person without a mail address gets the one of the customer's address.
            SS.setText(20, zeile, mail.isEmpty() ? zk::QPTrim(a.Email()) : mail);
            break;
        }
        bool belegt = false;
        for (int i = 1; i <= kMaxFolgeZ; ++i) {
            const GLTyp::LizZeileSatz& z = zeilen_.at(i);
            if (zk::QPTrim(z.ModulNr).isEmpty() || !gewaehlt.contains(zk::QPTrim(z.ModulNr))) continue;
            const bool gewartet = !zk::QPTrim(z.WartTyp).isEmpty();
            if (!(wartungAuswahl == 0 || (wartungAuswahl == 1 && gewartet) ||
                  (wartungAuswahl == 2 && !gewartet)))
                continue;
            // "WS123F010" and "WS123F050" both lead to column "WS123". A key without a column
            // yields 0, which is no grid column, and the line is skipped.
            const int c = spalten.value(D::Schluessel(z.ModulNr));
            if (c == 0) continue;
            // Quantity 2 of a "WS" number ending in F010 adds 2 * 10 = 20, or 2 * 1.75 = 3.5 with
            // nachWert.
            const double beitrag = z.Mg * D::Faktor(z.ModulNr, nachWert, z.ffliz);
            // The running sum is kept in the cell itself, so further lines with the same key add
            // to it.
            const double bisher = SS.text(c, zeile).isEmpty() ? 0 : SS.value(c, zeile);
            SS.setText(c, zeile, zk::intern::ZahlText(bisher + beitrag));
            // Set even when the amount is 0: a matching line is enough to keep the customer.
            belegt = true;
        }
        // The row number is given back for the next customer. Clearing comes first, since that
        // customer may leave the contact columns unwritten and would otherwise show this one's
        // person.
        if (!belegt) {
            SS.clearBlock({1, zeile, maxCols, zeile});
            --zeile;
        }
    });
    SS.setMaxRows(zeile);

    if (modulAuswahl == 1) {
        fortschritt.StatusBar_Handler(zk::StatusAction::StartProgress, 1, SS.maxRows(), text);
        // The row advances only when it is kept; after a deletion the next row has moved up to r
        // and must be tested too.
        for (int r = 2; r <= SS.maxRows();) {
            fortschritt.StatusBar_Handler(zk::StatusAction::Step, r, 0, text);
            bool alle = true;
            // Sums are tested, not lines: quantities 1 and -1 in the same column cancel to 0 and
            // remove the customer.
            for (int c = kErsteModulSpalte; c <= maxCols && alle; ++c) alle = SS.value(c, r) != 0;
            if (alle) {
                ++r;
            } else {
                SS.deleteRows(r, 1);
            }
        }
        fortschritt.StatusBar_Handler(zk::StatusAction::EndProgress, 0, 0, QString());
    }
    // Must precede the building of the path, whose ending depends on xls. The caller's flag
    // changes too, which tells it the format written.
    if (maxCols > D::kMaxExcelSpalten && xls) {
        zk::Interaction::current().messageBox(
            {QStringLiteral("Es sind zu viele Spalten ausgewählt für eine Excel Datei\n"
                            "Es wird eine Tab getrennte Textdatei erstellt."),
             QStringLiteral("ACHTUNG"), zk::MsgStyle::vbExclamation});
        xls = false;
    }
    const QString pfad = fileName + (xls ? QStringLiteral(".xls") : QStringLiteral(".txt"));
    (void)zk::intern::ExportSpeichern(SS, kErsteModulSpalte, pfad, xls, QStringLiteral("Lizenz_Export.log"),
                                      fileName);
}

// Every customer the walk delivers gets a row, without a filter; the two date columns hold the
// latest date found over all the customer's lines.
void Liz2004Cls::Export_LizenzAenderung(zk::grid::GridModel& SS, QString& fileName, bool& xls) {
    namespace D = Liz2004ClsExportDetail;
    D::Vorbereiten(SS, {QStringLiteral("MATCH"), QStringLiteral("RE-MATCH"), QStringLiteral("INSTALL"),
                        QStringLiteral("AENDERUNG")});
    SS.setMaxRows(std::max(livInd_, 1));
    int zeile = 1;
    kundenDurchlaufen(QStringLiteral("Lizenztabelle Export"), true, [&] {
        ++zeile;
        qint32 install = 0, aenderung = 0;
        for (int i = 1; i <= kMaxFolgeZ; ++i) {
            // Dates are day numbers, so the largest is the latest. Lines are not tested for a
            // module number, so a date on a blank one counts as well; if none is set, the 0
            // becomes an empty cell.
            install = std::max(install, zeilen_.at(i).InstDatum);
            aenderung = std::max(aenderung, zeilen_.at(i).LastEditD);
        }
        SS.setText(1, zeile, zk::QPTrim(kopf_.Match));
        SS.setText(2, zeile, zk::QPTrim(adr_->ReMatch()));
        SS.setText(3, zeile, D::Datum(install));
        SS.setText(4, zeile, D::Datum(aenderung));
    });
    SS.setMaxRows(zeile);
    const QString pfad = fileName + (xls ? QStringLiteral(".xls") : QStringLiteral(".txt"));
    (void)zk::intern::ExportSpeichern(SS, 99999, pfad, xls, QStringLiteral("Aenderung_Export.log"), fileName);
}
