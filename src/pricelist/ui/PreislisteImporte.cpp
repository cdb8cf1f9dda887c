/*
 * Defines the three import windows on top of the shared frame. A constructor passes its texts and
 * file requests to the base, fills the option frame, marks the labels it needs and calls fertig().
 * When Ok is pressed, the base calls einlesen(), which hands the two names and the chosen option
 * to the logic object. Two of the windows also set a callback through which the logic shows its
 * progress in the labels.
 */
#include "pricelist/ui/PreislisteImporte.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>
#include <QVBoxLayout>

#include "base/core/FolderSettings.h"
#include "pricelist/core/PreislisteDatei.h"
#include "ui/widgets/ControlHelpers.h"

namespace PreislisteImporteDetail {

zk::FileRequest Quelle(const char* titel, const char* filter, const QString& ordner) {
    zk::FileRequest f;
    f.kind = zk::FileRequest::Open;
    f.title = QString::fromUtf8(titel);
    f.filter = QString::fromUtf8(filter);
    f.folder = ordner;
    return f;
}

// `fragen`: ask before an existing price list is taken.
zk::FileRequest Ziel(const char* titel, bool fragen = true) {
    zk::FileRequest f;
    f.kind = zk::FileRequest::Save;
    // The default asks before an existing list is taken; frmZk4BGImp passes false, as its import
    // also updates the prices of articles already in a list.
    f.confirmOverwrite = fragen;
    f.title = QString::fromUtf8(titel);
    f.filter = QStringLiteral("Zk4 Preislisten (*.ZMP *.zmp)");
    f.folder = zk::pricelist::ListenOrdner();
    return f;
}

// The option buttons of `frame`, the first selected.
template <size_t N>
void Optionen(std::array<QRadioButton*, N>& opt, QGroupBox* frame, QVBoxLayout* layout,
              std::array<const char*, N> texte) {
    // The position in texte becomes the button's Index and so the value einlesen() reads back.
    // Reordering the texts changes what is imported, not just the display.
    for (size_t i = 0; i < N; ++i) {
        opt[i] = new QRadioButton(QString::fromUtf8(texte[i]), frame);
        opt[i]->setObjectName(QStringLiteral("Opt"));  // a control array, as GetOptionIndex reads it
        opt[i]->setProperty("Index", int(i));
        layout->addWidget(opt[i]);
    }
    // One button is on from the start, so einlesen() finds a selection even if the user touches
    // none.
    opt[0]->setChecked(true);
}

}  // namespace PreislisteImporteDetail

LVtoZk4PrLiFrm::LVtoZk4PrLiFrm(QWidget* parent)
    : PreislisteImportFenster(
          {"LVtoZk4PrLiFrm", "Velmar Tavolin LV einlesen", "Name des Velmar Tavolin Leistungsverzeichnis",
           "Übernahmeoptionen",
           PreislisteImporteDetail::Quelle("Velmar Tavolin LV auswählen", "Materialpreislisten (*.PLV *.plv)",
                                           zk::folderSettings().glPrjPf),
           PreislisteImporteDetail::Ziel("Name der Zk4 Preisliste eingeben")},
          parent) {
    Chk = new QCheckBox(QStringLiteral("Langtexte"), frm);
    Chk->setObjectName(QStringLiteral("Chk"));
    optionen()->addWidget(Chk);
    // The three labels are still empty, so without the property fertig() would hide them and the
    // progress would not be seen. It must be set before that call.
    for (int i = 4; i < 7; ++i) L[i]->setProperty("zeigen", true);
    fertig();
    // Shows number, text and unit of the record passed in; trimmed() drops the padding around
    // them.
    logik.geschrieben = [this](const GLTyp::PLSatz& s) {
        L[4]->setText(s.ArtNr.trimmed());
        L[5]->setText(s.ArtBez.trimmed());
        L[6]->setText(s.EH.trimmed());
    };
}

