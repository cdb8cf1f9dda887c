/*
 * Checks a loaded carrier completely against tables of permitted elements and reports the first
 * fault found. `VersionPruefen` looks at the root; `TraegerPruefen` then goes through the
 * documents, checks each number and hands the element to a `Pruefer`. There `Folge` compares the
 * order and count of the children with a table and calls `Wert` for each content, which calls
 * `Folge` again for document lines. A fault travels back as `false` through these calls, with its
 * details left in `fehler`. `FehlerText` builds the message from it.
 */
#include "deliverynotes/core/DatentraegerPruefung.h"

#include <QFileInfo>
#include <QSet>

#include <vector>

#include "base/core/QuickPak.h"
#include "base/core/TextCatalogue.h"
#include "base/xml/XmlDocument.h"
#include "deliverynotes/core/DatentraegerFormat.h"

namespace zk::deliverynotes {

namespace DatentraegerPruefungDetail {

// Decides which test `Wert` applies to an element's content.
enum class Art { Text, Zahl, Ganzzahl, Datum, Bits, Kette, Zeile, Rechnung, DruckOpt };

// One permitted child element and how often it may occur. Its position in the table is its place
// in the document: `min` 0 lets it be missing, `max` above 1 lets it repeat directly after itself.
struct Regel {
    const char* name;
    int min;
    int max;
    Art art;
    int breite = 0;  // a chain text's line width
};

// Delivery notes: the reader takes the values by place, so every element is there.
const std::vector<Regel>& LiefKopf() {
    static const std::vector<Regel> r = [] {
        std::vector<Regel> v;
        for (const char* n :
             {"Nr",      "AKdNr", "AAdr1", "AAdr2", "AAdr3", "AStr", "APlz", "AOrt1", "AOrt2",
              "ALandID", "EKdNr", "EAdr1", "EAdr2", "EAdr3", "EStr", "EPlz", "EOrt1", "EOrt2",
              "ELandID", "RKdNr", "RAdr1", "RAdr2", "RAdr3", "RStr", "RPlz", "ROrt1", "ROrt2"})
            v.push_back({n, 1, 1, Art::Text});
        // Added between two groups of text fields because table order is element order; moving it
        // would refuse carriers that have the date in its present place.
        v.push_back({"Dat", 1, 1, Art::Datum});
        for (const char* n : {"Vers", "Bearb", "Baust", "ReNr"}) v.push_back({n, 1, 1, Art::Text});
        v.push_back({"Bit", 1, 1, Art::Bits});
        v.push_back({"Folgedaten", 0, kMaxZeilen, Art::Zeile});
        return v;
    }();
    return r;
}

// Children of one "Folgedaten" element of a delivery note; just the calculation lines may be
// missing.
const std::vector<Regel>& LiefZeile() {
    static const std::vector<Regel> r{
        {"ZTyp", 1, 1, Art::Text},
        {"ArtNr", 1, 1, Art::Text},
        {"ArtBez", 1, 1, Art::Text},
        {"Mg", 1, 1, Art::Zahl},
        {"Eh", 1, 1, Art::Text},
        {"RTFText", 1, 1, Art::Kette, 135},
        {"Hilfsberechnung", 0, kMaxRechenZeilen, Art::Rechnung},
    };
    return r;
}

// Quotes: the reader takes the values by name; the number comes first.
const std::vector<Regel>& AnbotKopf() {
    static const std::vector<Regel> r{
        {"Nr", 1, 1, Art::Text},
        {"Tit", 0, 1, Art::Text},
        {"KdNr", 0, 1, Art::Text},
        {"Adr1", 0, 1, Art::Text},
        {"Adr2", 0, 1, Art::Text},
        {"Adr3", 0, 1, Art::Text},
        {"Str", 0, 1, Art::Text},
        {"Plz", 0, 1, Art::Text},
        {"Ort1", 0, 1, Art::Text},
        {"Ort2", 0, 1, Art::Text},
        {"LandID", 0, 1, Art::Text},
        {"Zei", 0, 1, Art::Text},
        {"Dat", 0, 1, Art::Datum},
        {"AOrt", 0, 1, Art::Text},
        {"ZuLo", 0, 1, Art::Zahl},
        {"ZuSo", 0, 1, Art::Zahl},
        {"Mwst", 0, 1, Art::Zahl},
        {"Waeh", 0, 1, Art::Ganzzahl},
        {"pa", 0, 1, Art::Ganzzahl},
        {"Rund", 0, 1, Art::Ganzzahl},
        {"RabJN", 0, 1, Art::Ganzzahl},
        {"Bet", 0, 1, Art::Zahl},
        {"RTFText", 0, 1, Art::Kette, 139},
        {"Folgedaten", 0, kMaxZeilen, Art::Zeile},
        {"DruckOpt", 0, 1 << 20, Art::DruckOpt},
        {"Stat", 0, 1, Art::Ganzzahl},
        {"RabShow", 0, 1, Art::Ganzzahl},
        {"BauVorh", 0, 1, Art::Text},
        {"EriDat", 0, 1, Art::Datum},
        {"Notiz", 0, 1, Art::Kette, 139},
        {"Bit", 0, 1, Art::Bits},
    };
    return r;
}

// Only "ZTyp" must be there, but the order still counts: "Mg" followed by "Wp" is refused, since
// the search does not go back.
const std::vector<Regel>& AnbotZeile() {
    static const std::vector<Regel> r{
        {"ZTyp", 1, 1, Art::Text},
        {"ArtNr", 0, 1, Art::Text},
        {"ArtBez", 0, 1, Art::Text},
        {"Wp", 0, 1, Art::Text},
        {"Mg", 0, 1, Art::Zahl},
        {"EH", 0, 1, Art::Text},
        {"Lo", 0, 1, Art::Zahl},
        {"So", 0, 1, Art::Zahl},
        {"EP", 0, 1, Art::Zahl},
        {"WGr", 0, 1, Art::Ganzzahl},
        {"Rab", 0, 1, Art::Zahl},
        {"RTFText", 0, 1, Art::Kette, 135},
        {"Mengenberechnung", 0, kMaxRechenZeilen, Art::Rechnung},
        {"Preisberechnung", 0, kMaxRechenZeilen, Art::Rechnung},
        {"KoA", 0, 1, Art::Ganzzahl},
        {"VerArt", 0, 1, Art::Text},
        {"EKPreis", 0, 1, Art::Zahl},
    };
    return r;
}

// Counted in characters of the element's text.
constexpr qsizetype kMaxFeldZeichen = 255;

// pugixml hands out names as UTF-8 here, and the comparisons and messages use QString.
QString Name(const pugi::xml_node& n) { return QString::fromUtf8(n.name()); }

// Checks one document. `fehler` has a meaning once a check has returned false; its document number
// and "Nr" text are filled in by `TraegerPruefen`, element and reason by `Fehler`.
class Pruefer {
public:
    Pruefer(TraegerArt art, const QList<QVariant>& optionen) : art_(art), optionen_(optionen) {}

