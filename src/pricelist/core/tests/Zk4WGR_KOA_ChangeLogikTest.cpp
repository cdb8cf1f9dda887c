// The goods-group and cost-type replacement over a project's .Z5F: which
// blocks change and at which bytes, the input checks, the documents left
// alone, and a line saved by another desk between the scan and the write.
#include <QFileInfo>

#include <gtest/gtest.h>

#include <map>

#include "base/core/AnsiCodec.h"
#include "base/core/FieldPacking.h"
#include "base/core/ProgramIdentity.h"
#include "base/core/TextUtil.h"
#include "base/records/DocumentRecords.h"
#include "base/storage/Chains.h"
#include "base/storage/FileIo.h"
#include "base/storage/RecordFileStore.h"
#include "documents/core/DokumentArten.h"
#include "pricelist/core/Zk4WGR_KOA_ChangeLogik.h"
#include "pricelist/core/tests/PreislisteTestSupport.h"
#include "pricelist/core/tests/ProjektPositionen.h"
#include "testsupport/Fixture.h"

namespace Zk4WGR_KOA_ChangeLogikTestDetail {

using L = Zk4WGR_KOA_ChangeLogik;
namespace A = modZk4_01::DokumentArt;

// A project "P1": quotes, invoices, purchase orders, orders and delivery
// notes whose positions name article A100 (and lines of other numbers, a
// lower-case a100, a text row), header texts starting with A100, an invoice
// protected with "******", one held by another user and one by this user.
class Ersetzen : public zk::test::Fixture {
protected:
    Ersetzen() {
        zk::programIdentity().glUsr = QStringLiteral("ICH");
        dokument(A::Anbot, QStringLiteral("0001"),
                 {QStringLiteral("A100"), QStringLiteral("B200"), QStringLiteral("a100"), QString()});
        dokument(A::Rechnung, QStringLiteral("R0001"), {QStringLiteral("A100")}, "ICH");
        dokument(A::Rechnung, QStringLiteral("R0002"), {QStringLiteral("A100")}, "******");
        dokument(A::Rechnung, QStringLiteral("R0003"), {QStringLiteral("A100"), QStringLiteral("A100")},
                 "OTTO");
        dokument(A::Bestellung, QStringLiteral("B0001"), {QStringLiteral(" A100")});
        dokument(A::Auftrag, QStringLiteral("G0001"), {QStringLiteral("A100")});
        dokument(A::Lieferschein, QStringLiteral("L0001"), {QStringLiteral("A100")});
        // A header text of quote 0001 ("a") whose line begins like an article number.
        kette(QStringLiteral("a"), QStringLiteral("0001"), QStringLiteral("A100           Angebotstext"));
    }
    QString projekt() const { return path(QStringLiteral("P1")); }
    QString z5f() const { return projekt() + QStringLiteral(".Z5F"); }

    // Document `nr` of kind `art` with a line per article number and lock field `sperre`.
    void dokument(qint16 art, const QString& nr, const QStringList& artikel, const char* sperre = "") {
        const QList<qint32> b =
            ErsetzenTest::Dokument(projekt(), art, nr, artikel, QString::fromLatin1(sperre));
        const QString kette = QString::fromLatin1(modZk4_01::DokumentArtVon(art)->kette);
        for (int i = 1; i <= artikel.size(); ++i) bloecke_[{kette + nr, i}] = b.at(i);
    }
    void kette(const QString& art, const QString& nr, const QString& zeile) {
        const QString schluessel = BIBModul01::PadRight(nr, 10);
        QString f = z5f();
        qint16 kanal = 0;
        qint32 hoechster = 0;
        bool offen = false;
        ASSERT_TRUE(BIBModul01::DB_Open(f, 200, kanal, hoechster, offen));
        const qint16 breite = qint16(L::kBlockLaenge - 11 - schluessel.size());
        QStringList z{QString(), zeile.leftJustified(breite, u' ')};
        QList<qint32> bloecke(3, 0);
        qint16 n = 1;
        EXPECT_TRUE(BIBModul01::DB_Folgedaten(2, QString(), breite, art, schluessel, kanal, hoechster, z,
                                              bloecke, n));
        BIBModul01::DB_Close(kanal, offen);
    }
    // The block of line `zeile` of document `art` + `nr` ("R" "R0001").
    qint32 block(const QString& artNr, int zeile) const { return bloecke_.at({artNr, zeile}); }

