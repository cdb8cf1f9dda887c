// Files for the tests of the bill-of-quantities exchange: a list of one
// document kind over its header file and the project's `.Z5F`, and a bill of
// quantities (`.PLV`, `.PLT`) built item by item.
#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include <gtest/gtest.h>

#include "base/core/AnsiCodec.h"
#include "base/core/TextUtil.h"
#include "base/records/BillOfQuantitiesRecords.h"
#include "base/records/DocumentRecords.h"
#include "base/storage/ChainTexts.h"
#include "base/storage/ChannelIo.h"
#include "base/storage/KeyedFile.h"
#include "base/storage/KeyedRecordInsert.h"
#include "base/storage/RecordFileStore.h"
#include "documents/core/DokumentArten.h"
#include "documents/core/DokumentFuellen.h"
#include "documents/core/DokumentKopf.h"
#include "documents/core/DokumentListenFenster.h"
#include "documents/core/KopfDefaults.h"
#include "documents/core/Positionen.h"
#include "grid/core/GridModel.h"

namespace LVTest {

using R = modZk4_01::KopfRolle;

// A document list of kind letter `art`: the header file and the `.Z5F` open
// as a list window holds them, and its grid.
class Liste {
public:
    Liste(const QString& projekt, const QString& art)
        : art_(*DokumentFuellen::ArtVonBuchstabe(art)), datei_(projekt + QString::fromLatin1(art_.endung)) {
        QString k = datei_, f = projekt + QStringLiteral(".Z5F");
        EXPECT_TRUE(BIBModul01::DB_Open(k, 100, kopf, letzter, kOffen));
        EXPECT_TRUE(BIBModul01::DB_Open(f, 200, folge, hoechster, fOffen));
        grid.setMaxCols(3);
        grid.setMaxRows(0);
    }
    ~Liste() {
        BIBModul01::DB_Close(folge, fOffen);
        BIBModul01::DB_Close(kopf, kOffen);
    }
    const modZk4_01::DokumentArtInfo& art() const { return art_; }

    // Inserts document `nr` with lock field `sperre` and shows it as the active row.
    qint32 neu(const QString& nr, const QString& sperre = {}) {
        QString key = nr;
        qint32 satz = 0;
        bool done = false;
        EXPECT_TRUE(BIBModul01::DB_InsertKey(datei_, key, art_.schluesselArt, kopf, letzter, satz, done));
        if (!sperre.isEmpty()) {
            modZk4_01::DokumentKopf k(art_, satzBytes(satz));
            k.setText(R::Sperre, sperre);
            EXPECT_TRUE(zk::storage::PutRecord(kopf, satz, k.bytes()).ok());
        }
        grid.setMaxRows(grid.maxRows() + 1);
        grid.setText(1, grid.maxRows(), nr);
        grid.setActiveCell(1, grid.maxRows());
        return satz;
    }
    QByteArray satzBytes(qint32 satz) {
        QByteArray b;
        EXPECT_TRUE(zk::storage::GetRecord(kopf, satz, b).ok());
        return b;
    }
    // The header of document `nr`.
    modZk4_01::DokumentKopf kopfVon(const QString& nr) {
        QString key = nr;
        qint32 satz = 0;
        bool found = false;
        EXPECT_TRUE(BIBModul01::DB_Seek(key, letzter, art_.schluesselArt, kopf, satz, found));
        EXPECT_TRUE(found) << nr.toStdString();
        return modZk4_01::DokumentKopf(art_, found ? satzBytes(satz) : QByteArray());
    }
    // The positions of document `nr` (index 1 ..).
    QList<GLTyp::PosSatz> positionen(const QString& nr) {
        const modZk4_01::DokumentKopf k = kopfVon(nr);
        QList<GLTyp::PosSatz> p(1001);
        QList<qint32> bloecke{0, k.i32(R::Positionen)};
        qint16 n = 0;
        if (bloecke.at(1) <= 0) return {};
        EXPECT_TRUE(modZk4_01::PositionenLesenSchreiben(1, QString::fromLatin1(art_.kette),
                                                        BIBModul01::PadRight(nr, 10), folge, hoechster, p,
                                                        bloecke, n)
                        .ok);
        return p.mid(0, n + 1);
    }
    // The long text at `ptr` of the `.Z5F` ("t", 135, 14 blanks).
    QString langtext(qint32 ptr) {
        QList<qint32> bloecke(1002, 0);
        bloecke[1] = ptr;
        QString text;
        EXPECT_TRUE(BIBModul01::DB_TextLines(1, 135, QStringLiteral("t"), QString(14, u' '), folge, hoechster,
                                             bloecke, text, 32));
        return text;
    }
    // The list's new-document command creating `nr` with the defaults of its
    // kind, completed by the filling and inserted whole; cancelled for an empty one.
    std::function<bool(const zk::KopfFuellen&)> befehl(const QString& nr) {
        return [this, nr](const zk::KopfFuellen& fuellen) {
            if (nr.isEmpty()) return false;
            QByteArray bytes = modZk4_01::NeuerDokumentKopf(art_, nr).bytes();
            if (fuellen && !fuellen(bytes)) return false;
            QString key = nr;
            const zk::storage::KeyedInsertion e =
                zk::storage::InsertKeyedRecord(kopf, art_.schluesselArt, key, bytes);
            if (e.last > 0) letzter = e.last;
            if (e.outcome != zk::storage::KeyedInsert::Inserted) return false;
            grid.setMaxRows(grid.maxRows() + 1);
            grid.setText(1, grid.maxRows(), nr);
            grid.setActiveCell(1, grid.maxRows());
            return true;
        };
    }
    // True when the header file holds document `nr`.
    bool hat(const QString& nr) {
        QString key = nr;
        qint32 satz = 0;
        bool found = false;
        EXPECT_TRUE(BIBModul01::DB_Seek(key, letzter, art_.schluesselArt, kopf, satz, found));
        return found;
    }

