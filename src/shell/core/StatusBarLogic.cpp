/*
 * Keeps the state of the status bar panels and changes it by action code; drawing is left to the
 * caller, which reads the panels afterwards. A start code stores the bounds of a run, each step
 * code turns a position into a percentage of those bounds, and the end code clears them again. The
 * click rules keep no state and depend on their arguments alone.
 */
#include "shell/core/StatusBarLogic.h"

#include <algorithm>
#include <cmath>

#include "base/core/CurrentProject.h"
#include "base/core/PathSplit.h"
#include "base/core/TextCatalogue.h"
#include "base/platform/Progress.h"

namespace zk {

void StatusBarLogic::beginnen() { panels_.project = QStringLiteral("Projekt ") + currentProject().gProjekt; }

qint32 StatusBarLogic::Prozent(qint32 wert, qint32 start, qint64 range) {
    // Computed in 64 bits, so no difference overflows; a percentage beyond
    // 32 bits (a step far outside a short run) is held at the 32-bit limits.
    const double d = static_cast<double>(static_cast<qint64>(wert) - start);
    // The range is a whole number, so the threshold singles out 0 alone: a run without length
    // gives 0 percent instead of a division by zero.
    const double q = std::fabs(static_cast<double>(range)) > 0.00001 ? d / range : 0.0;
    // With start 0 and range 8, wert 1 gives 12.5 and so 12, wert 3 gives 37.5 and so 38.
    const double prozent = std::nearbyint(100.0 * q);  // the default mode rounds half to even
    return static_cast<qint32>(std::clamp(prozent, -2147483648.0, 2147483647.0));
}

bool StatusBarLogic::handle(int aktion, qint32 wert1, qint32 wert2, const QString& kommentar) {
    switch (aktion) {
        case StatusAction::StartProgress:
            start_ = wert1;
            end_ = wert2;
            // Widened before subtracting. A downward run from 10 to 0 has range -10, and step 5
            // still gives 50 percent, as both differences are negative.
            range_ = static_cast<qint64>(wert2) - wert1;
            panels_.progressCaption = kommentar;
            panels_.progressVisible = true;
            panels_.commentVisible = false;
            return true;
        case StatusAction::Step:
            // An empty text keeps the caption, so a loop may report positions alone.
            if (!kommentar.isEmpty()) panels_.progressCaption = kommentar;
            panels_.progressValue = Prozent(wert1, start_, range_);
            return true;
        case StatusAction::EndProgress:
            panels_.progressCaption.clear();
            panels_.progressVisible = false;
            panels_.commentVisible = true;
            panels_.progressValue = 0;
            start_ = end_ = range_ = 0;
            return false;
        case StatusAction::ProjectText:
            panels_.project =
                !kommentar.isEmpty() ? kommentar : BIBModul01::PfadKuerzen(currentProject().gProjekt);
            panels_.projectPicture = QStringLiteral("Open");
            return true;
        case StatusAction::ProjectClosed:
            panels_.project = Txt(10);
            panels_.projectPicture = QStringLiteral("Closed");
            return false;
        case StatusAction::Comment: panels_.comment = kommentar; return true;
        case StatusAction::ClearComment:
            // A caller that passes its own text clears the panel only while that text still stands
            // there; a newer comment stays.
            if (kommentar.isEmpty() || panels_.comment == kommentar) panels_.comment.clear();
            return false;
        default: return false;
    }
}

StatusBarLogic::Klick StatusBarLogic::PanelKlick(const QString& key, bool nurHauptfenster, bool internModus,
                                                 bool linkAussehen) {
    if (key == u"STARTQM") return nurHauptfenster ? Klick::QuickMenueUmschalten : Klick::Nichts;
    // Tested before the link look, so this click works without it.
    if (internModus && key == u"KOMMENT") return Klick::WartungsAnbote;
    if (!linkAussehen) return Klick::Nichts;
    if (key == u"VERSION") return Klick::ProgrammInfo;
    if (key == u"PROJ") return Klick::Projektverwaltung;
    return Klick::Nichts;
}

bool StatusBarLogic::LinkAussehen(const QString& key, bool nurHauptfenster) {
    return (key == u"PROJ" || key == u"VERSION") && nurHauptfenster;
}

}  // namespace zk
