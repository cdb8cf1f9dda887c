// The logon to the customer relationship system: credentials missing (either
// one), no installed link, the system's refusal with its description, a
// link that gives no session; and the opportunity routines: the stage table,
// a stage update of an opportunity gone or refused, a creation with and
// without another owner.
#include <gtest/gtest.h>

#include "base/core/ProgramIdentity.h"
#include "base/platform/Registry.h"
#include "base/secrets/SecretSettings.h"
#include "crm/core/CrmChancen.h"
#include "crm/core/CrmSpeicher.h"
#include "crm/core/CrmVerbindung.h"
#include "testsupport/Fixture.h"

namespace CrmVerbindungTest {

using namespace zk::crm;

// The logon parts are separate helpers, because the tests need them singly: wrong credentials, no
// link, or a finished session from Angemeldet().
class Crm : public zk::test::Fixture {
protected:
    // Stores the user name as a plain registry value and the password through the secret settings.
    // Empty texts are allowed and stand for missing credentials.
    void Zugang(const QString& benutzer, const QString& passwort) {
        BIBModul01::Reg_SetValue(BIBModul01::HKEY_CURRENT_USER, zk::programIdentity().gCommonKey,
                                 QStringLiteral("CRMUser"), benutzer);
        ASSERT_TRUE(BIBModul01::GeheimwertSchreiben(zk::programIdentity().gCommonKey,
                                                    QStringLiteral("CRMPasswort"), passwort));
    }
    void Installieren() { CrmSpeicher::Installieren(*anbindung_, daten_); }
    // Credentials and link must be in place before CRMConnect, which uses both. The call list is
    // cleared afterwards, so tests count from the finished logon. The null check is an EXPECT
    // because googletest's ASSERT macros cannot be used in a function that returns a value.
    std::unique_ptr<CrmVerbindung> Angemeldet() {
        Zugang(QStringLiteral("vertrieb"), QStringLiteral("geheim"));
        Installieren();
        auto s = modZk4_01::CRMConnect();
        EXPECT_NE(s, nullptr);
        daten_->aufrufe.clear();
        return s;
    }
    CrmAnbindungScope anbindung_;
    std::shared_ptr<CrmDaten> daten_ = CrmSpeicher::Beispiel();
};

TEST_F(Crm, TheLogonSaysWhyItFailed) {
    const struct {
        const char* benutzer;
        const char* passwort;
        bool installiert;
        const char* meldung;  // empty: logged on
    } faelle[] = {
        {"vertrieb", "", true, "CRM-User und das CRM-Passwort"},
        {"", "geheim", true, "CRM-User und das CRM-Passwort"},
        {"vertrieb", "geheim", false,
         "Bei der Anmeldung ist ein Problem aufgetreten:\nKeine CRM-Anbindung installiert"},
        {"vertrieb", "falsch", true,
         "INVALID_LOGIN: Benutzername oder Kennwort ungültig\n\nDie CRM-Funktionen"},
        {"vertrieb", "geheim", true, ""},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(std::string(f.benutzer) + "/" + f.passwort);
        Zugang(QString::fromUtf8(f.benutzer), QString::fromUtf8(f.passwort));
        // Removes the link installed for an earlier row; otherwise the row without a link would
        // still find the previous one and log on.
        anbindung_->Installieren({});
        if (f.installiert) Installieren();
        daten_->aufrufe.clear();
        if (*f.meldung) ui().expectMessage(QString::fromUtf8(f.meldung));
        bool ok = !*f.meldung;
        auto sitzung = modZk4_01::CRMLogin(ok);
        // CRMLogin returns a session object even when the logon fails, and Angemeldet() tells the
        // difference. CRMConnect, in contrast, returns null after a failure.
        ASSERT_NE(sitzung, nullptr);
        EXPECT_EQ(ok, !*f.meldung);
        EXPECT_EQ(sitzung->Angemeldet(), !*f.meldung);
        // Missing credentials are noticed before the system is contacted, so the call list must
        // stay empty for these two rows.
        if (QByteArray(f.meldung).contains("CRM-User")) {
            EXPECT_TRUE(daten_->aufrufe.isEmpty()) << "no call";
        }
        // Checked within the loop, so that a message that did not appear is reported for the row
        // that expected it.
        ui().verifyAllUsed();
        for (const zk::MessageRequest& m : ui().shownMessages())
            EXPECT_FALSE(m.text.contains(QStringLiteral("geheim"))) << "the password is never shown";
    }
    // The messages pile up over the rows, one for each failing row: index 0 is the missing
    // password, index 2 the missing link.
    EXPECT_EQ(ui().shownMessages()[0].title, "CRM-Integration nicht verfügbar");
    EXPECT_EQ(ui().shownMessages()[2].title, "Anmeldung fehlgeschlagen");
}

TEST_F(Crm, ALinkThatGivesNoSessionLeavesTheProgramLoggedOff) {
    Zugang(QStringLiteral("vertrieb"), QStringLiteral("geheim"));
    // The link is installed but its factory yields null. This must end as a refused logon with a
    // message, not as an access through a null pointer.
    anbindung_->Installieren([] { return std::unique_ptr<CrmVerbindung>(); });
    ui().expectMessage(QStringLiteral("Anmeldung abgelehnt"));
    EXPECT_EQ(modZk4_01::CRMConnect(), nullptr);
}

TEST_F(Crm, TheStageFollowsTheStatus) {
    // Statuses with an empty stage, such as 5 or 7, and the out-of-range -1 leave stage and
    // probability alone. Statuses 0, 6 and 9 do set a probability of 0, so 0 in the last column
    // means "unchanged" only beside an empty stage.
    const struct {
        int status;
        const char* stage;  // empty: unchanged
        double probability;
    } faelle[] = {{0, "-- Keine --", 0},
                  {1, "Geschlossene und gewonnene", 100},
                  {2, "Finales Angebot/ Wertangebot", 50},
                  {3, "Finales Angebot/ Wertangebot", 50},
                  {4, "Verhandlung/Überprüfung", 75},
                  {5, "", 0},
                  {6, "Ersetzt", 0},
                  {7, "", 0},
                  {8, "Angebot/Preisangebot", 25},
                  {9, "Geschlossene und verlorene", 0},
                  {10, "", 0},
                  {11, "", 0},
                  {-1, "", 0}};
    auto sitzung = Angemeldet();
    for (const auto& f : faelle) {
        for (const bool mitBetrag : {false, true}) {
            // Packs both loop values into one number: status 4 with an amount shows as 41.
            SCOPED_TRACE(f.status * 10 + mitBetrag);
            // Each update is stored in the shared data, so the starting values are set anew before
            // each run. "alt" and 33 occur in no row of the table and so reveal an unchanged
            // field.
            daten_->chancen[0].Stage = QStringLiteral("alt");
            daten_->chancen[0].Probability = 33;
            daten_->chancen[0].Amount = 5.0;
            daten_->chancen[0].CloseDate = {};
            // The flags before the amount and the date decide whether they are used: with false,
            // 1200.0 and the date are passed but must be ignored, and the amount stays 5.0.
            EXPECT_EQ(modZk4_01::CRMUpdateOpportunityStage(QStringLiteral("006A"), f.status, sitzung,
                                                           mitBetrag, 1200.0, mitBetrag, QDate(2026, 5, 1)),
                      1)
                << "stored also when the stage stays";
            const CRMOpportunity& o = daten_->chancen[0];
            EXPECT_EQ(o.Stage, *f.stage ? QString::fromUtf8(f.stage) : QStringLiteral("alt"));
            EXPECT_EQ(o.Probability, *f.stage ? f.probability : 33.0);
            EXPECT_EQ(o.Amount, mitBetrag ? 1200.0 : 5.0);
            EXPECT_EQ(o.CloseDate, mitBetrag ? QDate(2026, 5, 1) : QDate());
        }
    }
}

TEST_F(Crm, AStageUpdateOfAnOpportunityGoneOrRefused) {
    auto sitzung = Angemeldet();
    ui().expectMessage(QStringLiteral("da diese nicht mehr existiert."));
    // The result tells three outcomes apart: 1 stored, 0 failed, -1 the opportunity no longer
    // exists. A caller that tests for non-zero would take -1 for success.
    EXPECT_EQ(modZk4_01::CRMUpdateOpportunityStage(QStringLiteral("006X"), 1, sitzung, false, 0, false, {}),
              -1);
    daten_->stoerung[QStringLiteral("UpdateOpportunity")] = QStringLiteral("Verbindung verloren");
    ui().expectMessage(QStringLiteral("Verbindung verloren"));
    EXPECT_EQ(modZk4_01::CRMUpdateOpportunityStage(QStringLiteral("006A"), 1, sitzung, false, 0, false, {}),
              0);
    EXPECT_EQ(daten_->chancen[0].Stage, "Angebot/Preisangebot") << "nothing stored";
    // The name of the routine must appear in the message, whether in its text or its title.
    EXPECT_EQ(ui().shownMessages().back().text.contains(QStringLiteral("CRMUpdateOpportunityStage")) ||
                  ui().shownMessages().back().title.contains(QStringLiteral("CRMUpdateOpportunityStage")),
              true);
    // Without a session one is made; without credentials it is not.
    std::unique_ptr<CrmVerbindung> keine;
    Zugang(QString(), QString());
    ui().expectMessage(QStringLiteral("nicht vollständig"));
    // The null session leads to a logon attempt, which stops at the empty credentials; the result
    // is 0, like other failures.
    EXPECT_EQ(modZk4_01::CRMUpdateOpportunityStage(QStringLiteral("006A"), 1, keine, false, 0, false, {}), 0);
}

TEST_F(Crm, ANewOpportunityGetsItsOwnerWithASecondStoreOnlyWhenItDiffers) {
    auto sitzung = Angemeldet();
    modZk4_01::CRMNeueChance felder;
    felder.family = QStringLiteral("Software");
    felder.ownerId = QStringLiteral("U1");  // the owner the system gives
    auto o = modZk4_01::CRMCreateOpportunity(QStringLiteral("Dach A-7"), QStringLiteral("001A"),
                                             QDate(2026, 6, 30), sitzung, felder, QStringLiteral("Test"));
    ASSERT_TRUE(o);
    EXPECT_EQ(o->Stage, "-- Keine --");
    EXPECT_EQ(o->Family, "Software");
    // The wanted owner U1 is the one the system assigned anyway, so the creation is the single
    // call. With U2 below, the owner has to be changed after the creation.
    EXPECT_EQ(daten_->aufrufe, QStringList{"CreateOpportunity"});
    felder.ownerId = QStringLiteral("U2");
    // An empty close date is accepted here; the check for a valid date belongs to the input, in
    // EingabeFehlt.
    o = modZk4_01::CRMCreateOpportunity(QStringLiteral("Dach A-8"), QStringLiteral("001A"), {}, sitzung,
                                        felder, QStringLiteral("Test"));
    ASSERT_TRUE(o);
    EXPECT_EQ(daten_->chancen.back().OwnerId, "U2");
    daten_->stoerung[QStringLiteral("CreateOpportunity")] = QStringLiteral("REQUIRED_FIELD_MISSING");
    ui().expectMessage(QStringLiteral("REQUIRED_FIELD_MISSING"));
    // A refused creation returns an empty optional after its message, so callers must test the
    // result before using it.
    EXPECT_FALSE(modZk4_01::CRMCreateOpportunity(QStringLiteral("x"), {}, {}, sitzung, felder,
                                                 QStringLiteral("Test")));
}

}  // namespace CrmVerbindungTest
