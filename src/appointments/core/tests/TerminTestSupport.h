// A project for the tests of the appointments: appointment records with
// note chains, the list's two files opened as the list window opens them.
#pragma once

#include <QString>
#include <QStringList>

#include <gtest/gtest.h>

#include "appointments/core/TerminBefehle.h"
#include "base/core/CurrentProject.h"
#include "base/core/QuickPak.h"
#include "base/core/TextUtil.h"
#include "base/records/DocumentRecords.h"
#include "base/storage/Chains.h"
#include "base/storage/ChannelIo.h"
#include "base/storage/KeyedFile.h"
#include "base/storage/RecordFileStore.h"
#include "testsupport/Fixture.h"
#include "testsupport/OffeneDateien.h"

namespace TerminTest {

// One open file of the project.
using Datei = zk::test::OffeneDatei;

// The files of the list, open for as long as it lives.
using Liste = zk::test::OffeneListe<zk::appointments::TerminDateien>;

// Sets up the project "Bau" with its .Z5T and .Z5F files and lets tests write and read
// appointments and notes directly through the storage functions. The helpers open the file they
// need for the length of the call. A note is written before its appointment, because notiz returns
// the head that the caller puts into PtrTxU before termin stores the record. Record numbers shift
// when an appointment is inserted, so tests look them up again by number with suchen.
class Fixture : public zk::test::Fixture {
protected:
    void SetUp() override {
        projekt = path(QStringLiteral("Bau"));
        zk::currentProject().gProjekt = projekt;
        zk::test::DateienAnlegen(projekt, {".Z5T", ".Z5F"});
    }

    // The note `zeilen` (index 0 empty) as chain "u" of `nr`; its head.
    qint32 notiz(const QString& nr, const QStringList& zeilen) {
        Datei f(projekt + QStringLiteral(".Z5F"), 200);
        // Index 0 stays unused here as in the lines, hence one slot more than there are lines. All
        // slots are 0, so the chain starts without blocks and its head comes back at index 1.
        QList<qint32> bloecke(zeilen.size() + 1, 0);
        // Index 0 is not counted: {"", "alt"} gives n = 1.
        qint16 n = qint16(zeilen.size() - 1);
        qint32 hoechster = f.letzter;
        QStringList z = zeilen;
        EXPECT_TRUE(BIBModul01::DB_Folgedaten(2, QString(), zk::appointments::kNotizBreite,
                                              QStringLiteral("u"), BIBModul01::PadRight(nr, 10), f.kanal,
                                              hoechster, z, bloecke, n));
        return bloecke.at(1);
    }
    QStringList notizLesen(const QString& nr, qint32 kopf) {
        if (kopf <= 0) return {};
        Datei f(projekt + QStringLiteral(".Z5F"), 200);
        // Room for index 0 and 1000 lines; n returns how many were read.
        QStringList z(1001);
        QList<qint32> bloecke{0, kopf};
        qint16 n = 0;
        qint32 hoechster = f.letzter;
        EXPECT_TRUE(BIBModul01::DB_Folgedaten(1, QString(), zk::appointments::kNotizBreite,
                                              QStringLiteral("u"), BIBModul01::PadRight(nr, 10), f.kanal,
                                              hoechster, z, bloecke, n));
        QStringList out;
        for (int i = 1; i <= n; ++i) out << zk::QPTrim(z.at(i));
        return out;
    }

    // Appointment `nr` inserted with `t`'s fields; its record.
    qint32 termin(const QString& nr, GLTyp::TerminKopf t = {}) {
        Datei k(projekt + QStringLiteral(".Z5T"), 100);
        QString key = nr;
        qint32 satz = 0;
        bool done = false;
        EXPECT_TRUE(BIBModul01::DB_InsertKey(k.pfad, key, 105, k.kanal, k.letzter, satz, done));
        // PutRecord replaces the whole record, so the number must be in t as well or the write
        // would wipe the key just inserted.
        t.Nr = key;
        EXPECT_TRUE(zk::storage::PutRecord(k.kanal, satz, t.toBytes()).ok());
        return satz;
    }
    GLTyp::TerminKopf satz(qint32 nr) {
        Datei k(projekt + QStringLiteral(".Z5T"), 100);
        QByteArray b;
        EXPECT_TRUE(zk::storage::GetRecord(k.kanal, nr, b).ok());
        return GLTyp::TerminKopf::fromBytes(b);
    }
    qint32 suchen(const QString& nr) {
        Datei k(projekt + QStringLiteral(".Z5T"), 100);
        // Appointments start at record 6. The scan reads them one by one and ends with 0 when the
        // number is not there.
        for (qint32 r = 6; r <= k.letzter; ++r)
            if (satz(r).Nr.trimmed() == nr) return r;
        return 0;
    }
    GLTyp::TerminKopf terminVon(const QString& nr) { return satz(suchen(nr)); }
    QStringList nummern() {
        Datei k(projekt + QStringLiteral(".Z5T"), 100);
        QStringList n;
        for (qint32 r = 6; r <= k.letzter; ++r) n << satz(r).Nr.trimmed();
        return n;
    }

    zk::appointments::BefehlsUmgebung umgebung() { return {&ui(), &clock(), {}}; }
    zk::appointments::ListenZeile zeile(const QString& nr) {
        return {suchen(nr), BIBModul01::PadRight(nr, 10)};
    }

    QString projekt;
};

}  // namespace TerminTest
