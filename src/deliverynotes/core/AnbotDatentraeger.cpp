// The quote runs of the data carrier (Datentraeger.h).
#include <vector>

#include "base/core/AnsiCodec.h"
#include "base/core/QuickPak.h"
#include "base/core/TextCatalogue.h"
#include "base/platform/Interaction.h"
#include "base/platform/Progress.h"
#include "base/records/DocumentRecords.h"
#include "base/storage/ChannelIo.h"
#include "base/storage/KeyedFile.h"
#include "base/storage/KeyedRecordInsert.h"
#include "base/storage/RecordCheck.h"
#include "base/xml/XmlDocument.h"
#include "base/xml/XmlLaden.h"
#include "deliverynotes/core/Datentraeger.h"
#include "deliverynotes/core/DatentraegerFelder.h"
#include "deliverynotes/core/DatentraegerFormat.h"
#include "deliverynotes/core/DatentraegerKetten.h"
#include "deliverynotes/core/DatentraegerLauf.h"
#include "deliverynotes/core/DatentraegerPruefung.h"
#include "documents/core/DokumentArten.h"
#include "documents/core/DruckOptionen.h"
#include "documents/core/KopfDefaults.h"
#include "documents/core/ListenSuche.h"
#include "documents/core/Positionen.h"
#include "documents/core/Sperren.h"
#include "grid/core/GridModel.h"

