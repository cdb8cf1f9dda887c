/*
 * Builds and runs the window in which the user picks or names the opportunity to publish. Setters
 * only store the caller's values; Laden copies them into the controls on first show, and from then
 * on the getters read the controls. LoadAccount fills konten_, kontakte_ and the lists tied to
 * them, and OptionenSchalten then enables the fields that fit the chosen option. Antwort gathers
 * everything for the check in Ok and for CRMSelectOpportunityDlg, which reads the window again
 * after it has closed. Rows of the lists are matched to ids by position alone, so lists and data
 * must be filled in the same order.
 */
#include "crm/ui/CRMOpportunityFrm.h"

#include <QApplication>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QVBoxLayout>

#include "base/core/AppHelper.h"
#include "base/core/DateUtil.h"
#include "base/core/Rounding.h"
#include "base/diag/ErrorReport.h"
#include "base/platform/Interaction.h"
#include "crm/core/CRMInfoLogik.h"
#include "crm/core/CrmVerbindung.h"
#include "ui/core/DialogFrameMetrics.h"
#include "ui/dialogs/DatumSucheFrm.h"
#include "ui/widgets/CommandConnect.h"
#include "ui/widgets/FormAdaptation.h"
#include "ui/widgets/FormLayout.h"
#include "ui/widgets/MaskedLineEdit.h"

namespace {

using zk::crm::CRMPicklistArt;

// The picklist `art` of a new opportunity, or nothing when it cannot be read.
std::optional<zk::crm::CRMPicklist> Auswahl(zk::crm::CrmVerbindung* crm, CRMPicklistArt art) {
    // Without a session or after a failed read the caller gets nothing and no message appears; a
    // box filled from it stays empty, and a value looked up through it is an empty string.
    if (!crm) return std::nullopt;
    zk::crm::CRMPicklist liste;
    if (const zk::crm::CrmErgebnis e = crm->Picklist(art, liste); !e) return std::nullopt;
    return liste;
}

// Not editable, so the current text is one of the entries or empty; AuswahlWert relies on this
// when it looks a label up in its picklist.
QComboBox* Liste(QWidget* eltern, const char* name) {
    auto* c = new QComboBox(eltern);
    c->setObjectName(QString::fromLatin1(name));
    c->setEditable(false);
    return c;
}

}  // namespace