    // The file as it was with the numbers put into the given blocks.
    static QByteArray Gesetzt(QByteArray datei, const QList<qint32>& bloecke, qint16 wgr, qint16 koa) {
        for (qint32 b : bloecke) {
            const qint64 o = qint64(b - 1) * L::kBlockLaenge;
            if (wgr > 0) datei.replace(o + L::kWGrOffset, 2, zk::MKI(wgr));
            if (koa > 0) datei.replace(o + L::kKoAOffset, 2, zk::MKI(koa));
        }
        return datei;
    }

    std::map<std::pair<QString, int>, qint32> bloecke_;
};

TEST_F(Ersetzen, TheBlockLayoutPutsTheLineAfterTheLetterAndTheDocumentNumber) {
    const QByteArray f = zk::test::ReadFile(z5f());
    const qint64 o = qint64(block(QStringLiteral("R") + QStringLiteral("R0001"), 1) - 1) * L::kBlockLaenge;
    EXPECT_EQ(f.mid(o + L::kArtOffset, 1), QByteArray("R"));
    EXPECT_EQ(f.mid(o + L::kSchluesselOffset, 10), QByteArray("R0001     "));
    EXPECT_EQ(f.mid(o + L::kArtNrOffset, 15), QByteArray("A100           "));
    EXPECT_EQ(f.mid(o + L::kWGrOffset, 2), zk::MKI(1));
    EXPECT_EQ(f.mid(o + L::kKoAOffset, 2), zk::MKI(2));
}

TEST_F(Ersetzen, OnlyLinesOfQuotesInvoicesAndPurchaseOrdersOfFreeDocumentsChangeAtTheirTwoFields) {
    const QByteArray vorher = zk::test::ReadFile(z5f());
    QList<qint32> gemeldet;
    const L::Ergebnis e =
        L::Ersetzen(projekt(), {QStringLiteral("A100"), 7, 12}, [&](qint32 b, qint32) { gemeldet << b; });
    EXPECT_TRUE(e.ok);
    // Quote 0001 line 1, invoice R0001 (held by this user), purchase order B0001
    // (" A100" trimmed); not the lower-case line, not orders or delivery notes,
    // not the header text "a", not the protected and the held invoice.
    const QList<qint32> geaendert{block(QStringLiteral("A0001"), 1), block(QStringLiteral("RR0001"), 1),
                                  block(QStringLiteral("BB0001"), 1)};
    EXPECT_EQ(zk::test::ReadFile(z5f()), Gesetzt(vorher, geaendert, 7, 12));
    EXPECT_EQ(e.geaendert, 3);
    EXPECT_EQ(e.uebersprungen, 3);
    EXPECT_EQ(e.dokumente, (QStringList{QStringLiteral("Rechnung R0002"), QStringLiteral("Rechnung R0003")}));
    // Every block once, in order, from 2 on.
    ASSERT_FALSE(gemeldet.isEmpty());
    EXPECT_EQ(gemeldet.first(), 2);
    EXPECT_EQ(gemeldet.last(), qint32(vorher.size() / L::kBlockLaenge));
    EXPECT_TRUE(std::is_sorted(gemeldet.begin(), gemeldet.end()));
    const QString bericht = L::Bericht(e);
    EXPECT_TRUE(bericht.contains(QStringLiteral("Rechnung R0002"))) << bericht.toStdString();
    EXPECT_TRUE(bericht.contains(QStringLiteral("Rechnung R0003"))) << bericht.toStdString();
}

TEST_F(Ersetzen, WhatChangesByArticleNumberAndNewNumbers) {
    const struct {
        const char* artNr;
        qint16 wgr, koa;
        QList<std::pair<const char*, int>> zeilen;
    } faelle[] = {
        {"A100", 0, 12, {{"A0001", 1}, {"RR0001", 1}, {"BB0001", 1}}},  // only KoA
        {"A100", 5, 0, {{"A0001", 1}, {"RR0001", 1}, {"BB0001", 1}}},   // only WGr
        {"A100", 0, 0, {}},                                             // nothing written
        {"a100", 9, 9, {{"A0001", 3}}},                                 // lower case matches itself only
        {"ZZZ", 9, 9, {}},                                              // no match
        {"A10", 9, 9, {}},                                              // no prefix match
    };
    for (const auto& f : faelle) {
        const QByteArray vorher = zk::test::ReadFile(z5f());
        const L::Ergebnis e = L::Ersetzen(projekt(), {QString::fromLatin1(f.artNr), f.wgr, f.koa});
        QList<qint32> bloecke;
        for (const auto& [dok, zeile] : f.zeilen) bloecke << block(QString::fromLatin1(dok), zeile);
        EXPECT_TRUE(e.ok);
        EXPECT_EQ(zk::test::ReadFile(z5f()), Gesetzt(vorher, bloecke, f.wgr, f.koa))
            << f.artNr << " " << f.wgr << " " << f.koa;
        EXPECT_EQ(e.geaendert, bloecke.size()) << f.artNr;
    }
}

TEST_F(Ersetzen, TheInputIsCheckedBeforeAnyRun) {
    const struct {
        const char* artNr;
        const char* wgr;
        const char* koa;
        bool ok;
        qint16 wgrWert, koaWert;
    } faelle[] = {
        {"", "5", "12", false, 0, 0},  // an empty number would match every text row
        {"   ", "5", "12", false, 0, 0},      {" A100 ", "5", " 12 ", true, 5, 12},  // trimmed
        {"A100", "", "12", true, 0, 12},                                             // empty: left as it is
        {"A100", "abc", "12", true, 0, 12},                                          // no number: 0
        {"A100", "99999", "12", false, 0, 0},  // too large for an Integer
        {"A100", "1", "40000", false, 0, 0},
    };
    for (const auto& f : faelle) {
        L::Auftrag a;
        QString fehler;
        const bool ok =
            L::Pruefen({QString::fromLatin1(f.artNr), QString::fromLatin1(f.wgr), QString::fromLatin1(f.koa)},
                       a, fehler);
        EXPECT_EQ(ok, f.ok) << f.artNr << "|" << f.wgr << "|" << f.koa;
        EXPECT_EQ(fehler.isEmpty(), f.ok) << f.artNr;
        if (!ok) continue;
        EXPECT_EQ(a.artNr, QStringLiteral("A100"));
        EXPECT_EQ(a.wgr, f.wgrWert);
        EXPECT_EQ(a.koa, f.koaWert);
    }
    // Even called directly, the run refuses an empty number and touches nothing.
    const QByteArray vorher = zk::test::ReadFile(z5f());
    EXPECT_FALSE(L::Ersetzen(projekt(), {QString(), 5, 12}).ok);
    EXPECT_EQ(zk::test::ReadFile(z5f()), vorher);
    EXPECT_TRUE(L::Frage({QStringLiteral("A100"), 0, 12}).contains(QStringLiteral("A100")));
    // A project without positions: nothing to change, and no file is made.
    const L::Ergebnis leer = L::Ersetzen(path(QStringLiteral("P2")), {QStringLiteral("A100"), 5, 12});
    EXPECT_TRUE(leer.ok);
    EXPECT_EQ(leer.geaendert, 0);
    EXPECT_FALSE(QFileInfo::exists(path(QStringLiteral("P2.Z5F"))));
}

// Another desk saves a line over the block just after this run read it the
// first time: the file I/O writes the other desk's block behind the read.
class AndererSchreibtDazwischen : public zk::storage::FileIo {
public:
    AndererSchreibtDazwischen(qint64 offset, QByteArray neu) : offset_(offset), neu_(std::move(neu)) {}
    ssize_t pread(int fd, void* buffer, size_t count, off_t offset) override {
        const ssize_t n = FileIo::pread(fd, buffer, count, offset);
        if (!geschrieben_ && offset == offset_ && count == size_t(neu_.size())) {
            geschrieben_ = true;
            EXPECT_EQ(FileIo::pwrite(fd, neu_.constData(), size_t(neu_.size()), offset), neu_.size());
        }
        return n;
    }
    const char* mapForReading(int, size_t) override {
        errno = ENODEV;
        return nullptr;
    }
    bool geschrieben_ = false;

private:
    qint64 offset_;
    QByteArray neu_;
};

TEST_F(Ersetzen, ALineSavedByAnotherDeskAfterTheFirstReadIsNotOverwritten) {
    const qint32 b = block(QStringLiteral("RR0001"), 1);
    const qint64 o = qint64(b - 1) * L::kBlockLaenge;
    QByteArray datei = zk::test::ReadFile(z5f());
    // The other desk changed the line to article B200 with its own numbers.
    QByteArray neu = datei.mid(o, L::kBlockLaenge);
    neu.replace(L::kArtNrOffset, 15, QByteArray("B200").leftJustified(15, ' '));
    neu.replace(L::kWGrOffset, 2, zk::MKI(3));
    L::Ergebnis e;
    {
        zk::ProcessWide<zk::storage::FileIo>::Scope<AndererSchreibtDazwischen> io(o, neu);
        e = L::Ersetzen(projekt(), {QStringLiteral("A100"), 7, 12});
        EXPECT_TRUE(io->geschrieben_);
    }
    EXPECT_TRUE(e.ok);
    EXPECT_EQ(e.geaendert, 2);  // the quote and the purchase order
    EXPECT_EQ(zk::test::ReadFile(z5f()).mid(o, L::kBlockLaenge), neu);
}

class Gruppenliste : public PlTest::ListeTest {
protected:
    L::Gruppen lesen(bool kostenarten) {
        QString zmp = prefix() + QStringLiteral(".ZMP"), zmf = prefix() + QStringLiteral(".ZMF");
        qint16 k1 = 0, k2 = 0;
        qint32 l1 = 0, l2 = 0;
        bool o1 = false, o2 = false;
        EXPECT_TRUE(BIBModul01::DB_Open(zmp, 102, k1, l1, o1));
        EXPECT_TRUE(BIBModul01::DB_Open(zmf, 201, k2, l2, o2));
        L::Gruppen g = L::GruppenLesen(k1, k2, l2, kostenarten);
        BIBModul01::DB_Close(k2, o2);
        BIBModul01::DB_Close(k1, o1);
        return g;
    }
};

TEST_F(Gruppenliste, F2ListsTheGoodsGroupsOrCostTypesAndNothingForAnEmptyTable) {
    PlTest::StandardListe(prefix());  // discount groups only
    EXPECT_TRUE(lesen(false).leer());
    EXPECT_TRUE(lesen(true).leer());
    qint32 kopf = 0;
    {
        PlTest::Zmf zmf(prefix());
        kopf = zmf.Kette(QStringLiteral("k"), QString(), PlTest::P::kGruppenZeile,
                         {PlTest::GruppenZeile(3, QStringLiteral("Material"), 0),
                          PlTest::GruppenZeile(120, QStringLiteral("Montage"), 0)});
    }
    PlTest::KopfZeiger(prefix(), 1, PlTest::P::Stelle(GLTyp::PLKopf::kFields, "PtrKoA"), kopf);
    EXPECT_TRUE(lesen(false).leer());
    const L::Gruppen g = lesen(true);
    EXPECT_EQ(g.caption, QStringLiteral("Kostenarten"));
    ASSERT_EQ(g.werte.zeilen.size(), 2u);
    EXPECT_EQ(g.werte.zeilen[1][0].toString(), QStringLiteral("120         "));
    EXPECT_EQ(g.werte.zeilen[1][1].toString().trimmed(), QStringLiteral("Montage"));
    EXPECT_EQ(g.nummer(2), QStringLiteral("120"));
    EXPECT_EQ(g.nummer(3), QString());
}

}  // namespace Zk4WGR_KOA_ChangeLogikTestDetail
