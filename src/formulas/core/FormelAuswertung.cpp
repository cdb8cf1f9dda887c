#include "formulas/core/FormelAuswertung.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <string>

#include "formulas/core/FormelArbeitstext.h"
#include "formulas/core/FormelCodes.h"
#include "formulas/core/FormelDirekt.h"
#include "formulas/core/FormelFunktionen.h"
#include "formulas/core/FormelTextSuche.h"
#include "formulas/core/FormelZiffern.h"
#include "formulas/core/FuenfzehnStellen.h"

namespace FormelAuswertungDetail {

using FreieFormel::ZahlLesen;
namespace FormelCode = FreieFormel::FormelCode;
using FormelTextSuche::Finde;
using FormelTextSuche::KannVorkommen;

// Values from this magnitude on have no number text.
constexpr double kGrenze = 1e15;

inline bool Endlich(double v) { return std::isfinite(v) && std::fabs(v) < kGrenze; }
using FreieFormel::IstZiffer;
using FreieFormel::kZehner;

// Strips the zeros a 15-digit mantissa ends with.
std::string OhneEndNullen(std::string ziffern) {
    while (ziffern.size() > 1 && ziffern.back() == '0') ziffern.pop_back();
    return ziffern;
}

// The number text of a value (ZahlAlsText) in a buffer of its own, so that
// the evaluator's many intermediate values need no allocation. The longest
// text is that of the smallest value below 0.0001: "-0.", 323 zeros and 15
// digits.
class ZahlText {
public:
    explicit ZahlText(double wert) { bilden(wert); }

    QStringView text() const { return {z_, n_}; }
    bool leer() const { return n_ == 0; }

private:
    void bilden(double wert) {
        if (!Endlich(wert)) return;
        if (wert == 0) return anhaengen("0");
        char puffer[32];
        // A whole number below 1E15 is its digits.
        if (wert == std::trunc(wert)) {
            const auto r = std::to_chars(puffer, puffer + sizeof puffer, static_cast<long long>(wert));
            return anhaengen({puffer, r.ptr});
        }
        if (wenigeStellen(wert)) return;
        char ziffern[20];
        std::size_t anzahl = 0;
        int exponent = 0;
        std::uint64_t genau = 0;
        switch (FuenfzehnStellen::Runden(std::fabs(wert), genau, exponent)) {
            case FuenfzehnStellen::Ergebnis::Ziffern: {
                // The 15 digits without the zeros they end with.
                while (genau % 10 == 0) genau /= 10;
                anzahl = static_cast<std::size_t>(
                    std::to_chars(ziffern, ziffern + sizeof ziffern, genau).ptr - ziffern);
                break;
            }
            case FuenfzehnStellen::Ergebnis::OhneText: return;
            case FuenfzehnStellen::Ergebnis::Allgemein: {
                // The shortest digits that read back as the value
                // ("d.ddde-05"): when there are at most 15, they are the
                // value rounded to 15 significant digits, since a normal
                // double lies closer to them than an eighth of the 15th
                // digit. A subnormal one holds fewer digits.
                const auto r = std::to_chars(puffer, puffer + sizeof puffer, std::fabs(wert),
                                             std::chars_format::scientific);
                const std::string_view s(puffer, r.ptr);
                const std::size_t e = s.find('e');
                for (std::size_t i = 0; i < e; ++i)
                    if (s[i] != '.' && anzahl < sizeof ziffern) ziffern[anzahl++] = s[i];
                if (!std::isnormal(wert)) return langsam(wert);
                std::from_chars(s.data() + e + (s[e + 1] == '+' ? 2 : 1), s.data() + s.size(), exponent);
                if (anzahl > 15 && !fuenfzehnStellen(ziffern, anzahl, exponent)) return langsam(wert);
                break;
            }
        }
        const std::string_view z(ziffern, anzahl);
        if (exponent >= 15) return;  // rounded up to 1E15
        if (wert < 0) anhaengen("-");
        if (exponent < 0) {
            // Below 0.0001 with the zero before the point, from there on without.
            anhaengen(exponent < -4 ? "0." : ".");
            nullen(-exponent - 1);
            return anhaengen(z);
        }
        const std::size_t ganz = static_cast<std::size_t>(exponent) + 1;
        if (anzahl <= ganz) {
            anhaengen(z);
            return nullen(static_cast<int>(ganz - anzahl));
        }
        anhaengen(z.substr(0, ganz));
        anhaengen(".");
        anhaengen(z.substr(ganz));
    }

