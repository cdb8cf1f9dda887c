// The choice of the opportunity to publish to: which list entry a text
// chooses, the picklist default, the preselected main contact, the input
// check with its close date, and the answer turned into a created or a
// replaced opportunity.
#include <gtest/gtest.h>

#include "base/core/ProgramIdentity.h"
#include "base/platform/Registry.h"
#include "base/secrets/SecretSettings.h"
#include "crm/core/CrmChancenAuswahl.h"
#include "crm/core/CrmSpeicher.h"
#include "crm/core/CrmVerbindung.h"
#include "testsupport/Fixture.h"

namespace CrmChancenAuswahlTest {

using namespace zk::crm;

// The whole text must match, apart from case. "velmar intern" equals entries 1 and 2, and the
// later one wins; "Velmar" is just the beginning of an entry and gives -1, as does an empty text.
TEST(CrmChancenListen, TheLastEntryEqualWithoutCaseIsChosen) {
    const QStringList eintraege{"Kunde", "Velmar intern", "VELMAR INTERN", "Vertrieb"};
    struct Fall {
        const char* text;
        int erwartet;
    };
    for (const Fall f : {Fall{"velmar intern", 2}, Fall{"Kunde", 0}, Fall{"Velmar", -1}, Fall{"", -1}}) {
        SCOPED_TRACE(f.text);
        EXPECT_EQ(ListenEintragWaehlen(eintraege, QString::fromUtf8(f.text)), f.erwartet);
    }
}

TEST(CrmChancenListen, APicklistChoosesItsDefaultAndTheLaterContactPersonIsTheMainContact) {
    CRMPicklist liste;
    // The first text of an entry is the one shown, the flag marks the default. AuswahlVorgabe
    // returns the index of the flagged entry, here 1, or -1 when none is flagged, so nothing is
    // preselected.
    liste.eintraege = {{"Software", "SW", false}, {"Wartung", "WA", true}};
    EXPECT_EQ(AuswahlTexte(liste), (QStringList{"Software", "Wartung"}));
    EXPECT_EQ(AuswahlVorgabe(liste), 1);
    liste.eintraege[1].IsDefault = false;
    EXPECT_EQ(AuswahlVorgabe(liste), -1);

    // Contacts 0 and 2 both hold the role, in different case, and the later one is preselected.
    // Taking the role away from 2 moves the choice to 0, and taking it from 0 as well leaves -1.
    QList<CRMContact> kontakte(3);
    kontakte[0].Roles = QStringLiteral("Technik;Ansprechpartner");
    kontakte[1].Roles = QStringLiteral("Einkauf");
    kontakte[2].Roles = QStringLiteral("ANSPRECHPARTNER");
    EXPECT_EQ(HauptkontaktVorwahl(kontakte), 2);
    kontakte[2].Roles.clear();
    EXPECT_EQ(HauptkontaktVorwahl(kontakte), 0);
    kontakte[0].Roles.clear();
    EXPECT_EQ(HauptkontaktVorwahl(kontakte), -1);
}

TEST(CrmChancenListen, MissingInputIsFoundBeforeTheWindowCloses) {
    // A complete answer for a new opportunity: neu is true unless set otherwise, which the last
    // case of the table and the replacement below rely on.
    ChancenAntwort gut;
    gut.name = QStringLiteral("Dach A-7");
    gut.schlusstermin = QStringLiteral("30.06.2026");
    gut.titel = QStringLiteral("Angebot A-7");
    EXPECT_FALSE(EingabeFehlt(gut));
    struct Fall {
        const char* was;
        void (*aendern)(ChancenAntwort&);
    };
    // Each function spoils one thing in a fresh copy of the good answer, so a case cannot pass
    // because of another one's defect. The close date must be a real calendar day: an untouched
    // input mask, 31 February and a half-typed year all count as missing.
    const Fall faelle[] = {
        {"no close date", [](ChancenAntwort& a) { a.schlusstermin = QStringLiteral("__.__.____"); }},
        {"a day that does not exist",
         [](ChancenAntwort& a) { a.schlusstermin = QStringLiteral("31.02.2026"); }},
        {"a close date half typed",
         [](ChancenAntwort& a) { a.schlusstermin = QStringLiteral("30.06.20__"); }},
        {"no title", [](ChancenAntwort& a) { a.titel = QStringLiteral("  "); }},
        {"a new one without name", [](ChancenAntwort& a) { a.name.clear(); }},
        {"a replacement without a chosen one", [](ChancenAntwort& a) { a.neu = false; }},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.was);
        ChancenAntwort a = gut;
        f.aendern(a);
        EXPECT_TRUE(EingabeFehlt(a));
    }
    ChancenAntwort ersetzen = gut;
    ersetzen.neu = false;
    ersetzen.name.clear();
    // A replacement needs a chosen opportunity but no name. An opportunity with empty fields
    // suffices, because the check asks whether one was chosen, not what it contains.
    ersetzen.bestehende = CRMOpportunity{};
    EXPECT_FALSE(EingabeFehlt(ersetzen));
    EXPECT_EQ(SchlussterminAusText(QStringLiteral("30.06.2026")), QDate(2026, 6, 30));
}

TEST(CrmChancenListen, TheAmountTextIsReadWithTheSeparatorsOfTheSettings) {
    struct Fall {
        const char* text;
        double betrag;
    };
    // The comma is the decimal separator and the point groups thousands, so "1.250,5" is 1250.5.
    // An empty or unreadable text gives 0 without an error; a caller cannot tell that from an
    // amount of zero.
    for (const Fall f : {Fall{"40208,33", 40208.33}, Fall{"1.250,5", 1250.5}, Fall{" 12 ", 12.0},
                         Fall{"", 0.0}, Fall{"zwölf", 0.0}}) {
        SCOPED_TRACE(f.text);
        EXPECT_DOUBLE_EQ(BetragAusText(QString::fromUtf8(f.text)), f.betrag);
    }
}

