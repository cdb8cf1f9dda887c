// A project for the tests of the invoice commands: the invoice file beside
// the quote, order and continuation files and the address register of the
// copy-source tests, the invoice list's files open as the list opens them,
// and readers of the invoices written.
#pragma once

#include <QString>
#include <QStringList>

#include <gtest/gtest.h>

#include "base/records/DocumentRecords.h"
#include "base/storage/ChannelIo.h"
#include "base/storage/RecordFileStore.h"
#include "documents/core/DokumentArten.h"
#include "documents/core/DruckOptionen.h"
#include "documents/core/Rechnungslegungsgesetz.h"
#include "documents/core/tests/DialogeTestSupport.h"
#include "documents/core/tests/ListenBefehleTestSupport.h"
#include "documents/core/tests/UebernahmeTestSupport.h"
#include "invoices/core/RechnungenBefehle.h"
#include "testsupport/OffeneDateien.h"

namespace RechnungenTest {

inline const UebernahmeTest::Art& Rechnungen() { return UebernahmeTest::Arten().at(1); }

// The invoice list's two files, open for as long as it lives.
struct Liste : ListenBefehleTest::Liste {
    explicit Liste(const QString& projekt)
        : ListenBefehleTest::Liste(projekt, modZk4_01::DokumentArt::Rechnung) {}
};

class Projekt : public DialogeTest::Projekt {
protected:
    void SetUp() override {
        DialogeTest::Projekt::SetUp();
        zk::test::DateiAnlegen(z5r());
    }
    QString z5r() const { return projekt + QStringLiteral(".Z5R"); }

    // Invoices `nummern` with every chain filled (three positions each), sent,
    // part-paid, dunned and cancelled as the take-over tests make them.
    void rechnungen(const QStringList& nummern, const QByteArray& lock = "") {
        UebernahmeTest::Projekt p(projekt, Rechnungen());
        for (const QString& n : nummern) p.dokument(n, 3, lock);
    }
    // An invoice with only its number and `fuellen`'s fields; its record.
    qint32 rechnung(const QString& nr, const std::function<void(GLTyp::RechnungKopf&)>& fuellen = {}) {
        DialogeTest::Offen k(z5r(), 100);
        QString key = nr;
        qint32 satz = 0, letzter = k.letzter;
        bool done = false;
        EXPECT_TRUE(BIBModul01::DB_InsertKey(z5r(), key, 101, k.kanal, letzter, satz, done));
        QByteArray b;
        EXPECT_TRUE(zk::storage::GetRecord(k.kanal, satz, b).ok());
        GLTyp::RechnungKopf r = GLTyp::RechnungKopf::fromBytes(b);
        if (fuellen) fuellen(r);
        EXPECT_TRUE(zk::storage::PutRecord(k.kanal, satz, r.toBytes()).ok());
        return satz;
    }
    GLTyp::RechnungKopf rechnungKopf(const QString& nr) {
        const qint32 s = suchen(z5r(), 101, nr);
        EXPECT_GT(s, 5) << "invoice " << nr.toStdString();
        return GLTyp::RechnungKopf::fromBytes(satz(z5r(), s));
    }
    QStringList rechnungsNummern() {
        DialogeTest::Offen k(z5r(), 100);
        QStringList n;
        for (qint32 r = 6; r <= k.letzter; ++r) {
            QByteArray b;
            EXPECT_TRUE(zk::storage::GetRecord(k.kanal, r, b).ok());
            n << GLTyp::RechnungKopf::fromBytes(b).Nr.trimmed();
        }
        return n;
    }
    void gesetz(bool ein) {
        DialogeTest::Offen k(z5r(), 100);
        ASSERT_TRUE(modZk4_01::RechnungslegungsgesetzSetzen(k.kanal, ein));
    }
    // The print options of the chain at `start`.
    QList<QVariant> druckOptionen(qint32 start) {
        DialogeTest::Offen f(z5f(), 200);
        QList<QVariant> o(modZk4_01::kDruckOptAnzahl + 1);
        qint32 h = f.letzter;
        EXPECT_TRUE(modZk4_01::DruckOptionenLesenSchreiben(1, start, f.kanal, h, o));
        return o;
    }
    zk::BefehlsUmgebung umgebung() {
        zk::BefehlsUmgebung u;
        u.fragen = &ui();
        u.uhr = &clock();
        return u;
    }
    zk::ListenZeile zeile(const QString& nr) { return {suchen(z5r(), 101, nr), nr}; }
};

}  // namespace RechnungenTest
