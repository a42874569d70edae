#pragma once

#include <functional>

// Registration of the settings groups with the configuration store, bound to the members of
// GlobalSettings. The start-up calls them once, in this order.
// The groups of taking pictures are defined in SettingsGroupsCapture.cpp, those of pins in
// SettingsGroupsPin.cpp.
void InitPinSystemConf();
void InitAccoutConf();
void InitAppearanceConf();
void InitScreenshotConf();
// The recorder's keys and their rows on the screenshot page; called by InitScreenshotConf.
void InitRecordConf();
void InitPinConf();
void InitSaveConf();
void InitMarkConf();
void InitShortcutsConf();
void InitPinMouseConf();
void InitGlobalMouseConf();
// Keys without a settings row.
void InitPostProcessConf();
void InitExportImportConf();

// Setters of settings changed by windows of their own; they go through the store.
void setConfSystemRunAfterBoot(bool on);

// The icon size scale of the theme for "Appearance.ToolBarIconSize": small, medium, large.
void applyToolBarIconSize(int size);
// Who re-applies the global mouse gestures when one of them or the ignore list changes: the
// program's gesture hook, once it exists.
void setGlobalMouseConfApplier(std::function<void()> applier);
// Hands the ignore list and the gestures to the global mouse hook (nothing before there is one).
void applyGlobalMouseConf();
