#pragma once

// Process-wide start-up of the first instance, before the application controller exists.

// The log file and message handler, the icon font, the file helpers and the local key store.
void InitAppServices();

// The account library's callbacks and both regions' session stores.
void InitializeJuxAuth();

// The named service endpoints of the recognition and translation API.
void InitializeNetworkEndpoint();

// Everything of the first instance's start that needs no window: account, endpoints, widget effects,
// InitAppServices, the themed tooltip.
void initAppStartup();

// The settings for the Linux desktop of steps the program takes on Windows (priority class, DPI
// awareness): logged, nothing to do.
void logSkippedPlatformSteps();
