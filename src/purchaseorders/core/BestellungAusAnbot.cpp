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

constexpr int kNrLaenge = 10;
constexpr qint16 kStatusBestellt = 1;

const QString& Modul() {
    static const QString m = QStringLiteral("BestellungAusAnbot");
    return m;
}

const modZk4_01::DokumentArtInfo& Anbote() {
    return *modZk4_01::DokumentArtVon(modZk4_01::DokumentArt::Anbot);
}
const modZk4_01::DokumentArtInfo& Bestellungen() {
    return *modZk4_01::DokumentArtVon(modZk4_01::DokumentArt::Bestellung);
}

zk::Interaction& Fragen(zk::Interaction* fragen) { return fragen ? *fragen : zk::Interaction::current(); }

// The quote file of the current project, open for the run.
class AnbotDatei {
public:
    AnbotDatei() {
        QString pfad = zk::currentProject().gProjekt + QStringLiteral(".Z5A");
        if (!BIBModul01::DB_Open(pfad, 100, kanal, letzter, warOffen)) kanal = 0;
    }
    ~AnbotDatei() {
        if (kanal > 0) BIBModul01::DB_Close(kanal, warOffen);
    }
    AnbotDatei(const AnbotDatei&) = delete;
    AnbotDatei& operator=(const AnbotDatei&) = delete;

    qint16 kanal = 0;
    qint32 letzter = 0;
    bool warOffen = false;
};

void FehltMelden(zk::Interaction* fragen, const QString& anbotNr) {
    Fragen(fragen).messageBox({zk::Txt(28760).replace(QStringLiteral("{1}"), zk::QPTrim(anbotNr)),
                               QStringLiteral("Hinweis"), zk::MsgStyle::vbExclamation});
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
    b.PtrPos = 0;
    b.PtrTxB = 0;
    b.PtrDrForm = 0;
    b.PtrDrOpt = 0;
    b.PtrTxI = 0;
    b.PtrTxO = 0;
}

