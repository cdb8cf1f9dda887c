// The source document of a take-over, found by its number and its lock checked.
#include "documents/core/QuellDokument.h"

#include "base/core/TextUtil.h"
#include "documents/core/DokumentArten.h"
#include "documents/core/KopfNachNummer.h"
#include "documents/core/Sperren.h"

namespace QuellDokument {

Stand Lesen(const modZk4_01::DokumentArtInfo& art, qint16 kanal, qint32& satzNr, const QString& nummer,
            std::optional<modZk4_01::DokumentKopf>& kopf) {
    const GLTyp::FieldInfo* nr = art.rolle(modZk4_01::KopfRolle::Nr);
    // The number is padded to the width of the header's number field before the search. `satzNr`
    // goes in as the expected record and comes back as the place where the document was found.
    switch (KopfNachNummer::Lesen(art, kanal, satzNr, BIBModul01::PadRight(nummer, nr->width), kopf)) {
        case KopfNachNummer::Ergebnis::Ok: break;
        case KopfNachNummer::Ergebnis::Fehlt: return Stand::Fehlt;
        default: return Stand::Fehler;
    }
    // The header may be used only from here on, since every outcome but Ok has returned above.
    QString sperre = kopf->text(modZk4_01::KopfRolle::Sperre);
    // The call also shows the lock message, so a caller that gets Gesperrt need not report it
    // again.
    return modZk4_01::SatzSperreMelden(sperre) != 0 ? Stand::Gesperrt : Stand::Ok;
}

}  // namespace QuellDokument
