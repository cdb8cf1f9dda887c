/*
 * Shows an account and an opportunity of the customer relationship system on two tabs and lets the
 * user assign another person to either. The caller sets the ids, the tab and optionally a
 * connection; the first show then runs Laden(), which logs on if needed, fetches the users and
 * fills both tabs. The labels are more than display: the browse buttons take the id from label 0,
 * and the change methods quote the present person from label 7. A change fetches the record anew,
 * alters one field, writes it back and can then send a notice by mail.
 */
#include "crm/ui/CRMInfoFrm.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

#include "base/core/AppHelper.h"
#include "base/core/TextCatalogue.h"
#include "base/diag/ErrorReport.h"
#include "base/platform/Interaction.h"
#include "crm/core/CRMInfoLogik.h"
#include "crm/core/CrmKontoSeite.h"
#include "crm/core/CrmVerbindung.h"
#include "grid/ui/ToolbarBuilder.h"
#include "shell/core/ExternalPrograms.h"
#include "shell/core/MailHandOver.h"
#include "ui/widgets/CommandConnect.h"
#include "ui/widgets/ControlHelpers.h"
#include "ui/widgets/FormAdaptation.h"

namespace CRMInfoFrmDetail {

// The position is the row on the tab and the index of the value label that ShowAccount() fills, so
// entry 7, "VP:", belongs to lblAccount[7]. A new entry needs the counts in Reiter() and
// ShowAccount() and the label arrays changed with it.
const char* const kKontoTitel[] = {
    "Id:", "Name 1:", "Name 2:", "Name 3:", "Letzte Änderung:", "Ersteller:", "Inhaber:", "VP:"};
// Same rule for the opportunity, with nine entries: index 7 is the owner and index 8 the expected
// revenue set in ShowOpportunity().
const char* const kChanceTitel[] = {
    "Id:",        "Name:",    "Betrag:",           "Phase:", "Wahrscheinlichkeit:", "Letzte Änderung:",
    "Ersteller:", "Inhaber:", "Erwarteter Umsatz:"};

// Without a value the label keeps the text it has, which after construction is kUnbekannt.
void Setzen(QLabel* l, const std::optional<QString>& text) {
    if (text) l->setText(*text);
}

}  // namespace CRMInfoFrmDetail

namespace InfoD = CRMInfoFrmDetail;

// Builds the controls without contacting the CRM system, so a caller can still set the ids and the
// connection before Laden() runs.
CRMInfoFrm::CRMInfoFrm(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("CRMInfoFrm"));
    setWindowTitle(QStringLiteral("CRM-Objekt Informationen"));
    SSTab = new QTabWidget(this);
    SSTab->setObjectName(QStringLiteral("SSTab"));
    // The order fixes the tab numbers that ActiveTab refers to: 0 for the account, 1 for the
    // opportunity.
    SSTab->addTab(Reiter(true), QStringLiteral("Account"));
    SSTab->addTab(Reiter(false), QStringLiteral("Opportunity"));
    cmdClose = new QPushButton(QStringLiteral("&Schließen"), this);
    cmdClose->setObjectName(QStringLiteral("cmdClose"));
    zk::ConnectCommand(cmdClose, &QPushButton::clicked, this, [this] { done(0); });
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(SSTab, 1);
    auto* unten = new QHBoxLayout;
    unten->addStretch(1);
    unten->addWidget(cmdClose);
    layout->addLayout(unten);
    BIBModul01::L_FormAnpassen(*this);
}

CRMInfoFrm::~CRMInfoFrm() = default;

