#include "deliverynotes/core/Zk4LiefToRechLogik.h"

#include "addresses/core/ADRV3Cls.h"
#include "base/core/CurrentProject.h"
#include "base/core/ProgramIdentity.h"
#include "base/core/QuickPak.h"
#include "base/core/TextCatalogue.h"
#include "base/platform/Interaction.h"
#include "base/records/DocumentRecords.h"
#include "base/storage/ChannelIo.h"
#include "deliverynotes/core/LiefToRechJournal.h"
#include "deliverynotes/core/LiefToRechSperre.h"
#include "documents/core/LeereErsteRechnung.h"
#include "documents/core/VerrechnungsJournal.h"
#include "pricelist/core/clsZk4PreisGrLa.h"
#include "printengine/core/PrintEngine.h"

Zk4LiefToRechLogik::Zk4LiefToRechLogik()
    : preise_(std::make_unique<clsZk4PreisGrLa>()), adressen_(std::make_unique<ADRV3Cls>()) {}

Zk4LiefToRechLogik::~Zk4LiefToRechLogik() {
    lief_.schliessen();
    rech_.schliessen();
    folge_.schliessen();
    // Also after a failed opening: the register may have opened one of its files.
    if (adressenVersucht_) adressen_->CloseADR();
}

bool Zk4LiefToRechLogik::Oeffnen() {
    const QString p = zk::currentProject().gProjekt;
    if (!rech_.oeffnen(p + QStringLiteral(".Z5R"), 100) || !folge_.oeffnen(p + QStringLiteral(".Z5F"), 200) ||
        !lief_.oeffnen(p + QStringLiteral(".Z5L"), 100))
        return false;
    adressenVersucht_ = true;
    return adressen_->OpenADR(102);
}

QString Zk4LiefToRechLogik::Vorschlag() const {
    // The empty first invoice of the list's gate: the run's first invoice takes its place.
    if (const auto erste = modZk4_01::LeereErsteRechnung::Finden(rech_.nr)) return erste->nummer;
    QByteArray b;
    QString nr;
    if (rech_.letzter >= 1 && zk::storage::GetRecord(rech_.nr, rech_.letzter, b).ok())
        nr = zk::QPTrim(GLTyp::RechnungKopf::fromBytes(b).Nr);
    if (nr.isEmpty()) nr = QStringLiteral("0000");
    return zk::QPTrim(zk::Sequence(nr));
}

zk::deliverynotes::LaufErgebnis Zk4LiefToRechLogik::Ausfuehren(zk::grid::GridModel& grid,
                                                               const zk::deliverynotes::UebernahmeOptionen& o,
                                                               const QString& nummer,
                                                               zk::Interaction& fragen) {
    namespace L = zk::deliverynotes;
    L::RechnungsDateien d{rech_.nr, rech_.letzter, folge_.nr, folge_.letzter, lief_.nr, lief_.letzter};
    // What a run that ended early left is settled first, so that its notes
    // count as invoiced; until then no invoice is made.
    const QString p = zk::currentProject().gProjekt;
    const QString stamm = p + QStringLiteral(".Z5L");
    const auto abbruch = [&fragen](const QString& text) {
        fragen.messageBox({text, QStringLiteral("Achtung"), zk::MsgStyle::vbExclamation});
        L::LaufErgebnis e;
        e.fehler = true;
        return e;
    };
    // One run per project at a time: a second desk collects no note the first one bills.
    const L::LiefToRechSperre sperre(stamm, zk::programIdentity().glUsr);
    if (sperre.stand() == L::LiefToRechSperre::Stand::Belegt) return abbruch(sperre.Meldung());
    if (sperre.stand() == L::LiefToRechSperre::Stand::Fehler) return abbruch(zk::Txt(99007));
    if (const modZk4_01::JournalNachtrag n = L::LiefToRechNachtragen(stamm, d); !n)
        return abbruch(n.Meldung(zk::Txt(99006)));
    const std::unique_ptr<modZk4_01::VerrechnungsJournal> journal =
        modZk4_01::VerrechnungsJournal::Anlegen(stamm);
    if (!journal) return abbruch(zk::Txt(99007));
    preise_->OpenPreisGrundlagen();
    L::RechnungsLauf lauf{d,        o,      nummer,        *adressen_,
                          *preise_, fragen, journal.get(), p + QStringLiteral(".Z5R")};
    zk::print::PrintEngine pp;
    L::LaufErgebnis e =
        o.detail ? L::RechnungenDetailliert(grid, lauf, pp) : L::RechnungenMitGruppensummen(grid, lauf, pp);
    // With a note left unmarked the journal stays, and the next run marks it.
    if (e.unmarkiert.isEmpty()) (void)journal->Abschliessen();
    return e;
}
