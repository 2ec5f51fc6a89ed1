#pragma once

class TargetManager;

// Builds every built-in target face and hands it to the manager (appendTarget), in the order in
// which the lists show them. Called once by the manager after the event loop has started.
void registerBuiltInTargets(TargetManager *manager);