    // The 16 or 17 shortest digits of a normal value rounded to 15, their
    // end zeros cut; a carry past the first digit raises the exponent. The
    // value and its shortest digits round alike: a halfway point of the
    // 15th digit between them would itself read back as the value and be
    // a closer candidate of at most 16 digits. False when the digits are
    // that halfway point ("5" in the 16th place and nothing after it).
    static bool fuenfzehnStellen(char* z, std::size_t& anzahl, int& exponent) {
        if (anzahl > 17 || (z[15] == '5' && (anzahl == 16 || z[16] == '0'))) return false;
        const bool auf = z[15] >= '5';
        anzahl = 15;
        if (auf) {
            int i = 14;
            while (i >= 0 && z[i] == '9') z[i--] = '0';
            if (i >= 0) {
                ++z[i];
            } else {
                z[0] = '1';
                anzahl = 1;
                ++exponent;
            }
        }
        while (anzahl > 1 && z[anzahl - 1] == '0') --anzahl;
        return true;
    }

    // A value of at most 15 digits and a few decimals: the first count of
    // decimals k at which the value times 10^k, rounded to a whole number
    // below 1E15, divided by 10^k gives the value again. Those digits are
    // the value rounded to 15 significant digits, for the same reason as
    // the shortest ones are; a value of more decimals gets the same digits
    // as its shortest ones.
    bool wenigeStellen(double wert) {
        constexpr int kHoechstens = 6;
        const double betrag = std::fabs(wert);
        for (int k = 1; k <= kHoechstens; ++k) {
            const double m = betrag * kZehner[k];
            if (m >= 1e15) return false;
            const auto einheiten = static_cast<long long>(m + 0.5);
            if (static_cast<double>(einheiten) / kZehner[k] != betrag) continue;
            char puffer[20];
            const auto r = std::to_chars(puffer, puffer + sizeof puffer, einheiten);
            std::string_view z(puffer, r.ptr);
            const std::size_t nachkomma = static_cast<std::size_t>(k);
            if (wert < 0) anhaengen("-");
            if (z.size() > nachkomma) {
                anhaengen(z.substr(0, z.size() - nachkomma));
                z.remove_prefix(z.size() - nachkomma);
                anhaengen(".");
            } else {
                // Below 0.0001 with the zero before the point, from there on without.
                const std::size_t nullenVorne = nachkomma - z.size();
                anhaengen(nullenVorne > 3 ? "0." : ".");
                nullen(static_cast<int>(nullenVorne));
            }
            while (z.size() > 1 && z.back() == '0') z.remove_suffix(1);
            anhaengen(z);
            return true;
        }
        return false;
    }

    void anhaengen(std::string_view s) {
        for (char c : s) z_[n_++] = static_cast<char16_t>(c);
    }
    void nullen(int anzahl) {
        for (int i = 0; i < anzahl; ++i) z_[n_++] = u'0';
    }

    // The rule itself: the 15-digit text of the value, plain decimal.
    void langsam(double wert) {
        char puffer[64];
        auto r = std::to_chars(puffer, puffer + sizeof puffer, wert, std::chars_format::general, 15);
        std::string text(puffer, r.ptr);
        if (text.find('e') != std::string::npos) {
            if (std::fabs(wert) >= 1e-4) return;  // rounded up to 1E15
            // Below 0.0001: the digits behind "0." and the zeros of the exponent.
            r = std::to_chars(puffer, puffer + sizeof puffer, std::fabs(wert), std::chars_format::scientific,
                              14);
            const std::string s(puffer, r.ptr);
            const std::size_t e = s.find('e');
            std::string ziffern = s.substr(0, 1) + s.substr(2, e - 2);
            ziffern = OhneEndNullen(ziffern);
            const int exponent = std::stoi(s.substr(e + 1));
            anhaengen(wert < 0 ? "-0." : "0.");
            nullen(-exponent - 1);
            return anhaengen(ziffern);
        }
        if (text.starts_with("0."))
            text.erase(0, 1);
        else if (text.starts_with("-0."))
            text.erase(1, 1);
        anhaengen(text);
    }

