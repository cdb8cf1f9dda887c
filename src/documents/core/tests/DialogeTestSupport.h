// A project for the tests of the copy-source dialog, the documents made from
// a quote and the search in the base quote: quotes with chosen positions and
// header fields, an address register, and readers of what was written. The
// order list's open files are in quotes/core/tests/AuftragsListeTestSupport.h.
#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include <functional>

#include <gtest/gtest.h>

#include "addresses/core/ADRV3Cls.h"
#include "base/core/CurrentProject.h"
#include "base/core/FieldPacking.h"
#include "base/core/FolderSettings.h"
#include "base/core/ProgramIdentity.h"
#include "base/core/QuickPak.h"
#include "base/core/TextUtil.h"
#include "base/platform/Registry.h"
#include "base/records/DocumentRecords.h"
#include "base/storage/ChainTexts.h"
#include "base/storage/Chains.h"
#include "base/storage/ChannelIo.h"
#include "base/storage/KeyedFile.h"
#include "base/storage/RecordFileStore.h"
#include "documents/core/CRMOpportunity.h"
#include "documents/core/Positionen.h"
#include "testsupport/Fixture.h"
#include "testsupport/OffeneDateien.h"

namespace DialogeTest {

// One position of a test quote.
struct Pos {
    // Padded to 2 characters when anbot writes it, while artNr goes to 15 and also supplies the
    // description: "A1" gives "Text A1".
    QString typ;
    QString artNr;
    double mg = 1;
    double ep = 10;
    double lo = 0, so = 0;
    qint16 wGr = 0, koA = 0;
    double ekp = 0, rab = 0;
    QString eh = QStringLiteral("STK");
    bool ketten = true;  // long text, quantity and price calculation filled
};

// A file of the project opened for one step, with the mode of the lists.
class Offen {
public:
    // EXPECT and not ASSERT, because ASSERT returns from the function and a constructor cannot
    // hold it. A failed open is therefore recorded as a test failure while the object lives on.
    // DB_Open gets a local copy of the constant path.
    Offen(const QString& pfad, qint16 modus) {
        QString p = pfad;
        EXPECT_TRUE(BIBModul01::DB_Open(p, modus, kanal, letzter, warOffen));
    }
    // Hands back the flag DB_Open filled in, so open and close stay paired even when a test step
    // returns early.
    ~Offen() { BIBModul01::DB_Close(kanal, warOffen); }
    // A copy would close the same channel a second time in its destructor.
    Offen(const Offen&) = delete;
    Offen& operator=(const Offen&) = delete;
    qint16 kanal = 0;
    // Last record number at the moment of opening. The helpers pass on a copy of it, so this
    // member keeps the value from the open.
    qint32 letzter = 0;
    bool warOffen = false;
};

// Each helper opens the file it needs, does one step and closes it again, so tests can mix helpers
// with the code under test without holding channels of their own.
class Projekt : public zk::test::Fixture {
protected:
    void SetUp() override {
        projekt = path(QStringLiteral("Bau"));
        zk::currentProject().gProjekt = projekt;
        zk::programIdentity().glUsr = QStringLiteral("ICH");
        zk::folderSettings().glAdrPf = folder() + QStringLiteral("/");
        BIBModul01::Reg_SetValue(BIBModul01::HKEY_CURRENT_USER, zk::programIdentity().gProgramKey,
                                 QStringLiteral("ZkZei"), QStringLiteral("Ing.ICH"));
        // The three files the helpers work on: quote headers, order headers and the chains both
        // point to.
        zk::test::DateienAnlegen(projekt, {".Z5A", ".Z5G", ".Z5F"});
        // Opened and closed once here, so a register that cannot be opened shows up in the set-up
        // and not in the middle of a test.
        ADRV3Cls a;
        EXPECT_TRUE(a.OpenADR(100));
        a.CloseADR();
    }

    QString z5a() const { return projekt + QStringLiteral(".Z5A"); }
    QString z5g() const { return projekt + QStringLiteral(".Z5G"); }
    QString z5f() const { return projekt + QStringLiteral(".Z5F"); }

