#include "mailbook/core/POBearbeitenLogik.h"

#include "base/core/Clock.h"
#include "base/core/QuickPak.h"
#include "base/core/TextUtil.h"
#include "base/core/ValueUtil.h"
#include "mailbook/core/POCls.h"

namespace POBearbeitenLogikDetail {

constexpr qint32 kErsterSatz = 11;

QString Heute() { return zk::Clock::current().now().date().toString(QStringLiteral("yyyyMMdd")); }

// TextEnthaelt on copies: it changes its arguments.
bool Enthaelt(const QString& kriterium, const QString& wert) {
    if (kriterium.isEmpty()) return true;
    QString k = kriterium, w = wert;
    return BIBModul01::TextEnthaelt(k, w);
}

}  // namespace POBearbeitenLogikDetail

bool POBearbeitenLogik::Passt(qint32 satzNr) {
    po_.GetPO(satzNr);
    return po_.Del() == 0 && po_.typ() == typ_;
}

void POBearbeitenLogik::TagSammeln(const QString& tag, QList<qint32>& liste) {
    qint32 erster = 0, letzter = 0;
    po_.FindFirstLastDatumSaNr(tag, erster, letzter);
    for (qint32 r = erster; r <= letzter; ++r)
        if (Passt(r) && po_.DatumOhneP() == tag) liste << r;
}

QList<qint32> POBearbeitenLogik::SatzNrSelektieren(int& ansicht, const Dialoge& dialoge) {
    namespace D = POBearbeitenLogikDetail;
    const qint32 n = po_.GetIndexPO();
    QList<qint32> liste;
    SortSpalte = 1;
    SortRichtung = 1;
    const auto heute = [&] {
        TagSammeln(D::Heute(), liste);
        ansicht = Heute;
    };
    switch (ansicht) {
        case Alle:
            for (qint32 r = D::kErsterSatz; r <= n; ++r)
                if (Passt(r)) liste << r;
            break;
        case Datum: {
            const QString tag =
                POCls::SchluesselDatum(dialoge.datumSuchen ? dialoge.datumSuchen() : QString());
            if (tag.isEmpty())
                heute();
            else
                TagSammeln(tag, liste);
            break;
        }
        case Match: {
            const std::optional<QString> match = dialoge.matchAbfrage ? dialoge.matchAbfrage() : std::nullopt;
            const QString gesucht = match ? zk::QPRTrim(*match) : QString();
            if (gesucht.isEmpty()) {
                heute();
                break;
            }
            for (qint32 r = n; r >= D::kErsterSatz; --r)
                if (Passt(r) && po_.AdrMatch() == gesucht) liste << r;
            break;
        }
        case Abfrage: {
            POAbfrage a = dialoge.abfrage ? dialoge.abfrage() : POAbfrage{true};
            if (a.Abbruch) {
                heute();
                break;
            }
            BIBModul01::BisWertVorbelegen(a.VonDatum, a.BisDatum);
            BIBModul01::BisWertVorbelegen(a.VonNummer, a.BisNummer);
            for (qint32 r = D::kErsterSatz; r <= n; ++r) {
                if (!Passt(r)) continue;
                const QString tag = po_.DatumOhneP(), nr = po_.ID();
                if (a.VonDatum <= tag && tag <= a.BisDatum && a.VonNummer <= nr && nr <= a.BisNummer &&
                    D::Enthaelt(a.Match, po_.AdrMatch()) && D::Enthaelt(a.PLZ, po_.PLZ()) &&
                    D::Enthaelt(a.Zeichen, po_.Zei()) && (a.Art >= 11 || a.Art == po_.Art()))
                    liste << r;
            }
            break;
        }
        default: heute(); break;
    }
    return liste;
}

QStringList POBearbeitenLogik::Zeile() const {
    return {po_.Datum(),
            po_.ID(),
            po_.typ(),
            QString::number(po_.Art()),
            po_.ArtText(-1),
            po_.AdrMatch(),
            po_.Adr(),
            po_.Pers(),
            po_.PLZ(),
            po_.Inh(),
            po_.Zei(),
            QString::number(po_.Del()),
            QString::number(po_.zMemo())};
}
