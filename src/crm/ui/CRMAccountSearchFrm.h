// The dialog "CRM Account-Prüfung": before an address is created or linked,
// the user searches the customer relationship system by company name and
// takes the marked account, states that none fits, or cancels. The window
// runner's result is the dialog's: 0 cancelled, 1 "Kein passender Eintrag",
// 2 "Markierten Eintrag übernehmen" (offered only while a row is marked).
//
// The caller sets the logged-on session (CRMVerbindung, a pointer) and reads
// Account (the taken account's id) or konto().
#pragma once

#include <optional>

#include <QDialog>

#include "crm/core/CrmObjekte.h"

class QLabel;
class QLineEdit;
class QPushButton;
class QTreeWidget;

namespace zk::crm {
class CrmVerbindung;
}

class CRMAccountSearchFrm : public QDialog {
    Q_OBJECT
    Q_PROPERTY(void* CRMVerbindung READ verbindungZeiger WRITE setVerbindungZeiger)
    Q_PROPERTY(QString Account READ accountId)
    Q_PROPERTY(int DialogResult READ dialogResult)
public:
    explicit CRMAccountSearchFrm(QWidget* parent = nullptr);
    ~CRMAccountSearchFrm() override;

    void setVerbindung(zk::crm::CrmVerbindung* v) { crm_ = v; }
    void* verbindungZeiger() const { return crm_; }
    void setVerbindungZeiger(void* v) { crm_ = static_cast<zk::crm::CrmVerbindung*>(v); }

    // The search of the term (button "&Suchen").
    void SearchForAccountProc();

    const std::optional<zk::crm::CRMAccount>& konto() const { return konto_; }
    QString accountId() const { return konto_ ? konto_->Id : QString(); }
    int dialogResult() const { return ergebnis_; }

    QLabel* L0 = nullptr;
    QLabel* L1 = nullptr;
    QLineEdit* txtCompanyName = nullptr;
    QPushButton* Cmd0 = nullptr;  // "&Suchen"
    QTreeWidget* ListViewResults = nullptr;
    QPushButton* Cmd3 = nullptr;  // "Markierten Eintrag übernehmen"
    QPushButton* Cmd2 = nullptr;  // "Kein passender Eintrag"
    QPushButton* Cmd1 = nullptr;  // "&Abbrechen"

    void done(int r) override;

private:
    zk::crm::CrmVerbindung* crm_ = nullptr;
    QList<zk::crm::CRMAccount> treffer_;
    std::optional<zk::crm::CRMAccount> konto_;
    int ergebnis_ = 0;
};
