// What the tests with a second desk in the same project do alike in the
// other desk's child process: wait until the test tells it to stop, change
// a file and wait, and hold a quote open in its header window (its edit lock
// taken as user MAX).
#pragma once

#include <poll.h>
#include <unistd.h>

#include <QString>

#include <functional>
#include <initializer_list>

#include "base/core/ProgramIdentity.h"
#include "base/records/DocumentRecords.h"
#include "base/storage/KeyedFile.h"
#include "base/storage/tests/StoreTestSupport.h"
#include "documents/core/Sperren.h"
#include "testsupport/OffeneDateien.h"
#include "testsupport/OtherProgram.h"

namespace AndererPlatzTest {

// Blocks until the pipe end `stop` can be read (or is closed).
inline void Warten(int stop) {
    struct pollfd p {
        stop, POLLIN, 0
    };
    (void)::poll(&p, 1, -1);
}

// Inserts the blank records of the keys `nummern` into the keyed file `pfad`
// open on `kanal`: false at the first that did not go in.
inline bool Einfuegen(const QString& pfad, qint16 kanal, std::initializer_list<const char*> nummern) {
    for (const char* nr : nummern) {
        QString key = QString::fromLatin1(nr);
        qint32 satz = 0, letzter = 0;
        bool done = false;
        if (!BIBModul01::DB_InsertKey(pfad, key, 100, kanal, letzter, satz, done) || !done) return false;
    }
    return true;
}

// Opens the keyed file `datei`, lets `aendern` change it through its channel,
// closes it, writes one byte to `started` and waits until told to stop on
// `stop`. Exit code 0, or `fehler` when the file did not open, the change
// failed or the report did not go out.
[[noreturn]] inline void DateiAendernUndWarten(const QString& datei,
                                               const std::function<bool(const QString&, qint16)>& aendern,
                                               int fehler, int stop, int started) {
    int code = 0;
    {
        const zk::test::OtherProgram anderes;
        {
            const zk::test::OffeneDatei d(datei, 100);
            if (d.kanal <= 0 || !aendern(d.pfad, d.kanal)) code = fehler;
        }
        if (::write(started, "o", 1) != 1) code = fehler;
        Warten(stop);
    }
    ::_exit(code);
}

// Takes the edit lock of quote `nr` in `z5a` as user MAX, writes one byte
// to `started` and keeps the lock until told to stop on `stop`. Exit code
// 1: quote not found or not locked, 2: file not opened, 3: not reported.
[[noreturn]] inline void AnbotOffenhalten(const QString& z5a, const QString& nr, int stop, int started) {
    int code = 0;
    {
        const zk::test::OtherProgram anderes;
        zk::programIdentity().glUsr = QStringLiteral("MAX");
        StoreTest::Opened o = StoreTest::Open(z5a, 100);
        if (o.channel <= 0) ::_exit(2);
        QString key = nr;
        qint32 last = o.last, satz = 0;
        bool found = false;
        GLTyp::AnbotKopf a;
        GLTyp::RechnungKopf r;
        GLTyp::BestellungKopf b;
        GLTyp::AuftragKopf g;
        a.Nr = nr;
        if (!BIBModul01::DB_Seek(key, last, 100, o.channel, satz, found) || !found ||
            modZk4_01::KopfSperren(QStringLiteral("A"), o.channel, satz, a, r, b, g) != 0)
            code = 1;
        if (::write(started, "o", 1) != 1) code = 3;
        Warten(stop);
        StoreTest::Close(o);
    }
    ::_exit(code);
}

}  // namespace AndererPlatzTest
