// The three import windows of the data exchange menu: a bill of quantities
// (LVtoZk4PrLiFrm), a cooperative's price-maintenance file (frmZk4BGImp) and
// a material price list (frmZk4MatTq4Imp), each into a price list. Their
// imports are the core classes of the same names.
#pragma once

#include <array>

#include "pricelist/core/LVtoZk4PrLiLogik.h"
#include "pricelist/core/Zk4BGImpLogik.h"
#include "pricelist/core/Zk4MatTq4ImpLogik.h"
#include "pricelist/ui/PreislisteImportFenster.h"

class QCheckBox;
class QRadioButton;

// "Velmar Tavolin LV einlesen".
class LVtoZk4PrLiFrm : public PreislisteImportFenster {
    Q_OBJECT
public:
    explicit LVtoZk4PrLiFrm(QWidget* parent = nullptr);
    QCheckBox* Chk = nullptr;
    LVtoZk4PrLiLogik logik;

protected:
    zk::pricelist::ImportErgebnis einlesen() override;
};

// "Preiswartung Baugenossenschaft".
class frmZk4BGImp : public PreislisteImportFenster {
    Q_OBJECT
public:
    explicit frmZk4BGImp(QWidget* parent = nullptr);
    std::array<QRadioButton*, 2> Opt{};
    Zk4BGImpLogik logik;

protected:
    zk::pricelist::ImportErgebnis einlesen() override;
};

// "Velmar Tavolin Materialpreisliste importieren".
class frmZk4MatTq4Imp : public PreislisteImportFenster {
    Q_OBJECT
public:
    explicit frmZk4MatTq4Imp(QWidget* parent = nullptr);
    std::array<QRadioButton*, 4> Opt{};
    Zk4MatTq4ImpLogik logik;

protected:
    zk::pricelist::ImportErgebnis einlesen() override;
};
