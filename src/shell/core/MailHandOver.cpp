#include "shell/core/MailHandOver.h"

#include "base/core/AppHelper.h"
#include "base/core/FolderSettings.h"
#include "base/core/ProgramIdentity.h"
#include "base/core/ProgramModes.h"
#include "base/core/TextCatalogue.h"
#include "base/diag/ErrorReport.h"
#include "base/diag/Trace.h"
#include "base/platform/Interaction.h"
#include "base/platform/Registry.h"
#include "shell/core/ExternalPrograms.h"

namespace MailHandOverDetail {

const QString kModul = QStringLiteral("BIBModul01");
const QString kWebSite = QStringLiteral("https://www.velmar.example");

// How long the hand-over waits for the mail command's answer. Most mail
// programs take the message and let the command end at once; one that keeps
// it waiting counts as having taken the message.
constexpr int kWarteMs = 5000;

// The answer of the hand-over: 1 handed over, 0 failed (the mail command
// cannot tell a cancel by the user). The mail command's own exit codes (file
// not found, no mail program, the action failed) count as failures.
int SendMail(const QStringList& argumente) {
    zk::ExternalPrograms& programme = zk::ExternalPrograms::current();
    const QString befehl = programme.findProgram(QStringLiteral("xdg-email"));
    if (befehl.isEmpty()) return 0;
    const int code = programme.startAndWait(befehl, argumente, kWarteMs);
    return code == 0 || code == zk::ExternalPrograms::kLaeuftNoch ? 1 : 0;
}

// The mail command ends each line of the body with its own line end: the
// body goes to it with plain line feeds, or a CR LF would arrive as CR CR LF.
QString MitZeilenvorschub(QString text) {
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    text.replace(u'\r', u'\n');
    return text;
}

}  // namespace MailHandOverDetail

namespace BIBModul01 {

QString ProgrammVersionText() {
    QString t = zk::programIdentity().gProgName + QStringLiteral(" 7.2 ");
    if (zk::programModes().gInternModus) {
        if (zk::folderSettings().glExePf.contains(QStringLiteral("ÖNA2063-2020")))
            t += QStringLiteral(" (ÖN A 2063:2021)");
        else if (zk::folderSettings().glExePf.contains(QStringLiteral("Main")))
            t += QStringLiteral(" (Main)");
    }
    return t;
}

QString StandardSignatur() {
    return zk::Txt(19035) + u' ' + ProgrammVersionText() + QStringLiteral(" (Build ") +
           QStringLiteral("%1").arg(zk::programIdentity().gVersionRevision, 3, 10, QChar(u'0')) +
           QStringLiteral(")\r\n") + zk::Txt(19040) + u' ' + MailHandOverDetail::kWebSite;
}

QStringList EMailArgumente(const QStringList& anhaenge, const QString& empfaenger, const QString& betreff,
                           const QString& text) {
    QStringList a{QStringLiteral("--utf8")};
    if (!betreff.isEmpty()) a << QStringLiteral("--subject") << betreff;
    if (!text.isEmpty()) a << QStringLiteral("--body") << MailHandOverDetail::MitZeilenvorschub(text);
    for (const QString& datei : anhaenge)
        if (!datei.trimmed().isEmpty()) a << QStringLiteral("--attach") << datei;
    // The recipient goes as the value of "--to", so that no address is ever
    // read as an option (the mail command knows no "--" end of options).
    if (!empfaenger.trimmed().isEmpty()) a << QStringLiteral("--to") << empfaenger.trimmed();
    return a;
}

bool EMailVersand(const QStringList& anhaenge, const QString& empfaenger, const QString& betreff,
                  QString& text, bool mitSignatur) {
    using namespace MailHandOverDetail;
    Trace(kModul, QStringLiteral("EMailVersand()"), 1);
    if (mitSignatur) {
        QString signatur = Reg_GetValue(HKEY_CURRENT_USER, zk::programIdentity().gCommonKey,
                                        QStringLiteral("EMailSignatur"), QString())
                               .toString()
                               .trimmed();
        if (signatur.isEmpty()) signatur = StandardSignatur();
        text = text + QStringLiteral("\r\n\r\n") + signatur;
    }
    const int code = SendMail(EMailArgumente(anhaenge, empfaenger, betreff, text));
    switch (code) {
        case 1:
            Trace(kModul, QStringLiteral("Sending mail succeded."), 4);
            LogEvent(703, kModul, betreff);
            return true;
        case 0:
            Trace(kModul, QStringLiteral("Error sending mail. Code=0"), 4);
            zk::MsgBox(zk::Txt(31330), zk::MsgStyle::vbCritical, zk::Txt(780));
            return false;
        case -1: Trace(kModul, QStringLiteral("User canceled."), 4); return false;
        default: Trace1(kModul, QStringLiteral("Error sending mail. Code={1}"), code, 4); return false;
    }
}

}  // namespace BIBModul01
