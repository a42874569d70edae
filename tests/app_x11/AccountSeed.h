#pragma once

#include <QString>

namespace appx11 {

class VelmoCopy;

// A stored mainland session in the program copy, sealed under its per-user key, with the given
// tokens; the copy runs without a session bus from then on.
bool seedSession(VelmoCopy& velmo, const QString& access, const QString& refresh);

// Opens the settings window through the command line of a second start and shows its account
// page by clicking the sidebar entry.
bool openSettingsAccountPage(VelmoCopy& velmo);

} // namespace appx11
