// The record files a test creates as a new project has them, and those it
// opens as the program does: one file for the life
// of the object, and a document list's header and chain files (`Dateien`
// with projekt, kopfPfad(), kopfKanal, letzter, folgeKanal and hoechster)
// open as the list window opens them, for as long as the object lives.
#pragma once

#include <QString>

#include <initializer_list>

#include <gtest/gtest.h>

#include "base/storage/RecordFileStore.h"

namespace zk::test {

// Creates the record file `pfad` when it is missing, as a new project has it.
inline void DateiAnlegen(const QString& pfad) {
    QString p = pfad;
    qint16 kanal = 0;
    qint32 letzter = 0;
    bool warOffen = false;
    EXPECT_TRUE(BIBModul01::DB_Open(p, 999, kanal, letzter, warOffen)) << p.toStdString();
}
// The record files `stamm` + each of `endungen` (".Z5A", ...).
inline void DateienAnlegen(const QString& stamm, std::initializer_list<const char*> endungen) {
    for (const char* e : endungen) DateiAnlegen(stamm + QString::fromLatin1(e));
}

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
