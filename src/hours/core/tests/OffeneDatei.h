// A file of a test opened through the storage layer for the life of one
// object and closed at its end, also when an assertion ends the test early.
#pragma once

#include <QString>

#include <gtest/gtest.h>

#include "base/storage/RecordFileStore.h"

namespace HoursTest {

// Opening the file is expected; `offen` says whether it was opened, for a
// caller that cannot go on without it.
struct OffeneDatei {
    QString pfad;
    qint16 kanal = 0;
    qint32 letzter = 0;  // the last record, or for a chain file the last block
    bool warOffen = false;
    bool offen = false;
    OffeneDatei(const QString& p, qint16 modus) : pfad(p) {
        offen = BIBModul01::DB_Open(pfad, modus, kanal, letzter, warOffen);
        EXPECT_TRUE(offen) << pfad.toStdString();
    }
    ~OffeneDatei() { BIBModul01::DB_Close(kanal, warOffen); }
    OffeneDatei(const OffeneDatei&) = delete;
    OffeneDatei& operator=(const OffeneDatei&) = delete;
};

}  // namespace HoursTest