    // Checks the children of `knoten` against `regeln`; sets the fault and
    // returns false at the first one.
    bool Folge(const pugi::xml_node& knoten, const std::vector<Regel>& regeln, const QString& pfad) {
        // `zahl` counts the matches of each rule, and `i` is the rule matched last, which moves
        // forward only.
        std::vector<int> zahl(regeln.size(), 0);
        size_t i = 0;
        int zeile = 0;
        for (pugi::xml_node c = knoten.first_child(); c; c = c.next_sibling()) {
            if (c.type() != pugi::node_element) continue;
            const QString name = Name(c);
            size_t j = i;
            // Looks from the current rule onwards for one with this name and room left. A rule
            // passed over must have reached its minimum: in a delivery note line, "ArtBez" right
            // after "ZTyp" passes "ArtNr" with count 0 and minimum 1, so "ArtNr" is reported
            // missing. In a quote line the same step succeeds, as "ArtNr" has minimum 0 there.
            while (j < regeln.size() && (name != QLatin1String(regeln[j].name) || zahl[j] >= regeln[j].max)) {
                if (zahl[j] < regeln[j].min) return Fehler(pfad + QLatin1String(regeln[j].name), 99012);
                ++j;
            }
            if (j == regeln.size()) {
                // A repeated element past its limit, or one out of its place.
                for (size_t k = 0; k < regeln.size(); ++k)
                    if (name == QLatin1String(regeln[k].name) && regeln[k].max > 1 &&
                        zahl[k] >= regeln[k].max)
                        return Fehler(pfad + name, regeln[k].art == Art::Rechnung ? 99017 : 99016);
                return Fehler(pfad + name, 99011);
            }
            // Stays on this rule, so the next element may repeat it as long as `max` allows.
            i = j;
            ++zahl[j];
            const Regel& r = regeln[j];
            // Lines alone carry a running number, which gives paths such as "Folgedaten 3 / Mg".
            const QString hier =
                r.art == Art::Zeile ? pfad + name + QStringLiteral(" %1").arg(++zeile) : pfad + name;
            if (!Wert(c, r, hier)) return false;
        }
        // Rules passed over were tested during the search; this covers those from the last match
        // to the end, and the whole table if there were no child elements.
        for (size_t j = i; j < regeln.size(); ++j)
            if (zahl[j] < regeln[j].min) return Fehler(pfad + QLatin1String(regeln[j].name), 99012);
        return true;
    }

