// What the lists run of the CRM link: the display of a row's opportunity
// (with and without a link) and the quote list's mass export over marked
// rows of which one is hidden, one names no address and one is done.
#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

#include "addresses/core/ADRV3Cls.h"
#include "base/core/CurrentProject.h"
#include "base/core/FieldPacking.h"
#include "base/core/FolderSettings.h"
#include "base/core/ProgramIdentity.h"
#include "base/platform/Registry.h"
#include "base/secrets/SecretSettings.h"
#include "base/storage/ChannelIo.h"
#include "base/storage/RecordFileStore.h"
#include "crm/core/CrmChancen.h"
#include "crm/core/CrmSpeicher.h"
#include "crm/core/tests/BelegDateien.h"
#include "crm/ui/CRMInfoFrm.h"
#include "crm/ui/CrmVeroeffentlichen.h"
#include "documents/core/CRMOpportunity.h"
#include "documents/core/KundenDokumente.h"
#include "grid/core/GridModel.h"
#include "testsupport/Fixture.h"

namespace CrmVeroeffentlichenTest {

using namespace zk::crm;

// Gives each test a project with a quote header file and its chain file, a list grid over the same
// quotes, and CRM data held in memory. Einrichten has to run first: it fills zugang_, which the
// functions under test receive, and schritte_, whose filing step notes the quote numbers in
// abgelegt_. A test then compares the messages, daten_ and the links read back from the files.
class AngebotsListe : public zk::test::Fixture {
protected:
    // One entry feeds both sides: nr and match go into the stored quote and into the grid, while
    // status, mark and visibility exist in the grid alone.
    struct Zeile {
        const char* nr;
        const char* match;
        const char* status;
        bool markiert;
        bool versteckt;
    };
    // Returns void because the ASSERT macros need it; a failing one leaves this helper, not the
    // test that called it. The files are written before they are opened, and the grid is filled
    // last.
    void Einrichten(const std::vector<Zeile>& zeilen) {
        BIBModul01::Reg_SetValue(BIBModul01::HKEY_CURRENT_USER, zk::programIdentity().gCommonKey,
                                 QStringLiteral("CRMUser"), QStringLiteral("vertrieb"));
        ASSERT_TRUE(BIBModul01::GeheimwertSchreiben(zk::programIdentity().gCommonKey,
                                                    QStringLiteral("CRMPasswort"), QStringLiteral("geheim")));
        // The scope and the tests share daten_, so what a run adds to the CRM data can be read
        // here directly.
        CrmSpeicher::Installieren(*anbindung_, daten_);
        zk::folderSettings().glAdrPf = folder() + QStringLiteral("/");
        zk::currentProject().gDokuSysZielordner = path(QStringLiteral("Kundendokumente"));
        projekt_ = path(QStringLiteral("Wohnanlage"));
        std::vector<zk::crm::test::Beleg> belege;
        for (const Zeile& z : zeilen)
            belege.push_back({QString::fromLatin1(z.nr), QString::fromLatin1(z.match),
                              [](QByteArray& s) { s.replace(352, 8, zk::MKD(20.0)); }});
        zk::crm::test::Schreiben(projekt_, kAnbote, belege);
        QString kopf = projekt_ + QStringLiteral(".Z5A");
        ASSERT_TRUE(BIBModul01::DB_Open(kopf, 100, zugang_.kopfKanal, zugang_.kopfLetzter, kopfOffen_));
        QString folge = projekt_ + QStringLiteral(".Z5F");
        ASSERT_TRUE(BIBModul01::DB_Open(folge, 200, zugang_.folgeKanal, zugang_.folgeHoechster, folgeOffen_));
        zugang_.schluesselArt = 100;
        grid_.setMaxCols(15);
        grid_.setMaxRows(int(zeilen.size()));
        // Grid rows count from 1 and the vector from 0, so row 1 takes zeilen[0].
        for (int r = 1; r <= int(zeilen.size()); ++r) {
            const Zeile& z = zeilen[r - 1];
            grid_.setText(1, r, QString::fromLatin1(z.nr));
            grid_.setText(2, r, QStringLiteral("Titel"));
            grid_.setText(4, r, QString::fromLatin1(z.match));
            grid_.setText(8, r, QStringLiteral("120,00"));
            grid_.setText(11, r, QString::fromUtf8(z.status));
            grid_.setMarked(r, z.markiert);
            grid_.setRowHidden(r, z.versteckt);
        }
        grid_.setActiveCell(1, 1);
        zugang_.grid = &grid_;
        // The filing writes the active row's PDF into its customer's folder.
        schritte_.ablegen = [this](zk::grid::GridModel& g, qint16) {
            // The step is given the grid but no row number, so the mass export must make a row
            // active before it calls this.
            const int r = g.activeRow();
            abgelegt_ << g.text(1, r);
            // For A-0101 this is the folder MUSTERBAU below Kundendokumente, because column 4
            // holds the match code.
            const QString ordner = zk::currentProject().gDokuSysZielordner + u'/' + g.text(4, r);
            QDir().mkpath(ordner);
            QFile pdf(ordner + u'/' + modZk4_01::DokuSysDateiName(1, g.text(1, r), 0, -1) +
                      QStringLiteral(".pdf"));
            EXPECT_TRUE(pdf.open(QIODevice::WriteOnly));
            pdf.write("%PDF-1.4");
            return true;
        };
    }
    // Both channels are closed before the base class tears down, since their files lie in the
    // folder it provides.
    void TearDown() override {
        BIBModul01::DB_Close(zugang_.kopfKanal, kopfOffen_);
        BIBModul01::DB_Close(zugang_.folgeKanal, folgeOffen_);
        zk::test::Fixture::TearDown();
    }
    // Reads the link back through the project files, not from daten_. It moves the active cell as
    // a side effect. A row without a link still counts as a successful read and gives an empty id.
    QString Verweis(int zeile) {
        grid_.setActiveCell(1, zeile);
        QString id;
        EXPECT_TRUE(ChanceDerZeile(BelegListe::Angebote, zugang_, id));
        return id;
    }

