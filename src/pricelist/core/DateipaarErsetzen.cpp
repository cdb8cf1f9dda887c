/*
 * Replaces a pair of files through renames in a fixed order: the old files that exist are noted,
 * the record is set to forward, the old ones are set aside, the new ones go in, the set-aside ones
 * are deleted and the record is emptied. The flags beiseite and eingesetzt are set after each
 * successful rename, so the rollback undoes just those. Its result decides between Fehler and
 * Gemischt.
 */
#include "pricelist/core/DateipaarErsetzen.h"

#include <QFile>
#include <QFileInfo>

namespace zk::pricelist {

PaarErsetzt DateipaarErsetzen(ErsetzenProtokoll& protokoll, const std::array<QString, 2>& neu,
                              const Umbenenner& umbenennen, QString& grund) {
    const QString& ziel = protokoll.ziel();
    std::array<bool, 2> alteDa{};
    for (size_t i = 0; i < kPaarEndungen.size(); ++i) alteDa[i] = QFileInfo::exists(ziel + kPaarEndungen[i]);
    if (!protokoll.vorwaerts(alteDa, neu)) {
        grund = QStringLiteral("´") + QFileInfo(ProtokollPfad(ziel)).fileName() +
                QStringLiteral("´ konnte nicht geschrieben werden");
        (void)protokoll.leeren();
        return PaarErsetzt::Fehler;
    }
    std::array<bool, 2> beiseite{};
    std::array<bool, 2> eingesetzt{};
    // Back: the old file over the new one where it was set aside, else the
    // new one removed where there was no old one.
    auto zurueck = [&] {
        // The direction changes before a file moves back; otherwise a kill during the rollback
        // would leave a record that sends the next open forward again.
        bool alle = protokoll.zurueck();
        for (size_t i = 0; i < kPaarEndungen.size(); ++i) {
            const QString ort = ziel + kPaarEndungen[i];
            // The call stands before "&& alle" so that the second file is still tried when the
            // first one failed.
            if (beiseite[i])
                alle = umbenennen(ort + kBeiseite, ort) && alle;
            else if (!alteDa[i] && eingesetzt[i])
                alle = QFile::remove(ort) && alle;
        }
        return alle && protokoll.leeren();
    };
    for (size_t i = 0; i < kPaarEndungen.size(); ++i) {
        const QString ort = ziel + kPaarEndungen[i];
        if (!alteDa[i]) continue;
        if (!umbenennen(ort, ort + kBeiseite)) {
            grund = NichtUmbenannt(ort, ort + kBeiseite);
            return zurueck() ? PaarErsetzt::Fehler : PaarErsetzt::Gemischt;
        }
        beiseite[i] = true;
    }
    for (size_t i = 0; i < kPaarEndungen.size(); ++i) {
        const QString ort = ziel + kPaarEndungen[i];
        if (!umbenennen(neu[i], ort)) {
            grund = NichtUmbenannt(neu[i], ort);
            if (zurueck()) return PaarErsetzt::Fehler;
            for (size_t b = 0; b < kPaarEndungen.size(); ++b)
                if (QFileInfo::exists(ziel + kPaarEndungen[b] + kBeiseite))
                    grund += QStringLiteral("; die bisherige Datei liegt unter ´") +
                             QFileInfo(ziel + kPaarEndungen[b] + kBeiseite).fileName() + QStringLiteral("´");
            return PaarErsetzt::Gemischt;
        }
        eingesetzt[i] = true;
    }
    // Results are ignored: a leftover ".alt" beside its file is cleared by the next Nehmen.
    for (size_t i = 0; i < kPaarEndungen.size(); ++i) QFile::remove(ziel + kPaarEndungen[i] + kBeiseite);
    (void)protokoll.leeren();
    return PaarErsetzt::Ersetzt;
}

}  // namespace zk::pricelist
