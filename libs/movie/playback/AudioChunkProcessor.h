#pragma once

#include "movie/JuxMovieGlobal.h"

#include <QAudioFormat>
#include <QByteArray>

#include <array>

// The player's sample path: gain with a soft limiter, muting and tempo change by overlap-add,
// applied to one chunk of interleaved samples at a time.
class JUXMOVIE_EXPORT AudioChunkProcessor
{
public:
    static constexpr int kWindow = 1024;
    static constexpr int kSynthesisHop = 256;
    static constexpr float kLimiterCeiling = 0.99f;

    // Identity up to `threshold`, then bending smoothly towards kLimiterCeiling.
    // The 1024-point Hann window both overlap-adds use.
    static const std::array<float, kWindow>& hannWindow();
    // Equal within 1e-12 relative to the smaller magnitude.
    static bool fuzzyEqual(double a, double b);
    static float softClip(float x, float threshold);
    // `frames` frames of `channels` interleaved samples, re-timed to max(1, trunc(frames / speed)).
    static QByteArray stretchInt16(const QByteArray& chunk, int channels, double speed);
    static QByteArray stretchFloat(const QByteArray& chunk, int channels, double speed);
    // `*currentGain` moves towards `targetGain` before the chunk is processed.
    static QByteArray process(const QByteArray& chunk, const QAudioFormat& format, double* currentGain,
                              double targetGain, bool muted, double speed);
};
