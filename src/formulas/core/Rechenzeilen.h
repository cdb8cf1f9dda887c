// The lines of a calculation window: formula, reference text and value of
// each line, their evaluation through the formula service, inserting and
// deleting lines, and the sum of the values.
//
// The auxiliary sheet, the quantity calculation and the definition of the
// global variables keep their lines here; the grid shows them. A line is
// inserted only while the last line holds neither a formula text nor a
// value, so that no line is ever pushed out.
#pragma once

#include <functional>
#include <vector>

#include <QString>

namespace FreieFormel {

struct Rechenzeile {
    QString formel;
    QString bezug;        // the reference text, passed through unchanged
    double wert = 0;      // the value as the value cell shows it
    bool fehler = false;  // the service refused the formula at its last evaluation
};

class Rechenzeilen {
public:
    // `anzeigeWert` is the value a number cell shows for a result (the
    // grid's display rule); `aktion` the service's action for a line (1 a
    // formula, 11 a definition).
    Rechenzeilen(int anzahl, qint16 aktion, std::function<double(double)> anzeigeWert);

    int anzahl() const { return static_cast<int>(zeilen_.size()); }
    // Line i, 1-based.
    const Rechenzeile& zeile(int i) const { return zeilen_.at(static_cast<std::size_t>(i - 1)); }
    void setzen(int i, const QString& formel, const QString& bezug, double wert);
    void setFormel(int i, const QString& formel) {
        zeilen_.at(static_cast<std::size_t>(i - 1)).formel = formel;
    }

    // Evaluates line i (2 decimals); a blank formula has the value 0 and no error.
    void auswerten(int i);
    void alleAuswerten();
    // Takes the text typed into line i and evaluates it when, trimmed, it
    // differs from the line's formula; true when it did.
    bool textUebernehmen(int i, const QString& text);

    // Whether a line may be inserted: the last line holds no formula text and no value.
    bool einfuegenMoeglich() const;
    // Inserts an empty line before line i; false (and nothing changed) when refused.
    bool einfuegen(int i);
    // Removes line i; an empty line closes the table at the end.
    void loeschen(int i);

    // The sum of the values of lines 1 to `bis` (all lines when 0).
    double summe(int bis = 0) const;

private:
    std::vector<Rechenzeile> zeilen_;
    qint16 aktion_;
    std::function<double(double)> anzeigeWert_;
};

}  // namespace FreieFormel
