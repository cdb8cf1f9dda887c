// Graphics of a text carried from one phase header to another, with their
// picture files. A graphic's picture lies in the document folder of its
// project: folder/Ordner/Id, built by the picture-name helper, so names from
// a carrier or phase enter a path only as plain names. Pictures are copied
// only into the current project's document folder, to a temporary name in
// the target folder and renamed into place; a link as source, folder or
// target is refused.
#include <filesystem>

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "a2063/core/ABFComCls.h"
#include "a2063/library/GrafikDateien.h"
#include "base/core/AppHelper.h"
#include "base/core/Paths.h"
#include "base/core/TextCatalogue.h"
#include "base/diag/Trace.h"
#include "base/platform/Interaction.h"

namespace zk::a2063 {

namespace ABFComClsGrafikDetail {

const QString kModul = QStringLiteral("ABFComCls");
constexpr int kDetail = 4;

// The picture of `g` in the project at `projekt`; "" for a name that is no
// plain name or a project without a path.
QString BildPfad(const QString& projekt, const AbfComGrafik& g) {
    const QString doku = BIBModul01::DokuOrdnerName(projekt);
    if (doku.isEmpty()) return {};
    return GrafikPfad(doku, g);
}

bool IstLink(const QString& pfad) { return QFileInfo(pfad).isSymLink(); }

// A file there that is no link.
bool DateiDa(const QString& pfad) {
    const QFileInfo info(pfad);
    return !pfad.isEmpty() && info.isFile() && !info.isSymLink();
}

// Copies `quelle` onto `ziel`, which must lie in the current project's
// document folder; "" when done, else why not.
QString BildKopieren(const QString& quelle, const QString& ziel) {
    const QString doku = QDir::cleanPath(BIBModul01::DokuOrdnerName());
    const QString zielSauber = QDir::cleanPath(ziel);
    if (doku.isEmpty() || !zielSauber.startsWith(doku + u'/'))
        return QStringLiteral("%1 liegt nicht im Dokumentordner des Projekts").arg(ziel);
    const QString ordner = QFileInfo(zielSauber).path();
    for (QString o = ordner; o.size() >= doku.size(); o = QFileInfo(o).path()) {
        if (IstLink(o)) return QStringLiteral("%1 ist eine Verknüpfung").arg(o);
        if (o == doku) break;
    }
    if (!QFileInfo(ordner).isDir()) return QStringLiteral("der Ordner %1 fehlt").arg(ordner);
    if (IstLink(zielSauber)) return QStringLiteral("%1 ist eine Verknüpfung").arg(ziel);
    const QString temp = zielSauber + QStringLiteral(".zk-tmp");
    QFile::remove(temp);
    if (!QFile::copy(quelle, temp)) return QStringLiteral("%1 kann nicht kopiert werden").arg(quelle);
    std::error_code fehler;
    std::filesystem::rename(std::filesystem::path(temp.toStdString()),
                            std::filesystem::path(zielSauber.toStdString()), fehler);
    if (fehler) {
        QFile::remove(temp);
        return QString::fromStdString(fehler.message());
    }
    return {};
}

// Enters the graphic `g` with its picture at `pfad` in `ziel`, replacing an
// entry of the same id.
void GrafikEintragen(AbfComHeader& ziel, const AbfComGrafik& g, const QString& pfad) {
    auto neu = std::make_shared<AbfComGrafik>(g);
    neu->Dateiname = pfad;
    QFile datei(pfad);
    if (datei.open(QIODevice::ReadOnly)) neu->Daten = datei.readAll();
    for (int i = 0; i < ziel.Grafiken.Count(); ++i)
        if (ziel.Grafiken.GetItem(i)->Id == g.Id) {
            ziel.Grafiken.RemoveAt(i);
            break;
        }
    ziel.Grafiken.Add(neu);
    BIBModul01::Trace3(kModul, QStringLiteral("Grafik eingefügt: {1}, {2}, {3}"), g.Id, g.Bezeichnung,
                       g.Dateiname, kDetail);
}

std::shared_ptr<AbfComGrafik> GrafikZuId(const AbfComHeader& kopf, const QString& id) {
    for (int i = 0; i < kopf.Grafiken.Count(); ++i)
        if (const auto g = kopf.Grafiken.GetItem(i); g && g->Id == id) return g;
    return nullptr;
}

}  // namespace ABFComClsGrafikDetail

void ABFComCls::ExportGrafiken(const AbfComHeader& QuellHeader,
                               const AbfComList<AbfComGrafik>& QuellGrafikLinks, const QString& QProjekt,
                               AbfComHeader& ZielHeader, AbfComList<AbfComGrafik>& ZielGrafikLinks,
                               const QString& zProjekt, bool ResetZielGrafikHeader) {
    namespace D = ABFComClsGrafikDetail;
    BIBModul01::Trace(D::kModul, QStringLiteral("ExportGrafiken"), D::kDetail);
    if (QuellGrafikLinks.Count() <= 0) {
        BIBModul01::Trace(D::kModul, QStringLiteral("~ExportGrafiken"), D::kDetail);
        return;
    }
    if (ResetZielGrafikHeader) ZielGrafikLinks.Clear();
    const QString doku = BIBModul01::DokuOrdnerName();
    if (!doku.isEmpty()) {
        QDir().mkpath(doku);
        QDir().mkpath(BIBModul01::LVImagesPfad());
    }
    for (int i = 0; i < QuellGrafikLinks.Count(); ++i) {
        const auto link = QuellGrafikLinks.GetItem(i);
        if (!link) continue;
        const QString id = link->Id;
        BIBModul01::Trace1(D::kModul, QStringLiteral("GrafikID: {1}"), id, D::kDetail);
        std::shared_ptr<AbfComGrafik> element;
        bool gefunden = false;
        if (const auto imZiel = D::GrafikZuId(ZielHeader, id)) {
            element = imZiel;
            const QString pfad = D::BildPfad(zProjekt, *imZiel);
            if (D::DateiDa(pfad)) {
                const AbfComGrafik kopie = *imZiel;
                D::GrafikEintragen(ZielHeader, kopie, pfad);
                gefunden = true;
            }
        } else if (const auto inQuelle = D::GrafikZuId(QuellHeader, id)) {
            element = inQuelle;
            const QString quelle = D::BildPfad(QProjekt, *inQuelle);
            const QString ziel = D::BildPfad(zProjekt, *inQuelle);
            if (D::DateiDa(quelle) && !ziel.isEmpty()) {
                if (QDir::cleanPath(quelle).trimmed().toUpper() !=
                    QDir::cleanPath(ziel).trimmed().toUpper()) {
                    const QString fehler = D::BildKopieren(quelle, ziel);
                    if (!fehler.isEmpty()) {
                        BIBModul01::Trace3(D::kModul, QStringLiteral("Fehler {1} - {2}, {3}"), 0, fehler,
                                           D::kModul, 1);
                        const QString text =
                            Txt(17205) + QStringLiteral("\n") + Txt(1110) + QStringLiteral(": {1} - {2}");
                        zk::MsgBox(AppHelper::FillPlaceholders(text, {0, fehler}), MsgStyle::vbCritical,
                                   Txt(1110));
                        break;
                    }
                }
                D::GrafikEintragen(ZielHeader, *inQuelle, ziel);
                gefunden = true;
            }
        }
        if (gefunden) {
            auto neu = std::make_shared<AbfComGrafik>(*element);
            neu->Daten.clear();
            ZielGrafikLinks.Add(neu);
        } else {
            BIBModul01::Trace1(D::kModul, QStringLiteral("Grafik {1} nicht gefunden!"), id, D::kDetail);
        }
    }
    BIBModul01::Trace(D::kModul, QStringLiteral("~ExportGrafiken"), D::kDetail);
}

}  // namespace zk::a2063