    // A chain of `zeilen` (index 1..) under `schluessel`; its head.
    qint32 kette(const char* art, qint16 breite, const QString& schluessel, QStringList zeilen) {
        Offen f(z5f(), 200);
        // One slot per line plus the unused slot 0. The zeros say that no block exists yet; the
        // call fills in the numbers.
        QList<qint32> bloecke(zeilen.size() + 1, 0);
        // Index 0 of `zeilen` is a placeholder and not counted: {"", "Langtext 1"} has size 2 and
        // gives n = 1.
        qint16 n = qint16(zeilen.size() - 1);
        qint32 h = f.letzter;
        // Mode 2 writes the chain, mode 1 in lesen reads it. Art, width and key have to be the
        // same in both calls.
        EXPECT_TRUE(BIBModul01::DB_Folgedaten(2, QString(), breite, QString::fromLatin1(art), schluessel,
                                              f.kanal, h, zeilen, bloecke, n));
        // Slot 1 is the first block, the number a header or position stores as its pointer.
        return bloecke.at(1);
    }
    // The lines of the chain at `start`, without their padding.
    QStringList lesen(qint32 start, const char* art, qint16 breite, const QString& schluessel = {}) {
        Offen f(z5f(), 200);
        QStringList z(20001);
        // The head goes in at slot 1, the same place where kette takes it out.
        QList<qint32> bloecke{0, start};
        qint16 n = 0;
        qint32 h = f.letzter;
        EXPECT_TRUE(BIBModul01::DB_Folgedaten(1, QString(), breite, QString::fromLatin1(art), schluessel,
                                              f.kanal, h, z, bloecke, n));
        QStringList out;
        for (int i = 1; i <= n; ++i) out << zk::QPRTrim(z.at(i));
        return out;
    }

