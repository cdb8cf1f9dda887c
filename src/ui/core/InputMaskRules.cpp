#include "ui/core/InputMaskRules.h"

#include <QDate>

#include <algorithm>
#include <cmath>

#include <QStringList>

#include "base/core/DateUtil.h"
#include "base/core/InputSettings.h"
#include "base/core/LanguageSettings.h"
#include "base/core/NumberSettings.h"
#include "base/core/QuickPak.h"
#include "base/core/Rounding.h"

namespace InputMaskRulesDetail {

const QString& Ziffern() {
    static const QString s = QStringLiteral("1234567890");
    return s;
}

bool HatZahlenzeichen(const QString& tag) {
    for (const QChar c : tag)
        if (c == u'#' || c == u'0' || c == u'+' || c == u'-') return true;
    return false;
}

bool AlleIn(const QString& text, const QString& menge) {
    for (const QChar c : text)
        if (!menge.contains(c)) return false;
    return true;
}

// The characters that stay lower case in a Czech interface: š ž č é ě ř ů ú.
bool TschechischKlein(char16_t c) {
    switch (c) {
        case u'\u0161':
        case u'\u017e':
        case u'\u010d':
        case u'\u00e9':
        case u'\u011b':
        case u'\u0159':
        case u'\u016f':
        case u'\u00fa': return true;
        default: return false;
    }
}

// The leading whole number of a text, as a 16-bit number field reads it: blanks
// skipped, an optional sign, the digits up to the first other character; 0 when none.
int LeadingNumber(QStringView text) {
    qsizetype i = 0;
    while (i < text.size() && text[i] == u' ') ++i;
    bool negativ = false;
    if (i < text.size() && (text[i] == u'-' || text[i] == u'+')) negativ = text[i++] == u'-';
    int wert = 0;
    for (; i < text.size() && text[i].isDigit() && text[i].unicode() < 128 && wert < 100000; ++i)
        wert = wert * 10 + (text[i].unicode() - u'0');
    return negativ ? -wert : wert;
}

// The number text with the session's separators as a double (IstZahl must hold).
double ZahlWert(const QString& text) {
    QString t = text;
    if (!zk::numberSettings().gTausenderTrenner.isEmpty() &&
        zk::numberSettings().gTausenderTrenner != zk::numberSettings().gDezimalTrenner)
        t.remove(zk::numberSettings().gTausenderTrenner);
    if (!zk::numberSettings().gDezimalTrenner.isEmpty())
        t.replace(zk::numberSettings().gDezimalTrenner, QStringLiteral("."));
    if (t.startsWith(u'+')) t.remove(0, 1);
    if (t.startsWith(u'.') || t.startsWith(QStringLiteral("-."))) t.insert(t.indexOf(u'.'), u'0');
    return t.toDouble();
}

// Splits a format into its sections at every ";" that is not escaped or quoted.
QStringList Abschnitte(const QString& format) {
    QStringList out{QString()};
    bool inQuote = false;
    for (qsizetype i = 0; i < format.size(); ++i) {
        const QChar c = format[i];
        if (c == u'\\' && i + 1 < format.size() && !inQuote) {
            out.last() += c;
            out.last() += format[++i];
        } else if (c == u'"') {
            inQuote = !inQuote;
            out.last() += c;
        } else if (c == u';' && !inQuote) {
            out << QString();
        } else {
            out.last() += c;
        }
    }
    return out;
}

// Formats a value of 0 or more in one section of a display format.
QString FormatAbschnitt(double wert, const QString& abschnitt) {
    QString vorne, hinten, ganz, dezimal;
    bool inZahl = false, nachZahl = false, inDezimal = false, inQuote = false;
    for (qsizetype i = 0; i < abschnitt.size(); ++i) {
        const QChar c = abschnitt[i];
        QString literal;
        if (inQuote) {
            if (c == u'"')
                inQuote = false;
            else
                literal = c;
        } else if (c == u'"') {
            inQuote = true;
        } else if (c == u'\\') {
            if (i + 1 < abschnitt.size()) literal = abschnitt[++i];
        } else if (!nachZahl && (c == u'#' || c == u'0' || c == u'.' || (c == u',' && inZahl))) {
            inZahl = true;
            if (c == u'.')
                inDezimal = true;
            else
                (inDezimal ? dezimal : ganz) += c;
            continue;
        } else {
            literal = c;
        }
        if (inZahl) nachZahl = true;
        (nachZahl ? hinten : vorne) += literal;
    }
    if (!inZahl) return vorne;
    const int maxNk = int(dezimal.count(u'0') + dezimal.count(u'#'));
    const int minNk = int(dezimal.count(u'0'));
    const int minGanz = int(ganz.count(u'0'));
    const bool gruppen = ganz.contains(u',');
    const double gerundet = BIBModul01::RundenKaufm(wert, qint16(maxNk));
    const QString ziffern = QString::number(gerundet, 'f', maxNk);
    QString g = maxNk > 0 ? ziffern.section(u'.', 0, 0) : ziffern;
    QString d = maxNk > 0 ? ziffern.section(u'.', 1, 1) : QString();
    while (d.size() > minNk && d.endsWith(u'0')) d.chop(1);
    if (g == QStringLiteral("0") && minGanz == 0) g.clear();
    while (g.size() < minGanz) g.prepend(u'0');
    if (gruppen)
        for (qsizetype p = g.size() - 3; p > 0; p -= 3) g.insert(p, zk::numberSettings().gTausenderTrenner);
    QString out = vorne + g;
    if (inDezimal) out += zk::numberSettings().gDezimalTrenner + d;
    return out + hinten;
}

// Reads a time field's digits typed without separator: one or two digits are
// the hours, three or four hours and minutes ("930" and "0930" are 09:30).
QString ZeitAusZiffern(const QString& text) {
    if (text.isEmpty() || text.size() > 4 || !AlleIn(text, Ziffern())) return text;
    if (text.size() <= 2) return text + QStringLiteral(":00");
    return text.left(text.size() - 2) + u':' + text.right(2);
}

}  // namespace InputMaskRulesDetail

