// A project for the tests of the quote list commands: the list commands'
// project (ListenBefehleTestSupport.h) with quotes whose every chain is
// filled, read back as quote headers, and the commands over them with this
// test's answerer and clock.
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include "base/records/DocumentRecords.h"
#include "documents/core/tests/ListenBefehleTestSupport.h"
#include "documents/core/tests/UebernahmeTestSupport.h"
#include "quotes/core/AnbotsBefehle.h"

namespace AnbotsTest {

inline const UebernahmeTest::Art& Anbote() { return UebernahmeTest::Arten().front(); }

using Liste = ListenBefehleTest::Liste;

class Fixture : public ListenBefehleTest::Fixture {
protected:
    // Quotes `nummern` with every chain filled (three positions each) and the lock field `lock`.
    void anbote(const QStringList& nummern, const QByteArray& lock = "") {
        for (const QString& n : nummern) dokument(Anbote(), n, lock, 3);
    }
    // The quote header at record `satz`, read from the file.
    GLTyp::AnbotKopf kopf(qint32 satz) {
        UebernahmeTest::Projekt p(projekt, Anbote());
        return GLTyp::AnbotKopf::fromBytes(p.satz(satz));
    }
    // The record of quote `nr`, 0 when none.
    qint32 suchen(const QString& nr) { return zeileVon(Anbote(), nr).satzNr; }
    // The numbers of the quotes in file order.
    QStringList nummern() { return nummernVon<GLTyp::AnbotKopf>(Anbote()); }
    // The list row of quote `nr` as the window finds it.
    zk::quotes::ListenZeile zeile(const QString& nr) { return zeileVon(Anbote(), nr); }
};

}  // namespace AnbotsTest
