// A project for the tests of the document list commands
// (DokumentListenBefehle): documents of any kind whose every chain is filled
// (the take-over tests' projects), the list's two files opened as the list
// window opens them, and the commands' environment with this test's
// answerer and clock.
#pragma once

#include <memory>

#include <QString>
#include <QStringList>

#include <gtest/gtest.h>

#include "base/core/CurrentProject.h"
#include "base/core/FieldPacking.h"
#include "base/core/ProgramIdentity.h"
#include "base/core/Session.h"
#include "base/platform/Registry.h"
#include "base/storage/ChannelIo.h"
#include "base/storage/RecordFileStore.h"
#include "documents/core/DokumentArten.h"
#include "documents/core/ListenBefehlsTypen.h"
#include "documents/core/tests/UebernahmeTestSupport.h"
#include "testsupport/Fixture.h"
#include "testsupport/OffeneDateien.h"

namespace ListenBefehleTest {

// The files of the list of kind `art` (the quote list unless named), open
// for as long as it lives.
class Liste {
public:
    explicit Liste(const QString& projekt, qint16 art = modZk4_01::DokumentArt::Anbot) {
        d.art = art;
        d.projekt = projekt;
        QString k = d.kopfPfad(), f = d.folgePfad();
        EXPECT_TRUE(BIBModul01::DB_Open(k, 100, d.kopfKanal, d.letzter, d.kopfWarOffen));
        EXPECT_TRUE(BIBModul01::DB_Open(f, 200, d.folgeKanal, d.hoechster, d.folgeWarOffen));
    }
    ~Liste() {
        BIBModul01::DB_Close(d.folgeKanal, d.folgeWarOffen);
        BIBModul01::DB_Close(d.kopfKanal, d.kopfWarOffen);
    }
    Liste(const Liste&) = delete;
    Liste& operator=(const Liste&) = delete;

    zk::ListenDateien d;
};

class Fixture : public zk::test::Fixture {
protected:
    void SetUp() override {
        projekt = path(QStringLiteral("Bau"));
        zk::currentProject().gProjekt = projekt;
        zk::programIdentity().glUsr = QStringLiteral("ICH");
        BIBModul01::Reg_SetValue(BIBModul01::HKEY_CURRENT_USER, zk::programIdentity().gProgramKey,
                                 QStringLiteral("ZkZei"), QStringLiteral("Ing. ICH"));
        // Both files exist from the start, as in every project.
        zk::test::DateienAnlegen(projekt, {".Z5A", ".Z5F"});
    }

    // The header file of kind `art` (its extension), empty, as a project holds it.
    void dateiAnlegen(const UebernahmeTest::Art& art) {
        zk::test::DateiAnlegen(projekt + QString::fromLatin1(art.endung));
    }
    // Document `nr` of kind `art` with every chain filled, `npos` positions
    // and the lock field `lock`.
    void dokument(const UebernahmeTest::Art& art, const QString& nr, const QByteArray& lock, int npos) {
        UebernahmeTest::Projekt p(projekt, art);
        p.dokument(nr, npos, lock);
    }
    // The header record of document `nr` of kind `art`, empty when there is none.
    QByteArray satzVon(const UebernahmeTest::Art& art, const QString& nr) {
        UebernahmeTest::Projekt p(projekt, art);
        const qint32 s = p.suchen(nr);
        return s > 0 ? p.satz(s) : QByteArray();
    }
    // The header of document `nr` as record type `Kopf`, blank when there is none.
    template <class Kopf>
    Kopf kopfVon(const UebernahmeTest::Art& art, const QString& nr) {
        const QByteArray b = satzVon(art, nr);
        return b.isEmpty() ? Kopf{} : Kopf::fromBytes(b);
    }
    // The numbers of the documents of kind `art` (record type `Kopf`) in file order.
    template <class Kopf>
    QStringList nummernVon(const UebernahmeTest::Art& art) {
        UebernahmeTest::Projekt p(projekt, art);
        QStringList n;
        for (qint32 r = 6; r <= p.letzter; ++r) n << Kopf::fromBytes(p.satz(r)).Nr.trimmed();
        return n;
    }
    // The list row of document `nr` of kind `art` as the window finds it.
    zk::ListenZeile zeileVon(const UebernahmeTest::Art& art, const QString& nr) {
        UebernahmeTest::Projekt p(projekt, art);
        return {p.suchen(nr), nr};
    }
    QByteArray dateiVon(const UebernahmeTest::Art& art) {
        return zk::test::ReadFile(projekt + QString::fromLatin1(art.endung));
    }

    // The project's quote file and chain file, as they stand.
    QByteArray z5a() { return zk::test::ReadFile(projekt + QStringLiteral(".Z5A")); }
    QByteArray z5f() { return zk::test::ReadFile(projekt + QStringLiteral(".Z5F")); }

    zk::BefehlsUmgebung umgebung() { return {&ui(), &clock(), {}, {}, false}; }

    QString projekt;
};

}  // namespace ListenBefehleTest
