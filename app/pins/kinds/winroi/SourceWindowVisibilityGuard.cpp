#include "pins/kinds/winroi/SourceWindowVisibilityGuard.h"

#include "pins/kinds/winroi/ParkedWindowJournal.h"
#include "platform/desktop/DesktopModel.h"

#include <QDebug>
#include <QGuiApplication>
#include <QScreen>

using velmo::platform::ParkedWindowState;
using velmo::platform::WindowMirrorSystem;

SourceWindowVisibilityGuard::SourceWindowVisibilityGuard(quint64 sourceWindow) : mSourceWindow(sourceWindow) {}

SourceWindowVisibilityGuard::~SourceWindowVisibilityGuard()
{
    restoreTaskbarButton();
}

QPoint SourceWindowVisibilityGuard::parkingPosition(const QRect& window, const QList<QRect>& monitors)
{
    QRect desktop;
    for (const QRect& m : monitors) {
        desktop = desktop.united(m);
    }
    const QPoint fallback(desktop.x() + desktop.width() - 1, desktop.y());
    const QRect* nearest = nullptr;
    qint64 bestArea = -1;
    qint64 bestDistance = 0;
    for (const QRect& m : monitors) {
        const QRect overlap = m.intersected(window);
        const qint64 area = overlap.isEmpty() ? 0 : qint64(overlap.width()) * overlap.height();
        const QPoint d = m.center() - window.center();
        const qint64 distance = qint64(d.x()) * d.x() + qint64(d.y()) * d.y();
        if (area > bestArea || (area == bestArea && area == 0 && distance < bestDistance)) {
            nearest = &m;
            bestArea = area;
            bestDistance = distance;
        }
    }
    if (!nearest) {
        return fallback;
    }
    const QRect& m = *nearest;
    const int w = window.width();
    const int h = window.height();
    if (m.x() + m.width() == desktop.x() + desktop.width()) {
        return QPoint(m.x() + m.width() - 1, m.y());
    }
    if (m.x() == desktop.x()) {
        return QPoint(m.x() - w + 1, m.y());
    }
    if (m.y() + m.height() == desktop.y() + desktop.height()) {
        return QPoint(m.x(), m.y() + m.height() - 1);
    }
    if (m.y() == desktop.y()) {
        return QPoint(m.x(), m.y() - h + 1);
    }
    return fallback;
}

bool SourceWindowVisibilityGuard::hide()
{
    if (mHidden) {
        return true;
    }
    WindowMirrorSystem& mirrors = WindowMirrorSystem::instance();
    if (mSourceWindow == 0 || !mirrors.windowExists(mSourceWindow)) {
        qWarning() << "[SourceWindowVisibilityGuard::hide] Source window is invalid";
        return false;
    }
    const std::optional<ParkedWindowState> state = mirrors.readState(mSourceWindow);
    if (!state || state->outer.isEmpty()) {
        qWarning() << "[SourceWindowVisibilityGuard::hide] Failed to save source window state";
        return false;
    }
    mSaved = *state;
    mWasTopmost = state->above;
    mStateSaved = true;
    // Recorded before anything moves: a crash from here on still gets the window back.
    ParkedWindowRecord record;
    record.window = mSourceWindow;
    record.state = mSaved;
    // Programs that do not tell their process (0) are told apart by their class alone.
    if (const auto desc = velmo::platform::DesktopModel::instance().window(mSourceWindow)) {
        record.pid = desc->pid;
        record.className = desc->className;
    }
    ParkedWindowJournal::add(record);

    removeTaskbarButton();

    QList<QRect> monitors;
    for (QScreen* screen : QGuiApplication::screens()) {
        monitors << screen->geometry();
    }
    const QPoint target = parkingPosition(mSaved.outer, monitors);
    ParkedWindowState parked = mSaved;
    parked.maximizedVert = false;
    parked.maximizedHorz = false;
    parked.above = true;
    parked.skipTaskbar = true;
    const bool unmaximised = mirrors.setWindowStates(mSourceWindow, parked);
    if (!unmaximised || !mirrors.moveWindow(mSourceWindow, target, mSaved.clientSize)) {
        qWarning() << "[SourceWindowVisibilityGuard::hide] Failed to move source window to its hidden position";
        restoreTaskbarButton();
        return false;
    }
    mHidden = true;
    return true;
}

void SourceWindowVisibilityGuard::removeTaskbarButton()
{
    if (!mStateSaved) {
        return;
    }
    ParkedWindowState skipping = mSaved;
    skipping.skipTaskbar = true;
    if (!WindowMirrorSystem::instance().setWindowStates(mSourceWindow, skipping)) {
        qWarning() << "[SourceWindowVisibilityGuard::removeTaskbarButton] Failed to remove taskbar button:"
                   << "the window is gone";
        return;
    }
    mTaskbarRemoved = true;
}

void SourceWindowVisibilityGuard::restoreTaskbarButton()
{
    if (!mStateSaved) {
        return;
    }
    WindowMirrorSystem& mirrors = WindowMirrorSystem::instance();
    if (mirrors.windowExists(mSourceWindow)) {
        // Moved back first: a window manager keeps a maximised window where it maximised it.
        mirrors.moveWindow(mSourceWindow, mSaved.outer.topLeft(), mSaved.clientSize);
        ParkedWindowState states = mSaved;
        states.above = mWasTopmost;
        if (!mirrors.setWindowStates(mSourceWindow, states) && mTaskbarRemoved) {
            qWarning() << "[SourceWindowVisibilityGuard::restoreTaskbarButton] Failed to restore taskbar button:"
                       << "the window is gone";
        }
    }
    ParkedWindowJournal::remove(mSourceWindow);
    mTaskbarRemoved = false;
    mStateSaved = false;
    mHidden = false;
}
