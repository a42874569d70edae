#include "support/ProgramWidgets.h"

#include "support/ChildProcess.h"
#include "support/TranslatedTexts.h"

#include <algorithm>

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTest>

namespace velmo::test {
namespace {

QRect rectOf(const QJsonValue& value)
{
    const QJsonArray a = value.toArray();
    return a.size() == 4 ? QRect(a.at(0).toInt(), a.at(1).toInt(), a.at(2).toInt(), a.at(3).toInt())
                         : QRect();
}

ShownWindow windowOf(const QJsonObject& o)
{
    ShownWindow w;
    w.title = o.value(QStringLiteral("title")).toString();
    w.className = o.value(QStringLiteral("class")).toString();
    w.rect = rectOf(o.value(QStringLiteral("rect")));
    w.frame = rectOf(o.value(QStringLiteral("frame")));
    w.exposed = o.value(QStringLiteral("exposed")).toBool();
    w.active = o.value(QStringLiteral("active")).toBool();
    w.objectName = o.value(QStringLiteral("object")).toString();
    w.type = o.value(QStringLiteral("type")).toString();
    w.popup = o.value(QStringLiteral("popup")).toBool();
    w.modal = o.value(QStringLiteral("modal")).toBool();
    w.blocked = o.value(QStringLiteral("blocked")).toBool();
    w.onTop = o.value(QStringLiteral("onTop")).toBool();
    w.embedded = o.value(QStringLiteral("embedded")).toBool();
    w.id = quint32(o.value(QStringLiteral("id")).toDouble());
    w.transientFor = quint32(o.value(QStringLiteral("transientFor")).toDouble());
    w.menuTitle = o.value(QStringLiteral("menuTitle")).toString();
    w.ownerClass = o.value(QStringLiteral("ownerClass")).toString();
    w.ownerTitle = o.value(QStringLiteral("ownerTitle")).toString();
    w.rootClass = o.value(QStringLiteral("rootClass")).toString();
    w.rootTitle = o.value(QStringLiteral("rootTitle")).toString();
    const QJsonObject opener = o.value(QStringLiteral("opener")).toObject();
    w.openerClass = opener.value(QStringLiteral("class")).toString();
    w.openerObject = opener.value(QStringLiteral("object")).toString();
    w.openerName = opener.value(QStringLiteral("name")).toString();
    w.openerRect = rectOf(opener.value(QStringLiteral("rect")));
    w.openerVisible = opener.value(QStringLiteral("visible")).toBool();
    w.openerEnabled = opener.value(QStringLiteral("enabled")).toBool();
    w.workArea = rectOf(o.value(QStringLiteral("workArea")));
    w.directory = o.value(QStringLiteral("directory")).toString();
    w.cursor = o.value(QStringLiteral("cursor")).toInt();
    for (const QJsonValue& child : o.value(QStringLiteral("staleBlocked")).toArray()) {
        w.staleBlocked << child.toString();
    }
    return w;
}

bool shows(const ShownWidget& w, const QString& text)
{
    return w.name.contains(text) || w.value.contains(text) || w.description.contains(text);
}

} // namespace

ProgramWidgets::ProgramWidgets(QString folder, std::function<ChildResult(const QString&)> ask)
    : m_folder(std::move(folder)), m_ask(std::move(ask))
{
}

QRect ProgramWidgets::lastMappedAt(const ShownWindow& window) const
{
    QRect mapped;
    for (const WindowShow& show : m_shows) {
        if (window.id && show.window.id == window.id && show.mappedAt.isValid()) {
            mapped = show.mappedAt;
        }
    }
    return mapped;
}

std::optional<QList<ShownWidget>> ProgramWidgets::read()
{
    const auto givenUp = [this] { return m_giveUp && m_giveUp(); };
    QElapsedTimer waited;
    waited.start();
    // A start that could not hand the query over says so (exit code 1, as a user's `-r` is
    // told): it is asked again, under a new name. One handed over is waited for; so is one that
    // ended otherwise (with no program running, a start becomes the program itself).
    QString path;
    ChildResult start;
    qint64 handedOverAt = 0;
    for (int starts = 1;; ++starts) {
        const QString name = QStringLiteral("widgets-%1").arg(++m_asked);
        path = QDir(m_folder).filePath(name + QStringLiteral(".json"));
        start = m_ask(QStringLiteral("velmoTest.widgets('%1')").arg(name));
        handedOverAt = waited.elapsed();
        if (start.crashed || start.exitCode != 1) {
            break;
        }
        if (givenUp() || waited.hasExpired(kDeadlineMs)) {
            m_lastText =
                QStringLiteral("(the query was not handed over: %1 starts in %2 ms said so; the last "
                               "one's errors: %3)")
                    .arg(starts)
                    .arg(waited.elapsed())
                    .arg(start.err.right(500).trimmed());
            return std::nullopt;
        }
    }
    const int left = int(std::max<qint64>(kDeadlineMs - waited.elapsed(), 1000));
    if (!QTest::qWaitFor([&] { return QFile::exists(path) || givenUp(); }, left) || !QFile::exists(path)) {
        // How the start ended tells a program that took the query and never ran it (exit code 0)
        // from a start that hung or crashed.
        const QString how = start.crashed ? QStringLiteral("crashed")
                            : start.exitCode == -1
                                ? QStringLiteral("did not end (%1)").arg(start.err.trimmed())
                                : QStringLiteral("exit code %1").arg(start.exitCode);
        m_lastText =
            QStringLiteral("(the program did not answer the query in %1 ms; the start that asked: %2, "
                           "after %3 ms)")
                .arg(waited.elapsed())
                .arg(how)
                .arg(handedOverAt);
        return std::nullopt;
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        return std::nullopt;
    }
    const QJsonObject answer = QJsonDocument::fromJson(file.readAll()).object();
    file.remove();
    m_globalInput = answer.value(QStringLiteral("globalInput")).toInt();
    m_preparingAhead = answer.value(QStringLiteral("preparingAhead")).toBool();
    const QJsonObject pointer = answer.value(QStringLiteral("pointer")).toObject();
    m_pointerEvent = QEvent::Type(pointer.value(QStringLiteral("event")).toInt(QEvent::None));
    const QJsonArray pointerAt = pointer.value(QStringLiteral("at")).toArray();
    m_pointerAt = pointerAt.size() == 2 ? QPoint(pointerAt.at(0).toInt(), pointerAt.at(1).toInt()) : QPoint();
    m_windows.clear();
    for (const QJsonValue& v : answer.value(QStringLiteral("windows")).toArray()) {
        m_windows.append(windowOf(v.toObject()));
    }
    m_popups.clear();
    for (const QJsonValue& v : answer.value(QStringLiteral("popups")).toArray()) {
        const QJsonObject o = v.toObject();
        m_popups.append({windowOf(o), o.value(QStringLiteral("visible")).toBool()});
    }
    m_shows.clear();
    for (const QJsonValue& v : answer.value(QStringLiteral("shows")).toArray()) {
        const QJsonObject o = v.toObject();
        m_shows.append(
            {o.value(QStringLiteral("seq")).toInt(), windowOf(o), rectOf(o.value(QStringLiteral("mappedAt")))});
    }
    m_innermostEscape =
        answer.value(QStringLiteral("innermostEscape")).toObject().value(QStringLiteral("class")).toString();
    QList<ShownWidget> shown;
    QStringList texts;
    QStringList tree;
    for (const QJsonValue& v : answer.value(QStringLiteral("nodes")).toArray()) {
        const QJsonObject o = v.toObject();
        ShownWidget w;
        const int window = o.value(QStringLiteral("window")).toInt(-1);
        if (window >= 0 && window < m_windows.size()) {
            w.window = m_windows.at(window).title;
            w.windowClass = m_windows.at(window).className;
            w.windowId = m_windows.at(window).id;
            w.exposed = m_windows.at(window).exposed;
        }
        w.role = o.value(QStringLiteral("role")).toString();
        // Spaces that pad a button's text beside its icon are no part of what a test looks for.
        w.name = o.value(QStringLiteral("name")).toString().trimmed();
        w.value = o.value(QStringLiteral("value")).toString().trimmed();
        w.description = o.value(QStringLiteral("description")).toString().trimmed();
        w.className = o.value(QStringLiteral("class")).toString();
        w.objectName = o.value(QStringLiteral("object")).toString();
        w.rect = rectOf(o.value(QStringLiteral("rect")));
        w.windowIndex = window;
        w.beyondParent = o.value(QStringLiteral("beyondParent")).toBool();
        w.scrollsSideways = o.value(QStringLiteral("scrollsSideways")).toBool();
        for (const QJsonValue& f : o.value(QStringLiteral("fit")).toArray()) {
            const QJsonObject t = f.toObject();
            const QJsonArray need = t.value(QStringLiteral("need")).toArray();
            const QJsonArray have = t.value(QStringLiteral("have")).toArray();
            w.texts.append(
                {t.value(QStringLiteral("kind")).toString(), t.value(QStringLiteral("text")).toString(),
                 QSize(need.at(0).toInt(), need.at(1).toInt()), QSize(have.at(0).toInt(), have.at(1).toInt()),
                 t.value(QStringLiteral("elided")).toBool(), t.value(QStringLiteral("toolTip")).toString()});
        }
        for (const QJsonValue& e : o.value(QStringLiteral("entries")).toArray()) {
            w.entries << e.toString();
        }
        w.properties = o.value(QStringLiteral("properties")).toObject().toVariantMap();
        for (const QJsonValue& s : o.value(QStringLiteral("states")).toArray()) {
            w.states << s.toString();
        }
        for (const QString& t : {w.name, w.value, w.description}) {
            if (!t.isEmpty() && !texts.contains(t)) {
                texts << t;
            }
        }
        tree << QStringLiteral("%1 '%2' %3 [%4,%5 %6x%7] %8")
                    .arg(w.role, w.name, w.className)
                    .arg(w.rect.x())
                    .arg(w.rect.y())
                    .arg(w.rect.width())
                    .arg(w.rect.height())
                    .arg(w.states.join(QLatin1Char(',')));
        shown.append(w);
    }
    m_lastText = texts.join(QStringLiteral(" | "));
    m_lastTree = tree.join(QLatin1Char('\n'));
    return shown;
}

bool ProgramWidgets::waitAnswer(const std::function<bool(const QList<ShownWidget>&)>& accept, int timeoutMs)
{
    bool accepted = false;
    (void)QTest::qWaitFor(
        [&] {
            const std::optional<QList<ShownWidget>> all = read();
            accepted = all && accept(*all);
            return accepted || (m_giveUp && m_giveUp());
        },
        timeoutMs);
    return accepted;
}

std::optional<ShownWidget> ProgramWidgets::waitFor(const std::function<bool(const ShownWidget&)>& match,
                                                   int timeoutMs)
{
    std::optional<ShownWidget> found;
    (void)waitAnswer(
        [&](const QList<ShownWidget>& all) {
            const auto it = std::find_if(all.begin(), all.end(), match);
            if (it != all.end()) {
                found = *it;
            }
            return found.has_value();
        },
        timeoutMs);
    return found;
}

std::optional<ShownWidget> ProgramWidgets::waitNamed(const QString& name, const QString& role, int timeoutMs)
{
    return waitFor(
        [&](const ShownWidget& w) {
            return TranslatedTexts::says(w.name, name) && (role.isEmpty() || w.role == role) && clickable(w);
        },
        timeoutMs);
}

bool ProgramWidgets::waitText(const QString& text, int timeoutMs)
{
    return waitFor([&](const ShownWidget& w) { return shows(w, text); }, timeoutMs).has_value();
}

bool ProgramWidgets::waitGone(const QString& text, int timeoutMs)
{
    return waitAnswer(
        [&](const QList<ShownWidget>& all) {
            return std::none_of(all.begin(), all.end(), [&](const ShownWidget& w) { return shows(w, text); });
        },
        timeoutMs);
}

std::optional<ShownWidget> ProgramWidgets::waitSettled(const std::function<bool(const ShownWidget&)>& match)
{
    std::optional<ShownWidget> before;
    std::optional<ShownWidget> settled;
    (void)waitAnswer(
        [&](const QList<ShownWidget>& all) {
            const auto it = std::find_if(all.begin(), all.end(),
                                         [&](const ShownWidget& w) { return match(w) && clickable(w); });
            if (it == all.end()) {
                before.reset();
                return false;
            }
            if (before && before->rect == it->rect) {
                settled = *it;
            }
            before = *it;
            return settled.has_value();
        },
        kDeadlineMs);
    return settled;
}

std::optional<ShownWindow> ProgramWidgets::waitWindow(const std::function<bool(const ShownWindow&)>& match,
                                                      int timeoutMs)
{
    std::optional<ShownWindow> found;
    (void)waitAnswer(
        [&](const QList<ShownWidget>&) {
            const auto it = std::find_if(m_windows.begin(), m_windows.end(), match);
            if (it != m_windows.end()) {
                found = *it;
            }
            return found.has_value();
        },
        timeoutMs);
    return found;
}

bool ProgramWidgets::waitGlobalInput(const std::function<bool(int)>& match, int timeoutMs)
{
    return waitAnswer([&](const QList<ShownWidget>&) { return match(m_globalInput); }, timeoutMs);
}

bool ProgramWidgets::waitPointer(QEvent::Type type, const QPoint& at, int timeoutMs)
{
    return waitAnswer([&](const QList<ShownWidget>&) { return m_pointerEvent == type && m_pointerAt == at; },
                      timeoutMs);
}

bool ProgramWidgets::waitActiveWindow(const QString& className, int timeoutMs)
{
    return waitWindow([&](const ShownWindow& w) { return w.className == className && w.exposed && w.active; },
                      timeoutMs)
        .has_value();
}

bool ProgramWidgets::waitActiveMenu(int timeoutMs)
{
    return waitFor(
               [](const ShownWidget& w) {
                   return w.role == QLatin1String("PopupMenu") && w.exposed && w.has("active");
               },
               timeoutMs)
        .has_value();
}

bool ProgramWidgets::click(const std::function<bool(const ShownWidget&)>& match)
{
    const std::optional<ShownWidget> settled = waitSettled(match);
    if (!settled) {
        return false;
    }
    clickAt(settled->rect.center());
    return true;
}

bool ProgramWidgets::clickNamed(const QString& name, const QString& role)
{
    return click([&](const ShownWidget& w) {
        return TranslatedTexts::says(w.name, name) && (role.isEmpty() || w.role == role);
    });
}

bool ProgramWidgets::clickable(const ShownWidget& w)
{
    return w.exposed && !w.has("disabled") && !w.has("offscreen") && !w.has("clipped") && w.rect.isValid() &&
           !w.rect.isEmpty();
}

void ProgramWidgets::clickAt(const QPoint& at)
{
    runChild(QStringLiteral("xdotool"),
             {QStringLiteral("mousemove"), QString::number(at.x()), QString::number(at.y()),
              QStringLiteral("click"), QStringLiteral("1")});
}

} // namespace velmo::test
