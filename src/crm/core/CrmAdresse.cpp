/*
 * Moves data between an address with its contact persons and an account in the CRM system, in both
 * directions. GetLatestCRMValues fills the address from the account it is linked to,
 * CreateCRMAccount makes an account out of the address, and ApplyAccountData links an address to a
 * given account, fills it and saves it. The link is the account id kept in the address through
 * CRMId, so it has to be stored before values can be fetched. Contacts and persons are matched by
 * name, and roles are matched to the address's flags by their labels.
 */
#include "crm/core/CrmAdresse.h"

#include <array>

#include "addresses/core/ADRV3Cls.h"
#include "base/core/DateUtil.h"
#include "base/core/ProgramIdentity.h"
#include "base/diag/ErrorReport.h"
#include "base/platform/Interaction.h"
#include "base/platform/Registry.h"
#include "crm/core/CrmVerbindung.h"

namespace CrmAdresseDetail {

constexpr int kPositionen = ADRV3Cls::kAnzAnspPers;
// Role flags per person, numbered from 1 like the persons themselves.
constexpr int kZuordnungen = 10;

// A contact person as the address holds it.
struct Person {
    // Lesen fills these strings by position, so their order here must stay the order of its list;
    // a swap would still compile and mix up the fields.
    QString anr, nam1, nam2, fkt, abt, gdat, tel1, tel2, email, fax, sex, hob, kenn;
    // One element more than there are flags: index 0 stays unused so that the numbers match those
    // of apZuo.
    std::array<qint16, kZuordnungen + 1> zuo{};
    // Head of the person's note chain, 0 when there is no note.
    qint32 anm = 0;

    // A person with nothing but role flags or `kenn` counts as empty; a note alone is enough to
    // count as filled.
    bool leer() const {
        for (const QString* t :
             {&anr, &nam1, &nam2, &fkt, &abt, &gdat, &tel1, &tel2, &email, &fax, &sex, &hob})
            if (!t->trimmed().isEmpty()) return false;
        return anm == 0;
    }
};

Person Lesen(const ADRV3Cls& a, int i) {
    Person p{a.apAnr(i),  a.apNam1(i),  a.apNam2(i), a.apFkt(i), a.apAbt(i), a.apGDat(i), a.apTel1(i),
             a.apTel2(i), a.ApEmail(i), a.apFax(i),  a.apSex(i), a.apHob(i), a.apKenn(i)};
    for (int z = 1; z <= kZuordnungen; ++z) p.zuo[size_t(z)] = a.apZuo(i, z);
    p.anm = a.apzAnm(i);
    return p;
}

// The counterpart of Lesen: a field added to Person has to be added in both. Of the note only the
// chain's head is written, so the note's text stays where it is.
void Schreiben(ADRV3Cls& a, int i, const Person& p) {
    a.apAnr(i, p.anr), a.apNam1(i, p.nam1), a.apNam2(i, p.nam2), a.apFkt(i, p.fkt), a.apAbt(i, p.abt);
    a.apGDat(i, p.gdat), a.apTel1(i, p.tel1), a.apTel2(i, p.tel2), a.ApEmail(i, p.email), a.apFax(i, p.fax);
    a.apSex(i, p.sex), a.apHob(i, p.hob), a.apKenn(i, p.kenn);
    for (int z = 1; z <= kZuordnungen; ++z) a.apZuo(i, z, p.zuo[size_t(z)]);
    a.apzAnm(i, p.anm);
}

// First and last name must both agree, apart from case and outer blanks; two empty names agree as
// well.
bool GleicheNamen(const QString& a1, const QString& a2, const QString& b1, const QString& b2) {
    return a1.trimmed().compare(b1.trimmed(), Qt::CaseInsensitive) == 0 &&
           a2.trimmed().compare(b2.trimmed(), Qt::CaseInsensitive) == 0;
}

// A date of the account as the address's date text: empty for no date and
// for a date the day numbers cannot hold.
QString DatumText(const QDate& d) {
    if (!d.isValid()) return {};
    const QString text = d.toString(QStringLiteral("dd.MM.yyyy"));
    bool ok = false;
    // The text is tried on the conversion the address uses, and a date that gives no day number is
    // treated like no date.
    const int tag = BIBModul01::DateToNum(text, &ok);
    return ok && tag != 0 ? text : QString();
}

// The date an address's date text stands for; null for an empty text.
QDate DatumVon(const QString& text) {
    bool ok = false;
    const int tag = BIBModul01::DateToNum(text.trimmed(), &ok);
    if (!ok || tag == 0) return {};
    // Going through the day number brings whatever spelling DateToNum accepts into the one format
    // that is parsed here.
    return QDate::fromString(BIBModul01::NumToDate(tag), QStringLiteral("dd.MM.yyyy"));
}

qint16 Heute() { return qint16(BIBModul01::DateToNum(BIBModul01::HeuteText())); }

void Fehler(const QString& beschreibung, const char* quelle) {
    BIBModul01::GlobalErrorMessage(1, beschreibung, QString::fromLatin1(quelle));
}

}  // namespace CrmAdresseDetail

