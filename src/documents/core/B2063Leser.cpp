#include "documents/core/B2063Leser.h"

#include <algorithm>

#include "base/core/AnsiCodec.h"
#include "base/core/TextUtil.h"
#include "base/records/B2063LineRecords.h"
#include "documents/core/DokumentFuellen.h"

namespace B2063LeserDetail {

using GLTyp::Field;
using Item = GLTyp::B2063ItemZeile;
using Langtext = GLTyp::B2063LangtextZeile;
using Preis = GLTyp::B2063PreisZeile;
using Zuschlag = GLTyp::B2063ZuschlagZeile;

// The kind of every record stands at one place.
constexpr const GLTyp::FieldInfo& kSatzart = Field<Item>("Satzart");
static_assert(kSatzart.offset == Field<Langtext>("Satzart").offset &&
              kSatzart.offset == Field<Preis>("Satzart").offset &&
              kSatzart.offset == Field<Zuschlag>("Satzart").offset);
static_assert(Item::kSize == B2063Leser::kSatzBreite && Langtext::kSize == B2063Leser::kSatzBreite &&
              Preis::kSize == B2063Leser::kSatzBreite && Zuschlag::kSize == B2063Leser::kSatzBreite);

// The fields the reader takes.
constexpr const GLTyp::FieldInfo& kNr = Field<Item>("Nr");
constexpr const GLTyp::FieldInfo& kText = Field<Item>("Text");
constexpr const GLTyp::FieldInfo& kMarke = Field<Item>("Kennung");
constexpr const GLTyp::FieldInfo& kMenge = Field<Item>("Menge");
constexpr const GLTyp::FieldInfo& kEinheit = Field<Item>("Einheit");
constexpr const GLTyp::FieldInfo& kLangtext = Field<Langtext>("Text");
constexpr const GLTyp::FieldInfo& kPreis1 = Field<Preis>("Preis1");
constexpr const GLTyp::FieldInfo& kPreis2 = Field<Preis>("Preis2");
constexpr const GLTyp::FieldInfo& kPreis3 = Field<Preis>("Preis3");
constexpr const GLTyp::FieldInfo& kZuschlagKennung = Field<Zuschlag>("Kennung");
constexpr const GLTyp::FieldInfo* kZuschlagWerte[] = {&Field<Zuschlag>("Wert1"), &Field<Zuschlag>("Wert2"),
                                                      &Field<Zuschlag>("Wert3"), &Field<Zuschlag>("Wert4")};

// The widths of the position's fields the reader fills.
constexpr int kArtNrBreite = Field<GLTyp::PosSatz>("ArtNr").width;
constexpr int kArtBezBreite = Field<GLTyp::PosSatz>("ArtBez").width;
constexpr int kEHBreite = Field<GLTyp::PosSatz>("EH").width;

// The characters of field `f` of a record.
QStringView Feld(const QString& satz, const GLTyp::FieldInfo& f) {
    return QStringView(satz).mid(f.offset, f.width);
}

QString Getrimmt(const QString& satz, const GLTyp::FieldInfo& f) {
    return Feld(satz, f).trimmed().toString();
}

// The one character of field `f` of a record.
QChar Zeichen(const QString& satz, const GLTyp::FieldInfo& f) { return satz.at(f.offset); }

QString RechtsGetrimmt(QStringView text) {
    qsizetype n = text.size();
    while (n > 0 && text.at(n - 1) == u' ') --n;
    return text.left(n).toString();
}

// The long-text kind of an item kind; 0 for none.
char LangtextArt(char art) {
    switch (art) {
        case 'F': return 'G';
        case 'H': return 'I';
        case 'J': return 'K';
        case 'L': return 'L';
        case 'N': return 'O';
        default: return 0;
    }
}

class Leser {
public:
    Leser(QByteArrayView daten, bool anbot) : daten_(daten), saetze_(daten), anbot_(anbot) {}

    B2063Leser::Ergebnis lesen() {
        using S = B2063Leser::Ergebnis::Status;
        {
            B2063Leser::Saetze erster(daten_);
            const char a = art(erster.naechster());
            if (a != '0') {
                B2063Leser::Ergebnis e;
                e.befund = daten_.isEmpty() ? QStringLiteral("die Datei ist leer.")
                                            : QStringLiteral(
                                                  "Zeile 1 ist kein Kopfsatz (an Stelle 13 steht "
                                                  "„%1“, erwartet ist die Satzart „0“).")
                                                  .arg(QChar::fromLatin1(a));
                return e;
            }
        }
        while (!saetze_.ende()) {
            const QString satz = saetze_.naechster();
            const char a = art(satz);
            switch (a) {
                case 'F':
                case 'H':
                case 'J':
                case 'L':
                    if (!neueZeile(satz, a == 'F' ? "* " : "T ")) return zuGross();
                    langtext(a);
                    break;
                case 'N':
                    if (!neueZeile(satz, "  ")) return zuGross();
                    position(satz);
                    langtext(a);
                    nachPosition();
                    break;
                case 'T':
                case 'U':
                case 'V':
                case 'W':
                    if (Zeichen(satz, kZuschlagKennung) == u'2') zuschlag(satz);
                    break;
                default: break;
            }
        }
        if (!neueZeile(QString(), nullptr)) return zuGross();
        e_.status = S::Gelesen;
        return std::move(e_);
    }

private:
    static char art(const QString& satz) {
        const ushort c = Zeichen(satz, kSatzart).unicode();
        return c < 128 ? char(c) : char(0x7F);
    }

