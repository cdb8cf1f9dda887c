#include "invoices/gallery/RechnungsKopfGalerie.h"

#include <QTemporaryDir>

#include "addresses/gallery/Beispieladressen.h"
#include "base/core/CurrentProject.h"
#include "base/core/DateUtil.h"
#include "base/core/FieldPacking.h"
#include "base/core/QuickPak.h"
#include "base/core/TextUtil.h"
#include "base/records/DocumentRecords.h"
#include "base/storage/ChainTexts.h"
#include "base/storage/ChannelIo.h"
#include "base/storage/KeyedFile.h"
#include "base/storage/RecordFileStore.h"
#include "documents/core/DokumentArten.h"
#include "documents/core/DokumentKopf.h"
#include "documents/core/Rechnungslegungsgesetz.h"
#include "documents/core/UidNummer.h"
#include "invoices/ui/Zk4RechKopfFrm.h"
#include "invoices/ui/Zk4ZahlungenFrm.h"
#include "shell/hooks/ShellHooks.h"
#include "ui/core/WindowGallery.h"

namespace RechnungsKopfGalerieDetail {

// A project with one invoice and its "Für" text, as long as the window showing it;
// `versandt`: the invoice is sent and the invoicing law on.
class Beispielprojekt : public QObject {
public:
    Beispielprojekt(QObject* fenster, bool versandt) : QObject(fenster) { anlegen(versandt); }
    QString prefix() const { return dir_.filePath(QStringLiteral("Halle")); }
    qint32 satz = 0;

private:
    void anlegen(bool versandt) {
        QString kopfPfad = prefix() + QStringLiteral(".Z5R");
        QString kettenPfad = prefix() + QStringLiteral(".Z5F");
        qint16 kopf = 0, ketten = 0;
        qint32 letzter = 0, hoechster = 0;
        bool offen = false, kOffen = false;
        if (!BIBModul01::DB_Open(kopfPfad, 100, kopf, letzter, offen)) return;
        if (!BIBModul01::DB_Open(kettenPfad, 201, ketten, hoechster, kOffen)) {
            BIBModul01::DB_Close(kopf, offen);
            return;
        }
        const QString nummer = QStringLiteral("2026-017");
        QString nr = nummer;
        bool done = false;
        BIBModul01::DB_InsertKey(kopfPfad, nr, 101, kopf, letzter, satz, done);
        QList<qint32> bloecke(1002, 0);
        QString fuer = QStringLiteral(
            "{\\rtf1\\ansi{\\fonttbl{\\f0 Arial;}}\\f0\\fs20 "
            "Errichtung der Lagerhalle S\\'fcd, Bauabschnitt 2, laut Auftrag vom 14.03.2026.\\par }");
        const bool ok =
            BIBModul01::DB_TextLines(2, modZk4_01::kTextKettenBreite, QStringLiteral("f"),
                                     BIBModul01::PadRight(nummer, 10), ketten, hoechster, bloecke, fuer, 32);
        if (done) {
            GLTyp::RechnungKopf r;
            modZk4_01::RechnungKopfLeeren(r);
            const auto p = [](const char* s, int n) { return BIBModul01::PadRight(QString::fromUtf8(s), n); };
            r.Nr = p("2026-017", 10);
            r.Tit = p("Teilrechnung Lagerhalle Süd", 40);
            r.KdNr = p("HUBER", 10);
            modZk4_01::SetReUID(r, QStringLiteral("ATU12345678"));
            r.RAdr1 = p("Huber Dach und Wand", 40);
            r.RAdr2 = p("Gesellschaft m.b.H.", 40);
            r.RAdr4 = p("z. H. Frau Eva Huber", 40);
            r.RStr = p("Hauptstraße 12", 40);
            r.RPlz = p("1010", 7);
            r.ROrt1 = p("Wien", 40);
            r.RLndCode = p("AT", 2);
            r.LKdNr = p("BERGER", 10);
            r.lADR1 = p("Baustelle Berger", 40);
            r.LStr = p("Gewerbepark 4", 40);
            r.LPlz = p("2351", 7);
            r.LOrt1 = p("Wiener Neudorf", 40);
            r.Zei = p("MK", 10);
            r.Ort = p("Wien", 15);
            r.BauVorh = p("BERGER", 10);
            r.BasAnb = p("A-0042", 10);
            r.KstNr = p("Halle Süd", 20);
            r.Dat = BIBModul01::DateToNum(QStringLiteral("31.03.2026"));
            r.Mwst = 20;
            r.ZuLo = 5;
            r.RBet = 18450;
            r.ZBet = versandt ? 10000 : 0;
            r.ManStuf = versandt ? 1 : 0;
            r.VersFlag = versandt ? -1 : 0;
            r.pa = 1;
            r.RabJN = -1;
            r.PtrTxF = ok ? bloecke.value(1) : 0;
            (void)zk::storage::PutRecord(kopf, satz, r.toBytes());
            if (versandt) (void)modZk4_01::RechnungslegungsgesetzSetzen(kopf, true);
        }
        BIBModul01::DB_Close(ketten, kOffen);
        BIBModul01::DB_Close(kopf, offen);
    }

    QTemporaryDir dir_;
};

std::unique_ptr<QObject> Kopffenster(bool versandt) {
    auto* adressen = new zk::adr::Beispieladressen;
    auto frm = std::make_unique<Zk4RechKopfFrm>();
    adressen->setParent(frm.get());
    auto* projekt = new Beispielprojekt(frm.get(), versandt);
    if (projekt->satz < modZk4_01::kErsterDokumentSatz) return nullptr;
    zk::CurrentProject& p = zk::currentProject();
    const QString vorher = p.gProjekt;
    p.gProjekt = projekt->prefix();
    frm->pCurrSaNr = projekt->satz;
    const bool ok = frm->Form_Load();
    p.gProjekt = vorher;
    if (!ok) return nullptr;
    frm->Form_Activate();
    return frm;
}

}  // namespace RechnungsKopfGalerieDetail

void RechnungsKopfGalerie(zk::ShellHooks& shell) {
    namespace D = RechnungsKopfGalerieDetail;
    shell.gallery().add(QStringLiteral("Zk4RechKopfFrm"), [] { return D::Kopffenster(false); });
    shell.gallery().add(QStringLiteral("Zk4RechKopfFrm: versandt, Rechnungslegungsgesetz"),
                        [] { return D::Kopffenster(true); });
    shell.gallery().add(QStringLiteral("Zk4ZahlungenFrm"), []() -> std::unique_ptr<QObject> {
        RechnungsZahlung z;
        z.RBet = 18450;
        z.ZBet = 10000;
        z.PDat = BIBModul01::DateToNum(QStringLiteral("30.04.2026"));
        z.IDat = BIBModul01::DateToNum(QStringLiteral("15.04.2026"));
        z.Bit = QByteArray(2, '\0');
        return std::make_unique<Zk4ZahlungenFrm>(z, false, false);
    });
}
