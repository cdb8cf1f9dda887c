// What the tests of a document list window set up alike: the project "Bau"
// as the current project, its headers written and changed by record number,
// the rows and the visible menu items of a list, and stand-in windows in the
// test's own dialog registry.
#pragma once

#include <QMenu>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QWidget>

#include <functional>
#include <memory>

#include <gtest/gtest.h>

#include "base/core/CurrentProject.h"
#include "base/storage/ChannelIo.h"
#include "base/storage/KeyedFile.h"
#include "base/storage/RecordFileStore.h"
#include "documents/ui/DokumentListeRahmen.h"
#include "documents/ui/tests/FensterPlatzhalter.h"
#include "grid/core/GridModel.h"
#include "testsupport/Fixture.h"
#include "ui/core/DialogRegistry.h"

namespace zk::test {

class ListenFensterFixture : public Fixture {
protected:
    // The project "Bau" of this test's folder the current project.
    void ProjektSetzen() {
        prefix = path(QStringLiteral("Bau"));
        zk::currentProject().gProjekt = prefix;
    }
    // Inserts the header `nummer` into the project's file `endung` (key kind
    // `schluesselArt`), `fuellen` setting its fields; its record number.
    template <class Kopf>
    qint32 KopfEinfuegen(const char* endung, qint16 schluesselArt, const QString& nummer,
                         const std::function<void(Kopf&)>& fuellen) {
        QString kopfPfad = prefix + QString::fromLatin1(endung);
        qint16 kanal = 0;
        qint32 letzter = 0;
        bool offen = false;
        EXPECT_TRUE(BIBModul01::DB_Open(kopfPfad, 100, kanal, letzter, offen));
        QString nr = nummer;
        qint32 satz = 0;
        bool eingefuegt = false;
        EXPECT_TRUE(BIBModul01::DB_InsertKey(kopfPfad, nr, schluesselArt, kanal, letzter, satz, eingefuegt) &&
                    eingefuegt);
        Kopf k;
        k.Nr = nr;
        fuellen(k);
        EXPECT_TRUE(zk::storage::PutRecord(kanal, satz, k.toBytes()).ok());
        BIBModul01::DB_Close(kanal, offen);
        return satz;
    }
    // The project's header file `endung` and its `.Z5F` opened (made when
    // new), `schreiben` run on the header file's path, channel and last
    // record number, and both closed again.
    void DateienSchreiben(
        const char* endung,
        const std::function<void(QString& pfad, qint16 kanal, qint32& letzter)>& schreiben) {
        QString kopfPfad = prefix + QString::fromLatin1(endung);
        QString folgePfad = prefix + QStringLiteral(".Z5F");
        qint16 kopf = 0, folge = 0;
        qint32 letzter = 0, hoechster = 0;
        bool ko = false, fo = false;
        ASSERT_TRUE(BIBModul01::DB_Open(kopfPfad, 100, kopf, letzter, ko));
        ASSERT_TRUE(BIBModul01::DB_Open(folgePfad, 200, folge, hoechster, fo));
        schreiben(kopfPfad, kopf, letzter);
        BIBModul01::DB_Close(folge, fo);
        BIBModul01::DB_Close(kopf, ko);
    }
    // Changes the header at record `satz` of the project's file `endung`
    // behind the list's back.
    template <class Kopf>
    void KopfAendern(const char* endung, qint32 satz, const std::function<void(Kopf&)>& aendern) {
        QString kopfPfad = prefix + QString::fromLatin1(endung);
        qint16 kanal = 0;
        qint32 letzter = 0;
        bool offen = false;
        ASSERT_TRUE(BIBModul01::DB_Open(kopfPfad, 100, kanal, letzter, offen));
        QByteArray b;
        ASSERT_TRUE(zk::storage::GetRecord(kanal, satz, b).ok());
        Kopf k = Kopf::fromBytes(b);
        aendern(k);
        ASSERT_TRUE(zk::storage::PutRecord(kanal, satz, k.toBytes()).ok());
        BIBModul01::DB_Close(kanal, offen);
    }
    // The numbers of column 1 of `liste`, top to bottom; with `nurSichtbar`
    // those of the rows not hidden.
    static QStringList reihen(DokumentListeRahmen& liste, bool nurSichtbar = false) {
        QStringList out;
        for (int r = 1; r <= liste.SS().maxRows(); ++r)
            if (!nurSichtbar || !liste.SS().rowHidden(r)) out << liste.SS().text(1, r).trimmed();
        return out;
    }
    // The visible items of `menu`, a separator as "-".
    static QStringList texte(const QMenu& menu) {
        QStringList out;
        for (const QAction* a : menu.actions())
            if (a->isVisible()) out << (a->isSeparator() ? QStringLiteral("-") : a->text());
        return out;
    }
    // A stand-in window registered under `klasse`; `fenster` holds the last one made.
    void platzhalter(const QString& klasse) {
        zk::DialogRegistry::current().add(klasse, [this, klasse] {
            auto w = std::make_unique<QWidget>();
            w->setObjectName(klasse);
            fenster = w.get();
            return w;
        });
    }

    // A stand-in of the window of kind `Art`, named `klasse`, while the
    // answer lives; `fenster` holds the last one made.
    template <class Art>
    [[nodiscard]] std::unique_ptr<FensterPlatzhalter<Art>> fensterPlatzhalter(const QString& klasse) {
        return std::make_unique<FensterPlatzhalter<Art>>([this, klasse](const zk::DokumentAufruf& a) {
            fenster = PlatzhalterZeigen(klasse, a);
            return fenster.data();
        });
    }

    QString prefix;
    QPointer<QWidget> fenster;
    zk::DialogRegistryScope dialogs_;
};

}  // namespace zk::test
