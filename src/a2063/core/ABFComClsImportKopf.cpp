// The LV import's header into the project files: the picture folder and
// the header's pictures, the currency and the price components' names in
// record 2, the work sections, the LV's surcharges and discounts in record
// 16, and the AKZ list as entries of group "C" of the search tables with
// their A 2063 additional fields.
#include <QDir>

#include <type_traits>

#include "a2063/core/LVImportLauf.h"
#include "a2063/core/ProjektLV.h"
#include "a2063/library/GrafikDateien.h"
#include "a2063/records/LVKopfFeld.h"
#include "base/core/CurrentProject.h"
#include "base/core/Paths.h"
#include "base/core/TextCatalogue.h"
#include "base/core/TextUtil.h"
#include "base/platform/Interaction.h"
#include "base/records/SearchTableRecords.h"
#include "base/storage/FieldAccess.h"
#include "base/storage/KeyedFile.h"
#include "searchtables/core/BTCZusFelderCls.h"
#include "searchtables/core/SuchTabDatei.h"

namespace zk::a2063 {

namespace ABFComClsImportKopfDetail {

// Writes one field of a header record; a failure ends the run.
template <class Satz>
void Feld(qint16 kanal, std::type_identity_t<LVKopfFeld<Satz>> feld, const QVariant& wert) {
    if (!LVFeldSchreiben<Satz>(kanal, feld, wert))
        throw ImportFehler{{}, LVDatei(currentProject().gProjekt, QStringLiteral(".PLV"))};
}

// A surcharge of record 16.
void Zahl(qint16 kanal, LVKopfFeld<GLTyp::LVZuschlagSatz> feld, double wert) {
    Feld<GLTyp::LVZuschlagSatz>(kanal, feld, QVariant::fromValue(wert));
}

// The search-table key of an AKZ number: four digits when it is a number.
QString AkzSchluessel(const QString& nummer) {
    bool zahl = false;
    const qint64 n = nummer.trimmed().toLongLong(&zahl);
    // "7" becomes "0007" and " 12 " becomes "0012", while "12345" keeps its five digits. Text such
    // as "A1" and negative numbers come back unchanged, blanks included.
    return zahl && n >= 0 ? QStringLiteral("%1").arg(n, 4, 10, QChar(u'0')) : nummer;
}

}  // namespace ABFComClsImportKopfDetail

void LVImportLauf::kopfSchreiben() {
    using namespace ABFComClsImportKopfDetail;
    AbfComHeader* kopf = e_.AbfComPhase_->Header.get();
    CurrentProject& p = currentProject();
    schritt(Txt(48775));
    const QString doku = BIBModul01::DokuOrdnerName();
    // Without a documents folder neither folders nor pictures are written, and the import goes on.
    if (!doku.isEmpty()) {
        QDir().mkpath(doku);
        QDir().mkpath(BIBModul01::LVImagesPfad());
    }
    if (kopf && !doku.isEmpty()) {
        // Saving the pictures needs a results object to refer to; one that exists already is kept
        // with its entries.
        if (!e_.AbfComValidationResults_)
            e_.AbfComValidationResults_ = std::make_shared<AbfComValidationResults>();
        for (const auto& g : kopf->Grafiken)
            if (g) {
                // The folder is set on the picture before it is saved. The return value of the
                // saving is dropped, so it does not decide whether the import goes on.
                g->Ordner = BIBModul01::LVImagesOrdner();
                (void)SaveToFolder(*g, doku, *e_.AbfComValidationResults_);
            }
    }
    schritt(Txt(49055));
    // The defaults come first and hold when the header has no price data: two catalogue names and
    // EUR.
    p.gLVPreisanteilNamen(0) = Txt(3640);
    p.gLVPreisanteilNamen(1) = Txt(3645);
    p.gLVAnzPreisanteile() = 2;
    p.gLVWaehrung() = QStringLiteral("EUR");
    if (kopf && kopf->Preisangaben) {
        const AbfComPreisangaben& pa = *kopf->Preisangaben;
        // The currency is taken over even when it is blank, whereas a blank share name leaves the
        // default in place.
        p.gLVWaehrung() = pa.Waehrung;
        if (!pa.Anteilname1.trimmed().isEmpty()) p.gLVPreisanteilNamen(0) = pa.Anteilname1;
        if (!pa.Anteilname2.trimmed().isEmpty()) p.gLVPreisanteilNamen(1) = pa.Anteilname2;
    }
    // The import knows two price shares, so names 3 and 4 are emptied both in the project and in
    // the record, or those of an earlier LV would remain.
    p.gLVPreisanteilNamen(2).clear();
    p.gLVPreisanteilNamen(3).clear();
    const qint16 k = plv_.kanal;
    Feld<GLTyp::LVKopfSatz>(k, "Anteil1Titel", p.gLVPreisanteilNamen(0));
    Feld<GLTyp::LVKopfSatz>(k, "Anteil2Titel", p.gLVPreisanteilNamen(1));
    Feld<GLTyp::LVKopfSatz>(k, "Anteil3Titel", QString());
    Feld<GLTyp::LVKopfSatz>(k, "Anteil4Titel", QString());
    Feld<GLTyp::LVKopfSatz>(k, "Waehrung", p.gLVWaehrung());
    if (!zusatzLV_) {
        schritt(Txt(49060));
        e_.ImportLeistungsteiltabelle(*e_.AbfComPhase_, false);
    }
    schritt(Txt(49065));
    // The two flags work independently, and a value whose flag is off is not written, so the
    // record keeps what it had. The second pass below differs in that it zeroes the other fields.
    if (kopf && kopf->ZuNa && kopf->ZuNaLV && kopf->ZuNaLV->Eintrag) {
        const AbfComZuNaSatz& z = *kopf->ZuNaLV->Eintrag;
        if (kopf->ZuNa->AufPreisanteile) {
            Zahl(k, "Anteil1", z.Anteil1);
            Zahl(k, "Anteil2", z.Anteil2);
        }
        if (kopf->ZuNa->AufGesamtpreis) Zahl(k, "Gesamt", z.Gesamt);
    }
    schritt(Txt(49070));
    akzListeSchreiben();
}

void LVImportLauf::akzListeSchreiben() {
    using namespace ABFComClsImportKopfDetail;
    const AbfComHeader* kopf = e_.AbfComPhase_->Header.get();
    if (!kopf || kopf->AKZListe.Count() < 1) return;
    const QString pst = LVDatei(currentProject().gProjekt, QStringLiteral(".PST"));
    BTCZusFelderCls felder;
    for (const auto& eintrag : kopf->AKZListe) {
        if (!eintrag) continue;
        const QString schluessel = AkzSchluessel(eintrag->Code);
        // Code "12" gives the key "C0012". Codes "7" and "0007" share one key, so the later entry
        // of the list overwrites the earlier one.
        QString key = QStringLiteral("C") + schluessel;
        qint32 satz = 0;
        bool neu = false;
        (void)zk::ShowMessages(BIBModul01::DB_InsertKey(pst, key, 90, pst_.kanal, pst_.letzter, satz, neu));
        // Whether the key is new does not matter: an existing entry is updated in its own record.
        // Only a missing record number is an error.
        if (satz < 1) throw ImportFehler{{}, pst};
        GLTyp::PSTSatz e;
        // The record is read first so that fields not set below survive, above all ZusFelderBlock,
        // which is handed on to the additional fields.
        if (!SuchTabDatei::Lesen(pst_.kanal, satz, e)) throw ImportFehler{{}, pst};
        e.Art = QStringLiteral("C");
        e.Nr = schluessel;
        e.Bez = eintrag->Bezeichnung;
        e.Reserve51 = 0;
        e.Reserve55 = 0;
        e.Reserve59 = QByteArray(34, '\0');
        // The additional fields hold the code as the carrier gives it, not the padded key. The
        // object serves all entries, so both values must be set again for each one.
        felder.A2063_Nummer(eintrag->Code);
        felder.A2063_Bezeichnung(eintrag->Bezeichnung);
        qint32 ptr = e.ZusFelderBlock;
        // The call may change the block number in ptr, so the additional fields are written before
        // the search-table record that stores it.
        if (!felder.WriteBTCZuatzFelder(BIBModul01::PadRight(schluessel, SuchTabDatei::kZusatzSchluessel),
                                        ptr, plt_.kanal, plt_.letzter))
            throw ImportFehler{{}, LVDatei(currentProject().gProjekt, QStringLiteral(".PLT"))};
        e.ZusFelderBlock = ptr;
        if (!SuchTabDatei::Schreiben(pst_.kanal, satz, e)) throw ImportFehler{{}, pst};
    }
}

void LVImportLauf::zuschlaegeLVZweiterDurchgang() {
    using namespace ABFComClsImportKopfDetail;
    const AbfComHeader* kopf = e_.AbfComPhase_->Header.get();
    // This pass writes only when the header's options apply the surcharge to the LV; each missing
    // link on the way there ends it without an error.
    if (!kopf || !kopf->ZuNa || !kopf->ZuNa->Optionen || !kopf->ZuNa->Optionen->AufLV) return;
    const AbfComZuNaSatz* z = kopf->ZuNaLV ? kopf->ZuNaLV->Eintrag.get() : nullptr;
    if (!z) return;
    const qint16 k = plv_.kanal;
    // The fields not in use are set to 0 here, so that values from the first pass do not remain
    // beside the new ones.
    if (kopf->ZuNa->AufPreisanteile) {
        Zahl(k, "Anteil1", z->Anteil1);
        Zahl(k, "Anteil2", z->Anteil2);
        Zahl(k, "Anteil3", 0);
        Zahl(k, "Anteil4", 0);
        Zahl(k, "Gesamt", 0);
        Feld<GLTyp::LVZuschlagSatz>(k, "Art", QStringLiteral("P"));
    }
    // This block runs last and decides when both flags are set: shares of 5 and 3 with a total of
    // 2 end as four shares of 0 and a total of 2.
    if (kopf->ZuNa->AufGesamtpreis) {
        Zahl(k, "Anteil1", 0);
        Zahl(k, "Anteil2", 0);
        Zahl(k, "Anteil3", 0);
        Zahl(k, "Anteil4", 0);
        Zahl(k, "Gesamt", z->Gesamt);
        Feld<GLTyp::LVZuschlagSatz>(k, "Art", QStringLiteral("P"));
    }
}

}  // namespace zk::a2063
