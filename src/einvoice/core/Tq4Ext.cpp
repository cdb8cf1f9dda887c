// The e-invoice object: the call of the document printer and its outcome.
#include "einvoice/core/Tq4Ext.h"

#include "base/core/CurrentProject.h"
#include "base/core/TextCatalogue.h"
#include "base/diag/Trace.h"
#include "base/platform/Interaction.h"

QString CreateFileNameFromNr(const QString& nr) {
    static const QString kZeichen = QStringLiteral("[]\\\\/:?*^\"<>|");
    QString name = nr;
    for (const QChar c : kZeichen) name.replace(c, QLatin1Char('_'));
    return name;
}

Tq4Ext::Tq4Ext(QString projekt) : projekt_(std::move(projekt)) {}

ERechnungErgebnis Tq4Ext::ErstelleERechnung(const QString& projekt, const QString& pdfDatei, qint32 satzNr,
                                            const std::vector<ERechnungUstGruppe>& ust,
                                            const QString& waehrung,
                                            const std::vector<ERechnungPosition>& positionen) {
    Q_UNUSED(projekt);
    Q_UNUSED(pdfDatei);
    Q_UNUSED(satzNr);
    Q_UNUSED(ust);
    Q_UNUSED(waehrung);
    Q_UNUSED(positionen);
    ERechnungErgebnis ergebnis;
    ergebnis.meldung = zk::Txt(96500);
    BIBModul01::Trace(QStringLiteral("Tq4Ext"), ergebnis.meldung, 2);
    zk::MsgBox(ergebnis.meldung, zk::MsgStyle::vbExclamation, zk::Txt(96501));
    return ergebnis;
}

namespace Call02Bas {

std::unique_ptr<Tq4Ext> InitTq4Ext() {
    const QString projekt = zk::currentProject().gProjekt;
    if (projekt.isEmpty()) {
        BIBModul01::Trace2(QStringLiteral("Call02Bas"), QStringLiteral("Error: {1} - {2}"), 91,
                           zk::Txt(96502), 2);
        return nullptr;
    }
    return std::make_unique<Tq4Ext>(projekt);
}

}  // namespace Call02Bas