// Builds one tab for either kind of record and stores its controls in the matching members. The
// constructor calls it once with true and once with false, and the Show and Change methods rely on
// all these members being set.
QWidget* CRMInfoFrm::Reiter(bool konto) {
    auto* seite = new QWidget(this);
    auto* raster = new QGridLayout(seite);
    // Must equal the length of the title array used below, as the loop reads both arrays by index.
    const int n = konto ? 8 : 9;
    for (int i = 0; i < n; ++i) {
        auto* titel =
            new QLabel(QString::fromUtf8(konto ? InfoD::kKontoTitel[i] : InfoD::kChanceTitel[i]), seite);
        auto* wert = new QLabel(QString::fromLatin1(zk::crm::kUnbekannt), seite);
        wert->setObjectName(QStringLiteral("%1%2").arg(konto ? u"lblAccount" : u"lblOpportunity").arg(i));
        wert->setTextInteractionFlags(Qt::TextSelectableByMouse);
        raster->addWidget(titel, i, 0);
        raster->addWidget(wert, i, 1);
        if (konto) {
            capAccount[size_t(i)] = titel;
            lblAccount[size_t(i)] = wert;
        } else {
            capOpportunity[size_t(i)] = titel;
            lblOpportunity[size_t(i)] = wert;
        }
    }
    auto* browse = new QToolButton(seite);
    browse->setToolTip(konto ? QStringLiteral("Account in Browser anzeigen")
                             : QStringLiteral("Opportunity in Browser anzeigen"));
    browse->setText(QStringLiteral("…"));
    // The picture source is optional; without one the button shows just its text "…".
    if (const auto& quelle = zk::grid::ToolbarPictureSourceSlot::get(); quelle.picture)
        browse->setIcon(quelle.picture(104));
    raster->addWidget(browse, 0, 2);
    auto* rahmen =
        new QGroupBox(konto ? QStringLiteral("Velmar VP ändern") : QStringLiteral("Inhaber ändern"), seite);
    auto* r = new QGridLayout(rahmen);
    auto* combo = new QComboBox(rahmen);
    auto* knopf = new QPushButton(
        konto ? QStringLiteral("VP jetzt ändern") : QStringLiteral("Inhaber jetzt ändern"), rahmen);
    auto* pruef = new QCheckBox(konto ? QStringLiteral("Neuen VP per E-Mail benachrichtigen")
                                      : QStringLiteral("Neuen Inhaber per E-Mail benachrichtigen"),
                                rahmen);
    r->addWidget(new QLabel(konto ? QStringLiteral("Neuer VP:") : QStringLiteral("Neuer Inhaber:"), rahmen),
                 0, 0);
    r->addWidget(combo, 0, 1);
    r->addWidget(knopf, 0, 2);
    r->addWidget(pruef, 1, 1, 1, 2);
    r->setColumnStretch(1, 1);
    // The frame follows the last value row and the row after it takes the spare height: for an
    // account, rows 0 to 7 hold values, row 8 the frame, and row 9 stretches. This keeps the
    // values together at the top.
    raster->addWidget(rahmen, n, 0, 1, 3);
    raster->setColumnStretch(1, 1);
    raster->setRowStretch(n + 1, 1);
    if (konto) {
        cmdBrowseForAccount = browse;
        ComboAccountInhaber = combo;
        cmdChangeAccountInhaber = knopf;
        ChkNotifyAccountInhaber = pruef;
        // The id is read from the label at the time of the click, so it is the record on display
        // even after ShowOpportunity() has switched to another account.
        zk::ConnectCommand(browse, &QToolButton::clicked, this, [this] { Oeffnen(lblAccount[0]->text()); });
        zk::ConnectCommand(knopf, &QPushButton::clicked, this, [this] { ChangeAccountOwner(); });
    } else {
        cmdBrowseForOpportunity = browse;
        ComboOpportunityInhaber = combo;
        CmdChangeOpportunityInhaber = knopf;
        ChkNotifyOpportunityInhaber = pruef;
        zk::ConnectCommand(browse, &QToolButton::clicked, this,
                           [this] { Oeffnen(lblOpportunity[0]->text()); });
        zk::ConnectCommand(knopf, &QPushButton::clicked, this, [this] { ChangeOpportunityOwner(); });
    }
    return seite;
}

// Loads on the first show. Later shows, and a window whose owner has already called Laden(), skip
// it, so the user's selections are not reset.
void CRMInfoFrm::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    if (!geladen_) Laden();
}

