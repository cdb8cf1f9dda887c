/*
 * Reads an invoice's head, print options, period text and grand-total rows from the project's two
 * record files and the seller from the address file, and bundles them as the input for building
 * the e-invoice. The head is read first, since its pointers say where the options, the text and
 * the positions begin in the second file. A failing step ends the reading with a message in
 * `fehler`, and `eingabe` stays unset. The VAT groups, the currency and the lines of the input are
 * left empty here.
 */
#include "einvoice/core/ERechnungQuelle.h"

#include "addresses/core/ADRV3Cls.h"
#include "base/core/AnsiCodec.h"
#include "base/core/AppHelper.h"
#include "base/core/ProgramIdentity.h"
#include "base/core/QuickPak.h"
#include "base/core/TextCatalogue.h"
#include "base/core/TextUtil.h"
#include "base/platform/Registry.h"
#include "base/storage/ChainTexts.h"
#include "base/storage/ChannelIo.h"
#include "base/storage/RecordFileStore.h"
#include "documents/core/DokumentArten.h"
#include "documents/core/DokumentKopf.h"
#include "documents/core/DruckOptionen.h"
#include "documents/core/KopfNachNummer.h"
#include "documents/core/Positionen.h"
#include "richtext/core/RtfPlainText.h"

namespace ERechnungQuelleDetail {

constexpr qint16 kKopfLesen = 100;
constexpr qint16 kFolgeLesen = 200;
constexpr int kMaxPositionen = 999;
constexpr int kMaxKopfTextZeilen = 1000;

// A record file of the project, open for one reading.
class Kanal {
public:
    // A failed open is not reported here: `nr` stays at or below 0, which RechnungLesen tests
    // before it reads.
    Kanal(QString pfad, qint16 modus) { BIBModul01::DB_Open(pfad, modus, nr, letzter, warOffen); }
    // Runs on early returns too; `warOffen` hands the close what the open noted.
    ~Kanal() { BIBModul01::DB_Close(nr, warOffen); }
    // A copy would close the same channel a second time.
    Kanal(const Kanal&) = delete;
    Kanal& operator=(const Kanal&) = delete;

    qint16 nr = 0;
    qint32 letzter = 0;
    bool warOffen = false;
};

QString Fuellen(int nummer, const QVariant& wert) {
    return zk::AppHelper::FillPlaceholders(zk::Txt(nummer), {wert});
}

// The grand-total rows ("SG") of the invoice's positions; -1 when they cannot be read.
int Gesamtsummen(const GLTyp::RechnungKopf& kopf, qint16 folge) {
    // A pointer of 0 or 1 means no positions. That counts as 0 rows, which Aufbauen refuses with
    // its own message, not as a failed read.
    if (kopf.PtrPos <= 1) return 0;
    // Positions and blocks count from 1, so slot 0 stays unused and the list holds one more than
    // the maximum.
    QList<GLTyp::PosSatz> positionen(kMaxPositionen + 1);
    QList<qint32> bloecke(kMaxPositionen + 2, 0);
    bloecke[1] = kopf.PtrPos;
    qint16 kanal = folge;
    qint32 hoechster = 0;
    qint16 anzahl = kMaxPositionen;
    const modZk4_01::PositionenErgebnis r =
        modZk4_01::PositionenLesenSchreiben(modZk4_01::PositionenModus::Lesen, QStringLiteral("R"), kopf.Nr,
                                            kanal, hoechster, positionen, bloecke, anzahl);
    if (!r.ok) return -1;
    int n = 0;
    // The second bound keeps the index inside the list whatever count comes back. Blanks within
    // the type are dropped before comparing, so "S G" counts as well.
    for (int i = 1; i <= anzahl && i < positionen.size(); ++i)
        if (zk::QPTrim(positionen[i].ZTyp).remove(QLatin1Char(' ')) == QLatin1String("SG")) ++n;
    return n;
}

// The plain text of the head text "Leistungszeitraum" (chain "l"), empty
// without one or when it cannot be read; the read's messages go to
// `meldungen`.
QString Leistungszeitraum(const GLTyp::RechnungKopf& kopf, const Kanal& folge,
                          std::vector<zk::MessageRequest>& meldungen) {
    if (kopf.PtrTxL <= 1) return {};
    QList<qint32> bloecke(kMaxKopfTextZeilen + 1, 0);
    bloecke[1] = kopf.PtrTxL;
    // `folge` is const, so the call gets copies, and nothing written to them reaches the channel
    // object.
    qint16 kanal = folge.nr;
    qint32 hoechster = folge.letzter;
    QString text;
    zk::WithMessages gelesen = BIBModul01::DB_TextLines(
        1, 139, QStringLiteral("l"), BIBModul01::PadRight(kopf.Nr, 10), kanal, hoechster, bloecke, text, 32);
    // Taken over before the result is tested, so that the messages of a failed read are kept too.
    meldungen.insert(meldungen.end(), gelesen.messages.begin(), gelesen.messages.end());
    if (!gelesen) return {};
    return zk::rtf::ToPlainText(zk::ToAnsi(text));
}

}  // namespace ERechnungQuelleDetail

