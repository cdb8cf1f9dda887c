#include "quotes/core/Zk4AnbotsListeLogik.h"

#include "base/core/QuickPak.h"
#include "docprint/core/DokumentBetrag.h"
#include "documents/core/DokumentArten.h"
#include "grid/core/GridModel.h"

namespace Zk4AnbotsListeLogikDetail {

// The widths in characters of the grid font; the date columns and the
// postcode take two characters more than the designed 9 and 6, so that
// "yyyy.mm.dd" and "AT-1010" show whole in this grid's font.
const std::array<Zk4AnbotsListeLogik::Spalte, Zk4AnbotsListeLogik::kSpalten> kSpalten{{
    {"Anbotnr.", 11, false, false, false},
    {"Anbottitel", 12, false, false, true},
    {"Bauvorh.", 12, false, false, true},
    {"Kundennr.", 12, false, false, false},
    {"Name", 22, false, false, false},
    {"PLZ", 8, false, false, false},
    {"Ort", 17, false, false, true},
    {"Betrag", 13, true, false, false},
    {"Datum", 11, false, false, true, true},
    {"Zeichen", 10, false, false, false},
    {"Status", 13, false, false, false},
    {"Freige. von", 10, false, false, false},
    {"Freige. am", 11, false, false, false, true},
    {"E-Datum", 11, false, false, false, true},
    {" SaNr", 5, false, true, false},
}};

const std::array<const char*, 12> kStatus{"Offen",      "Auftrag",      "Hoffnung 1",  "Hoffnung 2",
                                          "Hoffnung 3", "Fremdvergabe", "Ersetzt",     "Erledigt",
                                          "Versandt",   "Verloren",     "Freigegeben", "Nachgerufen"};

// The default widths of columns 12, 13 and 14.
constexpr std::array<double, 3> kFreigabeBreiten{10, 11, 11};

QString R(const QString& text) { return zk::QPRTrim(text); }

}  // namespace Zk4AnbotsListeLogikDetail

namespace ListeD = Zk4AnbotsListeLogikDetail;

const std::array<Zk4AnbotsListeLogik::Spalte, Zk4AnbotsListeLogik::kSpalten>& Zk4AnbotsListeLogik::Spalten() {
    return ListeD::kSpalten;
}

QString Zk4AnbotsListeLogik::StatusText(qint16 status) { return StatusAusTexten(status, ListeD::kStatus); }

Zk4AnbotsListeLogik::Zeile Zk4AnbotsListeLogik::ZeileVon(const GLTyp::AnbotKopf& k, qint32 satzNr) {
    Zeile z;
    z[0] = ListeD::R(k.Nr);
    z[1] = ListeD::R(k.Tit);
    z[2] = ListeD::R(k.BauVorh);
    z[3] = ListeD::R(k.KdNr);
    z[4] = ListeD::R(k.Adr1);
    z[5] = ListeD::R(k.LandID.trimmed().isEmpty() ? k.Plz : k.LandID + QLatin1Char('-') + k.Plz);
    z[6] = ListeD::R(k.Ort1);
    z[7] = zk::docprint::DokumentBetragText(
        modZk4_01::DokumentArt::Anbot, [&k] { return k.toBytes(); }, k.Bet, k.PtrPos);
    z[8] = DatumText(k.Dat);
    z[9] = k.Zei;
    z[10] = StatusText(k.Stat);
    z[11] = ListeD::R(k.ZusNr);
    z[12] = DatumText(k.ZusDat);
    z[13] = DatumText(k.EriDat);
    z[14] = QString::number(satzNr);
    return z;
}

Zk4AnbotsListeLogik::Schutz Zk4AnbotsListeLogik::SchutzDerZeilen(const zk::grid::GridModel& grid,
                                                                 qint16 kanal, qint32 letzter) {
    return SchutzNachSperre<GLTyp::AnbotKopf>(grid, kanal, letzter, 100);
}

Zk4AnbotsListeLogik::Menueregeln Zk4AnbotsListeLogik::MenueregelnVon(const QString& langtextSchrift,
                                                                     bool dokuSys, bool crm, bool intern) {
    const LangtextRegel langtext = LangtextRegelVon(langtextSchrift);
    Menueregeln m;
    m.langtextSchrift = langtext.langtextSchrift;
    m.langtextCaption = langtext.langtextCaption;
    m.dokuSys = dokuSys;
    m.crmExport = crm;
    m.seriendruck = intern && dokuSys;
    return m;
}

void Zk4AnbotsListeLogik::FreigabeSpalten(bool intern, std::array<SpaltenZustand, 3>& s) {
    if (intern) {
        for (size_t i = 0; i < s.size(); ++i) {
            if (s[i].breite <= 0 || s[i].versteckt) {
                if (s[i].breite <= 0) s[i].breite = ListeD::kFreigabeBreiten[i];
                s[i].versteckt = false;
            }
        }
        return;
    }
    s[0].versteckt = true;
    s[1].versteckt = true;
}

std::vector<Zk4AnbotsListeLogik::Symbol> Zk4AnbotsListeLogik::Symbole(bool crm) {
    SymbolFolge t("Anbot anlegen", "Anbot kopieren", "Anbot löschen");
    t.knopf("ID_AK", 18, "Anbotskopfdaten bearbeiten").knopf("ID_AL", 2, "Anbot bearbeiten").trenner();
    t.knopf("ID_PRN", 17, "Anbot drucken").trenner().adressen().trenner();
    t.knopf("ID_PRJW", 31, "Projekt wechseln").trenner().hilfe();
    if (crm) t.crm();
    return t.tabelle();
}
