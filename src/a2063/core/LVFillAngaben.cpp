// Particulars of an exported entry.
#include "a2063/core/LVFillAngaben.h"

#include "base/core/QuickPak.h"

namespace zk::a2063 {

void MerkmaleAusSatz(const GLTyp::LVPosSatz& satz, bool rechnungDruckAktiv, AbfComPosition& pos) {
    pos.Merkmal1 = zk::GetBit(satz.Feld100, 1);
    // During an invoice print the flag is forced to false, whatever the record holds.
    pos.Merkmal33 = rechnungDruckAktiv ? false : zk::GetBit(satz.Feld100, 33);
    pos.Merkmal16 = zk::GetBit(satz.Feld100, 16);
    pos.Zusatzmerkmal = false;
    pos.Kennbuchstabe = satz.Feld353.left(1).toUpper();
    const QString kennzahl = satz.Feld71.trimmed();
    bool zahl = false;
    const qint32 wert = kennzahl.toInt(&zahl);
    // Blank is tested first because it also fails the number conversion: blank gives 1, " 7 "
    // gives 7, and "A" leaves the entry's earlier value in place.
    if (kennzahl.isEmpty())
        pos.Kennzahl = 1;
    else if (zahl)
        pos.Kennzahl = wert;
    if (satz.Kenn != QLatin1String("OG") && satz.Kenn != QLatin1String("HG") && pos.TextDaten)
        pos.TextDaten->TextArt = 2;
}

void ZusatzAngabenSetzen(const LVZusFelderCls& felder, const GLTyp::LVPosSatz& satz, AbfComPosition& pos) {
    // Without these fields the entry's order numbers stay as they were instead of being blanked.
    if (felder.ZiZUReg()) {
        pos.AuftragsNummer = felder.AuftragsNummer().trimmed();
        pos.BestellNummer = felder.BestellNummer().trimmed();
        pos.SD_Auftrag = felder.SD_Auftrag().trimmed();
        pos.SD_AuftragPos = felder.SD_AuftragPos().trimmed();
        pos.SAP_Bestellnr = felder.SAP_Bestellnr().trimmed();
        pos.CO_Auftrag = felder.CO_Auftrag().trimmed();
    }
    // The return comes after the order numbers, so those reach entries of every kind, while the
    // report fields below go only to kinds 5 and 6. The report value comes from the record, not
    // from the additional fields.
    if (pos.Art != 5 && pos.Art != 6) return;
    pos.LeistungsmeldungPSP = felder.LeistungsmeldungVidivu_PSP().trimmed();
    pos.LeistungsmeldungRisiko = felder.LeistungsmeldungVidivu_Risk();
    pos.LeistungsmeldungStatus = felder.LeistungsmeldungVidivu_Status();
    pos.LeistungsmeldungWert = satz.Feld197;
}

}  // namespace zk::a2063