// Gets a connection, then the users, then the records. The users must come before the Show
// methods, which look up names in alle_.
void CRMInfoFrm::Laden() {
    // Set at the start, so a show event that arrives while a message box is open does not begin a
    // second load.
    geladen_ = true;
    // A connection set by the caller is used as it is. Otherwise the window logs on itself and
    // holds that connection in eigene_, with api_ pointing into it. If the logon fails, api_ stays
    // null and the ids are cleared, so both tabs report that nothing is available.
    if (!api_) {
        bool angemeldet = false;
        eigene_ = modZk4_01::CRMLogin(angemeldet);
        if (angemeldet) {
            api_ = eigene_.get();
        } else {
            zk::MsgBox(QStringLiteral("Die Anmeldung beim CRM-System ist fehlgeschlagen."),
                       zk::MsgStyle::vbCritical, QStringLiteral("Anmeldung"));
            AccountId.clear();
            OpportunityId.clear();
        }
    }
    // Two separate lists: alle_ turns user ids into names for the labels, besitzer_ holds the
    // people offered as the new person. Both are emptied first, so a repeated load does not add to
    // old entries.
    alle_.clear();
    besitzer_.clear();
    if (api_) {
        (void)api_->AllUsers(alle_);
        (void)api_->Users(besitzer_);
    }
    // Both boxes are filled from besitzer_ in its order, because the Change methods use the
    // selected row as the index into that list. Sorting a box or adding an extra row would assign
    // the wrong person.
    for (QComboBox* c : {ComboAccountInhaber, ComboOpportunityInhaber}) {
        c->clear();
        for (const zk::crm::CRMUserEntry& u : besitzer_)
            c->addItem(zk::AppHelper::FillPlaceholders(QStringLiteral("{1} {2}"), {u.FirstName, u.LastName}));
        // A combo box selects its first entry when it is filled; -1 undoes this, so the user has
        // to choose someone on purpose.
        c->setCurrentIndex(-1);
        BIBModul01::SetComboDropDownHeight(*c, c->count());
    }
    // The account comes first because ShowOpportunity() may replace AccountId and call
    // ShowAccount() again; in the other order the account would be fetched twice for the same id.
    ShowAccount();
    ShowOpportunity();
    // Values other than 1 open the account tab.
    SSTab->setCurrentIndex(ActiveTab == 1 ? 1 : 0);
}

// Fills the account tab, or reduces it to one line saying that nothing is available. gefunden
// stays false without an id or a connection, and falls back to false if the call fails or returns
// no record; it then controls visibility and input for the whole tab.
void CRMInfoFrm::ShowAccount() {
    bool gefunden = false;
    if (!AccountId.isEmpty() && api_) {
        gefunden = true;
        std::optional<zk::crm::CRMAccount> k;
        const zk::crm::CrmErgebnis e = api_->GetAccount(AccountId, k);
        if (!e) BIBModul01::GlobalErrorMessage(1, e.beschreibung, QStringLiteral("CRMInfoFrm.ShowAccount"));
        // Two cases end here: a failed call, already reported above with its own description, and
        // a successful call that found no record, which gets the message below. The user sees one
        // message in either case.
        if (!e || !k) {
            if (e)
                zk::MsgBox(QStringLiteral("Der Account konnte im CRM-System nicht gefunden werden."),
                           zk::MsgStyle::vbExclamation, QStringLiteral("Fehlender Datensatz"));
            gefunden = false;
        } else {
            lblAccount[0]->setText(k->Id);
            lblAccount[1]->setText(k->Name);
            lblAccount[2]->setText(k->Name2);
            lblAccount[3]->setText(k->Name3);
            InfoD::Setzen(lblAccount[4],
                          zk::crm::AenderungText(alle_, k->LastModifiedById, k->LastModifiedDate));
            InfoD::Setzen(lblAccount[5], zk::crm::BenutzerText(alle_, k->CreatedById));
            InfoD::Setzen(lblAccount[6], zk::crm::BenutzerText(alle_, k->OwnerId));
            if (!k->SalesRepId.isEmpty())
                InfoD::Setzen(lblAccount[7], zk::crm::BenutzerText(alle_, k->SalesRepId));
        }
    }
    // Row 0 stays visible without a record, because its value label then carries the notice
    // instead of an id.
    for (int i = 0; i < 8; ++i) {
        lblAccount[size_t(i)]->setVisible(gefunden || i == 0);
        capAccount[size_t(i)]->setVisible(gefunden || i == 0);
    }
    if (!gefunden) lblAccount[0]->setText(QStringLiteral("(Keine Account-Informationen verfügbar)"));
    // Without a record there is nothing to assign a person to, so the choice, the button and the
    // mail option are disabled together.
    for (QWidget* w : std::initializer_list<QWidget*>{ComboAccountInhaber, cmdChangeAccountInhaber,
                                                      ChkNotifyAccountInhaber})
        w->setEnabled(gefunden);
    // Without a base address of the web site there is nothing to open.
    cmdBrowseForAccount->setVisible(gefunden && !zk::crm::KontoSeite(lblAccount[0]->text()).isEmpty());
}

