// The runs that are handed invoice numbers (the print run, the print
// options' load, the XML export) while another desk inserts an invoice in
// front of the one asked for, or deletes it, in the instant between the
// run's search for the number and its read of the record found (the project
// on a network share, where no read is served from a mapping): each reads
// the invoice it was given, or names it as gone and reads nothing.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

#include "docprint/core/AnReDruckenLogik.h"
#include "docprint/core/Zk4DruckenCls.h"
#include "documents/core/DokumentArten.h"
#include "documents/core/DruckAuswahl.h"
#include "documents/core/tests/DialogeTestSupport.h"
#include "grid/core/GridModel.h"
#include "statistics/core/RechnungenXml.h"
#include "testsupport/MoveBetweenSearchAndRead.h"
#include "testsupport/OffeneDateien.h"

namespace RechnungNachNummerTestDetail {

namespace A = modZk4_01::DokumentArt;

// The VAT rate tells the invoices apart: R10 10, R20 20, R30 30; an invoice
// the other desk inserts has none.
constexpr qint32 kSatzR20 = modZk4_01::kErsterDokumentSatz + 1;

// Records the VAT rate of each document the print run hands its body.
class Mitschrift : public zk::docprint::DokumentKoerper {
public:
    void Drucken(zk::docprint::Zk4DruckenCls&, zk::docprint::DruckDokument& d) override {
        gedruckt.push_back(d.kopf.f64(modZk4_01::KopfRolle::Mwst));
    }
    std::vector<double> gedruckt;
};

class RechnungNachNummer : public DialogeTest::Projekt {
protected:
    void SetUp() override {
        DialogeTest::Projekt::SetUp();
        { DialogeTest::Offen neu(z5r(), 999); }
        DialogeTest::Offen k(z5r(), 100);
        for (int n : {10, 20, 30}) {
            QString key = QStringLiteral("R%1").arg(n), datei = z5r();
            qint32 satz = 0;
            bool done = false;
            ASSERT_TRUE(BIBModul01::DB_InsertKey(datei, key, 101, k.kanal, k.letzter, satz, done) && done);
            QByteArray b;
            ASSERT_TRUE(zk::storage::GetRecord(k.kanal, satz, b).ok());
            GLTyp::RechnungKopf r = GLTyp::RechnungKopf::fromBytes(b);
            modZk4_01::RechnungKopfLeeren(r);
            r.Nr = key;
            r.Mwst = n;
            ASSERT_TRUE(zk::storage::PutRecord(k.kanal, satz, r.toBytes()).ok());
        }
    }
    QString z5r() const { return projekt + QStringLiteral(".Z5R"); }

    // What each run read for invoice R20: the VAT rates of the invoices it used.
    std::vector<double> drucklauf() {
        zk::docprint::Zk4DruckenCls druck;
        auto koerper = std::make_shared<Mitschrift>();
        druck.setKoerper(A::Rechnung, koerper);
        modZk4_01::DruckAuswahl auswahl;
        auswahl.nummern = {QStringLiteral("R20")};
        druck.Zk4DruckStart(auswahl, A::Rechnung, true, false, false);
        return koerper->gedruckt;
    }
    std::vector<double> druckoptionen() {
        zk::docprint::AnReDruckenLogik logik(A::Rechnung);
        if (!logik.Laden(QStringLiteral("R20"), 1)) return {};
        return {logik.mwst()};
    }
    std::vector<double> xmlExport() {
        zk::grid::GridModel g;
        g.setMaxCols(2);
        g.setMaxRows(1);
        g.setText(1, 1, QStringLiteral("R20"));
        g.setMarked(1, true);
        const QString pfad = path(QStringLiteral("r.xml"));
        {
            DialogeTest::Offen k(z5r(), 100);
            DialogeTest::Offen f(z5f(), 200);
            qint32 h = f.letzter;
            EXPECT_TRUE(zk::statistics::RechnungenXmlSchreiben(g, k.kanal, f.kanal, h, pfad).ok());
        }
        const QByteArray xml = zk::test::ReadFile(pfad);
        std::vector<double> mwst;
        for (int n : {10, 15, 20, 30})
            if (xml.contains(QStringLiteral("<Nr>R%1</Nr>").arg(n).toLatin1()))
                mwst.push_back(n == 15 ? 0 : n);
        return mwst;
    }
};

TEST_F(RechnungNachNummer, EachRunReadsTheInvoiceItWasGivenOrNamesItWhenAnotherDeskMovesItMeanwhile) {
    struct Ort {
        const char* name;
        std::function<std::vector<double>()> lauf;
    };
    const Ort orte[] = {{"print run", [this] { return drucklauf(); }},
                        {"print options", [this] { return druckoptionen(); }},
                        {"XML export", [this] { return xmlExport(); }}};
    struct Fall {
        const char* name;
        bool loeschen;
        std::vector<double> gelesen;
    };
    const Fall faelle[] = {
        {"inserted in front", false, {20}},
        {"deleted", true, {}},
    };
    const QByteArray vorher = zk::test::ReadFile(z5r());
    for (const Ort& o : orte) {
        for (const Fall& f : faelle) {
            SCOPED_TRACE(std::string(o.name) + ", " + f.name);
            zk::test::WriteFile(z5r(), vorher);
            const QString datei = z5r();
            zk::test::MoveBetweenSearchAndRead anderer(datei, kSatzR20, GLTyp::RechnungKopf::kSize, [&] {
                if (f.loeschen) {
                    qint32 weg = kSatzR20;
                    return BIBModul01::DB_Delete(datei, weg);
                }
                const zk::test::OffeneDatei d(datei, 100);
                QString key = QStringLiteral("R15");
                qint32 letzter = d.letzter, satz = 0;
                bool done = false;
                return BIBModul01::DB_InsertKey(d.pfad, key, 101, d.kanal, letzter, satz, done) && done;
            });
            if (f.loeschen) ui().expectMessage(QStringLiteral("Rechnung ´R20´ nicht gefunden !"));
            EXPECT_EQ(o.lauf(), f.gelesen);
            EXPECT_TRUE(anderer.moved())
                << "the other desk moved the invoice between the search and the read";
            ui().verifyAllUsed();
        }
    }
}

}  // namespace RechnungNachNummerTestDetail
