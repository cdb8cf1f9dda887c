/*
 * Plays the customer relationship system in memory, on a CrmDaten object that several sessions can
 * share. Calls pass through Gestoert before touching the data; it records them, insists on a logon
 * and can answer with a prepared failure. The methods working with Konto and Chance mostly build
 * on the fuller ones, so they meet the same checks. Reads hand out copies, and a change reaches
 * the data only through a create or update call.
 */
#include "crm/core/CrmSpeicher.h"

#include <QFile>

namespace zk::crm {

void CrmSpeicher::Installieren(CrmAnbindung& anbindung, const std::shared_ptr<CrmDaten>& daten) {
    // The lambda holds its own share of the data, which therefore lives as long as the lambda
    // does. Each session it makes works on the same data but keeps its own logon state.
    anbindung.Installieren([daten] { return std::make_unique<CrmSpeicher>(daten); });
}

std::shared_ptr<CrmDaten> CrmSpeicher::Beispiel() {
    auto d = std::make_shared<CrmDaten>();
    d->benutzerListe = {{QStringLiteral("U1"), QStringLiteral("Vera"), QStringLiteral("Vertrieb"),
                         QStringLiteral("vera.vertrieb@example.org")},
                        {QStringLiteral("U2"), QStringLiteral("Otto"), QStringLiteral("Obermann"),
                         QStringLiteral("otto.obermann@example.org")},
                        {QStringLiteral("U3"), QStringLiteral("Ida"), QStringLiteral("Innendienst"),
                         QStringLiteral("ida@example.org")}};
    // The owners are the first two users only, so Users and AllUsers give different lists for this
    // data.
    d->besitzer = d->benutzerListe.mid(0, 2);
    CRMAccount a;
    a.Id = QStringLiteral("001A");
    a.MatchCode = QStringLiteral("MUSTERBAU");
    a.Name = QStringLiteral("Musterbau GmbH");
    a.Name2 = QStringLiteral("Hoch- und Tiefbau");
    a.Street = QStringLiteral("Hauptstraße 12");
    a.PostalCode = QStringLiteral("5020");
    a.City = QStringLiteral("Salzburg");
    a.CountryCode = QStringLiteral("AT");
    a.Phone = QStringLiteral("+43 662 123456");
    a.OwnerId = a.CreatedById = a.LastModifiedById = QStringLiteral("U1");
    a.LastModifiedDate = QDateTime(QDate(2026, 3, 2), QTime(14, 5));
    // The values are matched by position, so they must follow the member order of CRMContact; each
    // {} holds the place of an empty field. A member inserted there in the middle would shift all
    // values after it.
    a.Contacts = {{QStringLiteral("003A"),
                   {},
                   QStringLiteral("Hans"),
                   QStringLiteral("Maier"),
                   QStringLiteral("Bauleiter"),
                   {},
                   QDate(1975, 6, 1),
                   QStringLiteral("+43 662 123456 - 12"),
                   {},
                   QStringLiteral("maier@musterbau.at"),
                   {},
                   {},
                   QStringLiteral("Technik"),
                   QStringLiteral("Herr"),
                   {},
                   {}}};
    d->konten << a;
    // The second account takes over whatever is not set again below, such as street and owner. Its
    // contacts are cleared so that contact 003A belongs to one account only.
    CRMAccount b = a;
    b.Id = QStringLiteral("001B");
    b.MatchCode = QStringLiteral("MUSTER2");
    b.Name = QStringLiteral("Musterhaus Bau AG");
    b.City = QStringLiteral("Linz");
    b.Contacts.clear();
    d->konten << b;
    CRMOpportunity o;
    o.Id = QStringLiteral("006A");
    o.AccountId = a.Id;
    o.Name = QStringLiteral("Dachsanierung Haus 1 A-0101");
    o.Amount = 40208.33;
    o.Stage = QStringLiteral("Angebot/Preisangebot");
    o.Probability = 25;
    o.OwnerId = o.CreatedById = o.LastModifiedById = QStringLiteral("U1");
    o.LastModifiedDate = QDateTime(QDate(2026, 3, 2), QTime(14, 5));
    // This is 25 percent of 40208.33, rounded to cents. It is a stored figure and does not follow
    // later changes of amount or probability.
    o.ExpectedRevenue = 10052.08;
    d->chancen << o;
    const auto liste = [](std::initializer_list<const char*> labels) {
        CRMPicklist p;
        bool erster = true;
        for (const char* l : labels) {
            // The first label becomes the default. The value is the label in capitals, "Software"
            // being stored as "SOFTWARE", so mixing up label and value shows.
            p.eintraege << CRMPicklistEntry{QString::fromUtf8(l), QString::fromUtf8(l).toUpper(), erster};
            erster = false;
        }
        return p;
    };
    d->auswahl[CRMPicklistArt::CostObject] = liste({"Velmar Bau", "Velmar Haustechnik"});
    d->auswahl[CRMPicklistArt::Family] = liste({"Software", "Velmar", "Wartung"});
    d->auswahl[CRMPicklistArt::Initiator] = liste({"Kunde", "Velmar intern"});
    d->auswahl[CRMPicklistArt::OpportunityType] = liste({"Neugeschäft", "Lizenz"});
    return d;
}

// Gives the failure a call must return, or nothing when it may go on. The name is recorded first,
// so refused calls appear in the list too. The logon is checked before the prepared failures, so
// one prepared for another call than "Login" is not used up while nobody is logged on.
std::optional<CrmErgebnis> CrmSpeicher::Gestoert(const QString& name) {
    daten_->aufrufe << name;
    if (name != u"Login" && !angemeldet_) return CrmErgebnis::Fehler(QStringLiteral("Nicht angemeldet"));
    if (auto it = daten_->stoerung.find(name); it != daten_->stoerung.end()) {
        // The text is taken over before the entry is erased, as erasing ends the life of
        // it->second. Each prepared failure thus strikes once, and the next call of that name goes
        // through.
        CrmErgebnis e = CrmErgebnis::Fehler(it->second);
        daten_->stoerung.erase(it);
        return e;
    }
    return std::nullopt;
}

QString CrmSpeicher::NeueId(const char* praefix) {
    // One counter serves all prefixes. At 7, an account with one contact gets "001N0007" and the
    // contact "003N0008"; numbers above 9999 simply grow longer.
    return QString::fromLatin1(praefix) + QString::number(daten_->naechsteId++).rightJustified(4, u'0');
}

// Uses the credentials held in the data itself, so only a prepared failure can make this logon
// fail.
bool CrmSpeicher::Anmelden() { return bool(Login(daten_->benutzer, daten_->passwort)); }

QList<Konto> CrmSpeicher::KontenSuchen(const QString& text) {
    QList<CRMAccount> konten;
    QList<Konto> r;
    // A failed search gives the same empty list as a search without hits.
    if (!SearchAccounts(text, konten)) return r;
    for (const CRMAccount& k : konten) r << Konto{k.Id, k.Name};
    return r;
}

QString CrmSpeicher::KontoAnlegen(const QString& match) {
    CRMAccount k;
    k.MatchCode = match;
    k.Name = match;
    // CreateAccount writes the stored account back into k, which is where the new id comes from.
    return CreateAccount(k) ? k.Id : QString();
}

QList<Chance> CrmSpeicher::ChancenLesen(const QString& kontoId) {
    QList<Chance> r;
    // This method reads the data directly, so it has to ask Gestoert itself, under its own name.
    if (Gestoert(QStringLiteral("ChancenLesen"))) return r;
    for (const CRMOpportunity& o : daten_->chancen)
        if (kontoId.isEmpty() || o.AccountId == kontoId)
            r << Chance{o.Id, o.AccountId, o.Name, o.Amount, o.Stage};
    return r;
}

bool CrmSpeicher::ChanceSchreiben(Chance& chance) {
    // A chance without an id is created and receives its id, so writing the same object again
    // updates it instead of adding a second one.
    if (chance.id.isEmpty()) {
        CRMOpportunity o;
        o.AccountId = chance.kontoId;
        o.Name = chance.titel;
        o.Amount = chance.betrag;
        o.Stage = chance.phase;
        if (!CreateOpportunity(o)) return false;
        chance.id = o.Id;
        return true;
    }
    std::optional<CRMOpportunity> o;
    if (!GetOpportunity(chance.id, o) || !o) return false;
    // An empty title keeps the stored name, while amount and stage are taken over even when 0 or
    // empty. The record is read first because UpdateOpportunity replaces it whole, and owner or
    // probability would otherwise be lost.
    if (!chance.titel.isEmpty()) o->Name = chance.titel;
    o->Amount = chance.betrag;
    o->Stage = chance.phase;
    return bool(UpdateOpportunity(*o));
}

CrmErgebnis CrmSpeicher::Login(const QString& benutzer, const QString& passwort) {
    if (auto f = Gestoert(QStringLiteral("Login"))) return *f;
    if (benutzer != daten_->benutzer || passwort != daten_->passwort)
        return CrmErgebnis::Fehler(QStringLiteral("INVALID_LOGIN: Benutzername oder Kennwort ungültig"));
    angemeldet_ = true;
    return {};
}

CrmErgebnis CrmSpeicher::FindAccountsByMatch(const QString& match, QList<CRMAccount>& konten) {
    if (auto f = Gestoert(QStringLiteral("FindAccountsByMatch"))) return *f;
    // Clearing comes after the check, so a failed call leaves the caller's list as it was.
    konten.clear();
    for (const CRMAccount& k : daten_->konten)
        if (k.MatchCode.compare(match.trimmed(), Qt::CaseInsensitive) == 0) {
            konten << k;
            // The opportunity ids are worked out afresh on the copy from the AccountId of each
            // opportunity. For "musterbau" in the sample data this gives just 006A.
            konten.back().OpportunityIds.clear();
            for (const CRMOpportunity& o : daten_->chancen)
                if (o.AccountId == k.Id) konten.back().OpportunityIds << o.Id;
        }
    return {};
}

CrmErgebnis CrmSpeicher::SearchAccounts(const QString& begriff, QList<CRMAccount>& konten) {
    if (auto f = Gestoert(QStringLiteral("SearchAccounts"))) return *f;
    konten.clear();
    for (const CRMAccount& k : daten_->konten)
        if (k.Name.contains(begriff.trimmed(), Qt::CaseInsensitive)) konten << k;
    return {};
}

CrmErgebnis CrmSpeicher::GetAccount(const QString& id, std::optional<CRMAccount>& konto) {
    if (auto f = Gestoert(QStringLiteral("GetAccount"))) return *f;
    // An unknown id is a success with an empty result, which lets callers tell a missing account
    // from a failed call. GetOpportunity keeps the same rule.
    konto.reset();
    for (const CRMAccount& k : daten_->konten)
        if (k.Id == id) {
            konto = k;
            konto->OpportunityIds.clear();
            for (const CRMOpportunity& o : daten_->chancen)
                if (o.AccountId == id) konto->OpportunityIds << o.Id;
        }
    return {};
}

CrmErgebnis CrmSpeicher::GetOpportunity(const QString& id, std::optional<CRMOpportunity>& chance) {
    if (auto f = Gestoert(QStringLiteral("GetOpportunity"))) return *f;
    chance.reset();
    for (const CRMOpportunity& o : daten_->chancen)
        if (o.Id == id) chance = o;
    return {};
}

CrmErgebnis CrmSpeicher::AllUsers(QList<CRMUserEntry>& benutzer) {
    if (auto f = Gestoert(QStringLiteral("AllUsers"))) return *f;
    benutzer = daten_->benutzerListe;
    return {};
}

CrmErgebnis CrmSpeicher::Users(QList<CRMUserEntry>& benutzer) {
    if (auto f = Gestoert(QStringLiteral("Users"))) return *f;
    benutzer = daten_->besitzer;
    return {};
}

CrmErgebnis CrmSpeicher::CreateAccount(CRMAccount& konto) {
    if (auto f = Gestoert(QStringLiteral("CreateAccount"))) return *f;
    // The work is done on a copy that is handed back at the end, so the caller gets the ids of the
    // account and its contacts together.
    CRMAccount k = konto;
    k.Id = NeueId("001N");
    k.OwnerId = k.CreatedById = k.LastModifiedById = daten_->angemeldeterBenutzer;
    for (CRMContact& c : k.Contacts) c.Id = NeueId("003N");
    daten_->konten << k;
    konto = k;
    return {};
}

CrmErgebnis CrmSpeicher::UpdateAccount(const CRMAccount& konto) {
    if (auto f = Gestoert(QStringLiteral("UpdateAccount"))) return *f;
    for (CRMAccount& k : daten_->konten)
        if (k.Id == konto.Id) {
            // The whole record is replaced, contacts included, so a caller must pass a complete
            // account and not just the changed fields. The last modifier is set afterwards, as the
            // assignment would overwrite it.
            k = konto;
            k.LastModifiedById = daten_->angemeldeterBenutzer;
            return {};
        }
    return CrmErgebnis::Fehler(QStringLiteral("ENTITY_IS_DELETED: Konto ") + konto.Id);
}

CrmErgebnis CrmSpeicher::CreateOpportunity(CRMOpportunity& chance) {
    if (auto f = Gestoert(QStringLiteral("CreateOpportunity"))) return *f;
    CRMOpportunity o = chance;
    o.Id = NeueId("006N");
    // An owner set by the caller is replaced by the logged-on user, which is why
    // CRMCreateOpportunity needs a second store for a different owner.
    o.OwnerId = o.CreatedById = o.LastModifiedById = daten_->angemeldeterBenutzer;
    daten_->chancen << o;
    chance = o;
    return {};
}

CrmErgebnis CrmSpeicher::UpdateOpportunity(const CRMOpportunity& chance) {
    if (auto f = Gestoert(QStringLiteral("UpdateOpportunity"))) return *f;
    for (CRMOpportunity& o : daten_->chancen)
        if (o.Id == chance.Id) {
            o = chance;
            o.LastModifiedById = daten_->angemeldeterBenutzer;
            return {};
        }
    return CrmErgebnis::Fehler(QStringLiteral("ENTITY_IS_DELETED: Opportunity ") + chance.Id);
}

CrmErgebnis CrmSpeicher::CreateContactRole(const CRMContactRole& rolle) {
    if (auto f = Gestoert(QStringLiteral("CreateContactRole"))) return *f;
    daten_->rollen << rolle;
    return {};
}

CrmErgebnis CrmSpeicher::AttachFile(const QString& id, const QString& pfad, const QString& titel) {
    if (auto f = Gestoert(QStringLiteral("AttachFile"))) return *f;
    bool da = false;
    // The opportunity is looked up before the file is opened, so an unknown id is reported even
    // when the file is unreadable as well.
    for (const CRMOpportunity& o : daten_->chancen) da = da || o.Id == id;
    if (!da) return CrmErgebnis::Fehler(QStringLiteral("ENTITY_IS_DELETED: Opportunity ") + id);
    QFile datei(pfad);
    if (!datei.open(QIODevice::ReadOnly))
        return CrmErgebnis::Fehler(QStringLiteral("Datei nicht lesbar: ") + pfad);
    // The content itself is kept, so the attachment no longer depends on the file once this call
    // returns.
    daten_->anhaenge << CrmDaten::Anhang{id, pfad, titel, datei.readAll()};
    return {};
}

CrmErgebnis CrmSpeicher::Picklist(CRMPicklistArt art, CRMPicklist& liste) {
    if (auto f = Gestoert(QStringLiteral("Picklist"))) return *f;
    // A kind without an entry gives an empty picklist, not a failure.
    liste = daten_->auswahl[art];
    return {};
}

}  // namespace zk::crm
