// The delivery-note runs of the data carrier (Datentraeger.h).
#include <QFileInfo>

#include <vector>

#include "base/core/AnsiCodec.h"
#include "base/core/QuickPak.h"
#include "base/core/TextCatalogue.h"
#include "base/core/TextUtil.h"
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
#include "documents/core/KopfDefaults.h"
#include "documents/core/ListenSuche.h"
#include "documents/core/Positionen.h"
#include "grid/core/GridModel.h"

namespace zk::deliverynotes {

namespace LiefDatentraegerDetail {

constexpr qint16 kSchluessel = 104;
// The order here is the element order on the carrier, and NoteEinlesen reads by place: these 27
// names are children 0 to 26, Dat is 27, the four of kKopfTexte2 are 28 to 31, Bit is 32 and the
// positions begin at 33. These places stand as literals in NoteEinlesen, so a name added or
// removed here means changing them too, along with the order the check expects.
const char* const kKopfTexte[] = {"Nr",    "AKdNr", "AAdr1",   "AAdr2", "AAdr3",   "AStr",  "APlz",
                                  "AOrt1", "AOrt2", "ALandID", "EKdNr", "EAdr1",   "EAdr2", "EAdr3",
                                  "EStr",  "EPlz",  "EOrt1",   "EOrt2", "ELandID", "RKdNr", "RAdr1",
                                  "RAdr2", "RAdr3", "RStr",    "RPlz",  "ROrt1",   "ROrt2"};
const char* const kKopfTexte2[] = {"Vers", "Bearb", "Baust", "ReNr"};
// Fourteen blanks, handed with the same 135 and "t" to TextLesen and TextSchreiben; the arguments
// must stay alike on both sides.
const QString t14(14, QLatin1Char(' '));

std::span<const GLTyp::FieldInfo> Felder() { return GLTyp::LieferscheinKopf::kFields; }

// The note element of header `kopf` with its lines; false when a chain failed.
bool NoteSchreiben(pugi::xml_node root, const GLTyp::LieferscheinKopf& kopf, TraegerDateien& d) {
    const QByteArray b = kopf.toBytes();
    pugi::xml_node e = root.append_child("Lieferschein");
    for (const char* n : kKopfTexte) Element(e, n, FeldText(b, Felder(), n));
    Element(e, "Dat", DatumText(kopf.Dat));
    for (const char* n : kKopfTexte2) Element(e, n, FeldText(b, Felder(), n));
    Element(e, "Bit", BitText(kopf.Bit));
    // A header without positions is still a complete note: the element ends after Bit, and on
    // import the loop from child 33 then has nothing to do.
    if (kopf.PtrPos <= 1) return true;
    QList<GLTyp::PosSatz> pos;
    if (!PositionenLesen(d, "L", kopf.Nr, kopf.PtrPos, pos)) return false;
    // Entry 0 is a placeholder, so two positions come as a list of three and the loop takes 1 and
    // 2. NoteEinlesen puts the same blank entry in front.
    for (int i = 1; i < pos.size(); ++i) {
        const GLTyp::PosSatz& p = pos.at(i);
        // The six elements up to RTFText are read back as f[0] to f[5] and the calculation lines
        // from f[6] on, so their order is part of the format.
        pugi::xml_node z = e.append_child("Folgedaten");
        Element(z, "ZTyp", p.ZTyp);
        Element(z, "ArtNr", p.ArtNr);
        Element(z, "ArtBez", p.ArtBez);
        Element(z, "Mg", ZahlText(p.Mg));
        Element(z, "Eh", p.EH);
        QString text;
        if (!TextLesen(d, p.PtrTx, 135, "t", t14, text)) return false;
        Element(z, "RTFText", text);
        QList<RechenZeile> rechnung;
        if (!RechnungLesen(d, p.PtrMg, "m", rechnung)) return false;
        for (const RechenZeile& r : rechnung) {
            pugi::xml_node h = z.append_child("Hilfsberechnung");
            // The formula as stored, blanks and all.
            zk::xml::SetXmlText(h.append_child("Ansatz"), r.ansatz);
            Element(h, "Erg", ZahlText(r.ergebnis));
        }
    }
    return true;
}

// Text or comment nodes between two elements are left out, so they do not shift the places
// NoteEinlesen relies on.
std::vector<pugi::xml_node> Kinder(const pugi::xml_node& n) {
    std::vector<pugi::xml_node> k;
    for (pugi::xml_node c = n.first_child(); c; c = c.next_sibling())
        if (c.type() == pugi::node_element) k.push_back(c);
    return k;
}

// One checked note element into the project.
Geschrieben NoteEinlesen(const pugi::xml_node& note, bool ueberschreiben, TraegerDateien& d,
                         QString& nummer) {
    // No index below is checked against the size: kinder.front(), kinder[32], f[5] and h[0] rest
    // on TraegerPruefen having passed the carrier first.
    const std::vector<pugi::xml_node> kinder = Kinder(note);
    QString key = zk::UpperTbl(zk::xml::XmlText(kinder.front()).trimmed());
    qint32 letzter = 0, satzNr = 0;
    bool gefunden = false;
    if (!BIBModul01::DB_Seek(key, letzter, kSchluessel, d.kopf.nr, satzNr, gefunden))
        return Geschrieben::Fehler;
    // Set before the skip, so the caller also gets the number of a note passed over; after a
    // failed seek it stays as the caller had it.
    nummer = zk::QPRTrim(key);
    if (gefunden && !ueberschreiben) return Geschrieben::Uebersprungen;
    // A new note starts as a new header (today's date); one overwritten is
    // rebuilt from the carrier alone.
    GLTyp::LieferscheinKopf kopf;
    if (gefunden)
        modZk4_01::LieferscheinKopfLeeren(kopf);
    else
        kopf = GLTyp::LieferscheinKopf::fromBytes(
            modZk4_01::NeuerDokumentKopf(*modZk4_01::DokumentArtVon(modZk4_01::DokumentArt::Lieferschein),
                                         key)
                .bytes());
    // FeldSetzen works on the bytes by field name. The struct is rebuilt from them before Nr, Dat
    // and Bit are set directly, since the rebuild would overwrite those.
    QByteArray b = kopf.toBytes();
    // The header by place: the check has seen the table's elements there.
    for (size_t k = 1; k < 27; ++k) FeldSetzen(b, Felder(), kKopfTexte[k], zk::xml::XmlText(kinder[k]));
    // Child 27 is Dat and is left out here: k = 0 sets Vers from child 28, k = 3 sets ReNr from
    // child 31.
    for (size_t k = 0; k < 4; ++k) FeldSetzen(b, Felder(), kKopfTexte2[k], zk::xml::XmlText(kinder[28 + k]));
    kopf = GLTyp::LieferscheinKopf::fromBytes(b);
    // The field loop starts at child 1, so the number is set here, in its upper-cased form instead
    // of the carrier's spelling.
    kopf.Nr = key;
    // A date that does not convert leaves the one already in the header: today's for a new note,
    // the cleared one for an overwritten note.
    if (const std::optional<qint32> tag = DatumLesen(zk::xml::XmlText(kinder[27]))) kopf.Dat = *tag;
    BitsSetzen(kopf.Bit, zk::xml::XmlText(kinder[32]));

    QList<GLTyp::PosSatz> pos{GLTyp::PosSatz{}};
    for (size_t k = 33; k < kinder.size(); ++k) {
        const std::vector<pugi::xml_node> f = Kinder(kinder[k]);
        GLTyp::PosSatz p;
        modZk4_01::PositionLeeren(p);
        p.ZTyp = zk::xml::XmlText(f[0]);
        p.ArtNr = zk::xml::XmlText(f[1]);
        p.ArtBez = zk::xml::XmlText(f[2]);
        p.Mg = ZahlLesen(zk::xml::XmlText(f[3])).value_or(0);
        p.EH = zk::xml::XmlText(f[4]);
        // The text and calculation chains are written first because p must hold their pointers
        // before the positions are stored; PositionenSchreiben in turn sets kopf.PtrPos before the
        // header is filed. A failure on the way returns before KopfAblegen, so the header is not
        // filed.
        if (!TextSchreiben(d, 135, "t", t14, zk::xml::XmlText(f[5]), p.PtrTx)) return Geschrieben::Fehler;
        QList<RechenZeile> rechnung;
        for (size_t j = 6; j < f.size(); ++j) {
            const std::vector<pugi::xml_node> h = Kinder(f[j]);
            // A Hilfsberechnung with an Ansatz alone gets the result 0.
            rechnung.append(
                {zk::xml::XmlText(h[0]), h.size() > 1 ? ZahlLesen(zk::xml::XmlText(h[1])).value_or(0) : 0.0});
        }
        if (!RechnungSchreiben(d, "m", rechnung, p.PtrMg)) return Geschrieben::Fehler;
        // The trip through the bytes cuts or fills the texts to their field widths.
        pos.append(GLTyp::PosSatz::fromBytes(p.toBytes()));
    }
    if (!PositionenSchreiben(d, "L", key, pos, kopf.PtrPos)) return Geschrieben::Fehler;

    // The outcome of the seek goes along, so that the header can replace the record found instead
    // of being added under the same key.
    return KopfAblegen(d, kSchluessel, key, gefunden, satzNr, kopf.toBytes());
}

}  // namespace LiefDatentraegerDetail

TraegerExport LieferscheineExportieren(zk::grid::GridModel& grid, const QString& datei,
                                       zk::Interaction& fragen) {
    namespace D = LiefDatentraegerDetail;
    TraegerAusgabe a{QStringLiteral("Zk4_6_XmlStamm_LS.XML"),
                     "Lieferscheine",
                     QStringLiteral(".Z5L"),
                     D::kSchluessel,
                     [](pugi::xml_node root, const QByteArray& satz, TraegerDateien& d, QString& nummer) {
                         const GLTyp::LieferscheinKopf kopf = GLTyp::LieferscheinKopf::fromBytes(satz);
                         nummer = kopf.Nr;
                         return D::NoteSchreiben(root, kopf, d);
                     },
                     [](QByteArray& s) {
                         GLTyp::LieferscheinKopf k = GLTyp::LieferscheinKopf::fromBytes(s);
                         zk::SetBit(k.Bit, 1, true);
                         constexpr const GLTyp::FieldInfo& kBit =
                             GLTyp::Field<GLTyp::LieferscheinKopf>("Bit");
                         // The bytes of Bit alone are replaced, instead of storing k.toBytes(), so
                         // the rest of the record stays exactly as read.
                         s.replace(kBit.offset, kBit.width, k.Bit);
                         return true;
                     }};
    return TraegerAusgeben(grid, datei, fragen, a);
}

TraegerImport LieferscheineImportieren(const QString& datei, bool ueberschreiben, zk::Interaction& fragen) {
    // The check gets the whole carrier, NoteEinlesen one note at a time and relying on that check.
    // No print option types are handed over, so druckOptionen keeps its empty default.
    TraegerEingabe e{TraegerArt::Lieferscheine, QStringLiteral(".Z5L"),
                     [](pugi::xml_node wurzel, TraegerDateien&) {
                         return TraegerPruefen(wurzel, TraegerArt::Lieferscheine);
                     },
                     LiefDatentraegerDetail::NoteEinlesen};
    return TraegerEinlesen(datei, ueberschreiben, fragen, e);
}

namespace LiefDatentraegerBericht {

// "1 Anbot", "3 Lieferscheine".
QString Anzahl(qsizetype n, TraegerArt art) {
    const bool anbot = art == TraegerArt::Anbote;
    if (n == 1) return anbot ? QStringLiteral("1 Anbot") : QStringLiteral("1 Lieferschein");
    return QString::number(n) + (anbot ? QStringLiteral(" Anbote") : QStringLiteral(" Lieferscheine"));
}

// The blank line goes between two paragraphs, so a report whose first part is empty does not start
// with a gap.
void Absatz(QString& t, const QString& weiter) {
    if (weiter.isEmpty()) return;
    if (!t.isEmpty()) t += QStringLiteral("\n\n");
    t += weiter;
}

}  // namespace LiefDatentraegerBericht

QString ExportBericht(const TraegerExport& e, const QString& datei, TraegerArt art) {
    namespace B = LiefDatentraegerBericht;
    const QString name = QFileInfo(datei).fileName();
    QString t;
    // A failure outranks the saved state, and its text names the notes listed in dokumente, or "-"
    // for none. With neither flag set there is no first paragraph, and the report is empty unless
    // notes could not be marked.
    if (e.fehler)
        t = zk::Txt(99031)
                .replace(QStringLiteral("{1}"), name)
                .replace(QStringLiteral("{2}"),
                         e.dokumente.isEmpty() ? QStringLiteral("-") : e.dokumente.join(u", "));
    else if (e.gespeichert && e.dokumente.isEmpty())
        t = zk::Txt(99091).replace(QStringLiteral("{1}"), name);
    else if (e.gespeichert)
        t = zk::Txt(99090)
                .replace(QStringLiteral("{1}"), name)
                .replace(QStringLiteral("{2}"), B::Anzahl(e.dokumente.size(), art))
                .replace(QStringLiteral("{3}"), e.dokumente.join(u", "));
    if (!e.nichtMarkiert.isEmpty())
        B::Absatz(t, zk::Txt(99032).replace(QStringLiteral("{1}"), e.nichtMarkiert.join(u", ")));
    return t;
}

QString ImportBericht(const TraegerImport& i, const QString& datei, TraegerArt art) {
    namespace B = LiefDatentraegerBericht;
    QString t;
    // The failure is asked first, and its text still names what was read in: two notes give "A1,
    // A2", none gives "-". A run that neither failed nor passed the check gets no first paragraph.
    if (i.fehler)
        t = zk::Txt(99033).replace(QStringLiteral("{1}"),
                                   i.eingelesen.isEmpty() ? QStringLiteral("-") : i.eingelesen.join(u", "));
    else if (i.geprueft)
        t = i.eingelesen.isEmpty()
                ? zk::Txt(99093).replace(QStringLiteral("{1}"), QFileInfo(datei).fileName())
                : zk::Txt(99092)
                      .replace(QStringLiteral("{1}"), QFileInfo(datei).fileName())
                      .replace(QStringLiteral("{2}"), B::Anzahl(i.eingelesen.size(), art))
                      .replace(QStringLiteral("{3}"), i.eingelesen.join(u", "));
    if (!i.uebersprungen.isEmpty())
        B::Absatz(t, zk::Txt(99094).replace(QStringLiteral("{1}"), i.uebersprungen.join(u", ")));
    if (!i.gesperrt.isEmpty())
        B::Absatz(t, zk::Txt(99034).replace(QStringLiteral("{1}"), i.gesperrt.join(u", ")));
    return t;
}

}  // namespace zk::deliverynotes