// Creates all controls first, then connects the handlers, because OptionenSchalten touches the
// radio buttons, the list, the name and the contact box and would meet null pointers if a signal
// reached it earlier. Every control ends up with a Qt parent, through its constructor or a layout,
// so the plain member pointers own nothing and the destructor has nothing to free.
CRMOpportunityFrm::CRMOpportunityFrm(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("CRMOpportunityFrm"));
    setWindowTitle(QStringLiteral("In CRM veröffentlichen"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint);
    auto* reiter = new QTabWidget(this);
    auto* seite = new QWidget;
    reiter->addTab(seite, QStringLiteral("Allgemein"));

    auto* eltern = new QGroupBox(QStringLiteral("Eltern-Account"), seite);
    cboAccount = Liste(eltern, "cboAccount");
    lblName1 = new QLabel(eltern);
    lblName1->setObjectName(QStringLiteral("lblName1"));
    lblName2 = new QLabel(eltern);
    lblName2->setObjectName(QStringLiteral("lblName2"));
    auto* elternLayout = new QFormLayout(eltern);
    elternLayout->addRow(QStringLiteral("Matchcode"), cboAccount);
    elternLayout->addRow(QStringLiteral("Name 1"), lblName1);
    elternLayout->addRow(QStringLiteral("Name 2"), lblName2);

    // Both buttons share the parent seite, which is what makes Qt treat them as exclusive without
    // a button group. Index 0 means new and index 1 means replace; Neu and OptionenSchalten depend
    // on that.
    Opt[0] = new QRadioButton(QStringLiteral("Neue Opportunity erstellen"), seite);
    Opt[1] = new QRadioButton(QStringLiteral("Bestehende Opportunity ersetzen"), seite);
    for (int i = 0; i < 2; ++i) Opt[i]->setObjectName(QStringLiteral("Opt_%1").arg(i));
    Opt[0]->setChecked(true);
    lstOpportunities = new QListWidget(seite);
    lstOpportunities->setObjectName(QStringLiteral("lstOpportunities"));
    lblName = new QLabel(QStringLiteral("Name:"), seite);
    txtName = new QLineEdit(seite);
    txtName->setObjectName(QStringLiteral("txtName"));
    lblName->setBuddy(txtName);
    lblKontakt = new QLabel(QStringLiteral("Hauptkontakt"), seite);
    cboKontakt = Liste(seite, "cboKontakt");
    lblKontakt->setBuddy(cboKontakt);
    lblSchluss = new QLabel(QStringLiteral("Schlusstermin"), seite);
    txtSchluss = new zk::MaskedLineEdit(seite);
    txtSchluss->setObjectName(QStringLiteral("txtSchluss"));
    txtSchluss->setTag(QStringLiteral("d"));
    txtSchluss->setModus(QStringLiteral("M"));
    txtSchluss->setFillChar(u'_');
    txtSchluss->setInputPattern(QStringLiteral("%%.%%.%%%%"));
    lblSchluss->setBuddy(txtSchluss);
    auto* lblBetrag = new QLabel(QStringLiteral("Betrag"), seite);
    txtBetrag = new QLineEdit(seite);
    txtBetrag->setObjectName(QStringLiteral("txtBetrag"));
    lblBetrag->setBuddy(txtBetrag);
    lblTitel = new QLabel(QStringLiteral("Anlagen-Titel"), seite);
    txtTitel = new QLineEdit(seite);
    txtTitel->setObjectName(QStringLiteral("txtTitel"));
    lblTitel->setBuddy(txtTitel);
    cboTyp = Liste(seite, "cboTyp");
    cboKosten = Liste(seite, "cboKosten");
    cboInhaber = Liste(seite, "cboInhaber");
    cboInitiator = Liste(seite, "cboInitiator");
    cboArt = Liste(seite, "cboArt");
    cboFamilie = Liste(seite, "cboFamilie");

    auto* felder = new QFormLayout;
    felder->addRow(lblName, txtName);
    felder->addRow(lblKontakt, cboKontakt);
    felder->addRow(lblSchluss, txtSchluss);
    felder->addRow(lblBetrag, txtBetrag);
    felder->addRow(lblTitel, txtTitel);
    felder->addRow(QStringLiteral("Typ"), cboTyp);
    felder->addRow(QStringLiteral("Kostenträger"), cboKosten);
    felder->addRow(QStringLiteral("Inhaber"), cboInhaber);
    felder->addRow(QStringLiteral("Initiator"), cboInitiator);
    felder->addRow(QStringLiteral("Art"), cboArt);
    felder->addRow(QStringLiteral("Familie"), cboFamilie);
    auto* links = new QVBoxLayout;
    links->addWidget(eltern);
    links->addWidget(Opt[0]);
    links->addWidget(Opt[1]);
    links->addWidget(lstOpportunities, 1);
    auto* seitenLayout = new QHBoxLayout(seite);
    seitenLayout->addLayout(links, 1);
    seitenLayout->addLayout(felder, 1);

    auto* hinweis = new QLabel(
        QStringLiteral("Das Angebot/Rechnung/Auftrag wird nun als PDF im CRM-System veröffentlicht."), this);
    hinweis->setWordWrap(true);
    Cmd[0] = new QPushButton(QStringLiteral("&Ok"), this);
    Cmd[1] = new QPushButton(QStringLiteral("&Abbrechen"), this);
    for (int i = 0; i < 2; ++i) Cmd[i]->setObjectName(QStringLiteral("Cmd_%1").arg(i));
    Cmd[0]->setDefault(true);
    auto* knoepfe = new QHBoxLayout;
    knoepfe->addWidget(hinweis, 1);
    knoepfe->addWidget(Cmd[0]);
    knoepfe->addWidget(Cmd[1]);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(reiter, 1);
    layout->addLayout(knoepfe);
    resize(720, 440);

    // One change of option fires toggled for both buttons, so the handler runs twice. That does no
    // harm, as it derives everything from the current state.
    for (QRadioButton* o : Opt) connect(o, &QRadioButton::toggled, this, [this] { OptionenSchalten(); });
    connect(lstOpportunities, &QListWidget::itemClicked, this, [this] {
        if (Opt[1]->isEnabled()) Opt[1]->setChecked(true);
    });
    connect(txtName, &QLineEdit::textEdited, this, [this] {
        if (Opt[0]->isEnabled()) Opt[0]->setChecked(true);
    });
    // Entry 1 exists only when a delivery match code was given, so every other index means the
    // main one. The activated signal comes from the user's choice, not from setCurrentIndex;
    // geladen_ also keeps the handler quiet until Laden is through.
    zk::ConnectCommand(cboAccount, &QComboBox::activated, this, [this](int i) {
        if (geladen_) LoadAccount(i == 1 ? lieferMatch_ : match_);
    });
    // Acts on key code 113 without shift and lets all other keys pass. Both arguments are
    // references, so setting keyCode to 0 tells the field that the key is used up. An empty result
    // from the date search leaves the typed date as it was.
    txtSchluss->keyDownHandler = [this](qint16& keyCode, qint16& shift) {
        if (keyCode != 113 || shift != 0) return;
        keyCode = 0;
        qint32 x = zk::DialogTwips::Twips(txtSchluss->width());
        qint32 y = 0;
        const QString datum = Call02Bas::DatumSuchen(txtSchluss->boxText(), txtSchluss, 2, x, y);
        if (!datum.isEmpty()) txtSchluss->setBoxText(datum);
    };
    zk::ConnectCommand(Cmd[0], &QPushButton::clicked, this, [this] { Ok(); });
    zk::ConnectCommand(Cmd[1], &QPushButton::clicked, this, [this] { done(2); });
    // Opt[0] was checked before the handlers were connected, so the matching state has to be set
    // once by hand.
    OptionenSchalten();
    BIBModul01::L_FormAnpassen(*this);
}

