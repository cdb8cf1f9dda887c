// The cases every document made from a quote runs alike (AnbotUebernahme.h),
// for each kind that makes one: the quote gets its status and nothing else,
// a quote held or write-protected is refused with nothing written, a lock
// another user takes meanwhile stays with the status, the quote's terms and
// positions are taken under the two options, the quote is found by
// its number after it moved and reported when it was deleted or its file is
// gone, nothing happens without a choice or a number, and an existing number
// is refused with the kind's message.
//
// A kind's test binary instantiates them with its description `Art`:
//   using Kopf: the header record type of the kind;
//   kArt: its DokumentArt; kBuchstabe: the first letter of its test numbers
//   and the letter of its positions chain; kNrWort: the number in its messages;
//   kOhneAlternativen: no position of the new document is an alternative;
//   Ausfuehren(projekt, wahl, zwischendurch, ui, clock): the list's run for
//   `wahl`, `zwischendurch` called before the create step.
#pragma once

#include <functional>
#include <string>

#include <QByteArray>
#include <QDateTime>
#include <QFile>
#include <QString>

#include <gtest/gtest.h>

#include "base/core/DateUtil.h"
#include "base/core/QuickPak.h"
#include "base/core/TextUtil.h"
#include "base/storage/ChannelIo.h"
#include "base/storage/RecordFileStore.h"
#include "documents/core/AnbotUebernahme.h"
#include "documents/core/DokumentArten.h"
#include "documents/core/Positionen.h"
#include "documents/core/tests/DialogeTestSupport.h"
#include "testsupport/OffeneDateien.h"

namespace AnbotUebernahmeFaelle {

template <class Art>
class AnbotUebernahme : public DialogeTest::Projekt {
protected:
    using Stand = zk::AnbotUebernahmeStand;

    void SetUp() override {
        DialogeTest::Projekt::SetUp();
        zk::test::DateiAnlegen(ziel());
    }
    static const modZk4_01::DokumentArtInfo& zielArt() { return *modZk4_01::DokumentArtVon(Art::kArt); }
    QString ziel() const { return projekt + QString::fromLatin1(zielArt().endung); }
    // A number of the kind: its letter and `rest`.
    static QString nr(const char* rest) {
        return QString::fromLatin1(Art::kBuchstabe) + QString::fromLatin1(rest);
    }

