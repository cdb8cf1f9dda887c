/*
 * Turns a document's header into what the body printers need: state in `Dok`, printed head texts,
 * loaded positions and amount texts. Header fields looked up by name may be absent, and the
 * readers here then take 0 or no chain. Both chain readers work through the document's
 * `folgeKanal` and get a block list whose slot 1 holds the start taken from the header. Only
 * KopfAendern writes a header back, and it changes the copy in memory as well as the record in the
 * file.
 */
#include "docprint/core/KoerperTeile.h"

#include "base/core/CurrentProject.h"
#include "base/core/NumberSettings.h"
#include "base/core/QuickPak.h"
#include "base/diag/Trace.h"
#include "base/platform/Interaction.h"
#include "base/storage/ChainTexts.h"
#include "base/storage/RecordCheck.h"
#include "documents/core/Positionen.h"
#include "grid/core/GridCells.h"
#include "printengine/core/PrintEngine.h"
#include "ui/core/Zoom.h"

namespace KoerperTeileDetail {

constexpr qint16 kKopftextBreite = 139;
constexpr int kKopftextZeilen = 1000;
constexpr int kMaxPositionen = 999;

// An art whose header lacks the field gives 0.0 here, so callers need no check of their own.
double Zahl(const modZk4_01::DokumentKopf& kopf, const char* feld) {
    const GLTyp::FieldInfo* f = kopf.feld(std::string_view(feld));
    return f ? kopf.f64(f) : 0.0;
}

}  // namespace KoerperTeileDetail

