// Publishing a list's document as an opportunity: the net amount, the
// status the stage follows per list, the names of opportunities made without
// asking, the mass export's statuses; the upload of a quote (made without
// asking, chosen in the window, cancelled, failing after the store) with its
// link in the header and the attached PDF, and the link read back.
#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

#include "base/core/CurrentProject.h"
#include "base/core/DateUtil.h"
#include "base/core/FieldPacking.h"
#include "base/core/ProgramIdentity.h"
#include "base/platform/Registry.h"
#include "base/secrets/SecretSettings.h"
#include "base/storage/ChannelIo.h"
#include "base/storage/RecordFileStore.h"
#include "crm/core/CrmChancen.h"
#include "crm/core/CrmSpeicher.h"
#include "crm/core/CrmVeroeffentlichung.h"
#include "crm/core/tests/BelegDateien.h"
#include "documents/core/CRMOpportunity.h"
#include "documents/core/KundenDokumente.h"
#include "grid/core/GridModel.h"
#include "testsupport/Fixture.h"

namespace CrmVeroeffentlichungTest {

using namespace zk::crm;

// Publishes quotes, orders and invoices into a CRM store held in memory and checks both ends: the
// opportunity in the store and the link number in the document's header record. The fixtures write
// small project files, open the header file and the follow file on channels, fill a grid row and
// hand these over through zugang_. CRMUpload and StufeNachKopf work from that row and record,
// change the store and then set or clear the link. The sessions share daten_ with the test, so
// results are read there directly. Files are written before their channels open, and the channels
// are closed before the next rewrite.
TEST(CrmVeroeffentlichungRegeln, AmountStatusAndNames) {
    // The grid holds gross amounts, the opportunity gets net ones: 120 / (1 + 20 / 100) = 100. A
    // rate of 0 returns the amount unchanged.
    EXPECT_DOUBLE_EQ(NettoBetrag(120.0, 20.0), 100.0);
    EXPECT_DOUBLE_EQ(NettoBetrag(50.0, 0.0), 50.0);
    struct Fall {
        BelegListe liste;
        int gegeben;
        int kopf;
        int erwartet;
    };
    // A given status of -1 means none was given, so the header's own counts. A quote passes either
    // through: 7 from the header, or 2 when 2 is given. An order is reduced to open or ordered, so
    // a header status of 3 becomes 1. An invoice ends at 1 in both cases, even when 0 is given.
    const Fall faelle[] = {
        {BelegListe::Angebote, -1, 7, 7},  {BelegListe::Angebote, 2, 7, 2},
        {BelegListe::Auftraege, -1, 0, 0}, {BelegListe::Auftraege, -1, 3, 1},
        {BelegListe::Auftraege, 1, 0, 1},  {BelegListe::Rechnungen, -1, 0, 1},
        {BelegListe::Rechnungen, 0, 0, 1},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(testing::Message() << int(f.liste) << " " << f.gegeben << " " << f.kopf);
        EXPECT_EQ(StufenStatus(f.liste, f.gegeben, f.kopf), f.erwartet);
    }
    EXPECT_EQ(AutomatischerName(QStringLiteral("Dachsanierung"), QStringLiteral("A-0101")),
              "Dachsanierung A-0101");
    // The export's texts map to the status numbers stored in a quote's header; 8 is the number the
    // relationship overview shows as "Versandt".
    EXPECT_EQ(MassenexportStatus(QStringLiteral("Offen")), 0);
    EXPECT_EQ(MassenexportStatus(QStringLiteral("Versandt")), 8);
    EXPECT_FALSE(MassenexportStatus(QStringLiteral("Erledigt")));
    // What each list files and where its link starts.
    EXPECT_EQ(Tabelle(BelegListe::Angebote).crmOffset, 470);
    // These offsets must agree with the places where the fixtures below put the link: 470 is read
    // back by Kette() and 476 is written for orders. A shift here would make the upload write into
    // a neighbouring field.
    EXPECT_EQ(Tabelle(BelegListe::Auftraege).crmOffset, 476);
    EXPECT_EQ(Tabelle(BelegListe::Rechnungen).crmOffset, 829);
    EXPECT_EQ(Tabelle(BelegListe::Rechnungen).matchSpalte, 3);
    EXPECT_EQ(Tabelle(BelegListe::Auftraege).ablageArt, 6);
    EXPECT_EQ(Tabelle(BelegListe::Rechnungen).lieferOffset, 319);
}

// A project with one quote, A-0101, open on its channels and shown as the active grid row. The
// header supplies VAT, status and date, the grid supplies number, title and gross amount, and
// schritte_ replaces the steps that would need the user interface, so a test can count, alter or
// refuse them.
class Hochladen : public zk::test::Fixture {
protected:
    void SetUp() override {
        zk::test::Fixture::SetUp();
        // User and password have to be stored before the first upload, because CRMUpload is also
        // called with an empty session and then has to log in by itself.
        // WithoutCredentialsNothingIsFiled takes the user away again.
        BIBModul01::Reg_SetValue(BIBModul01::HKEY_CURRENT_USER, zk::programIdentity().gCommonKey,
                                 QStringLiteral("CRMUser"), QStringLiteral("vertrieb"));
        ASSERT_TRUE(BIBModul01::GeheimwertSchreiben(zk::programIdentity().gCommonKey,
                                                    QStringLiteral("CRMPasswort"), QStringLiteral("geheim")));
        CrmSpeicher::Installieren(*anbindung_, daten_);
        zk::currentProject().gDokuSysZielordner = path(QStringLiteral("Kundendokumente"));
        ASSERT_TRUE(QDir().mkpath(zk::currentProject().gDokuSysZielordner));
        projekt_ = path(QStringLiteral("Wohnanlage"));
        tag_ = BIBModul01::DateToNum(QStringLiteral("12.01.2026"));
        // Every patch replaces as many bytes as it writes (8 for a double, 2 for a short, 4 for a
        // long), so the record keeps its length and later fields stay in place. 352 is the VAT
        // rate, 388 the status and 317 the date. Status 7 is chosen because it has no stage, which
        // the window test relies on.
        zk::crm::test::Schreiben(projekt_, kAnbote, {{"A-0101", "MUSTERBAU", [this](QByteArray& s) {
                                                          s.replace(352, 8, zk::MKD(20.0));
                                                          s.replace(388, 2, zk::MKI(7));
                                                          s.replace(317, 4, zk::MKL(tag_));
                                                      }}});
        QString kopf = projekt_ + QStringLiteral(".Z5A");
        // The channel numbers and the open flags are kept in the fixture because TearDown needs
        // the same pair to close each file.
        ASSERT_TRUE(BIBModul01::DB_Open(kopf, 100, zugang_.kopfKanal, zugang_.kopfLetzter, kopfOffen_));
        QString folge = projekt_ + QStringLiteral(".Z5F");
        ASSERT_TRUE(BIBModul01::DB_Open(folge, 200, zugang_.folgeKanal, zugang_.folgeHoechster, folgeOffen_));
        zugang_.schluesselArt = 100;
        grid_.setMaxCols(15);
        grid_.setMaxRows(1);
        grid_.setText(1, 1, QStringLiteral("A-0101"));
        grid_.setText(2, 1, QStringLiteral("Dachsanierung"));
        grid_.setText(4, 1, QStringLiteral("MUSTERBAU"));
        // Gross amount in the German form. With the header's 20 % VAT it becomes the 100,00 net
        // that the tests expect in the opportunity.
        grid_.setText(8, 1, QStringLiteral("120,00"));
        grid_.setActiveCell(1, 1);
        zugang_.grid = &grid_;
        // Logs each change of the grid's lock. A complete upload leaves {false, true}: locked at
        // the start, released at the end, and the release must come on the failing paths as well.
        zugang_.gitterFreigeben = [this](bool an) { freigaben_ << an; };
        // The filing writes the PDF where the customer documents keep it.
        schritte_.ablegen = [this](zk::grid::GridModel&, qint16 art) {
            ++ablagen_;
            EXPECT_EQ(art, 1);
            // The upload looks for the PDF by customer folder and by the name built from kind,
            // number and date. The file therefore has to lie exactly there, or nothing could be
            // attached. QFile does not create folders, hence the mkpath before it opens.
            const QString ordner = zk::currentProject().gDokuSysZielordner + QStringLiteral("/MUSTERBAU");
            QDir().mkpath(ordner);
            QFile pdf(ordner + u'/' + modZk4_01::DokuSysDateiName(1, QStringLiteral("A-0101"), tag_, -1) +
                      QStringLiteral(".pdf"));
            EXPECT_TRUE(pdf.open(QIODevice::WriteOnly));
            // The file is closed when pdf goes out of scope at the return, so the text is on disk
            // before the upload reads it. The first test compares this content with the
            // attachment.
            pdf.write("%PDF-1.4 Angebot A-0101");
            return true;
        };
    }
    // Both channels are closed before the base fixture is torn down. GoogleTest also calls this
    // after a fatal failure in SetUp, which is why the open flags start as false.
    void TearDown() override {
        BIBModul01::DB_Close(zugang_.kopfKanal, kopfOffen_);
        BIBModul01::DB_Close(zugang_.folgeKanal, folgeOffen_);
        zk::test::Fixture::TearDown();
    }
    // The raw link number from the quote's header, 0 when there is none. The first document of a
    // header file is record 6, so the single quote is found there. The check is an EXPECT because
    // ASSERT cannot be used in a function that returns a value.
    qint32 Kette() {
        QByteArray satz;
        EXPECT_TRUE(zk::storage::GetRecord(zugang_.kopfKanal, 6, satz).ok());
        return zk::CVL(satz.mid(470, 4));
    }
    // The other view of the link: the opportunity's id, found through the header's number. A
    // document without a link is no error; the call succeeds and the id stays empty.
    QString Verweis() {
        QString id;
        EXPECT_TRUE(ChanceDerZeile(BelegListe::Angebote, zugang_, id));
        return id;
    }

