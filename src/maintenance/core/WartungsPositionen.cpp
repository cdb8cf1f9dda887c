// The positions of one maintenance invoice.
#include "maintenance/core/WartungsPositionen.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "base/core/QuickPak.h"
#include "documents/core/Positionen.h"
#include "internal/core/Liz2004Cls.h"
#include "maintenance/core/WartungsArtikel.h"
#include "maintenance/core/WartungsDaten.h"
#include "maintenance/core/WartungsGleitung.h"
#include "maintenance/core/WartungsRechnen.h"
#include "maintenance/core/WartungsTexte.h"

namespace WartungsPositionenDetail {

// Turns the module lines of the loaded customer into invoice positions and writes them as one
// chain. GenerateInvoiceLines builds a Lauf, which classifies the occupied lines once, then runs
// up to four passes in a fixed order: software packages, software, data packages, data. Each line
// that is due gets its period, quantity, amount and long text; schluss adds the total and the
// closing texts. The passes change WVerBis in the record class while they run, so its values from
// before the call are kept and put back when marking is off or a write failed.
enum class Art { SoftwarePaket, Software, DatenPaket, Daten, Keine };

// The kind of a line that is billed at all; Keine for the others and for package members.
Art ArtDerZeile(const Liz2004Cls& liz, int i) {
    const GLTyp::LizZeileSatz& z = liz.zeileGehalten(i);
    // Both fields are needed: a line with a module number but a blank WartTyp is never billed.
    if (zk::QPBlank(z.ModulNr) || zk::QPBlank(z.WartTyp)) return Art::Keine;
    const QString typ = zk::QPTrim(z.LizTyp);
    if (!(typ.isEmpty() || typ == QLatin1String("F") || typ == QLatin1String("T"))) return Art::Keine;
    const QString nr = zk::QPTrim(z.ModulNr);
    // A line assigned to a package counts only as the package head itself. Its members are Keine,
    // because Mitglieder names them in the head's long text and the head carries the price; billed
    // here as well, they would be charged twice.
    if (!zk::QPBlank(z.PakZuo)) {
        if (nr == QLatin1String("PA-SW")) return Art::SoftwarePaket;
        if (nr == QLatin1String("PA-DAT")) return Art::DatenPaket;
        return Art::Keine;
    }
    // Software is tested first, so a line that passed both tests would be billed once, as
    // software.
    if (liz.IsSoftware(i)) return Art::Software;
    if (liz.IsDaten(i)) return Art::Daten;
    return Art::Keine;
}

// The users note needs a count to state: with both counts 0 it would read " 0 User".
bool MitUsern(const Liz2004Cls& liz, int i) {
    return liz.MaxUser(i) + liz.ConcUser(i) != 0 && (liz.IsFirmenLizenz(i) || liz.IsTerminalServerLizenz(i));
}

// The text fields start as blanks of fixed width, so a heading or total that sets only some of
// them leaves no null strings in the others.
GLTyp::PosSatz LeerePosition() {
    GLTyp::PosSatz p{};
    p.ArtNr = QString(15, u' ');
    p.ArtBez = QString(43, u' ');
    p.Wp = QStringLiteral(" ");
    p.EH = QString(4, u' ');
    p.VerArt = QStringLiteral(" ");
    p.Art = QStringLiteral(" ");
    p.ZTyp = QStringLiteral("  ");
    return p;
}

// Pads and also cuts: an `artBez` of 50 characters keeps its first 43. An empty `zTyp` becomes two
// blanks, which is how billed lines are written; headings, totals and texts pass their own mark.
GLTyp::PosSatz Zeile(const QString& zTyp, const QString& artNr, const QString& artBez) {
    GLTyp::PosSatz p = LeerePosition();
    p.ZTyp = zTyp.leftJustified(2, u' ', true);
    p.ArtNr = artNr.leftJustified(15, u' ', true);
    p.ArtBez = artBez.leftJustified(43, u' ', true);
    return p;
}

// The members of a package in its long text.
QString Mitglieder(Liz2004Cls& liz, Wartung::WartungsArtikel& artikel, int paket, bool mitHinweisen) {
    QString text;
    const QString zuo = zk::QPTrim(liz.PakZuo(paket));
    const QString eigene = zk::QPTrim(liz.ModulNr(paket));
    for (int i = 1; i <= Liz2004Cls::MaxFolgeZ(); ++i) {
        // Members share the head's PakZuo. Lines with the head's own module number are left out,
        // which excludes the head and any repetition of it.
        if (zk::QPTrim(liz.PakZuo(i)) != zuo || zk::QPTrim(liz.ModulNr(i)) == eigene ||
            zk::QPBlank(liz.ModulNr(i)))
            continue;
        if (!text.isEmpty()) text += QLatin1String(Wartung::kRtfPar);
        QString zeile = zk::QPTrim(artikel.zeile(liz, i).bez);
        // Only software packages ask for this. A member with users reads like "X für 5/2 User";
        // one without them but with a quantity of 3 reads "X (3 St.)", and a quantity of 1 is not
        // mentioned.
        if (mitHinweisen) {
            if (MitUsern(liz, i)) {
                zeile += QStringLiteral(" für");
                zeile = Wartung::UsersNote(zeile, liz, i);
            } else if (liz.Mg(i) != 1) {
                zeile += QStringLiteral(" (") + QString::number(liz.Mg(i)) + QStringLiteral(" St.)");
            }
        }
        text += Wartung::RtfWert(zeile);
    }
    return text;
}

}  // namespace WartungsPositionenDetail

