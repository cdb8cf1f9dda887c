#include "base/storage/ChainTables.h"

#include <algorithm>
#include <vector>

#include <QStringList>

#include "base/core/AnsiCodec.h"
#include "base/core/FieldPacking.h"
#include "base/core/QuickPak.h"
#include "base/core/TextUtil.h"
#include "base/records/PriceListRecords.h"
#include "base/storage/ChainFormat.h"
#include "base/storage/Chains.h"

namespace ChainTablesDetail {

using SatzZeile = GLTyp::FolgedatenSatzZeile;
using GLTyp::Field;
using GLTyp::FieldInfo;

constexpr qint16 kSatzWidth = SatzZeile::kSize;
constexpr qint16 kZeileWidth = GLTyp::FolgeZeile::kSize;

// The fields of a record's line.
constexpr const FieldInfo& kNummer = Field<SatzZeile>("Nummer");
constexpr const FieldInfo& kText = Field<SatzZeile>("Text");
constexpr const FieldInfo& kKurztext = Field<SatzZeile>("Kurztext");
constexpr const FieldInfo& kZahl1 = Field<SatzZeile>("Zahl1");
constexpr const FieldInfo& kZahl2 = Field<SatzZeile>("Zahl2");
constexpr const FieldInfo& kGanzzahl = Field<SatzZeile>("Ganzzahl");
constexpr const FieldInfo& kLang = Field<SatzZeile>("Lang");
// The fields of a FolgeZeile that a write looks at; the closing one is a
// NUL in the line.
constexpr const FieldInfo& kZeileKenn = Field<GLTyp::FolgeZeile>("Kennbuchstabe");
constexpr const FieldInfo& kZeileNummer = Field<GLTyp::FolgeZeile>("Nummer");
constexpr const FieldInfo& kZeileText = Field<GLTyp::FolgeZeile>("Text");
constexpr const FieldInfo& kZeileText4 = Field<GLTyp::FolgeZeile>("Text4");
constexpr const FieldInfo& kAbschluss = Field<GLTyp::FolgeZeile>("Abschluss");

QString Blanks(int n) { return QString(n, QLatin1Char(' ')); }

// The blanks the line checks compare with, made once: a FolgeZeile's kind
// letter, number and text in their blank form.
const QString& KennBlanks() {
    static const QString blanks = Blanks(kZeileKenn.width);
    return blanks;
}
const QString& NummerBlanks() {
    static const QString blanks = Blanks(kZeileNummer.width);
    return blanks;
}
const QString& TextBlanks() {
    static const QString blanks = Blanks(kZeileText.width);
    return blanks;
}

// The text without the blanks at either end.
QStringView TrimBlanks(QStringView text) {
    qsizetype start = 0;
    qsizetype end = text.size();
    while (start < end && text.at(start) == QLatin1Char(' ')) ++start;
    while (end > start && text.at(end - 1) == QLatin1Char(' ')) --end;
    return text.sliced(start, end - start);
}

// The bytes of field `f` of a record line.
QByteArray At(const QByteArray& line, const FieldInfo& f) { return line.mid(f.offset, f.width); }

// Puts the bytes of field `f` into a record line.
void Put(QByteArray& line, const FieldInfo& f, const QByteArray& bytes) {
    line.replace(f.offset, bytes.size(), bytes);
}

// A text field's bytes: the text padded with blanks or cut to the width.
QByteArray Text(const QString& text, const FieldInfo& f) {
    return zk::ToAnsi(BIBModul01::PadRight(text, f.width));
}

// The line a record's write starts from: the line's blank form.
const QByteArray& BlankSatzLine() {
    static const QByteArray blank = SatzZeile{}.toBytes();
    return blank;
}

BIBModul01::FolgedatenSatz SatzFromLine(const QString& line) {
    const QByteArray bytes = zk::ToAnsi(line).leftJustified(kSatzWidth, '\0', true);
    BIBModul01::FolgedatenSatz satz;
    satz.Nummer = zk::FromAnsi(At(bytes, kNummer));
    satz.Text = zk::FromAnsi(At(bytes, kText));
    satz.Kurztext = zk::FromAnsi(At(bytes, kKurztext));
    satz.Zahl1 = zk::CVD(At(bytes, kZahl1));
    satz.Zahl2 = zk::CVD(At(bytes, kZahl2));
    satz.Ganzzahl = zk::CVI(At(bytes, kGanzzahl));
    satz.Lang = zk::CVL(At(bytes, kLang));
    const unsigned char kind = static_cast<unsigned char>(bytes.at(kNummer.offset));
    const unsigned char upper = zk::AnsiUpper(kind);
    if (upper == 'I' || upper == 'E') {
        satz.Zahl1 = 0.0;
        satz.Zahl2 = 0.0;
        satz.Ganzzahl = 0;
    }
    return satz;
}

QString SatzLine(const BIBModul01::FolgedatenSatz& satz) {
    QByteArray line = BlankSatzLine();
    Put(line, kNummer, Text(satz.Nummer, kNummer));
    Put(line, kText, Text(satz.Text, kText));
    Put(line, kKurztext, Text(satz.Kurztext, kKurztext));
    Put(line, kZahl1, zk::MKD(satz.Zahl1));
    Put(line, kZahl2, zk::MKD(satz.Zahl2));
    Put(line, kGanzzahl, zk::MKI(satz.Ganzzahl));
    Put(line, kLang, zk::MKL(satz.Lang));
    return zk::FromAnsi(line);
}

// The bytes of the line of a FolgeZeile: its bytes with a NUL in place of
// the closing field.
QByteArray ZeileBytes(const GLTyp::FolgeZeile& zeile) {
    QByteArray bytes = zeile.toBytes();
    bytes[kAbschluss.offset] = '\0';
    return bytes;
}

// The 4-character field as a write stores it: trimmed and filled up with
// blanks to 4 characters. A field of 4 that does not begin with a blank, or
// is all blanks, is that already.
void Text4Setzen(QString& text4) {
    const QStringView getrimmt = TrimBlanks(text4);
    if (text4.size() == kZeileText4.width && (text4.at(0) != QLatin1Char(' ') || getrimmt.isEmpty())) return;
    text4 = BIBModul01::PadRight(getrimmt.toString(), kZeileText4.width);
}

// True when no line of the list names a block of a chain on disk: the
// write then puts every line into a new block behind the highest one.
bool NeueKette(const QList<qint32>& bloecke, int count) {
    for (int i = 1; i <= count && i < bloecke.size(); ++i)
        if (bloecke.at(i) >= ChainFormat::kFirstChainBlock) return false;
    return true;
}

GLTyp::FolgeZeile ZeileFromLine(const QString& line, const GLTyp::FolgeZeile& before) {
    GLTyp::FolgeZeile zeile = GLTyp::FolgeZeile::fromBytes(zk::ToAnsi(line));
    zeile.Abschluss = before.Abschluss;
    return zeile;
}

// Reads the chain into lines with room for as many records as the list holds.
zk::WithMessages ReadLines(qint16 breite, const QString& art, const QString& schluessel, qint16& kanal,
                           qint32& hoechster, qsizetype records, QStringList& lines, QList<qint32>& bloecke,
                           qint16& anzahl) {
    lines = QStringList();
    lines.resize(std::max<qsizetype>(records - 1, 0) + 1);
    return BIBModul01::DB_Folgedaten(BIBModul01::FolgedatenModus::Lesen, QString(), breite, art, schluessel,
                                     kanal, hoechster, lines, bloecke, anzahl);
}

}  // namespace ChainTablesDetail

