#pragma once

// How the library reports a failure: a function that can fail returns a Result, which
// holds either its value or the message saying why there is none, worded as the user
// reads it. Nothing in the library throws, prints or shows a message box; the window
// and the tools decide what to do with the message.

#include <QString>

#include <optional>
#include <utility>

/// The message of a failure, for returning it as any Result: `return Failure{message};`.
struct Failure
{
    QString message;
};

/// A value of type T, or the message of a failure.
template <typename T> class Result
{
public:
    Result(T value) : m_value(std::move(value)) {}
    Result(Failure failure) : m_error(std::move(failure.message)) {}

    bool ok() const { return m_value.has_value(); }
    explicit operator bool() const { return ok(); }

    /// The value; only when ok().
    const T &value() const & { return *m_value; }
    T &&value() && { return std::move(*m_value); }
    const T &operator*() const { return *m_value; }
    const T *operator->() const { return &*m_value; }
    /// The value, or \a fallback after a failure.
    T valueOr(T fallback) const { return m_value ? *m_value : std::move(fallback); }

    /// Why there is no value; empty when ok().
    const QString &error() const { return m_error; }

private:
    std::optional<T> m_value;
    QString m_error;
};