namespace Wartung {

namespace {

// The work of one call. The record class, the order and the daten object are held by reference and
// must outlive it. passe and schluss append to the same result, and both return false at the first
// refused text, so nothing should be appended after that.
class Lauf {
public:
    Lauf(Liz2004Cls& liz, WartungsGleitung& gleitung, const WartungsDaten& daten, const PositionenAuftrag& a,
         qint16 kanal, qint32& hoechster)
        : liz_(liz),
          gleitung_(gleitung),
          daten_(daten),
          a_(a),
          texte_(kanal, hoechster),
          artikel_(a.artikel ? *a.artikel : eigene_),
          monate_(MonthsInPeriod(a.von, a.bis)) {
        // Billing changes no line's kind: the four passes share one classification.
        // A blank line is billed in none.
        arten_.fill(WartungsPositionenDetail::Art::Keine);
        for (int i = 1; i <= liz.BelegteZeilen(); ++i)
            arten_[size_t(i)] = WartungsPositionenDetail::ArtDerZeile(liz, i);
    }

    bool passe(WartungsPositionenDetail::Art art);
    bool schluss();
    PositionenErgebnis& e() { return e_; }

private:
    bool position(int i, WartungsPositionenDetail::Art art);
    double betrag(int i, WartungsPositionenDetail::Art art, double m);
    bool langtext(GLTyp::PosSatz& p, const QString& rtf);

