/*
 * Expands the document records' definitions from their field lists and resets headers and
 * positions by assigning a fresh value over the caller's object, so no field of an earlier
 * document survives.
 */
#include "base/records/DocumentRecords.h"

namespace GLTyp {

ZK_RECORD_DEFINE(AnbotKopf, ZK_ANBOTKOPF_FIELDS)
ZK_RECORD_DEFINE(AuftragKopf, ZK_AUFTRAGKOPF_FIELDS)
ZK_RECORD_DEFINE(RechnungKopf, ZK_RECHNUNGKOPF_FIELDS)
ZK_RECORD_DEFINE(BestellungKopf, ZK_BESTELLUNGKOPF_FIELDS)
ZK_RECORD_DEFINE(LieferscheinKopf, ZK_LIEFERSCHEINKOPF_FIELDS)
ZK_RECORD_DEFINE(TerminKopf, ZK_TERMINKOPF_FIELDS)
ZK_RECORD_DEFINE(PosSatz, ZK_POSSATZ_FIELDS)
ZK_RECORD_DEFINE(PosRechenZeile, ZK_POSRECHENZEILE_FIELDS)
ZK_RECORD_DEFINE(KundenDatenZeile, ZK_KUNDENDATENZEILE_FIELDS)

}  // namespace GLTyp

namespace modZk4_01 {

void AnbotKopfLeeren(GLTyp::AnbotKopf& kopf) { kopf = GLTyp::AnbotKopf{}; }
void AuftragKopfLeeren(GLTyp::AuftragKopf& kopf) { kopf = GLTyp::AuftragKopf{}; }

// The assignment comes first because it replaces the whole header, the two texts included.
void RechnungKopfLeeren(GLTyp::RechnungKopf& kopf) {
    kopf = GLTyp::RechnungKopf{};
    // Two characters, "0" and a blank, fill the field's width of 2.
    kopf.LZv = QStringLiteral("0 ");
    kopf.LZb = QStringLiteral("0 ");
}

void BestellungKopfLeeren(GLTyp::BestellungKopf& kopf) { kopf = GLTyp::BestellungKopf{}; }
void LieferscheinKopfLeeren(GLTyp::LieferscheinKopf& kopf) { kopf = GLTyp::LieferscheinKopf{}; }
void TerminKopfLeeren(GLTyp::TerminKopf& kopf) { kopf = GLTyp::TerminKopf{}; }
// Chain starts such as `PtrTx` are dropped here without touching their blocks.
void PositionLeeren(GLTyp::PosSatz& position) { position = GLTyp::PosSatz{}; }

}  // namespace modZk4_01
