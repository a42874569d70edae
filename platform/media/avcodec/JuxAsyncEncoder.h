#pragma once

#include "JuxAVCodecGlobal.h"
#include "JuxEncodeBacklog.h"

#include <QImage>
#include <QSize>
#include <QString>

#include <condition_variable>
#include <deque>
#include <map>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

class JuxH264EncodeSession;
struct AVFrame;

// H.264 MP4 writer on threads of its own: worker threads convert pictures in parallel, one
// thread encodes them in index order into a fragmented MP4 file. The caller never blocks while
// recording: `isBusy` says when no picture can be taken now.
class JUXAVCODEC_EXPORT JuxAsyncEncoder
{
public:
    struct Params {
        QSize frameSize; // device pixels
        int pixelFormat = QImage::Format_ARGB32_Premultiplied;
        QString outputPath;
        int frameRate = 30;
        int quality = 80;
        bool hardwareAcceleration = false;
        int workerCount = 0;       // conversion threads; 0: as many as the machine has, up to 4
        int keyframeInterval = 10; // frames
        int framesPerFragment = 10; // at most about this many are lost to a crash
        int queueLimit = 4;        // pictures accepted but not yet encoded (each a full picture in memory)
        bool fragmented = true;
        // libx264's slice threads; 0: as many as the pictures' size and rate need
        // (JuxLiveEncoderThreads), within the cores the process may use.
        int encoderThreads = 0;
        // A fragment goes to disk at the latest this long after its first picture was accepted,
        // also when no further picture comes (a still screen); 0: only by pictures.
        int fragmentMaxMs = 0;
        // Busy while the oldest picture not yet encoded was accepted this long ago, so that what
        // a crash can lose stays short on a slow machine; 0: only the queue limit counts.
        int backlogMaxMs = 0;
    };

    static constexpr quint64 Refused = ~quint64(0);

    explicit JuxAsyncEncoder(Params params);
    // Encodes what was accepted and completes the file, as `waitForClosed`.
    ~JuxAsyncEncoder();
    JuxAsyncEncoder(const JuxAsyncEncoder&) = delete;
    JuxAsyncEncoder& operator=(const JuxAsyncEncoder&) = delete;

    bool isValid() const;
    bool isUsingHardwareAcceleration() const;
    bool isBusy() const;
    // Queues the picture under the next consecutive index (from 0) and returns that index; `Refused`
    // when busy, closing, failed or given a null picture. `index` is the caller's own count,
    // only compared with the one given.
    quint64 addFrame(int index, const QImage& image);
    bool isAllWorkersIdle() const;
    void requestClose();
    bool isClosed() const;
    // Blocks until every accepted picture is encoded and the file is complete; true on success.
    bool waitForClosed();

private:
    struct Pending {
        qint64 index;
        QImage image;
    };

    void convertLoop();
    void encodeLoop();
    bool drainedLocked() const;
    // Puts the open fragment on disk when it is due; called on the encoding thread with the lock.
    void flushIfDueLocked(std::unique_lock<std::mutex>& lock);

    Params m_params;
    std::unique_ptr<JuxH264EncodeSession> m_session;
    mutable std::mutex m_mutex;
    std::condition_variable m_workAvailable;
    std::condition_variable m_frameReady;
    std::condition_variable m_closedChanged;
    std::deque<Pending> m_pending;
    std::map<qint64, AVFrame*> m_ready; // converted, waiting for their turn; null: conversion failed
    JuxEncodeBacklog m_backlog;
    int m_converting = 0;
    bool m_encoding = false;
    qint64 m_nextIndex = 0;
    qint64 m_nextToEncode = 0;
    bool m_closeRequested = false;
    bool m_closed = false;
    bool m_failed = false;
    bool m_opened = false;
    bool m_hardware = false;
    std::vector<std::thread> m_workers;
    std::thread m_encoder;
};
