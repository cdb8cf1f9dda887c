// How the window gallery opens a line editor (the position editor, the
// delivery-note line editor) on its sample project: the editor takes the
// current project, price list and text-module library when it loads, so
// they are set to the sample project's (no price list, no library) for the
// load and put back afterwards.
#pragma once

#include <QString>

#include <functional>

namespace ZeilenEditorGalerie {

// Runs `laden` (the editor's Form_Load) with project `prefix` current; its answer.
bool Laden(const QString& prefix, const std::function<bool()>& laden);

}  // namespace ZeilenEditorGalerie