namespace zk::docprint {

void DokumentStandSetzen(Zk4DruckenCls& druck, const DruckDokument& dokument) {
    namespace D = KoerperTeileDetail;
    const modZk4_01::DokumentKopf& kopf = dokument.kopf;
    // Built apart and moved over `Dok` as a whole at the end, so no sum or label of the document
    // printed before survives into this one.
    DokumentStand d;
    d.waehrung.WaehrungsModus = qint16(druck.DruckOpt.value(5).toInt());
    d.waehrung.WaehrungsModusDok = d.waehrung.WaehrungsModus;
    d.waehrung.EndsummenZweit = druck.DruckOpt.value(17).toInt() != 0;
    d.waehrung.Waehrung2 = kopf.text(modZk4_01::KopfRolle::FremdWaehrung).trimmed();
    d.waehrung.Kurs = D::Zahl(kopf, "FWaehF");
    d.waehrung1 = zk::currentProject().gProjWaehrung;
    d.mwst = kopf.f64(modZk4_01::KopfRolle::Mwst);
    d.pa = kopf.i16(modZk4_01::KopfRolle::Preisanzeige);
    d.titel = zk::QPTrim(kopf.text(modZk4_01::KopfRolle::Titel));
    d.zeilenabstand = druck.DruckOpt.value(6).toDouble() * 10.0;
    // The shift applies only in currency mode 2 with a price display above 0; mode 2 with display
    // 0 gives 0, as does any other mode.
    d.preisVersatz = d.waehrung.WaehrungsModus == 2 && d.pa > 0 ? 310 : 0;
    druck.Dok = std::move(d);
}

bool KetteDa(const DruckDokument& dokument, const char* feld) {
    const GLTyp::FieldInfo* f = dokument.kopf.feld(std::string_view(feld));
    // The absent field is ruled out first; a start of 0 or 1 counts as no chain, so 2 is the
    // smallest start that does.
    return f && dokument.kopf.i32(f) > 1;
}

bool KopfText(Zk4DruckenCls& druck, DruckDokument& dokument, const char* feld, const QString& buchstabe,
              const QString& label, double einzug, const QString& lueckenText) {
    namespace D = KoerperTeileDetail;
    // Also guarantees that the field exists, which the unchecked lookup for `bloecke[1]` relies
    // on.
    if (!KetteDa(dokument, feld)) return false;
    QList<qint32> bloecke(D::kKopftextZeilen + 1, 0);
    bloecke[1] = dokument.kopf.i32(dokument.kopf.feld(std::string_view(feld)));
    QString text;
    // A failed read and an empty text both leave before anything is printed, so a label never
    // stands without its text.
    if (!zk::ShowMessages(BIBModul01::DB_TextLines(
            1, D::kKopftextBreite, buchstabe, dokument.kopf.text(modZk4_01::KopfRolle::Nr),
            dokument.folgeKanal, dokument.folgeHoechster, bloecke, text, 32)) ||
        text.isEmpty())
        return false;
    zk::print::PrintEngine& pp = *druck.PP();
    if (!label.isEmpty()) {
        pp.SetFont(std::nullopt, 9.0);
        pp.PrintText(0, label, 1, false);
    }
    pp.SetFont(std::nullopt, 10.0);
    // The indents stay set in the engine, so they go back to 0 after the text; otherwise whatever
    // prints next would start at `einzug`.
    pp.IndentLeft(label.isEmpty() ? 0 : einzug);
    pp.IndentRight(0);
    pp.PrintRTF(0.0, text);
    if (text.contains(QStringLiteral("<$>"))) {
        const Zk4DruckenCls::LueckenKontext vorher = druck.Luecke;
        druck.Luecke = {vorher.nummer, QString(), lueckenText, 0};
        druck.LueckeGefunden();
        druck.Luecke = vorher;
    }
    pp.IndentLeft(0);
    pp.IndentRight(0);
    return true;
}

QList<GLTyp::PosSatz> PositionenLaden(DruckDokument& dokument, qint16& anzahl) {
    namespace D = KoerperTeileDetail;
    // Index 0 stays unused, so positions 1 to 999 need 1000 entries; the block list has one more.
    QList<GLTyp::PosSatz> positionen(D::kMaxPositionen + 1);
    QList<qint32> bloecke(D::kMaxPositionen + 2, 0);
    bloecke[1] = dokument.kopf.i32(modZk4_01::KopfRolle::Positionen);
    anzahl = 0;
    modZk4_01::PositionenLesenSchreiben(modZk4_01::PositionenModus::Lesen,
                                        QString::fromLatin1(dokument.art.info()->kette),
                                        dokument.kopf.text(modZk4_01::KopfRolle::Nr), dokument.folgeKanal,
                                        dokument.folgeHoechster, positionen, bloecke, anzahl);
    return positionen;
}

void KeineGesamtsumme(const DruckDokument& dokument, const QString& anfang) {
    BIBModul01::L_Beep();
    zk::MsgBox(anfang + zk::QPRTrim(dokument.kopf.text(modZk4_01::KopfRolle::Nr)) +
                   QStringLiteral(" enthält keine Gesamtsumme!"),
               zk::MsgStyle::vbExclamation | zk::MsgStyle::vbOKOnly, QStringLiteral("Achtung"));
}

// `aendern` runs on the record's bytes inside the checked change and then again on the header in
// memory. It should therefore assign fixed values: adding to a field could give two different
// results when the file's header has moved on.
bool KopfAendern(DruckDokument& dokument, const std::function<void(modZk4_01::DokumentKopf&)>& aendern) {
    const GLTyp::FieldInfo* nr = dokument.kopf.feld(modZk4_01::KopfRolle::Nr);
    const zk::storage::HeldKey schluessel{dokument.kopf.roh(nr), int(nr->offset), int(nr->width)};
    const modZk4_01::DokumentArtInfo& info = *dokument.art.info();
    qint32 satz = dokument.satzNr;
    const zk::storage::CheckedChange c =
        zk::storage::ChangeCheckedRecord(dokument.kopfKanal, satz, schluessel, [&](QByteArray& bytes) {
            modZk4_01::DokumentKopf kopf(info, bytes);
            aendern(kopf);
            bytes = kopf.bytes();
            return true;
        });
    // Done whether or not the record was written, so the rest of the run sees the new values even
    // when false is returned.
    aendern(dokument.kopf);
    if (c != zk::storage::CheckedChange::Written) {
        BIBModul01::Trace1(QStringLiteral("Zk4DruckenCls"),
                           QStringLiteral("Kopf {1} nicht zurückgeschrieben: nicht mehr in der Datei"),
                           zk::QPTrim(dokument.kopf.text(nr)), 1);
        return false;
    }
    // The number is taken over only after a successful write, as ChangeCheckedRecord may have
    // found the document at another record.
    dokument.satzNr = satz;
    return true;
}

QString ListenBetrag(double betrag) {
    const QVariant wert = BIBModul01::GetSSDisplayValue(betrag);
    // The emptiness test is on the display value, so an amount shown as blank gives empty text
    // instead of "0.00". A display value of 1234.5 with a comma as separator gives "1234,50",
    // without grouping of thousands.
    if (wert.toString().isEmpty()) return {};
    return QString::number(wert.toDouble(), 'f', 2)
        .replace(QLatin1Char('.'), zk::numberSettings().gDezimalTrenner);
}

}  // namespace zk::docprint
