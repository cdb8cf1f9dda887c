/*
 * Adds up a document's position rows in a single pass and turns each grand-total row into a
 * recapitulation whose result becomes the total. The overload taking a header record opens the
 * continuation file and hands its channel to the overload that reads the chains.
 * DokumentBetragText and DokumentGesamt sit above both and start that work only when the stored
 * amount is practically zero and the position pointer is above 1. An empty optional stands for "no
 * total can be given", which the text variant shows as a blank and the numeric one as 0.
 */
#include "docprint/core/DokumentBetrag.h"

#include <cmath>

#include "base/core/CurrentProject.h"
#include "base/core/QuickPak.h"
#include "base/core/Rounding.h"
#include "base/core/TextCatalogue.h"
#include "base/storage/OffenerKanal.h"
#include "docprint/core/DokumentStand.h"
#include "docprint/core/UstGruppen.h"
#include "docprint/core/Zusammenstellung.h"
#include "documents/core/DokumentArten.h"
#include "documents/core/DokumentListeRegeln.h"
#include "documents/core/DruckOptionen.h"
#include "documents/core/PositionBetrag.h"
#include "documents/core/Positionen.h"

namespace DokumentBetragDetail {

namespace A = modZk4_01::DokumentArt;

constexpr int kMaxPositionen = 999;
constexpr qint16 kFolgeLesen = 200;  // the chain file read only
constexpr double kFastNull = 0.0001;

// The recapitulation's kind letter.
char Buchstabe(qint16 art) {
    // The letter 0 marks a kind without a recapitulation; the caller then leaves before it reads
    // from the chain file.
    switch (art) {
        case A::Anbot: return 'A';
        case A::Auftrag: return 'G';
        case A::Rechnung: return 'R';
        case A::Bestellung: return 'B';
        default: return 0;
    }
}

bool IstW(const QString& wp) { return wp == QStringLiteral("W"); }

}  // namespace DokumentBetragDetail