    bool Wert(const pugi::xml_node& c, const Regel& r, const QString& pfad) {
        const QString text = zk::xml::XmlText(c);
        switch (r.art) {
            // No plain field of a header or line is wider than this: a longer
            // value is no value this program wrote.
            case Art::Text: return text.size() <= kMaxFeldZeichen ? true : Fehler(pfad, 99021);
            // An empty element passes, because `ZahlLesen` takes it as 0; the same goes for whole
            // numbers.
            case Art::Zahl: return ZahlLesen(text) ? true : Fehler(pfad, 99018);
            case Art::Ganzzahl: return GanzzahlLesen(text) ? true : Fehler(pfad, 99018);
            // A blank text is tested separately, as "no date" is permitted.
            case Art::Datum: return text.trimmed().isEmpty() || DatumLesen(text) ? true : Fehler(pfad, 99019);
            case Art::Bits: {
                if (text.size() > kBitZeichen) return Fehler(pfad, 99020);
                // `isDigit` also accepts digits of other scripts; these lie above '9', so the
                // second test leaves 0 to 9. Digits from 2 to 9 pass too and `BitsSetzen` treats
                // them as set.
                for (QChar ch : text)
                    if (!ch.isDigit() || ch.unicode() > '9') return Fehler(pfad, 99020);
                return true;
            }
            case Art::Kette:
                // At most 999 lines, which keeps a chain within the block list: at width 135,
                // 134865 bytes still fit and one more needs a 1000th line.
                return TextZeilen(text, r.breite) <= kTextBloecke - 2 ? true : Fehler(pfad, 99021);
            case Art::Zeile:
                // Goes one level deep and no further, as neither line table has a rule of kind
                // `Zeile`.
                return Folge(c, art_ == TraegerArt::Lieferscheine ? LiefZeile() : AnbotZeile(),
                             pfad + QStringLiteral(" / "));
            case Art::Rechnung: return Rechnung(c, pfad);
            case Art::DruckOpt: {
                // An empty index reads as 0 and so is ignored like one above 30 or past the end of
                // the option list; entry 0 of that list is not used.
                const std::optional<qint16> index = GanzzahlLesen(zk::xml::XmlText(c.attribute("Index")));
                if (!index || *index < 1 || *index > 30 || *index >= optionen_.size())
                    return true;  // ignored
                return DruckOptionWert(text, optionen_.at(*index)) ? true : Fehler(pfad, 99022);
            }
        }
        return true;
    }

    // "Ansatz" first, its result second, nothing else.
    bool Rechnung(const pugi::xml_node& c, const QString& pfad) {
        const char* ergebnis = art_ == TraegerArt::Lieferscheine ? "Erg" : "Ergebnis";
        // Counts the child elements: "Ansatz" alone is enough, a result in first place or a third
        // element gives 99011, and no element at all gives 99012.
        int platz = 0;
        for (pugi::xml_node k = c.first_child(); k; k = k.next_sibling()) {
            if (k.type() != pugi::node_element) continue;
            ++platz;
            const QString name = Name(k);
            if (platz == 1 && name == QLatin1String("Ansatz")) continue;
            if (platz == 2 && name == QLatin1String(ergebnis)) {
                if (!ZahlLesen(zk::xml::XmlText(k)))
                    return Fehler(pfad + QStringLiteral(" / ") + name, 99018);
                continue;
            }
            return Fehler(pfad + QStringLiteral(" / ") + name, 99011);
        }
        return platz >= 1 ? true : Fehler(pfad + QStringLiteral(" / Ansatz"), 99012);
    }

    // Returns false in all cases, so a check can record its fault and end in one statement.
    bool Fehler(const QString& element, int grund) {
        fehler.element = element;
        fehler.grund = zk::Txt(grund);
        return false;
    }

