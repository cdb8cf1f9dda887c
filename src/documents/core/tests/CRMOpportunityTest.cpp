// The CRM opportunity id of a document header, kept as a one-line chain.
#include <gtest/gtest.h>

#include "base/storage/RecordFileStore.h"
#include "crm/core/CrmVerbindung.h"
#include "documents/core/CRMOpportunity.h"
#include "testsupport/Fixture.h"

namespace CRMOpportunityTestDetail {

// A system that keeps its opportunities in memory and gives each new one an id.
class GemerkteChancen : public zk::crm::CrmVerbindung {
public:
    // Logging in always works; what matters is the flag, without which `ChanceSchreiben` refuses.
    bool Anmelden() override { return angemeldet_ = true; }
    bool Angemeldet() const override { return angemeldet_; }
    QList<zk::crm::Konto> KontenSuchen(const QString&) override { return {}; }
    QString KontoAnlegen(const QString&) override { return {}; }
    QList<zk::crm::Chance> ChancenLesen(const QString& kontoId) override {
        QList<zk::crm::Chance> r;
        for (const zk::crm::Chance& c : chancen)
            if (c.kontoId == kontoId) r << c;
        return r;
    }
    // The new id goes back to the caller through the reference. It is made from the count so far:
    // with an empty list the number is 1, padded to 001, which gives "006Dn0000001AbCdEf". A
    // chance that brings an id keeps it and is appended too, so the list does not replace an
    // earlier entry.
    bool ChanceSchreiben(zk::crm::Chance& chance) override {
        if (!angemeldet_) return false;
        if (chance.id.isEmpty())
            chance.id = QStringLiteral("006Dn0000%1AbCdEf").arg(chancen.size() + 1, 3, 10, QLatin1Char('0'));
        chancen << chance;
        return true;
    }
    QList<zk::crm::Chance> chancen;

private:
    bool angemeldet_ = false;
};

// Keeps one .Z5F file open for the whole test. `hoechster` is passed on to every call, which lets
// a test see whether a write made the file grow.
class CRMOpportunity : public zk::test::Fixture {
protected:
    void SetUp() override {
        QString pfad = path(QStringLiteral("Bau.Z5F"));
        ASSERT_TRUE(BIBModul01::DB_Open(pfad, 200, kanal, hoechster, offen));
    }
    void TearDown() override { BIBModul01::DB_Close(kanal, offen); }
    // Mode 2 writes. `kopf` is a reference because the call sets it to the new chain's head, or to
    // 0 when the chain goes.
    bool schreiben(qint32& kopf, QString id) {
        return modZk4_01::CRMOpportunityLesenSchreiben(2, kopf, QString(), kanal, hoechster, id);
    }
    QString lesen(qint32 kopf) {
        // Filled beforehand so that a read which leaves the id alone is noticed; for head 0 the id
        // must come back empty.
        QString id = QStringLiteral("vorher");
        EXPECT_TRUE(modZk4_01::CRMOpportunityLesenSchreiben(1, kopf, QString(), kanal, hoechster, id));
        return id;
    }
    qint16 kanal = 0;
    qint32 hoechster = 0;
    bool offen = false;
};

TEST_F(CRMOpportunity, TheIdTheSystemGaveComesBackFromTheChain) {
    GemerkteChancen crm;
    ASSERT_TRUE(crm.Anmelden());
    zk::crm::Chance neu{QString(), QStringLiteral("K1"), QStringLiteral("Anbot 0001"), 1200.0,
                        QStringLiteral("Offen")};
    ASSERT_TRUE(crm.ChanceSchreiben(neu));
    // 0 means that the header has no chain yet; the write has to start one.
    qint32 kopf = 0;
    ASSERT_TRUE(schreiben(kopf, neu.id));
    EXPECT_GT(kopf, 0);
    const QString gelesen = lesen(kopf);
    EXPECT_EQ(gelesen, neu.id);
    const QList<zk::crm::Chance> imSystem = crm.ChancenLesen(QStringLiteral("K1"));
    ASSERT_EQ(imSystem.size(), 1);
    EXPECT_EQ(imSystem[0].id, gelesen);
    EXPECT_EQ(lesen(0), QString()) << "no chain, no id";
}

// The cases build on each other through `kopf`. The short id after the 149 characters shows that
// nothing of the longer one is left behind it.
TEST_F(CRMOpportunity, ARewriteReusesTheChainsBlock) {
    const struct {
        QString id;
        bool kopfBleibt;  // the chain's head stays (written over in place)
    } faelle[] = {
        {QStringLiteral("KURZ"), true},
        {QString(149, QLatin1Char('x')), true},  // a whole line
        {QStringLiteral("006Dn0000001AbCdEf"), true},
        {QString(), false},  // no id: no chain
    };
    qint32 kopf = 0;
    ASSERT_TRUE(schreiben(kopf, QStringLiteral("ERSTE")));
    const qint32 erster = kopf;
    // Taken after the first write, which may add a block; from here on the number must stay the
    // same.
    const qint32 bloecke = hoechster;
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.id.toStdString());
        ASSERT_TRUE(schreiben(kopf, f.id));
        EXPECT_EQ(kopf, f.kopfBleibt ? erster : 0);
        EXPECT_EQ(hoechster, bloecke) << "no block was added";
        // After the empty id the head is 0 and there is no chain to read back.
        if (f.kopfBleibt) {
            EXPECT_EQ(lesen(kopf), f.id);
        }
    }
}

// 149 characters fill the line, as the test above shows, so 150 is the first length that is
// refused. The refusal comes before the stored id is touched: head and content stay.
TEST_F(CRMOpportunity, AnIdLongerThanTheLineIsRefusedAndTheOldOneStays) {
    qint32 kopf = 0;
    ASSERT_TRUE(schreiben(kopf, QStringLiteral("ALT")));
    const qint32 vorher = kopf;
    ui().expectMessage(QString());
    QString lang(150, QLatin1Char('y'));
    EXPECT_FALSE(modZk4_01::CRMOpportunityLesenSchreiben(2, kopf, QString(), kanal, hoechster, lang));
    EXPECT_EQ(kopf, vorher);
    EXPECT_EQ(lesen(kopf), QStringLiteral("ALT"));
    // Other modes do nothing.
    QString id = QStringLiteral("bleibt");
    // Mode 3 neither reads nor writes, yet reports success, and the id passed in is left as it
    // was.
    EXPECT_TRUE(modZk4_01::CRMOpportunityLesenSchreiben(3, kopf, QString(), kanal, hoechster, id));
    EXPECT_EQ(id, QStringLiteral("bleibt"));
    EXPECT_EQ(kopf, vorher);
}

}  // namespace CRMOpportunityTestDetail
