// The price-element kinds over their element lists: range, loading, the
// seek by the folded key and the save where the key is.
#include "office/core/ExImElemente.h"

#include <QDate>

#include "base/core/AnsiCodec.h"
#include "base/core/Clock.h"
#include "base/core/QuickPak.h"
#include "base/core/TextCatalogue.h"
#include "base/diag/Trace.h"
#include "base/platform/Interaction.h"
#include "base/records/PriceListRecords.h"
#include "base/storage/ChannelIo.h"
#include "base/storage/KeyKinds.h"
#include "base/storage/KeyedFile.h"
#include "base/storage/RecordCheck.h"
#include "documents/core/Platzhalter.h"
#include "office/core/ExImContrLogik.h"

namespace zk::office {

namespace ExImElementeDetail {

// Moves price elements between the record buffers of ExImContrLogik and the keyed list file of the
// current kind. ExImArt picks the buffer, the list and the key letter, so it has to stay the same
// from one step to the next. ElementSuchen leaves in AktSatzNr what ElementSpeichern acts on: -1
// inserts a new key, any other number rewrites that record. The additional fields live in a chain
// of their own, whose start is stored in the element record.
const QString kModul = QStringLiteral("ExImContrFrm");
constexpr int kSchluesselLaenge = 14;
constexpr int kSchluesselPos = 1;
// Taken from the material record but used to read all four kinds, so their layouts must keep the
// same size.
constexpr qint16 kSatzLaenge = GLTyp::BMSatzM::kSize;

// The list of one kind: its letter and the key kind its seek and insert use.
struct Art {
    int art;
    // Leads the owner key of the additional fields, so equal element keys of two kinds stay apart.
    QChar buchstabe;
    qint16 schluesselArt;
};

// A new kind also needs a case in the switches below, whose default mostly falls back to
// ArtikelSatz, the buffer of kind 1.
constexpr Art kArten[] = {
    {1, QChar(u'L'), 1}, {2, QChar(u'M'), 2}, {3, QChar(u'G'), 3}, {41, QChar(u'A'), 4}};

const Art* ArtVon(int art) {
    for (const Art& a : kArten)
        if (a.art == art) return &a;
    // Callers that dereference the result rely on the kind having passed IstElementArt.
    return nullptr;
}

ElementDatei* ListeVon(const ExImContrLogik& s) {
    if (!s.Elemente) return nullptr;
    ElementDatei* d = s.Elemente->Liste(s.ExImArt);
    // One null covers three cases: no element files, no list for the kind, and a channel that is
    // not open.
    return d && d->kanal > 0 ? d : nullptr;
}

// The key, the text and the additional-field chain start of the kind's buffer.
QString& Schluessel(ExImContrLogik& s) {
    // Returned by reference because ElementSpeichern writes the folded and padded key straight
    // back into the record buffer.
    switch (s.ExImArt) {
        case 2: return s.MaterialSatz.ArtNr;
        case 3: return s.GeraeteSatz.ArtNr;
        case 41: return s.ASatz.ArtNr;
        default: return s.ArtikelSatz.ArtNr;
    }
}
QString Text(const ExImContrLogik& s) {
    switch (s.ExImArt) {
        case 2: return s.MaterialSatz.ArtBez;
        case 3: return s.GeraeteSatz.ArtBez;
        case 41: return s.ASatz.ArtBez;
        default: return s.ArtikelSatz.ArtBez;
    }
}
qint32& ZusatzAnfang(ExImContrLogik& s) {
    switch (s.ExImArt) {
        case 2: return s.MaterialSatz.Feld207;
        case 3: return s.GeraeteSatz.Feld208;
        case 41: return s.ASatz.Feld121;
        default: return s.ArtikelSatz.Reserve10;
    }
}

QString Besitzer(const Art& a, const QString& key) {
    // The result has 15 characters, the letter and 14 for the key; a longer key is cut. Key "AB12"
    // of kind 2 gives "MAB12" and ten blanks.
    return a.buchstabe + key.leftJustified(kSchluesselLaenge, QLatin1Char(' '), true);
}

// Kind 3: the two derived amounts of an equipment element whose flags ask
// for them, from its base amount and the percentages of its additional fields.
void AbgeleiteteBetraege(ExImContrLogik& s) {
    GLTyp::BMSatzG& g = s.GeraeteSatz;
    // Bit 20 must be set and bit 21 clear; otherwise both amounts stay as they are in the buffer.
    if (!GetBit(g.Feld69, 20) || GetBit(g.Feld69, 21)) return;
    const double av = s.Zusatzfelder ? s.Zusatzfelder->monAVProz() : 0.0;
    const double rep = s.Zusatzfelder ? s.Zusatzfelder->monRepProz() : 0.0;
    // A base amount of 5000 at 12 percent puts 600 into Platzhalter23. Without an additional-field
    // object both percentages count as 0.
    g.Feld139 = modZk4_01::Platzhalter23(g.Feld131 / 100.0 * av);
    g.Feld147 = modZk4_01::Platzhalter23(g.Feld131 / 100.0 * rep);
}

QString Meldung(int nummer, const QString& schluessel) {
    return Txt(nummer).replace(QStringLiteral("%1"), schluessel.trimmed());
}

}  // namespace ExImElementeDetail

bool IstElementArt(int art) { return ExImElementeDetail::ArtVon(art) != nullptr; }

QByteArray ElementBytes(const ExImContrLogik& s) {
    switch (s.ExImArt) {
        case 2: return s.MaterialSatz.toBytes();
        case 3: return s.GeraeteSatz.toBytes();
        case 41: return s.ASatz.toBytes();
        default: return s.ArtikelSatz.toBytes();
    }
}

void ElementSetzen(ExImContrLogik& s, const QByteArray& satz) {
    switch (s.ExImArt) {
        case 2: s.MaterialSatz = GLTyp::BMSatzM::fromBytes(satz); break;
        case 3: s.GeraeteSatz = GLTyp::BMSatzG::fromBytes(satz); break;
        case 41: s.ASatz = GLTyp::BMSatzA::fromBytes(satz); break;
        default: s.ArtikelSatz = GLTyp::PLSatz::fromBytes(satz); break;
    }
}

void ElementeVorbereiten(ExImContrLogik& s) {
    const ElementDatei* liste = ExImElementeDetail::ListeVon(s);
    s.VonSatz = 2;
    s.BisSatz = liste ? liste->letzter : 0;
}

bool ElementLaden(ExImContrLogik& s, qint32 satzNr) {
    namespace D = ExImElementeDetail;
    const ElementDatei* liste = D::ListeVon(s);
    if (!liste) return false;
    QByteArray satz(D::kSatzLaenge, '\0');
    // A failed read leaves the previous element, its key and the labels untouched.
    if (!storage::GetRecord(liste->kanal, satzNr, satz).ok()) return false;
    ElementSetzen(s, satz);
    const QString key = D::Schluessel(s);
    s.AktSchluessel = key;
    s.Label1[0] = key;
    s.Label1[1] = D::Text(s);
    // An export reads each element's additional fields afresh; an import into
    // the object the line's blank record made.
    if (s.Richtung == 1) s.Zusatzfelder = s.Elemente->NeueZusatzfelder(s.ExImArt);
    // The chain start lies in the record just loaded, so this cannot move ahead of ElementSetzen.
    if (s.Zusatzfelder)
        s.Zusatzfelder->ReadZuatzFelder(D::ZusatzAnfang(s), D::Besitzer(*D::ArtVon(s.ExImArt), key));
    return true;
}

void ElementLeeren(ExImContrLogik& s) {
    switch (s.ExImArt) {
        case 1: GLTyp::ArtikelLLeeren(s.ArtikelSatz); break;
        case 2: GLTyp::ArtikelMLeeren(s.MaterialSatz); break;
        case 3: GLTyp::ArtikelGLeeren(s.GeraeteSatz); break;
        case 41: GLTyp::ArtikelALeeren(s.ASatz); break;
        default: return;
    }
    // Each blank record gets its own object, so additional fields of the preceding line cannot
    // carry over.
    s.Zusatzfelder = s.Elemente ? s.Elemente->NeueZusatzfelder(s.ExImArt) : nullptr;
}

bool ElementSuchen(ExImContrLogik& s, QString& key) {
    namespace D = ExImElementeDetail;
    // Reset ahead of the early returns: a component line, a closed list and a missed seek all
    // leave -1.
    s.AktSatzNr = -1;
    // `key` belongs to the caller and comes back folded, even when nothing is found.
    key = storage::InsertionKeyText(key);
    if (key.contains(QStringLiteral(".#"))) return false;  // a component line
    ElementDatei* liste = D::ListeVon(s);
    if (!liste) return false;
    qint32 recNo = 0;
    bool found = false;
    BIBModul01::DB_Seek(key, liste->letzter, D::ArtVon(s.ExImArt)->schluesselArt, liste->kanal, recNo, found);
    if (found) s.AktSatzNr = recNo;
    return found;
}

bool ElementSpeichern(ExImContrLogik& s) {
    namespace D = ExImElementeDetail;
    const D::Art& art = *D::ArtVon(s.ExImArt);
    // A reference into the record buffer: each assignment to `key` below changes the record that
    // is written later.
    QString& key = D::Schluessel(s);
    s.Label1[0] = key;
    s.Label1[1] = D::Text(s);
    // A component line of an element is no record of the list.
    if (key.contains(QStringLiteral(".#"))) return true;
    ElementDatei* liste = D::ListeVon(s);
    if (!liste) {
        BIBModul01::Trace1(D::kModul, QStringLiteral("element list not open: {1}"), key, 2);
        return false;
    }
    // The key as the list holds it: the seek found the record by this form.
    key = storage::InsertionKeyText(key).leftJustified(D::kSchluesselLaenge, QLatin1Char(' '), true);
    if (s.AktSatzNr == -1) {
        // The insert works on a copy; the buffer takes over the key only after the insert has
        // succeeded.
        QString neu = key;
        qint32 recNo = 0;
        bool done = false;
        zk::ShowMessages(BIBModul01::DB_InsertKey(liste->pfad, neu, art.schluesselArt, liste->kanal,
                                                  liste->letzter, recNo, done));
        // A refused key is put in the protocol and the trace and nothing more is written, yet the
        // result is true, unlike that of a failed record write.
        if (!done) {
            s.Protokoll << D::Meldung(6143, neu);
            BIBModul01::Trace1(D::kModul, QStringLiteral("element not inserted: {1}"), neu, 2);
            return true;
        }
        key = neu;
        // From here a new element takes the same path as an existing one: its record is rewritten
        // under the number the insert gave.
        s.AktSatzNr = recNo;
    }
    if (s.ExImArt == 3) {
        const QString heute = Clock::current().now().date().toString(QStringLiteral("dd.MM.yyyy"));
        s.GeraeteSatz.Datum = static_cast<qint16>(EDate2Num(heute));
    }
    if (s.Zusatzfelder) {
        // Writing the chain may give it a new start, which the record has to hold, so the
        // additional fields go first and the record bytes are taken afterwards.
        qint32& anfang = D::ZusatzAnfang(s);
        anfang = s.Zusatzfelder->WriteZuatzFelder(D::Besitzer(art, key), anfang);
    }
    if (s.ExImArt == 3) D::AbgeleiteteBetraege(s);

    // A snapshot of the buffer: the date, the chain start and the derived amounts must all be set
    // by now, as later changes would not reach the file.
    const QByteArray neu = ElementBytes(s);
    const storage::HeldKey gehalten{ToAnsi(key), D::kSchluesselPos, D::kSchluesselLaenge};
    const qint16 kanal = liste->kanal;
    const qint16 schluesselArt = art.schluesselArt;
    // Seeks the key again and gives its record number, or 0 when it is gone. The lambda holds its
    // own copy of the key, so a seek cannot alter the one in the record.
    const auto suchen = [liste, kanal, schluesselArt, k = key]() mutable -> qint32 {
        qint32 recNo = 0;
        bool found = false;
        BIBModul01::DB_Seek(k, liste->letzter, schluesselArt, kanal, recNo, found);
        return found ? recNo : 0;
    };
    const storage::CheckedChange r = storage::ChangeCheckedRecord(
        kanal, s.AktSatzNr, gehalten,
        [&neu](QByteArray& satz) {
            satz = neu;
            return true;
        },
        suchen);
    if (r != storage::CheckedChange::Written) {
        s.Protokoll << D::Meldung(6144, key);
        BIBModul01::Trace1(D::kModul, QStringLiteral("element not written: {1}"), key, 2);
        return false;
    }
    return true;
}

}  // namespace zk::office
