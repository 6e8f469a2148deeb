#pragma once
// The five message boxes. Texts are Shift-JIS. Every box beeps first and stays on top.
#include <string_view>

namespace host {

bool InfoBox(std::string_view text, std::string_view caption = {});
bool AskBox(std::string_view text, std::string_view caption = {});
int WarnBox(std::string_view text);  // answers the button pressed (1, OK)
void ErrorBox(std::string_view text, bool fatal);
bool ExitBox(std::string_view text);

// A fatal error box was shown: the program ends because of a reported error.
bool FatalErrorShown();
void ResetMessageBoxes();

}  // namespace host
