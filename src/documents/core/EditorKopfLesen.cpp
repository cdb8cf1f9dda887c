/*
 * Looks up a document header for an editor about to open and reduces the outcome to yes or no. A
 * missing document is told to the user if a number was given, and only traced if there was none.
 */
#include "documents/core/EditorKopfLesen.h"

#include "base/core/QuickPak.h"
#include "base/core/TextCatalogue.h"
#include "base/core/TextUtil.h"
#include "base/diag/Trace.h"
#include "base/platform/Interaction.h"
#include "documents/core/KopfNachNummer.h"

namespace modZk4_01 {

bool EditorKopfLesen(const DokumentArtInfo& art, qint16 kanal, qint32& satzNr, const QString& nummer,
                     std::optional<DokumentKopf>& kopf) {
    std::optional<DokumentKopf> gelesen;
    const bool ohneNummer = nummer.trimmed().isEmpty();
    // A blank number goes on as an empty string, not padded to a run of blanks.
    const QString nr = ohneNummer ? QString() : BIBModul01::PadRight(nummer, art.rolle(KopfRolle::Nr)->width);
    switch (KopfNachNummer::Lesen(art, kanal, satzNr, nr, gelesen)) {
        // The only place that sets the caller's `kopf`; with every other outcome it keeps what it
        // held.
        case KopfNachNummer::Ergebnis::Ok: kopf = std::move(gelesen); return true;
        case KopfNachNummer::Ergebnis::Fehlt:
            if (ohneNummer) {
                BIBModul01::Trace2(QStringLiteral("EditorKopfLesen"),
                                   QStringLiteral("Kopf {1} außerhalb der Datei"), QString::number(satzNr),
                                   QString(), 2);
                return false;
            }
            zk::Interaction::current().messageBox(
                {zk::Txt(28842).replace(QStringLiteral("{1}"), zk::QPRTrim(nummer)),
                 QStringLiteral("Achtung"), zk::MsgStyle::vbCritical});
            return false;
        default: return false;
    }
}

}  // namespace modZk4_01
