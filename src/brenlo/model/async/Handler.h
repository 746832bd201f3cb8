#pragma once

#include <functional>
#include <memory>
#include <type_traits>
#include <utility>

namespace brenlo {

/**
 * A callback with an identity, so it can be removed again from the list it was added to.
 * Copies share the identity; every conversion from a plain callable makes a new one.
 */
template<class... Args> class Handler
{
public:
    using Function = std::function<void(Args...)>;

    Handler() = default;
    template<class F,
        class = std::enable_if_t<!std::is_same_v<std::decay_t<F>, Handler> && std::is_invocable_v<F &, Args...>>>
    Handler(F &&fn) // NOLINT: implicit, so plain lambdas can be passed
        : m_fn(std::make_shared<Function>(std::forward<F>(fn)))
    { }

    explicit operator bool() const { return m_fn && *m_fn; }
    void operator()(Args... args) const
    {
        if (*this)
            (*m_fn)(std::forward<Args>(args)...);
    }
    friend bool operator==(const Handler &a, const Handler &b) { return a.m_fn == b.m_fn; }

private:
    std::shared_ptr<Function> m_fn;
};

} // namespace brenlo
