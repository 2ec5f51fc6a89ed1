#pragma once

// Registers the QML module "Velko" 1.0 and protects it; called once, before the engine exists.
void registerQmlTypes();
