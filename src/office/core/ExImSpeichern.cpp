// The record dispatch of the exchange and the finding and saving of
// imported addresses and articles by their keys.
#include <algorithm>

#include <QList>

#include "addresses/core/ADRV3Cls.h"
#include "base/core/AnsiCodec.h"
#include "base/core/TextCatalogue.h"
#include "base/diag/Trace.h"
#include "base/platform/Interaction.h"
#include "base/storage/ChainTexts.h"
#include "base/storage/KeyKinds.h"
#include "base/storage/KeyedFile.h"
#include "base/storage/KeyedRecordInsert.h"
#include "base/storage/RecordCheck.h"
#include "office/core/ExImContrLogik.h"
#include "office/core/ExImElemente.h"
#include "office/core/ExImPositionen.h"
#include "office/core/ExImZeilentabellen.h"
#include "pricelist/core/PreislisteDatei.h"

namespace zk::office {

namespace ExImSpeichernDetail {

const QString kModul = QStringLiteral("ExImContrFrm");
constexpr int kAdrSchluessel = 10;
constexpr qint16 kArtikelTextBreite = 102;
constexpr int kKettenZeilen = 1000;

// Writes `text` as a new chain of `art` under the article's key; the chain
// start, or -1 when the chain layer refused it.
qint32 ArtikelKette(ExImContrLogik& s, const QString& art, QString text) {
    QList<qint32> bloecke(kKettenZeilen + 2, 0);
    const bool ok = zk::ShowMessages(
        BIBModul01::DB_TextLines(2, kArtikelTextBreite, art, pricelist::KettenSchluessel(s.ArtikelSatz.ArtNr),
                                 s.Preisliste.zmf, s.Preisliste.zmfLetzter, bloecke, text, 32));
    return ok ? bloecke[1] : -1;
}

// Writes the line's long text and note, where it brings them, as chains of
// the article and puts their heads into it; false when the chain layer
// refused one (the article's heads then as they were, nothing to write).
bool ArtikelKetten(ExImContrLogik& s) {
    GLTyp::PLSatz& a = s.ArtikelSatz;
    const qint32 tx = s.NeuerLangtext ? ArtikelKette(s, QStringLiteral("T"), *s.NeuerLangtext) : a.PtrTx;
    const qint32 anm = s.NeueNotiz && tx >= 0 ? ArtikelKette(s, QStringLiteral("A"), *s.NeueNotiz) : a.PtrAnm;
    s.NeuerLangtext.reset();
    s.NeueNotiz.reset();
    if (tx < 0 || anm < 0) return false;
    a.PtrTx = tx;
    a.PtrAnm = anm;
    return true;
}

QString Meldung(int nummer, const QString& schluessel) {
    return Txt(nummer).replace(QStringLiteral("%1"), schluessel.trimmed());
}

// Whether the line's key was looked up before its save (FindExistingRecord).
enum class Gesucht { Ja, Nein };

// Inserts the new article ArtikelSatz (its key in the file's form) whole,
// its long text and note first: a kill leaves it absent (a chain written
// before it is then a run of unreferenced blocks, as a chain's surplus blocks
// are) or whole, and nobody can move it between the insertion and a write.
// An empty text makes no chain. The insertion searches the key under its
// lock: after a search of the line (`gesucht` Ja) a key that stands was
// inserted by another desk meanwhile, shown and noted, and nothing of the
// line is written (Saved, as SaveRecord says it); without one (a line
// without texts) it is the line's stored article, neither shown nor noted
// (KeyStands, AktSatzNr its record).
ExImContrLogik::NewArticle Einfuegen(ExImContrLogik& s, Gesucht gesucht) {
    using N = ExImContrLogik::NewArticle;
    GLTyp::PLSatz& a = s.ArtikelSatz;
    a.PtrTx = 0;
    a.PtrAnm = 0;
    if (!ArtikelKetten(s)) {
        // A text the chain layer refused: the article is not inserted, the run stops.
        s.Protokoll << Meldung(6144, a.ArtNr);
        BIBModul01::Trace1(kModul, QStringLiteral("article texts not written: {1}"), a.ArtNr, 2);
        return N::Failed;
    }
    QString key = a.ArtNr;
    const storage::KeyedInsertion r =
        gesucht == Gesucht::Ja
            ? storage::InsertKeyedRecord(s.Preisliste.zmp, pricelist::kZmpKeyKind, key, a.toBytes())
            : storage::InsertKeyedRecordQuietly(s.Preisliste.zmp, pricelist::kZmpKeyKind, key, a.toBytes());
    if (r.last > 0) s.Preisliste.zmpLetzter = r.last;
    if (r.outcome == storage::KeyedInsert::KeyExists && gesucht == Gesucht::Nein) {
        s.AktSatzNr = r.recNo;
        return N::KeyStands;
    }
    if (r.message) zk::ShowMessages(zk::WithMessages{false, {*r.message}});
    if (r.outcome == storage::KeyedInsert::KeyExists) {
        s.Protokoll << Meldung(6143, key);
        BIBModul01::Trace1(kModul, QStringLiteral("article not inserted: {1}"), key, 2);
        return N::Saved;
    }
    if (r.outcome == storage::KeyedInsert::Failed) {
        // Not written: the run stops here, as for a failed write of any record.
        s.Protokoll << Meldung(6144, key);
        BIBModul01::Trace1(kModul, QStringLiteral("article not written: {1}"), key, 2);
        return N::Failed;
    }
    a.ArtNr = key;
    s.AktSatzNr = r.recNo;
    return N::Saved;
}

// The article's key as the file holds it: the search finds the record by
// this form. Shown in the labels with its name.
void SchluesselSetzen(ExImContrLogik& s) {
    GLTyp::PLSatz& a = s.ArtikelSatz;
    a.ArtNr =
        storage::InsertionKeyText(a.ArtNr).leftJustified(pricelist::kArtNrLaenge, QLatin1Char(' '), true);
    s.Label1[0] = a.ArtNr;
    s.Label1[1] = a.ArtBez;
}

}  // namespace ExImSpeichernDetail

void ExImContrLogik::ZeichensatzPruefen(const QString& feld, const QString& wert) {
    // Plain ASCII, the common case, is in the code page as it stands.
    if (std::all_of(wert.cbegin(), wert.cend(), [](QChar c) { return c.unicode() < 0x80; })) return;
    QString fremd;
    for (qsizetype i = 0; i < wert.size(); ++i) {
        if (CharToAnsi(wert.at(i)) >= 0) continue;
        QString zeichen(wert.at(i));
        if (wert.at(i).isHighSurrogate() && i + 1 < wert.size()) zeichen += wert.at(++i);
        if (!fremd.contains(zeichen)) fremd += zeichen;
    }
    if (!fremd.isEmpty()) Bilanz.ersetzt(ImportZeile, feld, wert, fremd);
}

bool ExImContrLogik::TransferRecord(qint16 richtung, const QString& feld, const UebernahmeOptionen& optionen,
                                    QString& wert, QVariant& ergebnis) {
    ergebnis = QVariant();
    if (richtung == 0) {
        switch (ExImArt) {
            case kArtAdressen: ImportAddressRecord(feld, optionen, wert); return true;
            case kArtArtikel: return ImportArticleRecord(feld, optionen, wert);
            default:
                // The routine of a further kind says in FeldFehler that a cell
                // could not be converted (nothing of it stored).
                FeldFehler.clear();
                if (SatzRoutinen) SatzRoutinen->ImportRecord(*this, feld, optionen, wert);
                return FeldFehler.isEmpty();
        }
    }
    if (richtung == 1) {
        switch (ExImArt) {
            case kArtAdressen: ergebnis = ExportAddressRecord(feld); break;
            case kArtArtikel: ergebnis = ExportArticleRecord(feld); break;
            default:
                if (SatzRoutinen) ergebnis = SatzRoutinen->ExportRecord(*this, feld);
                break;
        }
    }
    return true;
}

bool ExImContrLogik::FindExistingRecord(QString& key) {
    namespace D = ExImSpeichernDetail;
    AktSatzNr = -1;
    switch (ExImArt) {
        case kArtAdressen: {
            if (!AdrStamm) return false;
            key = storage::InsertionKeyText(key).left(D::kAdrSchluessel);
            QString m = key;
            const qint32 n = AdrStamm->AdrSatzNrvonMatch(m);
            if (n > 1) AktSatzNr = n;
            break;
        }
        case kArtArtikel: {
            key = storage::InsertionKeyText(key);
            qint32 recNo = 0;
            bool found = false;
            BIBModul01::DB_Seek(key, Preisliste.zmpLetzter, pricelist::kZmpKeyKind, Preisliste.zmp, recNo,
                                found);
            if (found) AktSatzNr = recNo;
            break;
        }
        case 4:
        case 5:
        case 6:
        case 7: return ZeileSuchen(*this, key);
        case 100:
        case 200: return PositionSuchen(*this, key);
        case kArtPersonal: {
            if (!Personal) return false;
            // The number as the file holds it: capitals, umlauts folded.
            key = storage::InsertionKeyText(key).leftJustified(8, QLatin1Char(' '), true);
            qint32 recNo = 0;
            bool found = false;
            Personal->DB_SeekPersonal(key, recNo, found);
            if (found) AktSatzNr = recNo;
            break;
        }
        default:
            if (IstElementArt(ExImArt)) return ElementSuchen(*this, key);
            break;
    }
    return AktSatzNr != -1;
}

ExImContrLogik::NewArticle ExImContrLogik::InsertArticleUnlessStored() {
    namespace D = ExImSpeichernDetail;
    D::SchluesselSetzen(*this);
    if (NeuerLangtext || NeueNotiz) {
        // Texts are written before their article's insertion: the key is
        // searched first, and an article that stands keeps its texts.
        QString key = ArtikelSatz.ArtNr;
        if (FindExistingRecord(key)) return NewArticle::KeyStands;
        return D::Einfuegen(*this, D::Gesucht::Ja);
    }
    AktSatzNr = -1;
    return D::Einfuegen(*this, D::Gesucht::Nein);
}

bool ExImContrLogik::SaveRecord() {
    namespace D = ExImSpeichernDetail;
    switch (ExImArt) {
        case kArtArtikel: {
            GLTyp::PLSatz& a = ArtikelSatz;
            D::SchluesselSetzen(*this);
            if (AktSatzNr == -1) return D::Einfuegen(*this, D::Gesucht::Ja) == NewArticle::Saved;
            if (!D::ArtikelKetten(*this)) {
                // A text the chain layer refused: the stored article keeps its texts, the run stops.
                Protokoll << D::Meldung(6144, a.ArtNr);
                BIBModul01::Trace1(D::kModul, QStringLiteral("article texts not written: {1}"), a.ArtNr, 2);
                return false;
            }
            const QByteArray neu = a.toBytes();
            const storage::HeldKey gehalten{ToAnsi(a.ArtNr), pricelist::kArtNrOffset,
                                            pricelist::kArtNrLaenge};
            const qint16 kanal = Preisliste.zmp;
            const auto suchen = [this, kanal, key = a.ArtNr]() mutable -> qint32 {
                qint32 recNo = 0;
                bool found = false;
                BIBModul01::DB_Seek(key, Preisliste.zmpLetzter, pricelist::kZmpKeyKind, kanal, recNo, found);
                return found ? recNo : 0;
            };
            const storage::CheckedChange r = storage::ChangeCheckedRecord(
                kanal, AktSatzNr, gehalten,
                [&neu](QByteArray& satz) {
                    satz = neu;
                    return true;
                },
                suchen);
            if (r != storage::CheckedChange::Written) {
                Protokoll << D::Meldung(6144, a.ArtNr);
                BIBModul01::Trace1(D::kModul, QStringLiteral("article not written: {1}"), a.ArtNr, 2);
                return false;
            }
            return true;
        }
        case kArtAdressen: {
            if (!AdrStamm) return false;
            ADRV3Cls& adr = *AdrStamm;
            Label1[0] = adr.Nr();
            Label1[1] = adr.Nam1();
            if (AktSatzNr == -1) {
                QString m = adr.Nr();
                const qint32 n = adr.NewADR(m);
                if (n <= 0) {
                    Protokoll << D::Meldung(6143, m);
                    BIBModul01::Trace1(D::kModul, QStringLiteral("address not inserted: {1}"), m, 2);
                    NeueAnmerkung.reset();
                    return true;
                }
                adr.Nr(m);
                AktSatzNr = n;
            }
            bool ok = true;
            if (NeueAnmerkung) {
                adr.DimAnmTxtPtr();
                if (!adr.AnmTxt(*NeueAnmerkung))
                    BIBModul01::Trace1(D::kModul, QStringLiteral("note not written: {1}"), adr.Nr(), 2);
                NeueAnmerkung.reset();
            }
            ok = adr.PutAdrBra(AdrBranchen) && ok;
            ok = adr.PutAnspPers() && ok;
            ok = adr.PutADR() && ok;
            if (!ok) {
                Protokoll << D::Meldung(6144, adr.Nr());
                BIBModul01::Trace1(D::kModul, QStringLiteral("address not written: {1}"), adr.Nr(), 2);
            }
            return ok;
        }
        case 4:
        case 5:
        case 6:
        case 7: return ZeileSpeichern(*this);
        case 100: return PositionSpeichern(*this);
        case 200: return MengenSpeichern(*this);
        case kArtPersonal: {
            if (!Personal) return false;
            Label1[0] = Personal->Nr();
            Label1[1] = Personal->Name();
            if (AktSatzNr == -1) {
                QString nr = Personal->Nr();
                qint32 recNo = 0;
                if (!Personal->AddNewPersonal(nr, recNo)) {
                    Protokoll << D::Meldung(6143, nr);
                    BIBModul01::Trace1(D::kModul, QStringLiteral("person not inserted: {1}"), nr, 2);
                    return true;
                }
                Personal->Nr(nr);
                AktSatzNr = recNo;
            }
            if (!Personal->PutPersonal()) {
                Protokoll << D::Meldung(6144, Personal->Nr());
                BIBModul01::Trace1(D::kModul, QStringLiteral("person not written: {1}"), Personal->Nr(), 2);
                return false;
            }
            return true;
        }
        default:
            if (IstElementArt(ExImArt)) return ElementSpeichern(*this);
            return true;
    }
}

}  // namespace zk::office
