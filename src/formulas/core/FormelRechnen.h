// The formula service: the one entry routine through which every formula of
// the program is checked, evaluated, substituted or stored as a variable.
//
// FormelRechnen takes an action code (FormelAktion) and works on the
// process-wide state (FormelZustand.h). Every call ends with the message
// step: unless the silent switch is on, an error is shown in a warning box
// (or collected in the buffer while the collect switch is on, and shown by
// action 99), and the keyboard focus is given back afterwards. The
// evaluator itself never shows a box.
#pragma once

#include <QString>

namespace FreieFormel {

namespace FormelAktion {
enum : qint16 {
    Auswerten = 1,              // evaluate a formula into the result
    Leeren = 10,                // empty the variable table
    Zuweisen = 11,              // evaluate "NAME=expression" and store NAME; without "=" as 1
    Speichern = 12,             // store the result under the name before "="
    Loeschen = 13,              // delete the variable named before "="
    VariablenZeigen = 30,       // the variables dialog
    NameVorhanden = 31,         // code 5 when the name before "=" is a variable
    Einsetzen = 32,             // substitute the values into the text
    EinsetzenMitWortlaut = 33,  // the same, keeping the earlier wording as a comment
    StillAn = 96,
    StillAus = 97,
    SammelnAn = 98,  // empty the buffer and collect
    SammelnAus = 99,
};
}

// `text` is written back by actions 12, 13, 31 (upper-cased) and 32, 33;
// `ergebnis` is the output of actions 1 and 11 and the input of 12; `nk` the
// decimals actions 1 and 11 round to (for 31: report code 5 when not 0);
// `code` the outcome (FormelCodes.h). Actions 1, 11, 13 and 31 set it to 0
// first; the others leave it unless they set one.
void FormelRechnen(qint16 aktion, QString& text, double& ergebnis, qint16 nk, qint16& code);

}  // namespace FreieFormel
