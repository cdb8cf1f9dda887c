// The serial e-mail window's logic without widgets: its fields, the tabs per
// mail type, the option groups and their format codes, the handler of each
// merged letter, the checks, the sending run with its counters, progress and
// log, and the messages of the two send commands. The window (mail/ui)
// shows it through MailView.
//
// Merged letters and their copies exist only in the window's private folder
// (PrivaterOrdner.h): each recipient's attached copy in a folder of its own,
// every step checked, a failed step a failed mail with nothing sent.
#pragma once

#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <vector>

#include "mail/core/MailAnlagen.h"
#include "mail/core/MailEinstellungen.h"
#include "mail/core/PrivaterOrdner.h"
#include "mail/core/SendeEngines.h"
#include "mail/core/SendeProtokoll.h"
#include "textserver/core/TextServerSink.h"

namespace zk::textserver {
class TextServer;
}

namespace zk::mail {

// What the run asks of the window.
class MailView {
public:
    virtual ~MailView() = default;
    virtual void selectTab(const QString& key) = 0;
    virtual void focusServer() = 0;
    // The four counters (empty texts before the first run).
    virtual void showCounters(const QString& dests, const QString& sent, const QString& failed,
                              const QString& skipped) = 0;
    virtual void showStatus(const QString& caption) = 0;
    enum class Buttons { Idle, Merging, Sending };
    virtual void setRunButtons(Buttons state) = 0;
    virtual void setProgress(int maximum, int value) = 0;
    virtual void processEvents() = 0;
    virtual void busy(bool on) = 0;
    // The mail text in a format code (1, 5, 4) and as plain text.
    virtual QByteArray mailText(int formatCode) = 0;
    virtual QString mailPlainText() = 0;
    virtual void logButton(bool enabled) = 0;
};

// The view of a window that is not shown (tests of the logic, the benchmark).
class NoMailView : public MailView {
public:
    void selectTab(const QString&) override {}
    void focusServer() override {}
    void showCounters(const QString&, const QString&, const QString&, const QString&) override {}
    void showStatus(const QString&) override {}
    void setRunButtons(Buttons) override {}
    void setProgress(int, int) override {}
    void processEvents() override {}
    void busy(bool) override {}
    QByteArray mailText(int) override { return text; }
    QString mailPlainText() override { return QString::fromLatin1(text); }
    void logButton(bool) override {}
    QByteArray text;
};

// Why the encrypted connection to the SMTP server `server` failed, from the
// connection's message `said`, as the user is told it: the usual certificate
// faults (self-signed, expired, unknown authority, another name) in German
// alone; another one in the general sentence with the connection's own
// message, the one detail that may then help.
QString EncryptionFailureText(const QString& server, const QString& said);

struct MailMessageBox {
    int text = 0;    // 0: no message
    QString filled;  // the text with its placeholders filled
    int title = 0;
    int style = 0;
};

class ADRMailLogik : public zk::textserver::TextServerSink {
public:
    struct Destination {
        QString address, name;
    };

    explicit ADRMailLogik(MailView& view, SendEngines::SmtpFactory smtp = {});
    ~ADRMailLogik() override;

    // The caller's hand-over.
    void setOrvadis(zk::textserver::TextServer* server) { orvadis_ = server; }
    zk::textserver::TextServer* Orvadis() const { return orvadis_; }
    void AddDestination(const QString& address, const QString& name);
    void RemoveAllDestinations();
    const QList<Destination>& Destinations() const { return destinations_; }
    int DestinationCount() const { return int(destinations_.size()); }

    // Opening: the private folder, the settings, the sender.
    void Open(const std::array<bool, 3>& enginesEnabled);
    // Closing: the settings saved, the private folder removed.
    void Close();

    // The tabs for the mail type, by key.
    static QStringList BuildTabs(int mailType);
    // The window's caption (text 27415 with the count).
    QString Caption() const;

    // The window's values.
    QString subject, attachmentName, DefaultAttachmentName;
    int mailType = 0, mailFormat = 0, docFormat = 0;
    MailSettings settings;
    QString SenderName, SenderAddress;
    AttachmentList attachments;
    bool CancelRequested = false;
    bool running() const { return running_; }
    // The letter format of the per-letter handler: the body format in mail
    // type 0, the attachment format in type 1.
    int DocFormatCode() const;

    // The per-letter handler (bound to the text server during the merge).
    void AfterLetterPrinted(int letter, qint32& value, bool& cancel) override;
    const std::vector<QString>& LetterFiles() const { return letterFiles_; }
    // Writes the letter just merged; the text server's SaveLetter unless a
    // test puts a failing writer in its place.
    std::function<bool(const QString& file, int format)> letterWriter;

    bool CheckInputs();
    int InternalSendMails(const QList<Destination>& list);
    void InitProgress(int n);
    void StepProgress(int i);
    void ShowRunStatus(const QString& status);

    // The commands and their messages.
    MailMessageBox CmdSendAllProc();
    MailMessageBox CmdSendTestMailProc();
    static MailMessageBox SendAllMessage(int result);
    static MailMessageBox TestMailMessage(int result);

    SendingLog& log() { return log_; }
    SendEngines& engines() { return engines_; }
    const PrivateFolder* privateFolder() const { return folder_.get(); }
    // The progress bar as the run left it.
    int progressMaximum() const { return progressMax_; }
    int progressValue() const { return progressValue_; }

private:
    void WriteLogLine(const QString& text, bool bold = false, bool newPage = false);
    // A yes/no question; `title` kWindowTitle gives it the window's title.
    static constexpr int kWindowTitle = 0;
    bool ask(int text, const QString& filled, int title);
    QString letterCopy(int m, const QString& name, QString& error);
    void counters();
    int endStopped(int result, const QString& closing);

    MailView& view_;
    zk::textserver::TextServer* orvadis_ = nullptr;
    QList<Destination> destinations_;
    std::vector<QString> letterFiles_;
    std::unique_ptr<PrivateFolder> folder_;
    SendingLog log_;
    SendEngines engines_;
    bool running_ = false;
    int sent_ = 0, failed_ = 0, skipped_ = 0;
    double progressFactor_ = 1;
    int progressMax_ = 0, progressValue_ = 0;
};

}  // namespace zk::mail
