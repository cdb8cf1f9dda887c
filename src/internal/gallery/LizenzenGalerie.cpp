#include "internal/gallery/LizenzenGalerie.h"

#include <memory>

#include <QFile>
#include <QTemporaryDir>
#include "addresses/core/ADRV3Cls.h"
#include "addresses/gallery/Beispieladressen.h"

#include "base/core/CurrentProject.h"
#include "base/core/DateUtil.h"
#include "base/core/FolderSettings.h"
#include "base/records/PriceListRecords.h"
#include "base/storage/DbKopfsatz.h"
#include "internal/core/GleitungstabelleDatei.h"
#include "internal/core/GleitungstabelleFormat.h"
#include "internal/core/Liz2004Cls.h"
#include "internal/ui/ADRBrPartAktFrm.h"
#include "internal/ui/ADRKosSucheFrm.h"
#include "internal/ui/AdrNewsChkFrm.h"
#include "internal/ui/LiModFilterFrm.h"
#include "internal/ui/Liz2004ExpFrm.h"
#include "internal/ui/LizGleitTabFrm.h"
#include "internal/ui/LizVerwFrm.h"
#include "internal/ui/frmZk4VersListe.h"
#include "shell/hooks/ShellHooks.h"
#include "ui/core/WindowGallery.h"

namespace LizenzenGalerieDetail {

// The sample register with a store open on it, for as long as the window lasts.
class Register : public zk::adr::Beispieladressen {
public:
    explicit Register(QObject* parent = nullptr) : Beispieladressen(parent) {
        offen_ = angelegt() && store.OpenADR(102);
    }
    ~Register() override { store.CloseADR(); }
    bool offen() const { return offen_; }
    ADRV3Cls store;

private:
    bool offen_ = false;
};

// The sample register with a price list of program modules and the module
// lines of two customers, current as long as the window lasts.
class Kunden : public zk::adr::Beispieladressen {
public:
    explicit Kunden(QObject* parent = nullptr)
        : Beispieladressen(parent), vorher_(zk::currentProject().gPreisliste) {
        if (!angelegt() || !dir_.isValid()) return;
        zk::currentProject().gPreisliste = dir_.filePath(QStringLiteral("Module"));
        preisliste();
        Liz2004Cls liz;
        if (!liz.OpenLizenz()) return;
        const char* const module[][4] = {{"WS01", "Grundmodul", "W", "F"},
                                         {"WS04", "Kalkulation", "W", ""},
                                         {"WD-ONORM", "Normdaten", "", ""},
                                         {"PA-SW", "Softwarepaket", "W", ""}};
        for (const char* match : {"BERGER", "HUBER"}) {
            qint32 n = 0;
            if (!liz.InsertLizenz(QString::fromLatin1(match), n) || !liz.GetLizenz(n)) continue;
            for (int i = 1; i <= 4; ++i) {
                liz.ModulNr(i, QString::fromLatin1(module[i - 1][0]));
                liz.KTx(i, QString::fromLatin1(module[i - 1][1]));
                liz.WartTyp(i, QString::fromLatin1(module[i - 1][2]));
                liz.LizTyp(i, QString::fromLatin1(module[i - 1][3]));
                liz.Mg(i, i);
                liz.InstDatum(i, BIBModul01::DateToNum(QStringLiteral("15.03.2021")));
                liz.WVerBis(i, BIBModul01::DateToNum(QStringLiteral("31.12.2025")));
                liz.WBetrag(i, 120.0 * i);
            }
            (void)liz.PutLizenz(n);
        }
        liz.CloseLizenz();
        zk::folderSettings().glExpPf = dir_.path() + u'/';
        Gleitungstabelle::Schreiben(
            Gleitungstabelle::Pfad(zk::folderSettings().glAdrPf, QStringLiteral("WB")),
            {{QStringLiteral("WB"), QStringLiteral("2023-01"), 121.4, 1, 121.4},
             {QStringLiteral("WB"), QStringLiteral("2024-01"), 126.9, 1, 126.9}});
        offen_ = true;
    }
    ~Kunden() override { zk::currentProject().gPreisliste = vorher_; }
    bool offen() const { return offen_; }

private:
    void preisliste() {
        // In the order of their numbers, as a price list keeps them.
        const char* const artikel[][2] = {{"01", "Programm 1"},       {"17ABC", "Kalkulationsdaten"},
                                          {"PA-SW", "Softwarepaket"}, {"WD-ONORM", "Normdaten"},
                                          {"WS01", "Grundmodul"},     {"WS04", "Kalkulation"}};
        BIBModul01::DB_Kopfsatz h;
        h.lastRecord = 1 + qint32(std::size(artikel));
        h.firstRecord = 2;
        h.formatNumber = zk::storage::Kopfsatz::kFormatNumber;
        h.recordLength = 220;
        GLTyp::PLKopf kopf;
        kopf.Kopfsatz = h.toBytes();
        kopf.Nachkomma = 2;
        QByteArray bytes = kopf.toBytes();
        for (const auto& a : artikel) {
            GLTyp::PLSatz s;
            GLTyp::ArtikelLLeeren(s);
            s.ArtNr = QString::fromLatin1(a[0]);
            s.ArtBez = QString::fromLatin1(a[1]);
            s.EH = QStringLiteral("STK");
            s.So = 100;
            bytes += s.toBytes();
        }
        QFile f(zk::currentProject().gPreisliste + QStringLiteral(".ZMP"));
        if (f.open(QIODevice::WriteOnly)) f.write(bytes);
    }
    QTemporaryDir dir_;
    QString vorher_;
    bool offen_ = false;
};

// A window with the sample customers kept as its child.
template <class Fenster, class Laden>
std::unique_ptr<QObject> MitKunden(Laden laden) {
    auto kunden = std::make_unique<Kunden>();
    if (!kunden->offen()) return nullptr;
    auto frm = std::make_unique<Fenster>();
    if (!laden(*frm)) return nullptr;
    kunden.release()->setParent(frm.get());
    return frm;
}

}  // namespace LizenzenGalerieDetail

