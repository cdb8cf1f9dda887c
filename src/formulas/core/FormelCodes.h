// The outcome codes of the formula service.
//
// 0 no error, -1 evaluated with at least one variable substituted, -2 a
// variable stored; positive values are errors. 1 to 22 are the service's
// long-standing codes; 23 to 27 refuse what lies beyond the service's
// limits, each before anything is changed.
#pragma once

#include <QString>

namespace FreieFormel {

namespace FormelCode {
enum : qint16 {
    Ok = 0,
    Eingesetzt = -1,      // a variable was substituted
    Gespeichert = -2,     // a variable was stored
    NameUnzulaessig = 1,  // reserved word or forbidden character as a name
    NameUnbekannt = 2,    // undefined name, name beginning with a digit or point, letters before an operand
    ZeichenVerboten = 3,
    GleichUnzulaessig = 4,
    NameVorhanden = 5,
    OperatorPaar = 10,
    Klammern = 11,
    LogarithmusBereich = 12,
    WurzelBereich = 13,
    OperatorAmAnfang = 14,
    DivisionNull = 15,
    OperatorFehlt = 16,
    KommentarOffen = 17,
    WinkelBereich = 18,
    OperatorAmEnde = 19,
    ZweiPunkte = 20,
    PunktOhneZiffern = 21,
    FunktionOhneKlammer = 22,
    Ueberlauf = 23,          // a value beyond +-1E15, infinite or not a number
    TextZuLang = 24,         // a text over kMaxTextLaenge characters
    KlammernZuTief = 25,     // brackets nested deeper than kMaxKlammerTiefe
    ZuVieleAbschnitte = 26,  // more than kMaxAbschnitte parts around comments
    VariablenVoll = 27,      // the variable table holds kMaxVariablen entries
    SammelnEnde = 99,        // what a caller passes with action 99: no further entry
};
}  // namespace FormelCode

// Positions within a text are 16-bit.
constexpr int kMaxTextLaenge = 32767;
// Deepest bracket nesting the evaluator takes.
constexpr int kMaxKlammerTiefe = 200;
// Most parts (comments and the text between them) of a text handled part by part.
constexpr int kMaxAbschnitte = 60;

// The message text of an error code; empty for a code without text. Codes 1
// and 5 are worded around the name by the message step (FormelRechnen.h).
QString FormelCodeText(qint16 code);

}  // namespace FreieFormel
