/*
 * Turns texts into the fixed-width lines of continuation chains and back, and copies chains from
 * one open channel to another. DB_TextLines picks Read or Write by mode; both work on a line list
 * used from index 1 and a block list whose size sets how many lines fit. The single copy reads a
 * chain with the source key, then writes it with a block list naming no block, so the target gets
 * new blocks. The batch copy moves raw bytes instead and falls back to the single copy when a
 * source chain fails a check.
 */
#include "base/storage/ChainTexts.h"

#include <algorithm>

#include <QStringList>

#include "base/core/AnsiCodec.h"
#include "base/core/AppHelper.h"
#include "base/core/TextCatalogue.h"
#include "base/storage/Chains.h"
#include "base/storage/StepWithRetry.h"

namespace ChainTextsDetail {

// Texts needing this many lines or more are never stored.
constexpr int kRefusedLines = 32700;

// Only the low byte counts: 288 gives the same character as 32, a blank.
QChar FillChar(qint16 code) { return zk::AnsiToChar(static_cast<unsigned char>(code & 0xFF)); }

// Drops trailing control characters back to the last character of code 32
// or more or the last form feed; a text of control characters only stays.
QString WithoutTrailingControls(const QString& text) {
    qsizetype i = text.size() - 1;
    while (i >= 0) {
        const char16_t c = text.at(i).unicode();
        if (c >= 32 || c == 12) break;
        --i;
    }
    // With control characters only, i ends at -1 and the text stays whole, so Write still has at
    // least one line to store.
    return i >= 0 ? text.left(i + 1) : text;
}

// The joined lines without the padding of the last line.
QString WithoutPadding(const QString& text, QChar fill) {
    qsizetype end = text.size();
    while (end > 0) {
        // The text's own trailing blanks, NULs and fill characters cannot be told from padding and
        // go too: "AB  " comes back as "AB".
        const QChar c = text.at(end - 1);
        if (c != QLatin1Char(' ') && c != QChar(0) && c != fill) break;
        --end;
    }
    return text.left(end);
}

zk::WithMessages Read(qint16 breite, const QString& art, const QString& schluessel, qint16& kanal,
                      qint32& hoechster, QList<qint32>& bloecke, QString& text, qint16 fuellZeichen) {
    // Must be taken before the read, which replaces the block list. A list of 302 entries allows
    // 300 lines: index 0 is unused and the last entry stays behind the final line.
    const int capacity = std::max<int>(int(bloecke.size()) - 2, 0);
    QStringList lines;
    lines.resize(capacity + 1);
    qint16 count = 0;
    zk::WithMessages read =
        BIBModul01::DB_Folgedaten(BIBModul01::FolgedatenModus::Lesen, QString(), breite, art, schluessel,
                                  kanal, hoechster, lines, bloecke, count);
    // Runs after a failed read as well, so the text is replaced by the lines found before the
    // damage, or by an empty text when none were read.
    text = BIBModul01::DB_TextAusZeilen(lines, count, fuellZeichen);
    return read;
}

zk::WithMessages Write(qint16 breite, const QString& art, const QString& schluessel, qint16& kanal,
                       qint32& hoechster, QList<qint32>& bloecke, QString& text, qint16 fuellZeichen) {
    // Only the head is cleared; the blocks of an earlier chain are not touched in the file.
    if (text.isEmpty()) {
        if (bloecke.size() < 2) bloecke.resize(2, 0);
        bloecke[1] = 0;
        return {true, {}};
    }
    // Must come before the remainder and the division below, which a width of 0 would break.
    if (breite < 1) {
        StepWithRetry::ReportInternal(92510, zk::AppHelper::FillPlaceholders(zk::Txt(92510), {breite}),
                                      QStringLiteral("1001"));
        return {};
    }
    const QString stored = fuellZeichen > 31 ? WithoutTrailingControls(text) : text;
    QString filled = stored;
    // With width 60, a text of 130 characters leaves a remainder of 10, gets 50 fill characters
    // and makes 3 lines; one of 120 gets none.
    if (filled.size() % breite != 0)
        filled += QString(breite - filled.size() % breite, FillChar(fuellZeichen));
    const qsizetype lineCount = filled.size() / breite;
    const qsizetype capacity = bloecke.size() - 2;
    // Checked before any block is written, so a refusal leaves the old chain whole. The fixed
    // bound also keeps the line count within the qint16 it is cast to below.
    if (lineCount >= kRefusedLines || lineCount > capacity) {
        return {false,
                {{zk::AppHelper::FillPlaceholders(zk::Txt(18995), {schluessel.trimmed()}), zk::Txt(780),
                  zk::MsgStyle::vbCritical | zk::MsgStyle::vbOKOnly}}};
    }
    QStringList lines;
    lines.reserve(lineCount + 1);
    lines.append(QString());
    for (qsizetype i = 0; i < lineCount; ++i) lines.append(filled.mid(i * breite, breite));
    qint16 count = qint16(lineCount);
    if (!BIBModul01::DB_Folgedaten(BIBModul01::FolgedatenModus::Schreiben, QString(), breite, art, schluessel,
                                   kanal, hoechster, lines, bloecke, count))
        return {};  // a write returns no messages: its failures went to the error handler
    text = stored;
    return {true, {}};
}

}  // namespace ChainTextsDetail

