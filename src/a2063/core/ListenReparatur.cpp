// Repair of paragraphs inside list items.
#include "a2063/core/ListenReparatur.h"

#include "base/core/ProgramModes.h"
#include "base/diag/Trace.h"
#include "base/platform/Interaction.h"

namespace zk::a2063 {

QString RepairTextabsatzInListe(QString text, const QString& tag, const QString& posNr) {
    const QString modul = QStringLiteral("ABFComCls");
    BIBModul01::Trace(modul, QStringLiteral("RepairTextabsatzInListe$"), 4);
    const QString auf = QStringLiteral("<") + tag + QStringLiteral(">");
    const QString zu = QStringLiteral("</") + tag + QStringLiteral(">");
    // The items counted where a '<' stands (the tag begins with one, so two
    // never overlap): as the count of the tag, without a search per place.
    qsizetype anzahl = 0;
    for (qsizetype i = text.indexOf(QLatin1Char('<')); i >= 0; i = text.indexOf(QLatin1Char('<'), i + 1))
        if (QStringView(text).mid(i).startsWith(auf)) ++anzahl;
    qsizetype s = 0;
    for (qsizetype n = 0; n < anzahl; ++n) {
        const qsizetype a = text.indexOf(auf, s);
        if (a < 0) break;
        const qsizetype b = text.indexOf(zu, a);
        if (b < 0) break;
        if (b - a <= 10) {
            s = b;
            continue;
        }
        const qsizetype p = text.indexOf(QStringLiteral("<p>"), a);
        if (p < 0 || p > b) {  // no paragraph of its own
            s = b;
            continue;
        }
        const qsizetype q = text.lastIndexOf(QStringLiteral("</p>"), b);
        if (p < 0 || q < 0 || q - p - 3 < 0) break;  // paragraphs that do not close: the repair ends
        QString innen = text.mid(p + 3, q - p - 3);
        if (!innen.contains(QStringLiteral("<p>"))) {
            s = b;
            continue;
        }
        innen.remove(QStringLiteral("<p>"));
        innen.remove(QStringLiteral("</p>"));
        text = text.left(p) + innen + text.mid(q + 4);
        if (zk::programModes().gInternModus)
            zk::MsgBox(QStringLiteral("Fehlerhafter Listeneintrag bei der Position ´") + posNr +
                           QStringLiteral("´ wurde repariert!"),
                       zk::MsgStyle::vbInformation, QStringLiteral("Hinweis (nur im Source)"));
        // Go on behind this item's closing tag as it stands in the repaired
        // text, so an item right after it is examined too.
        const qsizetype neuesEnde = text.indexOf(zu, p + innen.size());
        if (neuesEnde < 0) break;
        s = neuesEnde;
    }
    BIBModul01::Trace(modul, QStringLiteral("~RepairTextabsatzInListe$"), 4);
    return text;
}

}  // namespace zk::a2063
