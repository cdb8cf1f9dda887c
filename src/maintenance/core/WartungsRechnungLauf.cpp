// The maintenance invoice run.
#include "maintenance/core/WartungsRechnungLauf.h"

#include <QDate>
#include <QFileInfo>

#include <memory>

#include "addresses/core/ADRV3Cls.h"
#include "base/core/CurrentProject.h"
#include "base/core/DateUtil.h"
#include "base/core/FolderSettings.h"
#include "base/core/TextCatalogue.h"
#include "base/platform/Interaction.h"
#include "base/platform/Progress.h"
#include "base/records/DocumentRecords.h"
#include "base/storage/ChannelIo.h"
#include "base/storage/KeyedFile.h"
#include "base/storage/OffenerKanal.h"
#include "documents/core/RechnungsNummer.h"
#include "documents/core/VerrechnungsJournal.h"
#include "internal/core/Liz2004Cls.h"
#include "maintenance/core/WartungsArtikel.h"
#include "maintenance/core/WartungsDaten.h"
#include "maintenance/core/WartungsJournal.h"
#include "maintenance/core/WartungsKopf.h"

namespace WartungsRechnungLaufDetail {

// Runs the maintenance invoicing for the loaded customer or, with `alle`, for the whole customer
// file. WartungsRechnungenErzeugen checks the input and bank data, opens the invoice and chain
// files, settles marks left by an earlier run, starts a journal and prepares what the invoices
// share. The lambda `einer` then calls GenerateInvoiceHeader per customer and sorts the outcome
// into numbers, deferred customers and notes. A run over all customers loads them into the
// caller's record class, so the customer loaded at the start is read again afterwards. The journal
// is closed only if no billing marks failed.
constexpr const char* kErsteNummer = "00001";

// The date of a period field, or nullopt after saying which field is wrong.
std::optional<QDate> Datum(const QString& text, const QString& feld) {
    bool ok = false;
    const int tag = BIBModul01::DateToNum(text, &ok);
    // A blank field is refused whatever DateToNum reports for it.
    if (!ok || text.trimmed().isEmpty()) {
        zk::MsgBox(zk::Txt(84501).replace(QStringLiteral("{1}"), feld).replace(QStringLiteral("{2}"), text),
                   zk::MsgStyle::vbOKOnly | zk::MsgStyle::vbExclamation, QStringLiteral("Achtung"));
        return std::nullopt;
    }
    // The same day 0 as in TagDatum and DatumTag, so the dates agree with the day numbers in the
    // module lines.
    return QDate(1980, 1, 1).addDays(tag);
}

// The text module of the run, looked up once.
struct Textbaustein {
    // The channel of the chain file is handed to every invoice of the run, so this object has to
    // live until the last one is written.
    zk::OffenerKanal tbv, tbf;
    std::optional<GLTyp::TBVSatz> satz;

    // If a file, the key or the record cannot be had, `satz` stays empty and the run goes on: its
    // invoices then carry the key without a text.
    void suchen(const QString& key) {
        const QString pf = zk::folderSettings().gTextbausteinPf;
        if (pf.isEmpty() || !tbv.oeffnen(pf + QStringLiteral(".TBV"), 102) ||
            !tbf.oeffnen(pf + QStringLiteral(".TBF"), 202))
            return;
        QString k = key;
        qint32 letzter = tbv.letzter, satzNr = 0;
        bool gefunden = false;
        if (!BIBModul01::DB_Seek(k, letzter, 111, tbv.nr, satzNr, gefunden) || !gefunden) return;
        QByteArray b(GLTyp::TBVSatz::kSize, '\0');
        if (zk::storage::GetRecord(tbv.nr, satzNr, b).ok()) satz = GLTyp::TBVSatz::fromBytes(b);
    }
};

// Closes the run's address store.
struct AdressenSchliessen {
    ADRV3Cls& adr;
    ~AdressenSchliessen() { adr.CloseADR(); }
};

}  // namespace WartungsRechnungLaufDetail

