/*
 * Builds the text shown for a script error. The code is mapped to a message through a linear table
 * search and converted with host::SjisText. The code then finds which script buffer holds the
 * current line start and counts physical lines up to it. The report holds the file name, line
 * number, message and offending line. When no line number can be found, it shrinks to the
 * no-position text and the message.
 */
#include "tip/error_report.h"

#include <cstddef>
#include <cstring>

#include "host/text_encoding.h"
#include "tip/error_codes.h"
#include "tip/reader.h"
#include "tip/script_buffers.h"
#include "tip/state.h"

namespace tip {

namespace {
struct MessageEntry {
  uint8_t code;
  const char* utf8;
};

// Searched linearly by ErrorMessage; any code without an entry gets kOtherError.
constexpr MessageEntry kMessages[] = {
    {kErrorSystemFault, "システムに致命的な誤りが発生しました"},
    {kErrorSyntax, "文法に誤りがあります"},
    {kErrorUndefinedNumber, "システム命令＆関数で未定義番号が指定されてます"},
    {kErrorUndefinedIdentifier, "識別子（変数名・マクロ名等）が未定義です"},
    {kErrorDuplicateIdentifier, "識別子（変数名・マクロ名等）が重複定義です"},
    {kErrorIdentifierTooLong, "識別子が３２文字を越えてます"},
    {kErrorIdentifierSpaceFull, "識別子領域がオーバーフローしました"},
    {kErrorLineTooLong, "１行が長過ぎます"},
    {kErrorUnclosedComment, "注釈'/*'と対になる'*/'が見付かりません"},
    {kErrorLabelNotFound, "飛び先（ラベル名）が見付かりません"},
    {kErrorNestingTooDeep, "サブルーチンへのネスティングが多過ぎます"},
    {kErrorBadParameter, "命令や関数のパラメータ内容が文法と違います"},
    {kErrorParameterCount, "命令や関数のパラメータ数が文法と違います"},
    {kErrorBadCombination, "命令や関数のパラメータが文法上許されない組み合わせです"},
    {kErrorTooManyAreas, "セレクト設定数がオーバーフローしました"},
    {kErrorTooManyReactions, "セレクト・リアクション＆マスクＣＧ数が多過ぎます"},
    {kErrorTooManyAnimations, "アニメーション設定数が多過ぎます"},
    {kErrorBadAnimationPlace, "アニメーション設定又は解除の座標が不正です"},
    {kErrorExpression, "式に誤りがあります"},
    {kErrorNoOpenParen, "関数名の後に'('がありません"},
    {kErrorUnclosedParen, "関数や式の'('と対になる')'が見付かりません"},
    {kErrorOutOfRange, "命令や関数のパラメータ値が文法範囲外です"},
    {kErrorBadConstant, "定数の記述方法に誤りがあります"},
    {kErrorConstantOverflow, "定数値がオーバーフローしました"},
    {kErrorDivisionByZero, "０（ゼロ）除算が発生しました"},
    {kErrorUnclosedCharConstant, "文字定数の'''と対になる'''が見付かりません"},
    {kErrorUnclosedString, "文字列定数の'\"'と対になる'\"'が見付かりません"},
    {kErrorNotAMacro, "マクロ名以外の識別子が使われてます"},
    {kErrorBadMacroParameter, "数値マクロのパラメータ内容が文法と違います"},
    {kErrorUnclosedMacro, "数値マクロの終端になる')'が見付かりません"},
    {kErrorNotAVariable, "変数名以外の識別子が使われてます"},
    {kErrorVariableSpaceFull, "変数領域がオーバーフローしました"},
    {kErrorNoOpenBracket, "配列変数名の後に'['がありません"},
    {kErrorUnclosedBracket, "配列変数の'['と対になる']'がありません"},
    {kErrorIndexOutOfRange, "配列変数の要素数値が範囲外です"},
    {kErrorHistoryInSceneScript, "非常駐スクリプト中でヒストリ変数宣言は出来ません"},
    {kErrorScriptUnreadable, "スクリプト・ファイルが読み込めません"},
    {kErrorResidentScriptUnreadable, "常駐スクリプト・ファイル(main.tip)が読み込めません"},
    {kErrorFileNameTooLong, "ファイル名が長すぎます"},
    {kErrorUnreadableData, "データ・ファイルが読み込めません"},
    {kErrorSaveUnreadable, "セーブ・ファイルの読み込みに失敗しました"},
    {kErrorSaveUnwritable, "セーブ・ファイルの書き込みに失敗しました"},
    {kErrorMapUnreadable, "マップ・ファイルが読み込めません"},
    {kErrorTooManyCharacters, "チップ・キャラ設定数が多過ぎます"},
    {kErrorBadCharacterId, "チップ・キャラ設定又は解除のＩＤ番号が不正です"},
    {kErrorWrongScreen, "現在の画面（背景／マップ）でこの命令は不正です"},
    {kErrorDuplicateLabel, "飛び先（ラベル）が２カ所以上あります"},
    {kErrorNoMessageLines, "表示するメッセージ文字列が１つもありません"},
    {kErrorTooManyMessageLines, "メッセージ文字列数がフレーム座標数を越えてます"},
    {kErrorNoMenuLines, "選択するメニュー文字列が１つもありません"},
    {kErrorTooManyMenuLines, "メニュー文字列数がフレーム座標数を越えてます"},
    {kErrorNotBuilt, "この命令や関数はまだ整備されていません"},
    {kErrorScriptRaised, "エラー命令を実行しました"},
};
constexpr const char* kOtherError = "その他のエラーが発生しました";
constexpr const char* kNoPosition = "エラーが発生した位置を検出出来ませんでした\n";

struct ScriptOfLine {
  const ScriptBuffer* buffer = nullptr;
  std::string name;
};

// The script whose buffer holds the current line start.
ScriptOfLine FindScriptOfLine() {
  // A null line start yields no script, and so the no-position report.
  if (!state.reader.line_start) return {};
  // The resident script is checked first; a line start in neither buffer yields no script.
  if (state.ResidentScript.Contains(state.reader.line_start)) return {&state.ResidentScript, tip::state.ResidentName};
  if (state.SceneScript.Contains(state.reader.line_start)) return {&state.SceneScript, state.SceneFileName};
  return {};
}

// Physical line number of the line start, counting LF, CR and CR LF; 0 when the end of the text
// comes first.
int PhysicalLineNumber(const ScriptBuffer& buffer) {
  int number = 1;
  for (const uint8_t* p = buffer.begin(); p < state.reader.line_start; ++p) {
    // A NUL or kEndByte before the line start returns 0, which selects the no-position report.
    if (*p == 0 || *p == kEndByte) return 0;
    // A CR LF pair counts once: the CR is skipped and the LF alone increments. For "a\r\nb\rc"
    // with the line start at 'c', the result is 3. A CR whose LF lies at or past the line start
    // counts alone.
    if (*p == '\r' && p + 1 < state.reader.line_start && p[1] == '\n') ++p;
    if (*p == '\r' || *p == '\n') ++number;
  }
  return number;
}

std::ptrdiff_t Distance(const uint8_t* from, const uint8_t* to) {
  // Subtracts the addresses as integers, so the result is positive when `to` lies after `from`.
  return static_cast<std::ptrdiff_t>(reinterpret_cast<uintptr_t>(to) - reinterpret_cast<uintptr_t>(from));
}

// A position inside the line buffer shows that buffer's NUL-terminated text. Otherwise, the line
// is copied from the script buffer up to a line end, kEndByte or NUL, or at most kLineCapacity
// bytes.
void AppendOffendingLine(std::string& report, const uint8_t* position) {
  std::string text;
  std::ptrdiff_t column;
  if (InLineBuffer(position)) {
    text.assign(reinterpret_cast<const char*>(state.reader.line));
    column = Distance(state.reader.line, position);
  } else {
    const uint8_t* p = state.reader.line_start;
    while (text.size() < kLineCapacity && *p != '\n' && *p != '\r' && *p != kEndByte && *p != 0)
      text += static_cast<char>(*p++);
    column = Distance(state.reader.line_start, position);
  }
  // The "v" marker line appears only for columns 1 to kLineCapacity, so an error at the very line
  // start gets none.
  if (column >= 1 && column <= kLineCapacity) report += "v\n";
  report += text;
}
}  // namespace

std::string_view ErrorMessage(uint8_t code) {
  for (const MessageEntry& entry : kMessages)
    if (entry.code == code) return host::SjisText(entry.utf8);
  return host::SjisText(kOtherError);
}

std::string BuildErrorReport(uint8_t code, const uint8_t* position) {
  std::string report = "TIP Error\n";
  const std::string_view message = ErrorMessage(code);
  const ScriptOfLine script = FindScriptOfLine();
  // A script buffer without a name also falls back to the no-position report.
  const int line_number =
      script.buffer && !script.name.empty() ? PhysicalLineNumber(*script.buffer) : 0;
  if (line_number == 0) {
    report += host::SjisText(kNoPosition);
    report += message;
    return report;
  }
  // The file name and the line number are separated by three spaces; the header lines themselves
  // are not converted.
  report += "File: " + script.name + "   LineNo. " + std::to_string(line_number) + "\n";
  report += message;
  report += "\n";
  AppendOffendingLine(report, position);
  return report;
}

}  // namespace tip
