// One invoice by e-mail: which invoice (one serves print, name and
// recipient: the single marked visible row, else the active row, which is
// then marked), its recipient (the address's e-mail, or that of the first
// contact person marked "RE"), the subject and body, the PDF's name. The
// sender's company name and signature are machine-wide values under the
// program key ("MailAbsenderFirma", "MailSignatur"; none is built in).
#pragma once

#include <QString>
#include <QStringList>

#include <optional>

namespace zk::grid {
class GridModel;
}

namespace zk::statistics {

// The row of the invoice to mail; 0 when more than one row is marked.
int MailZeile(zk::grid::GridModel& liste);

// The recipient of customer `kdNr` from the address store; empty when none.
QString MailEmpfaenger(const QString& kdNr);

struct MailAbsender {
    QString firma, signatur;
};
// The sender, or the names of the missing values in `fehlt`.
std::optional<MailAbsender> MailAbsenderLesen(QStringList& fehlt);

QString MailBetreff(const QString& nr, const MailAbsender& a);
QString MailText(const MailAbsender& a);
// The PDF in the export folder `ordner` for invoice `nr`.
QString MailPdfPfad(const QString& ordner, const QString& nr);

}  // namespace zk::statistics