CRMOpportunityFrm::~CRMOpportunityFrm() = default;

// A window may be shown more than once; geladen_ makes sure that a later show does not overwrite
// what the user has entered.
void CRMOpportunityFrm::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    if (!geladen_) Laden();
}

// Takes over the caller's values, so all setters must have been called before. Defaults go in
// first and wished entries after them, since each later selection replaces the earlier one. The
// account comes last, and geladen_ is set only when everything is in place.
void CRMOpportunityFrm::Laden() {
    if (geladen_) return;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    // The destructor restores the cursor on every way out of the method, which keeps Qt's stack of
    // override cursors balanced.
    struct Zeiger {
        ~Zeiger() { QApplication::restoreOverrideCursor(); }
    } zeiger;
    BIBModul01::L_FormZentrieren(*this);
    txtBetrag->setText(zk::crm::ZahlText(BIBModul01::RundenNachText(betrag_, QStringLiteral("2"))));
    if (!schluss_.isEmpty()) txtSchluss->setBoxText(schluss_);
    cboTyp->clear();
    cboTyp->addItems({QStringLiteral("Neues Geschäft"), QStringLiteral("Bestehendes Geschäft")});
    // "Neues Geschäft" is the fallback: it stays selected when typ_ matches neither entry.
    cboTyp->setCurrentIndex(0);
    SelectListEntry(*cboTyp, typ_);
    FillFromPicklist(*cboKosten, Auswahl(crm_, CRMPicklistArt::CostObject));
    FillFromPicklist(*cboFamilie, Auswahl(crm_, CRMPicklistArt::Family));
    FillFromPicklist(*cboInitiator, Auswahl(crm_, CRMPicklistArt::Initiator));
    FillFromPicklist(*cboArt, Auswahl(crm_, CRMPicklistArt::OpportunityType));
    // These selections come after the picklists are filled and override their defaults. A label
    // the system doesn't offer changes nothing, so the default remains.
    SelectListEntry(*cboFamilie, QStringLiteral("Velmar"));
    SelectListEntry(*cboInitiator, QStringLiteral("Velmar intern"));
    SelectListEntry(*cboArt, QStringLiteral("Lizenz"));
    cboAccount->clear();
    // The order matters: the handler of cboAccount takes index 0 as match_ and index 1 as
    // lieferMatch_.
    cboAccount->addItem(match_);
    if (!lieferMatch_.isEmpty()) cboAccount->addItem(lieferMatch_);
    cboAccount->setCurrentIndex(0);
    cboInhaber->clear();
    // One row per user in the order Users gives them; Owner turns the row number back into an id
    // and needs that same order. If the users can't be read, the box stays empty.
    QList<zk::crm::CRMUserEntry> benutzer;
    if (crm_ && crm_->Users(benutzer))
        for (const zk::crm::CRMUserEntry& u : benutzer)
            cboInhaber->addItem(
                zk::AppHelper::FillPlaceholders(QStringLiteral("{1} {2}"), {u.FirstName, u.LastName}));
    // Qt selects the first entry by itself when an empty box gets items. Clearing the selection
    // prevents the first user from becoming owner without a choice.
    cboInhaber->setCurrentIndex(-1);
    LoadAccount(match_);
    geladen_ = true;
}