namespace Wartung {

QString NextInvoiceNumber() {
    const QString pfad = zk::currentProject().gProjekt + QStringLiteral(".Z5R");
    zk::OffenerKanal z5r;
    const QString erste = QString::fromLatin1(WartungsRechnungLaufDetail::kErsteNummer);
    // The size is tested first, so a missing or empty invoice file gives the first number without
    // being opened. A file that cannot be opened gives the same number.
    const QString nummer = QFileInfo(pfad).size() == 0 || !z5r.oeffnen(pfad, 102)
                               ? erste
                               : modZk4_01::NeueRechnungsNummer(z5r.nr, erste);
    return nummer.leftJustified(10, u' ', true);
}

LaufErgebnis WartungsRechnungenErzeugen(Liz2004Cls& liz, WartungsGleitung& gleitung, const LaufAuftrag& a) {
    namespace D = WartungsRechnungLaufDetail;
    LaufErgebnis e;
    // An input mask nobody filled in arrives as "__.__.____" and counts as empty.
    if (a.von.trimmed().isEmpty() || a.bis.trimmed().isEmpty() || a.von == QLatin1String("__.__.____") ||
        a.bis == QLatin1String("__.__.____")) {
        zk::MsgBox(QStringLiteral("Bitte die Felder \"von\" und \"bis\" ausfüllen."), zk::MsgStyle::vbOKOnly,
                   QStringLiteral("Achtung"));
        return e;
    }
    const auto von = D::Datum(a.von, QStringLiteral("von"));
    if (!von) return e;
    const auto bis = D::Datum(a.bis, QStringLiteral("bis"));
    if (!bis) return e;
    // Only a single invoice needs a number from the user; a run over all customers fetches one for
    // each.
    if (!a.alle && a.nummer.trimmed().isEmpty()) {
        zk::MsgBox(QStringLiteral("Eine Rechnungsnummer ist nötig"), zk::MsgStyle::vbOKOnly,
                   QStringLiteral("Achtung"));
        return e;
    }
    const WartungsDaten daten = WartungsDaten::Lesen();
    // Every invoice carries the bank text, so a missing key stops the run before any file is
    // opened for writing.
    if (const QString fehlt = daten.fehlenderBankSchluessel(); !fehlt.isEmpty()) {
        zk::MsgBox(
            zk::Txt(84502).replace(QStringLiteral("{1}"), daten.pfad()).replace(QStringLiteral("{2}"), fehlt),
            zk::MsgStyle::vbOKOnly | zk::MsgStyle::vbExclamation, QStringLiteral("Achtung"));
        return e;
    }
    // Remembered before the steps below, which can leave another customer in the record class.
    const qint32 editorSatz = liz.CurSaNr();
    if (a.alle) {
        QString log;
        const qint32 n = liz.DatenCheck_Wartung(log);
        // One faulty line anywhere stops the run over all customers before its first invoice, so a
        // half-finished run does not result from bad data.
        if (n != 0) {
            e.stand = LaufStand::Datenfehler;
            e.datenLog = log;
            qint32 s = editorSatz;
            // A number below the first record stands for no stored customer, and there is nothing
            // to read again.
            if (s >= Liz2004Cls::ErsterSatz()) (void)liz.GetLizenz(s);
            return e;
        }
        if (zk::MsgBox(
                QStringLiteral("Die generierten Rechnungen werden in das aktuelle Projekt eingefügt.\n\n"
                               "Wenn das nicht beabsichtigt ist bitte erst ein neues Projekt anlegen und "
                               "öffnen."),
                zk::MsgStyle::vbYesNo, QStringLiteral("ACHTUNG")) != zk::MsgAnswer::vbYes) {
            e.stand = LaufStand::Abgebrochen;
            return e;
        }
    }

    const QString projekt = zk::currentProject().gProjekt;
    zk::OffenerKanal z5r, z5f;
    if (!z5r.oeffnen(projekt + QStringLiteral(".Z5R"), 100) ||
        !z5f.oeffnen(projekt + QStringLiteral(".Z5F"), 200))
        return e;
    // What a run that ended early left is settled first, so that its
    // customers count as billed; until then nothing is billed.
    int nachgetragen = 0;
    const modZk4_01::JournalNachtrag erledigt = WartungsMarkenNachtragen(liz, nachgetragen);
    // The marks just written may belong to the loaded customer. Without this reading, a single
    // invoice could be worked out from the old WVerBis values and bill the same period again.
    if (nachgetragen > 0) {
        qint32 s = editorSatz;
        if (s >= Liz2004Cls::ErsterSatz()) (void)liz.GetLizenz(s);
    }
    if (!erledigt) {
        zk::MsgBox(erledigt.Meldung(zk::Txt(84510)), zk::MsgStyle::vbOKOnly | zk::MsgStyle::vbExclamation,
                   QStringLiteral("Achtung"));
        e.stand = LaufStand::Fehler;
        return e;
    }
    // Started only after the old entries are settled. It is required even when this run does not
    // mark, and without it no invoice is written.
    const std::unique_ptr<modZk4_01::VerrechnungsJournal> journal =
        modZk4_01::VerrechnungsJournal::Anlegen(WartungsJournalStamm());
    if (!journal) {
        zk::MsgBox(zk::Txt(84511), zk::MsgStyle::vbOKOnly | zk::MsgStyle::vbExclamation,
                   QStringLiteral("Achtung"));
        e.stand = LaufStand::Fehler;
        return e;
    }
    D::Textbaustein tb;
    if (a.textbausteinKey) tb.suchen(*a.textbausteinKey);

    // Prepared once for all customers: header defaults, address store, price-list lookups.
    const GLTyp::RechnungKopf vorlage = RechnungsVorlage();
    ADRV3Cls adressen;
    if (!adressen.OpenADR(102)) return e;
    // Made only once the store is open, and closes it on every return below. Being declared after
    // `adressen`, it is destroyed first, while the store object still exists.
    const D::AdressenSchliessen zu{adressen};
    WartungsArtikel artikel;
    // Holds plain pointers to locals of this function (defaults, address store, lookups, print
    // options, journal), so these must outlive the last call. From one customer to the next only
    // `nummer` changes.
    KopfAuftrag k;
    k.vorlage = &vorlage;
    k.adressen = &adressen;
    k.positionen.artikel = &artikel;
    const std::optional<QList<QVariant>> druckOptionen = DruckOptionenVorlage(z5f.nr, z5f.letzter);
    if (!druckOptionen) return e;
    k.druckOptionen = &*druckOptionen;
    k.ersteNummer = QString::fromLatin1(D::kErsteNummer);
    k.journal = journal.get();
    k.rechnungsDatei = projekt + QStringLiteral(".Z5R");
    k.datum = a.datum;
    k.fuer = a.fuer;
    k.vonText = a.von;
    k.bisText = a.bis;
    k.positionen.software = a.software;
    k.positionen.daten = a.daten;
    k.positionen.von = *von;
    k.positionen.bis = *bis;
    k.positionen.markieren = a.markieren;
    k.positionen.textbausteinKey = a.textbausteinKey;
    k.positionen.textbaustein = tb.satz;
    k.positionen.tbfKanal = tb.tbf.nr;

    QString unmarkiert;  // the invoice whose billing marks failed, with its customer
    // Files the outcome of one invoice. A locked customer is deferred in a run over all and a
    // plain note otherwise; a refused number is deferred only in a run over all.
    const auto einer = [&]() {
        // `z5f.letzter` goes in by reference, so the highest block reached by one invoice is where
        // the next one continues.
        const KopfErgebnis r = GenerateInvoiceHeader(liz, gleitung, daten, k, z5r.nr, z5f.nr, z5f.letzter);
        // Includes an invoice whose marks failed, since it stands in the file and its number is
        // used.
        if (r.geschrieben()) e.nummern << r.nummer;
        if (r.stand == KopfStand::MarkenFehler)
            unmarkiert = zk::Txt(84509)
                             .replace(QStringLiteral("{1}"), r.nummer)
                             .replace(QStringLiteral("{2}"), r.meldung);
        else if (r.stand == KopfStand::Gesperrt)
            (a.alle ? e.zurueckgestellt : e.hinweise)
                << zk::Txt(84503).replace(QStringLiteral("{1}"), r.meldung);
        else if (r.stand == KopfStand::Abgelehnt && a.alle)
            e.zurueckgestellt << zk::Txt(84512)
                                     .replace(QStringLiteral("{1}"), r.meldung)
                                     .replace(QStringLiteral("{2}"), r.nummer);
        else if (!r.meldung.isEmpty())
            e.hinweise << r.meldung;
        return r;
    };
    if (!a.alle) {
        k.nummer = a.nummer.trimmed();
        const KopfErgebnis r = einer();
        // These two outcomes only return their text, so it is shown here.
        if (r.stand == KopfStand::AdresseFehlt || r.stand == KopfStand::Gesperrt)
            zk::MsgBox(e.hinweise.join(u'\n'), zk::MsgStyle::vbOKOnly | zk::MsgStyle::vbExclamation,
                       QStringLiteral("Achtung"));
    } else {
        QStringList fehler;
        // From here on the messages of the checks are collected, so that no dialog halts the loop
        // at a faulty customer; they appear in the closing message.
        k.fehlerliste = &fehler;
        // Holds because GetLizenz runs directly before each call. A single invoice works on a
        // customer loaded earlier and leaves this false.
        k.kundeGeradeGelesen = true;
        zk::Progress& fortschritt = zk::Progress::current();
        const QString titel = QStringLiteral("Wartungsrechnungen generieren");
        const qint32 letzter = liz.LIVInd();
        fortschritt.StatusBar_Handler(zk::StatusAction::StartProgress, Liz2004Cls::ErsterSatz(), letzter,
                                      titel);
        for (qint32 satz = Liz2004Cls::ErsterSatz(); satz <= letzter; ++satz) {
            fortschritt.StatusBar_Handler(zk::StatusAction::Step, satz, 0, titel);
            qint32 s = satz;
            // GetLizenz can change the number it is given. If it landed on another record, billing
            // that one here could invoice a customer twice, so the slot is passed over.
            if (!liz.GetLizenz(s) || s != satz) continue;  // a damaged chain was shown
            // Asked anew from the invoice file each time, so a customer without an invoice leaves
            // no gap: if the first gets 00001 and the second has nothing due, the third gets
            // 00002.
            k.nummer = modZk4_01::NeueRechnungsNummer(z5r.nr, k.ersteNummer);
            if (k.nummer.isEmpty()) break;  // no further number fits the field
            // Stops at the first invoice whose marks failed, so that no more are written behind
            // it; the other outcomes let the run go on.
            if (einer().stand == KopfStand::MarkenFehler) break;
        }
        fortschritt.StatusBar_Handler(zk::StatusAction::EndProgress, 0, 0, QString());
        e.hinweise << fehler;
        qint32 s = editorSatz;
        // Gives the caller back the customer it had loaded, now with the marks this run has
        // written.
        if (s >= Liz2004Cls::ErsterSatz()) (void)liz.GetLizenz(s);
    }
    // `e.nummern` still lists the invoices written up to here, although the state is Fehler.
    if (!unmarkiert.isEmpty()) {
        // The journal stays: the next run writes the marks.
        zk::MsgBox(unmarkiert, zk::MsgStyle::vbOKOnly | zk::MsgStyle::vbExclamation,
                   QStringLiteral("Achtung"));
        e.stand = LaufStand::Fehler;
        return e;
    }
    (void)journal->Abschliessen();
    // A run that wrote nothing is no failure and has its own state; the reasons stand in the notes
    // or the deferred list where there are any.
    e.stand = e.nummern.isEmpty() ? LaufStand::Nichts : LaufStand::Geschrieben;
    // Only the run over all customers ends with a summary. Deferred customers are listed before
    // the notes, and a single one of them turns the information sign into a warning.
    if (a.alle) {
        QString schluss = e.nummern.isEmpty() ? zk::Txt(84504)
                                              : zk::Txt(84505).replace(QStringLiteral("{1}"),
                                                                       QString::number(e.nummern.size()));
        if (!e.zurueckgestellt.isEmpty())
            schluss += QStringLiteral("\n\n") + zk::Txt(84513) + u'\n' + e.zurueckgestellt.join(u'\n');
        if (!e.hinweise.isEmpty()) schluss += QStringLiteral("\n\n") + e.hinweise.join(u'\n');
        zk::MsgBox(schluss,
                   zk::MsgStyle::vbOKOnly | (e.zurueckgestellt.isEmpty() ? zk::MsgStyle::vbInformation
                                                                         : zk::MsgStyle::vbExclamation),
                   QStringLiteral("Achtung"));
    }
    return e;
}

}  // namespace Wartung