// Logs on to the in-memory CRM with its sample data and prepares an answer that still lacks a
// name. The tests add what makes it a new opportunity or a replacement.
class CrmChancenAntwort : public zk::test::Fixture {
protected:
    void SetUp() override {
        zk::test::Fixture::SetUp();
        BIBModul01::Reg_SetValue(BIBModul01::HKEY_CURRENT_USER, zk::programIdentity().gCommonKey,
                                 QStringLiteral("CRMUser"), QStringLiteral("vertrieb"));
        ASSERT_TRUE(BIBModul01::GeheimwertSchreiben(zk::programIdentity().gCommonKey,
                                                    QStringLiteral("CRMPasswort"), QStringLiteral("geheim")));
        CrmSpeicher::Installieren(*anbindung_, daten_);
        sitzung_ = modZk4_01::CRMConnect();
        ASSERT_NE(sitzung_, nullptr);
        // The logon itself leaves entries in the call list; they are cleared so that a test sees
        // just the calls it causes.
        daten_->aufrufe.clear();
        antwort_.kontoId = QStringLiteral("001A");
        antwort_.schlusstermin = QStringLiteral("30.06.2026");
        antwort_.titel = QStringLiteral("Angebot A-7");
        antwort_.typ = QStringLiteral("Neues Geschäft");
        antwort_.family = QStringLiteral("Velmar");
    }
    // Members are destroyed in reverse order, so the session ends before the data and the link it
    // came from.
    CrmAnbindungScope anbindung_;
    std::shared_ptr<CrmDaten> daten_ = CrmSpeicher::Beispiel();
    std::unique_ptr<CrmVerbindung> sitzung_;
    ChancenAntwort antwort_;
};

TEST_F(CrmChancenAntwort, ANewOpportunityIsCreatedWithItsMainContactAsDecisionMaker) {
    antwort_.name = QStringLiteral("Dach A-7");
    antwort_.mainContactId = QStringLiteral("003A");
    const auto o = ChanceAusAntwort(antwort_, sitzung_, QStringLiteral("Test"));
    ASSERT_TRUE(o);
    EXPECT_EQ(o->Name, "Dach A-7");
    EXPECT_EQ(o->AccountId, "001A");
    EXPECT_EQ(o->CloseDate, QDate(2026, 6, 30));
    EXPECT_EQ(o->Family, "Velmar");
    EXPECT_TRUE(o->CostObject.isEmpty());  // no choice: left unset
    ASSERT_EQ(daten_->rollen.size(), 1);
    // The role carries the id of the opportunity, which exists only after the creation. The
    // opportunity must therefore be created first and the role second.
    EXPECT_EQ(daten_->rollen[0].OpportunityId, o->Id);
    EXPECT_EQ(daten_->rollen[0].ContactId, "003A");
    EXPECT_EQ(daten_->rollen[0].Role, "Entscheidungsträger");
    EXPECT_TRUE(daten_->rollen[0].IsPrimary);

    // Without a main contact no role; a refused role is reported, the
    // opportunity stays the one to publish.
    antwort_.mainContactId.clear();
    EXPECT_TRUE(ChanceAusAntwort(antwort_, sitzung_, QStringLiteral("Test")));
    EXPECT_EQ(daten_->rollen.size(), 1);
    antwort_.mainContactId = QStringLiteral("003A");
    // A failed role comes after the opportunity is already stored, so it is reported and the
    // opportunity is still returned. A failed creation, tested below, leaves nothing to publish to
    // and gives no result.
    daten_->stoerung[QStringLiteral("CreateContactRole")] = QStringLiteral("INVALID_CROSS_REFERENCE_KEY");
    ui().expectMessage(QStringLiteral("INVALID_CROSS_REFERENCE_KEY"));
    EXPECT_TRUE(ChanceAusAntwort(antwort_, sitzung_, QStringLiteral("Test")));
    daten_->stoerung[QStringLiteral("CreateOpportunity")] = QStringLiteral("REQUIRED_FIELD_MISSING");
    ui().expectMessage(QStringLiteral("REQUIRED_FIELD_MISSING"));
    EXPECT_FALSE(ChanceAusAntwort(antwort_, sitzung_, QStringLiteral("Test")));
}

TEST_F(CrmChancenAntwort, AReplacedOpportunityGetsTheFieldsAndIsNotStored) {
    CRMOpportunity alt = daten_->chancen[0];
    // The sample is given a cost object so that clearing it becomes visible. An empty cost object
    // in the answer overwrites the old value, whereas an empty owner keeps it.
    alt.CostObject = QStringLiteral("Velmar Bau");
    antwort_.neu = false;
    antwort_.bestehende = alt;
    const auto o = ChanceAusAntwort(antwort_, sitzung_, QStringLiteral("Test"));
    ASSERT_TRUE(o);
    EXPECT_EQ(o->Id, "006A");
    EXPECT_EQ(o->CloseDate, QDate(2026, 6, 30));
    EXPECT_EQ(o->Type, "Neues Geschäft");
    EXPECT_TRUE(o->CostObject.isEmpty());  // an empty choice clears it
    EXPECT_EQ(o->OwnerId, "U1");           // no owner chosen: kept
    // The changed opportunity is just handed back; no call reaches the CRM, so storing it is left
    // to the caller.
    EXPECT_TRUE(daten_->aufrufe.isEmpty());
    antwort_.ownerId = QStringLiteral("U2");
    EXPECT_EQ(ChanceAusAntwort(antwort_, sitzung_, QStringLiteral("Test"))->OwnerId, "U2");
}

}  // namespace CrmChancenAuswahlTest
