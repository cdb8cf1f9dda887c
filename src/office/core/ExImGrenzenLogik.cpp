// The selection limits of an export: rows, editor settings, lookups and the
// results.
#include "office/core/ExImGrenzenLogik.h"

#include "base/core/ModalParameters.h"
#include "base/core/TextCatalogue.h"
#include "office/core/ExImZahlen.h"
#include "ui/core/MessageBoxParams.h"

namespace zk::office {

namespace ExImGrenzenLogikDetail {

// Takes the selection limits of an export through a dialog and back. Laden reads them from the
// shared gParameter slots, Aufsetzen stores them by field and builds the rows, and Schliessen
// writes the rows back by field and fills the slots with the result. There can be fewer rows than
// fields, so each row carries the index of its field. Schliessen does not check numbers itself;
// ZahlFehler does that and has to run before it.
std::vector<QVariant> Werte(const QVariant& v, size_t n) {
    const QVariantList l = v.toList();
    std::vector<QVariant> w(l.begin(), l.end());
    // Pads with empty values up to one per field but never cuts a longer list.
    w.resize(std::max(n, w.size()));
    return w;
}

QString Wert(const std::vector<QVariant>& w, int i) {
    return i >= 0 && static_cast<size_t>(i) < w.size() ? w[static_cast<size_t>(i)].toString() : QString();
}

bool IstZahlenTyp(const QString& typ) {
    // Types with M have to be ruled out first, since the length in "M10" contains a 0 and would
    // pass as a number format.
    return !typ.startsWith(QLatin1Char('M')) &&
           (typ.contains(QLatin1Char('0')) || typ.contains(QLatin1Char('#')));
}

}  // namespace ExImGrenzenLogikDetail

void ExImGrenzenLogik::Laden() {
    namespace D = ExImGrenzenLogikDetail;
    const auto& p = modalParameters().gParameter;
    const auto art = static_cast<qint16>(p[1].toInt());
    const QStringList namen = p[2].toStringList();
    const auto n = static_cast<size_t>(namen.size());
    std::vector<QVariant> von = D::Werte(p[3], n), bis = D::Werte(p[4], n), zusatz = D::Werte(p[6], n);
    const QStringList typen = p[5].toStringList();
    // `p` refers to the shared slots themselves, so all of them are copied out before this call.
    BIBModul01::MsgBoxParamLoeschen();
    Aufsetzen(art, namen, std::move(von), std::move(bis), typen, std::move(zusatz));
}

void ExImGrenzenLogik::Aufsetzen(qint16 art, const QStringList& feldNamen, std::vector<QVariant> von,
                                 std::vector<QVariant> bis, const QStringList& feldTypen,
                                 std::vector<QVariant> zusatz) {
    ExImArt = art;
    FeldNamen = feldNamen;
    const auto n = static_cast<size_t>(FeldNamen.size());
    VonWerte = std::move(von);
    BisWerte = std::move(bis);
    ZusatzWerte = std::move(zusatz);
    // Repeated here because Aufsetzen can be called without Laden, and Schliessen indexes these
    // lists by field without a check.
    VonWerte.resize(std::max(n, VonWerte.size()));
    BisWerte.resize(std::max(n, BisWerte.size()));
    ZusatzWerte.resize(std::max(n, ZusatzWerte.size()));
    FeldTypen = feldTypen;
    zeilenBauen();
}

void ExImGrenzenLogik::zeilenBauen() {
    namespace D = ExImGrenzenLogikDetail;
    Zeilen.clear();
    const QString gruppe = Txt(5885).left(6);
    for (int i = 0; i < FeldNamen.size(); ++i) {
        const QString typ = FeldTypen.value(i);
        // A field of type T gets no row, so its limits go back as they came.
        if (typ == QStringLiteral("T")) continue;
        const QString& caption = FeldNamen.at(i);
        const bool gesperrt = typ == QStringLiteral("a") || typ == QStringLiteral("J");
        if (!gruppe.isEmpty() && caption.left(6) == gruppe) {
            // One row stands for the whole group. Of the captions " 1" to " 10" only the first
            // ends in 1, so the row points at the first member, where the filter looks for the
            // group's limits. An eleventh member would add a second row.
            if (caption.endsWith(QLatin1Char('1')))
                Zeilen.push_back({i, Txt(5885), D::Wert(VonWerte, i), D::Wert(BisWerte, i), gesperrt});
            continue;
        }
        Zeilen.push_back({i, caption, D::Wert(VonWerte, i), D::Wert(BisWerte, i), gesperrt});
    }
    SortListe = {Txt(98044)};
    for (const QString& a : Auswahl) {
        const QString gross = a.toUpper();
        if (!gross.contains(QStringLiteral("TEXT")) && !gross.contains(QStringLiteral("KOMM")) &&
            !gross.contains(QStringLiteral("ANMERK")))
            SortListe << a;
    }
}

ExImGrenzenLogik::Editor ExImGrenzenLogik::EditorFuer(int zeile) const {
    Editor e;
    if (zeile < 0 || static_cast<size_t>(zeile) >= Zeilen.size()) return e;
    const QString typ = FeldTypen.value(Zeilen[static_cast<size_t>(zeile)].feld);
    if (typ.startsWith(QLatin1Char('M'))) {
        // "M14" gives a length of 14 and the tag "A"; any other type code becomes the tag
        // unchanged.
        e.maxLaenge = typ.mid(1).toInt();
        e.tag = QStringLiteral("A");
    } else {
        e.tag = typ;
    }
    if (e.tag == QStringLiteral("D")) e.muster = QStringLiteral("%%.%%.%%%%");
    return e;
}

ExImGrenzenLogik::Suche ExImGrenzenLogik::SucheFuer(int zeile) const {
    if (zeile < 0 || static_cast<size_t>(zeile) >= Zeilen.size()) return Suche::Keine;
    const QString anfang = Zeilen[static_cast<size_t>(zeile)].caption.left(6).trimmed();
    const std::pair<int, Suche> suchen[] = {
        {98046, Suche::Liste}, {3360, Suche::Artikel}, {5115, Suche::Adresse}, {5255, Suche::Branche}};
    // The first match wins, so the order of the table decides if two texts begin with the same six
    // characters.
    for (const auto& [text, suche] : suchen)
        if (anfang == Txt(text).left(6)) return suche;
    return Suche::Keine;
}

int ExImGrenzenLogik::ZahlFehler() const {
    for (size_t r = 0; r < Zeilen.size(); ++r) {
        const Zeile& z = Zeilen[r];
        if (!ExImGrenzenLogikDetail::IstZahlenTyp(FeldTypen.value(z.feld))) continue;
        // An empty limit is no bound and passes. The result is the index of the row, not of the
        // field.
        for (const QString& grenze : {z.von, z.bis})
            if (!grenze.trimmed().isEmpty() && !ZahlAusText(grenze.trimmed())) return static_cast<int>(r);
    }
    return -1;
}

void ExImGrenzenLogik::Schliessen(bool ok, const QString& sortFeld) {
    auto& p = modalParameters().gParameter;
    if (!ok) {
        // Only the flag is set on a cancel; the stored limits and the other slots stay as they
        // were.
        p[1] = false;
        return;
    }
    for (const Zeile& z : Zeilen) {
        VonWerte[static_cast<size_t>(z.feld)] = z.von;
        BisWerte[static_cast<size_t>(z.feld)] = z.bis;
    }
    // The slots differ from those Laden reads: slot 1 now holds the outcome and no names are
    // returned, so the from-limits come in at 3 and go out at 2, and the sort field takes slot 6.
    p[1] = true;
    p[2] = QVariantList(VonWerte.begin(), VonWerte.end());
    p[3] = QVariantList(BisWerte.begin(), BisWerte.end());
    p[4] = FeldTypen;
    p[5] = QVariantList(ZusatzWerte.begin(), ZusatzWerte.end());
    p[6] = sortFeld;
}

}  // namespace zk::office
