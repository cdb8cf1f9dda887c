// Files of the generation-2 program built by the tests, byte for byte: the
// article file with its text file and discount groups, and the text-module
// directory with its texts. Texts are given in the OEM code page as the
// old files hold them.
#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

#include "base/core/AnsiCodec.h"
#include "base/core/FieldPacking.h"
#include "base/storage/ChainTexts.h"
#include "base/storage/RecordFileStore.h"
#include "pricelist/core/Zk2Saetze.h"
#include "testsupport/Fixture.h"

namespace Zk2Test {

namespace P = zk::pricelist;

// A text of the old files from its OEM bytes.
inline QString Oem(const QByteArray& bytes) { return zk::FromAnsi(bytes); }

// Record 1 of a directory file: the last record number, filled to `laenge`.
inline QByteArray Kopf(qint16 letzter, int laenge) {
    P::Zk2Kopf k;
    k.Letzter = letzter;
    return k.toBytes().leftJustified(laenge, '\0', true);
}

// A text file (.ZSF or .ZTF) whose chains are the given lists of lines:
// record 1 unused, each chain's lines in consecutive records, linked. The
// first record of each chain goes to `koepfe`.
template <class Zeile>
QByteArray TextDatei(const QList<QStringList>& ketten, QList<qint32>& koepfe) {
    QByteArray out(Zeile::kSize, '\0');
    qint32 satz = 2;
    koepfe.clear();
    for (const QStringList& kette : ketten) {
        koepfe << satz;
        for (qsizetype i = 0; i < kette.size(); ++i, ++satz) {
            Zeile z;
            z.Naechster = i + 1 < kette.size() ? satz + 1 : 0;
            z.Zeile = kette.at(i);
            out += z.toBytes();
        }
    }
    return out;
}

inline P::Zk2Artikel Artikel(const QString& nr, const QString& bez, double lo = 0, double so = 0) {
    P::Zk2Artikel a;
    a.ArtNr = nr;
    a.ArtBez = bez;
    a.EH = QStringLiteral("m");
    a.Lo = lo;
    a.So = so;
    a.Tag = QStringLiteral("05");
    a.Monat = QStringLiteral("11");
    a.Jahr = QStringLiteral("97");
    return a;
}

inline QByteArray ZsDatei(const QList<P::Zk2Artikel>& artikel) {
    QByteArray out = Kopf(static_cast<qint16>(artikel.size() + 1), P::Zk2Artikel::kSize);
    for (const P::Zk2Artikel& a : artikel) out += a.toBytes();
    return out;
}

// A .RAB of records 2 .. n + 1 holding the given groups (name, percent).
inline QByteArray RabDatei(const QList<std::pair<QString, double>>& gruppen) {
    QByteArray out(P::Zk2Rabatt::kSize, '\0');
    for (const auto& [name, proz] : gruppen) {
        P::Zk2Rabatt r;
        r.Name = name;
        r.Proz = proz;
        out += r.toBytes();
    }
    return out;
}

// The text of the chain at `kopf` in the chain file `pfad` (line width
// `breite`), read back through the storage layer.
inline QString KetteLesen(const QString& pfad, qint16 breite, const QString& art, const QString& schluessel,
                          qint32 kopf) {
    QString p = pfad;
    qint16 kanal = 0;
    qint32 hoechster = 0;
    bool warOffen = false;
    BIBModul01::DB_Open(p, 202, kanal, hoechster, warOffen);
    QList<qint32> bloecke(2000, 0);
    bloecke[1] = kopf;
    QString text;
    EXPECT_TRUE(BIBModul01::DB_TextLines(1, breite, art, schluessel, kanal, hoechster, bloecke, text, 32));
    BIBModul01::DB_Close(kanal, warOffen);
    return text;
}

// The frame of converted long texts around `text`, as written out.
inline QString Rahmen(const QString& text) {
    return QStringLiteral(
               R"({\rtf1\ansi \deff0{\fonttbl{\f0\fswiss Arial;}}{\colortbl;\red0\green0\blue0;\red255\green255\blue255;})"
               R"(\deftab10206\plain \f0 \fs20 \pard\li1701 \ri2551 \sl200 \tx10206 \tx11340 \tx12474 \tx13608 )"
               R"(\tx14742 \tx15876 \tx17010 \tx18144 \tx19278 \tx20412 \tx21546 \tx22680 \tx23814 \tx24948 )") +
           text + QStringLiteral("}");
}

}  // namespace Zk2Test
