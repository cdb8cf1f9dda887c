/*
 * Builds the list of merge fields for one mask of field groups, each field with id, caption,
 * placeholder, value and group mark. Bauen sizes the list with Anzahl and then runs one builder
 * function per mask constant in a fixed order, which is also the order of the list. The builders
 * append to that one list and take their values from the current project, the user's settings, the
 * header records and the context handed in. Captions and placeholders come mostly from the text
 * catalogue by number. Some fields go out with an empty value and Aktualisieren set to 1.
 */
#include "textserver/core/TXFelder.h"

#include <type_traits>

#include <QDate>

#include "addresses/core/ADRV3Cls.h"
#include "base/core/CurrentProject.h"
#include "base/core/LanguageSettings.h"
#include "base/core/NumberSettings.h"
#include "base/core/ProgramIdentity.h"
#include "base/core/TextCatalogue.h"
#include "base/platform/Registry.h"
#include "base/records/BillOfQuantitiesRecords.h"
#include "textserver/core/TXLVKopf.h"
#include "textserver/core/TXWerte.h"
#include "ui/core/InputMaskRules.h"

namespace zk::textserver::TXFelder {

namespace TXFelderDetail {

QString T(int nummer) { return zk::Txt(nummer); }
QString Zahl(int n) { return QString::number(n); }
// Pads with a zero to two digits: 7 gives "07", 12 stays "12".
QString Zwei(int n) { return QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0')); }

// Reads a value of the current user below the program's common key. The default handed over is an
// invalid QVariant, whose text is the empty string.
QString Benutzerwert(const QString& name) {
    return BIBModul01::Reg_GetValue(BIBModul01::HKEY_CURRENT_USER, zk::programIdentity().gCommonKey, name,
                                    QVariant())
        .toString();
}

// An amount in the bill-of-quantities form; the general form while that is not set.
QString LVBetrag(double wert) {
    const QString& format = zk::numberSettings().gFmtLVBetragLeer;
    return format.isEmpty() ? QString::number(wert) : InputMaskRules::FormatZahl(wert, format);
}

// The German weekday of a date text: "24.12.2024" gives "Dienstag". The form with a four-digit
// year is tried first, then the one with two digits; text that fits neither gives an empty string,
// so a free-text deadline does no harm.
QString Wochentag(const QString& text) {
    QDate d = QDate::fromString(text, QStringLiteral("d.M.yyyy"));
    if (!d.isValid()) d = QDate::fromString(text, QStringLiteral("d.M.yy"));
    if (!d.isValid()) return {};
    static const char* const kTage[] = {"Montag",  "Dienstag", "Mittwoch", "Donnerstag",
                                        "Freitag", "Samstag",  "Sonntag"};
    // Qt counts the days from 1 for Monday to 7 for Sunday, hence the minus one. The table must
    // keep that order.
    return QString::fromUtf8(kTage[d.dayOfWeek() - 1]);
}

// The group mark: the bits 2 and 4 of the mask, with or without its high part.
qint32 Gruppenmarke(qint32 aktion, bool mitHohemTeil) {
    // Mask 19 (16 + 2 + 1) gives 2 and mask 21 (16 + 4 + 1) gives 4; a mask with neither bit gives
    // 0 unless the high part is added.
    qint32 m = (aktion & 2) | (aktion & 4);
    // One set bit of the high part is enough to mark the field with all of kHoheBits.
    if (mitHohemTeil && (aktion & kHoheBits)) m |= kHoheBits;
    return m;
}

// Appends fields to a list that it only refers to, so the list must outlive it. Since nothing is
// buffered here, other code may append to the same list in between without upsetting the order.
class Bau {
public:
    explicit Bau(QList<FeldV3>& out) : out_(out) {}
    void add(int id, const QString& name, const QString& platzhalter, const QString& wert, qint32 gruppen,
             qint32 aktualisieren = 0) {
        FeldV3 f;
        // Ids are narrowed to 16 bits, so a new id must not exceed 32767.
        f.Id = qint16(id);
        f.Typ = 16;
        f.Name = name;
        f.Wert = wert;
        f.Platzhalter = platzhalter;
        f.Gruppen = gruppen;
        f.Aktualisieren = aktualisieren;
        out_.append(std::move(f));
    }

private:
    QList<FeldV3>& out_;
};

void Absender(Bau& b, const ADRV3Cls& adr) {
    // Minus one has all bits set, which puts these fields in every group.
    const qint32 g = -1;
    const auto& id = zk::programIdentity();
    b.add(7, T(6445), T(24325), id.gFirma, g);
    b.add(2, T(16405), T(24330), zk::currentProject().gProjekt, g);
    const LVKopf& lv = zk::currentProject().gLVKopf;
    b.add(3, T(16410), T(24335), lv.nummer, g);
    b.add(4, T(7170) + QStringLiteral(" 1"), T(24340), zk::currentProject().gLVBez1, g);
    b.add(5, T(7170) + QStringLiteral(" 2"), T(24345), zk::currentProject().gLVBez2, g);
    b.add(6, T(1590), T(24350), zk::currentProject().gLVGewerk.trimmed(), g);
    b.add(8, T(16415), T(24355), id.glUsr, g);
    b.add(9, T(16315), T(24360), id.gInstallationsKennung, g);
    b.add(11, T(34790), T(43415), Benutzerwert(QStringLiteral("UsrName")), g);
    for (int n = 1; n <= 5; ++n)
        b.add(11 + n, T(34795) + QLatin1Char(' ') + Zahl(n),
              QStringLiteral("{ ") + T(43430) + Zahl(n) + QLatin1Char('}'),
              Benutzerwert(QStringLiteral("UsrAdr") + Zahl(n)), g);
    b.add(17, T(34800), T(43420), Benutzerwert(QStringLiteral("UserEmail")), g);
    const QString heim = zk::languageSettings().Länderkennung;
    QString anderer;
    // Without a home country the name lookup is skipped and the value stays empty. The third
    // argument of the lookup is needed for the call, but its content is not used afterwards.
    b.add(18, T(34805), T(43425), heim.isEmpty() ? QString() : adr.GetLänderCodeName(1, heim, anderer), g);
}

using Kopf = GLTyp::LVKopfSatz;
using Beurteilung = GLTyp::LVBeurteilungsSatz;
using Rechnung = GLTyp::LVRechnungsSatz;
using Summen = GLTyp::LVRechnungsSummenSatz;
using Zuschlag = GLTyp::LVZuschlagSatz;
using Austausch = GLTyp::LVAustauschSatz;

// An amount of header record `Satz` in the bill-of-quantities form.
template <class Satz>
QString Betrag(const TXLVKopf& kopf, std::type_identity_t<TXLVKopf::Feld<Satz>> f) {
    // The type_identity_t keeps f out of template deduction, so each call has to name its record,
    // as in Betrag<Zuschlag>(kopf, "Netto"), and the literal is converted to a field of just that
    // record.
    return LVBetrag(kopf.betrag<Satz>(f));
}

// Appends 20 pairs of fields, found through the pointer in the header record. Pair n takes the ids
// 1500 + 2(n - 1) and the one after it: pair 1 has 1500 and 1501, pair 20 has 1538 and 1539.
void Zusatzfelder(Bau& b, const TXLVKopf& kopf) {
    const auto felder = TXLVKopf::Zusatzfelder(kopf.zahl<Kopf>("PtrZusatzfelder"));
    for (int n = 1; n <= 20; ++n) {
        // The number in the placeholder is padded ("07"), while the caption shows it plain ("7").
        // Both fields of a pair share this start and differ in the text that follows it.
        const QString vorne = QLatin1Char('{') + T(16310) + Zwei(n);
        b.add(1500 + 2 * (n - 1), T(24365) + QLatin1Char(' ') + Zahl(n), vorne + T(24370) + QLatin1Char('}'),
              felder[n - 1].first, 16);
        b.add(1501 + 2 * (n - 1), T(24885) + QLatin1Char(' ') + Zahl(n), vorne + T(11965) + QLatin1Char('}'),
              felder[n - 1].second, 16);
    }
}

void Zuschlaege(Bau& b, qint32 aktion, const TXFelderKontext& k) {
    // Only the bits 2 and 4 count here; the high part of the mask is left out, unlike in LV,
    // Ausschreibung and Abrechnung.
    const qint32 g = Gruppenmarke(aktion, false);
    QString namen, prozente, betraege;
    TXWerte::ZuschlagListe(k.abfWrapper, namen, prozente, betraege);
    // With isLeerLV set only the amounts are blanked; names and percentages are still handed over.
    if (k.isLeerLV) betraege.clear();
    const QString stern = QStringLiteral(" *");
    b.add(553, T(49320) + stern, T(49335), namen, g);
    b.add(554, T(49325) + stern, T(49340), prozente, g);
    b.add(555, T(49330) + stern, T(49345), betraege, g);
}

// One role of the bill of quantities: creator, awarding office or client.
struct Rolle {
    int nameText;
    const char* etikett;      // the A 2063 role label
    const char* ersteZeile;   // "Name" or "Name 1"
    const char* zweiteZeile;  // "Nachname" or "Name 2"
    const char* landZeile;    // "Länderkennung" or "Länderkürzel"
    int ids[11];              // index 1..6 lines, 7 country, 8 customer no, 8 match, 8 VAT id, block
    // Text numbers running parallel to ids: entry i is the placeholder of the field ids[i]. Both
    // arrays must keep the same order.
    int platzhalter[11];
    int blockName;
};

// Appends the eleven fields of one role. The address lines count from 1 and the arrays from 0, so
// ids[0] belongs to z[1]. Country name, customer number, VAT id and block are derived: the country
// from z[7], the two numbers from the match code in z[8], the block from the whole address.
void RolleAnhaengen(Bau& b, const Rolle& r, qint32 g, const ADRV3Cls& adr) {
    TXWerte::Adresszeilen z;  // nothing fills these: every value is that of an empty address
    const QString n = T(r.nameText);
    // Closes the bracket opened by the caption before it and opens the next, so a caption using it
    // must end with a bracket of its own: " 1 (… 1), A2063: LV Ersteller (Name)". The labels
    // contain umlauts and are therefore read as UTF-8.
    const QString a2063 = QStringLiteral("), A2063: ") + QString::fromUtf8(r.etikett) + QStringLiteral(" (");
    const QString name1 = QStringLiteral(" (") + T(1005);
    b.add(r.ids[0],
          n + QStringLiteral(" 1") + name1 + QStringLiteral(" 1") + a2063 + QString::fromUtf8(r.ersteZeile) +
              QLatin1Char(')'),
          T(r.platzhalter[0]), z[1], g);
    b.add(r.ids[1],
          n + QStringLiteral(" 2") + name1 + QStringLiteral(" 2") + a2063 + QString::fromUtf8(r.zweiteZeile) +
              QLatin1Char(')'),
          T(r.platzhalter[1]), z[2], g);
    b.add(r.ids[2], n + QStringLiteral(" 3 (") + T(3535) + QLatin1Char(')'), T(r.platzhalter[2]), z[3], g);
    b.add(r.ids[3], n + QStringLiteral(" 4 (") + T(3530) + a2063 + QStringLiteral("Straße)"),
          T(r.platzhalter[3]), z[4], g);
    b.add(r.ids[4], n + QStringLiteral(" 5 (") + T(3540) + a2063 + QStringLiteral("PLZ/Ort)"),
          T(r.platzhalter[4]), z[5], g);
    b.add(r.ids[5], n + QStringLiteral(" 6") + name1 + QStringLiteral(" 3)"), T(r.platzhalter[5]), z[6], g);
    b.add(r.ids[6],
          n + QStringLiteral(" 7 (") + T(15165) + a2063 + QString::fromUtf8(r.landZeile) + QLatin1Char(')'),
          T(r.platzhalter[6]), TXWerte::LandName(adr, z[7]), g);
    b.add(r.ids[7], n + QLatin1Char(' ') + T(6105), T(r.platzhalter[7]), TXWerte::KdNrVonMatch(z[8]), g);
    b.add(r.ids[8], n + QLatin1Char(' ') + T(5115), T(r.platzhalter[8]), z[8], g);
    b.add(r.ids[9], n + QLatin1Char(' ') + T(16425), T(r.platzhalter[9]), TXWerte::UIDNrVonMatch(z[8]), g);
    b.add(r.ids[10], T(r.blockName), T(r.platzhalter[10]), TXWerte::AdressBlock(adr, z), g);
}

void LV(Bau& b, qint32 aktion, const ADRV3Cls& adr) {
    const qint32 g = Gruppenmarke(aktion, true);
    const auto& kopf = zk::currentProject().gLVKopf;
    b.add(500, T(16450), T(24375), kopf.waehrung, g);
    b.add(527, T(24380), T(24385), kopf.umrechnungsWaehrung, g);
    // This amount has a fixed form with two decimals and does not follow the number settings as
    // LVBetrag does.
    b.add(518, T(16475), T(24390), InputMaskRules::FormatZahl(kopf.betrag, QStringLiteral("#,0.00")), g);
    b.add(502, T(3445), T(24395), kopf.kopfText, g);

    // The order of the rows is the order of the roles in the field list. A further role needs
    // eleven unused ids and as many placeholder texts, and the count for kLV in Anzahl has to grow
    // by eleven.
    static const Rolle kRollen[] = {
        {3710,
         "LV Ersteller",
         "Name",
         "Nachname",
         "Länderkennung",
         {503, 504, 505, 506, 507, 538, 541, 544, 547, 550, 556},
         {24400, 24405, 24410, 24415, 24420, 24421, 24422, 45990, 46005, 46010, 49355},
         49350},
        {3715,
         "Vergebende Stelle",
         "Name 1",
         "Nachname",
         "Länderkürzel",
         {508, 509, 510, 511, 512, 539, 542, 545, 548, 551, 557},
         {24425, 24430, 24435, 24440, 24445, 24446, 24447, 45995, 46015, 46020, 49365},
         49360},
        {24450,
         "Auftraggeber",
         "Name 1",
         "Name 2",
         "Länderkürzel",
         {528, 529, 530, 531, 532, 540, 543, 546, 549, 552, 558},
         {24455, 24460, 24465, 24470, 24475, 24476, 24477, 46000, 46025, 46030, 49375},
         49370},
    };
    for (const Rolle& r : kRollen) RolleAnhaengen(b, r, g, adr);

    TXWerte::Adresszeilen bieter;
    b.add(560, QStringLiteral("A2063: ") + T(49380), T(49385), TXWerte::AdressBlock(adr, bieter), g);
    b.add(561, QStringLiteral("Bieteradresse 1, A2063: Bieter (Name)"), QStringLiteral("{BIADR 1}"),
          bieter[1], g);
    b.add(562, QStringLiteral("Bieteradresse 2, A2063: Bieter/Kontaktperson (Vorname + Name)"),
          QStringLiteral("{BIADR 2}"), bieter[2], g);
    b.add(563, QStringLiteral("Bieteradresse 4, A2063: Bieter (Straße)"), QStringLiteral("{BIADR 4}"),
          bieter[4], g);
    b.add(564, QStringLiteral("Bieteradresse 5, A2063: Bieter (PLZ/Ort)"), QStringLiteral("{BIADR 5}"),
          bieter[5], g);
    b.add(565, QStringLiteral("Bieteradresse 7, A2063: Bieter (Länderkürzel)"), QStringLiteral("{BIADR 7}"),
          bieter[7], g);
}

void Ausschreibung(Bau& b, qint32 aktion, const TXLVKopf& kopf) {
    // Amounts that a bill has too are marked with this mask-dependent group; fields of the tender
    // alone carry the fixed group 2.
    const qint32 m = Gruppenmarke(aktion, true);
    b.add(1005, T(3450), T(24480), kopf.text<Kopf>("Angebotsnummer"), 2);
    b.add(1003, T(16515), T(24485), kopf.text<Kopf>("Angebotsfrist"), 2);
    // The ids 516, 517, 501, 519 and 525 are used by Abrechnung as well, with the same captions
    // and placeholders. Here they are filled from the surcharge record, there from the invoice
    // record, so a template can keep its placeholders for both.
    b.add(516, T(16465), T(24490), Betrag<Zuschlag>(kopf, "Netto"), m);
    b.add(517, T(16470), T(24495), Betrag<Zuschlag>(kopf, "MitNachlass"), m);
    b.add(501, T(16455), T(24500), Betrag<Zuschlag>(kopf, "Brutto"), m);
    b.add(1002, T(16510), T(24505), Betrag<Zuschlag>(kopf, "Alternativen"), 2);
    b.add(519, T(11730), T(24510), Betrag<Zuschlag>(kopf, "Nachlass"), m);
    b.add(525, T(11735), T(24515), Betrag<Zuschlag>(kopf, "Umsatzsteuer"), m);
    // The total stays empty for a record of the kind "B"; for other kinds it is formatted with a
    // fixed pattern, not with the one from the number settings.
    const QString wert1001 =
        kopf.text<Zuschlag>("Art") == QLatin1String("B")
            ? QString()
            : InputMaskRules::FormatZahl(kopf.betrag<Zuschlag>("Gesamt"), QStringLiteral("#,0.00;;\\ \\"));
    b.add(1001, T(16505), T(24520), wert1001, 2);
    b.add(1004, T(16520), T(24525), kopf.text<Kopf>("Zuschlagsfrist"), 2);
    b.add(1006, T(6520), T(43380), QString(), 2);
    b.add(1007, T(26355), T(43385), kopf.text<Beurteilung>("BVNummer"), 2);
    b.add(1008, T(26360), T(43390), kopf.text<Beurteilung>("BVPlz"), 2);
    b.add(1009, T(18365), T(43395), kopf.text<Beurteilung>("Bauherr"), 2);
    b.add(1010, T(26365), T(43400), kopf.text<Beurteilung>("BauherrNummer"), 2);
    b.add(1011, T(26370), T(43405), kopf.text<Beurteilung>("BauherrPlz"), 2);
    b.add(1012, T(18367), T(43410), kopf.text<Beurteilung>("Bauort"), 2);
    b.add(1013, T(46320), T(46330), kopf.text<Austausch>("NUProjekt"), 2);
    b.add(1014, T(46335), T(46340), kopf.text<Austausch>("NUBauvorhaben"), 2);
    b.add(1015, T(46345), T(46350), kopf.text<Austausch>("NUAbgabetermin"), 2);
    // Derived from the same deadline text as field 1015, so it is empty whenever that text is no
    // readable date.
    b.add(1016, QStringLiteral("Abgabetermin (Wochentag) der Nachunternehmerverwaltung"),
          QStringLiteral("{Abgabetermin-NU-Wochentag}"), Wochentag(kopf.text<Austausch>("NUAbgabetermin")),
          2);
    b.add(1017, QStringLiteral("aktuelles Gewerk der Nachunternehmerverwaltung"),
          QStringLiteral("{aktuelles Gewerk-NU}"), kopf.text<Austausch>("NUGewerk").trimmed(), 2);
}

// The invoice's number, date and text and the order's number and date.
void Abrechnungskopf(Bau& b, const TXLVKopf& kopf, qint32 g) {
    b.add(513, T(11835), T(24565), kopf.text<Rechnung>("RechnungsNr"), g);
    b.add(514, T(11840), T(24570), kopf.text<Rechnung>("ReKennung"), g);
    b.add(515, T(16460), T(24575), kopf.text<Rechnung>("Rechnungstext"), g);
    b.add(533, T(24580), T(24585), kopf.text<Summen>("Auftragsnummer"), g);
    b.add(534, T(24590), T(24595), kopf.text<Summen>("Auftragsdatum"), g);
}

void Abrechnung(Bau& b, qint32 aktion, const TXLVKopf& kopf, const TXFelderKontext& k) {
    const qint32 m = Gruppenmarke(aktion, true);
    QString namen, prozente, betraege;
    // The call fills three lists, but only the amounts become a field here, number 559.
    TXWerte::ZuschlagListeK(k.abfWrapperK, namen, prozente, betraege);
    b.add(516, T(16465), T(24490), Betrag<Rechnung>(kopf, "Netto"), m);
    b.add(535, T(16467), T(24530), Betrag<Summen>(kopf, "NettoOhneVorleistungen"), m);
    b.add(501, T(16455), T(24500), Betrag<Rechnung>(kopf, "Brutto"), m);
    b.add(517, T(16470), T(24495), Betrag<Rechnung>(kopf, "MitNachlass"), m);
    b.add(519, T(11730), T(24510), Betrag<Rechnung>(kopf, "Nachlass"), m);
    b.add(525, T(11735), T(24515), Betrag<Rechnung>(kopf, "Umsatzsteuer"), m);
    b.add(520, T(16480), T(24535), Betrag<Rechnung>(kopf, "Anzahlungen"), 4);
    b.add(536, T(16482), T(24540), Betrag<Summen>(kopf, "AnzahlungenBrutto"), 4);
    b.add(523, T(16495), T(24545), Betrag<Rechnung>(kopf, "Deckungsruecklass"), 4);
    b.add(526, T(11736), T(24550), Betrag<Rechnung>(kopf, "UmsatzsteuerBetrag"), 4);
    b.add(521, T(16485), T(24555), Betrag<Rechnung>(kopf, "Abzuege"), 4);
    b.add(522, T(16490), T(24560), Betrag<Rechnung>(kopf, "Haftruecklass"), 4);
    Abrechnungskopf(b, kopf, 4);
    // Fields 524 and 537 go out empty with Aktualisieren 1, since their content is a table that
    // TXAllgCls::LVTabelle supplies at the place of the field.
    b.add(524, T(16500), T(24600), QString(), 4, 1);
    b.add(537, T(16502), T(24605), QString(), 4, 1);
    b.add(559, T(49390), T(49395), betraege, m);
    static constexpr TXLVKopf::Feld<Summen> kTeilbetraege[] = {
        "Teilbetrag1", "Teilbetrag2", "Teilbetrag3", "Teilbetrag4", "Teilbetrag5",
        "Teilbetrag6", "Teilbetrag7", "Teilbetrag8", "Teilbetrag9",
    };
    // Part amount n has id 565 + n, and its two texts lie side by side, placeholder first: n = 1
    // is field 566 with caption 50891 and placeholder 50890, n = 9 is field 574 with 50931 and
    // 50930. The bound must match the length of kTeilbetraege.
    for (int n = 1; n <= 9; ++n)
        b.add(565 + n, T(50886 + 5 * n), T(50885 + 5 * n), Betrag<Summen>(kopf, kTeilbetraege[n - 1]), m);
}

void Adresse(Bau& b, const TXFelderKontext& k) {
    // Address values are left empty here in either case; the flag is 1 in normal use and 0 while
    // sbDruckAktiv is set.
    const qint32 akt = k.sbDruckAktiv ? 0 : 1;
    const QString adr = QLatin1Char(' ') + T(16420);
    const QString leer;
    b.add(2000, T(5115) + adr, T(24610), leer, 8, akt);
    b.add(2001, T(6105) + adr, T(24615), leer, 8, akt);
    b.add(2002, T(16425) + adr, T(24620), leer, 8, akt);
    b.add(2003, T(5105) + adr, T(24625), leer, 8, akt);
    b.add(2004, QStringLiteral("1.") + T(1005) + adr, T(24630), leer, 8, akt);
    b.add(2005, QStringLiteral("2. ") + T(1005) + adr, T(24635), leer, 8, akt);
    b.add(2006, QStringLiteral("3. ") + T(1005) + adr, T(24640), leer, 8, akt);
    b.add(2007, T(3530) + adr, T(24645), leer, 8, akt);
    b.add(2008, T(3535) + adr, T(24650), leer, 8, akt);
    // The ids need not rise: 2025 stands here and 2024 after 2018, so the position in the list
    // must not be worked out from the id.
    b.add(2025, T(31070), T(32170), leer, 8, akt);
    b.add(2009, T(5860) + adr, T(24655), leer, 8, akt);
    b.add(2010, T(5855) + adr, T(24660), leer, 8, akt);
    b.add(2011, QStringLiteral("1. ") + T(16430) + adr, T(24665), leer, 8, akt);
    b.add(2012, QStringLiteral("2. ") + T(16430) + adr, T(24670), leer, 8, akt);
    b.add(2013, T(16435) + adr, T(24675), leer, 8, akt);
    b.add(2017, T(24680), T(24685), leer, 8, akt);
    b.add(2018, T(24690), T(24695), leer, 8, akt);
    b.add(2024, QStringLiteral("2. ") + T(24690), T(24696), leer, 8, akt);
    b.add(2019, T(24700), T(24710), leer, 8, akt);
    b.add(2020, T(24705), T(24715), leer, 8, akt);
}

void FreieDruckVars(QList<FeldV3>& out) {
    QList<FeldV3> vars;
    ADRV3Cls::InitFreieDruckVars(vars);  // entries 1..AnzFreieDruckVars
    // Entry 0 is not a field and is skipped. The loop stops at the shorter of list and declared
    // number, so a short list is not read past its end. The entries are complete fields already
    // and bypass Bau.
    for (qsizetype i = 1; i < vars.size() && i <= ADRV3Cls::AnzFreieDruckVars(); ++i) out.append(vars[i]);
}

// Appends the fields 3000 to 3016. The placeholder texts run evenly in steps of 5 from 24800 to
// 24880, but the captions do not, because fields 3010 and 3011 share one text and are told apart
// by " 1" and " 2".
void Felder3000(Bau& b) {
    for (int i = 0; i <= 16; ++i) {
        QString name;
        if (i < 10)
            name = T(24720 + 5 * i);
        else if (i == 10 || i == 11)
            name = T(24770) + (i == 10 ? QStringLiteral(" 1") : QStringLiteral(" 2"));
        else
            name = T(24775 + 5 * (i - 12));
        b.add(3000 + i, name, T(24800 + 5 * i), QString(), 0x80);
    }
}

}  // namespace TXFelderDetail

// The number of fields that Bauen appends for a mask; sender and address together give 16 + 20 =
// 36. Each figure repeats the number of add calls in its builder, so both must be changed
// together. For the free print variables it is the declared number, which the list may fall short
// of.
qint16 Anzahl(qint32 aktion) {
    int n = 0;
    if (aktion & kAbsender) n += 16;
    if (aktion & kZusatzfelder) n += 40;
    if (aktion & kZuschlaege) n += 3;
    if (aktion & kLV) n += 43;
    if (aktion & kAusschreibung) n += 22;
    if (aktion & kAbrechnung) n += 29;
    if (aktion & kHoheBits) n += 5;
    if (aktion & kAdresse) n += 20;
    if (aktion & kFreieDruckVars) n += ADRV3Cls::AnzFreieDruckVars();
    if (aktion & k3000) n += 17;
    return qint16(n);
}

QList<FeldV3> Bauen(qint32 aktion, const TXFelderKontext& kontext) {
    namespace D = TXFelderDetail;
    QList<FeldV3> out;
    const qint16 anzahl = Anzahl(aktion);
    // A mask without a known group ends here, before the header records and the address object are
    // created.
    if (anzahl <= 0) return out;
    out.reserve(anzahl);
    const TXLVKopf kopf;
    const ADRV3Cls adr;
    D::Bau b(out);
    if (aktion & kAbsender) D::Absender(b, adr);
    if (aktion & kZusatzfelder) D::Zusatzfelder(b, kopf);
    if (aktion & kZuschlaege) D::Zuschlaege(b, aktion, kontext);
    if (aktion & kLV) D::LV(b, aktion, adr);
    if (aktion & kAusschreibung) D::Ausschreibung(b, aktion, kopf);
    if (aktion & kAbrechnung) D::Abrechnung(b, aktion, kopf, kontext);
    // Masks with the high part get the invoice and order header without the amounts of Abrechnung.
    if (aktion & kHoheBits) D::Abrechnungskopf(b, kopf, kHoheBits);
    if (aktion & kAdresse) D::Adresse(b, kontext);
    // Writes to the list directly, not through b; both append to the same list, so these fields
    // still land between the address and the 3000 group.
    if (aktion & kFreieDruckVars) D::FreieDruckVars(out);
    if (aktion & k3000) D::Felder3000(b);
    return out;
}

}  // namespace zk::textserver::TXFelder
