// The window "CRM-Objekt Informationen": one account and one opportunity as
// they stand in the customer relationship system, each opened in the
// browser or handed to another owner (the account's sales representative,
// "VP", or the opportunity's owner), the new one told by mail if wished.
//
// The caller sets AccountId, OpportunityId, SForceApi (a logged-on session,
// or none: the window logs on itself), ActiveTab and
// AutoLoadOpportunityAccount, then runs the window; it loads when shown.
#pragma once

#include <array>
#include <memory>

#include <QDialog>

#include "crm/core/CrmObjekte.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QPushButton;
class QTabWidget;
class QToolButton;

namespace zk::crm {
class CrmVerbindung;
}

class CRMInfoFrm : public QDialog {
    Q_OBJECT
    Q_PROPERTY(QString AccountId MEMBER AccountId)
    Q_PROPERTY(QString OpportunityId MEMBER OpportunityId)
    Q_PROPERTY(void* SForceApi READ sForceApi WRITE setSForceApi)
    Q_PROPERTY(int ActiveTab MEMBER ActiveTab)
    Q_PROPERTY(bool AutoLoadOpportunityAccount MEMBER AutoLoadOpportunityAccount)
public:
    explicit CRMInfoFrm(QWidget* parent = nullptr);
    ~CRMInfoFrm() override;

    QString AccountId;
    QString OpportunityId;
    int ActiveTab = 0;
    bool AutoLoadOpportunityAccount = false;
    void* sForceApi() const { return api_; }
    void setSForceApi(void* api) { api_ = static_cast<zk::crm::CrmVerbindung*>(api); }

    // Loads the users and both records (done once, when first shown).
    void Laden();
    void ShowAccount();
    void ShowOpportunity();
    void ChangeAccountOwner();
    void ChangeOpportunityOwner();

    QTabWidget* SSTab = nullptr;
    std::array<QLabel*, 8> lblAccount{};
    std::array<QLabel*, 9> lblOpportunity{};
    std::array<QLabel*, 8> capAccount{};
    std::array<QLabel*, 9> capOpportunity{};
    QToolButton* cmdBrowseForAccount = nullptr;
    QToolButton* cmdBrowseForOpportunity = nullptr;
    QComboBox* ComboAccountInhaber = nullptr;
    QComboBox* ComboOpportunityInhaber = nullptr;
    QPushButton* cmdChangeAccountInhaber = nullptr;
    QPushButton* CmdChangeOpportunityInhaber = nullptr;
    QCheckBox* ChkNotifyAccountInhaber = nullptr;
    QCheckBox* ChkNotifyOpportunityInhaber = nullptr;
    QPushButton* cmdClose = nullptr;

protected:
    void showEvent(QShowEvent* e) override;

private:
    QWidget* Reiter(bool konto);
    void Oeffnen(const QString& id);
    void Mitteilen(const QString& art, const QString& id, const QString& name, const QString& email);

    zk::crm::CrmVerbindung* api_ = nullptr;
    std::unique_ptr<zk::crm::CrmVerbindung> eigene_;  // the window's own session
    QList<zk::crm::CRMUserEntry> alle_;
    QList<zk::crm::CRMUserEntry> besitzer_;
    bool geladen_ = false;
};

namespace modZk4_01 {

// Shows the information window modally with these settings.
void ShowCRMInfo(const QString& kontoId, const QString& chanceId, bool kontoDerChance,
                 zk::crm::CrmVerbindung* verbindung, int reiter);

}  // namespace modZk4_01
