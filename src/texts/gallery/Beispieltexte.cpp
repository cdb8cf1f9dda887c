/*
 * Builds a small text-module library in a temporary folder and makes it the current one by
 * redirecting the global path setting. The constructor does all the writing and records whether it
 * succeeded; the destructor puts the former path back.
 */
#include "texts/gallery/Beispieltexte.h"

#include "base/core/FolderSettings.h"
#include "texts/core/TextbausteinDateien.h"

namespace zk::texts {

// The former path is saved before anything can fail, so the destructor restores the right one even
// after an early return.
Beispieltexte::Beispieltexte(QObject* parent) : QObject(parent), vorher_(folderSettings().gTextbausteinPf) {
    if (!dir_.isValid()) return;
    folderSettings().gTextbausteinPf = dir_.filePath(QStringLiteral("Textbausteine"));
    TextbausteinDateien library(TextbausteinDateien::Zugriff::Teilen);
    const char* zeilen[][3] = {{"0001", "Angebot Einleitung", "Wir danken für Ihre Anfrage."},
                               {"0002", "Lieferung frei Baustelle", "Die Lieferung erfolgt frei Baustelle."},
                               {"0010", "Zahlungsbedingungen", ""}};
    bool ok = true;
    for (const auto& zeile : zeilen) {
        const QString nr = QString::fromUtf8(zeile[0]);
        qint32 recNo = library.anlegen(nr);
        QList<qint32> blocks;
        qint32 txPtr = 0;
        // Record 1 is the header, so a number up to 1 means that no module was inserted. The empty
        // text of the third module is no failure: it yields a txPtr of 0, meaning no chain.
        if (recNo <= 1 || !library.textSchreiben(nr, QString::fromUtf8(zeile[2]), blocks, txPtr)) {
            ok = false;
            break;
        }
        const TextbausteinDateien::Aenderung a = library.aendern(recNo, nr, [&](GLTyp::TBVSatz& s) {
            s.Bez = QString::fromUtf8(zeile[1]).leftJustified(30);
            s.TxPtr = txPtr;
            return true;
        });
        ok = ok && a == TextbausteinDateien::Aenderung::Geschrieben;
    }
    angelegt_ = ok;
}

// The path is restored before dir_, destroyed after this body, removes the folder.
Beispieltexte::~Beispieltexte() { folderSettings().gTextbausteinPf = vorher_; }

}  // namespace zk::texts
