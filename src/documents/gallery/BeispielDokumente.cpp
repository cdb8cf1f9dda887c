/*
 * Fills the project through a lambda that runs while projekt_ is being constructed and sets satz_,
 * which is declared earlier and already holds 0.
 */
#include "documents/gallery/BeispielDokumente.h"

#include "documents/core/DokumentArten.h"

namespace zk::documents {

BeispielDokumente::BeispielDokumente(qint16 art, const Schreiben& schreiben)
    : projekt_(
          QStringLiteral("Wohnhausanlage"), 200,
          [this, &schreiben](Beispielprojekt::Dateien& d) { return schreiben(d, satz_); }, nullptr,
          QString::fromLatin1(modZk4_01::DokumentArtVon(art)->endung)) {
    projekt_.alsAktuelles();
}

}  // namespace zk::documents
