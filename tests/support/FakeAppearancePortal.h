#pragma once

#include <QProcess>
#include <QString>

namespace velmo::test {

// The stand-in XDG desktop portal (platformdesktop_fake_portal) on a bus of the test: it serves
// the appearance's "color-scheme" (0 no preference, 1 dark, 2 light) until destroyed.
class FakeAppearancePortal
{
public:
    // `withReadOne` false plays a portal of the first interface version, which knew Read alone.
    FakeAppearancePortal(const QString& busAddress, uint colorScheme, bool withReadOne = true);
    ~FakeAppearancePortal();
    FakeAppearancePortal(const FakeAppearancePortal&) = delete;
    FakeAppearancePortal& operator=(const FakeAppearancePortal&) = delete;

    bool isReady() const { return m_ready; }
    // The portal takes the value and announces it with SettingChanged; false when it did not.
    bool set(uint colorScheme);

private:
    bool waitFor(const QByteArray& line);

    QProcess m_process;
    bool m_ready = false;
};

} // namespace velmo::test
