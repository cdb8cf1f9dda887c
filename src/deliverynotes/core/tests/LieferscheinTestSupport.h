// A project for the tests of the delivery-note list and header: notes whose
// positions carry long texts and quantity calculations, print chains, the
// list's two files opened as the list window opens them, and quotes with
// sum rows for the note made from a quote.
#pragma once

#include <QString>
#include <QStringList>

#include <gtest/gtest.h>

#include "base/core/CurrentProject.h"
#include "base/core/TextUtil.h"
#include "base/records/DocumentRecords.h"
#include "base/storage/Chains.h"
#include "base/storage/ChannelIo.h"
#include "base/storage/KeyedFile.h"
#include "base/storage/RecordFileStore.h"
#include "deliverynotes/core/LieferscheinBefehle.h"
#include "documents/core/Positionen.h"
#include "testsupport/Fixture.h"
#include "testsupport/OffeneDateien.h"

namespace LieferscheinTest {

// One open file of the project.
using Datei = zk::test::OffeneDatei;

// The files of the list, open for as long as it lives.
using Liste = zk::test::OffeneListe<zk::deliverynotes::LieferscheinDateien>;

// Lines 1..n (index 0 empty).
inline QStringList Zeilen(int n, const QString& tag) {
    QStringList z{QString()};
    for (int i = 1; i <= n; ++i) z << tag + QStringLiteral(" %1 äöü").arg(i);
    return z;
}

// Every helper opens the file it needs for itself, so it works on what is on disk at that moment
// and not on what a window under test still holds in memory. Lists of lines, positions and blocks
// are counted from 1 throughout: index 0 is a placeholder, and a count is the list's size minus
// one.
class Fixture : public zk::test::Fixture {
protected:
    void SetUp() override {
        // The project is a path without an ending. Helpers append ".Z5L", ".Z5F" or ".Z5A" to it,
        // and code that takes the path from currentProject() reaches the same files.
        projekt = path(QStringLiteral("Bau"));
        zk::currentProject().gProjekt = projekt;
        // The files exist from the start, as in every project.
        zk::test::DateienAnlegen(projekt, {".Z5L", ".Z5F", ".Z5A"});
    }

    // A chain of `zeilen` in `.Z5F`; its head.
    qint32 kette(const char* art, qint16 breite, const QString& schluessel, const QStringList& zeilen) {
        // Mode 2 writes the chain, mode 1 in lesen reads it. Zeilen(3, ...) has four entries, so n
        // becomes 3 and bloecke gets five zeros; after the write the head stands at index 1.
        Datei f(projekt + QStringLiteral(".Z5F"), 200);
        QList<qint32> bloecke(zeilen.size() + 1, 0);
        qint16 n = qint16(zeilen.size() - 1);
        qint32 hoechster = f.letzter;
        QStringList z = zeilen;
        EXPECT_TRUE(BIBModul01::DB_Folgedaten(2, QString(), breite, QString::fromLatin1(art), schluessel,
                                              f.kanal, hoechster, z, bloecke, n));
        return bloecke.at(1);
    }
    // The lines of the chain at `kopf`.
    QStringList lesen(qint32 kopf, const char* art, qint16 breite, const QString& schluessel) {
        Datei f(projekt + QStringLiteral(".Z5F"), 200);
        QStringList z(20001);
        QList<qint32> bloecke{0, kopf};
        qint16 n = 0;
        qint32 hoechster = f.letzter;
        // A head of 0 means that there is no chain, which is also what positionenSchreiben returns
        // for an empty list.
        if (kopf <= 0) return {};
        EXPECT_TRUE(BIBModul01::DB_Folgedaten(1, QString(), breite, QString::fromLatin1(art), schluessel,
                                              f.kanal, hoechster, z, bloecke, n));
        QStringList out;
        // Trimming drops the padding to the chain's width, so tests compare with the plain text
        // they wrote.
        for (int i = 1; i <= n; ++i) out << z.at(i).trimmed();
        return out;
    }
    // `positionen` as chain `art` of document `nr`; its head.
    qint32 positionenSchreiben(const char* art, const QString& nr, QList<GLTyp::PosSatz> positionen) {
        // The list needs its placeholder at index 0. Two positions therefore arrive as three
        // entries and give n = 2; the placeholder alone gives n = 0 and the head 0.
        Datei f(projekt + QStringLiteral(".Z5F"), 200);
        QList<qint32> bloecke(1001, 0);
        qint16 n = qint16(positionen.size() - 1);
        qint32 hoechster = f.letzter;
        EXPECT_TRUE(modZk4_01::PositionenLesenSchreiben(2, QString::fromLatin1(art),
                                                        BIBModul01::PadRight(nr, 10), f.kanal, hoechster,
                                                        positionen, bloecke, n)
                        .ok);
        return n > 0 ? bloecke.at(1) : 0;
    }
    QList<GLTyp::PosSatz> positionenLesen(const char* art, const QString& nr, qint32 kopf) {
        Datei f(projekt + QStringLiteral(".Z5F"), 200);
        QList<GLTyp::PosSatz> pos(1000);
        QList<qint32> bloecke{0, kopf};
        qint16 n = 0;
        qint32 hoechster = f.letzter;
        if (kopf <= 0) return {};
        EXPECT_TRUE(modZk4_01::PositionenLesenSchreiben(1, QString::fromLatin1(art),
                                                        BIBModul01::PadRight(nr, 10), f.kanal, hoechster, pos,
                                                        bloecke, n)
                        .ok);
        // Leaves out the placeholder, so the first position is at index 0 here, unlike in the list
        // handed to positionenSchreiben.
        return pos.mid(1, n);
    }
    // A position of type `typ` with a 3-line long text and a 2-line quantity calculation.
    GLTyp::PosSatz position(const QString& artNr, const QString& typ, double menge) {
        GLTyp::PosSatz p;
        p.ArtNr = artNr;
        p.ArtBez = QStringLiteral("Text ") + artNr;
        p.ZTyp = typ;
        p.Mg = menge;
        p.EH = QStringLiteral("Stk");
        p.EP = 12.5;
        // The three chains must be written before the position itself is stored, because its
        // record carries their heads. lesen takes the same kind, width and key to read one back.
        p.PtrTx = kette("t", 135, QString(14, QLatin1Char(' ')), Zeilen(3, QStringLiteral("LT ") + artNr));
        p.PtrMg = kette("m", 149, QString(), Zeilen(2, QStringLiteral("MG ") + artNr));
        p.PtrEp = kette("p", 149, QString(), Zeilen(2, QStringLiteral("EP ") + artNr));
        return p;
    }