    zk::grid::GridModel grid;
    qint16 kopf = 0, folge = 0;
    qint32 letzter = 0, hoechster = 0;
    bool kOffen = false, fOffen = false;

private:
    const modZk4_01::DokumentArtInfo& art_;
    QString datei_;
};

// One item of a bill.
struct Posten {
    QString kenn;  // level code
    QString nr;
    QString text = QStringLiteral("Kurztext");
    double menge = 0, menge2 = 0;
    double c1 = 0, c2 = 0, c3 = 0, c4 = 0;
    QString alternativ = QStringLiteral(" ");
    QString langtext;  // none when empty
    QString einheit = QStringLiteral("m2");
};

// A bill of quantities: `<basis>.PLV` with price-component titles in header
// record 2 and the items from record 41, their long texts in `<basis>.PLT`.
inline void LVSchreiben(const QString& basis, const QStringList& titel, const QList<Posten>& posten) {
    QString plv = basis + QStringLiteral(".PLV"), plt = basis + QStringLiteral(".PLT");
    qint16 k = 0, t = 0;
    qint32 letzter = 0, hoechster = 0;
    bool ko = false, to = false;
    ASSERT_TRUE(BIBModul01::DB_Open(plv, 100, k, letzter, ko));
    ASSERT_TRUE(BIBModul01::DB_Open(plt, 200, t, hoechster, to));
    GLTyp::LVKopfSatz kopf;
    QString* felder[] = {&kopf.Anteil1Titel, &kopf.Anteil2Titel, &kopf.Anteil3Titel, &kopf.Anteil4Titel};
    for (int i = 0; i < titel.size() && i < 4; ++i) *felder[i] = BIBModul01::PadRight(titel.at(i), 10);
    EXPECT_TRUE(zk::storage::PutRecord(k, 2, kopf.toBytes()).ok());
    qint32 r = 40;
    for (const Posten& p : posten) {
        GLTyp::LVPosSatz s;
        GLTyp::LVPositionLeeren(s);
        s.Kenn = BIBModul01::PadRight(p.kenn, 2);
        s.PosNr = BIBModul01::PadRight(p.nr, 14);
        s.Kurztext = BIBModul01::PadRight(p.text, 43);
        s.Feld63 = p.alternativ;
        s.Einheit = BIBModul01::PadRight(p.einheit, 4);
        s.Menge = p.menge;
        s.Feld117 = p.menge2;
        s.Anteil1 = p.c1, s.Anteil2 = p.c2, s.Anteil3 = p.c3, s.Anteil4 = p.c4;
        if (!p.langtext.isEmpty()) {
            QList<qint32> bloecke(1002, 0);
            QString text = p.langtext;
            EXPECT_TRUE(BIBModul01::DB_TextLines(2, 103, QStringLiteral("L"), s.PosNr, t, hoechster, bloecke,
                                                 text, 32));
            s.Feld225 = bloecke.at(1);
        }
        EXPECT_TRUE(zk::storage::PutRecord(k, ++r, s.toBytes()).ok());
    }
    EXPECT_TRUE(BIBModul01::DB_PutIndex(r, k));
    BIBModul01::DB_Close(t, to);
    BIBModul01::DB_Close(k, ko);
}

}  // namespace LVTest
