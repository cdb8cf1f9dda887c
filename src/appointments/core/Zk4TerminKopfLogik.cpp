/*
 * Loads an appointment into the window's values, saves it back with its note and fills the
 * orderer's boxes from the address store. TerminLesen keeps the record's bytes and the note text
 * in `Daten`; TerminSchreiben builds the new record on those bytes and compares them with the file
 * to notice another user's change. A load must therefore come before a save, and a successful save
 * renews the kept state so that the next one compares with what this window wrote. The focus
 * functions at the end are independent of that state.
 */
#include "appointments/core/Zk4TerminKopfLogik.h"

#include <optional>

#include "addresses/core/ADRV3Cls.h"
#include "appointments/core/TerminBefehle.h"
#include "base/core/AnsiCodec.h"
#include "base/core/DateUtil.h"
#include "base/core/QuickPak.h"
#include "base/core/TextCatalogue.h"
#include "base/core/TextUtil.h"
#include "base/diag/Trace.h"
#include "base/platform/Interaction.h"
#include "base/storage/ChainTexts.h"
#include "base/storage/ChannelIo.h"
#include "base/storage/RecordCheck.h"
#include "documents/core/DokumentArten.h"
#include "documents/core/KopfBausteine.h"
#include "documents/core/KopfNachNummer.h"
#include "documents/core/ListenSuche.h"

namespace Zk4TerminKopfLogikDetail {

using L = Zk4TerminKopfLogik;
constexpr int kNrLaenge = 10;
constexpr int kBlockListe = 1001;  // entry 0 unused: at most 1000 lines

const QString& Modul() {
    static const QString m = QStringLiteral("Zk4TerminKopfLogik");
    return m;
}

QString R(const QString& s) { return zk::QPRTrim(s); }

// Keeps the first five characters, the "hh:mm" that the box holds.
QString Zeit(qint32 zahl) { return zk::Num2Time(zahl).left(5); }

// An empty, incomplete or impossible time stores 0, as an empty date does.
qint32 Zeitzahl(const QString& text) {
    const int z = zk::Time2Num(text);
    return z < 0 ? 0 : z;
}

// The number as it stands at offset 0 of the record, padded with blanks or cut to 10 bytes.
zk::storage::HeldKey Schluessel(const QString& nummer) {
    return {zk::ToAnsi(BIBModul01::PadRight(nummer, kNrLaenge)).left(kNrLaenge), 0, kNrLaenge};
}

void FehltMelden(const QString& nummer) { KopfBausteine::FehltMelden(QStringLiteral("Der Auftrag"), nummer); }

// "No" is the default button, so a hasty Enter keeps the other user's record.
bool UeberschreibenFragen(const QString& nummer) {
    return zk::Interaction::current().messageBox(
               {QStringLiteral("Der Termin ´") + zk::QPRTrim(nummer) +
                    QStringLiteral("´ wurde inzwischen von einem anderen Benutzer geändert.\n\n"
                                   "Wollen Sie ihn mit Ihren Eingaben überschreiben?\n"
                                   "(Nein behält den gespeicherten Termin.)"),
                QStringLiteral("Achtung"),
                zk::MsgStyle::vbYesNo | zk::MsgStyle::vbExclamation | zk::MsgStyle::vbDefaultButton2}) ==
           zk::MsgAnswer::vbYes;
}

}  // namespace Zk4TerminKopfLogikDetail

// `gelesen` is the reference for noticing foreign changes, and `notiz` the one for deciding
// whether the note has to be written again. Both must change together with `termin`, or the next
// save compares with the wrong state.
struct Zk4TerminKopfLogik::Daten {
    GLTyp::TerminKopf termin;  // as read or last written
    QByteArray gelesen;        // its bytes as the file held them then
    QString notiz;             // the note's text as read or last written
};

Zk4TerminKopfLogik::Zk4TerminKopfLogik()
    : KopfLogikOhneSperre(modZk4_01::DokumentArt::Termin, Zk4TerminKopfLogikDetail::Modul(),
                          QStringLiteral("Termin"), zk::Txt(87601)),
      d_(std::make_unique<Daten>()) {}
// Defined here because the unique_ptr needs the complete type Daten to delete it, and the header
// only declares it.
Zk4TerminKopfLogik::~Zk4TerminKopfLogik() = default;

// The reference stays valid for the life of the object, but a later load or save changes the
// values behind it.
const GLTyp::TerminKopf& Zk4TerminKopfLogik::termin() const { return d_->termin; }

Zk4TerminKopfLogik::Geladen Zk4TerminKopfLogik::aktivieren(TerminKopfWerte& werte) {
    return Aktivieren([&] { return TerminLesen(werte); });
}