    // Inserts quote `nr` with `positionen` and lets `fuellen` set its fields; its record.
    qint32 anbot(const QString& nr, const QList<Pos>& positionen = {},
                 const std::function<void(GLTyp::AnbotKopf&)>& fuellen = {}) {
        // Counted from 1 like the chains, so a quote with three positions has four entries and
        // entry 0 stays blank.
        QList<GLTyp::PosSatz> pos(positionen.size() + 1);
        // Blank owner key of the long text chains. The quantity and price chains below are written
        // with an empty key instead, so a test reading them back has to pass the matching one.
        const QString t14(14, QLatin1Char(' '));
        for (int i = 1; i <= positionen.size(); ++i) {
            const Pos& q = positionen.at(i - 1);
            GLTyp::PosSatz& p = pos[i];
            p.ZTyp = BIBModul01::PadRight(q.typ, 2);
            p.ArtNr = BIBModul01::PadRight(q.artNr, 15);
            p.ArtBez = BIBModul01::PadRight(QStringLiteral("Text ") + q.artNr, 43);
            p.Mg = q.mg;
            p.EP = q.ep;
            p.Lo = q.lo;
            p.So = q.so;
            p.WGr = q.wGr;
            p.KoA = q.koA;
            p.EKPreis = q.ekp;
            p.Rab = q.rab;
            p.EH = BIBModul01::PadRight(q.eh, 4);
            // Runs before the quote file is opened; each kette call opens and closes the chain
            // file by itself. Position 2 gets "Langtext 2", "2*2" and "2+5", so a test can tell
            // from the text which position a chain came from.
            if (q.ketten) {
                p.PtrTx = kette("t", 135, t14, {QString(), QStringLiteral("Langtext %1").arg(i)});
                p.PtrMg = kette("m", 149, QString(), {QString(), QStringLiteral("%1*2").arg(i)});
                p.PtrEp = kette("p", 149, QString(), {QString(), QStringLiteral("%1+5").arg(i)});
            }
        }
        Offen k(z5a(), 100);
        QString key = nr;
        qint32 satz = 0, letzter = k.letzter;
        bool done = false;
        EXPECT_TRUE(BIBModul01::DB_InsertKey(z5a(), key, 100, k.kanal, letzter, satz, done));
        // The record DB_InsertKey made is read back and changed, not built anew, so its number
        // field is kept and can serve as the owner key of the positions.
        QByteArray b;
        EXPECT_TRUE(zk::storage::GetRecord(k.kanal, satz, b).ok());
        GLTyp::AnbotKopf a = GLTyp::AnbotKopf::fromBytes(b);
        a.Tit = BIBModul01::PadRight(QStringLiteral("Wohnhaus ") + nr, 40);
        a.KdNr = BIBModul01::PadRight(QStringLiteral("HUBER"), 10);
        // Without positions no chain is written and PtrPos keeps what the new record held.
        if (!positionen.isEmpty()) {
            Offen f(z5f(), 200);
            QList<qint32> bloecke{0, 0};
            qint16 n = qint16(positionen.size());
            qint32 h = f.letzter;
            EXPECT_TRUE(
                modZk4_01::PositionenLesenSchreiben(2, QStringLiteral("A"), a.Nr, f.kanal, h, pos, bloecke, n)
                    .ok);
            a.PtrPos = bloecke.at(1);
        }
        // Called last before the write, so a test can override the title, the customer and even
        // PtrPos set above.
        if (fuellen) fuellen(a);
        EXPECT_TRUE(zk::storage::PutRecord(k.kanal, satz, a.toBytes()).ok());
        return satz;
    }
    // The record of `nr` in header file `pfad` (key kind `art`), 0 when none.
    qint32 suchen(const QString& pfad, qint16 art, const QString& nr) {
        Offen k(pfad, 100);
        QString key = nr;
        qint32 satz = 0, letzter = k.letzter;
        bool found = false;
        EXPECT_TRUE(BIBModul01::DB_Seek(key, letzter, art, k.kanal, satz, found));
        // The record number counts only together with `found`; callers get 0 for a miss whatever
        // DB_Seek left in `satz`.
        return found ? satz : 0;
    }
    // The raw bytes, so that tests can compare whole records as well as single fields.
    QByteArray satz(const QString& pfad, qint32 nr) {
        Offen k(pfad, 100);
        QByteArray b;
        EXPECT_TRUE(zk::storage::GetRecord(k.kanal, nr, b).ok());
        return b;
    }
    // Expects the quote to exist, since the result of suchen goes straight in as the record
    // number.
    GLTyp::AnbotKopf anbotKopf(const QString& nr) {
        return GLTyp::AnbotKopf::fromBytes(satz(z5a(), suchen(z5a(), 100, nr)));
    }
    GLTyp::AuftragKopf auftragKopf(const QString& nr) {
        const qint32 s = suchen(z5g(), 106, nr);
        // Records 1 to 5 are reserved, so the first order is record 6; a miss gives 0 and fails
        // here with the order's number in the message.
        EXPECT_GT(s, 5) << "order " << nr.toStdString();
        return GLTyp::AuftragKopf::fromBytes(satz(z5g(), s));
    }
    // The positions of the document at `ptrPos`, chain letter `art`, owner `nr`.
    QList<GLTyp::PosSatz> positionen(const char* art, const QString& nr, qint32 ptrPos) {
        Offen f(z5f(), 200);
        // Takes up to 999 positions, as slot 0 is unused.
        QList<GLTyp::PosSatz> pos(1000);
        QList<qint32> bloecke{0, ptrPos};
        qint16 n = 0;
        qint32 h = f.letzter;
        // The owner is padded to 10, the width of the number field in the header, because anbot
        // writes the chain with that padded field as its key.
        EXPECT_TRUE(modZk4_01::PositionenLesenSchreiben(1, QString::fromLatin1(art),
                                                        BIBModul01::PadRight(nr, 10), f.kanal, h, pos,
                                                        bloecke, n)
                        .ok);
        // Drops slot 0, so the result counts from 0: the first position is at(0).
        return pos.mid(1, n);
    }
    // An address with match code `match` and VAT number `uid`.
    void adresse(const QString& match, const QString& uid) {
        ADRV3Cls a;
        EXPECT_TRUE(a.OpenADR(100));
        QString m = match;
        qint32 n = a.NewADR(m);
        EXPECT_GT(n, 0);
        // The new record is loaded, given its VAT number and written back before the register is
        // closed.
        a.GetADR(n);
        a.UIDNr(uid);
        EXPECT_TRUE(a.PutADR());
        a.CloseADR();
    }
    // The CRM opportunity chain holding `id`; its head.
    qint32 crmKette(const QString& id) {
        Offen f(z5f(), 200);
        // Head 0 stands for a chain that does not exist yet; the call in mode 2 puts the new head
        // in its place.
        qint32 kopf = 0, h = f.letzter;
        QString i = id;
        EXPECT_TRUE(modZk4_01::CRMOpportunityLesenSchreiben(2, kopf, QString(), f.kanal, h, i));
        return kopf;
    }
    QString crmId(qint32 kopf) {
        Offen f(z5f(), 200);
        // Copies, because the call takes head, last block and id as variables it may change.
        qint32 k = kopf, h = f.letzter;
        QString id;
        EXPECT_TRUE(modZk4_01::CRMOpportunityLesenSchreiben(1, k, QString(), f.kanal, h, id));
        return id;
    }
    QByteArray datei(const QString& pfad) { return zk::test::ReadFile(pfad); }

    QString projekt;
};

}  // namespace DialogeTest
