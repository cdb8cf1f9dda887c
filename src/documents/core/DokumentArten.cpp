#include "documents/core/DokumentArten.h"

namespace modZk4_01 {

namespace DokumentArtenDetail {

// clang-format off
constexpr DokumentArtInfo kArten[] = {
    {DokumentArt::Anbot, ".Z5A", 512, 100, "A", "Angebot", "kein Angebot,", "das erste Angebot",
     "Anbotnummer", "Zk4AnbotsListeFrm"},
    {DokumentArt::Rechnung, ".Z5R", 896, 101, "R", "Rechnung", "keine Rechnung,", "die erste Rechnung",
     "Rechnungsnummer", "Zk4RechListeFrm"},
    {DokumentArt::Bestellung, ".Z5B", 1024, 103, "B", "Bestellung", "keine Bestellung,", "die erste Bestellung",
     "Bestellungsnummer", "Zk4BestListeFrm"},
    {DokumentArt::Lieferschein, ".Z5L", 1024, 104, "L", "Lieferschein", "keinen Lieferschein,",
     "den ersten Lieferschein", "Lieferscheinnummer", "Zk4LiefListeFrm"},
    {DokumentArt::Termin, ".Z5T", 768, 105, "", "Termin", "keinen Termin,", "einen Termin", "Terminnummer",
     "Zk4TerminListeFrm"},
    {DokumentArt::Auftrag, ".Z5G", 512, 106, "G", "Auftrag", "keinen Auftrag,", "der erste Auftrag",
     "Auftragnummer", "Zk4AuftragsListeFrm"},
};
// clang-format on

}  // namespace DokumentArtenDetail

const DokumentArtInfo* DokumentArtVon(qint16 art) {
    for (const DokumentArtInfo& a : DokumentArtenDetail::kArten)
        if (a.art == art) return &a;
    return nullptr;
}

const DokumentArtInfo* DokumentArtVonSchluessel(qint16 schluesselArt) {
    for (const DokumentArtInfo& a : DokumentArtenDetail::kArten)
        if (a.schluesselArt == schluesselArt) return &a;
    return nullptr;
}

}  // namespace modZk4_01