Zk4TerminKopfLogik::Geladen Zk4TerminKopfLogik::TerminLesen(TerminKopfWerte& werte) {
    namespace D = Zk4TerminKopfLogikDetail;
    std::optional<modZk4_01::DokumentKopf> kopf;
    // On any other outcome `werte` and the kept state stay as they were.
    if (const Geladen g = KopfOhneSperreHolen(kopf); g != Geladen::Ja) return g;
    d_->gelesen = kopf->bytes();
    d_->termin = GLTyp::TerminKopf::fromBytes(d_->gelesen);
    TerminInWerte(d_->termin, werte);
    // The note; a damaged chain reads as far as it goes (the storage layer says so).
    QList<qint32> bloecke(D::kBlockListe, 0);
    QString text;
    if (d_->termin.PtrTxU > 0) {
        // Entry 1 gives the chain's first block, from which the text is read.
        bloecke[1] = d_->termin.PtrTxU;
        qint32 hoechster = dateien().z5f.letzter;
        if (!zk::ShowMessages(BIBModul01::DB_TextLines(
                1, zk::appointments::kNotizBreite, QString::fromLatin1(zk::appointments::kNotizArt),
                d_->termin.Nr, dateien().z5f.kanal, hoechster, bloecke, text, 32)))
            BIBModul01::Trace1(D::Modul(), QStringLiteral("Notiz von {1} nicht lesbar"), d_->termin.Nr, 2);
    }
    if (!text.isEmpty()) werte.Notiz = text;
    // Keeps what the file gave, even when it is empty and the editor's text was left alone. A
    // later save then sees that the editor differs and writes its text.
    d_->notiz = text;
    return Geladen::Ja;
}

void Zk4TerminKopfLogik::TerminInWerte(const GLTyp::TerminKopf& t, TerminKopfWerte& w) const {
    namespace D = Zk4TerminKopfLogikDetail;
    w.Rahmen = QStringLiteral("Termin  ") + D::R(t.Nr);
    w.Cmb1[0] = t.BStatus;
    w.Cmb1[1] = t.VStatus;
    w.Im[ImADat] = BIBModul01::NumToDate(t.ADat);
    w.Im[ImAZeit] = D::Zeit(t.AZeit);
    w.Im[ImAZei] = t.Zei;
    // Fills the boxes that the table ties to a record field; the rows marked as the logic's own
    // are set one by one around this call.
    KopfBoxen::Lesen(modZk4_01::DokumentKopf(art(), t.toBytes()), TerminKopfFelder::kBoxen, w.Im);
    w.L18 = LaenderName(t.LandID);
    w.Im[ImTDat] = BIBModul01::NumToDate(t.TDat);
    w.Im[ImTZeit] = D::Zeit(t.TZeit);
    w.Im[ImTDauer] = t.TLaenge;
    w.Im[ImTErl] = t.TErl;
    w.Im[ImTTref] = t.TTref;
}

void Zk4TerminKopfLogik::WerteInTermin(const TerminKopfWerte& w, GLTyp::TerminKopf& t) {
    namespace D = Zk4TerminKopfLogikDetail;
    // Each text padded or cut to its field.
    t.BStatus = qint16(w.Cmb1[0]);
    t.VStatus = qint16(w.Cmb1[1]);
    t.ADat = KopfBausteine::Tag(w.Im[ImADat]);
    t.AZeit = D::Zeitzahl(w.Im[ImAZeit]);
    t.Zei = w.Im[ImAZei];
    t.TDat = KopfBausteine::Tag(w.Im[ImTDat]);
    t.TZeit = D::Zeitzahl(w.Im[ImTZeit]);
    t.TLaenge = w.Im[ImTDauer];
    t.TErl = w.Im[ImTErl];
    t.TTref = w.Im[ImTTref];
    // The fields set above must be in `t` before its bytes are taken here: the table's boxes are
    // written into this copy, and the last line replaces `t` by it as a whole.
    modZk4_01::DokumentKopf neu(*modZk4_01::DokumentArtVon(modZk4_01::DokumentArt::Termin), t.toBytes());
    KopfBoxen::Schreiben(neu, TerminKopfFelder::kBoxen, w.Im);
    t = GLTyp::TerminKopf::fromBytes(neu.bytes());
}

