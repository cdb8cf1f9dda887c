/*
 * Hands the window gallery factories for the search-table windows, filled with sample data. A
 * factory first writes a small base into a temporary folder, then builds its window and prepares
 * it. At the end the window takes over the base as its child, so the folder lasts as long as the
 * window. If the base cannot be set up, or the editor or import window cannot load it, the factory
 * returns null.
 */
#include "searchtables/gallery/SuchtabellenGalerie.h"

#include <memory>

#include <QTemporaryDir>
#include <QTreeWidget>

#include "base/platform/Interaction.h"
#include "base/storage/KeyedFile.h"
#include "base/storage/RecordFileStore.h"
#include "searchtables/core/SuchTabDatei.h"
#include "searchtables/ui/SuchTab3Frm.h"
#include "searchtables/ui/SuchTabImportFrm.h"
#include "searchtables/ui/SuchTabNeu3Frm.h"
#include "shell/hooks/ShellHooks.h"
#include "ui/core/WindowGallery.h"

namespace SuchtabellenGalerieDetail {

// A base with a few customer categories and storeys, in a folder that lasts
// as long as the window.
class Beispielbasis : public QObject {
public:
    // angelegt_ turns true at the very end, so an unusable folder or a failed open leaves it
    // false.
    Beispielbasis() {
        if (!dir_.isValid()) return;
        basis_ = dir_.filePath(QStringLiteral("STAMM___"));
        QString pfad = basis_ + QStringLiteral(".PST");
        qint16 kanal = 0;
        qint32 letzter = 0;
        bool offen = false;
        // The folder is new and empty, so the file has to come into being with this call.
        if (!BIBModul01::DB_Open(pfad, 100, kanal, letzter, offen)) return;
        const std::pair<const char*, const char*> eintraege[] = {{"O000001", "Privatkunde"},
                                                                 {"O000002", "Gewerbekunde"},
                                                                 {"O000003", "Öffentlicher Auftraggeber"},
                                                                 {"O000004", "Hausverwaltung"},
                                                                 {"I000001", "offen"},
                                                                 {"I000002", "erledigt"}};
        for (const auto& [k, bez] : eintraege) {
            QString key = QString::fromLatin1(k);
            qint32 nr = 0;
            bool neu = false;
            // The insert supplies the record number in nr. The record is then read, given its text
            // and written back, which keeps what the insert stored. A failure ends the loop, and
            // the entries made so far remain.
            if (!zk::ShowMessages(BIBModul01::DB_InsertKey(pfad, key, 90, kanal, letzter, nr, neu))) break;
            GLTyp::PSTSatz e;
            if (!SuchTabDatei::Lesen(kanal, nr, e)) break;
            e.Bez = QString::fromUtf8(bez).leftJustified(40, u' ');
            SuchTabDatei::Schreiben(kanal, nr, e);
        }
        // Closed before a window uses the base, as the window opens the file for itself.
        BIBModul01::DB_Close(kanal, offen);
        angelegt_ = true;
    }
    bool angelegt() const { return angelegt_; }
    QString basis() const { return basis_; }

private:
    QTemporaryDir dir_;
    QString basis_;
    bool angelegt_ = false;
};

std::unique_ptr<QObject> Editor() {
    auto basis = std::make_unique<Beispielbasis>();
    if (!basis->angelegt()) return nullptr;
    auto frm = std::make_unique<SuchTab3Frm>();
    // Has to be set before Laden, which reads it: of the first 26 kinds only row 20 stays visible.
    frm->setProperty("SuchTabVisibleAusser", 20);
    if (!frm->Laden(basis->basis())) return nullptr;
    // Starts editing on the current row; with no rows in the grid this would do nothing.
    frm->EingabeUmschalten(1);
    // Children are deleted after the window's own destructor has run, and that one closes the
    // file, so the folder is removed last.
    basis.release()->setParent(frm.get());
    return frm;
}

std::unique_ptr<QObject> NeuerEintrag(const QString& art) {
    auto basis = std::make_unique<Beispielbasis>();
    if (!basis->angelegt()) return nullptr;
    auto frm = std::make_unique<SuchTabNeu3Frm>();
    // Kind and number length go in before Laden, the order SuchTab3Frm keeps too.
    frm->logik().Art = art;
    frm->logik().LngNr = art == u"L" ? 3 : 6;
    frm->Laden();
    basis.release()->setParent(frm.get());
    return frm;
}

// The import window with a source chosen and one group ticked and open.
std::unique_ptr<QObject> Import() {
    auto basis = std::make_unique<Beispielbasis>();
    if (!basis->angelegt()) return nullptr;
    auto frm = std::make_unique<SuchTabImportFrm>();
    // Takes the file name with its ending, whereas SuchTab3Frm::Laden takes the base without it.
    if (!frm->QuelleUebernehmen(basis->basis() + QStringLiteral(".PST"))) return nullptr;
    QTreeWidgetItem* gruppe = frm->TreeView->topLevelItem(0);
    gruppe->setCheckState(0, Qt::Checked);
    gruppe->setExpanded(true);
    basis.release()->setParent(frm.get());
    return frm;
}

}  // namespace SuchtabellenGalerieDetail

void SuchtabellenGalerie(zk::ShellHooks& shell) {
    namespace D = SuchtabellenGalerieDetail;
    zk::WindowGallery& galerie = shell.gallery();
    // The lambdas capture nothing, so they can still be called after this function has returned.
    galerie.add(QStringLiteral("SuchTab3Frm"), [] { return D::Editor(); });
    galerie.add(QStringLiteral("SuchTabNeu3Frm"), [] { return D::NeuerEintrag(QStringLiteral("O")); });
    galerie.add(QStringLiteral("SuchTabNeu3Frm: Leistungszeitraum"),
                [] { return D::NeuerEintrag(QStringLiteral("L")); });
    galerie.add(QStringLiteral("SuchTabImportFrm"), [] { return D::Import(); });
}
