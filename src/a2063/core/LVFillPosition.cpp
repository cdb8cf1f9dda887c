// The entry of a phase from one bill-of-quantities record.
#include "a2063/core/LVFillPosition.h"

#include "base/core/Rounding.h"

namespace zk::a2063 {

// Turns one bill-of-quantities record into an entry of a phase. EintragAusSatz sets kind and
// texts, and for positions goes on to variant, unit, quantity and price, leaving the choices to
// the small functions before it. PreisAusSatz builds the price, and VariantenPreise calls it again
// when another record has to supply it. KopfBlockPruefen zeroes the price of an entry whose block
// carries none, so it has to run after the prices are set.
double GetMengeNachBasis(qint32 basis, const GLTyp::LVPosSatz& satz) {
    switch (basis) {
        case 1: return satz.Feld133;
        case 2: return satz.Feld141;
        case 3: return satz.Feld149;
        case 4: return satz.Feld157;
        case 6: return satz.Feld117;
        case 7: return satz.Feld125;
        // Basis 5 has no case of its own and ends here too.
        default: return satz.Menge;
    }
}

void KleinePreiseRunden(GLTyp::LVPosSatz& satz) {
    // Both bounds are exclusive: 0.012 is rounded, while 0.009, 0.015 and negative values stay.
    // The loop runs over pointers so that the record itself changes.
    for (double* wert : {&satz.Anteil1, &satz.Anteil2})
        if (*wert > 0.009 && *wert < 0.015) *wert = BIBModul01::RundenNachText(*wert, QString());
}

qint32 EintragArt(const QString& kenn) {
    const QString k = kenn.trimmed().toUpper();
    if (k.isEmpty()) return kArtPosition;
    if (k == QLatin1String("HG")) return 0;
    if (k == QLatin1String("OG")) return 1;
    if (k == QLatin1String("LG")) return 2;
    if (k == QLatin1String("UG") || k == QLatin1String("U1") || k == QLatin1String("U2")) return 3;
    if (k == QLatin1String("GP")) return 4;
    if (k == QLatin1String("--")) return 6;
    // Not 0, since that is the kind of "HG"; the caller takes over only kinds from 0 up.
    return -1;
}

// The kind letter decides first, and the code matters for the kind only when the letter is neither
// "W" nor "E". "W" with group "3" gives kind 2 in group 3, "W" with group "0" gives kind 1, and
// "E" gives kind 3 whatever the group.
VariantenAngaben VariantenAus(const QString& artBuchstabe, const QString& gruppe, const QString& code,
                              bool alsNormal) {
    VariantenAngaben v;
    v.kennung = code.trimmed();
    const QString g = gruppe.left(1);
    if (artBuchstabe == QLatin1String("W")) {
        // `g` has at most one character, so this is a plain digit test and toInt cannot fail; an
        // empty group sorts before "1" and takes the other branch.
        if (g >= QLatin1String("1") && g <= QLatin1String("9")) {
            v.art = 2;
            v.gruppe = g.toInt();
        } else {
            v.art = 1;
        }
    } else if (artBuchstabe == QLatin1String("E")) {
        v.art = 3;
    } else if (!v.kennung.isEmpty()) {
        // With a code but no kind letter, a blank group sets kind 0, "0" sets kind 1, and any
        // other character leaves the entry's kind and group alone, though the code is still handed
        // over.
        const QString gt = g.trimmed();
        if (gt == QLatin1String("0"))
            v.art = 1;
        else if (!gt.isEmpty())
            v.gesetzt = false;
    }
    // Comes last because it overrides every result above, `gesetzt` included, so that variant data
    // the entry had before is overwritten as well.
    if (alsNormal) {
        v.gesetzt = true;
        v.art = 0;
        v.gruppe = 0;
        v.kennung.clear();
    }
    return v;
}

void EintragAusSatz(const GLTyp::LVPosSatz& satz, const LVSatzTexte& texte, const LVEintragOptionen& opt,
                    AbfComPosition& pos) {
    if (pos.PosNr.isEmpty()) pos.PosNr = satz.PosNr;
    if (const qint32 art = EintragArt(satz.Kenn); art >= 0) pos.Art = art;
    if (!pos.TextDaten) pos.TextDaten = std::make_shared<AbfComTextDaten>();
    pos.TextDaten->Kurztext = texte.kurztext;
    pos.TextDaten->Langtext = texte.langtext;
    // Short and long text are replaced even by empty ones; comment, changes and list text replace
    // the old text only when they hold something.
    if (!texte.kommentar.isEmpty()) pos.TextDaten->Kommentar = texte.kommentar;
    if (!texte.aenderungen.isEmpty()) pos.TextDaten->Aenderungstext = texte.aenderungen;
    // An "OG" level gets no list text. The record's code is tested here and not the entry's kind,
    // which may be older.
    if (!texte.listentext.isEmpty() && EintragArt(satz.Kenn) != 1)
        pos.TextDaten->Zusatztext = texte.listentext;
    // The entry's kind counts here: with an unknown level code, an entry that was already a
    // position still gets its position data.
    if (pos.Art != kArtPosition) return;
    const VariantenAngaben v = VariantenAus(satz.Feld63, satz.Feld66, satz.Feld64, opt.alsNormal);
    if (v.gesetzt) {
        pos.Variantenart = v.art;
        pos.Variantengruppe = v.gruppe;
    }
    pos.Variantenkennung = v.kennung;
    if (satz.Einheit.trimmed() != QLatin1String("--")) pos.Einheit = satz.Einheit;
    pos.Menge = GetMengeNachBasis(opt.mgBase, satz);
    PreisAusSatz(satz, opt.exportPA, opt.anzahlAnteile, pos);
}

void PreisAusSatz(const GLTyp::LVPosSatz& quelle, bool exportPA, qint16 anzahlAnteile, AbfComPosition& pos) {
    // A new price object for each fill of the entry.
    pos.PositionsPreis = std::make_shared<AbfComPositionPreis>();
    AbfComPositionPreis& preis = *pos.PositionsPreis;
    // Components beyond the named number are dropped before the sum. With two named, 10, 5, 3 and
    // 1 give a price of 15, either split as 10 and 5 or whole with 15 as the first component.
    const double a3 = anzahlAnteile >= 3 ? quelle.Anteil3 : 0;
    const double a4 = anzahlAnteile >= 4 ? quelle.Anteil4 : 0;
    const double gesamt = quelle.Anteil1 + quelle.Anteil2 + a3 + a4;
    preis.Aufgegliedert = exportPA;
    preis.Einheitspreis = gesamt;
    if (!exportPA) {  // unsplit: the whole price is the first
        preis.Anteil1 = gesamt;
        return;
    }
    preis.Anteil1 = quelle.Anteil1;
    preis.Anteil2 = quelle.Anteil2;
    preis.Anteil3 = a3;
    preis.Anteil4 = a4;
}

void VariantenPreise(const GLTyp::LVPosSatz* variante, bool exportPA, qint16 anzahlAnteile,
                     AbfComPosition& pos) {
    if (pos.Art != kArtPosition) return;
    // With neither a variant record nor the flag, the price set earlier stays.
    if (variante) {
        pos.Merkmal33 = false;
        PreisAusSatz(*variante, exportPA, anzahlAnteile, pos);
    } else if (pos.Merkmal33) {
        PreisAusSatz(GLTyp::LVPosSatz{}, exportPA, anzahlAnteile, pos);
    }
}

std::optional<qint32> KopfBlockPruefen(const AbfComHeader& kopf, const QString& kenn, AbfComPosition& pos) {
    if (!kopf.KopfBlock) return std::nullopt;
    const auto eintrag = kopf.KopfBlock->Item(pos.KopfBlockNr);
    if (!eintrag) {
        // A structure level keeps its reference.
        if (pos.KopfBlockNr < 1 || !kenn.trimmed().isEmpty()) return std::nullopt;
        // Kept before the reference is cleared, since the caller needs the number for its report.
        const qint32 nr = pos.KopfBlockNr;
        pos.KopfBlockNr = 0;
        return nr;
    }
    if (eintrag->OhnePreise && pos.PositionsPreis) {
        AbfComPositionPreis& p = *pos.PositionsPreis;
        p.Anteil1 = p.Anteil2 = p.Anteil3 = p.Anteil4 = p.Einheitspreis = 0;
    }
    return std::nullopt;
}

}  // namespace zk::a2063
