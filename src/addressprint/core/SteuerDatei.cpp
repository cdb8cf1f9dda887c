#include "addressprint/core/SteuerDatei.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <cstring>
#include <vector>

#include "base/core/AppHelper.h"
#include "base/core/TextCatalogue.h"

namespace zk::adressdruck {

namespace SteuerDateiDetail {

constexpr int kStandardLaengen[SteuerDatei::kSpalten] = {10, 10, 16, 30, 40, 40, 40, 7, 40,  40,
                                                         20, 40, 40, 40, 20, 30, 30, 1, 255, 12,
                                                         15, 43, 43, 60, 10, 6,  60, 2};

// Splits a line (UTF-8, without its end) into its fields and unescapes
// them; false at a bad escape. Tabs and backslashes are ASCII, so the line
// is split as bytes and each field decoded once.
bool Felder(const char* p, qsizetype n, QStringList& felder, QString& fehler) {
    felder.clear();
    const char* const ende = p + n;
    QByteArray roh;
    while (true) {
        const char* f = p;
        bool escape = false;
        while (p < ende && *p != '\t') {
            if (*p == '\\') {
                escape = true;
                if (++p >= ende) {
                    fehler = zk::Txt(94505);
                    return false;
                }
            }
            ++p;
        }
        if (p == f) {
            felder << QString();
        } else if (!escape) {
            felder << QString::fromUtf8(f, p - f);
        } else {
            roh.clear();
            for (const char* q = f; q < p; ++q) {
                if (*q != '\\') {
                    roh += *q;
                    continue;
                }
                switch (*++q) {
                    case 't': roh += '\t'; break;
                    case 'n': roh += '\n'; break;
                    case 'r': roh += '\r'; break;
                    case '\\': roh += '\\'; break;
                    default: fehler = zk::Txt(94505); return false;
                }
            }
            felder << QString::fromUtf8(roh);
        }
        if (p >= ende) return true;
        ++p;  // the tab
    }
}

// Appends `text` escaped and in UTF-8.
void Anhaengen(QByteArray& out, const QString& text) {
    if (text.isEmpty()) return;
    // Plain ASCII without a character to escape goes in as it is.
    const QChar* const z = text.constData();
    const qsizetype n = text.size();
    qsizetype i = 0;
    while (i < n && z[i].unicode() < 0x80 && z[i] != u'\t' && z[i] != u'\n' && z[i] != u'\r' && z[i] != u'\\')
        ++i;
    if (i == n) {
        const qsizetype alt = out.size();
        out.resize(alt + n);
        char* p = out.data() + alt;
        for (qsizetype k = 0; k < n; ++k) p[k] = static_cast<char>(z[k].unicode());
        return;
    }
    const QByteArray u = text.toUtf8();
    bool rein = true;
    for (const char c : u)
        if (c == '\t' || c == '\n' || c == '\r' || c == '\\') {
            rein = false;
            break;
        }
    if (rein) {
        out += u;
        return;
    }
    for (const char c : u) {
        switch (c) {
            case '\t': out += "\\t"; break;
            case '\n': out += "\\n"; break;
            case '\r': out += "\\r"; break;
            case '\\': out += "\\\\"; break;
            default: out += c;
        }
    }
}

SteuerDatei::Gelesen Fehler(int zeile, const QString& warum) { return {false, zeile, warum}; }

}  // namespace SteuerDateiDetail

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
    namespace D = SteuerDateiDetail;
    QByteArray out;
    out.reserve(64 + zeilen.size() * (spalten() * 12));
    out += kKennung;
    out += '\n';
    out += QByteArray::number(spalten());
    out += '\n';
    for (int c = 0; c < spalten(); ++c) {
        if (c > 0) out += '\t';
        out += QByteArray::number(laengen[c]);
    }
    out += '\n';
    for (int c = 0; c < spalten(); ++c) {
        if (c > 0) out += '\t';
        D::Anhaengen(out, kopf.value(c));
    }
    out += '\n';
    for (const QStringList& z : zeilen) {
        for (int c = 0; c < spalten(); ++c) {
            if (c > 0) out += '\t';
            if (c < z.size()) D::Anhaengen(out, z[c]);
        }
        out += '\n';
    }
    return out;
}

SteuerDatei::Gelesen SteuerDatei::Lesen(const QByteArray& bytes, SteuerDatei& datei) {
    namespace D = SteuerDateiDetail;
    if (bytes.size() > kMaxBytes) return D::Fehler(0, zk::Txt(94500));
    // The lines as (start, length) without their ends; a CR before the LF is dropped.
    std::vector<std::pair<qsizetype, qsizetype>> zeilen;
    zeilen.reserve(static_cast<size_t>(bytes.count('\n')) + 1);
    const char* const data = bytes.constData();
    for (qsizetype start = 0; start < bytes.size();) {
        const void* nl = std::memchr(data + start, '\n', static_cast<size_t>(bytes.size() - start));
        const qsizetype ende = nl ? static_cast<const char*>(nl) - data : bytes.size();
        qsizetype laenge = ende - start;
        if (laenge > 0 && data[start + laenge - 1] == '\r') --laenge;
        zeilen.emplace_back(start, laenge);
        start = ende + 1;
    }
    const auto zeile = [&](size_t i) { return QByteArrayView(data + zeilen[i].first, zeilen[i].second); };
    if (zeilen.empty() || zeile(0) != QByteArrayView(kKennung)) return D::Fehler(1, zk::Txt(94501));
    bool ok = false;
    const int spalten = zeilen.size() > 1 ? zeile(1).toInt(&ok) : 0;
    if (!ok || spalten < 1 || spalten > kSpalten) return D::Fehler(2, zk::Txt(94502));
    if (zeilen.size() < 4) return D::Fehler(static_cast<int>(zeilen.size()) + 1, zk::Txt(94503));
    if (zeilen.size() - 4 > static_cast<size_t>(kMaxZeilen))
        return D::Fehler(4 + kMaxZeilen + 1, zk::Txt(94504));

    SteuerDatei neu;
    QStringList felder;
    QString fehler;
    const auto teilen = [&](size_t i) {
        return D::Felder(data + zeilen[i].first, zeilen[i].second, felder, fehler);
    };
    if (!teilen(2)) return D::Fehler(3, fehler);
    if (felder.size() != spalten) return D::Fehler(3, zk::Txt(94503));
    for (const QString& f : felder) {
        const int l = f.toInt(&ok);
        if (!ok || l < 1 || l > kMaxLaenge) return D::Fehler(3, zk::Txt(94503));
        neu.laengen << l;
    }
    if (!teilen(3)) return D::Fehler(4, fehler);
    if (felder.size() > spalten) return D::Fehler(4, zk::Txt(94506));
    while (felder.size() < spalten) felder << QString();
    neu.kopf = felder;
    neu.zeilen.reserve(static_cast<qsizetype>(zeilen.size()) - 4);
    for (size_t i = 4; i < zeilen.size(); ++i) {
        const int nr = static_cast<int>(i) + 1;
        if (!teilen(i)) return D::Fehler(nr, fehler);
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
