// The window "In CRM veröffentlichen": before a quote, order or invoice is
// published, the user decides whether a new opportunity is created for the
// customer's account or an existing one of it is replaced, and fills in its
// fields. The caller sets the logged-on session (SalesForceLib, a pointer),
// the match codes, the amount, the close date and the type to preselect, and
// reads the answer after the window closes (DialogResult 1 OK, 2 cancelled).
//
// modZk4_01::CRMSelectOpportunityDlg prepares the window, shows it and
// turns the answer into the opportunity to publish.
#pragma once

#include <memory>
#include <optional>

#include <QDialog>

#include "crm/core/CrmChancenAuswahl.h"
#include "crm/core/CrmObjekte.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;

namespace zk {
class MaskedLineEdit;
}
namespace zk::crm {
class CrmVerbindung;
}

class CRMOpportunityFrm : public QDialog {
    Q_OBJECT
    Q_PROPERTY(void* SalesForceLib READ verbindungZeiger WRITE setVerbindungZeiger)
    Q_PROPERTY(QString MatchCode READ matchCode WRITE setMatchCode)
    Q_PROPERTY(QString LieferMatch READ lieferMatch WRITE setLieferMatch)
    Q_PROPERTY(double Amount READ amount WRITE setAmount)
    Q_PROPERTY(QString OppCloseDate READ oppCloseDate WRITE setOppCloseDate)
    Q_PROPERTY(QString typ READ typ WRITE setTyp)
    Q_PROPERTY(int DialogResult READ dialogResult)
    Q_PROPERTY(QString OppTitle READ oppTitle)
    Q_PROPERTY(QString Title READ title)
public:
    explicit CRMOpportunityFrm(QWidget* parent = nullptr);
    ~CRMOpportunityFrm() override;

    void* verbindungZeiger() const { return crm_; }
    void setVerbindungZeiger(void* v) { crm_ = static_cast<zk::crm::CrmVerbindung*>(v); }
    QString matchCode() const { return match_; }
    void setMatchCode(const QString& m) { match_ = m; }
    QString lieferMatch() const { return lieferMatch_; }
    void setLieferMatch(const QString& m) { lieferMatch_ = m; }
    double amount() const;
    void setAmount(double betrag) { betrag_ = betrag; }
    QString oppCloseDate() const;
    void setOppCloseDate(const QString& datum) { schluss_ = datum; }
    QString typ() const;
    void setTyp(const QString& typ) { typ_ = typ; }
    int dialogResult() const { return ergebnis_; }
    QString oppTitle() const;
    QString title() const;

    // The found account (item 0 of the last look-up) and the chosen existing
    // opportunity, read afresh; nothing when there is none.
    std::optional<zk::crm::CRMAccount> Account() const;
    std::optional<zk::crm::CRMOpportunity> Opportunity() const;
    QString MainContactId() const;
    // The stored values of the chosen labels, empty without a choice.
    QString CostObject() const;
    QString Initiator() const;
    QString OpportunityType() const;
    QString Family() const;
    QString Owner() const;
    // Whether "Neue Opportunity erstellen" is chosen.
    bool Neu() const;
    // The answer as the opportunity routines take it.
    zk::crm::ChancenAntwort Antwort() const;

    // Fills the window from the caller's values (done when it is first shown).
    void Laden();
    bool geladen() const { return geladen_; }

    QComboBox* cboAccount = nullptr;  // "Matchcode"
    QLabel* lblName1 = nullptr;
    QLabel* lblName2 = nullptr;
    QRadioButton* Opt[2] = {};  // "Neue Opportunity erstellen", "Bestehende Opportunity ersetzen"
    QListWidget* lstOpportunities = nullptr;
    QLabel* lblName = nullptr;
    QLineEdit* txtName = nullptr;
    QLabel* lblKontakt = nullptr;
    QComboBox* cboKontakt = nullptr;
    QLabel* lblSchluss = nullptr;
    zk::MaskedLineEdit* txtSchluss = nullptr;
    QLineEdit* txtBetrag = nullptr;
    QLabel* lblTitel = nullptr;
    QLineEdit* txtTitel = nullptr;
    QComboBox* cboTyp = nullptr;
    QComboBox* cboKosten = nullptr;
    QComboBox* cboInhaber = nullptr;
    QComboBox* cboInitiator = nullptr;
    QComboBox* cboArt = nullptr;
    QComboBox* cboFamilie = nullptr;
    QPushButton* Cmd[2] = {};  // "&Ok", "&Abbrechen"

    void done(int r) override;

protected:
    void showEvent(QShowEvent* e) override;

private:
    void LoadAccount(const QString& match);
    static void FillFromPicklist(QComboBox& liste, const std::optional<zk::crm::CRMPicklist>& auswahl);
    static void SelectListEntry(QComboBox& liste, const QString& text);
    void OptionenSchalten();
    void Ok();
    QString AuswahlWert(const QComboBox& liste, zk::crm::CRMPicklistArt art) const;

    zk::crm::CrmVerbindung* crm_ = nullptr;
    QString match_;
    QString lieferMatch_;
    double betrag_ = 0.0;
    QString schluss_;
    QString typ_;
    int ergebnis_ = 2;
    QList<zk::crm::CRMAccount> konten_;
    QList<zk::crm::CRMContact> kontakte_;
    bool geladen_ = false;
};

namespace modZk4_01 {

// Shows the window for the customer `match` over the logged-on `verbindung`
// and gives the opportunity to publish: a new one created (with its main
// contact's role; `istNeu` true) or an existing one given the new fields,
// not stored (`istNeu` false). The attachment title and the amount the user
// gave go to `titel` and `betrag` when asked. `schlussTag` is a day number
// (0: none). Nothing when the user cancelled (the outputs stay untouched)
// or an error occurred (reported).
std::optional<zk::crm::CRMOpportunity> CRMSelectOpportunityDlg(
    const QString& match, std::unique_ptr<zk::crm::CrmVerbindung>& verbindung, bool* istNeu = nullptr,
    QString* titel = nullptr, double* betrag = nullptr, int schlussTag = 0,
    const QString& lieferMatch = QString());

}  // namespace modZk4_01
