#pragma once

#include <QCoreApplication>
#include <QString>
#include <optional>
#include <utility>

namespace varrow {

// How a failure reaches the operator. The core only says which kind it is and what the
// text is; the window decides how to show it.
enum class FailureKind {
    NoResponse, // the timing system fell silent: the time-out reaction
    Refused,    // a refusal with its own message: an error box
    Runtime,    // a text that is no number, a file or folder that cannot be used: the
                // default exception box, which shows the text as it is
};

struct Failure
{
    FailureKind kind = FailureKind::Runtime;
    QString text;
};

inline Failure runtimeFailure(QString text)
{
    return {FailureKind::Runtime, std::move(text)};
}
inline Failure refusal(QString text)
{
    return {FailureKind::Refused, std::move(text)};
}
// The failure of a file or folder operation, with "I/O error" when nothing says more.
inline Failure inOutFailure(const QString &what)
{
    return runtimeFailure(what.isEmpty()
                              ? QCoreApplication::translate("varrow::platform::Result", "I/O error")
                              : what);
}

// A value, or the failure that stopped it: the one way the core reports errors.
template <typename T> class [[nodiscard]] Result
{
  public:
    Result(T value)
        : m_value(std::move(value))
    {
    }
    Result(Failure failure)
        : m_failure(std::move(failure))
    {
    }

    bool ok() const { return m_value.has_value(); }
    explicit operator bool() const { return ok(); }

    const T &value() const & { return *m_value; }
    T &value() & { return *m_value; }
    T &&value() && { return std::move(*m_value); }
    const T &operator*() const & { return *m_value; }
    const T *operator->() const { return &*m_value; }

    const Failure &failure() const { return m_failure; }
    const QString &error() const { return m_failure.text; }

  private:
    std::optional<T> m_value;
    Failure m_failure;
};

template <> class [[nodiscard]] Result<void>
{
  public:
    Result() = default;
    Result(Failure failure)
        : m_failed(true)
        , m_failure(std::move(failure))
    {
    }

    bool ok() const { return !m_failed; }
    explicit operator bool() const { return ok(); }
    const Failure &failure() const { return m_failure; }
    const QString &error() const { return m_failure.text; }

  private:
    bool m_failed = false;
    Failure m_failure;
};

} // namespace varrow
