/*
 * Registers sample dialogs with the window gallery, filled with ordinary and with overlong texts
 * to show how their layouts cope. Each entry pairs a display name with a callable that builds one
 * window and hands over its ownership. The helpers fill a dialog the way it expects, through
 * gParameter, setters or properties, and for most of them call Form_Load afterwards, so values
 * have to be set before that call.
 */
#include "ui/dialogs/DialogsGallery.h"

#include "base/core/ModalParameters.h"
#include "ui/core/WindowGallery.h"
#include "ui/dialogs/DatumSucheFrm.h"
#include "ui/dialogs/DialogWindows.h"
#include "ui/dialogs/PPAuswahlFrm.h"
#include "ui/dialogs/Tq4InputBoxFrm.h"
#include "ui/dialogs/Tq4MsgBoxFrm.h"
#include "ui/dialogs/Tq4MsgBoxV4Frm.h"
#include "ui/dialogs/Tq4SatzNewFrm.h"

namespace DialogsGalleryDetail {

// A message of many lines, longer than any screen.
QString LangeMeldung() {
    QString text;
    // The 80 lines end in CR LF, so the height is tested by real line breaks and not just by
    // wrapping.
    for (int i = 1; i <= 80; ++i)
        text +=
            QStringLiteral("Zeile %1: Die Position wurde nicht übernommen, weil ihr Preis fehlt.\r\n").arg(i);
    return text;
}

QString LangerPfad() {
    // A path with few places to break a line, which tests the width of the dialogs.
    return QStringLiteral(
        "/home/buero/Projekte/2024/Wohnhausanlage Grazer Straße 12-18, Bauteil C, "
        "Stiege 3/Angebote und Nachträge/Nachtragsangebot 7 Fassade.Z5A");
}

std::unique_ptr<QObject> MsgBox(const QString& caption, const QString& message, const QString& b0,
                                const QString& b1, const QString& b2) {
    // gParameter is shared by the whole program and keeps its values between calls. Every place
    // used here is therefore written, the empty ones too, or a button text of an earlier entry
    // could show up in this one.
    auto& p = zk::modalParameters().gParameter;
    p[1] = caption;
    p[2] = message;
    p[3] = b0;
    p[4] = b1;
    p[5] = b2;
    p[6] = QString();
    p[7] = 2;
    auto frm = std::make_unique<Tq4MsgBoxFrm>();
    // Loaded here while gParameter still holds this window's values; the next entry overwrites
    // them.
    frm->Form_Load();
    return frm;
}

// dialogId names the question for the entry with the remember tick; the plain entry passes an
// empty one.
std::unique_ptr<QObject> MsgBoxV4(const QString& message, qint32 style, const QString& dialogId) {
    auto frm = std::make_unique<Tq4MsgBoxV4Frm>();
    frm->setQuestion(message, style, QStringLiteral("Rückfrage"), dialogId);
    frm->Form_Load();
    return frm;
}

// Unlike the other helpers, this one returns the window without calling Form_Load.
std::unique_ptr<QObject> InputBox(const QString& caption, const QString& prompt, const QString& value) {
    auto frm = std::make_unique<Tq4InputBoxFrm>();
    frm->setFrmCaption(caption);
    frm->setLCaption(prompt);
    frm->setImText(1, value);
    frm->setImText(2, 255);
    return frm;
}

std::unique_ptr<QObject> DruckAuswahl() {
    auto frm = std::make_unique<PPAuswahlFrm>();
    // Set by property name, the way the wrappers hand values to windows they know only as QObject.
    // A first page of 1 is not negative, so the page field shows, and both option texts are filled
    // to show both ticks.
    frm->setProperty("NrErste", 1);
    frm->setProperty("DruckOption1", QStringLiteral("Langtexte mitdrucken"));
    frm->setProperty("DruckOption2", QStringLiteral("Preise der Positionen mitdrucken"));
    frm->Form_Load();
    return frm;
}

}  // namespace DialogsGalleryDetail

