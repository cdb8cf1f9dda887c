// The text part of a header window: its text controls (the head text and
// the notes, the appointment's one note), their change marks (whether each
// was changed since it was shown; the part keeps them, the window's save asks
// for them), and the tabs they stand on. A load shows a text anew and counts
// it unchanged, a save takes what a control holds to be stored; the part's
// spell check marks a text it changed, and its rules say which text the
// toolbar's spell check takes and from which tabs Esc goes back to the first.
#pragma once

#include <QString>

#include <array>
#include <cstddef>
#include <span>
#include <vector>

#include "documents/ui/KopfFensterKlassen.h"

class QObject;

class KopfTexte {
public:
    // Which text the toolbar's spell check ("ID_RPR") takes.
    enum class Pruefung {
        Reiter,   // the text of the tab shown (text k on tab k + 2); none on the header-data tab
        Zuletzt,  // the text focused last, else the first
        Erster,   // the one text, its change not marked
    };
    struct Regeln {
        Pruefung pruefung = Pruefung::Reiter;
        // Bit t (1-based tab): Esc on tab t goes back to the first tab.
        unsigned escZurueck = 0;
        // The texts take the keys every header window's texts may take
        // (KopfFensterTeile::TextTaste) and Ctrl+R, their spell check.
        bool tasten = false;
    };

    // The part's rules; its texts come in as the window makes them.
    void anlegen(Regeln regeln) { regeln_ = regeln; }
    // Control `t` (which outlives the part) becomes text `k`, unchanged.
    void aufnehmen(int k, zk::richtext::RichTextControl& t);
    // The tabs the texts stand on (the frame hands the window's tabs as it makes them).
    void reiterSetzen(QTabWidget& reiter) { reiter_ = &reiter; }

    std::span<zk::richtext::RichTextControl* const> controls() const { return texte_; }
    // The index of the text control `o` (or its viewport), -1 for another control.
    int index(const QObject* o) const;

    // Shows `text` in control `k` anew (rich: RTF as RTF, else plain) and counts it unchanged.
    void laden(int k, const QString& text, bool rich);
    // What control `k` holds to be stored (empty for no text; RTF when `rich`).
    QString speichern(int k, bool rich) const;
    // Whether text `k` was changed since it was shown.
    bool geaendert(int k) const;
    // The change marks of texts 0 .. N-1 (as a kind's logic writes them).
    template <std::size_t N>
    std::array<bool, N> marken() const {
        std::array<bool, N> m{};
        for (std::size_t k = 0; k < N; ++k) m[k] = geaendert(int(k));
        return m;
    }
    // Text `k` counts as changed (the window saw its control change), or unchanged.
    void markieren(int k, bool geaendert = true);
    // Every text counts as unchanged (written).
    void unveraendert();

    // The spell check of text `k`; a text it changed counts as changed
    // (except under Pruefung::Erster). False when nothing was checked.
    bool pruefen(int k);
    // The text the toolbar's spell check takes (`zuletzt` the control
    // focused last), -1 for none.
    int werkzeugText(const QObject* zuletzt) const;
    // The tab shown (1-based), 0 without tabs.
    int reiter() const;
    // Shows tab `tab` (1-based) where there is one.
    void reiterZeigen(int tab) const;
    // Whether Esc on the tab shown goes back to the first tab.
    bool escZurueck() const;
    const Regeln& regeln() const { return regeln_; }

private:
    std::vector<zk::richtext::RichTextControl*> texte_;
    std::vector<bool> geaendert_;
    QTabWidget* reiter_ = nullptr;
    QTabWidget* tabs() const { return reiter_; }
    Regeln regeln_;
};
