#include "quotes/core/Zk4AuftragsListeLogik.h"

#include <algorithm>

#include "base/core/DateUtil.h"
#include "base/core/QuickPak.h"
#include "base/storage/ChannelIo.h"
#include "base/storage/KeyedFile.h"
#include "docprint/core/DokumentBetrag.h"
#include "documents/core/DokumentArten.h"
#include "grid/core/GridModel.h"
#include "quotes/core/Zk4AnbotsListeLogik.h"

namespace Zk4AuftragsListeLogikDetail {

// The columns from the site to the status are the quote list's, widths
// included (the date and the postcode take two characters more than the
// designed 9 and 6, so that "dd.mm.yyyy" and a postcode of seven characters
// show whole in this grid's font); the number and the title are the order's
// own, the record number stands in column 12.
std::array<Zk4AuftragsListeLogik::Spalte, Zk4AuftragsListeLogik::kSpalten> SpaltenBauen() {
    const std::array<Zk4AnbotsListeLogik::Spalte, Zk4AnbotsListeLogik::kSpalten>& anbot =
        Zk4AnbotsListeLogik::Spalten();
    std::array<Zk4AuftragsListeLogik::Spalte, Zk4AuftragsListeLogik::kSpalten> s{};
    s[0] = {"Auftragnr.", 11, false, false, false};
    s[1] = {"Auftragtitel", 12, false, false, true};
    std::copy(anbot.begin() + 2, anbot.begin() + 11, s.begin() + 2);
    s[11] = anbot[size_t(Zk4AnbotsListeLogik::kSpalteSatzNr - 1)];
    return s;
}

constexpr std::array<const char*, 2> kStatus{"Offen", "Beauftragt"};

QString R(const QString& text) { return zk::QPRTrim(text); }

}  // namespace Zk4AuftragsListeLogikDetail

namespace AuftragsListeD = Zk4AuftragsListeLogikDetail;

const std::array<Zk4AuftragsListeLogik::Spalte, Zk4AuftragsListeLogik::kSpalten>&
Zk4AuftragsListeLogik::Spalten() {
    static const std::array<Spalte, kSpalten> spalten = AuftragsListeD::SpaltenBauen();
    return spalten;
}

QString Zk4AuftragsListeLogik::StatusText(qint16 status) {
    return StatusAusTexten(status, AuftragsListeD::kStatus);
}

QString Zk4AuftragsListeLogik::Datum(qint32 tag) { return DatumText(tag); }

Zk4AuftragsListeLogik::Zeile Zk4AuftragsListeLogik::ZeileVon(const GLTyp::AuftragKopf& k, qint32 satzNr) {
    namespace D = AuftragsListeD;
    Zeile z;
    z[0] = D::R(k.Nr);
    z[1] = D::R(k.Tit);
    z[2] = D::R(k.BauVorh);
    z[3] = D::R(k.KdNr);
    z[4] = D::R(k.Adr1);
    z[5] = D::R(k.Plz);
    z[6] = D::R(k.Ort1);
    z[7] = zk::docprint::DokumentBetragText(
        modZk4_01::DokumentArt::Auftrag, [&k] { return k.toBytes(); }, k.Bet, k.PtrPos);
    z[8] = Datum(k.Dat);
    z[9] = D::R(k.Zei);
    z[10] = StatusText(k.Stat);
    z[11] = QString::number(satzNr);
    return z;
}

Zk4AuftragsListeLogik::Schutz Zk4AuftragsListeLogik::SchutzDerZeilen(const zk::grid::GridModel& grid,
                                                                     qint16 kanal, qint32 letzter) {
    return SchutzNachSperre<GLTyp::AuftragKopf>(grid, kanal, letzter, 106);
}

Zk4AuftragsListeLogik::Menueregeln Zk4AuftragsListeLogik::MenueregelnVon(const QString& langtextSchrift,
                                                                         bool dokuSys, bool intern) {
    const LangtextRegel langtext = LangtextRegelVon(langtextSchrift);
    return {langtext.langtextSchrift, langtext.langtextCaption, intern && dokuSys};
}

std::vector<Zk4AuftragsListeLogik::Symbol> Zk4AuftragsListeLogik::Symbole(bool crm) {
    SymbolFolge t("Auftrag anlegen", "Auftrag kopieren", "Auftrag löschen");
    t.knopf("ID_AK", 18, "Auftragskopfdaten bearbeiten").knopf("ID_AL", 2, "Auftrag bearbeiten").trenner();
    t.knopf("ID_PRN", 17, "Auftrag drucken").trenner().adressen().trenner().hilfe();
    if (crm) t.crm();
    return t.tabelle();
}
