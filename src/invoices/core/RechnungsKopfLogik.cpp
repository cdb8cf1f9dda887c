/*
 * Moves one invoice header between the file and the window's values and remembers enough to leave
 * unedited parts alone. KopfLesen fills the values from the box table, adds what the table leaves
 * out (VAT number, looked-up names, payments, four texts, customer data) and notes the loaded
 * state in Zustand. KopfSchreiben compares with that state, decides from the header now in the
 * file what may change, and stores one new header through Ablegen. AdresseUebernehmen changes the
 * values alone, so a taken address reaches the file with the next KopfSchreiben.
 */
#include "invoices/core/RechnungsKopfLogik.h"

#include "addresses/core/ADRV3Cls.h"
#include "base/core/CurrentProject.h"
#include "base/core/DateUtil.h"
#include "base/core/TextUtil.h"
#include "base/diag/Trace.h"
#include "base/records/DocumentRecords.h"
#include "base/storage/ChannelIo.h"
#include "base/storage/RecordFileStore.h"
#include "docprint/core/RechnungsBetraege.h"
#include "documents/core/CRMOpportunity.h"
#include "documents/core/DokumentArten.h"
#include "documents/core/KopfBausteine.h"
#include "documents/core/KopfNachNummer.h"
#include "documents/core/ListenSuche.h"
#include "documents/core/RechnungKundenDaten.h"
#include "documents/core/Rechnungslegungsgesetz.h"
#include "documents/core/Sperren.h"
#include "documents/core/UidNummer.h"

namespace RechnungsKopfLogikDetail {

namespace B = KopfBausteine;

const QString kModul = QStringLiteral("RechnungsKopfLogik");
const KopfBausteine::KopfNamen kNamen{kModul, QStringLiteral("Rechnung"), QStringLiteral("Die Rechnung"),
                                      28881, 28880};

// The chains of the four texts.
constexpr zk::KopfLogikBasis::TextKette kTextKetten[RechnungsKopfWerte::kTexte] = {
    {"f", "PtrTxF"}, {"l", "PtrTxL"}, {"v", "PtrTxV"}, {"r", "PtrTxR"}};

// The VAT number of header `k` (both parts joined).
QString Uid(const modZk4_01::DokumentKopf& k) {
    return modZk4_01::GetReUID(GLTyp::RechnungKopf::fromBytes(k.bytes()));
}

// Sets the VAT number of `k` to `uid`, changing only its two fields.
void UidSetzen(modZk4_01::DokumentKopf& k, const QString& uid) {
    // SetReUID works on a typed copy, and only the two fields are carried back raw, so the rest of
    // `k` does not depend on the round trip through RechnungKopf.
    GLTyp::RechnungKopf r = GLTyp::RechnungKopf::fromBytes(k.bytes());
    modZk4_01::SetReUID(r, uid);
    const modZk4_01::DokumentKopf neu(k.art(), r.toBytes());
    for (const char* f : {"UIDNr", "UIDNr2"}) k.setRoh(k.feld(f), neu.roh(neu.feld(f)));
}

// The customer data as the window shows them.
struct KundenDaten {
    // Kept as the window's texts, so the comparison in KopfSchreiben reacts to an edit and not to
    // the way a value is stored.
    QString intern, kategorie, seit;
    bool operator==(const KundenDaten&) const = default;
};

}  // namespace RechnungsKopfLogikDetail

// What the last load found, brought up to date by each successful save. KopfSchreiben changes
// copies of the block lists and puts them back only once Ablegen has succeeded.
struct RechnungsKopfLogik::Zustand {
    bool gesetz = false;
    bool versandtGesperrt = false;
    bool versandtBeimLaden = false;
    bool neuVersandt = false;
    QString uidBeimLaden;
    RechnungsKopfLogikDetail::KundenDaten kundenBeimLaden;
    std::array<QList<qint32>, RechnungsKopfWerte::kTexte> bloecke{};
    QList<qint32> kundenBloecke = KopfBausteine::Bloecke();
};

RechnungsKopfLogik::RechnungsKopfLogik()
    : KopfLogikBasis(modZk4_01::DokumentArt::Rechnung, RechnungsKopfLogikDetail::kNamen),
      z_(std::make_unique<Zustand>()) {}

// Defaulted here and not in the header because unique_ptr needs the complete Zustand to delete it.
RechnungsKopfLogik::~RechnungsKopfLogik() = default;

// The answer of the last load. KopfSchreiben does not rely on it but asks the law and the file
// again.
bool RechnungsKopfLogik::versandtGesperrt() const { return z_->versandtGesperrt; }

