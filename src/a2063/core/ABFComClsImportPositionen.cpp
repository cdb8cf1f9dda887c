// The LV import's position loop: every item of the phase's position list
// becomes one record of the project's ".PLV" (appended behind the last one,
// or in an additional-offer import the record of the same number), filled
// with level code, number, short text, unit, quantity, prices, flags,
// variant marks and codes, and the surcharges and discounts of structure
// levels; its quantity calculation, texts and additional fields follow.
#include "a2063/core/LVHilfsroutinen.h"
#include "a2063/core/LVImportLauf.h"
#include "a2063/core/ProjektLV.h"
#include "base/core/CurrentProject.h"
#include "base/core/QuickPak.h"
#include "base/core/TextCatalogue.h"
#include "base/core/TextUtil.h"
#include "base/diag/Trace.h"
#include "base/platform/Progress.h"
#include "base/storage/ChannelIo.h"
#include "base/storage/RecordFileStore.h"
#include "printengine/core/PrintEngine.h"

namespace zk::a2063 {

namespace ABFComClsImportPositionenDetail {

const QString kModul = QStringLiteral("ABFComCls");
constexpr int kDetail = 4;

// The level code of an item's kind; Nothing leaves the field as it is.
std::optional<QString> Kennung(qint32 art) {
    // Kind 5 yields two blanks, and this blank code is what positionFuellen, zusatzPlatzieren and
    // texte later test after trimming to tell a position from a structure level. Kind 6 yields two
    // dashes and so counts as no position there.
    switch (art) {
        case 0: return QStringLiteral("HG");
        case 1: return QStringLiteral("OG");
        case 2: return QStringLiteral("LG");
        case 3: return QStringLiteral("UG");
        case 4: return QStringLiteral("GP");
        case 5: return QStringLiteral("  ");
        case 6: return QStringLiteral("--");
        default: return std::nullopt;
    }
}

}  // namespace ABFComClsImportPositionenDetail

// Needs the header's surcharge options and a value entry on the item; if either is absent the
// record stays as it is. Kinds other than 0 to 3 return early, so a position's components and
// quantity are not touched here.
void LVImportLauf::gruppenZuschlaege(const AbfComPosition& p) {
    const AbfComHeader* kopf = e_.AbfComPhase_->Header.get();
    if (!kopf || !kopf->ZuNa || !kopf->ZuNa->Optionen || !p.ZuNaWerte || !p.ZuNaWerte->Eintrag) return;
    const AbfComZuNaOptionen& o = *kopf->ZuNa->Optionen;
    bool ebene = false;
    switch (p.Art) {
        case 0: ebene = o.AufHG; break;
        case 1: ebene = o.AufOG; break;
        case 2: ebene = o.AufLG; break;
        case 3: ebene = o.AufULG; break;
        default: return;
    }
    if (!ebene) return;
    const AbfComZuNaSatz& z = *p.ZuNaWerte->Eintrag;
    // Components win when both switches are set. Otherwise the total is stored in Menge, which
    // positionFuellen later overwrites only for positions, so the total of a level survives there.
    if (kopf->ZuNa->AufPreisanteile) {
        satz_.Anteil1 = z.Anteil1;
        satz_.Anteil2 = z.Anteil2;
    } else if (kopf->ZuNa->AufGesamtpreis) {
        satz_.Menge = z.Gesamt;
    }
}

// Expects satz_ to carry its PosNr already, set by positionen or zusatzPlatzieren. It changes the
// record in memory only; texte() writes it to the ".PLV" at its end, so a failure thrown here
// leaves the filled record unwritten.
void LVImportLauf::positionFuellen(const AbfComPosition& p) {
    using namespace ABFComClsImportPositionenDetail;
    GLTyp::LVPosSatz& s = satz_;
    BIBModul01::Trace1(kModul, QStringLiteral("AbfComPosition = {1}"), s.PosNr, kDetail);
    // The short-text step below receives the whole record, so the unit of a position is already in
    // it at that call. The later assignment sets the unit for every kind.
    if (p.Art == 5) s.Einheit = p.Einheit;
    const QString kurz = p.TextDaten ? p.TextDaten->Kurztext : QString();
    if (!e_.schritte().kurztextSchreiben(s, kurz, plt_.kanal, plt_.letzter))
        throw ImportFehler{p.PosNr.trimmed(), Txt(96105)};
    // Only the first kKurztextImSatz characters fit in the record; the complete short text was
    // handed to kurztextSchreiben above.
    QString feld = kurz.left(kKurztextImSatz);
    s.Kurztext = BIBModul01::SonderzeichenErsetzen(feld);
    s.Feld96 = QStringLiteral("A");
    s.Feld83 = s.PosNr.left(7);
    // texte() reads this offer number again: only a new position with a value of at least 1 gets
    // the offer's quantity and prices in the record itself.
    if (p.Art == 5) s.Feld354 = static_cast<qint16>(p.Zusatzangebot);
    if (const auto k = Kennung(p.Art)) s.Kenn = *k;
    const AbfComHeader* kopf = e_.AbfComPhase_->Header.get();
    // The free-form flag is decided at an "OG" item and then holds for all items after it until
    // the next one. Without a header it becomes false.
    if (p.Art == 1) {
        // The model carries one set of key data, the header's; a group
        // without any gets an empty one.
        if (kopf && !kopf->LBKenndaten)
            e_.AbfComPhase_->Header->LBKenndaten = std::make_shared<AbfComLBKenndaten>();
        freieForm_ = kopf && ABFComCls::IsFreieFormPosition(*kopf->LBKenndaten);
    }
    // Zeroing comes before the surcharges and prices, which would otherwise be lost. In an
    // additional-offer import the record may have been read from the file, and its stored
    // components must stay.
    if (!zusatzLV_) s.Anteil1 = s.Anteil2 = s.Anteil3 = s.Anteil4 = 0;
    // Decided by the code in the record, not by p.Art, so this has to follow the assignment of
    // Kenn.
    const bool position = s.Kenn.trimmed().isEmpty();
    if (position) s.Feld71 = QString::number(p.Kennzahl).left(2);
    gruppenZuschlaege(p);
    QByteArray bits = s.Feld100;
    zk::SetBit(bits, 1, p.Merkmal1);
    zk::SetBit(bits, 16, p.Merkmal16);
    // In phases 2 to 4 bit 33 is cleared whatever the item says; in 5 to 10 it follows the item.
    // In phase 3 an item with Merkmal33 set still stores false, while in phase 1 the record keeps
    // the bit it had.
    const qint32 phasenArt = e_.AbfComPhase_->PhasenArt;
    if (phasenArt >= 2 && phasenArt <= 4)
        zk::SetBit(bits, 33, false);
    else if (phasenArt >= 5 && phasenArt <= 10)
        zk::SetBit(bits, 33, p.Merkmal33);
    s.Feld100 = bits;
    s.Feld353 = p.Kennbuchstabe.left(1);
    // The text-kind step stores nothing in this system; an item without a
    // description makes no call.
    if (freieForm_ || p.TextDaten)
        BIBModul01::Trace1(kModul, QStringLiteral("Textart {1}"), freieForm_ ? 0 : p.TextDaten->TextArt,
                           kDetail);
    s.Einheit = p.Einheit;
    // An additional offer leaves the record's quantity alone, because its own quantity belongs in
    // the version table that zusatzPlatzieren writes.
    if (position && !zusatzLV_) s.Menge = p.Menge;
    mengenberechnung(p);
    // Applied after gruppenZuschlaege, so a price object takes precedence over surcharge
    // components. A price without components goes whole into Anteil1, and Anteil2 keeps the value
    // it had before.
    if (p.PositionsPreis && !zusatzLV_) {
        // Each price says itself whether it comes in components.
        if (p.PositionsPreis->Aufgegliedert) {
            s.Anteil1 = p.PositionsPreis->Anteil1;
            s.Anteil2 = p.PositionsPreis->Anteil2;
        } else {
            s.Anteil1 = p.PositionsPreis->Einheitspreis;
        }
    }
    // Kind 0 counts only with a variant code: kind 0 with an empty code leaves fields 63, 64 and
    // 66 untouched, as does any kind outside 0 to 3.
    if (p.Variantenart >= 0 && p.Variantenart <= 3 && (p.Variantenart > 0 || !p.Variantenkennung.isEmpty())) {
        s.Feld64 = p.Variantenkennung;
        switch (p.Variantenart) {
            case 0:
                s.Feld63 = QStringLiteral(" ");
                s.Feld66 = QStringLiteral(" ");
                break;
            case 1:
                s.Feld63 = QStringLiteral(" ");
                s.Feld66 = QStringLiteral("0");
                break;
            case 2:
                s.Feld63 = QStringLiteral("W");
                s.Feld66 = QString::number(p.Variantengruppe).left(1);
                zk::SetBit(bits, 12, true);
                break;
            case 3:
                s.Feld63 = QStringLiteral("E");
                s.Feld66 = QStringLiteral(" ");
                zk::SetBit(bits, 12, true);
                break;
        }
        // bits is a local copy, so bit 12 set in the switch reaches the record only through this
        // second assignment.
        s.Feld100 = bits;
    }
    // Loads the additional fields from the chain whose head is Feld360. texte() then sets single
    // values on top and writes them back, so reading must come first.
    zusFelder_.ReadLVZuatzFelder(s.Feld360, s.PosNr, plt_.kanal, plt_.letzter);
    BIBModul01::Trace3(kModul, QStringLiteral("Write Position '{1}' '{2}' '{3}'"), s.PosNr, s.Kurztext,
                       s.Einheit, kDetail);
}

void LVImportLauf::positionen() {
    using namespace ABFComClsImportPositionenDetail;
    zuschlaegeLVZweiterDurchgang();
    AbfComPhase& phase = *e_.AbfComPhase_;
    const AbfComPositionCollection& liste = phase.PositionsListe;
    const int anzahl = liste.Count();
    Progress::current().StatusBar_Handler(StatusAction::StartProgress, 0, anzahl - 1, QString());
    fortschritt_.SetMax(fortschritt_.Max() + anzahl);
    positionenBegonnen_ = true;
    for (int i = 0; i < anzahl; ++i) {
        // zusatzPlatzieren only ever sets this flag to true, so it has to be reset for each item;
        // texte() depends on it.
        neuePosition_ = false;
        if (i % 10 == 0) Progress::current().StatusBar_Handler(StatusAction::Step, i, 0, QString());
        if (zusatzLV_ && druck_ && druck_->Abgebrochen()) {
            BIBModul01::Trace(kModul, QStringLiteral("PP.Abgebrochen = True"), kDetail);
            return;
        }
        const auto p = liste.GetItem(i);
        if (!p) {
            BIBModul01::Trace1(kModul, QStringLiteral("AbfComPhase.PositionsListe.GetItem({1}) Is Nothing"),
                               i, kDetail);
            continue;
        }
        e_.AbfComPosition_ = p;
        aktuellePosition_ = p->PosNr.trimmed();
        // A list that starts with an "LG" item has no "OG" before it to decide the free-form flag,
        // so it is taken from the header here. Missing key data simply gives false.
        if (i == 0 && p->Art == 2)
            freieForm_ = phase.Header && phase.Header->LBKenndaten &&
                         ABFComCls::IsFreieFormPosition(*phase.Header->LBKenndaten);
        // Clearing the shared record keeps values of the previous item from leaking into this one.
        GLTyp::LVPositionLeeren(satz_);
        satzNr_ = 0;
        if (i % 10 == 0) {
            zaehler_ += 10;
            fortschritt_.SetValue(
                zaehler_,
                p->PosNr.trimmed() + u' ' + (p->TextDaten ? p->TextDaten->Kurztext.trimmed() : QString()));
        }
        if (zusatzLV_) {
            satzNr_ = zusatzPlatzieren(*p);
        } else {
            // The last record number is raised only after the new index was stored. With 41 as the
            // last record the item gets 42, and its number is cut or padded to 14 characters.
            const qint32 neu = plv_.letzterSatz + 1;
            if (!BIBModul01::DB_PutIndex(neu, plv_.kanal))
                throw ImportFehler{aktuellePosition_,
                                   LVDatei(currentProject().gProjekt, QStringLiteral(".PLV"))};
            plv_.letzterSatz = neu;
            satzNr_ = neu;
            satz_.SatzNr = neu;
            satz_.PosNr = BIBModul01::PadRight(p->PosNr.left(14), 14);
        }
        // zusatzPlatzieren returns 0 for an item it skips; such an item is neither filled nor
        // written.
        if (satzNr_ < 1) continue;
        positionFuellen(*p);
        // Must come last: it writes the finished record. It also takes the item by non-const
        // reference, because it turns the texts of "OG" levels into RTF inside the phase.
        texte(*p);
    }
}

}  // namespace zk::a2063
