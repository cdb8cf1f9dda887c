#include "mail/core/ADRtoOutLookLogik.h"

#include <QDir>

#include "base/core/TextCatalogue.h"
#include "base/diag/Trace.h"
#include "mail/core/CdoSitzung.h"
#include "mail/core/KontakteExport.h"
#include "mail/core/KontakteOrdner.h"

namespace ADRtoOutLookLogikDetail {

const QString kModul = QStringLiteral("ADRtoOutLook");
constexpr int kMethode = 1, kFehler = 2, kDetail = 4;

void Trace(const QString& text, int klasse = kDetail) { BIBModul01::Trace(kModul, text, klasse); }

}  // namespace ADRtoOutLookLogikDetail

namespace zk::mail {

QStringList AblegenEintraege() { return {Txt(33760), Txt(3600), Txt(37830)}; }

OrdnerWahl OrdnerLaden() {
    namespace D = ADRtoOutLookLogikDetail;
    OrdnerWahl w;
    if (BIB_CDO::CDO_LogOn(BIB_CDO::DefaultMapiProfile())) return w;
    w.angemeldet = true;
    const CdoSession& s = BIB_CDO::gCDOSession();
    D::Trace(QStringLiteral("Reading DefaultFolder ..."));
    const QString standard = FolderPath(s.root, s.defaultFolder).isEmpty() ? QString() : s.defaultFolder;
    if (standard.isEmpty())
        BIBModul01::Trace2(D::kModul, QStringLiteral("Error Reading DefaultFolder. Nr={1}, Description={2}"),
                           2, QStringLiteral("no default folder"), D::kDetail);
    else
        D::Trace(QStringLiteral("Reading DefaultFolder ... ok"));

    D::Trace(QStringLiteral("LoadFolderList()"), D::kMethode);
    D::Trace(QStringLiteral("Iterating InfoStores ..."));
    QList<KontaktOrdner> ordner;
    if (!ListFolders(s.root, ordner)) {
        BIBModul01::Trace2(D::kModul, QStringLiteral("Error in LoadFolderList! Number={1}; Description={2}"),
                           2, QStringLiteral("cannot list %1").arg(s.root), D::kFehler);
        w.listeFehler = true;
        return w;
    }
    D::Trace(QStringLiteral("Creating InfoStore key"));
    const QString store = QStringLiteral("I") + s.root;
    D::Trace(QStringLiteral("Adding InfoStore to tree view"));
    const QString storeName = QDir(s.root).dirName();
    w.knoten << OrdnerKnoten{store, QString(), storeName};
    BIBModul01::Trace1(D::kModul, QStringLiteral("StoreName='{1}'"), storeName, D::kDetail);
    for (const KontaktOrdner& o : ordner) {
        D::Trace(QStringLiteral("LoadFolder()"), D::kMethode);
        if (BIBModul01::IsTraceDebug())
            BIBModul01::TraceWrite1(D::kModul, QStringLiteral("FolderName='{1}'"), o.name);
        BIBModul01::Trace1(D::kModul, QStringLiteral("New SubFolder. Name='{1}'"), o.name, D::kDetail);
        OrdnerKnoten k{QStringLiteral("F") + o.id,
                       o.parent.isEmpty() ? store : QStringLiteral("F") + o.parent, o.name};
        if (o.id == standard) {
            k.text += QStringLiteral(" (") + Txt(37815) + QLatin1Char(')');
            w.ziel = o.id;
            w.zielKey = k.key;
        }
        w.knoten << k;
        D::Trace(QStringLiteral("~LoadFolder()"), D::kMethode);
    }
    D::Trace(QStringLiteral("Iterating InfoStores ... ok"));
    D::Trace(QStringLiteral("~LoadFolderList()"), D::kMethode);
    return w;
}

std::optional<QString> Klick(const QString& key, const std::optional<QString>& ziel) {
    if (key.startsWith(QLatin1Char('F')) && FolderIdOk(key.mid(1))) return key.mid(1);
    return ziel;
}

void Exportieren(const std::optional<QString>& ziel, const OrdnerOptionen& o,
                 const zk::grid::GridModel* grid) {
    const BIB_CDO::KontakteExportErgebnis e =
        BIB_CDO::ExportContactsToOutlook(ziel, o.gewinner, o.ablegen, grid, o.neu, o.abgleich);
    BIBModul01::Trace2(ADRtoOutLookLogikDetail::kModul,
                       QStringLiteral("Exported: {1} lines, {2} not handled"), int(e.zeilen.size()),
                       e.count(BIB_CDO::kNichtBearbeitet), ADRtoOutLookLogikDetail::kDetail);
}

void Entladen() { BIB_CDO::CDO_LogOff(); }

}  // namespace zk::mail
