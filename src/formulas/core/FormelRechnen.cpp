/*
 * Runs one action of the formula service and then reports its outcome. FormelRechnen refuses
 * overlong texts, hands the action to a helper and ends in Meldung. Evaluating and assigning share
 * the path of check, substitution, evaluation and rounding, on a working copy in Lauf that Meldung
 * quotes. Variables, the message buffer and the switches for silence and collecting live in
 * FormelZustand::current(), so they outlast a call. The code is input as well as output: some
 * actions leave the caller's value in place, and Meldung then acts on it.
 */
#include "formulas/core/FormelRechnen.h"

#include <iterator>

#include "base/core/Rounding.h"
#include "base/core/TextCatalogue.h"
#include "base/platform/Interaction.h"
#include "formulas/core/FormelAuswertung.h"
#include "formulas/core/FormelCodes.h"
#include "formulas/core/FormelEinsetzen.h"
#include "formulas/core/FormelZiffern.h"
#include "formulas/core/FormelZustand.h"

namespace FormelRechnenDetail {

using namespace FreieFormel;

// The bars allow a search for "|NAME|" that hits whole names only: SI is allowed although SIN is
// reserved.
constexpr QStringView kReserviert =
    u"|E|PI|AG|AR|NG|NR|**|ARCSIN|ARCCOS|ARCCOT|ARCTAN|COT|SIN|TAN|COS|EXP|ABS|LN|LG|W|";
constexpr QStringView kNamensVerbot = u"°!&/\\()[]=?ß'@+*~<>|,;.:- ¶íý";
// Past this many characters the buffer takes no further message.
constexpr qsizetype kPufferGrenze = 500;

// After these codes of the check nothing is substituted or evaluated.
bool BeendetPruefung(qint16 code) {
    // Other error codes of the check still go through the substitution, so that the message quotes
    // the text with its numbers; the evaluation is then skipped because the code is positive.
    return code == FormelCode::KommentarOffen || code == FormelCode::OperatorAmEnde ||
           code == FormelCode::ZweiPunkte || code == FormelCode::PunktOhneZiffern;
}

QString OhneRandBlanks(const QString& text) {
    qsizetype a = 0, e = text.size();
    while (a < e && text[a] == u' ') ++a;
    while (e > a && text[e - 1] == u' ') --e;
    return text.mid(a, e - a);
}

// BIBModul01::RundenKaufm, the factor 10^nk taken from a table where it is
// an exact double (as the power gives it) instead of a power per call.
double Runden(double wert, qint16 nk) {
    // The range test keeps the index inside the table; negative or larger numbers of decimals take
    // the general function.
    if (nk >= 0 && nk < static_cast<qint16>(std::size(FreieFormel::kZehner)))
        return BIBModul01::RundenFaktor(wert, FreieFormel::kZehner[nk]);
    return BIBModul01::RundenKaufm(wert, nk);
}

// What one call leaves for the message step.
struct Lauf {
    QString arbeit;  // the working text
    QString name;    // the name of actions 11, 12 and 31
};

void Einsetzen(QString& arbeit, qint16& code, const FormelZustand& z) {
    VariablenEinsetzen(arbeit, code, z);
    // Measured again because numbers are often longer than names: a one-letter variable can grow
    // to 16 characters, as in "3.14159265358979". This code replaces one set by the substitution.
    if (arbeit.size() > kMaxTextLaenge) code = FormelCode::TextZuLang;
}

// Substitution, evaluation and rounding of a formula without assignment.
void Rechnen(QString& arbeit, double& ergebnis, qint16 nk, qint16& code, const FormelZustand& z) {
    Einsetzen(arbeit, code, z);
    // The result stays at the 0 set by the caller. A code of -1 goes on and survives an evaluation
    // without error.
    if (code > 0) return;
    FormelAuswerten(arbeit, ergebnis, code);
    ergebnis = Runden(ergebnis, nk);
}

void Speichern(FormelZustand& z, const QString& name, double wert, qint16& code) {
    for (QChar c : name)
        if (kNamensVerbot.contains(c)) {
            code = FormelCode::NameUnzulaessig;
            return;
        }
    // Replaces whatever code the evaluation left, so a successful assignment reports -2 even if
    // variables were substituted.
    code = z.speichern(name, wert) ? FormelCode::Gespeichert : FormelCode::VariablenVoll;
}

// The name before the first "=" at position 2 or later, blanks removed; the
// line is then upper-cased. False when the line has no such "=".
bool NameAusZeile(QString& text, QString& name) {
    const qsizetype gleich = text.indexOf(u'=');
    name.clear();
    // Without a usable "=" the line stays as it was and the name is empty. Otherwise the name
    // keeps the case of the line, because it is taken before the upper-casing.
    if (gleich < 1) return false;
    name = text.left(gleich);
    name.remove(u' ');
    text = Gross(text);
    return true;
}

void Auswerten(Lauf& lauf, const QString& text, double& ergebnis, qint16 nk, qint16& code, FormelZustand& z) {
    code = 0;
    ergebnis = 0;
    lauf.arbeit = text;
    FormelPruefen(lauf.arbeit, code);
    if (BeendetPruefung(code)) return;
    if (lauf.arbeit.indexOf(u'=') >= 1) {
        code = FormelCode::GleichUnzulaessig;
        return;
    }
    Rechnen(lauf.arbeit, ergebnis, nk, code, z);
}

void Zuweisen(Lauf& lauf, const QString& text, double& ergebnis, qint16 nk, qint16& code, FormelZustand& z) {
    code = 0;
    ergebnis = 0;
    lauf.arbeit = text;
    FormelPruefen(lauf.arbeit, code);
    if (BeendetPruefung(code)) return;
    const qsizetype gleich = lauf.arbeit.indexOf(u'=');
    // A line without an assignment is evaluated as a plain formula and stores nothing.
    if (gleich < 1) return Rechnen(lauf.arbeit, ergebnis, nk, code, z);
    lauf.name = Gross(OhneRandBlanks(lauf.arbeit.left(gleich)));
    if (kReserviert.contains(u'|' + lauf.name + u'|')) {
        code = FormelCode::NameUnzulaessig;
        return;
    }
    if (QStringView(u"0123456789.").contains(lauf.arbeit.at(0))) {
        code = FormelCode::NameUnbekannt;
        return;
    }
    lauf.arbeit = lauf.arbeit.mid(gleich + 1);
    // The name and the first "=" are already cut off, so this refuses a second one, as in "A=B=2".
    if (lauf.arbeit.contains(u'=')) {
        code = FormelCode::GleichUnzulaessig;
        return;
    }
    // With an empty table the evaluator gets names and constants as they were written.
    if (!z.variablen().empty()) Einsetzen(lauf.arbeit, code, z);
    if (code > 0) return;
    FormelAuswerten(lauf.arbeit, ergebnis, code);
    // A division by zero does not stop the assignment: the evaluation has set the result to 0, so
    // "A=1/0" stores A as 0, and the code 15 gives way to the one from Speichern.
    if (code > 0 && code != FormelCode::DivisionNull) return;
    // Rounded before storing, so later formulas work with the rounded value: with nk 2, "A=2/3"
    // stores 0.67.
    ergebnis = Runden(ergebnis, nk);
    Speichern(z, lauf.name, ergebnis, code);
}

// Changes every character that matches, those inside comments included.
void Klammern(QString& text) {
    for (QChar& c : text) {
        if (c == u',')
            c = u'.';
        else if (c == u'[' || c == u'{')
            c = u'(';
        else if (c == u']' || c == u'}')
            c = u')';
    }
}

// Substitution for display; a refused text stays as it was.
void Anzeigen(QString& text, qint16& code, bool wortlaut, const FormelZustand& z) {
    QString neu = text;
    Klammern(neu);
    qint16 c = code;
    // With the wording kept, everything from the first ";" outside apostrophes is set aside and
    // put back without substitution; otherwise the whole line is substituted.
    if (wortlaut) {
        QString formel, rest;
        KommentarAbtrennen(neu, formel, rest);
        AbschnitteEinsetzen(formel, c, true, z);
        neu = formel + rest;
    } else {
        AbschnitteEinsetzen(neu, c, false, z);
    }
    code = c;
    // Only too many parts count as a refusal. After an undefined name the partly substituted text
    // is still handed back.
    if (c != FormelCode::ZuVieleAbschnitte) text = neu;
}

void Meldung(FormelZustand& z, const Lauf& lauf, qint16 nk, qint16 code) {
    if (z.still) return;
    // For this code nk serves as a switch: 0 returns the code without a message.
    if (code == FormelCode::NameVorhanden && nk == 0) return;
    QString& puffer = z.meldungen;
    if (puffer.size() > kPufferGrenze) {
        // The end test keeps the dots from being added again on each further call once the buffer
        // is full.
        if (!puffer.endsWith(u"...")) puffer += QStringLiteral("\n...");
    } else if (code > 0 && code != FormelCode::SammelnEnde) {
        if (puffer.isEmpty())
            puffer = lauf.arbeit + (z.sammeln ? QStringLiteral("  ") : QStringLiteral("\n"));
        else
            puffer += u'\n' + lauf.arbeit + QStringLiteral("  ");
        if (code == FormelCode::NameUnzulaessig)
            puffer += u'\'' + lauf.name + QStringLiteral("' ") + zk::Txt(14415);
        else if (code == FormelCode::NameVorhanden)
            puffer += lauf.name + QStringLiteral(" = ") + zk::Txt(14435) + QStringLiteral("\n    ") +
                      zk::Txt(14440);
        else
            puffer += FormelCodeText(code);
        // Collected entries carry their own code, since the title of the box has room for just
        // one.
        if (z.sammeln) puffer += QStringLiteral(" (") + QString::number(code) + u')';
    }
    // Collected messages wait in the buffer until a call arrives with collecting off. SammelnAus
    // is such a call itself, as it clears the switch before Meldung runs.
    if (puffer.isEmpty() || z.sammeln) return;
    // Asked for before the box opens, while the focus is still where the user left it.
    const std::function<void()> fokusZurueck = z.fokusMerken ? z.fokusMerken() : std::function<void()>();
    const QString titel = zk::Txt(14505) + u' ' + (code != 0 ? QString::number(code) : QStringLiteral(" "));
    // The buffer is emptied before the box is shown, so a call made while it is open would not
    // show the same messages again.
    const QString text = puffer;
    puffer.clear();
    zk::MsgBox(text, zk::MsgStyle::vbExclamation, titel);
    if (fokusZurueck) fokusZurueck();
}

// Lists the actions that read the text; the others ignore it, so its length must not block them.
bool MitText(qint16 aktion) {
    switch (aktion) {
        case FormelAktion::Auswerten:
        case FormelAktion::Zuweisen:
        case FormelAktion::Speichern:
        case FormelAktion::Loeschen:
        case FormelAktion::NameVorhanden:
        case FormelAktion::Einsetzen:
        case FormelAktion::EinsetzenMitWortlaut: return true;
        default: return false;
    }
}

}  // namespace FormelRechnenDetail

