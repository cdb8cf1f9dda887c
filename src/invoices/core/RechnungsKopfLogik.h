// The logic of the invoice header window Zk4RechKopfFrm: loading the header
// of one invoice under the user's lock into the window's values with its
// four texts ("Für", "Leistungszeitraum", "Vertragsgrundlagen",
// "Rech.-Unterlagen") and its customer data, saving them back, the take-over
// of the invoice and the delivery address, the project's quotes for the base
// quote, and whether the window newly marked the invoice as sent (the list
// then tells the CRM link).
//
// As every header with an edit lock (KopfLogikBasis): the window holds the record number of its invoice;
// the header is read at the first activation and again only after the
// position editor, each time at the record that holds the invoice's number
// now. The lock taken at loading stays through the saves that leave the
// window open. A header held by another user or write-protected opens
// read-only and is never written.
//
// The invoicing law (read afresh at every load and save): a sent invoice
// under it opens with every field and text read-only except its payments and
// "Markierung für Mahnung"; its save writes only those. While the law is on
// a sent mark and a saved cancellation are never cleared.
//
// Fields the window does not show pass through byte for byte.
#pragma once

#include <QList>
#include <QString>

#include <array>
#include <memory>
#include <optional>

#include "documents/core/DokumentKopf.h"
#include "documents/core/KopfLogikBasis.h"
#include "invoices/core/RechnungsKopfFelder.h"
#include "invoices/core/RechnungsZahlung.h"

// What the window shows and takes back.
struct RechnungsKopfWerte {
    static constexpr int kEingaben = RechnungsKopfFelder::kEingaben;
    static constexpr int kTexte = 4;
    std::array<QString, kEingaben> Im;
    QString Nr;           // the invoice number, as stored
    QString BauVorhName;  // the name of the construction project's address
    QString RLandName;    // the country names of the two addresses
    QString LLandName;
    QString KdKategorie;  // customer data: category and customer-since, taken from the address
    QString KdSeit;
    QString ManStuf;  // dunning level and date, shown only
    QString ManDat;
    int pa = 0;  // the lists' indexes: price split, rounding
    int Rund = 0;
    bool RabJN = false;
    bool RabShow = false;
    bool VersFlag = false;  // "Rechnung versandt"
    bool ManMa = false;     // "Markierung für Mahnung"
    RechnungsZahlung zahlung;
    std::array<QString, kTexte> Txt;  // rich text of the chains "f", "l", "v", "r"
};

// The input boxes (Eingabe, in the window's tab order) are RechnungsKopfFelder's.
class RechnungsKopfLogik : public zk::KopfLogikBasis, public RechnungsKopfEingaben {
public:
    // The text tabs 2 to 5.
    enum Text : int { Fuer = 0, Leistungszeitraum, Vertragsgrundlagen, Unterlagen };

    RechnungsKopfLogik();
    ~RechnungsKopfLogik();

    bool SpeichernJN = true;
    bool KopfNeuLaden = false;

    Geladen aktivieren(RechnungsKopfWerte& werte);
    Geladen KopfLesen(RechnungsKopfWerte& werte);
    // Takes `werte` into the header and writes it with the texts whose flag
    // in `geaendert` is set. With SpeichernJN false only the user's own lock goes.
    Gespeichert KopfSchreiben(const RechnungsKopfWerte& werte, const std::array<bool, 4>& geaendert,
                              Anlass anlass);

    // Sent under the invoicing law: only the payments and the dunning mark are edited.
    bool versandtGesperrt() const;
    // The invoicing law was on at the last load: the sent mark and a saved cancellation stay.
    bool gesetzEin() const;
    // Whether the cancellation of the payments window may no longer be cleared.
    bool stornoFest() const;
    // The last save marked the invoice as sent where the load read it unsent.
    bool neuVersandt() const;

    // Take-over of address record `satzNr` into the invoice address (block
    // R: number, VAT number, name lines 1 to 3, street, postcode, town 1,
    // country, the customer's category and customer-since) or, with
    // `lieferadresse`, into the delivery address (block L). False when the
    // address store could not be opened.
    bool AdresseUebernehmen(qint32 satzNr, bool lieferadresse, RechnungsKopfWerte& werte);

    // One quote of the project for the base-quote choice.
    struct Anbot {
        QString nr, kdNr, tit;
    };
    // The project's quotes (file .Z5A), in file order; empty without any.
    static QList<Anbot> Anbote();

private:
    struct Zustand;
    std::unique_ptr<Zustand> z_;
};