namespace zk::crm {

namespace AdrD = CrmAdresseDetail;

// Splits at the first blank and takes the first word as salutation only if it is a known one:
// "Frau Mag." gives "Frau" and "Mag.", while "Dr." gives no salutation and the title "Dr.".
AnredeTeile AnredeTeilen(const QString& apAnr) {
    const QString s = apAnr.trimmed();
    if (s.isEmpty()) return {};
    const qsizetype blank = s.indexOf(u' ');
    const QString wort = blank < 0 ? s : s.left(blank);
    const QString rest = blank < 0 ? QString() : s.mid(blank + 1).trimmed();
    const QString klein = wort.toLower();
    if (klein == u"herr" || klein == u"frau") return {wort, rest};
    // Brings the accusative to the basic form by dropping the last letter and keeps the case as
    // typed.
    if (klein == u"herrn") return {wort.left(4), rest};
    return {QString(), s};
}

// Returns the numbers of the labels named in the ";" list, in the order of the roles and without
// repeats. Labels count from 1, so with "Einkauf" at 1 and "Technik" at 2 the text "technik;
// Einkauf" gives 2, 1. Empty parts and roles without a label are passed over.
QList<int> RollenFlags(const QString& roles, const QStringList& bez, int n) {
    QList<int> flags;
    if (roles.trimmed().isEmpty()) return flags;
    for (const QString& teil : roles.split(u';')) {
        const QString t = teil.trimmed().toLower();
        if (t.isEmpty()) continue;
        for (int j = 1; j <= n && j < bez.size(); ++j)
            if (bez[j].trimmed().toLower() == t && !flags.contains(j)) flags << j;
    }
    return flags;
}

bool IstHauptkontakt(const QString& roles) {
    // A search within the text, so a longer role that contains the word, or a list of several
    // roles, counts too.
    return roles.toLower().contains(QStringLiteral("ansprechpartner"));
}

QString CrmOrganisation() {
    return BIBModul01::Reg_GetValue(BIBModul01::HKEY_LOCAL_MACHINE, zk::programIdentity().gCommonKey,
                                    QStringLiteral("CRMOrganisation"), QString())
        .toString();
}

// Every check that can refuse the account stands before the first change to the address: no link,
// failed call, account gone, too little space. The address is changed but not saved here; that is
// left to the caller, which must not save after false.
bool GetLatestCRMValues(ADRV3Cls& a, CrmVerbindung& crm, bool ueberschreiben) {
    const char* quelle = "ADRV3Cls.GetLatestCRMValues";
    QStringList bez;
    const int anzBez = a.GetZuordBez(QString::fromLatin1(kAnspZuordnung), bez);
    QString id;
    a.CRMId(1, id);
    id = id.trimmed();
    if (id.isEmpty()) return false;
    std::optional<CRMAccount> konto;
    // A failed call and a call that succeeds without finding the account are different outcomes
    // and get different messages.
    if (const CrmErgebnis e = crm.GetAccount(id, konto); !e) {
        AdrD::Fehler(e.beschreibung, quelle);
        return false;
    }
    if (!konto) {
        zk::MsgBox(QStringLiteral("Dieser Account existiert nicht mehr im CRM-System."),
                   zk::MsgStyle::vbExclamation, QStringLiteral("Fehlender Account"));
        return false;
    }

    // Where each contact goes: the primary one at 1, the others from 2 on,
    // then the address's own persons that no contact matches.
    std::vector<int> position(size_t(konto->Contacts.size()), 0);
    int naechste = 2;
    bool hauptDa = false;
    for (qsizetype k = 0; k < konto->Contacts.size(); ++k) {
        // Only the first primary contact gets position 1; a further one is placed like the others.
        // With the primary contact second of three, the positions are 2, 1, 3 and naechste ends at
        // 4.
        if (!hauptDa && IstHauptkontakt(konto->Contacts[k].Roles)) {
            position[size_t(k)] = 1;
            hauptDa = true;
        } else {
            position[size_t(k)] = naechste++;
        }
    }
    qint16 anzahl = 0;
    a.GetAnspPers(anzahl);
    std::vector<AdrD::Person> eigene;
    // Goes through all positions and not just the first `anzahl`, so persons behind a gap are
    // found too.
    for (int i = 1; i <= AdrD::kPositionen; ++i) {
        const AdrD::Person p = AdrD::Lesen(a, i);
        if (p.leer()) continue;
        bool passt = false;
        for (const CRMContact& c : konto->Contacts)
            passt = passt || AdrD::GleicheNamen(p.nam1, p.nam2, c.FirstName, c.LastName);
        // A person with the name of a contact is left out, since the contact's data takes that
        // person's place.
        if (!passt) eigene.push_back(p);
    }
    // Position 1 is counted even if no contact is the primary one. With three contacts and two own
    // persons, naechste is 4 and 4 - 1 + 2 = 5 positions are needed.
    const int benoetigt = naechste - 1 + int(eigene.size());
    if (benoetigt > AdrD::kPositionen) {
        zk::MsgBox(QStringLiteral(
                       "Die Ansprechpartner können nicht übernommen werden: das Konto hat %1 Kontakte, die "
                       "Adresse %2 weitere eigene, es haben aber nur %3 Platz. Es wurde nichts geändert.")
                       .arg(konto->Contacts.size())
                       .arg(eigene.size())
                       .arg(AdrD::kPositionen),
                   zk::MsgStyle::vbExclamation, QStringLiteral("Fehlender Platz"));
        return false;
    }

    // The flag guards the names and the postal address only; the fields after this block are taken
    // from the account in any case.
    if (ueberschreiben) {
        a.Nam1(konto->Name);
        a.Nam2(konto->Name2);
        a.Nam3(konto->Name3);
        a.Ort(konto->City);
        a.LndKen(konto->CountryCode);
        a.pf(konto->PostBox);
        a.PLZ(konto->PostalCode);
        a.Str(konto->Street);
    }
    a.FBNr(konto->RegisterNumber);
    // By way of DatumText, so a date the day numbers cannot hold is passed on as no date.
    a.KdSeitAsLong(BIBModul01::DateToNum(AdrD::DatumText(konto->CustomerSince)));
    a.FGr(qint32(konto->CompanySize));
    a.Email(konto->Email);
    a.Tel1(konto->Phone);
    a.Tel2(konto->Phone2);
    a.Fax(konto->Fax);
    a.UIDNr(konto->VatNumber);
    a.www(konto->Website);
    a.LiefNr(konto->SupplierNumber);

    // The persons to keep were copied into `eigene` above, because the writes from here on reuse
    // their positions.
    a.DimAnspPers();
    for (qsizetype k = 0; k < konto->Contacts.size(); ++k) {
        const CRMContact& c = konto->Contacts[k];
        const int i = position[size_t(k)];
        a.apGDat(i, AdrD::DatumText(c.BirthDate));
        a.apAbt(i, c.Department);
        if (!c.Note.isEmpty()) {
            // Each note a chain of its own: a fresh block list first.
            qint32 kopf = 0;
            QString leer;
            a.apAnmTxt(1, kopf, leer);
            QString text = c.Note;
            // The address already holds new values at this point. False keeps ApplyAccountData
            // from saving this half-filled state.
            if (!a.apAnmTxt(2, kopf, text)) {
                AdrD::Fehler(
                    QStringLiteral("Die Notiz eines Ansprechpartners konnte nicht geschrieben werden."),
                    quelle);
                return false;
            }
            a.apzAnm(i, kopf);
        }
        a.ApEmail(i, c.Email);
        a.apFax(i, c.Fax);
        a.apNam1(i, c.FirstName);
        a.apHob(i, c.Hobby);
        a.apNam2(i, c.LastName);
        a.apTel2(i, c.Phone2);
        a.apTel1(i, c.Phone);
        a.apFkt(i, c.Function);
        // Trimming removes the joining blank when salutation or title is empty. AnredeTeilen is
        // the way back.
        a.apAnr(i, (c.Salutation + u' ' + c.Title).trimmed());
        for (const int j : RollenFlags(c.Roles, bez, anzBez)) a.apZuo(i, j, 1);
    }
    // The own persons follow right after the last contact, and the last of them lands on position
    // `benoetigt`, which was checked against the limit.
    int i = naechste;
    for (const AdrD::Person& p : eigene) AdrD::Schreiben(a, i++, p);
    return true;
}

// The account is created first, because its id exists only afterwards; then the id and the sync
// dates go into the address, and saving it comes last.
bool CreateCRMAccount(ADRV3Cls& a, CrmVerbindung& crm) {
    const char* quelle = "ADRV3Cls.CreateCRMAccount";
    CRMAccount k;
    k.Name = a.Nam1().trimmed();
    k.Name2 = a.Nam2().trimmed();
    k.Name3 = a.Nam3().trimmed();
    k.City = a.Ort().trimmed();
    QString andererCode;
    k.Country = a.GetLänderCodeName(2, a.LndKen().trimmed(), andererCode).trimmed();
    k.PostBox = a.pf().trimmed();
    k.PostalCode = a.PLZ().trimmed();
    k.Street = a.Str().trimmed();
    k.Organisation = CrmOrganisation();
    k.RegisterNumber = a.FBNr().trimmed();
    k.CustomerSince = AdrD::DatumVon(a.KdSeit());
    k.CompanySize = a.FGr();
    k.Email = a.Email().trimmed();
    k.MatchCode = a.Nr().trimmed();
    k.Phone = a.Tel1().trimmed();
    k.Phone2 = a.Tel2().trimmed();
    k.City2 = k.City;
    k.Fax = a.Fax().trimmed();
    k.AccountType = QStringLiteral("Kunde");
    k.CustomerStatus = QStringLiteral("Kunde ohne Servicevertrag");
    k.VatNumber = a.UIDNr().trimmed();
    k.Website = a.www().trimmed();
    k.SupplierNumber = a.LiefNr().trimmed();
    k.CountryCode = a.LndKen().trimmed();

    QStringList bez;
    const int anzBez = a.GetZuordBez(QString::fromLatin1(kAnspZuordnung), bez);
    qint16 n = 0;
    a.GetAnspPers(n);
    for (int i = 1; i <= n; ++i) {
        // A person without first and last name is not sent, even if other fields are filled.
        if (a.apNam1(i).trimmed().isEmpty() && a.apNam2(i).trimmed().isEmpty()) continue;
        CRMContact c;
        const AnredeTeile anrede = AnredeTeilen(a.apAnr(i));
        c.Salutation = anrede.salutation;
        c.Title = anrede.title;
        c.FirstName = a.apNam1(i).trimmed();
        c.LastName = a.apNam2(i).trimmed();
        c.Function = a.apFkt(i).trimmed();
        c.Department = a.apAbt(i).trimmed();
        c.BirthDate = AdrD::DatumVon(a.apGDat(i));
        c.Phone = a.apTel1(i).trimmed();
        c.Phone2 = a.apTel2(i).trimmed();
        c.Email = a.ApEmail(i).trimmed();
        c.Fax = a.apFax(i).trimmed();
        c.Sex = a.apSex(i).trimmed();
        c.Hobby = a.apHob(i).trimmed();
        qint32 kopf = a.apzAnm(i);
        QString notiz;
        // A head of 0 means that there is no chain to read; if reading fails, the contact goes out
        // without its note.
        if (kopf != 0 && a.apAnmTxt(1, kopf, notiz)) c.Note = notiz;
        QStringList rollen;
        // The reverse of RollenFlags: the labels of the set flags are joined with ";", so flags 1
        // and 3 give the first and the third label.
        for (int j = 1; j <= anzBez && j < bez.size(); ++j)
            if (a.apZuo(i, j) == 1) rollen << bez[j];
        c.Roles = rollen.join(u';');
        k.Contacts << c;
    }
    // CreateAccount also fills k.Id, which the link below depends on.
    if (const CrmErgebnis e = crm.CreateAccount(k); !e) {
        AdrD::Fehler(e.beschreibung, quelle);
        return false;
    }
    QString id = k.Id;
    // The account exists by now and is not taken back, so the message names its id for linking it
    // by hand.
    if (!a.CRMId(2, id)) {
        AdrD::Fehler(
            QStringLiteral("Das Konto %1 wurde angelegt, die Verknüpfung der Adresse aber nicht gespeichert.")
                .arg(k.Id),
            quelle);
        return false;
    }
    a.LastCRMSyncDate(AdrD::Heute());
    // Read back from the address, so both dates hold the same value.
    a.LastCRMContactSyncDate(a.LastCRMSyncDate());
    if (!a.PutADR()) return false;
    return true;
}

bool ApplyAccountData(ADRV3Cls& a, CrmVerbindung& crm, const std::optional<CRMAccount>& konto,
                      bool ueberschreiben, const QString& match) {
    if (!konto) return false;
    QString id = konto->Id;
    // Must come before GetLatestCRMValues, which takes the account's id from the address and not
    // from `konto`.
    if (!a.CRMId(2, id)) return false;
    if (!GetLatestCRMValues(a, crm, ueberschreiben)) return false;
    a.LastCRMSyncDate(AdrD::Heute());
    a.LastCRMContactSyncDate(a.LastCRMSyncDate());
    // The persons are saved before the address, and if that fails the address is not saved.
    if (!a.PutAnspPers() || !a.PutADR()) return false;
    // The account carries the address's match code.
    std::optional<CRMAccount> stand;
    CRMAccount neu = *konto;
    // Starts from the account as it stands now, so that the update does not write back older
    // values from `konto`; that copy serves only if the fresh read gives nothing.
    if (crm.GetAccount(konto->Id, stand) && stand) neu = *stand;
    neu.MatchCode = match.trimmed();
    // A failure here is reported but does not change the result: the address is already linked and
    // saved, and only the match code in the CRM system is missing.
    if (const CrmErgebnis e = crm.UpdateAccount(neu); !e)
        AdrD::Fehler(e.beschreibung, "ADRBearbeitenFrm.ApplyAccountData");
    return true;
}

}  // namespace zk::crm