    char16_t z_[344];
    qsizetype n_ = 0;
};

using FreieFormel::Fn;
using FreieFormel::FunktionsWert;
using FreieFormel::kFunktionen;

// The operand after the operator at `p`: its value and where it ends.
struct Rechts {
    double wert;
    qsizetype bis;  // index after the operand
};
Rechts RechterOperand(QStringView work, qsizetype p) {
    const QStringView rest = QStringView(work).mid(p + 1);
    const double wert = ZahlLesen(rest);
    qsizetype i = 0;
    if (i < rest.size() && ((rest[i] == u'+' && wert > 0) || (rest[i] == u'-' && wert < 0))) ++i;
    bool punkt = false, exponent = false;
    while (i < rest.size()) {
        const QChar c = rest[i];
        if (IstZiffer(c)) {
            ++i;
        } else if (c == u'.' && !punkt) {
            punkt = true;
            ++i;
        } else if ((c == u'D' || c == u'E') && !exponent) {
            exponent = true;
            ++i;
            if (i < rest.size() && (rest[i] == u'+' || rest[i] == u'-')) ++i;
        } else {
            break;
        }
    }
    return {wert, p + 1 + i};
}

// Where the operand before the operator at `p` starts: a sign belongs to it
// unless a digit or point stands before the sign.
qsizetype LinkerAnfang(QStringView work, qsizetype p) {
    qsizetype start = p;
    bool vorzeichen = false;
    for (qsizetype j = p - 1; j >= 0; --j) {
        const QChar c = work.at(j);
        if (IstZiffer(c) || c == u'.') {
            start = j;
            continue;
        }
        if (c != u'-' && c != u'+') break;
        if (vorzeichen) break;
        if (j == 0) {
            start = 0;
            break;
        }
        const QChar davor = work.at(j - 1);
        if (IstZiffer(davor) || davor == u'.') break;
        vorzeichen = true;
        start = j;
    }
    return start;
}

// Whether "++", "-+" or "--" occurs.
bool HatVorzeichenPaar(QStringView text) {
    for (qsizetype i = 0; i + 1 < text.size(); ++i) {
        const QChar a = text[i], b = text[i + 1];
        if ((a == u'+' || a == u'-') && (b == u'+' || (a == u'-' && b == u'-'))) return true;
    }
    return false;
}

// Whether `text` is the number text of its leading number `wert`, with or
// without a "+" before it. Only a "+", a "-", digits and points can be one.
bool IstZahltext(QStringView text, double& wert) {
    qsizetype i = 0;
    if (i < text.size() && text[i] == u'+') ++i;
    if (i < text.size() && text[i] == u'-') ++i;
    for (; i < text.size(); ++i)
        if (!IstZiffer(text[i]) && text[i] != u'.') return false;
    wert = ZahlLesen(text);
    const ZahlText zahl(wert);
    return !zahl.leer() && (text == zahl.text() || (text.startsWith(u'+') && text.mid(1) == zahl.text()));
}

bool HatBuchstaben(QStringView text) {
    for (QChar c : text)
        if (FreieFormel::IstBuchstabe(c)) return true;
    return false;
}

// What may follow a closing bracket.
inline bool IstNachKlammerZu(QChar c) {
    switch (c.unicode()) {
        case u')':
        case u'/':
        case u'*':
        case u'-':
        case u'+':
        case u'^': return true;
        default: return false;
    }
}

// The outcome of one operation step.
enum class Schritt { Weiter, Fertig };

class Auswertung {
public:
    Auswertung(QStringView text, double& ergebnis, qint16& code)
        : ergebnis_(ergebnis), code_(code), work_(text) {}

    void laufen() {
        bool buchstaben = false;
        maske_ = 0;
        for (QChar c : work_.text()) {
            buchstaben = buchstaben || FreieFormel::IstBuchstabe(c);
            maske_ |= FormelTextSuche::ZeichenBit(c);
            switch (c.unicode()) {
                case u'<':
                case u'>':
                case u'!':
                case u'$':
                case u'%':
                case u'&':
                case u'?':
                case u'@':
                case u'\\': code_ = FormelCode::ZeichenVerboten; return;
                default: break;
            }
        }
        if (buchstaben || ((maske_ & FormelTextSuche::kStern) != 0 && Finde(work_, u"**", 0) >= 0))
            konstantenEinsetzen();
        // The counts of both brackets, and an operator missing next to one.
        qsizetype auf = 0, zu = 0;
        bool ohneOperator = false;
        const QStringView w(work_);
        for (qsizetype i = 0; i < w.size(); ++i) {
            if (w[i] == u'(') {
                ++auf;
                if (i >= 1 && (IstZiffer(w[i - 1]) || w[i - 1] == u',')) ohneOperator = true;
            } else if (w[i] == u')') {
                ++zu;
                if (i + 1 < w.size() && !IstNachKlammerZu(w[i + 1])) ohneOperator = true;
            }
        }
        if (auf != zu) return fehler(FormelCode::Klammern);
        if (ohneOperator) return fehler(FormelCode::OperatorFehlt);
        funktionsKlammernPruefen();
        if (!klammernAuswerten()) return;
        if (istEineZahl()) return;
        if (!funktionenAnwenden()) return;
        vorzeichenZusammenfassen();
        if (potenzen() == Schritt::Fertig) return;
        if (punktrechnung() == Schritt::Fertig) return;
        if (strichrechnung() == Schritt::Fertig) return;
        const double wert = ZahlLesen(work_);
        if (!Endlich(wert)) return fehler(FormelCode::Ueberlauf);
        ergebnis_ = wert;
    }

private:
    void fehler(qint16 code) {
        code_ = code;
        ergebnis_ = 0;
    }

    // Replaces the characters from `von` to before `bis` by `zahl`.
    void austauschen(qsizetype von, qsizetype bis, QStringView zahl) { work_.ersetzen(von, bis, zahl); }