    Liz2004Cls& liz_;
    WartungsGleitung& gleitung_;
    const WartungsDaten& daten_;
    const PositionenAuftrag& a_;
    WartungsTexte texte_;
    PositionenErgebnis e_;
    // Serves only when the order brings no lookups. It is declared before `artikel_`, which may be
    // bound to it.
    WartungsArtikel eigene_;
    WartungsArtikel& artikel_;
    const double monate_;  // the months of the period, the same for every line
    // Lines count from 1, hence one entry more than there are lines; entry 0 stays Keine.
    std::array<WartungsPositionenDetail::Art, Liz2004Cls::MaxFolgeZ() + 1> arten_{};
};

// An empty text writes no chain and gets the pointer 0. On a refusal the position keeps its old
// pointer and the caller has to give up.
bool Lauf::langtext(GLTyp::PosSatz& p, const QString& rtf) {
    if (rtf.isEmpty()) {
        p.PtrTx = 0;
        return true;
    }
    const auto k = texte_.WriteLongText(rtf);
    if (!k) return false;
    p.PtrTx = *k;
    return true;
}

double Lauf::betrag(int i, WartungsPositionenDetail::Art art, double m) {
    using A = WartungsPositionenDetail::Art;
    const double f = liz_.ffliz(i);
    switch (art) {
        case A::SoftwarePaket: return LineAmount(liz_, i, m, true);
        case A::Software: return LineAmount(liz_, i, m, false);
        // WBetrag is divided by the quantity here, giving an amount per piece: 30 a month for 12
        // months and 3 pieces gives 120. A quantity of 0 gives 0 instead of a division by zero.
        case A::DatenPaket: return liz_.Mg(i) > 0 ? liz_.WBetrag(i) * m / liz_.Mg(i) : 0;
        case A::Daten: {
            double b = liz_.Mg(i) > 0 ? liz_.WBetrag(i) * m / liz_.Mg(i) * f : 0;
            // Without a usable amount the price list decides: WDProz 15 of a price of 1200 is 180
            // a year, so 6 months give 90, or 45 with a factor of 0.5. A factor of 0.001 or less
            // is left out rather than making the price 0.
            if (std::abs(b) < 0.001)
                b = f > 0.001 ? liz_.WDProz() * artikel_.zeile(liz_, i).preis / 100 * f / 12 * m
                              : liz_.WDProz() * artikel_.zeile(liz_, i).preis / 100 / 12 * m;
            return b;
        }
        case A::Keine: break;
    }
    return 0;
}

bool Lauf::position(int i, WartungsPositionenDetail::Art art) {
    namespace D = WartungsPositionenDetail;
    using A = D::Art;
    const bool paket = art == A::SoftwarePaket || art == A::DatenPaket;
    QString artBez;
    // A package may carry its own designation in KTx; only a blank one falls back to the price
    // list.
    if (paket) {
        artBez = zk::QPBlank(liz_.KTx(i)) ? artikel_.zeile(liz_, i).bez : liz_.KTx(i);
    } else {
        artBez = zk::QPRTrim(artikel_.zeile(liz_, i).bez);
        if (D::MitUsern(liz_, i)) artBez = UsersNote(artBez, liz_, i);
    }
    GLTyp::PosSatz p = D::Zeile(QString(), liz_.ModulNr(i), artBez);
    // `ende` starts as the end of the invoice period and may come back earlier, at the contract
    // end. The marking and the quantity below must use this shortened day, not `a_.bis`.
    QString text;
    QDate start, ende = a_.bis;
    const double m = LineBillingPeriod(liz_, i, monate_, start, ende, text);
    // Nothing due is no failure: the line gets no position and the pass goes on.
    if (m <= 0) return true;
    const qint32 endeTag = DatumTag(ende);
    if (paket) {
        // Must stay behind LineBillingPeriod, which takes the start of the period from WVerBis.
        // Marked earlier, the line would start the day after its own end and come out as not due.
        if (a_.markieren) liz_.WVerBis(i, endeTag);
        p.Mg = liz_.Mg(i);
        const QString mitglieder = D::Mitglieder(liz_, artikel_, i, art == A::SoftwarePaket);
        // A period note may already stand in the text, so the members follow it in a new
        // paragraph.
        if (!mitglieder.isEmpty()) text += (text.isEmpty() ? QString() : QLatin1String(kRtfPar)) + mitglieder;
    } else {
        p.Mg = liz_.sumAllerGleicherPos(i, endeTag, a_.markieren);
    }
    p.EH = QString::fromLatin1(paket ? "PA  " : "ST  ");
    double b = betrag(i, art, m);
    // The rule replaces the amount worked out above, so it has to run before the price is stored
    // and tested for 0. The text goes into the call too, which is why the long text is written
    // last.
    if (!zk::QPBlank(liz_.Gleitung(i))) {
        const auto g =
            gleitung_.EscalatedAmount(zk::QPTrim(liz_.Gleitung(i)), b, liz_.Preisbasis(i), a_.von, text);
        b = g.wert;
    }
    p.Lo = b;
    p.EP = b;
    if (b == 0) e_.preisNull = true;
    p.WGr = artikel_.zeile(liz_, i).wg;
    p.KoA = artikel_.zeile(liz_, i).koa;
    if (!langtext(p, text)) return false;
    e_.positionen << p;
    return true;
}

// Keeps the order of the lines within a kind and stops at the first line whose text was refused.
bool Lauf::passe(WartungsPositionenDetail::Art art) {
    for (int i = 1; i <= Liz2004Cls::MaxFolgeZ(); ++i)
        if (arten_[size_t(i)] == art && !position(i, art)) return false;
    return true;
}

// Appends what follows the billed lines, in this order: total, bank text, discount text, text
// module. Each text is written before its position is appended, so no position is left pointing to
// a refused text.
bool Lauf::schluss() {
    namespace D = WartungsPositionenDetail;
    e_.positionen << D::Zeile(QStringLiteral("SG"), QString(), QStringLiteral("GESAMTSUMME"));
    GLTyp::PosSatz bank = D::Zeile(QStringLiteral("T"), QString(), QStringLiteral("[Bankverbindung]"));
    const auto b = texte_.WriteBankText(daten_.bank(), a_.uid);
    if (!b) return false;
    bank.PtrTx = *b;
    e_.positionen << bank;
    if (IsCooperativeCustomer(a_.rechnungsMatch, daten_.genossenschaften())) {
        GLTyp::PosSatz z = D::Zeile(QStringLiteral("T"), QString(), QStringLiteral("[Zahlungsbedingungen]"));
        const auto k = texte_.WriteCooperativeDiscountText();
        if (!k) return false;
        z.PtrTx = *k;
        e_.positionen << z;
    }
    if (a_.textbausteinKey) {
        GLTyp::PosSatz t = D::Zeile(QStringLiteral("T"), *a_.textbausteinKey, QString());
        // A key whose record was not found still gets its position, with a blank designation and
        // no text copied.
        if (a_.textbaustein) {
            t.ArtBez = a_.textbaustein->Bez.leftJustified(43, u' ', true);
            const auto k = texte_.CopyTextModuleText(*a_.textbaustein, a_.tbfKanal);
            if (!k) return false;
            t.PtrTx = *k;
        }
        e_.positionen << t;
    }
    return true;
}

}  // namespace

PositionenErgebnis GenerateInvoiceLines(Liz2004Cls& liz, WartungsGleitung& gleitung,
                                        const WartungsDaten& daten, const PositionenAuftrag& auftrag,
                                        const QString& nummer, qint16 kanal, qint32& hoechster) {
    namespace D = WartungsPositionenDetail;
    using A = D::Art;
    // Taken before the first pass, because LineBillingPeriod sets WVerBis on lines never billed
    // even when marking is off. Line i is kept at index i - 1.
    QList<qint32> vorher;
    for (int i = 1; i <= Liz2004Cls::MaxFolgeZ(); ++i) vorher << liz.WVerBis(i);
    Lauf lauf(liz, gleitung, daten, auftrag, kanal, hoechster);
    PositionenErgebnis& e = lauf.e();
    e.positionen << GLTyp::PosSatz{};  // index 0 is not a position
    // Headings depend on what was ordered, not on what is due: with both ordered, a heading can
    // stand above no billed line.
    const bool beide = auftrag.software && auftrag.daten;
    bool ok = true;
    if (ok && auftrag.software && liz.hatSoftware(true)) {
        if (beide)
            e.positionen << D::Zeile(QStringLiteral("*"), QStringLiteral("."),
                                     QStringLiteral("Programmwartung"));
        ok = lauf.passe(A::SoftwarePaket) && lauf.passe(A::Software);
    }
    if (ok && auftrag.daten && liz.hatDaten(true)) {
        if (beide)
            e.positionen << D::Zeile(QStringLiteral("*"), QStringLiteral("."),
                                     QStringLiteral("Datenwartung"));
        ok = lauf.passe(A::DatenPaket) && lauf.passe(A::Daten);
    }
    ok = ok && lauf.schluss();
    if (ok) {
        // The unused entry 0 is not counted: a list of 6 gives 5 positions and 7 block entries,
        // with the first block of the chain read from index 1.
        qint16 anzahl = static_cast<qint16>(e.positionen.size() - 1);
        QList<qint32> bloecke(anzahl + 2, 0);
        ok = modZk4_01::PositionenLesenSchreiben(modZk4_01::PositionenModus::Schreiben, QStringLiteral("R"),
                                                 nummer.leftJustified(10, u' ', true), kanal, hoechster,
                                                 e.positionen, bloecke, anzahl)
                 .ok;
        e.kette = ok ? bloecke.value(1) : 0;
    }
    // New marks survive only when marking was asked for and the whole chain was written; otherwise
    // every line gets its old value back.
    if (!auftrag.markieren || !ok)
        for (int i = 1; i <= Liz2004Cls::MaxFolgeZ(); ++i) liz.WVerBis(i, vorher.at(i - 1));
    e.ok = ok;
    return e;
}

}  // namespace Wartung