bool RechnungsKopfLogik::gesetzEin() const { return z_->gesetz; }

// True under the law for an uncancelled invoice too; ZahlungenLogik::Nehmen holds the mark only
// where the earlier payment state already had it.
bool RechnungsKopfLogik::stornoFest() const { return z_->gesetz; }

bool RechnungsKopfLogik::neuVersandt() const { return z_->neuVersandt; }

// The read goes to the base as a callback, so activations that need no reload leave the values
// typed in the window alone.
RechnungsKopfLogik::Geladen RechnungsKopfLogik::aktivieren(RechnungsKopfWerte& werte) {
    return Aktivieren(KopfNeuLaden, [&] { return KopfLesen(werte); });
}

RechnungsKopfLogik::Geladen RechnungsKopfLogik::KopfLesen(RechnungsKopfWerte& werte) {
    namespace D = RechnungsKopfLogikDetail;
    namespace B = KopfBausteine;
    return KopfLesenIn(werte, [&](const modZk4_01::DokumentKopf& k, const KopfBausteine::Felder& kf) {
        werte.Nr = k.text(k.feld("Nr"));
        KopfBoxen::Lesen(k, RechnungsKopfFelder::kBoxen, werte.Im);
        // The table gives this box no field name (Art::Eigen), so it is filled here from the
        // joined number; the copy below lets the save tell an edited number from an untouched one.
        werte.Im[ImUID] = D::Uid(k);
        z_->uidBeimLaden = werte.Im[ImUID];
        // These names are looked up from the codes that KopfBoxen::Lesen has just put into the
        // boxes, so they have to follow it.
        werte.BauVorhName = BauvorhabenName(werte.Im[ImBauVorh]);
        werte.RLandName = LaenderName(werte.Im[ImRLndCode]);
        werte.LLandName = LaenderName(werte.Im[ImLLndCode]);
        werte.pa = kf.i16("pa");
        const qint16 rund = kf.i16("Rund");
        // Rund is a list index: a stored value outside 0 to kRundungen - 1, such as -1, is shown
        // as entry 0, and a save that is not limited to the payments then stores 0.
        werte.Rund = rund >= 0 && rund < B::kRundungen ? rund : 0;
        werte.RabJN = kf.i16("RabJN") != 0;
        werte.RabShow = kf.i16("RabShow") != 0;
        werte.VersFlag = kf.i16("VersFlag") != 0;
        werte.ManMa = kf.i16("ManMa") != 0;
        werte.ManStuf = QString::number(kf.i16("ManStuf"));
        werte.ManDat = B::Datum(kf.i16("ManDat"));
        // Von takes the stored amount first and the reckoned one then replaces it for display.
        // RechnungsZahlung::In leaves RBet out, so the reckoned amount does not get into the
        // header.
        werte.zahlung = RechnungsZahlung::Von(k);
        // The payments window reckons the open amount from the amount the list shows.
        werte.zahlung.RBet = zk::docprint::RechnungsBetraegeVon(zk::currentProject().gProjekt,
                                                                GLTyp::RechnungKopf::fromBytes(k.bytes()))
                                 .betrag;
        z_->versandtBeimLaden = werte.VersFlag;
        z_->neuVersandt = false;

        // The law as the file holds it now: another copy may have switched it.
        z_->gesetz = modZk4_01::RechnungslegungsgesetzEin(kopfKanal());
        z_->versandtGesperrt = z_->gesetz && werte.VersFlag;

        // Each text keeps the list of blocks its chain occupies for a later rewrite. If a chain
        // cannot be read, its list goes back to the initial one, so no partly filled list is kept.
        for (size_t i = 0; i < RechnungsKopfWerte::kTexte; ++i) {
            z_->bloecke[i] = B::Bloecke(k.i32(k.feld(D::kTextKetten[i].feld)));
            if (!TextKetteLesen(D::kTextKetten[i], z_->bloecke[i], werte.Txt[i]))
                z_->bloecke[i] = B::Bloecke();
        }

        // The customer data.
        modZk4_01::KundenDatenWerte kd;
        // A start of 0 means the invoice has no customer data yet: nothing is read, `kd` stays
        // empty and so do the three values. A failed read is only traced and does not stop the
        // load.
        qint32 start = k.i32(k.feld("PtrKd"));
        z_->kundenBloecke = B::Bloecke();
        if (start != 0 &&
            !modZk4_01::RechnungKundenDaten(modZk4_01::KundenDatenModus::Lesen, start, z5f().kanal,
                                            z5f().letzter, z_->kundenBloecke, kd)) {
            BIBModul01::Trace2(D::kModul, QStringLiteral("Kundendaten von {1} nicht gelesen"), nummer(),
                               QString(), 2);
            z_->kundenBloecke = B::Bloecke();
        }
        // Cost centre 0 counts as none: 12 is shown as "12", while 0 and a missing value both give
        // an empty box.
        const int intern = kd[0].isValid() ? kd[0].toInt() : 0;
        werte.Im[ImKdIntern] = intern == 0 ? QString() : QString::number(intern);
        werte.KdKategorie = B::Rechts(kd[1].toString());
        werte.KdSeit = kd[2].toString();
        z_->kundenBeimLaden = {werte.Im[ImKdIntern], werte.KdKategorie, werte.KdSeit};
    });
}

