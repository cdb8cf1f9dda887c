// The search-table editor without widgets: the visible kinds, the files of
// the base held open while the editor is, the rows of the chosen kind, a
// row's text (period, A 2063 number) written back by its key, the deletion
// of an entry and the preset of the new-entry dialog.
//
// A row save seeks the entry by its letter and number under the record's
// lock (ChangeCheckedRecord): another user's insert or delete since the
// grid was filled moves the records, and the record number shown may then
// belong to another entry. An entry that is gone is not written.
#pragma once

#include <array>

#include <QList>
#include <QString>

#include "searchtables/core/BTCZusFelderCls.h"
#include "searchtables/core/SuchTabArten.h"
#include "searchtables/core/SuchTabDatei.h"
#include "searchtables/core/SuchTabNeu3Logik.h"

class SuchTab3Logik {
public:
    // One grid row: number and text right-trimmed, record number, and the
    // fourth value (group L: the period; group C in mode 2: the A 2063 number).
    struct Zeile {
        QString nr;
        QString bez;
        qint32 satz = 0;
        QString wert4;
    };
    enum class Gespeichert { Geschrieben, Weg, Fehler };

    SuchTab3Logik();
    ~SuchTab3Logik();
    SuchTab3Logik(const SuchTab3Logik&) = delete;
    SuchTab3Logik& operator=(const SuchTab3Logik&) = delete;

    // ---- The kinds ------------------------------------------------------
    static int AnzSuchTabAry() { return SuchTabArten::kAnzahl; }
    // Sets the visible flag of row `index` (1 to 29); other indexes are ignored.
    void SuchTabVisible(int index, bool wert);
    bool Sichtbar(int index) const;
    // The first visible row (1 to 29), 0 when none is.
    int ErsteSichtbare() const;
    // Makes row `index` the current kind; an invisible or unknown row clears it.
    void ArtWaehlen(int index);
    int ArtIndex() const { return artIndex_; }
    QString Art() const;
    qint16 Laenge() const;
    bool HatArt() const { return artIndex_ > 0; }
    // Column 4: shown for group L, and for group C in mode 2; its header text,
    // mask code and length.
    bool Spalte4Sichtbar() const;
    int Spalte4Kopf() const;
    QString Spalte4Maske() const;
    int Spalte4Laenge() const;

    // ---- The files ------------------------------------------------------
    // Opens `<basis>.PST` (shared, by record) and `<basis>.PLT`; false, with
    // both closed, when the `.PST` cannot be opened.
    bool Oeffnen(const QString& basis);
    void Schliessen();
    QString PstPfad() const { return pfade_.pst; }
    qint16 PstKanal() const { return pstKanal_; }
    qint32 PstInd() const { return pstInd_; }
    // Reads the last record number from the file's header again.
    void IndexAuffrischen();

    // ---- Rows -----------------------------------------------------------
    // The entries of the current kind in file order.
    QList<Zeile> Fuellen();
    // Writes the text (and the fourth value) of `zeile` into the entry of its
    // letter and number, found under the record's lock; `zeile.satz` follows
    // it. An entry that is gone gets a message and nothing is written.
    Gespeichert ZeileSpeichern(Zeile& zeile);
    // Deletes the entry of number `nr` of the current kind; false when there
    // is none (nothing happens) or the deletion failed.
    bool Loeschen(const QString& nr);
    // The new-entry dialog's parameters for the current kind.
    SuchTabNeu3Logik NeuLogik() const;

private:
    std::array<bool, SuchTabArten::kAnzahl + 1> sichtbar_{};
    int artIndex_ = 0;
    SuchTabDatei::Pfade pfade_;
    qint16 pstKanal_ = 0;
    qint32 pstInd_ = 0;
    bool pstWarOffen_ = false;
    SuchTabDatei::Zusatzdatei plt_;
    BTCZusFelderCls felder_;
};
