// The logic of the variables dialog FormelShowFrm: the local variables known
// at the active line of a template grid of formula lines (extra variables
// of the caller first, then every definition from the active line upward,
// each name once, nearest above first found), the global variables, and the
// name the user picks.
#pragma once

#include <functional>
#include <vector>

#include <QString>

class FormelShowLogik {
public:
    // What the dialog reads of the caller's template grid.
    struct Vorlage {
        int aktiveZeile = 0;
        int ansatzSpalte = 0;    // pAnsCol: the formula of each line
        int ergebnisSpalte = 0;  // pErgCol: the value of each line
        std::function<QString(int col, int row)> text;
    };
    struct LokaleZeile {
        QString zeile;  // the template line, empty for an extra variable
        QString text;   // the defining line, or "NAME = value; comment"
        double wert = 0;
    };

    void AddZusatzVariable(const QString& name, double wert, const QString& kommentar);
    void GlobaleVariablen(const QStringList& ansatz, const std::vector<double>& ergebnis);
    bool hatGlobale() const { return globaleGesetzt_; }

    // The local rows, built when the dialog loads; `anzeigeWert` is the
    // display value of a number cell.
    std::vector<LokaleZeile> lokaleZeilen(const Vorlage& vorlage,
                                          const std::function<double(double)>& anzeigeWert) const;
    const QStringList& globaleAnsaetze() const { return globalAnsatz_; }
    const std::vector<double>& globaleWerte() const { return globalWert_; }

    // Takes the name from a chosen row's text: the text before the first "="
    // of the trimmed text when that stands at position 2 or later (blanks
    // before it kept); otherwise the chosen name stays.
    void nameWaehlen(const QString& text);
    void abbrechen() { varName_.clear(); }
    const QString& VarName() const { return varName_; }

private:
    struct Zusatz {
        QString name;
        double wert;
        QString kommentar;
    };
    std::vector<Zusatz> zusatz_;
    bool globaleGesetzt_ = false;
    QStringList globalAnsatz_;
    std::vector<double> globalWert_;
    QString varName_;
};