RechnungsKopfLogik::Gespeichert RechnungsKopfLogik::KopfSchreiben(const RechnungsKopfWerte& werte,
                                                                  const std::array<bool, 4>& geaendert,
                                                                  Anlass anlass) {
    namespace D = RechnungsKopfLogikDetail;
    namespace B = KopfBausteine;
    // The order matters: a read-only header is turned away before SpeichernJN is looked at, so
    // SperreEntfernen is reached only for a header opened for writing.
    if (!kopf() || !offen()) return Gespeichert::Fehler;
    if (nurLesen()) return Gespeichert::NurLesen;
    if (!SpeichernJN) return SperreEntfernen();

    // The invoice must still be in the file before a chain is written; what
    // it holds now decides, with the law as it stands now, what may change.
    std::optional<modZk4_01::DokumentKopf> aufDisk;
    // `aufDisk` may be used only after this check, since it is NochDa that fills it.
    if (const Gespeichert da = NochDa(&aufDisk); da != Gespeichert::Ja) return da;
    const bool gesetz = modZk4_01::RechnungslegungsgesetzEin(kopfKanal());
    const bool warVersandt = aufDisk->i16(aufDisk->feld("VersFlag")) != 0;
    // Decided by the file and not by the load. If the invoice was loaded unsent and another copy
    // has since marked it as sent, this save under the law writes just the payments and the
    // dunning mark.
    const bool nurZahlungen = gesetz && warVersandt;

    // Starts from the loaded header, so fields that no line below sets keep their bytes.
    modZk4_01::DokumentKopf neu = *kopf();
    std::array<QList<qint32>, RechnungsKopfWerte::kTexte> bloecke = z_->bloecke;
    QList<qint32> kundenBloecke = z_->kundenBloecke;
    // Yes/no fields are written as -1 and 0 through this helper; KopfLesen takes any value other
    // than 0 as yes.
    const auto i16 = [&neu](const char* feld, int wert) { neu.setI16(neu.feld(feld), qint16(wert)); };

    // Always: the payments and the dunning mark.
    RechnungsZahlung zahlung = werte.zahlung;
    // A cancellation saved by another copy since the load would be lost with the older window
    // values, so under the law the mark in the file is added before the payments go into `neu`.
    if (gesetz && RechnungsZahlung::Von(*aufDisk).storniert()) zahlung.setStorniert(true);
    zahlung.In(neu);
    i16("ManMa", werte.ManMa ? -1 : 0);

    if (nurZahlungen) {
        // A sent invoice under the law: everything else stays as loaded.
        i16("VersFlag", aufDisk->i16(aufDisk->feld("VersFlag")));
    } else {
        KopfBoxen::Schreiben(neu, RechnungsKopfFelder::kBoxen, werte.Im);
        // An untouched number is not split again, so its two fields keep what was loaded.
        if (werte.Im[ImUID] != z_->uidBeimLaden) D::UidSetzen(neu, werte.Im[ImUID]);
        i16("pa", werte.pa);
        i16("Rund", werte.Rund);
        i16("RabJN", werte.RabJN ? -1 : 0);
        i16("RabShow", werte.RabShow ? -1 : 0);
        // Under the law a sent mark is not taken back.
        i16("VersFlag", werte.VersFlag || (gesetz && warVersandt) ? -1 : 0);

        // Texts without a flag keep their chain and their start in `neu`. The header is passed
        // along so that the start of a rewritten chain can go into it before Ablegen.
        for (size_t i = 0; i < RechnungsKopfWerte::kTexte; ++i)
            if (geaendert[i]) TextKetteSchreiben(D::kTextKetten[i], neu, bloecke[i], werte.Txt[i]);

        const D::KundenDaten kunde{werte.Im[ImKdIntern], werte.KdKategorie, werte.KdSeit};
        // Unchanged customer data are not written, so an invoice without any gets no entry just
        // because it was saved.
        if (!(kunde == z_->kundenBeimLaden)) {
            modZk4_01::KundenDatenWerte kd{QVariant(kunde.intern), QVariant(kunde.kategorie),
                                           QVariant(kunde.seit)};
            // The call may move `start`, for instance from 0 to a new entry, so it goes back into
            // the header afterwards. If the write fails, the pointer and the block list stay as
            // they were.
            qint32 start = neu.i32(neu.feld("PtrKd"));
            if (modZk4_01::RechnungKundenDaten(modZk4_01::KundenDatenModus::Schreiben, start, z5f().kanal,
                                               z5f().letzter, kundenBloecke, kd))
                neu.setI32(neu.feld("PtrKd"), start);
            else
                kundenBloecke = z_->kundenBloecke;
        }
    }

    // Has to be worked out before `neu` is moved into Ablegen. An invoice already marked as sent
    // in the file does not count as newly sent, even if this window loaded it unsent.
    const bool neuGesendet = !warVersandt && neu.i16(neu.feld("VersFlag")) != 0;
    if (const Gespeichert g = Ablegen(std::move(neu), anlass == Anlass::Schliessen); g != Gespeichert::Ja)
        return g;
    // Adds up over the saves of one load: the first save sets it, the second finds the mark
    // already in the file, and the result must still be true. Only KopfLesen clears it.
    z_->neuVersandt = z_->neuVersandt || neuGesendet;
    z_->bloecke = std::move(bloecke);
    z_->kundenBloecke = std::move(kundenBloecke);
    z_->uidBeimLaden = D::Uid(*kopf());
    z_->kundenBeimLaden = {werte.Im[ImKdIntern], werte.KdKategorie, werte.KdSeit};
    return Gespeichert::Ja;
}

