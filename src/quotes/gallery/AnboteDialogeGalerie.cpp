#include "quotes/gallery/AnboteDialogeGalerie.h"

#include <QTemporaryDir>

#include "base/core/CurrentProject.h"
#include "base/core/DateUtil.h"
#include "base/platform/Interaction.h"
#include "base/records/DocumentRecords.h"
#include "base/storage/ChannelIo.h"
#include "base/storage/KeyedFile.h"
#include "base/storage/RecordFileStore.h"
#include "documents/core/Positionen.h"
#include "quotes/ui/Zk4ReAnbotCopyFrm.h"
#include "quotes/ui/Zk4SucheInBasisAnbotFrm.h"
#include "shell/hooks/ShellHooks.h"
#include "ui/core/WindowGallery.h"

namespace AnboteDialogeGalerieDetail {

// A project with five quotes, the second of them with positions of every
// listed row type; its quote and continuation files stay open as long as
// the window showing it.
class Beispielprojekt : public QObject {
public:
    explicit Beispielprojekt(QObject* fenster) : QObject(fenster) { anlegen(); }
    ~Beispielprojekt() override {
        BIBModul01::DB_Close(ketten, kettenOffen);
        BIBModul01::DB_Close(kopf, kopfOffen);
    }
    QString prefix() const { return dir_.filePath(QStringLiteral("Neubau")); }

    qint16 kopf = 0, ketten = 0;
    qint32 letzter = 0, hoechster = 0;
    bool kopfOffen = false, kettenOffen = false;

private:
    void anlegen() {
        QString kopfPfad = prefix() + QStringLiteral(".Z5A");
        QString kettenPfad = prefix() + QStringLiteral(".Z5F");
        if (!BIBModul01::DB_Open(kopfPfad, 100, kopf, letzter, kopfOffen)) return;
        if (!BIBModul01::DB_Open(kettenPfad, 200, ketten, hoechster, kettenOffen)) return;
        const struct {
            const char* nr;
            const char* kdNr;
            const char* titel;
        } anbote[] = {
            {"2026-001", "HUBER", "Sanierung Badezimmer Obergeschoß"},
            {"2026-002", "MAYRHOFER", "Neubau Einfamilienhaus Gartenweg 12"},
            {"2026-003", "GEMEINDE", "Heizungstausch Volksschule"},
            {"2026-004", "HUBER", "Wartung Solaranlage"},
            {"2026-005", "BAUGES", "Wohnanlage Seestraße, Stiege 2"},
        };
        for (const auto& a : anbote) {
            QString nr = QString::fromLatin1(a.nr);
            qint32 satz = 0;
            bool done = false;
            if (!zk::ShowMessages(BIBModul01::DB_InsertKey(kopfPfad, nr, 100, kopf, letzter, satz, done)) ||
                !done)
                continue;
            QByteArray b;
            if (!zk::storage::GetRecord(kopf, satz, b).ok()) continue;
            GLTyp::AnbotKopf k = GLTyp::AnbotKopf::fromBytes(b);
            k.KdNr = QString::fromUtf8(a.kdNr);
            k.Tit = QString::fromUtf8(a.titel);
            k.Dat = BIBModul01::DateToNum(QStringLiteral("14.03.2026"));
            if (QByteArray(a.nr) == "2026-002") {
                k.pa = 1;
                k.PtrPos = positionen(k.Nr);
            }
            (void)zk::storage::PutRecord(kopf, satz, k.toBytes());
        }
    }
    qint32 positionen(const QString& nr) {
        const struct {
            const char* typ;
            const char* nr;
            const char* bez;
            double menge, lohn, sonst;
            const char* eh;
        } zeilen[] = {
            {"*", "01", "Sanitärinstallation", 0, 0, 0, ""},
            {"", "1010", "KUPFERROHR 1/2 ZOLL", 24, 4.5, 8, "M"},
            {"", "1060", "MONTAGE STUNDE", 16, 58, 0, "STD"},
            {"Z", "1070", "KLEINMATERIAL", 1, 0, 35.9, "PA"},
            {"SZ", "", "ZWISCHENSUMME", 0, 0, 0, ""},
            {"T", "DANK", "Wir danken für Ihre Anfrage.", 0, 0, 0, ""},
        };
        QList<GLTyp::PosSatz> pos(1);
        for (const auto& z : zeilen) {
            GLTyp::PosSatz p;
            modZk4_01::PositionLeeren(p);
            p.ZTyp = QString::fromUtf8(z.typ);
            p.ArtNr = QString::fromUtf8(z.nr);
            p.ArtBez = QString::fromUtf8(z.bez);
            p.Mg = z.menge;
            p.Lo = z.lohn;
            p.So = z.sonst;
            p.EP = z.lohn + z.sonst;
            p.EKPreis = p.EP * 0.6;
            p.EH = QString::fromUtf8(z.eh);
            pos << p;
        }
        QList<qint32> bloecke(pos.size() + 1, 0);
        qint16 anzahl = qint16(pos.size() - 1);
        if (!modZk4_01::PositionenLesenSchreiben(modZk4_01::PositionenModus::Schreiben, QStringLiteral("A"),
                                                 nr, ketten, hoechster, pos, bloecke, anzahl)
                 .ok)
            return 0;
        return bloecke.value(1);
    }

    QTemporaryDir dir_;
};

// The copy-source dialog as the invoice list opens it (every option shown) or the order list.
std::unique_ptr<QObject> Kopieren(const char* quelle, const char* ziel) {
    auto frm = std::make_unique<Zk4ReAnbotCopyFrm>();
    auto* projekt = new Beispielprojekt(frm.get());
    if (projekt->kopf <= 0) return nullptr;
    frm->setPZFAKan(projekt->kopf);
    frm->setPZFAInd(projekt->letzter);
    frm->setPZFRNr(QStringLiteral("2026-017"));
    frm->setCopyQuelle(QString::fromLatin1(quelle));
    frm->setCopyTo(QString::fromLatin1(ziel));
    frm->Form_Load();
    return frm;
}

}  // namespace AnboteDialogeGalerieDetail

void AnboteDialogeGalerie(zk::ShellHooks& shell) {
    namespace D = AnboteDialogeGalerieDetail;
    shell.gallery().add(QStringLiteral("Zk4ReAnbotCopyFrm"), [] { return D::Kopieren("A", "R"); });
    shell.gallery().add(QStringLiteral("Zk4ReAnbotCopyFrm: Auftrag aus Anbot"),
                        [] { return D::Kopieren("A", "G"); });
    shell.gallery().add(QStringLiteral("Zk4SucheInBasisAnbotFrm"), []() -> std::unique_ptr<QObject> {
        auto frm = std::make_unique<Zk4SucheInBasisAnbotFrm>();
        auto* projekt = new D::Beispielprojekt(frm.get());
        if (projekt->ketten <= 0) return nullptr;
        // The window reads the current project's quote file when it loads.
        zk::CurrentProject& p = zk::currentProject();
        const QString vorher = p.gProjekt;
        p.gProjekt = projekt->prefix();
        frm->setVorLaAnbotNr(QStringLiteral("2026-002  "));
        frm->setZFFKan(projekt->ketten);
        frm->setZFFInd(projekt->hoechster);
        frm->Form_Load();
        p.gProjekt = vorher;
        return frm;
    });
}
