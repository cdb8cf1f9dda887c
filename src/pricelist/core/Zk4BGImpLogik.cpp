/*
 * Brings the articles of a parsed price file into a price list held in memory and writes that list
 * back as a whole. einlesen refuses an unreadable, oversized, foreign or damaged file before it
 * opens the work pair, then loads the article records into Liste and looks each line's
 * 14-character number up there. Long texts go to the chain file during that loop, because the
 * record needs their first block; the records follow in key order. After them come the index, the
 * closing of the files, the sort and last the replacement of the target, so an earlier refusal
 * returns before einsetzen.
 */
#include "pricelist/core/Zk4BGImpLogik.h"

#include <algorithm>
#include <map>
#include <vector>

#include <QFile>
#include <QFileInfo>

#include "base/core/AnsiCodec.h"
#include "base/platform/Interaction.h"
#include "base/records/PriceListRecords.h"
#include "base/storage/ChainTexts.h"
#include "base/storage/ChannelIo.h"
#include "base/storage/RecordFileStore.h"
#include "base/storage/RecordSort.h"
#include "pricelist/core/PreislisteDatei.h"

namespace Zk4BGImpLogikDetail {

namespace P = zk::pricelist;

// Langtext closes the group that is opened here. \fs20 counts half points, so the text stands at
// 10 points; the blank after \tx24948 ends that control word and does not show in the text.
const QString kRtfKopf = QStringLiteral(
    "{\\rtf1\\ansi \\deff0{\\fonttbl{\\f0\\fswiss "
    "Arial;}}{\\colortbl;\\red0\\green0\\blue0;\\red255\\green255"
    "\\blue255;}\\deftab10206\\plain \\f0 \\fs20 \\pard\\li1701 \\ri2551 \\sl200 \\tx10206 \\tx11340 "
    "\\tx12474 "
    "\\tx13608 \\tx14742 \\tx15876 \\tx17010 \\tx18144 \\tx19278 \\tx20412 \\tx21546 \\tx22680 \\tx23814 "
    "\\tx24948 ");

// Fixed-width fields are padded with blanks, so "Rohr" and "Rohr   " have to count as the same
// text.
QString OhneEndBlanks(QString s) {
    while (s.endsWith(u' ')) s.chop(1);
    return s;
}

// One article of the list in memory, with its key as the file compares it.
struct Eintrag {
    // The number as ANSI bytes, padding included; QByteArray compares byte by byte, so no locale
    // plays a part in the order.
    QByteArray schluessel;
    GLTyp::PLSatz satz;
};

bool Kleiner(const Eintrag& e, const QByteArray& k) { return e.schluessel < k; }

// The list in memory: the articles of the file in their sorted order, and
// the new ones by their key, both searched for every line; merged in key
// order when the list is written back.
class Liste {
public:
    // The key is taken before the record is moved away, as a braced list is evaluated from left to
    // right. Articles must come in ascending key order, because finden does a binary search in
    // alt_.
    void anfuegen(GLTyp::PLSatz s) { alt_.push_back({zk::ToAnsi(s.ArtNr), std::move(s)}); }
    // The article of `key`, nullptr when the list has none.
    GLTyp::PLSatz* finden(const QByteArray& key) {
        auto it = std::lower_bound(alt_.begin(), alt_.end(), key, Kleiner);
        if (it != alt_.end() && it->schluessel == key) return &it->satz;
        // An article added by an earlier line is not in alt_, so the map is asked too. The pointer
        // stays valid while more articles are added: neu touches only the map, and map nodes do
        // not move.
        auto n = neu_.find(key);
        return n == neu_.end() ? nullptr : &n->second;
    }
    // emplace leaves an entry that already has this key untouched, so finden is asked first and a
    // held article is changed through its pointer.
    void neu(const QByteArray& key, GLTyp::PLSatz s) { neu_.emplace(key, std::move(s)); }
    size_t size() const { return alt_.size() + neu_.size(); }
    void reserve(size_t n) { alt_.reserve(n); }
    // Every article in key order; false as soon as `schreiben` fails.
    template <typename F>
    bool jeder(F schreiben) const {
        // Both parts are sorted, so one pass merges them: with A and C in alt_ and B and D in neu_
        // the order is A, B, C, D. The last loop writes the new articles behind the last old one.
        auto n = neu_.begin();
        for (const Eintrag& e : alt_) {
            for (; n != neu_.end() && n->first < e.schluessel; ++n)
                if (!schreiben(n->second)) return false;
            if (!schreiben(e.satz)) return false;
        }
        for (; n != neu_.end(); ++n)
            if (!schreiben(n->second)) return false;
        return true;
    }

private:
    std::vector<Eintrag> alt_;
    std::map<QByteArray, GLTyp::PLSatz> neu_;
};

}  // namespace Zk4BGImpLogikDetail

