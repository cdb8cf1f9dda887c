#include "positions/gallery/PositionenGalerie.h"

#include <QTemporaryDir>

#include "base/core/CurrentProject.h"
#include "base/core/DateUtil.h"
#include "base/core/FolderSettings.h"
#include "base/records/DocumentRecords.h"
#include "base/storage/ChannelIo.h"
#include "base/storage/KeyedFile.h"
#include "base/storage/RecordFileStore.h"
#include "documents/core/DokumentArten.h"
#include "documents/core/DokumentKopf.h"
#include "documents/core/Positionen.h"
#include "positions/ui/Zk4AnReErfFrm.h"
#include "shell/hooks/ShellHooks.h"
#include "ui/core/WindowGallery.h"

namespace PositionenGalerieDetail {

// A project with one quote of a few positions, as long as the window showing it.
class Beispielprojekt : public QObject {
public:
    explicit Beispielprojekt(QObject* fenster) : QObject(fenster) { anlegen(); }
    QString prefix() const { return dir_.filePath(QStringLiteral("Bad")); }
    qint32 satz = 0;

private:
    void anlegen() {
        QString kopfPfad = prefix() + QStringLiteral(".Z5A");
        QString kettenPfad = prefix() + QStringLiteral(".Z5F");
        qint16 kopf = 0, ketten = 0;
        qint32 letzter = 0, hoechster = 0;
        bool offen = false, kOffen = false;
        if (!BIBModul01::DB_Open(kopfPfad, 100, kopf, letzter, offen)) return;
        if (!BIBModul01::DB_Open(kettenPfad, 201, ketten, hoechster, kOffen)) {
            BIBModul01::DB_Close(kopf, offen);
            return;
        }
        QString nr = QStringLiteral("A-0017");
        bool done = false;
        BIBModul01::DB_InsertKey(kopfPfad, nr, 100, kopf, letzter, satz, done);

        const struct {
            const char* typ;
            const char* nr;
            const char* bez;
            double menge;
            const char* eh;
            double preis;
        } zeilen[] = {
            {"*", "01", "Sanitärinstallation Bad", 0, "", 0},
            {"", "1010", "KUPFERROHR 1/2 ZOLL", 24, "M", 12.5},
            {"", "1020", "KUPFERROHR 3/4 ZOLL", 12, "M", 15.8},
            {"", "1040", "DICHTUNG 1/2", 40, "STK", 0.45},
            {"", "1060", "MONTAGE STUNDE", 16, "STD", 58},
            {"SZ", "", "ZWISCHENSUMME", 0, "", 0},
            {"T", "DANK", "Wir danken für Ihre Anfrage.", 0, "", 0},
            {"SG", "", "GESAMTSUMME", 0, "", 0},
        };
        QList<GLTyp::PosSatz> positionen(1);
        for (const auto& z : zeilen) {
            GLTyp::PosSatz p;
            modZk4_01::PositionLeeren(p);
            p.ZTyp = QString::fromUtf8(z.typ);
            p.ArtNr = QString::fromUtf8(z.nr);
            p.ArtBez = QString::fromUtf8(z.bez);
            p.Mg = z.menge;
            p.EH = QString::fromUtf8(z.eh);
            p.EP = z.preis;
            positionen << p;
        }
        QList<qint32> bloecke(positionen.size() + 1, 0);
        qint16 anzahl = qint16(positionen.size() - 1);
        modZk4_01::PositionenLesenSchreiben(modZk4_01::PositionenModus::Schreiben, QStringLiteral("A"), nr,
                                            ketten, hoechster, positionen, bloecke, anzahl);
        const auto* art = modZk4_01::DokumentArtVon(modZk4_01::DokumentArt::Anbot);
        QByteArray bytes(art->satzLaenge, '\0');
        if (done && zk::storage::GetRecord(kopf, satz, bytes).ok()) {
            modZk4_01::DokumentKopf k(*art, bytes);
            k.setText(modZk4_01::KopfRolle::Titel, QStringLiteral("Sanierung Badezimmer"));
            k.setText(modZk4_01::KopfRolle::KdNr, QStringLiteral("HUBER"));
            k.setI32(modZk4_01::KopfRolle::Datum, BIBModul01::DateToNum(QStringLiteral("14.03.2026")));
            k.setF64(modZk4_01::KopfRolle::Mwst, 20);
            k.setI32(modZk4_01::KopfRolle::Positionen, bloecke.value(1));
            (void)zk::storage::PutRecord(kopf, satz, k.bytes());
        }
        BIBModul01::DB_Close(ketten, kOffen);
        BIBModul01::DB_Close(kopf, offen);
    }

    QTemporaryDir dir_;
};

}  // namespace PositionenGalerieDetail

void PositionenGalerie(zk::ShellHooks& shell) {
    shell.gallery().add(QStringLiteral("Zk4AnReErfFrm"), []() -> std::unique_ptr<QObject> {
        namespace D = PositionenGalerieDetail;
        auto frm = std::make_unique<Zk4AnReErfFrm>();
        auto* projekt = new D::Beispielprojekt(frm.get());
        if (projekt->satz < modZk4_01::kErsterDokumentSatz) return nullptr;
        // The editor takes the current project and price list at opening.
        zk::CurrentProject& p = zk::currentProject();
        const QString projektVorher = p.gProjekt, listeVorher = p.gPreisliste;
        const QString texteVorher = zk::folderSettings().gTextbausteinPf;
        p.gProjekt = projekt->prefix();
        p.gPreisliste.clear();
        zk::folderSettings().gTextbausteinPf.clear();
        frm->pAktion = 1;
        frm->pCurrSaNr = projekt->satz;
        const bool ok = frm->Form_Load();
        p.gProjekt = projektVorher;
        p.gPreisliste = listeVorher;
        zk::folderSettings().gTextbausteinPf = texteVorher;
        if (!ok) return nullptr;
        return frm;
    });
}