    void konstantenEinsetzen() {
        for (const auto& k : FreieFormel::kKonstanten) {
            const QStringView name(k.name), wert(k.wert);
            if (!KannVorkommen(maske_, k.maske)) continue;
            // The search goes on behind each replacement (a value text holds
            // no name), counting the double quotes on the way.
            qsizetype von = 0;
            int anfuehrungen = 0;
            for (;;) {
                const qsizetype pos = Finde(work_, name, von);
                if (pos < 0) break;
                anfuehrungen += static_cast<int>(QStringView(work_).mid(von, pos - von).count(u'"'));
                if (anfuehrungen % 2 == 1 || FreieFormel::IstArcFunktion(work_, pos)) break;
                work_.ersetzen(pos, pos + name.size(), wert);
                von = pos + wert.size();
            }
        }
    }

    void funktionsKlammernPruefen() {
        for (const auto& f : kFunktionen) {
            const QStringView name(f.name);
            if (!KannVorkommen(maske_, f.maske)) continue;
            for (qsizetype pos = Finde(work_, name, 0); pos >= 0; pos = Finde(work_, name, pos + 1)) {
                const qsizetype nach = pos + name.size();
                if (nach >= work_.size() || work_[nach] != u'(') {
                    code_ = FormelCode::FunktionOhneKlammer;
                    break;
                }
            }
        }
    }

    // Each bracket, left to right, becomes the text of its value; false when
    // the evaluation ended.
    bool klammernAuswerten() {
        qsizetype such = 0;
        for (;;) {
            const qsizetype auf = work_.finde(u'(', such);
            if (auf < 0) return true;
            const QStringView w(work_);
            qsizetype zu = -1;
            int tiefe = 0;
            for (qsizetype j = auf; j < w.size(); ++j) {
                if (w[j] == u'(') ++tiefe;
                if (w[j] == u')' && --tiefe == 0) {
                    zu = j;
                    break;
                }
            }
            if (zu < 0 || zu == auf + 1) {
                fehler(FormelCode::Klammern);
                return false;
            }
            const QStringView innen = w.mid(auf + 1, zu - auf - 1);
            double wert = 0;
            if (!IstZahltext(innen, wert)) {
                wert = 0;
                Auswertung(innen, wert, code_).laufen();
            }
            const ZahlText ersatz(wert);
            if (ersatz.leer()) {
                code_ = FormelCode::Ueberlauf;
                austauschen(auf, zu + 1, u"0");
            } else {
                austauschen(auf, zu + 1, ersatz.text());
            }
            such = auf;
        }
    }

    bool istEineZahl() {
        double wert = 0;
        if (!IstZahltext(work_, wert)) return false;
        ergebnis_ = wert;
        return true;
    }

    bool funktionenAnwenden() {
        for (const auto& f : kFunktionen) {
            const QStringView name(f.name);
            if (!KannVorkommen(maske_, f.maske)) continue;
            // Nothing before a replaced call can form a name: the search goes on from there.
            for (qsizetype pos = Finde(work_, name, 0); pos >= 0; pos = Finde(work_, name, pos)) {
                const Rechts arg = RechterOperand(work_, pos + name.size() - 1);
                double wert = 0;
                if (const qint16 c = FunktionsWert(f.fn, arg.wert, wert); c != 0) {
                    fehler(c);
                    return false;
                }
                if (!Endlich(wert)) {
                    fehler(FormelCode::Ueberlauf);
                    return false;
                }
                austauschen(pos, arg.bis, ZahlText(wert).text());
            }
        }
        return true;
    }

    // "++" first, then "-+", then "--", each time the first one. A change at
    // q makes new pairs only from q - 1 on, so no pair of a kind stands
    // before the place its search reached.
    void vorzeichenZusammenfassen() {
        if (!HatVorzeichenPaar(work_)) return;
        qsizetype ab[3] = {0, 0, 0};
        const QStringView paare[3] = {u"++", u"-+", u"--"};
        for (;;) {
            qsizetype q = -1;
            int art = 0;
            for (; art < 3; ++art) {
                q = Finde(work_, paare[art], ab[art]);
                if (q >= 0) break;
                ab[art] = std::max<qsizetype>(0, work_.size() - 1);
            }
            if (q < 0) break;
            if (art == 0)
                work_.ersetzen(q, q + 1, {});
            else if (art == 1)
                work_.ersetzen(q + 1, q + 2, {});
            else
                work_.ersetzen(q, q + 2, u"+");
            for (qsizetype& a : ab) a = std::min(a, std::max<qsizetype>(0, q - 1));
        }
    }

