#include "addresseditor/core/ADRToolbarTabellen.h"

#include "base/core/TextCatalogue.h"

namespace ADRToolbarTabellenDetail {

using ADRToolbarTabellen::Zeile;

struct Posten {
    const char* key;  // empty: a separator
    int art;          // 0 button, 3 separator, 4 text field
    int bild;
    int tip;        // text number, 0 none
    double breite;  // twips, text fields only
};

constexpr Posten kHaupt[] = {
    {"ID_New", 0, 30, 5290, 0},
    {"ID_Copy", 0, 5, 5295, 0},
    {"ID_CopyZA", 0, 47, 5300, 0},
    {"ID_Del", 0, 25, 5305, 0},
    {"", 3, 0, 0, 0},
    {"ID_F2", 0, 3, 5310, 0},
    {"ID_F3", 0, 4, 5315, 0},
    {"", 3, 0, 0, 0},
    {"ID_First", 0, 9, 5325, 0},
    {"ID_Prev", 0, 10, 2895, 0},
    {"ID_ADRShow", 4, 0, 37670, 1500},
    {"ID_Next", 0, 11, 2900, 0},
    {"ID_Last", 0, 12, 5330, 0},
    {"", 3, 0, 0, 0},
    {"ID_Print", 0, 17, 2265, 0},
    {"ID_PrintET", 0, 63, 5320, 0},
    {"ID_StammBlPrint", 0, 93, 26955, 0},
    {"", 3, 0, 0, 0},
    {"ID_CustFolder", 0, 31, 36675, 0},
    {"", 3, 0, 0, 0},
    {"ID_Help", 0, 34, 2270, 0},
    // With the CRM functions only.
    {"", 3, 0, 0, 0},
    {"ID_CRMUpload", 0, 78, 37675, 0},
    {"ID_CRMShow", 0, 104, 37680, 0},
    {"ID_CRMInfo", 0, 110, 37685, 0},
    {"ID_CRMSync", 0, 76, 37690, 0},
};
constexpr int kOhneCrm = 21;

constexpr Posten kAnsp[] = {
    {"ID_UP", 0, 83, 21810, 0},
    {"ID_PH", 4, 0, 0, 10},
    {"ID_DOWN", 0, 84, 21815, 0},
};

Zeile Machen(int nr, const Posten& p, const QString& tip) {
    Zeile z;
    z[1] = nr;
    z[2] = QString::fromLatin1(p.key);
    z[3] = QString();
    if (p.art != 0) z[4] = p.art;
    if (p.bild != 0) z[5] = p.bild;
    z[6] = tip;
    if (p.breite > 0) z[8] = p.breite;
    return z;
}

}  // namespace ADRToolbarTabellenDetail

namespace ADRToolbarTabellen {

std::vector<Zeile> Hauptleiste(bool crm, const QString& adrPf) {
    namespace D = ADRToolbarTabellenDetail;
    const int anzahl = crm ? static_cast<int>(std::size(D::kHaupt)) : D::kOhneCrm;
    std::vector<Zeile> t(static_cast<std::size_t>(anzahl) + 1);
    for (int nr = 1; nr <= anzahl; ++nr) {
        const D::Posten& p = D::kHaupt[nr - 1];
        QString tip;
        if (p.tip == 37670)
            tip = zk::Txt(37670) + QStringLiteral(": ") + adrPf + QStringLiteral("STAMM___.*");
        else if (p.tip != 0)
            tip = zk::Txt(p.tip);
        t[static_cast<std::size_t>(nr)] = D::Machen(nr, p, tip);
    }
    return t;
}

std::vector<Zeile> Ansprechleiste() {
    namespace D = ADRToolbarTabellenDetail;
    std::vector<Zeile> t(std::size(D::kAnsp) + 1);
    for (int nr = 1; nr <= static_cast<int>(std::size(D::kAnsp)); ++nr) {
        const D::Posten& p = D::kAnsp[nr - 1];
        t[static_cast<std::size_t>(nr)] = D::Machen(nr, p, p.tip != 0 ? zk::Txt(p.tip) : QString());
    }
    return t;
}

QStringList HauptleisteKnoepfe(bool crm) {
    namespace D = ADRToolbarTabellenDetail;
    QStringList keys;
    const int anzahl = crm ? static_cast<int>(std::size(D::kHaupt)) : D::kOhneCrm;
    for (int i = 0; i < anzahl; ++i)
        if (D::kHaupt[i].art == 0) keys << QString::fromLatin1(D::kHaupt[i].key);
    return keys;
}

}  // namespace ADRToolbarTabellen
