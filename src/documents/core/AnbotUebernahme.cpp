// The run that makes a document of another kind from a quote: the quote
// found and checked, the new header completed by the kind, journal, insert
// and the quote's status.
#include "documents/core/AnbotUebernahme.h"

#include <memory>
#include <optional>

#include "base/core/CurrentProject.h"
#include "base/core/QuickPak.h"
#include "base/core/TextCatalogue.h"
#include "base/core/TextUtil.h"
#include "base/diag/Trace.h"
#include "base/platform/Interaction.h"
#include "base/storage/KeyedFile.h"
#include "base/storage/RecordFileStore.h"
#include "documents/core/DokumentKopf.h"
#include "documents/core/KopfNachNummer.h"
#include "documents/core/QuellDokument.h"
#include "documents/core/QuellStatusJournal.h"
#include "documents/core/Sperren.h"
#include "documents/core/VerrechnungsJournal.h"

namespace zk {

namespace AnbotUebernahmeDetail {

constexpr int kNrLaenge = 10;

const modZk4_01::DokumentArtInfo& Anbote() {
    return *modZk4_01::DokumentArtVon(modZk4_01::DokumentArt::Anbot);
}

zk::Interaction& Fragen(zk::Interaction* fragen) { return fragen ? *fragen : zk::Interaction::current(); }

// The quote file of the current project, open for the run.
class AnbotDatei {
public:
    AnbotDatei() {
        QString pfad = zk::currentProject().gProjekt + QString::fromLatin1(Anbote().endung);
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

// Shows the lock message for the quote as the file holds it now.
void SperreMelden(const modZk4_01::DokumentKopf& anbot) {
    QString sperre = GLTyp::AnbotKopf::fromBytes(anbot.bytes()).Lock;
    modZk4_01::SatzSperreMelden(sperre);
}

}  // namespace AnbotUebernahmeDetail

AnbotUebernahmeErgebnis AnbotUebernehmen(const AnbotUebernahmeArt& art, qint16 zielKanal,
                                         const AnbotsAuswahl& wahl, const AnbotUebernahmeAnlegen& anlegen,
                                         zk::Interaction* fragen) {
    namespace D = AnbotUebernahmeDetail;
    using Stand = AnbotUebernahmeStand;
    AnbotUebernahmeErgebnis ergebnis;
    // Confirming an empty list, or without a number, does nothing.
    if (wahl.satzNr < modZk4_01::kErsterDokumentSatz || zk::QPTrim(wahl.anbotNr).isEmpty() ||
        wahl.nummer.trimmed().isEmpty() || !anlegen || !art.fuellen)
        return ergebnis;

    // What a run that ended early left is settled first.
    const QString stamm = zk::currentProject().gProjekt + QString::fromLatin1(art.ziel.endung);
    if (const modZk4_01::JournalNachtrag n = modZk4_01::QuellStatusNachtragen(
            stamm, art.ziel, zielKanal, zk::currentProject().gProjekt, art.status);
        !n) {
        D::Fragen(fragen).messageBox(
            {n.Meldung(zk::Txt(art.nachtragFehler)), QStringLiteral("Achtung"), zk::MsgStyle::vbExclamation});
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
    switch (QuellDokument::Lesen(D::Anbote(), datei.kanal, anbotSatz, wahl.anbotNr, gelesen)) {
        case QuellDokument::Stand::Ok: break;
        case QuellDokument::Stand::Fehlt:
            D::FehltMelden(fragen, wahl.anbotNr);
            ergebnis.stand = Stand::AnbotFehlt;
            return ergebnis;
        case QuellDokument::Stand::Gesperrt: ergebnis.stand = Stand::AnbotGesperrt; return ergebnis;
        case QuellDokument::Stand::Fehler: ergebnis.stand = Stand::Fehler; return ergebnis;
    }
    const GLTyp::AnbotKopf anbot = GLTyp::AnbotKopf::fromBytes(gelesen->bytes());

    // The whole document goes in in one step: the create step's defaults
    // are completed, the chains written and the document noted with its
    // quote in the journal before the header is inserted.
    const std::unique_ptr<modZk4_01::VerrechnungsJournal> journal =
        modZk4_01::VerrechnungsJournal::Anlegen(stamm);
    const char* fehlschritt = nullptr;
    QString nummer;
    const KopfFuellen fuellen = [&](QByteArray& bytes) {
        fehlschritt = art.fuellen(anbot, wahl, bytes, nummer);
        const qint32 positionen =
            modZk4_01::DokumentKopf(art.ziel, bytes).i32(modZk4_01::KopfRolle::Positionen);
        if (!fehlschritt && (!journal || !journal->Vormerken({stamm, zk::QPTrim(nummer), positionen,
                                                              modZk4_01::QuellMarke(
                                                                  modZk4_01::DokumentArt::Anbot, anbotNr)})))
            fehlschritt = "Journal";
        return fehlschritt == nullptr;
    };
    ergebnis.neu = anlegen(wahl.nummer, fuellen);
    if (fehlschritt) {
        BIBModul01::Trace1(art.modul, art.wort + QStringLiteral(" {1}: ") + QString::fromLatin1(fehlschritt),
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
    const KopfNachNummer::Ergebnis markiert =
        KopfNachNummer::FeldSchreiben(D::Anbote(), datei.kanal, anbotSatz, anbotNr,
                                      GLTyp::FindField(GLTyp::AnbotKopf::kFields, "Stat"), art.status, true);
    ergebnis.anbotMarkiert = markiert == KopfNachNummer::Ergebnis::Ok;
    if (markiert == KopfNachNummer::Ergebnis::Fehler) {
        // The journal stays: the next run marks the quote.
        D::Fragen(fragen).messageBox({zk::Txt(art.markierFehler)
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
            KopfNachNummer::Ergebnis::Ok)
            D::SperreMelden(*jetzt);
    } else if (markiert == KopfNachNummer::Ergebnis::Fehlt) {
        D::FehltMelden(fragen, wahl.anbotNr);
    }
    return ergebnis;
}

}  // namespace zk