namespace BIBModul01 {

zk::WithMessages DB_FolgedatenSatzTabelle(qint16 modus, const QString& art, const QString& schluessel,
                                          qint16& kanal, qint32& hoechster, QList<FolgedatenSatz>& saetze,
                                          QList<qint32>& bloecke, qint16& anzahl) {
    namespace D = ChainTablesDetail;
    if (modus == FolgedatenModus::Lesen) {
        QStringList lines;
        zk::WithMessages read = D::ReadLines(D::kSatzWidth, art, schluessel, kanal, hoechster, saetze.size(),
                                             lines, bloecke, anzahl);
        if (saetze.size() < anzahl + 1) saetze.resize(anzahl + 1);
        for (int i = 1; i <= anzahl; ++i) saetze[i] = D::SatzFromLine(lines.at(i));
        return read;
    }
    if (modus != FolgedatenModus::Schreiben) return {};
    if (anzahl < 1) {
        if (bloecke.size() < 2) bloecke.resize(2, 0);
        bloecke[1] = 0;
        anzahl = 0;
        return {true, {}};
    }
    const int count = std::min<int>(anzahl, int(saetze.size()) - 1);
    QStringList lines;
    lines.reserve(count + 1);
    lines.append(QString());
    bool kindR = false;
    for (int i = 1; i <= count; ++i) {
        lines.append(D::SatzLine(saetze.at(i)));
        if (saetze.at(i).Nummer.startsWith(QLatin1Char('R'))) kindR = true;
    }
    qint16 written = qint16(count);
    if (!DB_Folgedaten(FolgedatenModus::Schreiben, QString(), D::kSatzWidth, art, schluessel, kanal,
                       hoechster, lines, bloecke, written))
        return {};
    anzahl = kindR ? qint16(-1) : qint16(0);
    return {true, {}};
}

zk::WithMessages DB_FolgedatenZeilenTabelle(qint16 modus, const QString& art, const QString& schluessel,
                                            qint16& kanal, qint32& hoechster,
                                            QList<GLTyp::FolgeZeile>& saetze, QList<qint32>& bloecke,
                                            qint16& anzahl, QString& flags, qint16& markiert) {
    namespace D = ChainTablesDetail;
    if (modus == FolgedatenModus::Lesen) {
        QStringList lines;
        zk::WithMessages read = D::ReadLines(D::kZeileWidth, art, schluessel, kanal, hoechster, saetze.size(),
                                             lines, bloecke, anzahl);
        if (saetze.size() < anzahl + 1) saetze.resize(anzahl + 1);
        markiert = 0;
        for (int i = 1; i <= anzahl; ++i) {
            saetze[i] = D::ZeileFromLine(lines.at(i), saetze.at(i));
            if (saetze.at(i).Marke == QStringLiteral("K")) ++markiert;
        }
        return read;
    }
    if (modus != FolgedatenModus::Schreiben) return {};
    if (anzahl < 1) {
        if (bloecke.size() < 2) bloecke.resize(2, 0);
        bloecke[1] = 0;
        return {true, {}};
    }
    const int count = std::min<int>(anzahl, int(saetze.size()) - 1);
    // The lines as stored, one after the other.
    QByteArray bytes;
    bytes.reserve(qsizetype(std::max(count, 0)) * D::kZeileWidth);
    for (int i = 1; i <= count; ++i) {
        GLTyp::FolgeZeile& zeile = saetze[i];
        if (zeile.Text < D::TextBlanks() && zeile.Nummer < D::NummerBlanks()) GLTyp::FolgeZeileLeeren(zeile);
        if (zeile.Nummer < D::NummerBlanks()) zeile.Nummer = D::NummerBlanks();
        if (zeile.Kennbuchstabe < D::KennBlanks()) zeile.Kennbuchstabe = D::KennBlanks();
        bytes += D::ZeileBytes(zeile);
        const bool text4 = !D::TrimBlanks(zeile.Text4).isEmpty();
        D::Text4Setzen(zeile.Text4);
        if (text4) zk::SetBit(flags, 3, true);
        if (zeile.Flagnummer1 > 0) zk::SetBit(flags, 4, true);
        if (zeile.Flagnummer2 > 0) zk::SetBit(flags, 5, true);
        if (zeile.Flagnummer3 > 0) zk::SetBit(flags, 6, true);
    }
    // A new chain goes in as its bytes: the same blocks and writes as a
    // write of its lines, without turning every line into text and back.
    if (count >= 1 && D::NeueKette(bloecke, count)) {
        std::vector<RoheKette> ketten(1);
        RoheKette& k = ketten.front();
        k.breite = D::kZeileWidth;
        k.art = art;
        k.schluessel = schluessel;
        k.zeilen = bytes;
        k.anzahl = qint16(count);
        if (!DB_FolgedatenRohSchreiben(kanal, hoechster, ketten)) return {};
        bloecke.resize(std::max<qsizetype>(bloecke.size(), count + 2));
        for (int i = 1; i <= count; ++i) bloecke[i] = k.kopf + i - 1;
        bloecke[count + 1] = 0;
        return {true, {}};
    }
    QStringList lines;
    lines.reserve(count + 1);
    lines.append(QString());
    for (int i = 0; i < count; ++i)
        lines.append(zk::FromAnsi(bytes.sliced(qsizetype(i) * D::kZeileWidth, D::kZeileWidth)));
    qint16 written = qint16(count);
    return DB_Folgedaten(FolgedatenModus::Schreiben, QString(), D::kZeileWidth, art, schluessel, kanal,
                         hoechster, lines, bloecke, written);
}

}  // namespace BIBModul01
