#pragma once

#include <functional>
#include <map>
#include <memory>
#include <stdexcept>

namespace bm {

// A control array (`UcBtnClose(i)`, `lbVersion(i)`): elements of one kind addressed by index,
// created at run time. Each element's Index() is its number, so one handler can serve them all.
template <class T>
class ControlArray {
  public:
    // Makes the element for an index; the array sets its Index afterwards.
    using Factory = std::function<std::unique_ptr<T>(int index)>;
    explicit ControlArray(Factory factory) : factory_(std::move(factory)) {}

    bool Exists(int index) const { return items_.count(index) != 0; }
    // Creates the element with this index if it does not exist yet; the window's code calls it
    // Load.
    T& Load(int index) {
        auto& slot = items_[index];
        if (!slot) {
            slot = factory_(index);
            slot->SetIndex(index);
        }
        return *slot;
    }
    // Destroys the element (Unload); an absent index is ignored.
    void Unload(int index) { items_.erase(index); }
    T& operator[](int index) {
        const auto it = items_.find(index);
        if (it == items_.end())
            throw std::out_of_range("control array: no element with this index");
        return *it->second;
    }
    int Count() const { return static_cast<int>(items_.size()); }
    // Indices in rising order with their elements.
    const std::map<int, std::unique_ptr<T>>& Items() const { return items_; }

  private:
    Factory factory_;
    std::map<int, std::unique_ptr<T>> items_;
};

}  // namespace bm
