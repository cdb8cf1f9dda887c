// The shared part of the header logics without an edit lock: the lock-less read and the activation.
#include "documents/core/KopfLogikOhneSperre.h"

#include "base/platform/Interaction.h"
#include "documents/core/DokumentArten.h"

namespace zk {

KopfLogikOhneSperre::KopfLogikOhneSperre(qint16 art, QString modul, QString wort, QString fehlt)
    : KopfLogikGrund(art), modul_(std::move(modul)), wort_(std::move(wort)), fehlt_(std::move(fehlt)) {}

KopfLogikOhneSperre::~KopfLogikOhneSperre() = default;

KopfLogikGrund::Geladen KopfLogikOhneSperre::KopfOhneSperreHolen(
    std::optional<modZk4_01::DokumentKopf>& kopf) {
    if (!offen()) return Geladen::Fehler;
    const KopfBausteine::Holen h =
        KopfBausteine::KopfOhneSperreLesen(art(), kopfKanal(), pCurrSaNr, nummer(), modul_, wort_, kopf);
    if (h == KopfBausteine::Holen::Fehlt && !geladen())
        Interaction::current().messageBox({fehlt_, QStringLiteral("Achtung"), MsgStyle::vbCritical});
    if (h != KopfBausteine::Holen::Ok)
        return h == KopfBausteine::Holen::Fehlt ? Geladen::Fehlt : Geladen::Fehler;
    dokumentNummer() = kopf->text(modZk4_01::KopfRolle::Nr);
    alsGeladen();
    return Geladen::Ja;
}

}  // namespace zk
