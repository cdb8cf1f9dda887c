// The customer's address as the customer-module records show it: the fields
// of the address GetLizenz loaded, its first branch and contact person, its
// sales partner, and the editing of its note.
#include <memory>

#include "addresses/core/ADRV3Cls.h"
#include "base/core/ModalParameters.h"
#include "base/core/ProgramIdentity.h"
#include "base/core/QuickPak.h"
#include "base/core/TextCatalogue.h"
#include "base/platform/Interaction.h"
#include "internal/core/Liz2004Cls.h"
#include "internal/core/LizAdresseSchreiben.h"
#include "ui/core/DialogRegistry.h"
#include "ui/core/MessageBoxParams.h"

bool Liz2004Cls::adresseGeladen() const { return adr_ && adrOffen_ && adrSatz_ > 0; }

#define ZK_LIZ_ADR(name, feld) \
    QString Liz2004Cls::name() const { return adresseGeladen() ? adr_->feld() : QString(); }
ZK_LIZ_ADR(AdrName1, Nam1)
ZK_LIZ_ADR(AdrName2, Nam2)
ZK_LIZ_ADR(AdrStr, Str)
ZK_LIZ_ADR(AdrLndKen, LndKen)
ZK_LIZ_ADR(AdrPlz, PLZ)
ZK_LIZ_ADR(AdrOrt, Ort)
ZK_LIZ_ADR(AdrRechnAdr, ReMatch)
ZK_LIZ_ADR(AdrKoStNr, KoStNr)
#undef ZK_LIZ_ADR

qint32 Liz2004Cls::AdrSaNr() {
    if (!adr_ || !adrOffen_) return 0;
    QString match = kopf_.Match;
    return adr_->SucheADR(match, false);
}

bool Liz2004Cls::HasAdrAnm() { return adresseGeladen() && !adr_->AnmTxt().isEmpty(); }

QString Liz2004Cls::FirstBranchenNummer() {
    if (!adresseGeladen()) return {};
    QList<zk::adr::AdrBranche> branchen(ADRV3Cls::kBranchenSlots + 1);
    qint16 anzahl = 0;
    adr_->GetAdrBra(branchen, anzahl);
    return anzahl > 0 && branchen.size() > 1 ? zk::QPTrim(branchen.at(1).nr) : QString();
}

void Liz2004Cls::FirstAnsprechPerson(QString& name, QString& kontakt) {
    name.clear();
    kontakt.clear();
    if (!adresseGeladen()) return;
    qint16 anzahl = 0;
    adr_->GetAnspPers(anzahl);
    if (anzahl == 0) return;
    name = (adr_->apAnr(1) + u' ' + adr_->apNam1(1) + u' ' + adr_->apNam2(1)).trimmed();
    for (const QString& k : {adr_->ApEmail(1), adr_->Email(), adr_->apFax(1)}) {
        if (!zk::QPTrim(k).isEmpty()) {
            kontakt = k;
            return;
        }
    }
    kontakt = adr_->Fax();
}

QString Liz2004Cls::Partner() { return adresseGeladen() ? adr_->GetPartnerFromMatch() : QString(); }

bool Liz2004Cls::ReadWriteAnmerkung() {
    if (!adresseGeladen()) return false;
    QString text = adr_->AnmTxt();
    // The plain text window takes caption and text in gParameter 1 and 2 and
    // gives back the text in 1 and its OK flag in 2.
    auto& p = zk::modalParameters().gParameter;
    p[1] = zk::Txt(3805);
    p[2] = text;
    p[3] = 0;
    p[4] = 0;
    if (std::unique_ptr<QObject> w = zk::DialogRegistry::current().create(QStringLiteral("TextFrm")))
        zk::Interaction::current().runWindow(*w);
    else
        p[2] = 0;
    text = p[1].toString();
    const bool ok = p[2].toInt() != 0;
    BIBModul01::MsgBoxParamLoeschen();
    if (!ok) return false;

    // The note goes into the address record's note chain through a store
    // opened for writing, under the address's lock.
    ADRV3Cls schreiben;
    if (!schreiben.OpenADR(100) || schreiben.FileReadOnly()) {
        schreiben.CloseADR();
        return false;
    }
    QString match = kopf_.Match;
    const qint32 satz = schreiben.SucheADR(match, false);
    const zk::intern::AdrSchreibErgebnis e =
        zk::intern::AdresseUnterSperre(schreiben, satz, [&](ADRV3Cls& a) { return a.AnmTxt(text); });
    schreiben.CloseADR();
    if (e.stand == zk::intern::AdrSchreiben::Gesperrt) {
        zk::Interaction::current().messageBox(
            {zk::intern::GesperrtText(e.halter), QStringLiteral("Achtung"), zk::MsgStyle::vbOKOnly});
        return false;
    }
    if (e.stand != zk::intern::AdrSchreiben::Geschrieben) return false;
    qint32 n = adrSatz_ = adr_->AdrSatzNrvonMatch(match);
    if (n > 0) adr_->GetADR(n);
    return true;
}
