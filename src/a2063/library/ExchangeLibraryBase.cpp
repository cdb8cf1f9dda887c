// Carrier loads and writes shared by the library's implementations.
#include "a2063/library/ExchangeLibraryBase.h"

#include "a2063/library/ExportAuswahl.h"

#include "a2063/library/AbfComFieldOps.h"
#include "a2063/library/FormelPruefung.h"
#include "a2063/library/PhaseChecks.h"

namespace zk::a2063 {

// Turns every carrier load and save into calls on the primitives lesen and schreiben, so most
// public methods here differ only in the TraegerArt they pass. Loads go through laden, which reads
// and then checks the content; saves go through speichern, which writes, reads the file back in
// geschriebenPruefen and appends what that finds. A returned AbfComStatus tells only whether the
// steps could run: errors in the data arrive as findings beside an ok status, so callers must look
// at both. xplvSchreiben stands apart, as it writes without reading back and gets the open state
// from its caller.
AbfComStatus ExchangeLibraryBase::laden(TraegerArt art, AbfComPhase& phase, const QString& datei,
                                        std::shared_ptr<AbfComValidationResults>& ergebnis) {
    ergebnis = std::make_shared<AbfComValidationResults>();
    AbfComValidationResults struktur;
    const AbfComStatus status = lesen(datei, art, phase, struktur);
    if (!status.ok()) {
        ergebnis = nullptr;
        return status;
    }
    // Only structural findings decide this. After a structural error the phase still holds what it
    // held before, so a content check would judge the caller's old data.
    const bool gelesen = !struktur.hatFehler();
    ergebnis->append(struktur);
    if (gelesen) InhaltPruefen(phase, *ergebnis);
    return {};
}

AbfComStatus ExchangeLibraryBase::speichern(TraegerArt art, const AbfComPhase& phase,
                                            AbfComValidationResults& ergebnis, const QString& datei) {
    if (const AbfComStatus s = schreiben(datei, phase, art); !s.ok()) return s;
    // A separate object keeps the caller's earlier findings out of geschriebenPruefen, whose
    // hatFehler test would otherwise skip the content check because of an error that was there
    // before the write.
    AbfComValidationResults befund;
    // A failure here comes after the file was written, so a failed status does not mean the target
    // is unchanged.
    if (const AbfComStatus s = geschriebenPruefen(datei, art, phase, befund); !s.ok()) return s;
    ergebnis.append(befund);
    return {};
}

AbfComStatus ExchangeLibraryBase::geschriebenPruefen(const QString& datei, TraegerArt art, const AbfComPhase&,
                                                     AbfComValidationResults& befund) {
    // The file is read into a fresh phase, so the findings describe what was stored and not what
    // is in memory.
    AbfComPhase zurueck;
    if (const AbfComStatus s = lesen(datei, art, zurueck, befund); !s.ok()) return s;
    if (!befund.hatFehler()) InhaltPruefen(zurueck, befund);
    return {};
}

AbfComStatus ExchangeLibraryBase::OnlvLoad(AbfComPhase& phase, const QString& datei,
                                           std::shared_ptr<AbfComValidationResults>& ergebnis) {
    return laden(TraegerArt::ONLV, phase, datei, ergebnis);
}

AbfComStatus ExchangeLibraryBase::OnlbLoad(AbfComPhase& phase, const QString& datei,
                                           std::shared_ptr<AbfComValidationResults>& ergebnis) {
    return laden(TraegerArt::ONLB, phase, datei, ergebnis);
}

AbfComStatus ExchangeLibraryBase::OnprLoad(AbfComPhase& phase, const QString& datei,
                                           std::shared_ptr<AbfComValidationResults>& ergebnis) {
    return laden(TraegerArt::ONPR, phase, datei, ergebnis);
}

AbfComStatus ExchangeLibraryBase::OnreLoad(AbfComPhase& phase, const QString& datei,
                                           std::shared_ptr<AbfComValidationResults>& ergebnis) {
    return laden(TraegerArt::ONRE, phase, datei, ergebnis);
}

AbfComStatus ExchangeLibraryBase::OnlvLoadZusatz(const AbfComPhase&, AbfComValidationResults& ergebnis,
                                                 const QString& datei, std::shared_ptr<AbfComPhase>& zusatz) {
    zusatz = nullptr;
    auto neu = std::make_shared<AbfComPhase>();
    std::shared_ptr<AbfComValidationResults> befund;
    // laden sets befund to null when it fails, so this return must come before befund is
    // dereferenced.
    if (const AbfComStatus s = laden(TraegerArt::ONLV, *neu, datei, befund); !s.ok()) return s;
    // Content findings count here too, as laden has already appended them. An ok status with a
    // null zusatz therefore means that the file was read but has errors.
    const bool gelesen = !befund->hatFehler();
    ergebnis.append(*befund);
    if (gelesen) zusatz = neu;
    return {};
}

AbfComStatus ExchangeLibraryBase::PhaseImport(const AbfComPhase& phase, AbfComValidationResults&,
                                              std::shared_ptr<AbfComPhase>& import) {
    import = std::make_shared<AbfComPhase>(TiefeKopie(phase));
    return {};
}

AbfComStatus ExchangeLibraryBase::OnlvSave(const AbfComPhase& phase, AbfComValidationResults& ergebnis,
                                           const QString& datei, const AbfComExportOptionen& optionen) {
    const bool auswahl = ExportAuswahlWirkt(optionen);
    // Version 0 means keep the phase's own. With a phase of version 5 and no selection, 0 or 5
    // writes the phase directly, while 6 goes on to a copy that is stamped 6.
    if (!auswahl && (optionen.A2063Version == 0 || optionen.A2063Version == phase.A2063Version))
        return speichern(TraegerArt::ONLV, phase, ergebnis, datei);
    AbfComPhase kopie = auswahl ? ExportAuswahl(phase, optionen) : TiefeKopie(phase);
    // Tested again because a selection also gets here with version 0, which must not replace the
    // phase's version.
    if (optionen.A2063Version != 0) kopie.A2063Version = optionen.A2063Version;
    return speichern(TraegerArt::ONLV, kopie, ergebnis, datei);
}

AbfComStatus ExchangeLibraryBase::OnlbSave(const AbfComPhase& phase, AbfComValidationResults& ergebnis,
                                           const QString& datei) {
    return speichern(TraegerArt::ONLB, phase, ergebnis, datei);
}

AbfComStatus ExchangeLibraryBase::OnlbExport(const AbfComPhase& phase, AbfComValidationResults& ergebnis,
                                             const QString& datei) {
    return speichern(TraegerArt::ONLB, phase, ergebnis, datei);
}

AbfComExErgebnis ExchangeLibraryBase::ARExport(const AbfComPhase& phase, const QString& datei) {
    AbfComExErgebnis ergebnis;
    ergebnis.ValidationResults = std::make_shared<AbfComValidationResults>();
    const AbfComStatus s = speichern(TraegerArt::ONRE, phase, *ergebnis.ValidationResults, datei);
    if (!s.ok()) {
        ergebnis.Status = 3;
        // This result type is returned without an AbfComStatus, so the failure text travels among
        // the messages.
        ergebnis.ValidationResults->add(ergebnis.ValidationResults->Meldungen, 0, s.beschreibung);
    }
    return ergebnis;
}

QString ExchangeLibraryBase::FormelPruefen(const QStringList& variablen, const QString& formel) {
    // The qualification is needed: the bare name would find this member and call it again without
    // end.
    return zk::a2063::FormelPruefen(variablen, formel);
}

AbfComStatus ExchangeLibraryBase::xplvSchreiben(const QString& datei, qint32 zugriff,
                                                const AbfComPhase& phase) {
    if (datei.isEmpty())
        return AbfComStatus::fehler(kFehlerNichtGeoeffnet, QStringLiteral("Keine Datei geöffnet."));
    if (zugriff == kXPlvLesen)
        return AbfComStatus::fehler(kFehlerArgument,
                                    QStringLiteral("Die Datei ist nicht zum Schreiben geöffnet."));
    if (phase.FortlaufendeRechnungsnummer != 0) return schreiben(datei, phase, TraegerArt::XPLV);
    // A phase that does not carry the project's running invoice number keeps
    // the one the file holds.
    AbfComPhase alt;
    AbfComValidationResults befund;
    // A file that cannot be read is no error here; the phase is then written with 0. Otherwise a
    // phase with 0 over a file with 17 is written with 17, and a phase with 18 keeps 18.
    if (!lesen(datei, TraegerArt::XPLV, alt, befund).ok() || alt.FortlaufendeRechnungsnummer == 0)
        return schreiben(datei, phase, TraegerArt::XPLV);
    AbfComPhase kopie = TiefeKopie(phase);
    kopie.FortlaufendeRechnungsnummer = alt.FortlaufendeRechnungsnummer;
    return schreiben(datei, kopie, TraegerArt::XPLV);
}

}  // namespace zk::a2063
