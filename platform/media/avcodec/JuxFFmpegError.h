#pragma once

#include <QByteArray>
#include <QString>
#include <QtGlobal>

#include <cstdarg>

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

// FFmpeg's own messages go to the program's log instead of stderr, its errors only (its
// warnings come for every damaged packet and every encoder's settings).
inline void juxQuietFFmpegLog()
{
    static const bool once = [] {
        av_log_set_level(AV_LOG_ERROR);
        av_log_set_callback([](void* avcl, int level, const char* format, va_list args) {
            if (level > av_log_get_level()) {
                return;
            }
            char line[1024];
            int prefix = 1;
            av_log_format_line2(avcl, level, format, args, line, sizeof line, &prefix);
            qWarning("[juxQuietFFmpegLog] %s", QByteArray(line).trimmed().constData());
        });
        return true;
    }();
    (void)once;
}