namespace zk {

void AddDialogsGallery(WindowGallery& gallery) {
    namespace D = DialogsGalleryDetail;
    // The callable builds a new window at each call, so one entry can be opened repeatedly without
    // sharing state. Variants of a dialog add a colon and a remark to its class name.
    gallery.add(QStringLiteral("Tq4MsgBoxFrm"), [] {
        return D::MsgBox(QStringLiteral("Rechnung suchen nach..."),
                         QStringLiteral("Wonach soll gesucht werden?"), QStringLiteral("&RE-Nummer"),
                         QStringLiteral("&Matchcode"), QStringLiteral("&Betrag"));
    });
    gallery.add(QStringLiteral("Tq4MsgBoxFrm: lange Meldung"), [] {
        // The middle text is empty, so this entry also shows the dialog with a gap between its
        // first and last button texts.
        return D::MsgBox(QStringLiteral("Übernahme"), D::LangeMeldung(), QStringLiteral("&Ja"), QString(),
                         QStringLiteral("&Nein"));
    });
    gallery.add(QStringLiteral("Tq4MsgBoxFrm: langer Pfad"), [] {
        return D::MsgBox(QStringLiteral("Datei"),
                         QStringLiteral("Die Datei %1 wurde gespeichert.").arg(D::LangerPfad()),
                         QStringLiteral("&OK"), QString(), QString());
    });
    gallery.add(QStringLiteral("Tq4MsgBoxV4Frm"), [] {
        return D::MsgBoxV4(QStringLiteral("Sollen die Änderungen gespeichert werden?"), 3 + 32, QString());
    });
    gallery.add(QStringLiteral("Tq4MsgBoxV4Frm: mit Merkhäkchen"), [] {
        return D::MsgBoxV4(QStringLiteral("Die Preisliste ist älter als ein Jahr. Trotzdem verwenden?"),
                           4 + 48, QStringLiteral("PreislisteAlt"));
    });
    gallery.add(QStringLiteral("Tq4MsgBoxV4Frm: lange Meldung"),
                [] { return D::MsgBoxV4(D::LangeMeldung(), 2 + 16, QStringLiteral("Import")); });
    gallery.add(QStringLiteral("Tq4InputBoxFrm"), [] {
        return D::InputBox(QStringLiteral("Umbenennen"), QStringLiteral("Neuer Name des Projekts:"),
                           QStringLiteral("Whg. 3 Graz"));
    });
    // The long path appears both in the prompt and as the value, so label and input field are
    // strained together.
    gallery.add(QStringLiteral("Tq4InputBoxFrm: langer Text"), [] {
        return D::InputBox(
            QStringLiteral("Speichern unter"),
            QStringLiteral("Unter welchem Namen soll die Datei im Ordner %1 gespeichert werden?")
                .arg(D::LangerPfad()),
            D::LangerPfad());
    });
    gallery.add(QStringLiteral("Tq4SatzNewFrm"), [] {
        auto frm = std::make_unique<Tq4SatzNewFrm>();
        // The action is set before Form_Load, as the dialog's texts and length limit depend on it.
        frm->setPAktion(Tq4SatzNewLogik::kAdressMatchcode);
        frm->setPMatch(QStringLiteral("HUBER"));
        frm->Form_Load();
        return frm;
    });
    gallery.add(QStringLiteral("DatumSucheFrm"), [] {
        auto frm = std::make_unique<DatumSucheFrm>();
        // A fixed date set before loading, since Form_Load selects the day shown and does so only
        // once.
        frm->werte().Datum = QStringLiteral("14.03.2024");
        frm->Form_Load();
        return frm;
    });
    // Uses the constant the wrappers open the window by, so the entry's name cannot drift from the
    // registered one.
    gallery.add(DialogWindows::kPrintChoiceWindow, [] { return D::DruckAuswahl(); });
}

}  // namespace zk
