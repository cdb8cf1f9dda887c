// Whether the customer relationship overview, or a document window that
// holds it up, is open: asked of the open windows by type
// (documents/core/Kundenuebersicht.h).
#pragma once

namespace zk::documents {

// The customer overview is open.
bool KundenuebersichtOffen();
// A document window the overview waits for is open.
bool UebersichtAufgehalten();

}  // namespace zk::documents
