// How the window gallery opens a line editor (the position editor, the
// delivery-note line editor) on its sample project: the editor takes the
// current project, price list and text-module library when it loads, so
// they are set to the sample project's (no price list, no library) for the
// load and put back afterwards.
#pragma once

#include <QString>

#include <functional>

#include "base/records/DocumentRecords.h"

namespace ZeilenEditorGalerie {

// A line of a sample document: its type, article number, text, quantity and unit.
struct Zeile {
    const char* typ;
    const char* nr;
    const char* bez;
    double menge;
    const char* eh;
};
// The position line of `z`, the rest of it empty.
GLTyp::PosSatz Position(const Zeile& z);

// Runs `laden` (the editor's Form_Load) with project `prefix` current; its answer.
bool Laden(const QString& prefix, const std::function<bool()>& laden);

}  // namespace ZeilenEditorGalerie
