/*
 * Turns the invoice of one list row into a PDF and passes it on as a mail attachment. Showing the
 * widget queues ausfuehren(), which settles everything that can stop the run (list, mode, row,
 * sender, invoice record) before the print object is started. Recipient, file name and subject are
 * all taken from the one header read for that row.
 */
#include "statistics/ui/RechnungsMailLauf.h"

#include <QFileInfo>
#include <QTimer>

#include "addresses/core/ADRV3ClsIntern.h"
#include "base/core/FolderSettings.h"
#include "base/core/TextCatalogue.h"
#include "base/diag/Trace.h"
#include "base/platform/Interaction.h"
#include "base/platform/Progress.h"
#include "base/records/DocumentRecords.h"
#include "base/storage/ChannelIo.h"
#include "docprint/core/Zk4DruckenCls.h"
#include "documents/core/DokumentListenFenster.h"
#include "documents/core/DruckAuswahlListe.h"
#include "documents/core/ListenSuche.h"
#include "grid/core/GridModel.h"
#include "shell/core/MailHandOver.h"
#include "statistics/core/RechnungsMail.h"

namespace S = zk::statistics;

RechnungsMailLauf::RechnungsMailLauf(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("Zk4RechListeFrm.SendEMail"));
    setAttribute(Qt::WA_DontShowOnScreen);
}

void RechnungsMailLauf::showEvent(QShowEvent* e) {
    QWidget::showEvent(e);
    // Queued so that showEvent is finished before messages or printing start; hide() follows on
    // every way out of ausfuehren().
    QTimer::singleShot(0, this, [this] {
        (void)ausfuehren();
        hide();
    });
}

QString RechnungsMailLauf::ausfuehren() {
    auto* liste = dynamic_cast<zk::DokumentListenFenster*>(liste_.data());
    if (!liste) return {};
    if (!ADRV3ClsIntern::IntLizVWLesen()) {
        zk::MsgBox(zk::Txt(88008), zk::MsgStyle::vbExclamation, QStringLiteral("Achtung"));
        return {};
    }
    zk::grid::GridModel& ss = liste->SS();
    const int zeile = S::MailZeile(ss);
    // Grid rows count from 1 here, so a smaller number means no row to mail, and the run ends
    // quietly.
    if (zeile < 1) return {};
    BIBModul01::TraceWrite(QStringLiteral("Zk4RechListeFrm"), QStringLiteral("SendEMail()"));
    QStringList fehlt;
    const auto absender = S::MailAbsenderLesen(fehlt);
    // `fehlt` is filled by the call above with what the sender data lacks; the message lists the
    // entries joined by commas, so two of them read as "a, b".
    if (!absender) {
        zk::MsgBox(zk::Txt(88011).arg(fehlt.join(QStringLiteral(", "))), zk::MsgStyle::vbExclamation,
                   QStringLiteral("Achtung"));
        return {};
    }
    // The invoice of the row by its number, wherever another desk moved it; a gone one is named.
    qint32 satz = 0;
    const std::optional<modZk4_01::DokumentKopf> gelesen =
        modZk4_01::KopfVonZeile(ss, zeile, 101, liste->KopfKanal(), satz);
    if (!gelesen) return {};
    // The same bytes are laid out again as an invoice header, which gives the customer number for
    // the recipient and the invoice number for file name and subject.
    const GLTyp::RechnungKopf kopf = GLTyp::RechnungKopf::fromBytes(gelesen->bytes());
    zk::Progress::current().StatusBar_Handler(zk::StatusAction::StartProgress, 0, 0,
                                              QStringLiteral("E-Mail wird erstellt ..."));
    // Laid out unseen, of this one row only, as the filing does.
    zk::docprint::Zk4DruckenCls druck;
    druck.Zk4DruckStart(modZk4_01::DokumentDerZeile(ss, zeile), 2, false, false, false);
    const QString empfaenger = S::MailEmpfaenger(kopf.KdNr.trimmed());
    const QString pdf = S::MailPdfPfad(zk::folderSettings().glExpPf, kopf.Nr);
    const bool gespeichert = druck.PPSaveDocumentAsPDF(pdf);
    // Quit comes before the outcome is tested, so the print object is ended and the progress
    // display closed after a failed save too.
    druck.PPQuit();
    zk::Progress::current().StatusBar_Handler(zk::StatusAction::EndProgress, 0, 0, QString());
    const QFileInfo info(pdf);
    // The reported success alone is not enough: if the save says true but the file has 0 bytes,
    // the message appears and no mail is made.
    if (!gespeichert || !info.exists() || info.size() == 0) {
        zk::MsgBox(zk::Txt(88012).arg(pdf), zk::MsgStyle::vbExclamation, QStringLiteral("Achtung"));
        return {};
    }
    QString text = S::MailText(*absender);
    (void)BIBModul01::EMailVersand({pdf}, empfaenger, S::MailBetreff(kopf.Nr, *absender), text, false);
    BIBModul01::TraceWrite(QStringLiteral("Zk4RechListeFrm"), QStringLiteral("~SendEMail()"));
    return pdf;
}
