/*
 * Turns collected delivery-note lines into invoices, in two runs that share the helpers of
 * LiefToRechLaufDetail. Each run starts its protocol, has the lines collected and sorted into a
 * temporary file, and walks them customer by customer, gathering one Rechnung at a time. For each
 * customer KopfBauen settles number and addresses, and Einfuegen writes positions, journal entry,
 * header and note marks in that order. The detailed run builds the header when an invoice closes,
 * the group-sum run when its block opens, because the number is printed above the lines. A storage
 * failure sets `fehler`, which ends the loop and is reported after it.
 */
#include "deliverynotes/core/LiefToRechLauf.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "addresses/core/ADRV3Cls.h"
#include "base/core/DateUtil.h"
#include "base/core/QuickPak.h"
#include "base/core/TextCatalogue.h"
#include "base/core/TextUtil.h"
#include "base/platform/Interaction.h"
#include "base/platform/Progress.h"
#include "base/records/DocumentRecords.h"
#include "base/records/TakeOverRecords.h"
#include "base/storage/ChainTexts.h"
#include "base/storage/KeyedFile.h"
#include "base/storage/RecordCheck.h"
#include "deliverynotes/core/LiefToRechJournal.h"
#include "deliverynotes/core/LiefToRechKopf.h"
#include "deliverynotes/core/LiefToRechSammeln.h"
#include "documents/core/DokumentArten.h"
#include "documents/core/KopfDefaults.h"
#include "documents/core/Positionen.h"
#include "documents/core/RechnungsNummer.h"
#include "documents/core/VerrechnungsJournal.h"
#include "pricelist/core/clsZk4PreisGrLa.h"
#include "printengine/core/PageHeaderFooter.h"
#include "printengine/core/PrintEngine.h"
#include "printengine/core/PrintSettingsApply.h"
#include "ui/core/InputMaskRules.h"