// Works in two looks at the record. The first only compares and leaves room for the question and
// the note, both done without the record's lock; the second writes, provided the record is still
// what the first one saw. If it is not, the loop starts over.
Zk4TerminKopfLogik::Gespeichert Zk4TerminKopfLogik::TerminSchreiben(const TerminKopfWerte& werte) {
    namespace D = Zk4TerminKopfLogikDetail;
    if (!geladen() || !offen()) return Gespeichert::Fehler;
    const qint16 kanal = kopfKanal();
    const zk::storage::HeldKey schluessel = D::Schluessel(d_->termin.Nr);
    // Starts from the bytes read, so fields the window does not show keep their values.
    GLTyp::TerminKopf neu = GLTyp::TerminKopf::fromBytes(d_->gelesen);
    WerteInTermin(werte, neu);

    // Has another user written the appointment since this window read it?
    // Looked at under the record's lock; the question comes after it. The
    // write checks under the lock again that the record is still the one
    // looked at: a save by another user in between (while the question
    // stood or the note was written) is looked at and asked about anew.
    qint32 satzNr = pCurrSaNr;
    // Empty at first and so unequal to every record. Example: this window read A and finds B, and
    // the user agrees to overwrite B. If C is stored by the time of the write, the next pass finds
    // C unequal to B and asks again; a record already agreed to is not asked about twice.
    std::optional<QByteArray> bestaetigt;  // the other user's record the user chose to write over
    for (;;) {
        bool anders = false;
        QByteArray gespeichert;
        // The callback returns false in every case, so this call only looks and changes nothing.
        const zk::storage::CheckedChange blick =
            zk::storage::ChangeCheckedRecord(kanal, satzNr, schluessel, [&](QByteArray& satz) {
                gespeichert = satz;
                // Compared over the length of the stored record, in case the kept bytes are
                // longer.
                anders = satz != d_->gelesen.left(satz.size());
                return false;
            });
        if (blick == zk::storage::CheckedChange::Gone) {
            D::FehltMelden(d_->termin.Nr);
            return Gespeichert::Fehlt;
        }
        if (blick == zk::storage::CheckedChange::Failed) return Gespeichert::Fehler;
        if (anders && gespeichert != bestaetigt) {
            if (!D::UeberschreibenFragen(d_->termin.Nr)) {
                // Only the record's position is taken over. `gelesen` stays as it was, so a
                // further save notices the difference and asks again.
                pCurrSaNr = satzNr;
                return Gespeichert::Behalten;
            }
            bestaetigt = gespeichert;
        }
        // The note. Its blocks are shared by every desk that loaded the
        // appointment, and another desk's save may point to them by the time
        // this write comes (it may have looked before ours): a changed note
        // goes into blocks of its own, an unchanged one is not written again.
        // A refusal keeps the old note and the editor's text.
        bool notizOk = true;
        QString text = werte.Notiz;
        // The record whose note pointer counts as the old one: the other user's if it differs,
        // else the one this window read.
        const GLTyp::TerminKopf vorher = GLTyp::TerminKopf::fromBytes(anders ? gespeichert : d_->gelesen);
        // Each branch sets the pointer anew, so a repeated pass carries nothing over from the one
        // before. A note of blanks alone counts as none and stores 0.
        if (zk::QPTrim(text).isEmpty()) {
            neu.PtrTxU = 0;
        } else if (!anders && text == d_->notiz && vorher.PtrTxU > 0) {
            neu.PtrTxU = vorher.PtrTxU;
        } else {
            // Handed over with zeros only, so no existing block is offered for reuse; entry 1 then
            // names the head of the new chain.
            QList<qint32> bloecke(D::kBlockListe, 0);
            qint32 hoechster = dateien().z5f.letzter;
            if (zk::ShowMessages(BIBModul01::DB_TextLines(
                    2, zk::appointments::kNotizBreite, QString::fromLatin1(zk::appointments::kNotizArt),
                    neu.Nr, dateien().z5f.kanal, hoechster, bloecke, text, 32)) &&
                bloecke.value(1) > 0) {
                neu.PtrTxU = bloecke[1];
                // The highest block is taken over only after success; a refused note leaves the
                // shared value alone.
                dateien().z5f.letzter = hoechster;
            } else {
                notizOk = false;
                // The save goes on with the other fields, and the record keeps pointing to the
                // note it had.
                neu.PtrTxU = vorher.PtrTxU;
            }
        }

        const QByteArray bytes = neu.toBytes();
        bool wiederGeaendert = false;
        const zk::storage::CheckedChange c =
            zk::storage::ChangeCheckedRecord(kanal, satzNr, schluessel, [&](QByteArray& satz) {
                // Any difference from the first look, even in a field this window does not show,
                // stops the write.
                if (satz != gespeichert) {
                    wiederGeaendert = true;
                    return false;
                }
                satz = bytes.left(satz.size());
                return true;
            });
        // Only a refusal by the comparison above leads to another pass; other failures leave the
        // loop.
        if (c == zk::storage::CheckedChange::Declined && wiederGeaendert) continue;
        switch (c) {
            case zk::storage::CheckedChange::Written:
                pCurrSaNr = satzNr;
                d_->termin = neu;
                // The bytes just written become the reference, otherwise the next save would take
                // this window's own change for a foreign one.
                d_->gelesen = bytes;
                // After a refused note the old text stays as reference, so the next save finds the
                // editor's text still different and tries to write it again.
                if (notizOk) d_->notiz = zk::QPTrim(werte.Notiz).isEmpty() ? QString() : werte.Notiz;
                return notizOk ? Gespeichert::Ja : Gespeichert::NotizFehler;
            case zk::storage::CheckedChange::Gone: D::FehltMelden(d_->termin.Nr); return Gespeichert::Fehlt;
            case zk::storage::CheckedChange::Declined:
            case zk::storage::CheckedChange::Failed: break;
        }
        // Reached after a failed write; the break inside the switch leaves only the switch.
        break;
    }
    BIBModul01::Trace1(D::Modul(), QStringLiteral("Termin {1} nicht geschrieben"), d_->termin.Nr, 2);
    return Gespeichert::Fehler;
}

