#pragma once

namespace Engine {

/// A list from its last item to its first, for a range-for. (The clang tools of Debian 12 cannot read `std::views`.)
template <class List>
class Reversed final {
public:
    explicit Reversed(const List& list) : _list(list) {}
    explicit Reversed(const List&&) = delete;

    auto begin() const { return _list.rbegin(); }
    auto end() const { return _list.rend(); }

private:
    const List& _list;
};

}  // namespace Engine
