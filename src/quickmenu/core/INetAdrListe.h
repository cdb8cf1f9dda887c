// The internet address book without widgets: the fixed rows and the user's
// rows of one list (web links or e-mail addresses), their store in the
// common key's "Verknüpfungen" values, the rules of the fixed rows and the
// send action.
#pragma once

#include <array>
#include <vector>

#include <QString>
#include <QUrl>

namespace zk {

// Columns 1..4 of a row (column 5 is never stored).
using INetZeile = std::array<QString, 4>;

class INetAdrListe {
public:
    static constexpr int kZeilen = 50;  // grid rows 1..49 below the header row 0

    // `aktion` 1 web links, 2 e-mail addresses (other values count as 1).
    explicit INetAdrListe(int aktion);

    int aktion() const { return aktion_; }
    int festeZeilen() const { return aktion_ == 2 ? 4 : 3; }
    QString stamm() const { return aktion_ == 2 ? QStringLiteral("EMailAdr") : QStringLiteral("INetLink"); }
    QString fensterTitel() const;
    QString sendenText() const;
    QString bildKey() const;

    // Row 1..49; row 0 and others give empty texts.
    const INetZeile& zeile(int row) const;
    QString zelle(int row, int col) const;  // col 1..4
    void setZelle(int row, int col, const QString& text);

    // Fixed rows (column 4 "X") and user rows.
    void festeZeilenFuellen();
    void lesen();
    void speichern() const;

    // The input box over (row, col) is read-only: a column before 4 in a row
    // whose column 4 holds "X".
    bool nurLesen(int row, int col) const;
    // Column 4 is locked in the fixed rows.
    bool gesperrt(int row, int col) const;
    // Alt+Insert: an empty row at `row` (not among the fixed rows); the last row drops.
    bool zeileEinfuegen(int row);
    // Alt+Delete: only when column 4 of the row is empty (trailing blanks ignored).
    bool zeileLoeschen(int row);

    // The address of the row for the desktop (empty when column 2 is empty or
    // names no allowed address).
    QUrl adresse(int row) const;
    // Opens the row's address; an address that is not allowed shows text 23020.
    void senden(int row) const;

    // A stored value split into its four columns, and back.
    static INetZeile Zerlegen(const QString& wert);
    static QString Verbinden(const INetZeile& zeile);
    // The key of the rows: gCommonKey + "\Verknüpfungen".
    static QString RegistryKey();

private:
    int aktion_;
    std::vector<INetZeile> zeilen_;
};

}  // namespace zk
