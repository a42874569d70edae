#pragma once

#include <QString>

struct AVFormatContext;

// FFmpeg's MP4 reader goes through every fragment header while opening a fragmented file, so
// one damaged fragment makes it refuse the whole. This opens the longest run of whole fragments
// at the head of the file that it takes (the header boxes, then fragment after fragment, found
// by halving). Returns FFmpeg's result: 0 with `format` open, or an error.
int juxOpenIntactMp4Prefix(AVFormatContext** format, const QString& path);
