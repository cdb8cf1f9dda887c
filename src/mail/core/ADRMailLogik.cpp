#include "mail/core/ADRMailLogik.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cmath>

#include "base/core/AppHelper.h"
#include "base/core/FolderSettings.h"
#include "base/core/ProgramIdentity.h"
#include "base/core/TextCatalogue.h"
#include "base/diag/ErrorReport.h"
#include "base/diag/Trace.h"
#include "base/mail/MailAddress.h"
#include "base/mail/SmtpEngine.h"
#include "base/platform/Interaction.h"
#include "base/platform/Registry.h"
#include "mail/core/MailFormate.h"
#include "textserver/core/TextServer.h"

namespace zk::mail {
namespace {

const QString kModul = QStringLiteral("ADRMailFrm");

QString fill(int number, const QVariantList& values) {
    return zk::AppHelper::FillPlaceholders(zk::Txt(number), values);
}

QString now() { return QDateTime::currentDateTime().toString(QStringLiteral("dd.MM.yyyy hh:mm:ss")); }

QString userValue(const char* name) {
    return BIBModul01::Reg_GetValue(BIBModul01::HKEY_CURRENT_USER, zk::programIdentity().gCommonKey,
                                    QString::fromLatin1(name), QString())
        .toString();
}

void setUserValue(const char* name, const QString& value) {
    BIBModul01::Reg_SetValue(BIBModul01::HKEY_CURRENT_USER, zk::programIdentity().gCommonKey,
                             QString::fromLatin1(name), value);
}

std::optional<QString> input(int caption, int prompt, int maxLength, bool secret = false) {
    zk::InputRequest r;
    r.title = zk::Txt(caption);
    r.prompt = zk::Txt(prompt);
    r.maxLength = maxLength;
    r.secret = secret;
    std::optional<QString> a = zk::Interaction::current().inputBox(r);
    if (a) *a = a->trimmed();
    return a;
}

// What the probe of the SMTP server found, and what the server needs.
QString ProbeFailureText(const QString& server, ProbeFailure failure, const QString& said) {
    switch (failure) {
        case ProbeFailure::InvalidAddress: return fill(86564, {server});
        case ProbeFailure::NoAnswer: return fill(86560, {server});
        case ProbeFailure::NoEncryption: return fill(86561, {server});
        case ProbeFailure::EncryptionFailed:
            return fill(86562, {server, EncryptionFailureText(server, said)});
        case ProbeFailure::LogOnRefused: return fill(86563, {server, said});
        case ProbeFailure::None:
        case ProbeFailure::Other: break;
    }
    return fill(27730, {server, said});
}

}  // namespace

QString EncryptionFailureText(const QString& server, const QString& said) {
    const auto hat = [&said](const char* teil) {
        return said.contains(QLatin1String(teil), Qt::CaseInsensitive);
    };
    if (hat("self-signed") || hat("self signed")) return zk::Txt(86568);
    if (hat("certificate has expired") || hat("certificate expired")) return zk::Txt(86569);
    if (hat("unable to get local issuer") || hat("unable to get issuer") || hat("unknown ca"))
        return zk::Txt(86570);
    if (hat("subject name") || hat("host name") || hat("hostname"))
        return fill(86571, {server.section(u':', 0, 0).trimmed()});
    return fill(86572, {said.trimmed()});
}

ADRMailLogik::ADRMailLogik(MailView& view, SendEngines::SmtpFactory smtp)
    : DefaultAttachmentName(zk::Txt(23815)), view_(view), engines_(std::move(smtp)) {
    log_.onButtonState = [this](bool on) { view_.logButton(on); };
}

ADRMailLogik::~ADRMailLogik() {
    if (orvadis_ && running_) orvadis_->Unbind(this);
}

void ADRMailLogik::AddDestination(const QString& address, const QString& name) {
    destinations_.append({address, name});
}

void ADRMailLogik::RemoveAllDestinations() { destinations_.clear(); }

void ADRMailLogik::Open(const std::array<bool, 3>& enginesEnabled) {
    attachmentName = DefaultAttachmentName;
    mailType = mailFormat = docFormat = 0;
    folder_ = std::make_unique<PrivateFolder>(zk::folderSettings().glTmpPf);
    LoadMailSettings(settings, enginesEnabled);
    SenderName = userValue("UsrName");
    SenderAddress = userValue("UserEmail").trimmed();
    view_.showCounters({}, {}, {}, {});
    view_.logButton(false);
}

void ADRMailLogik::Close() {
    SaveMailSettings(settings);
    folder_.reset();
}

QStringList ADRMailLogik::BuildTabs(int mailType) {
    QStringList t{QStringLiteral("GENERAL"), QStringLiteral("ATTACHMENT")};
    if (mailType != 0) t << QStringLiteral("TEXT");
    t << QStringLiteral("STATE") << QStringLiteral("SETTINGS");
    return t;
}

QString ADRMailLogik::Caption() const { return fill(27415, {DestinationCount()}); }

int ADRMailLogik::DocFormatCode() const {
    return mailType == 0 ? BodyFormatCode(mailFormat) : zk::mail::DocFormatCode(docFormat);
}

void ADRMailLogik::WriteLogLine(const QString& text, bool bold, bool newPage) {
    log_.WriteLogLine(text, true, bold, newPage);
}

void ADRMailLogik::AfterLetterPrinted(int letter, qint32& value, bool& cancel) {
    Q_UNUSED(value)
    const QString file = folder_ ? folder_->newFileName() : QString();
    if (!file.isEmpty()) {
        WriteLogLine(fill(27535, {letter}));
        const bool written = letterWriter ? letterWriter(file, DocFormatCode())
                                          : orvadis_ && orvadis_->SaveLetter(file, DocFormatCode());
        const bool saved = written && QFileInfo::exists(file);
        if (saved && letter >= 1 && size_t(letter) < letterFiles_.size()) {
            letterFiles_[size_t(letter)] = file;
            WriteLogLine(fill(27540, {letter}));
        } else {
            QFile::remove(file);
            WriteLogLine(fill(27545, {letter}));
        }
    }
    StepProgress(letter);
    view_.processEvents();
    cancel = CancelRequested;
}

bool ADRMailLogik::ask(int text, const QString& filled, int title) {
    zk::MessageRequest r;
    r.text = filled.isEmpty() ? zk::Txt(text) : filled;
    r.title = title == kWindowTitle ? Caption() : zk::Txt(title);
    r.style = zk::MsgStyle::vbYesNo | (title == 780 ? zk::MsgStyle::vbQuestion : zk::MsgStyle::vbExclamation);
    return zk::Interaction::current().messageBox(r) == zk::MsgAnswer::vbYes;
}

bool ADRMailLogik::CheckInputs() {
    if (subject.isEmpty() && !ask(27645, {}, 780)) return false;
    for (const AttachmentEntry& e : attachments.entries())
        if (!QFileInfo::exists(e.path) && !ask(27650, fill(27650, {e.path}), 780)) return false;
    if (mailType == 1) {
        if (attachmentName.isEmpty()) {
            if (!ask(27655, {}, 780)) return false;
            attachmentName = DefaultAttachmentName;
        }
        if (view_.mailPlainText().trimmed().isEmpty() && !ask(27660, {}, 780)) return false;
    }
    if (settings.Engine != 0) return true;
    if (settings.SmtpServer.trimmed().isEmpty()) {
        view_.selectTab(QStringLiteral("SETTINGS"));
        zk::MsgBox(zk::Txt(27665), zk::MsgStyle::vbOKOnly | zk::MsgStyle::vbExclamation, Caption());
        view_.focusServer();
        return false;
    }
    if (SenderName.trimmed().isEmpty()) {
        if (!ask(27670, {}, kWindowTitle)) return false;
        const std::optional<QString> n = input(27675, 27681, 40);
        if (!n || n->isEmpty()) return false;
        SenderName = *n;
        setUserValue("UsrName", SenderName);
    }
    if (SenderAddress.trimmed().isEmpty()) {
        if (!ask(27685, zk::Txt(27685) + u' ' + zk::Txt(27690), kWindowTitle)) return false;
        const std::optional<QString> a = input(27695, 27700, 60);
        if (!a || a->isEmpty()) return false;
        SenderAddress = *a;
        setUserValue("UserEmail", SenderAddress);
    }
    MailAuth& auth = settings.auth;
    if (auth.AuthenticationNeeded) {
        const bool smtp = auth.AuthenticationMode == 0;
        QString& pw = smtp ? auth.SmtpPassword : auth.PopPassword;
        const bool kept = smtp ? auth.SaveSmtpPassword : auth.SavePopPassword;
        // Without a secret service nothing is kept: the password is asked.
        if (pw.trimmed().isEmpty() && (!kept || !PasswordsCanBeKept())) {
            zk::InputRequest r;
            r.title = zk::Txt(26555);
            r.prompt = zk::Txt(smtp ? 29340 : 29345);
            r.maxLength = 255;
            r.secret = true;
            const std::optional<QString> p = zk::Interaction::current().inputBox(r);
            if (!p || p->isEmpty()) return false;
            pw = *p;
        }
    }
    return true;
}

void ADRMailLogik::InitProgress(int n) {
    progressFactor_ = n / 32768.0 >= 1 ? n / 32768.0 : 1;
    progressMax_ = int(std::lround(n / progressFactor_));
    progressValue_ = 0;
    view_.setProgress(progressMax_, 0);
}

void ADRMailLogik::StepProgress(int i) {
    progressValue_ = std::min(progressMax_, int(std::lround(i / progressFactor_)));
    view_.setProgress(progressMax_, progressValue_);
}

void ADRMailLogik::ShowRunStatus(const QString& status) {
    view_.showStatus(zk::Txt(27525) + QStringLiteral(" - ") + status);
}

void ADRMailLogik::counters() {
    view_.showCounters(QString::number(DestinationCount()), QString::number(sent_), QString::number(failed_),
                       QString::number(skipped_));
}

int ADRMailLogik::endStopped(int result, const QString& closing) {
    view_.busy(false);
    view_.setRunButtons(MailView::Buttons::Idle);
    WriteLogLine(closing);
    log_.FinishLog();
    running_ = false;
    return result;
}

// The recipient's letter copied under the attachment name into a folder of
// its own; empty with `error` set when any step failed.
QString ADRMailLogik::letterCopy(int m, const QString& name, QString& error) {
    const QString source = size_t(m) < letterFiles_.size() ? letterFiles_[size_t(m)] : QString();
    if (source.isEmpty() || !QFileInfo::exists(source)) {
        error = zk::Txt(85520);
        return {};
    }
    const QString folder = folder_ ? folder_->newSubfolder(QStringLiteral("Anlage")) : QString();
    if (folder.isEmpty()) {
        error = zk::Txt(85521);
        return {};
    }
    const QString target = folder + name;
    const bool copied = QFile::copy(source, target);
    BIBModul01::TraceWrite3(kModul, QStringLiteral("CopyFile({1}, {2})={3}"), source, target, copied ? 1 : 0);
    if (!copied || QFileInfo(target).size() != QFileInfo(source).size()) {
        QFile::remove(target);
        error = fill(85522, {name});
        return {};
    }
    return target;
}

int ADRMailLogik::InternalSendMails(const QList<Destination>& list) {
    CancelRequested = false;
    const int n = int(list.size());
    if (n < 1) return -2;
    if (!CheckInputs()) return -1;
    running_ = true;
    view_.selectTab(QStringLiteral("STATE"));
    sent_ = failed_ = skipped_ = 0;
    view_.showCounters(QString::number(n), QStringLiteral("0"), QStringLiteral("0"), QStringLiteral("0"));
    log_.StartLog();
    WriteLogLine(fill(27705, {now()}), true);
    WriteLogLine(fill(27710, {n}));
    WriteLogLine(fill(27715, {zk::Txt(mailType == 0 ? 27455 : 27460)}));
    WriteLogLine(QString());
    ShowRunStatus(zk::Txt(27720));

    const int engine = settings.Engine;
    const QString server = settings.SmtpServer;
    QString name = SafeFileName(attachmentName, DefaultAttachmentName);
    QByteArray body;
    if (mailType == 1) {
        name += DocExtension(docFormat);
        body = view_.mailText(BodyFormatCode(mailFormat));
    }
    const int t = attachments.count() + (mailType == 1 ? 1 : 0);
    QStringList paths, names;
    if (t >= 1) {
        WriteLogLine(QString());
        WriteLogLine(zk::Txt(27635) + u':');
        for (const AttachmentEntry& e : attachments.entries()) {
            paths << e.path;
            names << e.name;
            WriteLogLine(QStringLiteral("    - ") + e.path);
        }
        WriteLogLine(QString());
        if (mailType == 1) {
            paths << QString();
            names << name;
        }
    }
    view_.setRunButtons(MailView::Buttons::Merging);

    if (engine == 0) {
        ShowRunStatus(zk::Txt(27725));
        view_.busy(true);
        std::unique_ptr<SmtpEngine> probe = engines_.NewSmtpEngine();
        QString said;
        probe->Error = [&said](const QString& t) { said = t; };
        const bool answered = probe->ProbeServer(server);
        view_.busy(false);
        if (!answered) {
            ShowRunStatus(zk::Txt(27735));
            view_.selectTab(QStringLiteral("SETTINGS"));
            zk::MsgBox(ProbeFailureText(server, probe->lastProbeFailure(), said),
                       zk::MsgStyle::vbOKOnly | zk::MsgStyle::vbExclamation, Caption());
            view_.focusServer();
            return endStopped(-1, zk::Txt(27735) + u' ' + server);
        }
    }

    ShowRunStatus(zk::Txt(27740));
    WriteLogLine(fill(27745, {n}), true);
    letterFiles_.assign(size_t(n) + 1, QString());
    InitProgress(n);
    int merged = 0;
    if (orvadis_) {
        orvadis_->Bind(this);
        merged = orvadis_->PrintLetters(n);
        orvadis_->Unbind(this);
    }
    if (merged != 1) {
        WriteLogLine(zk::Txt(merged == -1 ? 27750 : 27755));
        for (const QString& f : letterFiles_)
            if (!f.isEmpty()) QFile::remove(f);
        return endStopped(merged == -1 ? -1 : 0, QString());
    }

    engines_.OpenEngine(engine);
    ShowRunStatus(zk::Txt(27760));
    WriteLogLine(zk::Txt(27760), true, true);
    InitProgress(n);
    view_.setRunButtons(MailView::Buttons::Sending);
    int result = 1;
    SmtpValues values{server, SenderName, SenderAddress, settings.auth};
    for (int m = 1; m <= n; ++m) {
        const Destination& d = list.at(m - 1);
        const QString N = zk::mail::HeaderText(d.name);
        const QString A = d.address;
        bool passOver = false;
        QString failure;
        if (mailType == 0) {
            const QString file = letterFiles_[size_t(m)];
            if (file.isEmpty()) {
                WriteLogLine(fill(27770, {N}));
                passOver = true;
            } else if (QFileInfo(file).size() == 0) {
                WriteLogLine(fill(27765, {N}));
                passOver = true;
            } else {
                QFile f(file);
                if (f.open(QIODevice::ReadOnly)) body = f.readAll();
                if (f.error() != QFileDevice::NoError) failure = fill(85523, {f.errorString()});
            }
        }
        if (!passOver) {
            view_.processEvents();
            if (A.trimmed().isEmpty()) {
                ++skipped_;
                counters();
                WriteLogLine(fill(27790, {N}));
            } else {
                WriteLogLine(fill(27775, {N, A}));
                if (!IsPlainAddress(A.trimmed())) failure = zk::Txt(85524);
                if (failure.isEmpty() && mailType == 1) {
                    view_.processEvents();
                    paths.last() = letterCopy(m, names.last(), failure);
                }
                int sentOk = 0;
                if (failure.isEmpty()) {
                    OutgoingMail mail{N, A, zk::mail::HeaderText(subject), body, mailFormat, paths, names};
                    sentOk = engines_.Send(engine, mail, values, failure);
                }
                if (sentOk == 1) {
                    WriteLogLine(fill(27785, {N, A}));
                    ++sent_;
                } else {
                    WriteLogLine(fill(27780, {N, A, failure}));
                    ++failed_;
                    result = -3;
                }
                counters();
            }
        }
        StepProgress(m);
        view_.processEvents();
        if (CancelRequested) {
            result = -1;
            break;
        }
    }
    engines_.CloseEngine(engine);
    for (const QString& f : letterFiles_)
        if (!f.isEmpty()) QFile::remove(f);
    if (mailType == 1 && folder_) {
        // The copies of the letters go with their folders.
        for (const QString& sub : QDir(folder_->path()).entryList({QStringLiteral("Anlage*")}, QDir::Dirs))
            QDir(folder_->path() + sub).removeRecursively();
    }
    // The finished and the cancelled run have texts of their own (the catalogue's 1350 is a legend caption).
    ShowRunStatus(zk::Txt(CancelRequested ? 86567 : 85990));
    view_.setRunButtons(MailView::Buttons::Idle);
    WriteLogLine(QString());
    WriteLogLine(now() + u' ' + zk::Txt(27795), true);
    WriteLogLine(zk::Txt(23990), true);
    WriteLogLine(fill(27800, {n}));
    WriteLogLine(fill(27805, {sent_}));
    WriteLogLine(fill(27810, {failed_}));
    WriteLogLine(fill(27815, {skipped_}));
    log_.FinishLog();
    running_ = false;
    return result;
}

MailMessageBox ADRMailLogik::SendAllMessage(int r) {
    const int warn = zk::MsgStyle::vbExclamation;
    switch (r) {
        case 1: return {27615, zk::Txt(27615), 27416, zk::MsgStyle::vbInformation};
        case -3: return {27625, zk::Txt(27625), 1110, warn};
        case -2: return {27600, zk::Txt(27600), 1110, warn};
        case -1: return {27620, zk::Txt(27620), 1110, warn};
        default: return {27610, fill(27610, {r}), 1110, warn};
    }
}

MailMessageBox ADRMailLogik::TestMailMessage(int r) {
    const int warn = zk::MsgStyle::vbExclamation;
    switch (r) {
        case 1: return {27595, zk::Txt(27595), 27416, zk::MsgStyle::vbInformation};
        case -3: return {27605, zk::Txt(27605), 1110, warn};
        case -2: return {27600, zk::Txt(27600), 1110, warn};
        case -1: return {};
        default: return {27610, fill(27610, {r}), 1110, warn};
    }
}

MailMessageBox ADRMailLogik::CmdSendAllProc() { return SendAllMessage(InternalSendMails(destinations_)); }

MailMessageBox ADRMailLogik::CmdSendTestMailProc() {
    zk::InputRequest r;
    r.title = zk::Txt(27585);
    r.prompt = zk::Txt(27590);
    r.defaultText = settings.TestAddress;
    r.maxLength = 60;
    const std::optional<QString> a = zk::Interaction::current().inputBox(r);
    const QString address = a ? a->trimmed() : QString();
    if (address.isEmpty()) return {};
    settings.TestAddress = address;
    return TestMailMessage(InternalSendMails({{address, address}}));
}

}  // namespace zk::mail
