/*
 * Creates a temporary project of a header file and a chain file, lets a caller's filler write
 * documents while both are open, and closes them before the constructor returns. The insert
 * functions share one Dateien, whose channels and end counters DB_Open sets and the storage calls
 * receive. A document's key goes in first, which yields the record number its bytes are written
 * to. KopfProjektLaden and EinAnbotProjekt tie such a project to a window, which owns it as its
 * parent.
 */
#include "documents/gallery/Beispielprojekt.h"

#include <QList>

#include <string>

#include "base/core/CurrentProject.h"
#include "base/core/DateUtil.h"
#include "base/core/QuickPak.h"
#include "base/core/TextUtil.h"
#include "base/platform/Interaction.h"
#include "base/storage/ChainTexts.h"
#include "base/storage/ChannelIo.h"
#include "base/storage/KeyedFile.h"
#include "base/storage/RecordFileStore.h"
#include "documents/core/DokumentArten.h"
#include "documents/core/DokumentKopf.h"

namespace zk::documents {

// The filler runs inside this constructor, so whatever it captures must already exist, and the
// Dateien it gets is a local that must not be kept. On each early return the filler is not called
// and angelegt_ stays false.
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
        // The header file is already open at this point, so it has to be closed before giving up.
        BIBModul01::DB_Close(d.kopf, kopfOffen);
        return;
    }
    angelegt_ = fuellen(d);
    BIBModul01::DB_Close(d.ketten, kettenOffen);
    BIBModul01::DB_Close(d.kopf, kopfOffen);
}

// This body runs before dir_ is destroyed, so gProjekt stops naming the temporary folder before
// the folder is removed.
Beispielprojekt::~Beispielprojekt() {
    if (vorher_) zk::currentProject().gProjekt = *vorher_;
}

void Beispielprojekt::alsAktuelles() {
    // A second call would store this project's own prefix in vorher_, and the destructor could no
    // longer bring back the earlier project.
    if (!angelegt_ || vorher_) return;
    vorher_ = zk::currentProject().gProjekt;
    zk::currentProject().gProjekt = prefix();
}

// The number is taken by value because DB_InsertKey may rewrite it; satz is called after the
// insert and so gets the rewritten form.
qint32 SatzEinfuegen(Beispielprojekt::Dateien& d, QString nr, qint16 schluesselArt,
                     const std::function<QByteArray(const QString& nr)>& satz) {
    qint32 satzNr = 0;
    bool eingefuegt = false;
    if (!zk::ShowMessages(
            BIBModul01::DB_InsertKey(d.kopfPfad, nr, schluesselArt, d.kopf, d.letzter, satzNr, eingefuegt)) ||
        !eingefuegt)
        return 0;
    return zk::storage::PutRecord(d.kopf, satzNr, satz(nr)).ok() ? satzNr : 0;
}

qint32 AnbotEinfuegen(Beispielprojekt::Dateien& d, QString nr,
                      const std::function<void(Beispielprojekt::Dateien&, const QString& nr)>& ketten,
                      const std::function<void(modZk4_01::DokumentKopf&)>& kopf) {
    qint32 satz = 0;
    bool eingefuegt = false;
    const bool ok = zk::ShowMessages(
                        BIBModul01::DB_InsertKey(d.kopfPfad, nr, 100, d.kopf, d.letzter, satz, eingefuegt)) &&
                    eingefuegt;
    // The chains are written before the header, so kopf can store block numbers that ketten
    // obtained.
    ketten(d, nr);
    const auto* art = modZk4_01::DokumentArtVon(modZk4_01::DokumentArt::Anbot);
    QByteArray bytes(art->satzLaenge, '\0');
    // The record is read back after the key insert and then changed, so fields that kopf leaves
    // alone keep their stored values.
    if (ok && zk::storage::GetRecord(d.kopf, satz, bytes).ok()) {
        modZk4_01::DokumentKopf k(*art, bytes);
        kopf(k);
        (void)zk::storage::PutRecord(d.kopf, satz, k.bytes());
    }
    return ok ? satz : 0;
}