// Works like ShowAccount() for the opportunity and can afterwards switch the account tab to the
// account this opportunity belongs to.
void CRMInfoFrm::ShowOpportunity() {
    bool gefunden = false;
    QString kontoDerChance;
    if (!OpportunityId.isEmpty() && api_) {
        gefunden = true;
        std::optional<zk::crm::CRMOpportunity> o;
        const zk::crm::CrmErgebnis e = api_->GetOpportunity(OpportunityId, o);
        if (!e)
            BIBModul01::GlobalErrorMessage(1, e.beschreibung, QStringLiteral("CRMInfoFrm.ShowOpportunity"));
        if (!e || !o) {
            if (e)
                zk::MsgBox(QStringLiteral("Die Opportunity konnte im CRM-System nicht gefunden werden"),
                           zk::MsgStyle::vbExclamation, QStringLiteral("Fehlender Datensatz"));
            gefunden = false;
        } else {
            lblOpportunity[0]->setText(o->Id);
            lblOpportunity[1]->setText(o->Name);
            lblOpportunity[2]->setText(zk::crm::ZahlText(o->Amount));
            lblOpportunity[3]->setText(o->Stage);
            // The probability is not multiplied by 100 here; the percent sign is simply added to
            // the text of the number.
            lblOpportunity[4]->setText(zk::crm::ZahlText(o->Probability) + QStringLiteral(" %"));
            InfoD::Setzen(lblOpportunity[5],
                          zk::crm::AenderungText(alle_, o->LastModifiedById, o->LastModifiedDate));
            InfoD::Setzen(lblOpportunity[6], zk::crm::BenutzerText(alle_, o->CreatedById));
            InfoD::Setzen(lblOpportunity[7], zk::crm::BenutzerText(alle_, o->OwnerId));
            lblOpportunity[8]->setText(zk::crm::ZahlText(o->ExpectedRevenue));
            kontoDerChance = o->AccountId;
        }
    }
    for (int i = 0; i < 9; ++i) {
        lblOpportunity[size_t(i)]->setVisible(gefunden || i == 0);
        capOpportunity[size_t(i)]->setVisible(gefunden || i == 0);
    }
    if (!gefunden) lblOpportunity[0]->setText(QStringLiteral("(Keine Opportunity-Informationen verfügbar)"));
    for (QWidget* w : std::initializer_list<QWidget*>{ComboOpportunityInhaber, CmdChangeOpportunityInhaber,
                                                      ChkNotifyOpportunityInhaber})
        w->setEnabled(gefunden);
    cmdBrowseForOpportunity->setVisible(gefunden &&
                                        !zk::crm::KontoSeite(lblOpportunity[0]->text()).isEmpty());
    // With AutoLoadOpportunityAccount set, the opportunity's account replaces the AccountId given
    // by the caller. ChangeAccountOwner() then also works on this account, in line with what the
    // tab shows.
    if (gefunden && !kontoDerChance.isEmpty() && AutoLoadOpportunityAccount) {
        AccountId = kontoDerChance;
        ShowAccount();
    }
}

