// The pictures of a filled phase.
#include "a2063/core/LVFillGrafiken.h"

#include <QFile>
#include <QFileInfo>

#include "a2063/library/GrafikDateien.h"
#include "base/diag/Trace.h"

namespace zk::a2063 {

namespace LVFillGrafikenDetail {
// Loads picture bytes into the graphics of a phase header. Two walks, one over the links of the
// entries and one over those of the header's preliminary remarks, pass the identifiers to
// AddGrafikID, which looks up the graphic and reads its file from the document folder. The bytes
// land on the header's graphic and not on the entry, so a picture linked twice is read twice but
// kept once. A failure ends just that one link, and the walk goes on.
const QString kModul = QStringLiteral("ABFComCls");
}

void AddGrafikID(AbfComHeader& kopf, const QString& id, const QString& dokuOrdner) {
    using namespace LVFillGrafikenDetail;
    std::shared_ptr<AbfComGrafik> element;
    for (const auto& g : kopf.Grafiken)
        if (g && g->Id == id) {
            element = g;
            break;
        }
    if (!element) {
        BIBModul01::Trace(kModul, QStringLiteral("AbfComGrafikElement Is Nothing "), 4);
        return;
    }
    const QString pfad = GrafikPfad(dokuOrdner, *element);
    QFile datei(pfad);
    // The tests run from cheap to costly: an empty path never reaches the disk, and isFile keeps a
    // folder from being opened.
    if (pfad.isEmpty() || !QFileInfo(pfad).isFile() || !datei.open(QIODevice::ReadOnly)) {
        BIBModul01::Trace1(kModul, QStringLiteral("AddGrafikID: File not found{1}"),
                           pfad.isEmpty() ? id : pfad, 4);
        return;
    }
    element->Daten = datei.readAll();
    // A name the graphic already carries stays; an empty one becomes the file name without its
    // folder.
    if (element->Dateiname.isEmpty()) element->Dateiname = QFileInfo(pfad).fileName();
}

void GrafikenAnhaengen(AbfComPhase& phase, const QString& dokuOrdner) {
    if (!phase.Header || phase.Header->Grafiken.Count() < 1) return;
    for (const auto& pos : phase.PositionsListe)
        if (pos)
            for (const auto& link : pos->Grafiken)
                if (link) AddGrafikID(*phase.Header, link->Id, dokuOrdner);
}

void VorbemerkungsGrafikenAnhaengen(AbfComHeader& kopf, const QString& dokuOrdner) {
    const auto& v = kopf.LbStaendigeVorbemerkungen;
    if (!v || !v->TextDaten || v->TextDaten->GrafikLinks.Count() < 1 || kopf.Grafiken.Count() < 1) return;
    for (const auto& link : v->TextDaten->GrafikLinks)
        if (link) AddGrafikID(kopf, link->Id, dokuOrdner);
}

}  // namespace zk::a2063
