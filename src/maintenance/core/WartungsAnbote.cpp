// The maintenance quote run.
#include "maintenance/core/WartungsAnbote.h"

#include <cmath>
#include <utility>

#include <QByteArray>

#include "base/core/DateUtil.h"
#include "base/core/FolderSettings.h"
#include "base/core/PathSplit.h"
#include "base/core/QuickPak.h"
#include "base/core/TextCatalogue.h"
#include "base/diag/Trace.h"
#include "base/platform/Interaction.h"
#include "base/records/DocumentRecords.h"
#include "base/storage/ChannelIo.h"
#include "base/storage/KeyedFile.h"
#include "base/storage/KeyedRecordInsert.h"
#include "base/storage/RecordFileStore.h"
#include "documents/core/KopfDefaults.h"
#include "documents/core/Positionen.h"
#include "grid/core/GridCells.h"
#include "grid/core/GridModel.h"
#include "internal/core/Liz2004Cls.h"
#include "maintenance/core/WartungsAnbotTexte.h"
#include "maintenance/core/WartungsDaten.h"

namespace WartungsAnboteDetail {

// Turns the customer records into quotes in a new project. The run checks that the project is new,
// reads the fixed texts, opens the two project files and then walks the records: each customer's
// lines are collected, shown in the work table if there is one, and written. Writing goes from the
// chains to the header, because the header holds the block numbers of the chains. The Projekt
// object carries the channels and the last record from one customer to the next, and the lookup
// cache is shared in the same way. A refused number costs one customer the quote, while a failed
// write ends the run.
constexpr int kSpalten = 10;

// Two decimals as the work table's cells show them (an amount below 1e-9 shows empty).
double Zwei(double x) {
    // Tiny remainders of a calculation become a true 0; other values are rounded, so 33.333
    // becomes 33.33.
    if (std::abs(x) < 1e-9) return 0;
    return std::round(x * 100.0) / 100.0;
}

// Int(x × 100 + 0.500001) / 100
double Runden(double x) { return std::floor(x * 100.0 + 0.500001) / 100.0; }

// Pads with blanks and also cuts, so the result has exactly the given width and fits the fixed
// fields of the records.
QString Feld(const QString& t, int breite) { return t.leftJustified(breite, u' ', true); }

// The two project files of the run, closed when it ends.
class Projekt {
public:
    ~Projekt() {
        // A channel is closed only if it got a number, which also covers a run where just the
        // first of the two files could be opened.
        if (ketten > 0) BIBModul01::DB_Close(ketten, kettenOffen);
        if (kopf > 0) BIBModul01::DB_Close(kopf, kopfOffen);
    }
    bool oeffnen(const QString& basis) {
        kopfPfad = basis + QStringLiteral(".Z5A");
        QString k = kopfPfad, f = basis + QStringLiteral(".Z5F");
        // The chain file is not tried when the header file fails. Whatever was opened by then is
        // closed by the destructor.
        return BIBModul01::DB_Open(k, 100, kopf, letzter, kopfOffen) &&
               BIBModul01::DB_Open(f, 200, ketten, hoechster, kettenOffen);
    }
    // The number after the one in the last record in use ("00001" first).
    QString naechsteNummer() {
        (void)BIBModul01::DB_GetIndex(letzter, kopf);
        QByteArray b(GLTyp::AnbotKopf::kSize, '\0');
        QString vorher;
        // With a last record below 6, or after a failed read, vorher stays empty and the numbering
        // starts from "00000".
        if (letzter >= 6 && zk::storage::GetRecord(kopf, letzter, b).ok())
            vorher = GLTyp::AnbotKopf::fromBytes(b).Nr;
        // The buffer is filled with zero characters, which trimmed() does not remove, so they have
        // to go first.
        vorher.remove(QChar(0));
        vorher = vorher.trimmed();
        if (vorher.isEmpty()) vorher = QStringLiteral("00000");
        return zk::Sequence(vorher);
    }