    // Replaces the operator at `p` and its operands by the value; Fertig
    // when the evaluation ended (an error, or the text is now one number).
    template <class Rechnung>
    Schritt ersetzen(qsizetype p, Rechnung rechnung) {
        const qsizetype start = LinkerAnfang(work_, p);
        // The text before an operand stays as it is from pass to pass, so
        // only the part not yet looked at is searched for letters.
        if (start > ohneBuchstabenBis_ &&
            HatBuchstaben(QStringView(work_).mid(ohneBuchstabenBis_, start - ohneBuchstabenBis_))) {
            code_ = FormelCode::NameUnbekannt;
            return Schritt::Fertig;
        }
        ohneBuchstabenBis_ = std::max(ohneBuchstabenBis_, start);
        letzterAnfang_ = start;
        const double links = ZahlLesen(QStringView(work_).mid(start, p - start));
        const Rechts rechts = RechterOperand(work_, p);
        double wert = 0;
        if (const qint16 c = rechnung(links, rechts.wert, wert); c != 0) {
            fehler(c);
            return Schritt::Fertig;
        }
        if (!Endlich(wert)) {
            fehler(FormelCode::Ueberlauf);
            return Schritt::Fertig;
        }
        const ZahlText zahl(wert);
        austauschen(start, rechts.bis, zahl.text());
        if (QStringView(work_) == zahl.text()) {
            ergebnis_ = wert;
            return Schritt::Fertig;
        }
        return Schritt::Weiter;
    }

    // Every pass removes one "^" and adds none.
    Schritt potenzen() {
        ohneBuchstabenBis_ = 0;
        letzterAnfang_ = 0;
        for (qsizetype p = work_.finde(u'^'); p >= 0; p = work_.finde(u'^', letzterAnfang_)) {
            if (p == 0) {
                fehler(FormelCode::OperatorAmAnfang);
                return Schritt::Fertig;
            }
            const Schritt s = ersetzen(p, [](double basis, double exponent, double& wert) -> qint16 {
                if (basis < 0 && exponent != std::trunc(exponent)) return FormelCode::WurzelBereich;
                wert = std::pow(basis, exponent);
                return 0;
            });
            if (s == Schritt::Fertig) return s;
        }
        return Schritt::Weiter;
    }

    // The first of "*" and "/" not in the last place; -1 for none.
    qsizetype erster(QChar a, QChar b, qsizetype ab) const {
        const QStringView w(work_);
        for (qsizetype i = std::max<qsizetype>(ab, 0); i + 1 < w.size(); ++i)
            if (w[i] == a || w[i] == b) return i;
        return -1;
    }

    // Every pass removes one "*" or "/" and adds none.
    Schritt punktrechnung() {
        ohneBuchstabenBis_ = 0;
        letzterAnfang_ = 0;
        for (qsizetype p = erster(u'*', u'/', 0); p >= 0; p = erster(u'*', u'/', letzterAnfang_)) {
            if (p == 0) {
                fehler(FormelCode::OperatorAmAnfang);
                return Schritt::Fertig;
            }
            const bool mal = work_[p] == u'*';
            const Schritt s = ersetzen(p, [mal](double a, double b, double& wert) -> qint16 {
                if (mal) {
                    wert = a * b;
                    return 0;
                }
                if (b == 0) return FormelCode::DivisionNull;
                wert = a / b;
                return 0;
            });
            if (s == Schritt::Fertig) return s;
        }
        return Schritt::Weiter;
    }

    // The first "+" at position 2 or later not after "D" or "E", or "-"
    // after a digit, whichever comes first; none in the last place. Before
    // `ab` there is none.
    qsizetype naechsteStrichOperation(qsizetype ab) const {
        for (qsizetype i = std::max<qsizetype>(1, ab); i < work_.size(); ++i) {
            const QChar c = work_[i], davor = work_[i - 1];
            const bool plus = c == u'+' && davor != u'D' && davor != u'E';
            const bool minus = c == u'-' && IstZiffer(davor);
            if (plus || minus) return i == work_.size() - 1 ? -1 : i;
        }
        return -1;
    }

    // Every pass joins two terms into one; the number of passes is bounded
    // by the length of the text all the same.
    Schritt strichrechnung() {
        ohneBuchstabenBis_ = 0;
        letzterAnfang_ = 0;
        for (qsizetype runde = work_.size() + 1; runde > 0; --runde) {
            if (work_.startsWith(u'-') && ZahlText(ZahlLesen(work_)).text().size() == work_.size()) {
                const double wert = ZahlLesen(work_);
                if (!Endlich(wert)) {
                    fehler(FormelCode::Ueberlauf);
                    return Schritt::Fertig;
                }
                ergebnis_ = wert;
                return Schritt::Fertig;
            }
            const qsizetype p = naechsteStrichOperation(letzterAnfang_);
            if (p < 0) break;
            const bool plus = work_[p] == u'+';
            const Schritt s = ersetzen(p, [plus](double a, double b, double& wert) -> qint16 {
                wert = plus ? a + b : a - b;
                return 0;
            });
            if (s == Schritt::Fertig) return s;
        }
        return Schritt::Weiter;
    }

