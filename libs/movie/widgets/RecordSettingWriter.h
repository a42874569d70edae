#pragma once

#include "movie/config/JuxMovieConfig.h"

// How the recording controls change a setting: the member first, then the key when the
// program has handed over its store (without one only the member changes).
template <class T, class V> void writeRecordSetting(const QString& key, T& member, const V& value)
{
    member = value;
    if (gJuxMovieConfigIO) {
        gJuxMovieConfigIO->set(key, T(value));
    }
}
