/*
 * Chooses what a search offers in a grid column and reads the column's table as a pick list.
 * TabelleVon gives the table's fixed description, Zeilen follows the chain start in the header to
 * the raw lines, and AuswahlLesen decodes them into display rows and a parallel list of cell
 * texts. Auswahl::nummer turns a viewer element back into such a text, and NummerEintragen puts
 * one into the grid. The two lists must be filled in step, or a picked row would yield another
 * row's number.
 */
#include "pricelist/core/Zk4PreiseListeSuche.h"

#include "base/core/AnsiCodec.h"
#include "base/core/AppHelper.h"
#include "base/core/TextCatalogue.h"
#include "base/core/TextUtil.h"
#include "base/platform/Interaction.h"
#include "base/records/PriceListRecords.h"
#include "base/storage/Chains.h"
#include "grid/core/GridCells.h"
#include "grid/core/GridModel.h"
#include "pricelist/core/PreislisteDatei.h"
#include "pricelist/core/Zk4PreiseListeLogik.h"

namespace Zk4PreiseListeSucheDetail {

using L = Zk4PreiseListeLogik;

// The member pointer lets one reader serve all the tables: kopf.*t.kopf picks the right chain
// start out of a header. hoechstens sizes the read buffers, prozent chooses the viewer layout.
struct Tabelle {
    qint32 GLTyp::PLKopf::*kopf;
    const char* art;
    qint16 hoechstens;
    const char* caption;
    bool prozent;
    const char* ort;  // where its lines are made: the entry of the main menu "Bearbeiten"
};

// The table of a column; nullptr for a column without one.
const Tabelle* TabelleVon(int spalte) {
    static const Tabelle kRabatt{&GLTyp::PLKopf::PtrRGr, "r", 500, "Rabattgruppen", true, "Rabattgruppen"};
    static const Tabelle kWaren{&GLTyp::PLKopf::PtrWGr, "w", 99, "Warengruppen", false, "Warengruppen"};
    static const Tabelle kKosten{&GLTyp::PLKopf::PtrKoA, "k", 999, "Kostenarten", false, "Kostenarten"};
    static const Tabelle kUst{&GLTyp::PLKopf::PtrUstGr, "u",  99,
                              "Umsatzsteuergruppen",    true, "Umsatzsteuertabelle"};
    static const Tabelle kKat{&GLTyp::PLKopf::PtrKat, "o", 410, "Kategorien", false, "Kategorien (Intern)"};
    switch (spalte) {
        case L::RGr: return &kRabatt;
        case L::WGr: return &kWaren;
        case L::KoA: return &kKosten;
        case L::UstGr: return &kUst;
        case L::Kat: return &kKat;
        default: return nullptr;
    }
}

// The lines of the chain; empty when there is none or it cannot be read.
QStringList Zeilen(const Zk4PreiseListeLogik& logik, const Tabelle& t) {
    namespace P = zk::pricelist;
    GLTyp::PLKopf kopf;
    // A start of 0 or 1 counts as no chain.
    if (!P::KopfLesen(logik.zmpKanal(), kopf) || kopf.*t.kopf < 2) return {};
    // Lines and blocks are counted from 1: for 99 goods groups there are 100 line slots and 101
    // block slots, and slot 0 stays free.
    QStringList zeilen(t.hoechstens + 1);
    QList<qint32> bloecke(t.hoechstens + 2, 0);
    bloecke[1] = kopf.*t.kopf;
    qint16 kanal = logik.zmfKanal();
    // The value is copied into a local, so whatever the read does to it does not reach the
    // editor's own count.
    qint32 hoechster = const_cast<Zk4PreiseListeLogik&>(logik).zmfLetzter();
    qint16 anzahl = 0;
    if (!zk::ShowMessages(BIBModul01::DB_Folgedaten(BIBModul01::FolgedatenModus::Lesen, QString(),
                                                    P::kGruppenZeile, QString::fromLatin1(t.art), QString(),
                                                    kanal, hoechster, zeilen, bloecke, anzahl)))
        return {};
    return zeilen.mid(1, anzahl);
}

}  // namespace Zk4PreiseListeSucheDetail

// The columns named here are the ones TabelleVon has a table for; a new table column has to be
// added in both places.
Zk4PreiseListeSuche::Art Zk4PreiseListeSuche::SuchArt(int spalte) {
    using L = Zk4PreiseListeLogik;
    if (spalte == L::RGr || spalte == L::WGr || spalte == L::KoA || spalte == L::UstGr) return Art::Gruppe;
    if (spalte == L::Kat) return Art::Kategorie;
    return Art::Artikel;
}

QString Zk4PreiseListeSuche::Auswahl::nummer(qint32 elemNr) const {
    // A caption row has no number and is stepped over: with untergrenze 0, element 0 gives -1 and
    // so an empty text, element 1 gives nummern[0].
    const qint32 i = elemNr - werte.untergrenze - (werte.hatZeile0() ? 1 : 0);
    return i >= 0 && i < nummern.size() ? nummern.at(i) : QString();
}

Zk4PreiseListeSuche::Auswahl Zk4PreiseListeSuche::AuswahlLesen(const Zk4PreiseListeLogik& logik, int spalte) {
    namespace D = Zk4PreiseListeSucheDetail;
    Auswahl a;
    const D::Tabelle* t = D::TabelleVon(spalte);
    if (!t) return a;
    const QStringList zeilen = D::Zeilen(logik, *t);
    a.caption = QString::fromLatin1(t->caption);
    a.leerMeldung = zk::AppHelper::FillPlaceholders(zk::Txt(93484), {a.caption, QString::fromLatin1(t->ort)});
    if (spalte == Zk4PreiseListeLogik::Kat) {
        a.aktion = 3;
        a.werte.untergrenze = 0;
        a.werte.zeilen.push_back({QStringLiteral("Nummer"), QStringLiteral("Bezeichnung") + QString(20, u' '),
                                  QStringLiteral("Zuordnung")});
        for (const QString& z : zeilen) {
            const GLTyp::PLKategorie k = GLTyp::PLKategorie::fromBytes(zk::ToAnsi(z));
            const QString nr = k.Nummer.trimmed();
            // A category without a number has nothing to put into a cell; it is left out of both
            // lists, which keeps them aligned.
            if (nr.isEmpty()) continue;
            a.werte.zeilen.push_back({nr, k.Bezeichnung, k.Zuordnung});
            a.nummern << nr;
        }
        // Without any category the caption row goes as well, so the viewer rows are empty whenever
        // leer() is true.
        if (a.nummern.isEmpty()) a.werte.zeilen.clear();
        return a;
    }
    a.aktion = t->prozent ? 31 : 2;
    for (const QString& z : zeilen) {
        const GLTyp::PLGruppe g = GLTyp::PLGruppe::fromBytes(zk::ToAnsi(z));
        if (t->prozent)
            a.werte.zeilen.push_back({QVariant::fromValue(g.Nr), g.Bez, g.Proz});
        else
            a.werte.zeilen.push_back({BIBModul01::PadRight(QString::number(g.Nr), 12), g.Bez});
        a.nummern << BIBModul01::GetSSDisplayValue(QVariant::fromValue(g.Nr)).toString();
    }
    return a;
}

void Zk4PreiseListeSuche::NummerEintragen(Zk4PreiseListeLogik& logik, int col, int row,
                                          const QString& nummer) {
    logik.grid().setText(col, row, nummer);
    // Comes after setText because it is told only the position, not the new text.
    logik.ZelleGeaendert(col, row);
}