// An empty address means that there is no page to open, and the call does nothing.
void CRMInfoFrm::Oeffnen(const QString& id) {
    const QUrl seite = zk::crm::KontoSeite(id);
    if (!seite.isEmpty()) zk::ExternalPrograms::current().openUrl(seite);
}

// Runs after the change has been stored, so a mail that cannot be sent leaves the new assignment
// in place. BesitzerMitteilen() calls the function passed in to hand over the mail; an invalid
// recipient and a failed hand-over are reported with the address, other results pass silently.
void CRMInfoFrm::Mitteilen(const QString& art, const QString& id, const QString& name, const QString& email) {
    const zk::crm::MitteilungErgebnis r = zk::crm::BesitzerMitteilen(
        art, id, name, email, [](const QString& an, const QString& betreff, QString& text) {
            return BIBModul01::EMailVersand({}, an, betreff, text, false);
        });
    if (r == zk::crm::MitteilungErgebnis::EmpfaengerUngueltig)
        zk::MsgBox(zk::AppHelper::FillPlaceholders(zk::Txt(99510), {email}), zk::MsgStyle::vbExclamation,
                   windowTitle());
    else if (r == zk::crm::MitteilungErgebnis::NichtUebergeben)
        zk::MsgBox(zk::AppHelper::FillPlaceholders(zk::Txt(99515), {email}), zk::MsgStyle::vbExclamation,
                   windowTitle());
}

// Despite its name this changes the VP, stored in SalesRepId, and leaves OwnerId alone. The order
// is choice, confirmation, fetch, update, display and then the optional mail; a cancel or failure
// on the way returns before the later steps.
void CRMInfoFrm::ChangeAccountOwner() {
    const int wahl = ComboAccountInhaber->currentIndex();
    // currentIndex() is -1 while nobody is chosen, which is the state after loading.
    if (wahl < 0 || wahl >= besitzer_.size()) {
        zk::MsgBox(QStringLiteral("Bitte wählen sie zuerst den neuen VP aus der Liste."),
                   zk::MsgStyle::vbInformation, QStringLiteral("Fehlende Eingabe"));
        return;
    }
    const QString frage = zk::AppHelper::FillPlaceholders(
        QStringLiteral("Soll der VP dieses Accounts nun von '{1}' auf '{2}' geändert werden?"),
        {lblAccount[7]->text(), ComboAccountInhaber->currentText()});
    if (zk::MsgBox(frage, zk::MsgStyle::vbOKCancel | zk::MsgStyle::vbQuestion,
                   QStringLiteral("Inhaber ändern")) != zk::MsgAnswer::vbOK)
        return;
    const zk::crm::CRMUserEntry neu = besitzer_[wahl];
    std::optional<zk::crm::CRMAccount> k;
    // The record is fetched again, so the update carries its present values and not those from
    // when the window was loaded. Without a connection NichtAngeboten() stands in for the result
    // of the call.
    zk::crm::CrmErgebnis e = api_ ? api_->GetAccount(AccountId, k) : zk::crm::CrmVerbindung::NichtAngeboten();
    // After this check a successful e implies that k holds a record, which the accesses below
    // depend on.
    if (e && !k) {
        zk::MsgBox(QStringLiteral("Der Account konnte im CRM-System nicht gefunden werden"),
                   zk::MsgStyle::vbExclamation, QStringLiteral("Fehlender Datensatz"));
        return;
    }
    if (e) {
        k->SalesRepId = neu.Id;
        e = api_->UpdateAccount(*k);
    }
    // Reached by a failed fetch and by a failed update alike, since e holds the result of the last
    // call made. Label 7 still shows the former VP then.
    if (!e) {
        BIBModul01::GlobalErrorMessage(1, e.beschreibung, QStringLiteral("CRMInfoFrm.ChangeAccountOwner"));
        return;
    }
    // Just this label is updated; the record is not loaded again, so the line with the last change
    // keeps its earlier text.
    lblAccount[7]->setText(
        zk::AppHelper::FillPlaceholders(QStringLiteral("{1} {2}"), {neu.FirstName, neu.LastName}));
    zk::MsgBox(QStringLiteral("Der VP wurde erfolgreich geändert."), zk::MsgStyle::vbInformation,
               QStringLiteral("Erfolg"));
    if (ChkNotifyAccountInhaber->isChecked()) Mitteilen(QStringLiteral("Account"), k->Id, k->Name, neu.Email);
}

