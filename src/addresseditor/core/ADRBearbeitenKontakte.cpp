// The address management window without widgets: the contacts tab. The
// fields of the selected contact back into its row, the sort by a caption
// click, the contact-person pick list of F2, and the
// notes of the contacts, kept with their rows until the address is saved.
#include <algorithm>

#include "addresseditor/core/ADRBearbeitenLogik.h"

namespace ADRBearbeitenKontakteDetail {

// The list column of each field Im5(0..7).
constexpr int kFeldSpalte[8] = {1, 2, 4, 5, 6, 7, 8, 10};
// The list column of each combo box Cmb5(0..2).
constexpr int kListeSpalte[3] = {3, 9, 11};

}  // namespace ADRBearbeitenKontakteDetail

void ADRBearbeitenLogik::KontFeldUebernehmen(int index, const QString& text) {
    namespace D = ADRBearbeitenKontakteDetail;
    const int row = SSKont.activeRow();
    if (!editierbar_ || index < 0 || index > 7 || row < 1 || row > SSKont.maxRows()) return;
    maske.Im5[static_cast<std::size_t>(index)] = text;
    const bool zeit = index == 1 || index == 6;
    SSKont.setText(D::kFeldSpalte[index], row, zeit && text == u"00:00" ? QString() : text);
    KontAendern();
}

void ADRBearbeitenLogik::KontListeUebernehmen(int liste, int eintrag) {
    namespace D = ADRBearbeitenKontakteDetail;
    const int row = SSKont.activeRow();
    if (!editierbar_ || liste < 0 || liste > 2 || eintrag < 0 || row < 1 || row > SSKont.maxRows()) return;
    maske.Cmb5[static_cast<std::size_t>(liste)] = eintrag;
    SSKont.setText(D::kListeSpalte[liste], row, QString::number(eintrag));
    KontAendern();
}

bool ADRBearbeitenLogik::KontSortieren(int col) {
    if (col < 1 || col > kKontSpalten) return false;
    int letzte = 0;
    for (int r = SSKont.maxRows(); r >= 1 && letzte == 0; --r)
        for (int c = 1; c <= SSKont.maxCols(); ++c)
            if (!SSKont.text(c, r).trimmed().isEmpty()) {
                letzte = r;
                break;
            }
    if (letzte < 2) return false;
    KontSortierung.sort(SSKont, col, letzte);
    KontAendern();  // only in editing mode: a read-only address keeps its stored order
    return true;
}

QStringList ADRBearbeitenLogik::KontAnspNamen() {
    qint16 anzahl = 0;
    cADR_.GetAnspPers(anzahl);
    int n = 0;
    for (int r = SSAnsp.maxRows(); r >= 1; --r)
        if (!SSAnsp.text(1, r).trimmed().isEmpty()) {
            n = r;
            break;
        }
    if (n == 0) n = std::min<int>(anzahl, SSAnsp.maxRows());
    QStringList namen;
    for (int r = 1; r <= n; ++r) namen << SSAnsp.text(1, r);
    return namen;
}

QString ADRBearbeitenLogik::KontNotiz(int row) {
    if (SSKont.text(kKontNotizMarke, row) == u"1") return SSKont.text(kKontNotizSpalte, row);
    qint32 kopf = SSKont.text(13, row).toInt();
    QString text;
    if (kopf > 0 && !cADR_.KoAnmTxt(1, kopf, text)) text.clear();
    return text;
}

bool ADRBearbeitenLogik::KontNotizSetzen(int row, const QString& text) {
    if (!editierbar_ || row < 1 || row > SSKont.maxRows()) return false;
    SSKont.setText(kKontNotizSpalte, row, text);
    SSKont.setText(kKontNotizMarke, row, QStringLiteral("1"));
    SSKont.setText(12, row, text.isEmpty() ? QString() : QStringLiteral("X"));
    KontAendern();
    return true;
}

bool ADRBearbeitenLogik::kontNotizenSchreiben() {
    bool ok = true;
    for (int i = 1; i <= SSKont.maxRows(); ++i) {
        if (SSKont.text(kKontNotizMarke, i) != u"1") continue;
        qint32 kopf = SSKont.text(13, i).toInt();
        // Reading the note first hands the write its own blocks to reuse.
        QString alt;
        cADR_.KoAnmTxt(1, kopf, alt);
        QString text = SSKont.text(kKontNotizSpalte, i);
        // A note not written stays in its row with its mark.
        if (cADR_.KoAnmTxt(2, kopf, text)) {
            SSKont.setText(13, i, QString::number(kopf));
            SSKont.setText(12, i, kopf > 0 ? QStringLiteral("X") : QString());
            SSKont.setText(kKontNotizSpalte, i, QString());
            SSKont.setText(kKontNotizMarke, i, QString());
        } else {
            ok = false;
        }
        KontGeaendert = true;
    }
    return ok;
}
