/*
 * Carries one delivery note's header between its record and the window's boxes. A load keeps two
 * snapshots in `z_`, the record's bytes and the box texts made from them, and a save compares with
 * both to find what the user changed. A load must therefore come before a save, and a written save
 * renews both snapshots for the next one. Address takeover and the emptying of boxes alter just
 * the window's values, which reach the file with the next save. The invoice pick list stands apart
 * and opens its own file.
 */
#include "deliverynotes/core/Zk4LiefKopfLogik.h"

#include <QFileInfo>

#include "addresses/core/ADRV3Cls.h"
#include "base/core/AnsiCodec.h"
#include "base/core/CurrentProject.h"
#include "base/core/QuickPak.h"
#include "base/core/TextCatalogue.h"
#include "base/core/TextUtil.h"
#include "base/diag/Trace.h"
#include "base/platform/Interaction.h"
#include "base/storage/ChannelIo.h"
#include "base/storage/RecordCheck.h"
#include "base/storage/RecordFileStore.h"
#include "documents/core/DokumentArten.h"
#include "documents/core/DokumentKopf.h"
#include "documents/core/KopfAbgleich.h"
#include "documents/core/KopfBausteine.h"
#include "documents/core/KopfNachNummer.h"
#include "documents/core/ListenSuche.h"

namespace Zk4LiefKopfLogikDetail {

using L = Zk4LiefKopfLogik;
// The number fills the first 10 bytes of the record; KopfSchreiben pads and cuts its search key to
// this width.
constexpr int kNrLaenge = 10;

QString R(const QString& s) { return KopfBausteine::Rechts(s); }

void FehltMelden(const QString& nummer) {
    KopfBausteine::FehltMelden(QStringLiteral("Der Lieferschein"), nummer);
}

// `basis` with the fields of the boxes the user changed (`werte` against
// `gezeigt`) as the window's values make them; every other byte as read.
QByteArray Geaendert(const QByteArray& basis, const LiefKopfWerte& gezeigt, const LiefKopfWerte& werte) {
    GLTyp::LieferscheinKopf k = GLTyp::LieferscheinKopf::fromBytes(basis);
    // All boxes go into a scratch copy first, so each field gets its padding from the record's own
    // writer. If just the date box differs, only the bytes of "Dat" are then copied into `mein`.
    L::WerteInKopf(werte, k);
    const QByteArray alle = k.toBytes();
    QByteArray mein = basis;
    for (int im = 0; im < LiefKopfWerte::kEingaben; ++im) {
        if (werte.Im[size_t(im)] == gezeigt.Im[size_t(im)]) continue;
        // The dereference needs every field name in kBoxen to exist in kFields.
        const GLTyp::FieldInfo& f =
            *GLTyp::FindField(GLTyp::LieferscheinKopf::kFields, LiefKopfFelder::kBoxen[size_t(im)].feld);
        if (f.offset + f.width <= mein.size()) mein.replace(f.offset, f.width, alle.mid(f.offset, f.width));
    }
    return mein;
}

// "No" is the default button, so pressing Enter at once does not overwrite the other desk's entry.
bool UeberschreibenFragen(const QString& nummer) {
    return zk::Interaction::current().messageBox(
               {zk::Txt(99095).replace(QStringLiteral("{1}"), zk::QPRTrim(nummer)), QStringLiteral("Achtung"),
                zk::MsgStyle::vbYesNo | zk::MsgStyle::vbExclamation | zk::MsgStyle::vbDefaultButton2}) ==
           zk::MsgAnswer::vbYes;
}

}  // namespace Zk4LiefKopfLogikDetail

// The two members belong together: `gezeigt` decides which boxes count as changed, `gelesen` is
// the state that the record in the file is compared with. Replacing one without the other would
// make a later save misjudge the changes.
struct Zk4LiefKopfLogik::Zustand {
    QByteArray gelesen;     // the record as last read or written
    LiefKopfWerte gezeigt;  // the boxes as the window filled them from it
};

Zk4LiefKopfLogik::Zk4LiefKopfLogik()
    : KopfLogikOhneSperre(modZk4_01::DokumentArt::Lieferschein, QStringLiteral("Zk4LiefKopfLogik"),
                          QStringLiteral("Lieferschein"), zk::Txt(99096)),
      z_(std::make_unique<Zustand>()) {}
