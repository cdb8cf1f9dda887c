// The search-table tests' fixture: a base in the test's folder and entries
// made through the storage layer's keyed insertion.
#pragma once

#include <gtest/gtest.h>

#include "base/storage/FieldAccess.h"
#include "base/storage/KeyedFile.h"
#include "base/storage/RecordFileStore.h"
#include "searchtables/core/SuchTabDatei.h"
#include "testsupport/Fixture.h"

namespace SuchTabTest {

class Fixture : public zk::test::Fixture {
protected:
    QString basis() const { return path(QStringLiteral("STAMM___")); }
    QString pst() const { return basis() + QStringLiteral(".PST"); }
    // Record `satz` of the `.PST` as it stands on disk.
    QByteArray satz(qint32 nr) const { return zk::test::ReadFile(pst()).mid((nr - 1) * 128, 128); }

    // Adds the entry of key `schluessel` (letter and number) with its text.
    void eintrag(const QString& schluessel, const QString& bez, const QString& datum = {}) {
        eintragIn(pst(), schluessel, bez, datum);
    }
    // The same in the `.PST` at `datei`.
    void eintragIn(const QString& datei, const QString& schluessel, const QString& bez,
                   const QString& datum = {}) {
        QString pfad = datei;
        qint16 kanal = 0;
        qint32 letzter = 0;
        bool offen = false;
        ASSERT_TRUE(BIBModul01::DB_Open(pfad, 100, kanal, letzter, offen));
        QString key = schluessel;
        qint32 nr = 0;
        bool neu = false;
        ASSERT_TRUE(BIBModul01::DB_InsertKey(pfad, key, 90, kanal, letzter, nr, neu));
        GLTyp::PSTSatz e;
        ASSERT_TRUE(SuchTabDatei::Lesen(kanal, nr, e));
        e.Bez = bez.leftJustified(40, u' ');
        if (!datum.isEmpty()) SuchTabDatei::DatumSetzen(e, datum);
        ASSERT_TRUE(SuchTabDatei::Schreiben(kanal, nr, e));
        BIBModul01::DB_Close(kanal, offen);
    }
};

// The `.PST` of a base open for a scope.
struct OffeneDatei {
    QString pfad;
    qint16 kanal = 0;
    qint32 letzter = 0;
    bool offen = false;
    OffeneDatei(const QString& p, qint16 modus = 100) : pfad(p) {
        EXPECT_TRUE(BIBModul01::DB_Open(pfad, modus, kanal, letzter, offen));
    }
    ~OffeneDatei() { BIBModul01::DB_Close(kanal, offen); }
};

}  // namespace SuchTabTest