    TraegerFehler fehler;

private:
    TraegerArt art_;
    // A reference, so the list must live as long as the checker.
    const QList<QVariant>& optionen_;
};

}  // namespace DatentraegerPruefungDetail

std::optional<pugi::xml_node> VersionPruefen(const pugi::xml_document& doc, TraegerArt art) {
    const char* name = art == TraegerArt::Lieferscheine ? "Lieferscheine" : "Anbote";
    const pugi::xml_node root = doc.document_element();
    // Name and version must match exactly: a "Version" of "5.0" is refused although it is the same
    // number.
    if (!root || std::string_view(root.name()) != name) return std::nullopt;
    const pugi::xml_attribute v = root.attribute("Version");
    if (!v || std::string_view(v.value()) != kDatentraegerVersion) return std::nullopt;
    // A handle into `doc`, valid only while the document lives.
    return root;
}

std::optional<QVariant> DruckOptionWert(const QString& text, const QVariant& muster) {
    // The sample's type, not the text, decides the result: a double or a string stays one, and the
    // other types are read as a 16-bit whole number.
    switch (muster.typeId()) {
        case QMetaType::Double: {
            const std::optional<double> v = ZahlLesen(text);
            if (!v) return std::nullopt;
            return QVariant(*v);
        }
        case QMetaType::QString: return QVariant(text);
        default: {
            const std::optional<qint16> v = GanzzahlLesen(text);
            if (!v) return std::nullopt;
            return QVariant::fromValue(*v);
        }
    }
}

std::optional<TraegerFehler> TraegerPruefen(pugi::xml_node wurzel, TraegerArt art,
                                            const QList<QVariant>& druckOptionen) {
    namespace D = DatentraegerPruefungDetail;
    const bool lief = art == TraegerArt::Lieferscheine;
    const char* dokName = lief ? "Lieferschein" : "Anbot";
    // Numbers seen so far in this carrier, in the trimmed form that has passed `UpperTbl`.
    QSet<QString> nummern;
    int dokument = 0;
    for (pugi::xml_node c = wurzel.first_child(); c; c = c.next_sibling()) {
        if (c.type() != pugi::node_element) continue;
        ++dokument;
        D::Pruefer p(art, druckOptionen);
        p.fehler.dokument = dokument;
        // The first element's text is taken as the number before its name is checked, so that a
        // fault in the next tests can already name the document.
        pugi::xml_node erstes = c.first_child();
        while (erstes && erstes.type() != pugi::node_element) erstes = erstes.next_sibling();
        const QString nr = erstes ? zk::xml::XmlText(erstes) : QString();
        p.fehler.nummer = nr;
        if (std::string_view(c.name()) != dokName) {
            p.Fehler(D::Name(c), 99011);
            return p.fehler;
        }
        const QString schluessel = zk::UpperTbl(nr.trimmed());
        // Tested before the empty number, so a document without elements is reported as lacking
        // "Nr" and not as having a blank one.
        if (!erstes || D::Name(erstes) != QLatin1String("Nr")) {
            p.Fehler(QStringLiteral("Nr"), 99012);
            return p.fehler;
        }
        if (schluessel.isEmpty()) {
            p.Fehler(QStringLiteral("Nr"), 99013);
            return p.fehler;
        }
        // The length counts after trimming, so blanks around a number of 10 characters do no harm.
        if (schluessel.size() > 10) {
            p.Fehler(QStringLiteral("Nr"), 99014);
            return p.fehler;
        }
        if (nummern.contains(schluessel)) {
            p.Fehler(QStringLiteral("Nr"), 99015);
            return p.fehler;
        }
        nummern.insert(schluessel);
        // The path starts empty, so header fields are reported by their bare name.
        if (!p.Folge(c, lief ? D::LiefKopf() : D::AnbotKopf(), QString())) return p.fehler;
    }
    return std::nullopt;
}

QString FehlerText(const TraegerFehler& f, TraegerArt art, const QString& datei) {
    const QString dok =
        art == TraegerArt::Lieferscheine ? QStringLiteral("Lieferschein") : QStringLiteral("Anbot");
    // Without a readable number the document is named by its place in the carrier, counted from 1.
    const QString nr =
        f.nummer.trimmed().isEmpty() ? QStringLiteral("%1").arg(f.dokument) : f.nummer.trimmed();
    QString t = zk::Txt(99010);
    t.replace(QStringLiteral("{1}"), QFileInfo(datei).fileName());
    t.replace(QStringLiteral("{2}"), dok);
    t.replace(QStringLiteral("{3}"), nr);
    t.replace(QStringLiteral("{4}"), f.element);
    t.replace(QStringLiteral("{5}"), f.grund);
    return t;
}

}  // namespace zk::deliverynotes