    double& ergebnis_;
    qint16& code_;
    FreieFormel::FormelArbeitstext work_;
    FormelTextSuche::Buchstaben maske_ = 0;  // every letter the text holds, and more
    qsizetype ohneBuchstabenBis_ = 0;        // the text before this index holds no letter
    qsizetype letzterAnfang_ = 0;            // where the last replaced operand began
};

// The units (the digits without the point) times ten to `zehner` when a
// single multiplication or division of exact doubles gives it (fewer than
// 2^53 units, a power of ten up to 1E22): then it is the nearest double, as
// from_chars reads it. False for any other number.
bool GenauerWert(quint64 einheiten, long zehner, double& wert) {
    if (zehner < -22 || zehner > 22) return false;
    const double e = static_cast<double>(einheiten);
    wert = zehner >= 0 ? e * kZehner[zehner] : e / kZehner[-zehner];
    return true;
}

inline bool IstRechenzeichen(QChar c) { return c == u'*' || c == u'/' || c == u'-' || c == u'+'; }

// The class of a character in form A of the check: "." a point, "*" an
// operator or bracket, "1" anything else.
inline QChar FormA(QChar c) {
    if (c == u'.') return u'.';
    if (IstRechenzeichen(c) || c == u'(' || c == u')') return u'*';
    return u'1';
}

// What the check changes in a character: "," to ".", every bracket to a
// parenthesis, a to z, "ä", "ö" and "ü" to upper case; 0 for none.
constexpr char16_t NormalformRechnen(char16_t u) {
    if (u >= u'a' && u <= u'z') return static_cast<char16_t>(u - 32);
    switch (u) {
        case u',': return u'.';
        case u'[':
        case u'{': return u'(';
        case u']':
        case u'}': return u')';
        case u'ä':
        case u'ö':
        case u'ü': return static_cast<char16_t>(u - 32);
        default: return 0;
    }
}

// What the check looks at in an ASCII character.
struct AsciiArt {
    char16_t normal[128] = {};  // NormalformRechnen
    bool schlicht[128] = {};    // no operator, bracket, point or character the check marks
};
constexpr AsciiArt kAscii = [] {
    AsciiArt a;
    for (char16_t u = 0; u < 128; ++u) {
        a.normal[u] = NormalformRechnen(u);
        a.schlicht[u] = true;
    }
    for (char16_t u : u"~<>\n\r=_+-*/().") a.schlicht[u] = false;
    return a;
}();

inline char16_t Normalform(char16_t u) {
    if (u < 128) return kAscii.normal[u];
    return u == u'ä' || u == u'ö' || u == u'ü' ? static_cast<char16_t>(u - 32) : char16_t(0);
}

inline bool IstSchlicht(QChar c) { return c.unicode() >= 128 || kAscii.schlicht[c.unicode()]; }

// Normalises text[0, ende); the text is copied only when a character changes.
void Normalisieren(QString& text, qsizetype ende) {
    const QChar* lesen = text.constData();
    qsizetype i = 0;
    while (i < ende && Normalform(lesen[i].unicode()) == 0) ++i;
    if (i == ende) return;
    QChar* d = text.data();
    for (; i < ende; ++i)
        if (const char16_t n = Normalform(d[i].unicode()); n != 0) d[i] = QChar(n);
}

// The findings of the check over a normalised text without blanks at the end.
struct PruefBefund {
    bool paar = false;           // "+/", "+*", "-/", "-*", "*/", "/*" or "//"
    bool verboten = false;       // "~", "<" or ">"
    bool zeilenumbruch = false;  // a line break
    bool gleich = false;         // an "="
    bool unterstrich = false;    // an "_" anywhere
    bool unterstrichNachGleich = false;
    bool punktOhneZiffern = false;
    bool vorKlammerZu = false;
    qint16 letzterPunktCode = 0;      // the later of codes 20 and 16 as they occur
    qsizetype punktVorOperator = -1;  // the first ".*" of form A
};

// Each character as a point, an operator ("*", brackets counting as one in
// form A) or anything else: "*.*" in form A is a point without digits, "*)"
// in form B an operator before a closing bracket. "**" is the power operator.
PruefBefund Befund(QStringView t) {
    PruefBefund b;
    int punkte = 0;
    QChar letztes = u'*';
    // Form A of the two characters before, and the one before.
    QChar vorvorigeA = u'1', vorigeA = u'1', voriges = u'1';
    for (qsizetype i = 0; i < t.size(); ++i) {
        const QChar c = t[i];
        if (IstSchlicht(c)) {
            // Only what the characters before are.
            vorvorigeA = vorigeA;
            vorigeA = u'1';
            voriges = c;
            if (c != u' ') letztes = c;
            continue;
        }
        const QChar a = FormA(c);
        switch (c.unicode()) {
            case u'~':
            case u'<':
            case u'>': b.verboten = true; break;
            case u'\n':
            case u'\r': b.zeilenumbruch = true; break;
            case u'=': b.gleich = true; break;
            case u'_':
                b.unterstrich = true;
                if (b.gleich) b.unterstrichNachGleich = true;
                break;
            default: break;
        }
        if (i + 1 < t.size() && IstRechenzeichen(c) && (t[i + 1] == u'/' || t[i + 1] == u'*') &&
            !(c == u'*' && t[i + 1] == u'*'))
            b.paar = true;
        if (vorvorigeA == u'*' && vorigeA == u'.' && a == u'*') b.punktOhneZiffern = true;
        if (vorigeA == u'.' && a == u'*' && b.punktVorOperator < 0) b.punktVorOperator = i - 1;
        if (IstRechenzeichen(voriges) && c == u')') b.vorKlammerZu = true;
        vorvorigeA = vorigeA;
        vorigeA = a;
        voriges = c;
        if (c == u'.') {
            if (++punkte > 1) b.letzterPunktCode = FormelCode::ZweiPunkte;
        } else if (IstRechenzeichen(c)) {
            punkte = 0;
        } else if (c == u'(' || c == u')') {
            punkte = 0;
            if (c == u'(' && i >= 1 && (IstZiffer(letztes) || letztes == u'.'))
                b.letzterPunktCode = FormelCode::OperatorFehlt;
        }
        if (c != u' ') letztes = c;
    }
    return b;
}

int KlammerTiefe(const QString& text) {
    int tiefe = 0, hoechste = 0;
    for (QChar c : text) {
        if (c == u'(') hoechste = std::max(hoechste, ++tiefe);
        if (c == u')') --tiefe;
    }
    return hoechste;
}

// False with code 24 or 25 and the result 0 when the text is too long or
// its brackets nest too deep.
bool InGrenzen(const QString& text, double& ergebnis, qint16& code) {
    if (text.size() > FreieFormel::kMaxTextLaenge) {
        code = FormelCode::TextZuLang;
        ergebnis = 0;
        return false;
    }
    if (KlammerTiefe(text) > FreieFormel::kMaxKlammerTiefe) {
        code = FormelCode::KlammernZuTief;
        ergebnis = 0;
        return false;
    }
    return true;
}

}  // namespace FormelAuswertungDetail

