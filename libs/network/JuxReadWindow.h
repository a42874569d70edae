#pragma once

#include "network/JuxNetworkGlobal.h"

#include <QtGlobal>

class QNetworkReply;

// Keeps Qt's network thread from reading an answer more than `windowBytes` ahead of what the
// reply's reader has taken, so a reader that takes the body as it arrives holds no more than a
// window of it, however fast it comes. Qt's thread learns the size by a signal it connects only
// when it takes the request up, and only a size it knows before the first byte holds: a request
// with a body (a POST) is taken up on the next turn of the event loop, a redirected one anew.
JUXNETWORK_EXPORT void limitReadAhead(QNetworkReply* reply, qint64 windowBytes);
