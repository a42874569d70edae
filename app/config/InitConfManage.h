#pragma once

// Registers every setting of the program in its fixed order and loads the configuration file,
// or imports the files of older versions on a first start. Called once on the GUI thread.
void InitConfManage();

// The pieces of the start-up, for tests that build the schema without loading anything.
void registerAllSettings();
// Loads "VelmoConfig.json" (with the key migration) or, without it, the older files.
void loadConfiguration();
