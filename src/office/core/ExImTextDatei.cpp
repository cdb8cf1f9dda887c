// Reading and writing exchange text files.
#include "office/core/ExImTextDatei.h"

#include <algorithm>

#include <QBuffer>
#include <QFile>
#include <QStringDecoder>

#include "base/core/AnsiCodec.h"
#include "base/core/TextCatalogue.h"

namespace zk::office {

bool TextLeser::oeffnen(const QString& pfad) { return beginnen(std::make_unique<QFile>(pfad)); }

void TextLeser::oeffnen(const QByteArray& bytes) {
    auto puffer = std::make_unique<QBuffer>();
    puffer->setData(bytes);
    beginnen(std::move(puffer));
}

bool TextLeser::beginnen(std::unique_ptr<QIODevice> geraet) {
    datei_ = std::move(geraet);
    zeilenNr_ = 0;
    gelesen_ = 0;
    if (!datei_->open(QIODevice::ReadOnly)) {
        datei_.reset();
        return false;
    }
    const QByteArray bom = datei_->peek(3);
    utf8_ = bom == QByteArray("\xEF\xBB\xBF", 3);
    if (utf8_) {
        datei_->skip(3);
        gelesen_ = 3;
        return true;
    }
    // Without the mark: UTF-8 when the whole file is valid UTF-8 and holds
    // more than plain ASCII (Windows-1252 text hardly ever is), read once
    // through before the first line.
    QStringDecoder pruefer(QStringConverter::Utf8);
    bool nichtAscii = false;
    while (!datei_->atEnd() && !pruefer.hasError()) {
        const QByteArray stueck = datei_->read(1024 * 1024);
        if (stueck.isEmpty()) break;
        nichtAscii =
            nichtAscii || std::any_of(stueck.cbegin(), stueck.cend(), [](char c) { return (c & 0x80) != 0; });
        const QString gelesen = pruefer.decode(stueck);  // only its errors count
        (void)gelesen;
    }
    utf8_ = nichtAscii && !pruefer.hasError();
    return datei_->seek(0);
}

TextLeser::Ergebnis TextLeser::naechste(QString& zeile, QString& fehler) {
    if (!datei_ || datei_->atEnd()) return Ergebnis::Ende;
    ++zeilenNr_;
    // One byte more than the limit and the line end tell an overlong line.
    QByteArray bytes = datei_->readLine(kMaxZeilenBytes + 3);
    gelesen_ += bytes.size();
    const bool ganz = bytes.endsWith('\n') || datei_->atEnd();
    ohneEnde_ = !bytes.endsWith('\n');
    if (bytes.endsWith('\n')) bytes.chop(1);
    if (bytes.endsWith('\r')) bytes.chop(1);
    if (!ganz || bytes.size() > kMaxZeilenBytes) {
        fehler = Txt(6145).replace(QStringLiteral("%1"), QString::number(zeilenNr_));
        return Ergebnis::Fehler;
    }
    if (bytes.contains('\0')) {
        fehler = Txt(6147).replace(QStringLiteral("%1"), QString::number(zeilenNr_));
        return Ergebnis::Fehler;
    }
    zeile = utf8_ ? QString::fromUtf8(bytes) : FromAnsi(bytes);
    return Ergebnis::Zeile;
}

TextLeser::Ergebnis TextLeser::naechsterSatz(QString& satz, QString& fehler, QChar trenner, int kopfTrenner) {
    const Ergebnis e = naechste(satz, fehler);
    satzAnfang_ = zeilenNr_;
    satzEnde_ = zeilenNr_;
    schluss_ = 0;
    if (e != Ergebnis::Zeile || !AnfuehrungOffen(satz, trenner)) return e;
    // A quoted field goes on in the next lines; read ahead and, when it does
    // not close within the limit, on to the line where it closes.
    const qint64 stelle = datei_->pos();
    const qint64 nr = zeilenNr_, gelesen = gelesen_;
    const bool ohneEnde = ohneEnde_;
    QString ganz = satz, zeile, f;
    bool offen = true;
    // The lines inside the quote that read as records of their own.
    qint64 satzartig = 0;
    const auto zaehlen = [&](const QString& z) {
        if (kopfTrenner >= 0 && TrennerZaehlen(z, trenner) == kopfTrenner && !AnfuehrungOffen(z, trenner))
            ++satzartig;
    };
    for (int n = 1; n < kMaxSatzZeilen && ganz.size() <= kMaxZeilenBytes; ++n) {
        if (naechste(zeile, f) != Ergebnis::Zeile) break;
        ganz += u'\n';
        ganz += zeile;
        offen = AnfuehrungOffenNach(offen, zeile, trenner);
        if (offen) zaehlen(zeile);
        if (!offen) {
            satz = ganz;
            satzEnde_ = zeilenNr_;
            return Ergebnis::Zeile;
        }
    }
    // Not closed within the limit: the record is left out whole. Where its
    // quote closes further down and the lines up to there are mostly no
    // records of their own (a long quoted text), the next record begins
    // after that line; where it never closes, or the lines inside it read
    // as records (a quote gone astray), with the line after its first.
    ganz.clear();
    while (offen && naechste(zeile, f) == Ergebnis::Zeile) {
        offen = AnfuehrungOffenNach(offen, zeile, trenner);
        if (offen) zaehlen(zeile);
        if (!offen) schluss_ = zeilenNr_;
    }
    if (!offen && 2 * satzartig <= schluss_ - satzAnfang_) satzEnde_ = schluss_;
    if (satzEnde_ == satzAnfang_) {
        (void)datei_->seek(stelle);
        zeilenNr_ = nr;
        gelesen_ = gelesen;
        ohneEnde_ = ohneEnde;
    }
    return Ergebnis::Offen;
}

bool AnfuehrungOffenNach(bool offen, QStringView zeile, QChar trenner) {
    const qsizetype n = zeile.size();
    qsizetype i = 0;
    while (true) {
        if (!offen && i < n && zeile.at(i) == u'"') {
            offen = true;
            ++i;
        }
        if (offen) {
            for (; i < n; ++i) {
                if (zeile.at(i) != u'"') continue;
                if (i + 1 < n && zeile.at(i + 1) == u'"') {
                    ++i;
                    continue;
                }
                ++i;
                offen = false;
                break;
            }
            if (offen) return true;
        }
        while (i < n && zeile.at(i) != trenner) ++i;
        if (i >= n) return false;
        ++i;  // the separator
    }
}

bool AnfuehrungOffen(const QString& zeile, QChar trenner) {
    return zeile.contains(u'"') && AnfuehrungOffenNach(false, zeile, trenner);
}

QChar TrennerVon(const QString& kopf) {
    if (!kopf.contains(QLatin1Char('\t')) && kopf.contains(QLatin1Char(';'))) return QLatin1Char(';');
    return QLatin1Char('\t');
}

QStringList FelderTeilen(const QString& zeile, QChar trenner) {
    if (!zeile.contains(u'"')) return zeile.split(trenner);  // nothing quoted
    QStringList felder;
    QString feld;
    qsizetype i = 0;
    const qsizetype n = zeile.size();
    while (true) {
        feld.clear();
        const qsizetype anfang = i;
        bool geschlossen = false;
        if (i < n && zeile.at(i) == u'"') {
            // A quoted field: up to the closing quote, "" is one quote.
            ++i;
            while (i < n) {
                if (zeile.at(i) == u'"') {
                    if (i + 1 < n && zeile.at(i + 1) == u'"') {
                        feld += u'"';
                        i += 2;
                        continue;
                    }
                    ++i;
                    geschlossen = true;
                    break;
                }
                feld += zeile.at(i++);
            }
            if (!geschlossen) {
                // A quote that never closes is an ordinary character.
                feld.clear();
                i = anfang;
            }
        }
        while (i < n && zeile.at(i) != trenner) feld += zeile.at(i++);
        felder << feld;
        if (i >= n) break;
        ++i;  // the separator
    }
    return felder;
}

int TrennerZaehlen(const QString& zeile, QChar trenner) {
    return static_cast<int>(FelderTeilen(zeile, trenner).size()) - 1;
}

bool KopfPruefen(const QString& kopf, QChar trenner, QString& fehler) {
    if (TrennerZaehlen(kopf, trenner) + 1 <= kMaxKopfSpalten) return true;
    fehler = Txt(6146);
    return false;
}

QString KopfName(const QString& name) { return name.trimmed().left(kKopfNamenLaenge); }

QString ExportWert(const QString& wert) {
    QString w = wert;
    w.replace(QLatin1Char('\t'), QLatin1Char(' '));
    const bool zeilen = w.contains(u'\n') || w.contains(u'\r');
    if (!zeilen && !w.startsWith(u'"')) return w;
    // Quoted as the import reads it: "" for a quote, every line break CR LF.
    w.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    w.replace(u'\r', u'\n');
    w.replace(QStringLiteral("\n"), QStringLiteral("\r\n"));
    w.replace(QStringLiteral("\""), QStringLiteral("\"\""));
    return u'"' + w + u'"';
}

QByteArray ExportZeile(const QStringList& werte) {
    QByteArray zeile;
    for (const QString& w : werte) {
        zeile += ToAnsi(ExportWert(w));
        zeile += '\t';
    }
    zeile += "\r\n";
    return zeile;
}

}  // namespace zk::office
