// The logic of the article search dialog, without widgets: the number list
// (rows read as they come into view), the text search with its result list
// and refinement, the type-ahead of both lists, the article sheet and the
// choice the callers read.
//
// The dialog opens the .ZMP read-only by record and the .ZMF read-only by
// byte position, so a list held by the price-list editor can be searched.
// The chosen record is checked against the article number the user saw
// before it is handed on: when another copy inserted or deleted meanwhile,
// the record is sought again by that number, and a vanished article is no
// choice.
#pragma once

#include <optional>

#include <QList>
#include <QString>

#include "pricelist/core/ArtikelTextSuche.h"
#include "pricelist/core/OffenePreisliste.h"
#include "pricelist/core/RabattGruppen.h"

class Zk4PrLiSucheLogik {
public:
    enum Seite : int { kNummer = 1, kText = 2, kBlatt = 3 };
    static constexpr int kMaxTippen = 14;

    using Zeile = zk::pricelist::ArtikelZeile;

    // The article sheet of page 3.
    struct Blatt {
        qint32 satzNr = 0;
        QString artNr, artBez, eh;
        double lo = 0, so = 0;
        double prozent = 0;  // of the discount group
        double vk = 0;       // sales price
        double rabatt = 0;   // lo + so - vk
        qint16 rgr = 0, wgr = 0, koa = 0;
        bool hatLangtext = false;
        QString langtext;  // RTF or plain text
        bool hatNotiz = false;
        QString notiz;
    };

    Zk4PrLiSucheLogik() = default;
    ~Zk4PrLiSucheLogik();
    Zk4PrLiSucheLogik(const Zk4PrLiSucheLogik&) = delete;
    Zk4PrLiSucheLogik& operator=(const Zk4PrLiSucheLogik&) = delete;

    // Activation: opens both files of `pSuchPrLi`, loads the discount groups,
    // sets the number list up and positions it on `pSuchArtNr`, selects page
    // `pAktivTab` (1..3, anything else 1). False when the .ZMP cannot be opened.
    bool Form_Open(int pAktivTab, const QString& pSuchPrLi, const QString& pSuchArtNr);
    // Closes both files (keeping a channel that was open before).
    void schliessen();
    bool offen() const { return preisliste_.zmpKanal() > 0; }
    qint32 letzterSatz() const { return preisliste_.last(); }

    // ---- Lists (1 number list, 2 result list) ---------------------------
    const QList<Zeile>& liste(int n) const { return n == 1 ? liste1_ : liste2_; }
    int aktiveZeile(int n) const { return n == 1 ? aktiv1_ : aktiv2_; }  // 0: none
    void setAktiveZeile(int n, int zeile);
    // Reads rows top..top + sichtbar + 1 of the number list that are not yet read.
    void sichtbarFuellen(int top, int sichtbar);
    // A key typed in list `n`; true when the active row moved (to the top).
    bool tippen(int n, QChar c);
    void tippenLeeren();
    QString typeAhead(int n) const { return n == 1 ? tippen1_ : tippen2_; }

    // ---- Text search ------------------------------------------------------
    bool sucheNeu() const { return sucheNeu_; }
    void setSucheNeu(bool on) { sucheNeu_ = on; }
    // New search or refinement (by sucheNeu()); after it the active row of
    // list 2 is the first row shown, 0 when none.
    void textSuche(const QString& suchText);

    // ---- Pages and the sheet ---------------------------------------------
    int seite() const { return seite_; }
    // Selects a page; page 3 shows the sheet of the active row of the page
    // left (a page without such a row leaves the sheet as it was).
    void seiteWechseln(int seite);
    const std::optional<Blatt>& blatt() const { return blatt_; }

    // ---- Ending ----------------------------------------------------------
    // OK (true) or Cancel (false): the choice from the selected page, checked
    // against its article number; then both files are closed.
    void beenden(bool ok);
    bool pOk() const { return pOk_; }
    qint32 pGewSaNr() const { return pGewSaNr_; }

private:
    void fuellen(int zeile);
    void blattLesen(qint32 satzNr);
    QString ketteLesen(const QString& art, const QString& artNr, qint32 kopf);

    QString prefix_;
    zk::pricelist::OffenePreisliste preisliste_;
    QList<Zeile> liste1_;
    QList<Zeile> liste2_;
    int aktiv1_ = 0;
    int aktiv2_ = 0;
    int seite_ = kNummer;
    QString tippen1_;
    QString tippen2_;
    int tippenStart2_ = 1;
    bool sucheNeu_ = true;
    std::optional<Blatt> blatt_;
    bool pOk_ = false;
    qint32 pGewSaNr_ = 2;
};
