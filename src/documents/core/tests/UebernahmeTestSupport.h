// Projects built for the take-over tests: header files of the four kinds with
// documents whose every chain is filled, and the walk over a header's chains.
#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include <gtest/gtest.h>

#include "base/core/AnsiCodec.h"
#include "base/core/FieldPacking.h"
#include "base/core/QuickPak.h"
#include "base/core/TextUtil.h"
#include "base/records/DocumentRecords.h"
#include "base/storage/ChainFormat.h"
#include "base/storage/Chains.h"
#include "base/storage/ChannelIo.h"
#include "base/storage/KeyedFile.h"
#include "base/storage/RecordFileStore.h"
#include "documents/core/Positionen.h"

namespace UebernahmeTest {

// One chain of a header: its field, letter, width and whether the document
// number is the owner key.
struct Kette {
    // The width serves twice, for the text lines built and for the chain written from them. A
    // chain not owned by the document number is written under an empty key.
    const char* feld;
    const char* art;
    qint16 breite;
    bool nrSchluessel;
};

// The action number also steers the filling of a document: 2 adds the invoice fields, 4 leaves out
// PtrCRM.
struct Art {
    qint32 aktion;
    const char* endung;
    qint16 laenge;
    qint16 schluessel;
    const char* pos;
    std::span<const GLTyp::FieldInfo> felder;
    QList<Kette> ketten;  // without the positions
};

// Built once and kept until the program ends, so a Projekt may hold a reference to one of its
// entries.
inline const QList<Art>& Arten() {
    static const QList<Art> arten{
        {1,
         ".Z5A",
         512,
         100,
         "A",
         GLTyp::AnbotKopf::kFields,
         {{"PtrTxA", "a", 139, true},
          {"PtrNotiz", "n", 139, true},
          {"PtrDrOpt", " ", 149, false},
          {"PtrDrForm", " ", 149, false},
          {"PtrGlob", "g", 149, false}}},
        {2,
         ".Z5R",
         896,
         101,
         "R",
         GLTyp::RechnungKopf::kFields,
         {{"PtrTxF", "f", 139, true},
          {"PtrTxL", "l", 139, true},
          {"PtrTxV", "v", 139, true},
          {"PtrTxR", "r", 139, true},
          {"PtrKd", " ", 149, false},
          {"PtrDrOpt", " ", 149, false},
          {"PtrDrForm", " ", 149, false}}},
        {3,
         ".Z5G",
         512,
         106,
         "G",
         GLTyp::AuftragKopf::kFields,
         {{"PtrTxD", "d", 139, true},
          {"PtrTxE", "e", 139, true},
          {"PtrDrOpt", " ", 149, false},
          {"PtrDrForm", " ", 149, false}}},
        {4,
         ".Z5B",
         1024,
         103,
         "B",
         GLTyp::BestellungKopf::kFields,
         {{"PtrTxI", "i", 139, true},
          {"PtrTxB", "b", 139, true},
          {"PtrTxO", "o", 139, true},
          {"PtrDrOpt", " ", 149, false},
          {"PtrDrForm", " ", 149, false}}},
    };
    return arten;
}

// The field must exist in this kind's table, as the lookup result is used directly.
inline int Offset(const Art& a, const char* feld) { return GLTyp::FindField(a.felder, feld)->offset; }

// Lines 1..n (index 0 empty) of `breite` characters.
inline QStringList Zeilen(int n, int breite, const QString& tag) {
    // Index 0 is a placeholder because the chain calls count lines from 1.
    QStringList z{QString()};
    for (int i = 1; i <= n; ++i) z << (tag + QStringLiteral(" %1 äöü").arg(i)).leftJustified(breite, u'.');
    return z;
}

// An open project: its header file of one kind and its .Z5F.
class Projekt {
public:
    // Keeps a reference to `art`, which must outlive the project. A failed open is recorded as a
    // test failure, but construction goes on.
    Projekt(const QString& basis, const Art& art) : basis_(basis), art_(art) {
        QString k = basis + QString::fromLatin1(art.endung), f = basis + QStringLiteral(".Z5F");
        EXPECT_TRUE(BIBModul01::DB_Open(k, 100, kopf, letzter, kOffen));
        EXPECT_TRUE(BIBModul01::DB_Open(f, 200, folge, hoechster, fOffen));
    }
    ~Projekt() {
        BIBModul01::DB_Close(folge, fOffen);
        BIBModul01::DB_Close(kopf, kOffen);
    }
    // A chain of `zeilen` (index 1..) under `schluessel`; its head.
    qint32 kette(const char* art, qint16 breite, const QString& schluessel, QStringList zeilen) {
        QList<qint32> bloecke(zeilen.size() + 1, 0);
        // The placeholder is not counted: four lines arrive as five list elements and give n = 4.
        qint16 n = qint16(zeilen.size() - 1);
        // Mode 2 writes and fills in the block numbers; `lesen` passes 1 to read.
        EXPECT_TRUE(BIBModul01::DB_Folgedaten(2, QString(), breite, QString::fromLatin1(art), schluessel,
                                              folge, hoechster, zeilen, bloecke, n));
        return bloecke.at(1);
    }
    // Document `nr` with every chain filled and `npos` positions, each with a
    // 3-line long text, a 5-line quantity and a 2-line price calculation;
    // the lock field `lock`. Returns its record number.
    qint32 dokument(const QString& nr, int npos = 3, const QByteArray& lock = "TST", int textZeilen = 3) {
        QString key = nr;
        qint32 satz = 0;
        bool done = false;
        QString datei = basis_ + QString::fromLatin1(art_.endung);
        EXPECT_TRUE(BIBModul01::DB_InsertKey(datei, key, art_.schluessel, kopf, letzter, satz, done));
        QByteArray b;
        // Starts from the record as the insert left it, so bytes not set below keep their values.
        EXPECT_TRUE(zk::storage::GetRecord(kopf, satz, b).ok());
        const QString k10 = BIBModul01::PadRight(nr, 10);
        // Overwrites exactly as many bytes as the value has, so later offsets stay put. A value
        // shorter than its field leaves the rest of the field unchanged.
        const auto put = [&](const char* feld, const QByteArray& v) {
            b.replace(Offset(art_, feld), v.size(), v);
        };
        put("Tit", "Wohnhaus Gartenweg");
        put("KdNr", "HUBER     ");
        put("Dat", zk::MKL(15000));
        // Pads to six bytes but does not cut: "TST" gets three blanks, and a longer lock would run
        // into the bytes behind it.
        put("Lock", lock.leftJustified(6, ' '));
        for (const Kette& k : art_.ketten) {
            const int n = QByteArray(k.feld) == "PtrDrOpt" ? 2 : QByteArray(k.feld) == "PtrDrForm" ? 1 : 4;
            // The chain is written first, since its head is what the header stores. Field name and
            // number go into the lines, so a chain mixed up with that of another field or document
            // shows in its text.
            put(k.feld, zk::MKL(kette(k.art, k.breite, k.nrSchluessel ? k10 : QString(),
                                      Zeilen(n, k.breite, QString::fromLatin1(k.feld) + nr))));
        }
        // This chain is not in `ketten`, so a walk over that list does not meet it.
        if (art_.aktion != 4) put("PtrCRM", zk::MKL(kette(" ", 149, QString(), Zeilen(1, 149, "CRM"))));
        if (art_.aktion == 2) {
            put("ZBet", zk::MKD(100));
            put("ManStuf", zk::MKI(2));
            put("VersFlag", zk::MKI(-1));
            put("Dat2", zk::MKL(15001));
            // Two bytes give sixteen bits, enough for the highest number set, 9.
            QByteArray bits(2, '\0');
            for (const int n : {1, 5, 9}) zk::SetBit(bits, n, true);
            put("Bit", bits);
        }
        QList<GLTyp::PosSatz> pos(npos + 1);
        // Long texts are keyed by 14 blanks, not by the document number.
        const QString t14(14, QLatin1Char(' '));
        for (int i = 1; i <= npos; ++i) {
            GLTyp::PosSatz& p = pos[i];
            p.ArtNr = QStringLiteral("ART%1").arg(i);
            p.Mg = i;
            p.EP = 10;
            // These three chains must exist before the positions are written, because each
            // position stores their heads. Their tags carry only the position's index, so position
            // 1 has the same texts in each document built with equal `textZeilen`.
            p.PtrTx = kette("t", 135, t14, Zeilen(textZeilen, 135, QStringLiteral("t%1").arg(i)));
            p.PtrMg = kette("m", 149, QString(), Zeilen(5, 149, QStringLiteral("m%1").arg(i)));
            p.PtrEp = kette("p", 149, QString(), Zeilen(2, 149, QStringLiteral("p%1").arg(i)));
        }
        QList<qint32> bloecke{0, 0};
        qint16 n = qint16(npos);
        EXPECT_TRUE(modZk4_01::PositionenLesenSchreiben(2, QString::fromLatin1(art_.pos), k10, folge,
                                                        hoechster, pos, bloecke, n)
                        .ok);
        // Without positions the pointer is set to 0, whatever the write call above left in the
        // list.
        put("PtrPos", zk::MKL(npos > 0 ? bloecke.at(1) : 0));
        // Written last, when all chain heads are known; until then the file holds the header as
        // inserted.
        EXPECT_TRUE(zk::storage::PutRecord(kopf, satz, b).ok());
        return satz;
    }
    QByteArray satz(qint32 nr) {
        QByteArray b;
        EXPECT_TRUE(zk::storage::GetRecord(kopf, nr, b).ok());
        return b;
    }
    // The record of document `nr`, 0 when none.
    qint32 suchen(const QString& nr) {
        QString key = nr;
        qint32 satz = 0;
        bool found = false;
        EXPECT_TRUE(BIBModul01::DB_Seek(key, letzter, art_.schluessel, kopf, satz, found));
        return found ? satz : 0;
    }
    // The lines of the chain at `start` (empty for 0).
    QStringList lesen(qint32 start, const char* art, qint16 breite, const QString& schluessel) {
        // Room for 20000 lines besides the unused index 0.
        QStringList z(20001);
        // The head goes in at index 1, the same place where `kette` picks it up after writing.
        QList<qint32> bloecke{0, start};
        qint16 n = 0;
        EXPECT_TRUE(BIBModul01::DB_Folgedaten(1, QString(), breite, QString::fromLatin1(art), schluessel,
                                              folge, hoechster, z, bloecke, n));
        // One count serves lines and blocks alike. The next call replaces this list, so copy it
        // before reading another chain.
        blocks = bloecke.mid(1, n);
        return z.mid(1, n);
    }
    QList<qint32> blocks;  // of the last chain read
    qint16 kopf = 0, folge = 0;
    qint32 letzter = 0, hoechster = 0;
    bool kOffen = false, fOffen = false;

private:
    QString basis_;
    const Art& art_;
};

}  // namespace UebernahmeTest
