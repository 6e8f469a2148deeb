// The one place where the interpreter learns what the subsystems provide. A subsystem adds its
// statements with one line here: the table its *_statements.cpp file exports.
#include "engine/registrations.h"

#include "game/card_queries.h"
#include "game/card_services.h"
#include "game/commands.h"
#include "game/extras_services.h"
#include "maps/map_functions.h"
#include "maps/statements.h"
#include "player/script_input.h"
#include "scene/animation.h"
#include "scene/menus.h"
#include "scene/message_window.h"
#include "scene/overlay.h"
#include "scene/statements.h"
#include "tip/registry.h"

namespace engine {

// Feeds every subsystem's exported table to the interpreter's registry in four groups: statements,
// functions, call services and system queries. Startup calls it after tip, maps and scene have
// started and before the hooks are installed.
void RegisterAll() {
  // Clearing first makes each call start from an empty registry, so afterwards the registry holds
  // exactly the tables listed below.
  tip::ClearRegistrations();

  // The interpreter's own declaration, control and debug statements are registered first, then the
  // scene's, then the map layer's.
  tip::RegisterStatements(tip::DeclarationStatements());
  tip::RegisterStatements(tip::ControlStatements());
  tip::RegisterStatements(tip::DebugStatements());
  tip::RegisterStatements(scene::PictureStatements());
  tip::RegisterStatements(scene::AnimationStatements());
  tip::RegisterStatements(scene::DrawStatements());
  tip::RegisterStatements(scene::MessageWindowStatements());
  tip::RegisterStatements(scene::AreaStatements());
  tip::RegisterStatements(scene::ChoiceStatements());
  tip::RegisterStatements(scene::MediaStatements());
  tip::RegisterStatements(scene::VideoStatements());
  tip::RegisterStatements(maps::MapStatements());
  tip::RegisterStatements(maps::CharacterStatements());

  // Built-in functions come only from the interpreter and the map layer.
  tip::RegisterFunctions(tip::ScriptFunctions());
  tip::RegisterFunctions(maps::MapFunctions());

  // Call service tables hold number-to-handler rows, for example the game's 3 (system or config
  // screen) and 200 and 201 (card table).
  tip::RegisterCallServices(tip::ScriptCallServices());
  tip::RegisterCallServices(player::InputCallServices());
  tip::RegisterCallServices(scene::OverlayCallServices());
  tip::RegisterCallServices(game::SystemScreenCallServices());
  tip::RegisterCallServices(game::ExtrasCallServices());
  tip::RegisterCallServices(game::CardCallServices());

  // Queries answered through `system`; the card table adds 201 (hand points or draw advice).
  tip::RegisterSystemQueries(tip::ScriptSystemQueries());
  tip::RegisterSystemQueries(player::InputSystemQueries());
  tip::RegisterSystemQueries(scene::OverlaySystemQueries());
  tip::RegisterSystemQueries(game::CardSystemQueries());
}

}  // namespace engine
