// The classification of module lines (data, software, company-wide,
// terminal-server, package lines) and the tests the maintenance billing asks
// of a customer; every walk over the lines goes on past blank lines to 250.
#include <algorithm>
#include <array>

#include "base/core/DateUtil.h"
#include "base/core/QuickPak.h"
#include "base/core/TextUtil.h"
#include "base/platform/Interaction.h"
#include "internal/core/Liz2004Cls.h"

namespace Liz2004ClsKlassenDetail {

constexpr std::array<const char*, 2> kDaten{"17", "WD"};
// The two lists share no prefix, so no number is both data and software, while one beginning with
// "18" or "PA" is neither.
constexpr std::array<const char*, 27> kSoftware{"WS", "WF", "01", "02", "03", "04", "05", "06", "07",
                                                "08", "09", "10", "11", "12", "13", "14", "15", "16",
                                                "23", "41", "42", "43", "44", "45", "46", "47", "48"};

// Compares the first two characters after trimming, with case: "ws1" is not found under "WS". A
// number shorter than two characters belongs to no class.
template <std::size_t N>
bool Beginnt(const QString& modulNr, const std::array<const char*, N>& praefixe) {
    const QString zwei = zk::QPTrim(modulNr).left(2);
    if (zwei.size() < 2) return false;
    for (const char* p : praefixe)
        if (zwei == QLatin1String(p)) return true;
    return false;
}

}  // namespace Liz2004ClsKlassenDetail

bool Liz2004Cls::CheckIsDaten(const QString& modulNr) {
    return Liz2004ClsKlassenDetail::Beginnt(modulNr, Liz2004ClsKlassenDetail::kDaten);
}

bool Liz2004Cls::CheckIsSoftware(const QString& modulNr) {
    return Liz2004ClsKlassenDetail::Beginnt(modulNr, Liz2004ClsKlassenDetail::kSoftware);
}

bool Liz2004Cls::IsDaten(int i) const {
    const GLTyp::LizZeileSatz* z = zeilePtr(i);
    return z && CheckIsDaten(z->ModulNr);
}

bool Liz2004Cls::IsSoftware(int i) const {
    const GLTyp::LizZeileSatz* z = zeilePtr(i);
    return z && CheckIsSoftware(z->ModulNr);
}

// "FI" counts anywhere in the number, not just at its end; a line outside the range gives false.
bool Liz2004Cls::IsFirmenLizenz(int i) const {
    const GLTyp::LizZeileSatz* z = zeilePtr(i);
    return z && z->ModulNr.contains(QLatin1String("FI"));
}

bool Liz2004Cls::IsTerminalServerLizenz(int i) const {
    const GLTyp::LizZeileSatz* z = zeilePtr(i);
    return z && z->ModulNr.contains(QLatin1String("TS"));
}

bool Liz2004Cls::hatDaten(bool nurGewartet) const {
    for (int i = 1; i <= BelegteZeilen(); ++i)
        if (!zk::QPBlank(zeilen_.at(i).ModulNr) && IsDaten(i) &&
            (!nurGewartet || !zk::QPBlank(zeilen_.at(i).WartTyp)))
            return true;
    return false;
}

bool Liz2004Cls::hatSoftware(bool nurGewartet) const {
    for (int i = 1; i <= BelegteZeilen(); ++i)
        if (!zk::QPBlank(zeilen_.at(i).ModulNr) && IsSoftware(i) &&
            (!nurGewartet || !zk::QPBlank(zeilen_.at(i).WartTyp)))
            return true;
    return false;
}

// True as soon as one line qualifies: it has a maintenance type, is a package line ("PA-") or
// belongs to no package, has WVerBis before the end of the period, and WBis either 0 or within the
// period, both limits included. With a period of day 100 to 465, WVerBis 99 and WBis 300 qualify;
// WVerBis 465 does not.
bool Liz2004Cls::BekommtWartung(const QString& von, const QString& bis) const {
    const qint32 ab = BIBModul01::DateToNum(von);
    const qint32 ende = BIBModul01::DateToNum(bis);
    for (int i = 1; i <= kMaxFolgeZ; ++i) {
        const GLTyp::LizZeileSatz& z = zeilen_.at(i);
        if (zk::QPBlank(z.ModulNr)) continue;  // blank lines stand between used ones
        const bool paket = zk::QPTrim(z.ModulNr).startsWith(QLatin1String("PA-")) || zk::QPBlank(z.PakZuo);
        if (!zk::QPBlank(z.WartTyp) && paket && z.WVerBis < ende &&
            (z.WBis == 0 || (ab <= z.WBis && z.WBis <= ende)))
            return true;
    }
    return false;
}

// Gives the first matching line, or 0 for none and for an auswahl outside 0 to 2. The comparison
// is exact, so modulNr must be blank-filled as the field is. A line that fails the maintenance
// choice does not end the search.
int Liz2004Cls::Contains(const QString& modulNr, int auswahl) const {
    if (auswahl < 0 || auswahl > 2) return 0;
    for (int i = 1; i <= kMaxFolgeZ; ++i) {
        const GLTyp::LizZeileSatz& z = zeilen_.at(i);
        if (z.ModulNr != modulNr) continue;
        const bool gewartet = !zk::QPBlank(z.WartTyp);
        if (auswahl == 0 || (auswahl == 1 && gewartet) || (auswahl == 2 && !gewartet)) return i;
    }
    return 0;
}

// Also an exact comparison, over lines without a module number too: a blank reNr of full field
// width finds any line with no invoice number.
bool Liz2004Cls::ContainsReNr(const QString& reNr) const {
    for (int i = 1; i <= kMaxFolgeZ; ++i)
        if (zeilen_.at(i).ReNr == reNr) return true;
    return false;
}

// Changes the lines in memory only, through the property setters; fields not passed here keep what
// the line held.
bool Liz2004Cls::ZeileAnhaengen(const QString& modulNr, double mg, qint32 instDatum, const QString& reNr) {
    int letzte = 0;
    for (int i = kMaxFolgeZ; i >= 1 && letzte == 0; --i)
        if (!zk::QPBlank(zeilen_.at(i).ModulNr)) letzte = i;
    const int neu = letzte + 1;
    if (neu > kMaxFolgeZ) return false;
    ModulNr(neu, modulNr);
    Mg(neu, mg);
    InstDatum(neu, instDatum);
    ReNr(neu, reNr);
    return true;
}

bool Liz2004Cls::SatzAnlegen(const QString& match, qint32& satzNr) {
    const int antwort = zk::Interaction::current().messageBox(
        {QStringLiteral("Es existieren keine Lizenzinformationen zur Adresse ´") + match +
             QStringLiteral("´.\nWollen Sie Lizenzinformationen anlegen?"),
         QStringLiteral(" "),
         zk::MsgStyle::vbYesNo | zk::MsgStyle::vbQuestion | zk::MsgStyle::vbDefaultButton1});
    // Any answer other than Yes leaves satzNr untouched and creates nothing.
    if (antwort != zk::MsgAnswer::vbYes) return false;
    return InsertLizenz(match, satzNr);
}
