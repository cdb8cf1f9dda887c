/*
 * Moves two fixed-width fields between strings and a text chain of the storage layer. Reading and
 * writing both start in textLesen, which loads the chain and notes its blocks in bloecke_. The
 * write then replaces the two fields inside the old text and hands the same block list back to
 * DB_TextLines.
 */
#include "searchtables/core/BTCZusFelderCls.h"

#include "base/core/QuickPak.h"
#include "base/platform/Interaction.h"
#include "base/storage/ChainTexts.h"
#include "searchtables/core/SuchTabDatei.h"

namespace BTCZusFelderClsDetail {

constexpr int kBloecke = 102;  // entries 0 to 101
const QString kArt = QStringLiteral("F");

// Gives exactly `laenge` characters: longer input is cut, and "AB" at 30 gets 28 blanks.
QString Feld(const QString& wert, int laenge) {
    return zk::QPRTrim(wert).left(laenge).leftJustified(laenge, u' ');
}

}  // namespace BTCZusFelderClsDetail

QString BTCZusFelderCls::NeuerText() {
    return QString(190, u' ') + QString(4, QChar(0)) + QString(30, u' ') + QString(16, QChar(0));
}

bool BTCZusFelderCls::textLesen(qint32 ptr, const QString& relink, qint16& pltKan, qint32& pltInd,
                                QString& text) {
    namespace D = BTCZusFelderClsDetail;
    // A fresh list for each call, so that no block number of an earlier entry reaches a later
    // write. Entry 1 holds the chain's first block.
    bloecke_ = QList<qint32>(D::kBloecke, 0);
    bloecke_[1] = ptr;
    text.clear();
    // A pointer below 2 means no chain: the text is empty, and that is a success.
    if (ptr < 2) return true;
    return zk::ShowMessages(BIBModul01::DB_TextLines(1, SuchTabDatei::kZusatzBreite, D::kArt, relink, pltKan,
                                                     pltInd, bloecke_, text, 0));
}

bool BTCZusFelderCls::ReadBTCZuatzFelder(qint32& ptr, const QString& relink, qint16& pltKan, qint32& pltInd) {
    QString text;
    const bool ok = textLesen(ptr, relink, pltKan, pltInd, text);
    if (!ok) text.clear();
    nummer_ = zk::QPRTrim(text.left(kNummerLaenge));
    bezeichnung_ = zk::QPRTrim(text.mid(kNummerLaenge, kBezLaenge));
    return ok;
}

bool BTCZusFelderCls::WriteBTCZuatzFelder(const QString& relink, qint32& ptr, qint16& pltKan,
                                          qint32& pltInd) {
    namespace D = BTCZusFelderClsDetail;
    QString text;
    // The old text gives the blocks the write reuses; its reserved part stays.
    if (!textLesen(ptr, relink, pltKan, pltInd, text)) return false;
    // Reading drops the trailing blanks and NULs: the set form fills them in again.
    if (text.size() < kTextLaenge) text += NeuerText().mid(text.size());
    // Old and new part have equal length, so everything from character 91 on keeps its place.
    text.replace(0, kNummerLaenge, D::Feld(nummer_, kNummerLaenge));
    text.replace(kNummerLaenge, kBezLaenge, D::Feld(bezeichnung_, kBezLaenge));
    if (zk::QPTrim(text).isEmpty()) {
        // Both fields blank: no chain (an old one stays unreferenced).
        ptr = 0;
        return true;
    }
    if (!zk::ShowMessages(BIBModul01::DB_TextLines(2, SuchTabDatei::kZusatzBreite, D::kArt, relink, pltKan,
                                                   pltInd, bloecke_, text, 0)))
        return false;
    // For a new chain entry 1 was 0 before the write.
    ptr = bloecke_[1];
    return true;
}
