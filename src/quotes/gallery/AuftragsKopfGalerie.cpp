#include "quotes/gallery/AuftragsKopfGalerie.h"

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
#include "quotes/ui/Zk4AuftragsKopfFrm.h"
#include "shell/hooks/ShellHooks.h"
#include "ui/core/WindowGallery.h"

namespace AuftragsKopfGalerieDetail {

// A project with one order and its two texts, as long as the window showing it.
class Beispielprojekt : public QObject {
public:
    explicit Beispielprojekt(QObject* fenster) : QObject(fenster) { anlegen(); }
    QString prefix() const { return dir_.filePath(QStringLiteral("Halle")); }
    qint32 satz = 0;

private:
    void anlegen() {
        QString kopfPfad = prefix() + QStringLiteral(".Z5G");
        QString kettenPfad = prefix() + QStringLiteral(".Z5F");
        qint16 kopf = 0, ketten = 0;
        qint32 letzter = 0, hoechster = 0;
        bool offen = false, kOffen = false;
        if (!BIBModul01::DB_Open(kopfPfad, 100, kopf, letzter, offen)) return;
        if (!BIBModul01::DB_Open(kettenPfad, 201, ketten, hoechster, kOffen)) {
            BIBModul01::DB_Close(kopf, offen);
            return;
        }
        const QString nummer = QStringLiteral("G-0042");
        QString nr = nummer;
        bool done = false;
        BIBModul01::DB_InsertKey(kopfPfad, nr, 100, kopf, letzter, satz, done);
        const auto kette = [&](const char* art, QString text) {
            QList<qint32> bloecke(1002, 0);
            const bool ok = BIBModul01::DB_TextLines(
                2, modZk4_01::kTextKettenBreite, QString::fromLatin1(art), BIBModul01::PadRight(nummer, 10),
                ketten, hoechster, bloecke, text, 32);
            return ok ? bloecke.value(1) : 0;
        };
        const qint32 kopftext =
            kette("d", QStringLiteral("{\\rtf1\\ansi{\\fonttbl{\\f0 Arial;}}\\f0\\fs20 "
                                      "Wir danken f\\'fcr Ihren Auftrag und best\\'e4tigen "
                                      "die Errichtung der Lagerhalle.\\par }"));
        const qint32 notiz =
            kette("e", QStringLiteral("Baubeginn nach Freigabe der Statik.\r\nKran bestellen."));
        const auto* art = modZk4_01::DokumentArtVon(modZk4_01::DokumentArt::Auftrag);
        QByteArray bytes(art->satzLaenge, '\0');
        if (done) {
            GLTyp::AuftragKopf leer;
            modZk4_01::AuftragKopfLeeren(leer);
            modZk4_01::DokumentKopf k(*art, leer.toBytes());
            const auto text = [&k](const char* feld, const char* wert) {
                k.setText(k.feld(feld), QString::fromUtf8(wert));
            };
            text("Nr", "G-0042");
            text("Tit", "Errichtung Lagerhalle Süd");
            text("KdNr", "HUBER");
            text("UIDNr", "ATU12345678");
            text("Adr1", "Huber Dach und Wand");
            text("Adr2", "Gesellschaft m.b.H.");
            text("Adr4", "z. H. Frau Eva Huber");
            text("Str", "Hauptstraße 12");
            text("Plz", "1010");
            text("Ort1", "Wien");
            text("LandID", "AT");
            text("Zei", "MK");
            text("AOrt", "Wien");
            text("BauVorh", "BERGER");
            text("FWaeh", "CHF");
            k.setI32(k.feld("Dat"), BIBModul01::DateToNum(QStringLiteral("14.03.2026")));
            k.setF64(k.feld("Mwst"), 20);
            k.setF64(k.feld("ZuLo"), 5);
            k.setF64(k.feld("FWaehF"), 0.95);
            k.setI16(k.feld("Stat"), 1);
            k.setI16(k.feld("pa"), 1);
            k.setI16(k.feld("RabJN"), -1);
            k.setI32(k.feld("PtrTxD"), kopftext);
            k.setI32(k.feld("PtrTxE"), notiz);
            (void)zk::storage::PutRecord(kopf, satz, k.bytes());
        }
        BIBModul01::DB_Close(ketten, kOffen);
        BIBModul01::DB_Close(kopf, offen);
    }

    QTemporaryDir dir_;
};

}  // namespace AuftragsKopfGalerieDetail

void AuftragsKopfGalerie(zk::ShellHooks& shell) {
    shell.gallery().add(QStringLiteral("Zk4AuftragsKopfFrm"), []() -> std::unique_ptr<QObject> {
        namespace D = AuftragsKopfGalerieDetail;
        // The address register lasts as long as the window: the window reads names from it.
        auto* adressen = new zk::adr::Beispieladressen;
        auto frm = std::make_unique<Zk4AuftragsKopfFrm>();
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
