// The element lists of one price data set on disk.
#include "hours/core/ElementListen.h"

#include "base/storage/RecordFileStore.h"
#include "hours/core/ElementSatzTabellen.h"
#include "office/core/ExImContrLogik.h"

namespace zk::hours {

namespace ElementListenDetail {

constexpr qint16 kListenModus = 100;
constexpr qint16 kKettenModus = 200;

// Turns a kind into its place in `listen_`. The places must keep the order of the endings in the
// constructor: kind 41 gives 3, which is ".BMA". A kind without a list gives -1.
int Index(qint16 art) {
    switch (art) {
        case 1: return 0;
        case 2: return 1;
        case 3: return 2;
        case 41: return 3;
        default: return -1;
    }
}

}  // namespace ElementListenDetail

ElementListen::ElementListen(const QString& basis) {
    namespace D = ElementListenDetail;
    const char* endungen[] = {".BML", ".BMM", ".BMG", ".BMA"};
    // A file that fails to open does not stop the others; the caller learns of it through offen().
    for (size_t i = 0; i < listen_.size(); ++i)
        listen_[i] = oeffnen(basis + QString::fromLatin1(endungen[i]), D::kListenModus);
    kette_ = oeffnen(basis + QStringLiteral(".BMF"), D::kKettenModus);
}

ElementListen::~ElementListen() {
    for (Offen& o : listen_) schliessen(o);
    schliessen(kette_);
}

ElementListen::Offen ElementListen::oeffnen(const QString& pfad, qint16 modus) {
    Offen o;
    QString p = pfad;
    o.datei.pfad = pfad;
    // A failed open is recorded as channel 0, because every other method here takes only a channel
    // above 0 as open.
    if (!BIBModul01::DB_Open(p, modus, o.datei.kanal, o.datei.letzter, o.warOffen)) o.datei.kanal = 0;
    return o;
}

void ElementListen::schliessen(Offen& o) {
    // `warOffen` goes back to DB_Close just as DB_Open left it, so both calls must use the same
    // Offen.
    if (o.datei.kanal > 0) BIBModul01::DB_Close(o.datei.kanal, o.warOffen);
}

bool ElementListen::offen() const {
    for (const Offen& o : listen_)
        if (o.datei.kanal <= 0) return false;
    return kette_.datei.kanal > 0;
}

// The pointer leads into this object and ends with it. Null stands for an unknown kind as well as
// for a list that is not open.
office::ElementDatei* ElementListen::Liste(qint16 art) {
    const int i = ElementListenDetail::Index(art);
    if (i < 0) return nullptr;
    office::ElementDatei& d = listen_[static_cast<size_t>(i)].datei;
    return d.kanal > 0 ? &d : nullptr;
}

office::ElementDatei* ElementListen::Bestandteile() {
    return kette_.datei.kanal > 0 ? &kette_.datei : nullptr;
}

std::unique_ptr<office::ElementZusatzfelder> ElementListen::NeueZusatzfelder(qint16 art) {
    return NeueElementZusatzfelder(art, Bestandteile());
}

// The kind comes from the control, not from a parameter; kinds not listed, wage among them, take
// the article's field.
qint32 ElementListen::BestandteilAnfang(const office::ExImContrLogik& s) const {
    switch (s.ExImArt) {
        case 2: return s.MaterialSatz.PtrBestandteile;
        case 3: return s.GeraeteSatz.PtrBestandteile;
        case 41: return s.ASatz.PtrBestandteile;
        default: return s.ArtikelSatz.PtrHbSo;  // an article's chain "S" stands at the same place
    }
}

}  // namespace zk::hours
