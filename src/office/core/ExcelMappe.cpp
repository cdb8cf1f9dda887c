// The workbook helpers of the exchange over the workbook layer.
#include "office/core/ExcelMappe.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include <QDate>
#include <QDateTime>
#include <QFileInfo>
#include <QLocale>

#include "base/core/NumberSettings.h"
#include "base/core/TextCatalogue.h"
#include "base/diag/Trace.h"
#include "base/platform/Interaction.h"

namespace modExpImp {

namespace ExcelMappeDetail {

// Holds workbooks in memory and gives the exchange cell access by row and column counted from 1.
// An open either reads the file through the workbook layer or takes over a workbook read earlier;
// it then enters the workbook in the application's list and in the caller's pointer, which share
// ownership. Reading and writing go through the same limit check and reach the active sheet: a
// read turns the stored value into trimmed text, a write stores the value as it is. Column formats
// are kept beside the cells, not in them.
const QString kModul = QStringLiteral("modExpImp");
constexpr int kFehlerBezug = 1004;  // the cell address lies outside the sheet

// A number as QString::number(d, 'f', QLocale::FloatingPointShortest)
// writes it: the shortest digits that read back as `d`, without an exponent.
// Below 2^53, where the whole part is exact, std::to_chars writes those same
// digits at a fraction of the cost unless it chose an exponent; Qt writes
// the rest.
QString KuerzesteZahl(double d) {
    // NaN fails this comparison too and so goes to Qt along with the large values.
    if (std::fabs(d) < 9007199254740992.0) {
        char text[32];
        const std::to_chars_result r = std::to_chars(text, text + sizeof text, d);
        // The shorter form wins in to_chars: 100000 comes out as "1e+05", is turned down here
        // because of its 'e', and Qt then writes "100000". 0.5 comes out as "0.5" and is taken.
        if (r.ec == std::errc() && std::find(text, r.ptr, 'e') == r.ptr)
            return QString::fromLatin1(text, r.ptr - text);
    }
    return QString::number(d, 'f', QLocale::FloatingPointShortest);
}

// Mode 2 ends at column 702, the last one with at most two letters (26 + 26 * 26, "ZZ"). A pass
// also guarantees that row - 1 and col - 1 are not negative, which the callers rely on when they
// index.
bool ZelleGueltig(qint32 row, qint32 col, qint16 mode) {
    if (row < 1 || row > zk::workbook::kMaxRows || col < 1) return false;
    return mode == 2 ? col <= 702 : col <= zk::workbook::kMaxCols;
}

void FehlerZeigen(const QString& text) {
    zk::MsgBox(text, zk::MsgStyle::vbOKOnly, QStringLiteral("ExcelGetValue"));
}

QString FehlerText(int nummer, const QString& beschreibung) {
    return zk::Txt(1110) + QLatin1Char(' ') + QString::number(nummer) + QStringLiteral(". ") + beschreibung;
}

// The application object an open adds its workbook to, made on first use.
void AnwendungSichern(std::shared_ptr<ExcelAnwendung>& xlAnw) {
    // An existing application is kept, so its list of workbooks grows with each further open.
    if (xlAnw) {
        BIBModul01::Trace(kModul, QStringLiteral("xlAnw Is not Nothing"), 4);
    } else {
        BIBModul01::Trace(kModul, QStringLiteral("CreateObject"), 4);
        xlAnw = std::make_shared<ExcelAnwendung>();
        BIBModul01::Trace(kModul, QStringLiteral("~CreateObject"), 4);
    }
}

// The cell `wert` goes to, made where the row does not reach it yet; null
// where nothing is written (another mode, a cell outside the limits or a text
// longer than a cell holds: the error shown).
QVariant* ZelleZumSchreiben(ExcelMappe& obj, qint32 row, qint32 col, const QVariant& wert, qint16 mode) {
    // Another mode is turned away before the limits are checked, so it shows no error.
    if (mode != 1 && mode != 2) return nullptr;
    if (!ZelleGueltig(row, col, mode)) {
        FehlerZeigen(FehlerText(kFehlerBezug, ExcelRange(row, col)));
        return nullptr;
    }
    // The text seen in place: a copy of it would cost a count up and down per cell.
    if (wert.typeId() == QMetaType::QString &&
        static_cast<const QString*>(wert.constData())->size() > zk::workbook::kMaxTextLength) {
        FehlerZeigen(FehlerText(kFehlerBezug, ExcelRange(row, col)));
        return nullptr;
    }
    // The sheet is touched only after all checks, so a refused write neither creates a sheet nor
    // lengthens a row.
    auto& rows = obj.aktiv().rows;
    // Rows and cells grow only as far as needed: a first write to row 5, column 3 leaves four
    // empty rows and a fifth with three cells.
    if (rows.size() < static_cast<size_t>(row)) rows.resize(static_cast<size_t>(row));
    auto& zeile = rows[static_cast<size_t>(row - 1)];
    if (zeile.size() < static_cast<size_t>(col)) {
        // A new row takes room for the sheet's formatted columns at once
        // instead of growing cell by cell.
        if (zeile.capacity() < static_cast<size_t>(col))
            zeile.reserve(std::max(static_cast<size_t>(col), obj.spaltenFormate.size()));
        // Only the capacity covers the formatted columns; the row's size still ends at the column
        // written.
        zeile.resize(static_cast<size_t>(col));
    }
    // The pointer holds only until the row or the list of rows grows again, so the callers assign
    // through it at once.
    return &zeile[static_cast<size_t>(col - 1)];
}

}  // namespace ExcelMappeDetail

// The sheet must be made before the clamp, whose upper bound would be -1 for an empty list. An
// index out of range is corrected in the field itself, not just for this call.
zk::workbook::Sheet& ExcelMappe::aktiv() {
    if (buch.sheets.empty()) buch.sheets.push_back({QStringLiteral("Tabelle1"), {}, {}, false});
    aktivesBlatt = std::clamp(aktivesBlatt, 0, static_cast<int>(buch.sheets.size()) - 1);
    return buch.sheets[static_cast<size_t>(aktivesBlatt)];
}

// Unlike the overload for writing, this one changes nothing: no sheet or an index out of range
// gives nullptr.
const zk::workbook::Sheet* ExcelMappe::aktiv() const {
    if (aktivesBlatt < 0 || static_cast<size_t>(aktivesBlatt) >= buch.sheets.size()) return nullptr;
    return &buch.sheets[static_cast<size_t>(aktivesBlatt)];
}

DateiStand DateiStand::Von(const QString& datei) {
    const QFileInfo info(datei);
    // A missing file or a directory gives the default state, size -1 and an invalid time.
    if (!info.isFile()) return {};
    return {info.size(), info.lastModified().toUTC()};
}

bool ExcelOpen(std::shared_ptr<ExcelAnwendung>& xlAnw, std::shared_ptr<ExcelMappe>& mappe,
               const QString& datNam, VorgeleseneMappe& vorgelesen) {
    using namespace ExcelMappeDetail;
    // The check for a valid time is needed because two default states compare equal, so a file
    // missing both times would pass as unchanged. Paths are compared as text: another spelling of
    // the same path leads to a new read.
    const bool nimmt = vorgelesen.mappe && !datNam.isEmpty() && vorgelesen.mappe->datei == datNam &&
                       vorgelesen.stand.geaendert.isValid() && DateiStand::Von(datNam) == vorgelesen.stand;
    if (!nimmt) {
        vorgelesen = {};
        return ExcelOpen(xlAnw, mappe, datNam);
    }
    BIBModul01::Trace(kModul, QStringLiteral("ExcelOpen"), 1);
    AnwendungSichern(xlAnw);
    BIBModul01::Trace2(kModul, QStringLiteral("DatNam: {1}: {2}"), datNam, QString(), 2);
    // The list takes its share before the next line moves the pointer away; in the other order it
    // would receive a null entry.
    xlAnw->mappen.push_back(vorgelesen.mappe);
    mappe = std::move(vorgelesen.mappe);
    vorgelesen = {};
    BIBModul01::Trace(kModul, QStringLiteral("~ExcelOpen"), 1);
    return true;
}

bool ExcelOpen(std::shared_ptr<ExcelAnwendung>& xlAnw, std::shared_ptr<ExcelMappe>& mappe,
               const QString& datNam) {
    using namespace ExcelMappeDetail;
    BIBModul01::Trace(kModul, QStringLiteral("ExcelOpen"), 1);
    AnwendungSichern(xlAnw);
    // The file is read into a local workbook, so a failed read adds nothing to the application's
    // list. The application itself stays in place after a failure.
    auto neu = std::make_shared<ExcelMappe>();
    if (!datNam.isEmpty()) {
        BIBModul01::Trace2(kModul, QStringLiteral("DatNam: {1}: {2}"), datNam, QString(), 2);
        const zk::workbook::WorkbookResult r =
            zk::workbook::ReadWorkbook(datNam, neu->buch, zk::workbook::DateCells::AsDates);
        if (!r) {
            BIBModul01::Trace2(kModul, QStringLiteral("Fehler: {1}: {2}"), static_cast<int>(r.error),
                               r.message, 2);
            zk::MsgBox(zk::Txt(42520) + QStringLiteral("\n") + datNam + QStringLiteral("\n\n") + r.message,
                       zk::MsgStyle::vbExclamation, zk::Txt(780));
            mappe.reset();
            BIBModul01::Trace(kModul, QStringLiteral("~ExcelOpen"), 1);
            return false;
        }
        neu->datei = datNam;
    }
    xlAnw->mappen.push_back(neu);
    mappe = std::move(neu);
    BIBModul01::Trace(kModul, QStringLiteral("~ExcelOpen"), 1);
    return true;
}

void ExcelQuit(std::shared_ptr<ExcelAnwendung>& xlAnw, std::shared_ptr<ExcelMappe>& mappe) {
    // This drops every workbook opened through the application, not only `mappe`. The list is
    // emptied explicitly, so this also holds while another owner keeps the application; a workbook
    // that is shared elsewhere lives on there.
    if (xlAnw) xlAnw->mappen.clear();
    mappe.reset();
    xlAnw.reset();
}

QString ExcelRange(qint32 row, qint32 col) {
    const double q = static_cast<double>(col) / 26.0;
    const int n = static_cast<int>(std::floor(q));
    // Z has remainder 0, so multiples of 26 need their own case, with the leading letter one
    // lower. Column 28 gives n = 1 and remainder 2, "AB"; column 52 gives n = 2 and 'A' from 2 +
    // 63, "AZ"; column 26 has no leading letter, "Z".
    const bool ganz = col % 26 == 0;
    QString spalte;
    if (n > 0 && !ganz)
        spalte += QChar(n + 64);
    else if (ganz && n > 1)
        spalte += QChar(n + 63);
    spalte += ganz ? QChar(u'Z') : QChar(col % 26 + 64);
    if (row == -1) return spalte + QLatin1Char(':') + spalte;
    const QString zelle = spalte + QString::number(row);
    return zelle + QLatin1Char(':') + zelle;
}

qint16 ExcelGetVersion() {
    BIBModul01::Trace1(ExcelMappeDetail::kModul, QStringLiteral("ExcelGetVersion = '{1}'"), 2, 4);
    return 2;
}

QString ExcelGetVersionExact() {
    const QString version = QStringLiteral("16.0");
    BIBModul01::Trace1(ExcelMappeDetail::kModul, QStringLiteral("ExcelGetVersionExact = '{1}'"), version, 4);
    return version;
}

QString ZellText(const QVariant& wert) {
    switch (wert.typeId()) {
        case QMetaType::UnknownType: return {};
        case QMetaType::Bool: return wert.toBool() ? QStringLiteral("WAHR") : QStringLiteral("FALSCH");
        case QMetaType::QDate: return wert.toDate().toString(QStringLiteral("dd.MM.yyyy"));
        case QMetaType::QDateTime: return wert.toDateTime().date().toString(QStringLiteral("dd.MM.yyyy"));
        case QMetaType::Double:
        case QMetaType::Float:
        case QMetaType::Int:
        case QMetaType::UInt:
        case QMetaType::LongLong:
        case QMetaType::ULongLong:
        case QMetaType::Short:
        case QMetaType::UShort: {
            const double d = wert.toDouble();
            // Infinity and NaN give an empty text.
            if (!std::isfinite(d)) return {};
            QString text = ExcelMappeDetail::KuerzesteZahl(d);
            // Negative zero would otherwise show its sign.
            if (text == QStringLiteral("-0")) text = QStringLiteral("0");
            // The digits are written with a point first; the separator comes from the program's
            // settings, so 1234.5 becomes "1234,5" where that is a comma.
            return text.replace(QLatin1Char('.'), zk::numberSettings().gDezimalTrenner);
        }
        default: return wert.toString();
    }
}

QString ExcelGetValue(const ExcelMappe& obj, qint32 row, qint32 col, qint16 mode) {
    using namespace ExcelMappeDetail;
    if (mode != 1 && mode != 2) return {};
    if (!ZelleGueltig(row, col, mode)) {
        FehlerZeigen(FehlerText(kFehlerBezug, ExcelRange(row, col)) + QStringLiteral("\n\n") + zk::Txt(2285) +
                     QLatin1Char('/') + zk::Txt(2290) + QStringLiteral(": ") + QString::number(row) +
                     QLatin1Char('/') + QString::number(col));
        return {};
    }
    // The const overload is chosen here, so reading a workbook without sheets gives "" and does
    // not create one.
    const zk::workbook::Sheet* blatt = obj.aktiv();
    if (!blatt) return {};
    return ZellText(blatt->cell(row - 1, col - 1)).trimmed();
}

void ExcelSetValue(ExcelMappe& obj, qint32 row, qint32 col, const QVariant& wert, qint16 mode) {
    if (QVariant* zelle = ExcelMappeDetail::ZelleZumSchreiben(obj, row, col, wert, mode)) *zelle = wert;
}

void ExcelSetValue(ExcelMappe& obj, qint32 row, qint32 col, QVariant&& wert, qint16 mode) {
    // The helper takes `wert` by const reference, so its checks leave the value intact and the
    // move happens only once a cell is there.
    if (QVariant* zelle = ExcelMappeDetail::ZelleZumSchreiben(obj, row, col, wert, mode))
        *zelle = std::move(wert);
}

void SpaltenFormatSetzen(ExcelMappe& obj, qint32 spalte, const QString& format) {
    if (spalte < 1 || spalte > zk::workbook::kMaxCols) return;
    // Columns skipped on the way get an empty format: setting column 4 first leaves 1 to 3 at the
    // default. The length of this list also sets how much room a new row reserves.
    if (obj.spaltenFormate.size() < static_cast<size_t>(spalte))
        obj.spaltenFormate.resize(static_cast<size_t>(spalte));
    obj.spaltenFormate[static_cast<size_t>(spalte - 1)] = format;
}

QString SpaltenFormatVonTyp(const QString& typ) {
    if (typ.isEmpty()) return {};
    // Only the first character decides, in either letter case. A number code such as "0.00;-0.00"
    // is cut to "0.00".
    const QChar erstes = typ.at(0).toUpper();
    if (erstes == u'M' || erstes == u'A' || erstes == u'T') return QStringLiteral("@");
    if (erstes == u'#' || erstes == u'0') return typ.section(QLatin1Char(';'), 0, 0);
    if (erstes == u'D') return QStringLiteral("dd.mm.yyyy");
    return {};
}

}  // namespace modExpImp

namespace BIBModul01 {

bool ExcelPreisblattPruefen(const modExpImp::ExcelMappe& mappe) {
    const auto& blaetter = mappe.buch.sheets;
    // Must come first, as both leading sheets are indexed below.
    if (blaetter.size() < 2) return false;
    // The catalogue texts pass through the same folding as the sheet names, so their case and
    // outer blanks do not matter either. The two sheets are matched independently: one may bear
    // the catalogue's name and the other the fixed one.
    const auto name = [](const QString& s) { return s.trimmed().toUpper(); };
    const QString erstes = name(blaetter[0].name);
    const QString zweites = name(blaetter[1].name);
    return (erstes == name(zk::Txt(30320)) || erstes == QStringLiteral("ANGEBOTSPREISE")) &&
           (zweites == name(zk::Txt(31145)) || zweites == QStringLiteral("ZUSAMMENSTELLUNG"));
}

}  // namespace BIBModul01