namespace zk::docprint {

std::optional<double> DokumentBetrag(qint16 art, const modZk4_01::DokumentKopf& kopf, qint16 folgeKanal,
                                     qint32& folgeHoechster, bool* ohneGesamtsumme) {
    // Cleared before the first early return, so a caller never sees a stale true after a failed
    // read.
    if (ohneGesamtsumme) *ohneGesamtsumme = false;
    namespace D = DokumentBetragDetail;
    const char buchstabe = D::Buchstabe(art);
    const modZk4_01::DokumentArtInfo* info = modZk4_01::DokumentArtVon(art);
    if (!buchstabe || !info || folgeKanal <= 0 || kopf.i32(modZk4_01::KopfRolle::Positionen) <= 1) return {};
    QList<QVariant> opt(modZk4_01::kDruckOptAnzahl + 1);
    // A local copy, because the options routine takes the start block as a variable while the
    // header is const.
    qint32 start = kopf.i32(modZk4_01::KopfRolle::DruckOptionen);
    if (!modZk4_01::DruckOptionenLesenSchreiben(1, start, folgeKanal, folgeHoechster, opt)) return {};
    QList<GLTyp::PosSatz> positionen(D::kMaxPositionen + 1);
    QList<qint32> bloecke(D::kMaxPositionen + 2, 0);
    // The lists count from 1, so slot 0 stays unused and slot 1 carries the chain's first block
    // into the reading routine.
    bloecke[1] = kopf.i32(modZk4_01::KopfRolle::Positionen);
    qint16 anzahl = 0;
    // A failed read ends without a result, so a sum over only some of the positions is never
    // returned.
    if (!modZk4_01::PositionenLesenSchreiben(
             modZk4_01::PositionenModus::Lesen, QString::fromLatin1(info->kette),
             kopf.text(modZk4_01::KopfRolle::Nr), folgeKanal, folgeHoechster, positionen, bloecke, anzahl)
             .ok)
        return {};

    // The printout's sums in the project currency: the amounts before any
    // conversion, the recap of the project currency.
    const bool rechnung = art == D::A::Rechnung;
    const bool wahl = art == D::A::Anbot || art == D::A::Auftrag;  // quotes and orders know alternatives
    DokumentStand d;
    d.mwst = kopf.f64(modZk4_01::KopfRolle::Mwst);
    d.titel = zk::QPTrim(kopf.text(modZk4_01::KopfRolle::Titel));
    if (rechnung) d.ust = UstGruppenAnlegen(ReadZMPListe(), d.mwst);
    double gesamt = 0;
    QString gruppenWp;
    std::optional<double> total;
    for (int n = 1; n <= anzahl && n < positionen.size(); ++n) {
        const GLTyp::PosSatz& p = positionen.at(n);
        const QString typ = zk::QPTrim(p.ZTyp);
        if (typ == QStringLiteral("SG")) {
            // The shares must be set before the recapitulation, as a surcharge is spread by them:
            // bases of 600 and 400 on a gesamt of 1000 give 0.6 and 0.4, so a surcharge of 50
            // splits into 30 and 20.
            if (rechnung)
                for (UstGruppe& g : d.ust)
                    if (std::fabs(g.basis) > D::kFastNull)
                        g.anteil = BIBModul01::SichereDivision(g.basis, gesamt).toDouble();
            ZusammenstellungVorbereiten(d.zusammenstellung, opt, d.mwst);
            ZusammenstellungRechnen(d, opt, gesamt, 0, gesamt, buchstabe);
            total = d.zusammenstellung[rechnung ? 12 : 13].betragHW;
            // The next "SG" row covers only the rows after this one. The groups keep their name
            // and percent and lose just their amounts.
            gesamt = 0;
            for (UstGruppe& g : d.ust) g.basis = g.ust = g.brutto = g.anteil = 0;
            continue;
        }
        if (typ == QStringLiteral("*")) {
            // The code of such a row holds for the rows below it until another "*" row with an
            // article number replaces it.
            if (!zk::QPTrim(p.ArtNr).isEmpty()) gruppenWp = p.Wp;
            continue;
        }
        if (typ == QStringLiteral("T") || typ == QStringLiteral("SZ") || typ == QStringLiteral("U")) continue;
        double betrag = 0, kosten = 0;
        QVariant rabatt = 0.0;
        modZk4_01::RechneZkBetrag(p.Wp, p.Mg, p.EP, p.Rab, 0.0, betrag, kosten, rabatt);
        // In a quote or order, rows of 100 and 50 with the second marked "W", itself or through
        // its group row, give 100. The other kinds add the amount whatever the mark.
        if (!(wahl && D::IstW(p.Wp)) && !(wahl && D::IstW(gruppenWp))) gesamt += betrag;
        // The range check keeps the index inside the fixed table, since the group number comes
        // from the stored record.
        if (rechnung && p.UstGr >= 0 && p.UstGr < qint16(d.ust.size()))
            d.ust[std::size_t(p.UstGr)].basis += betrag;
    }
    // With no total set, gesamt still holds the sum of all counted rows; less than half a cent
    // counts as no amount.
    if (ohneGesamtsumme) *ohneGesamtsumme = !total && std::abs(gesamt) >= 0.005;
    return total;
}

std::optional<double> DokumentBetrag(const QString& projekt, qint16 art, const QByteArray& kopfSatz,
                                     bool* ohneGesamtsumme) {
    if (ohneGesamtsumme) *ohneGesamtsumme = false;
    namespace D = DokumentBetragDetail;
    const modZk4_01::DokumentArtInfo* info = modZk4_01::DokumentArtVon(art);
    if (!info || projekt.isEmpty()) return {};
    const modZk4_01::DokumentKopf kopf(*info, kopfSatz);
    if (kopf.i32(modZk4_01::KopfRolle::Positionen) <= 1) return {};
    // Lives until the function returns, so the channel number stays usable throughout the
    // computation.
    zk::OffenerKanal folge;
    if (!folge.oeffnen(projekt + QStringLiteral(".Z5F"), D::kFolgeLesen)) return {};
    return DokumentBetrag(art, kopf, folge.nr, folge.letzter, ohneGesamtsumme);
}

QString DokumentBetragText(qint16 art, const std::function<QByteArray()>& kopf, double betrag,
                           qint32 ptrPos) {
    if (std::abs(betrag) >= 1e-9 || ptrPos <= 1) return DokumentListeRegeln::BetragText(betrag);
    bool ohneGesamtsumme = false;
    const std::optional<double> summe =
        DokumentBetrag(zk::currentProject().gProjekt, art, kopf(), &ohneGesamtsumme);
    // Asked before summe, which is empty in this case too and would show just a blank cell.
    if (ohneGesamtsumme) return Txt(90512);
    return summe ? DokumentListeRegeln::BetragText(*summe) : QString();
}

double DokumentGesamt(const QString& projekt, qint16 art, const QByteArray& kopfSatz, double betrag,
                      qint32 ptrPos) {
    if (std::abs(betrag) >= 1e-9 || ptrPos <= 1) return betrag;
    return DokumentBetrag(projekt, art, kopfSatz).value_or(0.0);
}

}  // namespace zk::docprint
