// Helpers of the address store's tests: a fixture whose address and program
// folders are the test's own folder, a quick way to create addresses, and
// the firm's own address the printouts and e-invoices name as the sender.
#pragma once

#include <QString>

#include <functional>

#include <gtest/gtest.h>

#include "addresses/core/ADRV3Cls.h"
#include "base/core/FolderSettings.h"
#include "base/core/ProgramIdentity.h"
#include "testsupport/Fixture.h"

namespace AdrTest {

class AdrFixture : public zk::test::Fixture {
protected:
    void SetUp() override {
        zk::folderSettings().glAdrPf = folder() + QStringLiteral("/");
        zk::folderSettings().glExePf = folder() + QStringLiteral("/");
        zk::programIdentity().glUsr = QStringLiteral("TST");
    }
};

// Creates `match` with name line 1 and town in an open store; the record number.
inline qint32 Add(ADRV3Cls& store, const QString& match, const QString& nam1 = QString(),
                  const QString& ort = QString()) {
    QString m = match;
    qint32 n = store.NewADR(m);
    EXPECT_GT(n, 0) << match.toStdString();
    store.GetADR(n);
    store.Nam1(nam1);
    store.Ort(ort);
    EXPECT_TRUE(store.PutADR());
    return n;
}

// Gives the address `satz` of an open store one contact person.
inline void AddContactPerson(ADRV3Cls& store, qint32 satz, const QString& anrede, const QString& nam1,
                             const QString& nam2) {
    store.GetADR(satz);
    store.DimAnspPers();
    store.apAnr(1, anrede);
    store.apNam1(1, nam1);
    store.apNam2(1, nam2);
    EXPECT_TRUE(store.PutAnspPers());
    EXPECT_TRUE(store.PutADR());
}

// Reads the address `match` into the store's current record; false when absent.
inline bool Load(ADRV3Cls& store, const QString& match) {
    QString m = match;
    qint32 n = store.SucheADR(m);
    if (n == 0) return false;
    store.GetADR(n);
    return true;
}

// Closes the store at the end of a scope.
class Opened {
public:
    explicit Opened(ADRV3Cls& store, qint16 mode = 100) : store_(store) { ok = store_.OpenADR(mode); }
    ~Opened() { store_.CloseADR(); }
    Opened(const Opened&) = delete;
    Opened& operator=(const Opened&) = delete;
    bool ok = false;

private:
    ADRV3Cls& store_;
};

// Creates the firm's own address "FIRMA" in the current address folder:
// name line 1 `name`, "Hauptplatz 1", "AT" 4020 Linz, an IBAN, then what
// `fuellen` sets; and names it the own one.
inline void EigeneFirma(const QString& name, const std::function<void(ADRV3Cls&)>& fuellen) {
    ADRV3Cls a;
    ASSERT_TRUE(a.OpenADR(100));
    QString m = QStringLiteral("FIRMA");
    qint32 s = a.NewADR(m);
    ASSERT_GT(s, 0);
    a.GetADR(s);
    a.Nam1(name);
    a.Str(QStringLiteral("Hauptplatz 1"));
    a.PLZ(QStringLiteral("4020"));
    a.Ort(QStringLiteral("Linz"));
    a.LndKen(QStringLiteral("AT"));
    a.Iban(QStringLiteral("AT611904300234573201"));
    if (fuellen) fuellen(a);
    ASSERT_TRUE(a.PutADR());
    a.EigenerMatch(QStringLiteral("FIRMA"));
    a.CloseADR();
}

}  // namespace AdrTest
