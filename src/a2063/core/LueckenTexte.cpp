// Reading, writing, collecting and filling the gap texts of positions.
#include "a2063/core/LueckenTexte.h"

#include <QByteArray>
#include <QtEndian>

#include "a2063/core/LueckenMarken.h"
#include "base/core/AnsiCodec.h"
#include "base/core/AppHelper.h"
#include "base/core/QuickPak.h"
#include "base/core/TextCatalogue.h"
#include "base/diag/Trace.h"
#include "base/platform/Interaction.h"
#include "base/records/BillOfQuantitiesRecords.h"
#include "base/storage/ChainTexts.h"
#include "base/storage/ChannelIo.h"

namespace LueckenTexteDetail {

using zk::a2063::LueckenMarke;
using zk::a2063::NaechsteLuecke;

// Keeps the gap texts of a position as a table that is packed into one storage chain, and moves
// them between that chain and the texts with the markers. LueckenTexte picks the step by its mode:
// read the table, write it, collect its rows anew from the short and long texts, or put its texts
// in place of the markers. Filling reads the table itself when a chain head is given. The block
// list carries the chain from step to step, with the head in entry 1.
const QString kModul = QStringLiteral("BIBModul01");
const QString kArt = QStringLiteral("Ü");
constexpr qint16 kBreite = 103;
constexpr qint16 kBlank = 32;
constexpr qint16 kPlvLaenge = GLTyp::kLVSatzLaenge;
constexpr qint32 kErstePosition = GLTyp::kLVErsterPositionsSatz;
constexpr qsizetype kLeseBloecke = 1002;  // a read follows a chain of up to 1000 lines
constexpr int kSuchZeilen = 100;          // rows mode 4 searches
constexpr int kHoechstErsetzt = 10000;    // markers mode 4 fills at most
const QChar kSchutz(0x00FE);              // ANSI 254, stands in for "&" while filling

// The row `n` (from 1), the table made long enough.
BIBModul01::LueckenZeile& Zeile(BIBModul01::LueckenTabelle& t, int n) {
    // Growing can move the rows, so a reference from an earlier call must not be used after the
    // next one.
    if (t.size() < n) t.resize(n);
    return t[n - 1];
}

// A position record's fields.
struct PosSatz {
    QString art, nummer, kurztext;
    qint32 langtext = 0;
};
bool PosLesen(qint16 kanal, qint32 nr, PosSatz& p) {
    QByteArray b(kPlvLaenge, '\0');
    if (!zk::storage::GetRecord(kanal, nr, b).ok()) return false;
    const GLTyp::LVPosSatz satz = GLTyp::LVPosSatz::fromBytes(b);
    p.art = satz.Kenn;
    p.nummer = satz.PosNr;
    p.kurztext = satz.Kurztext;
    p.langtext = satz.Feld225;
    return true;
}

// The basic position of the follow-up position `pos` at record `nr`.
std::optional<PosSatz> GrundPosition(qint16 kanal, qint32 nr, const PosSatz& pos) {
    const QString eigene = pos.nummer.trimmed();
    // The first "GP" met on the way back decides, even when its number does not fit. One of the
    // kinds listed below or a failed read ends the search without a result.
    for (qint32 r = nr - 1; r >= kErstePosition; --r) {
        PosSatz g;
        if (!PosLesen(kanal, r, g)) return std::nullopt;
        const QString art = g.art.trimmed();
        // The basic position's number must occur in the follow-up position's own: "0101" fits
        // "0101B" but not "0102A".
        if (art == QLatin1String("GP"))
            return eigene.contains(g.nummer.trimmed()) ? std::optional<PosSatz>(g) : std::nullopt;
        for (const char* ende : {"HG", "OG", "LG", "U1", "U2"})
            if (art == QLatin1String(ende)) return std::nullopt;
    }
    return std::nullopt;
}

// Appends a row for every marker of `text`; with `anhang` "GP" appended.
void Sammeln(const QString& text, const QString& anhang, BIBModul01::LueckenTabelle& t, int& n) {
    // The search goes on one character behind the "&"; the rest of a marker is digits and cannot
    // start another. Assigning the whole row also clears a text it held before.
    for (auto m = NaechsteLuecke(text, 0); m; m = NaechsteLuecke(text, m->position + 1))
        Zeile(t, ++n) = {m->kennung() + anhang, QString()};
}

// The check of rows von..bis (from 1): numbered on from `basis`, kinds 0 to 2.
bool Pruefen(const QString& posNr, const BIBModul01::LueckenTabelle& t, int basis, int von, int bis,
             bool* fehler) {
    auto melden = [&](int nr, const QVariantList& werte) {
        if (fehler) {
            *fehler = true;
        } else {
            (void)zk::MsgBox(zk::AppHelper::FillPlaceholders(zk::Txt(nr), werte), zk::MsgStyle::vbExclamation,
                             zk::Txt(780));
        }
        return false;
    };
    auto zwei = [](int z) { return QStringLiteral("%1").arg(z, 2, 10, QLatin1Char('0')); };
    // No rows pass the check. With basis 2 the first row must be number 03 and the next 04; a
    // repeated or skipped number fails.
    for (int n = von; n <= bis; ++n) {
        const QString k = t.at(n - 1).kennung;
        const int nummer = k.left(2).toInt();
        if (n == von) {
            if (nummer != basis + 1) return melden(19020, {posNr, zwei(basis + 1)});
        } else {
            const int vorige = t.at(n - 2).kennung.left(2).toInt();
            if (nummer != vorige + 1) return melden(19025, {posNr, zwei(vorige), zwei(vorige + 1)});
        }
        const QChar art = k.size() > 2 ? k.at(2) : QChar();
        if (art != QLatin1Char('0') && art != QLatin1Char('1') && art != QLatin1Char('2'))
            return melden(19030, {posNr});
    }
    return true;
}

// The list of the basic position's gaps that mode 4 puts before the text.
QString GrundLuecken(const BIBModul01::LueckenTabelle& t, int anzahl, bool textFolgt) {
    QString g;
    for (int n = 1; n <= anzahl && n <= t.size(); ++n) {
        const BIBModul01::LueckenZeile& z = t.at(n - 1);
        if (!z.kennung.trimmed().endsWith(QLatin1String("GP"))) continue;
        // An empty row "010GP" gives "Lücke &010 aus GP" and forty dots; with the text "Eiche" it
        // gives "&010: Eiche".
        if (zk::QPTrim(z.text).isEmpty())
            g += QStringLiteral("Lücke &") + z.kennung.left(3) + QStringLiteral(" aus GP ") +
                 QString(40, u'.');
        else
            g += QLatin1Char('&') + z.kennung.left(3) + QStringLiteral(": ") + z.text;
        g += QStringLiteral("\r\n");
    }
    if (g.size() > 2) g.chop(2);
    if (textFolgt && !zk::QPTrim(g).isEmpty()) g += QStringLiteral("\r\n\r\n");
    // Without this swap the loop in LueckenFuellen would take the "&010" of the list for a gap and
    // fill it; that method changes the character back at its end.
    g.replace(QLatin1Char('&'), kSchutz);
    return g;
}

}  // namespace LueckenTexteDetail