namespace BIBModul01 {

QString DB_TextAusZeilen(const QStringList& zeilen, qint16 anzahl, qint16 fuellZeichen) {
    // Index 0 holds no line, so a list of 5 entries gives at most 4 lines; a negative count gives
    // an empty text.
    const int count = std::clamp<int>(anzahl, 0, std::max<int>(int(zeilen.size()) - 1, 0));
    qsizetype size = 0;
    for (int i = 1; i <= count; ++i) size += zeilen.at(i).size();
    QString joined;
    joined.reserve(size);
    for (int i = 1; i <= count; ++i) joined += zeilen.at(i);
    QString text = ChainTextsDetail::WithoutPadding(joined, ChainTextsDetail::FillChar(fuellZeichen));
    if (!text.isEmpty() && text.back() == QChar(12)) text += QLatin1Char(' ');
    return text;
}

zk::WithMessages DB_TextLines(qint16 modus, qint16 breite, const QString& art, const QString& schluessel,
                              qint16& kanal, qint32& hoechster, QList<qint32>& bloecke, QString& text,
                              qint16 fuellZeichen) {
    switch (modus) {
        case FolgedatenModus::Lesen:
            return ChainTextsDetail::Read(breite, art, schluessel, kanal, hoechster, bloecke, text,
                                          fuellZeichen);
        case FolgedatenModus::Schreiben:
            return ChainTextsDetail::Write(breite, art, schluessel, kanal, hoechster, bloecke, text,
                                           fuellZeichen);
        default: return {};
    }
}

zk::WithMessages DB_FolgedatenKopieren(qint32& kopf, qint16 breite, QString& art, qint16 kapazitaet,
                                       const QString& quellSchluessel, qint16& quellKanal,
                                       qint32& quellHoechster, const QString& zielSchluessel,
                                       qint16& zielKanal, qint32& zielHoechster,
                                       const std::optional<QString>& neueArt) {
    if (kopf <= 0) {
        kopf = 0;
        return {true, {}};
    }
    const int capacity = std::max<int>(kapazitaet, 0);
    // Most chains are short while the most lines may be thousands: read into
    // a small list first. A chain whose first block counts its lines comes
    // back whole from that read (the read makes room for the count); only a
    // read that filled the small list is repeated with the full capacity, so
    // the lines copied are the same as from one read of that capacity.
    const auto lesen = [&](int platz, QStringList& lines, qint16& count) {
        // Each try needs fresh lists, because a read resizes both and overwrites the block
        // entries, the head's included.
        lines = QStringList();
        lines.resize(platz + 1);
        QList<qint32> blocks(platz + 2, 0);
        blocks[1] = kopf;
        count = 0;
        return DB_Folgedaten(FolgedatenModus::Lesen, QString(), breite, art, quellSchluessel, quellKanal,
                             quellHoechster, lines, blocks, count);
    };
    constexpr int kErsterVersuch = 16;
    QStringList lines;
    qint16 count = 0;
    zk::WithMessages copied;
    bool readOk = copied.take(lesen(std::min(capacity, kErsterVersuch), lines, count));
    // With a capacity of 3000, a chain of 5 lines takes one read. One of 40 lines comes back whole
    // if its first block holds that count; if it holds 0, the read stops at 16 and is repeated.
    if (readOk && capacity > kErsterVersuch && count == kErsterVersuch)
        readOk = copied.take(lesen(capacity, lines, count));
    // Only after the reads: they check each block's letter against the old value, which the lambda
    // sees by reference.
    if (neueArt) art = *neueArt;
    QList<qint32> newBlocks(qsizetype(count) + 2, 0);
    // Runs after a damaged read too, with the lines counted so far; with a count of 0 it writes
    // nothing and sets the head to 0.
    const bool writeOk = DB_Folgedaten(FolgedatenModus::Schreiben, QString(), breite, art, zielSchluessel,
                                       zielKanal, zielHoechster, lines, newBlocks, count)
                             .ok;
    kopf = writeOk ? newBlocks.at(1) : 0;
    copied.ok = readOk && writeOk;
    return copied;
}

zk::WithMessages DB_FolgedatenKopierenAlle(const std::vector<KettenKopie>& ketten, qint16& quellKanal,
                                           qint32& quellHoechster, qint16& zielKanal, qint32& zielHoechster) {
    std::vector<RoheKette> roh;
    // Runs parallel to roh: entry j is the caller's head for roh[j], as heads of 0 or less are
    // left out of both.
    std::vector<qint32*> koepfe;
    for (const KettenKopie& k : ketten) {
        if (*k.kopf <= 0) continue;
        roh.push_back({*k.kopf, k.breite, k.art, qint16(std::max<int>(k.kapazitaet, 0)), k.quellSchluessel,
                       QByteArray(), 0, QList<qint32>()});
        koepfe.push_back(k.kopf);
    }
    const auto allesNull = [&] {
        for (qint32* kopf : koepfe) *kopf = 0;
        return zk::WithMessages{};
    };
    switch (DB_FolgedatenRohLesen(quellKanal, quellHoechster, roh)) {
        case RohLesen::Gelesen: break;
        case RohLesen::Fehler: return allesNull();
        // Nothing has been written yet and the callers' heads still name source blocks, so the
        // copy can start over. When one chain fails, those after it keep their source heads.
        case RohLesen::Beschaedigt: {
            zk::WithMessages einzeln{true, {}};
            for (const KettenKopie& k : ketten) {
                if (*k.kopf <= 0) continue;
                QString art = k.art;
                if (!einzeln.take(DB_FolgedatenKopieren(*k.kopf, k.breite, art, k.kapazitaet,
                                                        k.quellSchluessel, quellKanal, quellHoechster,
                                                        k.zielSchluessel, zielKanal, zielHoechster))) {
                    einzeln.ok = false;
                    return einzeln;
                }
            }
            return einzeln;
        }
    }
    size_t i = 0;
    for (const KettenKopie& k : ketten) {
        // No head has changed since the first pass, so the same test picks the same chains: heads
        // 12, 0 and 40 fill roh[0] and roh[1].
        if (*k.kopf > 0) roh[i++].schluessel = k.zielSchluessel;
    }
    // New chains follow the target's highest block in list order: with highest 50, chains of 3 and
    // 2 lines get heads 51 and 54, and the highest becomes 55.
    const bool ok = DB_FolgedatenRohSchreiben(zielKanal, zielHoechster, roh);
    // Also needed after a failed write, which sets the heads in roh to 0, so no caller keeps a
    // source block number for the target.
    for (size_t j = 0; j < roh.size(); ++j) *koepfe[j] = roh[j].kopf;
    return {ok, {}};
}

}  // namespace BIBModul01
