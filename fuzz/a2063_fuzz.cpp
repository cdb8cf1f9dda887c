// Fuzz target of the A 2063 exchange files.
//
// Any bytes are loaded as an ONLV carrier and as the project's exchange
// file. A load never crashes or hangs and keeps the bounds of the file form;
// a phase read without a structural error is written again, and that file
// reads back to an equal phase.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>

#include <QByteArray>
#include <QFile>
#include <QTemporaryDir>

#include "a2063/library/A2063XmlForm.h"
#include "a2063/library/AbfComFieldOps.h"
#include "a2063/library/XmlExchangeLibrary.h"

namespace A2063FuzzDetail {

[[noreturn]] void Fail(const char* why) {
    std::fprintf(stderr, "a2063_fuzz: %s\n", why);
    std::abort();
}

const QTemporaryDir& Ordner() {
    static const QTemporaryDir ordner;
    return ordner;
}

void Schreiben(const QString& pfad, const QByteArray& bytes) {
    QFile f(pfad);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) || f.write(bytes) != bytes.size())
        Fail("cannot write input");
}

void GrenzenPruefen(const zk::a2063::AbfComPhase& p) {
    using zk::a2063::A2063Grenzen;
    if (p.PositionsListe.Count() > A2063Grenzen::kPositionen) Fail("too many positions");
    if (p.Aufmassblaetter.Count() > A2063Grenzen::kBlaetter) Fail("too many sheets");
    for (const auto& b : p.Aufmassblaetter)
        if (b->Zeilen.Count() > A2063Grenzen::kZeilenJeBlatt) Fail("too many rows");
    for (const auto& pos : p.PositionsListe)
        if (pos->TextDaten && pos->TextDaten->Langtext.size() > A2063Grenzen::kTextZeichen)
            Fail("text too long");
    if (p.A2063Version < 1 || p.A2063Version > 3) Fail("unknown version read");
}

void RundReise(const zk::a2063::AbfComPhase& p, zk::a2063::TraegerArt art) {
    zk::a2063::AbfComPhase zurueck;
    zk::a2063::AbfComValidationResults r;
    if (!zk::a2063::PhaseAusXml(zk::a2063::PhaseAlsXml(p, art), art, zurueck, r))
        Fail("a written phase does not read");
    if (!zk::a2063::GleicheWerte(p, zurueck)) Fail("a written phase reads back different");
}

}  // namespace A2063FuzzDetail

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace zk::a2063;
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const QString onlv = A2063FuzzDetail::Ordner().filePath(QStringLiteral("f.onlv"));
    const QString xplv = A2063FuzzDetail::Ordner().filePath(QStringLiteral("f.XPLV"));
    A2063FuzzDetail::Schreiben(onlv, bytes);
    A2063FuzzDetail::Schreiben(xplv, bytes);

    XmlExchangeLibrary lib;
    AbfComPhase phase;
    std::shared_ptr<AbfComValidationResults> r;
    if (!lib.OnlvLoad(phase, onlv, r).ok() || !r) A2063FuzzDetail::Fail("a present file failed to load");
    bool strukturFehler = false;
    for (const auto& m : r->XsdMeldungen) strukturFehler = strukturFehler || m->Schwere == 0;
    if (!strukturFehler) {
        A2063FuzzDetail::GrenzenPruefen(phase);
        A2063FuzzDetail::RundReise(phase, TraegerArt::ONLV);
    }

    if (!lib.XPlvOpen(xplv, kXPlvLesen, kXPlvExklusiv).ok())
        A2063FuzzDetail::Fail("cannot open the exchange file");
    std::shared_ptr<AbfComPhase> geladen;
    if (lib.XPlvLoad(geladen).ok() && geladen) {
        A2063FuzzDetail::GrenzenPruefen(*geladen);
        A2063FuzzDetail::RundReise(*geladen, TraegerArt::XPLV);
    }
    if (!lib.XPlvClose().ok()) A2063FuzzDetail::Fail("close failed");
    return 0;
}
