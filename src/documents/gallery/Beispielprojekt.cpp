#include "documents/gallery/Beispielprojekt.h"

#include "base/core/CurrentProject.h"
#include "base/storage/ChannelIo.h"
#include "base/storage/KeyedFile.h"
#include "base/storage/RecordFileStore.h"
#include "documents/core/DokumentArten.h"
#include "documents/core/DokumentKopf.h"

namespace zk::documents {

Beispielprojekt::Beispielprojekt(const QString& name, qint16 kettenModus, const Fuellen& fuellen,
                                 QObject* parent, const QString& kopfEndung)
    : QObject(parent), name_(name) {
    if (!dir_.isValid()) return;
    Dateien d;
    d.kopfPfad = prefix() + kopfEndung;
    bool kopfOffen = false, kettenOffen = false;
    if (!BIBModul01::DB_Open(d.kopfPfad, 100, d.kopf, d.letzter, kopfOffen)) return;
    QString kettenPfad = prefix() + QStringLiteral(".Z5F");
    if (!BIBModul01::DB_Open(kettenPfad, kettenModus, d.ketten, d.hoechster, kettenOffen)) {
        BIBModul01::DB_Close(d.kopf, kopfOffen);
        return;
    }
    angelegt_ = fuellen(d);
    BIBModul01::DB_Close(d.ketten, kettenOffen);
    BIBModul01::DB_Close(d.kopf, kopfOffen);
}

Beispielprojekt::~Beispielprojekt() {
    if (vorher_) zk::currentProject().gProjekt = *vorher_;
}

void Beispielprojekt::alsAktuelles() {
    if (!angelegt_ || vorher_) return;
    vorher_ = zk::currentProject().gProjekt;
    zk::currentProject().gProjekt = prefix();
}

qint32 SatzEinfuegen(Beispielprojekt::Dateien& d, QString nr, qint16 schluesselArt,
                     const std::function<QByteArray(const QString& nr)>& satz) {
    qint32 satzNr = 0;
    bool eingefuegt = false;
    if (!BIBModul01::DB_InsertKey(d.kopfPfad, nr, schluesselArt, d.kopf, d.letzter, satzNr, eingefuegt) ||
        !eingefuegt)
        return 0;
    return zk::storage::PutRecord(d.kopf, satzNr, satz(nr)).ok() ? satzNr : 0;
}

qint32 AnbotEinfuegen(Beispielprojekt::Dateien& d, QString nr,
                      const std::function<void(Beispielprojekt::Dateien&, const QString& nr)>& ketten,
                      const std::function<void(modZk4_01::DokumentKopf&)>& kopf) {
    qint32 satz = 0;
    bool eingefuegt = false;
    const bool ok =
        BIBModul01::DB_InsertKey(d.kopfPfad, nr, 100, d.kopf, d.letzter, satz, eingefuegt) && eingefuegt;
    ketten(d, nr);
    const auto* art = modZk4_01::DokumentArtVon(modZk4_01::DokumentArt::Anbot);
    QByteArray bytes(art->satzLaenge, '\0');
    if (ok && zk::storage::GetRecord(d.kopf, satz, bytes).ok()) {
        modZk4_01::DokumentKopf k(*art, bytes);
        kopf(k);
        (void)zk::storage::PutRecord(d.kopf, satz, k.bytes());
    }
    return ok ? satz : 0;
}

EinAnbot EinAnbotProjekt(QObject* fenster,
                         const std::function<qint32(Beispielprojekt::Dateien&)>& schreiben) {
    EinAnbot e;
    e.projekt = new Beispielprojekt(
        QStringLiteral("Bad"), 201,
        [&](Beispielprojekt::Dateien& d) {
            e.satz = schreiben(d);
            return true;
        },
        fenster);
    return e;
}

}  // namespace zk::documents
