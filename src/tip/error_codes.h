#pragma once
// The script error codes, named after their messages in the error report. A code is one byte;
// 0 means no error.

namespace tip {

constexpr int kErrorSystemFault = 1;
constexpr int kErrorSyntax = 2;
constexpr int kErrorUndefinedNumber = 3;  // a statement or function number that is not defined
constexpr int kErrorUndefinedIdentifier = 4;
constexpr int kErrorDuplicateIdentifier = 5;
constexpr int kErrorIdentifierTooLong = 6;  // more than 32 characters
constexpr int kErrorIdentifierSpaceFull = 7;
constexpr int kErrorLineTooLong = 8;
constexpr int kErrorUnclosedComment = 9;
constexpr int kErrorLabelNotFound = 10;
constexpr int kErrorNestingTooDeep = 11;  // subroutine calls
constexpr int kErrorBadParameter = 12;    // bad or missing parameter
constexpr int kErrorParameterCount = 13;
constexpr int kErrorBadCombination = 14;    // parameters that cannot go together
constexpr int kErrorTooManyAreas = 15;      // select: more than 100 areas
constexpr int kErrorTooManyReactions = 16;  // select: more than 100 reaction and mask pictures
constexpr int kErrorTooManyAnimations = 17;
constexpr int kErrorBadAnimationPlace = 18;  // no animation to set or remove there
constexpr int kErrorExpression = 20;
constexpr int kErrorNoOpenParen = 21;  // a function name without '('
constexpr int kErrorUnclosedParen = 22;
constexpr int kErrorOutOfRange = 23;  // parameter value out of range
constexpr int kErrorBadConstant = 24;
constexpr int kErrorConstantOverflow = 25;
constexpr int kErrorDivisionByZero = 26;
constexpr int kErrorUnclosedCharConstant = 27;
constexpr int kErrorUnclosedString = 28;
constexpr int kErrorNotAMacro = 30;
constexpr int kErrorBadMacroParameter = 35;
constexpr int kErrorUnclosedMacro = 36;
constexpr int kErrorNotAVariable = 40;
constexpr int kErrorVariableSpaceFull = 41;
constexpr int kErrorNoOpenBracket = 42;  // an array name without '['
constexpr int kErrorUnclosedBracket = 43;
constexpr int kErrorIndexOutOfRange = 44;
constexpr int kErrorHistoryInSceneScript = 45;  // history variables only in the resident script
constexpr int kErrorScriptUnreadable = 100;
constexpr int kErrorResidentScriptUnreadable = 101;
constexpr int kErrorFileNameTooLong = 102;
constexpr int kErrorUnreadableData = 103;
constexpr int kErrorSaveUnreadable = 110;
constexpr int kErrorSaveUnwritable = 111;
constexpr int kErrorMapUnreadable = 190;
constexpr int kErrorTooManyCharacters = 191;
constexpr int kErrorBadCharacterId = 192;
constexpr int kErrorWrongScreen = 193;  // not allowed on the current screen (picture or map)
constexpr int kErrorDuplicateLabel = 249;
constexpr int kErrorNoMessageLines = 250;       // a page without lines
constexpr int kErrorTooManyMessageLines = 251;  // more lines than frame positions
constexpr int kErrorNoMenuLines = 252;
constexpr int kErrorTooManyMenuLines = 253;
constexpr int kErrorNotBuilt = 254;  // a statement or function not built yet
constexpr int kErrorScriptRaised = 255;  // the script's own `error` statement

}  // namespace tip