// Appends without clearing, so it expects an empty box. A negative default index means the
// picklist names none, and the selection is left alone.
void CRMOpportunityFrm::FillFromPicklist(QComboBox& liste,
                                         const std::optional<zk::crm::CRMPicklist>& auswahl) {
    if (!auswahl) return;
    liste.addItems(zk::crm::AuswahlTexte(*auswahl));
    if (const int i = zk::crm::AuswahlVorgabe(*auswahl); i >= 0) liste.setCurrentIndex(i);
}

// The comparison itself is done by ListenEintragWaehlen on the plain texts; a negative result
// keeps the present selection.
void CRMOpportunityFrm::SelectListEntry(QComboBox& liste, const QString& text) {
    QStringList texte;
    for (int i = 0; i < liste.count(); ++i) texte << liste.itemText(i);
    if (const int i = zk::crm::ListenEintragWaehlen(texte, text); i >= 0) liste.setCurrentIndex(i);
}

// Empties everything from the previous account first, so that a failed or empty look-up can't
// leave old ids behind the lists. Of several accounts found only the first is used, here and in
// Account and Opportunity.
void CRMOpportunityFrm::LoadAccount(const QString& match) {
    konten_.clear();
    kontakte_.clear();
    lstOpportunities->clear();
    cboKontakt->clear();
    lblName1->clear();
    lblName2->clear();
    if (crm_) {
        if (const zk::crm::CrmErgebnis e = crm_->FindAccountsByMatch(match, konten_); !e)
            BIBModul01::GlobalErrorMessage(1, e.beschreibung,
                                           QStringLiteral("CRMOpportunityFrm.LoadAccount"));
    }
    // A reported error and an empty result end the same way: the fields and "&Ok" are disabled.
    // cboAccount is not in the list, so the user can still try the other match code.
    const bool gefunden = !konten_.isEmpty();
    for (QWidget* w :
         std::initializer_list<QWidget*>{Opt[0], Opt[1], txtName, lblName, txtSchluss, lblSchluss, txtTitel,
                                         lblTitel, Cmd[0], lstOpportunities, cboKontakt, lblKontakt, cboTyp})
        w->setEnabled(gefunden);
    if (!gefunden) {
        zk::MsgBox(
            zk::AppHelper::FillPlaceholders(
                QStringLiteral("Zum Match dieses Angebots existiert kein Account im CRM!\n\nUm ein Angebot "
                               "veröffentlichen zu können muss der entsprechende Account existieren."),
                {}),
            zk::MsgStyle::vbExclamation, QStringLiteral("Kein Account gefunden"));
        return;
    }
    const zk::crm::CRMAccount& konto = konten_.first();
    lblName1->setText(konto.Name);
    lblName2->setText(konto.Name2);
    // Adds a row even when an opportunity can't be read, with an empty text. Skipping it would
    // shift the rows after it: if the second of three ids failed, row 1 would show the third
    // opportunity while Opportunity still fetched the second.
    for (const QString& id : konto.OpportunityIds) {
        std::optional<zk::crm::CRMOpportunity> o;
        crm_->GetOpportunity(id, o);
        lstOpportunities->addItem(o ? o->Name : QString());
    }
    // Replacing is preselected as soon as the account has an opportunity; otherwise that option is
    // locked and a new one is the only choice.
    if (lstOpportunities->count() > 0) {
        lstOpportunities->setCurrentRow(0);
        Opt[1]->setEnabled(true);
        Opt[1]->setChecked(true);
    } else {
        lstOpportunities->setEnabled(false);
        Opt[1]->setEnabled(false);
        Opt[0]->setChecked(true);
    }
    // Kept in step with the rows of cboKontakt, because MainContactId uses the row as index into
    // kontakte_.
    kontakte_ = konto.Contacts;
    for (const zk::crm::CRMContact& k : kontakte_) cboKontakt->addItem(zk::crm::KontaktText(k));
    cboKontakt->setCurrentIndex(zk::crm::HauptkontaktVorwahl(kontakte_));
    // Needed even after setChecked above: a button that was already checked sends no toggled, and
    // the loop has just enabled the fields of both options.
    OptionenSchalten();
}

