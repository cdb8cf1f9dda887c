// Formula check over the formula service.
#include "a2063/library/FormelPruefung.h"

#include "formulas/core/FormelCodes.h"
#include "formulas/core/FormelRechnen.h"
#include "formulas/core/FormelZustand.h"

namespace zk::a2063 {

QString FormelPruefen(const QStringList& variablen, const QString& formel) {
    using namespace FreieFormel;
    FormelZustand eigene;
    eigene.still = true;
    // While the borrow lives, the formula service works on `eigene`; it ends with this function,
    // so no assignment outlives the check.
    const zk::ProcessWide<FormelZustand>::Borrow eigeneTabelle(eigene);
    double ergebnis = 0;
    qint16 code = 0;
    for (const QString& zuweisung : variablen) {
        QString text = zuweisung;
        code = 0;
        FormelRechnen(FormelAktion::Zuweisen, text, ergebnis, 3, code);
        if (code > 0) return FormelCodeText(code);  // below 0: stored, no fault
    }
    QString text = formel;
    // An assignment may have left a code below 0, so it is reset before the evaluation.
    code = 0;
    FormelRechnen(FormelAktion::Auswerten, text, ergebnis, 3, code);
    if (code > 0) {
        const QString meldung = FormelCodeText(code);
        // An empty result means that the formula evaluates, so a code without a text still has to
        // give a message: code 7 becomes "Fehler 7".
        return meldung.isEmpty() ? QStringLiteral("Fehler %1").arg(code) : meldung;
    }
    return {};
}

}  // namespace zk::a2063
