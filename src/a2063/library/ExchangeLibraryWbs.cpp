// The structure-plan store (".WBS", the file form's root "WBS"), the
// performance report and the running invoice number of the exchange
// library. A missing store reads as empty lists; a setter reads the store,
// changes its part and writes the whole file through a temporary file, so
// a failed write leaves the store as it was. The running invoice number is
// kept in the project's exchange file, read and written under its lock.
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "a2063/library/A2063XmlForm.h"
#include "a2063/library/AbfComFieldOps.h"
#include "a2063/library/ExchangeLibraryBase.h"
#include "a2063/library/Massenberechnung.h"
#include "base/core/WholeFileWriter.h"

namespace zk::a2063 {

namespace ExchangeLibraryWbsDetail {

// Works on the store one whole file at a time: each call reads it into a local AbfComWbs, so
// nothing is cached and results belong to the caller. Getters take one part through Holen or look
// up a single value after Lesen, while setters pass a change to Aendern. Lesen quotes the first
// message in its error, or leaves that text empty if there is none. The quantity calculations work
// on a phase in memory and touch no file. The invoice number methods instead run through XPlvOpen,
// XPlvLoad, XPlvSave and XPlvClose on this object, in that order.
AbfComStatus Lesen(const QString& pfad, AbfComWbs& wbs) {
    AbfComValidationResults befund;
    if (WbsAusDatei(pfad, wbs, befund)) return {};
    const auto m = befund.XsdMeldungen.GetItem(0);
    return AbfComStatus::fehler(kFehlerAllgemein,
                                QStringLiteral("Der Strukturplan '%1' kann nicht gelesen werden: %2")
                                    .arg(pfad, m ? m->Text : QString()));
}

// A deep copy of a list of objects.
template <class T>
AbfComList<T> Kopie(const AbfComList<T>& quelle) {
    AbfComList<T> liste;
    liste.reserve(quelle.Count());
    // Null entries stay null, so count and positions match the source: a list of A, null, B gives
    // three entries again.
    for (const auto& item : quelle) liste.Add(item ? std::make_shared<T>(TiefeKopie(*item)) : nullptr);
    return liste;
}

// Reads the store, lets `aendern` change it and writes it back.
template <class F>
AbfComStatus Aendern(const QString& pfad, F&& aendern) {
    AbfComWbs wbs;
    // Returning here matters: going on after a failed read would overwrite the unreadable store
    // with an almost empty one.
    if (const AbfComStatus s = Lesen(pfad, wbs); !s.ok()) return s;
    // The callback sees the complete store and should touch only its own part, since all the rest
    // is written back as it was read.
    aendern(wbs);
    const zk::xml::XmlResult r = WbsInDatei(pfad, wbs);
    if (!r)
        return AbfComStatus::fehler(kFehlerSchreiben,
                                    QStringLiteral("Der Strukturplan '%1' kann nicht geschrieben "
                                                   "werden: %2")
                                        .arg(pfad, r.message));
    return {};
}

// The store's part `teil`, into `ziel`. The store is read for this call
// alone, so the part is taken out of it rather than copied.
template <class T>
AbfComStatus Holen(const QString& pfad, std::shared_ptr<T>& ziel, T AbfComWbs::*teil) {
    // Cleared first, so the caller holds null and not an older list if the read fails.
    ziel = nullptr;
    AbfComWbs wbs;
    if (const AbfComStatus s = Lesen(pfad, wbs); !s.ok()) return s;
    // teil is a pointer to a member and picks the part. Moving from it is fine because wbs ends
    // with this call.
    ziel = std::make_shared<T>(std::move(wbs.*teil));
    return {};
}

// The same for a part the store may lack: an empty one then.
template <class T>
AbfComStatus Holen(const QString& pfad, std::shared_ptr<T>& ziel, std::shared_ptr<T> AbfComWbs::*teil) {
    ziel = nullptr;
    AbfComWbs wbs;
    if (const AbfComStatus s = Lesen(pfad, wbs); !s.ok()) return s;
    // This overload is chosen when the member is itself a shared_ptr, because T cannot be deduced
    // for the other one. After an ok status the caller gets an object in either case and needs no
    // null test.
    ziel = wbs.*teil ? std::move(wbs.*teil) : std::make_shared<T>();
    return {};
}

// Every element of every plan, in order, as one plan.
std::shared_ptr<AbfComProjektStrukturPlan> Flach(const AbfComList<AbfComProjektStrukturPlan>& plaene) {
    auto plan = std::make_shared<AbfComProjektStrukturPlan>();
    // Null plans and null elements are skipped and the borders between plans are lost: plans (a,
    // b), null and (c) give a, b, c. The elements are deep copies, because the source may be the
    // caller's own collection.
    for (const auto& p : plaene)
        if (p)
            for (const auto& e : p->Elemente)
                if (e) plan->Add(std::make_shared<AbfComPSPElement>(TiefeKopie(*e)));
    return plan;
}

}  // namespace ExchangeLibraryWbsDetail

namespace D = ExchangeLibraryWbsDetail;

AbfComStatus ExchangeLibraryBase::WbsGetPSPStruktur(const QString& wbs,
                                                    std::shared_ptr<AbfComProjektStrukturPlan>& struktur) {
    struktur = nullptr;
    AbfComWbs w;
    if (const AbfComStatus s = D::Lesen(wbs, w); !s.ok()) return s;
    struktur = D::Flach(w.Plaene);
    return {};
}

AbfComStatus ExchangeLibraryBase::WbsGetPSPRisks(const QString& wbs, std::shared_ptr<AbfComPSPRisks>& risks) {
    // The declared type of the member decides which Holen runs, so changing a part of AbfComWbs to
    // a shared_ptr needs no change here.
    return D::Holen(wbs, risks, &AbfComWbs::Risks);
}

AbfComStatus ExchangeLibraryBase::WbsGetPSPStati(const QString& wbs, std::shared_ptr<AbfComPSPStati>& stati) {
    return D::Holen(wbs, stati, &AbfComWbs::Stati);
}

AbfComStatus ExchangeLibraryBase::WbsGetTFTypes(const QString& wbs, std::shared_ptr<AbfComTFTypes>& typen) {
    return D::Holen(wbs, typen, &AbfComWbs::TFTypes);
}

AbfComStatus ExchangeLibraryBase::WbsGetDefaultPSPCode(const QString& schluessel, const QString& wbs,
                                                       QString& code) {
    code.clear();
    AbfComWbs w;
    if (const AbfComStatus s = D::Lesen(wbs, w); !s.ok()) return s;
    // An unknown key is not an error: the status is ok and code stays empty.
    if (const auto e = w.DefaultCodes.Item(schluessel)) code = e->Bezeichnung;
    return {};
}

AbfComStatus ExchangeLibraryBase::WbsGetPSPNummerFromKOA(const QString& wbs, qint16 koa, QString& code) {
    code.clear();
    AbfComWbs w;
    if (const AbfComStatus s = D::Lesen(wbs, w); !s.ok()) return s;
    // The list is searched by text, so the number is turned into plain decimal digits without
    // padding: 70 is looked up as "70". Without an entry, code stays empty and the status is ok.
    if (const auto e = w.KOAZuordnung.Item(QString::number(koa))) code = e->Bezeichnung;
    return {};
}

AbfComStatus ExchangeLibraryBase::WbsLoadAbgrenzungsKOAListe(
    const QString& wbs, std::shared_ptr<AbfComAbgrenzungsKOAListe>& liste) {
    return D::Holen(wbs, liste, &AbfComWbs::AbgrenzungsKOAListe);
}

AbfComStatus ExchangeLibraryBase::WbsSaveAbgrenzungsKOAListe(const QString& wbs,
                                                             const AbfComAbgrenzungsKOAListe& liste) {
    return D::Aendern(wbs, [&](AbfComWbs& w) {
        // The deep copy cuts the store's part off from the caller's list. Capturing by reference
        // is enough because Aendern runs the lambda before it returns.
        w.AbgrenzungsKOAListe = std::make_shared<AbfComAbgrenzungsKOAListe>(TiefeKopie(liste));
    });
}

AbfComStatus ExchangeLibraryBase::WbsGetAufwandAbgrenzung(
    const QString& wbs, std::shared_ptr<AbfComAufwandAbgrenzungCollection>& liste) {
    return D::Holen(wbs, liste, &AbfComWbs::AufwandAbgrenzung);
}

AbfComStatus ExchangeLibraryBase::WbsSetAufwandAbgrenzung(const QString& wbs,
                                                          const AbfComAufwandAbgrenzungCollection& liste) {
    return D::Aendern(wbs, [&](AbfComWbs& w) {
        // The stored collection is replaced, not merged, so entries missing from liste are gone
        // after the write.
        w.AufwandAbgrenzung = std::make_shared<AbfComAufwandAbgrenzungCollection>(TiefeKopie(liste));
    });
}

AbfComStatus ExchangeLibraryBase::WbsGetMaterialbestand(
    const QString& wbs, std::shared_ptr<AbfComMaterialbestandCollection>& liste) {
    return D::Holen(wbs, liste, &AbfComWbs::Materialbestand);
}

AbfComStatus ExchangeLibraryBase::WbsSetMaterialbestand(const QString& wbs,
                                                        const AbfComMaterialbestandCollection& liste) {
    return D::Aendern(wbs, [&](AbfComWbs& w) {
        // An empty collection is stored as such and clears the earlier stock.
        w.Materialbestand = std::make_shared<AbfComMaterialbestandCollection>(TiefeKopie(liste));
    });
}

AbfComStatus ExchangeLibraryBase::WbsGetVergabeliste(const QString& wbs,
                                                     std::shared_ptr<AbfComVergabeliste>& liste) {
    return D::Holen(wbs, liste, &AbfComWbs::Vergabeliste);
}

AbfComStatus ExchangeLibraryBase::WbsSetVergabeliste(const QString& wbs, const AbfComVergabeliste& liste) {
    return D::Aendern(
        wbs, [&](AbfComWbs& w) { w.Vergabeliste = std::make_shared<AbfComVergabeliste>(TiefeKopie(liste)); });
}

AbfComStatus ExchangeLibraryBase::WbsGetGarantierteMengen(const QString& wbs, qint32& option) {
    option = 0;
    AbfComWbs w;
    if (const AbfComStatus s = D::Lesen(wbs, w); !s.ok()) return s;
    // Assigned only after a good read; on failure the caller sees 0 with the failed status.
    option = w.GarantierteMengen;
    return {};
}

AbfComStatus ExchangeLibraryBase::WbsSetGarantierteMengen(const QString& wbs, qint32 option) {
    return D::Aendern(wbs, [&](AbfComWbs& w) { w.GarantierteMengen = option; });
}

AbfComStatus ExchangeLibraryBase::WbsGetKostenartenliste(const QString& pfad,
                                                         std::shared_ptr<AbfComKostenartenliste>& liste) {
    return D::Holen(pfad, liste, &AbfComWbs::Kostenartenliste);
}

AbfComStatus ExchangeLibraryBase::WbsSetKostenartenliste(const QString& wbs,
                                                         const AbfComKostenartenliste& liste) {
    return D::Aendern(wbs, [&](AbfComWbs& w) {
        w.Kostenartenliste = std::make_shared<AbfComKostenartenliste>(TiefeKopie(liste));
    });
}

AbfComStatus ExchangeLibraryBase::WbsCopy(const QString& quelle, const QString& ziel) {
    QFile ein(quelle);
    // Unlike the getters, which accept a missing store, a copy needs an existing source. The bytes
    // are not parsed, so a file that Lesen would reject is still copied.
    if (!ein.open(QIODevice::ReadOnly))
        return AbfComStatus::fehler(
            kFehlerAllgemein,
            QStringLiteral("Die Datei '%1' kann nicht gelesen werden: %2").arg(quelle, ein.errorString()));
    const QByteArray inhalt = ein.readAll();
    // An existing target is replaced whole, or stays as it was.
    if (const std::optional<QString> warum = zk::WriteWholeFile(ziel, inhalt))
        return AbfComStatus::fehler(
            kFehlerSchreiben,
            QStringLiteral("Die Datei '%1' kann nicht geschrieben werden: %2").arg(ziel, *warum));
    return {};
}

AbfComStatus ExchangeLibraryBase::WbsUpdatePSPStruktur(const AbfComProjektStrukturPlanCollection& sammlung,
                                                       const QString& wbs,
                                                       std::shared_ptr<AbfComProjektStrukturPlan>& struktur) {
    struktur = nullptr;
    // Only the plans and cost types come from the collection; risks, states, lists and the other
    // parts of the store survive the update.
    const AbfComStatus s = D::Aendern(wbs, [&](AbfComWbs& w) {
        w.Plaene = D::Kopie(sammlung.Plaene);
        w.Kostenarten = D::Kopie(sammlung.Kostenarten);
    });
    if (!s.ok()) return s;
    // Built only after the write succeeded, so a non-null struktur means that the plans are in the
    // file. It holds copies, and changing them alters neither sammlung nor the store.
    struktur = D::Flach(sammlung.Plaene);
    return {};
}

AbfComStatus ExchangeLibraryBase::CalcPSPHighestNodeLevel(
    const AbfComProjektStrukturPlanCollection& sammlung, const AbfComPhase&,
    std::shared_ptr<AbfComProjektStrukturPlanCollection>& ergebnis) {
    // A deep copy, so the caller can edit the result without touching the collection passed in.
    // The phase has no influence on it.
    ergebnis = std::make_shared<AbfComProjektStrukturPlanCollection>(TiefeKopie(sammlung));
    return {};
}

AbfComStatus ExchangeLibraryBase::CalcLeistungsmeldung(
    const AbfComPhase& phase, const AbfComAZ&, const AbfComProjektStrukturPlanCollection&, const QString&,
    double, double, double, double, qint32, std::shared_ptr<AbfComLeistungsmeldungResults>& ergebnis) {
    ergebnis = std::make_shared<AbfComLeistungsmeldungResults>();
    // Computed once for the whole phase and then looked up per position, so the loop does not
    // repeat the calculation.
    const QHash<QString, double> mengen = AbgerechneteMengen(phase, nullptr);
    for (const auto& pos : phase.PositionsListe) {
        // Positions without a number are left out, as there is no key to look up their quantity.
        if (!pos || pos->PosNr.trimmed().isEmpty()) continue;
        auto p = ergebnis->Positionen.Add();
        p->PosNr = pos->PosNr.trimmed();
        // QHash gives 0.0 for an absent key, so a position without a settled quantity is still
        // listed, with 0. The trimmed number is the key: " 01.02 " is looked up as "01.02".
        p->Menge1 = mengen.value(p->PosNr);
    }
    return {};
}

AbfComStatus ExchangeLibraryBase::WriteLeistungsmeldungXml(
    const QString& datei, qint32 sapId, const QString& waehrung,
    const AbfComProjektStrukturPlanCollection& sammlung, const AbfComPhase& phase) {
    // The outcome converts to false on failure, and its message is carried into the status so that
    // the caller sees the cause.
    const zk::xml::XmlResult r = LeistungsmeldungInDatei(datei, sapId, waehrung, sammlung, phase);
    if (!r)
        return AbfComStatus::fehler(
            kFehlerSchreiben,
            QStringLiteral("Die Datei '%1' kann nicht geschrieben werden: %2").arg(datei, r.message));
    return {};
}

AbfComStatus ExchangeLibraryBase::XPlvGetFortlaufendeRechnungsnummer(const QString& xplv, qint32& nummer) {
    nummer = 0;
    // Reading is enough here, so the file is opened shared, in contrast to the setter.
    AbfComStatus s = XPlvOpen(xplv, kXPlvLesen, kXPlvGeteilt);
    std::shared_ptr<AbfComPhase> phase;
    if (s.ok()) s = XPlvLoad(phase);
    // Closed before any error is returned, so a failed load does not leave the project file open.
    // An error from opening or loading takes precedence over one from closing.
    const AbfComStatus zu = XPlvClose();
    if (!s.ok()) return s;
    if (!zu.ok()) return zu;
    // A load can succeed without giving a phase; the number then stays 0 and the status ok.
    if (phase) nummer = phase->FortlaufendeRechnungsnummer;
    return {};
}

AbfComStatus ExchangeLibraryBase::XPlvSetFortlaufendeRechnungsnummer(const QString& xplv, qint32 nummer) {
    // The exclusive opening spans load, change and save, so that no other user can change the file
    // between the read and the write.
    AbfComStatus s = XPlvOpen(xplv, kXPlvLesenSchreiben, kXPlvExklusiv);
    std::shared_ptr<AbfComPhase> phase;
    if (s.ok()) s = XPlvLoad(phase);
    // With no phase there is nowhere to put the number, so what the getter accepts as 0 becomes an
    // error here.
    if (s.ok() && !phase)
        s = AbfComStatus::fehler(
            kFehlerNichtGeoeffnet,
            QStringLiteral("Die Projektdatei '%1' gibt es nicht oder sie ist leer.").arg(xplv));
    if (s.ok()) {
        phase->FortlaufendeRechnungsnummer = nummer;
        // The phase just loaded is saved whole with only the number changed, which keeps the rest
        // of the project's data.
        s = XPlvSave(*phase);
    }
    const AbfComStatus zu = XPlvClose();
    // The first failure is reported; a failed close shows only when everything before it went
    // well.
    return s.ok() ? zu : s;
}

AbfComExErgebnis ExchangeLibraryBase::ARMassenRechnen(const AbfComPhase& phase,
                                                      const AbfComList<AbfComLZ>* perioden, qint32 zeilenArt,
                                                      qint16 preisGleitung, qint32 umfang) {
    (void)zeilenArt;
    (void)preisGleitung;
    (void)umfang;
    AbfComExErgebnis ergebnis;
    // MassenRechnen works in place, so it gets a deep copy and the caller's phase stays unchanged.
    // The result depends only on the phase and perioden.
    ergebnis.Phase = std::make_shared<AbfComPhase>(TiefeKopie(phase));
    MassenRechnen(*ergebnis.Phase, perioden);
    return ergebnis;
}

}  // namespace zk::a2063
