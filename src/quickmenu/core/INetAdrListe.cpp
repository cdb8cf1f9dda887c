/*
 * Keeps one address list as a table of constant size whose index is the grid row, with index 0
 * standing for the header. The fixed rows come first and are filled from constants; the user's
 * rows follow and are read from and written to the registry, numbered from the end of the fixed
 * rows. Editing changes only the table, so changes last beyond the object only after speichern().
 * Sending turns column 2 into a checked URL and passes it to the shared opener.
 */
#include "quickmenu/core/INetAdrListe.h"

#include "base/core/AppHelper.h"
#include "base/core/ProgramIdentity.h"
#include "base/core/TextCatalogue.h"
#include "base/platform/Interaction.h"
#include "base/platform/Registry.h"
#include "quickmenu/core/DesktopOpener.h"

namespace INetAdrListeDetail {

// Gives zeile() something lasting to return by reference for a row outside the table.
const zk::INetZeile kLeer{};

// Fixed rows: the maker, its parent group and partner firms.
const zk::INetZeile kWeb[] = {
    {QStringLiteral("Velmar"), QStringLiteral("https://www.velmar.example"),
     QStringLiteral("Velmar Software"), QStringLiteral("X")},
    {QStringLiteral("Velmar Gruppe"), QStringLiteral("https://gruppe.velmar.example"), QString(),
     QStringLiteral("X")},
    {QStringLiteral("Dravik"), QStringLiteral("https://www.dravik.example"),
     QStringLiteral("Dravik Bausoftware"), QStringLiteral("X")},
};
// The number of rows here and in kWeb must equal festeZeilen(); otherwise lesen() would overwrite
// fixed rows or leave a gap.
const zk::INetZeile kMail[] = {
    {QStringLiteral("Velmar"), QStringLiteral("info@velmar.example"), QStringLiteral("Velmar Software"),
     QStringLiteral("X")},
    {QStringLiteral("Velmar Support"), QStringLiteral("support@velmar.example"), QString(),
     QStringLiteral("X")},
    {QStringLiteral("Velmar Gruppe"), QStringLiteral("office@gruppe.velmar.example"), QString(),
     QStringLiteral("X")},
    {QStringLiteral("Dravik"), QStringLiteral("office@dravik.example"), QStringLiteral("Dravik Bausoftware"),
     QStringLiteral("X")},
};

}  // namespace INetAdrListeDetail

