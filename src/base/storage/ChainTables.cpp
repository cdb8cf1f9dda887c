#include "base/storage/ChainTables.h"

#include <algorithm>
#include <vector>

#include <QStringList>

#include "base/core/AnsiCodec.h"
#include "base/core/FieldPacking.h"
#include "base/core/QuickPak.h"
#include "base/core/TextUtil.h"
#include "base/storage/ChainFormat.h"
#include "base/storage/Chains.h"

namespace ChainTablesDetail {

constexpr qint16 kSatzWidth = 102;
constexpr qint16 kZeileWidth = 109;

QString Blanks(int n) { return QString(n, QLatin1Char(' ')); }

// The blanks the line checks compare with, made once.
const QString& Blanks1() {
    static const QString blanks = Blanks(1);
    return blanks;
}
const QString& Blanks14() {
    static const QString blanks = Blanks(14);
    return blanks;
}
const QString& Blanks52() {
    static const QString blanks = Blanks(52);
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

// Fields of a record line, by position from 1.
QByteArray At(const QByteArray& line, int position, int width) { return line.mid(position - 1, width); }

void Put(QByteArray& line, int position, const QByteArray& bytes) {
    line.replace(position - 1, bytes.size(), bytes);
}

QByteArray Text(const QString& text, int width) { return zk::ToAnsi(BIBModul01::PadRight(text, width)); }

BIBModul01::FolgedatenSatz SatzFromLine(const QString& line) {
    const QByteArray bytes = zk::ToAnsi(line).leftJustified(kSatzWidth, '\0', true);
    BIBModul01::FolgedatenSatz satz;
    satz.Nummer = zk::FromAnsi(At(bytes, 1, 15));
    satz.Text = zk::FromAnsi(At(bytes, 17, 40));
    satz.Kurztext = zk::FromAnsi(At(bytes, 57, 4));
    satz.Zahl1 = zk::CVD(At(bytes, 61, 8));
    satz.Zahl2 = zk::CVD(At(bytes, 69, 8));
    satz.Ganzzahl = zk::CVI(At(bytes, 77, 2));
    satz.Lang = zk::CVL(At(bytes, 88, 4));
    const unsigned char kind = static_cast<unsigned char>(bytes.at(0));
    const unsigned char upper = zk::AnsiUpper(kind);
    if (upper == 'I' || upper == 'E') {
        satz.Zahl1 = 0.0;
        satz.Zahl2 = 0.0;
        satz.Ganzzahl = 0;
    }
    return satz;
}

QString SatzLine(const BIBModul01::FolgedatenSatz& satz) {
    QByteArray line = QByteArray(60, ' ') + QByteArray(18, '\0') + QByteArray(1, ' ') + QByteArray(23, '\0');
    Put(line, 1, Text(satz.Nummer, 15));
    Put(line, 17, Text(satz.Text, 40));
    Put(line, 57, Text(satz.Kurztext, 4));
    Put(line, 61, zk::MKD(satz.Zahl1));
    Put(line, 69, zk::MKD(satz.Zahl2));
    Put(line, 77, zk::MKI(satz.Ganzzahl));
    Put(line, 88, zk::MKL(satz.Lang));
    return zk::FromAnsi(line);
}

// The bytes of the line of a FolgeZeile: its first 108 bytes and a NUL in
// place of the closing field.
QByteArray ZeileBytes(const GLTyp::FolgeZeile& zeile) {
    QByteArray bytes = zeile.toBytes();
    bytes[kZeileWidth - 1] = '\0';
    return bytes;
}

// The 4-character field as a write stores it: trimmed and filled up with
// blanks to 4 characters. A field of 4 that does not begin with a blank, or
// is all blanks, is that already.
void Text4Setzen(QString& text4) {
    const QStringView getrimmt = TrimBlanks(text4);
    if (text4.size() == 4 && (text4.at(0) != QLatin1Char(' ') || getrimmt.isEmpty())) return;
    text4 = BIBModul01::PadRight(getrimmt.toString(), 4);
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
bool ReadLines(qint16 breite, const QString& art, const QString& schluessel, qint16& kanal, qint32& hoechster,
               qsizetype records, QStringList& lines, QList<qint32>& bloecke, qint16& anzahl) {
    lines = QStringList();
    lines.resize(std::max<qsizetype>(records - 1, 0) + 1);
    return BIBModul01::DB_Folgedaten(BIBModul01::FolgedatenModus::Lesen, QString(), breite, art, schluessel,
                                     kanal, hoechster, lines, bloecke, anzahl);
}

}  // namespace ChainTablesDetail

namespace BIBModul01 {

bool DB_FolgedatenSatzTabelle(qint16 modus, const QString& art, const QString& schluessel, qint16& kanal,
                              qint32& hoechster, QList<FolgedatenSatz>& saetze, QList<qint32>& bloecke,
                              qint16& anzahl) {
    namespace D = ChainTablesDetail;
    if (modus == FolgedatenModus::Lesen) {
        QStringList lines;
        const bool ok = D::ReadLines(D::kSatzWidth, art, schluessel, kanal, hoechster, saetze.size(), lines,
                                     bloecke, anzahl);
        if (saetze.size() < anzahl + 1) saetze.resize(anzahl + 1);
        for (int i = 1; i <= anzahl; ++i) saetze[i] = D::SatzFromLine(lines.at(i));
        return ok;
    }
    if (modus != FolgedatenModus::Schreiben) return false;
    if (anzahl < 1) {
        if (bloecke.size() < 2) bloecke.resize(2, 0);
        bloecke[1] = 0;
        anzahl = 0;
        return true;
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
        return false;
    anzahl = kindR ? qint16(-1) : qint16(0);
    return true;
}

bool DB_FolgedatenZeilenTabelle(qint16 modus, const QString& art, const QString& schluessel, qint16& kanal,
                                qint32& hoechster, QList<GLTyp::FolgeZeile>& saetze, QList<qint32>& bloecke,
                                qint16& anzahl, QString& flags, qint16& markiert) {
    namespace D = ChainTablesDetail;
    if (modus == FolgedatenModus::Lesen) {
        QStringList lines;
        const bool ok = D::ReadLines(D::kZeileWidth, art, schluessel, kanal, hoechster, saetze.size(), lines,
                                     bloecke, anzahl);
        if (saetze.size() < anzahl + 1) saetze.resize(anzahl + 1);
        markiert = 0;
        for (int i = 1; i <= anzahl; ++i) {
            saetze[i] = D::ZeileFromLine(lines.at(i), saetze.at(i));
            if (saetze.at(i).Marke == QStringLiteral("K")) ++markiert;
        }
        return ok;
    }
    if (modus != FolgedatenModus::Schreiben) return false;
    if (anzahl < 1) {
        if (bloecke.size() < 2) bloecke.resize(2, 0);
        bloecke[1] = 0;
        return true;
    }
    const int count = std::min<int>(anzahl, int(saetze.size()) - 1);
    // The lines as stored, one after the other.
    QByteArray bytes;
    bytes.reserve(qsizetype(std::max(count, 0)) * D::kZeileWidth);
    for (int i = 1; i <= count; ++i) {
        GLTyp::FolgeZeile& zeile = saetze[i];
        if (zeile.Text < D::Blanks52() && zeile.Nummer < D::Blanks14()) GLTyp::FolgeZeileLeeren(zeile);
        if (zeile.Nummer < D::Blanks14()) zeile.Nummer = D::Blanks14();
        if (zeile.Kennbuchstabe < D::Blanks1()) zeile.Kennbuchstabe = D::Blanks1();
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
        if (!DB_FolgedatenRohSchreiben(kanal, hoechster, ketten)) return false;
        bloecke.resize(std::max<qsizetype>(bloecke.size(), count + 2));
        for (int i = 1; i <= count; ++i) bloecke[i] = k.kopf + i - 1;
        bloecke[count + 1] = 0;
        return true;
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
