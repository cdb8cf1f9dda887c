// The price bases: article lines priced from the positions of one quote of
// the current project and from up to three price lists, each list with its
// own surcharges on the wage and the other share, its rounding and its choice
// whether the article's discount group applies.
//
// The caller sets the properties (through the dialog frmZk4PreisGrLa), calls
// OpenPreisGrundlagen once and then Preissuche for every article line. An
// article comes from the first source that holds its number: the quote
// first, then list 1, 2 and 3. The lists stay open, read-only, until the
// object goes.
#pragma once

#include <array>

#include <QList>
#include <QString>

#include "pricelist/core/RabattGruppen.h"

class clsZk4PreisGrLa {
public:
    static constexpr int kListen = 3;
    static constexpr int kMaxAnbotPreise = 999;

    // One article position of the quote.
    struct AnbotPreis {
        QString artNr;  // 15 characters
        QString bez;    // 43 characters
        QString eh;     // 4 characters
        double lo = 0, so = 0, ep = 0, rab = 0, ekPreis = 0;
    };

    // List 1 starts as the current price list, everything else empty or 0.
    clsZk4PreisGrLa();
    ~clsZk4PreisGrLa();
    clsZk4PreisGrLa(const clsZk4PreisGrLa&) = delete;
    clsZk4PreisGrLa& operator=(const clsZk4PreisGrLa&) = delete;

    QString pAnbotNr;    // the quote used as price source; blank: none
    QString pAnbotTit;   // its title (shown and printed only)
    QString pAnbotKdNr;  // its customer (shown and printed only)
    // Per list i = 1..3.
    QString& pZMPNam(int i) { return listen_[idx(i)].name; }
    double& pZuLo(int i) { return listen_[idx(i)].zuLo; }
    double& pZuSo(int i) { return listen_[idx(i)].zuSo; }
    qint16& pRundung(int i) { return listen_[idx(i)].rundung; }  // 0 dynamic, 1..3 0..2 decimals
    qint16& pRabJN(int i) { return listen_[idx(i)].rabJN; }      // -1: the discount group applies
    const QString& pZMPNam(int i) const { return listen_[idx(i)].name; }

    // Loads the quote's article positions and opens the lists.
    void OpenPreisGrundlagen();

    // The price of the article `artNr` (padded to 15 characters in place when
    // the quote supplied prices). Not found: found false and all four values
    // 0; `bez`, `eh` and `ekp` are written only for a found article.
    void Preissuche(QString& artNr, double& lo, double& so, double& ep, double& rabWert, bool& gefunden,
                    QString* bez = nullptr, QString* eh = nullptr, double* ekp = nullptr) const;

    const QList<AnbotPreis>& anbotPreise() const { return anbot_; }

    // The quotes of the current project (number, customer, title), for the
    // choice of the quote; empty when the project has none.
    struct AnbotWahl {
        QString nr, kdNr, tit;
    };
    static QList<AnbotWahl> Anbote();

    // The rounding factor of mode `rundung` for the unit price `ep`.
    static double RundungsFaktor(qint16 rundung, double ep);
    // The four choice texts of the rounding modes 0..3.
    static QString RundungsText(qint16 rundung);

private:
    struct Liste {
        QString name;
        double zuLo = 0, zuSo = 0;
        qint16 rundung = 0, rabJN = 0;
        qint16 kanal = 0;
        qint32 last = 0;
        bool warOffen = false;
        QList<BIBModul01::RabattGruppe> rabatt;
    };
    static std::size_t idx(int i) { return static_cast<std::size_t>(qBound(1, i, kListen) - 1); }
    void anbotLaden();
    void schliessen();

    std::array<Liste, kListen> listen_;
    QList<AnbotPreis> anbot_;
};
