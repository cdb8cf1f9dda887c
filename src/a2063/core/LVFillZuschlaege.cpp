// Surcharges and discounts of a filled phase.
#include "a2063/core/LVFillZuschlaege.h"

#include <QtEndian>

namespace zk::a2063 {

namespace LVFillZuschlaegeDetail {

// Carries surcharges and discounts into the header and the headings of a phase. LVZuschlagWerteAus
// decodes five numbers, four for the price components and the fifth for the total, and
// LVZuschlaegeSetzen stores them for the whole bill. For single levels, EbeneMitZuschlaegen reads
// the header's options, UeberschriftZuruecksetzen zeroes old values and ZuNaWerteSetzen stores
// those of the record. Both setters write the components first and the total last, so where both
// exist the total decides the AufAnteile mark.
AbfComZuNaSatz& Eintrag(std::shared_ptr<AbfComZuNaWerte>& werte) {
    if (!werte) werte = std::make_shared<AbfComZuNaWerte>();
    if (!werte->Eintrag) werte->Eintrag = std::make_shared<AbfComZuNaSatz>();
    return *werte->Eintrag;
}

void Anteile(AbfComZuNaSatz& e, double a1, double a2, double a3, double a4, qint16 anzahl) {
    e.Anteil1 = a1;
    e.Anteil2 = a2;
    e.Anteil3 = anzahl >= 3 ? a3 : 0;
    e.Anteil4 = anzahl == 4 ? a4 : 0;
    e.AufAnteile = true;
}

bool HeadingKenn(const QString& k) {
    return k == QLatin1String("HG") || k == QLatin1String("OG") || k == QLatin1String("LG") ||
           k == QLatin1String("UG") || k == QLatin1String("U1") || k == QLatin1String("U2");
}

}  // namespace LVFillZuschlaegeDetail

LVZuschlagWerte LVZuschlagWerteAus(const QByteArray& satz16) {
    LVZuschlagWerte w{};
    // Reads only complete 8-byte numbers: 20 bytes give two values, and the other three stay 0.
    for (int i = 0; i < 5 && satz16.size() >= (i + 1) * 8; ++i)
        w[size_t(i)] = qFromLittleEndian<double>(satz16.constData() + i * 8);
    return w;
}

void LVZuschlaegeSetzen(AbfComHeader& kopf, LVZuschlagWerte w, qint16 anzahlAnteile, bool kostenVariante) {
    using namespace LVFillZuschlaegeDetail;
    const AbfComZuNa* zuna = kopf.ZuNa.get();
    if (!zuna || !zuna->Optionen || !zuna->Optionen->AufLV) return;
    // The zeroed values lead into the clearing branches below, so surcharges already in the header
    // are removed instead of kept.
    if (kostenVariante) w = {};
    if (zuna->AufPreisanteile && (w[0] != 0 || w[1] != 0 || w[2] != 0 || w[3] != 0)) {
        Anteile(Eintrag(kopf.ZuNaLV), w[0], w[1], w[2], w[3], anzahlAnteile);
    } else if (kopf.ZuNaLV && kopf.ZuNaLV->Eintrag) {
        // Only an existing entry is zeroed; none is created just to hold zeros.
        AbfComZuNaSatz& e = *kopf.ZuNaLV->Eintrag;
        e.Anteil1 = e.Anteil2 = e.Anteil3 = e.Anteil4 = 0;
    }
    if (zuna->AufGesamtpreis && w[4] != 0) {
        AbfComZuNaSatz& e = Eintrag(kopf.ZuNaLV);
        e.Gesamt = w[4];
        // The components stored above stay in the entry, but the mark now says that the total
        // applies.
        e.AufAnteile = false;
    } else if (kopf.ZuNaLV && kopf.ZuNaLV->Eintrag) {
        kopf.ZuNaLV->Eintrag->Gesamt = 0;
    }
}

bool EbeneMitZuschlaegen(const AbfComHeader& kopf, const QString& kenn) {
    const AbfComZuNaOptionen* o = kopf.ZuNa ? kopf.ZuNa->Optionen.get() : nullptr;
    if (!o) return false;
    // The code is compared as written, without the upper-casing that EintragArt does, so "hg"
    // gives false.
    const QString k = kenn.trimmed();
    if (k == QLatin1String("HG")) return o->AufHG;
    if (k == QLatin1String("OG")) return o->AufOG;
    if (k == QLatin1String("LG")) return o->AufLG;
    if (k == QLatin1String("UG") || k == QLatin1String("U1") || k == QLatin1String("U2")) return o->AufULG;
    return false;
}

void UeberschriftZuruecksetzen(const QString& kenn, AbfComPosition& pos) {
    // Positions and headings without a stored entry return unchanged; nothing is created here.
    if (!LVFillZuschlaegeDetail::HeadingKenn(kenn.trimmed()) || !pos.ZuNaWerte || !pos.ZuNaWerte->Eintrag)
        return;
    AbfComZuNaSatz& e = *pos.ZuNaWerte->Eintrag;
    e.Anteil1 = 0;
    e.Anteil2 = 0;
    e.AufAnteile = false;
    e.Gesamt = 0;
}

void ZuNaWerteSetzen(const AbfComHeader& kopf, const GLTyp::LVPosSatz& satz, qint16 anzahlAnteile,
                     bool kostenVariante, AbfComPosition& pos) {
    using namespace LVFillZuschlaegeDetail;
    const AbfComZuNa* zuna = kopf.ZuNa.get();
    if (!zuna) return;
    // Components that are all 0 write nothing, so earlier values stay unless
    // UeberschriftZuruecksetzen ran before. A cost-estimate variant skips the components but still
    // takes the total below.
    if (zuna->AufPreisanteile && !kostenVariante &&
        (satz.Anteil1 != 0 || satz.Anteil2 != 0 || satz.Anteil3 != 0 || satz.Anteil4 != 0))
        Anteile(Eintrag(pos.ZuNaWerte), satz.Anteil1, satz.Anteil2, satz.Anteil3, satz.Anteil4,
                anzahlAnteile);
    if (zuna->AufGesamtpreis && satz.Menge != 0) {
        AbfComZuNaSatz& e = Eintrag(pos.ZuNaWerte);
        // The total is taken from the record's quantity field.
        e.Gesamt = satz.Menge;
        e.AufAnteile = false;
    }
}

}  // namespace zk::a2063
