/*
 * Turns the records of a price list into grid rows and marked rows back into record numbers.
 * Record 1 is no article, so row r stands for record r + 1 in both directions. Form_Open() sizes
 * the row list for the whole file, and fuellen() fills rows in place, at once or later as they are
 * needed. The list stays open afterwards, since both fuellen() and gewaehlt() read through its
 * channel.
 */
#include "pricelist/core/Zk4PrLiMultiSelLogik.h"

#include <cmath>

#include "base/core/AnsiCodec.h"
#include "base/core/QuickPak.h"
#include "base/platform/Progress.h"
#include "base/storage/RecordCheck.h"
#include "base/storage/RecordFileStore.h"
#include "grid/core/GridSort.h"
#include "pricelist/core/PreislisteDatei.h"

Zk4PrLiMultiSelLogik::~Zk4PrLiMultiSelLogik() { schliessen(); }

void Zk4PrLiMultiSelLogik::schliessen() { preisliste_.schliessen(); }

bool Zk4PrLiMultiSelLogik::Form_Open(const QString& prefix) {
    schliessen();
    zeilen_.clear();
    if (prefix.isEmpty()) return false;
    if (!preisliste_.oeffnen(prefix, true)) return false;
    zeilen_ = QList<Zeile>(preisliste_.last() - 1);
    const int n = static_cast<int>(zeilen_.size());
    // 299 records give 298 rows, all read here; from 300 records on only the first page is read.
    if (preisliste_.last() < kAlleUnter) {
        zk::Progress& progress = zk::Progress::current();
        progress.StatusBar_Handler(zk::StatusAction::StartProgress, 1, n,
                                   QStringLiteral("Artikel werden nachgeladen "));
        for (int r = 1; r <= n; ++r) {
            fuellen(r, r);
            if (r % 10 == 0) progress.StatusBar_Handler(zk::StatusAction::Step, r, 0, QString());
        }
        progress.StatusBar_Handler(zk::StatusAction::EndProgress, 0, 0, QString());
    } else {
        fuellen(1, kErsteSeite);
    }
    return true;
}

void Zk4PrLiMultiSelLogik::fuellen(int first, int last) {
    for (int r = qMax(1, first); r <= qMin<int>(last, static_cast<int>(zeilen_.size())); ++r) {
        Zeile& z = zeilen_[r - 1];
        if (z.gefuellt) continue;
        GLTyp::PLSatz s;
        // A row whose record can't be read stays unfilled, so a later call for the same range
        // tries it again.
        if (!zk::pricelist::ArtikelLesen(preisliste_.zmpKanal(), r + 1, s)) continue;
        z.artNr = s.ArtNr;
        z.artBez = s.ArtBez;
        z.eh = s.EH;
        z.rabattProzent = BIBModul01::RabattProzentSuchen(preisliste_.rabatt(), s.RGr);
        // The sales price depends on the discount percentage looked up just before from the
        // article's discount group.
        z.vk = BIBModul01::VKPreisBerechnen(s.Lo, s.So, z.rabattProzent);
        z.ek = s.EKPreis;
        z.textzeile = zk::QPRTrim(s.EH) == QStringLiteral("--");
        z.gefuellt = true;
    }
}

int Zk4PrLiMultiSelLogik::startZeile() const {
    const int n = static_cast<int>(zeilen_.size());
    for (int r = 1; r <= n; ++r) {
        // A row not read yet counts as an article row: if the first 50 rows of a long list are all
        // text lines, the result is row 51.
        if (zeilen_.at(r - 1).gefuellt && zeilen_.at(r - 1).textzeile) continue;
        return r == n ? 1 : r;
    }
    return 1;
}

double Zk4PrLiMultiSelLogik::Menge(const QString& text) {
    double v = 0.0;
    return zk::grid::GridSort::ReadNumber(text, v) ? v : 0.0;
}

// The sign doesn't matter, so "-2" marks a row as "2" does, while "0" or text that is no number
// leaves it unmarked. A row already marked gives false.
bool Zk4PrLiMultiSelLogik::SollMarkieren(const QString& menge, bool markiert) {
    return !markiert && std::abs(Menge(menge)) > 0.0001;
}

QList<Zk4PrLiMultiSelLogik::Wahl> Zk4PrLiMultiSelLogik::gewaehlt(
    const QList<std::tuple<int, QString, QString>>& markiert) const {
    namespace P = zk::pricelist;
    QList<Wahl> out;
    for (const auto& [zeile, artNr, menge] : markiert) {
        Wahl w;
        w.zeile = zeile;
        w.menge = Menge(menge);
        // The check starts from the record the row was read from, record 6 for row 5. With no open
        // list or a failed check the entry remains with record 0, so the result has one entry per
        // marked row, in the same order.
        w.satzNr = zeile + 1;
        if (preisliste_.zmpKanal() < 1 ||
            !BIBModul01::DB_SatzNrPruefen(preisliste_.zmpKanal(), w.satzNr, zk::ToAnsi(artNr),
                                          P::kArtNrOffset, P::kArtNrLaenge))
            w.satzNr = 0;
        out << w;
    }
    return out;
}
