// The one place where the interpreter learns what the subsystems provide. A subsystem adds its
// statements with one line here: the table its *_statements.cpp file exports.
#include "engine/registrations.h"

#include "game/card_queries.h"
#include "maps/map_functions.h"
#include "player/script_input.h"
#include "scene/animation.h"
#include "scene/menus.h"
#include "scene/message_window.h"
#include "scene/overlay.h"
#include "scene/statements.h"
#include "tip/registry.h"

namespace engine {

namespace {
// Services whose screens are not built yet: 3 system screens, 140 picture show, 150 ending
// roll, 160 music room, 200 and 201 card table. Calling one does nothing.
void ServiceNotBuiltYet() {}

constexpr tip::CallServiceRow kPendingCallServices[] = {
    {3, ServiceNotBuiltYet},   {140, ServiceNotBuiltYet}, {150, ServiceNotBuiltYet},
    {160, ServiceNotBuiltYet}, {200, ServiceNotBuiltYet}, {201, ServiceNotBuiltYet},
};
}  // namespace

void RegisterAll() {
  tip::ClearRegistrations();

  tip::RegisterStatements(tip::DeclarationStatements());
  tip::RegisterStatements(tip::ControlStatements());
  tip::RegisterStatements(tip::DebugStatements());
  tip::RegisterStatements(scene::PictureStatements());
  tip::RegisterStatements(scene::AnimationStatements());
  tip::RegisterStatements(scene::DrawStatements());
  tip::RegisterStatements(scene::MessageWindowStatements());
  tip::RegisterStatements(scene::AreaStatements());
  tip::RegisterStatements(scene::ChoiceStatements());

  tip::RegisterFunctions(tip::ScriptFunctions());
  tip::RegisterFunctions(maps::MapFunctions());

  tip::RegisterCallServices(tip::ScriptCallServices());
  tip::RegisterCallServices(player::InputCallServices());
  tip::RegisterCallServices(scene::OverlayCallServices());
  tip::RegisterCallServices(kPendingCallServices);

  tip::RegisterSystemQueries(tip::ScriptSystemQueries());
  tip::RegisterSystemQueries(player::InputSystemQueries());
  tip::RegisterSystemQueries(scene::OverlaySystemQueries());
  tip::RegisterSystemQueries(game::CardSystemQueries());
}

}  // namespace engine