// When the address cannot be read, the values are left untouched. Otherwise the boxes are
// overwritten even with empty parts; the fourth name line and the second towns keep their
// contents.
bool RechnungsKopfLogik::AdresseUebernehmen(qint32 satzNr, bool lieferadresse, RechnungsKopfWerte& werte) {
    Adresse a;
    if (!AdresseLesen(satzNr, a)) return false;
    const auto setze = [&werte](int im, const QString& s) { werte.Im[size_t(im)] = s; };
    if (lieferadresse) {
        setze(ImLKdNr, a.nr);
        setze(ImLAdr1, a.nam1);
        setze(ImLAdr2, a.nam2);
        setze(ImLAdr3, a.nam3);
        setze(ImLStr, a.str);
        setze(ImLPlz, a.plz);
        setze(ImLOrt1, a.ort);
        setze(ImLLndCode, a.land);
        werte.LLandName = LaenderName(werte.Im[ImLLndCode]);
    } else {
        setze(ImKdNr, a.nr);
        setze(ImUID, a.uid);
        setze(ImRAdr1, a.nam1);
        setze(ImRAdr2, a.nam2);
        setze(ImRAdr3, a.nam3);
        setze(ImRStr, a.str);
        setze(ImRPlz, a.plz);
        setze(ImROrt1, a.ort);
        setze(ImRLndCode, a.land);
        werte.RLandName = LaenderName(werte.Im[ImRLndCode]);
        // With these two changed, KopfSchreiben sees different customer data and writes them; the
        // internal cost centre is not part of the address and stays.
        werte.KdKategorie = a.kategorie;
        werte.KdSeit = a.seit;
    }
    return true;
}

QList<RechnungsKopfLogik::Anbot> RechnungsKopfLogik::Anbote() {
    QList<Anbot> liste;
    KopfBausteine::Datei z5a;
    if (!z5a.oeffnen(zk::currentProject().gProjekt + QStringLiteral(".Z5A"), 100)) return liste;
    const auto* art = modZk4_01::DokumentArtVon(modZk4_01::DokumentArt::Anbot);
    // Records are read in file order up to the last one. The first failing read ends the loop, and
    // the quotes found so far are still returned.
    for (qint32 satz = modZk4_01::kErsterDokumentSatz; satz <= z5a.letzter; ++satz) {
        QByteArray b(art->satzLaenge, '\0');
        if (!zk::storage::GetRecord(z5a.kanal, satz, b).ok()) break;
        const modZk4_01::DokumentKopf k(*art, b);
        const auto t = [&k](const char* feld) { return KopfBausteine::Rechts(k.text(k.feld(feld))); };
        // A record without a number is passed over and does not end the list.
        if (t("Nr").isEmpty()) continue;
        liste.push_back({t("Nr"), t("KdNr"), t("Tit")});
    }
    z5a.schliessen();
    return liste;
}
