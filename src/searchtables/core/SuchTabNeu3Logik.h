// The new-entry dialog without widgets: the caption and mask of the number,
// the proposed number of a kind, and the entry created at its sorted place
// in the open `.PST` with its text (and, for kind L, its period).
#pragma once

#include <QString>

class SuchTabNeu3Logik {
public:
    // What the editor hands over.
    QString Art;            // kind letter
    qint16 LngNr = 0;       // number length of the kind
    QString NewNr;          // a preset proposal (in), the created number (out)
    QString pSuchTabDatei;  // path of the open `.PST`
    qint16 pPSTKan = 0;     // its channel
    qint32 pPSTInd = 0;     // its last record number
    bool Ok = false;        // an entry was created by this showing

    // The caption of the kind (L(1)); empty for a letter without one.
    QString ArtCaption() const;
    // The number box's mask: "Z" (digits and blank) for kinds A, F, P, V and L, else "M".
    QString NummerMaske() const;
    // Kind L asks for a period too.
    bool MitDatum() const { return Art == u"L"; }
    // The proposal: the preset with leading zeros to LngNr (a text stays as
    // it is), else the kind's last number advanced, else 1 with leading zeros.
    QString Vorschlag() const;

    // Creates the entry for `nummer` (trimmed, every blank removed and handed
    // back) with text `bez` and, for kind L, period `datum`. Nothing is
    // created for an empty number or an existing key (the storage layer says
    // so, text 18990). Sets Ok and NewNr; returns Ok.
    bool EintragAnlegen(QString& nummer, const QString& bez, const QString& datum);
};
