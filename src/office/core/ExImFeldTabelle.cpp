// The field tables of addresses and articles, and the captions of the kinds.
#include "office/core/ExImFeldTabelle.h"

#include "base/core/CurrentProject.h"
#include "base/core/TextCatalogue.h"

namespace zk::office {

namespace ExImFeldTabelleDetail {

// Builds the caption and type-code table of an exchange kind and the titles shown for it. Feld
// appends to both lists in one step, which keeps a caption and its type at the same position, as
// typVon requires. The order of the calls is the order of the fields, so a field put in between
// shifts the position of those after it. Addresses and articles are built here; other kinds go on
// to WeitereFeldTabelle.
void Feld(ExImFeldTabelle& t, const QString& caption, const QString& typ) {
    t.FeldNamen.append(caption);
    t.FeldTypen.append(typ);
}

ExImFeldTabelle AdressTabelle() {
    ExImFeldTabelle t;
    const QString a = QStringLiteral("a");
    // The digits after M are a length: the limits editor takes M10 as at most 10 characters.
    Feld(t, Txt(5115), QStringLiteral("M10"));
    Feld(t, Txt(6105), a);
    Feld(t, Txt(6110), a);
    Feld(t, Txt(5105), a);
    for (int i = 1; i <= 3; ++i) Feld(t, Txt(1005) + QStringLiteral(" %1").arg(i), a);
    Feld(t, Txt(3530), a);
    Feld(t, Txt(3535), a);
    Feld(t, Txt(5860), a);
    Feld(t, Txt(5855), a);
    Feld(t, Txt(39900), a);
    Feld(t, Txt(15165), a);
    Feld(t, Txt(3545) + QStringLiteral(" 1"), a);
    Feld(t, Txt(3545) + QStringLiteral(" 2"), a);
    Feld(t, Txt(3800), a);
    Feld(t, Txt(5210) + QLatin1Char(' ') + Txt(1015), a);
    for (int i = 1; i <= 3; ++i) Feld(t, Txt(3795) + QStringLiteral(" %1").arg(i), a);
    // RecordSelected recognises these ten by the first six characters of the caption and counts up
    // to ten empty ones, so the number here and kGruppenGroesse there must agree.
    for (int i = 1; i <= 10; ++i) Feld(t, Txt(5885) + QStringLiteral(" %1").arg(i), QStringLiteral("M6"));
    Feld(t, Txt(5120), QStringLiteral("T"));
    return t;
}

ExImFeldTabelle ArtikelTabelle() {
    ExImFeldTabelle t;
    const QString a = QStringLiteral("a");
    // Copied when the table is built; a table that already exists keeps its format if the
    // project's changes.
    const QString preis = currentProject().gFmtPreisLeer;
    // The 0 and # in the code are what make the filter and the limits check treat the field as a
    // number.
    const QString ganz = QStringLiteral("#,0;;\\ \\");
    Feld(t, Txt(39960), QStringLiteral("M10"));
    Feld(t, Txt(39965), a);
    Feld(t, Txt(5360), a);
    Feld(t, Txt(39970), preis);
    Feld(t, Txt(39975), preis);
    Feld(t, Txt(39980), preis);
    Feld(t, Txt(39985), QStringLiteral("#,0.00;;\\ \\"));
    Feld(t, Txt(26409), ganz);
    Feld(t, Txt(9550), ganz);
    Feld(t, Txt(6175), ganz);
    Feld(t, Txt(39990), ganz);
    Feld(t, Txt(39995), preis);
    Feld(t, Txt(40000), preis);
    Feld(t, Txt(1245), a);
    Feld(t, Txt(6115), QStringLiteral("T"));
    Feld(t, Txt(3805), QStringLiteral("T"));
    return t;
}

}  // namespace ExImFeldTabelleDetail

QString ExImFeldTabelle::typVon(const QString& caption) const {
    // With two equal captions the first one counts, so numbered fields need their number in the
    // caption.
    const int pos = position(caption);
    return pos < 0 ? QString() : FeldTypen.value(pos);
}

ExImFeldTabelle FeldTabelleBauen(int exImArt, qint16 flags) {
    switch (exImArt) {
        case kArtAdressen: return ExImFeldTabelleDetail::AdressTabelle();
        case kArtArtikel: return ExImFeldTabelleDetail::ArtikelTabelle();
        default: return WeitereFeldTabelle(exImArt, flags);
    }
}

QString ArtTitel(int exImArt) {
    switch (exImArt) {
        case 1: return Txt(6050);
        case 2: return Txt(6065);
        case 3: return Txt(6085);
        case 4: return Txt(39860);
        case 5: return Txt(39875);
        case 6: return Txt(39890);
        case 7: return Txt(39895);
        case 41: return Txt(50950);
        case kArtAdressen: return Txt(3915);
        case 100: return Txt(1925);
        // FensterTitel adds a blank too, so this kind's window caption has two in a row.
        case 200: return QLatin1Char(' ') + Txt(1930);
        case 300: return Txt(39945);
        case 400: return Txt(39950);
        case kArtArtikel: return Txt(39955);
        default: return {};
    }
}

QString FensterTitel(int exImArt, int richtung) {
    // A kind without a text leaves the head of the direction with a blank at its end.
    return (richtung != 0 ? Txt(6045) : Txt(6040)) + QLatin1Char(' ') + ArtTitel(exImArt);
}

}  // namespace zk::office
