/*
 * Holds the options dialog's folder rows, languages and resettable windows as constant arrays and
 * hands them out as read-only spans. The captions are captureless lambdas converted to function
 * pointers, so zk::Txt runs when a caption is asked for and not while the tables are being
 * initialised. A folder row also carries a pointer to member of zk::FolderSettings, which lets one
 * loop read or set whichever setting the row names. The order of the entries is part of the
 * contract, because rows are addressed by position.
 */
#include "options/core/OptionenTabellen.h"
#include "base/core/FolderSettings.h"

namespace OptionenTabellen {

namespace OptionenTabellenDetail {

using S = zk::FolderSettings;
// clang-format off
const OrdnerZeile kOrdner[] = {
    {"glUsrHom", [] { return zk::Txt(1130); }, true, &S::glUsrHom, false},
    {"glExePf", [] { return zk::Txt(1135); }, false, &S::glExePf, true},
    {"glPrjPf", [] { return zk::Txt(1140); }, false, &S::glPrjPf, false},
    {"glStmPf", [] { return zk::Txt(1145); }, false, &S::glStmPf, false},
    {"glArchPf", [] { return zk::Txt(1150); }, false, &S::glArchPf, false},
    {"glTmpPf", [] { return zk::Txt(1155); }, true, &S::glTmpPf, false},
    {"glExpPf", [] { return zk::Txt(1160); }, false, &S::glExpPf, false},
    {"glDruDokPf", [] { return zk::Txt(18795); }, false, &S::glDruDokPf, false},
    {"glBerichtPf", [] { return zk::Txt(38185); }, true, &S::glBerichtPf, false},
    {"glAdrPf", [] { return zk::Txt(1165); }, true, &S::glAdrPf, false},
    {"glABBDat", [] { return zk::Txt(1170); }, false, &S::glABBDat, true},
    {"glDocVorlPf", [] { return zk::Txt(1175); }, false, &S::glDocVorlPf, true},
    {"glHBVDat", [] { return zk::Txt(1180); }, false, &S::glHBVDat, true},
    {"glTq2Dat", [] { return zk::Txt(1185); }, false, &S::glTq2Dat, true},
};

// The country names are keys, while the captions are the text to display: "Ungarn" is matched with
// a file named Zk4_7_Ungarn.RED and is stored as that same word. Spellings such as "Slowakai" and
// "Rumaenien" have to stay as they are, or files and stored choices that use them no longer match.
const Sprache kSprachen[] = {
    {"Austria", [] { return zk::Txt(34720); }},   {"Deutschland", [] { return zk::Txt(34725); }}, {"England", [] { return zk::Txt(34730); }},      {"Tschechien", [] { return zk::Txt(34735); }},
    {"Russland", [] { return zk::Txt(34740); }},  {"Slowakai", [] { return zk::Txt(34745); }},    {"Ungarn", [] { return zk::Txt(34747); }},       {"Kroatien", [] { return zk::Txt(38170); }},
    {"Rumaenien", [] { return zk::Txt(38175); }}, {"Polen", [] { return zk::Txt(38180); }},       {"Spanien", [] { return zk::Txt(38181); }},      {"Griechenland", [] { return zk::Txt(49591); }},
    {"Mazedonien", [] { return zk::Txt(49592); }}, {"Serbien", [] { return zk::Txt(49593); }},    {"Bulgarien", [] { return zk::Txt(49594); }},    {"Slowenien", [] { return zk::Txt(49595); }},
};

// The address editor, the order list and the quote list save their layouts
// under their own window names; those are the keys their rows reset.
const Fenster kFenster[] = {
    {"Adressenverwaltung", "ADRBearbeitenFrm"},
    {"Bestellungsliste", "Zk4BestListeFrm"},
    {"Bestellungskopfdaten", "Zk4BestKopfFrm"},
    {"Lieferscheinliste", "Zk4LiefListeFrm"},
    {"Lieferscheine erfassen", "Zk4LiefErfFrm"},
    {"Rechnungsliste", "Zk4RechListeFrm"},
    {"Auftragsliste", "Zk4AuftragsListeFrm"},
    {"Angebotskopfdaten", "Zk4AnbotsKopfFrm"},
    {"Angebot/Rechnung erfassen", "Zk4AnReErfFrm"},
    {"Angebotsliste", "Zk4AnbotsListeFrm"},
    {"Preisliste erfassen", "Zk4PreiseListeFrm"},
    {"Rechnungskopfdaten", "Zk4RechKopfFrm"},
};
// clang-format on

}  // namespace OptionenTabellenDetail

// Spans count from 0 but the model's rows from 1: glExpPf is element 6 here and m.ordner[7] there.
std::span<const OrdnerZeile> Ordner() { return OptionenTabellenDetail::kOrdner; }
std::span<const Sprache> Sprachen() { return OptionenTabellenDetail::kSprachen; }
std::span<const Fenster> FensterListe() { return OptionenTabellenDetail::kFenster; }

}  // namespace OptionenTabellen
