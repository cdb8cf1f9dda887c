#include "quotes/gallery/AuftragsListeGalerie.h"

#include <QObject>
#include <QTemporaryDir>

#include <memory>

#include "base/core/CurrentProject.h"
#include "base/core/DateUtil.h"
#include "base/records/DocumentRecords.h"
#include "base/storage/ChannelIo.h"
#include "base/storage/KeyedFile.h"
#include "base/storage/RecordFileStore.h"
#include "quotes/ui/Zk4AuftragsListeFrm.h"
#include "shell/hooks/ShellHooks.h"
#include "ui/core/WindowGallery.h"

namespace AuftragsListeGalerieDetail {

struct Zeile {
    const char* nr;
    const char* titel;
    const char* bauvorhaben;
    const char* kunde;
    const char* name;
    const char* plz;
    const char* ort;
    double betrag;
    const char* datum;
    qint16 status;
};

const Zeile kZeilen[] = {
    {"0001", "Rohbau Stiege 1", "BV-WHA", "HUBER", "Huber Bau GmbH", "1010", "Wien", 184250.4, "19.01.2026",
     1},
    {"0002", "Dachsanierung", "BV-WHA", "MAIER", "Maier & Söhne", "8010", "Graz", 23980, "10.02.2026", 0},
    {"0003", "Fassade Nord", "", "BERGER", "Berger Holzbau", "80331", "München", 0, "", 0},
    {"0004", "Fenstertausch", "BV-12", "AICHER", "Aicher Bau GmbH", "4020", "Linz", 9870.5, "27.02.2026", 1},
};

// A project of four orders in a folder of its own, the current project as
// long as it lasts.
class Beispielauftraege : public QObject {
public:
    Beispielauftraege() : vorher_(zk::currentProject().gProjekt) {
        if (!dir_.isValid()) return;
        const QString prefix = dir_.filePath(QStringLiteral("Wohnhausanlage"));
        QString kopfPfad = prefix + QStringLiteral(".Z5G");
        QString folgePfad = prefix + QStringLiteral(".Z5F");
        qint16 kopf = 0, folge = 0;
        qint32 letzter = 0, hoechster = 0;
        bool kopfOffen = false, folgeOffen = false;
        if (!BIBModul01::DB_Open(kopfPfad, 100, kopf, letzter, kopfOffen)) return;
        bool ok = BIBModul01::DB_Open(folgePfad, 200, folge, hoechster, folgeOffen);
        for (const Zeile& z : kZeilen) {
            if (!ok) break;
            QString nr = QString::fromLatin1(z.nr);
            qint32 satz = 0;
            bool eingefuegt = false;
            ok = BIBModul01::DB_InsertKey(kopfPfad, nr, 106, kopf, letzter, satz, eingefuegt) && eingefuegt;
            if (!ok) break;
            GLTyp::AuftragKopf k;
            k.Nr = nr;
            k.Tit = QString::fromUtf8(z.titel);
            k.BauVorh = QString::fromUtf8(z.bauvorhaben);
            k.KdNr = QString::fromUtf8(z.kunde);
            k.Adr1 = QString::fromUtf8(z.name);
            k.Plz = QString::fromLatin1(z.plz);
            k.Ort1 = QString::fromUtf8(z.ort);
            k.Bet = z.betrag;
            k.Dat = BIBModul01::DateToNum(QString::fromLatin1(z.datum));
            k.Zei = QStringLiteral("HB");
            k.Stat = z.status;
            ok = zk::storage::PutRecord(kopf, satz, k.toBytes()).ok();
        }
        if (folge > 0) BIBModul01::DB_Close(folge, folgeOffen);
        BIBModul01::DB_Close(kopf, kopfOffen);
        angelegt_ = ok;
        if (ok) zk::currentProject().gProjekt = prefix;
    }
    ~Beispielauftraege() override {
        if (angelegt_) zk::currentProject().gProjekt = vorher_;
    }
    bool angelegt() const { return angelegt_; }

private:
    QTemporaryDir dir_;
    QString vorher_;
    bool angelegt_ = false;
};

std::unique_ptr<QObject> AuftragsListe() {
    auto projekt = std::make_unique<Beispielauftraege>();
    if (!projekt->angelegt()) return nullptr;
    auto frm = std::make_unique<Zk4AuftragsListeFrm>();
    projekt.release()->setParent(frm.get());
    frm->ZeileAktivieren(2);
    return frm;
}

}  // namespace AuftragsListeGalerieDetail

void AuftragsListeGalerie(zk::ShellHooks& shell) {
    shell.gallery().add(QStringLiteral("Zk4AuftragsListeFrm"), AuftragsListeGalerieDetail::AuftragsListe);
}
