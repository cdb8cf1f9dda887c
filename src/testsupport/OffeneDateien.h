// The record files a test opens as the program does: one file for the life
// of the object, and a document list's header and chain files (`Dateien`
// with projekt, kopfPfad(), kopfKanal, letzter, folgeKanal and hoechster)
// open as the list window opens them, for as long as the object lives.
#pragma once

#include <QString>

#include <gtest/gtest.h>

#include "base/storage/RecordFileStore.h"

namespace zk::test {

// One open file of the project.
struct OffeneDatei {
    OffeneDatei(const QString& pfad, qint16 modus) : pfad(pfad) {
        QString p = pfad;
        EXPECT_TRUE(BIBModul01::DB_Open(p, modus, kanal, letzter, warOffen));
    }
    ~OffeneDatei() { BIBModul01::DB_Close(kanal, warOffen); }
    OffeneDatei(const OffeneDatei&) = delete;
    OffeneDatei& operator=(const OffeneDatei&) = delete;
    QString pfad;
    qint16 kanal = 0;
    qint32 letzter = 0;
    bool warOffen = false;
};

template <class Dateien>
class OffeneListe {
public:
    explicit OffeneListe(const QString& projekt) {
        d.projekt = projekt;
        QString k = d.kopfPfad(), f = projekt + QStringLiteral(".Z5F");
        EXPECT_TRUE(BIBModul01::DB_Open(k, 100, d.kopfKanal, d.letzter, kOffen_));
        EXPECT_TRUE(BIBModul01::DB_Open(f, 200, d.folgeKanal, d.hoechster, fOffen_));
    }
    ~OffeneListe() {
        BIBModul01::DB_Close(d.folgeKanal, fOffen_);
        BIBModul01::DB_Close(d.kopfKanal, kOffen_);
    }
    OffeneListe(const OffeneListe&) = delete;
    OffeneListe& operator=(const OffeneListe&) = delete;

    Dateien d;

private:
    bool kOffen_ = false, fOffen_ = false;
};

}  // namespace zk::test
