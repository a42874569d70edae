#pragma once

#include "platform/kits/CrashReportKit.h"

#include <QVariant>

// The kit's side of sentry_value_t: a reference-counted node around a QVariant (maps for
// objects, lists for lists).
namespace velmo::kits::detail {

QVariant variantOf(sentry_value_t value);
// Consumes one reference of value.
QVariant takeVariant(sentry_value_t value);
sentry_value_t valueOf(const QVariant& variant);
QByteArray toJson(const QVariant& variant);

} // namespace velmo::kits::detail
