/*
 * Fills a table of callbacks through which the searching core opens its dialogs without including
 * any window class. Each callback runs its dialog to the end and turns the outcome into a plain
 * value; all but the price-list choice report a cancelled dialog as nullopt. Nothing is kept
 * between calls, so the callbacks can be called in any order.
 */
#include "positions/ui/Zk4AnReErfSuchFenster.h"

#include <QCoreApplication>
#include <QVariant>

#include <memory>

#include "base/platform/Interaction.h"
#include "grid/ui/Tq4ArrayViewerFrm.h"
#include "positions/ui/Zk4AnReErfFensterNamen.h"
#include "pricelist/ui/PreislisteBefehle.h"
#include "pricelist/ui/Zk4PrAenderFrm.h"
#include "ui/core/DialogRegistry.h"
#include "ui/dialogs/Call02BasDialogs.h"
#include "ui/widgets/MaskedLineEdit.h"

namespace Zk4AnReErfSuchFenster {

zk::positions::SuchFenster Dialoge(QWidget* fenster) {
    namespace P = zk::positions;
    P::SuchFenster f;
    f.liste = [](qint16 aktion, const QString& caption,
                 const zk::grid::WerteFeld& werte) -> std::optional<int> {
        qint32 zeile = 0;
        qint16 ok = 0;
        FreieFormel::ArrayViewerZeigen(aktion, caption, werte, zeile, ok);
        // A confirmed answer still counts as no choice when the row is below 1, so a caller gets
        // either nullopt or a row from 1 up.
        if (ok == 0 || zeile < 1) return std::nullopt;
        return int(zeile);
    };
    f.artikel = [](int tab, const QString& liste, const QString& nr) -> std::optional<qint32> {
        bool ok = false;
        qint32 satzNr = 0;
        modZk4_01::ArtikelSuchen(tab, liste, nr, ok, satzNr);
        if (!ok) return std::nullopt;
        return satzNr;
    };
    f.textbaustein = [](const QString& start, const QString& filter) -> std::optional<qint32> {
        qint16 ok = 0;
        qint32 satzNr = 0;
        Call02Bas::TextbausteinSuchen(start, filter, ok, satzNr, 0);
        if (ok == 0) return std::nullopt;
        return satzNr;
    };
    f.basisanbot = [](const P::BasisAnfrage& a) -> std::optional<P::BasisPosition> {
        // The window goes when this scope ends, whatever was chosen.
        const std::unique_ptr<QObject> w =
            zk::DialogRegistry::current().create(Zk4AnReErfFensterNamen::kBasisanbot);
        // A name the registry can't create a window for looks to the caller just like a cancelled
        // dialog.
        if (!w) return std::nullopt;
        // Values pass by property name, so a misspelt name raises no error: Qt adds a dynamic
        // property on writing and gives an empty text or 0 on reading. The inputs must be set
        // before the window runs.
        w->setProperty("VorLaAnbotNr", a.anbotNr);
        w->setProperty("ZFFKan", a.z5fKanal);
        w->setProperty("ZFFInd", a.z5fHoechster);
        zk::Interaction::current().runWindow(*w);
        if (!w->property("Ok").toBool()) return std::nullopt;
        const auto text = [&w](const char* name) { return w->property(name).toString(); };
        const auto zahl = [&w](const char* name) { return w->property(name).toDouble(); };
        P::BasisPosition p;
        p.zTyp = text("p_ZType");
        p.artNr = text("p_ArtNr");
        p.artBez = text("p_ArtBez");
        p.eh = text("p_Eh");
        p.lo = zahl("p_Lo");
        p.so = zahl("p_So");
        p.pr = zahl("p_Pr");
        p.rab = zahl("p_Rab");
        p.ekp = zahl("p_EKP");
        p.wGr = qint16(w->property("p_WGr").toInt());
        p.koA = qint16(w->property("p_KoA").toInt());
        return p;
    };
    // The lambda keeps the bare pointer `fenster`, so that widget must outlive the returned
    // callbacks.
    f.preis = [fenster](const QString& nr, const QString& bez, double preis) -> std::optional<QString> {
        Zk4PrAenderFrm frm(fenster);
        frm.ArtNr = nr;
        frm.ArtBez = bez;
        frm.AktPreis = preis;
        frm.Form_Open();
        if (!frm.Ok) return std::nullopt;
        // The price goes back as the typed text, not as a number; reading it is left to the
        // caller.
        return frm.Im->text();
    };
    f.preisliste = [](const QString& titel) {
        const QString liste = modZk4_01::PreislisteAuswaehlen(titel);
        // The chooser's own pending messages; input waits until the command has run.
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
        return liste;
    };
    return f;
}

}  // namespace Zk4AnReErfSuchFenster
