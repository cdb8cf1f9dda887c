/*
 * Runs an article search over one open price list without any widgets. Record 1 of the .ZMP is the
 * header, so row r of the number list is record r + 1, while rows of the text-search list carry
 * their own record number. Form_Open has to succeed first. After that, typing, searching and page
 * changes move an active row per list, and the sheet page is loaded from the active row of the
 * page just left. beenden turns the selected page's row into the record number callers read, then
 * empties the lists and closes the files.
 */
#include "pricelist/core/Zk4PrLiSucheLogik.h"

#include "base/core/AnsiCodec.h"
#include "base/core/QuickPak.h"
#include "base/platform/Interaction.h"
#include "base/records/PriceListRecords.h"
#include "base/storage/ChainTexts.h"
#include "base/storage/ChannelIo.h"
#include "base/storage/KeyedFile.h"
#include "base/storage/RecordCheck.h"
#include "base/storage/RecordFileStore.h"
#include "pricelist/core/PreislisteDatei.h"

namespace Zk4PrLiSucheLogikDetail {

constexpr int kKettenZeilen = 32700;  // lines a text chain may hold

// Accepts codes 32 to 122, blank to "z"; umlauts and control keys such as Backspace fall outside
// and leave the typed text alone.
bool Zaehlt(QChar c) { return c.unicode() >= 32 && c.unicode() <= 122; }

}  // namespace Zk4PrLiSucheLogikDetail

Zk4PrLiSucheLogik::~Zk4PrLiSucheLogik() { schliessen(); }

void Zk4PrLiSucheLogik::schliessen() { preisliste_.schliessen(); }

bool Zk4PrLiSucheLogik::Form_Open(int pAktivTab, const QString& pSuchPrLi, const QString& pSuchArtNr) {
    namespace P = zk::pricelist;
    schliessen();
    pOk_ = false;
    // Record 2 is the first article; it is the number handed out whenever there is no valid
    // choice, together with pOk_ false.
    pGewSaNr_ = 2;
    liste1_.clear();
    liste2_.clear();
    aktiv1_ = aktiv2_ = 0;
    tippenLeeren();
    tippenStart2_ = 1;
    blatt_.reset();
    prefix_ = pSuchPrLi;
    if (!preisliste_.oeffnen(prefix_)) return false;
    // Creates one unread row per article, so a list with 101 records gets 100 rows; qMax keeps the
    // size from going negative when nothing is stored.
    liste1_ = QList<Zeile>(qMax(0, preisliste_.last() - 1));
    int zeile = 1;
    if (!pSuchArtNr.isEmpty()) {
        QString key = pSuchArtNr;
        qint32 last = 0, recNo = 0;
        bool found = false;
        if (BIBModul01::DB_Seek(key, last, P::kZmpKeyKind, preisliste_.zmpKanal(), recNo, found))
            zeile = recNo - 1;
    }
    // Covers a failed seek and a position outside the list. On an empty list setAktiveZeile turns
    // this 1 into 0.
    if (zeile < 1 || zeile > liste1_.size()) zeile = 1;
    setAktiveZeile(1, zeile);
    sucheNeu_ = true;
    // Set before the page change because seiteWechseln looks at the page being left: opening
    // directly on the sheet then loads the article active in the number list.
    seite_ = kNummer;
    seiteWechseln(pAktivTab >= 1 && pAktivTab <= 3 ? pAktivTab : kNummer);
    return true;
}

void Zk4PrLiSucheLogik::fuellen(int zeile) {
    namespace P = zk::pricelist;
    // Each row is read once; if the read fails it stays unfilled and is tried again on the next
    // call.
    if (zeile < 1 || zeile > liste1_.size() || liste1_.at(zeile - 1).gefuellt) return;
    QByteArray satz(P::kZmpSatzLaenge, '\0');
    if (!zk::storage::GetRecord(preisliste_.zmpKanal(), zeile + 1, satz).ok()) return;
    liste1_[zeile - 1] = P::ArtikelTextSuche::ZeileAus(satz, zeile + 1, preisliste_.rabatt());
}