void LizenzenGalerie(zk::ShellHooks& shell) {
    shell.gallery().add(QStringLiteral("ADRBrPartAktFrm"), []() -> std::unique_ptr<QObject> {
        auto adressen = std::make_unique<LizenzenGalerieDetail::Register>();
        if (!adressen->offen()) return nullptr;
        auto frm = std::make_unique<ADRBrPartAktFrm>();
        frm->setPcADR(&adressen->store);
        // The partner file of the maker-internal mode, as it would list them.
        frm->logik().Laden(
            {zk::adr::PartnerEintrag{},
             {QStringLiteral("VP01"), QStringLiteral("Alpen Software GmbH"),
              QStringLiteral("Ing. Maria Berger")},
             {QStringLiteral("VP02"), QStringLiteral("Donau EDV-Dienstleistungen KG"),
              QStringLiteral("Josef Aicher")},
             {QStringLiteral("VP03"), QStringLiteral("Huber & Partner"), QStringLiteral("Anna Huber")}});
        adressen.release()->setParent(frm.get());  // lasts as long as the window
        return frm;
    });
    shell.gallery().add(QStringLiteral("ADRKosSucheFrm"), [] {
        auto frm = std::make_unique<ADRKosSucheFrm>();
        frm->KosV = QStringLiteral("V100");
        frm->KosW = QStringLiteral("W200");
        frm->Form_Load();
        const char* const beispiel[][2] = {
            {"W100", "Wartung Bau"}, {"W200", "Wartung Haustechnik"}, {"V100", "Verkauf Ost"}};
        frm->SSModell.setMaxRows(3);
        frm->SSModell.setText(1, 0, QStringLiteral("Kostenstelle"));
        frm->SSModell.setText(2, 0, QStringLiteral("Bezeichnung"));
        for (int r = 1; r <= 3; ++r) {
            frm->SSModell.setText(1, r, QString::fromLatin1(beispiel[r - 1][0]));
            frm->SSModell.setText(2, r, QString::fromLatin1(beispiel[r - 1][1]));
        }
        return frm;
    });
    shell.gallery().add(QStringLiteral("AdrNewsChkFrm"), [] { return std::make_unique<AdrNewsChkFrm>(); });
    using LizenzenGalerieDetail::MitKunden;
    shell.gallery().add(QStringLiteral("LizVerwFrm"), [] {
        return MitKunden<LizVerwFrm>([](LizVerwFrm& f) { return f.Form_Open(QStringLiteral("HUBER")); });
    });
    shell.gallery().add(QStringLiteral("LiModFilterFrm"), [] {
        return MitKunden<LiModFilterFrm>([](LiModFilterFrm& f) {
            f.Form_Load();
            return true;
        });
    });
    shell.gallery().add(QStringLiteral("Liz2004ExpFrm"), [] { return std::make_unique<Liz2004ExpFrm>(); });
    shell.gallery().add(QStringLiteral("LizGleitTabFrm"), [] {
        return MitKunden<LizGleitTabFrm>([](LizGleitTabFrm& f) {
            f.Form_Load();
            return true;
        });
    });
    shell.gallery().add(QStringLiteral("frmZk4VersListe"), [] {
        return MitKunden<frmZk4VersListe>([](frmZk4VersListe& f) {
            f.Form_Load();
            return true;
        });
    });
}
