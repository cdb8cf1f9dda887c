// A project for the tests of invoices made from delivery notes and of the
// data carrier: the list's notes of two customers (one with a separate
// invoice recipient), addresses with payment terms, a quote as price
// source, the grid the runs read, and the protocol the runs print.
#pragma once

#include <QDir>
#include <QStringList>

#include <memory>

#include "addresses/core/ADRV3Cls.h"
#include "base/core/FolderSettings.h"
#include "base/storage/ChainTexts.h"
#include "deliverynotes/core/LiefToRechDateien.h"
#include "deliverynotes/core/tests/LieferscheinTestSupport.h"
#include "documents/core/DokumentArten.h"
#include "documents/core/ErstesDokument.h"
#include "grid/core/GridModel.h"
#include "printengine/core/PrintDocument.h"
#include "printengine/core/PrintOutput.h"
#include "testsupport/OffeneDateien.h"

namespace LiefToRechHilfe {

// The protocol as the viewer would show it.
class Protokoll : public zk::print::PrintOutput {
public:
    // Each shown document is copied into the list and reported as shown; the request and the bool
    // pointer are left untouched.
    bool ShowViewer(const zk::print::PrintDocument& doc, const zk::print::ViewerRequest&, bool*) override {
        dokumente.push_back(doc);
        return true;
    }
    // Reads only the document shown last, its pages joined in order. Before anything was shown the
    // list is empty, so a test that expects lines fails instead of reading past the end.
    QStringList zeilen() const {
        QStringList z;
        if (dokumente.empty()) return z;
        for (const auto& p : dokumente.back().pages) z << p.textLines();
        return z;
    }
    // The text items whose text contains `teil`.
    std::vector<zk::print::PrintItem> texte(const QString& teil) const {
        std::vector<zk::print::PrintItem> r;
        if (dokumente.empty()) return r;
        for (const auto& p : dokumente.back().pages)
            for (const auto& i : p.items)
                if (i.kind == zk::print::ItemKind::Text && i.text.contains(teil)) r.push_back(i);
        return r;
    }
    // Grows with each ShowViewer call and is not emptied here, so its size tells how many
    // protocols a test has produced.
    std::vector<zk::print::PrintDocument> dokumente;
};

// What `adresse` writes for one customer. The defaults let a test give just match and name; t1 and
// p1 fill the first payment term, while the second and third are fixed there.
struct Adresse {
    QString match, name;
    QString reMatch = {};
    QString uid = {};
    QString mtgNr = {};
    qint16 t1 = 0;
    double p1 = 0;
};

class Fixture : public LieferscheinTest::Fixture {
protected:
    void SetUp() override {
        // The base goes first, because the steps below build on its project and folder.
        LieferscheinTest::Fixture::SetUp();
        zk::test::DateiAnlegen(projekt + QStringLiteral(".Z5R"));
        zk::folderSettings().glAdrPf = folder() + QStringLiteral("/");
        QDir().mkpath(folder() + QStringLiteral("/tmp"));
        zk::folderSettings().glTmpPf = folder() + QStringLiteral("/tmp/");
        // Only the columns are set here; the rows come one by one from `note`.
        grid.setMaxCols(10);
    }

    // Returns void because the ASSERT macros need it. A failed one leaves only this helper, and
    // the calling test goes on.
    void adresse(const Adresse& a) {
        ADRV3Cls s;
        ASSERT_TRUE(s.OpenADR(100));
        // NewADR gets a changeable copy, so the caller's Adresse stays as it was.
        QString m = a.match;
        const qint32 n = s.NewADR(m);
        ASSERT_GT(n, 0);
        qint32 satz = n;
        s.GetADR(satz);
        s.Nam1(a.name);
        s.Nam2(a.name + QStringLiteral(" II"));
        s.Nam3(a.name + QStringLiteral(" III"));
        s.Str(QStringLiteral("Hauptstraße 1"));
        s.PLZ(QStringLiteral("1010"));
        s.Ort(QStringLiteral("Wien"));
        s.ReMatch(a.reMatch);
        s.UIDNr(a.uid);
        s.MtgNr(a.mtgNr);
        // Three terms result: the caller's t1/p1, then 30 with 0, then 60 with 1.5.
        s.s1t(a.t1);
        s.s1p(a.p1);
        s.s2t(30);
        s.s2p(0);
        s.s3t(60);
        s.s3p(1.5);
        ASSERT_TRUE(s.PutADR());
        s.CloseADR();
    }