    CrmAnbindungScope anbindung_;
    // Shared with the connection installed in SetUp. Opportunities and attachments the upload
    // creates appear here, and entries in stoerung make a named call fail.
    std::shared_ptr<CrmDaten> daten_ = CrmSpeicher::Beispiel();
    QString projekt_;
    qint32 tag_ = 0;
    ListenZugang zugang_;
    bool kopfOffen_ = false;
    bool folgeOffen_ = false;
    zk::grid::GridModel grid_;
    VeroeffentlichungsSchritte schritte_;
    int ablagen_ = 0;
    QList<bool> freigaben_;
};

// The given status 0 takes precedence over the header's 7 and decides the stage. The account is
// passed in and asking is off, so the step auswahl, left unset here, must not be needed. The
// session starts empty to show that CRMUpload creates it and hands it back.
TEST_F(Hochladen, AnOpportunityMadeWithoutAskingIsNamedByTitleAndNumber) {
    EXPECT_EQ(Verweis(), QString());
    std::unique_ptr<CrmVerbindung> sitzung;
    CRMAccount konto;
    konto.Id = QStringLiteral("001A");
    ASSERT_TRUE(CRMUpload(BelegListe::Angebote, zugang_, 0, sitzung, false, konto, schritte_));
    ASSERT_NE(sitzung, nullptr) << "the session made lives in the caller's variable";
    const CRMOpportunity& o = daten_->chancen.back();
    EXPECT_EQ(o.Name, "Dachsanierung A-0101");
    EXPECT_EQ(o.AccountId, "001A");
    EXPECT_DOUBLE_EQ(o.Amount, 100.0);
    EXPECT_EQ(o.Stage, QString::fromUtf8(StufeVonStatus(0)->stage));
    EXPECT_EQ(ablagen_, 1);
    // Both ends of the link are checked: the header holds a number, and following that number
    // leads to the new opportunity's id.
    EXPECT_NE(Kette(), 0);
    EXPECT_EQ(Verweis(), o.Id);
    ASSERT_EQ(daten_->anhaenge.size(), 1);
    EXPECT_EQ(daten_->anhaenge[0].chanceId, o.Id);
    EXPECT_EQ(daten_->anhaenge[0].titel, "A-0101");
    EXPECT_TRUE(daten_->anhaenge[0].pfad.endsWith(
        QStringLiteral("/MUSTERBAU/") + modZk4_01::DokuSysDateiName(1, QStringLiteral("A-0101"), tag_, -1) +
        QStringLiteral(".pdf")));
    EXPECT_EQ(daten_->anhaenge[0].inhalt, "%PDF-1.4 Angebot A-0101");
    EXPECT_EQ(freigaben_, (QList<bool>{false, true}));
}

// Runs the upload twice over one session, first cancelled and then confirmed, with -1 as the given
// status so that the header's 7 applies. The callback records what it was offered and returns the
// choice through its reference parameters.
TEST_F(Hochladen, TheWindowsChoiceKeepsItsStageForAQuoteWithoutOne) {
    std::unique_ptr<CrmVerbindung> sitzung = modZk4_01::CRMConnect();
    // The starting values differ from what is expected later (day 0, an empty delivery text), so a
    // callback that was never called cannot pass for one that got the right arguments.
    struct Gefragt {
        QString match;
        double betrag = 0;
        int tag = -1;
        QString liefer = QStringLiteral("?");
    } gefragt;
    bool abbrechen = true;
    schritte_.auswahl = [&](const QString& match, std::unique_ptr<CrmVerbindung>&, bool& istNeu,
                            QString& titel, double& betrag, int tag,
                            const QString& liefer) -> std::optional<CRMOpportunity> {
        gefragt = {match, betrag, tag, liefer};
        if (abbrechen) return std::nullopt;
        istNeu = true;
        titel = QStringLiteral("Angebot A-0101");
        // Changes the offered 100,00. The upload must take the amount as the window leaves it, so
        // 95,5 is what the store has to show afterwards.
        betrag = 95.5;
        CRMOpportunity o;
        o.AccountId = QStringLiteral("001A");
        o.Name = QStringLiteral("Neu");
        o.Stage = QStringLiteral("-- Keine --");
        // The opportunity already exists in the store when the window returns it. It goes through
        // the outer sitzung, captured by reference, since the callback's own session parameter has
        // no name.
        EXPECT_TRUE(sitzung->CreateOpportunity(o));
        return o;
    };
    // Cancelled: nothing filed, nothing linked.
    EXPECT_FALSE(CRMUpload(BelegListe::Angebote, zugang_, -1, sitzung, true, std::nullopt, schritte_));
    EXPECT_EQ(gefragt.match, "MUSTERBAU");
    EXPECT_DOUBLE_EQ(gefragt.betrag, 100.0);
    EXPECT_EQ(gefragt.tag, 0) << "a quote offers no close date";
    EXPECT_EQ(gefragt.liefer, QString());
    EXPECT_EQ(ablagen_, 0);
    EXPECT_EQ(Kette(), 0);
    // Chosen: the quote's status 7 has no stage, the opportunity keeps its own.
    abbrechen = false;
    ASSERT_TRUE(CRMUpload(BelegListe::Angebote, zugang_, -1, sitzung, true, std::nullopt, schritte_));
    const CRMOpportunity& o = daten_->chancen.back();
    EXPECT_EQ(o.Stage, "-- Keine --");
    EXPECT_DOUBLE_EQ(o.Amount, 95.5);
    EXPECT_EQ(Verweis(), o.Id);
    // The title set in the window becomes the attachment's title; the upload without asking uses
    // the document number instead.
    EXPECT_EQ(daten_->anhaenge.back().titel, "Angebot A-0101");
}

// Row 1 is active but unmarked, row 2 is marked but not meant. The filing works on marked rows, so
// the upload has to mark row 1 for its duration, remember which row it started from and restore
// both afterwards. Otherwise the link could land on A-0999.
TEST_F(Hochladen, TheActiveRowIsFiledAndLinkedWhateverRowTheFilingEndsOn) {
    std::unique_ptr<CrmVerbindung> sitzung = modZk4_01::CRMConnect();
    CRMAccount konto;
    konto.Id = QStringLiteral("001A");
    grid_.setMaxRows(2);
    grid_.setText(1, 2, QStringLiteral("A-0999"));
    grid_.setMarked(2, true);
    // A copy, not a reference: schritte_.ablegen is replaced next, and a reference would make the
    // new step call itself without end.
    const auto ablegen = schritte_.ablegen;
    QList<bool> markiert;
    schritte_.ablegen = [&](zk::grid::GridModel& g, qint16 art) {
        // Taken while the filing runs, since the temporary mark on row 1 is gone once CRMUpload
        // returns.
        markiert = {g.marked(1), g.marked(2)};
        const bool ok = ablegen(g, art);
        g.setActiveCell(1, 2);  // the filing walks the marked rows
        return ok;
    };
    ASSERT_TRUE(CRMUpload(BelegListe::Angebote, zugang_, 0, sitzung, false, konto, schritte_));
    EXPECT_EQ(markiert, (QList<bool>{true, true}));
    EXPECT_FALSE(grid_.marked(1)) << "the user's marking is kept";
    EXPECT_EQ(grid_.activeRow(), 1);
    EXPECT_EQ(Verweis(), daten_->chancen.back().Id);
}

// Shows the order of the steps: create the opportunity, update it, write the link, attach the PDF.
// A failure ends the upload there and what was done before it remains. An update that fails leaves
// a new opportunity but no link, an attachment that fails leaves the link as well.
TEST_F(Hochladen, AFailedStoreLeavesTheDocumentWithoutLinkAndNamesTheUpload) {
    std::unique_ptr<CrmVerbindung> sitzung = modZk4_01::CRMConnect();
    CRMAccount konto;
    konto.Id = QStringLiteral("001A");
    const int vorher = int(daten_->chancen.size());
    daten_->stoerung[QStringLiteral("UpdateOpportunity")] = QStringLiteral("UNABLE_TO_LOCK_ROW");
    // Messages are announced before the call that shows them.
    ui().expectMessage(QStringLiteral("Zk4AnbotsListeFrm.CRMUploadAngebot"));
    EXPECT_FALSE(CRMUpload(BelegListe::Angebote, zugang_, 0, sitzung, false, konto, schritte_));
    EXPECT_EQ(int(daten_->chancen.size()), vorher + 1) << "the opportunity stays in the system";
    EXPECT_EQ(Kette(), 0);
    EXPECT_TRUE(daten_->anhaenge.isEmpty());
    EXPECT_EQ(freigaben_.back(), true);
    // An attachment refused after the link: the link stays, the failure is said.
    daten_->stoerung[QStringLiteral("AttachFile")] = QStringLiteral("STORAGE_LIMIT_EXCEEDED");
    ui().expectMessage(QStringLiteral("STORAGE_LIMIT_EXCEEDED"));
    // The entry for UpdateOpportunity is not removed by the test, yet this upload is expected to
    // get as far as the attachment, so an entry has to stand for one failure and not for all later
    // calls.
    EXPECT_FALSE(CRMUpload(BelegListe::Angebote, zugang_, 0, sitzung, false, konto, schritte_));
    EXPECT_EQ(Verweis(), daten_->chancen.back().Id);
}

// SetUp stored a valid login; clearing the user alone is enough to stop the upload. It must stop
// before the filing, so no PDF is left behind for a document that cannot be sent, and the grid is
// still released.
TEST_F(Hochladen, WithoutCredentialsNothingIsFiled) {
    BIBModul01::Reg_SetValue(BIBModul01::HKEY_CURRENT_USER, zk::programIdentity().gCommonKey,
                             QStringLiteral("CRMUser"), QString());
    ui().expectMessage(QStringLiteral("CRM"));
    std::unique_ptr<CrmVerbindung> sitzung;
    CRMAccount konto;
    konto.Id = QStringLiteral("001A");
    EXPECT_FALSE(CRMUpload(BelegListe::Angebote, zugang_, 0, sitzung, false, konto, schritte_));
    EXPECT_EQ(ablagen_, 0);
    EXPECT_EQ(freigaben_, (QList<bool>{false, true}));
}

// An order whose header window set it to "Beauftragt": the stage of its
// opportunity, the link of an opportunity gone, an order still open.
class AuftragsStufe : public zk::test::Fixture {
protected:
    // Writes the project's order file anew with one order. The number kette goes to offset 476,
    // the order's link field, and must come from Kette() beforehand. 406 is the VAT rate, 442 the
    // status and 371 the date that becomes the close date.
    void Schreiben(qint16 stat, qint32 kette) {
        zk::crm::test::Schreiben(
            path(QStringLiteral("P")), kAuftraege,
            {{"B-0007", "MUSTERBAU", [=](QByteArray& s) {
                  s.replace(406, 8, zk::MKD(20.0));
                  s.replace(442, 2, zk::MKI(stat));
                  s.replace(371, 4, zk::MKL(BIBModul01::DateToNum(QStringLiteral("15.05.2026"))));
                  s.replace(476, 4, zk::MKL(kette));
              }}});
    }
    // Opens the files and fills the grid again for each round. It returns void because ASSERT_TRUE
    // needs that. Gross 1.200,00 at 20 % VAT gives the 1000,0 net expected in the opportunity.
    void Oeffnen() {
        QString kopf = path(QStringLiteral("P.Z5G"));
        ASSERT_TRUE(BIBModul01::DB_Open(kopf, 100, zugang_.kopfKanal, zugang_.kopfLetzter, kopfOffen_));
        QString folge = path(QStringLiteral("P.Z5F"));
        ASSERT_TRUE(BIBModul01::DB_Open(folge, 200, zugang_.folgeKanal, zugang_.folgeHoechster, folgeOffen_));
        zugang_.schluesselArt = 106;
        grid_.setMaxCols(12);
        grid_.setMaxRows(1);
        grid_.setText(1, 1, QStringLiteral("B-0007"));
        grid_.setText(4, 1, QStringLiteral("MUSTERBAU"));
        grid_.setText(8, 1, QStringLiteral("1.200,00"));
        grid_.setActiveCell(1, 1);
        zugang_.grid = &grid_;
    }
    // Called by the tests at the end of a round, not by a TearDown: the next round rewrites the
    // header file and opens the same channel variables again.
    void Schliessen() {
        BIBModul01::DB_Close(zugang_.kopfKanal, kopfOffen_);
        BIBModul01::DB_Close(zugang_.folgeKanal, folgeOffen_);
    }
    // Stores an opportunity id in the follow file and returns the number under which a header can
    // refer to it. The number starts at 0 and is filled by the call. The file is opened on a
    // channel of its own and closed again, so this has to run before Oeffnen() or Rechnung().
    qint32 Kette(const QString& id) {
        QString folge = path(QStringLiteral("P.Z5F"));
        qint16 kanal = 0;
        qint32 h = 0;
        bool offen = false;
        EXPECT_TRUE(BIBModul01::DB_Open(folge, 200, kanal, h, offen));
        qint32 kopf = 0;
        QString i = id;
        EXPECT_TRUE(modZk4_01::CRMOpportunityLesenSchreiben(2, kopf, QString(), kanal, h, i));
        BIBModul01::DB_Close(kanal, offen);
        return kopf;
    }
    CrmAnbindungScope anbindung_;
    std::shared_ptr<CrmDaten> daten_ = CrmSpeicher::Beispiel();
    ListenZugang zugang_;
    bool kopfOffen_ = false;
    bool folgeOffen_ = false;
    zk::grid::GridModel grid_;
};

// Three rounds over one store: an open order changes nothing, an ordered one moves its opportunity
// to the stage of status 1, and an id the store does not know costs the order its link. 006A is
// the first opportunity of the sample data, 006X is not among them.
TEST_F(AuftragsStufe, TheOpportunityFollowsTheOrderAndAGoneOneLosesItsLink) {
    CrmSpeicher::Installieren(*anbindung_, daten_);
    std::unique_ptr<CrmVerbindung> sitzung = std::make_unique<CrmSpeicher>(daten_);
    ASSERT_TRUE(sitzung->Anmelden());
    VeroeffentlichungsSchritte keine;
    struct Fall {
        const char* was;
        qint16 stat;
        const char* id;
        StufenAbgleich erwartet;
    };
    for (const Fall f : {Fall{"still open", 0, "006A", StufenAbgleich::Nichts},
                         Fall{"ordered", 1, "006A", StufenAbgleich::Gesetzt},
                         Fall{"opportunity gone", 1, "006X", StufenAbgleich::LinkEntfernt}}) {
        SCOPED_TRACE(f.was);
        // The link number has to exist before the order is written, because it is part of the
        // order's record.
        const qint32 kette = Kette(QString::fromLatin1(f.id));
        Schreiben(f.stat, kette);
        Oeffnen();
        // The store outlives the round, so the stage is reset. Otherwise the stage set in the
        // second round would still be there in the third, which expects it untouched.
        daten_->chancen[0].Stage = QStringLiteral("Angebot/Preisangebot");
        if (f.erwartet == StufenAbgleich::LinkEntfernt) ui().expectMessage(QString());
        EXPECT_EQ(StufeNachKopf(BelegListe::Auftraege, zugang_, 1, 1, sitzung, keine), f.erwartet);
        QByteArray satz;
        // Read while the channel is open, checked after it is closed.
        EXPECT_TRUE(zk::storage::GetRecord(zugang_.kopfKanal, 6, satz).ok());
        Schliessen();
        const CRMOpportunity& o = daten_->chancen[0];
        if (f.erwartet == StufenAbgleich::Gesetzt) {
            EXPECT_EQ(o.Stage, QString::fromUtf8(StufeVonStatus(1)->stage));
            EXPECT_DOUBLE_EQ(o.Amount, 1000.0);
            EXPECT_EQ(o.CloseDate, QDate(2026, 5, 15));
        } else {
            EXPECT_EQ(o.Stage, "Angebot/Preisangebot");
        }
        // Zeroed when the opportunity is gone; in the other rounds the same number as written.
        EXPECT_EQ(zk::CVL(satz.mid(476, 4)), f.erwartet == StufenAbgleich::LinkEntfernt ? 0 : kette);
        // Checked per round, so a message missing in one round is reported under that round's
        // trace.
        ui().verifyAllUsed();
    }
}

// An invoice its header window newly marked as sent: its opportunity is won
// with the net amount and the invoice's date, a gone one loses its link.
class RechnungsStufe : public AuftragsStufe {
protected:
    // Takes the offset from the invoice's field table instead of a literal, so the test follows
    // the record's layout. The name must be one of kFields.
    static int Feld(const char* name) { return GLTyp::FindField(GLTyp::RechnungKopf::kFields, name)->offset; }
    // Writes the invoice and opens it in one step, where the order needs Schreiben() and
    // Oeffnen(). No status is stored, since an invoice counts as status 1 anyway. The customer
    // stands in column 3, matching matchSpalte of the invoice list; for orders it is column 4.
    // Schliessen() of the base class closes these channels too.
    void Rechnung(qint32 kette) {
        zk::crm::test::Schreiben(
            path(QStringLiteral("P")), kRechnungen,
            {{"R-0042", "MUSTERBAU", [=](QByteArray& s) {
                  s.replace(Feld("Mwst"), 8, zk::MKD(20.0));
                  s.replace(Feld("Dat"), 4, zk::MKL(BIBModul01::DateToNum(QStringLiteral("01.06.2026"))));
                  s.replace(Feld("PtrCRM"), 4, zk::MKL(kette));
              }}});
        QString kopf = path(QStringLiteral("P.Z5R"));
        ASSERT_TRUE(BIBModul01::DB_Open(kopf, 100, zugang_.kopfKanal, zugang_.kopfLetzter, kopfOffen_));
        QString folge = path(QStringLiteral("P.Z5F"));
        ASSERT_TRUE(BIBModul01::DB_Open(folge, 200, zugang_.folgeKanal, zugang_.folgeHoechster, folgeOffen_));
        zugang_.schluesselArt = 101;
        grid_.setMaxCols(23);
        grid_.setMaxRows(1);
        grid_.setText(1, 1, QStringLiteral("R-0042"));
        grid_.setText(3, 1, QStringLiteral("MUSTERBAU"));
        grid_.setText(8, 1, QStringLiteral("1.200,00"));
        grid_.setActiveCell(1, 1);
        zugang_.grid = &grid_;
    }
};

// The linked round must run with a stage other than the won one, or an update that did nothing
// would go unnoticed. In the second round the id 006X is unknown to the store and the number in
// PtrCRM has to become 0.
TEST_F(RechnungsStufe, TheOpportunityOfASentInvoiceIsWonAndAGoneOneLosesItsLink) {
    CrmSpeicher::Installieren(*anbindung_, daten_);
    std::unique_ptr<CrmVerbindung> sitzung = std::make_unique<CrmSpeicher>(daten_);
    ASSERT_TRUE(sitzung->Anmelden());
    VeroeffentlichungsSchritte keine;
    for (const bool weg : {false, true}) {
        SCOPED_TRACE(weg ? "opportunity gone" : "linked");
        const qint32 kette = Kette(QString::fromLatin1(weg ? "006X" : "006A"));
        Rechnung(kette);
        daten_->chancen[0].Stage = QStringLiteral("Angebot/Preisangebot");
        if (weg) ui().expectMessage(QString());
        EXPECT_EQ(StufeNachKopf(BelegListe::Rechnungen, zugang_, 1, 1, sitzung, keine),
                  weg ? StufenAbgleich::LinkEntfernt : StufenAbgleich::Gesetzt);
        QByteArray satz;
        EXPECT_TRUE(zk::storage::GetRecord(zugang_.kopfKanal, 6, satz).ok());
        Schliessen();
        const CRMOpportunity& o = daten_->chancen[0];
        if (!weg) {
            EXPECT_EQ(o.Stage, QString::fromUtf8(StufeVonStatus(1)->stage));
            // 1.200,00 gross less 20 % VAT; the close date below is the invoice's own date,
            // 01.06.2026.
            EXPECT_DOUBLE_EQ(o.Amount, 1000.0);
            EXPECT_EQ(o.CloseDate, QDate(2026, 6, 1));
        }
        EXPECT_EQ(zk::CVL(satz.mid(Feld("PtrCRM"), 4)), weg ? 0 : kette);
        ui().verifyAllUsed();
    }
}

}  // namespace CrmVeroeffentlichungTest