    zk::AnbotUebernahmeErgebnis ausfuehren(qint32 satzNr, const QString& anbotNr, const QString& nummer,
                                           const std::function<void()>& zwischendurch = {}) {
        const zk::AnbotsAuswahl wahl{satzNr, anbotNr, nummer, true, true};
        return Art::Ausfuehren(projekt, wahl, zwischendurch, ui(), clock());
    }
    typename Art::Kopf zielKopf(const QString& nummer) {
        const qint32 s = suchen(ziel(), zielArt().schluesselArt, nummer);
        EXPECT_GT(s, 5) << "document " << nummer.toStdString();
        return Art::Kopf::fromBytes(satz(ziel(), s));
    }
    // Another user takes the header of the quote at `satzNr` meanwhile.
    void fremdSperren(qint32 satzNr) {
        GLTyp::AnbotKopf a = GLTyp::AnbotKopf::fromBytes(satz(z5a(), satzNr));
        a.Lock = BIBModul01::PadRight(QStringLiteral("MAX"), 6);
        DialogeTest::Offen k(z5a(), 100);
        EXPECT_TRUE(zk::storage::PutRecord(k.kanal, satzNr, a.toBytes()).ok());
    }
};

TYPED_TEST_SUITE_P(AnbotUebernahme);

TYPED_TEST_P(AnbotUebernahme, TheQuoteGetsStatusOneAndNoOtherByteChanges) {
    using Stand = zk::AnbotUebernahmeStand;
    this->anbot(QStringLiteral("0001"));
    const qint32 s = this->anbot(QStringLiteral("0002"), {DialogeTest::Pos{}}, [](GLTyp::AnbotKopf& a) {
        a.Stat = 1;  // already taken over once: it may be chosen again
        a.Lock = BIBModul01::PadRight(QStringLiteral("ICH"), 6);
    });
    const QByteArray vorher = this->satz(this->z5a(), s);
    ASSERT_EQ(this->ausfuehren(s, QStringLiteral("0002"), this->nr("1")).stand, Stand::Angelegt);
    ASSERT_EQ(this->ausfuehren(s, QStringLiteral("0002"), this->nr("2")).stand, Stand::Angelegt);
    GLTyp::AnbotKopf a = GLTyp::AnbotKopf::fromBytes(vorher);
    a.Stat = 1;
    EXPECT_EQ(this->satz(this->z5a(), s), a.toBytes()) << "only Stat is written; the user's own lock stays";

    // Another status is replaced by 1 and nothing else.
    for (const qint16 stat : {qint16(2), qint16(4)}) {
        const QString anbotNr = QStringLiteral("000%1").arg(stat + 1);
        const qint32 s3 = this->anbot(anbotNr, {}, [stat](GLTyp::AnbotKopf& k) { k.Stat = stat; });
        const QByteArray roh = this->satz(this->z5a(), s3);
        ASSERT_EQ(this->ausfuehren(s3, anbotNr, this->nr("3") + anbotNr).stand, Stand::Angelegt);
        GLTyp::AnbotKopf b = GLTyp::AnbotKopf::fromBytes(roh);
        b.Stat = 1;
        EXPECT_EQ(this->satz(this->z5a(), s3), b.toBytes()) << "status " << stat;
    }
}

TYPED_TEST_P(AnbotUebernahme, AHeldOrProtectedQuoteIsRefusedWithNothingWritten) {
    const struct {
        const char* lock;
        const char* meldung;
    } faelle[] = {{"MAX", "´MAX´ bearbeitet"}, {"******", "Satz ist schreibgeschützt!"}};
    for (const auto& f : faelle) {
        const QString anbotNr = QString::fromLatin1(f.lock).left(3);
        const qint32 s = this->anbot(anbotNr, {DialogeTest::Pos{}}, [&f](GLTyp::AnbotKopf& a) {
            a.Lock = BIBModul01::PadRight(QString::fromLatin1(f.lock), 6);
            a.Stat = 2;
        });
        const QByteArray z5aVorher = this->datei(this->z5a()), zielVorher = this->datei(this->ziel()),
                         z5fVorher = this->datei(this->z5f());
        this->ui().expectMessage(QString::fromUtf8(f.meldung));
        const auto e = this->ausfuehren(s, anbotNr, this->nr("-NEU"));
        this->ui().verifyAllUsed();
        EXPECT_EQ(e.stand, zk::AnbotUebernahmeStand::AnbotGesperrt) << f.lock;
        EXPECT_FALSE(e.anbotMarkiert);
        EXPECT_EQ(this->datei(this->z5a()), z5aVorher) << f.lock;
        EXPECT_EQ(this->datei(this->ziel()), zielVorher) << f.lock << ": no new document";
        EXPECT_EQ(this->datei(this->z5f()), z5fVorher) << f.lock;
    }
}

// The user took the quote's header meanwhile: the new document stands, the
// quote keeps the other user's lock and its status.
TYPED_TEST_P(AnbotUebernahme, AQuoteAnotherUserOpensMeanwhileKeepsHisLockAndItsStatus) {
    const qint32 s =
        this->anbot(QStringLiteral("0001"), {DialogeTest::Pos{}}, [](GLTyp::AnbotKopf& a) { a.Stat = 2; });
    this->ui().expectMessage(QStringLiteral("´MAX´ bearbeitet"));
    const auto e = this->ausfuehren(s, QStringLiteral("0001"), this->nr("1"), [&] { this->fremdSperren(s); });
    EXPECT_EQ(e.stand, zk::AnbotUebernahmeStand::Angelegt) << "the new document stands";
    EXPECT_FALSE(e.anbotMarkiert);
    const GLTyp::AnbotKopf a = this->anbotKopf(QStringLiteral("0001"));
    EXPECT_EQ(a.Stat, 2);
    EXPECT_EQ(a.Lock.trimmed(), QStringLiteral("MAX"));
}

TYPED_TEST_P(AnbotUebernahme, TheQuoteIsFoundByItsNumberWhenAnotherQuoteWasInsertedBeforeIt) {
    this->anbot(QStringLiteral("0010"));
    const qint32 gewaehlt = this->anbot(QStringLiteral("0020"), {DialogeTest::Pos{}});
    // The list was read; then a quote is inserted before the chosen one.
    this->anbot(QStringLiteral("0005"), {},
                [](GLTyp::AnbotKopf& a) { a.KdNr = BIBModul01::PadRight(QStringLiteral("FALSCH"), 10); });
    ASSERT_EQ(this->suchen(this->z5a(), 100, QStringLiteral("0010")), gewaehlt)
        << "the chosen record now holds another quote";
    ASSERT_EQ(this->ausfuehren(gewaehlt, QStringLiteral("0020"), this->nr("1")).stand,
              zk::AnbotUebernahmeStand::Angelegt);
    EXPECT_EQ(this->anbotKopf(QStringLiteral("0020")).Stat, 1);
    EXPECT_EQ(this->anbotKopf(QStringLiteral("0010")).Stat, 0)
        << "the quote now at the old record stays as it was";
    const auto k = this->zielKopf(this->nr("1"));
    EXPECT_EQ(zk::QPRTrim(k.KdNr), QStringLiteral("HUBER"));
    EXPECT_EQ(this->positionen(TypeParam::kBuchstabe, this->nr("1"), k.PtrPos).size(), 1);
}

TYPED_TEST_P(AnbotUebernahme, AQuoteDeletedMeanwhileIsReportedAndNothingIsCreated) {
    this->anbot(QStringLiteral("0010"));
    const qint32 s = this->anbot(QStringLiteral("0020"));
    qint32 weg = s;
    ASSERT_TRUE(BIBModul01::DB_Delete(this->z5a(), weg));
    const QByteArray zielVorher = this->datei(this->ziel());
    this->ui().expectMessage(QStringLiteral("´0020´ ist nicht mehr vorhanden"));
    EXPECT_EQ(this->ausfuehren(s, QStringLiteral("0020"), this->nr("1")).stand,
              zk::AnbotUebernahmeStand::AnbotFehlt);
    EXPECT_EQ(this->datei(this->ziel()), zielVorher);
}

// The quote file gone from the project after the dialog listed it: the quote
// counts as gone, and nothing is created.
TYPED_TEST_P(AnbotUebernahme, AMissingQuoteFileCreatesNothing) {
    const qint32 s = this->anbot(QStringLiteral("0001"));
    ASSERT_TRUE(QFile::remove(this->z5a()));
    const QByteArray zielVorher = this->datei(this->ziel()), z5fVorher = this->datei(this->z5f());
    this->ui().expectMessage(QStringLiteral("´0001´ ist nicht mehr vorhanden"));
    const auto e = this->ausfuehren(s, QStringLiteral("0001"), this->nr("1"));
    this->ui().verifyAllUsed();
    EXPECT_EQ(e.stand, zk::AnbotUebernahmeStand::AnbotFehlt);
    EXPECT_EQ(this->datei(this->ziel()), zielVorher);
    EXPECT_EQ(this->datei(this->z5f()), z5fVorher);
}

TYPED_TEST_P(AnbotUebernahme, NothingHappensWithoutAChosenQuoteOrWithoutANumber) {
    const qint32 s = this->anbot(QStringLiteral("0001"));
    const QByteArray z5aVorher = this->datei(this->z5a()), zielVorher = this->datei(this->ziel());
    const struct {
        const char* name;
        qint32 satzNr;
        QString anbotNr, nummer;
    } faelle[] = {{"empty list", 0, QString(), this->nr("1")},
                  {"row beyond an empty file", 6, QString(), this->nr("1")},
                  {"no number", s, QStringLiteral("0001"), QStringLiteral("   ")}};
    for (const auto& f : faelle) {
        EXPECT_EQ(this->ausfuehren(f.satzNr, f.anbotNr, f.nummer).stand, zk::AnbotUebernahmeStand::Nichts)
            << f.name;
        EXPECT_EQ(this->datei(this->z5a()), z5aVorher) << f.name;
        EXPECT_EQ(this->datei(this->ziel()), zielVorher) << f.name;
    }
}

// A number that differs from an existing one only in letter case is refused
// with the kind's message.
TYPED_TEST_P(AnbotUebernahme, AnExistingNumberIsRefusedAndTheQuoteKeepsItsStatus) {
    const qint32 s = this->anbot(QStringLiteral("0001"), {}, [](GLTyp::AnbotKopf& a) { a.Stat = 2; });
    ASSERT_EQ(this->ausfuehren(s, QStringLiteral("0001"), this->nr("1")).stand,
              zk::AnbotUebernahmeStand::Angelegt);
    const qint32 s2 = this->anbot(QStringLiteral("0002"), {}, [](GLTyp::AnbotKopf& a) { a.Stat = 2; });
    const QByteArray zielVorher = this->datei(this->ziel());
    this->ui().expectMessage(QString::fromLatin1(TypeParam::kNrWort) + QStringLiteral(" ´") + this->nr("1") +
                             QStringLiteral("´ bereits vorhanden.\nDer Anlegevorgang wird abgebrochen !"));
    const auto e = this->ausfuehren(s2, QStringLiteral("0002"), this->nr("1").toLower());
    this->ui().verifyAllUsed();
    EXPECT_EQ(e.stand, zk::AnbotUebernahmeStand::NichtAngelegt);
    EXPECT_TRUE(e.neu.vorhanden);
    EXPECT_EQ(this->anbotKopf(QStringLiteral("0002")).Stat, 2);
    EXPECT_EQ(this->datei(this->ziel()), zielVorher);
}

// The terms a document takes from its quote; it starts as a new document:
// status 0, no amount, today's date, no lock.
TYPED_TEST_P(AnbotUebernahme, TheQuotesTermsAreTakenAndTheDocumentStartsAsANewOne) {
    this->clock().set(QDateTime(QDate(2026, 6, 1), QTime(9, 0)));
    const qint32 s = this->anbot(QStringLiteral("0005"), {DialogeTest::Pos{}}, [](GLTyp::AnbotKopf& a) {
        a.ZuLo = 12.5, a.ZuSo = 7.25, a.Mwst = 20, a.Waeh = 1, a.pa = 1, a.Rund = 2, a.RabJN = -1;
        a.Bet = 999.5;
        a.Stat = 3;
        a.Dat = 1000;
    });
    const auto e = this->ausfuehren(s, QStringLiteral("0005"), this->nr("-1"));
    ASSERT_EQ(e.stand, zk::AnbotUebernahmeStand::Angelegt);
    EXPECT_TRUE(e.anbotMarkiert);
    const auto k = this->zielKopf(this->nr("-1"));
    const struct {
        const char* feld;
        double ist, soll;
    } zahlen[] = {
        {"ZuLo", k.ZuLo, 12.5},
        {"ZuSo", k.ZuSo, 7.25},
        {"Mwst", k.Mwst, 20},
        {"Waeh", double(k.Waeh), 1},
        {"pa", double(k.pa), 1},
        {"Rund", double(k.Rund), 2},
        {"RabJN", double(k.RabJN), -1},
        {"Stat", double(k.Stat), 0},
        {"Bet", k.Bet, 0},
        {"Dat", double(k.Dat), double(zk::Date2Num(QDate(2026, 6, 1)))},
    };
    for (const auto& z : zahlen) EXPECT_EQ(z.ist, z.soll) << z.feld;
    EXPECT_EQ(zk::QPRTrim(k.Lock), QString());
    EXPECT_GT(k.PtrPos, 0);
    EXPECT_EQ(this->anbotKopf(QStringLiteral("0005")).Stat, 1);
}

// Each position is taken with its article and price; its quantity only with
// the first option, its quantity calculation only with the second; every
// chain it keeps is a copy of its own. An alternative stays one where the
// kind keeps alternatives.
TYPED_TEST_P(AnbotUebernahme, PositionsGetChainsOfTheirOwnAndFollowTheTwoOptions) {
    using DialogeTest::Pos;
    const QList<Pos> pos{Pos{{}, QStringLiteral("A1"), 3}, Pos{QStringLiteral("T"), QStringLiteral("T1"), 0},
                         Pos{QStringLiteral("SZ"), {}, 2},
                         Pos{{}, QStringLiteral("A2"), 5, 10, 0, 0, 0, 0, 0, 0, QStringLiteral("M"), false}};
    const struct {
        bool mengen, berechnung;
    } faelle[] = {{true, true}, {false, true}, {true, false}, {false, false}};
    int n = 0;
    for (const auto& f : faelle) {
        const QString anbotNr = QStringLiteral("A%1").arg(++n);
        const QString nummer = this->nr("") + QString::number(n);
        const qint32 s = this->anbot(anbotNr, pos);
        {
            // The first position is an alternative in the quote.
            QList<GLTyp::PosSatz> p = this->positionen("A", anbotNr, this->anbotKopf(anbotNr).PtrPos);
            p.prepend(GLTyp::PosSatz{});
            p[1].Wp = QStringLiteral("W");
            DialogeTest::Offen fo(this->z5f(), 200);
            QList<qint32> bloecke{0, this->anbotKopf(anbotNr).PtrPos};
            qint16 anzahl = qint16(p.size() - 1);
            qint32 h = fo.letzter;
            ASSERT_TRUE(modZk4_01::PositionenLesenSchreiben(2, QStringLiteral("A"),
                                                            BIBModul01::PadRight(anbotNr, 10), fo.kanal, h, p,
                                                            bloecke, anzahl)
                            .ok);
        }
        const zk::AnbotsAuswahl wahl{s, anbotNr, nummer, f.mengen, f.berechnung};
        ASSERT_EQ(TypeParam::Ausfuehren(this->projekt, wahl, {}, this->ui(), this->clock()).stand,
                  zk::AnbotUebernahmeStand::Angelegt);
        const QList<GLTyp::PosSatz> quelle = this->positionen("A", anbotNr, this->anbotKopf(anbotNr).PtrPos);
        const QList<GLTyp::PosSatz> ziel =
            this->positionen(TypeParam::kBuchstabe, nummer, this->zielKopf(nummer).PtrPos);
        const std::string fall = std::to_string(f.mengen) + "/" + std::to_string(f.berechnung);
        ASSERT_EQ(ziel.size(), quelle.size()) << fall;
        EXPECT_EQ(quelle.at(0).Wp, QStringLiteral("W")) << "the quote keeps its alternative";
        for (int i = 0; i < ziel.size(); ++i) {
            const GLTyp::PosSatz &q = quelle.at(i), &z = ziel.at(i);
            SCOPED_TRACE(fall + " row " + std::to_string(i));
            EXPECT_EQ(z.ArtNr, q.ArtNr);
            EXPECT_EQ(z.Wp.trimmed(), TypeParam::kOhneAlternativen ? QString() : q.Wp.trimmed());
            EXPECT_EQ(z.Mg, f.mengen ? q.Mg : 0.0);
            EXPECT_EQ(z.EP, q.EP);
            const struct {
                qint32 q, z;
                const char* art;
                qint16 breite;
                QString schluessel;
                bool kopiert;
            } ketten[] = {{q.PtrTx, z.PtrTx, "t", 135, QString(14, u' '), true},
                          {q.PtrMg, z.PtrMg, "m", 149, QString(), f.berechnung},
                          {q.PtrEp, z.PtrEp, "p", 149, QString(), true}};
            for (const auto& k : ketten) {
                if (k.q == 0 || !k.kopiert) {
                    EXPECT_EQ(k.z, 0) << k.art;
                    continue;
                }
                EXPECT_NE(k.z, k.q) << k.art;
                EXPECT_GT(k.z, 0) << k.art;
                EXPECT_EQ(this->lesen(k.z, k.art, k.breite, k.schluessel),
                          this->lesen(k.q, k.art, k.breite, k.schluessel))
                    << k.art;
            }
        }
    }
}

REGISTER_TYPED_TEST_SUITE_P(
    AnbotUebernahme, TheQuotesTermsAreTakenAndTheDocumentStartsAsANewOne,
    PositionsGetChainsOfTheirOwnAndFollowTheTwoOptions, TheQuoteGetsStatusOneAndNoOtherByteChanges,
    AHeldOrProtectedQuoteIsRefusedWithNothingWritten, AQuoteAnotherUserOpensMeanwhileKeepsHisLockAndItsStatus,
    TheQuoteIsFoundByItsNumberWhenAnotherQuoteWasInsertedBeforeIt,
    AQuoteDeletedMeanwhileIsReportedAndNothingIsCreated, AMissingQuoteFileCreatesNothing,
    NothingHappensWithoutAChosenQuoteOrWithoutANumber, AnExistingNumberIsRefusedAndTheQuoteKeepsItsStatus);

}  // namespace AnbotUebernahmeFaelle
