// The entry of a phase from one bill-of-quantities record.
#include "a2063/core/LVFillPosition.h"

#include "base/core/Rounding.h"

namespace zk::a2063 {

double GetMengeNachBasis(qint32 basis, const GLTyp::LVPosSatz& satz) {
    switch (basis) {
        case 1: return satz.Feld133;
        case 2: return satz.Feld141;
        case 3: return satz.Feld149;
        case 4: return satz.Feld157;
        case 6: return satz.Feld117;
        case 7: return satz.Feld125;
        default: return satz.Menge;
    }
}

void KleinePreiseRunden(GLTyp::LVPosSatz& satz) {
    for (double* wert : {&satz.Anteil1, &satz.Anteil2})
        if (*wert > 0.009 && *wert < 0.015) *wert = BIBModul01::RundenNachText(*wert, QString());
}

qint32 EintragArt(const QString& kenn) {
    const QString k = kenn.trimmed();
    if (k.isEmpty()) return kArtPosition;
    if (k == QLatin1String("HG")) return 1;
    if (k == QLatin1String("OG")) return 2;
    if (k == QLatin1String("LG")) return 3;
    if (k == QLatin1String("UG") || k == QLatin1String("U1") || k == QLatin1String("U2")) return 4;
    if (k == QLatin1String("GP")) return 6;
    return 0;
}

qint32 VariantenArt(const QString& artBuchstabe, bool alsNormal) {
    if (alsNormal) return 1;
    const QString b = artBuchstabe.trimmed().toUpper();
    if (b == QLatin1String("A")) return 2;
    if (b == QLatin1String("W") || b == QLatin1String("E")) return 3;
    return 1;
}

void EintragAusSatz(const GLTyp::LVPosSatz& satz, const LVSatzTexte& texte, const LVEintragOptionen& opt,
                    AbfComPosition& pos) {
    if (pos.PosNr.isEmpty()) pos.PosNr = satz.PosNr;
    pos.Art = EintragArt(satz.Kenn);
    if (!pos.TextDaten) pos.TextDaten = std::make_shared<AbfComTextDaten>();
    pos.TextDaten->Kurztext = texte.kurztext;
    pos.TextDaten->Langtext = texte.langtext;
    if (pos.Art != kArtPosition) return;
    pos.Variantenart = VariantenArt(satz.Feld63, opt.alsNormal);
    if (satz.Einheit.trimmed() != QLatin1String("--")) pos.Einheit = satz.Einheit;
    pos.Menge = GetMengeNachBasis(opt.mgBase, satz);
    pos.Zusatzangebot = satz.Feld354;
    if (!pos.PositionsPreis) pos.PositionsPreis = std::make_shared<AbfComPositionPreis>();
    AbfComPositionPreis& preis = *pos.PositionsPreis;
    // The library knows two components; the third and fourth go with the
    // second. Unsplit, the whole price is the first.
    const double gesamt = satz.Anteil1 + satz.Anteil2 + satz.Anteil3 + satz.Anteil4;
    preis.Anteil1 = opt.exportPA ? satz.Anteil1 : gesamt;
    preis.Anteil2 = opt.exportPA ? satz.Anteil2 + satz.Anteil3 + satz.Anteil4 : 0;
    preis.Einheitspreis = gesamt;
}

}  // namespace zk::a2063
