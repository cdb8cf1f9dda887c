// A project for the e-invoice tests: its invoice and continuation files, an
// address store with the firm's own address, an export folder, invoices
// with positions and print options, and a printed invoice PDF.
#pragma once

#include <QBuffer>
#include <QDir>
#include <QPainter>
#include <QPdfWriter>
#include <QProcess>
#include <QStandardPaths>

#include <functional>
#include <vector>

#include <gtest/gtest.h>

#include "addresses/core/ADRV3Cls.h"
#include "addresses/core/tests/AdrTestSupport.h"
#include "base/core/CurrentProject.h"
#include "base/core/FolderSettings.h"
#include "base/core/ProgramIdentity.h"
#include "base/platform/Registry.h"
#include "base/records/DocumentRecords.h"
#include "base/storage/ChannelIo.h"
#include "base/storage/KeyedFile.h"
#include "base/storage/RecordFileStore.h"
#include "documents/core/DruckOptionen.h"
#include "documents/core/Positionen.h"
#include "einvoice/core/Tq4Ext.h"
#include "testsupport/Fixture.h"
#include "testsupport/OffeneDateien.h"

namespace ERechnungTest {

// A record file open for as long as it lives.
class Offen {
public:
    Offen(const QString& pfad, qint16 modus) {
        QString p = pfad;
        EXPECT_TRUE(BIBModul01::DB_Open(p, modus, kanal, letzter, warOffen));
    }
    ~Offen() { BIBModul01::DB_Close(kanal, warOffen); }
    Offen(const Offen&) = delete;
    Offen& operator=(const Offen&) = delete;
    qint16 kanal = 0;
    qint32 letzter = 0;
    bool warOffen = false;
};

inline GLTyp::PosSatz Position(const char* artNr, const char* text, double menge, const char* eh, double ep,
                               const char* zTyp = "") {
    GLTyp::PosSatz p;
    modZk4_01::PositionLeeren(p);
    p.ArtNr = QString::fromUtf8(artNr);
    p.ArtBez = QString::fromUtf8(text);
    p.Mg = menge;
    p.EH = QString::fromUtf8(eh);
    p.EP = ep;
    p.ZTyp = QString::fromUtf8(zTyp);
    return p;
}

inline GLTyp::PosSatz Gesamtsumme() { return Position("", "", 0, "", 0, "SG"); }

// A PDF of one page holding `text`, as the print run writes one.
inline QByteArray DruckPdf(const QString& text) {
    QByteArray pdf;
    QBuffer puffer(&pdf);
    puffer.open(QIODevice::WriteOnly);
    {
        QPdfWriter writer(&puffer);
        writer.setTitle(QStringLiteral("Rechnungen"));
        QPainter painter(&writer);
        painter.setFont(QFont(QStringLiteral("DejaVu Sans"), 12));
        painter.drawText(QPointF(500, 500), text);
    }
    return pdf;
}

// Runs `programm` with `argumente`; its standard output, or nothing when it
// is not there or fails.
inline std::optional<QByteArray> Ausfuehren(const QString& programm, const QStringList& argumente,
                                            int wartenMs = 30000) {
    if (QStandardPaths::findExecutable(programm).isEmpty()) return std::nullopt;
    QProcess p;
    p.start(programm, argumente);
    if (!p.waitForFinished(wartenMs) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0)
        return std::nullopt;
    return p.readAllStandardOutput();
}

class Projekt : public zk::test::Fixture {
public:
    void SetUp() override {
        projekt = path(QStringLiteral("Bau"));
        zk::currentProject().gProjekt = projekt;
        zk::folderSettings().glAdrPf = folder() + QStringLiteral("/");
        exportOrdner = path(QStringLiteral("export"));
        ASSERT_TRUE(QDir().mkpath(exportOrdner));
        zk::folderSettings().glExpPf = exportOrdner + QStringLiteral("/");
        zk::test::DateienAnlegen(projekt, {".Z5R", ".Z5F"});
        ADRV3Cls a;
        EXPECT_TRUE(a.OpenADR(100));
        a.CloseADR();
    }

