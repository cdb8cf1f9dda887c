// The field-wise save of KopfAbgleich.h: the comparison by the record's
// field table and the loop of look, question and checked write.
#include "documents/core/KopfAbgleich.h"

#include <algorithm>
#include <optional>

namespace KopfAbgleichDetail {

bool Passt(const GLTyp::FieldInfo& f, const QByteArray& a) { return f.offset + f.width <= a.size(); }

QByteArray Teil(const GLTyp::FieldInfo& f, const QByteArray& a) { return a.mid(f.offset, f.width); }

// The fields of `streit` as `jetzt` holds them: what the user is asked about.
QByteArray Stand(const KopfAbgleich::FeldListe& streit, const QByteArray& jetzt) {
    QByteArray s;
    for (const GLTyp::FieldInfo* f : streit) s += QByteArray::number(f->offset) + ':' + Teil(*f, jetzt) + '|';
    return s;
}

}  // namespace KopfAbgleichDetail

namespace KopfAbgleich {

FeldListe Verschieden(Felder felder, const QByteArray& a, const QByteArray& b) {
    namespace D = KopfAbgleichDetail;
    FeldListe v;
    for (const GLTyp::FieldInfo& f : felder)
        if (D::Passt(f, a) && D::Passt(f, b) && D::Teil(f, a) != D::Teil(f, b)) v.push_back(&f);
    return v;
}

FeldListe Streit(Felder felder, const QByteArray& basis, const QByteArray& mein, const QByteArray& jetzt) {
    namespace D = KopfAbgleichDetail;
    FeldListe s;
    for (const GLTyp::FieldInfo* f : Verschieden(felder, basis, mein)) {
        if (!D::Passt(*f, jetzt)) continue;
        const QByteArray dort = D::Teil(*f, jetzt);
        if (dort != D::Teil(*f, basis) && dort != D::Teil(*f, mein)) s.push_back(f);
    }
    return s;
}

QByteArray Zusammen(Felder felder, const QByteArray& basis, const QByteArray& mein, const QByteArray& jetzt,
                    const FeldListe& behalten) {
    namespace D = KopfAbgleichDetail;
    QByteArray satz = jetzt;
    for (const GLTyp::FieldInfo* f : Verschieden(felder, basis, mein)) {
        if (!D::Passt(*f, satz) || std::find(behalten.begin(), behalten.end(), f) != behalten.end()) continue;
        satz.replace(f->offset, f->width, D::Teil(*f, mein));
    }
    return satz;
}

zk::storage::CheckedChange Schreiben(qint16 kanal, qint32& satzNr, const zk::storage::HeldKey& schluessel,
                                     Felder felder, const QByteArray& basis, const QByteArray& mein,
                                     const std::function<bool()>& ueberschreiben, QByteArray& geschrieben) {
    namespace D = KopfAbgleichDetail;
    using zk::storage::CheckedChange;
    if (Verschieden(felder, basis, mein).empty()) return CheckedChange::Declined;
    std::optional<QByteArray> gefragt;  // the disputed fields as the user was asked about them
    bool meins = false;
    for (;;) {
        std::optional<QByteArray> neuerStreit;
        qint32 nr = satzNr;
        const CheckedChange c =
            zk::storage::ChangeCheckedRecord(kanal, nr, schluessel, [&](QByteArray& satz) {
                const FeldListe streit = Streit(felder, basis, mein, satz);
                const QByteArray stand = D::Stand(streit, satz);
                if (!streit.empty() && stand != gefragt) {
                    neuerStreit = stand;
                    return false;
                }
                satz = Zusammen(felder, basis, mein, satz, meins ? FeldListe{} : streit);
                geschrieben = satz;
                return true;
            });
        if (c != CheckedChange::Gone) satzNr = nr;
        if (c != CheckedChange::Declined || !neuerStreit) return c;
        // Another desk changed a field the user changed: asked without the lock, then looked at again.
        gefragt = neuerStreit;
        meins = ueberschreiben();
    }
}

}  // namespace KopfAbgleich