Zk4BGImpLogik::Zk4BGImpLogik() {
    // einlesen calls this without testing it, so a replacement must be callable; an empty
    // std::function would throw. zeileGelesen may stay empty.
    bezeichnungUebernehmen = [](const QString& alt, const QString& neu) {
        return zk::MsgBox(Frage(alt, neu), zk::MsgStyle::vbQuestion | zk::MsgStyle::vbYesNo,
                          QStringLiteral("Achtung")) == zk::MsgAnswer::vbYes;
    };
}

QString Zk4BGImpLogik::Langtext(const QString& teil) {
    return Zk4BGImpLogikDetail::kRtfKopf + teil + QStringLiteral("}");
}

QString Zk4BGImpLogik::Frage(const QString& gespeichert, const QString& neu) {
    return QStringLiteral(
               "Die Artikelbezeichnung hat sich geändert\n - Artikelbezeichnung Preisliste  : \t") +
           gespeichert + QStringLiteral("\n - Artikelbezeichnung Datenträger : \t") + neu +
           QStringLiteral("\n\nBezeichnung vom Datenträger übernehmen ?");
}

zk::pricelist::ImportErgebnis Zk4BGImpLogik::einlesen(const Auftrag& a) {
    namespace D = Zk4BGImpLogikDetail;
    namespace P = zk::pricelist;
    using P::ImportErgebnis;
    // The file as a whole, checked before anything else is opened.
    QFile f(a.datei);
    if (!f.open(QIODevice::ReadOnly))
        return ImportErgebnis::Abgelehnt(QStringLiteral("Die Datei ´") + a.datei +
                                         QStringLiteral("´ kann nicht geöffnet werden."));
    // The size is asked before readAll, so a file that is too large is not loaded at all.
    if (f.size() > P::kBGMaxGroesse)
        return ImportErgebnis::Abgelehnt(QStringLiteral("Die Datei ´") + a.datei +
                                         QStringLiteral("´ ist größer als 64 MB und wird nicht eingelesen."));
    const P::BGDateiInhalt inhalt = P::BGDateiLesen(f.readAll(), a.netto);
    f.close();
    if (inhalt.formatFalsch) {
        // What the format asks for, and where the file differs from it.
        zk::MsgBox(QStringLiteral("Die Datei ´") + QFileInfo(a.datei).fileName() +
                       QStringLiteral("´ ist keine Preispflegedatei einer Baugenossenschaft und wird nicht "
                                      "eingelesen: ihre erste Zeile muss mit „0ARGE 2.00“ beginnen und ab "
                                      "Spalte 38 das Produkt „Zk2“ nennen.\n") +
                       inhalt.formatBefund,
                   zk::MsgStyle::vbCritical, QStringLiteral("Datenträgerfehler"));
        // The box has already told the reason, so the refusal carries no text of its own.
        return ImportErgebnis::Abgelehnt(QString());
    }
    if (!inhalt.fehler.isEmpty())
        return ImportErgebnis::Abgelehnt(QStringLiteral("Die Datei ´") + QFileInfo(a.datei).fileName() +
                                         QStringLiteral("´ ist beschädigt und wird nicht eingelesen.\n") +
                                         inhalt.fehler);

    P::ImportZiel arbeit(P::BasisPfad(a.ziel), true);
    if (!arbeit.fehler().isEmpty()) return ImportErgebnis::Abgelehnt(arbeit.fehler());
    // While these files are open a failure leaves through abbrechen; after schliessen it returns
    // Abgelehnt directly.
    P::Arbeitsdateien datei(arbeit.arbeit());
    if (!datei.offen()) return datei.abbrechen(QStringLiteral("Die Preisliste kann nicht geöffnet werden."));

    D::Liste liste;
    // Record 1 is the header, so a last record of 51 means 50 articles; the max keeps a file
    // without records from giving a negative count.
    liste.reserve(size_t(std::max(0, datei.letzter - 1)));
    for (qint32 nr = 2; nr <= datei.letzter; ++nr) {
        GLTyp::PLSatz s;
        if (!P::ArtikelLesen(datei.zmp, nr, s))
            return datei.abbrechen(QStringLiteral("Die Preisliste kann nicht gelesen werden."));
        liste.anfuegen(std::move(s));
    }

    zk::ImportBilanz bilanz = inhalt.bilanz;
    P::FortschrittStart(1, inhalt.zeilen);
    int schritt = 0;
    for (const P::BGArtikel& z : inhalt.artikel) {
        for (; schritt < z.zeile; ++schritt) P::FortschrittSchritt(schritt + 1);
        if (zeileGelesen) zeileGelesen(z.anzeige);
        const QString nr14 = z.artNr.leftJustified(14, u' ');
        const QByteArray key = zk::ToAnsi(nr14);
        GLTyp::PLSatz* gefunden = liste.finden(key);
        const bool gehalten = gefunden != nullptr;
        GLTyp::PLSatz s;
        if (gehalten) {
            // Work goes on in a copy, so the stored article is still there for the comparison of
            // bytes below.
            s = *gefunden;
            // The user is asked only when the texts differ by more than trailing blanks. A No
            // keeps the stored text, but price, unit and date are taken all the same.
            if (D::OhneEndBlanks(s.ArtBez) != D::OhneEndBlanks(z.text) &&
                bezeichnungUebernehmen(s.ArtBez, z.text))
                s.ArtBez = z.text.leftJustified(40, u' ', true);
        } else {
            GLTyp::ArtikelLLeeren(s);
            s.ArtNr = nr14;
            s.ArtBez = z.text.leftJustified(40, u' ', true);
        }
        // A line without a long-text part leaves the long text as it is;
        // an article that has one keeps it.
        if (!z.langtext.isEmpty() && s.PtrTx < 1) {
            // Block numbers count from 1; after the write entry 1 names the first block of the new
            // chain.
            QList<qint32> bloecke(1001, 0);
            QString text = Langtext(z.langtext);
            if (!zk::ShowMessages(BIBModul01::DB_TextLines(2, P::kTextZeile, QStringLiteral("T"),
                                                           P::KettenSchluessel(nr14), datei.zmf,
                                                           datei.hoechster, bloecke, text, 32)))
                return datei.abbrechen(QStringLiteral("Der Langtext von ´%1´ kann nicht geschrieben werden.")
                                           .arg(D::OhneEndBlanks(nr14)));
            s.PtrTx = bloecke[1];
        }
        s.EH = z.eh.leftJustified(4, u' ');
        s.So = z.preis;
        s.Datum = z.datum;
        // A net import clears RGr; otherwise a held article keeps its own value.
        if (a.netto) s.RGr = 0;
        if (gehalten) {
            // An article the file brings as it is stored is taken, not changed.
            if (s.toBytes() == gefunden->toBytes()) {
                bilanz.unveraendert();
            } else {
                *gefunden = s;
                // One differing byte is enough, so the same price under a new date counts as a
                // change.
                bilanz.geaendert();
            }
        } else {
            // From here on the article counts as held: a second line with its number is tallied as
            // changed or unchanged, not as new.
            liste.neu(key, s);
            bilanz.neu();
        }
    }
    for (; schritt < inhalt.zeilen; ++schritt) P::FortschrittSchritt(schritt + 1);
    P::FortschrittEnde();

    // The list back, once.
    qint32 nr = 1;
    // nr is raised before each write, so the first article lands in record 2 and nr ends as the
    // last record's number. Articles are only added, so no old record is left over behind them.
    if (!liste.jeder([&](const GLTyp::PLSatz& s) {
            return zk::storage::PutRecord(datei.zmp, ++nr, s.toBytes()).ok();
        }))
        return datei.abbrechen(QStringLiteral("Die Preisliste kann nicht geschrieben werden."));
    const bool indexOk = BIBModul01::DB_PutIndex(nr, datei.zmp);
    datei.schliessen();
    // The sort gets the path, not the channel, and runs after schliessen. It covers records 2 to
    // nr; with nr still 1 there is no article and it is left out.
    qint32 erster = 2, bis = nr;
    if (!indexOk || (nr >= 2 && !BIBModul01::DB_ShellSort(datei.zmpPfad(), P::kZmpSatzLaenge, erster, bis, 2,
                                                          14, false, QStringLiteral("N"))))
        return ImportErgebnis::Abgelehnt(QStringLiteral("Die Preisliste kann nicht sortiert werden."));
    if (const std::optional<QString> m = arbeit.einsetzen()) return ImportErgebnis::Abgelehnt(*m);
    return ImportErgebnis::Fertig(bilanz);
}
