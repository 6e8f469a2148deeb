#include "platform/common/state.h"

namespace platform {

State state;

}  // namespace platform