namespace FreieFormel {

void FormelRechnen(qint16 aktion, QString& text, double& ergebnis, qint16 nk, qint16& code) {
    using namespace FormelRechnenDetail;
    FormelZustand& z = FormelZustand::current();
    Lauf lauf;
    if (MitText(aktion) && text.size() > kMaxTextLaenge) {
        // Refused before anything is read or changed.
        if (aktion == FormelAktion::Auswerten || aktion == FormelAktion::Zuweisen) ergebnis = 0;
        code = FormelCode::TextZuLang;
        Meldung(z, lauf, nk, code);
        return;
    }
    switch (aktion) {
        case FormelAktion::Auswerten: Auswerten(lauf, text, ergebnis, nk, code, z); break;
        case FormelAktion::Leeren: z.leeren(); break;
        case FormelAktion::Zuweisen: Zuweisen(lauf, text, ergebnis, nk, code, z); break;
        case FormelAktion::Speichern:
            // Without a name nothing is stored and the caller's code stays as it was.
            if (NameAusZeile(text, lauf.name)) Speichern(z, lauf.name, ergebnis, code);
            break;
        case FormelAktion::Loeschen:
            code = 0;
            if (NameAusZeile(text, lauf.name)) z.loeschen(lauf.name);
            break;
        case FormelAktion::VariablenZeigen:
            if (z.variablenDialog) z.variablenDialog();
            break;
        case FormelAktion::NameVorhanden:
            code = 0;
            if (NameAusZeile(text, lauf.name) && z.finde(Gross(lauf.name)) >= 0)
                code = FormelCode::NameVorhanden;
            break;
        case FormelAktion::Einsetzen: Anzeigen(text, code, false, z); break;
        case FormelAktion::EinsetzenMitWortlaut: Anzeigen(text, code, true, z); break;
        case FormelAktion::StillAn: z.still = true; break;
        case FormelAktion::StillAus: z.still = false; break;
        case FormelAktion::SammelnAn:
            // Drops messages left from earlier calls, so that a new collection starts empty.
            z.meldungen.clear();
            z.sammeln = true;
            break;
        case FormelAktion::SammelnAus: z.sammeln = false; break;
        // An unknown action changes nothing itself, yet the message step below still runs with the
        // caller's code.
        default: break;
    }
    Meldung(z, lauf, nk, code);
}

}  // namespace FreieFormel
