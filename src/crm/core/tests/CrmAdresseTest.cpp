// The link of an address to its account: the salutation split, the roles,
// the take-over of the account's fields and contacts (both ways of the
// overwrite flag, positions, notes, dates, the address's own persons kept,
// too many contacts refused before any write), the creation of an account,
// and the take-over of a chosen account with sync dates and match code.
#include <gtest/gtest.h>

#include "addresseditor/core/tests/AdrEditorFixture.h"
#include "base/core/Clock.h"
#include "base/core/DateUtil.h"
#include "base/platform/Registry.h"
#include "crm/core/CrmAdresse.h"
#include "crm/core/CrmSpeicher.h"

namespace CrmAdresseTest {

using namespace zk::crm;

// The first word is split off when it is Frau, Herr or Herrn in any case; otherwise the whole
// trimmed text becomes the title. "Herrn" loses its last letter and keeps its case, so "HERRN
// Ing." gives "HERR" and "Ing.". "Herrmann" guards against a comparison by prefix: it is a title,
// not "Herr" plus a rest.
TEST(CrmAnrede, TheFirstWordIsTheSalutation) {
    const struct {
        const char* anr;
        const char* salutation;
        const char* title;
    } faelle[] = {{"Frau Dr. med.", "Frau", "Dr. med."},
                  {"frau", "frau", ""},
                  {"Herrn", "Herr", ""},
                  {"HERRN Ing.", "HERR", "Ing."},
                  {"Dr. Maier", "", "Dr. Maier"},
                  {"   ", "", ""},
                  {"Herrmann", "", "Herrmann"},
                  {" Herr  Mag. ", "Herr", "Mag."}};
    for (const auto& f : faelle) {
        const AnredeTeile t = AnredeTeilen(QString::fromUtf8(f.anr));
        EXPECT_EQ(t.salutation, QString::fromUtf8(f.salutation)) << f.anr;
        EXPECT_EQ(t.title, QString::fromUtf8(f.title)) << f.anr;
    }
}

TEST(CrmRollen, PartsAreTrimmedAndComparedInAnyCase) {
    // Index 0 is a filler, so that a list index equals the role number: 1 Technik, 2 Einkauf, 3
    // Ansprechpartner.
    const QStringList bez{QString(), QStringLiteral("Technik"), QStringLiteral("Einkauf"),
                          QStringLiteral("Ansprechpartner")};
    // The numbers come in the order of the text, not of the table: "einkauf" gives 2, then
    // "TECHNIK" gives 1. The empty part between the semicolons and the unknown "Fremd" are dropped
    // without an error.
    EXPECT_EQ(RollenFlags(QStringLiteral(" einkauf ;;TECHNIK; Fremd"), bez, 3), (QList<int>{2, 1}));
    EXPECT_TRUE(RollenFlags(QString(), bez, 3).isEmpty());
    EXPECT_TRUE(RollenFlags(QStringLiteral("Technik"), bez, -1).isEmpty()) << "no assignment table";
    // One matching part is enough, wherever it stands in the list.
    EXPECT_TRUE(IstHauptkontakt(QStringLiteral("Technik;Hauptansprechpartner")));
    EXPECT_FALSE(IstHauptkontakt(QStringLiteral("Technik")));
}

// Gives the tests a stored address KUNDE with two persons and a logged-on CRM held in memory. The
// test and crm_ share daten_, so a change made through Konto() is what the next call on crm_
// reads, without a new logon.
class CrmAdresse : public AdrEditorTest::Fixture {
protected:
    void SetUp() override {
        Fixture::SetUp();
        // The row number is the role's second index in apZuo: Z01 makes Technik role 1, Z02
        // Einkauf role 2, Z03 Ansprechpartner role 3.
        zk::test::WriteFile(path(QStringLiteral("ADRZuOd.INI")),
                            "[ANSPRECHPERSONEN]\r\nAnzahlzeilen=3\r\nZ01=Technik|ja\r\nZ02=Einkauf|ja\r\n"
                            "Z03=Ansprechpartner|ja\r\n");
        // A fixed clock makes the sync date predictable; the tests below expect 18.12.2026.
        clock().set(QDateTime(QDate(2026, 12, 18), QTime(9, 0)));
        // Made once the address folder is set: the store takes its paths when it is made.
        store_ = std::make_unique<ADRV3Cls>();
        ASSERT_TRUE(store_->OpenADR(100));
        AdrEditorTest::Neu(*store_, QStringLiteral("KUNDE"));
        // These values differ from the account's, so a test can tell a kept field from one taken
        // over. The country is left empty on purpose: it shows what happens to a field without a
        // value.
        store_->Nam1(QStringLiteral("Alter Name"));
        store_->Str(QStringLiteral("Alte Gasse 1"));
        store_->Tel1(QStringLiteral("alt"));
        store_->KdSeit(QStringLiteral("01.02.2003"));
        store_->DimAnspPers();
        // Hans Maier has a counterpart among the account's contacts in the tests, Nur Hier has
        // none. The first must be merged with his contact, the second must survive a take-over as
        // the address's own person.
        store_->apNam1(1, QStringLiteral("Hans"));
        store_->apNam2(1, QStringLiteral("Maier"));
        store_->apFkt(1, QStringLiteral("alt"));
        store_->apNam2(2, QStringLiteral("Nur Hier"));
        QString notiz = QStringLiteral("eigene Notiz"), leer;
        qint32 kopf = 0;
        store_->apAnmTxt(1, kopf, leer);
        // Mode 2 writes the text and hands back the head of its note chain in kopf. The following
        // apzAnm ties that head to person 2; without it the note would exist but belong to nobody.
        ASSERT_TRUE(store_->apAnmTxt(2, kopf, notiz));
        store_->apzAnm(2, kopf);
        ASSERT_TRUE(store_->PutAnspPers());
        ASSERT_TRUE(store_->PutADR());
        daten_ = CrmSpeicher::Beispiel();
        crm_ = std::make_unique<CrmSpeicher>(daten_);
        ASSERT_TRUE(crm_->Anmelden());
    }
    // TearDown runs even when SetUp broke off, so store_ may still be null here.
    void TearDown() override {
        if (store_) store_->CloseADR();
    }
    // CRMId takes its text by reference, mode 2 to set and mode 1 to read, hence the local copy.
    // The link is set on the loaded address; a test that compares files calls PutADR afterwards. A
    // failed assertion leaves this helper, not the calling test.
    void Verknuepfen(const QString& id) {
        QString i = id;
        ASSERT_TRUE(store_->CRMId(2, i));
    }
    CRMAccount& Konto() { return daten_->konten[0]; }
    // The reverse of the note set-up in SetUp: fetch the chain head of person i, then read the
    // text with mode 1. A person without a note gives an empty text.
    QString Notiz(int i) {
        qint32 kopf = store_->apzAnm(i);
        QString text;
        store_->apAnmTxt(1, kopf, text);
        return text;
    }
    std::unique_ptr<ADRV3Cls> store_;
    std::shared_ptr<CrmDaten> daten_;
    std::unique_ptr<CrmSpeicher> crm_;
};

TEST_F(CrmAdresse, TheTakeOverSetsTheFieldsByTheOverwriteFlag) {
    Konto().RegisterNumber = QStringLiteral("FN 1234a");
    Konto().Email = QStringLiteral("office@musterbau.at");
    Konto().CompanySize = 42;
    // Without contacts the test covers the address fields alone.
    Konto().Contacts.clear();
    // The order matters: the run without overwriting must come first, because the second run
    // replaces "Alter Name" and the other old values that the first one checks.
    for (const bool ueber : {false, true}) {
        SCOPED_TRACE(ueber);
        Verknuepfen(QStringLiteral("001A"));
        ASSERT_TRUE(GetLatestCRMValues(*store_, *crm_, ueber));
        EXPECT_EQ(store_->Nam1().trimmed(), ueber ? "Musterbau GmbH" : "Alter Name");
        EXPECT_EQ(store_->Str().trimmed(), ueber ? "Hauptstraße 12" : "Alte Gasse 1");
        // Without the flag even an empty country stays empty, although the account has AT. The
        // register number and e-mail below are filled in both runs, so the flag does not govern
        // them.
        EXPECT_EQ(store_->LndKen().trimmed(), ueber ? "AT" : "");
        EXPECT_EQ(store_->Tel1().trimmed(), "+43 662 123456") << "always taken over";
        EXPECT_EQ(store_->FBNr().trimmed(), "FN 1234a");
        EXPECT_EQ(store_->Email().trimmed(), "office@musterbau.at");
        EXPECT_EQ(store_->FGr(), 42);
        EXPECT_EQ(store_->KdSeit().trimmed(), "") << "an account without the date empties it";
    }
    Konto().CustomerSince = QDate(1975, 3, 4);
    ASSERT_TRUE(GetLatestCRMValues(*store_, *crm_, false));
    EXPECT_EQ(store_->KdSeit().trimmed(), "04.03.1975") << "a date before 1980 is kept";
}

TEST_F(CrmAdresse, ContactsTakeTheirPositionsWithNotesDatesAndRoles) {
    // Salutation and title are the same for each contact built here; the check of apAnr below
    // relies on that.
    const auto kontakt = [](const char* vor, const char* nach, const char* rollen, QDate geb,
                            const char* notiz) {
        CRMContact c;
        c.FirstName = QString::fromUtf8(vor);
        c.LastName = QString::fromUtf8(nach);
        c.Roles = QString::fromUtf8(rollen);
        c.BirthDate = geb;
        c.Note = QString::fromUtf8(notiz);
        c.Salutation = QStringLiteral("Frau");
        c.Title = QStringLiteral("Dr.");
        return c;
    };
    // Hans is second in the account but holds the role ANSPRECHPARTNER, so he goes to position 1.
    // The others follow from position 2 in account order, Eva 2 and Dora 3, and the address's own
    // Nur Hier comes after them at 4.
    Konto().Contacts = {kontakt("Eva", "Erst", "Technik", QDate(1975, 6, 1), "Notiz Eva"),
                        kontakt("Hans", "MAIER ", "einkauf; ANSPRECHPARTNER", QDate(1985, 2, 3), ""),
                        kontakt("Dora", "Dritt", "", QDate(1980, 1, 1), "Notiz Dora")};
    Verknuepfen(QStringLiteral("001A"));
    ASSERT_TRUE(GetLatestCRMValues(*store_, *crm_, true));
    const struct {
        int pos;
        const char* nam2;
        const char* gdat;
        const char* notiz;
        std::array<int, 3> zuo;
    } erwartet[] = {{1, "MAIER", "03.02.1985", "", {0, 1, 1}},
                    {2, "Erst", "01.06.1975", "Notiz Eva", {1, 0, 0}},
                    {3, "Dritt", "", "Notiz Dora", {0, 0, 0}},
                    {4, "Nur Hier", "", "eigene Notiz", {0, 0, 0}}};
    for (const auto& e : erwartet) {
        SCOPED_TRACE(e.pos);
        EXPECT_EQ(store_->apNam2(e.pos).trimmed(), QString::fromUtf8(e.nam2));
        // Dora's birth date 01.01.1980 arrives as an empty text, while Eva's earlier 01.06.1975 is
        // kept. That one day stands for "no date"; it is not a lower limit.
        EXPECT_EQ(store_->apGDat(e.pos).trimmed(), QString::fromUtf8(e.gdat));
        // The own note was written for position 2 and is expected at 4: the note must move with
        // its person, or Eva would inherit it.
        EXPECT_EQ(Notiz(e.pos), QString::fromUtf8(e.notiz)) << "each person its own note";
        // Roles count from 1, the expected array from 0. Hans with "einkauf; ANSPRECHPARTNER"
        // gives 0, 1, 1.
        for (int j = 1; j <= 3; ++j) EXPECT_EQ(store_->apZuo(e.pos, j), e.zuo[size_t(j - 1)]) << j;
    }
    EXPECT_EQ(store_->apAnr(2).trimmed(), "Frau Dr.");
    EXPECT_EQ(store_->apFkt(1).trimmed(), "") << "Hans Maier of the address is the account's contact now";
    // An empty position 5 proves that Hans Maier was recognised despite "MAIER " with its capitals
    // and trailing blank; otherwise he would appear a second time behind Nur Hier.
    EXPECT_EQ(store_->apNam2(5).trimmed(), "");

    // No primary contact: position 1 stays empty; the persons the account no
    // longer has stay behind its contacts, in their order.
    Konto().Contacts = {kontakt("Eva", "Erst", "", {}, "")};
    // The persons of the first take-over are stored before the second begins. MAIER and Dritt now
    // have no contact in the account, so they count as the address's own, like Nur Hier, and take
    // positions 3 to 5 behind Eva.
    ASSERT_TRUE(store_->PutAnspPers());
    ASSERT_TRUE(GetLatestCRMValues(*store_, *crm_, true));
    EXPECT_EQ(store_->apNam2(1).trimmed(), "");
    EXPECT_EQ(store_->apNam2(2).trimmed(), "Erst");
    EXPECT_EQ(store_->apNam2(3).trimmed(), "MAIER");
    EXPECT_EQ(store_->apNam2(4).trimmed(), "Dritt");
    EXPECT_EQ(Notiz(4), "Notiz Dora");
    EXPECT_EQ(store_->apNam2(5).trimmed(), "Nur Hier");
}

TEST_F(CrmAdresse, TooManyContactsAreRefusedBeforeAnyWrite) {
    Verknuepfen(QStringLiteral("001A"));
    // The link is saved first, so that the two snapshots differ from the later files only if the
    // refused take-over wrote something.
    ASSERT_TRUE(store_->PutADR());
    const QByteArray adfVorher = adf(), adrVorher = adr();
    // No contact is a primary one, so 99 of them take positions 2 to 100 and leave no room for the
    // own persons. With 100 the contacts alone would already need position 101.
    for (const int anzahl : {99, 100}) {
        Konto().Contacts.clear();
        for (int i = 0; i < anzahl; ++i) {
            CRMContact c;
            c.LastName = QStringLiteral("K%1").arg(i);
            // A note for each contact makes an early write visible: a chain written before the
            // count is checked would change the file compared below.
            c.Note = QStringLiteral("n");
            Konto().Contacts << c;
        }
        // 99 contacts from position 2 on fill the table; the address's own person no longer fits.
        ui().expectMessage(QStringLiteral("Es wurde nichts geändert."));
        EXPECT_FALSE(GetLatestCRMValues(*store_, *crm_, true)) << anzahl;
        EXPECT_EQ(adf(), adfVorher) << "no note chain written";
    }
    EXPECT_EQ(adr(), adrVorher);
    qint16 n = 0;
    // Reads the persons again from the file, so the check does not rest on what is left in memory.
    store_->GetAnspPers(n);
    EXPECT_EQ(store_->apNam2(2).trimmed(), "Nur Hier");
}

TEST_F(CrmAdresse, ATakeOverOfAnUnlinkedOrVanishedAccountWritesNothing) {
    EXPECT_FALSE(GetLatestCRMValues(*store_, *crm_, true)) << "not linked: no message";
    Verknuepfen(QStringLiteral("001Z"));
    ui().expectMessage(QStringLiteral("Dieser Account existiert nicht mehr im CRM-System."));
    EXPECT_FALSE(GetLatestCRMValues(*store_, *crm_, true));
    // The phone number is taken over regardless of the overwrite flag, so "alt" shows that no
    // field was applied.
    EXPECT_EQ(store_->Tel1().trimmed(), "alt");
    // An entry in stoerung makes the call of that name fail with the given text. The failure
    // reaches the user with that text, unlike the missing account before it.
    daten_->stoerung[QStringLiteral("GetAccount")] = QStringLiteral("Verbindung verloren");
    ui().expectMessage(QStringLiteral("Verbindung verloren"));
    EXPECT_FALSE(GetLatestCRMValues(*store_, *crm_, true));
}

TEST_F(CrmAdresse, AChosenAccountIsAppliedWithSyncDatesAndTheMatchCode) {
    const QByteArray vorher = adr();
    // No chosen account means the user gave none: the result is false and the file stays byte for
    // byte the same.
    EXPECT_FALSE(ApplyAccountData(*store_, *crm_, std::nullopt, true, QStringLiteral("KUNDE")));
    EXPECT_EQ(adr(), vorher);
    ASSERT_TRUE(ApplyAccountData(*store_, *crm_, Konto(), true, QStringLiteral("KUNDE")));
    // A second store loads the address from the file, which proves that the take-over saved it and
    // did not just change store_.
    ADRV3Cls zweiter;
    ASSERT_TRUE(zweiter.OpenADR(102));
    ASSERT_TRUE(AdrEditorTest::Laden(zweiter, QStringLiteral("KUNDE")));
    QString id;
    zweiter.CRMId(1, id);
    EXPECT_EQ(id.trimmed(), "001A");
    EXPECT_EQ(zweiter.Nam1().trimmed(), "Musterbau GmbH");
    EXPECT_EQ(BIBModul01::NumToDate(zweiter.LastCRMSyncDate()), "18.12.2026");
    EXPECT_EQ(zweiter.LastCRMContactSyncDate(), zweiter.LastCRMSyncDate());
    qint16 n = 0;
    zweiter.GetAnspPers(n);
    EXPECT_EQ(zweiter.apNam2(1).trimmed(), "") << "the sample's contact has no primary role";
    EXPECT_EQ(zweiter.apNam2(2).trimmed(), "Maier");
    EXPECT_EQ(zweiter.apNam2(3).trimmed(), "Nur Hier");
    zweiter.CloseADR();
    // The account was passed as a copy inside the optional, so the match code can have reached
    // daten_ only by an update through crm_.
    EXPECT_EQ(Konto().MatchCode, "KUNDE");
}

TEST_F(CrmAdresse, TheCreationSendsTheAddressAndItsNamedPersons) {
    zk::test::WriteFile(path(QStringLiteral("ADRZuOd.INI")),
                        "[ANSPRECHPERSONEN]\r\nAnzahlzeilen=2\r\nZ01=Technik|ja\r\nZ02=Einkauf|ja\r\n");
    store_->LndKen(QStringLiteral("XX"));
    store_->apAnr(1, QStringLiteral("Herrn"));
    store_->apGDat(1, QStringLiteral("05.05.1960"));
    store_->apZuo(1, 1, 1);
    store_->apZuo(1, 2, 1);
    // Person 3 has no name, which is what decides whether a person is sent; salutation and
    // function alone do not count.
    store_->apAnr(3, QStringLiteral("Frau"));
    store_->apFkt(3, QStringLiteral("nur Funktion"));
    ASSERT_TRUE(store_->PutAnspPers());
    BIBModul01::Reg_SetValue(BIBModul01::HKEY_LOCAL_MACHINE, zk::programIdentity().gCommonKey,
                             QStringLiteral("CRMOrganisation"), QStringLiteral("Velmar"));
    ASSERT_TRUE(CreateCRMAccount(*store_, *crm_));
    const CRMAccount& k = daten_->konten.back();
    EXPECT_EQ(k.MatchCode, "KUNDE");
    EXPECT_EQ(k.Name, "Alter Name");
    EXPECT_EQ(k.Country, "") << "a code not in the country table";
    EXPECT_EQ(k.Organisation, "Velmar");
    EXPECT_EQ(k.AccountType, "Kunde");
    EXPECT_EQ(k.CustomerStatus, "Kunde ohne Servicevertrag");
    // The address text "01.02.2003" is read day first, giving 1 February.
    EXPECT_EQ(k.CustomerSince, QDate(2003, 2, 1));
    ASSERT_EQ(k.Contacts.size(), 2) << "the person with only a salutation and a function is not sent";
    EXPECT_EQ(k.Contacts[0].Salutation, "Herr");
    EXPECT_EQ(k.Contacts[0].Title, "");
    // The flags set for roles 1 and 2 are turned back into their names from the table and joined
    // by semicolons, the form RollenFlags reads.
    EXPECT_EQ(k.Contacts[0].Roles, "Technik;Einkauf");
    EXPECT_EQ(k.Contacts[0].BirthDate, QDate(1960, 5, 5));
    EXPECT_EQ(k.Contacts[1].LastName, "Nur Hier");
    EXPECT_EQ(k.Contacts[1].Note, "eigene Notiz");
    QString id;
    store_->CRMId(1, id);
    // The id given by the system is written back into the address; later take-overs find the
    // account by it.
    EXPECT_EQ(id.trimmed(), k.Id);
    EXPECT_EQ(BIBModul01::NumToDate(store_->LastCRMSyncDate()), "18.12.2026");

    // Refused by the system: the address stays unlinked.
    AdrEditorTest::Neu(*store_, QStringLiteral("NEU"));
    daten_->stoerung[QStringLiteral("CreateAccount")] = QStringLiteral("DUPLICATE_VALUE");
    ui().expectMessage(QStringLiteral("DUPLICATE_VALUE"));
    EXPECT_FALSE(CreateCRMAccount(*store_, *crm_));
    store_->CRMId(1, id);
    // id still held the first account's id before the read, so an empty text here is truly the new
    // address's missing link.
    EXPECT_EQ(id.trimmed(), "");
}

}  // namespace CrmAdresseTest