// Defined here because the unique_ptr can delete Zustand only where that type is complete.
Zk4LiefKopfLogik::~Zk4LiefKopfLogik() = default;

// The country codes lie outside the two runs of eight and are tested on their own: 9 gives A, 21
// gives E, and 20, the invoice number, gives nothing.
std::optional<Zk4LiefKopfLogik::Block> Zk4LiefKopfLogik::BlockVon(int im) {
    if ((im >= ImAKdNr && im <= ImAOrt2) || im == ImALandID) return Block::A;
    if ((im >= ImEKdNr && im <= ImEOrt2) || im == ImELandID) return Block::E;
    return std::nullopt;
}

Zk4LiefKopfLogik::Geladen Zk4LiefKopfLogik::aktivieren(LiefKopfWerte& werte) {
    return Aktivieren([&] { return KopfLesen(werte); });
}

Zk4LiefKopfLogik::Geladen Zk4LiefKopfLogik::KopfLesen(LiefKopfWerte& werte) {
    std::optional<modZk4_01::DokumentKopf> kopf;
    // On any other result `werte` and both snapshots stay as they were.
    if (const Geladen g = KopfOhneSperreHolen(kopf); g != Geladen::Ja) return g;
    const GLTyp::LieferscheinKopf k = GLTyp::LieferscheinKopf::fromBytes(kopf->bytes());
    z_->gelesen = kopf->bytes();
    KopfInWerte(k, werte);
    // Copied after the boxes are filled, so a text that merely looks different from the stored
    // field does not count as a change.
    z_->gezeigt = werte;
    return Geladen::Ja;
}

void Zk4LiefKopfLogik::KopfInWerte(const GLTyp::LieferscheinKopf& k, LiefKopfWerte& w) const {
    namespace D = Zk4LiefKopfLogikDetail;
    w.L1 = k.Nr;
    KopfBoxen::Lesen(modZk4_01::DokumentKopf(art(), k.toBytes()), LiefKopfFelder::kBoxen, w.Im);
    w.L18 = LaenderName(k.ALandID);
    w.L16 = LaenderName(k.ELandID);
}

void Zk4LiefKopfLogik::WerteInKopf(const LiefKopfWerte& w, GLTyp::LieferscheinKopf& k) {
    // Each text padded or cut to its field.
    modZk4_01::DokumentKopf neu(*modZk4_01::DokumentArtVon(modZk4_01::DokumentArt::Lieferschein),
                                k.toBytes());
    // `neu` starts from the bytes of `k`, so fields without a box pass through unchanged.
    KopfBoxen::Schreiben(neu, LiefKopfFelder::kBoxen, w.Im);
    k = GLTyp::LieferscheinKopf::fromBytes(neu.bytes());
}

Zk4LiefKopfLogik::Gespeichert Zk4LiefKopfLogik::KopfSchreiben(const LiefKopfWerte& werte) {
    namespace D = Zk4LiefKopfLogikDetail;
    // Nothing loaded counts like a cancelled window: without the snapshots there is nothing to
    // compare with.
    if (!SpeichernJN || !geladen()) return Gespeichert::Nicht;
    if (!offen()) return Gespeichert::Fehler;
    // Only the boxes the user changed go into the record as it stands now,
    // found by its number wherever other desks moved it; a field another
    // desk changed too is the user's choice.
    const zk::storage::HeldKey schluessel{
        zk::ToAnsi(BIBModul01::PadRight(nummer(), D::kNrLaenge)).left(D::kNrLaenge), 0, D::kNrLaenge};
    // A working copy: pCurrSaNr takes the new position only after Written or Declined and keeps
    // the old one when the note is gone or the write failed.
    qint32 satzNr = pCurrSaNr;
    QByteArray geschrieben;
    // Three states meet here: the record as read, the same with the user's changes, and the record
    // now in the file. If the user changed "Vers" and another desk set "ReNr", both changes stay;
    // the question comes only when both changed the same field.
    const zk::storage::CheckedChange c = KopfAbgleich::Schreiben(
        kopfKanal(), satzNr, schluessel, GLTyp::LieferscheinKopf::kFields, z_->gelesen,
        D::Geaendert(z_->gelesen, z_->gezeigt, werte), [&] { return D::UeberschreibenFragen(nummer()); },
        geschrieben);
    if (c == zk::storage::CheckedChange::Written) {
        // A later save compares with what this one left.
        z_->gelesen = geschrieben;
        z_->gezeigt = werte;
    }
    switch (c) {
        case zk::storage::CheckedChange::Written:
        // Declined also ends in Ja, but the snapshots were not renewed, so another save still sees
        // these boxes as changed.
        case zk::storage::CheckedChange::Declined: pCurrSaNr = satzNr; return Gespeichert::Ja;
        case zk::storage::CheckedChange::Gone: D::FehltMelden(nummer()); return Gespeichert::Fehlt;
        case zk::storage::CheckedChange::Failed: break;
    }
    BIBModul01::Trace1(QStringLiteral("Zk4LiefKopfLogik"),
                       QStringLiteral("Lieferschein {1} nicht geschrieben"), nummer(), 2);
    return Gespeichert::Fehler;
}

