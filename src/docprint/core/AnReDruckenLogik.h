// The logic of the document print options dialog (Zk4AnReDruckenFrm): what
// the dialog shows for a document kind, the document of the list's active
// row with its 30 print options and its print-form folder, and saving both.
//
// The header file of the kind and the project's `.Z5F` are open for the
// life of the object. Saving writes the options and the folder chain, then
// only their two chain starts into the header, at the record checked
// against the document number under the record's lock: another copy's
// changes to the header (its edit lock too) stay, and a header that moved
// is followed.
#pragma once

#include <QList>
#include <QString>
#include <QVariant>

#include <optional>

#include "documents/core/DokumentArten.h"
#include "documents/core/DokumentKopf.h"

namespace zk::docprint {

// What the dialog shows for a kind (1 quote, 2 invoice, 3 purchase order,
// 4 delivery note, 6 order).
struct AnReDruckSicht {
    QString titel;
    int hoehe = 4000;             // window height in twips
    bool mengeNull = false;       // "Positionen mit der Menge 0 nicht drucken"
    bool skonto = false;          // frame "Skonto bei Zahlungen"
    bool abzug = false;           // the deduction frame
    bool prozentNachUst = false;  // row "Prozent nach USt"
    bool zuschlaege = true;       // tab 2 and its frame
    bool preise = true;           // "&Preise drucken", "&Rabatte darstellen", "Preisberechnung drucken"
    bool waehrung = true;         // frame "EURO Umrechnung"
    bool eRechnung = false;       // "&E-Rechnung"
};
// The view of kind `art`; none for another number.
std::optional<AnReDruckSicht> SichtVon(qint16 art);

class AnReDruckenLogik {
public:
    // Opens the kind's header file (mode 100) and the `.Z5F` (mode 201) of
    // the current project; nothing for an unknown kind.
    explicit AnReDruckenLogik(qint16 art);
    ~AnReDruckenLogik();
    AnReDruckenLogik(const AnReDruckenLogik&) = delete;
    AnReDruckenLogik& operator=(const AnReDruckenLogik&) = delete;

    // Reads the document numbered `nummer` (as its list row shows it) with
    // `auswahl` rows selected: its header, VAT rate, conversion currency and rate, its print
    // options and its print-form folder. False when the document is not
    // found (the lookup said so) or its header cannot be read: nothing is
    // shown and nothing will be saved.
    bool Laden(const QString& nummer, int auswahl);

    qint16 art() const { return art_; }
    qint32 satzNr() const { return satzNr_; }
    bool geladen() const { return kopf_.has_value(); }
    // Several selected documents show the active one's options, unchangeable.
    bool aenderbar() const { return auswahl_ <= 1; }
    // The currency tab: exactly one selected document with a conversion rate.
    bool waehrungsTab() const;
    double mwst() const { return mwst_; }
    const QString& fremdWaehrung() const { return fremdWaehrung_; }
    double kurs() const { return kurs_; }
    // Options 1 to 30 as read, index 0 unused; option 5 is 0 without a rate.
    const QList<QVariant>& optionen() const { return optionen_; }
    // The stored print-form folder when it exists; empty otherwise.
    const QString& druckForm() const { return druckForm_; }

    // Saves the options (index 13 is kept as read) and the print-form
    // folder `ordner`; nothing with several selected documents or without a
    // document. False when a write failed or the document is gone.
    bool Speichern(QList<QVariant> optionen, const QString& ordner);

    // The VAT contained in the gross amount `brutto` at `mwst` percent, rounded.
    static double UstAnteil(double brutto, double mwst);
    // Why an e-invoice cannot be made of these options, naming what to
    // change: a line after the VAT the rule of the e-invoice cannot read (a
    // surcharge, a percent line that is no retention, a reduction by amount;
    // see einvoice/core/Zahlbetrag.h); empty when it can.
    static QString NachUstHindernis(const QList<QVariant>& optionen);
    // The question before an e-invoice whose partial invoices stand on two
    // deduction lines (option 26 and a negative amount line after the VAT
    // that is no retention): only the first carries its VAT; empty otherwise.
    static QString TeilrechnungenHinweis(const QList<QVariant>& optionen);

private:
    bool FormPfadLesenSchreiben(qint16 modus, qint32& start, QString& ordner);

    qint16 art_;
    const modZk4_01::DokumentArtInfo* info_ = nullptr;
    qint16 kopfKanal_ = 0;
    qint32 kopfLetzter_ = 0;
    bool kopfWarOffen_ = false;
    qint16 folgeKanal_ = 0;
    qint32 folgeHoechster_ = 0;
    bool folgeWarOffen_ = false;
    int auswahl_ = 0;
    qint32 satzNr_ = 0;
    QString nummer_;
    std::optional<modZk4_01::DokumentKopf> kopf_;
    double mwst_ = 0;
    QString fremdWaehrung_;
    double kurs_ = 0;
    QList<QVariant> optionen_;
    QString druckForm_;
};

}  // namespace zk::docprint
