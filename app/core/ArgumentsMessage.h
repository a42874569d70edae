#pragma once

#include <QByteArray>

// The message a second instance hands the running one: its whole argument list (program path
// first) as a JSON array of strings.
QByteArray EncodeArgumentsMessage(int argc, char** argv);
