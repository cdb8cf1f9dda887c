/*
 * Fills a list of modules from the directory and moves one active row through it. fuellen comes
 * first: both searches, the preview and the choice work on the rows it read, not on the directory
 * as it stands later. As those rows may be out of date, auswahl checks the active row's record
 * again before it hands out a number. Rows are hidden and not removed, so indices hold until the
 * next fuellen.
 */
#include "texts/core/TBSucheLogik.h"

#include "base/core/AnsiCodec.h"
#include "base/core/QuickPak.h"
#include "base/core/WordSearch.h"
#include "base/storage/RecordCheck.h"
#include "texts/core/TextbausteinDateien.h"

namespace TBSucheLogikDetail {

// Byte order of the Windows-1252 forms.
bool NichtKleiner(const QString& a, const QString& b) { return zk::ToAnsi(a) >= zk::ToAnsi(b); }

QString OhneEndBlanks(const QString& text) {
    qsizetype n = text.size();
    while (n > 0 && text.at(n - 1) == QLatin1Char(' ')) --n;
    return text.left(n);
}

}  // namespace TBSucheLogikDetail

namespace SucheD = TBSucheLogikDetail;

bool TBSucheLogik::Gelistet(const QString& filter, const GLTyp::TBVSatz& satz) {
    if (filter == QLatin1String("XXXXXXX")) return true;
    for (int i = 0; i < 7 && i < filter.size(); ++i)
        if (filter.at(i) == QLatin1Char('X') && satz.Verwendung[i] == -1) return true;
    return false;
}

void TBSucheLogik::fuellen(const zk::texts::TextbausteinDateien& dateien, const QString& filter,
                           const QString& tbNr) {
    zeilen_.clear();
    aktiv_ = -1;
    getippt_.clear();
    suchtext_.clear();
    gesucht_ = false;
    QString vorwahl = SucheD::OhneEndBlanks(tbNr);
    int gewaehlt = 0;
    const qint32 letzter = dateien.letzterSatz();
    zeilen_.reserve(std::max(letzter - 1, 0));
    dateien.saetze(2, letzter, [&](qint32 r, const GLTyp::TBVSatz& satz) {
        if (!Gelistet(filter, satz)) return true;
        // Emptying vorwahl ends the comparison at the first hit, and the size is taken before the
        // row is added, so it is that row's index. With rows 0003 and 0007 and tbNr "0005",
        // gewaehlt becomes 1.
        if (!vorwahl.isEmpty() && SucheD::NichtKleiner(SucheD::OhneEndBlanks(satz.Nr), vorwahl)) {
            gewaehlt = int(zeilen_.size());
            vorwahl.clear();
        }
        zeilen_.push_back({satz.Nr, satz.Bez, r, satz.TxPtr, true});
        return true;
    });
    if (!zeilen_.empty()) aktiv_ = gewaehlt;
}

void TBSucheLogik::setAktiveZeile(int zeile) {
    if (zeile >= 0 && zeile < int(zeilen_.size())) aktiv_ = zeile;
}

bool TBSucheLogik::zeichen(QChar c) {
    if (c.unicode() < 48 || c.unicode() > 122) return false;
    if (getippt_.size() >= kNummerLaenge) return false;
    getippt_ += zk::UpperTbl(QString(c));
    if (getippt_.size() == 1) startZeile_ = 0;
    // Rows ascend by number, so a longer entry cannot match before the row its beginning matched,
    // and the search resumes there. In 0001, 0100, 1000, "0" gives row 0 and "01" then row 1.
    // Without a hit the active row stays.
    for (int z = startZeile_; z < int(zeilen_.size()); ++z) {
        if (SucheD::NichtKleiner(zk::UpperTbl(zeilen_[z].nr), getippt_)) {
            aktiv_ = z;
            startZeile_ = z;
            break;
        }
    }
    return true;
}

bool TBSucheLogik::wortSuche(const std::optional<QString>& antwort) {
    suchtext_ = antwort ? antwort->trimmed().left(kSuchLaenge) : QString();
    if (suchtext_.isEmpty()) return false;
    gesucht_ = true;
    QString erstes;
    bool gefunden = false;
    // Hands over the search text; the calls in the loop pass an empty one and rely on this call.
    BIBModul01::WortSuche(1, suchtext_, erstes, gefunden);
    int treffer = -1;
    for (int z = 0; z < int(zeilen_.size()); ++z) {
        QString name = zk::UpperTbl(zeilen_[z].bez);
        BIBModul01::WortSuche(2, QString(), name, gefunden);
        // No row is made visible again here, so a second search narrows the first until
        // allesAnzeigen runs.
        if (!gefunden)
            zeilen_[z].sichtbar = false;
        else if (treffer < 0 && zeilen_[z].sichtbar)
            treffer = z;
    }
    if (treffer >= 0) aktiv_ = treffer;
    return true;
}

void TBSucheLogik::allesAnzeigen() {
    for (Zeile& z : zeilen_) z.sichtbar = true;
    gesucht_ = false;
}

QString TBSucheLogik::vorschau(zk::texts::TextbausteinDateien& dateien, int zeile) const {
    if (zeile < 0 || zeile >= int(zeilen_.size())) return QString();
    GLTyp::TBVSatz satz;
    satz.Nr = zeilen_[zeile].nr;
    satz.TxPtr = zeilen_[zeile].txPtr;
    QString text;
    dateien.textLesen(satz, text);
    return text;
}

qint32 TBSucheLogik::auswahl(const zk::texts::TextbausteinDateien& dateien) const {
    // After a search without a hit the active row may be a hidden one, which cannot be chosen.
    if (aktiv_ < 0 || !zeilen_[aktiv_].sichtbar) return 0;
    qint32 recNo = zeilen_[aktiv_].saNr;
    if (!BIBModul01::DB_SatzNrPruefen(dateien.verzeichnisKanal(), recNo, zk::ToAnsi(zeilen_[aktiv_].nr), 0,
                                      10))
        return 0;
    return recNo;
}
