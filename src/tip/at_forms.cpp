/*
 * Expands the text after an '@' while the line reader builds a line. A bracket starts a number
 * form. That form is formatted only during a scene run; in other phases it is copied through as
 * "@(" or "@[". Anything else is read as a macro name, and the macro's text is pasted. On the
 * first pass an unknown name is copied through unchanged, since macros may be defined further
 * down; later phases raise an error for it.
 */
#include "tip/at_forms.h"

#include <string>

#include "tip/errors.h"
#include "tip/identifier_table.h"
#include "tip/int_format.h"
#include "tip/parameters.h"
#include "tip/state.h"
#include "tip/tokens.h"

namespace tip {

namespace {
bool PutText(LineWriter& out, std::string_view text) {
  return out.Put(reinterpret_cast<const uint8_t*>(text.data()), static_cast<int>(text.size()));
}

// At the bracket of «@(» or «@[» during a scene run.
bool ExpandNumberForm(LineWriter& out, bool full_width) {
  // Width 1 and radix 10 apply when those parameters are absent. The full-width pad is passed as a
  // 16-bit code and the plain pad as one byte.
  int32_t value = 0, width = 1, pad = full_width ? 0x4081 : ' ', radix = 10;
  SkipBlanks(1);
  const int answer = OptionalNumberInParens(value);
  if (answer == kParamError) return false;
  // The value is mandatory: an absent value is a bad macro parameter, unlike width, pad and radix.
  if (answer == kParamAbsent) {
    Raise(kErrorBadMacroParameter);
    return false;
  }
  if (!OptionalNumberInParens(width) || !OptionalNumberInParens(pad) ||
      !OptionalNumberInParens(radix))
    return false;
  // The form must close with ')' for both brackets, so "@[5)" is complete.
  if (*state.reader.pos != ')') {
    Raise(kErrorUnclosedMacro);
    return false;
  }
  ++state.reader.pos;
  const std::string text =
      full_width ? FormatIntegerFullWidth(value, width, static_cast<uint16_t>(pad), radix)
                 : FormatInteger(value, width, static_cast<uint8_t>(pad), radix);
  return PutText(out, text);
}

bool ExpandMacro(LineWriter& out) {
  // `at` points back at the '@' itself, so the first pass can copy the whole form unchanged.
  const uint8_t* at = state.reader.pos - 1;
  const int length = ReadIdentifier(kNameLimit);
  if (state.TipError) return false;
  if (length <= 0 || length > kNameLimit) {
    Raise(kErrorIdentifierTooLong);
    return false;
  }
  const IdentRecord* record = LookupName(IdentText());
  if (record && record->kind == kMacroKind) {
    // A trailing '@' only ends the name and is dropped from the output.
    if (*state.reader.pos == '@') ++state.reader.pos;
    return PutText(out, MacroText(record->value));
  }
  if (state.TipPhase != kFirstPass) {
    Raise(kErrorNotAMacro);
    return false;
  }
  // Macros may be defined further down: the first pass keeps the form as it stands.
  if (*state.reader.pos == '@') ++state.reader.pos;
  return out.Put(at, static_cast<int>(state.reader.pos - at));
}
}  // namespace

bool ExpandAtForm(LineWriter& out) {
  const uint8_t next = *state.reader.pos;
  if (next == '(' || next == '[') {
    if (state.TipPhase == kSceneRun) return ExpandNumberForm(out, next == '[');
    const uint8_t form[2] = {'@', next};
    ++state.reader.pos;
    return out.Put(form, 2);
  }
  return ExpandMacro(out);
}

}  // namespace tip