    QString kopfPfad;
    qint16 kopf = 0, ketten = 0;
    qint32 letzter = 0, hoechster = 0;
    bool kopfOffen = false, kettenOffen = false;
};

GLTyp::PosSatz Position(const QString& zTyp, const QString& artNr, const QString& artBez) {
    GLTyp::PosSatz p{};
    p.ZTyp = Feld(zTyp, 2);
    p.ArtNr = Feld(artNr, 15);
    p.ArtBez = Feld(artBez, 43);
    p.Wp = QStringLiteral(" ");
    p.EH = QString(4, u' ');
    p.VerArt = QStringLiteral(" ");
    p.Art = QStringLiteral(" ");
    return p;
}

// The customer fields of the quote header, as the dialog's labels hold them.
void Kundenfelder(GLTyp::AnbotKopf& k, Liz2004Cls& liz, const Wartung::WartungsDaten& daten,
                  const QString& match) {
    k.KdNr = Feld(match, 10);
    k.Adr1 = Feld(liz.AdrName1(), 40);
    k.Adr2 = Feld(liz.AdrName2(), 40);
    k.Str = Feld(liz.AdrStr(), 40);
    k.Plz = Feld(liz.AdrPlz(), 7);
    k.Ort1 = Feld(liz.AdrOrt(), 40);
    // For a trade number other than "040" and "050" the partner name is empty and the field
    // becomes ten blanks.
    k.BauVorh = Feld(Wartung::AnbotPartnerName(daten, liz.FirstBranchenNummer()), 10);
    k.LandID = Feld(liz.AdrLndKen(), 2);
    QString name, kontakt;
    liz.FirstAnsprechPerson(name, kontakt);
    k.Adr3 = Feld(name, 40);
    k.Ort2 = Feld(kontakt, 40);
}

enum class Angebot { Geschrieben, Vergeben, Fehler };

// The header defaults of the project settings, read once per run.
GLTyp::AnbotKopf Vorlage() {
    GLTyp::AnbotKopf kopf;
    GLTyp::RechnungKopf r;
    GLTyp::BestellungKopf b;
    GLTyp::LieferscheinKopf l;
    GLTyp::TerminKopf t;
    GLTyp::AuftragKopf o;
    // The call fills the headers of all six document kinds; only the quote's is kept.
    modZk4_01::KopfDefaultsSetzen(1, kopf, r, b, l, t, o, QString());
    return kopf;
}

// Writes the quote of the loaded customer: the chains first (head text,
// the three position texts, the positions), then the whole header inserted
// under its number. A number the file refuses leaves the chains
// unreferenced and nothing else written.
Angebot Schreiben(Projekt& p, const GLTyp::AnbotKopf& vorlage, const Wartung::AnbotTexte& texte,
                  Liz2004Cls& liz, const Wartung::WartungsDaten& daten, const Wartung::AnbotKundenZeilen& k,
                  const QString& match, QString& nummer) {
    namespace D = WartungsAnboteDetail;
    // The number goes back through the parameter before anything is written, so the caller can
    // name it in the log when the file refuses it.
    nummer = p.naechsteNummer();
    Wartung::AnbotTexteSchreiber schreiber(texte, p.ketten, p.hoechster);
    const auto kopfText = schreiber.WriteQuoteHeadText(nummer);
    // Each text is written only if the one before it succeeded. A value in zahl therefore proves
    // that all four exist, and the dereferences further down rely on the test that follows.
    const auto hw = kopfText ? schreiber.WriteHardwareText() : std::nullopt;
    const auto inst = hw ? schreiber.WriteInstallationText() : std::nullopt;
    const auto zahl = inst ? schreiber.WritePaymentTermsText() : std::nullopt;
    if (!zahl) return Angebot::Fehler;
    // Entry 0 is a placeholder, because the positions count from 1.
    QList<GLTyp::PosSatz> pos{GLTyp::PosSatz{}};
    for (const Wartung::AnbotZeile& z : k.zeilen) {
        GLTyp::PosSatz s = D::Position(QString(), z.modulNr, z.kurztext);
        // Quantity, price and discount go in with the two decimals the work table shows, so the
        // quote and the table agree. The line total is not handed over.
        s.Mg = D::Zwei(z.menge);
        s.EP = D::Zwei(z.preis);
        s.Rab = D::Zwei(z.rabatt);
        s.EH = D::Feld(QStringLiteral("ST"), 4);
        pos << s;
    }
    // The "SG" position stands between the module lines and the three text positions, so the order
    // of appending matters.
    pos << D::Position(QStringLiteral("SG"), QString(), QString());
    const std::pair<const char*, qint32> textZeilen[] = {{"[Hardwarevoraussetzungen]", *hw},
                                                         {"[Installation und Schulung]", *inst},
                                                         {"[Zahlungsbedingungen]", *zahl}};
    for (const auto& [titel, ptr] : textZeilen) {
        GLTyp::PosSatz t = D::Position(QStringLiteral("T"), QString(), QLatin1String(titel));
        // The position itself holds only the title; its text is reached through this block number.
        t.PtrTx = ptr;
        pos << t;
    }
    // The placeholder is not counted. Two modules give 1 + 2 + 1 + 3 = 7 entries and so anzahl 6,
    // with 8 places in bloecke.
    qint16 anzahl = static_cast<qint16>(pos.size() - 1);
    QList<qint32> bloecke(anzahl + 2, 0);
    if (!modZk4_01::PositionenLesenSchreiben(modZk4_01::PositionenModus::Schreiben, QStringLiteral("A"),
                                             D::Feld(nummer, 10), p.ketten, p.hoechster, pos, bloecke, anzahl)
             .ok)
        return Angebot::Fehler;

    // A fresh copy for each customer keeps the fields of one quote from reaching the next.
    GLTyp::AnbotKopf kopf = vorlage;
    kopf.Nr = D::Feld(nummer, 10);
    D::Kundenfelder(kopf, liz, daten, match);
    kopf.PtrTxA = *kopfText;
    // Element 1 belongs to the first real position, and the header refers to the positions through
    // it.
    kopf.PtrPos = bloecke.value(1);

    // The header goes in whole, after its chains, in one step: a failure or
    // a kill leaves no quote or the whole one, never a blank one.
    QString schluessel = nummer;
    const zk::storage::KeyedInsertion e =
        zk::storage::InsertKeyedRecord(p.kopf, 100, schluessel, kopf.toBytes());
    // A number another program took is told in the run's log (Vergeben),
    // not in a box of its own in the middle of the run.
    if (e.message)
        BIBModul01::Trace1(QStringLiteral("WartungsAnbote"), QStringLiteral("{1}"), e.message->text, 2);
    // The next number is derived from the record at letzter. Left at its old value, it would lead
    // the next customer to the number just used.
    if (e.last > 0) p.letzter = e.last;
    // Vergeben lets the run go on with the next customer, while Fehler stops it.
    switch (e.outcome) {
        case zk::storage::KeyedInsert::Inserted: return Angebot::Geschrieben;
        case zk::storage::KeyedInsert::KeyExists: return Angebot::Vergeben;
        case zk::storage::KeyedInsert::Failed: break;
    }
    return Angebot::Fehler;
}

}  // namespace WartungsAnboteDetail

