// The placeholders of the letterheads and their values for one document:
// "<SNR>" the page within the document ("<SANZ>", its page count, is filled
// by the print run once the document's last page is done), then per document kind one table of
// placeholders and the header fields (or address look-ups) they show, then
// the firm's own address (the same in every kind), then the project's folder
// and name. The values are filled into the letterhead
// source in one pass (richtext/core/RtfPlaceholders.h), escaped there.
#pragma once

#include <QString>

#include <memory>
#include <utility>
#include <vector>

#include "documents/core/DokumentKopf.h"

class ADRV3Cls;

namespace zk::docprint {

using PlatzhalterWerte = std::vector<std::pair<QString, QString>>;

// Whether the address register has a file with content: without one there
// is nothing to look up (and nothing to report).
bool AdressRegisterDa(const ADRV3Cls& adr);

// What the values need besides the header: the address register's
// salutation, customer number, supplier number and debtor account of a
// match code (empty when the register has none) and a country's name.
class AdressAuskunft {
public:
    virtual ~AdressAuskunft() = default;
    enum class Feld { Anr, KdNr, LiefNr, DeBiKtn };
    virtual QString Adresse(const QString& match, Feld feld) = 0;
    virtual QString Land(const QString& code) = 0;  // the country's name in the interface language
    virtual QString DruckLand(const QString& code) { return Land(code); }  // in the print language
    virtual QString BauName(const QString& match) = 0;  // the first name line of an address
    // The firm's own address (the address store's own match code), its
    // fields trimmed; all empty when none is set or the register lacks it.
    struct Eigene {
        QString name1, name2, strasse, plz, ort, land, tel, fax, email, www, uid, bank, iban, bic;
    };
    virtual Eigene EigeneAdresse() { return {}; }
};

// The register of the current session: each look-up opens the address files
// read-only and closes them again.
class RegisterAuskunft final : public AdressAuskunft {
public:
    RegisterAuskunft();
    ~RegisterAuskunft() override;
    QString Adresse(const QString& match, Feld feld) override;
    QString Land(const QString& code) override;
    QString DruckLand(const QString& code) override;
    QString BauName(const QString& match) override;
    Eigene EigeneAdresse() override;

private:
    ADRV3Cls& Tabellen();
    std::unique_ptr<ADRV3Cls> tabellen_;  // the country table and the file's place, loaded once
};

// The values of the letterhead of `kopf` (kind `art`: 1, 2, 3, 4, 6; any
// other kind fills only "<SNR>") on page `seite` of the document. Every kind
// fills "<NUMMER>" ("Nr. " and the number; empty without a number) and the
// own address: "<FNAME1>", "<FNAME2>", "<FSTRASSE>", "<FPLZ>", "<FORT>",
// "<FLAND>", "<FTEL>", "<FFAX>", "<FEMAIL>", "<FWWW>", "<FUID>" (the
// setting ZkLiefUID, else the address's VAT number), "<FBANK>", "<FIBAN>",
// "<FBIC>".
PlatzhalterWerte BriefkopfPlatzhalter(qint16 art, const modZk4_01::DokumentKopf* kopf, int seite,
                                      AdressAuskunft& auskunft);

}  // namespace zk::docprint
