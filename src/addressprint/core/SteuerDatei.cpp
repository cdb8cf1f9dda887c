#include "addressprint/core/SteuerDatei.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include "base/core/AppHelper.h"
#include "base/core/TextCatalogue.h"

namespace zk::adressdruck {

namespace SteuerDateiDetail {

constexpr int kStandardLaengen[SteuerDatei::kSpalten] = {10, 10, 16, 30, 40, 40, 40, 7, 40,  40,
                                                         20, 40, 40, 40, 20, 30, 30, 1, 255, 12,
                                                         15, 43, 43, 60, 10, 6,  60, 2};

// Splits a line into its fields and unescapes them; false at a bad escape.
bool Felder(QStringView zeile, QStringList& felder, QString& fehler) {
    felder.clear();
    QString feld;
    for (qsizetype i = 0; i < zeile.size(); ++i) {
        const QChar c = zeile[i];
        if (c == u'\t') {
            felder << feld;
            feld.clear();
            continue;
        }
        if (c != u'\\') {
            feld += c;
            continue;
        }
        if (++i >= zeile.size()) {
            fehler = zk::Txt(94505);
            return false;
        }
        switch (zeile[i].unicode()) {
            case u't': feld += u'\t'; break;
            case u'n': feld += u'\n'; break;
            case u'r': feld += u'\r'; break;
            case u'\\': feld += u'\\'; break;
            default: fehler = zk::Txt(94505); return false;
        }
    }
    felder << feld;
    return true;
}

SteuerDatei::Gelesen Fehler(int zeile, const QString& warum) { return {false, zeile, warum}; }

}  // namespace SteuerDateiDetail

QString SteuerEscape(const QString& text) {
    QString out;
    out.reserve(text.size());
    for (const QChar c : text) {
        switch (c.unicode()) {
            case u'\t': out += QStringLiteral("\\t"); break;
            case u'\n': out += QStringLiteral("\\n"); break;
            case u'\r': out += QStringLiteral("\\r"); break;
            case u'\\': out += QStringLiteral("\\\\"); break;
            default: out += c;
        }
    }
    return out;
}

SteuerDatei SteuerDatei::Standard(int spalten) {
    SteuerDatei d;
    spalten = std::clamp(spalten, 1, kSpalten);
    for (int c = 0; c < spalten; ++c) {
        d.laengen << SteuerDateiDetail::kStandardLaengen[c];
        d.kopf << QString();
    }
    if (spalten == kSpalten) d.kopf[kSpalten - 1] = QStringLiteral("Land");
    return d;
}

QByteArray SteuerDatei::Bytes() const {
    QString text = QString::fromLatin1(kKennung) + u'\n' + QString::number(spalten()) + u'\n';
    QStringList teile;
    for (int l : laengen) teile << QString::number(l);
    text += teile.join(u'\t') + u'\n';
    teile.clear();
    for (const QString& k : kopf) teile << SteuerEscape(k);
    text += teile.join(u'\t') + u'\n';
    for (const QStringList& z : zeilen) {
        teile.clear();
        for (int c = 0; c < spalten(); ++c) teile << SteuerEscape(z.value(c));
        text += teile.join(u'\t') + u'\n';
    }
    return text.toUtf8();
}

SteuerDatei::Gelesen SteuerDatei::Lesen(const QByteArray& bytes, SteuerDatei& datei) {
    namespace D = SteuerDateiDetail;
    if (bytes.size() > kMaxBytes) return D::Fehler(0, zk::Txt(94500));
    const QString text = QString::fromUtf8(bytes);
    QList<QStringView> zeilen = QStringView(text).split(u'\n');
    if (!zeilen.isEmpty() && zeilen.back().isEmpty()) zeilen.removeLast();  // the last line's end
    for (QStringView& z : zeilen)
        if (z.endsWith(u'\r')) z.chop(1);
    if (zeilen.isEmpty() || zeilen[0] != QLatin1String(kKennung)) return D::Fehler(1, zk::Txt(94501));
    bool ok = false;
    const int spalten = zeilen.size() > 1 ? zeilen[1].toInt(&ok) : 0;
    if (!ok || spalten < 1 || spalten > kSpalten) return D::Fehler(2, zk::Txt(94502));
    if (zeilen.size() < 4) return D::Fehler(static_cast<int>(zeilen.size()) + 1, zk::Txt(94503));
    if (zeilen.size() - 4 > kMaxZeilen) return D::Fehler(4 + kMaxZeilen + 1, zk::Txt(94504));

    SteuerDatei neu;
    QStringList felder;
    QString fehler;
    if (!D::Felder(zeilen[2], felder, fehler)) return D::Fehler(3, fehler);
    if (felder.size() != spalten) return D::Fehler(3, zk::Txt(94503));
    for (const QString& f : felder) {
        const int l = f.toInt(&ok);
        if (!ok || l < 1 || l > kMaxLaenge) return D::Fehler(3, zk::Txt(94503));
        neu.laengen << l;
    }
    if (!D::Felder(zeilen[3], felder, fehler)) return D::Fehler(4, fehler);
    if (felder.size() > spalten) return D::Fehler(4, zk::Txt(94506));
    while (felder.size() < spalten) felder << QString();
    neu.kopf = felder;
    neu.zeilen.reserve(zeilen.size() - 4);
    for (qsizetype i = 4; i < zeilen.size(); ++i) {
        const int nr = static_cast<int>(i) + 1;
        if (!D::Felder(zeilen[i], felder, fehler)) return D::Fehler(nr, fehler);
        if (felder.size() > spalten) return D::Fehler(nr, zk::Txt(94506));
        while (felder.size() < spalten) felder << QString();
        for (int c = 0; c < spalten; ++c)
            if (felder[c].size() > neu.laengen[c]) felder[c].truncate(neu.laengen[c]);
        neu.zeilen << felder;
    }
    datei = std::move(neu);
    return {true, 0, {}};
}

SteuerDatei::Gelesen SteuerDatei::LesenDatei(const QString& pfad, SteuerDatei& datei) {
    QFile f(pfad);
    if (!f.open(QIODevice::ReadOnly)) return SteuerDateiDetail::Fehler(0, f.errorString());
    if (f.size() > kMaxBytes) return SteuerDateiDetail::Fehler(0, zk::Txt(94500));
    const QByteArray bytes = f.read(kMaxBytes + 1);
    if (f.error() != QFileDevice::NoError) return SteuerDateiDetail::Fehler(0, f.errorString());
    return Lesen(bytes, datei);
}

QString SteuerDatei::Schreiben(const QString& pfad) const {
    QSaveFile f(pfad);
    if (!f.open(QIODevice::WriteOnly)) return f.errorString();
    const QByteArray bytes = Bytes();
    if (f.write(bytes) != bytes.size()) {
        const QString warum = f.errorString();
        f.cancelWriting();
        return warum;
    }
    if (!f.commit()) return f.errorString();
    return {};
}

}  // namespace zk::adressdruck