Zk4TerminKopfLogik::Gespeichert Zk4TerminKopfLogik::FuerAdressenSpeichern(const TerminKopfWerte& werte) {
    const Gespeichert g = TerminSchreiben(werte);
    // Called whatever the save returned, so the next activation reads the record again.
    NeuLesen();
    return g;
}

bool Zk4TerminKopfLogik::AdresseUebernehmen(qint32 satzNr, TerminKopfWerte& w) {
    namespace D = Zk4TerminKopfLogikDetail;
    ADRV3Cls& a = adressen();
    if (!a.OpenADR(102)) return false;
    a.GetADR(satzNr);
    // Trailing blanks are cut off, so the boxes hold the bare text.
    w.Im[ImKdNr] = D::R(a.Nr());
    w.Im[ImAdr1] = D::R(a.Nam1());
    w.Im[ImAdr2] = D::R(a.Nam2());
    w.Im[ImStr] = D::R(a.Str());
    w.Im[ImPlz] = D::R(a.PLZ());
    w.Im[ImOrt] = D::R(a.Ort());
    w.Im[ImTel] = D::R(a.Tel1());
    w.Im[ImFax] = D::R(a.Fax());
    w.Im[ImLand] = D::R(a.LndKen());
    // Comes after the country box is filled, because the name is looked up by that code.
    w.L18 = LaenderName(w.Im[ImLand]);
    a.CloseADR();
    return true;
}

bool Zk4TerminKopfLogik::NummerGetippt(const QString& alt, TerminKopfWerte& w) {
    const QString text = w.Im[ImKdNr];
    // An unchanged number takes nothing over, so address lines the user corrected by hand survive
    // merely passing through the box.
    if (zk::QPTrim(text).isEmpty() || text == alt) return false;
    const qint32 satzNr = modZk4_01::AdresseVorhanden(text);
    if (satzNr <= 0) return false;
    return AdresseUebernehmen(satzNr, w);
}

bool Zk4TerminKopfLogik::FeldLeeren(int im, TerminKopfWerte& w) {
    if (im != ImLand) return false;
    w.Im[ImLand].clear();
    w.L18.clear();
    return true;
}

// The contact person and the country fall under `Anderes`, although they belong to the orderer's
// frame.
Zk4TerminKopfLogik::Fokus Zk4TerminKopfLogik::FokusVon(int im) {
    switch (im) {
        case -1: return Fokus::Notiz;
        case ImADat:
        case ImTDat: return Fokus::Datum;
        case ImKdNr:
        case ImAdr1:
        case ImAdr2:
        case ImStr:
        case ImPlz:
        case ImOrt:
        case ImTel:
        case ImFax: return Fokus::Adresse;
        default: return Fokus::Anderes;
    }
}

Zk4TerminKopfLogik::Zustand Zk4TerminKopfLogik::ZustandVon(Fokus f) {
    Zustand z;
    // This pattern holds for the date boxes and all others; the address and note cases replace it.
    // A caption not set here stays empty, which leaves the menu's text as it is.
    z.muster = QStringLiteral("00|11|00|1");
    switch (f) {
        case Fokus::Datum: z.menBA0 = true; break;
        case Fokus::Adresse:
            z.muster = QStringLiteral("11|11|00|1");
            z.menBA0 = z.menBA1 = true;
            z.menBA0Caption = QStringLiteral("Adressen nach &Nummern suchen");
            break;
        case Fokus::Notiz:
            z.muster = QStringLiteral("10|00|11|1");
            z.menBA0 = true;
            z.menBA0Caption = QStringLiteral("Textbausteine nach &Nummern suchen");
            break;
        case Fokus::Anderes: break;
    }
    return z;
}
