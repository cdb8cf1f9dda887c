#include "quotes/gallery/AnbotsKopfGalerie.h"

#include "addresses/gallery/Beispieladressen.h"
#include "base/core/CurrentProject.h"
#include "base/core/DateUtil.h"
#include "base/core/TextUtil.h"
#include "base/platform/Interaction.h"
#include "base/storage/ChainTexts.h"
#include "documents/core/DokumentArten.h"
#include "documents/core/DokumentKopf.h"
#include "documents/gallery/Beispielprojekt.h"
#include "quotes/ui/Zk4AnbotsKopfFrm.h"
#include "shell/hooks/ShellHooks.h"
#include "ui/core/WindowGallery.h"

namespace AnbotsKopfGalerieDetail {

// Quote "A-0017" with its head text and notes; its record, 0 when it could not be written.
qint32 AnbotSchreiben(zk::documents::Beispielprojekt::Dateien& d) {
    qint32 kopftext = 0, notiz = 0;
    const auto ketten = [&](zk::documents::Beispielprojekt::Dateien& offen, const QString&) {
        const auto kette = [&](const char* art, QString text) {
            QList<qint32> bloecke(1002, 0);
            const bool ok = zk::ShowMessages(
                BIBModul01::DB_TextLines(2, modZk4_01::kTextKettenBreite, QString::fromLatin1(art),
                                         BIBModul01::PadRight(QStringLiteral("A-0017"), 10), offen.ketten,
                                         offen.hoechster, bloecke, text, 32));
            return ok ? bloecke.value(1) : 0;
        };
        kopftext = kette("a", QStringLiteral("{\\rtf1\\ansi{\\fonttbl{\\f0 Arial;}}\\f0\\fs20 "
                                             "Wir danken f\\'fcr Ihre Anfrage und bieten Ihnen "
                                             "die Sanierung des Badezimmers an.\\par }"));
        notiz = kette("n", QStringLiteral("Termin mit Frau Huber am Freitag.\r\nFliesen bemustern."));
    };
    const auto kopf = [&](modZk4_01::DokumentKopf& k) {
        zk::documents::BeispielTexte(k, {{"Tit", "Sanierung Badezimmer"},
                                         {"KdNr", "HUBER"},
                                         {"Adr3", "z. H. Frau Eva Huber"},
                                         {"Zei", "MK"},
                                         {"AOrt", "Wien"},
                                         {"BauVorh", "BERGER"}});
        zk::documents::BeispielAdresse(k);
        k.setI32(k.feld("Dat"), BIBModul01::DateToNum(QStringLiteral("14.03.2026")));
        k.setI32(k.feld("EriDat"), BIBModul01::DateToNum(QStringLiteral("28.03.2026")));
        k.setF64(k.feld("Mwst"), 20);
        k.setF64(k.feld("ZuLo"), 5);
        k.setI16(k.feld("Stat"), 2);
        k.setI16(k.feld("RabJN"), -1);
        k.setI32(k.feld("PtrTxA"), kopftext);
        k.setI32(k.feld("PtrNotiz"), notiz);
    };
    return zk::documents::AnbotEinfuegen(d, QStringLiteral("A-0017"), ketten, kopf);
}

}  // namespace AnbotsKopfGalerieDetail

void AnbotsKopfGalerie(zk::ShellHooks& shell) {
    shell.gallery().add(QStringLiteral("Zk4AnbotsKopfFrm"), []() -> std::unique_ptr<QObject> {
        namespace D = AnbotsKopfGalerieDetail;
        // The address register lasts as long as the window: the window reads names from it.
        auto* adressen = new zk::adr::Beispieladressen;
        auto frm = std::make_unique<Zk4AnbotsKopfFrm>();
        adressen->setParent(frm.get());
        // A project with one quote and its two texts, as long as the window showing it.
        const zk::documents::EinAnbot projekt = zk::documents::EinAnbotProjekt(frm.get(), D::AnbotSchreiben);
        if (projekt.satz < modZk4_01::kErsterDokumentSatz) return nullptr;
        zk::CurrentProject& p = zk::currentProject();
        const QString vorher = p.gProjekt;
        p.gProjekt = projekt.projekt->prefix();
        frm->pCurrSaNr = projekt.satz;
        const bool ok = frm->Form_Load();
        p.gProjekt = vorher;
        if (!ok) return nullptr;
        // The header as the first activation shows it.
        frm->Form_Activate();
        return frm;
    });
}
