// Reading and writing an escalation index table file.
#include "internal/core/GleitungstabelleDatei.h"

#include <charconv>
#include <cmath>

#include <QFile>
#include <QStringList>

#include "base/core/AnsiCodec.h"
#include "internal/core/GleitungstabelleFormat.h"
#include "internal/core/LizTextDatei.h"

namespace GleitungstabelleDateiDetail {

// The fields of one line: separated by commas, a quoted text may hold
// commas, blanks around a field skipped.
QStringList Felder(const QString& zeile) {
    // One pass with two flags: inText while between quotes, warText once the field has had a
    // quote. A quoted field keeps its inner blanks and drops what follows the closing quote up to
    // the comma, so ` "A, B" ,2` gives `A, B` and `2`.
    QStringList felder;
    QString feld;
    bool inText = false, warText = false;
    for (QChar c : zeile) {
        if (inText) {
            if (c == u'"')
                inText = false;
            else
                feld += c;
        } else if (c == u'"') {
            inText = warText = true;
            feld = feld.trimmed();
        } else if (c == u',') {
            felder << (warText ? feld : feld.trimmed());
            feld.clear();
            warText = false;
        } else if (!warText) {
            feld += c;
        }
    }
    // No comma follows the last field, so it is added here; a line ending in a comma yields an
    // empty last field.
    felder << (warText ? feld : feld.trimmed());
    return felder;
}

bool Zahl(const QString& text, double& wert) {
    const QString t = text.trimmed();
    if (t.isEmpty()) return false;
    for (QChar c : t)
        if (!(c.isDigit() || c == u'.' || c == u'-' || c == u'+' || c == u'e' || c == u'E')) return false;
    bool ok = false;
    wert = t.toDouble(&ok);  // the C form: a point, a leading point allowed
    return ok && std::isfinite(wert);
}

// Cuts or pads to exactly n characters: with n = 2, "WBX" becomes "WB" and "W" becomes "W ".
// Reading and writing both use it, so the widths agree.
QString Breite(const QString& t, int n) { return t.left(n).leftJustified(n); }

}  // namespace GleitungstabelleDateiDetail

namespace Gleitungstabelle {

Gelesen Lesen(const QString& pfad) {
    namespace D = GleitungstabelleDateiDetail;
    Gelesen g;
    QFile datei(pfad);
    // The early returns leave `stand` at its default, Leer; a file holding just the header is Ok
    // with no rows.
    if (!datei.open(QIODevice::ReadOnly)) return g;
    const QByteArray bytes = datei.readAll();
    if (bytes.isEmpty()) return g;
    const QStringList zeilen = zk::FromAnsi(bytes).split(u'\n');
    g.stand = Gelesen::Ok;
    for (int i = 1; i < zeilen.size(); ++i) {  // line 1 is the header
        QString z = zeilen.at(i);
        if (z.endsWith(u'\r')) z.chop(1);
        // Blank lines, such as the piece after the final line end, are skipped but still counted
        // in fehlerZeile.
        if (z.trimmed().isEmpty()) continue;
        const QStringList f = D::Felder(z);
        Zeile zeile;
        if (f.size() != kFelder || !D::Zahl(f.at(2), zeile.index) || !D::Zahl(f.at(3), zeile.faktor) ||
            !D::Zahl(f.at(4), zeile.indexNeu)) {
            g.stand = Gelesen::Fehler;
            g.fehlerZeile = i + 1;
            // One bad row discards those already read, so a caller never gets part of a table.
            g.zeilen.clear();
            return g;
        }
        zeile.typ = D::Breite(f.at(0), kTypBreite);
        zeile.monat = D::Breite(f.at(1), kMonatBreite);
        g.zeilen << zeile;
    }
    return g;
}

QByteArray ZahlText(double v) {
    // Negative zero also compares equal to 0 and would otherwise be written as "-0".
    if (v == 0) return QByteArrayLiteral("0");
    // Fixed notation of a double needs at most some 330 characters, at the smallest magnitudes, so
    // the conversion cannot run out of room.
    char puffer[400];
    const auto r = std::to_chars(puffer, puffer + sizeof puffer, v, std::chars_format::fixed);
    return QByteArray(puffer, static_cast<int>(r.ptr - puffer));
}

QByteArray Bytes(const QList<Zeile>& zeilen) {
    namespace D = GleitungstabelleDateiDetail;
    QByteArray out = zk::ToAnsi(QString::fromUtf8(kKopfzeile)) + "\r\n";
    for (const Zeile& z : zeilen) {
        out += '"' + zk::ToAnsi(D::Breite(z.typ, kTypBreite)) + "\",\"" +
               zk::ToAnsi(D::Breite(z.monat, kMonatBreite)) + "\"," + ZahlText(z.index) + ',' +
               ZahlText(z.faktor) + ',' + ZahlText(z.indexNeu) + "\r\n";
    }
    return out;
}

QString Schreiben(const QString& pfad, const QList<Zeile>& zeilen) {
    QString fehler;
    if (zk::intern::DateiGanzSchreiben(pfad, Bytes(zeilen), &fehler)) return {};
    // An empty result means success, so a failure without a text returns the path instead.
    return fehler.isEmpty() ? pfad : fehler;
}

}  // namespace Gleitungstabelle
