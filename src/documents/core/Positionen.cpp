#include "documents/core/Positionen.h"

#include <QStringList>
#include <QtEndian>

#include <cstring>

#include "base/core/AnsiCodec.h"
#include "base/core/TextUtil.h"
#include "base/platform/Interaction.h"
#include "base/storage/Chains.h"

namespace modZk4_01 {

namespace PositionenDetail {
constexpr int kNullBytes = kPositionBreite - GLTyp::PosSatz::kSize;  // the 6 bytes after the line
constexpr int kNrLaenge = 10;                                        // the owner key: the document number
}  // namespace PositionenDetail

// A chain line is text whose characters stand for their Windows-1252 codes:
// the text fields go in and out as characters, only the bytes of the packed
// numbers pass through the code table. The same bytes as the record's own
// conversions, without converting the whole line twice (the position editor
// loads and saves documents of hundreds of positions).
namespace PositionenDetail {

template <std::size_t N>
constexpr int Off(const char (&name)[N]) {
    return GLTyp::FindField(GLTyp::PosSatz::kFields, name)->offset;
}
constexpr int kArtNr = Off("ArtNr"), kArtBez = Off("ArtBez"), kWp = Off("Wp"), kMg = Off("Mg"),
              kEH = Off("EH"), kLo = Off("Lo"), kSo = Off("So"), kEP = Off("EP"), kWGr = Off("WGr"),
              kRab = Off("Rab"), kPtrTx = Off("PtrTx"), kPtrMg = Off("PtrMg"), kPtrEp = Off("PtrEp"),
              kKoA = Off("KoA"), kVerArt = Off("VerArt"), kEKPreis = Off("EKPreis"), kUstGr = Off("UstGr"),
              kArt = Off("Art"), kZTyp = Off("ZTyp");

void Text(QString& zeile, int offset, const QString& wert, int breite) {
    const int n = std::min<int>(int(wert.size()), breite);
    std::copy_n(wert.constData(), n, zeile.data() + offset);
}
// Codes below 0x80 and from 0xA0 on are the characters of their number;
// only the 32 codes between go through the code table.
inline QChar Zeichen(unsigned char code) {
    return code < 0x80 || code >= 0xA0 ? QChar(code) : zk::AnsiToChar(code);
}
inline unsigned char Code(QChar c) {
    const char16_t u = c.unicode();
    return u < 0x80 || (u >= 0xA0 && u <= 0xFF) ? static_cast<unsigned char>(u)
                                                : static_cast<unsigned char>(zk::CharToAnsi(c));
}
// A number packed little-endian, as MKI, MKL and MKD pack it.
template <class T>
void Zahl(QString& zeile, int offset, T wert) {
    const T le = qToLittleEndian(wert);
    unsigned char b[sizeof(T)];
    std::memcpy(b, &le, sizeof(T));
    QChar* z = zeile.data() + offset;
    for (std::size_t i = 0; i < sizeof(T); ++i) z[i] = Zeichen(b[i]);
}
template <class T>
T Wert(const QString& zeile, int offset) {
    unsigned char b[sizeof(T)];
    const QChar* z = zeile.constData() + offset;
    for (std::size_t i = 0; i < sizeof(T); ++i) b[i] = Code(z[i]);
    T le;
    std::memcpy(&le, b, sizeof(T));
    return qFromLittleEndian(le);
}
// A text field taken from the line into `feld`, in its own buffer when
// that is not shared (loading a document again allocates nothing for it).
void Feld(QString& feld, const QString& zeile, int offset, int breite) {
    feld.resize(breite);
    std::copy_n(zeile.constData() + offset, breite, feld.data());
}

// The fields of a line of at least PosSatz::kSize characters.
void LesenLang(const QString& zeile, GLTyp::PosSatz& p) {
    Feld(p.ArtNr, zeile, kArtNr, 15);
    Feld(p.ArtBez, zeile, kArtBez, 43);
    Feld(p.Wp, zeile, kWp, 1);
    p.Mg = Wert<double>(zeile, kMg);
    Feld(p.EH, zeile, kEH, 4);
    p.Lo = Wert<double>(zeile, kLo);
    p.So = Wert<double>(zeile, kSo);
    p.EP = Wert<double>(zeile, kEP);
    p.WGr = Wert<qint16>(zeile, kWGr);
    p.Rab = Wert<double>(zeile, kRab);
    p.PtrTx = Wert<qint32>(zeile, kPtrTx);
    p.PtrMg = Wert<qint32>(zeile, kPtrMg);
    p.PtrEp = Wert<qint32>(zeile, kPtrEp);
    p.KoA = Wert<qint16>(zeile, kKoA);
    Feld(p.VerArt, zeile, kVerArt, 1);
    p.EKPreis = Wert<double>(zeile, kEKPreis);
    p.UstGr = Wert<qint16>(zeile, kUstGr);
    Feld(p.Art, zeile, kArt, 1);
    Feld(p.ZTyp, zeile, kZTyp, 2);
    if (p.UstGr < 0 || p.UstGr > 99) p.UstGr = 0;
}

// The fields of any line into `p`: a short line counts as filled with NUL.
void Lesen(const QString& zeile, GLTyp::PosSatz& p) {
    if (zeile.size() < GLTyp::PosSatz::kSize)
        LesenLang(zeile + QString(GLTyp::PosSatz::kSize - zeile.size(), QChar(0)), p);
    else
        LesenLang(zeile, p);
}

}  // namespace PositionenDetail

QString PositionZuZeile(const GLTyp::PosSatz& p) {
    namespace D = PositionenDetail;
    // Blanks where the texts go, 0 where the numbers and the 6 closing bytes go.
    static const QString vorlage = zk::FromAnsi(GLTyp::PosSatz{}.toBytes() + QByteArray(D::kNullBytes, '\0'));
    QString z = vorlage;
    D::Text(z, D::kArtNr, p.ArtNr, 15);
    D::Text(z, D::kArtBez, p.ArtBez, 43);
    D::Text(z, D::kWp, p.Wp, 1);
    D::Zahl(z, D::kMg, p.Mg);
    D::Text(z, D::kEH, p.EH, 4);
    D::Zahl(z, D::kLo, p.Lo);
    D::Zahl(z, D::kSo, p.So);
    D::Zahl(z, D::kEP, p.EP);
    D::Zahl(z, D::kWGr, p.WGr);
    D::Zahl(z, D::kRab, p.Rab);
    D::Zahl(z, D::kPtrTx, p.PtrTx);
    D::Zahl(z, D::kPtrMg, p.PtrMg);
    D::Zahl(z, D::kPtrEp, p.PtrEp);
    D::Zahl(z, D::kKoA, p.KoA);
    D::Text(z, D::kVerArt, p.VerArt, 1);
    D::Zahl(z, D::kEKPreis, p.EKPreis);
    D::Zahl(z, D::kUstGr, p.UstGr);
    D::Text(z, D::kArt, p.Art, 1);
    D::Text(z, D::kZTyp, p.ZTyp, 2);
    return z;
}

GLTyp::PosSatz ZeileZuPosition(const QString& zeile) {
    GLTyp::PosSatz p;
    PositionenDetail::Lesen(zeile, p);
    return p;
}

PositionenErgebnis PositionenLesenSchreiben(qint16 modus, const QString& art, const QString& nummer,
                                            qint16& kanal, qint32& hoechster,
                                            QList<GLTyp::PosSatz>& positionen, QList<qint32>& bloecke,
                                            qint16& anzahl) {
    namespace D = PositionenDetail;
    PositionenErgebnis ergebnis;
    const QString schluessel = BIBModul01::PadRight(nummer, D::kNrLaenge);
    const int kapazitaet = std::max<int>(int(positionen.size()) - 1, 0);
    if (modus == PositionenModus::Lesen) {
        // The chain layer takes every line the chain holds; the list takes
        // as many as it has room for.
        QStringList zeilen(kapazitaet + 1);
        if (bloecke.size() < 2) bloecke.resize(2, 0);
        qint16 gelesen = 0;
        ergebnis.ok = zk::ShowMessages(BIBModul01::DB_Folgedaten(BIBModul01::FolgedatenModus::Lesen,
                                                                 QString(), kPositionBreite, art, schluessel,
                                                                 kanal, hoechster, zeilen, bloecke, gelesen));
        ergebnis.inKette = gelesen;
        anzahl = qint16(std::min<int>(gelesen, kapazitaet));
        for (int i = 1; i <= anzahl; ++i) D::Lesen(zeilen.at(i), positionen[i]);
        return ergebnis;
    }
    if (modus == PositionenModus::Schreiben) {
        if (bloecke.size() < 2) bloecke.resize(2, 0);
        if (anzahl <= 0) {
            bloecke[1] = 0;
            ergebnis.ok = true;
            return ergebnis;
        }
        // A count beyond the list is refused by the chain layer.
        const int n = std::min<int>(anzahl, kapazitaet);
        QStringList zeilen(n + 1);
        for (int i = 1; i <= n; ++i) zeilen[i] = PositionZuZeile(positionen.at(i));
        ergebnis.ok = zk::ShowMessages(BIBModul01::DB_Folgedaten(BIBModul01::FolgedatenModus::Schreiben,
                                                                 QString(), kPositionBreite, art, schluessel,
                                                                 kanal, hoechster, zeilen, bloecke, anzahl));
        ergebnis.inKette = ergebnis.ok ? anzahl : 0;
        return ergebnis;
    }
    return ergebnis;
}

bool VariablenLesenSchreiben(qint16 modus, qint16& kanal, qint32& hoechster, QStringList& zeilen,
                             QList<qint32>& bloecke, qint16& anzahl) {
    if (modus != PositionenModus::Lesen && modus != PositionenModus::Schreiben) return false;
    return zk::ShowMessages(BIBModul01::DB_Folgedaten(modus == PositionenModus::Lesen
                                                          ? BIBModul01::FolgedatenModus::Lesen
                                                          : BIBModul01::FolgedatenModus::Schreiben,
                                                      QString(), kVariablenBreite, QStringLiteral("g"),
                                                      QString(), kanal, hoechster, zeilen, bloecke, anzahl));
}

}  // namespace modZk4_01
