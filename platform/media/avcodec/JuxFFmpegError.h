#pragma once

#include <QString>

extern "C" {
#include <libavutil/error.h>
#include <libavutil/log.h>
}

// FFmpeg's text for an error code, for log lines.
inline QString juxFFmpegError(int code)
{
    char text[AV_ERROR_MAX_STRING_SIZE] = {};
    av_strerror(code, text, sizeof text);
    return QString::fromUtf8(text);
}

// FFmpeg reports every damaged packet and every encoder's settings on stderr; only its errors
// are worth a line in the program's output.
inline void juxQuietFFmpegLog()
{
    static const bool once = [] {
        av_log_set_level(AV_LOG_ERROR);
        return true;
    }();
    (void)once;
}
