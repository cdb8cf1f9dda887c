/*
 * Rewrites formula text so that variable names and constants become numbers, and answers whether a
 * line defines or uses a name. AbschnitteEinsetzen cuts a text at its comments and passes the
 * other parts, upper-cased, to VariablenEinsetzen, which looks tokens up in the FormelZustand it
 * is given and puts the constants in last. VariableVerwendet works in two steps: mode 1 fills name
 * and prefix from a definition, mode 2 tests further lines against them, with GanzesWortVorkommen
 * rejecting hits inside longer names. The variable table is only read here.
 */
#include "formulas/core/FormelEinsetzen.h"

#include <algorithm>

#include <QStringList>

#include "formulas/core/FormelAuswertung.h"
#include "formulas/core/FormelCodes.h"
#include "formulas/core/FormelTextSuche.h"
#include "formulas/core/FormelZustand.h"

namespace FormelEinsetzenDetail {

// The delimiters of a token: ".+-*/();^'" (IstTrenner).
constexpr QStringView kWortTrenner = u".+-*/();^'=";
// Never looked up as variables.
constexpr QStringView kReserviert[] = {u"PI",     u"AG",     u"AR",     u"NG",  u"NR",  u"**",  u"ARCSIN",
                                       u"ARCCOS", u"ARCCOT", u"ARCTAN", u"COT", u"SIN", u"COS", u"TAN",
                                       u"EXP",    u"ABS",    u"LN",     u"LG",  u"W"};

// Relies on upper-cased text: IstBuchstabe does not take a to z, so a lower-case name would count
// as having no letter.
bool HatBuchstaben(QStringView text) {
    for (QChar c : text)
        if (FreieFormel::IstBuchstabe(c)) return true;
    return false;
}

// The lengths of the reserved names, one bit each.
constexpr quint32 kReservierteLaengen = [] {
    // The names are 1, 2, 3 or 6 characters long, which sets bits 1, 2, 3 and 6: 2 + 4 + 8 + 64 =
    // 78.
    quint32 m = 0;
    for (QStringView r : kReserviert) m |= quint32{1} << r.size();
    return m;
}();

bool IstReserviert(QStringView token) {
    // The size test must come first, since shifting a 32-bit value by 32 or more is undefined.
    if (token.size() >= 32 || ((kReservierteLaengen >> token.size()) & 1) == 0) return false;
    for (QStringView r : kReserviert)
        if (r.size() == token.size() && std::equal(r.begin(), r.end(), token.begin())) return true;
    return false;
}

bool IstTrenner(QChar c) {
    switch (c.unicode()) {
        case u'.':
        case u'+':
        case u'-':
        case u'*':
        case u'/':
        case u'(':
        case u')':
        case u';':
        case u'^':
        case u'\'': return true;
        default: return false;
    }
}

// The next delimiter at or after `ab`; the end of the text ends the last token.
qsizetype NaechsterTrenner(QStringView text, qsizetype ab) {
    for (qsizetype i = ab; i < text.size(); ++i)
        if (IstTrenner(text[i])) return i;
    return text.size();
}

void KonstantenEinsetzen(QString& text) {
    // Taken once, before any replacement. It stays usable because the values hold only digits, a
    // point or "^", none of which occurs in a constant's name.
    const FormelTextSuche::Buchstaben maske = FormelTextSuche::Maske(text);
    for (const auto& k : FreieFormel::kKonstanten) {
        const QStringView name(k.name), wert(k.wert);
        if (!FormelTextSuche::KannVorkommen(maske, k.maske)) continue;
        qsizetype pos = 0, gezaehltBis = 0;
        int anfuehrungen = 0;  // the double quotes before gezaehltBis
        for (;;) {
            pos = FormelTextSuche::Finde(text, name, pos);
            if (pos < 0) break;
            anfuehrungen +=
                static_cast<int>(QStringView(text).mid(gezaehltBis, pos - gezaehltBis).count(u'"'));
            gezaehltBis = pos;
            if (anfuehrungen % 2 == 1) break;
            // Without this skip "ARCSIN(1)" would become "57.29577951CSIN(1)".
            if (FreieFormel::IstArcFunktion(text, pos)) {
                ++pos;
                continue;
            }
            // The position stays where it is; the loop still ends because no value contains a
            // constant's name, and the quote count stays right because no value holds a quote.
            text.replace(pos, name.size(), wert.constData(), wert.size());
        }
    }
}

}  // namespace FormelEinsetzenDetail

