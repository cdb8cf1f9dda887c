// The invoice by e-mail: the invoice, recipient and text.
#include "statistics/core/RechnungsMail.h"

#include <QDir>

#include "addresses/core/ADRV3Cls.h"
#include "documents/core/ListenSuche.h"
#include "einvoice/core/Tq4Ext.h"
#include "grid/core/GridModel.h"
#include "statistics/core/FibuExport.h"

namespace zk::statistics {

int MailZeile(zk::grid::GridModel& liste) {
    int gefunden = 0, anzahl = 0;
    for (int r = 1; r <= liste.maxRows(); ++r) {
        if (!liste.marked(r) || liste.rowHidden(r)) continue;
        ++anzahl;
        gefunden = r;
    }
    if (anzahl > 1 || liste.markedCount() > 1) return 0;
    if (anzahl == 1) return gefunden;
    const int aktiv = liste.activeRow();
    if (aktiv < 1 || aktiv > liste.maxRows()) return 0;
    liste.setMarked(aktiv, true);
    return aktiv;
}

QString MailEmpfaenger(const QString& kdNr) {
    qint32 satz = modZk4_01::AdresseVorhanden(kdNr);
    if (satz <= 0) return {};
    ADRV3Cls a;
    if (!a.OpenADR(102)) return {};
    a.GetADR(satz);
    QString empfaenger = a.Email();
    qint16 n = 0;
    a.GetAnspPers(n);
    for (int i = 1; i <= n; ++i) {
        if (a.apKenn(i) == QLatin1String("RE")) {
            empfaenger = a.ApEmail(i);
            break;
        }
    }
    a.CloseADR();
    return empfaenger.trimmed();
}

std::optional<MailAbsender> MailAbsenderLesen(QStringList& fehlt) {
    MailAbsender a{FibuWert(QStringLiteral("MailAbsenderFirma")), FibuWert(QStringLiteral("MailSignatur"))};
    if (a.firma.isEmpty()) fehlt << QStringLiteral("MailAbsenderFirma");
    if (a.signatur.isEmpty()) fehlt << QStringLiteral("MailSignatur");
    if (!fehlt.isEmpty()) return std::nullopt;
    a.signatur.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    a.signatur.replace(QStringLiteral("\\n"), QStringLiteral("\n"));
    a.signatur.replace(QStringLiteral("\n"), QStringLiteral("\r\n"));
    return a;
}

QString MailBetreff(const QString& nr, const MailAbsender& a) {
    return QStringLiteral("Rechnung ") + nr.trimmed() + QStringLiteral(", ") + a.firma;
}

QString MailText(const MailAbsender& a) {
    return QStringLiteral(
               "Sehr geehrte Damen und Herren\r\n\r\nwir verweisen höflich auf die Rechnung im "
               "Anhang.\r\n\r\nMit freundlichen Grüßen\r\n\r\n") +
           a.signatur;
}

QString MailPdfPfad(const QString& ordner, const QString& nr) {
    return QDir(ordner).filePath(::CreateFileNameFromNr(nr.trimmed()) + QStringLiteral(".pdf"));
}

}  // namespace zk::statistics
