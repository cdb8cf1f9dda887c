/*
 * Decides whether a sales partner keeps its branches on an address, and removes them when it has
 * had no contact there after its cut-off day. The update first matches a partner to the address,
 * then looks through the contacts, and only then rewrites the branches through AdresseUnterSperre.
 * The two exits before that step log nothing, while each outcome of the write gets a log line.
 * Partner and branch lists hold their entries from index 1, so element 0 is skipped throughout.
 */
#include "internal/core/LizPartner.h"

#include <QStringList>

#include "addresses/core/ADRV3Cls.h"
#include "base/core/DateUtil.h"
#include "base/core/QuickPak.h"
#include "base/core/TextUtil.h"
#include "internal/core/LizAdresseSchreiben.h"
#include "printengine/core/PrintEngine.h"

namespace zk::intern {

qint32 GetStichtagFromPartner(const QList<PartnerStichtag>& tabelle, const QString& company) {
    for (const PartnerStichtag& z : tabelle)
        if (z.company == company) return BIBModul01::DateToNum(z.stichtag);
    // With 0 as the cut-off, any contact of the company with a positive day number counts as later
    // and keeps the branches.
    return 0;
}

QString GetPartnerNrFromCompany(const QList<zk::adr::PartnerEintrag>& partner, const QString& company) {
    for (int i = 1; i < partner.size(); ++i)
        if (!partner.at(i).nr.isEmpty() && partner.at(i).company == company) return partner.at(i).nr;
    return {};
}

// The result points into `partner`, so that list must stay alive and unchanged while it is used.
const zk::adr::PartnerEintrag* PartnerDerAdresse(ADRV3Cls& adr,
                                                 const QList<zk::adr::PartnerEintrag>& partner) {
    if (partner.size() <= 1) return nullptr;
    QList<zk::adr::AdrBranche> bra(ADRV3Cls::kBranchenSlots + 1);
    qint16 anzahl = 0;
    adr.GetAdrBra(bra, anzahl);
    // Branch order goes before partner order: with branches 205, 101 and partners 10, 20 the
    // result is partner 20. Partners without a number are skipped because every text starts with
    // the empty text.
    for (int j = 1; j < bra.size(); ++j)
        for (int i = 1; i < partner.size(); ++i)
            if (!partner.at(i).nr.isEmpty() && bra.at(j).nr.startsWith(partner.at(i).nr))
                return &partner.at(i);
    return nullptr;
}

PartnerWartung WartePartner_Branchen(ADRV3Cls& adr, qint32 satzNr, const QList<PartnerStichtag>& tabelle,
                                     zk::print::PrintEngine& pp) {
    const QList<zk::adr::PartnerEintrag> partner = adr.GetAllPartners();
    const zk::adr::PartnerEintrag* p = PartnerDerAdresse(adr, partner);
    if (!p) return PartnerWartung::KeinPartner;
    const QString company = p->company;
    const QString nr = p->nr;
    const qint32 stichtag = GetStichtagFromPartner(tabelle, company);
    qint16 anzahl = 0;
    adr.GetKont(anzahl);
    // The contact's name only has to begin with the company, and its day must be later than the
    // cut-off: a contact on the day itself does not keep the branches.
    for (int i = 1; i <= anzahl; ++i)
        if (adr.koWer(i).startsWith(company) && BIBModul01::DateToNum(adr.koDat(i)) > stichtag)
            return PartnerWartung::Behalten;

    const QString match = BIBModul01::PadRight(adr.Nr(), 10);
    const QString name = BIBModul01::PadRight(adr.Nam1(), 40);
    const auto logZeile = [&](const QString& text) {
        pp.PrintText(0, match, 1);
        pp.PrintText(300, name, 1);
        pp.PrintText(1000, text, 1);
        pp.NewLine(1.0);
    };
    const AdrSchreibErgebnis e = AdresseUnterSperre(adr, satzNr, [&](ADRV3Cls& a) {
        // Read again from the record handed in, so the list written back does not rest on the one
        // used for matching.
        QList<zk::adr::AdrBranche> bra(ADRV3Cls::kBranchenSlots + 1);
        qint16 n = 0;
        a.GetAdrBra(bra, n);
        // The empty first element keeps the numbering from 1. The kept branches close up: for
        // partner 10, the slots 101, 205, 103, 310 become 205, 310.
        QStringList behalten{QString()};
        for (int j = 1; j < bra.size(); ++j)
            if (!zk::QPTrim(bra.at(j).nr).isEmpty() && !bra.at(j).nr.startsWith(nr)) behalten << bra.at(j).nr;
        return a.PutAdrBra(behalten);
    });
    switch (e.stand) {
        case AdrSchreiben::Geschrieben:
        case AdrSchreiben::Unveraendert:
            logZeile(company + QStringLiteral(" entfernt!"));
            return PartnerWartung::Entfernt;
        case AdrSchreiben::Gesperrt:
            logZeile(company + QStringLiteral(" nicht entfernt: ") + GesperrtText(e.halter));
            return PartnerWartung::Gesperrt;
        case AdrSchreiben::Fehler: break;
    }
    logZeile(company + QStringLiteral(" nicht entfernt: Fehler beim Schreiben"));
    return PartnerWartung::Fehler;
}

}  // namespace zk::intern
