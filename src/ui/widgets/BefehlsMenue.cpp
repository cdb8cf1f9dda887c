/*
 * Builds menu items from a command table, then keeps items and rows equal in both directions. A
 * change in the table reaches the items through a watcher; a change made directly on an item comes
 * back through QAction::changed and is written to its row. A shared flag keeps the first path from
 * setting off the second. Separators have no row and are worked out from the rows' visibility. The
 * callbacks hold the table by reference, so it must live as long as they can fire.
 */
#include "ui/widgets/BefehlsMenue.h"

#include <QAction>
#include <QKeySequence>
#include <QMenu>
#include <QWidget>

#include <memory>

#include "ui/widgets/CommandConnect.h"

namespace BefehlsMenueDetail {

using zk::BefehlsMenue;

bool Trenner(const BefehlsMenue::Platz& p) { return p.id.name.empty(); }

// A separator shows while a shown item stands before it and its group after it has one.
void TrennerZeigen(const std::vector<BefehlsMenue::Platz>& plaetze, const zk::BefehlsTabelle& befehle) {
    // Never reset at a separator, so it covers all groups before it. With groups A shown, B
    // hidden, C shown, the separator before B hides (nothing after it in B) and the one before C
    // shows, because A still counts.
    bool davor = false;
    for (size_t i = 0; i < plaetze.size(); ++i) {
        if (!Trenner(plaetze[i])) {
            davor = davor || befehle.sichtbar(plaetze[i].id);
            continue;
        }
        bool danach = false;
        for (size_t j = i + 1; j < plaetze.size() && !Trenner(plaetze[j]); ++j)
            danach = danach || befehle.sichtbar(plaetze[j].id);
        if (plaetze[i].aktion) plaetze[i].aktion->setVisible(davor && danach);
    }
}

// The rows of menu `menue` by group, groups in the order they first appear.
std::vector<std::vector<const zk::BefehlsZeile*>> Gruppen(const zk::BefehlsTabelle& befehle,
                                                          const QString& menue) {
    std::vector<QString> namen;
    std::vector<std::vector<const zk::BefehlsZeile*>> gruppen;
    for (const zk::BefehlsZeile& z : befehle.zeilen()) {
        if (z.ort.menue != menue) continue;
        size_t g = 0;
        while (g < namen.size() && namen[g] != z.ort.gruppe) ++g;
        if (g == namen.size()) {
            namen.push_back(z.ort.gruppe);
            gruppen.emplace_back();
        }
        // Points at the table's own row, so the result serves only while the menu is being built.
        gruppen[g].push_back(&z);
    }
    return gruppen;
}

}  // namespace BefehlsMenueDetail

namespace zk {

QAction* BefehlsMenue::punkt(BefehlsId id) const {
    // Separators carry an empty id too; without this test an empty id would find the first
    // separator.
    if (id.name.empty()) return nullptr;
    for (const Platz& p : plaetze)
        if (p.id == id) return p.aktion;
    return nullptr;
}

QAction* BefehlsMenue::amPlatz(int platz) const {
    return platz >= 0 && size_t(platz) < plaetze.size() ? plaetze[size_t(platz)].aktion.data() : nullptr;
}

BefehlsMenue MenueAufbauen(QMenu& menue, QWidget& fenster, BefehlsTabelle& befehle,
                           const MenueBindung& bindung) {
    namespace D = BefehlsMenueDetail;
    BefehlsMenue m{.menue = &menue, .plaetze = {}};
    const auto benennen = [&](QAction* a) {
        // The place is the current size of plaetze, so an action must be named before it is
        // pushed.
        a->setObjectName(bindung.namensAnfang + QString::number(m.plaetze.size()));
    };
    for (const std::vector<const BefehlsZeile*>& gruppe : D::Gruppen(befehle, bindung.menue)) {
        if (!m.plaetze.empty()) {
            QAction* t = menue.addSeparator();
            benennen(t);
            m.plaetze.push_back({.aktion = t});
        }
        for (const BefehlsZeile* z : gruppe) {
            const bool zeigen = z->tasteZeigen && !z->tasten.empty();
            const QKeySequence taste = zeigen ? QKeySequence(z->tasten.front().kombination) : QKeySequence();
            QAction* a = menue.addAction(zeigen && !bindung.kuerzelAktiv
                                             ? z->text + u'\t' + taste.toString(QKeySequence::NativeText)
                                             : z->text);
            benennen(a);
            a->setCheckable(z->abhakbar);
            if (zeigen && bindung.kuerzelAktiv) {
                a->setShortcut(taste);
                a->setShortcutContext(Qt::WidgetWithChildrenShortcut);
                // A widget shortcut context counts from the widgets that hold the action; in the
                // menu alone, the key would not work across the window.
                fenster.addAction(a);
            }
            a->setEnabled(befehle.freiGesetzt(z->id));
            a->setVisible(befehle.sichtbar(z->id));
            const BefehlsId id = z->id;
            ConnectCommand(a, &QAction::triggered, &fenster,
                           [&befehle, id] { (void)befehle.ausfuehren(id); });
            m.plaetze.push_back({.aktion = a, .id = id});
        }
    }
    D::TrennerZeigen(m.plaetze, befehle);

    // The items follow their rows; an item set directly sets its row. (A
    // hidden QAction reads as disabled: its row keeps its enabled state.)
    struct Bindung {
        std::vector<BefehlsMenue::Platz> plaetze;
        bool schiebt = false;  // the items being set from the table
    };
    // Shared by the watcher and the item connections, which outlast this call; the QPointers in it
    // turn null when an item is deleted.
    const auto b = std::make_shared<Bindung>(Bindung{.plaetze = m.plaetze});
    befehle.beobachten([b, &befehle](const BefehlsZeile& z, bool frei, bool sichtbar) {
        bool meins = false;
        // setVisible and setEnabled emit changed at once; without the flag the handler below would
        // see the item half set and write that mix to the table.
        b->schiebt = true;
        for (const BefehlsMenue::Platz& p : b->plaetze) {
            if (!(p.id == z.id) || !p.aktion) continue;
            meins = true;
            p.aktion->setVisible(sichtbar);
            p.aktion->setEnabled(frei);
        }
        if (meins) D::TrennerZeigen(b->plaetze, befehle);
        b->schiebt = false;
    });
    for (const BefehlsMenue::Platz& p : m.plaetze) {
        if (D::Trenner(p)) continue;
        QAction* a = p.aktion;
        const BefehlsId id = p.id;
        QObject::connect(a, &QAction::changed, &fenster, [a, id, b, &befehle] {
            if (b->schiebt) return;
            const bool sichtbar = a->isVisible();
            // Hiding an enabled item makes isEnabled() false; taking the row's value instead
            // writes (true, false), so showing it again leaves it enabled.
            const bool frei = sichtbar ? a->isEnabled() : befehle.freiGesetzt(id);
            // changed also fires for captions, shortcuts and the like; only a real difference in
            // state goes to the table.
            if (sichtbar != befehle.sichtbar(id) || frei != befehle.freiGesetzt(id))
                befehle.zustandSetzen(id, frei, sichtbar);
        });
    }
    return m;
}

void KnoepfeBinden(BefehlsTabelle& befehle, std::function<void(const char* knopf, bool an)> freigeben) {
    befehle.beobachten([freigeben = std::move(freigeben)](const BefehlsZeile& z, bool frei, bool) {
        // Rows without a toolbar key have a null knopf and are skipped; visibility is not passed
        // on.
        if (z.knopf) freigeben(z.knopf, frei);
    });
}

}  // namespace zk
