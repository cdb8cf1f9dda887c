// Sample documents of one kind for the gallery's list and header windows: a
// project "Wohnhausanlage" with the kind's header file and the documents its
// filler writes, the current project as long as the object lasts, and the
// record of the document the header window shows.
#pragma once

#include <QLatin1String>
#include <QObject>
#include <QString>

#include <functional>
#include <span>

#include "documents/gallery/Beispielprojekt.h"

namespace zk::documents {

class BeispielDokumente : public QObject {
public:
    // Writes the documents into the open files and the record the header
    // window shows into `satz`; false when one could not be written.
    using Schreiben = std::function<bool(Beispielprojekt::Dateien&, qint32& satz)>;

    // The project of kind `art` (DokumentArt) with what `schreiben` writes.
    BeispielDokumente(qint16 art, const Schreiben& schreiben);
    bool angelegt() const { return projekt_.angelegt(); }
    // The record of the document the header window shows.
    qint32 beispielSatz() const { return satz_; }

private:
    qint32 satz_ = 0;
    Beispielprojekt projekt_;
};

// Inserts a document for each of `zeilen` (number `nr`) by key kind
// `schluesselArt` into the open header file, its record the one `satz(z,
// nr)` makes of the row and the number as the file keeps it; the record of
// the row whose number starts with `gezeigt` into `gezeigtSatz`. False when
// one could not be written.
template <class Zeile, class Satz>
bool BeispielZeilenEinfuegen(Beispielprojekt::Dateien& d, qint16 schluesselArt, std::span<const Zeile> zeilen,
                             const char* gezeigt, qint32& gezeigtSatz, const Satz& satz) {
    for (const Zeile& z : zeilen) {
        const QString nummer = QString::fromLatin1(z.nr);
        const qint32 s =
            SatzEinfuegen(d, nummer, schluesselArt, [&](const QString& nr) { return satz(z, nr); });
        if (s == 0) return false;
        if (nummer.startsWith(QLatin1String(gezeigt))) gezeigtSatz = s;
    }
    return true;
}

}  // namespace zk::documents