// With both options disabled there is no account to work on, and the fields must stay disabled.
// Otherwise name and contact belong to a new opportunity and the list to an existing one.
void CRMOpportunityFrm::OptionenSchalten() {
    if (!Opt[0]->isEnabled() && !Opt[1]->isEnabled()) return;
    const bool neu = Opt[0]->isChecked();
    for (QWidget* w : std::initializer_list<QWidget*>{txtName, lblName, lblKontakt, cboKontakt})
        w->setEnabled(neu);
    lstOpportunities->setEnabled(!neu && Opt[1]->isEnabled());
}

bool CRMOpportunityFrm::Neu() const { return Opt[0]->isChecked(); }

// Reads the controls at the moment of the call and asks the session again for picklist values, the
// owner and the existing opportunity. That opportunity is fetched only for a replacement; for a
// new one bestehende stays as constructed.
zk::crm::ChancenAntwort CRMOpportunityFrm::Antwort() const {
    zk::crm::ChancenAntwort a;
    a.neu = Neu();
    a.name = oppTitle();
    if (const auto k = Account()) a.kontoId = k->Id;
    a.schlusstermin = oppCloseDate();
    a.titel = title();
    a.typ = typ();
    a.costObject = CostObject();
    a.initiator = Initiator();
    a.opportunityType = OpportunityType();
    a.family = Family();
    a.ownerId = Owner();
    a.mainContactId = MainContactId();
    if (!a.neu) a.bestehende = Opportunity();
    return a;
}

// Incomplete input keeps the window open with the entries intact; only a complete answer closes it
// with 1.
void CRMOpportunityFrm::Ok() {
    if (zk::crm::EingabeFehlt(Antwort())) {
        zk::MsgBox(QStringLiteral("Fehlende Eingaben - bitte prüfen."), zk::MsgStyle::vbInformation,
                   QStringLiteral("Eingabe"));
        return;
    }
    done(1);
}

// Every way of closing ends here. Any code but 1 counts as cancelled, for example the 0 that
// QDialog::reject passes on Escape, which becomes 2.
void CRMOpportunityFrm::done(int r) {
    ergebnis_ = r == 1 ? 1 : 2;
    QDialog::done(ergebnis_);
}

// Parses the text box, not betrag_, so a value from setAmount shows up here only after Laden. The
// getters for close date and type work the same way.
double CRMOpportunityFrm::amount() const { return zk::crm::BetragAusText(txtBetrag->text()); }
QString CRMOpportunityFrm::oppCloseDate() const { return txtSchluss->boxText(); }
QString CRMOpportunityFrm::typ() const { return cboTyp->currentText(); }
QString CRMOpportunityFrm::oppTitle() const { return txtName->text(); }
QString CRMOpportunityFrm::title() const { return txtTitel->text(); }

std::optional<zk::crm::CRMAccount> CRMOpportunityFrm::Account() const {
    if (konten_.isEmpty()) return std::nullopt;
    return konten_.first();
}

