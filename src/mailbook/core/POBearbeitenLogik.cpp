/*
 * Selects the entries a view of the mail book lists, and carries rows between the list and the
 * book. Selection keeps undeleted entries of the half typ_ and returns their record numbers. Both
 * directions share the one record buffer of po_: a record is read first and Zeile then turns it
 * into cells, while ZeileSpeichern fills the buffer from cells and lets PutPO find the record by
 * date and number. Memos and deletion go by the same key cells, so a row stays usable when records
 * move. The book's path and the user's mark live in the registry.
 */
#include "mailbook/core/POBearbeitenLogik.h"

#include "addresses/core/ADRV3Cls.h"
#include "base/core/Clock.h"
#include "base/core/FolderSettings.h"
#include "base/core/ProgramIdentity.h"
#include "base/core/QuickPak.h"
#include "base/core/TextUtil.h"
#include "base/core/ValueUtil.h"
#include "base/platform/Interaction.h"
#include "base/platform/Registry.h"
#include "mailbook/core/POCls.h"

namespace POBearbeitenLogikDetail {

constexpr qint32 kErsterSatz = 11;

// Taken from the program's clock and written in the key form yyyymmdd, so it can be compared
// directly with DatumOhneP.
QString Heute() { return zk::Clock::current().now().date().toString(QStringLiteral("yyyyMMdd")); }

// TextEnthaelt on copies: it changes its arguments.
bool Enthaelt(const QString& kriterium, const QString& wert) {
    // An empty criterion does not restrict the query.
    if (kriterium.isEmpty()) return true;
    QString k = kriterium, w = wert;
    return BIBModul01::TextEnthaelt(k, w);
}

}  // namespace POBearbeitenLogikDetail

// Leaves the record in the buffer of po_, so callers can read its date or match code after a hit
// without reading again. GetPO may correct the number it is given; that happens to the copy here
// and not to the caller's loop counter.
bool POBearbeitenLogik::Passt(qint32 satzNr) {
    po_.GetPO(satzNr);
    return po_.Del() == 0 && po_.typ() == typ_;
}

// The searched range is empty when letzter lies before erster. The date is compared again per
// record, after Passt has loaded it, because GetPO moves a number outside the book to its edge.
void POBearbeitenLogik::TagSammeln(const QString& tag, QList<qint32>& liste) {
    qint32 erster = 0, letzter = 0;
    po_.FindFirstLastDatumSaNr(tag, erster, letzter);
    for (qint32 r = erster; r <= letzter; ++r)
        if (Passt(r) && po_.DatumOhneP() == tag) liste << r;
}

QList<qint32> POBearbeitenLogik::SatzNrSelektieren(int& ansicht, const Dialoge& dialoge) {
    namespace D = POBearbeitenLogikDetail;
    const qint32 n = po_.GetIndexPO();
    QList<qint32> liste;
    SortSpalte = 1;
    SortRichtung = 1;
    // Also corrects ansicht, so the caller learns that today is listed and not the view it asked
    // for.
    const auto heute = [&] {
        TagSammeln(D::Heute(), liste);
        ansicht = Heute;
    };
    switch (ansicht) {
        case Alle:
            // Only the half and the deletion mark count here: they are read
            // in blocks without filling the buffer, which then gets the last
            // record, as after Passt of each.
            liste = po_.EintraegeVonTyp(D::kErsterSatz, n, typ_);
            if (n >= D::kErsterSatz) {
                // GetPO takes its number by reference and n is const, hence the copy.
                qint32 r = n;
                po_.GetPO(r);
            }
            break;
        case Datum: {
            const QString tag =
                POCls::SchluesselDatum(dialoge.datumSuchen ? dialoge.datumSuchen() : QString());
            // A cancelled dialog, a missing one and an invalid date all arrive here as an empty
            // key.
            if (tag.isEmpty())
                heute();
            else
                TagSammeln(tag, liste);
            break;
        }
        case Match: {
            const std::optional<QString> match = dialoge.matchAbfrage ? dialoge.matchAbfrage() : std::nullopt;
            const QString gesucht = match ? zk::QPRTrim(*match) : QString();
            // Blanks alone count as no match code, like a cancelled dialog.
            if (gesucht.isEmpty()) {
                heute();
                break;
            }
            // Runs backwards, so the newest record numbers come first; the other views list
            // upwards.
            for (qint32 r = n; r >= D::kErsterSatz; --r)
                if (Passt(r) && po_.AdrMatch() == gesucht) liste << r;
            break;
        }
        case Abfrage: {
            // A missing dialog counts as cancelled: the true goes to Abbruch, the first member.
            POAbfrage a = dialoge.abfrage ? dialoge.abfrage() : POAbfrage{true};
            if (a.Abbruch) {
                heute();
                break;
            }
            BIBModul01::BisWertVorbelegen(a.VonDatum, a.BisDatum);
            BIBModul01::BisWertVorbelegen(a.VonNummer, a.BisNummer);
            for (qint32 r = D::kErsterSatz; r <= n; ++r) {
                if (!Passt(r)) continue;
                const QString tag = po_.DatumOhneP(), nr = po_.ID();
                // Dates and numbers are compared as text. This works because dates stand year
                // first and numbers have leading zeros: "00000009" sorts before "00000010". Art 11
                // lets each kind pass, while 4 keeps kind 4 alone.
                if (a.VonDatum <= tag && tag <= a.BisDatum && a.VonNummer <= nr && nr <= a.BisNummer &&
                    D::Enthaelt(a.Match, po_.AdrMatch()) && D::Enthaelt(a.PLZ, po_.PLZ()) &&
                    D::Enthaelt(a.Zeichen, po_.Zei()) && (a.Art >= 11 || a.Art == po_.Art()))
                    liste << r;
            }
            break;
        }
        // Takes Heute as well as values outside the enumeration.
        default: heute(); break;
    }
    return liste;
}