    CrmAnbindungScope anbindung_;
    std::shared_ptr<CrmDaten> daten_ = CrmSpeicher::Beispiel();
    QString projekt_;
    ListenZugang zugang_;
    bool kopfOffen_ = false;
    bool folgeOffen_ = false;
    zk::grid::GridModel grid_;
    VeroeffentlichungsSchritte schritte_;
    QStringList abgelegt_;
};

TEST_F(AngebotsListe, ARowWithoutOpportunitySaysSoWithoutAskingTheSystem) {
    Einrichten({{"A-0101", "MUSTERBAU", "Offen", false, false}});
    // Emptied after the setup, so that the check for no calls covers the display alone.
    daten_->aufrufe.clear();
    ui().expectMessage(QStringLiteral("Zu diesem Angebot existiert keine Opportunity."));
    CRMShowOpportunity(BelegListe::Angebote, zugang_);
    ui().verifyAllUsed();
    EXPECT_EQ(ui().shownMessages().back().title, "Fehlende Opportunity");
    EXPECT_TRUE(daten_->aufrufe.isEmpty());

    // With a link the information window opens on the opportunity's tab.
    qint32 kette = 0;
    // The link is made by hand in two steps: mode 2 writes the id into the chain file and sets
    // kette, then the four packed bytes of kette go into the quote's header, record 6, at offset
    // 470.
    QString id = QStringLiteral("006A");
    ASSERT_TRUE(modZk4_01::CRMOpportunityLesenSchreiben(2, kette, QString(), zugang_.folgeKanal,
                                                        zugang_.folgeHoechster, id));
    QByteArray satz;
    ASSERT_TRUE(zk::storage::GetRecord(zugang_.kopfKanal, 6, satz).ok());
    satz.replace(470, 4, zk::MKL(kette));
    ASSERT_TRUE(zk::storage::PutRecord(zugang_.kopfKanal, 6, satz).ok());
    // The window has to be announced before the call that opens it. An empty AccountId shows that
    // the row's link alone led there.
    ui().expectWindow(QStringLiteral("CRMInfoFrm"), [](QObject& w) {
        auto& frm = static_cast<CRMInfoFrm&>(w);
        EXPECT_EQ(frm.OpportunityId, "006A");
        EXPECT_TRUE(frm.AccountId.isEmpty());
        EXPECT_EQ(frm.ActiveTab, 1);
        return 0;
    });
    CRMShowOpportunity(BelegListe::Angebote, zugang_);
}

// Of six rows the first two qualify. Row 3 has no address, row 4 is hidden, row 5 is done and row
// 6 is not marked, so each of the others fails for one reason of its own.
TEST_F(AngebotsListe, TheMassExportPublishesTheMarkedOpenAndSentQuotes) {
    Einrichten({{"A-0101", "MUSTERBAU", "Offen", true, false},
                {"A-0102", "NEUKUNDE", "Versandt", true, false},
                {"A-0103", "OHNEADR", "Offen", true, false},
                {"A-0104", "MUSTERBAU", "Offen", true, true},
                {"A-0105", "MUSTERBAU", "Erledigt", true, false},
                {"A-0106", "MUSTERBAU", "Offen", false, false}});
    {
        // NEUKUNDE gets an address but no CRM account, which makes the export create one. The
        // block ends before the export starts, so the address object is closed and gone by then.
        ADRV3Cls a;
        ASSERT_TRUE(a.OpenADR(100));
        QString m = QStringLiteral("NEUKUNDE");
        qint32 n = a.NewADR(m);
        ASSERT_GT(n, 0);
        a.GetADR(n);
        a.Nam1(QStringLiteral("Neukunde Bau KG"));
        ASSERT_TRUE(a.PutADR());
        a.CloseADR();
    }
    // Cancelled at the question: nothing happens.
    ui().expectMessage(QStringLiteral("keine Prüfung"), zk::MsgAnswer::vbCancel);
    CRMMassExportProc(zugang_, schritte_);
    EXPECT_TRUE(abgelegt_.isEmpty());

    // Counted after the cancelled run, so the new opportunities start at this index: with 2
    // present they are at 2 and 3.
    const int chancen = int(daten_->chancen.size());
    ui().expectMessage(QStringLiteral("keine Prüfung"), zk::MsgAnswer::vbOK);
    ui().expectMessage(QStringLiteral("Der Massenexport wurde abgeschlossen"));
    CRMMassExportProc(zugang_, schritte_);
    ui().verifyAllUsed();
    // The order counts too: rows are filed from top to bottom, and the row without an address is
    // not filed at all.
    EXPECT_EQ(abgelegt_, (QStringList{"A-0101", "A-0102"}));
    // An ASSERT, because the two accesses below would reach past the end if fewer had been added.
    ASSERT_EQ(int(daten_->chancen.size()), chancen + 2);
    const CRMOpportunity& erste = daten_->chancen[chancen];
    const CRMOpportunity& zweite = daten_->chancen[chancen + 1];
    EXPECT_EQ(erste.Name, "Titel A-0101");
    EXPECT_EQ(erste.AccountId, "001A");
    // Row 1 is "Offen" and is compared with status 0, row 2 is "Versandt" and is compared with
    // status 8. The expected stage comes from the mapping itself, so a renamed stage does not
    // break the test.
    EXPECT_EQ(erste.Stage, QString::fromUtf8(StufeVonStatus(0)->stage));
    EXPECT_EQ(zweite.Stage, QString::fromUtf8(StufeVonStatus(8)->stage));
    // The address without account got one, made from the address.
    EXPECT_EQ(daten_->konten.back().MatchCode, "NEUKUNDE");
    EXPECT_EQ(zweite.AccountId, daten_->konten.back().Id);
    // The new ids must also have been written back to the quotes, or the next display would find
    // no opportunity.
    EXPECT_EQ(Verweis(1), erste.Id);
    EXPECT_EQ(Verweis(2), zweite.Id);
    // The four rows left out must stay without a link; the row number is printed if one has it.
    for (const int r : {3, 4, 5, 6}) EXPECT_EQ(Verweis(r), QString()) << r;
}

}  // namespace CrmVeroeffentlichenTest
