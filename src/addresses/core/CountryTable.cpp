/*
 * Turns the semicolon-separated country file into a row list and two hash indexes that lead from a
 * code to its row position. load fills all three together and replaces what an earlier call left;
 * the queries only read them. Rows count from 0 inside, while table and row hand them out from 1.
 */
#include "addresses/core/CountryTable.h"

#include <QFile>
#include <QStringList>

#include "base/core/AnsiCodec.h"
#include "base/core/TextUtil.h"

namespace zk::adr {

namespace CountryTableDetail {

// A row shorter than the header, or a column of -1, gives an empty string instead of an invalid
// access.
QString FieldOf(const QStringList& fields, int column) {
    return column >= 0 && column < fields.size() ? fields.at(column) : QString();
}

QString StripLineEnd(QString line) {
    while (line.endsWith(QLatin1Char('\r')) || line.endsWith(QLatin1Char('\n'))) line.chop(1);
    return line;
}

}  // namespace CountryTableDetail

void CountryTable::load(const QString& file, const QString& interfaceLanguage, const QString& printLanguage) {
    namespace D = CountryTableDetail;
    clear();
    QFile f(file);
    if (!f.exists() || !f.open(QIODevice::ReadOnly)) return;
    // The split happens on the raw bytes at "\n"; a "\r" left at the end of a line is removed
    // after decoding.
    const QList<QByteArray> lines = f.readAll().split('\n');
    if (lines.isEmpty()) return;
    const QStringList header = D::StripLineEnd(zk::FromAnsi(lines.first())).split(QLatin1Char(';'));
    int uiColumn = -1, printColumn = -1, id3Column = -1;
    // Column 0 holds the two-letter code, so the search for the named columns starts at 1.
    for (int c = 1; c < header.size(); ++c) {
        if (header.at(c) == interfaceLanguage) uiColumn = c;
        if (header.at(c) == printLanguage) printColumn = c;
        if (header.at(c) == QLatin1String("ISO 3166 ALPHA-3")) id3Column = c;
    }
    // A language the header does not name falls back to column 1, the first one after the code.
    if (uiColumn < 0) uiColumn = 1;
    if (printColumn < 0) printColumn = 1;
    qsizetype count = lines.size();
    // A file ending in a line break has no data line after it.
    if (count > 1 && lines.last().isEmpty()) --count;
    for (qsizetype i = 1; i < count; ++i) {
        LandZeile row;
        // Rows past the limit are still appended, but empty, so size() counts every data line.
        if (rows_.size() < kMaxZeilen) {
            const QStringList fields = D::StripLineEnd(zk::FromAnsi(lines.at(i))).split(QLatin1Char(';'));
            row.code = BIBModul01::PadRight(fields.value(0), 2);
            row.name = D::FieldOf(fields, uiColumn).trimmed();
            row.druckName = D::FieldOf(fields, printColumn).trimmed();
            // Without an alpha-3 column the code plus a blank stands in, "AT" becoming "AT ". It
            // keeps three characters, by which name() chooses its index.
            row.id3 = id3Column >= 0 ? BIBModul01::PadRight(D::FieldOf(fields, id3Column).trimmed(), 3)
                                     : row.code + QLatin1Char(' ');
        }
        // A code of an earlier row keeps its place.
        if (!zeileVonCode_.contains(row.code)) zeileVonCode_.insert(row.code, rows_.size());
        if (!zeileVonId3_.contains(row.id3)) zeileVonId3_.insert(row.id3, rows_.size());
        rows_.push_back(row);
    }
}

QList<LandZeile> CountryTable::table(int namensArt) const {
    // Starts with one default element, the unused index 0.
    QList<LandZeile> out(1);
    for (const LandZeile& r : rows_) {
        LandZeile z = r;
        z.name = namensArt == 1 ? r.name : namensArt == 2 ? r.druckName : QString();
        out.push_back(z);
    }
    return out;
}

QString CountryTable::name(int namensArt, const QString& code, QString& andererCode) const {
    if (rows_.isEmpty() || code.isEmpty()) return {};
    // The length alone picks the index: "AUT" is looked up among the alpha-3 codes, "AT" among the
    // two-letter ones. Upper and lower case count as different.
    const bool alpha3 = code.size() == 3;
    const QHash<QString, qsizetype>& zeilen = alpha3 ? zeileVonId3_ : zeileVonCode_;
    const auto it = zeilen.constFind(code);
    if (it == zeilen.cend()) return {};
    const LandZeile& r = rows_.at(it.value());
    andererCode = alpha3 ? r.code : r.id3;
    return namensArt == 1 ? r.name : namensArt == 2 ? r.druckName : QString();
}

QString CountryTable::id3(const QString& code) const {
    if (rows_.isEmpty()) return code;
    if (code.isEmpty()) return {};
    const auto it = zeileVonCode_.constFind(code);
    // An unknown code gives an empty string here; only the empty table above hands the code back.
    return it != zeileVonCode_.cend() ? rows_.at(it.value()).id3 : QString();
}

QString CountryTable::codeOfName(const QString& name) const {
    if (name.isEmpty()) return {};
    // With equal names the first row wins. Names were trimmed on loading, so blanks around the
    // argument prevent a match.
    for (const LandZeile& r : rows_)
        if (r.name.compare(name, Qt::CaseInsensitive) == 0) return r.code;
    return {};
}

}  // namespace zk::adr