    // The firm's own address FIRMA, changed by `fuellen`, named as the own one.
    void eigeneAdresse(const std::function<void(ADRV3Cls&)>& fuellen = {}) {
        AdrTest::EigeneFirma(QStringLiteral("Baumeister Muster GmbH"), [&](ADRV3Cls& a) {
            a.UIDNr(QStringLiteral("ATU12345678"));
            a.Bic(QStringLiteral("BKAUATWW"));
            if (fuellen) fuellen(a);
        });
    }

    // The invoice `nr` with `positionen` and `optionen` (index 1..30, unset 0),
    // its header changed by `fuellen`; its record number.
    qint32 rechnung(const QString& nr, const std::vector<GLTyp::PosSatz>& positionen,
                    const std::function<void(GLTyp::RechnungKopf&)>& fuellen = {},
                    const std::function<void(QList<QVariant>&)>& optionen = {}) {
        const QString z5r = projekt + QStringLiteral(".Z5R");
        Offen k(z5r, 100);
        Offen f(projekt + QStringLiteral(".Z5F"), 200);
        QString key = nr;
        qint32 satz = 0, letzter = k.letzter;
        bool done = false;
        EXPECT_TRUE(BIBModul01::DB_InsertKey(z5r, key, 101, k.kanal, letzter, satz, done));
        QByteArray b;
        EXPECT_TRUE(zk::storage::GetRecord(k.kanal, satz, b).ok());
        GLTyp::RechnungKopf r = GLTyp::RechnungKopf::fromBytes(b);
        r.Tit = QStringLiteral("Rechnung");
        r.Dat = 16000;  // 22.10.2023
        r.Mwst = 20;
        r.RAdr1 = QStringLiteral("Huber Bau OG");
        r.RStr = QStringLiteral("Gasse 2");
        r.RPlz = QStringLiteral("1010");
        r.ROrt1 = QStringLiteral("Wien");
        r.RLndCode = QStringLiteral("AT");
        if (fuellen) fuellen(r);

        QList<GLTyp::PosSatz> liste(1);
        for (const GLTyp::PosSatz& p : positionen) liste << p;
        QList<qint32> bloecke(liste.size() + 1, 0);
        qint16 anzahl = qint16(positionen.size());
        qint16 kanal = f.kanal;
        qint32 hoechster = f.letzter;
        EXPECT_TRUE(modZk4_01::PositionenLesenSchreiben(2, QStringLiteral("R"), r.Nr, kanal, hoechster, liste,
                                                        bloecke, anzahl)
                        .ok);
        r.PtrPos = bloecke.value(1);

        QList<QVariant> opt(modZk4_01::kDruckOptAnzahl + 1, QVariant(qint16(0)));
        for (int i : {7, 8, 10, 12, 15, 19, 21, 23, 26, 27, 30}) opt[i] = 0.0;
        for (int i : {9, 11, 14, 25, 29}) opt[i] = QString();
        if (optionen) optionen(opt);
        qint32 start = 0;
        EXPECT_TRUE(modZk4_01::DruckOptionenLesenSchreiben(2, start, f.kanal, hoechster, opt));
        r.PtrDrOpt = start;
        EXPECT_TRUE(zk::storage::PutRecord(k.kanal, satz, r.toBytes()).ok());
        return satz;
    }

    // The printed invoice as the print run leaves it, in its own folder.
    QString druckDatei(const QString& text = QStringLiteral("Rechnung 2023-001 Huber Bau OG")) {
        const QString p = path(QStringLiteral("druck.pdf"));
        zk::test::WriteFile(p, DruckPdf(text));
        return p;
    }

    // A path inside the test's folder.
    QString datei(const QString& name) const { return path(name); }
    QStringList exportDateien() const { return QDir(exportOrdner).entryList(QDir::Files | QDir::Hidden); }

    QString projekt;
    QString exportOrdner;
};

}  // namespace ERechnungTest
