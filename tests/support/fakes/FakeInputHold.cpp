#include "support/fakes/FakeInputHold.h"

namespace velmo::test {

namespace {

class FakeHeldInput : public platform::HeldInput
{
public:
    FakeHeldInput(std::shared_ptr<QStringList> journal, std::shared_ptr<int> held, std::shared_ptr<quint64> target)
        : m_journal(std::move(journal)), m_held(std::move(held)), m_target(std::move(target))
    {
        ++*m_held;
    }
    ~FakeHeldInput() override { release(); }

    void handTo(quint64 window) override
    {
        *m_target = window;
        m_journal->append(QStringLiteral("hand"));
    }
    void release() override
    {
        if (m_released) {
            return;
        }
        m_released = true;
        --*m_held;
        m_journal->append(QStringLiteral("release"));
    }

private:
    std::shared_ptr<QStringList> m_journal;
    std::shared_ptr<int> m_held;
    std::shared_ptr<quint64> m_target;
    bool m_released = false;
};

} // namespace

FakeInputHold::FakeInputHold()
{
    platform::InputHold::setBackendForTest(this);
}

FakeInputHold::~FakeInputHold()
{
    platform::InputHold::setBackendForTest(nullptr);
}

std::unique_ptr<platform::HeldInput> FakeInputHold::hold()
{
    if (refuse) {
        m_journal->append(QStringLiteral("refused"));
        return nullptr;
    }
    m_journal->append(QStringLiteral("hold"));
    if (onHold) {
        onHold();
    }
    return std::make_unique<FakeHeldInput>(m_journal, m_held, m_target);
}

} // namespace velmo::test
