#include "support/FakeAppearancePortal.h"

#include "support/TestEnvironment.h"

#include <QTest>

namespace velmo::test {

FakeAppearancePortal::FakeAppearancePortal(const QString& busAddress, uint colorScheme, bool withReadOne)
{
    QStringList args{busAddress, QString::number(colorScheme)};
    if (!withReadOne) {
        args << QStringLiteral("--without-read-one");
    }
    m_process.start(TestEnvironment::binDir() + QStringLiteral("/platformdesktop_fake_portal"), args);
    m_ready = m_process.waitForStarted(5000) && waitFor("ready");
}

FakeAppearancePortal::~FakeAppearancePortal()
{
    // It ends when its input does.
    m_process.closeWriteChannel();
    if (!m_process.waitForFinished(3000)) {
        m_process.kill();
        m_process.waitForFinished(3000);
    }
}

bool FakeAppearancePortal::set(uint colorScheme)
{
    m_process.write(QByteArray::number(colorScheme) + '\n');
    return waitFor("set " + QByteArray::number(colorScheme));
}

bool FakeAppearancePortal::waitFor(const QByteArray& line)
{
    return QTest::qWaitFor(
        [&]() {
            while (m_process.canReadLine()) {
                if (m_process.readLine().trimmed() == line) {
                    return true;
                }
            }
            return false;
        },
        10000);
}

} // namespace velmo::test