namespace InputMaskRules {

QString Code(const QString& tag) {
    if (tag.isEmpty()) return QStringLiteral("a");
    if (tag.startsWith(u'\\')) return QStringLiteral("\\");
    if (InputMaskRulesDetail::HatZahlenzeichen(tag)) return QStringLiteral("#");
    return tag;
}

bool IstZahlenfeld(const QString& tag) {
    return !tag.startsWith(u'\\') && InputMaskRulesDetail::HatZahlenzeichen(tag);
}

QString ErlaubteZeichen(const QString& tag) {
    const QString code = Code(tag);
    if (code == u"A" || code == u"a") return zk::inputSettings().gZeichenText;
    if (code == u"M" || code == u"m") return zk::inputSettings().gZeichenMatch;
    if (code == u"F" || code == u"f") return zk::inputSettings().gZeichenDatei;
    if (code == u"Z") return InputMaskRulesDetail::Ziffern() + u' ';
    if (code == u"#") return zk::inputSettings().gZeichenZahl;
    if (code == u"D" || code == u"d" || code == u"T" || code == u"t") return InputMaskRulesDetail::Ziffern();
    if (code == u"J" || code == u"j") return QStringLiteral("xX ");
    if (code == u"\\") return tag.mid(1);
    return {};
}

bool Grossbuchstaben(const QString& tag) {
    const QString code = Code(tag);
    if (code == u"A" || code == u"M" || code == u"m") return true;
    if (code == u"\\") return tag.size() > 1 && tag[1] >= u'A' && tag[1] <= u'Z';
    return false;
}

QString Abgelehnt(const QString& tag, QChar zeichen) {
    const QString code = Code(tag);
    if (code == u"M" || code == u"m") {
        static const struct {
            char16_t zeichen;
            const char16_t* statt;
        } kStatt[] = {{u'ä', u"AE"}, {u'ö', u"OE"}, {u'ü', u"UE"}, {u'Ä', u"AE"},
                      {u'Ö', u"OE"}, {u'Ü', u"UE"}, {u'ß', u"SS"}};
        QString text = QStringLiteral(
                           "Ein Matchcode nimmt kein „%1“ (nur A bis Z ohne Umlaute, Ziffern und + * - / . _ "
                           "und das Leerzeichen)")
                           .arg(zeichen);
        for (const auto& s : kStatt)
            if (zeichen == QChar(s.zeichen))
                return text + QStringLiteral(": bitte „%1“ tippen.").arg(QString::fromUtf16(s.statt));
        return text + u'.';
    }
    if (code == u"#") return QStringLiteral("Das Feld nimmt nur eine Zahl, kein „%1“.").arg(zeichen);
    // The typographic characters a keyboard or a pasted text brings, and
    // what the free-text set has for them.
    static const struct {
        char16_t zeichen;
        const char16_t* statt;
    } kStatt[] = {{u'€', u"EUR"}, {u'„', u"\""}, {u'“', u"\""}, {u'”', u"\""}, {u'‚', u"'"},
                  {u'‘', u"'"},   {u'’', u"'"},  {u'–', u"-"},  {u'—', u"-"}};
    const QString text = QStringLiteral("Das Feld nimmt das Zeichen „%1“ nicht").arg(zeichen);
    const QString erlaubt = ErlaubteZeichen(tag);
    for (const auto& s : kStatt) {
        const QString statt = QString::fromUtf16(s.statt);
        if (zeichen == QChar(s.zeichen) && std::all_of(statt.begin(), statt.end(), [&](QChar c) {
                return erlaubt.contains(c) || erlaubt.contains(c.toUpper());
            }))
            return text + QStringLiteral(": bitte „%1“ tippen.").arg(statt);
    }
    return text + u'.';
}

Tastendruck TasteGedrueckt(const Feld& feld, char16_t key) {
    const char16_t eingabe = key;
    Tastendruck r{feld.text, feld.caret, key};
    if (key == 13 || key == 27) {
        r.key = 0;
        return r;
    }
    if (feld.tag == u"L") {
        r.key = 0;
        r.beep = true;
        r.resetBackground = true;
        return r;
    }
    if (feld.locked) {
        r.key = 0;
        return r;
    }
    const QString code = Code(feld.tag);
    if (code == u"#" && (key == u'.' || key == u',')) {
        if (zk::numberSettings().gDezimalTrenner == u",")
            key = u',';
        else if (zk::numberSettings().gDezimalTrenner == u".")
            key = u'.';
        r.key = key;
        // The number the caret stands in: the whole text, in a formula the
        // digits and separators around the caret.
        const QString& t = r.text;
        const int c = std::clamp(r.caret, 0, int(t.size()));
        const auto inZahl = [&](int i) {
            return !FormelZeichen().contains(t[i]) && t[i] != u'+' && t[i] != u'-';
        };
        int anfang = c, ende = c;
        if (feld.formel) {
            while (anfang > 0 && inZahl(anfang - 1)) --anfang;
            while (ende < int(t.size()) && inZahl(ende)) ++ende;
        } else {
            anfang = 0;
            ende = int(t.size());
        }
        const int p = int(t.mid(anfang, ende - anfang).indexOf(QChar(key)));
        if (p >= 0) {
            r.key = 0;
            // Just before the separator: the caret moves past it. Anywhere
            // else the number has one already: the key is refused, and the
            // user hears and reads why; the first one is never taken away.
            if (anfang + p == c) {
                r.caret = c + 1;
            } else {
                r.beep = true;
                r.hinweis = QStringLiteral("Die Zahl hat schon ein Dezimalzeichen.");
            }
            return r;
        }
    } else if (code == u"J" || code == u"j") {
        if (key == u' ') {
            if (r.text.isEmpty() || r.text == u" ") {
                r.key = key = u'X';
            } else {
                r.text.clear();
                r.caret = 0;
            }
        } else if (key == u'J' || key == u'j' || key == u'x') {
            r.key = key = u'X';
        } else if (key == u'N' || key == u'n') {
            r.text.clear();
            r.caret = 0;
        }
    }
    if (key > 0 && Grossbuchstaben(feld.tag) &&
        !(zk::languageSettings().gSpracheZeichen == u"Tschechien" &&
          InputMaskRulesDetail::TschechischKlein(key))) {
        r.key = key = zk::UpperTbl(QString(QChar(key))).at(0).unicode();
    }
    if (key == 9) return r;
    r.setChanged = true;
    r.changedValue = true;
    if (key == 3 || key == 22 || key == 24 || key == 25) return r;
    // A date typed into a box without pattern keeps its dots.
    const bool datumsPunkt = key == u'.' && !feld.muster && (code == u"D" || code == u"d");
    // A formula's operators and brackets in a number field that takes one.
    const bool formelZeichen = feld.formel && code == u"#" && FormelZeichen().contains(QChar(key));
    if (key > 0 && key != 8 && !datumsPunkt && !formelZeichen &&
        !ErlaubteZeichen(feld.tag).contains(QChar(key))) {
        r.key = 0;
        r.changedValue = false;
        // A printable character the set refuses is told, unless the key had
        // a rule of its own that changed the text (a yes/no box's "N") or
        // is one a pattern box places itself (the "." of a date typed past).
        const bool musterZeichen = feld.muster && !QChar(eingabe).isLetterOrNumber();
        if (key >= 32 && r.text == feld.text && r.hinweis.isEmpty() && !musterZeichen) {
            r.beep = true;
            r.hinweis = Abgelehnt(feld.tag, QChar(eingabe));
        }
    }
    return r;
}

int Nachkommastellen(const QString& tag) {
    int stellen = 0;
    bool nachPunkt = false;
    for (qsizetype i = 0; i < tag.size(); ++i) {
        const QChar c = tag[i];
        if (c == u';') break;
        if (c == u'\\') {
            ++i;  // a character standing for itself
            continue;
        }
        if (c == u'.') {
            nachPunkt = true;
        } else if (nachPunkt && (c == u'0' || c == u'#')) {
            ++stellen;
        }
    }
    return stellen;
}

std::optional<QString> NachkommaGrund(const QString& tag, const QString& text) {
    const QString& trenner = zk::numberSettings().gDezimalTrenner;
    if (trenner.isEmpty() || !IstZahlenfeld(tag)) return std::nullopt;
    const qsizetype p = text.indexOf(trenner);
    if (p < 0) return std::nullopt;
    int ziffern = 0;
    for (qsizetype i = p + trenner.size(); i < text.size(); ++i)
        if (text[i].isDigit()) ++ziffern;
    const int stellen = Nachkommastellen(tag);
    if (stellen == 0) return QStringLiteral("Das Feld nimmt nur ganze Zahlen.");
    if (ziffern > stellen)
        return QStringLiteral("Das Feld nimmt höchstens %1 Nachkommastellen.").arg(stellen);
    return std::nullopt;
}

bool IstFormel(const QString& text) {
    const QString t = zk::Compact(text);
    for (qsizetype i = 0; i < t.size(); ++i) {
        if (FormelZeichen().contains(t[i])) return true;
        if (i > 0 && (t[i] == u'+' || t[i] == u'-')) return true;
    }
    return false;
}

bool ProzentErlaubt(const QString& text, bool vorzeichen) {
    QString zahl = zk::Compact(text);
    if (vorzeichen && zahl.startsWith(u'-')) zahl.remove(0, 1);
    if (zahl.isEmpty()) return true;
    if (zahl.startsWith(u'-') || zahl.startsWith(u'+')) return false;
    // A separator typed first or last stands for a number still being typed.
    if (zahl == zk::numberSettings().gDezimalTrenner) return true;
    if (zahl.endsWith(zk::numberSettings().gDezimalTrenner))
        zahl.chop(zk::numberSettings().gDezimalTrenner.size());
    if (!IstZahl(zahl)) return false;
    const double wert = InputMaskRulesDetail::ZahlWert(zahl);
    return wert >= 0.0 && wert <= 100.0;
}

QString NachEingabe(const QString& text, int anfang, int laenge, const QString& neu) {
    const int a = std::clamp(anfang, 0, int(text.size()));
    const int l = std::clamp(laenge, 0, int(text.size()) - a);
    return text.left(a) + neu + text.mid(a + l);
}

QString EinfuegeText(const QString& clipboard) {
    QString t = clipboard;
    t.remove(u'\r');
    t.remove(u'\n');
    qsizetype a = 0, e = t.size();
    while (a < e && t[a] == u' ') ++a;
    while (e > a && t[e - 1] == u' ') --e;
    return t.mid(a, e - a);
}

// An empty tag is checked as the free-text code "a", as the key-press filter
// treats it.
QString EinfuegeZeichen(const QString& tag) {
    if (tag.isEmpty()) return zk::inputSettings().gZeichenText;
    const QChar c = tag[0];
    if (c == u'A' || c == u'a') return zk::inputSettings().gZeichenText;
    if (c == u'M' || c == u'm') return zk::inputSettings().gZeichenMatch;
    if (c == u'F' || c == u'f') return zk::inputSettings().gZeichenDatei;
    if (c == u'Z') return InputMaskRulesDetail::Ziffern();
    if (c == u'#' || c == u'0' || c == u'+' || c == u'-') return zk::inputSettings().gZeichenZahl;
    if (c == u'D' || c == u'd') return InputMaskRulesDetail::Ziffern() + u'.';
    if (c == u'J' || c == u'j') return QStringLiteral("xX");
    return tag;
}

bool EinfuegenErlaubt(const QString& tag, const QString& cleaned) {
    return InputMaskRulesDetail::AlleIn(cleaned, EinfuegeZeichen(tag));
}

QString FeldBetreten(const QString& tag, const QString& text, bool hatMuster) {
    QString t = text;
    const QString& tausender = zk::numberSettings().gTausenderTrenner;
    if (InputMaskRulesDetail::HatZahlenzeichen(tag) && !tausender.isEmpty()) t.remove(tausender);
    if (!hatMuster) t = zk::QPRTrim(t);
    return t;
}

bool IstZahl(const QString& text) {
    qsizetype i = 0;
    if (i < text.size() && (text[i] == u'+' || text[i] == u'-')) ++i;
    bool ziffer = false, dezimal = false;
    for (; i < text.size(); ++i) {
        const QString c(text[i]);
        if (text[i] >= u'0' && text[i] <= u'9')
            ziffer = true;
        else if (c == zk::numberSettings().gDezimalTrenner && !dezimal)
            dezimal = true;
        else if (c == zk::numberSettings().gTausenderTrenner && !dezimal)
            continue;
        else
            return false;
    }
    return ziffer;
}

QString FormatZahl(double wert, const QString& format) {
    const QStringList teile = InputMaskRulesDetail::Abschnitte(format);
    if (wert == 0 && teile.size() >= 3 && !teile[2].isEmpty())
        return InputMaskRulesDetail::FormatAbschnitt(0, teile[2]);
    if (wert < 0 && teile.size() >= 2 && !teile[1].isEmpty())
        return InputMaskRulesDetail::FormatAbschnitt(-wert, teile[1]);
    const QString text = InputMaskRulesDetail::FormatAbschnitt(std::fabs(wert), teile[0]);
    const bool null = std::none_of(text.begin(), text.end(), [](QChar c) { return c >= u'1' && c <= u'9'; });
    return wert < 0 && !null ? u'-' + text : text;
}

bool DatumImBereich(const QString& datum) {
    const int tag = InputMaskRulesDetail::LeadingNumber(QStringView(datum).mid(0, 2));
    const int monat = InputMaskRulesDetail::LeadingNumber(QStringView(datum).mid(3, 2));
    const int jahr = InputMaskRulesDetail::LeadingNumber(QStringView(datum).right(4));
    return jahr >= 1900 && jahr <= 2099 && QDate::isValid(jahr, monat, tag);
}

int JahrVervollstaendigen(int zweistellig) {
    return zweistellig < 50 ? 2000 + zweistellig : 1900 + zweistellig;
}

QString DatumMitPunkten(const QString& text) {
    const QString t = text.trimmed();
    const QString& ziffern = InputMaskRulesDetail::Ziffern();
    const QStringList teile = InputMaskRulesDetail::AlleIn(t, ziffern) && (t.size() == 8 || t.size() == 6)
                                  ? QStringList{t.left(2), t.mid(2, 2), t.mid(4)}
                                  : t.split(u'.');
    if (teile.size() != 3) return text;
    const QString& tag = teile[0];
    const QString& monat = teile[1];
    const QString& jahr = teile[2];
    const bool passt = !tag.isEmpty() && tag.size() <= 2 && !monat.isEmpty() && monat.size() <= 2 &&
                       (jahr.size() == 2 || jahr.size() == 4) &&
                       InputMaskRulesDetail::AlleIn(tag + monat + jahr, ziffern);
    if (!passt) return text;
    const QString jahr4 = jahr.size() == 2 ? QString::number(JahrVervollstaendigen(jahr.toInt())) : jahr;
    return tag.rightJustified(2, u'0') + u'.' + monat.rightJustified(2, u'0') + u'.' + jahr4;
}

// A date is also refused when its day does not exist in its month (31.02.),
// since such a date could not be stored as a day number; the focus goes back
// only to a date field the check refused.
Verlassen FeldVerlassen(const QString& tag, const QString& text, const QString& getippt,
                        const QString& vorher) {
    Verlassen r{text};
    if (IstZahlenfeld(tag)) {
        const QString kompakt = zk::Compact(text);
        r.text = IstZahl(kompakt) ? FormatZahl(InputMaskRulesDetail::ZahlWert(kompakt), tag) : QString();
        return r;
    }
    const QString code = zk::UpperTbl(tag);
    if (code == u"T") {
        const QString t = getippt.trimmed();
        if (t.isEmpty()) return r;
        if (t == u"2400" || t == u"24") {
            r.text = QStringLiteral("24:00");
            return r;
        }
        QString zeit = text;
        zeit.remove(u'_');
        r.text = zk::Num2Time(zk::Time2Num(InputMaskRulesDetail::ZeitAusZiffern(zeit.trimmed()))).left(5);
        return r;
    }
    if (code == u"D") {
        if (!text.contains(u'_')) r.text = DatumMitPunkten(text);
        const QString datum = r.text;
        QString ende = datum.right(4);
        ende.replace(u'_', u' ');
        ende = zk::QPRTrim(ende);
        if (ende.size() == 2 && InputMaskRulesDetail::AlleIn(ende, InputMaskRulesDetail::Ziffern()) &&
            datum.size() >= 8)
            r.text = datum.left(6) + QString::number(JahrVervollstaendigen(ende.toInt())) + datum.mid(10);
        if (!getippt.trimmed().isEmpty()) {
            bool ok = false;
            (void)BIBModul01::DateToNum(r.text, &ok);
            if (!DatumImBereich(r.text) || !ok) {
                r.text = vorher;
                r.datumUngueltig = true;
                r.fokusZurueck = true;
            }
        }
    }
    return r;
}

std::optional<MusterSprung> MusterLiteral(const QString& muster, const QString& text, int caret,
                                          QChar literal, QChar leer) {
    if (literal == u'%' || caret < 0 || caret > muster.size()) return std::nullopt;
    qsizetype anfang = caret;
    while (anfang > 0 && muster[anfang - 1] == u'%') --anfang;
    qsizetype ende = caret;
    while (ende < muster.size() && muster[ende] == u'%') ++ende;
    if (ende >= muster.size() || muster[ende] != literal) return std::nullopt;
    QString getippt;
    for (qsizetype i = anfang; i < ende && i < text.size(); ++i)
        if (text[i] != leer && text[i] != u' ') getippt += text[i];
    if (getippt.isEmpty()) return MusterSprung{text, caret};
    const bool ziffern = std::all_of(getippt.cbegin(), getippt.cend(), [](QChar c) { return c.isDigit(); });
    const qsizetype breite = ende - anfang;
    const QString lauf = ziffern ? getippt.rightJustified(breite, u'0') : text.mid(anfang, breite);
    return MusterSprung{text.left(anfang) + lauf + text.mid(ende), int(ende + 1)};
}

}  // namespace InputMaskRules