namespace zk::einvoice {

// Sets `fehler` only on failure; the caller tells success by its being empty, so it must be empty
// on entry.
Partei Verkaeufer(QString& fehler) {
    namespace D = ERechnungQuelleDetail;
    Partei p;
    ADRV3Cls adr;
    if (!adr.OpenADRLesend()) {
        fehler = zk::Txt(96522);
        return p;
    }
    QString match = zk::QPTrim(adr.EigenerMatch());
    // Keeps the key as read for the test and the message below, as `match` itself goes into the
    // search.
    const QString eigener = match;
    const qint32 satzNr = match.isEmpty() ? 0 : adr.SucheADR(match);
    if (eigener.isEmpty()) {
        fehler = zk::Txt(96513);
    } else if (satzNr < ADRV3Cls::FirstSatz()) {
        fehler = D::Fuellen(96521, eigener);
    } else {
        qint32 nr = satzNr;
        adr.GetADR(nr);
        p.name = zk::QPTrim(adr.Nam1());
        p.zusatz = zk::QPTrim(adr.Nam2());
        p.strasse = zk::QPTrim(adr.Str());
        p.plz = zk::QPTrim(adr.PLZ());
        p.ort = zk::QPTrim(adr.Ort());
        p.land = zk::QPTrim(adr.LndKen()).toUpper();
        p.iban = zk::QPTrim(adr.Iban()).remove(QLatin1Char(' ')).toUpper();
        p.bic = zk::QPTrim(adr.Bic()).remove(QLatin1Char(' ')).toUpper();
        const QString uid = zk::QPTrim(BIBModul01::Reg_GetValue(BIBModul01::HKEY_CURRENT_USER,
                                                                zk::programIdentity().gProgramKey,
                                                                QStringLiteral("ZkLiefUID"), QString())
                                           .toString());
        // The registry's number takes precedence over the address record's. Blanks go and letters
        // are raised, so "atu 12 3" becomes "ATU123"; with neither present the field stays empty
        // and Aufbauen refuses the invoice.
        QString nummer = uid.isEmpty() ? zk::QPTrim(adr.UIDNr()) : uid;
        p.uid = nummer.remove(QLatin1Char(' ')).toUpper();
    }
    // Reached by each branch after a successful open, also those that set a message.
    adr.CloseADR();
    return p;
}

QuellErgebnis RechnungLesen(const QString& projekt, qint32 satzNr, const QString& nummer) {
    namespace D = ERechnungQuelleDetail;
    QuellErgebnis ergebnis;
    ERechnungEingabe e;
    {
        // The inner block closes both files before the seller's address file is opened.
        D::Kanal kopfDatei(projekt + QStringLiteral(".Z5R"), D::kKopfLesen);
        D::Kanal folge(projekt + QStringLiteral(".Z5F"), D::kFolgeLesen);
        const modZk4_01::DokumentArtInfo& art = *modZk4_01::DokumentArtVon(modZk4_01::DokumentArt::Rechnung);
        std::optional<modZk4_01::DokumentKopf> kopf;
        qint32 nr = satzNr;
        const KopfNachNummer::Ergebnis gelesen =
            kopfDatei.nr > 0 && folge.nr > 0
                ? KopfNachNummer::Lesen(
                      art, kopfDatei.nr, nr,
                      nummer.isEmpty()
                          ? QString()
                          : BIBModul01::PadRight(nummer, art.rolle(modZk4_01::KopfRolle::Nr)->width),
                      kopf)
                : KopfNachNummer::Ergebnis::Fehler;
        if (gelesen != KopfNachNummer::Ergebnis::Ok) {
            // Only a number that was given and not found is named in the message; any other
            // failure names the record number.
            ergebnis.fehler = gelesen == KopfNachNummer::Ergebnis::Fehlt && !nummer.isEmpty()
                                  ? D::Fuellen(96549, zk::QPTrim(nummer))
                                  : D::Fuellen(96523, satzNr);
            return ergebnis;
        }
        e.kopf = GLTyp::RechnungKopf::fromBytes(kopf->bytes());
        // Options are addressed by their printed number from 1, so slot 0 is spare.
        e.druckOpt = QList<QVariant>(modZk4_01::kDruckOptAnzahl + 1);
        qint32 start = e.kopf.PtrDrOpt;
        qint32 hoechster = 0;
        if (!modZk4_01::DruckOptionenLesenSchreiben(1, start, folge.nr, hoechster, e.druckOpt)) {
            ergebnis.fehler = D::Fuellen(96524, zk::QPTrim(e.kopf.Nr));
            return ergebnis;
        }
        // An unreadable text only leaves the period empty and adds messages, while unreadable
        // options or positions end the reading.
        e.leistungszeitraum = D::Leistungszeitraum(e.kopf, folge, ergebnis.meldungen);
        e.gesamtsummen = D::Gesamtsummen(e.kopf, folge.nr);
        if (e.gesamtsummen < 0) {
            ergebnis.fehler = D::Fuellen(96524, zk::QPTrim(e.kopf.Nr));
            return ergebnis;
        }
    }
    e.verkaeufer = Verkaeufer(ergebnis.fehler);
    if (!ergebnis.fehler.isEmpty()) return ergebnis;
    ergebnis.eingabe = std::move(e);
    return ergebnis;
}

}  // namespace zk::einvoice
