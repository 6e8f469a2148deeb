#pragma once
// What the assembly hands to the interpreter and installs between the layers.

namespace engine {

struct Options;

// Every subsystem's statements, built-in functions, call services and system queries.
void RegisterAll();
// The hooks of the lower layers, filled with the higher layers' functions; RemoveHooks puts the
// no-ops back.
void InstallHooks(const Options& options);
void RemoveHooks();

}  // namespace engine
