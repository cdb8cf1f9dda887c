// Converting stored measurement rows into calculation lines.
#include "a2063/core/AmblBerechnungszeilen.h"

#include <QByteArray>
#include <QList>
#include <QSet>

#include "a2063/core/ONFormelZeilenwerte.h"
#include "base/core/AnsiCodec.h"
#include "base/core/QuickPak.h"
#include "base/core/TextCatalogue.h"
#include "base/core/TextUtil.h"
#include "base/diag/Trace.h"
#include "base/platform/Interaction.h"
#include "base/records/BillOfQuantitiesRecords.h"
#include "base/storage/ChainFormat.h"
#include "base/storage/ChainTexts.h"
#include "base/storage/ChannelIo.h"

namespace zk::a2063 {

namespace AmblBerechnungszeilenDetail {

// Turns stored measurement rows into calculation lines of the exchange library.
// BerechnungszeilenLesen walks a calculation through its next-row pointers and has
// BerechnungszeileLesen read and convert one row at a time. That method and
// BerechnungszeileAusZeile, which starts from a payload already read, both unpack the row into a
// PafZeile and meet in Umsetzen, which picks the conversion by the row's kind and number. A
// failure in reading or converting a row sets the caller's flag and makes the next row 0, so that
// a walk ends there.
const QString kModul = QStringLiteral("ABFComCls");
constexpr qint16 kZeilenBreite = GLTyp::FolgeZeile::kSize;
// The length counts as well as the blanks: it goes into the block size and into the offset of the
// payload in BerechnungszeileLesen.
const QString kOwner = QString(8, QLatin1Char(' '));

// A stored row's fields.
struct PafZeile {
    QString posNr;  // trimmed
    QChar art;
    qint16 nummer = 0;
    QString text;  // 52 characters as stored
    double ergebnis = 0.0;
    // Head of the chain "Ö", which holds the formula text for number 900 and the formula values
    // for the other numbers; 1 or less means no chain.
    qint32 werteKette = 0;
    QString kennzeichen;
    QString prf;
    qint32 naechste = 0;
};

// The fields of the row's payload as a chain read gave it.
PafZeile AusZeile(const GLTyp::FolgeZeile& f) {
    PafZeile z;
    z.posNr = QPTrim(f.Nummer);
    // An empty letter gives a null QChar, which matches neither the text kind nor the formula kind
    // in Umsetzen.
    z.art = f.Kennbuchstabe.isEmpty() ? QChar() : f.Kennbuchstabe.front();
    z.nummer = f.Ganzzahl;
    z.text = f.Text;
    z.ergebnis = f.Zahl;
    z.werteKette = f.Lang1;
    z.kennzeichen = QPTrim(f.Text4);
    z.prf = f.Marke;
    z.naechste = f.Lang3;
    return z;
}

// The row's chain "Ö" as one text; empty without one.
bool KetteLesen(PafKanaele& paf, qint32 anfang, QString& text) {
    text.clear();
    // A row without a chain is a success with an empty text, so callers can tell it from a read
    // failure.
    if (anfang <= 1) return true;
    QList<qint32> bloecke(102, 0);
    bloecke[1] = anfang;
    return zk::ShowMessages(BIBModul01::DB_TextLines(1, kZeilenBreite, QStringLiteral("Ö"), kOwner, paf.kan,
                                                     paf.ind, bloecke, text, 0));
}

// Inhalt is created here, so the converters below can use it without a null check.
std::shared_ptr<AbfComBerechnungszeile> NeueZeile(const PafZeile& z) {
    auto l = std::make_shared<AbfComBerechnungszeile>();
    l->Inhalt = std::make_shared<AbfComFormel>();
    l->Kennzeichen() = z.kennzeichen;
    return l;
}

// The variable a "#" row defines before its "=".
QString Variablenname(const PafZeile& z) {
    // For "#" rows, "A = 3*4" gives "A"; a text without "=" gives an empty name.
    if (z.posNr != QLatin1String("#")) return QString();
    const qsizetype p = z.text.indexOf(QLatin1Char('='));
    return p < 0 ? QString() : z.text.left(p).trimmed();
}

// Sorts a text row into comment or free formula. Without a position number it becomes a comment; a
// "#" row or one with a result other than 0 becomes a free formula with its result; for the
// remaining rows the first character of the text decides.
std::shared_ptr<AbfComBerechnungszeile> Textzeile(const PafZeile& z, bool bVarAufloesen) {
    auto l = NeueZeile(z);
    AbfComFormel& c = *l->Inhalt;
    const QStringView roh = QPTrimView(z.text);
    // A blank row or a lone ";" still yields a line, the formula "0", whatever its position
    // number.
    if (roh.isEmpty() || roh == u";") {
        c.FreieFormel = QStringLiteral("0");
        c.Ergebnis = 0.0;
        return l;
    }
    // The stored text is padded: trimmed first, one copy.
    QString t = QStringView(z.text).trimmed().toString();
    // Resolving the variables of the text leaves it as it is in this
    // program; the resolved text takes "**" for "^".
    if (bVarAufloesen && z.posNr != QLatin1String("#")) t.replace(QLatin1Char('^'), QStringLiteral("**"));
    // The positions are taken after "^" was widened to "**", since that shifts the characters
    // behind it.
    const qsizetype s = t.indexOf(QLatin1Char(';'));
    const qsizetype a = t.indexOf(QLatin1Char('\''));
    const qsizetype a2 = a >= 0 ? t.indexOf(QLatin1Char('\''), a + 1) : -1;
    // A semicolon splits the formula from a remark, unless an apostrophe comes later in the text.
    // With no apostrophe a is -1 and the test holds: "2*3+;Wand" gives the head "2*3" and the tail
    // " 'Wand'", together "2*3 'Wand'".
    if (s >= 0 && a < s) {
        QString kopf = t.left(s).trimmed();
        QString schwanz = t.mid(s + 1).trimmed();
        if (!schwanz.isEmpty()) schwanz = QStringLiteral(" '") + schwanz + QLatin1Char('\'');
        // One operator or opening bracket left hanging before the remark is dropped.
        if (!kopf.isEmpty() && QStringLiteral("+-*/(").contains(kopf.back())) kopf.chop(1);
        t = kopf + schwanz;
    }
    // Closes a remark that has only its opening apostrophe: "2*3 'Wand" becomes "2*3 'Wand'".
    if (a >= 0 && a2 < 0) t += QLatin1Char('\'');
    if (z.posNr.isEmpty()) {
        c.Kommentar = t.trimmed();
    } else if (z.posNr != QLatin1String("#") && z.ergebnis == 0.0) {
        if (t.startsWith(QLatin1Char(';')) || t.startsWith(QLatin1Char('\'')))
            c.Kommentar = t.trimmed();
        else
            c.FreieFormel = t.trimmed();
    } else {
        // "#" rows come here even with the result 0, so a definition such as "A=0" stays a
        // formula.
        c.FreieFormel = t.trimmed();
        c.Ergebnis = z.ergebnis;
    }
    return l;
}

// The formula comes from the chain; the row's own text supplies only the variable name of a "#"
// row.
bool LangeFormel(const PafZeile& z, PafKanaele& paf, std::shared_ptr<AbfComBerechnungszeile>& l) {
    l = NeueZeile(z);
    l->Inhalt->Ergebnis = z.ergebnis;
    QString x;
    if (!KetteLesen(paf, z.werteKette, x)) return false;
    BIBModul01::SteuerzeichenErsetzen(x);
    x = QPTrim(x);
    if (x.isEmpty()) x = QStringLiteral("0");
    if (z.posNr == QLatin1String("#")) {
        const qsizetype p = z.text.indexOf(QLatin1Char('='));
        // Puts the definition back in front: the text "B=" and the chain "3*4" give "B=3*4". A
        // missing "=" or a blank name leaves the chain's text alone.
        if (p > 0 && !z.text.left(p).trimmed().isEmpty()) x = z.text.left(p) + QLatin1Char('=') + x;
    }
    l->Inhalt->FreieFormel = QPTrim(x);
    return true;
}

bool Fehlschlag(bool* fehler, qint32& fPtr) {
    if (fehler) *fehler = true;
    fPtr = 0;
    return false;
}

// The line of row `z`; `fPtr` takes the next row's block.
std::shared_ptr<AbfComBerechnungszeile> Umsetzen(const PafZeile& z,
                                                 std::shared_ptr<AbfComMengenberechnung>& extra, qint32& fPtr,
                                                 QString& PrF, bool bVarAufloesen, PafKanaele& paf,
                                                 bool* fehler) {
    // Set before the conversion, so the caller has the row flag even if the conversion fails.
    PrF = z.prf;
    QChar art = z.art;
    // A "#" row numbered 1 to 899 counts as a formula row whatever its letter; with number 0, or
    // 900 and above, its own letter decides.
    if (z.posNr == QLatin1String("#") && art != QLatin1Char('1') && z.nummer >= 1 && z.nummer <= 899)
        art = QLatin1Char('1');

    std::shared_ptr<AbfComBerechnungszeile> ergebnis;
    bool ok = true;
    // A row of another kind, or a formula row numbered below 1, matches no branch: it gives no
    // line but is no failure, and the next row is still handed on.
    if (art == QLatin1Char(' ')) {
        ergebnis = Textzeile(z, bVarAufloesen);
    } else if (art == QLatin1Char('1') && z.nummer == 900) {
        ok = LangeFormel(z, paf, ergebnis);
    } else if (art == QLatin1Char('1') && z.nummer >= 1) {
        ONFormelZeile fz{z.nummer, z.text, z.posNr, z.kennzeichen, z.ergebnis, {}};
        QString werte;
        ok = KetteLesen(paf, z.werteKette, werte);
        fz.werte = ToAnsi(werte);
        if (ok && z.nummer <= 899) {
            auto l = NeueZeile(z);
            l->Inhalt->Ergebnis = z.ergebnis;
            auto f = std::make_shared<AbfComONFormel>();
            ok = ONStandardformel(fz, *f);
            l->Inhalt->Variable = Variablenname(z);
            f->Nummer = z.nummer;
            l->Inhalt->ONFormel = f;
            // Handed over only once the values were decoded, so a failed row leaves no half-filled
            // line.
            if (ok) ergebnis = l;
        } else if (ok) {
            // These lines go into extra and the returned line stays null, so a caller that wants
            // them has to look there.
            ok = ONFormelUeber900(fz, extra->Zeilen);
            const QString name = Variablenname(z);
            // The variable belongs to the last line the row produced: with three lines it goes to
            // item 2.
            if (!name.isEmpty() && !extra->Zeilen.isEmpty())
                extra->Zeilen.GetItem(extra->Zeilen.Count() - 1)->Inhalt->Variable = name;
        }
    }
    if (!ok) {
        Fehlschlag(fehler, fPtr);
        return nullptr;
    }
    fPtr = z.naechste;
    return ergebnis;
}

}  // namespace AmblBerechnungszeilenDetail

std::shared_ptr<AbfComBerechnungszeile> BerechnungszeileLesen(qint32& fPtr, QString& PrF, bool bVarAufloesen,
                                                              PafKanaele& paf,
                                                              std::shared_ptr<AbfComMengenberechnung>& extra,
                                                              bool* fehler) {
    namespace D = AmblBerechnungszeilenDetail;
    // Made before the read, so the caller holds a valid, empty calculation even when the row
    // fails.
    extra = std::make_shared<AbfComMengenberechnung>();
    QByteArray r(ChainFormat::BlockSize(int(D::kOwner.size()), D::kZeilenBreite), '\0');
    qint64 gelesen = 0;
    // Blocks below 2 cannot be rows, and a short read counts as a failure, so no partly filled
    // buffer is unpacked.
    if (fPtr < 2 || !storage::GetRecord(paf.kanR, fPtr, r, &gelesen).ok() || gelesen < r.size()) {
        // Traced before Fehlschlag, which sets the block number to 0.
        BIBModul01::Trace1(D::kModul, QStringLiteral("GetBerechnungszeile: row {1} not read"), fPtr, 2);
        D::Fehlschlag(fehler, fPtr);
        return nullptr;
    }
    // The stored row is one chain block: the block's fixed part, the blank
    // owner key and a sheet line as its payload.
    const GLTyp::FolgeZeile zeile = GLTyp::FolgeZeile::fromBytes(r.mid(ChainFormat::kKey + D::kOwner.size()));
    return D::Umsetzen(D::AusZeile(zeile), extra, fPtr, PrF, bVarAufloesen, paf, fehler);
}

// The incoming value of fPtr is not used here; it only receives the next row.
std::shared_ptr<AbfComBerechnungszeile> BerechnungszeileAusZeile(
    const GLTyp::FolgeZeile& zeile, qint32& fPtr, QString& PrF, bool bVarAufloesen, PafKanaele& paf,
    std::shared_ptr<AbfComMengenberechnung>& extra, bool* fehler) {
    namespace D = AmblBerechnungszeilenDetail;
    extra = std::make_shared<AbfComMengenberechnung>();
    return D::Umsetzen(D::AusZeile(zeile), extra, fPtr, PrF, bVarAufloesen, paf, fehler);
}

// The flag is set on failure but never cleared, so the caller must start it as false. A ZAr of 1
// passes the first test but fails as a row, giving an empty calculation with the flag set.
std::shared_ptr<AbfComMengenberechnung> BerechnungszeilenLesen(qint32 ZAr, bool bVarAufloesen,
                                                               PafKanaele& paf, bool* fehler) {
    if (ZAr <= 0) return nullptr;
    auto m = std::make_shared<AbfComMengenberechnung>();
    qint32 p = ZAr;
    QString vorige;
    // A row met a second time is a loop in the row pointers of a damaged
    // file: the calculation ends there as a failure.
    QSet<qint32> gelesen;
    while (p != 0) {
        // With rows 5, 7, 5 the walk stops at the second 5 and keeps the lines of 5 and 7.
        if (gelesen.contains(p)) {
            BIBModul01::Trace1(AmblBerechnungszeilenDetail::kModul,
                               QStringLiteral("GetBerechnungszeilen: the rows loop at {1}"), p, 2);
            if (fehler) *fehler = true;
            return m;
        }
        gelesen.insert(p);
        QString prf;
        std::shared_ptr<AbfComMengenberechnung> extra;
        bool fehlgeschlagen = false;
        auto l = BerechnungszeileLesen(p, prf, bVarAufloesen, paf, extra, &fehlgeschlagen);
        if (fehlgeschlagen) {
            if (fehler) *fehler = true;
            return m;
        }
        // p already points to the next row, so skipping this one cannot repeat it.
        if (!l) continue;
        const auto& f = l->Inhalt ? l->Inhalt->ONFormel : nullptr;
        if (f) {
            const QString n = QString::number(f->Nummer);
            if ((f->Nummer == 129 || f->Nummer == 128) && vorige != n) {
                auto k = std::make_shared<AbfComBerechnungszeile>();
                k->Inhalt = std::make_shared<AbfComFormel>();
                k->Inhalt->Kommentar = QLatin1Char('\'') + Txt(49150) + QLatin1Char('\'');
                m->Zeilen.Add(k);
            }
            vorige = n;
        } else {
            // A line without a standard formula ends the run, so 128, text, 128 gets two comments;
            // a row that gave no line does not end it.
            vorige.clear();
        }
        m->Zeilen.Add(l);
    }
    return m;
}

}  // namespace zk::a2063
