// The dispatch list's rules and its output file.
#include "internal/core/VersListeLogik.h"

#include <QFile>

#include "base/core/AnsiCodec.h"
#include "internal/core/LizTextDatei.h"

namespace VersListeLogikDetail {

// Works out which module groups the codes in each customer row set, and builds the output text
// with a legend counting the rows per group. Flags turns a code into flag numbers, using the
// tables here and the codes17 list that Lesen or Neutral supplies. Ausgabe splits each row with
// FelderTrennen, keeps the codes found in the string Auswahl made, and collects their flags;
// Schreiben then stores the bytes. kBasis and kBasisFlags pair up by index, so an entry added to
// one needs its partner at the same place in the other.
constexpr const char* kBasis[] = {"01", "02", "03", "04", "05", "06", "07", "08", "09", "10",
                                  "11", "12", "13", "14", "15", "16", "23", "47", "48"};
// The flags of each two-digit base, in the order of kBasis.
const std::vector<std::vector<int>> kBasisFlags = {
    {1, 2, 3}, {1, 2, 4, 5}, {1, 4}, {1, 2}, {1, 2}, {1, 2}, {1, 5}, {1, 3}, {1, 5}, {1, 5},
    {7},       {1, 3},       {1, 6}, {1, 5}, {8},    {9},    {10},   {11},   {12}};

struct Bereich {
    const char* von;
    const char* bis;
    int flag;
};
constexpr Bereich kBereiche[] = {
    {"WS01", "WS14FI", 20}, {"WS15", "WS15FI", 21}, {"WS16", "WS21FI", 20}, {"WS24", "WS24FI", 22}};

// Plain byte order with both ends included: WS05F lies within WS01 to WS14FI, while WS22 falls
// between two ranges and matches none.
bool ImBereich(const QByteArray& c, const Bereich& b) {
    return c >= QByteArray(b.von) && c <= QByteArray(b.bis);
}

// The base index of a code "nn", "nnF" or "nnFI"; -1 none.
int Basis(const QString& code) {
    for (int i = 0; i < int(std::size(kBasis)); ++i) {
        const QString b = QString::fromLatin1(kBasis[i]);
        if (code == b || code == b + QStringLiteral("F") || code == b + QStringLiteral("FI")) return i;
    }
    return -1;
}

std::vector<int> LegendenFlags() {
    std::vector<int> f;
    for (int i = 1; i <= 12; ++i) f.push_back(i);
    for (int i = 20; i <= 22; ++i) f.push_back(i);
    for (int i = 100; i <= 137; ++i) f.push_back(i);
    return f;
}

}  // namespace VersListeLogikDetail

