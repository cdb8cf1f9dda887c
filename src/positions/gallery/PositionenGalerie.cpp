/*
 * Adds a gallery entry that opens the position editor on a sample quote. Each opening builds a
 * fresh project, writes the quote into it and runs the form's load with that project current. The
 * quote is written by two callbacks that share a list of block numbers: one writes the positions
 * and fills the list, the other puts the first number into the document head, so the positions
 * must come first.
 */
#include "positions/gallery/PositionenGalerie.h"

#include "base/core/DateUtil.h"
#include "base/records/DocumentRecords.h"
#include "documents/core/DokumentArten.h"
#include "documents/core/DokumentKopf.h"
#include "documents/core/Positionen.h"
#include "documents/gallery/Beispielprojekt.h"
#include "positions/gallery/ZeilenEditorGalerie.h"
#include "positions/ui/Zk4AnReErfFrm.h"
#include "shell/hooks/ShellHooks.h"
#include "ui/core/WindowGallery.h"

namespace PositionenGalerieDetail {

// Quote "A-0017" of a few positions; its record, 0 when it could not be written.
qint32 AnbotSchreiben(zk::documents::Beispielprojekt::Dateien& d) {
    QList<qint32> bloecke;
    const auto ketten = [&bloecke](zk::documents::Beispielprojekt::Dateien& offen, const QString& nr) {
        const struct {
            ZeilenEditorGalerie::Zeile zeile;
            double preis;
        } zeilen[] = {
            {{"*", "01", "Sanitärinstallation Bad", 0, ""}, 0},
            {{"", "1010", "KUPFERROHR 1/2 ZOLL", 24, "M"}, 12.5},
            {{"", "1020", "KUPFERROHR 3/4 ZOLL", 12, "M"}, 15.8},
            {{"", "1040", "DICHTUNG 1/2", 40, "STK"}, 0.45},
            {{"", "1060", "MONTAGE STUNDE", 16, "STD"}, 58},
            // The longest units and a large amount.
            {{"", "1080", "ESTRICHBETON", 1250, "Sack"}, 9.79},
            {{"", "1090", "BAUSTELLENEINRICHTUNG", 1, "psch"}, 123456.78},
            {{"SZ", "", "ZWISCHENSUMME", 0, ""}, 0},
            {{"T", "DANK", "Wir danken für Ihre Anfrage.", 0, ""}, 0},
            {{"SG", "", "GESAMTSUMME", 0, ""}, 0},
        };
        // Starts with one empty element, because the positions count from 1: the ten sample lines
        // land at 1 to 10.
        QList<GLTyp::PosSatz> positionen(1);
        for (const auto& z : zeilen) {
            GLTyp::PosSatz p = ZeilenEditorGalerie::Position(z.zeile);
            p.EP = z.preis;
            positionen << p;
        }
        // One slot more than `positions` has, all zero: with ten lines `positionen` has 11
        // elements, `bloecke` 12, and `anzahl` is 10, since element 0 is not a line.
        bloecke = QList<qint32>(positionen.size() + 1, 0);
        qint16 anzahl = qint16(positionen.size() - 1);
        modZk4_01::PositionenLesenSchreiben(modZk4_01::PositionenModus::Schreiben, QStringLiteral("A"), nr,
                                            offen.ketten, offen.hoechster, positionen, bloecke, anzahl);
    };
    const auto kopf = [&bloecke](modZk4_01::DokumentKopf& k) {
        k.setText(modZk4_01::KopfRolle::Titel, QStringLiteral("Sanierung Badezimmer"));
        k.setText(modZk4_01::KopfRolle::KdNr, QStringLiteral("HUBER"));
        k.setI32(modZk4_01::KopfRolle::Datum, BIBModul01::DateToNum(QStringLiteral("14.03.2026")));
        k.setF64(modZk4_01::KopfRolle::Mwst, 20);
        // Links the head to its first position. value(1) yields 0 instead of failing if the list
        // is still empty.
        k.setI32(modZk4_01::KopfRolle::Positionen, bloecke.value(1));
    };
    return zk::documents::AnbotEinfuegen(d, QStringLiteral("A-0017"), ketten, kopf);
}

}  // namespace PositionenGalerieDetail

void PositionenGalerie(zk::ShellHooks& shell) {
    shell.gallery().add(QStringLiteral("Zk4AnReErfFrm"), []() -> std::unique_ptr<QObject> {
        namespace D = PositionenGalerieDetail;
        auto frm = std::make_unique<Zk4AnReErfFrm>();
        // A project with one quote of a few positions, as long as the window showing it.
        const zk::documents::EinAnbot projekt = zk::documents::EinAnbotProjekt(frm.get(), D::AnbotSchreiben);
        // A failed write gives 0, which is below the first document record. Returning here
        // destroys the form, so no half-built window is shown.
        if (projekt.satz < modZk4_01::kErsterDokumentSatz) return nullptr;
        frm->pAktion = 1;
        frm->pCurrSaNr = projekt.satz;
        // Action and record are set before this call because it runs Form_Load at once. The lambda
        // may hold `frm` by reference, as it is not kept beyond the call.
        if (!ZeilenEditorGalerie::Laden(projekt.projekt->prefix(), [&frm] { return frm->Form_Load(); }))
            return nullptr;
        return frm;
    });
}
