#pragma once

#include <QString>

namespace velmo::test {

// Makes velmo_arg_recorder the desktop's default program for `mimeType` in the test's own data
// and configuration folders, as a desktop would; the program records what it was given in the
// file named by VELMO_ARG_RECORD. False when the files could not be written.
bool installRecordingHandler(const QString& mimeType);
// The first argument in such a record; empty while there is none.
QString recordedArgument(const QString& record);

} // namespace velmo::test