    // A delivery-note line.
    GLTyp::PosSatz zeile(const QString& typ, const QString& artNr, double mg, bool ketten = false) {
        // No unit price is set, and discount 3, unit "Stk" and the "Bez " text differ from the 2,
        // "m" and "Anbot " of `preisAnbot`, so a test can tell which source a value came from.
        GLTyp::PosSatz p;
        p.ZTyp = typ;
        p.ArtNr = artNr;
        p.ArtBez = QStringLiteral("Bez ") + artNr;
        p.Mg = mg;
        p.EH = QStringLiteral("Stk");
        p.Wp = QStringLiteral("W");
        p.Rab = 3;
        p.VerArt = QStringLiteral("V");
        if (ketten) {
            // The 14 blanks and the width 135 add up to 149, the width the second chain uses with
            // an empty string in that place.
            p.PtrTx = kette("t", 135, QString(14, QLatin1Char(' ')),
                            LieferscheinTest::Zeilen(2, QStringLiteral("LT ") + artNr));
            p.PtrMg = kette("m", 149, QString(), LieferscheinTest::Zeilen(2, QStringLiteral("MG ") + artNr));
        }
        return p;
    }

    // Note `nr` of customer `kunde` dated `dat` with `zeilen`.
    qint32 note(const QString& nr, const QString& kunde, qint32 dat, const QList<GLTyp::PosSatz>& zeilen,
                const QString& reNr = {}) {
        GLTyp::LieferscheinKopf k;
        k.EKdNr = kunde;
        k.EAdr1 = QStringLiteral("Empfänger ") + kunde;
        k.Dat = dat;
        k.ReNr = reNr;
        const qint32 satz = lieferschein(nr, k);
        // The list opens with an empty entry, so the real lines start at index 1: two lines make a
        // list of three.
        QList<GLTyp::PosSatz> pos{GLTyp::PosSatz{}};
        pos << zeilen;
        // The stored head is read back before the pointer to the lines is added, so that what
        // `lieferschein` wrote is kept when the record is put again.
        k = kopf(satz);
        // A note without lines gets pointer 0 and no positions are written for it.
        k.PtrPos = zeilen.isEmpty() ? 0 : positionenSchreiben("L", nr, pos);
        LieferscheinTest::Datei d(projekt + QStringLiteral(".Z5L"), 100);
        EXPECT_TRUE(zk::storage::PutRecord(d.kanal, satz, k.toBytes()).ok());
        // The row is added first, so maxRows() in the next line already means the new one. Grid
        // order is therefore the order of the calls.
        grid.setMaxRows(grid.maxRows() + 1);
        grid.setText(1, grid.maxRows(), BIBModul01::PadRight(nr, 10));
        return satz;
    }
    // Sets every row, so a new call replaces the earlier marking and an empty list clears it. The
    // trim is needed because `note` pads the numbers to 10 characters.
    void markieren(const QStringList& nummern) {
        for (int r = 1; r <= grid.maxRows(); ++r)
            grid.setMarked(r, nummern.contains(grid.text(1, r).trimmed()));
    }

    // The quote that prices the articles: `artNr` at unit price `ep`.
    void preisAnbot(const QList<std::pair<QString, double>>& preise) {
        QList<GLTyp::PosSatz> pos{GLTyp::PosSatz{}};
        for (const auto& [nr, ep] : preise) {
            GLTyp::PosSatz p;
            p.ArtNr = nr;
            p.ArtBez = QStringLiteral("Anbot ") + nr;
            p.EP = ep;
            // Lo and So split the price: with ep 10 they are 4 and 6, and EKPreis is 5.
            p.Lo = ep * 0.4;
            p.So = ep * 0.6;
            p.Rab = 2;
            p.EKPreis = ep / 2;
            p.EH = QStringLiteral("m");
            pos << p;
        }
        GLTyp::AnbotKopf k;
        k.Tit = QStringLiteral("Preise 2026");
        k.KdNr = QStringLiteral("HUBER");
        // The quote is always stored as "PREIS"; a run must name that number to be priced from it.
        anbot(QStringLiteral("PREIS"), k, pos);
    }

