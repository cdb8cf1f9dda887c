// The shared parameter list of the modal windows (gParameter) as the message
// boxes and the dialog wrappers use it.
//
// The list has the places 1..15 (index 0 of the array stays unused). A caller
// fills the places a window takes, the window reads them while it loads and
// then empties the list, so that no value reaches the next window.
#pragma once

namespace BIBModul01 {

// Sets every place of gParameter to the null value.
void MsgBoxParamLoeschen();

}  // namespace BIBModul01
