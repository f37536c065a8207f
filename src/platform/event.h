#pragma once

#include <functional>
#include <utility>
#include <vector>

namespace bm {

// An event a control raises to its container. Raising calls every connected handler at once, in
// the order of connection, before Raise returns: events are synchronous.
template <class... Args>
class Event {
  public:
    using Handler = std::function<void(Args...)>;

    void Connect(Handler handler) { handlers_.push_back(std::move(handler)); }
    void Clear() { handlers_.clear(); }
    bool Connected() const { return !handlers_.empty(); }

    void Raise(Args... args) const {
        // A handler may connect more handlers; those wait for the next raise.
        const std::size_t count = handlers_.size();
        for (std::size_t i = 0; i < count; ++i) handlers_[i](args...);
    }

  private:
    std::vector<Handler> handlers_;
};

}  // namespace bm
