#include "purchaseorders/gallery/BestKopfGalerie.h"

#include <QTemporaryDir>

#include "addresses/gallery/Beispieladressen.h"
#include "base/core/CurrentProject.h"
#include "base/core/DateUtil.h"
#include "base/core/TextUtil.h"
#include "base/records/DocumentRecords.h"
#include "base/storage/ChainTexts.h"
#include "base/storage/ChannelIo.h"
#include "base/storage/KeyedFile.h"
#include "base/storage/RecordFileStore.h"
#include "documents/core/DokumentArten.h"
#include "documents/core/DokumentKopf.h"
#include "purchaseorders/ui/Zk4BestKopfFrm.h"
#include "shell/hooks/ShellHooks.h"
#include "ui/core/WindowGallery.h"

namespace BestKopfGalerieDetail {

// A project with one purchase order and its delivery-dates text, as long as the window showing it.
class Beispielprojekt : public QObject {
public:
    explicit Beispielprojekt(QObject* fenster) : QObject(fenster) { anlegen(); }
    QString prefix() const { return dir_.filePath(QStringLiteral("Halle")); }
    qint32 satz = 0;

private:
    void anlegen() {
        QString kopfPfad = prefix() + QStringLiteral(".Z5B");
        QString kettenPfad = prefix() + QStringLiteral(".Z5F");
        qint16 kopf = 0, ketten = 0;
        qint32 letzter = 0, hoechster = 0;
        bool offen = false, kOffen = false;
        if (!BIBModul01::DB_Open(kopfPfad, 100, kopf, letzter, offen)) return;
        if (!BIBModul01::DB_Open(kettenPfad, 201, ketten, hoechster, kOffen)) {
            BIBModul01::DB_Close(kopf, offen);
            return;
        }
        const QString nummer = QStringLiteral("B-0007");
        QString nr = nummer;
        bool done = false;
        BIBModul01::DB_InsertKey(kopfPfad, nr, 103, kopf, letzter, satz, done);
        QList<qint32> bloecke(1002, 0);
        QString termine = QStringLiteral("Lieferung KW 14 frei Baustelle.\r\nAbladen mit Kran.");
        const qint32 liefertermine =
            BIBModul01::DB_TextLines(2, modZk4_01::kTextKettenBreite, QStringLiteral("i"),
                                     BIBModul01::PadRight(nummer, 10), ketten, hoechster, bloecke, termine,
                                     32)
                ? bloecke.value(1)
                : 0;
        if (done) {
            const auto* art = modZk4_01::DokumentArtVon(modZk4_01::DokumentArt::Bestellung);
            GLTyp::BestellungKopf leer;
            modZk4_01::BestellungKopfLeeren(leer);
            modZk4_01::DokumentKopf k(*art, leer.toBytes());
            const auto text = [&k](const char* feld, const char* wert) {
                k.setText(k.feld(feld), QString::fromUtf8(wert));
            };
            text("Nr", "B-0007");
            text("Tit", "Stahlträger Lagerhalle Süd");
            text("Zei", "MK");
            text("AOrt", "Wien");
            text("KdNr", "STAHL");
            text("Adr1", "Stahlbau Gruber");
            text("Adr2", "Gesellschaft m.b.H.");
            text("Adr3", "Herr Ing. Gruber");
            text("Str", "Industriestraße 4");
            text("Plz", "4020");
            text("Ort1", "Linz");
            text("LandID", "AT");
            text("LKdNr", "BAUSTELLE");
            text("LAdr1", "Baustelle Lagerhalle Süd");
            text("LStr", "Südring 1");
            text("LPlz", "1100");
            text("LOrt1", "Wien");
            text("LLandID", "AT");
            text("WKdNr", "FIRMA");
            text("WUIDNr", "ATU12345678");
            text("WAdr1", "Huber Dach und Wand");
            text("WStr", "Hauptstraße 12");
            text("WPlz", "1010");
            text("WOrt1", "Wien");
            text("WLandID", "AT");
            text("FWaeh", "CHF");
            k.setI32(k.feld("Dat"), BIBModul01::DateToNum(QStringLiteral("14.03.2026")));
            text("Ort0", "01.04.2026");
            k.setF64(k.feld("Mwst"), 20);
            k.setF64(k.feld("ZuLo"), 5);
            k.setF64(k.feld("FWaehF"), 0.95);
            k.setI16(k.feld("Stat"), 1);
            k.setI16(k.feld("pa"), 1);
            k.setI16(k.feld("RabJN"), -1);
            k.setI32(k.feld("PtrTxI"), liefertermine);
            (void)zk::storage::PutRecord(kopf, satz, k.bytes());
        }
        BIBModul01::DB_Close(ketten, kOffen);
        BIBModul01::DB_Close(kopf, offen);
    }

    QTemporaryDir dir_;
};

}  // namespace BestKopfGalerieDetail

void BestKopfGalerie(zk::ShellHooks& shell) {
    shell.gallery().add(QStringLiteral("Zk4BestKopfFrm"), []() -> std::unique_ptr<QObject> {
        namespace D = BestKopfGalerieDetail;
        // The address register lasts as long as the window: the window reads country names from it.
        auto* adressen = new zk::adr::Beispieladressen;
        auto frm = std::make_unique<Zk4BestKopfFrm>();
        adressen->setParent(frm.get());
        auto* projekt = new D::Beispielprojekt(frm.get());
        if (projekt->satz < modZk4_01::kErsterDokumentSatz) return nullptr;
        zk::CurrentProject& p = zk::currentProject();
        const QString vorher = p.gProjekt;
        p.gProjekt = projekt->prefix();
        frm->pCurrSaNr = projekt->satz;
        const bool ok = frm->Form_Load();
        p.gProjekt = vorher;
        if (!ok) return nullptr;
        // The header as the first activation shows it.
        frm->Form_Activate();
        return frm;
    });
}
