/*
 * Adds the calendar item window and the contacts folder window to the gallery, with one entry for
 * each tab. Every entry holds a function that builds a new window when it is called, fills it with
 * fixed sample data, selects its tab and hands over ownership. The windows are filled through
 * their own setters and zeigen, so no database or address folder is read here.
 */
#include "mail/gallery/KalenderKontakteGalerie.h"

#include <QTabWidget>

#include "mail/ui/ADRtoOutLookFrm.h"
#include "mail/ui/Termin2CDOFrm.h"
#include "ui/core/WindowGallery.h"

namespace KalenderKontakteGalerieDetail {

std::unique_ptr<QObject> Termin(int tab) {
    auto w = std::make_unique<Termin2CDOFrm>();
    // Fixed instead of today's date, so the sample looks the same on every run. The item lasts
    // from 9:30 to 10:30, and the reminder falls on 19.04.2026.
    const QDateTime d(QDate(2026, 4, 20), QTime(9, 30));
    w->setSubject(QStringLiteral("Anbot: 0020       - Dachsanierung Wohnhaus Berger"));
    w->setLokation(QStringLiteral("Linz"));
    w->setStartDate(d);
    w->setEndDate(d.addSecs(3600));
    w->setReminderDate(d.addDays(-1));
    w->setTaskDate(d);
    w->setReminder(true);
    w->setRemindMinBefore(QStringLiteral("15 Minuten"));
    w->setText(QStringLiteral("Angebot telefonisch nachfassen.\nAnsprechpartner: Frau Berger"));
    w->setUsageAll(QStringLiteral("2 Stunden"));
    w->setPerCentDone(25);
    w->setState(1);
    w->setPriority(2);
    w->TabStrip1->setCurrentIndex(tab);
    return w;
}

std::unique_ptr<QObject> Ordner(int tab) {
    auto w = std::make_unique<ADRtoOutLookFrm>(nullptr, false);
    zk::mail::OrdnerWahl wahl;
    wahl.angemeldet = true;
    const QString store = QStringLiteral("I/home/buero/.local/share/Zk4/Kontakte/");
    // Each node gives its key, its parent's key and its caption. The root has an empty parent, and
    // each parent stands before its children: "FAdressen/Kunden" hangs under "FAdressen".
    wahl.knoten = {
        {store, QString(), QStringLiteral("Kontakte")},
        {QStringLiteral("FAdressen"), store, QStringLiteral("Adressen (Standard)")},
        {QStringLiteral("FAdressen/Kunden"), QStringLiteral("FAdressen"), QStringLiteral("Kunden")},
        {QStringLiteral("FAdressen/Lieferanten"), QStringLiteral("FAdressen"), QStringLiteral("Lieferanten")},
        {QStringLiteral("FPrivat"), store, QStringLiteral("Privat")}};
    wahl.ziel = QStringLiteral("Adressen");
    // Must be the key of one of the nodes above; here it is the second one.
    wahl.zielKey = QStringLiteral("FAdressen");
    w->zeigen(wahl);
    w->SSTab->setCurrentIndex(tab);
    return w;
}

}  // namespace KalenderKontakteGalerieDetail

void KalenderKontakteGalerie(zk::WindowGallery& g) {
    namespace D = KalenderKontakteGalerieDetail;
    g.add(QStringLiteral("Termin2CDOFrm"), [] { return D::Termin(0); });
    g.add(QStringLiteral("Termin2CDOFrm: Aufgabe"), [] { return D::Termin(1); });
    g.add(QStringLiteral("Termin2CDOFrm: Notiz"), [] { return D::Termin(2); });
    g.add(QStringLiteral("ADRtoOutLookFrm"), [] { return D::Ordner(0); });
    g.add(QStringLiteral("ADRtoOutLookFrm: Export"), [] { return D::Ordner(1); });
    g.add(QStringLiteral("ADRtoOutLookFrm: Abgleich"), [] { return D::Ordner(2); });
}