AusAnbotErgebnis BestellungAusAnbot(zk::quotes::AnbotsDateien& dateien, const zk::quotes::AnbotsAuswahl& wahl,
                                    const AnlegenSchritt& anlegen, zk::Interaction* fragen) {
    namespace D = BestellungAusAnbotDetail;
    using Stand = AusAnbotStand;
    AusAnbotErgebnis ergebnis;
    // Confirming an empty list, or without a number, does nothing.
    if (wahl.satzNr < modZk4_01::kErsterDokumentSatz || zk::QPTrim(wahl.anbotNr).isEmpty() ||
        wahl.nummer.trimmed().isEmpty() || !anlegen)
        return ergebnis;

    // What a run that ended early left is settled first.
    const QString stamm = zk::currentProject().gProjekt + QStringLiteral(".Z5B");
    if (!modZk4_01::QuellStatusNachtragen(stamm, D::Bestellungen(), dateien.kopfKanal,
                                          zk::currentProject().gProjekt, D::kStatusBestellt)) {
        D::Fragen(fragen).messageBox(
            {zk::Txt(28966), QStringLiteral("Achtung"), zk::MsgStyle::vbExclamation});
        ergebnis.stand = Stand::Fehler;
        return ergebnis;
    }
    D::AnbotDatei datei;
    if (datei.kanal <= 0) {
        ergebnis.stand = Stand::Fehler;
        return ergebnis;
    }
    // The quote the user chose, wherever it stands now.
    qint32 anbotSatz = wahl.satzNr;
    const QString anbotNr = BIBModul01::PadRight(wahl.anbotNr, D::kNrLaenge);
    std::optional<modZk4_01::DokumentKopf> gelesen;
    switch (KopfNachNummer::Lesen(D::Anbote(), datei.kanal, anbotSatz, anbotNr, gelesen)) {
        case KopfNachNummer::Ergebnis::Ok: break;
        case KopfNachNummer::Ergebnis::Fehlt:
            D::FehltMelden(fragen, wahl.anbotNr);
            ergebnis.stand = Stand::AnbotFehlt;
            return ergebnis;
        default: ergebnis.stand = Stand::Fehler; return ergebnis;
    }
    const GLTyp::AnbotKopf anbot = GLTyp::AnbotKopf::fromBytes(gelesen->bytes());
    {
        QString sperre = anbot.Lock;
        if (modZk4_01::SatzSperreMelden(sperre) != 0) {
            ergebnis.stand = Stand::AnbotGesperrt;
            return ergebnis;
        }
    }

    // The whole purchase order goes in in one step: the create step's
    // defaults are completed, the positions written and the purchase order
    // noted with its quote in the journal before the header is inserted.
    const std::unique_ptr<modZk4_01::VerrechnungsJournal> journal =
        modZk4_01::VerrechnungsJournal::Anlegen(stamm);
    const char* fehlschritt = nullptr;
    QString nummer;
    const zk::quotes::KopfFuellen fuellen = [&](QByteArray& bytes) {
        GLTyp::BestellungKopf bestellung = GLTyp::BestellungKopf::fromBytes(bytes);
        nummer = BIBModul01::PadRight(zk::storage::InsertionKeyText(zk::QPTrim(bestellung.Nr)), D::kNrLaenge);
        bestellung.Nr = nummer;
        AnbotFelderUebernehmen(anbot, bestellung);
        PositionenKopie::Regeln regeln;
        regeln.mengen = wahl.mengen;
        regeln.mengenBer = wahl.mengenBer;
        regeln.anpassen = [](GLTyp::PosSatz& p) { p.Wp = QString(); };
        if (!PositionenKopie::Kopieren({QStringLiteral("A"), anbotNr, anbot.PtrPos}, QStringLiteral("B"),
                                       nummer, dateien.folgeKanal, dateien.hoechster, regeln,
                                       bestellung.PtrPos))
            fehlschritt = "Positionen";
        else if (!journal ||
                 !journal->Vormerken({stamm, zk::QPTrim(nummer), bestellung.PtrPos,
                                      modZk4_01::QuellMarke(modZk4_01::DokumentArt::Anbot, anbotNr)}))
            fehlschritt = "Journal";
        bytes = bestellung.toBytes();
        return fehlschritt == nullptr;
    };
    ergebnis.neu = anlegen(wahl.nummer, fuellen);
    if (fehlschritt) {
        BIBModul01::Trace1(D::Modul(), QStringLiteral("Bestellung {1}: ") + QString::fromLatin1(fehlschritt),
                           wahl.nummer, 2);
        ergebnis.stand = Stand::Fehler;
        return ergebnis;
    }
    if (!ergebnis.neu.angelegt()) {
        if (journal) (void)journal->Abschliessen();  // nothing went in
        ergebnis.stand = Stand::NichtAngelegt;
        return ergebnis;
    }
    ergebnis.stand = Stand::Angelegt;

    // Now the quote is marked: its status alone, while no other user holds it.
    const KopfNachNummer::Ergebnis markiert = KopfNachNummer::FeldSchreiben(
        D::Anbote(), datei.kanal, anbotSatz, anbotNr, GLTyp::FindField(GLTyp::AnbotKopf::kFields, "Stat"),
        D::kStatusBestellt, true);
    ergebnis.anbotMarkiert = markiert == KopfNachNummer::Ergebnis::Ok;
    if (markiert == KopfNachNummer::Ergebnis::Fehler) {
        // The journal stays: the next run marks the quote.
        D::Fragen(fragen).messageBox({zk::Txt(28965)
                                          .replace(QStringLiteral("{1}"), zk::QPTrim(nummer))
                                          .replace(QStringLiteral("{2}"), zk::QPTrim(wahl.anbotNr)),
                                      QStringLiteral("Achtung"), zk::MsgStyle::vbExclamation});
        ergebnis.stand = Stand::Fehler;
        return ergebnis;
    }
    (void)journal->Abschliessen();
    if (markiert == KopfNachNummer::Ergebnis::Gesperrt) {
        std::optional<modZk4_01::DokumentKopf> jetzt;
        if (KopfNachNummer::Lesen(D::Anbote(), datei.kanal, anbotSatz, anbotNr, jetzt) ==
            KopfNachNummer::Ergebnis::Ok) {
            QString sperre = GLTyp::AnbotKopf::fromBytes(jetzt->bytes()).Lock;
            modZk4_01::SatzSperreMelden(sperre);
        }
    } else if (markiert == KopfNachNummer::Ergebnis::Fehlt) {
        D::FehltMelden(fragen, wahl.anbotNr);
    }
    return ergebnis;
}

}  // namespace zk::purchaseorders