namespace zk::deliverynotes {

namespace AnbotDatentraegerDetail {

// Number of the key under which quotes are sought, inserted and exported. The seek in
// AnbotEinlesen, KopfAblegen and TraegerAusgabe must all use the same one.
constexpr qint16 kSchluessel = 100;
// Place and width of the bit field within the header record, so that the export can change these
// bytes without rewriting the rest.
constexpr const GLTyp::FieldInfo& kBit = GLTyp::Field<GLTyp::AnbotKopf>("Bit");
// Fourteen blanks, handed over with a position's text where the header's texts carry the quote
// number. Writing and reading have to pass the same value.
const QString t14(14, QLatin1Char(' '));

// Text fields of the header by element name.
const char* const kTexte[] = {"Tit",  "KdNr", "Adr1",   "Adr2", "Adr3", "Str",    "Plz",
                              "Ort1", "Ort2", "LandID", "Zei",  "AOrt", "BauVorh"};

std::span<const GLTyp::FieldInfo> Felder() { return GLTyp::AnbotKopf::kFields; }
// Decides which way an element takes on import: a name listed in kTexte is set straight into the
// record bytes, another needs its own branch in AnbotEinlesen. A name found in neither place is
// passed over without an error.
bool IstText(const QString& name) {
    for (const char* n : kTexte)
        if (name == QLatin1String(n)) return true;
    return false;
}

// Doubles go through ZahlText and strings stay as they are. Other valid values are written as
// whole numbers, so a true becomes "1", and an option without a value gives an empty text.
QString OptionText(const QVariant& v) {
    switch (v.typeId()) {
        case QMetaType::Double: return ZahlText(v.toDouble());
        case QMetaType::QString: return v.toString();
        default: return v.isValid() ? QString::number(v.toInt()) : QString();
    }
}

// A new quote's print options: the defaults of an options chain not yet written.
QList<QVariant> NeueOptionen(TraegerDateien& d) {
    // One slot more than there are options, because they are numbered from 1 and slot 0 stays
    // unused.
    QList<QVariant> o(modZk4_01::kDruckOptAnzahl + 1);
    qint32 start = 0;
    (void)modZk4_01::DruckOptionenLesenSchreiben(1, start, d.folge.nr, d.hoechster, o);
    return o;
}

// Writes one element per line of the calculation chain. Ansatz must come before Ergebnis, because
// PositionLesen takes the two children by their position and not by their names.
bool Rechnungen(pugi::xml_node z, TraegerDateien& d, qint32 start, const char* art, const char* name) {
    QList<RechenZeile> zeilen;
    if (!RechnungLesen(d, start, art, zeilen)) return false;
    for (const RechenZeile& r : zeilen) {
        pugi::xml_node h = z.append_child(name);
        Element(h, "Ansatz", r.ansatz);
        Element(h, "Ergebnis", ZahlText(r.ergebnis));
    }
    return true;
}

// Nr has to stay the first element: AnbotEinlesen takes the quote number from the first child
// element whatever it is called. A chain that cannot be read ends the method with false, even if
// the elements before it are already in the tree.
bool AnbotSchreiben(pugi::xml_node root, const GLTyp::AnbotKopf& k, TraegerDateien& d) {
    const QByteArray b = k.toBytes();
    pugi::xml_node e = root.append_child("Anbot");
    Element(e, "Nr", k.Nr);
    for (const char* n :
         {"Tit", "KdNr", "Adr1", "Adr2", "Adr3", "Str", "Plz", "Ort1", "Ort2", "LandID", "Zei"})
        Element(e, n, FeldText(b, Felder(), n));
    Element(e, "Dat", DatumText(k.Dat));
    Element(e, "AOrt", k.AOrt);
    Element(e, "ZuLo", ZahlText(k.ZuLo));
    Element(e, "ZuSo", ZahlText(k.ZuSo));
    Element(e, "Mwst", ZahlText(k.Mwst));
    Element(e, "Waeh", ZahlText(k.Waeh));
    Element(e, "pa", ZahlText(k.pa));
    Element(e, "Rund", ZahlText(k.Rund));
    Element(e, "RabJN", ZahlText(k.RabJN));
    Element(e, "Bet", ZahlText(k.Bet));
    QString text;
    if (!TextLesen(d, k.PtrTxA, 139, "a", k.Nr, text)) return false;
    Element(e, "RTFText", text);
    // A pointer of 0 or 1 stands for a quote without positions, which then gets no Folgedaten
    // element.
    if (k.PtrPos > 1) {
        QList<GLTyp::PosSatz> pos;
        if (!PositionenLesen(d, "A", k.Nr, k.PtrPos, pos)) return false;
        // Starts at 1 because slot 0 of a position list is a placeholder; the import builds its
        // list in the same way.
        for (int i = 1; i < pos.size(); ++i) {
            const GLTyp::PosSatz& p = pos.at(i);
            pugi::xml_node z = e.append_child("Folgedaten");
            Element(z, "ZTyp", p.ZTyp);
            Element(z, "ArtNr", p.ArtNr);
            Element(z, "ArtBez", p.ArtBez);
            Element(z, "Wp", p.Wp);
            Element(z, "Mg", ZahlText(p.Mg));
            Element(z, "EH", p.EH);
            Element(z, "Lo", ZahlText(p.Lo));
            Element(z, "So", ZahlText(p.So));
            Element(z, "EP", ZahlText(p.EP));
            Element(z, "WGr", ZahlText(p.WGr));
            Element(z, "Rab", ZahlText(p.Rab));
            if (!TextLesen(d, p.PtrTx, 135, "t", t14, text)) return false;
            Element(z, "RTFText", text);
            // The letters "m" and "p" tell the quantity chain from the price chain and must match
            // those in PositionLesen.
            if (!Rechnungen(z, d, p.PtrMg, "m", "Mengenberechnung")) return false;
            if (!Rechnungen(z, d, p.PtrEp, "p", "Preisberechnung")) return false;
            Element(z, "KoA", ZahlText(p.KoA));
            Element(z, "VerArt", p.VerArt);
            Element(z, "EKPreis", ZahlText(p.EKPreis));
        }
    }
    QList<QVariant> optionen(modZk4_01::kDruckOptAnzahl + 1);
    // A copy, since the call takes the start by reference and k is const. A start of 0 yields the
    // defaults, as in NeueOptionen.
    qint32 start = k.PtrDrOpt;
    if (!modZk4_01::DruckOptionenLesenSchreiben(1, start, d.folge.nr, d.hoechster, optionen)) return false;
    for (int j = 1; j <= modZk4_01::kDruckOptAnzahl; ++j) {
        pugi::xml_node o = Element(e, "DruckOpt", OptionText(optionen.at(j)));
        // The import assigns an option by this number and not by its place, so the elements may be
        // reordered or left out.
        o.append_attribute("Index") = QByteArray::number(j).constData();
    }
    Element(e, "Stat", ZahlText(k.Stat));
    Element(e, "RabShow", ZahlText(k.RabShow));
    Element(e, "BauVorh", k.BauVorh);
    Element(e, "EriDat", DatumText(k.EriDat));
    // The note is read with the same 139 and the same quote number as the text above; the letter
    // "n" instead of "a" keeps the two chains apart.
    if (!TextLesen(d, k.PtrNotiz, 139, "n", k.Nr, text)) return false;
    Element(e, "Notiz", text);
    Element(e, "Bit", BitText(k.Bit));
    return true;
}

QString T(const pugi::xml_node& n) { return zk::xml::XmlText(n); }
// Text that is not a number counts as 0, so an element that is present but empty sets its field to
// 0, while a missing element leaves the field alone.
double Z(const pugi::xml_node& n) { return ZahlLesen(T(n)).value_or(0); }
// Whole numbers within the range of qint16; text that yields none counts as 0, as in Z.
qint16 G(const pugi::xml_node& n) { return GanzzahlLesen(T(n)).value_or(0); }

// One position of a "Folgedaten" element, its chains written.
bool PositionLesen(const pugi::xml_node& f, TraegerDateien& d, GLTyp::PosSatz& p) {
    // Cleared first, so that an element missing from the carrier leaves an empty field and no
    // chain pointer.
    modZk4_01::PositionLeeren(p);
    QList<RechenZeile> mengen, preise;
    for (pugi::xml_node c = f.first_child(); c; c = c.next_sibling()) {
        // Comments and loose text between the elements are passed over.
        if (c.type() != pugi::node_element) continue;
        const std::string_view n = c.name();
        if (n == "ZTyp")
            p.ZTyp = T(c);
        else if (n == "ArtNr")
            p.ArtNr = T(c);
        else if (n == "ArtBez")
            p.ArtBez = T(c);
        else if (n == "Wp")
            p.Wp = T(c);
        else if (n == "EH")
            p.EH = T(c);
        else if (n == "VerArt")
            p.VerArt = T(c);
        else if (n == "Mg")
            p.Mg = Z(c);
        else if (n == "Lo")
            p.Lo = Z(c);
        else if (n == "So")
            p.So = Z(c);
        else if (n == "EP")
            p.EP = Z(c);
        else if (n == "Rab")
            p.Rab = Z(c);
        else if (n == "EKPreis")
            p.EKPreis = Z(c);
        else if (n == "WGr")
            p.WGr = G(c);
        else if (n == "KoA")
            p.KoA = G(c);
        else if (n == "RTFText") {
            // The text chain is written as soon as its element is met, and p.PtrTx receives its
            // start. The calculations must wait until the loop ends, because their elements may
            // occur several times and together form one chain.
            if (!TextSchreiben(d, 135, "t", t14, T(c), p.PtrTx)) return false;
        } else if (n == "Mengenberechnung" || n == "Preisberechnung") {
            // First child is the expression, second its result. With a single child the result
            // becomes 0.
            const pugi::xml_node a = c.first_child();
            const pugi::xml_node e = a.next_sibling();
            (n == "Mengenberechnung" ? mengen : preise).append({T(a), e ? Z(e) : 0.0});
        }
    }
    // The way through the record bytes gives the fields the form in which the file holds them.
    p = GLTyp::PosSatz::fromBytes(p.toBytes());
    // The price chain is not started if the quantity chain failed. Both starts end up in p, which
    // the caller stores later with the other positions.
    return RechnungSchreiben(d, "m", mengen, p.PtrMg) && RechnungSchreiben(d, "p", preise, p.PtrEp);
}

// Imports one quote: find its number, decide whether it may be written, collect the fields and
// write the chains, then store the header last. Until that last step no header refers to the new
// chains, so a failure on the way leaves an existing quote's header unchanged.
Geschrieben AnbotEinlesen(const pugi::xml_node& anbot, bool ueberschreiben, TraegerDateien& d,
                          QString& nummer) {
    pugi::xml_node erstes = anbot.first_child();
    while (erstes.type() != pugi::node_element) erstes = erstes.next_sibling();
    // Trimmed and upper-cased before the seek, so " a-0101 " finds and overwrites A-0101 instead
    // of becoming a second quote.
    QString key = zk::UpperTbl(T(erstes).trimmed());
    qint32 letzter = 0, satzNr = 0;
    bool gefunden = false;
    if (!BIBModul01::DB_Seek(key, letzter, kSchluessel, d.kopf.nr, satzNr, gefunden))
        return Geschrieben::Fehler;
    // Set before the first return that leaves a quote out, so the caller can name the number of
    // one skipped or locked.
    nummer = zk::QPRTrim(key);
    // Comes before anything is written: without permission to overwrite, an existing quote costs
    // no more than the seek.
    if (gefunden && !ueberschreiben) return Geschrieben::Uebersprungen;
    GLTyp::AnbotKopf kopf;
    if (gefunden) {
        // An overwritten quote keeps what the carrier does not hold.
        QByteArray b;
        if (!zk::storage::GetRecord(d.kopf.nr, satzNr, b).ok()) return Geschrieben::Fehler;
        kopf = GLTyp::AnbotKopf::fromBytes(b);
        // Tested before the first chain is written, so a held quote leaves nothing behind in the
        // chain file. The same test is repeated when the header is stored.
        if (modZk4_01::SatzGesperrt(kopf.Lock)) return Geschrieben::Gesperrt;
        // The pointers start at 0 so that the carrier's contents get chains of their own. A text
        // or note missing from the carrier therefore ends up empty and does not keep its old
        // content.
        kopf.PtrTxA = kopf.PtrNotiz = kopf.PtrPos = kopf.PtrDrOpt = 0;
    } else {
        // A new header starts from the defaults for quotes and is taken over by its bytes, so
        // fields that the carrier does not mention keep these defaults.
        kopf = GLTyp::AnbotKopf::fromBytes(
            modZk4_01::NeuerDokumentKopf(*modZk4_01::DokumentArtVon(modZk4_01::DokumentArt::Anbot), key)
                .bytes());
    }
    kopf.Nr = key;
    // Defaults also for an overwritten quote: an option missing from the carrier falls back to its
    // default, not to the value the quote had before.
    QList<QVariant> optionen = NeueOptionen(d);
    // The empty first entry is the placeholder for slot 0, so the first Folgedaten element becomes
    // position 1.
    QList<GLTyp::PosSatz> pos{GLTyp::PosSatz{}};
    // These bytes are the working state of the loop. Text elements change them directly; the
    // others unpack them into k, change a field and pack them again at the end of the round.
    // Unpacking anew each time is what keeps the changes of both ways.
    QByteArray b = kopf.toBytes();
    for (pugi::xml_node c = anbot.first_child(); c; c = c.next_sibling()) {
        // The number element is left out here because key already holds it in its normalised form.
        if (c.type() != pugi::node_element || c == erstes) continue;
        const QString name = QString::fromUtf8(c.name());
        const std::string_view n = c.name();
        if (IstText(name)) {
            FeldSetzen(b, Felder(), c.name(), T(c));
            continue;
        }
        GLTyp::AnbotKopf k = GLTyp::AnbotKopf::fromBytes(b);
        if (n == "Dat" || n == "EriDat") {
            // An empty or unreadable date leaves the field as it is, unlike numbers, which become
            // 0: a new quote keeps its default and an overwritten one its former date.
            if (const std::optional<qint32> tag = T(c).trimmed().isEmpty() ? std::nullopt : DatumLesen(T(c)))
                (n == "Dat" ? k.Dat : k.EriDat) = *tag;
        } else if (n == "ZuLo")
            k.ZuLo = Z(c);
        else if (n == "ZuSo")
            k.ZuSo = Z(c);
        else if (n == "Mwst")
            k.Mwst = Z(c);
        else if (n == "Bet")
            k.Bet = Z(c);
        else if (n == "Waeh")
            k.Waeh = G(c);
        else if (n == "pa")
            k.pa = G(c);
        else if (n == "Rund")
            k.Rund = G(c);
        else if (n == "RabJN")
            k.RabJN = G(c);
        else if (n == "Stat")
            k.Stat = G(c);
        else if (n == "RabShow")
            k.RabShow = G(c);
        else if (n == "RTFText") {
            if (!TextSchreiben(d, 139, "a", key, T(c), k.PtrTxA)) return Geschrieben::Fehler;
        } else if (n == "Notiz") {
            if (!TextSchreiben(d, 139, "n", key, T(c), k.PtrNotiz)) return Geschrieben::Fehler;
        } else if (n == "DruckOpt") {
            const std::optional<qint16> index = GanzzahlLesen(zk::xml::XmlText(c.attribute("Index")));
            // An index that is missing, unreadable or outside 1 to kDruckOptAnzahl is ignored. So
            // is a value that DruckOptionWert cannot convert when given the present option; the
            // default then stays.
            if (index && *index >= 1 && *index <= modZk4_01::kDruckOptAnzahl)
                if (const std::optional<QVariant> v = DruckOptionWert(T(c), optionen.at(*index)))
                    optionen[*index] = *v;
        } else if (n == "Bit") {
            BitsSetzen(k.Bit, T(c));
        } else if (n == "Folgedaten") {
            GLTyp::PosSatz p;
            // Writes the chains belonging to this position at once. The position itself is just
            // collected, in the order of the carrier.
            if (!PositionLesen(c, d, p)) return Geschrieben::Fehler;
            pos.append(p);
        }
        b = k.toBytes();
    }
    kopf = GLTyp::AnbotKopf::fromBytes(b);
    // Set once more from key, so the header is stored under exactly the number that was sought.
    kopf.Nr = key;
    // Another installation's line spacing is not the user's default.
    if (!modZk4_01::DruckOptionenLesenSchreiben(2, kopf.PtrDrOpt, d.folge.nr, d.hoechster, optionen, false))
        return Geschrieben::Fehler;
    // Possible only after the loop, when the list is complete. It fills kopf.PtrPos and so has to
    // come before the header is turned into bytes.
    if (!PositionenSchreiben(d, "A", key, pos, kopf.PtrPos)) return Geschrieben::Fehler;
    // Taken meanwhile by another user: left as it is.
    return KopfAblegen(d, kSchluessel, key, gefunden, satzNr, kopf.toBytes(), [](const QByteArray& s) {
        // Judges the record handed in by KopfAblegen and not kopf, whose lock field was read
        // before the chains were written.
        return modZk4_01::SatzGesperrt(GLTyp::AnbotKopf::fromBytes(s).Lock);
    });
}

}  // namespace AnbotDatentraegerDetail

// Describes to the shared run TraegerAusgeben what is particular to quotes: file extension, key,
// how one record becomes XML and how it is marked as exported.
TraegerExport AnboteExportieren(zk::grid::GridModel& grid, const QString& datei, zk::Interaction& fragen) {
    namespace D = AnbotDatentraegerDetail;
    TraegerAusgabe a{QStringLiteral("Zk4_6_XMLSTAMM_AB.XML"), "Anbote", QStringLiteral(".Z5A"),
                     D::kSchluessel,
                     [](pugi::xml_node root, const QByteArray& satz, TraegerDateien& d, QString& nummer) {
                         const GLTyp::AnbotKopf kopf = GLTyp::AnbotKopf::fromBytes(satz);
                         // Set before the writing starts, so the number is known even if
                         // AnbotSchreiben fails.
                         nummer = kopf.Nr;
                         return D::AnbotSchreiben(root, kopf, d);
                     },
                     // Not for a quote someone holds or that is protected.
                     [](QByteArray& s) {
                         GLTyp::AnbotKopf k = GLTyp::AnbotKopf::fromBytes(s);
                         // False refuses the mark and leaves the record bytes untouched; the quote
                         // stays in the carrier all the same.
                         if (modZk4_01::SatzGesperrt(k.Lock)) return false;
                         zk::SetBit(k.Bit, 1, true);
                         // Replaces just the bytes of the bit field, so the rest of the record
                         // passes through unchanged.
                         s.replace(D::kBit.offset, D::kBit.width, k.Bit);
                         return true;
                     }};
    return TraegerAusgeben(grid, datei, fragen, a);
}

// The counterpart for reading: TraegerEinlesen receives the check of the whole carrier and
// AnbotEinlesen for the single quote.
TraegerImport AnboteImportieren(const QString& datei, bool ueberschreiben, zk::Interaction& fragen) {
    namespace D = AnbotDatentraegerDetail;
    TraegerEingabe e{TraegerArt::Anbote, QStringLiteral(".Z5A"),
                     [](pugi::xml_node wurzel, TraegerDateien& d) {
                         // The check is given the same default options that AnbotEinlesen starts
                         // from, so both measure the carrier's options against the same list.
                         return TraegerPruefen(wurzel, TraegerArt::Anbote, D::NeueOptionen(d));
                     },
                     D::AnbotEinlesen};
    return TraegerEinlesen(datei, ueberschreiben, fragen, e);
}

}  // namespace zk::deliverynotes
