#include "documents/core/B2063Leser.h"

#include <algorithm>

#include "base/core/AnsiCodec.h"
#include "base/core/TextUtil.h"
#include "documents/core/DokumentFuellen.h"

namespace B2063LeserDetail {

// Characters `von` .. `von + laenge - 1` (1-based) of a record.
QStringView Feld(const QString& satz, int von, int laenge) { return QStringView(satz).mid(von - 1, laenge); }

QString Getrimmt(const QString& satz, int von, int laenge) {
    return Feld(satz, von, laenge).trimmed().toString();
}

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
                    if (satz.at(13) == u'2') zuschlag(satz);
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
        const ushort c = satz.at(12).unicode();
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
        z.pos.ArtNr = BIBModul01::PadRight(Getrimmt(satz, 1, 12), 15);
        z.pos.ArtBez = BIBModul01::PadRight(Getrimmt(satz, 20, 43), 43);
        e_.zeilen.push_back(std::move(z));
        return true;
    }

    void position(const QString& satz) {
        GLTyp::PosSatz& p = e_.zeilen.last().pos;
        if (anbot_ && satz.at(13) != u' ') p.Wp = QStringLiteral("W");
        p.Mg = B2063Leser::Zahl(Feld(satz, 63, 11));
        p.EH = BIBModul01::PadRight(Getrimmt(satz, 74, 15).left(4), 4);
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
            text += RechtsGetrimmt(Feld(satz, 20, 43)) + QStringLiteral("\r\n");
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
                const double p1 = B2063Leser::Zahl(Feld(satz, 20, 12));
                const double p2 = B2063Leser::Zahl(Feld(satz, 32, 12));
                const double p3 = B2063Leser::Zahl(Feld(satz, 44, 12));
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
        for (const int von : {27, 39, 51, 75})
            if (B2063Leser::Zahl(Feld(satz, von, 5)) != 0) e_.zuschlaege = true;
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