bool Zk4LiefKopfLogik::AdresseUebernehmen(qint32 satzNr, Block b, LiefKopfWerte& w) {
    namespace D = Zk4LiefKopfLogikDetail;
    ADRV3Cls& a = adressen();
    if (!a.OpenADR(102)) return false;
    a.GetADR(satzNr);
    // Both blocks list their eight boxes in the same order, so one offset serves both: basis + 5
    // is 17 (ImEPlz) for E and 9 (ImAPlz) for A. Reordering the enum would put texts into the
    // wrong boxes.
    const int basis = b == Block::E ? ImEKdNr : ImAKdNr;
    w.Im[basis] = D::R(a.Nr());
    w.Im[basis + 1] = D::R(a.Nam1());
    w.Im[basis + 2] = D::R(a.Nam2());
    // Emptied so that no line of the previous address stays under the new one.
    w.Im[basis + 3] = QString();
    w.Im[basis + 4] = D::R(a.Str());
    w.Im[basis + 5] = D::R(a.PLZ());
    w.Im[basis + 6] = D::R(a.Ort());
    w.Im[basis + 7] = QString();
    const QString land = D::R(a.LndKen());
    (b == Block::E ? w.Im[ImELandID] : w.Im[ImALandID]) = land;
    (b == Block::E ? w.L16 : w.L18) = LaenderName(land);
    a.CloseADR();
    return true;
}

bool Zk4LiefKopfLogik::NummerGetippt(Block b, const QString& alt, LiefKopfWerte& w) {
    const QString text = w.Im[b == Block::E ? ImEKdNr : ImAKdNr];
    // An unchanged number must not fetch the address again, as that would overwrite lines the user
    // edited by hand.
    if (text == alt || zk::QPTrim(text).isEmpty()) return false;
    const qint32 satzNr = modZk4_01::AdresseVorhanden(text);
    if (satzNr <= 0) return false;
    return AdresseUebernehmen(satzNr, b, w);
}

bool Zk4LiefKopfLogik::FeldLeeren(int im, LiefKopfWerte& w) {
    switch (im) {
        case ImReNr: w.Im[ImReNr].clear(); return true;
        // The name label is derived from the code and has to go with it.
        case ImELandID:
            w.Im[ImELandID].clear();
            w.L16.clear();
            return true;
        case ImALandID:
            w.Im[ImALandID].clear();
            w.L18.clear();
            return true;
        default: return false;
    }
}

QList<QStringList> Zk4LiefKopfLogik::RechnungsTabelle() {
    QList<QStringList> tabelle;
    QString pfad = zk::currentProject().gProjekt + QStringLiteral(".Z5R");
    qint16 kanal = 0;
    qint32 letzter = 0;
    bool warOffen = false;
    // A project without its invoice file has no invoice to pick.
    if (QFileInfo(pfad).size() <= 0 || !BIBModul01::DB_Open(pfad, 102, kanal, letzter, warOffen))
        return tabelle;
    for (qint32 r = modZk4_01::kErsterDokumentSatz; r <= letzter; ++r) {
        QByteArray satz;
        // An unreadable record ends the list; the rows collected so far are kept and the channel
        // is still closed below.
        if (!zk::storage::GetRecord(kanal, r, satz).ok()) break;
        const GLTyp::RechnungKopf k = GLTyp::RechnungKopf::fromBytes(satz);
        tabelle.push_back({k.Nr, k.Tit});
    }
    BIBModul01::DB_Close(kanal, warOffen);
    return tabelle;
}
