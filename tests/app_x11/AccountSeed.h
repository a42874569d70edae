#pragma once

#include <QString>

namespace appx11 {

class VelmoCopy;
class ScreenWords;

// A stored mainland session in the program copy, sealed under its per-user key, with the given
// tokens; the copy runs without a session bus from then on.
bool seedSession(VelmoCopy& velmo, const QString& access, const QString& refresh);

// Opens the settings window through the command line of a second start and shows its account
// page by clicking the sidebar entry; `screen` then reads that window.
bool openSettingsAccountPage(VelmoCopy& velmo, ScreenWords& screen);

} // namespace appx11
