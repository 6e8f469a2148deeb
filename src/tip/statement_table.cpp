/*
 * Implements the keyword table as an open-addressing hash with linear probing over a power-of-two
 * slot array, hashed with 32-bit FNV-1a. A null handler marks an empty slot. The statement table
 * is the registrations' own table; the declaration table is built once from the declaration rows
 * on first use.
 */
#include "tip/statement_table.h"

#include "tip/registration_state.h"

namespace tip {

namespace {
uint32_t HashOf(std::string_view text) {
  uint32_t hash = 2166136261u;
  for (char c : text) hash = (hash ^ static_cast<unsigned char>(c)) * 16777619u;
  return hash;
}
}  // namespace

bool KeywordTable::Add(std::span<const StatementRow> rows) {
  bool fresh = true;
  // Insert runs before the && test, so every row is tried even after a duplicate: Add answers
  // false but still inserts the fresh rows.
  for (const StatementRow& row : rows) fresh = Insert(row.keyword, row.handler) && fresh;
  return fresh;
}

void KeywordTable::Clear() {
  slots_.clear();
  count_ = 0;
}

StatementHandler KeywordTable::Find(std::string_view keyword) const {
  if (slots_.empty()) return nullptr;
  const uint32_t hash = HashOf(keyword);
  const size_t mask = slots_.size() - 1;
  // Probing stops at the first empty slot; the table stays at most a quarter full, so an empty
  // slot exists and the loop ends.
  for (size_t i = hash & mask;; i = (i + 1) & mask) {
    const Slot& slot = slots_[i];
    if (!slot.handler) return nullptr;
    if (slot.hash == hash && slot.keyword == keyword) return slot.handler;
  }
}

bool KeywordTable::Insert(std::string_view keyword, StatementHandler handler) {
  if (!handler || Find(keyword)) return false;
  // Grows before the count would pass a quarter: the first insert makes 64 slots, and with 64
  // slots the 17th keyword doubles them to 128.
  if ((count_ + 1) * 4 > slots_.size()) Grow();
  const uint32_t hash = HashOf(keyword);
  const size_t mask = slots_.size() - 1;
  size_t i = hash & mask;
  while (slots_[i].handler) i = (i + 1) & mask;
  slots_[i] = {hash, keyword, handler};
  ++count_;
  return true;
}

void KeywordTable::Grow() {
  // Each live keyword is reinserted, since its slot depends on the mask; Insert rebuilds count_.
  std::vector<Slot> old = std::move(slots_);
  slots_.assign(old.empty() ? 64 : old.size() * 2, Slot{});
  count_ = 0;
  for (const Slot& slot : old)
    if (slot.handler) Insert(slot.keyword, slot.handler);
}

const KeywordTable& StatementTable() { return registrations.statements; }

const KeywordTable& DeclarationTable() {
  static const KeywordTable table = [] {
    KeywordTable declarations;
    declarations.Add(DeclarationStatements());
    return declarations;
  }();
  return table;
}

}  // namespace tip