    struct Rechnung {
        GLTyp::RechnungKopf kopf;
        QList<GLTyp::PosSatz> positionen;
        qint32 satz = 0;
    };
    // Reads the file anew on each call, from record 6 to the last, so it also sees invoices
    // another process has written. With fewer than 6 records the list is empty.
    QList<Rechnung> rechnungen() {
        LieferscheinTest::Datei d(projekt + QStringLiteral(".Z5R"), 100);
        QList<Rechnung> r;
        for (qint32 s = 6; s <= d.letzter; ++s) {
            QByteArray b;
            EXPECT_TRUE(zk::storage::GetRecord(d.kanal, s, b).ok());
            Rechnung x;
            x.kopf = GLTyp::RechnungKopf::fromBytes(b);
            x.positionen = positionenLesen("R", x.kopf.Nr.trimmed(), x.kopf.PtrPos);
            x.satz = s;
            r << x;
        }
        return r;
    }
    // Record `nr` (the invoice number) written with an empty body.
    void rechnung(const QString& nr) {
        LieferscheinTest::Datei d(projekt + QStringLiteral(".Z5R"), 100);
        QString key = nr;
        qint32 satz = 0;
        bool done = false;
        EXPECT_TRUE(BIBModul01::DB_InsertKey(d.pfad, key, 101, d.kanal, d.letzter, satz, done));
    }
    // Invoice 0001 as the invoice list's gate makes it, empty; with `kunde`
    // entered afterwards it is a filled one.
    void ersteRechnungDerListe(const QString& kunde = {}) {
        // The expected message must be registered before the call that raises it; verifyAllUsed
        // below then proves that it came.
        ui().expectMessage(QStringLiteral("noch keine Rechnung,"), zk::MsgAnswer::vbOK);
        ASSERT_EQ(modZk4_01::ErstesDokumentAnlegen(modZk4_01::DokumentArt::Rechnung, {},
                                                   [](const QString&) { return QStringLiteral("0001"); }),
                  -1);
        ui().verifyAllUsed();
        if (kunde.isEmpty()) return;
        LieferscheinTest::Datei d(projekt + QStringLiteral(".Z5R"), 100);
        QByteArray b;
        // The whole head is read, changed in KdNr alone and put back, so the other fields stay as
        // the gate wrote them.
        ASSERT_TRUE(zk::storage::GetRecord(d.kanal, modZk4_01::kErsterDokumentSatz, b).ok());
        GLTyp::RechnungKopf k = GLTyp::RechnungKopf::fromBytes(b);
        k.KdNr = kunde;
        ASSERT_TRUE(zk::storage::PutRecord(d.kanal, modZk4_01::kErsterDokumentSatz, k.toBytes()).ok());
    }
    // The lines of the chain at `kopf` (width 149, no owner key) as stored, joined.
    QString lesenRoh(qint32 kopf, const char* art = " ") {
        LieferscheinTest::Datei f(projekt + QStringLiteral(".Z5F"), 200);
        QStringList z(60);
        QList<qint32> bloecke(62, 0);
        // The chain's first block goes in at index 1, and the lines are likewise read from 1 to n;
        // index 0 stays unused.
        bloecke[1] = kopf;
        qint16 n = 0;
        qint32 hoechster = f.letzter;
        EXPECT_TRUE(BIBModul01::DB_Folgedaten(1, QString(), 149, QString::fromLatin1(art), QString(), f.kanal,
                                              hoechster, z, bloecke, n));
        QString out;
        for (int i = 1; i <= n; ++i) out += z.at(i).leftJustified(149, QChar(0));
        return out;
    }
    QString reNr(const QString& note) { return kopfVon(note).ReNr.trimmed(); }

    // Filled by `note`, marked by `markieren` and then handed to the run. Each test has its own
    // fixture object and so starts with a fresh grid.
    zk::grid::GridModel grid;
    zk::print::PrintOutputSlot::Scope<Protokoll> protokoll;
};

}  // namespace LiefToRechHilfe
