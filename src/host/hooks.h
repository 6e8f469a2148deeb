#pragma once
// Lower layers reach the layers above them only through hooks: function pointers in a hook
// struct of the lower layer, which the engine assembly fills at start-up. A hook is never null:
// until something is installed it holds NoHook, which does nothing and answers zero, false or
// an empty value.

namespace host {

template <typename Result, typename... Args>
Result NoHook(Args...) {
  return Result();
}

}  // namespace host