void Zk4PrLiSucheLogik::sichtbarFuellen(int top, int sichtbar) {
    // With top 10 and 20 visible rows this reads rows 10 to 31, cut off at the end of the list.
    const int bis = qMin<int>(static_cast<int>(liste1_.size()), qMax(1, top) + sichtbar + 1);
    for (int z = qMax(1, top); z <= bis; ++z) fuellen(z);
}

void Zk4PrLiSucheLogik::setAktiveZeile(int n, int zeile) {
    const QList<Zeile>& l = n == 1 ? liste1_ : liste2_;
    int& aktiv = n == 1 ? aktiv1_ : aktiv2_;
    aktiv = (zeile >= 1 && zeile <= l.size()) ? zeile : 0;
    if (n == 1) fuellen(aktiv);
}

void Zk4PrLiSucheLogik::tippenLeeren() {
    tippen1_.clear();
    tippen2_.clear();
}

bool Zk4PrLiSucheLogik::tippen(int n, QChar c) {
    namespace D = Zk4PrLiSucheLogikDetail;
    namespace P = zk::pricelist;
    if (!D::Zaehlt(c)) return false;
    const QString gross = zk::UpperTbl(QString(c));
    if (n == 1) {
        tippen1_ = zk::QPRTrim(tippen1_);
        if (tippen1_.size() >= kMaxTippen || liste1_.isEmpty()) return false;
        tippen1_ += gross;
        QString key = tippen1_;
        qint32 last = 0, recNo = 0;
        bool found = false;
        if (!BIBModul01::DB_Seek(key, last, P::kZmpKeyKind, preisliste_.zmpKanal(), recNo, found))
            return false;
        // An exact hit is not required, `found` is ignored and the position the seek ends on is
        // used. Record 57 becomes row 56, and qBound keeps header or end positions inside the
        // list.
        setAktiveZeile(1, qBound(1, recNo - 1, static_cast<int>(liste1_.size())));
        return true;
    }
    if (tippen2_.size() >= kMaxTippen) return false;
    tippen2_ += gross;
    // The first character scans from the top, later ones go on from the last hit. The rows skipped
    // were already below the shorter text, so they are below the longer one too.
    if (tippen2_.size() == 1) tippenStart2_ = 1;
    const QByteArray gesucht = zk::ToAnsi(tippen2_);
    for (int r = qMax(1, tippenStart2_); r <= liste2_.size(); ++r) {
        // Stops at the first row not below the typed text: "12" stops on "1200", or on "13" if
        // that comes first.
        if (zk::ToAnsi(liste2_.at(r - 1).artNr) >= gesucht) {
            aktiv2_ = r;
            tippenStart2_ = r;
            return true;
        }
    }
    return false;
}

void Zk4PrLiSucheLogik::textSuche(const QString& suchText) {
    namespace S = zk::pricelist::ArtikelTextSuche;
    if (sucheNeu_) {
        liste2_ = S::NeueSuche(prefix_ + QStringLiteral(".ZMP"), suchText, preisliste_.rabatt());
        sucheNeu_ = false;
        aktiv2_ = liste2_.isEmpty() ? 0 : 1;
        return;
    }
    const int erster = S::Verfeinern(liste2_, suchText);
    // A negative index means that no row is left to show, so the next call searches the whole file
    // again instead of refining.
    if (erster < 0) {
        sucheNeu_ = true;
        aktiv2_ = 0;
    } else {
        aktiv2_ = erster + 1;
    }
}

void Zk4PrLiSucheLogik::seiteWechseln(int seite) {
    // The old page must be kept before seite_ is overwritten, as it decides which list supplies
    // the record.
    const int alt = seite_;
    seite_ = seite;
    tippenLeeren();
    if (seite != kBlatt) return;
    qint32 satzNr = 0;
    if (alt == kNummer && aktiv1_ > 0)
        satzNr = aktiv1_ + 1;
    else if (alt == kText && aktiv2_ > 0)
        satzNr = liste2_.at(aktiv2_ - 1).satzNr;
    if (satzNr >= 2) blattLesen(satzNr);
}

