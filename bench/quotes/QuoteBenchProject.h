// What the quote copy and the order-from-quote benchmarks share: the quote
// "0001" of 999 positions (each with a 3-line long text and a 5-line
// quantity calculation) written into an open project, and the hand-made
// copy of its position chains one by one with DB_FolgedatenKopieren and
// the positions routine, which both benchmarks measure against.
#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

#include "base/core/TextUtil.h"
#include "base/records/DocumentRecords.h"
#include "base/storage/Chains.h"
#include "base/storage/ChannelIo.h"
#include "base/storage/KeyedFile.h"
#include "base/storage/RecordFileStore.h"
#include "bench/support/BenchChains.h"
#include "documents/core/Positionen.h"

namespace QuoteBench {

constexpr int kPositionen = 999;
inline const QString kNr = QStringLiteral("0001");

// A chain whose lines start with its kind.
inline qint32 Kette(qint16 kanal, qint32& hoechster, const char* art, qint16 breite, const QString& key,
                    int n) {
    return BenchChains::Kette(kanal, hoechster, art, breite, key, n, QLatin1String(art) + u' ');
}

// Writes quote kNr with its kPositionen positions into the open quote file
// `kp` (channel `k`, last record `last`) and chain file `f`; `kopf` gets
// the inserted header (its positions chain set, not yet written back) at
// record `satz`. False when the header could not be inserted.
inline bool AnbotMitPositionen(QString kp, qint16 k, qint32& last, qint16 f, qint32& hoechster, qint32& satz,
                               GLTyp::AnbotKopf& kopf) {
    const QString k10 = BIBModul01::PadRight(kNr, 10), t14(14, QLatin1Char(' '));
    QList<GLTyp::PosSatz> pos(kPositionen + 1);
    for (int i = 1; i <= kPositionen; ++i) {
        GLTyp::PosSatz& p = pos[i];
        modZk4_01::PositionLeeren(p);
        p.ArtNr = QStringLiteral("%1").arg(i);
        p.ArtBez = QStringLiteral("Position %1").arg(i);
        p.Mg = 1.5 * i;
        p.EP = 12.345;
        p.PtrTx = Kette(f, hoechster, "t", 135, t14, 3);
        p.PtrMg = Kette(f, hoechster, "m", 149, QString(), 5);
    }
    QList<qint32> b(kPositionen + 2, 0);
    qint16 n = kPositionen;
    modZk4_01::PositionenLesenSchreiben(2, QStringLiteral("A"), k10, f, hoechster, pos, b, n);
    QString key = kNr;
    bool done = false;
    (void)BIBModul01::DB_InsertKey(kp, key, 100, k, last, satz, done);
    QByteArray bytes;
    if (done && zk::storage::GetRecord(k, satz, bytes).ok()) kopf = GLTyp::AnbotKopf::fromBytes(bytes);
    kopf.PtrPos = b.at(1);
    return done;
}

// Copies chains one by one on the chain file `f`; `ok` false once a copy failed.
class KettenKopie {
public:
    KettenKopie(qint16& f, qint32& hoechster) : f_(f), hoechster_(hoechster) {}

    // The chain at `kopf` copied in place (its new first block back in `kopf`).
    qint32 operator()(qint32 kopf, qint16 breite, const char* buchstabe, qint16 zeilen, const QString& qk,
                      const QString& zk_) {
        QString art = QString::fromLatin1(buchstabe);
        qint16 qkanal = f_;
        qint32 qh = hoechster_;
        ok = BIBModul01::DB_FolgedatenKopieren(kopf, breite, art, zeilen, qk, qkanal, qh, zk_, f_,
                                               hoechster_) &&
             ok;
        return kopf;
    }

    // The positions of the quote kNr at `ptrPos`, their text, quantity and
    // price chains copied and written as positions of kind `zielArt` for
    // number `ziel`. How many positions were written.
    qint16 Positionen(qint32 ptrPos, const QString& ziel, const QString& zielArt) {
        const QString quelle = BIBModul01::PadRight(kNr, 10), t14(14, QLatin1Char(' '));
        QList<GLTyp::PosSatz> pos(kPositionen + 1);
        QList<qint32> b{0, ptrPos};
        qint16 n = 0;
        ok = modZk4_01::PositionenLesenSchreiben(1, QStringLiteral("A"), quelle, f_, hoechster_, pos, b, n)
                 .ok &&
             ok;
        for (int i = 1; i <= n; ++i) {
            pos[i].PtrTx = (*this)(pos[i].PtrTx, 135, "t", 10000, t14, t14);
            pos[i].PtrMg = (*this)(pos[i].PtrMg, 149, "m", 50, {}, {});
            pos[i].PtrEp = (*this)(pos[i].PtrEp, 149, "p", 50, {}, {});
        }
        QList<qint32> neu{0, 0};
        ok = modZk4_01::PositionenLesenSchreiben(2, zielArt, ziel, f_, hoechster_, pos, neu, n).ok && ok;
        return n;
    }

    bool ok = true;

private:
    qint16& f_;
    qint32& hoechster_;
};

}  // namespace QuoteBench