// The row is an index into the first account's OpportunityIds: row 2 fetches the third id. No
// selection gives row -1 and thus nothing, as does a failed read.
std::optional<zk::crm::CRMOpportunity> CRMOpportunityFrm::Opportunity() const {
    const int zeile = lstOpportunities->currentRow();
    if (konten_.isEmpty() || !crm_ || zeile < 0 || zeile >= konten_.first().OpportunityIds.size())
        return std::nullopt;
    std::optional<zk::crm::CRMOpportunity> o;
    if (!crm_->GetOpportunity(konten_.first().OpportunityIds[zeile], o)) return std::nullopt;
    return o;
}

QString CRMOpportunityFrm::MainContactId() const {
    const int i = cboKontakt->currentIndex();
    return i >= 0 && i < kontakte_.size() ? kontakte_[i].Id : QString();
}

// Translates the visible label into the stored value through a newly requested picklist; no
// selection or an unreadable list gives an empty string.
QString CRMOpportunityFrm::AuswahlWert(const QComboBox& liste, CRMPicklistArt art) const {
    if (liste.currentIndex() < 0) return {};
    const std::optional<zk::crm::CRMPicklist> auswahl = Auswahl(crm_, art);
    return auswahl ? auswahl->ValueOfLabel(liste.currentText()) : QString();
}

QString CRMOpportunityFrm::CostObject() const { return AuswahlWert(*cboKosten, CRMPicklistArt::CostObject); }
QString CRMOpportunityFrm::Initiator() const { return AuswahlWert(*cboInitiator, CRMPicklistArt::Initiator); }
QString CRMOpportunityFrm::OpportunityType() const {
    return AuswahlWert(*cboArt, CRMPicklistArt::OpportunityType);
}
QString CRMOpportunityFrm::Family() const { return AuswahlWert(*cboFamilie, CRMPicklistArt::Family); }

// Looks the row up in a newly requested user list, so the names in the box and this list must have
// the same order. The size check covers a list that has become shorter.
QString CRMOpportunityFrm::Owner() const {
    const int i = cboInhaber->currentIndex();
    QList<zk::crm::CRMUserEntry> benutzer;
    if (i < 0 || !crm_ || !crm_->Users(benutzer) || i >= benutzer.size()) return {};
    return benutzer[i].Id;
}

namespace modZk4_01 {

// The form lives on the stack and outlasts its closing, which is why its controls can still be
// read below. It gets only a raw pointer; `verbindung` remains the owner and must stay alive while
// the window runs.
std::optional<zk::crm::CRMOpportunity> CRMSelectOpportunityDlg(
    const QString& match, std::unique_ptr<zk::crm::CrmVerbindung>& verbindung, bool* istNeu, QString* titel,
    double* betrag, int schlussTag, const QString& lieferMatch) {
    const QString quelle = QStringLiteral("CRMSelectOpportunityDlg");
    if (!verbindung) {
        BIBModul01::GlobalErrorMessage(91, QStringLiteral("Keine CRM-Verbindung"), quelle);
        return std::nullopt;
    }
    CRMOpportunityFrm frm;
    frm.setVerbindungZeiger(verbindung.get());
    frm.setMatchCode(match);
    if (betrag) frm.setAmount(*betrag);
    if (schlussTag > 0) frm.setOppCloseDate(BIBModul01::NumToDate(schlussTag));
    frm.setLieferMatch(lieferMatch);
    zk::Interaction::current().runWindow(frm);
    if (frm.dialogResult() != 1) return std::nullopt;
    const zk::crm::ChancenAntwort antwort = frm.Antwort();
    // Checked again although Ok has done so, because Antwort has just asked the session anew and a
    // read that worked before may fail now.
    if (zk::crm::EingabeFehlt(antwort)) return std::nullopt;
    std::optional<zk::crm::CRMOpportunity> o = zk::crm::ChanceAusAntwort(antwort, verbindung, quelle);
    if (!o) return std::nullopt;
    // The outputs are written only once the opportunity exists, so a cancel or an error leaves the
    // caller's values unchanged. `betrag` serves both ways: as the amount proposed above and as
    // the one entered here.
    if (istNeu) *istNeu = antwort.neu;
    if (titel) *titel = frm.title();
    if (betrag) *betrag = frm.amount();
    return o;
}

}  // namespace modZk4_01