QString Zk4PrLiSucheLogik::ketteLesen(const QString& art, const QString& artNr, qint32 kopf) {
    namespace D = Zk4PrLiSucheLogikDetail;
    namespace P = zk::pricelist;
    QList<qint32> bloecke(D::kKettenZeilen + 2, 0);
    // Element 1 carries the start of the chain into the read.
    bloecke[1] = kopf;
    QString text;
    qint16 kanal = preisliste_.zmfKanal();
    qint32 hoechster = preisliste_.zmfLast();
    if (!zk::ShowMessages(BIBModul01::DB_TextLines(1, P::kTextZeile, art, P::KettenSchluessel(artNr), kanal,
                                                   hoechster, bloecke, text, 32)))
        return {};
    return text.trimmed();
}

void Zk4PrLiSucheLogik::blattLesen(qint32 satzNr) {
    GLTyp::PLSatz s;
    // The sheet is assembled in a local and assigned at the end, so a failed read leaves the
    // previous one in place.
    if (!zk::pricelist::ArtikelLesen(preisliste_.zmpKanal(), satzNr, s)) return;
    Blatt b;
    b.satzNr = satzNr;
    b.artNr = s.ArtNr;
    b.artBez = s.ArtBez;
    b.eh = s.EH;
    b.lo = s.Lo;
    b.so = s.So;
    b.rgr = s.RGr;
    b.wgr = s.WGr;
    b.koa = s.KoA;
    b.prozent = BIBModul01::RabattProzentSuchen(preisliste_.rabatt(), s.RGr);
    b.vk = BIBModul01::VKPreisBerechnen(s.Lo, s.So, b.prozent);
    b.rabatt = s.Lo + s.So - b.vk;
    // Chain starts of 0 and 1 count as no text. The flag reflects the pointer alone, so it can be
    // true while the text is empty after a failed read.
    b.hatLangtext = s.PtrTx > 1;
    if (b.hatLangtext) b.langtext = ketteLesen(QStringLiteral("T"), s.ArtNr, s.PtrTx);
    b.hatNotiz = s.PtrAnm > 1;
    if (b.hatNotiz) b.notiz = ketteLesen(QStringLiteral("A"), s.ArtNr, s.PtrAnm);
    blatt_ = b;
}

void Zk4PrLiSucheLogik::beenden(bool ok) {
    namespace P = zk::pricelist;
    qint32 satzNr = 0;
    QString artNr;
    if (seite_ == kNummer && aktiv1_ > 0) {
        // The active row may never have been read, and its article number is needed for the check
        // below.
        fuellen(aktiv1_);
        satzNr = aktiv1_ + 1;
        artNr = liste1_.at(aktiv1_ - 1).artNr;
    } else if (seite_ == kText && aktiv2_ > 0) {
        satzNr = liste2_.at(aktiv2_ - 1).satzNr;
        artNr = liste2_.at(aktiv2_ - 1).artNr;
    } else if (seite_ == kBlatt && blatt_) {
        satzNr = blatt_->satzNr;
        artNr = blatt_->artNr;
    }
    pOk_ = ok;
    pGewSaNr_ = satzNr;
    if (satzNr < 2 || satzNr > preisliste_.last()) {
        pGewSaNr_ = 2;
        // Only an OK is checked against the article number; after Cancel the record number in
        // range is kept as it is. The check needs the open channel, so closing comes last.
        pOk_ = false;
    } else if (pOk_ && !BIBModul01::DB_SatzNrPruefen(preisliste_.zmpKanal(), pGewSaNr_, zk::ToAnsi(artNr),
                                                     P::kArtNrOffset, P::kArtNrLaenge)) {
        pGewSaNr_ = 2;
        pOk_ = false;
    }
    liste1_.clear();
    liste2_.clear();
    schliessen();
}
