// "Serien-E-Mail senden": the serial-letter run's mail window. The run hands
// over its text server (property "Orvadis") and its recipients
// (AddDestination) and shows the window modally; the user sets the subject,
// the mail type and formats, further attachments and a mail text, the
// engine and the server, and sends a test mail or all mails. The logic lives
// in mail/core (ADRMailLogik); this window shows it.
//
// While a run is active, Esc and closing act as "&Abbrechen" once it is
// enabled and are ignored before; the window closes only after the run has
// returned.
#pragma once

#include <QDialog>

#include <memory>

#include "addressprint/core/SerienbriefFenster.h"
#include "mail/core/ADRMailLogik.h"

class QCheckBox;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QRadioButton;
class QStackedWidget;
class QTabBar;
class QTreeWidget;

namespace zk::richtext {
class RichTextControl;
}

class ADRMailFrm : public QDialog, private zk::mail::MailView {
    Q_OBJECT
    Q_PROPERTY(zk::textserver::TextServer* Orvadis READ Orvadis WRITE setOrvadis)
public:
    explicit ADRMailFrm(QWidget* parent = nullptr, zk::mail::SendEngines::SmtpFactory smtp = {});
    ~ADRMailFrm() override;

    zk::textserver::TextServer* Orvadis() const { return logik_->Orvadis(); }
    void setOrvadis(zk::textserver::TextServer* s) { logik_->setOrvadis(s); }
    Q_INVOKABLE void AddDestination(const QString& address, const QString& name);
    Q_INVOKABLE void RemoveAllDestinations() { logik_->RemoveAllDestinations(); }
    void FinishLog() { logik_->log().FinishLog(); }
    void ShowLog() { logik_->log().ShowLog(); }
    zk::mail::ADRMailLogik& logik() { return *logik_; }
    // Shows the attachment list of the logic.
    void showAttachments();

    // Shows the page of a tab key ("GENERAL" .. "SETTINGS").
    void ShowPage(const QString& key);
    QString currentPage() const;

    QLabel* L[13] = {};
    QLineEdit* Im[3] = {};
    QTabBar* TabStrip1 = nullptr;
    QStackedWidget* pages = nullptr;
    QWidget* Panels[5] = {};
    QGroupBox* Frm[5] = {};
    QRadioButton* optMailType[2] = {};
    QRadioButton* optMailFormat[3] = {};
    QRadioButton* optSBDocFormat[4] = {};
    QRadioButton* optSendEngine[3] = {};
    QTreeWidget* ListViewAttachments = nullptr;
    zk::richtext::RichTextControl* TxMailText = nullptr;
    QLabel *lblNumDests = nullptr, *lblNumSentMails = nullptr, *lblNumSendFailures = nullptr,
           *lblNumSkippedDests = nullptr;
    QProgressBar* ProgressBar1 = nullptr;
    QPushButton* cmd[11] = {};

protected:
    void showEvent(QShowEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    void reject() override;

private:
    // MailView
    void selectTab(const QString& key) override;
    void focusServer() override;
    void showCounters(const QString& d, const QString& s, const QString& f, const QString& k) override;
    void showStatus(const QString& caption) override;
    void setRunButtons(Buttons state) override;
    void setProgress(int maximum, int value) override;
    void processEvents() override;
    void busy(bool on) override;
    QByteArray mailText(int formatCode) override;
    QString mailPlainText() override;
    void logButton(bool enabled) override;

    QWidget* generalPage();
    QWidget* attachmentPage();
    QWidget* textPage();
    QWidget* statePage();
    QWidget* settingsPage();
    void BuildTabs();
    void takeValues();
    void mailTypeClicked();
    void engineClicked();
    void CmdAddAttachmentProc();
    void CmdRemoveAttachmentProc();
    void CmdEditTextProc();
    void CmdLoadTextProc();
    void CmdSaveTextProc();
    void advancedSettings();
    void run(bool all);
    void finish();
    void updateSaveButton();
    void showBox(const zk::mail::MailMessageBox& box);

    std::unique_ptr<zk::mail::ADRMailLogik> logik_;
    bool loaded_ = false;
    bool closed_ = false;
    bool closeAfterRun_ = false;
};