namespace zk::deliverynotes {

namespace LiefToRechLaufDetail {

constexpr qint16 kLiefSchluessel = 104;
const QString kProzent = QStringLiteral("#,0.00;;\\ \\");

// Formats quantities in the group-sum listing as well as the surcharges.
QString Zahl(double v) { return InputMaskRules::FormatZahl(v, kProzent); }
QString R(const QString& s) { return zk::QPRTrim(s); }

// `text` shortened in the middle ("...") to `breite` in the current font:
// a price list's path keeps its start and its name.
QString ImRaum(const zk::print::PrintEngine& pp, const QString& text, double breite) {
    // Text that fits is returned untouched, so the dots appear only where something was cut.
    if (pp.TextWidth(text) <= breite) return text;
    const QString punkte = QStringLiteral("...");
    // The two kept parts shrink in turn, the back one first on a tie. A text of 7 characters
    // starts at 3 + 4 and is tried as 3 + 3, 3 + 2, 2 + 2 and so on.
    qsizetype vorn = text.size() / 2, hinten = text.size() - vorn;
    QString kurz;
    while (vorn + hinten > 0) {
        if (hinten >= vorn)
            --hinten;
        else
            --vorn;
        kurz = text.left(vorn) + punkte + text.right(hinten);
        if (pp.TextWidth(kurz) <= breite) return kurz;
    }
    // Reached when even the dots are wider than `breite`; the result is then wider than the room
    // asked for.
    return punkte;
}

// Prepares page header and printer settings and then opens the document. On false the runs return
// at once with `gestartet` still false and without calling EndDoc.
bool ProtokollStarten(zk::print::PrintEngine& pp, const QString& titel, const QString& kopfText) {
    QString vorlage, firma, kopf = kopfText, bez1, bez2;
    BIBModul01::DruckKopfVorlage(pp, titel, QStringLiteral("Lieferscheine"), vorlage, firma, kopf, bez1, bez2,
                                 1);
    pp.LeftMargin(0);
    BIBModul01::PPDruckEinstellungen(pp, -1, QString());
    return pp.StartDoc(-1, 1, titel, QStringLiteral("H"), 0);
}

// The run's lines into its take-over file; a message and the protocol
// closed when the file cannot be written.
bool Sammeln(UebernahmeDatei& datei, zk::grid::GridModel& grid, RechnungsLauf& lauf,
             const UebernahmeOptionen& o, zk::print::PrintEngine& pp, LaufErgebnis& ergebnis) {
    // A list that yields no lines is no failure: the file is written with 0 records and the run
    // prints a protocol without invoices.
    if (datei.Schreiben(LieferscheinZeilenSammeln(grid, lauf.dateien, o))) return true;
    ergebnis.fehler = true;
    lauf.fragen.messageBox({zk::Txt(99001), QStringLiteral("Achtung"), zk::MsgStyle::vbExclamation});
    // The runs return directly after a false from here, so the document they started has to be
    // ended at this point.
    pp.EndDoc();
    return false;
}

// A run stopped by a storage failure names the invoices it wrote, and the
// invoice whose notes it could not mark.
void AbbruchMelden(RechnungsLauf& lauf, const LaufErgebnis& ergebnis) {
    // A marking failure has its own message naming the one invoice concerned. The return keeps the
    // general message about the invoices written from following it.
    if (!ergebnis.unmarkiert.isEmpty()) {
        lauf.fragen.messageBox({zk::Txt(99005).replace(QStringLiteral("{1}"), ergebnis.unmarkiert),
                                QStringLiteral("Achtung"), zk::MsgStyle::vbExclamation});
        return;
    }
    const QString rechnungen =
        ergebnis.rechnungen.isEmpty() ? QStringLiteral("-") : ergebnis.rechnungen.join(u", ");
    lauf.fragen.messageBox({zk::Txt(99003).replace(QStringLiteral("{1}"), rechnungen),
                            QStringLiteral("Achtung"), zk::MsgStyle::vbExclamation});
}

// One invoice being collected: its customer, positions (index 1 on) and notes.
struct Rechnung {
    QString kunde;
    // Index 0 is a placeholder that keeps position numbers starting at 1. A heading and one line
    // make a list of size 3 and anzahl() 2.
    QList<GLTyp::PosSatz> positionen{GLTyp::PosSatz{}};
    QStringList lieferscheine;
    int anzahl() const { return int(positionen.size()) - 1; }
    // Puts the placeholder back, without which anzahl() would be -1. `kunde` stays as it is; both
    // runs set it before they append the next position.
    void leeren() {
        positionen = {GLTyp::PosSatz{}};
        lieferscheine.clear();
    }
};

// The round trip through the record's bytes gives the three texts the form they have when read
// from a stored record. Fields the callers set afterwards, such as Mg, EH and the chain pointers,
// do not pass through it.
GLTyp::PosSatz Position(const QString& typ, const QString& artNr, const QString& artBez) {
    GLTyp::PosSatz p;
    modZk4_01::PositionLeeren(p);
    p.ZTyp = typ;
    p.ArtNr = artNr;
    p.ArtBez = artBez;
    return GLTyp::PosSatz::fromBytes(p.toBytes());
}

// Copies a chain within `.Z5F` into new blocks; 0 for none. False when the copy failed.
bool Kopieren(qint32& kopf, qint16 breite, const char* art, qint16 zeilen, const QString& schluessel,
              RechnungsDateien& d) {
    // A head of 0 or below means that the line has no chain. It is brought to 0 and counts as
    // success, so callers need not test the pointer first.
    if (kopf <= 0) {
        kopf = 0;
        return true;
    }
    // On entry `kopf` is the head of the note's own chain. The copy gives the invoice blocks of
    // its own, so that a later change to one document does not reach into the other. Source and
    // target are the same file, hence the local copies of channel and highest block for the source
    // side.
    QString a = QString::fromLatin1(art);
    qint16 quelle = d.folgeKanal;
    qint32 quellHoechster = d.folgeHoechster;
    return zk::ShowMessages(BIBModul01::DB_FolgedatenKopieren(kopf, breite, a, zeilen, schluessel, quelle,
                                                              quellHoechster, schluessel, d.folgeKanal,
                                                              d.folgeHoechster));
}

// Geschrieben: the invoice stands and its notes are marked; MarkenFehler:
// it stands, but a note could not be marked (the journal keeps them).
enum class Schluss { Geschrieben, Verworfen, Fehler, MarkenFehler };

// The header of the invoice for `kunde`: the number checked (and advanced
// once), the defaults, the addresses and the print options. Nothing when
// the number is refused (Verworfen) or the print options failed (Fehler).
struct Kopf {
    // Starts as refused, so the early return on an empty number needs no assignment.
    Schluss stand = Schluss::Verworfen;
    GLTyp::RechnungKopf kopf;
    QString name;  // block R's first line
};

// Works from `lauf.nummer` but leaves it unchanged; Einfuegen moves it on after an insertion. The
// number it then holds is taken, and the check here replaces it with the one after the highest: if
// 100 just went in and is the highest, the next header gets 101. A header that is built but not
// inserted therefore does not use up a number.
Kopf KopfBauen(const QString& kunde, RechnungsLauf& lauf) {
    Kopf k;
    const QString nr = zk::UpperTbl(RechnungsNummerPruefen(lauf.nummer, lauf.dateien, lauf.fragen));
    if (nr.isEmpty()) return k;
    k.kopf = GLTyp::RechnungKopf::fromBytes(
        modZk4_01::NeuerDokumentKopf(*modZk4_01::DokumentArtVon(modZk4_01::DokumentArt::Rechnung), nr)
            .bytes());
    k.kopf.Nr = nr;
    // This already writes the print-options chain, so a failure here is a storage failure that
    // stops the run, unlike a refused number, which costs just this one invoice.
    if (!RechnungsadresseSetzen(k.kopf, kunde, lauf.adressen, lauf.dateien, lauf.fragen, &k.name)) {
        k.stand = Schluss::Fehler;
        return k;
    }
    k.stand = Schluss::Geschrieben;
    return k;
}

// Completes the invoice of `r` under `kopf`: the closing row, the positions
// chain, its entry in the run's journal, then the complete header inserted
// in one step; then its notes are marked. `nummer` receives the number it
// went in under.
Schluss Einfuegen(Rechnung& r, GLTyp::RechnungKopf kopf, RechnungsLauf& lauf, QString& nummer) {
    // The order of steps matters: the header goes in after everything it points to, and the notes
    // are marked after the header, so a failure before the insertion leaves no invoice and no
    // marked note behind. `kopf` is taken by value, so the caller's header keeps its state.
    RechnungsDateien& d = lauf.dateien;
    nummer = zk::QPRTrim(kopf.Nr);
    // The closing row is a position like the others. The runs keep one place below kMaxPositionen
    // free for it.
    r.positionen.append(Position(QStringLiteral("SG"), QString(), QStringLiteral("GESAMTSUMME")));
    QList<qint32> bloecke(1001, 0);
    // Counted after the closing row was appended: a heading and two lines give 4.
    qint16 anzahl = qint16(r.anzahl());
    if (!modZk4_01::PositionenLesenSchreiben(2, QStringLiteral("R"), kopf.Nr, d.folgeKanal, d.folgeHoechster,
                                             r.positionen, bloecke, anzahl)
             .ok)
        return Schluss::Fehler;
    // The first block of the chain just written comes back at index 1 and becomes the header's
    // pointer to its positions.
    kopf.PtrPos = bloecke.at(1);
    kopf.Tit = QStringLiteral("Rechnung");
    // The entry is made before the header exists, so that a run cut off between insertion and
    // marking leaves a record of which notes belong to the invoice. Without a journal, or when the
    // entry fails, the header is not inserted.
    if (!lauf.journal ||
        !lauf.journal->Vormerken({lauf.rechnungsDatei, nummer, kopf.PtrPos, MarkenVon(r.lieferscheine)}))
        return Schluss::Fehler;
    const modZk4_01::RechnungsEinfuegung e =
        modZk4_01::RechnungEinfuegen(d.rechKanal, nummer, kopf.toBytes(), lauf.fragen);
    // Taken over before the outcome is looked at, so the known last record also follows on the
    // paths that return early. A value of 0 or below leaves the old one in place.
    if (e.letzter > 0) d.rechLetzter = e.letzter;
    switch (e.stand) {
        case modZk4_01::RechnungsNummerStand::Eingefuegt: break;
        case modZk4_01::RechnungsNummerStand::Fehler: return Schluss::Fehler;
        // Any other outcome drops this invoice alone: its notes stay unmarked and the run goes on
        // with the next customer.
        default: return Schluss::Verworfen;
    }
    // From here on the invoice stands. The number reported by the insertion counts, not the one
    // planned in KopfBauen, and the notes must be marked with it.
    nummer = e.nummer;
    lauf.nummer = e.nummer;
    if (!LieferscheineMarkieren(r.lieferscheine, e.nummer, d)) return Schluss::MarkenFehler;
    return Schluss::Geschrieben;
}

// Looks the article up through local copies and takes the prices over only on a hit, so a position
// not found keeps the values it was cleared to. ArtNr is written back in both cases, as the search
// receives it as a variable.
void Preisen(GLTyp::PosSatz& p, const clsZk4PreisGrLa& preise, bool& gefunden) {
    QString artNr = p.ArtNr;
    double lo = 0, so = 0, ep = 0, rab = 0, ekp = 0;
    preise.Preissuche(artNr, lo, so, ep, rab, gefunden, nullptr, nullptr, &ekp);
    p.ArtNr = artNr;
    if (!gefunden) return;
    p.Lo = lo;
    p.So = so;
    p.EP = ep;
    p.Rab = rab;
    p.EKPreis = ekp;
}

// Prints the message only; the caller enters the note in `ergebnis.offen`.
void OffenMelden(zk::print::PrintEngine& pp, const QString& nr) {
    pp.SetFont(std::nullopt, 10.0, false);
    pp.PrintText(0, zk::Txt(99000).replace(QStringLiteral("{1}"), nr));
    pp.NewLine(1);
}

}  // namespace LiefToRechLaufDetail

void PreisgrundlagenDrucken(zk::print::PrintEngine& pp, clsZk4PreisGrLa& preise) {
    namespace D = LiefToRechLaufDetail;
    pp.SetFont(std::nullopt, 12.0, true);
    pp.PrintText(0, QStringLiteral("Preisgrundlagen"));
    pp.NewLine(1);
    // The block with the offer is left out when no offer number is set; the price lists below are
    // printed either way.
    if (!zk::QPTrim(preise.pAnbotNr).isEmpty()) {
        pp.SetFont(std::nullopt, 10.0);
        pp.PrintText(0, QStringLiteral("Anbot"));
        pp.NewLine(1);
        pp.SetFont(std::nullopt, std::nullopt, false, std::nullopt, true);
        pp.PrintText(0, QStringLiteral("Nummer"));
        pp.PrintText(300, QStringLiteral("Titel"));
        pp.PrintText(1000, QStringLiteral("Kundennummer"));
        pp.SetFont(std::nullopt, std::nullopt, std::nullopt, std::nullopt, false);
        pp.NewLine(1);
        pp.PrintText(0, D::R(preise.pAnbotNr));
        pp.PrintText(300, D::R(preise.pAnbotTit));
        pp.PrintText(1000, D::R(preise.pAnbotKdNr));
        pp.NewLine(1);
    }
    pp.NewLine(1);
    pp.SetFont(std::nullopt, 10.0, true);
    pp.PrintText(0, QStringLiteral("Preislisten"));
    pp.NewLine(1);
    pp.SetFont(std::nullopt, std::nullopt, false, std::nullopt, true);
    pp.PrintText(770, QStringLiteral("Zuschläge in %"));
    pp.NewLine(1);
    pp.PrintText(0, QStringLiteral("Name"));
    pp.PrintText(800, QStringLiteral("Lohn"), 2);
    pp.PrintText(1050, QStringLiteral("Sonstiges"), 2);
    pp.PrintText(1150, QStringLiteral("Rundung"));
    pp.PrintText(1600, QStringLiteral("Rabatte berücksichtigen"), 3, true);
    pp.SetFont(std::nullopt, std::nullopt, std::nullopt, std::nullopt, false);
    for (int i = 1; i <= clsZk4PreisGrLa::kListen; ++i) {
        // The lists are numbered from 1, and a slot without a name is unused and gets no line.
        if (zk::QPTrim(preise.pZMPNam(i)).isEmpty()) continue;
        clsZk4PreisGrLa& p = preise;
        // The name ends before the widest surcharge the Lohn column right-aligns at 800.
        const QString lohn = D::Zahl(p.pZuLo(i)), sonst = D::Zahl(p.pZuSo(i));
        // The name starts at 0 and the surcharge ends at 800, so they share that width. With a
        // surcharge 60 wide, a heading 70 wide and a gap of 20, the name may take 800 - 70 - 20 =
        // 710.
        const double lohnRaum = 800 - std::max(pp.TextWidth(lohn), pp.TextWidth(QStringLiteral("Lohn"))) -
                                pp.TextWidth(QStringLiteral("  "));
        pp.PrintText(0, D::ImRaum(pp, D::R(preise.pZMPNam(i)), lohnRaum));
        pp.PrintText(800, lohn, 2);
        pp.PrintText(1050, sonst, 2);
        const qint16 rundung = p.pRundung(i);
        // RundungsText is asked only for codes 0 to 3; another stored value prints as an empty
        // cell.
        pp.PrintText(1150, rundung >= 0 && rundung <= 3 ? clsZk4PreisGrLa::RundungsText(rundung) : QString());
        pp.PrintText(1600, p.pRabJN(i) ? QStringLiteral("ja") : QStringLiteral("nein"), 3, true);
    }
    pp.NewLine(1.5);
    pp.SetFont(std::nullopt, 12.0, true);
    pp.PrintText(0, QStringLiteral("Übernahme"));
    pp.NewLine(1);
    // Leaves the plain 10 point font set for the lines the detailed run prints next.
    pp.SetFont(std::nullopt, 10.0, false);
}

// Holds one open invoice in `r` and closes it when the customer changes and once more after the
// loop. This relies on the sorted order, in which the lines of a customer and of a note stand
// together.
LaufErgebnis RechnungenDetailliert(zk::grid::GridModel& grid, RechnungsLauf& lauf,
                                   zk::print::PrintEngine& pp) {
    namespace D = LiefToRechLaufDetail;
    LaufErgebnis ergebnis;
    RechnungsDateien& d = lauf.dateien;
    if (!D::ProtokollStarten(pp, QStringLiteral("Übernahmeprotokoll"),
                             QStringLiteral("(Detailaufgliederung)")))
        return ergebnis;
    ergebnis.gestartet = true;
    PreisgrundlagenDrucken(pp, lauf.preise);

    // A copy, so that forcing `detail` does not alter the caller's options.
    UebernahmeOptionen o = lauf.optionen;
    o.detail = true;
    UebernahmeDatei datei;
    if (!D::Sammeln(datei, grid, lauf, o, pp, ergebnis)) return ergebnis;
    const int n = datei.Anzahl();
    // All records are loaded at once because the loop looks ahead to the end of a note before
    // taking its first line.
    std::vector<GLTyp::LiefToRechSatz> saetze;
    saetze.reserve(size_t(n));
    for (int i = 1; i <= n; ++i) saetze.push_back(GLTyp::LiefToRechSatz::fromBytes(datei.Satz(i)));

    zk::Progress& fortschritt = zk::Progress::current();
    const QString t14(14, QLatin1Char(' '));
    D::Rechnung r;
    QString letzteUeberschrift;
    bool ohneAdresseGemeldet = false;
    QString gefundenFuer, gefundenKunde;  // the last key looked up and its result

    // Closes the open invoice and returns false only when the run has to stop. A refused invoice
    // returns true: nothing is printed for it, its notes stay unmarked and the next customer
    // follows.
    const auto schliessen = [&]() -> bool {
        // With nothing collected no number is checked and no chain written, which makes the call
        // after the loop harmless for an empty run.
        if (r.anzahl() <= 0) return true;
        QString nummer;
        const D::Kopf k = D::KopfBauen(r.kunde, lauf);
        const D::Schluss s =
            k.stand == D::Schluss::Geschrieben ? D::Einfuegen(r, k.kopf, lauf, nummer) : k.stand;
        if (s == D::Schluss::Fehler) {
            ergebnis.fehler = true;
            return false;
        }
        // The invoice is in the file although its notes are not all marked, so it is listed among
        // the written ones and also named in `unmarkiert`.
        if (s == D::Schluss::MarkenFehler) {
            ergebnis.fehler = true;
            ergebnis.rechnungen << nummer;
            ergebnis.unmarkiert = nummer;
            return false;
        }
        if (s == D::Schluss::Geschrieben) {
            ergebnis.rechnungen << nummer;
            pp.SetFont(std::nullopt, 10.0, true);
            pp.PrintText(0, QStringLiteral("Verrechnet mit Rechnung Nr. : ") + D::R(nummer));
            pp.PrintText(700, QStringLiteral("Kunden Nr. : ") + zk::QPTrim(r.kunde));
            pp.SetFont(std::nullopt, 10.0, false);
            pp.NewLine(2);
        }
        // Needed after a refusal too, or the dropped positions would end up in the next customer's
        // invoice.
        r.leeren();
        return true;
    };

    if (n > 0) fortschritt.StatusBar_Handler(zk::StatusAction::StartProgress, 1, n, QString());
    for (int i = 0; i < n && !ergebnis.fehler; ++i) {
        if ((i + 1) % 10 == 0) fortschritt.StatusBar_Handler(zk::StatusAction::Step, i + 1, 0, QString());
        const GLTyp::LiefToRechSatz& s = saetze[size_t(i)];
        // The address search runs once for each change of customer number, not for each line. An
        // empty `gefundenKunde` records that the number is blank or has no address.
        if (s.KdNr != gefundenFuer) {
            gefundenFuer = s.KdNr;
            QString match = s.KdNr;
            gefundenKunde =
                !zk::QPTrim(s.KdNr).isEmpty() && lauf.adressen.SucheADR(match) > 0 ? s.KdNr : QString();
        }
        if (zk::QPTrim(gefundenKunde).isEmpty()) {
            // Said once for a row of such lines, naming the note of the first; a line with an
            // address arms the message again.
            if (!ohneAdresseGemeldet) {
                pp.PrintText(0, QStringLiteral("Lieferschein ´") + D::R(s.LiefNr) +
                                    QStringLiteral("´ konnte keiner Adresse zugeordnet werden !"));
                pp.NewLine(2);
                ohneAdresseGemeldet = true;
            }
            continue;
        }
        // The close has to come before `r.kunde` is overwritten, because it builds the header for
        // the customer stored there.
        if (r.anzahl() > 0 && r.kunde != s.KdNr && !schliessen()) break;
        r.kunde = s.KdNr;
        ohneAdresseGemeldet = false;
        if (s.LiefNr != letzteUeberschrift) {
            // The note's lines follow each other: it goes in whole (heading,
            // lines, and room for the closing row) or stays open.
            int ende = i;
            // Finds the last line of this note. With lines at 4, 5 and 6, `ende` becomes 6 and
            // `braucht` 1 + 3 = 4, the heading included.
            while (ende + 1 < n && saetze[size_t(ende + 1)].LiefNr == s.LiefNr &&
                   saetze[size_t(ende + 1)].KdNr == s.KdNr)
                ++ende;
            const int braucht = 1 + (ende - i + 1);
            // The extra 1 is the closing row. With 5 positions collected and a need of 4, the
            // invoice would reach 5 + 4 + 1 = 10, which is compared with the limit.
            if (r.anzahl() + braucht + 1 > kMaxPositionen) {
                ergebnis.offen << D::R(s.LiefNr);
                D::OffenMelden(pp, D::R(s.LiefNr));
                // Jumps to the note's last line; the loop's own increment then leads to the next
                // note. No line of it has been appended, so the note stays out entirely.
                i = ende;
                continue;
            }
            pp.SetFont(std::nullopt, 10.0);
            pp.PrintText(0, QStringLiteral("Lieferschein Nr. : ") + D::R(s.LiefNr));
            pp.NewLine(1);
            // The heading is a position of type "*", cut to 43 characters, and counts towards the
            // limit.
            r.positionen.append(D::Position(QStringLiteral("*"), QString(),
                                            (QStringLiteral("Lieferschein Nr. ") + D::R(s.LiefNr) +
                                             QStringLiteral(" vom ") + BIBModul01::NumToDate(s.Dat))
                                                .left(43)));
            if (r.lieferscheine.size() < kMaxPositionen) r.lieferscheine << s.LiefNr;
            letzteUeberschrift = s.LiefNr;
        }
        // Starts with an empty type; T and Z are the types carried into the invoice, other lines
        // go in without one.
        GLTyp::PosSatz p = D::Position(QString(), s.ArtNr, s.ArtBez);
        const QString typ = zk::QPTrim(s.ZTyp);
        bool ok = true;
        // A text line takes its text chain whatever `langtexte` says, since the chain is its
        // content. Whether such lines are present was decided during collection.
        if (typ == QLatin1String("T")) {
            p.ZTyp = typ;
            p.PtrTx = s.PtrTx;
            ok = D::Kopieren(p.PtrTx, 135, "t", 10000, t14, d);
        } else {
            if (typ == QLatin1String("Z")) p.ZTyp = typ;
            p.Mg = s.Mg;
            p.EH = s.EH;
            // A Z line is not looked up in the price bases.
            if (typ != QLatin1String("Z")) {
                bool gefunden = false;
                D::Preisen(p, lauf.preise, gefunden);
                // The article still goes into the invoice, without prices from the search; the
                // protocol line points to it.
                if (!gefunden) {
                    pp.SetFont(std::nullopt, 8.0);
                    pp.PrintText(100, QStringLiteral("Artikel ") + D::R(p.ArtNr) +
                                          QStringLiteral(" nicht gefunden !"));
                    pp.NewLine(1);
                }
            }
            if (o.langtexte) {
                p.PtrTx = s.PtrTx;
                ok = D::Kopieren(p.PtrTx, 135, "t", 10000, t14, d);
            }
            // The test of `ok` keeps a successful second copy from hiding a failure of the first.
            if (ok && o.mengen) {
                p.PtrMg = s.PtrMg;
                ok = D::Kopieren(p.PtrMg, 149, "m", 50, QString(), d);
            }
        }
        // The open invoice is given up: the final close is skipped on an error, so its header does
        // not go in and its notes stay unmarked. Invoices inserted earlier in the run remain.
        if (!ok) {
            ergebnis.fehler = true;
            break;
        }
        r.positionen.append(p);
    }
    // The last customer has no following line that would trigger the close.
    if (!ergebnis.fehler) schliessen();
    if (n > 0) fortschritt.StatusBar_Handler(zk::StatusAction::EndProgress, 0, 0, QString());
    if (ergebnis.fehler) {
        pp.SetFont(std::nullopt, 10.0, true);
        pp.PrintText(0, zk::Txt(99002));
        pp.NewLine(1);
        D::AbbruchMelden(lauf, ergebnis);
    }
    pp.EndDoc();
    return ergebnis;
}

// Reads record by record and keeps two nested states: the block of one customer (`blockOffen`,
// `blockKopf`, `r`) and the article group within it (`vorige`, `summe`, `zeilen`). A group becomes
// a position when the next line no longer belongs to it, and the block becomes an invoice when the
// customer changes.
LaufErgebnis RechnungenMitGruppensummen(zk::grid::GridModel& grid, RechnungsLauf& lauf,
                                        zk::print::PrintEngine& pp) {
    namespace D = LiefToRechLaufDetail;
    LaufErgebnis ergebnis;
    if (!D::ProtokollStarten(pp, QStringLiteral("Summenübersicht"), QString())) return ergebnis;
    ergebnis.gestartet = true;
    // Fresh options: the choices in `lauf.optionen` do not affect this run.
    UebernahmeOptionen o;
    o.detail = false;
    UebernahmeDatei datei;
    if (!D::Sammeln(datei, grid, lauf, o, pp, ergebnis)) return ergebnis;
    const int n = datei.Anzahl();
    zk::Progress& fortschritt = zk::Progress::current();

    D::Rechnung r;
    bool blockOffen = false;
    D::Kopf blockKopf;
    int bloecke = 0;
    std::optional<GLTyp::LiefToRechSummenSatz> vorige;
    double summe = 0;
    int zeilen = 0;

    const auto zeileDrucken = [&](const GLTyp::LiefToRechSummenSatz& s) {
        pp.SetFont(std::nullopt, 9.0, false, std::nullopt, false);
        pp.PrintText(0, zk::Compact(s.ZTyp) + s.ArtNr);
        pp.PrintText(250, pp.FitText(D::R(s.ArtBez), 1000));
        pp.PrintText(1500, D::Zahl(s.Mg), 2);
        pp.PrintText(1510, D::R(s.EH));
        pp.PrintText(pp.GetPageWidth(), D::R(s.LiefNr), 2, true);
    };
    // Takes article, text and unit from one line and the quantity from the caller. The chain
    // pointers of the notes are not taken over, as a sum of several lines has no single text.
    const auto positionAnhaengen = [&](const GLTyp::LiefToRechSummenSatz& s, double menge) {
        GLTyp::PosSatz p = D::Position(zk::QPTrim(s.ZTyp), s.ArtNr, s.ArtBez);
        p.EH = s.EH;
        p.Mg = menge;
        bool gefunden = false;
        D::Preisen(p, lauf.preise, gefunden);
        r.positionen.append(p);
    };
    // Ends the article group and always appends its position, also when no sum line is printed.
    // Quantities 2 and 3 print the sum 5 and give one position of 5; 2 and -2 print no sum and
    // give a position of 0.
    const auto gruppeSchliessen = [&]() {
        if (!vorige || zeilen == 0) return;
        const bool zArtikel = vorige->ArtNr.startsWith(QLatin1Char('Z'));
        // The tolerance treats a remainder from floating-point addition as zero. A group of one
        // line needs no sum, as the line itself shows it.
        if (std::fabs(summe) > 0.0001 && !zArtikel && zeilen > 1) {
            pp.DrawHLine(2);
            pp.SetFont(std::nullopt, std::nullopt, true);
            pp.PrintText(0, QStringLiteral("Summe"));
            pp.PrintText(1500, D::Zahl(summe), 2);
            pp.PrintText(1510, D::R(vorige->EH));
            pp.SetFont(std::nullopt, std::nullopt, false);
            pp.NewLine(1);
            pp.DrawHLine(4);
            pp.MoveDown(30);
        } else {
            pp.MoveDown(20);
        }
        positionAnhaengen(*vorige, summe);
        // Both are reset together; `zeilen` at 0 is what makes a second call do nothing.
        summe = 0;
        zeilen = 0;
    };
    const auto blockSchliessen = [&]() -> bool {
        if (!blockOffen) return true;
        // The last article group is still open here and must become a position before the count is
        // checked.
        gruppeSchliessen();
        blockOffen = false;
        bool ok = true;
        // The number of groups is known only now, after the lines were printed. All notes of the
        // customer then stay open, the run goes on, and the number checked for this block remains
        // available to the next one.
        if (r.anzahl() > kMaxPositionen - 1) {
            // More article groups than an invoice holds beside its total row.
            for (const QString& nr : r.lieferscheine) ergebnis.offen << D::R(nr);
            pp.SetFont(std::nullopt, 10.0, true);
            pp.PrintText(0, zk::Txt(99004).replace(QStringLiteral("{1}"), zk::QPTrim(r.kunde)));
            pp.SetFont(std::nullopt, 10.0, false);
            pp.NewLine(1);
        } else {
            QString nummer;
            // A header that was refused when the block opened passes its state on, so nothing is
            // inserted for it.
            const D::Schluss s = blockKopf.stand == D::Schluss::Geschrieben
                                     ? D::Einfuegen(r, blockKopf.kopf, lauf, nummer)
                                     : blockKopf.stand;
            if (s == D::Schluss::Geschrieben || s == D::Schluss::MarkenFehler) ergebnis.rechnungen << nummer;
            if (s == D::Schluss::MarkenFehler) ergebnis.unmarkiert = nummer;
            if (s == D::Schluss::Fehler || s == D::Schluss::MarkenFehler) {
                ergebnis.fehler = true;
                ok = false;
            }
        }
        r.leeren();
        summe = 0;
        zeilen = 0;
        return ok;
    };
    // Starts the customer's page and empties the collected state. The page break is left out
    // before the first block, which follows directly on the start of the document.
    const auto blockOeffnen = [&](const GLTyp::LiefToRechSummenSatz& s) {
        ++bloecke;
        if (bloecke > 1) pp.PageBreak(0);
        blockOffen = true;
        r.leeren();
        r.kunde = s.KdNr;
        // Without this the first line would be compared with the last note of the previous
        // customer and its note number might not be collected.
        vorige.reset();
        // Number and addresses now; the header goes in when the block closes.
        blockKopf = D::KopfBauen(s.KdNr, lauf);
        // Only noted here; the loop condition ends the run after the current line, and the final
        // close is then skipped.
        if (blockKopf.stand == D::Schluss::Fehler) ergebnis.fehler = true;
        const QString nummer = blockKopf.stand == D::Schluss::Geschrieben ? zk::QPRTrim(blockKopf.kopf.Nr)
                                                                          : zk::QPTrim(lauf.nummer);
        const QString name = blockKopf.name;
        pp.SetFont(std::nullopt, 11.0, true, std::nullopt, false);
        pp.PrintText(0, D::R(s.KdNr));
        pp.PrintText(pp.GetPageWidth(), QStringLiteral("Verrechnet mit Rechnung Nr. : ") + nummer, 2, true);
        if (!name.isEmpty()) {
            pp.SetFont(std::nullopt, 11.0, false);
            pp.PrintText(0, name);
            pp.NewLine(1);
        }
        pp.MoveDown(20);
        pp.SetFont(std::nullopt, 9.0, false, std::nullopt, true);
        pp.PrintText(0, QStringLiteral("Artikelnummer"));
        pp.PrintText(250, QStringLiteral("Artikelbezeichnung"));
        pp.PrintText(1500, QStringLiteral("Artikelmenge"), 2);
        pp.PrintText(1510, QStringLiteral("EH"));
        pp.PrintText(pp.GetPageWidth(), QStringLiteral("Lieferscheinnr."), 2, true);
        pp.SetFont(std::nullopt, std::nullopt, std::nullopt, std::nullopt, false);
        pp.DrawHLine(2);
        pp.MoveDown(20);
    };

    if (n > 0) fortschritt.StatusBar_Handler(zk::StatusAction::StartProgress, 1, n, QString());
    for (int i = 1; i <= n && !ergebnis.fehler; ++i) {
        if (i % 10 == 0) fortschritt.StatusBar_Handler(zk::StatusAction::Step, i, 0, QString());
        const GLTyp::LiefToRechSummenSatz s = GLTyp::LiefToRechSummenSatz::fromBytes(datei.Satz(i));
        if (zk::QPTrim(s.KdNr).isEmpty()) continue;
        if (!blockOffen || s.KdNr != r.kunde) {
            if (!blockSchliessen()) break;
            blockOeffnen(s);
        } else if (vorige) {
            // Two blank article numbers are equal but not the same article, so a blank on either
            // side ends the group.
            const bool leer = zk::QPTrim(s.ArtNr).isEmpty() || zk::QPTrim(vorige->ArtNr).isEmpty();
            if (leer || s.ArtNr != vorige->ArtNr) {
                // A line without article number is a position of its own.
                gruppeSchliessen();
            } else if (s.ArtNr.startsWith(QLatin1Char('Z'))) {
                // Z articles are not summed even under the same number. With quantities 2 and 3,
                // the second line first appends the position of 2 and starts again, and the 3
                // follows when the group closes.
                positionAnhaengen(*vorige, summe);
                summe = 0;
                zeilen = 0;
            }
        }
        zeileDrucken(s);
        ++zeilen;
        summe = s.ArtNr.startsWith(QLatin1Char('Z')) ? s.Mg : summe + s.Mg;
        // The comparison with the previous line saves a search; `contains` catches a note that
        // comes back after lines of another, so each is marked once.
        if (!vorige || vorige->LiefNr != s.LiefNr)
            if (!r.lieferscheine.contains(s.LiefNr)) r.lieferscheine << s.LiefNr;
        // Set last, because the group and note comparisons above need the line before this one.
        vorige = s;
    }
    if (!ergebnis.fehler) blockSchliessen();
    if (n > 0) fortschritt.StatusBar_Handler(zk::StatusAction::EndProgress, 0, 0, QString());
    // Reported before EndDoc, as in the detailed run.
    if (ergebnis.fehler) D::AbbruchMelden(lauf, ergebnis);
    pp.EndDoc();
    return ergebnis;
}

}  // namespace zk::deliverynotes
