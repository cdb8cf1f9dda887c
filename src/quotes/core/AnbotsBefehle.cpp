#include "quotes/core/AnbotsBefehle.h"

namespace zk::quotes {

AnbotsBefehle::AnbotsBefehle(AnbotsDateien& dateien, BefehlsUmgebung umgebung)
    : dateien_(dateien), umgebung_(umgebung) {}

QString AnbotsBefehle::NummerVorschlag() const { return {}; }
AnlegenErgebnis AnbotsBefehle::AnbotAnlegen(const QString&) { return {}; }
KopieErgebnis AnbotsBefehle::AnbotKopieren(const ListenZeile&) { return {}; }
LoeschErgebnis AnbotsBefehle::AnboteLoeschen(const ListenZeile&, const std::vector<ListenZeile>&) {
    return {};
}
void AnbotsBefehle::SchreibschutzEin(zk::grid::GridModel&) {}
void AnbotsBefehle::SchreibschutzAus(zk::grid::GridModel&) {}
bool AnbotsBefehle::KopfBefehlErlaubt(ListenZeile&, bool, CrmStatusMerker&) { return false; }
bool AnbotsBefehle::PositionenBefehlErlaubt(const ListenZeile&) const { return false; }
CrmAbgleich AnbotsBefehle::CrmStatusAbgleichen(CrmStatusMerker&, ListenZeile&, const CrmSchritte&) {
    return CrmAbgleich::Nichts;
}
QString AnbotsBefehle::ExcelDateiName() const { return {}; }
bool AnbotsBefehle::ExcelExport(const zk::grid::GridModel&, bool, const ExcelSchreiber&) { return false; }
std::optional<QString> AnbotsBefehle::ProjektAuswaehlen() const { return std::nullopt; }
bool AnbotsBefehle::ProjektWechseln(const QString&) { return false; }
bool AnbotsBefehle::KopfLesen(ListenZeile&, GLTyp::AnbotKopf&) const { return false; }

}  // namespace zk::quotes