    B2063Leser::Ergebnis zuGross() {
        B2063Leser::Ergebnis e;
        e.status = B2063Leser::Ergebnis::Status::ZuGross;
        return e;
    }

    // A new row of type `zTyp` from the item record `satz`; nullptr: the closing row.
    bool neueZeile(const QString& satz, const char* zTyp) {
        if (e_.zeilen.size() >= DokumentFuellen::kMaxZeilen) return false;
        if (!zTyp) {
            e_.zeilen.push_back({DokumentFuellen::SchlussZeile(), {}});
            return true;
        }
        B2063Leser::Zeile z;
        modZk4_01::PositionLeeren(z.pos);
        z.pos.ZTyp = QString::fromLatin1(zTyp);
        z.pos.ArtNr = BIBModul01::PadRight(Getrimmt(satz, kNr), kArtNrBreite);
        z.pos.ArtBez = BIBModul01::PadRight(Getrimmt(satz, kText), kArtBezBreite);
        e_.zeilen.push_back(std::move(z));
        return true;
    }

    void position(const QString& satz) {
        GLTyp::PosSatz& p = e_.zeilen.last().pos;
        if (anbot_ && Zeichen(satz, kMarke) != u' ') p.Wp = QStringLiteral("W");
        p.Mg = B2063Leser::Zahl(Feld(satz, kMenge));
        p.EH = BIBModul01::PadRight(Getrimmt(satz, kEinheit).left(kEHBreite), kEHBreite);
    }

    // The records of the long-text kind of item kind `a` after it.
    void langtext(char a) {
        const char lt = LangtextArt(a);
        QString text;
        while (!saetze_.ende()) {
            const QString satz = saetze_.naechster();
            if (art(satz) != lt) {
                saetze_.zurueck();
                break;
            }
            text += RechtsGetrimmt(Feld(satz, kLangtext)) + QStringLiteral("\r\n");
        }
        if (!text.trimmed().isEmpty()) e_.zeilen.last().langtext = text;
    }

    // The records after a position up to its price record or the next item.
    void nachPosition() {
        while (!saetze_.ende()) {
            const QString satz = saetze_.naechster();
            const char a = art(satz);
            if (a == 'S') {
                GLTyp::PosSatz& p = e_.zeilen.last().pos;
                const double p1 = B2063Leser::Zahl(Feld(satz, kPreis1));
                const double p2 = B2063Leser::Zahl(Feld(satz, kPreis2));
                const double p3 = B2063Leser::Zahl(Feld(satz, kPreis3));
                p.Lo = p1;
                p.So = p2 + p3;
                p.EP = p1 + p2 + p3;
                return;
            }
            if (a <= 'N') {
                saetze_.zurueck();
                return;
            }
        }
    }

    void zuschlag(const QString& satz) {
        for (const GLTyp::FieldInfo* wert : kZuschlagWerte)
            if (B2063Leser::Zahl(Feld(satz, *wert)) != 0) e_.zuschlaege = true;
    }

    QByteArrayView daten_;
    B2063Leser::Saetze saetze_;
    bool anbot_;
    B2063Leser::Ergebnis e_;
};

}  // namespace B2063LeserDetail

namespace B2063Leser {

QString Saetze::naechster() {
    vorher_ = pos_;
    qsizetype ende = daten_.indexOf('\n', pos_);
    qsizetype naechster = ende + 1;
    if (ende < 0) ende = naechster = daten_.size();
    qsizetype bis = ende;
    if (bis > pos_ && ende < daten_.size() && daten_.at(bis - 1) == '\r') --bis;
    const QByteArrayView zeile = daten_.sliced(pos_, std::min<qsizetype>(bis - pos_, kSatzBreite));
    pos_ = naechster;
    QString text = zk::FromAnsi(zeile.toByteArray());
    text = BIBModul01::OemAnsi(1, text, QString());
    return BIBModul01::PadRight(text, kSatzBreite);
}

double Zahl(QStringView feld) {
    QString s;
    s.reserve(feld.size());
    for (const QChar c : feld)
        if (c != u' ') s += c;
    qsizetype i = 0;
    if (i < s.size() && (s.at(i) == u'-' || s.at(i) == u'+')) ++i;
    bool ziffer = false, punkt = false;
    for (; i < s.size(); ++i) {
        const QChar c = s.at(i);
        if (c.unicode() >= '0' && c.unicode() <= '9') {
            ziffer = true;
        } else if (c == u'.' && !punkt) {
            punkt = true;
        } else {
            break;
        }
    }
    if (!ziffer) return 0;
    return s.left(i).toDouble() / 100.0;
}

Ergebnis Lesen(QByteArrayView daten, bool anbot) {
    B2063LeserDetail::Leser leser(daten, anbot);
    return leser.lesen();
}

}  // namespace B2063Leser
