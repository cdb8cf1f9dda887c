// The window that chooses the opportunity a document is published to: its
// loading (an account with and without opportunities, the preselected main
// contact and picklist defaults, no account at all), the switch to the
// delivery address's account, the input check at OK, and the routine that
// shows it and gives the created or replaced opportunity.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include "base/core/DateUtil.h"
#include "crm/core/CrmSpeicher.h"
#include "crm/ui/CRMOpportunityFrm.h"
#include "testsupport/Fixture.h"
#include "ui/widgets/MaskedLineEdit.h"

namespace CRMOpportunityFrmTest {

using namespace zk::crm;

// Runs the window against the sample data. The test shares daten_ with the session, so it can
// change accounts beforehand and look at the stored opportunities and the logged calls afterwards.
// Each test gets its own fixture object and with it fresh data.
class ChancenFenster : public zk::test::Fixture {
protected:
    void SetUp() override {
        zk::test::Fixture::SetUp();
        sitzung_ = std::make_unique<CrmSpeicher>(daten_);
        // A fatal failure in SetUp skips the test body, so no test runs with a session that is not
        // logged in.
        ASSERT_TRUE(sitzung_->Anmelden());
    }
    // Everything is set before show(), because the window loads while it is being shown: its
    // messages have already come up when this returns. The window gets a bare pointer to the
    // session, which the fixture keeps for longer than the window lives.
    std::unique_ptr<CRMOpportunityFrm> Fenster(const QString& match, const QString& liefer = {}) {
        auto frm = std::make_unique<CRMOpportunityFrm>();
        frm->setVerbindungZeiger(sitzung_.get());
        frm->setMatchCode(match);
        frm->setLieferMatch(liefer);
        // The third decimal is there on purpose: the box is expected to show 40208,33.
        frm->setAmount(40208.333);
        frm->show();
        return frm;
    }
    // Adds a contact to the first account. Call it before Fenster, so that the contact is there
    // when the window loads. The surname is fixed, so the tests tell contacts apart by first name
    // and Id.
    void Kontakt(const char* id, const char* vorname, const char* rollen) {
        CRMContact k;
        k.Id = QString::fromLatin1(id);
        k.FirstName = QString::fromUtf8(vorname);
        k.LastName = QStringLiteral("Berger");
        k.Roles = QString::fromUtf8(rollen);
        daten_->konten[0].Contacts << k;
    }
    std::shared_ptr<CrmDaten> daten_ = CrmSpeicher::Beispiel();
    std::unique_ptr<CrmVerbindung> sitzung_;
};

TEST_F(ChancenFenster, AnAccountWithOpportunitiesOffersToReplaceOneAndTheLaterContactPersonIsTheMainContact) {
    // Three cases for finding the main contact: the role as second entry of a list, no such role,
    // and the role in lower case. Eva and Lena both match, and the later one, Lena, is expected.
    Kontakt("003B", "Eva", "Einkauf;Ansprechpartner");
    Kontakt("003C", "Karl", "Buchhaltung");
    Kontakt("003D", "Lena", "ansprechpartner");
    // The match code is in lower case here and in capitals in the other tests; both must find the
    // account. The second code supplies the entry that is chosen in the account box further down.
    auto frm = Fenster(QStringLiteral("musterbau"), QStringLiteral("MUSTER2"));
    EXPECT_EQ(frm->lblName1->text(), "Musterbau GmbH");
    EXPECT_EQ(frm->lblName2->text(), "Hoch- und Tiefbau");
    ASSERT_EQ(frm->lstOpportunities->count(), 1);
    EXPECT_EQ(frm->lstOpportunities->item(0)->text(), "Dachsanierung Haus 1 A-0101");
    EXPECT_TRUE(frm->Opt[1]->isEnabled());
    EXPECT_TRUE(frm->Opt[1]->isChecked());
    EXPECT_FALSE(frm->txtName->isEnabled());
    // The three contacts added above and one entry that is there without them.
    EXPECT_EQ(frm->cboKontakt->count(), 4);
    EXPECT_EQ(frm->cboKontakt->currentText(), "Lena Berger");
    EXPECT_EQ(frm->MainContactId(), "003D");
    EXPECT_EQ(frm->txtBetrag->text(), "40208,33");
    EXPECT_EQ(frm->cboTyp->currentText(), "Neues Geschäft");
    // The firm's own entries win over the picklists' defaults; no owner is chosen.
    EXPECT_EQ(frm->cboFamilie->currentText(), "Velmar");
    EXPECT_EQ(frm->Family(), "VELMAR");
    EXPECT_EQ(frm->cboInitiator->currentText(), "Velmar intern");
    EXPECT_EQ(frm->cboArt->currentText(), "Lizenz");
    EXPECT_EQ(frm->cboKosten->currentText(), "Velmar Bau");
    EXPECT_EQ(frm->cboInhaber->count(), 2);
    EXPECT_TRUE(frm->Owner().isEmpty());
    // Typing a name switches to a new opportunity, a click on the list back.
    QTest::keyClicks(frm->txtName, QStringLiteral("x"));
    EXPECT_TRUE(frm->Opt[1]->isChecked()) << "the name box is disabled while replacing";
    frm->Opt[0]->setChecked(true);
    EXPECT_TRUE(frm->txtName->isEnabled());
    EXPECT_FALSE(frm->lstOpportunities->isEnabled());
    frm->Opt[1]->setChecked(true);
    // The item's rectangle is taken while the list is enabled and in use. The next two lines
    // switch to a new opportunity, which disables the list, and enable it again by hand, since a
    // disabled widget gets no mouse click.
    const QRect zeile = frm->lstOpportunities->visualItemRect(frm->lstOpportunities->item(0));
    frm->Opt[0]->setChecked(true);
    frm->lstOpportunities->setEnabled(true);
    QTest::mouseClick(frm->lstOpportunities->viewport(), Qt::LeftButton, {}, zeile.center());
    EXPECT_TRUE(frm->Opt[1]->isChecked());

    // The delivery address's account has no opportunities and no contacts.
    frm->cboAccount->setCurrentIndex(1);
    // setCurrentIndex does not emit activated, which Qt keeps for a choice by the user, so the
    // test emits it itself.
    emit frm->cboAccount->activated(1);
    EXPECT_EQ(frm->lblName1->text(), "Musterhaus Bau AG");
    EXPECT_EQ(frm->lstOpportunities->count(), 0);
    EXPECT_FALSE(frm->Opt[1]->isEnabled());
    EXPECT_TRUE(frm->Opt[0]->isChecked());
    EXPECT_EQ(frm->cboKontakt->count(), 0);
    EXPECT_EQ(frm->Account()->Id, "001B");
    // With nothing to replace the window is set to a new opportunity, so there is no chosen one to
    // return.
    EXPECT_FALSE(frm->Opportunity());
}

TEST_F(ChancenFenster, WithoutAnAccountOnlyCancelWorks) {
    // Announced before the window is made, because the message already appears while it loads.
    ui().expectMessage(QStringLiteral("existiert kein Account im CRM"));
    auto frm = Fenster(QStringLiteral("UNBEKANNT"));
    ui().verifyAllUsed();
    EXPECT_EQ(ui().shownMessages().back().title, "Kein Account gefunden");
    for (QWidget* w :
         std::initializer_list<QWidget*>{frm->Cmd[0], frm->Opt[0], frm->Opt[1], frm->txtName, frm->txtSchluss,
                                         frm->txtTitel, frm->lstOpportunities, frm->cboKontakt, frm->cboTyp})
        EXPECT_FALSE(w->isEnabled()) << w->objectName().toStdString();
    EXPECT_TRUE(frm->Cmd[1]->isEnabled());
    EXPECT_FALSE(frm->Account());
    QTest::mouseClick(frm->Cmd[1], Qt::LeftButton);
    // Result 2 is a cancel, 1 an OK; the tests below use the same two numbers.
    EXPECT_EQ(frm->dialogResult(), 2);
}

TEST_F(ChancenFenster, OkWaitsForTheCloseDateTheTitleAndTheName) {
    auto frm = Fenster(QStringLiteral("MUSTERBAU"));
    // The result is 2 before any button was pressed, so a window that is left without an OK counts
    // as cancelled.
    EXPECT_EQ(frm->dialogResult(), 2);
    frm->Opt[0]->setChecked(true);
    QTest::keyClicks(frm->txtName, QStringLiteral("Dach A-7"));
    QTest::keyClicks(frm->txtTitel, QStringLiteral("Angebot A-7"));
    // A quote passes no close date: the box starts empty.
    EXPECT_EQ(frm->txtSchluss->typedCharacters(), QString());
    // Name and title are already typed, so the close date is the only thing that changes between
    // the refused OK here and the accepted one below. A refused OK must leave the window open and
    // the result at 2.
    ui().expectMessage(QStringLiteral("Fehlende Eingaben - bitte prüfen."));
    QTest::mouseClick(frm->Cmd[0], Qt::LeftButton);
    ui().verifyAllUsed();
    EXPECT_EQ(frm->dialogResult(), 2);
    EXPECT_TRUE(frm->isVisible());
    frm->txtSchluss->setBoxText(QStringLiteral("30.06.2026"));
    QTest::mouseClick(frm->Cmd[0], Qt::LeftButton);
    EXPECT_EQ(frm->dialogResult(), 1);
    EXPECT_FALSE(frm->isVisible());
    EXPECT_EQ(frm->oppCloseDate(), "30.06.2026");
}

TEST_F(ChancenFenster, TheChoiceGivesTheOpportunityToPublish) {
    // One round of the routine: how the user leaves the window, and whether a new opportunity or
    // the existing one is chosen.
    struct Fall {
        const char* was;
        int ergebnis;  // 1 OK, 2 cancelled
        bool neu;
    };
    // The rounds share one set of data, so the opportunity made in the second is still there in
    // the third. Counts are therefore taken anew in each round.
    for (const Fall f : {Fall{"cancelled", 2, true}, Fall{"created", 1, true}, Fall{"replaced", 1, false}}) {
        SCOPED_TRACE(f.was);
        // This function plays the user. It is only registered here and runs when
        // CRMSelectOpportunityDlg opens the window; what it returns is the window's result.
        ui().expectWindow(QStringLiteral("CRMOpportunityFrm"), [&f](QObject& w) {
            auto& frm = static_cast<CRMOpportunityFrm&>(w);
            frm.show();
            EXPECT_EQ(frm.oppCloseDate(), "30.06.2026");
            EXPECT_EQ(frm.cboAccount->count(), 1);
            frm.Opt[f.neu ? 0 : 1]->setChecked(true);
            if (f.neu) QTest::keyClicks(frm.txtName, QStringLiteral("Dach A-7"));
            QTest::keyClicks(frm.txtTitel, QStringLiteral("Angebot A-7"));
            // German notation, with a point for thousands and a comma for decimals: it must come
            // back as 39000.5.
            frm.txtBetrag->setText(QStringLiteral("39.000,5"));
            // Index -1 removes the preselected entry, and the opportunity must then have an empty
            // cost object, not the default.
            frm.cboKosten->setCurrentIndex(-1);
            frm.cboInhaber->setCurrentIndex(1);
            QTest::mouseClick(frm.Cmd[f.ergebnis == 1 ? 0 : 1], Qt::LeftButton);
            return frm.dialogResult();
        });
        bool istNeu = false;
        // Title and amount start with recognisable values, so a cancelled round can show that the
        // routine leaves them untouched.
        QString titel = QStringLiteral("unberührt");
        double betrag = 40208.33;
        const int chancen = int(daten_->chancen.size());
        // Clears the call log, so that the check for UpdateOpportunity sees this round's calls
        // only.
        daten_->aufrufe.clear();
        const auto o =
            modZk4_01::CRMSelectOpportunityDlg(QStringLiteral("MUSTERBAU"), sitzung_, &istNeu, &titel,
                                               &betrag, BIBModul01::DateToNum(QStringLiteral("30.06.2026")));
        ui().verifyAllUsed();
        if (f.ergebnis == 2) {
            EXPECT_FALSE(o);
            EXPECT_EQ(titel, "unberührt");
            EXPECT_DOUBLE_EQ(betrag, 40208.33);
            EXPECT_EQ(daten_->chancen.size(), chancen);
            continue;
        }
        ASSERT_TRUE(o);
        EXPECT_EQ(istNeu, f.neu);
        EXPECT_EQ(titel, "Angebot A-7");
        EXPECT_DOUBLE_EQ(betrag, 39000.5);
        EXPECT_EQ(o->CloseDate, QDate(2026, 6, 30));
        EXPECT_EQ(o->Family, "VELMAR");
        EXPECT_EQ(o->OwnerId, "U2");
        EXPECT_TRUE(o->CostObject.isEmpty());
        if (f.neu) {
            EXPECT_EQ(o->Name, "Dach A-7");
            // A new opportunity is stored by the routine itself: one more in the data, under the
            // account of the match code.
            EXPECT_EQ(daten_->chancen.size(), chancen + 1);
            EXPECT_EQ(daten_->chancen.back().AccountId, "001A");
        } else {
            EXPECT_EQ(o->Id, "006A");
            EXPECT_FALSE(daten_->aufrufe.contains(QStringLiteral("UpdateOpportunity"))) << "not stored yet";
            // The returned opportunity already carries the new close date, while the stored one
            // still has none: replacing changes only the returned object at this point.
            EXPECT_EQ(daten_->chancen[0].CloseDate, QDate());
        }
    }
}

}  // namespace CRMOpportunityFrmTest
