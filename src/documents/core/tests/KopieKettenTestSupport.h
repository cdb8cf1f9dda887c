// What the copy tests of every document kind check alike on the copied
// header's chains: each chain of the copy holds the source's lines in
// blocks of its own, and so does each position's text, quantity and price
// calculation.
#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

#include <set>
#include <span>

#include <gtest/gtest.h>

#include "base/core/QuickPak.h"
#include "base/records/DocumentRecords.h"
#include "documents/core/Positionen.h"
#include "documents/core/tests/UebernahmeTestSupport.h"

namespace KopieKettenTest {

// A chain of a header: its pointer field, chain kind and line width, and
// whether its lines are keyed by the document number.
struct Kette {
    const char* feld;
    const char* art;
    qint16 breite;
    bool nrSchluessel;
};

// The first block of chain field `name` of header record `satz`.
template <class Kopf>
qint32 Feld(const QByteArray& satz, const char* name) {
    return zk::CVL(satz.mid(GLTyp::FindField(Kopf::kFields, name)->offset, 4));
}

// Each chain of `ketten`: source header `a` (number key `k1`) has it, copy
// `b` (key `k2`) the same lines in blocks no other chain read here uses.
template <class Kopf>
void KettenGleichUndEigen(UebernahmeTest::Projekt& p, std::span<const Kette> ketten, const QByteArray& a,
                          const QByteArray& b, const QString& k1, const QString& k2,
                          std::set<qint32>& quellBloecke, std::set<qint32>& kopieBloecke) {
    for (const Kette& c : ketten) {
        SCOPED_TRACE(c.feld);
        ASSERT_NE(Feld<Kopf>(a, c.feld), 0);
        const QStringList alt =
            p.lesen(Feld<Kopf>(a, c.feld), c.art, c.breite, c.nrSchluessel ? k1 : QString());
        quellBloecke.insert(p.blocks.begin(), p.blocks.end());
        ASSERT_FALSE(alt.isEmpty());
        EXPECT_EQ(p.lesen(Feld<Kopf>(b, c.feld), c.art, c.breite, c.nrSchluessel ? k2 : QString()), alt);
        for (const qint32 blk : p.blocks) EXPECT_TRUE(kopieBloecke.insert(blk).second) << blk;
    }
}

// Positions 1 to 3 of the copy `pb`: the source's `pa` article, and its
// text, quantity and price lines in blocks of their own.
inline void PositionenGleichUndEigen(UebernahmeTest::Projekt& p, const QList<GLTyp::PosSatz>& pa,
                                     const QList<GLTyp::PosSatz>& pb, std::set<qint32>& quellBloecke,
                                     std::set<qint32>& kopieBloecke) {
    const QString t14(14, QLatin1Char(' '));
    for (int i = 1; i <= 3; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(pb[i].ArtNr, pa[i].ArtNr);
        struct Pos {
            qint32 quelle, kopie;
            const char* art;
            qint16 breite;
            QString schluessel;
        };
        for (const Pos& c :
             {Pos{pa[i].PtrTx, pb[i].PtrTx, "t", 135, t14}, Pos{pa[i].PtrMg, pb[i].PtrMg, "m", 149, {}},
              Pos{pa[i].PtrEp, pb[i].PtrEp, "p", 149, {}}}) {
            const QStringList alt = p.lesen(c.quelle, c.art, c.breite, c.schluessel);
            quellBloecke.insert(p.blocks.begin(), p.blocks.end());
            ASSERT_FALSE(alt.isEmpty()) << c.art;
            EXPECT_EQ(p.lesen(c.kopie, c.art, c.breite, c.schluessel), alt) << c.art;
            for (const qint32 blk : p.blocks) EXPECT_TRUE(kopieBloecke.insert(blk).second) << c.art << blk;
        }
    }
}

// The copy `b` (number key `k2`) of header `a` (key `k1`), both of record
// type `Kopf` with positions chain `pos`: every chain of `ketten` and each of
// the three positions' text, quantity and price chains holds the source's
// lines in blocks of its own, the positions chain included; no block is
// shared with the source. `pa` and `pb` receive the positions (from 1).
template <class Kopf>
void KopieGleichUndEigen(UebernahmeTest::Projekt& p, std::span<const Kette> ketten, const char* pos,
                         const QByteArray& a, const QByteArray& b, const QString& k1, const QString& k2,
                         QList<GLTyp::PosSatz>& pa, QList<GLTyp::PosSatz>& pb) {
    std::set<qint32> quellBloecke, kopieBloecke;
    ASSERT_NO_FATAL_FAILURE(KettenGleichUndEigen<Kopf>(p, ketten, a, b, k1, k2, quellBloecke, kopieBloecke));
    pa = QList<GLTyp::PosSatz>(10);
    pb = QList<GLTyp::PosSatz>(10);
    qint16 na = 0, nb = 0;
    QList<qint32> ba{0, Feld<Kopf>(a, "PtrPos")}, bb{0, Feld<Kopf>(b, "PtrPos")};
    ASSERT_TRUE(modZk4_01::PositionenLesenSchreiben(1, pos, k1, p.folge, p.hoechster, pa, ba, na).ok);
    quellBloecke.insert(ba.begin() + 1, ba.end());
    ASSERT_TRUE(modZk4_01::PositionenLesenSchreiben(1, pos, k2, p.folge, p.hoechster, pb, bb, nb).ok);
    ASSERT_EQ(nb, 3);
    for (qsizetype i = 1; i < bb.size(); ++i)
        if (bb[i] > 0) {
            EXPECT_EQ(quellBloecke.count(bb[i]), 0u) << "positions block " << bb[i];
        }
    ASSERT_NO_FATAL_FAILURE(PositionenGleichUndEigen(p, pa, pb, quellBloecke, kopieBloecke));
    for (const qint32 blk : kopieBloecke) EXPECT_EQ(quellBloecke.count(blk), 0u) << "shared block " << blk;
}

}  // namespace KopieKettenTest