QString POBearbeitenLogik::AnzeigeDatum(const QString& datum) {
    // "yyyy.mm.dd" as "dd.mm.yyyy"; anything else as it stands.
    if (datum.size() != 10 || datum.at(4) != u'.' || datum.at(7) != u'.') return datum;
    return datum.mid(8, 2) + u'.' + datum.mid(5, 2) + u'.' + datum.left(4);
}

// The order has to match the enumeration Spalte below, by which the cells are found again.
// ArtText(-1) gives the text for the buffer's own kind, whose number stands in the cell before it.
QStringList POBearbeitenLogik::Zeile() const {
    return {AnzeigeDatum(po_.Datum()),
            po_.ID(),
            po_.typ(),
            QString::number(po_.Art()),
            po_.ArtText(-1),
            po_.AdrMatch(),
            po_.Adr(),
            po_.Pers(),
            po_.PLZ(),
            po_.Inh(),
            po_.Zei(),
            QString::number(po_.Del()),
            QString::number(po_.zMemo())};
}

namespace POBearbeitenLogikDetail {

enum Spalte : int { kDatum = 0, kID, kTyp, kArtNr, kArt, kMatch, kAdr, kPers, kPLZ, kInh, kZei, kDel, kMemo };

// A row too short yields empty cells, which toInt() turns into 0, so the callers need no length
// check.
QString Zelle(const QStringList& zellen, int i) { return i < zellen.size() ? zellen.at(i) : QString(); }

const QString kPostbuch = QStringLiteral("Postbuch");
const QString kPostbuchzeichen = QStringLiteral("Postbuchzeichen");

// Only stores the chosen path; the file is neither created nor opened here. The setting is written
// after the choice is known to be there, so a cancel keeps the old book.
bool Waehlen(zk::FileRequest::Kind art, const QString& titel) {
    zk::FileRequest anfrage;
    anfrage.kind = art;
    anfrage.title = titel;
    anfrage.folder = zk::folderSettings().glAdrPf;
    anfrage.filter = QStringLiteral("Postbuch (*.PBU *.pbu)");
    const std::optional<QString> pfad = zk::Interaction::current().chooseFile(anfrage);
    if (!pfad || pfad->isEmpty()) return false;
    BIBModul01::Reg_SetValue(BIBModul01::HKEY_CURRENT_USER, zk::programIdentity().gCommonKey, kPostbuch,
                             *pfad);
    return true;
}

}  // namespace POBearbeitenLogikDetail

