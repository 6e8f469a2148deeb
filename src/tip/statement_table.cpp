#include "tip/statement_table.h"

#include "maps/statements.h"
#include "scene/animation.h"
#include "scene/menus.h"
#include "scene/message_window.h"
#include "scene/statements.h"

namespace tip {

KeywordTable::KeywordTable(std::initializer_list<std::span<const StatementEntry>> lists) {
  for (std::span<const StatementEntry> list : lists)
    for (const StatementEntry& entry : list) handlers_.emplace(entry.keyword, entry.handler);
}

StatementHandler KeywordTable::Find(std::string_view keyword) const {
  auto it = handlers_.find(keyword);
  return it == handlers_.end() ? nullptr : it->second;
}

size_t KeywordTable::Hash::operator()(std::string_view text) const {
  size_t hash = 2166136261u;
  for (char c : text) hash = (hash ^ static_cast<unsigned char>(c)) * 16777619u;
  return hash;
}

// Every subsystem's statements join the statement table here, as they are built.
const KeywordTable& StatementTable() {
  static const KeywordTable table{DeclarationStatements(), ControlStatements(), DebugStatements(),
                                  scene::PictureStatements(), scene::AnimationStatements(), scene::DrawStatements(),
                                  scene::MessageWindowStatements(), scene::AreaStatements(),
                                  scene::ChoiceStatements(), maps::MapStatements(),
                                  maps::CharacterStatements(), scene::MediaStatements()};
  return table;
}

const KeywordTable& DeclarationTable() {
  static const KeywordTable table{DeclarationStatements()};
  return table;
}

}  // namespace tip
