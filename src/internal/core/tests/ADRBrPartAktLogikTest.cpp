// The partner trade update: which addresses lose which branches, the log,
// and an address another user holds.
#include <gtest/gtest.h>

#include "addresses/core/ADRV3Cls.h"
#include "addresses/core/ADRV3ClsIntern.h"
#include "base/core/DateUtil.h"
#include "base/core/FolderSettings.h"
#include "base/core/ProgramIdentity.h"
#include "base/core/QuickPak.h"
#include "base/platform/Registry.h"
#include "internal/core/ADRBrPartAktLogik.h"
#include "internal/core/tests/LizenzTestSupport.h"
#include "printengine/core/PrintOutput.h"
#include "testsupport/Fixture.h"

namespace ADRBrPartAktLogikTestDetail {

// Runs the update against address files in the fixture's folder and checks the branches left, the
// printed log and the counters. PartnerUpdate writes the partner file first, and adresse() then
// creates the addresses with their contacts. A test opens an ADRV3Cls, hands it to
// ADRBrPartAktLogik and calls Laden() before Ausfuehren(), because the cut-off dates are edited in
// the grid that Laden() fills. Viewer stands in for the print output while its scope lives and
// keeps the log as text lines.
class Viewer : public zk::print::PrintOutput {
public:
    // Lines of all pages go into one list, so page breaks are lost. The bool pointer is left
    // untouched.
    bool ShowViewer(const zk::print::PrintDocument& doc, const zk::print::ViewerRequest&, bool*) override {
        ++shown;
        title = doc.title;
        for (const auto& page : doc.pages) zeilen << page.textLines();
        return true;
    }
    int shown = 0;
    QString title;
    QStringList zeilen;
};

class PartnerUpdate : public zk::test::Fixture {
protected:
    void SetUp() override {
        // Both folders are the fixture's own, where the partner file is written below.
        zk::folderSettings().glAdrPf = folder() + QStringLiteral("/");
        zk::folderSettings().glExePf = folder() + QStringLiteral("/");
        zk::programIdentity().glUsr = QStringLiteral("ANNA");
        BIBModul01::Reg_SetValue(BIBModul01::HKEY_LOCAL_MACHINE, zk::programIdentity().gProgramKey,
                                 QStringLiteral("VelmarLVW"),
                                 QString::fromLatin1(ADRV3ClsIntern::kInternWort));
        // Four entries make three companies: Alpen stands twice (AB and CD), Ohne has no number,
        // Eis has no person's name.
        zk::test::WriteFile(path(QStringLiteral("Zk4_Partner.xml")),
                            "<?xml version=\"1.0\"?><Partner><!-- Vertrieb -->"
                            "<P><Nr>AB</Nr><Company>Alpen</Company><Name>Erster</Name></P>"
                            "<P><Nr>CD</Nr><Company>Alpen</Company><Name>Zweiter</Name></P>"
                            "<P><Company>Ohne</Company></P>"
                            "<P><Nr>EF</Nr><Company>Eis</Company></P></Partner>");
    }
    // An address with branches and contacts (who, date).
    void adresse(const QString& match, const QStringList& branchen,
                 const QList<std::pair<QString, qint32>>& kontakte = {}) {
        // The name is "Name " plus the match code; the log is searched for exactly this text
        // later.
        LizenzTest::Adressen({{match, QStringLiteral("Name ") + match, QString(), branchen}});
        if (kontakte.isEmpty()) return;
        // A failed ASSERT in here leaves only the lambda, so PutKont() is skipped but the calling
        // test goes on.
        LizenzTest::AdresseAendern(match, [&](ADRV3Cls& a) {
            qint16 k = 0;
            a.GetKont(k);
            // Contacts count from 1, the list from 0.
            for (int i = 1; i <= kontakte.size(); ++i) {
                ASSERT_TRUE(a.koWer(i, kontakte.at(i - 1).first));
                ASSERT_TRUE(a.koDat(i, BIBModul01::NumToDate(kontakte.at(i - 1).second)));
            }
            ASSERT_TRUE(a.PutKont());
        });
    }
};

TEST_F(PartnerUpdate, OneRowPerCompanyWithTheDefaultCutOff) {
    ADRV3Cls adr;
    ASSERT_TRUE(adr.OpenADR(100));
    ADRBrPartAktLogik logik;
    logik.setPcADR(&adr);
    logik.Laden();
    ASSERT_EQ(logik.grid().maxRows(), 3);
    // The grid takes the column first and the row second.
    EXPECT_EQ(logik.grid().text(1, 1), QStringLiteral("AB"));
    EXPECT_EQ(logik.grid().text(3, 1), QStringLiteral("Erster")) << "the first partner of the company";
    EXPECT_EQ(logik.grid().text(2, 2), QStringLiteral("Ohne"));
    // The cut-off defaults to 183 days before today.
    EXPECT_EQ(logik.grid().text(4, 3), BIBModul01::NumToDate(zk::Date2Num() - 183));
    EXPECT_TRUE(logik.grid().locked(2, 3));
    // Column 4, the cut-off, stays open for input; the next test changes it there.
    EXPECT_FALSE(logik.grid().locked(4, 3));
    adr.CloseADR();
}

TEST_F(PartnerUpdate, RemovesTheBranchesOfPartnersWithoutALaterContact) {
    // The day as a number, so that contacts can be placed some days before or after it.
    const qint32 stichtag = BIBModul01::DateToNum(QStringLiteral("01.06.2026"));
    // Without any contact both AB branches go and ZZ0001 stays.
    adresse(QStringLiteral("A1"),
            {QStringLiteral("AB1234"), QStringLiteral("ZZ0001"), QStringLiteral("AB1299")});
    // "Alpen Bau" counts as a contact with Alpen, and one day after the cut-off is enough to keep
    // the branch.
    adresse(QStringLiteral("A2"), {QStringLiteral("AB1234")}, {{QStringLiteral("Alpen Bau"), stichtag + 1}});
    // A contact on the cut-off day itself is not a later one, so the branch goes.
    adresse(QStringLiteral("A3"), {QStringLiteral("AB1234")}, {{QStringLiteral("Alpen"), stichtag}});
    // The contact that saves the branch stands third, behind an Alpen contact that is too old and
    // a later one with another company.
    adresse(QStringLiteral("A4"), {QStringLiteral("AB1234")},
            {{QStringLiteral("Alpen"), stichtag - 10},
             {QStringLiteral("Eis"), stichtag + 9},
             {QStringLiteral("Alpen"), stichtag + 5}});
    adresse(QStringLiteral("A5"),
            {QStringLiteral("CD0001"), QStringLiteral("AB0003"), QStringLiteral("CD0002")});
    adresse(QStringLiteral("A6"), {});
    // The branch in lower case stays: the partner number is compared with regard to case.
    adresse(QStringLiteral("A7"), {QStringLiteral("XX0001"), QStringLiteral("ab0001")});
    adresse(QStringLiteral("A8"), {QStringLiteral("AB0008")});
    {
        // BERT takes the lock through an object of his own, and it outlasts CloseADR(), while the
        // update runs as ANNA.
        ADRV3Cls b;
        ASSERT_TRUE(b.OpenADR(100));
        QString m = QStringLiteral("A8");
        qint32 n = b.SucheADR(m);
        b.GetADR(n);
        QString code = QStringLiteral("BERT");
        ASSERT_TRUE(b.LockADR(n, code));
        b.CloseADR();
    }

    zk::print::PrintOutputSlot::Scope<Viewer> viewer;
    ADRV3Cls adr;
    ASSERT_TRUE(adr.OpenADR(100));
    adr.BRAVerzInit();
    ADRBrPartAktLogik logik;
    logik.setPcADR(&adr);
    logik.Laden();
    // Has to follow Laden(), which sets the default. Row 1 is Alpen; the other two companies keep
    // their default date.
    logik.grid().setText(4, 1, QStringLiteral("01.06.2026"));
    int schritte = 0;
    ASSERT_TRUE(logik.Ausfuehren(QStringLiteral("Branchen/Partner aktualisieren"),
                                 [&](int, int, int w) { schritte += w >= 0; }));
    adr.CloseADR();
    EXPECT_EQ(viewer->shown, 1);
    EXPECT_EQ(viewer->title, QStringLiteral("Protokoll Partnerwartung"));
    EXPECT_EQ(schritte, 9) << "the start and each of the eight addresses";

    // A line in the log does not mean a removal: A8 is logged because it is held, and keeps its
    // branch.
    struct Fall {
        const char* match;
        QStringList bleiben;
        bool geloggt;
    };
    for (const Fall& f : {
             Fall{"A1", {QStringLiteral("ZZ0001")}, true}, Fall{"A2", {QStringLiteral("AB1234")}, false},
             Fall{"A3", {}, true}, Fall{"A4", {QStringLiteral("AB1234")}, false},
             Fall{"A5", {QStringLiteral("AB0003")}, true},  // the partner that matched, CD
             Fall{"A6", {}, false}, Fall{"A7", {QStringLiteral("XX0001"), QStringLiteral("ab0001")}, false},
             Fall{"A8", {QStringLiteral("AB0008")}, true},  // held by BERT
         }) {
        EXPECT_EQ(LizenzTest::Branchen(QString::fromLatin1(f.match)), f.bleiben) << f.match;
        // A substring search, which works because no match code here is the beginning of another.
        const QStringList zeilen =
            viewer->zeilen.filter(QStringLiteral("Name ") + QString::fromLatin1(f.match));
        EXPECT_EQ(zeilen.size(), f.geloggt ? 1 : 0) << f.match;
    }
    EXPECT_EQ(viewer->zeilen.filter(QStringLiteral("A1")).value(0).simplified(),
              QStringLiteral("A1 Name A1 Alpen entfernt!"));
    EXPECT_TRUE(viewer->zeilen.filter(QStringLiteral("A8")).value(0).contains(QStringLiteral("BERT")));
    // Addresses are counted, not branches: A1, A3 and A5 make 3, although five branches went.
    EXPECT_EQ(logik.Entfernt(), 3);
    EXPECT_EQ(logik.Gesperrt(), 1);
}

TEST_F(PartnerUpdate, AMalformedPartnerFileOrOneWithADoctypeGivesNoPartners) {
    // The first text takes its number from an entity declared in the doctype, the second breaks
    // off with open elements.
    for (const char* xml : {"<?xml version=\"1.0\"?><!DOCTYPE P [<!ENTITY x \"AB\">]><P><Q><Nr>&x;</Nr>"
                            "<Company>Alpen</Company></Q></P>",
                            "<P><Q><Nr>AB</Nr>"}) {
        // Replaces the good file from SetUp, so rows from that one would show up as a failure.
        zk::test::WriteFile(path(QStringLiteral("Zk4_Partner.xml")), xml);
        ADRV3Cls adr;
        ASSERT_TRUE(adr.OpenADR(100));
        ADRBrPartAktLogik logik;
        logik.setPcADR(&adr);
        logik.Laden();
        EXPECT_EQ(logik.grid().maxRows(), 0) << xml;
        adr.CloseADR();
    }
}

}  // namespace ADRBrPartAktLogikTestDetail