namespace FreieFormel {

QString Gross(const QString& text) {
    const auto klein = [](QChar c) {
        const char16_t u = c.unicode();
        return (u >= u'a' && u <= u'z') || u == u'ä' || u == u'ö' || u == u'ü';
    };
    // A text without small letters is given back as it is, without a copy.
    const auto erstes = std::find_if(text.cbegin(), text.cend(), klein);
    if (erstes == text.cend()) return text;
    QString out = text;
    for (auto it = out.begin() + (erstes - text.cbegin()); it != out.end(); ++it)
        if (klein(*it)) *it = QChar(it->unicode() - 32);
    return out;
}

bool IstArcFunktion(QStringView text, qsizetype pos) {
    const QStringView vier = text.mid(std::min(pos + 2, text.size())).left(4);
    return vier == u"CSIN" || vier == u"CCOS" || vier == u"CTAN" || vier == u"CCOT";
}

double ZahlLesen(QStringView text) {
    qsizetype i = 0;
    const qsizetype n = text.size();
    while (i < n && text[i] == u' ') ++i;
    bool negativ = false;
    if (i < n && (text[i] == u'+' || text[i] == u'-')) {
        negativ = text[i] == u'-';
        ++i;
    }
    // The mantissa is text[anfang, ende): digits with at most one point.
    const qsizetype anfang = i;
    bool punkt = false, ziffern = false;
    int ganzeZiffern = 0;  // digits before the point, leading zeros not counted
    // The digits as a whole number while it stays below 2^53, and how many
    // of them follow the point.
    constexpr quint64 kGrenzeEinheiten = quint64{1} << 53;
    quint64 einheiten = 0;
    long nachkomma = 0;
    bool genau = true;
    for (; i < n; ++i) {
        const QChar c = text[i];
        if (c >= u'0' && c <= u'9') {
            ziffern = true;
            if (!punkt && (ganzeZiffern > 0 || c != u'0')) ++ganzeZiffern;
            if (genau) {
                einheiten = einheiten * 10 + (c.unicode() - u'0');
                genau = einheiten < kGrenzeEinheiten;
                if (punkt) ++nachkomma;
            }
        } else if (c == u'.' && !punkt) {
            punkt = true;
        } else {
            break;
        }
    }
    if (!ziffern) return 0;
    const qsizetype ende = i;
    // The exponent is text[expAnfang, expEnde): up to nine digits.
    long exponent = 0;
    bool expNegativ = false;
    qsizetype expAnfang = 0, expEnde = 0;
    if (i < n && (text[i] == u'E' || text[i] == u'D')) {
        qsizetype j = i + 1;
        bool minus = false;
        if (j < n && (text[j] == u'+' || text[j] == u'-')) {
            minus = text[j] == u'-';
            ++j;
        }
        const qsizetype a = j;
        while (j < n && text[j] >= u'0' && text[j] <= u'9' && j - a < 9)
            exponent = exponent * 10 + (text[j++].unicode() - u'0');
        if (j > a) {
            expNegativ = minus;
            expAnfang = a;
            expEnde = j;
            if (minus) exponent = -exponent;
        } else {
            exponent = 0;
        }
    }
    if (double wert = 0; genau && FormelAuswertungDetail::GenauerWert(einheiten, exponent - nachkomma, wert))
        return negativ ? -wert : wert;
    // The number as "-123.45e-6" for from_chars, on the stack unless it is long.
    const qsizetype laenge = (negativ ? 1 : 0) + (ende - anfang) +
                             (expEnde > expAnfang ? 1 + (expNegativ ? 1 : 0) + (expEnde - expAnfang) : 0);
    char kurz[64];
    std::string lang;
    char* zahl = kurz;
    if (laenge > static_cast<qsizetype>(sizeof kurz)) {
        lang.resize(static_cast<std::size_t>(laenge));
        zahl = lang.data();
    }
    char* p = zahl;
    if (negativ) *p++ = '-';
    for (qsizetype k = anfang; k < ende; ++k) *p++ = static_cast<char>(text[k].unicode());
    if (expEnde > expAnfang) {
        *p++ = 'e';
        if (expNegativ) *p++ = '-';
        for (qsizetype k = expAnfang; k < expEnde; ++k) *p++ = static_cast<char>(text[k].unicode());
    }
    double wert = 0;
    const auto [rest, fehler] = std::from_chars(zahl, p, wert);
    (void)rest;
    if (fehler == std::errc::result_out_of_range) {
        const bool gross = ganzeZiffern + exponent > 0;
        if (!gross) return negativ ? -0.0 : 0.0;
        return negativ ? -HUGE_VAL : HUGE_VAL;
    }
    return wert;
}

QString ZahlAlsText(double wert) { return FormelAuswertungDetail::ZahlText(wert).text().toString(); }

void FormelAuswerten(const QString& text, double& ergebnis, qint16& code) {
    using namespace FormelAuswertungDetail;
    // The direct way nests no deeper than the general one allows.
    if (text.size() <= kMaxTextLaenge && DirektAuswerten(text, ergebnis)) return;
    FormelAuswertenAllgemein(text, ergebnis, code);
}

void FormelAuswertenAllgemein(const QString& text, double& ergebnis, qint16& code) {
    using namespace FormelAuswertungDetail;
    if (InGrenzen(text, ergebnis, code)) Auswertung(text, ergebnis, code).laufen();
}

void FormelPruefen(QString& text, qint16& code) {
    using namespace FormelAuswertungDetail;
    if (text.size() > kMaxTextLaenge) {
        code = FormelCode::TextZuLang;
        return;
    }
    if (const qsizetype semi = text.indexOf(u';'); semi >= 0) text.truncate(semi);
    for (qsizetype auf = text.indexOf(u'\''); auf >= 0; auf = text.indexOf(u'\'', auf)) {
        const qsizetype zu = text.indexOf(u'\'', auf + 1);
        if (zu < 0) {
            code = FormelCode::KommentarOffen;
            break;
        }
        text.replace(auf, zu - auf + 1, QString(zu - auf + 1, u' '));
    }
    if (text.isEmpty()) return;
    // Blanks at the end change nothing and decide nothing below but the
    // last character: the pass stops before them.
    qsizetype ende = text.size();
    while (ende > 0 && text.at(ende - 1) == u' ') --ende;
    Normalisieren(text, ende);
    const QStringView t(text);
    const PruefBefund b = Befund(t.first(ende));
    if (IstRechenzeichen(t.back())) code = FormelCode::OperatorAmEnde;
    if (b.paar) code = FormelCode::OperatorPaar;
    if (b.verboten || (b.gleich ? b.unterstrichNachGleich : b.unterstrich))
        code = FormelCode::ZeichenVerboten;
    if (b.letzterPunktCode != 0) code = b.letzterPunktCode;
    if (b.punktOhneZiffern) code = FormelCode::PunktOhneZiffern;
    if (b.vorKlammerZu) code = FormelCode::OperatorAmEnde;
    if (b.punktVorOperator >= 0 && code != FormelCode::ZweiPunkte) text[b.punktVorOperator] = u' ';
    if (b.zeilenumbruch) {
        text.remove(u'\n');
        text.remove(u'\r');
    }
}

}  // namespace FreieFormel
