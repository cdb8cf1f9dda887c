#include "pricelist/core/BGDatei.h"

#include <algorithm>
#include <cmath>

#include <QByteArrayView>

#include "base/core/AnsiCodec.h"
#include "base/core/QuickPak.h"

namespace zk::pricelist {

namespace BGDateiDetail {

const QByteArray kFormat = "0ARGE 2.00 ";
const QByteArray kProdukt = "Zk2       ";
constexpr int kProduktStelle = 37;  // the product name's place in the header line, from 0
constexpr int kDatenZeile = 137;    // the columns of a data line, to the end of its price date

QString OhneEndBlanks(QString s) {
    while (s.endsWith(u' ')) s.chop(1);
    return s;
}

// Columns `von` to `bis` (from 1) of `zeile`; beyond its end blanks.
QString Spalten(const QString& zeile, int von, int bis) {
    return zeile.mid(von - 1, bis - von + 1).leftJustified(bis - von + 1, u' ');
}

double Preis(const QString& z, int spalte, bool netto) {
    const double a = BGZahl(Spalten(z, spalte, spalte + 9)) / 100;
    const double b = BGZahl(Spalten(z, spalte + 10, spalte + 19)) / 100;
    const double d = BGZahl(Spalten(z, spalte + 20, spalte + 27)) / 100;
    return netto ? a + b - a / 100 * d : a + b;
}

// A line's bytes, decoded once from the OEM code page the format has; the
// code of "Ý" stands for the diameter sign "ø" in these files.
QString OemZeile(const QByteArray& bytes) { return zk::FromOem(bytes).replace(QChar(0xDD), QChar(0xF8)); }

qint16 Tag(const QString& datum) {
    const int tag = zk::EDate2Num(datum);
    if (tag == zk::kNotADate || tag < -32768 || tag > 32767) return 0;
    return qint16(tag);
}

}  // namespace BGDateiDetail

double BGZahl(const QString& feld) {
    QString zahl;
    bool punkt = false;
    for (QChar c : feld) {
        if (c == u' ') continue;
        if ((c == u'-' || c == u'+') && zahl.isEmpty()) {
            zahl += c;
        } else if (c.isDigit() && c.unicode() < 128) {
            zahl += c;
        } else if (c == u'.' && !punkt) {
            punkt = true;
            zahl += c;
        } else {
            break;
        }
    }
    bool ok = false;
    const double v = zahl.toDouble(&ok);
    return ok && std::isfinite(v) ? v : 0;
}

BGDateiInhalt BGDateiLesen(const QByteArray& bytes, bool netto) {
    namespace D = BGDateiDetail;
    BGDateiInhalt in;
    if (bytes.isEmpty()) {
        in.fehler = QStringLiteral("Die Datei ist leer.");
        return in;
    }
    if (bytes.size() > kBGMaxGroesse) {
        in.fehler = QStringLiteral("Die Datei ist größer als 64 MB.");
        return in;
    }
    // The OEM code page rarely forms UTF-8 sequences: a file that is valid
    // UTF-8 beyond plain ASCII was written in the wrong character set.
    const bool nurAscii = std::all_of(bytes.cbegin(), bytes.cend(), [](char c) { return (c & 0x80) == 0; });
    if (!nurAscii && QByteArrayView(bytes).isValidUtf8()) {
        in.fehler = QStringLiteral("Die Datei ist in UTF-8 geschrieben, nicht im OEM-Zeichensatz.");
        return in;
    }
    // The DOS end-of-file mark that older programs write after the last
    // line closes the file; it is no part of a line.
    const qsizetype laenge = bytes.endsWith('\x1A') ? bytes.size() - 1 : bytes.size();
    if (laenge == 0) {
        in.fehler = QStringLiteral("Die Datei ist leer.");
        return in;
    }
    // The lines, checked as a whole first.
    QList<QByteArray> zeilen;
    qsizetype start = 0;
    while (start < laenge) {
        qsizetype ende = bytes.indexOf('\n', start);
        const bool letzte = ende < 0 || ende >= laenge;
        if (letzte) ende = laenge;
        QByteArray z = bytes.mid(start, ende - start);
        if (!letzte && z.endsWith('\r')) z.chop(1);
        const int nr = int(zeilen.size()) + 1;
        if (z.size() > kBGMaxZeile) {
            in.fehler =
                QStringLiteral("Zeile %1: die Zeile ist länger als %2 Zeichen.").arg(nr).arg(kBGMaxZeile);
            return in;
        }
        for (char c : z)
            if (static_cast<unsigned char>(c) < 32) {
                in.fehler = static_cast<unsigned char>(c) == 0
                                ? QStringLiteral("Zeile %1: die Zeile enthält ein NUL-Zeichen.").arg(nr)
                                : QStringLiteral("Zeile %1: die Zeile enthält ein Steuerzeichen.").arg(nr);
                return in;
            }
        // A data line fills its columns exactly: the last line without its
        // line end and shorter was cut with the file; any other line of
        // another length would shift every field after the damage.
        if (z.startsWith('1') && z.size() != D::kDatenZeile) {
            const bool abgeschnitten = letzte && z.size() < D::kDatenZeile;
            in.fehler =
                (abgeschnitten
                     ? QStringLiteral(
                           "Zeile %1: die Zeile endet nach %2 von %3 Zeichen, die Datei ist abgeschnitten.")
                     : QStringLiteral("Zeile %1: die Zeile hat %2 statt %3 Zeichen."))
                    .arg(nr)
                    .arg(z.size())
                    .arg(D::kDatenZeile);
            return in;
        }
        zeilen.append(z);
        start = ende + 1;
    }
    in.zeilen = int(zeilen.size());
    const QByteArray& kopf = zeilen.first();
    if (kopf.left(11) != D::kFormat || kopf.mid(D::kProduktStelle, D::kProdukt.size()) != D::kProdukt) {
        in.formatFalsch = true;
        const bool anfang = kopf.left(11) != D::kFormat;
        const QByteArray erwartet = anfang ? D::kFormat : D::kProdukt;
        const QString gefunden =
            D::OemZeile(anfang ? kopf.left(11) : kopf.mid(D::kProduktStelle, D::kProdukt.size())).trimmed();
        in.formatBefund = QStringLiteral("Zeile 1, Spalte %1: erwartet „%2“, gefunden „%3“.")
                              .arg(anfang ? 1 : D::kProduktStelle + 1)
                              .arg(QString::fromLatin1(erwartet.trimmed()), gefunden);
        return in;
    }
    QString vorige;
    for (int i = 0; i < zeilen.size(); ++i) {
        const QString z = D::OemZeile(zeilen.at(i));
        if (!z.startsWith(u'1')) continue;
        BGArtikel a;
        a.zeile = i + 1;
        QString nr = D::OhneEndBlanks(D::Spalten(z, 2, 9));
        nr.replace(u' ', u'0');
        a.artNr = nr.leftJustified(8, u' ');
        const QString bez = D::OhneEndBlanks(D::Spalten(z, 10, 69));
        const int p = bez.size() > 40 ? zk::QInstrB(40, bez, QStringLiteral(" ")) : 0;
        if (p > 1) {
            a.text = bez.left(p);
            a.langtext = D::OhneEndBlanks(bez.mid(p));
        } else {
            a.text = D::Spalten(z, 10, 49);
            a.langtext = D::OhneEndBlanks(D::Spalten(z, 50, 69));
        }
        a.eh = D::Spalten(z, 70, 71);
        a.preis = D::Preis(z, 72, netto);
        if (std::fabs(a.preis) < 0.001) a.preis = D::Preis(z, 100, netto);
        if (!(std::fabs(a.preis) > 0.001)) {
            in.bilanz.uebersprungen(a.zeile, QStringLiteral("Der Artikel ´%1´ hat keinen Preis.").arg(nr));
            continue;
        }
        if (a.artNr == vorige) {
            in.bilanz.uebersprungen(
                a.zeile, QStringLiteral("Der Artikel ´%1´ steht gleich davor schon in der Datei.").arg(nr));
            continue;
        }
        const QString datum = D::Spalten(z, 128, 137);
        a.datum = D::Tag(datum);
        if (a.datum == 0 && !datum.trimmed().isEmpty())
            in.bilanz.verworfen(a.zeile, QStringLiteral("Preisdatum"), datum,
                                QStringLiteral("der Artikel hat kein Preisdatum"));
        a.anzeige = z.left(80);
        vorige = a.artNr;
        in.artikel.append(a);
    }
    return in;
}

}  // namespace zk::pricelist
