// The create, copy and delete commands of the appointment list over the
// header file steps every simple document list shares.
#include "appointments/core/TerminBefehle.h"

#include "base/core/ProgramIdentity.h"
#include "base/core/QuickPak.h"
#include "base/core/TextUtil.h"
#include "base/platform/Interaction.h"
#include "base/platform/Registry.h"
#include "base/storage/ChainTexts.h"
#include "documents/core/DokumentArten.h"
#include "documents/core/KopfDefaults.h"

namespace zk::appointments {

namespace TerminBefehleDetail {

// Width to which TerminKopieren pads the new number before the note chain and the record take it;
// "0002" is filled up on the right to ten characters.
constexpr int kNrLaenge = 10;

// Built at the first call and kept until the program ends, so the reference can be handed to each
// KopfDateiSchritte without a question of lifetime.
const zk::KopfDateiArt& Art() {
    static const zk::KopfDateiArt art{105,
                                      GLTyp::TerminKopf::kSize,
                                      QStringLiteral("Auftragsnummer"),
                                      QStringLiteral("TerminBefehle"),
                                      true,
                                      modZk4_01::DokumentArtVon(modZk4_01::DokumentArt::Termin)};
    return art;
}

}  // namespace TerminBefehleDetail

TerminBefehle::TerminBefehle(TerminDateien& dateien, BefehlsUmgebung umgebung)
    : dateien_(dateien), umgebung_(std::move(umgebung)) {}

// Built anew for each command from the channel, path and last record number that dateien_ holds at
// that moment. A file the window has opened since the last command is therefore picked up without
// further notice.
zk::KopfDateiSchritte TerminBefehle::schritte() const {
    return {TerminBefehleDetail::Art(), umgebung_, dateien_.kopfKanal, dateien_.kopfPfad(), dateien_.letzter};
}

// `termin` is filled only after a successful checked read; on false it keeps what the caller had
// in it.
bool TerminBefehle::TerminLesen(ListenZeile& zeile, GLTyp::TerminKopf& termin) const {
    QByteArray satz;
    if (!schritte().Lesen(zeile, satz, QStringLiteral("TerminLesen"))) return false;
    termin = GLTyp::TerminKopf::fromBytes(satz);
    return true;
}

// The shared steps know records only as bytes, so the lambda takes the number field out of the
// record for them.
QString TerminBefehle::NummerVorschlag() const {
    return schritte().NummerVorschlag(
        [](const QByteArray& satz) { return GLTyp::TerminKopf::fromBytes(satz).Nr; });
}

// The number is settled first, then the default header is built for it, completed and inserted.
// Leaving at the number or in `fuellen` returns before Einfuegen, so the header file gets no
// record.
AnlegenErgebnis TerminBefehle::TerminAnlegen(const zk::KopfFuellen& fuellen) {
    AnlegenErgebnis ergebnis;
    zk::KopfDateiSchritte s = schritte();
    const std::optional<QString> nummer =
        s.FreieNummer(QStringLiteral("Auftrag anlegen"), NummerVorschlag(), ergebnis);
    if (!nummer) return ergebnis;
    const modZk4_01::DokumentArtInfo& art = *modZk4_01::DokumentArtVon(modZk4_01::DokumentArt::Termin);
    GLTyp::TerminKopf termin =
        GLTyp::TerminKopf::fromBytes(modZk4_01::NeuerDokumentKopf(art, *nummer).bytes());
    termin.ADat = s.heute();
    QByteArray bytes = termin.toBytes();
    // `fuellen` changes the record's bytes in place, and exactly these bytes are inserted. An
    // empty function is skipped; one that returns false drops the new appointment.
    if (fuellen && !fuellen(bytes)) return ergebnis;
    s.Einfuegen(*nummer, bytes, ergebnis);
    return ergebnis;
}

KopieErgebnis TerminBefehle::TerminKopieren(const ListenZeile& quelle) {
    namespace D = TerminBefehleDetail;
    KopieErgebnis ergebnis;
    // TerminLesen may move the record number of the row it gets, so it works on a copy and the
    // caller's row stays as it was.
    ListenZeile q = quelle;
    GLTyp::TerminKopf termin;
    if (!TerminLesen(q, termin)) return ergebnis;
    zk::KopfDateiSchritte s = schritte();
    const std::optional<QString> nummer =
        s.FreieNummer(QStringLiteral("Auftrag ´") + zk::QPRTrim(quelle.nummer) + QStringLiteral("´ kopieren"),
                      NummerVorschlag(), ergebnis.neu);
    if (!nummer) return ergebnis;
    // Kept before Nr is overwritten: the chain copy needs the source's number as well as the new
    // one.
    const QString quellNr = termin.Nr;
    termin.Nr = BIBModul01::PadRight(*nummer, D::kNrLaenge);
    termin.ADat = s.heute();
    termin.Zei = BIBModul01::PadRight(
        BIBModul01::Reg_GetValue(BIBModul01::HKEY_CURRENT_USER, zk::programIdentity().gProgramKey,
                                 QStringLiteral("ZkZei"), QString())
            .toString(),
        20);
    // The note first: a failed copy leaves no appointment behind.
    if (termin.PtrTxU > 0) {
        QString art = QString::fromLatin1(kNotizArt);
        // Source and target are the same chain file. The source side gets copies, so dateien_ can
        // change only through the target arguments.
        qint16 quellKanal = dateien_.folgeKanal;
        qint32 quellHoechster = dateien_.hoechster;
        if (!zk::ShowMessages(BIBModul01::DB_FolgedatenKopieren(
                termin.PtrTxU, kNotizBreite, art, kNotizZeilen, quellNr, quellKanal, quellHoechster,
                termin.Nr, dateien_.folgeKanal, dateien_.hoechster)))
            return ergebnis;
    } else {
        // Zero or a negative pointer means no note; the copy stores it uniformly as 0.
        termin.PtrTxU = 0;
    }
    s.Einfuegen(*nummer, termin.toBytes(), ergebnis.neu);
    // Reaching this point is not enough: the copy counts as made only when the insertion itself
    // reports a new record.
    ergebnis.kopiert = ergebnis.neu.angelegt();
    return ergebnis;
}

LoeschErgebnis TerminBefehle::TermineLoeschen(const ListenZeile& aktiv,
                                              const std::vector<ListenZeile>& markiert) {
    return schritte().Loeschen(aktiv, markiert,
                               QStringLiteral("Wollen Sie den Auftrag ´") + zk::QPRTrim(aktiv.nummer) +
                                   QStringLiteral("´ wirklich löschen?"),
                               QStringLiteral("Wollen Sie die markierten Aufträge wirklich löschen?"));
}

}  // namespace zk::appointments
