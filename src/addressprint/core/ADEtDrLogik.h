// The single address label ADEtDrFrm without widgets: the label's address
// lines as RTF, the page of the editable view that leaves exactly the
// label's area free, the printer choice and the print run that puts the
// view's first page onto a page of the print engine.
//
// The view's page is an A4 sheet. A label that reaches beyond the sheet
// (L + B above 21 cm or T + H above 29.7 cm) makes the page as large as
// it needs, so that no page margin becomes negative: the label keeps its
// size and still prints at L, T.
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include "addressprint/core/EtikettEinstellungen.h"

class QTextDocument;

namespace zk::print {
class PrintEngine;
}

class ADEtDrLogik {
public:
    static constexpr int kTwipsProCm = 567;
    static constexpr int kA4BreiteTwips = 11906;
    static constexpr int kA4HoeheTwips = 16837;

    // The nine texts of the label, each trimmed when set.
    struct Adresse {
        QString Ansprechperson{}, AdrAnrede{}, AdrName1{}, AdrName2{}, AdrStr{}, AdrPf{}, AdrPlz{}, AdrOrt{},
            AdrLand{};
    };

    // The page of the view, in twips.
    struct Seite {
        int breite = kA4BreiteTwips, hoehe = kA4HoeheTwips;
        int links = 0, oben = 0, rechts = 0, unten = 0;
        int ansichtBreite = 0, ansichtHoehe = 0;  // the view on the window: the label
        bool operator==(const Seite&) const = default;
    };

    // The label RTF: the header, the lines of the address (every value
    // escaped for RTF), each followed by "\par ", and "}".
    static QByteArray Rtf(const Adresse& a);
    static Seite SeiteVon(const zk::adressdruck::EtikettEinstellungen& e);
    // The installed printer named `gespeichert`, else empty (the default printer).
    static QString Drucker(const QStringList& installiert, const QString& gespeichert);

    // What the run hands over, in order: the engine's top and left paper
    // margins (the view's twips values unchanged), the left margin read back
    // for the view, the top margin once more.
    struct Ablauf {
        int ansichtLinks = 0;  // the view's left page margin after the read-back
        bool gestartet = false;
        bool gedruckt = false;  // page 1 went onto the page
        QString text;           // the plain text of what was drawn
    };
    // Prints page 1 of `text`, laid out at the label's width, onto the
    // engine's page at L, T (title `titel`, to the printer `drucker`, empty:
    // the default). The engine ends the document.
    static Ablauf Drucken(zk::print::PrintEngine& pp, const QTextDocument& text, const Seite& seite,
                          const zk::adressdruck::EtikettEinstellungen& e, const QString& titel);
};
