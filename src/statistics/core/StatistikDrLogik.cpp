// The option rules of the statistics print dialog.
#include "statistics/core/StatistikDrLogik.h"

namespace zk::statistics {

// Keeps ticks and enabled states consistent as modes and boxes are clicked. Group sums gate the
// detail box, and detail gates the purchase price; modusWaehlen runs first here because it also
// sets the caption.
StatistikDrLogik::StatistikDrLogik() {
    modusWaehlen(StatistikModus::Warengruppen);
    kundenZuerst_ = false;
    optionen_[kDetail].frei = false;
    optionen_[kEkPreis].frei = false;
}

void StatistikDrLogik::modusWaehlen(StatistikModus m) {
    modus_ = m;
    auswertungFrei_ = optionenFrei_ = true;
    for (const int k : {kGruppensummen, kAktualisieren, kExcel}) optionen_[size_t(k)].frei = true;
    if (m == StatistikModus::Warengruppen)
        gruppeText_ = QStringLiteral("War&engruppe");
    else if (m == StatistikModus::Kostenarten)
        gruppeText_ = QStringLiteral("Kost&enart");
    else {
        kundenZuerst_ = true;
        optionen_[kGruppensummen].an = true;
        // Passing through the click rule frees the detail box, which stays usable although the
        // group sums box itself is locked below.
        optionKlick(kGruppensummen, true);
        auswertungFrei_ = optionenFrei_ = false;
        optionen_[kGruppensummen].frei = optionen_[kAktualisieren].frei = false;
    }
    if (m != StatistikModus::Artikel) von.clear(), bis.clear();
}

void StatistikDrLogik::optionKlick(int k, bool an) {
    if (k < 0 || k >= kOptionen) return;
    optionen_[size_t(k)].an = an;
    if (k == kGruppensummen) {
        optionen_[kDetail].frei = an;
        if (!an) {
            optionen_[kDetail].an = false;
            // Detail is cleared directly, without its own click, so the purchase price must be
            // reset here too or it would stay ticked under an unticked detail.
            optionen_[kEkPreis] = {false, false};
        }
    } else if (k == kDetail) {
        optionen_[kEkPreis].frei = an;
        if (!an) optionen_[kEkPreis].an = false;
    }
}

void StatistikDrLogik::bisVorbelegen() {
    if (bis.trimmed().isEmpty()) bis = von;
}

}  // namespace zk::statistics
