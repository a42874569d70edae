#pragma once

#include <QString>

// An int setting of the configuration schema, read live. Until the schema has registered the
// key the given default is used, and that is logged once per key.
int ReadIntSetting(const QString& key, int fallback);
