// The logic of the template manager: the visible kinds, the list of the
// template files in the template folder with kind and last-saved date, its
// sorting by a column, the kind of a file and the names the user types for
// a new, copied or renamed template, checked before any file is touched.
#pragma once

#include <QString>
#include <QtGlobal>

#include <functional>
#include <vector>

class TXVorlManagerLogik {
public:
    struct DocTypeInfo {
        qint32 DocType = 0;
        QString Extension;
        QString Description;
    };
    struct Zeile {
        QString key;      // the file name with its extension
        QString text;     // the name up to its last point
        QString typ;      // the kind's description
        QString datum;    // the short last-saved text
        QString sortKey;  // yyyyMMddhhmmss, empty without a date
    };
    // The list columns.
    enum Spalte { kName = 0, kTyp = 1, kDatum = 2 };

    explicit TXVorlManagerLogik(qint32 visibleDocTypes = 0);

    // The six kinds the manager handles, in its order.
    static std::vector<DocTypeInfo> AllDocTypes();
    const std::vector<DocTypeInfo>& VisDocTypes() const { return vis_; }
    qint32 VisibleDocTypes() const { return visible_; }

    // The template folder (glDocVorlPf with a trailing slash; when the
    // setting is empty, the default folder under the user's data folder).
    static QString Ordner();

    // Fills the list from the folder, kind by kind.
    void ReadDeckblaetter();
    const std::vector<Zeile>& Zeilen() const { return zeilen_; }
    // A click on the header of `spalte`: sorted from then on, the direction
    // flipping with every further click.
    void Sortieren(int spalte);
    bool Sortiert() const { return sortiert_; }
    bool Aufsteigend() const { return aufsteigend_; }

    DocTypeInfo GetDocTypeOfFile(const QString& path) const;

    // A name typed for a template: not empty, at most 255 characters, only
    // the file-name characters of input mask "F", no point, no path separator.
    static bool NameGueltig(const QString& name);
    // The path of template `name` with `extension` in the folder; empty when
    // the name is not valid or the path would leave the folder.
    static QString Pfad(const QString& name, const QString& extension);

    // What creating template `name` of `kind` comes to.
    enum class Neu { Anlegen, Ungueltig, Behalten };
    // Asks (`ersetzen`, with the path) before an existing file of that name
    // would be replaced; No keeps it and creates nothing.
    static Neu NeuPruefen(const QString& name, const DocTypeInfo& kind,
                          const std::function<bool(const QString&)>& ersetzen, QString& pfad);

private:
    void sort();

    qint32 visible_ = 0;
    std::vector<DocTypeInfo> vis_;
    std::vector<Zeile> zeilen_;
    bool sortiert_ = false;
    bool aufsteigend_ = true;
    int spalte_ = kName;
};
