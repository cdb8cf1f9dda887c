// What the service-description exports share: the carrier data of a file
// this program writes now, and the frame of an export run that disables
// the export and calling windows and, on every way out, enables them again
// with the export window's buttons, closes the progress window and ends the
// status bar's progress.
#pragma once

#include <memory>

#include <QString>

#include "a2063/library/AbfComProgress.h"
#include "a2063/library/AbfComTypes.h"

namespace zk::a2063 {

// File name (with its extension), today's date, the program and its
// version "7.02.648".
std::shared_ptr<AbfComDatentraeger> EigenerDatentraeger(const QString& datei);

class ExportRahmen {
public:
    explicit ExportRahmen(AbfComProgress& fortschritt);
    ~ExportRahmen();
    ExportRahmen(const ExportRahmen&) = delete;
    ExportRahmen& operator=(const ExportRahmen&) = delete;

private:
    AbfComProgress& fortschritt_;
};

}  // namespace zk::a2063
