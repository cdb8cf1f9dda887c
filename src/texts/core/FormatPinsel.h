// The format painter of the long-text editor: takes the character format of
// the selection, and where the selection reaches over a paragraph end also
// its paragraph format, tab stops and list, and lays it onto the next text
// the user selects with the mouse.
//
// It works through a format port: the format properties of the control's
// current selection (the window's adapter over the rich-text control; a
// fake in the tests). Mode 1 lasts for one application, mode 2 until the
// painter is switched off; every arming captures afresh.
#pragma once

#include <array>

#include <QString>

class FormatPinsel {
public:
    // The character format. `a` the underline style, `b` the vertical
    // alignment (0 normal, 1 superscript, 2 subscript, 3 middle, 4 top,
    // 5 bottom, 6 baseline; applied only below 4), `c` the background colour
    // (0 none).
    struct Zeichen {
        QString schrift;
        int a = 0;
        int groesse = 0;  // points, whole
        unsigned farbe = 0;
        int b = 0;
        bool fett = false, kursiv = false, durchgestrichen = false, unterstrichen = false;
        unsigned c = 0;
        bool operator==(const Zeichen&) const = default;
    };
    // The paragraph format in capture order: P1 alignment, P2 first-line
    // indent, P3 line spacing (%), P4 space before, P5 space after, P6 left
    // indent, P7 right indent (twips), P8 lines kept together, P9 page break
    // before; and the positions of tab stops 1 to 14.
    struct Absatz {
        std::array<int, 9> p{};
        std::array<int, 14> tabs{};
        bool operator==(const Absatz&) const = default;
    };
    // Bullet values: 0 style, 1 indent steps, 2 start, 4 on (-1); 3 and 5 spare.
    using Punkte = std::array<int, 6>;
    // Numbering values: 0 style, 1 indent steps, 2 start, 5 the text before
    // and 6 the text after the number; 3, 4, 7 to 9 spare.
    struct Nummern {
        std::array<int, 10> werte{};
        QString vor, nach;
        bool operator==(const Nummern&) const = default;
    };
    static constexpr int kPunkte = 2;   // bit of the list type: bullets
    static constexpr int kNummern = 4;  // bit of the list type: numbering

    class Port {
    public:
        virtual ~Port() = default;
        virtual int selLength() const = 0;
        virtual void setSelLength(int length) = 0;
        // The selection as plain text, line ends CR LF, counted as the
        // control counts positions.
        virtual QString selText() const = 0;
        virtual Zeichen zeichen() const = 0;
        virtual void setZeichen(const Zeichen& z, bool mitB) = 0;
        virtual Absatz absatz() const = 0;
        virtual void setAbsatz(const Absatz& a) = 0;
        virtual int listenTyp() const = 0;  // 0, kPunkte or kNummern
        virtual Punkte punkte() const = 0;
        virtual Nummern nummern() const = 0;
        virtual void setPunkte(const Punkte& p) = 0;
        virtual void setNummern(const Nummern& n) = 0;
    };

    int modus() const { return modus_; }
    bool gedrueckt() const { return modus_ != 0; }

    // 0 off; 1 and 2 arm the painter and capture the selection of `port`;
    // other values change nothing.
    void setModus(int modus, Port& port);
    // A click on the button: arms for one use when off, else off.
    void klick(Port& port) { setModus(modus_ == 0 ? 1 : 0, port); }
    // A double click on the toolbar while the button is pressed: lasting use.
    void doppelklick(Port& port) {
        if (gedrueckt()) setModus(2, port);
    }
    // The left mouse button released in the text: applies to a selection
    // that is not empty; in mode 1 the painter is off afterwards.
    void mausLosgelassen(Port& port);

    void erfassen(Port& port);
    // Raises a captured numbering value 1 below 3 to 3, and keeps it so.
    void anwenden(Port& port);

    // What was captured.
    const Zeichen& zeichen() const { return zeichen_; }
    bool mitAbsatz() const { return absatzTeil_; }

private:
    int modus_ = 0;
    bool absatzTeil_ = false;
    Zeichen zeichen_;
    Absatz absatz_;
    int listenTyp_ = 0;
    Punkte punkte_{};
    Nummern nummern_;
};