zk::pricelist::ImportErgebnis LVtoZk4PrLiFrm::einlesen() {
    return logik.einlesen({L[1]->text(), L[3]->text(), Chk->checkState() != Qt::Unchecked});
}

frmZk4BGImp::frmZk4BGImp(QWidget* parent)
    : PreislisteImportFenster(
          {"frmZk4BGImp", "Preiswartung Baugenossenschaft", "Name der Preiswartungsdatei", "Übernahme von",
           PreislisteImporteDetail::Quelle("Preiswartungsdatei auswählen", "Preiswartung (*)",
                                           QDir::homePath()),
           PreislisteImporteDetail::Ziel("Name der Zk4 Preisliste eingeben bzw. auswählen", false)},
          parent) {
    PreislisteImporteDetail::Optionen<2>(Opt, frm, optionen(), {"&Listenpreis", "&Nettopreis"});
    // This label is shown because it has a text; L[5] starts empty and needs the property instead.
    L[4]->setText(
        QStringLiteral("Einlesen der Artikeldatei der Baugenossenschaft.\r\n - Bei vorhandenen Artikeln "
                       "wird der Preis eingelesen.\r\n - Nicht vorhandene Artikel werden neu angelegt."));
    L[5]->setProperty("zeigen", true);
    fertig();
    logik.zeileGelesen = [this](const QString& z) {
        L[5]->setText(z);
        // Paints at once, since a text set alone would wait for the event loop while the import is
        // running.
        L[5]->repaint();
    };
}

zk::pricelist::ImportErgebnis frmZk4BGImp::einlesen() {
    // Every control but the plain labels is off during the run.
    QList<QWidget*> aus;
    // Just the controls enabled at this moment are noted, so switching them on again after the run
    // does not enable one that was off before.
    for (QWidget* w : findChildren<QWidget*>())
        if (!qobject_cast<QLabel*>(w) && w->isEnabled()) aus << w;
    for (QWidget* w : aus) w->setEnabled(false);
    QApplication::setOverrideCursor(Qt::WaitCursor);
    // The third value is true for index 1, "&Nettopreis", and false for index 0, "&Listenpreis".
    const zk::pricelist::ImportErgebnis e = logik.einlesen(
        {L[1]->text(), L[3]->text(), BIBModul01::GetOptionIndex(*this, QStringLiteral("Opt")) == 1});
    QApplication::restoreOverrideCursor();
    // The controls must work again before the return, as a refused import leaves the window open
    // for another try.
    for (QWidget* w : aus) w->setEnabled(true);
    return e;
}

frmZk4MatTq4Imp::frmZk4MatTq4Imp(QWidget* parent)
    : PreislisteImportFenster(
          {"frmZk4MatTq4Imp", "Velmar Tavolin Materialpreisliste importieren",
           "Name der Velmar Tavolin Materialpreisliste", "Übernahme von",
           PreislisteImporteDetail::Quelle("Velmar Tavolin Preisliste auswählen",
                                           "Materialpreislisten (*.BMM *.bmm)", zk::folderSettings().glPrjPf),
           PreislisteImporteDetail::Ziel("Name der Zk4 Preisliste eingeben")},
          parent) {
    // Four options give the indexes 0 to 3, passed on unchanged by einlesen(): "Kosten frei &Bau"
    // arrives as 2.
    PreislisteImporteDetail::Optionen<4>(
        Opt, frm, optionen(), {"&Listenpreis", "&Kosten ab Lieferer", "Kosten frei &Bau", "&Nullpreis"});
    // No label was filled or marked here, so L[4] to L[6] are hidden and the buttons follow the
    // option frame directly.
    fertig();
}

zk::pricelist::ImportErgebnis frmZk4MatTq4Imp::einlesen() {
    return logik.einlesen(
        {L[1]->text(), L[3]->text(), BIBModul01::GetOptionIndex(*this, QStringLiteral("Opt"))});
}