// The counterpart for the opportunity, with the same order of steps. Here the field changed is
// OwnerId, and label 7 shows the owner.
void CRMInfoFrm::ChangeOpportunityOwner() {
    const int wahl = ComboOpportunityInhaber->currentIndex();
    if (wahl < 0 || wahl >= besitzer_.size()) {
        zk::MsgBox(QStringLiteral("Bitte wählen sie zuerst den neuen Inhaber aus der Liste."),
                   zk::MsgStyle::vbInformation, QStringLiteral("Fehlende Eingabe"));
        return;
    }
    const QString frage = zk::AppHelper::FillPlaceholders(
        QStringLiteral("Soll der Inhaber dieser Opportunity nun von '{1}' auf '{2}' geändert werden?"),
        {lblOpportunity[7]->text(), ComboOpportunityInhaber->currentText()});
    if (zk::MsgBox(frage, zk::MsgStyle::vbOKCancel | zk::MsgStyle::vbQuestion,
                   QStringLiteral("Inhaber ändern")) != zk::MsgAnswer::vbOK)
        return;
    const zk::crm::CRMUserEntry neu = besitzer_[wahl];
    std::optional<zk::crm::CRMOpportunity> o;
    zk::crm::CrmErgebnis e =
        api_ ? api_->GetOpportunity(OpportunityId, o) : zk::crm::CrmVerbindung::NichtAngeboten();
    // Separates a missing record from a failed call; beyond this point o is filled whenever e is a
    // success.
    if (e && !o) {
        zk::MsgBox(QStringLiteral("Die Opportunity konnte im CRM-System nicht gefunden werden"),
                   zk::MsgStyle::vbExclamation, QStringLiteral("Fehlender Datensatz"));
        return;
    }
    // An error in the fetch skips the update and falls through to the common report below.
    if (e) {
        o->OwnerId = neu.Id;
        e = api_->UpdateOpportunity(*o);
    }
    if (!e) {
        BIBModul01::GlobalErrorMessage(1, e.beschreibung,
                                       QStringLiteral("CRMInfoFrm.ChangeOpportunityOwner"));
        return;
    }
    lblOpportunity[7]->setText(
        zk::AppHelper::FillPlaceholders(QStringLiteral("{1} {2}"), {neu.FirstName, neu.LastName}));
    zk::MsgBox(QStringLiteral("Der Inhaber wurde erfolgreich geändert."), zk::MsgStyle::vbInformation,
               QStringLiteral("Erfolg"));
    // o still holds the record that was written, so the notice names the same id as the update.
    if (ChkNotifyOpportunityInhaber->isChecked())
        Mitteilen(QStringLiteral("Opportunity"), o->Id, o->Name, neu.Email);
}

namespace modZk4_01 {

// Shows the window for the given ids. Everything is set before runWindow(), because the first show
// triggers the loading. With a null verbindung the window logs on by itself; a connection passed
// in must stay valid until this function returns.
void ShowCRMInfo(const QString& kontoId, const QString& chanceId, bool kontoDerChance,
                 zk::crm::CrmVerbindung* verbindung, int reiter) {
    CRMInfoFrm frm;
    frm.AccountId = kontoId;
    frm.OpportunityId = chanceId;
    frm.AutoLoadOpportunityAccount = kontoDerChance;
    frm.setSForceApi(verbindung);
    frm.ActiveTab = reiter;
    zk::Interaction::current().runWindow(frm);
}

}  // namespace modZk4_01
