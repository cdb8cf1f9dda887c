/*
 * Supplies the marked-documents print with a question for the tray number, asked through a
 * callback that the print code calls.
 */
#include "documents/ui/SerienDruckBefehle.h"

#include "documents/core/SerienDruck.h"
#include "ui/dialogs/FreieFormelDialogs.h"

namespace modZk4_01 {

bool MarkierteDruckenSchacht(qint16 art, zk::grid::GridModel& liste) {
    return MarkierteDruckenSchacht(art, liste, []() -> std::optional<QString> {
        qint16 ok = 0;
        const QString antwort =
            FreieFormel::InputBoxZeigen(QString(), QStringLiteral("Schachtnummer für erste Seite"), QString(),
                                        4, QStringLiteral("Z"), ok);
        // `nullopt` means cancelled, which keeps it distinct from a confirmed empty answer.
        if (ok == 0) return std::nullopt;
        return antwort;
    });
}

}  // namespace modZk4_01