namespace BIBModul01 {

bool LueckenLesen(const QString& posNr, LueckenDatei& plt, LueckenTabelle& tabelle, QList<qint32>& bloecke,
                  qint16& anzahl) {
    namespace D = LueckenTexteDetail;
    if (bloecke.size() < D::kLeseBloecke) bloecke.resize(D::kLeseBloecke, 0);
    QString s;
    const bool ok = zk::ShowMessages(
        DB_TextLines(1, D::kBreite, D::kArt, posNr, plt.kanal, plt.hoechster, bloecke, s, D::kBlank));
    if (zk::QPTrim(s).isEmpty()) return ok;
    const QByteArray b = zk::ToAnsi(s);
    int n = 0;
    // The lengths count ANSI bytes, so the rows are cut from the byte string and not from `s`. A
    // row of length 12 takes 4 + 5 + 12 = 21 bytes.
    for (qsizetype i = 0; i < b.size();) {
        // A chain that ends inside these four bytes is filled up with zeros, so that decoding does
        // not read beyond the array.
        const QByteArray laenge = b.mid(i, 4).leftJustified(4, '\0');
        const qint32 l = qFromLittleEndian<qint32>(laenge.constData());
        if (l < 0) {
            BIBModul01::Trace1(D::kModul, QStringLiteral("LueckenTexte: bad row length in {1}"), posNr, 2);
            break;
        }
        LueckenZeile& z = D::Zeile(tabelle, ++n);
        z.kennung = zk::QPRTrim(zk::FromAnsi(b.mid(i + 4, 5)));
        z.text = zk::FromAnsi(b.mid(i + 9, l));
        // Widened before the addition, since a length near the 32-bit limit plus 9 would overflow.
        i += qsizetype(l) + 9;
    }
    anzahl = static_cast<qint16>(n);
    return ok;
}

bool LueckenSchreiben(const QString& posNr, LueckenDatei& plt, LueckenTabelle& tabelle,
                      QList<qint32>& bloecke, qint16 anzahl) {
    namespace D = LueckenTexteDetail;
    if (bloecke.size() < 2) bloecke.resize(2, 0);
    QByteArray s;
    for (int n = 1; n <= anzahl; ++n) {
        // A row the table lacks is created empty, so each row gives at least 9 bytes.
        LueckenZeile& z = D::Zeile(tabelle, n);
        z.text = zk::QPTrim(z.text);
        const QByteArray text = zk::ToAnsi(z.text);
        QByteArray laenge(4, '\0');
        qToLittleEndian<qint32>(static_cast<qint32>(text.size()), laenge.data());
        // The identifier is cut or filled to exactly 5 bytes, because LueckenLesen steps over it
        // by a fixed width.
        s += laenge + zk::ToAnsi(z.kennung).leftJustified(5, ' ', true) + text;
    }
    if (s.isEmpty() && anzahl <= 0) {
        bloecke[1] = 0;
        return true;
    }
    // The chain holds the rows and the end mark at least.
    const qsizetype zeilen = (s.size() + D::kBreite - 1) / D::kBreite;
    // For example, 207 bytes need 3 lines of 103 and so a list of 5 entries. The entries already
    // there stay, the old head among them.
    if (bloecke.size() < zeilen + 2) bloecke.resize(zeilen + 2, 0);
    QString text = zk::FromAnsi(s);
    return zk::ShowMessages(
        DB_TextLines(2, D::kBreite, D::kArt, posNr, plt.kanal, plt.hoechster, bloecke, text, D::kBlank));
}

void LueckenSammeln(const QString& posNr, LueckenDatei& plt, LueckenTabelle& tabelle, qint16& anzahl,
                    const QString& langtext, qint16 plvKanal, qint32 letzterSatz, qint32& satzNr,
                    bool* fehler) {
    namespace D = LueckenTexteDetail;
    // Correcting the number ends the call with table and `anzahl` untouched; the caller has to
    // call again to collect.
    if (satzNr < D::kErstePosition) {
        satzNr = D::kErstePosition;
        return;
    }
    if (satzNr > letzterSatz) {
        satzNr = letzterSatz;
        return;
    }
    D::PosSatz pos;
    if (!D::PosLesen(plvKanal, satzNr, pos)) {
        BIBModul01::Trace1(D::kModul, QStringLiteral("LueckenTexte: record {1} not read"), satzNr, 2);
        anzahl = 0;
        return;
    }
    int n = 0;
    const QString art = pos.art.trimmed();
    if (art.isEmpty() || art == QLatin1String("--")) {
        if (const auto g = D::GrundPosition(plvKanal, satzNr, pos)) {
            D::Sammeln(g->kurztext, QStringLiteral("GP"), tabelle, n);
            if (g->langtext > 0) {
                // Room for the longest chain the chain layer writes.
                QList<qint32> bloecke(32702, 0);
                bloecke[1] = g->langtext;
                QString lang;
                (void)zk::ShowMessages(DB_TextLines(1, D::kBreite, QStringLiteral("L"), g->nummer, plt.kanal,
                                                    plt.hoechster, bloecke, lang, D::kBlank));
                D::Sammeln(lang, QStringLiteral("GP"), tabelle, n);
            }
        }
    }
    // The number of rows taken over from the basic position. It is 0 for a basic position itself,
    // whose first gap must then be 01; after two rows taken over, the first own gap must be 03.
    const int basis = n;
    if (art == QLatin1String("GP")) D::Sammeln(pos.kurztext, QString(), tabelle, n);
    D::Sammeln(langtext.isEmpty() ? QStringLiteral(" ") : langtext, QString(), tabelle, n);
    // The rows collected so far stay in the table after a failed check; `anzahl` 0 is what tells
    // that they do not count.
    if (!D::Pruefen(posNr, tabelle, basis, basis + 1, n, fehler)) {
        anzahl = 0;
        return;
    }
    anzahl = static_cast<qint16>(n);
}

bool LueckenFuellen(const QString& posNr, LueckenDatei& plt, LueckenTabelle& tabelle, QList<qint32>& bloecke,
                    qint16& anzahl, QString& text, LueckenFuellung& f) {
    namespace D = LueckenTexteDetail;
    bool ok = true;
    if (bloecke.size() > 1 && bloecke[1] > 0) ok = LueckenLesen(posNr, plt, tabelle, bloecke, anzahl);
    // Row 1 belongs to the short text when its identifier says so, or when a position of blank
    // kind has a "&" in its short text. It must go, or its text could land in a gap of `text`.
    if (anzahl > 0 && !tabelle.isEmpty() &&
        (tabelle.first().kennung.startsWith(QLatin1String("KTL")) ||
         (f.satzArt == QLatin1String("  ") && f.kurztext.contains(QLatin1Char('&'))))) {
        tabelle.removeFirst();
        --anzahl;
    }
    // Has to come before the loop, which overwrites the identifiers and with them the "GP" ending
    // that the list goes by.
    QString t = D::GrundLuecken(tabelle, anzahl, !text.isEmpty()) + text;

    int zeile = 0;  // the row chosen last in this call
    int ersetzt = 0;
    // The search also finds markers inside a text just put in, from its second character on. A
    // text that holds its own marker could keep the loop running without the limit. Every marker
    // met counts, filled or not.
    for (auto m = zk::a2063::NaechsteLuecke(t, 0); m && ersetzt < D::kHoechstErsetzt;
         m = zk::a2063::NaechsteLuecke(t, m->position + 1), ++ersetzt) {
        const QString nn = m->kennung().left(2);
        int gefunden = 0;
        // Only the two-digit number is compared, not the kind; the first row with that number
        // wins.
        for (int n = 1; n <= D::kSuchZeilen && n <= tabelle.size(); ++n)
            if (tabelle.at(n - 1).kennung.startsWith(nn)) {
                gefunden = n;
                break;
            }
        // A number without a row keeps the row chosen last. Before any choice the marker's own
        // number is the row, so "&050" on an empty table makes it five rows long.
        if (gefunden > 0)
            zeile = gefunden;
        else if (zeile == 0)
            zeile = m->nummer;
        if (zeile <= 0) continue;
        LueckenZeile& z = D::Zeile(tabelle, zeile);
        z.kennung = m->kennung();
        // Higher kinds leave their identifier in the table, but the marker stays in the text.
        if (m->art > 2) continue;
        z.text = zk::QPTrim(z.text);
        if (!z.text.isEmpty()) {
            t.replace(m->position, m->laenge, z.text);
            continue;
        }
        // "&01012" becomes twelve dots, and "&010" before a blank becomes 43.
        if (f.satzArt != QLatin1String("GP"))
            t.replace(m->position, m->laenge, QString(m->lueckenLaenge, u'.'));
        // Kind 1 asks in either case, kinds 0 and 2 in opposite cases of `seite`. The request
        // returns no text, so the dots or the marker remain in this call's result.
        const bool fragen = m->art == 1 || (m->art == 0 && f.seite) || (m->art == 2 && !f.seite);
        if (fragen && f.textAnfordern) {
            f.textAnfordern(posNr, QString::number(m->art), f.satzArt);
            f.fehltText = -1;
        }
    }
    if (ersetzt >= D::kHoechstErsetzt)
        BIBModul01::Trace1(D::kModul, QStringLiteral("LueckenTexte: gaps of {1} fill themselves"), posNr, 2);
    t.replace(D::kSchutz, QLatin1Char('&'));
    // Also set after a failed read, then filled from the table as it stands; only the result tells
    // of the failure.
    text = t;
    return ok;
}

bool LueckenTexte(qint16 modus, LueckenAufruf& a) {
    switch (modus) {
        case 1: return LueckenLesen(a.posNr, a.plt, a.tabelle, a.bloecke, a.anzahl);
        case 2: return LueckenSchreiben(a.posNr, a.plt, a.tabelle, a.bloecke, a.anzahl);
        // A failed check still returns true here; it shows in `anzahl` and `*fehler`.
        case 3:
            LueckenSammeln(a.posNr, a.plt, a.tabelle, a.anzahl, a.text, a.plvKanal, a.letzterSatz, a.satzNr,
                           a.fehler);
            return true;
        case 4: return LueckenFuellen(a.posNr, a.plt, a.tabelle, a.bloecke, a.anzahl, a.text, a.fuellung);
        default: return false;
    }
}

}  // namespace BIBModul01