namespace zk {

// Any value but 2 becomes 1 here, so the other methods need to test only for 2.
INetAdrListe::INetAdrListe(int aktion) : aktion_(aktion == 2 ? 2 : 1), zeilen_(kZeilen) {}

QString INetAdrListe::fensterTitel() const { return aktion_ == 2 ? Txt(23005) : Txt(22995); }
QString INetAdrListe::sendenText() const {
    return (aktion_ == 2 ? Txt(23010) : Txt(23000)) + QStringLiteral("...");
}
QString INetAdrListe::bildKey() const {
    return aktion_ == 2 ? QStringLiteral("QM_VKN_Div_Mail") : QStringLiteral("QM_VKN_Div_www");
}

QString INetAdrListe::RegistryKey() {
    return programIdentity().gCommonKey + QStringLiteral("\\Verknüpfungen");
}

const INetZeile& INetAdrListe::zeile(int row) const {
    return row >= 1 && row < kZeilen ? zeilen_[row] : INetAdrListeDetail::kLeer;
}

QString INetAdrListe::zelle(int row, int col) const {
    return col >= 1 && col <= 4 ? zeile(row)[col - 1] : QString();
}

void INetAdrListe::setZelle(int row, int col, const QString& text) {
    if (row >= 1 && row < kZeilen && col >= 1 && col <= 4) zeilen_[row][col - 1] = text;
}

void INetAdrListe::festeZeilenFuellen() {
    int row = 1;
    if (aktion_ == 2)
        for (const INetZeile& z : INetAdrListeDetail::kMail) zeilen_[row++] = z;
    else
        for (const INetZeile& z : INetAdrListeDetail::kWeb) zeilen_[row++] = z;
}

// The first three bars separate and the rest belongs to column 4: "a|b|c|d|e" gives "d|e" there.
// Text after the last bar is dropped when there are fewer than three: "a|b" fills only column 1.
INetZeile INetAdrListe::Zerlegen(const QString& wert) {
    INetZeile z;
    int start = 0;
    for (int col = 0; col < 3; ++col) {
        const int bar = wert.indexOf(QLatin1Char('|'), start);
        if (bar < 0) return z;
        z[col] = wert.mid(start, bar - start);
        start = bar + 1;
    }
    z[3] = wert.mid(start);
    return z;
}

QString INetAdrListe::Verbinden(const INetZeile& z) {
    return z[0] + QLatin1Char('|') + z[1] + QLatin1Char('|') + z[2] + QLatin1Char('|') + z[3];
}

void INetAdrListe::lesen() {
    for (int row = festeZeilen() + 1; row < kZeilen; ++row) {
        // Numbers count from the first user row: web row 4 is "INetLink(1)", mail row 5 is
        // "EMailAdr(1)".
        const QString name = stamm() + QStringLiteral("(%1)").arg(row - festeZeilen());
        const QString wert =
            BIBModul01::Reg_GetValue(BIBModul01::HKEY_CURRENT_USER, RegistryKey(), name, QString())
                .toString();
        // A missing value empties the row, so reading again leaves no old contents behind.
        zeilen_[row] = wert.isEmpty() ? INetZeile{} : Zerlegen(wert);
    }
}

void INetAdrListe::speichern() const {
    for (int row = festeZeilen() + 1; row < kZeilen; ++row) {
        const INetZeile& z = zeilen_[row];
        const QString name = stamm() + QStringLiteral("(%1)").arg(row - festeZeilen());
        // Column 4 does not count: a row holding nothing but a mark is stored as empty.
        const bool leer = (z[0] + z[1] + z[2]).isEmpty();
        // Empty rows are written too; otherwise the old value of a deleted or moved row would come
        // back with the next lesen().
        BIBModul01::Reg_SetValue(BIBModul01::HKEY_CURRENT_USER, RegistryKey(), name,
                                 leer ? QString() : Verbinden(z));
    }
}

// Depends on the contents, not the position, so a user row marked "X" is protected as well, until
// its column 4 is changed.
bool INetAdrListe::nurLesen(int row, int col) const { return col < 4 && zelle(row, 4) == u"X"; }

bool INetAdrListe::gesperrt(int row, int col) const { return col == 4 && row >= 1 && row <= festeZeilen(); }

// Rows are not inserted among the fixed rows: the fixed rows would move into
// the stored rows.
bool INetAdrListe::zeileEinfuegen(int row) {
    if (row <= festeZeilen() || row >= kZeilen) return false;
    zeilen_.insert(zeilen_.begin() + row, INetZeile{});
    // Dropping the last row keeps the table at kZeilen entries, on which the range checks of the
    // other methods rely.
    zeilen_.pop_back();
    return true;
}

bool INetAdrListe::zeileLoeschen(int row) {
    // Any mark in column 4 protects a row, which also covers the fixed rows with their "X".
    if (row < 1 || row >= kZeilen || !zeilen_[row][3].trimmed().isEmpty()) return false;
    zeilen_.erase(zeilen_.begin() + row);
    zeilen_.push_back(INetZeile{});
    return true;
}

// A web address without a scheme is taken as http ("www.x.at"); an e-mail
// address becomes a mailto address whose every character is the address's
// (no header fields such as "?attach=" can be smuggled in).
QUrl INetAdrListe::adresse(int row) const {
    const QString text = zelle(row, 2).trimmed();
    if (text.isEmpty()) return {};
    QUrl url;
    if (aktion_ == 2) {
        const QString ohne =
            text.startsWith(QStringLiteral("mailto:"), Qt::CaseInsensitive) ? text.mid(7) : text;
        url.setScheme(QStringLiteral("mailto"));
        // DecodedMode takes the text literally, so a "?" stays part of the path instead of
        // starting a query.
        url.setPath(ohne, QUrl::DecodedMode);
    } else {
        url = text.contains(QStringLiteral("://")) ||
                      text.startsWith(QStringLiteral("mailto:"), Qt::CaseInsensitive)
                  ? QUrl(text, QUrl::StrictMode)
                  : QUrl(QStringLiteral("http://") + text, QUrl::StrictMode);
    }
    return IstErlaubteAdresse(url) ? url : QUrl();
}

void INetAdrListe::senden(int row) const {
    const QString text = zelle(row, 2).trimmed();
    if (text.isEmpty()) return;
    const QUrl url = adresse(row);
    // A refused address arrives as an empty URL and never reaches the opener; a failed start shows
    // the same message. An empty cell has already returned silently.
    if (url.isEmpty() || !DesktopOpener::current().open(url))
        MsgBox(AppHelper::FillPlaceholders(Txt(23020), {text}), MsgStyle::vbExclamation, Txt(780));
}

}  // namespace zk
