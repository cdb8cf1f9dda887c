/*
 * Hands the collected blanks to a window created by name, or to the trace when that window can't
 * be had.
 */
#include "docprint/core/LueckenFehler.h"

#include <QObject>

#include <memory>

#include "base/diag/Trace.h"
#include "base/platform/Interaction.h"
#include "ui/core/DialogRegistry.h"

namespace zk::docprint {

void LueckenFehlerZeigen(const std::vector<LueckenFehler>& fehler) {
    if (fehler.empty()) return;
    std::unique_ptr<QObject> fenster =
        DialogRegistry::current().create(QStringLiteral("Zk4LueckenFehlerFrm"));
    // The cast also gives null when no window was created, so one test covers both cases.
    auto* anzeige = dynamic_cast<LueckenFehlerAnzeige*>(fenster.get());
    if (!anzeige) {
        for (const LueckenFehler& f : fehler)
            BIBModul01::Trace(QStringLiteral("Zk4DruckenCls"),
                              QStringLiteral("Lückenfehler: %1 %2 %3 %4")
                                  .arg(f.nummer, f.artikelNr, f.bezeichnung)
                                  .arg(f.zeile),
                              3);
        return;
    }
    for (const LueckenFehler& f : fehler)
        anzeige->SetLueckenErrorRow(f.nummer, f.artikelNr, f.bezeichnung, f.zeile);
    // Runs after all rows are in, since it returns only once the window is closed; `fenster` then
    // destroys it.
    zk::Interaction::current().runWindow(*fenster);
}

}  // namespace zk::docprint