namespace VersListe {

Daten Neutral() {
    Daten d;
    for (int f : VersListeLogikDetail::LegendenFlags())
        d.legende[f] = f < 100 ? QStringLiteral("Modulgruppe %1").arg(f)
                               : QStringLiteral("%1 - Kalkulationsdatensatz %2").arg(f).arg(f - 99);
    return d;
}

QByteArray DatenBytes(const Daten& daten) {
    QByteArray out;
    for (const auto& [f, t] : daten.legende)
        out += "L\t" + QByteArray::number(f) + '\t' + zk::ToAnsi(t) + "\r\n";
    for (const QString& c : daten.codes17) out += "C\t" + zk::ToAnsi(c) + "\r\n";
    return out;
}

Daten Lesen(const QString& pfad) {
    QFile datei(pfad);
    // Only a file that cannot be opened gives the neutral data; an empty one yields no legend and
    // no codes.
    if (!datei.open(QIODevice::ReadOnly)) return Neutral();
    Daten d;
    for (QString z : zk::FromAnsi(datei.readAll()).split(u'\n')) {
        if (z.endsWith(u'\r')) z.chop(1);
        const QStringList t = z.split(u'\t');
        if (t.size() == 3 && t.at(0) == QLatin1String("L")) {
            bool ok = false;
            const int f = t.at(1).toInt(&ok);
            // The range check keeps every flag a valid index into the counters of Ausgabe, which
            // have kFlags + 1 places.
            if (ok && f >= 1 && f <= kFlags) d.legende[f] = t.at(2);
        } else if (t.size() == 2 && t.at(0) == QLatin1String("C") && d.codes17.size() < 38) {
            // File order decides the flag, so moving a "C" line changes what its code sets.
            d.codes17 << t.at(1).trimmed();
        }
    }
    return d;
}

// The number is cut or padded to 14, so with the blank after it it fills exactly the 15 characters
// Auswahl takes.
QString Eintrag(const QString& artNr, const QString& bez, const QString& eh) {
    return artNr.trimmed().leftJustified(14, u' ', true) + u' ' + bez.leftJustified(40, u' ', true) + u' ' +
           eh.leftJustified(4, u' ', true);
}

bool ImFilter(const QString& nr) {
    namespace D = VersListeLogikDetail;
    if (D::Basis(nr) >= 0) return true;
    const QByteArray c = nr.toLatin1();
    for (const D::Bereich& b : D::kBereiche)
        if (D::ImBereich(c, b)) return true;
    // Wider than Flags: a "17" article is listed even when codes17 does not hold it and it sets no
    // flag.
    return nr.startsWith(QLatin1String("WD")) || nr.startsWith(QLatin1String("17"));
}

std::vector<int> Flags(const QString& code, const Daten& daten) {
    namespace D = VersListeLogikDetail;
    if (const int b = D::Basis(code); b >= 0) return D::kBasisFlags[static_cast<size_t>(b)];
    // The third code in the list has n = 2 and sets flag 102.
    if (const int n = static_cast<int>(daten.codes17.indexOf(code)); n >= 0) return {100 + n};
    const QByteArray c = code.toLatin1();
    for (const D::Bereich& b : D::kBereiche)
        if (D::ImBereich(c, b)) return {b.flag};
    return {};
}

QString Auswahl(const QStringList& gewaehlteEintraege) {
    QString a = QStringLiteral("|");
    for (const QString& e : gewaehlteEintraege) a += e.left(15) + QStringLiteral("|");
    return a;
}

QStringList FelderTrennen(const QString& zeile) {
    QStringList f(kFelder + 1);
    int start = 0, n = 0;
    // Only text closed by a bar becomes a field: "A|B" gives f[1] = "A" and leaves f[2] empty.
    for (int p = zeile.indexOf(u'|'); p >= 0 && n < kFelder; p = zeile.indexOf(u'|', start)) {
        f[++n] = zeile.mid(start, p - start);
        start = p + 1;
    }
    return f;
}

QByteArray Ausgabe(const QString& auswahl, const QStringList& zeilen, const Daten& daten) {
    QByteArray out;
    std::vector<int> zaehler(kFlags + 1, 0);
    for (const QString& zeile : zeilen) {
        const QStringList f = FelderTrennen(zeile);
        std::vector<bool> flag(kFlags + 1, false);
        for (int i = 8; i <= kFelder; ++i) {
            // The field is searched as it stands, with its blanks, and only Flags gets it trimmed.
            if (f.at(i).isEmpty() || !auswahl.contains(QStringLiteral("|") + f.at(i))) continue;
            for (int n : Flags(f.at(i).trimmed(), daten)) flag[static_cast<size_t>(n)] = true;
        }
        bool eins = false;
        // A flag counts once per row, however many codes set it. Counting comes before the skip
        // below, so a row with a blank first field still adds to the legend.
        for (int n = 1; n <= kFlags; ++n)
            if (flag[static_cast<size_t>(n)]) ++zaehler[static_cast<size_t>(n)], eins = true;
        if (f.at(1).trimmed().isEmpty() || !eins) continue;
        QString z;
        for (int i = 1; i <= 7; ++i) z += f.at(i) + QChar(9);
        for (int n = 1; n <= kFlags; ++n)
            if (flag[static_cast<size_t>(n)]) z += QString::number(n) + QStringLiteral(" / ");
        out += zk::ToAnsi(z) + "\r\n";
    }
    out += "Legende:\r\n";
    for (const auto& [n, text] : daten.legende) {
        // A group no row has set gets an empty count instead of 0.
        const int z = zaehler[static_cast<size_t>(n)];
        out += zk::ToAnsi(text) + '\t' + (z > 0 ? QByteArray::number(z) : QByteArray()) + "\r\n";
    }
    return out;
}

QString Schreiben(const QString& pfad, const QByteArray& bytes) {
    QString fehler;
    if (zk::intern::DateiGanzSchreiben(pfad, bytes, &fehler)) return {};
    // An empty result means success, so the path stands in when the writer gave no message.
    return fehler.isEmpty() ? pfad : fehler;
}

}  // namespace VersListe
