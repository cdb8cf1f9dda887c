// The create and delete commands of the delivery-note list and the header
// read every command shares, over the header file steps every simple
// document list shares.
#include "deliverynotes/core/LieferscheinBefehle.h"

#include "base/core/QuickPak.h"
#include "base/core/TextUtil.h"
#include "base/storage/ChannelIo.h"
#include "documents/core/DokumentArten.h"
#include "documents/core/KopfDefaults.h"

namespace zk::deliverynotes {

namespace LieferscheinBefehleDetail {

// Built on the first call and kept until the program ends, so the reference stays valid for every
// steps object that gets it.
const zk::KopfDateiArt& Art() {
    static const zk::KopfDateiArt art{104,
                                      GLTyp::LieferscheinKopf::kSize,
                                      QStringLiteral("Lieferscheinnummer"),
                                      QStringLiteral("LieferscheinBefehle"),
                                      false,
                                      modZk4_01::DokumentArtVon(modZk4_01::DokumentArt::Lieferschein)};
    return art;
}

}  // namespace LieferscheinBefehleDetail

LieferscheinBefehle::LieferscheinBefehle(LieferscheinDateien& dateien, BefehlsUmgebung umgebung)
    : dateien_(dateien), umgebung_(std::move(umgebung)) {}

// Made anew for each call, so the steps work with the channel, path and last record number that
// dateien_ holds at that moment.
zk::KopfDateiSchritte LieferscheinBefehle::schritte() const {
    return {LieferscheinBefehleDetail::Art(), umgebung_, dateien_.kopfKanal, dateien_.kopfPfad(),
            dateien_.letzter};
}

bool LieferscheinBefehle::KopfLesen(ListenZeile& zeile, GLTyp::LieferscheinKopf& kopf) const {
    QByteArray satz;
    // On failure `kopf` stays as the caller passed it.
    if (!schritte().Lesen(zeile, satz, QStringLiteral("KopfLesen"))) return false;
    kopf = GLTyp::LieferscheinKopf::fromBytes(satz);
    return true;
}

QString LieferscheinBefehle::NummerVorschlag() const {
    // The shared steps handle headers as plain bytes, so the caller supplies the way to get the
    // number out of one.
    return schritte().NummerVorschlag(
        [](const QByteArray& satz) { return GLTyp::LieferscheinKopf::fromBytes(satz).Nr; });
}

// The order matters: the source note is read before the number is asked for, so a note that
// another desk adds while the question is open does not change the address block. Nothing is
// inserted until the number is accepted and `fuellen` has agreed.
AnlegenErgebnis LieferscheinBefehle::LieferscheinAnlegen(const zk::KopfFuellen& fuellen) {
    AnlegenErgebnis ergebnis;
    // The source of block A: the note with the highest number as the command begins.
    schritte().LetztenLesen();
    std::optional<GLTyp::LieferscheinKopf> quelle;
    // With no note in the file, or when the read fails, `quelle` stays empty and the new note is
    // created without an address block.
    if (dateien_.letzter >= modZk4_01::kErsterDokumentSatz) {
        QByteArray satz;
        if (zk::storage::GetRecord(dateien_.kopfKanal, dateien_.letzter, satz).ok())
            quelle = GLTyp::LieferscheinKopf::fromBytes(satz);
    }
    const std::optional<QString> nummer =
        FreieNummer(QStringLiteral("Lieferschein anlegen"), NummerVorschlag(), ergebnis);
    // No usable number: the result goes back as FreieNummer left it.
    if (!nummer) return ergebnis;
    const modZk4_01::DokumentArtInfo& art = *modZk4_01::DokumentArtVon(modZk4_01::DokumentArt::Lieferschein);
    // The blank header is built by the routine for all document kinds and reread here as a
    // delivery-note header, so its fields can be set by name.
    GLTyp::LieferscheinKopf kopf =
        GLTyp::LieferscheinKopf::fromBytes(modZk4_01::NeuerDokumentKopf(art, *nummer).bytes());
    kopf.Dat = heute();
    if (quelle) {
        kopf.AKdNr = quelle->AKdNr;
        kopf.AAdr1 = quelle->AAdr1;
        kopf.AAdr2 = quelle->AAdr2;
        kopf.AAdr3 = quelle->AAdr3;
        kopf.AStr = quelle->AStr;
        kopf.APlz = quelle->APlz;
        kopf.AOrt1 = quelle->AOrt1;
        kopf.AOrt2 = quelle->AOrt2;
    }
    // Packed only after date and address are set, so `fuellen` sees them and its changes to the
    // bytes are what gets inserted. If it returns false, the command ends with no note written; an
    // empty `fuellen` is skipped.
    QByteArray bytes = kopf.toBytes();
    if (fuellen && !fuellen(bytes)) return ergebnis;
    Einfuegen(*nummer, bytes, ergebnis);
    return ergebnis;
}

// Both questions are handed over because the choice between one note and the marked ones is made
// inside Loeschen. The first names the active row's number, trimmed of its filling blanks so that
// the closing quote mark follows it directly.
LoeschErgebnis LieferscheinBefehle::LieferscheineLoeschen(const ListenZeile& aktiv,
                                                          const std::vector<ListenZeile>& markiert) {
    return schritte().Loeschen(aktiv, markiert,
                               QStringLiteral("Wollen Sie den Lieferschein ´") + zk::QPRTrim(aktiv.nummer) +
                                   QStringLiteral("´ wirklich löschen?"),
                               QStringLiteral("Wollen Sie die markierten Lieferscheine wirklich löschen?"));
}

}  // namespace zk::deliverynotes
