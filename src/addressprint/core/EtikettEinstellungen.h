// The five label settings of the current user: size of an address label,
// its distance from the left and the top edge of the paper (centimetres)
// and the device name of the label printer. Every label printout reads
// them; the label options dialog writes them.
//
// They are text values under the common key of the registry layer. Numbers
// are written with "." as decimal point; both "." and "," are read, so that
// a change of the user's locale keeps them. A missing or unreadable value
// gives its default.
#pragma once

#include <QString>

namespace zk::adressdruck {

struct EtikettEinstellungen {
    float AdETB = 8.0f;   // label width
    float AdETH = 4.0f;   // label height
    float AdETlR = 0.2f;  // left paper margin
    float AdEToR = 0.2f;  // top paper margin
    QString AdETDr;       // label printer; empty: the default printer

    // The stored values, each with its default when missing.
    static EtikettEinstellungen Lesen();
    // Writes all five values.
    void Schreiben() const;
};

// A stored number: "." or "," as decimal point, grouping of the other kind
// ignored; `vorgabe` for an empty or unreadable text.
float EinstellungsZahl(const QString& text, float vorgabe);
// The text under which a number is stored ("." as decimal point).
QString EinstellungsText(float wert);

}  // namespace zk::adressdruck