qint32 TextKetteSchreiben(Beispielprojekt::Dateien& d, const QString& nr, const char* art, QString text) {
    QList<qint32> bloecke(1002, 0);
    const bool ok = zk::ShowMessages(
        BIBModul01::DB_TextLines(2, modZk4_01::kTextKettenBreite, QString::fromLatin1(art),
                                 BIBModul01::PadRight(nr, 10), d.ketten, d.hoechster, bloecke, text, 32));
    // The first block is at index 1, not 0.
    return ok ? bloecke.value(1) : 0;
}

qint32 KopfEinfuegen(Beispielprojekt::Dateien& d, qint16 art, const QString& nr,
                     const std::function<void(modZk4_01::DokumentKopf&)>& kopf) {
    const modZk4_01::DokumentArtInfo& info = *modZk4_01::DokumentArtVon(art);
    return SatzEinfuegen(d, nr, info.schluesselArt, [&](const QString&) {
        modZk4_01::DokumentKopf k(info, info.leer());
        k.setText(modZk4_01::KopfRolle::Nr, nr);
        kopf(k);
        return k.bytes();
    });
}

void BeispielBedingungen(modZk4_01::DokumentKopf& k) {
    k.setText(k.feld("Zei"), QStringLiteral("MK"));
    k.setText(k.feld("AOrt"), QStringLiteral("Wien"));
    k.setText(k.feld("FWaeh"), QStringLiteral("CHF"));
    k.setI32(k.feld("Dat"), BIBModul01::DateToNum(QStringLiteral("14.03.2026")));
    k.setF64(k.feld("Mwst"), 20);
    k.setF64(k.feld("ZuLo"), 5);
    k.setF64(k.feld("FWaehF"), 0.95);
    k.setI16(k.feld("Stat"), 1);
    k.setI16(k.feld("pa"), 1);
    // A switched-on flag is stored as -1, not 1.
    k.setI16(k.feld("RabJN"), -1);
}

void BeispielTexte(modZk4_01::DokumentKopf& k,
                   std::initializer_list<std::pair<const char*, const char*>> texte) {
    for (const auto& [feld, wert] : texte) k.setText(k.feld(feld), QString::fromUtf8(wert));
}

// Field names are joined from the prefix and a base name: "W" and "Adr1" give "WAdr1", an empty
// prefix leaves "Adr1".
void BeispielAdresse(modZk4_01::DokumentKopf& k, const char* vorsilbe) {
    const auto text = [&k, vorsilbe](const char* feld, const char* wert) {
        k.setText(k.feld(std::string(vorsilbe) + feld), QString::fromUtf8(wert));
    };
    text("Adr1", "Huber Dach und Wand");
    text("Str", "Hauptstraße 12");
    text("Plz", "1010");
    text("Ort1", "Wien");
    text("LandID", "AT");
}

bool KopfProjektLaden(QObject* fenster, qint16 art,
                      const std::function<qint32(Beispielprojekt::Dateien&)>& schreiben,
                      const std::function<bool(qint32 satz)>& laden) {
    qint32 satz = 0;
    auto* projekt = new Beispielprojekt(
        QStringLiteral("Halle"), 201,
        [&](Beispielprojekt::Dateien& d) {
            satz = schreiben(d);
            return true;
        },
        fenster, QString::fromLatin1(modZk4_01::DokumentArtVon(art)->endung));
    // If the project's files could not be made, schreiben never ran and satz is still 0, so this
    // check covers that case too.
    if (satz < modZk4_01::kErsterDokumentSatz) return false;
    zk::CurrentProject& p = zk::currentProject();
    const QString vorher = p.gProjekt;
    // The project is current just for the call of laden; the earlier value is put back even when
    // laden returns false.
    p.gProjekt = projekt->prefix();
    const bool ok = laden(satz);
    p.gProjekt = vorher;
    return ok;
}

EinAnbot EinAnbotProjekt(QObject* fenster,
                         const std::function<qint32(Beispielprojekt::Dateien&)>& schreiben) {
    EinAnbot e;
    // The filler runs during this construction, so e.satz is set before the return. The project is
    // not made the current one here.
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
