/*
 * Writes a grid to a workbook or text file, logs the run and tells the user about a failure.
 * ExportSpeichern first settles the target with the user, then calls one of the two writers, which
 * trace the cause and return a bool. The name in datei passes through all steps and ends up in the
 * log and the message.
 */
#include "internal/core/LizExportDatei.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QStandardPaths>

#include "base/core/AnsiCodec.h"
#include "base/core/NumberSettings.h"
#include "base/core/WholeFileWriter.h"
#include "base/diag/Trace.h"
#include "base/platform/Interaction.h"
#include "base/platform/SaveTarget.h"
#include "base/workbook/Workbook.h"
#include "grid/core/GridModel.h"

namespace zk::intern {

// Fifteen significant digits hide binary rounding: 0.1 + 0.2 becomes "0.3". With a comma as
// separator 1234.5 gives "1234,5". Just the first character of the setting is used, and an empty
// setting leaves the point.
QString ZahlText(double v) {
    QString t = QString::number(v, 'g', 15);
    const QString dez = zk::numberSettings().gDezimalTrenner;
    if (!dez.isEmpty()) t.replace(u'.', dez.at(0));
    return t;
}

namespace LizExportDateiDetail {

// Takes its own copy, so the grid's text stays unchanged. The value 5'6 becomes '5''6'; without
// the replaced tabs and line ends, a value could shift the columns or split the row.
QString Zelle(QString text) {
    for (QChar& c : text)
        if (c == u'\t' || c == u'\r' || c == u'\n') c = u' ';
    return u'\'' + text.replace(u'\'', QStringLiteral("''")) + u'\'';
}

bool TextSchreiben(const zk::grid::GridModel& grid, const QString& pfad) {
    // The whole content is built in memory first, since WriteWholeFile takes it in one piece.
    QByteArray inhalt;
    QStringList zellen;
    for (int r = 1; r <= grid.maxRows(); ++r) {
        zellen.clear();
        for (int c = 1; c <= grid.maxCols(); ++c) zellen << Zelle(grid.text(c, r));
        inhalt += zk::ToAnsi(zellen.join(u'\t'));
        inhalt += "\r\n";
    }
    const std::optional<QString> warum = zk::WriteWholeFile(pfad, inhalt);
    if (warum)
        BIBModul01::Trace1(QStringLiteral("LizExport"), QStringLiteral("not written: {1}"),
                           pfad + QStringLiteral(": ") + *warum, 1);
    return !warum;
}

bool MappeSchreiben(const zk::grid::GridModel& grid, int ersteZahl, const QString& pfad, QString& datei) {
    zk::workbook::Workbook mappe;
    zk::workbook::Sheet blatt;
    blatt.name = QStringLiteral("Lizenzen");
    blatt.rows.reserve(size_t(grid.maxRows()));
    for (int r = 1; r <= grid.maxRows(); ++r) {
        zk::workbook::Row zeile(size_t(grid.maxCols()));
        for (int c = 1; c <= grid.maxCols(); ++c) {
            const QString t = grid.text(c, r);
            if (t.isEmpty()) continue;
            // Row 1 stays text even in the number columns because it holds the headings. Grid
            // columns count from 1, the row's cells from 0.
            zeile[size_t(c - 1)] = r > 1 && c >= ersteZahl ? QVariant(grid.value(c, r)) : QVariant(t);
        }
        blatt.rows.push_back(std::move(zeile));
    }
    mappe.sheets.push_back(std::move(blatt));
    // Gets datei by pointer, so that the name really written can come back to the caller.
    const zk::workbook::WorkbookResult e = zk::workbook::WriteWorkbook(pfad, mappe, &datei);
    if (!e) BIBModul01::Trace1(QStringLiteral("LizExport"), QStringLiteral("not written: {1}"), e.message, 1);
    return e.ok();
}

}  // namespace LizExportDateiDetail

QString ExportLog(const QString& logName) {
    const QString ordner = QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation);
    return QDir(ordner).filePath(logName);
}

bool ExportSpeichern(const zk::grid::GridModel& grid, int ersteZahl, const QString& pfad, bool xls,
                     const QString& logName, QString& datei) {
    namespace D = LizExportDateiDetail;
    // The ending came to the name given only here: a file under the name
    // written is replaced only when the user says so.
    const QString ziel = xls ? zk::workbook::XlsxPath(pfad) : pfad;
    // A refusal leaves here, without a log line or a message.
    if (!zk::SaveTarget(datei, ziel)) return false;
    // Set afresh for the writers: a text export keeps this name, while a workbook export may
    // replace it.
    datei = pfad;
    const bool ok = xls ? D::MappeSchreiben(grid, ersteZahl, pfad, datei) : D::TextSchreiben(grid, pfad);
    const QString log = ExportLog(logName);
    QDir().mkpath(QFileInfo(log).path());
    QFile f(log);
    // A log that can't be opened is passed over and doesn't change the result of the export.
    if (f.open(QIODevice::Append)) {
        const QString zeile = QDateTime::currentDateTime().toString(QStringLiteral("dd.MM.yyyy hh:mm:ss")) +
                              u'\t' + QString::number(grid.maxRows()) + u'\t' + datei +
                              (ok ? QString() : QStringLiteral("\tnicht geschrieben")) +
                              QStringLiteral("\r\n");
        f.write(zeile.toUtf8());
    }
    if (!ok)
        zk::Interaction::current().messageBox(
            {QStringLiteral("Die Datei ") + datei + QStringLiteral(" konnte nicht geschrieben werden."),
             QStringLiteral("ACHTUNG"), zk::MsgStyle::vbExclamation});
    return ok;
}

}  // namespace zk::intern
