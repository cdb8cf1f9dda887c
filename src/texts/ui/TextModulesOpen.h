// Opening the text-module library from the menu (the command
// "Call02Bas.TextbausteineOeffnen" the registration adds).
#pragma once

namespace Call02Bas {

// A library without a module yet first asks for the number of a first module
// (text 14330, proposal "0001", at most 10 characters) and inserts it; an empty
// answer opens nothing. Then the library's window opens (not waiting for it).
void TextbausteineOeffnen();

}  // namespace Call02Bas