    // Note `nr` inserted with `kopf`'s fields; its record.
    qint32 lieferschein(const QString& nr, GLTyp::LieferscheinKopf kopf = {}, int npos = 0) {
        Datei k(projekt + QStringLiteral(".Z5L"), 100);
        QString key = nr;
        qint32 satz = 0;
        bool done = false;
        // The insert keeps the file in number order, so the record returned holds only until a
        // note with a smaller number is inserted or deleted.
        EXPECT_TRUE(BIBModul01::DB_InsertKey(k.pfad, key, 104, k.kanal, k.letzter, satz, done));
        kopf.Nr = key;
        // Without positions the three pointers stay as the caller set them, so a test can use
        // plain numbers that lead to no chain.
        if (npos > 0) {
            QList<GLTyp::PosSatz> pos(1);
            // The quantity equals the position's place: ART1 has 1, ART2 has 2.
            for (int i = 1; i <= npos; ++i) pos << position(QStringLiteral("ART%1").arg(i), QString(), i);
            kopf.PtrPos = positionenSchreiben("L", key, pos);
            kopf.PtrDrOpt = kette(" ", 149, QString(), Zeilen(2, QStringLiteral("DO ") + nr));
            kopf.PtrDrForm = kette(" ", 149, QString(), Zeilen(1, QStringLiteral("DF ") + nr));
        }
        EXPECT_TRUE(zk::storage::PutRecord(k.kanal, satz, kopf.toBytes()).ok());
        return satz;
    }
    qint32 anbot(const QString& nr, GLTyp::AnbotKopf kopf, const QList<GLTyp::PosSatz>& positionen) {
        Datei k(projekt + QStringLiteral(".Z5A"), 100);
        QString key = nr;
        qint32 satz = 0;
        bool done = false;
        EXPECT_TRUE(BIBModul01::DB_InsertKey(k.pfad, key, 100, k.kanal, k.letzter, satz, done));
        kopf.Nr = key;
        // As with a note's lines, the list passed in must start with the placeholder entry.
        kopf.PtrPos = positionenSchreiben("A", key, positionen);
        EXPECT_TRUE(zk::storage::PutRecord(k.kanal, satz, kopf.toBytes()).ok());
        return satz;
    }
    GLTyp::LieferscheinKopf kopf(qint32 satz) {
        Datei k(projekt + QStringLiteral(".Z5L"), 100);
        QByteArray b;
        EXPECT_TRUE(zk::storage::GetRecord(k.kanal, satz, b).ok());
        return GLTyp::LieferscheinKopf::fromBytes(b);
    }
    qint32 suchen(const QString& nr) {
        Datei k(projekt + QStringLiteral(".Z5L"), 100);
        // Documents begin at record 6. The stored number is trimmed before comparing, so nr is
        // given without padding; 0 means not found, which is why kopfVon is meant for notes that
        // exist.
        for (qint32 r = 6; r <= k.letzter; ++r)
            if (kopf(r).Nr.trimmed() == nr) return r;
        return 0;
    }
    GLTyp::LieferscheinKopf kopfVon(const QString& nr) { return kopf(suchen(nr)); }
    QStringList nummern() {
        Datei k(projekt + QStringLiteral(".Z5L"), 100);
        QStringList n;
        for (qint32 r = 6; r <= k.letzter; ++r) n << kopf(r).Nr.trimmed();
        return n;
    }
    QByteArray datei(const char* endung) { return zk::test::ReadFile(projekt + QString::fromLatin1(endung)); }

    zk::deliverynotes::BefehlsUmgebung umgebung() { return {&ui(), &clock(), {}}; }
    // For a note that is gone the row still carries its number, with record 0.
    zk::deliverynotes::ListenZeile zeile(const QString& nr) { return {suchen(nr), nr}; }

    QString projekt;
};

}  // namespace LieferscheinTest