bool POBearbeitenLogik::ZeileSpeichern(const QStringList& z) {
    namespace D = POBearbeitenLogikDetail;
    // Date and number are merely noted as the key to search for; the setters after them change the
    // record buffer. PutPO writes that buffer whole, so a field left out here would carry the
    // value of the record read last.
    po_.Datum(D::Zelle(z, D::kDatum));
    po_.ID(D::Zelle(z, D::kID));
    po_.typ(D::Zelle(z, D::kTyp));
    po_.Art(static_cast<qint16>(D::Zelle(z, D::kArtNr).toInt()));
    po_.AdrMatch(D::Zelle(z, D::kMatch));
    po_.Adr(D::Zelle(z, D::kAdr));
    po_.Pers(D::Zelle(z, D::kPers));
    po_.PLZ(D::Zelle(z, D::kPLZ));
    po_.Inh(D::Zelle(z, D::kInh));
    po_.Zei(D::Zelle(z, D::kZei));
    po_.Del(static_cast<qint16>(D::Zelle(z, D::kDel).toInt()));
    po_.zMemo(D::Zelle(z, D::kMemo).toInt());
    return po_.PutPO();
}

// Also leaves the chain's block list in po_. MemoSchreiben continues from that list, so the memo
// of the same row is to be read before it is written.
QString POBearbeitenLogik::MemoLesen(const QStringList& z) {
    namespace D = POBearbeitenLogikDetail;
    QString memo;
    qint32 kopf = D::Zelle(z, D::kMemo).toInt();
    po_.GetPutMemo(1, D::Zelle(z, D::kDatum), D::Zelle(z, D::kID), memo, kopf);
    return memo;
}

qint32 POBearbeitenLogik::MemoSchreiben(const QStringList& z, const QString& memo) {
    namespace D = POBearbeitenLogikDetail;
    qint32 kopf = D::Zelle(z, D::kMemo).toInt();
    QString text = memo;
    po_.GetPutMemo(2, D::Zelle(z, D::kDatum), D::Zelle(z, D::kID), text, kopf);
    // An empty memo gives head 0. The new head reaches the entry only when the row is saved with
    // it.
    return kopf;
}

bool POBearbeitenLogik::DeletePermanent(const QStringList& z) {
    namespace D = POBearbeitenLogikDetail;
    return po_.DeletePO(D::Zelle(z, D::kDatum), D::Zelle(z, D::kID));
}

void POBearbeitenLogik::AdresseLesen(const QString& match, QString& name, QString& person, QString& plz) {
    ADRV3Cls adr;
    if (adr.OpenADR(102)) {
        QString m = match;
        qint32 nr = adr.SucheADR(m, false);
        if (nr > 0) {
            adr.GetADR(nr);
            name = adr.Nam1();
            plz = adr.PLZ();
            qint16 anzahl = 0;
            adr.GetAnspPers(anzahl);
            // A found address without a contact empties the person, unlike a code not found, which
            // leaves it alone. Contacts count from 1.
            person =
                anzahl > 0
                    ? (adr.apAnr(1) + QLatin1Char(' ') + adr.apNam1(1) + QLatin1Char(' ') + adr.apNam2(1))
                          .trimmed()
                    : QString();
        }
    }
    adr.CloseADR();
}

QString POBearbeitenLogik::PostbuchPfad() {
    return BIBModul01::Reg_GetValue(BIBModul01::HKEY_CURRENT_USER, zk::programIdentity().gCommonKey,
                                    POBearbeitenLogikDetail::kPostbuch)
        .toString();
}

bool POBearbeitenLogik::PostbuchAnlegen() {
    return POBearbeitenLogikDetail::Waehlen(zk::FileRequest::Save, QStringLiteral("Postbuch anlegen"));
}

bool POBearbeitenLogik::PostbuchAuswaehlen() {
    return POBearbeitenLogikDetail::Waehlen(zk::FileRequest::Open, QStringLiteral("Postbuch auswählen"));
}

QString POBearbeitenLogik::Postbuchzeichen() {
    return BIBModul01::Reg_GetValue(BIBModul01::HKEY_CURRENT_USER, zk::programIdentity().gCommonKey,
                                    POBearbeitenLogikDetail::kPostbuchzeichen)
        .toString();
}

void POBearbeitenLogik::Postbuchzeichen(const QString& zeichen) {
    BIBModul01::Reg_SetValue(BIBModul01::HKEY_CURRENT_USER, zk::programIdentity().gCommonKey,
                             POBearbeitenLogikDetail::kPostbuchzeichen, zeichen);
}
