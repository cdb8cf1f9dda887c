// The small commands of the options pages.
#include <cmath>

#include <QUrl>
#include <QVariant>

#include "addresses/core/ADRV3Cls.h"
#include "base/core/FolderSettings.h"
#include "base/core/ProgramIdentity.h"
#include "base/core/TextCatalogue.h"
#include "base/platform/Interaction.h"
#include "base/platform/Registry.h"
#include "options/core/Optionen5Logik.h"
#include "options/core/OptionenTabellen.h"
#include "shell/core/DialogRoutines.h"
#include "shell/core/LanguageShell.h"

namespace Optionen5BefehleDetail {

// The text of the print-font check.
const QString kTestText = QStringLiteral("Das ist ein Testtext öäü ÖÄÜ 123");

}  // namespace Optionen5BefehleDetail

// Only the path in the model changes here; DatenSchreiben stores it later. Row 0 means nothing is
// selected, and grey rows such as the program folder are turned away before the chooser opens.
void Optionen5Logik::OrdnerWaehlen(zk::OptionenModell& m) const {
    const int r = m.ordnerAuswahl;
    if (r < 1 || r > zk::OptionenModell::kOrdnerZeilen || m.ordner[r].grau) return;
    const QString titel = zk::Txt(1120) + QLatin1Char(' ') + m.ordner[r].caption;
    const QString ordner = Call02Bas::BrowseForFolder(nullptr, titel, m.ordner[r].pfad);
    // An empty result leaves the row's present path in place.
    if (!ordner.isEmpty()) m.ordner[r].pfad = ordner;
}

QString Optionen5Logik::BildDateiWaehlen(const QString& titel) {
    zk::FileRequest frage;
    frage.kind = zk::FileRequest::Open;
    frage.title = titel;
    frage.folder = zk::folderSettings().glExePf;
    frage.filter =
        QStringLiteral("Bitmap (*.bmp);;Windows Meta File (*.wmf);;Windows Enhanced Meta File (*.emf)");
    return zk::Interaction::current().chooseFile(frage).value_or(QString());
}

void Optionen5Logik::UpDown1_Change(zk::OptionenModell& m, int wert) {
    // The interval is the master value and the box is derived from it: 45 becomes 30 with news on,
    // -3 becomes 0 with news off.
    m.intervall = std::clamp(wert, 0, 30);
    m.news = m.intervall != 0;
}

void Optionen5Logik::Check1_Click(zk::OptionenModell& m, bool angehakt) {
    // Ticking the box at interval 0 needs a usable interval, so 5 is set. An interval of 12 stays
    // 12 and only the flag changes; unticking always goes to 0.
    if (angehakt && m.intervall == 0)
        UpDown1_Change(m, 5);
    else if (!angehakt)
        UpDown1_Change(m, 0);
    else
        m.news = true;
}

// Both widths are rounded before they are compared. Arial at 200 and the candidate at 230 give
// (230 - 200) / 200 * 100 = 15; a narrower font gives a negative result.
int Optionen5Logik::DruckFontAbweichung(const QString& familie, bool fett) const {
    const double w0 =
        std::nearbyint(schriften_.breite(QStringLiteral("Arial"), fett, Optionen5BefehleDetail::kTestText));
    const double w1 = std::nearbyint(schriften_.breite(familie, fett, Optionen5BefehleDetail::kTestText));
    // Guards the division. The 0 returned here lies inside both accepted ranges of
    // DruckFontPruefen.
    if (w0 <= 0) return 0;
    return static_cast<int>(std::nearbyint((w1 - w0) / w0 * 100));
}

bool Optionen5Logik::DruckFontPruefen(zk::OptionenModell& m, int liste) const {
    const int i = m.druckFontIndex[liste];
    QString familie = i >= 0 && i < m.druckFonts.size() ? m.druckFonts[i] : QString();
    if (familie.isEmpty()) familie = QStringLiteral("Arial");
    const int abw = DruckFontAbweichung(familie, liste == 0);
    // List 0 is measured bold and has the tighter range, so a deviation of 15 fails there but
    // passes in list 1. Both limits are inclusive.
    const bool ok = liste == 0 ? (abw >= -20 && abw <= 10) : (abw >= -40 && abw <= 40);
    // The warning is shared by both lists and shows the latest check, while each list keeps its
    // own mark. DatenSchreiben stores a font only if its mark is set.
    m.druckFontWarnung = !ok;
    m.druckFontMarke[liste] = ok ? QStringLiteral("ü") : QString();
    return ok;
}

void Optionen5Logik::EigenenMatchUebernehmen(zk::OptionenModell& m, qint32 satzNr) {
    ADRV3Cls adr;
    if (adr.OpenADRLesend()) {
        adr.GetADR(satzNr);
        m.TqTextBox51[2] = adr.Nr();
    }
    adr.CloseADR();
}

QString Optionen5Logik::FensterSchluessel(const QString& zeile) {
    for (const auto& f : OptionenTabellen::FensterListe())
        if (zeile == QString::fromUtf8(f.zeile)) return QString::fromUtf8(f.schluessel);
    return {};
}

void Optionen5Logik::FensterWiederherstellen(const zk::OptionenModell& m) {
    using namespace BIBModul01;
    for (int i = 0; i < m.fenster.size(); ++i) {
        // The selection counts only when the option for all windows is off.
        if (!m.alleFenster && !m.fensterAuswahl.contains(i)) continue;
        const QString name = FensterSchluessel(m.fenster[i]);
        if (name.isEmpty()) continue;
        const QString key = zk::programIdentity().gFormsKey + QLatin1Char('\\') + name;
        QStringList namen, werte;
        int anzahl = 0;
        Reg_EnumValues(HKEY_CURRENT_USER, key, namen, werte, anzahl);
        // The names are used from index 1 to anzahl. The registry is written at once, so
        // cancelling the dialog does not bring the layouts back.
        for (int v = 1; v <= anzahl; ++v) Reg_SetValue(HKEY_CURRENT_USER, key, namen[v], QString());
    }
}

void Optionen5Logik::NewsOeffnen(const zk::OptionenModell& m) {
    const QUrl url(m.rssUrl.trimmed(), QUrl::StrictMode);
    const QString schema = url.scheme().toLower();
    if (!url.isValid() || url.host().isEmpty() || (schema != u"http" && schema != u"https")) return;
    BIBModul01::HtmlAnzeigen(url.toString());
}
