/*
 * Adds the serial mail window, its authentication dialog and the signature window to the gallery,
 * and then the calendar and contacts entries, so one call registers both groups. The mail window
 * gets one entry per page, all built by the same function with a different page key. Sample
 * counters and attachments are put in directly; no mail is sent.
 */
#include "mail/gallery/SerienMailGalerie.h"

#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QTabBar>
#include <QTreeWidget>

#include "mail/gallery/KalenderKontakteGalerie.h"
#include "mail/ui/ADRMailFrm.h"
#include "mail/ui/ADRMailOptFrm.h"
#include "mail/ui/frmEMailSignatur.h"
#include "richtext/ui/RichTextControl.h"
#include "shell/hooks/ShellHooks.h"
#include "ui/core/WindowGallery.h"

namespace {

// The mail window with three recipients on page `key`, in attachment mode
// so that every page is offered.
std::unique_ptr<QObject> MailWindow(const QString& key) {
    auto w = std::make_unique<ADRMailFrm>();
    w->AddDestination(QStringLiteral("anna.berger@kunde.at"), QStringLiteral("Anna Berger"));
    // A recipient without an address. It fits the sample counters below: 3 recipients, 2 sent, 0
    // failed, 1 skipped.
    w->AddDestination(QString(), QStringLiteral("Bau GmbH"));
    w->AddDestination(QStringLiteral("office@huber-bau.at"), QStringLiteral("Huber Bau"));
    w->Im[0]->setText(QStringLiteral("Angebot Dachsanierung"));
    // Switching the mail type makes the window rebuild its tabs. This must come before the search
    // for `key`, or the attachment tab might not be there yet.
    w->optMailType[1]->setChecked(true);
    w->optSBDocFormat[3]->setChecked(true);
    w->TxMailText->setText(QStringLiteral("Sehr geehrte Damen und Herren,\n\nanbei unser Angebot."));
    // The entry goes straight into the logic's list, which does not update the window, so
    // showAttachments has to follow.
    w->logik().attachments.add({QStringLiteral("/home/buero/Dokumente/Preisliste 2025.pdf")});
    w->showAttachments();
    w->lblNumDests->setText(QStringLiteral("3"));
    w->lblNumSentMails->setText(QStringLiteral("2"));
    w->lblNumSendFailures->setText(QStringLiteral("0"));
    w->lblNumSkippedDests->setText(QStringLiteral("1"));
    // Looks for the tab by its stored key, since its position depends on the mail type. An unknown
    // key leaves the current tab as it is.
    for (int i = 0; i < w->TabStrip1->count(); ++i)
        if (w->TabStrip1->tabData(i).toString() == key) w->TabStrip1->setCurrentIndex(i);
    return w;
}

}  // namespace

void SerienMailGalerie(zk::ShellHooks& shell) {
    zk::WindowGallery& g = shell.gallery();
    g.add(QStringLiteral("ADRMailFrm"), [] { return MailWindow(QStringLiteral("GENERAL")); });
    g.add(QStringLiteral("ADRMailFrm: Anlagen"), [] { return MailWindow(QStringLiteral("ATTACHMENT")); });
    g.add(QStringLiteral("ADRMailFrm: Mailtext"), [] { return MailWindow(QStringLiteral("TEXT")); });
    g.add(QStringLiteral("ADRMailFrm: Status"), [] { return MailWindow(QStringLiteral("STATE")); });
    g.add(QStringLiteral("ADRMailFrm: Einstellungen"), [] { return MailWindow(QStringLiteral("SETTINGS")); });
    g.add(QStringLiteral("ADRMailOptFrm"), [] {
        auto w = std::make_unique<ADRMailOptFrm>();
        // Only these fields are set; the others keep the defaults of MailAuth.
        zk::mail::MailAuth a;
        a.AuthenticationNeeded = true;
        a.SmtpUserName = QStringLiteral("buero@huber-bau.at");
        a.PopServer = QStringLiteral("pop.huber-bau.at");
        w->setValues(a);
        return w;
    });
    g.add(QStringLiteral("frmEMailSignatur"), [] { return std::make_unique<frmEMailSignatur>(); });
    KalenderKontakteGalerie(g);
}