namespace FreieFormel {

void VariablenEinsetzen(QString& text, qint16& code, const FormelZustand& zustand) {
    using namespace FormelEinsetzenDetail;
    text.remove(u' ');
    // Without a letter no token is a variable and the power operator is
    // the only constant there can be.
    if (!HatBuchstaben(text)) {
        if (FormelTextSuche::Finde(text, u"**", 0) >= 0) KonstantenEinsetzen(text);
        return;
    }
    qsizetype i = 0;
    while (i < text.size()) {
        const qsizetype d = NaechsterTrenner(text, i);
        if (d < text.size() && text.at(d) == u'\'') {
            const qsizetype zu = text.indexOf(u'\'', d + 1);
            if (zu < 0) break;
            i = zu + 1;
            continue;
        }
        if (d > i) {
            const QStringView token = QStringView(text).mid(i, d - i);
            if (!HatBuchstaben(token) || IstReserviert(token)) {
                i = d;
            } else {
                const int v = zustand.finde(token);
                if (v < 0) {
                    code = FormelCode::NameUnbekannt;
                    break;
                }
                const QString& zahl = zustand.variablen()[static_cast<std::size_t>(v)].wertText;
                if (zahl.isEmpty()) {
                    code = FormelCode::Ueberlauf;
                    break;
                }
                text.replace(i, d - i, zahl);
                // Steps over the inserted number so that its own point or sign is not scanned as a
                // delimiter. With A as 12, "A+B" becomes "12+B"; i goes to 2, and the increment
                // below takes it past "+" to B.
                i += zahl.size();
                if (code <= 0) code = FormelCode::Eingesetzt;
            }
        }
        ++i;
    }
    // Comes after the variables because constants are replaced anywhere in the text: done first, a
    // variable PILOT would turn into "3.141592654LOT". It also runs when the loop above broke off.
    KonstantenEinsetzen(text);
}

void AbschnitteEinsetzen(QString& text, qint16& code, bool wortlautBehalten, const FormelZustand& zustand) {
    QStringList teile;
    for (qsizetype i = 0; i < text.size();) {
        const qsizetype auf = text.indexOf(u'\'', i);
        if (auf < 0) {
            teile.append(text.mid(i));
            break;
        }
        if (auf > i) teile.append(text.mid(i, auf - i));
        const qsizetype zu = text.indexOf(u'\'', auf + 1);
        // A comment without a closing apostrophe reaches to the end of the text.
        const qsizetype ende = zu < 0 ? text.size() : zu + 1;
        teile.append(text.mid(auf, ende - auf));
        i = ende;
    }
    // Tested before any part is substituted, so a refusal leaves the text whole.
    if (teile.size() > kMaxAbschnitte) {
        code = FormelCode::ZuVieleAbschnitte;
        return;
    }
    QString ergebnis;
    for (const QString& teil : std::as_const(teile)) {
        if (teil.startsWith(u'\'')) {
            ergebnis += teil;
            continue;
        }
        QString neu = Gross(teil);
        // The code is carried from part to part: an error in one part does not stop the later
        // ones, and they cannot turn it back into -1.
        VariablenEinsetzen(neu, code, zustand);
        ergebnis += neu;
        // Differences in case or outer blanks do not count as a change, but removed inner blanks
        // do. With A as 3, "a+1" becomes "3+1   'a+1'".
        if (wortlautBehalten && !teil.isEmpty() && Gross(teil.trimmed()) != Gross(neu.trimmed()))
            ergebnis += QStringLiteral("   '") + teil + u'\'';
    }
    text = ergebnis;
}

void KommentarAbtrennen(const QString& zeile, QString& formel, QString& rest) {
    formel.clear();
    rest.clear();
    bool innen = false;
    for (qsizetype i = 0; i < zeile.size(); ++i) {
        if (zeile[i] == u'\'')
            innen = !innen;
        else if (zeile[i] == u';' && !innen) {
            formel = zeile.left(i);
            // The rest keeps its ";", so joining both pieces gives the line back.
            rest = zeile.mid(i);
            return;
        }
    }
    formel = zeile;
    while (formel.endsWith(u' ')) formel.chop(1);
}

qint16 VariableVerwendet(qint16 modus, QString& text, QString& name, QString& praefix,
                         qint16& praefixLaenge) {
    if (text.startsWith(u'@') || (modus != 1 && modus != 2) || text.size() > kMaxTextLaenge) return 0;
    // The check is used only for its normalising; its code is dropped, so a faulty line is still
    // searched.
    qint16 pruefCode = 0;
    FormelPruefen(text, pruefCode);
    text.remove(u' ');
    text = Gross(text);
    if (modus == 1) {
        const qsizetype gleich = text.indexOf(u'=');
        if (gleich >= 1) {
            name = text.left(gleich);
            praefix = text.left(gleich + 1);
            praefixLaenge = static_cast<qint16>(praefix.size());
        }
        return 0;
    }
    // The clamp keeps a length from the caller within the prefix. The "=" at its end makes "A="
    // match only a definition of A, not one of AB. A length of 0 matches any text, so mode 1 must
    // have found a definition first.
    const qsizetype n = std::clamp<qsizetype>(praefixLaenge, 0, praefix.size());
    if (text.size() >= n && QStringView(text).left(n) == QStringView(praefix).left(n)) return 2;
    const qsizetype erstes = text.indexOf(name);
    if (erstes < 0) return 0;
    return GanzesWortVorkommen(erstes, text, name) ? 1 : 0;
}

bool GanzesWortVorkommen(qsizetype position, const QString& text, const QString& name) {
    using FormelEinsetzenDetail::kWortTrenner;
    if (name.isEmpty()) return false;
    while (position >= 0 && position < text.size()) {
        // Widens the hit to its whole token before comparing. For the name A in "AB+A", the hit at
        // 0 gives the token "AB" and the search resumes at 2, where the hit at 3 gives "A".
        qsizetype anfang = position;
        while (anfang > 0 && !kWortTrenner.contains(text[anfang - 1])) --anfang;
        qsizetype ende = position;
        while (ende < text.size() && !kWortTrenner.contains(text[ende])) ++ende;
        // A delimiter at the position leaves an empty token.
        const QStringView token =
            ende > position ? QStringView(text).mid(anfang, ende - anfang) : QStringView();
        if (token.trimmed() == name) return true;
        // Every occurrence inside the same token gives the same token.
        position = text.indexOf(name, std::max(position + 1, ende));
    }
    return false;
}

}  // namespace FreieFormel