namespace Wartung {

bool AnbotKundenZeilen::veto() const {
    // A single such line is enough, however many others the customer has. The comparison is exact,
    // so "X" with blanks around it does not count.
    for (const AnbotZeile& z : zeilen)
        if (z.wartTyp == QLatin1String("X")) return true;
    return false;
}

void AnbotNachschlag::artikel(Liz2004Cls& liz, int i, QString& bez, double& preis) {
    const WartungsArtikel::Daten& a = artikel_.zeile(liz, i);
    bez = a.bez;
    preis = a.preis;
}

std::optional<WartungsDaten::Rabatt> AnbotNachschlag::rabatt(const WartungsDaten& daten,
                                                             const QString& version) {
    auto it = rabatt_.constFind(version);
    // An unknown version is stored too, as an empty entry, so it is also looked up only once.
    if (it == rabatt_.constEnd()) it = rabatt_.insert(version, daten.versionsrabatt(version));
    return *it;
}

AnbotKundenZeilen AnbotZeilenSammeln(Liz2004Cls& liz, const WartungsDaten& daten,
                                     AnbotNachschlag* nachschlag) {
    namespace D = WartungsAnboteDetail;
    AnbotNachschlag eigener;
    // Without a cache from the caller, a local one serves this single call.
    AnbotNachschlag& n = nachschlag ? *nachschlag : eigener;
    AnbotKundenZeilen k;
    for (int i = 1; i <= Liz2004Cls::MaxFolgeZ(); ++i) {
        const QString nr = liz.ModulNr(i);
        const QString kurz = zk::QPTrim(nr);
        // Compared whole after trimming, so only these exact numbers drop out; a longer number
        // that merely begins with "WS45" goes on to the next test.
        if (kurz == QLatin1String("WSGES") || kurz == QLatin1String("WS42S") || kurz == QLatin1String("WS45"))
            continue;
        if (!nr.startsWith(QLatin1String("WS"))) continue;
        // An empty licence type becomes one blank and is treated as the ordinary kind. Types other
        // than blank, "F" and "T" are left out of the quote.
        const QString typ = liz.LizTyp(i).left(1).leftJustified(1);
        if (typ != QLatin1String(" ") && typ != QLatin1String("F") && typ != QLatin1String("T")) continue;
        AnbotZeile z;
        z.modulNr = nr;
        n.artikel(liz, i, z.kurztext, z.preis);
        if (typ == QLatin1String(" ")) {
            z.menge = liz.Mg(i);
        } else {
            z.menge = liz.ffliz(i);
            // The line stays in the list with its near-zero factor, and the flag brings the
            // customer into the error log.
            if (std::abs(z.menge) < 0.0001) k.faktorFehlt = true;
        }
        const bool variante = nr.left(5) == QLatin1String("WS25P");
        const auto r = n.rabatt(daten, zk::QPTrim(liz.VerNr(i)));
        // A number beginning with "WS25P" takes the variant discount. If the version has only a
        // general one, d stays empty, just as for an unknown version.
        const std::optional<double> d = !r         ? std::nullopt
                                        : variante ? r->variante
                                                   : std::optional(r->allgemein);
        if (!d) k.versionFehlt = true;
        // With no discount known, 100 percent is entered, so the line comes to 0 instead of the
        // full price.
        z.rabatt = d.value_or(100);
        // A price of 200 with 25 percent discount and quantity 3 gives (200 - 50) × 3 = 450.
        z.gesamt = D::Runden((z.preis - z.preis / 100 * z.rabatt) * z.menge);
        // "WS25" must match whole, while "WS25F" is a prefix. Any other number gets 0, which means
        // no fixed price.
        const double fest = kurz == QLatin1String("WS25")          ? 400
                            : nr.left(5) == QLatin1String("WS25F") ? 120
                                                                   : 0;
        // The fixed price replaces the list price and the version discount, so the total has to be
        // formed again: two of the "WS25F" kind give 2 × 120 = 240.
        if (fest > 0) {
            z.preis = fest;
            z.rabatt = 0;
            z.gesamt = z.menge * fest;
        }
        z.version = liz.VerNr(i);
        z.instDatum = liz.InstDatum(i);
        z.lizTyp = liz.LizTyp(i);
        z.wartTyp = liz.WartTyp(i);
        k.zeilen << z;
    }
    return k;
}

void AnbotTabelleEinrichten(zk::grid::GridModel& ss) {
    namespace D = WartungsAnboteDetail;
    ss.setMaxCols(D::kSpalten);
    ss.setMaxRows(Liz2004Cls::MaxFolgeZ());
    const struct {
        const char* titel;
        double breite;
    } spalten[] = {
        {"ModulNr", 0}, {"Kurztext", 15}, {"Menge / Faktor", 10}, {"Preis", 10}, {"Rabatt in %", 10},
        {"Gesamt", 10}, {"Version", 7},   {"Inst. Datum", 10},    {"L", 2},      {"W", 2}};
    for (int c = 1; c <= D::kSpalten; ++c) {
        ss.setText(c, 0, QString::fromUtf8(spalten[c - 1].titel));
        // A width of 0 in the list means that the grid's own width is left alone, not that the
        // column is hidden.
        if (spalten[c - 1].breite > 0) ss.setColWidth(c, spalten[c - 1].breite);
        // Columns 3 to 6 hold quantity, price, discount and total, the ones shown as numbers.
        if (c >= 3 && c <= 6)
            BIBModul01::SetSSColType(ss, static_cast<qint16>(c), 2, zk::grid::CellType::Number, 0);
    }
    // The new height is taken from the present one, so a second call on the same grid would double
    // the caption row again.
    ss.setRowHeightTwips(0, ss.rowHeightTwips(0) * 2);
}

void AnbotTabelleFuellen(zk::grid::GridModel& ss, const AnbotKundenZeilen& k) {
    // Clearing first keeps rows of the previous customer from showing below a shorter list.
    ss.clearBlock(zk::grid::CellRange{1, 1, ss.maxCols(), ss.maxRows()});
    // A value with an empty display form gives an empty cell. The price column does not use this,
    // so a price of 0 shows as "0.00".
    const auto zahl = [](double v) {
        const QVariant d = BIBModul01::GetSSDisplayValue(v);
        return d.toString().isEmpty() ? QString() : QString::number(d.toDouble(), 'f', 2);
    };
    int r = 0;
    for (const AnbotZeile& z : k.zeilen) {
        // Lines beyond the grid's rows are not shown; the quote itself is built from the list and
        // not from the grid.
        if (++r > ss.maxRows()) break;
        ss.setText(1, r, z.modulNr);
        ss.setText(2, r, z.kurztext);
        ss.setText(3, r, zahl(z.menge));
        ss.setText(4, r, QString::number(z.preis, 'f', 2));
        ss.setText(5, r, zahl(z.rabatt));
        ss.setText(6, r, zahl(z.gesamt));
        ss.setText(7, r, z.version);
        // A date number of 0 or less stands for no installation date and leaves the cell empty.
        ss.setText(8, r, z.instDatum > 0 ? BIBModul01::NumToDate(z.instDatum) : QString());
        ss.setText(9, r, z.lizTyp);
        ss.setText(10, r, z.wartTyp);
    }
}

QString AnbotPartnerName(const WartungsDaten& daten, const QString& branche) {
    const QString b = zk::QPTrim(branche);
    if (b != QLatin1String("040") && b != QLatin1String("050")) return {};
    // Cut to 10 characters, the width of the header field that takes it.
    return daten.partnerName(b).left(10);
}

QString AnbotBasisVorschlag(const QString& projekt) {
    QString ordner, name, ext, lw;
    BIBModul01::PfadZerlegen(projekt, ordner, name, ext, lw);
    // No separator is added here, so the folder part has to end with its own.
    return ordner + QStringLiteral("Wartungsanbote");
}

QString AnbotBasisAusDatei(const QString& datei) {
    return BIBModul01::OhneEndung(datei.trimmed(), {QStringLiteral(".Z5A")});
}

AnboteErgebnis GenerateMaintenanceQuotes(const AnboteAuftrag& auftrag, const WartungsDaten& daten) {
    namespace D = WartungsAnboteDetail;
    AnboteErgebnis e;
    const QString basis = auftrag.basis;
    // The test must come before the project is opened, since the run relies on starting with a new
    // file.
    if (zk::Exist(basis + QStringLiteral(".Z5A"))) {
        zk::MsgBox(QStringLiteral("Projekt ") + basis + QStringLiteral(".Z5A  existiert bereits!") + u'\n' +
                       QStringLiteral("Wartungsangebote können nicht erstellt werden!"),
                   zk::MsgStyle::vbOKOnly | zk::MsgStyle::vbCritical, QStringLiteral("Achtung"));
        e.stand = AnboteStand::Vorhanden;
        return e;
    }
    QString fehlt;
    // The texts are read before the project files are opened, so a missing text does not leave an
    // empty project behind.
    const std::optional<AnbotTexte> texte = AnbotTexte::Lesen(zk::folderSettings().glExePf, &fehlt);
    if (!texte) {
        zk::MsgBox(zk::Txt(84506).replace(QStringLiteral("{1}"), fehlt),
                   zk::MsgStyle::vbOKOnly | zk::MsgStyle::vbCritical, QStringLiteral("Achtung"));
        e.stand = AnboteStand::TexteFehlen;
        return e;
    }
    D::Projekt p;
    // The result still has its initial state Fehler here, so nothing needs to be set.
    if (!p.oeffnen(basis)) return e;

    Liz2004Cls liz;
    (void)liz.OpenLizenz();
    const qint32 erster = Liz2004Cls::ErsterSatz(), letzter = liz.LIVInd();
    if (auftrag.ss) auftrag.ss->setMaxRows(Liz2004Cls::MaxFolgeZ());
    bool fehler = false;
    const GLTyp::AnbotKopf vorlage = D::Vorlage();
    AnbotNachschlag nachschlag;
    for (qint32 n = erster; n <= letzter && !fehler; ++n) {
        // GetLizenz gets a copy, so the loop counter does not depend on what the call does with
        // its argument.
        qint32 satz = n;
        (void)liz.GetLizenz(satz);
        if (auftrag.fortschritt) auftrag.fortschritt(erster, letzter, n);
        // A record with an address number below 2 is given an empty match code and is skipped by
        // the next line.
        const QString match = liz.AdrSaNr() < 2 ? QString() : liz.Match();
        if (zk::QPTrim(match).isEmpty()) continue;
        const AnbotKundenZeilen k = AnbotZeilenSammeln(liz, daten, &nachschlag);
        // The table is filled before the customer is judged, so it also shows those who get no
        // quote.
        if (auftrag.ss) AnbotTabelleFuellen(*auftrag.ss, k);
        // This comes before the log entries, so a customer withheld by a line of kind "X" is not
        // listed for a missing factor or version either.
        if (k.zeilen.isEmpty() || k.veto()) continue;
        const QString m = zk::QPTrim(match);
        // These entries do not stop the quote. A customer can appear twice in the log and still be
        // among the numbers written.
        if (k.faktorFehlt) e.protokoll.push_back({m, QString::fromUtf8(kFaktorFehlt)});
        if (k.versionFehlt) e.protokoll.push_back({m, QString::fromUtf8(kVersionFehlt)});
        QString nummer;
        switch (D::Schreiben(p, vorlage, *texte, liz, daten, k, match, nummer)) {
            // The entry joins number and trimmed match code, as in "00001/ABC".
            case D::Angebot::Geschrieben: e.nummern << nummer + u'/' + m; break;
            case D::Angebot::Vergeben:
                e.protokoll.push_back({m, zk::Txt(84507).replace(QStringLiteral("{1}"), nummer)});
                break;
            case D::Angebot::Fehler:
                BIBModul01::TraceWrite(QStringLiteral("WartungsAnbote"),
                                       QStringLiteral("quote of %1 not written; run stopped").arg(m));
                e.protokoll.push_back({m, zk::Txt(84508)});
                // Ends the loop after this customer; the quotes written before stay in the
                // project.
                fehler = true;
                break;
        }
    }
    liz.CloseLizenz();
    // A run stopped by a failed write arrives here as well, so a caller has to look at protokoll
    // to tell the two apart.
    e.stand = AnboteStand::Erstellt;
    zk::MsgBox(QStringLiteral("Die Wartungsanbote wurden erstellt.") + u'\n' +
                   QStringLiteral("Beachten Sie ggf. nachfolgendes Fehlerprotokoll!"),
               zk::MsgStyle::vbOKOnly | zk::MsgStyle::vbInformation, QStringLiteral("Hinweis"));
    // The project files are closed only on leaving the function, after the closing message has
    // been answered.
    return e;
}

}  // namespace Wartung
