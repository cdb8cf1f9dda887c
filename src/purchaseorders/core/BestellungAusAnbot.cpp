/*
 * Turns a quote into a purchase order by giving the shared run AnbotUebernehmen the parts specific
 * to this document kind. The callback fuellen decodes the raw header, fixes its number, takes over
 * the quote's fields, copies the positions under that number and encodes the header again. One
 * padded number serves the header, the positions and the caller, so the three agree. The field
 * take-over must come before the position copy, because it resets the chain start the copy is
 * handed.
 */
#include "purchaseorders/core/BestellungAusAnbot.h"

#include <memory>
#include <optional>

#include "base/core/CurrentProject.h"
#include "base/core/QuickPak.h"
#include "base/core/TextCatalogue.h"
#include "base/core/TextUtil.h"
#include "base/diag/Trace.h"
#include "base/platform/Interaction.h"
#include "base/storage/KeyKinds.h"
#include "base/storage/RecordFileStore.h"
#include "documents/core/DokumentArten.h"
#include "documents/core/KopfNachNummer.h"
#include "documents/core/PositionenKopie.h"
#include "documents/core/QuellStatusJournal.h"
#include "documents/core/Sperren.h"
#include "documents/core/VerrechnungsJournal.h"

namespace zk::purchaseorders {

namespace BestellungAusAnbotDetail {

// Both quote and order numbers are padded to this width before use: "B-001" gets five trailing
// blanks.
constexpr int kNrLaenge = 10;
constexpr qint16 kStatusBestellt = 1;

const QString& Modul() {
    static const QString m = QStringLiteral("BestellungAusAnbot");
    return m;
}

// The lookup result is dereferenced directly, so the kind table must hold an entry for Bestellung.
const modZk4_01::DokumentArtInfo& Bestellungen() {
    return *modZk4_01::DokumentArtVon(modZk4_01::DokumentArt::Bestellung);
}

}  // namespace BestellungAusAnbotDetail

void AnbotFelderUebernehmen(const GLTyp::AnbotKopf& a, GLTyp::BestellungKopf& b) {
    b.KdNr = a.KdNr;
    b.Adr1 = a.Adr1;
    b.Adr2 = a.Adr2;
    b.Adr3 = a.Adr3;
    b.Str = a.Str;
    b.Plz = a.Plz;
    b.Ort1 = a.Ort1;
    b.Ort2 = a.Ort2;
    b.LandID = a.LandID;
    b.Zei = a.Zei;
    b.AOrt = a.AOrt;
    b.ZuLo = a.ZuLo;
    b.ZuSo = a.ZuSo;
    b.Mwst = a.Mwst;
    b.Waeh = a.Waeh;
    b.pa = a.pa;
    b.Rund = a.Rund;
    b.RabJN = a.RabJN;
    // Chain starts must not come over from the quote, or two headers would point at the same
    // blocks.
    b.PtrPos = 0;
    b.PtrTxB = 0;
    b.PtrDrForm = 0;
    b.PtrDrOpt = 0;
    b.PtrTxI = 0;
    b.PtrTxO = 0;
}

AusAnbotErgebnis BestellungAusAnbot(zk::ListenDateien& dateien, const zk::AnbotsAuswahl& wahl,
                                    const AnlegenSchritt& anlegen, zk::Interaction* fragen) {
    namespace D = BestellungAusAnbotDetail;
    const auto fuellen = [&dateien](const GLTyp::AnbotKopf& anbot, const zk::AnbotsAuswahl& w,
                                    QByteArray& kopf, QString& nummer) -> const char* {
        GLTyp::BestellungKopf bestellung = GLTyp::BestellungKopf::fromBytes(kopf);
        nummer = BIBModul01::PadRight(zk::storage::InsertionKeyText(zk::QPTrim(bestellung.Nr)), D::kNrLaenge);
        bestellung.Nr = nummer;
        AnbotFelderUebernehmen(anbot, bestellung);
        PositionenKopie::Regeln regeln;
        regeln.mengen = w.mengen;
        regeln.mengenBer = w.mengenBer;
        // An emptied Wp keeps a copied position from staying an alternative.
        regeln.anpassen = [](GLTyp::PosSatz& p) { p.Wp = QString(); };
        const bool kopiert = PositionenKopie::Kopieren(
            {QStringLiteral("A"), BIBModul01::PadRight(w.anbotNr, D::kNrLaenge), anbot.PtrPos},
            QStringLiteral("B"), nummer, dateien.folgeKanal, dateien.hoechster, regeln, bestellung.PtrPos);
        // The bytes are handed back even when the position copy failed; the return value alone
        // tells: nullptr for success, else the name of the failed step.
        kopf = bestellung.toBytes();
        return kopiert ? nullptr : "Positionen";
    };
    const zk::AnbotUebernahmeArt art{D::Bestellungen(), D::kStatusBestellt,           28966,  28965,
                                     D::Modul(),        QStringLiteral("Bestellung"), fuellen};
    return zk::AnbotUebernehmen(art, dateien.kopfKanal, wahl, anlegen, fragen);
}

}  // namespace zk::purchaseorders
