// The in-memory exchange library.
#include "a2063/library/MemoryExchangeLibrary.h"

#include <QFileInfo>

#include "a2063/library/AbfComFieldOps.h"
#include "base/diag/Trace.h"

namespace zk::a2063 {

// The pointer leads into the map: it holds until the entry is removed, and a later `ablegen` under
// the same name changes what it shows.
const MemoryExchangeStore::Datei* MemoryExchangeStore::datei(const QString& name) const {
    const auto it = dateien_.find(schluessel(name));
    return it == dateien_.end() ? nullptr : &it->second;
}

// Gives all spellings of the exchange file's extension one key: "a.xplv" and "a.Xplv" both become
// "a.XPLV". The rest of the name keeps its case, and other names are taken exactly as given.
QString MemoryExchangeStore::schluessel(const QString& name) {
    const QFileInfo info(name);
    if (info.suffix().compare(u"xplv", Qt::CaseInsensitive) == 0)
        return name.left(name.size() - info.suffix().size()) + QStringLiteral("XPLV");
    return name;
}

MemoryExchangeLibrary::MemoryExchangeLibrary(std::shared_ptr<MemoryExchangeStore> store)
    : store_(std::move(store)) {}

MemoryExchangeLibrary::~MemoryExchangeLibrary() {
    // A failure still due would make the close return early and leave the hold counted in the
    // store, which other library objects may go on using.
    fehler_ = Fehlerstelle::Keine;
    const AbfComStatus s = XPlvClose();
    if (!s.ok())
        BIBModul01::Trace1(QStringLiteral("MemoryExchangeLibrary"), QStringLiteral("XPlvClose: {1}"),
                           s.beschreibung, 1);
}

// `NaechsterAufruf` strikes at whichever call comes first, the other kinds only at their own
// place. Callers passing `Keine` can therefore fail only through `NaechsterAufruf`.
bool MemoryExchangeLibrary::faellig(Fehlerstelle stelle) {
    if (fehler_ == Fehlerstelle::NaechsterAufruf || (fehler_ == stelle && stelle != Fehlerstelle::Keine)) {
        fehler_ = Fehlerstelle::Keine;
        return true;
    }
    return false;
}

AbfComStatus MemoryExchangeLibrary::XPlvOpen(const QString& datei, qint32 zugriff, qint32 freigabe) {
    if (faellig(Fehlerstelle::Keine))
        return AbfComStatus::fehler(kFehlerAllgemein, QStringLiteral("Testfehler"));
    if (zugriff < kXPlvLesen || zugriff > kXPlvLesenSchreiben ||
        (freigabe != kXPlvExklusiv && freigabe != kXPlvGeteilt))
        return AbfComStatus::fehler(kFehlerArgument,
                                    QStringLiteral("Ungültiger Zugriff auf '%1'.").arg(datei));
    // The object holds one file at a time. The old hold is given up before the new one is tried,
    // so an open refused as in use leaves no file open. This close also counts in `closes_`.
    if (const AbfComStatus s = XPlvClose(); !s.ok()) return s;
    MemoryExchangeStore::Halter& h = store_->halter(datei);
    // An exclusive hold tolerates no other, a shared one only other shared ones: with `geteilt` at
    // 2 an exclusive open is refused, while a further shared open makes it 3.
    if (h.exklusiv > 0 || (freigabe == kXPlvExklusiv && h.geteilt > 0))
        return AbfComStatus::fehler(
            kFehlerInBenutzung,
            QStringLiteral("Die Datei '%1' wird von einem anderen Programm verwendet.").arg(datei));
    (freigabe == kXPlvExklusiv ? h.exklusiv : h.geteilt) += 1;
    datei_ = datei;
    zugriff_ = zugriff;
    freigabe_ = freigabe;
    return {};
}

AbfComStatus MemoryExchangeLibrary::XPlvLoad(std::shared_ptr<AbfComPhase>& phase) {
    // Cleared first, so the caller never keeps an older phase after a failure.
    phase = nullptr;
    if (faellig(Fehlerstelle::Laden))
        return AbfComStatus::fehler(kFehlerAllgemein, QStringLiteral("Testfehler"));
    if (datei_.isEmpty())
        return AbfComStatus::fehler(kFehlerNichtGeoeffnet, QStringLiteral("Keine Datei geöffnet."));
    if (zugriff_ == kXPlvSchreiben)
        return AbfComStatus::fehler(kFehlerArgument,
                                    QStringLiteral("Die Datei ist nicht zum Lesen geöffnet."));
    const MemoryExchangeStore::Datei* d = store_->datei(datei_);
    // A missing or empty file is no failure: the status is good and `phase` stays Nothing, which
    // callers have to test.
    if (!d || !d->phase) return {};
    // The caller gets its own copy, so changes to it reach the store only by saving.
    phase = std::make_shared<AbfComPhase>(TiefeKopie(*d->phase));
    return {};
}

AbfComStatus MemoryExchangeLibrary::XPlvSave(const AbfComPhase& phase) {
    if (faellig(Fehlerstelle::Keine))
        return AbfComStatus::fehler(kFehlerAllgemein, QStringLiteral("Testfehler"));
    return xplvSchreiben(datei_, zugriff_, phase);
}

AbfComStatus MemoryExchangeLibrary::XPlvClose() {
    ++closes_;
    // Returns before anything is released: file and hold stay, and a later close can still give
    // them back.
    if (faellig(Fehlerstelle::Keine))
        return AbfComStatus::fehler(kFehlerAllgemein, QStringLiteral("Testfehler"));
    if (datei_.isEmpty()) return {};
    // The share mode remembered from the open decides which counter goes down, so the two must be
    // set and used as a pair.
    MemoryExchangeStore::Halter& h = store_->halter(datei_);
    (freigabe_ == kXPlvExklusiv ? h.exklusiv : h.geteilt) -= 1;
    datei_.clear();
    return {};
}

AbfComStatus MemoryExchangeLibrary::lesen(const QString& datei, TraegerArt art, AbfComPhase& phase,
                                          AbfComValidationResults& ergebnis) {
    if (faellig(Fehlerstelle::Laden))
        return AbfComStatus::fehler(kFehlerAllgemein, QStringLiteral("Testfehler"));
    const MemoryExchangeStore::Datei* d = store_->datei(datei);
    if (!d)
        return AbfComStatus::fehler(kFehlerAllgemein,
                                    QStringLiteral("Die Datei '%1' gibt es nicht.").arg(datei));
    // A file of another kind, or an empty one, is a finding in `ergebnis` and not a failed call:
    // the status is good and `phase` is left untouched.
    if (d->art != art || !d->phase) {
        ergebnis.add(ergebnis.XsdMeldungen, 0,
                     QStringLiteral("Die Datei ist keine %1-Datei.").arg(QLatin1String(TraegerName(art))));
        return {};
    }
    phase = TiefeKopie(*d->phase);
    return {};
}

AbfComStatus MemoryExchangeLibrary::schreiben(const QString& datei, const AbfComPhase& phase,
                                              TraegerArt art) {
    // Fails before the store is touched, so the former content of the file remains.
    if (faellig(Fehlerstelle::Schreiben))
        return AbfComStatus::fehler(
            kFehlerSchreiben, QStringLiteral("Die Datei '%1' kann nicht geschrieben werden.").arg(datei));
    store_->ablegen(datei, {art, std::make_shared<const AbfComPhase>(TiefeKopie(phase))});
    return {};
}

}  // namespace zk::a2063
